// The serial services the link layer uses: the platform's own. Test programs
// link their own version of this file, which lets a test install others.
#include "link/platform/ServicosSerie.h"

namespace kt772 {

ServicosSerie& Servicos()
{
    return ServicosDaPlataforma();
}

} // namespace kt772
