Attribute VB_Name = "KT772"
' KT772.bas - the exports of KT772_32 for Visual Basic 6.
' Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
'
' Texts are ByVal As String: pass ParaImpressora(text) for text in the
' printer's code page. A buffer that the library writes is ByVal As String
' too: allocate it first, resposta = String$(5120, vbNullChar), and pass its
' length (never more); DeImpressora(Left$(resposta, n)) reads it as text.
' Characters are ByVal As Byte: Asc("1"). Counts are Long (VB6 has no
' unsigned type). Declare always calls with stdcall. When a call returns -1
' and VEL_Erro did not change, Err.LastDllError holds the system's reason
' (GetLastError: 2 no such port, 5 access denied), read right after the call.
Option Explicit

' Error codes left in the register that VEL_Erro reads.
Public Const KT772_ERRO_SEM_NOME_PORTA        As Long = &H20000001  ' the settings text names no port
Public Const KT772_ERRO_PORTA_FECHADA         As Long = &H20000002  ' no port is open
Public Const KT772_ERRO_FILA_CHEIA            As Long = &H20000003  ' 1000 blocks wait: the next one is refused
Public Const KT772_ERRO_TEMPO_ESGOTADO        As Long = &H20000004  ' the reply did not end within the poll budget
Public Const KT772_ERRO_INDICADOR_OU_SELETOR  As Long = &H20000010  ' item sale flag not '0'/'1', or selector not '0'-'3'
Public Const KT772_ERRO_ALIQUOTA              As Long = &H20000011  ' tax code
Public Const KT772_ERRO_DIGITOS               As Long = &H20000012  ' a digit field
Public Const KT772_ERRO_TEXTO_CAMPO           As Long = &H20000013  ' a text field (the encoders' own code)
Public Const KT772_ERRO_QUANTIDADE            As Long = &H20000014  ' a quantity
Public Const KT772_ERRO_PRIMEIRO_VALOR        As Long = &H20000015  ' first value of an item sale, item number
Public Const KT772_ERRO_SEGUNDO_VALOR         As Long = &H20000016  ' second value of an item sale
Public Const KT772_ERRO_DESCRICAO             As Long = &H20000017  ' description of an item sale
Public Const KT772_ERRO_TEXTO_DOIS_CARACTERES As Long = &H20000018  ' two-character text of an item sale
Public Const KT772_ERRO_CODIGO_ITEM           As Long = &H20000019  ' item code
Public Const KT772_ERRO_OPCAO                 As Long = &H2000001A  ' option out of range
Public Const KT772_ERRO_VALOR_DOZE_DIGITOS    As Long = &H2000001B  ' amount field
Public Const KT772_ERRO_LETRA_OU_TIPO         As Long = &H2000001C  ' letter or kind out of range
Public Const KT772_ERRO_TEXTO_COMANDO         As Long = &H2000001D  ' a command's text field
Public Const KT772_ERRO_LETRA                 As Long = &H2000001E  ' letter not 'A' to 'P'
Public Const KT772_ERRO_NUMERO_SEIS_DIGITOS   As Long = &H2000001F  ' 6-digit number field
Public Const KT772_ERRO_TIPO_LEITURA          As Long = &H20000020  ' reading type of VEL_LeMF
Public Const KT772_ERRO_DATA_HORA             As Long = &H20000021  ' date or date and time
Public Const KT772_ERRO_FORMATO_DATA          As Long = &H20000022  ' date layout (the encoder's own code)
Public Const KT772_ERRO_SELETOR_RETRANSMISSAO As Long = &H20000023  ' selector of VEL_Retrans
Public Const KT772_ERRO_TAXA_ALIQUOTA         As Long = &H20000024  ' tax rate of VEL_CargaAliquota
Public Const KT772_ERRO_SEGUNDO_CARACTERE     As Long = &H20000025  ' second character of VEL_PersonaMens
Public Const KT772_ERRO_SELETOR_ALIQUOTA      As Long = &H20000026  ' selector of VEL_CargaAliquota
Public Const KT772_ERRO_LETRAS_INTERVENCAO    As Long = &H20000027  ' letters of VEL_Intervencao
Public Const KT772_ERRO_NUMERO                As Long = &H20000028  ' intervention number, bank number, cheque amount, bank table
Public Const KT772_ERRO_CANAL                 As Long = &H20000029  ' cheque channel
Public Const KT772_ERRO_ENDERECO_BLOCO        As Long = &H2000002C  ' block address
Public Const KT772_ERRO_DIGITO_ESTENDIDA      As Long = &H2000003C  ' digit of VEL_DescEstendida

Public Declare Function VEL_AbreSerial Lib "KT772_32.dll" (ByVal configuracao As String) As Long
Public Declare Function VEL_FechaSerial Lib "KT772_32.dll" () As Long
Public Declare Function VEL_Envia Lib "KT772_32.dll" (ByVal quadro As String, ByVal comprimento As Long, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sEnvia Lib "KT772_32.dll" (ByVal quadro As String, ByVal comprimento As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Status Lib "KT772_32.dll" () As Long
Public Declare Function VEL_Resposta Lib "KT772_32.dll" (ByVal destino As String, ByVal tamanho As Long) As Long
Public Declare Function VEL_sResposta Lib "KT772_32.dll" (ByVal destino As String, ByVal tamanho As String) As Long
Public Declare Function VEL_Erro Lib "KT772_32.dll" () As Long
Public Declare Function VEL_LeVersaoDLL Lib "KT772_32.dll" () As Long
Public Declare Function VEL_AbreCupomFiscal Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sAbreCupomFiscal Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_CancelaItem Lib "KT772_32.dll" (ByVal item As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sCancelaItem Lib "KT772_32.dll" (ByVal item As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Subtotal Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sSubtotal Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_Totaliza Lib "KT772_32.dll" (ByVal opcao As Byte, ByVal valor As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sTotaliza Lib "KT772_32.dll" (ByVal opcao As String, ByVal valor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_DescFormPag Lib "KT772_32.dll" (ByVal letra As Byte, ByVal valor As String, ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDescFormPag Lib "KT772_32.dll" (ByVal letra As String, ByVal valor As String, ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_IdentConsum Lib "KT772_32.dll" (ByVal consumidor As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sIdentConsum Lib "KT772_32.dll" (ByVal consumidor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_FechaCupom Lib "KT772_32.dll" (ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sFechaCupom Lib "KT772_32.dll" (ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_CupomAdicional Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sCupomAdicional Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_CancelaDoc Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sCancelaDoc Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc1Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc1Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc2Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc2Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc3Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc3Lin6Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc1Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc1Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc2Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc2Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Desc3Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDesc3Lin13Dig Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_DescPreUn3d Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDescPreUn3d Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_DescPreUn3dF53 Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDescPreUn3dF53 Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal indicador As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_DescEstendida Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal seletor As Byte, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal digito As Byte, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sDescEstendida Lib "KT772_32.dll" (ByVal aliquota As String, ByVal codigo As String, ByVal seletor As String, ByVal quantidade As String, ByVal valor1 As String, ByVal valor2 As String, ByVal digito As String, ByVal texto2 As String, ByVal descricao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_CriaCNF Lib "KT772_32.dll" (ByVal tipo As Byte, ByVal nome As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sCriaCNF Lib "KT772_32.dll" (ByVal tipo As String, ByVal nome As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_AbreCNFV Lib "KT772_32.dll" (ByVal letra1 As Byte, ByVal letra2 As Byte, ByVal numero As String, ByVal valor As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sAbreCNFV Lib "KT772_32.dll" (ByVal letra1 As String, ByVal letra2 As String, ByVal numero As String, ByVal valor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_AbreCNFNV Lib "KT772_32.dll" (ByVal letra As Byte, ByVal opcao As Byte, ByVal campoOpcao As String, ByVal valor As String, ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sAbreCNFNV Lib "KT772_32.dll" (ByVal letra As String, ByVal opcao As String, ByVal campoOpcao As String, ByVal valor As String, ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Estorno Lib "KT772_32.dll" (ByVal letra1 As Byte, ByVal letra2 As Byte, ByVal numero As String, ByVal valor As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sEstorno Lib "KT772_32.dll" (ByVal letra1 As String, ByVal letra2 As String, ByVal numero As String, ByVal valor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_AbreX Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sAbreX Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LinhaX Lib "KT772_32.dll" (ByVal linha As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLinhaX Lib "KT772_32.dll" (ByVal linha As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_FechaX Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sFechaX Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeituraX Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeituraX Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_ImpHora Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sImpHora Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeMF Lib "KT772_32.dll" (ByVal tipo As Byte, ByVal inicio As String, ByVal fim As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeMF Lib "KT772_32.dll" (ByVal tipo As String, ByVal inicio As String, ByVal fim As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ReducaoZ Lib "KT772_32.dll" (ByVal dataHora As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sReducaoZ Lib "KT772_32.dll" (ByVal dataHora As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Retrans Lib "KT772_32.dll" (ByVal seletor As Byte, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sRetrans Lib "KT772_32.dll" (ByVal seletor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_RecuaCabeca Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sRecuaCabeca Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_PersonaMens Lib "KT772_32.dll" (ByVal seletor As Byte, ByVal segundo As Byte, ByVal terceiro As Byte, ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sPersonaMens Lib "KT772_32.dll" (ByVal seletor As String, ByVal segundo As String, ByVal terceiro As String, ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_CargaAliquota Lib "KT772_32.dll" (ByVal seletor As Byte, ByVal taxa As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sCargaAliquota Lib "KT772_32.dll" (ByVal seletor As String, ByVal taxa As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ConfigIF Lib "KT772_32.dll" (ByVal configuracao As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sConfigIF Lib "KT772_32.dll" (ByVal configuracao As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_GravaProprietario Lib "KT772_32.dll" (ByVal data As String, ByVal texto1 As String, ByVal texto2 As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sGravaProprietario Lib "KT772_32.dll" (ByVal data As String, ByVal texto1 As String, ByVal texto2 As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_GravaMoeda Lib "KT772_32.dll" (ByVal data As String, ByVal moeda As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sGravaMoeda Lib "KT772_32.dll" (ByVal data As String, ByVal moeda As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Intervencao Lib "KT772_32.dll" (ByVal dataHora As String, ByVal letra1 As Byte, ByVal letra2 As Byte, ByVal letra3 As Byte, ByVal texto2 As String, ByVal numero As String, ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sIntervencao Lib "KT772_32.dll" (ByVal dataHora As String, ByVal letra1 As String, ByVal letra2 As String, ByVal letra3 As String, ByVal texto2 As String, ByVal numero As String, ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_HVerao Lib "KT772_32.dll" (ByVal indicador As Byte, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sHVerao Lib "KT772_32.dll" (ByVal indicador As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeModelo Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeModelo Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeVersao Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeVersao Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeDataMF Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeDataMF Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeConfig Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeConfig Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeRelogio Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeRelogio Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeAliquotas Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeAliquotas Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeCliche Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeCliche Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeIdent Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeIdent Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeMensPer Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeMensPer Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeEstadoDoc Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeEstadoDoc Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeRegsFiscais Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeRegsFiscais Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeRegsNaoFiscais Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeRegsNaoFiscais Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeDatasFiscais Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeDatasFiscais Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeStatus Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeStatus Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeBlocoMF Lib "KT772_32.dll" (ByVal endereco As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeBlocoMF Lib "KT772_32.dll" (ByVal endereco As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeBlocoMT Lib "KT772_32.dll" (ByVal endereco As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeBlocoMT Lib "KT772_32.dll" (ByVal endereco As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_LeInfoUser Lib "KT772_32.dll" (ByVal item As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sLeInfoUser Lib "KT772_32.dll" (ByVal item As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqCanal Lib "KT772_32.dll" (ByVal canal As Byte, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqCanal Lib "KT772_32.dll" (ByVal canal As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqBanco Lib "KT772_32.dll" (ByVal banco As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqBanco Lib "KT772_32.dll" (ByVal banco As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqCidade Lib "KT772_32.dll" (ByVal cidade As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqCidade Lib "KT772_32.dll" (ByVal cidade As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqData Lib "KT772_32.dll" (ByVal data As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqData Lib "KT772_32.dll" (ByVal data As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqFavorecido Lib "KT772_32.dll" (ByVal favorecido As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqFavorecido Lib "KT772_32.dll" (ByVal favorecido As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqValor Lib "KT772_32.dll" (ByVal valor As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqValor Lib "KT772_32.dll" (ByVal valor As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqTexto Lib "KT772_32.dll" (ByVal texto As String, ByVal terminador As Long, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqTexto Lib "KT772_32.dll" (ByVal texto As String, ByVal terminador As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqLeInfo Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqLeInfo Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqCarregaBancos Lib "KT772_32.dll" (ByVal tabela As String, ByVal comprimento As Long, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqCarregaBancos Lib "KT772_32.dll" (ByVal tabela As String, ByVal comprimento As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqCorrigeBanco Lib "KT772_32.dll" (ByVal entrada As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqCorrigeBanco Lib "KT772_32.dll" (ByVal entrada As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_ChqLeTabCheques Lib "KT772_32.dll" (ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sChqLeTabCheques Lib "KT772_32.dll" (ByVal ModoResposta As String) As Long
Public Declare Function VEL_Autentica Lib "KT772_32.dll" (ByVal texto As String, ByVal ModoResposta As Byte) As Long
Public Declare Function VEL_sAutentica Lib "KT772_32.dll" (ByVal texto As String, ByVal ModoResposta As String) As Long
Public Declare Function VEL_Guilhotina Lib "KT772_32.dll" () As Long
Public Declare Function VEL_sGuilhotina Lib "KT772_32.dll" () As Long
Public Declare Function VEL_AbreGaveta Lib "KT772_32.dll" () As Long
Public Declare Function VEL_sAbreGaveta Lib "KT772_32.dll" () As Long
Public Declare Function VEL_MontaMapaResumo Lib "KT772_32.dll" () As Long
Public Declare Function VEL_sMontaMapaResumo Lib "KT772_32.dll" () As Long

' What becomes of a character the printer has no byte for (ParaImpressora).
Public Const KT772_RECUSA As Long = 0        ' an error (Err.Raise)
Public Const KT772_SEM_ACENTO As Long = 1    ' the letter without its accent; "?" for anything else
Public Const KT772_INTERROGACAO As Long = 2  ' "?"

' Text in the printer's code page, for the String arguments: ASCII as it is,
' the accented letters of the printer's accent table as their bytes &HA0-&HDF.
' The String returned holds those bytes as the system's ANSI code page reads
' them, so that Declare's ANSI conversion gives them back (exact on the
' single-byte code pages, 1252 among them). A String you pass without it goes
' through Declare's conversion alone (the raw path).
Public Function ParaImpressora(ByVal texto As String, Optional ByVal substituicao As Long = KT772_RECUSA) As String
    Dim bytes() As Byte, n As Long, i As Long, c As Long, b As Long, k As Long, r As String
    If Len(texto) = 0 Then Exit Function
    ReDim bytes(0 To 2 * Len(texto) - 1)
    i = 1
    Do While i <= Len(texto)
        c = AscW(Mid$(texto, i, 1)) And &HFFFF&
        b = Kt772ByteDe(c)
        If b >= 0 Then
            bytes(n) = b: n = n + 1
        Else
            If substituicao = KT772_RECUSA Then
                Err.Raise vbObjectError + 772, "KT772", "U+" & Right$("000" & Hex$(c), 4) & " at " & i & " has no printer byte"
            End If
            If c >= &HD800& And c <= &HDBFF& And i < Len(texto) Then i = i + 1
            If substituicao = KT772_SEM_ACENTO Then r = Kt772SemAcento(c) Else r = "?"
            For k = 1 To Len(r)
                bytes(n) = Asc(Mid$(r, k, 1)): n = n + 1
            Next
        End If
        i = i + 1
    Loop
    ReDim Preserve bytes(0 To n - 1)
    ParaImpressora = StrConv(bytes, vbUnicode)
End Function

' Reply bytes (the first n characters of a VEL_Resposta buffer) as text, with
' the same table; ChrW(&HFFFD) for a byte without a character.
Public Function DeImpressora(ByVal resposta As String) As String
    Dim bytes() As Byte, i As Long, b As Long, s As String
    If Len(resposta) = 0 Then Exit Function
    bytes = StrConv(resposta, vbFromUnicode)
    For i = 0 To UBound(bytes)
        b = bytes(i)
        If b < &H80& Then
            s = s & ChrW(b)
        ElseIf b >= &HA0& And b <= &HDF& Then
            s = s & ChrW(Kt772Acento(b - &HA0&))
        Else
            s = s & ChrW(&HFFFD)
        End If
    Next
    DeImpressora = s
End Function

Private Function Kt772ByteDe(ByVal c As Long) As Long
    If c < &H80& Then Kt772ByteDe = c: Exit Function
    Select Case c
    Case &HC0&: Kt772ByteDe = &HA1&
    Case &HC1&: Kt772ByteDe = &HA2&
    Case &HC2&: Kt772ByteDe = &HA3&
    Case &HC3&: Kt772ByteDe = &HA4&
    Case &HC4&: Kt772ByteDe = &HA5&
    Case &HC7&: Kt772ByteDe = &HA6&
    Case &HC8&: Kt772ByteDe = &HA7&
    Case &HC9&: Kt772ByteDe = &HA8&
    Case &HCA&: Kt772ByteDe = &HA9&
    Case &HCB&: Kt772ByteDe = &HAA&
    Case &HCC&: Kt772ByteDe = &HAB&
    Case &HCD&: Kt772ByteDe = &HAC&
    Case &HCE&: Kt772ByteDe = &HAD&
    Case &HCF&: Kt772ByteDe = &HAE&
    Case &HD2&: Kt772ByteDe = &HB0&
    Case &HD3&: Kt772ByteDe = &HB1&
    Case &HD4&: Kt772ByteDe = &HB2&
    Case &HD5&: Kt772ByteDe = &HB3&
    Case &HD6&: Kt772ByteDe = &HB4&
    Case &HD9&: Kt772ByteDe = &HB6&
    Case &HDA&: Kt772ByteDe = &HB7&
    Case &HDB&: Kt772ByteDe = &HB8&
    Case &HDC&: Kt772ByteDe = &HB9&
    Case &HE0&: Kt772ByteDe = &HC1&
    Case &HE1&: Kt772ByteDe = &HC2&
    Case &HE2&: Kt772ByteDe = &HC3&
    Case &HE3&: Kt772ByteDe = &HC4&
    Case &HE4&: Kt772ByteDe = &HC5&
    Case &HE7&: Kt772ByteDe = &HC6&
    Case &HE8&: Kt772ByteDe = &HC7&
    Case &HE9&: Kt772ByteDe = &HC8&
    Case &HEA&: Kt772ByteDe = &HC9&
    Case &HEB&: Kt772ByteDe = &HCA&
    Case &HEC&: Kt772ByteDe = &HCB&
    Case &HED&: Kt772ByteDe = &HCC&
    Case &HEE&: Kt772ByteDe = &HCD&
    Case &HEF&: Kt772ByteDe = &HCE&
    Case &HF2&: Kt772ByteDe = &HD0&
    Case &HF3&: Kt772ByteDe = &HD1&
    Case &HF4&: Kt772ByteDe = &HD2&
    Case &HF5&: Kt772ByteDe = &HD3&
    Case &HF6&: Kt772ByteDe = &HD4&
    Case &HF9&: Kt772ByteDe = &HD6&
    Case &HFA&: Kt772ByteDe = &HD7&
    Case &HFB&: Kt772ByteDe = &HD8&
    Case &HFC&: Kt772ByteDe = &HD9&
    Case Else: Kt772ByteDe = -1
    End Select
End Function

Private Function Kt772Acento(ByVal k As Long) As Long
    Kt772Acento = Choose(k + 1, _
        &H20&, &HC0&, &HC1&, &HC2&, &HC3&, &HC4&, &HC7&, &HC8&, &HC9&, &HCA&, &HCB&, &HCC&, &HCD&, &HCE&, &HCF&, &H4E&, _
        &HD2&, &HD3&, &HD4&, &HD5&, &HD6&, &H4F&, &HD9&, &HDA&, &HDB&, &HDC&, &H59&, &H20&, &H20&, &H27&, &H20&, &H20&, _
        &H20&, &HE0&, &HE1&, &HE2&, &HE3&, &HE4&, &HE7&, &HE8&, &HE9&, &HEA&, &HEB&, &HEC&, &HED&, &HEE&, &HEF&, &H6E&, _
        &HF2&, &HF3&, &HF4&, &HF5&, &HF6&, &H20&, &HF9&, &HFA&, &HFB&, &HFC&, &H79&, &H20&, &H20&, &H20&, &H20&, &H20&)
End Function

Private Function Kt772SemAcento(ByVal c As Long) As String
    Select Case c
    Case &HC5&: Kt772SemAcento = "A"
    Case &HC6&: Kt772SemAcento = "AE"
    Case &HD0&: Kt772SemAcento = "D"
    Case &HD1&: Kt772SemAcento = "N"
    Case &HD8&: Kt772SemAcento = "O"
    Case &HDD&: Kt772SemAcento = "Y"
    Case &HDE&: Kt772SemAcento = "TH"
    Case &HDF&: Kt772SemAcento = "ss"
    Case &HE5&: Kt772SemAcento = "a"
    Case &HE6&: Kt772SemAcento = "ae"
    Case &HF0&: Kt772SemAcento = "d"
    Case &HF1&: Kt772SemAcento = "n"
    Case &HF8&: Kt772SemAcento = "o"
    Case &HFD&: Kt772SemAcento = "y"
    Case &HFE&: Kt772SemAcento = "th"
    Case &HFF&: Kt772SemAcento = "y"
    Case &H100&: Kt772SemAcento = "A"
    Case &H101&: Kt772SemAcento = "a"
    Case &H102&: Kt772SemAcento = "A"
    Case &H103&: Kt772SemAcento = "a"
    Case &H104&: Kt772SemAcento = "A"
    Case &H105&: Kt772SemAcento = "a"
    Case &H106&: Kt772SemAcento = "C"
    Case &H107&: Kt772SemAcento = "c"
    Case &H108&: Kt772SemAcento = "C"
    Case &H109&: Kt772SemAcento = "c"
    Case &H10A&: Kt772SemAcento = "C"
    Case &H10B&: Kt772SemAcento = "c"
    Case &H10C&: Kt772SemAcento = "C"
    Case &H10D&: Kt772SemAcento = "c"
    Case &H10E&: Kt772SemAcento = "D"
    Case &H10F&: Kt772SemAcento = "d"
    Case &H110&: Kt772SemAcento = "D"
    Case &H111&: Kt772SemAcento = "d"
    Case &H112&: Kt772SemAcento = "E"
    Case &H113&: Kt772SemAcento = "e"
    Case &H114&: Kt772SemAcento = "E"
    Case &H115&: Kt772SemAcento = "e"
    Case &H116&: Kt772SemAcento = "E"
    Case &H117&: Kt772SemAcento = "e"
    Case &H118&: Kt772SemAcento = "E"
    Case &H119&: Kt772SemAcento = "e"
    Case &H11A&: Kt772SemAcento = "E"
    Case &H11B&: Kt772SemAcento = "e"
    Case &H11C&: Kt772SemAcento = "G"
    Case &H11D&: Kt772SemAcento = "g"
    Case &H11E&: Kt772SemAcento = "G"
    Case &H11F&: Kt772SemAcento = "g"
    Case &H120&: Kt772SemAcento = "G"
    Case &H121&: Kt772SemAcento = "g"
    Case &H122&: Kt772SemAcento = "G"
    Case &H123&: Kt772SemAcento = "g"
    Case &H124&: Kt772SemAcento = "H"
    Case &H125&: Kt772SemAcento = "h"
    Case &H126&: Kt772SemAcento = "H"
    Case &H127&: Kt772SemAcento = "h"
    Case &H128&: Kt772SemAcento = "I"
    Case &H129&: Kt772SemAcento = "i"
    Case &H12A&: Kt772SemAcento = "I"
    Case &H12B&: Kt772SemAcento = "i"
    Case &H12C&: Kt772SemAcento = "I"
    Case &H12D&: Kt772SemAcento = "i"
    Case &H12E&: Kt772SemAcento = "I"
    Case &H12F&: Kt772SemAcento = "i"
    Case &H130&: Kt772SemAcento = "I"
    Case &H131&: Kt772SemAcento = "i"
    Case &H132&: Kt772SemAcento = "IJ"
    Case &H133&: Kt772SemAcento = "ij"
    Case &H134&: Kt772SemAcento = "J"
    Case &H135&: Kt772SemAcento = "j"
    Case &H136&: Kt772SemAcento = "K"
    Case &H137&: Kt772SemAcento = "k"
    Case &H138&: Kt772SemAcento = "q"
    Case &H139&: Kt772SemAcento = "L"
    Case &H13A&: Kt772SemAcento = "l"
    Case &H13B&: Kt772SemAcento = "L"
    Case &H13C&: Kt772SemAcento = "l"
    Case &H13D&: Kt772SemAcento = "L"
    Case &H13E&: Kt772SemAcento = "l"
    Case &H13F&: Kt772SemAcento = "L"
    Case &H140&: Kt772SemAcento = "l"
    Case &H141&: Kt772SemAcento = "L"
    Case &H142&: Kt772SemAcento = "l"
    Case &H143&: Kt772SemAcento = "N"
    Case &H144&: Kt772SemAcento = "n"
    Case &H145&: Kt772SemAcento = "N"
    Case &H146&: Kt772SemAcento = "n"
    Case &H147&: Kt772SemAcento = "N"
    Case &H148&: Kt772SemAcento = "n"
    Case &H149&: Kt772SemAcento = "n"
    Case &H14A&: Kt772SemAcento = "N"
    Case &H14B&: Kt772SemAcento = "n"
    Case &H14C&: Kt772SemAcento = "O"
    Case &H14D&: Kt772SemAcento = "o"
    Case &H14E&: Kt772SemAcento = "O"
    Case &H14F&: Kt772SemAcento = "o"
    Case &H150&: Kt772SemAcento = "O"
    Case &H151&: Kt772SemAcento = "o"
    Case &H152&: Kt772SemAcento = "OE"
    Case &H153&: Kt772SemAcento = "oe"
    Case &H154&: Kt772SemAcento = "R"
    Case &H155&: Kt772SemAcento = "r"
    Case &H156&: Kt772SemAcento = "R"
    Case &H157&: Kt772SemAcento = "r"
    Case &H158&: Kt772SemAcento = "R"
    Case &H159&: Kt772SemAcento = "r"
    Case &H15A&: Kt772SemAcento = "S"
    Case &H15B&: Kt772SemAcento = "s"
    Case &H15C&: Kt772SemAcento = "S"
    Case &H15D&: Kt772SemAcento = "s"
    Case &H15E&: Kt772SemAcento = "S"
    Case &H15F&: Kt772SemAcento = "s"
    Case &H160&: Kt772SemAcento = "S"
    Case &H161&: Kt772SemAcento = "s"
    Case &H162&: Kt772SemAcento = "T"
    Case &H163&: Kt772SemAcento = "t"
    Case &H164&: Kt772SemAcento = "T"
    Case &H165&: Kt772SemAcento = "t"
    Case &H166&: Kt772SemAcento = "T"
    Case &H167&: Kt772SemAcento = "t"
    Case &H168&: Kt772SemAcento = "U"
    Case &H169&: Kt772SemAcento = "u"
    Case &H16A&: Kt772SemAcento = "U"
    Case &H16B&: Kt772SemAcento = "u"
    Case &H16C&: Kt772SemAcento = "U"
    Case &H16D&: Kt772SemAcento = "u"
    Case &H16E&: Kt772SemAcento = "U"
    Case &H16F&: Kt772SemAcento = "u"
    Case &H170&: Kt772SemAcento = "U"
    Case &H171&: Kt772SemAcento = "u"
    Case &H172&: Kt772SemAcento = "U"
    Case &H173&: Kt772SemAcento = "u"
    Case &H174&: Kt772SemAcento = "W"
    Case &H175&: Kt772SemAcento = "w"
    Case &H176&: Kt772SemAcento = "Y"
    Case &H177&: Kt772SemAcento = "y"
    Case &H178&: Kt772SemAcento = "Y"
    Case &H179&: Kt772SemAcento = "Z"
    Case &H17A&: Kt772SemAcento = "z"
    Case &H17B&: Kt772SemAcento = "Z"
    Case &H17C&: Kt772SemAcento = "z"
    Case &H17D&: Kt772SemAcento = "Z"
    Case &H17E&: Kt772SemAcento = "z"
    Case &H17F&: Kt772SemAcento = "s"
    Case &H1E9E&: Kt772SemAcento = "SS"
    Case Else: Kt772SemAcento = "?"
    End Select
End Function
