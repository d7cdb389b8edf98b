// --replay of a library trace (docs/trace.md) instead of a recording of ours:
// each frame the library wrote, answered with the bytes its reads delivered.
#pragma once

#include <string>
#include <vector>

#include "Gravacao.h"
#include "LeRastro.h"

namespace kt772emu {

// A read that delivered bytes at MS ms from the write took what had arrived
// since the poll before (100 ms earlier): the bytes are sent half a poll
// before it, never before the frame or the bytes before them, so that the
// library's polls cut the same blocks. A failed read is a hang-up. False, with
// erro naming the line, when the trace holds more than a recording may: a read
// out of 0 to MaximoAtraso ms, a longer pause, more than MaximoEventos events.
bool TrocasDoRastro(const std::vector<kt772rastro::Evento>& eventos, std::vector<Troca>& trocas, std::string& erro);

// Reads a trace into exchanges; false with erro when it cannot. A last line
// cut short is left out and named in aviso.
bool CarregaRastro(std::istream& entrada, std::vector<Troca>& trocas, std::string& erro, std::string* aviso = nullptr);

} // namespace kt772emu
