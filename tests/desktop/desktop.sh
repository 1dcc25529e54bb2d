# SPDX-License-Identifier: GPL-3.0-or-later
# desktop.sh: sourced by the scripts that need a private desktop of one of
# the two kinds a family's computer has:
#   xcb      an Xvfb display with openbox managing it;
#   wayland  a headless sway compositor (wlroots' headless backend, drawn in
#            memory), run as an unprivileged user, since sway will not run
#            as root.
#
#   desktop_require <platform> [tool...]
#       Exits 77 (the test skipped) when the platform's server (Xvfb, sway)
#       is not installed, and 1 when another tool it needs or one of the
#       tools named is missing.
#   within <seconds> <command...>
#       Polls the command every 0.1 s until it succeeds (0) or time is up (1).
#   stop <pid>
#       Asks a process to end, insists after 2 s, returns once it has ended.
#   desktop_start <platform> <width> <height> <folder>
#       Starts the desktop (logs in <folder>) and exports what a client of
#       that desktop session finds in its environment: DISPLAY and
#       XDG_SESSION_TYPE=x11 for xcb;
#       WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland, without DISPLAY, for
#       wayland. Returns 1, with the logs printed, when it does not come up
#       within 10 s.
#   desktop_stop
#       Ends it and returns once it has ended. Safe to call again.
#   desktop_windows <pid>
#       The ids of the shown top-level windows of a process, one a line.
#   desktop_caption <id>, desktop_app_id <id>
#       A window's title, and the name it gives the desktop for its menu
#       entry: the X window class (its second part) or the Wayland app id.
#   desktop_client_area <id>
#       "<x> <y> <width> <height>" of a window's contents on the screen.
#   desktop_photograph <file> [<x> <y> <width> <height>]
#       The screen as shown, or a part of it, into a PNG file.
#   desktop_close <id>
#       Asks the window manager to close a window, as its close button does.
#
# Xvfb runs with -noreset. By default an X server starts itself afresh each
# time its last client leaves, and a client connecting in that moment is
# turned away: the polls below that ask whether openbox is there yet are
# such clients, and openbox started beside them then failed to open the
# display (7 of 300 connections, three at a time, against one server).

desktop_platform='' desktop_server_pid='' desktop_wm_pid='' desktop_width='' desktop_height=''

desktop_require() { # platform tool...
    local platform=$1 tool
    shift
    case $platform in
    xcb)
        if ! command -v Xvfb >/dev/null; then
            echo "SKIP: Xvfb is not installed"
            exit 77
        fi
        set -- openbox xprop xdotool xwininfo wmctrl import "$@"
        ;;
    wayland)
        if ! command -v sway >/dev/null; then
            echo "SKIP: sway is not installed"
            exit 77
        fi
        set -- swaymsg grim jq setpriv "$@"
        if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
            echo "FAIL: Qt's Wayland plug-in is not installed (qt6-wayland; scripts/install-deps --test)"
            exit 1
        fi
        ;;
    *)
        echo "FAIL: unknown platform '$platform' (xcb or wayland)"
        exit 1
        ;;
    esac
    for tool in "$@"; do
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

desktop_stop() {
    stop "$desktop_wm_pid"
    stop "$desktop_server_pid"
    desktop_wm_pid='' desktop_server_pid=''
}

desktop_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

desktop_start_xcb() { # width height folder
    local width=$1 height=$2 folder=$3
    # Xvfb picks a free display itself and names it once it accepts clients.
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
        3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    desktop_server_pid=$!
    if ! within 10 test -s "$folder/display"; then
        cat "$folder/xvfb.log"
        echo "Xvfb named no display within 10 s"
        return 1
    fi
    DISPLAY=:$(head -n1 "$folder/display")
    XDG_SESSION_TYPE=x11
    export DISPLAY XDG_SESSION_TYPE
    unset WAYLAND_DISPLAY
    openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    desktop_wm_pid=$!
    if ! within 10 desktop_wm_ready; then
        cat "$folder/openbox.log"
        echo "openbox did not take over display $DISPLAY within 10 s"
        return 1
    fi
}

desktop_sway_ready() { [[ -S $desktop_runtime/wayland-1 ]] && compgen -G "$desktop_runtime/sway-ipc.*.sock" >/dev/null; }

desktop_start_wayland() { # width height folder
    local width=$1 height=$2 folder=$3 user=()
    # The compositor's own folder: its sockets, owned by the user it runs as.
    # Clients reach it by the socket's full path, with runtime folders of
    # their own.
    desktop_runtime=$folder/sway-runtime
    rm -rf "$desktop_runtime"
    mkdir -m 700 "$desktop_runtime"
    cat >"$folder/sway.config" <<EOF
output HEADLESS-1 mode ${width}x${height} position 0 0 scale 1
default_border none
default_floating_border none
focus_follows_mouse no
EOF
    chmod 755 "$folder"
    chmod 644 "$folder/sway.config"
    if ((EUID == 0)); then
        chown nobody "$desktop_runtime"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    env -i PATH="$PATH" HOME="$desktop_runtime" XDG_RUNTIME_DIR="$desktop_runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
        "${user[@]}" sway -c "$folder/sway.config" >"$folder/sway.log" 2>&1 &
    desktop_server_pid=$!
    if ! within 10 desktop_sway_ready; then
        cat "$folder/sway.log"
        echo "sway did not open its display within 10 s"
        return 1
    fi
    WAYLAND_DISPLAY=$desktop_runtime/wayland-1
    SWAYSOCK=$(compgen -G "$desktop_runtime/sway-ipc.*.sock" | head -n1)
    XDG_SESSION_TYPE=wayland
    export WAYLAND_DISPLAY SWAYSOCK XDG_SESSION_TYPE
    unset DISPLAY
    local output
    output=$(swaymsg -t get_outputs -r | jq -r '.[0] | "\(.rect.width)x\(.rect.height)"')
    if [[ $output != "${width}x${height}" ]]; then
        cat "$folder/sway.log"
        echo "sway's output is $output, not ${width}x${height}"
        return 1
    fi
}

desktop_start() { # platform width height folder
    desktop_platform=$1 desktop_width=$2 desktop_height=$3
    "desktop_start_$1" "$2" "$3" "$4"
}

# The tree of the compositor's windows, one object per line:
# {"id":, "pid":, "name":, "app_id":, "visible":, "rect": {...}}
desktop_sway_views() {
    swaymsg -t get_tree -r |
        jq -c '.. | objects | select(.type? == "con" or .type? == "floating_con") | select(.pid? != null)
               | {id, pid, name, app_id, visible, rect}'
}

desktop_windows() { # pid
    case $desktop_platform in
    xcb) xdotool search --onlyvisible --pid "$1" 2>/dev/null || true ;;
    wayland) desktop_sway_views | jq -r --argjson pid "$1" 'select(.pid == $pid and .visible) | .id' ;;
    esac
}

desktop_caption() { # id
    case $desktop_platform in
    xcb) xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' ;;
    wayland) desktop_sway_views | jq -r --argjson id "$1" 'select(.id == $id) | .name' ;;
    esac
}

desktop_app_id() { # id
    case $desktop_platform in
    xcb) xprop -id "$1" -notype WM_CLASS | sed -n 's/^WM_CLASS = ".*", "\(.*\)"$/\1/p' ;;
    wayland) desktop_sway_views | jq -r --argjson id "$1" 'select(.id == $id) | .app_id' ;;
    esac
}

desktop_client_area() { # id
    case $desktop_platform in
    xcb)
        xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                                 /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
        ;;
    wayland)
        desktop_sway_views | jq -r --argjson id "$1" 'select(.id == $id) | .rect | "\(.x) \(.y) \(.width) \(.height)"'
        ;;
    esac
}

desktop_photograph() { # file [x y width height]
    local file=$1
    case $desktop_platform in
    xcb)
        import -window root ${5:+-crop "$4x$5+$2+$3" +repage} "$file" 2>/dev/null
        ;;
    wayland)
        grim ${5:+-g "$2,$3 $4x$5"} "$file" 2>/dev/null
        ;;
    esac
}

desktop_close() { # id
    case $desktop_platform in
    xcb) wmctrl -i -c "$1" ;;
    wayland) swaymsg "[con_id=$1] kill" >/dev/null ;;
    esac
}

# Closes the window of the process pid (a child of this shell) through the
# window manager, as a person does, and waits 10 s at most for the process
# to end. Returns 1 if it still runs; else sets desktop_exit_code to its
# exit code.
desktop_close_and_wait() { # id pid
    local pid=$2
    desktop_close "$1"
    gone() { ! kill -0 "$pid" 2>/dev/null; }
    within 10 gone || return 1
    desktop_exit_code=0
    wait "$pid" || desktop_exit_code=$?
}
