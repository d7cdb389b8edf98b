/*
 * Describes the frames the virtual printer understands as constant data and finds the entry for a
 * given frame or name. Each row of Tabela points to one of the field lists above it, whose widths,
 * added to the command bytes, give the row's fixed length. ProcuraComando works from the first
 * bytes received and can ask for one more when two layouts share a command byte; ComandoPorNome
 * works from the export's name. Both return pointers into Tabela, which is never modified and
 * lasts as long as the program.
 */
#include "TabelaComandos.h"

#include <cctype>
#include <strings.h>

namespace kt772emu {
namespace {

using T = TipoCampo;
// Sixteen letters for values that select a slot, 'A' for index 0 up to 'P' for index 15; the
// replies build their letters the same way, as 'A' + k.
constexpr const char* LetrasAP = "ABCDEFGHIJKLMNOP";
constexpr const char* Letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Field lists, one per frame layout.
constexpr Campo CCancelaItem[] = {{"item", T::Digitos, 3, nullptr}};
// Widths must add up to the row's length less the command bytes: 1 + 12 here, plus 2, is the 15 of
// Totaliza. The same sum is the check to make after changing a list.
constexpr Campo CTotaliza[] = {{"opcao", T::Opcao, 1, "012345"}, {"valor", T::Digitos, 12, nullptr}};
// A TextoLivre field has width 0 and has to come last, since it takes whatever remains up to the
// terminator. The fields before it form the fixed part, here 2 + 1 + 12 = 15.
constexpr Campo CDescFormPag[] = {{"forma", T::Opcao, 1, LetrasAP}, {"valor", T::Digitos, 12, nullptr},
                                  {"texto", T::TextoLivre, 0, nullptr}};
constexpr Campo CIdentConsum[] = {{"consumidor", T::Texto, 252, nullptr}};
constexpr Campo CTextoLivre[] = {{"texto", T::TextoLivre, 0, nullptr}};

// Item sale: the members differ in widths, the filler, the unit and the description's end.
#define ITEM_INICIO(cod) {"aliquota", T::Aliquota, 2, nullptr}, {"codigo", T::Texto, cod, nullptr}
// Adds up to 46 bytes: 2 for the command, 2 rate, 6 code, 3 filler, 1 indicator, 4 quantity, 9
// price, 5 discount and 14 description. This layout carries no unit.
constexpr Campo CDesc1Lin6[] = {ITEM_INICIO(6), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"descricao", T::Texto, 14, nullptr}};
// Against the one-line layout this adds the two-byte unit and widens the description to 37, for 71
// bytes.
constexpr Campo CDesc2Lin6[] = {ITEM_INICIO(6), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::Texto, 37, nullptr}};
// Same order as the two-line layout; the description grows by 48 to 85, which brings the frame to
// 119 bytes.
constexpr Campo CDesc3Lin6[] = {ITEM_INICIO(6), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::Texto, 85, nullptr}};
// The code grows from 6 to 13 bytes and the description shrinks by the same 7, from 14 to 7, so
// the frame keeps the 46 bytes of the 6-digit form. The two longer 13-digit layouts make the same
// trade.
constexpr Campo CDesc1Lin13[] = {ITEM_INICIO(13), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"descricao", T::Texto, 7, nullptr}};
constexpr Campo CDesc2Lin13[] = {ITEM_INICIO(13), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::Texto, 30, nullptr}};
constexpr Campo CDesc3Lin13[] = {ITEM_INICIO(13), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 5, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::Texto, 78, nullptr}};
// The discount is 6 bytes wide here instead of 5, and the description runs to the terminator, so
// the 42 in the table covers everything up to and including the unit.
constexpr Campo CDescPreUn3d[] = {ITEM_INICIO(13), {"", T::Fixo, 3, "000"}, {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 9, nullptr},
    {"desconto", T::Valor, 6, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::TextoLivre, 0, nullptr}};
// Has no "000" filler: those 3 bytes go to the price (10 instead of 9) and the discount (8 instead
// of 6), so the fixed part is 42 bytes just as in CDescPreUn3d. Mixing up the two lists would
// therefore pass a length check and still misread the fields.
constexpr Campo CDescPreUn3dF53[] = {ITEM_INICIO(13), {"indicador", T::Opcao, 1, "01"},
    {"quantidade", T::Quantidade, 4, nullptr}, {"preco", T::Digitos, 10, nullptr},
    {"desconto", T::Valor, 8, nullptr}, {"unidade", T::Texto, 2, nullptr}, {"descricao", T::TextoLivre, 0, nullptr}};
// Quantity and discount are plain digits here, with no comma allowed, and the "casas" byte comes
// after the discount. The fixed part is 2 + 2 + 13 + 1 + 9 + 10 + 8 + 1 + 2 = 48.
constexpr Campo CDescEstendida[] = {ITEM_INICIO(13), {"seletor", T::Opcao, 1, "0123"},
    {"quantidade", T::Digitos, 9, nullptr}, {"preco", T::Digitos, 10, nullptr},
    {"desconto", T::Digitos, 8, nullptr}, {"casas", T::Opcao, 1, "34567"}, {"unidade", T::Texto, 2, nullptr},
    {"descricao", T::TextoLivre, 0, nullptr}};
#undef ITEM_INICIO

constexpr Campo CCriaCNF[] = {{"tipo", T::Opcao, 1, "+-V"}, {"nome", T::Texto, 21, nullptr}};
// The second form also accepts '0', which the first doesn't, so a frame can go without naming a
// second one.
constexpr Campo CAbreCNFV[] = {{"forma", T::Opcao, 1, LetrasAP}, {"forma2", T::Opcao, 1, "0ABCDEFGHIJKLMNOP"},
    {"coo", T::Digitos, 6, nullptr}, {"valor", T::Digitos, 12, nullptr}};
constexpr Campo CEstorno[] = {{"origem", T::Opcao, 1, LetrasAP}, {"destino", T::Opcao, 1, LetrasAP},
    {"coo", T::Digitos, 6, nullptr}, {"valor", T::Digitos, 12, nullptr}};
// The fixed part is 2 + 1 + 1 + 12 + 12 = 28 bytes; the text after it is ended by the terminator.
constexpr Campo CAbreCNFNV[] = {{"registrador", T::Opcao, 1, LetrasAP}, {"opcao", T::Opcao, 1, "0123"},
    {"ajuste", T::Digitos, 12, nullptr}, {"valor", T::Digitos, 12, nullptr}, {"texto", T::TextoLivre, 0, nullptr}};

constexpr Campo CLeMF[] = {{"tipo", T::Opcao, 1, "SsBb"}, {"inicio", T::Digitos, 6, nullptr},
    {"fim", T::Digitos, 6, nullptr}};
constexpr Campo CReducaoZ[] = {{"dataHora", T::DataHora, 12, nullptr}};
// '0' is not accepted because replies are counted from 1, the newest.
constexpr Campo CRetrans[] = {{"seletor", T::Opcao, 1, "123456789"}};

// Both PersonaMens variants fill the same 23 bytes: the 20 of text here equal the literal, mark,
// form and 17-byte text of CPersonaP.
constexpr Campo CPersonaO[] = {{"seletor", T::Opcao, 1, "O"}, {"texto", T::Texto, 20, nullptr}};
constexpr Campo CPersonaP[] = {{"seletor", T::Opcao, 1, "P"}, {"", T::Fixo, 1, "G"},
    {"marca", T::Opcao, 1, Letras}, {"forma", T::Opcao, 1, LetrasAP}, {"texto", T::Texto, 17, nullptr}};
// Used when the byte at offset 2 is neither 'O' nor 'P'. The row still has the 23-byte length, so
// the frame can be cut whole, while its selector holds a value outside the accepted ones.
constexpr Campo CPersonaMens[] = {{"seletor", T::Opcao, 1, "OP"}};
// The selector makes this form one byte longer than the plain one, 7 against 6, so the variant
// must be known before the frame's length is.
constexpr Campo CAliquotaS[] = {{"seletor", T::Opcao, 1, "S"}, {"taxa", T::Quantidade, 4, nullptr}};
constexpr Campo CAliquota[] = {{"taxa", T::Quantidade, 4, nullptr}};
constexpr Campo CConfigIF[] = {{"configuracao", T::Texto, 40, nullptr}};
// For a Fixo field the width and the literal's length must agree: 16 blanks here. The frame is 2 +
// 6 + 16 + 48 + 48 = 120 bytes.
constexpr Campo CProprietario[] = {{"data", T::Data, 6, nullptr}, {"", T::Fixo, 16, "                "},
    {"texto1", T::Texto, 48, nullptr}, {"texto2", T::Texto, 48, nullptr}};
constexpr Campo CMoeda[] = {{"data", T::Data, 6, nullptr}, {"moeda", T::Texto, 2, nullptr}};
// The fixed part is 2 + 12 + 3 letters + 2 + 4 = 23 bytes, followed by free text.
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

// Shared by the commands that carry nothing after their command bytes.
constexpr std::span<const Campo> Sem{};

using F = FimQuadro;
using G = Familia;
constexpr uint8_t E = 0x1B;

// RecuaCabeca must stay first, since ProcuraComando returns entry 0 for 0x08 without searching.
// For frames with a terminator the two numbers are the fixed part and the room for the last field,
// terminator included: LinhaX, with 2 and 50, takes up to 49 bytes of text and then 0xFF. Rows
// that share a command byte differ by variant, and their order decides which one ComandoPorNome
// finds.
constexpr Comando Tabela[] = {
    {0x08, 0x00, 0, "RecuaCabeca", G::Relatorio, F::Fixo, 1, 0, 0, true, Sem},
    {0x1D, 0xFF, 0, "LeStatus", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x56, 0, "HVerao", G::Programacao, F::Fixo, 3, 0, 0, true, CHVerao},
    {E, 0x59, 0, "Autentica", G::Periferico, F::Terminador, 2, 13, 0x0A, true, CTextoLivre},
    {E, 0x5A, 0, "ChqCanal", G::Cheque, F::Fixo, 3, 0, 0, true, CChqCanal},
    {E, 0x62, 0, "ChqBanco", G::Cheque, F::Fixo, 5, 0, 0, true, CChqBanco},
    {E, 0x63, 0, "ChqCidade", G::Cheque, F::Terminador, 2, 25, 0xFF, true, CTextoLivre},
    {E, 0x64, 0, "ChqData", G::Cheque, F::Fixo, 10, 0, 0, true, CChqData},
    {E, 0x66, 0, "ChqFavorecido", G::Cheque, F::Terminador, 2, 65, 0xFF, true, CTextoLivre},
    {E, 0x67, 0, "ChqCorrigeBanco", G::Cheque, F::Fixo, 31, 0, 0, true, CChqCorrige},
    {E, 0x6C, 0, "ChqCarregaBancos", G::Cheque, F::Tabela, 2, 0, 0, true, CDados},
    {E, 0x6D, 0, "Guilhotina", G::Periferico, F::Fixo, 2, 0, 0, false, Sem},
    {E, 0x70, 0, "AbreGaveta", G::Periferico, F::Fixo, 5, 0, 0, false, CGaveta},
    {E, 0x72, 0, "ChqLeInfo", G::Cheque, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x74, 0, "ChqTexto", G::Cheque, F::Pausa, 2, 240, 0xFF, true, CTextoLivre},
    {E, 0x75, 0, "ChqLeTabCheques", G::Cheque, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0x76, 0, "ChqValor", G::Cheque, F::Fixo, 14, 0, 0, true, CChqValor},
    {E, 0xBE, 0, "GravaProprietario", G::Programacao, F::Fixo, 120, 0, 0, true, CProprietario},
    {E, 0xBF, 0, "GravaMoeda", G::Programacao, F::Fixo, 10, 0, 0, true, CMoeda},
    {E, 0xC0, 0, "Intervencao", G::Programacao, F::Terminador, 23, 226, 0xFF, true, CIntervencao},
    {E, 0xC3, 0, "LeModelo", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC5, 0, "LeBlocoMF", G::Consulta, F::Fixo, 6, 0, 0, true, CBlocoMF},
    {E, 0xC6, 0, "LeBlocoMT", G::Consulta, F::Fixo, 4, 0, 0, true, CBlocoMT},
    {E, 0xC7, 0, "LeVersao", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC8, 0, "AbreCupomFiscal", G::Cupom, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xC9, 0, "IdentConsum", G::Cupom, F::Fixo, 254, 0, 0, true, CIdentConsum},
    {E, 0xCA, 0, "Desc1Lin6Dig", G::Item, F::Fixo, 46, 0, 0, true, CDesc1Lin6},
    {E, 0xCB, 0, "Desc2Lin6Dig", G::Item, F::Fixo, 71, 0, 0, true, CDesc2Lin6},
    {E, 0xCC, 0, "Desc3Lin6Dig", G::Item, F::Fixo, 119, 0, 0, true, CDesc3Lin6},
    {E, 0xCD, 0, "CancelaItem", G::Cupom, F::Fixo, 5, 0, 0, true, CCancelaItem},
    {E, 0xCE, 0, "CancelaDoc", G::Cupom, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xCF, 0, "LeituraX", G::Relatorio, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD0, 0, "ReducaoZ", G::Relatorio, F::Fixo, 14, 0, 0, true, CReducaoZ},
    {E, 0xD1, 0, "LeMF", G::Relatorio, F::Fixo, 15, 0, 0, true, CLeMF},
    {E, 0xD2, 0, "CupomAdicional", G::Cupom, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD3, 0, "AbreX", G::NaoFiscal, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD4, 0, "FechaX", G::NaoFiscal, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xD5, 0, "LinhaX", G::NaoFiscal, F::Terminador, 2, 50, 0xFF, true, CTextoLivre},
    {E, 0xD6, 0, "Desc1Lin13Dig", G::Item, F::Fixo, 46, 0, 0, true, CDesc1Lin13},
    {E, 0xD7, 0, "Desc2Lin13Dig", G::Item, F::Fixo, 71, 0, 0, true, CDesc2Lin13},
    {E, 0xD8, 0, "Desc3Lin13Dig", G::Item, F::Fixo, 119, 0, 0, true, CDesc3Lin13},
    {E, 0xD9, 0, "AbreCNFNV", G::NaoFiscal, F::Terminador, 28, 40, 0xFF, true, CAbreCNFNV},
    {E, 0xDA, 'O', "PersonaMens", G::Programacao, F::Fixo, 23, 0, 0, true, CPersonaO},
    {E, 0xDA, 'P', "PersonaMens", G::Programacao, F::Fixo, 23, 0, 0, true, CPersonaP},
    {E, 0xDA, 0, "PersonaMens", G::Programacao, F::Fixo, 23, 0, 0, true, CPersonaMens},
    {E, 0xDB, 0, "AbreCNFV", G::NaoFiscal, F::Fixo, 22, 0, 0, true, CAbreCNFV},
    {E, 0xDC, 'S', "CargaAliquota", G::Programacao, F::Fixo, 7, 0, 0, true, CAliquotaS},
    {E, 0xDC, 0, "CargaAliquota", G::Programacao, F::Fixo, 6, 0, 0, true, CAliquota},
    {E, 0xDD, 0, "LeDataMF", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xDF, 0, "DescPreUn3dF53", G::Item, F::Terminador, 42, 174, 0xFF, true, CDescPreUn3dF53},
    {E, 0xE1, 0, "DescPreUn3d", G::Item, F::Terminador, 42, 174, 0xFF, true, CDescPreUn3d},
    {E, 0xE2, 0, "CriaCNF", G::NaoFiscal, F::Fixo, 24, 0, 0, true, CCriaCNF},
    {E, 0xE3, 0, "Subtotal", G::Cupom, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE4, 0, "ConfigIF", G::Programacao, F::Fixo, 42, 0, 0, true, CConfigIF},
    {E, 0xE5, 0, "LeConfig", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE6, 0, "LeRelogio", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE7, 0, "LeAliquotas", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xE8, 0, "LeCliche", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEA, 0, "Retrans", G::Relatorio, F::Fixo, 3, 0, 0, true, CRetrans},
    {E, 0xEC, 0, "LeIdent", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEE, 0, "LeMensPer", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xEF, 0, "LeEstadoDoc", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF0, 0, "LeRegsFiscais", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF1, 0, "Totaliza", G::Cupom, F::Fixo, 15, 0, 0, true, CTotaliza},
    {E, 0xF2, 0, "DescFormPag", G::Cupom, F::Terminador, 15, 48, 0xFF, true, CDescFormPag},
    {E, 0xF3, 0, "FechaCupom", G::Cupom, F::Terminador, 2, 400, 0xFF, true, CTextoLivre},
    {E, 0xF4, 0, "LeRegsNaoFiscais", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF6, 0, "ImpHora", G::Relatorio, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xF7, 0, "DescEstendida", G::Item, F::Terminador, 48, 174, 0xFF, true, CDescEstendida},
    {E, 0xF8, 0, "Estorno", G::NaoFiscal, F::Fixo, 22, 0, 0, true, CEstorno},
    {E, 0xFA, 0, "LeDatasFiscais", G::Consulta, F::Fixo, 2, 0, 0, true, Sem},
    {E, 0xFB, 0, "LeInfoUser", G::Consulta, F::Fixo, 4, 0, 0, true, CInfoUser},
};

} // namespace

std::span<const Comando> TabelaComandos() { return Tabela; }

const Comando* ProcuraComando(const uint8_t* inicio, std::size_t n, bool& precisaMais)
{
    // Cleared before any return, so a value left from an earlier call can't be mistaken for a
    // request for more input.
    precisaMais = false;
    if (n == 0) return nullptr;
    if (inicio[0] == 0x08) return &Tabela[0];
    // A null result with precisaMais still false means that no command starts with this byte, so
    // waiting for more input wouldn't help.
    if (inicio[0] != 0x1B && inicio[0] != 0x1D) return nullptr;
    // Here null means undecided: the prefix is known but the command byte hasn't arrived.
    if (n < 2) { precisaMais = true; return nullptr; }
    const Comando* geral = nullptr;
    bool temVariante = false;
    for (const Comando& c : Tabela) {
        if (c.prefixo != inicio[0] || c.byte != inicio[1]) continue;
        // The general row is only remembered, because a variant of the same command may still
        // match; the result thus doesn't depend on which of them comes first.
        if (c.variante == 0) { geral = &c; continue; }
        temVariante = true;
        if (n >= 3 && inicio[2] == c.variante) return &c;
    }
    // Falling back to the general row too early would give a wrong length. 1B DC alone asks for
    // another byte; 1B DC 53 ('S') then selects the 7-byte row, and 1B DC 31 the 6-byte one.
    if (temVariante && n < 3) { precisaMais = true; return nullptr; }
    // Still null when the second byte matched no row, as for 1B 00.
    return geral;
}

const Comando* ComandoPorNome(const char* nome)
{
    // The prefix is optional and matched without regard to case, so "VEL_LeituraX" and "leiturax"
    // find the same row. nome must be a valid string, as it is read at once.
    if (strncasecmp(nome, "VEL_", 4) == 0) nome += 4;
    // The first match wins: "PersonaMens" gives the 'O' variant and "CargaAliquota" the 'S'
    // variant, not their general rows. A caller that needs another variant has to go through
    // ProcuraComando or the table itself.
    for (const Comando& c : Tabela)
        if (strcasecmp(c.nome, nome) == 0) return &c;
    return nullptr;
}

} // namespace kt772emu
