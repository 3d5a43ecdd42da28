#!/usr/bin/env bash
# Installs what building and testing The Quintrell Editor needs on Debian 12, then configures
# and builds. Usage: scripts/setup.sh [--window] [--bench] [--no-build] [PRESET...]   (default
# preset: default). --window installs only what the window needs and builds only the window
# (preset window), as scripts/run.sh does. --bench also installs what only bench/ratios needs:
# snapdump (fuse-emulator-utils), the snapshot tool the command-line tool is compared with, and
# time(1) for peak memory. --no-build installs and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev libspectrum-dev
  libbenchmark-dev rapidjson-dev libcsv-dev fonts-liberation
  clang libclang-rt-14-dev  # clang, its sanitizers and libFuzzer: the sanitizer and fuzz stages
  # The package test: cpack needs file(1); the manual pages are read with man (man-db); the
  # desktop entry, the snapshot type and the package are checked with their own tools.
  dpkg-dev file man-db lintian desktop-file-utils shared-mime-info
  # The spreadsheet round trip: LibreOffice without its window, and python3-odf to read .ods.
  libreoffice-calc-nogui python3-odf)

# Installed where the distribution has them: appstreamcli validates the package's metadata in
# the package test.
optional=(appstream)

# What the window alone needs: the compiler and build tools, Qt's widgets, the snapshot and
# CSV libraries and the fonts its text asks for.
window_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libspectrum-dev libcsv-dev
  fonts-liberation)

build=true
presets=()
for argument in "$@"; do
  case $argument in
    --window)
      packages=("${window_packages[@]}")
      optional=()
      presets+=(window)
      ;;
    --bench) packages+=(fuse-emulator-utils time) ;;
    --no-build) build=false ;;
    *) presets+=("$argument") ;;
  esac
done
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
known() { apt-cache show "$1" >/dev/null 2>&1; }
missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
wanted=()
for p in "${optional[@]}"; do
  if installed "$p"; then continue; fi
  if known "$p"; then missing+=("$p"); else wanted+=("$p"); fi
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    for p in "${wanted[@]}"; do known "$p" && missing+=("$p"); done
    echo "Installing: ${missing[*]}"
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run this as root, then run this script again:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

$build || exit 0
((${#presets[@]})) || presets=(default)
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
