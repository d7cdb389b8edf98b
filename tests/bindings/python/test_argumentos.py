"""Arguments that would let the library read or write where it must not are
refused before the library is called. Needs the library (KT772_LIB), no port."""
import ctypes
import errno

import pytest

import kt772


@pytest.fixture(autouse=True)
def fila_vazia():
    while kt772.VEL_Status():
        kt772.VEL_Resposta(None, 0)
    yield


def test_buffer_gravavel_recebe_a_resposta():
    for buffer in (bytearray(40), memoryview(bytearray(40)), ctypes.create_string_buffer(40), (ctypes.c_char * 40)()):
        kt772.VEL_LeVersaoDLL()
        assert kt772.VEL_Resposta(buffer, 40) == 26
        assert bytes(buffer)[:26] == b"Velmor KT772 32bits V01.07"


@pytest.mark.parametrize("buffer,tamanho,erro", [
    (bytes(4), 4, TypeError),                          # immutable: the library would write into it
    (memoryview(bytes(4)), 4, TypeError),              # a read-only view of it
    ("abcd", 4, TypeError),
    (bytearray(4), 100, ValueError),                   # size larger than the buffer
    (bytearray(4), -1, ValueError),
    (bytearray(4), 2**32 + 2, ValueError),
    (bytearray(4), 2.9, TypeError),
    (memoryview(bytearray(8))[::2], 4, ValueError),    # not contiguous
])
def test_resposta_recusa_buffer_que_o_corromperia(buffer, tamanho, erro):
    kt772.VEL_LeVersaoDLL()
    with pytest.raises(erro):
        kt772.VEL_Resposta(buffer, tamanho)
    assert kt772.VEL_Status() == 1     # nothing was taken


@pytest.mark.parametrize("chamada", [
    lambda: kt772.VEL_Envia(b"AB", -1, "0"),           # read past the text
    lambda: kt772.VEL_Envia(b"AB", 64, "0"),
    lambda: kt772.VEL_Envia(b"AB", 2**32 + 2, "0"),    # would wrap to 2
    lambda: kt772.VEL_Envia(b"AB", 2.9, "0"),          # would truncate to 2
    lambda: kt772.VEL_Envia(b"AB", True, "0"),
    lambda: kt772.VEL_sEnvia(b"AB", " 3", "0"),        # the twin's count, read as the library reads it
    lambda: kt772.VEL_sEnvia(b"AB", "-1", "0"),
    lambda: kt772.VEL_sResposta(bytearray(4), "5"),
    lambda: kt772.VEL_ChqCarregaBancos(b"x", 5000, "0"),
    lambda: kt772.VEL_FechaCupom("A\0B", "1"),         # the library would send "A"
    lambda: kt772.VEL_FechaCupom(b"A\0B", "1"),
    lambda: kt772.VEL_AbreCupomFiscal(256),            # a character is one byte
    lambda: kt772.VEL_AbreCupomFiscal("12"),
    lambda: kt772.VEL_ChqTexto(b"X", 2**31, "0"),      # outside int32_t
])
def test_contagem_ou_texto_fora_do_que_foi_passado_e_recusado(chamada):
    antes = kt772.VEL_Erro()
    with pytest.raises((ValueError, TypeError)):
        chamada()
    assert kt772.VEL_Erro() == antes   # the library was not called


def test_contagem_ate_o_tamanho_e_aceita():
    # The whole block, NUL bytes included: a frame is bytes, not a text.
    with pytest.raises(kt772.Kt772Erro) as erro:
        kt772.VEL_Envia(b"\x1b\x00\xc8", 3, "0")
    assert erro.value.nome == "KT772_ERRO_PORTA_FECHADA"
    kt772.VEL_LeVersaoDLL()
    assert kt772.VEL_sResposta(bytearray(4), " +4") == 26


def test_texto_com_letra_que_a_impressora_nao_tem():
    with pytest.raises(UnicodeEncodeError, match="VEL_FechaCupom argument 1"):
        kt772.VEL_FechaCupom("Peña", "1")
    antes = kt772.substituicao(kt772.SEM_ACENTO)
    try:
        with pytest.raises(kt772.Kt772Erro):   # encoded as "Pena": the library refuses for want of a port
            kt772.VEL_FechaCupom("Peña", "1")
    finally:
        kt772.substituicao(antes)


def test_ajuda_tipos_e_nomes_de_cada_exportacao():
    import inspect
    import typing
    nomes = [n for n in dir(kt772) if n.startswith("VEL_")]
    assert set(nomes) == set(kt772._declaracoes.PARAMETROS)
    for nome in nomes:
        f = getattr(kt772, nome)
        dicas = typing.get_type_hints(f)
        assert dicas.pop("return") is int
        assert list(dicas) == list(inspect.signature(f).parameters), nome
        assert ("C: int32_t %s(" % nome) in f.__doc__
    assert "configuracao" in inspect.signature(kt772.VEL_AbreSerial).parameters
    assert "Opens and configures the port" in kt772.VEL_AbreSerial.__doc__


def test_falha_do_sistema_e_oserror_com_errno_e_sem_codigo_velho():
    with pytest.raises(kt772.Kt772Erro):
        kt772.VEL_Totaliza("9", "1", "1")          # leaves KT772_ERRO_OPCAO in the register
    with pytest.raises(FileNotFoundError) as erro:
        kt772.VEL_AbreSerial("/nonexistent/tty:9600,n,8,1")
    assert erro.value.errno == errno.ENOENT and erro.value.funcao == "VEL_AbreSerial"
    with pytest.raises(OSError) as erro:
        kt772.VEL_AbreSerial("/dev/null:9600,n,8,1")  # not a terminal
    assert erro.value.errno == errno.ENOTTY
    kt772.VEL_FechaSerial()                         # /dev/null stayed open after the failed set-up
    with pytest.raises(kt772.Kt772Erro) as erro:
        kt772.VEL_FechaSerial()                     # nothing open: no code, and not the old one
    assert (erro.value.codigo, erro.value.nome) == (None, None)
    assert "OPCAO" not in str(erro.value)
    with pytest.raises(kt772.Kt772Erro) as erro:
        kt772.VEL_AbreSerial("")
    assert erro.value.nome == "KT772_ERRO_SEM_NOME_PORTA"
