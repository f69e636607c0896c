#!/usr/bin/env bash
# Builds the libFuzzer targets in a clang build folder and runs each one for a
# while on a scratch copy of its seed corpus; fails on the first crash or
# broken invariant. New inputs a run finds stay in the scratch copy, never in
# the repository; a crashing input is kept under <build-dir>/fuzz-artifacts/.
#
#   scripts/run-robustness.sh [build-dir]       # default build-fuzz, 30 s per fuzzer
#   AUBADE_FUZZ_SECONDS=3600 AUBADE_FUZZ_JOBS=4 scripts/run-robustness.sh build-fuzz
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-build-fuzz}")"
seconds="${AUBADE_FUZZ_SECONDS:-30}"
jobs="${AUBADE_FUZZ_JOBS:-1}"
fuzzers=(list_file window_region)

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAUBADE_FUZZ=ON -DAUBADE_TESTS=OFF -DAUBADE_WERROR=ON >/dev/null
cmake --build "$build" --target "${fuzzers[@]/#/fuzz_}"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/aubade-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# Halt on the first finding: UBSan findings abort too, so libFuzzer sees them.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
for name in "${fuzzers[@]}"; do
  corpus="$scratch/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  cp "$here/tests/fuzz/corpus/$name/." "$corpus" -r
  echo "== fuzz_$name: ${seconds} s, ${jobs} job(s), seeds from tests/fuzz/corpus/$name"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts")
  if [ "$jobs" -gt 1 ]; then
    args+=(-fork="$jobs" -ignore_crashes=0)
  fi
  if ! (cd "$scratch" && "$build/tests/fuzz/fuzz_$name" "${args[@]}" "$corpus"); then
    echo "!! fuzz_$name failed; the input is in $artifacts" >&2
    status=1
  fi
done
exit "$status"
