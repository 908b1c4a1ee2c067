#!/bin/sh
# usage: install_launcher_test.sh BUILD_DIR
# Installs BUILD_DIR into a temporary prefix, checks the installed tree, starts
# the launcher under Xvfb and waits for the window titled "Kelvor".
set -eu

build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

program_dir="$prefix/lib/kelvor"
[ -x "$program_dir/kelvor" ] || fail "no program in $program_dir"
[ -x "$prefix/bin/kelvor" ] || fail "no launcher in $prefix/bin"
for file in board2.bmp board3.bmp YellowB.bmp YellowR.bmp WhiteB.bmp WhiteR.bmp logo.bmp kelvor.html; do
    [ -f "$program_dir/$file" ] || fail "$file is not beside the program"
done
desktop="$prefix/share/applications/kelvor.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=kelvor' "$desktop" || fail "desktop entry does not start the launcher"
grep -qx 'Icon=kelvor' "$desktop" || fail "desktop entry names no icon"
icon=$(find "$prefix/share/icons/hicolor" -path '*/apps/kelvor.png' | head -n 1)
[ -n "$icon" ] || fail "no icon"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "desktop entry is not valid"
fi

# Moved elsewhere, the tree still starts: the launcher finds the program relative to itself.
moved="$prefix/moved"
mkdir "$moved"
mv "$prefix/bin" "$prefix/lib" "$moved/"

# On the virtual display: start the launcher, wait for the frame, check that
# the process is the installed program, then end it.
cat >"$prefix/on-display.sh" <<'INNER'
#!/bin/sh
set -u
launcher=$1
program=$2
QT_QPA_PLATFORM=xcb "$launcher" >/dev/null 2>&1 &
pid=$!
found=""
tries=0
while [ $tries -lt 100 ]; do
    found=$(xdotool search --onlyvisible --name '^Kelvor' 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
    tries=$((tries + 1))
done
running=$(readlink -f "/proc/$pid/exe" 2>/dev/null || true)
title=""
[ -n "$found" ] && title=$(xdotool getwindowname "$found" 2>/dev/null)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$found" ] || { echo "FAIL: no window titled Kelvor appeared" >&2; exit 1; }
[ "$running" = "$(readlink -f "$program")" ] || {
    echo "FAIL: the launcher runs '$running', not the installed program" >&2
    exit 1
}
echo "window $found: $title"
INNER

xvfb-run -a -s "-screen 0 1024x768x24" \
    sh "$prefix/on-display.sh" "$moved/bin/kelvor" "$moved/lib/kelvor/kelvor"
