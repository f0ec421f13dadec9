#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The levers: one tick of the 200 ms step timer (a step, and the redraw of the lever at a new
# whole degree) as a share of its period. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} lever_tick
