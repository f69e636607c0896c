#!/usr/bin/env bash
# Runs a sound server of a test's own in the runtime folder given, with a null
# sink "aubade_null" as the default output, until it is stopped (SIGTERM or
# SIGINT). Prints "ready" once clients can play into the sink.
#   sound-server.sh pulseaudio|pipewire RUNTIME_DIR [--sink-later] [--sink-muted-at PERCENT]
# With --sink-later the server comes up with no output (only the null stand-in
# a server makes while it has none, "auto_null") and "ready" means it answers
# with that stand-in, as a server at log-on does before its outputs are made;
# a line "sink" on standard input then makes the null sink, and "sink ready"
# follows once it is the default output.
# With --sink-muted-at the null sink comes muted at that level, as an output
# the user left so the evening before comes back at log-on: set before any
# client can reach it (under PulseAudio), or before it is made the default.
# The socket is RUNTIME_DIR/pulse/native for both kinds, so a client needs only
# XDG_RUNTIME_DIR=RUNTIME_DIR (or PULSE_SERVER=unix:RUNTIME_DIR/pulse/native).
set -uo pipefail
kind="$1"
runtime="$2"
sink_later=""
muted_at=""
shift 2
while [ $# -gt 0 ]; do
  case "$1" in
    --sink-later) sink_later=yes ;;
    --sink-muted-at) muted_at="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
mkdir -p "$runtime/pulse"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
# PipeWire's own configuration and state stay in the runtime folder too.
export XDG_CONFIG_HOME="$runtime/config" XDG_STATE_HOME="$runtime/state"
export XDG_DATA_HOME="$runtime/data" HOME="${HOME:-$runtime}"

# Each server runs in a process group of its own, and the whole group is
# stopped: PipeWire's three daemons and their bus are children of
# dbus-run-session, which would leave them running if only it were stopped.
pids=()
stop() {
  for p in "${pids[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  exit 0
}
trap stop TERM INT EXIT

case "$kind" in
  pulseaudio)
    # One start-up script, in order: the sink and its state come before the
    # socket, so no client ever sees the sink otherwise.
    {
      if [ -z "$sink_later" ]; then
        echo "load-module module-null-sink sink_name=aubade_null"
        if [ -n "$muted_at" ]; then
          echo "set-sink-volume aubade_null $((muted_at * 65536 / 100))"
          echo "set-sink-mute aubade_null 1"
        fi
      fi
      echo "load-module module-native-protocol-unix socket=$runtime/pulse/native auth-anonymous=1"
      echo "load-module module-always-sink"
    } >"$runtime/pulseaudio.pa"
    setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
      -F "$runtime/pulseaudio.pa" >"$runtime/pulseaudio.log" 2>&1 &
    pids+=($!)
    ;;
  pipewire)
    # WirePlumber needs a session bus; the bus lives as long as the servers.
    setsid dbus-run-session -- bash -c '
      pipewire & wireplumber & pipewire-pulse & wait' >"$runtime/pipewire.log" 2>&1 &
    pids+=($!)
    ;;
  *)
    echo "unknown sound server: $kind" >&2
    exit 2
    ;;
esac

# Ready once the sink is the default output and answers for its level (under
# PipeWire the session manager sets the default a moment after the sink comes).
await_default_sink() {
  for _ in $(seq 200); do
    pactl set-default-sink aubade_null >/dev/null 2>&1
    [ "$(pactl get-default-sink 2>/dev/null)" = aubade_null ] &&
      pactl get-sink-volume @DEFAULT_SINK@ >/dev/null 2>&1 && break
    sleep 0.05
  done
}
make_sink() {
  pactl load-module module-null-sink sink_name=aubade_null >/dev/null
  if [ -n "$muted_at" ]; then
    pactl set-sink-volume aubade_null "$muted_at%"
    pactl set-sink-mute aubade_null 1
  fi
  await_default_sink
}

for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || { echo "the $kind server did not come up" >&2; exit 1; }
if [ -n "$sink_later" ]; then
  # Ready once the stand-in is there to be recorded (under PipeWire it comes a
  # moment after the first answer).
  for _ in $(seq 200); do
    [ "$(pactl get-default-sink 2>/dev/null)" = auto_null ] && break
    sleep 0.05
  done
  echo ready
  # A trapped signal ends the read, so the server still stops at once.
  while read -r request; do
    [ "$request" = sink ] && { make_sink; echo "sink ready"; }
  done
elif [ "$kind" = pipewire ]; then
  make_sink
  echo ready
else
  await_default_sink
  echo ready
fi
while :; do sleep 1 & wait $!; done
