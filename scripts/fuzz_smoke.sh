#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz) and runs each for a fixed short time from its committed
# corpus, wherever clang and its libFuzzer are installed: a crash, a broken rule, a leak or an
# input that hangs fails the run, and the input is kept in BUILD/fuzz-artifacts.
# Usage: scripts/fuzz_smoke.sh [SECONDS [BUILD]]   (default 25 s each, in build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
build=${2:-build-fuzz}

probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! command -v clang++ >/dev/null ||
  ! clang++ -x c++ -fsanitize=fuzzer -o /dev/null - <<<"$probe" 2>/dev/null; then
  echo "Skipped: clang++ with libFuzzer is not installed (scripts/setup.sh installs it)."
  exit 0
fi

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-artifacts"
for target in fuzz_load fuzz_edit fuzz_reports fuzz_sheet; do
  # New inputs go to the scratch folder (the first one named); the committed corpus and the
  # demo league (a whole file, the path of raw images) are only read.
  seeds=("fuzz/corpus/$target" examples)
  mkdir -p "$scratch/$target"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" "$scratch/$target" "${seeds[@]}" \
    >"$scratch/$target.log" 2>&1; then
    tail -n 60 "$scratch/$target.log" >&2
    echo "$target failed; its input is in $build/fuzz-artifacts." >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log")
  coverage=$(grep -Eo 'DONE +cov: [0-9]+ ft: [0-9]+' "$scratch/$target.log" | sed 's/DONE *//')
  echo "$target: $runs inputs in $seconds s, $coverage"
done
