// The library's settings: none are needed, and with none every call behaves
// as without them. Read once, at the first call that needs them (there is no
// start-up code), from two sources; for each key the first found wins:
//
//   1. environment variables   KT772_RASTRO, KT772_RASTRO_MAXIMO, KT772_COM1 ... KT772_COM256,
//                              KT772_RELIGAR
//   2. KT772_32.ini in the folder of the loaded library itself:
//        [rastro]
//        ; the trace; a relative path is taken from the file's folder
//        arquivo = /var/log/kt772/rastro.txt
//        maximo  = 8388608
//        [portas]
//        COM3 = /dev/serial/by-id/usb-...
//        [porta]
//        ; after a hang-up, reopen the same port at the next call (sim / nao)
//        religar = sim
//
// A missing file is normal; a line or value that cannot be used is skipped and
// listed in ignorados (the trace names them). The file is not read at all
// when it is a symbolic link, not a regular file, or another user's (the
// system's aside) or one that others may change.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kt772 {

inline constexpr const char* NomeArquivoAjustes = "KT772_32.ini";
inline constexpr uint64_t MaximoRastroPadrao = 8u * 1024 * 1024;

struct Ajustes {
    std::string arquivoRastro;                 // empty: no trace
    uint64_t maximoRastro = MaximoRastroPadrao;
    std::map<unsigned, std::string> portas;    // COMn -> device
    bool religar = false;                      // reattach after a hang-up
    std::string arquivoLido;                   // the settings file read, empty when none
    std::string arquivoRecusado;               // the settings file found but not read...
    std::string motivoRecusa;                  // ...and why: "refused: symbolic link", ...
    std::vector<std::string> ignorados;        // "KT772_32.ini:4: not a key=value line"
    // Where each setting in force came from, by key ("arquivo", "maximo",
    // "COM3"): "KT772_RASTRO", "KT772_32.ini:2". A key without one has its default.
    std::map<std::string, std::string> origens;

    // The device mapped to COMn, or nullptr.
    const std::string* porta(unsigned n) const;
};

// Where the settings come from; the library's own reads the process's
// environment and the file beside the library.
struct FontesAjustes {
    std::function<bool(const char* nome, std::string& valor)> ambiente;
    std::string pastaIni;                      // with its trailing separator; empty: no file
    // The whole file (at most one byte past 1 MiB); false when there is none,
    // or, with recusa set, when it was found and refused or could not be read.
    std::function<bool(const std::string& caminho, std::string& texto, std::string& recusa)> leArquivo;
};

Ajustes MontaAjustes(const FontesAjustes& fontes);

// The library's own sources with the settings file looked for in pastaIni:
// the process's environment and the file as the library reads it. kt772
// config reads the settings through them as the loaded library does.
FontesAjustes FontesDaBiblioteca(std::string pastaIni);

// The settings in force, read at the first call.
const Ajustes& AjustesEmVigor();
// What AjustesEmVigor read, nullptr before: owned by Ajustes.cpp (test
// programs forget it between cases, see tests/support/GanchosTeste.h).
extern Ajustes* AjustesLidos;

} // namespace kt772
