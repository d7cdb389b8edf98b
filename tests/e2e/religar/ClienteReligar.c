/* A shop's program across an unplug, for the end-to-end test of reattaching:
 * it opens the port once (a link, as /dev/serial/by-id/... is), asks for the
 * identification, then for a long reply that the printer cuts with a hang-up,
 * waits until the link leads to a new device, and asks again without opening
 * anything. Prints each result; its own settings come from the environment.
 *   kt772_cliente_religar LINK */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "kt772.h"

static void dorme_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

static int blocos(void)
{
    char b[512];
    int n = 0;
    while (VEL_Status() > 0 && VEL_Resposta(b, sizeof b) > 0) ++n;
    return n;
}

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    char texto[64];
    snprintf(texto, sizeof texto, "%s:9600,n,8,1", argv[1]);
    char antes[256] = {0}, depois[256] = {0};
    if (readlink(argv[1], antes, sizeof antes - 1) < 0) return 2;

    printf("AbreSerial %d\n", (int)VEL_AbreSerial(texto));
    int n = (int)VEL_LeIdent('1');
    printf("LeIdent %d blocks %d\n", n, blocos());
    errno = 0;
    const int r = (int)VEL_LeRelogio('2');
    printf("LeRelogio %d errno %s\n", r, strerror(errno));
    blocos();
    /* The printer puts a new line behind the link, as udev would. */
    for (int i = 0; i < 100; ++i) {
        struct stat st;
        ssize_t n = readlink(argv[1], depois, sizeof depois - 1);
        if (n > 0) depois[n] = '\0';
        if (n > 0 && strcmp(antes, depois) != 0 && stat(argv[1], &st) == 0) break;
        dorme_ms(50);
    }
    printf("link moved %s\n", strcmp(antes, depois) != 0 ? "yes" : "no");
    n = (int)VEL_LeIdent('1');
    printf("LeIdent %d blocks %d\n", n, blocos());
    printf("FechaSerial %d\n", (int)VEL_FechaSerial());
    return 0;
}
