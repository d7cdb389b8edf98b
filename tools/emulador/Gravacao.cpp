/*
 * Writes a session as text lines and reads it back as exchanges, a frame with the actions that
 * followed it. Replay pairs by position: the nth frame received gets the nth recorded answer, even
 * when the two frames differ. The hex helpers serve both directions.
 */
#include "Gravacao.h"

#include <fstream>
#include <sstream>

namespace kt772emu {

std::string Hexa(const std::vector<uint8_t>& bytes, const char* separador)
{
    static const char d[] = "0123456789abcdef";
    std::string t;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) t += separador;
        t += d[bytes[i] >> 4];
        t += d[bytes[i] & 15];
    }
    return t;
}

// Spaces are skipped wherever they stand. A bad digit or an odd number of digits fails, leaving in
// bytes what was decoded so far. Empty text succeeds with no bytes, which a hang-up line relies
// on.
bool DeHexa(const std::string& texto, std::vector<uint8_t>& bytes)
{
    auto valor = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bytes.clear();
    int alto = -1;
    for (char c : texto) {
        if (c == ' ') continue;
        const int v = valor(c);
        if (v < 0) return false;
        if (alto < 0) alto = v;
        else { bytes.push_back(uint8_t(alto * 16 + v)); alto = -1; }
    }
    return alto < 0;
}

Gravador::~Gravador()
{
    if (f_) std::fclose(f_);
}

bool Gravador::abre(const std::string& caminho)
{
    f_ = std::fopen(caminho.c_str(), "w");
    if (f_) std::fputs("# kt772-emu session\n", f_);
    return f_ != nullptr;
}

void Gravador::quadro(uint64_t instante, const std::vector<uint8_t>& bytes)
{
    if (!f_) return;
    std::fprintf(f_, "> %llu %s\n", (unsigned long long)instante, Hexa(bytes).c_str());
    // Flushed at once, so a session that is killed still leaves its events in the file.
    std::fflush(f_);
}

void Gravador::acoes(const std::vector<Acao>& acoes)
{
    if (!f_) return;
    for (const Acao& a : acoes) {
        if (a.desliga) std::fprintf(f_, "! %u\n", a.atraso);
        else std::fprintf(f_, "< %u %s\n", a.atraso, Hexa(a.bytes).c_str());
    }
    std::fflush(f_);
}

// Written as an ordinary burst with no delay, so on replay it belongs to the frame before it.
void Gravador::espontaneo(const std::vector<uint8_t>& bytes) { acoes({{0, bytes, false}}); }

bool Reprodutor::carrega(const std::string& caminho, std::string& erro)
{
    std::ifstream f(caminho);
    if (!f) { erro = "cannot read " + caminho; return false; }
    std::string linha;
    int numero = 0;
    while (std::getline(f, linha)) {
        ++numero;
        if (linha.empty() || linha[0] == '#') continue;
        std::istringstream l(linha);
        char tipo = 0;
        unsigned long long tempo = 0;
        std::string hexa;
        l >> tipo >> tempo;
        std::getline(l, hexa);
        std::vector<uint8_t> bytes;
        // A hang-up line ends right after its time, so getline fails there with the end reached,
        // and that is accepted. A failure short of the end means the time was not a number.
        if (!l.eof() && l.fail()) { erro = "line " + std::to_string(numero) + ": no time"; return false; }
        if (!DeHexa(hexa, bytes)) { erro = "line " + std::to_string(numero) + ": bad hex"; return false; }
        if (tipo == '>') {
            // The frame's time is not kept: replay is paced by the frames that arrive.
            trocas_.push_back({bytes, {}});
        } else if (tipo == '<' || tipo == '!') {
            if (trocas_.empty()) trocas_.push_back({});   // bytes sent before any frame
            trocas_.back().acoes.push_back({uint32_t(tempo), bytes, tipo == '!'});
        } else {
            erro = "line " + std::to_string(numero) + ": unknown event";
            return false;
        }
    }
    // Bytes recorded before the first frame cannot be replayed in place: drop them.
    if (!trocas_.empty() && trocas_.front().quadro.empty()) trocas_.erase(trocas_.begin());
    return true;
}

std::vector<Acao> Reprodutor::responde(const std::vector<uint8_t>& quadro, bool& difere)
{
    difere = false;
    // Past the end of the recording the frame counts as different and gets silence.
    if (proxima_ >= trocas_.size()) { difere = true; return {}; }
    const Troca& t = trocas_[proxima_++];
    difere = t.quadro != quadro;
    return t.acoes;
}

} // namespace kt772emu
