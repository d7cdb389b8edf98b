Attribute VB_Name = "KT772"
' KT772.bas - the exports of KT772_32 for Visual Basic 6.
' Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
'
' Texts are ByVal As String. A buffer that the library writes is ByVal As
' String too: allocate it first, resposta = String$(5120, vbNullChar), and
' pass its length. Characters are ByVal As Byte: Asc("1"). Counts are Long
' (VB6 has no unsigned type). Declare always calls with stdcall.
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
