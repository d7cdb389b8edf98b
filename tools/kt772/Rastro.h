// kt772 rastro FILE: the library's trace as a readable timeline.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "LeRastro.h"

namespace kt772cli {

// Calls slower than this are marked.
inline constexpr long long ChamadaLentaMs = 1000;

// Prints the trace at caminho to saida: 0, or 1 when it cannot be read. A
// last line cut short is named on standard error and the rest shown.
int ImprimeRastro(const std::string& caminho, std::FILE* saida = stdout);

// The timeline of events already read: no control byte of theirs is printed raw.
void ImprimeEventos(const std::vector<kt772rastro::Evento>& eventos, std::FILE* saida);

} // namespace kt772cli
