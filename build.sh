#!/bin/sh
# The developer's commands. Each installs the Debian packages it needs first.
#
#   ./build.sh run     build the game and start it
#   ./build.sh test    build everything with clang, AddressSanitizer and UBSan
#                      in build-asan/ and run every test; a sanitizer report,
#                      a leak or a warning fails it
#   ./build.sh test-gcc  build everything with GCC in build/, without the
#                      sanitizers, and run every test
#   ./build.sh game-gcc  build what players build, the game and its plugins,
#                      with GCC and warnings as errors in build/ (no tests)
#   ./build.sh deb     build the Debian package tarvolen_<version>_<arch>.deb in build-deb/
#   ./build.sh bench   build in release mode, run the benchmarks, print the
#                      figures and write them to build/bench-results.json
#   ./build.sh fuzz [seconds]  build the fuzz harnesses in build-fuzz/ and run
#                      each for that many seconds (60 by default)
set -eu
cd "$(dirname "$0")"

# Each command is a preset of CMakePresets.json (default, asan, release, fuzz,
# deb); IDEs and plain `cmake --preset` / `ctest --preset` use the same ones.
configure() {
    preset=$1
    shift
    ./scripts/install-deps.sh
    cmake --preset "$preset" "$@"
}

# Every test has its own folders, ports and X server: they run side by side.
run_tests() {
    ctest --preset "$1" -j "$(nproc)"
}

case "${1:-}" in
run)
    configure default
    cmake --build --preset default --target tarvolen
    exec ./build/tarvolen
    ;;
test)
    # Every test built with AddressSanitizer and UndefinedBehaviorSanitizer;
    # the asan test preset sets the sanitizers' options and the leak
    # suppressions. clang: the same compiler and sanitizer runtime as the fuzz
    # harnesses.
    ./scripts/install-deps.sh clang libclang-rt-14-dev
    configure asan -DTARVOLEN_WERROR=ON
    cmake --build --preset asan
    run_tests asan
    ;;
test-gcc)
    configure default -DTARVOLEN_WERROR=ON
    cmake --build --preset default
    run_tests default
    ;;
game-gcc)
    # The test command's build hides what only GCC warns of, and a missing
    # #include behind its unity files and precompiled header: this builds the
    # game as ./build.sh run and the package do, each file on its own. The
    # game's target pulls in its plugins.
    configure default -DTARVOLEN_WERROR=ON
    cmake --build --preset default --target tarvolen
    ;;
deb)
    # A release build in a folder of its own: cpack installs, and so builds,
    # everything the folder holds, and without the tests that is the game.
    # Further arguments go to CMake (-DTARVOLEN_UPDATE_URL=...).
    # Debian keeps games in /usr/games (the preset's CMAKE_INSTALL_BINDIR).
    shift
    # file and dpkg-shlibdeps find the libraries the package depends on.
    ./scripts/install-deps.sh file dpkg-dev
    configure deb "$@"
    cmake --build --preset deb
    cd build-deb && cpack -G DEB
    ;;
bench)
    # Xvfb gives the measurements on a real window system too.
    ./scripts/install-deps.sh xvfb
    configure release
    cmake --build --preset release
    mkdir -p build
    ./build-release/tarvolen_bench --json build/bench-results.json
    ;;
fuzz)
    ./scripts/install-deps.sh clang libclang-rt-14-dev
    configure fuzz
    cmake --build --preset fuzz
    exec ./fuzz/run.sh build-fuzz "${2:-60}"
    ;;
*)
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
