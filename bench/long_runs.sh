#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long runs of every model: figures, every value finite and memory flat for each (the README
# lists them). Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} long_runs
