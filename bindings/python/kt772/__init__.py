"""The KT772 fiscal printer driver library (KT772_32) for Python, through ctypes.

    import kt772
    with kt772.Impressora("/dev/ttyUSB0:9600,n,8,1") as imp:
        imp.AbreCupomFiscal("1")
        print(imp.respostas())          # [b'\\x06...\\r']

Every export is declared on the loaded library (``carrega()``), so
``lib.VEL_Status()`` works as in C. ``Impressora`` wraps it: commands are
called by their name without ``VEL_``, texts may be ``str`` (sent as
Latin-1, byte for byte) or ``bytes``, characters a one-character ``str``,
``bytes`` or an ``int``; a result of -1 raises ``Kt772Erro``; replies come
back as ``bytes``.
"""
import ctypes
import os

from ._declaracoes import *  # noqa: F401,F403  the KT772_ERRO_ constants
from ._declaracoes import (BUFFER, BYTE, CARACTERE, CONTAGEM, NOMES_ERRO, NUMERO, TEXTO,
                           declara)

__all__ = ["carrega", "Impressora", "Kt772Erro", "NOMES_ERRO", "NOME_PADRAO", "TAMANHO_BLOCO"]
__all__ += [n for n in NOMES_ERRO.values()]

NOME_PADRAO = "KT772_32.dll" if os.name == "nt" else "libKT772_32.so"
TAMANHO_BLOCO = 5120  # the longest reply block the library stores


def carrega(caminho=None):
    """Loads the library and declares every export on it.

    The path is the argument, else the environment variable KT772_LIB, else
    the platform's name (KT772_32.dll, libKT772_32.so) found the usual way.
    The exports are __stdcall on Windows and cdecl elsewhere."""
    caminho = caminho or os.environ.get("KT772_LIB") or NOME_PADRAO
    carregador = ctypes.WinDLL if os.name == "nt" else ctypes.CDLL
    biblioteca = carregador(caminho)
    declara(biblioteca)
    return biblioteca


class Kt772Erro(Exception):
    """A call returned -1.

    ``codigo`` is what VEL_Erro returned right after it and ``nome`` the
    name of that code (None for 0 or an unknown code). Failures of the port
    or of the heap store no code: the code is then the one from before."""

    def __init__(self, funcao, codigo):
        self.funcao = funcao
        self.codigo = codigo
        self.nome = NOMES_ERRO.get(codigo)
        if self.nome:
            texto = "%s failed: %s (0x%08X)" % (funcao, self.nome, codigo)
        else:
            texto = "%s failed (error register: 0x%08X)" % (funcao, codigo)
        super().__init__(texto)


def _Texto(valor):
    if valor is None or isinstance(valor, bytes):
        return valor
    if isinstance(valor, (bytearray, memoryview)):
        return bytes(valor)
    if isinstance(valor, str):
        return valor.encode("latin-1")
    raise TypeError("a text is str or bytes, not %s" % type(valor).__name__)


def _Caractere(valor):
    if isinstance(valor, int):
        return valor & 0xFF
    if isinstance(valor, str):
        valor = valor.encode("latin-1")
    if isinstance(valor, (bytes, bytearray)) and len(valor) == 1:
        return valor[0]
    raise TypeError("a character is one byte: a str or bytes of length 1, or an int")


# How the wrapper turns a Python value into each ctypes parameter type.
_CONVERSOES = {TEXTO: _Texto, CARACTERE: _Caractere, NUMERO: int, CONTAGEM: int, BYTE: int}


class Impressora:
    """One printer on one port, opened by ``with`` (or ``abre()``/``fecha()``).

    The library keeps one port and one reply queue for the whole process:
    use one Impressora at a time, from one thread."""

    def __init__(self, configuracao, biblioteca=None):
        self.configuracao = configuracao
        if biblioteca is None or isinstance(biblioteca, (str, os.PathLike)):
            biblioteca = carrega(biblioteca)
        self.lib = biblioteca
        self.aberta = False

    def __enter__(self):
        self.abre()
        return self

    def __exit__(self, tipo, valor, rastro):
        if not self.aberta:
            return False
        self.aberta = False
        # A failing close must not hide the exception that ended the block.
        if self.lib.VEL_FechaSerial() == -1 and tipo is None:
            raise Kt772Erro("VEL_FechaSerial", self.lib.VEL_Erro())
        return False

    def abre(self):
        self.chama("VEL_AbreSerial", self.configuracao)
        self.aberta = True

    def fecha(self):
        self.aberta = False
        self.chama("VEL_FechaSerial")

    def chama(self, funcao, *argumentos):
        """Calls the export ``funcao`` (VEL_...) with Python values; -1 raises."""
        f = getattr(self.lib, funcao)
        tipos = f.argtypes or ()
        if len(argumentos) != len(tipos):
            raise TypeError("%s takes %d arguments, %d given" % (funcao, len(tipos), len(argumentos)))
        convertidos = []
        for tipo, valor in zip(tipos, argumentos):
            conversao = _CONVERSOES.get(tipo)
            convertidos.append(conversao(valor) if conversao else valor)
        resultado = f(*convertidos)
        if resultado == -1:
            raise Kt772Erro(funcao, self.lib.VEL_Erro())
        return resultado

    def __getattr__(self, nome):
        # imp.AbreCupomFiscal("1") calls VEL_AbreCupomFiscal.
        if nome.startswith("_") or nome in ("lib", "configuracao", "aberta"):
            raise AttributeError(nome)
        funcao = "VEL_" + nome
        try:
            getattr(self.lib, funcao)
        except AttributeError:
            raise AttributeError("KT772_32 has no export %s" % funcao) from None
        return lambda *argumentos: self.chama(funcao, *argumentos)

    def status(self):
        """Reply blocks waiting."""
        return self.lib.VEL_Status()

    def erro(self):
        """The last error code stored, 0 when none was."""
        return self.lib.VEL_Erro()

    def resposta(self):
        """The oldest reply block as bytes, or None when none waits."""
        if self.lib.VEL_Status() == 0:
            return None
        buffer = ctypes.create_string_buffer(TAMANHO_BLOCO)
        n = self.lib.VEL_Resposta(buffer, TAMANHO_BLOCO)
        if n > TAMANHO_BLOCO:
            raise RuntimeError("a reply block of %d bytes did not fit in %d" % (n, TAMANHO_BLOCO))
        return buffer.raw[:n]

    def respostas(self):
        """Every waiting reply block, oldest first, as a list of bytes."""
        blocos = []
        while self.lib.VEL_Status() > 0:
            blocos.append(self.resposta())
        return blocos
