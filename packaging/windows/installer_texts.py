#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows installer's languages: writes the NSIS include that gives the
installer and its uninstaller every language of the package's po files, with
NSIS's own texts for its pages and buttons and, for the few texts of the
installer's own below, their translations from the po files (where
scripts/translations.sh puts these texts for the translators). The installer
then speaks the Windows display language, or English where it has none of
them.

    installer_texts.py PO_FOLDER OUTPUT.nsh

Fails, naming it, on a language that lacks a text, or whose text drops or
adds a placeholder: a build must not ship an installer half in English.
"""

import gettext
import os
import re
import subprocess
import sys
import tempfile


def _(text):
    """Marks a text for xgettext (scripts/translations.sh)."""
    return text


# The installer's own texts, by the LangString name installer.nsi uses.
# {product} is the product's name, {file} the name of a word list.
TEXTS = {
    # Translators: The Windows installer's and uninstaller's message while
    # the program runs: its files cannot be replaced then. Retry and Cancel
    # are the buttons of the message, as Windows names them in your
    # language; name Retry as Windows does.
    "RunningMessage": _("{product} is running.\n\nClose it, then choose Retry."),
    # Translators: A line of the Windows installer's and uninstaller's
    # details: a word list the learner edited is kept. {file} is the list's
    # file name, such as verbs.pxd.
    "KeptWordList": _("Kept {file}, which was changed after it was installed"),
    # Translators: The title of the Windows installer's page that asks who
    # is to use the program: the user alone, or every user of the computer.
    "ModeTitle": _("Choose who may use {product}"),
    # Translators: The line under that page's title.
    "ModeSubtitle": _("Install it for you alone, or for everyone on this computer."),
    # Translators: The first choice on that page, the default: installed in
    # the user's own folders, with no administrator.
    "ModeCurrentUser": _("For me alone"),
    # Translators: The second choice on that page: installed into Program
    # Files for every user of the computer; Windows then asks for an
    # administrator.
    "ModeAllUsers": _("For everyone on this computer (needs an administrator)"),
}

# Each placeholder, as NSIS says it when the text is shown: the product's
# name, and the register installer.nsi puts the file name in first.
PLACEHOLDERS = {"product": "$(^Name)", "file": "$R7"}

# The language of each po file, as NSIS names its own translation; English
# comes first, so that a Windows in any other language gets English.
NSIS_LANGUAGES = {
    "en": "English",
    "zh_CN": "SimpChinese",
    "es": "Spanish",
    "pt_BR": "PortugueseBR",
    "hi": "Hindi",
    "ar": "Arabic",
    "ja": "Japanese",
    "ko": "Korean",
    "vi": "Vietnamese",
    "id": "Indonesian",
    "tr": "Turkish",
    "ru": "Russian",
    "fa": "Farsi",
    "fr": "French",
    "de": "German",
    "uk": "Ukrainian",
}


def nsis_string(text):
    """The text as an NSIS string's contents, its placeholders put in."""
    text = text.replace("$", "$$").replace('"', '$\\"').replace("\r\n", "\n").replace("\n", "$\\r$\\n")
    text = text.replace("\t", "$\\t")
    return re.sub(r"\{(\w+)\}", lambda match: PLACEHOLDERS[match.group(1)], text)


def placeholders(text):
    return sorted(re.findall(r"\{(\w+)\}", text))


def translations(po):
    """The po file's finished translations, read as gettext reads them."""
    with tempfile.TemporaryDirectory() as scratch:
        mo = os.path.join(scratch, "texts.mo")
        subprocess.run(["msgfmt", "--check-format", "-o", mo, po], check=True)
        with open(mo, "rb") as catalogue:
            return gettext.GNUTranslations(catalogue)


def main(arguments):
    if len(arguments) != 2:
        print("usage: installer_texts.py PO_FOLDER OUTPUT.nsh", file=sys.stderr)
        return 2
    folder, output = arguments
    with open(os.path.join(folder, "LINGUAS"), encoding="utf-8") as linguas:
        languages = [line.strip() for line in linguas if line.strip() and not line.startswith("#")]
    faults = []
    lines = ["; Made by packaging/windows/installer_texts.py from the package's po files."]
    for language in ["en"] + languages:
        name = NSIS_LANGUAGES.get(language)
        if name is None:
            faults.append(f"{language}: no NSIS language is known for it; add it to NSIS_LANGUAGES")
            continue
        lines.append(f'!insertmacro MUI_LANGUAGE "{name}"')
        catalogue = None if language == "en" else translations(os.path.join(folder, f"{language}.po"))
        for key, source in TEXTS.items():
            text = source
            if catalogue is not None:
                text = catalogue.gettext(source)
                if text == source:
                    faults.append(f"{language}.po: the installer's text {source!r} is not translated")
                elif placeholders(text) != placeholders(source):
                    faults.append(f"{language}.po: {text!r} has other placeholders than {source!r}")
            lines.append(f'LangString {key} ${{LANG_{name.upper()}}} "{nsis_string(text)}"')
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
