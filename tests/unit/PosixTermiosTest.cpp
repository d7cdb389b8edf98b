// Line settings onto termios and back, without a device.
#include <gtest/gtest.h>

#include <cstdint>

#include "link/platform/PosixTermios.h"

namespace kt772 {
namespace {

// A terminal as a shell leaves it: every translation and signal on.
termios Cozido()
{
    // These flags are on so that the tests can see MontaTermios clear them. CLOCAL and CREAD are
    // left out for the opposite reason: the tests expect them set afterwards.
    termios t {};
    t.c_iflag = ICRNL | IGNCR | INLCR | ISTRIP | IXON | IXOFF | IXANY | INPCK | IGNPAR | PARMRK | BRKINT;
    t.c_oflag = OPOST | ONLCR;
    t.c_lflag = ICANON | ECHO | ECHOE | ISIG | IEXTEN;
    t.c_cflag = CS7 | PARENB | CSTOPB | CRTSCTS | HUPCL;
    // Neither value is the one expected later (1 and 0), so both must really be written.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 5;
    return t;
}

// Builds a row's settings with both lines simply on. An RTS handshake would add CRTSCTS, so only
// the row that tests it asks for it. Members not assigned here keep the defaults of
// ConfiguracaoLinha.
ConfiguracaoLinha Linha(uint32_t baud, uint8_t dados, Paridade paridade, BitsParada parada)
{
    ConfiguracaoLinha c;
    c.baud = baud;
    c.bitsDados = dados;
    c.paridade = paridade;
    c.parada = parada;
    c.dtr = ControleDtr::Ligado;
    c.rts = ControleRts::Ligado;
    return c;
}

// The whole group is compared at once, so a bit left over from Cozido, such as its CSTOPB or
// CRTSCTS, fails a row that does not expect it.
constexpr tcflag_t Quadro = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
constexpr tcflag_t Fluxo = IXON | IXOFF | INPCK;

struct Caso {
    const char* nome;
    ConfiguracaoLinha linha;
    tcflag_t quadro;  // c_cflag & Quadro
    tcflag_t fluxo;   // c_iflag & Fluxo
    // The termios speed code expected in both directions.
    speed_t codigo;
    // True when the rate has no speed code of its own and must be set on the device by another
    // way; codigo is then B38400 as a placeholder.
    bool livre;
};

// Works on a copy and returns it, so a row can state its base settings and its one difference in a
// single expression.
ConfiguracaoLinha Com(ConfiguracaoLinha c, void (*muda)(ConfiguracaoLinha&))
{
    muda(c);
    return c;
}

// PARENB alone is even parity and PARODD makes it odd. CMSPAR turns the same pair into fixed
// parity: mark with PARODD, space without. One and a half stop bits use the two-stop flag CSTOPB
// together with CS5. CTS output control and RTS handshake both end up as CRTSCTS.
const Caso Casos[] = {
    {"9600 8N1", Linha(9600, 8, Paridade::Nenhuma, BitsParada::Um), CS8, 0, B9600, false},
    {"19200 7E2", Linha(19200, 7, Paridade::Par, BitsParada::Dois), CS7 | PARENB | CSTOPB, 0, B19200, false},
    {"110 6O2", Linha(110, 6, Paridade::Impar, BitsParada::Dois), CS6 | PARENB | PARODD | CSTOPB, 0, B110, false},
    {"4800 5N1.5", Linha(4800, 5, Paridade::Nenhuma, BitsParada::UmEMeio), CS5 | CSTOPB, 0, B4800, false},
    {"mark", Linha(1200, 8, Paridade::Marca, BitsParada::Um), CS8 | PARENB | PARODD | CMSPAR, 0, B1200, false},
    {"space", Linha(115200, 8, Paridade::Espaco, BitsParada::Um), CS8 | PARENB | CMSPAR, 0, B115200, false},
    {"parity checking", Com(Linha(9600, 7, Paridade::Par, BitsParada::Um), [](ConfiguracaoLinha& c) { c.verificaParidade = true; }),
     CS7 | PARENB, INPCK, B9600, false},
    {"xon out", Com(Linha(9600, 8, Paridade::Nenhuma, BitsParada::Um), [](ConfiguracaoLinha& c) { c.xonSaida = true; }),
     CS8, IXON, B9600, false},
    {"xon in", Com(Linha(9600, 8, Paridade::Nenhuma, BitsParada::Um), [](ConfiguracaoLinha& c) { c.xonEntrada = true; }),
     CS8, IXOFF, B9600, false},
    {"cts out", Com(Linha(9600, 8, Paridade::Nenhuma, BitsParada::Um), [](ConfiguracaoLinha& c) { c.saidaCts = true; }),
     CS8 | CRTSCTS, 0, B9600, false},
    {"rts handshake", Com(Linha(9600, 8, Paridade::Nenhuma, BitsParada::Um), [](ConfiguracaoLinha& c) { c.rts = ControleRts::Handshake; }),
     CS8 | CRTSCTS, 0, B9600, false},
    {"free rate", Linha(250000, 8, Paridade::Nenhuma, BitsParada::Um), CS8, 0, B38400, true},
    {"14400", Linha(14400, 8, Paridade::Nenhuma, BitsParada::Um), CS8, 0, B38400, true},
};

TEST(PosixTermios, EachSettingBecomesRawTermios)
{
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.nome);
        termios t = Cozido();
        // Starts as the opposite of the expected value, so a call that never writes it fails the
        // check.
        bool livre = !caso.livre;
        ASSERT_TRUE(MontaTermios(caso.linha, t, livre));
        EXPECT_EQ(livre, caso.livre);
        EXPECT_EQ(t.c_cflag & Quadro, caso.quadro);
        EXPECT_EQ(t.c_iflag & Fluxo, caso.fluxo);
        EXPECT_EQ(cfgetospeed(&t), caso.codigo);
        EXPECT_EQ(cfgetispeed(&t), caso.codigo);
        // Raw whatever came before: no translation, no signal, no echo.
        EXPECT_EQ(t.c_iflag & (ICRNL | IGNCR | INLCR | ISTRIP | IXANY | IGNPAR | PARMRK | BRKINT), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
        // An empty non-blocking read must fail with EAGAIN, not return 0.
        EXPECT_EQ(t.c_cc[VMIN], 1);
        EXPECT_EQ(t.c_cc[VTIME], 0);
    }
}

TEST(PosixTermios, ReadBackGivesWhatWasApplied)
{
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.nome);
        termios t = Cozido();
        bool livre = false;
        ASSERT_TRUE(MontaTermios(caso.linha, t, livre));
        // LeTermios gets the applied settings as well, because the flags alone are not enough: the
        // "cts out" and "rts handshake" rows give identical flags, yet each must read back with
        // its own saidaCts and rts.
        ConfiguracaoLinha aplicada = caso.linha;
        aplicada.limiteXon = 1280;  // a member termios has no form for
        ConfiguracaoLinha lida = LeTermios(t, aplicada);
        EXPECT_EQ(lida.bitsDados, caso.linha.bitsDados);
        EXPECT_EQ(lida.paridade, caso.linha.paridade);
        EXPECT_EQ(lida.parada, caso.linha.parada);
        EXPECT_EQ(lida.verificaParidade, caso.linha.verificaParidade);
        EXPECT_EQ(lida.xonSaida, caso.linha.xonSaida);
        EXPECT_EQ(lida.xonEntrada, caso.linha.xonEntrada);
        EXPECT_EQ(lida.saidaCts, caso.linha.saidaCts);
        EXPECT_EQ(lida.rts, caso.linha.rts);
        // The value can only have come from aplicada, so this shows that members outside termios
        // are carried over.
        EXPECT_EQ(lida.limiteXon, 1280);
        // A free rate is set on the device afterwards (the pty tests show it).
        if (!caso.livre) {
            // For a free rate the placeholder code would give 38400 and not, say, 250000, so those
            // rows are left out.
            EXPECT_EQ(BaudDoCodigo(cfgetospeed(&t)), caso.linha.baud);
        }
    }
}

TEST(PosixTermios, WithoutAFormInTermiosIsRefused)
{
    // Each entry is wrong in one respect only. One and a half stop bits are refused here with 8
    // data bits, while Casos accepts them with 5. The casts of 9 stand for enum values that the
    // translation has no case for.
    const ConfiguracaoLinha recusadas[] = {
        Linha(0, 8, Paridade::Nenhuma, BitsParada::Um),        // B0 hangs the line up
        Linha(9600, 4, Paridade::Nenhuma, BitsParada::Um),
        Linha(9600, 9, Paridade::Nenhuma, BitsParada::Um),
        Linha(9600, 8, Paridade::Nenhuma, BitsParada::UmEMeio),
        Linha(9600, 8, static_cast<Paridade>(9), BitsParada::Um),
        Linha(9600, 8, Paridade::Nenhuma, static_cast<BitsParada>(9)),
    };
    for (const ConfiguracaoLinha& c : recusadas) {
        // bitsDados is an 8-bit type and would print as a character without the cast to int.
        SCOPED_TRACE(testing::Message() << c.baud << " " << int(c.bitsDados) << " " << int(c.paridade) << " "
                                        << int(c.parada));
        termios t = Cozido();
        bool livre = false;
        // Only the refusal is checked; what t and livre hold after it is not promised here.
        EXPECT_FALSE(MontaTermios(c, t, livre));
    }
}

} // namespace
} // namespace kt772
