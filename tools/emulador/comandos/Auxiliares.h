// Field readers and tape formats shared by the printer's command handlers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kt772emu::comandos {

// The digits of a field as a number (anything else in it is skipped).
inline int64_t Numero(const std::string& t)
{
    int64_t v = 0;
    for (char c : t)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

// A percentage or amount with an optional comma: "10,5" is 10.50, "01000" is 10.00 (hundredths).
inline int64_t Centesimos(const std::string& t)
{
    const auto virgula = t.find(',');
    if (virgula == std::string::npos) return Numero(t);
    std::string dec = t.substr(virgula + 1);
    dec.erase(std::remove(dec.begin(), dec.end(), ','), dec.end());
    dec = (dec + "00").substr(0, 2);
    return Numero(t.substr(0, virgula)) * 100 + Numero(dec);
}

inline int64_t Potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

inline std::string Percentual(int64_t centesimos)
{
    char b[32];
    std::snprintf(b, sizeof b, "%lld,%02lld%%", (long long)(centesimos / 100), (long long)(centesimos % 100));
    return b;
}

// DDMMYY or DDMMYYYY as the tape shows it.
inline std::string DataTexto(const std::string& ddmmaa)
{
    if (ddmmaa.size() < 6) return ddmmaa;
    return ddmmaa.substr(0, 2) + "/" + ddmmaa.substr(2, 2) + "/" + ddmmaa.substr(4);
}

inline std::string HoraTexto(const std::string& hhmmss)
{
    if (hhmmss.size() < 6) return hhmmss;
    return hhmmss.substr(0, 2) + ":" + hhmmss.substr(2, 2) + ":" + hhmmss.substr(4, 2);
}

// DDMMYY as YYMMDD, to compare dates.
inline std::string Ordenavel(const std::string& d) { return d.substr(4, 2) + d.substr(2, 2) + d.substr(0, 2); }

// DDMMYYhhmmss as "DD/MM/YY hh:mm:ss".
inline std::string DataHoraTexto(const std::string& t) { return DataTexto(t.substr(0, 6)) + " " + HoraTexto(t.substr(6)); }

// A text cut or filled with blanks to its width.
inline std::string Ajusta(const std::string& t, std::size_t largura)
{
    return (t + std::string(largura, ' ')).substr(0, largura);
}

inline void Anexa(std::vector<uint8_t>& r, const std::string& t) { r.insert(r.end(), t.begin(), t.end()); }

} // namespace kt772emu::comandos
