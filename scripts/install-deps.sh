#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Aubade
# need, when they are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav gstreamer1.0-pulseaudio gstreamer1.0-alsa gstreamer1.0-x gstreamer1.0-tools
  fluid-soundfont-gm
  libasound2-dev libasound2-plugins libpulse-dev
  fonts-liberation fonts-wqy-microhei libfontconfig-dev
  googletest libgtest-dev
  xvfb xauth x11-utils x11-xkb-utils xdotool pulseaudio pulseaudio-utils
  weston xwayland sway grim wtype wayland-protocols libwayland-dev libwayland-bin
  pipewire pipewire-pulse wireplumber dbus systemd playerctl
  at-spi2-core python3-pyatspi locales
  desktop-file-utils imagemagick appstream libglib2.0-bin librsvg2-bin
  clang libclang-rt-dev clang-format clang-tidy
  debhelper lintian
)
[ "${1:-}" = "--bench" ] && packages+=(mpv libbenchmark-dev hyperfine gstreamer1.0-plugins-base-apps)
# make deb alone: what building the package needs (debian/control's
# Build-Depends, Debian's packaging tools) and lintian.
[ "${1:-}" = "--deb" ] && packages=(
  build-essential cmake pkgconf qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libasound2-dev libpulse-dev libfontconfig-dev
  debhelper lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
