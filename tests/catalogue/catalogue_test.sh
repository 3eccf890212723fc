#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every wheel of the catalogue keeps the guarantee of its cell: its name is a cell (V-K-T-M.txt,
# two digits each), its comment line names the same cell and its size, and conferir confirms it.
# Usage: catalogue_test.sh PATH/TO/matriz-cli PATH/TO/catalogo
set -u
cli=$1
folder=$2
source "$(dirname "$0")/../cli/harness.sh"
code=0

files=("$folder"/*)
[ -e "${files[0]}" ] || files=()
check "the catalogue has wheels" eval '[ ${#files[@]} -gt 0 ]'
for file in "${files[@]}"; do
    name=$(basename "$file")
    if [[ ! $name =~ ^([0-9][0-9])-([0-9][0-9])-([0-9][0-9])-([0-9][0-9])\.txt$ ]]; then
        check "$name: a name of the form VV-KK-TT-MM.txt" false
        continue
    fi
    cell=${name%.txt}
    read -r V K T M <<<"$((10#${BASH_REMATCH[1]})) $((10#${BASH_REMATCH[2]})) $((10#${BASH_REMATCH[3]})) $((10#${BASH_REMATCH[4]}))"
    size=$(grep -cv '^#' "$file")
    check "$name: its comment line names $cell and its $size tickets" \
        eval '[ "$(head -n 1 "$file" | sed -n "s/^# $cell: \([0-9.]*\) cartelas.*/\1/p" | tr -d .)" = "$size" ]'
    "$cli" conferir "$V" "$K" "$T" "$M" "$file" >"$work/out" 2>"$work/err"
    code=$?
    check "$name: conferir confirms the guarantee" eval '[ $code = 0 ] && grep -qx "garantia confirmada" "$work/out"'
done

finish
