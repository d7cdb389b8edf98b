// How the string twins read character, number and byte texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "exports/ConverteArgumentos.h"

using namespace kt772;

TEST(ArgumentConversion, CharacterIsTheFirstByte)
{
    struct Caso { const char* texto; char esperado; };
    const Caso casos[] = {
        {"1", '1'}, {"10", '1'}, {"", '\0'}, {nullptr, '\0'}, {"\xE9x", '\xE9'}, {" 1", ' '},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArgumentoCaractere(c.texto), c.esperado) << (c.texto ? c.texto : "(null)");
}

TEST(ArgumentConversion, NumberReadAsDecimal)
{
    struct Caso { const char* texto; int32_t esperado; };
    const Caso casos[] = {
        {"300", 300},  {" 300", 300},  {"\t\n\v\f\r 7", 7}, {"+12", 12}, {"-5", -5},
        {"12abc", 12}, {"abc", 0},     {"", 0},            {nullptr, 0}, {"- 5", 0},
        {"+-5", 0},    {"007", 7},     {"2147483647", 2147483647},
        {"4294967296", 2147483647},             // past 32 bits: saturates
        {"-99999999999", INT32_MIN},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArgumentoNumero(c.texto), c.esperado) << (c.texto ? c.texto : "(null)");
}

TEST(ArgumentConversion, UnsignedCount)
{
    EXPECT_EQ(ArgumentoContagem("5"), 5u);
    EXPECT_EQ(ArgumentoContagem("x"), 0u);
    EXPECT_EQ(ArgumentoContagem("-1"), 0xFFFFFFFFu);
}

TEST(ArgumentConversion, ByteKeepsTheLowEightBits)
{
    struct Caso { const char* texto; int32_t esperado; };
    const Caso casos[] = {
        {"255", 0xFF}, {"-1", 0xFF}, {"256", 0x00}, {" 13", 0x0D}, {"abc", 0x00},
        {"10", 0x0A},  {nullptr, 0}, {"511", 0xFF},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ArgumentoByte(c.texto), c.esperado) << (c.texto ? c.texto : "(null)");
}
