#!/usr/bin/env bash
# An office's stations sign in to the server with logins of their own, set up as the README's
# office section says: the owner's login makes the company (new-company), a clerk's login with
# the grants works at a station folder of its own, and a login without them is told the server
# refused access. With a demo company, the owner copies it to the server and the clerk posts the
# README's batch there: the paychecks made, and not one statement of the clerk's making a table.
#   office_logins.sh QALPR WORK [DEMO]   (against QALPR_PG_URL, a login that may make roles; 77 unset)
set -u
qalpr=$1
work=$2
demo=${3:-}
script=$(dirname "$0")/post_demo_batch.script
if [ -z "${QALPR_PG_URL:-}" ]; then
  echo "QALPR_PG_URL is not set: no PostgreSQL server to test against"
  exit 77
fi
rm -rf "$work"
mkdir -p -m 700 "$work"
co=$work/office_$$
schema=office_$$
posted=pc_$$
seen=public.qt_ddl_$$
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
  admin "DROP EVENT TRIGGER IF EXISTS qt_ddl_$$; DROP FUNCTION IF EXISTS $seen(); DROP SEQUENCE IF EXISTS $seen" \
    >/dev/null 2>&1
  admin "DROP SCHEMA IF EXISTS $schema CASCADE; DROP SCHEMA IF EXISTS $posted CASCADE" >/dev/null 2>&1
  for r in $clerk $stranger $clerks $owner; do
    admin "DROP OWNED BY $r CASCADE; DROP ROLE $r" >/dev/null 2>&1
  done
}
trap cleanup EXIT

# The server's administrator, as the README says.
admin "CREATE ROLE $owner LOGIN; CREATE ROLE $clerks NOLOGIN; CREATE ROLE $clerk LOGIN IN ROLE $clerks;
       CREATE ROLE $stranger LOGIN" || { echo "cannot make the logins"; exit 1; }
for s in $schema $posted; do
  admin "CREATE SCHEMA $s AUTHORIZATION $owner; GRANT USAGE ON SCHEMA $s TO $clerks;
         ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $s
           GRANT SELECT, INSERT, UPDATE, DELETE, TRIGGER ON TABLES TO $clerks;
         ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $s
           GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO $clerks" || { echo "cannot set up the schema $s"; exit 1; }
done
# Every statement of the clerk's login that makes or changes anything, counted as the server
# starts it (refused or not; a sequence outlives a rollback).
admin "CREATE SEQUENCE $seen; CREATE FUNCTION $seen() RETURNS event_trigger LANGUAGE plpgsql SECURITY DEFINER
         AS \$\$ BEGIN IF session_user = '$clerk' THEN PERFORM nextval('$seen'); END IF; END \$\$;
       CREATE EVENT TRIGGER qt_ddl_$$ ON ddl_command_start EXECUTE FUNCTION $seen()" ||
  { echo "cannot count the clerk's statements"; exit 1; }
clerk_ddl() { admin "SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM $seen"; }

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

if [ -n "$demo" ]; then
  # The owner's copy of the demo company on the server; the clerk posts the README's batch there.
  mkdir -m 700 "$work/pc"
  printf '[Database]\nEngine=PostgreSQL\nURL=%s\nSchema=%s\n' "$(as_login $owner)" "$posted" >"$work/pc/qalpr.ini"
  out=$("$qalpr" copy-company "$demo" "$work/pc" 2>&1) || say "the owner's copy: $out"
  co=$work/pc
  station posting $clerk
  out=$("$qalpr" call "$work/posting" BrowsePRBatch --script "$script" 2>&1) || say "the clerk's posting: $out"
  grep -q "BrowsePRBatch answered: 2" <<<"$out" || say "the clerk's batch window: $out"
  got=$(admin "SELECT string_agg(\"EmployeeID\" || ' ' || \"RegHours\" || ' ' || \"GrossPay\", ',' ORDER BY
               \"EmployeeID\") FROM (SELECT * FROM $posted.\"PRTrans\" ORDER BY qal_row DESC LIMIT 2) t")
  [ "$got" = "201 40.00 1540.00,207 24.00 540.00" ] || say "the clerk's paychecks: $got"
fi
made=$(clerk_ddl)
[ "$made" = 0 ] || say "the clerk's login sent $made statements making or changing something"
[ $fail -eq 0 ] && echo "the office's logins as set up"
exit $fail
