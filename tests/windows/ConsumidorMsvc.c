/* Built as MSVC builds (clang's MSVC target, linked by lld-link, which reads
 * import libraries as link.exe does) against KT772_32.lib alone: no C runtime,
 * so the library's __stdcall names can only come from that import library. */
#include "kt772.h"

__declspec(dllimport) void __stdcall ExitProcess(unsigned int codigo);

void __stdcall inicio(void)
{
    static const char versao[] = "Velmor KT772 32bits V01.07";
    char texto[64];
    int32_t n, i;
    int ok = VEL_FechaSerial() == -1 && VEL_LeVersaoDLL() == 1 && VEL_Status() == 1;
    n = VEL_Resposta(texto, sizeof texto);
    ok = ok && n == (int32_t)sizeof versao - 1;
    for (i = 0; ok && i < n; ++i) ok = texto[i] == versao[i];
    ExitProcess(ok ? 0u : 1u);
}
