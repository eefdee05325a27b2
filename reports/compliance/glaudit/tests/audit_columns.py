"""The columns of an audit by employee footed against the lines they hold.

Each group of an export heads its columns with their last dates (the row ending "Total") and ends
with its grand totals. A line belongs to the first column whose date is not before its own, so each
column holds its own week or month and the groups add up to the whole period.
"""
from datetime import date, datetime, timedelta
from decimal import Decimal


def day_number(n):
    return date(1800, 12, 28) + timedelta(days=int(n or 0))


def money(v):
    return Decimal((v or "0").replace(",", ""))


def foot_columns(rows, lines, measures):
    """lines: (date, {label: amount}); measures: the grand-total labels footed by column.
    Answers the failures and, by label, what the groups' totals add up to."""
    failures = []
    columns = [[datetime.strptime(c, "%m/%d/%y").date() for c in r[1:-1] if c]
               for r in rows if len(r) > 2 and r[0] == "" and r[-1] == "Total"]
    heads = [i for i, r in enumerate(rows) if r[-1:] == ["Grand Totals"]]
    if not heads:
        failures.append("no grand totals")
    if len(heads) != len(columns):
        failures.append(f"{len(heads)} grand totals for {len(columns)} groups of columns")
    every = [c for group in columns for c in group]
    want = {m: [Decimal(0)] * len(every) for m in measures}
    for day, amounts in lines:
        i = next((k for k, c in enumerate(every) if day <= c), None)
        if i is None:
            failures.append(f"a line of {day} falls after the last column")
            continue
        for m in measures:
            want[m][i] += amounts.get(m, Decimal(0))
    summed = {m: Decimal(0) for m in measures}
    first = 0
    for h, group in zip(heads, columns):
        block = {r[0]: r[1:] for r in rows[h + 1:h + 8] if r and r[0].endswith(":")}
        for m in measures:
            cells = block.get(m, [])
            got = [money(c) for c in cells[:len(group)]]
            expected = [w.quantize(Decimal("0.01")) for w in want[m][first:first + len(group)]]
            if got != expected:
                failures.append(f"{m} columns {got} differ from their periods' {expected}")
            summed[m] += money(cells[-1] if cells else "0")
        first += len(group)
    return failures, summed
