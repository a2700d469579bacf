# Sourced by scripts/windows-qt.sh and scripts/web-qt.sh: what building a
# Qt SDK from Debian 13's qt6-base source is the same for, whichever the
# target. The caller sets, before calling these:
#   tool      its name, for messages ("windows-qt", "web-qt")
#   cache     the cache folder of its SDKs
#   name      qtbase-<version>-<key>, the SDK's folder name in $cache
#   prefix    $cache/$name
#   key       the cache key, for messages
#   revision  qt6-base's Debian revision, the source to fetch
#   patches   an array of patch files for the source, applied in order

# A seed: the SDK that the caller builds, packed on a machine that had the
# time for it, in folder $1. Taken only with its sum right; anything else is
# built.
qt_take_seed()
{
    local seed=${1:-} archive sum unpacked
    [[ -n $seed ]] || return 1
    archive=$seed/$name.tar.xz
    if [[ ! -f $archive || ! -f $archive.sha256 ]]; then
        echo "$tool: no seed for key $key in $seed" >&2
        return 1
    fi
    sum=$(sha256sum "$archive" | cut -d' ' -f1)
    if [[ $sum != "$(cut -d' ' -f1 "$archive.sha256")" ]]; then
        echo "$tool: seed $archive refused: its sha256 is $sum, not the one in $archive.sha256" >&2
        return 1
    fi
    # Unpacked beside the cache's folders and moved in whole: an interrupted
    # unpack leaves no half SDK that looks complete.
    mkdir -p "$cache"
    unpacked=$(mktemp -d "$cache/seed-XXXXXX")
    if ! tar -xJf "$archive" -C "$unpacked" || [[ ! -f $unpacked/$name/.complete ]]; then
        echo "$tool: seed $archive does not hold $name/.complete" >&2
        rm -rf "$unpacked"
        return 1
    fi
    rm -rf "$prefix"
    mv "$unpacked/$name" "$prefix"
    rm -rf "$unpacked"
    echo "$tool: unpacked the seed $archive" >&2
}

# Packs the complete SDK as a seed into folder $1, with its sum.
qt_pack()
{
    local out=$1
    [[ -f $prefix/.complete ]] || { echo "$tool: no complete SDK at $prefix to pack" >&2; return 1; }
    mkdir -p "$out"
    tar -C "$cache" -cf - "$name" | xz -T0 -6 >"$out/$name.tar.xz.new"
    mv "$out/$name.tar.xz.new" "$out/$name.tar.xz"
    (cd "$out" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
    echo "$tool: packed $(du -h "$out/$name.tar.xz" | cut -f1) into $out/$name.tar.xz" >&2
}

# Debian's source of $revision, unpacked into folder $2 with the patches
# applied, fetched into work folder $1. Through a private sources list and
# lists folder: the machine's apt configuration stays as it is. The mirrors
# are the ones this machine already uses for Debian's suites of its
# release, the security suite included, where a fixed Qt comes from; apt
# itself names them.
qt_fetch_source()
{
    local work=$1 src=$2 codename sources apt_dir uri suite patch
    local -a apt_opts
    [[ -f $src/.unpacked ]] && return 0
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' 'Origin: Debian' |
        awk -v c="$codename" '$2 == c || index($2, c "-") == 1' | sort -u)
    if [[ -z $sources ]]; then
        echo "$tool: found no Debian '$codename' mirror in this machine's apt sources" >&2
        return 1
    fi
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    while read -r uri suite; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main"
    done <<<"$sources" >"$apt_dir/sources.list"
    apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" update
    rm -rf "$work/dl" && mkdir -p "$work/dl"
    (cd "$work/dl" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=$revision")
    rm -rf "$src"
    dpkg-source -x "$work"/dl/qt6-base_*.dsc "$src"
    for patch in "${patches[@]}"; do
        patch -p1 -d "$src" <"$patch"
    done
    touch "$src/.unpacked"
}

# Several builds of the same key (two checkouts, two roots) wait for one
# another rather than build over one another: holds a lock on the key for
# as long as the caller runs, on file descriptor 8. Returns 1 when the
# other build has made the SDK meanwhile.
qt_lock()
{
    mkdir -p "$cache"
    exec 8>"$cache/$name.lock"
    flock -n 8 || { echo "$tool: waiting for another build of $name" >&2; flock 8; }
    [[ ! -f $prefix/.complete ]]
}
