#!/usr/bin/env python3
"""Foots a workers-compensation audit export against the posted lines of the company database.

usage: wc_crossfoot.py state|employee|employee30 DATABASE EXPORT
"""
import csv
import sqlite3
import sys
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "glaudit" / "tests"))
from audit_columns import day_number, foot_columns, money  # noqa: E402

kind, db, export = sys.argv[1:4]
with open(export, newline="") as f:
    rows = list(csv.reader(f, delimiter="\t"))

con = sqlite3.connect(db)
def cols(table):
    return {r[1].lower(): r[1] for r in con.execute(f'PRAGMA table_info("{table}")')}
d, t = cols("PRDetail"), cols("PRTrans")
drop_salary = kind != "employee"
lines = con.execute(
    f'select d."{d["wcid"]}", d."{d["wcstate"]}", d."{d["wcgross"]}", d."{d["wcemplr"]}", d."{d["wcemple"]}",'
    f' d."{d["amount"]}", d."{d["reghours"]}", d."{d["ovthours"]}", d."{d["premiumhours"]}",'
    f' d."{d["recordtype"]}", t."{t["batchid"]}", d."{d["periodenddate"]}"'
    f' from PRDetail d join PRTrans t on t."{t["transid"]}" = d."{d["transid"]}"').fetchall()
kept = []
for wc, st, gross, emplr, emple, amount, rh, oh, ph, rt, batch, day in lines:
    if not (rt <= 3 or rt == 6):
        continue
    if drop_salary and rt == 6 and (batch or "").strip() == "DO3 v12.3":
        continue
    # Amounts and hours are kept in cents; the wide class wages as their text; dates as day numbers.
    cents = lambda v: Decimal(v or 0) / 100
    kept.append(((wc or "").strip() or "'  '", (st or "").strip(), Decimal(str(gross or 0)), cents(emplr),
                 cents(emple), cents(amount), cents(rh) + cents(oh) + cents(ph),
                 day_number(day)))

failures = []
if kind == "state":
    names = {r[0].strip(): (r[1] or "").strip() for r in con.execute('select "StateID", "StateName" from PRState')}
    expected = {}
    for wc, st, gross, emplr, emple, amount, hours, _ in kept:
        # A line without a state is headed as such.
        e = expected.setdefault((names.get(st) or st or "No State", wc), [Decimal(0)] * 4)
        e[0] += gross.quantize(Decimal("0.01"))
        e[1] += emplr
        e[2] += emple
        e[3] += hours
    got, state = {}, None
    for r in rows:
        if len(r) == 7 and all(c == "" for c in r[:6]):
            state = r[6]
        elif len(r) == 17 and r[0] and r[0] != "ID":
            got[(state, r[0])] = [money(r[12]), money(r[14]), money(r[16]), money(r[6])]
    if got != expected:
        failures.append(f"state/class figures differ:\n got {got}\n want {expected}")
else:
    total_gross = sum(l[5] for l in kept)
    total_hours = sum(l[6] for l in kept)
    for r in rows:
        if r and r[0] in ("Regular Hours:", "Overtime Hours:", "Total Hours:", "Total Gross:", "W Comp Gross:"):
            if sum(money(c) for c in r[1:-1]) != money(r[-1]):
                failures.append(f"columns do not add up to the total: {r}")
    found, summed = foot_columns(rows, [(l[7], {"Total Gross:": l[5], "Total Hours:": l[6]}) for l in kept],
                                 ("Total Gross:", "Total Hours:"))
    failures += found
    if summed["Total Gross:"] != total_gross or summed["Total Hours:"] != total_hours:
        failures.append(f"groups add to {summed}, the period is {total_gross} / {total_hours}")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
