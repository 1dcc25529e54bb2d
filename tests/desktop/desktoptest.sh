#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# desktoptest.sh <tovik_x_clients>
#
# The private desktop the real-window tests run in (desktop.sh) takes every
# client, also while other clients come and go. Programs, openbox and the
# tests' own xprop polls connect to it side by side; a display that turned
# one of them away would fail some real-window test now and then, for no
# fault of the program. With the window manager gone, 600 clients connect,
# three at a time, each leaving as soon as it has been answered.
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail
clients=${1:?usage: desktoptest.sh <tovik_x_clients>}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require xcb

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-desktop.XXXXXX")
cleanup() {
    desktop_stop
    rm -rf "$work"
}
trap cleanup EXIT

desktop_start xcb 1920 1080 "$work" || { echo "FAIL: no desktop came up"; exit 1; }
echo "display $DISPLAY"
stop "$desktop_wm_pid"
"$clients" 200 3 || { echo "FAIL: the display turned clients away"; exit 1; }
