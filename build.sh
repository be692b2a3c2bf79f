#!/bin/sh
# The developer's commands. Each installs the Debian packages it needs first.
#
#   ./build.sh run     build the game and start it
#   ./build.sh test    build everything and run every test
set -eu
cd "$(dirname "$0")"

BUILD=${BUILD:-build}

configure() {
    ./scripts/install-deps.sh
    cmake -S . -B "$BUILD" -G Ninja "$@"
}

case "${1:-}" in
run)
    configure
    cmake --build "$BUILD" --target tarvolen
    exec "./$BUILD/tarvolen"
    ;;
test)
    configure -DTARVOLEN_WERROR=ON
    cmake --build "$BUILD"
    cd "$BUILD" && ctest --output-on-failure
    ;;
*)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
