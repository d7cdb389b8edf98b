"""The printer's code page as the Python codec "kt772".

    "AÇÚCAR".encode("kt772")                 # b'A\\xa6\\xb7CAR'
    b"A\\xa6\\xb7CAR".decode("kt772")          # 'AÇÚCAR'
    "Peña".encode("kt772", SEM_ACENTO)       # b'Pena'
    "Peña".encode("kt772", "replace")        # b'Pe?a'

ASCII is itself; the accented letters of the printer's accent table go to
their printer bytes (0xA0-0xDF) and back. Any other character is an error
(``UnicodeEncodeError``) unless the error handler says otherwise: SEM_ACENTO
("kt772-sem-acento") writes the letter without its accent (ñ as n, ß as ss)
and '?' for anything else; "replace" writes '?'. Printer bytes 0x80-0x9F and
0xE0-0xFF print no known character: decoding them is an error, or U+FFFD
with "replace". The tables come from the same definition as the tools'.
"""
import codecs

from ._paginacodigo import CODIFICA, DECODIFICA, SEM_ACENTO as _SEM_ACENTO

NOME = "kt772"
SEM_ACENTO = "kt772-sem-acento"

_TABELA_CODIFICA = {**{c: c for c in range(0x80)}, **CODIFICA}


def _sem_acento(erro):
    if not isinstance(erro, UnicodeEncodeError):
        raise erro
    trecho = erro.object[erro.start:erro.end]
    return "".join(_SEM_ACENTO.get(ord(c), "?") for c in trecho), erro.end


def _codifica(texto, erros="strict"):
    try:
        return codecs.charmap_encode(texto, erros, _TABELA_CODIFICA)
    except UnicodeEncodeError as e:
        if e.encoding != "charmap":
            raise
        raise UnicodeEncodeError(NOME, e.object, e.start, e.end, "the printer has no byte for it") from None


def _decodifica(dados, erros="strict"):
    try:
        return codecs.charmap_decode(dados, erros, DECODIFICA)
    except UnicodeDecodeError as e:
        if e.encoding != "charmap":
            raise
        raise UnicodeDecodeError(NOME, e.object, e.start, e.end, "the printer prints no known character") from None


class _Codificador(codecs.IncrementalEncoder):
    def encode(self, texto, final=False):
        return _codifica(texto, self.errors)[0]


class _Decodificador(codecs.IncrementalDecoder):
    def decode(self, dados, final=False):
        return _decodifica(dados, self.errors)[0]


class _Escritor(codecs.StreamWriter):
    def encode(self, texto, erros="strict"):
        return _codifica(texto, erros)


class _Leitor(codecs.StreamReader):
    def decode(self, dados, erros="strict"):
        return _decodifica(dados, erros)


_INFO = codecs.CodecInfo(name=NOME, encode=_codifica, decode=_decodifica,
                         incrementalencoder=_Codificador, incrementaldecoder=_Decodificador,
                         streamwriter=_Escritor, streamreader=_Leitor)


def _procura(nome):
    return _INFO if nome.replace("_", "-").lower() == NOME else None


codecs.register(_procura)
codecs.register_error(SEM_ACENTO, _sem_acento)
