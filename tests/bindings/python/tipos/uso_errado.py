"""Mistakes the type checker must catch: each line marked "erro" is one."""
import decimal

import kt772

imp = kt772.Impressora("/dev/ttyS0:9600,n,8,1")
imp.Desc1Lin6Dig("F", "000123", "0", 1.5, "150", "0", "ARROZ", "1")  # erro: a float amount
imp.Desc1Lin6Dig("F", "000123", "0", "1", "150", "0", "ARROZ")  # erro: the mode is missing
imp.LeituraX(1.0)  # erro: a float mode
imp.LeituraX()  # erro: no mode
imp.Desc1Lin6Dgi("F", "000123", "0", "1", "150", "0", "ARROZ", "1")  # erro: no such method
imp.Resposta(b"read-only", 9)  # erro: the library writes into the buffer
imp.AbreSerial(configuracao=decimal.Decimal(1))  # erro: a settings text
imp.Totaliza("1", valro=0, ModoResposta="1")  # erro: no parameter valro
texto: str = imp.Status()  # erro: the result is an int
kt772.VEL_CancelaItem(7, "1")  # erro: the item is a text
