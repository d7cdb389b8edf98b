// POSIX serial services on termios. (Placeholder until the termios backend lands:
// every operation fails, so nothing reaches a device.)
#include "link/platform/ServicosSerie.h"

namespace kt772 {
namespace {

class ServicosPosix final : public ServicosSerie {
public:
    Manipulador abre(const char*) override { return ManipuladorInvalido; }
    bool defineBuffers(Manipulador, uint32_t, uint32_t) override { return false; }
    bool leTempos(Manipulador, TemposPorta&) override { return false; }
    bool defineTempos(Manipulador, const TemposPorta&) override { return false; }
    bool interpretaModo(const char*, ConfiguracaoLinha&) override { return false; }
    bool leConfiguracao(Manipulador, ConfiguracaoLinha&) override { return false; }
    bool aplicaConfiguracao(Manipulador, const ConfiguracaoLinha&) override { return false; }
    bool escreve(Manipulador, const uint8_t*, uint32_t) override { return false; }
    bool le(Manipulador, uint8_t*, uint32_t, uint32_t&) override { return false; }
    void fecha(Manipulador) override {}
    void espera(uint32_t) override {}
};

} // namespace

ServicosSerie& ServicosDaPlataforma()
{
    static ServicosPosix servicos;
    return servicos;
}

} // namespace kt772
