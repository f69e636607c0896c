#!/usr/bin/env bash
# What showing a video in the panel costs on X11: the CPU time (user + system,
# from /proc/<pid>/stat) each given build of Aubade spends while it plays 30 s
# of a 640x480 (BENCH_VIDEO_SIZE), 30 frames a second MJPEG video in its video panel, on a virtual X
# display (Xvfb) with no sound server (the silent sink keeps time). Each build
# is given the video as a file to play, then the list entry is clicked (which
# moves the video into the panel) and Play pressed, as a user does.
#   video-cpu.sh AUBADE_BINARY...      BENCH_VIDEO_RUNS rounds each (default 3)
# BENCH_VIDEO_SHOT=FILE keeps a screenshot of the last round's screen (made
# with ImageMagick's import) halfway through, to see where the picture went.
set -euo pipefail

runs="${BENCH_VIDEO_RUNS:-3}"
seconds="${BENCH_VIDEO_SECONDS:-30}"
size="${BENCH_VIDEO_SIZE:-640x480}"
[ $# -gt 0 ] || { echo "usage: video-cpu.sh AUBADE_BINARY..." >&2; exit 1; }
for tool in Xvfb xdotool gst-launch-1.0; do
  command -v "$tool" >/dev/null || { echo "video-cpu: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
finish() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

video="$work/video.avi"
gst-launch-1.0 -q videotestsrc pattern=smpte horizontal-speed=4 num-buffers=$((seconds * 30 + 60)) \
  ! "video/x-raw,width=${size%x*},height=${size#*x},framerate=30/1" ! jpegenc ! avimux ! filesink location="$video"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Clock ticks of user and system time of a process so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One round: seconds of CPU over the 30 s of video in the panel, of the
# program and of the program and the X server together (an X video sink has
# the server do part of its work), as "program/both".
measure() {
  local binary="$1" folder="$work/program" window=""
  rm -rf "$folder" && mkdir -p "$folder"
  cp "$binary" "$folder/aubade"
  cp "$(dirname "$binary")/default.mp3" "$folder/" 2>/dev/null || true
  (cd "$folder" && exec env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    PULSE_SERVER=unix:/nonexistent ./aubade "$video" >/dev/null 2>&1) &
  app_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Form1$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "video-cpu: no window from $binary" >&2; exit 1; }
  sleep 1
  # The list's first entry (the list starts at 8, 88), then Play on the
  # player's buttons (the control strip at 16, 302; the player at 20, 1 in it).
  xdotool mousemove --window "$window" 40 96 click 1
  sleep 0.5
  xdotool mousemove --window "$window" 50 313 click 1
  local start end server_start server_end
  start=$(cpu_ticks "$app_pid")
  server_start=$(cpu_ticks "$xvfb_pid")
  sleep $((seconds / 2))
  [ -n "${BENCH_VIDEO_SHOT:-}" ] && import -window root "$BENCH_VIDEO_SHOT"
  sleep $((seconds - seconds / 2))
  end=$(cpu_ticks "$app_pid")
  server_end=$(cpu_ticks "$xvfb_pid")
  kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v t=$((end - start)) -v s=$((server_end - server_start)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f/%.2f", t / hz, (t + s) / hz }'
}

# The builds take turns, round by round, so that the machine's other load
# falls on each alike.
declare -A values
for _ in $(seq "$runs"); do
  for binary in "$@"; do values[$binary]+="$(measure "$binary") "; done
done
# The median of one column ($1 the program's, $2 both) of a build's runs.
median() {
  printf '%s\n' $1 | awk -F/ -v c="$2" '{ print $c }' | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf '| build | runs | CPU s per %d s of %s video, program/with the X server (each run) | median, program | median, with the X server |\n|---|---|---|---|---|\n' "$seconds" "$size"
for binary in "$@"; do
  printf '| %s | %d | %s| %s | %s |\n' "$binary" "$runs" "${values[$binary]}" \
    "$(median "${values[$binary]}" 1)" "$(median "${values[$binary]}" 2)"
done
