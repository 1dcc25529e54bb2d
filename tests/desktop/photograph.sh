#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# photograph.sh wayland <app id> <file>
#
# Photographs the contents of the shown window that carries the app id into
# a PNG file, from the compositor's own screen: what a person sees. For the
# text probe on Wayland, which gives a client no way to read the screen back
# itself (on X11 the probe reads the X server). Run within a desktop of
# desktop.sh, whose environment names it.
set -euo pipefail
platform=${1:?usage: photograph.sh wayland <app id> <file>}
app_id=${2:?}
file=${3:?}

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
[[ $platform == wayland ]] || { echo "photograph.sh: only for wayland, not $platform" >&2; exit 2; }
desktop_platform=$platform
mapfile -t ids < <(desktop_sway_views | jq -r --arg app "$app_id" 'select(.app_id == $app and .visible) | .id')
((${#ids[@]} == 1)) || { echo "photograph.sh: ${#ids[@]} shown windows carry $app_id" >&2; exit 1; }
read -r x y width height < <(desktop_client_area "${ids[0]}")
desktop_photograph "$file" "$x" "$y" "$width" "$height"
