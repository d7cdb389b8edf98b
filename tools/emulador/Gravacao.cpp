/*
 * Writes a session's frames and bursts as text lines and reads them back as exchanges to replay.
 * Gravador appends events as they happen; Reprodutor loads a whole file into trocas_, each entry a
 * frame with the actions that followed it. responde then hands them out in order, so carrega has
 * to come first. The bounded file read and the time parser keep an unsuitable file from being
 * loaded.
 */
#include "Gravacao.h"

#include "ReproducaoRastro.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Arquivo.h"
#include "Decimal.h"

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

// Spaces are skipped anywhere, and an empty text is valid and gives no bytes, which a hang-up line
// relies on. On failure bytes may hold the part already read.
bool DeHexa(const std::string& texto, std::vector<uint8_t>& bytes)
{
    auto valor = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bytes.clear();
    // Holds the pending high digit, -1 when there is none. "1b 4" ends with 4 pending, so an odd
    // number of digits is refused.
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
    f_ = kt772::AbreArquivo(caminho, "w");
    if (f_) std::fputs("# kt772-emu session\n", f_);
    return f_ != nullptr;
}

void Gravador::quadro(uint64_t instante, const std::vector<uint8_t>& bytes)
{
    // Without an open file the call does nothing, so callers need not check whether a session is
    // being recorded.
    if (!f_) return;
    std::fprintf(f_, "> %llu %s\n", (unsigned long long)instante, Hexa(bytes).c_str());
    // Flushed at each event, so what was written so far survives if the process is killed.
    std::fflush(f_);
}

// An empty list writes no line, so a frame left unanswered replays as silence.
void Gravador::acoes(const std::vector<Acao>& acoes)
{
    if (!f_) return;
    for (const Acao& a : acoes) {
        if (a.desliga) std::fprintf(f_, "! %u\n", a.atraso);
        else std::fprintf(f_, "< %u %s\n", a.atraso, Hexa(a.bytes).c_str());
    }
    std::fflush(f_);
}

// Written as a burst with no pause, so on loading it joins the actions of the latest frame before
// it.
void Gravador::espontaneo(const std::vector<uint8_t>& bytes) { acoes({{0, bytes, false}}); }

bool LeArquivoLimitado(const std::string& caminho, std::uintmax_t maximo, std::string& conteudo, std::string& erro)
{
    const std::filesystem::path nome = kt772::CaminhoArquivo(caminho);
    std::error_code ec;
    const auto estado = std::filesystem::status(nome, ec);
    if (ec) { erro = caminho + ": " + ec.message(); return false; }
    // Checked before opening, because opening a pipe can block until a writer appears.
    if (!std::filesystem::is_regular_file(estado)) { erro = caminho + ": not a regular file"; return false; }
    std::ifstream f(nome, std::ios::binary);
    if (!f) { erro = "cannot read " + caminho; return false; }
    // Read in pieces up to one byte past the cap, whatever the size said: the file may grow meanwhile.
    conteudo.clear();
    char pedaco[65536];
    // The final short read sets the fail state yet still delivers bytes, so gcount decides, not
    // the stream. A file of exactly maximo bytes gets one more read to find out whether anything
    // follows.
    while (conteudo.size() <= maximo && f.read(pedaco, sizeof pedaco).gcount() > 0)
        conteudo.append(pedaco, std::size_t(f.gcount()));
    // Only bad() means an error here; fail() is also set by a normal end of file.
    if (f.bad()) { erro = "cannot read " + caminho; return false; }
    if (conteudo.size() > maximo) {
        erro = caminho + ": longer than " + std::to_string(maximo) + " bytes";
        return false;
    }
    return true;
}

bool LeMilissegundos(std::string_view texto, uint64_t maximo, uint64_t& ms, std::string& erro)
{
    if (LeDecimal(texto, maximo, ms)) return true;
    // Digits alone that LeDecimal refused are over the limit: with a maximum of 1000000, "1000001"
    // is too much, "-5" negative and "5x" not a number.
    const bool digitos = !texto.empty() && texto.find_first_not_of("0123456789") == std::string_view::npos;
    if (texto.empty()) erro = "no time";
    else if (texto[0] == '-') erro = "negative time " + std::string(texto);
    else if (digitos) erro = "time " + std::string(texto) + " ms is more than " + std::to_string(maximo);
    else erro = "time '" + std::string(texto) + "' is not a number";
    return false;
}

bool Reprodutor::carrega(const std::string& caminho, std::string& erro)
{
    std::string conteudo;
    if (!LeArquivoLimitado(caminho, MaximoGravacao, conteudo, erro)) return false;
    std::istringstream f(conteudo);
    // The library's own trace is taken as a recording too.
    if (kt772rastro::EhRastro(conteudo.substr(0, conteudo.find('\n')))) {
        if (CarregaRastro(f, trocas_, erro, &aviso_)) {
            if (!aviso_.empty()) aviso_ = caminho + " " + aviso_;
            return true;
        }
        erro = caminho + " " + erro;
        return false;
    }
    std::string linha;
    std::size_t numero = 0, eventos = 0;
    // Clears what was loaded, so a file refused halfway leaves nothing to replay, and returns
    // false so that callers can return its result directly.
    auto falha = [&](const std::string& porque) {
        erro = caminho + " line " + std::to_string(numero) + ": " + porque;
        trocas_.clear();
        return false;
    };
    while (std::getline(f, linha)) {
        // Comments and blank lines count as well, so the number in a message matches the line in
        // an editor.
        ++numero;
        // A file with CRLF line ends would otherwise fail as bad hex.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha[0] == '#') continue;
        if (++eventos > MaximoEventos) return falha("more than " + std::to_string(MaximoEventos) + " events");
        const char tipo = linha[0];
        if (tipo != '>' && tipo != '<' && tipo != '!') return falha("unknown event");
        if (linha.size() < 2 || linha[1] != ' ') return falha("no time");
        const std::string_view resto = std::string_view(linha).substr(2);
        // With no second space, as in "! 600", the time is the whole rest and the hex part is
        // empty.
        const std::string_view tempo = resto.substr(0, resto.find(' '));
        uint64_t ms = 0;
        std::string porque;
        // A frame's time counts from the start; a burst's or a hang-up's is a pause.
        if (!LeMilissegundos(tempo, tipo == '>' ? UINT64_MAX : MaximoAtraso, ms, porque)) return falha(porque);
        std::vector<uint8_t> bytes;
        if (!DeHexa(std::string(resto.substr(tempo.size())), bytes)) return falha("bad hex");
        // A frame opens an exchange and later lines add to it: "> 0 05", "< 50 06", "< 20 0d" make
        // one exchange with pauses of 50 and 20 ms. The frame's own time is checked but not kept.
        if (tipo == '>') {
            trocas_.push_back({bytes, {}});
        } else {
            if (trocas_.empty()) trocas_.push_back({});   // bytes sent before any frame
            trocas_.back().acoes.push_back({uint32_t(ms), bytes, tipo == '!'});
        }
    }
    if (f.bad()) return falha("cannot read");
    // Bytes recorded before the first frame cannot be replayed in place: drop them.
    if (!trocas_.empty() && trocas_.front().quadro.empty()) trocas_.erase(trocas_.begin());
    return true;
}

// Exchanges are matched by position, not content. A differing frame still gets the recorded
// actions and moves on by one; past the end proxima_ stays put, so restantes() stays at 0.
std::vector<Acao> Reprodutor::responde(const std::vector<uint8_t>& quadro, bool& difere)
{
    difere = false;
    if (proxima_ >= trocas_.size()) { difere = true; return {}; }
    const Troca& t = trocas_[proxima_++];
    difere = t.quadro != quadro;
    return t.acoes;
}

} // namespace kt772emu
