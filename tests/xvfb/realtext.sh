#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# realtext.sh <tovik_text_probe> <tovik_ink_compare> <program> <width>x<height> <folder>
#
# Whether a real window shows the texts that the offscreen rendering shows.
# The probe builds the program's window on its own Xvfb display of the given
# size under openbox (xcb) and photographs the title screen at its end state
# and the first exercise screen from the X server; then it renders the same
# two screens offscreen on a screen of the window's client size. Every text
# region (title, samples, captions, passage fragments, gapwise's rows, the
# buttons) is compared by its ink. The pictures stay in <folder>.
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

probe=${1:?usage: realtext.sh <probe> <comparer> <program> <WxH> <folder>}
comparer=${2:?}
program=${3:?}
size=${4:?}
out=${5:?}
screen_w=${size%x*}
screen_h=${size#*x}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-realtext.XXXXXX")
real_pid=''
cleanup() {
    stop "$real_pid"
    desktop_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

desktop_start "$screen_w" "$screen_h" "$work" || { echo "FAIL: no desktop (Xvfb + openbox) to run $program in"; exit 1; }

real=$out/$program-$size/xcb
reference=$out/$program-$size/offscreen
rm -rf "$real" "$reference"
mkdir -p "$real" "$reference"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# The probes end by themselves; a bound keeps a hung one from holding CTest.
QT_QPA_PLATFORM=xcb timeout 60 "$probe" "$program" "$real" &
real_pid=$!
# The window's client area is known once the window manager has maximised it.
while [[ ! -s $real/window.txt ]] && kill -0 "$real_pid" 2>/dev/null; do sleep 0.05; done
if [[ ! -s $real/window.txt ]]; then
    wait "$real_pid" || true
    echo "FAIL: the probe did not show $program in a real window"
    exit 1
fi
read -r client_w client_h dpi dpr <"$real/window.txt"
echo "$program on ${size}: window client area ${client_w}x${client_h}, ${dpi} dpi, device pixel ratio $dpr"

# The offscreen reference, meanwhile: one screen exactly the size of the
# real client area.
cat >"$work/offscreen.json" <<EOF
{"windowFrameMargins": false, "screens": [{"name": "reference", "x": 0, "y": 0,
 "width": $client_w, "height": $client_h, "logicalDpi": $dpi, "logicalBaseDpi": 96, "dpr": $dpr}]}
EOF
reference_ok=1
QT_QPA_PLATFORM="offscreen:configfile=$work/offscreen.json" timeout 60 "$probe" "$program" "$reference" ||
    reference_ok=0
wait "$real_pid" || { echo "FAIL: the probe did not photograph $program in a real window"; exit 1; }
((reference_ok)) || { echo "FAIL: the probe did not render $program offscreen"; exit 1; }

status=0
for screen in title exercise; do
    echo "--- $screen screen"
    "$comparer" "$real/$screen.png" "$real/$screen.txt" "$reference/$screen.png" "$reference/$screen.txt" ||
        status=1
done
((status == 0)) || echo "FAIL: texts missing or different in the real window; pictures in $out/$program-$size"
exit $status
