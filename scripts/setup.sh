#!/usr/bin/env bash
# Installs the Debian packages Quorvil needs (only those missing), then configures and builds it
# in build/ (JOBS compile jobs at once, else one a core). Used by run.sh, test.sh and shots.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6svg6
    libsndfile1-dev libgtest-dev
    ngspice # the circuit solver is checked against it
    desktop-file-utils appstream # the desktop entry and metainfo are validated
    fonts-liberation2
    xvfb libxcb1-dev # windows closed by the window manager's message on a real X server
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel "$jobs"
