#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pendulum: the cost of one 100 ms tick (two midpoint steps, the pendulum picture and both
# graph segments) as a share of the tick. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} pendulum_tick
