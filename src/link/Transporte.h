// One open port, whatever carries the bytes. Opening a port yields one such
// object, which holds its own state and its own operations; the exchange
// writes, reads and closes through it and never knows its kind. Each kind of
// port sets itself up as it needs to (a serial port: buffers, time-outs, the
// device-mode text and the forced settings).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kt772 {

class Transporte {
public:
    virtual ~Transporte() = default;
    // All n bytes within the write budget, else false (the system's reason in
    // errno / GetLastError).
    virtual bool escreve(const uint8_t* dados, uint32_t n) = 0;
    // Never waits: what is there, possibly nothing. False when the port failed
    // or is gone.
    virtual bool le(uint8_t* destino, uint32_t maximo, uint32_t& lidos) = 0;
    // Lowers DTR and RTS where there are lines, and releases the port; what
    // the steps report is not examined.
    virtual void fecha() = 0;
};

// What an open gave. A port that opened comes back even when a step of its
// set-up failed: it stays open then, for the next open or close to release.
struct AberturaTransporte {
    std::unique_ptr<Transporte> transporte;  // none: the open itself failed
    bool pronto = false;                     // set up as asked
};

// Opens the port that endereco names: nome as the application wrote it, after
// the port map (a device name today). textoModo is the application's settings
// text as the parser gets it. Failures are traced with the system's reason
// left for the caller.
AberturaTransporte AbreTransporte(std::string_view nome, const std::string& endereco, const char* textoModo);

} // namespace kt772
