#!/usr/bin/env python3
"""Re-reads a state unemployment wage file at the positions of its published layout and checks
what must hold whatever the data: 275 characters a record, CR LF after every record but the last,
the record order, blanks wherever no field is laid out, and the "T" and "F" totals against the
"S" records. Prints each field as RECORD.n.field=value; exits 1 with the reason on a fault."""
import sys
from decimal import Decimal, ROUND_HALF_UP

# (first, last) positions counting from 1, as the layout's tables give them.
GENERAL = {
    "A": {"kind": (1, 1), "year": (2, 5), "fein": (6, 14), "utax": (15, 18), "name": (24, 63),
          "address": (74, 113), "city": (114, 133), "state": (139, 140), "zip5": (154, 158),
          "zip4": (159, 163), "contact": (164, 193), "phone": (194, 203), "y": (214, 214),
          "date": (243, 250)},
    "B": {"kind": (1, 1), "year": (2, 5), "fein": (6, 14), "utax": (35, 38), "name": (147, 186),
          "address": (191, 225), "city": (226, 245), "state": (246, 247), "zip5": (253, 257),
          "zip4": (258, 262)},
    "E": {"kind": (1, 1), "year": (2, 5), "fein": (6, 14), "name": (24, 63), "address": (74, 113),
          "city": (114, 133), "state": (139, 140), "zip5": (149, 153), "zip4": (154, 158),
          "utax": (167, 170), "fips": (171, 172), "account": (173, 184), "qmonth": (188, 189),
          "one": (190, 190)},
    "S": {"kind": (1, 1), "ssn": (2, 10), "last": (11, 30), "first": (31, 42), "middle": (43, 43),
          "fips": (44, 45), "gross": (64, 77), "excess": (78, 91), "taxable": (92, 105),
          "utax": (143, 146), "taxid": (147, 161), "m1": (212, 212), "m2": (213, 213),
          "m3": (214, 214), "qmonth": (215, 216), "year": (217, 220)},
    "T": {"kind": (1, 1), "count": (2, 8), "utax": (9, 12), "gross": (27, 40), "excess": (41, 54),
          "taxable": (55, 68), "rate": (82, 87), "due": (88, 100), "c1": (227, 233),
          "c2": (234, 240), "c3": (241, 247), "code": (248, 250), "zeros": (251, 257)},
    "F": {"kind": (1, 1), "count": (2, 11), "batches": (12, 21), "utax": (22, 25),
          "gross": (41, 55), "taxable": (71, 85)},
}
MARYLAND = {
    "A": {k: v for k, v in GENERAL["A"].items() if k not in ("year", "utax", "y", "date")},
    "E": GENERAL["E"],
    "S": {"kind": (1, 1), "ssn": (2, 10), "last": (11, 30), "first": (31, 42), "middle": (43, 43),
          "fips": (44, 45), "gross": (64, 77), "account": (147, 161), "zero": (210, 210),
          "m1": (212, 212), "m2": (213, 213), "m3": (214, 214), "qmonth": (215, 216),
          "year": (217, 220), "double0": (248, 249)},
    "T": {"kind": (1, 1), "count": (2, 8), "gross": (27, 40), "excess": (41, 54),
          "taxable": (55, 68), "qmonth": (82, 83), "year": (84, 87), "c1": (227, 233),
          "c2": (234, 240), "c3": (241, 247)},
    "F": {"kind": (1, 1), "count": (2, 11), "gross": (41, 55)},
}


def fail(why):
    print("FAULT: " + why)
    sys.exit(1)


def main():
    data = open(sys.argv[1], "rb").read().decode("latin-1")
    rate = Decimal(sys.argv[2]) if len(sys.argv) > 2 else None
    if data.endswith("\r\n") or data.endswith("\n"):
        fail("the last record has a line end")
    records = data.split("\r\n")
    for i, r in enumerate(records):
        if len(r) != 275:
            fail("record %d has %d characters" % (i + 1, len(r)))
        if "\n" in r or "\r" in r:
            fail("record %d holds a stray line break" % (i + 1))
    kinds = "".join(r[0] for r in records)
    md = not kinds.startswith("AB")
    layout = MARYLAND if md else GENERAL
    expected_head = "AE" if md else "ABE"
    if not (kinds.startswith(expected_head) and kinds.endswith("TF")
            and set(kinds[len(expected_head):-2]) <= {"S"}):
        fail("record order " + kinds)
    print("variant=" + ("MD" if md else "general"))
    fields = []
    counters = {}
    for r in records:
        k = r[0]
        counters[k] = counters.get(k, 0) + 1
        cols = layout[k]
        covered = set()
        f = {}
        for name, (a, b) in cols.items():
            f[name] = r[a - 1:b]
            covered.update(range(a, b + 1))
            print("%s.%d.%s=%s" % (k, counters[k], name, f[name]))
        for pos in range(1, 276):
            if pos not in covered and r[pos - 1] != " ":
                fail("%s record: position %d holds %r outside every field" % (k, pos, r[pos - 1]))
        fields.append(f)

    def num(s):
        if not s.isdigit():
            fail("amount field %r is not all digits" % s)
        return int(s)

    s = [f for f in fields if f["kind"] == "S"]
    t = next(f for f in fields if f["kind"] == "T")
    fin = fields[-1]
    if num(t["count"]) != len(s) or num(fin["count"]) != len(s):
        fail("counts of T/F differ from the S records")
    gross = sum(num(x["gross"]) for x in s)
    if num(t["gross"]) != gross or num(fin["gross"]) != gross:
        fail("gross totals differ from the S sums")
    for m in (1, 2, 3):
        if num(t["c%d" % m]) != sum(1 for x in s if x["m%d" % m] == "1"):
            fail("month %d count differs from the S flags" % m)
    if not md:
        taxable = sum(num(x["taxable"]) for x in s)
        excess = sum(num(x["excess"]) for x in s)
        if num(t["taxable"]) != taxable or num(fin["taxable"]) != taxable:
            fail("taxable totals differ from the S sums")
        if num(t["excess"]) != excess:
            fail("excess total differs from the S sums")
        if rate is not None:
            due = (rate / 100 * Decimal(taxable) / 100).quantize(Decimal("0.01"), ROUND_HALF_UP)
            if Decimal(num(t["due"])) / 100 != due:
                fail("tax due %s is not rate x taxable %s" % (t["due"], due))
            if t["rate"] != "." + ("%.5f" % (rate / 100))[2:]:
                fail("rate field %r" % t["rate"])
    print("OK")


main()
