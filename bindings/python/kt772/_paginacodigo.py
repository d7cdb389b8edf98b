"""The printer's code page: the tables of the "kt772" codec.

Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp by bindings/GeraBindings.py; do not edit.
"""

# Code point -> printer byte, beyond ASCII (which is itself).
CODIFICA = {
    0x00C0: 0xA1,  # latin capital letter a with grave
    0x00C1: 0xA2,  # latin capital letter a with acute
    0x00C2: 0xA3,  # latin capital letter a with circumflex
    0x00C3: 0xA4,  # latin capital letter a with tilde
    0x00C4: 0xA5,  # latin capital letter a with diaeresis
    0x00C7: 0xA6,  # latin capital letter c with cedilla
    0x00C8: 0xA7,  # latin capital letter e with grave
    0x00C9: 0xA8,  # latin capital letter e with acute
    0x00CA: 0xA9,  # latin capital letter e with circumflex
    0x00CB: 0xAA,  # latin capital letter e with diaeresis
    0x00CC: 0xAB,  # latin capital letter i with grave
    0x00CD: 0xAC,  # latin capital letter i with acute
    0x00CE: 0xAD,  # latin capital letter i with circumflex
    0x00CF: 0xAE,  # latin capital letter i with diaeresis
    0x00D2: 0xB0,  # latin capital letter o with grave
    0x00D3: 0xB1,  # latin capital letter o with acute
    0x00D4: 0xB2,  # latin capital letter o with circumflex
    0x00D5: 0xB3,  # latin capital letter o with tilde
    0x00D6: 0xB4,  # latin capital letter o with diaeresis
    0x00D9: 0xB6,  # latin capital letter u with grave
    0x00DA: 0xB7,  # latin capital letter u with acute
    0x00DB: 0xB8,  # latin capital letter u with circumflex
    0x00DC: 0xB9,  # latin capital letter u with diaeresis
    0x00E0: 0xC1,  # latin small letter a with grave
    0x00E1: 0xC2,  # latin small letter a with acute
    0x00E2: 0xC3,  # latin small letter a with circumflex
    0x00E3: 0xC4,  # latin small letter a with tilde
    0x00E4: 0xC5,  # latin small letter a with diaeresis
    0x00E7: 0xC6,  # latin small letter c with cedilla
    0x00E8: 0xC7,  # latin small letter e with grave
    0x00E9: 0xC8,  # latin small letter e with acute
    0x00EA: 0xC9,  # latin small letter e with circumflex
    0x00EB: 0xCA,  # latin small letter e with diaeresis
    0x00EC: 0xCB,  # latin small letter i with grave
    0x00ED: 0xCC,  # latin small letter i with acute
    0x00EE: 0xCD,  # latin small letter i with circumflex
    0x00EF: 0xCE,  # latin small letter i with diaeresis
    0x00F2: 0xD0,  # latin small letter o with grave
    0x00F3: 0xD1,  # latin small letter o with acute
    0x00F4: 0xD2,  # latin small letter o with circumflex
    0x00F5: 0xD3,  # latin small letter o with tilde
    0x00F6: 0xD4,  # latin small letter o with diaeresis
    0x00F9: 0xD6,  # latin small letter u with grave
    0x00FA: 0xD7,  # latin small letter u with acute
    0x00FB: 0xD8,  # latin small letter u with circumflex
    0x00FC: 0xD9,  # latin small letter u with diaeresis
}

# Printer byte -> the character it prints; U+FFFE where none is known.
DECODIFICA = (
    "\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\u0008\u0009\u000a\u000b\u000c\u000d\u000e\u000f"
    "\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d\u001e\u001f"
    "\u0020\u0021\u0022\u0023\u0024\u0025\u0026\u0027\u0028\u0029\u002a\u002b\u002c\u002d\u002e\u002f"
    "\u0030\u0031\u0032\u0033\u0034\u0035\u0036\u0037\u0038\u0039\u003a\u003b\u003c\u003d\u003e\u003f"
    "\u0040\u0041\u0042\u0043\u0044\u0045\u0046\u0047\u0048\u0049\u004a\u004b\u004c\u004d\u004e\u004f"
    "\u0050\u0051\u0052\u0053\u0054\u0055\u0056\u0057\u0058\u0059\u005a\u005b\u005c\u005d\u005e\u005f"
    "\u0060\u0061\u0062\u0063\u0064\u0065\u0066\u0067\u0068\u0069\u006a\u006b\u006c\u006d\u006e\u006f"
    "\u0070\u0071\u0072\u0073\u0074\u0075\u0076\u0077\u0078\u0079\u007a\u007b\u007c\u007d\u007e\u007f"
    "\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe"
    "\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe"
    "\u0020\u00c0\u00c1\u00c2\u00c3\u00c4\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce\u00cf\u004e"
    "\u00d2\u00d3\u00d4\u00d5\u00d6\u004f\u00d9\u00da\u00db\u00dc\u0059\u0020\u0020\u0027\u0020\u0020"
    "\u0020\u00e0\u00e1\u00e2\u00e3\u00e4\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u006e"
    "\u00f2\u00f3\u00f4\u00f5\u00f6\u0020\u00f9\u00fa\u00fb\u00fc\u0079\u0020\u0020\u0020\u0020\u0020"
    "\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe"
    "\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe\ufffe"
)

# A letter the printer lacks -> its letters without accents.
SEM_ACENTO = {
    0x00C5: 'A',  # latin capital letter a with ring above
    0x00C6: 'AE',  # latin capital letter ae
    0x00D0: 'D',  # latin capital letter eth
    0x00D1: 'N',  # latin capital letter n with tilde
    0x00D8: 'O',  # latin capital letter o with stroke
    0x00DD: 'Y',  # latin capital letter y with acute
    0x00DE: 'TH',  # latin capital letter thorn
    0x00DF: 'ss',  # latin small letter sharp s
    0x00E5: 'a',  # latin small letter a with ring above
    0x00E6: 'ae',  # latin small letter ae
    0x00F0: 'd',  # latin small letter eth
    0x00F1: 'n',  # latin small letter n with tilde
    0x00F8: 'o',  # latin small letter o with stroke
    0x00FD: 'y',  # latin small letter y with acute
    0x00FE: 'th',  # latin small letter thorn
    0x00FF: 'y',  # latin small letter y with diaeresis
    0x0100: 'A',  # latin capital letter a with macron
    0x0101: 'a',  # latin small letter a with macron
    0x0102: 'A',  # latin capital letter a with breve
    0x0103: 'a',  # latin small letter a with breve
    0x0104: 'A',  # latin capital letter a with ogonek
    0x0105: 'a',  # latin small letter a with ogonek
    0x0106: 'C',  # latin capital letter c with acute
    0x0107: 'c',  # latin small letter c with acute
    0x0108: 'C',  # latin capital letter c with circumflex
    0x0109: 'c',  # latin small letter c with circumflex
    0x010A: 'C',  # latin capital letter c with dot above
    0x010B: 'c',  # latin small letter c with dot above
    0x010C: 'C',  # latin capital letter c with caron
    0x010D: 'c',  # latin small letter c with caron
    0x010E: 'D',  # latin capital letter d with caron
    0x010F: 'd',  # latin small letter d with caron
    0x0110: 'D',  # latin capital letter d with stroke
    0x0111: 'd',  # latin small letter d with stroke
    0x0112: 'E',  # latin capital letter e with macron
    0x0113: 'e',  # latin small letter e with macron
    0x0114: 'E',  # latin capital letter e with breve
    0x0115: 'e',  # latin small letter e with breve
    0x0116: 'E',  # latin capital letter e with dot above
    0x0117: 'e',  # latin small letter e with dot above
    0x0118: 'E',  # latin capital letter e with ogonek
    0x0119: 'e',  # latin small letter e with ogonek
    0x011A: 'E',  # latin capital letter e with caron
    0x011B: 'e',  # latin small letter e with caron
    0x011C: 'G',  # latin capital letter g with circumflex
    0x011D: 'g',  # latin small letter g with circumflex
    0x011E: 'G',  # latin capital letter g with breve
    0x011F: 'g',  # latin small letter g with breve
    0x0120: 'G',  # latin capital letter g with dot above
    0x0121: 'g',  # latin small letter g with dot above
    0x0122: 'G',  # latin capital letter g with cedilla
    0x0123: 'g',  # latin small letter g with cedilla
    0x0124: 'H',  # latin capital letter h with circumflex
    0x0125: 'h',  # latin small letter h with circumflex
    0x0126: 'H',  # latin capital letter h with stroke
    0x0127: 'h',  # latin small letter h with stroke
    0x0128: 'I',  # latin capital letter i with tilde
    0x0129: 'i',  # latin small letter i with tilde
    0x012A: 'I',  # latin capital letter i with macron
    0x012B: 'i',  # latin small letter i with macron
    0x012C: 'I',  # latin capital letter i with breve
    0x012D: 'i',  # latin small letter i with breve
    0x012E: 'I',  # latin capital letter i with ogonek
    0x012F: 'i',  # latin small letter i with ogonek
    0x0130: 'I',  # latin capital letter i with dot above
    0x0131: 'i',  # latin small letter dotless i
    0x0132: 'IJ',  # latin capital ligature ij
    0x0133: 'ij',  # latin small ligature ij
    0x0134: 'J',  # latin capital letter j with circumflex
    0x0135: 'j',  # latin small letter j with circumflex
    0x0136: 'K',  # latin capital letter k with cedilla
    0x0137: 'k',  # latin small letter k with cedilla
    0x0138: 'q',  # latin small letter kra
    0x0139: 'L',  # latin capital letter l with acute
    0x013A: 'l',  # latin small letter l with acute
    0x013B: 'L',  # latin capital letter l with cedilla
    0x013C: 'l',  # latin small letter l with cedilla
    0x013D: 'L',  # latin capital letter l with caron
    0x013E: 'l',  # latin small letter l with caron
    0x013F: 'L',  # latin capital letter l with middle dot
    0x0140: 'l',  # latin small letter l with middle dot
    0x0141: 'L',  # latin capital letter l with stroke
    0x0142: 'l',  # latin small letter l with stroke
    0x0143: 'N',  # latin capital letter n with acute
    0x0144: 'n',  # latin small letter n with acute
    0x0145: 'N',  # latin capital letter n with cedilla
    0x0146: 'n',  # latin small letter n with cedilla
    0x0147: 'N',  # latin capital letter n with caron
    0x0148: 'n',  # latin small letter n with caron
    0x0149: 'n',  # latin small letter n preceded by apostrophe
    0x014A: 'N',  # latin capital letter eng
    0x014B: 'n',  # latin small letter eng
    0x014C: 'O',  # latin capital letter o with macron
    0x014D: 'o',  # latin small letter o with macron
    0x014E: 'O',  # latin capital letter o with breve
    0x014F: 'o',  # latin small letter o with breve
    0x0150: 'O',  # latin capital letter o with double acute
    0x0151: 'o',  # latin small letter o with double acute
    0x0152: 'OE',  # latin capital ligature oe
    0x0153: 'oe',  # latin small ligature oe
    0x0154: 'R',  # latin capital letter r with acute
    0x0155: 'r',  # latin small letter r with acute
    0x0156: 'R',  # latin capital letter r with cedilla
    0x0157: 'r',  # latin small letter r with cedilla
    0x0158: 'R',  # latin capital letter r with caron
    0x0159: 'r',  # latin small letter r with caron
    0x015A: 'S',  # latin capital letter s with acute
    0x015B: 's',  # latin small letter s with acute
    0x015C: 'S',  # latin capital letter s with circumflex
    0x015D: 's',  # latin small letter s with circumflex
    0x015E: 'S',  # latin capital letter s with cedilla
    0x015F: 's',  # latin small letter s with cedilla
    0x0160: 'S',  # latin capital letter s with caron
    0x0161: 's',  # latin small letter s with caron
    0x0162: 'T',  # latin capital letter t with cedilla
    0x0163: 't',  # latin small letter t with cedilla
    0x0164: 'T',  # latin capital letter t with caron
    0x0165: 't',  # latin small letter t with caron
    0x0166: 'T',  # latin capital letter t with stroke
    0x0167: 't',  # latin small letter t with stroke
    0x0168: 'U',  # latin capital letter u with tilde
    0x0169: 'u',  # latin small letter u with tilde
    0x016A: 'U',  # latin capital letter u with macron
    0x016B: 'u',  # latin small letter u with macron
    0x016C: 'U',  # latin capital letter u with breve
    0x016D: 'u',  # latin small letter u with breve
    0x016E: 'U',  # latin capital letter u with ring above
    0x016F: 'u',  # latin small letter u with ring above
    0x0170: 'U',  # latin capital letter u with double acute
    0x0171: 'u',  # latin small letter u with double acute
    0x0172: 'U',  # latin capital letter u with ogonek
    0x0173: 'u',  # latin small letter u with ogonek
    0x0174: 'W',  # latin capital letter w with circumflex
    0x0175: 'w',  # latin small letter w with circumflex
    0x0176: 'Y',  # latin capital letter y with circumflex
    0x0177: 'y',  # latin small letter y with circumflex
    0x0178: 'Y',  # latin capital letter y with diaeresis
    0x0179: 'Z',  # latin capital letter z with acute
    0x017A: 'z',  # latin small letter z with acute
    0x017B: 'Z',  # latin capital letter z with dot above
    0x017C: 'z',  # latin small letter z with dot above
    0x017D: 'Z',  # latin capital letter z with caron
    0x017E: 'z',  # latin small letter z with caron
    0x017F: 's',  # latin small letter long s
    0x1E9E: 'SS',  # latin capital letter sharp s
}
