"""The Python binding on the library and the virtual printer (KT772_PORTA)."""
import ctypes
import os
import unittest

import kt772

PORTA = os.environ.get("KT772_PORTA", "")
CONFIGURACAO = PORTA + ":9600,n,8,1"


def setUpModule():
    if not PORTA:
        raise RuntimeError("KT772_PORTA names no port: run me through tests/bindings/Executa.py")


class Carga(unittest.TestCase):
    def test_declara_cada_exportacao_com_os_tipos_da_biblioteca(self):
        lib = kt772.carrega()
        self.assertEqual(lib.VEL_Envia.argtypes, (ctypes.c_char_p, ctypes.c_uint32, ctypes.c_char))
        self.assertEqual(lib.VEL_sResposta.argtypes, (ctypes.POINTER(ctypes.c_char), ctypes.c_char_p))
        self.assertEqual(lib.VEL_ChqTexto.restype, ctypes.c_int32)

    def test_caminho_do_argumento_da_variavel_ou_o_nome_padrao(self):
        real = os.environ["KT772_LIB"]
        ausente = "/nonexistent/libKT772_32.so"
        # (argument, KT772_LIB, the path that must be loaded; None: the load must fail)
        casos = ((ausente, real, None), (None, ausente, None), (real, ausente, real), (None, real, real),
                 (None, None, kt772.NOME_SISTEMA))   # the installed name, found on LD_LIBRARY_PATH
        for argumento, variavel, carregado in casos:
            with self.subTest(argumento=argumento, variavel=variavel):
                try:
                    if variavel is None:
                        del os.environ["KT772_LIB"]
                    else:
                        os.environ["KT772_LIB"] = variavel
                    if carregado is None:
                        with self.assertRaises(OSError):
                            kt772.carrega(argumento)
                    else:
                        lib = kt772.carrega(argumento)
                        self.assertEqual(lib._name, carregado)
                        self.assertEqual(lib.VEL_Status.restype, ctypes.c_int32)
                finally:
                    os.environ["KT772_LIB"] = real


class ReciboCompleto(unittest.TestCase):
    def test_recibo_vai_ao_papel_e_cada_resposta_e_aceite(self):
        with kt772.Impressora(CONFIGURACAO) as imp:
            imp.respostas()  # nothing from before counts
            imp.AbreCupomFiscal("1")
            # In the printer's code page: the tape must show the accents.
            imp.Desc1Lin6Dig("F", "000123", "0", "01,00", "000000150", "00000", "AÇÚCAR PYTHON", "1")
            imp.Desc1Lin6Dig("F", "000124", "0", "01,00", "000000150", "00000", b"MEL \xc3O PYTHON", "1")
            imp.Totaliza(b"0", "00,00", "1")
            imp.sDescFormPag("A", "000000000300", "", "1")   # a twin: every argument a text
            imp.FechaCupom("OBRIGADO", 1)  # the int 1 is the mode '1'
            respostas = imp.respostas()
            self.assertEqual(imp.status(), 0)
        self.assertEqual(len(respostas), 6)
        for r in respostas:
            self.assertIsInstance(r, bytes)
            self.assertEqual((r[:1], r[-1:]), (b"\x06", b"\r"), r)

    def test_fechar_dentro_do_bloco_nao_fecha_de_novo(self):
        with kt772.Impressora(CONFIGURACAO) as imp:
            imp.fecha()
        imp.fecha()                                 # closed already: nothing to do, nothing raised
        with self.assertRaises(kt772.Kt772Erro):   # nothing is open any more in the library
            kt772.VEL_FechaSerial()

    def test_resposta_sem_porta_traz_a_versao(self):
        imp = kt772.Impressora(CONFIGURACAO)
        imp.respostas()
        imp.LeVersaoDLL()
        self.assertEqual(imp.resposta(), b"Velmor KT772 32bits V01.07")
        self.assertIsNone(imp.resposta())


class Erros(unittest.TestCase):
    def test_argumento_recusado_levanta_o_nome_do_codigo(self):
        imp = kt772.Impressora(CONFIGURACAO)
        with self.assertRaises(kt772.Kt772Erro) as c:
            imp.Totaliza("9", "1", "1")   # no such option: refused before anything is written
        self.assertEqual((c.exception.funcao, c.exception.nome, c.exception.codigo),
                         ("VEL_Totaliza", "KT772_ERRO_OPCAO", kt772.KT772_ERRO_OPCAO))
        self.assertIn("KT772_ERRO_OPCAO", str(c.exception))

    def test_abrir_sem_porta_levanta_e_o_bloco_nao_corre(self):
        for configuracao, erro in (("", kt772.Kt772Erro),
                                   # the open itself fails: no code of its own, the system's reason
                                   ("/nonexistent/tty:9600,n,8,1", FileNotFoundError)):
            with self.subTest(configuracao=configuracao):
                with self.assertRaises(erro) as c:
                    with kt772.Impressora(configuracao):
                        self.fail("the block ran without a port")
                self.assertEqual(c.exception.funcao, "VEL_AbreSerial")

    def test_tempo_esgotado_duas_vezes_seguidas_traz_o_codigo_nas_duas(self):
        # A printer that never answers: a pty nobody reads. The second time-out
        # stores the code the register already holds, and the polls leave EAGAIN.
        mestre, escravo = os.openpty()
        try:
            with kt772.Impressora(os.ttyname(escravo) + ":9600,n,8,1") as imp:
                for vez in (1, 2):
                    with self.subTest(vez=vez):
                        with self.assertRaises(kt772.Kt772Erro) as c:
                            imp.LeIdent("1")
                        self.assertEqual(c.exception.codigo, kt772.KT772_ERRO_TEMPO_ESGOTADO)
        finally:
            os.close(escravo)
            os.close(mestre)

    def test_argumentos_de_tipo_errado_nao_chegam_a_biblioteca(self):
        imp = kt772.Impressora(CONFIGURACAO)
        for chamada in (lambda: imp.AbreCupomFiscal("12"), lambda: imp.AbreCupomFiscal(1.0),
                        lambda: imp.CancelaItem(7, "1"), lambda: imp.AbreCupomFiscal()):
            with self.assertRaises(TypeError):
                chamada()
        with self.assertRaises(AttributeError):
            imp.NaoExiste()


class MapaResumo(unittest.TestCase):
    def test_registro_de_690_bytes_com_a_data_o_cliche_e_o_numero(self):
        with kt772.Impressora(CONFIGURACAO) as imp:
            imp.MontaMapaResumo()
            blocos = imp.respostas()
        self.assertEqual([len(b) for b in blocos], [690])
        registro = blocos[0]
        self.assertEqual(registro[0:8], b"22122026")                    # the printer's clock
        self.assertEqual(registro[8:56].rstrip(), b"LOJA DO TESTE")   # first cliche line
        self.assertEqual(registro[248:252], b"0042")                    # identification bytes


if __name__ == "__main__":
    unittest.main()
