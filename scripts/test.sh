#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build, once under AddressSanitizer
# and UndefinedBehaviorSanitizer; then a short run of every fuzz target. Window tests use Qt's
# offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default sanitize
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
echo "== tests"
ctest --preset default -j "$jobs"
echo "== the Debian package, unpacked into a scratch root"
scripts/package_test.sh build
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --preset sanitize -j "$jobs"
echo "== fuzz targets, 25 s each"
scripts/fuzz_smoke.sh 25
