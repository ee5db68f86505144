#!/usr/bin/env bash
# Compiles every source file of src/ on its own, syntax only: the batched (unity) build would
# hide a file that leans on an include of the file before it in its batch. The tests are left
# out to keep CI quick (about 3 minutes on two cores, the libraries the generated headers wait
# for built once unbatched); --all takes the tests too.
#   scripts/syntax_check.sh [--all]   (configures build-syntax/)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-syntax
scope=src
[ "${1:-}" = "--all" ] && scope=
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKUV_UNITY_BUILD=OFF \
  -DKUV_BUILD_TESTS=ON -DKUV_BUILD_BENCH=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The Qt targets' generated headers (moc, uic) come first.
targets=$(ninja -C "$dir" -t targets all | grep -oE '^[A-Za-z0-9_]+_autogen:' | tr -d : | sort -u || true)
[ -n "$targets" ] && ninja --quiet -C "$dir" $targets
python3 - "$dir/compile_commands.json" "$scope" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor
root = os.getcwd() + "/"
scope = sys.argv[2]
entries = [e for e in json.load(open(sys.argv[1]))
           if e["file"].startswith(root + scope) and not e["file"][len(root):].startswith("build")
           and "_autogen" not in e["file"]]
def check(e):
    args = shlex.split(e["command"])
    # Drop the output: syntax only.
    out = []
    skip = False
    for a in args:
        if skip: skip = False; continue
        if a == "-o": skip = True; continue
        if a == "-c": continue
        out.append(a)
    r = subprocess.run(out + ["-fsyntax-only"], cwd=e["directory"], capture_output=True, text=True)
    return e["file"], r.returncode, r.stderr
failed = 0
with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
    for name, code, err in pool.map(check, entries):
        if code:
            failed += 1
            print(f"syntax check: {name}\n{err}", file=sys.stderr)
print(f"syntax check: {len(entries) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
PY
