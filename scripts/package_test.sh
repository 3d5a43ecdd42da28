#!/usr/bin/env bash
# Makes the Debian package from a build, unpacks it into a scratch root (no root needed) and
# checks it there: both programs start with the system's Qt and print their version, the
# editor draws its window, the sample league loads, the desktop entry is valid and opens the
# ZX Spectrum snapshot type, the type gives *.sna, *.z80 and *.szx its name, the AppStream
# metadata validates, the copyright file is machine-readable, the icons have their sizes, the
# manual pages are there, dated and complete, and the package depends on the libraries
# dpkg-shlibdeps finds and on the fonts the window asks for, and lintian finds no error and no
# warning. Each check is listed by name with its outcome (passed, FAILED, not run).
#
#   scripts/package_test.sh [BUILD_DIR]     (default: build, configured)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The checks, in the order they are made; when one fails, each is listed with what became of it.
checks=("the package is made" "quintrell --version" "quintrell-editor --version"
  "the sample league" "the installed editor draws its window" "quintrell loads the sample"
  "the format module" "the desktop entry" "the snapshot type" "the AppStream metadata"
  "the copyright file" "the icons" "the manual pages" "the dependencies" "lintian")
declare -A held=()
current=
# check NAME: the checks that follow belong to NAME.
check() { current=$1; }
# passed: the current check held.
passed() { held[$current]=1; }
# The outcome of every check: passed, FAILED (the current one), or not run.
outcomes() {
  local name outcome
  for name in "${checks[@]}"; do
    outcome="not run"
    [[ -n ${held[$name]:-} ]] && outcome=passed
    [[ $name == "$current" ]] && outcome=FAILED
    printf '  %-8s %s\n' "$outcome" "$name"
  done
}
fail() {
  echo "package test: \"$current\" failed: $*" >&2
  outcomes >&2
  exit 1
}

# The tools the checks run; one that is missing is named rather than failing a check unseen.
for tool in cpack dpkg-deb file gzip man lintian desktop-file-validate update-mime-database od; do
  command -v "$tool" >/dev/null ||
    { echo "package test: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check "the package is made"
cmake --build "$build" --target installed-files >/dev/null
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package") \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/package/*.deb)
((${#debs[@]} == 1)) || fail "expected one package, found ${#debs[@]}"
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
passed

# The programs, as installed.
check "quintrell --version"
got=$("$usr/bin/quintrell" --version) || fail "quintrell --version failed"
[[ $got == "quintrell $version" ]] || fail "quintrell --version printed \"$got\""
passed
check "quintrell-editor --version"
got=$(QT_QPA_PLATFORM=offscreen "$usr/bin/quintrell-editor" --version) ||
  fail "quintrell-editor --version failed"
[[ $got == "quintrell-editor $version" ]] || fail "quintrell-editor --version printed \"$got\""
passed
check "the sample league"
sample=$usr/share/quintrell-editor/demo-league.sna
cmp -s "$sample" "$root/examples/demo-league.sna" || fail "the sample league is not installed"
passed
check "the installed editor draws its window"
QT_QPA_PLATFORM=offscreen "$usr/bin/quintrell-editor" --screenshot "$scratch/window.png" \
  "$sample" 2>/dev/null || fail "the installed editor did not start"
[[ -s $scratch/window.png ]] || fail "the installed editor drew no window"
passed
check "quintrell loads the sample"
"$usr/bin/quintrell" check "$sample" >/dev/null ||
  fail "the installed quintrell did not load the sample league"
passed
check "the format module"
# The emulator formats come from the format module, in the package's own folder of libraries,
# which the installed programs find from their own folder.
module=$(find "$usr/lib" -path '*/quintrell-editor/quintrell-formats.so')
[[ -n $module ]] || fail "the format module is not installed in a folder of the package's own"
[[ ! -x $module ]] || fail "$module is executable"
"$usr/bin/quintrell" edit "$sample" "$scratch/sample.z80" club-name 1 "ZED CITY" >/dev/null ||
  fail "the installed quintrell did not write a .z80"
"$usr/bin/quintrell" view "$scratch/sample.z80" 1 | grep -q "ZED CITY" ||
  fail "the installed quintrell did not read the .z80 it wrote"
passed

# The desktop entry and the snapshot type.
check "the desktop entry"
entry=$usr/share/applications/quintrell-editor.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
grep -qx 'Exec=quintrell-editor %f' "$entry" || fail "the desktop entry does not pass the file"
passed
check "the snapshot type"
type=application/x-zx-spectrum-snapshot
grep -qx "MimeType=$type;" "$entry" || fail "the desktop entry does not open $type"
passed
update-mime-database "$usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the package's MIME type"
for pattern in sna z80 szx; do
  grep -q "^[0-9]*:$type:\*\.$pattern$" "$usr/share/mime/globs2" ||
    fail "the package's MIME type does not give *.$pattern the type $type"
done
grep -q '<comment>ZX Spectrum snapshot</comment>' "$usr/share/mime/${type}.xml" ||
  fail "the MIME type is not described as a ZX Spectrum snapshot"
# Not a type of this program alone: a Spectrum snapshot's, which another program may open too.
grep -o 'type="[^"]*"' "$usr/share/mime/packages/quintrell-editor.xml" | grep -qi quintrell &&
  fail "the package declares a MIME type named after this program"
passed

# The AppStream metadata, validated without the network.
check "the AppStream metadata"
metainfo=("$usr"/share/metainfo/*.metainfo.xml)
((${#metainfo[@]} == 1)) && [[ -f ${metainfo[0]} ]] || fail "no AppStream metadata"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the metadata names no release $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "${metainfo[0]}" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate refused the metadata"; }
  passed
else
  echo "package test: appstreamcli is not installed, so the metadata is not validated" >&2
fi

# The copyright file, in the machine-readable format: a header, a Files paragraph, and every
# licence it names given in full.
check "the copyright file"
copyright=$usr/share/doc/quintrell-editor/copyright
[[ -f $copyright ]] || fail "no $copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -q '^Files: \*$' "$copyright" || fail "the copyright file has no Files paragraph"
while read -r licence; do
  grep -qx "License: $licence" <(awk '/^License: /{ l = $0 } /^ /{ if (l) print l; l = "" }' "$copyright") ||
    fail "the copyright file does not give the licence $licence"
done < <(sed -n 's/^License: //p' "$copyright" | sort -u)
passed

# The icons.
check "the icons"
for size in 16 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/quintrell-editor.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  ((((w0 << 24) | (w1 << 16) | (w2 << 8) | w3) == size)) || fail "$png is not $size wide"
  ((((h0 << 24) | (h1 << 16) | (h2 << 8) | h3) == size)) || fail "$png is not $size high"
done
passed

# The manual pages: dated, and complete.
check "the manual pages"
for page in quintrell quintrell-editor; do
  gzip -dc "$usr/share/man/man1/$page.1.gz" >"$scratch/$page.1" || fail "no manual page for $page"
  grep -Eq "^\.TH ${page^^} 1 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" " "$scratch/$page.1" ||
    fail "the manual page of $page has no date"
  MANWIDTH=200 man -l "$scratch/$page.1" 2>/dev/null | sed 's/\x08.//g' >"$scratch/$page.txt"
done
for word in check diff dump edit export hint import list tape view; do
  grep -Eq "^ {7}$word " "$scratch/quintrell.txt" || fail "quintrell(1) does not describe $word"
done
for operation in $("$usr/bin/quintrell" help edit | sed -n '/^Operations:/,/^$/s/^  \([a-z-]*\).*/\1/p'); do
  grep -Eq "^ {7}$operation( |$)" "$scratch/quintrell.txt" ||
    fail "quintrell(1) does not describe the edit operation $operation"
done
for section in "EXIT STATUS" "DUMP" "SPREADSHEET FILE"; do
  grep -qx "$section" "$scratch/quintrell.txt" || fail "quintrell(1) has no $section"
done
for key in teams squad wage_elements valuation_elements repairs bytes_free tape_name; do
  grep -q "$key" "$scratch/quintrell.txt" || fail "quintrell(1) does not describe dump's $key"
done
for item in "Load Snapshot  Ctrl+J" "Save Snapshot  Ctrl+S" "Save Data Tape  Ctrl+D" \
  "Exit  Ctrl+X" "Undo  Ctrl+Z" "Redo  Ctrl+Y, Ctrl+Shift+Z" "Find Player...  Ctrl+F" F3 \
  Teams Leagues Fixes Colours .sna .z80 .szx .tap; do
  grep -qF -- "$item" "$scratch/quintrell-editor.txt" || fail "quintrell-editor(1) does not name $item"
done
passed

# The dependencies: the libraries dpkg-shlibdeps found, and the fonts.
check "the dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt: $depends"
grep -q 'libc6' <<<"$depends" || fail "the package's dependencies were not found by shlibdeps: $depends"
# libspectrum is loaded when a file needs it, by the format module: a dependency all the same.
grep -q 'libspectrum8' <<<"$depends" || fail "the package does not depend on libspectrum: $depends"
grep -Eq '(^|, )fonts-liberation($|,| )' <<<"$depends" || fail "the package does not depend on fonts-liberation"
passed

# Debian's own checks of a package: no error and no warning (its notes are shown in the log).
check "lintian"
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log" >&2; fail "lintian found errors or warnings"; }
sed 's/^/lintian: /' "$scratch/lintian.log"
passed

current=
outcomes
echo "package test: ${#held[@]} checks passed on $(basename "$deb")"
