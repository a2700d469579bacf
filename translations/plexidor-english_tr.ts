<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an argument it does not take: %1 is the program&apos;s file name, %2 the argument.</extracomment>
        <translation>%1: bilinmeyen argüman “%2”; bkz. “%1 --help”</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an option it does not take: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: bilinmeyen seçenek “%2”; bkz. “%1 --help”</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when an option is given last without its value: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: “%2” seçeneği bir değer gerektirir; bkz. “%1 --help”</translation>
    </message>
    <message>
        <source>%1: cannot open platform &apos;%2&apos;</source>
        <extracomment>Printed when the window system named by the -platform option or by QT_QPA_PLATFORM cannot be opened: %1 is the program&apos;s file name, %2 the platform&apos;s name (such as xcb or wayland).</extracomment>
        <translation>%1: “%2” platformu açılamıyor</translation>
    </message>
    <message>
        <source>%1: cannot open the desktop</source>
        <extracomment>Printed on Windows when the program cannot open its windows: %1 is the program&apos;s file name.</extracomment>
        <translation>%1: masaüstü açılamıyor</translation>
    </message>
    <message>
        <source>%1: cannot open display &apos;%2&apos;</source>
        <extracomment>Printed when the X11 display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as :0).</extracomment>
        <translation>%1: “%2” ekranı açılamıyor</translation>
    </message>
    <message>
        <source>%1: cannot open Wayland display &apos;%2&apos;</source>
        <extracomment>Printed when the Wayland display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as wayland-0).</extracomment>
        <translation>%1: Wayland ekranı “%2” açılamıyor</translation>
    </message>
    <message>
        <source>%1: no display to open a window on (DISPLAY is not set)</source>
        <extracomment>Printed when the program is started with no display to show its windows on: %1 is the program&apos;s file name; DISPLAY is the name of an environment variable and stays as it is.</extracomment>
        <translation>%1: pencere açılacak bir ekran yok (DISPLAY ayarlanmamış)</translation>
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
        <translation>Kullanım: %1 [--help | --version] [Qt seçenekleri]

İngilizce düzensiz fiillere, isimlerin çoğullarına, sıfat ve zarfların
karşılaştırma derecelerine bakın ve alıştırma yapın.

verbs.pxd, nouns.pxd ve adjadv.pxd kelime listeleri, programın başlatıldığı
klasörden okunur: her satırda bir kelime, biçimleri boşluklarla ayrılmış.
Menü girdisi programı, programla birlikte gelen kelime listelerinin
klasöründe başlatır.

Seçenekler:
  --help     bu yardımı göster ve çık
  --version  sürümü göster ve çık

Qt’nin kendi seçenekleri (-platform, -style ve %2 gibi) Qt’ye iletilir.
</translation>
    </message>
    <message>
        <source>More in the manual page: man %1
</source>
        <extracomment>The last line that --help prints on Linux: %1 is the program&apos;s file name, and &quot;man %1&quot; the command that shows its manual page.</extracomment>
        <translation>Daha fazlası kılavuz sayfasında: man %1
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
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button of the program&apos;s message boxes (Help, About, File error).</extracomment>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>QWasmAccessibility</name>
    <message>
        <source>Enable Screen Reader</source>
        <translation>Ekran okuyucuyu etkinleştir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Search for</source>
        <extracomment>What a screen reader calls the search box of the main window.</extracomment>
        <translation>Aranacak</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Main window button: lists the words that contain the typed letters.</extracomment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Main window button: opens the practice window.</extracomment>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Main window button: opens the Help box.</extracomment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Main window button: opens the About box.</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main window button: ends the program.</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the main window&apos;s grid of words.</extracomment>
        <translation>Kelimeler</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>Told by a screen reader with a cell of the word grid&apos;s fourth column, which says whether the word is a verb, a noun or an adjective or adverb.</extracomment>
        <translation>sözcük türü</translation>
    </message>
    <message>
        <source>Plexidor forms search
Type in a word or a group of letters, and then press Enter or Search.

Practice
Enter the required word (1 form only).</source>
        <extracomment>The Help box&apos;s text. &quot;Plexidor&quot; is the program&apos;s name and stays as it is; &quot;Search&quot; and &quot;Practice&quot; are the main window&apos;s buttons.</extracomment>
        <translation>Plexidor biçim arama
Bir kelime ya da birkaç harf yazın, ardından Enter tuşuna veya Ara düğmesine basın.

Alıştırma
İstenen kelimeyi yazın (yalnızca 1 biçim).</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>box title</comment>
        <extracomment>Title of the box that the Help button opens.</extracomment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>%1, written by the %1 team, 2026
%2</source>
        <extracomment>The About box&apos;s text: %1 is the program&apos;s name, %2 its web address.</extracomment>
        <translation>%1, %1 ekibi tarafından yazıldı, 2026
%2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box: %1 is the program&apos;s name.</extracomment>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>base form</source>
        <extracomment>Told by a screen reader with a verb&apos;s first cell in the word grid.</extracomment>
        <translation>yalın hâli (V1)</translation>
    </message>
    <message>
        <source>past tense</source>
        <extracomment>Told by a screen reader with a verb&apos;s second cell in the word grid.</extracomment>
        <translation>geçmiş zaman (V2)</translation>
    </message>
    <message>
        <source>past participle</source>
        <extracomment>Told by a screen reader with a verb&apos;s third cell in the word grid.</extracomment>
        <translation>past participle (V3)</translation>
    </message>
    <message>
        <source>singular</source>
        <extracomment>Told by a screen reader with a noun&apos;s first cell in the word grid.</extracomment>
        <translation>tekil</translation>
    </message>
    <message>
        <source>plural</source>
        <extracomment>Told by a screen reader with a noun&apos;s second cell in the word grid.</extracomment>
        <translation>çoğul</translation>
    </message>
    <message>
        <source>positive</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s first cell in the word grid: the form that is not compared.</extracomment>
        <translation>yalın derece</translation>
    </message>
    <message>
        <source>comparative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s second cell in the word grid.</extracomment>
        <translation>üstünlük derecesi</translation>
    </message>
    <message>
        <source>superlative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s third cell in the word grid.</extracomment>
        <translation>en üstünlük derecesi</translation>
    </message>
    <message>
        <source>verb</source>
        <extracomment>The word grid&apos;s fourth column: the word is a verb. Keep it short: the column is narrow.</extracomment>
        <translation>fiil</translation>
    </message>
    <message>
        <source>noun</source>
        <extracomment>The word grid&apos;s fourth column: the word is a noun. Keep it short: the column is narrow.</extracomment>
        <translation>isim</translation>
    </message>
    <message>
        <source>adj./adv.</source>
        <extracomment>The word grid&apos;s fourth column: the word is an adjective or an adverb, abbreviated to fit the narrow column.</extracomment>
        <translation>sıfat/zarf</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) found</source>
        <extracomment>Said by a screen reader after a search in the main window: how many words the grid now lists (at least one; none is &quot;No words found&quot;).</extracomment>
        <translation>
            <numerusform>%n kelime bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>No words found</source>
        <extracomment>The word grid&apos;s only row after a search that found nothing, and what a screen reader says then. It stands in the grid&apos;s first column, which does not grow: keep it about as short as the English.</extracomment>
        <translation>Kelime bulunamadı</translation>
    </message>
    <message>
        <source>File error</source>
        <extracomment>Title of the box shown at start when a word file cannot be opened; the box&apos;s text is the file&apos;s name.</extracomment>
        <translation>Dosya hatası</translation>
    </message>
    <message>
        <source>Too many words</source>
        <extracomment>Title of the box shown at start when the word files hold more words than the program can take.</extracomment>
        <translation>Çok fazla kelime</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n words are used: reading stopped in %1.</source>
        <extracomment>Text of the box shown at start when the word files hold more words than the program takes: %n is how many it takes, %1 the word file&apos;s name where reading stopped.</extracomment>
        <translation>
            <numerusform>Yalnızca ilk %n kelime kullanılıyor: okuma %1 dosyasında durdu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Practice</source>
        <extracomment>Title of the practice window.</extracomment>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the practice window&apos;s result panel (the verdict and the score pie).</extracomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the practice window&apos;s answer box.</extracomment>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Practice window button: checks the typed answer.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Practice window button: closes the practice window.</extracomment>
        <translation>Bitir</translation>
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
        <translation>Şu fiilin V3 hâli:
%1</translation>
    </message>
    <message>
        <source>Past Tense of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English verb, which the learner answers with its past tense; the line break puts the word on a line of its own.</extracomment>
        <translation>Şu fiilin V2 hâli:
%1</translation>
    </message>
    <message>
        <source>Plural of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English noun, which the learner answers with its plural; the line break puts the word on a line of its own.</extracomment>
        <translation>Şu kelimenin çoğulu:
%1</translation>
    </message>
    <message>
        <source>Superlative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its superlative; the line break puts the word on a line of its own.</extracomment>
        <translation>Şu kelimenin en üstünlük derecesi:
%1</translation>
    </message>
    <message>
        <source>Comparative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its comparative; the line break puts the word on a line of its own.</extracomment>
        <translation>Şu kelimenin üstünlük derecesi:
%1</translation>
    </message>
    <message>
        <source>Right.</source>
        <extracomment>Said by a screen reader after a right answer to a question that has no answer to tell.</extracomment>
        <translation>Doğru.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question that has no answer to tell.</extracomment>
        <translation>Yanlış.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>Said by a screen reader after a right answer. %1 is the English answer.</extracomment>
        <translation>Doğru: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>Said by a screen reader after a wrong answer. %1 is the right English answer.</extracomment>
        <translation>Yanlış: %1.</translation>
    </message>
    <message>
        <source>Right: %1 or %2.</source>
        <extracomment>Said by a screen reader after a right answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Doğru: %1 veya %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 or %2.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>Yanlış: %1 veya %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <extracomment>The score, said by a screen reader after each answer and drawn as the pie beside it: %1 answers were right of the %n given so far.</extracomment>
        <translation>
            <numerusform>%n cevaptan %1 tanesi doğru.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a cell of the word grid that holds nothing (a noun has no third form).</extracomment>
        <translation>boş</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Downloading the program: %1 of %2 MB</source>
        <extracomment>Shown under the progress bar while the browser downloads the program: %1 and %2 are megabytes with one decimal, as in 4.2 of 9.8 MB.</extracomment>
        <translation>Program indiriliyor: %1 / %2 MB</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <extracomment>Shown under the full progress bar while the browser compiles the downloaded program and starts it, which takes a few seconds.</extracomment>
        <translation>Program başlatılıyor…</translation>
    </message>
    <message>
        <source>Loading the program</source>
        <extracomment>What a screen reader says for the progress bar of the download.</extracomment>
        <translation>Program yükleniyor</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly. Please open this page in a newer browser.</source>
        <extracomment>Shown instead of the program in a browser without WebAssembly, the technique the program is built with (keep the word WebAssembly).</extracomment>
        <translation>Bu tarayıcı programı çalıştıramıyor: WebAssembly desteği yok. Lütfen bu sayfayı daha yeni bir tarayıcıda açın.</translation>
    </message>
    <message>
        <source>The program could not be downloaded. Please check the connection to the network and try again.</source>
        <extracomment>Shown when the program&apos;s files could not be downloaded, such as when the network went away on the first visit.</extracomment>
        <translation>Program indirilemedi. Lütfen ağ bağlantısını denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button under the message that the download failed: it loads the page again.</extracomment>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in place of the program&apos;s windows after Exit.</extracomment>
        <translation>Program sona erdi.</translation>
    </message>
    <message>
        <source>The program stopped because of an error.</source>
        <extracomment>Shown in place of the program&apos;s windows when it stopped with a fault.</extracomment>
        <translation>Program bir hata yüzünden durdu.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button under the message that the program has ended or stopped: it starts the program again.</extracomment>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>This page needs JavaScript to run the program.</source>
        <extracomment>Shown in a browser that runs no scripts on this page.</extracomment>
        <translation>Bu sayfanın programı çalıştırmak için JavaScript’e ihtiyacı var.</translation>
    </message>
</context>
</TS>
