#!/bin/sh
# The program in a Debian package carries Debian's hardening: position
# independence, a stack protector, fortified C library calls, read-only
# relocations bound at start; and lintian finds no hardening tag.
#   hardening_test.sh DEB
set -eu
deb=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-hardening.XXXXXX")
trap 'rm -rf "$work"' EXIT

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/lib/kelvor/kelvor
# Control flow protection is not among the flags Debian 12 builds with.
# Branch protection is AArch64's; Debian 13's hardening-check looks for it
# everywhere, Debian 12's knows no such check.
not_checked="--nocfprotection"
if [ "$(dpkg --print-architecture)" != arm64 ] &&
    hardening-check --help 2>&1 | grep -q -- --nobranchprotection; then
    not_checked="$not_checked --nobranchprotection"
fi
# shellcheck disable=SC2086
hardening-check $not_checked "$program" || {
    echo "FAIL: the program lacks some of Debian's hardening" >&2
    exit 1
}
TMPDIR="$work" lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 || true
if grep ' hardening-' "$work/lintian.log"; then
    echo "FAIL: lintian reports missing hardening" >&2
    exit 1
fi
echo "hardened: PIE, stack protector, fortified calls, relro, bindnow"
