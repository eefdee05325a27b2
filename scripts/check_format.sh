#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the pinned clang-format (14, Debian 12's) makes of
# it under .clang-format, naming the lines, or includes through ".." (scripts/check_includes.sh).
# Format with: bash scripts/check_format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
bash scripts/check_includes.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run --Werror
