/*
 * Opens files through the wide API by turning UTF-8 names into UTF-16 first. Both conversions call
 * the system twice, once to measure and once to fill.
 */
#include "Arquivo.h"

#include <windows.h>

namespace kt772 {

std::wstring Largo(const std::string& utf8)
{
    // MultiByteToWideChar fails on a length of 0.
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), w.data(), n);
    return w;
}

std::string Utf8(const wchar_t* largo)
{
    // With -1 the count includes the terminator, so 1 means empty text and 0 a failure.
    const int n = WideCharToMultiByte(CP_UTF8, 0, largo, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return "";
    std::string s(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, largo, -1, s.data(), n, nullptr, nullptr);
    s.pop_back();   // the terminator WideCharToMultiByte counted
    return s;
}

std::FILE* AbreArquivo(const std::string& caminho, const char* modo)
{
    return _wfopen(Largo(caminho).c_str(), Largo(modo).c_str());
}

std::filesystem::path CaminhoArquivo(const std::string& caminho) { return Largo(caminho); }

} // namespace kt772
