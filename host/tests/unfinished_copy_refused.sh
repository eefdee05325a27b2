#!/usr/bin/env bash
# A folder holding a copy that was stopped midway is refused by call, gui and a copy of another
# company, and so is one others may write, by copy-company and demo; each is left as it was.
set -u
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source" "$work/other" "$work/stopped" "$work/share" "$work/new"
: > "$work/source/company.db"
: > "$work/other/company.db"
: > "$work/stopped/company.db"
printf '%s\n' "$work/source" > "$work/stopped/copy-unfinished.txt"
chmod 1777 "$work/share"
fail=0
expect() {  # expect TEXT COMMAND...
  local text=$1; shift
  if out=$(QT_QPA_PLATFORM=offscreen "$host" "$@" 2>&1); then
    echo "qalpr $*: succeeded"; fail=1
  elif [[ $out != *"$text"* ]]; then
    echo "qalpr $*: $out"; fail=1
  fi
}
unfinished="the folder $work/stopped holds an unfinished copy: remove the folder or copy again"
expect "$unfinished" call "$work/stopped" BrowsePREmp
expect "$unfinished" gui "$work/stopped"
expect "$unfinished" copy-company "$work/other" "$work/stopped"
expect "$unfinished" copy-company "$work/stopped" "$work/new"
expect "the folder $work/share is writable by others: copy into a folder of your own" \
  copy-company "$work/source" "$work/share"
expect "the folder $work/share is writable by others: make the demo in a folder of your own" demo "$work/share"
[ "$(ls -A "$work/stopped")" = "$(printf 'company.db\ncopy-unfinished.txt')" ] ||
  { echo "the stopped copy changed: $(ls -A "$work/stopped")"; fail=1; }
[ -z "$(ls -A "$work/share")" ] || { echo "files left in the shared folder: $(ls -A "$work/share")"; fail=1; }
[ $fail -eq 0 ] && echo "refused, folders untouched"
exit $fail
