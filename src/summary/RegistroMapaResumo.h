// The summary map record: 690 bytes of fixed layout, built in a 700-byte heap
// buffer preset to blanks and queued as one block. One byte per character;
// cliché lines are Latin-1, numbers ASCII digits, ',' the decimal separator.
// No field is NUL-terminated and no separator stands between fields.
#pragma once

#include <cstdint>

namespace kt772 {

// The buffer is larger than the block: its last 10 bytes never reach the queue.
inline constexpr uint32_t TamanhoBufferRegistro = 700;
inline constexpr uint32_t ComprimentoRegistro = 690;
inline constexpr uint8_t PreenchimentoRegistro = 0x20;

// Fiscal date: day and month 2 digits, year 4 digits, zero-filled.
inline constexpr uint32_t PosicaoDia = 0;
inline constexpr uint32_t LarguraDia = 2;
inline constexpr uint32_t PosicaoMes = 2;
inline constexpr uint32_t LarguraMes = 2;
inline constexpr uint32_t PosicaoAno = 4;
inline constexpr uint32_t LarguraAno = 4;
inline constexpr int32_t SeculoAno = 2000;

// Three cliché lines of 48 bytes, left-aligned, rest blank.
inline constexpr uint32_t PosicaoCliche = 8;
inline constexpr uint32_t LarguraLinhaCliche = 48;
inline constexpr uint32_t QuantidadeLinhasCliche = 3;

// User information, two halves of 48 bytes copied as they are.
inline constexpr uint32_t PosicaoInfoUsuario = 152;
inline constexpr uint32_t LarguraMetadeInfo = 48;
inline constexpr uint32_t LarguraInfoUsuario = 2 * LarguraMetadeInfo;

// Identification bytes, copied as they are, NUL from the first NUL on.
inline constexpr uint32_t PosicaoIdentificacao = 248;
inline constexpr uint32_t LarguraIdentificacao = 4;

// Counter plus one, 4 digits, zero-filled.
inline constexpr uint32_t PosicaoContador = 252;
inline constexpr uint32_t LarguraContador = 4;

// Totals as the printer holds them: 14 digits, the last two decimals.
inline constexpr uint32_t DigitosTotal = 14;
inline constexpr uint32_t DigitosInteirosTotal = 12;

// TotalGeral: 12 digits, ',', 2 digits (no '=').
inline constexpr uint32_t PosicaoTotalGeral = 256;
inline constexpr uint32_t LarguraTotalGeral = DigitosTotal + 1;

// Amount field: '=', 12 digits, ',', 2 digits.
inline constexpr uint32_t LarguraCampoValor = DigitosTotal + 2;

// Sixteen tax-rate entries of 23 bytes: "T", 2 digits, ",", 2 digits, "%",
// amount field. An absent rate leaves its 23 bytes blank in place.
inline constexpr uint32_t PosicaoAliquotas = 271;
inline constexpr uint32_t QuantidadeAliquotas = 16;
inline constexpr uint32_t LarguraEntradaAliquota = 23;
inline constexpr uint32_t EntradaLetra = 0;
inline constexpr uint32_t EntradaTaxaInteira = 1;   // 2 bytes
inline constexpr uint32_t EntradaVirgula = 3;
inline constexpr uint32_t EntradaTaxaDecimal = 4;   // 2 bytes
inline constexpr uint32_t EntradaPorcento = 6;
inline constexpr uint32_t EntradaValor = 7;         // amount field

constexpr uint32_t PosicaoEntradaAliquota(uint32_t k)
{
    return PosicaoAliquotas + LarguraEntradaAliquota * k;
}

// Totals of the tax codes I, N and F: the letter, then an amount field.
inline constexpr uint32_t PosicaoLetraI = 639;
inline constexpr uint32_t PosicaoTotalI = 640;
inline constexpr uint32_t PosicaoLetraN = 656;
inline constexpr uint32_t PosicaoTotalN = 657;
inline constexpr uint32_t PosicaoLetraF = 673;
inline constexpr uint32_t PosicaoTotalF = 674;

static_assert(PosicaoCliche + QuantidadeLinhasCliche * LarguraLinhaCliche == PosicaoInfoUsuario);
static_assert(PosicaoInfoUsuario + LarguraInfoUsuario == PosicaoIdentificacao);
static_assert(PosicaoIdentificacao + LarguraIdentificacao == PosicaoContador);
static_assert(PosicaoContador + LarguraContador == PosicaoTotalGeral);
static_assert(PosicaoTotalGeral + LarguraTotalGeral == PosicaoAliquotas);
static_assert(EntradaValor + LarguraCampoValor == LarguraEntradaAliquota);
static_assert(PosicaoEntradaAliquota(QuantidadeAliquotas) == PosicaoLetraI);
static_assert(PosicaoLetraI + 1 == PosicaoTotalI && PosicaoTotalI + LarguraCampoValor == PosicaoLetraN);
static_assert(PosicaoLetraN + 1 == PosicaoTotalN && PosicaoTotalN + LarguraCampoValor == PosicaoLetraF);
static_assert(PosicaoLetraF + 1 == PosicaoTotalF && PosicaoTotalF + LarguraCampoValor == ComprimentoRegistro);
static_assert(ComprimentoRegistro <= TamanhoBufferRegistro);

// Queued instead of the record when the printer's firmware is not served:
// "Comando não suportado para esta versão de IF" in Latin-1, 44 bytes and a NUL.
inline constexpr uint32_t ComprimentoMensagemRecusa = 44;
extern const uint8_t MensagemVersaoNaoSuportada[ComprimentoMensagemRecusa + 1];

} // namespace kt772
