#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogues of the program's texts, translations/plexidor-english_<lang>.ts,
# kept in step with the sources by lupdate: a text added or changed in the
# code or a form appears in every catalogue, unfinished, for its translators.
#
#   bash scripts/translations.sh update   refresh the catalogues from the sources
#   bash scripts/translations.sh check    fail, showing the difference, when a
#                                         catalogue is not what update would make
#
# LUPDATE names the lupdate to use (the build passes Qt's own); otherwise it
# is taken from Qt's tool folder.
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
# dropped rather than kept as obsolete.
update_into() {
    local folder=$1 language
    cd "$root"
    for language in "${languages[@]}"; do
        "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -source-language en \
            -target-language "$language" app words practice -ts "$folder/plexidor-english_$language.ts"
    done
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -source-language en \
        -target-language en -pluralonly app words practice -ts "$folder/plexidor-english_en.ts"
}

case ${1:-} in
    update)
        update_into "$root/translations"
        ;;
    check)
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        cp "$root"/translations/*.ts "$scratch"/
        update_into "$scratch"
        if ! diff -ru -x glossary "$root/translations" "$scratch" >&2; then
            echo "The catalogues are not up to date: run bash scripts/translations.sh update" >&2
            exit 1
        fi
        ;;
    *)
        echo "usage: bash scripts/translations.sh update|check" >&2
        exit 2
        ;;
esac
