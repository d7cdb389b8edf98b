/*
 * Describes the printer's commands as compile-time data and finds them by their first bytes or by
 * name. Each table row ties a command's opening bytes to the way its frame ends, its size and the
 * fields after the opening. ProcuraComando picks the row for bytes still arriving and says when it
 * needs more to decide. Static assertions keep the table and the names in step with the list of
 * commands. The rows are constants with static storage, so pointers and spans handed out stay
 * valid for the whole run.
 */
#include "TabelaComandos.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <strings.h>

namespace kt772emu {
namespace {

using T = TipoCampo;
// The sixteen letters accepted where a payment form or a register is chosen.
constexpr const char* LetrasAP = "ABCDEFGHIJKLMNOP";
constexpr const char* Letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Field lists, one per frame layout.
constexpr Campo CCancelaItem[] = {{"item", T::Digitos, 3, nullptr}};
// A field gives its name, kind, width in bytes and, for kinds that need it, the characters or
// fixed text accepted. The widths and the two opening bytes add up to the size in the table: 1 +
// 12 + 2 = 15 here.
constexpr Campo CTotaliza[] = {{"opcao", T::Opcao, 1, "012345"}, {"valor", T::Digitos, 12, nullptr}};
// Width 0 marks free text, whose length is not known beforehand: it runs until the frame ends. It
// comes last in its list, as nothing after it would have a fixed position.
constexpr Campo CDescFormPag[] = {{"forma", T::Opcao, 1, LetrasAP}, {"valor", T::Digitos, 12, nullptr},
                                  {"texto", T::TextoLivre, 0, nullptr}};
constexpr Campo CIdentConsum[] = {{"consumidor", T::Texto, 252, nullptr}};
constexpr Campo CTextoLivre[] = {{"texto", T::TextoLivre, 0, nullptr}};

// Item sale. The six fixed layouts differ only in the code's and the
// description's widths and whether a unit comes before the description.
template <uint16_t Codigo, uint16_t Descricao, bool ComUnidade>
constexpr auto ItemFixo()
{
    // These seven fields take 24 bytes plus the code's width. An empty name marks fixed filler
    // that carries no value.
    constexpr Campo inicio[] = {{"aliquota", T::Aliquota, 2, nullptr}, {"codigo", T::Texto, Codigo, nullptr},
        {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"}, {"quantidade", T::Quantidade, 4, nullptr},
        {"preco", T::Digitos, 9, nullptr}, {"desconto", T::Valor, 5, nullptr}};
    // One more place for the description, two when a unit comes first. The array's size is part of
    // the return type, hence the auto.
    std::array<Campo, std::size(inicio) + (ComUnidade ? 2 : 1)> c{};
    std::copy(std::begin(inicio), std::end(inicio), c.begin());
    // The unit goes right after the seven common fields, and the description fills the last place
    // in both cases.
    if (ComUnidade) c[std::size(inicio)] = {"unidade", T::Texto, 2, nullptr};
    c.back() = {"descricao", T::Texto, Descricao, nullptr};
    return c;
}
// The widths must give the sizes in the table. With the opening bytes, a 6-byte code and 14 of
// description make 2 + 24 + 6 + 14 = 46; the next adds a 2-byte unit and has 37 of description, 71
// in all. The 13-byte codes reach the same three sizes, 46, 71 and 119, because their descriptions
// are 7 bytes shorter.
constexpr auto CDesc1Lin6 = ItemFixo<6, 14, false>();
constexpr auto CDesc2Lin6 = ItemFixo<6, 37, true>();
constexpr auto CDesc3Lin6 = ItemFixo<6, 85, true>();
constexpr auto CDesc1Lin13 = ItemFixo<13, 7, false>();
constexpr auto CDesc2Lin13 = ItemFixo<13, 30, true>();
constexpr auto CDesc3Lin13 = ItemFixo<13, 78, true>();
// A macro because the pair has to be spliced into the initialisers of several arrays. It is
// undefined after the last of them.
#define ITEM_INICIO(cod) {"aliquota", T::Aliquota, 2, nullptr}, {"codigo", T::Texto, cod, nullptr}
constexpr Campo CDescPreUn3d[] = {ITEM_INICIO(13), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 6, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::TextoLivre, 0, nullptr}};
// Drops the three fixed zeros of the layout above, but has one more byte of price and two more of
// discount. The part before the description therefore stays at 42 bytes, though the fields sit at
// other offsets.
constexpr Campo CDescPreUn3dF53[] = {ITEM_INICIO(13), {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 10, nullptr},
    {"desconto", T::Valor, 8, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::TextoLivre, 0, nullptr}};
// The quantity has nine digits here instead of four bytes, and "casas" accepts 3 to 7. Up to the
// description this makes 48 bytes with the opening.
constexpr Campo CDescEstendida[] = {ITEM_INICIO(13), {"seletor", T::Opcao, 1, "0123"},
    {"quantidade", T::Digitos, 9, nullptr}, {"preco", T::Digitos, 10, nullptr},
    {"desconto", T::Digitos, 8, nullptr}, {"casas", T::Opcao, 1, "34567"}, {"unidade", T::Texto, 2, nullptr},
    {"descricao", T::TextoLivre, 0, nullptr}};
#undef ITEM_INICIO

constexpr Campo CCriaCNF[] = {{"tipo", T::Opcao, 1, "+-V"}, {"nome", T::Texto, 21, nullptr}};
// The second form also accepts "0", which the first does not.
constexpr Campo CAbreCNFV[] = {{"forma", T::Opcao, 1, LetrasAP}, {"forma2", T::Opcao, 1, "0ABCDEFGHIJKLMNOP"},
    {"coo", T::Digitos, 6, nullptr}, {"valor", T::Digitos, 12, nullptr}};
constexpr Campo CEstorno[] = {{"origem", T::Opcao, 1, LetrasAP}, {"destino", T::Opcao, 1, LetrasAP},
    {"coo", T::Digitos, 6, nullptr}, {"valor", T::Digitos, 12, nullptr}};
constexpr Campo CAbreCNFNV[] = {{"registrador", T::Opcao, 1, LetrasAP}, {"opcao", T::Opcao, 1, "0123"},
    {"ajuste", T::Digitos, 12, nullptr}, {"valor", T::Digitos, 12, nullptr}, {"texto", T::TextoLivre, 0, nullptr}};

constexpr Campo CLeMF[] = {{"tipo", T::Opcao, 1, "SsBb"}, {"inicio", T::Digitos, 6, nullptr},
    {"fim", T::Digitos, 6, nullptr}};
constexpr Campo CReducaoZ[] = {{"dataHora", T::DataHora, 12, nullptr}};
constexpr Campo CRetrans[] = {{"seletor", T::Opcao, 1, "123456789"}};

// This layout and the next share the opening bytes and the 23-byte size; the third byte, O or P,
// tells which one applies. 1 + 20 here and 1 + 1 + 1 + 1 + 17 below both leave 21 bytes after the
// opening.
constexpr Campo CPersonaO[] = {{"seletor", T::Opcao, 1, "O"}, {"texto", T::Texto, 20, nullptr}};
constexpr Campo CPersonaP[] = {{"seletor", T::Opcao, 1, "P"}, {"", T::Fixo, 1, "G"},
    {"marca", T::Opcao, 1, Letras}, {"forma", T::Opcao, 1, LetrasAP}, {"texto", T::Texto, 17, nullptr}};
// Used when the third byte is neither O nor P, since those have rows of their own. It describes
// the selector alone, while its row still gives the full 23 bytes.
constexpr Campo CPersonaMens[] = {{"seletor", T::Opcao, 1, "OP"}};
// The S makes this frame 7 bytes long, against 6 for the plain layout that follows.
constexpr Campo CAliquotaS[] = {{"seletor", T::Opcao, 1, "S"}, {"taxa", T::Quantidade, 4, nullptr}};
constexpr Campo CAliquota[] = {{"taxa", T::Quantidade, 4, nullptr}};
constexpr Campo CConfigIF[] = {{"configuracao", T::Texto, 40, nullptr}};
constexpr Campo CProprietario[] = {{"data", T::Data, 6, nullptr}, {"", T::Fixo, 16, "                "},
    {"texto1", T::Texto, 48, nullptr}, {"texto2", T::Texto, 48, nullptr}};
constexpr Campo CMoeda[] = {{"data", T::Data, 6, nullptr}, {"moeda", T::Texto, 2, nullptr}};
constexpr Campo CIntervencao[] = {{"dataHora", T::DataHora, 12, nullptr}, {"letra1", T::Opcao, 1, Letras},
    {"letra2", T::Opcao, 1, Letras}, {"letra3", T::Opcao, 1, Letras}, {"texto2", T::Texto, 2, nullptr},
    {"numero", T::Digitos, 4, nullptr}, {"texto", T::TextoLivre, 0, nullptr}};
constexpr Campo CHVerao[] = {{"indicador", T::Opcao, 1, "01"}};

constexpr Campo CBlocoMF[] = {{"endereco", T::Hexa, 4, nullptr}};
constexpr Campo CBlocoMT[] = {{"endereco", T::Hexa, 2, nullptr}};
constexpr Campo CInfoUser[] = {{"item", T::Digitos, 2, nullptr}};

constexpr Campo CChqCanal[] = {{"canal", T::Opcao, 1, "01"}};
constexpr Campo CChqBanco[] = {{"banco", T::Digitos, 3, nullptr}};
constexpr Campo CChqData[] = {{"data", T::DataLonga, 8, nullptr}};
constexpr Campo CChqValor[] = {{"valor", T::Digitos, 12, nullptr}};
constexpr Campo CChqCorrige[] = {{"entrada", T::Digitos, 29, nullptr}};
constexpr Campo CDados[] = {{"tabela", T::Dados, 0, nullptr}};
constexpr Campo CGaveta[] = {{"", T::Fixo, 3, "000"}};

// For commands that consist of their opening bytes alone.
constexpr std::span<const Campo> Sem{};

using F = FimQuadro;
using C = Cmd;
// ESC, the first byte of all the commands but the first two in the table.
constexpr uint8_t E = 0x1B;

// The row for 0x08 must stay first, because ProcuraComando returns it by position. A third column
// other than 0 is a variant, chosen by the frame's third byte; the row with 0 serves the remaining
// values, and the two kinds may stand in any order. The first number after the frame's ending
// counts the opening bytes too: for Fixo it is the whole frame, for Terminador the part before the
// free text, as in 2 + 1 + 12 = 15 for DescFormPag. A change to a field's width has to be matched
// here.
constexpr Comando Tabela[] = {
    {0x08, 0x00, 0, C::RecuaCabeca, F::Fixo, 1, 0, 0, true, Sem},
    {0x1D, 0xFF, 0, C::LeStatus, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x56, 0, C::HVerao, F::Fixo, 3, 0, 0, true, CHVerao},
    {E, 0x59, 0, C::Autentica, F::Terminador, 2, 13, 0x0A, true, CTextoLivre},
    {E, 0x5A, 0, C::ChqCanal, F::Fixo, 3, 0, 0, true, CChqCanal},
    {E, 0x62, 0, C::ChqBanco, F::Fixo, 5, 0, 0, true, CChqBanco},
    {E, 0x63, 0, C::ChqCidade, F::Terminador, 2, 25, 0xFF, true, CTextoLivre},
    {E, 0x64, 0, C::ChqData, F::Fixo, 10, 0, 0, true, CChqData},
    {E, 0x66, 0, C::ChqFavorecido, F::Terminador, 2, 65, 0xFF, true, CTextoLivre},
    {E, 0x67, 0, C::ChqCorrigeBanco, F::Fixo, 31, 0, 0, true, CChqCorrige},
    {E, 0x6C, 0, C::ChqCarregaBancos, F::Tabela, 2, 0, 0, true, CDados},
    {E, 0x6D, 0, C::Guilhotina, F::Fixo, 2, 0, 0, false, Sem},
    {E, 0x70, 0, C::AbreGaveta, F::Fixo, 5, 0, 0, false, CGaveta},
    {E, 0x72, 0, C::ChqLeInfo, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x74, 0, C::ChqTexto, F::Pausa, 2, 240, 0xFF, true, CTextoLivre},
    {E, 0x75, 0, C::ChqLeTabCheques, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x76, 0, C::ChqValor, F::Fixo, 14, 0, 0, true, CChqValor},
    {E, 0xBE, 0, C::GravaProprietario, F::Fixo, 120, 0, 0, true, CProprietario},
    {E, 0xBF, 0, C::GravaMoeda, F::Fixo, 10, 0, 0, true, CMoeda},
    {E, 0xC0, 0, C::Intervencao, F::Terminador, 23, 226, 0xFF, true, CIntervencao},
    {E, 0xC3, 0, C::LeModelo, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC5, 0, C::LeBlocoMF, F::Fixo, 6, 0, 0, true, CBlocoMF},
    {E, 0xC6, 0, C::LeBlocoMT, F::Fixo, 4, 0, 0, true, CBlocoMT},
    {E, 0xC7, 0, C::LeVersao, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC8, 0, C::AbreCupomFiscal, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC9, 0, C::IdentConsum, F::Fixo, 254, 0, 0, true, CIdentConsum},
    {E, 0xCA, 0, C::Desc1Lin6Dig, F::Fixo, 46, 0, 0, true, CDesc1Lin6},
    {E, 0xCB, 0, C::Desc2Lin6Dig, F::Fixo, 71, 0, 0, true, CDesc2Lin6},
    {E, 0xCC, 0, C::Desc3Lin6Dig, F::Fixo, 119, 0, 0, true, CDesc3Lin6},
    {E, 0xCD, 0, C::CancelaItem, F::Fixo, 5, 0, 0, true, CCancelaItem},
    {E, 0xCE, 0, C::CancelaDoc, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xCF, 0, C::LeituraX, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD0, 0, C::ReducaoZ, F::Fixo, 14, 0, 0, true, CReducaoZ},
    {E, 0xD1, 0, C::LeMF, F::Fixo, 15, 0, 0, true, CLeMF},
    {E, 0xD2, 0, C::CupomAdicional, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD3, 0, C::AbreX, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD4, 0, C::FechaX, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD5, 0, C::LinhaX, F::Terminador, 2, 50, 0xFF, true, CTextoLivre},
    {E, 0xD6, 0, C::Desc1Lin13Dig, F::Fixo, 46, 0, 0, true, CDesc1Lin13},
    {E, 0xD7, 0, C::Desc2Lin13Dig, F::Fixo, 71, 0, 0, true, CDesc2Lin13},
    {E, 0xD8, 0, C::Desc3Lin13Dig, F::Fixo, 119, 0, 0, true, CDesc3Lin13},
    {E, 0xD9, 0, C::AbreCNFNV, F::Terminador, 28, 40, 0xFF, true, CAbreCNFNV},
    {E, 0xDA, 'O', C::PersonaMens, F::Fixo, 23, 0, 0, true, CPersonaO},
    {E, 0xDA, 'P', C::PersonaMens, F::Fixo, 23, 0, 0, true, CPersonaP},
    {E, 0xDA, 0, C::PersonaMens, F::Fixo, 23, 0, 0, true, CPersonaMens},
    {E, 0xDB, 0, C::AbreCNFV, F::Fixo, 22, 0, 0, true, CAbreCNFV},
    {E, 0xDC, 'S', C::CargaAliquota, F::Fixo, 7, 0, 0, true, CAliquotaS},
    {E, 0xDC, 0, C::CargaAliquota, F::Fixo, 6, 0, 0, true, CAliquota},
    {E, 0xDD, 0, C::LeDataMF, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xDF, 0, C::DescPreUn3dF53, F::Terminador, 42, 174, 0xFF, true, CDescPreUn3dF53},
    {E, 0xE1, 0, C::DescPreUn3d, F::Terminador, 42, 174, 0xFF, true, CDescPreUn3d},
    {E, 0xE2, 0, C::CriaCNF, F::Fixo, 24, 0, 0, true, CCriaCNF},
    {E, 0xE3, 0, C::Subtotal, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE4, 0, C::ConfigIF, F::Fixo, 42, 0, 0, true, CConfigIF},
    {E, 0xE5, 0, C::LeConfig, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE6, 0, C::LeRelogio, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE7, 0, C::LeAliquotas, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE8, 0, C::LeCliche, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEA, 0, C::Retrans, F::Fixo, 3, 0, 0, true, CRetrans},
    {E, 0xEC, 0, C::LeIdent, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEE, 0, C::LeMensPer, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEF, 0, C::LeEstadoDoc, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF0, 0, C::LeRegsFiscais, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF1, 0, C::Totaliza, F::Fixo, 15, 0, 0, true, CTotaliza},
    {E, 0xF2, 0, C::DescFormPag, F::Terminador, 15, 48, 0xFF, true, CDescFormPag},
    {E, 0xF3, 0, C::FechaCupom, F::Terminador, 2, 400, 0xFF, true, CTextoLivre},
    {E, 0xF4, 0, C::LeRegsNaoFiscais, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF6, 0, C::ImpHora, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF7, 0, C::DescEstendida, F::Terminador, 48, 174, 0xFF, true, CDescEstendida},
    {E, 0xF8, 0, C::Estorno, F::Fixo, 22, 0, 0, true, CEstorno},
    {E, 0xFA, 0, C::LeDatasFiscais, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xFB, 0, C::LeInfoUser, F::Fixo, 4, 0, 0, true, CInfoUser},
};

// The text of each name comes from the command list itself. NomeComando indexes it by the value of
// Cmd, so the order has to be that of the enumeration; the assertion below checks the number of
// names, not their order.
constexpr const char* Nomes[] = {
#define KT772_EMU_NOME(nome) #nome,
    KT772_EMU_COMANDOS(KT772_EMU_NOME)
#undef KT772_EMU_NOME
};
static_assert(std::size(Nomes) == NumeroComandos);

// Every command has its entry (a variant or more for some).
constexpr bool TodosNaTabela()
{
    // Compares each command's number with the whole table. The cost falls on compilation alone.
    for (std::size_t k = 0; k < NumeroComandos; ++k) {
        bool achou = false;
        for (const Comando& c : Tabela) achou = achou || std::size_t(c.id) == k;
        if (!achou) return false;
    }
    return true;
}
// A command added to the list without a row in the table stops the build here.
static_assert(TodosNaTabela());

} // namespace

// The value is used as an index without a check, so c must be one of the enumerated commands.
const char* NomeComando(Cmd c) { return Nomes[std::size_t(c)]; }

std::span<const Comando> TabelaComandos() { return Tabela; }

// Has three outcomes: a row; null with precisaMais set, when the bytes so far could still become a
// command; and null with it clear, when no command starts this way. The caller must look at
// precisaMais before it discards anything on a null.
const Comando* ProcuraComando(const uint8_t* inicio, std::size_t n, bool& precisaMais)
{
    precisaMais = false;
    if (n == 0) return nullptr;
    // 0x08 is a whole command by itself, so it is settled before the wait for a second byte.
    if (inicio[0] == 0x08) return &Tabela[0];
    if (inicio[0] != 0x1B && inicio[0] != 0x1D) return nullptr;
    // ESC or 0x1D alone fits many rows or may yet fit none, so nothing is decided until the next
    // byte.
    if (n < 2) { precisaMais = true; return nullptr; }
    const Comando* geral = nullptr;
    bool temVariante = false;
    for (const Comando& c : Tabela) {
        if (c.prefixo != inicio[0] || c.byte != inicio[1]) continue;
        // The general row is only remembered, since a variant that fits better may come later in
        // the table.
        if (c.variante == 0) { geral = &c; continue; }
        temVariante = true;
        if (n >= 3 && inicio[2] == c.variante) return &c;
    }
    // With two bytes the general row must not be returned yet. For ESC 0xDC it would give a 6-byte
    // frame, and if an S came next the seventh byte would be left over as the start of something
    // else.
    if (temVariante && n < 3) { precisaMais = true; return nullptr; }
    // Still null when the second byte matched no row, which tells the caller that this is not a
    // command.
    return geral;
}

// Ignores case and an optional "VEL_" in front, so "vel_leiturax" and "LeituraX" find the same
// row. For a command with variants the first row is returned: PersonaMens gives the one for O.
// nome must not be null; an unknown name gives null.
const Comando* ComandoPorNome(const char* nome)
{
    if (strncasecmp(nome, "VEL_", 4) == 0) nome += 4;
    for (const Comando& c : Tabela)
        if (strcasecmp(c.nome(), nome) == 0) return &c;
    return nullptr;
}

} // namespace kt772emu
