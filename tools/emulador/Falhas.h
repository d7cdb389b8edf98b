// Fault injection: turns the bursts of a reply into what a faulty line or
// printer would send. A fault applies to one command or to all of them.
//
//   silence              no reply at all
//   delay[:MS]           the reply starts MS ms late (default 6000, past the 5 s budget)
//   split[:N]            every burst cut into N pieces (default 3) with gaps longer than a poll
//   garbage              the reply replaced by noise of its length
//   long[:N]             the reply padded to N bytes (default 6000) without a pause
//   hangup               half the reply, then the line is hung up
//   unsolicited[:MS]     bytes nobody asked for, every MS ms (default 1000) while idle
//
// Text form: KIND[:VALUE][@COMMAND][#TIMES], e.g. "silence@LeIdent", "split:4",
// "hangup@LeituraX#1". COMMAND is an export name without VEL_.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Respostas.h"

namespace kt772emu {

enum class TipoFalha : uint8_t { Silencio, Atraso, Rajadas, Lixo, Longa, Desliga, Espontaneo };

struct Falha {
    TipoFalha tipo;
    uint32_t valor = 0;
    std::string comando;   // empty: every command
    int vezes = -1;        // -1: always
    uint32_t id = 0;       // its number in the plan, from 1, for removing it
};

// The kind's name as the text form spells it ("silence"...).
const char* NomeFalha(TipoFalha tipo);
// Every kind the text form knows, with its default value (0: takes none).
struct TipoFalhaConhecido {
    const char* nome;
    TipoFalha tipo;
    uint32_t padrao;
};
const std::vector<TipoFalhaConhecido>& TiposFalha();
// A fault in its text form, with the times it has left.
std::string TextoFalha(const Falha& f);

struct Acao {
    uint32_t atraso = 0;          // ms after the previous action
    std::vector<uint8_t> bytes;
    bool desliga = false;         // hang the line up instead of writing
};

class PlanoFalhas {
public:
    static constexpr uint32_t IntervaloRajadas = 400;   // ms: several polls, so a loaded machine still sees a pause
    static constexpr uint32_t AntesDeDesligar = 600;   // ms: the half reply is a block before the line drops

    // Adds a fault from its text form; false (and why) when it does not parse.
    bool adiciona(const std::string& texto, std::string& erro);
    const std::vector<Falha>& falhas() const { return falhas_; }
    // Takes the fault numbered id out of the plan; false when there is none.
    bool remove(uint32_t id);

    // What to send for a reply to comando (nullptr: bytes outside frames).
    std::vector<Acao> aplica(const char* comando, const std::vector<Rajada>& rajadas);
    // The faults that acted on the reply of the last aplica(), by id.
    const std::vector<uint32_t>& disparadas() const { return disparadas_; }

    std::optional<uint32_t> intervaloEspontaneo() const;
    static std::vector<uint8_t> BytesEspontaneos();

private:
    bool vale(Falha& f, const char* comando);

    std::vector<Falha> falhas_;
    std::vector<uint32_t> disparadas_;
    uint32_t semente_ = 12345;
    uint32_t proximoId_ = 1;
};

} // namespace kt772emu
