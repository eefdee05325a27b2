#!/usr/bin/env bash
# A company folder too long for the paths of its own files (a layout's 144 characters hold the
# folder, "/" and the longest layout name, PrintEarningsDetailVL.rpt: 118 characters of folder) is
# refused up front by demo, new-company and copy-company, and left as it was; one of 118
# characters is taken.
#   long_folder_refused.sh QALPR WORK FROM   FROM: a company to copy
set -u
host=$1
work=$2
from=$3
rm -rf "$work"
mkdir -p -m 700 "$work"
work=$(cd "$work" && pwd -P)
folder_of() {  # a folder under WORK whose path is $1 characters long
  local pad=$(($1 - ${#work} - 1))
  printf '%s/%s' "$work" "$(head -c "$pad" /dev/zero | tr '\0' f)"
}
fits=$(folder_of 118)
longer=$(folder_of 119)
fail=0
refused() {  # what is refused, and the folder that must be left as it was
  local left=$1
  shift
  if out=$("$host" "$@" 2>&1); then
    echo "qalpr $*: succeeded"; fail=1
  elif [[ $out != *"the folder $longer is 119 characters long: a company folder may be at most 118 characters from the root, so that a layout's path ($longer/PrintEarningsDetailVL.rpt) fits the 144 characters that keep it; choose a shorter folder"* ]]; then
    echo "qalpr $*: $out"; fail=1
  fi
  if [ "$left" = absent ] && [ -e "$longer" ]; then echo "qalpr $*: left $longer"; fail=1; fi
  if [ "$left" = empty ] && [ -n "$(ls -A "$longer")" ]; then echo "qalpr $*: left $(ls -A "$longer")"; fail=1; fi
}
refused absent demo "$longer"
refused absent new-company "$longer"
mkdir -m 700 "$longer"
refused empty copy-company "$from" "$longer"
mkdir -m 700 "$fits"
if ! out=$("$host" copy-company "$from" "$fits" 2>&1); then echo "copy into 118 characters: $out"; fail=1; fi
[ $fail -eq 0 ] && echo "refused, folders untouched"
exit $fail
