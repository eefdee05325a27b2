# Reads a certified CSV file back with the csv module: prints the header's column count and each
# row's fields separated by a tab, so the test compares what a reader sees.
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
print(len(rows[0]))
for row in rows[1:]:
    print(len(row), "\t".join(row), sep="\t")
