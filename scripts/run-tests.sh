#!/usr/bin/env bash
# Runs every test of a build folder inside a desktop of its own: a virtual
# display and a PulseAudio daemon with a null sink, stopped afterwards.
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/with-desktop.sh" --sound ctest --test-dir "$build" --output-on-failure --timeout 300 </dev/null
