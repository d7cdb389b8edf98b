/*
 * Builds the table of callable exports from one macro list and looks names up in it. The list is
 * included twice, first for the commands and then for their string twins, so the twins come after
 * all the commands.
 */
#include <cctype>
#include <cstring>

#include "Chamada.h"

namespace kt772cli {

const std::vector<Exportacao>& Exportacoes()
{
    // Built once, at the first call, and not changed after, so the pointers ProcuraExportacao
    // returns stay valid.
    static const std::vector<Exportacao> lista = [] {
        std::vector<Exportacao> v = {
#define KT772_EXPORTA(nome, tipos, gemeo)                                                               \
    {#nome, tipos, false, gemeo != 0, Aridade<decltype(&VEL_##nome)>::valor, &Invoca<decltype(&VEL_##nome)>},
#include "exports/ListaExportacoes.h"
#undef KT772_EXPORTA
        };
        // The twins: a row only where the list says there is one.
#define KT772_GEMEO_0(nome, tipos)
#define KT772_GEMEO_1(nome, tipos)                                                                      \
    v.push_back({"s" #nome, tipos, true, false, Aridade<decltype(&VEL_s##nome)>::valor,                  \
                 &Invoca<decltype(&VEL_s##nome)>});
// Pastes the row's gemeo onto the macro name, so it must be a literal 0 or 1: 0 expands to
// nothing, 1 adds the row with the s prefix.
#define KT772_EXPORTA(nome, tipos, gemeo) KT772_GEMEO_##gemeo(nome, tipos)
#include "exports/ListaExportacoes.h"
#undef KT772_EXPORTA
#undef KT772_GEMEO_1
#undef KT772_GEMEO_0
        return v;
    }();
    return lista;
}

namespace {

// Case-blind ASCII comparison (strcasecmp is not on every platform).
bool IguaisSemCaixa(const char* a, const char* b, std::size_t n = std::string::npos)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
        if (a[i] == '\0') return true;
    }
    return true;
}

} // namespace

const Exportacao* ProcuraExportacao(const std::string& nome)
{
    const char* n = nome.c_str();
    // The prefix is optional and in any case: "vel_Status" and "Status" look up the same name. A
    // shorter text stops at its terminator.
    if (IguaisSemCaixa(n, "VEL_", 4)) n += 4;
    // The exact name first, then in any case.
    for (const Exportacao& e : Exportacoes())
        if (strcmp(e.nome, n) == 0) return &e;
    for (const Exportacao& e : Exportacoes())
        if (IguaisSemCaixa(e.nome, n)) return &e;
    return nullptr;
}

} // namespace kt772cli
