// Every export and every twin of the one list of exports, called with random
// texts and characters and response mode '0' on the simulated port.
//
//   - the result is 1 or -1 (counts and codes for the queue's own functions);
//   - after -1 the register holds a code of the table or the one before, and
//     unless the link layer failed the exchange nothing was written;
//   - after 1 every frame written is 1 to 512 bytes and starts with 0x1B, but
//     for the documented exceptions (0x08 alone, 0x1D 0xFF, the caller's own
//     bytes given to VEL_Envia and as the bank table), and an export always
//     sends the same command bytes, through its twin too (and the same length
//     when it takes only characters).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ApoioFuzz.h"
#include "TabelaExportacoes.h"
#include "kt772.h"
#include "link/Erro.h"
#include "link/FilaRespostas.h"
#include "link/platform/PortaSimulada.h"

using namespace kt772;
using kt772::fuzz::TextoExato;

namespace {

constexpr int32_t Antes = 0x7A7A7A7A;  // no code of the table
constexpr std::size_t MaiorQuadro = 512;

// A count of the bytes of the text or buffer before it.
bool EhContagem(const char* tipos, std::size_t i)
{
    return (tipos[i] == 'U' || tipos[i] == 'N') && i > 0 && (tipos[i - 1] == 'T' || tipos[i - 1] == 'D');
}

bool DevolveContagem(const std::string& nome)
{
    return nome == "VEL_Status" || nome == "VEL_Erro" || nome == "VEL_Resposta";
}

bool DoLink(int32_t codigo)
{
    return codigo == KT772_ERRO_PORTA_FECHADA || codigo == KT772_ERRO_FILA_CHEIA ||
           codigo == KT772_ERRO_TEMPO_ESGOTADO;
}

// The command bytes each export sent the first time, to compare later calls with.
std::map<std::string, Bytes>& CabecasVistas()
{
    static std::map<std::string, Bytes> vistas;
    return vistas;
}

// A text as callers write them more often than not (digits, amounts, tax
// codes, plain words), so that calls get past their checks, or any bytes.
std::string Texto(FuzzedDataProvider& f)
{
    static const char* const codigos[] = {"F", "I", "N", "TA", "TB", "TP", "TQ", "ta", "T"};
    std::string t;
    switch (f.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return f.ConsumeRandomLengthString(300);
    case 1:
    case 2:
        for (std::size_t i = 0, n = f.ConsumeIntegralInRange<std::size_t>(1, 14); i < n; ++i)
            t += static_cast<char>('0' + f.ConsumeIntegralInRange<int>(0, 9));
        if (f.ConsumeIntegralInRange<int>(0, 3) == 0) t.insert(t.size() / 2, 1, f.ConsumeBool() ? ',' : '.');
        return t;
    case 3: return codigos[f.ConsumeIntegralInRange<std::size_t>(0, std::size(codigos) - 1)];
    default:
        for (std::size_t i = 0, n = f.ConsumeIntegralInRange<std::size_t>(1, 60); i < n; ++i)
            t += static_cast<char>(f.ConsumeIntegralInRange<int>(0x20, 0x7E));
        return t;
    }
}

char Caractere(FuzzedDataProvider& f)
{
    if (f.ConsumeBool()) return static_cast<char>(f.ConsumeIntegral<uint8_t>());
    static const char comuns[] = "0123456789ABCDEFGHIJKLMNOPSabcdefghijklmnop";
    return comuns[f.ConsumeIntegralInRange<std::size_t>(0, sizeof comuns - 2)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    FuzzedDataProvider f(dados, n);
    std::vector<const ChamadaExportacao*> alvos;
    for (const auto& e : TabelaExportacoes) {
        const std::string nome = e.nome;
        if (nome != "VEL_AbreSerial" && nome != "VEL_FechaSerial") alvos.push_back(&e);
    }
    const ChamadaExportacao& e = *alvos[f.ConsumeIntegralInRange<std::size_t>(0, alvos.size() - 1)];
    const bool gemeo = e.temGemeo && f.ConsumeBool();
    const std::string nome = e.nome;

    ReiniciaFila();
    fuzz::PortaInstalada instalada;
    PortaSimulada& porta = instalada.porta;
    EXIGE(VEL_AbreSerial("SIM:9600,n,8,1") == 1);
    porta.esqueceRegistros();

    // The arguments: texts in exact heap blocks (a counted text in one that
    // holds its count), characters as they come, the response mode '0'.
    std::vector<TextoExato> textos;
    textos.reserve(2 * e.parametros);
    std::vector<Bytes> buffers;
    buffers.reserve(e.parametros);
    std::vector<Argumento> diretos(e.parametros);
    std::vector<const char*> comoTexto(e.parametros);
    Bytes contado;  // the bytes a count refers to, as given
    for (std::size_t i = 0; i < e.parametros; ++i) {
        const char k = e.tipos[i];
        const bool modo = k == 'C' && i + 1 == e.parametros;
        if (k == 'T') {
            const bool comContagem = i + 1 < e.parametros && EhContagem(e.tipos, i + 1);
            if (comContagem) {
                buffers.push_back(f.ConsumeBytes<uint8_t>(f.ConsumeIntegralInRange<std::size_t>(0, 600)));
                buffers.back().push_back(0);
                diretos[i].texto = reinterpret_cast<const char*>(buffers.back().data());
            } else if (f.ConsumeIntegralInRange<int>(0, 15) == 0) {
                diretos[i].texto = nullptr;
            } else {
                textos.emplace_back(Texto(f));
                diretos[i].texto = textos.back().c_str();
            }
            comoTexto[i] = diretos[i].texto;
        } else if (k == 'D') {
            buffers.emplace_back(8192);
            diretos[i].texto = reinterpret_cast<const char*>(buffers.back().data());
            comoTexto[i] = diretos[i].texto;
        } else if (EhContagem(e.tipos, i)) {
            const std::size_t cabe = e.tipos[i - 1] == 'D' ? 8192 : buffers.back().size() - 1;
            const auto c = f.ConsumeIntegralInRange<int32_t>(0, static_cast<int32_t>(cabe));
            diretos[i].valor = c;
            if (e.tipos[i - 1] == 'T')
                contado.assign(buffers.back().begin(), buffers.back().begin() + c);
            textos.emplace_back(std::to_string(c));
            comoTexto[i] = textos.back().c_str();
        } else if (modo) {
            diretos[i].valor = '0';
            textos.emplace_back("0" + f.ConsumeRandomLengthString(4));
            comoTexto[i] = textos.back().c_str();
        } else {
            const char c = Caractere(f);
            diretos[i].valor = k == 'C' ? c : f.ConsumeIntegral<int32_t>();
            textos.emplace_back(k == 'C' ? std::string(1, c) + f.ConsumeRandomLengthString(4)
                                         : f.ConsumeRandomLengthString(24));
            comoTexto[i] = textos.back().c_str();
        }
    }

    DefineErro(Antes);
    const int32_t r = gemeo ? e.chamaGemeo(comoTexto.data()) : e.chama(diretos.data());
    const int32_t codigo = VEL_Erro();
    const auto& quadros = porta.quadros();
    if (nome == "VEL_Status" || nome == "VEL_Erro" || nome == "VEL_LeVersaoDLL" || nome == "VEL_Resposta")
        EXIGE(quadros.empty());
    if (DevolveContagem(nome)) return 0;

    EXIGE(r == 1 || r == -1);
    if (r == -1) {
        EXIGE(codigo == Antes || ProcuraErro(codigo) != nullptr);
        if (!DoLink(codigo)) EXIGE(quadros.empty());
        return 0;
    }
    EXIGE(codigo == Antes);  // success stores nothing

    for (std::size_t q = 0; q < quadros.size(); ++q) {
        const Bytes& b = quadros[q].bytes;
        if (nome == "VEL_Envia" || (nome == "VEL_ChqCarregaBancos" && q == 1)) {
            EXIGE(b == contado);  // the caller's bytes, any length
            continue;
        }
        EXIGE(!b.empty() && b.size() <= MaiorQuadro);
        if (nome == "VEL_RecuaCabeca") EXIGE(b == Bytes{0x08});
        else if (nome == "VEL_LeStatus") EXIGE(b == (Bytes{0x1D, 0xFF}));
        else EXIGE(b[0] == 0x1B && b.size() >= 2);
        if (nome == "VEL_MontaMapaResumo") continue;  // a sequence of queries
        // The command bytes never change; nor does the length when only
        // characters are given (fixed frames).
        Bytes cabeca(b.begin(), b.begin() + std::min<std::size_t>(2, b.size()));
        if (std::string(e.tipos).find_first_not_of('C') == std::string::npos)
            cabeca.push_back(static_cast<uint8_t>(b.size()));
        auto [vista, nova] = CabecasVistas().try_emplace(nome + "#" + std::to_string(q), cabeca);
        EXIGE(nova || vista->second == cabeca);
    }
    if (nome == "VEL_Envia" && !contado.empty()) EXIGE(quadros.size() == 1);
    return 0;
}
