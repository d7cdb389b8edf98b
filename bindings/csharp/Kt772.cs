// Kt772.cs - the exports of KT772_32 for C#.
// Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
//
// Every export is a static method of Kt772, with two overloads where it takes
// texts: string arguments are encoded in the printer's code page
// (Kt772.Codificacao, a Kt772Encoding), byte[] arguments are sent as they are.
// A text may not hold a NUL; a count may not pass the end of the block or
// buffer it counts (ArgumentException, ArgumentOutOfRangeException). A buffer
// the library writes is a byte[]. Characters are bytes: (byte)'1'.
// CallingConvention.Winapi is stdcall on 32-bit Windows and the platform's own
// convention elsewhere. "KT772_32" is KT772_32.dll on Windows (32- or 64-bit,
// as the process) and libKT772_32.so on Linux. When a call returns -1 and
// VEL_Erro did not change, Marshal.GetLastWin32Error() holds the system's
// reason (GetLastError on Windows, errno on Mono and .NET on Linux).
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace KT772_32
{
    // What becomes of a character the printer has no byte for.
    public enum Substituicao
    {
        Recusa,        // EncoderFallbackException
        SemAcento,     // the letter without its accent (n for n-tilde, ss for sharp s); '?' for anything else
        Interrogacao,  // '?'
    }

    // The printer's code page: ASCII is itself, the accented letters of the
    // printer's accent table go to their bytes 0xA0-0xDF and back. Decoding a
    // byte the printer prints no known character for (0x80-0x9F, 0xE0-0xFF)
    // throws DecoderFallbackException under Recusa and gives U+FFFD otherwise.
    public sealed class Kt772Encoding : Encoding
    {
        // The Latin-1 character printer byte 0xA0 + k prints.
        static readonly byte[] Acentos = {
            0x20, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0x4E,
            0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0x4F, 0xD9, 0xDA, 0xDB, 0xDC, 0x59, 0x20, 0x20, 0x27, 0x20, 0x20,
            0x20, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0x6E,
            0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x20, 0xF9, 0xFA, 0xFB, 0xFC, 0x79, 0x20, 0x20, 0x20, 0x20, 0x20,
        };
        // Letters the printer lacks and their letters without accents.
        static readonly string SemAcentoLetras =
            "\u00C5\u00C6\u00D0\u00D1\u00D8\u00DD\u00DE\u00DF\u00E5\u00E6\u00F0\u00F1" +
            "\u00F8\u00FD\u00FE\u00FF\u0100\u0101\u0102\u0103\u0104\u0105\u0106\u0107" +
            "\u0108\u0109\u010A\u010B\u010C\u010D\u010E\u010F\u0110\u0111\u0112\u0113" +
            "\u0114\u0115\u0116\u0117\u0118\u0119\u011A\u011B\u011C\u011D\u011E\u011F" +
            "\u0120\u0121\u0122\u0123\u0124\u0125\u0126\u0127\u0128\u0129\u012A\u012B" +
            "\u012C\u012D\u012E\u012F\u0130\u0131\u0132\u0133\u0134\u0135\u0136\u0137" +
            "\u0138\u0139\u013A\u013B\u013C\u013D\u013E\u013F\u0140\u0141\u0142\u0143" +
            "\u0144\u0145\u0146\u0147\u0148\u0149\u014A\u014B\u014C\u014D\u014E\u014F" +
            "\u0150\u0151\u0152\u0153\u0154\u0155\u0156\u0157\u0158\u0159\u015A\u015B" +
            "\u015C\u015D\u015E\u015F\u0160\u0161\u0162\u0163\u0164\u0165\u0166\u0167" +
            "\u0168\u0169\u016A\u016B\u016C\u016D\u016E\u016F\u0170\u0171\u0172\u0173" +
            "\u0174\u0175\u0176\u0177\u0178\u0179\u017A\u017B\u017C\u017D\u017E\u017F" +
            "\u1E9E";
        static readonly string[] SemAcentoTextos = {
            "A", "AE", "D", "N", "O", "Y", "TH", "ss", "a", "ae", "d", "n",
            "o", "y", "th", "y", "A", "a", "A", "a", "A", "a", "C", "c",
            "C", "c", "C", "c", "C", "c", "D", "d", "D", "d", "E", "e",
            "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
            "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i",
            "I", "i", "I", "i", "I", "i", "IJ", "ij", "J", "j", "K", "k",
            "q", "L", "l", "L", "l", "L", "l", "L", "l", "L", "l", "N",
            "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
            "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s",
            "S", "s", "S", "s", "S", "s", "T", "t", "T", "t", "T", "t",
            "U", "u", "U", "u", "U", "u", "U", "u", "U", "u", "U", "u",
            "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
            "SS",
        };

        readonly Substituicao substituicao;

        public Kt772Encoding() : this(Substituicao.Recusa) { }
        public Kt772Encoding(Substituicao substituicao) { this.substituicao = substituicao; }

        public override string EncodingName { get { return "KT772 printer code page"; } }
        public override string WebName { get { return "kt772"; } }
        public override bool IsSingleByte { get { return false; } }

        // The printer byte of a character, or -1.
        public static int ByteDe(char c)
        {
            if (c < 0x80) return c;
            for (int k = 0; k < Acentos.Length; k++)
                if (Acentos[k] >= 0x80 && Acentos[k] == c) return 0xA0 + k;
            return -1;
        }

        // The character a printer byte prints, or -1.
        public static int CaractereDe(byte b)
        {
            if (b < 0x80) return b;
            if (b >= 0xA0 && b < 0xA0 + Acentos.Length) return Acentos[b - 0xA0];
            return -1;
        }

        int Codifica(char[] chars, int index, int count, byte[] bytes, int byteIndex)
        {
            int n = 0;
            for (int i = index; i < index + count; i++)
            {
                char c = chars[i];
                int b = ByteDe(c);
                if (b >= 0)
                {
                    if (bytes != null) bytes[byteIndex + n] = (byte)b;
                    n++;
                    continue;
                }
                if (substituicao == Substituicao.Recusa)
                    throw new EncoderFallbackException(string.Format(
                        "U+{0:X4} at {1} has no printer byte", (int)c, i - index));
                if (char.IsHighSurrogate(c) && i + 1 < index + count && char.IsLowSurrogate(chars[i + 1])) i++;
                int s = substituicao == Substituicao.SemAcento ? SemAcentoLetras.IndexOf(c) : -1;
                string r = s >= 0 ? SemAcentoTextos[s] : "?";
                foreach (char l in r)
                {
                    if (bytes != null) bytes[byteIndex + n] = (byte)l;
                    n++;
                }
            }
            return n;
        }

        public override int GetByteCount(char[] chars, int index, int count)
        {
            return Codifica(chars, index, count, null, 0);
        }

        public override int GetBytes(char[] chars, int charIndex, int charCount, byte[] bytes, int byteIndex)
        {
            if (bytes.Length - byteIndex < Codifica(chars, charIndex, charCount, null, 0))
                throw new ArgumentException("the byte array is too small", "bytes");
            return Codifica(chars, charIndex, charCount, bytes, byteIndex);
        }

        public override int GetCharCount(byte[] bytes, int index, int count) { return count; }

        public override int GetChars(byte[] bytes, int byteIndex, int byteCount, char[] chars, int charIndex)
        {
            if (chars.Length - charIndex < byteCount)
                throw new ArgumentException("the char array is too small", "chars");
            for (int i = 0; i < byteCount; i++)
            {
                int c = CaractereDe(bytes[byteIndex + i]);
                if (c < 0)
                {
                    if (substituicao == Substituicao.Recusa)
                        throw new DecoderFallbackException(string.Format(
                            "byte 0x{0:X2} at {1} prints no known character", bytes[byteIndex + i], i));
                    c = 0xFFFD;
                }
                chars[charIndex + i] = (char)c;
            }
            return byteCount;
        }

        public override int GetMaxByteCount(int charCount) { return 2 * charCount; }  // "ss", "AE"
        public override int GetMaxCharCount(int byteCount) { return byteCount; }
    }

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

        // The encoding of every string argument: strings are sent in the printer's
        // code page. Set new Kt772Encoding(Substituicao.SemAcento) (or
        // Interrogacao) to replace a character the printer lacks instead of
        // refusing it. byte[] arguments are sent as they are.
        public static Encoding Codificacao = new Kt772Encoding();

        // Reply bytes as text, with the same table (U+FFFD for a byte without a character).
        public static string TextoDe(byte[] bytes, int inicio, int quantidade)
        {
            return new Kt772Encoding(Substituicao.Interrogacao).GetString(bytes, inicio, quantidade);
        }

        static byte[] ComNul(byte[] b)
        {
            var t = new byte[b.Length + 1];
            Array.Copy(b, t, b.Length);
            return t;
        }

        // A text: NUL-terminated; a NUL inside would end it early.
        static byte[] Texto(byte[] texto, string nome)
        {
            if (texto == null) return null;
            if (Array.IndexOf(texto, (byte)0) >= 0) throw new ArgumentException("a NUL inside the text", nome);
            return ComNul(texto);
        }

        static byte[] Texto(string texto, string nome)
        {
            if (texto == null) return null;
            if (texto.IndexOf('\0') >= 0) throw new ArgumentException("a NUL inside the text", nome);
            return ComNul(Codificacao.GetBytes(texto));
        }

        // A block of bytes the library reads comprimento bytes of: NUL bytes allowed.
        static byte[] Bloco(byte[] bloco, long comprimento, string nome)
        {
            int tem = bloco == null ? 0 : bloco.Length;
            if (comprimento < 0 || comprimento > tem)
                throw new ArgumentOutOfRangeException(nome, comprimento, "count outside the " + tem + " bytes passed");
            return bloco == null ? null : ComNul(bloco);
        }

        static byte[] Bloco(string bloco, long comprimento, string nome)
        {
            return Bloco(bloco == null ? null : Codificacao.GetBytes(bloco), comprimento, nome);
        }

        // A buffer the library writes tamanho bytes into (null: the block is dropped).
        static byte[] Destino(byte[] destino, long tamanho, string nome)
        {
            if (destino != null && (tamanho < 0 || tamanho > destino.Length))
                throw new ArgumentOutOfRangeException(nome, tamanho, "size outside the " + destino.Length + " bytes passed");
            return destino;
        }

        // A twin's count text as the library reads it: blanks, a sign, digits.
        static long ValorTexto(byte[] texto)
        {
            int i = 0, n = texto == null ? 0 : texto.Length;
            while (i < n && (texto[i] == ' ' || (texto[i] >= 9 && texto[i] <= 13))) i++;
            int sinal = 1;
            if (i < n && (texto[i] == '+' || texto[i] == '-')) { if (texto[i] == '-') sinal = -1; i++; }
            long v = 0;
            for (; i < n && texto[i] >= '0' && texto[i] <= '9'; i++)
                if (v <= uint.MaxValue) v = v * 10 + (texto[i] - '0');   // past 2^32 it is refused anyway
            return sinal * v;
        }

        // The library's own entry points.
        static class Nativo
        {
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreSerial", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreSerial(byte[] configuracao);
            [DllImport(Biblioteca, EntryPoint = "VEL_FechaSerial", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_FechaSerial();
            [DllImport(Biblioteca, EntryPoint = "VEL_Envia", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Envia(byte[] quadro, uint comprimento, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sEnvia", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sEnvia(byte[] quadro, byte[] comprimento, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Status", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Status();
            [DllImport(Biblioteca, EntryPoint = "VEL_Resposta", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Resposta([Out] byte[] destino, uint tamanho);
            [DllImport(Biblioteca, EntryPoint = "VEL_sResposta", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sResposta([Out] byte[] destino, byte[] tamanho);
            [DllImport(Biblioteca, EntryPoint = "VEL_Erro", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Erro();
            [DllImport(Biblioteca, EntryPoint = "VEL_LeVersaoDLL", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeVersaoDLL();
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreCupomFiscal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreCupomFiscal(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCupomFiscal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAbreCupomFiscal(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_CancelaItem", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_CancelaItem(byte[] item, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sCancelaItem", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sCancelaItem(byte[] item, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Subtotal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Subtotal(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sSubtotal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sSubtotal(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Totaliza", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Totaliza(byte opcao, byte[] valor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sTotaliza", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sTotaliza(byte[] opcao, byte[] valor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_DescFormPag", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_DescFormPag(byte letra, byte[] valor, byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDescFormPag", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDescFormPag(byte[] letra, byte[] valor, byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_IdentConsum", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_IdentConsum(byte[] consumidor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sIdentConsum", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sIdentConsum(byte[] consumidor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_FechaCupom", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_FechaCupom(byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sFechaCupom", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sFechaCupom(byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_CupomAdicional", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_CupomAdicional(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sCupomAdicional", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sCupomAdicional(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_CancelaDoc", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_CancelaDoc(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sCancelaDoc", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sCancelaDoc(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc1Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc1Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc1Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc1Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc2Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc2Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc2Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc2Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc3Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc3Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc3Lin6Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc3Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc1Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc1Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc1Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc1Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc2Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc2Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc2Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc2Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Desc3Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Desc3Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDesc3Lin13Dig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDesc3Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_DescPreUn3d", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_DescPreUn3d(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDescPreUn3d", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDescPreUn3d(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_DescPreUn3dF53", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_DescPreUn3dF53(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDescPreUn3dF53", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDescPreUn3dF53(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_DescEstendida", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_DescEstendida(byte[] aliquota, byte[] codigo, byte seletor, byte[] quantidade, byte[] valor1, byte[] valor2, byte digito, byte[] texto2, byte[] descricao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sDescEstendida", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sDescEstendida(byte[] aliquota, byte[] codigo, byte[] seletor, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] digito, byte[] texto2, byte[] descricao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_CriaCNF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_CriaCNF(byte tipo, byte[] nome, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sCriaCNF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sCriaCNF(byte[] tipo, byte[] nome, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreCNFV", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreCNFV(byte letra1, byte letra2, byte[] numero, byte[] valor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCNFV", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAbreCNFV(byte[] letra1, byte[] letra2, byte[] numero, byte[] valor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreCNFNV", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreCNFNV(byte letra, byte opcao, byte[] campoOpcao, byte[] valor, byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sAbreCNFNV", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAbreCNFNV(byte[] letra, byte[] opcao, byte[] campoOpcao, byte[] valor, byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Estorno", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Estorno(byte letra1, byte letra2, byte[] numero, byte[] valor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sEstorno", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sEstorno(byte[] letra1, byte[] letra2, byte[] numero, byte[] valor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreX(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sAbreX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAbreX(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LinhaX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LinhaX(byte[] linha, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLinhaX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLinhaX(byte[] linha, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_FechaX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_FechaX(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sFechaX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sFechaX(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeituraX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeituraX(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeituraX", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeituraX(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ImpHora", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ImpHora(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sImpHora", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sImpHora(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeMF(byte tipo, byte[] inicio, byte[] fim, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeMF(byte[] tipo, byte[] inicio, byte[] fim, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ReducaoZ", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ReducaoZ(byte[] dataHora, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sReducaoZ", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sReducaoZ(byte[] dataHora, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Retrans", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Retrans(byte seletor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sRetrans", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sRetrans(byte[] seletor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_RecuaCabeca", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_RecuaCabeca(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sRecuaCabeca", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sRecuaCabeca(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_PersonaMens", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_PersonaMens(byte seletor, byte segundo, byte terceiro, byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sPersonaMens", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sPersonaMens(byte[] seletor, byte[] segundo, byte[] terceiro, byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_CargaAliquota", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_CargaAliquota(byte seletor, byte[] taxa, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sCargaAliquota", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sCargaAliquota(byte[] seletor, byte[] taxa, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ConfigIF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ConfigIF(byte[] configuracao, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sConfigIF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sConfigIF(byte[] configuracao, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_GravaProprietario", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_GravaProprietario(byte[] data, byte[] texto1, byte[] texto2, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sGravaProprietario", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sGravaProprietario(byte[] data, byte[] texto1, byte[] texto2, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_GravaMoeda", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_GravaMoeda(byte[] data, byte[] moeda, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sGravaMoeda", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sGravaMoeda(byte[] data, byte[] moeda, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Intervencao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Intervencao(byte[] dataHora, byte letra1, byte letra2, byte letra3, byte[] texto2, byte[] numero, byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sIntervencao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sIntervencao(byte[] dataHora, byte[] letra1, byte[] letra2, byte[] letra3, byte[] texto2, byte[] numero, byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_HVerao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_HVerao(byte indicador, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sHVerao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sHVerao(byte[] indicador, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeModelo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeModelo(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeModelo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeModelo(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeVersao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeVersao(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeVersao", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeVersao(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeDataMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeDataMF(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeDataMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeDataMF(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeConfig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeConfig(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeConfig", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeConfig(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeRelogio", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeRelogio(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeRelogio", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeRelogio(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeAliquotas", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeAliquotas(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeAliquotas", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeAliquotas(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeCliche", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeCliche(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeCliche", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeCliche(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeIdent", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeIdent(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeIdent", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeIdent(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeMensPer", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeMensPer(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeMensPer", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeMensPer(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeEstadoDoc", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeEstadoDoc(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeEstadoDoc", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeEstadoDoc(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeRegsFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeRegsFiscais(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeRegsFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeRegsFiscais(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeRegsNaoFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeRegsNaoFiscais(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeRegsNaoFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeRegsNaoFiscais(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeDatasFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeDatasFiscais(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeDatasFiscais", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeDatasFiscais(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeStatus", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeStatus(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeStatus", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeStatus(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeBlocoMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeBlocoMF(byte[] endereco, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeBlocoMF", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeBlocoMF(byte[] endereco, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeBlocoMT", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeBlocoMT(byte[] endereco, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeBlocoMT", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeBlocoMT(byte[] endereco, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_LeInfoUser", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_LeInfoUser(byte[] item, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sLeInfoUser", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sLeInfoUser(byte[] item, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqCanal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqCanal(byte canal, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqCanal", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqCanal(byte[] canal, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqBanco", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqBanco(byte[] banco, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqBanco", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqBanco(byte[] banco, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqCidade", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqCidade(byte[] cidade, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqCidade", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqCidade(byte[] cidade, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqData", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqData(byte[] data, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqData", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqData(byte[] data, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqFavorecido", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqFavorecido(byte[] favorecido, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqFavorecido", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqFavorecido(byte[] favorecido, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqValor", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqValor(byte[] valor, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqValor", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqValor(byte[] valor, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqTexto", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqTexto(byte[] texto, int terminador, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqTexto", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqTexto(byte[] texto, byte[] terminador, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqLeInfo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqLeInfo(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqLeInfo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqLeInfo(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqCarregaBancos", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqCarregaBancos(byte[] tabela, int comprimento, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqCarregaBancos", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqCarregaBancos(byte[] tabela, byte[] comprimento, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqCorrigeBanco", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqCorrigeBanco(byte[] entrada, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqCorrigeBanco", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqCorrigeBanco(byte[] entrada, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_ChqLeTabCheques", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_ChqLeTabCheques(byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sChqLeTabCheques", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sChqLeTabCheques(byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Autentica", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Autentica(byte[] texto, byte ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_sAutentica", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAutentica(byte[] texto, byte[] ModoResposta);
            [DllImport(Biblioteca, EntryPoint = "VEL_Guilhotina", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_Guilhotina();
            [DllImport(Biblioteca, EntryPoint = "VEL_sGuilhotina", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sGuilhotina();
            [DllImport(Biblioteca, EntryPoint = "VEL_AbreGaveta", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_AbreGaveta();
            [DllImport(Biblioteca, EntryPoint = "VEL_sAbreGaveta", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sAbreGaveta();
            [DllImport(Biblioteca, EntryPoint = "VEL_MontaMapaResumo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_MontaMapaResumo();
            [DllImport(Biblioteca, EntryPoint = "VEL_sMontaMapaResumo", ExactSpelling = true,
                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]
            public static extern int VEL_sMontaMapaResumo();
        }

        public static int VEL_AbreSerial(byte[] configuracao)
        {
            return Nativo.VEL_AbreSerial(Texto(configuracao, "configuracao"));
        }

        public static int VEL_AbreSerial(string configuracao)
        {
            return Nativo.VEL_AbreSerial(Texto(configuracao, "configuracao"));
        }

        public static int VEL_FechaSerial()
        {
            return Nativo.VEL_FechaSerial();
        }

        public static int VEL_Envia(byte[] quadro, uint comprimento, byte ModoResposta)
        {
            return Nativo.VEL_Envia(Bloco(quadro, comprimento, "quadro"), comprimento, ModoResposta);
        }

        public static int VEL_Envia(string quadro, uint comprimento, byte ModoResposta)
        {
            return Nativo.VEL_Envia(Bloco(quadro, comprimento, "quadro"), comprimento, ModoResposta);
        }

        public static int VEL_sEnvia(byte[] quadro, byte[] comprimento, byte[] ModoResposta)
        {
            byte[] _comprimento = Texto(comprimento, "comprimento");
            return Nativo.VEL_sEnvia(Bloco(quadro, ValorTexto(_comprimento), "quadro"), _comprimento, Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sEnvia(string quadro, string comprimento, string ModoResposta)
        {
            byte[] _comprimento = Texto(comprimento, "comprimento");
            return Nativo.VEL_sEnvia(Bloco(quadro, ValorTexto(_comprimento), "quadro"), _comprimento, Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Status()
        {
            return Nativo.VEL_Status();
        }

        public static int VEL_Resposta(byte[] destino, uint tamanho)
        {
            return Nativo.VEL_Resposta(Destino(destino, tamanho, "destino"), tamanho);
        }

        public static int VEL_sResposta(byte[] destino, byte[] tamanho)
        {
            byte[] _tamanho = Texto(tamanho, "tamanho");
            return Nativo.VEL_sResposta(Destino(destino, ValorTexto(_tamanho), "destino"), _tamanho);
        }

        public static int VEL_sResposta(byte[] destino, string tamanho)
        {
            byte[] _tamanho = Texto(tamanho, "tamanho");
            return Nativo.VEL_sResposta(Destino(destino, ValorTexto(_tamanho), "destino"), _tamanho);
        }

        public static int VEL_Erro()
        {
            return Nativo.VEL_Erro();
        }

        public static int VEL_LeVersaoDLL()
        {
            return Nativo.VEL_LeVersaoDLL();
        }

        public static int VEL_AbreCupomFiscal(byte ModoResposta)
        {
            return Nativo.VEL_AbreCupomFiscal(ModoResposta);
        }

        public static int VEL_sAbreCupomFiscal(byte[] ModoResposta)
        {
            return Nativo.VEL_sAbreCupomFiscal(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sAbreCupomFiscal(string ModoResposta)
        {
            return Nativo.VEL_sAbreCupomFiscal(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_CancelaItem(byte[] item, byte ModoResposta)
        {
            return Nativo.VEL_CancelaItem(Texto(item, "item"), ModoResposta);
        }

        public static int VEL_CancelaItem(string item, byte ModoResposta)
        {
            return Nativo.VEL_CancelaItem(Texto(item, "item"), ModoResposta);
        }

        public static int VEL_sCancelaItem(byte[] item, byte[] ModoResposta)
        {
            return Nativo.VEL_sCancelaItem(Texto(item, "item"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sCancelaItem(string item, string ModoResposta)
        {
            return Nativo.VEL_sCancelaItem(Texto(item, "item"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Subtotal(byte ModoResposta)
        {
            return Nativo.VEL_Subtotal(ModoResposta);
        }

        public static int VEL_sSubtotal(byte[] ModoResposta)
        {
            return Nativo.VEL_sSubtotal(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sSubtotal(string ModoResposta)
        {
            return Nativo.VEL_sSubtotal(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Totaliza(byte opcao, byte[] valor, byte ModoResposta)
        {
            return Nativo.VEL_Totaliza(opcao, Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_Totaliza(byte opcao, string valor, byte ModoResposta)
        {
            return Nativo.VEL_Totaliza(opcao, Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_sTotaliza(byte[] opcao, byte[] valor, byte[] ModoResposta)
        {
            return Nativo.VEL_sTotaliza(Texto(opcao, "opcao"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sTotaliza(string opcao, string valor, string ModoResposta)
        {
            return Nativo.VEL_sTotaliza(Texto(opcao, "opcao"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_DescFormPag(byte letra, byte[] valor, byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_DescFormPag(letra, Texto(valor, "valor"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_DescFormPag(byte letra, string valor, string texto, byte ModoResposta)
        {
            return Nativo.VEL_DescFormPag(letra, Texto(valor, "valor"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sDescFormPag(byte[] letra, byte[] valor, byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sDescFormPag(Texto(letra, "letra"), Texto(valor, "valor"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDescFormPag(string letra, string valor, string texto, string ModoResposta)
        {
            return Nativo.VEL_sDescFormPag(Texto(letra, "letra"), Texto(valor, "valor"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_IdentConsum(byte[] consumidor, byte ModoResposta)
        {
            return Nativo.VEL_IdentConsum(Texto(consumidor, "consumidor"), ModoResposta);
        }

        public static int VEL_IdentConsum(string consumidor, byte ModoResposta)
        {
            return Nativo.VEL_IdentConsum(Texto(consumidor, "consumidor"), ModoResposta);
        }

        public static int VEL_sIdentConsum(byte[] consumidor, byte[] ModoResposta)
        {
            return Nativo.VEL_sIdentConsum(Texto(consumidor, "consumidor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sIdentConsum(string consumidor, string ModoResposta)
        {
            return Nativo.VEL_sIdentConsum(Texto(consumidor, "consumidor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_FechaCupom(byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_FechaCupom(Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_FechaCupom(string texto, byte ModoResposta)
        {
            return Nativo.VEL_FechaCupom(Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sFechaCupom(byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sFechaCupom(Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sFechaCupom(string texto, string ModoResposta)
        {
            return Nativo.VEL_sFechaCupom(Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_CupomAdicional(byte ModoResposta)
        {
            return Nativo.VEL_CupomAdicional(ModoResposta);
        }

        public static int VEL_sCupomAdicional(byte[] ModoResposta)
        {
            return Nativo.VEL_sCupomAdicional(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sCupomAdicional(string ModoResposta)
        {
            return Nativo.VEL_sCupomAdicional(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_CancelaDoc(byte ModoResposta)
        {
            return Nativo.VEL_CancelaDoc(ModoResposta);
        }

        public static int VEL_sCancelaDoc(byte[] ModoResposta)
        {
            return Nativo.VEL_sCancelaDoc(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sCancelaDoc(string ModoResposta)
        {
            return Nativo.VEL_sCancelaDoc(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc1Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc1Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc1Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc1Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc1Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc1Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc1Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc1Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc2Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc2Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc2Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc2Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc2Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc2Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc2Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc2Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc3Lin6Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc3Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc3Lin6Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc3Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc3Lin6Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc3Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc3Lin6Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc3Lin6Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc1Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc1Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc1Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc1Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc1Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc1Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc1Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc1Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc2Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc2Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc2Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc2Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc2Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc2Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc2Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc2Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Desc3Lin13Dig(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc3Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_Desc3Lin13Dig(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_Desc3Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDesc3Lin13Dig(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDesc3Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDesc3Lin13Dig(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDesc3Lin13Dig(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_DescPreUn3d(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescPreUn3d(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_DescPreUn3d(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescPreUn3d(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDescPreUn3d(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDescPreUn3d(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDescPreUn3d(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDescPreUn3d(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_DescPreUn3dF53(byte[] aliquota, byte[] codigo, byte indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescPreUn3dF53(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_DescPreUn3dF53(string aliquota, string codigo, byte indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescPreUn3dF53(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), indicador, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDescPreUn3dF53(byte[] aliquota, byte[] codigo, byte[] indicador, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDescPreUn3dF53(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDescPreUn3dF53(string aliquota, string codigo, string indicador, string quantidade, string valor1, string valor2, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDescPreUn3dF53(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(indicador, "indicador"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_DescEstendida(byte[] aliquota, byte[] codigo, byte seletor, byte[] quantidade, byte[] valor1, byte[] valor2, byte digito, byte[] texto2, byte[] descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescEstendida(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), seletor, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), digito, Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_DescEstendida(string aliquota, string codigo, byte seletor, string quantidade, string valor1, string valor2, byte digito, string texto2, string descricao, byte ModoResposta)
        {
            return Nativo.VEL_DescEstendida(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), seletor, Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), digito, Texto(texto2, "texto2"), Texto(descricao, "descricao"), ModoResposta);
        }

        public static int VEL_sDescEstendida(byte[] aliquota, byte[] codigo, byte[] seletor, byte[] quantidade, byte[] valor1, byte[] valor2, byte[] digito, byte[] texto2, byte[] descricao, byte[] ModoResposta)
        {
            return Nativo.VEL_sDescEstendida(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(seletor, "seletor"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(digito, "digito"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sDescEstendida(string aliquota, string codigo, string seletor, string quantidade, string valor1, string valor2, string digito, string texto2, string descricao, string ModoResposta)
        {
            return Nativo.VEL_sDescEstendida(Texto(aliquota, "aliquota"), Texto(codigo, "codigo"), Texto(seletor, "seletor"), Texto(quantidade, "quantidade"), Texto(valor1, "valor1"), Texto(valor2, "valor2"), Texto(digito, "digito"), Texto(texto2, "texto2"), Texto(descricao, "descricao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_CriaCNF(byte tipo, byte[] nome, byte ModoResposta)
        {
            return Nativo.VEL_CriaCNF(tipo, Texto(nome, "nome"), ModoResposta);
        }

        public static int VEL_CriaCNF(byte tipo, string nome, byte ModoResposta)
        {
            return Nativo.VEL_CriaCNF(tipo, Texto(nome, "nome"), ModoResposta);
        }

        public static int VEL_sCriaCNF(byte[] tipo, byte[] nome, byte[] ModoResposta)
        {
            return Nativo.VEL_sCriaCNF(Texto(tipo, "tipo"), Texto(nome, "nome"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sCriaCNF(string tipo, string nome, string ModoResposta)
        {
            return Nativo.VEL_sCriaCNF(Texto(tipo, "tipo"), Texto(nome, "nome"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_AbreCNFV(byte letra1, byte letra2, byte[] numero, byte[] valor, byte ModoResposta)
        {
            return Nativo.VEL_AbreCNFV(letra1, letra2, Texto(numero, "numero"), Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_AbreCNFV(byte letra1, byte letra2, string numero, string valor, byte ModoResposta)
        {
            return Nativo.VEL_AbreCNFV(letra1, letra2, Texto(numero, "numero"), Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_sAbreCNFV(byte[] letra1, byte[] letra2, byte[] numero, byte[] valor, byte[] ModoResposta)
        {
            return Nativo.VEL_sAbreCNFV(Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(numero, "numero"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sAbreCNFV(string letra1, string letra2, string numero, string valor, string ModoResposta)
        {
            return Nativo.VEL_sAbreCNFV(Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(numero, "numero"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_AbreCNFNV(byte letra, byte opcao, byte[] campoOpcao, byte[] valor, byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_AbreCNFNV(letra, opcao, Texto(campoOpcao, "campoOpcao"), Texto(valor, "valor"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_AbreCNFNV(byte letra, byte opcao, string campoOpcao, string valor, string texto, byte ModoResposta)
        {
            return Nativo.VEL_AbreCNFNV(letra, opcao, Texto(campoOpcao, "campoOpcao"), Texto(valor, "valor"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sAbreCNFNV(byte[] letra, byte[] opcao, byte[] campoOpcao, byte[] valor, byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sAbreCNFNV(Texto(letra, "letra"), Texto(opcao, "opcao"), Texto(campoOpcao, "campoOpcao"), Texto(valor, "valor"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sAbreCNFNV(string letra, string opcao, string campoOpcao, string valor, string texto, string ModoResposta)
        {
            return Nativo.VEL_sAbreCNFNV(Texto(letra, "letra"), Texto(opcao, "opcao"), Texto(campoOpcao, "campoOpcao"), Texto(valor, "valor"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Estorno(byte letra1, byte letra2, byte[] numero, byte[] valor, byte ModoResposta)
        {
            return Nativo.VEL_Estorno(letra1, letra2, Texto(numero, "numero"), Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_Estorno(byte letra1, byte letra2, string numero, string valor, byte ModoResposta)
        {
            return Nativo.VEL_Estorno(letra1, letra2, Texto(numero, "numero"), Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_sEstorno(byte[] letra1, byte[] letra2, byte[] numero, byte[] valor, byte[] ModoResposta)
        {
            return Nativo.VEL_sEstorno(Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(numero, "numero"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sEstorno(string letra1, string letra2, string numero, string valor, string ModoResposta)
        {
            return Nativo.VEL_sEstorno(Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(numero, "numero"), Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_AbreX(byte ModoResposta)
        {
            return Nativo.VEL_AbreX(ModoResposta);
        }

        public static int VEL_sAbreX(byte[] ModoResposta)
        {
            return Nativo.VEL_sAbreX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sAbreX(string ModoResposta)
        {
            return Nativo.VEL_sAbreX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LinhaX(byte[] linha, byte ModoResposta)
        {
            return Nativo.VEL_LinhaX(Texto(linha, "linha"), ModoResposta);
        }

        public static int VEL_LinhaX(string linha, byte ModoResposta)
        {
            return Nativo.VEL_LinhaX(Texto(linha, "linha"), ModoResposta);
        }

        public static int VEL_sLinhaX(byte[] linha, byte[] ModoResposta)
        {
            return Nativo.VEL_sLinhaX(Texto(linha, "linha"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLinhaX(string linha, string ModoResposta)
        {
            return Nativo.VEL_sLinhaX(Texto(linha, "linha"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_FechaX(byte ModoResposta)
        {
            return Nativo.VEL_FechaX(ModoResposta);
        }

        public static int VEL_sFechaX(byte[] ModoResposta)
        {
            return Nativo.VEL_sFechaX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sFechaX(string ModoResposta)
        {
            return Nativo.VEL_sFechaX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeituraX(byte ModoResposta)
        {
            return Nativo.VEL_LeituraX(ModoResposta);
        }

        public static int VEL_sLeituraX(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeituraX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeituraX(string ModoResposta)
        {
            return Nativo.VEL_sLeituraX(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ImpHora(byte ModoResposta)
        {
            return Nativo.VEL_ImpHora(ModoResposta);
        }

        public static int VEL_sImpHora(byte[] ModoResposta)
        {
            return Nativo.VEL_sImpHora(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sImpHora(string ModoResposta)
        {
            return Nativo.VEL_sImpHora(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeMF(byte tipo, byte[] inicio, byte[] fim, byte ModoResposta)
        {
            return Nativo.VEL_LeMF(tipo, Texto(inicio, "inicio"), Texto(fim, "fim"), ModoResposta);
        }

        public static int VEL_LeMF(byte tipo, string inicio, string fim, byte ModoResposta)
        {
            return Nativo.VEL_LeMF(tipo, Texto(inicio, "inicio"), Texto(fim, "fim"), ModoResposta);
        }

        public static int VEL_sLeMF(byte[] tipo, byte[] inicio, byte[] fim, byte[] ModoResposta)
        {
            return Nativo.VEL_sLeMF(Texto(tipo, "tipo"), Texto(inicio, "inicio"), Texto(fim, "fim"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeMF(string tipo, string inicio, string fim, string ModoResposta)
        {
            return Nativo.VEL_sLeMF(Texto(tipo, "tipo"), Texto(inicio, "inicio"), Texto(fim, "fim"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ReducaoZ(byte[] dataHora, byte ModoResposta)
        {
            return Nativo.VEL_ReducaoZ(Texto(dataHora, "dataHora"), ModoResposta);
        }

        public static int VEL_ReducaoZ(string dataHora, byte ModoResposta)
        {
            return Nativo.VEL_ReducaoZ(Texto(dataHora, "dataHora"), ModoResposta);
        }

        public static int VEL_sReducaoZ(byte[] dataHora, byte[] ModoResposta)
        {
            return Nativo.VEL_sReducaoZ(Texto(dataHora, "dataHora"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sReducaoZ(string dataHora, string ModoResposta)
        {
            return Nativo.VEL_sReducaoZ(Texto(dataHora, "dataHora"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Retrans(byte seletor, byte ModoResposta)
        {
            return Nativo.VEL_Retrans(seletor, ModoResposta);
        }

        public static int VEL_sRetrans(byte[] seletor, byte[] ModoResposta)
        {
            return Nativo.VEL_sRetrans(Texto(seletor, "seletor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sRetrans(string seletor, string ModoResposta)
        {
            return Nativo.VEL_sRetrans(Texto(seletor, "seletor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_RecuaCabeca(byte ModoResposta)
        {
            return Nativo.VEL_RecuaCabeca(ModoResposta);
        }

        public static int VEL_sRecuaCabeca(byte[] ModoResposta)
        {
            return Nativo.VEL_sRecuaCabeca(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sRecuaCabeca(string ModoResposta)
        {
            return Nativo.VEL_sRecuaCabeca(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_PersonaMens(byte seletor, byte segundo, byte terceiro, byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_PersonaMens(seletor, segundo, terceiro, Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_PersonaMens(byte seletor, byte segundo, byte terceiro, string texto, byte ModoResposta)
        {
            return Nativo.VEL_PersonaMens(seletor, segundo, terceiro, Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sPersonaMens(byte[] seletor, byte[] segundo, byte[] terceiro, byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sPersonaMens(Texto(seletor, "seletor"), Texto(segundo, "segundo"), Texto(terceiro, "terceiro"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sPersonaMens(string seletor, string segundo, string terceiro, string texto, string ModoResposta)
        {
            return Nativo.VEL_sPersonaMens(Texto(seletor, "seletor"), Texto(segundo, "segundo"), Texto(terceiro, "terceiro"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_CargaAliquota(byte seletor, byte[] taxa, byte ModoResposta)
        {
            return Nativo.VEL_CargaAliquota(seletor, Texto(taxa, "taxa"), ModoResposta);
        }

        public static int VEL_CargaAliquota(byte seletor, string taxa, byte ModoResposta)
        {
            return Nativo.VEL_CargaAliquota(seletor, Texto(taxa, "taxa"), ModoResposta);
        }

        public static int VEL_sCargaAliquota(byte[] seletor, byte[] taxa, byte[] ModoResposta)
        {
            return Nativo.VEL_sCargaAliquota(Texto(seletor, "seletor"), Texto(taxa, "taxa"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sCargaAliquota(string seletor, string taxa, string ModoResposta)
        {
            return Nativo.VEL_sCargaAliquota(Texto(seletor, "seletor"), Texto(taxa, "taxa"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ConfigIF(byte[] configuracao, byte ModoResposta)
        {
            return Nativo.VEL_ConfigIF(Texto(configuracao, "configuracao"), ModoResposta);
        }

        public static int VEL_ConfigIF(string configuracao, byte ModoResposta)
        {
            return Nativo.VEL_ConfigIF(Texto(configuracao, "configuracao"), ModoResposta);
        }

        public static int VEL_sConfigIF(byte[] configuracao, byte[] ModoResposta)
        {
            return Nativo.VEL_sConfigIF(Texto(configuracao, "configuracao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sConfigIF(string configuracao, string ModoResposta)
        {
            return Nativo.VEL_sConfigIF(Texto(configuracao, "configuracao"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_GravaProprietario(byte[] data, byte[] texto1, byte[] texto2, byte ModoResposta)
        {
            return Nativo.VEL_GravaProprietario(Texto(data, "data"), Texto(texto1, "texto1"), Texto(texto2, "texto2"), ModoResposta);
        }

        public static int VEL_GravaProprietario(string data, string texto1, string texto2, byte ModoResposta)
        {
            return Nativo.VEL_GravaProprietario(Texto(data, "data"), Texto(texto1, "texto1"), Texto(texto2, "texto2"), ModoResposta);
        }

        public static int VEL_sGravaProprietario(byte[] data, byte[] texto1, byte[] texto2, byte[] ModoResposta)
        {
            return Nativo.VEL_sGravaProprietario(Texto(data, "data"), Texto(texto1, "texto1"), Texto(texto2, "texto2"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sGravaProprietario(string data, string texto1, string texto2, string ModoResposta)
        {
            return Nativo.VEL_sGravaProprietario(Texto(data, "data"), Texto(texto1, "texto1"), Texto(texto2, "texto2"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_GravaMoeda(byte[] data, byte[] moeda, byte ModoResposta)
        {
            return Nativo.VEL_GravaMoeda(Texto(data, "data"), Texto(moeda, "moeda"), ModoResposta);
        }

        public static int VEL_GravaMoeda(string data, string moeda, byte ModoResposta)
        {
            return Nativo.VEL_GravaMoeda(Texto(data, "data"), Texto(moeda, "moeda"), ModoResposta);
        }

        public static int VEL_sGravaMoeda(byte[] data, byte[] moeda, byte[] ModoResposta)
        {
            return Nativo.VEL_sGravaMoeda(Texto(data, "data"), Texto(moeda, "moeda"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sGravaMoeda(string data, string moeda, string ModoResposta)
        {
            return Nativo.VEL_sGravaMoeda(Texto(data, "data"), Texto(moeda, "moeda"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Intervencao(byte[] dataHora, byte letra1, byte letra2, byte letra3, byte[] texto2, byte[] numero, byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_Intervencao(Texto(dataHora, "dataHora"), letra1, letra2, letra3, Texto(texto2, "texto2"), Texto(numero, "numero"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_Intervencao(string dataHora, byte letra1, byte letra2, byte letra3, string texto2, string numero, string texto, byte ModoResposta)
        {
            return Nativo.VEL_Intervencao(Texto(dataHora, "dataHora"), letra1, letra2, letra3, Texto(texto2, "texto2"), Texto(numero, "numero"), Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sIntervencao(byte[] dataHora, byte[] letra1, byte[] letra2, byte[] letra3, byte[] texto2, byte[] numero, byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sIntervencao(Texto(dataHora, "dataHora"), Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(letra3, "letra3"), Texto(texto2, "texto2"), Texto(numero, "numero"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sIntervencao(string dataHora, string letra1, string letra2, string letra3, string texto2, string numero, string texto, string ModoResposta)
        {
            return Nativo.VEL_sIntervencao(Texto(dataHora, "dataHora"), Texto(letra1, "letra1"), Texto(letra2, "letra2"), Texto(letra3, "letra3"), Texto(texto2, "texto2"), Texto(numero, "numero"), Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_HVerao(byte indicador, byte ModoResposta)
        {
            return Nativo.VEL_HVerao(indicador, ModoResposta);
        }

        public static int VEL_sHVerao(byte[] indicador, byte[] ModoResposta)
        {
            return Nativo.VEL_sHVerao(Texto(indicador, "indicador"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sHVerao(string indicador, string ModoResposta)
        {
            return Nativo.VEL_sHVerao(Texto(indicador, "indicador"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeModelo(byte ModoResposta)
        {
            return Nativo.VEL_LeModelo(ModoResposta);
        }

        public static int VEL_sLeModelo(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeModelo(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeModelo(string ModoResposta)
        {
            return Nativo.VEL_sLeModelo(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeVersao(byte ModoResposta)
        {
            return Nativo.VEL_LeVersao(ModoResposta);
        }

        public static int VEL_sLeVersao(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeVersao(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeVersao(string ModoResposta)
        {
            return Nativo.VEL_sLeVersao(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeDataMF(byte ModoResposta)
        {
            return Nativo.VEL_LeDataMF(ModoResposta);
        }

        public static int VEL_sLeDataMF(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeDataMF(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeDataMF(string ModoResposta)
        {
            return Nativo.VEL_sLeDataMF(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeConfig(byte ModoResposta)
        {
            return Nativo.VEL_LeConfig(ModoResposta);
        }

        public static int VEL_sLeConfig(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeConfig(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeConfig(string ModoResposta)
        {
            return Nativo.VEL_sLeConfig(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeRelogio(byte ModoResposta)
        {
            return Nativo.VEL_LeRelogio(ModoResposta);
        }

        public static int VEL_sLeRelogio(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeRelogio(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeRelogio(string ModoResposta)
        {
            return Nativo.VEL_sLeRelogio(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeAliquotas(byte ModoResposta)
        {
            return Nativo.VEL_LeAliquotas(ModoResposta);
        }

        public static int VEL_sLeAliquotas(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeAliquotas(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeAliquotas(string ModoResposta)
        {
            return Nativo.VEL_sLeAliquotas(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeCliche(byte ModoResposta)
        {
            return Nativo.VEL_LeCliche(ModoResposta);
        }

        public static int VEL_sLeCliche(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeCliche(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeCliche(string ModoResposta)
        {
            return Nativo.VEL_sLeCliche(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeIdent(byte ModoResposta)
        {
            return Nativo.VEL_LeIdent(ModoResposta);
        }

        public static int VEL_sLeIdent(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeIdent(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeIdent(string ModoResposta)
        {
            return Nativo.VEL_sLeIdent(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeMensPer(byte ModoResposta)
        {
            return Nativo.VEL_LeMensPer(ModoResposta);
        }

        public static int VEL_sLeMensPer(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeMensPer(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeMensPer(string ModoResposta)
        {
            return Nativo.VEL_sLeMensPer(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeEstadoDoc(byte ModoResposta)
        {
            return Nativo.VEL_LeEstadoDoc(ModoResposta);
        }

        public static int VEL_sLeEstadoDoc(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeEstadoDoc(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeEstadoDoc(string ModoResposta)
        {
            return Nativo.VEL_sLeEstadoDoc(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeRegsFiscais(byte ModoResposta)
        {
            return Nativo.VEL_LeRegsFiscais(ModoResposta);
        }

        public static int VEL_sLeRegsFiscais(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeRegsFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeRegsFiscais(string ModoResposta)
        {
            return Nativo.VEL_sLeRegsFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeRegsNaoFiscais(byte ModoResposta)
        {
            return Nativo.VEL_LeRegsNaoFiscais(ModoResposta);
        }

        public static int VEL_sLeRegsNaoFiscais(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeRegsNaoFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeRegsNaoFiscais(string ModoResposta)
        {
            return Nativo.VEL_sLeRegsNaoFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeDatasFiscais(byte ModoResposta)
        {
            return Nativo.VEL_LeDatasFiscais(ModoResposta);
        }

        public static int VEL_sLeDatasFiscais(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeDatasFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeDatasFiscais(string ModoResposta)
        {
            return Nativo.VEL_sLeDatasFiscais(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeStatus(byte ModoResposta)
        {
            return Nativo.VEL_LeStatus(ModoResposta);
        }

        public static int VEL_sLeStatus(byte[] ModoResposta)
        {
            return Nativo.VEL_sLeStatus(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeStatus(string ModoResposta)
        {
            return Nativo.VEL_sLeStatus(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeBlocoMF(byte[] endereco, byte ModoResposta)
        {
            return Nativo.VEL_LeBlocoMF(Texto(endereco, "endereco"), ModoResposta);
        }

        public static int VEL_LeBlocoMF(string endereco, byte ModoResposta)
        {
            return Nativo.VEL_LeBlocoMF(Texto(endereco, "endereco"), ModoResposta);
        }

        public static int VEL_sLeBlocoMF(byte[] endereco, byte[] ModoResposta)
        {
            return Nativo.VEL_sLeBlocoMF(Texto(endereco, "endereco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeBlocoMF(string endereco, string ModoResposta)
        {
            return Nativo.VEL_sLeBlocoMF(Texto(endereco, "endereco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeBlocoMT(byte[] endereco, byte ModoResposta)
        {
            return Nativo.VEL_LeBlocoMT(Texto(endereco, "endereco"), ModoResposta);
        }

        public static int VEL_LeBlocoMT(string endereco, byte ModoResposta)
        {
            return Nativo.VEL_LeBlocoMT(Texto(endereco, "endereco"), ModoResposta);
        }

        public static int VEL_sLeBlocoMT(byte[] endereco, byte[] ModoResposta)
        {
            return Nativo.VEL_sLeBlocoMT(Texto(endereco, "endereco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeBlocoMT(string endereco, string ModoResposta)
        {
            return Nativo.VEL_sLeBlocoMT(Texto(endereco, "endereco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_LeInfoUser(byte[] item, byte ModoResposta)
        {
            return Nativo.VEL_LeInfoUser(Texto(item, "item"), ModoResposta);
        }

        public static int VEL_LeInfoUser(string item, byte ModoResposta)
        {
            return Nativo.VEL_LeInfoUser(Texto(item, "item"), ModoResposta);
        }

        public static int VEL_sLeInfoUser(byte[] item, byte[] ModoResposta)
        {
            return Nativo.VEL_sLeInfoUser(Texto(item, "item"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sLeInfoUser(string item, string ModoResposta)
        {
            return Nativo.VEL_sLeInfoUser(Texto(item, "item"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqCanal(byte canal, byte ModoResposta)
        {
            return Nativo.VEL_ChqCanal(canal, ModoResposta);
        }

        public static int VEL_sChqCanal(byte[] canal, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqCanal(Texto(canal, "canal"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqCanal(string canal, string ModoResposta)
        {
            return Nativo.VEL_sChqCanal(Texto(canal, "canal"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqBanco(byte[] banco, byte ModoResposta)
        {
            return Nativo.VEL_ChqBanco(Texto(banco, "banco"), ModoResposta);
        }

        public static int VEL_ChqBanco(string banco, byte ModoResposta)
        {
            return Nativo.VEL_ChqBanco(Texto(banco, "banco"), ModoResposta);
        }

        public static int VEL_sChqBanco(byte[] banco, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqBanco(Texto(banco, "banco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqBanco(string banco, string ModoResposta)
        {
            return Nativo.VEL_sChqBanco(Texto(banco, "banco"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqCidade(byte[] cidade, byte ModoResposta)
        {
            return Nativo.VEL_ChqCidade(Texto(cidade, "cidade"), ModoResposta);
        }

        public static int VEL_ChqCidade(string cidade, byte ModoResposta)
        {
            return Nativo.VEL_ChqCidade(Texto(cidade, "cidade"), ModoResposta);
        }

        public static int VEL_sChqCidade(byte[] cidade, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqCidade(Texto(cidade, "cidade"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqCidade(string cidade, string ModoResposta)
        {
            return Nativo.VEL_sChqCidade(Texto(cidade, "cidade"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqData(byte[] data, byte ModoResposta)
        {
            return Nativo.VEL_ChqData(Texto(data, "data"), ModoResposta);
        }

        public static int VEL_ChqData(string data, byte ModoResposta)
        {
            return Nativo.VEL_ChqData(Texto(data, "data"), ModoResposta);
        }

        public static int VEL_sChqData(byte[] data, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqData(Texto(data, "data"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqData(string data, string ModoResposta)
        {
            return Nativo.VEL_sChqData(Texto(data, "data"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqFavorecido(byte[] favorecido, byte ModoResposta)
        {
            return Nativo.VEL_ChqFavorecido(Texto(favorecido, "favorecido"), ModoResposta);
        }

        public static int VEL_ChqFavorecido(string favorecido, byte ModoResposta)
        {
            return Nativo.VEL_ChqFavorecido(Texto(favorecido, "favorecido"), ModoResposta);
        }

        public static int VEL_sChqFavorecido(byte[] favorecido, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqFavorecido(Texto(favorecido, "favorecido"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqFavorecido(string favorecido, string ModoResposta)
        {
            return Nativo.VEL_sChqFavorecido(Texto(favorecido, "favorecido"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqValor(byte[] valor, byte ModoResposta)
        {
            return Nativo.VEL_ChqValor(Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_ChqValor(string valor, byte ModoResposta)
        {
            return Nativo.VEL_ChqValor(Texto(valor, "valor"), ModoResposta);
        }

        public static int VEL_sChqValor(byte[] valor, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqValor(Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqValor(string valor, string ModoResposta)
        {
            return Nativo.VEL_sChqValor(Texto(valor, "valor"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqTexto(byte[] texto, int terminador, byte ModoResposta)
        {
            return Nativo.VEL_ChqTexto(Texto(texto, "texto"), terminador, ModoResposta);
        }

        public static int VEL_ChqTexto(string texto, int terminador, byte ModoResposta)
        {
            return Nativo.VEL_ChqTexto(Texto(texto, "texto"), terminador, ModoResposta);
        }

        public static int VEL_sChqTexto(byte[] texto, byte[] terminador, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqTexto(Texto(texto, "texto"), Texto(terminador, "terminador"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqTexto(string texto, string terminador, string ModoResposta)
        {
            return Nativo.VEL_sChqTexto(Texto(texto, "texto"), Texto(terminador, "terminador"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqLeInfo(byte ModoResposta)
        {
            return Nativo.VEL_ChqLeInfo(ModoResposta);
        }

        public static int VEL_sChqLeInfo(byte[] ModoResposta)
        {
            return Nativo.VEL_sChqLeInfo(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqLeInfo(string ModoResposta)
        {
            return Nativo.VEL_sChqLeInfo(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqCarregaBancos(byte[] tabela, int comprimento, byte ModoResposta)
        {
            return Nativo.VEL_ChqCarregaBancos(Bloco(tabela, comprimento, "tabela"), comprimento, ModoResposta);
        }

        public static int VEL_ChqCarregaBancos(string tabela, int comprimento, byte ModoResposta)
        {
            return Nativo.VEL_ChqCarregaBancos(Bloco(tabela, comprimento, "tabela"), comprimento, ModoResposta);
        }

        public static int VEL_sChqCarregaBancos(byte[] tabela, byte[] comprimento, byte[] ModoResposta)
        {
            byte[] _comprimento = Texto(comprimento, "comprimento");
            return Nativo.VEL_sChqCarregaBancos(Bloco(tabela, ValorTexto(_comprimento), "tabela"), _comprimento, Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqCarregaBancos(string tabela, string comprimento, string ModoResposta)
        {
            byte[] _comprimento = Texto(comprimento, "comprimento");
            return Nativo.VEL_sChqCarregaBancos(Bloco(tabela, ValorTexto(_comprimento), "tabela"), _comprimento, Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqCorrigeBanco(byte[] entrada, byte ModoResposta)
        {
            return Nativo.VEL_ChqCorrigeBanco(Texto(entrada, "entrada"), ModoResposta);
        }

        public static int VEL_ChqCorrigeBanco(string entrada, byte ModoResposta)
        {
            return Nativo.VEL_ChqCorrigeBanco(Texto(entrada, "entrada"), ModoResposta);
        }

        public static int VEL_sChqCorrigeBanco(byte[] entrada, byte[] ModoResposta)
        {
            return Nativo.VEL_sChqCorrigeBanco(Texto(entrada, "entrada"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqCorrigeBanco(string entrada, string ModoResposta)
        {
            return Nativo.VEL_sChqCorrigeBanco(Texto(entrada, "entrada"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_ChqLeTabCheques(byte ModoResposta)
        {
            return Nativo.VEL_ChqLeTabCheques(ModoResposta);
        }

        public static int VEL_sChqLeTabCheques(byte[] ModoResposta)
        {
            return Nativo.VEL_sChqLeTabCheques(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sChqLeTabCheques(string ModoResposta)
        {
            return Nativo.VEL_sChqLeTabCheques(Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Autentica(byte[] texto, byte ModoResposta)
        {
            return Nativo.VEL_Autentica(Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_Autentica(string texto, byte ModoResposta)
        {
            return Nativo.VEL_Autentica(Texto(texto, "texto"), ModoResposta);
        }

        public static int VEL_sAutentica(byte[] texto, byte[] ModoResposta)
        {
            return Nativo.VEL_sAutentica(Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_sAutentica(string texto, string ModoResposta)
        {
            return Nativo.VEL_sAutentica(Texto(texto, "texto"), Texto(ModoResposta, "ModoResposta"));
        }

        public static int VEL_Guilhotina()
        {
            return Nativo.VEL_Guilhotina();
        }

        public static int VEL_sGuilhotina()
        {
            return Nativo.VEL_sGuilhotina();
        }

        public static int VEL_AbreGaveta()
        {
            return Nativo.VEL_AbreGaveta();
        }

        public static int VEL_sAbreGaveta()
        {
            return Nativo.VEL_sAbreGaveta();
        }

        public static int VEL_MontaMapaResumo()
        {
            return Nativo.VEL_MontaMapaResumo();
        }

        public static int VEL_sMontaMapaResumo()
        {
            return Nativo.VEL_sMontaMapaResumo();
        }
    }
}
