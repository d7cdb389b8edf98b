// The device-mode parser: every text runs on settings pre-filled with all
// zeros and with all bits set, which shows exactly the members it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "link/platform/ModoDispositivo.h"

namespace kt772 {
namespace {

// Runs the device-mode parser over a table of texts, each with the expected verdict and a function
// that makes the same change on the expected settings. Every row runs once on the settings from
// TudoZero and once on those from TudoLigado, and ComparaMembros then checks the members one by
// one. Two fills are needed because a stray write that equals the fill goes unseen: a flag wrongly
// cleared shows only on the second. Refused rows change nothing in the expected settings, so a
// half-applied text fails as well.
ConfiguracaoLinha TudoZero()
{
    ConfiguracaoLinha c;
    c.baud = 0;
    c.bitsDados = 0;
    c.paridade = static_cast<Paridade>(0);
    c.parada = static_cast<BitsParada>(0);
    c.verificaParidade = false;
    c.binario = false;
    c.dtr = static_cast<ControleDtr>(0);
    c.rts = static_cast<ControleRts>(0);
    c.abortaEmErro = c.saidaCts = c.saidaDsr = c.sensivelDsr = false;
    c.continuaAposXoff = c.xonSaida = c.xonEntrada = false;
    c.trocaErroParidade = c.descartaNulos = false;
    c.limiteXon = c.limiteXoff = 0;
    return c;
}

// The opposite fill to TudoZero. A member added to ConfiguracaoLinha needs a line in both fills
// and in ComparaMembros, or a stray write to it goes unnoticed.
ConfiguracaoLinha TudoLigado()
{
    ConfiguracaoLinha c;
    c.baud = 0xFFFFFFFF;
    c.bitsDados = 0xFF;
    c.paridade = static_cast<Paridade>(0xFF);
    c.parada = static_cast<BitsParada>(0xFF);
    c.verificaParidade = true;
    c.binario = true;
    c.dtr = static_cast<ControleDtr>(0xFF);
    c.rts = static_cast<ControleRts>(0xFF);
    c.abortaEmErro = c.saidaCts = c.saidaDsr = c.sensivelDsr = true;
    c.continuaAposXoff = c.xonSaida = c.xonEntrada = true;
    c.trocaErroParidade = c.descartaNulos = true;
    c.limiteXon = c.limiteXoff = 0xFFFF;
    return c;
}

// Compares by member and not as a whole, so that a failure names the member that differs.
void ComparaMembros(const ConfiguracaoLinha& obtida, const ConfiguracaoLinha& esperada)
{
// Widening to int64_t makes enums and the 8-bit member print as numbers, and keeps 0xFFFFFFFF
// positive. #m adds the member's name to the message.
#define KT772_COMPARA(m) EXPECT_EQ(static_cast<int64_t>(obtida.m), static_cast<int64_t>(esperada.m)) << #m
    KT772_COMPARA(baud);
    KT772_COMPARA(bitsDados);
    KT772_COMPARA(paridade);
    KT772_COMPARA(parada);
    KT772_COMPARA(verificaParidade);
    KT772_COMPARA(binario);
    KT772_COMPARA(dtr);
    KT772_COMPARA(rts);
    KT772_COMPARA(abortaEmErro);
    KT772_COMPARA(saidaCts);
    KT772_COMPARA(saidaDsr);
    KT772_COMPARA(sensivelDsr);
    KT772_COMPARA(continuaAposXoff);
    KT772_COMPARA(xonSaida);
    KT772_COMPARA(xonEntrada);
    KT772_COMPARA(trocaErroParidade);
    KT772_COMPARA(descartaNulos);
    KT772_COMPARA(limiteXon);
    KT772_COMPARA(limiteXoff);
#undef KT772_COMPARA
}

// What the old form sets besides the four values, by its flow letter.
void SemFluxo(ConfiguracaoLinha& c)
{
    // An old-form text without a flow letter does not leave the flow members alone: it clears
    // these four and raises both lines. sensivelDsr is not among them and keeps its value.
    c.xonEntrada = c.xonSaida = false;
    c.saidaCts = c.saidaDsr = false;
    c.dtr = ControleDtr::Ligado;
    c.rts = ControleRts::Ligado;
}

// Letter x: the same as no letter, except that XON/XOFF is on in both directions.
void FluxoXon(ConfiguracaoLinha& c)
{
    c.xonEntrada = c.xonSaida = true;
    c.saidaCts = c.saidaDsr = false;
    c.dtr = ControleDtr::Ligado;
    c.rts = ControleRts::Ligado;
}

// Letter p: XON/XOFF goes off, and both output controls and both lines turn to hardware
// handshaking.
void FluxoHandshake(ConfiguracaoLinha& c)
{
    c.xonEntrada = c.xonSaida = false;
    c.saidaCts = c.saidaDsr = true;
    c.dtr = ControleDtr::Handshake;
    c.rts = ControleRts::Handshake;
}

// The four values in the order of the old form's text: rate, parity, data bits, stop bits.
void Linha(ConfiguracaoLinha& c, uint32_t baud, Paridade paridade, uint8_t dados, BitsParada parada)
{
    c.baud = baud;
    c.paridade = paridade;
    c.bitsDados = dados;
    c.parada = parada;
}

using P = Paridade;
using S = BitsParada;

struct Caso {
    const char* texto;
    // The return value expected from the parser.
    bool aceito;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*muda)(ConfiguracaoLinha&);  // the members the text changes
};

// For texts that leave the settings alone, whether accepted, as a port name by itself, or refused.
void Nada(ConfiguracaoLinha&) {}

// Abbreviated rates belong to the old form: "96,E,7,2" means 9600, but "BAUD=96" means 96. The new
// form sets the stop bits even when they are not named, to 1, or to 2 at 110 baud, which is why
// every such row assigns parada. COM numbers run from 1 to 256 without leading zeros, so COM010 is
// refused. A space may replace the colon after COM9 but not after ttyUSB0. "to=on" is accepted and
// changes no member of its own.
const Caso Casos[] = {
    // Old form: four values, abbreviated rates, flow letter.
    {"COM1:9600,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"com2:96,E,7,2", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Par, 7, S::Dois); SemFluxo(c); }},
    {"COM3 : 11,o,5,1.5", true, [](ConfiguracaoLinha& c) { Linha(c, 110, P::Impar, 5, S::UmEMeio); SemFluxo(c); }},
    {"COM9 30,M,6,1", true, [](ConfiguracaoLinha& c) { Linha(c, 300, P::Marca, 6, S::Um); SemFluxo(c); }},
    {"60,s,8,2", true, [](ConfiguracaoLinha& c) { Linha(c, 600, P::Espaco, 8, S::Dois); SemFluxo(c); }},
    {"12,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 1200, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"24 , n , 8 , 1 ", true, [](ConfiguracaoLinha& c) { Linha(c, 2400, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"48,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 4800, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"19,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 19200, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"14400,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 14400, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"115200,n,8,1,x", true, [](ConfiguracaoLinha& c) { Linha(c, 115200, P::Nenhuma, 8, S::Um); FluxoXon(c); }},
    {"9600,n,8,1 , P ", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); FluxoHandshake(c); }},
    {"9600,n,8,1,", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    // The POSIX port path as prefix.
    {"/dev/ttyUSB0:9600,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"/dev/pts/5: 48,e,7,1", true, [](ConfiguracaoLinha& c) { Linha(c, 4800, P::Par, 7, S::Um); SemFluxo(c); }},
    {"/dev/ttyS0:baud=38400 stop=2", true, [](ConfiguracaoLinha& c) { c.baud = 38400; c.parada = S::Dois; }},
    // Port names beyond COM9, and bare device names (under /dev).
    {"COM10:9600,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"com256:19200,e,7,2", true, [](ConfiguracaoLinha& c) { Linha(c, 19200, P::Par, 7, S::Dois); SemFluxo(c); }},
    {"ttyUSB0:9600,n,8,1", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); SemFluxo(c); }},
    {"ttyACM1: baud=4800", true, [](ConfiguracaoLinha& c) { c.baud = 4800; c.parada = S::Um; }},
    // New form: only the keys named; without stop= the stop bits go back to 1.
    {"baud=9600 parity=n data=8 stop=1", true, [](ConfiguracaoLinha& c) { Linha(c, 9600, P::Nenhuma, 8, S::Um); }},
    {"BAUD=96", true, [](ConfiguracaoLinha& c) { c.baud = 96; c.parada = S::Um; }},
    {"baud=110", true, [](ConfiguracaoLinha& c) { c.baud = 110; c.parada = S::Dois; }},
    {"baud=110 stop=1", true, [](ConfiguracaoLinha& c) { c.baud = 110; c.parada = S::Um; }},
    {"Parity=E  data=7 ", true, [](ConfiguracaoLinha& c) { c.paridade = P::Par; c.bitsDados = 7; c.parada = S::Um; }},
    {"stop=1.5", true, [](ConfiguracaoLinha& c) { c.parada = S::UmEMeio; }},
    {"xon=on", true, [](ConfiguracaoLinha& c) { c.xonEntrada = c.xonSaida = true; c.parada = S::Um; }},
    {"xon=OFF", true, [](ConfiguracaoLinha& c) { c.xonEntrada = c.xonSaida = false; c.parada = S::Um; }},
    {"odsr=on octs=off idsr=on dtr=hs rts=tg", true, [](ConfiguracaoLinha& c) {
         // rts takes the value tg but dtr does not: "dtr=tg" is among the refused rows. With no
         // xon key, the two XON members keep their fill, unlike in the old form.
         c.saidaDsr = true; c.saidaCts = false; c.sensivelDsr = true;
         c.dtr = ControleDtr::Handshake; c.rts = ControleRts::Alterna; c.parada = S::Um; }},
    {"odsr=off octs=on idsr=off dtr=off rts=hs", true, [](ConfiguracaoLinha& c) {
         // The on and off values are reversed from the row above, so octs, odsr and idsr are each
         // seen both setting and clearing their member.
         c.saidaDsr = false; c.saidaCts = true; c.sensivelDsr = false;
         c.dtr = ControleDtr::Desligado; c.rts = ControleRts::Handshake; c.parada = S::Um; }},
    {"dtr=on rts=off", true, [](ConfiguracaoLinha& c) {
         // The two lines get opposite values, so a mix-up between them would show.
         c.dtr = ControleDtr::Ligado; c.rts = ControleRts::Desligado; c.parada = S::Um; }},
    {"to=on", true, [](ConfiguracaoLinha& c) { c.parada = S::Um; }},
    {"COM1:baud=2400", true, [](ConfiguracaoLinha& c) { c.baud = 2400; c.parada = S::Um; }},
    // The port alone: nothing changes.
    {"COM1", true, Nada},
    {"COM1:", true, Nada},
    {"COM4:   ", true, Nada},
    {"/dev/ttyUSB0", true, Nada},
    {"/dev/ttyUSB0:", true, Nada},
    {"ttyUSB0", true, Nada},
    {"ttyUSB0:", true, Nada},
    {"", true, Nada},
    // Rejected: the settings stay as they were.
    {"COM0:9600,n,8,1", false, Nada},
    {"COM257:9600,n,8,1", false, Nada},
    {"COM010:9600,n,8,1", false, Nada},
    {"COMA:9600,n,8,1", false, Nada},
    {"ttyUSB0 9600,n,8,1", false, Nada},
    {" 9600,n,8,1", false, Nada},
    {" baud=9600", false, Nada},
    {",n,8,1", false, Nada},
    // As Windows' BuildCommDCB: the short form names all four, a bare number
    // is no keyword of the long one.
    {"9600", false, Nada},
    {"/dev/ttyUSB0:9600", false, Nada},
    {"/dev/ttyUSB0:9600,n,8", false, Nada},
    {"9600,n,8", false, Nada},
    {"9600,NO,8,1", false, Nada},
    {"9600,x,8,1", false, Nada},
    {"9600,n,4,1", false, Nada},
    {"9600,n,9,1", false, Nada},
    {"9600,n,8,3", false, Nada},
    {"9600,n,8,1.0", false, Nada},
    {"9600,n,8,1 2", false, Nada},
    {"9600,n,8,1,z", false, Nada},
    {"9600,n,8,1,xp", false, Nada},
    {"9600,n,8,1,x,", false, Nada},
    {"99999999999,n,8,1", false, Nada},
    {"baud=9600 parity=n,data=8", false, Nada},
    {"baud= 9600", false, Nada},
    {"baud=96k", false, Nada},
    {"baud=", false, Nada},
    {"speed=9600", false, Nada},
    {"baud=9600 parity=x", false, Nada},
    {"baud=9600 parity=no", false, Nada},
    {"data=4", false, Nada},
    {"stop=3", false, Nada},
    {"xon=yes", false, Nada},
    {"xon=onn", false, Nada},
    {"dtr=tg", false, Nada},
    {"rts=of", false, Nada},
    {"to=", false, Nada},
};

TEST(DeviceMode, EachTextChangesOnlyTheMembersItNames)
{
    const struct {
        const char* nome;
        // A function and not a stored value, so each run starts from fresh settings that no
        // earlier row has changed.
        ConfiguracaoLinha (*preenche)();
    } Preenchimentos[] = {{"tudo zero", TudoZero}, {"tudo ligado", TudoLigado}};

    for (const Caso& caso : Casos) {
        for (const auto& pre : Preenchimentos) {
            // A failed comparison names only the member; the trace adds which text and which fill
            // it happened on.
            SCOPED_TRACE(std::string("\"") + caso.texto + "\" sobre " + pre.nome);
            ConfiguracaoLinha obtida = pre.preenche();
            ConfiguracaoLinha esperada = pre.preenche();
            // Both copies start from the same fill and the row's change goes on the expected one
            // only. For "baud=9600 parity=x" that change is Nada, so the parser must not leave
            // 9600 behind although it read a good rate before the bad parity.
            caso.muda(esperada);
            EXPECT_EQ(InterpretaModoDispositivo(caso.texto, obtida), caso.aceito);
            ComparaMembros(obtida, esperada);
        }
    }
}

TEST(DeviceMode, WithoutStopAt110BaudInForceTwoBitsStay)
{
    ConfiguracaoLinha c = TudoZero();
    // The text names no rate, so the default for the stop bits must come from the rate already in
    // the settings. At 110 that gives two bits; in the table, where the fills hold other rates,
    // "stop" left out gives one.
    c.baud = 110;
    ASSERT_TRUE(InterpretaModoDispositivo("data=7", c));
    EXPECT_EQ(c.parada, BitsParada::Dois);
    EXPECT_EQ(c.bitsDados, 7);
}

TEST(DeviceMode, AbsentTextIsRefused)
{
    ConfiguracaoLinha c = TudoLigado();
    // A null text is refused, while the empty text in the table is accepted and changes nothing.
    EXPECT_FALSE(InterpretaModoDispositivo(nullptr, c));
    ComparaMembros(c, TudoLigado());
}

} // namespace
} // namespace kt772
