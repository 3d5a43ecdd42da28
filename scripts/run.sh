#!/usr/bin/env bash
# Sets up and builds only what the window needs, then starts the editor on the demo league.
# The tests, benchmarks, fuzz targets and the command-line tool are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --window
exec build/src/editor/quintrell-editor examples/demo-league.sna "$@"
