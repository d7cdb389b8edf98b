/* A program built against the installed library, the way users build theirs.
 * Usage: consumidor SETTINGS   (e.g. /dev/pts/3:9600,n,8,1) */
#include <stdio.h>
#include <string.h>

#include <kt772.h>

int main(int argc, char** argv)
{
    char versao[64];
    int32_t n;

    if (VEL_LeVersaoDLL() != 1)
        return 1;
    n = VEL_Resposta(versao, sizeof versao - 1);
    if (n <= 0)
        return 1;
    versao[n] = '\0';
    printf("%s\n", versao);
    if (argc < 2)
        return 0;
    if (VEL_AbreSerial(argv[1]) != 1) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    if (VEL_LeModelo('1') != 1) {
        fprintf(stderr, "no reply: error 0x%08X\n", (unsigned)VEL_Erro());
        VEL_FechaSerial();
        return 1;
    }
    n = VEL_Resposta(versao, sizeof versao);
    printf("model reply: %d bytes\n", (int)n);
    VEL_FechaSerial();
    return n > 0 ? 0 : 1;
}
