<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>更新日志 - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reset Axes to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison complete. %1 unique values found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file for column %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DelimiterOptions</name>
    <message>
        <source>(auto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Which File(s) to Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows x %2 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number, so it cannot stand in $(( )).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values. Send the value as input instead, for example: printf &apos;%s&apos; %1 | %2 host &apos;cat &gt; file&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in quotes after -c of %2, which may run that text as code. A program other than a shell reads the value from its environment variable %3; write the placeholder without quotes if the text is not code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into %2, which may read it as code; pipe it into a shell named as it is (sh, bash).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Union</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenUrlDialog</name>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>教程 - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>恢复文件</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>关闭教程</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-32BE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-1 (Western European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows (CR LF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac/Linux (LF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
