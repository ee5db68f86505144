#!/usr/bin/env python3
"""How many keys a House takes by keyboard alone: types the 8x8 car door House into the editor
under a private X server (Xvfb with openbox, as on a desktop), saves it with Ctrl+S, checks that
the file holds every typed value, and prints the count. Needs xvfb, openbox and xdotool.

    bench/car_door_keys.py [build/bin/kuvalan]      (--dry: count only)
"""
import os, shutil, subprocess, sys, tempfile, time

directions = ["-", "-", "+", "-", "-", "+", "-", "+"]
technicals = ["Energy to close door", "Check force on level ground", "Check force on 10 deg slope",
              "Energy to open door", "Peak closing force", "Door seal resistance",
              "Acoustic transmission of window", "Water resistance"]
roles = ["Ford", "Opel", "Ours"]
customers = [  # name, importance, {technical: score}, ratings A, B, own, target, sales point
    ("Easy to close from outside", "7", {1: 9, 2: 3, 5: 9, 6: 3}, "3", "4", "2", "4", "1.5"),
    ("Stays open on a hill", "5", {2: 3, 3: 9}, "4", "3", "3", "4", "1"),
    ("Easy to open from outside", "3", {4: 9, 2: 1}, "3", "3", "3", "3", "1"),
    ("Doesnt kick back", "3", {2: 3, 3: 3}, "2", "3", "2", "3", "1"),
    ("Easy to close from inside", "4", {1: 9, 5: 3, 6: 3}, "4", "3", "3", "4", "1.2"),
    ("Easy to open from inside", "2", {4: 9}, "3", "4", "4", "4", "1"),
    ("Doesnt leak in rain", "9", {6: 9, 8: 9}, "4", "4", "3", "5", "1.5"),
    ("No road noise", "6", {6: 3, 7: 9}, "3", "4", "2", "4", "1.2"),
]
technical_ratings = [  # Ford, Opel, Ours, target over the eight technical requirements
    ["3", "4", "3", "2", "3", "4", "3", "4"],
    ["4", "3", "3", "3", "4", "3", "4", "3"],
    ["2", "3", "4", "3", "2", "3", "2", "3"],
    ["4", "4", "4", "4", "4", "4", "4", "5"],
]

steps = []  # ("key", name) or ("type", text)
def key(name): steps.append(("key", name))
def text(value):
    if value: steps.append(("type", value))
def cell(value):  # a value, then Tab to the next input
    text(value); key("Tab")

# Every cell by Tab, empty scores included: a spreadsheet user's one key per cell.
# The start dialog: 8 customer and 8 technical requirements, Return generates.
key("ctrl+n"); key("ctrl+a"); text("8"); key("Tab"); text("8"); key("Return")
key("Tab")  # from the corner caption to the first direction
for d in directions: cell(d)
for name in technicals: cell(name)
for name in roles: cell(name)
for name, importance, scores, a, b, own, target, sales in customers:
    cell(name); cell(importance)
    for j in range(1, 9): cell(str(scores[j]) if j in scores else "")
    for value in (a, b, own, target, sales): cell(value)
for k, row in enumerate(technical_ratings):
    if k < 3: key("Tab")  # the role's name, typed once in the names row
    for value in row: cell(value)

values = sum(len(v) for kind, v in steps if kind == "type")
moves = sum(1 for kind, v in steps if kind == "key")
cells = sum(1 for kind, v in steps if kind == "key" and v == "Tab")
print(f"keys: {values + moves} = {values} for the values + {moves} other keys ({cells} Tabs)")


def verify(path):
    """The values of the saved file that differ from what was typed."""
    kept = {}
    for line in open(path, encoding="utf-8", errors="replace"):
        if "=" in line:
            k, v = line.rstrip("\r\n").split("=", 1)
            kept.setdefault(k, v)
    want = {}
    for j in range(8):
        want[f"DI{j+1}"] = directions[j]; want[f"T{j+1}"] = technicals[j]
    want.update({"CCA": roles[0], "CCB": roles[1], "CS": roles[2]})
    for i, (name, imp, scores, a, b, own, target, sales) in enumerate(customers, 1):
        want.update({f"C{i}": name, f"CI{i}": imp, f"CCA{i}": a, f"CCB{i}": b, f"CS{i}": own,
                     f"CT{i}": target, f"SP{i}": sales})
        for j in range(1, 9): want[f"C{i}T{j}"] = str(scores.get(j, ""))
    for key_prefix, row in zip(["TCA", "TCB", "TS", "IT"], technical_ratings):
        for j, v in enumerate(row, 1): want[f"{key_prefix}{j}"] = v
    def same(a, b):
        try: return float(a) == float(b)
        except ValueError: return a == b
    wrong = {k: (v, kept.get(k)) for k, v in want.items() if not same(v, kept.get(k, None) or "")}
    print(f"{len(want)} values checked, {len(wrong)} wrong", wrong or "")
    return wrong


def play(steps, env):
    for kind, value in steps:
        if kind == "key":
            subprocess.run(["xdotool", "key", value], check=True, env=env)
            time.sleep(0.3 if value in ("ctrl+n", "ctrl+s", "Return") else 0.03)
        else:
            subprocess.run(["xdotool", "type", "--delay", "8", value], check=True, env=env)


def main():
    if "--dry" in sys.argv:
        return 0
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    program = os.path.abspath(args[0] if args else "build/bin/kuvalan")
    work = tempfile.mkdtemp(prefix="kuv_keys_")
    try:
        # A portable copy in its own folder: its settings and document list stay there.
        shutil.copy(program, work)
        with open(os.path.join(work, "config.ini"), "w", newline="") as f:
            f.write("[Settings]\r\nLan=EN\r\nUpdate=20990101\r\n")
        display = ":" + str(90 + os.getpid() % 9)
        env = dict(os.environ, DISPLAY=display)
        env.pop("QT_QPA_PLATFORM", None)
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        editor = subprocess.Popen([os.path.join(work, os.path.basename(program))], cwd=work,
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(3)
            play(steps, env)
            saved = os.path.join(work, "cardoor.kuv")
            # Ctrl+S on the untitled House asks where; the confirmation closes with Return.
            play([("key", "ctrl+s"), ("key", "ctrl+a"), ("type", saved), ("key", "Return"),
                  ("key", "Return")], env)
            time.sleep(0.5)
            if not os.path.exists(saved):
                print("the House was not saved")
                return 1
            return 1 if verify(saved) else 0
        finally:
            for process in (editor, manager, server):
                process.kill()
                process.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
