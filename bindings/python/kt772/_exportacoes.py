"""Every export of KT772_32 as a Python function, with the header's comment.

Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.

Each checks and converts its arguments (texts in the printer's code page),
calls the library and returns its result; -1 raises (see kt772.Kt772Erro).
"""
from ._chamada import Buffer, Caractere, Modo, Montante, Texto, chama

__all__ = [
    'VEL_AbreSerial',
    'VEL_FechaSerial',
    'VEL_Envia',
    'VEL_sEnvia',
    'VEL_Status',
    'VEL_Resposta',
    'VEL_sResposta',
    'VEL_Erro',
    'VEL_LeVersaoDLL',
    'VEL_AbreCupomFiscal',
    'VEL_sAbreCupomFiscal',
    'VEL_CancelaItem',
    'VEL_sCancelaItem',
    'VEL_Subtotal',
    'VEL_sSubtotal',
    'VEL_Totaliza',
    'VEL_sTotaliza',
    'VEL_DescFormPag',
    'VEL_sDescFormPag',
    'VEL_IdentConsum',
    'VEL_sIdentConsum',
    'VEL_FechaCupom',
    'VEL_sFechaCupom',
    'VEL_CupomAdicional',
    'VEL_sCupomAdicional',
    'VEL_CancelaDoc',
    'VEL_sCancelaDoc',
    'VEL_Desc1Lin6Dig',
    'VEL_sDesc1Lin6Dig',
    'VEL_Desc2Lin6Dig',
    'VEL_sDesc2Lin6Dig',
    'VEL_Desc3Lin6Dig',
    'VEL_sDesc3Lin6Dig',
    'VEL_Desc1Lin13Dig',
    'VEL_sDesc1Lin13Dig',
    'VEL_Desc2Lin13Dig',
    'VEL_sDesc2Lin13Dig',
    'VEL_Desc3Lin13Dig',
    'VEL_sDesc3Lin13Dig',
    'VEL_DescPreUn3d',
    'VEL_sDescPreUn3d',
    'VEL_DescPreUn3dF53',
    'VEL_sDescPreUn3dF53',
    'VEL_DescEstendida',
    'VEL_sDescEstendida',
    'VEL_CriaCNF',
    'VEL_sCriaCNF',
    'VEL_AbreCNFV',
    'VEL_sAbreCNFV',
    'VEL_AbreCNFNV',
    'VEL_sAbreCNFNV',
    'VEL_Estorno',
    'VEL_sEstorno',
    'VEL_AbreX',
    'VEL_sAbreX',
    'VEL_LinhaX',
    'VEL_sLinhaX',
    'VEL_FechaX',
    'VEL_sFechaX',
    'VEL_LeituraX',
    'VEL_sLeituraX',
    'VEL_ImpHora',
    'VEL_sImpHora',
    'VEL_LeMF',
    'VEL_sLeMF',
    'VEL_ReducaoZ',
    'VEL_sReducaoZ',
    'VEL_Retrans',
    'VEL_sRetrans',
    'VEL_RecuaCabeca',
    'VEL_sRecuaCabeca',
    'VEL_PersonaMens',
    'VEL_sPersonaMens',
    'VEL_CargaAliquota',
    'VEL_sCargaAliquota',
    'VEL_ConfigIF',
    'VEL_sConfigIF',
    'VEL_GravaProprietario',
    'VEL_sGravaProprietario',
    'VEL_GravaMoeda',
    'VEL_sGravaMoeda',
    'VEL_Intervencao',
    'VEL_sIntervencao',
    'VEL_HVerao',
    'VEL_sHVerao',
    'VEL_LeModelo',
    'VEL_sLeModelo',
    'VEL_LeVersao',
    'VEL_sLeVersao',
    'VEL_LeDataMF',
    'VEL_sLeDataMF',
    'VEL_LeConfig',
    'VEL_sLeConfig',
    'VEL_LeRelogio',
    'VEL_sLeRelogio',
    'VEL_LeAliquotas',
    'VEL_sLeAliquotas',
    'VEL_LeCliche',
    'VEL_sLeCliche',
    'VEL_LeIdent',
    'VEL_sLeIdent',
    'VEL_LeMensPer',
    'VEL_sLeMensPer',
    'VEL_LeEstadoDoc',
    'VEL_sLeEstadoDoc',
    'VEL_LeRegsFiscais',
    'VEL_sLeRegsFiscais',
    'VEL_LeRegsNaoFiscais',
    'VEL_sLeRegsNaoFiscais',
    'VEL_LeDatasFiscais',
    'VEL_sLeDatasFiscais',
    'VEL_LeStatus',
    'VEL_sLeStatus',
    'VEL_LeBlocoMF',
    'VEL_sLeBlocoMF',
    'VEL_LeBlocoMT',
    'VEL_sLeBlocoMT',
    'VEL_LeInfoUser',
    'VEL_sLeInfoUser',
    'VEL_ChqCanal',
    'VEL_sChqCanal',
    'VEL_ChqBanco',
    'VEL_sChqBanco',
    'VEL_ChqCidade',
    'VEL_sChqCidade',
    'VEL_ChqData',
    'VEL_sChqData',
    'VEL_ChqFavorecido',
    'VEL_sChqFavorecido',
    'VEL_ChqValor',
    'VEL_sChqValor',
    'VEL_ChqTexto',
    'VEL_sChqTexto',
    'VEL_ChqLeInfo',
    'VEL_sChqLeInfo',
    'VEL_ChqCarregaBancos',
    'VEL_sChqCarregaBancos',
    'VEL_ChqCorrigeBanco',
    'VEL_sChqCorrigeBanco',
    'VEL_ChqLeTabCheques',
    'VEL_sChqLeTabCheques',
    'VEL_Autentica',
    'VEL_sAutentica',
    'VEL_Guilhotina',
    'VEL_sGuilhotina',
    'VEL_AbreGaveta',
    'VEL_sAbreGaveta',
    'VEL_MontaMapaResumo',
    'VEL_sMontaMapaResumo',
]


def VEL_AbreSerial(configuracao: Texto) -> int:
    """Opens and configures the port from a settings text: the port name, then
    optionally ':' and line settings in device-mode syntax, for example
    "COM1:9600,n,8,1" or "/dev/ttyUSB0:9600,n,8,1". The name is the first run of
    characters other than ':' within the first 29 characters; the parser sees
    the first 30. Any port open before is closed first, whatever the outcome.
    Reads never wait; DTR and RTS are raised; no flow control.
    1; or -1 with KT772_ERRO_SEM_NOME_PORTA when there is no name (NULL counts as
    empty); or -1 and no code when the open or a set-up step fails. After a
    failed set-up step the port stays open: close or reopen it.

    C: int32_t VEL_AbreSerial(const char* configuracao)"""
    return chama('VEL_AbreSerial', configuracao)


def VEL_FechaSerial() -> int:
    """Lowers DTR and RTS and closes the port. 1, or -1 (no code) when none was
    open. The reply queue and the error register are not touched.

    C: int32_t VEL_FechaSerial(void)"""
    return chama('VEL_FechaSerial')


def VEL_Envia(quadro: Texto, comprimento: int, ModoResposta: Modo) -> int:
    """Writes comprimento bytes of quadro as they stand (0 writes nothing) and
    collects the reply according to ModoResposta, polling every 100 ms: with
    '1' a block ends at the first poll after data that finds nothing, and must
    end within 50 polls of the write; with '2' blocks are collected until one
    holds 0xFF 0x0D before any zero byte, each within 300 polls of the one
    before. A block is at most 5120 bytes. Blocks stored stay queued whatever
    the result. 1, or -1 with KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA or
    KT772_ERRO_TEMPO_ESGOTADO; or -1 and no code when the write (all bytes),
    a read or an allocation fails.

    C: int32_t VEL_Envia(const char* quadro, uint32_t comprimento, char ModoResposta)"""
    return chama('VEL_Envia', quadro, comprimento, ModoResposta)


def VEL_sEnvia(quadro: Texto, comprimento: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Envia. VEL_s<Name> calls VEL_<Name> with the same arguments
    in the same order, each given as a text: a character is the text's first byte,
    a number or count its decimal value (leading white space and one sign allowed,
    0 without digits), a byte code the low 8 bits of that value. A NULL text reads
    as an empty one. Texts and buffers pass unchanged. The result is the
    command's.

    Writes comprimento bytes of quadro as they stand (0 writes nothing) and
    collects the reply according to ModoResposta, polling every 100 ms: with
    '1' a block ends at the first poll after data that finds nothing, and must
    end within 50 polls of the write; with '2' blocks are collected until one
    holds 0xFF 0x0D before any zero byte, each within 300 polls of the one
    before. A block is at most 5120 bytes. Blocks stored stay queued whatever
    the result. 1, or -1 with KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA or
    KT772_ERRO_TEMPO_ESGOTADO; or -1 and no code when the write (all bytes),
    a read or an allocation fails.

    C: int32_t VEL_sEnvia(const char* quadro, const char* comprimento, const char* ModoResposta)"""
    return chama('VEL_sEnvia', quadro, comprimento, ModoResposta)


def VEL_Status() -> int:
    """Number of reply blocks waiting, 0 to 1000.

    C: int32_t VEL_Status(void)"""
    return chama('VEL_Status')


def VEL_Resposta(destino: Buffer, tamanho: int) -> int:
    """Takes the oldest block: copies at most tamanho bytes into destino (no
    terminator added) and returns the block's whole length; 0 when none waits.
    A result above tamanho means bytes were lost. destino NULL or tamanho 0
    discards the block.

    C: int32_t VEL_Resposta(char* destino, uint32_t tamanho)"""
    return chama('VEL_Resposta', destino, tamanho)


def VEL_sResposta(destino: Buffer, tamanho: Texto) -> int:
    """String twin of VEL_Resposta. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Takes the oldest block: copies at most tamanho bytes into destino (no
    terminator added) and returns the block's whole length; 0 when none waits.
    A result above tamanho means bytes were lost. destino NULL or tamanho 0
    discards the block.

    C: int32_t VEL_sResposta(char* destino, const char* tamanho)"""
    return chama('VEL_sResposta', destino, tamanho)


def VEL_Erro() -> int:
    """The last error code stored, 0 when none was. Reading does not clear it.

    C: int32_t VEL_Erro(void)"""
    return chama('VEL_Erro')


def VEL_LeVersaoDLL() -> int:
    """Queues the 26-character version text "Velmor KT772 32bits V01.07" as one
    block. 1; -1 with KT772_ERRO_FILA_CHEIA; -1 and no code without heap.

    C: int32_t VEL_LeVersaoDLL(void)"""
    return chama('VEL_LeVersaoDLL')


def VEL_AbreCupomFiscal(ModoResposta: Modo) -> int:
    """Opens the receipt. Frame 0x1B 0xC8.

    C: int32_t VEL_AbreCupomFiscal(char ModoResposta)"""
    return chama('VEL_AbreCupomFiscal', ModoResposta)


def VEL_sAbreCupomFiscal(ModoResposta: Modo) -> int:
    """String twin of VEL_AbreCupomFiscal. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Opens the receipt. Frame 0x1B 0xC8.

    C: int32_t VEL_sAbreCupomFiscal(const char* ModoResposta)"""
    return chama('VEL_sAbreCupomFiscal', ModoResposta)


def VEL_CancelaItem(item: Texto, ModoResposta: Modo) -> int:
    """Cancels item number item (up to 3 digits). Frame 0x1B 0xCD, the number in
    3 digits: 5 bytes. KT772_ERRO_PRIMEIRO_VALOR.

    C: int32_t VEL_CancelaItem(const char* item, char ModoResposta)"""
    return chama('VEL_CancelaItem', item, ModoResposta)


def VEL_sCancelaItem(item: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_CancelaItem. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Cancels item number item (up to 3 digits). Frame 0x1B 0xCD, the number in
    3 digits: 5 bytes. KT772_ERRO_PRIMEIRO_VALOR.

    C: int32_t VEL_sCancelaItem(const char* item, const char* ModoResposta)"""
    return chama('VEL_sCancelaItem', item, ModoResposta)


def VEL_Subtotal(ModoResposta: Modo) -> int:
    """Asks for the subtotal. Frame 0x1B 0xE3.

    C: int32_t VEL_Subtotal(char ModoResposta)"""
    return chama('VEL_Subtotal', ModoResposta)


def VEL_sSubtotal(ModoResposta: Modo) -> int:
    """String twin of VEL_Subtotal. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Asks for the subtotal. Frame 0x1B 0xE3.

    C: int32_t VEL_sSubtotal(const char* ModoResposta)"""
    return chama('VEL_sSubtotal', ModoResposta)


def VEL_Totaliza(opcao: Caractere, valor: Montante, ModoResposta: Modo) -> int:
    """Totalizes with opcao '0' to '5' (KT772_ERRO_OPCAO). An even option takes
    valor as a quantity ("10,00": KT772_ERRO_QUANTIDADE), sent as 4 digits and
    eight '0'; an odd one as 12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS).
    Frame 0x1B 0xF1, opcao, 12 bytes of value: 15 bytes.

    C: int32_t VEL_Totaliza(char opcao, const char* valor, char ModoResposta)"""
    return chama('VEL_Totaliza', opcao, valor, ModoResposta)


def VEL_sTotaliza(opcao: Texto, valor: Montante, ModoResposta: Modo) -> int:
    """String twin of VEL_Totaliza. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Totalizes with opcao '0' to '5' (KT772_ERRO_OPCAO). An even option takes
    valor as a quantity ("10,00": KT772_ERRO_QUANTIDADE), sent as 4 digits and
    eight '0'; an odd one as 12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS).
    Frame 0x1B 0xF1, opcao, 12 bytes of value: 15 bytes.

    C: int32_t VEL_sTotaliza(const char* opcao, const char* valor, const char* ModoResposta)"""
    return chama('VEL_sTotaliza', opcao, valor, ModoResposta)


def VEL_DescFormPag(letra: Caractere, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
    """One payment-form line: letra 'A' to 'P' (KT772_ERRO_LETRA_OU_TIPO), valor in
    12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS), texto of at most 47 bytes, may be
    empty, CR and LF allowed (KT772_ERRO_TEXTO_COMANDO).
    Frame 0x1B 0xF2, letra, valor, texto, 0xFF: 15 + U bytes, 16 to 63.

    C: int32_t VEL_DescFormPag(char letra, const char* valor, const char* texto, char ModoResposta)"""
    return chama('VEL_DescFormPag', letra, valor, texto, ModoResposta)


def VEL_sDescFormPag(letra: Texto, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_DescFormPag. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One payment-form line: letra 'A' to 'P' (KT772_ERRO_LETRA_OU_TIPO), valor in
    12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS), texto of at most 47 bytes, may be
    empty, CR and LF allowed (KT772_ERRO_TEXTO_COMANDO).
    Frame 0x1B 0xF2, letra, valor, texto, 0xFF: 15 + U bytes, 16 to 63.

    C: int32_t VEL_sDescFormPag(const char* letra, const char* valor, const char* texto, const char* ModoResposta)"""
    return chama('VEL_sDescFormPag', letra, valor, texto, ModoResposta)


def VEL_IdentConsum(consumidor: Texto, ModoResposta: Modo) -> int:
    """Consumer identification: not empty, no control byte, blank-filled or cut to
    252 (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xC9 and the 252 bytes: 254.

    C: int32_t VEL_IdentConsum(const char* consumidor, char ModoResposta)"""
    return chama('VEL_IdentConsum', consumidor, ModoResposta)


def VEL_sIdentConsum(consumidor: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_IdentConsum. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Consumer identification: not empty, no control byte, blank-filled or cut to
    252 (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xC9 and the 252 bytes: 254.

    C: int32_t VEL_sIdentConsum(const char* consumidor, const char* ModoResposta)"""
    return chama('VEL_sIdentConsum', consumidor, ModoResposta)


def VEL_FechaCupom(texto: Texto, ModoResposta: Modo) -> int:
    """Closes the receipt with texto of at most 399 bytes, may be empty, CR and LF
    allowed (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xF3, texto, 0xFF: 2 + U
    bytes, 3 to 402.

    C: int32_t VEL_FechaCupom(const char* texto, char ModoResposta)"""
    return chama('VEL_FechaCupom', texto, ModoResposta)


def VEL_sFechaCupom(texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_FechaCupom. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Closes the receipt with texto of at most 399 bytes, may be empty, CR and LF
    allowed (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xF3, texto, 0xFF: 2 + U
    bytes, 3 to 402.

    C: int32_t VEL_sFechaCupom(const char* texto, const char* ModoResposta)"""
    return chama('VEL_sFechaCupom', texto, ModoResposta)


def VEL_CupomAdicional(ModoResposta: Modo) -> int:
    """Asks for the additional coupon. Frame 0x1B 0xD2.

    C: int32_t VEL_CupomAdicional(char ModoResposta)"""
    return chama('VEL_CupomAdicional', ModoResposta)


def VEL_sCupomAdicional(ModoResposta: Modo) -> int:
    """String twin of VEL_CupomAdicional. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Asks for the additional coupon. Frame 0x1B 0xD2.

    C: int32_t VEL_sCupomAdicional(const char* ModoResposta)"""
    return chama('VEL_sCupomAdicional', ModoResposta)


def VEL_CancelaDoc(ModoResposta: Modo) -> int:
    """Cancels the document. Frame 0x1B 0xCE.

    C: int32_t VEL_CancelaDoc(char ModoResposta)"""
    return chama('VEL_CancelaDoc', ModoResposta)


def VEL_sCancelaDoc(ModoResposta: Modo) -> int:
    """String twin of VEL_CancelaDoc. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Cancels the document. Frame 0x1B 0xCE.

    C: int32_t VEL_sCancelaDoc(const char* ModoResposta)"""
    return chama('VEL_sCancelaDoc', ModoResposta)


def VEL_Desc1Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
    """One item, fields in this order (which is also the order of the checks, so
    the first bad argument is the one reported):
      aliquota    tax code: "F", "I", "N", or "T" and 'A' to 'P'; upper-cased
                  (KT772_ERRO_ALIQUOTA)
      codigo      item code, 6 or 13 bytes, blank-filled or cut, not empty, no
                  control byte (KT772_ERRO_CODIGO_ITEM)
                  then "000", except in VEL_DescPreUn3dF53 and VEL_DescEstendida
      indicador   '0' or '1' (KT772_ERRO_INDICADOR_OU_SELETOR)
      quantidade  two integer and two decimal digits around ',' or '.'
                  (KT772_ERRO_QUANTIDADE)
      valor1      digits only (KT772_ERRO_PRIMEIRO_VALOR)
      valor2      digits and ',' (KT772_ERRO_SEGUNDO_VALOR)
      texto2      two characters, where the member has it
                  (KT772_ERRO_TEXTO_DOIS_CARACTERES)
      descricao   fixed width as codigo, or free text of at most 173 bytes
                  ended by 0xFF, may be empty, CR and LF allowed
                  (KT772_ERRO_DESCRICAO)
    Digit fields are right-aligned and '0'-filled; a longer text keeps its last
    digits.

      member               cmd   code  000  valor1 valor2 texto2 descricao  frame
      VEL_Desc1Lin6Dig     0xCA    6   yes     9      5     no    14         46
      VEL_Desc2Lin6Dig     0xCB    6   yes     9      5    yes    37         71
      VEL_Desc3Lin6Dig     0xCC    6   yes     9      5    yes    85        119
      VEL_Desc1Lin13Dig    0xD6   13   yes     9      5     no     7         46
      VEL_Desc2Lin13Dig    0xD7   13   yes     9      5    yes    30         71
      VEL_Desc3Lin13Dig    0xD8   13   yes     9      5    yes    78        119
      VEL_DescPreUn3d      0xE1   13   yes     9      6    yes    free   42 + U
      VEL_DescPreUn3dF53   0xDF   13    no    10      8    yes    free   42 + U
    Each frame is 0x1B, the command byte and the fields without gaps.

    C: int32_t VEL_Desc1Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc1Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)


def VEL_sDesc1Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc1Lin6Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One item, fields in this order (which is also the order of the checks, so
    the first bad argument is the one reported):
      aliquota    tax code: "F", "I", "N", or "T" and 'A' to 'P'; upper-cased
                  (KT772_ERRO_ALIQUOTA)
      codigo      item code, 6 or 13 bytes, blank-filled or cut, not empty, no
                  control byte (KT772_ERRO_CODIGO_ITEM)
                  then "000", except in VEL_DescPreUn3dF53 and VEL_DescEstendida
      indicador   '0' or '1' (KT772_ERRO_INDICADOR_OU_SELETOR)
      quantidade  two integer and two decimal digits around ',' or '.'
                  (KT772_ERRO_QUANTIDADE)
      valor1      digits only (KT772_ERRO_PRIMEIRO_VALOR)
      valor2      digits and ',' (KT772_ERRO_SEGUNDO_VALOR)
      texto2      two characters, where the member has it
                  (KT772_ERRO_TEXTO_DOIS_CARACTERES)
      descricao   fixed width as codigo, or free text of at most 173 bytes
                  ended by 0xFF, may be empty, CR and LF allowed
                  (KT772_ERRO_DESCRICAO)
    Digit fields are right-aligned and '0'-filled; a longer text keeps its last
    digits.

      member               cmd   code  000  valor1 valor2 texto2 descricao  frame
      VEL_Desc1Lin6Dig     0xCA    6   yes     9      5     no    14         46
      VEL_Desc2Lin6Dig     0xCB    6   yes     9      5    yes    37         71
      VEL_Desc3Lin6Dig     0xCC    6   yes     9      5    yes    85        119
      VEL_Desc1Lin13Dig    0xD6   13   yes     9      5     no     7         46
      VEL_Desc2Lin13Dig    0xD7   13   yes     9      5    yes    30         71
      VEL_Desc3Lin13Dig    0xD8   13   yes     9      5    yes    78        119
      VEL_DescPreUn3d      0xE1   13   yes     9      6    yes    free   42 + U
      VEL_DescPreUn3dF53   0xDF   13    no    10      8    yes    free   42 + U
    Each frame is 0x1B, the command byte and the fields without gaps.

    C: int32_t VEL_sDesc1Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc1Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)


def VEL_Desc2Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_Desc2Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc2Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDesc2Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc2Lin6Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDesc2Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc2Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_Desc3Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_Desc3Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc3Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDesc3Lin6Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc3Lin6Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDesc3Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc3Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_Desc1Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_Desc1Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc1Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)


def VEL_sDesc1Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc1Lin13Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDesc1Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc1Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)


def VEL_Desc2Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_Desc2Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc2Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDesc2Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc2Lin13Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDesc2Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc2Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_Desc3Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_Desc3Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_Desc3Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDesc3Lin13Dig(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Desc3Lin13Dig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDesc3Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDesc3Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_DescPreUn3d(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_DescPreUn3d(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_DescPreUn3d', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDescPreUn3d(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_DescPreUn3d. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDescPreUn3d(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDescPreUn3d', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_DescPreUn3dF53(aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """C: int32_t VEL_DescPreUn3dF53(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_DescPreUn3dF53', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_sDescPreUn3dF53(aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_DescPreUn3dF53. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sDescPreUn3dF53(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDescPreUn3dF53', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)


def VEL_DescEstendida(aliquota: Texto, codigo: Texto, seletor: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, digito: Caractere, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """The widest member, command 0xF7, 13-byte codigo, no "000":
      seletor     '0' to '3' (KT772_ERRO_INDICADOR_OU_SELETOR); it picks the
                  form of quantidade: '0', '1' a quantity as above, sent as 4
                  digits and five '0' (KT772_ERRO_QUANTIDADE); '2', '3' a
                  9-digit number (KT772_ERRO_PRIMEIRO_VALOR)
      valor1      10 digits (KT772_ERRO_PRIMEIRO_VALOR)
      valor2      8 digits, no comma here (KT772_ERRO_SEGUNDO_VALOR)
      digito      '3' to '7' (KT772_ERRO_DIGITO_ESTENDIDA)
      texto2, descricao as above, descricao free.
    Frame 48 + U bytes, 49 to 222.

    C: int32_t VEL_DescEstendida(const char* aliquota, const char* codigo, char seletor, const char* quantidade, const char* valor1, const char* valor2, char digito, const char* texto2, const char* descricao, char ModoResposta)"""
    return chama('VEL_DescEstendida', aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)


def VEL_sDescEstendida(aliquota: Texto, codigo: Texto, seletor: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, digito: Texto, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_DescEstendida. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    The widest member, command 0xF7, 13-byte codigo, no "000":
      seletor     '0' to '3' (KT772_ERRO_INDICADOR_OU_SELETOR); it picks the
                  form of quantidade: '0', '1' a quantity as above, sent as 4
                  digits and five '0' (KT772_ERRO_QUANTIDADE); '2', '3' a
                  9-digit number (KT772_ERRO_PRIMEIRO_VALOR)
      valor1      10 digits (KT772_ERRO_PRIMEIRO_VALOR)
      valor2      8 digits, no comma here (KT772_ERRO_SEGUNDO_VALOR)
      digito      '3' to '7' (KT772_ERRO_DIGITO_ESTENDIDA)
      texto2, descricao as above, descricao free.
    Frame 48 + U bytes, 49 to 222.

    C: int32_t VEL_sDescEstendida(const char* aliquota, const char* codigo, const char* seletor, const char* quantidade, const char* valor1, const char* valor2, const char* digito, const char* texto2, const char* descricao, const char* ModoResposta)"""
    return chama('VEL_sDescEstendida', aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)


def VEL_CriaCNF(tipo: Caractere, nome: Texto, ModoResposta: Modo) -> int:
    """Creates a non-fiscal document. tipo: '+', '-' or 'V' (lower case is folded
    and sent upper-cased); nome: up to 21 characters, blank-filled, none below 0x20.
    Frame 1B E2 tipo nome[21], 24 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (tipo), KT772_ERRO_TEXTO_COMANDO (nome).

    C: int32_t VEL_CriaCNF(char tipo, const char* nome, char ModoResposta)"""
    return chama('VEL_CriaCNF', tipo, nome, ModoResposta)


def VEL_sCriaCNF(tipo: Texto, nome: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_CriaCNF. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Creates a non-fiscal document. tipo: '+', '-' or 'V' (lower case is folded
    and sent upper-cased); nome: up to 21 characters, blank-filled, none below 0x20.
    Frame 1B E2 tipo nome[21], 24 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (tipo), KT772_ERRO_TEXTO_COMANDO (nome).

    C: int32_t VEL_sCriaCNF(const char* tipo, const char* nome, const char* ModoResposta)"""
    return chama('VEL_sCriaCNF', tipo, nome, ModoResposta)


def VEL_AbreCNFV(letra1: Caractere, letra2: Caractere, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
    """Opens a document of the V family. letra1 'A'-'P'; letra2 '0' or 'A'-'P';
    numero up to 6 digits, valor up to 12 digits, both '0'-filled on the left.
    Frame 1B DB letra1 letra2 numero[6] valor[12], 22 bytes.
    Codes: KT772_ERRO_LETRA (letra1), KT772_ERRO_LETRA_OU_TIPO (letra2),
    KT772_ERRO_NUMERO_SEIS_DIGITOS (numero), KT772_ERRO_VALOR_DOZE_DIGITOS (valor).

    C: int32_t VEL_AbreCNFV(char letra1, char letra2, const char* numero, const char* valor, char ModoResposta)"""
    return chama('VEL_AbreCNFV', letra1, letra2, numero, valor, ModoResposta)


def VEL_sAbreCNFV(letra1: Texto, letra2: Texto, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
    """String twin of VEL_AbreCNFV. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Opens a document of the V family. letra1 'A'-'P'; letra2 '0' or 'A'-'P';
    numero up to 6 digits, valor up to 12 digits, both '0'-filled on the left.
    Frame 1B DB letra1 letra2 numero[6] valor[12], 22 bytes.
    Codes: KT772_ERRO_LETRA (letra1), KT772_ERRO_LETRA_OU_TIPO (letra2),
    KT772_ERRO_NUMERO_SEIS_DIGITOS (numero), KT772_ERRO_VALOR_DOZE_DIGITOS (valor).

    C: int32_t VEL_sAbreCNFV(const char* letra1, const char* letra2, const char* numero, const char* valor, const char* ModoResposta)"""
    return chama('VEL_sAbreCNFV', letra1, letra2, numero, valor, ModoResposta)


def VEL_AbreCNFNV(letra: Caractere, opcao: Caractere, campoOpcao: Montante, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
    """Opens a document of the NV family. letra 'A'-'P'; opcao '0'-'3': with '0'
    and '2' campoOpcao is an amount of two integer and two decimal digits
    ("1,5", "12.34") sent as 4 digits and eight '0', with '1' and '3' a number
    of up to 12 digits; valor up to 12 digits; texto a free text of up to 39
    bytes, none below 0x0A, ended by 0xFF.
    Frame 1B D9 letra opcao campoOpcao[12] valor[12] texto FF, 29 to 68 bytes.
    Codes: KT772_ERRO_LETRA (letra), KT772_ERRO_OPCAO (opcao),
    KT772_ERRO_QUANTIDADE or KT772_ERRO_VALOR_DOZE_DIGITOS (campoOpcao),
    KT772_ERRO_VALOR_DOZE_DIGITOS (valor), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_AbreCNFNV(char letra, char opcao, const char* campoOpcao, const char* valor, const char* texto, char ModoResposta)"""
    return chama('VEL_AbreCNFNV', letra, opcao, campoOpcao, valor, texto, ModoResposta)


def VEL_sAbreCNFNV(letra: Texto, opcao: Texto, campoOpcao: Montante, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_AbreCNFNV. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Opens a document of the NV family. letra 'A'-'P'; opcao '0'-'3': with '0'
    and '2' campoOpcao is an amount of two integer and two decimal digits
    ("1,5", "12.34") sent as 4 digits and eight '0', with '1' and '3' a number
    of up to 12 digits; valor up to 12 digits; texto a free text of up to 39
    bytes, none below 0x0A, ended by 0xFF.
    Frame 1B D9 letra opcao campoOpcao[12] valor[12] texto FF, 29 to 68 bytes.
    Codes: KT772_ERRO_LETRA (letra), KT772_ERRO_OPCAO (opcao),
    KT772_ERRO_QUANTIDADE or KT772_ERRO_VALOR_DOZE_DIGITOS (campoOpcao),
    KT772_ERRO_VALOR_DOZE_DIGITOS (valor), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_sAbreCNFNV(const char* letra, const char* opcao, const char* campoOpcao, const char* valor, const char* texto, const char* ModoResposta)"""
    return chama('VEL_sAbreCNFNV', letra, opcao, campoOpcao, valor, texto, ModoResposta)


def VEL_Estorno(letra1: Caractere, letra2: Caractere, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
    """Reversal. letra1 and letra2 'A'-'P'; numero up to 6 digits, valor up to 12.
    Frame 1B F8 letra1 letra2 numero[6] valor[12], 22 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (either letter), KT772_ERRO_VALOR_DOZE_DIGITOS
    (numero, valor).

    C: int32_t VEL_Estorno(char letra1, char letra2, const char* numero, const char* valor, char ModoResposta)"""
    return chama('VEL_Estorno', letra1, letra2, numero, valor, ModoResposta)


def VEL_sEstorno(letra1: Texto, letra2: Texto, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
    """String twin of VEL_Estorno. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Reversal. letra1 and letra2 'A'-'P'; numero up to 6 digits, valor up to 12.
    Frame 1B F8 letra1 letra2 numero[6] valor[12], 22 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (either letter), KT772_ERRO_VALOR_DOZE_DIGITOS
    (numero, valor).

    C: int32_t VEL_sEstorno(const char* letra1, const char* letra2, const char* numero, const char* valor, const char* ModoResposta)"""
    return chama('VEL_sEstorno', letra1, letra2, numero, valor, ModoResposta)


def VEL_AbreX(ModoResposta: Modo) -> int:
    """Opens the X document. Frame 1B D3.

    C: int32_t VEL_AbreX(char ModoResposta)"""
    return chama('VEL_AbreX', ModoResposta)


def VEL_sAbreX(ModoResposta: Modo) -> int:
    """String twin of VEL_AbreX. VEL_s<Name> calls VEL_<Name> with the same arguments
    in the same order, each given as a text: a character is the text's first byte,
    a number or count its decimal value (leading white space and one sign allowed,
    0 without digits), a byte code the low 8 bits of that value. A NULL text reads
    as an empty one. Texts and buffers pass unchanged. The result is the
    command's.

    Opens the X document. Frame 1B D3.

    C: int32_t VEL_sAbreX(const char* ModoResposta)"""
    return chama('VEL_sAbreX', ModoResposta)


def VEL_LinhaX(linha: Texto, ModoResposta: Modo) -> int:
    """One line of the X document: up to 49 bytes, none below 0x0A (line feed and
    carriage return pass), ended by 0xFF; a longer line is cut.
    Frame 1B D5 linha FF, 3 to 52 bytes. Code: KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_LinhaX(const char* linha, char ModoResposta)"""
    return chama('VEL_LinhaX', linha, ModoResposta)


def VEL_sLinhaX(linha: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_LinhaX. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One line of the X document: up to 49 bytes, none below 0x0A (line feed and
    carriage return pass), ended by 0xFF; a longer line is cut.
    Frame 1B D5 linha FF, 3 to 52 bytes. Code: KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_sLinhaX(const char* linha, const char* ModoResposta)"""
    return chama('VEL_sLinhaX', linha, ModoResposta)


def VEL_FechaX(ModoResposta: Modo) -> int:
    """Closes the X document. Frame 1B D4.

    C: int32_t VEL_FechaX(char ModoResposta)"""
    return chama('VEL_FechaX', ModoResposta)


def VEL_sFechaX(ModoResposta: Modo) -> int:
    """String twin of VEL_FechaX. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Closes the X document. Frame 1B D4.

    C: int32_t VEL_sFechaX(const char* ModoResposta)"""
    return chama('VEL_sFechaX', ModoResposta)


def VEL_LeituraX(ModoResposta: Modo) -> int:
    """The X reading. Frame 1B CF.

    C: int32_t VEL_LeituraX(char ModoResposta)"""
    return chama('VEL_LeituraX', ModoResposta)


def VEL_sLeituraX(ModoResposta: Modo) -> int:
    """String twin of VEL_LeituraX. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    The X reading. Frame 1B CF.

    C: int32_t VEL_sLeituraX(const char* ModoResposta)"""
    return chama('VEL_sLeituraX', ModoResposta)


def VEL_ImpHora(ModoResposta: Modo) -> int:
    """Prints the time. Frame 1B F6.

    C: int32_t VEL_ImpHora(char ModoResposta)"""
    return chama('VEL_ImpHora', ModoResposta)


def VEL_sImpHora(ModoResposta: Modo) -> int:
    """String twin of VEL_ImpHora. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Prints the time. Frame 1B F6.

    C: int32_t VEL_sImpHora(const char* ModoResposta)"""
    return chama('VEL_sImpHora', ModoResposta)


def VEL_LeMF(tipo: Caractere, inicio: Texto, fim: Texto, ModoResposta: Modo) -> int:
    """Reads the fiscal memory over a range. tipo '0'-'7' selects the reading:
      '0' '1' -> 'S', '2' '3' -> 's', '4' '5' -> 'B', '6' '7' -> 'b';
    even types take inicio and fim as dates DDMMYY, odd types as numbers of up
    to 6 digits. Types '0' to '3' always collect the long reply (mode '2'),
    whatever ModoResposta says.
    Frame 1B D1 leitura inicio[6] fim[6], 15 bytes.
    Codes: KT772_ERRO_TIPO_LEITURA (tipo), KT772_ERRO_DATA_HORA (a date),
    KT772_ERRO_NUMERO_SEIS_DIGITOS (a number).

    C: int32_t VEL_LeMF(char tipo, const char* inicio, const char* fim, char ModoResposta)"""
    return chama('VEL_LeMF', tipo, inicio, fim, ModoResposta)


def VEL_sLeMF(tipo: Texto, inicio: Texto, fim: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_LeMF. VEL_s<Name> calls VEL_<Name> with the same arguments
    in the same order, each given as a text: a character is the text's first byte,
    a number or count its decimal value (leading white space and one sign allowed,
    0 without digits), a byte code the low 8 bits of that value. A NULL text reads
    as an empty one. Texts and buffers pass unchanged. The result is the
    command's.

    Reads the fiscal memory over a range. tipo '0'-'7' selects the reading:
      '0' '1' -> 'S', '2' '3' -> 's', '4' '5' -> 'B', '6' '7' -> 'b';
    even types take inicio and fim as dates DDMMYY, odd types as numbers of up
    to 6 digits. Types '0' to '3' always collect the long reply (mode '2'),
    whatever ModoResposta says.
    Frame 1B D1 leitura inicio[6] fim[6], 15 bytes.
    Codes: KT772_ERRO_TIPO_LEITURA (tipo), KT772_ERRO_DATA_HORA (a date),
    KT772_ERRO_NUMERO_SEIS_DIGITOS (a number).

    C: int32_t VEL_sLeMF(const char* tipo, const char* inicio, const char* fim, const char* ModoResposta)"""
    return chama('VEL_sLeMF', tipo, inicio, fim, ModoResposta)


def VEL_ReducaoZ(dataHora: Texto, ModoResposta: Modo) -> int:
    """The Z reduction. dataHora DDMMYYhhmmss, a real date and time.
    Frame 1B D0 dataHora[12], 14 bytes. Code: KT772_ERRO_DATA_HORA.

    C: int32_t VEL_ReducaoZ(const char* dataHora, char ModoResposta)"""
    return chama('VEL_ReducaoZ', dataHora, ModoResposta)


def VEL_sReducaoZ(dataHora: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ReducaoZ. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    The Z reduction. dataHora DDMMYYhhmmss, a real date and time.
    Frame 1B D0 dataHora[12], 14 bytes. Code: KT772_ERRO_DATA_HORA.

    C: int32_t VEL_sReducaoZ(const char* dataHora, const char* ModoResposta)"""
    return chama('VEL_sReducaoZ', dataHora, ModoResposta)


def VEL_Retrans(seletor: Caractere, ModoResposta: Modo) -> int:
    """Asks for a retransmission. seletor '1'-'9'. Frame 1B EA seletor.
    Code: KT772_ERRO_SELETOR_RETRANSMISSAO.

    C: int32_t VEL_Retrans(char seletor, char ModoResposta)"""
    return chama('VEL_Retrans', seletor, ModoResposta)


def VEL_sRetrans(seletor: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Retrans. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Asks for a retransmission. seletor '1'-'9'. Frame 1B EA seletor.
    Code: KT772_ERRO_SELETOR_RETRANSMISSAO.

    C: int32_t VEL_sRetrans(const char* seletor, const char* ModoResposta)"""
    return chama('VEL_sRetrans', seletor, ModoResposta)


def VEL_RecuaCabeca(ModoResposta: Modo) -> int:
    """Moves the print head back. Frame: the single byte 08, no escape byte.

    C: int32_t VEL_RecuaCabeca(char ModoResposta)"""
    return chama('VEL_RecuaCabeca', ModoResposta)


def VEL_sRecuaCabeca(ModoResposta: Modo) -> int:
    """String twin of VEL_RecuaCabeca. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Moves the print head back. Frame: the single byte 08, no escape byte.

    C: int32_t VEL_sRecuaCabeca(const char* ModoResposta)"""
    return chama('VEL_sRecuaCabeca', ModoResposta)


def VEL_PersonaMens(seletor: Caractere, segundo: Caractere, terceiro: Caractere, texto: Texto, ModoResposta: Modo) -> int:
    """Programs a message, in one of two layouts chosen by seletor (any case):
      'O': frame 1B DA 'O' texto[20]; segundo and terceiro are not looked at;
      'P': frame 1B DA 'P' 'G' segundo terceiro texto[17]; segundo a letter,
           terceiro 'A'-'P' after upper-casing.
    texto: fixed width, blank-filled, cut when longer, none below 0x20. 23 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (seletor), KT772_ERRO_SEGUNDO_CARACTERE,
    KT772_ERRO_LETRA (terceiro), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_PersonaMens(char seletor, char segundo, char terceiro, const char* texto, char ModoResposta)"""
    return chama('VEL_PersonaMens', seletor, segundo, terceiro, texto, ModoResposta)


def VEL_sPersonaMens(seletor: Texto, segundo: Texto, terceiro: Texto, texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_PersonaMens. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Programs a message, in one of two layouts chosen by seletor (any case):
      'O': frame 1B DA 'O' texto[20]; segundo and terceiro are not looked at;
      'P': frame 1B DA 'P' 'G' segundo terceiro texto[17]; segundo a letter,
           terceiro 'A'-'P' after upper-casing.
    texto: fixed width, blank-filled, cut when longer, none below 0x20. 23 bytes.
    Codes: KT772_ERRO_LETRA_OU_TIPO (seletor), KT772_ERRO_SEGUNDO_CARACTERE,
    KT772_ERRO_LETRA (terceiro), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_sPersonaMens(const char* seletor, const char* segundo, const char* terceiro, const char* texto, const char* ModoResposta)"""
    return chama('VEL_sPersonaMens', seletor, segundo, terceiro, texto, ModoResposta)


def VEL_CargaAliquota(seletor: Caractere, taxa: Montante, ModoResposta: Modo) -> int:
    """Loads a tax rate. seletor a letter: 'S' (any case) is sent, any other is
    not; taxa two integer and two decimal digits ("10,00", "7.5").
    Frame 1B DC 'S' taxa[4] (7 bytes) or 1B DC taxa[4] (6 bytes).
    Codes: KT772_ERRO_SELETOR_ALIQUOTA (seletor), KT772_ERRO_TAXA_ALIQUOTA (taxa).

    C: int32_t VEL_CargaAliquota(char seletor, const char* taxa, char ModoResposta)"""
    return chama('VEL_CargaAliquota', seletor, taxa, ModoResposta)


def VEL_sCargaAliquota(seletor: Texto, taxa: Montante, ModoResposta: Modo) -> int:
    """String twin of VEL_CargaAliquota. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Loads a tax rate. seletor a letter: 'S' (any case) is sent, any other is
    not; taxa two integer and two decimal digits ("10,00", "7.5").
    Frame 1B DC 'S' taxa[4] (7 bytes) or 1B DC taxa[4] (6 bytes).
    Codes: KT772_ERRO_SELETOR_ALIQUOTA (seletor), KT772_ERRO_TAXA_ALIQUOTA (taxa).

    C: int32_t VEL_sCargaAliquota(const char* seletor, const char* taxa, const char* ModoResposta)"""
    return chama('VEL_sCargaAliquota', seletor, taxa, ModoResposta)


def VEL_ConfigIF(configuracao: Texto, ModoResposta: Modo) -> int:
    """Sends the configuration text: up to 40 characters, none below 0x20.
    Frame 1B E4 configuracao[40], 42 bytes. Code: KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_ConfigIF(const char* configuracao, char ModoResposta)"""
    return chama('VEL_ConfigIF', configuracao, ModoResposta)


def VEL_sConfigIF(configuracao: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ConfigIF. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Sends the configuration text: up to 40 characters, none below 0x20.
    Frame 1B E4 configuracao[40], 42 bytes. Code: KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_sConfigIF(const char* configuracao, const char* ModoResposta)"""
    return chama('VEL_sConfigIF', configuracao, ModoResposta)


def VEL_GravaProprietario(data: Texto, texto1: Texto, texto2: Texto, ModoResposta: Modo) -> int:
    """Records the owner. data DDMMYY; texto1, texto2 up to 48 characters each.
    Frame 1B BE data[6] 16 blanks texto1[48] texto2[48], 120 bytes.
    Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (either text).

    C: int32_t VEL_GravaProprietario(const char* data, const char* texto1, const char* texto2, char ModoResposta)"""
    return chama('VEL_GravaProprietario', data, texto1, texto2, ModoResposta)


def VEL_sGravaProprietario(data: Texto, texto1: Texto, texto2: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_GravaProprietario. VEL_s<Name> calls VEL_<Name> with the
    same arguments in the same order, each given as a text: a character is the
    text's first byte, a number or count its decimal value (leading white space
    and one sign allowed, 0 without digits), a byte code the low 8 bits of that
    value. A NULL text reads as an empty one. Texts and buffers pass unchanged.
    The result is the command's.

    Records the owner. data DDMMYY; texto1, texto2 up to 48 characters each.
    Frame 1B BE data[6] 16 blanks texto1[48] texto2[48], 120 bytes.
    Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (either text).

    C: int32_t VEL_sGravaProprietario(const char* data, const char* texto1, const char* texto2, const char* ModoResposta)"""
    return chama('VEL_sGravaProprietario', data, texto1, texto2, ModoResposta)


def VEL_GravaMoeda(data: Texto, moeda: Texto, ModoResposta: Modo) -> int:
    """Records the currency. data DDMMYY; moeda up to 2 characters.
    Frame 1B BF data[6] moeda[2], 10 bytes.
    Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (moeda).

    C: int32_t VEL_GravaMoeda(const char* data, const char* moeda, char ModoResposta)"""
    return chama('VEL_GravaMoeda', data, moeda, ModoResposta)


def VEL_sGravaMoeda(data: Texto, moeda: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_GravaMoeda. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Records the currency. data DDMMYY; moeda up to 2 characters.
    Frame 1B BF data[6] moeda[2], 10 bytes.
    Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (moeda).

    C: int32_t VEL_sGravaMoeda(const char* data, const char* moeda, const char* ModoResposta)"""
    return chama('VEL_sGravaMoeda', data, moeda, ModoResposta)


def VEL_Intervencao(dataHora: Texto, letra1: Caractere, letra2: Caractere, letra3: Caractere, texto2: Texto, numero: Texto, texto: Texto, ModoResposta: Modo) -> int:
    """Records an intervention. dataHora DDMMYYhhmmss; letra1-letra3 letters;
    texto2 up to 2 characters; numero a number other than zero, up to 4 digits;
    texto a free text of up to 225 bytes, none below 0x0A, ended by 0xFF.
    Frame 1B C0 dataHora[12] letra1 letra2 letra3 texto2[2] numero[4] texto FF,
    24 to 249 bytes.
    Codes: KT772_ERRO_DATA_HORA, KT772_ERRO_LETRAS_INTERVENCAO, KT772_ERRO_TEXTO_COMANDO
    (texto2), KT772_ERRO_NUMERO (numero), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_Intervencao(const char* dataHora, char letra1, char letra2, char letra3, const char* texto2, const char* numero, const char* texto, char ModoResposta)"""
    return chama('VEL_Intervencao', dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)


def VEL_sIntervencao(dataHora: Texto, letra1: Texto, letra2: Texto, letra3: Texto, texto2: Texto, numero: Texto, texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Intervencao. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Records an intervention. dataHora DDMMYYhhmmss; letra1-letra3 letters;
    texto2 up to 2 characters; numero a number other than zero, up to 4 digits;
    texto a free text of up to 225 bytes, none below 0x0A, ended by 0xFF.
    Frame 1B C0 dataHora[12] letra1 letra2 letra3 texto2[2] numero[4] texto FF,
    24 to 249 bytes.
    Codes: KT772_ERRO_DATA_HORA, KT772_ERRO_LETRAS_INTERVENCAO, KT772_ERRO_TEXTO_COMANDO
    (texto2), KT772_ERRO_NUMERO (numero), KT772_ERRO_TEXTO_COMANDO (texto).

    C: int32_t VEL_sIntervencao(const char* dataHora, const char* letra1, const char* letra2, const char* letra3, const char* texto2, const char* numero, const char* texto, const char* ModoResposta)"""
    return chama('VEL_sIntervencao', dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)


def VEL_HVerao(indicador: Caractere, ModoResposta: Modo) -> int:
    """Summer time off ('0') or on ('1'). Frame 1B 56 indicador.
    Code: KT772_ERRO_DIGITOS.

    C: int32_t VEL_HVerao(char indicador, char ModoResposta)"""
    return chama('VEL_HVerao', indicador, ModoResposta)


def VEL_sHVerao(indicador: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_HVerao. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Summer time off ('0') or on ('1'). Frame 1B 56 indicador.
    Code: KT772_ERRO_DIGITOS.

    C: int32_t VEL_sHVerao(const char* indicador, const char* ModoResposta)"""
    return chama('VEL_sHVerao', indicador, ModoResposta)


def VEL_LeModelo(ModoResposta: Modo) -> int:
    """The printer reports one part of its state; the reply is queued unread.
    Each sends a two-byte frame with ModoResposta and checks nothing: 1, or the
    link layer's -1. Frames: LeModelo 1B C3, LeVersao 1B C7, LeDataMF
    (fiscal-memory date) 1B DD, LeConfig 1B E5, LeRelogio (clock) 1B E6,
    LeAliquotas (tax rates) 1B E7, LeCliche (header lines) 1B E8, LeIdent
    (identification) 1B EC, LeMensPer (personalized messages) 1B EE,
    LeEstadoDoc (document state) 1B EF, LeRegsFiscais 1B F0, LeRegsNaoFiscais
    1B F4, LeDatasFiscais 1B FA, LeStatus 1D FF (no escape byte).

    C: int32_t VEL_LeModelo(char ModoResposta)"""
    return chama('VEL_LeModelo', ModoResposta)


def VEL_sLeModelo(ModoResposta: Modo) -> int:
    """String twin of VEL_LeModelo. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    The printer reports one part of its state; the reply is queued unread.
    Each sends a two-byte frame with ModoResposta and checks nothing: 1, or the
    link layer's -1. Frames: LeModelo 1B C3, LeVersao 1B C7, LeDataMF
    (fiscal-memory date) 1B DD, LeConfig 1B E5, LeRelogio (clock) 1B E6,
    LeAliquotas (tax rates) 1B E7, LeCliche (header lines) 1B E8, LeIdent
    (identification) 1B EC, LeMensPer (personalized messages) 1B EE,
    LeEstadoDoc (document state) 1B EF, LeRegsFiscais 1B F0, LeRegsNaoFiscais
    1B F4, LeDatasFiscais 1B FA, LeStatus 1D FF (no escape byte).

    C: int32_t VEL_sLeModelo(const char* ModoResposta)"""
    return chama('VEL_sLeModelo', ModoResposta)


def VEL_LeVersao(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeVersao(char ModoResposta)"""
    return chama('VEL_LeVersao', ModoResposta)


def VEL_sLeVersao(ModoResposta: Modo) -> int:
    """String twin of VEL_LeVersao. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeVersao(const char* ModoResposta)"""
    return chama('VEL_sLeVersao', ModoResposta)


def VEL_LeDataMF(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeDataMF(char ModoResposta)"""
    return chama('VEL_LeDataMF', ModoResposta)


def VEL_sLeDataMF(ModoResposta: Modo) -> int:
    """String twin of VEL_LeDataMF. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeDataMF(const char* ModoResposta)"""
    return chama('VEL_sLeDataMF', ModoResposta)


def VEL_LeConfig(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeConfig(char ModoResposta)"""
    return chama('VEL_LeConfig', ModoResposta)


def VEL_sLeConfig(ModoResposta: Modo) -> int:
    """String twin of VEL_LeConfig. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeConfig(const char* ModoResposta)"""
    return chama('VEL_sLeConfig', ModoResposta)


def VEL_LeRelogio(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeRelogio(char ModoResposta)"""
    return chama('VEL_LeRelogio', ModoResposta)


def VEL_sLeRelogio(ModoResposta: Modo) -> int:
    """String twin of VEL_LeRelogio. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeRelogio(const char* ModoResposta)"""
    return chama('VEL_sLeRelogio', ModoResposta)


def VEL_LeAliquotas(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeAliquotas(char ModoResposta)"""
    return chama('VEL_LeAliquotas', ModoResposta)


def VEL_sLeAliquotas(ModoResposta: Modo) -> int:
    """String twin of VEL_LeAliquotas. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeAliquotas(const char* ModoResposta)"""
    return chama('VEL_sLeAliquotas', ModoResposta)


def VEL_LeCliche(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeCliche(char ModoResposta)"""
    return chama('VEL_LeCliche', ModoResposta)


def VEL_sLeCliche(ModoResposta: Modo) -> int:
    """String twin of VEL_LeCliche. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeCliche(const char* ModoResposta)"""
    return chama('VEL_sLeCliche', ModoResposta)


def VEL_LeIdent(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeIdent(char ModoResposta)"""
    return chama('VEL_LeIdent', ModoResposta)


def VEL_sLeIdent(ModoResposta: Modo) -> int:
    """String twin of VEL_LeIdent. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeIdent(const char* ModoResposta)"""
    return chama('VEL_sLeIdent', ModoResposta)


def VEL_LeMensPer(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeMensPer(char ModoResposta)"""
    return chama('VEL_LeMensPer', ModoResposta)


def VEL_sLeMensPer(ModoResposta: Modo) -> int:
    """String twin of VEL_LeMensPer. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeMensPer(const char* ModoResposta)"""
    return chama('VEL_sLeMensPer', ModoResposta)


def VEL_LeEstadoDoc(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeEstadoDoc(char ModoResposta)"""
    return chama('VEL_LeEstadoDoc', ModoResposta)


def VEL_sLeEstadoDoc(ModoResposta: Modo) -> int:
    """String twin of VEL_LeEstadoDoc. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeEstadoDoc(const char* ModoResposta)"""
    return chama('VEL_sLeEstadoDoc', ModoResposta)


def VEL_LeRegsFiscais(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeRegsFiscais(char ModoResposta)"""
    return chama('VEL_LeRegsFiscais', ModoResposta)


def VEL_sLeRegsFiscais(ModoResposta: Modo) -> int:
    """String twin of VEL_LeRegsFiscais. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeRegsFiscais(const char* ModoResposta)"""
    return chama('VEL_sLeRegsFiscais', ModoResposta)


def VEL_LeRegsNaoFiscais(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeRegsNaoFiscais(char ModoResposta)"""
    return chama('VEL_LeRegsNaoFiscais', ModoResposta)


def VEL_sLeRegsNaoFiscais(ModoResposta: Modo) -> int:
    """String twin of VEL_LeRegsNaoFiscais. VEL_s<Name> calls VEL_<Name> with the
    same arguments in the same order, each given as a text: a character is the
    text's first byte, a number or count its decimal value (leading white space
    and one sign allowed, 0 without digits), a byte code the low 8 bits of that
    value. A NULL text reads as an empty one. Texts and buffers pass unchanged.
    The result is the command's.

    C: int32_t VEL_sLeRegsNaoFiscais(const char* ModoResposta)"""
    return chama('VEL_sLeRegsNaoFiscais', ModoResposta)


def VEL_LeDatasFiscais(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeDatasFiscais(char ModoResposta)"""
    return chama('VEL_LeDatasFiscais', ModoResposta)


def VEL_sLeDatasFiscais(ModoResposta: Modo) -> int:
    """String twin of VEL_LeDatasFiscais. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeDatasFiscais(const char* ModoResposta)"""
    return chama('VEL_sLeDatasFiscais', ModoResposta)


def VEL_LeStatus(ModoResposta: Modo) -> int:
    """C: int32_t VEL_LeStatus(char ModoResposta)"""
    return chama('VEL_LeStatus', ModoResposta)


def VEL_sLeStatus(ModoResposta: Modo) -> int:
    """String twin of VEL_LeStatus. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    C: int32_t VEL_sLeStatus(const char* ModoResposta)"""
    return chama('VEL_sLeStatus', ModoResposta)


def VEL_LeBlocoMF(endereco: Texto, ModoResposta: Modo) -> int:
    """One block of the fiscal memory: 1B C5 and endereco as 4 hexadecimal digits,
    right-aligned, '0'-filled, letters in the case given (6 bytes).
    KT772_ERRO_ENDERECO_BLOCO.

    C: int32_t VEL_LeBlocoMF(const char* endereco, char ModoResposta)"""
    return chama('VEL_LeBlocoMF', endereco, ModoResposta)


def VEL_sLeBlocoMF(endereco: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_LeBlocoMF. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One block of the fiscal memory: 1B C5 and endereco as 4 hexadecimal digits,
    right-aligned, '0'-filled, letters in the case given (6 bytes).
    KT772_ERRO_ENDERECO_BLOCO.

    C: int32_t VEL_sLeBlocoMF(const char* endereco, const char* ModoResposta)"""
    return chama('VEL_sLeBlocoMF', endereco, ModoResposta)


def VEL_LeBlocoMT(endereco: Texto, ModoResposta: Modo) -> int:
    """One block of the MT memory: 1B C6 and endereco as 2 hexadecimal digits
    (4 bytes). KT772_ERRO_ENDERECO_BLOCO.

    C: int32_t VEL_LeBlocoMT(const char* endereco, char ModoResposta)"""
    return chama('VEL_LeBlocoMT', endereco, ModoResposta)


def VEL_sLeBlocoMT(endereco: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_LeBlocoMT. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One block of the MT memory: 1B C6 and endereco as 2 hexadecimal digits
    (4 bytes). KT772_ERRO_ENDERECO_BLOCO.

    C: int32_t VEL_sLeBlocoMT(const char* endereco, const char* ModoResposta)"""
    return chama('VEL_sLeBlocoMT', endereco, ModoResposta)


def VEL_LeInfoUser(item: Texto, ModoResposta: Modo) -> int:
    """One item of user information: 1B FB and item as 2 decimal digits
    (4 bytes). KT772_ERRO_DIGITOS.

    C: int32_t VEL_LeInfoUser(const char* item, char ModoResposta)"""
    return chama('VEL_LeInfoUser', item, ModoResposta)


def VEL_sLeInfoUser(item: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_LeInfoUser. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    One item of user information: 1B FB and item as 2 decimal digits
    (4 bytes). KT772_ERRO_DIGITOS.

    C: int32_t VEL_sLeInfoUser(const char* item, const char* ModoResposta)"""
    return chama('VEL_sLeInfoUser', item, ModoResposta)


def VEL_ChqCanal(canal: Caractere, ModoResposta: Modo) -> int:
    """Chooses the cheque channel: 1B 5A and canal, '0' or '1' (3 bytes).
    KT772_ERRO_CANAL.

    C: int32_t VEL_ChqCanal(char canal, char ModoResposta)"""
    return chama('VEL_ChqCanal', canal, ModoResposta)


def VEL_sChqCanal(canal: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqCanal. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Chooses the cheque channel: 1B 5A and canal, '0' or '1' (3 bytes).
    KT772_ERRO_CANAL.

    C: int32_t VEL_sChqCanal(const char* canal, const char* ModoResposta)"""
    return chama('VEL_sChqCanal', canal, ModoResposta)


def VEL_ChqBanco(banco: Texto, ModoResposta: Modo) -> int:
    """Bank number: 1B 62 and 3 decimal digits, right-aligned, '0'-filled
    (5 bytes). KT772_ERRO_NUMERO.

    C: int32_t VEL_ChqBanco(const char* banco, char ModoResposta)"""
    return chama('VEL_ChqBanco', banco, ModoResposta)


def VEL_sChqBanco(banco: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqBanco. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Bank number: 1B 62 and 3 decimal digits, right-aligned, '0'-filled
    (5 bytes). KT772_ERRO_NUMERO.

    C: int32_t VEL_sChqBanco(const char* banco, const char* ModoResposta)"""
    return chama('VEL_sChqBanco', banco, ModoResposta)


def VEL_ChqCidade(cidade: Texto, ModoResposta: Modo) -> int:
    """City: 1B 63, the text and 0xFF; the field holds at most 25 bytes with the
    terminator, a longer text is cut, a text holding 0xFF ends there
    (frame at most 27 bytes). An empty text sends the terminator alone.
    KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A.

    C: int32_t VEL_ChqCidade(const char* cidade, char ModoResposta)"""
    return chama('VEL_ChqCidade', cidade, ModoResposta)


def VEL_sChqCidade(cidade: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqCidade. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    City: 1B 63, the text and 0xFF; the field holds at most 25 bytes with the
    terminator, a longer text is cut, a text holding 0xFF ends there
    (frame at most 27 bytes). An empty text sends the terminator alone.
    KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A.

    C: int32_t VEL_sChqCidade(const char* cidade, const char* ModoResposta)"""
    return chama('VEL_sChqCidade', cidade, ModoResposta)


def VEL_ChqData(data: Texto, ModoResposta: Modo) -> int:
    """Date DDMMYYYY, a real calendar date from 1990: 1B 64 and the 8 digits
    (10 bytes). KT772_ERRO_DATA_HORA.

    C: int32_t VEL_ChqData(const char* data, char ModoResposta)"""
    return chama('VEL_ChqData', data, ModoResposta)


def VEL_sChqData(data: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqData. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Date DDMMYYYY, a real calendar date from 1990: 1B 64 and the 8 digits
    (10 bytes). KT772_ERRO_DATA_HORA.

    C: int32_t VEL_sChqData(const char* data, const char* ModoResposta)"""
    return chama('VEL_sChqData', data, ModoResposta)


def VEL_ChqFavorecido(favorecido: Texto, ModoResposta: Modo) -> int:
    """Payee: 1B 66, the text and 0xFF, as VEL_ChqCidade with a field of 65 bytes
    (frame at most 67). KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_ChqFavorecido(const char* favorecido, char ModoResposta)"""
    return chama('VEL_ChqFavorecido', favorecido, ModoResposta)


def VEL_sChqFavorecido(favorecido: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqFavorecido. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Payee: 1B 66, the text and 0xFF, as VEL_ChqCidade with a field of 65 bytes
    (frame at most 67). KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_sChqFavorecido(const char* favorecido, const char* ModoResposta)"""
    return chama('VEL_sChqFavorecido', favorecido, ModoResposta)


def VEL_ChqValor(valor: Montante, ModoResposta: Modo) -> int:
    """Amount: 1B 76 and 12 decimal digits, no separator, right-aligned,
    '0'-filled (14 bytes). KT772_ERRO_NUMERO.

    C: int32_t VEL_ChqValor(const char* valor, char ModoResposta)"""
    return chama('VEL_ChqValor', valor, ModoResposta)


def VEL_sChqValor(valor: Montante, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqValor. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Amount: 1B 76 and 12 decimal digits, no separator, right-aligned,
    '0'-filled (14 bytes). KT772_ERRO_NUMERO.

    C: int32_t VEL_sChqValor(const char* valor, const char* ModoResposta)"""
    return chama('VEL_sChqValor', valor, ModoResposta)


def VEL_ChqTexto(texto: Texto, terminador: int, ModoResposta: Modo) -> int:
    """Free text of the cheque: 1B 74, the text and the low byte of terminador, as
    VEL_ChqCidade with a field of 240 bytes (frame at most 242). A terminator
    below 0x0A is always refused. KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_ChqTexto(const char* texto, int32_t terminador, char ModoResposta)"""
    return chama('VEL_ChqTexto', texto, terminador, ModoResposta)


def VEL_sChqTexto(texto: Texto, terminador: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqTexto. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Free text of the cheque: 1B 74, the text and the low byte of terminador, as
    VEL_ChqCidade with a field of 240 bytes (frame at most 242). A terminator
    below 0x0A is always refused. KT772_ERRO_TEXTO_COMANDO.

    C: int32_t VEL_sChqTexto(const char* texto, const char* terminador, const char* ModoResposta)"""
    return chama('VEL_sChqTexto', texto, terminador, ModoResposta)


def VEL_ChqLeInfo(ModoResposta: Modo) -> int:
    """Reads the cheque information: 1B 72 (2 bytes), no check.

    C: int32_t VEL_ChqLeInfo(char ModoResposta)"""
    return chama('VEL_ChqLeInfo', ModoResposta)


def VEL_sChqLeInfo(ModoResposta: Modo) -> int:
    """String twin of VEL_ChqLeInfo. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Reads the cheque information: 1B 72 (2 bytes), no check.

    C: int32_t VEL_sChqLeInfo(const char* ModoResposta)"""
    return chama('VEL_sChqLeInfo', ModoResposta)


def VEL_ChqCarregaBancos(tabela: Texto, comprimento: int, ModoResposta: Modo) -> int:
    """Loads the printer's bank table: writes 1B 6C with mode '0' whatever
    ModoResposta is, then, when that succeeded, the first comprimento bytes of
    tabela as they stand with ModoResposta (0 bytes: nothing written, the reply
    still awaited unless '0'). tabela must hold at least comprimento bytes; it
    may be NULL only with comprimento 0. A negative comprimento or a NULL
    tabela with bytes to send is refused before anything is written:
    KT772_ERRO_NUMERO. -1 also when the announcement fails (the table is then
    not sent); otherwise VEL_Envia's result for the table.

    C: int32_t VEL_ChqCarregaBancos(const char* tabela, int32_t comprimento, char ModoResposta)"""
    return chama('VEL_ChqCarregaBancos', tabela, comprimento, ModoResposta)


def VEL_sChqCarregaBancos(tabela: Texto, comprimento: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqCarregaBancos. VEL_s<Name> calls VEL_<Name> with the
    same arguments in the same order, each given as a text: a character is the
    text's first byte, a number or count its decimal value (leading white space
    and one sign allowed, 0 without digits), a byte code the low 8 bits of that
    value. A NULL text reads as an empty one. Texts and buffers pass unchanged.
    The result is the command's.

    Loads the printer's bank table: writes 1B 6C with mode '0' whatever
    ModoResposta is, then, when that succeeded, the first comprimento bytes of
    tabela as they stand with ModoResposta (0 bytes: nothing written, the reply
    still awaited unless '0'). tabela must hold at least comprimento bytes; it
    may be NULL only with comprimento 0. A negative comprimento or a NULL
    tabela with bytes to send is refused before anything is written:
    KT772_ERRO_NUMERO. -1 also when the announcement fails (the table is then
    not sent); otherwise VEL_Envia's result for the table.

    C: int32_t VEL_sChqCarregaBancos(const char* tabela, const char* comprimento, const char* ModoResposta)"""
    return chama('VEL_sChqCarregaBancos', tabela, comprimento, ModoResposta)


def VEL_ChqCorrigeBanco(entrada: Texto, ModoResposta: Modo) -> int:
    """Corrects one bank entry: 1B 67 and 29 decimal digits, right-aligned,
    '0'-filled (31 bytes). KT772_ERRO_DIGITOS.

    C: int32_t VEL_ChqCorrigeBanco(const char* entrada, char ModoResposta)"""
    return chama('VEL_ChqCorrigeBanco', entrada, ModoResposta)


def VEL_sChqCorrigeBanco(entrada: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_ChqCorrigeBanco. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Corrects one bank entry: 1B 67 and 29 decimal digits, right-aligned,
    '0'-filled (31 bytes). KT772_ERRO_DIGITOS.

    C: int32_t VEL_sChqCorrigeBanco(const char* entrada, const char* ModoResposta)"""
    return chama('VEL_sChqCorrigeBanco', entrada, ModoResposta)


def VEL_ChqLeTabCheques(ModoResposta: Modo) -> int:
    """Reads the cheque table: 1B 75 (2 bytes), no check.

    C: int32_t VEL_ChqLeTabCheques(char ModoResposta)"""
    return chama('VEL_ChqLeTabCheques', ModoResposta)


def VEL_sChqLeTabCheques(ModoResposta: Modo) -> int:
    """String twin of VEL_ChqLeTabCheques. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Reads the cheque table: 1B 75 (2 bytes), no check.

    C: int32_t VEL_sChqLeTabCheques(const char* ModoResposta)"""
    return chama('VEL_sChqLeTabCheques', ModoResposta)


def VEL_Autentica(texto: Texto, ModoResposta: Modo) -> int:
    """Prints an authentication: 1B 59, the text and a line feed (0x0A); the field
    holds at most 13 bytes with the terminator, so at most 12 characters, and
    a text holding a line feed ends there (frame at most 15 bytes).
    KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A.

    C: int32_t VEL_Autentica(const char* texto, char ModoResposta)"""
    return chama('VEL_Autentica', texto, ModoResposta)


def VEL_sAutentica(texto: Texto, ModoResposta: Modo) -> int:
    """String twin of VEL_Autentica. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Prints an authentication: 1B 59, the text and a line feed (0x0A); the field
    holds at most 13 bytes with the terminator, so at most 12 characters, and
    a text holding a line feed ends there (frame at most 15 bytes).
    KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A.

    C: int32_t VEL_sAutentica(const char* texto, const char* ModoResposta)"""
    return chama('VEL_sAutentica', texto, ModoResposta)


def VEL_Guilhotina() -> int:
    """Works the paper cutter: 1B 6D, always written only (mode '0'): no reply
    is collected or queued. 1, or the link layer's -1.

    C: int32_t VEL_Guilhotina(void)"""
    return chama('VEL_Guilhotina')


def VEL_sGuilhotina() -> int:
    """String twin of VEL_Guilhotina. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Works the paper cutter: 1B 6D, always written only (mode '0'): no reply
    is collected or queued. 1, or the link layer's -1.

    C: int32_t VEL_sGuilhotina(void)"""
    return chama('VEL_sGuilhotina')


def VEL_AbreGaveta() -> int:
    """Opens the cash drawer: 1B 70 "000" (5 bytes), written only like
    VEL_Guilhotina. 1, or the link layer's -1.

    C: int32_t VEL_AbreGaveta(void)"""
    return chama('VEL_AbreGaveta')


def VEL_sAbreGaveta() -> int:
    """String twin of VEL_AbreGaveta. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Opens the cash drawer: 1B 70 "000" (5 bytes), written only like
    VEL_Guilhotina. 1, or the link layer's -1.

    C: int32_t VEL_sAbreGaveta(void)"""
    return chama('VEL_sAbreGaveta')


def VEL_MontaMapaResumo() -> int:
    """Builds the daily summary map record from the printer's own answers and
    queues it as one block of 690 bytes.

    First it DISCARDS every block still waiting in the queue: take pending
    replies before calling it. Then it queries the printer with mode '1',
    taking each reply at once: identification, fiscal date, clich\u00e9, user
    information, non-fiscal registers, tax rates, fiscal registers (firmware
    1.10 also reads up to 22 fiscal memory blocks). Each query may wait up to
    about 5 s. The replies are not checked: a query that brings no reply leaves
    its fields as the previous reply or the presets give them, and the record is
    still built.

    Record (Latin-1, one byte per character, ',' as decimal separator, no
    terminators, blank where nothing was written):
      0    day (2), month (2), year (4) of the fiscal date
      8    three clich\u00e9 lines of 48 bytes
      152  user information, 96 bytes as the printer holds them
      248  4 identification bytes (NUL from the first NUL on)
      252  counter plus one, 4 digits (9999 gives 0000)
      256  sum of the totals below, "dddddddddddd,dd", modulo 10^14 (not the
           printer's grand total, which is a register of its own)
      271  16 tax-rate entries of 23 bytes, "T17,00%=000000001234,56"; an entry
           whose rate is not programmed stays blank in its place
      639  "I=dddddddddddd,dd", 656 "N=...", 673 "F=..."

    When the firmware is neither 1.10 nor 1.20 (or no identification reply
    came), the block queued is instead the 44-byte Latin-1 text
    "Comando n\\xE3o suportado para esta vers\\xE3o de IF" (0xE3 is a-tilde);
    tell the two apart by the block length.

    1 when the record was queued. -1 on refusal of the firmware, when the record
    buffer cannot be allocated (nothing queued, no code stored), or when the
    queue is full at the end (KT772_ERRO_FILA_CHEIA, nothing queued). The call
    stores no code of its own: VEL_Erro shows what the queries left.

    C: int32_t VEL_MontaMapaResumo(void)"""
    return chama('VEL_MontaMapaResumo')


def VEL_sMontaMapaResumo() -> int:
    """String twin of VEL_MontaMapaResumo. VEL_s<Name> calls VEL_<Name> with the same
    arguments in the same order, each given as a text: a character is the text's
    first byte, a number or count its decimal value (leading white space and one
    sign allowed, 0 without digits), a byte code the low 8 bits of that value. A
    NULL text reads as an empty one. Texts and buffers pass unchanged. The result
    is the command's.

    Builds the daily summary map record from the printer's own answers and
    queues it as one block of 690 bytes.

    First it DISCARDS every block still waiting in the queue: take pending
    replies before calling it. Then it queries the printer with mode '1',
    taking each reply at once: identification, fiscal date, clich\u00e9, user
    information, non-fiscal registers, tax rates, fiscal registers (firmware
    1.10 also reads up to 22 fiscal memory blocks). Each query may wait up to
    about 5 s. The replies are not checked: a query that brings no reply leaves
    its fields as the previous reply or the presets give them, and the record is
    still built.

    Record (Latin-1, one byte per character, ',' as decimal separator, no
    terminators, blank where nothing was written):
      0    day (2), month (2), year (4) of the fiscal date
      8    three clich\u00e9 lines of 48 bytes
      152  user information, 96 bytes as the printer holds them
      248  4 identification bytes (NUL from the first NUL on)
      252  counter plus one, 4 digits (9999 gives 0000)
      256  sum of the totals below, "dddddddddddd,dd", modulo 10^14 (not the
           printer's grand total, which is a register of its own)
      271  16 tax-rate entries of 23 bytes, "T17,00%=000000001234,56"; an entry
           whose rate is not programmed stays blank in its place
      639  "I=dddddddddddd,dd", 656 "N=...", 673 "F=..."

    When the firmware is neither 1.10 nor 1.20 (or no identification reply
    came), the block queued is instead the 44-byte Latin-1 text
    "Comando n\\xE3o suportado para esta vers\\xE3o de IF" (0xE3 is a-tilde);
    tell the two apart by the block length.

    1 when the record was queued. -1 on refusal of the firmware, when the record
    buffer cannot be allocated (nothing queued, no code stored), or when the
    queue is full at the end (KT772_ERRO_FILA_CHEIA, nothing queued). The call
    stores no code of its own: VEL_Erro shows what the queries left.

    C: int32_t VEL_sMontaMapaResumo(void)"""
    return chama('VEL_sMontaMapaResumo')
