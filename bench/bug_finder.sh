#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The finder of systematic mistakes: its work after one problem of each tutor's largest kind, as
# a share of its 1 ms goal. Build directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} bug_finder
