#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# realwindow.sh <platform> <program executable> <expected caption> <title box> [folder for the screenshot]
#
# Runs one real program, started as a desktop session starts it, on a private
# desktop of the given platform (xcb: Xvfb with openbox; wayland: headless
# sway) and checks what a user would see: one window, with the program's
# caption and its desktop id (the X window class, the Wayland app id),
# covering the whole screen (maximised on X11, tiled by sway), blue, and at
# the end of the title animation the program's title in white inside the
# title label's own box; that the program then rests; and that closing it
# through the window manager ends the program by itself with exit code 0.
# <title box> is the title label's box in twips, "left,top,width,height".
# Exits 77 (skipped) only when the platform's server is not installed.
set -euo pipefail

usage="usage: realwindow.sh <xcb|wayland> <program> <caption> <title box> [screenshot folder]"
platform=${1:?$usage}
program=${2:?$usage}
caption=${3:?$usage}
title_box=${4:?$usage}
shotdir=${5:-}
name=${program##*/}
screen_w=1280
screen_h=800

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_require "$platform" convert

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


desktop_start "$platform" "$screen_w" "$screen_h" "$work" || fail "no $platform desktop to run $name in"
echo "display ${DISPLAY:-$WAYLAND_DISPLAY}"

# The session's own environment: no platform named, Qt chooses it.
mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
app_pid=$!

windows() { desktop_windows "$app_pid"; }
shown() {
    kill -0 "$app_pid" 2>/dev/null || fail "$name ended before showing a window"
    [[ -n $(windows) ]]
}
within 30 shown || fail "$name showed no window within 30 s"

mapfile -t wins < <(windows)
((${#wins[@]} == 1)) || fail "$name shows ${#wins[@]} windows, expected one"
win=${wins[0]}

title=$(desktop_caption "$win")
[[ $title == "$caption" ]] || fail "caption is [$title], expected [$caption]"
echo "caption: $caption"
# What the desktop matches to the menu entry: the Wayland app id is the
# entry's name; the X window class is the program's name, which the entry
# names as its StartupWMClass.
expected_id=$name
[[ $platform == wayland ]] && expected_id=org.tovik.kvr.$name
app_id=$(desktop_app_id "$win")
[[ $app_id == "$expected_id" ]] || fail "desktop id is [$app_id], expected [$expected_id]"
echo "desktop id: $app_id"

left=0 right=0 top=0 bottom=0
if [[ $platform == xcb ]]; then
    maximised() {
        local state
        state=$(xprop -id "$win" -notype _NET_WM_STATE)
        [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
    }
    within 10 maximised || fail "window is not maximised: $(xprop -id "$win" _NET_WM_STATE)"
    # The frame openbox draws around the window.
    extents=$(xprop -id "$win" -notype _NET_FRAME_EXTENTS | tr -c '0-9' ' ')
    read -r left right top bottom _ <<<"$extents 0 0 0 0"
fi

# The window (and its frame) cover the screen: at once on X11, where the
# window manager maximises it; sway tiles it, which it does as it maps it.
fills() {
    read -r client_x client_y width height < <(desktop_client_area "$win")
    covered_w=$((width + left + right))
    covered_h=$((height + top + bottom))
    ((covered_w >= screen_w - 2 && covered_h >= screen_h - 2))
}
within 10 fills || fail "window does not fill the screen: ${covered_w}x${covered_h} of ${screen_w}x${screen_h}"
echo "window ${width}x${height} at ${client_x},${client_y}, with its frame ${covered_w}x${covered_h} of ${screen_w}x${screen_h}"

# Pixel counts of one colour, in the whole screen or in a part of it.
count() { # file hex [crop]
    convert "$1" ${3:+-crop "$3" +repage} -depth 8 -format %c histogram:info:- |
        awk -v colour="#$2" '$3 == colour { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# Where a box of the design (twips) lies on the screen: the screen fills the
# client area and scales the design of 11880 x 8595 twips by one factor,
# centred. Prints an ImageMagick crop geometry.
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
    desktop_photograph "$shot" || return 1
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
desktop_photograph "$shot" || fail "no photograph of the screen"
[[ -n $shotdir ]] && cp "$shot" "$shotdir/$name-$platform-window.png"
# The title's letters are white on blue; without them the box is all blue.
white=$(count "$shot" FFFFFF "$title_crop")
echo "white pixels in the title's box ($title_crop): $white of $title_area"
((white * 40 >= title_area)) || fail "no white title text in the title's box $title_crop"

# With the animation over and nobody at the keyboard, the program rests: a
# window that kept asking the window system for what it declines (to be
# maximised, on a tiling compositor) would keep a processor busy.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
before=$(cpu_ticks)
sleep 2
used=$(($(cpu_ticks) - before))
ticks_per_s=$(getconf CLK_TCK)
echo "processor time over 2 s at rest: $used of $((2 * ticks_per_s)) ticks"
((used * 10 <= 2 * ticks_per_s)) || fail "$name used $used ticks of processor time in 2 s at rest"

# Closing through the window manager must end the program, not merely hide it.
desktop_close_and_wait "$win" "$app_pid" || fail "$name still runs 10 s after its window was closed"
app_pid=''
((desktop_exit_code == 0)) || fail "$name exited with code $desktop_exit_code after its window was closed"
echo "closed by the window manager: exit code 0"
