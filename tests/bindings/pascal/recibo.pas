{ A whole receipt through the kt772 unit, on the printer named by KT772_PORTA.
  Exits 1 when any step does not give what it should. }
program recibo;

{$IFDEF FPC}{$MODE DELPHI}{$CODEPAGE UTF8}{$ENDIF}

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

{ A call that must be refused before the library is called. }
procedure Recusa(resultado: Integer; recusado: Boolean; const oque: string);
begin
  Confere(recusado, oque + ' was not refused (returned ' + IntToStr(resultado) + ')');
end;

{ Counts past the array, letters the printer lacks, the code page both ways. }
procedure Argumentos;
var
  quatro: array[0..3] of AnsiChar;
  r: Integer;
  recusado: Boolean;
  t: AnsiString;
begin
  r := 0;
  recusado := False;
  try r := Kt772Resposta(quatro, 100); except on ERangeError do recusado := True; end;
  Recusa(r, recusado, 'Kt772Resposta size 100 for 4 bytes');
  recusado := False;
  try r := Kt772Envia('AB', 64, '0'); except on ERangeError do recusado := True; end;
  Recusa(r, recusado, 'Kt772Envia count 64 for 2 bytes');
  recusado := False;
  try r := Kt772ChqCarregaBancos('x', -1, '0'); except on ERangeError do recusado := True; end;
  Recusa(r, recusado, 'Kt772ChqCarregaBancos count -1');
  recusado := False;
  try t := ParaImpressora('Peña'); except on EKt772Texto do recusado := True; end;
  Recusa(0, recusado, 'ParaImpressora of n-tilde');
  Confere(ParaImpressora('Peña ß €', ksSemAcento) = 'Pena ss ?', 'letters without accents');
  Confere(ParaImpressora('Peña', ksInterrogacao) = 'Pe?a', 'question mark');
  t := ParaImpressora('AÇÚCAR');
  Confere(t = 'A'#$A6#$B7'CAR', 'AÇÚCAR encoded as ' + string(t));
  Confere(DeImpressora('A'#$A6#$B7#$FF) = 'AÇÚ'#$FFFD, 'reply decoded');
end;

var
  configuracao, bloco, descricao: AnsiString;
  buffer: array[0..5119] of AnsiChar;
  n, i: Integer;
begin
  Argumentos;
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
  { In the printer's code page: the tape must show the accents. }
  descricao := ParaImpressora('AÇÚCAR PASCAL');
  Comando(VEL_Desc1Lin6Dig('F', '000123', '0', '01,00', '000000150', '00000', PAnsiChar(descricao), '1'),
          'VEL_Desc1Lin6Dig');
  { Bytes as they are: $C3 is the printer's a-circumflex. }
  Comando(VEL_Desc1Lin6Dig('F', '000124', '0', '01,00', '000000150', '00000', 'MEL '#$C3'O PASCAL', '1'),
          'VEL_Desc1Lin6Dig bytes');
  Comando(VEL_Totaliza('0', '00,00', '1'), 'VEL_Totaliza');
  Comando(VEL_sDescFormPag('A', '000000000300', '', '1'), 'VEL_sDescFormPag');
  Comando(VEL_FechaCupom('OBRIGADO', '1'), 'VEL_FechaCupom');

  Confere(VEL_Status = 6, 'replies waiting: ' + IntToStr(VEL_Status));
  for i := 1 to 6 do
  begin
    n := Kt772Resposta(buffer, SizeOf(buffer));
    Confere((n >= 2) and (n <= SizeOf(buffer)) and (buffer[0] = #6) and (buffer[n - 1] = #13),
            'reply ' + IntToStr(i) + ' is not an acceptance (' + IntToStr(n) + ' bytes)');
  end;
  Comando(VEL_FechaSerial, 'VEL_FechaSerial');

  if falhas > 0 then
    Halt(1);
  WriteLn('ok: a whole receipt through the Pascal unit');
end.
