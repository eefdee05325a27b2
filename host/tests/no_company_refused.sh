#!/usr/bin/env bash
# A folder without a company is refused by call, gui and copy-company, and left as it was.
set -u
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/empty2"
fail=0
for cmd in "call $work/empty BrowsePREmp" "gui $work/empty" "copy-company $work/empty $work/empty2"; do
  if out=$(QT_QPA_PLATFORM=offscreen "$host" $cmd 2>&1); then
    echo "qalpr $cmd: succeeded"; fail=1
  elif [[ $out != *"there is no company in '$work/empty' (no company.db)"* ]]; then
    echo "qalpr $cmd: $out"; fail=1
  fi
  for d in empty empty2; do
    if [ -n "$(ls -A "$work/$d")" ]; then echo "qalpr $cmd left files in $d: $(ls -A "$work/$d")"; fail=1; fi
  done
done
[ $fail -eq 0 ] && echo "refused, folders untouched"
exit $fail
