#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvil in build/ as a user gets it (no tests; warnings are shown, never errors) and
# starts it. The program keeps its settings file (quorvil.ini) in its working directory, which is
# ~/.local/share/quorvil, so choices are kept from one run to the next.
#   scripts/run.sh [--configure-only]    (the latter configures build/ and stops)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/build_folders.sh"
configure=()
if [ "${1:-}" = --configure-only ]; then configure=(--configure-only); fi
"$top/scripts/setup.sh" "${configure[@]}" "$user_build" "${user_options[@]}"
if [ ${#configure[@]} -gt 0 ]; then exit 0; fi
home_dir="${XDG_DATA_HOME:-$HOME/.local/share}/quorvil"
mkdir -p "$home_dir"
cd "$home_dir"
exec "$user_build/shell/quorvil"
