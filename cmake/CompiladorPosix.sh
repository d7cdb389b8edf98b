#!/bin/sh
# Compiler launcher of the Windows tools (-DKT772_MINGW_POSIX=ON): runs the
# command with the MinGW-w64 compiler of POSIX threads in place of the tree's
# one (i686-w64-mingw32-g++ -> i686-w64-mingw32-g++-posix), after any other
# launcher (ccache) given before it. The DLL keeps the tree's compiler.
#   CompiladorPosix.sh [LAUNCHER...] COMPILER ARGS...
# The arguments are rotated once, the first compiler among them replaced.
n=$# i=0 trocado=""
while [ "$i" -lt "$n" ]; do
  a=$1
  shift
  i=$((i + 1))
  if [ -z "$trocado" ]; then
    case $a in
      *-w64-mingw32-g++ | *-w64-mingw32-gcc) a=$a-posix trocado=1 ;;
      *-w64-mingw32-g++-win32 | *-w64-mingw32-gcc-win32) a=${a%-win32}-posix trocado=1 ;;
      *-w64-mingw32-g++-posix | *-w64-mingw32-gcc-posix) trocado=1 ;;
    esac
  fi
  set -- "$@" "$a"
done
[ -n "$trocado" ] || { echo "CompiladorPosix.sh: no MinGW-w64 compiler in: $*" >&2; exit 1; }
exec "$@"
