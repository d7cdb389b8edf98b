// The virtual printer's command table: for every command byte the printer
// knows, its name, how its frame ends and the fields it carries, in frame
// order. The cutter and the field checks are driven by this table alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kt772emu {

enum class TipoCampo : uint8_t {
    Fixo,        // literal bytes (extra)
    Digitos,     // '0'-'9'
    Hexa,        // '0'-'9', 'A'-'F', 'a'-'f'
    Valor,       // '0'-'9' and ','
    Quantidade,  // four digits, two integer and two decimal
    Aliquota,    // "F ", "I ", "N " or 'T' and 'A'-'P'
    Texto,       // fixed width, bytes 0x20 and above
    TextoLivre,  // ends at the frame's terminator, bytes 0x0A and above
    Opcao,       // one byte among those of extra
    Data,        // DDMMYY
    DataLonga,   // DDMMYYYY
    DataHora,    // DDMMYYhhmmss
    Dados,       // anything (the bank table)
};

struct Campo {
    const char* nome;
    TipoCampo tipo;
    uint16_t largura;       // 0 for TextoLivre and Dados (the rest of the frame)
    const char* extra;      // Fixo: the literal; Opcao: the bytes accepted
};

enum class FimQuadro : uint8_t {
    Fixo,        // comprimento bytes
    Terminador,  // fixed part, then a field that ends at terminador (at most maximo bytes)
    Pausa,       // fixed part, then a field that ends at 0xFF, at maximo bytes, or when input pauses
    Tabela,      // the two command bytes; the data follows in the next write and ends at a pause
};

// Every command the printer knows, by the export that sends it (without VEL_),
// grouped by family as the library's commands are.
#define KT772_EMU_COMANDOS(X)                                                                                   \
    /* receipt */ X(AbreCupomFiscal) X(IdentConsum) X(CancelaItem) X(Subtotal) X(Totaliza) X(DescFormPag)        \
    X(FechaCupom) X(CupomAdicional) X(CancelaDoc)                                                                 \
    /* item sale */ X(Desc1Lin6Dig) X(Desc2Lin6Dig) X(Desc3Lin6Dig) X(Desc1Lin13Dig) X(Desc2Lin13Dig)            \
    X(Desc3Lin13Dig) X(DescPreUn3d) X(DescPreUn3dF53) X(DescEstendida)                                            \
    /* non-fiscal */ X(CriaCNF) X(AbreX) X(LinhaX) X(FechaX) X(AbreCNFV) X(AbreCNFNV) X(Estorno)                 \
    /* reports */ X(LeituraX) X(ReducaoZ) X(LeMF) X(ImpHora) X(Retrans) X(RecuaCabeca)                            \
    /* programming */ X(PersonaMens) X(CargaAliquota) X(ConfigIF) X(GravaProprietario) X(GravaMoeda)             \
    X(Intervencao) X(HVerao)                                                                                      \
    /* queries */ X(LeStatus) X(LeModelo) X(LeBlocoMF) X(LeBlocoMT) X(LeVersao) X(LeDataMF) X(LeConfig)          \
    X(LeRelogio) X(LeAliquotas) X(LeCliche) X(LeIdent) X(LeMensPer) X(LeEstadoDoc) X(LeRegsFiscais)              \
    X(LeRegsNaoFiscais) X(LeDatasFiscais) X(LeInfoUser)                                                           \
    /* cheques */ X(ChqCanal) X(ChqBanco) X(ChqCidade) X(ChqData) X(ChqFavorecido) X(ChqCorrigeBanco)             \
    X(ChqCarregaBancos) X(ChqLeInfo) X(ChqTexto) X(ChqLeTabCheques) X(ChqValor)                                  \
    /* peripherals */ X(Autentica) X(Guilhotina) X(AbreGaveta)

enum class Cmd : uint8_t {
#define KT772_EMU_ENUM(nome) nome,
    KT772_EMU_COMANDOS(KT772_EMU_ENUM)
#undef KT772_EMU_ENUM
};
#define KT772_EMU_CONTA(nome) +1
inline constexpr std::size_t NumeroComandos = 0 KT772_EMU_COMANDOS(KT772_EMU_CONTA);
#undef KT772_EMU_CONTA

// The export's name of a command, without VEL_.
const char* NomeComando(Cmd c);

struct Comando {
    uint8_t prefixo;          // 0x1B, or 0x08 / 0x1D for the two frames without escape
    uint8_t byte;             // command byte (0 when the frame is the prefix alone)
    uint8_t variante;         // byte at offset 2 that selects this entry, 0 for any
    Cmd id;
    FimQuadro fim;
    uint16_t comprimento;     // Fixo: the whole frame; otherwise the fixed part
    uint16_t maximo;          // Terminador / Pausa: the last field's room, terminator included
    uint8_t terminador;
    bool responde;            // false: the printer never answers (cutter, drawer, announcement)
    std::span<const Campo> campos;  // fields after the command byte(s)

    const char* nome() const { return NomeComando(id); }
};

// Every entry, in command-byte order.
std::span<const Comando> TabelaComandos();

// The entry for a frame that starts with prefixo, byte (and, when the entry
// has a variant, the byte at offset 2); nullptr when no command matches.
// precisaMais is set when the choice needs the byte at offset 2 and n < 3.
const Comando* ProcuraComando(const uint8_t* inicio, std::size_t n, bool& precisaMais);

// The first entry with this export name (with or without VEL_), case-insensitive; nullptr if none.
const Comando* ComandoPorNome(const char* nome);

// Length of a frame's header: 1 for 0x08, 2 otherwise.
inline std::size_t Cabecalho(const Comando& c) { return c.byte == 0 ? 1 : 2; }

} // namespace kt772emu
