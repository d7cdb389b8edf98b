// What the tools print of texts they did not make: no control byte raw, the
// printer's letters as letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextoVisivel.h"

using namespace kt772pagina;

namespace {

TEST(VisibleText, ControlBytesAndBytesThatAreNoUtf8AreEscaped)
{
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"COM3", "COM3"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"a\rb\nc\td", "a\\x0db\\x0ac\\x09d"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},           // CSI as a C1 character
        {"\x9b" "31m", "\\x9b31m"},                     // and as a lone byte
        {"PÃO FRANCÊS", "PÃO FRANCÊS"},                 // UTF-8 kept
        {"\xff\xfe", "\\xff\\xfe"},
        {"C:\\PDV\\r.txt", "C:\\PDV\\r.txt"},           // a backslash is no control
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(Visivel(entrada), esperado) << entrada;
    EXPECT_EQ(Visivel(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(VisivelLinhas("one\x1b\ntwo\n"), "one\\x1b\ntwo\n");
}

TEST(VisibleText, TheTracesEscapesOfThePrintersLettersShowAsLetters)
{
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"\"P\\xa4O FRANC\\xa9S \\xa6\\xc6\"", "\"PÃO FRANCÊS Çç\""},
        // Bytes that are no letter stay escaped: controls, quotes, the
        // backslash, the printer's plain blanks and its ASCII look-alikes.
        {"\"\\x1b\\x00\\x22\\x5c\\xa0\\xaf\\xe5\"", "\"\\x1b\\x00\\x22\\x5c\\xa0\\xaf\\xe5\""},
        {"'\\xa1'", "'À'"},
        // A damaged text: raw control bytes still escaped, a short escape left as it is.
        {"\"\x1b[2J\\xa\"", "\"\\x1b[2J\\xa\""},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(LetrasRastro(entrada), esperado) << entrada;
}

TEST(VisibleText, TheTracesEscapedNamesShowTheirBytesVisible)
{
    EXPECT_EQ(VisivelRastro("a\\x20b\\x1b]0;x\\x07"), "a b\\x1b]0;x\\x07");
    EXPECT_EQ(VisivelRastro("/dev/serial/by-id/usb-\\xc3\\xa7 \\x0a"), "/dev/serial/by-id/usb-ç \\x0a");
    // Raw, as an older library wrote them: the same, controls escaped.
    EXPECT_EQ(VisivelRastro("C:\\PDV\\kt.ini\x1b"), "C:\\PDV\\kt.ini\\x1b");
}

TEST(VisibleText, PrinterBytesShowAsThePrinterPrintsThem)
{
    EXPECT_EQ(TextoImpressora("\x06P\xa4O\x0d\x1b\x90\xff"), ".PÃO....");
}

} // namespace
