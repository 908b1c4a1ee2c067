#!/bin/sh
# usage: install_launcher_test.sh BUILD_DIR
# Installs BUILD_DIR into a temporary prefix, checks the installed tree, starts
# the game as the desktop entry says under Xvfb with a PATH that does not hold
# the prefix, then moves the tree and starts the moved launcher.
set -eu

build=$1
id=io.github.kelvor.Kelvor
# An X display of the test's own, picked by the server and stopped afterwards.
with_xvfb=$(cd "$(dirname "$0")/../support" && pwd)/with_xvfb.sh
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v desktop-file-validate >/dev/null 2>&1 ||
    fail "desktop-file-validate is not installed (scripts/install-deps.sh test installs it)"

# Where the launcher goes, and what the desktop entry runs, follow the prefix:
# system prefixes keep games in games/, any other prefix in bin/. The system
# prefixes are installed under a staging folder (DESTDIR), as a package build does.
# columns: prefix (~ is the temporary home), staging folder (- for none), launcher
while read -r prefix staging launcher; do
    prefix=$(echo "$prefix" | sed "s|^~|$tmp/home|")
    launcher=$(echo "$launcher" | sed "s|^~|$tmp/home|")
    root=""
    [ "$staging" = "-" ] || root="$tmp/$staging"
    DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
    desktop="$root$prefix/share/applications/$id.desktop"
    [ -f "$desktop" ] || fail "prefix $prefix: no desktop entry"
    [ -x "$root$launcher" ] || fail "prefix $prefix: no launcher $launcher"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ "$exec_line" = "$launcher" ] ||
        fail "prefix $prefix: the desktop entry runs '$exec_line', not '$launcher'"
done <<'TABLE'
~/.local - ~/.local/bin/kelvor
/usr stage-usr /usr/games/kelvor
/usr/local stage-usr-local /usr/local/games/kelvor
/opt/kelvor stage-opt /opt/kelvor/bin/kelvor
TABLE

prefix="$tmp/home/.local"
program_dir="$prefix/lib/kelvor"
[ -x "$program_dir/kelvor" ] || fail "no program in $program_dir"
[ ! -e "$prefix/games" ] || fail "a per-user install made a games folder"
for file in board2.bmp board3.bmp YellowB.bmp YellowR.bmp WhiteB.bmp WhiteR.bmp logo.bmp kelvor.html \
    installed-copy; do
    [ -f "$program_dir/$file" ] || fail "$file is not beside the program"
done
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names no icon $id"
desktop-file-validate "$desktop" || fail "desktop entry is not valid"
for size in 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size}px icon"
done
for file in "share/metainfo/$id.metainfo.xml" share/man/man6/kelvor.6.gz \
    share/doc/kelvor/copyright share/doc/kelvor/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "no $file"
done

# The launcher hands its arguments on to the program, which answers them
# without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kelvor" --version) ||
    fail "the launcher's 'kelvor --version' failed"
echo "$version" | grep -Eqx 'kelvor [0-9]+\.[0-9]+\.[0-9]+' ||
    fail "the launcher's 'kelvor --version' printed '$version'"

# On the virtual display: start a command, wait for the frame, check that the
# process is the installed program, then end it.
cat >"$tmp/on-display.sh" <<'INNER'
#!/bin/sh
set -u
command=$1
program=$2
QT_QPA_PLATFORM=xcb "$command" >/dev/null 2>&1 &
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
[ -n "$found" ] || { echo "FAIL: '$command' showed no window titled Kelvor" >&2; exit 1; }
[ "$running" = "$(readlink -f "$program")" ] || {
    echo "FAIL: '$command' runs '$running', not the installed program" >&2
    exit 1
}
echo "window $found: $title"
INNER

# The desktop entry works whatever PATH the session has: it names the launcher
# by its absolute path.
PATH=/usr/bin:/bin sh "$with_xvfb" sh "$tmp/on-display.sh" "$(sed -n 's/^Exec=//p' "$desktop")" "$program_dir/kelvor"

# Moved elsewhere, the tree still starts: the launcher finds the program relative to itself.
moved="$tmp/moved"
mkdir "$moved"
mv "$prefix/bin" "$prefix/lib" "$moved/"
sh "$with_xvfb" sh "$tmp/on-display.sh" "$moved/bin/kelvor" "$moved/lib/kelvor/kelvor"
