#!/usr/bin/env bash
# scripts/run.sh on a machine with no display: one line on the error stream that names what the
# window needs, a status that is not 0, and nothing installed, built or started.
set -uo pipefail
script=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$script" 2>&1 >/dev/null)
status=$?
stdout=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$script" 2>/dev/null)
fail() { echo "run.sh without a display: $*"; echo "its error stream: $output"; exit 1; }
((status != 0)) || fail "it exited 0"
[[ -z $stdout ]] || fail "it printed on the output: $stdout"
(($(wc -l <<<"$output") == 1)) || fail "it printed more than one line"
[[ $output == *"desktop session"* && $output == *"xvfb-run"* ]] ||
  fail "it does not name a desktop session and xvfb-run"
echo "ok: $output"
