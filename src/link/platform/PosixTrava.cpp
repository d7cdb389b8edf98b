// The library's lock on POSIX: a statically initialised mutex, so no start-up
// code runs and the first call from any thread finds it ready.
#include "link/platform/Trava.h"

#include <pthread.h>

namespace kt772 {
namespace {

pthread_mutex_t Trava = PTHREAD_MUTEX_INITIALIZER;

} // namespace

void TravaBiblioteca() noexcept
{
    pthread_mutex_lock(&Trava);
}

void DestravaBiblioteca() noexcept
{
    pthread_mutex_unlock(&Trava);
}

} // namespace kt772
