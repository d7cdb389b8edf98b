// Files named by UTF-8 text, as the tools' arguments are (LinhaComando.h).
// Windows reads a narrow file name in the ANSI code page, where a letter
// outside ASCII names another file or none: there the name goes through the
// wide API. Elsewhere the name's bytes are passed through as given.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace kt772 {

// std::fopen of the file named caminho.
std::FILE* AbreArquivo(const std::string& caminho, const char* modo);

// The path of caminho, for the file streams and std::filesystem.
std::filesystem::path CaminhoArquivo(const std::string& caminho);

#ifdef _WIN32
// UTF-8 to and from the UTF-16 of the wide API.
std::wstring Largo(const std::string& utf8);
std::string Utf8(const wchar_t* largo);
#endif

} // namespace kt772
