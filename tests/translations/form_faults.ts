<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Window</name>
    <message>
        <source>Open</source>
        <translation type="unfinished">開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Row %1 of %2</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Rows: %L1</source>
        <translation>行数: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bold&lt;/b&gt; text</source>
        <translation>&lt;b&gt;太字 テキスト</translation>
    </message>
    <message>
        <source>Fish &amp;amp; Chips</source>
        <translation>フィッシュ・アンド・チップス</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Overwrite it?</source>
        <translation>上書きします</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>名前を付けて保存：</translation>
    </message>
    <message>
        <source>Open &amp;Recent File...</source>
        <translation>最近使ったファイルを開く(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷...(&amp;P)</translation>
    </message>
    <message>
        <source>Replace all?</source>
        <translation>すべて置換しますか？</translation>
    </message>
    <message>
        <source>&lt;br&gt;Line %1 &amp;amp; %n more</source>
        <translation>&lt;br&gt;%1 行 &amp;amp; 他 %n 件</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>新規ファイル(&amp;N)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウィンドウ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>複数セル(&amp;M)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>お問い合わせ(&amp;K)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み(&amp;U)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題(&amp;U)</translation>
    </message>
</context>
</TS>
