#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build, then the Debian package, then
# every test again under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of
# every fuzz target. Window tests use Qt's offscreen platform.
#
# One line per stage: what it builds or runs, how long it took and how many tests passed. The
# full output of each stage is kept in build/logs/; when a stage fails, the failing tests' own
# output (or the build's errors) is shown and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
jobs=$(nproc 2>/dev/null || echo 2)
logs=build/logs
mkdir -p "$logs"
started=$SECONDS
stages=0

duration() {
  local s=$1
  if ((s >= 60)); then printf '%d min %d s' $((s / 60)) $((s % 60)); else printf '%d s' "$s"; fi
}

# line WHAT RESULT SECONDS
line() { printf '%-28s %-44s %10s\n' "$1" "$2" "$(duration "$3")"; }

# The failing tests of a ctest log, each with its own output, as ctest printed it.
failed_tests() {
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { printing = ($0 ~ /\*\*\*|Failed|Not Run/); shown = 0 }
    /^ +Start +[0-9]+: / { printing = 0 }
    /^[0-9]+% tests passed/ { printing = 0 }
    printing && shown++ < 400 { print }
  ' "$1" | sed -E 's/ {2,}\.+/ .../; s/\.{4,}/.../'
  sed -n '/^The following tests FAILED:/,$p' "$1"
}

# stage NAME LOG SUMMARY_FUNCTION TOOLS COMMAND...: runs COMMAND with its output in LOG, then
# prints one line; on failure shows what failed and stops. TOOLS are the programs the stage
# runs (space-separated): one that is missing fails the stage by name before it starts.
stage() {
  local name=$1 log=$logs/$2.log summarize=$3 tools=$4
  shift 4
  local begun=$SECONDS status=0 tool missing=()
  for tool in $tools; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  if ((${#missing[@]})); then
    line "$name" "FAILED: ${missing[*]} not installed" 0
    echo "Stopped: \"$name\" needs ${missing[*]}, which scripts/setup.sh installs (as root)."
    exit 1
  fi
  "$@" >"$log" 2>&1 || status=$?
  local result
  result=$("$summarize" "$log" "$status")
  if ((status != 0)); then
    line "$name" "FAILED: $result" $((SECONDS - begun))
    echo "---- $log"
    case $summarize in
      tests_summary) failed_tests "$log" ;;
      build_summary) grep -E -B2 -A12 'error|FAILED:' "$log" | head -n 120 || tail -n 60 "$log" ;;
      *) tail -n 60 "$log" ;;
    esac
    echo "----"
    echo "Stopped: \"$name\" failed after $(duration $((SECONDS - started))); its full log is $log."
    exit 1
  fi
  line "$name" "$result" $((SECONDS - begun))
  stages=$((stages + 1))
}

setup_summary() {
  if (($2 != 0)); then
    if grep -q '^Missing packages' "$1"; then
      echo "packages missing; run the apt-get line below as root"
    else
      echo "could not install the missing packages"
    fi
  elif grep -q '^Installing:' "$1"; then
    echo "installed what was missing"
  else
    echo "every package present"
  fi
}
build_summary() {
  local steps
  steps=$(grep -Eo '^\[[0-9]+/[0-9]+\]' "$1" | tail -n 1 | tr -d '[]' | cut -d/ -f2)
  if (($2 != 0)); then
    echo "see the errors below"
  elif [[ -n $steps ]]; then
    echo "$steps steps"
  else
    echo "up to date"
  fi
}
tests_summary() {
  local total failed
  total=$(sed -nE 's/.*tests? failed out of ([0-9]+).*/\1/p' "$1" | tail -n 1)
  failed=$(sed -nE 's/.*, ([0-9]+) tests? failed out of.*/\1/p' "$1" | tail -n 1)
  if [[ -z $total ]]; then echo "no test ran"; return; fi
  # ctest counts a skipped test among the passed ones: it is named here instead.
  local skipped count
  skipped=$(sed -nE '/^The following tests did not run:/,/^$/s/^[[:space:]]*[0-9]+ - (.*) \(Skipped\)$/\1/p' \
    "$1" | paste -sd, -)
  count=0
  [[ -n $skipped ]] && count=$(tr ',' '\n' <<<"$skipped" | wc -l)
  if ((count > 0)); then
    echo "$((total - failed - count)) of $total tests passed, skipped: $skipped"
  else
    echo "$((total - failed)) of $total tests passed"
  fi
}
package_summary() {
  local result
  result=$(grep '^package test: ' "$1" | tail -n 1 | sed -E 's/^package test: //; s/ on [^ ]+\.deb$//')
  echo "${result:-see the log below}"
}
fuzz_summary() {
  if grep -q '^Skipped' "$1"; then echo "skipped: no clang with libFuzzer"; return; fi
  local targets inputs
  targets=$(grep -c ' inputs in ' "$1" || true)
  inputs=$(awk '/^[a-z_]+: [0-9]+ inputs in / { sum += $2 } END { print sum + 0 }' "$1")
  echo "$targets targets, ${inputs:-0} inputs, no fault"
}

build() { cmake --preset "$1" && cmake --build --preset "$1"; }

# The default stage is built with GCC and the sanitizer and fuzz stages with clang, so that a
# warning or a fault either compiler finds stops the run.
packaging="cpack dpkg-deb file gzip man lintian desktop-file-validate update-mime-database"
stage "set-up" setup setup_summary "apt-cache dpkg-query" scripts/setup.sh --no-build
stage "build (default, GCC)" build-default build_summary "cmake ninja g++" build default
stage "tests (default)" tests-default tests_summary ctest ctest --preset default -j "$jobs"
stage "Debian package" package package_summary "$packaging" scripts/package_test.sh build
stage "build (ASan, UBSan, clang)" build-sanitize build_summary "cmake ninja clang++" build sanitize
stage "tests (ASan, UBSan)" tests-sanitize tests_summary ctest ctest --preset sanitize -j "$jobs"
stage "fuzz targets, 25 s each" fuzz fuzz_summary "cmake ninja clang++" scripts/fuzz_smoke.sh 25
echo "All $stages stages passed in $(duration $((SECONDS - started))); the logs are in $logs/."
