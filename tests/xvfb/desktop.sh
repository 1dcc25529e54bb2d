# SPDX-License-Identifier: GPL-3.0-or-later
# desktop.sh: sourced by the scripts that need a private desktop, an Xvfb
# display with openbox managing it.
#
#   desktop_require [tool...]
#       Exits 77 (the test skipped) when Xvfb is not installed, and 1 when
#       openbox, xprop or one of the tools named is missing.
#   within <seconds> <command...>
#       Polls the command every 0.1 s until it succeeds (0) or time is up (1).
#   stop <pid>
#       Asks a process to end, insists after 2 s, returns once it has ended.
#   desktop_start <width> <height> <folder>
#       Starts both (their logs go to <folder>) and exports DISPLAY. Returns
#       1, with the logs printed, when either does not come up within 10 s.
#   desktop_stop
#       Ends both and returns once they have ended. Safe to call again.
#
# Xvfb runs with -noreset. By default an X server starts itself afresh each
# time its last client leaves, and a client connecting in that moment is
# turned away: the polls below that ask whether openbox is there yet are
# such clients, and openbox started beside them then failed to open the
# display (7 of 300 connections, three at a time, against one server).

desktop_xvfb_pid='' desktop_wm_pid=''

desktop_require() {
    if ! command -v Xvfb >/dev/null; then
        echo "SKIP: Xvfb is not installed"
        exit 77
    fi
    local tool
    for tool in openbox xprop "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps --test)"; exit 1; }
    done
}

within() { # seconds command...
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

stop() { # pid
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in {1..20}; do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

desktop_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

desktop_stop() {
    stop "$desktop_wm_pid"
    stop "$desktop_xvfb_pid"
    desktop_wm_pid='' desktop_xvfb_pid=''
}

desktop_start() { # width height folder
    local width=$1 height=$2 folder=$3
    # Xvfb picks a free display itself and names it once it accepts clients.
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
        3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    desktop_xvfb_pid=$!
    if ! within 10 test -s "$folder/display"; then
        cat "$folder/xvfb.log"
        echo "Xvfb named no display within 10 s"
        return 1
    fi
    DISPLAY=:$(head -n1 "$folder/display")
    export DISPLAY
    openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    desktop_wm_pid=$!
    if ! within 10 desktop_wm_ready; then
        cat "$folder/openbox.log"
        echo "openbox did not take over display $DISPLAY within 10 s"
        return 1
    fi
}
