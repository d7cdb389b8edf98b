// The serial ports of a Linux machine, from sysfs: every tty with a device
// behind it (a ttyS whose UART the kernel did not find is left out), its
// driver, the USB device above it, the /dev/serial links udev made to it and
// the lock the library takes on an open port, as /proc/locks shows it. Nothing
// here opens a port: an open would raise its modem lines.
#include "Portas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "link/platform/NomePorta.h"

namespace fs = std::filesystem;

namespace kt772cli {
namespace {

// The first line of a small sysfs file, without its line end; empty when unreadable.
std::string LeLinha(const fs::path& p)
{
    std::ifstream f(p);
    std::string l;
    if (!f || !std::getline(f, l)) return "";
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r' || l.back() == ' ')) l.pop_back();
    return l;
}

// The 8250 driver's numbers for the UARTs it tells apart (serial_core.h's PORT_*).
std::string TipoUart(const std::string& tipo)
{
    static const char* const Nomes[] = {nullptr, "8250", "16450", "16550", "16550A", "Cirrus",
                                        "16650", "16650V2", "16750", "Startech", "16C950", "16654", "16850"};
    char* fim = nullptr;
    const long n = std::strtol(tipo.c_str(), &fim, 10);
    if (tipo.empty() || *fim != '\0' || n <= 0) return "";
    if (n < long(std::size(Nomes))) return std::string(Nomes[n]) + " UART";
    return "UART type " + tipo;
}

// The USB device (the folder with idVendor) at or above a tty's device, if any.
bool AchaUsb(const fs::path& dispositivo, const fs::path& raizDevices, fs::path& usb)
{
    std::error_code e;
    fs::path p = fs::canonical(dispositivo, e);
    if (e) return false;
    const fs::path raiz = fs::canonical(raizDevices, e);
    if (e) return false;
    for (; !p.empty() && p != raiz && p != p.root_path(); p = p.parent_path()) {
        if (fs::exists(p / "idVendor", e)) {
            usb = p;
            return true;
        }
    }
    return false;
}

// The driver of the hardware behind a tty. Since Linux 6.5 the serial core puts
// devices of its own (bus serial-base, drivers "port" and "ctrl") between the
// tty and the UART's device: they are passed over.
std::string Driver(const fs::path& dispositivo)
{
    std::error_code e;
    fs::path p = fs::canonical(dispositivo, e);
    for (int i = 0; !e && i < 4 && !p.empty(); ++i, p = p.parent_path()) {
        const fs::path driver = fs::read_symlink(p / "driver", e);
        if (e) return "";
        if (driver.parent_path().parent_path().filename() != "serial-base") return driver.filename().string();
    }
    return "";
}

// The links in a folder (/dev/serial/by-id) that lead to alvo.
std::vector<std::string> LinksPara(const fs::path& pasta, const fs::path& alvo)
{
    std::vector<std::string> v;
    std::error_code e;
    const fs::path real = fs::canonical(alvo, e);
    if (e) return v;
    for (fs::directory_iterator it(pasta, e), fim; !e && it != fim; it.increment(e)) {
        std::error_code e2;
        if (fs::canonical(it->path(), e2) == real && !e2) v.push_back(it->path().string());
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Who holds the library's lock (flock) on the node's inode: its pid, or 0.
int DonoTrava(const std::string& travas, const struct stat& st)
{
    std::ifstream f(travas);
    std::string linha;
    while (std::getline(f, linha)) {
        std::istringstream l(linha);
        std::string id, tipo, modo, acesso, lugar;
        long pid = 0;
        if (!(l >> id >> tipo)) continue;
        // A waiter's line reads "-> FLOCK": not a holder.
        if (tipo != "FLOCK" || !(l >> modo >> acesso >> pid >> lugar)) continue;
        unsigned maior = 0, menor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(lugar.c_str(), "%x:%x:%llu", &maior, &menor, &inode) != 3) continue;
        if (maior == major(st.st_dev) && menor == minor(st.st_dev) && inode == st.st_ino) return int(pid);
    }
    return 0;
}

// The held state and the reason a node cannot be used, filled in for any port.
void Estado(const RaizesLinux& r, const std::string& no, PortaSistema& p)
{
    struct stat st {};
    if (stat(no.c_str(), &st) != 0) {
        p.erro = errno == ENOENT ? "no device node " + no : std::strerror(errno);
        return;
    }
    const int recusa = r.acesso ? r.acesso(no.c_str()) : access(no.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
    if (recusa != 0) {
        p.erro = std::strerror(recusa);
        if (recusa == EACCES) {
            p.erro += " (owner uid " + std::to_string(st.st_uid) + ", group gid " + std::to_string(st.st_gid) + ")";
        }
    }
    if (const int pid = DonoTrava(r.travas, st)) {
        if (pid == int(getpid())) return;
        p.ocupada = true;
        p.pidOcupante = pid;
        p.ocupante = LeLinha(fs::path(r.proc) / std::to_string(pid) / "comm");
    }
}

// ttyS2 before ttyS10: names compared with their trailing numbers as numbers.
bool AntesNatural(const std::string& a, const std::string& b)
{
    auto corta = [](const std::string& s) {
        std::size_t i = s.size();
        while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
        return std::make_pair(s.substr(0, i), i < s.size() ? std::stoull(s.substr(i)) : 0ull);
    };
    return corta(a) < corta(b);
}

} // namespace

std::vector<PortaSistema> ListaPortasLinux(const RaizesLinux& r)
{
    std::vector<PortaSistema> portas;
    const fs::path classe = fs::path(r.sys) / "class" / "tty";
    std::vector<std::string> nomes;
    std::error_code e;
    for (fs::directory_iterator it(classe, e), fim; !e && it != fim; it.increment(e))
        nomes.push_back(it->path().filename().string());
    std::sort(nomes.begin(), nomes.end(), AntesNatural);
    for (const std::string& nome : nomes) {
        const fs::path pasta = classe / nome;
        std::error_code e2;
        // Virtual consoles, ptmx and the like have no device behind them.
        if (!fs::exists(pasta / "device", e2)) continue;
        const std::string tipo = LeLinha(pasta / "type");
        // The 8250 driver registers its legacy ports whether a UART answers there or not.
        if (nome.rfind("ttyS", 0) == 0 && tipo == "0") continue;
        PortaSistema p;
        const fs::path no = fs::path(r.dev) / nome;
        p.nome = no.string();
        p.driver = Driver(pasta / "device");
        if (nome.rfind("ttyS", 0) == 0) p.descricao = TipoUart(tipo);
        fs::path usb;
        if (AchaUsb(pasta / "device", fs::path(r.sys) / "devices", usb)) {
            p.usb = true;
            p.vendedor = LeLinha(usb / "idVendor");
            p.produto = LeLinha(usb / "idProduct");
            p.fabricante = LeLinha(usb / "manufacturer");
            p.nomeProduto = LeLinha(usb / "product");
            p.serie = LeLinha(usb / "serial");
        }
        p.porId = LinksPara(fs::path(r.dev) / "serial" / "by-id", no);
        p.porCaminho = LinksPara(fs::path(r.dev) / "serial" / "by-path", no);
        Estado(r, p.nome, p);
        portas.push_back(std::move(p));
    }
    return portas;
}

std::vector<PortaSistema> ListaPortas() { return ListaPortasLinux(RaizesLinux{}); }

PortaSistema DescrevePorta(const std::string& nome)
{
    PortaSistema p;
    p.nome = nome;
    // The device the library opens for this name (COMn, a bare name under /dev).
    Estado(RaizesLinux{}, kt772::CaminhoPosix(nome), p);
    return p;
}

} // namespace kt772cli
