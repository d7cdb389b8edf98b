cmake_minimum_required(VERSION 3.20)
# Writes the .def files the DLL is made with, from the export .def and the
# names the library's archive defines:
#   SAIDA     the plain names, for the linker: the DLL's export table;
#   DECORADA  the names as a __stdcall caller's compiler spells them (i686:
#             VEL_Nome@bytes), for the import library.
# A listed name that the archive does not define is left out with a warning,
# so that the DLL links while a command is still missing; the export check of
# the Windows tests names what was left out.
#   cmake -DNM= -DARQUIVO=<archive> -DDEF=<KT772_32.def> -DSAIDA= -DDECORADA= -P DefDefinidos.cmake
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
set(plano "")
set(decorado "")
set(faltam "")
foreach(linha IN LISTS linhas)
  string(STRIP "${linha}" nome)
  if(NOT nome MATCHES "^VEL_")
    string(APPEND plano "${linha}\n")
    string(APPEND decorado "${linha}\n")
  elseif(nome IN_LIST definidos)
    string(APPEND plano "    ${nome}\n")
    string(APPEND decorado "    ${nome}${sufixo_${nome}}\n")
  else()
    list(APPEND faltam ${nome})
  endif()
endforeach()
if(faltam)
  list(LENGTH faltam n)
  message(WARNING "KT772_32.dll is made without ${n} listed names that the library does not define yet")
endif()

foreach(par "SAIDA;plano" "DECORADA;decorado")
  list(GET par 0 arquivo)
  list(GET par 1 var)
  set(antigo "")
  if(EXISTS "${${arquivo}}")
    file(READ "${${arquivo}}" antigo)
  endif()
  if(NOT antigo STREQUAL "${${var}}")
    file(WRITE "${${arquivo}}" "${${var}}")
  endif()
endforeach()
