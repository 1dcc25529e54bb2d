#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# builddeb.sh <build folder> <output folder>
# Builds the Debian package from the build folder with CPack into the output
# folder, for the tests that check and install it.
set -euo pipefail
build=${1:?usage: builddeb.sh <build folder> <output folder>}
out=${2:?usage: builddeb.sh <build folder> <output folder>}
command -v dpkg-shlibdeps >/dev/null ||
    { echo "FAIL: dpkg-shlibdeps is not installed (dpkg-dev; scripts/install-deps --test)"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
mapfile -t debs < <(find "$out" -maxdepth 1 -name 'tovik-kvr_*.deb')
((${#debs[@]} == 1)) || { cat "$out/cpack.log"; echo "FAIL: expected one tovik-kvr package, found ${#debs[@]}"; exit 1; }
dpkg-deb --info "${debs[0]}"
echo "built ${debs[0]} ($(stat -c %s "${debs[0]}") bytes)"
