#!/usr/bin/env bash
# Time from process start to the first painted main window, on the offscreen platform.
# Runs the editor several times and prints each measurement; the first run warms the caches.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/gui/offscreen_1080.json"
for _ in $(seq "$runs"); do ./build/bin/kuvalan --startup-bench 2>/dev/null; done
