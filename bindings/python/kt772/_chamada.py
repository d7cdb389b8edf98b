"""Loading the library, and every call: arguments checked and converted,
results of -1 turned into exceptions."""
import ctypes
import decimal
import errno
import operator
import os
from typing import Optional, Union

from . import paginacodigo
from ._declaracoes import (BUFFER, BYTE, CARACTERE, CONTAGEM, CONTAGENS, MONTANTES, NOMES_ERRO, NUMERO, PARAMETROS,
                           TEXTO, declara)

# The types that the exports' hints name.
Texto = Optional[Union[str, bytes, bytearray, memoryview]]
Caractere = Union[str, bytes, int]
Buffer = Optional[Union[bytearray, memoryview, ctypes.Array[ctypes.c_char]]]
# A response mode: '0', '1', '2' (or any other one character), or the int 0, 1, 2.
Modo = Union[str, bytes, int]
# An amount: its text as the field takes it, or a number formatted for the field.
Montante = Optional[Union[str, bytes, bytearray, memoryview, decimal.Decimal, int]]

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
    raise OSError("KT772_32 not found (set KT772_LIB to the library's path, or pass it to carrega()): "
                  + "; ".join(falhas))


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


# How much of the settings text VEL_AbreSerial reads: the line settings from
# the first 30 characters, the port's name from the first 29.
LIMITE_CONFIGURACAO = 30
LIMITE_NOME = 29


def nota_configuracao(configuracao):
    """What VEL_AbreSerial ignored of a settings text too long for it, or ""."""
    if isinstance(configuracao, str):
        try:
            configuracao = configuracao.encode(paginacodigo.NOME, "replace")
        except LookupError:
            return ""
    if not isinstance(configuracao, (bytes, bytearray)):
        return ""
    texto = bytes(configuracao)
    notas = []
    if len(texto) > LIMITE_CONFIGURACAO:
        # The wording of the kt772 tool's own message.
        notas.append('settings cut at %d characters: the library read "%s" and ignored "%s"'
                     % (LIMITE_CONFIGURACAO, texto[:LIMITE_CONFIGURACAO].decode("latin-1"),
                        texto[LIMITE_CONFIGURACAO:].decode("latin-1")))
    lido = texto[:LIMITE_NOME].lstrip(b":").split(b":", 1)[0]
    if texto.lstrip(b":").split(b":", 1)[0] != lido:
        notas.append('port name cut at %d characters: the library read "%s"' % (LIMITE_NOME, lido.decode("latin-1")))
    return "; ".join(notas)


class Kt772Erro(Exception):
    """A call returned -1 and stored a code (or, with codigo None, none).

    ``codigo`` is the code VEL_Erro returned right after the call, ``nome``
    its name (``"KT772_ERRO_OPCAO"``). A failure of the port or of the heap
    stores no code and raises OSError instead, with its errno."""

    def __init__(self, funcao, codigo, nota=""):
        self.funcao = funcao
        self.codigo = codigo
        self.nome = NOMES_ERRO.get(codigo)
        if codigo is None:
            texto = "%s failed without storing a code" % funcao
        elif self.nome:
            texto = "%s failed: %s (0x%08X)" % (funcao, self.nome, codigo)
        else:
            texto = "%s failed: code 0x%08X" % (funcao, codigo)
        super().__init__(texto + ("; " + nota if nota else ""))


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
    nota = nota_configuracao(argumentos[0]) if funcao == "VEL_AbreSerial" else ""
    motivo = os.strerror(numero) + ("; " + nota if nota else "")
    if WINDOWS:
        erro = ctypes.WinError(numero)
        if nota:
            erro = OSError(erro.errno, "%s; %s" % (erro.strerror, nota), None, erro.winerror)
    elif funcao in ("VEL_AbreSerial",) and isinstance(argumentos[0], (str, bytes)):
        erro = OSError(numero, motivo, argumentos[0])   # names the port
    else:
        erro = OSError(numero, "%s: %s" % (funcao, motivo))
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


class ModoInvalido(ValueError, TypeError):
    """A response mode that is not '0', '1', '2', one character, or the int 0, 1, 2.
    A ValueError; a TypeError too, as a character of the wrong length always was."""


def _modo(valor, nome):
    """'0', '1', '2' from the int 0, 1, 2; a one-character text as it stands.
    Anything else would send a mode the caller did not mean: the byte 0x02
    for the int 2 collects one block, not the long reply."""
    if isinstance(valor, int) and not isinstance(valor, bool):
        if valor in (0, 1, 2):
            return str(valor)
        raise ModoInvalido("%s: a response mode is '0', '1', '2' or the int 0, 1, 2, not %r" % (nome, valor))
    if isinstance(valor, (str, bytes, bytearray)) and len(valor) == 1:
        return valor
    raise ModoInvalido("%s: a response mode is one character ('0', '1', '2') or the int 0, 1, 2, not %r"
                     % (nome, valor))


def _casas(valor, casas, nome):
    """The number times 10**casas, which must be whole: a field rounds nothing."""
    if isinstance(valor, bool):
        raise TypeError("%s: an amount, not a bool" % nome)
    v = decimal.Decimal(valor)
    if not v.is_finite() or v < 0:
        raise ValueError("%s: %s is no amount for the field" % (nome, valor))
    n = v.scaleb(casas)
    if n != n.to_integral_value():
        raise ValueError("%s: %s has more than the field's %d decimals" % (nome, valor, casas))
    return int(n)


def _formata(valor, forma, argumentos, nomes, nome):
    tipo = forma[0]
    if tipo == "conforme":
        seletor = _char_de(argumentos[nomes.index(forma[1])])
        for caracteres, escolhida in forma[2]:
            if seletor is not None and seletor in caracteres:
                return _formata(valor, escolhida, argumentos, nomes, nome)
        raise ValueError("%s: a number needs %s to be one of %s to know the field's form"
                         % (nome, forma[1], ", ".join(repr(c) for c, _ in forma[2])))
    if tipo == "casas":
        digito = _char_de(argumentos[nomes.index(forma[1])])
        if digito is None or not digito.isdigit():
            raise ValueError("%s: a number needs %s, the decimals, to be a digit" % (nome, forma[1]))
        return _formata(valor, ("digitos", forma[2], int(digito)), argumentos, nomes, nome)
    if tipo == "quantidade":
        n = _casas(valor, 2, nome)
        texto = "%d,%02d" % divmod(n, 100)
        if n >= 10000:
            raise ValueError("%s: %s does not fit two integer digits" % (nome, valor))
        return texto
    largura, casas = forma[1], forma[2]
    n = _casas(valor, casas, nome)
    texto = str(n) if tipo == "digitos" else "%d,%0*d" % (n // 10**casas, casas, n % 10**casas)
    if len(texto) > largura:
        raise ValueError("%s: %s does not fit the field's %d characters" % (nome, valor, largura))
    return texto


def _char_de(valor):
    """The character a selector argument stands for, or None."""
    if isinstance(valor, str) and valor:
        return valor[0]
    if isinstance(valor, (bytes, bytearray)) and valor:
        return chr(valor[0])
    if isinstance(valor, int) and not isinstance(valor, bool) and 0 <= valor < 256:
        return chr(valor)
    return None


def prepara(funcao, argumentos):
    """Response modes and amounts given as numbers, as the fields take them."""
    nomes = PARAMETROS.get(funcao)
    if not nomes:
        return argumentos
    formas = MONTANTES.get(funcao, {})
    saida = list(argumentos)
    for i, (parametro, valor) in enumerate(zip(nomes, argumentos)):
        nome = "%s argument %d (%s)" % (funcao, i + 1, parametro)
        if parametro == "ModoResposta":
            saida[i] = _modo(valor, nome)
        elif parametro in formas and isinstance(valor, (int, decimal.Decimal)):
            saida[i] = _formata(valor, formas[parametro], argumentos, nomes, nome)
    return saida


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
    argumentos = prepara(funcao, argumentos)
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
    nota = nota_configuracao(argumentos[0]) if funcao == "VEL_AbreSerial" else ""
    if depois != antes:
        raise Kt772Erro(funcao, depois, nota)
    if sistema:
        raise _erro_sistema(funcao, sistema, argumentos)
    # Nothing new in the register and no system reason: the same code stored
    # again, or a failure that stores none.
    raise Kt772Erro(funcao, None if funcao in SEM_CODIGO or not depois else depois, nota)
