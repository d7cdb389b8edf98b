// Debian's ser2net as a process with its line settings recorded, and a
// pseudo-terminal held by the test.
#pragma once

#include "Rede.h"

namespace kt772rede {

// ser2net (Debian's) serving one device with a telnet(rfc2217) accepter and a
// raw tcp one, both on the loopback, every line setting it makes recorded.
class Ser2net {
public:
    Ser2net(const std::string& dispositivo, const std::string& pasta, int rfc2217 = PortaLivre(), int tcp = PortaLivre())
        : pasta_(pasta), portaRfc2217(rfc2217), portaTcp(tcp)
    {
        std::ofstream c(pasta_ + "/ser2net.yaml");
        c << "%YAML 1.1\n---\n";
        for (int i = 0; i < 2; ++i) {
            c << "connection: &c" << i << "\n"
              << "  accepter: " << (i == 0 ? "telnet(rfc2217),tcp," : "tcp,") << "127.0.0.1,"
              << (i == 0 ? portaRfc2217 : portaTcp) << "\n"
              << "  connector: serialdev," << dispositivo << ",9600n81,local\n"
              << "  options:\n    kickolduser: false\n";
        }
    }
    ~Ser2net() { para(SIGTERM); }

    static const char* Programa()
    {
        const char* p = std::getenv("KT772_SER2NET");
        return p && *p ? p : KT772_SER2NET_PADRAO;
    }
    static bool Existe() { return access(Programa(), X_OK) == 0; }

    bool inicia()
    {
        std::vector<std::string> args{Programa(), "-n", "-c", pasta_ + "/ser2net.yaml", "-P", pasta_ + "/ser2net.pid"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> ambiente{"LD_PRELOAD=" KT772_REGISTRA_TERMIOS,
                                          "KT772_REGISTRO_TERMIOS=" + registroCaminho()};
        for (char** e = environ; *e; ++e) ambiente.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : ambiente) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 2, (pasta_ + "/ser2net.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const bool ok = posix_spawn(&pid_, argv[0], &acoes, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&acoes);
        if (!ok) { pid_ = -1; return false; }
        for (int i = 0; i < 500; ++i) {
            if (Escutando(portaRfc2217) && Escutando(portaTcp)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void para(int sinal = SIGKILL)
    {
        if (pid_ <= 0) return;
        kill(pid_, sinal);
        int estado = 0;
        waitpid(pid_, &estado, 0);
        pid_ = -1;
    }
    std::string registroCaminho() const { return pasta_ + "/termios.log"; }
    // Every line setting made so far, "baud=19200 csize=8 parity=N stop=1" each.
    std::vector<std::string> ajustes() const
    {
        std::vector<std::string> v;
        std::istringstream s(Conteudo(registroCaminho()));
        for (std::string l; std::getline(s, l);) v.push_back(l);
        return v;
    }
    std::string erros() const { return Conteudo(pasta_ + "/ser2net.log"); }

private:
    std::string pasta_;
    pid_t pid_ = -1;

public:
    const int portaRfc2217, portaTcp;
};

// A pseudo-terminal the test holds the master of, raw at both ends.
class PtyTeste {
public:
    PtyTeste()
    {
        char nome[256];
        if (openpty(&mestre, &escravo, nome, nullptr, nullptr) != 0) return;
        caminho = nome;
        termios t{};
        tcgetattr(escravo, &t);
        cfmakeraw(&t);
        tcsetattr(escravo, TCSANOW, &t);
        fcntl(mestre, F_SETFL, O_NONBLOCK);
    }
    ~PtyTeste()
    {
        if (mestre >= 0) close(mestre);
        if (escravo >= 0) close(escravo);
    }
    int mestre = -1, escravo = -1;
    std::string caminho;
};

// The line settings in force on a terminal device now, as another process left them.
inline speed_t VelocidadeEmVigor(const std::string& caminho)
{
    const int fd = open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return 0;
    termios t{};
    const speed_t v = tcgetattr(fd, &t) == 0 ? cfgetospeed(&t) : 0;
    close(fd);
    return v;
}

} // namespace kt772rede
