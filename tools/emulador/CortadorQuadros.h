// Cuts the byte stream from the port into frames by the command table, and
// checks each field as the printer does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TabelaComandos.h"

namespace kt772emu {

struct ValorCampo {
    const Campo* campo;
    std::string bytes;   // as received; a terminated field without its terminator
};

struct QuadroRecebido {
    const Comando* comando = nullptr;  // nullptr: bytes that start no known frame
    bool tabela = false;               // the bank table that follows its announcement
    std::vector<uint8_t> bytes;
    std::vector<ValorCampo> campos;    // the fields read, up to the first bad one
    std::string erro;                  // empty when the frame is sound
    uint64_t instante = 0;             // ms, when its last byte arrived
    std::size_t ruido = 0;             // bytes of line noise dropped with this frame (see CortadorQuadros)

    const std::string* campo(const char* nome) const;
    std::string texto(const char* nome) const;   // "" when absent
    bool valido() const { return comando != nullptr && erro.empty(); }
};

// Line noise (our own rule; the library's documents leave it to the printer):
// once a burst of input holds a bad frame (bytes that start no frame, an
// unknown command, a bad field, a frame cut short), the rest of the burst, up
// to the next pause, is noise too. Nothing in it is carried out while it lasts;
// at the pause the printer resyncs and yields one frame for the whole burst:
// the last frame of the burst when that one is sound (the host's command that
// came right after the noise), else the burst's first bad frame, so that noise
// is answered at most once per quiet gap. Memory stays bounded whatever the
// line sends: the frame being cut, one bad frame and one candidate.
class CortadorQuadros {
public:
    // A frame that has not ended this long after its last byte ends there
    // (incomplete, or a field that ends at a pause). Shorter than one poll of
    // the library, so that the reply still comes in time.
    static constexpr uint64_t Pausa = 80;
    // The bank table's room: the printer counts its entries in three digits.
    static constexpr std::size_t MaximoTabela = 999 * 29;

    void alimenta(const uint8_t* dados, std::size_t n, uint64_t agora);
    // The next whole frame, or nothing until more bytes or a pause come.
    std::optional<QuadroRecebido> proximo(uint64_t agora);
    // When proximo() may yield something without new bytes, if ever.
    std::optional<uint64_t> prazo() const;
    std::size_t pendentes() const { return pendente_.size(); }
    bool emRuido() const { return ruido_; }

private:
    std::optional<QuadroRecebido> cortaProximo(uint64_t agora);
    QuadroRecebido corta(const Comando* c, std::size_t n, bool tabela = false);

    std::vector<uint8_t> pendente_;
    uint64_t ultimoByte_ = 0;
    bool esperaTabela_ = false;      // an announcement came: the table is next
    bool tabelaLonga_ = false;       // bytes past MaximoTabela were dropped
    uint64_t inicioTabela_ = 0;
    const Comando* anuncio_ = nullptr;

    bool ruido_ = false;                        // inside a burst of noise, until the next pause
    std::optional<QuadroRecebido> falha_;       // the burst's first bad frame (the first answered one, if any)
    std::optional<QuadroRecebido> candidato_;   // the burst's last frame, while it is sound
    std::size_t bytesRuido_ = 0;
};

// Checks one field's bytes; empty when they are sound, else why not.
std::string VerificaCampo(const Campo& campo, const std::string& bytes);

// Checks the fields of a frame cut for comando and fills quadro.campos/erro.
void LeCampos(QuadroRecebido& quadro);

// A calendar date check shared with the printer state (DDMMYY, DDMMYYYY, DDMMYYhhmmss).
bool DataValida(const std::string& texto, TipoCampo tipo);

} // namespace kt772emu
