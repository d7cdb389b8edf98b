{ kt772.pas - the exports of KT772_32 for Free Pascal and Delphi.
  Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.

  Texts are PAnsiChar (NUL-terminated bytes): ParaImpressora gives the
  bytes of a text in the printer's code page. A buffer that the library
  writes is PAnsiChar too: pass memory of the size you give, or use the
  checked forms Kt772Resposta, Kt772Envia, Kt772ChqCarregaBancos, which take
  arrays and refuse a count past their end (ERangeError). Characters are
  AnsiChar; Integer and Cardinal are 32 bits in Delphi and in Free Pascal's
  Delphi mode. stdcall on Windows, cdecl elsewhere. Delphi 2009 or later
  (UnicodeString). }
unit kt772;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses
  SysUtils;

const
  {$IFDEF MSWINDOWS}
  KT772_DLL = 'KT772_32.dll';
  {$ELSE}
  KT772_DLL = 'KT772_32';  { libKT772_32.so }
  {$ENDIF}

  { Error codes left in the register that VEL_Erro reads. }
  KT772_ERRO_SEM_NOME_PORTA        = $20000001;  { the settings text names no port }
  KT772_ERRO_PORTA_FECHADA         = $20000002;  { no port is open }
  KT772_ERRO_FILA_CHEIA            = $20000003;  { 1000 blocks wait: the next one is refused }
  KT772_ERRO_TEMPO_ESGOTADO        = $20000004;  { the reply did not end within the poll budget }
  KT772_ERRO_INDICADOR_OU_SELETOR  = $20000010;  { item sale flag not '0'/'1', or selector not '0'-'3' }
  KT772_ERRO_ALIQUOTA              = $20000011;  { tax code }
  KT772_ERRO_DIGITOS               = $20000012;  { a digit field }
  KT772_ERRO_TEXTO_CAMPO           = $20000013;  { a text field (the encoders' own code) }
  KT772_ERRO_QUANTIDADE            = $20000014;  { a quantity }
  KT772_ERRO_PRIMEIRO_VALOR        = $20000015;  { first value of an item sale, item number }
  KT772_ERRO_SEGUNDO_VALOR         = $20000016;  { second value of an item sale }
  KT772_ERRO_DESCRICAO             = $20000017;  { description of an item sale }
  KT772_ERRO_TEXTO_DOIS_CARACTERES = $20000018;  { two-character text of an item sale }
  KT772_ERRO_CODIGO_ITEM           = $20000019;  { item code }
  KT772_ERRO_OPCAO                 = $2000001A;  { option out of range }
  KT772_ERRO_VALOR_DOZE_DIGITOS    = $2000001B;  { amount field }
  KT772_ERRO_LETRA_OU_TIPO         = $2000001C;  { letter or kind out of range }
  KT772_ERRO_TEXTO_COMANDO         = $2000001D;  { a command's text field }
  KT772_ERRO_LETRA                 = $2000001E;  { letter not 'A' to 'P' }
  KT772_ERRO_NUMERO_SEIS_DIGITOS   = $2000001F;  { 6-digit number field }
  KT772_ERRO_TIPO_LEITURA          = $20000020;  { reading type of VEL_LeMF }
  KT772_ERRO_DATA_HORA             = $20000021;  { date or date and time }
  KT772_ERRO_FORMATO_DATA          = $20000022;  { date layout (the encoder's own code) }
  KT772_ERRO_SELETOR_RETRANSMISSAO = $20000023;  { selector of VEL_Retrans }
  KT772_ERRO_TAXA_ALIQUOTA         = $20000024;  { tax rate of VEL_CargaAliquota }
  KT772_ERRO_SEGUNDO_CARACTERE     = $20000025;  { second character of VEL_PersonaMens }
  KT772_ERRO_SELETOR_ALIQUOTA      = $20000026;  { selector of VEL_CargaAliquota }
  KT772_ERRO_LETRAS_INTERVENCAO    = $20000027;  { letters of VEL_Intervencao }
  KT772_ERRO_NUMERO                = $20000028;  { intervention number, bank number, cheque amount, bank table }
  KT772_ERRO_CANAL                 = $20000029;  { cheque channel }
  KT772_ERRO_ENDERECO_BLOCO        = $2000002C;  { block address }
  KT772_ERRO_DIGITO_ESTENDIDA      = $2000003C;  { digit of VEL_DescEstendida }

function VEL_AbreSerial(configuracao: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreSerial';
function VEL_FechaSerial: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_FechaSerial';
function VEL_Envia(quadro: PAnsiChar; comprimento: Cardinal; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Envia';
function VEL_sEnvia(quadro: PAnsiChar; comprimento: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sEnvia';
function VEL_Status: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Status';
function VEL_Resposta(destino: PAnsiChar; tamanho: Cardinal): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Resposta';
function VEL_sResposta(destino: PAnsiChar; tamanho: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sResposta';
function VEL_Erro: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Erro';
function VEL_LeVersaoDLL: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeVersaoDLL';
function VEL_AbreCupomFiscal(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreCupomFiscal';
function VEL_sAbreCupomFiscal(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAbreCupomFiscal';
function VEL_CancelaItem(item: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_CancelaItem';
function VEL_sCancelaItem(item: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sCancelaItem';
function VEL_Subtotal(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Subtotal';
function VEL_sSubtotal(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sSubtotal';
function VEL_Totaliza(opcao: AnsiChar; valor: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Totaliza';
function VEL_sTotaliza(opcao: PAnsiChar; valor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sTotaliza';
function VEL_DescFormPag(letra: AnsiChar; valor: PAnsiChar; texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_DescFormPag';
function VEL_sDescFormPag(letra: PAnsiChar; valor: PAnsiChar; texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDescFormPag';
function VEL_IdentConsum(consumidor: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_IdentConsum';
function VEL_sIdentConsum(consumidor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sIdentConsum';
function VEL_FechaCupom(texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_FechaCupom';
function VEL_sFechaCupom(texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sFechaCupom';
function VEL_CupomAdicional(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_CupomAdicional';
function VEL_sCupomAdicional(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sCupomAdicional';
function VEL_CancelaDoc(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_CancelaDoc';
function VEL_sCancelaDoc(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sCancelaDoc';
function VEL_Desc1Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc1Lin6Dig';
function VEL_sDesc1Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc1Lin6Dig';
function VEL_Desc2Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc2Lin6Dig';
function VEL_sDesc2Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc2Lin6Dig';
function VEL_Desc3Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc3Lin6Dig';
function VEL_sDesc3Lin6Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc3Lin6Dig';
function VEL_Desc1Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc1Lin13Dig';
function VEL_sDesc1Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc1Lin13Dig';
function VEL_Desc2Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc2Lin13Dig';
function VEL_sDesc2Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc2Lin13Dig';
function VEL_Desc3Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Desc3Lin13Dig';
function VEL_sDesc3Lin13Dig(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDesc3Lin13Dig';
function VEL_DescPreUn3d(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_DescPreUn3d';
function VEL_sDescPreUn3d(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDescPreUn3d';
function VEL_DescPreUn3dF53(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_DescPreUn3dF53';
function VEL_sDescPreUn3dF53(aliquota: PAnsiChar; codigo: PAnsiChar; indicador: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDescPreUn3dF53';
function VEL_DescEstendida(aliquota: PAnsiChar; codigo: PAnsiChar; seletor: AnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; digito: AnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_DescEstendida';
function VEL_sDescEstendida(aliquota: PAnsiChar; codigo: PAnsiChar; seletor: PAnsiChar; quantidade: PAnsiChar; valor1: PAnsiChar; valor2: PAnsiChar; digito: PAnsiChar; texto2: PAnsiChar; descricao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sDescEstendida';
function VEL_CriaCNF(tipo: AnsiChar; nome: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_CriaCNF';
function VEL_sCriaCNF(tipo: PAnsiChar; nome: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sCriaCNF';
function VEL_AbreCNFV(letra1: AnsiChar; letra2: AnsiChar; numero: PAnsiChar; valor: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreCNFV';
function VEL_sAbreCNFV(letra1: PAnsiChar; letra2: PAnsiChar; numero: PAnsiChar; valor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAbreCNFV';
function VEL_AbreCNFNV(letra: AnsiChar; opcao: AnsiChar; campoOpcao: PAnsiChar; valor: PAnsiChar; texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreCNFNV';
function VEL_sAbreCNFNV(letra: PAnsiChar; opcao: PAnsiChar; campoOpcao: PAnsiChar; valor: PAnsiChar; texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAbreCNFNV';
function VEL_Estorno(letra1: AnsiChar; letra2: AnsiChar; numero: PAnsiChar; valor: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Estorno';
function VEL_sEstorno(letra1: PAnsiChar; letra2: PAnsiChar; numero: PAnsiChar; valor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sEstorno';
function VEL_AbreX(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreX';
function VEL_sAbreX(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAbreX';
function VEL_LinhaX(linha: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LinhaX';
function VEL_sLinhaX(linha: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLinhaX';
function VEL_FechaX(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_FechaX';
function VEL_sFechaX(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sFechaX';
function VEL_LeituraX(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeituraX';
function VEL_sLeituraX(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeituraX';
function VEL_ImpHora(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ImpHora';
function VEL_sImpHora(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sImpHora';
function VEL_LeMF(tipo: AnsiChar; inicio: PAnsiChar; fim: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeMF';
function VEL_sLeMF(tipo: PAnsiChar; inicio: PAnsiChar; fim: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeMF';
function VEL_ReducaoZ(dataHora: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ReducaoZ';
function VEL_sReducaoZ(dataHora: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sReducaoZ';
function VEL_Retrans(seletor: AnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Retrans';
function VEL_sRetrans(seletor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sRetrans';
function VEL_RecuaCabeca(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_RecuaCabeca';
function VEL_sRecuaCabeca(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sRecuaCabeca';
function VEL_PersonaMens(seletor: AnsiChar; segundo: AnsiChar; terceiro: AnsiChar; texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_PersonaMens';
function VEL_sPersonaMens(seletor: PAnsiChar; segundo: PAnsiChar; terceiro: PAnsiChar; texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sPersonaMens';
function VEL_CargaAliquota(seletor: AnsiChar; taxa: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_CargaAliquota';
function VEL_sCargaAliquota(seletor: PAnsiChar; taxa: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sCargaAliquota';
function VEL_ConfigIF(configuracao: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ConfigIF';
function VEL_sConfigIF(configuracao: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sConfigIF';
function VEL_GravaProprietario(data: PAnsiChar; texto1: PAnsiChar; texto2: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_GravaProprietario';
function VEL_sGravaProprietario(data: PAnsiChar; texto1: PAnsiChar; texto2: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sGravaProprietario';
function VEL_GravaMoeda(data: PAnsiChar; moeda: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_GravaMoeda';
function VEL_sGravaMoeda(data: PAnsiChar; moeda: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sGravaMoeda';
function VEL_Intervencao(dataHora: PAnsiChar; letra1: AnsiChar; letra2: AnsiChar; letra3: AnsiChar; texto2: PAnsiChar; numero: PAnsiChar; texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Intervencao';
function VEL_sIntervencao(dataHora: PAnsiChar; letra1: PAnsiChar; letra2: PAnsiChar; letra3: PAnsiChar; texto2: PAnsiChar; numero: PAnsiChar; texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sIntervencao';
function VEL_HVerao(indicador: AnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_HVerao';
function VEL_sHVerao(indicador: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sHVerao';
function VEL_LeModelo(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeModelo';
function VEL_sLeModelo(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeModelo';
function VEL_LeVersao(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeVersao';
function VEL_sLeVersao(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeVersao';
function VEL_LeDataMF(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeDataMF';
function VEL_sLeDataMF(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeDataMF';
function VEL_LeConfig(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeConfig';
function VEL_sLeConfig(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeConfig';
function VEL_LeRelogio(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeRelogio';
function VEL_sLeRelogio(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeRelogio';
function VEL_LeAliquotas(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeAliquotas';
function VEL_sLeAliquotas(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeAliquotas';
function VEL_LeCliche(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeCliche';
function VEL_sLeCliche(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeCliche';
function VEL_LeIdent(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeIdent';
function VEL_sLeIdent(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeIdent';
function VEL_LeMensPer(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeMensPer';
function VEL_sLeMensPer(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeMensPer';
function VEL_LeEstadoDoc(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeEstadoDoc';
function VEL_sLeEstadoDoc(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeEstadoDoc';
function VEL_LeRegsFiscais(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeRegsFiscais';
function VEL_sLeRegsFiscais(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeRegsFiscais';
function VEL_LeRegsNaoFiscais(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeRegsNaoFiscais';
function VEL_sLeRegsNaoFiscais(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeRegsNaoFiscais';
function VEL_LeDatasFiscais(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeDatasFiscais';
function VEL_sLeDatasFiscais(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeDatasFiscais';
function VEL_LeStatus(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeStatus';
function VEL_sLeStatus(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeStatus';
function VEL_LeBlocoMF(endereco: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeBlocoMF';
function VEL_sLeBlocoMF(endereco: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeBlocoMF';
function VEL_LeBlocoMT(endereco: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeBlocoMT';
function VEL_sLeBlocoMT(endereco: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeBlocoMT';
function VEL_LeInfoUser(item: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_LeInfoUser';
function VEL_sLeInfoUser(item: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sLeInfoUser';
function VEL_ChqCanal(canal: AnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqCanal';
function VEL_sChqCanal(canal: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqCanal';
function VEL_ChqBanco(banco: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqBanco';
function VEL_sChqBanco(banco: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqBanco';
function VEL_ChqCidade(cidade: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqCidade';
function VEL_sChqCidade(cidade: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqCidade';
function VEL_ChqData(data: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqData';
function VEL_sChqData(data: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqData';
function VEL_ChqFavorecido(favorecido: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqFavorecido';
function VEL_sChqFavorecido(favorecido: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqFavorecido';
function VEL_ChqValor(valor: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqValor';
function VEL_sChqValor(valor: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqValor';
function VEL_ChqTexto(texto: PAnsiChar; terminador: Integer; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqTexto';
function VEL_sChqTexto(texto: PAnsiChar; terminador: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqTexto';
function VEL_ChqLeInfo(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqLeInfo';
function VEL_sChqLeInfo(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqLeInfo';
function VEL_ChqCarregaBancos(tabela: PAnsiChar; comprimento: Integer; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqCarregaBancos';
function VEL_sChqCarregaBancos(tabela: PAnsiChar; comprimento: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqCarregaBancos';
function VEL_ChqCorrigeBanco(entrada: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqCorrigeBanco';
function VEL_sChqCorrigeBanco(entrada: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqCorrigeBanco';
function VEL_ChqLeTabCheques(ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_ChqLeTabCheques';
function VEL_sChqLeTabCheques(ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sChqLeTabCheques';
function VEL_Autentica(texto: PAnsiChar; ModoResposta: AnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Autentica';
function VEL_sAutentica(texto: PAnsiChar; ModoResposta: PAnsiChar): Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAutentica';
function VEL_Guilhotina: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_Guilhotina';
function VEL_sGuilhotina: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sGuilhotina';
function VEL_AbreGaveta: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_AbreGaveta';
function VEL_sAbreGaveta: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sAbreGaveta';
function VEL_MontaMapaResumo: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_MontaMapaResumo';
function VEL_sMontaMapaResumo: Integer; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external KT772_DLL name 'VEL_sMontaMapaResumo';

type
  { What becomes of a character the printer has no byte for. }
  TKt772Substituicao = (ksRecusa, ksSemAcento, ksInterrogacao);
  EKt772Texto = class(Exception);

{ Text in the printer's code page, for the PAnsiChar arguments: ASCII as it
  is, the accented letters of the printer's accent table as their bytes
  0xA0-0xDF. A character the printer lacks raises EKt772Texto, or with
  ksSemAcento becomes its letter without the accent (n-tilde as n, sharp s as
  ss; '?' for anything else), or with ksInterrogacao '?'. An AnsiString you
  build yourself goes as its bytes (the raw path). }
function ParaImpressora(const texto: UnicodeString; substituicao: TKt772Substituicao = ksRecusa): AnsiString;
{ Reply bytes as text with the same table; U+FFFD for a byte without a character. }
function DeImpressora(const bytes: RawByteString): UnicodeString;
{ The calls with a count, on arrays: the count may not pass the array's end. }
function Kt772Envia(const quadro: AnsiString; comprimento: Cardinal; ModoResposta: AnsiChar): Integer;
function Kt772Resposta(var destino: array of AnsiChar; tamanho: Cardinal): Integer;
function Kt772ChqCarregaBancos(const tabela: AnsiString; comprimento: Integer; ModoResposta: AnsiChar): Integer;

implementation

const
  { The Latin-1 character printer byte $A0 + k prints. }
  Kt772Acentos: array[0..63] of Byte = (
    $20, $C0, $C1, $C2, $C3, $C4, $C7, $C8, $C9, $CA, $CB, $CC, $CD, $CE, $CF, $4E,
    $D2, $D3, $D4, $D5, $D6, $4F, $D9, $DA, $DB, $DC, $59, $20, $20, $27, $20, $20,
    $20, $E0, $E1, $E2, $E3, $E4, $E7, $E8, $E9, $EA, $EB, $EC, $ED, $EE, $EF, $6E,
    $F2, $F3, $F4, $F5, $F6, $20, $F9, $FA, $FB, $FC, $79, $20, $20, $20, $20, $20);
  { Letters the printer lacks, and their letters without accents. }
  Kt772SemAcentoLetras: array[0..144] of Word = (
    $00C5, $00C6, $00D0, $00D1, $00D8, $00DD, $00DE, $00DF, $00E5, $00E6, $00F0, $00F1,
    $00F8, $00FD, $00FE, $00FF, $0100, $0101, $0102, $0103, $0104, $0105, $0106, $0107,
    $0108, $0109, $010A, $010B, $010C, $010D, $010E, $010F, $0110, $0111, $0112, $0113,
    $0114, $0115, $0116, $0117, $0118, $0119, $011A, $011B, $011C, $011D, $011E, $011F,
    $0120, $0121, $0122, $0123, $0124, $0125, $0126, $0127, $0128, $0129, $012A, $012B,
    $012C, $012D, $012E, $012F, $0130, $0131, $0132, $0133, $0134, $0135, $0136, $0137,
    $0138, $0139, $013A, $013B, $013C, $013D, $013E, $013F, $0140, $0141, $0142, $0143,
    $0144, $0145, $0146, $0147, $0148, $0149, $014A, $014B, $014C, $014D, $014E, $014F,
    $0150, $0151, $0152, $0153, $0154, $0155, $0156, $0157, $0158, $0159, $015A, $015B,
    $015C, $015D, $015E, $015F, $0160, $0161, $0162, $0163, $0164, $0165, $0166, $0167,
    $0168, $0169, $016A, $016B, $016C, $016D, $016E, $016F, $0170, $0171, $0172, $0173,
    $0174, $0175, $0176, $0177, $0178, $0179, $017A, $017B, $017C, $017D, $017E, $017F,
    $1E9E);
  Kt772SemAcentoTextos: array[0..144] of AnsiString = (
    'A', 'AE', 'D', 'N', 'O', 'Y', 'TH', 'ss', 'a', 'ae', 'd', 'n',
    'o', 'y', 'th', 'y', 'A', 'a', 'A', 'a', 'A', 'a', 'C', 'c',
    'C', 'c', 'C', 'c', 'C', 'c', 'D', 'd', 'D', 'd', 'E', 'e',
    'E', 'e', 'E', 'e', 'E', 'e', 'E', 'e', 'G', 'g', 'G', 'g',
    'G', 'g', 'G', 'g', 'H', 'h', 'H', 'h', 'I', 'i', 'I', 'i',
    'I', 'i', 'I', 'i', 'I', 'i', 'IJ', 'ij', 'J', 'j', 'K', 'k',
    'q', 'L', 'l', 'L', 'l', 'L', 'l', 'L', 'l', 'L', 'l', 'N',
    'n', 'N', 'n', 'N', 'n', 'n', 'N', 'n', 'O', 'o', 'O', 'o',
    'O', 'o', 'OE', 'oe', 'R', 'r', 'R', 'r', 'R', 'r', 'S', 's',
    'S', 's', 'S', 's', 'S', 's', 'T', 't', 'T', 't', 'T', 't',
    'U', 'u', 'U', 'u', 'U', 'u', 'U', 'u', 'U', 'u', 'U', 'u',
    'W', 'w', 'Y', 'y', 'Y', 'Z', 'z', 'Z', 'z', 'Z', 'z', 's',
    'SS');

function Kt772ByteDe(c: Word): Integer;
var
  k: Integer;
begin
  Result := -1;
  if c < $80 then
    Result := c
  else
    for k := 0 to High(Kt772Acentos) do
      if (Kt772Acentos[k] >= $80) and (Kt772Acentos[k] = c) then
        Result := $A0 + k;
end;

function ParaImpressora(const texto: UnicodeString; substituicao: TKt772Substituicao): AnsiString;
var
  i, b, k: Integer;
  c: Word;
  r: AnsiString;
begin
  Result := '';
  i := 1;
  while i <= Length(texto) do
  begin
    c := Ord(texto[i]);
    b := Kt772ByteDe(c);
    if b >= 0 then
      Result := Result + AnsiChar(b)
    else
    begin
      if substituicao = ksRecusa then
        raise EKt772Texto.CreateFmt('U+%.4X at %d has no printer byte', [c, i]);
      if (c >= $D800) and (c <= $DBFF) and (i < Length(texto)) then
        Inc(i);  { one '?' for a character outside the BMP }
      r := '?';
      if substituicao = ksSemAcento then
        for k := 0 to High(Kt772SemAcentoLetras) do
          if Kt772SemAcentoLetras[k] = c then
            r := Kt772SemAcentoTextos[k];
      Result := Result + r;
    end;
    Inc(i);
  end;
end;

function DeImpressora(const bytes: RawByteString): UnicodeString;
var
  i: Integer;
  b: Byte;
begin
  SetLength(Result, Length(bytes));
  for i := 1 to Length(bytes) do
  begin
    b := Ord(bytes[i]);
    if b < $80 then
      Result[i] := WideChar(b)
    else if (b >= $A0) and (b <= $DF) then
      Result[i] := WideChar(Kt772Acentos[b - $A0])
    else
      Result[i] := WideChar($FFFD);
  end;
end;

procedure Kt772Confere(contagem, tamanho: Int64; const nome: string);
begin
  if (contagem < 0) or (contagem > tamanho) then
    raise ERangeError.CreateFmt('%s: count %d for %d bytes', [nome, contagem, tamanho]);
end;

function Kt772Envia(const quadro: AnsiString; comprimento: Cardinal; ModoResposta: AnsiChar): Integer;
begin
  Kt772Confere(comprimento, Length(quadro), 'VEL_Envia');
  Result := VEL_Envia(PAnsiChar(quadro), comprimento, ModoResposta);
end;

function Kt772Resposta(var destino: array of AnsiChar; tamanho: Cardinal): Integer;
begin
  Kt772Confere(tamanho, Length(destino), 'VEL_Resposta');
  if Length(destino) = 0 then
    Exit(VEL_Resposta(nil, tamanho));
  Result := VEL_Resposta(PAnsiChar(@destino[0]), tamanho);
end;

function Kt772ChqCarregaBancos(const tabela: AnsiString; comprimento: Integer; ModoResposta: AnsiChar): Integer;
begin
  Kt772Confere(comprimento, Length(tabela), 'VEL_ChqCarregaBancos');
  Result := VEL_ChqCarregaBancos(PAnsiChar(tabela), comprimento, ModoResposta);
end;

end.
