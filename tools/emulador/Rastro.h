// --trace: every frame and reply as hex, with its direction, the command's
// name and its fields.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CortadorQuadros.h"
#include "Falhas.h"

namespace kt772emu {

class Rastro {
public:
    explicit Rastro(std::FILE* saida = nullptr) : saida_(saida) {}
    bool ativo() const { return saida_ != nullptr; }

    void quadro(uint64_t instante, const QuadroRecebido& q);
    void envio(uint64_t instante, const std::vector<uint8_t>& bytes, const char* nota = nullptr);
    void nota(uint64_t instante, const std::string& texto);

private:
    void cabeca(uint64_t instante, const char* seta);
    std::FILE* saida_;
};

// Bytes as hex pairs and, beside them, as text (a dot for what does not print).
std::string Despejo(const std::vector<uint8_t>& bytes, std::size_t largura = 16);

} // namespace kt772emu
