"""Impressora's methods: named parameters, hints and manual pages; response
modes and amounts converted before the library sees them; one open printer a
process. The conversions are checked on a stand-in library that records what
it is called with; the rest on the library and the virtual printer
(KT772_PORTA)."""
import decimal
import inspect
import os
import re
import typing

import pytest

import kt772
from kt772 import _declaracoes

PORTA = os.environ.get("KT772_PORTA", "")
CONFIGURACAO = PORTA + ":9600,n,8,1"
RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
D = decimal.Decimal


class Gravadora:
    """A library that records each call's converted arguments and returns 1."""

    class Funcao:
        def __init__(self, dona, nome):
            self.dona, self.nome, self.argtypes, self.restype = dona, nome, None, None

        def __call__(self, *argumentos):
            if self.nome != "VEL_Erro":
                self.dona.chamadas.append((self.nome, argumentos))
            return 0 if self.nome == "VEL_Erro" else 1

    def __init__(self):
        self.chamadas = []
        self.funcoes = {}
        _declaracoes.declara(self)

    def __getattr__(self, nome):
        if not nome.startswith("VEL_"):
            raise AttributeError(nome)
        return self.funcoes.setdefault(nome, Gravadora.Funcao(self, nome))


@pytest.fixture
def gravadora():
    return Gravadora()


def test_cada_exportacao_e_um_metodo_com_nomes_dicas_e_pagina_do_manual():
    for funcao, parametros in _declaracoes.PARAMETROS.items():
        metodo = getattr(kt772.Impressora, funcao[len("VEL_"):])
        assinatura = list(inspect.signature(metodo).parameters)
        assert assinatura == ["self"] + [p + "_" if p in ("in", "is") else p for p in parametros], funcao
        dicas = typing.get_type_hints(metodo)
        assert dicas.pop("return") is int
        assert list(dicas) == assinatura[1:], funcao
        # The manual page's summary line and declaration are the docstring's head.
        with open(os.path.join(RAIZ, "docs", funcao + ".md"), encoding="utf-8") as f:
            pagina = f.read()
        resumo = re.search(r"^%s - (.*)$" % funcao, pagina, re.M).group(1)
        assert metodo.__doc__.startswith(resumo[:1].upper() + resumo[1:]), funcao
        assert ("C: int32_t %s(" % funcao) in metodo.__doc__
        assert "Errors\n" in inspect.getdoc(metodo), funcao
    ajuda = " ".join(inspect.getdoc(kt772.Impressora.Desc1Lin6Dig).split())
    for trecho in ("| 1 | 1 | 0xCA |", "KT772_ERRO_QUANTIDADE", "valor1: up to 9 decimal digits",
                   "digits and ','", "Decimal('2.5') -> '250'"):
        assert trecho in ajuda
    assert typing.get_type_hints(kt772.Impressora.LeituraX)["ModoResposta"] == kt772.Modo
    assert typing.get_type_hints(kt772.VEL_Desc1Lin6Dig)["valor1"] == kt772.Montante


# (mode given, what the library is called with): a character export and a twin.
MODOS_BONS = [("0", b"0"), ("1", b"1"), ("2", b"2"), (b"2", b"2"), (0, b"0"), (1, b"1"), (2, b"2")]


@pytest.mark.parametrize("modo,enviado", MODOS_BONS)
def test_modo_em_texto_ou_inteiro_de_0_a_2(gravadora, modo, enviado):
    imp = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    imp.LeituraX(modo)
    imp.sLeituraX(modo)
    assert gravadora.chamadas == [("VEL_LeituraX", (enviado[0],)), ("VEL_sLeituraX", (enviado,))]


@pytest.mark.parametrize("modo", [3, -1, 0x32, ord("1"), True, "", "12", b"", None, 2.0, D(2)])
def test_outro_modo_levanta_antes_de_chamar(gravadora, modo):
    imp = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    for chamada in (lambda: imp.LeituraX(modo), lambda: imp.sLeituraX(modo),
                    lambda: kt772.chama("VEL_Envia", b"\x1b\xcf", 2, modo, biblioteca=gravadora)):
        with pytest.raises(kt772.ModoInvalido, match="response mode") as erro:
            chamada()
        assert isinstance(erro.value, ValueError)
    assert gravadora.chamadas == []


# (export, arguments, position of the amount, the text the library gets); "A"
# marks the argument under test.
MONTANTES = [
    ("Desc1Lin6Dig", ("F", "1", "0", "A", "1", "0", "X", "1"), 3, [
        (D("2.5"), b"2,50"), (D("0.05"), b"0,05"), (2, b"2,00"), (D("99.99"), b"99,99"), ("2,5", b"2,5")]),
    ("Desc1Lin6Dig", ("F", "1", "0", "1", "A", "0", "X", "1"), 4, [
        (D("2.50"), b"250"), (D("1234567.89"), b"123456789"), (3, b"300"), (D(0), b"0"), ("7", b"7")]),
    ("Desc1Lin6Dig", ("F", "1", "0", "1", "1", "A", "X", "1"), 5, [(D("12.5"), b"12,50"), (10, b"10,00")]),
    ("DescPreUn3d", ("F", "1", "0", "1", "A", "0", "UN", "X", "1"), 4, [(D("1.234"), b"1234"), (2, b"2000")]),
    ("DescEstendida", ("F", "1", "1", "A", "1", "0", "3", "UN", "X", "1"), 3, [(D("1.5"), b"1,50")]),
    ("DescEstendida", ("F", "1", "3", "A", "1", "0", "3", "UN", "X", "1"), 3, [(D("1.5"), b"1500")]),
    ("DescEstendida", ("F", "1", "0", "1", "A", "0", "5", "UN", "X", "1"), 4, [(D("0.00001"), b"1")]),
    ("DescEstendida", ("F", "1", "0", "1", "1", "A", "3", "UN", "X", "1"), 5, [(D("10.5"), b"1050")]),
    ("Totaliza", ("1", "A", "1"), 1, [(D("2.50"), b"250")]),
    ("Totaliza", ("0", "A", "1"), 1, [(D("10"), b"10,00")]),
    ("sTotaliza", ("4", "A", "1"), 1, [(D("7.5"), b"7,50")]),
    ("AbreCNFNV", ("A", "3", "A", "1", "", "1"), 2, [(D("1.01"), b"101")]),
    ("AbreCNFNV", ("A", "0", "1", "A", "", "1"), 3, [(15, b"1500")]),
    ("DescFormPag", ("A", "A", "", "1"), 1, [(D("1500.00"), b"150000")]),
    ("sDescFormPag", ("A", "A", "", "1"), 1, [(D("3"), b"300")]),
    ("ChqValor", ("A", "1"), 0, [(D("0.01"), b"1")]),
    ("CargaAliquota", ("S", "A", "1"), 1, [(D("18"), b"18,00"), (D("7.5"), b"7,50")]),
]


@pytest.mark.parametrize("nome,argumentos,posicao,casos", MONTANTES)
def test_montante_decimal_ou_inteiro_na_forma_do_campo(gravadora, nome, argumentos, posicao, casos):
    imp = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    for valor, texto in casos:
        gravadora.chamadas.clear()
        a = list(argumentos)
        a[posicao] = valor
        getattr(imp, nome)(*a)
        [(funcao, recebidos)] = gravadora.chamadas
        assert funcao == "VEL_" + nome
        assert recebidos[posicao] == texto, (valor, recebidos)


# Numbers the field cannot hold as given: refused, never rounded or cut.
MONTANTES_RECUSADOS = [
    ("Desc1Lin6Dig", ("F", "1", "0", D("100"), "1", "0", "X", "1")),        # three integer digits
    ("Desc1Lin6Dig", ("F", "1", "0", D("1.005"), "1", "0", "X", "1")),      # a third decimal
    ("Desc1Lin6Dig", ("F", "1", "0", "1", D("2.505"), "0", "X", "1")),
    ("Desc1Lin6Dig", ("F", "1", "0", "1", D("10000000"), "0", "X", "1")),   # ten digits in nine
    ("Desc1Lin6Dig", ("F", "1", "0", "1", D("-1"), "0", "X", "1")),
    ("Desc1Lin6Dig", ("F", "1", "0", "1", D("NaN"), "0", "X", "1")),
    ("Desc1Lin6Dig", ("F", "1", "0", "1", "1", D("100"), "X", "1")),        # "100,00" in five
    ("DescEstendida", ("F", "1", "0", "1", D("1.5"), "0", "x", "UN", "X", "1")),  # decimals from no digit
    ("Totaliza", ("9", D("1"), "1")),                                        # no option to choose the form
]


@pytest.mark.parametrize("nome,argumentos", MONTANTES_RECUSADOS)
def test_montante_que_o_campo_nao_guarda_e_recusado(gravadora, nome, argumentos):
    imp = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    with pytest.raises(ValueError):
        getattr(imp, nome)(*argumentos)
    assert gravadora.chamadas == []


@pytest.mark.parametrize("valor", [2.5, True])
def test_float_e_bool_nao_sao_montantes(gravadora, valor):
    imp = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    with pytest.raises(TypeError):
        imp.Totaliza("1", valor, "1")
    assert gravadora.chamadas == []


def test_fecha_duas_vezes_e_abrir_duas_levanta(gravadora):
    primeira = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    segunda = kt772.Impressora(CONFIGURACAO, biblioteca=gravadora)
    with primeira:
        for imp in (segunda, primeira):
            with pytest.raises(RuntimeError, match="already open"):
                imp.abre()
        assert segunda.aberta is False
    primeira.fecha()
    with segunda:
        pass
    assert [f for f, _ in gravadora.chamadas] == ["VEL_AbreSerial", "VEL_FechaSerial"] * 2


def test_impressora_esquecida_aberta_nao_prende_a_porta(gravadora):
    kt772.Impressora(CONFIGURACAO, biblioteca=gravadora).abre()   # dropped without fecha()
    with kt772.Impressora(CONFIGURACAO, biblioteca=gravadora):
        pass


def test_erro_de_carga_nomeia_kt772_lib():
    with pytest.raises(OSError, match="KT772_LIB"):
        kt772.carrega("/nonexistent/libKT772_32.so")


@pytest.mark.parametrize("configuracao,nota", [
    # 31 characters: the last setting's digit is not read.
    ("/nonexistent/a234567:9600,n,8,1", 'settings cut at 30 characters: the library read "/nonexistent/a234567:9600,n,8," '
                                        'and ignored "1"'),
    # 30 characters without settings: the name is read from the first 29.
    ("/nonexistent/" + "b" * 17, 'port name cut at 29 characters: the library read "/nonexistent/' + "b" * 16 + '"'),
])
def test_configuracao_longa_diz_o_que_foi_lido(configuracao, nota):
    if not PORTA:
        pytest.skip("needs the library: run me through tests/bindings/Executa.py")
    with pytest.raises(OSError) as erro:
        with kt772.Impressora(configuracao):
            pass
    assert nota in str(erro.value)


def test_configuracao_que_cabe_nao_ganha_nota():
    if not PORTA:
        pytest.skip("needs the library: run me through tests/bindings/Executa.py")
    with pytest.raises(FileNotFoundError) as erro:
        kt772.VEL_AbreSerial("/nonexistent/a2345678:9600,n,8")   # 30 characters
    assert "cut" not in str(erro.value)


def test_recibo_com_decimais_e_modo_inteiro_na_impressora_virtual():
    if not PORTA:
        pytest.skip("needs the virtual printer: run me through tests/bindings/Executa.py")
    with kt772.Impressora(CONFIGURACAO) as imp:
        imp.respostas()
        imp.AbreCupomFiscal(1)
        imp.Desc1Lin6Dig("F", "000125", "0", D("2"), D("1.25"), D(0), "DECIMAL", 1)
        imp.Subtotal(1)
        subtotal = imp.respostas()[-1]
        imp.Totaliza("1", 0, 1)
        imp.DescFormPag("A", D("2.50"), "", 1)
        imp.FechaCupom("", 1)
        respostas = imp.respostas()
    assert b"000000000250" in subtotal, subtotal     # 2 x 1,25: the implied decimals where the printer reads them
    for r in respostas:
        assert r[:1] == b"\x06", respostas
