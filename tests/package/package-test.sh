#!/usr/bin/env bash
# The Debian package as people install it: built by Debian's own tools and
# checked by lintian (scripts/build-deb.sh), its files looked over, then
# installed with apt-get, started by a user with a home folder of the test's
# own, and removed again, leaving the machine as it found it.
#
# The installed program, run as root (which may write anywhere) with that
# home: its first start from the menu entry opens the player in /usr/bin,
# makes ~/.config/aubade/list.txt naming the packaged tune and plays it; its
# Auto Start (pressed through AT-SPI, as a screen reader presses it) writes a
# log-on entry naming /usr/bin/aubade; started from the menu again it stays
# after the song; its log-on entry, launched from the home folder, is a
# morning run that closes itself after the song, with the list that
# XDG_CONFIG_HOME points to. Nothing is written under /usr meanwhile, and the
# removal leaves the user's list alone.
#
# Usage: package-test.sh <work-folder>
# The build and lintian always run. The install needs root, apt-get, a display
# and a sound server (the test command gives the last two); without them, or
# when a package named aubade is on the machine already (it is left alone),
# the rest is skipped and the test reports a skip (77).
set -uo pipefail
export LC_ALL=C

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mkdir -p -- "$1"
work=$(cd -- "$1" && pwd)

failures=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failures=$((failures + 1))
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
seconds_since() { awk -v ms=$(($(now_ms) - $1)) 'BEGIN { printf "%.1f", ms / 1000 }'; }

# --- The package, built and linted ------------------------------------------

started=$(now_ms)
deb=$(bash "$source_dir/scripts/build-deb.sh" "$work" "$work/dist" 2 | tail -n 1)
[ -f "$deb" ] || { echo "FAIL: the package was not built, or lintian found errors or warnings" >&2; exit 1; }
printf 'built and linted %s (%s bytes) in %s s\n' "$(basename "$deb")" "$(stat -c %s "$deb")" \
  "$(seconds_since "$started")"

# One version everywhere: the changelog's (the package's), the build's and
# the metadata's latest release.
version=$(dpkg-deb -f "$deb" Version)
cmake_version=$(sed -n 's/^project(aubade VERSION \([^ )]*\).*/\1/p' "$source_dir/CMakeLists.txt")
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source_dir/data/io.github.aubade.Aubade.metainfo.xml" | head -n 1)
{ [ "$version" = "$cmake_version" ] && [ "$version" = "$release" ]; } ||
  fail "versions differ: package $version, CMakeLists.txt $cmake_version, metadata $release"

contents=$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}')
for f in /usr/bin/aubade /usr/bin/aubade-watch /usr/share/aubade/default.mp3 /usr/share/applications/aubade.desktop \
  /usr/share/icons/hicolor/scalable/apps/aubade.svg /usr/share/metainfo/io.github.aubade.Aubade.metainfo.xml \
  /usr/share/man/man1/aubade.1.gz /usr/share/doc/aubade/copyright; do
  grep -qxF "$f" <<<"$contents" || fail "not in the package: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "/usr/share/icons/hicolor/${size}x$size/apps/aubade.png" <<<"$contents" || fail "no ${size}px icon"
done
unpacked=$work/unpacked
rm -rf -- "$unpacked" && dpkg-deb -x "$deb" "$unpacked"
menu_entry=$unpacked/usr/share/applications/aubade.desktop
desktop-file-validate "$menu_entry" || fail "desktop-file-validate"
# A German desktop reads the menu entry in German; the program carries its
# translations inside it.
grep -qxF 'GenericName[de]=Morgendlicher Musikspieler' "$menu_entry" ||
  fail "the menu entry has no German name: $(grep '^GenericName' "$menu_entry")"
grep -qF 'Begrüßt Sie jeden Morgen' "$unpacked/usr/share/metainfo/io.github.aubade.Aubade.metainfo.xml" ||
  fail "the metadata has no German summary"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/io.github.aubade.Aubade.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
# The menu entry starts the program in its own folder: the player.
{ grep -qxF "Exec=/usr/bin/aubade %U" "$menu_entry" && grep -qxF Path=/usr/bin "$menu_entry"; } ||
  fail "the menu entry does not start /usr/bin/aubade in /usr/bin: $(grep -E '^(Exec|Path)=' "$menu_entry")"
# The manual page tells where the list is kept, and renders without a complaint.
manual=$(MANWIDTH=80 man --warnings -l "$unpacked/usr/share/man/man1/aubade.1.gz" 2>&1 >/dev/null)
[ -z "$manual" ] || fail "man warns: $manual"
zcat "$unpacked/usr/share/man/man1/aubade.1.gz" | grep -q '^\.I ~/.config/aubade/list.txt' ||
  fail "the manual page does not name ~/.config/aubade/list.txt"

# --- Installed, started and removed -----------------------------------------

skip() {
  [ $failures -eq 0 ] || exit 1
  echo "$*: the package was built and checked; installing and starting it was skipped"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "not root"
command -v apt-get >/dev/null || skip "no apt-get"
if dpkg-query -W -f='${db:Status-Status}' aubade 2>/dev/null | grep -qv '^not-installed$'; then
  skip "a package named aubade is on this machine already"
fi
[ -n "${DISPLAY:-}" ] || skip "no display"
pactl info >/dev/null 2>&1 || skip "no sound server"
for tool in gio xdotool dbus-daemon; do command -v $tool >/dev/null || skip "no $tool"; done
# The system's Python, which python3-pyatspi is installed for.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"
launcher=$(command -v at-spi-bus-launcher || ls /usr/libexec/at-spi-bus-launcher 2>/dev/null)
[ -n "$launcher" ] || skip "no at-spi-bus-launcher"

scratch=$(mktemp -d /tmp/aubade-package-XXXXXX)
home=$scratch/home
mkdir -p "$home"
program_pid="" bus_pid="" a11y_pid="" to_purge=()

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@" </dev/null
}
# Ends the program, when it still runs, and waits until it has.
stop_program() {
  [ -n "$program_pid" ] || return 0
  kill "$program_pid" 2>/dev/null
  for _ in $(seq 100); do running "$program_pid" || break; sleep 0.1; done
  program_pid=""
}
# What a faulty program wrote into its folders under /usr goes again, so that
# a failed run, too, leaves the machine as it found it: the files made there
# since the install that no package owns.
remove_strays() {
  [ -n "${stamp:-}" ] && [ -f "$stamp" ] || return 0
  local f
  while IFS= read -r -d '' f; do
    dpkg -S "$f" >/dev/null 2>&1 || rm -f -- "$f"
  done < <(find /usr/bin /usr/share/aubade -maxdepth 1 -type f -newer "$stamp" -print0 2>/dev/null)
}
cleanup() {
  stop_program
  [ -n "$a11y_pid" ] && kill "$a11y_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  remove_strays
  [ ${#to_purge[@]} -gt 0 ] && apt_get purge "${to_purge[@]}" >/dev/null
  rm -rf -- "$scratch"
}
trap cleanup EXIT

# A process that ended is gone, or a zombie its parent has not looked at.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) && [ "$state" != Z ]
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
# A weekday list naming `file` for every day, as the program writes it.
write_list() {
  mkdir -p "$(dirname "$1")"
  for _ in 1 2 3 4 5 6 7; do printf '%s\r' "$2"; done >"$1"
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
# Waits up to 60 s for the stream of `pid` to be in `state`; false when the
# program ended first.
await_stream() {
  for _ in $(seq 300); do
    [ "$(stream_state "$1")" = "$2" ] && return 0
    running "$1" || return 1
    sleep 0.2
  done
  return 1
}
# The log-on entry Auto Start wrote: the user's autostart entry named Aubade.
logon_entry() { grep -lx Name=Aubade "$home/.config/autostart/"*.desktop 2>/dev/null | head -n 1 | grep .; }
# True when process `pid` has `file` open.
holds_open() {
  local fd
  for fd in "/proc/$1/fd/"*; do [ "$fd" -ef "$2" ] && return 0; done
  return 1
}
# Waits up to 60 s for `condition` (a command) to hold.
await() {
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  return 1
}

# The user's session: their home, a session bus of the test's own with an
# accessibility bus on it, and no XDG folders but the defaults.
as_user() {
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" \
    DBUS_SESSION_BUS_ADDRESS="$bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PYTHONDONTWRITEBYTECODE=1 "$@"
}
bus_lines=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
  { fail "dbus-daemon did not start"; exit 1; }
bus=$(sed -n 1p <<<"$bus_lines")
bus_pid=$(sed -n 2p <<<"$bus_lines")
as_user "$launcher" --launch-immediately >/dev/null 2>&1 &
a11y_pid=$!

# The process of the installed program, when one runs.
installed_program() {
  local p
  for p in /proc/[0-9]*; do
    [ "$p/exe" -ef /usr/bin/aubade ] && printf '%s' "${p#/proc/}" && return 0
  done
  return 1
}
# Launches the desktop entry `entry` through GLib's launcher from the home
# folder, as the desktop does, and waits for the installed program's window.
launch() {
  (cd "$home" && as_user "$@" gio launch "$entry") || { fail "gio launch $entry"; return 1; }
  for _ in $(seq 600); do
    program_pid=$(installed_program) && break
    sleep 0.1
  done
  [ -n "$program_pid" ] || { fail "gio launch $entry started no /usr/bin/aubade"; return 1; }
  await xdotool search --onlyvisible --pid "$program_pid" --name '^Aubade$' >/dev/null ||
    fail "no window after gio launch $entry"
}

# What was written under /usr since the install, by anyone.
written_under_usr() { find /usr -xdev -newer "$stamp" -print 2>/dev/null | head -n 20; }

# The install, and exactly the packages it brings (aubade, and any that were
# missing of what it needs), which the test purges again.
chmod 0755 "$scratch" && cp "$deb" "$scratch/" && deb=$scratch/$(basename "$deb")
mapfile -t to_install < <(apt-get -s -o DPkg::Lock::Timeout=600 install --no-install-recommends "$deb" 2>/dev/null |
  awk '/^Inst /{print $2}')
grep -qx aubade < <(printf '%s\n' "${to_install[@]}") || { fail "apt-get would not install the package"; exit 1; }
started=$(now_ms)
to_purge=("${to_install[@]}")
apt_get install --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log" >&2; fail "apt-get install"; exit 1; }
printf 'installed %s package(s) in %s s: %s\n' "${#to_install[@]}" "$(seconds_since "$started")" "${to_install[*]}"
stamp=$scratch/stamp
touch "$stamp"

# The first start, from the menu: the player in /usr/bin, the user's list
# made in ~/.config/aubade naming the packaged tune, and the tune playing.
tune=/usr/share/aubade/default.mp3
list=$home/.config/aubade/list.txt
entry=/usr/share/applications/aubade.desktop
if launch; then
  [ "/proc/$program_pid/cwd" -ef /usr/bin ] || fail "the menu entry started it in $(readlink "/proc/$program_pid/cwd")"
  expected=$(for _ in 1 2 3 4 5 6 7; do printf '%s\r' "$tune"; done | od -c)
  [ "$(od -c <"$list" 2>/dev/null)" = "$expected" ] || fail "the first start's list: $(od -c <"$list" 2>&1 | head -n 3)"
  [ "$(stat -c %a "$home/.config/aubade" 2>/dev/null)" = 700 ] || fail "the settings folder is not the user's alone"
  await_stream "$program_pid" playing || fail "the packaged tune did not play"

  # Auto Start writes a log-on entry that names the installed program.
  pressed=no
  for _ in $(seq 100); do
    as_user /usr/bin/python3 "$source_dir/tests/window/atspi-walk.py" "$program_pid" press "Auto Start" >/dev/null 2>&1 &&
      pressed=yes && break
    sleep 0.2
  done
  [ $pressed = yes ] || fail "could not press Auto Start through AT-SPI"
  if await logon_entry >/dev/null && logon=$(logon_entry); then
    started_program=$(sed -n 's/^Exec=//p' "$logon")
    started_program=${started_program#\"}
    [ "${started_program%\"}" = /usr/bin/aubade ] || fail "the log-on entry starts: $(grep ^Exec= "$logon")"
  else
    fail "Auto Start wrote no log-on entry"
  fi
  [ ! -e "$home/.local/share/aubade" ] || fail "a link was made for the plain /usr/bin/aubade"
  stop_program
fi

# Started from the menu again it is the player: still there, window and all,
# 5 s after its song has played through.
song=$scratch/song.wav
write_wav "$song" 2
write_list "$list" "$song"
if launch; then
  await_stream "$program_pid" playing || fail "the song did not play"
  await_stream "$program_pid" paused || fail "the song did not end"
  sleep 5  # a morning run closes within a second or two of the end
  running "$program_pid" || fail "the program started from the menu closed itself: a morning run"
  stop_program
fi

# The log-on entry, launched from the home folder, is a morning run: it plays
# today's song from the list in XDG_CONFIG_HOME, and closes itself.
config=$scratch/config
morning=$scratch/morning.wav
write_wav "$morning" 2
write_list "$config/aubade/list.txt" "$morning"
entry=${logon:-}
if [ -n "$entry" ] && launch XDG_CONFIG_HOME="$config"; then
  [ "/proc/$program_pid/cwd" -ef "$home" ] || fail "the log-on entry started it in $(readlink "/proc/$program_pid/cwd")"
  await_stream "$program_pid" playing || fail "the morning song did not play"
  holds_open "$program_pid" "$morning" ||
    fail "the morning run did not play the song of \$XDG_CONFIG_HOME/aubade/list.txt"
  for _ in $(seq 600); do running "$program_pid" || break; sleep 0.1; done
  running "$program_pid" && fail "the morning run did not close itself after the song"
  program_pid=""
fi

written=$(written_under_usr)
[ -z "$written" ] || fail "written under /usr: $written"

# The removal takes the package's files and leaves the user's.
started=$(now_ms)
apt_get purge "${to_purge[@]}" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt-get purge"; }
printf 'removed in %s s\n' "$(seconds_since "$started")"
to_purge=()
{ [ ! -e /usr/bin/aubade ] && [ ! -e /usr/share/aubade ]; } || fail "the removal left the program or its tune"
[ -f "$list" ] || fail "the removal took the user's list"

[ $failures -eq 0 ] || exit 1
echo "all checks passed"
