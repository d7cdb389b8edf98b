// A whole receipt through the C# declarations, on the printer named by
// KT772_PORTA. Exits 1 when any step does not give what it should.
using System;
using System.Runtime.InteropServices;
using System.Text;
using KT772_32;

static class Recibo
{
    static int falhas;

    static void Confere(bool condicao, string oque)
    {
        if (condicao) return;
        Console.WriteLine("FAIL " + oque);
        falhas++;
    }

    static void Comando(int resultado, string nome)
    {
        Confere(resultado == 1, nome + " returned " + resultado + ", error 0x" + Kt772.VEL_Erro().ToString("X8"));
    }

    static byte[] Ascii(string s) { return Encoding.ASCII.GetBytes(s); }

    static void Recusa<E>(Action chamada, string oque) where E : Exception
    {
        int antes = Kt772.VEL_Erro();
        try { chamada(); }
        catch (E) { Confere(Kt772.VEL_Erro() == antes, oque + ": the library was called"); return; }
        catch (Exception e) { Confere(false, oque + " threw " + e.GetType().Name); return; }
        Confere(false, oque + " was not refused");
    }

    // Lengths past the array, NUL inside a text, letters the printer lacks: refused
    // before the library is called. The system's reason of a failed open.
    static void Argumentos()
    {
        var quatro = new byte[4];
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_Resposta(quatro, 100), "VEL_Resposta size 100 for 4 bytes");
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_sResposta(quatro, " 5"), "VEL_sResposta size \" 5\"");
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_Envia(new byte[] { 0x41, 0x42 }, 64, (byte)'0'),
                                            "VEL_Envia count 64 for 2 bytes");
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_Envia("AB", 3, (byte)'0'), "VEL_Envia count 3 for \"AB\"");
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_sEnvia("AB", "-1", "0"), "VEL_sEnvia count -1");
        Recusa<ArgumentOutOfRangeException>(() => Kt772.VEL_ChqCarregaBancos("x", 5000, (byte)'0'),
                                            "VEL_ChqCarregaBancos count 5000 for 1 byte");
        Recusa<ArgumentException>(() => Kt772.VEL_FechaCupom("A\0B", (byte)'1'), "a NUL inside a string");
        Recusa<ArgumentException>(() => Kt772.VEL_FechaCupom(new byte[] { 0x41, 0, 0x42 }, (byte)'1'), "a NUL inside bytes");
        Recusa<EncoderFallbackException>(() => Kt772.VEL_FechaCupom("Pe\u00F1a", (byte)'1'), "n-tilde");

        var semAcento = new Kt772Encoding(Substituicao.SemAcento);
        Confere(BitConverter.ToString(semAcento.GetBytes("Pe\u00F1a \u00DF \u20AC")) == "50-65-6E-61-20-73-73-20-3F",
                "letters without accents: " + BitConverter.ToString(semAcento.GetBytes("Pe\u00F1a \u00DF \u20AC")));
        Confere(BitConverter.ToString(new Kt772Encoding().GetBytes("A\u00C7\u00DACAR")) == "41-A6-B7-43-41-52",
                "A-cedilla-U-acute encoded as " + BitConverter.ToString(new Kt772Encoding().GetBytes("A\u00C7\u00DACAR")));
        Confere(Kt772.TextoDe(new byte[] { 0x41, 0xA6, 0xB7, 0xFF }, 0, 4) == "A\u00C7\u00DA\uFFFD", "reply decoded");

        // -1 without a new code: the system's reason, through SetLastError.
        int antes = Kt772.VEL_Erro();
        Confere(Kt772.VEL_AbreSerial("/nonexistent/tty:9600,n,8,1") == -1, "opened a missing device");
        int errno = Marshal.GetLastWin32Error();
        Confere(Kt772.VEL_Erro() == antes && errno == 2, "missing device: code " + Kt772.VEL_Erro() + ", errno " + errno);
    }

    static int Main()
    {
        const byte Modo = (byte)'1';
        Argumentos();
        string configuracao = Environment.GetEnvironmentVariable("KT772_PORTA") + ":9600,n,8,1";
        Comando(Kt772.VEL_AbreSerial(configuracao), "VEL_AbreSerial");
        while (Kt772.VEL_Status() > 0) Kt772.VEL_Resposta(null, 0);

        // The version block: the buffer is written and the length is the block's.
        var buffer = new byte[5120];
        Comando(Kt772.VEL_LeVersaoDLL(), "VEL_LeVersaoDLL");
        int n = Kt772.VEL_Resposta(buffer, (uint)buffer.Length);
        string versao = n >= 0 && n <= buffer.Length ? Encoding.ASCII.GetString(buffer, 0, n) : "";
        Confere(versao == "Velmor KT772 32bits V01.07", "version block is \"" + versao + "\"");

        // A refused argument: -1 and the code, nothing written.
        Confere(Kt772.VEL_Totaliza((byte)'9', "1", Modo) == -1, "VEL_Totaliza accepted option 9");
        Confere(Kt772.VEL_Erro() == Kt772.KT772_ERRO_OPCAO, "VEL_Erro is 0x" + Kt772.VEL_Erro().ToString("X8"));

        // The receipt opens with its raw frame, 1B C8: a byte[] passes 0xC8 as it is.
        Comando(Kt772.VEL_Envia(new byte[] { 0x1B, 0xC8 }, 2, Modo), "VEL_Envia");
        // A string goes in the printer's code page: the tape must show the accents.
        Comando(Kt772.VEL_Desc1Lin6Dig("F", "000123", (byte)'0', "01,00", "000000150", "00000",
                                       "A\u00C7\u00DACAR CSHARP", Modo), "VEL_Desc1Lin6Dig");
        // A byte[] goes as it is: 0xC3 is the printer's a-circumflex.
        Comando(Kt772.VEL_Desc1Lin6Dig(Ascii("F"), Ascii("000124"), (byte)'0', Ascii("01,00"), Ascii("000000150"),
                                       Ascii("00000"), new byte[] { 0x4D, 0x45, 0x4C, 0x20, 0xC3, 0x4F, 0x20, 0x43,
                                       0x53, 0x48, 0x41, 0x52, 0x50 }, Modo), "VEL_Desc1Lin6Dig bytes");
        Comando(Kt772.VEL_Totaliza((byte)'0', "00,00", Modo), "VEL_Totaliza");
        Comando(Kt772.VEL_sDescFormPag("A", "000000000300", "", "1"), "VEL_sDescFormPag");
        Comando(Kt772.VEL_FechaCupom("OBRIGADO", Modo), "VEL_FechaCupom");

        Confere(Kt772.VEL_Status() == 6, "replies waiting: " + Kt772.VEL_Status());
        for (int i = 1; i <= 6; i++)
        {
            n = Kt772.VEL_Resposta(buffer, (uint)buffer.Length);
            Confere(n >= 2 && n <= buffer.Length && buffer[0] == 0x06 && buffer[n - 1] == 0x0D,
                    "reply " + i + " is not an acceptance (" + n + " bytes)");
        }
        Comando(Kt772.VEL_FechaSerial(), "VEL_FechaSerial");

        if (falhas > 0) return 1;
        Console.WriteLine("ok: a whole receipt through the C# declarations");
        return 0;
    }
}
