#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the .cpp files under
# src/, with the flags a configured and built folder's compile_commands.json
# records, several files at a time; fails on any finding, printing each
# file's findings whole.
#
#   scripts/run-tidy.sh [build-dir] [base]
#
# Without a base every file is checked (about ten minutes of processor time in
# all). With a base (a branch or commit, e.g. main) only what changed
# since HEAD and the base parted is checked, committed or not, untracked
# included: each changed .cpp file, and each one that includes a changed
# header, directly or through others; a changed .clang-tidy checks them all.
# AUBADE_TIDY_JOBS sets how many run at once (default nproc).
#
# The folder must have been built once: files that include their moc output
# need AUTOMOC's generated headers to be there.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
base="${2:-}"
jobs="${AUBADE_TIDY_JOBS:-$(nproc)}"

if ! command -v clang-tidy >/dev/null; then
  echo "run-tidy: clang-tidy is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "run-tidy: no $build/compile_commands.json; configure and build $build first" >&2
  exit 1
fi

mapfile -d '' files < <(find src -type f -name '*.cpp' -print0 | sort -z)

# The files under src/ that changed since HEAD and the base parted, or
# nothing when the base is not a revision here; then the .cpp files among
# those, and among the files that include one of them, as often as it takes.
changed_since() {
  local fork
  fork="$(git merge-base HEAD "$1" 2>/dev/null)" || return 1
  {
    git diff --name-only --no-renames "$fork" -- src .clang-tidy
    git ls-files --others --exclude-standard -- src
  } | sort -u
}
if [ -n "$base" ]; then
  if ! changed="$(changed_since "$base")"; then
    echo "run-tidy: $base is no revision here; checking every file"
  elif grep -qx '.clang-tidy' <<<"$changed"; then
    echo "run-tidy: .clang-tidy changed since $base; checking every file"
  else
    declare -A affected=()
    while IFS= read -r file; do
      [ -f "$file" ] && affected["$file"]=1
    done <<<"$changed"
    mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
    grown=1
    while [ "$grown" -eq 1 ]; do
      grown=0
      for file in "${sources[@]}"; do
        [ -n "${affected[$file]:-}" ] && continue
        # Project headers are included by their path under src/.
        while IFS= read -r included; do
          if [ -n "${affected[src/$included]:-}" ]; then
            affected["$file"]=1
            grown=1
            break
          fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
      done
    done
    picked=()
    for file in "${files[@]}"; do
      [ -n "${affected[$file]:-}" ] && picked+=("$file")
    done
    echo "run-tidy: ${#picked[@]} of ${#files[@]} files changed since $base, or include what did"
    [ ${#picked[@]} -eq 0 ] && exit 0
    files=("${picked[@]}")
  fi
fi

# One output file per checked file, printed afterwards, so that the findings
# of files checked side by side do not interleave.
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

started=$SECONDS
status=0
# shellcheck disable=SC2016 # the inner script expands its own arguments
printf '%s\0' "${files[@]}" |
  xargs -0 -P "$jobs" -n 1 bash -c '
    out="$2/$(printf %s "$3" | tr / _).txt"
    clang-tidy -p "$1" --quiet "$3" >"$out" 2>&1 || { echo "$3" >>"$2/failed"; }
  ' run-tidy "$build" "$results" || status=$?

if [ -s "$results/failed" ]; then
  mapfile -t failed < <(sort "$results/failed")
  for file in "${failed[@]}"; do
    echo "== $file" >&2
    # clang-tidy's own tally ("N warnings generated.") says nothing more.
    grep -v ' warnings\? generated\.$' "$results/$(printf %s "$file" | tr / _).txt" >&2 || true
  done
  echo "run-tidy: findings in ${#failed[@]} of ${#files[@]} files (listed above)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "run-tidy: clang-tidy did not run to the end (xargs status $status)" >&2
  exit 1
fi
echo "run-tidy: ${#files[@]} files clean ($((SECONDS - started)) s)"
