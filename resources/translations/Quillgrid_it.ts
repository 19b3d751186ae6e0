<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registro delle modifiche - %1</translation>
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
        <translation>Ripristina file</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Chiudi tutorial</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
