#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/run without a display says so at once and leaves the machine as it was: no build
# folder, nothing compiled.
# Usage: run_script_test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY MATRIZ_BUILD_DIR="$work/build" "$1/scripts/run" \
    >"$work/out" 2>"$work/err"
check "no display: exit 1" test $? = 1
check "no display: said on stderr" grep -q "there is no display" "$work/err"
check "no display: how to run it on a virtual one" grep -q "xvfb-run scripts/run" "$work/err"
check "no display: nothing built" test ! -e "$work/build"
finish
