"""Every export of KT772_32 as a method of kt772.Impressora, documented from
its manual page.

Made from src/exports/ListaExportacoes.h, include/kt772.h and docs/VEL_*.md by
bindings/GeraBindings.py; do not edit.
"""
from ._chamada import Buffer, Caractere, Modo, Montante, Texto


class Metodos:
    """imp.<Name>(...) calls VEL_<Name> with the printer's port and replies."""

    def chama(self, funcao: str, *argumentos: object) -> int:
        raise NotImplementedError

    def AbreSerial(self, configuracao: Texto) -> int:
        """Open and configure the serial port.

        C: int32_t VEL_AbreSerial(const char* configuracao)

        Parameters and frame
        ====================
        Opens the serial port that configuracao names and sets it up for the
        printer. configuracao is a port name, then optionally ':' and the line
        settings: "COM1:9600,n,8,1" on Windows, "/dev/ttyUSB0:9600,n,8,1" on
        Linux.

        In this order:

        1. Any port open before is closed first (DTR and RTS lowered), whatever
           becomes of this call.
        2. The port name is the first run of characters other than ':' among the first
           29 characters of the text: leading ':' are skipped, the name ends at the
           next ':' or at the end. A NULL text reads as empty.
        3. The port is opened for exclusive reading and writing. On POSIX the
           library takes an advisory lock (flock) on the device, which every other
           process using the library finds taken, and on a real serial port also sets
           its exclusive mode (TIOCEXCL), cleared at close. Both end with the
           holder: a process that is killed or exits without
           VEL_FechaSerial leaves the port free for the next
           one. A pseudo-terminal gets the lock only, since its exclusive mode would
           outlive the holder for as long as the other end stays open.
        4. Driver buffers of 5120 bytes are asked for each way; reads are set to
           return at once with what the driver holds (the exchange polls), writes to
           take at most 10 ms per byte.
        5. The line settings are read from the whole text, cut to 30 characters, in
           the platform's device-mode syntax, Windows' BuildCommDCB (the POSIX
           build reads it the same way), in one of two forms:
           - short: baud,parity,data,stop[,flow], all four named (9600,n,8,1;
             parity n, o, e, m or s; 5 to 8 data bits; stop bits 1,
             1.5 or 2; flow x or p, none when left out); 11, 30, 60,
             12, 24, 48, 96 and 19 read as 110 to 19200 baud. 9600,n,8
             is refused;
           - keywords: baud=9600 parity=n data=8 stop=1 and xon=, odsr=,
             octs=, dtr=, rts=, idsr=, to= (on/off), any of them in any
             order; the settings it does not name keep the port's current values,
             except the stop bits, which become 1 (2 at 110 baud). A bare 9600 is
             no keyword and is refused.

           A refused text fails the call with EINVAL (ERROR_INVALID_PARAMETER)
           and changes nothing of the line.
        6. On top of them the library forces: binary mode, DTR and RTS raised, no CTS
           or DSR flow control, no XON/XOFF either way, no replacement of bytes with
           parity errors, NUL bytes kept, reads and writes aborted on a line error.

        Port names on POSIX: COMn (any case, n from 1 to 256) names a port as on
        Windows: the device the settings map it to (KT772_COMn, or COMn= in the
        section [portas] of KT772_32.ini, a path of any length such as
        /dev/serial/by-id/usb-...), else /dev/ttyS<n-1> as Wine maps them. A name
        with a '/' is a path; any other name is a device under /dev
        ("ttyUSB0:9600,n,8,1" opens /dev/ttyUSB0), never a file of the working
        folder. The 29 and 30 characters above count the application's own text. On
        a pseudo-terminal, a refusal of the line settings with EINVAL counts as
        success when the baud rate reads back right (a pty carries 8 bits whatever it
        is told); a real port keeps the strict rule. See settings and trace.

        Network ports: tcp://HOST:PORT is a raw TCP byte stream to a serial device
        server (or ser2net); rfc2217://HOST:PORT is Telnet with RFC 2217's
        serial-port option. HOST is a name, an IPv4 address or an IPv6 address in
        brackets (tcp://[2001:db8::7]:4001). The address is the port name (its own
        ':' included) and the line settings may follow it after a ':'
        ("rfc2217://10.0.0.5:4001:9600,n,8,1"), within the same 29 and 30
        characters; an address that the 29 characters would cut (...:4001 read as
        ...:400) is refused with EINVAL rather than connected elsewhere. Longer
        addresses go in the port map (KT772_COM1=rfc2217://impressora.loja:4001,
        or COM1 = ... under [portas]): the whole address is read from there and
        the line settings from the application's text after COM1:, so that the
        application keeps "COM1:9600,n,8,1".

        - The library only connects; it never listens on a port. Each address of the
          name is tried in turn, with TCP_NODELAY, all of them within **5 seconds**
          (each address gets its share of what is left, so that a silent first address
          leaves time for the next). Looking the name up is the system resolver's and
          is not counted; a numeric address needs none.
        - tcp:// ignores the line settings: the text after the address is not even
          read, and the device server's serial port keeps the settings it was given
          in its own configuration.
        - rfc2217:// offers the option (WILL COM-PORT-OPTION) and binary mode both
          ways, then sends the baud rate, data size, parity and stop size that the
          text names, read with the same parser as for a serial port (a text that
          names none sends none), and raises DTR and RTS; the server's answer to each
          setting must come back with the value asked (the rate within 2 %, as a
          serial port's). What the library does not set is left as the server has it.
          The answers to DTR and RTS are not waited for (ser2net on a
          pseudo-terminal never gives them, as a pty refuses them to a serial open).
          The whole negotiation has **5 seconds** after the connect. A server that
          refuses the option, does not answer in time, or answers a setting with
          another value fails the open, and the connection is closed: unlike a serial
          port, no half-set-up network port stays open. VEL_FechaSerial
          lowers DTR and RTS and closes the connection.
        - Bytes of value 0xFF (Telnet's IAC) are doubled on the way out and undoubled
          on the way in, so every byte value crosses unchanged; the exchange itself
          (polls, budgets, 10 ms per byte to write) is the serial port's. A peer that
          closes or resets the connection is a line hung up: the call ends at the next
          poll with -1, the reason in errno, the blocks already stored kept.
        - Neither TCP nor RFC 2217 has a login or encryption: anyone who reaches the
          device server's port can print on it and read its replies. Keep the device
          server on the shop's own network, never reachable from outside it.

        Once the open in step 3 has succeeded the port stays open even when a later
        step fails; the next VEL_AbreSerial or
        VEL_FechaSerial releases it. The reply queue and the
        error register are not touched.

        Returns
        =======
        1 when the port is open and configured, -1 otherwise.

        Errors
        ======
        - KT772_ERRO_SEM_NOME_PORTA: the text names no port (empty, NULL, or only
          ':'). The previous port has been closed.

        The port cannot be opened (no such device, already in use) or cannot be set
        up (buffers, time-outs, a settings text the parser refuses): -1 and no code is
        stored; VEL_Erro keeps the code from before. errno (POSIX)
        or GetLastError() (Windows) then holds the system's reason when the call
        returns, untouched by anything the library did after the failing call:

        | POSIX errno | Windows GetLastError() | Why |
        |---|---|---|
        | ENOENT | ERROR_FILE_NOT_FOUND (2) | no such device |
        | EBUSY | ERROR_ACCESS_DENIED (5) | the port is held by another program (or another open of this one) |
        | EACCES | ERROR_ACCESS_DENIED (5) | no permission (on Linux, join the group dialout) |
        | ENOTTY | ERROR_INVALID_HANDLE and the like | the name is not a serial device |
        | EINVAL | ERROR_INVALID_PARAMETER (87) | the settings text is refused, or the device cannot take its settings |

        Network ports add:

        | POSIX errno | Windows GetLastError() | Why |
        |---|---|---|
        | ECONNREFUSED | WSAECONNREFUSED (10061) | nothing listens at the address (at once) |
        | ETIMEDOUT | WSAETIMEDOUT (10060) | no connection within the 5 s, or no answer to the negotiation within its 5 s |
        | ENXIO ("No such device or address") | WSAHOST_NOT_FOUND (11001) | the name does not resolve |
        | EPROTONOSUPPORT | ERROR_NOT_SUPPORTED (50) | the server refuses RFC 2217's option |
        | EINVAL | ERROR_INVALID_PARAMETER (87) | a malformed or cut address; a setting answered with another value |
        | EPROTO | ERROR_INVALID_DATA (13) | a malformed answer to a setting |
        | ECONNRESET | WSAECONNRESET (10054) | the peer closed the connection (during the negotiation, or in a later exchange) |

        See also: VEL_FechaSerial, VEL_Envia, the link layer"""
        return self.chama('VEL_AbreSerial', configuracao)

    def FechaSerial(self) -> int:
        """Lower the modem lines and close the serial port.

        C: int32_t VEL_FechaSerial(void)

        Parameters and frame
        ====================
        Sets DTR and RTS low (no handshake) and closes the port that
        VEL_AbreSerial opened. Whether lowering the lines
        succeeds is not examined: the port is released in any case.

        The reply queue and the error register outlive the port: blocks stored before
        the close can still be taken with VEL_Resposta afterwards.

        With reattaching on ([porta] religar = sim, see
        the link layer) it also ends the
        reattaching; a port the library closed itself after a hang-up counts as the
        open port it closes.

        Returns
        =======
        1 when a port was closed (with reattaching, also one a hang-up had closed),
        -1 when none was open.

        Errors
        ======
        None. With no port open the result is -1 and no code is stored.

        See also: VEL_AbreSerial, the link layer"""
        return self.chama('VEL_FechaSerial')

    def Envia(self, quadro: Texto, comprimento: int, ModoResposta: Modo) -> int:
        """Write a frame to the printer and collect its reply into the queue.

        C: int32_t VEL_Envia(const char* quadro, uint32_t comprimento, char ModoResposta)

        Parameters and frame
        ====================
        The one road to the printer: every command of the library builds its frame
        and ends by calling VEL_Envia with it. An application may call it directly
        with a frame of its own.

        quadro points at comprimento bytes, which are written to the open port as
        they stand: nothing is added (no terminator, length or checksum), nothing is
        changed or kept. comprimento 0 writes nothing; a reply is still awaited
        unless the mode is '0'. quadro must hold at least comprimento bytes; a
        NULL quadro with bytes to write fails as a failed write does (-1, no code,
        nothing written or read).

        ModoResposta then chooses what is read (only its low byte counts):

        | ModoResposta | What is collected | Poll budget |
        |---|---|---|
        | '0' | nothing: the call returns right after the write | |
        | '2' | blocks until one holds the bytes 0xFF 0x0D | 300 polls, renewed after each block |
        | any other, normally '1' | one block | 50 polls |

        The port is polled without waiting, the first time right after the write and
        then every 100 ms; each pause costs one poll. A block ends at the first poll
        after data that brings nothing, or when 5120 bytes have come. Each block is
        stored in the reply queue as it ends, as a copy of exactly its bytes; take it
        with VEL_Resposta. The reply never comes back through this
        call. The link layer tells the rules in full.

        Blocks stored stay queued whatever the result of the call.

        Returns
        =======
        1 when the frame was written and, unless the mode is '0', the reply was
        collected; -1 on failure.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA: no port is open; nothing is written.
        - KT772_ERRO_FILA_CHEIA: a block was complete while 1000 blocks waited; its
          bytes are lost.
        - KT772_ERRO_TEMPO_ESGOTADO: the poll budget ran out before the reply (with
          '2', a block holding 0xFF 0x0D) was complete.

        A failed write (one that did not write the whole frame within 10 ms per byte
        counts as failed), a failed read, or no memory for a block: -1 and no code is
        stored. errno (POSIX) or GetLastError() (Windows) then holds the system's
        reason when the call returns: EIO for a line that hung up during the reply,
        ETIMEDOUT for a write past its budget, ENOMEM for no memory, EINVAL for
        bytes to write from a NULL frame, otherwise what the failing service call
        left. Nothing the library does after that call, the trace included, changes
        it.

        See also: VEL_sEnvia, VEL_Status, VEL_Resposta, the link layer, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_Envia', quadro, comprimento, ModoResposta)

    def sEnvia(self, quadro: Texto, comprimento: Texto, ModoResposta: Modo) -> int:
        """VEL_Envia with its arguments given as texts.

        C: int32_t VEL_sEnvia(const char* quadro, const char* comprimento, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Envia, for callers that can only pass texts. It calls VEL_Envia with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Envia |
        |---|---|
        | quadro | passed unchanged |
        | comprimento | read as a decimal number and passed as the uint32_t; a negative value passes as its 32-bit two's complement, so "-1" is 4294967295 |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one. A decimal number is read the way atoi reads it: leading white space (blank, tab, line feed, vertical tab, form feed, carriage return) is skipped, one optional '+' or '-' is taken, then decimal digits up to the first other byte; a text without digits reads as 0, and a value beyond the 32-bit range stops at its limit (2147483647 or -2147483648).

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Envia, as its page tells.

        Returns
        =======
        What VEL_Envia returns, unchanged.

        Errors
        ======
        Those of VEL_Envia; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Envia then judges like any other character.

        See also: VEL_Envia, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sEnvia', quadro, comprimento, ModoResposta)

    def Status(self) -> int:
        """Count the reply blocks waiting in the queue.

        C: int32_t VEL_Status(void)

        Parameters and frame
        ====================
        Tells how many blocks wait in the reply queue: printer replies collected by
        VEL_Envia and the commands, the version text of
        VEL_LeVersaoDLL, the record of
        VEL_MontaMapaResumo. It only reads: nothing is
        taken or changed.

        Returns
        =======
        The number of waiting blocks, 0 to 1000. At 1000 the queue is full and every
        further block is refused until one is taken.

        Errors
        ======
        None.

        See also: VEL_Resposta, the link layer"""
        return self.chama('VEL_Status')

    def Resposta(self, destino: Buffer, tamanho: int) -> int:
        """Take the oldest reply block from the queue.

        C: int32_t VEL_Resposta(char* destino, uint32_t tamanho)

        Parameters and frame
        ====================
        Takes the oldest block of the reply queue. Copies the first bytes of the block,
        at most tamanho of them, to destino; no terminator is added and nothing
        else of destino is written. The block is then freed and gone from the queue,
        whether it fitted or not.

        destino is the caller's buffer of tamanho bytes. When the block is longer
        than tamanho, the bytes beyond are lost with it; the result, being larger
        than tamanho, tells so. tamanho 0, or destino NULL, discards the oldest
        block and returns its length.

        With an empty queue nothing is written and the result is 0.

        The library allocated the block and frees it here: the caller only ever
        receives a copy of its bytes.

        Returns
        =======
        The whole length of the block taken (which may exceed tamanho), or 0 when
        the queue was empty.

        Errors
        ======
        None: an empty queue is not a failure.

        See also: VEL_sResposta, VEL_Status, VEL_Envia, the link layer"""
        return self.chama('VEL_Resposta', destino, tamanho)

    def sResposta(self, destino: Buffer, tamanho: Texto) -> int:
        """VEL_Resposta with its arguments given as texts.

        C: int32_t VEL_sResposta(char* destino, const char* tamanho)

        Parameters and frame
        ====================
        The string twin of VEL_Resposta, for callers that can only pass texts. It calls VEL_Resposta with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Resposta |
        |---|---|
        | destino | passed unchanged: the caller's buffer, as the command takes it |
        | tamanho | read as a decimal number and passed as the uint32_t; a negative value passes as its 32-bit two's complement, so "-1" is 4294967295 |

        A NULL text reads as an empty one. A decimal number is read the way atoi reads it: leading white space (blank, tab, line feed, vertical tab, form feed, carriage return) is skipped, one optional '+' or '-' is taken, then decimal digits up to the first other byte; a text without digits reads as 0, and a value beyond the 32-bit range stops at its limit (2147483647 or -2147483648).

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Resposta, as its page tells.

        Returns
        =======
        What VEL_Resposta returns, unchanged.

        Errors
        ======
        Those of VEL_Resposta; the twin stores no code of its own.

        See also: VEL_Resposta, the string twins, error codes"""
        return self.chama('VEL_sResposta', destino, tamanho)

    def Erro(self) -> int:
        """Read the code of the last failure.

        C: int32_t VEL_Erro(void)

        Parameters and frame
        ====================
        Returns the code held in the error register: that of the last failure that
        stored one. Reading it does not clear it, and no successful call clears it
        either, so after a success VEL_Erro still returns the code of the last
        failure. Read it right after a call returned -1.

        A few failures store no code (a port that cannot be opened or set up, a failed
        write or read, memory exhausted); after them VEL_Erro returns the code from
        before.

        Returns
        =======
        The last code stored, one of the KT772_ERRO_... constants, or 0 when no
        failure has stored a code since the library was loaded.

        Errors
        ======
        None.

        See also: error codes, the link layer"""
        return self.chama('VEL_Erro')

    def LeVersaoDLL(self) -> int:
        """Queue the library's version text.

        C: int32_t VEL_LeVersaoDLL(void)

        Parameters and frame
        ====================
        Stores the 26-character version text "Velmor KT772 32bits V01.07" as one
        block in the reply queue; take it with VEL_Resposta, which
        delivers the 26 characters without a terminator. Nothing is sent to the
        printer and no port needs to be open.

        Returns
        =======
        1 when the text was queued, -1 otherwise.

        Errors
        ======
        - KT772_ERRO_FILA_CHEIA: 1000 blocks wait; nothing is queued.

        No memory for the block: -1 and no code is stored; errno is ENOMEM
        (ERROR_NOT_ENOUGH_MEMORY on Windows).

        See also: VEL_Resposta, VEL_Status"""
        return self.chama('VEL_LeVersaoDLL')

    def AbreCupomFiscal(self, ModoResposta: Modo) -> int:
        """Open a fiscal receipt.

        C: int32_t VEL_AbreCupomFiscal(char ModoResposta)

        Parameters and frame
        ====================
        Opens a fiscal receipt, on which items are then sold. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        The library keeps no state of the receipt and never refuses a command for the order of calls: whether a receipt may be opened now is the printer's to judge, and its answer is queued.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xC8 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_Desc1Lin6Dig, VEL_Totaliza, VEL_FechaCupom, VEL_CancelaDoc, VEL_sAbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_AbreCupomFiscal', ModoResposta)

    def sAbreCupomFiscal(self, ModoResposta: Modo) -> int:
        """VEL_AbreCupomFiscal with its arguments given as texts.

        C: int32_t VEL_sAbreCupomFiscal(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_AbreCupomFiscal, for callers that can only pass texts. It calls VEL_AbreCupomFiscal with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_AbreCupomFiscal |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_AbreCupomFiscal, as its page tells.

        Returns
        =======
        What VEL_AbreCupomFiscal returns, unchanged.

        Errors
        ======
        Those of VEL_AbreCupomFiscal; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_AbreCupomFiscal then judges like any other character.

        See also: VEL_AbreCupomFiscal, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sAbreCupomFiscal', ModoResposta)

    def CancelaItem(self, item: Texto, ModoResposta: Modo) -> int:
        """Cancel an item of the receipt by its number.

        C: int32_t VEL_CancelaItem(const char* item, char ModoResposta)

        Parameters and frame
        ====================
        Cancels item number item of the open receipt. item is a text of decimal
        digits, written right-aligned and '0'-filled into 3 digits: "7" is sent
        as 007. A longer text keeps its last 3 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        5 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xCD | | |
        | 2 | 3 | item | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PRIMEIRO_VALOR: item is empty, NULL, or holds a byte other
          than a digit among its last 3 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_CancelaDoc, VEL_Desc1Lin6Dig, VEL_sCancelaItem

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_CancelaItem', item, ModoResposta)

    def sCancelaItem(self, item: Texto, ModoResposta: Modo) -> int:
        """VEL_CancelaItem with its arguments given as texts.

        C: int32_t VEL_sCancelaItem(const char* item, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_CancelaItem, for callers that can only pass texts. It calls VEL_CancelaItem with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_CancelaItem |
        |---|---|
        | item | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_CancelaItem, as its page tells.

        Returns
        =======
        What VEL_CancelaItem returns, unchanged.

        Errors
        ======
        Those of VEL_CancelaItem; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_CancelaItem then judges like any other character.

        See also: VEL_CancelaItem, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sCancelaItem', item, ModoResposta)

    def Subtotal(self, ModoResposta: Modo) -> int:
        """Ask for the receipt's subtotal.

        C: int32_t VEL_Subtotal(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the subtotal of the open receipt. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xE3 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_Totaliza, VEL_AbreCupomFiscal, VEL_sSubtotal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_Subtotal', ModoResposta)

    def sSubtotal(self, ModoResposta: Modo) -> int:
        """VEL_Subtotal with its arguments given as texts.

        C: int32_t VEL_sSubtotal(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Subtotal, for callers that can only pass texts. It calls VEL_Subtotal with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Subtotal |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Subtotal, as its page tells.

        Returns
        =======
        What VEL_Subtotal returns, unchanged.

        Errors
        ======
        Those of VEL_Subtotal; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Subtotal then judges like any other character.

        See also: VEL_Subtotal, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sSubtotal', ModoResposta)

    def Totaliza(self, opcao: Caractere, valor: Montante, ModoResposta: Modo) -> int:
        """Totalize the receipt.

        C: int32_t VEL_Totaliza(char opcao, const char* valor, char ModoResposta)

        Parameters and frame
        ====================
        Totalizes the open receipt with one of six options. opcao is one of the
        characters '0' to '5' and is sent as it stands; it also chooses how
        valor, a text, fills the 12-byte value field:

        - even options ('0', '2', '4'): valor is a quantity of two integer
          and two decimal digits around ',' or '.' ("10,00", "1.5", "7"),
          sent as 4 digits followed by eight '0';
        - odd options ('1', '3', '5'): valor is a number of up to 12
          decimal digits, no separator, right-aligned and '0'-filled.

        The option is checked first: with a bad option valor is not looked at.

        What each option does to the total is the printer's to decide; the library
        only sends it. The virtual printer (kt772-emu) reads them in pairs, the even
        one by percentage of the subtotal, the odd one by amount:

        | Option | Adjusts the subtotal by | valor |
        |---|---|---|
        | '0' | a discount, in per cent | "10,00": 10 % off |
        | '1' | a discount, an amount | "250": 2,50 off |
        | '2' | a surcharge, in per cent | "5,00": 5 % on top |
        | '3' | a surcharge, an amount | "100": 1,00 on top |
        | '4' | a service charge, in per cent | "10,00": 10 % on top |
        | '5' | a service charge, an amount | "300": 3,00 on top |

        So '0' with "00,00" or '1' with "0" totalizes with no adjustment,
        and the payments (VEL_DescFormPag) must then reach the
        subtotal. A discount of the whole subtotal leaves nothing to pay, and the
        printer refuses the payments that follow; the virtual printer refuses a
        discount above the subtotal. Its reply to an accepted totalization is 0x06,
        the total in 12 digits (cents) and 0x0D.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        15 bytes for every option.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xF1 | | |
        | 2 | 1 | opcao | '0' to '5' | KT772_ERRO_OPCAO |
        | 3 | 4 | valor, even option | quantity: 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 7 | 8 | 00000000, even option | fixed | |
        | 3 | 12 | valor, odd option | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_OPCAO: opcao is not '0' to '5'.
        - KT772_ERRO_QUANTIDADE: an even option with a valor that does not read as
          a quantity (empty, NULL, a byte other than a digit where a digit goes).
        - KT772_ERRO_VALOR_DOZE_DIGITOS: an odd option with a valor that is empty,
          NULL, or holds a byte other than a digit ("1,50" is refused).
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_Subtotal, VEL_DescFormPag, VEL_FechaCupom, VEL_sTotaliza

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: opcao '0' or '2' or '4': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); opcao '1' or '3' or '5': at most 2 decimals, as
          its digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_Totaliza', opcao, valor, ModoResposta)

    def sTotaliza(self, opcao: Texto, valor: Montante, ModoResposta: Modo) -> int:
        """VEL_Totaliza with its arguments given as texts.

        C: int32_t VEL_sTotaliza(const char* opcao, const char* valor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Totaliza, for callers that can only pass texts. It calls VEL_Totaliza with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Totaliza |
        |---|---|
        | opcao | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | valor | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Totaliza, as its page tells.

        Returns
        =======
        What VEL_Totaliza returns, unchanged.

        Errors
        ======
        Those of VEL_Totaliza; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Totaliza then judges like any other character.

        See also: VEL_Totaliza, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: opcao '0' or '2' or '4': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); opcao '1' or '3' or '5': at most 2 decimals, as
          its digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sTotaliza', opcao, valor, ModoResposta)

    def DescFormPag(self, letra: Caractere, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
        """Send one payment-form line of the receipt.

        C: int32_t VEL_DescFormPag(char letra, const char* valor, const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Sends one payment-form line: the letter of the payment form, its value and a
        free text.

        - letra: one of the sixteen upper-case letters 'A' to 'P'; lower case
          is refused.
        - valor: up to 12 decimal digits, no separator, right-aligned and
          '0'-filled.
        - texto: a free text of at most 47 bytes, ended in the frame by 0xFF. It may
          be empty (NULL reads as empty): the terminator is then sent alone. A longer
          text is cut to 47 bytes; a text holding 0xFF ends there. Line feed and
          carriage return pass; any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        15 + U bytes, 16 to 63, where U is the used length of the text field: its
        bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xF2 | | |
        | 2 | 1 | letra | 'A' to 'P' | KT772_ERRO_LETRA_OU_TIPO |
        | 3 | 12 | valor | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |
        | 15 | U, 1 to 48 | texto, then 0xFF | free text, at most 47 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_LETRA_OU_TIPO: letra is not 'A' to 'P'.
        - KT772_ERRO_VALOR_DOZE_DIGITOS: valor is empty, NULL, or holds a byte
          other than a digit among its last 12 characters.
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A (a tab, for
          example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_Totaliza, VEL_FechaCupom, VEL_sDescFormPag

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_DescFormPag', letra, valor, texto, ModoResposta)

    def sDescFormPag(self, letra: Texto, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_DescFormPag with its arguments given as texts.

        C: int32_t VEL_sDescFormPag(const char* letra, const char* valor, const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_DescFormPag, for callers that can only pass texts. It calls VEL_DescFormPag with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_DescFormPag |
        |---|---|
        | letra | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | valor | passed unchanged |
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_DescFormPag, as its page tells.

        Returns
        =======
        What VEL_DescFormPag returns, unchanged.

        Errors
        ======
        Those of VEL_DescFormPag; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_DescFormPag then judges like any other character.

        See also: VEL_DescFormPag, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sDescFormPag', letra, valor, texto, ModoResposta)

    def IdentConsum(self, consumidor: Texto, ModoResposta: Modo) -> int:
        """Send the consumer identification.

        C: int32_t VEL_IdentConsum(const char* consumidor, char ModoResposta)

        Parameters and frame
        ====================
        Sends the consumer identification of the receipt. consumidor is a text
        written into a fixed field of 252 bytes: left-aligned, blank-filled, cut to 252
        when longer. It must not be empty and must hold no byte below 0x20 (no line
        feed either) within the field.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        254 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xC9 | | |
        | 2 | 252 | consumidor | fixed-width text, blank-filled | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: consumidor is empty, NULL, or holds a byte
          below 0x20 among its first 252.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_FechaCupom, VEL_sIdentConsum

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_IdentConsum', consumidor, ModoResposta)

    def sIdentConsum(self, consumidor: Texto, ModoResposta: Modo) -> int:
        """VEL_IdentConsum with its arguments given as texts.

        C: int32_t VEL_sIdentConsum(const char* consumidor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_IdentConsum, for callers that can only pass texts. It calls VEL_IdentConsum with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_IdentConsum |
        |---|---|
        | consumidor | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_IdentConsum, as its page tells.

        Returns
        =======
        What VEL_IdentConsum returns, unchanged.

        Errors
        ======
        Those of VEL_IdentConsum; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_IdentConsum then judges like any other character.

        See also: VEL_IdentConsum, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sIdentConsum', consumidor, ModoResposta)

    def FechaCupom(self, texto: Texto, ModoResposta: Modo) -> int:
        """Close the receipt with a closing text.

        C: int32_t VEL_FechaCupom(const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Closes the receipt. texto is a free closing text of at most 399 bytes,
        ended in the frame by 0xFF. It may be empty (NULL reads as empty): the
        terminator is then sent alone. A longer text is cut to 399 bytes; a text
        holding 0xFF ends there. Line feed and carriage return pass, so the text may
        hold several lines; any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 402, where U is the used length of the text field: its bytes
        sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xF3 | | |
        | 2 | U, 1 to 400 | texto, then 0xFF | free text, at most 399 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A (a tab, for
          example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreCupomFiscal, VEL_DescFormPag, VEL_CupomAdicional, VEL_sFechaCupom

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_FechaCupom', texto, ModoResposta)

    def sFechaCupom(self, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_FechaCupom with its arguments given as texts.

        C: int32_t VEL_sFechaCupom(const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_FechaCupom, for callers that can only pass texts. It calls VEL_FechaCupom with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_FechaCupom |
        |---|---|
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_FechaCupom, as its page tells.

        Returns
        =======
        What VEL_FechaCupom returns, unchanged.

        Errors
        ======
        Those of VEL_FechaCupom; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_FechaCupom then judges like any other character.

        See also: VEL_FechaCupom, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sFechaCupom', texto, ModoResposta)

    def CupomAdicional(self, ModoResposta: Modo) -> int:
        """Ask for the additional coupon.

        C: int32_t VEL_CupomAdicional(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the additional coupon of the receipt. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xD2 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_FechaCupom, VEL_sCupomAdicional

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_CupomAdicional', ModoResposta)

    def sCupomAdicional(self, ModoResposta: Modo) -> int:
        """VEL_CupomAdicional with its arguments given as texts.

        C: int32_t VEL_sCupomAdicional(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_CupomAdicional, for callers that can only pass texts. It calls VEL_CupomAdicional with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_CupomAdicional |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_CupomAdicional, as its page tells.

        Returns
        =======
        What VEL_CupomAdicional returns, unchanged.

        Errors
        ======
        Those of VEL_CupomAdicional; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_CupomAdicional then judges like any other character.

        See also: VEL_CupomAdicional, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sCupomAdicional', ModoResposta)

    def CancelaDoc(self, ModoResposta: Modo) -> int:
        """Cancel the document.

        C: int32_t VEL_CancelaDoc(char ModoResposta)

        Parameters and frame
        ====================
        Cancels the current document (the receipt). The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xCE |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_CancelaItem, VEL_AbreCupomFiscal, VEL_sCancelaDoc

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_CancelaDoc', ModoResposta)

    def sCancelaDoc(self, ModoResposta: Modo) -> int:
        """VEL_CancelaDoc with its arguments given as texts.

        C: int32_t VEL_sCancelaDoc(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_CancelaDoc, for callers that can only pass texts. It calls VEL_CancelaDoc with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_CancelaDoc |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_CancelaDoc, as its page tells.

        Returns
        =======
        What VEL_CancelaDoc returns, unchanged.

        Errors
        ======
        Those of VEL_CancelaDoc; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_CancelaDoc then judges like any other character.

        See also: VEL_CancelaDoc, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sCancelaDoc', ModoResposta)

    def Desc1Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 6-character code, one-line description.

        C: int32_t VEL_Desc1Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 6 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - descricao: a fixed field of 14 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        46 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xCA | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 6 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 10 | 3 | 000 | fixed | |
        | 13 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 14 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 18 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 27 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 32 | 14 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 6 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 14 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc1Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)

    def sDesc1Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc1Lin6Dig with its arguments given as texts.

        C: int32_t VEL_sDesc1Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc1Lin6Dig, for callers that can only pass texts. It calls VEL_Desc1Lin6Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc1Lin6Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc1Lin6Dig, as its page tells.

        Returns
        =======
        What VEL_Desc1Lin6Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc1Lin6Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc1Lin6Dig then judges like any other character.

        See also: VEL_Desc1Lin6Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc1Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)

    def Desc2Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 6-character code, 2-line description.

        C: int32_t VEL_Desc2Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 6 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a fixed field of 37 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        71 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xCB | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 6 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 10 | 3 | 000 | fixed | |
        | 13 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 14 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 18 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 27 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 32 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 34 | 37 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 6 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 37 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc2Lin6Dig, VEL_Desc1Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc2Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDesc2Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc2Lin6Dig with its arguments given as texts.

        C: int32_t VEL_sDesc2Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc2Lin6Dig, for callers that can only pass texts. It calls VEL_Desc2Lin6Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc2Lin6Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc2Lin6Dig, as its page tells.

        Returns
        =======
        What VEL_Desc2Lin6Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc2Lin6Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc2Lin6Dig then judges like any other character.

        See also: VEL_Desc2Lin6Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc2Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def Desc3Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 6-character code, 3-line description.

        C: int32_t VEL_Desc3Lin6Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 6 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a fixed field of 85 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        119 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xCC | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 6 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 10 | 3 | 000 | fixed | |
        | 13 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 14 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 18 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 27 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 32 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 34 | 85 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 6 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 85 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc3Lin6Dig, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc3Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDesc3Lin6Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc3Lin6Dig with its arguments given as texts.

        C: int32_t VEL_sDesc3Lin6Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc3Lin6Dig, for callers that can only pass texts. It calls VEL_Desc3Lin6Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc3Lin6Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc3Lin6Dig, as its page tells.

        Returns
        =======
        What VEL_Desc3Lin6Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc3Lin6Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc3Lin6Dig then judges like any other character.

        See also: VEL_Desc3Lin6Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc3Lin6Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def Desc1Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 13-character code, one-line description.

        C: int32_t VEL_Desc1Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - descricao: a fixed field of 7 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        46 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD6 | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 3 | 000 | fixed | |
        | 20 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 21 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 25 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 34 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 39 | 7 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 7 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc1Lin13Dig, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc1Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)

    def sDesc1Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc1Lin13Dig with its arguments given as texts.

        C: int32_t VEL_sDesc1Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc1Lin13Dig, for callers that can only pass texts. It calls VEL_Desc1Lin13Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc1Lin13Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc1Lin13Dig, as its page tells.

        Returns
        =======
        What VEL_Desc1Lin13Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc1Lin13Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc1Lin13Dig then judges like any other character.

        See also: VEL_Desc1Lin13Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc1Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, descricao, ModoResposta)

    def Desc2Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 13-character code, 2-line description.

        C: int32_t VEL_Desc2Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a fixed field of 30 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        71 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD7 | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 3 | 000 | fixed | |
        | 20 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 21 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 25 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 34 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 39 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 41 | 30 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 30 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc2Lin13Dig, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc2Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDesc2Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc2Lin13Dig with its arguments given as texts.

        C: int32_t VEL_sDesc2Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc2Lin13Dig, for callers that can only pass texts. It calls VEL_Desc2Lin13Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc2Lin13Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc2Lin13Dig, as its page tells.

        Returns
        =======
        What VEL_Desc2Lin13Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc2Lin13Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc2Lin13Dig then judges like any other character.

        See also: VEL_Desc2Lin13Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc2Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def Desc3Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 13-character code, 3-line description.

        C: int32_t VEL_Desc3Lin13Dig(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 5 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a fixed field of 78 bytes, as codigo: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20 (no line feed).

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        119 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD8 | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 3 | 000 | fixed | |
        | 20 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 21 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 25 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 34 | 5 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 39 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 41 | 78 | descricao | fixed-width text | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 5.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao is empty, NULL, or holds a byte below 0x20 within its 78 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDesc3Lin13Dig, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_DescPreUn3d, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_Desc3Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDesc3Lin13Dig(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_Desc3Lin13Dig with its arguments given as texts.

        C: int32_t VEL_sDesc3Lin13Dig(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Desc3Lin13Dig, for callers that can only pass texts. It calls VEL_Desc3Lin13Dig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Desc3Lin13Dig |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Desc3Lin13Dig, as its page tells.

        Returns
        =======
        What VEL_Desc3Lin13Dig returns, unchanged.

        Errors
        ======
        Those of VEL_Desc3Lin13Dig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Desc3Lin13Dig then judges like any other character.

        See also: VEL_Desc3Lin13Dig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '250').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 5 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDesc3Lin13Dig', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def DescPreUn3d(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 13-character code, 6-character second value, terminated description.

        C: int32_t VEL_DescPreUn3d(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - then the three characters 000, which the command adds.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 9 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 6 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a free text of at most 173 bytes, ended in the frame by 0xFF.
          It may be empty (the terminator is then sent alone); a longer text is cut to
          173 bytes; a text holding 0xFF ends there. Line feed and carriage return
          pass, any other byte below 0x0A is refused.

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        42 + U bytes, 43 to 216, where U is the used length of the description: its bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xE1 | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 3 | 000 | fixed | |
        | 20 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 21 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 25 | 9 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 34 | 6 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 40 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 42 | U, 1 to 174 | descricao, then 0xFF | free text, at most 173 bytes | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 9.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 6.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao holds a byte below 0x0A (a tab, for example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDescPreUn3d, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3dF53, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 3 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '2500').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 6 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_DescPreUn3d', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDescPreUn3d(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_DescPreUn3d with its arguments given as texts.

        C: int32_t VEL_sDescPreUn3d(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_DescPreUn3d, for callers that can only pass texts. It calls VEL_DescPreUn3d with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_DescPreUn3d |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_DescPreUn3d, as its page tells.

        Returns
        =======
        What VEL_DescPreUn3d returns, unchanged.

        Errors
        ======
        Those of VEL_DescPreUn3d; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_DescPreUn3d then judges like any other character.

        See also: VEL_DescPreUn3d, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 3 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '2500').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 6 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDescPreUn3d', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def DescPreUn3dF53(self, aliquota: Texto, codigo: Texto, indicador: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item: 13-character code, no filler, 10-digit and 8-character values, terminated description.

        C: int32_t VEL_DescPreUn3dF53(const char* aliquota, const char* codigo, char indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        Registers the sale of one item on the open receipt. The library neither
        numbers the items nor checks that a receipt is open: the printer judges, and
        its answer is queued.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character, whatever follows), or "T" and a letter 'A' to 'P';
          either case, sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - no 000 follows the code in this member: the flag comes right after it.
        - indicador: the flag, '0' or '1', sent as it stands.
        - quantidade: two integer and two decimal digits around ',' or '.':
          "1" is sent as 0100, "2,5" as 0250, "12.34" as 1234.
        - valor1: up to 10 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 8 characters, digits and ',' (copied where it stands),
          right-aligned, '0'-filled.
        - texto2: a text of two characters, blank-filled; not empty, no byte below 0x20.
        - descricao: a free text of at most 173 bytes, ended in the frame by 0xFF.
          It may be empty (the terminator is then sent alone); a longer text is cut to
          173 bytes; a text holding 0xFF ends there. Line feed and carriage return
          pass, any other byte below 0x0A is refused.

        A digit field given a longer text keeps its last digits: the leading characters beyond the field are dropped unseen.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        42 + U bytes, 43 to 216, where U is the used length of the description: its bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDF | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 1 | indicador | '0' or '1' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 18 | 4 | quantidade | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 22 | 10 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 32 | 8 | valor2 | digits and ',', right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 40 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 42 | U, 1 to 174 | descricao, then 0xFF | free text, at most 173 bytes | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: indicador is not '0' or '1'.
        - KT772_ERRO_QUANTIDADE: quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: valor1 is empty, NULL, or holds a byte other than a digit within its 10.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit or ',' within its 8.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao holds a byte below 0x0A (a tab, for example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDescPreUn3dF53, VEL_Desc1Lin6Dig, VEL_Desc2Lin6Dig, VEL_Desc3Lin6Dig, VEL_Desc1Lin13Dig, VEL_Desc2Lin13Dig, VEL_Desc3Lin13Dig, VEL_DescPreUn3d, VEL_DescEstendida, VEL_CancelaItem, VEL_AbreCupomFiscal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 3 decimals, as its
          digits with the decimals implied, at most 10 of them (Decimal('2.5') ->
          '2500').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 8 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_DescPreUn3dF53', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def sDescPreUn3dF53(self, aliquota: Texto, codigo: Texto, indicador: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_DescPreUn3dF53 with its arguments given as texts.

        C: int32_t VEL_sDescPreUn3dF53(const char* aliquota, const char* codigo, const char* indicador, const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_DescPreUn3dF53, for callers that can only pass texts. It calls VEL_DescPreUn3dF53 with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_DescPreUn3dF53 |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_DescPreUn3dF53, as its page tells.

        Returns
        =======
        What VEL_DescPreUn3dF53 returns, unchanged.

        Errors
        ======
        Those of VEL_DescPreUn3dF53; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_DescPreUn3dF53 then judges like any other character.

        See also: VEL_DescPreUn3dF53, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: below 100, at most 2
          decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50').
        valor1: its text, or a decimal.Decimal or int: at most 3 decimals, as its
          digits with the decimals implied, at most 10 of them (Decimal('2.5') ->
          '2500').
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, with the
          comma, at most 8 characters (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sDescPreUn3dF53', aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao, ModoResposta)

    def DescEstendida(self, aliquota: Texto, codigo: Texto, seletor: Caractere, quantidade: Montante, valor1: Montante, valor2: Montante, digito: Caractere, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """Sell one item in the extended layout.

        C: int32_t VEL_DescEstendida(const char* aliquota, const char* codigo, char seletor, const char* quantidade, const char* valor1, const char* valor2, char digito, const char* texto2, const char* descricao, char ModoResposta)

        Parameters and frame
        ====================
        The widest member of the item sales. Registers the sale of one item on the
        open receipt; the printer judges whether it fits, and its answer is queued.
        Where the other members have the flag, this one has a selector that also
        chooses the form of the quantity; a digit stands before the two-character
        text; there is no 000 filler, and the second value takes no comma.

        The arguments are checked in frame order, which is also their order here, and
        the first that fails is the one reported:

        - aliquota: the tax code: "F", "I" or "N" (sent with a blank as
          second character), or "T" and a letter 'A' to 'P'; either case,
          sent upper-cased.
        - codigo: the item code, a fixed field of 13 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.
        - seletor: '0' to '3', sent as it stands. With '0' or '1'
          quantidade is a quantity of two integer and two decimal digits around
          ',' or '.', sent as 4 digits followed by five '0'; with '2' or
          '3' it is a number of up to 9 decimal digits, right-aligned and
          '0'-filled.
        - quantidade: as the selector says, in a 9-byte field.
        - valor1: up to 10 decimal digits, right-aligned, '0'-filled.
        - valor2: up to 8 decimal digits, right-aligned, '0'-filled; a comma is
          refused here.
        - digito: '3' to '7', sent as it stands.
        - texto2: a text of two characters, blank-filled; not empty, no byte below
          0x20.
        - descricao: a free text of at most 173 bytes, ended in the frame by 0xFF.
          It may be empty (the terminator is then sent alone); a longer text is cut to
          173 bytes; a text holding 0xFF ends there. Line feed and carriage return
          pass, any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        48 + U bytes, 49 to 222, where U is the used length of the description: its
        bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xF7 | | |
        | 2 | 2 | aliquota | tax code, upper-cased | KT772_ERRO_ALIQUOTA |
        | 4 | 13 | codigo | fixed-width text | KT772_ERRO_CODIGO_ITEM |
        | 17 | 1 | seletor | '0' to '3' | KT772_ERRO_INDICADOR_OU_SELETOR |
        | 18 | 9 | quantidade | selector '0', '1': 4-digit quantity, then 00000; '2', '3': 9 decimal digits | KT772_ERRO_QUANTIDADE ('0', '1'), KT772_ERRO_PRIMEIRO_VALOR ('2', '3') |
        | 27 | 10 | valor1 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_PRIMEIRO_VALOR |
        | 37 | 8 | valor2 | decimal digits, right-aligned, '0'-filled | KT772_ERRO_SEGUNDO_VALOR |
        | 45 | 1 | digito | '3' to '7' | KT772_ERRO_DIGITO_ESTENDIDA |
        | 46 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_DOIS_CARACTERES |
        | 48 | U, 1 to 174 | descricao, then 0xFF | free text, at most 173 bytes | KT772_ERRO_DESCRICAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; the first failure ends the call.

        - KT772_ERRO_ALIQUOTA: aliquota is empty, NULL, or not one of the tax codes above.
        - KT772_ERRO_CODIGO_ITEM: codigo is empty, NULL, or holds a byte below 0x20 within its 13 bytes.
        - KT772_ERRO_INDICADOR_OU_SELETOR: seletor is not '0' to '3'.
        - KT772_ERRO_QUANTIDADE: with selector '0' or '1', quantidade does not read as a quantity.
        - KT772_ERRO_PRIMEIRO_VALOR: with selector '2' or '3', quantidade is not a 9-digit number; or valor1 is empty, NULL, or holds a byte other than a digit within its 10.
        - KT772_ERRO_SEGUNDO_VALOR: valor2 is empty, NULL, or holds a byte other than a digit within its 8 ("1,5" is refused).
        - KT772_ERRO_DIGITO_ESTENDIDA: digito is not '3' to '7'.
        - KT772_ERRO_TEXTO_DOIS_CARACTERES: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_DESCRICAO: descricao holds a byte below 0x0A before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sDescEstendida, VEL_Desc1Lin6Dig, VEL_DescPreUn3d, VEL_CancelaItem

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: seletor '0' or '1': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); seletor '2' or '3': at most 3 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '2500').
        valor1: its text, or a decimal.Decimal or int: as many decimals at most as
          digito says, as its digits with the decimals implied, at most 10 of them.
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 8 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_DescEstendida', aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)

    def sDescEstendida(self, aliquota: Texto, codigo: Texto, seletor: Texto, quantidade: Montante, valor1: Montante, valor2: Montante, digito: Texto, texto2: Texto, descricao: Texto, ModoResposta: Modo) -> int:
        """VEL_DescEstendida with its arguments given as texts.

        C: int32_t VEL_sDescEstendida(const char* aliquota, const char* codigo, const char* seletor, const char* quantidade, const char* valor1, const char* valor2, const char* digito, const char* texto2, const char* descricao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_DescEstendida, for callers that can only pass texts. It calls VEL_DescEstendida with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_DescEstendida |
        |---|---|
        | aliquota | passed unchanged |
        | codigo | passed unchanged |
        | seletor | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | quantidade | passed unchanged |
        | valor1 | passed unchanged |
        | valor2 | passed unchanged |
        | digito | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | texto2 | passed unchanged |
        | descricao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_DescEstendida, as its page tells.

        Returns
        =======
        What VEL_DescEstendida returns, unchanged.

        Errors
        ======
        Those of VEL_DescEstendida; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_DescEstendida then judges like any other character.

        See also: VEL_DescEstendida, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        quantidade: its text, or a decimal.Decimal or int: seletor '0' or '1': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); seletor '2' or '3': at most 3 decimals, as its
          digits with the decimals implied, at most 9 of them (Decimal('2.5') ->
          '2500').
        valor1: its text, or a decimal.Decimal or int: as many decimals at most as
          digito says, as its digits with the decimals implied, at most 10 of them.
        valor2: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 8 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sDescEstendida', aliquota, codigo, seletor, quantidade, valor1, valor2, digito, texto2, descricao, ModoResposta)

    def CriaCNF(self, tipo: Caractere, nome: Texto, ModoResposta: Modo) -> int:
        """Create a non-fiscal document.

        C: int32_t VEL_CriaCNF(char tipo, const char* nome, char ModoResposta)

        Parameters and frame
        ====================
        Creates a non-fiscal document on the printer, of kind tipo and named
        nome.

        - tipo: '+', '-' or 'V'. Lower case is folded first and the folded
          character is sent: 'v' goes as 'V'.
        - nome: a fixed field of 21 bytes: left-aligned, blank-filled, cut when
          longer; not empty, no byte below 0x20.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        24 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xE2 | | |
        | 2 | 1 | tipo | '+', '-' or 'V' after upper-casing | KT772_ERRO_LETRA_OU_TIPO |
        | 3 | 21 | nome | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_LETRA_OU_TIPO: tipo, upper-cased, is not '+', '-' or 'V'.
        - KT772_ERRO_TEXTO_COMANDO: nome is empty, NULL, or holds a byte below 0x20 within its 21 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreCNFV, VEL_AbreCNFNV, VEL_sCriaCNF

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_CriaCNF', tipo, nome, ModoResposta)

    def sCriaCNF(self, tipo: Texto, nome: Texto, ModoResposta: Modo) -> int:
        """VEL_CriaCNF with its arguments given as texts.

        C: int32_t VEL_sCriaCNF(const char* tipo, const char* nome, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_CriaCNF, for callers that can only pass texts. It calls VEL_CriaCNF with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_CriaCNF |
        |---|---|
        | tipo | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | nome | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_CriaCNF, as its page tells.

        Returns
        =======
        What VEL_CriaCNF returns, unchanged.

        Errors
        ======
        Those of VEL_CriaCNF; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_CriaCNF then judges like any other character.

        See also: VEL_CriaCNF, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sCriaCNF', tipo, nome, ModoResposta)

    def AbreCNFV(self, letra1: Caractere, letra2: Caractere, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
        """Open a non-fiscal document of the V family.

        C: int32_t VEL_AbreCNFV(char letra1, char letra2, const char* numero, const char* valor, char ModoResposta)

        Parameters and frame
        ====================
        Opens a non-fiscal document of the V family. Its frame has the same shape as that of VEL_Estorno, with other rules and codes.

        - letra1: 'A' to 'P', sent as it stands; lower case is refused.
        - letra2: '0' or 'A' to 'P', sent as it stands.
        - numero: up to 6 decimal digits, right-aligned, '0'-filled.
        - valor: up to 12 decimal digits, no separator, right-aligned, '0'-filled.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        22 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDB | | |
        | 2 | 1 | letra1 | 'A' to 'P' | KT772_ERRO_LETRA |
        | 3 | 1 | letra2 | '0' or 'A' to 'P' | KT772_ERRO_LETRA_OU_TIPO |
        | 4 | 6 | numero | decimal digits, right-aligned, '0'-filled | KT772_ERRO_NUMERO_SEIS_DIGITOS |
        | 10 | 12 | valor | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_LETRA: letra1 is not 'A' to 'P'.
        - KT772_ERRO_LETRA_OU_TIPO: letra2 is not '0' or 'A' to 'P'.
        - KT772_ERRO_NUMERO_SEIS_DIGITOS: numero is empty, NULL, or holds a byte other than a digit within its 6.
        - KT772_ERRO_VALOR_DOZE_DIGITOS: valor is empty, NULL, or holds a byte other than a digit within its 12.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreCNFNV, VEL_Estorno, VEL_CriaCNF, VEL_sAbreCNFV

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_AbreCNFV', letra1, letra2, numero, valor, ModoResposta)

    def sAbreCNFV(self, letra1: Texto, letra2: Texto, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
        """VEL_AbreCNFV with its arguments given as texts.

        C: int32_t VEL_sAbreCNFV(const char* letra1, const char* letra2, const char* numero, const char* valor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_AbreCNFV, for callers that can only pass texts. It calls VEL_AbreCNFV with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_AbreCNFV |
        |---|---|
        | letra1 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | letra2 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | numero | passed unchanged |
        | valor | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_AbreCNFV, as its page tells.

        Returns
        =======
        What VEL_AbreCNFV returns, unchanged.

        Errors
        ======
        Those of VEL_AbreCNFV; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_AbreCNFV then judges like any other character.

        See also: VEL_AbreCNFV, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sAbreCNFV', letra1, letra2, numero, valor, ModoResposta)

    def AbreCNFNV(self, letra: Caractere, opcao: Caractere, campoOpcao: Montante, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
        """Open a non-fiscal document of the NV family.

        C: int32_t VEL_AbreCNFNV(char letra, char opcao, const char* campoOpcao, const char* valor, const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Opens a non-fiscal document of the NV family.

        - letra: 'A' to 'P', sent as it stands; lower case is refused.
        - opcao: '0' to '3', sent as it stands. It chooses how campoOpcao
          fills its 12-byte field: with '0' and '2' it is an amount of two
          integer and two decimal digits around ',' or '.' ("1,5", "12.34"),
          sent as 4 digits followed by eight '0'; with '1' and '3' a number
          of up to 12 decimal digits, right-aligned, '0'-filled.
        - campoOpcao: as the option says.
        - valor: up to 12 decimal digits, no separator, right-aligned, '0'-filled.
        - texto: a free text of at most 39 bytes, ended in the frame by 0xFF. It may
          be empty (the terminator is then sent alone); a longer text is cut to 39
          bytes; a text holding 0xFF ends there. Line feed and carriage return pass,
          any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        28 + U bytes, 29 to 68, where U is the used length of the text field: its
        bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD9 | | |
        | 2 | 1 | letra | 'A' to 'P' | KT772_ERRO_LETRA |
        | 3 | 1 | opcao | '0' to '3' | KT772_ERRO_OPCAO |
        | 4 | 4 | campoOpcao, options '0', '2' | 2 integer and 2 decimal digits | KT772_ERRO_QUANTIDADE |
        | 8 | 8 | 00000000, options '0', '2' | fixed | |
        | 4 | 12 | campoOpcao, options '1', '3' | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |
        | 16 | 12 | valor | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |
        | 28 | U, 1 to 40 | texto, then 0xFF | free text, at most 39 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_LETRA: letra is not 'A' to 'P'.
        - KT772_ERRO_OPCAO: opcao is not '0' to '3'.
        - KT772_ERRO_QUANTIDADE: option '0' or '2' and campoOpcao does not read as an amount.
        - KT772_ERRO_VALOR_DOZE_DIGITOS: option '1' or '3' and campoOpcao is not a 12-digit number; or valor is empty, NULL, or holds a byte other than a digit within its 12.
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreCNFV, VEL_CriaCNF, VEL_sAbreCNFNV

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        campoOpcao: its text, or a decimal.Decimal or int: opcao '0' or '2': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); opcao '1' or '3': at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250').
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_AbreCNFNV', letra, opcao, campoOpcao, valor, texto, ModoResposta)

    def sAbreCNFNV(self, letra: Texto, opcao: Texto, campoOpcao: Montante, valor: Montante, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_AbreCNFNV with its arguments given as texts.

        C: int32_t VEL_sAbreCNFNV(const char* letra, const char* opcao, const char* campoOpcao, const char* valor, const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_AbreCNFNV, for callers that can only pass texts. It calls VEL_AbreCNFNV with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_AbreCNFNV |
        |---|---|
        | letra | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | opcao | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | campoOpcao | passed unchanged |
        | valor | passed unchanged |
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_AbreCNFNV, as its page tells.

        Returns
        =======
        What VEL_AbreCNFNV returns, unchanged.

        Errors
        ======
        Those of VEL_AbreCNFNV; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_AbreCNFNV then judges like any other character.

        See also: VEL_AbreCNFNV, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        campoOpcao: its text, or a decimal.Decimal or int: opcao '0' or '2': below
          100, at most 2 decimals, as two integer and two decimal digits
          (Decimal('2.5') -> '2,50'); opcao '1' or '3': at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250').
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sAbreCNFNV', letra, opcao, campoOpcao, valor, texto, ModoResposta)

    def Estorno(self, letra1: Caractere, letra2: Caractere, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
        """Send a reversal.

        C: int32_t VEL_Estorno(char letra1, char letra2, const char* numero, const char* valor, char ModoResposta)

        Parameters and frame
        ====================
        Sends the reversal command. Its frame has the same shape as that of VEL_AbreCNFV, but both letters must be 'A' to 'P' and the codes differ.

        - letra1: 'A' to 'P', sent as it stands; lower case is refused.
        - letra2: 'A' to 'P' ('0' is refused here), sent as it stands.
        - numero: up to 6 decimal digits, right-aligned, '0'-filled.
        - valor: up to 12 decimal digits, no separator, right-aligned, '0'-filled.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        22 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xF8 | | |
        | 2 | 1 | letra1 | 'A' to 'P' | KT772_ERRO_LETRA_OU_TIPO |
        | 3 | 1 | letra2 | 'A' to 'P' ('0' is refused here) | KT772_ERRO_LETRA_OU_TIPO |
        | 4 | 6 | numero | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |
        | 10 | 12 | valor | decimal digits, right-aligned, '0'-filled | KT772_ERRO_VALOR_DOZE_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_LETRA_OU_TIPO: letra1 is not 'A' to 'P'.
        - KT772_ERRO_LETRA_OU_TIPO: letra2 is not 'A' to 'P' ('0' is refused here).
        - KT772_ERRO_VALOR_DOZE_DIGITOS: numero is empty, NULL, or holds a byte other than a digit within its 6.
        - KT772_ERRO_VALOR_DOZE_DIGITOS: valor is empty, NULL, or holds a byte other than a digit within its 12.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreCNFV, VEL_sEstorno

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_Estorno', letra1, letra2, numero, valor, ModoResposta)

    def sEstorno(self, letra1: Texto, letra2: Texto, numero: Texto, valor: Montante, ModoResposta: Modo) -> int:
        """VEL_Estorno with its arguments given as texts.

        C: int32_t VEL_sEstorno(const char* letra1, const char* letra2, const char* numero, const char* valor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Estorno, for callers that can only pass texts. It calls VEL_Estorno with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Estorno |
        |---|---|
        | letra1 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | letra2 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | numero | passed unchanged |
        | valor | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Estorno, as its page tells.

        Returns
        =======
        What VEL_Estorno returns, unchanged.

        Errors
        ======
        Those of VEL_Estorno; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Estorno then judges like any other character.

        See also: VEL_Estorno, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sEstorno', letra1, letra2, numero, valor, ModoResposta)

    def AbreX(self, ModoResposta: Modo) -> int:
        """Open the X document.

        C: int32_t VEL_AbreX(char ModoResposta)

        Parameters and frame
        ====================
        Opens the X document, whose lines VEL_LinhaX then sends and VEL_FechaX closes. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xD3 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LinhaX, VEL_FechaX, VEL_sAbreX

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_AbreX', ModoResposta)

    def sAbreX(self, ModoResposta: Modo) -> int:
        """VEL_AbreX with its arguments given as texts.

        C: int32_t VEL_sAbreX(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_AbreX, for callers that can only pass texts. It calls VEL_AbreX with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_AbreX |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_AbreX, as its page tells.

        Returns
        =======
        What VEL_AbreX returns, unchanged.

        Errors
        ======
        Those of VEL_AbreX; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_AbreX then judges like any other character.

        See also: VEL_AbreX, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sAbreX', ModoResposta)

    def LinhaX(self, linha: Texto, ModoResposta: Modo) -> int:
        """Send one line of the X document.

        C: int32_t VEL_LinhaX(const char* linha, char ModoResposta)

        Parameters and frame
        ====================
        Sends one line of free text to the X document that VEL_AbreX
        opened. linha holds at most 49 bytes and is ended in the frame by 0xFF. It
        may be empty (the terminator is then sent alone); a longer line is cut to 49
        bytes; a line holding 0xFF ends there. Line feed and carriage return pass, any
        other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 52, where U is the used length of the line field: its bytes
        sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD5 | | |
        | 2 | U, 1 to 50 | linha, then 0xFF | free text, at most 49 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: linha holds a byte below 0x0A (a tab, for example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreX, VEL_FechaX, VEL_sLinhaX

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LinhaX', linha, ModoResposta)

    def sLinhaX(self, linha: Texto, ModoResposta: Modo) -> int:
        """VEL_LinhaX with its arguments given as texts.

        C: int32_t VEL_sLinhaX(const char* linha, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LinhaX, for callers that can only pass texts. It calls VEL_LinhaX with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LinhaX |
        |---|---|
        | linha | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LinhaX, as its page tells.

        Returns
        =======
        What VEL_LinhaX returns, unchanged.

        Errors
        ======
        Those of VEL_LinhaX; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LinhaX then judges like any other character.

        See also: VEL_LinhaX, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLinhaX', linha, ModoResposta)

    def FechaX(self, ModoResposta: Modo) -> int:
        """Close the X document.

        C: int32_t VEL_FechaX(char ModoResposta)

        Parameters and frame
        ====================
        Closes the X document that VEL_AbreX opened. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xD4 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_AbreX, VEL_LinhaX, VEL_sFechaX

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_FechaX', ModoResposta)

    def sFechaX(self, ModoResposta: Modo) -> int:
        """VEL_FechaX with its arguments given as texts.

        C: int32_t VEL_sFechaX(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_FechaX, for callers that can only pass texts. It calls VEL_FechaX with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_FechaX |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_FechaX, as its page tells.

        Returns
        =======
        What VEL_FechaX returns, unchanged.

        Errors
        ======
        Those of VEL_FechaX; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_FechaX then judges like any other character.

        See also: VEL_FechaX, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sFechaX', ModoResposta)

    def LeituraX(self, ModoResposta: Modo) -> int:
        """Print the X reading.

        C: int32_t VEL_LeituraX(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the X reading. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xCF |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ReducaoZ, VEL_LeMF, VEL_sLeituraX

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeituraX', ModoResposta)

    def sLeituraX(self, ModoResposta: Modo) -> int:
        """VEL_LeituraX with its arguments given as texts.

        C: int32_t VEL_sLeituraX(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeituraX, for callers that can only pass texts. It calls VEL_LeituraX with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeituraX |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeituraX, as its page tells.

        Returns
        =======
        What VEL_LeituraX returns, unchanged.

        Errors
        ======
        Those of VEL_LeituraX; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeituraX then judges like any other character.

        See also: VEL_LeituraX, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeituraX', ModoResposta)

    def ImpHora(self, ModoResposta: Modo) -> int:
        """Print the time.

        C: int32_t VEL_ImpHora(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer to print the time. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xF6 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeRelogio, VEL_sImpHora

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ImpHora', ModoResposta)

    def sImpHora(self, ModoResposta: Modo) -> int:
        """VEL_ImpHora with its arguments given as texts.

        C: int32_t VEL_sImpHora(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ImpHora, for callers that can only pass texts. It calls VEL_ImpHora with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ImpHora |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ImpHora, as its page tells.

        Returns
        =======
        What VEL_ImpHora returns, unchanged.

        Errors
        ======
        Those of VEL_ImpHora; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ImpHora then judges like any other character.

        See also: VEL_ImpHora, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sImpHora', ModoResposta)

    def LeMF(self, tipo: Caractere, inicio: Texto, fim: Texto, ModoResposta: Modo) -> int:
        """Read the fiscal memory over a range of dates or numbers.

        C: int32_t VEL_LeMF(char tipo, const char* inicio, const char* fim, char ModoResposta)

        Parameters and frame
        ====================
        Reads the fiscal memory over the range from inicio to fim. tipo, one
        of '0' to '7', chooses the reading sent at offset 2, how the range is
        given, and for four types the response mode:

        | tipo | Byte at offset 2 | inicio and fim | Response mode sent |
        |---|---|---|---|
        | '0' | S (0x53) | dates DDMMYY | '2', whatever ModoResposta is |
        | '1' | S (0x53) | numbers of up to 6 digits | '2', whatever ModoResposta is |
        | '2' | s (0x73) | dates DDMMYY | '2', whatever ModoResposta is |
        | '3' | s (0x73) | numbers of up to 6 digits | '2', whatever ModoResposta is |
        | '4' | B (0x42) | dates DDMMYY | ModoResposta |
        | '5' | B (0x42) | numbers of up to 6 digits | ModoResposta |
        | '6' | b (0x62) | dates DDMMYY | ModoResposta |
        | '7' | b (0x62) | numbers of up to 6 digits | ModoResposta |

        The readings of types '0' to '3' answer at length, so they are always
        collected up to the end marker 0xFF 0x0D: with ModoResposta '0' the call
        still waits for the reply and queues it.

        - inicio, fim, even types: a real calendar date, day, month and
          two-digit year, digits only ("010225"); characters beyond the sixth are
          ignored.
        - inicio, fim, odd types: up to 6 decimal digits, right-aligned,
          '0'-filled.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer). For types '4' to '7' only.

        Frame
        -----

        15 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD1 | | |
        | 2 | 1 | S, s, B or b | from tipo, by the table above | KT772_ERRO_TIPO_LEITURA |
        | 3 | 6 | inicio | even type: date DDMMYY; odd type: decimal digits, right-aligned, '0'-filled | KT772_ERRO_DATA_HORA (even), KT772_ERRO_NUMERO_SEIS_DIGITOS (odd) |
        | 9 | 6 | fim | as inicio | as inicio |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks; when inicio fails, fim is not looked at.

        - KT772_ERRO_TIPO_LEITURA: tipo is not '0' to '7'; nothing else is looked at.
        - KT772_ERRO_DATA_HORA: even type, and inicio or fim is not a real date DDMMYY.
        - KT772_ERRO_NUMERO_SEIS_DIGITOS: odd type, and inicio or fim is empty, NULL, or holds a byte other than a digit within its 6.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeituraX, VEL_ReducaoZ, VEL_LeBlocoMF, VEL_sLeMF, the link layer

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeMF', tipo, inicio, fim, ModoResposta)

    def sLeMF(self, tipo: Texto, inicio: Texto, fim: Texto, ModoResposta: Modo) -> int:
        """VEL_LeMF with its arguments given as texts.

        C: int32_t VEL_sLeMF(const char* tipo, const char* inicio, const char* fim, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeMF, for callers that can only pass texts. It calls VEL_LeMF with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeMF |
        |---|---|
        | tipo | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | inicio | passed unchanged |
        | fim | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeMF, as its page tells.

        Returns
        =======
        What VEL_LeMF returns, unchanged.

        Errors
        ======
        Those of VEL_LeMF; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeMF then judges like any other character.

        See also: VEL_LeMF, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeMF', tipo, inicio, fim, ModoResposta)

    def ReducaoZ(self, dataHora: Texto, ModoResposta: Modo) -> int:
        """Run the Z reduction.

        C: int32_t VEL_ReducaoZ(const char* dataHora, char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the Z reduction. dataHora is a real date and time,
        DDMMYYhhmmss, digits only: day, month, two-digit year, hour 00 to 23, minutes
        and seconds 00 to 59 ("311225235959"). Characters beyond the twelfth are
        ignored.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        14 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xD0 | | |
        | 2 | 12 | dataHora | date and time DDMMYYhhmmss, copied as given | KT772_ERRO_DATA_HORA |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DATA_HORA: dataHora is empty, NULL, shorter than 12 characters, or not a real date and time.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeituraX, VEL_LeMF, VEL_sReducaoZ

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ReducaoZ', dataHora, ModoResposta)

    def sReducaoZ(self, dataHora: Texto, ModoResposta: Modo) -> int:
        """VEL_ReducaoZ with its arguments given as texts.

        C: int32_t VEL_sReducaoZ(const char* dataHora, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ReducaoZ, for callers that can only pass texts. It calls VEL_ReducaoZ with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ReducaoZ |
        |---|---|
        | dataHora | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ReducaoZ, as its page tells.

        Returns
        =======
        What VEL_ReducaoZ returns, unchanged.

        Errors
        ======
        Those of VEL_ReducaoZ; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ReducaoZ then judges like any other character.

        See also: VEL_ReducaoZ, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sReducaoZ', dataHora, ModoResposta)

    def Retrans(self, seletor: Caractere, ModoResposta: Modo) -> int:
        """Ask for a retransmission.

        C: int32_t VEL_Retrans(char seletor, char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for a retransmission. seletor is a decimal digit other
        than '0', '1' to '9', sent as it stands.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        3 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xEA | | |
        | 2 | 1 | seletor | '1' to '9' | KT772_ERRO_SELETOR_RETRANSMISSAO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_SELETOR_RETRANSMISSAO: seletor is not '1' to '9'.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_RecuaCabeca, VEL_sRetrans

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_Retrans', seletor, ModoResposta)

    def sRetrans(self, seletor: Texto, ModoResposta: Modo) -> int:
        """VEL_Retrans with its arguments given as texts.

        C: int32_t VEL_sRetrans(const char* seletor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Retrans, for callers that can only pass texts. It calls VEL_Retrans with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Retrans |
        |---|---|
        | seletor | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Retrans, as its page tells.

        Returns
        =======
        What VEL_Retrans returns, unchanged.

        Errors
        ======
        Those of VEL_Retrans; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Retrans then judges like any other character.

        See also: VEL_Retrans, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sRetrans', seletor, ModoResposta)

    def RecuaCabeca(self, ModoResposta: Modo) -> int:
        """Move the print head back.

        C: int32_t VEL_RecuaCabeca(char ModoResposta)

        Parameters and frame
        ====================
        Moves the print head back. Its frame is the single byte 0x08, with no escape byte before it. The command checks nothing: it sends its fixed frame of 1 byte with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x08 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_Retrans, VEL_sRecuaCabeca

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_RecuaCabeca', ModoResposta)

    def sRecuaCabeca(self, ModoResposta: Modo) -> int:
        """VEL_RecuaCabeca with its arguments given as texts.

        C: int32_t VEL_sRecuaCabeca(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_RecuaCabeca, for callers that can only pass texts. It calls VEL_RecuaCabeca with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_RecuaCabeca |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_RecuaCabeca, as its page tells.

        Returns
        =======
        What VEL_RecuaCabeca returns, unchanged.

        Errors
        ======
        Those of VEL_RecuaCabeca; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_RecuaCabeca then judges like any other character.

        See also: VEL_RecuaCabeca, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sRecuaCabeca', ModoResposta)

    def PersonaMens(self, seletor: Caractere, segundo: Caractere, terceiro: Caractere, texto: Texto, ModoResposta: Modo) -> int:
        """Program a message of the printer.

        C: int32_t VEL_PersonaMens(char seletor, char segundo, char terceiro, const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Programs a message text, in one of two layouts of 23 bytes chosen by
        seletor, 'O' or 'P' in either case (sent upper-cased):

        - layout O: texto in a fixed field of 20 bytes; segundo and
          terceiro are not looked at.
        - layout P: the byte G, then segundo, a letter ('A' to 'Z' or
          'a' to 'z'), sent upper-cased; then terceiro, which upper-cased must
          be 'A' to 'P' and is sent so; then texto in a fixed field of 17 bytes.

        texto is left-aligned, blank-filled, cut when longer; not empty, no byte
        below 0x20.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame, layout O
        ---------------

        23 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDA | | |
        | 2 | 1 | O | seletor, upper-cased | KT772_ERRO_LETRA_OU_TIPO |
        | 3 | 20 | texto | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Frame, layout P
        ---------------

        23 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDA | | |
        | 2 | 1 | P | seletor, upper-cased | KT772_ERRO_LETRA_OU_TIPO |
        | 3 | 1 | G | fixed | |
        | 4 | 1 | segundo | a letter, upper-cased | KT772_ERRO_SEGUNDO_CARACTERE |
        | 5 | 1 | terceiro | upper-cased, then 'A' to 'P' | KT772_ERRO_LETRA |
        | 6 | 17 | texto | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_LETRA_OU_TIPO: seletor, upper-cased, is neither 'O' nor 'P'.
        - KT772_ERRO_SEGUNDO_CARACTERE: layout P, and segundo is not a letter.
        - KT772_ERRO_LETRA: layout P, and terceiro, upper-cased, is not 'A' to 'P'.
        - KT772_ERRO_TEXTO_COMANDO: texto is empty, NULL, or holds a byte below 0x20 within its field.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeMensPer, VEL_sPersonaMens

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_PersonaMens', seletor, segundo, terceiro, texto, ModoResposta)

    def sPersonaMens(self, seletor: Texto, segundo: Texto, terceiro: Texto, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_PersonaMens with its arguments given as texts.

        C: int32_t VEL_sPersonaMens(const char* seletor, const char* segundo, const char* terceiro, const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_PersonaMens, for callers that can only pass texts. It calls VEL_PersonaMens with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_PersonaMens |
        |---|---|
        | seletor | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | segundo | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | terceiro | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_PersonaMens, as its page tells.

        Returns
        =======
        What VEL_PersonaMens returns, unchanged.

        Errors
        ======
        Those of VEL_PersonaMens; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_PersonaMens then judges like any other character.

        See also: VEL_PersonaMens, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sPersonaMens', seletor, segundo, terceiro, texto, ModoResposta)

    def CargaAliquota(self, seletor: Caractere, taxa: Montante, ModoResposta: Modo) -> int:
        """Load a tax rate.

        C: int32_t VEL_CargaAliquota(char seletor, const char* taxa, char ModoResposta)

        Parameters and frame
        ====================
        Loads a tax rate into the printer.

        - seletor: a letter ('A' to 'Z' or 'a' to 'z'). When it is
          'S' or 's', the byte S is sent before the rate and the frame is 7
          bytes long; any other letter is not sent, and the frame is 6 bytes long.
        - taxa: two integer and two decimal digits around ',' or '.':
          "10,00" is sent as 1000, "7.5" as 0750, "7" as 0700.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame, selector S
        -----------------

        7 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDC | | |
        | 2 | 1 | S | seletor, upper-cased | KT772_ERRO_SELETOR_ALIQUOTA (not a letter) |
        | 3 | 4 | taxa | 2 integer and 2 decimal digits | KT772_ERRO_TAXA_ALIQUOTA |

        Frame, any other letter
        -----------------------

        6 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xDC | | |
        | 2 | 4 | taxa | 2 integer and 2 decimal digits | KT772_ERRO_TAXA_ALIQUOTA |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_SELETOR_ALIQUOTA: seletor is not a letter; taxa is not looked at.
        - KT772_ERRO_TAXA_ALIQUOTA: taxa is empty, NULL, or does not read as a rate.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeAliquotas, VEL_sCargaAliquota

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        taxa: its text, or a decimal.Decimal or int: below 100, at most 2 decimals, as
          two integer and two decimal digits (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_CargaAliquota', seletor, taxa, ModoResposta)

    def sCargaAliquota(self, seletor: Texto, taxa: Montante, ModoResposta: Modo) -> int:
        """VEL_CargaAliquota with its arguments given as texts.

        C: int32_t VEL_sCargaAliquota(const char* seletor, const char* taxa, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_CargaAliquota, for callers that can only pass texts. It calls VEL_CargaAliquota with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_CargaAliquota |
        |---|---|
        | seletor | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | taxa | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_CargaAliquota, as its page tells.

        Returns
        =======
        What VEL_CargaAliquota returns, unchanged.

        Errors
        ======
        Those of VEL_CargaAliquota; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_CargaAliquota then judges like any other character.

        See also: VEL_CargaAliquota, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        taxa: its text, or a decimal.Decimal or int: below 100, at most 2 decimals, as
          two integer and two decimal digits (Decimal('2.5') -> '2,50')."""
        return self.chama('VEL_sCargaAliquota', seletor, taxa, ModoResposta)

    def ConfigIF(self, configuracao: Texto, ModoResposta: Modo) -> int:
        """Send the printer's configuration text.

        C: int32_t VEL_ConfigIF(const char* configuracao, char ModoResposta)

        Parameters and frame
        ====================
        Sends the printer's configuration. configuracao is a text in a fixed field
        of 40 bytes: left-aligned, blank-filled, cut when longer; not empty, no byte
        below 0x20.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        42 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xE4 | | |
        | 2 | 40 | configuracao | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: configuracao is empty, NULL, or holds a byte below 0x20 within its 40 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeConfig, VEL_sConfigIF

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ConfigIF', configuracao, ModoResposta)

    def sConfigIF(self, configuracao: Texto, ModoResposta: Modo) -> int:
        """VEL_ConfigIF with its arguments given as texts.

        C: int32_t VEL_sConfigIF(const char* configuracao, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ConfigIF, for callers that can only pass texts. It calls VEL_ConfigIF with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ConfigIF |
        |---|---|
        | configuracao | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ConfigIF, as its page tells.

        Returns
        =======
        What VEL_ConfigIF returns, unchanged.

        Errors
        ======
        Those of VEL_ConfigIF; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ConfigIF then judges like any other character.

        See also: VEL_ConfigIF, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sConfigIF', configuracao, ModoResposta)

    def GravaProprietario(self, data: Texto, texto1: Texto, texto2: Texto, ModoResposta: Modo) -> int:
        """Record the printer's owner.

        C: int32_t VEL_GravaProprietario(const char* data, const char* texto1, const char* texto2, char ModoResposta)

        Parameters and frame
        ====================
        Records the owner: a date and two texts.

        - data: a real calendar date DDMMYY, digits only.
        - texto1, texto2: each in a fixed field of 48 bytes: left-aligned,
          blank-filled, cut when longer; not empty, no byte below 0x20.

        Sixteen blanks, which the command adds, stand between the date and the texts.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        120 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xBE | | |
        | 2 | 6 | data | date DDMMYY, copied as given | KT772_ERRO_DATA_HORA |
        | 8 | 16 | sixteen blanks (0x20) | fixed | |
        | 24 | 48 | texto1 | fixed-width text | KT772_ERRO_TEXTO_COMANDO |
        | 72 | 48 | texto2 | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_DATA_HORA: data is empty, NULL, or not a real date DDMMYY.
        - KT772_ERRO_TEXTO_COMANDO: texto1 or texto2 is empty, NULL, or holds a byte below 0x20 within its 48 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_GravaMoeda, VEL_Intervencao, VEL_sGravaProprietario

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_GravaProprietario', data, texto1, texto2, ModoResposta)

    def sGravaProprietario(self, data: Texto, texto1: Texto, texto2: Texto, ModoResposta: Modo) -> int:
        """VEL_GravaProprietario with its arguments given as texts.

        C: int32_t VEL_sGravaProprietario(const char* data, const char* texto1, const char* texto2, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_GravaProprietario, for callers that can only pass texts. It calls VEL_GravaProprietario with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_GravaProprietario |
        |---|---|
        | data | passed unchanged |
        | texto1 | passed unchanged |
        | texto2 | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_GravaProprietario, as its page tells.

        Returns
        =======
        What VEL_GravaProprietario returns, unchanged.

        Errors
        ======
        Those of VEL_GravaProprietario; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_GravaProprietario then judges like any other character.

        See also: VEL_GravaProprietario, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sGravaProprietario', data, texto1, texto2, ModoResposta)

    def GravaMoeda(self, data: Texto, moeda: Texto, ModoResposta: Modo) -> int:
        """Record the currency.

        C: int32_t VEL_GravaMoeda(const char* data, const char* moeda, char ModoResposta)

        Parameters and frame
        ====================
        Records the currency.

        - data: a real calendar date DDMMYY, digits only.
        - moeda: the currency text in a fixed field of 2 bytes: a one-character
          text is sent with a blank; not empty, no byte below 0x20.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        10 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xBF | | |
        | 2 | 6 | data | date DDMMYY, copied as given | KT772_ERRO_DATA_HORA |
        | 8 | 2 | moeda | fixed-width text | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DATA_HORA: data is empty, NULL, or not a real date DDMMYY.
        - KT772_ERRO_TEXTO_COMANDO: moeda is empty, NULL, or holds a byte below 0x20 within its 2 bytes.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_GravaProprietario, VEL_sGravaMoeda

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_GravaMoeda', data, moeda, ModoResposta)

    def sGravaMoeda(self, data: Texto, moeda: Texto, ModoResposta: Modo) -> int:
        """VEL_GravaMoeda with its arguments given as texts.

        C: int32_t VEL_sGravaMoeda(const char* data, const char* moeda, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_GravaMoeda, for callers that can only pass texts. It calls VEL_GravaMoeda with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_GravaMoeda |
        |---|---|
        | data | passed unchanged |
        | moeda | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_GravaMoeda, as its page tells.

        Returns
        =======
        What VEL_GravaMoeda returns, unchanged.

        Errors
        ======
        Those of VEL_GravaMoeda; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_GravaMoeda then judges like any other character.

        See also: VEL_GravaMoeda, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sGravaMoeda', data, moeda, ModoResposta)

    def Intervencao(self, dataHora: Texto, letra1: Caractere, letra2: Caractere, letra3: Caractere, texto2: Texto, numero: Texto, texto: Texto, ModoResposta: Modo) -> int:
        """Record an intervention.

        C: int32_t VEL_Intervencao(const char* dataHora, char letra1, char letra2, char letra3, const char* texto2, const char* numero, const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Records an intervention on the printer.

        - dataHora: a real date and time DDMMYYhhmmss, digits only.
        - letra1, letra2, letra3: letters ('A' to 'Z' or 'a' to
          'z'), each sent upper-cased.
        - texto2: a text in a fixed field of 2 bytes; not empty, no byte below 0x20.
        - numero: a number other than zero, of up to 4 decimal digits,
          right-aligned and '0'-filled: "7" is sent as 0007. It is first read
          as a decimal value (leading white space and one sign allowed, reading stops
          at the first byte that is not a digit); a text that reads as zero ("0000",
          "abc", an empty text) is refused, and so is one that then fails the
          4-digit field ("12a").
        - texto: a free text of at most 225 bytes, ended in the frame by 0xFF. It
          may be empty (the terminator is then sent alone); a longer text is cut to 225
          bytes; a text holding 0xFF ends there. Line feed and carriage return pass,
          any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        23 + U bytes, 24 to 249, where U is the used length of the text field: its
        bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xC0 | | |
        | 2 | 12 | dataHora | date and time DDMMYYhhmmss, copied as given | KT772_ERRO_DATA_HORA |
        | 14 | 1 | letra1 | a letter, upper-cased | KT772_ERRO_LETRAS_INTERVENCAO |
        | 15 | 1 | letra2 | a letter, upper-cased | KT772_ERRO_LETRAS_INTERVENCAO |
        | 16 | 1 | letra3 | a letter, upper-cased | KT772_ERRO_LETRAS_INTERVENCAO |
        | 17 | 2 | texto2 | fixed-width text | KT772_ERRO_TEXTO_COMANDO |
        | 19 | 4 | numero | not zero, then decimal digits, right-aligned, '0'-filled | KT772_ERRO_NUMERO |
        | 23 | U, 1 to 226 | texto, then 0xFF | free text, at most 225 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        In the order of the checks:

        - KT772_ERRO_DATA_HORA: dataHora is not a real date and time DDMMYYhhmmss.
        - KT772_ERRO_LETRAS_INTERVENCAO: one of the three letters is not a letter.
        - KT772_ERRO_TEXTO_COMANDO: texto2 is empty, NULL, or holds a byte below 0x20.
        - KT772_ERRO_NUMERO: numero reads as zero, or holds a byte other than a digit within its last 4 characters.
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_GravaProprietario, VEL_sIntervencao

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_Intervencao', dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)

    def sIntervencao(self, dataHora: Texto, letra1: Texto, letra2: Texto, letra3: Texto, texto2: Texto, numero: Texto, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_Intervencao with its arguments given as texts.

        C: int32_t VEL_sIntervencao(const char* dataHora, const char* letra1, const char* letra2, const char* letra3, const char* texto2, const char* numero, const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Intervencao, for callers that can only pass texts. It calls VEL_Intervencao with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Intervencao |
        |---|---|
        | dataHora | passed unchanged |
        | letra1 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | letra2 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | letra3 | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | texto2 | passed unchanged |
        | numero | passed unchanged |
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Intervencao, as its page tells.

        Returns
        =======
        What VEL_Intervencao returns, unchanged.

        Errors
        ======
        Those of VEL_Intervencao; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Intervencao then judges like any other character.

        See also: VEL_Intervencao, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sIntervencao', dataHora, letra1, letra2, letra3, texto2, numero, texto, ModoResposta)

    def HVerao(self, indicador: Caractere, ModoResposta: Modo) -> int:
        """Switch summer time off or on.

        C: int32_t VEL_HVerao(char indicador, char ModoResposta)

        Parameters and frame
        ====================
        Switches summer time off (indicador '0') or on ('1'). The character is
        sent as it stands.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        3 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x56 (V) | | |
        | 2 | 1 | indicador | '0' or '1' | KT772_ERRO_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DIGITOS: indicador is not '0' or '1'.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeRelogio, VEL_sHVerao

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_HVerao', indicador, ModoResposta)

    def sHVerao(self, indicador: Texto, ModoResposta: Modo) -> int:
        """VEL_HVerao with its arguments given as texts.

        C: int32_t VEL_sHVerao(const char* indicador, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_HVerao, for callers that can only pass texts. It calls VEL_HVerao with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_HVerao |
        |---|---|
        | indicador | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_HVerao, as its page tells.

        Returns
        =======
        What VEL_HVerao returns, unchanged.

        Errors
        ======
        Those of VEL_HVerao; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_HVerao then judges like any other character.

        See also: VEL_HVerao, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sHVerao', indicador, ModoResposta)

    def LeModelo(self, ModoResposta: Modo) -> int:
        """Ask the printer for the model.

        C: int32_t VEL_LeModelo(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the model. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xC3 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeModelo', ModoResposta)

    def sLeModelo(self, ModoResposta: Modo) -> int:
        """VEL_LeModelo with its arguments given as texts.

        C: int32_t VEL_sLeModelo(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeModelo, for callers that can only pass texts. It calls VEL_LeModelo with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeModelo |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeModelo, as its page tells.

        Returns
        =======
        What VEL_LeModelo returns, unchanged.

        Errors
        ======
        Those of VEL_LeModelo; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeModelo then judges like any other character.

        See also: VEL_LeModelo, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeModelo', ModoResposta)

    def LeVersao(self, ModoResposta: Modo) -> int:
        """Ask the printer for the firmware version.

        C: int32_t VEL_LeVersao(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the firmware version. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xC7 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeVersao, VEL_LeModelo, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeVersao', ModoResposta)

    def sLeVersao(self, ModoResposta: Modo) -> int:
        """VEL_LeVersao with its arguments given as texts.

        C: int32_t VEL_sLeVersao(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeVersao, for callers that can only pass texts. It calls VEL_LeVersao with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeVersao |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeVersao, as its page tells.

        Returns
        =======
        What VEL_LeVersao returns, unchanged.

        Errors
        ======
        Those of VEL_LeVersao; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeVersao then judges like any other character.

        See also: VEL_LeVersao, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeVersao', ModoResposta)

    def LeDataMF(self, ModoResposta: Modo) -> int:
        """Ask the printer for the fiscal-memory date.

        C: int32_t VEL_LeDataMF(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the fiscal-memory date. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xDD |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeDataMF, VEL_LeModelo, VEL_LeVersao, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeDataMF', ModoResposta)

    def sLeDataMF(self, ModoResposta: Modo) -> int:
        """VEL_LeDataMF with its arguments given as texts.

        C: int32_t VEL_sLeDataMF(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeDataMF, for callers that can only pass texts. It calls VEL_LeDataMF with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeDataMF |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeDataMF, as its page tells.

        Returns
        =======
        What VEL_LeDataMF returns, unchanged.

        Errors
        ======
        Those of VEL_LeDataMF; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeDataMF then judges like any other character.

        See also: VEL_LeDataMF, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeDataMF', ModoResposta)

    def LeConfig(self, ModoResposta: Modo) -> int:
        """Ask the printer for the configuration.

        C: int32_t VEL_LeConfig(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the configuration. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xE5 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeConfig, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeConfig', ModoResposta)

    def sLeConfig(self, ModoResposta: Modo) -> int:
        """VEL_LeConfig with its arguments given as texts.

        C: int32_t VEL_sLeConfig(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeConfig, for callers that can only pass texts. It calls VEL_LeConfig with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeConfig |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeConfig, as its page tells.

        Returns
        =======
        What VEL_LeConfig returns, unchanged.

        Errors
        ======
        Those of VEL_LeConfig; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeConfig then judges like any other character.

        See also: VEL_LeConfig, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeConfig', ModoResposta)

    def LeRelogio(self, ModoResposta: Modo) -> int:
        """Ask the printer for the clock.

        C: int32_t VEL_LeRelogio(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the clock. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xE6 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeRelogio, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeRelogio', ModoResposta)

    def sLeRelogio(self, ModoResposta: Modo) -> int:
        """VEL_LeRelogio with its arguments given as texts.

        C: int32_t VEL_sLeRelogio(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeRelogio, for callers that can only pass texts. It calls VEL_LeRelogio with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeRelogio |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeRelogio, as its page tells.

        Returns
        =======
        What VEL_LeRelogio returns, unchanged.

        Errors
        ======
        Those of VEL_LeRelogio; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeRelogio then judges like any other character.

        See also: VEL_LeRelogio, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeRelogio', ModoResposta)

    def LeAliquotas(self, ModoResposta: Modo) -> int:
        """Ask the printer for the tax rates.

        C: int32_t VEL_LeAliquotas(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the tax rates. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xE7 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeAliquotas, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeAliquotas', ModoResposta)

    def sLeAliquotas(self, ModoResposta: Modo) -> int:
        """VEL_LeAliquotas with its arguments given as texts.

        C: int32_t VEL_sLeAliquotas(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeAliquotas, for callers that can only pass texts. It calls VEL_LeAliquotas with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeAliquotas |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeAliquotas, as its page tells.

        Returns
        =======
        What VEL_LeAliquotas returns, unchanged.

        Errors
        ======
        Those of VEL_LeAliquotas; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeAliquotas then judges like any other character.

        See also: VEL_LeAliquotas, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeAliquotas', ModoResposta)

    def LeCliche(self, ModoResposta: Modo) -> int:
        """Ask the printer for the clich\u00e9.

        C: int32_t VEL_LeCliche(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the clich\u00e9 (the header lines it prints on its documents). The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xE8 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeCliche, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeCliche', ModoResposta)

    def sLeCliche(self, ModoResposta: Modo) -> int:
        """VEL_LeCliche with its arguments given as texts.

        C: int32_t VEL_sLeCliche(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeCliche, for callers that can only pass texts. It calls VEL_LeCliche with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeCliche |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeCliche, as its page tells.

        Returns
        =======
        What VEL_LeCliche returns, unchanged.

        Errors
        ======
        Those of VEL_LeCliche; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeCliche then judges like any other character.

        See also: VEL_LeCliche, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeCliche', ModoResposta)

    def LeIdent(self, ModoResposta: Modo) -> int:
        """Ask the printer for the identification.

        C: int32_t VEL_LeIdent(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the identification. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xEC |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeIdent, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeIdent', ModoResposta)

    def sLeIdent(self, ModoResposta: Modo) -> int:
        """VEL_LeIdent with its arguments given as texts.

        C: int32_t VEL_sLeIdent(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeIdent, for callers that can only pass texts. It calls VEL_LeIdent with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeIdent |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeIdent, as its page tells.

        Returns
        =======
        What VEL_LeIdent returns, unchanged.

        Errors
        ======
        Those of VEL_LeIdent; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeIdent then judges like any other character.

        See also: VEL_LeIdent, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeIdent', ModoResposta)

    def LeMensPer(self, ModoResposta: Modo) -> int:
        """Ask the printer for the personalized messages.

        C: int32_t VEL_LeMensPer(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the personalized messages. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xEE |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeMensPer, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeMensPer', ModoResposta)

    def sLeMensPer(self, ModoResposta: Modo) -> int:
        """VEL_LeMensPer with its arguments given as texts.

        C: int32_t VEL_sLeMensPer(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeMensPer, for callers that can only pass texts. It calls VEL_LeMensPer with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeMensPer |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeMensPer, as its page tells.

        Returns
        =======
        What VEL_LeMensPer returns, unchanged.

        Errors
        ======
        Those of VEL_LeMensPer; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeMensPer then judges like any other character.

        See also: VEL_LeMensPer, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeMensPer', ModoResposta)

    def LeEstadoDoc(self, ModoResposta: Modo) -> int:
        """Ask the printer for the document state.

        C: int32_t VEL_LeEstadoDoc(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the document state. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xEF |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeEstadoDoc, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeEstadoDoc', ModoResposta)

    def sLeEstadoDoc(self, ModoResposta: Modo) -> int:
        """VEL_LeEstadoDoc with its arguments given as texts.

        C: int32_t VEL_sLeEstadoDoc(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeEstadoDoc, for callers that can only pass texts. It calls VEL_LeEstadoDoc with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeEstadoDoc |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeEstadoDoc, as its page tells.

        Returns
        =======
        What VEL_LeEstadoDoc returns, unchanged.

        Errors
        ======
        Those of VEL_LeEstadoDoc; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeEstadoDoc then judges like any other character.

        See also: VEL_LeEstadoDoc, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeEstadoDoc', ModoResposta)

    def LeRegsFiscais(self, ModoResposta: Modo) -> int:
        """Ask the printer for the fiscal registers.

        C: int32_t VEL_LeRegsFiscais(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the fiscal registers. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xF0 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeRegsFiscais, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeRegsFiscais', ModoResposta)

    def sLeRegsFiscais(self, ModoResposta: Modo) -> int:
        """VEL_LeRegsFiscais with its arguments given as texts.

        C: int32_t VEL_sLeRegsFiscais(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeRegsFiscais, for callers that can only pass texts. It calls VEL_LeRegsFiscais with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeRegsFiscais |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeRegsFiscais, as its page tells.

        Returns
        =======
        What VEL_LeRegsFiscais returns, unchanged.

        Errors
        ======
        Those of VEL_LeRegsFiscais; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeRegsFiscais then judges like any other character.

        See also: VEL_LeRegsFiscais, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeRegsFiscais', ModoResposta)

    def LeRegsNaoFiscais(self, ModoResposta: Modo) -> int:
        """Ask the printer for the non-fiscal registers.

        C: int32_t VEL_LeRegsNaoFiscais(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the non-fiscal registers. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xF4 |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeRegsNaoFiscais, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeDatasFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeRegsNaoFiscais', ModoResposta)

    def sLeRegsNaoFiscais(self, ModoResposta: Modo) -> int:
        """VEL_LeRegsNaoFiscais with its arguments given as texts.

        C: int32_t VEL_sLeRegsNaoFiscais(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeRegsNaoFiscais, for callers that can only pass texts. It calls VEL_LeRegsNaoFiscais with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeRegsNaoFiscais |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeRegsNaoFiscais, as its page tells.

        Returns
        =======
        What VEL_LeRegsNaoFiscais returns, unchanged.

        Errors
        ======
        Those of VEL_LeRegsNaoFiscais; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeRegsNaoFiscais then judges like any other character.

        See also: VEL_LeRegsNaoFiscais, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeRegsNaoFiscais', ModoResposta)

    def LeDatasFiscais(self, ModoResposta: Modo) -> int:
        """Ask the printer for the fiscal dates.

        C: int32_t VEL_LeDatasFiscais(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the fiscal dates. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        VEL_MontaMapaResumo sends this query itself and reads its reply.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0xFA |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeDatasFiscais, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeStatus

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeDatasFiscais', ModoResposta)

    def sLeDatasFiscais(self, ModoResposta: Modo) -> int:
        """VEL_LeDatasFiscais with its arguments given as texts.

        C: int32_t VEL_sLeDatasFiscais(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeDatasFiscais, for callers that can only pass texts. It calls VEL_LeDatasFiscais with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeDatasFiscais |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeDatasFiscais, as its page tells.

        Returns
        =======
        What VEL_LeDatasFiscais returns, unchanged.

        Errors
        ======
        Those of VEL_LeDatasFiscais; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeDatasFiscais then judges like any other character.

        See also: VEL_LeDatasFiscais, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeDatasFiscais', ModoResposta)

    def LeStatus(self, ModoResposta: Modo) -> int:
        """Ask the printer for the status.

        C: int32_t VEL_LeStatus(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for the status. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        Its frame is the only one of the queries that does not start with the escape byte: 0x1D 0xFF.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1D |
        | 1 | 1 | 0xFF |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_sLeStatus, VEL_LeModelo, VEL_LeVersao, VEL_LeDataMF, VEL_LeConfig, VEL_LeRelogio, VEL_LeAliquotas, VEL_LeCliche, VEL_LeIdent, VEL_LeMensPer, VEL_LeEstadoDoc, VEL_LeRegsFiscais, VEL_LeRegsNaoFiscais, VEL_LeDatasFiscais

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeStatus', ModoResposta)

    def sLeStatus(self, ModoResposta: Modo) -> int:
        """VEL_LeStatus with its arguments given as texts.

        C: int32_t VEL_sLeStatus(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeStatus, for callers that can only pass texts. It calls VEL_LeStatus with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeStatus |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeStatus, as its page tells.

        Returns
        =======
        What VEL_LeStatus returns, unchanged.

        Errors
        ======
        Those of VEL_LeStatus; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeStatus then judges like any other character.

        See also: VEL_LeStatus, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeStatus', ModoResposta)

    def LeBlocoMF(self, endereco: Texto, ModoResposta: Modo) -> int:
        """Read one block of the fiscal memory.

        C: int32_t VEL_LeBlocoMF(const char* endereco, char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for one block of its fiscal memory. endereco is the
        block address in hexadecimal digits (0-9, A-F, a-f),
        right-aligned and '0'-filled to 4 digits; the letters are sent in the case
        given: "3" goes as 0003, "1a" as 001a. A longer text keeps its
        last 4 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        6 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xC5 | | |
        | 2 | 4 | endereco | hexadecimal digits, right-aligned, '0'-filled | KT772_ERRO_ENDERECO_BLOCO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_ENDERECO_BLOCO: endereco is empty, NULL, or holds a byte other than a hexadecimal digit within its last 4 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeBlocoMT, VEL_LeMF, VEL_MontaMapaResumo, VEL_sLeBlocoMF

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeBlocoMF', endereco, ModoResposta)

    def sLeBlocoMF(self, endereco: Texto, ModoResposta: Modo) -> int:
        """VEL_LeBlocoMF with its arguments given as texts.

        C: int32_t VEL_sLeBlocoMF(const char* endereco, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeBlocoMF, for callers that can only pass texts. It calls VEL_LeBlocoMF with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeBlocoMF |
        |---|---|
        | endereco | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeBlocoMF, as its page tells.

        Returns
        =======
        What VEL_LeBlocoMF returns, unchanged.

        Errors
        ======
        Those of VEL_LeBlocoMF; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeBlocoMF then judges like any other character.

        See also: VEL_LeBlocoMF, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeBlocoMF', endereco, ModoResposta)

    def LeBlocoMT(self, endereco: Texto, ModoResposta: Modo) -> int:
        """Read one block of the MT memory.

        C: int32_t VEL_LeBlocoMT(const char* endereco, char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for one block of its MT memory. endereco is the block
        address in hexadecimal digits, right-aligned and '0'-filled to 2 digits; the
        letters are sent in the case given. A longer text keeps its last 2 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        4 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xC6 | | |
        | 2 | 2 | endereco | hexadecimal digits, right-aligned, '0'-filled | KT772_ERRO_ENDERECO_BLOCO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_ENDERECO_BLOCO: endereco is empty, NULL, or holds a byte other than a hexadecimal digit within its last 2 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeBlocoMF, VEL_MontaMapaResumo, VEL_sLeBlocoMT

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeBlocoMT', endereco, ModoResposta)

    def sLeBlocoMT(self, endereco: Texto, ModoResposta: Modo) -> int:
        """VEL_LeBlocoMT with its arguments given as texts.

        C: int32_t VEL_sLeBlocoMT(const char* endereco, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeBlocoMT, for callers that can only pass texts. It calls VEL_LeBlocoMT with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeBlocoMT |
        |---|---|
        | endereco | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeBlocoMT, as its page tells.

        Returns
        =======
        What VEL_LeBlocoMT returns, unchanged.

        Errors
        ======
        Those of VEL_LeBlocoMT; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeBlocoMT then judges like any other character.

        See also: VEL_LeBlocoMT, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeBlocoMT', endereco, ModoResposta)

    def LeInfoUser(self, item: Texto, ModoResposta: Modo) -> int:
        """Read one item of user information.

        C: int32_t VEL_LeInfoUser(const char* item, char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for one item of its user information. item is the item
        number in decimal digits, right-aligned and '0'-filled to 2 digits: "5"
        goes as 05. A longer text keeps its last 2 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        4 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0xFB | | |
        | 2 | 2 | item | decimal digits, right-aligned, '0'-filled | KT772_ERRO_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DIGITOS: item is empty, NULL, or holds a byte other than a digit within its last 2 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_LeIdent, VEL_MontaMapaResumo, VEL_sLeInfoUser

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_LeInfoUser', item, ModoResposta)

    def sLeInfoUser(self, item: Texto, ModoResposta: Modo) -> int:
        """VEL_LeInfoUser with its arguments given as texts.

        C: int32_t VEL_sLeInfoUser(const char* item, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_LeInfoUser, for callers that can only pass texts. It calls VEL_LeInfoUser with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_LeInfoUser |
        |---|---|
        | item | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_LeInfoUser, as its page tells.

        Returns
        =======
        What VEL_LeInfoUser returns, unchanged.

        Errors
        ======
        Those of VEL_LeInfoUser; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_LeInfoUser then judges like any other character.

        See also: VEL_LeInfoUser, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sLeInfoUser', item, ModoResposta)

    def ChqCanal(self, canal: Caractere, ModoResposta: Modo) -> int:
        """Choose the cheque channel.

        C: int32_t VEL_ChqCanal(char canal, char ModoResposta)

        Parameters and frame
        ====================
        Chooses the cheque channel: canal is '0' or '1', sent as it stands.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        3 bytes.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x5A (Z) | | |
        | 2 | 1 | canal | '0' or '1' | KT772_ERRO_CANAL |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_CANAL: canal is not '0' or '1'.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqLeInfo, VEL_ChqBanco, VEL_sChqCanal

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqCanal', canal, ModoResposta)

    def sChqCanal(self, canal: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqCanal with its arguments given as texts.

        C: int32_t VEL_sChqCanal(const char* canal, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqCanal, for callers that can only pass texts. It calls VEL_ChqCanal with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqCanal |
        |---|---|
        | canal | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqCanal, as its page tells.

        Returns
        =======
        What VEL_ChqCanal returns, unchanged.

        Errors
        ======
        Those of VEL_ChqCanal; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqCanal then judges like any other character.

        See also: VEL_ChqCanal, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqCanal', canal, ModoResposta)

    def ChqBanco(self, banco: Texto, ModoResposta: Modo) -> int:
        """Set the bank number of the cheque.

        C: int32_t VEL_ChqBanco(const char* banco, char ModoResposta)

        Parameters and frame
        ====================
        Sets the bank number of the cheque. banco is up to 3 decimal digits,
        right-aligned and '0'-filled: "1" goes as 001. A longer text keeps
        its last 3 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        5 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x62 (b) | | |
        | 2 | 3 | banco | decimal digits, right-aligned, '0'-filled | KT772_ERRO_NUMERO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_NUMERO: banco is empty, NULL, or holds a byte other than a digit within its last 3 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqValor, VEL_ChqCorrigeBanco, VEL_sChqBanco

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqBanco', banco, ModoResposta)

    def sChqBanco(self, banco: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqBanco with its arguments given as texts.

        C: int32_t VEL_sChqBanco(const char* banco, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqBanco, for callers that can only pass texts. It calls VEL_ChqBanco with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqBanco |
        |---|---|
        | banco | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqBanco, as its page tells.

        Returns
        =======
        What VEL_ChqBanco returns, unchanged.

        Errors
        ======
        Those of VEL_ChqBanco; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqBanco then judges like any other character.

        See also: VEL_ChqBanco, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqBanco', banco, ModoResposta)

    def ChqCidade(self, cidade: Texto, ModoResposta: Modo) -> int:
        """Set the city of the cheque.

        C: int32_t VEL_ChqCidade(const char* cidade, char ModoResposta)

        Parameters and frame
        ====================
        Sets the city printed on the cheque. cidade is a free text of at most 24 bytes, ended in the frame by
        0xFF. It may be empty (NULL reads as empty): the terminator is then sent alone.
        A longer text is cut to 24 bytes; a text holding 0xFF ends there.
        Line feed and carriage return pass, any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 27, where U is the used length of the text field:
        its bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x63 (c) | | |
        | 2 | U, 1 to 25 | cidade, then 0xFF | free text, at most 24 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: cidade holds a byte below 0x0A (a tab, for example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqData, VEL_ChqFavorecido, VEL_sChqCidade

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqCidade', cidade, ModoResposta)

    def sChqCidade(self, cidade: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqCidade with its arguments given as texts.

        C: int32_t VEL_sChqCidade(const char* cidade, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqCidade, for callers that can only pass texts. It calls VEL_ChqCidade with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqCidade |
        |---|---|
        | cidade | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqCidade, as its page tells.

        Returns
        =======
        What VEL_ChqCidade returns, unchanged.

        Errors
        ======
        Those of VEL_ChqCidade; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqCidade then judges like any other character.

        See also: VEL_ChqCidade, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqCidade', cidade, ModoResposta)

    def ChqData(self, data: Texto, ModoResposta: Modo) -> int:
        """Set the date of the cheque.

        C: int32_t VEL_ChqData(const char* data, char ModoResposta)

        Parameters and frame
        ====================
        Sets the date of the cheque. data is a real calendar date DDMMYYYY,
        digits only, with a four-digit year from 1990 on: "25122026". Characters
        beyond the eighth are ignored.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        10 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x64 (d) | | |
        | 2 | 8 | data | date DDMMYYYY, copied as given | KT772_ERRO_DATA_HORA |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DATA_HORA: data is empty, NULL, shorter than 8 characters, not a real date, or before 1990.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqCidade, VEL_sChqData

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqData', data, ModoResposta)

    def sChqData(self, data: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqData with its arguments given as texts.

        C: int32_t VEL_sChqData(const char* data, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqData, for callers that can only pass texts. It calls VEL_ChqData with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqData |
        |---|---|
        | data | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqData, as its page tells.

        Returns
        =======
        What VEL_ChqData returns, unchanged.

        Errors
        ======
        Those of VEL_ChqData; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqData then judges like any other character.

        See also: VEL_ChqData, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqData', data, ModoResposta)

    def ChqFavorecido(self, favorecido: Texto, ModoResposta: Modo) -> int:
        """Set the payee of the cheque.

        C: int32_t VEL_ChqFavorecido(const char* favorecido, char ModoResposta)

        Parameters and frame
        ====================
        Sets the payee of the cheque. favorecido is a free text of at most 64 bytes, ended in the frame by
        0xFF. It may be empty (NULL reads as empty): the terminator is then sent alone.
        A longer text is cut to 64 bytes; a text holding 0xFF ends there.
        Line feed and carriage return pass, any other byte below 0x0A is refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 67, where U is the used length of the text field:
        its bytes sent, the terminator 0xFF included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x66 (f) | | |
        | 2 | U, 1 to 65 | favorecido, then 0xFF | free text, at most 64 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: favorecido holds a byte below 0x0A (a tab, for example) before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqValor, VEL_ChqCidade, VEL_sChqFavorecido

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqFavorecido', favorecido, ModoResposta)

    def sChqFavorecido(self, favorecido: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqFavorecido with its arguments given as texts.

        C: int32_t VEL_sChqFavorecido(const char* favorecido, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqFavorecido, for callers that can only pass texts. It calls VEL_ChqFavorecido with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqFavorecido |
        |---|---|
        | favorecido | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqFavorecido, as its page tells.

        Returns
        =======
        What VEL_ChqFavorecido returns, unchanged.

        Errors
        ======
        Those of VEL_ChqFavorecido; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqFavorecido then judges like any other character.

        See also: VEL_ChqFavorecido, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqFavorecido', favorecido, ModoResposta)

    def ChqValor(self, valor: Montante, ModoResposta: Modo) -> int:
        """Set the amount of the cheque.

        C: int32_t VEL_ChqValor(const char* valor, char ModoResposta)

        Parameters and frame
        ====================
        Sets the amount of the cheque. valor is up to 12 decimal digits with no
        decimal separator, right-aligned and
        '0'-filled. A longer text keeps its last 12 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        14 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x76 (v) | | |
        | 2 | 12 | valor | decimal digits, right-aligned, '0'-filled | KT772_ERRO_NUMERO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_NUMERO: valor is empty, NULL, or holds a byte other than a digit within its last 12 characters ("1,50" is refused).
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqBanco, VEL_ChqFavorecido, VEL_sChqValor

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_ChqValor', valor, ModoResposta)

    def sChqValor(self, valor: Montante, ModoResposta: Modo) -> int:
        """VEL_ChqValor with its arguments given as texts.

        C: int32_t VEL_sChqValor(const char* valor, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqValor, for callers that can only pass texts. It calls VEL_ChqValor with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqValor |
        |---|---|
        | valor | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqValor, as its page tells.

        Returns
        =======
        What VEL_ChqValor returns, unchanged.

        Errors
        ======
        Those of VEL_ChqValor; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqValor then judges like any other character.

        See also: VEL_ChqValor, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent.
        valor: its text, or a decimal.Decimal or int: at most 2 decimals, as its
          digits with the decimals implied, at most 12 of them (Decimal('2.5') ->
          '250')."""
        return self.chama('VEL_sChqValor', valor, ModoResposta)

    def ChqTexto(self, texto: Texto, terminador: int, ModoResposta: Modo) -> int:
        """Set a free text of the cheque, with the caller's terminator.

        C: int32_t VEL_ChqTexto(const char* texto, int32_t terminador, char ModoResposta)

        Parameters and frame
        ====================
        Sends a free text for the cheque, ended by a terminator byte that the caller
        chooses.

        - texto: at most 239 bytes. It may be empty (NULL reads as empty): the
          terminator is then sent alone. A longer text is cut to 239 bytes; a text
          holding the terminator byte ends there.
        - terminador: a byte code; only its low 8 bits are used (0x0A ends the
          text with a line feed, 255 with 0xFF). Since no byte below 0x0A may stand
          in the field, the terminator included, a terminator below 0x0A is always
          refused.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 242, where U is the used length of the text field: its bytes
        sent, the terminator included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x74 (t) | | |
        | 2 | U, 1 to 240 | texto, then the low byte of terminador | free text, at most 239 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A before its end,
          or the low byte of terminador is below 0x0A.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqCidade, VEL_Autentica, VEL_sChqTexto

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqTexto', texto, terminador, ModoResposta)

    def sChqTexto(self, texto: Texto, terminador: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqTexto with its arguments given as texts.

        C: int32_t VEL_sChqTexto(const char* texto, const char* terminador, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqTexto, for callers that can only pass texts. It calls VEL_ChqTexto with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqTexto |
        |---|---|
        | texto | passed unchanged |
        | terminador | read as a decimal number, of which the low 8 bits are passed as the byte code: "255" and "-1" both pass 0xFF, "256" passes 0x00 |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one. A decimal number is read the way atoi reads it: leading white space (blank, tab, line feed, vertical tab, form feed, carriage return) is skipped, one optional '+' or '-' is taken, then decimal digits up to the first other byte; a text without digits reads as 0, and a value beyond the 32-bit range stops at its limit (2147483647 or -2147483648).

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqTexto, as its page tells.

        Returns
        =======
        What VEL_ChqTexto returns, unchanged.

        Errors
        ======
        Those of VEL_ChqTexto; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqTexto then judges like any other character.

        See also: VEL_ChqTexto, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqTexto', texto, terminador, ModoResposta)

    def ChqLeInfo(self, ModoResposta: Modo) -> int:
        """Read the cheque information.

        C: int32_t VEL_ChqLeInfo(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for its cheque information. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0x72 (r) |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqLeTabCheques, VEL_ChqCanal, VEL_sChqLeInfo

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqLeInfo', ModoResposta)

    def sChqLeInfo(self, ModoResposta: Modo) -> int:
        """VEL_ChqLeInfo with its arguments given as texts.

        C: int32_t VEL_sChqLeInfo(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqLeInfo, for callers that can only pass texts. It calls VEL_ChqLeInfo with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqLeInfo |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqLeInfo, as its page tells.

        Returns
        =======
        What VEL_ChqLeInfo returns, unchanged.

        Errors
        ======
        Those of VEL_ChqLeInfo; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqLeInfo then judges like any other character.

        See also: VEL_ChqLeInfo, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqLeInfo', ModoResposta)

    def ChqCarregaBancos(self, tabela: Texto, comprimento: int, ModoResposta: Modo) -> int:
        """Load the printer's bank table.

        C: int32_t VEL_ChqCarregaBancos(const char* tabela, int32_t comprimento, char ModoResposta)

        Parameters and frame
        ====================
        Loads a table of banks into the printer, in two writes:

        1. the announcing frame 0x1B 0x6C is written with mode '0', whatever
           ModoResposta is: no reply is awaited for it;
        2. when that succeeded, the first comprimento bytes of tabela are
           written as they stand, with ModoResposta.

        The library neither checks nor frames the table and adds no command bytes to
        it: its content is in the printer's format and the caller's business.

        - tabela: the table's bytes; they need no terminator. It must hold at least
          comprimento bytes, and may be NULL only when comprimento is 0.
        - comprimento: the number of bytes to send, 0 or more. With 0 nothing
          follows the announcement, and the reply is still awaited unless the mode
          is '0'.

        A negative comprimento, or a NULL tabela with bytes to send, is refused
        before anything is written.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer). It applies to the table only.

        Frames
        ------

        | Write | Bytes | Mode |
        |---|---|---|
        | 1 | 0x1B 0x6C (l), 2 bytes | '0' |
        | 2 | tabela, comprimento bytes | ModoResposta |

        Returns
        =======
        -1 when the arguments are refused (the code is stored, nothing is written) or
        when the announcing frame could not be written (the table is then not sent).
        Otherwise what VEL_Envia returns for the table: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.

        Errors
        ======
        - KT772_ERRO_NUMERO: comprimento is negative, or tabela is NULL while
          comprimento is above 0.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqCorrigeBanco, VEL_ChqLeTabCheques, VEL_Envia, VEL_sChqCarregaBancos

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqCarregaBancos', tabela, comprimento, ModoResposta)

    def sChqCarregaBancos(self, tabela: Texto, comprimento: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqCarregaBancos with its arguments given as texts.

        C: int32_t VEL_sChqCarregaBancos(const char* tabela, const char* comprimento, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqCarregaBancos, for callers that can only pass texts. It calls VEL_ChqCarregaBancos with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqCarregaBancos |
        |---|---|
        | tabela | passed unchanged |
        | comprimento | read as a decimal number and passed as the int32_t |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one. A decimal number is read the way atoi reads it: leading white space (blank, tab, line feed, vertical tab, form feed, carriage return) is skipped, one optional '+' or '-' is taken, then decimal digits up to the first other byte; a text without digits reads as 0, and a value beyond the 32-bit range stops at its limit (2147483647 or -2147483648).

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqCarregaBancos, as its page tells.

        Returns
        =======
        What VEL_ChqCarregaBancos returns, unchanged.

        Errors
        ======
        Those of VEL_ChqCarregaBancos; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqCarregaBancos then judges like any other character.

        See also: VEL_ChqCarregaBancos, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqCarregaBancos', tabela, comprimento, ModoResposta)

    def ChqCorrigeBanco(self, entrada: Texto, ModoResposta: Modo) -> int:
        """Correct one entry of the printer's bank table.

        C: int32_t VEL_ChqCorrigeBanco(const char* entrada, char ModoResposta)

        Parameters and frame
        ====================
        Corrects one entry of the bank table held by the printer. entrada is up to
        29 decimal digits, right-aligned and '0'-filled. A longer text keeps its
        last 29 digits.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        31 bytes, always.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x67 (g) | | |
        | 2 | 29 | entrada | decimal digits, right-aligned, '0'-filled | KT772_ERRO_DIGITOS |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_DIGITOS: entrada is empty, NULL, or holds a byte other than a digit within its last 29 characters.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqCarregaBancos, VEL_ChqLeTabCheques, VEL_sChqCorrigeBanco

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqCorrigeBanco', entrada, ModoResposta)

    def sChqCorrigeBanco(self, entrada: Texto, ModoResposta: Modo) -> int:
        """VEL_ChqCorrigeBanco with its arguments given as texts.

        C: int32_t VEL_sChqCorrigeBanco(const char* entrada, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqCorrigeBanco, for callers that can only pass texts. It calls VEL_ChqCorrigeBanco with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqCorrigeBanco |
        |---|---|
        | entrada | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqCorrigeBanco, as its page tells.

        Returns
        =======
        What VEL_ChqCorrigeBanco returns, unchanged.

        Errors
        ======
        Those of VEL_ChqCorrigeBanco; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqCorrigeBanco then judges like any other character.

        See also: VEL_ChqCorrigeBanco, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqCorrigeBanco', entrada, ModoResposta)

    def ChqLeTabCheques(self, ModoResposta: Modo) -> int:
        """Read the cheque table.

        C: int32_t VEL_ChqLeTabCheques(char ModoResposta)

        Parameters and frame
        ====================
        Asks the printer for its cheque table. The command checks nothing: it sends its fixed frame of 2 bytes with the
        caller's mode. What the printer answers is stored unread in the reply queue.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0x75 (u) |

        Returns
        =======
        What VEL_Envia returns for the frame: 1 when it was written and
        its reply collected as the mode asks, -1 when the exchange failed. The reply
        itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqLeInfo, VEL_ChqCarregaBancos, VEL_ChqCorrigeBanco, VEL_sChqLeTabCheques

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_ChqLeTabCheques', ModoResposta)

    def sChqLeTabCheques(self, ModoResposta: Modo) -> int:
        """VEL_ChqLeTabCheques with its arguments given as texts.

        C: int32_t VEL_sChqLeTabCheques(const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_ChqLeTabCheques, for callers that can only pass texts. It calls VEL_ChqLeTabCheques with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_ChqLeTabCheques |
        |---|---|
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_ChqLeTabCheques, as its page tells.

        Returns
        =======
        What VEL_ChqLeTabCheques returns, unchanged.

        Errors
        ======
        Those of VEL_ChqLeTabCheques; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_ChqLeTabCheques then judges like any other character.

        See also: VEL_ChqLeTabCheques, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sChqLeTabCheques', ModoResposta)

    def Autentica(self, texto: Texto, ModoResposta: Modo) -> int:
        """Print an authentication.

        C: int32_t VEL_Autentica(const char* texto, char ModoResposta)

        Parameters and frame
        ====================
        Prints an authentication. texto is at most 12 bytes and is ended in the
        frame by a line feed (0x0A). It may be empty (NULL reads as empty): the line
        feed is then sent alone. A longer text is cut to 12 bytes; a text holding a
        line feed ends there. No byte below 0x0A may stand in it.

        ModoResposta chooses what is collected after the write: '0' nothing,
        '1' one reply block, '2' blocks up to the end marker 0xFF 0x0D (see
        the link layer).

        Frame
        -----

        2 + U bytes, 3 to 15, where U is the used length of the text field: its bytes
        sent, the line feed included.

        | Offset | Width | Content | Rule | Code on failure |
        |---|---|---|---|---|
        | 0 | 1 | 0x1B | | |
        | 1 | 1 | 0x59 (Y) | | |
        | 2 | U, 1 to 13 | texto, then 0x0A | free text, at most 12 bytes | KT772_ERRO_TEXTO_COMANDO |

        Returns
        =======
        -1 when an argument is refused: its code is stored and nothing is written.
        Otherwise what VEL_Envia returns for the frame: 1 when it was
        written and its reply collected as the mode asks, -1 when the exchange failed.
        The reply itself is in the queue: take it with VEL_Resposta.

        Errors
        ======
        - KT772_ERRO_TEXTO_COMANDO: texto holds a byte below 0x0A before its end.
        - KT772_ERRO_PORTA_FECHADA, KT772_ERRO_FILA_CHEIA,
          KT772_ERRO_TEMPO_ESGOTADO: the exchange failed (see VEL_Envia);
          a failed write or read stores no code and leaves the system's reason in
          errno (GetLastError() on Windows).

        See also: VEL_ChqTexto, VEL_sAutentica

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_Autentica', texto, ModoResposta)

    def sAutentica(self, texto: Texto, ModoResposta: Modo) -> int:
        """VEL_Autentica with its arguments given as texts.

        C: int32_t VEL_sAutentica(const char* texto, const char* ModoResposta)

        Parameters and frame
        ====================
        The string twin of VEL_Autentica, for callers that can only pass texts. It calls VEL_Autentica with the same arguments in the same order, each converted from its text:

        | Parameter | Passed to VEL_Autentica |
        |---|---|
        | texto | passed unchanged |
        | ModoResposta | its first byte is passed as the char; the rest of the text is not read, and an empty text passes the character 0 |

        A NULL text reads as an empty one.

        The twin adds no check, no error code and no state: everything the call does is done by VEL_Autentica, as its page tells.

        Returns
        =======
        What VEL_Autentica returns, unchanged.

        Errors
        ======
        Those of VEL_Autentica; the twin stores no code of its own. A character text is not refused for its length: only its first byte counts, and an empty text passes the character 0, which VEL_Autentica then judges like any other character.

        See also: VEL_Autentica, the string twins, error codes

        Python
        ======
        ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else
          raises ValueError before a byte is sent."""
        return self.chama('VEL_sAutentica', texto, ModoResposta)

    def Guilhotina(self) -> int:
        """Work the paper cutter.

        C: int32_t VEL_Guilhotina(void)

        Parameters and frame
        ====================
        Works the paper cutter. The frame is always written only (mode '0'): no reply is collected, and
        the command never adds a block to the reply queue. It takes no arguments, not
        even a response mode, and checks nothing.

        Frame
        -----

        2 bytes.

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0x6D (m) |

        Returns
        =======
        What VEL_Envia returns for the frame with mode '0': 1 when it
        was written, -1 when no port is open or the write failed.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA: no port is open. A failed write stores no code
          and leaves the system's reason in errno (GetLastError() on Windows).

        See also: VEL_AbreGaveta, VEL_sGuilhotina"""
        return self.chama('VEL_Guilhotina')

    def sGuilhotina(self) -> int:
        """VEL_Guilhotina with its arguments given as texts.

        C: int32_t VEL_sGuilhotina(void)

        Parameters and frame
        ====================
        The string twin of VEL_Guilhotina, for callers that can only pass texts. VEL_Guilhotina takes no arguments, so VEL_sGuilhotina is the very same operation: it calls VEL_Guilhotina and returns its result.

        Returns
        =======
        What VEL_Guilhotina returns, unchanged.

        Errors
        ======
        Those of VEL_Guilhotina; the twin stores no code of its own.

        See also: VEL_Guilhotina, the string twins, error codes"""
        return self.chama('VEL_sGuilhotina')

    def AbreGaveta(self) -> int:
        """Open the cash drawer.

        C: int32_t VEL_AbreGaveta(void)

        Parameters and frame
        ====================
        Opens the cash drawer. The frame is always written only (mode '0'): no reply is collected, and
        the command never adds a block to the reply queue. It takes no arguments, not
        even a response mode, and checks nothing.

        Frame
        -----

        5 bytes.

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 1 | 0x1B |
        | 1 | 1 | 0x70 (p) |
        | 2 | 3 | 000 |

        Returns
        =======
        What VEL_Envia returns for the frame with mode '0': 1 when it
        was written, -1 when no port is open or the write failed.

        Errors
        ======
        - KT772_ERRO_PORTA_FECHADA: no port is open. A failed write stores no code
          and leaves the system's reason in errno (GetLastError() on Windows).

        See also: VEL_Guilhotina, VEL_sAbreGaveta"""
        return self.chama('VEL_AbreGaveta')

    def sAbreGaveta(self) -> int:
        """VEL_AbreGaveta with its arguments given as texts.

        C: int32_t VEL_sAbreGaveta(void)

        Parameters and frame
        ====================
        The string twin of VEL_AbreGaveta, for callers that can only pass texts. VEL_AbreGaveta takes no arguments, so VEL_sAbreGaveta is the very same operation: it calls VEL_AbreGaveta and returns its result.

        Returns
        =======
        What VEL_AbreGaveta returns, unchanged.

        Errors
        ======
        Those of VEL_AbreGaveta; the twin stores no code of its own.

        See also: VEL_AbreGaveta, the string twins, error codes"""
        return self.chama('VEL_sAbreGaveta')

    def MontaMapaResumo(self) -> int:
        """Build the daily summary map record from the printer's answers.

        C: int32_t VEL_MontaMapaResumo(void)

        Parameters and frame
        ====================
        Builds the record of the daily summary map from the printer's own answers and
        queues it as one block of 690 bytes; take it with
        VEL_Resposta like any reply.

        **First it discards every block still waiting in the reply queue**: take the
        pending replies before calling it. Then it queries the printer, each query
        with mode '1', taking each reply at once: the identification
        (VEL_LeIdent), the fiscal date, the clich\u00e9
        (VEL_LeCliche), the user information, the non-fiscal
        registers (VEL_LeRegsNaoFiscais), the tax rates
        (VEL_LeAliquotas) and the fiscal registers
        (VEL_LeRegsFiscais). The identification tells the
        firmware apart, by the four bytes at its reply offsets 10 to 13:

        - 1.10: the fiscal date is read from the MT memory block 26
          (VEL_LeBlocoMT, packed BCD), the user information from
          the last used 112-byte record of the fiscal memory blocks 3 to 24
          (VEL_LeBlocoMF, up to 22 blocks, stopping at the first
          empty one): up to 28 exchanges;
        - 1.20: the fiscal date comes from the frame of
          VEL_LeDatasFiscais and the user information from
          that of VEL_LeInfoUser with item 00: 7 exchanges;
        - anything else, or no identification reply at all: the record is not built.
          The block queued instead is the 44-byte Latin-1 text
          Comando n\u00e3o suportado para esta vers\u00e3o de IF (0xE3 is \u00e3), and the result
          is -1. Tell the two blocks apart by their length.

        Each query may wait up to about 5 seconds. The replies are not checked: a
        query that brings no reply leaves its fields as the previous reply or the
        presets give them (without a date reply the date is 00, 00, 2000; without a
        clich\u00e9 reply its lines are blank), and the record is still built.

        The clich\u00e9 lines are cleaned before they are copied: leading blanks of every
        line go, printer escape sequences go, bytes below 0x20 are skipped, and the
        printer's accented letters (0xA0 to 0xDF) become their Latin-1 letters. A
        printer line of more than 48 printable characters leaves its tail to the next
        record line.

        The record
        ----------

        690 bytes, one byte per character, Latin-1, ',' as the decimal separator, no
        terminators and no separators; a position that nothing wrote is a blank.

        | Offset | Width | Content |
        |---|---|---|
        | 0 | 2 | day of the fiscal date, 2 digits |
        | 2 | 2 | month of the fiscal date, 2 digits |
        | 4 | 4 | year of the fiscal date, 4 digits (two-digit year plus 2000) |
        | 8 | 48 | clich\u00e9 line 1, left-aligned, rest blank |
        | 56 | 48 | clich\u00e9 line 2 |
        | 104 | 48 | clich\u00e9 line 3 |
        | 152 | 96 | user information, bytes as the printer holds them (blank on firmware 1.10 when the fiscal memory holds none) |
        | 248 | 4 | identification bytes (reply offsets 14 to 17), NUL from the first NUL on |
        | 252 | 4 | the non-fiscal registers' counter (reply offsets 41 to 44) plus one, 4 digits; 9999 gives 0000 |
        | 256 | 15 | sum of the totals below, dddddddddddd,dd: the 16 rate entries' and I, N and F's totals as written into this record, added modulo 10^14. Not the printer's grand total (the X reading's GRANDE TOTAL), which is a register of its own and differs from this sum |
        | 271 | 368 | 16 tax-rate entries of 23 bytes, entry k at 271 + 23 k |
        | 639 | 17 | I=dddddddddddd,dd, the total of tax code I |
        | 656 | 17 | N=dddddddddddd,dd, the total of tax code N |
        | 673 | 17 | F=dddddddddddd,dd, the total of tax code F |

        A tax-rate entry reads T17,00%=000000001234,56: T, the rate's two
        integer digits, ',', its two decimals, '%', '=' and the rate's total. An entry
        whose rate the printer has not programmed stays blank in its place, and the
        entries after it do not move up; it adds nothing to the sum at offset 256.

        Returns
        =======
        1 when the record was queued. -1 when the firmware was refused (the 44-byte
        message is queued instead), when the record's memory cannot be had (nothing is
        queued), or when the queue was full at the end (nothing is queued).

        Errors
        ======
        The call stores no code of its own: VEL_Erro shows what its
        queries left, for instance KT772_ERRO_TEMPO_ESGOTADO from a query the printer
        did not answer, or KT772_ERRO_PORTA_FECHADA when no port is open.

        - KT772_ERRO_FILA_CHEIA: the queue was full when the record (or the message)
          was to be stored; nothing is queued.

        No memory for the record: -1 and no code is stored (the queue has already been
        emptied); errno is ENOMEM (ERROR_NOT_ENOUGH_MEMORY on Windows).

        See also: VEL_sMontaMapaResumo, VEL_LeIdent, VEL_LeRegsFiscais, VEL_Resposta, the link layer"""
        return self.chama('VEL_MontaMapaResumo')

    def sMontaMapaResumo(self) -> int:
        """VEL_MontaMapaResumo with its arguments given as texts.

        C: int32_t VEL_sMontaMapaResumo(void)

        Parameters and frame
        ====================
        The string twin of VEL_MontaMapaResumo, for callers that can only pass texts. VEL_MontaMapaResumo takes no arguments, so VEL_sMontaMapaResumo is the very same operation: it calls VEL_MontaMapaResumo and returns its result.

        Returns
        =======
        What VEL_MontaMapaResumo returns, unchanged.

        Errors
        ======
        Those of VEL_MontaMapaResumo; the twin stores no code of its own.

        See also: VEL_MontaMapaResumo, the string twins, error codes"""
        return self.chama('VEL_sMontaMapaResumo')
