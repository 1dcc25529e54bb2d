#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# realtext.sh <platform> <tovik_text_probe> <tovik_ink_compare> <program> <width>x<height> <folder> [scale]
#
# Whether a real window shows the texts that the offscreen rendering shows.
# The probe builds the program's window on a private desktop of the given
# platform and size (xcb: Xvfb under openbox; wayland: headless sway) and
# photographs the title screen at its end state and the first exercise screen
# from the desktop's screen (on X11 the probe reads the X server itself; on
# Wayland photograph.sh takes the picture with grim); then it renders the same
# two screens offscreen on a screen of the window's client size. Every text
# region (title, samples, captions, passage fragments, gapwise's rows, the
# buttons) is compared by its ink. The pictures stay in <folder>. With a
# scale (1.5: a laptop at 150 %) both run at that scale factor, the
# reference on a screen of the real one's size in device pixels.
# Exits 77 (skipped) only when the platform's server is not installed.
set -euo pipefail

usage="usage: realtext.sh <xcb|wayland> <probe> <comparer> <program> <WxH> <folder> [scale]"
platform=${1:?$usage}
probe=${2:?$usage}
comparer=${3:?$usage}
program=${4:?$usage}
size=${5:?$usage}
out=${6:?$usage}
scale=${7:-1}
screen_w=${size%x*}
screen_h=${size#*x}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require "$platform"

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-realtext.XXXXXX")
real_pid=''
cleanup() {
    stop "$real_pid"
    desktop_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

desktop_start "$platform" "$screen_w" "$screen_h" "$work" || { echo "FAIL: no $platform desktop to run $program in"; exit 1; }

shots=$out/$program-$size
[[ $scale == 1 ]] || shots+=-x$scale
real=$shots/$platform
reference=$shots/offscreen-$platform
rm -rf "$real" "$reference"
mkdir -p "$real" "$reference"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# The probes end by themselves; a bound keeps a hung one from holding CTest.
if [[ $platform == wayland ]]; then
    export TOVIK_PHOTOGRAPHER="bash $(dirname "${BASH_SOURCE[0]}")/photograph.sh wayland org.tovik.kvr.$program"
fi
scaled=()
[[ $scale == 1 ]] || scaled=(QT_SCALE_FACTOR="$scale")
env "${scaled[@]}" QT_QPA_PLATFORM="$platform" timeout 60 "$probe" "$program" "$real" &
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
# real client area, at the same scale factor.
ref_w=$client_w ref_h=$client_h
if [[ $scale != 1 ]]; then
    ref_w=$(awk -v w="$client_w" -v s="$scale" 'BEGIN { printf "%d", w * s + 0.5 }')
    ref_h=$(awk -v h="$client_h" -v s="$scale" 'BEGIN { printf "%d", h * s + 0.5 }')
    dpr=1
fi
cat >"$work/offscreen.json" <<EOF
{"windowFrameMargins": false, "screens": [{"name": "reference", "x": 0, "y": 0,
 "width": $ref_w, "height": $ref_h, "logicalDpi": $dpi, "logicalBaseDpi": 96, "dpr": $dpr}]}
EOF
reference_ok=1
env "${scaled[@]}" QT_QPA_PLATFORM="offscreen:configfile=$work/offscreen.json" TOVIK_PHOTOGRAPHER='' \
    timeout 60 "$probe" "$program" "$reference" || reference_ok=0
wait "$real_pid" || { echo "FAIL: the probe did not photograph $program in a real window"; exit 1; }
((reference_ok)) || { echo "FAIL: the probe did not render $program offscreen"; exit 1; }

status=0
for screen in title exercise; do
    echo "--- $screen screen"
    "$comparer" "$real/$screen.png" "$real/$screen.txt" "$reference/$screen.png" "$reference/$screen.txt" ||
        status=1
done
((status == 0)) || echo "FAIL: texts missing or different in the real window; pictures in $shots"
exit $status
