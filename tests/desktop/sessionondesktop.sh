#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# sessionondesktop.sh <platform> <tst_desktopsession> [Qt Test arguments...]
#
# Runs the desktop-session test (every program used from its title through
# the answers and their feedback, Return to Main and a new visit to Quit)
# on a private desktop of the given platform, 1280x800: xcb (Xvfb under
# openbox) or wayland (headless sway). The test finds the desktop through
# the environment a desktop session has, and the platform's name in
# TOVIK_TEST_DESKTOP.
# Exits 77 (skipped) only when the platform's server is not installed.
set -euo pipefail
platform=${1:?usage: sessionondesktop.sh <xcb|wayland> <tst_desktopsession> [arguments...]}
test=${2:?usage: sessionondesktop.sh <xcb|wayland> <tst_desktopsession> [arguments...]}
shift 2

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require "$platform"

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-session.XXXXXX")
cleanup() {
    desktop_stop
    rm -rf "$work"
}
trap cleanup EXIT

desktop_start "$platform" 1280 800 "$work" || { echo "FAIL: no $platform desktop"; exit 1; }
TOVIK_TEST_DESKTOP=$platform "$test" "$@"
