// Which serial services the link layer uses: the platform's, or a test's.
#include "link/platform/ServicosSerie.h"

namespace kt772 {
namespace {

ServicosSerie* Instalados = nullptr;

} // namespace

ServicosSerie& Servicos()
{
    return Instalados != nullptr ? *Instalados : ServicosDaPlataforma();
}

void DefineServicos(ServicosSerie* servicos)
{
    Instalados = servicos;
}

} // namespace kt772
