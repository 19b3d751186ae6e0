<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Änderungsprotokoll - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Tutorial - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Tutorial schließen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
