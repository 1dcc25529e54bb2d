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

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
for tool in openbox xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-realtext.XXXXXX")
xvfb_pid='' wm_pid='' real_pid=''
stop() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in {1..20}; do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
}
cleanup() {
    stop "$real_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

within() { # seconds command...
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
within 10 test -s "$work/display" || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within 10 wm_ready || { cat "$work/openbox.log"; echo "FAIL: openbox did not take over the screen"; exit 1; }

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
