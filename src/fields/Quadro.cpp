#include "fields/Quadro.h"

#include <cstring>

#include "exports/Internas.h"
#include "fields/Formata.h"
#include "link/Erro.h"

namespace kt772 {

Quadro::Quadro(uint8_t comando)
{
    bytes_[0] = 0x1B;
    bytes_[1] = comando;
    n_ = 2;
}

Quadro Quadro::Bytes(std::initializer_list<uint8_t> inicio)
{
    Quadro q;
    for (uint8_t b : inicio)
        q.byte(b);
    return q;
}

uint8_t* Quadro::cursor(uint32_t largura)
{
    if (falha_)
        return nullptr;
    if (largura > Capacidade - n_) {
        // No frame of the library comes near the capacity: a field that does not
        // fit is a mistake in the command, so the frame fails (no code fits it)
        // instead of being sent cut.
        falha_ = true;
        return nullptr;
    }
    return bytes_ + n_;
}

Quadro& Quadro::byte(uint8_t b)
{
    if (uint8_t* p = cursor(1)) {
        *p = b;
        ++n_;
    }
    return *this;
}

Quadro& Quadro::fixo(const char* bytes)
{
    const uint32_t n = bytes == nullptr ? 0 : static_cast<uint32_t>(std::strlen(bytes));
    if (uint8_t* p = cursor(n)) {
        std::memcpy(p, bytes, n);
        n_ += n;
    }
    return *this;
}

Quadro& Quadro::caractere(char c)
{
    return byte(static_cast<uint8_t>(c));
}

Quadro& Quadro::letra(char c, char de, char ate, int32_t codigo)
{
    const auto v = static_cast<signed char>(c);
    return exige(v >= static_cast<signed char>(de) && v <= static_cast<signed char>(ate), codigo)
        .caractere(c);
}

Quadro& Quadro::exige(bool ok, int32_t codigo)
{
    if (!falha_ && !ok) {
        DefineErro(codigo);
        falha_ = true;
    }
    return *this;
}

// Each field: room for the encoder's widest write, then the encoder. On
// rejection the encoder has stored its own code; the command's code for the
// field replaces it.

Quadro& Quadro::texto(const char* t, uint32_t largura, int32_t codigo)
{
    if (uint8_t* p = cursor(largura)) {
        if (FormataTexto(p, t, largura) == 1) n_ += largura;
        else exige(false, codigo);
    }
    return *this;
}

// Always the frame's last field: the frame ends with its terminator, and the
// bytes of the field past it are not sent.
Quadro& Quadro::textoLivre(const char* t, uint32_t maximo, uint8_t terminador, int32_t codigo)
{
    if (uint8_t* p = cursor(maximo)) {
        uint32_t usado = 0;
        if (FormataTextoLivre(p, t, maximo, &usado, terminador) == 1) n_ += usado;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::numero(const char* t, uint32_t largura, int32_t codigo)
{
    if (uint8_t* p = cursor(largura)) {
        if (FormataNumero(p, t, largura) == 1) n_ += largura;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::hexa(const char* t, uint32_t largura, int32_t codigo)
{
    if (uint8_t* p = cursor(largura)) {
        if (FormataHexa(p, t, largura) == 1) n_ += largura;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::valor(const char* t, uint32_t largura, int32_t codigo)
{
    if (uint8_t* p = cursor(largura)) {
        if (FormataValor(p, t, largura) == 1) n_ += largura;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::quantidade(const char* t, int32_t codigo)
{
    if (uint8_t* p = cursor(4)) {
        if (FormataQuantidade(p, t) == 1) n_ += 4;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::aliquota(const char* t, int32_t codigo)
{
    if (uint8_t* p = cursor(2)) {
        if (FormataAliquota(p, t) == 1) n_ += 2;
        else exige(false, codigo);
    }
    return *this;
}

Quadro& Quadro::dataHora(char formato, const char* t, int32_t codigo)
{
    // An unknown layout writes nothing: the encoder rejects it.
    uint32_t largura = 0;
    switch (formato) {
    case '0': largura = 6; break;
    case '1': largura = 8; break;
    case '2': largura = 12; break;
    case '3': largura = 14; break;
    default: break;
    }
    if (uint8_t* p = cursor(largura)) {
        if (FormataDataHora(formato, p, t) == 1) n_ += largura;
        else exige(false, codigo);
    }
    return *this;
}

int32_t Quadro::envia(char modo) const
{
    if (falha_)
        return -1;
    return Envia(reinterpret_cast<const char*>(bytes_), n_, modo);
}

} // namespace kt772
