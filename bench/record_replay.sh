#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tutor and the drill opening for a child with a long record: the mistake finder brought up to
# date from the whole record and from its latest keys (3,000 and 22,000 problems), the drill's
# review rebuilt from every step and from the wrong ones (3,000 and 22,000 cards). Build
# directory: $1, else build/.
exec "$(dirname "$0")/run.sh" ${1:+-B "$1"} record_replay
