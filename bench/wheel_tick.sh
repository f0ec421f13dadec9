#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The water wheel: ten model steps, two drawings of the wheel and three chart scrolls, apart and
# as the window's whole tick, as shares of the 100 ms tick. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} wheel_tick
