// Calls an export by its name with arguments given as texts, through a
// pointer found with dlsym. The parameter types come from the public header
// (decltype of each declaration), so every call is made with its true types.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kt772.h"

namespace kt772cli {

// Backslash escapes of a text argument: \n \r \t \\ \0 and \xHH.
std::string DecodificaEscapes(const std::string& texto);

// Room for a D (output buffer) parameter: the tool supplies it, the user does not.
inline constexpr std::size_t TamanhoSaida = 65536;

struct Argumentos {
    std::vector<std::string> textos;   // decoded, one per parameter the user gives
    std::string saida;                  // the D buffer after the call
};

namespace detalhe {

template <typename T>
T Converte(const std::string& t, std::string& saida)
{
    if constexpr (std::is_same_v<T, const char*>) {
        return t.c_str();
    } else if constexpr (std::is_same_v<T, char*>) {
        saida.assign(TamanhoSaida, '\0');
        return saida.data();
    } else if constexpr (std::is_same_v<T, char>) {
        return t.empty() ? '\0' : t[0];
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return uint32_t(std::strtoul(t.c_str(), nullptr, 0));
    } else {
        static_assert(std::is_same_v<T, int32_t>, "a parameter type the tool does not know");
        return int32_t(std::strtol(t.c_str(), nullptr, 0));
    }
}

template <typename R, typename... P, std::size_t... I>
int32_t Chama(R(KT772_CALL* f)(P...), Argumentos& a, std::index_sequence<I...>)
{
    // The D parameter takes no text of the user's: the texts map to the other parameters in order.
    constexpr bool saida[] = {std::is_same_v<P, char*>..., false};
    std::size_t indice[sizeof...(P) + 1] = {};
    std::size_t k = 0;
    for (std::size_t i = 0; i < sizeof...(P); ++i) indice[i] = saida[i] ? 0 : k++;
    static const std::string vazio;
    [[maybe_unused]] auto texto = [&](std::size_t i) -> const std::string& {
        return saida[i] ? vazio : a.textos[indice[i]];
    };
    std::tuple<P...> valores{Converte<P>(texto(I), a.saida)...};
    return int32_t(f(std::get<I>(valores)...));
}

} // namespace detalhe

// Number of texts the user gives for a function of type F (its D parameters excluded).
template <typename F> struct Aridade;
template <typename R, typename... P> struct Aridade<R(KT772_CALL*)(P...)> {
    static constexpr std::size_t valor = (std::size_t(!std::is_same_v<P, char*>) + ... + 0);
};

template <typename F>
int32_t Invoca(void* simbolo, Argumentos& a)
{
    auto f = reinterpret_cast<F>(simbolo);
    return [&]<typename R, typename... P>(R(KT772_CALL * g)(P...)) {
        return detalhe::Chama(g, a, std::index_sequence_for<P...>{});
    }(f);
}

struct Exportacao {
    const char* nome;        // without VEL_
    const char* tipos;       // parameter kinds, as the list of exports gives them
    int gemeo;
    std::size_t aridade;     // texts the user gives
    int32_t (*invoca)(void*, Argumentos&);
};

// Every export, from the one list of exports.
const std::vector<Exportacao>& Exportacoes();
const Exportacao* ProcuraExportacao(const std::string& nome);

} // namespace kt772cli
