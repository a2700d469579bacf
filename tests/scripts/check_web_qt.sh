#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/web-qt.sh's choices, against stand-ins for dpkg-query, apt-get,
# dpkg-source, Qt's configure and CMake: which key a Qt and an emscripten
# revision and the patches give, when it takes a ready SDK (a seed) instead
# of building, and how it configures Qt for the browser. Nothing is fetched
# or built. The first check that fails ends it.
#
# Usage: check_web_qt.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/stubs.sh"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The script in a folder of its own, so that a check can give it patches.
mkdir -p "$work/scripts/web-qt-patches"
cp "$source_dir/scripts/web-qt.sh" "$source_dir/scripts/qt-sdk.sh" "$work/scripts/"
script=$work/scripts/web-qt.sh

# The installed qt6-base-dev and emscripten are the revisions in
# $work/revision and $work/emscripten.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
case ${*: -1} in
qt6-base-dev) printf '%s' "$(cat "$REVISION")" ;;
emscripten) printf '%s' "$(cat "$EMSCRIPTEN")" ;;
*) exit 1 ;;
esac
STUB
cat >"$stubs/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"\$CALLS"
case " \$* " in
*" indextargets "*) printf '%s\n' "http://main.example/debian/ $codename" ;;
esac
STUB
# The unpacked source: its licences and a configure that records how it
# was called.
cat >"$stubs/dpkg-source" <<'STUB'
#!/usr/bin/env bash
mkdir -p "$3/LICENSES"
printf '#!/usr/bin/env bash\necho "configure $* EMSDK=$EMSDK" >>"$CALLS"\n' >"$3/configure"
chmod +x "$3/configure"
STUB
printf '#!/usr/bin/env bash\ncat >/dev/null\n' >"$stubs/patch"
cat >"$stubs/cmake" <<'STUB'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
STUB
chmod +x "$stubs"/*
export PATH="$stubs:$PATH" CALLS=$calls REVISION=$work/revision EMSCRIPTEN=$work/emscripten
export PLEXIDOR_QT_WEB_JOBS=1

fresh() {
    : >"$calls"
    rm -rf "$work/cache" "$work/seed" "$work/scripts/web-qt-patches"/*
    mkdir -p "$work/seed"
    echo "$1" >"$work/revision"
    echo "${2:-3.1.69+dfsg-3}" >"$work/emscripten"
    export PLEXIDOR_QT_WEB_CACHE=$work/cache
    export PLEXIDOR_QT_WEB_SEED=$work/seed
}
make_seed() {
    local name=$1
    mkdir -p "$work/pack/$name/lib"
    touch "$work/pack/$name/.complete" "$work/pack/$name/lib/libQt6Core.a"
    tar -cJf "$work/seed/$name.tar.xz" -C "$work/pack" "$name"
    rm -rf "$work/pack"
    (cd "$work/seed" && sha256sum "$name.tar.xz") >"$work/seed/$name.tar.xz.sha256"
}

# The key of today's Qt and emscripten is the one of the SDK built and
# cached for them; a change of it must come with a new seed.
echo "Debian 13's Qt and emscripten have the key of the cached SDK"
fresh 6.8.2+dfsg-9+deb13u2
key=$(bash "$script" --key) || fail "--key ended with $?"
[ "$key" = 00027eb8d610-dfsg-9+deb13u2 ] || fail "the key is $key, not 00027eb8d610-dfsg-9+deb13u2"

echo "another emscripten, and a patch of Qt's source, each give a key of their own"
fresh 6.8.2+dfsg-9+deb13u2 3.1.70+dfsg-1
other=$(bash "$script" --key)
[[ $other == *-dfsg-9+deb13u2 && $other != "$key" ]] || fail "another emscripten's key is $other"
fresh 6.8.2+dfsg-9+deb13u2
echo "a fix" >"$work/scripts/web-qt-patches/0001-fix.patch"
patched=$(bash "$script" --key)
[[ $patched != "$key" && $patched != "$other" ]] || fail "the patched key is $patched"

echo "a seed of the current key is unpacked and nothing is built"
fresh 6.8.2+dfsg-9+deb13u2
make_seed "qtbase-6.8.2-$key"
prefix=$(bash "$script" --cached 2>"$work/err") || fail "--cached ended with $?: $(cat "$work/err")"
[ "$prefix" = "$work/cache/qtbase-6.8.2-$key" ] && [ -f "$prefix/lib/libQt6Core.a" ] || fail "not unpacked: $prefix"
! grep -q . "$calls" || fail "a seeded SDK was fetched or built"

echo "without a seed it configures Qt for the browser with asyncify, Debian's emscripten behind a stand-in emsdk"
fresh 6.8.2+dfsg-9+deb13u2
prefix=$(bash "$script" 2>"$work/err" | tail -n 1) || fail "the build ended with $?: $(cat "$work/err")"
[ "$prefix" = "$work/cache/qtbase-6.8.2-$key" ] && [ -f "$prefix/.complete" ] || fail "built into $prefix"
grep -q "^apt-get .* source --download-only qt6-base=6.8.2+dfsg-9+deb13u2$" "$calls" || fail "not the installed revision fetched"
line=$(grep "^configure " "$calls") || fail "Qt's configure was not run"
for word in "-platform wasm-emscripten" "-static" "-device-option QT_EMSCRIPTEN_ASYNCIFY=1" "-qt-host-path /usr" \
    "-DFEATURE_network=OFF" "EMSDK=$prefix/emsdk"; do
    [[ " $line " == *" $word "* ]] || fail "configure without '$word': $line"
done
grep -q "^EMSCRIPTEN_ROOT = '/emscripten'$" "$prefix/emsdk/.emscripten" || fail "the stand-in emsdk names no emcc folder"
[ "$(readlink "$prefix/emsdk/emscripten")" = /usr/share/emscripten ] || fail "the stand-in emsdk leads elsewhere"

echo "all passed"
