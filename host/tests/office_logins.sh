#!/usr/bin/env bash
# An office's stations sign in to the server with logins of their own, set up as the README's
# office section says: the owner's login makes the company (new-company), a clerk's login with
# the grants works at a station folder of its own, and a login without them is told the server
# refused access.
#   office_logins.sh QALPR WORK   (against QALPR_PG_URL, a login that may make roles; 77 when unset)
set -u
qalpr=$1
work=$2
if [ -z "${QALPR_PG_URL:-}" ]; then
  echo "QALPR_PG_URL is not set: no PostgreSQL server to test against"
  exit 77
fi
rm -rf "$work"
mkdir -p -m 700 "$work"
co=$work/office_$$
schema=office_$$
owner=qt_owner_$$ clerks=qt_clerks_$$ clerk=qt_clerk_$$ stranger=qt_stranger_$$
fail=0
say() { echo "$*"; fail=1; }
admin() { psql "$QALPR_PG_URL" -XAtq -v ON_ERROR_STOP=1 -c "SET client_min_messages = warning; $1"; }
as_login() { sed -E "s#^(postgresql://)([^@/]*@)?#\1$1@#" <<<"$QALPR_PG_URL"; }
# A station's own folder: the company folder's qalpr.ini with the station's login.
station() {
  mkdir -m 700 "$work/$1"
  sed -E "s#^URL=.*#URL=$(as_login "$2")#" "$co/qalpr.ini" >"$work/$1/qalpr.ini"
  chmod 600 "$work/$1/qalpr.ini"
}
cleanup() {
  admin "DROP SCHEMA IF EXISTS $schema CASCADE" >/dev/null 2>&1
  for r in $clerk $stranger $clerks $owner; do
    admin "DROP OWNED BY $r CASCADE; DROP ROLE $r" >/dev/null 2>&1
  done
}
trap cleanup EXIT

# The server's administrator, as the README says.
admin "CREATE ROLE $owner LOGIN; CREATE ROLE $clerks NOLOGIN; CREATE ROLE $clerk LOGIN IN ROLE $clerks;
       CREATE ROLE $stranger LOGIN; CREATE SCHEMA $schema AUTHORIZATION $owner;
       GRANT USAGE ON SCHEMA $schema TO $clerks;
       ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $schema
         GRANT SELECT, INSERT, UPDATE, DELETE, TRIGGER ON TABLES TO $clerks;
       ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $schema
         GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO $clerks" || { echo "cannot set up the logins"; exit 1; }

out=$("$qalpr" new-company "$co" --postgres "$(as_login $owner)" 2>&1) || say "new-company: $out"
out=$("$qalpr" user add "$co" CLK "Carla Clerk" --user ADM 2>&1) || say "user add: $out"
tables=$(admin "SELECT count(*) FROM pg_tables WHERE schemaname = '$schema' AND tableowner <> '$owner'")
[ "$tables" = 0 ] || say "tables not the owner's: $tables"
# What every station writes besides the data files, made by the owner: the clerks never make a table.
made=$(admin "SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables WHERE schemaname = '$schema'
              AND tablename IN ('_qal_lock_holder', '_qal_copies', '_qal_copy_log', 'PRTimHdBak', 'PRTimDetBak',
                                'PRHcDetBak')")
[ "$made" = "PRHcDetBak,PRTimDetBak,PRTimHdBak,_qal_copies,_qal_copy_log,_qal_lock_holder" ] ||
  say "the owner's new company lacks: $made"

station carla $clerk
station other $stranger
out=$("$qalpr" call "$work/carla" GETSSLIMIT 2024 --user CLK 2>&1) || say "the clerk's call: $out"
out=$("$qalpr" user list "$work/carla" --user CLK 2>&1) || say "the clerk's user list: $out"
[[ $out == *"Carla Clerk"* ]] || say "the clerk's user list: $out"
if out=$("$qalpr" call "$work/other" GETSSLIMIT 2024 --user CLK 2>&1); then say "a login without the grants signed in"; fi
[[ $out == *"the server refused access to the company's tables (permission denied)"* ]] ||
  say "a login without the grants was told: $out"
[[ $out != *"no schema has been selected"* ]] || say "told of a schema: $out"
[ $fail -eq 0 ] && echo "the office's logins as set up"
exit $fail
