#!/bin/sh
# Runs each fuzz harness of a build folder in turn, one at a time.
#
#   fuzz/run.sh BUILD_FOLDER [SECONDS [LIBFUZZER_OPTION...]]
#
# SECONDS is the time for each harness (60 by default; 0 for no limit, with
# -runs=N among the options). HARNESSES="prefs feed" picks some of them.
# New inputs go to BUILD_FOLDER/fuzz-corpus/<harness>, beside the seeds in
# fuzz/corpus/<harness>; an input that breaks a harness is kept as
# BUILD_FOLDER/fuzz-artifacts/<harness>-crash-... and ends the run with an
# error. Run the harness on that file alone to see the report again.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#

# The harnesses rewrite files on every input: keep them in memory.
if [ -w /dev/shm ]; then
    TMPDIR=$(mktemp -d /dev/shm/tarvolen-fuzz.XXXXXX)
else
    TMPDIR=$(mktemp -d)
fi
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT INT TERM

# Two frames of each allocation's stack are enough to tell one from another
# and make the readers' allocation-heavy runs half again as fast; a report's
# own stack stays whole, and running the saved input alone gives every frame.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:malloc_context_size=2}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# The longest input each one takes: a few dozen lines of its file, a feed
# with room around its elements, texts long enough for many fields.
max_len() {
    case "$1" in
    prefs) echo 1024 ;;
    scores) echo 2048 ;;
    rounds) echo 4096 ;;
    feed) echo 4096 ;;
    text) echo 512 ;;
    esac
}

for harness in ${HARNESSES:-text prefs scores rounds feed}; do
    corpus="$build/fuzz-corpus/$harness"
    artifacts="$build/fuzz-artifacts"
    mkdir -p "$corpus" "$artifacts"
    echo "== fuzz_$harness"
    "$build/fuzz_$harness" \
        -max_total_time="$seconds" \
        -max_len="$(max_len "$harness")" \
        -timeout=5 \
        -rss_limit_mb=2048 \
        -dict="$here/dict/$harness.dict" \
        -artifact_prefix="$artifacts/$harness-" \
        -print_final_stats=1 \
        "$@" \
        "$corpus" "$here/corpus/$harness"
done
