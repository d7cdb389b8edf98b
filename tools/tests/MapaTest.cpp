// kt772 mapa's table: every label over its own field of the 690-byte record,
// at the offsets and widths docs/VEL_MontaMapaResumo.md gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mapa.h"

namespace {

struct CampoDocumentado {
    std::string rotulo;
    std::size_t posicao, largura;
};

// The documented layout, written out here rather than taken from the code's constants.
std::vector<CampoDocumentado> Documentados()
{
    std::vector<CampoDocumentado> c{
        {"header line 1", 8, 48},         {"header line 2", 56, 48},      {"header line 3", 104, 48},
        {"user information 1", 152, 48},  {"user information 2", 200, 48}, {"counter + 1", 252, 4},
        {"sum of the totals below", 256, 15},
    };
    for (std::size_t k = 0; k < 16; ++k) {
        c.push_back({"rate " + std::to_string(k + 1) + " (T" + char('A' + k) + ")", 271 + 23 * k, 23});
    }
    c.push_back({"exempt (I)", 639, 17});
    c.push_back({"not taxed (N)", 656, 17});
    c.push_back({"substitution (F)", 673, 17});
    return c;
}

// Each field filled with its own bytes: its number's letter, then its offset,
// so that a label over a neighbour's bytes, or one byte off, shows.
std::string Preenche(std::string& r, std::size_t numero, const CampoDocumentado& c)
{
    std::string v = std::string(1, char('a' + numero % 26)) + std::to_string(c.posicao);
    while (v.size() < c.largura) v += char('A' + (v.size() + numero) % 26);
    v.resize(c.largura);
    r.replace(c.posicao, c.largura, v);
    return v;
}

TEST(SummaryMapTable, EachLabelShowsItsOwnFieldsBytes)
{
    std::string r(690, '?');
    r.replace(0, 8, "02052024");
    r.replace(248, 4, std::string("K\x01\0\xE7", 4));
    std::vector<CampoDocumentado> campos = Documentados();
    std::vector<std::pair<std::string, std::string>> esperadas;
    for (std::size_t i = 0; i < campos.size(); ++i) esperadas.push_back({campos[i].rotulo, Preenche(r, i, campos[i])});
    // A rate entry all blank is left out, the ones after it keep their numbers.
    const std::size_t tc = 7 + 2;
    ASSERT_EQ(campos[tc].rotulo, "rate 3 (TC)");
    r.replace(campos[tc].posicao, 23, std::string(23, ' '));
    esperadas.erase(esperadas.begin() + long(tc));
    esperadas.insert(esperadas.begin(), {"fiscal date", "02/05/2024"});
    esperadas.insert(esperadas.begin() + 6, {"identification", "4b 01 00 e7 '" + std::string("K\x01\0\xE7", 4) + "'"});

    std::vector<std::pair<std::string, std::string>> lidas;
    for (const kt772cli::LinhaMapa& l : kt772cli::LeMapa(r)) lidas.push_back({l.rotulo, l.valor});
    ASSERT_EQ(lidas.size(), esperadas.size());
    for (std::size_t i = 0; i < lidas.size(); ++i) EXPECT_EQ(lidas[i], esperadas[i]) << "row " << i;
}

TEST(SummaryMapTable, ARecordShorterThan690BytesGivesNoTable)
{
    EXPECT_TRUE(kt772cli::LeMapa(std::string(689, '0')).empty());
}

} // namespace
