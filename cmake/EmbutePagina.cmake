# Writes SAIDA, a C++ source that holds the files of the live page as byte
# arrays (cmake -P, from tools/CMakeLists.txt). RECURSOS: PATH|FILE entries
# separated by '!'; the content type follows from the file's extension.
set(corpo "")
set(tabela "")
set(n 0)
string(REPLACE "!" ";" lista "${RECURSOS}")
foreach(recurso IN LISTS lista)
  string(REPLACE "|" ";" partes "${recurso}")
  list(GET partes 0 caminho)
  list(GET partes 1 arquivo)
  get_filename_component(extensao "${arquivo}" LAST_EXT)
  if(extensao STREQUAL ".html")
    set(tipo "text/html; charset=utf-8")
  elseif(extensao STREQUAL ".js")
    set(tipo "text/javascript; charset=utf-8")
  elseif(extensao STREQUAL ".css")
    set(tipo "text/css; charset=utf-8")
  else()
    message(FATAL_ERROR "no content type for ${arquivo}")
  endif()
  file(READ "${arquivo}" hexa HEX)
  string(LENGTH "${hexa}" tamanho)
  math(EXPR tamanho "${tamanho} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hexa "${hexa}")
  string(APPEND corpo "const char R${n}[] = {${hexa} 0};\n")
  string(APPEND tabela "        {\"${caminho}\", \"${tipo}\", R${n}, ${tamanho}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${SAIDA}.novo" "// Made by cmake/EmbutePagina.cmake: do not edit.
#include \"PaginaVivaRecursos.h\"

namespace kt772emu {
namespace {
${corpo}} // namespace

const std::vector<RecursoPagina>& RecursosPagina()
{
    static const std::vector<RecursoPagina> r = {
${tabela}    };
    return r;
}

} // namespace kt772emu
")
file(COPY_FILE "${SAIDA}.novo" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.novo")
