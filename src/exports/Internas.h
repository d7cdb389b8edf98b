// Made from src/exports/ListaExportacoes.h and checked against it by the build:
// after a change to the list, run
//   cmake -DLISTA=src/exports/ListaExportacoes.h -DINTERNAS=src/exports/Internas.h -DATUALIZA=1 -P cmake/GeraExportacoes.cmake
// The library's own function behind each export VEL_<name>: what the export
// runs inside the boundary (src/exports/Fronteira.h). Code inside the library
// calls these, never an export, so that nothing takes the lock twice.
#pragma once
#include <cstdint>

namespace kt772 {

// Gives the exports and the code inside the library one set of plain functions to call. An export
// reaches its function through Fronteira, which takes the lock, opens the trace record, runs the
// function as corpo and closes the record with the result. A call from inside, such as
// Quadro::envia calling Envia, gets no record of its own, and an exception nobody catches on the
// way ends the outer export with -1. Each signature follows the letters of the list: T is const
// char*, D char*, C char, U uint32_t, N and B both int32_t.
int32_t AbreSerial(const char*);
int32_t FechaSerial(void);
// Quadro::envia returns this result unchanged, and after a failed field returns -1 without
// calling. The length goes beside the pointer because a frame may hold a 0 byte, where a text
// would end: Quadro(0xF2) alone arrives as 2 bytes, 0x1B and 0xF2.
int32_t Envia(const char*, uint32_t, char);
int32_t Status(void);
int32_t Resposta(char*, uint32_t);
int32_t Erro(void);
int32_t LeVersaoDLL(void);
int32_t AbreCupomFiscal(char);
int32_t CancelaItem(const char*, char);
int32_t Subtotal(char);
int32_t Totaliza(char, const char*, char);
int32_t DescFormPag(char, const char*, const char*, char);
int32_t IdentConsum(const char*, char);
int32_t FechaCupom(const char*, char);
int32_t CupomAdicional(char);
int32_t CancelaDoc(char);
int32_t Desc1Lin6Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, char);
// Shares its exact signature with five other item functions, so a call to the wrong one still
// compiles.
int32_t Desc2Lin6Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t Desc3Lin6Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t Desc1Lin13Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, char);
int32_t Desc2Lin13Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t Desc3Lin13Dig(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t DescPreUn3d(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t DescPreUn3dF53(const char*, const char*, char, const char*, const char*, const char*, const char*, const char*, char);
int32_t DescEstendida(const char*, const char*, char, const char*, const char*, const char*, char, const char*, const char*, char);
int32_t CriaCNF(char, const char*, char);
int32_t AbreCNFV(char, char, const char*, const char*, char);
int32_t AbreCNFNV(char, char, const char*, const char*, const char*, char);
int32_t Estorno(char, char, const char*, const char*, char);
int32_t AbreX(char);
int32_t LinhaX(const char*, char);
int32_t FechaX(char);
int32_t LeituraX(char);
int32_t ImpHora(char);
int32_t LeMF(char, const char*, const char*, char);
int32_t ReducaoZ(const char*, char);
int32_t Retrans(char, char);
int32_t RecuaCabeca(char);
int32_t PersonaMens(char, char, char, const char*, char);
int32_t CargaAliquota(char, const char*, char);
int32_t ConfigIF(const char*, char);
int32_t GravaProprietario(const char*, const char*, const char*, char);
int32_t GravaMoeda(const char*, const char*, char);
int32_t Intervencao(const char*, char, char, char, const char*, const char*, const char*, char);
int32_t HVerao(char, char);
int32_t LeModelo(char);
int32_t LeVersao(char);
int32_t LeDataMF(char);
int32_t LeConfig(char);
int32_t LeRelogio(char);
int32_t LeAliquotas(char);
int32_t LeCliche(char);
int32_t LeIdent(char);
int32_t LeMensPer(char);
int32_t LeEstadoDoc(char);
int32_t LeRegsFiscais(char);
int32_t LeRegsNaoFiscais(char);
int32_t LeDatasFiscais(char);
int32_t LeStatus(char);
int32_t LeBlocoMF(const char*, char);
int32_t LeBlocoMT(const char*, char);
int32_t LeInfoUser(const char*, char);
int32_t ChqCanal(char, char);
int32_t ChqBanco(const char*, char);
int32_t ChqCidade(const char*, char);
int32_t ChqData(const char*, char);
int32_t ChqFavorecido(const char*, char);
int32_t ChqValor(const char*, char);
// The int32_t is kind B, low byte used: the twin reads "255" and "-1" as 255, "256" as 0.
int32_t ChqTexto(const char*, int32_t, char);
int32_t ChqLeInfo(char);
// Same signature as ChqTexto, but the int32_t is kind N, so the twin keeps the whole value: "256"
// stays 256. Only the list's letter tells them apart.
int32_t ChqCarregaBancos(const char*, int32_t, char);
int32_t ChqCorrigeBanco(const char*, char);
int32_t ChqLeTabCheques(char);
int32_t Autentica(const char*, char);
int32_t Guilhotina(void);
int32_t AbreGaveta(void);
int32_t MontaMapaResumo(void);

} // namespace kt772
