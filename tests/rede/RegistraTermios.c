/* Preloaded into ser2net by the network tests: every line setting it gives a
 * device is written, one line each, to the file named by KT772_REGISTRO_TERMIOS,
 * as "baud=19200 csize=8 parity=N stop=1". A pseudo-terminal keeps the speed
 * but not the data size or parity, so this is where the test reads what the
 * server was asked to do. ser2net sets lines with ioctl (termios2), not
 * tcsetattr, so ioctl is what is wrapped. */
#define _GNU_SOURCE
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

typedef int (*Ioctl)(int, unsigned long, ...);

static unsigned Baud(const struct termios2* t)
{
    static const struct { unsigned codigo, baud; } tabela[] = {
        {B1200, 1200}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600}, {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200},
    };
    unsigned i;
    if ((t->c_cflag & CBAUD) == BOTHER) return t->c_ospeed;
    for (i = 0; i < sizeof tabela / sizeof tabela[0]; ++i)
        if ((t->c_cflag & CBAUD) == tabela[i].codigo) return tabela[i].baud;
    return 0;
}

static void Registra(const struct termios2* t)
{
    const char* caminho = getenv("KT772_REGISTRO_TERMIOS");
    FILE* f;
    unsigned tamanho;
    if (!caminho || !(f = fopen(caminho, "a"))) return;
    switch (t->c_cflag & CSIZE) {
    case CS5: tamanho = 5; break;
    case CS6: tamanho = 6; break;
    case CS7: tamanho = 7; break;
    default: tamanho = 8; break;
    }
    fprintf(f, "baud=%u csize=%u parity=%c stop=%u\n", Baud(t), tamanho,
            !(t->c_cflag & PARENB) ? 'N' : (t->c_cflag & PARODD) ? 'O' : 'E', (t->c_cflag & CSTOPB) ? 2 : 1);
    fclose(f);
}

int ioctl(int fd, unsigned long pedido, ...)
{
    static Ioctl real;
    va_list a;
    void* arg;
    va_start(a, pedido);
    arg = va_arg(a, void*);
    va_end(a);
    if (!real) real = (Ioctl)dlsym(RTLD_NEXT, "ioctl");
    const int r = real(fd, pedido, arg);
    if (r == 0 && arg) {
        if (pedido == TCSETS2 || pedido == TCSETSW2 || pedido == TCSETSF2) {
            Registra((const struct termios2*)arg);
        } else if (pedido == TCSETS || pedido == TCSETSW || pedido == TCSETSF) {
            /* struct termios is termios2 without the two speeds at its end. */
            struct termios2 t = {0};
            const struct termios* v = (const struct termios*)arg;
            t.c_cflag = v->c_cflag;
            Registra(&t);
        }
    }
    return r;
}
