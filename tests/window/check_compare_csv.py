"""Reads a saved compare CSV as a spreadsheet would: context lines, an empty line, the table.

Fails unless the file starts with the UTF-8 byte-order mark, the context names the light, the
content and the distance range, and every numeric column holds numbers only (empty where no figure).
"""
import csv
import sys

NUMERIC_ENDINGS = (" in", " ft", " cm", " fL", " : 1", "throw ratio")
YES_NO = {"yes", "no", ""}


def fail(why):
    sys.exit(f"{sys.argv[1]}: {why}")


with open(sys.argv[1], "rb") as f:
    if not f.read(3) == b"\xef\xbb\xbf":
        fail("no UTF-8 byte-order mark")
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f))
blank = rows.index([])
context, header, lines = rows[:blank], rows[blank + 1], rows[blank + 2:]
names = [line[0] for line in context]
for wanted in ("Ambient light", "Content", "Distance range"):
    if not any(n.startswith(wanted) for n in names):
        fail(f"no context line for {wanted}: {names}")
if not lines or not any(line[1] for line in lines):
    fail("no model with a distance")
for i, name in enumerate(header[1:], start=1):
    cells = [line[i] for line in lines]
    if name.endswith(NUMERIC_ENDINGS):
        for cell in cells:
            if cell:
                try:
                    float(cell)
                except ValueError:
                    fail(f"column {name!r} holds {cell!r}")
    elif not set(cells) <= YES_NO:
        fail(f"column {name!r} holds {set(cells) - YES_NO}")
