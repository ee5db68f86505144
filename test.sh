#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (gui tests run offscreen).
#   ./test.sh              Release build in build/, all tests
#   ./test.sh --sanitize   the tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#                          in build-sanitize/, all tests
#   ./test.sh --fuzz SECONDS  the fuzz targets built with clang in build-fuzz/, each run for
#                          SECONDS; an input that fails is kept in tests/fixtures/fuzz/
# Other arguments are passed to ctest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --tests

if [ "${1:-}" = "--fuzz" ]; then
  exec ./fuzz/run_fuzzers.sh "${2:?usage: ./test.sh --fuzz SECONDS}"
fi

if [ "${1:-}" = "--sanitize" ]; then
  shift
  # Light optimisation and line tables only: the reports name file and line, the build stays quick.
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUV_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DKUV_BUILD_BENCH=OFF >/dev/null
  cmake --build build-sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure -j2 "$@"
  exit
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUV_BUILD_TESTS=ON -DKUV_BUILD_BENCH=ON \
  >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j2 "$@"
