// The frame builder: a command appends its fields in frame order, one call a
// field, and ends with envia(). The first failing field stores its code (the
// command's code for that field, after the encoder's own) and every later call
// does nothing; envia() then returns -1 without writing.
//
//   return Quadro(0xF2)
//       .letra(letra, 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
//       .numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
//       .textoLivre(texto, 48, 0xFF, KT772_ERRO_TEXTO_COMANDO)
//       .envia(modo);
#pragma once

#include <cstdint>
#include <initializer_list>

namespace kt772 {

class Quadro {
public:
    static constexpr uint32_t Capacidade = 512;

    // 0x1B and the command byte.
    explicit Quadro(uint8_t comando);
    // A frame that does not start with 0x1B (the given bytes, in order).
    static Quadro Bytes(std::initializer_list<uint8_t> inicio);

    // Fixed bytes, sent as they stand.
    Quadro& byte(uint8_t b);
    Quadro& fixo(const char* bytes);   // a literal such as "000"

    // Encoded fields; codigo is the command's code for the field.
    Quadro& texto(const char* t, uint32_t largura, int32_t codigo);
    Quadro& textoLivre(const char* t, uint32_t maximo, uint8_t terminador, int32_t codigo);
    Quadro& numero(const char* t, uint32_t largura, int32_t codigo);
    Quadro& hexa(const char* t, uint32_t largura, int32_t codigo);
    Quadro& valor(const char* t, uint32_t largura, int32_t codigo);
    Quadro& quantidade(const char* t, int32_t codigo);
    Quadro& aliquota(const char* t, int32_t codigo);
    Quadro& dataHora(char formato, const char* t, int32_t codigo);

    // One character, accepted when de <= c <= ate compared as signed bytes
    // (so no byte from 0x80 is ever in range).
    Quadro& letra(char c, char de, char ate, int32_t codigo);
    // One character, sent as it stands.
    Quadro& caractere(char c);
    // A check the encoders do not cover: fails the frame with codigo unless ok.
    Quadro& exige(bool ok, int32_t codigo);

    bool falhou() const { return falha_; }
    const uint8_t* dados() const { return bytes_; }
    uint32_t comprimento() const { return n_; }

    // -1 when a field failed, else VEL_Envia with the bytes built and modo.
    int32_t envia(char modo) const;

private:
    Quadro() = default;
    uint8_t* cursor(uint32_t largura);  // room for largura more bytes, or nullptr once failed

    uint8_t bytes_[Capacidade] = {};
    uint32_t n_ = 0;
    bool falha_ = false;
};

} // namespace kt772
