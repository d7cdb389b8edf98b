"""What an application writes: the type checker must find nothing here."""
import decimal

import kt772


def venda(configuracao: str) -> list[bytes]:
    with kt772.Impressora(configuracao) as imp:
        imp.AbreCupomFiscal(1)
        imp.Desc1Lin6Dig("F", "000123", "0", decimal.Decimal("2"), decimal.Decimal("1.25"), 0, "ARROZ", "1")
        imp.sDesc1Lin6Dig("F", "000124", "0", "1", "150", "0", b"FEIJAO", 1)
        imp.Totaliza("1", 0, 1)
        imp.DescFormPag("A", decimal.Decimal("4.00"), "", "1")
        imp.FechaCupom(None, 2)
        imp.Resposta(bytearray(64), 64)
        primeira: bytes | None = imp.resposta()
        del primeira
        return imp.respostas()


n: int = kt772.VEL_Envia(b"\x1b\xcf", 2, "1")
