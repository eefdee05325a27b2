#!/usr/bin/env python3
"""Cross-foots a transaction distribution export against the company's posted pay lines.

    distribution_crossfoot.py COMPANY_DB EXPORT

The export is of a run over every paycheck with G/L account lines included. Sums PRDetail (all
but deduction lines) with sqlite3 and checks the detail rows, the report totals and, per
employee, the gross plus non-taxable pay. Exits 1 when anything differs.
"""
import csv
import sqlite3
import sys
from collections import defaultdict
from decimal import ROUND_HALF_UP, Decimal

CENT = Decimal("0.01")


def money(stored):
    return (Decimal(stored or 0) / 100).quantize(CENT)


def real_cents(value):
    return Decimal(repr(value or 0.0)).quantize(CENT, ROUND_HALF_UP)


def amount(text):
    text = text.replace(",", "").strip()
    return Decimal(text).quantize(CENT) if text else Decimal("0.00")


def main(db_path, export_path):
    db = sqlite3.connect(db_path)
    db.row_factory = sqlite3.Row
    posted = defaultdict(Decimal)
    by_employee = defaultdict(Decimal)
    for r in db.execute("SELECT * FROM PRDetail WHERE RecordType <> 5"):
        pay = money(r["Amount"])
        posted["gross" if r["RecordType"] != 4 else "reimb"] += pay
        posted["fica"] += real_cents((r["SSAccrual"] or 0.0) + (r["MCAccrual"] or 0.0))
        posted["futa"] += money(r["FedUnempAccr"])
        posted["suta"] += money(r["StateUnempAccr"])
        posted["wcomp"] += money(r["WCEmplr"])
        posted["other"] += money(r["LBEmplr"]) + money(r["FRTotal"]) + money(r["MatchAmount"])
        by_employee[r["EmployeeID"]] += pay
    with open(export_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    heading = ["Employee", "", "Day", "Hours", "Gross", "FICA", "FUTA", "SUTA", "WComp", "State", "Code",
               "Other", "Non-Tax", "Total", "Equipment"]
    problems = []
    if heading not in rows:
        problems.append("no column row")
    cols = {"gross": 4, "fica": 5, "futa": 6, "suta": 7, "wcomp": 8, "other": 11, "reimb": 12, "total": 13}
    detail = defaultdict(Decimal)
    exported_by_employee = defaultdict(Decimal)
    report = None
    for row in rows:
        if len(row) == 15 and row[0].isdigit():
            for k, c in cols.items():
                detail[k] += amount(row[c])
            exported_by_employee[int(row[0])] += amount(row[4]) + amount(row[12])
            parts = [amount(row[c]) for c in (4, 5, 6, 7, 8, 11, 12)]
            if sum(parts) != amount(row[13]):
                problems.append(f"row total {row}")
        elif row and row[0] == "Report Totals:":
            report = row
    for k in ("gross", "reimb", "fica", "futa", "suta", "wcomp", "other"):
        if detail[k] != posted[k]:
            problems.append(f"{k}: posted {posted[k]}, rows {detail[k]}")
    if report is None:
        problems.append("no Report Totals row")
    else:
        for k, c in cols.items():
            if amount(report[c]) != detail[k]:
                problems.append(f"report total {k}: {report[c]} against rows {detail[k]}")
    if dict(exported_by_employee) != dict(by_employee):
        problems.append(f"per employee: posted {dict(by_employee)}, rows {dict(exported_by_employee)}")
    print("checked gross, non-taxable, FICA, FUTA, SUTA, work comp, other, totals; gross", detail["gross"])
    for p in problems:
        print("DIFFERS:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
