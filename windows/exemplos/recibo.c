/* A receipt on the printer of the port given (COM9:9600,n,8,1 when none is):
 * every command's reply is read, and a refusal stops the receipt.
 *
 *   gcc -Wall -I..\include -o recibo.exe recibo.c ..\lib\KT772_32.dll.a
 *   cl /W3 /I..\include recibo.c ..\lib\KT772_32.lib
 *
 * Put KT772_32.dll (bin\) beside recibo.exe, then: recibo.exe COM9:9600,n,8,1
 */
#include <stdio.h>

#include "kt772.h"

/* 1 when the command went out and the printer accepted it. The library's -1
   is its own refusal or a failed exchange; the printer's answer is the reply
   block: 0x06 and the command's data, or 0x15 and the reason (the layout is
   the printer's; the virtual printer kt772-emu answers this way). */
static int passo(int32_t resultado, const char* comando)
{
    char r[5120];
    int32_t n;
    if (resultado != 1) {
        printf("%s: error 0x%08X\n", comando, (unsigned)VEL_Erro());
        return 0;
    }
    n = VEL_Resposta(r, sizeof r);
    if (n > (int32_t)sizeof r) n = sizeof r;
    if (n >= 2 && r[0] == 0x06) {
        printf("%s: accepted %.*s\n", comando, (int)(n - 2), r + 1);
        return 1;
    }
    if (n >= 2 && r[0] == 0x15)
        printf("%s: refused: %.*s\n", comando, (int)(n - 2), r + 1);
    else
        printf("%s: a reply of %d bytes\n", comando, (int)n);
    return 0;
}

int main(int argc, char** argv)
{
    const char* porta = argc > 1 ? argv[1] : "COM9:9600,n,8,1";
    int ok;
    if (VEL_AbreSerial(porta) != 1) {
        printf("VEL_AbreSerial(\"%s\"): error 0x%08X\n", porta, (unsigned)VEL_Erro());
        return 1;
    }
    ok = passo(VEL_AbreCupomFiscal('1'), "AbreCupomFiscal")
      /* tax code F needs no rate loaded: 2 x 2,50 */
      && passo(VEL_Desc1Lin6Dig("F", "000123", '0', "2", "250", "0", "ARROZ", '1'), "Desc1Lin6Dig")
      /* option 1 with 0: no discount, the total is 5,00 */
      && passo(VEL_Totaliza('1', "0", '1'), "Totaliza")
      /* 5,00 in cash (form A) */
      && passo(VEL_DescFormPag('A', "500", "", '1'), "DescFormPag")
      && passo(VEL_FechaCupom("OBRIGADO", '1'), "FechaCupom");
    VEL_FechaSerial();
    return ok ? 0 : 1;
}
