{ A whole receipt through the kt772 unit, on the printer named by KT772_PORTA.
  Exits 1 when any step does not give what it should. }
program recibo;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses
  SysUtils, kt772;

var
  falhas: Integer = 0;

procedure Confere(condicao: Boolean; const oque: string);
begin
  if not condicao then
  begin
    WriteLn('FAIL ', oque);
    Inc(falhas);
  end;
end;

procedure Comando(resultado: Integer; const nome: string);
begin
  Confere(resultado = 1, nome + ' returned ' + IntToStr(resultado) + ', error $' + IntToHex(VEL_Erro, 8));
end;

var
  configuracao, bloco: AnsiString;
  buffer: array[0..5119] of AnsiChar;
  n, i: Integer;
begin
  configuracao := AnsiString(GetEnvironmentVariable('KT772_PORTA')) + ':9600,n,8,1';
  Comando(VEL_AbreSerial(PAnsiChar(configuracao)), 'VEL_AbreSerial');
  while VEL_Status > 0 do
    VEL_Resposta(nil, 0);

  { The version block: the buffer is written and the length is the block's. }
  Comando(VEL_LeVersaoDLL, 'VEL_LeVersaoDLL');
  n := VEL_Resposta(@buffer[0], SizeOf(buffer));
  SetString(bloco, PAnsiChar(@buffer[0]), n);
  Confere(bloco = 'Velmor KT772 32bits V01.07', 'version block is "' + string(bloco) + '"');

  { A refused argument: -1 and the code, nothing written. }
  Confere(VEL_Totaliza('9', '1', '1') = -1, 'VEL_Totaliza accepted option 9');
  Confere(VEL_Erro = KT772_ERRO_OPCAO, 'VEL_Erro is $' + IntToHex(VEL_Erro, 8));

  Comando(VEL_AbreCupomFiscal('1'), 'VEL_AbreCupomFiscal');
  Comando(VEL_Desc1Lin6Dig('F', '000123', '0', '01,00', '000000150', '00000', 'ARROZ PASCAL', '1'),
          'VEL_Desc1Lin6Dig');
  Comando(VEL_Totaliza('0', '00,00', '1'), 'VEL_Totaliza');
  Comando(VEL_sDescFormPag('A', '000000000150', '', '1'), 'VEL_sDescFormPag');
  Comando(VEL_FechaCupom('OBRIGADO', '1'), 'VEL_FechaCupom');

  Confere(VEL_Status = 5, 'replies waiting: ' + IntToStr(VEL_Status));
  for i := 1 to 5 do
  begin
    n := VEL_Resposta(@buffer[0], SizeOf(buffer));
    Confere((n >= 2) and (n <= SizeOf(buffer)) and (buffer[0] = #6) and (buffer[n - 1] = #13),
            'reply ' + IntToStr(i) + ' is not an acceptance (' + IntToStr(n) + ' bytes)');
  end;
  Comando(VEL_FechaSerial, 'VEL_FechaSerial');

  if falhas > 0 then
    Halt(1);
  WriteLn('ok: a whole receipt through the Pascal unit');
end.
