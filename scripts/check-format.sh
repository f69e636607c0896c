#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, tools/ or bench/ differs from what
# clang-format makes of it with the repository's .clang-format, and names each
# such file. `clang-format -i <file>` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

mapfile -d '' files < <(find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  sort -z)

unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --style=file --dry-run --Werror -- "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: not formatted by clang-format (run clang-format -i on each):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
