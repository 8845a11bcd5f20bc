#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the code has a finished translation in each language: lupdate reads the
# sources into a copy of each translations/*.ts and must find no new text, and lrelease
# must report none unfinished. The Polish file holds the plural forms only: lupdate
# -pluralonly must leave it as it is.
# Usage: translations.sh <path-to-rytmownik> <build-dir>
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.bash"
tools=/usr/lib/qt6/bin
[ -x "$tools/lupdate" ] && [ -x "$tools/lrelease" ] || rytm_skip "qt6-l10n-tools is not installed"
root=$(cd "$here/../.." && pwd)

count=0
for ts in "$root"/translations/rytmownik_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$RYTM_TMP/$name"
    plurals=()
    [ "$name" = rytmownik_pl.ts ] && plurals=(-pluralonly)
    # The folders of the core library, as the build's lupdate reads them.
    (cd "$root" && "$tools/lupdate" -locations none -no-obsolete "${plurals[@]}" app game view assets patterns \
        -ts "$RYTM_TMP/$name") >"$RYTM_TMP/lupdate.log" 2>&1 \
        || rytm_fail "lupdate failed on $name: $(cat "$RYTM_TMP/lupdate.log")"
    found=$(grep -E 'Found [0-9]+ source text' "$RYTM_TMP/lupdate.log")
    echo "$name: $found"
    if [ ${#plurals[@]} -gt 0 ]; then
        diff "$ts" "$RYTM_TMP/$name" >"$RYTM_TMP/plurals.diff" \
            || rytm_fail "$name lacks plural texts of the code: $(cat "$RYTM_TMP/plurals.diff")"
    else
        [[ $found =~ \(0\ new ]] || rytm_fail "$name lacks texts of the code: $found"
    fi
    "$tools/lrelease" "$RYTM_TMP/$name" -qm "$RYTM_TMP/out.qm" >"$RYTM_TMP/lrelease.log" 2>&1 \
        || rytm_fail "lrelease failed on $name: $(cat "$RYTM_TMP/lrelease.log")"
    made=$(grep -E 'Generated [0-9]+ translation' "$RYTM_TMP/lrelease.log")
    echo "$name: $made"
    [[ $made =~ \ 0\ unfinished ]] || rytm_fail "$name has unfinished translations: $made"
    grep -q 'untranslated' "$RYTM_TMP/lrelease.log" && rytm_fail "$name: $(cat "$RYTM_TMP/lrelease.log")"
    count=$((count + 1))
done
[ "$count" -ge 3 ] || rytm_fail "expected the Ukrainian, English and Polish plural translations, found $count"
echo PASS
