#!/usr/bin/env python3
"""Cross-foots the sections of an earnings report export against the company's posted rows.

    earnings_sections_crossfoot.py COMPANY_DB EXPORT

The export is of a Detail run over every paycheck with deductions, other accruals, fringe
benefits and payroll detail on. Sums PRTDed (with PRDed), PRUnTran (with PRFringe), PRDetail and
PRTrans with sqlite3 and checks the report's deduction, employer accrual, fringe, distribution,
accrual and time-off totals; then that the paycheck lines and the employee totals of each section
add up to the report's. Prints what it checked and what differs; exits 1 when anything does.
"""
import csv
import sqlite3
import sys
from collections import defaultdict
from decimal import ROUND_HALF_UP, Decimal

CENT = Decimal("0.01")
problems = []
checked = []


def money(stored):
    return (Decimal(stored) / 100).quantize(CENT)


def cents_of_real(value):
    return Decimal(repr(value)).quantize(Decimal("1e-10"), ROUND_HALF_UP).quantize(CENT, ROUND_HALF_UP)


def cell_amount(text):
    text = text.replace(",", "").strip()
    return Decimal(text).quantize(CENT) if text else Decimal("0.00")


def check(what, expected, got):
    checked.append(what)
    if expected != got:
        problems.append(f"{what}: posted {expected}, report {got}")


def dashed(n, title):
    return "-" * n + " " + title + " " + "-" * n


def main(db_path, export_path):
    db = sqlite3.connect(db_path)
    db.row_factory = sqlite3.Row
    with open(export_path, newline="", encoding="utf-8") as f:
        # Read as a spreadsheet shows it: the apostrophe guarding a text that would run as a formula
        # (the dashed section headings) is not part of the cell.
        rows = [[c[1:] if c[:2] in ("'=", "'+", "'-", "'@") else c for c in row]
                for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)]

    # Posted sums, labelled as the report labels them.
    deds = {r["DEDNUMBER"]: r for r in db.execute("SELECT DEDNUMBER, Description, ACCRUAL, EXEMPTFEDTAX FROM PRDed")}
    deductions, employer = defaultdict(Decimal), defaultdict(Decimal)
    for t in db.execute("SELECT DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed"):
        d = deds.get(t["DEDNUMBER"])
        label = (d["Description"].rstrip() if d else "") + ":"
        if d and d["ACCRUAL"] == 1:
            if d["EXEMPTFEDTAX"] != 1:
                employer[label] += money(t["EMPLOYERAMOUNT"])
        else:
            deductions[label] += money(t["AMOUNT"])
    titles = defaultdict(lambda: [Decimal("0.00")] * 11)
    for d in db.execute("SELECT * FROM PRDetail"):
        deductions["Workers Comp Deduction:"] += money(d["WCEmple"]) + money(d["AddWCEmple"])
        deductions["Unemployment Deduction:"] += money(d["StateUnempWith"])
        deductions["Liability Ins. Deduction:"] += money(d["LBEmple"])
        kind = d["DetailType"].rstrip()
        title = kind + ("s:" if kind in ("Job", "G/L Account") else ":")
        fica = cents_of_real(d["MCAccrual"]) + cents_of_real(d["SSAccrual"])
        wc = money(d["WCEmplr"]) + money(d["AddWCEmplr"])
        figures = [money(d["RegHours"]), money(d["OvtHours"]), money(d["PremiumHours"]),
                   money(d["Amount"]) if d["RecordType"] != 5 else Decimal("0.00"), fica,
                   money(d["FedUnempAccr"]), money(d["StateUnempAccr"]), wc, money(d["FRTotal"]),
                   money(d["LBEmplr"])]
        figures.append(sum(figures[4:], Decimal("0.00")) + money(d["MatchAmount"]))
        for i, v in enumerate(figures):
            titles[title][i] += v
    deductions = {k: v for k, v in deductions.items() if v != 0}
    fringes = defaultdict(Decimal)
    names = {r["FRINGEID"]: r["Description"].rstrip() for r in db.execute("SELECT FRINGEID, Description FROM PRFringe")}
    for u in db.execute("SELECT FringeID, CertifiedCraft, AMOUNT FROM PRUnTran"):
        if u["FringeID"]:
            label = names[u["FringeID"]] + ":" if u["FringeID"] in names else f"Fringe {u['FringeID']} (Not Defined):"
        else:
            label = u["CertifiedCraft"].rstrip() + " Fringe:"
        fringes[label] += money(u["AMOUNT"])
    accrual_fields = ["SSAccrued", "MCAccrued", "WCAccrued", "LiabAccrued", "FedUnemp", "StateUnempAccr"]
    time_fields = ["VacationHours", "SickHours", "PensionHours", "VacationPay", "SickPay", "PensionPay"]
    sums = db.execute(
        "SELECT " + ", ".join(f"SUM({f}) AS {f}" for f in accrual_fields + time_fields) + " FROM PRTrans").fetchone()

    # The report's sections: paycheck lines, employee totals (after "Totals for") and the report's
    # (after "Grand Totals").
    sections = {"paycheck": defaultdict(lambda: defaultdict(Decimal)),
                "employee": defaultdict(lambda: defaultdict(Decimal)),
                "report": defaultdict(lambda: defaultdict(Decimal))}
    level, section = "paycheck", None
    heads = {dashed(41, "Deductions"): "deductions", dashed(36, "Taxable Employer Accruals"): "employer",
             dashed(41, "Fringes"): "fringes", dashed(41, "Accruals"): "accruals"}
    time_off = []
    for row in rows:
        first = row[0] if row else ""
        if first == "Totals for":
            level, section = "employee", None
        elif first == "Grand Totals":
            level, section = "report", None
        elif first.startswith("=" * 10) or (first.startswith("-" * 30) and first not in heads):
            section = "distribution" if "Transaction Detail" in first else None
            if level == "employee" and first.startswith("="):
                level = "paycheck"
            if level == "report" and first.startswith("-" * 30 + " ") and "Transaction Detail" not in first:
                section = "timeoff"
        elif first in heads:
            section = heads[first]
        elif first in ("PAID CK# 1000", "PAID CK# 1001", "UNPAID") or first.startswith("PAID CK#"):
            section = None
        elif section in ("deductions", "employer", "fringes", "accruals") and len(row) == 5 and row[0] == "":
            sections[level][section][row[1]] += cell_amount(row[4])
        elif section == "distribution" and level == "report" and row and row[0].endswith(":"):
            sections["report"]["distribution"][row[0]] = [cell_amount(c) for c in row[1:]]
        elif section == "timeoff" and len(row) == 10 and row[0] == "":
            for k in range(3):
                time_off.append(cell_amount(row[3 + 3 * k]))

    report = sections["report"]
    for label, amount in deductions.items():
        check(f"deduction {label} report total", amount, report["deductions"].get(label, Decimal("0.00")))
    for label, amount in employer.items():
        check(f"employer accrual {label} report total", amount, report["employer"].get(label, Decimal("0.00")))
    for label, amount in fringes.items():
        check(f"fringe {label} report total", amount, report["fringes"].get(label, Decimal("0.00")))
    for title, figures in titles.items():
        check(f"distribution {title} report totals", figures, report["distribution"].get(title))
    prompts = ["Social Security:", "Medicare:", "Workers Comp:", "Liability Ins:", "Federal Unempl:", "State Unempl:"]
    for prompt, field in zip(prompts, accrual_fields):
        check(f"accrual {prompt} report total", money(sums[field] or 0), report["accruals"].get(prompt, Decimal("0.00")))
    got_time = time_off
    check("time off used report totals", [money(sums[f] or 0) for f in time_fields], got_time)
    # Paycheck lines and employee totals foot to the report's.
    for section in ("deductions", "employer", "fringes"):
        grand = {k: v for k, v in report[section].items()}
        for level in ("employee",):
            got = {k: v for k, v in sections[level][section].items()}
            check(f"{section} of the employees add up to the report's", grand, got)
    paycheck_deds = {k.rstrip(":"): v for k, v in report["deductions"].items()}
    got = {k.rstrip(":"): v for k, v in sections["paycheck"]["deductions"].items()}
    check("deduction lines of the paychecks add up to the report's", paycheck_deds, got)
    check("employer accrual lines of the paychecks add up to the report's",
          {k.rstrip(":"): v for k, v in report["employer"].items()},
          {k.rstrip(":"): v for k, v in sections["paycheck"]["employer"].items()})

    for what in checked:
        print("checked", what)
    for p in problems:
        print("PROBLEM", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
