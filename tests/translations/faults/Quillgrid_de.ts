<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Other</name>
    <message>
        <source>Kept</source>
        <comment>a comment</comment>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Gone</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
</TS>
