#!/usr/bin/env bash
# Installs Aubade for the current user: the program, its watcher and its tune into a folder
# of the user's (list.txt will live beside them, so the user must be able to
# write there), and the menu entry, the icon and the AppStream metadata under
# the user's data folder ($XDG_DATA_HOME, default ~/.local/share). Every file
# and folder it makes is recorded in <folder>/.aubade-installed, so that
# scripts/uninstall.sh removes exactly those.
# Usage: scripts/install.sh <build-folder> <install-folder>
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/install-common.sh
source "$here/install-common.sh"

[ $# -eq 2 ] || die "usage: install.sh <build-folder> <install-folder>"
build=$1
[ -x "$build/aubade" ] || die "no program in $build: build the target aubade first"
[ -x "$build/aubade-watch" ] || die "no watcher in $build: build the target aubade-watch first"
[ -n "$2" ] || die "no install folder given"

made=()  # the record, written when install ends, whether or not it got through

# Makes a folder and the parents it lacks, recording each one made.
make_folder() {
  local folder=$1 missing=()
  while [ ! -d "$folder" ]; do
    missing=("$folder" "${missing[@]}")
    folder=$(dirname -- "$folder")
  done
  for folder in "${missing[@]}"; do
    mkdir -- "$folder"
    made+=("d$(real_folder "$folder")")
  done
}

# Copies a file into place (its folder made when missing) and records it.
put_file() {
  local source=$1 target=$2
  make_folder "$(dirname -- "$target")"
  install -m 0644 -- "$source" "$target"
  made+=("f$target")
}

# The menu entry: the template with Exec naming `program` (and taking the
# files a file manager opens with it) and Path the install folder, so that a
# start from the menu runs in the program's own folder and is an ordinary
# player.
write_menu_entry() {
  local program=$1 folder=$2 target=$3 line
  make_folder "$(dirname -- "$target")"
  while IFS= read -r line; do
    case "$line" in
      Exec=*) printf 'Exec=%s %%U\n' "$(exec_value "$program")" ;;
      Path=*) printf 'Path=%s\n' "$(string_value "$folder")" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$here/../data/aubade.desktop" >"$target"
  made+=("f$target")
}

# Writes the record beside the program, by way of a temporary.
write_manifest() {
  [ -n "${prefix:-}" ] && [ -d "$prefix" ] || return 0
  [ ${#made[@]} -gt 0 ] || return 0
  printf '%s\0' "${made[@]}" >"$prefix/$MANIFEST_NAME.new"
  mv -f -- "$prefix/$MANIFEST_NAME.new" "$prefix/$MANIFEST_NAME"
}
trap write_manifest EXIT

case "$2" in
  /*) prefix=$2 ;;
  *) prefix=$PWD/$2 ;;
esac
# A previous installation here goes first, files only: the list, the link
# and the log-on entry stay, and a running program keeps its (now unlinked)
# file.
[ -f "$prefix/$MANIFEST_NAME" ] && remove_recorded "$prefix/$MANIFEST_NAME"
make_folder "$prefix"
prefix=$(real_folder "$prefix")

# The program, its watcher and its tune, as the CMake install rules place them.
cmake --install "$build" --prefix "$prefix" >/dev/null
made+=("f$prefix/aubade" "f$prefix/aubade-watch" "f$prefix/default.mp3")
program=$prefix/aubade

share=$(data_home)
for size in 16 22 24 32 48 64 128 256; do
  put_file "$here/../assets/icon/aubade-$size.png" "$share/icons/hicolor/${size}x$size/apps/aubade.png"
done
put_file "$here/../assets/icon/aubade.svg" "$share/icons/hicolor/scalable/apps/aubade.svg"
put_file "$here/../data/$METAINFO_ID.metainfo.xml" "$share/metainfo/$METAINFO_ID.metainfo.xml"

# A path the launchers would mishandle is named through the plain link.
menu_program=$program
if ! is_plain "$program"; then
  menu_program=$(program_link aubade)
  is_plain "$menu_program" || die "the data folder $share needs a plainer name"
  make_folder "$(dirname -- "$menu_program")"
  ln -sfn -- "$program" "$menu_program"
  made+=("f$menu_program")
fi
write_menu_entry "$menu_program" "$prefix" "$share/applications/aubade.desktop"

printf 'Installed Aubade into %s (menu entry, icon and metadata under %s)\n' "$prefix" "$share"
