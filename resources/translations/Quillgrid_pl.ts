<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Dziennik zmian - %1</translation>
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
        <translation>Samouczek - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Przywróć plik</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Zamknij samouczek</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
