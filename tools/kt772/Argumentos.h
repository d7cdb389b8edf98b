// The user's texts read as the arguments of one export, strictly: a bad
// number, escape or character is a usage error that names the argument, and
// nothing is sent.
#pragma once

#include <string>
#include <vector>

#include "Chamada.h"

namespace kt772cli {

// Texts are UTF-8, sent in the printer's code page; a character it lacks is
// refused. Backslash escapes (\n \r \t \\ \0 and \xHH) give their byte as
// it is; any other backslash is refused. A NUL byte is refused except in a
// buffer whose count follows it and in a character: the library ends a text
// there.
struct Leitura {
    bool bytes = false;   // --bytes: texts pass as typed, not encoded for the printer
};

// Reads textos (one per parameter the user gives) into a.valores. An empty
// result means every argument is good; otherwise it is the message, naming the
// argument by position and by the header's parameter name.
std::string LeArgumentos(const Exportacao& e, const std::vector<std::string>& textos, const Leitura& l,
                         Argumentos& a);

} // namespace kt772cli
