// The COM ports of a Windows machine: every value under the registry's
// HARDWARE\DEVICEMAP\SERIALCOMM (the device object and the COM name), and
// for each the Ports-class device that carries that PortName, through
// SetupAPI: its friendly name, service, USB ids and serial number. ADVAPI32
// and SetupAPI are loaded at run time from the system's folder alone (a copy
// planted beside kt772.exe is never loaded), so that the tool imports KERNEL32
// and the C runtime alone.
#include "Portas.h"

#include <windows.h>
#include <setupapi.h>

#include "link/platform/Win32Sistema.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kt772cli {
namespace {

unsigned NumeroCom(const std::string& n)
{
    if (n.size() < 4 || _strnicmp(n.c_str(), "COM", 3) != 0) return 0;
    unsigned v = 0;
    for (std::size_t i = 3; i < n.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(n[i]))) return 0;
        v = v * 10 + unsigned(n[i] - '0');
    }
    return v;
}

std::string Minusculas(std::string t)
{
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// "VID_0403" in a hardware or instance id: its 4 hexadecimal digits, lower-case.
std::string Campo(const std::string& id, const char* chave)
{
    const std::size_t i = id.find(chave);
    if (i == std::string::npos || i + std::strlen(chave) + 4 > id.size()) return "";
    return Minusculas(id.substr(i + std::strlen(chave), 4));
}

// Looks an export up by name, typed as the header declares it.
template <typename F>
void Procura(HMODULE m, F& f, const char* nome)
{
    f = m ? kt772::FuncaoDe<F>(m, nome) : nullptr;
}

struct Registro {
    HMODULE modulo = kt772::CarregaDoSistema("advapi32.dll");
    decltype(&RegOpenKeyExA) abre = nullptr;
    decltype(&RegEnumValueA) enumera = nullptr;
    decltype(&RegQueryValueExA) le = nullptr;
    decltype(&RegCloseKey) fecha = nullptr;
    Registro()
    {
        Procura(modulo, abre, "RegOpenKeyExA");
        Procura(modulo, enumera, "RegEnumValueA");
        Procura(modulo, le, "RegQueryValueExA");
        Procura(modulo, fecha, "RegCloseKey");
    }
    ~Registro()
    {
        if (modulo) FreeLibrary(modulo);
    }
    bool pronto() const { return abre && enumera && le && fecha; }
};

struct SetupApi {
    HMODULE modulo = nullptr;
    decltype(&SetupDiGetClassDevsA) classes = nullptr;
    decltype(&SetupDiEnumDeviceInfo) enumera = nullptr;
    decltype(&SetupDiOpenDevRegKey) chave = nullptr;
    decltype(&SetupDiGetDeviceRegistryPropertyA) propriedade = nullptr;
    decltype(&SetupDiGetDeviceInstanceIdA) instancia = nullptr;
    decltype(&SetupDiDestroyDeviceInfoList) destroi = nullptr;

    SetupApi()
    {
        modulo = kt772::CarregaDoSistema("setupapi.dll");
        Procura(modulo, classes, "SetupDiGetClassDevsA");
        Procura(modulo, enumera, "SetupDiEnumDeviceInfo");
        Procura(modulo, chave, "SetupDiOpenDevRegKey");
        Procura(modulo, propriedade, "SetupDiGetDeviceRegistryPropertyA");
        Procura(modulo, instancia, "SetupDiGetDeviceInstanceIdA");
        Procura(modulo, destroi, "SetupDiDestroyDeviceInfoList");
    }
    ~SetupApi()
    {
        if (modulo) FreeLibrary(modulo);
    }
    bool pronta() const { return classes && enumera && chave && propriedade && instancia && destroi; }
};

std::string Propriedade(const SetupApi& s, HDEVINFO lista, SP_DEVINFO_DATA& d, DWORD qual)
{
    char b[1024] = {};
    DWORD tipo = 0;
    if (!s.propriedade(lista, &d, qual, &tipo, reinterpret_cast<PBYTE>(b), sizeof b - 1, nullptr)) return "";
    return b;   // a multi-string gives its first string
}

// Fills in what SetupAPI knows of each port, by its PortName.
void Descreve(const Registro& reg, std::vector<PortaSistema>& portas)
{
    SetupApi s;
    if (!s.pronta()) return;
    // The Ports class (COM & LPT).
    static const GUID Classe = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
    HDEVINFO lista = s.classes(&Classe, nullptr, nullptr, DIGCF_PRESENT);
    if (lista == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA d {};
    d.cbSize = sizeof d;
    for (DWORD i = 0; s.enumera(lista, i, &d); ++i) {
        HKEY k = s.chave(lista, &d, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (k == INVALID_HANDLE_VALUE) continue;
        char nome[64] = {};
        DWORD n = sizeof nome - 1, tipo = 0;
        const bool lido = reg.le(k, "PortName", nullptr, &tipo, reinterpret_cast<LPBYTE>(nome), &n) == ERROR_SUCCESS;
        reg.fecha(k);
        if (!lido) continue;
        for (PortaSistema& p : portas) {
            if (_stricmp(p.nome.c_str(), nome) != 0) continue;
            p.descricao = Propriedade(s, lista, d, SPDRP_FRIENDLYNAME);
            if (const std::string servico = Propriedade(s, lista, d, SPDRP_SERVICE); !servico.empty()) p.driver = servico;
            char id[512] = {};
            if (s.instancia(lista, &d, id, sizeof id - 1, nullptr)) {
                const std::string instancia = id;
                const std::string hardware = Propriedade(s, lista, d, SPDRP_HARDWAREID);
                const std::string vid = Campo(hardware.empty() ? instancia : hardware, "VID_");
                if (!vid.empty()) {
                    p.usb = true;
                    p.vendedor = vid;
                    p.produto = Campo(hardware.empty() ? instancia : hardware, "PID_");
                    p.fabricante = Propriedade(s, lista, d, SPDRP_MFG);
                    p.nomeProduto = Propriedade(s, lista, d, SPDRP_DEVICEDESC);
                    // USB\VID_0403&PID_6001\A1B2C3: the last part is the serial
                    // number, unless Windows made one up (it holds '&' then).
                    const std::size_t barra = instancia.rfind('\\');
                    const std::string fim = barra == std::string::npos ? "" : instancia.substr(barra + 1);
                    if (!fim.empty() && fim.find('&') == std::string::npos) p.serie = fim;
                }
            }
        }
    }
    s.destroi(lista);
}

// Held by another program: an exclusive open refused. Windows does not say by whom.
void Estado(PortaSistema& p)
{
    const std::string caminho = p.nome.rfind("\\\\", 0) == 0 ? p.nome : "\\\\.\\" + p.nome;
    HANDLE h = CreateFileA(caminho.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD e = 0;
    if (h != INVALID_HANDLE_VALUE) {
        // A name that opens is not yet a port: Wine opens a mapping whose device is gone.
        DCB dcb {};
        dcb.DCBlength = sizeof dcb;
        const bool porta = GetCommState(h, &dcb) != 0;
        e = GetLastError();
        CloseHandle(h);
        if (porta) return;
    } else {
        e = GetLastError();
        if (e == ERROR_ACCESS_DENIED || e == ERROR_SHARING_VIOLATION) {
            p.ocupada = true;
            return;
        }
    }
    char texto[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, e, 0, texto, sizeof texto, nullptr);
    p.erro = texto;
    while (!p.erro.empty() && (p.erro.back() == '\n' || p.erro.back() == '\r' || p.erro.back() == ' ')) p.erro.pop_back();
    if (p.erro.empty()) p.erro = "error " + std::to_string(e);
}

} // namespace

std::vector<PortaSistema> ListaPortasLinux(const RaizesLinux&) { return {}; }

std::vector<PortaSistema> ListaPortas()
{
    std::vector<PortaSistema> portas;
    const Registro reg;
    HKEY k;
    if (!reg.pronto() ||
        reg.abre(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &k) != ERROR_SUCCESS)
        return portas;
    for (DWORD i = 0;; ++i) {
        char valor[256] = {}, dado[256] = {};
        DWORD nv = sizeof valor, nd = sizeof dado - 1, tipo = 0;
        if (reg.enumera(k, i, valor, &nv, nullptr, &tipo, reinterpret_cast<LPBYTE>(dado), &nd) != ERROR_SUCCESS) break;
        if (tipo != REG_SZ) continue;
        PortaSistema p;
        p.nome = dado;
        // \Device\Serial0, \Device\VCP0: the device object names its driver.
        std::string objeto = valor;
        const std::size_t barra = objeto.rfind('\\');
        objeto = barra == std::string::npos ? objeto : objeto.substr(barra + 1);
        while (!objeto.empty() && std::isdigit(static_cast<unsigned char>(objeto.back()))) objeto.pop_back();
        p.driver = objeto;
        portas.push_back(std::move(p));
    }
    reg.fecha(k);
    std::sort(portas.begin(), portas.end(), [](const PortaSistema& a, const PortaSistema& b) {
        return NumeroCom(a.nome) != NumeroCom(b.nome) ? NumeroCom(a.nome) < NumeroCom(b.nome) : a.nome < b.nome;
    });
    Descreve(reg, portas);
    for (PortaSistema& p : portas) Estado(p);
    return portas;
}

PortaSistema DescrevePorta(const std::string& nome)
{
    PortaSistema p;
    p.nome = nome;
    Estado(p);
    return p;
}

} // namespace kt772cli
