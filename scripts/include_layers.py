#!/usr/bin/env python3
"""Checks that the folders of src/ are layered: no folder includes, directly or through others, a
folder that includes it back, and a folder named base (the number and text helpers every other
folder may use) includes no other folder. Prints each fault with an include that shows it.

    scripts/include_layers.py [SRC]
"""
import os
import re
import sys

src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
src = os.path.normpath(src)
include = re.compile(r'\s*#\s*include\s+"([^"]+)"')

folders = set()
for root, _, files in os.walk(src):
    if any(f.endswith((".h", ".cpp")) for f in files):
        folders.add(os.path.relpath(root, src))


def folder_of(path):
    """The deepest folder of src/ that holds the included file."""
    folder = os.path.dirname(path)
    while folder and folder not in folders:
        folder = os.path.dirname(folder)
    return folder or None


edges = {}  # folder -> {included folder: an include line that shows it}
for folder in folders:
    for name in sorted(os.listdir(os.path.join(src, folder))):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(src, folder, name)
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = include.match(line)
                if not m:
                    continue
                target = folder_of(m.group(1))
                if target and target != folder:
                    edges.setdefault(folder, {}).setdefault(
                        target, f"{folder}/{name} includes {m.group(1)}")

# Strongly connected components (Tarjan): any with more than one folder is a cycle.
index, low, stack, on_stack, cycles = {}, {}, [], set(), []


def visit(v):
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in edges.get(v, {}):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.append(w)
            if w == v:
                break
        if len(component) > 1:
            cycles.append(sorted(component))


sys.setrecursionlimit(10000)
for folder in sorted(folders):
    if folder not in index:
        visit(folder)

bottom = sorted((folder, example) for folder in folders if os.path.basename(folder) == "base"
                for example in edges.get(folder, {}).values())
for folder, example in bottom:
    print(f"{folder} is the bottom layer, yet {example}")

if not cycles and not bottom:
    print(f"include layers: {len(folders)} folders of {src}, no cycle")
    sys.exit(0)
for component in cycles:
    members = set(component)
    print("these folders include each other: " + ", ".join(component))
    for a in component:
        for b, example in sorted(edges.get(a, {}).items()):
            if b in members:
                print(f"  {example}")
sys.exit(1)
