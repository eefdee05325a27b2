"""Prints every filled cell of a workbook's first sheet, one a line: row (1-based), column letter,
"n" for a number or "s" for a text, and the value (numbers with two decimals, line feeds as \\n)."""
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        if isinstance(cell.value, (int, float)):
            print(f"{cell.row} {cell.column_letter} n {cell.value:.2f}")
        else:
            print(f"{cell.row} {cell.column_letter} s " + str(cell.value).replace("\n", "\\n"))
