// Kt772.cs - the exports of KT772_32 for C#.
// Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
//
// Texts are ANSI strings; a buffer that the library writes is a byte[] of
// the size you pass. Characters are bytes: (byte)'1'. A block of bytes with a
// count beside it (the frame of VEL_Envia, the table of VEL_ChqCarregaBancos)
// may be a byte[] too: ANSI conversion would change bytes from 0x80 (on Mono
// and .NET on Linux ANSI is UTF-8). CallingConvention.Winapi
// is stdcall on 32-bit Windows and the platform's own convention elsewhere.
// "KT772_32" is KT772_32.dll on Windows and libKT772_32.so on Linux.
using System.Runtime.InteropServices;

namespace KT772_32
{
    public static class Kt772
    {
        public const string Biblioteca = "KT772_32";

        // Error codes left in the register that VEL_Erro reads.
        public const int KT772_ERRO_SEM_NOME_PORTA        = 0x20000001;  // the settings text names no port
        public const int KT772_ERRO_PORTA_FECHADA         = 0x20000002;  // no port is open
        public const int KT772_ERRO_FILA_CHEIA            = 0x20000003;  // 1000 blocks wait: the next one is refused
        public const int KT772_ERRO_TEMPO_ESGOTADO        = 0x20000004;  // the reply did not end within the poll budget
        public const int KT772_ERRO_INDICADOR_OU_SELETOR  = 0x20000010;  // item sale flag not '0'/'1', or selector not '0'-'3'
        public const int KT772_ERRO_ALIQUOTA              = 0x20000011;  // tax code
        public const int KT772_ERRO_DIGITOS               = 0x20000012;  // a digit field
        public const int KT772_ERRO_TEXTO_CAMPO           = 0x20000013;  // a text field (the encoders' own code)
        public const int KT772_ERRO_QUANTIDADE            = 0x20000014;  // a quantity
        public const int KT772_ERRO_PRIMEIRO_VALOR        = 0x20000015;  // first value of an item sale, item number
        public const int KT772_ERRO_SEGUNDO_VALOR         = 0x20000016;  // second value of an item sale
        public const int KT772_ERRO_DESCRICAO             = 0x20000017;  // description of an item sale
        public const int KT772_ERRO_TEXTO_DOIS_CARACTERES = 0x20000018;  // two-character text of an item sale
        public const int KT772_ERRO_CODIGO_ITEM           = 0x20000019;  // item code
        public const int KT772_ERRO_OPCAO                 = 0x2000001A;  // option out of range
        public const int KT772_ERRO_VALOR_DOZE_DIGITOS    = 0x2000001B;  // amount field
        public const int KT772_ERRO_LETRA_OU_TIPO         = 0x2000001C;  // letter or kind out of range
        public const int KT772_ERRO_TEXTO_COMANDO         = 0x2000001D;  // a command's text field
        public const int KT772_ERRO_LETRA                 = 0x2000001E;  // letter not 'A' to 'P'
        public const int KT772_ERRO_NUMERO_SEIS_DIGITOS   = 0x2000001F;  // 6-digit number field
        public const int KT772_ERRO_TIPO_LEITURA          = 0x20000020;  // reading type of VEL_LeMF
        public const int KT772_ERRO_DATA_HORA             = 0x20000021;  // date or date and time
        public const int KT772_ERRO_FORMATO_DATA          = 0x20000022;  // date layout (the encoder's own code)
        public const int KT772_ERRO_SELETOR_RETRANSMISSAO = 0x20000023;  // selector of VEL_Retrans
        public const int KT772_ERRO_TAXA_ALIQUOTA         = 0x20000024;  // tax rate of VEL_CargaAliquota
        public const int KT772_ERRO_SEGUNDO_CARACTERE     = 0x20000025;  // second character of VEL_PersonaMens
        public const int KT772_ERRO_SELETOR_ALIQUOTA      = 0x20000026;  // selector of VEL_CargaAliquota
        public const int KT772_ERRO_LETRAS_INTERVENCAO    = 0x20000027;  // letters of VEL_Intervencao
        public const int KT772_ERRO_NUMERO                = 0x20000028;  // intervention number, bank number, cheque amount, bank table
        public const int KT772_ERRO_CANAL                 = 0x20000029;  // cheque channel
        public const int KT772_ERRO_ENDERECO_BLOCO        = 0x2000002C;  // block address
        public const int KT772_ERRO_DIGITO_ESTENDIDA      = 0x2000003C;  // digit of VEL_DescEstendida

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreSerial", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreSerial(string configuracao);

        [DllImport(Biblioteca, EntryPoint = "VEL_FechaSerial", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_FechaSerial();

        [DllImport(Biblioteca, EntryPoint = "VEL_Envia", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Envia(string quadro, uint comprimento, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Envia", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Envia(byte[] quadro, uint comprimento, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sEnvia", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sEnvia(string quadro, string comprimento, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sEnvia", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sEnvia(byte[] quadro, string comprimento, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Status", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Status();

        [DllImport(Biblioteca, EntryPoint = "VEL_Resposta", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Resposta([Out] byte[] destino, uint tamanho);

        [DllImport(Biblioteca, EntryPoint = "VEL_sResposta", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sResposta([Out] byte[] destino, string tamanho);

        [DllImport(Biblioteca, EntryPoint = "VEL_Erro", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Erro();

        [DllImport(Biblioteca, EntryPoint = "VEL_LeVersaoDLL", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeVersaoDLL();

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreCupomFiscal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreCupomFiscal(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCupomFiscal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAbreCupomFiscal(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_CancelaItem", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_CancelaItem(string item, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sCancelaItem", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sCancelaItem(string item, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Subtotal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Subtotal(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sSubtotal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sSubtotal(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Totaliza", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Totaliza(byte opcao, string valor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sTotaliza", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sTotaliza(string opcao, string valor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_DescFormPag", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_DescFormPag(byte letra, string valor, string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDescFormPag", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDescFormPag(string letra, string valor, string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_IdentConsum", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_IdentConsum(string consumidor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sIdentConsum", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sIdentConsum(string consumidor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_FechaCupom", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_FechaCupom(string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sFechaCupom", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sFechaCupom(string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_CupomAdicional", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_CupomAdicional(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sCupomAdicional", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sCupomAdicional(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_CancelaDoc", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_CancelaDoc(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sCancelaDoc", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sCancelaDoc(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc1Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc1Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc1Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc1Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc2Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc2Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc2Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc2Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc3Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc3Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc3Lin6Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc3Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc1Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc1Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc1Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc1Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc2Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc2Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc2Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc2Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Desc3Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Desc3Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDesc3Lin13Dig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDesc3Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_DescPreUn3d", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_DescPreUn3d(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDescPreUn3d", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDescPreUn3d(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_DescPreUn3dF53", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_DescPreUn3dF53(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDescPreUn3dF53", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDescPreUn3dF53(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_DescEstendida", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_DescEstendida(string aliquota, string codigo, byte seletor, string quantidade, string valor1, string valor2, byte digito, string texto2, string descricao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sDescEstendida", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sDescEstendida(string aliquota, string codigo, string seletor, string quantidade, string valor1, string valor2, string digito, string texto2, string descricao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_CriaCNF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_CriaCNF(byte tipo, string nome, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sCriaCNF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sCriaCNF(string tipo, string nome, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreCNFV", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreCNFV(byte letra1, byte letra2, string numero, string valor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCNFV", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAbreCNFV(string letra1, string letra2, string numero, string valor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreCNFNV", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreCNFNV(byte letra, byte opcao, string campoOpcao, string valor, string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCNFNV", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAbreCNFNV(string letra, string opcao, string campoOpcao, string valor, string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Estorno", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Estorno(byte letra1, byte letra2, string numero, string valor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sEstorno", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sEstorno(string letra1, string letra2, string numero, string valor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreX(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sAbreX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAbreX(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LinhaX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LinhaX(string linha, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLinhaX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLinhaX(string linha, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_FechaX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_FechaX(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sFechaX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sFechaX(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeituraX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeituraX(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeituraX", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeituraX(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ImpHora", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ImpHora(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sImpHora", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sImpHora(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeMF(byte tipo, string inicio, string fim, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeMF(string tipo, string inicio, string fim, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ReducaoZ", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ReducaoZ(string dataHora, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sReducaoZ", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sReducaoZ(string dataHora, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Retrans", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Retrans(byte seletor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sRetrans", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sRetrans(string seletor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_RecuaCabeca", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_RecuaCabeca(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sRecuaCabeca", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sRecuaCabeca(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_PersonaMens", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_PersonaMens(byte seletor, byte segundo, byte terceiro, string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sPersonaMens", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sPersonaMens(string seletor, string segundo, string terceiro, string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_CargaAliquota", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_CargaAliquota(byte seletor, string taxa, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sCargaAliquota", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sCargaAliquota(string seletor, string taxa, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ConfigIF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ConfigIF(string configuracao, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sConfigIF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sConfigIF(string configuracao, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_GravaProprietario", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_GravaProprietario(string data, string texto1, string texto2, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sGravaProprietario", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sGravaProprietario(string data, string texto1, string texto2, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_GravaMoeda", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_GravaMoeda(string data, string moeda, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sGravaMoeda", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sGravaMoeda(string data, string moeda, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Intervencao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Intervencao(string dataHora, byte letra1, byte letra2, byte letra3, string texto2, string numero, string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sIntervencao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sIntervencao(string dataHora, string letra1, string letra2, string letra3, string texto2, string numero, string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_HVerao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_HVerao(byte indicador, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sHVerao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sHVerao(string indicador, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeModelo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeModelo(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeModelo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeModelo(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeVersao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeVersao(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeVersao", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeVersao(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeDataMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeDataMF(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeDataMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeDataMF(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeConfig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeConfig(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeConfig", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeConfig(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeRelogio", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeRelogio(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeRelogio", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeRelogio(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeAliquotas", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeAliquotas(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeAliquotas", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeAliquotas(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeCliche", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeCliche(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeCliche", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeCliche(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeIdent", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeIdent(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeIdent", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeIdent(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeMensPer", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeMensPer(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeMensPer", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeMensPer(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeEstadoDoc", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeEstadoDoc(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeEstadoDoc", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeEstadoDoc(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeRegsFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeRegsFiscais(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeRegsFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeRegsFiscais(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeRegsNaoFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeRegsNaoFiscais(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeRegsNaoFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeRegsNaoFiscais(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeDatasFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeDatasFiscais(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeDatasFiscais", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeDatasFiscais(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeStatus", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeStatus(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeStatus", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeStatus(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeBlocoMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeBlocoMF(string endereco, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeBlocoMF", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeBlocoMF(string endereco, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeBlocoMT", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeBlocoMT(string endereco, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeBlocoMT", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeBlocoMT(string endereco, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_LeInfoUser", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_LeInfoUser(string item, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sLeInfoUser", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sLeInfoUser(string item, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqCanal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqCanal(byte canal, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqCanal", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqCanal(string canal, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqBanco", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqBanco(string banco, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqBanco", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqBanco(string banco, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqCidade", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqCidade(string cidade, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqCidade", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqCidade(string cidade, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqData", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqData(string data, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqData", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqData(string data, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqFavorecido", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqFavorecido(string favorecido, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqFavorecido", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqFavorecido(string favorecido, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqValor", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqValor(string valor, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqValor", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqValor(string valor, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqTexto", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqTexto(string texto, int terminador, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqTexto", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqTexto(string texto, string terminador, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqLeInfo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqLeInfo(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqLeInfo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqLeInfo(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqCarregaBancos", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqCarregaBancos(string tabela, int comprimento, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqCarregaBancos", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqCarregaBancos(byte[] tabela, int comprimento, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqCarregaBancos", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqCarregaBancos(string tabela, string comprimento, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqCarregaBancos", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqCarregaBancos(byte[] tabela, string comprimento, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqCorrigeBanco", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqCorrigeBanco(string entrada, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqCorrigeBanco", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqCorrigeBanco(string entrada, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_ChqLeTabCheques", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_ChqLeTabCheques(byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sChqLeTabCheques", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sChqLeTabCheques(string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Autentica", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Autentica(string texto, byte ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_sAutentica", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAutentica(string texto, string ModoResposta);

        [DllImport(Biblioteca, EntryPoint = "VEL_Guilhotina", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_Guilhotina();

        [DllImport(Biblioteca, EntryPoint = "VEL_sGuilhotina", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sGuilhotina();

        [DllImport(Biblioteca, EntryPoint = "VEL_AbreGaveta", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_AbreGaveta();

        [DllImport(Biblioteca, EntryPoint = "VEL_sAbreGaveta", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sAbreGaveta();

        [DllImport(Biblioteca, EntryPoint = "VEL_MontaMapaResumo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_MontaMapaResumo();

        [DllImport(Biblioteca, EntryPoint = "VEL_sMontaMapaResumo", ExactSpelling = true,
                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]
        public static extern int VEL_sMontaMapaResumo();
    }
}
