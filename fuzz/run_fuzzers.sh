#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for SECONDS (all at once, on
# the cores there are). Fails on a crash, a leak, undefined behaviour, a hang or running out of
# memory; the input that did it is copied to tests/fixtures/fuzz/<target>/, where the core tests
# read it from then on.
#   fuzz/run_fuzzers.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run_fuzzers.sh SECONDS}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKUV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build build-fuzz

work=$(mktemp -d "${TMPDIR:-/tmp}/kuv_fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Seeds are copied: libFuzzer adds what it finds to the corpus folder, which is not the tree's.
# Inputs that once failed are seeds too, so a run starts at the old faults.
seed() {
  local target=$1
  shift
  mkdir -p "$work/$target/corpus" "$work/$target/found"
  for file in "$@" tests/fixtures/fuzz/"$target"/*; do
    [ -f "$file" ] && cp "$file" "$work/$target/corpus/"
  done
  return 0
}
seed document_reader_fuzz tests/fixtures/*.kuv fuzz/seeds/document/*
seed settings_reader_fuzz fuzz/seeds/settings/*
seed json_import_fuzz fuzz/seeds/json/*
seed csv_import_fuzz fuzz/seeds/csv/*

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
targets=(document_reader_fuzz settings_reader_fuzz json_import_fuzz csv_import_fuzz)
for target in "${targets[@]}"; do
  dict=fuzz/ini.dict
  [ "$target" = json_import_fuzz ] && dict=fuzz/json.dict
  [ "$target" = csv_import_fuzz ] && dict=fuzz/csv.dict
  build-fuzz/bin/$target -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -dict="$dict" -print_final_stats=1 -artifact_prefix="$work/$target/found/" \
    "$work/$target/corpus" >"$work/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz: $target ran ${seconds}s without a fault:"
    grep -E '^stat::(number_of_executed_units|new_units_added)|DONE' "$work/$target.log" || true
  else
    status=1
    echo "fuzz: $target FAILED"
    cat "$work/$target.log"
  fi
  for found in "$work/$target/found"/*; do
    [ -f "$found" ] || continue
    mkdir -p "tests/fixtures/fuzz/$target"
    cp "$found" "tests/fixtures/fuzz/$target/"
    echo "fuzz: kept $(basename "$found") in tests/fixtures/fuzz/$target/ for the core tests"
  done
done
exit $status
