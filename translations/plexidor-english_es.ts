<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an argument it does not take: %1 is the program&apos;s file name, %2 the argument.</extracomment>
        <translation>%1: argumento desconocido «%2»; consulte «%1 --help»</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an option it does not take: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: opción desconocida «%2»; consulte «%1 --help»</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when an option is given last without its value: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: la opción «%2» necesita un valor; consulte «%1 --help»</translation>
    </message>
    <message>
        <source>%1: cannot open platform &apos;%2&apos;</source>
        <extracomment>Printed when the window system named by the -platform option or by QT_QPA_PLATFORM cannot be opened: %1 is the program&apos;s file name, %2 the platform&apos;s name (such as xcb or wayland).</extracomment>
        <translation>%1: no se puede abrir la plataforma «%2»</translation>
    </message>
    <message>
        <source>%1: cannot open the desktop</source>
        <extracomment>Printed on Windows when the program cannot open its windows: %1 is the program&apos;s file name.</extracomment>
        <translation>%1: no se puede abrir el escritorio</translation>
    </message>
    <message>
        <source>%1: cannot open display &apos;%2&apos;</source>
        <extracomment>Printed when the X11 display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as :0).</extracomment>
        <translation>%1: no se puede abrir la pantalla «%2»</translation>
    </message>
    <message>
        <source>%1: cannot open Wayland display &apos;%2&apos;</source>
        <extracomment>Printed when the Wayland display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as wayland-0).</extracomment>
        <translation>%1: no se puede abrir la pantalla de Wayland «%2»</translation>
    </message>
    <message>
        <source>%1: no display to open a window on (DISPLAY is not set)</source>
        <extracomment>Printed when the program is started with no display to show its windows on: %1 is the program&apos;s file name; DISPLAY is the name of an environment variable and stays as it is.</extracomment>
        <translation>%1: no hay ninguna pantalla donde abrir una ventana (DISPLAY no está definida)</translation>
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
        <translation>Uso: %1 [--help | --version] [opciones de Qt]

Consultar y practicar los verbos irregulares ingleses, los plurales de los
sustantivos y la comparación de los adjetivos y los adverbios.

Las listas de palabras verbs.pxd, nouns.pxd y adjadv.pxd se leen de la
carpeta donde se inicia el programa: una palabra por línea, sus formas
separadas por espacios. La entrada del menú inicia el programa en la carpeta
de las listas de palabras que lo acompañan.

Opciones:
  --help     muestra esta ayuda y termina
  --version  muestra la versión y termina

Las opciones propias de Qt, como -platform, -style y %2, se pasan a Qt.
</translation>
    </message>
    <message>
        <source>More in the manual page: man %1
</source>
        <extracomment>The last line that --help prints on Linux: %1 is the program&apos;s file name, and &quot;man %1&quot; the command that shows its manual page.</extracomment>
        <translation>Más información en la página del manual: man %1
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button of the program&apos;s message boxes (Help, About, File error).</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QWasmAccessibility</name>
    <message>
        <source>Enable Screen Reader</source>
        <translation>Activar el lector de pantalla</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Search for</source>
        <extracomment>What a screen reader calls the search box of the main window.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Main window button: lists the words that contain the typed letters.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Main window button: opens the practice window.</extracomment>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Main window button: opens the Help box.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Main window button: opens the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main window button: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the main window&apos;s grid of words.</extracomment>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>Told by a screen reader with a cell of the word grid&apos;s fourth column, which says whether the word is a verb, a noun or an adjective or adverb.</extracomment>
        <translation>categoría</translation>
    </message>
    <message>
        <source>Plexidor forms search
Type in a word or a group of letters, and then press Enter or Search.

Practice
Enter the required word (1 form only).</source>
        <extracomment>The Help box&apos;s text. &quot;Plexidor&quot; is the program&apos;s name and stays as it is; &quot;Search&quot; and &quot;Practice&quot; are the main window&apos;s buttons.</extracomment>
        <translation>Búsqueda de formas de Plexidor
Escriba una palabra o un grupo de letras y pulse Intro o «Buscar».

Practicar
Escriba la palabra pedida (solo 1 forma).</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>box title</comment>
        <extracomment>Title of the box that the Help button opens.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1, written by the %1 team, 2026
%2</source>
        <extracomment>The About box&apos;s text: %1 is the program&apos;s name, %2 its web address.</extracomment>
        <translation>%1, escrito por el equipo de %1, 2026
%2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box: %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>base form</source>
        <extracomment>Told by a screen reader with a verb&apos;s first cell in the word grid.</extracomment>
        <translation>infinitivo</translation>
    </message>
    <message>
        <source>past tense</source>
        <extracomment>Told by a screen reader with a verb&apos;s second cell in the word grid.</extracomment>
        <translation>pasado</translation>
    </message>
    <message>
        <source>past participle</source>
        <extracomment>Told by a screen reader with a verb&apos;s third cell in the word grid.</extracomment>
        <translation>participio pasado</translation>
    </message>
    <message>
        <source>singular</source>
        <extracomment>Told by a screen reader with a noun&apos;s first cell in the word grid.</extracomment>
        <translation>singular</translation>
    </message>
    <message>
        <source>plural</source>
        <extracomment>Told by a screen reader with a noun&apos;s second cell in the word grid.</extracomment>
        <translation>plural</translation>
    </message>
    <message>
        <source>positive</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s first cell in the word grid: the form that is not compared.</extracomment>
        <translation>positivo</translation>
    </message>
    <message>
        <source>comparative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s second cell in the word grid.</extracomment>
        <translation>comparativo</translation>
    </message>
    <message>
        <source>superlative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s third cell in the word grid.</extracomment>
        <translation>superlativo</translation>
    </message>
    <message>
        <source>verb</source>
        <extracomment>The word grid&apos;s fourth column: the word is a verb. Keep it short: the column is narrow.</extracomment>
        <translation>verbo</translation>
    </message>
    <message>
        <source>noun</source>
        <extracomment>The word grid&apos;s fourth column: the word is a noun. Keep it short: the column is narrow.</extracomment>
        <translation>sustantivo</translation>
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
            <numerusform>%n palabra encontrada</numerusform>
            <numerusform>%n palabras encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>No words found</source>
        <extracomment>The word grid&apos;s only row after a search that found nothing, and what a screen reader says then. It stands in the grid&apos;s first column, which does not grow: keep it about as short as the English.</extracomment>
        <translation>Ninguna palabra</translation>
    </message>
    <message>
        <source>File error</source>
        <extracomment>Title of the box shown at start when a word file cannot be opened; the box&apos;s text is the file&apos;s name.</extracomment>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Too many words</source>
        <extracomment>Title of the box shown at start when the word files hold more words than the program can take.</extracomment>
        <translation>Demasiadas palabras</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n words are used: reading stopped in %1.</source>
        <extracomment>Text of the box shown at start when the word files hold more words than the program takes: %n is how many it takes, %1 the word file&apos;s name where reading stopped.</extracomment>
        <translation>
            <numerusform>Solo se usa %n palabra: la lectura se detuvo en %1.</numerusform>
            <numerusform>Solo se usan las primeras %n palabras: la lectura se detuvo en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Practice</source>
        <extracomment>Title of the practice window.</extracomment>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the practice window&apos;s result panel (the verdict and the score pie).</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the practice window&apos;s answer box.</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Practice window button: checks the typed answer.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Practice window button: closes the practice window.</extracomment>
        <translation>Finalizar</translation>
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
        <translation>Participio pasado de
%1</translation>
    </message>
    <message>
        <source>Past Tense of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English verb, which the learner answers with its past tense; the line break puts the word on a line of its own.</extracomment>
        <translation>Pasado de
%1</translation>
    </message>
    <message>
        <source>Plural of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English noun, which the learner answers with its plural; the line break puts the word on a line of its own.</extracomment>
        <translation>Plural de
%1</translation>
    </message>
    <message>
        <source>Superlative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its superlative; the line break puts the word on a line of its own.</extracomment>
        <translation>Superlativo de
%1</translation>
    </message>
    <message>
        <source>Comparative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its comparative; the line break puts the word on a line of its own.</extracomment>
        <translation>Comparativo de
%1</translation>
    </message>
    <message>
        <source>Right.</source>
        <extracomment>Said by a screen reader after a right answer to a question that has no answer to tell.</extracomment>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question that has no answer to tell.</extracomment>
        <translation>Incorrecto.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>Said by a screen reader after a right answer. %1 is the English answer.</extracomment>
        <translation>Correcto: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>Said by a screen reader after a wrong answer. %1 is the right English answer.</extracomment>
        <translation>Incorrecto: %1.</translation>
    </message>
    <message>
        <source>Right: %1 or %2.</source>
        <extracomment>Said by a screen reader after a right answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Correcto: %1 o %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 or %2.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Incorrecto: %1 o %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <extracomment>The score, said by a screen reader after each answer and drawn as the pie beside it: %1 answers were right of the %n given so far.</extracomment>
        <translation>
            <numerusform>Aciertos: %1 de %n.</numerusform>
            <numerusform>Aciertos: %1 de %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a cell of the word grid that holds nothing (a noun has no third form).</extracomment>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Downloading the program: %1 of %2 MB</source>
        <extracomment>Shown under the progress bar while the browser downloads the program: %1 and %2 are megabytes with one decimal, as in 4.2 of 9.8 MB.</extracomment>
        <translation>Descargando el programa: %1 de %2 MB</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <extracomment>Shown under the full progress bar while the browser compiles the downloaded program and starts it, which takes a few seconds.</extracomment>
        <translation>Iniciando el programa…</translation>
    </message>
    <message>
        <source>Loading the program</source>
        <extracomment>What a screen reader says for the progress bar of the download.</extracomment>
        <translation>Cargando el programa</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly. Please open this page in a newer browser.</source>
        <extracomment>Shown instead of the program in a browser without WebAssembly, the technique the program is built with (keep the word WebAssembly).</extracomment>
        <translation>Este navegador no puede ejecutar el programa: no admite WebAssembly. Abra esta página en un navegador más reciente.</translation>
    </message>
    <message>
        <source>The program could not be downloaded. Please check the connection to the network and try again.</source>
        <extracomment>Shown when the program&apos;s files could not be downloaded, such as when the network went away on the first visit.</extracomment>
        <translation>No se pudo descargar el programa. Compruebe la conexión a la red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button under the message that the download failed: it loads the page again.</extracomment>
        <translation>Volver a intentarlo</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in place of the program&apos;s windows after Exit.</extracomment>
        <translation>El programa ha terminado.</translation>
    </message>
    <message>
        <source>The program stopped because of an error.</source>
        <extracomment>Shown in place of the program&apos;s windows when it stopped with a fault.</extracomment>
        <translation>El programa se detuvo por un error.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button under the message that the program has ended or stopped: it starts the program again.</extracomment>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>This page needs JavaScript to run the program.</source>
        <extracomment>Shown in a browser that runs no scripts on this page.</extracomment>
        <translation>Esta página necesita JavaScript para ejecutar el programa.</translation>
    </message>
</context>
</TS>
