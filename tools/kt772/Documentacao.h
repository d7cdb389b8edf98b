// What the public header says of an export: its parameter names and comment.
#pragma once

#include <string>
#include <vector>

namespace kt772cli {

struct Documentacao {
    bool achada = false;
    std::vector<std::string> parametros;   // names, in order
    std::string comentario;                // the comment right above the declaration, if any
};

Documentacao Documenta(const char* nome);                      // from the header built in
Documentacao Documenta(const std::string& cabecalho, const char* nome);

} // namespace kt772cli
