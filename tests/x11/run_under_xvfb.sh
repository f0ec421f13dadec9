#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under a private Xvfb server of its own (on the first free display), then stops
# the server. Usage: run_under_xvfb.sh <program> [arguments...]
set -euo pipefail
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$numberFile"' EXIT
for _ in $(seq 200); do
    [ -s "$numberFile" ] && break
    sleep 0.05
done
display=$(head -n1 "$numberFile")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
"$@"
