<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an argument it does not take: %1 is the program&apos;s file name, %2 the argument.</extracomment>
        <translation>%1: 알 수 없는 인수 ‘%2’입니다. ‘%1 --help’를 참고하십시오</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when the program is started with an option it does not take: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: 알 수 없는 옵션 ‘%2’입니다. ‘%1 --help’를 참고하십시오</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value; see &apos;%1 --help&apos;</source>
        <extracomment>Printed when an option is given last without its value: %1 is the program&apos;s file name, %2 the option.</extracomment>
        <translation>%1: 옵션 ‘%2’에는 값이 필요합니다. ‘%1 --help’를 참고하십시오</translation>
    </message>
    <message>
        <source>%1: cannot open platform &apos;%2&apos;</source>
        <extracomment>Printed when the window system named by the -platform option or by QT_QPA_PLATFORM cannot be opened: %1 is the program&apos;s file name, %2 the platform&apos;s name (such as xcb or wayland).</extracomment>
        <translation>%1: ‘%2’ 플랫폼을 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1: cannot open the desktop</source>
        <extracomment>Printed on Windows when the program cannot open its windows: %1 is the program&apos;s file name.</extracomment>
        <translation>%1: 데스크톱을 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1: cannot open display &apos;%2&apos;</source>
        <extracomment>Printed when the X11 display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as :0).</extracomment>
        <translation>%1: ‘%2’ 디스플레이를 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1: cannot open Wayland display &apos;%2&apos;</source>
        <extracomment>Printed when the Wayland display cannot be opened: %1 is the program&apos;s file name, %2 the display&apos;s name (such as wayland-0).</extracomment>
        <translation>%1: ‘%2’ Wayland 디스플레이를 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1: no display to open a window on (DISPLAY is not set)</source>
        <extracomment>Printed when the program is started with no display to show its windows on: %1 is the program&apos;s file name; DISPLAY is the name of an environment variable and stays as it is.</extracomment>
        <translation>%1: 창을 열 디스플레이가 없습니다 (DISPLAY가 설정되지 않음)</translation>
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
        <translation>사용법: %1 [--help | --version] [Qt 옵션]

영어의 불규칙 동사, 명사의 복수형, 형용사와 부사의 비교 변화를
찾아보고 연습합니다.

단어 목록 verbs.pxd, nouns.pxd, adjadv.pxd는 프로그램을 시작한
폴더에서 읽습니다. 한 줄에 단어 하나, 형태는 공백으로 구분합니다.
메뉴 항목으로 시작하면 프로그램은 함께 제공되는 단어 목록이 있는
폴더에서 시작합니다.

옵션:
  --help     이 도움말을 보여 주고 끝냄
  --version  버전을 보여 주고 끝냄

-platform, -style, %2 같은 Qt 자체 옵션은 Qt에 전달됩니다.
</translation>
    </message>
    <message>
        <source>More in the manual page: man %1
</source>
        <extracomment>The last line that --help prints on Linux: %1 is the program&apos;s file name, and &quot;man %1&quot; the command that shows its manual page.</extracomment>
        <translation>자세한 내용은 설명서 페이지를 보십시오: man %1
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
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button of the program&apos;s message boxes (Help, About, File error).</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QWasmAccessibility</name>
    <message>
        <source>Enable Screen Reader</source>
        <translation>화면 낭독기 켜기</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Search for</source>
        <extracomment>What a screen reader calls the search box of the main window.</extracomment>
        <translation>검색어</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Main window button: lists the words that contain the typed letters.</extracomment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Main window button: opens the practice window.</extracomment>
        <translation>연습</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Main window button: opens the Help box.</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Main window button: opens the About box.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main window button: ends the program.</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the main window&apos;s grid of words.</extracomment>
        <translation>단어</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>Told by a screen reader with a cell of the word grid&apos;s fourth column, which says whether the word is a verb, a noun or an adjective or adverb.</extracomment>
        <translation>품사</translation>
    </message>
    <message>
        <source>Plexidor forms search
Type in a word or a group of letters, and then press Enter or Search.

Practice
Enter the required word (1 form only).</source>
        <extracomment>The Help box&apos;s text. &quot;Plexidor&quot; is the program&apos;s name and stays as it is; &quot;Search&quot; and &quot;Practice&quot; are the main window&apos;s buttons.</extracomment>
        <translation>Plexidor 형태 검색
단어나 몇 개의 글자를 입력한 다음 Enter 키나 [검색]을 누르십시오.

연습
묻는 형태를 입력하십시오(한 가지만).</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>box title</comment>
        <extracomment>Title of the box that the Help button opens.</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>%1, written by the %1 team, 2026
%2</source>
        <extracomment>The About box&apos;s text: %1 is the program&apos;s name, %2 its web address.</extracomment>
        <translation>%1, %1 팀 제작, 2026
%2</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Title of the About box: %1 is the program&apos;s name.</extracomment>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>base form</source>
        <extracomment>Told by a screen reader with a verb&apos;s first cell in the word grid.</extracomment>
        <translation>원형</translation>
    </message>
    <message>
        <source>past tense</source>
        <extracomment>Told by a screen reader with a verb&apos;s second cell in the word grid.</extracomment>
        <translation>과거형</translation>
    </message>
    <message>
        <source>past participle</source>
        <extracomment>Told by a screen reader with a verb&apos;s third cell in the word grid.</extracomment>
        <translation>과거분사</translation>
    </message>
    <message>
        <source>singular</source>
        <extracomment>Told by a screen reader with a noun&apos;s first cell in the word grid.</extracomment>
        <translation>단수</translation>
    </message>
    <message>
        <source>plural</source>
        <extracomment>Told by a screen reader with a noun&apos;s second cell in the word grid.</extracomment>
        <translation>복수</translation>
    </message>
    <message>
        <source>positive</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s first cell in the word grid: the form that is not compared.</extracomment>
        <translation>원급</translation>
    </message>
    <message>
        <source>comparative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s second cell in the word grid.</extracomment>
        <translation>비교급</translation>
    </message>
    <message>
        <source>superlative</source>
        <extracomment>Told by a screen reader with an adjective&apos;s or adverb&apos;s third cell in the word grid.</extracomment>
        <translation>최상급</translation>
    </message>
    <message>
        <source>verb</source>
        <extracomment>The word grid&apos;s fourth column: the word is a verb. Keep it short: the column is narrow.</extracomment>
        <translation>동사</translation>
    </message>
    <message>
        <source>noun</source>
        <extracomment>The word grid&apos;s fourth column: the word is a noun. Keep it short: the column is narrow.</extracomment>
        <translation>명사</translation>
    </message>
    <message>
        <source>adj./adv.</source>
        <extracomment>The word grid&apos;s fourth column: the word is an adjective or an adverb, abbreviated to fit the narrow column.</extracomment>
        <translation>형/부</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) found</source>
        <extracomment>Said by a screen reader after a search in the main window: how many words the grid now lists (at least one; none is &quot;No words found&quot;).</extracomment>
        <translation>
            <numerusform>단어 %n개를 찾았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>No words found</source>
        <extracomment>The word grid&apos;s only row after a search that found nothing, and what a screen reader says then. It stands in the grid&apos;s first column, which does not grow: keep it about as short as the English.</extracomment>
        <translation>찾은 단어가 없습니다</translation>
    </message>
    <message>
        <source>File error</source>
        <extracomment>Title of the box shown at start when a word file cannot be opened; the box&apos;s text is the file&apos;s name.</extracomment>
        <translation>파일 오류</translation>
    </message>
    <message>
        <source>Too many words</source>
        <extracomment>Title of the box shown at start when the word files hold more words than the program can take.</extracomment>
        <translation>단어가 너무 많음</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n words are used: reading stopped in %1.</source>
        <extracomment>Text of the box shown at start when the word files hold more words than the program takes: %n is how many it takes, %1 the word file&apos;s name where reading stopped.</extracomment>
        <translation>
            <numerusform>처음 %n개 단어만 사용합니다. %1에서 읽기를 멈췄습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Practice</source>
        <extracomment>Title of the practice window.</extracomment>
        <translation>연습</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>What a screen reader calls the practice window&apos;s result panel (the verdict and the score pie).</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the practice window&apos;s answer box.</extracomment>
        <translation>답</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Practice window button: checks the typed answer.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>Practice window button: closes the practice window.</extracomment>
        <translation>완료</translation>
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
        <translation>다음 동사의 과거분사:
%1</translation>
    </message>
    <message>
        <source>Past Tense of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English verb, which the learner answers with its past tense; the line break puts the word on a line of its own.</extracomment>
        <translation>다음 동사의 과거형:
%1</translation>
    </message>
    <message>
        <source>Plural of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English noun, which the learner answers with its plural; the line break puts the word on a line of its own.</extracomment>
        <translation>다음 명사의 복수형:
%1</translation>
    </message>
    <message>
        <source>Superlative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its superlative; the line break puts the word on a line of its own.</extracomment>
        <translation>다음 단어의 최상급:
%1</translation>
    </message>
    <message>
        <source>Comparative of
%1</source>
        <extracomment>The practice window&apos;s question. %1 is an English adjective or adverb, which the learner answers with its comparative; the line break puts the word on a line of its own.</extracomment>
        <translation>다음 단어의 비교급:
%1</translation>
    </message>
    <message>
        <source>Right.</source>
        <extracomment>Said by a screen reader after a right answer to a question that has no answer to tell.</extracomment>
        <translation>정답입니다.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question that has no answer to tell.</extracomment>
        <translation>오답입니다.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>Said by a screen reader after a right answer. %1 is the English answer.</extracomment>
        <translation>정답: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>Said by a screen reader after a wrong answer. %1 is the right English answer.</extracomment>
        <translation>오답: 정답은 %1.</translation>
    </message>
    <message>
        <source>Right: %1 or %2.</source>
        <extracomment>Said by a screen reader after a right answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>정답: %1 또는 %2.</translation>
    </message>
    <message>
        <source>Wrong: %1 or %2.</source>
        <extracomment>Said by a screen reader after a wrong answer to a question with two accepted answers. %1 and %2 are the English answers.</extracomment>
        <translation>오답: 정답은 %1 또는 %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <extracomment>The score, said by a screen reader after each answer and drawn as the pie beside it: %1 answers were right of the %n given so far.</extracomment>
        <translation>
            <numerusform>%n개 중 %1개 정답.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a cell of the word grid that holds nothing (a noun has no third form).</extracomment>
        <translation>비어 있음</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Downloading the program: %1 of %2 MB</source>
        <extracomment>Shown under the progress bar while the browser downloads the program: %1 and %2 are megabytes with one decimal, as in 4.2 of 9.8 MB.</extracomment>
        <translation>프로그램을 내려받는 중: %2MB 중 %1MB</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <extracomment>Shown under the full progress bar while the browser compiles the downloaded program and starts it, which takes a few seconds.</extracomment>
        <translation>프로그램을 시작하는 중…</translation>
    </message>
    <message>
        <source>Loading the program</source>
        <extracomment>What a screen reader says for the progress bar of the download.</extracomment>
        <translation>프로그램을 불러오는 중</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly. Please open this page in a newer browser.</source>
        <extracomment>Shown instead of the program in a browser without WebAssembly, the technique the program is built with (keep the word WebAssembly).</extracomment>
        <translation>이 브라우저에서는 프로그램을 실행할 수 없습니다: WebAssembly를 지원하지 않습니다. 더 새로운 브라우저에서 이 페이지를 여십시오.</translation>
    </message>
    <message>
        <source>The program could not be downloaded. Please check the connection to the network and try again.</source>
        <extracomment>Shown when the program&apos;s files could not be downloaded, such as when the network went away on the first visit.</extracomment>
        <translation>프로그램을 내려받지 못했습니다. 네트워크 연결을 확인한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button under the message that the download failed: it loads the page again.</extracomment>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in place of the program&apos;s windows after Exit.</extracomment>
        <translation>프로그램이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The program stopped because of an error.</source>
        <extracomment>Shown in place of the program&apos;s windows when it stopped with a fault.</extracomment>
        <translation>오류 때문에 프로그램이 멈췄습니다.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button under the message that the program has ended or stopped: it starts the program again.</extracomment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>This page needs JavaScript to run the program.</source>
        <extracomment>Shown in a browser that runs no scripts on this page.</extracomment>
        <translation>이 페이지에서 프로그램을 실행하려면 JavaScript가 필요합니다.</translation>
    </message>
</context>
</TS>
