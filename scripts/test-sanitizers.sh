#!/usr/bin/env bash
# The library under stress: every test built with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails), a short run of each libFuzzer
# target over its corpus, valgrind's memcheck over the end-to-end and unit
# tests of the ordinary build, and ThreadSanitizer over a program that calls
# the library from several threads at once.
#
#   bash scripts/test-sanitizers.sh [asan] [fuzz] [valgrind] [tsan]    (default: all four)
#
# Builds into build-asan/ (clang), build-tsan/ (clang, the library alone) and, for valgrind, build/ (the ordinary build of scripts/test.sh).
# SEGUNDOS_FUZZ sets each target's run (default 20 s).
set -euo pipefail
cd "$(dirname "$0")/.."

etapas=("$@")
[ ${#etapas[@]} -gt 0 ] || etapas=(asan fuzz valgrind tsan)
quer() { local e; for e in "${etapas[@]}"; do [ "$e" = "$1" ] && return 0; done; return 1; }

bash scripts/deps.sh clang libclang-rt-14-dev valgrind

nucleos=$(nproc)
CLANG_C=$(command -v clang || command -v clang-14)
CLANG_CXX=$(command -v clang++ || command -v clang++-14)

# Any report ends the program with a failure; nothing is only printed.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=report_objects=1

if quer asan || quer fuzz; then
  sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  # The shared library links with --no-undefined, so the sanitizers' runtime is
  # the shared one, for it and for every program alike.
  runtime=$("$CLANG_CXX" --print-runtime-dir)
  ligacao="$sanitizadores -shared-libsan -Wl,-rpath,$runtime"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER="$CLANG_C" -DCMAKE_CXX_COMPILER="$CLANG_CXX" \
    -DCMAKE_C_FLAGS="$sanitizadores" -DCMAKE_CXX_FLAGS="$sanitizadores -O1" \
    -DCMAKE_EXE_LINKER_FLAGS="$ligacao" -DCMAKE_SHARED_LINKER_FLAGS="$ligacao" \
    -DKT772_FUZZ=ON >/dev/null
  cmake --build build-asan
fi

if quer asan; then
  echo "== unit, integration and end-to-end tests under ASan+UBSan"
  # Reports go to files, so that those of child processes (the virtual
  # printer the end-to-end tests start) count as well as the tests' own.
  informes=$PWD/build-asan/informes
  rm -rf "$informes"; mkdir -p "$informes"
  estado=0
  ASAN_OPTIONS=$ASAN_OPTIONS:log_path=$informes/asan UBSAN_OPTIONS=$UBSAN_OPTIONS:log_path=$informes/ubsan \
    ctest --test-dir build-asan --output-on-failure -j "$nucleos" -L '^(unidade|integracao|e2e|emulador)$' || estado=$?
  if compgen -G "$informes/*" >/dev/null; then
    for f in "$informes"/*; do echo "---- $f"; head -n 60 "$f"; done
    estado=1
  fi
  [ "$estado" -eq 0 ] || exit "$estado"
fi

if quer fuzz; then
  segundos=${SEGUNDOS_FUZZ:-20}
  # All targets at once: the run takes the time of one, whatever the cores.
  declare -A pids novos
  for alvo in build-asan/fuzz/fuzz_*; do
    [ -x "$alvo" ] || continue
    nome=$(basename "$alvo")
    corpus=fuzz/corpus/${nome#fuzz_}
    echo "== $nome: ${segundos} s over $corpus"
    # New inputs go to a scratch folder: the corpus in the repo stays as it is.
    novos[$nome]=$(mktemp -d)
    "$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-asan/fuzz/$nome-" "${novos[$nome]}" "$corpus" 2>"build-asan/fuzz/$nome.log" &
    pids[$nome]=$!
  done
  falhou=0
  for nome in "${!pids[@]}"; do
    if wait "${pids[$nome]}"; then
      echo "$nome: $(grep -E '^stat::number_of_executed_units' "build-asan/fuzz/$nome.log" || true)"
    else
      echo "---- $nome failed"; tail -n 60 "build-asan/fuzz/$nome.log"; falhou=1
    fi
    rm -rf "${novos[$nome]}"
  done
  [ "$falhou" -eq 0 ] || exit 1
fi

if quer valgrind; then
  # The ordinary build: valgrind cannot run what ASan instrumented.
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build
  # Every test program of the end-to-end and unit tests, run once whole.
  mapfile -t programas < <(ctest --test-dir build -N -V -L 'e2e|unidade' 2>/dev/null |
    sed -n 's/^[0-9]*: Test command: \([^ ]*\).*/\1/p' | sort -u)
  # One log per process, children included (the virtual printer): any error
  # or definite or indirect leak in any of them fails the run.
  registros=$PWD/build/valgrind
  for p in "${programas[@]}"; do
    case "$p" in */cmake|*/ctest) continue ;; esac
    echo "== valgrind $(basename "$p")"
    rm -rf "$registros"; mkdir -p "$registros"
    estado=0
    valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
      --show-leak-kinds=definite,indirect --track-origins=yes --trace-children=yes \
      --trace-children-skip='/bin/*,/usr/bin/*' --log-file="$registros/%p.log" \
      "$p" --gtest_brief=1 || estado=$?
    # A log without a summary is a child that went on to run a program not
    # traced (the shell of popen): nothing of it ran under valgrind.
    ruins=$(grep -l 'ERROR SUMMARY: [1-9]' "$registros"/*.log || true)
    if [ "$estado" -ne 0 ] || [ -n "$ruins" ]; then
      for f in ${ruins:-"$registros"/*.log}; do echo "---- $f"; head -n 80 "$f"; done
      exit 1
    fi
    echo "$(grep -l 'ERROR SUMMARY: 0 errors' "$registros"/*.log | wc -l) processes, no error, no leak"
  done
fi
if quer tsan; then
  echo "== several threads at once under ThreadSanitizer"
  # Only what the program needs: the library's objects, no tests, no tools.
  # They are linked into the program with the static runtime (clang 14's
  # shared TSan runtime does not start on this kernel).
  tsan="-fsanitize=thread -fno-omit-frame-pointer -g -O1"
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER="$CLANG_C" -DCMAKE_CXX_COMPILER="$CLANG_CXX" \
    -DCMAKE_C_FLAGS="$tsan" -DCMAKE_CXX_FLAGS="$tsan" \
    -DKT772_TESTES=OFF -DKT772_FERRAMENTAS=OFF >/dev/null
  cmake --build build-tsan --target kt772_nucleo
  "$CLANG_C" $tsan -Iinclude -c tests/fios/TresFios.c -o build-tsan/tres_fios.o
  "$CLANG_CXX" -fsanitize=thread build-tsan/tres_fios.o build-tsan/libkt772_nucleo.a -lutil -lpthread \
    -o build-tsan/tres_fios
  # Any report is a failure, even one the program would survive.
  TSAN_OPTIONS=halt_on_error=1:exitcode=66:second_deadlock_stack=1 build-tsan/tres_fios
fi
echo "== stress checks passed: ${etapas[*]}"
