/*
 * Drives the printer's end of a serial line with POSIX calls, over a pseudo-terminal or a real
 * device. criaPty or abreDispositivo opens the line raw; after that a caller waits in espera,
 * reads with le and sends with escreve, while escoa pushes out what the line could not take at
 * once. The queue saida_ ties these together: espera asks for room to write only while it holds
 * bytes. desliga closes everything and opens the same kind of line again from the remembered link
 * or device.
 */
#include "Porta.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kt772emu {
namespace {

// 0 means a rate outside the table: SuportaVelocidade and abreDispositivo refuse it, and Cru
// leaves the speed alone.
speed_t Velocidade(unsigned baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
    }
}

bool Cru(int fd, speed_t velocidade)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    // CLOCAL ignores the modem's carrier line, so a cable without it still works; CREAD turns the
    // receiver on.
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (velocidade) {
        cfsetispeed(&t, velocidade);
        cfsetospeed(&t, velocidade);
    }
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

} // namespace

bool Porta::SuportaVelocidade(unsigned baud) { return Velocidade(baud) != 0; }

struct Porta::Nativa {
    int fd = -1;        // the pty master, or the device
    int escravo = -1;   // the pty slave, held open
};

Porta::Porta() : n_(std::make_unique<Nativa>()) {}

Porta::~Porta()
{
    fecha();
    if (!link_.empty()) unlink(link_.c_str());
}

// The descriptors go back to -1 so that a second call, as from the destructor after a desliga,
// closes nothing twice. Bytes still queued are dropped with the line.
void Porta::fecha()
{
    if (n_->escravo >= 0) close(n_->escravo);
    if (n_->fd >= 0) close(n_->fd);
    n_->fd = n_->escravo = -1;
    saida_.clear();
}

int Porta::espera(int ms, bool ler)
{
    // POLLOUT is asked for only with bytes queued; a line with room would otherwise end every wait
    // at once. When only room to write ended the wait the result is 0, and the caller's next escoa
    // uses it.
    pollfd p{n_->fd, short((ler ? POLLIN : 0) | (saida_.empty() ? 0 : POLLOUT)), 0};
    const int r = poll(&p, 1, ms);
    if (r < 0) return errno == EINTR ? 0 : -1;
    if (r == 0) return 0;
    // A hang-up or an error shows in the read that follows.
    return ler && (p.revents & (POLLIN | POLLERR | POLLHUP)) != 0 ? 1 : 0;
}

bool Porta::criaPty(const std::string& link, std::string& erro)
{
    pty_ = true;
    link_ = link;
    n_->fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (n_->fd < 0 || grantpt(n_->fd) != 0 || unlockpt(n_->fd) != 0) {
        erro = std::string("pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char* nome = ptsname(n_->fd);
    if (!nome) { erro = "ptsname failed"; return false; }
    caminho_ = nome;
    // Held open so that the line stays up between the other side's opens and
    // so that its settings are raw before anyone reads: no echo, no line editing.
    n_->escravo = open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // 9600 is the rate in force until the other side sets one, so velocidadeConfere already holds
    // for a printer told 9600.
    if (n_->escravo < 0 || !Cru(n_->escravo, B9600)) {
        erro = std::string("pseudo-terminal slave: ") + std::strerror(errno);
        return false;
    }
    if (!link_.empty()) {
        // symlink fails on a name that exists, so the link is made under a spare name and renamed
        // over the old one. Whoever opens link_ meanwhile finds the old target or the new one,
        // never a gap.
        const std::string temporario = link_ + ".novo";
        unlink(temporario.c_str());
        if (symlink(caminho_.c_str(), temporario.c_str()) != 0 || rename(temporario.c_str(), link_.c_str()) != 0) {
            erro = "link " + link_ + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

bool Porta::abreDispositivo(const std::string& caminho, unsigned baud, std::string& erro)
{
    pty_ = false;
    // Path and rate are kept before anything can fail, because desliga reopens the device from
    // them.
    dispositivo_ = caminho_ = caminho;
    baud_ = baud;
    const speed_t v = Velocidade(baud);
    if (!v) { erro = "unsupported baud rate " + std::to_string(baud); return false; }
    // O_NONBLOCK also keeps open from waiting for a carrier.
    n_->fd = open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (n_->fd < 0) { erro = caminho + ": " + std::strerror(errno); return false; }
    if (!Cru(n_->fd, v)) { erro = caminho + ": not a serial line"; return false; }
    int linhas = TIOCM_DTR | TIOCM_RTS;
    ioctl(n_->fd, TIOCMBIS, &linhas);   // a line without modem lines still serves
    return true;
}

bool Porta::velocidadeConfere() const
{
    if (!pty_ || exigida_ == 0) return true;
    // The slave's settings are the line's, whoever set them.
    termios t{};
    return tcgetattr(n_->escravo, &t) == 0 && cfgetospeed(&t) == Velocidade(exigida_);
}

long Porta::le(uint8_t* destino, std::size_t maximo)
{
    const ssize_t n = read(n_->fd, destino, maximo);
    if (n > 0) return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    // A pty master reads EIO while no one holds the slave; ours always does, so this is a real failure.
    return -1;
}

void Porta::escreve(const std::vector<uint8_t>& bytes)
{
    saida_.insert(saida_.end(), bytes.begin(), bytes.end());
    escoa();
}

// True means the line still works, not that the queue is empty. With 10 bytes queued and 4 taken,
// the 6 left stay in front, and later ones join behind them in order.
bool Porta::escoa()
{
    while (!saida_.empty()) {
        const ssize_t n = write(n_->fd, saida_.data(), saida_.size());
        if (n > 0) { saida_.erase(saida_.begin(), saida_.begin() + n); continue; }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        return false;
    }
    return true;
}

// The new pseudo-terminal may have another name, so caminho() has to be read again; the link
// follows by itself. For a device the call blocks for half a second with DTR down, and
// abreDispositivo raises it again.
bool Porta::desliga(std::string& erro)
{
    if (pty_) {
        fecha();
        return criaPty(link_, erro);
    }
    int dtr = TIOCM_DTR;
    ioctl(n_->fd, TIOCMBIC, &dtr);
    fecha();
    usleep(500 * 1000);
    return abreDispositivo(dispositivo_, baud_, erro);
}

} // namespace kt772emu
