#!/usr/bin/env bash
# Holds the layering the build relies on:
#   - the program's own subsystems (src/schedule, src/player, src/volume,
#     src/autostart) include no Qt, GStreamer, GLib or ALSA header: they reach
#     those libraries only through the platform layer's headers;
#   - the Qt-free core (the files given after the source folder, as the build
#     lists them) includes none either, and of the project's own headers only
#     its own, so nothing pulls those libraries in through a back door.
# Prints every offending include as file:line and fails when there is one.
#
#   scripts/check-layers.sh <source-dir> [core files...]
set -euo pipefail

source_dir="$(cd "${1:?usage: check-layers.sh <source-dir> [core files...]}" && pwd)"
shift
core_files=("$@")

# A direct include of Qt (<QString>, <QtCore/...>), GStreamer, GLib or ALSA.
foreign='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|gst/|glib|gio/|gobject/|alsa/)'
program_folders=(schedule player volume autostart)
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

mapfile -t program_files < <(cd "$source_dir" && for folder in "${program_folders[@]}"; do
  find "src/$folder" -type f \( -name '*.cpp' -o -name '*.h' \); done | sort)
check_foreign "${program_files[@]/#/$source_dir/}"
if [ "${#core_files[@]}" -gt 0 ]; then
  check_foreign "${core_files[@]}"
  check_core_includes "${core_files[@]}"
fi

if [ "$failures" -gt 0 ]; then
  echo "layering broken: $failures include(s) above cross a layer" >&2
  exit 1
fi
echo "layering holds: ${#program_files[@]} program files (src/{$(IFS=,; echo "${program_folders[*]}")})" \
  "and ${#core_files[@]} core files include no Qt, GStreamer, GLib or ALSA header"
