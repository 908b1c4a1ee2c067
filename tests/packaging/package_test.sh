#!/bin/sh
# usage: package_test.sh BUILD_DIR VERSION
# Builds the Debian package in BUILD_DIR and checks it as Debian's tools do:
# lintian, the file list and control fields, the desktop entry and the AppStream
# data. Then installs it with apt, plays it as an ordinary user on a virtual
# display, and removes it again, also when a check fails.
set -eu

build=$1
version=$2
here=$(dirname "$(readlink -f "$0")")
id=io.github.kelvor.Kelvor
player=nobody

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] ||
    fail "this test installs the package and plays it as '$player': run it as root" \
        "(ctest -LE package leaves it out)"
for tool in cpack lintian dpkg-deb dpkg-query apt-get desktop-file-validate appstreamcli \
    identify setpriv python3 hardening-check; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool is not installed (scripts/install-deps.sh test installs it)"
done
getent passwd "$player" >/dev/null || fail "there is no user '$player'"

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-deb.XXXXXX")
installed=""
remove_package() {
    [ -n "$installed" ] || return 0
    installed=""
    echo "== removing the package"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 kelvor ||
        dpkg --purge kelvor
}
trap 'status=$?; remove_package; rm -rf "$work"; exit $status' EXIT
trap 'exit 1' HUP INT TERM

echo "== building the package"
arch=$(dpkg --print-architecture)
deb="$build/kelvor_${version}_${arch}.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
[ -f "$deb" ] || fail "cpack did not write $deb"

echo "== lintian"
# Debian 13's lintian runs appstreamcli too, and warns of the remarks the
# AppStream data check below accepts (appstream_accepted.txt) without knowing
# why; Debian 12's knows no such tag, and refuses to suppress it.
not_shown=""
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    not_shown="--suppress-tags appstream-metadata-validation-failed"
fi
# shellcheck disable=SC2086
TMPDIR="$work" lintian --fail-on error --tag-display-limit 0 --display-info $not_shown "$deb" ||
    fail "lintian reports errors"

echo "== hardening"
sh "$(dirname "$0")/hardening_test.sh" "$deb" || fail "the package is not hardened"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package kelvor
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section games
expect_field Priority optional
expect_field Recommends 'xdg-utils, qt6-wayland, libcanberra-pulse, sound-theme-freedesktop, qt6-translations-l10n, fonts-noto-cjk, fonts-noto-core'
field Maintainer | grep -Eqx '[^<>@]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>' ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
depends=$(field Depends)
for package in fonts-liberation libcanberra0 libqt6widgets6 libc6; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$package" ||
        fail "Depends lacks $package: $depends"
done
[ "$(field Description | wc -l)" -ge 5 ] || fail "the description has no real text"

echo "== file list"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$work/files"
sort >"$work/expected" <<LIST
-rwxr-xr-x root/root ./usr/games/kelvor
-rwxr-xr-x root/root ./usr/lib/kelvor/kelvor
-rw-r--r-- root/root ./usr/lib/kelvor/WhiteB.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/WhiteB@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/WhiteR.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/WhiteR@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/YellowB.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/YellowB@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/YellowR.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/YellowR@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/board2.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/board2@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/board3.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/board3@2x.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/logo.bmp
-rw-r--r-- root/root ./usr/lib/kelvor/kelvor.html
-rw-r--r-- root/root ./usr/lib/kelvor/installed-copy
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- root/root ./usr/share/man/man6/kelvor.6.gz
-rw-r--r-- root/root ./usr/share/doc/kelvor/copyright
-rw-r--r-- root/root ./usr/share/doc/kelvor/changelog.gz
LIST
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"

echo "== desktop entry, AppStream data, icons"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
for line in "Exec=/usr/games/kelvor" "Icon=$id" "Categories=Game;BoardGame;"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
# Pedantic: no remark but those appstream_accepted.txt lists and says why.
accepted=$(grep -v '^#' "$here/../translations/appstream_accepted.txt")
status=0
appstream_report=$(appstreamcli validate --pedantic --no-net "$metainfo") || status=$?
remarks=$(printf '%s\n' "$appstream_report" | grep -E '^[EWIP]: ' |
    grep -vwF "$accepted" || true)
[ -z "$remarks" ] || fail "appstreamcli remarks on the AppStream data: $remarks"
# A failure stands for its warnings or errors, all of them accepted above.
[ "$status" -eq 0 ] || printf '%s\n' "$appstream_report" | grep -qE '^[EW]: ' ||
    fail "the AppStream data is not valid: $appstream_report"
for element in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<release version=\"$version\"" "<content_rating type=\"oars-1.1\"" \
    "<control>keyboard</control>" "<control>pointing</control>" "<display_length" \
    "<keywords>" "<update_contact>"; do
    grep -qF "$element" "$metainfo" || fail "the AppStream data lacks $element"
done
# Both in every language the game speaks.
for language in $(grep -v '^#' "$here/../../translations/desktop/LINGUAS"); do
    grep -q "^Comment\[$language\]=." "$desktop" ||
        fail "the desktop entry has no comment in '$language'"
    # XML's language tag (pt-BR, gettext 0.22 on) or the catalogue's name (pt_BR).
    xml_language=$(echo "$language" | tr _ -)
    grep -qE "<summary xml:lang=\"($language|$xml_language)\">" "$metainfo" ||
        fail "the AppStream data has no summary in '$language'"
done
for size in 48 64 128 256; do
    actual=$(identify -format '%m %wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$actual" = "PNG ${size}x$size" ] || fail "the ${size}px icon is '$actual'"
done

echo "== installing with apt"
status=$(dpkg-query -W -f='${db:Status-Status}' kelvor 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    fail "kelvor is $status here; remove it first, this test must not replace it"
fi
for path in /usr/games/kelvor /usr/lib/kelvor; do
    [ ! -e "$path" ] || fail "$path exists before the install; this test must not replace it"
done
# The package is installed as a player's apt installs it, recommendations
# included. apt must find all of that installed already (scripts/install-deps.sh
# test installs it so): the test leaves nothing behind.
others=$(apt-get install -s -q -o APT::Install-Recommends=true "$deb" |
    awk '/^Inst / && $2 != "kelvor" { printf " %s", $2 }')
[ -z "$others" ] ||
    fail "installing would also bring in:$others (scripts/install-deps.sh test installs them)"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o APT::Install-Recommends=true \
    -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt could not install the package"
}
[ "$(dpkg-query -W -f='${Version}' kelvor)" = "$version" ] || fail "apt did not install $version"

echo "== playing as '$player'"
python3 -B "$here/play_installed_game.py" /usr/games/kelvor /usr/lib/kelvor "$player" ||
    fail "the installed game did not keep its journal as it should"

remove_package
for path in /usr/games/kelvor /usr/lib/kelvor "/usr/share/applications/$id.desktop"; do
    [ ! -e "$path" ] || fail "$path is still there after the package was removed"
done
echo "package built, checked, installed, played and removed"
