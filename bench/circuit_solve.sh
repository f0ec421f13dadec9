#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The circuit solver: the time of one solve, as a share of a 16 ms frame. Build directory: $1,
# else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} circuit_solve
