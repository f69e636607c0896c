#!/usr/bin/env bash
# Regenerates the player's committed assets: skin.bmp, glyphs/*.png and
# default.mp3. Builds the generator in tools/make-assets, runs it headless and
# encodes its WAV output to MP3.
# Usage: bash assets/make-assets.sh   (build folder: $AUBADE_ASSETS_BUILD or build-assets)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
assets="$repo/assets"
build=${AUBADE_ASSETS_BUILD:-"$repo/build-assets"}

cmake -S "$repo/tools/make-assets" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

# The generator paints with Qt headless; Qt wants a private runtime folder.
runtime="$build/runtime"
mkdir -p -m 700 "$runtime"
wav="$build/default.wav"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$build/make-assets" "$assets" "$wav"

# 128 kbit/s keeps the tune well under half a megabyte.
if command -v gst-launch-1.0 >/dev/null; then
  gst-launch-1.0 -q filesrc location="$wav" ! wavparse ! audioconvert \
    ! lamemp3enc target=bitrate bitrate=128 cbr=true ! xingmux ! id3v2mux ! filesink location="$assets/default.mp3"
else
  lame --quiet -b 128 "$wav" "$assets/default.mp3"
fi

echo "assets written to $assets"
