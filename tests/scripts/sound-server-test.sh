#!/usr/bin/env bash
# The test sound server, of either kind, comes up with its null sink as the
# default output and, once stopped, leaves no process of its own behind (a
# server left running would live on past the test run, one more each time).
#   sound-server-test.sh pulseaudio|pipewire
set -uo pipefail
kind="$1"
here="$(cd "$(dirname "$0")" && pwd)"
server="$here/../../scripts/sound-server.sh"
command -v "$kind" >/dev/null 2>&1 || { echo "SKIP: $kind is not installed"; exit 77; }

runtime=$(mktemp -d /tmp/aubade-sound-server-test-XXXXXX)
fail() { echo "FAIL: $*"; exit 1; }

# The processes that run in this test's runtime folder, found by their
# environment: their ids, and a line for each with its command.
server_pids() {
  grep -lsz "^XDG_RUNTIME_DIR=$runtime\$" /proc/[0-9]*/environ 2>/dev/null |
    cut -d/ -f3 | while read -r pid; do
      [ "$pid" != "$$" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" != Z ] && echo "$pid"
    done
}
describe() {
  local pid
  for pid in "$@"; do
    echo "$pid: $({ tr '\0\n' '  ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
  done
}

exec 3< <(bash "$server" "$kind" "$runtime" 2>&1)
script_pid=$!
ready=""
while IFS= read -r -t 30 line <&3; do
  [ "$line" = ready ] && { ready=yes; break; }
done
[ -n "$ready" ] || fail "the $kind server did not come up"
[ "$(XDG_RUNTIME_DIR=$runtime PULSE_SERVER=unix:$runtime/pulse/native pactl get-default-sink)" = aubade_null ] ||
  fail "the null sink is not the default output"
[ -n "$(server_pids)" ] || fail "no server process found by its runtime folder"

kill -TERM "$script_pid"
for _ in $(seq 100); do
  [ -z "$(server_pids)" ] && break
  sleep 0.1
done
mapfile -t left < <(server_pids)
if [ ${#left[@]} -gt 0 ]; then
  found=$(describe "${left[@]}")
  kill -9 "${left[@]}" 2>/dev/null
  fail "still running after the server was stopped:"$'\n'"$found"
fi
rm -rf "$runtime"
echo "PASS: the $kind server came up with its sink and stopped whole"
