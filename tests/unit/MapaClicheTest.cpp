// The cliché lines of the summary map: leading blanks, escape sequences,
// accent translation, control bytes and the 48-character wrap.
#include "MapaImpressora.h"

namespace kt772::mapa_teste {
namespace {

struct CasoCliche {
    // Also becomes the test's name in the suite, so it must be unique and made of letters and
    // digits.
    const char* nome;
    Bytes texto;          // the printer's cliché from reply offset 5
    // At most 48 bytes each; an empty entry stands for a line of 48 blanks.
    Bytes linhas[3];      // the record lines before blank-filling
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// CasoCliche. Failures then show the case's name instead of its bytes.
void PrintTo(const CasoCliche& c, std::ostream* os) { *os << c.nome; }

// A literal passed here ends at its first zero byte, so texts with other needs are written as
// Bytes.
Bytes B(const std::string& s)
{
    return Texto(s);
}

class Cliche : public SummaryMap, public ::testing::WithParamInterface<CasoCliche> {};

TEST_P(Cliche, GivesTheThreeRecordLines)
{
    const CasoCliche& c = GetParam();
    Versao120();
    // Replaces the default cliché that SummaryMap::SetUp installed for the same frame.
    impressora.responde(QuadroCliche, RespostaCliche(c.texto));
    const Bytes r = Monta();
    ASSERT_EQ(r.size(), ComprimentoRegistro);
    for (uint32_t l = 0; l < 3; ++l) {
        SCOPED_TRACE("line " + std::to_string(l + 1));
        // Stops the test before 48 - size could wrap below.
        ASSERT_LE(c.linhas[l].size(), 48u);
        const Bytes esperada = Junta(c.linhas[l], Repete(48 - c.linhas[l].size(), ' '));
        // The lines start at 8, 56 and 104, and the third ends just before the user information at
        // 152.
        const auto inicio = r.begin() + 8 + 48 * l;
        EXPECT_EQ(Bytes(inicio, inicio + 48), esperada);
    }
    // The user information after the lines is untouched by the cliché.
    EXPECT_EQ(Bytes(r.begin() + 152, r.begin() + 248), InfoUsuario());
}

const std::string Cinquenta = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
// Must stay below Cinquenta, as these globals are initialised in order of definition. The two
// characters cut off here are the "mn" expected on the second line.
const std::string QuarentaOito = Cinquenta.substr(0, 48);

// The wrap uses up one of the three lines, so "TERCEIRA" is lost after a line of 50. A line of
// exactly 48 is already full when its line feed arrives, and that line feed then ends an empty
// second line.
INSTANTIATE_TEST_SUITE_P(
    SummaryMap, Cliche,
    ::testing::Values(
        CasoCliche{"LeadingBlanksOfEveryLineVanish", B("   LOJA\n  RUA  B \n X"), {B("LOJA"), B("RUA  B "), B("X")}},
        CasoCliche{"ControlBytesAreSkippedAndKeepTheLineStart", B("\x01\t  A\x02" "B\x1F"),
                   {B("AB"), {}, {}}},
        CasoCliche{"EscapesWithAParameterTakeTwoBytes", B("\x1B-\x01" "A\x1BW\x02" "B\x1Bm0C"),
                   {B("ABC"), {}, {}}},
        CasoCliche{"OtherEscapesTakeOneByte", B("\x1B" "EAB\x1B" "!C"), {B("ABC"), {}, {}}},
        CasoCliche{"AnEscapedLineFeedEndsNoLine", B("X\x1B\nY\nZ"), {B("XY"), B("Z"), {}}},
        CasoCliche{"BlanksAfterAnEscapeAtLineStartVanish", B("\x1B" "E  AB"), {B("AB"), {}, {}}},
        CasoCliche{"EscapeParameterIsNeitherTranslatedNorCounted", B("\x1B-\xA6  AB"), {B("AB"), {}, {}}},
        CasoCliche{"AccentsAreTranslatedToLatin1", Bytes{0xA6, 0xC3, 'O', ' ', 0xB5, 0xD5, 0xBD, 0xDD, 0xAF, 0xDA},
                   {Bytes{0xC7, 0xE2, 'O', ' ', 'O', ' ', '\'', ' ', 'N', 'y'}, {}, {}}},
        CasoCliche{"AnAccentedBlankOpensTheLine", Bytes{0xA0, ' ', ' ', 'X'}, {B("   X"), {}, {}}},
        CasoCliche{"OtherHighBytesPassAsTheyAre", Bytes{0x80, 0x9F, 0xE0, 0xFE}, {Bytes{0x80, 0x9F, 0xE0, 0xFE}, {}, {}}},
        CasoCliche{"LongLineWrapsItsTailToTheNextLine", B(Cinquenta + "\nSEGUNDA\nTERCEIRA"),
                   {B(QuarentaOito), B("mn"), B("SEGUNDA")}},
        CasoCliche{"LineOfExactly48LeavesAnEmptyLineAtItsLineFeed", B(QuarentaOito + "\nB\nC"),
                   {B(QuarentaOito), B(""), B("B")}},
        CasoCliche{"Only3LinesAreTaken", B("A\nB\nC\nD"), {B("A"), B("B"), B("C")}},
        CasoCliche{"OneLine", B("SO UMA"), {B("SO UMA"), {}, {}}},
        CasoCliche{"EmptyCliche", Bytes{}, {{}, {}, {}}},
        CasoCliche{"An0xFFEndsEveryLine", B("AB\xFF" "CD\nEF"), {B("AB"), {}, {}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SummaryMap, ClicheReplyOfMoreThan300BytesIsCutAndStillEnds)
{
    Versao120();
    // 400 printable bytes, no line feed: only the first 295 after offset 5 are
    // taken, so the lines hold characters 0-143.
    std::string longo;
    // The letters repeat every 26 while a line has 48, so a line starting at the wrong character
    // would show.
    for (int i = 0; i < 400; ++i) longo += static_cast<char>('A' + i % 26);
    impressora.responde(QuadroCliche, RespostaCliche(B(longo)));
    const Bytes r = Monta();
    // 144 is three full lines of 48, broken by the wrap alone.
    EXPECT_EQ(Campo(r, 8, 144), longo.substr(0, 144));
    EXPECT_EQ(Bytes(r.begin() + 152, r.begin() + 248), InfoUsuario());
}

} // namespace
} // namespace kt772::mapa_teste
