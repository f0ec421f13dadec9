#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorvil needs (only those missing), then configures and builds it
# in the build folder given (JOBS compile jobs at once, else one a core):
#   scripts/setup.sh [--configure-only] <build folder> [CMake options...]
# Used by the other scripts, each with a folder of its own and every option it depends on, so
# that none changes another's build: run.sh builds in build/, test.sh and shots.sh in
# build-test/, test_sanitized.sh in build-sanitize/, fuzz/run.sh in build-fuzz/.
# --configure-only stops after configuring (scripts/check_build_folders.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
configure_only=false
if [ "${1:-}" = --configure-only ]; then configure_only=true; shift; fi
build="${1:?usage: setup.sh [--configure-only] <build folder> [CMake options...]}"
shift

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6svg6
    libqt6sql6-sqlite # the children's record
    libsndfile1-dev libgtest-dev
    qt6-tools-dev qt6-l10n-tools # Qt Linguist's CMake functions, lupdate and lrelease
    qt6-translations-l10n # Qt's own texts (a line's menu) in the program's languages
    ngspice # the circuit solver is checked against it
    desktop-file-utils appstream # the desktop entry and metainfo are validated
    python3-debian # the package's copyright file is checked
    xvfb xauth dbus at-spi2-core python3-pyatspi # the screen-reader test reads the windows over AT-SPI
    fonts-liberation2
    xvfb libxcb1-dev # windows closed by the window manager's message on a real X server
    pulseaudio # bench/exits.sh: sounds that really play, on a null sink
    poppler-utils # the report's PDF files are read back (pdfinfo, pdftotext, pdftoppm)
)
# The fuzzer's build (-DQUORVIL_FUZZ=ON) needs clang and libFuzzer.
for option in "$@"; do
    if [ "$option" = -DQUORVIL_FUZZ=ON ]; then packages+=(clang libclang-rt-14-dev); fi
done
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
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
if [ "$configure_only" = false ]; then cmake --build "$build" --parallel "$jobs"; fi
