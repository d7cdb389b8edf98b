# What the MinGW-w64 toolchain files share: the compilers of the prefix each
# one sets (KT772_MINGW_PREFIXO) and a search confined to its sysroot.
set(CMAKE_SYSTEM_NAME Windows)

# -DKT772_MINGW_POSIX=ON: the compilers whose threads are POSIX ones (kt772-emu's
# live page needs std::thread, which the default win32 thread model lacks).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KT772_MINGW_POSIX)
if(KT772_MINGW_POSIX)
  set(KT772_MINGW_SUFIXO -posix)
endif()
set(CMAKE_C_COMPILER ${KT772_MINGW_PREFIXO}-gcc${KT772_MINGW_SUFIXO})
set(CMAKE_CXX_COMPILER ${KT772_MINGW_PREFIXO}-g++${KT772_MINGW_SUFIXO})
set(CMAKE_RC_COMPILER ${KT772_MINGW_PREFIXO}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KT772_MINGW_PREFIXO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
