#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# prefix.sh <build folder> <scratch folder>
# Installs the build into a fresh prefix with cmake --install and checks what
# lands there: the five programs and their two sounds in one program folder,
# bin/ holding only the five commands, each a link that still finds the
# program after the whole prefix has been moved; the desktop files, the icon
# at every size, the manual pages, copyright and changelog.
set -euo pipefail
build=${1:?usage: prefix.sh <build folder> <scratch folder>}
scratch=${2:?usage: prefix.sh <build folder> <scratch folder>}
programs=(gapwise mirrix pathlo spotrel truvex)

errors=0
fail() { echo "FAIL: $*"; errors=$((errors + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/first" >"$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }
# A prefix is a folder like any other: moved whole, the commands still work.
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
progdir=$prefix/lib/tovik-kvr

listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '); }
names() { printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' '; }
[[ $(listing "$prefix/bin") == "$(names "${programs[@]}")" ]] ||
    fail "bin/ holds [$(listing "$prefix/bin")], expected the five commands"
[[ $(listing "$progdir") == "$(names "${programs[@]}" right.wav wrong.wav modules)" ]] ||
    fail "the program folder holds [$(listing "$progdir")], expected the five programs, the two sounds and modules/"
[[ $(listing "$progdir/modules") == "$(names libtovik-printing.so libtovik-sound.so)" ]] ||
    fail "modules/ holds [$(listing "$progdir/modules")], expected the printing and sound modules"
for module in libtovik-printing.so libtovik-sound.so; do
    [[ $(head -c4 "$progdir/modules/$module" | od -An -c | tr -d ' ') == 177ELF ]] || fail "modules/$module is no ELF file"
done

for program in "${programs[@]}"; do
    command=$prefix/bin/$program
    [[ -L $command ]] || fail "bin/$program is not a link"
    target=$(readlink -f "$command")
    [[ $target == "$progdir/$program" ]] || fail "bin/$program leads to $target, expected $progdir/$program"
    [[ -x $target && $(head -c4 "$target" | od -An -c | tr -d ' ') == 177ELF ]] || fail "$target is no executable program"
    [[ -s $prefix/share/applications/org.tovik.kvr.$program.desktop ]] || fail "no desktop entry for $program"
    grep -qx "Exec=$program" "$prefix/share/applications/org.tovik.kvr.$program.desktop" ||
        fail "the desktop entry of $program does not start its command"
    [[ -s $prefix/share/metainfo/org.tovik.kvr.$program.metainfo.xml ]] || fail "no metainfo for $program"
    gzip -t "$prefix/share/man/man6/$program.6.gz" 2>/dev/null || fail "no manual page $program(6)"
    # The page must come out of man's formatter with its sections.
    if command -v man >/dev/null; then
        page=$(MANWIDTH=80 man -l "$prefix/share/man/man6/$program.6.gz" 2>&1 | col -b)
        for section in NAME SYNOPSIS DESCRIPTION KEYS PRINTING FILES; do
            grep -qx "$section" <<<"$page" || fail "$program(6) has no $section section"
        done
    fi
done

for sound in right wrong; do
    [[ $(head -c4 "$progdir/$sound.wav") == RIFF ]] || fail "$sound.wav is no WAV file"
done

icons=$prefix/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    icon=$icons/${size}x$size/apps/tovik-kvr.png
    [[ -s $icon ]] || { fail "no ${size}px icon"; continue; }
    got=$(identify -format '%wx%h' "$icon")
    [[ $got == "${size}x$size" ]] || fail "the ${size}px icon is $got"
    # Not an empty square: the picture's blue and white are there.
    opaque=$(convert "$icon" -alpha extract -format '%[fx:mean]' info:)
    awk -v m="$opaque" 'BEGIN { exit !(m > 0.5) }' || fail "the ${size}px icon is mostly transparent ($opaque)"
done
grep -q '<svg' "$icons/scalable/apps/tovik-kvr.svg" || fail "no scalable icon"
[[ -s $prefix/share/doc/tovik-kvr/copyright ]] || fail "no copyright file"
gzip -t "$prefix/share/doc/tovik-kvr/changelog.gz" 2>/dev/null || fail "no changelog.gz"

rm -rf "$scratch"
((errors == 0)) || exit 1
echo "installed layout as expected under a moved prefix"
