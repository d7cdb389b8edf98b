// Reads the library's trace (docs/trace.md): the one reader that kt772-emu's
// --replay and `kt772 rastro` share.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace kt772rastro {

enum class TipoEvento : uint8_t {
    Chamada,      // call NAME(ARGS)
    Retorno,      // return NAME R UltimoErro 0xHHHHHHHH MS ms
    Escrita,      // write N HEX |TEXT|
    Leitura,      // read MS N HEX |TEXT|
    Bloco,        // block N
    TempoEsgotado,// timeout MS P polls
    Falha,        // fail OP errno|GetLastError N TEXT
    Porta,        // port NAME DEVICE
    Nota,         // settings, skipped, and any other word: kept as text
};

struct Evento {
    TipoEvento tipo;
    unsigned linha;                 // from 1
    int64_t instante;               // ms since 1970 (the line's local time, as written)
    std::string nome;               // Chamada, Retorno: the export; Falha: the operation
    std::string texto;              // Chamada: the arguments; Falha: the system's text; Porta: the device; Nota: the line
    std::vector<uint8_t> bytes;     // Escrita, Leitura
    int64_t valor = 0;              // Retorno: the result; Bloco: its length; Falha: the system's code;
                                    // Leitura, TempoEsgotado: ms from the write
    int64_t codigo = 0;             // Retorno: UltimoErro; TempoEsgotado: the poll budget
    int64_t duracao = 0;            // Retorno: ms
};

// True when the text's first line is a trace's header.
bool EhRastro(const std::string& primeiraLinha);

// Every event of the trace in file order; false, with erro naming the line,
// when a line is malformed (a count that does not match its bytes, bad hex,
// no time stamp, a number out of range). Total: any bytes at all give events
// or that error, never an exception. CRLF line ends are read as LF. The
// library ends every line it writes, so a last line without its end is one
// the disk cut short: it is left out and named in aviso, and the events
// before it are kept.
bool LeRastro(std::istream& entrada, std::vector<Evento>& eventos, std::string& erro, std::string* aviso = nullptr);

} // namespace kt772rastro
