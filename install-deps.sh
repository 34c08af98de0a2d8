#!/usr/bin/env bash
# Installs every Debian package Quorvane needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libpulse-dev libfluidsynth-dev libfontconfig-dev fonts-dejavu-core fonts-freefont-ttf
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus
    at-spi2-core python3 python3-pyatspi
    libcups2-dev cups cups-client printer-driver-cups-pdf
    xvfb xdotool xclip x11-apps x11-utils openbox
    imagemagick poppler-utils desktop-file-utils appstream bc
    dpkg-dev lintian valgrind
    qt6-gtk-platformtheme gnome-themes-extra
    libx11-dev picom sway qt6-wayland
    stockfish
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
