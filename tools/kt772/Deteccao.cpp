/*
 * Looks for the printer by opening serial ports through the loaded library's own exports, asking
 * for the identification and checking the shape of the reply. Detecta gathers the ports and hands
 * the usable ones to SondaPorta, which walks the rates until a reply passes LeIdentificacao.
 * Results go to stdout and the passing status line to stderr. The exports name no port or handle
 * after the open, so each open attempt is closed before the next.
 */
#include "Deteccao.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "Portas.h"
#include "kt772.h"

namespace kt772cli {
namespace {

constexpr std::size_t MaximoTexto = 30;   // the library reads no more of a settings text

bool Imprimivel(unsigned char c) { return c >= 0x20 && c < 0x7F; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

bool NoTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

// The exports a probe needs, typed from the public header. A name the library lacks leaves its
// pointer null, so completa() must hold before any of them is called.
struct Biblio {
    decltype(&VEL_AbreSerial) abre = nullptr;
    decltype(&VEL_FechaSerial) fecha = nullptr;
    decltype(&VEL_LeIdent) leIdent = nullptr;
    decltype(&VEL_Status) status = nullptr;
    decltype(&VEL_Resposta) resposta = nullptr;

    explicit Biblio(const Biblioteca& b)
    {
        abre = reinterpret_cast<decltype(abre)>(b.simbolo("VEL_AbreSerial"));
        fecha = reinterpret_cast<decltype(fecha)>(b.simbolo("VEL_FechaSerial"));
        leIdent = reinterpret_cast<decltype(leIdent)>(b.simbolo("VEL_LeIdent"));
        status = reinterpret_cast<decltype(status)>(b.simbolo("VEL_Status"));
        resposta = reinterpret_cast<decltype(resposta)>(b.simbolo("VEL_Resposta"));
    }
    bool completa() const { return abre && fecha && leIdent && status && resposta; }

    // Empties the library's queue of replies, one string per block. A count above the buffer's
    // 5120 bytes is cut to it, and a count of zero or less ends the loop even if status() still
    // reports something.
    std::vector<std::string> blocos() const
    {
        std::vector<std::string> v;
        std::string b(5120, '\0');
        while (status() > 0) {
            const int32_t n = resposta(b.data(), uint32_t(b.size()));
            if (n <= 0) break;
            v.push_back(b.substr(0, std::size_t(n < int32_t(b.size()) ? n : int32_t(b.size()))));
        }
        return v;
    }
};

// A single line on stderr, rewritten in place. Nothing is written when it is off, and limpa() must
// run before a result is printed or the two would mix on a terminal.
class Progresso {
public:
    explicit Progresso(bool ligado) : ligado_(ligado) {}
    ~Progresso() { limpa(); }
    void mostra(const std::string& t)
    {
        if (!ligado_) return;
        // Padding to the widest text so far wipes what a longer one left: after "at 115200 Bd ..."
        // the shorter "at 4800 Bd ..." gets two spaces.
        std::fprintf(stderr, "\r%-*s", int(largura_), t.c_str());
        largura_ = std::max(largura_, t.size());
        std::fflush(stderr);
    }
    void limpa()
    {
        if (!ligado_ || largura_ == 0) return;
        std::fprintf(stderr, "\r%*s\r", int(largura_), "");
        std::fflush(stderr);
        largura_ = 0;
    }

private:
    bool ligado_;
    std::size_t largura_ = 0;
};

// Probes one free port at each rate in turn; true when the printer answered.
bool SondaPorta(const Biblio& l, const std::string& porta, Progresso& progresso)
{
    // Sized for the longest rate, so a name that passes fits at every rate: 30 less the 13
    // characters of the suffix leaves 17, and /dev/ttyUSB0 takes 12.
    const std::size_t maximoNome = MaximoTexto - std::strlen(":115200,n,8,1");
    if (porta.size() > maximoNome) {
        progresso.limpa();
        std::printf("%s: the name is too long for a settings text (%zu characters at most; "
                    "map it to a COMn in the settings file): not probed\n", porta.c_str(), maximoNome);
        return false;
    }
    for (const unsigned baud : VelocidadesSondadas) {
        const std::string texto = porta + ":" + std::to_string(baud) + ",n,8,1";
        progresso.mostra("kt772: probing " + porta + " at " + std::to_string(baud) + " Bd ...");
        // Cleared first so that a failed open which sets no system error reads as 0, not as the
        // leftover of an earlier call.
        LimpaErroSistema();
        if (l.abre(texto.c_str()) != 1) {
            // Read before fecha(), whose own system calls could replace the code.
            const int e = ErroSistema();
            l.fecha();
            // A rate the driver cannot make is refused; the next rate may do.
            if (!VelocidadeRecusada(e)) {
                progresso.limpa();
                std::printf("%s: cannot open: %s\n", porta.c_str(),
                            PortaOcupada(e) ? "it is held by another program" :
                            e ? TextoErroSistema(e).c_str() : "the system gave no reason");
                return false;
            }
            continue;
        }
        l.blocos();   // nothing should wait; whatever does is no reply to this probe
        l.leIdent('1');
        const std::vector<std::string> blocos = l.blocos();
        l.fecha();
        Identificacao id;
        // Just the first block is judged; anything else leaves the port unanswered at this rate
        // and the loop goes on.
        if (!blocos.empty() && LeIdentificacao(blocos.front(), id)) {
            progresso.limpa();
            std::printf("%s: printer at %u Bd  settings \"%s\"  firmware %s  identification \"%s\"  serial \"%s\"%s\n",
                        porta.c_str(), baud, texto.c_str(), id.firmware.c_str(), id.numero.c_str(), id.serie.c_str(),
                        id.modelo.empty() ? "" : ("  model \"" + id.modelo + "\"").c_str());
            std::fflush(stdout);
            return true;
        }
    }
    progresso.limpa();
    // The rates are spelled out in this text: a change to VelocidadesSondadas has to be repeated
    // here.
    std::printf("%s: no printer answered (9600, 19200, 38400, 57600, 115200, 4800, 2400 Bd)\n", porta.c_str());
    std::fflush(stdout);
    return false;
}

std::string Apara(std::string t)
{
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

} // namespace

// Every check comes before the first write, so a refused block leaves id as it was.
bool LeIdentificacao(const std::string& b, Identificacao& id)
{
    // 18 is the acknowledgement plus 9, 4 and 4 bytes of fields. Up to 20 bytes of model may
    // follow, and what lies past byte 38 is neither checked nor kept.
    if (b.size() < 18 || static_cast<unsigned char>(b[0]) != 0x06) return false;
    const std::size_t fim = b.size() < 38 ? b.size() : 38;
    for (std::size_t i = 1; i < fim; ++i) {
        if (!Imprimivel(static_cast<unsigned char>(b[i]))) return false;
    }
    if (!Digito(b[10]) || b[11] != '.' || !Digito(b[12]) || !Digito(b[13])) return false;
    id.serie = Apara(b.substr(1, 9));
    id.firmware = b.substr(10, 4);
    id.numero = b.substr(14, 4);
    id.modelo = fim > 18 ? Apara(b.substr(18, fim - 18)) : "";
    return true;
}

int Detecta(const Biblioteca& b, const std::vector<std::string>& nomes)
{
    const Biblio l(b);
    if (!l.completa()) {
        std::fprintf(stderr, "kt772: the library %s lacks the link functions or VEL_LeIdent\n", b.caminho().c_str());
        return 1;
    }
    std::vector<PortaSistema> portas;
    if (nomes.empty()) portas = ListaPortas();
    else for (const std::string& n : nomes) portas.push_back(DescrevePorta(n));
    if (portas.empty()) {
        std::printf("no serial ports found\n");
        return 1;
    }
    Progresso progresso(NoTerminal());
    bool achou = false;
    for (const PortaSistema& p : portas) {
        if (p.ocupada) {
            std::printf("%s: held by another process%s: not probed\n", p.nome.c_str(),
                        p.pidOcupante > 0 ? (" (pid " + std::to_string(p.pidOcupante) +
                                             (p.ocupante.empty() ? "" : " " + p.ocupante) + ")").c_str() : "");
            continue;
        }
        // A named port with an error is still probed, so the user gets the reason the open itself
        // gives; a listed one is just reported.
        if (!p.erro.empty() && nomes.empty()) {
            std::printf("%s: cannot be used: %s: not probed\n", p.nome.c_str(), p.erro.c_str());
            continue;
        }
        // The call stands left of || so that the remaining ports are probed after one has
        // answered; the other way round it would be skipped.
        achou = SondaPorta(l, p.nome, progresso) || achou;
    }
    return achou ? 0 : 1;
}

} // namespace kt772cli
