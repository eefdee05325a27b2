#!/usr/bin/env python3
"""Foots a month-end union report export against the posted rows of the company database.

usage: union_crossfoot.py summary|detail|detail-fringe DATABASE EXPORT
       union_crossfoot.py weekly DATABASE EXPORT PERIOD_END_DAY

Fringe amounts are the union transactions per wage table and fringe; hours and earnings are the
distribution lines of each paycheck under the table, once per paycheck and table.
"""
import csv
import re
import sqlite3
import sys
from collections import defaultdict
from decimal import Decimal

kind, db, export = sys.argv[1:4]
with open(export, newline="") as f:
    rows = list(csv.reader(f, delimiter="\t"))

con = sqlite3.connect(db)


def cols(table):
    return {r[1].lower(): r[1] for r in con.execute(f'PRAGMA table_info("{table}")')}


def cents(v):
    return Decimal(v or 0) / 100


def money(v):
    return Decimal((v or "0").replace(",", "") or "0")


u, d, fr = cols("PRUnTran"), cols("PRDetail"), cols("PRFringe")
tx = con.execute(
    f'select "{u["transid"]}", "{u["unionid"]}", "{u["employeeid"]}", "{u["fringeid"]}", "{u["amount"]}"'
    ' from PRUnTran').fetchall()
amounts = defaultdict(Decimal)  # (table, fringe)
table_emp_amounts = defaultdict(Decimal)
paychecks = defaultdict(set)  # (table, employee) -> paychecks
for trans, table, emp, fringe, amount in tx:
    amounts[(table, fringe)] += cents(amount)
    table_emp_amounts[(table, emp)] += cents(amount)
    paychecks[(table, emp)].add(trans)
names = {r[0]: (r[1] or "").strip() for r in con.execute(f'select "{fr["fringeid"]}", "{fr["description"]}" from PRFringe')}

lines = defaultdict(list)
for row in con.execute(
        f'select "{d["transid"]}", "{d["frtable"]}", "{d["reghours"]}", "{d["ovthours"]}", "{d["premiumhours"]}",'
        f' "{d["regearnings"]}", "{d["ovtearnings"]}", "{d["premiumearnings"]}", "{d["amount"]}" from PRDetail'):
    lines[(row[0], row[1])].append([cents(v) for v in row[2:]])


def figures(table, emp, amount_hours):
    hours = earnings = Decimal(0)
    for p in paychecks[(table, emp)]:
        for rh, oh, ph, re_, oe, pe, amount in lines[(p, table)]:
            if re_ or oe or pe:
                hours += rh + oh + ph
                earnings += re_ + oe + pe
            else:
                earnings += amount
                if amount_hours:
                    hours += rh
    return hours, earnings


failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: exported {got}, posted {want}")


if kind == "weekly":
    # Every paid paycheck of the week: its lines under a union table with a regular rate, the
    # employee-paid dues per union, and the 401(k) (box 12 "D") once per employee.
    week = int(sys.argv[4])
    t, tb, dd, pd = cols("PRTrans"), cols("PRUnTabl"), cols("PRTDed"), cols("PRDed")
    union_of = {r[0]: int((r[1] or "0").strip() or 0)
                for r in con.execute(f'select "{tb["tableid"]}", "{tb["unionid"]}" from PRUnTabl')}
    paid = {r[0]: r[1] for r in con.execute(
        f'select "{t["transid"]}", "{t["employeeid"]}" from PRTrans where "{t["periodenddate"]}" = ? and "{t["paid"]}" <> 0',
        (week,))}
    hours, wages, dues = defaultdict(Decimal), defaultdict(Decimal), defaultdict(Decimal)
    for row in con.execute(
            f'select "{d["transid"]}", "{d["frtable"]}", "{d["regrate"]}", "{d["reghours"]}", "{d["ovthours"]}",'
            f' "{d["premiumhours"]}", "{d["regearnings"]}", "{d["ovtearnings"]}", "{d["premiumearnings"]}" from PRDetail'):
        if row[0] not in paid or not row[1] or not row[2] or row[1] not in union_of:
            continue
        key = (union_of[row[1]], paid[row[0]])
        hours[key] += sum((cents(v) for v in row[3:6]), Decimal(0))
        wages[key] += sum((cents(v) for v in row[6:9]), Decimal(0))
    for trans, table, emp, pb, amount in con.execute(
            f'select "{u["transid"]}", "{u["unionid"]}", "{u["employeeid"]}", "{u["paidby"]}", "{u["amount"]}"'
            ' from PRUnTran'):
        if trans in paid and (pb or "").startswith("Employee") and table in union_of and (union_of[table], emp) in hours:
            dues[(union_of[table], emp)] += cents(amount)
    codes = {r[0]: (r[1] or "").strip() for r in con.execute(f'select "{pd["dednumber"]}", "{pd["box12code"]}" from PRDed')}
    k401 = defaultdict(Decimal)
    for trans, number, amount in con.execute(
            f'select "{dd["transid"]}", "{dd["dednumber"]}", "{dd["amount"]}" from PRTDed'):
        if trans in paid and codes.get(number) == "D":
            k401[paid[trans]] += cents(amount)
    got_h, got_w, got_d, got_k = defaultdict(Decimal), defaultdict(Decimal), defaultdict(Decimal), defaultdict(Decimal)
    names = {}
    for r in con.execute('select "UNIONID", "Description" from PRUnHd'):
        names[(r[1] or "").strip()] = r[0]
    # Each union's rows end with its "Totals for" row, which names it.
    emp, block = None, []
    for r in rows[4:]:
        if not r or not any(r) or len(r) == 1:
            continue
        if r[0] == "" and r[1].startswith("Totals for "):
            union = names.get(r[1][len("Totals for "):])
            for kind_, e, cells in block:
                if kind_ == "first":
                    got_d[(union, e)] += money(cells[8])
                    got_k[e] += money(cells[9])
                got_h[(union, e)] += money(cells[4]) + money(cells[5]) + money(cells[6])
                got_w[(union, e)] += money(cells[7])
            block = []
        elif r[0].isdigit():
            emp = int(r[0])
            block.append(("first", emp, r))
        elif r[0] == "" and r[1] == "" and len(r) >= 8:
            block.append(("more", emp, r))
    printed = {u for (u, e) in got_h}
    hours = {k: v for k, v in hours.items() if k[0] in printed}
    k401 = {e: v for e, v in k401.items() if any(k[1] == e for k in hours)}
    for key in set(hours) | set(got_h):
        check(f"union {key[0]} employee {key[1]} hours", got_h[key], hours.get(key, Decimal(0)))
        check(f"union {key[0]} employee {key[1]} wages", got_w[key], wages[key])
        check(f"union {key[0]} employee {key[1]} dues", got_d[key], dues[key])
    for e in set(k401) | set(got_k):
        check(f"employee {e} 401(k)", got_k[e], k401.get(e, Decimal(0)))
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    sys.exit(0)


table = None
seen_tables = set()
if kind == "summary":
    grand_fringes = defaultdict(Decimal)
    for r in rows[5:]:
        if not r or not any(r):
            continue
        m = re.match(r"Table: (\d+)", r[0])
        if m:
            table = int(m.group(1))
            seen_tables.add(table)
            continue
        if r[0].isdigit() and len(r) >= 7:
            hours, earnings = figures(table, int(r[0]), False)
            check(f"table {table} employee {r[0]} hours", money(r[-2]), hours)
            check(f"table {table} employee {r[0]} earnings", money(r[-1]), earnings)
        elif len(r) > 1 and r[1].startswith("Table ") and r[1].endswith(" Totals:"):
            emps = [e for (t, e) in paychecks if t == table]
            check(f"table {table} hours", money(r[-2]), sum((figures(table, e, False)[0] for e in emps), Decimal(0)))
        elif len(r) == 7 and r[0] == "" and r[1] not in ("Total:", "Fringe Name"):
            fid = next((k for k, v in names.items() if v == r[1]), None)
            check(f"table {table} fringe {r[1]}", money(r[6]), amounts[(table, fid)])
        elif len(r) == 5 and r[0] == "" and r[1] not in ("Total:", "Fringe Name"):
            grand_fringes[r[1]] = money(r[4])
    for desc, got in grand_fringes.items():
        fid = next((k for k, v in names.items() if v == desc), None)
        check(f"all tables, fringe {desc}", got, sum((a for (t, f), a in amounts.items() if f == fid), Decimal(0)))
    if not grand_fringes:
        failures.append("no overall fringe summary")
else:
    premium = len(rows[4]) > 14
    for r in rows[5:]:
        if not r or not any(r):
            continue
        m = re.match(r"Table: (\d+)", r[0])
        if m:
            table = int(m.group(1))
            seen_tables.add(table)
            continue
        if len(r) > 2 and r[0] == "" and r[1] == "":
            label = r[2]
            hours = money(r[5]) + money(r[8]) + (money(r[11]) if premium else 0)
            m = re.match(r"Employee \((\d+)\) Totals:", label)
            if m:
                emp = int(m.group(1))
                want_h, want_e = figures(table, emp, True)
                check(f"table {table} employee {emp} hours", hours, want_h)
                check(f"table {table} employee {emp} earnings", money(r[-2]), want_e)
                check(f"table {table} employee {emp} contributions", money(r[-1]), table_emp_amounts[(table, emp)])
            elif label == f"Table {table} Totals:":
                emps = [e for (t, e) in paychecks if t == table]
                check(f"table {table} hours", hours, sum((figures(table, e, True)[0] for e in emps), Decimal(0)))
                check(f"table {table} earnings", money(r[-2]),
                      sum((figures(table, e, True)[1] for e in emps), Decimal(0)))
                check(f"table {table} contributions", money(r[-1]),
                      sum((a for (t, f), a in amounts.items() if t == table), Decimal(0)))
            elif label.endswith(" Totals:") and not label.startswith(("Table ", "Union ", "Employee ", "Grand ")):
                fid = next((k for k, v in names.items() if v + " Totals:" == label), None)
                if kind == "detail-fringe":
                    check(f"table {table} {label}", money(r[-1]), amounts[(table, fid)])
            elif label == "Grand Totals:":
                check("grand contributions", money(r[-1]), sum(amounts.values(), Decimal(0)))
if seen_tables != {t for (t, f) in amounts}:
    failures.append(f"tables exported {sorted(seen_tables)}, posted {sorted({t for (t, f) in amounts})}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
