// The operations that assemble the summary map record out of the printer's
// replies. VEL_MontaMapaResumo (include/kt772.h) runs them in order; they are
// declared here so that tests can reach the ones whose effect a record hides.
#pragma once

#include <array>
#include <cstdint>

namespace kt772 {

// Every reply is taken into this area; the largest reply read is the fiscal
// registers (315 bytes), the others at most 300, so the bytes after a reply
// always keep what was preset.
inline constexpr uint32_t TamanhoAreaResposta = 315;
using AreaResposta = std::array<uint8_t, TamanhoAreaResposta>;

// Printer bytes 0xA0 to 0xDF in Latin-1.
inline constexpr uint8_t PrimeiroAcento = 0xA0;
inline constexpr uint32_t QuantidadeAcentos = 64;
extern const uint8_t TabelaAcentos[QuantidadeAcentos];

// Drops every block waiting in the queue.
void DescartaRespostas();

// Puts '0' in front of the NUL-terminated texto until it has largura
// characters; a longer text stays as it is. texto has room for largura + 1.
void CompletaZeros(char* texto, uint32_t largura);

// valor in decimal ('-' first when negative), zero-filled to largura; the
// characters only, no terminator. Returns the number written (largura, or
// more when the value does not fit: callers keep their values in range).
uint32_t EscreveDecimal(int32_t valor, uint8_t* destino, uint32_t largura);

// As EscreveDecimal in base 16, lower-case, followed by a NUL.
void EscreveHexa(int32_t valor, char* destino, uint32_t largura);

// The number in the first largura (at most 14) bytes of origem, read as
// decimal text: blanks skipped, an optional sign, digits up to the first other
// byte; a NUL that shortens the text is made up with leading zeros.
int32_t ExtraiNumero(const uint8_t* origem, uint32_t largura);

// 10 x high nibble + low nibble.
int32_t DecodificaBCD(uint8_t byte);

// Cleans the cliché text in place from posicao: drops escapes with their
// parameter and the blanks that open each line (overwritten with 0x00),
// translates accented printer bytes; stops at the first 0xFF, and stores one
// after 300 bytes visited when none came.
void LimpaTexto(AreaResposta& area, uint32_t posicao);

// Copies one cleaned cliché line from *posicao into a 48-byte field and moves
// *posicao past what it took.
void ExtraiLinhaCliche(const AreaResposta& area, uint32_t* posicao, uint8_t* linha);

// Writes the 16-byte amount field of a 14-character total.
void EscreveTotal(uint8_t* destino, const uint8_t* total);

// Adds a 14-character total into totalGeral (14 digits), modulo 10^14.
void SomaTotal(const uint8_t* total, uint8_t* totalGeral);

// Hands a finished block to the queue. 1; or -1 when the queue refused it
// (its code stored there), and then the block is freed.
int32_t EntregaRegistro(uint8_t* registro, uint32_t comprimento);

} // namespace kt772
