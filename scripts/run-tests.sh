#!/usr/bin/env bash
# Runs every test: first the check that every C++ file is formatted, then
# clang-tidy over the sources under src/ (every file, unless AUBADE_TIDY_BASE
# names a branch or commit: then only what changed since it), then the
# suite of a build folder inside a desktop of its own (a virtual display and a
# PulseAudio daemon with a null sink, stopped afterwards), then the unit and
# logic tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# a short run of each fuzzer. The build folder must be built (make test does).
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."

bash "$here/check-format.sh"

# The whole tree takes some ten minutes of processor time (five on two idle
# cores); what a change touched, seconds.
bash "$here/run-tidy.sh" "$build" "${AUBADE_TIDY_BASE:-}"

"$here/with-desktop.sh" --sound ctest --test-dir "$build" --output-on-failure --timeout 300 </dev/null

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan --output-on-failure </dev/null

bash "$here/run-robustness.sh" build-fuzz </dev/null
