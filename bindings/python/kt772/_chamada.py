"""Loading the library, and every call: arguments checked and converted,
results of -1 turned into exceptions."""
import ctypes
import errno
import operator
import os
from typing import Optional, Union

from . import paginacodigo
from ._declaracoes import (BUFFER, BYTE, CARACTERE, CONTAGEM, CONTAGENS, NOMES_ERRO, NUMERO, PARAMETROS, TEXTO,
                           declara)

# The types that the exports' hints name.
Texto = Optional[Union[str, bytes, bytearray, memoryview]]
Caractere = Union[str, bytes, int]
Buffer = Optional[Union[bytearray, memoryview, ctypes.Array]]

WINDOWS = os.name == "nt"
NOME_PADRAO = "KT772_32.dll" if WINDOWS else "libKT772_32.so"
NOME_SISTEMA = "KT772_32.dll" if WINDOWS else "libKT772_32.so.1"   # what the installed library is called
PASTA = os.path.dirname(os.path.abspath(__file__))

# Exports whose -1 never comes with a code.
SEM_CODIGO = {"VEL_FechaSerial"}


def candidatos(caminho=None):
    """Where the library is looked for, in order."""
    if caminho:
        return [os.fspath(caminho)]
    if os.environ.get("KT772_LIB"):
        return [os.environ["KT772_LIB"]]
    return [NOME_SISTEMA, NOME_PADRAO, os.path.join(PASTA, NOME_PADRAO)]


def carrega(caminho=None):
    """Loads the library and declares every export on it.

    The path is the argument, else the environment variable KT772_LIB, else
    the installed library (libKT772_32.so.1 found the usual way, or
    KT772_32.dll), else the one beside this package. The exports are
    __stdcall on Windows and cdecl elsewhere."""
    carregador = ctypes.WinDLL if WINDOWS else ctypes.CDLL
    opcoes = {"use_last_error": True} if WINDOWS else {"use_errno": True}
    falhas = []
    for candidato in candidatos(caminho):
        try:
            biblioteca = carregador(candidato, **opcoes)
        except OSError as e:
            falhas.append(str(e))
            continue
        declara(biblioteca)
        return biblioteca
    raise OSError("KT772_32 not found: " + "; ".join(falhas))


_padrao = None


def padrao():
    """The library the module's functions call, loaded at the first call."""
    global _padrao
    if _padrao is None:
        _padrao = carrega()
    return _padrao


# How texts are encoded when the caller does not say: "strict" refuses a
# character the printer has no byte for.
erros_padrao = "strict"


class Kt772Erro(Exception):
    """A call returned -1 and stored a code (or, with codigo None, none).

    ``codigo`` is the code VEL_Erro returned right after the call, ``nome``
    its name (``"KT772_ERRO_OPCAO"``). A failure of the port or of the heap
    stores no code and raises OSError instead, with its errno."""

    def __init__(self, funcao, codigo):
        self.funcao = funcao
        self.codigo = codigo
        self.nome = NOMES_ERRO.get(codigo)
        if codigo is None:
            texto = "%s failed without storing a code" % funcao
        elif self.nome:
            texto = "%s failed: %s (0x%08X)" % (funcao, self.nome, codigo)
        else:
            texto = "%s failed: code 0x%08X" % (funcao, codigo)
        super().__init__(texto)


def _zera_sistema():
    if WINDOWS:
        ctypes.set_last_error(0)
    else:
        ctypes.set_errno(0)


# What a poll that found nothing yet leaves in errno. The library never fails
# for these (an empty read is no failure, a stalled write is ETIMEDOUT), so
# after a call that stored its code again they are no reason of the failure.
_SEM_MOTIVO = {errno.EAGAIN, errno.EWOULDBLOCK, errno.EINTR}


def _le_sistema():
    if WINDOWS:
        return ctypes.get_last_error()
    numero = ctypes.get_errno()
    return 0 if numero in _SEM_MOTIVO else numero


def _erro_sistema(funcao, numero, argumentos):
    if WINDOWS:
        erro = ctypes.WinError(numero)
    elif funcao in ("VEL_AbreSerial",) and isinstance(argumentos[0], (str, bytes)):
        erro = OSError(numero, os.strerror(numero), argumentos[0])   # names the port
    else:
        erro = OSError(numero, "%s: %s" % (funcao, os.strerror(numero)))
    erro.funcao = funcao
    return erro


def _texto(valor, erros, nome, bloco):
    if valor is None:
        return None
    if isinstance(valor, str):
        valor = _codifica(valor, erros, nome)
    elif isinstance(valor, (bytearray, memoryview)):
        valor = bytes(valor)
    elif not isinstance(valor, bytes):
        raise TypeError("%s: a text is str or bytes, not %s" % (nome, type(valor).__name__))
    if not bloco and b"\0" in valor:
        # The library would stop there and send the rest of the text nowhere.
        raise ValueError("%s: a NUL inside the text %r" % (nome, valor))
    return valor


def _buffer(valor, nome):
    if valor is None:
        return None, 0
    try:
        vista = memoryview(valor)
    except TypeError:
        raise TypeError("%s: a buffer is a bytearray, a writable memoryview or a ctypes array, not %s"
                        % (nome, type(valor).__name__)) from None
    with vista:
        if vista.readonly:
            raise TypeError("%s: the buffer is read-only (%s): the library writes into it"
                            % (nome, type(valor).__name__))
        if not vista.c_contiguous:
            raise ValueError("%s: the buffer is not contiguous" % nome)
        tamanho = vista.nbytes
    if tamanho == 0:
        return None, 0
    return (ctypes.c_char * tamanho).from_buffer(valor), tamanho


def _inteiro(valor, nome, minimo, maximo):
    if isinstance(valor, bool):
        raise TypeError("%s: an integer, not a bool" % nome)
    try:
        valor = operator.index(valor)
    except TypeError:
        raise TypeError("%s: an integer, not %s" % (nome, type(valor).__name__)) from None
    if not minimo <= valor <= maximo:
        raise ValueError("%s: %d is outside %d to %d" % (nome, valor, minimo, maximo))
    return valor


def _codifica(valor, erros, nome):
    try:
        return valor.encode(paginacodigo.NOME, erros)
    except UnicodeEncodeError as e:
        raise UnicodeEncodeError(e.encoding, e.object, e.start, e.end, "%s: %s" % (nome, e.reason)) from None


def _caractere(valor, erros, nome):
    if isinstance(valor, str):
        valor = _codifica(valor, erros, nome)
    if isinstance(valor, (bytes, bytearray)):
        if len(valor) != 1:
            raise TypeError("%s: a character is one byte, not %r" % (nome, bytes(valor)))
        return valor[0]
    if isinstance(valor, bool) or not isinstance(valor, int):
        raise TypeError("%s: a character is a str or bytes of length 1, or an int" % nome)
    return _inteiro(valor, nome, 0, 255)


def _valor_texto(texto):
    """The number a twin reads from a decimal text, as the library reads it."""
    texto = (texto or b"").lstrip(b" \t\n\v\f\r")
    sinal = 1
    if texto[:1] in (b"+", b"-"):
        sinal = -1 if texto[:1] == b"-" else 1
        texto = texto[1:]
    digitos = len(texto) - len(texto.lstrip(b"0123456789"))
    return sinal * int(texto[:digitos]) if digitos else 0


def converte(funcao, tipos, nomes, argumentos, erros):
    """The ctypes arguments of one call, every one checked."""
    contagens = CONTAGENS.get(funcao, {})
    blocos = set(contagens.values())
    convertidos, tamanhos = [], {}
    for i, (tipo, valor) in enumerate(zip(tipos, argumentos)):
        nome = "%s argument %d (%s)" % (funcao, i + 1, nomes[i]) if nomes else "%s argument %d" % (funcao, i + 1)
        if tipo is TEXTO:
            valor = _texto(valor, erros, nome, i in blocos)
            tamanhos[i] = len(valor or b"")
        elif tipo is BUFFER:
            valor, tamanhos[i] = _buffer(valor, nome)
        elif tipo is CARACTERE:
            valor = _caractere(valor, erros, nome)
        elif tipo is CONTAGEM:
            valor = _inteiro(valor, nome, 0, 2**32 - 1)
        elif tipo in (NUMERO, BYTE):
            valor = _inteiro(valor, nome, -2**31, 2**31 - 1)
        convertidos.append(valor)
    for i, alvo in contagens.items():
        n = convertidos[i]
        if tipos[i] is TEXTO:   # a twin's count, as the library will read it
            n = _valor_texto(n)
        if tipos[alvo] is BUFFER and convertidos[alvo] is None:
            continue            # no buffer: the library drops the block and writes nothing
        if not 0 <= n <= tamanhos[alvo]:
            raise ValueError("%s: count %d for a %s of %d bytes"
                             % (funcao, n, "buffer" if tipos[alvo] is BUFFER else "text", tamanhos[alvo]))
    return convertidos


def chama(funcao, *argumentos, biblioteca=None, erros=None):
    """Calls the export funcao (VEL_...) with Python values and returns its
    result. -1 raises Kt772Erro when the call stored a code, or an OSError
    with errno (FileNotFoundError, PermissionError, ...) when the system
    refused (the port, the heap)."""
    lib = biblioteca if biblioteca is not None else padrao()
    f = getattr(lib, funcao)
    tipos = f.argtypes or ()
    if len(argumentos) != len(tipos):
        raise TypeError("%s takes %d arguments, %d given" % (funcao, len(tipos), len(argumentos)))
    convertidos = converte(funcao, tipos, PARAMETROS.get(funcao), argumentos, erros or erros_padrao)
    if funcao == "VEL_Erro":
        return f()
    antes = lib.VEL_Erro()
    _zera_sistema()
    resultado = f(*convertidos)
    if resultado != -1:
        return resultado
    sistema = _le_sistema()
    depois = lib.VEL_Erro()
    if depois != antes:
        raise Kt772Erro(funcao, depois)
    if sistema:
        raise _erro_sistema(funcao, sistema, argumentos)
    # Nothing new in the register and no system reason: the same code stored
    # again, or a failure that stores none.
    raise Kt772Erro(funcao, None if funcao in SEM_CODIGO or not depois else depois)
