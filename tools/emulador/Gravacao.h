// Record and replay of a session. The file is text, one event a line:
//
//   # kt772-emu session
//   > MS HEX        a frame received, MS ms after the session began
//   < MS HEX        a burst sent, MS ms after the previous event
//   ! MS            the line hung up, MS ms after the previous event
//
// Replay answers each frame cut from the port with the bursts recorded after
// the frame of the same place in the file, with their timing. The library's
// trace (its first line "# kt772 trace ...") is read as a recording too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Falhas.h"

namespace kt772emu {

std::string Hexa(const std::vector<uint8_t>& bytes, const char* separador = "");
bool DeHexa(const std::string& texto, std::vector<uint8_t>& bytes);

// What a recording may hold. A day at a till is a few megabytes and a few
// thousand exchanges; a pause of more than 1 000 s is no printer's.
inline constexpr std::uintmax_t MaximoGravacao = 16u << 20;   // bytes of the file
inline constexpr std::size_t MaximoEventos = 200000;
inline constexpr uint64_t MaximoAtraso = 1000000;             // ms

// The whole of a regular file of at most maximo bytes; false (and why) for
// anything else: a directory, a device such as /dev/zero, a pipe, a longer file.
bool LeArquivoLimitado(const std::string& caminho, std::uintmax_t maximo, std::string& conteudo, std::string& erro);
// A count of milliseconds: decimal digits only, at most maximo.
bool LeMilissegundos(std::string_view texto, uint64_t maximo, uint64_t& ms, std::string& erro);

class Gravador {
public:
    ~Gravador();
    bool abre(const std::string& caminho);
    void quadro(uint64_t instante, const std::vector<uint8_t>& bytes);
    void acoes(const std::vector<Acao>& acoes);
    void espontaneo(const std::vector<uint8_t>& bytes);

private:
    std::FILE* f_ = nullptr;
};

struct Troca {
    std::vector<uint8_t> quadro;
    std::vector<Acao> acoes;
};

class Reprodutor {
public:
    // False, with a message that names the file and the line, for a file that
    // is not a recording or holds more than a recording may.
    bool carrega(const std::string& caminho, std::string& erro);
    // After carrega: what was left out of a file that loaded (a trace's last
    // line cut short), or empty.
    const std::string& aviso() const { return aviso_; }
    // The next recorded exchange; differs is set when its frame is not the one received.
    // Empty actions once the recording is used up.
    std::vector<Acao> responde(const std::vector<uint8_t>& quadro, bool& difere);
    std::size_t restantes() const { return trocas_.size() - proxima_; }

private:
    std::vector<Troca> trocas_;
    std::size_t proxima_ = 0;
    std::string aviso_;
};

} // namespace kt772emu
