// kt772 config: the settings as the loaded library reads them, through the
// library's own reader (src/link/Ajustes.cpp, Ini.cpp, linked in from the
// static library made of the same objects) with the sources it uses itself:
// this process's environment and the file beside the loaded library.
#include "Configuracao.h"

#include <cstdio>
#include <string>

#include "TextoVisivel.h"
#include "link/Ajustes.h"
#include "link/platform/Ambiente.h"

namespace kt772cli {
namespace {

// Paths and devices come from the settings and the environment: their control bytes are shown escaped.
using kt772pagina::Visivel;

// "  from KT772_32.ini:3", "  from KT772_RASTRO", or the default's note.
std::string Origem(const kt772::Ajustes& a, const std::string& chave, const char* padrao)
{
    const auto i = a.origens.find(chave);
    return i == a.origens.end() ? std::string("  (") + padrao + ")" : "  from " + i->second;
}

} // namespace

int MostraConfiguracao(const Biblioteca& b)
{
    const std::string pasta = b.pasta();
    const kt772::Ajustes a = kt772::MontaAjustes(kt772::FontesDaBiblioteca(pasta));
    std::printf("library         %s\n", Visivel(b.caminho()).c_str());
    if (!a.arquivoLido.empty())
        std::printf("settings file   %s\n", Visivel(a.arquivoLido).c_str());
    else if (!a.arquivoRecusado.empty())
        std::printf("settings file   %s %s, not read\n", Visivel(a.arquivoRecusado).c_str(), Visivel(a.motivoRecusa).c_str());
    else if (!pasta.empty())
        std::printf("settings file   none (no %s%s)\n", Visivel(pasta).c_str(), kt772::NomeArquivoAjustes);
    else
        std::printf("settings file   none (the library's folder cannot be told)\n");

    bool gravavel = true;
    if (a.arquivoRastro.empty()) {
        std::printf("trace           off (no KT772_RASTRO, no [rastro] arquivo)\n");
    } else {
        std::printf("trace           %s%s\n", Visivel(a.arquivoRastro).c_str(), Origem(a, "arquivo", "").c_str());
        // This user's answer (the application's may differ). A file that is
        // there is opened as the library opens it, which creates nothing and
        // gives the library's own reason for refusing it (a link, not a
        // regular file, another's, open to others); a missing one needs its folder.
        std::string motivo;
        if (ExisteCaminho(a.arquivoRastro)) {
            uint64_t tamanho = 0;
            const std::intptr_t h = kt772::AbreArquivoPrivado(a.arquivoRastro.c_str(), tamanho, motivo);
            gravavel = h != -1;
            if (gravavel) kt772::FechaArquivo(h);
        } else if (!(gravavel = PodeGravar(a.arquivoRastro, motivo))) {
            motivo = "cannot be written: " + motivo;
        }
        if (gravavel) std::printf("                can be written by this user\n");
        else std::printf("                %s (no trace will come)\n", Visivel(motivo).c_str());
    }
    std::printf("trace maximum   %llu bytes%s\n", static_cast<unsigned long long>(a.maximoRastro),
                Origem(a, "maximo", "the default").c_str());

    std::printf("reattach        %s%s\n", a.religar ? "on" : "off", Origem(a, "religar", "the default").c_str());

    std::printf(a.portas.empty() ? "port map        none\n" : "port map\n");
    for (const auto& [n, dispositivo] : a.portas) {
        const std::string com = "COM" + std::to_string(n);
        std::printf("  %-7s = %s%s\n", com.c_str(), Visivel(dispositivo).c_str(), Origem(a, com, "").c_str());
    }
#ifndef _WIN32
    std::printf("  any other COMn is /dev/ttyS<n-1>\n");
#endif
    for (const std::string& i : a.ignorados) std::printf("skipped         %s\n", Visivel(i).c_str());
    return gravavel ? 0 : 1;
}

} // namespace kt772cli
