# shellcheck shell=bash
# What scripts/install.sh and scripts/uninstall.sh share: where a user's
# desktop files live, how a path is written into a desktop entry, and the
# record of what an installation put where. Sourced, not run.

# The record, kept in the install folder: one entry per thing install made,
# each ended by a NUL byte (a path may hold any other byte): "f<path>" for a
# file or link, "d<path>" for a folder that did not exist before.
# shellcheck disable=SC2034  # read by the scripts that source this file
readonly MANIFEST_NAME=.aubade-installed METAINFO_ID=io.github.aubade.Aubade

die() {
  printf 'aubade: %s\n' "$*" >&2
  exit 1
}

# An XDG base folder: the variable's value when it is an absolute path,
# otherwise the default under the home folder.
xdg_folder() {
  case "$1" in
    /*) printf '%s' "$1" ;;
    *) printf '%s' "$HOME/$2" ;;
  esac
}
data_home() { xdg_folder "${XDG_DATA_HOME:-}" .local/share; }
config_home() { xdg_folder "${XDG_CONFIG_HOME:-}" .config; }

# The plain-named link that stands for the program (or, given "aubade-watch",
# its watcher) in desktop entries when its own path is not plain; the
# program's Auto Start makes the same link.
program_link() { printf '%s/aubade/%s' "$(data_home)" "${1:-aubade}"; }

# An absolute, symlink-free form of an existing folder (kept exact even when
# the name ends in a line break).
real_folder() {
  local real
  real=$(cd -- "$1" && pwd -P && printf .) || return 1
  printf '%s' "${real%$'\n.'}"
}

# True when both of the runners desktops start entries with (GLib's launcher
# and systemd's autostart generator) take the path as it is: none of
# ' " $ ` \ % and no control character.
is_plain() {
  local c1=$'\xc2'[$'\x80'-$'\x9f']  # the C1 controls, as UTF-8
  [[ $1 != *[\'\"\$\`\\%]* && $1 != *[[:cntrl:]]* && $1 != *$c1* ]]
}

# A string value of a desktop entry: backslash and the control characters
# that have an escape take it.
string_value() {
  local value=${1//\\/\\\\}
  value=${value//$'\n'/\\n}
  value=${value//$'\t'/\\t}
  printf '%s' "${value//$'\r'/\\r}"
}

# The Exec value that runs the program at `path` with no arguments: quoted by
# the Desktop Entry rules when it holds a reserved character (inside double
# quotes " ` $ \ take a backslash), then escaped as a string value, with a
# literal % doubled so that it is not read as a field code.
exec_value() {
  local argument=$1
  if [[ $argument == *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]* ]]; then
    local c quoted='"' i
    for ((i = 0; i < ${#argument}; i++)); do
      c=${argument:i:1}
      case "$c" in \" | \` | \$ | \\) quoted+=\\ ;; esac
      quoted+=$c
    done
    argument=$quoted'"'
  fi
  argument=$(string_value "$argument" && printf .)
  argument=${argument%.}
  printf '%s' "${argument//%/%%}"
}

# A string value of a desktop entry with its escapes undone.
unescape_value() {
  local value=$1 plain="" i c
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if [[ $c == \\ ]]; then
      ((i++))
      case "${value:i:1}" in s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; *) c=${value:i:1} ;; esac
    fi
    plain+=$c
  done
  printf '%s' "$plain"
}

# The value of `key` in a desktop entry file, as written (empty when absent).
entry_value() {
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    [[ $line == "$2="* ]] && printf '%s' "${line#"$2="}" && return 0
  done <"$1"
  return 0
}

# The program an Exec value starts: its first argument, with the string
# escapes, the %% field code and the quoting undone. Empty when there is none.
exec_program() {
  local plain i c program=""
  plain=$(unescape_value "$1" && printf .)
  plain=${plain%.}
  plain=${plain//%%/%}
  if [[ $plain == \"* ]]; then
    for ((i = 1; i < ${#plain}; i++)); do
      c=${plain:i:1}
      [[ $c == '"' ]] && break
      if [[ $c == \\ ]]; then
        ((i++))
        c=${plain:i:1}
      fi
      program+=$c
    done
  else
    program=${plain%%[[:space:]]*}
  fi
  printf '%s' "$program"
}

# Reads a record into the array `recorded`, one entry per element.
read_manifest() {
  recorded=()
  local entry
  while IFS= read -r -d '' entry; do recorded+=("$entry"); done <"$1"
}

# Removes what the record at `manifest` names: files first, then the record
# itself, then the folders install made that are empty now, deepest first.
# Whatever else lies in them stays. With `only_under`, what lies elsewhere
# stays too. Links stay: the program's Auto Start may have pointed the link
# at another copy of the program since, so the caller decides.
remove_recorded() {
  local manifest=$1 only_under=${2:-} recorded entry path i
  read_manifest "$manifest"
  for ((i = ${#recorded[@]} - 1; i >= 0; i--)); do
    path=${recorded[i]#?}
    [[ -z $only_under || $path == "$only_under" || $path == "$only_under"/* ]] || unset 'recorded[i]'
  done
  for entry in "${recorded[@]}"; do
    [[ $entry == f* && ! -L ${entry#f} ]] && rm -f -- "${entry#f}"
  done
  rm -f -- "$manifest"
  for ((i = ${#recorded[@]} - 1; i >= 0; i--)); do
    entry=${recorded[i]:-}
    [[ $entry == d* ]] && { rmdir -- "${entry#d}" 2>/dev/null || true; }
  done
  return 0
}
