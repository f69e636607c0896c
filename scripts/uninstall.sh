#!/usr/bin/env bash
# Removes an installation of Aubade made by scripts/install.sh: exactly what
# its record names, and the log-on entries and the plain-named links that the
# program's Auto Start and its greeting on return make, when they belong to
# this installation; a watcher of this installation that runs is asked to
# end. The weekday list (list.txt) and the note of the day last greeted stay
# unless --purge is given.
# Usage: scripts/uninstall.sh <install-folder> [--purge]
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/install-common.sh
source "$here/install-common.sh"

{ [ $# -ge 1 ] && [ -n "$1" ]; } || die "usage: uninstall.sh <install-folder> [--purge]"
purge=0
[ "${2:-}" = "--purge" ] && purge=1
[ -d "$1" ] || die "no folder $1"
prefix=$(real_folder "$1")
manifest=$prefix/$MANIFEST_NAME
[ -f "$manifest" ] || die "nothing installed by make install in $prefix"
program=$prefix/aubade
watcher=$prefix/aubade-watch

# A log-on entry goes when it starts this program (by its path or through
# the link), or when it was left disabled; one that starts another copy of
# the program, or another program, stays. Auto Start names the player's
# autorun.desktop, or aubade.desktop where another program's entry holds
# that name; the greeting on return names the watcher's aubade-watch.desktop.
remove_logon_entry() {
  local name=$1 started_program=$2 disabled_name=$3 entry started
  entry=$(config_home)/autostart/$name.desktop
  [ -f "$entry" ] || return 0
  started=$(exec_program "$(entry_value "$entry" Exec)")
  if { [ -n "$started" ] && [ "$started" -ef "$started_program" ]; } ||
    { [ -z "$started" ] && [ "$(entry_value "$entry" Hidden)" = true ] &&
      [ "$(entry_value "$entry" Name)" = "$disabled_name" ]; }; then
    rm -f -- "$entry"
  fi
}

# A link goes when it leads to this program (or watcher).
remove_program_link() {
  local link
  link=$(program_link "$1")
  if [ -L "$link" ] && [ "$link" -ef "$2" ]; then rm -f -- "$link"; fi
}

# The watcher of this installation, when it runs in this session, ends now
# rather than at log-out; another copy's watcher goes on.
end_watcher() {
  local owner
  command -v dbus-send >/dev/null 2>&1 || return 0
  owner=$({ dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:io.github.aubade.Aubade.ReturnWatch \
    2>/dev/null || true; } | awk '/uint32/ { print $2 }')
  [ -n "$owner" ] && [ "/proc/$owner/exe" -ef "$watcher" ] || return 0
  dbus-send --session --type=method_call --dest=io.github.aubade.Aubade.ReturnWatch \
    /io/github/aubade/Aubade/ReturnWatch io.github.aubade.Aubade.ReturnWatch.Quit 2>/dev/null || true
}

# The menu entry, icon and metadata are one set per user. The folder of the
# install that has taken them over since this one put them (empty when they
# are still this one's): they stay for that install.
data_heir() {
  local recorded entry path
  read_manifest "$manifest"
  for entry in "${recorded[@]}"; do
    [[ $entry == f*/applications/aubade.desktop ]] || continue
    [ -f "${entry#f}" ] || return 0
    path=$(unescape_value "$(entry_value "${entry#f}" Path)" && printf .)
    path=${path%.}
    [ "$path" -ef "$prefix" ] || printf '%s' "$path"
    return 0
  done
}

# The folders this install made for the data set pass to the heir's record,
# so that its uninstall removes them.
hand_over_folders() {
  local heir_manifest=$1/$MANIFEST_NAME recorded entry
  [ -f "$heir_manifest" ] || return 0
  read_manifest "$manifest"
  for entry in "${recorded[@]}"; do
    [[ $entry == d* && $entry != "d$prefix" && $entry != "d$prefix"/* ]] || continue
    printf '%s\0' "$entry" >>"$heir_manifest"
  done
}

remove_logon_entry autorun "$program" Aubade
remove_logon_entry aubade "$program" Aubade
remove_logon_entry aubade-watch "$watcher" "Aubade return greeting"
end_watcher
remove_program_link aubade "$program"
remove_program_link aubade-watch "$watcher"
[ $purge = 1 ] && rm -f -- "$prefix/list.txt" "$(data_home)/aubade/last-greeting.txt"
# The links' folder goes when nothing else is in it.
rmdir -- "$(data_home)/aubade" 2>/dev/null || true
heir=$(data_heir && printf .)
heir=${heir%.}
if [ -n "$heir" ]; then
  printf 'The menu entry, icon and metadata stay for the install in %s\n' "$heir"
  hand_over_folders "$heir"
  remove_recorded "$manifest" "$prefix"
else
  remove_recorded "$manifest"
fi
# Purged, the install folder goes too when nothing else is in it, also when
# an earlier install made it and its uninstall left it for the list.
[ $purge = 1 ] && { rmdir -- "$prefix" 2>/dev/null || true; }

if [ -e "$prefix/list.txt" ]; then
  printf 'Removed Aubade from %s; its list.txt stays (make uninstall PURGE=1 removes it)\n' "$prefix"
else
  printf 'Removed Aubade from %s\n' "$prefix"
fi
