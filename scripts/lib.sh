# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: the Debian packages the project needs, for the
# release this machine runs, and an installer that only calls apt-get when something is
# missing.

# The release, from /etc/os-release, as the name of its package lists: Debian 12
# (bookworm) and Debian 13 (trixie). On any other system nothing is installed (the
# message says which release it is); RYTM_RELEASE=bookworm or RYTM_RELEASE=trixie takes
# that release's lists there anyway, untested.
rytm_release() {
    if [ -n "${RYTM_RELEASE:-}" ]; then
        echo "$RYTM_RELEASE"
        return 0
    fi
    (
        ID= VERSION_CODENAME=
        # shellcheck disable=SC1091
        [ -r /etc/os-release ] && . /etc/os-release
        case $ID:$VERSION_CODENAME in
            debian:bookworm | debian:trixie) echo "$VERSION_CODENAME" ;;
            *) echo "${ID:-unknown}:${VERSION_CODENAME:-}" ;;
        esac
    )
}
rytm_release_name() {
    (
        PRETTY_NAME=
        # shellcheck disable=SC1091
        [ -r /etc/os-release ] && . /etc/os-release
        echo "${PRETTY_NAME:-a system without /etc/os-release}"
    )
}
RYTM_RELEASE_LISTS=$(rytm_release)

# To build and run the game. Both releases name these packages alike (trixie's Qt 6.8,
# GCC 14 and clang 19 under the same names as bookworm's Qt 6.4, GCC 12 and clang 14).
RYTM_BUILD_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libpng-dev zlib1g-dev libpulse-dev libsndfile1-dev libsamplerate0-dev libxcb1-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
# To build the Debian package (dpkg-shlibdeps and file work out its library Depends).
RYTM_PACKAGE_PACKAGES=(
    dpkg-dev file
)
# To run the whole suite headless, with real sound and a real X server; with the session
# bus a desktop has (dbus-user-session, dbus-x11), so that the tests meet what users have.
RYTM_TEST_PACKAGES=(
    "${RYTM_PACKAGE_PACKAGES[@]}" desktop-file-utils appstream
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-xserver-utils x11-utils xdotool x11-apps imagemagick weston
    pulseaudio pulseaudio-utils
    dbus dbus-user-session dbus-x11 at-spi2-core python3-pyatspi
    orca speech-dispatcher python3-gi gir1.2-atspi-2.0 gir1.2-gtk-3.0 gir1.2-wnck-3.0 openbox locales
    wmctrl tint2 xserver-xephyr
    clang libclang-rt-dev
    ccache
)
# To run .ci/run: the Debian 13 root it makes beside this machine's release.
RYTM_CI_PACKAGES=(
    mmdebstrap debian-archive-keyring git
)

# Only to regenerate the shipped pictograms (tools/regenerate-assets), not to build or test.
RYTM_ASSET_PACKAGES=(
    fonts-noto-color-emoji
)

# The locales the suite runs the program and the screen reader in, one for each
# language of the game; a fresh system has none but C.UTF-8.
RYTM_TEST_LOCALES=(
    pl_PL.UTF-8 uk_UA.UTF-8 en_US.UTF-8
)

case $RYTM_RELEASE_LISTS in
    bookworm | trixie) ;;
    *)
        # No list, so that nothing is installed by half.
        RYTM_BUILD_PACKAGES=() RYTM_PACKAGE_PACKAGES=() RYTM_TEST_PACKAGES=() RYTM_CI_PACKAGES=()
        RYTM_ASSET_PACKAGES=()
        ;;
esac

# Root's command prefix: nothing as root, sudo otherwise (or a failure saying why).
rytm_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Need root (or sudo) for: $*" >&2
        return 1
    fi
}

rytm_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done
}

rytm_install_packages() {
    case $RYTM_RELEASE_LISTS in
        bookworm | trixie) ;;
        *)
            echo "Release not known: $(rytm_release_name) ($RYTM_RELEASE_LISTS). The scripts install" \
                "the packages of Debian 12 (bookworm) and Debian 13 (trixie); RYTM_RELEASE=bookworm" \
                "or RYTM_RELEASE=trixie takes one of their lists here (untested). Nothing was installed." >&2
            return 1
            ;;
    esac
    local missing
    mapfile -t missing < <(rytm_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    rytm_as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive rytm_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates the locales given (as named in /etc/locale.gen: pl_PL.UTF-8) that the
# system does not have yet, through locale-gen of the locales package.
rytm_generate_locales() {
    local locale missing=() have
    have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
    for locale in "$@"; do
        local short
        short=$(tr '[:upper:]' '[:lower:]' <<<"$locale" | sed 's/utf-8$/utf8/')
        grep -qxF "$short" <<<"$have" || missing+=("$locale")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Generating the locales: ${missing[*]}"
    for locale in "${missing[@]}"; do
        # Uncommented where the list has the line, added where it has none.
        rytm_as_root sed -i -E "s/^# *($locale UTF-8)\$/\1/" /etc/locale.gen
        grep -qxF "$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" | rytm_as_root tee -a /etc/locale.gen >/dev/null
    done
    rytm_as_root locale-gen
}

# What scripts/test needs before it builds: the packages and the locales.
rytm_install_test_needs() {
    rytm_install_packages "${RYTM_BUILD_PACKAGES[@]}" "${RYTM_TEST_PACKAGES[@]}"
    rytm_generate_locales "${RYTM_TEST_LOCALES[@]}"
}

# ccache (used by the build when installed) names the files by their paths relative to
# the checkout, and not by the folder it compiles in: a fresh clone in another folder, as
# CI makes one, reuses the objects of the builds before it (cache in ~/.cache/ccache).
export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=1

# Configures once (with --configure: every time, so that the options given hold), then
# builds what changed.
rytm_build() {
    local always=
    if [ "$1" = --configure ]; then always=1; shift; fi
    local dir=$1
    shift
    if [ -n "$always" ] || [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "$@"
    fi
    cmake --build "$dir" -j "$(nproc)"
}
