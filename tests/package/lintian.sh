#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian.sh <package folder>
# Debian's package checker on the built package: no error, and no program
# without its manual page, no ldconfig for the private sound module. Other
# warnings are listed, not failed.
set -euo pipefail
out=${1:?usage: lintian.sh <package folder>}
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/install-deps --test)"; exit 1; }
mapfile -t debs < <(find "$out" -maxdepth 1 -name 'tovik-kvr_*.deb')
((${#debs[@]} == 1)) || { echo "FAIL: no package in $out"; exit 1; }
status=0
report=$(lintian --no-tag-display-limit --display-info "${debs[0]}" 2>&1) || status=$?
echo "$report"
grep -q '^E: ' <<<"$report" && { echo "FAIL: lintian reports errors"; exit 1; }
grep -Eq 'no-manual-page|binary-without-manpage' <<<"$report" && { echo "FAIL: a manual page is missing"; exit 1; }
# The sound module is private to the programs: nothing for ldconfig.
grep -q 'maintscript-calls-ldconfig' <<<"$report" && { echo "FAIL: the package runs ldconfig for a private module"; exit 1; }
# lintian exits non-zero on errors only (its default --fail-on); anything
# else is a failure to run.
((status == 0)) || { echo "FAIL: lintian exited with $status"; exit 1; }
echo "lintian: no errors"
