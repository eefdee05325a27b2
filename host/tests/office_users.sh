#!/usr/bin/env bash
# An office starts its own company and its clerks: new-company, then user add, list and remove,
# each refusal leaving the company's users as they were, every row read back with the backend's
# own client (sqlite3, or psql when a server is given).
#   office_users.sh QALPR WORK [postgres]   (postgres: against QALPR_PG_URL; skipped, 77, unset)
set -u
qalpr=$1
work=$2
backend=${3:-sqlite}
if [ "$backend" = postgres ] && [ -z "${QALPR_PG_URL:-}" ]; then
  echo "QALPR_PG_URL is not set: no PostgreSQL server to test against"
  exit 77
fi
rm -rf "$work"
mkdir -p -m 700 "$work"
co=$work/office_$$
fail=0
say() { echo "$*"; fail=1; }
q() {  # one query's rows, fields separated by |
  if [ "$backend" = postgres ]; then
    psql "$QALPR_PG_URL" -XAtq -c "SET search_path TO office_$$; $1"
  else
    sqlite3 "$co/company.db" "$1"
  fi
}
users() { q 'SELECT u."USERID", u."FirstName", u."LastName", u."ViewConfidential", r."PayrollReadOnly",
                    r."ExecutivePayroll", r."ChangeUsers"
             FROM "UserFile" u LEFT JOIN "UserRights" r ON r."UserID" = u."USERID" ORDER BY u."USERID"'; }

if [ "$backend" = postgres ]; then
  out=$("$qalpr" new-company "$co" --postgres "$QALPR_PG_URL" 2>&1) || say "new-company: $out"
else
  out=$("$qalpr" new-company "$co" 2>&1) || say "new-company: $out"
  [ "$(stat -c %a "$co/company.db")" = 600 ] || say "company.db is not 0600"
fi
[ "$(stat -c %a "$co")" = 700 ] || say "the company folder is not 0700"
grep -q "^administrator: ADM, who signs in first" <<<"$out" || say "new-company did not name its administrator: $out"
# The administrator has every payroll right, the executive payroll and the right to change users;
# the federal tables are there for every year shipped.
[ "$(users)" = "ADM|||1|0|1|1" ] || say "the new company's users: $(users)"
[ "$(q 'SELECT COUNT(*) FROM "PRTAXYR"')" -gt 0 ] || say "no federal tax years"

out=$("$qalpr" user add "$co" CLK "Carla Clerk" --rights read-only,ssn 2>&1) || say "user add: $out"
[ "$out" = "added user CLK (Carla Clerk): read-only,ssn" ] || say "user add said: $out"
out=$("$qalpr" user add "$co" EX "Eve Exec" --rights executive,users --user adm 2>&1) || say "user add: $out"
want=$'ADM|||1|0|1|1\nCLK|Carla|Clerk|1|1|0|0\nEX|Eve|Exec|0|0|1|1'
[ "$(users)" = "$want" ] || say "after two adds: $(users)"

# Each refused, the users as they were.
refused() {
  local said=$1
  shift
  if out=$("$qalpr" "$@" 2>&1); then say "qalpr $*: succeeded"; fi
  [[ $out == *"$said"* ]] || say "qalpr $*: $out"
  [ "$(users)" = "$want" ] || say "qalpr $* changed the users: $(users)"
}
refused "qalpr: user CLK may not change the company's users" user add "$co" NEW "New Person" --user CLK
refused "qalpr: user CLK may not change the company's users" user remove "$co" EX --user CLK
refused "the company already has a user CLK" user add "$co" clk "Carla Again"
refused "the user id 'ABCD' is not 1 to 3 letters or digits" user add "$co" ABCD "Long Id"
refused "the user id 'A-B' is not 1 to 3 letters or digits" user add "$co" A-B "Dash Id"
refused "the user's name 'Cher' is not \"First Last\"" user add "$co" CH Cher
refused "is longer than the 20 characters of a first name" user add "$co" LN "Bartholomew-Christopher Long"
refused "'payroll' is not a right (the rights: read-only, setup-read-only, payables-read-only, executive, users, ssn)" \
  user add "$co" PR "Pat Roll" --rights ssn,payroll
refused "a user cannot remove themselves" user remove "$co" ADM
refused "the company has no user ZZ" user remove "$co" ZZ
refused "qalpr: user ZZZ is not a user of the company" user list "$co" --user ZZZ
refused "user add takes a folder, a user id and \"First Last\"" user add "$co" ONE
refused "--rights is for user add" user list "$co" --rights ssn

# The list, as anyone of the company reads it.
out=$("$qalpr" user list "$co" --user CLK 2>&1) || say "user list: $out"
[ "$out" = $'ADM\t \texecutive,users,ssn\nCLK\tCarla Clerk\tread-only,ssn\nEX\tEve Exec\texecutive,users' ] || say "user list: $out"
# The clerk signs in on the company.
out=$("$qalpr" call "$co" GETSSLIMIT 2024 --user clk 2>&1) || say "the clerk's call: $out"

out=$("$qalpr" user remove "$co" ADM --user EX 2>&1) || say "user remove: $out"
[ "$out" = "removed user ADM" ] || say "user remove said: $out"
want=$'CLK|Carla|Clerk|1|1|0|0\nEX|Eve|Exec|0|0|1|1'
[ "$(users)" = "$want" ] || say "after the remove: $(users)"
[ "$(q 'SELECT COUNT(*) FROM "UserRights"')" = 2 ] || say "the removed user's rights stayed"
refused "a user cannot remove themselves" user remove "$co" EX --user EX

# A folder that is not empty is refused and left as it was.
mkdir -m 700 "$work/busy" && echo keep >"$work/busy/notes.txt"
if out=$("$qalpr" new-company "$work/busy" 2>&1); then say "new-company took a folder holding files"; fi
[[ $out == *"is not empty: a new company needs a new or empty folder"* ]] || say "new-company busy: $out"
[ "$(ls -A "$work/busy")" = notes.txt ] || say "new-company left files: $(ls -A "$work/busy")"
[ $fail -eq 0 ] && echo "the office's company and clerks as set up"
exit $fail
