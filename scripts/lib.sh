# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: the Debian packages the project needs and
# an installer that only calls apt-get when something is missing.

# To build and run the game.
RYTM_BUILD_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-wayland libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libpng-dev zlib1g-dev libpulse-dev libsndfile1-dev libsamplerate0-dev libxcb1-dev
    fonts-dejavu-core fonts-liberation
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

# Only to regenerate the shipped pictograms (tools/regenerate-assets), not to build or test.
RYTM_ASSET_PACKAGES=(
    fonts-noto-color-emoji
)

rytm_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done
}

rytm_install_packages() {
    local missing
    mapfile -t missing < <(rytm_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
