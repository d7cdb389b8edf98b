// The few socket calls the network line needs, the same on every platform;
// SoquetePosix.cpp and SoqueteWin32.cpp (Winsock) hold them. Every socket is
// non-blocking: nothing here waits but Espera.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kt772emu::soquete {

using Descritor = intptr_t;
inline constexpr Descritor Nenhum = -1;

// Listens on host (a name or a numeric address; IPv6 bare, without brackets)
// and port ("0": any free one). nome becomes the address actually bound, as
// "127.0.0.1:4001" or "[::1]:4001".
Descritor Escuta(const std::string& host, const std::string& porta, std::string& nome, std::string& erro);

// A waiting connection (Nenhum when none), with the peer's address in par.
Descritor Aceita(Descritor escuta, std::string& par);

// Bytes read; 0 when nothing is there now; -1 when the peer closed (razao
// empty) or the connection failed (razao says why).
long Recebe(Descritor s, uint8_t* destino, std::size_t maximo, std::string& razao);
// Bytes taken (0 when the socket's buffer is full), -1 on failure with the reason.
long Envia(Descritor s, const uint8_t* dados, std::size_t n, std::string& razao);

// Waits at most ms for the listening socket to have a connection waiting, or
// for the connection (when not Nenhum) to have bytes to read (when ler) or room
// to write (when escrever). false on a failure of the wait itself.
struct Prontos {
    bool conexao = false;   // a client waits to be accepted
    bool leitura = false;   // bytes, a close or an error to read on the connection
    bool escrita = false;
};
bool Espera(Descritor escuta, Descritor conexao, bool ler, bool escrever, int ms, Prontos& prontos);

void Fecha(Descritor s);

} // namespace kt772emu::soquete
