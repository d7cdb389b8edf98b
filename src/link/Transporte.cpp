// The one place where a port text picks its kind of transport.
#include "link/Transporte.h"

#include "link/Rastro.h"
#include "link/TransporteRede.h"
#include "link/TransporteSerie.h"
#include "link/platform/Ambiente.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

AberturaTransporte AbreTransporte(std::string_view nome, const std::string& endereco, const char* textoModo)
{
    // Network ports (tcp://, rfc2217://) are told apart here, before the
    // platform's reading of device names.
    ServicosSerie& s = Servicos();
    if (EhEnderecoRede(endereco)) {
        if (RastroLigado()) RastroPorta(nome, endereco);
        EnderecoPorta e;
        if (!LeEnderecoRede(endereco, e) || e.comprimento != endereco.size()) {
            DefineErroSistema(ErroSistemaParametroInvalido());
            if (RastroLigado()) RastroFalhaPorta("address", ErroSistema());
            return {};
        }
        // An address in the application's text has its settings after it; one
        // the port map gives takes them from the text after "COMn:", as a
        // serial port does.
        const char* ajustes = textoModo;
        if (EhEnderecoRede(nome)) {
            while (*ajustes == ':') ++ajustes;
            ajustes += e.comprimento;
            if (*ajustes == ':') ++ajustes;
        }
        return TransporteRede::Abre(Rede(), s, e, ajustes);
    }

    const std::string dispositivo = s.dispositivo(endereco);
    if (RastroLigado()) RastroPorta(nome, dispositivo);
    return TransporteSerie::Abre(s, dispositivo, textoModo);
}

} // namespace kt772
