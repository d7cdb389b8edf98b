// The trace's file and lines: see Rastro.h and docs/trace.md.
#include "link/Rastro.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "link/Ajustes.h"
#include "link/Erro.h"
#include "link/platform/Ambiente.h"

namespace kt772 {
namespace {

using Relogio = std::chrono::steady_clock;

// Plain objects only: the library has no start-up or exit code.
struct Arquivo {
    // -1 means no file is open. Whoever closes the file sets it back, so that it isn't closed
    // twice.
    std::intptr_t handle = -1;
    // Bytes in the current file: set on opening, then counted up line by line and compared with
    // maximo to decide when to rotate.
    uint64_t tamanho = 0;
    uint64_t maximo = MaximoRastroPadrao;
    std::string* caminho = nullptr;       // allocated when the trace starts
    char motivo[224] = {};                // why it is off with a file named, "" when on
    // Set by RastroChamada and read by RastroRetorno for the call's duration.
    Relogio::time_point inicioChamada {};
    // Set by each RastroEscrita; reads and timeouts report the milliseconds since then.
    Relogio::time_point inicioTroca {};
};
Arquivo Trace;

constexpr char Hexa[] = "0123456789abcdef";

void AcrescentaHexa(std::string& s, uint8_t b)
{
    s += Hexa[b >> 4];
    s += Hexa[b & 15];
}

bool Imprimivel(uint8_t b) { return b >= 0x20 && b <= 0x7E; }

// "2024-05-02 10:15:00.130 "
std::string Carimbo()
{
    const auto agora = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count();
    const std::time_t segundos = static_cast<std::time_t>(ms / 1000);
    std::tm hora {};
    char texto[96];
    // When the conversion fails the line is still written, stamped "1900-01-00 00:00:00" with the
    // real milliseconds.
    if (!HoraLocal(segundos, hora)) hora = std::tm {};
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", hora.tm_year + 1900, hora.tm_mon + 1,
                  hora.tm_mday, hora.tm_hour, hora.tm_min, hora.tm_sec, static_cast<int>(ms % 1000));
    return texto;
}

// Measured on the steady clock, so a change of the system's time during a call doesn't distort the
// duration.
int64_t MsDesde(Relogio::time_point inicio)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
}

// Cuts the reason to 223 bytes and copies it into a fixed buffer. It allocates nothing, so it
// still works after an allocation has failed.
void Motivo(std::string_view m)
{
    const std::size_t n = m.size() < sizeof Trace.motivo - 1 ? m.size() : sizeof Trace.motivo - 1;
    std::memcpy(Trace.motivo, m.data(), n);
    Trace.motivo[n] = '\0';
}

// The system's reason for the failure just seen.
void MotivoSistema()
{
    // Must run before any other system call, such as the close in Para, can replace the error code
    // it reads.
    Motivo("cannot be written: " + TextoErroSistema(ErroSistema()));
}

// Stops for the rest of the process.
void Para()
{
    // The reason in Trace.motivo is left alone, since SituacaoDoRastro reports it afterwards;
    // callers set it before coming here.
    if (Trace.handle != -1) FechaArquivo(Trace.handle);
    Trace.handle = -1;
    EstadoDoRastro.store(EstadoRastro::Desligado, std::memory_order_relaxed);
}

std::string Cabecalho()
{
    return "# kt772 trace 1: process " + std::to_string(IdProcesso()) + "\n";
}

bool Abre()
{
    std::string motivo;
    Trace.handle = AbreArquivoPrivado(Trace.caminho->c_str(), Trace.tamanho, motivo);
    if (Trace.handle == -1) {
        Motivo(motivo);
        return false;
    }
    // Only an empty file gets the header; a trace continued from an earlier run goes on without a
    // second one. If the header fails, the file stays open and the caller's Para closes it.
    if (Trace.tamanho == 0) {
        const std::string c = Cabecalho();
        if (!AcrescentaArquivo(Trace.handle, c.data(), c.size())) {
            MotivoSistema();
            return false;
        }
        Trace.tamanho = c.size();
    }
    return true;
}

// At maximo bytes the file becomes <name>.1 (one old file kept) and a new one begins.
bool Gira()
{
    // The file is closed before the rename, and the handle cleared so that Para has nothing to
    // close if the rename fails.
    FechaArquivo(Trace.handle);
    Trace.handle = -1;
    const std::string antigo = *Trace.caminho + ".1";
    if (!RenomeiaArquivo(Trace.caminho->c_str(), antigo.c_str())) {
        MotivoSistema();
        return false;
    }
    return Abre();
}

// One line, stamped and ended here.
void Escreve(std::string_view linha)
{
    std::string l = Carimbo();
    l += linha;
    l += '\n';
    // With maximo 100 and 90 bytes written, a 20-byte line would make 110, so the file is rotated
    // first. A line is never split: one longer than maximo goes whole into the new file. When Gira
    // fails it has already stored the reason.
    if (Trace.tamanho > 0 && Trace.tamanho + l.size() > Trace.maximo && !Gira()) {
        Para();
        return;
    }
    if (!AcrescentaArquivo(Trace.handle, l.data(), l.size())) {
        MotivoSistema();
        Para();
        return;
    }
    Trace.tamanho += l.size();
}

// Runs f with the trace on, keeping the caller's errno / GetLastError and
// swallowing the trace's own failures (no heap: the trace stops).
template <typename F>
void Registra(F&& f) noexcept
{
    // Callers build their text inside f, so with the trace off this test is all a call costs here.
    if (EstadoDoRastro.load(std::memory_order_relaxed) != EstadoRastro::Ligado) return;
    GuardaErroSistema guarda;
    try {
        f();
    } catch (...) {
        Motivo("stopped: no memory");
        Para();
    }
}

} // namespace

bool IniciaRastro() noexcept
{
    // Can be called again: the file of an earlier start is closed and its reason cleared before
    // the settings are applied.
    GuardaErroSistema guarda;
    if (Trace.handle != -1) FechaArquivo(Trace.handle);
    Trace.handle = -1;
    Trace.motivo[0] = '\0';
    try {
        const Ajustes& a = AjustesEmVigor();
        if (a.arquivoRastro.empty()) {
            EstadoDoRastro.store(EstadoRastro::Desligado, std::memory_order_relaxed);
            return false;
        }
        // Allocated once and reused by later starts. It is never freed, as a destructor would be
        // exit code.
        if (Trace.caminho == nullptr) Trace.caminho = new std::string;
        *Trace.caminho = a.arquivoRastro;
        Trace.maximo = a.maximoRastro;
        if (!Abre()) {
            Para();
            return false;
        }
        // Stored before the first lines are written: if one of them fails, Para turns the state
        // off, and a store after them would turn it back on without a file.
        EstadoDoRastro.store(EstadoRastro::Ligado, std::memory_order_relaxed);
        if (!a.arquivoLido.empty()) Escreve("settings " + CampoRastro(a.arquivoLido));
        for (const std::string& i : a.ignorados) Escreve("skipped " + CampoRastro(i));
        // Read back rather than assumed, because the lines above may have stopped the trace.
        return EstadoDoRastro.load(std::memory_order_relaxed) == EstadoRastro::Ligado;
    } catch (...) {
        Motivo("stopped: no memory");
        Para();
        return false;
    }
}

SituacaoRastro SituacaoDoRastro()
{
    const bool ligado = RastroLigado();
    SituacaoRastro s;
    s.arquivo = AjustesEmVigor().arquivoRastro;
    if (ligado) s.estado = "on";
    else if (s.arquivo.empty()) s.estado = "off";
    else s.estado = Trace.motivo[0] != '\0' ? Trace.motivo : "off";
    return s;
}

std::string CampoRastro(std::string_view texto, bool espacos)
{
    std::string s;
    s.reserve(texto.size());
    for (const char c : texto) {
        const auto b = static_cast<uint8_t>(c);
        // The backslash is escaped too, so an "\x" in the output can only be an escape: a line end
        // becomes "\x0a" and a backslash "\x5c".
        if (Imprimivel(b) && b != '"' && b != '\\' && !(espacos && b == ' ')) {
            s += c;
        } else {
            s += "\\x";
            AcrescentaHexa(s, b);
        }
    }
    return s;
}

std::string BytesContadosRastro(const char* bytes, int64_t n, std::size_t maximo)
{
    if (bytes == nullptr) return "NULL";
    // A count of zero or below reads no bytes and gives an empty pair of quotes.
    const std::size_t total = n > 0 ? static_cast<std::size_t>(n) : 0;
    std::string s = "\"";
    for (std::size_t i = 0; i < total && i < maximo; ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        if (Imprimivel(b) && b != '"' && b != '\\') {
            s += static_cast<char>(b);
        } else {
            s += "\\x";
            AcrescentaHexa(s, b);
        }
    }
    s += '"';
    // The limit counts source bytes, not characters written: "abcde" with maximo 3 gives "abc" in
    // quotes followed by +2.
    if (total > maximo) s += "+" + std::to_string(total - maximo);
    return s;
}

std::string TextoRastro(const char* texto, std::size_t maximo)
{
    if (texto == nullptr) return "NULL";
    // The full length is passed on, so that the number of bytes left out can be shown.
    return BytesContadosRastro(texto, static_cast<int64_t>(std::strlen(texto)), maximo);
}

std::string CaractereRastro(char c)
{
    const auto b = static_cast<uint8_t>(c);
    std::string s = "'";
    if (Imprimivel(b) && b != '\'' && b != '\\') {
        s += c;
    } else {
        s += "\\x";
        AcrescentaHexa(s, b);
    }
    return s + "'";
}

std::string BytesRastro(const uint8_t* bytes, uint32_t n)
{
    std::string s = std::to_string(n);
    // Four characters for each byte (a space, two hex digits and one in the text column) plus the
    // bars. The bytes 02 41 give "2 02 41 |.A|".
    s.reserve(s.size() + 4 * static_cast<std::size_t>(n) + 4);
    for (uint32_t i = 0; i < n; ++i) {
        s += ' ';
        AcrescentaHexa(s, bytes[i]);
    }
    s += " |";
    for (uint32_t i = 0; i < n; ++i) s += Imprimivel(bytes[i]) ? static_cast<char>(bytes[i]) : '.';
    s += '|';
    return s;
}

void RastroChamada(const char* nome, const char* tipos, const ArgumentoRastro* argumentos, unsigned quantos) noexcept
{
    Registra([&] {
        // Taken before the line is built, so the time in the return line includes writing this
        // one.
        Trace.inicioChamada = Relogio::now();
        std::string l = "call ";
        l += nome;
        l += '(';
        for (unsigned i = 0; i < quantos; ++i) {
            if (i) l += ", ";
            const ArgumentoRastro& a = argumentos[i];
            // tipos holds one letter for each argument, and the letter decides which member of the
            // argument is read.
            switch (tipos[i]) {
            case 'T': l += TextoRastro(a.texto); break;
            // A frame or a bank table: exactly the bytes its count gives, as the
            // library reads them; it need not end in a NUL.
            case 'F': l += BytesContadosRastro(a.texto, i + 1 < quantos ? argumentos[i + 1].valor : 0); break;
            // Only whether a pointer was given is recorded; the bytes behind it are not read.
            case 'D': l += a.texto == nullptr ? "NULL" : "buffer"; break;
            case 'C': l += CaractereRastro(static_cast<char>(a.valor)); break;
            default: l += std::to_string(a.valor); break;
            }
        }
        l += ')';
        Escreve(l);
    });
}

void RastroRetorno(const char* nome, int32_t resultado) noexcept
{
    Registra([&] {
        char codigo[16];
        // The register is not cleared by success, so a call that returned 1 can still show the
        // code of an earlier failure.
        std::snprintf(codigo, sizeof codigo, "0x%08x", static_cast<unsigned>(CodigoUltimoErro()));
        Escreve(std::string("return ") + nome + " " + std::to_string(resultado) + " UltimoErro " + codigo + " " +
                std::to_string(MsDesde(Trace.inicioChamada)) + " ms");
    });
}

void RastroEscrita(const uint8_t* quadro, uint32_t n)
{
    Registra([&] {
        // Restarts the clock for the exchange; every read or timeout up to the next write is
        // measured from here, not from the read before it.
        Trace.inicioTroca = Relogio::now();
        Escreve("write " + BytesRastro(quadro, n));
    });
}

void RastroLeitura(const uint8_t* bytes, uint32_t n)
{
    Registra([&] { Escreve("read " + std::to_string(MsDesde(Trace.inicioTroca)) + " " + BytesRastro(bytes, n)); });
}

void RastroBloco(uint32_t comprimento)
{
    Registra([&] { Escreve("block " + std::to_string(comprimento)); });
}

void RastroTempoEsgotado(uint32_t consultas)
{
    Registra([&] {
        Escreve("timeout " + std::to_string(MsDesde(Trace.inicioTroca)) + " " + std::to_string(consultas) + " polls");
    });
}

void RastroFalhaPorta(const char* operacao, int32_t codigo)
{
    Registra([&] {
        // The system's text is escaped like outside text, so that a line end in it cannot break
        // the record in two.
        Escreve(std::string("fail ") + operacao + " " + NomeErroSistema() + " " + std::to_string(codigo) + " " +
                CampoRastro(TextoErroSistema(codigo)));
    });
}

void RastroPorta(std::string_view nome, std::string_view dispositivo)
{
    // Both come from the application or its settings: a line end or an escape
    // sequence in them would forge lines or reach a terminal.
    Registra([&] { Escreve("port " + CampoRastro(nome, true) + " " + CampoRastro(dispositivo)); });
}

void RastroRede(std::string_view linha)
{
    // Host names and the peer's texts come from outside: escaped as any text.
    Registra([&] { Escreve(CampoRastro(linha)); });
}

} // namespace kt772
