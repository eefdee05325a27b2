#!/usr/bin/env python3
"""Cross-foots the payroll summary against the company's posted rows, read on their own.

    payroll_summary_crossfoot.py COMPANY_DB DEFINITION_ID DETAIL_EXPORT SUMMARY_EXPORT DETAIL_PDF_TEXT

Sums PRTrans, PRDetail and PRTDed for the definition's ranges with sqlite3, then checks the detail
export's federal totals, each state's and locality's tax and each deduction and match column, the
accrual and class-code totals in the PDF's text, and that the summary export's lines equal the
detail totals. Prints what differs; exits 1 when anything does.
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
    """A DECIMAL(p,2) field as the database keeps it: a whole number of cents."""
    return (Decimal(stored) / 100).quantize(CENT)


def cents_of_real(value):
    """A floating-point withholding, rounded once to cents, half away from zero."""
    return Decimal(repr(value)).quantize(Decimal("1e-10"), ROUND_HALF_UP).quantize(CENT, ROUND_HALF_UP)


def shown(amount):
    """An amount as the export writes it: two places, thousands commas, nothing for zero."""
    return "" if amount == 0 else f"{amount:,.2f}"


def check(what, expected, got):
    checked.append(what)
    if expected != got:
        problems.append(f"{what}: posted {expected!r}, report {got!r}")


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [row for row in csv.reader(f, delimiter="\t")]


def selected_paychecks(db, limits):
    rows = db.execute(
        "SELECT TransID, PostedJournalNo, PeriodEndDate, CheckDate, FPPosted, FPPaid, Voided, GrossPay, NetPay,"
        " RegHours, OvtHours, PremiumHours, Federal, SSWithheld, SSAccrued, MCWithheld, MCAccrued, FedUnemp"
        " FROM PRTrans").fetchall()
    out = []
    for r in rows:
        (_, _, pe, paid, fp, fpp, voided) = r[:7]
        if limits["SELECTEDDATES"] == 1 and not limits["DATEFROM"] <= pe <= limits["DATETO"]:
            continue
        if limits["SELECTEDCHECKDATES"] == 1 and not limits["CHECKDATEFROM"] <= paid <= limits["CHECKDATETO"]:
            continue
        if limits["SELECTEDFP"] == 1 and not limits["FPFROM"] <= fp <= limits["FPTO"]:
            continue
        if limits["SELECTEDREF"] == 1 and not money(limits["REFFROM"]) <= fpp <= money(limits["REFTO"]):
            continue
        if limits["INCLUDEOTHER"] == 0 and voided != 0:
            continue
        out.append(r)
    return out


def main():
    db_path, definition, detail_path, summary_path, pdf_text_path = sys.argv[1:6]
    db = sqlite3.connect(db_path)
    db.row_factory = sqlite3.Row
    limits = db.execute("SELECT * FROM PRLimits WHERE LimitID = ?", (int(definition),)).fetchone()
    checks = selected_paychecks(db, limits)
    ids = [c[0] for c in checks]
    marks = ",".join("?" * len(ids))

    # Federal: the eleven amounts of every selected paycheck.
    federal = [sum((money(c[i]) for c in checks), Decimal("0.00")) for i in range(7, 18)]
    detail = read_rows(detail_path)
    journals = {c[1] for c in checks}
    if len(journals) >= 2:
        totals = next((r for r in detail if r[:3] == ["", "", "Totals:"]), None)
        check("federal totals row", True, totals is not None)
        if totals:
            check("federal totals", [shown(a) for a in federal], totals[3:14])

    # States and localities, line by line in cents.
    states, localities = defaultdict(lambda: Decimal("0.00")), defaultdict(lambda: Decimal("0.00"))
    wc = defaultdict(lambda: Decimal("0.00"))
    for d in db.execute(f"SELECT * FROM PRDetail WHERE TransID IN ({marks})", ids):
        states[d["State"]] += cents_of_real(d["StateWith"])
        if d["LocWith"] != 0:
            localities[d["Locality"]] += cents_of_real(d["LocWith"])
        if d["Loc2With"] != 0:
            localities[d["Locality2"]] += cents_of_real(d["Loc2With"])
        if d["WCEmple"] != 0 or d["WCEmplr"] != 0:
            wc[(d["WCState"], d["WCID"])] += money(d["WCEmple"]) + money(d["WCEmplr"])

    for state, tax in states.items():
        if tax == 0:
            continue
        total = next((r for r in detail if len(r) > 6 and r[4] == "Totals for " + state), None)
        got = total[6] if total else next((r[6] for r in detail if len(r) > 6 and r[0] == "" and r[5] == state), None)
        check(f"state {state} tax", shown(tax), got)
    for locality, tax in localities.items():
        if tax == 0:
            continue
        total = next((r for r in detail if len(r) > 6 and r[4].rstrip() == "Totals for " + locality), None)
        got = total[6] if total else next((r[6] for r in detail if len(r) > 6 and r[0] == "" and r[5].rstrip() == locality), None)
        check(f"locality {locality} tax", shown(tax), got)

    # Deductions and matches: each column's total under its heading.
    deductions = {r["DEDNUMBER"]: r for r in db.execute("SELECT DEDNUMBER, ACCRUAL, Abbreviation FROM PRDed")}
    amount, match, accrual = defaultdict(Decimal), defaultdict(Decimal), defaultdict(Decimal)
    for t in db.execute(f"SELECT DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed WHERE TRANSID IN ({marks})", ids):
        d = deductions.get(t["DEDNUMBER"])
        if d is not None and d["ACCRUAL"] == 1:
            accrual[t["DEDNUMBER"]] += money(t["EMPLOYERAMOUNT"])
        else:
            amount[t["DEDNUMBER"]] += money(t["AMOUNT"])
            match[t["DEDNUMBER"]] += money(t["EMPLOYERAMOUNT"])
    head = next((i for i, r in enumerate(detail) if r and r[0] == "Std Deduction Info"), None)
    if any(amount.values()) or any(match.values()):
        check("deduction grid", True, head is not None)
    if head is not None:
        headings = detail[head]
        rows = []
        for r in detail[head + 1:]:
            if not r or r == [""]:
                break
            rows.append(r)
        total = rows[-1] if len(rows) >= 2 else rows[0]
        number = sorted(n for n in set(amount) | set(match) if amount[n] != 0 or match[n] != 0)
        column = 5
        for n in number:
            abbreviation = deductions[n]["Abbreviation"].rstrip() if n in deductions else f"{n} Not Found"
            if amount[n] != 0:
                check(f"deduction {n} heading", abbreviation, headings[column])
                check(f"deduction {n} total", shown(amount[n]), total[column])
                column += 1
            if match[n] != 0:
                check(f"deduction {n} match heading", (abbreviation + " Match")[:12], headings[column])
                check(f"deduction {n} match total", shown(match[n]), total[column])
                column += 1

    # Accruals and class codes have no export rows: their totals are read in the PDF's text.
    with open(pdf_text_path, encoding="utf-8", errors="replace") as f:
        pdf_text = f.read()
    for n, a in accrual.items():
        if a != 0:
            check(f"accrual {n} in the PDF", True, shown(a) in pdf_text)
    for (state, code), a in wc.items():
        if a != 0:
            check(f"workers comp {state} {code} in the PDF", True, shown(a) in pdf_text)

    # Summary lines equal the detail totals.
    summary = {r[0]: r[4] for r in read_rows(summary_path) if len(r) >= 5 and r[0]}
    check("summary Federal Income Tax", shown(federal[5]), summary.get("Federal Income Tax"))
    check("summary Social Security", shown(federal[6] + federal[7]), summary.get("Social Security"))
    check("summary Medicare", shown(federal[8] + federal[9]), summary.get("Medicare"))
    for state, tax in states.items():
        if tax != 0:
            check(f"summary {state} income tax", shown(tax), summary.get(f"{state} State Income Tax"))
    for n in amount:
        if amount[n] != 0 and n in deductions:
            line = next((v for k, v in summary.items() if k.startswith(f"Deduction ({n}) ")), None)
            check(f"summary deduction {n}", shown(amount[n]), line)

    for p in problems:
        print(p)
    print(f"{len(checked) - len(problems)} of {len(checked)} figures agree: " + "; ".join(checked))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
