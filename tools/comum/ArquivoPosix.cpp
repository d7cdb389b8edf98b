/*
 * Hands names to the C and C++ libraries as they are, without conversion.
 */
#include "Arquivo.h"

namespace kt772 {

std::FILE* AbreArquivo(const std::string& caminho, const char* modo) { return std::fopen(caminho.c_str(), modo); }

std::filesystem::path CaminhoArquivo(const std::string& caminho) { return caminho; }

} // namespace kt772
