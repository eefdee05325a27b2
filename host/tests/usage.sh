#!/usr/bin/env bash
# The host's usage as one table: each command's --help and --version answer on standard output
# with status 0; a usage error goes to standard error with a usage line, status 2, and makes
# nothing in the current folder (no "./--help").
#   usage.sh QALPR WORK
set -uo pipefail
qalpr=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
failed=0

# row STATUS STREAM PATTERN ARG...   (STREAM: out or err, the other one must stay empty)
row() {
  local status=$1 stream=$2 pattern=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$qalpr" "$@" >out.txt 2>err.txt
  local got=$?
  local other=err
  [ "$stream" = out ] || other=out
  if [ "$got" -ne "$status" ] || ! grep -Eq -- "$pattern" "$stream.txt" || [ -s "$other.txt" ]; then
    echo "qalpr $*: status $got (wanted $status), $stream wanted to match '$pattern'"
    echo "--- out:"; cat out.txt; echo "--- err:"; cat err.txt
    failed=1
  fi
  rm -f out.txt err.txt
}

row 0 out '^usage: qalpr demo FOLDER \[--postgres URL\]$'            demo --help
row 0 out '^usage: qalpr copy-company FROM TO$'                       copy-company --help
row 0 out '^usage: qalpr new-company FOLDER \[--postgres URL\]$'     new-company --help
row 0 out '^usage: qalpr user add\|remove\|list FOLDER'                user --help
row 0 out '^usage: qalpr call FOLDER PROCEDURE'                       call --help
row 0 out '^usage: qalpr gui FOLDER \[PROCEDURE\] \[--user ID\]$'     gui -h
row 0 out '^usage: qalpr list$'                                       list --help
row 0 out '^exported procedures:$'                                    --help
row 0 out '^qalpr [0-9]+\.[0-9]+\.[0-9]+$'                            --version
row 0 out '^module [0-9.]+ \(interface [0-9]+\): /.*libqalpr\.so$'    demo --version
row 0 out '^qalpr [0-9]+\.'                                           call --version
row 2 err '^qalpr: a command is missing$'
row 2 err '^qalpr: unknown command .frobnicate.'                      frobnicate
row 2 err '^usage: qalpr list$'                                       list extra
row 2 err '^usage: qalpr demo FOLDER'                                 demo
row 2 err '^qalpr: demo takes one folder'                             demo --postgres
row 2 err '^usage: qalpr copy-company FROM TO$'                       copy-company one
row 2 err '^qalpr: new-company takes one folder'                      new-company
row 2 err '^qalpr: user takes add, remove or list$'                   user change co ID
row 2 err '^qalpr: user remove takes a folder and a user id$'         user remove co
row 2 err '^qalpr: --user needs a user id$'                           user list co --user
row 2 err '^qalpr: --script needs a script file$'                     call co SelectCheckFormat --script
row 2 err '^qalpr: no display: set DISPLAY, or QT_QPA_PLATFORM=offscreen$' gui co

if [ -n "$(ls -A)" ]; then
  echo "usage.sh: the commands left $(ls -A) in the current folder"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "usage table passed"
exit "$failed"
