/*
 * Asks Windows for an error's message, trims its end and appends the code, with the caller's words
 * as the fallback.
 */
#include "ErroWindows.h"

#include <windows.h>

namespace kt772 {

std::string TextoErroWindows(long long erro, const char* semTexto)
{
    char* texto = nullptr;
    // The system allocates the buffer and stores its address in texto, hence the cast and the
    // LocalFree.
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, DWORD(erro), 0, reinterpret_cast<char*>(&texto), 0, nullptr);
    std::string s = n && texto ? std::string(texto, n) : "";
    if (texto) LocalFree(texto);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '.')) s.pop_back();
    return (s.empty() ? std::string(semTexto) : s) + " (" + std::to_string(erro) + ")";
}

} // namespace kt772
