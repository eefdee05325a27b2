#!/usr/bin/env python3
"""Foots a union listing's export against the company's database.

  union_listings_crossfoot.py fringe|untran DATABASE EXPORT

fringe: every fringe line of every listed wage table appears once under its table with its id.
untran: the dues and hours of the listed transactions, per wage table, equal the sums of the
union transactions; each group's gross is its paycheck's gross and non-taxable pay.
"""
import csv
import re
import sqlite3
import sys
from decimal import Decimal


def money(text):
    return Decimal(text.replace(",", "") or "0")


def stored(v):
    """A decimal of the database: whole cents."""
    return Decimal(v or 0) / 100


def rows_of(path):
    with open(path, newline="") as f:
        return list(csv.reader(f, delimiter="\t"))


def fringe(db, rows):
    listed = {}
    table = None
    for r in rows[5:]:
        if not r or not any(r):
            continue
        if r[0]:
            table = int(r[0])
            listed[table] = []
        else:
            listed[table].append(int(r[2]))
    for table, fringes in listed.items():
        on_file = sorted(f for (f,) in db.execute("SELECT FRINGEID FROM PRUnDet WHERE TABLEID = ?", (table,)))
        if sorted(fringes) != on_file:
            sys.exit(f"table {table}: listed {sorted(fringes)}, on file {on_file}")


def untran(db, rows):
    premium = "Premium" in rows[3]
    dues, hours = {}, {}
    for r in rows[5:]:
        if len(r) < 11:
            continue
        table = int(re.search(r"\((\d+)\)$", r[1]).group(1))
        total = r[10] if premium else r[8]
        due = r[11] if premium else r[9]
        dues[table] = dues.get(table, Decimal(0)) + money(due)
        hours[table] = hours.get(table, Decimal(0)) + money(total)
    for table, amount, total in db.execute(
        "SELECT UnionID, SUM(AMOUNT), SUM(REGULARHOURS + OVERTIMEHOURS + PREMIUMHOURS) FROM PRUnTran GROUP BY UnionID"
    ):
        if stored(amount) != dues.get(table, Decimal(0)):
            sys.exit(f"table {table}: dues {dues.get(table)} listed, {amount} posted")
        if stored(total) != hours.get(table, Decimal(0)):
            sys.exit(f"table {table}: hours {hours.get(table)} listed, {total} posted")
    group = None
    for r in rows[5:]:
        if len(r) == 1 and r[0].startswith("Reference: "):
            group = int(r[0].split()[1])
        elif len(r) >= 11:
            (gross,) = db.execute("SELECT GrossPay + NonTaxPay FROM PRTrans WHERE TransID = ?", (group,)).fetchone()
            if money(r[-1]) != stored(gross):
                sys.exit(f"paycheck {group}: gross {r[-1]} listed, {gross} posted")


def main():
    kind, database, export = sys.argv[1:4]
    db = sqlite3.connect(database)
    rows = rows_of(export)
    {"fringe": fringe, "untran": untran}[kind](db, rows)


if __name__ == "__main__":
    main()
