#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The moon lander: one flight step in the model alone, and with its pictures and the window's
# whole tick, as shares of the 500 ms step period. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} lander_step lander_frame
