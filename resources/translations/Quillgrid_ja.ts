<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>変更履歴 - %1</translation>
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
        <translation>チュートリアル - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>ファイルを復元</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>チュートリアルを閉じる</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
