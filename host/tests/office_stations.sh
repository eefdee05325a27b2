#!/usr/bin/env bash
# An office of twenty stations on one company, tried as the office works: the company copied from
# the demo's (on the server, into the owner's schema, each clerk signing in with a login of their
# own), a poster and a check runner among the clerks added with `user add`, and the week's time
# brought in through the product's time import, its companion employee file adding the week's
# staff. Then a check run, and a posting of TIMESHEETS timesheets that starts while the run
# prints; twenty stations once the run holds the company's lock and twenty more once the posting
# does, each saving the e-mail of an employee the run or the posting pays and adding a batch.
# Every save, batch and stored check is read back with the backend's own client: each written
# after its wait, none refused, each wait naming the clerk who holds the lock; the posting's pay
# as worked by hand from the time file.
#   office_stations.sh QALPR WORK DEMO [postgres]
#   (postgres: against QALPR_PG_URL, a login that may make roles; 77 when unset.
#    QALPR_OFFICE_TIMESHEETS: the posting's size, 6000 unless given. How many stations met a
#    holder depends on how fast they start beside the run and the posting: each wait is checked
#    for whom it names, and their number said.)
set -u
qalpr=$1
work=$2
demo=$3
backend=${4:-sqlite}
size=${QALPR_OFFICE_TIMESHEETS:-6000}
stations=20
if [ "$backend" = postgres ] && [ -z "${QALPR_PG_URL:-}" ]; then
  echo "QALPR_PG_URL is not set: no PostgreSQL server to test against"
  exit 77
fi
rm -rf "$work"
mkdir -p -m 700 "$work"
work=$(cd "$work" && pwd)
co=$work/co
schema=office_st_$$
group=qt_st_clerks_$$ owner=qt_st_owner_$$
fail=0
say() { echo "$*"; fail=1; }
started=$(date +%s)
took() { echo "  $1: $(($(date +%s) - started)) s"; }

# ---- the backend's own client
q() {  # one query's rows, fields separated by |
  if [ "$backend" = postgres ]; then
    psql "$QALPR_PG_URL" -XAtq -c "SET search_path TO $schema; $1"
  else
    sqlite3 "$co/company.db" "$1"
  fi
}
admin() { psql "$QALPR_PG_URL" -XAtq -v ON_ERROR_STOP=1 -c "SET client_min_messages = warning; $1"; }
as_login() { sed -E "s#^(postgresql://)([^@/]*@)?#\1$1@#" <<<"$QALPR_PG_URL"; }
login_of() { echo "qt_st_$(tr 'A-Z' 'a-z' <<<"$1")_$$"; }
# The sentence of whoever holds the company's lock now ("" for nobody).
holder() {
  if [ "$backend" = postgres ]; then
    q "SELECT h.text FROM _qal_lock_holder h JOIN pg_locks l ON l.pid = h.pid
       WHERE l.locktype = 'advisory' AND l.granted LIMIT 1" 2>/dev/null
  else
    cat "$co/company.db.holder" 2>/dev/null
  fi
}
# Waits (at most five minutes) until the lock's holder says TEXT.
until_held() {
  for _ in $(seq 3000); do
    [[ $(holder) == *"$1"* ]] && return 0
    sleep 0.1
  done
  say "nobody came to hold the lock saying '$1'"
  return 1
}
cleanup() {
  [ "$backend" = postgres ] || return
  admin "DROP SCHEMA IF EXISTS $schema CASCADE" >/dev/null 2>&1
  for r in $(admin "SELECT rolname FROM pg_roles WHERE rolname LIKE 'qt\\_st\\_%\\_$$'"); do
    admin "DROP OWNED BY $r CASCADE; DROP ROLE $r" >/dev/null 2>&1
  done
}
trap cleanup EXIT

# ---- the company and its clerks
clerks=(PP CR)
names=("Paula Poster" "Chet Runner")
for n in $(seq -w 1 $stations); do
  clerks+=("S$n")
  names+=("Sam Station$n")
done
mkdir -m 700 "$co"
if [ "$backend" = postgres ]; then
  # The server's administrator, as the README's office section says: one owner, a clerk login each.
  admin "CREATE ROLE $owner LOGIN; CREATE ROLE $group NOLOGIN;
         CREATE SCHEMA $schema AUTHORIZATION $owner; GRANT USAGE ON SCHEMA $schema TO $group;
         ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $schema
           GRANT SELECT, INSERT, UPDATE, DELETE, TRIGGER ON TABLES TO $group;
         ALTER DEFAULT PRIVILEGES FOR ROLE $owner IN SCHEMA $schema
           GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO $group" || { echo "cannot set up the server"; exit 1; }
  for c in "${clerks[@]}"; do admin "CREATE ROLE $(login_of "$c") LOGIN IN ROLE $group" || exit 1; done
  printf '[Database]\nEngine=PostgreSQL\nURL=%s\nSchema=%s\n' "$(as_login $owner)" "$schema" >"$co/qalpr.ini"
fi
out=$("$qalpr" copy-company "$demo" "$co" 2>&1) || { echo "the office's copy: $out"; exit 1; }
for i in "${!clerks[@]}"; do
  out=$("$qalpr" user add "$co" "${clerks[$i]}" "${names[$i]}" --user ADM 2>&1) || say "user add: $out"
done
# Each clerk's station: on the server a folder of the clerk's own naming the clerk's login; on
# SQLite the company's folder itself.
folder_of() {
  if [ "$backend" = postgres ]; then echo "$work/st-$1"; else echo "$co"; fi
}
if [ "$backend" = postgres ]; then
  for c in "${clerks[@]}"; do
    mkdir -m 700 "$(folder_of "$c")"
    sed -E "s#^URL=.*#URL=$(as_login "$(login_of "$c")")#" "$co/qalpr.ini" >"$(folder_of "$c")/qalpr.ini"
    chmod 600 "$(folder_of "$c")/qalpr.ini"
  done
fi
took "the company and its $((${#clerks[@]})) clerks"

# ---- the office's printer: keeps each job it is sent
mkdir -m 700 "$work/bin" "$work/printed"
printf '#!/bin/sh\nfor a; do f=$a; done\ncp "$f" "%s/$$-$(basename "$f")"\n' "$work/printed" >"$work/bin/lp"
chmod +x "$work/bin/lp"
export PATH="$work/bin:$PATH" PRINTER=office

# ---- the week's time: a time file and its companion employee file (fixed positions), made here
# so that each employee's pay is known by hand: RATE dollars and CENTS an hour, HOURS hours.
time_files() {  # PREFIX COUNT: writes PREFIXPXP.csv and PREFIXPXE.csv
  python3 - "$work" "$1" "$2" <<'PY'
import sys
work, prefix, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
emp, tim = [], []
for i in range(1, n + 1):
    ext = '%s%05d' % (prefix, i)
    line = [' '] * 252
    def put(frm, to, s):
        line[frm - 1:to] = list((s + ' ' * (to - frm + 1))[:to - frm + 1])
    put(7, 21, ext); put(22, 36, prefix + '%05d' % i); put(37, 50, 'Worker'); put(52, 81, '1 Main St')
    put(112, 127, 'Tampa'); put(128, 129, 'FL'); put(130, 138, '33601'); put(139, 148, '8135550100')
    put(149, 149, 'M' if i % 2 else 'F')
    put(150, 158, '%09d' % (600000000 + (sum(map(ord, prefix)) % 100) * 100000 + i))
    put(159, 164, '010190'); put(175, 175, 'S')
    put(181, 185, '%05d' % (15 + i % 20)); put(186, 187, '%02d' % (i * 7 % 100))
    put(236, 236, 'H'); put(237, 242, '010126'); put(243, 248, '000000'); put(252, 252, 'A')
    emp.append(''.join(line))
    tim.append('%s,12/21/2026,%d,6000' % (ext, 6 + i % 5))
open('%s/%sPXE.csv' % (work, prefix), 'w', newline='').write('\r\n'.join(emp) + '\r\n')
open('%s/%sPXP.csv' % (work, prefix), 'w', newline='').write('\r\n'.join(tim) + '\r\n')
PY
}
# A batch named DESCRIPTION of the time file PREFIX, through the time import (its definition
# added the first time).
import_batch() {  # DESCRIPTION PREFIX
  local definition="Office clock $2"
  cat >"$work/import-$2.script" <<EOF
window BrowsePRBatch
  press ?ADD:BATCH
  select ?BROWSE:1 = $1
  press ?IMPORT
  close
next window UpdatePRBatch
  type ?PRB:DESCRIPTION = $1
  check ?PRB:REINSERT = off
  press ?OK
next window ImportTimeBrowse
  press ?INSERT
  select ?BROWSE:1 = $definition
  press ?PREVIEW
  press ?IMPORT
next window UpdateTimeImport
  type ?PRLIM:REPORTTITLE = $definition
  choose ?PRLIM:REPORTTYPE = Comma Delimited
  type ?FILENAME = $work/$2PXP.csv
  choose ?PRLIM:JOBFROM = MM/DD/YYYY
  press ?ADDFIELD
  press ?ADDFIELD
  press ?ADDFIELD
  press ?ADDFIELD
  press ?OK
next window UpdateTimeImportItem
  choose ?CONTENTS = External Emp ID
  press ?OK
next window UpdateTimeImportItem
  choose ?CONTENTS = Date
  press ?OK
next window UpdateTimeImportItem
  choose ?CONTENTS = Regular Hours
  press ?OK
next window UpdateTimeImportItem
  choose ?CONTENTS = GL Account
  press ?OK
next window GetPeriodEndDate
  type ?IMPORTPERIODENDDATE = 12/26/2026
  press ?OK
always Employee Information = OK
EOF
  "$qalpr" call "$co" BrowsePRBatch --script "$work/import-$2.script" --user ADM >"$work/import-$2.log" 2>&1 ||
    { say "the import of $1: $(grep -v '^  ' "$work/import-$2.log" | tail -5)"; return 1; }
}
post_script() {  # DESCRIPTION FILE
  printf 'window BrowsePRBatch\n  select ?BROWSE:1 = %s\n  press ?POST\n  close\nanswer Year-End Tax Calculation = &December\n' \
    "$1" >"$2"
}
batch_of() { q "SELECT \"BatchID\" FROM \"PRBatch\" WHERE \"Description\" = '$1'"; }
ext_id() { q "SELECT \"EmployeeID\" FROM \"PREmp\" WHERE \"ExternalID\" = '$1'"; }

time_files OFR 40
time_files OFP "$size"
import_batch "Run week" OFR && import_batch "Office week" OFP || exit 1
[ "$(q "SELECT count(*) FROM \"PRTimHd\" WHERE \"BatchID\" = '$(batch_of "Office week")'")" = "$size" ] ||
  say "the import made $(q "SELECT count(*) FROM \"PRTimHd\" WHERE \"BatchID\" = '$(batch_of "Office week")'") timesheets of $size"
post_script "Run week" "$work/post-run.script"
out=$("$qalpr" call "$co" BrowsePRBatch --script "$work/post-run.script" --user ADM 2>&1) || say "the run's posting: $out"
took "the week's time imported ($size timesheets and 40 for the check run)"

# ---- the stations' scripts
save_script() {  # LAST_NAME E-MAIL FILE
  printf 'window BrowsePREmp\n  type ?EMPLOYEELOCATOR = %s\n  press ?CHANGE\n  close\nnext window UpdatePREmp\n  type ?PRE:EMAIL = %s\n  press ?OK\n' \
    "$1" "$2" >"$3"
}
# The number the form proposed, when another station took it meanwhile, is said and the next one
# taken.
batch_script() {  # DESCRIPTION FILE
  printf 'window BrowsePRBatch\n  press ?ADD:BATCH\n  close\nnext window UpdatePRBatch\n  type ?PRB:DESCRIPTION = %s\n  check ?PRB:REINSERT = off\n  press ?OK\nalways was added by another station; this batch is saved as = OK\n' \
    "$1" >"$2"
}
cat >"$work/checks.script" <<'EOF'
window PaycheckOptions
  type ?CHECKDATE = 12/30/2026
  press ?PRINT
window SwapPaperWindow
  press ?CONTINUE
window DDepPaperWindow
  press ?CONTINUE
preview Paychecks = close
preview Vouchers = close
answer Did all checks print properly? = &Yes
EOF
post_script "Office week" "$work/post.script"
# One round of the stations: each station's clerk saves an employee's e-mail and adds a batch,
# two calls at once.
round() {  # ROUND PREFIX STEP: the clerks' employees, every STEP-th of the time file PREFIX
  for n in $(seq -w 1 $stations); do
    local c=S$n r=$1$n
    save_script "$2$(printf %05d $((10#$n * $3)))" "$(tr 'A-Z' 'a-z' <<<"$r")@office.example.com" "$work/save-$r.script"
    batch_script "Station $r" "$work/batch-$r.script"
    "$qalpr" call "$(folder_of "$c")" BrowsePREmp --script "$work/save-$r.script" --user "$c" \
      >"$work/save-$r.out" 2>"$work/save-$r.err" &
    "$qalpr" call "$(folder_of "$c")" BrowsePRBatch --script "$work/batch-$r.script" --user "$c" \
      >"$work/batch-$r.out" 2>"$work/batch-$r.err" &
  done
}

images_before=$(q 'SELECT count(*) FROM "Images"')
list=group_concat
[ "$backend" = postgres ] && list=string_agg
unpaid=$(q "SELECT $list(CAST(\"TransID\" AS text), ',') FROM \"PRTrans\" WHERE \"CheckNo\" = ''")
last_trans=$(q 'SELECT max("TransID") FROM "PRTrans"')
batches_before=$(q 'SELECT max("BatchID") FROM "PRBatch"')
started=$(date +%s)
"$qalpr" call "$(folder_of CR)" PaycheckOptions --script "$work/checks.script" --user CR \
  >"$work/checks.out" 2>"$work/checks.err" &
run=$!
until_held "Chet Runner (CR) is printing checks" && round A OFR 2
# The posting starts while the checks print, and waits for them.
"$qalpr" call "$(folder_of PP)" BrowsePRBatch --script "$work/post.script" --user PP \
  >"$work/post.out" 2>"$work/post.err" &
posting=$!
until_held "Paula Poster (PP) is posting timesheets" && round B OFP 7
took "the stations started"
wait $run || say "the check run failed: $(grep -v '^  ' "$work/checks.out" | tail -5) $(tail -5 "$work/checks.err")"
took "the check run ended"
wait $posting || say "the posting failed: $(grep -v '^  ' "$work/post.out" | tail -5) $(tail -5 "$work/post.err")"
took "the posting ended"
wait
took "every station ended"

# ---- what each station was told and what it wrote
waits_a=0 waits_b=0
for n in $(seq -w 1 $stations); do
  for c in A$n B$n; do
    for kind in save batch; do
      f=$work/$kind-$c
      grep -q "answered" "$f.out" || say "$c's $kind: $(grep -v '^  ' "$f.out" | tail -3) $(grep -v Waiting "$f.err" | tail -3)"
      grep -q -i -E "refused|error|try again|changed by another station" "$f.out" "$f.err" &&
        say "$c's $kind was told: $(grep -h -i -E "refused|error|try again|changed by another" "$f.out" "$f.err" | head -2)"
      while IFS= read -r line; do
        case $line in
          # the first round's stations may meet the posting too
          "qalpr: Waiting for Chet Runner (CR), who is printing checks ..."* | \
            "qalpr: Waiting for Paula Poster (PP), who is posting timesheets ..."*)
            if [ "$c" = "A$n" ]; then waits_a=$((waits_a + 1)); else waits_b=$((waits_b + 1)); fi ;;
          *) say "$c's $kind waited for someone else: $line" ;;
        esac
      done < <(grep -a "Waiting for" "$f.err" | sort -u)
    done
  done
done
echo "  waits: $waits_a of $((2 * stations)) for the check run, $waits_b of $((2 * stations)) for the posting"
grep -a "Waiting for" "$work/post.err" | sort -u | grep -v -q "Waiting for Chet Runner (CR), who is printing checks" &&
  say "the posting waited for: $(grep -a "Waiting for" "$work/post.err" | sort -u)"
grep -a "Waiting for" "$work/checks.err" | sort -u | while IFS= read -r line; do echo "  the check run: $line"; done

# Every save written, each its own employee's.
for n in $(seq -w 1 $stations); do
  for r in A:OFR:2 B:OFP:7; do
    IFS=: read -r letter prefix step <<<"$r"
    c=$letter$n
    id=$(ext_id "$prefix$(printf %05d $((10#$n * step)))")
    got=$(q "SELECT \"Email\" FROM \"PREmp\" WHERE \"EmployeeID\" = $id")
    [ "$got" = "$(tr 'A-Z' 'a-z' <<<"$c")@office.example.com" ] || say "$c's save of employee $id: '$got'"
  done
done
# Each save wrote the e-mail alone: the week's figures the posting wrote on the same employee's
# row (its hours and gross, as worked by hand below) stay as the posting left them.
cents() {
  if [ "$backend" = postgres ]; then echo "round(\"$1\" * 100)::bigint"; else echo "CAST(round($1 * 100) AS INTEGER)"; fi
}
for n in $(seq -w 1 $stations); do
  i=$((10#$n * 7))
  want="$(((6 + i % 5) * 100))|$(((1500 + i % 20 * 100 + i * 7 % 100) * (6 + i % 5)))"
  got=$(q "SELECT $(cents WTDRegHours) || '|' || $(cents WTDFedGross) FROM \"PREmp\"
           WHERE \"ExternalID\" = 'OFP$(printf %05d $i)'")
  [ "$got" = "$want" ] || say "employee OFP$(printf %05d $i)'s week (hours|gross in cents) after the save: $got, by hand $want"
done
# Every batch added, each its own number.
got=$(q "SELECT count(*), count(DISTINCT \"BatchID\") FROM \"PRBatch\" WHERE \"Description\" LIKE 'Station %'")
[ "$got" = "$((2 * stations))|$((2 * stations))" ] || say "the stations' batches (rows|numbers): $got"
got=$(q "SELECT count(*) FROM \"PRBatch\" WHERE \"BatchID\" > $batches_before")
[ "$got" = $((2 * stations)) ] || say "batches added: $got"
# Every check of the run stored: two image rows a check, as an undisturbed run stores them.
checks=$(q "SELECT count(*) FROM \"PRTrans\" WHERE \"CheckNo\" <> '' AND \"TransID\" IN ($unpaid)")
[ "$checks" = "$(tr ',' '\n' <<<"$unpaid" | wc -l)" ] || say "the check run paid $checks of the paychecks $unpaid"
images=$(($(q 'SELECT count(*) FROM "Images"') - images_before))
echo "  the check run: $checks checks, $images image rows"
[ "$checks" -ge 40 ] || say "the check run printed $checks checks"
[ "$images" = $((2 * checks)) ] || say "the check run stored $images image rows for $checks checks"
grep -q -i "error\|kept" "$work/checks.out" && say "the check run was told: $(grep -i "error\|kept" "$work/checks.out" | head -3)"
# The posting's paychecks: one a timesheet, a few worked by hand from the time file (rate times
# hours; social security 6.2 % and Medicare 1.45 %, each rounded to the cent).
got=$(q "SELECT count(*) FROM \"PRTrans\" t JOIN \"PREmp\" e ON e.\"EmployeeID\" = t.\"EmployeeID\"
         WHERE t.\"TransID\" > $last_trans AND e.\"ExternalID\" LIKE 'OFP%'")
[ "$got" = "$size" ] || say "the posting made $got paychecks of $size"
for i in 1 7 $((size / 2)) "$size"; do
  dollars=$((15 + i % 20)) cents=$((i * 7 % 100)) hours=$((6 + i % 5))
  gross=$(((dollars * 100 + cents) * hours))
  want="$((hours * 100))|$gross|$(((gross * 62 + 500) / 1000))|$(((gross * 145 + 5000) / 10000))"
  if [ "$backend" = postgres ]; then
    sel="(t.\"RegHours\" * 100)::bigint || '|' || (t.\"GrossPay\" * 100)::bigint || '|' ||
         (t.\"SSWithheld\" * 100)::bigint || '|' || (t.\"MCWithheld\" * 100)::bigint"
  else
    sel="t.RegHours || '|' || t.GrossPay || '|' || t.SSWithheld || '|' || t.MCWithheld"
  fi
  got=$(q "SELECT $sel FROM \"PRTrans\" t JOIN \"PREmp\" e ON e.\"EmployeeID\" = t.\"EmployeeID\"
           WHERE t.\"TransID\" > $last_trans AND e.\"ExternalID\" = 'OFP$(printf %05d "$i")'")
  [ "$got" = "$want" ] || say "employee OFP$(printf %05d "$i")'s paycheck (hours|gross|SS|MC in cents): $got, by hand $want"
done
[ $fail -eq 0 ] && echo "twenty stations of the office, every write made"
exit $fail
