# SPDX-License-Identifier: MIT
# Sourced by the companion's command tests: a scratch folder ($work, with the command's out and
# err), check NAME CONDITION… counting a check against the last $code, and finish reporting them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
nl=$'\n'

check() { # NAME CONDITION...
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAIL: $name (exit $code): $(head -c 300 "$work/err")"
        failures=$((failures + 1))
    fi
}

finish() {
    echo "$passed passed, $failures failed"
    [ "$failures" = 0 ]
}
