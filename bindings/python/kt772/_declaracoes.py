"""ctypes declarations of every export of KT772_32.

Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
"""
import ctypes

# One ctypes type for each parameter kind of the export list.
TEXTO = ctypes.c_char_p                # T  const char*
BUFFER = ctypes.POINTER(ctypes.c_char)  # D  char*, the caller's buffer
CARACTERE = ctypes.c_char              # C  char
NUMERO = ctypes.c_int32                # N  int32_t
CONTAGEM = ctypes.c_uint32             # U  uint32_t
BYTE = ctypes.c_int32                  # B  int32_t, low byte used

# Error codes left in the register that VEL_Erro reads.
KT772_ERRO_SEM_NOME_PORTA        = 0x20000001  # the settings text names no port
KT772_ERRO_PORTA_FECHADA         = 0x20000002  # no port is open
KT772_ERRO_FILA_CHEIA            = 0x20000003  # 1000 blocks wait: the next one is refused
KT772_ERRO_TEMPO_ESGOTADO        = 0x20000004  # the reply did not end within the poll budget
KT772_ERRO_INDICADOR_OU_SELETOR  = 0x20000010  # item sale flag not '0'/'1', or selector not '0'-'3'
KT772_ERRO_ALIQUOTA              = 0x20000011  # tax code
KT772_ERRO_DIGITOS               = 0x20000012  # a digit field
KT772_ERRO_TEXTO_CAMPO           = 0x20000013  # a text field (the encoders' own code)
KT772_ERRO_QUANTIDADE            = 0x20000014  # a quantity
KT772_ERRO_PRIMEIRO_VALOR        = 0x20000015  # first value of an item sale, item number
KT772_ERRO_SEGUNDO_VALOR         = 0x20000016  # second value of an item sale
KT772_ERRO_DESCRICAO             = 0x20000017  # description of an item sale
KT772_ERRO_TEXTO_DOIS_CARACTERES = 0x20000018  # two-character text of an item sale
KT772_ERRO_CODIGO_ITEM           = 0x20000019  # item code
KT772_ERRO_OPCAO                 = 0x2000001A  # option out of range
KT772_ERRO_VALOR_DOZE_DIGITOS    = 0x2000001B  # amount field
KT772_ERRO_LETRA_OU_TIPO         = 0x2000001C  # letter or kind out of range
KT772_ERRO_TEXTO_COMANDO         = 0x2000001D  # a command's text field
KT772_ERRO_LETRA                 = 0x2000001E  # letter not 'A' to 'P'
KT772_ERRO_NUMERO_SEIS_DIGITOS   = 0x2000001F  # 6-digit number field
KT772_ERRO_TIPO_LEITURA          = 0x20000020  # reading type of VEL_LeMF
KT772_ERRO_DATA_HORA             = 0x20000021  # date or date and time
KT772_ERRO_FORMATO_DATA          = 0x20000022  # date layout (the encoder's own code)
KT772_ERRO_SELETOR_RETRANSMISSAO = 0x20000023  # selector of VEL_Retrans
KT772_ERRO_TAXA_ALIQUOTA         = 0x20000024  # tax rate of VEL_CargaAliquota
KT772_ERRO_SEGUNDO_CARACTERE     = 0x20000025  # second character of VEL_PersonaMens
KT772_ERRO_SELETOR_ALIQUOTA      = 0x20000026  # selector of VEL_CargaAliquota
KT772_ERRO_LETRAS_INTERVENCAO    = 0x20000027  # letters of VEL_Intervencao
KT772_ERRO_NUMERO                = 0x20000028  # intervention number, bank number, cheque amount, bank table
KT772_ERRO_CANAL                 = 0x20000029  # cheque channel
KT772_ERRO_ENDERECO_BLOCO        = 0x2000002C  # block address
KT772_ERRO_DIGITO_ESTENDIDA      = 0x2000003C  # digit of VEL_DescEstendida

NOMES_ERRO = {
    KT772_ERRO_SEM_NOME_PORTA: 'KT772_ERRO_SEM_NOME_PORTA',
    KT772_ERRO_PORTA_FECHADA: 'KT772_ERRO_PORTA_FECHADA',
    KT772_ERRO_FILA_CHEIA: 'KT772_ERRO_FILA_CHEIA',
    KT772_ERRO_TEMPO_ESGOTADO: 'KT772_ERRO_TEMPO_ESGOTADO',
    KT772_ERRO_INDICADOR_OU_SELETOR: 'KT772_ERRO_INDICADOR_OU_SELETOR',
    KT772_ERRO_ALIQUOTA: 'KT772_ERRO_ALIQUOTA',
    KT772_ERRO_DIGITOS: 'KT772_ERRO_DIGITOS',
    KT772_ERRO_TEXTO_CAMPO: 'KT772_ERRO_TEXTO_CAMPO',
    KT772_ERRO_QUANTIDADE: 'KT772_ERRO_QUANTIDADE',
    KT772_ERRO_PRIMEIRO_VALOR: 'KT772_ERRO_PRIMEIRO_VALOR',
    KT772_ERRO_SEGUNDO_VALOR: 'KT772_ERRO_SEGUNDO_VALOR',
    KT772_ERRO_DESCRICAO: 'KT772_ERRO_DESCRICAO',
    KT772_ERRO_TEXTO_DOIS_CARACTERES: 'KT772_ERRO_TEXTO_DOIS_CARACTERES',
    KT772_ERRO_CODIGO_ITEM: 'KT772_ERRO_CODIGO_ITEM',
    KT772_ERRO_OPCAO: 'KT772_ERRO_OPCAO',
    KT772_ERRO_VALOR_DOZE_DIGITOS: 'KT772_ERRO_VALOR_DOZE_DIGITOS',
    KT772_ERRO_LETRA_OU_TIPO: 'KT772_ERRO_LETRA_OU_TIPO',
    KT772_ERRO_TEXTO_COMANDO: 'KT772_ERRO_TEXTO_COMANDO',
    KT772_ERRO_LETRA: 'KT772_ERRO_LETRA',
    KT772_ERRO_NUMERO_SEIS_DIGITOS: 'KT772_ERRO_NUMERO_SEIS_DIGITOS',
    KT772_ERRO_TIPO_LEITURA: 'KT772_ERRO_TIPO_LEITURA',
    KT772_ERRO_DATA_HORA: 'KT772_ERRO_DATA_HORA',
    KT772_ERRO_FORMATO_DATA: 'KT772_ERRO_FORMATO_DATA',
    KT772_ERRO_SELETOR_RETRANSMISSAO: 'KT772_ERRO_SELETOR_RETRANSMISSAO',
    KT772_ERRO_TAXA_ALIQUOTA: 'KT772_ERRO_TAXA_ALIQUOTA',
    KT772_ERRO_SEGUNDO_CARACTERE: 'KT772_ERRO_SEGUNDO_CARACTERE',
    KT772_ERRO_SELETOR_ALIQUOTA: 'KT772_ERRO_SELETOR_ALIQUOTA',
    KT772_ERRO_LETRAS_INTERVENCAO: 'KT772_ERRO_LETRAS_INTERVENCAO',
    KT772_ERRO_NUMERO: 'KT772_ERRO_NUMERO',
    KT772_ERRO_CANAL: 'KT772_ERRO_CANAL',
    KT772_ERRO_ENDERECO_BLOCO: 'KT772_ERRO_ENDERECO_BLOCO',
    KT772_ERRO_DIGITO_ESTENDIDA: 'KT772_ERRO_DIGITO_ESTENDIDA',
}

# Position of each count -> position of the block or buffer whose bytes it counts.
CONTAGENS = {
    'VEL_Envia': {1: 0},
    'VEL_sEnvia': {1: 0},
    'VEL_Resposta': {1: 0},
    'VEL_sResposta': {1: 0},
    'VEL_ChqCarregaBancos': {1: 0},
    'VEL_sChqCarregaBancos': {1: 0},
}

# Parameter names of each export, from the header.
PARAMETROS = {
    'VEL_AbreSerial': ('configuracao',),
    'VEL_FechaSerial': (),
    'VEL_Envia': ('quadro', 'comprimento', 'ModoResposta'),
    'VEL_sEnvia': ('quadro', 'comprimento', 'ModoResposta'),
    'VEL_Status': (),
    'VEL_Resposta': ('destino', 'tamanho'),
    'VEL_sResposta': ('destino', 'tamanho'),
    'VEL_Erro': (),
    'VEL_LeVersaoDLL': (),
    'VEL_AbreCupomFiscal': ('ModoResposta',),
    'VEL_sAbreCupomFiscal': ('ModoResposta',),
    'VEL_CancelaItem': ('item', 'ModoResposta'),
    'VEL_sCancelaItem': ('item', 'ModoResposta'),
    'VEL_Subtotal': ('ModoResposta',),
    'VEL_sSubtotal': ('ModoResposta',),
    'VEL_Totaliza': ('opcao', 'valor', 'ModoResposta'),
    'VEL_sTotaliza': ('opcao', 'valor', 'ModoResposta'),
    'VEL_DescFormPag': ('letra', 'valor', 'texto', 'ModoResposta'),
    'VEL_sDescFormPag': ('letra', 'valor', 'texto', 'ModoResposta'),
    'VEL_IdentConsum': ('consumidor', 'ModoResposta'),
    'VEL_sIdentConsum': ('consumidor', 'ModoResposta'),
    'VEL_FechaCupom': ('texto', 'ModoResposta'),
    'VEL_sFechaCupom': ('texto', 'ModoResposta'),
    'VEL_CupomAdicional': ('ModoResposta',),
    'VEL_sCupomAdicional': ('ModoResposta',),
    'VEL_CancelaDoc': ('ModoResposta',),
    'VEL_sCancelaDoc': ('ModoResposta',),
    'VEL_Desc1Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'descricao', 'ModoResposta'),
    'VEL_sDesc1Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'descricao', 'ModoResposta'),
    'VEL_Desc2Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDesc2Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_Desc3Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDesc3Lin6Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_Desc1Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'descricao', 'ModoResposta'),
    'VEL_sDesc1Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'descricao', 'ModoResposta'),
    'VEL_Desc2Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDesc2Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_Desc3Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDesc3Lin13Dig': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_DescPreUn3d': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDescPreUn3d': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_DescPreUn3dF53': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDescPreUn3dF53': ('aliquota', 'codigo', 'indicador', 'quantidade', 'valor1', 'valor2', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_DescEstendida': ('aliquota', 'codigo', 'seletor', 'quantidade', 'valor1', 'valor2', 'digito', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_sDescEstendida': ('aliquota', 'codigo', 'seletor', 'quantidade', 'valor1', 'valor2', 'digito', 'texto2', 'descricao', 'ModoResposta'),
    'VEL_CriaCNF': ('tipo', 'nome', 'ModoResposta'),
    'VEL_sCriaCNF': ('tipo', 'nome', 'ModoResposta'),
    'VEL_AbreCNFV': ('letra1', 'letra2', 'numero', 'valor', 'ModoResposta'),
    'VEL_sAbreCNFV': ('letra1', 'letra2', 'numero', 'valor', 'ModoResposta'),
    'VEL_AbreCNFNV': ('letra', 'opcao', 'campoOpcao', 'valor', 'texto', 'ModoResposta'),
    'VEL_sAbreCNFNV': ('letra', 'opcao', 'campoOpcao', 'valor', 'texto', 'ModoResposta'),
    'VEL_Estorno': ('letra1', 'letra2', 'numero', 'valor', 'ModoResposta'),
    'VEL_sEstorno': ('letra1', 'letra2', 'numero', 'valor', 'ModoResposta'),
    'VEL_AbreX': ('ModoResposta',),
    'VEL_sAbreX': ('ModoResposta',),
    'VEL_LinhaX': ('linha', 'ModoResposta'),
    'VEL_sLinhaX': ('linha', 'ModoResposta'),
    'VEL_FechaX': ('ModoResposta',),
    'VEL_sFechaX': ('ModoResposta',),
    'VEL_LeituraX': ('ModoResposta',),
    'VEL_sLeituraX': ('ModoResposta',),
    'VEL_ImpHora': ('ModoResposta',),
    'VEL_sImpHora': ('ModoResposta',),
    'VEL_LeMF': ('tipo', 'inicio', 'fim', 'ModoResposta'),
    'VEL_sLeMF': ('tipo', 'inicio', 'fim', 'ModoResposta'),
    'VEL_ReducaoZ': ('dataHora', 'ModoResposta'),
    'VEL_sReducaoZ': ('dataHora', 'ModoResposta'),
    'VEL_Retrans': ('seletor', 'ModoResposta'),
    'VEL_sRetrans': ('seletor', 'ModoResposta'),
    'VEL_RecuaCabeca': ('ModoResposta',),
    'VEL_sRecuaCabeca': ('ModoResposta',),
    'VEL_PersonaMens': ('seletor', 'segundo', 'terceiro', 'texto', 'ModoResposta'),
    'VEL_sPersonaMens': ('seletor', 'segundo', 'terceiro', 'texto', 'ModoResposta'),
    'VEL_CargaAliquota': ('seletor', 'taxa', 'ModoResposta'),
    'VEL_sCargaAliquota': ('seletor', 'taxa', 'ModoResposta'),
    'VEL_ConfigIF': ('configuracao', 'ModoResposta'),
    'VEL_sConfigIF': ('configuracao', 'ModoResposta'),
    'VEL_GravaProprietario': ('data', 'texto1', 'texto2', 'ModoResposta'),
    'VEL_sGravaProprietario': ('data', 'texto1', 'texto2', 'ModoResposta'),
    'VEL_GravaMoeda': ('data', 'moeda', 'ModoResposta'),
    'VEL_sGravaMoeda': ('data', 'moeda', 'ModoResposta'),
    'VEL_Intervencao': ('dataHora', 'letra1', 'letra2', 'letra3', 'texto2', 'numero', 'texto', 'ModoResposta'),
    'VEL_sIntervencao': ('dataHora', 'letra1', 'letra2', 'letra3', 'texto2', 'numero', 'texto', 'ModoResposta'),
    'VEL_HVerao': ('indicador', 'ModoResposta'),
    'VEL_sHVerao': ('indicador', 'ModoResposta'),
    'VEL_LeModelo': ('ModoResposta',),
    'VEL_sLeModelo': ('ModoResposta',),
    'VEL_LeVersao': ('ModoResposta',),
    'VEL_sLeVersao': ('ModoResposta',),
    'VEL_LeDataMF': ('ModoResposta',),
    'VEL_sLeDataMF': ('ModoResposta',),
    'VEL_LeConfig': ('ModoResposta',),
    'VEL_sLeConfig': ('ModoResposta',),
    'VEL_LeRelogio': ('ModoResposta',),
    'VEL_sLeRelogio': ('ModoResposta',),
    'VEL_LeAliquotas': ('ModoResposta',),
    'VEL_sLeAliquotas': ('ModoResposta',),
    'VEL_LeCliche': ('ModoResposta',),
    'VEL_sLeCliche': ('ModoResposta',),
    'VEL_LeIdent': ('ModoResposta',),
    'VEL_sLeIdent': ('ModoResposta',),
    'VEL_LeMensPer': ('ModoResposta',),
    'VEL_sLeMensPer': ('ModoResposta',),
    'VEL_LeEstadoDoc': ('ModoResposta',),
    'VEL_sLeEstadoDoc': ('ModoResposta',),
    'VEL_LeRegsFiscais': ('ModoResposta',),
    'VEL_sLeRegsFiscais': ('ModoResposta',),
    'VEL_LeRegsNaoFiscais': ('ModoResposta',),
    'VEL_sLeRegsNaoFiscais': ('ModoResposta',),
    'VEL_LeDatasFiscais': ('ModoResposta',),
    'VEL_sLeDatasFiscais': ('ModoResposta',),
    'VEL_LeStatus': ('ModoResposta',),
    'VEL_sLeStatus': ('ModoResposta',),
    'VEL_LeBlocoMF': ('endereco', 'ModoResposta'),
    'VEL_sLeBlocoMF': ('endereco', 'ModoResposta'),
    'VEL_LeBlocoMT': ('endereco', 'ModoResposta'),
    'VEL_sLeBlocoMT': ('endereco', 'ModoResposta'),
    'VEL_LeInfoUser': ('item', 'ModoResposta'),
    'VEL_sLeInfoUser': ('item', 'ModoResposta'),
    'VEL_ChqCanal': ('canal', 'ModoResposta'),
    'VEL_sChqCanal': ('canal', 'ModoResposta'),
    'VEL_ChqBanco': ('banco', 'ModoResposta'),
    'VEL_sChqBanco': ('banco', 'ModoResposta'),
    'VEL_ChqCidade': ('cidade', 'ModoResposta'),
    'VEL_sChqCidade': ('cidade', 'ModoResposta'),
    'VEL_ChqData': ('data', 'ModoResposta'),
    'VEL_sChqData': ('data', 'ModoResposta'),
    'VEL_ChqFavorecido': ('favorecido', 'ModoResposta'),
    'VEL_sChqFavorecido': ('favorecido', 'ModoResposta'),
    'VEL_ChqValor': ('valor', 'ModoResposta'),
    'VEL_sChqValor': ('valor', 'ModoResposta'),
    'VEL_ChqTexto': ('texto', 'terminador', 'ModoResposta'),
    'VEL_sChqTexto': ('texto', 'terminador', 'ModoResposta'),
    'VEL_ChqLeInfo': ('ModoResposta',),
    'VEL_sChqLeInfo': ('ModoResposta',),
    'VEL_ChqCarregaBancos': ('tabela', 'comprimento', 'ModoResposta'),
    'VEL_sChqCarregaBancos': ('tabela', 'comprimento', 'ModoResposta'),
    'VEL_ChqCorrigeBanco': ('entrada', 'ModoResposta'),
    'VEL_sChqCorrigeBanco': ('entrada', 'ModoResposta'),
    'VEL_ChqLeTabCheques': ('ModoResposta',),
    'VEL_sChqLeTabCheques': ('ModoResposta',),
    'VEL_Autentica': ('texto', 'ModoResposta'),
    'VEL_sAutentica': ('texto', 'ModoResposta'),
    'VEL_Guilhotina': (),
    'VEL_sGuilhotina': (),
    'VEL_AbreGaveta': (),
    'VEL_sAbreGaveta': (),
    'VEL_MontaMapaResumo': (),
    'VEL_sMontaMapaResumo': (),
}

# Amount parameters that also take decimal.Decimal and int: the form of each
# (see MontantesPython in bindings/GeraBindings.py).
MONTANTES = {
    'VEL_Totaliza': {'valor': ('conforme', 'opcao', (('024', ('quantidade',)), ('135', ('digitos', 12, 2))))},
    'VEL_sTotaliza': {'valor': ('conforme', 'opcao', (('024', ('quantidade',)), ('135', ('digitos', 12, 2))))},
    'VEL_DescFormPag': {'valor': ('digitos', 12, 2)},
    'VEL_sDescFormPag': {'valor': ('digitos', 12, 2)},
    'VEL_Desc1Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc1Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_Desc2Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc2Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_Desc3Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc3Lin6Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_Desc1Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc1Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_Desc2Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc2Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_Desc3Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_sDesc3Lin13Dig': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 2), 'valor2': ('virgula', 5, 2)},
    'VEL_DescPreUn3d': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 3), 'valor2': ('virgula', 6, 2)},
    'VEL_sDescPreUn3d': {'quantidade': ('quantidade',), 'valor1': ('digitos', 9, 3), 'valor2': ('virgula', 6, 2)},
    'VEL_DescPreUn3dF53': {'quantidade': ('quantidade',), 'valor1': ('digitos', 10, 3), 'valor2': ('virgula', 8, 2)},
    'VEL_sDescPreUn3dF53': {'quantidade': ('quantidade',), 'valor1': ('digitos', 10, 3), 'valor2': ('virgula', 8, 2)},
    'VEL_DescEstendida': {'quantidade': ('conforme', 'seletor', (('01', ('quantidade',)), ('23', ('digitos', 9, 3)))), 'valor1': ('casas', 'digito', 10), 'valor2': ('digitos', 8, 2)},
    'VEL_sDescEstendida': {'quantidade': ('conforme', 'seletor', (('01', ('quantidade',)), ('23', ('digitos', 9, 3)))), 'valor1': ('casas', 'digito', 10), 'valor2': ('digitos', 8, 2)},
    'VEL_AbreCNFV': {'valor': ('digitos', 12, 2)},
    'VEL_sAbreCNFV': {'valor': ('digitos', 12, 2)},
    'VEL_AbreCNFNV': {'campoOpcao': ('conforme', 'opcao', (('02', ('quantidade',)), ('13', ('digitos', 12, 2)))), 'valor': ('digitos', 12, 2)},
    'VEL_sAbreCNFNV': {'campoOpcao': ('conforme', 'opcao', (('02', ('quantidade',)), ('13', ('digitos', 12, 2)))), 'valor': ('digitos', 12, 2)},
    'VEL_Estorno': {'valor': ('digitos', 12, 2)},
    'VEL_sEstorno': {'valor': ('digitos', 12, 2)},
    'VEL_CargaAliquota': {'taxa': ('quantidade',)},
    'VEL_sCargaAliquota': {'taxa': ('quantidade',)},
    'VEL_ChqValor': {'valor': ('digitos', 12, 2)},
    'VEL_sChqValor': {'valor': ('digitos', 12, 2)},
}


def declara(biblioteca):
    """Sets argtypes and restype of every export on a loaded library."""
    # VEL_AbreSerial(configuracao)
    biblioteca.VEL_AbreSerial.argtypes = (TEXTO,)
    biblioteca.VEL_AbreSerial.restype = ctypes.c_int32
    # VEL_FechaSerial()
    biblioteca.VEL_FechaSerial.argtypes = ()
    biblioteca.VEL_FechaSerial.restype = ctypes.c_int32
    # VEL_Envia(quadro, comprimento, ModoResposta)
    biblioteca.VEL_Envia.argtypes = (TEXTO, CONTAGEM, CARACTERE)
    biblioteca.VEL_Envia.restype = ctypes.c_int32
    # VEL_sEnvia(quadro, comprimento, ModoResposta)
    biblioteca.VEL_sEnvia.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sEnvia.restype = ctypes.c_int32
    # VEL_Status()
    biblioteca.VEL_Status.argtypes = ()
    biblioteca.VEL_Status.restype = ctypes.c_int32
    # VEL_Resposta(destino, tamanho)
    biblioteca.VEL_Resposta.argtypes = (BUFFER, CONTAGEM)
    biblioteca.VEL_Resposta.restype = ctypes.c_int32
    # VEL_sResposta(destino, tamanho)
    biblioteca.VEL_sResposta.argtypes = (BUFFER, TEXTO)
    biblioteca.VEL_sResposta.restype = ctypes.c_int32
    # VEL_Erro()
    biblioteca.VEL_Erro.argtypes = ()
    biblioteca.VEL_Erro.restype = ctypes.c_int32
    # VEL_LeVersaoDLL()
    biblioteca.VEL_LeVersaoDLL.argtypes = ()
    biblioteca.VEL_LeVersaoDLL.restype = ctypes.c_int32
    # VEL_AbreCupomFiscal(ModoResposta)
    biblioteca.VEL_AbreCupomFiscal.argtypes = (CARACTERE,)
    biblioteca.VEL_AbreCupomFiscal.restype = ctypes.c_int32
    # VEL_sAbreCupomFiscal(ModoResposta)
    biblioteca.VEL_sAbreCupomFiscal.argtypes = (TEXTO,)
    biblioteca.VEL_sAbreCupomFiscal.restype = ctypes.c_int32
    # VEL_CancelaItem(item, ModoResposta)
    biblioteca.VEL_CancelaItem.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_CancelaItem.restype = ctypes.c_int32
    # VEL_sCancelaItem(item, ModoResposta)
    biblioteca.VEL_sCancelaItem.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sCancelaItem.restype = ctypes.c_int32
    # VEL_Subtotal(ModoResposta)
    biblioteca.VEL_Subtotal.argtypes = (CARACTERE,)
    biblioteca.VEL_Subtotal.restype = ctypes.c_int32
    # VEL_sSubtotal(ModoResposta)
    biblioteca.VEL_sSubtotal.argtypes = (TEXTO,)
    biblioteca.VEL_sSubtotal.restype = ctypes.c_int32
    # VEL_Totaliza(opcao, valor, ModoResposta)
    biblioteca.VEL_Totaliza.argtypes = (CARACTERE, TEXTO, CARACTERE)
    biblioteca.VEL_Totaliza.restype = ctypes.c_int32
    # VEL_sTotaliza(opcao, valor, ModoResposta)
    biblioteca.VEL_sTotaliza.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sTotaliza.restype = ctypes.c_int32
    # VEL_DescFormPag(letra, valor, texto, ModoResposta)
    biblioteca.VEL_DescFormPag.argtypes = (CARACTERE, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_DescFormPag.restype = ctypes.c_int32
    # VEL_sDescFormPag(letra, valor, texto, ModoResposta)
    biblioteca.VEL_sDescFormPag.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDescFormPag.restype = ctypes.c_int32
    # VEL_IdentConsum(consumidor, ModoResposta)
    biblioteca.VEL_IdentConsum.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_IdentConsum.restype = ctypes.c_int32
    # VEL_sIdentConsum(consumidor, ModoResposta)
    biblioteca.VEL_sIdentConsum.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sIdentConsum.restype = ctypes.c_int32
    # VEL_FechaCupom(texto, ModoResposta)
    biblioteca.VEL_FechaCupom.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_FechaCupom.restype = ctypes.c_int32
    # VEL_sFechaCupom(texto, ModoResposta)
    biblioteca.VEL_sFechaCupom.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sFechaCupom.restype = ctypes.c_int32
    # VEL_CupomAdicional(ModoResposta)
    biblioteca.VEL_CupomAdicional.argtypes = (CARACTERE,)
    biblioteca.VEL_CupomAdicional.restype = ctypes.c_int32
    # VEL_sCupomAdicional(ModoResposta)
    biblioteca.VEL_sCupomAdicional.argtypes = (TEXTO,)
    biblioteca.VEL_sCupomAdicional.restype = ctypes.c_int32
    # VEL_CancelaDoc(ModoResposta)
    biblioteca.VEL_CancelaDoc.argtypes = (CARACTERE,)
    biblioteca.VEL_CancelaDoc.restype = ctypes.c_int32
    # VEL_sCancelaDoc(ModoResposta)
    biblioteca.VEL_sCancelaDoc.argtypes = (TEXTO,)
    biblioteca.VEL_sCancelaDoc.restype = ctypes.c_int32
    # VEL_Desc1Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)
    biblioteca.VEL_Desc1Lin6Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc1Lin6Dig.restype = ctypes.c_int32
    # VEL_sDesc1Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)
    biblioteca.VEL_sDesc1Lin6Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc1Lin6Dig.restype = ctypes.c_int32
    # VEL_Desc2Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_Desc2Lin6Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc2Lin6Dig.restype = ctypes.c_int32
    # VEL_sDesc2Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDesc2Lin6Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc2Lin6Dig.restype = ctypes.c_int32
    # VEL_Desc3Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_Desc3Lin6Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc3Lin6Dig.restype = ctypes.c_int32
    # VEL_sDesc3Lin6Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDesc3Lin6Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc3Lin6Dig.restype = ctypes.c_int32
    # VEL_Desc1Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)
    biblioteca.VEL_Desc1Lin13Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc1Lin13Dig.restype = ctypes.c_int32
    # VEL_sDesc1Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)
    biblioteca.VEL_sDesc1Lin13Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc1Lin13Dig.restype = ctypes.c_int32
    # VEL_Desc2Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_Desc2Lin13Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc2Lin13Dig.restype = ctypes.c_int32
    # VEL_sDesc2Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDesc2Lin13Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc2Lin13Dig.restype = ctypes.c_int32
    # VEL_Desc3Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_Desc3Lin13Dig.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Desc3Lin13Dig.restype = ctypes.c_int32
    # VEL_sDesc3Lin13Dig(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDesc3Lin13Dig.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDesc3Lin13Dig.restype = ctypes.c_int32
    # VEL_DescPreUn3d(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_DescPreUn3d.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_DescPreUn3d.restype = ctypes.c_int32
    # VEL_sDescPreUn3d(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDescPreUn3d.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDescPreUn3d.restype = ctypes.c_int32
    # VEL_DescPreUn3dF53(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_DescPreUn3dF53.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_DescPreUn3dF53.restype = ctypes.c_int32
    # VEL_sDescPreUn3dF53(aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDescPreUn3dF53.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDescPreUn3dF53.restype = ctypes.c_int32
    # VEL_DescEstendida(aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)
    biblioteca.VEL_DescEstendida.argtypes = (TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, TEXTO, CARACTERE, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_DescEstendida.restype = ctypes.c_int32
    # VEL_sDescEstendida(aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)
    biblioteca.VEL_sDescEstendida.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sDescEstendida.restype = ctypes.c_int32
    # VEL_CriaCNF(tipo, nome, ModoResposta)
    biblioteca.VEL_CriaCNF.argtypes = (CARACTERE, TEXTO, CARACTERE)
    biblioteca.VEL_CriaCNF.restype = ctypes.c_int32
    # VEL_sCriaCNF(tipo, nome, ModoResposta)
    biblioteca.VEL_sCriaCNF.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sCriaCNF.restype = ctypes.c_int32
    # VEL_AbreCNFV(letra1, letra2, numero, valor, ModoResposta)
    biblioteca.VEL_AbreCNFV.argtypes = (CARACTERE, CARACTERE, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_AbreCNFV.restype = ctypes.c_int32
    # VEL_sAbreCNFV(letra1, letra2, numero, valor, ModoResposta)
    biblioteca.VEL_sAbreCNFV.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sAbreCNFV.restype = ctypes.c_int32
    # VEL_AbreCNFNV(letra, opcao, campoOpcao, valor, texto, ModoResposta)
    biblioteca.VEL_AbreCNFNV.argtypes = (CARACTERE, CARACTERE, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_AbreCNFNV.restype = ctypes.c_int32
    # VEL_sAbreCNFNV(letra, opcao, campoOpcao, valor, texto, ModoResposta)
    biblioteca.VEL_sAbreCNFNV.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sAbreCNFNV.restype = ctypes.c_int32
    # VEL_Estorno(letra1, letra2, numero, valor, ModoResposta)
    biblioteca.VEL_Estorno.argtypes = (CARACTERE, CARACTERE, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Estorno.restype = ctypes.c_int32
    # VEL_sEstorno(letra1, letra2, numero, valor, ModoResposta)
    biblioteca.VEL_sEstorno.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sEstorno.restype = ctypes.c_int32
    # VEL_AbreX(ModoResposta)
    biblioteca.VEL_AbreX.argtypes = (CARACTERE,)
    biblioteca.VEL_AbreX.restype = ctypes.c_int32
    # VEL_sAbreX(ModoResposta)
    biblioteca.VEL_sAbreX.argtypes = (TEXTO,)
    biblioteca.VEL_sAbreX.restype = ctypes.c_int32
    # VEL_LinhaX(linha, ModoResposta)
    biblioteca.VEL_LinhaX.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_LinhaX.restype = ctypes.c_int32
    # VEL_sLinhaX(linha, ModoResposta)
    biblioteca.VEL_sLinhaX.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sLinhaX.restype = ctypes.c_int32
    # VEL_FechaX(ModoResposta)
    biblioteca.VEL_FechaX.argtypes = (CARACTERE,)
    biblioteca.VEL_FechaX.restype = ctypes.c_int32
    # VEL_sFechaX(ModoResposta)
    biblioteca.VEL_sFechaX.argtypes = (TEXTO,)
    biblioteca.VEL_sFechaX.restype = ctypes.c_int32
    # VEL_LeituraX(ModoResposta)
    biblioteca.VEL_LeituraX.argtypes = (CARACTERE,)
    biblioteca.VEL_LeituraX.restype = ctypes.c_int32
    # VEL_sLeituraX(ModoResposta)
    biblioteca.VEL_sLeituraX.argtypes = (TEXTO,)
    biblioteca.VEL_sLeituraX.restype = ctypes.c_int32
    # VEL_ImpHora(ModoResposta)
    biblioteca.VEL_ImpHora.argtypes = (CARACTERE,)
    biblioteca.VEL_ImpHora.restype = ctypes.c_int32
    # VEL_sImpHora(ModoResposta)
    biblioteca.VEL_sImpHora.argtypes = (TEXTO,)
    biblioteca.VEL_sImpHora.restype = ctypes.c_int32
    # VEL_LeMF(tipo, inicio, fim, ModoResposta)
    biblioteca.VEL_LeMF.argtypes = (CARACTERE, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_LeMF.restype = ctypes.c_int32
    # VEL_sLeMF(tipo, inicio, fim, ModoResposta)
    biblioteca.VEL_sLeMF.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sLeMF.restype = ctypes.c_int32
    # VEL_ReducaoZ(dataHora, ModoResposta)
    biblioteca.VEL_ReducaoZ.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ReducaoZ.restype = ctypes.c_int32
    # VEL_sReducaoZ(dataHora, ModoResposta)
    biblioteca.VEL_sReducaoZ.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sReducaoZ.restype = ctypes.c_int32
    # VEL_Retrans(seletor, ModoResposta)
    biblioteca.VEL_Retrans.argtypes = (CARACTERE, CARACTERE)
    biblioteca.VEL_Retrans.restype = ctypes.c_int32
    # VEL_sRetrans(seletor, ModoResposta)
    biblioteca.VEL_sRetrans.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sRetrans.restype = ctypes.c_int32
    # VEL_RecuaCabeca(ModoResposta)
    biblioteca.VEL_RecuaCabeca.argtypes = (CARACTERE,)
    biblioteca.VEL_RecuaCabeca.restype = ctypes.c_int32
    # VEL_sRecuaCabeca(ModoResposta)
    biblioteca.VEL_sRecuaCabeca.argtypes = (TEXTO,)
    biblioteca.VEL_sRecuaCabeca.restype = ctypes.c_int32
    # VEL_PersonaMens(seletor, segundo, terceiro, texto, ModoResposta)
    biblioteca.VEL_PersonaMens.argtypes = (CARACTERE, CARACTERE, CARACTERE, TEXTO, CARACTERE)
    biblioteca.VEL_PersonaMens.restype = ctypes.c_int32
    # VEL_sPersonaMens(seletor, segundo, terceiro, texto, ModoResposta)
    biblioteca.VEL_sPersonaMens.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sPersonaMens.restype = ctypes.c_int32
    # VEL_CargaAliquota(seletor, taxa, ModoResposta)
    biblioteca.VEL_CargaAliquota.argtypes = (CARACTERE, TEXTO, CARACTERE)
    biblioteca.VEL_CargaAliquota.restype = ctypes.c_int32
    # VEL_sCargaAliquota(seletor, taxa, ModoResposta)
    biblioteca.VEL_sCargaAliquota.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sCargaAliquota.restype = ctypes.c_int32
    # VEL_ConfigIF(configuracao, ModoResposta)
    biblioteca.VEL_ConfigIF.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ConfigIF.restype = ctypes.c_int32
    # VEL_sConfigIF(configuracao, ModoResposta)
    biblioteca.VEL_sConfigIF.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sConfigIF.restype = ctypes.c_int32
    # VEL_GravaProprietario(data, texto1, texto2, ModoResposta)
    biblioteca.VEL_GravaProprietario.argtypes = (TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_GravaProprietario.restype = ctypes.c_int32
    # VEL_sGravaProprietario(data, texto1, texto2, ModoResposta)
    biblioteca.VEL_sGravaProprietario.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sGravaProprietario.restype = ctypes.c_int32
    # VEL_GravaMoeda(data, moeda, ModoResposta)
    biblioteca.VEL_GravaMoeda.argtypes = (TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_GravaMoeda.restype = ctypes.c_int32
    # VEL_sGravaMoeda(data, moeda, ModoResposta)
    biblioteca.VEL_sGravaMoeda.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sGravaMoeda.restype = ctypes.c_int32
    # VEL_Intervencao(dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)
    biblioteca.VEL_Intervencao.argtypes = (TEXTO, CARACTERE, CARACTERE, CARACTERE, TEXTO, TEXTO, TEXTO, CARACTERE)
    biblioteca.VEL_Intervencao.restype = ctypes.c_int32
    # VEL_sIntervencao(dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)
    biblioteca.VEL_sIntervencao.argtypes = (TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sIntervencao.restype = ctypes.c_int32
    # VEL_HVerao(indicador, ModoResposta)
    biblioteca.VEL_HVerao.argtypes = (CARACTERE, CARACTERE)
    biblioteca.VEL_HVerao.restype = ctypes.c_int32
    # VEL_sHVerao(indicador, ModoResposta)
    biblioteca.VEL_sHVerao.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sHVerao.restype = ctypes.c_int32
    # VEL_LeModelo(ModoResposta)
    biblioteca.VEL_LeModelo.argtypes = (CARACTERE,)
    biblioteca.VEL_LeModelo.restype = ctypes.c_int32
    # VEL_sLeModelo(ModoResposta)
    biblioteca.VEL_sLeModelo.argtypes = (TEXTO,)
    biblioteca.VEL_sLeModelo.restype = ctypes.c_int32
    # VEL_LeVersao(ModoResposta)
    biblioteca.VEL_LeVersao.argtypes = (CARACTERE,)
    biblioteca.VEL_LeVersao.restype = ctypes.c_int32
    # VEL_sLeVersao(ModoResposta)
    biblioteca.VEL_sLeVersao.argtypes = (TEXTO,)
    biblioteca.VEL_sLeVersao.restype = ctypes.c_int32
    # VEL_LeDataMF(ModoResposta)
    biblioteca.VEL_LeDataMF.argtypes = (CARACTERE,)
    biblioteca.VEL_LeDataMF.restype = ctypes.c_int32
    # VEL_sLeDataMF(ModoResposta)
    biblioteca.VEL_sLeDataMF.argtypes = (TEXTO,)
    biblioteca.VEL_sLeDataMF.restype = ctypes.c_int32
    # VEL_LeConfig(ModoResposta)
    biblioteca.VEL_LeConfig.argtypes = (CARACTERE,)
    biblioteca.VEL_LeConfig.restype = ctypes.c_int32
    # VEL_sLeConfig(ModoResposta)
    biblioteca.VEL_sLeConfig.argtypes = (TEXTO,)
    biblioteca.VEL_sLeConfig.restype = ctypes.c_int32
    # VEL_LeRelogio(ModoResposta)
    biblioteca.VEL_LeRelogio.argtypes = (CARACTERE,)
    biblioteca.VEL_LeRelogio.restype = ctypes.c_int32
    # VEL_sLeRelogio(ModoResposta)
    biblioteca.VEL_sLeRelogio.argtypes = (TEXTO,)
    biblioteca.VEL_sLeRelogio.restype = ctypes.c_int32
    # VEL_LeAliquotas(ModoResposta)
    biblioteca.VEL_LeAliquotas.argtypes = (CARACTERE,)
    biblioteca.VEL_LeAliquotas.restype = ctypes.c_int32
    # VEL_sLeAliquotas(ModoResposta)
    biblioteca.VEL_sLeAliquotas.argtypes = (TEXTO,)
    biblioteca.VEL_sLeAliquotas.restype = ctypes.c_int32
    # VEL_LeCliche(ModoResposta)
    biblioteca.VEL_LeCliche.argtypes = (CARACTERE,)
    biblioteca.VEL_LeCliche.restype = ctypes.c_int32
    # VEL_sLeCliche(ModoResposta)
    biblioteca.VEL_sLeCliche.argtypes = (TEXTO,)
    biblioteca.VEL_sLeCliche.restype = ctypes.c_int32
    # VEL_LeIdent(ModoResposta)
    biblioteca.VEL_LeIdent.argtypes = (CARACTERE,)
    biblioteca.VEL_LeIdent.restype = ctypes.c_int32
    # VEL_sLeIdent(ModoResposta)
    biblioteca.VEL_sLeIdent.argtypes = (TEXTO,)
    biblioteca.VEL_sLeIdent.restype = ctypes.c_int32
    # VEL_LeMensPer(ModoResposta)
    biblioteca.VEL_LeMensPer.argtypes = (CARACTERE,)
    biblioteca.VEL_LeMensPer.restype = ctypes.c_int32
    # VEL_sLeMensPer(ModoResposta)
    biblioteca.VEL_sLeMensPer.argtypes = (TEXTO,)
    biblioteca.VEL_sLeMensPer.restype = ctypes.c_int32
    # VEL_LeEstadoDoc(ModoResposta)
    biblioteca.VEL_LeEstadoDoc.argtypes = (CARACTERE,)
    biblioteca.VEL_LeEstadoDoc.restype = ctypes.c_int32
    # VEL_sLeEstadoDoc(ModoResposta)
    biblioteca.VEL_sLeEstadoDoc.argtypes = (TEXTO,)
    biblioteca.VEL_sLeEstadoDoc.restype = ctypes.c_int32
    # VEL_LeRegsFiscais(ModoResposta)
    biblioteca.VEL_LeRegsFiscais.argtypes = (CARACTERE,)
    biblioteca.VEL_LeRegsFiscais.restype = ctypes.c_int32
    # VEL_sLeRegsFiscais(ModoResposta)
    biblioteca.VEL_sLeRegsFiscais.argtypes = (TEXTO,)
    biblioteca.VEL_sLeRegsFiscais.restype = ctypes.c_int32
    # VEL_LeRegsNaoFiscais(ModoResposta)
    biblioteca.VEL_LeRegsNaoFiscais.argtypes = (CARACTERE,)
    biblioteca.VEL_LeRegsNaoFiscais.restype = ctypes.c_int32
    # VEL_sLeRegsNaoFiscais(ModoResposta)
    biblioteca.VEL_sLeRegsNaoFiscais.argtypes = (TEXTO,)
    biblioteca.VEL_sLeRegsNaoFiscais.restype = ctypes.c_int32
    # VEL_LeDatasFiscais(ModoResposta)
    biblioteca.VEL_LeDatasFiscais.argtypes = (CARACTERE,)
    biblioteca.VEL_LeDatasFiscais.restype = ctypes.c_int32
    # VEL_sLeDatasFiscais(ModoResposta)
    biblioteca.VEL_sLeDatasFiscais.argtypes = (TEXTO,)
    biblioteca.VEL_sLeDatasFiscais.restype = ctypes.c_int32
    # VEL_LeStatus(ModoResposta)
    biblioteca.VEL_LeStatus.argtypes = (CARACTERE,)
    biblioteca.VEL_LeStatus.restype = ctypes.c_int32
    # VEL_sLeStatus(ModoResposta)
    biblioteca.VEL_sLeStatus.argtypes = (TEXTO,)
    biblioteca.VEL_sLeStatus.restype = ctypes.c_int32
    # VEL_LeBlocoMF(endereco, ModoResposta)
    biblioteca.VEL_LeBlocoMF.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_LeBlocoMF.restype = ctypes.c_int32
    # VEL_sLeBlocoMF(endereco, ModoResposta)
    biblioteca.VEL_sLeBlocoMF.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sLeBlocoMF.restype = ctypes.c_int32
    # VEL_LeBlocoMT(endereco, ModoResposta)
    biblioteca.VEL_LeBlocoMT.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_LeBlocoMT.restype = ctypes.c_int32
    # VEL_sLeBlocoMT(endereco, ModoResposta)
    biblioteca.VEL_sLeBlocoMT.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sLeBlocoMT.restype = ctypes.c_int32
    # VEL_LeInfoUser(item, ModoResposta)
    biblioteca.VEL_LeInfoUser.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_LeInfoUser.restype = ctypes.c_int32
    # VEL_sLeInfoUser(item, ModoResposta)
    biblioteca.VEL_sLeInfoUser.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sLeInfoUser.restype = ctypes.c_int32
    # VEL_ChqCanal(canal, ModoResposta)
    biblioteca.VEL_ChqCanal.argtypes = (CARACTERE, CARACTERE)
    biblioteca.VEL_ChqCanal.restype = ctypes.c_int32
    # VEL_sChqCanal(canal, ModoResposta)
    biblioteca.VEL_sChqCanal.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqCanal.restype = ctypes.c_int32
    # VEL_ChqBanco(banco, ModoResposta)
    biblioteca.VEL_ChqBanco.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqBanco.restype = ctypes.c_int32
    # VEL_sChqBanco(banco, ModoResposta)
    biblioteca.VEL_sChqBanco.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqBanco.restype = ctypes.c_int32
    # VEL_ChqCidade(cidade, ModoResposta)
    biblioteca.VEL_ChqCidade.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqCidade.restype = ctypes.c_int32
    # VEL_sChqCidade(cidade, ModoResposta)
    biblioteca.VEL_sChqCidade.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqCidade.restype = ctypes.c_int32
    # VEL_ChqData(data, ModoResposta)
    biblioteca.VEL_ChqData.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqData.restype = ctypes.c_int32
    # VEL_sChqData(data, ModoResposta)
    biblioteca.VEL_sChqData.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqData.restype = ctypes.c_int32
    # VEL_ChqFavorecido(favorecido, ModoResposta)
    biblioteca.VEL_ChqFavorecido.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqFavorecido.restype = ctypes.c_int32
    # VEL_sChqFavorecido(favorecido, ModoResposta)
    biblioteca.VEL_sChqFavorecido.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqFavorecido.restype = ctypes.c_int32
    # VEL_ChqValor(valor, ModoResposta)
    biblioteca.VEL_ChqValor.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqValor.restype = ctypes.c_int32
    # VEL_sChqValor(valor, ModoResposta)
    biblioteca.VEL_sChqValor.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqValor.restype = ctypes.c_int32
    # VEL_ChqTexto(texto, terminador, ModoResposta)
    biblioteca.VEL_ChqTexto.argtypes = (TEXTO, BYTE, CARACTERE)
    biblioteca.VEL_ChqTexto.restype = ctypes.c_int32
    # VEL_sChqTexto(texto, terminador, ModoResposta)
    biblioteca.VEL_sChqTexto.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sChqTexto.restype = ctypes.c_int32
    # VEL_ChqLeInfo(ModoResposta)
    biblioteca.VEL_ChqLeInfo.argtypes = (CARACTERE,)
    biblioteca.VEL_ChqLeInfo.restype = ctypes.c_int32
    # VEL_sChqLeInfo(ModoResposta)
    biblioteca.VEL_sChqLeInfo.argtypes = (TEXTO,)
    biblioteca.VEL_sChqLeInfo.restype = ctypes.c_int32
    # VEL_ChqCarregaBancos(tabela, comprimento, ModoResposta)
    biblioteca.VEL_ChqCarregaBancos.argtypes = (TEXTO, NUMERO, CARACTERE)
    biblioteca.VEL_ChqCarregaBancos.restype = ctypes.c_int32
    # VEL_sChqCarregaBancos(tabela, comprimento, ModoResposta)
    biblioteca.VEL_sChqCarregaBancos.argtypes = (TEXTO, TEXTO, TEXTO)
    biblioteca.VEL_sChqCarregaBancos.restype = ctypes.c_int32
    # VEL_ChqCorrigeBanco(entrada, ModoResposta)
    biblioteca.VEL_ChqCorrigeBanco.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_ChqCorrigeBanco.restype = ctypes.c_int32
    # VEL_sChqCorrigeBanco(entrada, ModoResposta)
    biblioteca.VEL_sChqCorrigeBanco.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sChqCorrigeBanco.restype = ctypes.c_int32
    # VEL_ChqLeTabCheques(ModoResposta)
    biblioteca.VEL_ChqLeTabCheques.argtypes = (CARACTERE,)
    biblioteca.VEL_ChqLeTabCheques.restype = ctypes.c_int32
    # VEL_sChqLeTabCheques(ModoResposta)
    biblioteca.VEL_sChqLeTabCheques.argtypes = (TEXTO,)
    biblioteca.VEL_sChqLeTabCheques.restype = ctypes.c_int32
    # VEL_Autentica(texto, ModoResposta)
    biblioteca.VEL_Autentica.argtypes = (TEXTO, CARACTERE)
    biblioteca.VEL_Autentica.restype = ctypes.c_int32
    # VEL_sAutentica(texto, ModoResposta)
    biblioteca.VEL_sAutentica.argtypes = (TEXTO, TEXTO)
    biblioteca.VEL_sAutentica.restype = ctypes.c_int32
    # VEL_Guilhotina()
    biblioteca.VEL_Guilhotina.argtypes = ()
    biblioteca.VEL_Guilhotina.restype = ctypes.c_int32
    # VEL_sGuilhotina()
    biblioteca.VEL_sGuilhotina.argtypes = ()
    biblioteca.VEL_sGuilhotina.restype = ctypes.c_int32
    # VEL_AbreGaveta()
    biblioteca.VEL_AbreGaveta.argtypes = ()
    biblioteca.VEL_AbreGaveta.restype = ctypes.c_int32
    # VEL_sAbreGaveta()
    biblioteca.VEL_sAbreGaveta.argtypes = ()
    biblioteca.VEL_sAbreGaveta.restype = ctypes.c_int32
    # VEL_MontaMapaResumo()
    biblioteca.VEL_MontaMapaResumo.argtypes = ()
    biblioteca.VEL_MontaMapaResumo.restype = ctypes.c_int32
    # VEL_sMontaMapaResumo()
    biblioteca.VEL_sMontaMapaResumo.argtypes = ()
    biblioteca.VEL_sMontaMapaResumo.restype = ctypes.c_int32
