#!/bin/sh
# Draws the editing layout with the demo league loaded into docs/editing-layout.png, and the
# player rankings with a scout report showing into docs/player-rankings.png.
# The window is drawn on the offscreen platform, so the picture has no window frame; money is
# shown as a British user sees it.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quintrell-editor
mkdir -p "$root/docs"
LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=offscreen "$build/src/editor/quintrell-editor" \
  --screenshot "$root/docs/editing-layout.png" "$root/examples/demo-league.sna"
echo "wrote $root/docs/editing-layout.png"
LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=offscreen "$build/src/editor/quintrell-editor" \
  --screenshot "$root/docs/player-rankings.png" --screenshot-of player-rankings \
  "$root/examples/demo-league.sna"
echo "wrote $root/docs/player-rankings.png"
