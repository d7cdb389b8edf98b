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
// Whether a failed read or write of a port means that the line hung up: the
// device is gone (a USB adapter pulled out) or the peer closed or reset the
// connection; not a refused argument or a time-out.
bool ErroEhDesligamento(int32_t codigo);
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

// The trace's file, opened to append and created when missing, private to
// its user: created with mode 0600 on POSIX, and on Windows with a protected
// DACL that lets in the process's user alone. It is opened without following a
// symbolic link (a reparse point on Windows) and without blocking, and used
// only when it is a regular file that the process's user owns and no one else
// may access (SYSTEM aside, on Windows). Its handle and its current size, or -1
// with the reason in motivo ("refused: symbolic link", "cannot be written:
// <the system's text>", ...).
std::intptr_t AbreArquivoPrivado(const char* caminho, uint64_t& tamanho, std::string& motivo);
// The settings file, read whole up to maximo + 1 bytes: opened the same way,
// and read only when it is a regular file owned by the process's user or the
// system that no one else may write. False with motivo empty when there is no
// such file (normal), with the reason when it was refused or could not be read.
bool LeArquivoAjustes(const char* caminho, std::size_t maximo, std::string& texto, std::string& motivo);
// All n bytes appended, or false.
bool AcrescentaArquivo(std::intptr_t arquivo, const char* dados, std::size_t n);
void FechaArquivo(std::intptr_t arquivo);
// Renames de to para, replacing para.
bool RenomeiaArquivo(const char* de, const char* para);

} // namespace kt772
