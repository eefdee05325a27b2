#!/usr/bin/env bash
# What CI's test command and the main job cost on a fresh clone of this repository's HEAD, without a
# compiler cache, on the cores given (default 0,1: a two-core machine like CI's):
#   bash scripts/measure_ci.sh [CORES] [ci|demo ...]
# Prints wall-clock and CPU minutes (user + system) of `.ci/run` (its build and tests apart) and of
# `scripts/demo.sh` to its last line. Run it on a quiet machine: other work on those cores counts.
set -euo pipefail
cores=${1:-0,1}
shift || true
jobs=("${@:-ci demo}")
read -r -a jobs <<<"${jobs[*]}"
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qalpr_measure.XXXXXX")
trap 'rm -rf "$work"' EXIT
bash "$repo/scripts/setup.sh"

measure() {  # label command...
  local label=$1
  shift
  local dir="$work/$label" log="$work/$label.log" times="$work/$label.times"
  git clone -q "$repo" "$dir"
  local TIMEFORMAT='%R %U %S'
  if ! { time (cd "$dir" && CCACHE_DISABLE=1 CI=true taskset -c "$cores" "$@" >"$log" 2>&1); } 2>"$times"; then
    echo "$label: failed; its last lines:" >&2
    tail -40 "$log" >&2
    # The clone goes with the work folder; the failed tests' own output is what says why.
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/qalpr_measure_failed.XXXXXX")
    cp "$log" "$kept/"
    find "$dir/build" -name LastTest.log -exec cp --backup=numbered {} "$kept/" \; 2>/dev/null || true
    echo "$label: its log and the tests' output are kept in $kept" >&2
    return 1
  fi
  read -r wall user sys <"$times"
  awk -v l="$label" -v w="$wall" -v u="$user" -v s="$sys" -v c="$cores" \
    'BEGIN { printf "%-5s on cores %s: %5.1f min wall, %6.1f CPU-min\n", l, c, w / 60, (u + s) / 60 }'
  grep -o 'test.sh: [a-z]* took [0-9]* s' "$log" | awk '{ printf "      %s %5.1f min wall\n", $2, $4 / 60 }' || true
}

echo "$(git -C "$repo" log -1 --format='%h %s' | cut -c1-100)"
for job in "${jobs[@]}"; do
  case "$job" in
    ci) measure ci bash .ci/run ;;
    demo) measure demo bash scripts/demo.sh ;;
    *) echo "usage: $0 [CORES] [ci|demo ...]" >&2; exit 2 ;;
  esac
done
