// Peripherals: authentication, the paper cutter, the cash drawer.
#include "EstadoImpressora.h"

#include "Bobina.h"

namespace kt772emu {

Recusa EstadoImpressora::trataAutentica(const QuadroRecebido& q, Evento& e)
{
    e.impressao.push_back(Colunas("AUTENTICACAO " + q.texto("texto"), agora().substr(0, 6) + " ECF" + numero_));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataGuilhotina(const QuadroRecebido&, Evento& e)
{
    e.impressao.push_back(std::string("- - - - - - - - - - corte - - - - - - - - - - -"));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataAbreGaveta(const QuadroRecebido&, Evento& e)
{
    e.impressao.push_back("[gaveta aberta]");
    return Recusa::Nenhuma;
}

} // namespace kt772emu
