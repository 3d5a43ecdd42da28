#!/usr/bin/env bash
# Sets up, builds and starts the editor on the demo league.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/src/editor/quintrell-editor examples/demo-league.sna "$@"
