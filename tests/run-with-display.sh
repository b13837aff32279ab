#!/usr/bin/env bash
# Runs one test command on an X display of its own, so that tests running in
# parallel cannot take each other's keyboard focus (which closes open popups).
# Usage: run-with-display.sh [--screen WIDTHxHEIGHTxDEPTH] command [arguments]
set -u
screen=1920x1080x24
if [ "${1:-}" = "--screen" ]; then
    screen="$2"
    shift 2
fi
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$displayfile" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
for _ in $(seq 1 200); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$displayfile")"
rm -f "$displayfile"

"$@"
