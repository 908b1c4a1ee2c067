#!/bin/sh
# scripts/install-deps.sh run installs what the game's Debian package
# recommends, each one with its own recommendations, as a player's apt would:
#   install_deps_test.sh SOURCE_DIRECTORY
# dpkg-query, apt-get and id are stand-ins: the packages given in MISSING are
# the ones not installed, and apt-get only notes what it was asked.
set -eu
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/bin/sh
for package in $MISSING; do
    [ "$package" = "$3" ] && exit 1
done
printf 'install ok installed'
STANDIN
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "$*" >>"$APT_CALLS"
STANDIN
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin/id"
failures=0

# The package's Recommends, as the packaging names them.
recommends=$(sed -n '/CPACK_DEBIAN_PACKAGE_RECOMMENDS/,/)/p' "$source_dir/packaging/debian_package.cmake" |
    sed -n 's/.*"\(.*\)".*/\1/p' | tr -d ',')
[ -n "$recommends" ] || { echo "FAIL: no Recommends found in packaging/debian_package.cmake"; exit 1; }

for package in $recommends; do
    : >"$work/apt-calls"
    if ! MISSING=$package APT_CALLS="$work/apt-calls" KELVOR_APT_LOG="$work/apt.log" \
        PATH="$work/bin:$PATH" sh "$source_dir/scripts/install-deps.sh" run >"$work/stdout" 2>&1; then
        echo "FAIL $package: install-deps.sh run failed"
        cat "$work/stdout"
        failures=$((failures + 1))
    elif ! grep -qx "install -y -q $package" "$work/apt-calls"; then
        echo "FAIL $package: not installed with its recommendations; apt-get was asked:"
        sed 's/^/  /' "$work/apt-calls"
        failures=$((failures + 1))
    fi
done

# Nothing missing: apt is left alone.
: >"$work/apt-calls"
MISSING="" APT_CALLS="$work/apt-calls" KELVOR_APT_LOG="$work/apt.log" PATH="$work/bin:$PATH" \
    sh "$source_dir/scripts/install-deps.sh" run >"$work/stdout" 2>&1
if [ -s "$work/apt-calls" ]; then
    echo "FAIL nothing missing: apt-get was called:"
    sed 's/^/  /' "$work/apt-calls"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "install-deps.sh run installs each recommended package"
[ "$failures" -eq 0 ]
