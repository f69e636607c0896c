#!/usr/bin/env bash
# Runs a command with a desktop around it: a virtual display when none is
# given, no session bus but those the command starts, and (with --sound, or
# --sound=pipewire) a sound server with a null sink of its own: PulseAudio,
# or PipeWire with its PulseAudio service.
# Everything started here is stopped again when the command ends.
set -uo pipefail

sound=""
case "${1:-}" in
  --sound) sound=pulseaudio; shift ;;
  --sound=*) sound="${1#--sound=}"; shift ;;
esac
here="$(cd "$(dirname "$0")" && pwd)"

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "${SERVER_PID:-}" ] && { kill "$SERVER_PID" 2>/dev/null; wait "$SERVER_PID" 2>/dev/null; }
  [ -n "${RUNTIME:-}" ] && rm -rf "$RUNTIME"
}
trap cleanup EXIT

# No session bus but the ones the tests start themselves: a player started
# here must never hand its files to one the user runs on the desktop's bus.
unset DBUS_SESSION_BUS_ADDRESS

# The program runs natively on a Wayland session; the suites that want a
# Wayland compositor start their own, and everything else runs on X11.
unset WAYLAND_DISPLAY

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and names it once it is ready, so
  # two desktops started at once never take the same one.
  named=$(mktemp /tmp/aubade-display-XXXXXX)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$named" ] && break; sleep 0.05; done
  number=$(tr -d '[:space:]' <"$named")
  rm -f "$named"
  [ -n "$number" ] || { echo "with-desktop: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
fi

if [ -n "$sound" ]; then
  # A sound server of our own, in a runtime folder of our own, so the tests
  # never touch the user's.
  RUNTIME=$(mktemp -d /tmp/aubade-sound-XXXXXX)
  coproc SERVER { exec "$here/sound-server.sh" "$sound" "$RUNTIME"; }
  SERVER_PID=$SERVER_PID
  read -r -t 60 ready <&"${SERVER[0]}" || ready=""
  [ "$ready" = ready ] || { echo "with-desktop: the $sound server did not start" >&2; exit 1; }
  export XDG_RUNTIME_DIR="$RUNTIME" PULSE_RUNTIME_PATH="$RUNTIME/pulse"
  export PULSE_SERVER="unix:$RUNTIME/pulse/native"
fi

"$@"
