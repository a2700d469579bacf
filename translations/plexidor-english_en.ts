<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%n word(s) found</source>
        <extracomment>Said by a screen reader after a search in the main window: how many words the grid now lists (at least one; none is &quot;No words found&quot;).</extracomment>
        <translation>
            <numerusform>%n word found</numerusform>
            <numerusform>%n words found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n words are used: reading stopped in %1.</source>
        <extracomment>Text of the box shown at start when the word files hold more words than the program takes: %n is how many it takes, %1 the word file&apos;s name where reading stopped.</extracomment>
        <translation>
            <numerusform>Only the first %n word is used: reading stopped in %1.</numerusform>
            <numerusform>Only the first %n words are used: reading stopped in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <extracomment>The score, said by a screen reader after each answer and drawn as the pie beside it: %1 answers were right of the %n given so far.</extracomment>
        <translation>
            <numerusform>%1 of %n correct.</numerusform>
            <numerusform>%1 of %n correct.</numerusform>
        </translation>
    </message>
</context>
</TS>
