#!/usr/bin/env bash
# The host's PostgreSQL paths, against the server QALPR_PG_URL names (skipped, exit 77, when it
# names none):
#   postgres_company.sh QALPR demo FOLDER         the demo on a company kept on the server
#   postgres_company.sh QALPR round-trip FROM WORK  the company in FROM copied to the server and
#                                                  back into a fresh folder, every row compared
#   postgres_company.sh QALPR schema-mark WORK      two demos from folders of one name, one schema
set -euo pipefail
qalpr=$1
what=$2
if [ -z "${QALPR_PG_URL:-}" ]; then
  echo "QALPR_PG_URL is not set: no PostgreSQL server to test against"
  exit 77
fi
case "$what" in
  demo)
    exec "$qalpr" demo "$3" --postgres "$QALPR_PG_URL"
    ;;
  round-trip)
    from=$3
    work=$4
    rm -rf "$work"
    mkdir -p "$work/server" "$work/back"
    # named as the demo names the schema of a folder "rt_PID": a demo there finds it taken
    schema="demo_rt_$$"
    printf '[Database]\nEngine=PostgreSQL\nURL=%s\nSchema=%s\n' "$QALPR_PG_URL" "$schema" >"$work/server/qalpr.ini"
    "$qalpr" copy-company "$from" "$work/server" 2>"$work/progress.txt"
    # It tells each data file as it goes, copied and then compared, one row as "1 row".
    if grep -Eq ": 1 rows " "$work/progress.txt" || ! grep -Eq ": 1 row \(" "$work/progress.txt"; then
      cat "$work/progress.txt"
      echo "the copy did not tell a data file of one row as \"1 row\"" >&2
      exit 1
    fi
    for step in copied compared; do
      if ! grep -Eq "^$step PREmp: [1-9][0-9]* rows \([0-9]+ of [0-9]+ data files\)\$" "$work/progress.txt"; then
        cat "$work/progress.txt"
        echo "the copy did not tell PREmp $step" >&2
        exit 1
      fi
    done
    "$qalpr" copy-company "$work/server" "$work/back"
    # The copy on the server is a company the host can call into.
    "$qalpr" call "$work/server" GETSSLIMIT 2024
    # A second copy into a company that holds data is refused, and loses nothing.
    if "$qalpr" copy-company "$from" "$work/back"; then
      echo "a copy into a company holding data was not refused" >&2
      exit 1
    fi
    "$qalpr" copy-company "$work/back" "$work/server" && exit 1
    # A demo whose folder's schema holds this company is refused, and its folder names no schema.
    if "$qalpr" demo "$work/rt_$$" --postgres "$QALPR_PG_URL"; then
      echo "a demo on a schema holding another company was not refused" >&2
      exit 1
    fi
    if grep -qi "^Schema=" "$work/rt_$$/qalpr.ini" 2>/dev/null; then
      echo "the refused demo's folder names the other company's schema" >&2
      exit 1
    fi
    # The folder the refused demo made is gone, so nothing marks it as another company's.
    if [ -e "$work/rt_$$" ]; then
      echo "the refused demo left its folder: $(ls -A "$work/rt_$$")" >&2
      exit 1
    fi
    # A folder that was there and empty is left there, empty.
    mkdir "$work/rt_$$"
    "$qalpr" demo "$work/rt_$$" --postgres "$QALPR_PG_URL" && exit 1
    if [ -n "$(ls -A "$work/rt_$$")" ]; then
      echo "the refused demo left files in the folder it was given: $(ls -A "$work/rt_$$")" >&2
      exit 1
    fi
    echo "round trip complete"
    ;;
  schema-mark)
    # A demo stopped once its company is started leaves a schema a later demo from another folder
    # of the same name takes as the demo's: cleared and made again, not refused.
    work=$3
    rm -rf "$work"
    mkdir -p "$work/first" "$work/second"
    for place in first second; do
      "$qalpr" demo "$work/$place/mark_$$" --postgres "$QALPR_PG_URL" >"$work/$place.log" 2>&1 &
      demo=$!
      until grep -q "^Payroll options  *done" "$work/$place.log"; do
        if ! kill -0 $demo 2>/dev/null; then
          cat "$work/$place.log"
          echo "the demo in $place ended before its company was started" >&2
          exit 1
        fi
        sleep 0.2
      done
      kill $demo
      wait $demo || true
    done
    echo "a demo's schema is the demo's"
    ;;
  *)
    echo "usage: $0 QALPR demo FOLDER | round-trip FROM WORK | schema-mark WORK" >&2
    exit 2
    ;;
esac
