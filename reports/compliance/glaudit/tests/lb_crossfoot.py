#!/usr/bin/env python3
"""Foots a general-liability audit export against the posted lines of the company database.

usage: lb_crossfoot.py state|employee|employee30 DATABASE EXPORT
"""
import csv
import sqlite3
import sys
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from audit_columns import day_number, foot_columns, money  # noqa: E402

kind, db, export = sys.argv[1:4]
with open(export, newline="") as f:
    rows = list(csv.reader(f, delimiter="\t"))

con = sqlite3.connect(db)
def cols(table):
    return {r[1].lower(): r[1] for r in con.execute(f'PRAGMA table_info("{table}")')}
d, t = cols("PRDetail"), cols("PRTrans")
lines = con.execute(
    f'select d."{d["liabid"]}", d."{d["lbstate"]}", d."{d["lbgross"]}", d."{d["lbemplr"]}", d."{d["lbemple"]}",'
    f' d."{d["amount"]}", d."{d["reghours"]}", d."{d["ovthours"]}", d."{d["premiumhours"]}",'
    f' d."{d["recordtype"]}", t."{t["batchid"]}", d."{d["periodenddate"]}"'
    f' from PRDetail d join PRTrans t on t."{t["transid"]}" = d."{d["transid"]}"').fetchall()
kept = []
for code, st, gross, emplr, emple, amount, rh, oh, ph, rt, batch, day in lines:
    if not (rt <= 3 or rt == 6):
        continue
    if rt == 6 and (batch or "").strip() == "DO3 v12.3":
        continue
    code = (code or "").strip()
    # Only the monthly audit counts lines without a liability code.
    if not code and kind != "employee30":
        continue
    cents = lambda v: Decimal(v or 0) / 100
    kept.append((code or "'  '", (st or "").strip(), Decimal(str(gross or 0)), cents(emplr), cents(emple),
                 cents(amount), cents(rh) + cents(oh) + cents(ph), day_number(day)))

failures = []
if kind == "state":
    names = {r[0].strip(): (r[1] or "").strip() for r in con.execute('select "StateID", "StateName" from PRState')}
    expected = {}
    for code, st, gross, emplr, emple, amount, hours, _ in kept:
        name = names.get(st) or f"{st} (not on file)"
        e = expected.setdefault((name, code), [Decimal(0)] * 4)
        e[0] += gross.quantize(Decimal("0.01"))
        e[1] += emplr
        e[2] += emple
        e[3] += hours
    got, state = {}, None
    for r in rows:
        if len(r) == 7 and all(c == "" for c in r[:6]):
            state = r[6]
        elif len(r) == 15 and r[0] and r[0] != "ID":
            got[(state, r[0])] = [money(r[10]), money(r[12]), money(r[14]), money(r[5])]
    if got != expected:
        failures.append(f"state/code figures differ:\n got {got}\n want {expected}")
    grand = [r for r in rows if len(r) == 15 and r[1] == "Grand Totals:"]
    if len(grand) != 1 or money(grand[0][10]) != sum(e[0] for e in expected.values()):
        failures.append(f"grand totals {grand}")
else:
    total_gross = sum(l[5] for l in kept)
    total_hours = sum(l[6] for l in kept)
    total_wages = sum(l[2] for l in kept).quantize(Decimal("0.01"))
    for r in rows:
        if r and r[0] in ("Total Hours:", "Total Gross:", "Gen Liab Gross:"):
            if sum(money(c) for c in r[1:-1]) != money(r[-1]):
                failures.append(f"columns do not add up to the total: {r}")
    found, summed = foot_columns(
        rows, [(l[7], {"Total Gross:": l[5], "Total Hours:": l[6], "Gen Liab Gross:": l[2]}) for l in kept],
        ("Total Gross:", "Total Hours:", "Gen Liab Gross:"))
    failures += found
    if summed["Total Gross:"] != total_gross or summed["Total Hours:"] != total_hours:
        failures.append(f"groups add to {summed}, the period is {total_gross} / {total_hours}")
    if summed["Gen Liab Gross:"] != total_wages:
        failures.append(f"liability gross {summed['Gen Liab Gross:']} differs from {total_wages}")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
