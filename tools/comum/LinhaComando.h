// The program's arguments as UTF-8 on every platform. Windows hands main() its
// command line in the ANSI code page, which lacks letters the printer prints
// (and turns them into '?'); there the arguments are taken from the wide
// command line instead, and the console is set to show the UTF-8 the tools
// print. Elsewhere they are passed through as given.
#pragma once

#include <string>
#include <vector>

namespace kt772 {

class ArgumentosUtf8 {
public:
    ArgumentosUtf8(int argc, char** argv);
    ArgumentosUtf8(const ArgumentosUtf8&) = delete;
    ArgumentosUtf8& operator=(const ArgumentosUtf8&) = delete;

    int argc() const { return int(ponteiros_.size()) - 1; }
    char** argv() { return ponteiros_.data(); }

private:
    std::vector<std::string> textos_;
    std::vector<char*> ponteiros_;   // ends with nullptr, as argv does
};

// The value of the environment variable nome as UTF-8, as the arguments are;
// false when it is not set.
bool LeAmbiente(const char* nome, std::string& valor);

// Whether standard input is a terminal, where a person types and waits.
bool EntradaETerminal();

} // namespace kt772
