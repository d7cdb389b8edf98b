// The serial services and the clock the link layer uses: the platform's own.
// Test programs link their own version of this file, which lets a test
// install others.
#include "link/platform/Relogio.h"
#include "link/platform/ServicosRede.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

ServicosSerie& Servicos()
{
    return ServicosDaPlataforma();
}

Relogio& RelogioEmUso()
{
    return RelogioDaPlataforma();
}

ServicosRede& Rede()
{
    return RedeDaPlataforma();
}

} // namespace kt772
