// The printer's side of the line: a pseudo-terminal it creates, or an
// existing serial device (a null-modem cable to another machine). This header
// is the same on every platform; PortaPosix.cpp holds the POSIX calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt772emu {

class Porta {
public:
    Porta();
    ~Porta();
    Porta(const Porta&) = delete;
    Porta& operator=(const Porta&) = delete;

    // A new pseudo-terminal; link, when given, becomes a symlink to its slave.
    bool criaPty(const std::string& link, std::string& erro);
    bool abreDispositivo(const std::string& caminho, unsigned baud, std::string& erro);
    static bool SuportaVelocidade(unsigned baud);

    const std::string& caminho() const { return caminho_; }

    // A pseudo-terminal carries bytes at any rate; told a rate, the printer
    // hears only while the other side has that rate in force (what it
    // receives at another is noise to it). A device's rate is its own.
    void exigeVelocidade(unsigned baud) { exigida_ = baud; }
    bool velocidadeConfere() const;

    // Waits at most ms for bytes to read (when ler) or for room to write what
    // waits to go out: 1 when there is something to read, 0 when not, -1 when
    // the line failed.
    int espera(int ms, bool ler);
    // What the line holds (never waits): bytes read, 0 when none, -1 when the line failed.
    long le(uint8_t* destino, std::size_t maximo);
    // Queues bytes and writes what the line takes now; the rest goes out in escoa().
    void escreve(const std::vector<uint8_t>& bytes);
    bool escoa();
    std::size_t saidaPendente() const { return saida_.size(); }

    // Hangs the line up: the pseudo-terminal is closed (the other side's reads
    // fail) and a new one made behind the same link; a device drops DTR for a while.
    bool desliga(std::string& erro);

private:
    struct Nativa;   // the platform's handles
    void fecha();

    std::unique_ptr<Nativa> n_;
    bool pty_ = false;
    std::string caminho_, link_, dispositivo_;
    unsigned baud_ = 9600;
    unsigned exigida_ = 0;   // 0: any rate
    std::vector<uint8_t> saida_;
};

} // namespace kt772emu
