// End-to-end scenarios of KT772_32.dll on a COM port, run under Windows or
// Wine against the virtual printer. The DLL is reached the way applications
// reach it: LoadLibraryA, GetProcAddress and __stdcall function pointers.
//
//   kt772_cenarios.exe COM7 [scenario ...]
//
// kt772.h is included only for the function types and the error codes;
// nothing of the library is linked in. A scenario whose exports the DLL does
// not have is reported as skipped (the export check says which are missing).
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kt772.h"

namespace {

// The printer's first cliché line (Latin-1) and number, as the test starts
// the virtual printer (tests/windows/CMakeLists.txt).
constexpr const char* ClicheImpressora = "MERCADO S\xC3O JO\xC3O";
constexpr const char* NumeroImpressora = "7721";

HMODULE Dll = nullptr;
std::string Porta;           // "COM7"
std::string Configuracao;    // "COM7:9600,n,8,1"

struct Falha {
    std::string texto;
};
struct Pulo {
    std::string motivo;
};

std::vector<std::string> Falhas;  // of the scenario that runs

#define VERIFICA(cond)                                                                  \
    do {                                                                                \
        if (!(cond)) Falhas.push_back(std::string("line ") + std::to_string(__LINE__) + \
                                      ": " #cond);                                      \
    } while (0)
#define VERIFICA_IGUAL(a, b)                                                                   \
    do {                                                                                       \
        long long va_ = static_cast<long long>(a), vb_ = static_cast<long long>(b);            \
        if (va_ != vb_) Falhas.push_back(std::string("line ") + std::to_string(__LINE__) +     \
                                         ": " #a " is " + std::to_string(va_) + ", expected " + \
                                         std::to_string(vb_));                                 \
    } while (0)
// Stops the scenario: what follows would only repeat the failure.
#define EXIGE(cond)                                                                         \
    do {                                                                                    \
        if (!(cond)) throw Falha{std::string("line ") + std::to_string(__LINE__) + ": " #cond}; \
    } while (0)

template <typename F>
F Busca(const char* nome)
{
    FARPROC p = GetProcAddress(Dll, nome);
    if (p == nullptr) throw Pulo{std::string("the DLL does not export ") + nome};
    return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}

// A pointer of the exact type the header declares, __stdcall included.
#define FUNCAO(nome) const auto nome = Busca<decltype(&::nome)>(#nome)

// Takes every waiting block, oldest first.
std::vector<std::string> TomaBlocos()
{
    FUNCAO(VEL_Status);
    FUNCAO(VEL_Resposta);
    std::vector<std::string> blocos;
    static char area[6000];
    while (VEL_Status() > 0) {
        int32_t n = VEL_Resposta(area, sizeof area);
        EXIGE(n >= 0 && n <= static_cast<int32_t>(sizeof area));
        blocos.emplace_back(area, static_cast<std::size_t>(n));
    }
    return blocos;
}

bool TemMarcaFim(const std::string& bloco)
{
    return bloco.find("\xFF\x0D") != std::string::npos;
}

// The library opens the port and returns 1; the scenario ends if it cannot.
void AbrePortaImpressora()
{
    FUNCAO(VEL_AbreSerial);
    EXIGE(VEL_AbreSerial(Configuracao.c_str()) == 1);
    TomaBlocos();
}

void FechaPortaImpressora()
{
    FUNCAO(VEL_FechaSerial);
    VEL_FechaSerial();
}

// One query with mode '1': one block of the printer's reply.
std::string UmaResposta(int32_t resultado)
{
    VERIFICA_IGUAL(resultado, 1);
    std::vector<std::string> blocos = TomaBlocos();
    EXIGE(blocos.size() == 1);
    VERIFICA(!blocos[0].empty());
    return blocos[0];
}

bool SobWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The printer took the command: its reply opens with ACK.
void Aceita(int32_t resultado)
{
    std::string r = UmaResposta(resultado);
    VERIFICA(!r.empty() && r[0] == '\x06');
}

// ---- Scenarios -----------------------------------------------------------

void CenarioPorta()
{
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_FechaSerial);
    FUNCAO(VEL_Envia);
    FUNCAO(VEL_Erro);

    VEL_FechaSerial();
    VERIFICA_IGUAL(VEL_FechaSerial(), -1);
    VERIFICA_IGUAL(VEL_Envia("\x1B\xEC", 2, '1'), -1);
    VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);

    VERIFICA_IGUAL(VEL_AbreSerial(""), -1);
    VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_SEM_NOME_PORTA);
    VERIFICA_IGUAL(VEL_AbreSerial(":"), -1);

    // No such device: -1 and no code of its own.
    VERIFICA_IGUAL(VEL_Envia("\x1B\xEC", 2, '1'), -1);
    VERIFICA_IGUAL(VEL_AbreSerial("COM42:9600,n,8,1"), -1);
    VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);

    EXIGE(VEL_AbreSerial(Configuracao.c_str()) == 1);
    // Opened without sharing: nobody else gets the port meanwhile. Wine
    // does not enforce sharing on serial devices, so only Windows shows it.
    HANDLE outro = CreateFileA(Porta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (!SobWine()) VERIFICA(outro == INVALID_HANDLE_VALUE);
    if (outro != INVALID_HANDLE_VALUE) CloseHandle(outro);

    // Opening again closes the first handle before the port is opened anew.
    VERIFICA_IGUAL(VEL_AbreSerial(Configuracao.c_str()), 1);
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);
    VERIFICA_IGUAL(VEL_FechaSerial(), -1);

    // Released: the port opens for anyone again.
    outro = CreateFileA(Porta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    VERIFICA(outro != INVALID_HANDLE_VALUE);
    if (outro != INVALID_HANDLE_VALUE) CloseHandle(outro);

    // ":COM7:..." names COM7, but the settings parser, which sees the whole
    // text, refuses it: -1 with the port left open.
    VERIFICA_IGUAL(VEL_AbreSerial((":" + Configuracao).c_str()), -1);
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);
}

void CenarioConfiguracaoRecusada()
{
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_FechaSerial);
    FUNCAO(VEL_Envia);
    FUNCAO(VEL_Erro);
    FUNCAO(VEL_LeIdent);

    // A known code first: a refused settings text stores none.
    VEL_FechaSerial();
    VEL_Envia("\x1B\xEC", 2, '1');
    EXIGE(VEL_Erro() == KT772_ERRO_PORTA_FECHADA);

    const char* recusadas[] = {":9600,q,8,1", ":9600,n,9,1", ":baud=9600 paridade=n", ":9600,n,8,1,z",
                               ":9600", ":9600,n,8"};
    for (const char* resto : recusadas) {
        std::string texto = Porta + resto;
        VERIFICA_IGUAL(VEL_AbreSerial(texto.c_str()), -1);
        VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
        // The port stays open after the refusal: commands still reach the printer.
        UmaResposta(VEL_LeIdent('1'));
        VERIFICA_IGUAL(VEL_FechaSerial(), 1);
    }

    // Both forms of the text are taken, and flow control named in the text
    // never holds the line: the exchange still works.
    // (At most 30 characters count, the port name included.)
    const char* aceitas[] = {":baud=9600 parity=n data=8", ":9600,n,8,1,x", ":9600,n,8,1,p",
                             ":baud=9600 xon=on dtr=off"};
    for (const char* resto : aceitas) {
        std::string texto = Porta + resto;
        VERIFICA_IGUAL(VEL_AbreSerial(texto.c_str()), 1);
        UmaResposta(VEL_LeIdent('1'));
        VERIFICA_IGUAL(VEL_FechaSerial(), 1);
    }
}

// The line as the port holds it, read through a second handle: Wine lets a
// serial device be opened twice and reads the settings back from the
// device, so what the library applied shows there.
DCB LinhaEmVigor()
{
    HANDLE h = CreateFileA(Porta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXIGE(h != INVALID_HANDLE_VALUE);
    DCB d {};
    d.DCBlength = sizeof d;
    BOOL lida = GetCommState(h, &d);
    CloseHandle(h);
    EXIGE(lida);
    return d;
}

void CenarioLinhaAplicada()
{
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_FechaSerial);
    FUNCAO(VEL_LeIdent);
    if (!SobWine()) throw Pulo{"Windows does not open the port a second time to read the line back"};

    // The speed and stop bits of the text reach the line; the XON/XOFF and
    // CTS flow control that the text asks for are forced off. (A
    // pseudo-terminal keeps 8 data bits and no parity whatever is set.)
    VERIFICA_IGUAL(VEL_AbreSerial((Porta + ":4800,n,8,2,x").c_str()), 1);
    DCB d = LinhaEmVigor();
    VERIFICA_IGUAL(d.BaudRate, 4800);
    VERIFICA_IGUAL(d.StopBits, TWOSTOPBITS);
    VERIFICA_IGUAL(d.fOutX, 0);
    VERIFICA_IGUAL(d.fInX, 0);
    UmaResposta(VEL_LeIdent('1'));
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);

    VERIFICA_IGUAL(VEL_AbreSerial((Porta + ":baud=19200 octs=on xon=on").c_str()), 1);
    d = LinhaEmVigor();
    VERIFICA_IGUAL(d.BaudRate, 19200);
    VERIFICA_IGUAL(d.StopBits, ONESTOPBIT);
    VERIFICA_IGUAL(d.fOutxCtsFlow, 0);
    VERIFICA_IGUAL(d.fOutX, 0);
    UmaResposta(VEL_LeIdent('1'));
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);

    // A text the parser refuses applies nothing: the line keeps its speed.
    VERIFICA_IGUAL(VEL_AbreSerial((Porta + ":1200,n,8,1").c_str()), 1);
    VERIFICA_IGUAL(VEL_AbreSerial((Porta + ":2400,n,8,1,z").c_str()), -1);
    VERIFICA_IGUAL(LinhaEmVigor().BaudRate, 1200);
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);
}

void CenarioCupom()
{
    FUNCAO(VEL_AbreCupomFiscal);
    FUNCAO(VEL_Desc1Lin6Dig);
    FUNCAO(VEL_Desc2Lin13Dig);
    FUNCAO(VEL_Subtotal);
    FUNCAO(VEL_Totaliza);
    FUNCAO(VEL_DescFormPag);
    FUNCAO(VEL_FechaCupom);
    FUNCAO(VEL_Erro);
    AbrePortaImpressora();

    Aceita(VEL_AbreCupomFiscal('1'));
    Aceita(VEL_Desc1Lin6Dig("F", "000001", '0', "01,00", "000000250", "00250", "PAO FRANCES", '1'));
    Aceita(VEL_Desc2Lin13Dig("I", "7891234567890", '0', "02,00", "000000100", "00200", "UN",
                             "AGUA MINERAL 500ML", '1'));
    Aceita(VEL_Subtotal('1'));
    Aceita(VEL_Totaliza('1', "000000000000", '1'));
    Aceita(VEL_DescFormPag('A', "000000000450", "DINHEIRO", '1'));
    Aceita(VEL_FechaCupom("OBRIGADO, VOLTE SEMPRE", '1'));

    // A refused argument reaches nothing: no frame, no reply, the code stored.
    VERIFICA_IGUAL(VEL_Desc1Lin6Dig("X", "000001", '0', "01,00", "1", "1", "ITEM", '1'), -1);
    VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_ALIQUOTA);
    VERIFICA(TomaBlocos().empty());
    FechaPortaImpressora();
}

// A long reply: blocks until one holds 0xFF 0x0D, which only the last does.
void VerificaRespostaLonga(int32_t resultado)
{
    VERIFICA_IGUAL(resultado, 1);
    std::vector<std::string> blocos = TomaBlocos();
    EXIGE(!blocos.empty());
    for (std::size_t i = 0; i + 1 < blocos.size(); ++i) VERIFICA(!TemMarcaFim(blocos[i]));
    VERIFICA(TemMarcaFim(blocos.back()));
}

void CenarioRelatorios()
{
    FUNCAO(VEL_LeituraX);
    FUNCAO(VEL_LeMF);
    FUNCAO(VEL_ReducaoZ);
    AbrePortaImpressora();

    VerificaRespostaLonga(VEL_LeituraX('2'));
    // Reading types '0' to '3' collect the long reply whatever the mode says.
    VerificaRespostaLonga(VEL_LeMF('1', "000001", "000009", '1'));

    SYSTEMTIME agora;
    GetLocalTime(&agora);
    char dataHora[13];
    std::snprintf(dataHora, sizeof dataHora, "%02u%02u%02u%02u%02u%02u", agora.wDay, agora.wMonth,
                  agora.wYear % 100, agora.wHour, agora.wMinute, agora.wSecond);
    VerificaRespostaLonga(VEL_ReducaoZ(dataHora, '2'));
    FechaPortaImpressora();
}

void CenarioRespostaLongaEnvia()
{
    FUNCAO(VEL_Envia);
    FUNCAO(VEL_sEnvia);
    AbrePortaImpressora();
    // The X reading's frame straight through the exchange, and through its twin.
    VerificaRespostaLonga(VEL_Envia("\x1B\xCF", 2, '2'));
    VerificaRespostaLonga(VEL_sEnvia("\x1B\xCF", "2", "2"));
    FechaPortaImpressora();
}

// Two amounts of 14 digits, the last two of them decimals, added modulo 10^14.
std::string Soma14(const std::string& a, const std::string& b)
{
    std::string r(14, '0');
    int vaiUm = 0;
    for (int i = 13; i >= 0; --i) {
        int s = (a[i] - '0') + (b[i] - '0') + vaiUm;
        r[i] = static_cast<char>('0' + s % 10);
        vaiUm = s / 10;
    }
    return r;
}

bool SoDigitos(const std::string& s)
{
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return !s.empty();
}

// "=dddddddddddd,dd": the 14 digits, or empty when the field is not an amount.
std::string LeValor(const std::string& campo)
{
    if (campo.size() != 16 || campo[0] != '=' || campo[13] != ',') return {};
    std::string digitos = campo.substr(1, 12) + campo.substr(14, 2);
    return SoDigitos(digitos) ? digitos : std::string();
}

void CenarioMapaResumo()
{
    FUNCAO(VEL_MontaMapaResumo);
    FUNCAO(VEL_LeVersaoDLL);
    AbrePortaImpressora();

    // Blocks still waiting are dropped first: only the record comes back.
    VEL_LeVersaoDLL();
    VERIFICA_IGUAL(VEL_MontaMapaResumo(), 1);
    std::vector<std::string> blocos = TomaBlocos();
    EXIGE(blocos.size() == 1);
    const std::string& r = blocos[0];
    EXIGE(r.size() == 690);

    VERIFICA(SoDigitos(r.substr(0, 8)));      // day, month, year
    VERIFICA(r.substr(4, 2) == "20");
    // What the printer was started with: its cliché, printer code page and
    // escapes in the reply, comes out clean and in Latin-1.
    VERIFICA(r.substr(8, 48) == std::string(ClicheImpressora).append(48 - std::strlen(ClicheImpressora), ' '));
    VERIFICA(r.substr(248, 4) == NumeroImpressora);
    VERIFICA(SoDigitos(r.substr(252, 4)));    // counter plus one

    // The grand total is the sum of every amount that the record shows.
    std::string soma(14, '0');
    for (int k = 0; k < 16; ++k) {
        std::string entrada = r.substr(271 + 23 * k, 23);
        if (entrada == std::string(23, ' ')) continue;
        VERIFICA(entrada[0] == 'T' && entrada[3] == ',' && entrada[6] == '%');
        std::string valor = LeValor(entrada.substr(7));
        VERIFICA(!valor.empty());
        if (!valor.empty()) soma = Soma14(soma, valor);
    }
    const struct { std::size_t posicao; char letra; } codigos[] = {{639, 'I'}, {656, 'N'}, {673, 'F'}};
    for (const auto& c : codigos) {
        VERIFICA(r[c.posicao] == c.letra);
        std::string valor = LeValor(r.substr(c.posicao + 1, 16));
        VERIFICA(!valor.empty());
        if (!valor.empty()) soma = Soma14(soma, valor);
    }
    VERIFICA(r.substr(256, 15) == soma.substr(0, 12) + "," + soma.substr(12, 2));
    FechaPortaImpressora();
}

void CenarioTempoEsgotado()
{
    FUNCAO(VEL_Envia);
    FUNCAO(VEL_Erro);
    AbrePortaImpressora();
    // Nothing written, nothing answered: 50 polls of 100 ms, none of them
    // waiting in the read.
    ULONGLONG inicio = GetTickCount64();
    VERIFICA_IGUAL(VEL_Envia("", 0, '1'), -1);
    ULONGLONG decorrido = GetTickCount64() - inicio;
    VERIFICA_IGUAL(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    VERIFICA(decorrido >= 4900);
    VERIFICA(decorrido < 15000);
    VERIFICA(TomaBlocos().empty());
    FechaPortaImpressora();
}

void CenarioSoEscrita()
{
    FUNCAO(VEL_Envia);
    FUNCAO(VEL_LeIdent);
    FUNCAO(VEL_Status);
    AbrePortaImpressora();
    // '0' returns at once; the reply waits in the driver for the next exchange.
    VERIFICA_IGUAL(VEL_LeIdent('0'), 1);
    VERIFICA_IGUAL(VEL_Status(), 0);
    Sleep(300);
    std::string depois = UmaResposta(VEL_Envia("", 0, '1'));
    std::string direta = UmaResposta(VEL_LeIdent('1'));
    VERIFICA(depois == direta);
    FechaPortaImpressora();
}

void CenarioVersaoEGemeos()
{
    FUNCAO(VEL_LeVersaoDLL);
    FUNCAO(VEL_Resposta);
    FUNCAO(VEL_sResposta);
    FUNCAO(VEL_sEnvia);
    FUNCAO(VEL_Status);

    TomaBlocos();
    VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    char area[100];
    std::memset(area, '#', sizeof area);
    VERIFICA_IGUAL(VEL_Resposta(area, sizeof area), 26);
    VERIFICA(std::string(area, 26) == "Velmor KT772 32bits V01.07");
    VERIFICA(area[26] == '#');

    AbrePortaImpressora();
    VERIFICA_IGUAL(VEL_sEnvia("\x1B\xEC", "2", "1"), 1);
    VERIFICA_IGUAL(VEL_Status(), 1);
    int32_t n = VEL_sResposta(area, "4");
    VERIFICA(n > 0);
    VERIFICA_IGUAL(VEL_Status(), 0);
    FechaPortaImpressora();
}

// A file's DACL as the system shows it.
struct Ace {
    BYTE tipo = 0, flags = 0;
    ACCESS_MASK mascara = 0;
    std::string sid;  // S-1-...
};
struct Dacl {
    bool presente = false;  // false: a NULL DACL, which lets everyone in
    bool protegida = false;
    std::vector<Ace> aces;
    std::string sddl;  // for the messages
};

std::string TextoSid(PSID sid)
{
    char* t = nullptr;
    if (!ConvertSidToStringSidA(sid, &t)) return "?";
    std::string s(t);
    LocalFree(t);
    return s;
}

// This process's user, from its token.
std::string UsuarioDoProcesso()
{
    HANDLE token = nullptr;
    EXIGE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    alignas(TOKEN_USER) unsigned char usuario[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD n = 0;
    const BOOL lido = GetTokenInformation(token, TokenUser, usuario, sizeof usuario, &n);
    CloseHandle(token);
    EXIGE(lido);
    return TextoSid(reinterpret_cast<TOKEN_USER*>(usuario)->User.Sid);
}

Dacl LeDacl(const std::string& arquivo)
{
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    EXIGE(GetNamedSecurityInfoA(arquivo.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &acl,
                                nullptr, &sd) == ERROR_SUCCESS);
    Dacl d;
    SECURITY_DESCRIPTOR_CONTROL controle = 0;
    DWORD revisao = 0;
    if (GetSecurityDescriptorControl(sd, &controle, &revisao)) {
        d.presente = (controle & SE_DACL_PRESENT) != 0 && acl != nullptr;
        d.protegida = (controle & SE_DACL_PROTECTED) != 0;
    }
    for (DWORD i = 0; d.presente && i < acl->AceCount; ++i) {
        void* p = nullptr;
        if (!GetAce(acl, i, &p)) break;
        const auto* h = static_cast<const ACE_HEADER*>(p);
        Ace a;
        a.tipo = h->AceType;
        a.flags = h->AceFlags;
        // Allowed and denied ACEs have the same layout; others keep no SID here.
        if (a.tipo == ACCESS_ALLOWED_ACE_TYPE || a.tipo == ACCESS_DENIED_ACE_TYPE) {
            const auto* e = static_cast<ACCESS_ALLOWED_ACE*>(p);
            a.mascara = e->Mask;
            a.sid = TextoSid(const_cast<DWORD*>(&e->SidStart));
        }
        d.aces.push_back(a);
    }
    char* t = nullptr;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorA(sd, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &t,
                                                             nullptr)) {
        d.sddl = t;
        LocalFree(t);
    }
    LocalFree(sd);
    return d;
}

// Protected, and one ACE: all access for the user alone.
bool SoDoUsuario(const Dacl& d, const std::string& eu)
{
    return d.presente && d.protegida && d.aces.size() == 1 && d.aces[0].tipo == ACCESS_ALLOWED_ACE_TYPE &&
           d.aces[0].flags == 0 && d.aces[0].mascara == FILE_ALL_ACCESS && d.aces[0].sid == eu;
}

// Someone other than the user and SYSTEM may come in.
bool AbertaAOutros(const Dacl& d, const std::string& eu)
{
    if (!d.presente) return true;
    for (const Ace& a : d.aces) {
        if (a.tipo != ACCESS_DENIED_ACE_TYPE && a.sid != eu && a.sid != "S-1-5-18") return true;
    }
    return false;
}

// A file made here with default security, or with the user's protected DACL
// (written in SDDL, not the way the library builds it).
std::string CriaArquivo(const std::string& caminho, const std::string& dacl, const std::string& texto)
{
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!dacl.empty()) EXIGE(ConvertStringSecurityDescriptorToSecurityDescriptorA(dacl.c_str(), SDDL_REVISION_1, &sd,
                                                                                 nullptr));
    SECURITY_ATTRIBUTES atributos {sizeof atributos, sd, FALSE};
    DeleteFileA(caminho.c_str());
    HANDLE h = CreateFileA(caminho.c_str(), GENERIC_WRITE, 0, sd ? &atributos : nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (sd) LocalFree(sd);
    EXIGE(h != INVALID_HANDLE_VALUE);
    DWORD escritos = 0;
    const BOOL escrito = WriteFile(h, texto.data(), static_cast<DWORD>(texto.size()), &escritos, nullptr);
    CloseHandle(h);
    EXIGE(escrito && escritos == texto.size());
    return caminho;
}

std::string LeArquivo(const std::string& caminho)
{
    std::string texto;
    FILE* f = std::fopen(caminho.c_str(), "rb");
    EXIGE(f != nullptr);
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) texto.append(b, n);
    std::fclose(f);
    return texto;
}

// The DACL of a trace file the library made. Where the system keeps a file's
// security, exactly the user's protected one. Wine keeps none (only a Unix
// mode, from which it shows SYSTEM, the owner and Everyone): there no one but
// the user and SYSTEM, and a file made with default security beside it must
// show someone else, or the check could not tell the two apart.
void VerificaPrivado(const std::string& pasta, const std::string& arquivo)
{
    const std::string eu = UsuarioDoProcesso();
    const std::string sonda = pasta + "kt772-sonda-acl.tmp";
    const bool guardada = SoDoUsuario(LeDacl(CriaArquivo(sonda, "D:P(A;;FA;;;" + eu + ")", "")), eu);
    const Dacl comum = LeDacl(CriaArquivo(sonda, "", ""));
    DeleteFileA(sonda.c_str());
    const Dacl d = LeDacl(arquivo);
    if (guardada) {
        if (!SoDoUsuario(d, eu)) Falhas.push_back("the trace's DACL is " + d.sddl + ", not only " + eu + "'s");
        return;
    }
    std::printf("    the folder keeps no file security: the DACL comes from the file's mode\n");
    if (!AbertaAOutros(comum, eu)) {
        throw Falha{"a file with default security shows " + comum.sddl + " here: no private file can be told apart"};
    }
    if (AbertaAOutros(d, eu)) Falhas.push_back("the trace's DACL " + d.sddl + " lets others in");
    bool meu = false;
    for (const Ace& a : d.aces) meu = meu || (a.tipo == ACCESS_ALLOWED_ACE_TYPE && a.sid == eu);
    VERIFICA(meu);
}

// The folder the DLL under test was loaded from, with its separator.
std::string PastaDaDll()
{
    char caminho[MAX_PATH] = {};
    EXIGE(GetModuleFileNameA(Dll, caminho, MAX_PATH) > 0);
    std::string pasta(caminho);
    pasta.erase(pasta.find_last_of("\\/") + 1);
    return pasta;
}

// A path as the trace writes it: a backslash, as any byte it escapes, \x5c.
std::string ComoNoRastro(const std::string& caminho)
{
    std::string t;
    for (const char c : caminho) t += c == '\\' ? std::string("\\x5c") : std::string(1, c);
    return t;
}

// KT772_32.ini beside the DLL, read at the process's first call: the port
// map takes COM3 to the printer's COM7 and the trace goes to a file beside
// it. Alone in its process (WindowsTrace), before any other call.
void CenarioRastro()
{
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_LeIdent);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini", rastro = pasta + "kt772-rastro.txt";
    DeleteFileA(rastro.c_str());
    CriaArquivo(ini, "", "[rastro]\r\narquivo = kt772-rastro.txt\r\n[portas]\r\nCOM3 = " + Porta + "\r\n");
    const int32_t aberta = VEL_AbreSerial("COM3:9600,n,8,1");
    DeleteFileA(ini.c_str());
    EXIGE(aberta == 1);
    VERIFICA(!UmaResposta(VEL_LeIdent('1')).empty());
    FechaPortaImpressora();
    // A port that does not exist: the system's reason, as the trace names it.
    SetLastError(0);
    VERIFICA_IGUAL(VEL_AbreSerial("COM200:9600,n,8,1"), -1);
    const DWORD razao = GetLastError();
    VERIFICA(razao != 0);

    const std::string texto = LeArquivo(rastro);
    VerificaPrivado(pasta, rastro);
    DeleteFileA(rastro.c_str());
    const std::string esperados[] = {
        "# kt772 trace 1: process ",
        " settings " + ComoNoRastro(ini) + "\n",
        " call VEL_AbreSerial(\"COM3:9600,n,8,1\")\n",
        " port COM3 " + Porta + "\n",
        " return VEL_AbreSerial 1 UltimoErro 0x00000000 ",
        " call VEL_LeIdent('1')\n",
        " write 2 1b ",
        " read ",
        " block ",
        " return VEL_LeIdent 1 UltimoErro ",
        " fail open GetLastError " + std::to_string(razao) + " ",
        " return VEL_AbreSerial -1 ",
    };
    std::size_t desde = 0;
    for (const std::string& e : esperados) {
        const std::size_t i = texto.find(e, desde);
        if (i == std::string::npos) {
            Falhas.push_back("the trace has no \"" + e + "\" in order:\n" + texto);
            return;
        }
        desde = i + e.size();
    }
}

// A trace file that is there already, private to the user, is appended to
// as it is, its DACL unchanged. Alone in its process (WindowsTraceExisting).
void CenarioRastroExistente()
{
    FUNCAO(VEL_LeVersaoDLL);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini", rastro = pasta + "kt772-rastro-existente.txt";
    const std::string antigo = "# kt772 trace 1: process 1\n2024-05-02 10:15:00.118 call VEL_LeVersaoDLL()\n";
    const Dacl antes = LeDacl(CriaArquivo(rastro, "D:P(A;;FA;;;" + UsuarioDoProcesso() + ")", antigo));
    CriaArquivo(ini, "", "[rastro]\r\narquivo = kt772-rastro-existente.txt\r\n");
    VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    DeleteFileA(ini.c_str());
    const std::string texto = LeArquivo(rastro);
    const Dacl depois = LeDacl(rastro);
    DeleteFileA(rastro.c_str());
    VERIFICA(texto.compare(0, antigo.size(), antigo) == 0);
    VERIFICA(texto.find(" call VEL_LeVersaoDLL()\n", antigo.size()) != std::string::npos);
    if (depois.sddl != antes.sddl) Falhas.push_back("the trace's DACL was " + antes.sddl + ", now " + depois.sddl);
}

// A trace file someone made first with the folder's security (which others
// may read) is not used: nothing appended, its DACL unchanged, the calls as
// without a trace. Nor is a pipe whose server never reads. Alone in its
// process (WindowsTraceRefused): the settings are read at the first call.
void CenarioRastroRecusado()
{
    FUNCAO(VEL_LeVersaoDLL);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini", rastro = pasta + "kt772-rastro-alheio.txt";
    const std::string antigo = "# kt772 trace 1: process 1\n";
    const Dacl antes = LeDacl(CriaArquivo(rastro, "", antigo));
    EXIGE(AbertaAOutros(antes, UsuarioDoProcesso()));  // else it would be a private file
    CriaArquivo(ini, "", "[rastro]\r\narquivo = kt772-rastro-alheio.txt\r\n");
    SetLastError(1234);
    VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    VERIFICA_IGUAL(GetLastError(), 1234);
    DeleteFileA(ini.c_str());
    const std::string texto = LeArquivo(rastro);
    const Dacl depois = LeDacl(rastro);
    DeleteFileA(rastro.c_str());
    if (texto != antigo) Falhas.push_back("the file others may read was written:\n" + texto);
    if (depois.sddl != antes.sddl) Falhas.push_back("the file's DACL was " + antes.sddl + ", now " + depois.sddl);
}

void CenarioRastroPipe()
{
    FUNCAO(VEL_LeVersaoDLL);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini";
    const std::string nome = "\\\\.\\pipe\\kt772-rastro-" + std::to_string(GetCurrentProcessId());
    // One byte of buffer, and no one reads: a trace that used it would block.
    HANDLE servidor = CreateNamedPipeA(nome.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 1, 1, 0,
                                       nullptr);
    EXIGE(servidor != INVALID_HANDLE_VALUE);
    CriaArquivo(ini, "", "[rastro]\r\narquivo = " + nome + "\r\n");
    const DWORD inicio = GetTickCount();
    for (int i = 0; i < 50; ++i) VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    VERIFICA(GetTickCount() - inicio < 5000);
    DeleteFileA(ini.c_str());
    // Opened and closed again, or never connected: nothing waits in it.
    DWORD disponiveis = 0;
    if (PeekNamedPipe(servidor, nullptr, 0, nullptr, &disponiveis, nullptr)) VERIFICA_IGUAL(disponiveis, 0);
    CloseHandle(servidor);
}

// A symbolic link as the trace, to a private file of the user: the link is
// not followed, the file it names stays as it was. Where no link can be made
// (no privilege; Wine) the scenario is skipped.
// Alone in its process (WindowsTraceLink).
void CenarioRastroLink()
{
    FUNCAO(VEL_LeVersaoDLL);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini", alvo = pasta + "kt772-rastro-alvo.txt",
                      link = pasta + "kt772-rastro-link.txt";
    const std::string antigo = "# kt772 trace 1: process 1\n";
    CriaArquivo(alvo, "D:P(A;;FA;;;" + UsuarioDoProcesso() + ")", antigo);
    DeleteFileA(link.c_str());
    if (!CreateSymbolicLinkA(link.c_str(), alvo.c_str(), 0)) {
        const DWORD e = GetLastError();
        DeleteFileA(alvo.c_str());
        throw Pulo{"no symbolic link made here (error " + std::to_string(e) + ")"};
    }
    // Wine's CreateSymbolicLinkA says yes and makes nothing.
    const DWORD atributos = GetFileAttributesA(link.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES || !(atributos & FILE_ATTRIBUTE_REPARSE_POINT)) {
        DeleteFileA(alvo.c_str());
        throw Pulo{"no symbolic link made here"};
    }
    CriaArquivo(ini, "", "[rastro]\r\narquivo = kt772-rastro-link.txt\r\n");
    VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    DeleteFileA(ini.c_str());
    const std::string texto = LeArquivo(alvo);
    DeleteFileA(link.c_str());
    DeleteFileA(alvo.c_str());
    if (texto != antigo) Falhas.push_back("the link was followed:\n" + texto);
}

// At its maximum the trace becomes <name>.1 and a new one begins, again and
// again: the old .1 replaced, both private, each with its header, and the
// last call in the new file. Alone in its process (WindowsTraceRotation).
void CenarioRastroGiro()
{
    FUNCAO(VEL_LeVersaoDLL);
    FUNCAO(VEL_Erro);
    const std::string pasta = PastaDaDll();
    const std::string ini = pasta + "KT772_32.ini", rastro = pasta + "kt772-rastro-giro.txt";
    const std::string velho = rastro + ".1";
    DeleteFileA(rastro.c_str());
    DeleteFileA(velho.c_str());
    CriaArquivo(ini, "", "[rastro]\r\narquivo = kt772-rastro-giro.txt\r\nmaximo = 600\r\n");
    for (int i = 0; i < 40; ++i) VERIFICA_IGUAL(VEL_LeVersaoDLL(), 1);
    VEL_Erro();
    DeleteFileA(ini.c_str());
    const std::string atual = LeArquivo(rastro), anterior = LeArquivo(velho);
    VerificaPrivado(pasta, rastro);
    VerificaPrivado(pasta, velho);
    DeleteFileA(rastro.c_str());
    DeleteFileA(velho.c_str());
    for (const std::string* t : {&atual, &anterior}) {
        VERIFICA(t->size() <= 600);
        VERIFICA(t->rfind("# kt772 trace 1: process " + std::to_string(GetCurrentProcessId()) + "\n", 0) == 0);
    }
    // 40 calls of some 100 bytes: several rotations, the last ones replacing .1.
    VERIFICA(anterior.find(" call VEL_LeVersaoDLL()\n") != std::string::npos);
    const std::string fim = " return VEL_Erro ";
    const std::size_t i = atual.rfind(fim);
    if (i == std::string::npos || atual.find('\n', i) != atual.size() - 1)
        Falhas.push_back("the new file does not end with the last call:\n" + atual);
}

// A network port: COM1 of the settings is rfc2217://ADDRESS of the virtual
// printer (KT772_COM1, set by tests/windows/Rede.sh). The failures' reasons
// come from Winsock, loaded from the system folder, in GetLastError().
void CenarioRede()
{
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_FechaSerial);
    FUNCAO(VEL_LeIdent);
    char endereco[128] = {};
    const DWORD n = GetEnvironmentVariableA("KT772_COM1", endereco, sizeof endereco);
    EXIGE(n > 0 && n < sizeof endereco && std::strncmp(endereco, "rfc2217://", 10) == 0);

    // Through the port map, with the application's settings after "COM1:".
    AbrePortaImpressora();
    Aceita(VEL_LeIdent('1'));
    FechaPortaImpressora();
    // The address itself as the port text.
    EXIGE(VEL_AbreSerial(endereco) == 1);
    VERIFICA(!UmaResposta(VEL_LeIdent('1')).empty());
    VERIFICA_IGUAL(VEL_FechaSerial(), 1);

    char sistema[MAX_PATH] = {}, carregado[MAX_PATH] = {};
    const UINT ns = GetSystemDirectoryA(sistema, MAX_PATH);
    HMODULE ws2 = GetModuleHandleA("ws2_32.dll");
    EXIGE(ws2 != nullptr);
    GetModuleFileNameA(ws2, carregado, MAX_PATH);
    VERIFICA(ns > 0 && _strnicmp(carregado, sistema, ns) == 0);

    // Nothing listens on port 1 of the loopback: refused at once.
    const ULONGLONG inicio = GetTickCount64();
    SetLastError(0);
    VERIFICA_IGUAL(VEL_AbreSerial("tcp://127.0.0.1:1"), -1);
    VERIFICA_IGUAL(GetLastError(), WSAECONNREFUSED);
    VERIFICA(GetTickCount64() - inicio < 3000);
    // A name that does not resolve, in words FormatMessage has.
    SetLastError(0);
    VERIFICA_IGUAL(VEL_AbreSerial("tcp://impressora.invalid:1"), -1);
    VERIFICA_IGUAL(GetLastError(), WSAHOST_NOT_FOUND);
    char texto[256] = {};
    VERIFICA(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, WSAHOST_NOT_FOUND, 0,
                            texto, sizeof texto, nullptr) > 0);
}

struct Cenario {
    const char* nome;
    void (*roda)();
    bool sozinho = false;  // run only when named: it needs a process of its own
};

const Cenario Cenarios[] = {
    {"porta", CenarioPorta},
    {"configuracao", CenarioConfiguracaoRecusada},
    {"linha", CenarioLinhaAplicada},
    {"cupom", CenarioCupom},
    {"relatorios", CenarioRelatorios},
    {"resposta_longa", CenarioRespostaLongaEnvia},
    {"mapa_resumo", CenarioMapaResumo},
    {"tempo_esgotado", CenarioTempoEsgotado},
    {"so_escrita", CenarioSoEscrita},
    {"versao_gemeos", CenarioVersaoEGemeos},
    {"rastro", CenarioRastro, true},
    {"rastro_existente", CenarioRastroExistente, true},
    {"rastro_recusado", CenarioRastroRecusado, true},
    {"rastro_pipe", CenarioRastroPipe, true},
    {"rastro_giro", CenarioRastroGiro, true},
    {"rastro_link", CenarioRastroLink, true},
    {"rede", CenarioRede, true},
};

bool Pedido(const Cenario& c, int argc, char** argv)
{
    const char* nome = c.nome;
    if (argc <= 2) return !c.sozinho;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], nome) == 0) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMn [scenario ...]\n", argv[0]);
        return 2;
    }
    Porta = argv[1];
    Configuracao = Porta + ":9600,n,8,1";
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    // By name, from the program's folder, as an application finds it: a
    // 64-bit process loads only the 64-bit build of the same file name.
    Dll = LoadLibraryA("KT772_32.dll");
    if (Dll == nullptr) {
        std::printf("KT772_32.dll not loaded in a %u-bit process (error %lu)\n",
                    unsigned(sizeof(void*) * 8), GetLastError());
        return 1;
    }
    std::printf("KT772_32.dll loaded in a %u-bit process%s\n", unsigned(sizeof(void*) * 8),
                SobWine() ? " under Wine" : "");

    int passaram = 0, falharam = 0, pulados = 0;
    for (const Cenario& c : Cenarios) {
        if (!Pedido(c, argc, argv)) continue;
        Falhas.clear();
        try {
            c.roda();
        } catch (const Falha& f) {
            Falhas.push_back(f.texto + " (scenario stopped)");
        } catch (const Pulo& p) {
            std::printf("[ SKIPPED ] %s: %s\n", c.nome, p.motivo.c_str());
            ++pulados;
            continue;
        }
        if (Falhas.empty()) {
            std::printf("[       OK ] %s\n", c.nome);
            ++passaram;
        } else {
            std::printf("[  FAILED  ] %s\n", c.nome);
            for (const std::string& f : Falhas) std::printf("    %s\n", f.c_str());
            ++falharam;
        }
    }
    std::printf("%d passed, %d failed, %d skipped\n", passaram, falharam, pulados);
    return falharam == 0 ? 0 : 1;
}
