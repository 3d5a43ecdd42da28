#!/usr/bin/env bash
# Makes the Debian package from a build, unpacks it into a scratch root (no root needed) and
# checks it there: both programs start with the system's Qt and print their version, the
# editor draws its window, the desktop entry is valid and opens the package's snapshot type,
# the icons have their sizes, the manual pages are there, and the package depends on Qt.
#
#   scripts/package_test.sh [BUILD_DIR]     (default: build, configured)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}

cmake --build "$build" --target installed-files >/dev/null
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package") \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/package/*.deb)
((${#debs[@]} == 1)) || fail "expected one package, found ${#debs[@]}"
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr

got=$("$usr/bin/quintrell" --version) || fail "quintrell --version failed"
[[ $got == "quintrell $version" ]] || fail "quintrell --version printed \"$got\""
got=$(QT_QPA_PLATFORM=offscreen "$usr/bin/quintrell-editor" --version) ||
  fail "quintrell-editor --version failed"
[[ $got == "quintrell-editor $version" ]] || fail "quintrell-editor --version printed \"$got\""
QT_QPA_PLATFORM=offscreen "$usr/bin/quintrell-editor" --screenshot "$scratch/window.png" \
  "$root/examples/demo-league.sna" 2>/dev/null || fail "the installed editor did not start"
[[ -s $scratch/window.png ]] || fail "the installed editor drew no window"
"$usr/bin/quintrell" check "$root/examples/demo-league.sna" >/dev/null ||
  fail "the installed quintrell did not load the demo league"

entry=$usr/share/applications/quintrell-editor.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
grep -qx 'Exec=quintrell-editor %f' "$entry" || fail "the desktop entry does not pass the file"
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$entry")
[[ -n $type ]] || fail "the desktop entry names no snapshot type"
update-mime-database "$usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the package's MIME type"
grep -q "^[0-9]*:$type:\*\.sna$" "$usr/share/mime/globs2" ||
  fail "the package's MIME type does not give *.sna the type $type"

for size in 16 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/quintrell-editor.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  ((((w0 << 24) | (w1 << 16) | (w2 << 8) | w3) == size)) || fail "$png is not $size wide"
  ((((h0 << 24) | (h1 << 16) | (h2 << 8) | h3) == size)) || fail "$png is not $size high"
done
for page in quintrell quintrell-editor; do
  gzip -dc "$usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1 " ||
    fail "no manual page for $page"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt"
echo "package test: $(basename "$deb") installs and starts"
