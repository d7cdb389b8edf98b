// Record and replay of a session. The file is text, one event a line:
//
//   # kt772-emu session
//   > MS HEX        a frame received, MS ms after the session began
//   < MS HEX        a burst sent, MS ms after the previous event
//   ! MS            the line hung up, MS ms after the previous event
//
// Replay answers each frame cut from the port with the bursts recorded after
// the frame of the same place in the file, with their timing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Falhas.h"

namespace kt772emu {

std::string Hexa(const std::vector<uint8_t>& bytes, const char* separador = "");
bool DeHexa(const std::string& texto, std::vector<uint8_t>& bytes);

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
    bool carrega(const std::string& caminho, std::string& erro);
    // The next recorded exchange; differs is set when its frame is not the one received.
    // Empty actions once the recording is used up.
    std::vector<Acao> responde(const std::vector<uint8_t>& quadro, bool& difere);
    std::size_t restantes() const { return trocas_.size() - proxima_; }

private:
    std::vector<Troca> trocas_;
    std::size_t proxima_ = 0;
};

} // namespace kt772emu
