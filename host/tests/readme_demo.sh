#!/usr/bin/env bash
# The README's main job as scripts/demo.sh runs it after its build: the host's demo with its default
# folder name, relative, from a fresh current folder. A first run is stopped once its paychecks are
# paid, and the demo is run again on the folder that run left, as a user would after pressing
# Ctrl+C. Fails on a step not "done" and on a non-zero exit status. Before, a folder holding a
# company the demo did not make is refused.
#   readme_demo.sh QALPR WORK   leaves the company in WORK/demo-company
set -euo pipefail
qalpr=$1
work=$2
mkdir -p "${TMPDIR:-/tmp}"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# A folder holding a company the demo did not make is refused and left as it is.
mkdir theirs
echo kept >theirs/company.db
if "$qalpr" demo theirs >refused.log 2>&1; then
  echo "readme_demo.sh: the demo took a folder holding another company" >&2
  exit 1
fi
grep -q "theirs already holds a company that the demo did not make" refused.log ||
  { cat refused.log; exit 1; }
[ "$(ls theirs)" = company.db ] && [ "$(cat theirs/company.db)" = kept ] ||
  { echo "readme_demo.sh: the refused folder was changed" >&2; exit 1; }
rm -rf theirs refused.log

"$qalpr" demo demo-company >stopped.log 2>&1 &
pid=$!
until grep -q '^Paychecks  *done$' stopped.log; do
  if ! kill -0 "$pid" 2>/dev/null; then
    cat stopped.log
    echo "readme_demo.sh: the first run ended before its paychecks were paid" >&2
    exit 1
  fi
  sleep 1
done
kill -KILL "$pid"
wait "$pid" || true

status=0
"$qalpr" demo demo-company >demo.log 2>&1 || status=$?
cat demo.log
if grep -q ' FAILED$' demo.log; then
  echo "readme_demo.sh: a step of the demo failed" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "readme_demo.sh: the demo ended with exit status $status" >&2
  exit 1
fi
# The folder the demo made and its database are its owner's alone.
if [ "$(stat -c %a demo-company)" != 700 ] || [ "$(stat -c %a demo-company/company.db)" != 600 ]; then
  echo "readme_demo.sh: demo-company is $(stat -c %a demo-company), its company.db $(stat -c %a demo-company/company.db)" >&2
  exit 1
fi
