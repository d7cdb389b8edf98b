// Calendar arithmetic on the printer's clock by the standard library alone:
// the same on every platform (no timegm, gmtime_r or tm_gmtoff on Windows).
#pragma once

#include <chrono>
#include <ctime>

namespace kt772emu {

// The time_t of a civil date and time read as UTC.
inline std::time_t SegundosUtc(int ano, int mes, int dia, int hora, int minuto, int segundo)
{
    using namespace std::chrono;
    const sys_days d = year{ano} / month{unsigned(mes)} / day{unsigned(dia)};
    return std::time_t((d.time_since_epoch() + hours{hora} + minutes{minuto} + seconds{segundo}) / seconds{1});
}

// The civil date and time of t in UTC: tm_mday, tm_mon (0-11), tm_year (from 1900), tm_hour, tm_min, tm_sec.
inline std::tm CamposUtc(std::time_t t)
{
    using namespace std::chrono;
    const seconds s{t};
    const sys_days d = floor<days>(sys_seconds{s});
    const year_month_day ymd{d};
    const hh_mm_ss<seconds> h{s - d.time_since_epoch()};
    std::tm tm{};
    tm.tm_mday = int(unsigned(ymd.day()));
    tm.tm_mon = int(unsigned(ymd.month())) - 1;
    tm.tm_year = int(ymd.year()) - 1900;
    tm.tm_hour = int(h.hours().count());
    tm.tm_min = int(h.minutes().count());
    tm.tm_sec = int(h.seconds().count());
    return tm;
}

// How far local time is ahead of UTC at t, in seconds.
inline std::time_t DeslocamentoLocal(std::time_t t)
{
    const std::tm* l = std::localtime(&t);
    if (!l) return 0;
    return SegundosUtc(l->tm_year + 1900, l->tm_mon + 1, l->tm_mday, l->tm_hour, l->tm_min, l->tm_sec) - t;
}

} // namespace kt772emu
