// The one list of exports: every VEL_ function once, with its parameter kinds.
// Everything that must agree with the exported surface (the string twins, the
// symbol checks, the .def file, the command-line tool, the bindings) is made
// or checked from this list.
//
// KT772_EXPORTA(nome, tipos, gemeo)
//   nome   the export, without the VEL_ prefix
//   tipos  one letter per parameter, in order:
//            T  text            const char*
//            D  output buffer   char*
//            C  character       char (low byte used)
//            N  number          int32_t
//            U  count           uint32_t
//            B  byte code       int32_t (low byte used)
//   gemeo  1 when VEL_s<nome> exists: every parameter a text (D stays char*),
//          C takes the text's first byte, N/U its decimal value, B its low 8 bits
//
// No include guard: include it after defining KT772_EXPORTA.

// Link layer
KT772_EXPORTA(AbreSerial,         "T",          0)
KT772_EXPORTA(FechaSerial,        "",           0)
KT772_EXPORTA(Envia,              "TUC",        1)
KT772_EXPORTA(Status,             "",           0)
KT772_EXPORTA(Resposta,           "DU",         1)
KT772_EXPORTA(Erro,               "",           0)
KT772_EXPORTA(LeVersaoDLL,        "",           0)

// Receipt flow
KT772_EXPORTA(AbreCupomFiscal,    "C",          1)
KT772_EXPORTA(CancelaItem,        "TC",         1)
KT772_EXPORTA(Subtotal,           "C",          1)
KT772_EXPORTA(Totaliza,           "CTC",        1)
KT772_EXPORTA(DescFormPag,        "CTTC",       1)
KT772_EXPORTA(IdentConsum,        "TC",         1)
KT772_EXPORTA(FechaCupom,         "TC",         1)
KT772_EXPORTA(CupomAdicional,     "C",          1)
KT772_EXPORTA(CancelaDoc,         "C",          1)

// Item sale
KT772_EXPORTA(Desc1Lin6Dig,       "TTCTTTTC",   1)
KT772_EXPORTA(Desc2Lin6Dig,       "TTCTTTTTC",  1)
KT772_EXPORTA(Desc3Lin6Dig,       "TTCTTTTTC",  1)
KT772_EXPORTA(Desc1Lin13Dig,      "TTCTTTTC",   1)
KT772_EXPORTA(Desc2Lin13Dig,      "TTCTTTTTC",  1)
KT772_EXPORTA(Desc3Lin13Dig,      "TTCTTTTTC",  1)
KT772_EXPORTA(DescPreUn3d,        "TTCTTTTTC",  1)
KT772_EXPORTA(DescPreUn3dF53,     "TTCTTTTTC",  1)
KT772_EXPORTA(DescEstendida,      "TTCTTTCTTC", 1)

// Non-fiscal documents
KT772_EXPORTA(CriaCNF,            "CTC",        1)
KT772_EXPORTA(AbreCNFV,           "CCTTC",      1)
KT772_EXPORTA(AbreCNFNV,          "CCTTTC",     1)
KT772_EXPORTA(Estorno,            "CCTTC",      1)
KT772_EXPORTA(AbreX,              "C",          1)
KT772_EXPORTA(LinhaX,             "TC",         1)
KT772_EXPORTA(FechaX,             "C",          1)

// Fiscal reports and printer control
KT772_EXPORTA(LeituraX,           "C",          1)
KT772_EXPORTA(ImpHora,            "C",          1)
KT772_EXPORTA(LeMF,               "CTTC",       1)
KT772_EXPORTA(ReducaoZ,           "TC",         1)
KT772_EXPORTA(Retrans,            "CC",         1)
KT772_EXPORTA(RecuaCabeca,        "C",          1)

// Programming
KT772_EXPORTA(PersonaMens,        "CCCTC",      1)
KT772_EXPORTA(CargaAliquota,      "CTC",        1)
KT772_EXPORTA(ConfigIF,           "TC",         1)
KT772_EXPORTA(GravaProprietario,  "TTTC",       1)
KT772_EXPORTA(GravaMoeda,         "TTC",        1)
KT772_EXPORTA(Intervencao,        "TCCCTTTC",   1)
KT772_EXPORTA(HVerao,             "CC",         1)

// Queries
KT772_EXPORTA(LeModelo,           "C",          1)
KT772_EXPORTA(LeVersao,           "C",          1)
KT772_EXPORTA(LeDataMF,           "C",          1)
KT772_EXPORTA(LeConfig,           "C",          1)
KT772_EXPORTA(LeRelogio,          "C",          1)
KT772_EXPORTA(LeAliquotas,        "C",          1)
KT772_EXPORTA(LeCliche,           "C",          1)
KT772_EXPORTA(LeIdent,            "C",          1)
KT772_EXPORTA(LeMensPer,          "C",          1)
KT772_EXPORTA(LeEstadoDoc,        "C",          1)
KT772_EXPORTA(LeRegsFiscais,      "C",          1)
KT772_EXPORTA(LeRegsNaoFiscais,   "C",          1)
KT772_EXPORTA(LeDatasFiscais,     "C",          1)
KT772_EXPORTA(LeStatus,           "C",          1)
KT772_EXPORTA(LeBlocoMF,          "TC",         1)
KT772_EXPORTA(LeBlocoMT,          "TC",         1)
KT772_EXPORTA(LeInfoUser,         "TC",         1)

// Cheques
KT772_EXPORTA(ChqCanal,           "CC",         1)
KT772_EXPORTA(ChqBanco,           "TC",         1)
KT772_EXPORTA(ChqCidade,          "TC",         1)
KT772_EXPORTA(ChqData,            "TC",         1)
KT772_EXPORTA(ChqFavorecido,      "TC",         1)
KT772_EXPORTA(ChqValor,           "TC",         1)
KT772_EXPORTA(ChqTexto,           "TBC",        1)
KT772_EXPORTA(ChqLeInfo,          "C",          1)
KT772_EXPORTA(ChqCarregaBancos,   "TNC",        1)
KT772_EXPORTA(ChqCorrigeBanco,    "TC",         1)
KT772_EXPORTA(ChqLeTabCheques,    "C",          1)

// Peripherals
KT772_EXPORTA(Autentica,          "TC",         1)
KT772_EXPORTA(Guilhotina,         "",           1)
KT772_EXPORTA(AbreGaveta,         "",           1)

// Summary map
KT772_EXPORTA(MontaMapaResumo,    "",           1)
