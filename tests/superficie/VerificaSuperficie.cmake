# Checks the exported surface against the one list of exports: the header
# declares, the .def lists and the shared library exports exactly its names.
#   -DLISTA= -DCABECALHO= -DDEF= [-DBIBLIOTECA= -DNM=]
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ListaExportacoes.cmake)
kt772_nomes_exportados("${LISTA}" esperados)
list(LENGTH esperados n)

set(falhas 0)
function(compara origem achados)
  list(SORT achados)
  list(REMOVE_DUPLICATES achados)
  set(faltam ${esperados})
  list(REMOVE_ITEM faltam ${achados})
  set(sobram ${achados})
  list(REMOVE_ITEM sobram ${esperados})
  if(faltam OR sobram)
    message(SEND_ERROR "${origem}: missing [${faltam}] extra [${sobram}]")
  else()
    list(LENGTH achados m)
    message(STATUS "${origem}: the ${m} names of the list")
  endif()
endfunction()

file(READ "${CABECALHO}" texto)
string(REGEX MATCHALL "KT772_CALL[ \t\n]+VEL_[A-Za-z0-9]+[ \t\n]*\\(" decl "${texto}")
set(nomes "")
foreach(d IN LISTS decl)
  string(REGEX MATCH "VEL_[A-Za-z0-9]+" nome "${d}")
  list(APPEND nomes ${nome})
endforeach()
list(LENGTH nomes nd)
list(REMOVE_DUPLICATES nomes)
list(LENGTH nomes nu)
if(NOT nd EQUAL nu)
  message(SEND_ERROR "${CABECALHO}: a function is declared twice")
endif()
compara("${CABECALHO}" "${nomes}")

file(STRINGS "${DEF}" def REGEX "^[ \t]+VEL_")
string(REGEX REPLACE "[ \t]+" "" def "${def}")
compara("${DEF}" "${def}")

if(BIBLIOTECA)
  execute_process(COMMAND ${NM} -D --defined-only --format=posix "${BIBLIOTECA}"
                  OUTPUT_VARIABLE saida RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${BIBLIOTECA}")
  endif()
  string(REPLACE "\n" ";" simbolos "${saida}")
  set(nomes "")
  foreach(s IN LISTS simbolos)
    # Everything defined and global counts: only the VEL_ names may be ours.
    if(s MATCHES "^([^ ]+) ([A-Za-z]) ")
      set(nome "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "@.*" "" nome "${nome}")
      if(NOT CMAKE_MATCH_2 STREQUAL "A")
        list(APPEND nomes "${nome}")
      endif()
    endif()
  endforeach()
  compara("${BIBLIOTECA}" "${nomes}")
endif()

# Only the boundary calls into the exports: a library object that needs a VEL_
# symbol would take the lock a second time from inside a call, and hang.
#   -DOBJETOS=<the library's objects, separated by |>
if(OBJETOS)
  string(REPLACE "|" ";" objetos "${OBJETOS}")
  foreach(o IN LISTS objetos)
    if(o MATCHES "/Fronteira\\.cpp\\.(o|obj)$")
      continue()
    endif()
    execute_process(COMMAND ${NM} --undefined-only --format=posix "${o}"
                    OUTPUT_VARIABLE saida RESULT_VARIABLE r)
    if(NOT r EQUAL 0)
      message(FATAL_ERROR "${NM} failed on ${o}")
    endif()
    string(REGEX MATCHALL "(^|\n)_?VEL_[A-Za-z0-9]+" chamadas "${saida}")
    if(chamadas)
      string(REGEX REPLACE "\n" "" chamadas "${chamadas}")
      message(SEND_ERROR "${o} calls the exports ${chamadas}: call the internal functions instead")
    endif()
  endforeach()
endif()

# No test hook ships: the whole symbol table, not only the dynamic one, must
# be free of what tests/support/GanchosTeste.cpp and the simulated port give
# test programs. Shared with tests/windows/VerificaExportacoesDll.cmake.
if(BIBLIOTECA)
  include(${CMAKE_CURRENT_LIST_DIR}/GanchosAusentes.cmake)
  kt772_sem_ganchos("${NM}" "${BIBLIOTECA}")
endif()
