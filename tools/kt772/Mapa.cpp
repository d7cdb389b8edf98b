/*
 * Cuts the fixed-position summary record into labelled fields, in record order, for display. A
 * record shorter than 690 bytes gives an empty list, which also keeps the offsets below inside the
 * string.
 */
#include "Mapa.h"

#include <cstdio>

namespace kt772cli {

std::vector<LinhaMapa> LeMapa(const std::string& r)
{
    std::vector<LinhaMapa> l;
    if (r.size() < 690) return l;
    auto campo = [&](std::size_t de, std::size_t n) { return r.substr(de, n); };
    l.push_back({"fiscal date", campo(0, 2) + "/" + campo(2, 2) + "/" + campo(4, 4)});
    l.push_back({"header line 1", campo(8, 48)});
    l.push_back({"header line 2", campo(56, 48)});
    l.push_back({"header line 3", campo(104, 48)});
    l.push_back({"user information 1", campo(152, 48)});
    l.push_back({"user information 2", campo(200, 48)});
    std::string id;
    for (unsigned char c : campo(248, 4)) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x ", c);
        id += b;
    }
    l.push_back({"identification", id + "'" + campo(248, 4) + "'"});
    l.push_back({"counter + 1", campo(252, 4)});
    l.push_back({"grand total", campo(256, 15)});
    for (int k = 0; k < 16; ++k) {
        // Sixteen slots of 23 bytes run from 271 to 638, right up to the exempt field at 639.
        // Blank slots are skipped but keep their number, so the third is "rate 3 (TC)" even when
        // the second is empty.
        const std::string e = campo(271 + 23 * std::size_t(k), 23);
        if (e.find_first_not_of(' ') == std::string::npos) continue;
        l.push_back({"rate " + std::to_string(k + 1) + " (T" + char('A' + k) + ")", e});
    }
    l.push_back({"exempt (I)", campo(639, 17)});
    l.push_back({"not taxed (N)", campo(656, 17)});
    l.push_back({"substitution (F)", campo(673, 17)});
    return l;
}

} // namespace kt772cli
