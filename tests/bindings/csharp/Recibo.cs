// A whole receipt through the C# declarations, on the printer named by
// KT772_PORTA. Exits 1 when any step does not give what it should.
using System;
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

    static int Main()
    {
        const byte Modo = (byte)'1';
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
        Comando(Kt772.VEL_Desc1Lin6Dig("F", "000123", (byte)'0', "01,00", "000000150", "00000", "ARROZ CSHARP", Modo),
                "VEL_Desc1Lin6Dig");
        Comando(Kt772.VEL_Totaliza((byte)'0', "00,00", Modo), "VEL_Totaliza");
        Comando(Kt772.VEL_sDescFormPag("A", "000000000150", "", "1"), "VEL_sDescFormPag");
        Comando(Kt772.VEL_FechaCupom("OBRIGADO", Modo), "VEL_FechaCupom");

        Confere(Kt772.VEL_Status() == 5, "replies waiting: " + Kt772.VEL_Status());
        for (int i = 1; i <= 5; i++)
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
