#!/bin/sh
# Installs the Debian packages that building, running and testing the game
# need, when any of them is missing, and any packages named as arguments.
# Runs apt-get update first; uses sudo when not run as root.
set -eu

packages="
build-essential cmake ninja-build pkg-config lld
qt6-base-dev qt6-base-dev-tools libgl-dev
qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qt6-svg-dev
qt6-speech-flite-plugin libqt6svg6 libqt6network6 libqt6sql6-sqlite
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
fonts-dejavu-core fonts-liberation
poppler-utils
desktop-file-utils appstream
xvfb xauth x11-utils openbox
$*
"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
# shellcheck disable=SC2086
$sudo apt-get install -y --no-install-recommends $missing
