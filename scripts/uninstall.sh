#!/usr/bin/env bash
# Removes an installation of Aubade made by scripts/install.sh: exactly what
# its record names, and the log-on entry and the plain-named link that the
# program's Auto Start makes, when they belong to this installation. The
# weekday list (list.txt) stays unless --purge is given.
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

# The log-on entry goes when it starts this program (by its path or through
# the link), or when Cancel Auto left it disabled; one that starts another
# copy of the program, or another program, stays. Auto Start names it
# autorun.desktop, or aubade.desktop where another program's entry holds
# that name.
remove_logon_entry() {
  local entry started name
  for name in autorun aubade; do
    entry=$(config_home)/autostart/$name.desktop
    [ -f "$entry" ] || continue
    started=$(exec_program "$(entry_value "$entry" Exec)")
    if { [ -n "$started" ] && [ "$started" -ef "$program" ]; } ||
      { [ -z "$started" ] && [ "$(entry_value "$entry" Hidden)" = true ] &&
        [ "$(entry_value "$entry" Name)" = Aubade ]; }; then
      rm -f -- "$entry"
    fi
  done
}

# The link goes when it leads to this program; its folder goes when empty.
remove_program_link() {
  local link
  link=$(program_link)
  if [ -L "$link" ] && [ "$link" -ef "$program" ]; then rm -f -- "$link"; fi
  rmdir -- "$(dirname -- "$link")" 2>/dev/null || true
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

remove_logon_entry
remove_program_link
[ $purge = 1 ] && rm -f -- "$prefix/list.txt"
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
