#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The division tutor: the slowest key of the largest divisions, drawing included, as a share of a
# 16 ms frame. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} division_key
