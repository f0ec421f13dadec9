#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The multiplication tutor: the slowest key of 99999 x 99999 with Solution Help on (judged and
# its step drawn) as a share of a 16 ms frame. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} multiplication_key
