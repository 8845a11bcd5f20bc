#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb as a user's machine gets it: built from this build folder, unpacked into a
# fresh tree, its Depends, its layout, its desktop entry and AppStream metainfo under
# their validators, and the installed program started through the launcher in bin/
# until its window shows.
# Usage: install_deb.sh <path-to-rytmownik> <build-dir>. Exit 77: a tool is missing.
# No errexit: each check says what failed and the checks go on (xvfb.bash sets -u and pipefail).
build=$(cd "$2" && pwd) || exit 1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
app_id=pl.rytmownik.rytmownik
package=rytmownik

source "$(dirname "$0")/xvfb.bash"
rytm_need cpack dpkg-deb dpkg-shlibdeps file readelf ldd desktop-file-validate appstreamcli \
    Xvfb xrdb xdotool
work=$RYTM_TMP

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# --- The package ---------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"
dpkg-deb -I "$deb"

root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb cannot unpack the package" >&2; exit 1; }
# The program's folder under /usr, as this build was configured.
appdir_rel=$(sed -n 's/^RYTM_INSTALL_APPDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
appdir=$root/usr/$appdir_rel

[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "the package is not named $package"
version=$(dpkg-deb -f "$deb" Version)
project_version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$version" = "$project_version" ] || fail "package version $version, project version $project_version"

# Whatever dpkg installs belongs to root, is not writable by others and lies under /usr.
while read -r mode owner _ _ _ path _; do
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    [ "${mode:5:1}" != w ] && [ "${mode:8:1}" != w ] || [ "${mode:0:1}" = l ] \
        || fail "$path is writable by others ($mode)"
    case $path in ./usr/*) ;; *) fail "$path lies outside /usr" ;; esac
done < <(dpkg-deb -c "$deb")

# --- Depends -------------------------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
mapfile -t dep_names < <(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/[[:space:]]//g' | grep -v '^$')
has_dep() { printf '%s\n' "${dep_names[@]}" | grep -qxF "$1"; }

# The packages that hold files, looked up in one go (dpkg -S is slow) by the paths
# given and by the files they resolve to; then owner_of prints one file's package.
declare -A owners=()
find_owners() {
    local paths=() path line
    for path in "$@"; do
        [ -n "$path" ] && paths+=("$path" "$(readlink -f "$path")")
    done
    [ "${#paths[@]}" -gt 0 ] || return 0
    while IFS= read -r line; do
        owners[${line#*: }]=${line%%:*}
    done < <(dpkg -S "${paths[@]}" 2>/dev/null || true)
}
owner_of() {
    local owner=${owners[$1]:-${owners[$(readlink -f "$1")]:-}}
    [ -n "$owner" ] && echo "$owner"
}

# Every library the program is linked with comes from a package it depends on.
mapfile -t needed < <(readelf -d "$appdir/$package" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ "${#needed[@]}" -gt 0 ] || fail "the installed program needs no libraries: is it the program?"
ldd_out=$(ldd "$appdir/$package" 2>&1 || true)
declare -A lib_paths=()
for lib in "${needed[@]}"; do
    lib_paths[$lib]=$(awk -v lib="$lib" '$1 == lib && $2 == "=>" { print $3 } $1 ~ ("/" lib "$") { print $1 }' <<<"$ldd_out" | head -n 1)
done
find_owners "${lib_paths[@]}"
for lib in "${needed[@]}"; do
    path=${lib_paths[$lib]}
    [ -n "$path" ] || { fail "$lib is not found on this machine"; continue; }
    owner=$(owner_of "$path") || { fail "no package holds $path ($lib)"; continue; }
    has_dep "$owner" || fail "$lib comes from $owner, which is not in Depends: $depends"
done

# What the window needs without linking it.
runtime_packages=(
    fonts-dejavu-core  # DejaVu Sans, drawn where Verdana is asked for
    fonts-dejavu-extra # DejaVu Sans Condensed, the lettering of the buttons drawn at run time
    fonts-liberation   # Liberation Mono, drawn where Courier New is asked for
    qt6-wayland        # the platform plugin of a Wayland desktop
)
for dep in "${runtime_packages[@]}"; do
    has_dep "$dep" || fail "$dep is not in Depends: $depends"
done

# apt can install it here: every name in Depends is a package this machine knows and
# every version asked for is met (the machine that built it runs it).
if ! apt_log=$(apt-get install --simulate -o Debug::NoLocking=1 "$deb" 2>&1); then
    echo "$apt_log"
    fail "apt cannot install the package"
fi

# --- Layout --------------------------------------------------------------------------
# The launcher must run the installed program (checked once it runs, below).
launcher=$root/usr/bin/$package
[ -x "$launcher" ] || fail "usr/bin/$package is missing or leads to no program"
[ -x "$appdir/$package" ] || fail "usr/$appdir_rel/$package is not an executable"
for dir in Base Sound Work; do
    [ -d "$appdir/$dir" ] || fail "usr/$appdir_rel/$dir/ is missing"
done
# The data ships as it is in the source, without the files that keep empty folders in git.
while IFS= read -r -d '' file; do
    rel=${file#"$source_dir/data/"}
    cmp -s "$file" "$appdir/$rel" || fail "usr/$appdir_rel/$rel is missing or differs from data/$rel"
done < <(find "$source_dir/data" -type f ! -name .gitkeep -print0)
stray=$(find "$appdir" -name .gitkeep 2>/dev/null || true)
[ -z "$stray" ] || fail "placeholders installed: $stray"

doc=$root/usr/share/doc/$package
head -n 1 "$doc/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "usr/share/doc/$package/copyright is missing or not in the machine-readable format"
# The files the copyright file points to, beside it.
doc_files=(
    COPYING:COPYING                                     # the program's licence
    art/CREDITS.md:CREDITS.md                           # sources of the pictures and sounds
    art/licenses/Apache-2.0.txt:licenses/Apache-2.0.txt # the pictograms' licence
)
for pair in "${doc_files[@]}"; do
    cmp -s "$source_dir/${pair%%:*}" "$doc/${pair#*:}" \
        || fail "usr/share/doc/$package/${pair#*:} is missing or differs from ${pair%%:*}"
done

# --- Desktop entry, icons, metainfo --------------------------------------------------
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
# A key of the main group, or of a group named in $2 ("Desktop Action fullscreen").
desktop_key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$desktop"; }
if [ ! -f "$desktop" ]; then
    fail "usr/share/applications/$app_id.desktop is missing"
else
    # Hints (such as the game being in two main categories) are shown, not failed on.
    validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $validation"
    [ -z "$validation" ] && echo "desktop-file-validate: clean" || echo "$validation"
    grep -qE '(error|warning):' <<<"$validation" && fail "desktop-file-validate reports problems"
    exec_name=$(desktop_key Exec | cut -d' ' -f1)
    [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not a program in usr/bin"
    [ "$(desktop_key Icon)" = "$app_id" ] || fail "Icon=$(desktop_key Icon), expected $app_id"
    # Other ways in: the same program in full screen, for a whiteboard or a projector, and
    # in Ukrainian or English on a desktop of another language. Action, name, options.
    [ "$(desktop_key Actions)" = "fullscreen;ukrainian;english;" ] \
        || fail "Actions=$(desktop_key Actions), expected fullscreen;ukrainian;english;"
    for row in "fullscreen|Rytmownik na pełnym ekranie|--fullscreen" "ukrainian|Українською|--lang=uk" \
        "english|In English|--lang=en"; do
        IFS='|' read -r id name options <<<"$row"
        action="Desktop Action $id"
        [ "$(desktop_key Name "$action")" = "$name" ] \
            || fail "the $id action is named '$(desktop_key Name "$action")'"
        for lang in pl uk en; do
            [ -n "$(desktop_key "Name\\[$lang\\]" "$action")" ] || fail "the $id action has no name in $lang"
        done
        [ "$(desktop_key Exec "$action")" = "$exec_name $options" ] \
            || fail "the $id action runs '$(desktop_key Exec "$action")'"
    done
fi

# Every square icon of the artwork, in its size's folder under the application's name.
icons=("$source_dir"/assets/art/icon_*.png)
[ -f "${icons[0]}" ] || fail "no assets/art/icon_*.png: the menu entry has no icon"
for icon in "${icons[@]}"; do
    [ -f "$icon" ] || continue
    size=${icon##*/icon_}
    size=${size%.png}
    installed=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    cmp -s "$icon" "$installed" || { fail "hicolor/${size}x${size}/apps/$app_id.png is missing or differs"; continue; }
    file -b "$installed" | grep -q "PNG image data, $size x $size," \
        || fail "hicolor/${size}x${size}/apps/$app_id.png is $(file -b "$installed")"
done

if [ ! -f "$metainfo" ]; then
    fail "usr/share/metainfo/$app_id.metainfo.xml is missing"
else
    # Validated alone, and within the tree, which also ties it to the desktop entry.
    appstream_check() {
        local report
        report=$(appstreamcli "$@" 2>&1) || fail "appstreamcli $1 fails"
        echo "$report"
        if grep -qE '^ *[EW]: ' <<<"$report"; then fail "appstreamcli $1 reports errors or warnings"; fi
    }
    appstream_check validate --no-net --pedantic "$metainfo"
    appstream_check validate-tree --no-net --pedantic "$root"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "the metainfo does not launch $app_id.desktop"
    grep -qF "<release version=\"$version\"" "$metainfo" \
        || fail "the metainfo has no release $version: add it to its <releases>"
fi

# --- The installed program -----------------------------------------------------------
# From a folder of its own, through the launcher, so it must find its data beside itself.
rytm_start_xvfb 96
rytm_start_program "$launcher"
app_pid=$RYTM_PROGRAM_PID
# Its window, within 30 s, unless it ends first.
windows=
for _ in $(seq 1 300); do
    windows=$(xdotool search --onlyvisible --name '^Rytmownik$' 2>/dev/null || true)
    [ -n "$windows" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$windows" ]; then
    cat "$work/program.log"
    fail "the installed program showed no window"
else
    [ "$(readlink -f "/proc/$app_pid/exe")" = "$appdir/$package" ] \
        || fail "the launcher ran $(readlink -f "/proc/$app_pid/exe")"
    # The desktop ties the window to its menu entry by the window's class.
    wm_class=$(desktop_key StartupWMClass)
    if [ -n "$wm_class" ]; then
        classed=$(xdotool search --onlyvisible --class "^$wm_class\$" || true)
        grep -qxFf <(printf '%s\n' "$windows") <<<"$classed" \
            || fail "no Rytmownik window has the class StartupWMClass=$wm_class"
    fi
    # The toolkit's platform plugin is loaded at run time: its package must be in Depends.
    mapfile -t plugins < <(grep -o '/[^ ]*/platforms/[^ ]*\.so' "/proc/$app_pid/maps" | sort -u)
    [ "${#plugins[@]}" -gt 0 ] || fail "no platform plugin of the toolkit is loaded"
    find_owners "${plugins[@]}"
    for plugin in "${plugins[@]}"; do
        owner=$(owner_of "$plugin") || owner=
        [ -n "$owner" ] && has_dep "$owner" \
            || fail "the platform plugin $plugin comes from ${owner:-no package}, not in Depends"
    done
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log"; fail "the installed program ended by itself"; }
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "PASS"
