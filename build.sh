#!/bin/sh
# The developer's commands. Each installs the Debian packages it needs first.
#
#   ./build.sh run     build the game and start it
#   ./build.sh test    build everything and run every test
#   ./build.sh deb     build the Debian package tarvolen_<version>_<arch>.deb in build-deb/
#   ./build.sh bench   build in release mode, run the benchmarks, print the
#                      figures and write them to build/bench-results.json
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
deb)
    # A release build in a folder of its own: cpack installs, and so builds,
    # everything the folder holds, and without the tests that is the game.
    # Further arguments go to CMake (-DTARVOLEN_UPDATE_URL=...).
    shift
    BUILD=${DEB_BUILD:-build-deb}
    # file and dpkg-shlibdeps find the libraries the package depends on.
    ./scripts/install-deps.sh file dpkg-dev
    # Debian keeps games in /usr/games.
    configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games "$@"
    cmake --build "$BUILD"
    cd "$BUILD" && cpack -G DEB
    ;;
bench)
    # Xvfb gives the measurements on a real window system too.
    ./scripts/install-deps.sh xvfb
    BUILD=${BENCH_BUILD:-build-release}
    configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVOLEN_BENCH=ON
    cmake --build "$BUILD" --target tarvolen_bench
    mkdir -p build
    "./$BUILD/tarvolen_bench" --json build/bench-results.json
    ;;
*)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
