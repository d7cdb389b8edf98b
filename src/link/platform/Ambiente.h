// What the settings and the trace need of the operating system, apart from the
// serial services: the environment, the library's own folder, the system's
// error code, the local time and a private file to append to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace kt772 {

// The value of an environment variable; false when it is unset or empty.
bool VariavelAmbiente(const char* nome, std::string& valor);

// The folder of the loaded library itself (not the application's), with its
// trailing separator; empty when the system cannot tell.
std::string PastaDaBiblioteca();

// The system's code of the last failure (errno; GetLastError on Windows), put
// back by DefineErroSistema, and its text. Whatever the library does after a
// failing service call saves and restores it, so that the caller finds the
// reason of the failure.
int32_t ErroSistema();
void DefineErroSistema(int32_t codigo);
std::string TextoErroSistema(int32_t codigo);
// The system's own codes for a failure the library finds itself: a bad
// argument of a service call (EINVAL, ERROR_INVALID_PARAMETER) and no heap
// (ENOMEM, ERROR_NOT_ENOUGH_MEMORY).
int32_t ErroSistemaParametroInvalido();
int32_t ErroSistemaSemMemoria();
// The name the trace gives the code ("errno" or "GetLastError").
const char* NomeErroSistema();

// Keeps the system's error code across a scope.
class GuardaErroSistema {
public:
    GuardaErroSistema() : codigo_(ErroSistema()) {}
    ~GuardaErroSistema() { DefineErroSistema(codigo_); }
    GuardaErroSistema(const GuardaErroSistema&) = delete;
    GuardaErroSistema& operator=(const GuardaErroSistema&) = delete;

private:
    int32_t codigo_;
};

uint32_t IdProcesso();

// Local time of t; false when the system cannot convert it.
bool HoraLocal(std::time_t t, std::tm& hora);

// A file that only its user may read, opened to append and created when
// missing: its handle and its current size, or -1. Created with mode 0600 on
// POSIX, and on Windows with a protected DACL that lets in the process's user
// alone; a file that exists is opened as it is.
std::intptr_t AbreArquivoPrivado(const char* caminho, uint64_t& tamanho);
// All n bytes appended, or false.
bool AcrescentaArquivo(std::intptr_t arquivo, const char* dados, std::size_t n);
void FechaArquivo(std::intptr_t arquivo);
// Renames de to para, replacing para.
bool RenomeiaArquivo(const char* de, const char* para);

} // namespace kt772
