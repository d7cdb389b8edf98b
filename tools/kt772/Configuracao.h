// kt772 config: which settings file the loaded library finds, each setting and
// where it came from, the trace file and whether it can be written, the port map.
#pragma once

#include "Biblioteca.h"

namespace kt772cli {

// Prints them; 0, or 1 when a trace file is set that cannot be written.
int MostraConfiguracao(const Biblioteca& biblioteca);

} // namespace kt772cli
