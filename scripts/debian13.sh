#!/usr/bin/env bash
# Runs the test command (scripts/test.sh) inside a minimal Debian 13 root, as
# root, the way a new user on Debian 13 would: the root is made once with
# debootstrap from the same Debian archive this machine's apt uses, and kept
# in a cache folder with what setup.sh installed into it and its build
# folder, so that a later run installs and rebuilds only what changed.
#
# Usage: debian13.sh [--fresh] [command...]
#   --fresh   make the root anew instead of reusing the cached one
#   command   run this inside the root, in the project's copy, instead of
#             the test command (e.g. bash, or bash scripts/run.sh)
#
# The root is in $PLEXIDOR_DEBIAN13_ROOT, by default
# ~/.cache/plexidor-english/debian13-root. Needs root (or sudo) for
# debootstrap, chroot and the mounts, and debootstrap itself.
#
# The Windows leg (scripts/windows.sh) runs in here from other systems: the
# project's build-windows/ and this machine's cache of Qt for Windows are the
# root's too (mounted, so that what a run builds stays where the machine
# keeps it), and the folder of ready SDKs in $PLEXIDOR_QT_WINDOWS_SEED, when
# set, is seen read-only. The browser's leg (scripts/web.sh) has the same:
# build-web/, the cache of Qt for the browser and its seed folder
# ($PLEXIDOR_QT_WEB_SEED).
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
release=trixie
cache=${XDG_CACHE_HOME:-$HOME/.cache}/plexidor-english
root=${PLEXIDOR_DEBIAN13_ROOT:-$cache/debian13-root}
inside=/root/plexidor-english

fresh=""
if [ "${1:-}" = --fresh ]; then
    fresh=1
    shift
fi
case ${1:-} in
    -h | --help)
        sed -n '7,11s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
esac

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "debian13: needs root, or sudo, for debootstrap, chroot and mounts" >&2; exit 1; }
    exec sudo --preserve-env=PLEXIDOR_DEBIAN13_ROOT,PLEXIDOR_WARNINGS_AS_ERRORS,CI,PLEXIDOR_QT_WINDOWS_CACHE,PLEXIDOR_QT_WINDOWS_SEED,PLEXIDOR_QT_WINDOWS_JOBS,PLEXIDOR_QT_WEB_CACHE,PLEXIDOR_QT_WEB_SEED,PLEXIDOR_QT_WEB_JOBS,BENCH_ROUNDS,BENCH_WEB_ROUNDS,PLEXIDOR_SIGN_PKCS12,PLEXIDOR_SIGN_PASSWORD_FILE,PLEXIDOR_SIGN_CA_FILE,PLEXIDOR_SIGN_TIMESTAMP_URL \
        env XDG_CACHE_HOME="$(dirname "$cache")" bash "$0" ${fresh:+--fresh} "$@"
fi
command -v debootstrap >/dev/null || bash "$project/scripts/setup.sh" run debootstrap

# One run at a time: a second would mount over the first's root. The cache
# holds the log of debootstrap even when the root lies elsewhere.
mkdir -p "$(dirname "$root")" "$cache"
exec 9>"$root.lock"
flock -n 9 || { echo "debian13: waiting for another run on $root" >&2; flock 9; }

# What is mounted under the root, deepest first.
mounted() {
    awk -v root="$(realpath -m "$root")" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/mounts | sort -r
}

# Ends what the run left running inside the root (a test's stray daemon),
# then unmounts; run on every exit, failed or not.
cleanup() {
    local link pid
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$(realpath -m "$root")" ] || continue
        pid=${link#/proc/}
        pid=${pid%/root}
        kill -KILL "$pid" 2>/dev/null || true
    done
    local point
    while read -r point; do
        [ -n "$point" ] && { umount "$point" 2>/dev/null || umount -l "$point"; }
    done < <(mounted)
}
trap cleanup EXIT
cleanup # what a killed run may have left
# The copy below is removed and made anew: nothing may still be mounted in
# it, or the removal would reach into the machine's own folders.
if [ -n "$(mounted)" ]; then
    echo "debian13: could not unmount $(mounted | tr '\n' ' ')" >&2
    exit 1
fi

# The archive this machine's apt installs from, for each of its suites (the
# release, its updates, its security updates): the same suites of Debian 13
# come from the same places.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
        sort -u | while read -r uri suite; do
        case $suite in
            "$host_release") echo "$uri $release" ;;
            "$host_release"-*) echo "$uri $release-${suite#"$host_release"-}" ;;
        esac
    done
}
mirror=$(sources | awk -v r="$release" '$2 == r { print $1; exit }')
[ -n "$mirror" ] || { echo "debian13: apt names no Debian archive for $host_release to take $release from" >&2; exit 1; }

if [ -n "$fresh" ] && [ -d "$root" ]; then
    echo "debian13: removing the cached root"
    rm -rf --one-file-system "$root"
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
    # Made aside and moved in place once whole: a broken debootstrap leaves
    # nothing that a later run would take for a root.
    echo "debian13: making a Debian 13 root from $mirror (a few minutes)"
    rm -rf --one-file-system "$root.new"
    debootstrap --variant=minbase "$release" "$root.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -20 "$cache/debootstrap.log" >&2; echo "debian13: debootstrap failed, see $cache/debootstrap.log" >&2; exit 1; }
    sources | sed 's/^\(.*\) \(.*\)$/deb \1 \2 main/' >"$root.new/etc/apt/sources.list"
    # No service starts inside the root when its package is installed.
    printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
    chmod +x "$root.new/usr/sbin/policy-rc.d"
    mv "$root.new" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

# The project as it is here, committed or not, over the last run's copy.
# A file whose content is unchanged keeps the copy's older time, so that
# the build folder, which stays, builds again only what changed, even from
# a fresh clone whose files are all new.
copy=$root$inside
mkdir -p "$copy"
rm -rf "$copy.new"
mkdir "$copy.new"
(cd "$project" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$copy.new"
(cd "$copy.new" && find . -type f -print0) | while IFS= read -r -d '' file; do
    if cmp -s "$copy.new/$file" "$copy/$file"; then touch -r "$copy/$file" "$copy.new/$file"; fi
done
[ -d "$copy/build" ] && mv "$copy/build" "$copy.new/build"
rm -rf "$copy"
mv "$copy.new" "$copy"

# The Windows leg's folders and the browser leg's, see above: each leg has
# a build folder of the project's, this machine's cache of its Qt, and a
# folder of ready Qt SDKs when one is given, seen read-only; prints where
# the root sees that one, or nothing.
mount_leg()
{
    local leg=$1 qt_cache=$2 seed=$3
    mkdir -p "$project/build-$leg" "$copy/build-$leg" "$qt_cache" "$root/root/.cache/plexidor-english/qt-$leg"
    mount --bind "$project/build-$leg" "$copy/build-$leg"
    mount --bind "$qt_cache" "$root/root/.cache/plexidor-english/qt-$leg"
    if [ -d "$seed" ]; then
        mkdir -p "$root/mnt/qt-$leg-seed"
        mount --bind -o ro "$seed" "$root/mnt/qt-$leg-seed"
        echo "/mnt/qt-$leg-seed"
    fi
}
seed_inside=$(mount_leg windows "${PLEXIDOR_QT_WINDOWS_CACHE:-$cache/qt-windows}" "${PLEXIDOR_QT_WINDOWS_SEED:-}")
web_seed_inside=$(mount_leg web "${PLEXIDOR_QT_WEB_CACHE:-$cache/qt-web}" "${PLEXIDOR_QT_WEB_SEED:-}")

# The certificate that scripts/windows.sh signs a release with, and the
# file of its password: their folders, read-only, under /mnt.
signing=()
if [ -n "${PLEXIDOR_SIGN_PKCS12:-}" ]; then
    for what in PKCS12 PASSWORD_FILE ${PLEXIDOR_SIGN_CA_FILE:+CA_FILE}; do
        name=PLEXIDOR_SIGN_$what
        file=$(realpath "${!name:?$name is needed with PLEXIDOR_SIGN_PKCS12}")
        mkdir -p "$root/mnt/plexidor-sign-$what"
        mount --bind -o ro "$(dirname "$file")" "$root/mnt/plexidor-sign-$what"
        signing+=("$name=/mnt/plexidor-sign-$what/$(basename "$file")")
    done
    signing+=("PLEXIDOR_SIGN_TIMESTAMP_URL=${PLEXIDOR_SIGN_TIMESTAMP_URL:-}")
fi

[ $# -gt 0 ] || set -- bash scripts/test.sh
echo "debian13: $*"
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" PLEXIDOR_IN_DEBIAN13_ROOT=1 PLEXIDOR_WARNINGS_AS_ERRORS="${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}" \
    PLEXIDOR_QT_WINDOWS_SEED="$seed_inside" ${PLEXIDOR_QT_WINDOWS_JOBS:+PLEXIDOR_QT_WINDOWS_JOBS="$PLEXIDOR_QT_WINDOWS_JOBS"} \
    PLEXIDOR_QT_WEB_SEED="$web_seed_inside" ${PLEXIDOR_QT_WEB_JOBS:+PLEXIDOR_QT_WEB_JOBS="$PLEXIDOR_QT_WEB_JOBS"} \
    ${BENCH_ROUNDS:+BENCH_ROUNDS="$BENCH_ROUNDS"} ${BENCH_WEB_ROUNDS:+BENCH_WEB_ROUNDS="$BENCH_WEB_ROUNDS"} "${signing[@]}" \
    bash -c 'cd "$0" && exec "$@"' "$inside" "$@"
