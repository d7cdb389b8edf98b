// Calls an export by its name with arguments given as texts, through a
// pointer found at run time. The parameter types come from the public header
// (decltype of each declaration), so every call is made with its true types;
// the arguments are read and checked before (Argumentos.h).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kt772.h"

namespace kt772cli {

// Room for a D (output buffer) parameter: the tool supplies it, the user does not.
inline constexpr std::size_t TamanhoSaida = 65536;

// One argument as read from the user's text: the bytes of a text or a
// character, or the value of a number.
struct Valor {
    std::string bytes;
    int64_t numero = 0;
};

struct Argumentos {
    std::vector<Valor> valores;   // one per parameter the user gives
    std::string saida;            // the D buffer after the call
};

namespace detalhe {

template <typename T>
T Converte(const Valor& v, std::string& saida)
{
    if constexpr (std::is_same_v<T, const char*>) {
        return v.bytes.c_str();
    } else if constexpr (std::is_same_v<T, char*>) {
        saida.assign(TamanhoSaida, '\0');
        return saida.data();
    } else if constexpr (std::is_same_v<T, char>) {
        return v.bytes.empty() ? '\0' : v.bytes[0];
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return uint32_t(v.numero);
    } else {
        static_assert(std::is_same_v<T, int32_t>, "a parameter type the tool does not know");
        return int32_t(v.numero);
    }
}

template <typename R, typename... P, std::size_t... I>
int32_t Chama(R(KT772_CALL* f)(P...), Argumentos& a, std::index_sequence<I...>)
{
    // The D parameter takes no text of the user's: the values map to the other parameters in order.
    constexpr bool saida[] = {std::is_same_v<P, char*>..., false};
    std::size_t indice[sizeof...(P) + 1] = {};
    std::size_t k = 0;
    for (std::size_t i = 0; i < sizeof...(P); ++i) indice[i] = saida[i] ? 0 : k++;
    static const Valor vazio;
    [[maybe_unused]] auto valor = [&](std::size_t i) -> const Valor& {
        return saida[i] ? vazio : a.valores[indice[i]];
    };
    std::tuple<P...> valores{Converte<P>(valor(I), a.saida)...};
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
    const char* nome;        // without VEL_; a twin's begins with its s
    const char* tipos;       // the command's parameter kinds, as the list of exports gives them
    bool gemeo;              // this is a string twin: every kind but D is given as a text
    bool temGemeo;           // a command that has a twin
    std::size_t aridade;     // texts the user gives
    int32_t (*invoca)(void*, Argumentos&);
};

// Every export, from the one list of exports: the commands, then the twins.
const std::vector<Exportacao>& Exportacoes();
const Exportacao* ProcuraExportacao(const std::string& nome);

} // namespace kt772cli
