// The one place where a port text picks its kind of transport.
#include "link/Transporte.h"

#include "link/Rastro.h"
#include "link/TransporteSerie.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

AberturaTransporte AbreTransporte(std::string_view nome, const std::string& endereco, const char* textoModo)
{
    // Network ports (tcp://, rfc2217://) are told apart here, before the
    // platform's reading of device names.

    ServicosSerie& s = Servicos();
    const std::string dispositivo = s.dispositivo(endereco);
    if (RastroLigado()) RastroPorta(nome, dispositivo);
    return TransporteSerie::Abre(s, dispositivo, textoModo);
}

} // namespace kt772
