#!/usr/bin/env bash
# Benchmarks Aubade against the players a user would pick instead
# (gst-play-1.0, Audacious and mpv): time to first audio, end of file to exit, and CPU
# and memory while playing; then the micro-benchmarks of bench/micro when they
# are there, and the watcher's memory and wake-ups while it waits. Writes bench/RESULTS.md and prints the tables.
#   bash bench/run.sh [BUILD_DIR]     (default: build; `make bench` passes it)
# BENCH_RUNS (default 7) and BENCH_FOOTPRINT_RUNS (default BENCH_RUNS) set the
# number of rounds; the footprint rounds take about two minutes each.
# BENCH_BASELINE=/path/to/aubade adds an older build to the audio rounds, as
# "aubade-baseline", to show what a change did.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build_arg="${1:-build}"
case "$build_arg" in /*) build="$build_arg" ;; *) build="$root/$build_arg" ;; esac
runs="${BENCH_RUNS:-7}"
footprint_runs="${BENCH_FOOTPRINT_RUNS:-$runs}"

# The peers and the tools the measurement uses, installed when missing.
install_missing() {
  local -A need=(
    [mpv]=mpv [audacious]=audacious [gst-play-1.0]=gstreamer1.0-plugins-base-apps [gst-launch-1.0]=gstreamer1.0-tools
    [parec]=pulseaudio-utils [pactl]=pulseaudio-utils [pulseaudio]=pulseaudio
    [Xvfb]=xvfb [xdpyinfo]=x11-utils [dbus-daemon]=dbus [python3]=python3 [cmake]=cmake [g++]=g++
  )
  local missing=() tool
  for tool in "${!need[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("${need[$tool]}")
  done
  gst-inspect-1.0 lamemp3enc >/dev/null 2>&1 || missing+=(gstreamer1.0-plugins-good)
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

build_program() {
  if [ ! -x "$build/aubade" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target aubade -j "$(nproc)"
  fi
}

# The test files: a 2 s tone as WAV, and a 60 s one as MP3.
make_media() {
  python3 "$here/system/tone.py" "$media/tone.wav" 2
  python3 "$here/system/tone.py" "$media/long.wav" 60
  gst-launch-1.0 -q filesrc location="$media/long.wav" ! wavparse ! audioconvert \
    ! lamemp3enc target=bitrate bitrate=128 cbr=true ! filesink location="$media/long.mp3"
  rm -f "$media/long.wav"
}

# The Google Benchmark programs of bench/micro, in a Release folder of their
# own; their console table goes to $micro_out. Skipped when absent.
run_micro() {
  : >"$micro_out"
  if [ ! -f "$here/CMakeLists.txt" ] || ! ls "$here"/micro/*.cpp >/dev/null 2>&1; then
    echo "No micro-benchmarks in bench/micro; skipped."
    return 0
  fi
  local dir="$build-micro" targets
  if ! cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DAUBADE_BENCH=ON -DAUBADE_TESTS=OFF \
    >"$dir.log" 2>&1; then
    echo "Micro-benchmarks did not configure (see $dir.log); skipped."
    return 0
  fi
  targets=$(cmake --build "$dir" --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_]*bench[A-Za-z0-9_]*\).*/\1/p')
  if [ -z "$targets" ] || ! cmake --build "$dir" -j "$(nproc)" --target $targets >>"$dir.log" 2>&1; then
    echo "Micro-benchmarks did not build (see $dir.log); skipped."
    return 0
  fi
  local exe
  for exe in $(find "$dir/bench" -maxdepth 2 -type f -perm -u+x -name '*bench*' | sort); do
    echo "== $(basename "$exe")" | tee -a "$micro_out"
    "$exe" --benchmark_min_time=0.2 --benchmark_color=false 2>&1 | tee -a "$micro_out" || true
  done
}

install_missing
build_program

work=$(mktemp -d /tmp/aubade-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
media="$work/media"
mkdir -p "$media"
micro_out="$work/micro.txt"
make_media
# Reports the programs' CPU and peak memory in the footprint rounds.
g++ -std=c++17 -O2 -Wall -Wextra -Wpedantic -Werror -o "$work/rusage_run" "$here/system/rusage_run.cpp"

echo "System benchmarks: $runs rounds (footprint: $footprint_runs), build $build"
"$here/system/session.sh" python3 "$here/system/measure.py" \
  --aubade "$build/aubade" --media "$media" --out "$work/results.json" \
  --runs "$runs" --footprint-runs "$footprint_runs" --rusage-run "$work/rusage_run" \
  ${BENCH_BASELINE:+--also "aubade-baseline=$BENCH_BASELINE"}

run_micro

# The watcher while it waits: its memory and wake-ups over 30 seconds.
watcher_out="$work/watcher.txt"
"$here/system/watch-idle.sh" "$build" "$watcher_out" || echo "The watcher was not measured."

python3 "$here/system/report.py" --results "$work/results.json" --out "$here/RESULTS.md" \
  --micro "$micro_out" --watcher "$watcher_out" --profile "$here/system/STARTUP.md"
