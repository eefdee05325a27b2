#!/bin/bash
# Posts the clerk's batch of post_demo_batch.script on the demo company and reads the paychecks
# it made with sqlite3: 201 (38.50 an hour on her union's scale) 40 hours, 1,540.00; 207 (22.50
# an hour) 24 hours, 540.00; both from the one batch the clerk typed them in.
#   post_demo_batch.sh QALPR COMPANY SCRIPT
set -u
qalpr=$1 company=$2 script=$3
db=$company/company.db
last=$(sqlite3 "$db" 'SELECT COALESCE(MAX(TransID), 0) FROM PRTrans') || exit 1
out=$("$qalpr" call "$company" BrowsePRBatch --script "$script") || { echo "$out"; exit 1; }
echo "$out"
grep -q "BrowsePRBatch answered: 2" <<<"$out" || { echo "the batch window did not answer 2"; exit 1; }
# amounts are kept in cents
got=$(sqlite3 -separator ' ' "$db" \
  "SELECT EmployeeID, printf('%.2f', RegHours / 100.0), printf('%.2f', GrossPay / 100.0) FROM PRTrans
   WHERE TransID > $last ORDER BY EmployeeID")
want=$'201 40.00 1540.00\n207 24.00 540.00'
if [ "$got" != "$want" ]; then
  printf 'paychecks made:\n%s\nexpected:\n%s\n' "$got" "$want"
  exit 1
fi
echo "paychecks as typed"
