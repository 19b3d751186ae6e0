<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>版本 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>致謝：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1。已隨附程式庫檔案。&lt;a href=&quot;%2&quot;&gt;原始碼在此&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication。&lt;a href=&quot;%1&quot;&gt;連結&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>檔案分析</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>目前沒有可用的更新。</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>版本 %1 已可供下載。
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>啟動時不要再提醒我這個版本。</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>檢查更新 - 網路錯誤</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>正在套用篩選條件...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>正在復原篩選條件...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>變更記錄 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation>將座標軸重設為預設值</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存為檔案</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>顯示 X 軸刻度</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>顯示 X 軸格線</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>顯示 Y 軸刻度</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>顯示 Y 軸格線</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>顯示圖例</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>列印錯誤</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>無法開始列印。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>無法讀取 %1。已將其保留為 %2。</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>無法將 CLI 命令儲存到 %1。</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>已儲存 CLI 命令「%1」，但照目前的寫法不會執行：%2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>欄位數</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>非空白欄位數</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>空白欄位數</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>非空白欄位百分比</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>最小欄位長度</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>最大欄位長度</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>欄標題</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有欄</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>正在計算分析結果...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未選取檔案</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前檔案</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析標準：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>選擇欄</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支援的檔案 (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>從開啟的分頁、最近使用的檔案或側邊欄資料夾中選擇。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>輸入欄的名稱：</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>欄 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>預覽 - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation>（顯示 %2 列中的 %1 列）</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>開新檔案(&amp;N)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>開新視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案(&amp;O)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>開啟最近使用的檔案(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案(&amp;S)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>另存新檔(&amp;A)</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>另存可見資料(&amp;V)</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>儲存所有檔案</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>關閉檔案(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>關閉所有檔案</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>關閉資料夾</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>從 JSON 或 XML 匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>匯出為 JSON 或 XML(&amp;X)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>匯出為 PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>以不同參數重新載入檔案</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>設定檔案儲存參數</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>將檔案路徑複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>將資料夾路徑複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>將檔案名稱複製到剪貼簿</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>分割檔案</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>建立檔案副本(&amp;L)</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移動檔案</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>刪除檔案(&amp;D)</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>在檔案管理員中顯示檔案(&amp;H)</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>在檔案所在資料夾開啟外部終端機(&amp;T)</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>在文字編輯器中開啟檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>剪下儲存格(&amp;T)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>複製儲存格(&amp;C)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>連同標題複製儲存格</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>貼上儲存格(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>編輯選取的儲存格(&amp;E)</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>停止編輯(&amp;S)</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>將儲存格內容上移</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>將儲存格內容下移</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>將儲存格內容左移</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>將儲存格內容右移</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>將列上移</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>將列下移</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>將欄左移</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>將欄右移</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>將儲存格內容移至...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>將列移至指定列的正上方...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>將欄移至指定欄的左側...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>在上方插入列</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>在左側插入欄</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>在下方插入列</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>在右側插入欄</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>在上方多次插入列</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>在左側多次插入欄</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>插入儲存格，該列其餘部分右移</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>插入儲存格，該欄其餘部分下移</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>轉置表格</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>轉置選取的儲存格</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>轉換為大寫</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>轉換為小寫</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>轉換為字首大寫</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>轉換為大駝峰式</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>轉換為小駝峰式</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>轉換為大寫蛇形式</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>轉換為小寫蛇形式</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>轉換為首字母縮寫</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整數補零</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>轉換數字格式</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>移除前導零</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>在選取的儲存格中填入隨機整數</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>在選取的儲存格中填入隨機小數（浮點數）</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>設定小數位數</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>轉換日期/時間格式</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>在選取的儲存格中填入目前的日期/時間戳記</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>清除儲存格內容</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>移除列</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>移除欄</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>移除重複的列</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>移除重複的欄</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>移除重複的列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>移除重複的欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>移除空白列</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>移除空白欄</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>移除空白列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>移除空白欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>移除選取的儲存格，該列其餘部分左移</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>移除選取的儲存格，該欄其餘部分上移</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>移除選取的儲存格及所在列的其餘部分</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>移除選取的儲存格及所在欄的其餘部分</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>移除所有篩選掉和隱藏的資料</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>排序選取的欄 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>排序選取的欄 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>排序選取的列 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>排序選取的列 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>水平排序選取的儲存格 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>水平排序選取的儲存格 - 遞減</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>垂直排序選取的儲存格 - 遞增</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>垂直排序選取的儲存格 - 遞減</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>將儲存格內容複製到...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>將選取的儲存格內容向上複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>將選取的儲存格內容向下複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>將選取的儲存格內容向左複製</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>將選取的儲存格內容向右複製</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>建立列副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>建立欄副本</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>建立多份列副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>建立多份欄副本</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>將主要儲存格內容複製到所有選取的儲存格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>以數列填滿選取的儲存格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>逐列重塑選取的儲存格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>逐欄重塑選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>水平串接選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>垂直串接選取的儲存格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>水平串接選取的儲存格，該列其餘部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>水平分割選取的儲存格</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>垂直分割選取的儲存格</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>水平分割選取的儲存格，該列其餘部分右移</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>只保留選取儲存格的左側部分</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>只保留選取儲存格的中間部分</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>只保留選取儲存格的右側部分</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>新增篩選條件</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>以正規表示式新增篩選條件</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>檢視/編輯篩選條件</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>篩選選取的欄</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>以正規表示式篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>以正規表示式篩選選取的欄</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的列</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的欄</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>從選取的欄中挑選要篩選的值</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>移除個別篩選條件</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有篩選條件</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>重新整理篩選條件</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>隱藏選取的列</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>隱藏選取的欄</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>隱藏選取列以外的所有列</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>隱藏選取欄以外的所有欄</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>隱藏空白列</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>隱藏空白欄</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>顯示所有隱藏的列</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>顯示所有隱藏的欄</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>顯示選取範圍中隱藏的列</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>顯示選取範圍中隱藏的欄</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>顯示空白列</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>顯示空白欄</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>在儲存格內容前加上(&amp;B)</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>在儲存格內容後加上(&amp;A)</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>修剪選取儲存格的空白(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>移除多餘的列和欄(&amp;X)</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>新增或更新 ID 欄(&amp;O)</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>向上選取</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>向下選取</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>向左選取</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>向右選取</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>向上選取一個區塊</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>向下選取一個區塊</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>向左選取一個區塊</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>向右選取一個區塊</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>向上選取到欄的頂端（不含標題）</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>向下選取到欄的底端</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>向左選取到列的開頭（不含標題）</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>向右選取到列的結尾</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>選取整欄</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>選取整欄（不含標題）</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>選取整列</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>選取整列（不含標題）</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>選取整個表格</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>將選取範圍上移</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>將選取範圍下移</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>將選取範圍左移</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>將選取範圍右移</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>將選取範圍上移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>將選取範圍下移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>將選取範圍左移一個區塊</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>將選取範圍右移一個區塊</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>依列反轉選取範圍（不含標題）</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>依欄反轉選取範圍（不含標題）</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>選取重複的列</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>選取重複的欄</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>從主要儲存格選取到...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>選取重複的列（僅依據選取的欄）</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>選取重複的欄（僅依據選取的列）</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>將下一個相符項目加入選取範圍</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>選取所有相符項目</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找(&amp;F)</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>尋找下一個相符項目(&amp;N)</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>尋找上一個相符項目(&amp;P)</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>尋找所有相符項目(&amp;A)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代(&amp;R)</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>取代下一個相符項目(&amp;X)</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>取代上一個相符項目(&amp;V)</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>取代所有相符項目(&amp;L)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>設定選取列的高度</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>設定選取欄的寬度</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>將標題列設定到選取的列為止</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>將標題欄設定到選取的欄為止</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>將標題設定到選取的儲存格為止</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>移除標題列</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>移除標題欄</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>移除所有標題</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>切換凍結標題列和標題欄</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令啟動器(&amp;C)</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>開啟檔案分析視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>統計 - 選取的欄(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>統計 - 所有欄(&amp;T)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>統計 - 選取的儲存格(&amp;L)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>統計 - 選取的儲存格（依欄）(&amp;B)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>欄分析 - 選取的欄(&amp;A)</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>欄分析 - 所有欄(&amp;N)</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>唯一值 - 選取的欄(&amp;U)</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>樞紐分析表 - 選取的欄(&amp;P)</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>圖表 - 選取的欄(&amp;H)</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>欄查閱(&amp;K)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>比較並調和欄</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>新增 CLI 命令</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>編輯 CLI 命令</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>執行 CLI 命令</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>移除 CLI 命令</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>建立 CLI 命令副本</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>前往檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>前往儲存格(&amp;C)</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>依名稱前往欄</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>切換到右側分頁(&amp;R)</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>切換到左側分頁(&amp;L)</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>向上捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>向下捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>向左捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>向右捲動一個畫面</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>捲動到頂端</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>捲動到底端</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>捲動到最左側</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>捲動到最右側</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>向上移動一個畫面</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>向下移動一個畫面</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>向左移動一個畫面</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>向右移動一個畫面</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>前往頂端</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>前往底端</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>前往最左側</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>前往最右側</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>開啟選取的超連結(&amp;H)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>寄送電子郵件至選取的地址(&amp;I)</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>在網路上搜尋選取的字詞(&amp;S)</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>在地圖上搜尋選取的地點(&amp;M)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>編輯設定(&amp;S)</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>編輯鍵盤快速鍵(&amp;K)</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>編輯副檔名選項(&amp;F)</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>開啟偏好設定檔資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>回報錯誤(&amp;B)</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>建議新功能(&amp;F)</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>填寫問卷(&amp;S)</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>一般意見/問題(&amp;G)</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件(&amp;D)</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>開啟教學(&amp;T)</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>將教學還原為預設(&amp;R)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新(&amp;U)</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>檢視變更記錄(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>關閉目前檔案以外的所有檔案</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>切換到分頁 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>切換到分頁 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>切換到分頁 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>切換到分頁 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>切換到分頁 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>切換到分頁 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>切換到分頁 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>切換到分頁 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>切換到分頁 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>切換到分頁 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>以指定分隔符號重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>以指定編碼重新載入檔案</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>以指定解析標準重新載入檔案</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>設定檔案儲存時的分隔符號</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>設定檔案儲存時的換行字元</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>設定檔案儲存時的編碼</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>設定檔案儲存時的解析標準</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>切換儲存時加上結尾分隔符號</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>設定檔案在外部變更時的行為</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>設定文字編輯器</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>切換每次編輯後儲存</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>切換儲存檔案時移除多餘的列/欄</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>切換唯讀</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>設定詢問唯讀模式的最小檔案大小 (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>切換重新載入檔案時保留排序和篩選條件</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>切換讓編輯器窗格接收導覽按鍵</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>設定數字格式</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>設定日期順序</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>切換區分大小寫排序</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>切換顯示分頁列</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>切換顯示側邊欄</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>切換顯示公用程式面板</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>切換顯示側邊欄中開啟的檔案</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>切換顯示側邊欄中的資料夾</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>切換顯示列標籤</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>切換顯示欄標籤</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>切換顯示編輯器窗格</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>設定列的起始編號</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>設定欄的起始編號</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>切換以字母表示欄</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>設定字型</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>設定文字大小</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>設定佈景主題</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>切換隔列加網底</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>切換隔欄加網底</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>切換醒目標示主要儲存格所在列</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>切換醒目標示主要儲存格所在欄</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>切換捲動後對齊列</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>切換捲動後對齊欄</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>設定語言</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>設定表格最少列數</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>設定表格最少欄數</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>設定緩衝列數</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>設定緩衝欄數</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>設定預設列高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>設定預設欄寬</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>設定自動調整的最大列高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>設定自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切換自動調整列高</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切換自動調整欄寬</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>設定標題列數</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>設定標題欄數</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>切換醒目標示標題列</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>切換醒目標示標題欄</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>切換凍結標題列</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>切換凍結標題欄</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>切換顯示底部面板</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>設定搜尋引擎</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>設定線上地圖</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>切換啟用檢查更新</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>切換開啟檔案時偵測可匯入的檔案類型</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>檔案/重新載入</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>檔案/儲存選項</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>檔案/檔案位置資訊</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>資料/移動</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>資料/插入</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>資料/轉置</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>資料/大小寫</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>資料/數字</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>資料/日期和時間</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>資料/移除</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>資料/排序</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>資料/建立副本</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>資料/多儲存格</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>資料/字串處理</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>資料/篩選</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>資料/隱藏/顯示</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>檢視/儲存格大小</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>檢視/標題</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>檢視/表格大小</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>僅在 A 中 (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>A 和 B 中皆有 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>僅在 B 中 (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>比較並調和欄 - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>欄 A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>欄 B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>比較選項</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>修剪空白字元</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>選擇要比較的檔案和欄。</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>復原上一個變更</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>復原所有變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>新增缺少的欄</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>移除 A 中的列</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>移除 B 中的列</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>選取 A 中的儲存格</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>選取 B 中的儲存格</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>將 A 的欄合併到 B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>將 B 的欄合併到 A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>新增目標檔案中不存在的欄</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>移除列</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>選取儲存格</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>將儲存格新增到 B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>將儲存格新增到 A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>將欄合併到 B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>將欄合併到 A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>新增 A 中有但 B 中沒有的欄</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>新增 B 中有但 A 中沒有的欄</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>請為 A 和 B 各選擇一個檔案和欄。</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>正在比較欄...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>已取消比較。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>正在載入欄 %1 的檔案...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>正在為欄 %2 載入 %1...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>已取消載入。</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>比較完成。找到 %n 個唯一值。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>沒有可匯出的表格。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>已取消匯出。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>來源不是 JSON 或 XML。</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>已取消匯入。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>無法寫入「%1」。</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 欄</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>文字在 %n 個容器關閉之前就結束了。</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>從 %1 開始的字串沒有結束。</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>%1 處的 true、false 或 null 不完整。</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>%1 處有非預期的字元。</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>JSON 文字中沒有任何值。</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>JSON 文字只是單一值，而不是物件或陣列。</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>表格將有 %L1 列、%L2 欄，大小約 %3；匯入最多只能寫入 %4。</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>其實體會在文字中增加 %L1 個字元；匯入時從實體最多接受 %L2 個字元。</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>XML 文字在第 %1 行第 %2 欄的格式不正確（%3）；表格為空。</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>第 %2 行第 %3 欄的巢狀層級超過 %1 層；匯入最多讀取 %1 層。</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>到第 %2 行第 %3 欄為止，欄名稱將超過 %1，超出匯入的上限。</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>其文件類型宣告了超過 %L1 個屬性；匯入最多讀取 %L1 個。</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>第 %2 行第 %3 欄有一個元素的屬性超過 %L1 個；匯入時每個元素最多讀取 %L1 個屬性。</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>到第 %2 行第 %3 欄為止，其文件類型的預設值會為元素增加超過 %L1 個屬性；匯入時最多從預設值接受 %L1 個。</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>其實體 %1 包含一個屬性超過 %L2 個的元素；匯入時每個元素最多讀取 %L2 個屬性。</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>相對於其長度，其元素的屬性過多：到第 %2 行第 %3 欄為止，讀取時比較屬性的次數將超過 %L1 次；匯入這樣長度的文字時最多比較 %L1 次。</translation>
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
        <translation>逗號 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>分號 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>垂直線 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>單元分隔字元</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>正在建立欄副本...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>正在復原建立的欄副本...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>來源檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>各來源檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>選擇檔案的儲存位置：</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>選擇這些檔案的儲存位置：</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>選擇要匯出的格式：</translation>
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
        <translation>選擇要匯出的檔案：</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>目前的檔案</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>所有開啟的檔案</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>此次匯出的另一個表格已寫入此檔案。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>下列匯出已成功完成：</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>下列匯出失敗：</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>下列匯出已取消：</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>在檔案管理員中顯示匯出的檔案。</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符號</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>換行字元</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析標準</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>副檔名參數</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>請在下方設定各副檔名的參數。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>還原預設參數</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>不是 JSON 或 XML，無法匯入。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本機檔案）</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1（網址）</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>（無法儲存。檔案類型無效。）</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>（已截斷）</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>資料夾路徑：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小：</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>列數與欄數：</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>唯讀：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列：</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>標題欄：</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自動調整：</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大尺寸 (px)：</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>起始編號：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>換行字元：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析標準：</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB（%L2 位元組）</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 位元組</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB（%L2 位元組）</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>檔案屬性</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>載入參數</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>儲存參數</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新載入檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>（可載入任何換行字元。）</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未儲存）</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>分隔符號只能是一個 ASCII 字元。&lt;br&gt;也可以選擇 &lt;strong&gt;(auto)&lt;/strong&gt;、&lt;strong&gt;Tab&lt;/strong&gt;、&lt;strong&gt;空格&lt;/strong&gt;或&lt;strong&gt;（無）&lt;/strong&gt;。</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>新的檔案名稱：</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>檔案名稱不可為空白。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln 欄</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>第 %1-%2 列</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>第 %1-%2 欄</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>準則</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>篩選管理員</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>隱藏的列和欄</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有篩選條件</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>重新整理篩選條件</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>以選取的儲存格內容篩選選取的欄</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>新增篩選條件</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>顯示所有範圍（清除隱藏範圍清單）</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>隱藏選取的列</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>隱藏選取的欄</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>新增隱藏範圍</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>準則 %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>建立副本</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>區分大小寫 (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>正規表示式 (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字相符 (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>整個儲存格相符 (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>只在選取的儲存格中比對 (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>醒目標示相符項目 (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>預覽取代結果 (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>關閉 (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>尋找上一個</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>全部尋找</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>取代下一個</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>取代上一個</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>找不到符合「%1」的項目。</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>遠端伺服器拒絕連線（伺服器不接受要求）。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>遠端伺服器在完整接收並處理回應之前就提前關閉了連線。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>找不到遠端主機名稱（主機名稱無效）。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>與遠端伺服器的連線逾時。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>作業在完成前已被取消。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 交握失敗，無法建立加密通道。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>由於網路已斷線，連線已中斷。不過，系統已開始漫遊至另一個存取點。請重新提交要求，連線重新建立後就會立即處理。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>由於網路已斷線或無法啟動網路，連線已中斷。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>由於平台原則，目前不允許背景要求。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>追蹤重新導向時已達上限。預設上限為 50 次。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>追蹤重新導向時，網路存取 API 偵測到從加密協定 (https) 重新導向至未加密協定 (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>偵測到不明的網路相關錯誤。</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>代理伺服器拒絕連線（代理伺服器不接受要求）。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>代理伺服器在完整接收並處理回應之前就提前關閉了連線。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>找不到代理伺服器主機名稱（代理伺服器主機名稱無效）。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>與代理伺服器的連線逾時，或代理伺服器未及時回應所送出的要求。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>代理伺服器需要驗證才能處理要求，但未接受所提供的任何認證資訊（如有提供）。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>偵測到不明的代理伺服器相關錯誤。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>拒絕存取遠端內容（類似 HTTP 錯誤 403）。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>不允許對遠端內容執行所要求的作業。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>在伺服器上找不到遠端內容（類似 HTTP 錯誤 404）。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>遠端伺服器需要驗證才能提供內容，但未接受所提供的認證資訊（如有提供）。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>需要重新傳送要求，但傳送失敗，例如因為無法再次讀取上傳的資料。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>由於與資源目前的狀態衝突，無法完成要求。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>伺服器上已不再提供所要求的資源。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>偵測到與遠端內容相關的不明錯誤。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>由於協定不明，網路存取 API 無法處理此要求。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>所要求的作業對此協定無效。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>偵測到協定錯誤（解析錯誤、無效或非預期的回應等）。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>伺服器遇到非預期的狀況，無法完成要求。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>伺服器不支援完成要求所需的功能。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>伺服器目前無法處理此要求。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>偵測到與伺服器回應相關的不明錯誤。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生不明錯誤。</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>匯入 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>將檔案拖放</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>到這裡。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>匯入來源</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>表格參數</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>換行字元：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析標準：</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>將本機檔案儲存到來源檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>匯入選項</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>匯入後開啟檔案</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>保留原始檔案結構</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>儲存到資料夾</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在匯入...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>下列來源不是 JSON 或 XML，無法匯入：</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>無法寫入下列檔案：</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>下列來源不含表格，因此未匯入：</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>下列來源的表格會過大，因此未匯入：</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>無法完整讀取下列來源；其表格只包含已讀取的部分：</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON 檔案 (*.json);;XML 檔案 (*.xml);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>選擇要開啟的一或多個檔案。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>來源過大</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>來源 %1 過大，無法匯入：下載最多只能取得 %2。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>發生網路錯誤：&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>選擇要開啟的一或多個檔案。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>表格檔案 (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 檔案 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 檔案 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>無副檔名 (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>要儲存對 %1 所做的變更嗎？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不要儲存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>此檔案已在「比較並調和欄」中開啟。關閉後會從該視窗中移除。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;L)</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>若不儲存，變更將會遺失。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>檔案不存在。請先儲存。</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>無法移動檔案。</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>無法重新命名檔案。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>確定要刪除檔案 %1 嗎？</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>不要刪除(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>無法刪除檔案。</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>此檔案已在外部變更。</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>要重新載入嗎？</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>%1 未儲存的變更將會遺失。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不要重新載入(&amp;N)</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>檔案 %1 已被其他程式刪除或移動。</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>保持開啟(&amp;K)</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在尋找...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>此版本未指定網站。</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>分隔符號命令：</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>編碼命令：</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>檔案模式命令：</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>篩選命令：</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>表格大小命令：</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>開啟或關閉側邊欄 (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>開啟或關閉檔案屬性 (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>開啟最近使用的檔案(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入(&amp;U)</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>儲存選項(&amp;B)</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>檔案位置資訊(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>資料(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>轉置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大小寫(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>數字(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>日期和時間(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>移除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>排序(&amp;S)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>建立副本(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>多儲存格(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>字串處理(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>篩選(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>隱藏/顯示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>選取(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>尋找(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>表格大小(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>儲存格大小(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>標題(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>聯絡我們(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>這是資料夾。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>新檔案很大（%1 MB）。</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>要如何開啟？</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>編輯模式(&amp;E)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不要開啟(&amp;N)</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>此檔案很大（%1 MB）。</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>要以唯讀模式開啟嗎？</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>以唯讀模式開啟(&amp;R)</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>以編輯模式開啟(&amp;E)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>無法啟動「%1」。</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>沒有程式可以開啟 %1：桌面環境沒有對應的處理程式，$VISUAL 和 $EDITOR 也都未指定編輯器（及執行它的終端機模擬器）。請使用「設定文字編輯器」選擇一個。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>無法啟動「%1」以在 %3 中開啟 %2。</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>選取的 CLI 命令未設定語法。</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>未執行 CLI 命令：%1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>終端機正在執行另一個命令。</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>篩選條件：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可編輯</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>分隔符號：%1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>分隔符號（載入、儲存）：%1、%2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>已選取：%1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>儲存格長度：%1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>選擇字型：</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>選擇佈景主題：</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>選擇語言：</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>文字請以空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;包含空格的文字請以雙引號括住。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;包含雙引號的文字請使用 \ 作為跳脫字元（例如 \&quot;）</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;數字的第一個數為起始值，第二個數為間隔。</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>所有儲存格使用相同文字。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>每個儲存格使用不同文字。</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>選擇在前面加上的方式：</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>選擇在後面加上的方式：</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>在前面加上下列文字：</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>在後面加上下列文字：</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>以數列填滿選取的儲存格：</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>在後面加上下列數列：</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>在前面加上下列數列：</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>第一個 ID 編號：</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>必須為整數。</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>檔案在外部變更時的行為：</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動重新載入。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>詢問我要如何處理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不做任何事）。</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期順序：</translation>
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
        <translation>數字格式：</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>小數點為句點</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小數點為逗號</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>（目前的檔案）</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>插入新欄</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>覆寫現有的欄</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>選擇要寫入資料的檔案：</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>選擇要從中查閱資料的檔案：</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>按 Enter 使用目前的檔案。</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>輸入目標鍵值欄：</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>輸入來源鍵值欄：</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>若要使用第一欄，請留空並按 Enter。</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>若要使用選取的欄，請留空並按 Enter。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>輸入來源值欄：</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;若要使用鍵值欄以外的所有欄，請輸入 *。</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>輸入目標值欄：</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>若要使用鍵值欄之後的第一欄，請留空並按 Enter。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>要插入新欄還是覆寫現有的欄？</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>輸入要從中抽取的範圍或值：</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;按 Enter 使用 0 到 100。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;輸入單一數字，表示 0 到該數字的範圍。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;範圍：以 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。範例：&lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;個別值：以逗號或空格分隔。範例：&lt;b&gt;1,3,5&lt;/b&gt; 或 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;可以混合範圍和個別值。範例：&lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;也可以使用多個範圍。範例：&lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;數字依均勻分布隨機產生。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;按 Enter 使用 0.0 到 10.0。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;輸入單一數字，表示 0.0 到該數字的範圍。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;範圍：以 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。範例：&lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;個別值：以逗號或空格分隔。範例：&lt;b&gt;1.2,3.6,5&lt;/b&gt; 或 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;可以使用多個範圍。範例：&lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;不能混合範圍和個別值。若混合使用，將忽略個別值。</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>例如逗號或空格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;若不使用分隔符號，請按 Enter。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要換行，請輸入 &lt;b&gt;\n&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要使用 Tab，請輸入 &lt;b&gt;\t&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>輸入分隔符號：</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要保留前 4 個字元，請輸入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要保留最後 4 個字元以外的所有字元，請輸入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>輸入索引：</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>必須輸入單一有效的索引。</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要保留最後 4 個字元，請輸入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要保留前 4 個字元以外的所有字元，請輸入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>以空格分隔數字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;索引：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;正數為從左側起算的索引（第一個字元的索引為 0）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;負數為從右側起算的索引（最後一個字元的索引為 -1）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;字元數：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;正數保留從索引位置起向右的字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;負數保留索引位置左側的字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;範例：輸入 &lt;b&gt;2 5&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;範例：輸入 &lt;b&gt;-5 3&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;範例：輸入 &lt;b&gt;7 -4&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>輸入索引和字元數：</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>必須輸入兩個數字：索引和字元數。</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自動偵測的格式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自訂格式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>範例：MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 格式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>範例：2020-04-10T08:57:02Z（T 和 Z 可省略，可含毫秒）</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 格式（僅日期）</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>範例：2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix 紀元時間（秒）</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>範例：1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix 紀元時間（毫秒）</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>範例：1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 格式</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>範例：43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>範例：2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;年：&lt;b&gt;yy&lt;/b&gt; (20)、&lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;月：&lt;b&gt;M&lt;/b&gt; (4)、&lt;b&gt;MM&lt;/b&gt; (04)、&lt;b&gt;MMM&lt;/b&gt; (Apr)、&lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;日：&lt;b&gt;d&lt;/b&gt; (8)、&lt;b&gt;dd&lt;/b&gt; (08)、&lt;b&gt;ddd&lt;/b&gt; (Wed)、&lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;時：&lt;b&gt;h&lt;/b&gt; (5)、&lt;b&gt;hh&lt;/b&gt; (05)、&lt;b&gt;H&lt;/b&gt; (5，僅限 24 小時制)、&lt;b&gt;HH&lt;/b&gt; (05，僅限 24 小時制)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;分：&lt;b&gt;m&lt;/b&gt; (3)、&lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;秒：&lt;b&gt;s&lt;/b&gt; (9)、&lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;秒的小數部分：&lt;b&gt;z&lt;/b&gt; (3)、&lt;b&gt;zz&lt;/b&gt; (37)、&lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;毫秒：&lt;b&gt;z&lt;/b&gt; 或 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;上午/下午：&lt;b&gt;AP&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; (AM)、&lt;b&gt;ap&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;不想被解析的文字請以雙引號括住。跳脫字元為 \。</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>選擇要轉換的來源格式：</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>按 Enter 使用自動偵測的格式。</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>輸入新的日期格式：</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>輸入目前的日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;範例：&lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>說明（範例日期/時間為現在，%1）：</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>選擇目標格式：</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>按 Enter 使用自訂格式。</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>選擇目前的日期/時間格式：</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>範例：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>範例：%1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>輸入日期/時間格式：</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>（假設數字目前為相反的格式。）</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>範例：42137.24 或 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>範例：42137,24 或 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>輸入自訂網域</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>選擇地圖網域：</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>選擇搜尋引擎網域：</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>例如特定國家的網域，如 google.de/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>例如特定國家的網域，如 google.de</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>輸入自訂地圖網域：</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>輸入自訂搜尋引擎網域：</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>範例：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;可包含資源路徑和參數鍵：&lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若未包含，則預設為 &lt;b&gt;/search?q=&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;也可以包含 &lt;b&gt;https://&lt;/b&gt; 和 &lt;b&gt;www.&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>設定編碼：</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>選擇解析選項：</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>設定換行字元：</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>設定分隔符號：</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>分隔符號只能是一個 ASCII 字元。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;若不使用分隔符號，請按 Enter。所有資料都會顯示在第 0 欄。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要使用 Tab，請輸入 &lt;b&gt;\t&lt;/b&gt; 或 &lt;b&gt;tab&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;若要使用空格，請輸入空格、&lt;b&gt;\s&lt;/b&gt; 或 &lt;b&gt;space&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>副本檔案名稱：</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>請選擇與原始檔案不同的名稱。</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>無法複製檔案。</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>開啟最近使用的檔案：</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>重新命名檔案：</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>新增篩選條件</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>編輯篩選條件：</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>移除篩選條件：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 為萬用字元。範例：&lt;b&gt;abc*&lt;/b&gt; 符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 為 OR（或）和 AND（且）運算子。範例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 符合 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不符合 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;（NOT，非）只符合不滿足條件的字詞。範例：&lt;b&gt;!*abc*&lt;/b&gt; 符合 &lt;b&gt;def&lt;/b&gt;，但不符合 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 表示小於和大於。範例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 符合 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 表示小於或等於和大於或等於。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不符合 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;50+&lt;/b&gt; 符合 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不符合 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 兩個數字之間的 &lt;b&gt;-&lt;/b&gt; 符合介於兩者之間（含兩端）的數字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;範例：&lt;b&gt;0-10&lt;/b&gt; 符合 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不符合 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作為第一個字元時，會使用正規表示式並忽略上述所有語法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 為跳脫字元。用它來比對上述字元（例如 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;注意：只有當 &lt;b&gt;#&lt;/b&gt; 為第一個字元時才需要跳脫。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;除正規表示式外，比對時不區分大小寫。篩選字串前後的空格會被忽略。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>範例：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 或 &lt;b&gt;G&lt;/b&gt; -&gt; G 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>要篩選的欄或列：</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>欄或列：</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>欄 </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>欄 </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>列 </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>要隱藏的列/欄：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 或 &lt;b&gt;r25&lt;/b&gt; -&gt; 第 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt; 或 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 第 1-5 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; -&gt; A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 第 1-5 列、A-C 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 第 1-5 列、第 2-3 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; A-E 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; A、C 和 E-G 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 或 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 列</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>前往儲存格：</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>前往欄：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>前往檔案：</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>關閉資料夾：</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>必須為 0 或更大的整數。</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>必須為 1 或更大的整數。</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>必須為 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>必須為 %1 到 %2 之間的數字。</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>設定預設欄寬：</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>欄寬無效。請輸入大於 0 的值。</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>設定預設列高：</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>列高無效。請輸入大於 0 的值。</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>詢問唯讀模式的最小檔案大小 (MB)：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>表格最少欄數：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>表格最少列數：</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>緩衝欄數：</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>緩衝列數：</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>文字大小（整數）：</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>設定最大欄寬：</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>最大欄寬無效。請輸入大於 0 的值。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>設定最大列高：</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>最大列高無效。請輸入大於 0 的值。</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>設定選取欄的寬度：</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>設定選取列的高度：</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>欄的起始編號：</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>列的起始編號：</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>標題欄數：</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小數位數：</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>總位數：</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>移至儲存格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;也可以按住 Shift 並以滑鼠左鍵將儲存格拖曳到其他位置。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>移至此欄的左側：</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>移至此列的上方：</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>選取到儲存格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 列，目前的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 或 &lt;b&gt;8a&lt;/b&gt; -&gt; 第 8 列，A 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;、&lt;b&gt;ab25&lt;/b&gt; 或 &lt;b&gt;ab, 25&lt;/b&gt; -&gt; 第 25 列，AB 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;、&lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 列，目前的欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 欄，目前的列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;、&lt;b&gt;r25, c8&lt;/b&gt; 或 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 第 25 列，第 8 欄</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>表格無法增加那麼多列或欄。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>列數（或欄數，請參閱下方範例）：</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>欄數（或列數，請參閱下方範例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 欄</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 或 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>（未定義形狀）</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>將儲存格內容複製到：</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>依分隔符號分割</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>依索引分割</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>選擇分割選項：</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>輸入分隔符號：</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>例如逗號或空格。按 Enter 表示不使用分隔符號。</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;若不使用分隔符號，將逐字元分開。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>輸入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;範例：輸入 &lt;b&gt;2 4 -3&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>必須輸入有效的索引。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>唯讀
模式(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n 個儲存格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n 欄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln 欄</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已選取：%1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>已選取：%1，%2</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source> (%1 x %2)</source>
        <translation>（%1 × %2）</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• 數字後的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 也分別表示大於或等於和小於或等於。</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 不能放在分隔符號加了引號的 here-document 中，否則不會被展開；請改用不加引號的分隔符號。</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 含有 NUL 字元，任何命令都無法接收。</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 的大小為 %2 KiB，超過巢狀 shell 可接收的上限（%3 KiB）。</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 位於以管線傳給其後命令的 here-document 中，該命令可能會將它當作程式碼讀取；請將管線及其 shell 寫在 here-document 所在的那一行。</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 位於附加在 %2 選項上的指令碼中；請將選項和指令碼分開寫成兩個引數，例如 -c &apos;script&apos;。</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 會傳到 %2 在沒有環境變數的情況下啟動的 shell，該處的變數 %3 為空。</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 位於巢狀在另一個巢狀指令碼中的 shell 指令碼的命令替換中，會被當作程式碼執行；請將該命令替換交給執行該指令碼的 shell。</translation>
    </message>
    <message>
        <source>space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>逗號 (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>分號 (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>冒號 (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>垂直線 (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>句點 (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>連字號 (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>斜線 (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>反斜線 (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>單元分隔字元</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>（未選取列或欄）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 不是整數，而 %2 會將它當作算術運算式或變數名稱讀取，其中 a[$(command)] 會執行命令；該處只能放整數。</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 會傳到 %2 在另一台電腦上執行的 shell，該 shell 會將它當作程式碼讀取，且收不到這些值。</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>在 %1 所在的位置，無法確定 %2 是否會將它當作資料，因此 %2 可能會將該值當作程式碼或名稱讀取。程式可以改從環境變數讀取該值，例如：%3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 透過標準輸入傳到 %2，而無法確定 %2 是否會將輸入當作資料讀取，因此該值可能被當作程式碼執行。程式可以改從環境變數讀取該值，例如：%3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 位於命令名稱中，因此該值會決定執行哪個程式。請在命令中寫明程式名稱，並將該值作為引數傳給它。</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid 無法確定 shell 如何讀取 %1，因此不會將 %2 放入此命令，否則該值可能被當作程式碼執行。請在 %1 之外使用 %2，或不使用 %1 撰寫命令。</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>未執行 CLI 命令；原因顯示在「Terminal」分頁中。</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 以「%3」開頭，%2 可能將它當成選項或運算子。只有以字母、數字、/、.、_ 或 ~ 開頭，或位於 %2 結束選項的 -- 之後時，值在該處才算資料。程式也可以改從環境變數讀取該值，例如：%4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 會進入環境變數 %2，而此命令中的程式可能將該變數當成命令列讀取。程式以 %3 接收該值；在變數把它當成資料的地方，請在單引號內寫上 &quot;$%3&quot;：%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 位於 %2 會把值所指的內容當成指令碼或命令執行的位置，因此值會決定執行哪段程式碼。請在命令中寫明指令碼，並讓它改從環境變數讀取該值，例如：%3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>無法寫入合併輸出：%1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>請至少選擇兩個要合併的檔案。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>此合併設定未產生任何列。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>合併至少需要兩個有效的檔案。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>鍵值</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>無法建立合併輸出檔案：%1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>暫存資料夾不存在</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>無法完成合併輸出檔案：%1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>合併檔案 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>要合併的檔案</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>合併選項</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>輸出預覽</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>請至少新增兩個檔案以開始設定合併。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>欄（勾選鍵值欄）</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>目前檔案的參數</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析標準：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>標題列數：</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>目前檔案預覽</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>記錄選取方式</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>請至少選擇一個鍵值欄以啟用。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>聯集</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>列順序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>依檔案清單順序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>遞增順序</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>遞減順序</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>欄衝突</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>包含所有欄</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>擇一</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>數字特別處理</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>字首</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>字尾</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>優先檔案</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>第一個非空白值</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位數</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>全距</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>目前檔案預覽 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation>（已截斷）</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>請至少新增兩個檔案以預覽合併結果。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>預覽錯誤：%1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>（由於預覽時截斷了檔案，最終結果可能有所不同）</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>已更新預覽。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>請至少選擇兩個要合併的檔案。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>正在合併...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>合併失敗。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>正在合併檔案...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>正在取消合併...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 不是支援的檔案類型。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 已在清單中。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>已新增 %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>新增要合併的檔案</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>從開啟的分頁、最近使用的檔案或側邊欄資料夾中選擇。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>支援的檔案 (%1);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>選擇要合併的檔案</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此檔案</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>已移除 %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>下列檔案已存在。要覆寫嗎？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>下列檔案已存在。要覆寫這些檔案嗎？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不要覆寫(&amp;N)</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>加入選取的欄</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除資料</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>交換左側標題與頂端標題</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左側標題</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>頂端標題</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位數</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>變異數</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>標準差</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>量值</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>正在計算樞紐分析表...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>此樞紐分析表太大，無法顯示：%1 列 × %2 欄。&lt;br&gt;請選擇相異值較少的欄作為標題。</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>已停止計算樞紐分析表。</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>請在其中一個標題清單及資料清單中加入項目，以檢視表格。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>請在資料清單中加入項目，以檢視表格。</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>請在左側標題或頂端標題清單中加入項目，以檢視表格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;請使用 &lt;b&gt;%1&lt;/b&gt; 按鈕。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>加入選取的欄</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>請至少選擇一個量值。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;另外，請至少選擇一個量值。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>偏好設定 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>副檔名選項</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>列印 - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>無法建立 PDF 檔案。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>請確認資料夾存在，且您有寫入權限。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>無法開始列印。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>請檢查印表機的連線和設定。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>已建立 PDF</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>已成功建立 PDF 檔案。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>要開啟檔案還是其所在的資料夾？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>頁面設定</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直印</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫印</translation>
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
        <translation>紙張大小：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>邊界：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>輸出檔案：</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份數：</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>自動分頁</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>以相反順序列印</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>雙面列印：</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>列印範圍</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>頁面範圍：</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>目前頁面</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>範例：1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>選取的列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>僅列印選取範圍：</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 選項</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>標題列</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>標題欄</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>列標籤</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>欄標籤</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>列格線</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>欄格線</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>逐列</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>逐欄</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>檔案標題</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>標籤：</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>格線：</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>頁面置中：</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>頁面順序：</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>儲存 PDF 檔案</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 檔案 (*.pdf);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>長邊翻頁（直印）</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短邊翻頁（橫印）</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>列印至檔案 (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>欄中的文字太多，無法比較。</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>未選取欄 A 的檔案。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>未選取 A 的欄。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>未選取欄 B 的檔案。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>未選取 B 的欄。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>欄 %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>已取消分割。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>無法寫入分割檔案：%1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>沒有要分割的來源表格。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>未提供輸出資料夾。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>無法建立輸出資料夾：%1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割未產生任何輸出檔案。</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>該位置已有檔案。要覆寫嗎？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不要覆寫(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可編輯</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>不保留</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>不區分大小寫</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>加網底</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>不加網底</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>不醒目標示</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>不對齊</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>不自動調整</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>不凍結</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>不偵測</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>自動調整欄寬</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>自動調整列高</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>區分大小寫排序</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日期順序</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>預設欄寬</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>預設列高</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>開啟檔案時偵測可匯入的檔案類型</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>讓編輯器窗格接收導覽按鍵</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>啟用檢查更新</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>欄的起始編號</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>列的起始編號</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>凍結標題欄</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>凍結標題列</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>醒目標示標題欄</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>醒目標示標題列</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>醒目標示主要儲存格所在欄</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>醒目標示主要儲存格所在列</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自動調整的最大欄寬</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自動調整的最大列高</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>表格最少欄數</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>表格最少列數</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>詢問唯讀模式的最小檔案大小 (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>數字格式</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>緩衝欄數</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>緩衝列數</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>標題欄數</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>標題列數</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>線上地圖</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>檔案在外部變更時的行為</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>儲存檔案時移除多餘的列/欄</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>以字母表示欄</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>重新載入檔案時保留排序和篩選條件</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>每次編輯後儲存</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>儲存時加上結尾分隔符號</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>搜尋引擎</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>隔欄加網底</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>隔列加網底</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>顯示欄標籤</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>顯示列標籤</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>顯示分頁列</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>捲動後對齊欄</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>捲動後對齊列</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>桌面預設值</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>未選擇程式：將以桌面環境為此檔案指定的程式開啟。</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>在終端機中執行 %1</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>未選擇程式，且桌面環境沒有對應的處理程式：將由 %1（$VISUAL 或 $EDITOR）在 %2 中開啟檔案。</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>未選擇程式，桌面環境沒有對應的處理程式，$VISUAL 和 $EDITOR 也都未指定編輯器：請使用按鈕選擇程式。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>全域設定</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>全域設定會立即套用到所有檔案。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>預設表格設定</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>預設表格設定只會套用到新開啟的檔案。&lt;br&gt;若要變更目前檔案的設定，請使用「檔案屬性」窗格。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>檔案屬性</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>還原預設設定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自動重新載入。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>詢問我要如何處理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不做任何事）。</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>小數點為句點 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>小數點為逗號 (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>可以用 | 字元分隔，為一個命令指定多個快速鍵。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>還原預設快速鍵</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>正在列出檔案...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>正在列出檔案... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟的檔案</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>隱藏側邊欄</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>顯示開啟的檔案</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>隱藏開啟的檔案</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>顯示資料夾</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>隱藏資料夾</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>正在排序...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>正在取消還原排序...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>正在取消排序...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>正在復原排序...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>（空格）</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>（以括號括住）</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>分割檔案 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>分割失敗</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>分割設定無效</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>分割設定無效；若繼續，%1將不會被分割。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>下列檔案已存在：</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;要如何處理？</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>全部覆寫(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>加上編號(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>沒有可用的來源表格。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>無法執行分割。</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>已寫入的檔案：</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>未寫入的檔案：</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>分割未產生任何輸出檔案。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>正在分割檔案...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>平均分割</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>指定範圍</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔列</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>檔案數</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>每個檔案的列數</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>檔案大小（約略）</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>每個檔案的欄數</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>起始列（以空格或逗號分隔）：</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>起始欄（以空格或逗號分隔）：</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>範例：20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>若未明確列出，則預設包含 0。</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>使用選取的列</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>使用選取的欄</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>依欄分組：</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>挑選...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>依值分組</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>每次值變更時</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>合併相同值的項目</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>依開頭字母分組</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明確指定（以空格或逗號分隔）</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>每組的字母數</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>分割數</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>依數值分組</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>欄：</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>空白列</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等於</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表示式</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>檔案參數</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>沿用原始檔案參數</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>編碼：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>換行字元：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析標準：</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>依序編號</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>逐列</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>逐欄</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>依列/欄編號</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>依群組</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>加入文字的位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>字首</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>字尾</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>分隔符號：</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>完成後動作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>分割後開啟檔案</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>列的分割數</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>欄的分割數</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>選擇欄</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>輸入欄的名稱：</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>資料點數</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>總和</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>變異數</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>標準差</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>中位數</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>最大值</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 20 百分位數</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 40 百分位數</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 60 百分位數</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 80 百分位數</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>欄標題</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>隱藏沒有資料的欄</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有欄</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>選取的儲存格</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>依欄的選取範圍</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>正在計算統計資料...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>要儲存對 %1 所做的變更嗎？
若不儲存，變更將會遺失。</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>要儲存對 %1 所做的變更嗎？</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>總和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>總和：%1      平均值：%2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不要儲存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>檔案儲存失敗。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>要開啟 %1 個網路搜尋嗎？</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>找不到有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>要開啟 %1 個連結嗎？</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>要開啟本機檔案 %1 嗎？</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>表格無法擴大到足以容納貼上的儲存格。</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在尋找...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>正在取代...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>正在尋找重複的列...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>正在尋找重複的欄...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>複製所有輸出</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>複製上一個命令及其輸出</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>複製命令歷程記錄</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令歷程記錄</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>強制結束執行中的命令</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>開始新的終端機工作階段</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>切換到目前檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>儲存輸出...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>開啟工作目錄</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>複製工作目錄路徑</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>儲存終端機輸出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>無法將終端機輸出儲存到 %1。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>找不到資料夾</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>工作目錄 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>檔案分析 - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>沒有可編輯的命令。</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>沒有可建立副本的命令。</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>選擇要執行的 CLI 命令：</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>沒有可執行的命令。</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>選擇要移除的 CLI 命令：</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>沒有可移除的命令。</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>這似乎是 %1 檔案。</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>要匯入嗎？</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>下列檔案可以匯入。</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>要匯入這些檔案嗎？</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>不要匯入(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>這是大型檔案。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>載入可能需要一些時間。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>確定要開啟匯出視窗嗎？</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>載入可能需要一些時間，也可能會用掉大量紙張。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>確定要開啟列印視窗嗎？</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不要開啟(&amp;N)</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>合併未產生結果。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>已取消合併。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>合併未產生表格。</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>合併完成。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>無法開啟合併結果。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>正在開啟合併後的表格...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>教學 - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>還原檔案</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>關閉教學</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>整個表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>選取的值</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>相同的欄</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>選取的欄</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>只顯示選取的值</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>隱藏選取的值</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>移除篩選條件</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千分位分隔符號</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>排除空白儲存格</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>重新整理資料</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>正在計算唯一值...</translation>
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
        <translation>ISO 8859-1 (西歐)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (中歐)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (南歐)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (北歐)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (拉丁/西里爾)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (拉丁/阿拉伯)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (拉丁/希臘)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (拉丁/希伯來)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (土耳其)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (北歐諸國)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (波羅的海沿岸)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (塞爾特)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (東南歐)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (中歐)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (西里爾)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (西歐，ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (希臘)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (土耳其)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (希伯來)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (阿拉伯)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (波羅的海)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (越南)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (韓文)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (韓文)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (日文)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (日文)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (日文)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (繁體中文)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (繁體中文)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (簡體中文)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (烏克蘭文)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (俄文)</translation>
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
        <translation>記錄分隔字元</translation>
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
        <translation>無效的標準</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>巴西葡萄牙文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>檔案屬性</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI 命令</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>篩選管理員</translation>
    </message>
</context>
</TS>
