#include <cstring>

#include "fields/Caracteres.h"
#include "fields/Formata.h"
#include "link/Erro.h"

namespace kt772 {
namespace {

// Days of each month, February set anew from the year of every date examined.
uint8_t DiasPorMes[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The text as far as a date can reach; a position past its end is no digit.
class TextoData {
public:
    explicit TextoData(const char* texto) : t_(reinterpret_cast<const uint8_t*>(texto))
    {
        // 14 is the longest layout, '3'; bytes after that are ignored.
        while (n_ < 14 && t_[n_] != 0)
            ++n_;
    }

    bool digito(std::size_t i) const { return i < n_ && EhDigito(t_[i]); }
    // The two digits at i and i+1 as 0 to 99, or -1 when either is no digit.
    int par(std::size_t i) const
    {
        return digito(i) && digito(i + 1) ? (t_[i] - '0') * 10 + (t_[i + 1] - '0') : -1;
    }

private:
    const uint8_t* t_;
    std::size_t n_ = 0;
};

bool Entre(int v, int de, int ate) { return v >= de && v <= ate; }

} // namespace

int32_t FormataDataHora(char formato, uint8_t* dest, const char* texto)
{
    if (texto == nullptr || texto[0] == '\0')
        return DefineErro(KT772_ERRO_DATA_HORA);
    const TextoData d(texto);

    int ano = d.par(4);
    if (ano < 0)
        return DefineErro(KT772_ERRO_DATA_HORA);
    const bool anoLongo = formato == '1' || formato == '3';
    if (anoLongo) {
        const int baixo = d.par(6);
        if (baixo < 0)
            return DefineErro(KT772_ERRO_DATA_HORA);
        ano = ano * 100 + baixo;
        if (ano < 1990)
            return DefineErro(KT772_ERRO_DATA_HORA);
    }
    DiasPorMes[2] = ano % 4 == 0 ? 29 : 28;

    const int mes = d.par(2);
    if (!Entre(mes, 1, 12))
        return DefineErro(KT772_ERRO_DATA_HORA);
    if (!Entre(d.par(0), 1, DiasPorMes[mes]))
        return DefineErro(KT772_ERRO_DATA_HORA);

    if (formato == '2' || formato == '3') {
        // The time follows the year directly, at offset 6 after two year digits or 8 after four.
        const std::size_t h = formato == '2' ? 6 : 8;
        if (!Entre(d.par(h), 0, 23) || !Entre(d.par(h + 2), 0, 59) || !Entre(d.par(h + 4), 0, 59))
            return DefineErro(KT772_ERRO_DATA_HORA);
    }

    std::size_t largura = 0;
    switch (formato) {
    case '0': largura = 6; break;
    case '1': largura = 8; break;
    case '2': largura = 12; break;
    case '3': largura = 14; break;
    // An unknown formato is reported only when the date itself is valid, since date errors return
    // earlier.
    default: return DefineErro(KT772_ERRO_FORMATO_DATA);
    }
    // The checks have proved largura digits present, so the copy stays inside texto. No NUL is
    // added.
    std::memcpy(dest, texto, largura);
    return 1;
}

} // namespace kt772
