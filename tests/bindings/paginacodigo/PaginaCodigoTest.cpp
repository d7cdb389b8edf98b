// The printer's code page of the tools (tools/comum) against the accent table
// the library itself reads replies with, and the three policies for the rest.
#include "PaginaCodigo.h"

#include "summary/MontaMapaResumo.h"

#include <gtest/gtest.h>

#include <string>

using namespace kt772pagina;

namespace {

std::string Utf8(char32_t c)
{
    std::string s;
    EscreveUtf8(s, c);
    return s;
}

// Printer bytes whose accent table entry is an ASCII character: they decode to
// it, but that character is sent as its own byte.
bool EntradaAscii(unsigned k) { return kt772::TabelaAcentos[k] < 0x80; }

} // namespace

TEST(CodePage, EveryLetterOfTheAccentTableBothWays)
{
    int letras = 0;
    for (unsigned k = 0; k < kt772::QuantidadeAcentos; ++k) {
        const uint8_t byte = uint8_t(kt772::PrimeiroAcento + k);
        const char32_t latin1 = kt772::TabelaAcentos[k];
        SCOPED_TRACE(testing::Message() << "printer byte 0x" << std::hex << unsigned(byte));
        EXPECT_EQ(CaractereDe(byte), latin1);
        EXPECT_EQ(Decodifica(std::string(1, char(byte))), Utf8(latin1));
        if (EntradaAscii(k)) {
            EXPECT_EQ(ByteDe(latin1), uint8_t(latin1)) << "ASCII stays itself";
            continue;
        }
        ++letras;
        EXPECT_EQ(ByteDe(latin1), byte);
        const Codificado c = Codifica(Utf8(latin1));
        EXPECT_TRUE(c.ok) << c.motivo;
        EXPECT_EQ(c.bytes, std::string(1, char(byte)));
    }
    EXPECT_EQ(letras, 46);  // 23 capitals and their small letters
}

TEST(CodePage, AsciiPassesAsItIs)
{
    std::string todos;
    for (int c = 0; c < 0x80; ++c) todos += char(c);
    const Codificado c = Codifica(todos);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.bytes, todos);
    EXPECT_EQ(Decodifica(todos), todos);
}

TEST(CodePage, ByteWithoutACharacterDecodesAsTheReplacement)
{
    for (int b : {0x80, 0x9F, 0xE0, 0xFF}) {
        EXPECT_FALSE(CaractereDe(uint8_t(b)).has_value()) << b;
        EXPECT_EQ(Decodifica(std::string(1, char(b))), "\xEF\xBF\xBD") << b;
    }
    EXPECT_EQ(Decodifica("A\xA6\xB7" "CAR\xFF"), "AÇÚCAR\xEF\xBF\xBD");
}

TEST(CodePage, CharacterWithoutAByteUnderEachPolicy)
{
    struct Caso {
        const char* texto;
        const char* semAcento;     // Substituicao::SemAcento
        const char* interrogacao;  // Substituicao::Interrogacao
        std::size_t posicao;       // where Recusa stops
        const char* motivo;
    };
    const Caso casos[] = {
        {"ñ", "n", "?", 0, "U+00F1 has no printer byte"},
        {"Ñ", "N", "?", 0, "U+00D1 has no printer byte"},
        {"Ý", "Y", "?", 0, "U+00DD has no printer byte"},
        {"ß", "ss", "?", 0, "U+00DF has no printer byte"},
        {"ÆØÅ", "AEOA", "???", 0, "U+00C6 has no printer byte"},
        {"Łódź", "L\xD1" "dz", "?\xD1" "d?", 0, "U+0141 has no printer byte"},
        {"AÇÃO €5", "A\xA6\xA4O ?5", "A\xA6\xA4O ?5", 7, "U+20AC has no printer byte"},  // no letter
        {"x\U0001F600y", "x?y", "x?y", 1, "U+1F600 has no printer byte"},                  // 4 bytes, one '?'
        {"a\xC3(b", "a?(b", "a?(b", 1, "invalid UTF-8"},                                      // bad continuation
        {"\xC0\xAF", "??", "??", 0, "invalid UTF-8"},                                         // overlong '/'
        {"\xED\xA0\x80", "???", "???", 0, "invalid UTF-8"},                                   // a surrogate
        {"fim\xE2\x82", "fim??", "fim??", 3, "invalid UTF-8"},                                // cut short
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Codificado recusa = Codifica(caso.texto, Substituicao::Recusa);
        EXPECT_FALSE(recusa.ok);
        EXPECT_EQ(recusa.posicao, caso.posicao);
        EXPECT_EQ(recusa.motivo, caso.motivo);
        const Codificado semAcento = Codifica(caso.texto, Substituicao::SemAcento);
        EXPECT_TRUE(semAcento.ok);
        EXPECT_EQ(semAcento.bytes, caso.semAcento);
        const Codificado interrogacao = Codifica(caso.texto, Substituicao::Interrogacao);
        EXPECT_TRUE(interrogacao.ok);
        EXPECT_EQ(interrogacao.bytes, caso.interrogacao);
    }
}

TEST(CodePage, LettersWithoutAccentAreAscii)
{
    // Whatever the policy writes must itself be sendable as it stands.
    for (char32_t c = 0x80; c < 0x2000; ++c)
        for (char letra : LetraSemAcento(c))
            EXPECT_TRUE((letra >= 'A' && letra <= 'Z') || (letra >= 'a' && letra <= 'z')) << unsigned(c);
    EXPECT_EQ(LetraSemAcento(U'é'), "");  // it has a printer byte of its own
}
