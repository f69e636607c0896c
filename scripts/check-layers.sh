#!/usr/bin/env bash
# Holds the layering the build relies on:
#   - the program's own subsystems (src/schedule, src/player, src/volume,
#     src/autostart, src/settings, src/watch) include no Qt, GStreamer, GLib, ALSA or libpulse header: they reach
#     those libraries only through the platform layer's headers;
#   - the Qt-free core (the files given after the source folder, as the build
#     lists them) includes none either, and of the project's own headers only
#     its own, so nothing pulls those libraries in through a back door;
#   - src/app reaches no GStreamer, ALSA or libpulse header;
#   - the platform layer includes no program header, its foundation
#     (src/platform/core) only its own headers, and nothing but the process
#     entry includes the composition root (src/platform/runtime);
#   - GStreamer and GLib headers only in the engine (src/platform/media), ALSA
#     and libpulse headers only in the mixer (src/platform/mixer), D-Bus headers only in
#     the desktop integration (src/platform/desktop).
# Prints every offending include as file:line and fails when there is one.
#
#   scripts/check-layers.sh <source-dir> [core files...]
set -euo pipefail

source_dir="$(cd "${1:?usage: check-layers.sh <source-dir> [core files...]}" && pwd)"
shift
core_files=("$@")

# A direct include of Qt (<QString>, <QtCore/...>), GStreamer, GLib, ALSA or libpulse.
foreign='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|gst/|glib|gio/|gobject/|alsa/|pulse/)'
program_folders=(schedule player volume autostart settings watch)
failures=0

report() {
  echo "$1"
  failures=$((failures + 1))
}

# Every include of a foreign library's header in the given files.
check_foreign() {
  local file line
  for file in "$@"; do
    while IFS= read -r line; do
      report "${file#"$source_dir"/}:${line%%:*}: ${line#*:}"
    done < <(grep -nE "$foreign" "$file" || true)
  done
}

# Every include of a project header (quoted, "folder/Name.h") that the core does not hold.
check_core_includes() {
  local file line header
  for file in "$@"; do
    while IFS= read -r line; do
      header="$(sed -E 's/.*"([^"]+)".*/\1/' <<<"${line#*:}")"
      if ! printf '%s\n' "${core_files[@]}" | grep -qxF "$source_dir/src/$header"; then
        report "${file#"$source_dir"/}:${line%%:*}: ${line#*:} (not a header of the core)"
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  done
}

# Every include in the files under `folder` (from src/) that matches `pattern`,
# except in the folders given after it.
check_includes_under() {
  local folder="$1" pattern="$2" why="$3" file line
  shift 3
  while IFS= read -r file; do
    local skip=""
    for allowed in "$@"; do
      [[ "$file" == "src/$allowed" || "$file" == "src/$allowed/"* ]] && skip=yes
    done
    [ -n "$skip" ] && continue
    while IFS= read -r line; do
      report "$file:${line%%:*}: ${line#*:} ($why)"
    done < <(grep -nE "$pattern" "$source_dir/$file" || true)
  done < <(cd "$source_dir" && find "src${folder:+/$folder}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

mapfile -t program_files < <(cd "$source_dir" && for folder in "${program_folders[@]}"; do
  find "src/$folder" -type f \( -name '*.cpp' -o -name '*.h' \); done | sort)
check_foreign "${program_files[@]/#/$source_dir/}"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
check_includes_under app "$include[<\"](gst/|alsa/|pulse/)" "the window reaches the engine and the mixer through the layer"
check_includes_under platform "$include\"(app|schedule|player|volume|autostart|settings|watch)/" \
  "the layer knows nothing of the program"
check_includes_under platform/core "$include\"platform/(controls|media|mixer|autostart|region|desktop|runtime)/" \
  "the foundation includes only its own headers"
check_includes_under "" "$include\"platform/runtime/" "only the process entry composes the program" \
  main.cpp platform/runtime
check_includes_under "" "$include[<\"](gst/|glib|gio/|gobject/)" "GStreamer belongs to the engine" \
  platform/media
check_includes_under "" "$include[<\"](alsa|pulse)/" "ALSA and libpulse belong to the mixer" \
  platform/mixer
check_includes_under "" "$include[<\"](QDBus|QtDBus)" "D-Bus belongs to the desktop integration" \
  platform/desktop
if [ "${#core_files[@]}" -gt 0 ]; then
  check_foreign "${core_files[@]}"
  check_core_includes "${core_files[@]}"
fi

if [ "$failures" -gt 0 ]; then
  echo "layering broken: $failures include(s) above cross a layer" >&2
  exit 1
fi
echo "layering holds: ${#program_files[@]} program files (src/{$(IFS=,; echo "${program_folders[*]}")})" \
  "and ${#core_files[@]} core files include no Qt, GStreamer, GLib or ALSA header; the window," \
  "the layer, its foundation, the composition root, GStreamer, ALSA and D-Bus keep to their rooms"
