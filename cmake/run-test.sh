#!/bin/sh
# Runs one test headless with a preferences folder and a runtime folder of
# its own, removed afterwards: a test never sees the player's files.
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvolen-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT INT TERM
mkdir -p "$dir/config" "$dir/runtime"
chmod 700 "$dir/runtime"
export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime"
export QT_QPA_PLATFORM=offscreen
"$@"
