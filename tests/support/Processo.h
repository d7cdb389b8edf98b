// A program the tests start as a process of its own (the virtual printer,
// Wine), its standard output and error each to a file or to /dev/null.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

extern char** environ;

namespace kt772teste {

// Starts args[0] with args and this process's environment: saida and erros
// are the files its standard output and error go to, made afresh ("" for
// /dev/null); comCaminho looks args[0] up on PATH. The process's id, or -1
// when it did not start.
inline pid_t IniciaProcesso(std::vector<std::string> args, const std::string& saida, const std::string& erros,
                            bool comCaminho = false)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    int fd = 1;
    for (const std::string* arquivo : {&saida, &erros}) {
        if (arquivo->empty()) posix_spawn_file_actions_addopen(&acoes, fd, "/dev/null", O_WRONLY, 0);
        else posix_spawn_file_actions_addopen(&acoes, fd, arquivo->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ++fd;
    }
    pid_t pid = -1;
    const int r = comCaminho ? posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ)
                             : posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    return r == 0 ? pid : -1;
}

} // namespace kt772teste
