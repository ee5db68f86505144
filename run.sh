#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the editor; arguments pass on.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target kuvalan
exec ./build/bin/kuvalan "$@"
