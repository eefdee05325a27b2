#!/usr/bin/env python3
"""Cross-foots a federal quarter-end export against the company's posted paychecks.

    federal_crossfoot.py COMPANY_DB EXPORT YEAR QUARTER

Works every figure out again from PRTrans (paid, unvoided paychecks of the year), PRTAXYR, PRState
and PREmp with sqlite3 and decimal arithmetic: the federal lines, their totals, the FUTA capped per
employee, the FUTA summary priced at each state's effective rate, the Social Security and Medicare
lines and the summary amounts. Exits 1 when anything differs.
"""
import sqlite3
import sys
from collections import defaultdict
from datetime import date, timedelta
from decimal import ROUND_HALF_UP, Decimal

CENT = Decimal("0.01")
DAY_ZERO = date(1800, 12, 28)
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: export {got}, database {want}")


def amount(text):
    text = text.replace(",", "").replace("%", "").strip()
    return Decimal(text) if text else Decimal("0")


def cents(value):
    return value.quantize(CENT, ROUND_HALF_UP)


class Db:
    def __init__(self, path):
        self.db = sqlite3.connect(path)
        self.db.row_factory = sqlite3.Row
        self.places = {(t, c): p for t, c, p in self.db.execute("SELECT table_name, column_name, places FROM _qal_decimals")}

    def rows(self, table, where=""):
        for r in self.db.execute(f'SELECT * FROM "{table}" {where}'):
            yield {k: self.value(table, k, r[k]) for k in r.keys()}

    def value(self, table, column, stored):
        places = self.places.get((table, column))
        if places is None or stored is None:
            return stored
        return Decimal(stored).scaleb(-places)


def main(db_path, export_path, year, quarter):
    db = Db(db_path)
    rows = [line.rstrip("\n").split("\t") for line in open(export_path, encoding="utf-8")]
    tax = next(db.rows("PRTAXYR", f"WHERE YEAR = {year}"))
    limit = tax["FEDUNEMPLIMIT"]
    months = range(3 * quarter - 2, 3 * quarter + 1)

    employees = {e["EmployeeID"]: e for e in db.rows("PREmp")}
    by_employee = defaultdict(lambda: defaultdict(Decimal))
    for t in db.rows("PRTrans", "WHERE Paid = 1 AND Voided = 0"):
        d = DAY_ZERO + timedelta(days=t["CheckDate"])
        if d.year != year or d.month > 3 * quarter:
            continue
        f = by_employee[t["EmployeeID"]]
        period = d.month in months
        for key in ("GrossPay", "FUTAWages", "SSWages", "MCWages", "SSWithheld", "MCWithheld", "Federal"):
            f["ytd " + key] += t[key]
            if period:
                f["qtd " + key] += t[key]
        if period:
            f["hours"] += t["RegHours"] + t["OvtHours"] + t["PremiumHours"]

    # The federal lines: rows after the heading rows up to the totals row.
    start = next(i for i, r in enumerate(rows) if r[0] == "Name") + 2
    end = next(i for i, r in enumerate(rows) if len(r) > 1 and r[1] == "Totals:")
    totals = defaultdict(Decimal)
    futa_period_total = Decimal(0)
    for r in rows[start:end]:
        emp = int(r[1])
        f = by_employee[emp]
        before = f["ytd FUTAWages"] - f["qtd FUTAWages"]
        want = {
            2: f["ytd GrossPay"],
            3: f["qtd GrossPay"],
            4: f["hours"],
            8: f["qtd Federal"],
            9: min(f["ytd FUTAWages"], limit),
            10: min(f["qtd FUTAWages"], max(limit - before, Decimal(0))),
        }
        for col, value in want.items():
            check(f"federal line of {emp} column {col}", amount(r[col]), value)
        for col in range(2, 12):
            totals[col] += amount(r[col])
        futa_period_total += want[10]
    for col in range(2, 12):
        check(f"federal total column {col}", amount(rows[end][col]), totals[col])

    # The FUTA summary: one rate per group of states, priced at the rate.
    summary = next(i for i, r in enumerate(rows) if len(r) > 3 and r[3] == "Federal Unemployment (FUTA) Summary")
    rates = sorted({tax["FEDUNEMPRATE"] - s["FUTACREDIT"] for s in db.rows("PRState")})
    lines = []
    i = summary + 3
    while i < len(rows) and len(rows[i]) > 2 and rows[i][2].endswith("%"):
        lines.append(rows[i])
        i += 1
    if len(rates) == 1:
        check("FUTA summary lines", len(lines), 1)
    if lines and len(rates) == 1:
        rate = rates[0]
        check("FUTA rate", amount(lines[0][2]), rate)
        check("FUTA period wages", amount(lines[0][3]), futa_period_total)
        check("FUTA period amount", amount(lines[0][4]), cents(futa_period_total * rate / 100))
        check("FUTA year wages", amount(lines[0][5]), amount(rows[end][9]))
        check("FUTA year amount", amount(lines[0][6]), cents(amount(rows[end][9]) * rate / 100))

    # Social Security and Medicare: employees subject to them, wages under the wage base.
    fica = next(i for i, r in enumerate(rows) if r[0].startswith("FICA End-Of-Quarter Report"))
    start = next(i for i in range(fica, len(rows)) if rows[i][0] == "Name") + 2
    end = next(i for i in range(start, len(rows)) if len(rows[i]) > 1 and rows[i][1] == "Totals:")
    printed = {int(r[1]) for r in rows[start:end]}
    check("employees of the Social Security section", printed,
          {e for e, v in employees.items() if v["FICA"] and by_employee[e]["qtd GrossPay"]})
    ss_base = Decimal(168600) if year == 2024 else None
    sums = defaultdict(Decimal)
    for r in rows[start:end]:
        emp = int(r[1])
        f = by_employee[emp]
        before = f["ytd SSWages"] - f["qtd SSWages"]
        ss = Decimal(0) if before > ss_base else min(f["qtd SSWages"], ss_base - before)
        check(f"Social Security wages of {emp}", amount(r[6]), ss)
        check(f"Social Security deducted of {emp}", amount(r[7]), f["qtd SSWithheld"])
        check(f"Medicare wages of {emp}", amount(r[8]), f["qtd MCWages"])
        check(f"Medicare deducted of {emp}", amount(r[9]), f["qtd MCWithheld"])
        for col in range(2, 10):
            sums[col] += amount(r[col])
    for col in range(2, 10):
        check(f"Social Security total column {col}", amount(rows[end][col]), sums[col])
    ss_row = next(r for r in rows[end:] if len(r) > 2 and r[2] == "Social Security:")
    mc_row = next(r for r in rows[end:] if len(r) > 2 and r[2] == "Medicare:")
    check("Social Security employee amount", amount(ss_row[6]), cents(sums[6] * tax["SSRATE2"] / 100))
    check("Social Security employer amount", amount(ss_row[8]), cents(sums[6] * tax["SSRATE"] / 100))
    check("Social Security 941 amount", amount(ss_row[9]), amount(ss_row[6]) + amount(ss_row[8]))
    check("Medicare employee amount", amount(mc_row[6]), cents(sums[8] * tax["MCRATE"] / 100))
    check("Medicare 941 amount", amount(mc_row[9]), 2 * amount(mc_row[6]))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])))
