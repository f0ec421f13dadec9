#!/usr/bin/env bash
# Builds Quorvil and starts it. The program keeps its settings file (quorvil.ini) in its working
# directory, which is ~/.local/share/quorvil, so choices are kept from one run to the next.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh" -DQUORVIL_TESTS=OFF
home_dir="${XDG_DATA_HOME:-$HOME/.local/share}/quorvil"
mkdir -p "$home_dir"
cd "$home_dir"
exec "$top/build/shell/quorvil"
