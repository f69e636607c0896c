#!/usr/bin/env bash
# The watcher's cost while it waits: its resident memory and its wake-ups
# (the context switches of all its threads) over 30 seconds
# (BENCH_WATCH_SECONDS), on a session and a system bus of its own with
# logind and the screensavers standing in. Runs the window test that
# measures it, with the longer window, and writes its measured line.
#   watch-idle.sh BUILD_DIR [OUT_FILE]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:?usage: watch-idle.sh BUILD_DIR [OUT_FILE]}"
out="${2:-/dev/stdout}"
seconds="${BENCH_WATCH_SECONDS:-30}"
tests="$build/tests/window_tests"
[ -x "$tests" ] || { echo "watch-idle: no $tests; build the tests first" >&2; exit 1; }

said=$(AUBADE_IDLE_SECONDS=$seconds "$root/scripts/with-desktop.sh" "$tests" \
  --gtest_filter=ReturnWatch.WaitsWithoutWakingUp 2>&1 || true)
line=$(grep -m 1 '\[ measured \]' <<<"$said" || true)
[ -n "$line" ] || { printf 'watch-idle: nothing measured:\n%s\n' "$said" >&2; exit 1; }
printf '%s\n' "${line#*] }" >"$out"
