#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks its control fields, its files and lintian's verdict.
# Usage: deb_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb is missing: no package to check"
    exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/check.sh"

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/matriz-invertida_*_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }

check "Debian file name" test "$(basename "$deb")" = \
    "matriz-invertida_$(field Version)_$(dpkg --print-architecture).deb"
check "Section" test "$(field Section)" = math
check "Depends on fonts-wine" sh -c "dpkg-deb -f '$deb' Depends | grep -q 'fonts-wine'"
check "Depends on Qt's widgets" sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libqt6widgets6'"
check "Recommends xdg-utils" test "$(field Recommends)" = xdg-utils
check "Maintainer" sh -c "dpkg-deb -f '$deb' Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$'"
check "a long description" test "$(field Description | wc -l)" -gt 5
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/matriz ./usr/bin/matriz-cli ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/doc/matriz-invertida/copyright \
    ./usr/share/doc/matriz-invertida/changelog.gz ./usr/share/man/man1/matriz-cli.1.gz; do
    check "holds $file" grep -qx "$file" <<<"$files"
done
dpkg-deb -x "$deb" "$out/root"
check "binaries are stripped" sh -c "! file '$out/root/usr/bin/matriz' | grep -q 'not stripped'"

if command -v lintian >/dev/null; then
    check "lintian" lintian --fail-on error "$deb"
fi

finish
