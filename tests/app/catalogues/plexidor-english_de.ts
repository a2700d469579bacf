<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- A few of the program's texts in German, for the tests to see a translation reach the windows. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>past tense</source>
        <translation>Präteritum</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) found</source>
        <translation>
            <numerusform>%n Wort gefunden</numerusform>
            <numerusform>%n Wörter gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Past Tense of
%1</source>
        <translation>Präteritum von
%1</translation>
    </message>
    <message>
        <source>Past Participle of
%1</source>
        <translation>Partizip II von
%1</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <translation>Falsch: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n correct.</source>
        <translation>
            <numerusform>%1 von %n richtig.</numerusform>
            <numerusform>%1 von %n richtig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
</TS>
