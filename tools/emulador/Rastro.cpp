/*
 * Prints the session's trace as text: a stamped heading with an arrow for the direction, then a
 * hex dump, and for frames the fields and any error. The three public calls return at once when
 * there is no output file, so callers need not test for one. Each flushes at its end, so the trace
 * is complete up to the last event even if the process dies.
 */
#include "Rastro.h"

namespace kt772emu {

std::string Despejo(const std::vector<uint8_t>& bytes, std::size_t largura)
{
    static const char d[] = "0123456789abcdef";
    std::string t;
    for (std::size_t i = 0; i < bytes.size(); i += largura) {
        // Later rows are indented by the 15 columns that quadro() and envio() put before the
        // first.
        if (i) t += "\n               ";
        std::string hexa, texto;
        for (std::size_t k = i; k < i + largura; ++k) {
            if (k < bytes.size()) {
                hexa += d[bytes[k] >> 4];
                hexa += d[bytes[k] & 15];
                hexa += ' ';
                texto += bytes[k] >= 0x20 && bytes[k] < 0x7F ? char(bytes[k]) : '.';
            } else {
                // Pads a short last row so that its text column lines up with the rows above.
                hexa += "   ";
            }
        }
        t += hexa + " |" + texto + "|";
    }
    return t;
}

void Rastro::cabeca(uint64_t instante, const char* seta)
{
    // Instants are in ms: 12345 prints as 12.345.
    std::fprintf(saida_, "[%6llu.%03llu] %s ", (unsigned long long)(instante / 1000),
                 (unsigned long long)(instante % 1000), seta);
}

void Rastro::quadro(uint64_t instante, const QuadroRecebido& q)
{
    if (!saida_) return;
    cabeca(instante, "->");
    const char* nome = q.comando ? q.comando->nome() : "?";
    std::fprintf(saida_, "%s%s (%zu bytes)\n", nome, q.tabela ? " table" : "", q.bytes.size());
    std::fprintf(saida_, "               %s\n", Despejo(q.bytes).c_str());
    for (const ValorCampo& v : q.campos) {
        // Fields with an empty name and raw data appear only in the dump.
        if (!*v.campo->nome || v.campo->tipo == TipoCampo::Dados) continue;
        std::string texto;
        for (char c : v.bytes) texto += uint8_t(c) >= 0x20 && uint8_t(c) < 0x7F ? c : '.';
        std::fprintf(saida_, "               %-12s '%s'\n", v.campo->nome, texto.c_str());
    }
    if (!q.erro.empty()) std::fprintf(saida_, "               error: %s\n", q.erro.c_str());
    std::fflush(saida_);
}

void Rastro::envio(uint64_t instante, const std::vector<uint8_t>& bytes, const char* nota)
{
    if (!saida_) return;
    cabeca(instante, "<-");
    std::fprintf(saida_, "%zu bytes%s%s\n", bytes.size(), nota ? ", " : "", nota ? nota : "");
    std::fprintf(saida_, "               %s\n", Despejo(bytes).c_str());
    std::fflush(saida_);
}

void Rastro::nota(uint64_t instante, const std::string& texto)
{
    if (!saida_) return;
    cabeca(instante, "--");
    std::fprintf(saida_, "%s\n", texto.c_str());
    std::fflush(saida_);
}

} // namespace kt772emu
