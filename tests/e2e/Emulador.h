// The virtual printer as a subprocess on its own pseudo-terminal, and the
// library's port opened on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "kt772.h"
#include "../support/Processo.h"

namespace kt772e2e {

class Emulador {
public:
    // Starts kt772-emu with these options; link is where its pseudo-terminal appears.
    Emulador(const std::string& link, const std::vector<std::string>& opcoes) : link_(link)
    {
        unlink(link_.c_str());
        std::vector<std::string> args{KT772_EMULADOR, "--link", link_};
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        pid_ = kt772teste::IniciaProcesso(args, "", link_ + ".log");
        // Up to 10 s: under valgrind on a busy machine the printer takes seconds to start.
        // A printer serving a device makes no link: it is up once it says so.
        const bool dispositivo = std::find(opcoes.begin(), opcoes.end(), "--device") != opcoes.end();
        for (int i = 0; i < 500 && pid_ > 0; ++i) {
            struct stat s;
            if (!dispositivo && lstat(link_.c_str(), &s) == 0) return;
            if (dispositivo && registro().find(", serving ") != std::string::npos) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~Emulador() { para(); unlink((link_ + ".log").c_str()); }

    bool pronto() const
    {
        struct stat s;
        return pid_ > 0 && lstat(link_.c_str(), &s) == 0;
    }
    // Whether the process runs the emulator itself, not under a tool such as valgrind.
    bool semFerramenta() const
    {
        char real[4096], proprio[4096];
        const ssize_t n = readlink(("/proc/" + std::to_string(pid_) + "/exe").c_str(), real, sizeof real - 1);
        if (n <= 0 || !realpath(KT772_EMULADOR, proprio)) return false;
        real[n] = '\0';
        return std::string(real) == proprio;
    }
    // The process's peak resident memory in KiB (VmHWM), 0 when unknown.
    long picoMemoria() const
    {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
        std::string linha;
        while (std::getline(f, linha))
            if (linha.rfind("VmHWM:", 0) == 0) return std::stol(linha.substr(6));
        return 0;
    }
    // The settings text for VEL_AbreSerial (kept within the 30 characters it reads).
    std::string configuracao() const { return link_ + ":9600,n,8,1"; }
    std::string registro() const
    {
        std::ifstream f(link_ + ".log");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Whether the printer's log came to hold texto within ms milliseconds.
    bool esperaRegistro(const std::string& texto, int ms = 10000) const
    {
        for (int i = 0; i * 20 < ms; ++i) {
            if (registro().find(texto) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return registro().find(texto) != std::string::npos;
    }

    void para()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int estado = 0;
        waitpid(pid_, &estado, 0);
        pid_ = -1;
        unlink(link_.c_str());
    }

private:
    std::string link_;
    pid_t pid_ = -1;
};

// A short, unique link for this process (the settings text must stay short).
inline std::string LinkUnico(int n = 0)
{
    return "/tmp/kt" + std::to_string(getpid()) + "." + std::to_string(n);
}

// What a shell command printed (standard output and error, as the command
// line sends them) and its exit status, -1 when it did not exit.
struct Saida {
    int status = -1;
    std::string texto;
};

inline Saida ExecutaComando(const std::string& comando)
{
    Saida s;
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return s;
    char b[4096];
    std::size_t n;
    while ((n = fread(b, 1, sizeof b, p)) > 0) s.texto.append(b, n);
    const int r = pclose(p);
    s.status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    return s;
}

// Every block waiting in the queue, oldest first.
inline std::vector<std::string> Blocos()
{
    std::vector<std::string> v;
    std::string b(8192, '\0');
    while (VEL_Status() > 0) {
        const int32_t n = VEL_Resposta(b.data(), uint32_t(b.size()));
        if (n <= 0) break;
        v.push_back(b.substr(0, std::size_t(n)));
    }
    return v;
}

// A fixture: one virtual printer per test, the port open on it, the queue empty.
class WithPrinter : public ::testing::Test {
protected:
    virtual std::vector<std::string> Opcoes() const { return {}; }

    void SetUp() override
    {
        emulador_ = std::make_unique<Emulador>(LinkUnico(), Opcoes());
        ASSERT_TRUE(emulador_->pronto()) << emulador_->registro();
        ASSERT_EQ(VEL_AbreSerial(emulador_->configuracao().c_str()), 1);
        Blocos();
    }
    void TearDown() override
    {
        VEL_FechaSerial();
        Blocos();
        emulador_.reset();
    }

    std::unique_ptr<Emulador> emulador_;
};

} // namespace kt772e2e
