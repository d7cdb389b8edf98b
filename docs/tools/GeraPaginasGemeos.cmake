# Writes the page of every string twin (docs/VEL_s<Name>.md) from the one list
# of exports and the command's declaration in the public header, so that a
# twin's page always has its command's parameters, in order, as texts.
#
#   cmake -P docs/tools/GeraPaginasGemeos.cmake               rewrite the pages
#   cmake -DVERIFICA=1 -P docs/tools/GeraPaginasGemeos.cmake  fail if one is stale
#
# LISTA, CABECALHO and DOCS may be given; they default to this tree's.
get_filename_component(raiz "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT LISTA)
  set(LISTA "${raiz}/src/exports/ListaExportacoes.h")
endif()
if(NOT CABECALHO)
  set(CABECALHO "${raiz}/include/kt772.h")
endif()
if(NOT DOCS)
  set(DOCS "${raiz}/docs")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ListaExportacoes.cmake)
kt772_linhas_exportacoes("${LISTA}" linhas)
file(READ "${CABECALHO}" cabecalho)

# How a twin turns each kind of text into its command's argument.
set(conversao_T "passed unchanged")
set(conversao_D "passed unchanged: the caller's buffer, as the command takes it")
set(conversao_C "its first byte is passed as the `char`; the rest of the text is not read, and an empty text passes the character 0")
set(conversao_N "read as a decimal number and passed as the `int32_t`")
set(conversao_U "read as a decimal number and passed as the `uint32_t`; a negative value passes as its 32-bit two's complement, so \"-1\" is 4294967295")
set(conversao_B "read as a decimal number, of which the low 8 bits are passed as the byte code: \"255\" and \"-1\" both pass 0xFF, \"256\" passes 0x00")

set(falhas "")
set(quantas 0)
foreach(linha IN LISTS linhas)
  string(REGEX MATCH "${KT772_LINHA_EXPORTACAO}" _ "${linha}")
  set(nome "${CMAKE_MATCH_1}")
  set(tipos "${CMAKE_MATCH_2}")
  if(NOT CMAKE_MATCH_3)
    continue()
  endif()
  set(comando "VEL_${nome}")
  set(gemeo "VEL_s${nome}")

  if(NOT cabecalho MATCHES "KT772_CALL[ \t\r\n]+${comando}[ \t\r\n]*\\(([^)]*)\\)")
    message(FATAL_ERROR "${CABECALHO} does not declare ${comando}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " declaracao "${CMAKE_MATCH_1}")
  string(STRIP "${declaracao}" declaracao)
  if(declaracao STREQUAL "void")
    set(declaracao "")
  endif()
  string(REPLACE "," ";" parametros "${declaracao}")
  list(LENGTH parametros n)
  string(LENGTH "${tipos}" nt)
  if(NOT n EQUAL nt)
    message(FATAL_ERROR "${comando}: the header has ${n} parameters, the list ${nt}")
  endif()

  set(sinopse "")
  set(tabela "")
  set(temNumero FALSE)
  set(i 0)
  foreach(p IN LISTS parametros)
    string(STRIP "${p}" p)
    string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" parametro "${p}")
    string(SUBSTRING "${tipos}" ${i} 1 k)
    if(k STREQUAL "D")
      list(APPEND sinopse "char* ${parametro}")
    else()
      list(APPEND sinopse "const char* ${parametro}")
    endif()
    if(k MATCHES "[NUB]")
      set(temNumero TRUE)
    endif()
    string(APPEND tabela "| `${parametro}` | ${conversao_${k}} |\n")
    math(EXPR i "${i} + 1")
  endforeach()
  list(JOIN sinopse ", " sinopse)
  if(n EQUAL 0)
    set(sinopse "void")
  endif()

  set(pagina "# ${gemeo}\n\n## NAME\n\n")
  string(APPEND pagina "${gemeo} - ${comando} with its arguments given as texts\n\n")
  string(APPEND pagina "## SYNOPSIS\n\n```c\n#include <kt772.h>\n\nint32_t ${gemeo}(${sinopse});\n```\n\n")
  string(APPEND pagina "## DESCRIPTION\n\n")
  if(n EQUAL 0)
    string(APPEND pagina "The string twin of [${comando}](${comando}.md), for callers that can only pass "
                         "texts. ${comando} takes no arguments, so ${gemeo} is the very same operation: "
                         "it calls ${comando} and returns its result.\n\n")
  else()
    string(APPEND pagina "The string twin of [${comando}](${comando}.md), for callers that can only pass "
                         "texts. It calls ${comando} with the same arguments in the same order, each "
                         "converted from its text:\n\n")
    string(APPEND pagina "| Parameter | Passed to ${comando} |\n|---|---|\n${tabela}\n")
    string(APPEND pagina "A NULL text reads as an empty one.")
    if(temNumero)
      string(APPEND pagina " A decimal number is read the way `atoi` reads it: leading white space (blank, "
                           "tab, line feed, vertical tab, form feed, carriage return) is skipped, one "
                           "optional `+` or `-` is taken, then decimal digits up to the first other byte; "
                           "a text without digits reads as 0, and a value beyond the 32-bit range stops at "
                           "its limit (2147483647 or -2147483648).")
    endif()
    string(APPEND pagina "\n\nThe twin adds no check, no error code and no state: everything the call does "
                         "is done by ${comando}, as its page tells.\n\n")
  endif()
  string(APPEND pagina "## RETURN VALUE\n\nWhat ${comando} returns, unchanged.\n\n")
  string(APPEND pagina "## ERRORS\n\nThose of ${comando}; the twin stores no code of its own.")
  if(tipos MATCHES "C")
    string(APPEND pagina " A character text is not refused for its length: only its first byte counts, "
                         "and an empty text passes the character 0, which ${comando} then judges like "
                         "any other character.")
  endif()
  string(APPEND pagina "\n\n## SEE ALSO\n\n[${comando}](${comando}.md), "
                       "[the string twins](README.md#string-twins), [error codes](error-codes.md)\n")

  set(arquivo "${DOCS}/${gemeo}.md")
  math(EXPR quantas "${quantas} + 1")
  if(VERIFICA)
    set(atual "")
    if(EXISTS "${arquivo}")
      file(READ "${arquivo}" atual)
    endif()
    if(NOT atual STREQUAL pagina)
      list(APPEND falhas "${gemeo}")
    endif()
  else()
    set(atual "")
    if(EXISTS "${arquivo}")
      file(READ "${arquivo}" atual)
    endif()
    if(NOT atual STREQUAL pagina)
      file(WRITE "${arquivo}" "${pagina}")
    endif()
  endif()
endforeach()

if(falhas)
  list(JOIN falhas " " falhas)
  message(FATAL_ERROR "twin pages out of date: ${falhas}\n"
                      "Rewrite them with: cmake -P docs/tools/GeraPaginasGemeos.cmake")
endif()
message(STATUS "${quantas} twin pages in ${DOCS}")
