// Win32 serial services and clock: the communication functions of the
// system, used as they stand. The handle is the HANDLE; INVALID_HANDLE_VALUE is -1 as ours is.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// Declarations only: the security functions are looked up at run time.
#include <aclapi.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "link/platform/Ambiente.h"
#include "link/platform/Relogio.h"
#include "link/platform/ServicosSerie.h"
#include "link/platform/Trava.h"
#include "link/platform/Win32Sistema.h"

namespace kt772 {
namespace {

// Carries out the ServicosSerie interface with the Win32 communication calls. A port's handle
// comes from abre, goes into the other port calls and ends with fecha; the class itself keeps no
// state. Line settings cross between ConfiguracaoLinha and the system's DCB through ParaDcb and
// DeDcb, while time-outs are copied member by member. Failures come back as false or
// ManipuladorInvalido, with no error code of their own. ServicosDaPlataforma gives the rest of the
// program its access to the single instance.
static_assert(sizeof(Manipulador) >= sizeof(HANDLE), "a HANDLE must fit in a Manipulador");

HANDLE ParaHandle(Manipulador h) { return reinterpret_cast<HANDLE>(h); }
Manipulador DeHandle(HANDLE h) { return reinterpret_cast<Manipulador>(h); }

// Writes only the members listed here, so the caller must first set DCBlength and whatever else
// has to be valid. A mode outside the cases leaves its member as the caller had it.
void ParaDcb(const ConfiguracaoLinha& c, DCB& d)
{
    d.BaudRate = c.baud;
    d.ByteSize = c.bitsDados;
    switch (c.paridade) {
    case Paridade::Nenhuma: d.Parity = NOPARITY; break;
    case Paridade::Impar: d.Parity = ODDPARITY; break;
    case Paridade::Par: d.Parity = EVENPARITY; break;
    case Paridade::Marca: d.Parity = MARKPARITY; break;
    case Paridade::Espaco: d.Parity = SPACEPARITY; break;
    }
    switch (c.parada) {
    case BitsParada::Um: d.StopBits = ONESTOPBIT; break;
    case BitsParada::UmEMeio: d.StopBits = ONE5STOPBITS; break;
    case BitsParada::Dois: d.StopBits = TWOSTOPBITS; break;
    }
    // The flags from here on, apart from the two-bit DTR and RTS modes, are one-bit fields: each
    // source has to be 0 or 1, since a 2 would be stored as 0.
    d.fParity = c.verificaParidade;
    d.fBinary = c.binario;
    switch (c.dtr) {
    case ControleDtr::Desligado: d.fDtrControl = DTR_CONTROL_DISABLE; break;
    case ControleDtr::Ligado: d.fDtrControl = DTR_CONTROL_ENABLE; break;
    case ControleDtr::Handshake: d.fDtrControl = DTR_CONTROL_HANDSHAKE; break;
    }
    switch (c.rts) {
    case ControleRts::Desligado: d.fRtsControl = RTS_CONTROL_DISABLE; break;
    case ControleRts::Ligado: d.fRtsControl = RTS_CONTROL_ENABLE; break;
    case ControleRts::Handshake: d.fRtsControl = RTS_CONTROL_HANDSHAKE; break;
    case ControleRts::Alterna: d.fRtsControl = RTS_CONTROL_TOGGLE; break;
    }
    d.fAbortOnError = c.abortaEmErro;
    d.fOutxCtsFlow = c.saidaCts;
    d.fOutxDsrFlow = c.saidaDsr;
    d.fDsrSensitivity = c.sensivelDsr;
    d.fTXContinueOnXoff = c.continuaAposXoff;
    d.fOutX = c.xonSaida;
    d.fInX = c.xonEntrada;
    d.fErrorChar = c.trocaErroParidade;
    d.fNull = c.descartaNulos;
    // The two limits count from opposite ends of the input buffer: XonLim is bytes still waiting,
    // XoffLim is space still free. In a 4096-byte buffer an XoffLim of 512 asks the sender to stop
    // at about 3584 bytes waiting.
    d.XonLim = c.limiteXon;
    d.XoffLim = c.limiteXoff;
}

// Values the system never gives leave the member as it was.
void DeDcb(const DCB& d, ConfiguracaoLinha& c)
{
    c.baud = d.BaudRate;
    c.bitsDados = d.ByteSize;
    switch (d.Parity) {
    case NOPARITY: c.paridade = Paridade::Nenhuma; break;
    case ODDPARITY: c.paridade = Paridade::Impar; break;
    case EVENPARITY: c.paridade = Paridade::Par; break;
    case MARKPARITY: c.paridade = Paridade::Marca; break;
    case SPACEPARITY: c.paridade = Paridade::Espaco; break;
    default: break;
    }
    switch (d.StopBits) {
    case ONESTOPBIT: c.parada = BitsParada::Um; break;
    case ONE5STOPBITS: c.parada = BitsParada::UmEMeio; break;
    case TWOSTOPBITS: c.parada = BitsParada::Dois; break;
    default: break;
    }
    c.verificaParidade = d.fParity != 0;
    c.binario = d.fBinary != 0;
    // The field has two bits but only three DTR modes, so a 3 falls to the default and keeps the
    // earlier mode. The RTS modes below use all four values.
    switch (d.fDtrControl) {
    case DTR_CONTROL_DISABLE: c.dtr = ControleDtr::Desligado; break;
    case DTR_CONTROL_ENABLE: c.dtr = ControleDtr::Ligado; break;
    case DTR_CONTROL_HANDSHAKE: c.dtr = ControleDtr::Handshake; break;
    default: break;
    }
    switch (d.fRtsControl) {
    case RTS_CONTROL_DISABLE: c.rts = ControleRts::Desligado; break;
    case RTS_CONTROL_ENABLE: c.rts = ControleRts::Ligado; break;
    case RTS_CONTROL_HANDSHAKE: c.rts = ControleRts::Handshake; break;
    case RTS_CONTROL_TOGGLE: c.rts = ControleRts::Alterna; break;
    default: break;
    }
    c.abortaEmErro = d.fAbortOnError != 0;
    c.saidaCts = d.fOutxCtsFlow != 0;
    c.saidaDsr = d.fOutxDsrFlow != 0;
    c.sensivelDsr = d.fDsrSensitivity != 0;
    c.continuaAposXoff = d.fTXContinueOnXoff != 0;
    c.xonSaida = d.fOutX != 0;
    c.xonEntrada = d.fInX != 0;
    c.trocaErroParidade = d.fErrorChar != 0;
    c.descartaNulos = d.fNull != 0;
    c.limiteXon = d.XonLim;
    c.limiteXoff = d.XoffLim;
}

class ServicosWin32 final : public ServicosSerie {
public:
    // Opens without the overlapped flag, which is why le and escreve can pass a null OVERLAPPED
    // and block until they finish or time out.
    Manipulador abre(const char* nome) override
    {
        // No sharing: a port another program holds is refused. Names from COM10
        // on need the \\.\ form, which the application gives as it stands.
        HANDLE h = CreateFileA(nome, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        return h == INVALID_HANDLE_VALUE ? ManipuladorInvalido : DeHandle(h);
    }

    // The sizes are a request: the driver may settle on others even when this returns true.
    bool defineBuffers(Manipulador h, uint32_t entrada, uint32_t saida) override
    {
        return SetupComm(ParaHandle(h), entrada, saida) != FALSE;
    }

    bool leTempos(Manipulador h, TemposPorta& tempos) override
    {
        COMMTIMEOUTS t {};
        if (!GetCommTimeouts(ParaHandle(h), &t)) return false;
        tempos.intervaloLeitura = t.ReadIntervalTimeout;
        tempos.multiplicadorLeitura = t.ReadTotalTimeoutMultiplier;
        tempos.constanteLeitura = t.ReadTotalTimeoutConstant;
        tempos.multiplicadorEscrita = t.WriteTotalTimeoutMultiplier;
        tempos.constanteEscrita = t.WriteTotalTimeoutConstant;
        return true;
    }

    // Replaces all five time-outs at once; to change one, fill tempos with leTempos first.
    bool defineTempos(Manipulador h, const TemposPorta& tempos) override
    {
        COMMTIMEOUTS t {};
        t.ReadIntervalTimeout = tempos.intervaloLeitura;
        // A read's total limit is multiplier x bytes asked + constant: 10 and 500 give a 20-byte
        // read 700 ms. With both at 0 there is no total limit.
        t.ReadTotalTimeoutMultiplier = tempos.multiplicadorLeitura;
        t.ReadTotalTimeoutConstant = tempos.constanteLeitura;
        t.WriteTotalTimeoutMultiplier = tempos.multiplicadorEscrita;
        t.WriteTotalTimeoutConstant = tempos.constanteEscrita;
        return SetCommTimeouts(ParaHandle(h), &t) != FALSE;
    }

    bool interpretaModo(const char* texto, ConfiguracaoLinha& configuracao) override
    {
        // The system's parser changes only what the text names, so it works on
        // a DCB holding the settings given.
        if (texto == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        DCB d {};
        d.DCBlength = sizeof d;
        ParaDcb(configuracao, d);
        if (!BuildCommDCBA(texto, &d)) return false;
        DeDcb(d, configuracao);
        return true;
    }

    bool leConfiguracao(Manipulador h, ConfiguracaoLinha& configuracao) override
    {
        DCB d {};
        d.DCBlength = sizeof d;
        if (!GetCommState(ParaHandle(h), &d)) return false;
        DeDcb(d, configuracao);
        return true;
    }

    bool aplicaConfiguracao(Manipulador h, const ConfiguracaoLinha& configuracao) override
    {
        // Members the library does not manage (the XON and XOFF characters and
        // the like) keep the port's values.
        DCB d {};
        d.DCBlength = sizeof d;
        if (!GetCommState(ParaHandle(h), &d)) return false;
        // Must come after GetCommState, which fills the whole structure and would overwrite these
        // settings.
        ParaDcb(configuracao, d);
        return SetCommState(ParaHandle(h), &d) != FALSE;
    }

    bool escreve(Manipulador h, const uint8_t* dados, uint32_t n) override
    {
        // With write time-outs WriteFile succeeds with fewer bytes written.
        DWORD escritos = 0;
        if (!WriteFile(ParaHandle(h), dados, n, &escritos, nullptr)) return false;
        if (escritos == n) return true;
        SetLastError(ERROR_TIMEOUT);  // the write budget ran out: say so, not a stale code
        return false;
    }

    // A time-out is not a failure: it returns true with lidos below maximo, possibly 0, so callers
    // must look at lidos as well as the result.
    bool le(Manipulador h, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        // Set before anything can fail, so a failed read reports 0 bytes.
        lidos = 0;
        if (maximo == 0) return true;
        DWORD n = 0;
        if (!ReadFile(ParaHandle(h), destino, maximo, &n, nullptr)) return false;
        lidos = n > maximo ? maximo : static_cast<uint32_t>(n);
        return true;
    }

    // The handle must not be used afterwards, as the system may give the same value to another
    // object.
    void fecha(Manipulador h) override { CloseHandle(ParaHandle(h)); }
};

class RelogioWin32 final : public Relogio {
public:
    void espera(uint32_t ms) override { Sleep(ms); }
};

} // namespace

ServicosSerie& ServicosDaPlataforma()
{
    // Built on the first call, and only once even if threads race to it. Callers share this object
    // and must not delete it.
    static ServicosWin32 servicos;
    return servicos;
}

Relogio& RelogioDaPlataforma()
{
    static RelogioWin32 relogio;
    return relogio;
}

namespace {

// A slim reader/writer lock needs no initialisation call and lives in
// KERNEL32, so the DLL imports nothing new for it.
SRWLOCK Trava = SRWLOCK_INIT;

} // namespace

void TravaBiblioteca() noexcept
{
    AcquireSRWLockExclusive(&Trava);
}

void DestravaBiblioteca() noexcept
{
    ReleaseSRWLockExclusive(&Trava);
}

} // namespace kt772

// ---- What the settings and the trace need of the system ---------------------
namespace kt772 {

bool VariavelAmbiente(const char* nome, std::string& valor)
{
    // The process's own environment, not a copy the C runtime took at load:
    // an application may set a variable before its first call.
    char buffer[1024];
    const DWORD n = GetEnvironmentVariableA(nome, buffer, sizeof buffer);
    if (n == 0) return false;
    if (n < sizeof buffer) {
        valor.assign(buffer, n);
        return true;
    }
    std::string longo(n, '\0');
    const DWORD m = GetEnvironmentVariableA(nome, longo.data(), n);
    if (m == 0 || m >= n) return false;
    longo.resize(m);
    valor = longo;
    return true;
}

std::string PastaDaBiblioteca()
{
    // The module that holds this very function is the DLL, wherever the
    // application loaded it from.
    HMODULE modulo = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&PastaDaBiblioteca), &modulo)) {
        return {};
    }
    char caminho[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameA(modulo, caminho, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    std::string c(caminho, n);
    const auto barra = c.find_last_of("\\/");
    if (barra == std::string::npos) return {};
    return c.substr(0, barra + 1);
}

int32_t ErroSistema() { return static_cast<int32_t>(GetLastError()); }

void DefineErroSistema(int32_t codigo) { SetLastError(static_cast<DWORD>(codigo)); }

std::string TextoErroSistema(int32_t codigo)
{
    char buffer[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(codigo), 0, buffer, sizeof buffer, nullptr);
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n' || buffer[n - 1] == ' ' || buffer[n - 1] == '.')) --n;
    if (n == 0) return "unknown error";
    return std::string(buffer, n);
}

int32_t ErroSistemaParametroInvalido() { return ERROR_INVALID_PARAMETER; }

bool ErroEhDesligamento(int32_t codigo)
{
    switch (codigo) {
    // A USB serial adapter pulled out: its driver fails the handle's reads
    // and writes with one of these.
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_ACCESS_DENIED:
    case ERROR_OPERATION_ABORTED:
    // A network peer gone.
    case WSAECONNRESET:
    case WSAECONNABORTED:
    case WSAENOTCONN:
    case WSAESHUTDOWN:
    case WSAENETRESET:
        return true;
    default:
        return false;
    }
}

int32_t ErroSistemaSemMemoria() { return ERROR_NOT_ENOUGH_MEMORY; }

const char* NomeErroSistema() { return "GetLastError"; }

uint32_t IdProcesso() { return GetCurrentProcessId(); }

bool HoraLocal(std::time_t t, std::tm& hora) { return localtime_s(&hora, &t) == 0; }

// The security functions live in advapi32.dll, which the DLL does not import:
// loaded only while a trace file is created.
HMODULE CarregaAdvapi() { return CarregaDoSistema("advapi32.dll"); }

// An absolute security descriptor and the ACL it points to.
struct DescritorPrivado {
    SECURITY_DESCRIPTOR sd;
    alignas(DWORD) unsigned char acl[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
};

// One ACE, full access for the process's user, as 0600 is on POSIX: no
// SYSTEM or Administrators (a backup reads through its privilege, an
// administrator can take ownership). Protected, so that no ACE of the folder
// is inherited, now or when the folder's ACL is later propagated.
bool DescritorDoUsuario(HMODULE advapi, DescritorPrivado& d)
{
    const auto abreToken = FuncaoDe<decltype(&::OpenProcessToken)>(advapi, "OpenProcessToken");
    const auto leToken = FuncaoDe<decltype(&::GetTokenInformation)>(advapi, "GetTokenInformation");
    const auto tamanhoSid = FuncaoDe<decltype(&::GetLengthSid)>(advapi, "GetLengthSid");
    const auto iniciaAcl = FuncaoDe<decltype(&::InitializeAcl)>(advapi, "InitializeAcl");
    const auto permite = FuncaoDe<decltype(&::AddAccessAllowedAce)>(advapi, "AddAccessAllowedAce");
    const auto iniciaSd = FuncaoDe<decltype(&::InitializeSecurityDescriptor)>(advapi, "InitializeSecurityDescriptor");
    const auto poeDacl = FuncaoDe<decltype(&::SetSecurityDescriptorDacl)>(advapi, "SetSecurityDescriptorDacl");
    const auto poeControle = FuncaoDe<decltype(&::SetSecurityDescriptorControl)>(advapi, "SetSecurityDescriptorControl");
    if (!abreToken || !leToken || !tamanhoSid || !iniciaAcl || !permite || !iniciaSd || !poeDacl || !poeControle) {
        return false;
    }
    HANDLE token = nullptr;
    if (!abreToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    alignas(TOKEN_USER) unsigned char usuario[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD n = 0;
    const BOOL lido = leToken(token, TokenUser, usuario, sizeof usuario, &n);
    CloseHandle(token);
    if (!lido) return false;
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(usuario)->User.Sid;
    const DWORD tamanhoAcl = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + tamanhoSid(sid);
    if (tamanhoAcl > sizeof d.acl) return false;
    const auto acl = reinterpret_cast<PACL>(d.acl);
    return iniciaAcl(acl, tamanhoAcl, ACL_REVISION) && permite(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) &&
           iniciaSd(&d.sd, SECURITY_DESCRIPTOR_REVISION) && poeDacl(&d.sd, TRUE, acl, FALSE) &&
           poeControle(&d.sd, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
}

// A new file with that descriptor. When it cannot be made (no advapi32, a
// function missing or failing) no file is made, rather than one with the
// folder's ACEs that others may read: tracing then stops, as on any failure of
// its file. The code of CreateFileA is kept for the caller's test of it; the
// trace puts the application's back (GuardaErroSistema).
HANDLE CriaPrivado(const char* caminho, DWORD acesso, DWORD partilha)
{
    HMODULE advapi = CarregaAdvapi();
    if (advapi == nullptr) return INVALID_HANDLE_VALUE;
    HANDLE h = INVALID_HANDLE_VALUE;
    DescritorPrivado d;
    if (DescritorDoUsuario(advapi, d)) {
        SECURITY_ATTRIBUTES atributos {sizeof atributos, &d.sd, FALSE};
        h = CreateFileA(caminho, acesso, partilha, &atributos, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    }
    const DWORD erro = GetLastError();
    FreeLibrary(advapi);
    SetLastError(erro);
    return h;
}

namespace {

// The process's user, from its token (into a buffer of sizeof(TOKEN_USER) +
// SECURITY_MAX_SID_SIZE bytes), and the owner it gives what it creates.
bool SidsDoProcesso(HMODULE advapi, unsigned char* usuario, unsigned char* dono)
{
    const auto abreToken = FuncaoDe<decltype(&::OpenProcessToken)>(advapi, "OpenProcessToken");
    const auto leToken = FuncaoDe<decltype(&::GetTokenInformation)>(advapi, "GetTokenInformation");
    if (!abreToken || !leToken) return false;
    HANDLE token = nullptr;
    if (!abreToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD n = 0;
    const DWORD tamanho = sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE;
    const BOOL lido = leToken(token, TokenUser, usuario, tamanho, &n) && leToken(token, TokenOwner, dono, tamanho, &n);
    CloseHandle(token);
    return lido != FALSE;
}

// Well-known SIDs by their bytes: S-1-5-18 (SYSTEM), S-1-5-32-544
// (Administrators) and S-1-5-80-956008885-... (TrustedInstaller).
struct SidFixo {
    BYTE revisao, contagem;
    BYTE autoridade[6];
    DWORD sub[6];
};
const SidFixo Sistema {1, 1, {0, 0, 0, 0, 0, 5}, {18}};
const SidFixo Administradores {1, 2, {0, 0, 0, 0, 0, 5}, {32, 544}};
const SidFixo InstaladorConfiavel {1, 6, {0, 0, 0, 0, 0, 5}, {80, 956008885, 3418522649, 1831038044, 1853292631, 2271478464}};

bool MesmoSid(const void* a, const SidFixo& b)
{
    const auto* p = static_cast<const BYTE*>(a);
    return p[1] == b.contagem && std::memcmp(p, &b, 8 + 4 * std::size_t(b.contagem)) == 0;
}

// Why the open file may not be used, or nullptr. The trace (privado) is its
// user's alone, SYSTEM aside, as 0600 is on POSIX; the settings may be an
// administrator's, installed beside the DLL, that others may read but not change.
const char* RecusaSeguranca(HMODULE advapi, HANDLE h, bool privado, DWORD& erro)
{
    const auto leSeguranca = FuncaoDe<decltype(&::GetSecurityInfo)>(advapi, "GetSecurityInfo");
    const auto iguais = FuncaoDe<decltype(&::EqualSid)>(advapi, "EqualSid");
    alignas(TOKEN_USER) unsigned char usuario[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    alignas(TOKEN_OWNER) unsigned char donoPadrao[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    PSID dono = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!leSeguranca || !iguais || !SidsDoProcesso(advapi, usuario, donoPadrao)) {
        erro = GetLastError();
        return "";
    }
    erro = leSeguranca(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &dono, nullptr,
                       &dacl, nullptr, &sd);
    if (erro != ERROR_SUCCESS) return "";
    const PSID eu = reinterpret_cast<TOKEN_USER*>(usuario)->User.Sid;
    const PSID meuDono = reinterpret_cast<TOKEN_OWNER*>(donoPadrao)->Owner;
    const auto doSistema = [&](const void* sid) {
        return MesmoSid(sid, Sistema) || (!privado && (MesmoSid(sid, Administradores) || MesmoSid(sid, InstaladorConfiavel)));
    };
    const char* recusa = nullptr;
    if (dono == nullptr || !(iguais(dono, eu) || iguais(dono, meuDono) || doSistema(dono))) {
        recusa = "refused: owned by another user";
    } else if (dacl == nullptr) {
        recusa = privado ? "refused: group or others have access" : "refused: writable by group or others";
    } else {
        // What others may do to the settings: change them, or who may.
        const ACCESS_MASK escrita = FILE_WRITE_DATA | FILE_APPEND_DATA | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                    GENERIC_ALL;
        const auto* p = reinterpret_cast<const BYTE*>(dacl) + sizeof(ACL);
        const auto* fim = reinterpret_cast<const BYTE*>(dacl) + dacl->AclSize;
        for (WORD i = 0; i < dacl->AceCount && recusa == nullptr; ++i) {
            if (p + sizeof(ACE_HEADER) > fim) break;
            const auto* cabecalho = reinterpret_cast<const ACE_HEADER*>(p);
            if (cabecalho->AceSize < sizeof(ACE_HEADER) || p + cabecalho->AceSize > fim) break;
            // Denials take nothing away from the user; an ACE only for what the
            // file might contain does not apply to it.
            if (cabecalho->AceType == ACCESS_ALLOWED_ACE_TYPE && (cabecalho->AceFlags & INHERIT_ONLY_ACE) == 0 &&
                cabecalho->AceSize >= sizeof(ACCESS_ALLOWED_ACE)) {
                const auto* ace = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(p);
                const void* sid = &ace->SidStart;
                const bool meu = iguais(const_cast<void*>(sid), eu) || doSistema(sid);
                if (!meu && ace->Mask != 0 && (privado || (ace->Mask & escrita) != 0)) {
                    recusa = privado ? "refused: group or others have access" : "refused: writable by group or others";
                }
            } else if (cabecalho->AceType != ACCESS_ALLOWED_ACE_TYPE && cabecalho->AceType != ACCESS_DENIED_ACE_TYPE &&
                       (cabecalho->AceFlags & INHERIT_ONLY_ACE) == 0) {
                // Object and callback ACEs: not the kind a file is given; whom
                // they let in cannot be told here.
                recusa = privado ? "refused: group or others have access" : "refused: writable by group or others";
            }
            p += cabecalho->AceSize;
        }
    }
    LocalFree(sd);
    return recusa;
}

// Why the file at the path is not one to use, from its attributes alone
// (for an open that failed), or nullptr.
const char* RecusaAtributos(DWORD atributos)
{
    if (atributos == INVALID_FILE_ATTRIBUTES) return nullptr;
    if (atributos & FILE_ATTRIBUTE_REPARSE_POINT) return "refused: symbolic link";
    if (atributos & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return "refused: not a regular file";
    return nullptr;
}

// Checks an open handle: a disk file, no reparse point (the open did not
// follow it: FILE_FLAG_OPEN_REPARSE_POINT), then its owner and DACL. Empty
// when it may be used; the handle is closed otherwise.
std::string Verifica(HANDLE h, bool privado, const char* acao)
{
    std::string motivo;
    BY_HANDLE_FILE_INFORMATION info {};
    if (GetFileType(h) != FILE_TYPE_DISK) {
        motivo = "refused: not a regular file";
    } else if (!GetFileInformationByHandle(h, &info)) {
        motivo = acao + TextoErroSistema(static_cast<int32_t>(GetLastError()));
    } else if (const char* r = RecusaAtributos(info.dwFileAttributes)) {
        motivo = r;
    } else {
        HMODULE advapi = CarregaAdvapi();
        if (advapi == nullptr) {
            motivo = acao + TextoErroSistema(static_cast<int32_t>(GetLastError()));
        } else {
            DWORD erro = 0;
            const char* recusa = RecusaSeguranca(advapi, h, privado, erro);
            FreeLibrary(advapi);
            if (recusa != nullptr && *recusa == '\0') motivo = acao + TextoErroSistema(static_cast<int32_t>(erro));
            else if (recusa != nullptr) motivo = recusa;
        }
    }
    if (!motivo.empty()) CloseHandle(h);
    return motivo;
}

} // namespace

std::intptr_t AbreArquivoPrivado(const char* caminho, uint64_t& tamanho, std::string& motivo)
{
    // Readers may look while the trace runs. A file that exists is taken as it
    // is, its ACL included (the rotated one keeps its own through the rename),
    // once it passes the checks; one made by another process between the two
    // attempts is opened. READ_CONTROL: its security is read through the handle.
    const char* escrita = "cannot be written: ";
    const DWORD acesso = FILE_APPEND_DATA | READ_CONTROL, partilha = FILE_SHARE_READ | FILE_SHARE_DELETE;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int vez = 0; vez < 3; ++vez) {
        h = CreateFileA(caminho, acesso, partilha, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND) break;
        h = CriaPrivado(caminho, acesso, partilha);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erro = GetLastError();
        const char* r = RecusaAtributos(GetFileAttributesA(caminho));
        motivo = r != nullptr ? r : escrita + TextoErroSistema(static_cast<int32_t>(erro));
        return -1;
    }
    motivo = Verifica(h, true, escrita);
    if (!motivo.empty()) return -1;
    LARGE_INTEGER n {};
    if (!GetFileSizeEx(h, &n)) {
        motivo = escrita + TextoErroSistema(static_cast<int32_t>(GetLastError()));
        CloseHandle(h);
        return -1;
    }
    tamanho = static_cast<uint64_t>(n.QuadPart);
    return reinterpret_cast<std::intptr_t>(h);
}

bool LeArquivoAjustes(const char* caminho, std::size_t maximo, std::string& texto, std::string& motivo)
{
    const char* leitura = "cannot be read: ";
    HANDLE h = CreateFileA(caminho, GENERIC_READ | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erro = GetLastError();
        if (erro == ERROR_FILE_NOT_FOUND || erro == ERROR_PATH_NOT_FOUND) return false;
        const char* r = RecusaAtributos(GetFileAttributesA(caminho));
        motivo = r != nullptr ? r : leitura + TextoErroSistema(static_cast<int32_t>(erro));
        return false;
    }
    motivo = Verifica(h, false, leitura);
    if (!motivo.empty()) return false;
    std::string t;
    char buffer[4096];
    DWORD n = 0;
    while (t.size() <= maximo) {
        if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
            motivo = leitura + TextoErroSistema(static_cast<int32_t>(GetLastError()));
            break;
        }
        if (n == 0) break;
        t.append(buffer, n);
    }
    CloseHandle(h);
    if (!motivo.empty()) return false;
    texto = std::move(t);
    return true;
}

bool AcrescentaArquivo(std::intptr_t arquivo, const char* dados, std::size_t n)
{
    while (n > 0) {
        DWORD escritos = 0;
        const DWORD parte = n > 0x10000000 ? 0x10000000 : static_cast<DWORD>(n);
        if (!WriteFile(reinterpret_cast<HANDLE>(arquivo), dados, parte, &escritos, nullptr) || escritos == 0) {
            return false;
        }
        dados += escritos;
        n -= escritos;
    }
    return true;
}

void FechaArquivo(std::intptr_t arquivo) { CloseHandle(reinterpret_cast<HANDLE>(arquivo)); }

bool RenomeiaArquivo(const char* de, const char* para)
{
    return MoveFileExA(de, para, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

} // namespace kt772
