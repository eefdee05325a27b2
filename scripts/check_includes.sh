#!/usr/bin/env bash
# Fails when a C++ file includes through "..": a quoted include is searched in the including file's
# own folder first, so "../../employees/X.h" would reach past the include roots that keep the layers
# apart. Includes are written from the source root. With no arguments, checks every tracked file
# except the probes that prove this check bites.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' ':!cmake/layer-probes/*')
fi
found=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\.' "${files[@]}" /dev/null || true)
if [ -n "$found" ]; then
  echo "$found"
  echo "check_includes: write includes from the source root, never through \"..\"" >&2
  exit 1
fi
