// A test's client of the printer's network line, on the loopback: blocking
// calls bounded by poll.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace kt772emu::teste {

using Bytes = std::vector<uint8_t>;

inline Bytes B(std::initializer_list<int> v)
{
    Bytes b;
    for (int x : v) b.push_back(uint8_t(x));
    return b;
}

class Cliente {
public:
    explicit Cliente(const std::string& endereco)
    {
        const std::size_t dois = endereco.rfind(':');
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(std::stoi(endereco.substr(dois + 1))));
        inet_pton(AF_INET, endereco.substr(0, dois).c_str(), &a.sin_addr);
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) { close(fd_); fd_ = -1; }
    }
    ~Cliente() { if (fd_ >= 0) close(fd_); }
    bool conectado() const { return fd_ >= 0; }
    void envia(const Bytes& b) { ASSERT_EQ(send(fd_, b.data(), b.size(), MSG_NOSIGNAL), ssize_t(b.size())); }
    // What arrives until ms pass with nothing new (or ate bytes came).
    Bytes recebe(int ms, std::size_t ate = SIZE_MAX)
    {
        Bytes b;
        pollfd p{fd_, POLLIN, 0};
        while (b.size() < ate && poll(&p, 1, ms) > 0) {
            uint8_t t[4096];
            const ssize_t n = recv(fd_, t, sizeof t, 0);
            if (n <= 0) { fechado = true; break; }
            b.insert(b.end(), t, t + n);
        }
        return b;
    }
    bool fechado = false;   // the printer closed the connection

private:
    int fd_ = -1;
};

} // namespace kt772emu::teste
