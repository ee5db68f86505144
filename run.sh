#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the editor; arguments pass on.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# The tests and benchmarks are test.sh's: their tools need not be installed to run the editor.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUV_BUILD_TESTS=OFF -DKUV_BUILD_BENCH=OFF \
  >/dev/null
cmake --build build --target kuvalan
exec ./build/bin/kuvalan "$@"
