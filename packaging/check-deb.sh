#!/bin/sh
# Installs a built package with apt into a fresh Debian 12 root, starts the
# installed game there under Xvfb, starts a round with Return, and leaves two
# screenshots, the window's icon and the game's file accesses in the output
# folder. Run as root; it is a release check, not one of the tests.
#
#   packaging/check-deb.sh build-deb/tarvolen_1.0.0_amd64.deb [OUTDIR]
#
# MIRROR and SECURITY_MIRROR choose the Debian mirrors; KEEP_ROOT=1 keeps the
# root (its folder is printed) instead of deleting it.
set -eu

[ $# -ge 1 ] || { sed -n '7p' "$0" | sed 's/^# *//'; exit 2; }
deb=$(realpath "$1")
out=$(realpath -m "${2:-/tmp/tarvolen-check}")
mirror=${MIRROR:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}
work=$(mktemp -d /tmp/tarvolen-root.XXXXXX)
root=$work/root

cleanup() {
    if mountpoint -q "$root/proc"; then
        umount "$root/proc"
    fi
    if [ -n "${KEEP_ROOT:-}" ]; then
        echo "root kept in $root"
    elif ! mountpoint -q "$root/proc"; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
command -v debootstrap >/dev/null || apt-get install -y debootstrap
debootstrap --variant=minbase bookworm "$root" "$mirror"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF

# What a player does: apt installs the package and whatever it depends on.
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update
chroot "$root" apt-get install -y "/tmp/$(basename "$deb")"
# Tools for the check alone, and a sound server with a silent output so
# that the game really plays its sound.
chroot "$root" apt-get install -y xvfb imagemagick xdotool x11-utils strace \
    pulseaudio

mount -t proc proc "$root/proc"
chroot "$root" env HOME=/root sh -s <<'EOF'
set -eu
export DISPLAY=:99 XDG_RUNTIME_DIR=/tmp/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
game="" tracer="" xvfb=""
stop() {
    for pid in $game $tracer $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pulseaudio --kill 2>/dev/null || true
}
trap stop EXIT
Xvfb :99 -screen 0 1024x768x24 -nolisten tcp 2>/tmp/xvfb.log &
xvfb=$!
pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load=module-null-sink --load=module-native-protocol-unix 2>/tmp/pulse.log
sleep 2
/usr/games/tarvolen 2>/tmp/game.log &
game=$!
sleep 4
# Sound and speech load on the first shot: trace from here on.
strace -f -p "$game" -e trace=%file -o /tmp/files.txt &
tracer=$!
sleep 1
import -window root /tmp/ready.png
window=$(xdotool search --sync --onlyvisible --name '^Tarvolen$' | head -n 1)
xprop -id "$window" _NET_WM_ICON >/tmp/icon.txt
xdotool windowfocus --sync "$window" key Return
sleep 3
import -window root /tmp/round.png
kill -0 "$game"
echo "the game is running"
EOF
umount "$root/proc"

mkdir -p "$out"
cp "$root/tmp/ready.png" "$root/tmp/round.png" "$root/tmp/files.txt" \
    "$root/tmp/icon.txt" "$root/tmp/game.log" "$out/"
chroot "$root" dpkg -L tarvolen >"$out/files-installed.txt"
# Each check prints what it found; the first that fails ends the script.
found() {
    if grep -q "$2" "$out/$3"; then
        echo "$1: yes"
    else
        echo "$1: NO" >&2
        exit 1
    fi
}
found "window icon set" 'Icon (16 x 16)' icon.txt
found "sound library loaded" 'libtarvolen_media.so", O_RDONLY|O_CLOEXEC) = [0-9]' files.txt
found "Laser.wav read from /usr/share/tarvolen" \
    'openat(.*"/usr/share/tarvolen/Laser.wav", O_RDONLY|O_CLOEXEC) = [0-9]' files.txt
echo "screenshots and traces in $out"
