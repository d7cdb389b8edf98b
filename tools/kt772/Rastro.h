// kt772 rastro FILE: the library's trace as a readable timeline.
#pragma once

#include <cstdio>
#include <string>

namespace kt772cli {

// Calls slower than this are marked.
inline constexpr long long ChamadaLentaMs = 1000;

// Prints the trace at caminho to saida: 0, or 1 when it cannot be read.
int ImprimeRastro(const std::string& caminho, std::FILE* saida = stdout);

} // namespace kt772cli
