#!/usr/bin/env bash
# make install and make uninstall as a user runs them, into a scratch install
# folder and scratch data and config folders: the files put, the menu entry
# and the metadata checked by their validators, a start from the menu through
# GLib's launcher from / that must be an ordinary player, and an uninstall
# that leaves nothing but list.txt.
# Usage: install-test.sh plain|reserved|hostile <build-folder>
#   plain    - a folder name the menu entry takes as it is
#   reserved - blanks and other reserved characters: quoted in Exec
#   hostile  - quotes, $, `, \ and %: Exec names the plain link
# Needs a display and a sound server (the test command provides both); without
# a display the start from the menu is skipped and the test reports a skip.
set -uo pipefail
export LC_ALL=C

case_name=$1
build=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

scratch=$(mktemp -d /tmp/aubade-install-XXXXXX)
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
case "$case_name" in
  plain) prefix=$scratch/apps/aubade ;;
  reserved) prefix="$scratch/My Apps (été); a&b #1 ~=*?/aubade" ;;
  hostile) prefix="$scratch/it's \"mine\" \$HOME \`id\` \\ 100%/aubade" ;;
  *) echo "unknown case $case_name" >&2 && exit 2 ;;
esac
entry=$XDG_DATA_HOME/applications/aubade.desktop
link=$XDG_DATA_HOME/aubade/aubade
logon=$XDG_CONFIG_HOME/autostart/autorun.desktop
# Auto Start's name where another program's entry holds autorun.desktop.
own_logon=$XDG_CONFIG_HOME/autostart/aubade.desktop
# The greeting on return's entry, and its link, for the watcher.
watch_logon=$XDG_CONFIG_HOME/autostart/aubade-watch.desktop
watch_link=$XDG_DATA_HOME/aubade/aubade-watch
started_pid=""

failures=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failures=$((failures + 1))
}
cleanup() {
  [ -n "$started_pid" ] && kill "$started_pid" 2>/dev/null
  rm -rf -- "$scratch"
}
trap cleanup EXIT

make_aubade() {
  # The program is built already: no deps, no reconfiguring.
  make -C "$source_dir" --no-print-directory -o configure BUILD="$build" PREFIX="$prefix" "$@"
}

# Little-endian integers, for the WAV header.
# shellcheck disable=SC2059 # the format is the bytes made here
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

# A WAV of `seconds` of silence: 8 kHz, 8-bit mono PCM.
write_wav() {
  local samples=$((8000 * $2))
  {
    printf 'RIFF'; le32 $((36 + samples)); printf 'WAVEfmt '; le32 16
    le16 1; le16 1; le32 8000; le32 8000; le16 1; le16 8
    printf 'data'; le32 $samples
    head -c $samples /dev/zero | tr '\0' '\200'
  } >"$1"
}

# Lists what is left under a folder (nothing printed when it is gone).
left_under() { [ -e "$1" ] && find "$1" -mindepth 1 -printf '%P\n' | sort; }

# The visible main window of the program, waited for up to 60 s.
await_window() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name '^Aubade$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && printf '%s' "$id" && return 0
    sleep 0.1
  done
  return 1
}

check_installed() {
  local f
  for f in "$prefix/aubade" "$prefix/aubade-watch" "$prefix/default.mp3" \
    "$prefix/.aubade-installed" "$entry" \
    "$XDG_DATA_HOME/icons/hicolor/scalable/apps/aubade.svg" \
    "$XDG_DATA_HOME/metainfo/io.github.aubade.Aubade.metainfo.xml"; do
    [ -f "$f" ] || fail "not installed: $f"
  done
  for size in 16 22 24 32 48 64 128 256; do
    f=$XDG_DATA_HOME/icons/hicolor/${size}x$size/apps/aubade.png
    [ "$(identify -format %wx%h "$f" 2>/dev/null)" = "${size}x$size" ] || fail "icon $f"
  done
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$XDG_DATA_HOME/metainfo/io.github.aubade.Aubade.metainfo.xml" ||
    fail "appstreamcli validate"
  # A German desktop reads the entry in German, as GLib's launcher and menus read it.
  local german
  german=$(menu_entry_as_read "$entry" de_DE.UTF-8)
  [ "$german" = "Morgendlicher Musikspieler" ] || fail "the menu entry in German reads: $german"
  if [ "$case_name" = hostile ]; then
    [ "$link" -ef "$prefix/aubade" ] || fail "no link to the program"
    grep -qxF "Exec=$link %U" "$entry" || fail "Exec does not name the link: $(grep ^Exec= "$entry")"
  else
    [ ! -e "$link" ] || fail "a link made for a plain path"
  fi
}

# The menu entry's generic name as GLib reads it for a desktop in `locale`;
# empty without GLib's Python bindings (the system's Python, which
# python3-pyatspi brings them to).
menu_entry_as_read() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$2" /usr/bin/python3 -c '
import sys
from gi.repository import Gio
print(Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).get_generic_name())' "$1" 2>&1
}

# The state of the sound stream of process `pid` on the sound server:
# playing, paused (corked: the song has ended) or none.
stream_state() {
  pactl list sink-inputs 2>/dev/null | awk -v pid="\"$1\"" '
    /^Sink Input/ { corked = "" }
    /Corked:/ { corked = $2 }
    $1 == "application.process.id" && $3 == pid { state = corked == "no" ? "playing" : "paused" }
    END { print state ? state : "none" }'
}

# Waits up to 60 s for the stream of `pid` to be in `state`, or for the
# program to end; true when the state came.
await_stream() {
  for _ in $(seq 300); do
    [ "$(stream_state "$1")" = "$2" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Started through the menu entry from /, the program runs in its own folder
# and is still there, window and all, 5 s after its song has played through.
check_menu_start() {
  local song=$scratch/song.wav id
  write_wav "$song" 2
  for _ in 1 2 3 4 5 6 7; do printf '%s\r' "$song"; done >"$prefix/list.txt"
  (cd / && gio launch "$entry") || { fail "gio launch"; return; }
  id=$(await_window) || { fail "no window after the start from the menu"; return; }
  started_pid=$(xdotool getwindowpid "$id")
  [[ $(xprop -id "$id" _NET_WM_ICON) == *"Icon (128 x 128)"* ]] || fail "the window has not the program's icon"
  [ "/proc/$started_pid/exe" -ef "$prefix/aubade" ] || fail "started $(readlink "/proc/$started_pid/exe")"
  [ "/proc/$started_pid/cwd" -ef "$prefix" ] || fail "working folder $(readlink "/proc/$started_pid/cwd")"
  await_stream "$started_pid" playing || fail "the song did not play"
  await_stream "$started_pid" paused || fail "the song did not end"
  sleep 5  # a program in start-up mode closes within a second or two of the end
  kill -0 "$started_pid" 2>/dev/null || fail "the program closed itself: started in start-up mode"
  xdotool search --onlyvisible --pid "$started_pid" --name '^Aubade$' >/dev/null || fail "its window is gone"
  kill "$started_pid"
  for _ in $(seq 100); do kill -0 "$started_pid" 2>/dev/null || break; sleep 0.1; done
  started_pid=""
}

# A log-on entry as Auto Start writes it, starting `program` (in the
# player's entry, unless another is given).
write_logon_entry() {
  local target=${2:-$logon}
  mkdir -p "$(dirname "$target")"
  printf '[Desktop Entry]\nType=Application\nName=Aubade\nExec="%s"\nX-GNOME-Autostart-enabled=true\n' \
    "$1" >"$target"
}

check_uninstalled() {
  [ "$(left_under "$prefix")" = list.txt ] || fail "left in the install folder: $(left_under "$prefix")"
  [ -z "$(left_under "$XDG_DATA_HOME")" ] || fail "left in the data folder: $(left_under "$XDG_DATA_HOME")"
  [ ! -e "$logon" ] || fail "the log-on entry stayed"
  [ ! -e "$own_logon" ] || fail "the log-on entry under Aubade's own name stayed"
  [ ! -e "$watch_logon" ] || fail "the watcher's log-on entry stayed"
}

make_aubade install || fail "make install"
check_installed
skipped=0
if [ -n "${DISPLAY:-}" ]; then check_menu_start; else skipped=1; fi

# What Auto Start, Cancel Auto and the greeting on return leave: entries
# naming the program and the watcher, with links to them beside (made by the
# program here, not by install); entries that were disabled, the player's
# under Aubade's own name beside another program's autorun.desktop, which
# stays; entries naming the link that install made and the watcher's link.
case "$case_name" in
  plain)
    write_logon_entry "$prefix/aubade"
    write_logon_entry "$prefix/aubade-watch" "$watch_logon"
    mkdir -p "$(dirname "$link")" && ln -s "$prefix/aubade" "$link"
    ln -s "$prefix/aubade-watch" "$watch_link"
    ;;
  reserved)
    mkdir -p "$(dirname "$logon")"
    printf '[Desktop Entry]\nType=Application\nName=Aubade\nExec=\nHidden=true\n' >"$own_logon"
    printf '[Desktop Entry]\nType=Application\nName=Aubade return greeting\nExec=\nHidden=true\n' \
      >"$watch_logon"
    write_logon_entry /usr/bin/true
    ;;
  hostile)
    write_logon_entry "$link"
    ln -s "$prefix/aubade-watch" "$watch_link"
    write_logon_entry "$watch_link" "$watch_logon"
    ;;
esac
make_aubade uninstall || fail "make uninstall"
if [ "$case_name" = reserved ]; then
  [ -f "$logon" ] || fail "removed the log-on entry of another program"
  rm -f -- "$logon"
fi
check_uninstalled

# Installed again over the list, twice: one record's worth to remove. An
# install into another folder then takes the menu entry over, so the first
# one's uninstall leaves it; an entry that starts another program stays;
# PURGE=1 takes the list and the folder.
[ -f "$prefix/list.txt" ] || printf 'x\r' >"$prefix/list.txt"
for _ in 1 2; do make_aubade install >/dev/null || fail "make install again"; done
other=$scratch/other
make_aubade install PREFIX="$other" >/dev/null || fail "make install into another folder"
write_logon_entry /usr/bin/true
make_aubade uninstall PURGE=1 || fail "make uninstall PURGE=1"
[ ! -e "$prefix" ] || fail "left after PURGE=1: $(left_under "$prefix")"
[ -f "$logon" ] || fail "removed the log-on entry of another program"
grep -qxF "Path=$other" "$entry" || fail "removed the menu entry of the other install"
make_aubade uninstall PREFIX="$other" >/dev/null || fail "make uninstall of the other install"
[ -z "$(left_under "$XDG_DATA_HOME")" ] || fail "left in the data folder: $(left_under "$XDG_DATA_HOME")"
[ -z "$(left_under "$other")" ] || fail "left in the other folder: $(left_under "$other")"

[ $failures -eq 0 ] || exit 1
[ $skipped -eq 0 ] || { echo "no display: the start from the menu was skipped"; exit 77; }
echo "all checks passed"
