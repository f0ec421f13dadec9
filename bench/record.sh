#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The children's record with 30 children and 100,000 items: making it, the start-up part that
# reads it, switching child and handing an item to the writer. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} record
