#include "LinhaComando.h"

#include <cstdlib>
#include <unistd.h>

namespace kt772 {

// The arguments are bytes as the terminal sent them, UTF-8 in practice.
ArgumentosUtf8::ArgumentosUtf8(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) ponteiros_.push_back(argv[i]);
    ponteiros_.push_back(nullptr);
}

bool LeAmbiente(const char* nome, std::string& valor)
{
    const char* v = std::getenv(nome);
    if (!v) return false;
    valor = v;
    return true;
}

bool EntradaETerminal() { return isatty(STDIN_FILENO) == 1; }

} // namespace kt772
