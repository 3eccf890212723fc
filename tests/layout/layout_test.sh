#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The libraries' arrows point one way: each folder of src/ includes only from the folders it may
# lean on, and the engine's folders include nothing of Qt.
# Usage: layout_test.sh SOURCE_DIR
set -euo pipefail
src=$1/src
status=0

# folder: the folders its files may include from (its own included)
allowed=(
    "calculator:calculator"
    "wheels:calculator wheels"
    "coverage:calculator wheels coverage"
    "generator:calculator wheels coverage generator"
    "matriz:calculator matriz app"
    "app:calculator matriz app"
)
for entry in "${allowed[@]}"; do
    folder=${entry%%:*}
    read -ra may <<<"${entry#*:}"
    while IFS=: read -r file line include; do
        target=$(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' <<<"$include")
        if [[ -n $target && ! " ${may[*]} " =~ " $target " ]]; then
            echo "$file:$line: $folder/ may not include from $target/: $include"
            status=1
        fi
    done < <(grep -n '^#include "' "$src/$folder"/*.{h,cpp} 2>/dev/null | sed 's/^\([^:]*\):\([0-9]*\):/\1:\2:/')
done

for folder in calculator wheels coverage generator; do
    if grep -n '^#include <Q' "$src/$folder"/*.{h,cpp} 2>/dev/null; then
        echo "src/$folder/ is plain C++: no Qt"
        status=1
    fi
done
exit $status
