<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>致谢：&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1。已包含库文件。&lt;a href=&quot;%2&quot;&gt;源代码在此&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication。&lt;a href=&quot;%1&quot;&gt;链接&lt;/a&gt;。&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>文件分析</translation>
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
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>目前没有可用的更新。</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>版本 %1 可供下载。
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>启动时不再提醒此版本。</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>检查更新 - 网络错误</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>正在应用筛选...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>正在撤销筛选...</translation>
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
        <translation>将坐标轴重置为默认</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>显示 X 轴刻度</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>显示 X 轴网格线</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>显示 Y 轴刻度</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>显示 Y 轴网格线</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>显示图例</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>打印错误</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>无法开始打印。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>无法读取 %1。已将其保留为 %2。</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>无法将 CLI 命令保存到 %1。</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>已保存 CLI 命令“%1”，但按当前写法它不会运行：%2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>字段数</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>非空字段数</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>空字段数</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>非空字段百分比</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>最小字段长度</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>最大字段长度</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列标题</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有列</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>正在计算分析结果...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>选择列</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支持的文件 (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>从打开的标签页、最近的文件或侧边栏文件夹中选择。</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>输入列名：</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation>（显示 %2 行中的 %1 行）</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>新建文件(&amp;N)</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件(&amp;O)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>打开最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件(&amp;S)</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>文件另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>可见数据另存为(&amp;V)</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>保存所有文件</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>关闭文件(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>关闭所有文件</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>关闭文件夹</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>从 JSON 或 XML 导入(&amp;I)</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>导出为 JSON 或 XML(&amp;X)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>以其他参数重新加载文件</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>设置保存时的文件参数</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>复制文件路径到剪贴板</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>复制文件夹路径到剪贴板</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>复制文件名到剪贴板</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合并文件</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>拆分文件</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>创建文件副本(&amp;L)</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>移动文件</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>删除文件(&amp;D)</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>在文件管理器中显示文件(&amp;H)</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>在文件所在目录打开外部终端(&amp;T)</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>在文本编辑器中打开文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>剪切单元格(&amp;T)</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>复制单元格(&amp;C)</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>复制单元格及标题</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>粘贴单元格(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>编辑所选单元格(&amp;E)</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>停止编辑(&amp;S)</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>上移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>下移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>左移单元格内容</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>右移单元格内容</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>上移行</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>下移行</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>左移列</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>右移列</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>将单元格内容移动到...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>将行移动到指定行的上方...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>将列移动到指定列的左侧...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>在左侧插入列</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>在右侧插入列</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>在上方多次插入行</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>在左侧多次插入列</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>插入单元格，本行其余部分右移</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>插入单元格，本列其余部分下移</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>转置表格</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>转置所选单元格</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>转换为大写</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>转换为小写</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>转换为每词首字母大写</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>转换为大驼峰格式</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>转换为小驼峰格式</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>转换为大写蛇形格式</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>转换为小写蛇形格式</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>转换为首字母缩写</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>整数补零</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>转换数字格式</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>删除前导零</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>在所选单元格中填入随机整数</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>在所选单元格中填入随机小数（浮点数）</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>设置小数位数</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>转换日期/时间格式</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>在所选单元格中填入当前日期/时间戳（现在）</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>清除单元格内容</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>删除重复行</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>删除重复列</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>删除重复行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>删除重复列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>删除空行</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>删除空列</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>删除空行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>删除空列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>删除所选单元格，本行其余部分左移</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>删除所选单元格，本列其余部分上移</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>删除所选单元格及其所在行的其余部分</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>删除所选单元格及其所在列的其余部分</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>删除所有被筛除和隐藏的数据</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>对所选列排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>对所选列排序 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>对所选行排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>对所选行排序 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>对所选单元格横向排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>对所选单元格横向排序 - 降序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>对所选单元格纵向排序 - 升序</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>对所选单元格纵向排序 - 降序</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>将单元格内容复制到...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>向上复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>向下复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>向左复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>向右复制所选单元格内容</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>创建行副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>创建列副本</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>多次创建行副本</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>多次创建列副本</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>将活动单元格内容复制到所有所选单元格</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>用序列填充所选单元格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>按行重塑所选单元格</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>按列重塑所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>横向连接所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>纵向连接所选单元格</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>横向连接所选单元格，本行其余部分左移</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>横向拆分所选单元格</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>纵向拆分所选单元格</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>横向拆分所选单元格，本行其余部分右移</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>仅保留所选单元格的左侧部分</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>仅保留所选单元格的中间部分</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>仅保留所选单元格的右侧部分</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>添加筛选条件</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>使用正则表达式添加筛选条件</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>查看/编辑筛选条件</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>筛选所选列</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>使用正则表达式筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>使用正则表达式筛选所选列</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选行</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选列</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>选择所选列中的值进行筛选</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>移除单个筛选条件</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有筛选条件</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>刷新筛选</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>隐藏所选行</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>隐藏所选列</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>隐藏所选行以外的所有行</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>隐藏所选列以外的所有列</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>隐藏空行</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>隐藏空列</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>显示所有隐藏行</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>显示所有隐藏列</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>显示选区中的隐藏行</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>显示选区中的隐藏列</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>显示空行</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>显示空列</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>在单元格内容前添加(&amp;B)</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>在单元格内容后追加(&amp;A)</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>去除所选单元格首尾空白(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>删除多余的行和列(&amp;X)</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>添加或更新 ID 列(&amp;O)</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>向上选择</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>向下选择</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>向左选择</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>向右选择</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>按块向上选择</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>按块向下选择</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>按块向左选择</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>按块向右选择</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>向上选择到列首（不含标题）</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>向下选择到列尾</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>向左选择到行首（不含标题）</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>向右选择到行尾</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>选择整列</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>选择整列（不含标题）</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>选择整行</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>选择整行（不含标题）</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>选择整个表格</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>向上移动选区</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>向下移动选区</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>向左移动选区</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>向右移动选区</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>按块向上移动选区</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>按块向下移动选区</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>按块向左移动选区</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>按块向右移动选区</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>按行反向选择（不含标题）</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>按列反向选择（不含标题）</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>选择重复行</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>选择重复列</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>从活动单元格选择到...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>选择重复行（仅依据所选列）</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>选择重复列（仅依据所选行）</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>将下一个匹配项添加到选区</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>选择所有匹配项</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>查找下一个匹配项(&amp;N)</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>查找上一个匹配项(&amp;P)</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>查找所有匹配项(&amp;A)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>替换下一个匹配项(&amp;X)</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>替换上一个匹配项(&amp;V)</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>替换所有匹配项(&amp;L)</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>设置所选行的行高</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>设置所选列的列宽</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>将标题行设置到所选行</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>将标题列设置到所选列</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>将标题设置到所选单元格</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>移除标题行</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>移除标题列</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>移除所有标题</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>切换冻结标题行和标题列</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>命令启动器(&amp;C)</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>打开文件分析窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>统计 - 所选列(&amp;S)</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>统计 - 所有列(&amp;T)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>统计 - 所选单元格(&amp;L)</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>统计 - 所选单元格（按列）(&amp;B)</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>列分析 - 所选列(&amp;A)</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>列分析 - 所有列(&amp;N)</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>唯一值 - 所选列(&amp;U)</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>数据透视表 - 所选列(&amp;P)</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>图表 - 所选列(&amp;H)</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>列查找(&amp;K)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>比较并核对列</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>添加 CLI 命令</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>编辑 CLI 命令</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>运行 CLI 命令</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>移除 CLI 命令</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>创建 CLI 命令副本</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>转到文件(&amp;F)</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>转到单元格(&amp;C)</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>按名称转到列</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>切换到右侧标签页(&amp;R)</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>切换到左侧标签页(&amp;L)</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>向上滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>向下滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>向左滚动一屏</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>向右滚动一屏</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>滚动到顶部</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>滚动到底部</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>滚动到最左侧</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>滚动到最右侧</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>上移一屏</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>下移一屏</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>左移一屏</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>右移一屏</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>转到顶部</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>转到底部</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>转到最左侧</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>转到最右侧</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>打开所选超链接(&amp;H)</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>向所选电子邮件地址发送邮件(&amp;I)</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>在网上搜索所选词语(&amp;S)</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>在地图中搜索所选地点(&amp;M)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>编辑设置(&amp;S)</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>编辑键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>编辑文件扩展名选项(&amp;F)</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>打开首选项文件所在文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>报告错误(&amp;B)</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>请求新功能(&amp;F)</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>参与调查(&amp;S)</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>一般反馈/问题(&amp;G)</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档(&amp;D)</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>打开教程(&amp;T)</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>将教程恢复为默认(&amp;R)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>查看更新日志(&amp;C)</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>关闭当前文件以外的所有文件</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>切换到标签页 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>切换到标签页 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>切换到标签页 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>切换到标签页 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>切换到标签页 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>切换到标签页 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>切换到标签页 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>切换到标签页 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>切换到标签页 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>切换到标签页 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>以指定分隔符重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>以指定编码重新加载文件</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>以指定解析标准重新加载文件</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>设置保存时的分隔符</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>设置保存时的换行符</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>设置保存时的编码</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>设置保存时的解析标准</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>切换保存时添加尾随分隔符</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>设置文件被外部修改时的行为</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>设置文本编辑器</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>切换每次编辑后保存</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>切换保存时删除多余的行/列</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>切换只读</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>设置询问只读模式的最小文件大小 (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>切换重新加载文件时保留排序和筛选</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>切换让编辑窗格接管导航按键</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>设置数字格式</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>设置日期顺序</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>切换区分大小写排序</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>切换显示标签栏</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>切换显示侧边栏</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>切换显示工具面板</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>切换在侧边栏显示已打开的文件</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>切换在侧边栏显示文件夹</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>切换显示行号</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>切换显示列标</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>切换显示编辑窗格</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>设置起始行号</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>设置起始列号</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>切换用字母表示列</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>设置字体</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>设置文字大小</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>设置主题</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>切换隔行着色</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>切换隔列着色</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>切换高亮活动单元格所在行</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>切换高亮活动单元格所在列</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>切换滚动后对齐到行</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>切换滚动后对齐到列</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>设置语言</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>设置表格最少行数</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>设置表格最少列数</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>设置缓冲行数</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>设置缓冲列数</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>设置默认行高</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>设置默认列宽</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>设置自动调整的最大行高</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>设置自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>切换自动调整行高</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>切换自动调整列宽</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>设置标题行数</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>设置标题列数</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>切换高亮标题行</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>切换高亮标题列</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>切换冻结标题行</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>切换冻结标题列</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>切换显示底部面板</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>设置搜索引擎</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>设置在线地图</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>切换启用检查更新</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>切换打开文件时检测可导入的文件类型</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>文件/重新加载</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>文件/保存选项</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>文件/文件位置信息</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>数据/移动</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>数据/插入</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>数据/转置</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>数据/大小写</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>数据/数字</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>数据/日期和时间</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>数据/删除</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>数据/排序</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>数据/创建副本</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>数据/多单元格</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>数据/字符串处理</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>数据/筛选</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>数据/隐藏/显示</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>视图/网格尺寸</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>视图/标题</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>视图/表格大小</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>仅在 A 中 (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>同时在 A 和 B 中 (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>仅在 B 中 (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>比较并核对列 - %1</translation>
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
        <translation>比较选项</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>去除首尾空白</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>选择要比较的文件和列。</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>撤销所有更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>添加缺失的列</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>删除 A 中的行</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>删除 B 中的行</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>选择 A 中的单元格</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>选择 B 中的单元格</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>将 A 的列合并到 B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>将 B 的列合并到 A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>添加目标文件中不存在的列</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>选择单元格</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>将单元格添加到 B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>将单元格添加到 A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>将列合并到 B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>将列合并到 A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>添加 A 中有而 B 中没有的列</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>添加 B 中有而 A 中没有的列</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>请为 A 和 B 分别选择文件和列。</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>正在比较列...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>比较已取消。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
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
        <translation>正在为列 %1 加载文件...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>正在为列 %2 加载 %1...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>加载已取消。</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>比较完成。找到 %n 个唯一值。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>没有可导出的表格。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>源数据不是 JSON 或 XML。</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>导入已取消。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>无法写入“%1”。</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>文本在 %n 个容器闭合之前就结束了。</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>始于%1的字符串没有闭合。</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>%1处的 true、false 或 null 不完整。</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>%1处有意外的字符。</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>JSON 文本不含任何值。</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>JSON 文本只是单个值，而不是对象或数组。</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>表格将有 %L1 行、%L2 列，约 %3；导入最多写入 %4。</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>其实体将为文本增加 %L1 个字符；导入时从实体中最多接受 %L2 个字符。</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>XML 文本在第 %1 行第 %2 列处格式不正确（%3）；表格为空。</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>它在第 %2 行第 %3 列处的嵌套深度超过 %1 层；导入最多读取 %1 层。</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>到第 %2 行第 %3 列为止，其列名将超过 %1，超出了导入的上限。</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>其文档类型声明了超过 %L1 个属性；导入最多读取 %L1 个。</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>它在第 %2 行第 %3 列处有一个元素的属性超过 %L1 个；导入时每个元素最多读取 %L1 个属性。</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>到第 %2 行第 %3 列为止，其文档类型的默认值将为元素增加超过 %L1 个属性；导入时最多从默认值接受 %L1 个。</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>其实体 %1 包含一个属性超过 %L2 个的元素；导入时每个元素最多读取 %L2 个属性。</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>相对于其长度，其元素的属性过多：到第 %2 行第 %3 列为止，读取时比较属性的次数将超过 %L1 次；导入这样长度的文本时最多比较 %L1 次。</translation>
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
        <translation>逗号 (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>分号 (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>竖线 (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>单元分隔符</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>正在创建列副本...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>正在撤销创建的列副本...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>源文件所在文件夹</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>源文件所在文件夹</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>其他文件夹</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>选择文件的保存位置：</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>选择文件的保存位置：</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>选择导出格式：</translation>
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
        <translation>选择要导出的文件：</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>所有打开的文件</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>本次导出中的另一个表格也会写入此文件。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>以下导出已成功完成：</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>以下导出失败：</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>以下导出已取消：</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>在文件管理器中显示导出的文件。</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>解析标准</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>文件扩展名参数</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>在下方为各种文件扩展名设置参数。</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>恢复默认参数</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>类型：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>不是 JSON 或 XML，无法导入。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1（本地文件）</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>（无法保存。文件类型无效。）</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>（已截断）</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>文件夹路径：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>行数和列数：</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>只读：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>标题列：</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>自动调整：</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>最大尺寸 (px)：</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>起始编号：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB（%L2 字节）</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 字节</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB（%L2 字节）</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（未命名）</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>高亮</translation>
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
        <translation>文件属性</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>加载参数</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>保存参数</translation>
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
        <translation>重命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新加载文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>（可以使用任何换行符加载。）</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>分隔符只能是一个 ASCII 字符。&lt;br&gt;您也可以选择 &lt;strong&gt;(auto)&lt;/strong&gt;、&lt;strong&gt;制表符&lt;/strong&gt;、&lt;strong&gt;空格&lt;/strong&gt;或&lt;strong&gt;（无）&lt;/strong&gt;。</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>新文件名：</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>文件名不能为空。</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>匹配模式</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>筛选管理器</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>隐藏的行和列</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>移除所有筛选条件</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>刷新筛选</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>按所选单元格内容筛选所选列</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>添加筛选条件</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>显示所有范围（清空隐藏范围列表）</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>隐藏所选行</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>隐藏所选列</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>添加隐藏范围</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>匹配模式 %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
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
        <translation>区分大小写 (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>正则表达式 (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>全字匹配 (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>整个单元格匹配 (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>仅在所选单元格中匹配 (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>高亮匹配项 (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>预览替换 (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>关闭 (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>查找全部</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>替换下一个</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>替换上一个</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>未找到“%1”的匹配项。</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>远程服务器拒绝了连接（服务器不接受请求）。</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>远程服务器过早关闭了连接，未能完整接收并处理回复。</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>未找到远程主机名（主机名无效）。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>与远程服务器的连接超时。</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>操作在完成之前被取消。</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>SSL/TLS 握手失败，无法建立加密通道。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>由于与网络断开，连接已中断。不过系统已开始漫游到另一个接入点。请重新提交请求，连接恢复后即会处理。</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>由于与网络断开或无法启动网络，连接已中断。</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>由于平台策略，当前不允许后台请求。</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>跟随重定向时已达到最大次数限制。该限制默认为 50 次。</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>跟随重定向时，网络访问 API 检测到从加密协议 (https) 重定向到未加密协议 (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>检测到未知的网络相关错误。</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>与代理服务器的连接被拒绝（代理服务器不接受请求）。</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>代理服务器过早关闭了连接，未能完整接收并处理回复。</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>未找到代理主机名（代理主机名无效）。</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>与代理的连接超时，或代理未及时回复所发送的请求。</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>代理需要身份验证才能处理请求，但未接受所提供的凭据（如有）。</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>检测到未知的代理相关错误。</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>访问远程内容被拒绝（类似于 HTTP 错误 403）。</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>不允许对远程内容执行所请求的操作。</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>在服务器上未找到远程内容（类似于 HTTP 错误 404）。</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>远程服务器需要身份验证才能提供内容，但未接受所提供的凭据（如有）。</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>需要再次发送请求，但发送失败，例如无法再次读取上传数据。</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>由于与资源的当前状态冲突，无法完成请求。</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>所请求的资源在服务器上已不再可用。</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>检测到与远程内容相关的未知错误。</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>协议未知，网络访问 API 无法处理该请求。</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>所请求的操作对此协议无效。</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>检测到协议故障（解析错误、无效或意外的响应等）。</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>服务器遇到意外情况，无法完成请求。</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>服务器不支持完成请求所需的功能。</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>服务器目前无法处理该请求。</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>检测到与服务器响应相关的未知错误。</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>导入 - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>将文件拖放</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>到此处。</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>导入来源</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>表格参数</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>将本地文件保存到源文件所在目录</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>导入选项</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>导入后打开文件</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>保留原始文件结构</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在导入...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>以下来源不是 JSON 或 XML，无法导入：</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>无法写入以下文件：</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>以下来源不含表格，未导入：</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>以下来源的表格将过大，未导入：</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>无法完整读取以下来源；其表格包含已读取的内容：</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON 文件 (*.json);;XML 文件 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>选择要打开的一个或多个文件。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>来源过大</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>来源 %1 过大，无法导入：单次下载最多 %2。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>发生网络错误：&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>选择要打开的一个或多个文件。</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>表格文件 (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1 文件 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ 文件 (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>无扩展名 (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>此文件已在“比较并核对列”中打开。关闭它会将其从该窗口中移除。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>否则，更改将会丢失。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>文件不存在。请先保存。</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>无法移动文件。</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>无法重命名文件。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>确定要删除文件 %1 吗？</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>不删除(&amp;N)</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>无法删除文件。</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>此文件已在外部被修改。</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>是否重新加载？</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>对 %1 的未保存更改将会丢失。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>不重新加载(&amp;N)</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>文件 %1 已被其他程序删除或移动。</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>保持打开(&amp;K)</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>此版本未指定网站。</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>分隔符命令：</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>编码命令：</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>文件模式命令：</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>筛选命令：</translation>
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
        <translation>打开或关闭侧边栏 (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>打开或关闭文件属性 (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>打开最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载(&amp;U)</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>保存选项(&amp;B)</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>文件位置信息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>数据(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>转置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数字(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>日期和时间(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>排序(&amp;S)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>创建副本(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>多单元格(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>字符串处理(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>筛选(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>隐藏/显示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>查找(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>表格大小(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>网格尺寸(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>标题(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>联系我们(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>新文件较大（%1 MB）。</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>您想以何种方式打开？</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>编辑模式(&amp;E)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不打开(&amp;N)</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>此文件较大（%1 MB）。</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>是否以只读模式打开？</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>以只读模式打开(&amp;R)</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>以编辑模式打开(&amp;E)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>无法启动“%1”。</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>没有程序能打开 %1：桌面没有为其指定处理程序，$VISUAL 和 $EDITOR 也都未指定编辑器（以及运行编辑器的终端模拟器）。请使用“设置文本编辑器”选择一个编辑器。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>无法启动“%1”以在 %3 中打开 %2。</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>所选 CLI 命令未定义语法。</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>未运行 CLI 命令：%1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>终端正忙于运行另一个命令。</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>分隔符：%1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>分隔符（加载/保存）：%1 / %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>已选：%1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>单元格长度：%1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>选择字体：</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>选择主题：</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>文本请用空格分隔。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;包含空格的文本请用双引号括起来。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;包含双引号的文本请使用 \ 作为转义字符（即 \&quot;）</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;数字：第一个数为起始值，第二个数为间隔。</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>所有单元格使用相同文本。</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>每个单元格使用不同文本。</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>选择在前添加的方式：</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>选择在后追加的方式：</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>在前面添加以下文本：</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>在后面追加以下文本：</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>用以下序列填充所选单元格：</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>在后面追加以下序列：</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>在前面添加以下序列：</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>起始 ID 号：</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>必须是整数。</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>文件被外部修改时的行为：</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自动重新加载。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>询问我如何处理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不执行任何操作）。</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>日期顺序：</translation>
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
        <translation>数字格式：</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>小数点为点号</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>小数点为逗号</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>（当前文件）</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>插入新列</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>覆盖现有列</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>选择要写入数据的文件：</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>选择要从中查找数据的文件：</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>按回车键使用当前文件。</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>输入目标键列：</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>输入源键列：</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>如需使用第一列，请留空并按回车键。</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>如需使用所选列，请留空并按回车键。</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>输入源值列：</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;如需键列以外的所有列，请输入 *。</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>输入目标值列：</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>如需使用键列后的第一列，请留空并按回车键。</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>要插入新列还是覆盖现有列？</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>输入要从中选取的范围或值：</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>指南：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;按回车键使用 0 到 100。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;输入单个数字，范围即为 0 到该数字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;范围：用 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。示例：&lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;单个值：用逗号或空格分隔。示例：&lt;b&gt;1,3,5&lt;/b&gt; 或 &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;可以混用范围和单个值。示例：&lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;也可以使用多个范围。示例：&lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;数字按均匀分布随机生成。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;按回车键使用 0.0 到 10.0。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;输入单个数字，范围即为 0.0 到该数字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;范围：用 &lt;b&gt;-&lt;/b&gt; 分隔最小值和最大值。示例：&lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;单个值：用逗号或空格分隔。示例：&lt;b&gt;1.2,3.6,5&lt;/b&gt; 或 &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;可以使用多个范围。示例：&lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;不能混用范围和单个值。如果混用，将忽略单个值。</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>例如逗号或空格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;如不需要分隔符，请直接按回车键。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;换行请输入 &lt;b&gt;\n&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;制表符请输入 &lt;b&gt;\t&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>输入分隔符：</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;要保留前 4 个字符，请输入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;要保留除最后 4 个字符以外的所有字符，请输入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>输入索引：</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>必须输入单个有效的索引。</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;要保留最后 4 个字符，请输入 &lt;b&gt;4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;要保留除前 4 个字符以外的所有字符，请输入 &lt;b&gt;-4&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>用空格分隔数字。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;索引：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;正数为从左数的索引（第一个字符的索引为 0）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;负数为从右数的索引（最后一个字符的索引为 -1）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;字符数：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;正数保留索引右侧的字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;负数保留索引左侧的字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;示例：输入 &lt;b&gt;2 5&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;示例：输入 &lt;b&gt;-5 3&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;示例：输入 &lt;b&gt;7 -4&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>输入索引和字符数：</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>必须输入两个数字：索引和字符数。</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>自动检测的格式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>示例：MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601 格式</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>示例：2020-04-10T08:57:02Z（T 和 Z 可省略，允许带毫秒）</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601 格式（仅日期）</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>示例：2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix 纪元时间（秒）</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>示例：1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix 纪元时间（毫秒）</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>示例：1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel 格式</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>示例：43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>示例：2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;年：&lt;b&gt;yy&lt;/b&gt; (20)，&lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;月：&lt;b&gt;M&lt;/b&gt; (4)，&lt;b&gt;MM&lt;/b&gt; (04)，&lt;b&gt;MMM&lt;/b&gt; (Apr)，&lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;日：&lt;b&gt;d&lt;/b&gt; (8)，&lt;b&gt;dd&lt;/b&gt; (08)，&lt;b&gt;ddd&lt;/b&gt; (Wed)，&lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;时：&lt;b&gt;h&lt;/b&gt; (5)，&lt;b&gt;hh&lt;/b&gt; (05)，&lt;b&gt;H&lt;/b&gt;（5，仅限 24 小时制），&lt;b&gt;HH&lt;/b&gt;（05，仅限 24 小时制）</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;分：&lt;b&gt;m&lt;/b&gt; (3)，&lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;秒：&lt;b&gt;s&lt;/b&gt; (9)，&lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;秒的小数部分：&lt;b&gt;z&lt;/b&gt; (3)，&lt;b&gt;zz&lt;/b&gt; (37)，&lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;毫秒：&lt;b&gt;z&lt;/b&gt; 或 &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;上午/下午：&lt;b&gt;AP&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; (AM)，&lt;b&gt;ap&lt;/b&gt; 或 &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;不希望被解析的文本请用双引号括起来。转义字符为 \。</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>选择要转换的原格式：</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>按回车键使用自动检测的格式。</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>输入新的日期格式：</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>输入当前的日期格式：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;示例：&lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>指南（示例日期/时间为当前时间，%1）：</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>选择目标格式：</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>按回车键使用自定义格式。</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>选择当前的日期/时间格式：</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>示例：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>输入日期/时间格式：</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>（假定数字当前为相反的格式。）</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>示例：42137.24 或 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>示例：42137,24 或 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>输入自定义域名</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>选择地图域名：</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>选择搜索引擎域名：</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>例如特定国家/地区的域名，如 google.de/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>例如特定国家/地区的域名，如 google.de</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>输入自定义地图域名：</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>输入自定义搜索引擎域名：</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>示例：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;可以包含资源路径和参数键：&lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;如果不包含，则默认为 &lt;b&gt;/search?q=&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;也可以包含 &lt;b&gt;https://&lt;/b&gt; 和 &lt;b&gt;www.&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>设置编码：</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>选择解析选项：</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>设置换行符：</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>设置分隔符：</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>分隔符只能是一个 ASCII 字符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;如不使用分隔符，请直接按回车键。所有数据都将显示在第 0 列。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;制表符请输入 &lt;b&gt;\t&lt;/b&gt; 或 &lt;b&gt;tab&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;空格请输入一个空格、&lt;b&gt;\s&lt;/b&gt; 或 &lt;b&gt;space&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>副本文件名：</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>请选择与原文件不同的名称。</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>无法复制文件。</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>打开最近的文件：</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>重命名文件：</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>添加新筛选条件</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>编辑筛选条件：</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>移除筛选条件：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; 是通配符。示例：&lt;b&gt;abc*&lt;/b&gt; 匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; 和 &lt;b&gt;&amp;&lt;/b&gt; 是“或”和“与”运算符。示例：&lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; 匹配 &lt;b&gt;def123abc&lt;/b&gt; 或 &lt;b&gt;ghi&lt;/b&gt;，但不匹配 &lt;b&gt;abc&lt;/b&gt; 或 &lt;b&gt;def&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt;（非）仅匹配不满足条件的文本。示例：&lt;b&gt;!*abc*&lt;/b&gt; 匹配 &lt;b&gt;def&lt;/b&gt;，但不匹配 &lt;b&gt;abcdef&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; 和 &lt;b&gt;&amp;gt;&lt;/b&gt; 表示“小于”和“大于”。示例：&lt;b&gt;&amp;lt;50&lt;/b&gt; 匹配 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; 和 &lt;b&gt;&amp;gt;=&lt;/b&gt; 表示“小于或等于”和“大于或等于”。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;&amp;lt;=50&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;30&lt;/b&gt;，但不匹配 &lt;b&gt;70&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;50+&lt;/b&gt; 匹配 &lt;b&gt;50&lt;/b&gt; 和 &lt;b&gt;70&lt;/b&gt;，但不匹配 &lt;b&gt;30&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• 两个数字之间的 &lt;b&gt;-&lt;/b&gt; 匹配介于两者之间的数字（含两端）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;示例：&lt;b&gt;0-10&lt;/b&gt; 匹配 &lt;b&gt;0&lt;/b&gt;、&lt;b&gt;4.2&lt;/b&gt; 和 &lt;b&gt;10&lt;/b&gt;，但不匹配 &lt;b&gt;12&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• 以 &lt;b&gt;#&lt;/b&gt; 作为第一个字符时使用正则表达式，并忽略以上所有语法。</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; 是转义字符，用于匹配以上字符（即 &lt;b&gt;\\&lt;/b&gt;、&lt;b&gt;\*&lt;/b&gt;、&lt;b&gt;\|&lt;/b&gt;、&lt;b&gt;\&amp;&lt;/b&gt;、&lt;b&gt;\&amp;lt;&lt;/b&gt;、&lt;b&gt;\&amp;gt;&lt;/b&gt;、&lt;b&gt;\+&lt;/b&gt;、&lt;b&gt;\-&lt;/b&gt; 或 &lt;b&gt;\#&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;注意：&lt;b&gt;#&lt;/b&gt; 仅在作为第一个字符时才需要转义。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;除正则表达式外，匹配不区分大小写。筛选字符串前后的空格将被忽略。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; 或 &lt;b&gt;G&lt;/b&gt; -&gt; G 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>要筛选的列或行：</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>列或行：</translation>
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
        <translation>要隐藏的行/列：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; 或 &lt;b&gt;r25&lt;/b&gt; -&gt; 第 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;、&lt;b&gt;r1-5&lt;/b&gt; 或 &lt;b&gt;row1-5&lt;/b&gt; -&gt; 第 1-5 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; 或 &lt;b&gt;A&lt;/b&gt; -&gt; A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; 第 1-5 行，A-C 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; 第 1-5 行，第 2-3 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; A-E 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; A、C 和 E-G 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;、&lt;b&gt;c8&lt;/b&gt;、&lt;b&gt;col8&lt;/b&gt; 或 &lt;b&gt;column 8&lt;/b&gt; -&gt; 第 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;、&lt;b&gt;c3-9&lt;/b&gt;、&lt;b&gt;col3-9&lt;/b&gt; 或 &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; 第 3-9 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; 或 &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; 第 1、3 和 5-7 行</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>转到单元格：</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>转到列：</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>转到文件：</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>关闭文件夹：</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>必须是大于或等于 0 的整数。</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>必须是大于或等于 1 的整数。</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>必须是 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>设置默认列宽：</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>列宽无效。请输入大于 0 的值。</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>设置默认行高：</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>行高无效。请输入大于 0 的值。</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>询问只读模式的最小文件大小 (MB)：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>表格最少列数：</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>表格最少行数：</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>缓冲列数：</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>缓冲行数：</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>文字大小（整数）：</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>设置最大列宽：</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>最大列宽无效。请输入大于 0 的值。</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>设置最大行高：</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>最大行高无效。请输入大于 0 的值。</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>设置所选列的列宽：</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>设置所选行的行高：</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>起始列号：</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>起始行号：</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>标题列数：</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>标题行数：</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>总位数：</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>移动到单元格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;也可以按住 Shift 键，用鼠标左键将单元格拖到其他位置。</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>移动到此列左侧：</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>移动到此行上方：</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>选择到单元格：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 第 25 行，当前列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; 或 &lt;b&gt;8a&lt;/b&gt; -&gt; 第 8 行，A 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;、&lt;b&gt;ab25&lt;/b&gt; 或 &lt;b&gt;ab, 25&lt;/b&gt; -&gt; 第 25 行，AB 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;、&lt;b&gt;r25&lt;/b&gt; 或 &lt;b&gt;row25&lt;/b&gt; -&gt; 第 25 行，当前列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;col8&lt;/b&gt; -&gt; 第 8 列，当前行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;、&lt;b&gt;r25, c8&lt;/b&gt; 或 &lt;b&gt;c8 25&lt;/b&gt; -&gt; 第 25 行，第 8 列</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>表格无法增加这么多行或列。</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>行数（或列数，见下方示例）：</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>列数（或行数，见下方示例）：</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 行</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; 或 &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 列</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; 或 &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 行</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>（未定义形状）</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>将单元格内容复制到：</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>按分隔符拆分</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>按索引拆分</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>选择拆分方式：</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>输入分隔符：</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>例如逗号或空格。直接按回车键表示不使用分隔符。</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;如不使用分隔符，将拆分出每个字符。</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>输入索引：</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;示例：输入 &lt;b&gt;2 4 -3&lt;/b&gt;：</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>必须输入有效的索引。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>只读
模式(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n 个单元格</numerusform>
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
        <translation>已选：%1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>已选：%1，%2</translation>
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
        <translation>&lt;br&gt;• 数字后的 &lt;b&gt;+&lt;/b&gt; 和 &lt;b&gt;-&lt;/b&gt; 分别表示“大于或等于”和“小于或等于”。</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 不能出现在定界符带引号的 here-document 中，因为在那里它不会被展开；请去掉定界符两侧的引号。</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 包含 NUL 字符，任何命令都无法接收该字符。</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 包含 %2 KiB，超过了嵌套 shell 能接收的上限（%3 KiB）。</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 出现在通过管道传给其后命令的 here-document 中，该命令可能会将其当作代码读取；请将管道及其 shell 写在 here-document 所在的行上。</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 出现在与 %2 的某个选项连写的脚本中；请将选项和脚本写成两个单词，如 -c &apos;script&apos;。</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 将传到 %2 不带环境变量启动的 shell 中，在那里其变量 %3 为空。</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 出现在一个嵌套于另一嵌套脚本中的 shell 脚本的命令替换里，在那里它会被当作代码运行；请将该命令替换交给运行此脚本的 shell。</translation>
    </message>
    <message>
        <source>space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>逗号 (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>分号 (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>冒号 (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>竖线 (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>句点 (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>连字符 (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>正斜杠 (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>反斜杠 (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>单元分隔符</translation>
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
        <translation>（未选择行或列）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 不是整数，而 %2 会将其当作算术表达式或变量名读取，其中 a[$(command)] 会运行命令；那里只能放整数。</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 将传到 %2 在另一台机器上运行的 shell 中，该 shell 会将其当作代码读取，并且收不到这些值。</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>在 %1 所在的位置，无法确定 %2 是否会将其当作数据，因此 %2 可能会将该值当作代码或名称读取。程序可以改为从环境变量中读取该值，例如：%3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 通过标准输入传到 %2，而无法确定 %2 是否会将输入当作数据读取，因此该值可能被当作代码运行。程序可以改为从环境变量中读取该值，例如：%3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 出现在命令名称中，因此该值会决定运行哪个程序。请在命令中写明程序名称，并将该值作为参数传给它。</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid 无法确定 shell 如何读取 %1，因此不会将 %2 放入此命令中，否则该值可能被当作代码运行。请在 %1 之外使用 %2，或不用 %1 编写命令。</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>未运行 CLI 命令；原因显示在“Terminal”标签页中。</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 以“%3”开头，%2 可能会把它当作选项或运算符。只有以字母、数字、/、.、_ 或 ~ 开头，或位于 %2 结束选项的 -- 之后时，值在该处才会被当作数据。程序也可以从环境变量中读取该值，例如：%4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 会进入环境变量 %2，而此命令中的程序可能把该变量当作命令行读取。程序以 %3 接收该值；在变量把它当作数据的地方，请在单引号内写上 &quot;$%3&quot;：%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 位于 %2 会把值所指的内容当作脚本或命令运行的位置，因此值会决定运行哪段代码。请在命令中写明脚本，并让它从环境变量中读取该值，例如：%3</translation>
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
        <translation>无法写入合并输出：%1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>请至少选择两个要合并的文件。</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>此合并配置未生成任何行。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>合并至少需要两个有效文件。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>无法创建合并输出文件：%1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>临时文件夹不存在</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>无法完成合并输出文件：%1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>合并文件 - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>要合并的文件</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>合并选项</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>输出预览</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>请至少添加两个文件以开始配置合并。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>列（勾选键列）</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>当前文件参数</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>标题行：</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>当前文件预览</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>记录选择</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>至少选择一个键列后才能启用。</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>并集</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>行顺序</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>按文件列表顺序</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>列冲突</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>包含所有列</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>选择其一</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>数字特殊处理</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>首选文件</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>第一个非空值</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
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
        <translation>极差</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>当前文件预览 - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation>（已截断）</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>请至少添加两个文件以预览合并结果。</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>预览错误：%1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>（由于预览时截断了文件，最终结果可能有所不同）</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>预览已更新。</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>请至少选择两个要合并的文件。</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>正在合并...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>合并失败。</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>正在合并文件...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>正在取消合并...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 不是受支持的文件类型。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 已在列表中。</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>已添加 %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>添加要合并的文件</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>从打开的标签页、最近的文件或侧边栏文件夹中选择。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>支持的文件 (%1);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>选择要合并的文件</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此文件</translation>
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
        <translation>URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OverwriteQuestion</name>
    <message>
        <source>The following file already exists. Do you want to overwrite it?</source>
        <translation>以下文件已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>以下文件已存在。是否全部覆盖？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不覆盖(&amp;N)</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>添加所选列</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>交换左侧标题与顶部标题</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>左侧标题</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>顶部标题</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>方差</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>统计量</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>正在计算数据透视表...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>此数据透视表过大，无法显示：%1 行 × %2 列。&lt;br&gt;请选择不同值较少的标题列。</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>数据透视表计算已中止。</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>请向其中一个标题列表以及数据列表中添加列，以查看表格。</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>请向数据列表中添加列，以查看表格。</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>请向左侧标题或顶部标题列表中添加列，以查看表格。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;请使用 &lt;b&gt;%1&lt;/b&gt; 按钮。</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>添加所选列</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>请至少选择一个统计量。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;另外，请至少选择一个统计量。</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>首选项 - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>文件扩展名选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>打印 - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>无法创建 PDF 文件。</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>请检查目录是否存在，以及您是否拥有该目录的写入权限。</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>无法开始打印。</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>请检查打印机的连接和设置。</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>已创建 PDF</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>PDF 文件已成功创建。</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>是否打开该文件或其所在文件夹？</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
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
        <translation>纸张大小：</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>页边距：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>输出文件：</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份数：</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>逐份打印</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆序打印</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>双面打印：</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>页面范围：</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>示例：1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>所选行</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>仅打印选区：</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV 选项</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>标题行</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>标题列</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>列标</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>行网格线</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>列网格线</translation>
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
        <translation>按行</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>按列</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>文件标题</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>行号/列标：</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>网格线：</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>页面居中：</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>页面顺序：</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>长边翻转（纵向）</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>短边翻转（横向）</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>打印到文件 (PDF)</translation>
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
        <translation>列中的文本过多，无法比较。</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>未为列 A 选择文件。</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>未为 A 选择列。</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>未为列 B 选择文件。</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>未为 B 选择列。</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>拆分已取消。</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>无法写入拆分文件：%1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>没有要拆分的源表格。</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>未提供输出文件夹。</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>无法创建输出文件夹：%1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>拆分未生成任何输出文件。</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>该位置已存在文件。是否覆盖？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>不覆盖(&amp;N)</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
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
        <translation>只读</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可编辑</translation>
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
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>不区分大小写</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>不着色</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>不高亮</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>不对齐</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>不自动调整</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>不冻结</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>不检测</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>自动调整列宽</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>自动调整行高</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>区分大小写排序</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>日期顺序</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>默认列宽</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>默认行高</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>打开文件时检测可导入的文件类型</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>让编辑窗格接管导航按键</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>启用检查更新</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>起始列号</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>起始行号</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>冻结标题列</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>冻结标题行</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>高亮标题列</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>高亮标题行</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>高亮活动单元格所在列</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>高亮活动单元格所在行</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>自动调整的最大列宽</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>自动调整的最大行高</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>表格最少列数</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>表格最少行数</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>询问只读模式的最小文件大小 (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>数字格式</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>缓冲列数</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>缓冲行数</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>标题列数</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>标题行数</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>在线地图</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>文件被外部修改时的行为</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>保存时删除多余的行/列</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>用字母表示列</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>重新加载文件时保留排序和筛选</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>每次编辑后保存</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>保存时添加尾随分隔符</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>搜索引擎</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>隔列着色</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>隔行着色</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>显示列标</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>显示行号</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>显示标签栏</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>滚动后对齐到列</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>滚动后对齐到行</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>桌面默认</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>未选择程序：将由桌面为该文件指定的程序打开。</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1（在终端中运行）</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>未选择程序，且桌面无处理程序：将由 %1（$VISUAL 或 $EDITOR）在 %2 中打开文件。</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>未选择程序，桌面无处理程序，$VISUAL 和 $EDITOR 也都未指定编辑器：请使用按钮选择一个程序。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>全局设置</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>全局设置会立即应用于所有文件。</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>默认表格设置</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>默认表格设置仅应用于新打开的文件。&lt;br&gt;要更改当前文件的设置，请使用“文件属性”窗格。</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>自动重新加载。</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>询问我如何处理。</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>忽略（不执行任何操作）。</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>小数点为点号 (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>小数点为逗号 (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>可以用 | 字符分隔，为一个命令设置多个快捷键。</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>恢复默认快捷键</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>正在列出文件...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>正在列出文件... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>已打开的文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>显示已打开的文件</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>隐藏已打开的文件</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>隐藏文件夹</translation>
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
        <translation>正在取消撤销排序...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>正在取消排序...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>正在撤销排序...</translation>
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
        <translation>（用括号括起）</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>拆分文件 - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>拆分失败</translation>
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
        <translation>拆分设置无效</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>拆分设置无效；继续操作将不会对%1进行拆分。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>以下文件已存在：</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;您要如何处理？</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>全部覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>附加编号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>没有可用的源表格。</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>无法执行拆分。</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>已写入的文件：</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>未写入的文件：</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>拆分未生成任何输出文件。</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>正在拆分文件...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>等分</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>指定范围</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔行</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>每个文件的行数</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>文件大小（近似）</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>每个文件的列数</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>起始行（用空格或逗号分隔）：</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>起始列（用空格或逗号分隔）：</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>示例：20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>未明确列出时默认包含 0。</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>使用所选行</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>使用所选列</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>分组依据列：</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>按值分组</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>每当值变化时</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>合并相同值的条目</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>按首字母分组</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>明确指定（用空格或逗号分隔）</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>每组字母数</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>拆分份数</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>按数值分组</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>文件参数</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>沿用原文件参数</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>换行符：</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>解析标准：</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>按行</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>按列</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>按行/列号</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>按分组</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>添加文本的位置</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>完成后操作</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>拆分后打开文件</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>行拆分份数</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>列拆分份数</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>选择列</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>输入列名：</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>总和</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>方差</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>中位数</translation>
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
        <translation>第 20 百分位数</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 40 百分位数</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 60 百分位数</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>第 80 百分位数</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>列标题</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>隐藏无数据的列</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有列</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>所选单元格</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>选区（按列）</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>正在计算统计数据...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>是否保存对 %1 的更改？
否则，更改将会丢失。</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>总和：-      平均值：-</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>总和：%1      平均值：%2</translation>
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
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>要打开 %1 个网页搜索吗？</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>未找到有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>要打开 %1 个链接吗？</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>要打开本地文件 %1 吗？</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>表格无法扩展到足以容纳粘贴的单元格。</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>正在替换...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>正在查找重复行...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>正在查找重复列...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>复制所有输出</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>复制上一条命令及输出</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>复制命令历史记录</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>清除命令历史记录</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>终止正在运行的命令</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>启动新的终端会话</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>转到当前文件所在目录</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>保存输出...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>打开工作目录</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>复制工作目录路径</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>保存终端输出</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>无法将终端输出保存到 %1。</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>未找到目录</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>工作目录 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>文件分析 - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>没有可编辑的命令。</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>没有可创建副本的命令。</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>选择要运行的 CLI 命令：</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>没有可运行的命令。</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>选择要移除的 CLI 命令：</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>没有可移除的命令。</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>这似乎是一个 %1 文件。</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>是否导入？</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>以下文件可以导入。</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>是否导入这些文件？</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>不导入(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>这是一个大文件。
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>加载可能需要一些时间。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>确定要打开导出窗口吗？</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>加载可能需要一些时间，并且可能耗费大量纸张。
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>确定要打开打印窗口吗？</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>不打开(&amp;N)</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>合并未能生成结果。</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>合并已取消。</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>合并未能生成表格。</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>合并完成。</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>无法打开合并结果。</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>正在打开合并后的表格...</translation>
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
        <translation>整个表格</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>所选值</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>相同列</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>所选列</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>仅显示所选值</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>排除所选值</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>移除筛选条件</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>使用千位分隔符</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>排除空单元格</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>刷新数据</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>正在计算唯一值...</translation>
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
        <translation>ISO 8859-1（西欧）</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2（中欧）</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3（南欧）</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4（北欧）</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5（拉丁/西里尔文）</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6（拉丁/阿拉伯文）</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7（拉丁/希腊文）</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8（拉丁/希伯来文）</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9（土耳其文）</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10（北欧诸语言）</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13（波罗的海沿岸）</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14（凯尔特文）</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16（东南欧）</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250（中欧）</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251（西里尔文）</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252（西欧，ANSI）</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253（希腊文）</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254（土耳其文）</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255（希伯来文）</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256（阿拉伯文）</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257（波罗的海文）</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258（越南文）</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949（韩文）</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR（韩文）</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP（日文）</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP（日文）</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS（日文）</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS（中文）</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5（中文）</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030（中文）</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U（乌克兰文）</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R（俄文）</translation>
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
        <translation>记录分隔符</translation>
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
        <translation>无效的标准</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI 命令</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>筛选管理器</translation>
    </message>
</context>
</TS>
