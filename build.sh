#!/bin/sh
# The developer's commands. Each installs the Debian packages it needs first.
#
#   ./build.sh run     build the game and start it
#   ./build.sh test    build everything and run every test, then run them all
#                      again built with AddressSanitizer and UBSan (build-asan/)
#   ./build.sh deb     build the Debian package tarvolen_<version>_<arch>.deb in build-deb/
#   ./build.sh bench   build in release mode, run the benchmarks, print the
#                      figures and write them to build/bench-results.json
#   ./build.sh sanitize  only the second half of `test`: every test built with
#                      AddressSanitizer and UndefinedBehaviorSanitizer in
#                      build-asan/; any report fails its test
#   ./build.sh fuzz [seconds]  build the fuzz harnesses in build-fuzz/ and run
#                      each for that many seconds (60 by default)
set -eu
cd "$(dirname "$0")"

BUILD=${BUILD:-build}

configure() {
    ./scripts/install-deps.sh
    cmake -S . -B "$BUILD" -G Ninja "$@"
}

# Every test built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized_tests() {
    # clang: the same compiler and sanitizer runtime as the fuzz harnesses,
    # whose warnings are errors as much as gcc's.
    ./scripts/install-deps.sh clang libclang-rt-14-dev
    BUILD=${SANITIZE_BUILD:-build-asan}
    configure -DCMAKE_CXX_COMPILER=clang++ -DTARVOLEN_SANITIZE=ON -DTARVOLEN_WERROR=ON
    cmake --build "$BUILD"
    # Leaks count too, except the system libraries' own, listed with reasons
    # in the suppression file.
    (
        export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
        export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
        cd "$BUILD" && ctest --output-on-failure
    )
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
    (cd "$BUILD" && ctest --output-on-failure)
    sanitized_tests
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
sanitize)
    sanitized_tests
    ;;
fuzz)
    ./scripts/install-deps.sh clang libclang-rt-14-dev
    BUILD=${FUZZ_BUILD:-build-fuzz}
    configure -DCMAKE_CXX_COMPILER=clang++ -DTARVOLEN_SANITIZE=ON -DTARVOLEN_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build "$BUILD" --target fuzzers
    exec ./fuzz/run.sh "$BUILD" "${2:-60}"
    ;;
*)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
