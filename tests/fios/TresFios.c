/* Three threads on one library, as a point-of-sale program may have them:
 * commands in one, the queue drained (VEL_Status, VEL_Resposta, VEL_Erro) in
 * another, string twins in a third, against a printer played on a pty by a
 * fourth. Built with ThreadSanitizer by scripts/test-sanitizers.sh, and run
 * plainly among the integration tests. Exit 0 when every call succeeded and
 * every block stored was taken exactly once. */
#define _GNU_SOURCE
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "kt772.h"

enum { Comandos = 6, Versoes = 200 };

static int mestre = -1;
static atomic_int produtoresAtivos = 2;
static atomic_int fimImpressora = 0;
static atomic_long guardados = 0; /* blocks the calls said they stored */
static atomic_long tomados = 0;
static atomic_int falhas = 0;

/* Answers every frame at once with a short reply. */
static void* impressora(void* nada)
{
    (void)nada;
    while (!atomic_load(&fimImpressora)) {
        struct pollfd pf = {mestre, POLLIN, 0};
        if (poll(&pf, 1, 20) <= 0) continue;
        unsigned char quadro[64];
        if (read(mestre, quadro, sizeof quadro) <= 0) break;
        static const char resposta[] = "OK\r";
        if (write(mestre, resposta, sizeof resposta - 1) < 0) break;
    }
    return NULL;
}

static void conta(int32_t r)
{
    if (r == 1) atomic_fetch_add(&guardados, 1);
    else atomic_fetch_add(&falhas, 1);
}

static void* comandos(void* nada)
{
    (void)nada;
    for (int i = 0; i < Comandos; ++i) {
        conta(VEL_LeModelo('1'));
        for (int k = 0; k < Versoes / Comandos; ++k) conta(VEL_LeVersaoDLL());
    }
    atomic_fetch_sub(&produtoresAtivos, 1);
    return NULL;
}

static void* gemeos(void* nada)
{
    (void)nada;
    char destino[64];
    for (int i = 0; i < Comandos; ++i) {
        conta(VEL_sLeIdent("1"));
        if (VEL_sResposta(destino, "64") > 0) atomic_fetch_add(&tomados, 1);
    }
    atomic_fetch_sub(&produtoresAtivos, 1);
    return NULL;
}

static void* drena(void* nada)
{
    (void)nada;
    char destino[64];
    while (atomic_load(&produtoresAtivos) > 0) {
        if (VEL_Status() > 0 && VEL_Resposta(destino, sizeof destino) > 0) atomic_fetch_add(&tomados, 1);
        (void)VEL_Erro();
    }
    return NULL;
}

int main(void)
{
    int escravo = -1;
    char nome[128];
    if (openpty(&mestre, &escravo, nome, NULL, NULL) != 0) {
        perror("openpty");
        return 2;
    }
    char configuracao[160];
    snprintf(configuracao, sizeof configuracao, "%s:9600,n,8,1", nome);
    if (VEL_AbreSerial(configuracao) != 1) {
        fprintf(stderr, "cannot open %s\n", nome);
        return 2;
    }

    pthread_t fios[4];
    pthread_create(&fios[0], NULL, impressora, NULL);
    pthread_create(&fios[1], NULL, comandos, NULL);
    pthread_create(&fios[2], NULL, gemeos, NULL);
    pthread_create(&fios[3], NULL, drena, NULL);
    for (int i = 1; i < 4; ++i) pthread_join(fios[i], NULL);
    atomic_store(&fimImpressora, 1);
    pthread_join(fios[0], NULL);

    char destino[64];
    while (VEL_Resposta(destino, sizeof destino) > 0) atomic_fetch_add(&tomados, 1);
    VEL_FechaSerial();
    close(escravo);
    close(mestre);

    const long g = atomic_load(&guardados), t = atomic_load(&tomados);
    const int f = atomic_load(&falhas);
    printf("%ld blocks stored, %ld taken, %d failed calls\n", g, t, f);
    return g == t && f == 0 && g > 0 ? 0 : 1;
}
