// kt772 ports on a small sysfs tree of its own: which ttys are listed (a
// legacy ttyS without a UART and virtual consoles are not), the driver behind
// the serial core's own devices, the USB device's ids and strings, udev's
// links, the library's lock read from a locks file, and a port that cannot
// be used listed with its reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "Portas.h"

namespace fs = std::filesystem;

namespace {

void Escreve(const fs::path& p, const std::string& t)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << t;
}

void Liga(const fs::path& link, const fs::path& alvo)
{
    fs::create_directories(link.parent_path());
    fs::create_symlink(fs::relative(alvo, link.parent_path()), link);
}

class ArvoreSys : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modelo[] = "/tmp/kt772-portas-XXXXXX";
        ASSERT_NE(mkdtemp(modelo), nullptr);
        raiz = modelo;
        r.sys = (raiz / "sys").string();
        r.dev = (raiz / "dev").string();
        r.travas = (raiz / "locks").string();
        r.proc = (raiz / "proc").string();
        const fs::path sys = r.sys, dev = r.dev;
        for (const char* d : {"serial-base/drivers/port", "serial-base/drivers/ctrl", "pnp/drivers/serial",
                              "platform/drivers/serial8250", "usb-serial/drivers/ftdi_sio", "usb/drivers/cdc_acm"})
            fs::create_directories(sys / "bus" / d);

        // A 16550A on the PC's PNP bus, behind the serial core's port and ctrl devices.
        const fs::path pnp = sys / "devices/pnp0/00:01";
        fs::create_directories(pnp / "00:01:0/00:01:0.0");
        Liga(pnp / "driver", sys / "bus/pnp/drivers/serial");
        Liga(pnp / "00:01:0/driver", sys / "bus/serial-base/drivers/ctrl");
        Liga(pnp / "00:01:0/00:01:0.0/driver", sys / "bus/serial-base/drivers/port");
        Classe("ttyS0", pnp / "00:01:0/00:01:0.0", "4");
        // A legacy port the 8250 driver registered with no UART behind it.
        const fs::path legado = sys / "devices/platform/serial8250/serial8250:0/serial8250:0.1";
        fs::create_directories(legado);
        Liga(legado / "driver", sys / "bus/serial-base/drivers/port");
        Classe("ttyS1", legado, "0");
        // An FTDI adapter.
        const fs::path usb = sys / "devices/pci0000:00/0000:00:01.0/usb1/1-1";
        fs::create_directories(usb / "1-1:1.0/ttyUSB0");
        Liga(usb / "1-1:1.0/ttyUSB0/driver", sys / "bus/usb-serial/drivers/ftdi_sio");
        Escreve(usb / "idVendor", "0403\n");
        Escreve(usb / "idProduct", "6001\n");
        Escreve(usb / "manufacturer", "FTDI\n");
        Escreve(usb / "product", "FT232R USB UART\n");
        Escreve(usb / "serial", "A6008isP\n");
        Classe("ttyUSB0", usb / "1-1:1.0/ttyUSB0", "");
        // A modem-class adapter without a serial number whose node is gone.
        const fs::path acm = sys / "devices/pci0000:00/0000:00:01.0/usb1/1-2";
        fs::create_directories(acm / "1-2:1.0");
        Liga(acm / "1-2:1.0/driver", sys / "bus/usb/drivers/cdc_acm");
        Escreve(acm / "idVendor", "2341\n");
        Escreve(acm / "idProduct", "0043\n");
        Classe("ttyACM0", acm / "1-2:1.0", "");
        // A virtual console: no device.
        fs::create_directories(sys / "class/tty/tty1");

        Escreve(dev / "ttyS0", "");
        Escreve(dev / "ttyS1", "");
        Escreve(dev / "ttyUSB0", "");
        Liga(dev / "serial/by-id/usb-FTDI_FT232R_USB_UART_A6008isP-if00-port0", dev / "ttyUSB0");
        Liga(dev / "serial/by-path/pci-0000:00:01.0-usb-0:1:1.0-port0", dev / "ttyUSB0");
        Escreve(raiz / "proc/4242/comm", "caixa\n");
    }
    void TearDown() override { fs::remove_all(raiz); }

    void Classe(const char* nome, const fs::path& dispositivo, const char* tipo)
    {
        const fs::path c = fs::path(r.sys) / "class/tty" / nome;
        fs::create_directories(c);
        Liga(c / "device", dispositivo);
        if (*tipo) Escreve(c / "type", std::string(tipo) + "\n");
    }

    // A /proc/locks line for a node of the tree.
    std::string Trava(const char* tipo, int pid, const std::string& no, const char* antes = "")
    {
        struct stat st {};
        EXPECT_EQ(stat((fs::path(r.dev) / no).c_str(), &st), 0);
        char linha[256];
        std::snprintf(linha, sizeof linha, "1: %s%s  ADVISORY  WRITE %d %02x:%02x:%llu 0 EOF\n", antes, tipo, pid,
                      major(st.st_dev), minor(st.st_dev), static_cast<unsigned long long>(st.st_ino));
        return linha;
    }

    fs::path raiz;
    kt772cli::RaizesLinux r;
};

TEST_F(ArvoreSys, ListsTheTtysWithHardwareAndWhatIsKnownOfEach)
{
    // The library's lock (flock) on the adapter; a waiter and a POSIX lock on the UART are not it.
    Escreve(r.travas, Trava("FLOCK", 4242, "ttyUSB0") + Trava("FLOCK", 777, "ttyS0", "-> ") + Trava("POSIX", 778, "ttyS0"));
    const std::vector<kt772cli::PortaSistema> portas = kt772cli::ListaPortasLinux(r);
    const std::string dev = r.dev;
    ASSERT_EQ(portas.size(), 3u);
    // In name order, the numbers as numbers.
    EXPECT_EQ(portas[0].nome, dev + "/ttyACM0");
    EXPECT_EQ(portas[1].nome, dev + "/ttyS0");
    EXPECT_EQ(portas[2].nome, dev + "/ttyUSB0");

    EXPECT_EQ(portas[1].driver, "serial");
    EXPECT_EQ(portas[1].descricao, "16550A UART");
    EXPECT_FALSE(portas[1].usb);
    EXPECT_FALSE(portas[1].ocupada);
    EXPECT_EQ(portas[1].erro, "");

    const kt772cli::PortaSistema& u = portas[2];
    EXPECT_EQ(u.nome, dev + "/ttyUSB0");
    EXPECT_EQ(u.driver, "ftdi_sio");
    EXPECT_TRUE(u.usb);
    EXPECT_EQ(u.vendedor + ":" + u.produto, "0403:6001");
    EXPECT_EQ(u.fabricante, "FTDI");
    EXPECT_EQ(u.nomeProduto, "FT232R USB UART");
    EXPECT_EQ(u.serie, "A6008isP");
    EXPECT_EQ(u.porId, std::vector<std::string>{dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A6008isP-if00-port0"});
    EXPECT_EQ(u.porCaminho, std::vector<std::string>{dev + "/serial/by-path/pci-0000:00:01.0-usb-0:1:1.0-port0"});
    EXPECT_TRUE(u.ocupada);
    EXPECT_EQ(u.pidOcupante, 4242);
    EXPECT_EQ(u.ocupante, "caixa");

    EXPECT_EQ(portas[0].nome, dev + "/ttyACM0");
    EXPECT_EQ(portas[0].driver, "cdc_acm");
    EXPECT_EQ(portas[0].vendedor + ":" + portas[0].produto, "2341:0043");
    EXPECT_EQ(portas[0].serie, "");
    EXPECT_NE(portas[0].erro.find("no device node"), std::string::npos) << portas[0].erro;

    const std::string texto = kt772cli::TextoPortas(portas);
    EXPECT_NE(texto.find(dev + "/ttyS0  driver serial  \"16550A UART\"  free\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("usb 0403:6001  maker \"FTDI\"  product \"FT232R USB UART\"  serial \"A6008isP\""),
              std::string::npos) << texto;
    EXPECT_NE(texto.find("held by another process (pid 4242 caixa)"), std::string::npos) << texto;
    const std::string json = kt772cli::JsonPortas(portas);
    EXPECT_NE(json.find("\"usb\": {\"vendor_id\": \"0403\", \"product_id\": \"6001\", \"manufacturer\": \"FTDI\""),
              std::string::npos) << json;
    EXPECT_NE(json.find("\"held\": true, \"holder_pid\": 4242, \"holder\": \"caixa\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"held\": false, \"holder_pid\": null, \"holder\": null, \"error\": null}"), std::string::npos);
}

TEST_F(ArvoreSys, APortWithoutPermissionIsListedWithTheReason)
{
    // As a user outside the port's group finds it (root reads every node).
    r.acesso = [](const char* no) { return std::string(no).ends_with("/ttyS0") ? EACCES : 0; };
    const std::vector<kt772cli::PortaSistema> portas = kt772cli::ListaPortasLinux(r);
    ASSERT_EQ(portas.size(), 3u);
    EXPECT_EQ(portas[1].nome, std::string(r.dev) + "/ttyS0");
    EXPECT_NE(portas[1].erro.find("Permission denied (owner uid "), std::string::npos) << portas[1].erro;
    EXPECT_NE(kt772cli::TextoPortas(portas).find("/ttyS0  driver serial  \"16550A UART\"  cannot be used: Permission denied"),
              std::string::npos) << kt772cli::TextoPortas(portas);
    EXPECT_EQ(portas[2].erro, "");
}

TEST_F(ArvoreSys, NoTtyClassMeansNoPorts)
{
    fs::remove_all(fs::path(r.sys) / "class");
    EXPECT_TRUE(kt772cli::ListaPortasLinux(r).empty());
    EXPECT_EQ(kt772cli::JsonPortas({}), "[]\n");
}

} // namespace
