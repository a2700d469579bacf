#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogues of the program's texts, translations/plexidor-english_<lang>.ts,
# kept in step with the sources by lupdate: a text added or changed in the
# code or a form appears in every catalogue, unfinished, for its translators.
# The same for the package's texts (the desktop entry's, the AppStream
# metainfo's and the Windows installer's) in packaging/po/, by gettext's
# xgettext and msgmerge.
#
#   bash scripts/translations.sh update   refresh the catalogues from the sources
#   bash scripts/translations.sh check    fail, showing the difference, when a
#                                         catalogue is not what update would make
#
# LUPDATE names the lupdate to use (the build passes Qt's own); otherwise it
# is taken from Qt's tool folder.
# The package's po files are refreshed when gettext is installed
# (bash scripts/setup.sh installs it), and otherwise left as they are.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The program's languages; English has a catalogue of its own only for the
# plural forms of the texts with a count.
languages=(zh_CN es pt_BR hi ar ja ko vi id tr ru fa fr de uk)

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || /usr/lib/qt6/bin/qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
    lupdate=${bins:-/usr/lib/qt6/bin}/lupdate
fi

# Writes the catalogues into the folder from the sources. No line numbers,
# so that moving code changes no catalogue; texts gone from the sources are
# dropped rather than kept as obsolete. The browser page's own texts
# (packaging/web/texts.js) are in the catalogues too, in their own context.
update_into() {
    local folder=$1 language
    cd "$root"
    for language in "${languages[@]}"; do
        "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -source-language en \
            -target-language "$language" app vcl words practice packaging/web/texts.js -ts "$folder/plexidor-english_$language.ts"
    done
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -source-language en \
        -target-language en -pluralonly app vcl words practice -ts "$folder/plexidor-english_en.ts"
}

# Writes the package's template and po files into the folder: the template
# from the desktop entry's GenericName, Comment and Keywords (its Name is the
# product's and stays), from the metainfo's summary and description and from
# the Windows installer's own texts; each
# language's po file merged with it, or begun from it.
update_packaging_into() {
    local folder=$1 language po
    command -v xgettext >/dev/null || return 0
    cd "$root/packaging"
    local template=$folder/org.plexidor.English.pot
    xgettext --its=po/its/plexidor-metainfo.its --no-location \
        -o "$template" org.plexidor.English.metainfo.xml
    xgettext -j -L Desktop -k -kGenericName -kComment -kKeywords --add-comments=Translators: --no-location \
        --msgid-bugs-address=team@plexidor-english.example.org -o "$template" org.plexidor.English.desktop.in
    # The Windows installer's own texts (NSIS says the rest in each language).
    xgettext -j -L Python -k_ --add-comments=Translators: --no-location \
        --msgid-bugs-address=team@plexidor-english.example.org -o "$template" windows/installer_texts.py
    # A header without the time of making, so that an update changes nothing
    # while the texts stay the same.
    sed -i -e '1,4c # SPDX-License-Identifier: FSFAP\n# The package'"'"'s texts: bash scripts/translations.sh update writes this.' \
        -e '/^"POT-Creation-Date: /d' -e 's/charset=CHARSET/charset=UTF-8/' \
        -e 's/^"Project-Id-Version: .*/"Project-Id-Version: plexidor-english\\n"/' "$template"
    # The languages msgfmt looks for, as it reads them from LINGUAS.
    printf '%s\n' "${languages[@]}" >"$folder/LINGUAS"
    for language in "${languages[@]}"; do
        po=$folder/$language.po
        if [ -f "$po" ]; then
            # Texts gone from the sources are dropped, as from the catalogues.
            msgmerge --quiet --no-location --no-fuzzy-matching --update --backup=none "$po" "$template"
            msgattrib --no-obsolete --no-location -o "$po" "$po"
        else
            sed -e '/^#, fuzzy$/d' -e "s/^\"Language: /&$language/" "$template" >"$po"
        fi
    done
}

# A po file's messages, one line each, without the header.
messages_of() {
    msgcat --no-wrap --no-location "$1" | sed '1,/^$/d'
}

case ${1:-} in
    update)
        update_into "$root/translations"
        update_packaging_into "$root/packaging/po"
        ;;
    check)
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        mkdir "$scratch/ts" "$scratch/po"
        cp "$root"/translations/*.ts "$scratch/ts"/
        cp "$root"/packaging/po/*.po* "$root/packaging/po/LINGUAS" "$scratch/po"/
        update_into "$scratch/ts"
        update_packaging_into "$scratch/po"
        stale=""
        diff -ru -x glossary "$root/translations" "$scratch/ts" >&2 || stale=1
        diff -u "$root/packaging/po/LINGUAS" "$scratch/po/LINGUAS" >&2 || stale=1
        # The po files by their messages, without their headers and wrapped
        # alike: gettext's releases write those differently.
        for po in "$scratch"/po/*.po*; do
            name=$(basename "$po")
            if [ ! -f "$root/packaging/po/$name" ]; then
                echo "packaging/po/$name is missing" >&2
                stale=1
            elif ! diff -u --label "packaging/po/$name" --label "as update writes it" \
                <(messages_of "$root/packaging/po/$name") <(messages_of "$po") >&2; then
                stale=1
            fi
        done
        if [ -n "$stale" ]; then
            echo "The catalogues are not up to date: run bash scripts/translations.sh update" >&2
            exit 1
        fi
        ;;
    *)
        echo "usage: bash scripts/translations.sh update|check" >&2
        exit 2
        ;;
esac
