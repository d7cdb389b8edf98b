// The virtual printer's text conversions: cliché lines typed in UTF-8 into the
// printer's code page, and what it prints back into UTF-8 for the tape.
#include <gtest/gtest.h>

#include "Bobina.h"

using namespace kt772emu;

// The invalid row ends on a lead byte with no continuation: a cut-short character costs one '?'
// and must not make the conversion read past the end.
TEST(Tape, HeaderTextTakesOnePrinterByteForEachCharacter)
{
    struct Caso {
        const char* nome;
        std::string utf8, impressora;
    };
    // Literals are split where a hex digit follows a hex escape: C++ takes all the hex digits it
    // finds, so "\x9A" joined to "CAR" would read as the single escape 9ACA.
    const Caso casos[] = {
        {"ASCII, escapes included", "\x1BW1PAO\x1BW0", "\x1BW1PAO\x1BW0"},
        {"2-byte letters of the accent table", "A\xC3\x87\xC3\x9A" "CAR p\xC3\xA3o", "A\xA6\xB7" "CAR p\xC4o"},
        {"2-byte letter the printer lacks: without its accent", "ESPA\xC3\x91" "A \xC3\x9F", "ESPANA ss"},
        {"3-byte character: one '?'", "\xE2\x82\xAC" "5", "?5"},
        {"4-byte character: one '?'", "\xF0\x9F\x98\x80X", "?X"},
        {"invalid UTF-8: '?' for the bad byte", "A\xC3", "A?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DeUtf8(c.utf8), c.impressora);
    }
}

TEST(Tape, TapeShowsPrinterBytesByTheCodePage)
{
    struct Caso {
        const char* nome;
        std::string impressora, utf8;
    };
    // EF BF BD is U+FFFD in UTF-8, given once for each byte without a character, so two such bytes
    // yield two marks.
    const Caso casos[] = {
        {"accents", "A\xA6\xB7" "CAR p\xC4o", "A\xC3\x87\xC3\x9A" "CAR p\xC3\xA3o"},
        {"escapes and control bytes print nothing", "\x1BW1PAO\x1BW0\r\x7F", "PAO"},
        {"a byte without a character", "A\x80\xE9", "A\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ParaUtf8(c.impressora), c.utf8);
    }
}
