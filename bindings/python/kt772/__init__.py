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
as they are. ``Impressora`` wraps the same calls for one port, each export a
method with its manual page (``help(kt772.Impressora.LeituraX)``); a response
mode may be the int 0, 1 or 2, an amount a ``decimal.Decimal``. ``carrega()``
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
from ._chamada import Modo, ModoInvalido, Montante
from ._metodos import Metodos
from .paginacodigo import SEM_ACENTO
import weakref
from typing import Any, List, Literal, Optional

# The Impressora holding the port, if any (one port a process).
_aberta: "Optional[weakref.ReferenceType[Impressora]]" = None

__all__ = ["carrega", "chama", "substituicao", "Impressora", "Kt772Erro", "NOMES_ERRO", "NOME_PADRAO",
           "SEM_ACENTO", "TAMANHO_BLOCO", "Texto", "Caractere", "Buffer", "Modo", "Montante", "ModoInvalido"]
__all__ += list(NOMES_ERRO.values()) + list(_EXPORTACOES)

TAMANHO_BLOCO = 5120  # the longest reply block the library stores


def substituicao(erros: str) -> str:
    """How the module's functions encode a character the printer lacks:
    "strict" (the default: UnicodeEncodeError), SEM_ACENTO (its letter without
    the accent, ñ as n, '?' for anything else) or "replace" ('?').
    Returns the previous setting."""
    import codecs
    codecs.lookup_error(erros)   # an unknown handler fails here, not at the next call
    antes, _chamada.erros_padrao = _chamada.erros_padrao, erros
    return antes


class Impressora(Metodos):
    """One printer on one port, opened by ``with`` (or ``abre()``/``fecha()``).

    ``imp.<Name>(...)`` calls ``VEL_<Name>`` like the module's functions do,
    with the export's parameters, type hints and manual page
    (``help(kt772.Impressora.Desc1Lin6Dig)``); ``erros`` chooses what becomes
    of a character the printer lacks (see ``substituicao``). The library keeps
    one port and one reply queue for the whole process: opening a second
    Impressora while one is open raises RuntimeError."""

    def __init__(self, configuracao: Texto, biblioteca: Any = None, erros: Optional[str] = None) -> None:
        self.configuracao = configuracao
        if biblioteca is None or isinstance(biblioteca, (str, bytes)) or hasattr(biblioteca, "__fspath__"):
            biblioteca = carrega(biblioteca)
        self.lib = biblioteca
        self.erros = erros
        self.aberta = False

    def __enter__(self) -> "Impressora":
        self.abre()
        return self

    def __exit__(self, tipo: Any, valor: Any, rastro: Any) -> Literal[False]:
        if not self.aberta:
            return False
        # A failing close must not hide the exception that ended the block.
        try:
            self.fecha()
        except Kt772Erro:
            if tipo is None:
                raise
        return False

    def abre(self) -> None:
        """Opens the port (VEL_AbreSerial). Raises RuntimeError when this or
        another Impressora of the process is open: the library would close
        that one's port and take its replies."""
        global _aberta
        outra = _aberta() if _aberta is not None else None
        if outra is not None and outra.aberta:
            raise RuntimeError("an Impressora is already open on %r: the library drives one port a process; "
                               "close it first (fecha())" % (outra.configuracao,))
        self.chama("VEL_AbreSerial", self.configuracao)
        self.aberta = True
        _aberta = weakref.ref(self)

    def fecha(self) -> None:
        """Closes the port (VEL_FechaSerial); once closed, does nothing."""
        global _aberta
        if not self.aberta:
            return
        self.aberta = False
        if _aberta is not None and _aberta() is self:
            _aberta = None
        self.chama("VEL_FechaSerial")

    def chama(self, funcao: str, *argumentos: Any) -> int:
        """Calls the export ``funcao`` (VEL_...) with Python values; -1 raises."""
        return chama(funcao, *argumentos, biblioteca=self.lib, erros=self.erros)

    def status(self) -> int:
        """Reply blocks waiting."""
        return self.lib.VEL_Status()

    def erro(self) -> int:
        """The last error code stored, 0 when none was."""
        return self.lib.VEL_Erro()

    def resposta(self) -> Optional[bytes]:
        """The oldest reply block as bytes, or None when none waits.
        ``resposta().decode("kt772", "replace")`` reads it as text."""
        if self.lib.VEL_Status() == 0:
            return None
        buffer = bytearray(TAMANHO_BLOCO)
        n = self.chama("VEL_Resposta", buffer, len(buffer))
        if n > TAMANHO_BLOCO:
            raise RuntimeError("a reply block of %d bytes did not fit in %d" % (n, TAMANHO_BLOCO))
        return bytes(buffer[:n])

    def respostas(self) -> List[bytes]:
        """Every waiting reply block, oldest first, as a list of bytes."""
        blocos = []
        while self.lib.VEL_Status() > 0:
            bloco = self.resposta()
            if bloco is None:
                break
            blocos.append(bloco)
        return blocos

Kt772Erro.__module__ = __name__   # shown as kt772.Kt772Erro
ModoInvalido.__module__ = __name__
