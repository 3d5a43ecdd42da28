#!/usr/bin/env bash
# Sets up and builds only what the window needs, then starts the editor on the demo league.
# The tests, benchmarks, fuzz targets and the command-line tool are left to scripts/test.sh.
# The window needs a display: a desktop session (X11 or Wayland), or xvfb-run on a machine
# without one (xvfb-run scripts/run.sh). Any arguments are passed on to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "scripts/run.sh: the window needs a desktop session; without one, run it as xvfb-run scripts/run.sh" >&2
  exit 1
fi
scripts/setup.sh --window
exec build/src/editor/quintrell-editor examples/demo-league.sna "$@"
