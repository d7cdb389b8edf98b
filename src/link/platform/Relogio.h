// Waiting belongs to the clock, not to a port: the exchange pauses between
// polls through the clock in use, whatever transport carries the bytes, so
// that a simulated clock drives any of them in the unit tests.
#pragma once

#include <cstdint>

namespace kt772 {

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual void espera(uint32_t ms) = 0;
};

// The clock in use: the platform's own (test programs can install another).
Relogio& RelogioEmUso();

// The platform's own clock, defined in the platform's source file.
Relogio& RelogioDaPlataforma();

} // namespace kt772
