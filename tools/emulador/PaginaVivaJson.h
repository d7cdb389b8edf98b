// The live page's data as JSON: the printer's state, a frame and what it did,
// a burst sent, a note, the armed faults, tape lines. Built on the serial side
// into texts that nobody changes afterwards; the web side only copies them out.
// Printer texts are turned into UTF-8 by the printer's code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CortadorQuadros.h"
#include "EstadoImpressora.h"
#include "Falhas.h"

namespace kt772emu {

// A JSON string literal of UTF-8 text; bytes that are no UTF-8 become U+FFFD.
std::string JsonTexto(std::string_view utf8);
// Printer bytes as the trace shows a field, in the printer's code page: a
// control byte or a byte that prints nothing known shows as '.'.
std::string TextoImpressora(std::string_view bytes);

std::string EstadoJson(const EstadoImpressora& estado);
// refusal: the reason when the printer refused it (empty otherwise); respostas:
// the bursts scheduled (0 when silent, by the printer or by a fault); numero:
// the frame's number in the session, from 1; falhas: the faults that changed
// its reply, in their text form.
std::string QuadroJson(uint64_t instante, const QuadroRecebido& q, const Evento* e, std::size_t rajadas,
                       uint64_t numero = 0, const std::vector<std::string>& falhas = {});
std::string EnvioJson(uint64_t instante, const std::vector<uint8_t>& bytes, const char* nota);
std::string NotaJson(uint64_t instante, const std::string& texto);
// A fault that acted: its text form (without the times left), how often it
// acted, and the numbers of the frames whose replies it changed (the latest).
struct FalhaDisparada {
    uint32_t id = 0;
    std::string texto;
    uint64_t vezes = 0;
    std::vector<uint64_t> quadros;
};
// The faults still to act (those used up are left out), the faults that acted
// (used up or not), and the kinds one can arm.
std::string FalhasJson(const PlanoFalhas& plano, const std::vector<FalhaDisparada>& disparadas = {});
// Lines as printed (printer code page), and whether the paper is cut after them.
std::string BobinaJson(const std::vector<std::string>& linhas, bool corte);

} // namespace kt772emu
