// The machine's serial ports, as `kt772 ports` lists them and `kt772 detect`
// probes them. One source per platform reads them from the system
// (PortasLinux.cpp: sysfs, /dev/serial, /proc/locks; PortasWin32.cpp: the
// registry and SetupAPI); Portas.cpp prints them.
#pragma once

#include <string>
#include <vector>

namespace kt772cli {

struct PortaSistema {
    std::string nome;          // what VEL_AbreSerial takes: /dev/ttyUSB0, COM3
    std::string driver;        // the kernel's or Windows' driver, empty when unknown
    std::string descricao;     // Windows: the device's friendly name
    // USB adapters only (usb false otherwise).
    bool usb = false;
    std::string vendedor, produto;              // ids, 4 lower-case hexadecimal digits
    std::string fabricante, nomeProduto, serie; // the device's own strings, when it has them
    std::vector<std::string> porId, porCaminho; // /dev/serial/by-id and by-path names pointing to it
    // Held by another process (the lock the library takes); who, when the system tells.
    bool ocupada = false;
    int pidOcupante = 0;
    std::string ocupante;      // its command name
    std::string erro;          // why it cannot be used (no permission...), empty when it can
};

// Where the Linux listing reads: injectable for tests, the system's by default.
struct RaizesLinux {
    std::string sys = "/sys";
    std::string dev = "/dev";
    std::string travas = "/proc/locks";
    std::string proc = "/proc";
    // Whether this process may read and write a node: 0, or an errno value.
    int (*acesso)(const char* no) = nullptr;   // nullptr: access(2)
};

std::vector<PortaSistema> ListaPortasLinux(const RaizesLinux& r);
// The platform's own listing (on Linux ListaPortasLinux with the system's roots).
std::vector<PortaSistema> ListaPortas();
// The held state of one named port (a name given on the command line).
PortaSistema DescrevePorta(const std::string& nome);

std::string TextoPortas(const std::vector<PortaSistema>& portas);
std::string JsonPortas(const std::vector<PortaSistema>& portas);

} // namespace kt772cli
