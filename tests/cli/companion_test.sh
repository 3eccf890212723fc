#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Golden cases of matriz-cli: arguments in, exit code, stdout and stderr out.
# Usage: companion_test.sh PATH/TO/matriz-cli DATA_DIR
set -u
cli=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# expect NAME EXIT STDOUT STDERR [<FILE] -- ARGS...
expect() {
    local name=$1 code=$2 out=$3 err=$4 input=/dev/null
    shift 4
    if [ "$1" != -- ]; then input=$1; shift; fi
    shift
    "$cli" "$@" <"$input" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" != "$code" ] || ! cmp -s "$work/out" <(printf '%s' "$out") ||
        ! cmp -s "$work/err" <(printf '%s' "$err"); then
        echo "FAIL: $name (exit $got, expected $code)"
        diff <(printf '%s' "$out") "$work/out" | sed 's/^/  stdout /'
        diff <(printf '%s' "$err") "$work/err" | sed 's/^/  stderr /'
        failures=$((failures + 1))
    else
        passed=$((passed + 1))
    fi
}

nl=$'\n'
example="Matriz Invertida => 25-10-06-10${nl}Matriz Original => 25-15-11-15${nl}"
usage=$("$cli" --help)$nl
version="matriz-cli $(sed -n 's/^project(MatrizInvertida VERSION \([0-9.]*\).*/\1/p' "$data/../../../CMakeLists.txt")$nl"

expect "example accepted" 0 "$example" "" -- 25 15 11 15
expect "after -- the texts are texts" 0 "$example" "" -- -- 25 15 11 15
expect "negative values give a doubled hyphen" 0 \
    "Matriz Invertida => 10-00--03-05${nl}Matriz Original => 10-10-02-05${nl}" "" -- 10 10 2 5
expect "beyond two digits" 0 \
    "Matriz Invertida => 100-50-45-80${nl}Matriz Original => 100-50-15-20${nl}" "" -- 100 50 15 20
expect "rejected with its message" 1 "" "V nao pode ser menor que: K,T ou M$nl" -- 10 12 2 5
expect "M not below V, two blanks kept" 1 "" "M tem que  ser menor que: V$nl" -- 10 8 3 10
expect "empty V" 2 "" "'' is not a valid integer value.$nl" -- "" "" "" ""
expect "option-looking text is a text" 2 "" "'--5' is not a valid integer value.$nl" -- --5 1 1 1
expect "inverted beyond 32 bits" 2 "" \
    "Matriz invertida fora do intervalo de inteiros de 32 bits.$nl" -- 2147483647 -1 -5 -3
expect "version" 0 "$version" "" -- --version
expect "help on stdout" 0 "$usage" "" -- --help
expect "no arguments" 64 "" "$usage" --
expect "three texts" 64 "" "$usage" -- 25 15 11
expect "five texts" 64 "" "$usage" -- 25 15 11 15 1
expect "help with more" 64 "" "$usage" -- --help 1 2 3
expect "-- with three texts" 64 "" "$usage" -- -- 25 15 11
expect "reserved command word" 64 "" "$usage" -- espelhar 1 2 3
expect "batch file" 1 "$(cat "$data/batch.expected.tsv")$nl" "" -- --batch "$data/batch.txt"
expect "batch from stdin" 0 "linha	V	K	T	M	status	inverted	original	message${nl}1	25	15	11	15	ok	25-10-06-10	25-15-11-15	$nl" "" \
    <(printf '25 15 11 15\n') -- --batch -
expect "batch of nothing" 0 "linha	V	K	T	M	status	inverted	original	message$nl" "" -- --batch
expect "batch file missing" 2 "" "matriz-cli: $work/none: No such file or directory$nl" -- --batch "$work/none"
expect "batch reading a directory" 2 "linha	V	K	T	M	status	inverted	original	message$nl" \
    "matriz-cli: $work: Is a directory$nl" -- --batch "$work"
expect "batch with two files" 64 "" "$usage" -- --batch a b
if [ -w /dev/full ]; then
    "$cli" 25 15 11 15 >/dev/full 2>"$work/err"
    if [ $? = 2 ] && grep -q "erro de escrita" "$work/err"; then
        passed=$((passed + 1))
    else
        echo "FAIL: a write error is reported"
        failures=$((failures + 1))
    fi
fi

echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
