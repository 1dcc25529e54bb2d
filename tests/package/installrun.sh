#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installrun.sh <package folder> <program|caption>...
#
# Installs the built package on this machine as a user would (apt-get), then
# in a real desktop session (Xvfb + openbox) starts each program from its
# installed command, waits for the end of its title animation and checks the
# window: its caption, that it carries an icon, that its class is the one the
# menu entry names, and that the running program is the one in the program
# folder beside its sounds. Closes it, then purges the package and checks
# that nothing it installed is left.
# Needs root and a free package database; exits 77 (skipped) otherwise, and
# when tovik-kvr is already installed (it is left alone).
set -euo pipefail
out=${1:?usage: installrun.sh <package folder> <program|caption>...}
shift
entries=("$@")
screen_w=1280
screen_h=800
progdir=/usr/lib/tovik-kvr

if ((EUID != 0)); then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${db:Status-Status}' tovik-kvr 2>/dev/null | grep -q .; then
    status=$(dpkg-query -W -f='${db:Status-Status}' tovik-kvr)
    if [[ $status != not-installed && $status != config-files ]]; then
        echo "SKIP: tovik-kvr is already installed here ($status); the test leaves it alone"
        exit 77
    fi
fi
for tool in Xvfb openbox xdotool xprop xwininfo wmctrl import convert apt-get; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps --test)"; exit 1; }
done
mapfile -t debs < <(find "$out" -maxdepth 1 -name 'tovik-kvr_*.deb')
((${#debs[@]} == 1)) || { echo "FAIL: no package in $out"; exit 1; }
deb=$(readlink -f "${debs[0]}")

work=$(mktemp -d "${TMPDIR:-/tmp}/tovik-package.XXXXXX")
app_pid='' installed=0
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop.sh"
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o Dpkg::Use-Pty=0 "$@" </dev/null; }
cleanup() {
    stop "$app_pid"
    desktop_stop
    wait 2>/dev/null || true
    # A failed check must not leave the package behind.
    ((installed)) && apt purge tovik-kvr >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [[ -s $work/program.log ]] && { echo "--- program output ---"; cat "$work/program.log"; }
    exit 1
}

# Install. Another apt or dpkg at work is no fault of the package.
if ! apt install --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
    if grep -qE 'Could not get lock|is locked|dpkg frontend lock' "$work/install.log"; then
        cat "$work/install.log"
        echo "SKIP: the package database is locked by another program"
        exit 77
    fi
    cat "$work/install.log"
    fail "apt-get could not install $deb"
fi
installed=1
echo "installed $(dpkg-query -W -f='${Package} ${Version}' tovik-kvr)"
# On a desktop without X11 the programs open through Qt's Wayland plug-in,
# which the package recommends: apt installs it with the programs.
recommends=$(dpkg-deb -f "$deb" Recommends)
wayland=',[[:space:]]*qt6-wayland[[:space:](,]'
[[ ,$recommends, =~ $wayland ]] || fail "the package does not recommend qt6-wayland (Recommends: $recommends)"
echo "recommends: $recommends"
dpkg -L tovik-kvr >"$work/files"

desktop_start xcb "$screen_w" "$screen_h" "$work" || fail "no desktop (Xvfb + openbox) to run the programs in"
mkdir -m 700 "$work/runtime"

count() { # file hex [crop]: pixels of one colour
    convert "$1" ${3:+-crop "$3" +repage} -depth 8 -format %c histogram:info:- |
        awk -v colour="#$2" '$3 == colour { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

for entry in "${entries[@]}"; do
    program=${entry%%|*}
    caption=${entry#*|}
    command=/usr/bin/$program
    [[ -x $command ]] || fail "$command is not installed"
    # Started as the menu starts it: by its command, from the home folder.
    (cd / && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$command") >"$work/program.log" 2>&1 &
    app_pid=$!
    windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
    shown() {
        kill -0 "$app_pid" 2>/dev/null || fail "$program ended before showing a window"
        [[ -n $(windows) ]]
    }
    within 30 shown || fail "$program showed no window within 30 s"
    win=$(windows | head -n1)

    # The process runs the program in the program folder, where its sounds
    # are: that folder is the one it reads them from.
    exe=$(readlink "/proc/$app_pid/exe")
    [[ $exe == "$progdir/$program" ]] || fail "$command runs $exe, expected $progdir/$program"
    [[ -s $progdir/right.wav && -s $progdir/wrong.wav ]] || fail "the sounds are not beside $exe"
    [[ -s $progdir/modules/libtovik-sound.so ]] || fail "the sound module is not in $progdir/modules"
    [[ -s $progdir/modules/libtovik-printing.so ]] || fail "the printing module is not in $progdir/modules"

    title=$(xprop -id "$win" -notype _NET_WM_NAME)
    [[ $title == "_NET_WM_NAME = \"$caption\"" ]] || fail "$program: caption is [$title], expected [$caption]"
    # xprop draws each size of the icon; list the sizes. The window gets its
    # icon right after its first frame.
    icon_sizes() { xprop -id "$win" -notype _NET_WM_ICON 2>&1 | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x \n' | xargs || true; }
    has_icon() { [[ -n $(icon_sizes) ]]; }
    within 10 has_icon || true
    sizes=$(icon_sizes)
    [[ -n $sizes ]] || fail "$program: the window has no icon ($(xprop -id "$win" _NET_WM_ICON 2>&1 | head -c 100))"
    class=$(xprop -id "$win" -notype WM_CLASS)
    wmclass=$(awk -F= '$1 == "StartupWMClass" { print $2 }' "/usr/share/applications/org.tovik.kvr.$program.desktop")
    [[ $class == *"\"$wmclass\""* ]] || fail "$program: window class [$class] lacks the menu entry's [$wmclass]"

    # The end of the title animation: the screen is blue and Start, grey,
    # stands at its place on the scaled design.
    read -r cx cy cw ch < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    start=$(awk -v cx="$cx" -v cy="$cy" -v cw="$cw" -v ch="$ch" 'BEGIN {
        s = cw / 11880; if (ch / 8595 < s) s = ch / 8595
        printf "%dx%d+%d+%d", 1455 * s, 735 * s, cx + (cw - 11880 * s) / 2 + 8520 * s, cy + (ch - 8595 * s) / 2 + 3840 * s }')
    area=$(awk -v g="$start" 'BEGIN { split(g, a, /[x+]/); print a[1] * a[2] }')
    ended() {
        import -window root "$work/shot.png" 2>/dev/null || return 1
        (($(count "$work/shot.png" 0000FF) * 2 > screen_w * screen_h && $(count "$work/shot.png" 0000FF "$start") * 2 < area))
    }
    deadline=$((SECONDS + 30))
    until ended; do
        ((SECONDS < deadline)) || fail "$program: Start was not shown on a blue screen within 30 s"
        sleep 0.3
    done
    # The sound module is loaded once the first frame is out: from the
    # program folder, with the audio libraries it brings.
    grep -q "$progdir/modules/libtovik-sound.so" "/proc/$app_pid/maps" ||
        fail "$program: the sound module was not loaded from $progdir after the title animation"
    # So is the printing module, by the printers' discovery.
    grep -q "$progdir/modules/libtovik-printing.so" "/proc/$app_pid/maps" ||
        fail "$program: the printing module was not loaded from $progdir after the title animation"
    echo "$program: [$caption], icon sizes $sizes, class $wmclass, runs $exe, title animation ended, sound and printing modules loaded"

    desktop_close_and_wait "$win" "$app_pid" || fail "$program still runs 10 s after its window was closed"
    app_pid=''
    ((desktop_exit_code == 0)) || fail "$program exited with code $desktop_exit_code"
done

# Purge, and nothing the package brought may be left; a folder may stay only
# when another package owns it too.
apt purge tovik-kvr >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get could not purge tovik-kvr"; }
installed=0
left=0
while IFS= read -r path; do
    [[ -n $path && $path != /. ]] || continue
    [[ -e $path || -L $path ]] || continue
    if [[ -d $path && ! -L $path ]] && dpkg -S "$path" >/dev/null 2>&1; then
        continue
    fi
    echo "left behind: $path"
    left=$((left + 1))
done <"$work/files"
((left == 0)) || fail "$left paths of the package remain after purging it"
echo "purged: none of the $(wc -l <"$work/files") paths of the package remain"
