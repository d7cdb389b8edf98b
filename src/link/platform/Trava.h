// The library's one lock, on the platform's own primitive. Every exported call
// holds it from entry to return (src/exports/Fronteira.h); nothing inside the
// library takes it, so it is never taken twice by one thread.
#pragma once

namespace kt772 {

void TravaBiblioteca() noexcept;
void DestravaBiblioteca() noexcept;

} // namespace kt772
