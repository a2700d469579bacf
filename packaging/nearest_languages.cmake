# Gives the desktop entry's Portuguese texts to every Portuguese, as the
# program speaks Brazilian Portuguese to Portuguese of Portugal, Angola and
# Mozambique (app/Translations.cpp). A desktop looks an entry's key up by the
# locale's full name (pt_PT), then by its language alone (pt): so each
# [pt_BR] line gets a [pt] twin, and Brazil keeps its own. Chinese gets no
# such twin: [zh] would reach traditional Chinese too, which the program
# leaves to English.
#
# Usage: cmake -DENTRY=file.desktop -P nearest_languages.cmake
file(READ "${ENTRY}" text)
string(REGEX REPLACE "\n([A-Za-z]+)\\[pt[-_]BR\\]=([^\n]*)" "\n\\1[pt_BR]=\\2\n\\1[pt]=\\2" text "${text}")
file(WRITE "${ENTRY}" "${text}")
