# Man pages made from docs/ and tools/README.md by docs/tools/GeraManuais.py
# with go-md2man: section 3 for every export, kt772(7) (with the settings and
# the trace), kt772(1), kt772-emu(1).
# KT772_MANUAIS: AUTO (when go-md2man and Python are there), ON (required), OFF.
set(KT772_MANUAIS AUTO CACHE STRING "Build the man pages (AUTO, ON, OFF)")
set(KT772_PASTA_MANUAIS "")
if(NOT WIN32 AND KT772_MANUAIS)
  find_program(KT772_GO_MD2MAN go-md2man)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(KT772_GO_MD2MAN AND Python3_Interpreter_FOUND)
    set(KT772_PASTA_MANUAIS ${CMAKE_CURRENT_BINARY_DIR}/man)
  elseif(NOT KT772_MANUAIS STREQUAL "AUTO")
    message(FATAL_ERROR "KT772_MANUAIS=${KT772_MANUAIS} needs go-md2man and Python 3")
  else()
    message(STATUS "go-md2man or Python 3 not found: no man pages")
  endif()
endif()

if(KT772_PASTA_MANUAIS)
  include(GNUInstallDirs)
  include(${CMAKE_CURRENT_LIST_DIR}/ListaExportacoes.cmake)
  kt772_nomes_exportados(${CMAKE_CURRENT_SOURCE_DIR}/src/exports/ListaExportacoes.h KT772_NOMES)
  set(paginas "")
  set(fontes "")
  foreach(nome IN LISTS KT772_NOMES)
    list(APPEND paginas ${KT772_PASTA_MANUAIS}/man3/${nome}.3)
    list(APPEND fontes ${CMAKE_CURRENT_SOURCE_DIR}/docs/${nome}.md)
  endforeach()
  list(APPEND paginas ${KT772_PASTA_MANUAIS}/man7/kt772.7
       ${KT772_PASTA_MANUAIS}/man1/kt772.1 ${KT772_PASTA_MANUAIS}/man1/kt772-emu.1)
  foreach(f docs/README.md docs/link-layer.md docs/error-codes.md docs/trace.md tools/README.md
          src/exports/ListaExportacoes.h docs/tools/GeraManuais.py)
    list(APPEND fontes ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  add_custom_command(
    OUTPUT ${paginas}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/docs/tools/GeraManuais.py
            --raiz ${CMAKE_CURRENT_SOURCE_DIR} --saida ${KT772_PASTA_MANUAIS}
            --versao ${PROJECT_VERSION} --md2man ${KT772_GO_MD2MAN}
    DEPENDS ${fontes}
    COMMENT "Making the man pages from docs/")
  add_custom_target(kt772_manuais ALL DEPENDS ${paginas})
  install(DIRECTORY ${KT772_PASTA_MANUAIS}/ DESTINATION ${CMAKE_INSTALL_MANDIR})
endif()
