// `kt772 ports`: the listing as lines for people and as JSON for scripts.
#include "Portas.h"

#include <cstdio>

namespace kt772cli {
namespace {

// Quotes a device's own string for the terminal: control bytes become visible escapes (a line feed
// is \x0a), so a string cannot break the one line per port. Bytes from 0x80 up pass unchanged.
std::string Aspas(const std::string& t)
{
    std::string s = "\"";
    for (unsigned char c : t) {
        if (c == '"' || c == '\\') s += '\\';
        if (c < 0x20 || c == 0x7F) {
            char x[8];
            std::snprintf(x, sizeof x, "\\x%02x", c);
            s += x;
        } else {
            s += char(c);
        }
    }
    return s + "\"";
}

std::string Json(const std::string& t)
{
    std::string s = "\"";
    // Unsigned on purpose: where char is signed, UTF-8 bytes would be negative, fall below 0x20
    // and be escaped as control characters.
    for (unsigned char c : t) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += char(c);
        } else if (c < 0x20) {
            char x[8];
            std::snprintf(x, sizeof x, "\\u%04x", c);
            s += x;
        } else {
            s += char(c);   // the system's names are UTF-8 (or bytes it gave)
        }
    }
    return s + "\"";
}

// An empty list gives [], and the separator goes before every element but the first.
std::string JsonLista(const std::vector<std::string>& v)
{
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + Json(v[i]);
    return s + "]";
}

} // namespace

std::string TextoPortas(const std::vector<PortaSistema>& portas)
{
    std::string s;
    for (const PortaSistema& p : portas) {
        std::string l = p.nome;
        if (!p.driver.empty()) l += "  driver " + p.driver;
        if (!p.descricao.empty()) l += "  " + Aspas(p.descricao);
        if (p.usb) {
            l += "  usb " + p.vendedor + ":" + p.produto;
            if (!p.fabricante.empty()) l += "  maker " + Aspas(p.fabricante);
            if (!p.nomeProduto.empty()) l += "  product " + Aspas(p.nomeProduto);
            if (!p.serie.empty()) l += "  serial " + Aspas(p.serie);
        }
        for (const std::string& n : p.porId) l += "  by-id " + n;
        for (const std::string& n : p.porCaminho) l += "  by-path " + n;
        // A port that is not held but has an error is called neither held nor free; a held one may
        // show its error as well.
        if (p.ocupada) {
            l += "  held by another process";
            if (p.pidOcupante > 0) l += " (pid " + std::to_string(p.pidOcupante) + (p.ocupante.empty() ? "" : " " + p.ocupante) + ")";
        } else if (p.erro.empty()) {
            l += "  free";
        }
        if (!p.erro.empty()) l += "  cannot be used: " + p.erro;
        s += l + "\n";
    }
    return s;
}

// Every object carries the same top-level keys, so a script can read them without testing for
// presence. An unknown holder, pid or error and a port that is not USB give null, while an empty
// driver or description stays an empty string.
std::string JsonPortas(const std::vector<PortaSistema>& portas)
{
    std::string s = "[";
    for (std::size_t i = 0; i < portas.size(); ++i) {
        const PortaSistema& p = portas[i];
        s += i ? ",\n " : "\n ";
        s += "{\"name\": " + Json(p.nome) + ", \"driver\": " + Json(p.driver) + ", \"description\": " + Json(p.descricao);
        if (p.usb) {
            s += ", \"usb\": {\"vendor_id\": " + Json(p.vendedor) + ", \"product_id\": " + Json(p.produto) +
                 ", \"manufacturer\": " + Json(p.fabricante) + ", \"product\": " + Json(p.nomeProduto) +
                 ", \"serial_number\": " + Json(p.serie) + "}";
        } else {
            s += ", \"usb\": null";
        }
        s += ", \"by_id\": " + JsonLista(p.porId) + ", \"by_path\": " + JsonLista(p.porCaminho);
        s += ", \"held\": " + std::string(p.ocupada ? "true" : "false");
        // A pid of 0 means the holder is not known, even when held is true.
        s += ", \"holder_pid\": " + (p.pidOcupante > 0 ? std::to_string(p.pidOcupante) : std::string("null"));
        s += ", \"holder\": " + (p.ocupante.empty() ? std::string("null") : Json(p.ocupante));
        s += ", \"error\": " + (p.erro.empty() ? std::string("null") : Json(p.erro)) + "}";
    }
    // With no ports the result is [] on one line; otherwise the closing bracket takes its own line
    // after the last object.
    return s + (portas.empty() ? "]\n" : "\n]\n");
}

} // namespace kt772cli
