// VEL_MontaMapaResumo: queries the printer in a fixed order, takes each reply
// as soon as its query returns and reads the record's fields out of it.
//
// The results of the queries are not examined: a query that brings no reply
// leaves the reply area as the step before left it, and the record is built
// from those bytes (the presets below are chosen so that this is harmless).
#include "summary/MontaMapaResumo.h"

#include <cstring>

#include "fields/Caracteres.h"
#include "exports/Internas.h"
#include "kt772.h"
#include "link/FilaRespostas.h"
#include "link/Memoria.h"
#include "summary/RegistroMapaResumo.h"

namespace kt772 {

namespace {

constexpr char ModoUmBloco = '1';

// Firmware versions served, at identification reply offsets 10-13.
enum class VersaoIF { Nenhuma, V110, V120 };
constexpr uint32_t PosicaoVersao = 10;
constexpr uint32_t LarguraVersao = 4;
constexpr char Versao110[LarguraVersao] = {'1', '.', '1', '0'};
constexpr char Versao120[LarguraVersao] = {'1', '.', '2', '0'};
constexpr uint32_t PosicaoIdentificacaoResposta = 14;

// Maximum bytes taken of each reply.
constexpr uint32_t MaximoResposta = 300;
constexpr uint32_t MaximoRegsNaoFiscais = 49;
constexpr uint32_t MaximoRegsFiscais = 315;
static_assert(MaximoResposta < TamanhoAreaResposta && MaximoRegsFiscais <= TamanhoAreaResposta);

// Fiscal date. 1.10: packed BCD in the MT block "26"; 1.20: decimal text of
// the fiscal-dates query.
constexpr const char* EnderecoBlocoData = "26";
constexpr uint32_t PosicaoDiaBCD = 254;
constexpr uint32_t PosicaoMesBCD = 255;
constexpr uint32_t PosicaoAnoBCD = 256;
constexpr uint32_t PosicaoDiaTexto = 1;
constexpr uint32_t PosicaoMesTexto = 3;
constexpr uint32_t PosicaoAnoTexto = 5;
constexpr uint32_t LarguraDataTexto = 2;

// Cliché text starts at reply offset 5.
constexpr uint32_t PosicaoTextoCliche = 5;

// Fiscal memory (1.10): blocks 3 to 24 of 256 bytes at reply offsets 5-260,
// read as 112-byte records; user information is bytes 16-111 of a record.
constexpr uint8_t ByteVazio = 0xFF;
constexpr int32_t PrimeiroBlocoMF = 3;
constexpr uint32_t QuantidadeBlocosMF = 22;
constexpr uint32_t TamanhoBlocoMF = 256;
constexpr uint32_t PosicaoBlocoMF = 5;
constexpr uint32_t LarguraEnderecoMF = 4;
constexpr uint32_t TamanhoAreaMF = 5700;
constexpr uint32_t TamanhoRegistroMF = 112;
constexpr uint32_t QuantidadeRegistrosMF = 50;
constexpr uint32_t PosicaoInfoRegistroMF = 16;
static_assert(PosicaoBlocoMF + TamanhoBlocoMF <= MaximoResposta);
static_assert(QuantidadeBlocosMF * TamanhoBlocoMF <= TamanhoAreaMF);
static_assert(QuantidadeRegistrosMF * TamanhoRegistroMF <= TamanhoAreaMF);
static_assert(PosicaoInfoRegistroMF + LarguraInfoUsuario == TamanhoRegistroMF);

// User information (1.20): item "00", reply offsets 1-96.
constexpr const char* ItemInfoUsuario = "00";
constexpr uint32_t PosicaoInfoResposta = 1;

// Counter: non-fiscal registers reply offsets 41-44. It wraps within its
// 4 digits: 9999 read gives 0000.
constexpr uint32_t PosicaoContadorResposta = 41;
constexpr int32_t ModuloContador = 10000;

// Tax rates: reply offsets 2-81, 5 bytes per rate (letter, 4 digits).
constexpr uint32_t PosicaoAliquotasResposta = 2;
constexpr uint32_t LarguraAliquotaResposta = 5;
constexpr uint32_t TamanhoCopiaAliquotas = QuantidadeAliquotas * LarguraAliquotaResposta;

// Fiscal registers: totals of I, N, F, then of the 16 rates, 14 bytes each.
constexpr uint32_t PosicaoTotalIResposta = 49;
constexpr uint32_t PosicaoTotalNResposta = 63;
constexpr uint32_t PosicaoTotalFResposta = 77;
constexpr uint32_t PosicaoTotaisAliquotas = 91;
static_assert(PosicaoTotaisAliquotas + QuantidadeAliquotas * DigitosTotal <= MaximoRegsFiscais);

bool EhMaiuscula(uint8_t c) { return c >= 'A' && c <= 'Z'; }
bool EhEspaco(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int32_t TomaResposta(AreaResposta& area, uint32_t maximo)
{
    return Resposta(reinterpret_cast<char*>(area.data()), maximo);
}

VersaoIF IdentificaVersao(const AreaResposta& area)
{
    const uint8_t* versao = area.data() + PosicaoVersao;
    if (std::memcmp(versao, Versao110, LarguraVersao) == 0) return VersaoIF::V110;
    if (std::memcmp(versao, Versao120, LarguraVersao) == 0) return VersaoIF::V120;
    return VersaoIF::Nenhuma;
}

void EscreveData(uint8_t* registro, int32_t dia, int32_t mes, int32_t ano)
{
    EscreveDecimal(dia, registro + PosicaoDia, LarguraDia);
    EscreveDecimal(mes, registro + PosicaoMes, LarguraMes);
    EscreveDecimal(ano + SeculoAno, registro + PosicaoAno, LarguraAno);
}

void CopiaInfoUsuario(uint8_t* registro, const uint8_t* origem)
{
    std::memcpy(registro + PosicaoInfoUsuario, origem, LarguraInfoUsuario);
}

// Version 1.10: the user information is in the last used 112-byte record of
// fiscal memory blocks 3 to 24.
void LeInfoUsuarioMF(uint8_t* registro, AreaResposta& area)
{
    std::array<uint8_t, TamanhoAreaMF> memoria;
    memoria.fill(ByteVazio);

    for (uint32_t k = 0; k < QuantidadeBlocosMF; ++k) {
        char endereco[LarguraEnderecoMF + 1];
        EscreveHexa(PrimeiroBlocoMF + static_cast<int32_t>(k), endereco, LarguraEnderecoMF);
        LeBlocoMF(endereco, ModoUmBloco);
        TomaResposta(area, MaximoResposta);

        const uint8_t* bloco = area.data() + PosicaoBlocoMF;
        bool vazio = true;
        for (uint32_t i = 0; i < TamanhoBlocoMF && vazio; ++i) vazio = bloco[i] == ByteVazio;
        if (vazio) break;
        std::memcpy(memoria.data() + TamanhoBlocoMF * k, bloco, TamanhoBlocoMF);
    }

    // The area past the blocks stored is still 0xFF, so the record after the
    // last one read always counts as empty.
    uint32_t usados = QuantidadeRegistrosMF;
    for (uint32_t j = 0; j < QuantidadeRegistrosMF; ++j) {
        if (memoria[TamanhoRegistroMF * j] == ByteVazio) {
            usados = j;
            break;
        }
    }
    if (usados == 0) return;
    CopiaInfoUsuario(registro, memoria.data() + TamanhoRegistroMF * (usados - 1) + PosicaoInfoRegistroMF);
}

void EscreveAliquotas(uint8_t* registro, const uint8_t* copia, const AreaResposta& area,
                      uint8_t* totalGeral)
{
    for (uint32_t k = 0; k < QuantidadeAliquotas; ++k) {
        const uint8_t* taxa = copia + LarguraAliquotaResposta * k;
        if (!EhMaiuscula(taxa[0]) || !EhDigito(taxa[1])) continue;  // absent: stays blank in place
        uint8_t* entrada = registro + PosicaoEntradaAliquota(k);
        const uint8_t* total = area.data() + PosicaoTotaisAliquotas + DigitosTotal * k;
        entrada[EntradaLetra] = 'T';
        entrada[EntradaTaxaInteira] = taxa[1];
        entrada[EntradaTaxaInteira + 1] = taxa[2];
        entrada[EntradaVirgula] = ',';
        entrada[EntradaTaxaDecimal] = taxa[3];
        entrada[EntradaTaxaDecimal + 1] = taxa[4];
        entrada[EntradaPorcento] = '%';
        EscreveTotal(entrada + EntradaValor, total);
        SomaTotal(total, totalGeral);
    }
}

void EscreveTotalCodigo(uint8_t* registro, uint32_t posicaoLetra, char letra, uint32_t posicaoTotal,
                        const uint8_t* total, uint8_t* totalGeral)
{
    registro[posicaoLetra] = static_cast<uint8_t>(letra);
    EscreveTotal(registro + posicaoTotal, total);
    SomaTotal(total, totalGeral);
}

} // namespace

const uint8_t TabelaAcentos[QuantidadeAcentos] = {
    // 0xA0
    0x20, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0x4E,
    // 0xB0
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0x4F, 0xD9, 0xDA, 0xDB, 0xDC, 0x59, 0x20, 0x20, 0x27, 0x20, 0x20,
    // 0xC0
    0x20, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0x6E,
    // 0xD0
    0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x20, 0xF9, 0xFA, 0xFB, 0xFC, 0x79, 0x20, 0x20, 0x20, 0x20, 0x20,
};

void DescartaRespostas()
{
    char lixo;
    while (Resposta(&lixo, 1) != 0) {
    }
}

void CompletaZeros(char* texto, uint32_t largura)
{
    const std::size_t n = std::strlen(texto);
    if (n >= largura) return;
    const std::size_t falta = largura - n;
    std::memmove(texto + falta, texto, n + 1);
    std::memset(texto, '0', falta);
}

namespace {

// valor in base (10 or 16), '-' first when negative, NUL-terminated, zero-filled
// to largura. texto has room for 34 characters or largura + 1, whichever is more.
void FormaNumero(int32_t valor, uint32_t base, char* texto, uint32_t largura)
{
    static constexpr char Digitos[] = "0123456789abcdef";
    char inverso[33];
    uint32_t n = 0;
    // Through 64 bits so that the most negative value has a magnitude.
    int64_t v = valor;
    const bool negativo = v < 0;
    uint64_t m = static_cast<uint64_t>(negativo ? -v : v);
    do {
        inverso[n++] = Digitos[m % base];
        m /= base;
    } while (m != 0);
    uint32_t i = 0;
    if (negativo) texto[i++] = '-';
    while (n > 0) texto[i++] = inverso[--n];
    texto[i] = '\0';
    CompletaZeros(texto, largura);
}

constexpr uint32_t LarguraMaximaNumero = 34;

} // namespace

uint32_t EscreveDecimal(int32_t valor, uint8_t* destino, uint32_t largura)
{
    char texto[LarguraMaximaNumero + 1];
    if (largura > LarguraMaximaNumero) largura = LarguraMaximaNumero;
    FormaNumero(valor, 10, texto, largura);
    const std::size_t n = std::strlen(texto);
    std::memcpy(destino, texto, n);
    return static_cast<uint32_t>(n);
}

void EscreveHexa(int32_t valor, char* destino, uint32_t largura)
{
    char texto[LarguraMaximaNumero + 1];
    if (largura > LarguraMaximaNumero) largura = LarguraMaximaNumero;
    FormaNumero(valor, 16, texto, largura);
    std::memcpy(destino, texto, std::strlen(texto) + 1);
}

int32_t ExtraiNumero(const uint8_t* origem, uint32_t largura)
{
    if (largura > DigitosTotal) largura = DigitosTotal;
    char texto[DigitosTotal + 1] = {};
    std::memcpy(texto, origem, largura);
    if (std::strlen(texto) < largura) CompletaZeros(texto, largura);

    const uint8_t* p = reinterpret_cast<const uint8_t*>(texto);
    while (EhEspaco(*p)) ++p;
    bool negativo = false;
    if (*p == '-' || *p == '+') negativo = *p++ == '-';
    int64_t valor = 0;  // at most 14 digits: no overflow in 64 bits
    while (EhDigito(*p)) valor = valor * 10 + (*p++ - '0');
    if (negativo) valor = -valor;
    if (valor > INT32_MAX) return INT32_MAX;
    if (valor < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(valor);
}

int32_t DecodificaBCD(uint8_t byte)
{
    return 10 * (byte >> 4) + (byte & 0x0F);
}

void LimpaTexto(AreaResposta& area, uint32_t posicao)
{
    static constexpr uint32_t MaximoVisitados = 300;
    static constexpr uint8_t Descartado = 0x00;
    enum class Estado { Texto, AposEscape, ParametroEscape };

    if (posicao >= area.size()) return;
    // Room for the 0xFF stored after the last byte visited.
    uint32_t limite = static_cast<uint32_t>(area.size()) - posicao - 1;
    if (limite > MaximoVisitados) limite = MaximoVisitados;

    Estado estado = Estado::Texto;
    bool inicioLinha = true;
    uint32_t i = posicao;
    for (; i < posicao + limite; ++i) {
        uint8_t& c = area[i];
        if (c == ByteVazio) return;
        switch (estado) {
        case Estado::AposEscape:
            estado = (c == '-' || c == 'W' || c == 'm') ? Estado::ParametroEscape : Estado::Texto;
            c = Descartado;
            break;
        case Estado::ParametroEscape:
            c = Descartado;
            estado = Estado::Texto;
            break;
        case Estado::Texto:
            if (c == 0x20) {
                if (inicioLinha) c = Descartado;
            } else if (c == 0x1B) {
                estado = Estado::AposEscape;
            } else if (c == 0x0A) {
                inicioLinha = true;
            } else {
                if (c > 0x20) inicioLinha = false;
                if (c >= PrimeiroAcento && c < PrimeiroAcento + QuantidadeAcentos)
                    c = TabelaAcentos[c - PrimeiroAcento];
            }
            break;
        }
    }
    area[i] = ByteVazio;
}

void ExtraiLinhaCliche(const AreaResposta& area, uint32_t* posicao, uint8_t* linha)
{
    uint32_t escritos = 0;
    uint32_t i = *posicao;
    // The end of the area counts as 0xFF.
    while (i < area.size() && area[i] != ByteVazio) {
        const uint8_t c = area[i++];
        if (c >= 0x20) linha[escritos++] = c;
        if (c == 0x0A || escritos == LarguraLinhaCliche) break;
    }
    *posicao = i;
}

void EscreveTotal(uint8_t* destino, const uint8_t* total)
{
    destino[0] = '=';
    uint32_t n = 0;
    while (n < DigitosInteirosTotal && total[n] != 0) {
        destino[1 + n] = total[n];
        ++n;
    }
    destino[1 + n] = ',';
    if (n < DigitosInteirosTotal) destino[2 + n] = 0;
    destino[LarguraCampoValor - 2] = total[DigitosTotal - 2];
    destino[LarguraCampoValor - 1] = total[DigitosTotal - 1];
}

void SomaTotal(const uint8_t* total, uint8_t* totalGeral)
{
    uint32_t vaiUm = 0;
    for (uint32_t i = DigitosTotal; i-- > 0;) {
        const uint32_t soma = (totalGeral[i] & 0x0Fu) + (total[i] & 0x0Fu) + vaiUm;
        totalGeral[i] = static_cast<uint8_t>('0' + soma % 10);
        vaiUm = soma / 10;
    }
    // The carry out of the first digit is dropped: the sum is modulo 10^14.
}

int32_t EntregaRegistro(uint8_t* registro, uint32_t comprimento)
{
    if (EnfileiraResposta(registro, comprimento) == 1) return 1;
    // Never reached the queue: not a success, and the block is still ours.
    LiberaMemoria(registro);
    return -1;
}

} // namespace kt772

using namespace kt772;

int32_t kt772::MontaMapaResumo(void)
{
    DescartaRespostas();

    uint8_t* registro = AlocaMemoria(TamanhoBufferRegistro);
    if (registro == nullptr) return -1;
    std::memset(registro, PreenchimentoRegistro, TamanhoBufferRegistro);

    // Zeroed, so that a short identification reply shows NUL bytes, not stale ones.
    AreaResposta area{};

    LeIdent(ModoUmBloco);
    const int32_t lidos = TomaResposta(area, MaximoResposta);
    const VersaoIF versao = lidos > 0 ? IdentificaVersao(area) : VersaoIF::Nenhuma;
    if (versao == VersaoIF::Nenhuma) {
        std::memcpy(registro, MensagemVersaoNaoSuportada, sizeof MensagemVersaoNaoSuportada);
        EntregaRegistro(registro, ComprimentoMensagemRecusa);
        return -1;
    }

    uint8_t identificacao[LarguraIdentificacao] = {};
    for (uint32_t i = 0; i < LarguraIdentificacao; ++i) {
        const uint8_t c = area[PosicaoIdentificacaoResposta + i];
        if (c == 0) break;
        identificacao[i] = c;
    }

    // Without a date reply the date reads 00, 00, 2000.
    area.fill(0x00);
    if (versao == VersaoIF::V110) {
        LeBlocoMT(EnderecoBlocoData, ModoUmBloco);
        TomaResposta(area, MaximoResposta);
        EscreveData(registro, DecodificaBCD(area[PosicaoDiaBCD]), DecodificaBCD(area[PosicaoMesBCD]),
                    DecodificaBCD(area[PosicaoAnoBCD]));
    } else {
        LeDatasFiscais(ModoUmBloco);
        TomaResposta(area, MaximoResposta);
        EscreveData(registro, ExtraiNumero(area.data() + PosicaoDiaTexto, LarguraDataTexto),
                    ExtraiNumero(area.data() + PosicaoMesTexto, LarguraDataTexto),
                    ExtraiNumero(area.data() + PosicaoAnoTexto, LarguraDataTexto));
    }

    // 0xFF always follows a cliché reply of at most 300 bytes, and ends the
    // cleaning and the lines; without a reply all three lines are empty.
    area.fill(ByteVazio);
    LeCliche(ModoUmBloco);
    TomaResposta(area, MaximoResposta);
    LimpaTexto(area, PosicaoTextoCliche);
    uint32_t posicao = PosicaoTextoCliche;
    for (uint32_t l = 0; l < QuantidadeLinhasCliche; ++l)
        ExtraiLinhaCliche(area, &posicao, registro + PosicaoCliche + LarguraLinhaCliche * l);

    if (versao == VersaoIF::V110) {
        LeInfoUsuarioMF(registro, area);
    } else {
        LeInfoUser(ItemInfoUsuario, ModoUmBloco);
        TomaResposta(area, MaximoResposta);
        CopiaInfoUsuario(registro, area.data() + PosicaoInfoResposta);
    }

    std::memcpy(registro + PosicaoIdentificacao, identificacao, LarguraIdentificacao);

    LeRegsNaoFiscais(ModoUmBloco);
    TomaResposta(area, MaximoRegsNaoFiscais);
    const int32_t contador = ExtraiNumero(area.data() + PosicaoContadorResposta, LarguraContador) + 1;
    EscreveDecimal(contador % ModuloContador, registro + PosicaoContador, LarguraContador);

    LeAliquotas(ModoUmBloco);
    TomaResposta(area, MaximoResposta);
    uint8_t aliquotas[TamanhoCopiaAliquotas];
    std::memcpy(aliquotas, area.data() + PosicaoAliquotasResposta, TamanhoCopiaAliquotas);

    uint8_t totalGeral[DigitosTotal];
    std::memset(totalGeral, '0', DigitosTotal);

    LeRegsFiscais(ModoUmBloco);
    TomaResposta(area, MaximoRegsFiscais);
    EscreveAliquotas(registro, aliquotas, area, totalGeral);
    EscreveTotalCodigo(registro, PosicaoLetraI, 'I', PosicaoTotalI, area.data() + PosicaoTotalIResposta,
                       totalGeral);
    EscreveTotalCodigo(registro, PosicaoLetraN, 'N', PosicaoTotalN, area.data() + PosicaoTotalNResposta,
                       totalGeral);
    EscreveTotalCodigo(registro, PosicaoLetraF, 'F', PosicaoTotalF, area.data() + PosicaoTotalFResposta,
                       totalGeral);

    uint8_t* geral = registro + PosicaoTotalGeral;
    std::memcpy(geral, totalGeral, DigitosInteirosTotal);
    geral[DigitosInteirosTotal] = ',';
    std::memcpy(geral + DigitosInteirosTotal + 1, totalGeral + DigitosInteirosTotal,
                DigitosTotal - DigitosInteirosTotal);

    return EntregaRegistro(registro, ComprimentoRegistro);
}
