#!/bin/sh
# The sanitizer run: every test built with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer on), then every fuzz target over
# its seed corpus and for 60 s of fresh inputs. Any finding exits non-zero.
#   scripts/sanitiseurs.sh [seconds per fuzz target, 60 by default]
# Build folders: build-asan (gcc) and build-fuzz (clang), beside build/.
set -eu
cd "$(dirname "$0")/.."
SOURCES=$(pwd)
DUREE=${1:-60}
JOBS=$(nproc)
./scripts/installe.sh

LANCEUR=""
if command -v ccache >/dev/null 2>&1; then LANCEUR="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi

echo "== Tests under ASan + UBSan + LSan"
# -O1 keeps the build short and the stacks readable.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Asan $LANCEUR \
  -DCMAKE_CXX_FLAGS_ASAN="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS_ASAN="-fsanitize=address,undefined" >/dev/null
# Set before the build too: the generator that lays out the data tree runs
# in it, instrumented like everything else.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$SOURCES/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build build-asan -j"$JOBS" >build-asan/construction.log 2>&1 \
  || { tail -n 80 build-asan/construction.log; exit 1; }
# The tests that play through the real player (the voice's among them),
# decode sounds brought in or record start GStreamer (in the test or in the editor it runs): they run with
# the full unwinder, slower, so that each leak's stack reaches the library that
# made it and the suppressions can name that library. The other tests keep the
# fast one.
JOUEURS='^(test_lecteurqt|test_formats_son|test_conversion|test_ajouter|test_micro|test_voixespeak|test_module_sonore)$'
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS" -E "$JOUEURS")
(cd build-asan && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure -R "$JOUEURS")
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== Fuzz targets"
cmake -S . -B build-fuzz -DKAVRILO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo $LANCEUR >/dev/null
cmake --build build-fuzz -j"$JOBS" --target fuzz >build-fuzz/construction.log 2>&1 \
  || { tail -n 80 build-fuzz/construction.log; exit 1; }
TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT
# Each target: its seeds once (-runs=0 runs every file of the corpus), then
# fresh inputs for DUREE seconds, the new ones kept in a scratch corpus.
fuzz_un() {
  cible=$1
  semences="$SOURCES/fuzz/corpus/${cible#fuzz_}"
  mkdir -p "$TRAVAIL/$cible"
  if ! build-fuzz/$cible -runs=0 "$semences" >"$TRAVAIL/$cible.semences.log" 2>&1 \
     || ! build-fuzz/$cible -max_total_time="$DUREE" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix="$TRAVAIL/$cible-" "$TRAVAIL/$cible" "$semences" \
          >"$TRAVAIL/$cible.log" 2>&1; then
    echo "FINDING in $cible:"
    tail -n 60 "$TRAVAIL/$cible.semences.log" "$TRAVAIL/$cible.log" 2>/dev/null
    ls "$TRAVAIL"/$cible-* 2>/dev/null
    return 1
  fi
  echo "$cible: $(grep -E '^Done|^#[0-9]+.*DONE' "$TRAVAIL/$cible.log" | tail -n 1)"
}
# As many targets at once as there are processors.
ECHECS=0
CIBLES=$(sed -n 's/^  \(fuzz_[a-z_]*\)$/\1/p' fuzz/CMakeLists.txt)
set -- $CIBLES
while [ $# -gt 0 ]; do
  PIDS=""
  for _ in $(seq "$JOBS"); do
    [ $# -gt 0 ] || break
    fuzz_un "$1" & PIDS="$PIDS $!"
    shift
  done
  for p in $PIDS; do wait "$p" || ECHECS=$((ECHECS + 1)); done
done
if [ "$ECHECS" -ne 0 ]; then
  echo "$ECHECS fuzz target(s) found a fault"
  exit 1
fi
echo "== Sanitizers: no finding"
