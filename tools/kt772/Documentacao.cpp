/*
 * Finds an export's declaration in the text of the public header and returns its parameter names
 * and the comment above it. Documenta locates the name, cuts the parameter list at its commas and
 * then hands the position to ComentarioAcima, which walks back to the preceding line. When the
 * declaration is not found, the result comes back empty with achada false.
 */
#include "Documentacao.h"

#include <cctype>

namespace kt772cli {

// Declared outside the unnamed namespace and with extern, because a const pointer at namespace
// scope would otherwise have internal linkage.
extern const char* const TextoCabecalho;

namespace {

std::string Apara(const std::string& t)
{
    const auto i = t.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return "";
    return t.substr(i, t.find_last_not_of(" \t\r\n") - i + 1);
}

// The comment that ends on the line right above position p, without its markers.
std::string ComentarioAcima(const std::string& c, std::size_t p)
{
    const std::size_t inicioLinha = c.rfind('\n', p);
    // Stopping at 0 also keeps fimAnterior - 1 below from wrapping around.
    if (inicioLinha == std::string::npos || inicioLinha == 0) return "";
    const std::size_t fimAnterior = inicioLinha;   // the '\n' that ends the previous line
    const std::size_t inicioAnterior = c.rfind('\n', fimAnterior - 1);
    const std::string anterior = c.substr(inicioAnterior == std::string::npos ? 0 : inicioAnterior + 1,
                                          fimAnterior - (inicioAnterior == std::string::npos ? 0 : inicioAnterior + 1));
    // Only a comment that closes on the very next line up counts; a blank line in between gives no
    // comment.
    if (Apara(anterior).size() < 2 || Apara(anterior).substr(Apara(anterior).size() - 2) != "*/") return "";
    const std::size_t abre = c.rfind("/*", fimAnterior);
    if (abre == std::string::npos) return "";
    std::string corpo = c.substr(abre + 2, fimAnterior - abre - 2);
    corpo = corpo.substr(0, corpo.rfind("*/"));
    std::string saida, linha;
    for (std::size_t i = 0; i <= corpo.size(); ++i) {
        if (i == corpo.size() || corpo[i] == '\n') {
            // Each line loses its margin and one leading star, and lines left empty are dropped,
            // so paragraphs run together with single spaces.
            std::string l = Apara(linha);
            if (!l.empty() && l[0] == '*') l = Apara(l.substr(1));
            if (!l.empty()) saida += (saida.empty() ? "" : " ") + l;
            linha.clear();
        } else {
            linha += corpo[i];
        }
    }
    return saida;
}

} // namespace

Documentacao Documenta(const std::string& c, const char* nome)
{
    Documentacao d;
    // The opening parenthesis is part of the search, so a name that begins a longer one does not
    // match it.
    const std::string procura = std::string("KT772_CALL VEL_") + nome + "(";
    const std::size_t p = c.find(procura);
    if (p == std::string::npos) return d;
    const std::size_t abre = p + procura.size(), fecha = c.find(')', abre);
    if (fecha == std::string::npos) return d;
    d.achada = true;
    std::string lista = c.substr(abre, fecha - abre);
    std::size_t i = 0;
    while (i <= lista.size()) {
        std::size_t virgula = lista.find(',', i);
        if (virgula == std::string::npos) virgula = lista.size();
        std::string parametro = Apara(lista.substr(i, virgula - i));
        std::size_t fim = parametro.size();
        // The name is the identifier that ends the piece: from "const char* texto" the walk back
        // stops at the space and leaves "texto".
        std::size_t comeco = fim;
        while (comeco > 0 && (std::isalnum(uint8_t(parametro[comeco - 1])) || parametro[comeco - 1] == '_')) --comeco;
        const std::string n = parametro.substr(comeco, fim - comeco);
        if (!n.empty() && n != "void") d.parametros.push_back(n);
        i = virgula + 1;
    }
    d.comentario = ComentarioAcima(c, p);
    return d;
}

Documentacao Documenta(const char* nome) { return Documenta(TextoCabecalho, nome); }

} // namespace kt772cli
