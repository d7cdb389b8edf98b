// The trace support switches on (KT772_RASTRO, or [rastro] arquivo in
// KT772_32.ini): every exported call, and inside an exchange every frame,
// read, block, time-out and port failure, one line each, appended to a file
// private to its user. The format is the manual's (docs/trace.md):
//
//   2024-05-02 10:15:00.130 call VEL_LeIdent('1')
//   2024-05-02 10:15:00.130 write 2 1b 4e |.N|
//   2024-05-02 10:15:00.231 read 101 5 06 31 2e 32 30 |.1.20|
//   2024-05-02 10:15:00.331 block 5
//   2024-05-02 10:15:00.331 return VEL_LeIdent 1 UltimoErro 0x00000000 201 ms
//
// The trace never changes a result, a code, errno / GetLastError, the queue or
// the polling: every entry point keeps the system's error code, catches its
// own failures, and when the file cannot be opened or written tracing stops
// for the rest of the process. Nor may the file hold a call: a link, a FIFO,
// a device or a file others may read is refused (see AbreArquivoPrivado). Off, each entry point costs one check: callers
// test RastroLigado() first.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace kt772 {

enum class EstadoRastro : uint8_t { Desconhecido, Desligado, Ligado };
// Desconhecido until the first call reads the settings.
inline std::atomic<EstadoRastro> EstadoDoRastro {EstadoRastro::Desconhecido};

// Reads the settings and opens the file (closing one left open, should the
// state have gone back to Desconhecido): whether the trace is on.
bool IniciaRastro() noexcept;

inline bool RastroLigado() noexcept
{
    const EstadoRastro e = EstadoDoRastro.load(std::memory_order_relaxed);
    return e == EstadoRastro::Ligado || (e == EstadoRastro::Desconhecido && IniciaRastro());
}

// What became of the trace, for people (kt772 config): the file the
// settings name (empty when none) and "off", "on", "refused: symbolic link",
// "refused: not a regular file", "refused: owned by another user",
// "refused: group or others have access" or "cannot be written: <reason>".
// Reads the settings and opens the file if no call has yet.
struct SituacaoRastro {
    std::string arquivo;
    std::string estado;
};
SituacaoRastro SituacaoDoRastro();

// ---- Call records (the boundary of the exports) -------------------------
// One argument of an export; tipos, one letter an argument as in the list
// of exports (T D C N U B), says which member holds it; F is a T whose length
// is the next argument's value (a frame, a bank table).
struct ArgumentoRastro {
    const char* texto = nullptr;  // T, F and D; a twin's every text
    int64_t valor = 0;            // C N U B; a twin's count, as the twin reads it
};
void RastroChamada(const char* nome, const char* tipos, const ArgumentoRastro* argumentos, unsigned quantos) noexcept;
void RastroRetorno(const char* nome, int32_t resultado) noexcept;

// ---- The exchange ---------------------------------------------------------
// The frame written (n may be 0: nothing written); times below count from here.
void RastroEscrita(const uint8_t* quadro, uint32_t n);
// A read that delivered bytes.
void RastroLeitura(const uint8_t* bytes, uint32_t n);
void RastroBloco(uint32_t comprimento);
void RastroTempoEsgotado(uint32_t consultas);
// A failed service call: operacao names it ("open", "write", "read", ...),
// codigo is the system's (errno or GetLastError) right after it.
void RastroFalhaPorta(const char* operacao, int32_t codigo);
// The device a port name was taken to mean.
void RastroPorta(std::string_view nome, std::string_view dispositivo);
// A network port's own line, its kind first: "connect ADDRESS", "connected
// ADDRESS N ms", "resolve HOST: reason", "rfc2217 > WILL COM-PORT", ...
void RastroRede(std::string_view linha);

// ---- The line format, apart from the file, so that it can be checked -----
// A text as the trace quotes it: "..." with \xHH for bytes outside 0x20-0x7E
// and for '"' and '\'; past maximo bytes the rest is counted, not shown.
std::string TextoRastro(const char* texto, std::size_t maximo = 256);
// n bytes (none when n < 0) in the same form as a text, NULs included.
std::string BytesContadosRastro(const char* bytes, int64_t n, std::size_t maximo = 256);
// A text as a field of a line (a port's name, a device, a path, the system's
// text of a code): escaped as TextoRastro does, without the quotes or the
// limit; with espacos, blanks too, for a field that ends at a blank.
std::string CampoRastro(std::string_view texto, bool espacos = false);
// A character: 'c', or '\xHH' as above.
std::string CaractereRastro(char c);
// "n hh hh ... |text|": the count, the bytes in hex and as text ('.' where
// they do not print).
std::string BytesRastro(const uint8_t* bytes, uint32_t n);


} // namespace kt772
