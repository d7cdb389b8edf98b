// A serial port as a transport, over the platform's serial services (POSIX
// termios, Win32, or the simulated port of the tests). The open sequence's
// set-up lives here once, in its one order; the services only carry out each
// step.
#pragma once

#include <cstdint>
#include <string>

#include "link/Transporte.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Driver buffer sizes asked for at open, input and output.
inline constexpr uint32_t TamanhoBuffersPorta = 5120;
// XON and XOFF thresholds forced on the line.
inline constexpr uint16_t LimiteFluxo = 1280;

class TransporteSerie final : public Transporte {
public:
    // Opens the device exclusively, then sets it up from textoModo: buffers,
    // time-outs, the device-mode text over the port's current settings, the
    // forced settings. Each failing step is traced by its name.
    static AberturaTransporte Abre(ServicosSerie& servicos, const std::string& dispositivo, const char* textoModo);

    TransporteSerie(ServicosSerie& servicos, Manipulador porta) : servicos_(servicos), porta_(porta) {}

    bool escreve(const uint8_t* dados, uint32_t n) override { return servicos_.escreve(porta_, dados, n); }
    bool le(uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        return servicos_.le(porta_, destino, maximo, lidos);
    }
    void fecha() override;

    Manipulador manipulador() const { return porta_; }

private:
    bool configura(const char* textoModo);

    ServicosSerie& servicos_;
    Manipulador porta_;
};

} // namespace kt772
