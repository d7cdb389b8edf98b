/* Linked against the import library, as a C application that declares the
 * functions with kt772.h: every call goes through the __stdcall names that
 * the import library must resolve to the DLL's plain exports. */
#include <stdio.h>
#include <string.h>

#include "kt772.h"

int main(void)
{
    char texto[64];
    int32_t n;
    int falhas = 0;

    if (VEL_FechaSerial() != -1) { puts("VEL_FechaSerial with no port open is not -1"); ++falhas; }
    if (VEL_Envia("\x1B\xEC", 2, '1') != -1 || VEL_Erro() != KT772_ERRO_PORTA_FECHADA) {
        puts("VEL_Envia with no port open did not fail with KT772_ERRO_PORTA_FECHADA");
        ++falhas;
    }
    if (VEL_LeVersaoDLL() != 1 || VEL_Status() != 1) { puts("the version text was not queued"); ++falhas; }
    n = VEL_Resposta(texto, sizeof texto);
    if (n != 26 || memcmp(texto, "Velmor KT772 32bits V01.07", 26) != 0) {
        printf("VEL_Resposta gave %d bytes, not the version text\n", (int)n);
        ++falhas;
    }
    printf("%d passed, %d failed\n", falhas == 0 ? 1 : 0, falhas == 0 ? 0 : 1);
    return falhas == 0 ? 0 : 1;
}
