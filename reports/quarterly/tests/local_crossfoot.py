#!/usr/bin/env python3
"""Cross-foots a local quarter-end export against the posted pay lines of a locality.

    local_crossfoot.py COMPANY_DB EXPORT LOCALITY YEAR_START PERIOD_START PERIOD_END MONTH

Sums PRDetail's local wages and withholding of the locality (either slot) per employee with
sqlite3, by the check date of each line's paycheck: from YEAR_START, from PERIOD_START, and in
MONTH of the period, all up to PERIOD_END. Checks each detail row of the export and the locality
and state totals. Exits 1 when anything differs.
"""
import sqlite3
import sys
from collections import defaultdict
from datetime import date, timedelta
from decimal import ROUND_HALF_UP, Decimal

CENT = Decimal("0.01")
DAY_ZERO = date(1800, 12, 28)


def amount(text):
    text = text.replace(",", "").strip()
    return Decimal(text) if text else Decimal("0")


def main(db_path, export_path, locality, year_start, start, end, month):
    db = sqlite3.connect(db_path)
    places = {(t, c): p for t, c, p in db.execute("SELECT table_name, column_name, places FROM _qal_decimals")}
    scale = lambda table, column, v: Decimal(v or 0).scaleb(-places[(table, column)])
    year_start, start, end = (date.fromisoformat(d) for d in (year_start, start, end))
    checks = {t: DAY_ZERO + timedelta(days=d) for t, d in db.execute("SELECT TransID, CheckDate FROM PRTrans")}
    want = defaultdict(lambda: [Decimal(0)] * 6)
    tax = defaultdict(lambda: [0.0] * 3)
    for emp, trans, l1, w1, t1, l2, w2, t2 in db.execute(
            "SELECT EmployeeID, TransID, Locality, LocWages, LocWith, Locality2, Loc2Wages, Loc2With FROM PRDetail"):
        d = checks[trans]
        if not (year_start <= d <= end):
            continue
        for loc, wages, withheld, column in ((l1, w1, t1, "LocWages"), (l2, w2, t2, "Loc2Wages")):
            if (loc or "").strip() != locality:
                continue
            w = scale("PRDetail", column, wages)
            f = want[emp]
            f[0] += w
            tax[emp][0] += withheld or 0.0
            if d >= start:
                f[1] += w
                tax[emp][1] += withheld or 0.0
                if d.month == month:
                    f[2] += w
                    tax[emp][2] += withheld or 0.0
    for emp, t in tax.items():
        for i in range(3):
            want[emp][3 + i] = Decimal(repr(t[i])).quantize(CENT, ROUND_HALF_UP)

    failures = []
    zero = [Decimal(0)] * 6
    locality_sums, state_sums = list(zero), list(zero)
    after_locality = False  # a totals row right after a locality's totals closes the state
    seen = set()
    for line in open(export_path, encoding="utf-8"):
        cells = line.rstrip("\n").split("\t")
        if len(cells) == 10 and cells[0] == "" and cells[2].isdigit():
            emp = int(cells[2])
            seen.add(emp)
            got = [amount(c) for c in cells[4:10]]
            if got != want[emp]:
                failures.append(f"employee {emp}: export {got}, database {want[emp]}")
            locality_sums = [a + b for a, b in zip(locality_sums, got)]
            state_sums = [a + b for a, b in zip(state_sums, got)]
            after_locality = False
        elif len(cells) == 10 and cells[2].endswith("Totals:"):
            got = [amount(c) for c in cells[4:10]]
            want_sums = state_sums if after_locality else locality_sums
            if got != want_sums:
                failures.append(f"{cells[2]} export {got}, sum of the lines {want_sums}")
            if after_locality:
                state_sums = list(zero)
                after_locality = False
            else:
                locality_sums = list(zero)
                after_locality = True
    missing = {e for e, f in want.items() if any(f)} - seen
    if missing:
        failures.append(f"employees with local wages not in the export: {sorted(missing)}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6], int(sys.argv[7])))
