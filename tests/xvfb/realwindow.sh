#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# realwindow.sh <program executable> <expected caption> <title box> [folder for the screenshot]
#
# Runs one real program on its own Xvfb display under openbox and checks what a
# user would see: one window, with the program's caption, maximised over the
# whole screen, blue, and at the end of the title animation the program's
# title in white inside the title label's own box; and that closing it through
# the window manager ends the program by itself with exit code 0.
# <title box> is the title label's box in twips, "left,top,width,height".
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

usage="usage: realwindow.sh <program> <caption> <title box> [screenshot folder]"
program=${1:?$usage}
caption=${2:?$usage}
title_box=${3:?$usage}
shotdir=${4:-}
name=${program##*/}
screen_w=1280
screen_h=800

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require xdotool xwininfo wmctrl import convert

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-xvfb.XXXXXX")
app_pid=''

cleanup() {
    stop "$app_pid"
    desktop_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [[ -s $work/program.log ]]; then
        echo "--- $name output ---"
        cat "$work/program.log"
    fi
    exit 1
}


desktop_start "$screen_w" "$screen_h" "$work" || fail "no desktop (Xvfb + openbox) to run $name in"
echo "display $DISPLAY"

mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
app_pid=$!

windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
shown() {
    kill -0 "$app_pid" 2>/dev/null || fail "$name ended before showing a window"
    [[ -n $(windows) ]]
}
within 30 shown || fail "$name showed no window within 30 s"

mapfile -t wins < <(windows)
((${#wins[@]} == 1)) || fail "$name shows ${#wins[@]} windows, expected one"
win=${wins[0]}

title=$(xprop -id "$win" -notype _NET_WM_NAME)
[[ $title == "_NET_WM_NAME = \"$caption\"" ]] || fail "caption is [$title], expected [$caption]"
echo "caption: $caption"

maximised() {
    local state
    state=$(xprop -id "$win" -notype _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
within 10 maximised || fail "window is not maximised: $(xprop -id "$win" _NET_WM_STATE)"

# The window and the frame openbox draws around it cover the screen.
geometry() { xwininfo -id "$win" | awk -v key="$1:" '$1 == key { print $2 }'; }
extents=$(xprop -id "$win" -notype _NET_FRAME_EXTENTS | tr -c '0-9' ' ')
read -r left right top bottom _ <<<"$extents 0 0 0 0"
width=$(geometry Width)
height=$(geometry Height)
covered_w=$((width + left + right))
covered_h=$((height + top + bottom))
echo "window ${width}x${height}, with its frame ${covered_w}x${covered_h} of ${screen_w}x${screen_h}"
((covered_w >= screen_w - 2 && covered_h >= screen_h - 2)) || fail "window does not fill the screen"

# Pixel counts of one colour, in the whole screen or in a part of it.
count() { # file hex [crop]
    convert "$1" ${3:+-crop "$3" +repage} -depth 8 -format %c histogram:info:- |
        awk -v colour="#$2" '$3 == colour { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# Where a box of the design (twips) lies on the screen: the screen fills the
# client area and scales the design of 11880 x 8595 twips by one factor,
# centred. Prints an ImageMagick crop geometry.
read -r client_x client_y < <(xwininfo -id "$win" |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
on_screen() { # left top width height, in twips
    awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cw="$width" -v ch="$height" \
        -v cx="$client_x" -v cy="$client_y" 'function round(v) { return int(v + 0.5) }
        BEGIN {
            s = cw / 11880; if (ch / 8595 < s) s = ch / 8595
            ox = cx + (cw - 11880 * s) / 2; oy = cy + (ch - 8595 * s) / 2
            left = round(ox + l * s); top = round(oy + t * s)
            printf "%dx%d+%d+%d\n", round(ox + (l + w) * s) - left, round(oy + (t + h) * s) - top, left, top
        }'
}
IFS=, read -r box_l box_t box_w box_h <<<"$title_box"
# The title's box reaches down behind the figure (whose first frame starts at
# 1680 twips); only the part above it is the title's alone.
((box_t + box_h > 1680)) && box_h=$((1680 - box_t))
title_crop=$(on_screen "$box_l" "$box_t" "$box_w" "$box_h")
title_area=$(awk -v g="$title_crop" 'BEGIN { split(g, a, /[x+]/); print a[1] * a[2] }')
start_crop=$(on_screen 8520 3840 1455 735) # Start, shown once the animation has ended
start_area=$(awk -v g="$start_crop" 'BEGIN { split(g, a, /[x+]/); print a[1] * a[2] }')

# The first frames may still be on their way and the animation runs for 8 s:
# look until the screen is blue and Start is shown, then at the title's box.
shot=$work/screen.png
ended() {
    import -window root "$shot" 2>/dev/null || return 1
    blue=$(count "$shot" 0000FF)
    start_blue=$(count "$shot" 0000FF "$start_crop")
    ((blue * 2 > screen_w * screen_h && start_blue * 2 < start_area))
}
# Each look takes a while itself: bounded by the clock, not by a count.
deadline=$((SECONDS + 20))
until ended; do
    ((SECONDS < deadline)) || fail "screen is not mostly blue (0,0,255) with Start shown within 20 s"
    sleep 0.2
done
echo "blue pixels $blue of $((screen_w * screen_h)); Start shown"
sleep 0.3
import -window root "$shot"
[[ -n $shotdir ]] && cp "$shot" "$shotdir/$name-window.png"
# The title's letters are white on blue; without them the box is all blue.
white=$(count "$shot" FFFFFF "$title_crop")
echo "white pixels in the title's box ($title_crop): $white of $title_area"
((white * 40 >= title_area)) || fail "no white title text in the title's box $title_crop"

# Closing through the window manager must end the program, not merely hide it.
wmctrl -i -c "$win"
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
within 10 gone || fail "$name still runs 10 s after its window was closed"
status=0
wait "$app_pid" || status=$?
app_pid=''
((status == 0)) || fail "$name exited with code $status after its window was closed"
echo "closed by the window manager: exit code 0"
