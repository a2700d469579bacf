#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/windows-qt.sh's choices, against stand-ins for dpkg-query, apt-get,
# dpkg-source and CMake: which Qt revision it builds under which key, where
# it fetches it from, and when it takes a ready SDK (a seed) instead of
# building. Nothing is fetched or built. The first check that fails ends it.
#
# Usage: check_windows_qt.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
script=$source_dir/scripts/windows-qt.sh
source "$(dirname "$0")/stubs.sh"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The installed qt6-base-dev is the revision in $work/revision.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
printf '%s' "$(cat "$REVISION")"
STUB
# apt-get indextargets: the machine's main, security and a foreign suite;
# every other call is only recorded, and "source" copies the sources list
# it was given so that the check can read it.
cat >"$stubs/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"\$CALLS"
case " \$* " in
*" indextargets "*)
    printf '%s\n' "http://main.example/debian/ $codename" "http://security.example/debian-security/ $codename-security" \
        "http://main.example/debian/ $codename-updates" "http://other.example/ not$codename" ;;
*" source "*)
    for word in "\$@"; do
        case \$word in Dir::Etc::SourceList=*) cp "\${word#*=}" "\$WORK/used-sources.list" ;; esac
    done ;;
esac
STUB
cat >"$stubs/dpkg-source" <<'STUB'
#!/usr/bin/env bash
mkdir -p "$3/LICENSES"
STUB
printf '#!/usr/bin/env bash\ncat >/dev/null\n' >"$stubs/patch"
cat >"$stubs/cmake" <<'STUB'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
for word in "$@"; do
    case $word in -DCMAKE_INSTALL_PREFIX=*) mkdir -p "${word#*=}" ;; esac
done
STUB
chmod +x "$stubs"/*
export PATH="$stubs:$PATH" CALLS=$calls REVISION=$work/revision WORK=$work
export PLEXIDOR_QT_WINDOWS_JOBS=1

fresh() {
    : >"$calls"
    rm -rf "$work/cache" "$work/seed" "$work/used-sources.list"
    mkdir -p "$work/seed"
    echo "$1" >"$work/revision"
    export PLEXIDOR_QT_WINDOWS_CACHE=$work/cache
    unset PLEXIDOR_QT_WINDOWS_SEED
}
# A seed as the shared folder holds one: the SDK's folder with .complete,
# packed, and its sum.
make_seed() {
    local name=$1 sum=${2:-}
    mkdir -p "$work/pack/$name/bin"
    touch "$work/pack/$name/.complete" "$work/pack/$name/bin/Qt6Core.dll"
    tar -cJf "$work/seed/$name.tar.xz" -C "$work/pack" "$name"
    rm -rf "$work/pack"
    (cd "$work/seed" && sha256sum "$name.tar.xz") >"$work/seed/$name.tar.xz.sha256"
    if [ -n "$sum" ]; then echo "$sum  $name.tar.xz" >"$work/seed/$name.tar.xz.sha256"; fi
    export PLEXIDOR_QT_WINDOWS_SEED=$work/seed
}

# The key of today's Qt is the one of the SDK seeded for it (and of every
# cache built so far); a change of it must come with a new seed.
echo "Debian 13's revision has the key of the seeded SDK"
fresh 6.8.2+dfsg-9+deb13u2
key=$(bash "$script" --key) || fail "--key ended with $?"
[ "$key" = 476077092fc7-dfsg-9+deb13u2 ] || fail "the key of 6.8.2+dfsg-9+deb13u2 is $key, not 476077092fc7-dfsg-9+deb13u2"

echo "another revision has a key of its own that names it"
fresh 6.8.2+dfsg-9+deb13u3
other=$(bash "$script" --key)
[[ $other == *-dfsg-9+deb13u3 && ${other%%-*} != 476077092fc7 ]] || fail "the key of 6.8.2+dfsg-9+deb13u3 is $other"

echo "a seed of the current key is unpacked into an empty cache"
fresh 6.8.2+dfsg-9+deb13u2
make_seed qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2
prefix=$(bash "$script" --cached 2>"$work/err") || fail "--cached ended with $?: $(cat "$work/err")"
[ "$prefix" = "$work/cache/qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2" ] || fail "the SDK is said to be in $prefix"
[ -f "$prefix/.complete" ] && [ -f "$prefix/bin/Qt6Core.dll" ] || fail "the seed was not unpacked into $prefix"
[ "$(ls "$work/cache")" = qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2 ] || fail "the cache holds $(ls "$work/cache")"
! grep -q . "$calls" || fail "a seeded SDK was fetched or built"

echo "a seed whose sum is wrong is refused, and nothing of it is left"
fresh 6.8.2+dfsg-9+deb13u2
make_seed qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2 "$(printf '0%.0s' {1..64})"
if bash "$script" --cached >/dev/null 2>"$work/err"; then fail "a seed with a wrong sum was taken"; fi
grep -q "refused: its sha256 is" "$work/err" || fail "the refusal was not said: $(cat "$work/err")"
[ -z "$(ls -A "$work/cache" 2>/dev/null)" ] || fail "the refused seed left $(ls -A "$work/cache")"

echo "a seed of another key is left alone"
fresh 6.8.2+dfsg-9+deb13u3
make_seed qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2
if bash "$script" --cached >/dev/null 2>"$work/err"; then fail "a seed of another key was taken"; fi
grep -q "no seed for key" "$work/err" || fail "the missing seed was not said: $(cat "$work/err")"

echo "without a usable seed it builds the installed revision, from the machine's Debian mirrors"
fresh 6.8.2+dfsg-9+deb13u3
make_seed qtbase-6.8.2-476077092fc7-dfsg-9+deb13u2
prefix=$(bash "$script" 2>"$work/err" | tail -n 1) || fail "the build ended with $?: $(cat "$work/err")"
[ "$prefix" = "$work/cache/qtbase-6.8.2-$other" ] || fail "built into $prefix"
[ -f "$prefix/.complete" ] || fail "the build did not complete $prefix"
grep -q "^apt-get .* source --download-only qt6-base=6.8.2+dfsg-9+deb13u3$" "$calls" || fail "not the installed revision fetched"
for suite in "http://main.example/debian/ $codename main" "http://security.example/debian-security/ $codename-security main"; do
    grep -q "^deb-src .* $suite$" "$work/used-sources.list" || fail "no '$suite' in: $(cat "$work/used-sources.list")"
done
! grep -q other.example "$work/used-sources.list" || fail "another release's mirror was used"

echo "all passed"
