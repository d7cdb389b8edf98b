# Reading the one list of exports (src/exports/ListaExportacoes.h) from CMake
# scripts: the generators and the checks of the exported surface.

# One line of the list: name, parameter kinds, 1 when the name has a twin.
set(KT772_LINHA_EXPORTACAO "^KT772_EXPORTA\\(([A-Za-z0-9]+), *\"([A-Z]*)\", *([01])\\)")

# The list's lines, in order; a line the pattern does not read is an error.
function(kt772_linhas_exportacoes lista saida)
  file(STRINGS "${lista}" linhas REGEX "^KT772_EXPORTA\\(")
  foreach(linha IN LISTS linhas)
    if(NOT linha MATCHES "${KT772_LINHA_EXPORTACAO}")
      message(FATAL_ERROR "unreadable line in the export list: ${linha}")
    endif()
  endforeach()
  set(${saida} "${linhas}" PARENT_SCOPE)
endfunction()

# Every exported name, twins included, sorted.
function(kt772_nomes_exportados lista saida)
  kt772_linhas_exportacoes("${lista}" linhas)
  set(nomes "")
  foreach(linha IN LISTS linhas)
    string(REGEX MATCH "${KT772_LINHA_EXPORTACAO}" _ "${linha}")
    list(APPEND nomes "VEL_${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_3)
      list(APPEND nomes "VEL_s${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(SORT nomes)
  set(${saida} "${nomes}" PARENT_SCOPE)
endfunction()
