#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tutor opening for a child with a record of 3,000 and of 22,000 problems: the mistake finder
# brought up to date from the whole record and from its latest keys. Build directory: $1, else
# build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} tutor_opening
