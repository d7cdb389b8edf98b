// Run inside the virtual machine of scripts/test-vm.sh, as its init's test
// program, against the guest kernel's real serial drivers: the 8250 driver of a
// 16550 UART (/dev/ttyS1) and ftdi_sio for an FTDI USB adapter (/dev/ttyUSB0).
// A virtual printer on the host serves each; the command-line tool lists the
// ports and finds a printer on a second adapter (plugged in at "@@plug-second",
// served at 19200 Bd only) and none on a 16550 with nothing behind it
// (/dev/ttyS2). One line per case, then
// "N passed, M failed"; the init runs it twice, the second time traced. Lines
// starting with "@@" ask the host to act: "@@unplug" (remove the USB adapter a
// second later) and "@@replug" (put it back).
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "kt772.h"

uint32_t VelocidadeEmVigor(int fd);

namespace {

// ---- The harness ----------------------------------------------------------

int Passaram = 0;
int Falharam = 0;

class Caso {
public:
    explicit Caso(std::string nome) : nome_(std::move(nome)) {}
    ~Caso()
    {
        if (falhas_.empty()) {
            ++Passaram;
            std::printf("ok   %s\n", nome_.c_str());
        } else {
            ++Falharam;
            std::printf("FAIL %s\n", nome_.c_str());
            for (const std::string& f : falhas_) std::printf("       %s\n", f.c_str());
        }
        std::fflush(stdout);
    }
    // False (and the case failed) when ok is false.
    bool confere(bool ok, const char* formato, ...) __attribute__((format(printf, 3, 4)))
    {
        if (ok) return true;
        char texto[512];
        va_list a;
        va_start(a, formato);
        std::vsnprintf(texto, sizeof texto, formato, a);
        va_end(a);
        falhas_.emplace_back(texto);
        return false;
    }

private:
    std::string nome_;
    std::vector<std::string> falhas_;
};

void Aviso(const char* formato, ...) __attribute__((format(printf, 1, 2)));
void Aviso(const char* formato, ...)
{
    va_list a;
    va_start(a, formato);
    std::printf("note ");
    std::vprintf(formato, a);
    std::printf("\n");
    va_end(a);
    std::fflush(stdout);
}

void PedeAoHospedeiro(const char* pedido)
{
    std::printf("@@%s\n", pedido);
    std::fflush(stdout);
}

double AgoraS()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void Dorme(double s)
{
    timespec t {time_t(s), long((s - double(time_t(s))) * 1e9)};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// Every block the library holds, oldest first.
std::vector<std::string> Blocos()
{
    std::vector<std::string> blocos;
    static char destino[8192];
    while (VEL_Status() > 0) {
        int32_t n = VEL_Resposta(destino, sizeof destino);
        blocos.emplace_back(destino, std::size_t(n > 0 ? n : 0));
    }
    return blocos;
}

std::string Visivel(const std::string& s)
{
    std::string v;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            v += char(c);
        } else {
            char h[8];
            std::snprintf(h, sizeof h, "\\x%02X", c);
            v += h;
        }
    }
    return v.size() > 120 ? v.substr(0, 120) + "..." : v;
}

// Descriptors open in this process, but for the trace file's, which the
// library keeps open from its first call on.
int DescritoresAbertos(const char* rastro)
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.' || std::atoi(e->d_name) == dirfd(d)) continue;
            char alvo[256];
            ssize_t t = readlinkat(dirfd(d), e->d_name, alvo, sizeof alvo - 1);
            alvo[t > 0 ? t : 0] = '\0';
            if (rastro == nullptr || std::strcmp(alvo, rastro) != 0) ++n;
        }
        closedir(d);
    }
    return n;
}

// The library's descriptor of caminho: the one open on it other than exceto.
int DescritorDaBiblioteca(const char* caminho, int exceto)
{
    for (int fd = 0; fd < 1024; ++fd) {
        if (fd == exceto) continue;
        char ligacao[64], alvo[256];
        std::snprintf(ligacao, sizeof ligacao, "/proc/self/fd/%d", fd);
        ssize_t n = readlink(ligacao, alvo, sizeof alvo - 1);
        if (n <= 0) continue;
        alvo[n] = '\0';
        if (std::strcmp(alvo, caminho) == 0) return fd;
    }
    return -1;
}

// ---- The devices ----------------------------------------------------------

// The rate the device's UART makes when asked for baud, 0 when none near it.
using Produz = double (*)(uint32_t baud);

// A 16550 on a PC: 1.8432 MHz / 16, an integer divisor of 1 to 65535.
double Produz16550(uint32_t baud)
{
    const double base = 115200.0;
    double d = base / baud + 0.5;
    if (d < 1 || d > 65535) return 0;
    return base / double(uint32_t(d));
}

// QEMU's usb-serial is an FT232B: 3 MHz divided by n + k/8 for n from 2 to
// 16383, or by 1 (3 MBd) or 1.5 (2 MBd); nothing in between.
double ProduzFt232b(uint32_t baud)
{
    const double maximo = 16383 * 8 + 7;  // in eighths
    const double oitavos = std::min(24e6 / baud, maximo);
    double melhor = 0, erro = 1e18;
    for (double d8 : {8.0, 12.0, std::max(16.0, std::round(oitavos))}) {
        if (std::abs(d8 - oitavos) < erro) {
            erro = std::abs(d8 - oitavos);
            melhor = d8;
        }
    }
    return 24e6 / melhor;
}

struct Dispositivo {
    const char* nome;      // in case names
    const char* caminho;
    const char* item;      // the item sold on it, looked for on the host's tape
    Produz produz;
    uint32_t maximoDoDriver;  // above it the driver puts another rate in force
    bool usb;
};

const Dispositivo Uart {"16550", "/dev/ttyS1", "PAO UART", Produz16550, 115200, false};
const Dispositivo Ftdi {"ftdi", "/dev/ttyUSB0", "PAO USB", ProduzFt232b, 3000000, true};

std::string Config(const Dispositivo& d, const char* linha)
{
    return std::string(d.caminho) + ":" + linha;
}

// A second descriptor on the device, taken as root: root passes the exclusive
// mode, so the settings the library applied can be read beside it.
class Observador {
public:
    explicit Observador(const char* caminho) : fd_(open(caminho, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
    ~Observador() { if (fd_ >= 0) close(fd_); }
    int fd() const { return fd_; }
    int linhas() const
    {
        int l = 0;
        return ioctl(fd_, TIOCMGET, &l) == 0 ? l : -1;
    }

private:
    int fd_;
};

bool EsperaNo(const char* caminho, bool presente, double segundos)
{
    const double limite = AgoraS() + segundos;
    for (;;) {
        bool existe = access(caminho, F_OK) == 0;
        if (existe == presente) {
            // The nodes devtmpfs makes are root's alone; the shop's user has the group's right.
            if (presente) chmod(caminho, 0666);
            return true;
        }
        if (AgoraS() > limite) return false;
        Dorme(0.05);
    }
}

// ---- Cases ----------------------------------------------------------------

void CupomInteiro(const Dispositivo& d)
{
    Caso c(std::string(d.nome) + ": whole receipt");
    if (!c.confere(VEL_AbreSerial(Config(d, "9600,n,8,1").c_str()) == 1, "VEL_AbreSerial failed")) return;
    Blocos();
    struct Passo {
        const char* nome;
        int32_t resultado;
        std::string esperado;
    };
    const Passo passos[] = {
        {"AbreCupomFiscal", VEL_AbreCupomFiscal('1'), ""},
        {"Desc1Lin6Dig", VEL_Desc1Lin6Dig("F", "7891", '0', "2", "250", "0", d.item, '1'), "\x06" "001000000000500\r"},
        {"Totaliza", VEL_Totaliza('0', "0", '1'), "\x06" "000000000500\r"},
        {"DescFormPag", VEL_DescFormPag('A', "1000", "", '1'), "\x06" "000000000000000000000500\r"},
        {"FechaCupom", VEL_FechaCupom("VOLTE SEMPRE", '1'), ""},
    };
    // Each call's one block, in order: the calls above ran one after another.
    std::vector<std::string> blocos = Blocos();
    c.confere(blocos.size() == 5, "%zu blocks for 5 calls", blocos.size());
    for (std::size_t i = 0; i < 5; ++i) {
        c.confere(passos[i].resultado == 1, "%s returned %d (error 0x%08X)", passos[i].nome, passos[i].resultado,
                  unsigned(VEL_Erro()));
        if (i >= blocos.size()) continue;
        if (!passos[i].esperado.empty())
            c.confere(blocos[i] == passos[i].esperado, "%s: reply %s", passos[i].nome, Visivel(blocos[i]).c_str());
        else
            c.confere(blocos[i].size() == 8 && blocos[i][0] == '\x06', "%s: reply %s", passos[i].nome,
                      Visivel(blocos[i]).c_str());
    }
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
}

void RespostaLonga(const Dispositivo& d)
{
    Caso c(std::string(d.nome) + ": long reply with mode '2'");
    if (!c.confere(VEL_AbreSerial(Config(d, "9600,n,8,1").c_str()) == 1, "VEL_AbreSerial failed")) return;
    Blocos();
    c.confere(VEL_LeituraX('2') == 1, "VEL_LeituraX returned -1 (error 0x%08X)", unsigned(VEL_Erro()));
    std::vector<std::string> b = Blocos();
    if (c.confere(b.size() >= 2, "%zu blocks: the report's bursts were not kept apart", b.size())) {
        c.confere(b.front()[0] == '\x06', "first block %s", Visivel(b.front()).c_str());
        c.confere(b.back().size() >= 2 && b.back().compare(b.back().size() - 2, 2, "\xFF\r") == 0, "last block %s",
                  Visivel(b.back()).c_str());
        for (std::size_t i = 0; i + 1 < b.size(); ++i)
            c.confere(b[i].find("\xFF\r") == std::string::npos, "block %zu holds the end marker", i);
    }
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
}

// Whatever the text asks for, the line is raw, without flow control, with DTR
// and RTS up while open and down after VEL_FechaSerial.
void ConfiguracaoForcada(const Dispositivo& d)
{
    const char* textos[] = {"9600,n,8,1", "9600,n,8,1,x", "9600,n,8,1,p", "dtr=off rts=off", "octs=on xon=on"};
    for (const char* texto : textos) {
        Caso c(std::string(d.nome) + ": forced settings for \"" + texto + "\"");
        // Opened first: every open of a tty raises DTR and RTS again, which
        // would hide what the library did to them.
        Observador o(d.caminho);
        if (!c.confere(VEL_AbreSerial(Config(d, texto).c_str()) == 1, "VEL_AbreSerial failed")) {
            VEL_FechaSerial();
            continue;
        }
        termios t {};
        if (c.confere(o.fd() >= 0 && tcgetattr(o.fd(), &t) == 0, "no second descriptor: %s", std::strerror(errno))) {
            c.confere(!(t.c_cflag & CRTSCTS), "hardware flow control on");
            c.confere(!(t.c_iflag & (IXON | IXOFF | IXANY)), "XON/XOFF on (c_iflag %o)", unsigned(t.c_iflag));
            c.confere((t.c_cflag & (CLOCAL | CREAD)) == (CLOCAL | CREAD), "CLOCAL or CREAD off");
            c.confere((t.c_cflag & (CSIZE | PARENB | CSTOPB)) == CS8, "not 8 data bits, no parity, 1 stop bit");
            c.confere(!(t.c_iflag & (IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL)),
                      "input translated (c_iflag %o)", unsigned(t.c_iflag));
            c.confere(!(t.c_oflag & OPOST), "output processed");
            c.confere(!(t.c_lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN)), "not raw (c_lflag %o)",
                      unsigned(t.c_lflag));
            c.confere(t.c_cc[VTIME] == 0, "VTIME %d", t.c_cc[VTIME]);
            int linhas = o.linhas();
            c.confere(linhas >= 0 && (linhas & TIOCM_DTR), "DTR down while open (TIOCMGET %d)", linhas);
            c.confere(linhas >= 0 && (linhas & TIOCM_RTS), "RTS down while open (TIOCMGET %d)", linhas);
        }
        int proprio = DescritorDaBiblioteca(d.caminho, o.fd());
        c.confere(proprio >= 0 && (fcntl(proprio, F_GETFL) & O_NONBLOCK), "the library's reads can wait");
        c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
        // The second descriptor keeps the device open: what it sees now is
        // the library's doing, not the driver's last close.
        int linhas = o.linhas();
        c.confere(linhas >= 0 && !(linhas & TIOCM_DTR), "DTR still up after VEL_FechaSerial (TIOCMGET %d)", linhas);
        c.confere(linhas >= 0 && !(linhas & TIOCM_RTS), "RTS still up after VEL_FechaSerial (TIOCMGET %d)", linhas);
    }
}

// Every rate with a name in the mode texts (the old form's abbreviations where
// there is one) and two without a B constant.
void Velocidades(const Dispositivo& d)
{
    struct Taxa {
        uint32_t baud;
        const char* texto;
    };
    const Taxa taxas[] = {
        {50, "50"}, {75, "75"}, {110, "11"}, {134, "134"}, {150, "150"}, {200, "200"}, {300, "30"},
        {600, "60"}, {1200, "12"}, {1800, "1800"}, {2400, "24"}, {4800, "48"}, {9600, "96"},
        {19200, "19"}, {28800, "28800"}, {38400, "38400"}, {57600, "57600"}, {115200, "115200"},
        {230400, "230400"}, {250000, "250000"}, {460800, "460800"}, {500000, "500000"},
        {576000, "576000"}, {921600, "921600"}, {1000000, "1000000"}, {1152000, "1152000"},
        {1500000, "1500000"}, {2000000, "2000000"}, {2500000, "2500000"}, {3000000, "3000000"},
        {3500000, "3500000"}, {4000000, "4000000"},
    };
    Caso aplicadas(std::string(d.nome) + ": every rate the UART makes within 2 % is applied");
    Caso recusadas(std::string(d.nome) + ": a rate the driver cannot set is refused");
    int nAplicadas = 0, nRecusadas = 0;
    for (const Taxa& t : taxas) {
        const double feita = d.produz(t.baud);
        const bool produz = feita > 0 && std::abs(feita - t.baud) <= 0.02 * t.baud;
        const std::string linha = std::string(t.texto) + ",n,8,1";
        const int32_t r = VEL_AbreSerial(Config(d, linha.c_str()).c_str());
        if (produz) {
            ++nAplicadas;
            Observador o(d.caminho);
            uint32_t emVigor = o.fd() >= 0 ? VelocidadeEmVigor(o.fd()) : 0;
            aplicadas.confere(r == 1 && emVigor == t.baud, "\"%s\": result %d, %u in force", linha.c_str(), r, emVigor);
        } else if (t.baud > d.maximoDoDriver) {
            ++nRecusadas;
            const int erro = errno;
            recusadas.confere(r == -1, "\"%s\" accepted", linha.c_str());
            recusadas.confere(r == 1 || erro == EINVAL, "\"%s\": errno %s", linha.c_str(), std::strerror(erro));
        } else {
            // The driver takes the rate and says so; the chip makes another.
            // Nothing the library can read shows it.
            Observador o(d.caminho);
            Aviso("%s: %u Bd: the chip's nearest is %.0f Bd; in force %u Bd, VEL_AbreSerial %d", d.nome, t.baud, feita,
                  o.fd() >= 0 ? VelocidadeEmVigor(o.fd()) : 0, r);
        }
        // Refused or not, the port stays open until closed.
        const int32_t fechou = VEL_FechaSerial();
        (r == 1 ? aplicadas : recusadas)
            .confere(fechou == 1, "\"%s\": VEL_FechaSerial returned %d", linha.c_str(), fechou);
    }
    aplicadas.confere(nAplicadas >= 10, "only %d rates tried", nAplicadas);
    recusadas.confere(nRecusadas >= 1, "no rate beyond the driver's tried");
}

// ---- Exclusive open, between processes of one unprivileged user -------------

constexpr uid_t Ninguem = 65534;

void ViraNinguem()
{
    if (setgroups(0, nullptr) != 0 || setgid(Ninguem) != 0 || setuid(Ninguem) != 0 || geteuid() != Ninguem) _exit(90);
}

// A child process as the unprivileged user, running corpo; its first line
// written to saida comes back through Processo::linha.
class Processo {
public:
    template <typename F>
    explicit Processo(F corpo)
    {
        int p[2], q[2];
        if (pipe(p) != 0 || pipe(q) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(p[0]);
            close(q[1]);
            ViraNinguem();
            corpo(p[1], q[0]);
            _exit(0);
        }
        close(p[1]);
        close(q[0]);
        saida_ = p[0];
        entrada_ = q[1];
    }
    ~Processo()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            espera();
        }
        if (saida_ >= 0) close(saida_);
        if (entrada_ >= 0) close(entrada_);
    }
    std::string linha()
    {
        std::string s;
        char ch;
        while (read(saida_, &ch, 1) == 1 && ch != '\n') s += ch;
        return s;
    }
    void manda(const char* texto) { (void)!write(entrada_, texto, std::strlen(texto)); }
    void mata() { kill(pid_, SIGKILL); espera(); }
    void espera()
    {
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int saida_ = -1;
    int entrada_ = -1;
};

void Escreve(int fd, const std::string& s)
{
    std::string l = s + "\n";
    (void)!write(fd, l.data(), l.size());
}

// Opens the port, says so, waits for a word, closes.
auto Detentor(const std::string& config)
{
    return [config](int saida, int entrada) {
        int32_t r = VEL_AbreSerial(config.c_str());
        Escreve(saida, r == 1 ? "open" : "refused");
        char ch;
        (void)!read(entrada, &ch, 1);
        Escreve(saida, VEL_FechaSerial() == 1 ? "closed" : "close failed");
    };
}

// Tries a plain open() of the device, then the library's open.
auto Intruso(const std::string& config, const char* caminho)
{
    return [config, caminho](int saida, int) {
        int fd = open(caminho, O_RDWR | O_NOCTTY | O_NONBLOCK);
        std::string s = fd >= 0 ? "plain-open" : std::string("plain-") + std::strerror(errno);
        if (fd >= 0) close(fd);
        if (VEL_AbreSerial(config.c_str()) == 1)
            s += " library-open";
        else
            s += std::string(" library-refused-") + std::strerror(errno);
        VEL_FechaSerial();
        Escreve(saida, s);
    };
}

void AberturaExclusiva(const Dispositivo& d)
{
    const std::string config = Config(d, "9600,n,8,1");
    for (const bool mata : {false, true}) {
        Caso c(std::string(d.nome) + ": exclusive open of an unprivileged user, holder " +
               (mata ? "killed" : "closing"));
        Processo detentor(Detentor(config));
        if (!c.confere(detentor.linha() == "open", "the holder could not open the port")) continue;
        {
            Processo intruso(Intruso(config, d.caminho));
            std::string visto = intruso.linha();
            // The device itself refuses (TIOCEXCL: EBUSY), and so does the library.
            c.confere(visto == "plain-Device or resource busy library-refused-Device or resource busy",
                      "a second process while held: %s", visto.c_str());
        }
        if (mata) {
            detentor.mata();
        } else {
            detentor.manda("x");
            c.confere(detentor.linha() == "closed", "the holder's VEL_FechaSerial failed");
            detentor.espera();
        }
        Processo depois(Intruso(config, d.caminho));
        std::string visto = depois.linha();
        c.confere(visto == "plain-open library-open", "after the holder %s: %s", mata ? "was killed" : "closed",
                  visto.c_str());
    }
}

// ---- The adapter pulled out ----------------------------------------------------

// Each of textos in order in the trace file; the first one missing, or "".
std::string FaltaNoRastro(const char* arquivo, std::initializer_list<const char*> textos)
{
    std::string rastro;
    if (FILE* f = std::fopen(arquivo, "r")) {
        char pedaco[4096];
        std::size_t n;
        while ((n = std::fread(pedaco, 1, sizeof pedaco, f)) > 0) rastro.append(pedaco, n);
        std::fclose(f);
    }
    std::size_t desde = 0;
    for (const char* t : textos) {
        desde = rastro.find(t, desde);
        if (desde == std::string::npos) return t;
    }
    return "";
}

// modo '2': the identification, whose reply holds no end marker, so that the
// library stores it and waits for more, up to 30 s. Any other: the clock,
// which the host's printer leaves unanswered once, so that the library waits
// for the 5 s of a '1' reply. The host pulls the adapter out meanwhile.
// rastro: the trace file the settings name, or nullptr when it is off.
void AdaptadorRetirado(const Dispositivo& d, char modo, const char* rastro)
{
    const bool longa = modo == '2';
    Caso c(std::string(d.nome) + ": adapter pulled out mid-exchange (mode '" + modo + "'), then plugged back" +
           (rastro ? ", traced" : ""));
    const std::string config = Config(d, "9600,n,8,1");
    const int descritores = DescritoresAbertos(rastro);
    if (!c.confere(VEL_AbreSerial(config.c_str()) == 1, "VEL_AbreSerial failed")) return;
    Blocos();
    const int32_t erroAntes = VEL_Erro();
    PedeAoHospedeiro("unplug");
    const double inicio = AgoraS();
    const int32_t r = longa ? VEL_LeIdent('2') : VEL_LeRelogio(modo);
    const int erroLeitura = errno;
    const double duracao = AgoraS() - inicio;
    c.confere(r == -1, "the call returned %d", r);
    c.confere(r == 1 || erroLeitura == EIO, "errno after the failed read: %s", std::strerror(erroLeitura));
    // At once: well within the 5 s of a '1' reply, let alone the 30 s of a '2'.
    c.confere(duracao > 0.5 && duracao < 4.0, "the call took %.2f s (the host pulls the adapter out after 1 s)",
              duracao);
    c.confere(VEL_Erro() == erroAntes, "a failed read stored code 0x%08X", unsigned(VEL_Erro()));
    std::vector<std::string> b = Blocos();
    if (longa)
        c.confere(b.size() == 1 && !b[0].empty() && b[0][0] == '\x06', "%zu blocks kept: %s", b.size(),
                  b.empty() ? "" : Visivel(b[0]).c_str());
    else
        c.confere(b.empty(), "%zu blocks from a printer that did not answer", b.size());
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial after the unplug failed");
    c.confere(DescritoresAbertos(rastro) == descritores, "%d descriptors open, %d before", DescritoresAbertos(rastro),
              descritores);
    // The device goes once its last user has closed it; opening it fails then,
    // with the system's reason.
    c.confere(EsperaNo(d.caminho, false, 5), "%s still there", d.caminho);
    const int32_t semAdaptador = VEL_AbreSerial(config.c_str());
    const int erroAbertura = errno;
    c.confere(semAdaptador == -1, "VEL_AbreSerial without the adapter returned %d", semAdaptador);
    c.confere(semAdaptador == 1 || erroAbertura == ENOENT, "errno of the open without the adapter: %s",
              std::strerror(erroAbertura));
    c.confere(VEL_Erro() == erroAntes, "the failed open stored code 0x%08X", unsigned(VEL_Erro()));

    PedeAoHospedeiro("replug");
    if (c.confere(EsperaNo(d.caminho, true, 20), "%s did not come back", d.caminho) &&
        c.confere(VEL_AbreSerial(config.c_str()) == 1, "VEL_AbreSerial after the replug failed")) {
        c.confere(VEL_LeIdent('1') == 1, "VEL_LeIdent after the replug failed (error 0x%08X)", unsigned(VEL_Erro()));
        b = Blocos();
        c.confere(b.size() == 1 && !b[0].empty() && b[0][0] == '\x06', "reply after the replug: %zu blocks", b.size());
        c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
    }
    c.confere(DescritoresAbertos(rastro) == descritores, "%d descriptors open, %d before", DescritoresAbertos(rastro),
              descritores);

    if (rastro != nullptr) {
        struct stat st {};
        c.confere(stat(rastro, &st) == 0 && (st.st_mode & 0777) == 0600, "trace file %s: mode %o", rastro,
                  unsigned(st.st_mode & 0777));
        const std::string abre = "call VEL_AbreSerial(\"" + config + "\")";
        const std::string chamada = longa ? "call VEL_LeIdent('2')" : std::string("call VEL_LeRelogio('") + modo + "')";
        const std::string retorno = longa ? "return VEL_LeIdent -1 " : "return VEL_LeRelogio -1 ";
        const std::string falta = FaltaNoRastro(
            rastro, {chamada.c_str(), "write 2 ", "fail read errno 5 ", retorno.c_str(), "return VEL_FechaSerial 1 ",
                     abre.c_str(), "fail open errno 2 ", "return VEL_AbreSerial -1 ", abre.c_str(),
                     "return VEL_AbreSerial 1 "});
        c.confere(falta.empty(), "not in the trace, in its place: %s", falta.c_str());
    }
}

// What the printer answered while no one held the port is no part of the
// next open's first reply: a frame sent with '0' right before the close, its
// answer given time to arrive, then the identification. On the adapter only:
// QEMU's 16550 paces its receiver by the guest's reads, so while the port is
// closed the printer's answer waits on the host side and reaches the guest
// after the next open (where a real UART would have overrun and lost it).
void RestosAntesDaAbertura(const Dispositivo& d)
{
    Caso c(std::string(d.nome) + ": an answer that came while the port was closed is not read after the next open");
    const std::string config = Config(d, "9600,n,8,1");
    if (!c.confere(VEL_AbreSerial(config.c_str()) == 1, "VEL_AbreSerial failed")) return;
    Blocos();
    c.confere(VEL_LeAliquotas('0') == 1, "VEL_LeAliquotas('0') failed");
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
    Dorme(0.5);
    if (!c.confere(VEL_AbreSerial(config.c_str()) == 1, "VEL_AbreSerial again failed")) return;
    c.confere(VEL_LeIdent('1') == 1, "VEL_LeIdent failed (error 0x%08X)", unsigned(VEL_Erro()));
    const std::vector<std::string> b = Blocos();
    c.confere(b.size() == 1 && b[0].rfind("\x06KT772", 0) == 0, "%zu blocks, the first %s", b.size(),
              b.empty() ? "" : Visivel(b[0]).c_str());
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
}

// The command-line tool of the initramfs (/bin/kt772 and its library, with the
// loader and libraries it needs), started: its output is read by Termina.
FILE* Inicia(const std::string& argumentos)
{
    return popen(("KT772_BIBLIOTECA=/lib/libKT772_32.so.1 /bin/kt772 " + argumentos + " 2>&1").c_str(), "r");
}

// Its output and exit status.
std::string Termina(FILE* p, const std::string& argumentos, int& estado)
{
    std::string saida;
    estado = -1;
    if (p == nullptr) return saida;
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) saida.append(b, n);
    const int r = pclose(p);
    estado = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    // Shown whole, for the log.
    std::size_t i = 0;
    while (i < saida.size()) {
        std::size_t fim = saida.find('\n', i);
        if (fim == std::string::npos) fim = saida.size();
        Aviso("kt772 %s: %s", argumentos.c_str(), saida.substr(i, fim - i).c_str());
        i = fim + 1;
    }
    return saida;
}

std::string Ferramenta(const std::string& argumentos, int& estado)
{
    return Termina(Inicia(argumentos), argumentos, estado);
}

// The probe of the 16550 with nothing behind it runs beside the other cases:
// its seven silent rates take about 36 s.
FILE* SondaUartVazia = nullptr;
const char* const ArgumentosSondaUart = "detect /dev/ttyS2";

bool TemLinha(const std::string& texto, const std::string& inicio, const std::string& resto)
{
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fim = texto.find('\n', i);
        if (fim == std::string::npos) fim = texto.size();
        const std::string linha = texto.substr(i, fim - i);
        if (linha.rfind(inicio, 0) == 0 && linha.find(resto) != std::string::npos) return true;
        i = fim + 1;
    }
    return false;
}

void Portas()
{
    Caso c("kt772 ports: the 16550 with its driver, the FTDI adapter with its ids and serial number, "
           "no ttyS without a UART");
    int estado = 0;
    const std::string t = Ferramenta("ports", estado);
    c.confere(estado == 0, "status %d", estado);
    c.confere(TemLinha(t, "/dev/ttyS1  driver serial", "\"16550A UART\"  free"), "no 16550 line");
    c.confere(TemLinha(t, "/dev/ttyUSB0  driver ftdi_sio  usb 0403:6001", "serial \"KT772A01\""),
              "no FTDI line");
    c.confere(t.find("/dev/ttyS3") == std::string::npos, "a ttyS without a UART listed");
    // Held: the lock the library takes, with this process's pid.
    if (c.confere(VEL_AbreSerial(Config(Uart, "9600,n,8,1").c_str()) == 1, "VEL_AbreSerial failed")) {
        const std::string j = Ferramenta("ports --json", estado);
        const std::string dono = "\"held\": true, \"holder_pid\": " + std::to_string(getpid());
        c.confere(TemLinha(j, " {\"name\": \"/dev/ttyS1\"", dono), "ttyS1 not held by this process");
        c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
    }
}

// A second FTDI adapter, whose printer serves 19200 Bd only, and a 16550 with
// nothing behind it (/dev/ttyS2): found on the first, not on the second.
void Deteccao()
{
    Caso c("kt772 detect: the printer on an FTDI adapter at 19200 Bd, none on a UART with nothing behind it");
    PedeAoHospedeiro("plug-second");
    if (!c.confere(EsperaNo("/dev/ttyUSB1", true, 20), "the second adapter did not come")) return;
    int estado = 0;
    const double inicio = AgoraS();
    const std::string t = Ferramenta("detect /dev/ttyUSB1", estado);
    Aviso("kt772 detect on the adapter took %.1f s", AgoraS() - inicio);
    c.confere(estado == 0, "status %d", estado);
    c.confere(TemLinha(t, "/dev/ttyUSB1: printer at 19200 Bd", "settings \"/dev/ttyUSB1:19200,n,8,1\"  firmware 1.20"),
              "not found at 19200");
    int estadoUart = 0;
    const std::string u = Termina(SondaUartVazia, ArgumentosSondaUart, estadoUart);
    SondaUartVazia = nullptr;
    c.confere(estadoUart == 1, "status %d on /dev/ttyS2", estadoUart);
    c.confere(TemLinha(u, "/dev/ttyS2: no printer answered", ""), "ttyS2 not probed in vain");
}

// The adapter's serial number as sysfs tells it for ttyUSBn, empty when none.
std::string SerieDe(const std::string& tty)
{
    const std::string caminho = "/sys/class/tty/" + tty + "/device/../../serial";
    FILE* f = std::fopen(caminho.c_str(), "r");
    if (f == nullptr) return "";
    char b[64] = {};
    const bool lido = std::fgets(b, sizeof b, f) != nullptr;
    std::fclose(f);
    std::string t = lido ? b : "";
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
    return t;
}

// The ttyUSBn other than exceto that carries the serial number serie.
std::string NoComSerie(const char* serie, const std::string& exceto, double segundos)
{
    const double limite = AgoraS() + segundos;
    while (AgoraS() < limite) {
        if (DIR* d = opendir("/sys/class/tty")) {
            std::string achado;
            while (dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n.rfind("ttyUSB", 0) == 0 && "/dev/" + n != exceto && SerieDe(n) == serie) achado = "/dev/" + n;
            }
            closedir(d);
            if (!achado.empty() && EsperaNo(achado.c_str(), true, 5)) return achado;
        }
        Dorme(0.1);
    }
    return "";
}

// With KT772_RELIGAR=1, through a link such as /dev/serial/by-id makes: the
// adapter pulled out mid-exchange and plugged back under another name (a
// descriptor held on the old node keeps its name taken); the link is pointed
// at the new node as udev would, and the next call works with no open of the
// program's.
void Religar()
{
    Caso c("ftdi: with religar, the adapter pulled out mid-exchange and plugged back under a new name: "
           "the next call reopens it through the by-id link");
    // Short: the library reads 30 characters of the settings text.
    const char* link = "/tmp/byid/KT772A01";
    mkdir("/tmp/byid", 0755);
    unlink(link);
    if (!c.confere(symlink(Ftdi.caminho, link) == 0, "symlink: %s", std::strerror(errno))) return;
    const std::string config = std::string(link) + ":9600,n,8,1";
    const int descritores = DescritoresAbertos(nullptr);
    if (!c.confere(EsperaNo(Ftdi.caminho, true, 20), "no %s", Ftdi.caminho)) return;
    if (!c.confere(VEL_AbreSerial(config.c_str()) == 1, "VEL_AbreSerial(\"%s\") failed: %s", config.c_str(),
                   std::strerror(errno)))
        return;
    c.confere(VEL_LeIdent('1') == 1, "VEL_LeIdent before the unplug failed");
    Blocos();
    Observador antigo(Ftdi.caminho);
    PedeAoHospedeiro("unplug");
    const double inicio = AgoraS();
    const int32_t r = VEL_LeIdent('2');
    const int erro = errno;
    const double duracao = AgoraS() - inicio;
    c.confere(r == -1, "the call that met the unplug returned %d", r);
    c.confere(r == 1 || erro == EIO, "errno %s", std::strerror(erro));
    c.confere(duracao < 4.0, "the call took %.2f s", duracao);
    Blocos();
    // Closed at once: only the observer's descriptor is left on the old node.
    c.confere(DescritoresAbertos(nullptr) == descritores + 1, "%d descriptors open, %d before the open and the observer's",
              DescritoresAbertos(nullptr), descritores);

    PedeAoHospedeiro("replug");
    const std::string novo = NoComSerie("KT772A01", Ftdi.caminho, 20);
    if (c.confere(!novo.empty(), "the adapter did not come back under another name")) {
        Aviso("the adapter came back as %s", novo.c_str());
        const std::string temporario = std::string(link) + ".novo";
        unlink(temporario.c_str());
        c.confere(symlink(novo.c_str(), temporario.c_str()) == 0 && rename(temporario.c_str(), link) == 0,
                  "the link could not be moved: %s", std::strerror(errno));
        c.confere(VEL_LeIdent('1') == 1, "VEL_LeIdent after the replug failed (error 0x%08X, %s)", unsigned(VEL_Erro()),
                  std::strerror(errno));
        const std::vector<std::string> b = Blocos();
        c.confere(b.size() == 1 && !b[0].empty() && b[0][0] == '\x06', "reply after the replug: %zu blocks", b.size());
        c.confere(DescritorDaBiblioteca(novo.c_str(), -1) >= 0, "the library holds nothing on %s", novo.c_str());
    }
    c.confere(VEL_FechaSerial() == 1, "VEL_FechaSerial failed");
    unlink(link);
}

} // namespace

// Without arguments every case, with nothing switched on; with "rastro" and
// KT772_RASTRO naming the trace file, the unplug again, traced, in mode '1';
// with "religar" and KT772_RELIGAR=1, the unplug with reattaching.
int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    signal(SIGPIPE, SIG_IGN);
    if (argc > 1 && std::strcmp(argv[1], "religar") == 0) {
        Religar();
    } else if (argc > 1 && std::strcmp(argv[1], "rastro") == 0) {
        const char* rastro = std::getenv("KT772_RASTRO");
        AdaptadorRetirado(Ftdi, '1', rastro != nullptr ? rastro : "");
    } else {
        SondaUartVazia = Inicia(ArgumentosSondaUart);
        {
            Caso c("both devices present");
            c.confere(EsperaNo(Uart.caminho, true, 5), "no %s", Uart.caminho);
            c.confere(EsperaNo(Ftdi.caminho, true, 20), "no %s (ftdi_sio)", Ftdi.caminho);
        }
        for (const Dispositivo* d : {&Uart, &Ftdi}) {
            CupomInteiro(*d);
            RespostaLonga(*d);
            ConfiguracaoForcada(*d);
            Velocidades(*d);
            AberturaExclusiva(*d);
        }
        AdaptadorRetirado(Ftdi, '2', nullptr);
        RestosAntesDaAbertura(Ftdi);
        Portas();
        Deteccao();
    }
    std::printf("%d passed, %d failed\n", Passaram, Falharam);
    return Falharam == 0 ? 0 : 1;
}
