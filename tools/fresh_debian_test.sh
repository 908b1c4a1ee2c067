#!/bin/sh
# Tries README's two commands as a newcomer would, on a freshly made Debian
# 12 (bookworm) or 13 (trixie):
#   tools/fresh_debian_test.sh [--clone-in-mktemp] RELEASE [WORK_FOLDER]
# Makes a minimal RELEASE (debootstrap --variant=minbase RELEASE) in
# WORK_FOLDER/root-fs, or reuses one made there before and not yet used,
# clones this checkout's HEAD into root's home in it (or into a folder made
# with mktemp -d, mode 0700, with --clone-in-mktemp), and runs in it, as root
# and without a display: the Play command (it installs, builds and must end
# with its no-display message), then the Test command. The apt sources are
# this machine's own when it runs RELEASE, else Debian's main archive for
# RELEASE. Needs root and debootstrap; WORK_FOLDER defaults to
# ./fresh-debian. Prints how long each command took; the system is kept for a
# look afterwards (remove WORK_FOLDER to throw it away; run it again on a
# fresh one, since a used one no longer shows what a newcomer meets).
set -eu
clone_in_mktemp=""
if [ "${1:-}" = --clone-in-mktemp ]; then
    clone_in_mktemp=yes
    shift
fi
release=${1:-}
case "$release" in
bookworm) version=12 ;;
trixie) version=13 ;;
*)
    echo "usage: $0 [--clone-in-mktemp] bookworm|trixie [WORK_FOLDER]" >&2
    exit 2
    ;;
esac
work=$(readlink -f "${2:-fresh-debian}")
checkout=$(cd "$(dirname "$0")/.." && pwd)
root=$work/root-fs

[ "$(id -u)" -eq 0 ] || { echo "run this as root: it makes and enters a chroot" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is not installed" >&2; exit 2; }

mkdir -p "$work"
if [ ! -x "$root/bin/sh" ]; then
    echo "== Making a minimal Debian $version ($release) in $root"
    debootstrap --variant=minbase "$release" "$root" >"$work/debootstrap.log" 2>&1 || {
        tail -20 "$work/debootstrap.log" >&2
        exit 1
    }
    # This machine's apt sources, so that the chroot sees the same archive,
    # when it runs the same release; debootstrap's own otherwise.
    if grep -qx "VERSION_CODENAME=$release" /etc/os-release; then
        rm -f "$root/etc/apt/sources.list"
        cp -r /etc/apt/sources.list /etc/apt/sources.list.d "$root/etc/apt/" 2>/dev/null || true
    fi
fi
[ ! -e "$root/.used" ] || {
    echo "$root was used before: remove $work to start from a fresh system" >&2
    exit 1
}
touch "$root/.used"

mounted=""
cleanup() {
    for point in $mounted; do
        umount -l "$point" 2>/dev/null || true
    done
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mount_in() { # mount_in TARGET MOUNT_ARGUMENT...
    target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted="$target $mounted"
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --rbind /dev
mount_in /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_in /run -t tmpfs -o mode=755 tmpfs
mount_in /tmp -t tmpfs -o mode=1777 tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

if [ -n "$clone_in_mktemp" ]; then
    project=$(chroot "$root" mktemp -d)
else
    project=/root/kelvor
fi
echo "== Cloning $(git -C "$checkout" rev-parse --short HEAD) into $project in the new system"
git clone -q "$checkout" "$root$project"
# The clone outside may have made the folder with this machine's umask.
[ -z "$clone_in_mktemp" ] || chmod 700 "$root$project"

in_chroot() { # in_chroot COMMAND: as root, in the project, as a login with no display
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        sh -c "cd '$project' && $1"
}

# readme_command NAME COMMAND LOG: runs one of README's commands in the new
# system, its output in LOG; leaves its exit status in `status`.
readme_command() {
    echo "== README's $1 command: $2"
    start=$(date +%s)
    set +e
    in_chroot "$2" >"$3" 2>&1
    status=$?
    set -e
    echo "   ended with $status after $(($(date +%s) - start)) s (output in $3)"
}

readme_command Play "sh scripts/run.sh" "$work/play.log"
if [ "$status" -eq 0 ] || ! grep -q "there is no display to start it on" "$work/play.log"; then
    tail -20 "$work/play.log" >&2
    echo "FAILED: the Play command did not end with its no-display message" >&2
    exit 1
fi

readme_command Test "sh scripts/test.sh" "$work/test.log"
grep -E "^== |tests passed|tests failed|^FAILED|^All tests passed|took [0-9]" "$work/test.log" || true
[ "$status" -eq 0 ] || { echo "FAILED: the Test command failed" >&2; exit 1; }
echo "Both commands passed on a fresh Debian $version ($release)."
