#!/usr/bin/env bash
# The host's PostgreSQL paths, against the server QALPR_PG_URL names (skipped, exit 77, when it
# names none):
#   postgres_company.sh QALPR demo FOLDER         the demo on a company kept on the server
#   postgres_company.sh QALPR round-trip FROM WORK  the company in FROM copied to the server and
#                                                  back into a fresh folder, every row compared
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
    # It tells each data file as it goes, copied and then compared.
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
  *)
    echo "usage: $0 QALPR demo FOLDER | round-trip FROM WORK" >&2
    exit 2
    ;;
esac
