#!/usr/bin/env bash
# Runs a command inside a desktop of the benchmark's own: a virtual X display,
# a session bus, and a PulseAudio daemon in a runtime folder of its own, whose
# default sink is a null sink named bench_null. The sink's monitor is what the
# benchmarks record. All are stopped again when the command ends, whatever its
# outcome.
#   session.sh COMMAND [ARGS...]
set -uo pipefail

# The rate the test files are written at, so the server never resamples them.
RATE=${BENCH_RATE:-44100}

xvfb_pid=""
pulse_pid=""
bus_pid=""
runtime=""
cleanup() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$runtime" ] && rm -rf "$runtime"
}
trap cleanup EXIT

start_display() {
  local display="" n
  for n in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  [ -n "$display" ] || { echo "session: no free X display number" >&2; return 1; }
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  unset WAYLAND_DISPLAY
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "session: Xvfb did not come up" >&2
  return 1
}

# The null sink renders only as often as its clients' latency asks; the
# recorder asks for a few milliseconds, so what a player writes appears on the
# monitor within that time (see bench/RESULTS.md, "Method").
start_sound() {
  runtime=$(mktemp -d /tmp/aubade-bench-XXXXXX)
  export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse"
  export PULSE_SERVER="unix:$runtime/pulse/native"
  mkdir -p "$runtime/pulse"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
    --load="module-native-protocol-unix socket=$runtime/pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=bench_null rate=$RATE channels=2" \
    --load="module-always-sink" >"$runtime/pulse.log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl info >/dev/null 2>&1 || { echo "session: PulseAudio did not come up" >&2; cat "$runtime/pulse.log" >&2; return 1; }
  pactl set-default-sink bench_null >/dev/null
}

# Every desktop session has a session bus, and Qt asks it at start-up whether
# accessibility is on. Without one, the bus library would try to launch one
# (a fork and exec of dbus-launch from a process of Qt's size), a cost no
# user's log-on pays.
start_bus() {
  local address="unix:path=$runtime/bus"
  bus_pid=$(dbus-daemon --session --address="$address" --fork --print-pid=1) ||
    { echo "session: the session bus did not start" >&2; return 1; }
  export DBUS_SESSION_BUS_ADDRESS="$address"
}

start_display || exit 1
start_sound || exit 1
start_bus || exit 1
"$@"
