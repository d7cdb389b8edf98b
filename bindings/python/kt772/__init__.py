"""The KT772 fiscal printer driver library (KT772_32) for Python, through ctypes.

    import kt772
    with kt772.Impressora("/dev/ttyUSB0:9600,n,8,1") as imp:
        imp.AbreCupomFiscal("1")
        imp.Desc1Lin6Dig("F", "000123", "0", "01,00", "000000150", "00000", "AÇÚCAR", "1")
        print(imp.respostas())          # [b'\\x06...\\r', ...]

Every export is a function of this module with the header's comment
(``help(kt772.VEL_AbreSerial)``): arguments are checked and converted, a
result of -1 raises. Texts given as ``str`` are encoded in the printer's code
page (the codec ``"kt772"``; a character the printer lacks raises
UnicodeEncodeError unless you choose SEM_ACENTO or "replace"); ``bytes`` go
as they are. ``Impressora`` wraps the same calls for one port; ``carrega()``
gives the plain ctypes library, ``lib.VEL_Status()`` as in C.
"""
from . import paginacodigo
from ._chamada import (NOME_PADRAO, NOME_SISTEMA, Buffer, Caractere, Kt772Erro, Texto, carrega, chama,
                       padrao)
from ._declaracoes import *  # noqa: F401,F403  the KT772_ERRO_ constants
from ._declaracoes import NOMES_ERRO
from ._exportacoes import *  # noqa: F401,F403  every export
from ._exportacoes import __all__ as _EXPORTACOES
from . import _chamada
from .paginacodigo import SEM_ACENTO

__all__ = ["carrega", "chama", "substituicao", "Impressora", "Kt772Erro", "NOMES_ERRO", "NOME_PADRAO",
           "SEM_ACENTO", "TAMANHO_BLOCO", "Texto", "Caractere", "Buffer"]
__all__ += list(NOMES_ERRO.values()) + list(_EXPORTACOES)

TAMANHO_BLOCO = 5120  # the longest reply block the library stores


def substituicao(erros):
    """How the module's functions encode a character the printer lacks:
    "strict" (the default: UnicodeEncodeError), SEM_ACENTO (its letter without
    the accent, ñ as n, '?' for anything else) or "replace" ('?').
    Returns the previous setting."""
    import codecs
    codecs.lookup_error(erros)   # an unknown handler fails here, not at the next call
    antes, _chamada.erros_padrao = _chamada.erros_padrao, erros
    return antes


class Impressora:
    """One printer on one port, opened by ``with`` (or ``abre()``/``fecha()``).

    ``imp.<Name>(...)`` calls ``VEL_<Name>`` like the module's functions do;
    ``erros`` chooses what becomes of a character the printer lacks (see
    ``substituicao``). The library keeps one port and one reply queue for the
    whole process: one Impressora at a time."""

    def __init__(self, configuracao, biblioteca=None, erros=None):
        self.configuracao = configuracao
        if biblioteca is None or isinstance(biblioteca, (str, bytes)) or hasattr(biblioteca, "__fspath__"):
            biblioteca = carrega(biblioteca)
        self.lib = biblioteca
        self.erros = erros
        self.aberta = False

    def __enter__(self):
        self.abre()
        return self

    def __exit__(self, tipo, valor, rastro):
        if not self.aberta:
            return False
        self.aberta = False
        # A failing close must not hide the exception that ended the block.
        try:
            self.chama("VEL_FechaSerial")
        except Kt772Erro:
            if tipo is None:
                raise
        return False

    def abre(self):
        self.chama("VEL_AbreSerial", self.configuracao)
        self.aberta = True

    def fecha(self):
        self.aberta = False
        self.chama("VEL_FechaSerial")

    def chama(self, funcao, *argumentos):
        """Calls the export ``funcao`` (VEL_...) with Python values; -1 raises."""
        return chama(funcao, *argumentos, biblioteca=self.lib, erros=self.erros)

    def __getattr__(self, nome):
        # imp.AbreCupomFiscal("1") calls VEL_AbreCupomFiscal.
        if nome.startswith("_") or nome in ("lib", "configuracao", "aberta", "erros"):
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
        """The oldest reply block as bytes, or None when none waits.
        ``resposta().decode("kt772", "replace")`` reads it as text."""
        if self.lib.VEL_Status() == 0:
            return None
        buffer = bytearray(TAMANHO_BLOCO)
        n = self.chama("VEL_Resposta", buffer, len(buffer))
        if n > TAMANHO_BLOCO:
            raise RuntimeError("a reply block of %d bytes did not fit in %d" % (n, TAMANHO_BLOCO))
        return bytes(buffer[:n])

    def respostas(self):
        """Every waiting reply block, oldest first, as a list of bytes."""
        blocos = []
        while self.lib.VEL_Status() > 0:
            blocos.append(self.resposta())
        return blocos

Kt772Erro.__module__ = __name__   # shown as kt772.Kt772Erro
