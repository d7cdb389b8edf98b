/*
 * kt772.h - driver library for the KT772 fiscal receipt printer on a serial port.
 *
 * Every function has a manual page, docs/VEL_<Name>.md (index: docs/README.md;
 * the exchange in full: docs/link-layer.md; the codes: docs/error-codes.md).
 *
 * Every command validates its arguments, builds one frame and sends it; the
 * printer's reply is never returned by the call. Replies are stored as blocks
 * in a queue of 1000 slots inside the library; count them with VEL_Status and
 * take them, oldest first, with VEL_Resposta.
 *
 * Ownership: the library allocates every reply block and frees it when
 * VEL_Resposta takes it; the caller never receives a block's address, only a
 * copy of its bytes in a buffer the caller owns. The library keeps no pointer
 * to a caller's text or buffer once a call has returned.
 *
 * Results: commands return 1 on success and -1 on failure. Most failures that
 * the library detects leave a code (KT772_ERRO_...) that VEL_Erro returns;
 * a successful call never clears it. A command checks its arguments in frame
 * order and stops at the first that fails: its code is stored, -1 returned and
 * nothing written. Otherwise it returns what VEL_Envia returns for its frame,
 * so KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA and
 * KT772_ERRO_TEMPO_ESGOTADO can follow from any command; the comments below
 * name only each function's own codes. A failure of the port itself (open,
 * set-up, write, read) or of the heap returns -1 without a code, so VEL_Erro
 * then still reports the code from before; errno (POSIX) or GetLastError()
 * (Windows) then holds the operating system's reason when the call returns,
 * untouched by anything the library does after the failing service call
 * (EBUSY, ERROR_ACCESS_DENIED on Windows, for a port another program holds;
 * EIO for a line that hung up during a read).
 *
 * Settings: none are needed. KT772_32.ini beside the library, or the
 * variables KT772_RASTRO, KT772_RASTRO_MAXIMO and KT772_COM1 ... KT772_COM256,
 * can map COMn to a device and switch on a trace of every call for support
 * (docs/trace.md); with neither, every call behaves exactly as documented.
 *
 * ModoResposta, the last argument of most commands:
 *   '0'  write the frame only;
 *   '2'  collect reply blocks until one holds the bytes 0xFF 0x0D (long replies);
 *   any other value, normally '1': collect one reply block.
 * A few commands fix it themselves: VEL_LeMF for reading types '0' to '3'
 * ('2'), VEL_Guilhotina, VEL_AbreGaveta and the announcement of
 * VEL_ChqCarregaBancos ('0'), the queries of VEL_MontaMapaResumo ('1').
 *
 * Threads: every function, twins included, may be called from any thread.
 * Calls run one at a time: a call made while another thread's call is inside
 * the library waits until that one returns. A command holds the library while
 * it polls (about 5 s with '1', about 30 s per block with '2'), so a
 * VEL_Status or VEL_Resposta from another thread returns only after it. The
 * port, the queue and the error register are shared by all threads: a block
 * goes to whichever thread takes it first, and VEL_Erro reports the last code
 * stored by any thread's call.
 *
 * Texts are NUL-terminated byte strings owned by the caller and only read;
 * characters are passed by value and only their low byte counts. Bytes pass
 * to the printer without code-page conversion.
 */
#ifndef KT772_H
#define KT772_H

#include <stdint.h>

#if defined(_WIN32)
#  define KT772_API
#  define KT772_CALL __stdcall
#else
#  define KT772_API __attribute__((visibility("default")))
#  define KT772_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes left in the register that VEL_Erro reads; docs/error-codes.md
 * tells which functions store each. */
#define KT772_ERRO_SEM_NOME_PORTA          0x20000001 /* the settings text names no port */
#define KT772_ERRO_PORTA_FECHADA           0x20000002 /* no port is open */
#define KT772_ERRO_FILA_CHEIA              0x20000003 /* 1000 blocks wait: the next one is refused */
#define KT772_ERRO_TEMPO_ESGOTADO          0x20000004 /* the reply did not end within the poll budget */
#define KT772_ERRO_INDICADOR_OU_SELETOR    0x20000010 /* item sale flag not '0'/'1', or selector not '0'-'3' */
#define KT772_ERRO_ALIQUOTA                0x20000011 /* tax code */
#define KT772_ERRO_DIGITOS                 0x20000012 /* a digit field */
#define KT772_ERRO_TEXTO_CAMPO             0x20000013 /* a text field (the encoders' own code) */
#define KT772_ERRO_QUANTIDADE              0x20000014 /* a quantity */
#define KT772_ERRO_PRIMEIRO_VALOR          0x20000015 /* first value of an item sale, item number */
#define KT772_ERRO_SEGUNDO_VALOR           0x20000016 /* second value of an item sale */
#define KT772_ERRO_DESCRICAO               0x20000017 /* description of an item sale */
#define KT772_ERRO_TEXTO_DOIS_CARACTERES   0x20000018 /* two-character text of an item sale */
#define KT772_ERRO_CODIGO_ITEM             0x20000019 /* item code */
#define KT772_ERRO_OPCAO                   0x2000001A /* option out of range */
#define KT772_ERRO_VALOR_DOZE_DIGITOS      0x2000001B /* amount field */
#define KT772_ERRO_LETRA_OU_TIPO           0x2000001C /* letter or kind out of range */
#define KT772_ERRO_TEXTO_COMANDO           0x2000001D /* a command's text field */
#define KT772_ERRO_LETRA                   0x2000001E /* letter not 'A' to 'P' */
#define KT772_ERRO_NUMERO_SEIS_DIGITOS     0x2000001F /* 6-digit number field */
#define KT772_ERRO_TIPO_LEITURA            0x20000020 /* reading type of VEL_LeMF */
#define KT772_ERRO_DATA_HORA               0x20000021 /* date or date and time */
#define KT772_ERRO_FORMATO_DATA            0x20000022 /* date layout (the encoder's own code) */
#define KT772_ERRO_SELETOR_RETRANSMISSAO   0x20000023 /* selector of VEL_Retrans */
#define KT772_ERRO_TAXA_ALIQUOTA           0x20000024 /* tax rate of VEL_CargaAliquota */
#define KT772_ERRO_SEGUNDO_CARACTERE       0x20000025 /* second character of VEL_PersonaMens */
#define KT772_ERRO_SELETOR_ALIQUOTA        0x20000026 /* selector of VEL_CargaAliquota */
#define KT772_ERRO_LETRAS_INTERVENCAO      0x20000027 /* letters of VEL_Intervencao */
#define KT772_ERRO_NUMERO                  0x20000028 /* intervention number, bank number, cheque amount, bank table */
#define KT772_ERRO_CANAL                   0x20000029 /* cheque channel */
#define KT772_ERRO_ENDERECO_BLOCO          0x2000002C /* block address */
#define KT772_ERRO_DIGITO_ESTENDIDA        0x2000003C /* digit of VEL_DescEstendida */

/* ---- Link layer: port, exchange, reply queue, error register ---------- */

/* Opens and configures the port from a settings text: the port name, then
 * optionally ':' and line settings in device-mode syntax, for example
 * "COM1:9600,n,8,1" or "/dev/ttyUSB0:9600,n,8,1". The name is the first run of
 * characters other than ':' within the first 29 characters; the parser sees
 * the first 30. Any port open before is closed first, whatever the outcome.
 * Reads never wait; DTR and RTS are raised; no flow control.
 * 1; or -1 with KT772_ERRO_SEM_NOME_PORTA when there is no name (NULL counts as
 * empty); or -1 and no code when the open or a set-up step fails. After a
 * failed set-up step the port stays open: close or reopen it. */
KT772_API int32_t KT772_CALL VEL_AbreSerial(const char* configuracao);
/* Lowers DTR and RTS and closes the port. 1, or -1 (no code) when none was
 * open. The reply queue and the error register are not touched. */
KT772_API int32_t KT772_CALL VEL_FechaSerial(void);
/* Writes comprimento bytes of quadro as they stand (0 writes nothing) and
 * collects the reply according to ModoResposta, polling every 100 ms: with
 * '1' a block ends at the first poll after data that finds nothing, and must
 * end within 50 polls of the write; with '2' blocks are collected until one
 * holds 0xFF 0x0D before any zero byte, each within 300 polls of the one
 * before. A block is at most 5120 bytes. Blocks stored stay queued whatever
 * the result. 1, or -1 with KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA or
 * KT772_ERRO_TEMPO_ESGOTADO; or -1 and no code when the write (all bytes),
 * a read or an allocation fails. */
KT772_API int32_t KT772_CALL VEL_Envia(const char* quadro, uint32_t comprimento, char ModoResposta);
/* Number of reply blocks waiting, 0 to 1000. */
KT772_API int32_t KT772_CALL VEL_Status(void);
/* Takes the oldest block: copies at most tamanho bytes into destino (no
 * terminator added) and returns the block's whole length; 0 when none waits.
 * A result above tamanho means bytes were lost. destino NULL or tamanho 0
 * discards the block. */
KT772_API int32_t KT772_CALL VEL_Resposta(char* destino, uint32_t tamanho);
/* The last error code stored, 0 when none was. Reading does not clear it. */
KT772_API int32_t KT772_CALL VEL_Erro(void);
/* Queues the 26-character version text "Velmor KT772 32bits V01.07" as one
 * block. 1; -1 with KT772_ERRO_FILA_CHEIA; -1 and no code without heap. */
KT772_API int32_t KT772_CALL VEL_LeVersaoDLL(void);
/* VEL_sEnvia and VEL_sResposta, with the counts as texts, are among the
 * string twins at the end. */

/* ---- Fiscal receipt: flow --------------------------------------------- */
/*
 * The library keeps no state of the receipt and never refuses a command for
 * the order of calls: the printer judges, and its answer is queued. Each
 * command returns -1 with the code named when an argument fails (nothing is
 * then written), otherwise what VEL_Envia returns for its frame.
 * In the frames, "U" is the used length of a free text: its bytes sent, the
 * terminator 0xFF included; a text holding 0xFF ends there. A command that
 * takes only ModoResposta checks nothing and returns VEL_Envia's result.
 */

/* Opens the receipt. Frame 0x1B 0xC8. */
KT772_API int32_t KT772_CALL VEL_AbreCupomFiscal(char ModoResposta);
/* Cancels item number item (up to 3 digits). Frame 0x1B 0xCD, the number in
 * 3 digits: 5 bytes. KT772_ERRO_PRIMEIRO_VALOR. */
KT772_API int32_t KT772_CALL VEL_CancelaItem(const char* item, char ModoResposta);
/* Asks for the subtotal. Frame 0x1B 0xE3. */
KT772_API int32_t KT772_CALL VEL_Subtotal(char ModoResposta);
/* Totalizes with opcao '0' to '5' (KT772_ERRO_OPCAO). An even option takes
 * valor as a quantity ("10,00": KT772_ERRO_QUANTIDADE), sent as 4 digits and
 * eight '0'; an odd one as 12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS).
 * Frame 0x1B 0xF1, opcao, 12 bytes of value: 15 bytes. */
KT772_API int32_t KT772_CALL VEL_Totaliza(char opcao, const char* valor, char ModoResposta);
/* One payment-form line: letra 'A' to 'P' (KT772_ERRO_LETRA_OU_TIPO), valor in
 * 12 digits (KT772_ERRO_VALOR_DOZE_DIGITOS), texto of at most 47 bytes, may be
 * empty, CR and LF allowed (KT772_ERRO_TEXTO_COMANDO).
 * Frame 0x1B 0xF2, letra, valor, texto, 0xFF: 15 + U bytes, 16 to 63. */
KT772_API int32_t KT772_CALL VEL_DescFormPag(char letra, const char* valor, const char* texto, char ModoResposta);
/* Consumer identification: not empty, no control byte, blank-filled or cut to
 * 252 (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xC9 and the 252 bytes: 254. */
KT772_API int32_t KT772_CALL VEL_IdentConsum(const char* consumidor, char ModoResposta);
/* Closes the receipt with texto of at most 399 bytes, may be empty, CR and LF
 * allowed (KT772_ERRO_TEXTO_COMANDO). Frame 0x1B 0xF3, texto, 0xFF: 2 + U
 * bytes, 3 to 402. */
KT772_API int32_t KT772_CALL VEL_FechaCupom(const char* texto, char ModoResposta);
/* Asks for the additional coupon. Frame 0x1B 0xD2. */
KT772_API int32_t KT772_CALL VEL_CupomAdicional(char ModoResposta);
/* Cancels the document. Frame 0x1B 0xCE. */
KT772_API int32_t KT772_CALL VEL_CancelaDoc(char ModoResposta);

/* ---- Fiscal receipt: item sale ---------------------------------------- */
/*
 * One item, fields in this order (which is also the order of the checks, so
 * the first bad argument is the one reported):
 *   aliquota    tax code: "F", "I", "N", or "T" and 'A' to 'P'; upper-cased
 *               (KT772_ERRO_ALIQUOTA)
 *   codigo      item code, 6 or 13 bytes, blank-filled or cut, not empty, no
 *               control byte (KT772_ERRO_CODIGO_ITEM)
 *               then "000", except in VEL_DescPreUn3dF53 and VEL_DescEstendida
 *   indicador   '0' or '1' (KT772_ERRO_INDICADOR_OU_SELETOR)
 *   quantidade  two integer and two decimal digits around ',' or '.'
 *               (KT772_ERRO_QUANTIDADE)
 *   valor1      digits only (KT772_ERRO_PRIMEIRO_VALOR)
 *   valor2      digits and ',' (KT772_ERRO_SEGUNDO_VALOR)
 *   texto2      two characters, where the member has it
 *               (KT772_ERRO_TEXTO_DOIS_CARACTERES)
 *   descricao   fixed width as codigo, or free text of at most 173 bytes
 *               ended by 0xFF, may be empty, CR and LF allowed
 *               (KT772_ERRO_DESCRICAO)
 * Digit fields are right-aligned and '0'-filled; a longer text keeps its last
 * digits.
 *
 *   member               cmd   code  000  valor1 valor2 texto2 descricao  frame
 *   VEL_Desc1Lin6Dig     0xCA    6   yes     9      5     no    14         46
 *   VEL_Desc2Lin6Dig     0xCB    6   yes     9      5    yes    37         71
 *   VEL_Desc3Lin6Dig     0xCC    6   yes     9      5    yes    85        119
 *   VEL_Desc1Lin13Dig    0xD6   13   yes     9      5     no     7         46
 *   VEL_Desc2Lin13Dig    0xD7   13   yes     9      5    yes    30         71
 *   VEL_Desc3Lin13Dig    0xD8   13   yes     9      5    yes    78        119
 *   VEL_DescPreUn3d      0xE1   13   yes     9      6    yes    free   42 + U
 *   VEL_DescPreUn3dF53   0xDF   13    no    10      8    yes    free   42 + U
 * Each frame is 0x1B, the command byte and the fields without gaps.
 */
KT772_API int32_t KT772_CALL VEL_Desc1Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta);
KT772_API int32_t KT772_CALL VEL_Desc2Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
KT772_API int32_t KT772_CALL VEL_Desc3Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
KT772_API int32_t KT772_CALL VEL_Desc1Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta);
KT772_API int32_t KT772_CALL VEL_Desc2Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
KT772_API int32_t KT772_CALL VEL_Desc3Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
KT772_API int32_t KT772_CALL VEL_DescPreUn3d(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
KT772_API int32_t KT772_CALL VEL_DescPreUn3dF53(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta);
/* The widest member, command 0xF7, 13-byte codigo, no "000":
 *   seletor     '0' to '3' (KT772_ERRO_INDICADOR_OU_SELETOR); it picks the
 *               form of quantidade: '0', '1' a quantity as above, sent as 4
 *               digits and five '0' (KT772_ERRO_QUANTIDADE); '2', '3' a
 *               9-digit number (KT772_ERRO_PRIMEIRO_VALOR)
 *   valor1      10 digits (KT772_ERRO_PRIMEIRO_VALOR)
 *   valor2      8 digits, no comma here (KT772_ERRO_SEGUNDO_VALOR)
 *   digito      '3' to '7' (KT772_ERRO_DIGITO_ESTENDIDA)
 *   texto2, descricao as above, descricao free.
 * Frame 48 + U bytes, 49 to 222. */
KT772_API int32_t KT772_CALL VEL_DescEstendida(const char* aliquota, const char* codigo, char seletor,
    const char* quantidade, const char* valor1, const char* valor2, char digito, const char* texto2,
    const char* descricao, char ModoResposta);

/* ---- Non-fiscal documents --------------------------------------------- */
/* Frames are shown byte by byte; name[n] is a field of n bytes. Each command
 * checks its arguments in frame order, stores the code of the first that
 * fails and returns -1 without writing; otherwise it returns VEL_Envia's result. */

/* Creates a non-fiscal document. tipo: '+', '-' or 'V' (lower case is folded
 * and sent upper-cased); nome: up to 21 characters, blank-filled, none below 0x20.
 * Frame 1B E2 tipo nome[21], 24 bytes.
 * Codes: KT772_ERRO_LETRA_OU_TIPO (tipo), KT772_ERRO_TEXTO_COMANDO (nome). */
KT772_API int32_t KT772_CALL VEL_CriaCNF(char tipo, const char* nome, char ModoResposta);
/* Opens a document of the V family. letra1 'A'-'P'; letra2 '0' or 'A'-'P';
 * numero up to 6 digits, valor up to 12 digits, both '0'-filled on the left.
 * Frame 1B DB letra1 letra2 numero[6] valor[12], 22 bytes.
 * Codes: KT772_ERRO_LETRA (letra1), KT772_ERRO_LETRA_OU_TIPO (letra2),
 * KT772_ERRO_NUMERO_SEIS_DIGITOS (numero), KT772_ERRO_VALOR_DOZE_DIGITOS (valor). */
KT772_API int32_t KT772_CALL VEL_AbreCNFV(char letra1, char letra2, const char* numero, const char* valor,
    char ModoResposta);
/* Opens a document of the NV family. letra 'A'-'P'; opcao '0'-'3': with '0'
 * and '2' campoOpcao is an amount of two integer and two decimal digits
 * ("1,5", "12.34") sent as 4 digits and eight '0', with '1' and '3' a number
 * of up to 12 digits; valor up to 12 digits; texto a free text of up to 39
 * bytes, none below 0x0A, ended by 0xFF.
 * Frame 1B D9 letra opcao campoOpcao[12] valor[12] texto FF, 29 to 68 bytes.
 * Codes: KT772_ERRO_LETRA (letra), KT772_ERRO_OPCAO (opcao),
 * KT772_ERRO_QUANTIDADE or KT772_ERRO_VALOR_DOZE_DIGITOS (campoOpcao),
 * KT772_ERRO_VALOR_DOZE_DIGITOS (valor), KT772_ERRO_TEXTO_COMANDO (texto). */
KT772_API int32_t KT772_CALL VEL_AbreCNFNV(char letra, char opcao, const char* campoOpcao, const char* valor,
    const char* texto, char ModoResposta);
/* Reversal. letra1 and letra2 'A'-'P'; numero up to 6 digits, valor up to 12.
 * Frame 1B F8 letra1 letra2 numero[6] valor[12], 22 bytes.
 * Codes: KT772_ERRO_LETRA_OU_TIPO (either letter), KT772_ERRO_VALOR_DOZE_DIGITOS
 * (numero, valor). */
KT772_API int32_t KT772_CALL VEL_Estorno(char letra1, char letra2, const char* numero, const char* valor,
    char ModoResposta);
/* Opens the X document. Frame 1B D3. */
KT772_API int32_t KT772_CALL VEL_AbreX(char ModoResposta);
/* One line of the X document: up to 49 bytes, none below 0x0A (line feed and
 * carriage return pass), ended by 0xFF; a longer line is cut.
 * Frame 1B D5 linha FF, 3 to 52 bytes. Code: KT772_ERRO_TEXTO_COMANDO. */
KT772_API int32_t KT772_CALL VEL_LinhaX(const char* linha, char ModoResposta);
/* Closes the X document. Frame 1B D4. */
KT772_API int32_t KT772_CALL VEL_FechaX(char ModoResposta);

/* ---- Fiscal reports and printer control ------------------------------- */
/* Frames shown byte by byte as above. VEL_LeituraX, VEL_ImpHora and
 * VEL_RecuaCabeca check nothing and return VEL_Envia's result. */

/* The X reading. Frame 1B CF. */
KT772_API int32_t KT772_CALL VEL_LeituraX(char ModoResposta);
/* Prints the time. Frame 1B F6. */
KT772_API int32_t KT772_CALL VEL_ImpHora(char ModoResposta);
/* Reads the fiscal memory over a range. tipo '0'-'7' selects the reading:
 *   '0' '1' -> 'S', '2' '3' -> 's', '4' '5' -> 'B', '6' '7' -> 'b';
 * even types take inicio and fim as dates DDMMYY, odd types as numbers of up
 * to 6 digits. Types '0' to '3' always collect the long reply (mode '2'),
 * whatever ModoResposta says.
 * Frame 1B D1 leitura inicio[6] fim[6], 15 bytes.
 * Codes: KT772_ERRO_TIPO_LEITURA (tipo), KT772_ERRO_DATA_HORA (a date),
 * KT772_ERRO_NUMERO_SEIS_DIGITOS (a number). */
KT772_API int32_t KT772_CALL VEL_LeMF(char tipo, const char* inicio, const char* fim, char ModoResposta);
/* The Z reduction. dataHora DDMMYYhhmmss, a real date and time.
 * Frame 1B D0 dataHora[12], 14 bytes. Code: KT772_ERRO_DATA_HORA. */
KT772_API int32_t KT772_CALL VEL_ReducaoZ(const char* dataHora, char ModoResposta);
/* Asks for a retransmission. seletor '1'-'9'. Frame 1B EA seletor.
 * Code: KT772_ERRO_SELETOR_RETRANSMISSAO. */
KT772_API int32_t KT772_CALL VEL_Retrans(char seletor, char ModoResposta);
/* Moves the print head back. Frame: the single byte 08, no escape byte. */
KT772_API int32_t KT772_CALL VEL_RecuaCabeca(char ModoResposta);

/* ---- Programming ------------------------------------------------------ */
/* Letters here are 'A'-'Z' and 'a'-'z'; where one is sent, it is upper-cased. */

/* Programs a message, in one of two layouts chosen by seletor (any case):
 *   'O': frame 1B DA 'O' texto[20]; segundo and terceiro are not looked at;
 *   'P': frame 1B DA 'P' 'G' segundo terceiro texto[17]; segundo a letter,
 *        terceiro 'A'-'P' after upper-casing.
 * texto: fixed width, blank-filled, cut when longer, none below 0x20. 23 bytes.
 * Codes: KT772_ERRO_LETRA_OU_TIPO (seletor), KT772_ERRO_SEGUNDO_CARACTERE,
 * KT772_ERRO_LETRA (terceiro), KT772_ERRO_TEXTO_COMANDO (texto). */
KT772_API int32_t KT772_CALL VEL_PersonaMens(char seletor, char segundo, char terceiro, const char* texto,
    char ModoResposta);
/* Loads a tax rate. seletor a letter: 'S' (any case) is sent, any other is
 * not; taxa two integer and two decimal digits ("10,00", "7.5").
 * Frame 1B DC 'S' taxa[4] (7 bytes) or 1B DC taxa[4] (6 bytes).
 * Codes: KT772_ERRO_SELETOR_ALIQUOTA (seletor), KT772_ERRO_TAXA_ALIQUOTA (taxa). */
KT772_API int32_t KT772_CALL VEL_CargaAliquota(char seletor, const char* taxa, char ModoResposta);
/* Sends the configuration text: up to 40 characters, none below 0x20.
 * Frame 1B E4 configuracao[40], 42 bytes. Code: KT772_ERRO_TEXTO_COMANDO. */
KT772_API int32_t KT772_CALL VEL_ConfigIF(const char* configuracao, char ModoResposta);
/* Records the owner. data DDMMYY; texto1, texto2 up to 48 characters each.
 * Frame 1B BE data[6] 16 blanks texto1[48] texto2[48], 120 bytes.
 * Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (either text). */
KT772_API int32_t KT772_CALL VEL_GravaProprietario(const char* data, const char* texto1, const char* texto2,
    char ModoResposta);
/* Records the currency. data DDMMYY; moeda up to 2 characters.
 * Frame 1B BF data[6] moeda[2], 10 bytes.
 * Codes: KT772_ERRO_DATA_HORA (data), KT772_ERRO_TEXTO_COMANDO (moeda). */
KT772_API int32_t KT772_CALL VEL_GravaMoeda(const char* data, const char* moeda, char ModoResposta);
/* Records an intervention. dataHora DDMMYYhhmmss; letra1-letra3 letters;
 * texto2 up to 2 characters; numero a number other than zero, up to 4 digits;
 * texto a free text of up to 225 bytes, none below 0x0A, ended by 0xFF.
 * Frame 1B C0 dataHora[12] letra1 letra2 letra3 texto2[2] numero[4] texto FF,
 * 24 to 249 bytes.
 * Codes: KT772_ERRO_DATA_HORA, KT772_ERRO_LETRAS_INTERVENCAO, KT772_ERRO_TEXTO_COMANDO
 * (texto2), KT772_ERRO_NUMERO (numero), KT772_ERRO_TEXTO_COMANDO (texto). */
KT772_API int32_t KT772_CALL VEL_Intervencao(const char* dataHora, char letra1, char letra2, char letra3,
    const char* texto2, const char* numero, const char* texto, char ModoResposta);
/* Summer time off ('0') or on ('1'). Frame 1B 56 indicador.
 * Code: KT772_ERRO_DIGITOS. */
KT772_API int32_t KT772_CALL VEL_HVerao(char indicador, char ModoResposta);

/* ---- Queries ---------------------------------------------------------- */

/* The printer reports one part of its state; the reply is queued unread.
 * Each sends a two-byte frame with ModoResposta and checks nothing: 1, or the
 * link layer's -1. Frames: LeModelo 1B C3, LeVersao 1B C7, LeDataMF
 * (fiscal-memory date) 1B DD, LeConfig 1B E5, LeRelogio (clock) 1B E6,
 * LeAliquotas (tax rates) 1B E7, LeCliche (header lines) 1B E8, LeIdent
 * (identification) 1B EC, LeMensPer (personalized messages) 1B EE,
 * LeEstadoDoc (document state) 1B EF, LeRegsFiscais 1B F0, LeRegsNaoFiscais
 * 1B F4, LeDatasFiscais 1B FA, LeStatus 1D FF (no escape byte). */
KT772_API int32_t KT772_CALL VEL_LeModelo(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeVersao(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeDataMF(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeConfig(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeRelogio(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeAliquotas(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeCliche(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeIdent(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeMensPer(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeEstadoDoc(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeRegsFiscais(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeRegsNaoFiscais(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeDatasFiscais(char ModoResposta);
KT772_API int32_t KT772_CALL VEL_LeStatus(char ModoResposta);
/* One block of the fiscal memory: 1B C5 and endereco as 4 hexadecimal digits,
 * right-aligned, '0'-filled, letters in the case given (6 bytes).
 * KT772_ERRO_ENDERECO_BLOCO. */
KT772_API int32_t KT772_CALL VEL_LeBlocoMF(const char* endereco, char ModoResposta);
/* One block of the MT memory: 1B C6 and endereco as 2 hexadecimal digits
 * (4 bytes). KT772_ERRO_ENDERECO_BLOCO. */
KT772_API int32_t KT772_CALL VEL_LeBlocoMT(const char* endereco, char ModoResposta);
/* One item of user information: 1B FB and item as 2 decimal digits
 * (4 bytes). KT772_ERRO_DIGITOS. */
KT772_API int32_t KT772_CALL VEL_LeInfoUser(const char* item, char ModoResposta);

/* ---- Cheques ---------------------------------------------------------- */
/* Each command but VEL_ChqCarregaBancos sends one frame: 0x1B, the command
 * byte and its one field. A free text field counts its terminator; a longer
 * text is cut to one byte less than the field. */

/* Chooses the cheque channel: 1B 5A and canal, '0' or '1' (3 bytes).
 * KT772_ERRO_CANAL. */
KT772_API int32_t KT772_CALL VEL_ChqCanal(char canal, char ModoResposta);
/* Bank number: 1B 62 and 3 decimal digits, right-aligned, '0'-filled
 * (5 bytes). KT772_ERRO_NUMERO. */
KT772_API int32_t KT772_CALL VEL_ChqBanco(const char* banco, char ModoResposta);
/* City: 1B 63, the text and 0xFF; the field holds at most 25 bytes with the
 * terminator, a longer text is cut, a text holding 0xFF ends there
 * (frame at most 27 bytes). An empty text sends the terminator alone.
 * KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A. */
KT772_API int32_t KT772_CALL VEL_ChqCidade(const char* cidade, char ModoResposta);
/* Date DDMMYYYY, a real calendar date from 1990: 1B 64 and the 8 digits
 * (10 bytes). KT772_ERRO_DATA_HORA. */
KT772_API int32_t KT772_CALL VEL_ChqData(const char* data, char ModoResposta);
/* Payee: 1B 66, the text and 0xFF, as VEL_ChqCidade with a field of 65 bytes
 * (frame at most 67). KT772_ERRO_TEXTO_COMANDO. */
KT772_API int32_t KT772_CALL VEL_ChqFavorecido(const char* favorecido, char ModoResposta);
/* Amount: 1B 76 and 12 decimal digits, no separator, right-aligned,
 * '0'-filled (14 bytes). KT772_ERRO_NUMERO. */
KT772_API int32_t KT772_CALL VEL_ChqValor(const char* valor, char ModoResposta);
/* Free text of the cheque: 1B 74, the text and the low byte of terminador, as
 * VEL_ChqCidade with a field of 240 bytes (frame at most 242). A terminator
 * below 0x0A is always refused. KT772_ERRO_TEXTO_COMANDO. */
KT772_API int32_t KT772_CALL VEL_ChqTexto(const char* texto, int32_t terminador, char ModoResposta);
/* Reads the cheque information: 1B 72 (2 bytes), no check. */
KT772_API int32_t KT772_CALL VEL_ChqLeInfo(char ModoResposta);
/* Loads the printer's bank table: writes 1B 6C with mode '0' whatever
 * ModoResposta is, then, when that succeeded, the first comprimento bytes of
 * tabela as they stand with ModoResposta (0 bytes: nothing written, the reply
 * still awaited unless '0'). tabela must hold at least comprimento bytes; it
 * may be NULL only with comprimento 0. A negative comprimento or a NULL
 * tabela with bytes to send is refused before anything is written:
 * KT772_ERRO_NUMERO. -1 also when the announcement fails (the table is then
 * not sent); otherwise VEL_Envia's result for the table. */
KT772_API int32_t KT772_CALL VEL_ChqCarregaBancos(const char* tabela, int32_t comprimento, char ModoResposta);
/* Corrects one bank entry: 1B 67 and 29 decimal digits, right-aligned,
 * '0'-filled (31 bytes). KT772_ERRO_DIGITOS. */
KT772_API int32_t KT772_CALL VEL_ChqCorrigeBanco(const char* entrada, char ModoResposta);
/* Reads the cheque table: 1B 75 (2 bytes), no check. */
KT772_API int32_t KT772_CALL VEL_ChqLeTabCheques(char ModoResposta);

/* ---- Peripherals ------------------------------------------------------ */

/* Prints an authentication: 1B 59, the text and a line feed (0x0A); the field
 * holds at most 13 bytes with the terminator, so at most 12 characters, and
 * a text holding a line feed ends there (frame at most 15 bytes).
 * KT772_ERRO_TEXTO_COMANDO for a byte below 0x0A. */
KT772_API int32_t KT772_CALL VEL_Autentica(const char* texto, char ModoResposta);
/* Works the paper cutter: 1B 6D, always written only (mode '0'): no reply
 * is collected or queued. 1, or the link layer's -1. */
KT772_API int32_t KT772_CALL VEL_Guilhotina(void);
/* Opens the cash drawer: 1B 70 "000" (5 bytes), written only like
 * VEL_Guilhotina. 1, or the link layer's -1. */
KT772_API int32_t KT772_CALL VEL_AbreGaveta(void);

/* ---- Summary map ------------------------------------------------------ */

/* Builds the daily summary map record from the printer's own answers and
 * queues it as one block of 690 bytes.
 *
 * First it DISCARDS every block still waiting in the queue: take pending
 * replies before calling it. Then it queries the printer with mode '1',
 * taking each reply at once: identification, fiscal date, cliché, user
 * information, non-fiscal registers, tax rates, fiscal registers (firmware
 * 1.10 also reads up to 22 fiscal memory blocks). Each query may wait up to
 * about 5 s. The replies are not checked: a query that brings no reply leaves
 * its fields as the previous reply or the presets give them, and the record is
 * still built.
 *
 * Record (Latin-1, one byte per character, ',' as decimal separator, no
 * terminators, blank where nothing was written):
 *   0    day (2), month (2), year (4) of the fiscal date
 *   8    three cliché lines of 48 bytes
 *   152  user information, 96 bytes as the printer holds them
 *   248  4 identification bytes (NUL from the first NUL on)
 *   252  counter plus one, 4 digits (9999 gives 0000)
 *   256  sum of the totals below, "dddddddddddd,dd", modulo 10^14 (not the
 *        printer's grand total, which is a register of its own)
 *   271  16 tax-rate entries of 23 bytes, "T17,00%=000000001234,56"; an entry
 *        whose rate is not programmed stays blank in its place
 *   639  "I=dddddddddddd,dd", 656 "N=...", 673 "F=..."
 *
 * When the firmware is neither 1.10 nor 1.20 (or no identification reply
 * came), the block queued is instead the 44-byte Latin-1 text
 * "Comando n\xE3o suportado para esta vers\xE3o de IF" (0xE3 is a-tilde);
 * tell the two apart by the block length.
 *
 * 1 when the record was queued. -1 on refusal of the firmware, when the record
 * buffer cannot be allocated (nothing queued, no code stored), or when the
 * queue is full at the end (KT772_ERRO_FILA_CHEIA, nothing queued). The call
 * stores no code of its own: VEL_Erro shows what the queries left. */
KT772_API int32_t KT772_CALL VEL_MontaMapaResumo(void);

/* ---- String-argument twins -------------------------------------------
 * VEL_s<Name> calls VEL_<Name> with the same arguments in the same order, each
 * given as a text: a character is the text's first byte, a number or count its
 * decimal value (leading white space and one sign allowed, 0 without digits),
 * a byte code the low 8 bits of that value. A NULL text reads as an empty one.
 * Texts and buffers pass unchanged. The result is the command's. */

KT772_API int32_t KT772_CALL VEL_sEnvia(const char* quadro, const char* comprimento,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sResposta(char* destino, const char* tamanho);
KT772_API int32_t KT772_CALL VEL_sAbreCupomFiscal(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sCancelaItem(const char* item, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sSubtotal(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sTotaliza(const char* opcao, const char* valor,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDescFormPag(const char* letra, const char* valor,
    const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sIdentConsum(const char* consumidor, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sFechaCupom(const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sCupomAdicional(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sCancelaDoc(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc1Lin6Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc2Lin6Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc3Lin6Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc1Lin13Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc2Lin13Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDesc3Lin13Dig(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDescPreUn3d(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDescPreUn3dF53(const char* aliquota, const char* codigo,
    const char* indicador, const char* quantidade, const char* valor1, const char* valor2,
    const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sDescEstendida(const char* aliquota, const char* codigo,
    const char* seletor, const char* quantidade, const char* valor1, const char* valor2,
    const char* digito, const char* texto2, const char* descricao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sCriaCNF(const char* tipo, const char* nome,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sAbreCNFV(const char* letra1, const char* letra2,
    const char* numero, const char* valor, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sAbreCNFNV(const char* letra, const char* opcao,
    const char* campoOpcao, const char* valor, const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sEstorno(const char* letra1, const char* letra2,
    const char* numero, const char* valor, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sAbreX(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLinhaX(const char* linha, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sFechaX(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeituraX(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sImpHora(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeMF(const char* tipo, const char* inicio, const char* fim,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sReducaoZ(const char* dataHora, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sRetrans(const char* seletor, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sRecuaCabeca(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sPersonaMens(const char* seletor, const char* segundo,
    const char* terceiro, const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sCargaAliquota(const char* seletor, const char* taxa,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sConfigIF(const char* configuracao, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sGravaProprietario(const char* data, const char* texto1,
    const char* texto2, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sGravaMoeda(const char* data, const char* moeda,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sIntervencao(const char* dataHora, const char* letra1,
    const char* letra2, const char* letra3, const char* texto2, const char* numero,
    const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sHVerao(const char* indicador, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeModelo(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeVersao(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeDataMF(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeConfig(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeRelogio(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeAliquotas(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeCliche(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeIdent(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeMensPer(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeEstadoDoc(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeRegsFiscais(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeRegsNaoFiscais(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeDatasFiscais(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeStatus(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeBlocoMF(const char* endereco, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeBlocoMT(const char* endereco, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sLeInfoUser(const char* item, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqCanal(const char* canal, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqBanco(const char* banco, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqCidade(const char* cidade, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqData(const char* data, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqFavorecido(const char* favorecido, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqValor(const char* valor, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqTexto(const char* texto, const char* terminador,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqLeInfo(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqCarregaBancos(const char* tabela, const char* comprimento,
    const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqCorrigeBanco(const char* entrada, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sChqLeTabCheques(const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sAutentica(const char* texto, const char* ModoResposta);
KT772_API int32_t KT772_CALL VEL_sGuilhotina(void);
KT772_API int32_t KT772_CALL VEL_sAbreGaveta(void);
KT772_API int32_t KT772_CALL VEL_sMontaMapaResumo(void);

#ifdef __cplusplus
}
#endif

#endif /* KT772_H */
