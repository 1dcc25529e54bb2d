#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# validate.sh desktop|metainfo <file>
# Runs the freedesktop validator on a desktop entry, or AppStream's (without
# the network) on a metainfo file. Any error fails; every message is shown.
set -euo pipefail
kind=${1:?usage: validate.sh desktop|metainfo <file>}
file=${2:?usage: validate.sh desktop|metainfo <file>}
[[ -s $file ]] || { echo "FAIL: $file is missing or empty"; exit 1; }
case $kind in
desktop)
    command -v desktop-file-validate >/dev/null ||
        { echo "FAIL: desktop-file-validate is not installed (scripts/install-deps --test)"; exit 1; }
    # It reports hints as well as errors; only errors fail.
    out=$(desktop-file-validate "$file" 2>&1) || { echo "$out"; echo "FAIL: desktop-file-validate"; exit 1; }
    [[ -n $out ]] && echo "$out"
    if grep -q 'error:' <<<"$out"; then echo "FAIL: $file has errors"; exit 1; fi
    ;;
metainfo)
    command -v appstreamcli >/dev/null ||
        { echo "FAIL: appstreamcli is not installed (scripts/install-deps --test)"; exit 1; }
    # Warnings fail too: a software centre may drop a component with any.
    appstreamcli validate --no-net --explain "$file" || { echo "FAIL: appstreamcli validate"; exit 1; }
    ;;
*)
    echo "usage: validate.sh desktop|metainfo <file>"
    exit 2
    ;;
esac
echo "valid: $file"
