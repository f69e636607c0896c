#!/usr/bin/env bash
# Renders the program's icon, assets/icon/aubade.svg, to the PNG sizes of the
# hicolor icon theme (assets/icon/aubade-<size>.png). The PNGs are committed:
# the program carries them as its window icon and `make install` copies them,
# so neither needs this script. Needs rsvg-convert (package librsvg2-bin).
# Usage: bash assets/make-icons.sh
set -euo pipefail

icon=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/icon
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icon/aubade.svg" --output "$icon/aubade-$size.png"
done
echo "icons written to $icon"
