#!/usr/bin/env bash
# Runs a command with a desktop around it: a virtual display when none is
# given, and (with --sound) a PulseAudio daemon with a null sink of its own.
# Everything started here is stopped again when the command ends.
set -uo pipefail

sound=0
if [ "${1:-}" = "--sound" ]; then sound=1; shift; fi

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null
  [ -n "${RUNTIME:-}" ] && rm -rf "$RUNTIME"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

if [ "$sound" = 1 ]; then
  # A sound server of our own, in a runtime folder of our own, so the tests
  # never touch the user's.
  RUNTIME=$(mktemp -d /tmp/aubade-pulse-XXXXXX)
  export XDG_RUNTIME_DIR="$RUNTIME" PULSE_RUNTIME_PATH="$RUNTIME/pulse"
  export PULSE_SERVER="unix:$RUNTIME/pulse/native"
  mkdir -p "$RUNTIME/pulse"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load="module-native-protocol-unix socket=$RUNTIME/pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=aubade_null" \
    --load="module-always-sink" >"$RUNTIME/pulse.log" 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink aubade_null >/dev/null 2>&1 || true
fi

"$@"
