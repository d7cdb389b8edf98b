// Classes of the commands' one-character arguments: plain ASCII on the byte,
// so that no byte from 0x80 up is ever a letter, whatever the signedness of char.
#pragma once

namespace kt772 {

// 'a' to 'z' become 'A' to 'Z'; every other byte stays as it is.
constexpr char Maiuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// 'A' to 'Z' or 'a' to 'z'.
constexpr bool EhLetra(char c)
{
    const char m = Maiuscula(c);
    return m >= 'A' && m <= 'Z';
}

} // namespace kt772
