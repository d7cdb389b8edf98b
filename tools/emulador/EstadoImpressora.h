// The printer's state: documents, items, totals, programming, counters, the
// fiscal memory. processa() takes one cut frame and says what the printer
// does: accept or refuse it, what it prints, what its reply carries.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "CortadorQuadros.h"

namespace kt772emu {

// Reasons for a refusal; the number travels in the reply.
enum class Recusa : uint8_t {
    Nenhuma = 0,
    ComandoDesconhecido = 1,
    QuadroInvalido = 2,
    SemCupom = 3,
    DocumentoAberto = 4,
    NaoTotalizado = 5,
    JaTotalizado = 6,
    PagamentoIncompleto = 7,
    ItemInexistente = 8,
    AliquotaNaoCarregada = 9,
    SemItens = 10,
    SemRelatorioX = 11,
    SemNaoFiscal = 12,
    RegistradorInexistente = 13,
    TabelaCheia = 14,
    NadaACancelar = 15,
    NaoSuportado = 16,
    EnderecoInvalido = 17,
    SemCheque = 18,
    ValorInvalido = 19,
    PagamentoCompleto = 20,
    NadaARetransmitir = 21,
    DataAnterior = 22,
    MemoriaCheia = 23,
};
const char* TextoRecusa(Recusa r);

enum class Documento : uint8_t { Nenhum, CupomFiscal, NaoFiscal, Vinculado, RelatorioX };
enum class Fase : uint8_t { Itens, Totalizado, Pago };

// What one frame did.
struct Evento {
    const QuadroRecebido* quadro = nullptr;
    Recusa recusa = Recusa::Nenhuma;
    std::string detalhe;                 // why, for a refusal (a field's name...)
    bool responde = true;                // false: the printer stays silent
    bool consulta = false;               // the reply is the query's layout (Respostas)
    bool retransmite = false;            // Retrans: send an earlier reply again
    int retransmissao = 0;
    std::string dados;                   // short reply's data, after the accept byte
    std::vector<std::string> relatorio;  // long reply: the report's lines
    std::vector<std::string> impressao;  // what goes on the paper tape
    bool aceito() const { return recusa == Recusa::Nenhuma; }
    // For a handler's refusal with a detail: return e.comDetalhe(Recusa::..., "why").
    Recusa comDetalhe(Recusa r, std::string porque)
    {
        detalhe = std::move(porque);
        return r;
    }
};

struct Item {
    int numero = 0;
    std::string codigo, descricao, unidade, aliquota;  // aliquota: "TA".."TP", "F ", "I ", "N "
    int64_t quantidade = 0;   // thousandths
    int64_t total = 0;        // cents, after its own discount
    bool cancelado = false;
};

struct Aliquota {
    char tipo = 0;            // 'T' (goods) or 'S' (services); 0: slot empty
    std::string taxa;         // four digits, two decimals
};

struct FormaPagamento {
    char marca = ' ';
    std::string nome;         // empty: not programmed
};

struct RegistradorNaoFiscal {
    char tipo = 0;            // '+', '-', 'V'; 0: not created
    std::string nome;
    int64_t total = 0;
};

struct RegistroZ {
    int crz = 0;
    std::string data;         // DDMMYY
    std::string hora;         // hhmmss
    int64_t grandeTotal = 0;
    int64_t vendaBruta = 0;
    int coo = 0;
};

class EstadoImpressora {
public:
    static constexpr std::size_t TamanhoMF = 256 * 256;   // blocks 0000-00ff
    static constexpr std::size_t PrimeiroBlocoUsuario = 3, BlocosUsuario = 22, RegistroUsuario = 112;
    static constexpr std::size_t PrimeiroBlocoZ = 0x20, RegistroMFZ = 64;

    explicit EstadoImpressora(std::string versao = "1.20");

    Evento processa(const QuadroRecebido& quadro);

    // Programming that has no command of its own.
    void defineCliche(std::vector<std::string> linhas);   // printer code page, escapes allowed
    void defineNumero(const std::string& quatroBytes);
    void defineRelogio(std::time_t inicio);               // clock set to this now
    void paraRelogio();                                   // the clock stands still from now on

    // Read by the replies and the tests.
    const std::string& versao() const { return versao_; }
    std::string agora() const;               // DDMMYYhhmmss, summer time applied
    Documento documento() const { return documento_; }
    Fase fase() const { return fase_; }
    const std::vector<Item>& itens() const { return itens_; }
    int64_t subtotal() const;
    int64_t totalCupom() const { return totalCupom_; }
    int64_t pago() const { return pago_; }
    int coo() const { return coo_; }
    int crz() const { return crz_; }
    int cro() const { return cro_; }
    int ccf() const { return ccf_; }
    int gnf() const { return gnf_; }
    int cancelados() const { return cancelados_; }
    int64_t grandeTotal() const { return grandeTotal_; }
    int64_t totalDescontos() const { return descontos_; }
    int64_t totalCancelamentos() const { return cancelamentos_; }
    int64_t totalCodigo(char f) const;               // 'I', 'N', 'F'
    int64_t totalAliquota(int k) const { return totaisAliquota_[k]; }
    const std::array<Aliquota, 16>& aliquotas() const { return aliquotas_; }
    const std::array<FormaPagamento, 16>& formas() const { return formas_; }
    const std::array<RegistradorNaoFiscal, 16>& registradores() const { return registradores_; }
    const std::vector<std::string>& cliche() const { return cliche_; }
    const std::string& numero() const { return numero_; }
    const std::string& operador() const { return operador_; }
    const std::string& configuracao() const { return configuracao_; }
    const std::string& moeda() const { return moeda_; }
    bool horarioVerao() const { return verao_; }
    bool relogioParado() const { return parado_.has_value(); }
    const std::string& dataFiscal() const { return dataFiscal_; }
    const std::string& dataUltimaZ() const { return dataUltimaZ_; }
    const std::string& dataInicioMF() const { return dataInicioMF_; }
    const std::vector<RegistroZ>& reducoes() const { return reducoes_; }
    int proprietarios() const { return proprietarios_; }
    const uint8_t* memoriaFiscal() const { return mf_.data(); }
    std::array<uint8_t, 256> blocoMT(unsigned endereco) const;
    // The nth owner record counted back from the last (0 the last); false when none.
    bool proprietario(int n, std::string& texto1, std::string& texto2, std::string& data) const;

    struct Cheque {
        char canal = '0';
        bool aberto = false;
        std::string banco, cidade, data, favorecido, texto, valor;
    };
    const Cheque& cheque() const { return cheque_; }
    const std::vector<std::string>& tabelaBancos() const { return bancos_; }

private:
    // What a command needs before it runs; one guard (verifica) refuses the rest.
    enum class Exige : uint8_t {
        Nada,
        SemDocumento,    // no document open (DocumentoAberto)
        Cupom,           // a fiscal receipt open (SemCupom)
        CupomEmItens,    // ... and not yet totalized (JaTotalizado)
        RelatorioX,      // an X document or a linked one open (SemRelatorioX)
        Cheque,          // a cheque started with its bank (SemCheque)
        Versao120,       // a query firmware 1.10 lacks (NaoSuportado)
    };
    // A command's handler: Recusa::Nenhuma when the printer does it, else why not
    // (the event's detail may say more).
    using Tratamento = Recusa(const QuadroRecebido&, Evento&);
    struct Regra {
        Cmd comando;
        Exige exige;
        Tratamento EstadoImpressora::*trata;
    };
    static const Regra Regras[NumeroComandos];   // in the order of Cmd
    static constexpr bool RegrasEmOrdem();
    Recusa verifica(Exige exige) const;

    // The handlers, in the files of tools/emulador/comandos/ by family.
    // Cupom.cpp
    Tratamento trataAbreCupomFiscal, trataIdentConsum, trataCancelaItem, trataSubtotal, trataTotaliza,
        trataDescFormPag, trataFechaCupom, trataCupomAdicional, trataCancelaDoc;
    // ItemVenda.cpp: every layout
    Tratamento trataItem;
    // NaoFiscal.cpp
    Tratamento trataCriaCNF, trataAbreX, trataLinhaX, trataFechaX, trataAbreCNFV, trataAbreCNFNV, trataEstorno;
    // Relatorios.cpp
    Tratamento trataLeituraX, trataReducaoZ, trataLeMF, trataImpHora, trataRetrans;
    Tratamento trataNada;   // accepted, nothing to do (RecuaCabeca)
    // Programacao.cpp
    Tratamento trataPersonaMens, trataCargaAliquota, trataConfigIF, trataGravaProprietario, trataGravaMoeda,
        trataIntervencao, trataHVerao;
    // Consultas.cpp: the reply is the query's layout
    Tratamento trataConsulta, trataLeBlocoMF, trataLeInfoUser;
    // Cheques.cpp
    Tratamento trataChqCanal, trataChqBanco, trataChqCampo, trataChqCorrigeBanco, trataChqCarregaBancos,
        trataChqValor;
    // Perifericos.cpp
    Tratamento trataAutentica, trataGuilhotina, trataAbreGaveta;

    // A document's top: the cliché, the date and COO, the operator, the title.
    void cabecalho(std::vector<std::string>& linhas, const char* titulo, bool comOperador = true) const;
    std::string nomeForma(const std::string& letra) const;   // a payment form's name, "FORMA X" when none
    void abreDia();
    void fechaDocumento();
    std::vector<std::string> leituraX(const char* titulo);
    void gravaMF(std::size_t deslocamento, const std::string& bytes);
    std::string valorMoeda(int64_t centavos) const;
    // The partial total a tax code ("TA".."TP", "F ", "I ", "N ") adds into.
    int64_t& totalDe(const std::string& aliquota);
    // Adds (sinal 1) or takes back (-1) the items not cancelled into their partial totals.
    void acumula(const std::vector<Item>& itens, int sinal);
    int64_t vendaBruta() const;   // the day's partial totals together

    std::string versao_;
    std::time_t instante() const;   // the system's now, or the moment the clock stopped
    std::time_t deslocamentoRelogio_ = 0;
    std::optional<std::time_t> parado_;
    Documento documento_ = Documento::Nenhum;
    Fase fase_ = Fase::Itens;
    std::vector<Item> itens_;
    int64_t ajuste_ = 0;          // totalization's discount (negative) or surcharge
    int64_t totalCupom_ = 0, pago_ = 0;
    std::string consumidor_;
    int cooUltimoCupom_ = 0;      // the last closed receipt, while nothing came after it
    int64_t totalUltimoCupom_ = 0;
    std::vector<Item> itensUltimoCupom_;
    bool adicionalFeito_ = false;
    bool subtotalImpresso_ = false;
    char registradorAberto_ = 0;

    int coo_ = 0, crz_ = 0, cro_ = 1, ccf_ = 0, gnf_ = 0, cancelados_ = 0;
    int64_t grandeTotal_ = 0, descontos_ = 0, acrescimos_ = 0, cancelamentos_ = 0;
    int64_t totalF_ = 0, totalI_ = 0, totalN_ = 0;
    std::array<int64_t, 16> totaisAliquota_{};
    std::array<Aliquota, 16> aliquotas_{};
    std::array<FormaPagamento, 16> formas_{};
    std::array<RegistradorNaoFiscal, 16> registradores_{};
    std::vector<std::string> cliche_;
    std::string numero_ = "0001", operador_, configuracao_, moeda_ = "R$";
    bool verao_ = false;
    std::string dataFiscal_, dataUltimaZ_ = "000000", dataInicioMF_;
    bool diaAberto_ = false;
    std::vector<RegistroZ> reducoes_;
    int proprietarios_ = 0;
    std::vector<uint8_t> mf_;
    std::size_t proximoZ_ = 0;
    Cheque cheque_;
    std::vector<std::string> bancos_;
};

// 14-digit and 12-digit zero-filled amounts, as the replies carry them.
std::string Digitos(int64_t valor, int largura);

} // namespace kt772emu
