# SPDX-License-Identifier: MIT
# Sourced by the packaging tests: check NAME COMMAND… counts a check, finish reports them.
failures=0
passed=0
check() {
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $name"; failures=$((failures + 1)); fi
}
finish() {
    echo "$passed passed, $failures failed"
    [ "$failures" = 0 ]
}
