#!/usr/bin/env python3
"""Cross-foots an unemployment wage report export against the company's own figures.

    unemp_crossfoot.py COMPANY_DB EXPORT MODE YEAR QUARTER FROM TO STATE EXECUTIVES

MODE is "quarter" (wages, unemployment and disability wages from PRPriorS of the year, hours
from the posted lines of the paychecks paid in the quarter's periods) or "range" (everything from
the posted lines whose period ends FROM..TO, day numbers). STATE is a state id or "All States";
EXECUTIVES 0 leaves executive employees out. Special-pay lines (the Systems accounts) carry no
hours, and in a date range no wages either. Exits 1 when anything differs.
"""
import csv
import datetime
import sqlite3
import sys
from collections import defaultdict
from decimal import ROUND_HALF_UP, Decimal

CENT = Decimal("0.01")


def dec(value, scale=2):
    if value is None or value == "":
        return Decimal(0)
    if isinstance(value, str):
        return Decimal(value)
    return Decimal(value) / (10 ** scale)


def amount(text):
    text = text.replace(",", "").strip()
    return Decimal(text).quantize(CENT) if text else Decimal("0.00")


def main(db_path, export_path, mode, year, quarter, day_from, day_to, state, executives):
    year, quarter, day_from, day_to = int(year), int(quarter), int(day_from), int(day_to)
    single = state != "All States"
    db = sqlite3.connect(db_path)
    db.row_factory = sqlite3.Row
    sysrow = db.execute("SELECT * FROM Systems").fetchone()
    special = {(sysrow[k] or "").strip() for k in ("VacationPay", "VACATIONPAY2", "SICKPAY", "SICKPAY2",
                                                   "PENSIONPAY", "PENSIONPAY2")}
    execs = {r[0] for r in db.execute("SELECT EmployeeID FROM PREmp WHERE Executive = 1")}
    names = {r[0]: (r[1] or "").strip() for r in db.execute("SELECT EmployeeID, FullName FROM PREmp")}

    def kept(e):
        return executives == "1" or e not in execs

    wages, hours = defaultdict(Decimal), defaultdict(Decimal)
    ui = di = Decimal(0)
    lines = db.execute("SELECT d.*, t.FPPaid FROM PRDetail d LEFT JOIN PRTrans t ON t.TransID = d.TransID").fetchall()

    def special_line(r):
        return (r["DetailType"] or "").startswith("G") and (r["GLAccount"] or "").strip() in special

    if mode == "quarter":
        periods = [p for p, end in db.execute("SELECT FiscalPeriod, EndDate FROM GLFISCAL WHERE Quarter = ?",
                                              (quarter,)) if year_of(end) == year]
        low, high = (min(periods), max(periods)) if periods else (0, 0)
        q = f"Q{quarter}"
        for r in db.execute("SELECT p.*, s.SDIRate FROM PRPriorS p LEFT JOIN PRState s ON s.StateID = p.StateID "
                            "WHERE p.EarningsYear = ?", (year,)):
            if single and r["StateID"] != state or not kept(r["EmployeeID"]):
                continue
            wages[r["EmployeeID"]] += dec(r[q + "StateGrossUser"])
            ui += dec(r[q + "UnemploymentWagesUser"])
            rate, tax = dec(r["SDIRate"]), dec(r[q + "DisabilityUser"])
            if rate and tax:
                di += (tax / rate * 100).quantize(CENT, ROUND_HALF_UP)
        for r in lines:
            e = r["EmployeeID"]
            if e not in wages or not (low <= (r["FPPaid"] or 0) <= high) or special_line(r):
                continue
            if single and r["UnempState"] != state:
                continue
            hours[e] += dec(r["RegHours"]) + dec(r["OvtHours"]) + dec(r["PremiumHours"])
    else:
        for r in lines:
            e = r["EmployeeID"]
            if not (day_from <= r["PeriodEndDate"] <= day_to) or r["RecordType"] == 5 or not kept(e):
                continue
            if single and r["UnempState"] != state or special_line(r):
                continue
            wages[e] += dec(r["Amount"])
            ui += dec(r["StateUnempWages"], 16)
            di += dec(r["SDIGross"], 16)
            hours[e] += dec(r["RegHours"]) + dec(r["OvtHours"]) + dec(r["PremiumHours"])

    with open(export_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    problems = []
    if rows[3:5] != [["Dept", "", "", "Weeks", "Hours", "Wages Paid", "Disability Ins."],
                     ["Use", "SSN", "Name", "Worked", "Worked", "This Quarter", "Tips"]]:
        problems.append(f"heading rows {rows[3:5]}")
    exported = {}
    totals = {}
    for row in rows[5:]:
        if len(row) == 7 and row[2]:
            exported[row[2]] = (amount(row[5]), amount(row[4]))
            if amount(row[6]) != 0:
                problems.append(f"tips {row}")
        elif len(row) == 6 and row[1].endswith(":"):
            totals[row[1]] = amount(row[5])
    expected = {names[e]: (w.quantize(CENT), hours[e].quantize(CENT)) for e, w in wages.items() if w != 0}
    if exported != expected:
        problems.append(f"employees: expected {expected}, exported {exported}")
    for label, value in (("Total Wages:", sum(wages.values(), Decimal(0))),
                         ("Unemployment Insurance Taxable Wages:", ui),
                         ("Disability Insurance Taxable Wages:", di)):
        if totals.get(label) != value.quantize(CENT):
            problems.append(f"{label} expected {value.quantize(CENT)}, exported {totals.get(label)}")
    if sum(w for w, _ in exported.values()) != totals.get("Total Wages:"):
        problems.append("the employees' wages do not add up to the total")
    print("checked", len(exported), "employees; wages", totals.get("Total Wages:"))
    for p in problems:
        print("DIFFERS:", p)
    return 1 if problems else 0


def year_of(day):
    # Day numbers count from 28 December 1800 (day 4 is 1 January 1801).
    return (datetime.date(1800, 12, 28) + datetime.timedelta(days=int(day))).year


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:10]))
