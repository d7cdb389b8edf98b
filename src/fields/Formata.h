// Field encoders: each validates one caller text and writes one frame field.
// Each returns 1, or stores its own code and returns -1.
#pragma once

#include <cstdint>

namespace kt772 {

// Fixed-width text, left-aligned, blank-filled, cut to largura. Code 0x20000013.
int32_t FormataTexto(uint8_t* dest, const char* texto, uint32_t largura);
// Free text ended by terminador inside maximo bytes; *usado gets the bytes used,
// terminator included, on success and on failure. Code 0x20000013.
int32_t FormataTextoLivre(uint8_t* dest, const char* texto, uint32_t maximo, uint32_t* usado,
                          uint8_t terminador);
// 1-based position of terminador among the first maximo bytes, not past a NUL; 0 if none.
uint32_t PosicaoTerminador(const uint8_t* dados, uint32_t maximo, uint8_t terminador);

// Right-aligned, '0'-filled digit fields. Code 0x20000012.
int32_t FormataNumero(uint8_t* dest, const char* texto, uint32_t largura);
int32_t FormataHexa(uint8_t* dest, const char* texto, uint32_t largura);
int32_t FormataValor(uint8_t* dest, const char* texto, uint32_t largura);
// Four digits, two integer and two decimal. Code 0x20000014.
int32_t FormataQuantidade(uint8_t* dest, const char* texto);
// Tax code, two bytes. Code 0x20000011.
int32_t FormataAliquota(uint8_t* dest, const char* texto);
// Date (and time) in layout formato '0' to '3'. Codes 0x20000021, 0x20000022.
int32_t FormataDataHora(char formato, uint8_t* dest, const char* texto);

} // namespace kt772
