// The system's DLLs the library calls but does not import (it imports KERNEL32
// and msvcrt only): loaded at run time from the system's folder alone, never
// from the application's, and their functions looked up by name.
#pragma once

#include <windows.h>

#include <string>

namespace kt772 {

// nome (such as "ws2_32.dll") from the system's folder, or null with the
// reason in GetLastError().
inline HMODULE CarregaDoSistema(const char* nome)
{
    HMODULE m = LoadLibraryExA(nome, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (m != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return m;
    // A system that does not know the flag: the same file by its full path.
    char pasta[MAX_PATH + 1] = {};
    const UINT n = GetSystemDirectoryA(pasta, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    return LoadLibraryExA((std::string(pasta, n) + "\\" + nome).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

template <typename F>
F FuncaoDe(HMODULE m, const char* nome)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, nome)));
}

} // namespace kt772
