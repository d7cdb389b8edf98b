// POSIX serial services on termios: serial ports, USB adapters and
// pseudo-terminals. The handle is the file descriptor. And the clock.
#include "link/platform/ModoDispositivo.h"
#include "link/platform/NomePorta.h"
#include "link/platform/PosixTermios.h"
#include "link/platform/PosixVelocidadeLivre.h"
#include "link/platform/Relogio.h"
#include "link/platform/ServicosSerie.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#endif

namespace kt772 {
namespace {

// What termios does not keep for an open port: the time-outs (they give the
// write budget) and the settings applied last, for the members that have no
// termios form.
struct EstadoPorta {
    int fd = -1;
    bool exclusivo = false;  // TIOCEXCL set by us, to be cleared at close
    bool entradaDescartada = false;  // what the driver held at open is gone
    TemposPorta tempos;
    ConfiguracaoLinha configuracao;
};

// The library holds one port; a few more slots let a caller hold several.
constexpr int MaximoPortas = 8;
EstadoPorta Portas[MaximoPortas];

EstadoPorta* ProcuraPorta(Manipulador h)
{
    if (h < 0) return nullptr;
    for (EstadoPorta& p : Portas) {
        if (p.fd == h) return &p;
    }
    return nullptr;
}

struct Velocidade {
    uint32_t baud;
    speed_t codigo;
};

constexpr Velocidade Velocidades[] = {
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200},
    {300, B300}, {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400},
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
#ifdef B57600
    {57600, B57600},
#endif
#ifdef B115200
    {115200, B115200},
#endif
#ifdef B230400
    {230400, B230400},
#endif
#ifdef B460800
    {460800, B460800},
#endif
#ifdef B500000
    {500000, B500000},
#endif
#ifdef B576000
    {576000, B576000},
#endif
#ifdef B921600
    {921600, B921600},
#endif
#ifdef B1000000
    {1000000, B1000000},
#endif
#ifdef B1152000
    {1152000, B1152000},
#endif
#ifdef B1500000
    {1500000, B1500000},
#endif
#ifdef B2000000
    {2000000, B2000000},
#endif
#ifdef B2500000
    {2500000, B2500000},
#endif
#ifdef B3000000
    {3000000, B3000000},
#endif
#ifdef B3500000
    {3500000, B3500000},
#endif
#ifdef B4000000
    {4000000, B4000000},
#endif
};

const Velocidade* ProcuraVelocidade(uint32_t baud)
{
    for (const Velocidade& v : Velocidades) {
        if (v.baud == baud) return &v;
    }
    return nullptr;
}

#ifdef CMSPAR
constexpr tcflag_t BitsMarcaEspaco = CMSPAR;
#else
constexpr tcflag_t BitsMarcaEspaco = 0;
#endif

} // namespace

uint32_t BaudDoCodigo(speed_t codigo)
{
    for (const Velocidade& v : Velocidades) {
        if (v.codigo == codigo) return v.baud;
    }
    return 0;
}

bool MontaTermios(const ConfiguracaoLinha& c, termios& t, bool& velocidadeLivre)
{
    // Baud 0 would hang the line up; a rate the platform cannot set fails
    // instead of falling back to another one.
    if (c.baud == 0) return false;
    const Velocidade* padrao = ProcuraVelocidade(c.baud);
#if !defined(__linux__)
    if (padrao == nullptr) return false;
#endif
    velocidadeLivre = padrao == nullptr;

    cfmakeraw(&t);  // binary: no byte is translated, dropped or taken as a signal
    t.c_iflag &= ~(IXOFF | IXANY | INPCK | IGNPAR);
#ifdef IUCLC
    t.c_iflag &= ~IUCLC;
#endif
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | BitsMarcaEspaco | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;

    switch (c.bitsDados) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    case 8: t.c_cflag |= CS8; break;
    default: return false;
    }
    switch (c.paridade) {
    case Paridade::Nenhuma: break;
    case Paridade::Impar: t.c_cflag |= PARENB | PARODD; break;
    case Paridade::Par: t.c_cflag |= PARENB; break;
    case Paridade::Marca:
    case Paridade::Espaco:
        if (BitsMarcaEspaco == 0) return false;
        t.c_cflag |= PARENB | BitsMarcaEspaco | (c.paridade == Paridade::Marca ? PARODD : 0);
        break;
    default: return false;
    }
    switch (c.parada) {
    case BitsParada::Um: break;
    case BitsParada::Dois: t.c_cflag |= CSTOPB; break;
    case BitsParada::UmEMeio:
        // A UART sends 1.5 stop bits for CSTOPB with 5-bit characters only.
        if (c.bitsDados != 5) return false;
        t.c_cflag |= CSTOPB;
        break;
    default: return false;
    }
    if (c.verificaParidade) t.c_iflag |= INPCK;
    if (c.xonSaida) t.c_iflag |= IXON;
    if (c.xonEntrada) t.c_iflag |= IXOFF;
    if (c.saidaCts || c.rts == ControleRts::Handshake) t.c_cflag |= CRTSCTS;
    t.c_cc[VSTART] = 0x11;
    t.c_cc[VSTOP] = 0x13;
    // With O_NONBLOCK no read waits. VMIN 1 makes an empty read fail with
    // EAGAIN; with VMIN 0 it would return 0, as a hung-up device does.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    speed_t codigo = padrao != nullptr ? padrao->codigo : B38400;
    return cfsetispeed(&t, codigo) == 0 && cfsetospeed(&t, codigo) == 0;
}

ConfiguracaoLinha LeTermios(const termios& t, const ConfiguracaoLinha& aplicada)
{
    ConfiguracaoLinha lida = aplicada;
    switch (t.c_cflag & CSIZE) {
    case CS5: lida.bitsDados = 5; break;
    case CS6: lida.bitsDados = 6; break;
    case CS7: lida.bitsDados = 7; break;
    default: lida.bitsDados = 8; break;
    }
    if (!(t.c_cflag & PARENB)) lida.paridade = Paridade::Nenhuma;
    else if (t.c_cflag & BitsMarcaEspaco) lida.paridade = (t.c_cflag & PARODD) ? Paridade::Marca : Paridade::Espaco;
    else lida.paridade = (t.c_cflag & PARODD) ? Paridade::Impar : Paridade::Par;
    if (!(t.c_cflag & CSTOPB)) lida.parada = BitsParada::Um;
    else lida.parada = lida.bitsDados == 5 ? BitsParada::UmEMeio : BitsParada::Dois;
    lida.verificaParidade = (t.c_iflag & INPCK) != 0;
    lida.binario = true;
    lida.xonSaida = (t.c_iflag & IXON) != 0;
    lida.xonEntrada = (t.c_iflag & IXOFF) != 0;
    // CRTSCTS carries both the CTS output control and the RTS handshake.
    bool crtscts = (t.c_cflag & CRTSCTS) != 0;
    lida.saidaCts = crtscts && (aplicada.saidaCts || aplicada.rts != ControleRts::Handshake);
    return lida;
}

namespace {

bool LeVelocidade(int fd, const termios& t, uint32_t& baud)
{
    baud = BaudDoCodigo(cfgetospeed(&t));
    return baud != 0 || LeVelocidadeLivre(fd, baud);
}

// The device has no such control (pseudo-terminals and some USB adapters lack
// modem lines and exclusive mode): not an error.
bool SemEsseControle() { return errno == EINVAL || errno == ENOTTY; }

bool DefineLinha(int fd, int linha, bool alta)
{
    if (ioctl(fd, alta ? TIOCMBIS : TIOCMBIC, &linha) == 0) return true;
    return SemEsseControle();
}

int64_t AgoraMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A pseudo-terminal keeps its exclusive mode for as long as its master is
// open, even after its holder died: there the lock alone keeps the port ours,
// and it goes with the holder.
bool EhPseudoTerminal(int fd)
{
#ifdef __linux__
    constexpr long MagicoDevpts = 0x1cd1;
    struct statfs sf {};
    if (fstatfs(fd, &sf) == 0 && sf.f_type == MagicoDevpts) return true;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    // Unix98 slaves (136 to 143) and the old BSD-style ones (3).
    const unsigned principal = major(st.st_rdev);
    return (principal >= 136 && principal <= 143) || principal == 3;
#else
    char nome[256];
    if (ttyname_r(fd, nome, sizeof nome) != 0) return false;
    const std::string_view n(nome);
    return n.starts_with("/dev/pts/") || n.starts_with("/dev/ttyp") || n.starts_with("/dev/ttys");
#endif
}

// Keeps errno: the reason of a failed open must survive the clean-up.
void FechaDescritor(int fd, bool exclusivo)
{
    const int e = errno;
    // A real port drops the mode at its last close anyway; cleared here too,
    // in case another descriptor of ours still holds it open.
    if (exclusivo) ioctl(fd, TIOCNXCL);
    close(fd);
    errno = e;
}

class ServicosPosix final : public ServicosSerie {
public:
    std::string dispositivo(const std::string& nome) override { return CaminhoPosix(nome); }

    Manipulador abre(const char* nome) override
    {
        if (nome == nullptr || *nome == '\0') {
            errno = ENOENT;
            return ManipuladorInvalido;
        }
        EstadoPorta* livre = nullptr;
        for (EstadoPorta& p : Portas) {
            if (p.fd < 0) { livre = &p; break; }
        }
        if (livre == nullptr) {
            errno = EMFILE;
            return ManipuladorInvalido;
        }

        int fd;
        do {
            fd = open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return ManipuladorInvalido;
        // Before any termios change: a port in use must be left as its holder set it.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Held by another program: say so, as an open refused by TIOCEXCL does.
            if (errno == EWOULDBLOCK) errno = EBUSY;
            FechaDescritor(fd, false);
            return ManipuladorInvalido;
        }
        // On a real port the exclusive mode also keeps out programs that do
        // not take the lock; it dies with its last close.
        bool exclusivo = false;
        if (!EhPseudoTerminal(fd)) {
            exclusivo = ioctl(fd, TIOCEXCL) == 0;
            if (!exclusivo && !SemEsseControle()) {
                FechaDescritor(fd, false);
                return ManipuladorInvalido;
            }
        }
        if (!DefineLinha(fd, TIOCM_DTR | TIOCM_RTS, true)) {
            FechaDescritor(fd, exclusivo);
            return ManipuladorInvalido;
        }
        *livre = EstadoPorta {};
        livre->fd = fd;
        livre->exclusivo = exclusivo;
        return fd;
    }

    bool defineBuffers(Manipulador h, uint32_t, uint32_t) override
    {
        // The kernel's buffers are larger than the library asks for; a descriptor
        // that is not a terminal is not a port at all.
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) {
            errno = EBADF;
            return false;
        }
        return isatty(p->fd) == 1;  // errno ENOTTY otherwise
    }

    bool leTempos(Manipulador h, TemposPorta& tempos) override
    {
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) return false;
        tempos = p->tempos;
        return true;
    }

    bool defineTempos(Manipulador h, const TemposPorta& tempos) override
    {
        // Reads never wait whatever is set; the write members give the budget.
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) return false;
        p->tempos = tempos;
        return true;
    }

    bool interpretaModo(const char* texto, ConfiguracaoLinha& configuracao) override
    {
        if (InterpretaModoDispositivo(texto, configuracao)) return true;
        errno = EINVAL;
        return false;
    }

    bool leConfiguracao(Manipulador h, ConfiguracaoLinha& c) override
    {
        EstadoPorta* p = ProcuraPorta(h);
        termios t {};
        if (p == nullptr || tcgetattr(p->fd, &t) != 0) return false;
        ConfiguracaoLinha lida = LeTermios(t, p->configuracao);
        if (!LeVelocidade(p->fd, t, lida.baud)) return false;
        c = lida;
        return true;
    }

    bool aplicaConfiguracao(Manipulador h, const ConfiguracaoLinha& c) override
    {
        EstadoPorta* p = ProcuraPorta(h);
        termios t {};
        if (p == nullptr || tcgetattr(p->fd, &t) != 0) return false;

        bool livre = false;
        if (!MontaTermios(c, t, livre)) {
            errno = EINVAL;  // settings termios has no form for
            return false;
        }
        // Debian's C library refuses some requests on a pty (7 data bits, a
        // parity bit) with EINVAL, though a pty carries 8 bits whatever it is
        // told: there the rate read back below decides. A real port keeps the
        // strict rule.
        if (tcsetattr(p->fd, TCSANOW, &t) != 0 && !(errno == EINVAL && EhPseudoTerminal(p->fd))) return false;
        if (livre && !DefineVelocidadeLivre(p->fd, c.baud)) return false;

        // tcsetattr succeeds when any part was taken: a driver that cannot make
        // the rate puts another in force. Within a UART's tolerance, or failure.
        termios emVigor {};
        uint32_t baud = 0;
        if (tcgetattr(p->fd, &emVigor) != 0 || !LeVelocidade(p->fd, emVigor, baud)) return false;
        uint64_t diferenca = baud > c.baud ? baud - c.baud : c.baud - baud;
        if (diferenca * 50 > c.baud) {
            errno = EINVAL;
            return false;
        }

        if (!DefineLinha(p->fd, TIOCM_DTR, c.dtr != ControleDtr::Desligado)) return false;
        if (!DefineLinha(p->fd, TIOCM_RTS, c.rts != ControleRts::Desligado)) return false;

        p->configuracao = c;
        p->configuracao.binario = true;
        // A port keeps what came in while no one held it (a pseudo-terminal
        // always, some drivers too). Dropped once, when the open's set-up is
        // in force, so that the first reply read is the first reply after the
        // open, as on a handle Windows gives.
        if (!p->entradaDescartada) {
            tcflush(p->fd, TCIFLUSH);
            p->entradaDescartada = true;
        }
        return true;
    }

    bool escreve(Manipulador h, const uint8_t* dados, uint32_t n) override
    {
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) return false;
        if (n == 0) return true;
        // As with Windows' write time-outs: both members 0 means no limit.
        uint64_t orcamento = static_cast<uint64_t>(p->tempos.multiplicadorEscrita) * n + p->tempos.constanteEscrita;
        int64_t limite = orcamento == 0 ? -1 : AgoraMs() + static_cast<int64_t>(orcamento);

        uint32_t escritos = 0;
        while (escritos < n) {
            ssize_t r = write(p->fd, dados + escritos, n - escritos);
            if (r > 0) {
                escritos += static_cast<uint32_t>(r);
                continue;
            }
            if (r < 0 && errno == EINTR) continue;
            if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;

            int espera = -1;
            if (limite >= 0) {
                int64_t resta = limite - AgoraMs();
                if (resta <= 0) {
                    errno = ETIMEDOUT;  // the write budget ran out
                    return false;
                }
                espera = resta > 60000 ? 60000 : static_cast<int>(resta);
            }
            pollfd pf {p->fd, POLLOUT, 0};
            int pr = poll(&pf, 1, espera);
            if (pr < 0 && errno != EINTR) return false;
            if (pr > 0 && !(pf.revents & POLLOUT)) {
                errno = EIO;  // hung up or failed
                return false;
            }
        }
        return true;
    }

    bool le(Manipulador h, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        lidos = 0;
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) return false;
        if (maximo == 0) return true;  // a read of 0 bytes would look like a hang-up
        ssize_t r;
        do {
            r = read(p->fd, destino, maximo);
        } while (r < 0 && errno == EINTR);
        if (r > 0) {
            lidos = static_cast<uint32_t>(r);
            return true;
        }
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;  // nothing yet
        if (r == 0) errno = EIO;  // hung up: no call failed, yet the line is gone
        return false;  // the exchange ends now
    }

    void fecha(Manipulador h) override
    {
        EstadoPorta* p = ProcuraPorta(h);
        if (p == nullptr) return;
        DefineLinha(p->fd, TIOCM_DTR | TIOCM_RTS, false);
        FechaDescritor(p->fd, p->exclusivo);
        *p = EstadoPorta {};
    }
};

class RelogioPosix final : public Relogio {
public:
    void espera(uint32_t ms) override
    {
        // To a deadline, not for a span: a signal restarts the sleep toward the
        // same moment, so no handler's time or timer slack adds up.
        timespec prazo {};
        clock_gettime(CLOCK_MONOTONIC, &prazo);
        prazo.tv_sec += static_cast<time_t>(ms / 1000);
        prazo.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
        if (prazo.tv_nsec >= 1000000000L) {
            prazo.tv_sec += 1;
            prazo.tv_nsec -= 1000000000L;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &prazo, nullptr) == EINTR) {
        }
    }
};

} // namespace

ServicosSerie& ServicosDaPlataforma()
{
    static ServicosPosix servicos;
    return servicos;
}

Relogio& RelogioDaPlataforma()
{
    static RelogioPosix relogio;
    return relogio;
}

} // namespace kt772
