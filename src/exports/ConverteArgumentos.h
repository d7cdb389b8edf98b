// How the string twins read their texts. A NULL text reads as an empty one:
// the character 0, the value 0.
#pragma once

#include <cstdint>

namespace kt772 {

// The text's first byte.
char ArgumentoCaractere(const char* texto);
// Leading white space, one optional sign, decimal digits up to the first other
// byte; 0 without digits. Values past 32 bits stop at its limits.
int32_t ArgumentoNumero(const char* texto);
uint32_t ArgumentoContagem(const char* texto);
// The low 8 bits of the decimal value: "255" and "-1" give 255, "256" gives 0.
int32_t ArgumentoByte(const char* texto);

} // namespace kt772
