#include "CortadorQuadros.h"

#include <algorithm>
#include <cstring>

namespace kt772emu {
namespace {

bool EhDigito(uint8_t b) { return b >= '0' && b <= '9'; }
bool EhHexa(uint8_t b) { return EhDigito(b) || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f'); }
bool EhPrefixo(uint8_t b) { return b == 0x1B || b == 0x1D || b == 0x08; }

// Both characters must already be known to be digits; nothing is checked here.
int Par(const std::string& t, std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); }

// A refusal is owed for it: bytes that start no frame are only skipped.
bool Responde(const QuadroRecebido& q) { return q.comando != nullptr || q.erro == "unknown command"; }

} // namespace

// The pointer leads into campos, so it lasts only as long as that vector is left unchanged.
const std::string* QuadroRecebido::campo(const char* nome) const
{
    for (const ValorCampo& v : campos)
        if (std::strcmp(v.campo->nome, nome) == 0) return &v.bytes;
    return nullptr;
}

std::string QuadroRecebido::texto(const char* nome) const
{
    const std::string* v = campo(nome);
    return v ? *v : std::string();
}

bool DataValida(const std::string& t, TipoCampo tipo)
{
    const std::size_t n = tipo == TipoCampo::Data ? 6 : tipo == TipoCampo::DataLonga ? 8 : 12;
    // Only the first n characters are looked at, so longer text passes if it starts with a valid
    // date.
    if (t.size() < n || !std::all_of(t.begin(), t.begin() + n, [](char c) { return EhDigito(c); }))
        return false;
    const int dia = Par(t, 0), mes = Par(t, 2);
    const int ano = tipo == TipoCampo::DataLonga ? Par(t, 4) * 100 + Par(t, 6) : Par(t, 4);
    if (tipo == TipoCampo::DataLonga && ano < 1990) return false;
    static const int dias[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return false;
    // With a two-digit year the test runs on those digits alone: 290224 passes, 290223 does not,
    // and year 00 counts as a leap year.
    const int limite = mes == 2 && ano % 4 == 0 ? 29 : dias[mes];
    if (dia < 1 || dia > limite) return false;
    if (tipo == TipoCampo::DataHora)
        return Par(t, 6) <= 23 && Par(t, 8) <= 59 && Par(t, 10) <= 59;
    return true;
}

std::string VerificaCampo(const Campo& c, const std::string& b)
{
    auto todos = [&](auto ok) { return std::all_of(b.begin(), b.end(), [&](char x) { return ok(uint8_t(x)); }); };
    switch (c.tipo) {
    case TipoCampo::Fixo:
        return b == c.extra ? "" : "fixed bytes differ";
    case TipoCampo::Digitos:
    case TipoCampo::Quantidade:
        return todos(EhDigito) ? "" : "not all digits";
    case TipoCampo::Hexa:
        return todos(EhHexa) ? "" : "not all hexadecimal digits";
    case TipoCampo::Valor:
        return todos([](uint8_t x) { return EhDigito(x) || x == ','; }) ? "" : "not digits and commas";
    case TipoCampo::Aliquota:
        if (b.size() == 2 && (b[0] == 'F' || b[0] == 'I' || b[0] == 'N') && b[1] == ' ') return "";
        if (b.size() == 2 && b[0] == 'T' && b[1] >= 'A' && b[1] <= 'P') return "";
        return "no such tax code";
    case TipoCampo::Texto:
        return todos([](uint8_t x) { return x >= 0x20; }) ? "" : "control byte in text";
    case TipoCampo::TextoLivre:
        return todos([](uint8_t x) { return x >= 0x0A; }) ? "" : "control byte in text";
    case TipoCampo::Opcao:
        // strchr also finds the zero that ends its string, so without the test for 0 a zero byte
        // would count as a listed option.
        return b.size() == 1 && b[0] != 0 && std::strchr(c.extra, b[0]) ? "" : "out of range";
    case TipoCampo::Data:
    case TipoCampo::DataLonga:
    case TipoCampo::DataHora:
        return DataValida(b, c.tipo) ? "" : "not a valid date";
    case TipoCampo::Dados:
        return "";
    }
    return "";
}

void LeCampos(QuadroRecebido& q)
{
    const Comando& c = *q.comando;
    // A table comes without a command header, so its data starts at byte 0.
    std::size_t pos = q.tabela ? 0 : Cabecalho(c);
    for (const Campo& campo : c.campos) {
        // One Comando describes two frames: the announcement reads the fields that are not Dados,
        // the table only those that are.
        if (q.tabela != (campo.tipo == TipoCampo::Dados)) continue;
        std::size_t largura = campo.largura;
        bool terminado = campo.tipo == TipoCampo::TextoLivre;
        // Open-ended fields take all that is left. The min keeps the unsigned subtraction from
        // wrapping when pos is already past the end.
        if (terminado || campo.tipo == TipoCampo::Dados) largura = q.bytes.size() - std::min(pos, q.bytes.size());
        if (pos + largura > q.bytes.size()) {
            if (q.erro.empty()) q.erro = std::string("frame ends inside field ") + campo.nome;
            return;
        }
        std::string v(q.bytes.begin() + pos, q.bytes.begin() + pos + largura);
        pos += largura;
        if (terminado) {
            if (v.empty()) { q.erro = std::string("field ") + campo.nome + ": no terminator"; return; }
            const uint8_t fim = uint8_t(v.back());
            v.pop_back();
            // The terminator itself obeys the field's rule, as the line text does.
            if (fim < 0x0A && q.erro.empty()) { q.erro = std::string("field ") + campo.nome + ": control byte in text"; }
        }
        if (q.erro.empty()) {
            std::string motivo = VerificaCampo(campo, v);
            if (!motivo.empty()) q.erro = std::string("field ") + (*campo.nome ? campo.nome : "fixed") + ": " + motivo;
        }
        // A field that fails its check is still stored, so the last entry in campos can be the bad
        // one.
        q.campos.push_back({&campo, std::move(v)});
        if (!q.erro.empty()) return;
    }
}

void CortadorQuadros::alimenta(const uint8_t* dados, std::size_t n, uint64_t agora)
{
    if (n == 0) return;
    ultimoByte_ = agora;
    if (esperaTabela_ && pendente_.size() + n > MaximoTabela) {
        n = MaximoTabela - std::min(MaximoTabela, pendente_.size());
        tabelaLonga_ = true;
    }
    pendente_.insert(pendente_.end(), dados, dados + n);
}

QuadroRecebido CortadorQuadros::corta(const Comando* c, std::size_t n, bool tabela)
{
    QuadroRecebido q;
    q.comando = c;
    q.tabela = tabela;
    q.bytes.assign(pendente_.begin(), pendente_.begin() + n);
    // The frame carries the time of the last byte fed, not the time of the cut.
    q.instante = ultimoByte_;
    pendente_.erase(pendente_.begin(), pendente_.begin() + n);
    if (c) LeCampos(q);
    return q;
}

std::optional<QuadroRecebido> CortadorQuadros::proximo(uint64_t agora)
{
    while (auto q = cortaProximo(agora)) {
        if (!ruido_) {
            if (q->valido()) return q;
            ruido_ = true;
            bytesRuido_ = 0;
            candidato_.reset();
            falha_.reset();
        }
        bytesRuido_ += q->bytes.size();
        if (q->valido()) {
            candidato_ = std::move(q);
            continue;
        }
        candidato_.reset();
        if (!falha_ || (!Responde(*falha_) && Responde(*q))) falha_ = std::move(q);
    }
    if (!ruido_ || !pendente_.empty() || esperaTabela_ || agora < ultimoByte_ + Pausa) return std::nullopt;
    ruido_ = false;
    QuadroRecebido q = candidato_ ? std::move(*candidato_) : std::move(*falha_);
    q.ruido = bytesRuido_ - q.bytes.size();
    candidato_.reset();
    falha_.reset();
    return q;
}

std::optional<QuadroRecebido> CortadorQuadros::cortaProximo(uint64_t agora)
{
    const bool pausou = agora >= ultimoByte_ + Pausa;
    if (esperaTabela_) {
        // The table is every byte up to the first pause after the announcement.
        if (agora < std::max(ultimoByte_, inicioTabela_) + Pausa) return std::nullopt;
        esperaTabela_ = false;
        QuadroRecebido q = corta(anuncio_, pendente_.size(), true);
        q.instante = std::max(q.instante, inicioTabela_);
        if (tabelaLonga_ && q.erro.empty()) q.erro = "bank table longer than 999 entries";
        tabelaLonga_ = false;
        return q;
    }
    if (pendente_.empty()) return std::nullopt;

    if (!EhPrefixo(pendente_[0])) {
        // Bytes that start no frame: the run up to the next possible start.
        auto fim = std::find_if(pendente_.begin(), pendente_.end(), EhPrefixo);
        QuadroRecebido q = corta(nullptr, std::size_t(fim - pendente_.begin()));
        q.erro = "bytes outside any frame";
        return q;
    }
    bool precisaMais = false;
    const Comando* c = ProcuraComando(pendente_.data(), pendente_.size(), precisaMais);
    auto incompleto = [&]() -> std::optional<QuadroRecebido> {
        if (!pausou) return std::nullopt;
        QuadroRecebido q = corta(c, pendente_.size());
        q.erro = "incomplete frame";
        return q;
    };
    if (precisaMais) return incompleto();
    if (!c) {
        QuadroRecebido q = corta(nullptr, std::min<std::size_t>(2, pendente_.size()));
        q.erro = "unknown command";
        return q;
    }
    const std::size_t n = pendente_.size();
    switch (c->fim) {
    case FimQuadro::Fixo:
        if (n >= c->comprimento) return corta(c, c->comprimento);
        return incompleto();
    case FimQuadro::Tabela: {
        QuadroRecebido q = corta(c, c->comprimento);
        if (ruido_) return q;   // noise announces no table
        esperaTabela_ = true;
        inicioTabela_ = agora;
        anuncio_ = c;
        return q;
    }
    case FimQuadro::Terminador:
    case FimQuadro::Pausa: {
        const std::size_t limite = std::min<std::size_t>(n, c->comprimento + c->maximo);
        for (std::size_t i = c->comprimento; i < limite; ++i)
            if (pendente_[i] == c->terminador) return corta(c, i + 1);
        if (n >= std::size_t(c->comprimento) + c->maximo) {
            if (c->fim == FimQuadro::Pausa) return corta(c, c->comprimento + c->maximo);
            QuadroRecebido q = corta(c, c->comprimento + c->maximo);
            q.erro = "text field has no terminator";
            return q;
        }
        if (c->fim == FimQuadro::Pausa && pausou && n > c->comprimento) return corta(c, n);
        return incompleto();
    }
    }
    return std::nullopt;
}

std::optional<uint64_t> CortadorQuadros::prazo() const
{
    if (esperaTabela_) return std::max(ultimoByte_, inicioTabela_) + Pausa;
    if (pendente_.empty() && !ruido_) return std::nullopt;
    return ultimoByte_ + Pausa;
}

} // namespace kt772emu
