<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an argument it does not take: %1 is the program&apos;s file name, %2 the argument.</extracomment>
        <translation>%1&#xa0;: argument inconnu «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an option it does not take: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when an option is given last without its value: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1&#xa0;: l’option «&#xa0;%2&#xa0;» demande une valeur&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: cannot open platform &apos;%2&apos;</source>
        <extracomment>Printed when the window system named by the -platform option or by QT_QPA_PLATFORM cannot be opened: %1 is the program&apos;s file name, %2 the platform&apos;s name (such as xcb or wayland).</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir la plateforme «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: cannot open the desktop</source>
        <extracomment>Printed on Windows when the program cannot open its windows: %1 is the program&apos;s file name.</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir le bureau</translation>
    </message>
    <message>
        <source>%1: cannot open display &apos;%2&apos;</source>
        <extracomment>Printed when the X11 display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as :0).</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir l’affichage «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: cannot open Wayland display &apos;%2&apos;</source>
        <extracomment>Printed when the Wayland display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as wayland-0).</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir l’affichage Wayland «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: no display to open a window on (DISPLAY is not set)</source>
        <extracomment>Printed when the program is started with no display to show its windows on: %1 is the program&apos;s file name; DISPLAY is the name of an environment variable and stays as it is.</extracomment>
        <translation>%1&#xa0;: aucun affichage où ouvrir une fenêtre (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version] [Qt options]

Look up and practise irregular English verbs, plural nouns, and the
comparison of adjectives and adverbs.

The word lists verbs.pxd, nouns.pxd and adjadv.pxd are read from the folder
the program is started in: one word a line, its forms separated by spaces.
The menu entry starts the program in the folder of the word lists that come
with it.

Options:
  --help     show this help and end
  --version  show the version and end

Qt&apos;s own options, such as -platform, -style and %2, are passed on to Qt.
</source>
        <extracomment>The text that --help prints. %1 is the program&apos;s file name, %2 one of Qt&apos;s options. The word list file names, the options and &quot;Qt&quot; stay as they are; keep the lines under 80 characters and the options&apos; column.</extracomment>
        <translation>Utilisation&#xa0;: %1 [--help | --version] [options de Qt]

Consulter les verbes irréguliers anglais, le pluriel des noms et les degrés
de comparaison des adjectifs et des adverbes, et s’y exercer.

Les listes de mots verbs.pxd, nouns.pxd et adjadv.pxd sont lues dans le
dossier où le programme est lancé&#xa0;: un mot par ligne, ses formes séparées
par des espaces. L’entrée du menu lance le programme dans le dossier des
listes de mots fournies avec lui.

Options&#xa0;:
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Les options de Qt, comme -platform, -style et %2, sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>More in the manual page: man %1
</source>
        <extracomment>The last line that --help prints on Linux: %1 is the program&apos;s file name, and &quot;man %1&quot; the command that shows its manual page.</extracomment>
        <translation>Plus de détails dans la page de manuel&#xa0;: man %1
</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL here if your language is written from right to left, LTR otherwise: the program&apos;s windows are then laid out from that side.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The context menu of the search box and of the answer box; &amp; marks the letter that chooses the entry from the keyboard.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button of the program&apos;s message boxes (Help, About, File error).</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWasmAccessibility</name>
    <message>
        <source>Enable Screen Reader</source>
        <translation>Activer le lecteur d’écran</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Search for</source>
        <extracomment>What a screen reader calls the search box of the main window.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Main window button: lists the words that contain the typed letters.</extracomment>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Main window button: opens the practice window.</extracomment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Main window button: opens the Help box.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Main window button: opens the About box.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main window button: ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the main window&apos;s grid of words.</extracomment>
        <translation>Mots</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>Told by a screen reader with a cell of the word grid&apos;s fourth column, which says whether the word is a verb, a noun or an adjective or adverb.</extracomment>
        <translation>nature</translation>
    </message>
    <message>
        <source>Plexidor forms search
Type in a word or a group of letters, and then press Enter or Search.

Practice
Enter the required word (1 form only).</source>
        <extracomment>The Help box&apos;s text. &quot;Plexidor&quot; is the program&apos;s name and stays as it is; &quot;Search&quot; and &quot;Practice&quot; are the main window&apos;s buttons.</extracomment>
        <translation>Recherche de formes Plexidor
Tapez un mot ou un groupe de lettres, puis appuyez sur Entrée ou sur «&#xa0;Chercher&#xa0;».

Exercice
Tapez le mot demandé (une seule forme).</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>box title</comment>
        <extracomment>Title of the box that the Help button opens.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1, written by the %1 team, 2026
%2</source>
        <extracomment>The About box&apos;s text: %1 is the program&apos;s name, %2 its web address.</extracomment>
        <translation>%1, écrit par l’équipe de %1, 2026
%2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box: %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>base form</source>
        <extracomment>Told by a screen reader with a verb&apos;s first cell in the word grid.</extracomment>
        <translation>base verbale</translation>
    </message>
    <message>
        <source>past tense</source>
        <extracomment>Told by a screen reader with a verb&apos;s second cell in the word grid.</extracomment>
        <translation>prétérit</translation>
    </message>
    <message>
        <source>past participle</source>
        <extracomment>Told by a screen reader with a verb&apos;s third cell in the word grid.</extracomment>
        <translation>participe passé</translation>
    </message>
    <message>
        <source>singular</source>
        <extracomment>Told by a screen reader with a noun&apos;s first cell in the word grid.</extracomment>
        <translation>singulier</translation>
    </message>
    <message>
        <source>plural</source>
        <extracomment>Told by a screen reader with a noun&apos;s second cell in the word grid.</extracomment>
        <translation>pluriel</translation>
    </message>
    <message>
        <source>positive</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s first cell in the word grid: the form that is not compared.</extracomment>
        <translation>positif</translation>
    </message>
    <message>
        <source>comparative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s second cell in the word grid.</extracomment>
        <translation>comparatif</translation>
    </message>
    <message>
        <source>superlative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s third cell in the word grid.</extracomment>
        <translation>superlatif</translation>
    </message>
    <message>
        <source>verb</source>
        <extracomment>The word grid&apos;s fourth column: the word is a verb. Keep it short: the column is narrow.</extracomment>
        <translation>verbe</translation>
    </message>
    <message>
        <source>noun</source>
        <extracomment>The word grid&apos;s fourth column: the word is a noun. Keep it short: the column is narrow.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>adj./adv.</source>
        <extracomment>The word grid&apos;s fourth column: the word is an adjective or an adverb, abbreviated to fit the narrow column.</extracomment>
        <translation>adj./adv.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) found</source>
        <extracomment>Said by a screen reader after a search in the main window: how many words the grid now lists (at least one; none is &quot;No words found&quot;).</extracomment>
        <translation>
            <numerusform>%n mot trouvé</numerusform>
            <numerusform>%n mots trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>No words found</source>
        <extracomment>The word grid&apos;s only row after a search that found nothing, and what a screen reader says then. It stands in the grid&apos;s first column, which does not grow: keep it about as short as the English.</extracomment>
        <translation>Aucun mot trouvé</translation>
    </message>
    <message>
        <source>File error</source>
        <extracomment>Title of the box shown at start when a word file cannot be opened; the box&apos;s text is the file&apos;s name.</extracomment>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Too many words</source>
        <extracomment>Title of the box shown at start when the word files hold more words than the program can take.</extracomment>
        <translation>Trop de mots</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n words are used: reading stopped in %1.</source>
        <extracomment>Text of the box shown at start when the word files hold more words than the program takes: %n is how many it takes, %1 the word file&apos;s name where reading stopped.</extracomment>
        <translation>
            <numerusform>Seul %n mot est utilisé&#xa0;: la lecture s’est arrêtée dans %1.</numerusform>
            <numerusform>Seuls les %n premiers mots sont utilisés&#xa0;: la lecture s’est arrêtée dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Practice</source>
        <extracomment>Title of the practice window.</extracomment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the practice window&apos;s result panel (the verdict and the score pie).</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the practice window&apos;s answer box.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Practice window button: checks the typed answer.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Practice window button: closes the practice window.</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences that a screen reader says one after the other: %1 the result of an answer, %2 its score or the next question. Keep the space unless your language writes sentences without one.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Past Participle of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English verb, which the learner answers with its past participle; the line break puts the word on a line of its own.</extracomment>
        <translation>Participe passé de
%1</translation>
    </message>
    <message>
        <source>Past Tense of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English verb, which the learner answers with its past tense; the line break puts the word on a line of its own.</extracomment>
        <translation>Prétérit de
%1</translation>
    </message>
    <message>
        <source>Plural of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English noun, which the learner answers with its plural; the line break puts the word on a line of its own.</extracomment>
        <translation>Pluriel de
%1</translation>
    </message>
    <message>
        <source>Superlative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its superlative; the line break puts the word on a line of its own.</extracomment>
        <translation>Superlatif de
%1</translation>
    </message>
    <message>
        <source>Comparative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its comparative; the line break puts the word on a line of its own.</extracomment>
        <translation>Comparatif de
%1</translation>
    </message>
    <message>
        <source>Right.</source>
        <extracomment>Said by a screen reader after a right answer to a question that has no answer to tell.</extracomment>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question that has no answer to tell.</extracomment>
        <translation>Faux.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>Said by a screen reader after a right answer. %1 is the English answer.</extracomment>
        <translation>Juste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>Said by a screen reader after a wrong answer. %1 is the right English answer.</extracomment>
        <translation>Faux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Right: %1 or %2.</source>
        <extracomment>Said by a screen reader after a right answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Juste&#xa0;: %1 ou %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 or %2.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Faux&#xa0;: %1 ou %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <extracomment>The score, said by a screen reader after each answer and drawn as the pie beside it: %1 answers were right of the %n given so far.</extracomment>
        <translation>
            <numerusform>Bonnes réponses&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Bonnes réponses&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a cell of the word grid that holds nothing (a noun has no third form).</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Downloading the program: %1 of %2 MB</source>
        <extracomment>Shown under the progress bar while the browser downloads the program: %1 and %2 are megabytes with one decimal, as in 4.2 of 9.8 MB.</extracomment>
        <translation>Téléchargement du programme&#xa0;: %1 sur %2 Mo</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <extracomment>Shown under the full progress bar while the browser compiles the downloaded program and starts it, which takes a few seconds.</extracomment>
        <translation>Démarrage du programme…</translation>
    </message>
    <message>
        <source>Loading the program</source>
        <extracomment>What a screen reader says for the progress bar of the download.</extracomment>
        <translation>Chargement du programme</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly. Please open this page in a newer browser.</source>
        <extracomment>Shown instead of the program in a browser without WebAssembly, the technique the program is built with (keep the word WebAssembly).</extracomment>
        <translation>Ce navigateur ne peut pas exécuter le programme&#xa0;: il ne prend pas en charge WebAssembly. Veuillez ouvrir cette page dans un navigateur plus récent.</translation>
    </message>
    <message>
        <source>The program could not be downloaded. Please check the connection to the network and try again.</source>
        <extracomment>Shown when the program&apos;s files could not be downloaded, such as when the network went away on the first visit.</extracomment>
        <translation>Le programme n’a pas pu être téléchargé. Veuillez vérifier la connexion au réseau, puis réessayer.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button under the message that the download failed: it loads the page again.</extracomment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in place of the program&apos;s windows after Exit.</extracomment>
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>The program stopped because of an error.</source>
        <extracomment>Shown in place of the program&apos;s windows when it stopped with a fault.</extracomment>
        <translation>Le programme s’est arrêté à cause d’une erreur.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button under the message that the program has ended or stopped: it starts the program again.</extracomment>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>This page needs JavaScript to run the program.</source>
        <extracomment>Shown in a browser that runs no scripts on this page.</extracomment>
        <translation>Cette page a besoin de JavaScript pour exécuter le programme.</translation>
    </message>
</context>
</TS>
