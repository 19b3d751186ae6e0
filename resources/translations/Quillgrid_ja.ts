<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>バージョン %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>謝辞:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1。ライブラリファイルを同梱しています。&lt;a href=&quot;%2&quot;&gt;ソースコードはこちら&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication。&lt;a href=&quot;%1&quot;&gt;リンク&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>ファイル分析</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
    <message>
        <source>There are no updates available right now.</source>
        <translation>現在利用できるアップデートはありません。</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>バージョン %1 をダウンロードできます。
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>今後、起動時にこのバージョンを通知しない</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>アップデートの確認 - ネットワークエラー</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>フィルターを適用しています...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>フィルターを元に戻しています...</translation>
    </message>
</context>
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
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>軸をデフォルトに戻す</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>ファイルとして保存</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X 軸の目盛りを表示</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X 軸のグリッド線を表示</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y 軸の目盛りを表示</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y 軸のグリッド線を表示</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>凡例を表示</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>印刷エラー</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>印刷を開始できません。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>%1 を読み込めませんでした。%2 として保管しました。</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>CLI コマンドを %1 に保存できません。</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>CLI コマンド「%1」を保存しましたが、このままでは実行されません: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>フィールド数</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>空でないフィールド数</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>空のフィールド数</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>空でないフィールドの割合</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>フィールドの最小長</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>フィールドの最大長</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>データ型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列タイトル</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>すべての列</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データを更新</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>分析を計算しています...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在のタブ</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコーディング:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析方式:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>列を選択</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>対応ファイル (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>開いているタブ、最近使ったファイル、サイドバーのフォルダーから選択します。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>列の名前を入力:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (%2 行中 %1 行を表示)</translation>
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
        <translation>新しいウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>最近使ったファイルを開く(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>表示中のデータを名前を付けて保存(&amp;V)</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>ファイルを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>フォルダーを閉じる</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>JSON または XML からインポート(&amp;I)</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>JSON または XML にエクスポート(&amp;X)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>ファイルを再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>パラメーターを変えてファイルを再読み込み</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>保存用のパラメーターを設定</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>ファイルのパスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>フォルダーのパスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>ファイル名をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>ファイルを結合</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>ファイルを分割</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>ファイルを複製(&amp;L)</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>ファイルを移動</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>ファイル名を変更</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ファイルを削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>ファイルをファイルマネージャーで表示(&amp;H)</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>ファイルのフォルダーで外部ターミナルを開く(&amp;T)</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>テキストエディターでファイルを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>セルを切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>セルをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>ヘッダー付きでセルをコピー</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>セルを貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>選択セルを編集(&amp;E)</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>編集を終了(&amp;S)</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>セルの内容を上へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>セルの内容を下へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>セルの内容を左へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>セルの内容を右へ移動</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>行を上へ移動</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>行を下へ移動</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>列を左へ移動</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>列を右へ移動</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>セルの内容を指定位置へ移動...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>行を指定行のすぐ上へ移動...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>列を指定列の左へ移動...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>上に行を挿入</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>左に列を挿入</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>下に行を挿入</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>右に列を挿入</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>上に行を複数回挿入</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>左に列を複数回挿入</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>セルを挿入し、行の残りを右へ移動</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>セルを挿入し、列の残りを下へ移動</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>テーブルを転置</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>選択セルを転置</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大文字に変換</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小文字に変換</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>タイトルケースに変換</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>アッパーキャメルケースに変換</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>ローワーキャメルケースに変換</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>大文字スネークケースに変換</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>小文字スネークケースに変換</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>頭字語に変換</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整数をゼロ埋め</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>数値形式を変換</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>先頭のゼロを削除</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>選択セルにランダムな整数を入力</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>選択セルにランダムな小数 (浮動小数点数) を入力</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>小数点以下の桁数を設定</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>日付/時刻の形式を変換</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>選択セルに現在の日付/時刻を入力</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>セルの内容をクリア</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>列を削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>重複行を削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>重複列を削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>重複行を削除 (選択列のみで判定)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>重複列を削除 (選択行のみで判定)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>空の行を削除</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>空の列を削除</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>空の行を削除 (選択列のみで判定)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>空の列を削除 (選択行のみで判定)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>選択セルを削除し、行の残りを左へ移動</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>選択セルを削除し、列の残りを上へ移動</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>選択セルとその行の残りを削除</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>選択セルとその列の残りを削除</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>フィルターで除外されたデータと非表示のデータをすべて削除</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>選択列を並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>選択列を並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>選択行を並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>選択行を並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>選択セルを横方向に並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>選択セルを横方向に並べ替え - 降順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>選択セルを縦方向に並べ替え - 昇順</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>選択セルを縦方向に並べ替え - 降順</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>セルの内容を指定位置へ複製...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>選択セルの内容を上へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>選択セルの内容を下へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>選択セルの内容を左へ複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>選択セルの内容を右へ複製</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>行を複製</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>列を複製</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>行を複数回複製</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>列を複数回複製</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>アクティブセルの内容をすべての選択セルにコピー</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>選択セルを連続データで埋める</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>選択セルを行方向に再配置</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>選択セルを列方向に再配置</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>選択セルを横方向に連結</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>選択セルを縦方向に連結</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>選択セルを横方向に連結し、行の残りを左へ移動</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>選択セルを横方向に分割</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>選択セルを縦方向に分割</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>選択セルを横方向に分割し、行の残りを右へ移動</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>選択セルの左部分のみ残す</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>選択セルの中央部分のみ残す</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>選択セルの右部分のみ残す</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>フィルターを追加</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>フィルターを追加 (正規表現)</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>フィルターを表示/編集</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>選択行でフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>選択列でフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>選択行でフィルター (正規表現)</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>選択列でフィルター (正規表現)</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>選択セルの内容で選択行をフィルター</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>選択セルの内容で選択列をフィルター</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>選択列でフィルターする値を選択</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>個別のフィルターを削除</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>すべてのフィルターを削除</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>フィルターを更新</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>選択行を非表示</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>選択列を非表示</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>選択行以外を非表示</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>選択列以外を非表示</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>空の行を非表示</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>空の列を非表示</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>非表示の行をすべて再表示</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>非表示の列をすべて再表示</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>選択範囲内の非表示の行を再表示</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>選択範囲内の非表示の列を再表示</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>空の行を再表示</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>空の列を再表示</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>セルの内容の先頭に追加(&amp;B)</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>セルの内容の末尾に追加(&amp;A)</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>選択セルの前後の空白を削除(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>余分な行と列を削除(&amp;X)</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID 列を追加または更新(&amp;O)</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>上方向に選択</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>下方向に選択</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>左方向に選択</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>右方向に選択</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>上方向にブロック単位で選択</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>下方向にブロック単位で選択</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>左方向にブロック単位で選択</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>右方向にブロック単位で選択</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>列の先頭まで上方向に選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>列の末尾まで下方向に選択</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>行の先頭まで左方向に選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>行の末尾まで右方向に選択</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>列全体を選択</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>列全体を選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>行全体を選択</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>行全体を選択 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>テーブル全体を選択</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>選択範囲を上へ移動</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>選択範囲を下へ移動</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>選択範囲を左へ移動</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>選択範囲を右へ移動</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>選択範囲をブロック単位で上へ移動</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>選択範囲をブロック単位で下へ移動</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>選択範囲をブロック単位で左へ移動</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>選択範囲をブロック単位で右へ移動</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>行単位で選択を反転 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>列単位で選択を反転 (ヘッダーを除く)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>重複行を選択</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>重複列を選択</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>アクティブセルから指定位置まで選択...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>重複行を選択 (選択列のみで判定)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>重複列を選択 (選択行のみで判定)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>次の一致を選択範囲に追加</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>一致をすべて選択</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>次の一致を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>前の一致を検索(&amp;P)</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>一致をすべて検索(&amp;A)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換(&amp;R)</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>次の一致を置換(&amp;X)</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>前の一致を置換(&amp;V)</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>一致をすべて置換(&amp;L)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>選択行の高さを設定</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>選択列の幅を設定</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>選択行までをヘッダー行に設定</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>選択列までをヘッダー列に設定</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>選択セルまでをヘッダーに設定</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>ヘッダー行を解除</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>ヘッダー列を解除</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>すべてのヘッダーを解除</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>ヘッダー行とヘッダー列の固定を切り替え</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>コマンドランチャー(&amp;C)</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>ファイル分析ウィンドウを開く(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>統計 - 選択列(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>統計 - すべての列(&amp;T)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>統計 - 選択セル(&amp;L)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>統計 - 列ごとの選択セル(&amp;B)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>列の分析 - 選択列(&amp;A)</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>列の分析 - すべての列(&amp;N)</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>一意の値 - 選択列(&amp;U)</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>ピボットテーブル - 選択列(&amp;P)</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>グラフ - 選択列(&amp;H)</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>列ルックアップ(&amp;K)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>列の比較と照合</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>CLI コマンドを追加</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>CLI コマンドを編集</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>CLI コマンドを実行</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>CLI コマンドを削除</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>CLI コマンドを複製</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>ファイルへジャンプ(&amp;F)</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>セルへジャンプ(&amp;C)</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>名前で列へジャンプ</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>右のタブに切り替え(&amp;R)</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>左のタブに切り替え(&amp;L)</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>1 画面上へスクロール</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>1 画面下へスクロール</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>1 画面左へスクロール</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>1 画面右へスクロール</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>先頭までスクロール</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>末尾までスクロール</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>左端までスクロール</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>右端までスクロール</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>1 画面上へジャンプ</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>1 画面下へジャンプ</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>1 画面左へジャンプ</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>1 画面右へジャンプ</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>先頭へジャンプ</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>末尾へジャンプ</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>左端へジャンプ</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>右端へジャンプ</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>選択したハイパーリンクを開く(&amp;H)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>選択したメールアドレスにメールを送信(&amp;I)</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>選択した語句を Web 検索(&amp;S)</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>選択した場所を地図で検索(&amp;M)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>設定を編集(&amp;S)</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>キーボードショートカットを編集(&amp;K)</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>ファイル拡張子のオプションを編集(&amp;F)</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>環境設定ファイルのフォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>バグを報告(&amp;B)</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>機能をリクエスト(&amp;F)</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>アンケートに回答(&amp;S)</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>ご意見・ご質問(&amp;G)</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント(&amp;D)</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>チュートリアルを開く(&amp;T)</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>チュートリアルを初期状態に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認(&amp;U)</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>変更履歴を表示(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>現在のファイル以外をすべて閉じる</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>タブ 1 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>タブ 2 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>タブ 3 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>タブ 4 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>タブ 5 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>タブ 6 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>タブ 7 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>タブ 8 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>タブ 9 に切り替え</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>タブ 10 に切り替え</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>区切り文字を指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>エンコーディングを指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>解析方式を指定してファイルを再読み込み</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>保存用の区切り文字を設定</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>保存用の改行コードを設定</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>保存用のエンコーディングを設定</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>保存用の解析方式を設定</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>末尾の区切り文字付きの保存を切り替え</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>ファイルが外部で変更されたときの動作を設定</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>テキストエディターを設定</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>編集ごとの保存を切り替え</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>保存時の余分な行/列の削除を切り替え</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>読み取り専用を切り替え</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>読み取り専用モードを確認する最小ファイルサイズを設定 (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>再読み込み時の並べ替えとフィルターの保持を切り替え</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>エディターペインによる移動キーの処理を切り替え</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>数値形式を設定</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>日付の順序を設定</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>大文字と小文字を区別した並べ替えを切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>タブバーの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>サイドバーの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>ユーティリティパネルの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>サイドバーの開いているファイルの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>サイドバーのフォルダーの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>行ラベルの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>列ラベルの表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>エディターペインの表示を切り替え</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>先頭行の番号を設定</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>先頭列の番号を設定</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>列の英字表記を切り替え</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>フォントを設定</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>文字サイズを設定</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>テーマを設定</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>1 行おきの網掛けを切り替え</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>1 列おきの網掛けを切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>アクティブセルの行の強調表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>アクティブセルの列の強調表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>スクロール後の行へのスナップを切り替え</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>スクロール後の列へのスナップを切り替え</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>言語を設定</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>テーブルの最小行数を設定</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>テーブルの最小列数を設定</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>バッファー行数を設定</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>バッファー列数を設定</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>デフォルトの行の高さを設定</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>デフォルトの列の幅を設定</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>自動調整時の行の高さの最大値を設定</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>自動調整時の列の幅の最大値を設定</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>行の高さの自動調整を切り替え</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>列の幅の自動調整を切り替え</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>ヘッダー行の数を設定</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>ヘッダー列の数を設定</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>ヘッダー行の強調表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>ヘッダー列の強調表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>ヘッダー行の固定を切り替え</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>ヘッダー列の固定を切り替え</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>下部パネルの表示を切り替え</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>検索エンジンを設定</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>オンライン地図を設定</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>アップデートの確認を切り替え</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>ファイルを開くときのインポート可能な形式の検出を切り替え</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>ファイル/再読み込み</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>ファイル/保存オプション</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>ファイル/ファイルの場所の情報</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>データ/移動</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>データ/挿入</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>データ/転置</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>データ/大文字と小文字</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>データ/数値</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>データ/日付と時刻</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>データ/削除</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>データ/並べ替え</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>データ/複製</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>データ/複数セル</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>データ/文字列操作</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>データ/フィルター</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>データ/非表示/再表示</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>表示/グリッドサイズ</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>表示/ヘッダー</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>表示/テーブルサイズ</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>A のみ (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A と B の両方 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>B のみ (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>列の比較と照合 - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>列 A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>列 B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>比較オプション</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>前後の空白を削除</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>比較するファイルと列を選択してください。</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>最後の変更を元に戻す</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>すべての変更を元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>不足している列を追加</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>A の行を削除</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>B の行を削除</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>A のセルを選択</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>B のセルを選択</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>A の列を B に結合</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>B の列を A に結合</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>対象ファイルに存在しない列を追加します</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>セルを選択</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>B にセルを追加</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>A にセルを追加</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>B に列を結合</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>A に列を結合</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>B に存在しない A の列を追加します</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>A に存在しない B の列を追加します</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>A と B の両方でファイルと列を選択してください。</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>列を比較しています...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>比較をキャンセルしました。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation>列 %1 のファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>列 %2 の %1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>読み込みをキャンセルしました。</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>比較が完了しました。一意の値が %n 個見つかりました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>エクスポートするテーブルがありません。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートをキャンセルしました。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>ソースは JSON でも XML でもありません。</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>インポートをキャンセルしました。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行目、%2 列目</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>%n 個のコンテナーが閉じられないままテキストが終わっています。</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>%1 で始まる文字列が閉じられていません。</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>%1 に不完全な true、false、または null があります。</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>%1 に予期しない文字があります。</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>JSON テキストに値がありません。</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>JSON テキストは単一の値で、オブジェクトでも配列でもありません。</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>テーブルは %L1 行 %L2 列 (約 %3) になりますが、インポートで書き込めるのは最大 %4 です。</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>エンティティによりテキストに %L1 文字が追加されますが、インポートでエンティティから受け付けるのは最大 %L2 文字です。</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>XML テキストが %1 行目、%2 列目で整形式ではありません (%3)。テーブルは空です。</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>%2 行目、%3 列目で %1 階層を超えて入れ子になっています。インポートで読み込めるのは最大 %1 階層です。</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>%2 行目、%3 列目の時点で列名が %1 を超えます。インポートで受け付けるのはその量までです。</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>文書型で %L1 個を超える属性が宣言されています。インポートで読み込めるのは最大 %L1 個です。</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>%2 行目、%3 列目の要素に %L1 個を超える属性があります。インポートで読み込めるのは 1 つの要素につき最大 %L1 個の属性です。</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>%2 行目、%3 列目の時点で、文書型のデフォルト値により要素に %L1 個を超える属性が追加されます。インポートでデフォルト値から受け付けるのは最大 %L1 個です。</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>エンティティ %1 に %L2 個を超える属性を持つ要素があります。インポートで読み込めるのは 1 つの要素につき最大 %L2 個の属性です。</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>長さに比べて要素の属性が多すぎます。%2 行目、%3 列目の時点で属性の比較が %L1 回を超えます。この長さのテキストのインポートで行う比較は最大 %L1 回です。</translation>
    </message>
</context>
<context>
    <name>DelimiterOptions</name>
    <message>
        <source>(auto)</source>
        <translation>(auto)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>カンマ (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>セミコロン (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>パイプ (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>ユニット区切り文字</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>列を複製しています...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>列の複製を元に戻しています...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>別のフォルダー</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>ファイルの保存先を選択:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>ファイルの保存先を選択:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>エクスポートする形式を選択:</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation>エクスポートするファイルを選択:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>現在のファイル</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>開いているすべてのファイル</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>このエクスポートの別のテーブルがこのファイルに書き込まれます。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>エクスポートしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>次のエクスポートが成功しました:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>次のエクスポートが失敗しました:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>次のエクスポートがキャンセルされました:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>エクスポートしたファイルをファイルマネージャーで表示する</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>改行コード</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコーディング</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析方式</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>ファイル拡張子のパラメーター</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>ファイル拡張子ごとのパラメーターを以下で設定します。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>デフォルトのパラメーターに戻す</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>JSON でも XML でもありません。インポートできません。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (ローカルファイル)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(保存できません。無効なファイル形式です。)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(一部省略)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>フォルダーのパス:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>行数と列数:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>読み取り専用:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>ヘッダー列:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自動調整:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大サイズ (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>先頭の番号:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコーディング:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析方式:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 バイト)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 バイト</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 バイト)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>強調表示</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>読み込みパラメーター</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>保存パラメーター</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>ファイルを再読み込み</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(どの改行コードでも読み込めます。)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(未保存)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>区切り文字は ASCII 1 文字に限られます。&lt;br&gt;&lt;strong&gt;(auto)&lt;/strong&gt;、&lt;strong&gt;タブ&lt;/strong&gt;、&lt;strong&gt;スペース&lt;/strong&gt;、&lt;strong&gt;(なし)&lt;/strong&gt; を選択することもできます。</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>ファイル名を変更</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>新しいファイル名:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>ファイル名を空にすることはできません。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln 列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>行 %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>列 %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>フィルターマネージャー</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>非表示の行と列</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>すべてのフィルターを削除</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>フィルターを更新</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>選択セルの内容で選択列をフィルター</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>フィルターを追加</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>すべての範囲を再表示 (非表示範囲リストをクリア)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>選択行を非表示</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>選択列を非表示</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>非表示範囲を追加</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>場所 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>パターン %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>大文字と小文字を区別 (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>正規表現 (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>単語単位で一致 (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>セル全体で一致 (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>選択セル内でのみ一致 (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>一致を強調表示 (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>置換をプレビュー (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>次を置換</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>前を置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>「%1」に一致するものは見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>リモートサーバーが接続を拒否しました (サーバーが要求を受け付けていません)。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>応答全体の受信と処理が終わる前に、リモートサーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>リモートホスト名が見つかりませんでした (無効なホスト名)。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>リモートサーバーへの接続がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>操作は完了する前にキャンセルされました。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS ハンドシェイクに失敗し、暗号化された通信路を確立できませんでした。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>ネットワークから切断されたため接続が切れました。ただし、システムは別のアクセスポイントへのローミングを開始しています。要求を再送信してください。接続が再確立され次第、処理されます。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>ネットワークからの切断またはネットワークの起動失敗により、接続が切れました。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>プラットフォームのポリシーにより、バックグラウンドでの要求は現在許可されていません。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>リダイレクトをたどる間に上限に達しました。上限はデフォルトで 50 です。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>リダイレクトをたどる間に、暗号化されたプロトコル (https) から暗号化されていないプロトコル (http) へのリダイレクトが検出されました</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>ネットワーク関連の不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>プロキシサーバーへの接続が拒否されました (プロキシサーバーが要求を受け付けていません)。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>応答全体の受信と処理が終わる前に、プロキシサーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>プロキシのホスト名が見つかりませんでした (無効なプロキシホスト名)。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>プロキシへの接続がタイムアウトしたか、プロキシが送信された要求に時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>プロキシは要求に応じるために認証を必要としますが、提示された資格情報 (ある場合) を受け付けませんでした。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>プロキシ関連の不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>リモートコンテンツへのアクセスが拒否されました (HTTP エラー 403 に相当)。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>リモートコンテンツに対して要求された操作は許可されていません。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>リモートコンテンツがサーバー上に見つかりませんでした (HTTP エラー 404 に相当)。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>リモートサーバーはコンテンツの提供に認証を必要としますが、提示された資格情報 (ある場合) は受け付けられませんでした。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>要求を再送信する必要がありましたが、失敗しました (アップロードするデータを再度読み取れなかった場合など)。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>リソースの現在の状態と競合するため、要求を完了できませんでした。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>要求されたリソースはサーバー上で利用できなくなりました。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>リモートコンテンツに関連する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>プロトコルが不明なため、ネットワークアクセス API は要求に応じられません。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>要求された操作はこのプロトコルでは無効です。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>プロトコルの障害が検出されました (解析エラー、無効または予期しない応答など)。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>サーバーで予期しない状態が発生したため、要求を実行できませんでした。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>サーバーは要求の実行に必要な機能をサポートしていません。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>サーバーは現在、要求を処理できません。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>サーバーの応答に関連する不明なエラーが検出されました。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>インポート - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>ここにファイルを</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>ドラッグ＆ドロップしてください。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>インポート元</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>テーブルのパラメーター</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコーディング:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析方式:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>ローカルファイルを元のフォルダーに保存</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>インポートオプション</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>インポート後にファイルを開く</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>元のファイル構成を保持</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>フォルダーに保存</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>インポートしています...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>次のソースは JSON でも XML でもないため、インポートできません:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>次のファイルに書き込めませんでした:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>次のソースにはテーブルがないため、インポートされませんでした:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>次のソースはテーブルが大きくなりすぎるため、インポートされませんでした:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>次のソースは完全には読み込めませんでした。テーブルには読み込めた分が入っています:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON ファイル (*.json);;XML ファイル (*.xml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>開くファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロードしています</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>ソースが大きすぎます</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>%1 のソースは大きすぎるためインポートできません: ダウンロードできるのは最大 %2 です。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>ネットワークエラーが発生しました:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>開くファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>テーブルファイル (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 ファイル (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ ファイル (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>拡張子なし (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>このファイルは「列の比較と照合」で開かれています。閉じると、そのウィンドウから取り除かれます。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>保存しない場合、変更は失われます。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>ファイルが存在しません。先に保存してください。</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>ファイルを移動できませんでした。</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>ファイル名を変更できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>ファイル %1 を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>削除しない(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>このファイルは外部で変更されました。</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>再読み込みしますか?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>%1 の未保存の変更は失われます。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>再読み込みしない(&amp;N)</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>ファイル %1 は別のプログラムによって削除または移動されました。</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>開いたままにする(&amp;K)</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>このビルドには Web サイトが設定されていません。</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>区切り文字のコマンド:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>エンコーディングのコマンド:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>ファイルモードのコマンド:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>フィルターのコマンド:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>テーブルサイズのコマンド:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>サイドバーを開く/閉じる (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>ファイルのプロパティを開く/閉じる (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>最近使ったファイルを開く(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み(&amp;U)</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>保存オプション(&amp;B)</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>ファイルの場所の情報(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>データ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>転置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大文字と小文字(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数値(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>日付と時刻(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>削除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>複製(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>複数セル(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>文字列操作(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>フィルター(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>非表示/再表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>テーブルサイズ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>グリッドサイズ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>ヘッダー(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>ジャンプ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>環境設定(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>お問い合わせ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>新しいファイルのサイズが大きいです (%1 MB)。</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>どのように開きますか?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>編集モード(&amp;E)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>開かない(&amp;N)</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>このファイルのサイズが大きいです (%1 MB)。</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>読み取り専用モードで開きますか?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>読み取り専用で開く(&amp;R)</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>編集モードで開く(&amp;E)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>%1 を開けるプログラムがありません: デスクトップに対応するハンドラーがなく、$VISUAL と $EDITOR のどちらもエディター (およびそれを実行する端末エミュレーター) を指定していません。「テキストエディターを設定」で選択してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>%3 で %2 を開くために「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>選択した CLI コマンドには構文がありません。</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>CLI コマンドは実行されませんでした: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>ターミナルは別のコマンドを実行中です。</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>フィルター: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>区切り文字: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>区切り文字 (読み込み、保存): %1、%2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>選択: %1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>セルの文字数: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>フォントを選択:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>テーマを選択:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>言語を選択:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>テキストはスペースで区切ります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;スペースを含むテキストは二重引用符で囲みます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;二重引用符を含むテキストでは、エスケープ文字として \ を使います (例: \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;数値の場合、1 つ目の数値が最初の値、2 つ目の数値が間隔です。</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>すべてのセルに同じテキスト。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>セルごとに異なるテキスト。</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>先頭に追加する方法を選択:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>末尾に追加する方法を選択:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>先頭に追加するテキスト:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>末尾に追加するテキスト:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>選択セルを埋める連続データ:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>末尾に追加する連続データ:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>先頭に追加する連続データ:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>最初の ID 番号:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>ファイルが外部で変更されたときの動作:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動的に再読み込みする。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>どうするか確認する。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>無視する (何もしない)。</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日付の順序:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>月 日 年</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>日 月 年</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>年 月 日</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>数値形式:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>小数点にドットを使用</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小数点にカンマを使用</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(現在のファイル)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>新しい列を挿入</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>既存の列を上書き</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>データの書き込み先のファイルを選択:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>データの参照元のファイルを選択:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>現在のファイルの場合は Enter を押します。</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>書き込み先のキー列を入力:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>参照元のキー列を入力:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>最初の列の場合は、空欄のまま Enter を押します。</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>選択列の場合は、空欄のまま Enter を押します。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>参照元の値の列を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;キー列以外のすべての列の場合は * と入力します。</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>書き込み先の値の列を入力:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>キー列の次の列の場合は、空欄のまま Enter を押します。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>新しい列を挿入しますか、それとも既存の列を上書きしますか?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>乱数の範囲または値を入力:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>ガイド:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;0 から 100 の場合は Enter を押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;数値を 1 つ入力すると、0 からその数値までの範囲になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;範囲: 最小値と最大値を &lt;b&gt;-&lt;/b&gt; で区切ります。例: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;個別の値: カンマまたはスペースで区切ります。例: &lt;b&gt;1,3,5&lt;/b&gt; または &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;範囲と個別の値を混在させることもできます。例: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;複数の範囲を指定することもできます。例: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;数値は一様分布に従って決まります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;0.0 から 10.0 の場合は Enter を押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;数値を 1 つ入力すると、0.0 からその数値までの範囲になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;範囲: 最小値と最大値を &lt;b&gt;-&lt;/b&gt; で区切ります。例: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;個別の値: カンマまたはスペースで区切ります。例: &lt;b&gt;1.2,3.6,5&lt;/b&gt; または &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;複数の範囲を指定できます。例: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;範囲と個別の値を混在させることはできません。混在させた場合、個別の値は無視されます。</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>カンマやスペースなど。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;区切り文字なしの場合は Enter を押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;改行の場合は &lt;b&gt;\n&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;タブの場合は &lt;b&gt;\t&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>区切り文字を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;最初の 4 文字を残すには &lt;b&gt;4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;最後の 4 文字以外を残すには &lt;b&gt;-4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>インデックスを入力:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>有効なインデックスを 1 つ入力してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;最後の 4 文字を残すには &lt;b&gt;4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;最初の 4 文字以外を残すには &lt;b&gt;-4&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>数値はスペースで区切ります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;インデックス:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;正の数は左からのインデックスです (最初の文字のインデックスは 0)。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;負の数は右からのインデックスです (最後の文字のインデックスは -1)。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;文字数:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;正の数はインデックスから右側の文字を残します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;負の数はインデックスから左側の文字を残します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;例: 入力が &lt;b&gt;2 5&lt;/b&gt; の場合:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;例: 入力が &lt;b&gt;-5 3&lt;/b&gt; の場合:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;例: 入力が &lt;b&gt;7 -4&lt;/b&gt; の場合:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>インデックスと文字数を入力:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>インデックスと文字数の 2 つの数値を入力してください。</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動検出された形式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>例: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 形式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>例: 2020-04-10T08:57:02Z (T と Z は省略可、ミリ秒も可)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 形式 (日付のみ)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>例: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix エポック時間 (秒)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>例: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix エポック時間 (ミリ秒)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>例: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 形式</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>例: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>例: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;年: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;月: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;日: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;時: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5、24 時間制のみ), &lt;b&gt;HH&lt;/b&gt; (05、24 時間制のみ)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;分: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;秒: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;秒の小数部: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;ミリ秒: &lt;b&gt;z&lt;/b&gt; または &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;午前/午後: &lt;b&gt;AP&lt;/b&gt; または &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; または &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;解析させたくないテキストは二重引用符で囲みます。エスケープ文字は \ です。</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>変換元の形式を選択:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>自動検出された形式の場合は Enter を押します。</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>新しい日付形式を入力:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>現在の日付形式を入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;例: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>ガイド (例は現在の日時 %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>変換先の形式を選択:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>カスタム形式の場合は Enter を押します。</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>現在の日付/時刻の形式を選択:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>例: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>日付/時刻の形式を入力:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(数値は現在、逆の形式であるとみなします。)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>例: 42137.24 または 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>例: 42137,24 または 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>カスタムドメインを入力</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>地図のドメインを選択:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>検索エンジンのドメインを選択:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>例: google.de/maps のような国別ドメイン</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>例: google.de のような国別ドメイン</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>カスタムの地図ドメインを入力:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>カスタムの検索エンジンドメインを入力:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>例: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;リソースとパラメーターキーを含めることもできます: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;含めない場合は &lt;b&gt;/search?q=&lt;/b&gt; とみなされます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; や &lt;b&gt;www.&lt;/b&gt; を含めることもできます。</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>エンコーディングを設定:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>解析方式を選択:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>改行コードを設定:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>区切り文字を設定:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>区切り文字は ASCII 1 文字に限られます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;区切り文字なしの場合は Enter を押します。すべてのデータが列 0 に表示されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;タブの場合は &lt;b&gt;\t&lt;/b&gt; または &lt;b&gt;tab&lt;/b&gt; と入力します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;スペースの場合は、スペース、&lt;b&gt;\s&lt;/b&gt;、&lt;b&gt;space&lt;/b&gt; のいずれかを入力します。</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>複製後のファイル名:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>元のファイルとは異なる名前を指定してください。</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>最近使ったファイルを開く:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>ファイル名を変更:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>新しいフィルターを追加</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>フィルターを編集:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>フィルターをクリア:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; はワイルドカード文字です。例: &lt;b&gt;abc*&lt;/b&gt; は &lt;b&gt;abcdef&lt;/b&gt; に一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; と &lt;b&gt;&amp;&lt;/b&gt; は OR 演算子と AND 演算子です。例: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; は &lt;b&gt;def123abc&lt;/b&gt; や &lt;b&gt;ghi&lt;/b&gt; に一致しますが、&lt;b&gt;abc&lt;/b&gt; や &lt;b&gt;def&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) は条件を満たさない語句にのみ一致します。例: &lt;b&gt;!*abc*&lt;/b&gt; は &lt;b&gt;def&lt;/b&gt; に一致しますが、&lt;b&gt;abcdef&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; と &lt;b&gt;&amp;gt;&lt;/b&gt; は「より小さい」と「より大きい」です。例: &lt;b&gt;&amp;lt;50&lt;/b&gt; は &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; と &lt;b&gt;&amp;gt;=&lt;/b&gt; は「以下」と「以上」です。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;&amp;lt;=50&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;30&lt;/b&gt; に一致しますが、&lt;b&gt;70&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;50+&lt;/b&gt; は &lt;b&gt;50&lt;/b&gt; と &lt;b&gt;70&lt;/b&gt; に一致しますが、&lt;b&gt;30&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 2 つの数値の間の &lt;b&gt;-&lt;/b&gt; は、その 2 つの数値の間 (両端を含む) の数値に一致します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;例: &lt;b&gt;0-10&lt;/b&gt; は &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt;、&lt;b&gt;10&lt;/b&gt; に一致しますが、&lt;b&gt;12&lt;/b&gt; には一致しません。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 先頭の文字が &lt;b&gt;#&lt;/b&gt; の場合は正規表現を使い、上記の構文はすべて無視します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; はエスケープ文字です。上記の文字に一致させるときに使います (例: &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt;、&lt;b&gt;\#&lt;/b&gt;)。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;注: &lt;b&gt;#&lt;/b&gt; をエスケープする必要があるのは、先頭の文字の場合だけです。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;正規表現以外では、大文字と小文字は区別されません。フィルター文字列の前後のスペースは無視されます。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; または &lt;b&gt;G&lt;/b&gt; -&gt; 列 G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、または &lt;b&gt;col8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;col8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; または &lt;b&gt;row25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>フィルターする列または行:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>列または行:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>非表示にする行/列:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; または &lt;b&gt;r25&lt;/b&gt; -&gt; 行 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt;、または &lt;b&gt;row1-5&lt;/b&gt; -&gt; 行 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; または &lt;b&gt;A&lt;/b&gt; -&gt; 列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 行 1-5、列 A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt;、または &lt;b&gt;column 8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt;、または &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 列 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 行 1-5、列 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; 列 A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; 列 A、C、E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt;、または &lt;b&gt;column 8&lt;/b&gt; -&gt; 列 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt;、または &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 列 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; または &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 列 1、3、5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 行 1、3、5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>ジャンプ先のセル:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>ジャンプ先の列:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>ジャンプ先のファイル:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>閉じるフォルダー:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>0 以上の整数を入力してください。</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>1 以上の整数を入力してください。</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>%1 から %2 までの数値を入力してください。</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>デフォルトの列の幅を設定:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>列の幅が無効です。0 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>デフォルトの行の高さを設定:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>行の高さが無効です。0 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>読み取り専用モードを確認する最小ファイルサイズ (MB):</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>テーブルの最小列数:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>テーブルの最小行数:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>バッファー列数:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>バッファー行数:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>文字サイズ (整数):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>列の幅の最大値を設定:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>列の幅の最大値が無効です。0 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>行の高さの最大値を設定:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>行の高さの最大値が無効です。0 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>選択列の幅を設定:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>選択行の高さを設定:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>先頭列の番号:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>先頭行の番号:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>ヘッダー列の数:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>ヘッダー行の数:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小数点以下の桁数:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>合計桁数:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>移動先のセル:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Shift キーを押しながらセルを左クリックし、別の場所へドラッグして移動することもできます。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>次の列の左へ移動:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>次の行のすぐ上へ移動:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>次のセルまで選択:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 行 25、現在の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; または &lt;b&gt;8a&lt;/b&gt; -&gt; 行 8、列 A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;、&lt;b&gt;ab25&lt;/b&gt;、または &lt;b&gt;ab, 25&lt;/b&gt; -&gt; 行 25、列 AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;、&lt;b&gt;r25&lt;/b&gt;、または &lt;b&gt;row25&lt;/b&gt; -&gt; 行 25、現在の列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;col8&lt;/b&gt; -&gt; 列 8、現在の行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;、&lt;b&gt;r25, c8&lt;/b&gt;、または &lt;b&gt;c8 25&lt;/b&gt; -&gt; 行 25、列 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>テーブルにそれほど多くの行/列を追加することはできません。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>行数 (または列数 - 下の例を参照):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>列数 (または行数 - 下の例を参照):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; または &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; または &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 行</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(形状が定義されていません)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>セルの内容の複製先:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>区切り文字で分割</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>インデックスで分割</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>分割方法を選択:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>区切り文字を入力:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>カンマやスペースなど。なしの場合は Enter を押します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;なしの場合は 1 文字ずつ分割します。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>インデックスを入力:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;例: 入力が &lt;b&gt;2 4 -3&lt;/b&gt; の場合:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>有効なインデックスを入力してください。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>読み取り専用
モード(&amp;R)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 数値の後の &lt;b&gt;+&lt;/b&gt; と &lt;b&gt;-&lt;/b&gt; も「以上」と「以下」を表します。</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 は区切り文字を引用符で囲んだヒアドキュメントの中では展開されないため使えません。区切り文字は引用符なしで書いてください。</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 には NUL 文字が含まれています。NUL 文字はどのコマンドにも渡せません。</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 は %2 KiB あり、入れ子のシェルが受け取れる量 (%3 KiB) を超えています。</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 は後ろのコマンドにパイプで渡されるヒアドキュメントの中にあり、コードとして読まれるおそれがあります。パイプとそのシェルはヒアドキュメントの行に書いてください。</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 は %2 のオプションに付けたスクリプトの中にあります。オプションとスクリプトは -c &apos;script&apos; のように 2 つの語に分けて書いてください。</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 は %2 が環境変数なしで起動するシェルに渡ります。そのシェルでは変数 %3 は空です。</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 は入れ子のスクリプトの中にさらに入れ子になったシェルスクリプトのコマンド置換の中にあり、コードとして実行されてしまいます。コマンド置換は、そのスクリプトを実行するシェルで行ってください。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n セル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln 列</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>選択: %1、%2</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source> (%1 x %2)</source>
        <translation> (%1 × %2)</translation>
    </message>
    <message>
        <source>space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>カンマ (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>セミコロン (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>コロン (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>パイプ (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>ピリオド (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>ハイフン (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>スラッシュ (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>バックスラッシュ (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>ユニット区切り文字</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(行または列が選択されていません)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 は整数ではありません。%2 はこれを算術式または変数名として読み、そこでは a[$(command)] がコマンドを実行します。そこに置けるのは整数だけです。</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 は %2 が別のマシンで実行するシェルに渡り、そのシェルはこれをコードとして読み、値を受け取りません。</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 は、%2 がデータとして受け取ることが確認されていない位置にあるため、%2 が値をコードや名前として読むおそれがあります。代わりに、プログラムは環境変数から値を読み取れます。例: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 は標準入力から %2 に渡りますが、%2 が入力をデータとして読むことは確認されていないため、値がコードとして実行されるおそれがあります。代わりに、プログラムは環境変数から値を読み取れます。例: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 はコマンド名の中にあるため、値によって実行されるプログラムが決まってしまいます。コマンドにはプログラム名を書き、値は引数として渡してください。</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>シェルが %1 をどう読むかを Quillgrid は確実には判断できないため、値がコードとして実行されるおそれのあるこのコマンドには %2 を入れません。%2 は %1 の外で使うか、%1 を使わずにコマンドを書いてください。</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>CLI コマンドは実行されませんでした。理由は「Terminal」タブに表示されています。</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 は「%3」で始まるため、%2 がオプションや演算子として読むおそれがあります。値がそこでデータとして扱われるのは、英字、数字、/、.、_、~ のいずれかで始まる場合か、%2 がオプションを終える -- の後に置いた場合だけです。プログラムは環境変数から値を読み取ることもできます。例: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 は環境変数 %2 に入りますが、このコマンドのプログラムはこの変数をコマンドラインとして読むおそれがあります。プログラムは値を %3 として受け取ります。変数が値をデータとして使う箇所には、&quot;$%3&quot; を単一引用符の中に書いてください:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 は、%2 が値の指すものをスクリプトやコマンドとして実行する位置にあるため、値によって実行されるコードが決まってしまいます。スクリプトはコマンドの中で指定し、値は環境変数から読み取らせてください。例: %3</translation>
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
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>結合結果の書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合をキャンセルしました。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>結合するファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>この結合設定では行が生成されませんでした。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>結合には有効なファイルが 2 つ以上必要です。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>結合結果のファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>一時フォルダーが存在しません</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>結合結果のファイルを確定できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>ファイルの結合 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>結合するファイル</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>結合オプション</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>出力のプレビュー</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>結合の設定を始めるには、ファイルを 2 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>列 (キー列にチェック)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>現在のファイルのパラメーター</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコーディング:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析方式:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>ヘッダー行:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>現在のファイルのプレビュー</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>レコードの選択</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>有効にするにはキー列を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>和集合</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>積集合</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>行の順序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>ファイルの一覧順</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>列の競合</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>すべての列を含める</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>値を連結</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>1 つを選択</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>数値を特別に処理</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>優先するファイル</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>最初の空でない値</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>現在のファイルのプレビュー - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (一部省略)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>結合をプレビューするには、ファイルを 2 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>プレビューのエラー: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(プレビュー用にファイルの一部を省略しているため、最終結果は異なる場合があります)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>プレビューを更新しました。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>結合するファイルを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>結合しています...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>結合に失敗しました。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>ファイルを結合しています...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合をキャンセルしました。</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>結合をキャンセルしています...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 は対応していないファイル形式です。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 は既に一覧にあります。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 を追加しました</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>結合するファイルを追加</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>開いているタブ、最近使ったファイル、サイドバーのフォルダーから選択します。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>対応ファイル (%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>結合するファイルを選択</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>このファイルを一覧から外す</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 を一覧から外しました</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>次のファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>上書きしない(&amp;N)</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>選択列を追加</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データを更新</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>データをクリア</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>左と上を入れ替え</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左ヘッダー</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>上ヘッダー</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>集計方法</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>ピボットテーブルを計算しています...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>このピボットテーブルは大きすぎて表示できません: %1 行 × %2 列。&lt;br&gt;異なる値の少ない列をヘッダーに選んでください。</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>ピボットテーブルの計算を中止しました。</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>テーブルを表示するには、ヘッダーリストのいずれかとデータリストに項目を追加してください。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>テーブルを表示するには、データリストに項目を追加してください。</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>テーブルを表示するには、左ヘッダーまたは上ヘッダーのリストに項目を追加してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; ボタンを使ってください。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>選択列を追加</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>集計方法を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;また、集計方法を 1 つ以上選択してください。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>環境設定 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>ファイル拡張子のオプション</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>印刷 - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>PDF ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>フォルダーが存在し、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>印刷に失敗しました</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>印刷を開始できませんでした。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>プリンターの接続と設定を確認してください。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF を作成しました</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>PDF ファイルを正常に作成しました。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>ファイルまたはそのファイルがあるフォルダーを開きますか?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>用紙サイズ:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>印刷の向き:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>余白:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>出力ファイル:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>部単位で印刷</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>両面印刷:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>ページ範囲:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>現在のページ</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>例: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>選択行</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択列</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>選択範囲のみ:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV オプション</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>ヘッダー行</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>ヘッダー列</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>行ラベル</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>列ラベル</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>行の枠線</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>列の枠線</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>垂直方向</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>行方向</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>列方向</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>ファイルのタイトル</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>ヘッダー:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>枠線:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>ページ中央に配置:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>ページの順序:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>その他:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>長辺とじ (縦)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短辺とじ (横)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ファイルへ出力 (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>列のテキストが多すぎて比較できません。</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>列 A のファイルが選択されていません。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>A の列が選択されていません。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>列 B のファイルが選択されていません。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>B の列が選択されていません。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>分割をキャンセルしました。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>分割ファイルの書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>分割するテーブルがありません。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>出力フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>出力フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割で出力ファイルが作成されませんでした。</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>その場所には既にファイルがあります。上書きしますか?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>上書きしない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>True</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>編集可能</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>保持する</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>保持しない</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>区別する</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>区別しない</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>英字</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>網掛けあり</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>網掛けなし</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>強調表示あり</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>強調表示なし</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>スナップする</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>スナップしない</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>自動調整する</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>自動調整しない</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>固定する</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>固定しない</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>検出する</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>検出しない</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>列の幅の自動調整</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>行の高さの自動調整</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>大文字と小文字を区別した並べ替え</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日付の順序</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>デフォルトの列の幅</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>デフォルトの行の高さ</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>ファイルを開くときにインポート可能な形式を検出</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>エディターペインで移動キーを処理</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>アップデートの確認を有効化</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>先頭列の番号</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>先頭行の番号</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>ヘッダー列を固定</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>ヘッダー行を固定</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>ヘッダー列を強調表示</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>ヘッダー行を強調表示</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>アクティブセルの列を強調表示</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>アクティブセルの行を強調表示</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自動調整時の列の幅の最大値</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自動調整時の行の高さの最大値</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>テーブルの最小列数</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>テーブルの最小行数</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>読み取り専用モードを確認する最小ファイルサイズ (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>数値形式</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>バッファー列数</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>バッファー行数</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>ヘッダー列の数</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>ヘッダー行の数</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>オンライン地図</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>ファイルが外部で変更されたときの動作</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>保存時に余分な行/列を削除</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>列を英字で表記</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>再読み込み時に並べ替えとフィルターを保持</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>編集ごとに保存</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>末尾の区切り文字付きで保存</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>検索エンジン</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>1 列おきに網掛け</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>1 行おきに網掛け</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>列ラベルを表示</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>行ラベルを表示</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>タブバーを表示</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>スクロール後に列へスナップ</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>スクロール後に行へスナップ</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>テキストエディター</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>デスクトップのデフォルト</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>プログラムが選択されていません: デスクトップでそのファイルに関連付けられたプログラムで開きます。</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 (ターミナルで実行)</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>プログラムが選択されておらず、デスクトップのハンドラーもありません: %1 ($VISUAL または $EDITOR) が %2 でファイルを開きます。</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>プログラムが選択されておらず、デスクトップのハンドラーもなく、$VISUAL と $EDITOR のどちらもエディターを指定していません: ボタンでプログラムを選択してください。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>グローバル設定</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>グローバル設定はすぐにすべてのファイルに適用されます。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>テーブルのデフォルト設定</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>テーブルのデフォルト設定は、新しく開いたファイルにのみ適用されます。&lt;br&gt;現在のファイルの設定を変更するには、ファイルのプロパティペインを使ってください。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>デフォルトの設定に戻す</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動的に再読み込みする。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>どうするか確認する。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>無視する (何もしない)。</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>小数点にドットを使用 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>小数点にカンマを使用 (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>| 文字で区切ると、1 つのコマンドに複数のショートカットを割り当てられます。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>デフォルトのショートカットに戻す</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>ファイルを一覧表示しています...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>ファイルを一覧表示しています... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開いているファイル</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>サイドバーを非表示</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>開いているファイルを表示</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>開いているファイルを非表示</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>フォルダーを非表示</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>並べ替えています...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>並べ替えを元に戻す処理をキャンセルしています...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>並べ替えをキャンセルしています...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>並べ替えを元に戻しています...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(スペース)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(括弧で囲む)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>ファイルの分割 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>分割に失敗しました</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>分割設定が無効です</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>分割設定が無効です。続行すると、%1 は分割されません。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>と</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>次のファイルは既に存在します:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;どうしますか?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>上書きする(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>番号を付ける(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>分割元のテーブルがありません。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>分割を実行できません。</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>書き込んだファイル:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>書き込めなかったファイル:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割で出力ファイルが作成されませんでした。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>ファイルを分割しています...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>均等に分割</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>範囲を指定</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>区切り行</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>ファイルあたりの行数</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>ファイルサイズ (概算)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>ファイルあたりの列数</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>開始行 (スペースまたはカンマで区切る):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>開始列 (スペースまたはカンマで区切る):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>例: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>指定しない場合も 0 が含まれるものとみなします。</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>選択行を使用</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>選択列を使用</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>グループ化する列:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>値でグループ化</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>値が変わるたびに</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>同じ値の項目をまとめる</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>先頭の文字でグループ化</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明示的に指定 (スペースまたはカンマで区切る)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>グループあたりの文字数</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>数値でグループ化</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>空の行</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等しい</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>含む</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>ファイルのパラメーター</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>元のファイルのパラメーターを引き継ぐ</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>エンコーディング:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>改行コード:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析方式:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>行方向</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>列方向</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>行/列のインデックス別</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>グループ別</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>追加するテキストの位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>分割後の動作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>分割後にファイルを開く</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>行の分割数</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>列の分割数</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>列を選択</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>列の名前を入力:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>データ数</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>平均</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>分散</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>最大</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20 パーセンタイル</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40 パーセンタイル</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60 パーセンタイル</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80 パーセンタイル</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列タイトル</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データを更新</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>データのない列を非表示</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選択列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>すべての列</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>選択セル</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>列ごとの選択範囲</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>統計を計算しています...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>%1 への変更を保存しますか?
保存しない場合、変更は失われます。</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>合計: -      平均: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>合計: %1      平均: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>%1 件の Web 検索を開きますか?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>有効なメールアドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 件のリンクを開きますか?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>ローカルファイル %1 を開きますか?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>貼り付けるセルを収めるほどテーブルを拡張できません。</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>置換しています...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>重複行を検索しています...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>重複列を検索しています...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>すべての出力をコピー</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>最後のコマンドと出力をコピー</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>コマンド履歴をコピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>コマンド履歴をクリア</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>実行中のコマンドを強制終了</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>新しいターミナルセッションを開始</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>現在のファイルのフォルダーへ移動</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>出力を保存...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>作業フォルダーを開く</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>作業フォルダーのパスをコピー</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>ターミナルの出力を保存</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>ターミナルの出力を %1 に保存できません。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>作業フォルダー %1 が存在しません。</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>ファイル分析 - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>編集するコマンドがありません。</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>複製するコマンドがありません。</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>実行する CLI コマンドを選択:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>実行するコマンドがありません。</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>削除する CLI コマンドを選択:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>削除するコマンドがありません。</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>これは %1 ファイルのようです。</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>インポートしますか?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>次のファイルはインポートできます。</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>インポートしますか?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>インポートしない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>これは大きなファイルです。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>読み込みに時間がかかる場合があります。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>エクスポートウィンドウを開いてもよろしいですか?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>読み込みに時間がかかり、大量の用紙を使う場合があります。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>印刷ウィンドウを開いてもよろしいですか?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>開かない(&amp;N)</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>結合で結果を作成できませんでした。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>結合をキャンセルしました。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>結合でテーブルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>結合が完了しました。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>結合結果を開けませんでした。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>結合したテーブルを開いています...</translation>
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
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>テーブル全体</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選択した値</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>同じ列</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>選択列</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>選択した値のみ表示</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>選択した値を除外</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>フィルターを削除</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>桁区切り記号を使用</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>空のセルを除外</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>データを更新</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>一意の値を計算しています...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation>UTF-16</translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation>UTF-16BE</translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation>UTF-16LE</translation>
    </message>
    <message>
        <source>UTF-32</source>
        <translation>UTF-32</translation>
    </message>
    <message>
        <source>UTF-32LE</source>
        <translation>UTF-32LE</translation>
    </message>
    <message>
        <source>UTF-32BE</source>
        <translation>UTF-32BE</translation>
    </message>
    <message>
        <source>ISO 8859-1 (Western European)</source>
        <translation>ISO 8859-1 (西ヨーロッパ)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (中央ヨーロッパ)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (南ヨーロッパ)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (北ヨーロッパ)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (ラテン/キリル)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (ラテン/アラビア)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (ラテン/ギリシャ)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (ラテン/ヘブライ)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (トルコ語)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (北欧)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (バルト)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (ケルト)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (南東ヨーロッパ)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (中央ヨーロッパ)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (キリル)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (西ヨーロッパ、ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (ギリシャ語)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (トルコ語)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (ヘブライ語)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (アラビア語)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (バルト)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (ベトナム語)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (韓国語)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (韓国語)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (日本語)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (日本語)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (日本語)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (中国語)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (中国語)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (中国語)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ウクライナ語)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (ロシア語)</translation>
    </message>
    <message>
        <source>Windows (CR LF)</source>
        <translation>Windows (CR LF)</translation>
    </message>
    <message>
        <source>Mac/Linux (LF)</source>
        <translation>Mac/Linux (LF)</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Unix</source>
        <translation>Unix</translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation>レコード区切り文字</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Delimiter Only</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>All Quotes</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Sparse Quotes</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>ASCII Separated Values</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>無効な解析方式</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI コマンド</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>フィルターマネージャー</translation>
    </message>
</context>
</TS>
