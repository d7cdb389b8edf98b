cmake_minimum_required(VERSION 3.20)
# Writes the .def of the import library: the names of the export .def as a
# __stdcall caller's compiler spells them (on i686 VEL_Nome@bytes, on x86-64
# the plain name), read from the library's archive. dlltool -k then makes an
# import library whose decorated symbols import the DLL's plain names.
#   cmake -DNM= -DARQUIVO=<archive> -DDEF=<KT772_32.def> -DSAIDA=<.def> -P DefDecorada.cmake
execute_process(COMMAND ${NM} --defined-only -g "${ARQUIVO}"
                OUTPUT_VARIABLE saida RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${ARQUIVO}")
endif()
string(REGEX MATCHALL "[ \t]T _?VEL_[A-Za-z0-9]+(@[0-9]+)?" achados "${saida}")
set(definidos "")
foreach(a IN LISTS achados)
  string(REGEX MATCH "VEL_[A-Za-z0-9]+" nome "${a}")
  string(REGEX MATCH "@[0-9]+$" sufixo "${a}")
  list(APPEND definidos ${nome})
  set(sufixo_${nome} "${sufixo}")
endforeach()

file(STRINGS "${DEF}" linhas)
set(texto "")
set(faltam "")
foreach(linha IN LISTS linhas)
  string(STRIP "${linha}" nome)
  if(NOT nome MATCHES "^VEL_")
    string(APPEND texto "${linha}\n")
  elseif(nome IN_LIST definidos)
    string(APPEND texto "    ${nome}${sufixo_${nome}}\n")
  else()
    list(APPEND faltam ${nome})
  endif()
endforeach()
if(faltam)
  message(FATAL_ERROR "${DEF} lists names the library does not define: ${faltam}")
endif()

set(antigo "")
if(EXISTS "${SAIDA}")
  file(READ "${SAIDA}" antigo)
endif()
if(NOT antigo STREQUAL texto)
  file(WRITE "${SAIDA}" "${texto}")
endif()
