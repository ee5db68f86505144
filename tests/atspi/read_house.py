#!/usr/bin/python3
"""Reads the running editor's House over AT-SPI, as a screen reader does, and checks what it is
told: a score cell by its customer and technical requirement and its strength in words, a
computed cell by its row and column, every roof marker as an object named by its pair and its
correlation, the upright labels and the charts by their names.

    read_house.py en|zh
Exit 0 when everything reads, 1 with the faults listed.
"""
import sys
import time

import pyatspi

english = sys.argv[1] == "en"
faults = []


def expect(what, got, want):
    if got != want:
        faults.append(f"{what}: {got!r}, expected {want!r}")


def application():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and "kuvalan" in (app.name or "").lower():
                return app
        time.sleep(0.1)
    sys.exit("no Kuvalan application on the accessibility bus")


def descendants(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for k in range(node.childCount):
        try:
            child = node.getChildAtIndex(k)
        except Exception:  # a child gone while walking
            continue
        # The table's cells are read through its table interface, not walked one by one.
        if child is not None and child.getRole() == pyatspi.ROLE_TABLE_CELL:
            continue
        yield from descendants(child, depth + 1)


app = application()
# The window paints and lays out the House: wait for the table to have its rows.
table = None
for _ in range(100):
    tables = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_TABLE]
    if tables and tables[0].queryTable().nRows > 10:
        table = tables[0]
        break
    time.sleep(0.2)
if table is None:
    sys.exit("the House's table is not on the accessibility bus")

cells = table.queryTable()
# The document: 3 customer and 3 technical requirements, one competitor; customer requirement 1
# scores 9 with technical requirement 1, 3 with technical requirement 2 and nothing with 3.
C1, T1, T2, T3 = 7, 21, 24, 27
name = lambda r, c: cells.getAccessibleAt(r, c).name
if english:
    expect("score 1-1", name(C1, T1), "Customer requirement 1, T. requirement 1: strong (9)")
    expect("score 1-2", name(C1, T2), "Customer requirement 1, T. requirement 2: moderate (3)")
    expect("score 1-3", name(C1, T3), "Customer requirement 1, T. requirement 3: none")
    expect("importance 1", name(C1, 18).split(":")[0], "Customer requirement 1, Importance")
    expect("technical importance 1", name(10, T1).split(":")[0],
           "Absolute weights, T. requirement 1")
else:
    expect("score 1-1", name(C1, T1), "客户需求 1，技术需求 1：强（9）")
    expect("score 1-2", name(C1, T2), "客户需求 1，技术需求 2：中（3）")
    expect("score 1-3", name(C1, T3), "客户需求 1，技术需求 3：无")
    expect("importance 1", name(C1, 18).split("：")[0], "客户需求 1，重要度")
    expect("technical importance 1", name(10, T1).split("：")[0], "绝对权重，技术需求 1")

nodes = list(descendants(app))
roofs = [n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.name == ("Correlation" if english else "相关性")]
if not roofs:
    print("lists:", [(n.name, n.childCount) for n in nodes if n.getRole() == pyatspi.ROLE_LIST])
    faults.append("no roof on the bus")
else:
    roof = roofs[0]
    expect("roof markers", roof.childCount, 3)
    markers = [roof.getChildAtIndex(k).name for k in range(roof.childCount)]
    words = ("positive", "negative", "none") if english else ("正相关", "负相关", "无相关")
    tech = "T. requirement " if english else "技术需求 "
    colon = ": " if english else "："
    for p, q in ((1, 2), (1, 3), (2, 3)):
        pair = f"{tech}{p} – {tech}{q}{colon}"
        if not any(m.startswith(pair) and m[len(pair):] in words for m in markers):
            faults.append(f"no roof marker named {pair}…: {markers}")

names = {n.name for n in nodes}
for label in (f"{'T. requirement ' if english else '技术需求 '}1",
              "Importance" if english else "重要度"):
    if label not in names:
        faults.append(f"no label named {label!r}")
charts = [n for n in nodes if n.name == ("Customer satisfaction" if english else "客户满意度")
          and n.description]
if not charts or ":" not in charts[0].description:
    faults.append("the customer satisfaction chart has no name and values")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
