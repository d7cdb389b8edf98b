// The live page's files, compiled in from tools/emulador/pagina/ at build time.
#pragma once

#include <cstddef>
#include <vector>

namespace kt772emu {

struct RecursoPagina {
    const char* caminho;    // as requested: "/", "/pagina.js"...
    const char* tipo;       // Content-Type
    const char* conteudo;
    std::size_t tamanho;
};
const std::vector<RecursoPagina>& RecursosPagina();

} // namespace kt772emu
