#!/usr/bin/env python3
"""Re-reads an EEO-1 data file at the published positions and checks what the test gives it.

Usage: eeo1_parse.py FILE  -- prints "ok" and the fields as key=value lines, or the first fault.
"""
import sys

# (name, first position, width) as the Joint Reporting Committee's single-establishment layout has them.
FIELDS = [
    ("constant", 1, 15), ("company", 16, 35), ("address1", 51, 34), ("address2", 85, 25), ("city", 110, 20),
    ("state", 130, 2), ("zip", 132, 5), ("filed_last_year", 137, 1), ("c1", 138, 1), ("c2", 139, 1),
    ("c3", 140, 1), ("dun", 141, 9), ("county", 150, 18), ("period", 168, 16), ("naics", 184, 6),
    ("official_title", 190, 35), ("official_name", 225, 35), ("phone", 260, 10), ("email", 270, 40),
    ("ein", 1311, 9),
]
BLOCKS = ["1.1", "1.2", "2", "3", "4", "5", "6", "7", "8", "9", "10"]


def main():
    data = open(sys.argv[1], "rb").read()
    if not data.endswith(b"\r\n") or data.count(b"\n") != 1:
        print("fault: not one line ended by CR LF")
        return
    line = data[:-2].decode("latin-1")
    if len(line) != 1319:
        print("fault: length %d" % len(line))
        return
    out = {}
    for name, first, width in FIELDS:
        out[name] = line[first - 1:first - 1 + width]
    for b, row in enumerate(BLOCKS):
        start = 310 + b * 91
        cells = [line[start - 1 + c * 6:start - 1 + c * 6 + 6] for c in range(14)]
        total = line[start - 1 + 84:start - 1 + 91]
        values = [int(c) for c in cells]
        if sum(values) != int(total):
            print("fault: block %s O=%s but A..N sum %d" % (row, total, sum(values)))
            return
        out["block" + row] = ",".join(str(v) for v in values) + ";" + str(int(total))
    totals = [sum(int(out["block" + r].split(";")[0].split(",")[c]) for r in BLOCKS[:-1]) for c in range(14)]
    if ",".join(str(v) for v in totals) != out["block10"].split(";")[0]:
        print("fault: TOTAL is not blocks 1 to 10")
        return
    print("ok")
    for k, v in out.items():
        print("%s=%s" % (k, v.rstrip()))


main()
