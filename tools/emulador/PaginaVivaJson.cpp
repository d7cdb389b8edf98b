#include "PaginaVivaJson.h"

#include "Bobina.h"
#include "PaginaCodigo.h"
#include "Rastro.h"

namespace kt772emu {
namespace {

// Appends "name": value pairs and array items, commas in between.
class Objeto {
public:
    explicit Objeto(std::string& saida, char abre = '{') : s_(saida), fecha_(abre == '{' ? '}' : ']') { s_ += abre; }
    ~Objeto() { s_ += fecha_; }
    Objeto(const Objeto&) = delete;
    Objeto& operator=(const Objeto&) = delete;

    std::string& chave(const char* nome)
    {
        separa();
        s_ += JsonTexto(nome);
        s_ += ':';
        return s_;
    }
    std::string& item()
    {
        separa();
        return s_;
    }
    void texto(const char* nome, std::string_view utf8) { chave(nome) += JsonTexto(utf8); }
    void numero(const char* nome, int64_t v) { chave(nome) += std::to_string(v); }
    void booleano(const char* nome, bool v) { chave(nome) += v ? "true" : "false"; }

private:
    void separa()
    {
        if (primeiro_) primeiro_ = false;
        else s_ += ',';
    }
    std::string& s_;
    char fecha_;
    bool primeiro_ = true;
};

template <class F> std::string Json(F preenche)
{
    std::string s;
    {
        Objeto o(s);
        preenche(o);
    }
    return s;
}

const char* NomeDocumento(Documento d)
{
    switch (d) {
    case Documento::Nenhum: return "none";
    case Documento::CupomFiscal: return "fiscal receipt";
    case Documento::NaoFiscal: return "non-fiscal document";
    case Documento::Vinculado: return "linked document";
    case Documento::RelatorioX: return "X document";
    }
    return "?";
}

const char* NomeFase(Fase f)
{
    switch (f) {
    case Fase::Itens: return "items";
    case Fase::Totalizado: return "totalized";
    case Fase::Pago: return "paid";
    }
    return "?";
}

std::string Hexa(const std::vector<uint8_t>& bytes)
{
    static const char d[] = "0123456789abcdef";
    std::string t;
    for (uint8_t b : bytes) {
        if (!t.empty()) t += ' ';
        t += d[b >> 4];
        t += d[b & 15];
    }
    return t;
}

std::string TextoBytes(const std::vector<uint8_t>& bytes)
{
    return TextoImpressora(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

std::string JsonTexto(std::string_view t)
{
    static const char d[] = "0123456789abcdef";
    std::string s = "\"";
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t inicio = i;
        const std::optional<char32_t> c = kt772pagina::LeUtf8(t, i);
        if (!c) { s += "\xEF\xBF\xBD"; continue; }
        if (*c == '"' || *c == '\\') { s += '\\'; s += char(*c); }
        else if (*c == '\n') s += "\\n";
        else if (*c < 0x20 || *c == 0x7F || *c == 0x2028 || *c == 0x2029) {
            s += "\\u";
            for (int k = 12; k >= 0; k -= 4) s += d[(*c >> k) & 15];
        } else s.append(t.substr(inicio, i - inicio));
    }
    return s + '"';
}

std::string TextoImpressora(std::string_view bytes)
{
    std::string s;
    for (const char b : bytes) {
        const uint8_t c = uint8_t(b);
        const std::optional<char32_t> x = c < 0x20 || c == 0x7F ? std::nullopt : kt772pagina::CaractereDe(c);
        kt772pagina::EscreveUtf8(s, x.value_or(U'.'));
    }
    return s;
}

std::string EstadoJson(const EstadoImpressora& e)
{
    return Json([&](Objeto& o) {
    o.texto("firmware", e.versao());
    o.texto("numero", e.numero());
    o.texto("relogio", e.agora());
    o.booleano("verao", e.horarioVerao());
    o.booleano("relogioParado", e.relogioParado());
    o.texto("documento", NomeDocumento(e.documento()));
    o.texto("fase", e.documento() == Documento::Nenhum ? "" : NomeFase(e.fase()));
    {
        Objeto itens(o.chave("itens"), '[');
        for (const Item& i : e.itens()) {
            Objeto it(itens.item());
            it.numero("numero", i.numero);
            it.texto("codigo", ParaUtf8(i.codigo));
            it.texto("descricao", ParaUtf8(i.descricao));
            it.numero("quantidade", i.quantidade);
            it.texto("unidade", ParaUtf8(i.unidade));
            it.texto("aliquota", Apara(i.aliquota));
            it.numero("total", i.total);
            it.booleano("cancelado", i.cancelado);
        }
    }
    o.numero("subtotal", e.subtotal());
    o.numero("total", e.totalCupom());
    o.numero("pago", e.pago());
    o.numero("troco", e.pago() > e.totalCupom() ? e.pago() - e.totalCupom() : 0);
    {
        Objeto c(o.chave("contadores"));
        c.numero("COO", e.coo());
        c.numero("CCF", e.ccf());
        c.numero("GNF", e.gnf());
        c.numero("CRO", e.cro());
        c.numero("CRZ", e.crz());
    }
    o.numero("grandeTotal", e.grandeTotal());
    o.numero("descontos", e.totalDescontos());
    o.numero("cancelamentos", e.totalCancelamentos());
    {
        // Tax rates and what each code has sold: the sixteen slots, then I, N, F.
        Objeto a(o.chave("aliquotas"), '[');
        for (int k = 0; k < 16; ++k) {
            const Aliquota& x = e.aliquotas()[std::size_t(k)];
            if (!x.tipo && e.totalAliquota(k) == 0) continue;
            Objeto it(a.item());
            it.texto("codigo", std::string("T") + char('A' + k));
            it.texto("tipo", x.tipo ? std::string(1, x.tipo) : "");
            it.texto("taxa", x.taxa);
            it.numero("total", e.totalAliquota(k));
        }
        for (char f : {'I', 'N', 'F'}) {
            Objeto it(a.item());
            it.texto("codigo", std::string(1, f));
            it.texto("tipo", "");
            it.texto("taxa", "");
            it.numero("total", e.totalCodigo(f));
        }
    }
    {
        Objeto m(o.chave("memoriaFiscal"));
        m.texto("inicio", e.dataInicioMF());
        m.texto("diaFiscal", e.dataFiscal());
        m.texto("ultimaZ", e.dataUltimaZ());
        {
            Objeto r(m.chave("reducoes"), '[');
            for (const RegistroZ& z : e.reducoes()) {
                Objeto it(r.item());
                it.numero("crz", z.crz);
                it.texto("data", z.data);
                it.texto("hora", z.hora);
                it.numero("coo", z.coo);
                it.numero("grandeTotal", z.grandeTotal);
                it.numero("vendaBruta", z.vendaBruta);
            }
        }
        Objeto p(m.chave("proprietarios"), '[');
        for (int n = e.proprietarios() - 1; n >= 0; --n) {   // oldest first
            std::string t1, t2, data;
            if (!e.proprietario(n, t1, t2, data)) continue;
            Objeto it(p.item());
            it.texto("data", data);
            it.texto("texto1", Apara(ParaUtf8(t1)));
            it.texto("texto2", Apara(ParaUtf8(t2)));
        }
    }
    });
}

std::string QuadroJson(uint64_t instante, const QuadroRecebido& q, const Evento* e, std::size_t rajadas,
                       uint64_t numero, const std::vector<std::string>& falhas)
{
    return Json([&](Objeto& o) {
    o.numero("t", int64_t(instante));
    o.numero("n", int64_t(numero));
    o.texto("nome", q.comando ? q.comando->nome() : "?");
    o.booleano("tabela", q.tabela);
    o.numero("bytes", int64_t(q.bytes.size()));
    o.texto("hexa", Hexa(q.bytes));
    o.texto("texto", TextoBytes(q.bytes));
    {
        Objeto c(o.chave("campos"), '[');
        for (const ValorCampo& v : q.campos) {
            if (!*v.campo->nome || v.campo->tipo == TipoCampo::Dados) continue;
            Objeto par(c.item(), '[');
            par.item() += JsonTexto(v.campo->nome);
            par.item() += JsonTexto(TextoImpressora(v.bytes));
        }
    }
    o.texto("erro", q.erro);
    o.numero("ruido", int64_t(q.ruido));
    o.texto("recusa", e && !e->aceito() ? std::string(TextoRecusa(e->recusa)) : std::string());
    o.numero("rajadas", int64_t(rajadas));
    Objeto f(o.chave("falhas"), '[');
    for (const std::string& t : falhas) f.item() += JsonTexto(t);
    });
}

std::string EnvioJson(uint64_t instante, const std::vector<uint8_t>& bytes, const char* nota)
{
    return Json([&](Objeto& o) {
    o.numero("t", int64_t(instante));
    o.numero("bytes", int64_t(bytes.size()));
    // A report can be long: the page shows its start.
    constexpr std::size_t Mostrados = 512;
    const std::vector<uint8_t> inicio(bytes.begin(), bytes.begin() + long(std::min(bytes.size(), Mostrados)));
    o.texto("hexa", Hexa(inicio));
    o.texto("texto", TextoBytes(inicio));
    o.texto("nota", nota ? nota : "");
    });
}

std::string NotaJson(uint64_t instante, const std::string& texto)
{
    return Json([&](Objeto& o) {
    o.numero("t", int64_t(instante));
    o.texto("texto", texto);
    });
}

std::string FalhasJson(const PlanoFalhas& plano, const std::vector<FalhaDisparada>& disparadas)
{
    return Json([&](Objeto& o) {
    {
        Objeto d(o.chave("disparadas"), '[');
        for (const FalhaDisparada& f : disparadas) {
            Objeto it(d.item());
            it.numero("id", f.id);
            it.texto("texto", f.texto);
            it.numero("vezes", int64_t(f.vezes));
            Objeto q(it.chave("quadros"), '[');
            for (uint64_t n : f.quadros) q.item() += std::to_string(n);
        }
    }
    {
        Objeto a(o.chave("armadas"), '[');
        for (const Falha& f : plano.falhas()) {
            if (f.vezes == 0) continue;
            Objeto it(a.item());
            it.numero("id", f.id);
            it.texto("texto", TextoFalha(f));
            it.texto("tipo", NomeFalha(f.tipo));
            it.numero("valor", f.valor);
            it.texto("comando", f.comando);
            it.numero("vezes", f.vezes);
        }
    }
    Objeto t(o.chave("tipos"), '[');
    for (const TipoFalhaConhecido& k : TiposFalha()) {
        Objeto it(t.item());
        it.texto("nome", k.nome);
        it.numero("padrao", k.padrao);
    }
    });
}

std::string BobinaJson(const std::vector<std::string>& linhas, bool corte)
{
    return Json([&](Objeto& o) {
    {
        Objeto l(o.chave("linhas"), '[');
        for (const std::string& x : linhas) l.item() += JsonTexto(ParaUtf8(x));
    }
    o.booleano("corte", corte);
    });
}

} // namespace kt772emu
