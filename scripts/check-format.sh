#!/usr/bin/env bash
# Checks that C++ sources follow the project's .clang-format.
#   scripts/check-format.sh          every tracked source (what CI runs)
#   scripts/check-format.sh BASE     only the sources changed since the commit BASE (e.g. main)
#   scripts/check-format.sh --fix [BASE]   formats them instead of checking
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi

if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0

if [ $fix -eq 1 ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/korvelika-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/korvelika-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /' >&2
  echo "Run scripts/check-format.sh --fix to format them." >&2
  rm -f /tmp/korvelika-format.$$
  exit 1
fi
rm -f /tmp/korvelika-format.$$
