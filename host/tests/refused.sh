#!/usr/bin/env bash
# A command the host must refuse: a non-zero exit status and the refusal's own message on standard
# error. A program that cannot start, or that fails for another reason, does not pass.
#   refused.sh PATTERN COMMAND [ARG...]   (PATTERN: an extended regular expression)
set -uo pipefail
pattern=$1
shift
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$@" >/dev/null 2>"$err"
status=$?
if [ "$status" -eq 0 ] || ! grep -Eq -- "$pattern" "$err"; then
  echo "refused.sh: $*: status $status, standard error wanted to match '$pattern':"
  cat "$err"
  exit 1
fi
echo "refused as expected: $(head -1 "$err")"
