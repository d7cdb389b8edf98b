"""The codec "kt772": the printer's code page, as a table of cases."""
import codecs

import pytest

import kt772

# The printer's accent table, row by row: printer byte 0xA0 + k prints ACENTOS[k].
ACENTOS = (" ÀÁÂÃÄÇÈÉÊËÌÍÎÏN" "ÒÓÔÕÖOÙÚÛÜY  '  "
           " àáâãäçèéêëìíîïn" "òóôõö ùúûüy     ")
LETRAS = [(0xA0 + k, c) for k, c in enumerate(ACENTOS) if ord(c) >= 0x80]


def test_o_codec_se_encontra_pelo_nome():
    assert codecs.lookup("kt772").name == "kt772"
    assert codecs.lookup("KT772").name == "kt772"


@pytest.mark.parametrize("byte,letra", LETRAS, ids=["%02X" % b for b, _ in LETRAS])
def test_cada_letra_da_tabela_nos_dois_sentidos(byte, letra):
    assert letra.encode("kt772") == bytes([byte])
    assert bytes([byte]).decode("kt772") == letra


def test_sao_46_letras():
    assert len(LETRAS) == 46


@pytest.mark.parametrize("k", [k for k, c in enumerate(ACENTOS) if ord(c) < 0x80])
def test_entrada_ascii_decodifica_mas_o_ascii_vai_como_e(k):
    # 0xAF reads as 'N', but 'N' is sent as 0x4E: ASCII reaches the printer as written.
    assert bytes([0xA0 + k]).decode("kt772") == ACENTOS[k]
    assert ACENTOS[k].encode("kt772") == ACENTOS[k].encode("ascii")


def test_ascii_passa_como_e():
    todos = bytes(range(0x80))
    assert todos.decode("ascii").encode("kt772") == todos
    assert todos.decode("kt772") == todos.decode("ascii")


@pytest.mark.parametrize("texto,sem_acento,interrogacao,posicao", [
    ("ñ", b"n", b"?", 0),
    ("Ý", b"Y", b"?", 0),
    ("ß", b"ss", b"?", 0),
    ("Peña", b"Pena", b"Pe?a", 2),
    ("ÆØÅ", b"AEOA", b"???", 0),
    ("Łódź", b"L\xd1dz", b"?\xd1d?", 0),
    ("AÇÃO €5", b"A\xa6\xa4O ?5", b"A\xa6\xa4O ?5", 5),   # no letter: '?'
    ("x\U0001F600y", b"x?y", b"x?y", 1),                  # outside the BMP: one '?'
])
def test_caractere_sem_byte_em_cada_politica(texto, sem_acento, interrogacao, posicao):
    with pytest.raises(UnicodeEncodeError) as erro:
        texto.encode("kt772")
    assert (erro.value.encoding, erro.value.start) == ("kt772", posicao)
    assert texto.encode("kt772", kt772.SEM_ACENTO) == sem_acento
    assert texto.encode("kt772", "replace") == interrogacao


@pytest.mark.parametrize("byte", [0x80, 0x9F, 0xE0, 0xFF])
def test_byte_sem_caractere(byte):
    with pytest.raises(UnicodeDecodeError):
        bytes([byte]).decode("kt772")
    assert bytes([byte]).decode("kt772", "replace") == "\ufffd"


def test_codificador_incremental():
    partes = codecs.getincrementalencoder("kt772")()
    assert partes.encode("AÇ") + partes.encode("ÚCAR", final=True) == b"A\xa6\xb7CAR"
