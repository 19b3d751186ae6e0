<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Журнал змін - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Посібник - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Відновити файл</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Закрити посібник</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
