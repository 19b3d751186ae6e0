<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versiunea %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Mulțumiri:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Fișierele bibliotecii sunt incluse. &lt;a href=&quot;%2&quot;&gt;Codul sursă aici&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Legătură&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Analiza fișierului</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Nu există actualizări disponibile în acest moment.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Versiunea %1 este disponibilă pentru descărcare.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Nu mă mai anunța la pornire despre această versiune.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Căutare actualizări - eroare de rețea</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Se aplică filtrele...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Se anulează filtrele...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Jurnal de modificări - %1</translation>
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
        <translation>Readu axele la valorile implicite</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salvează ca fișier</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Comută diviziunile axei X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Comută grila axei X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Comută diviziunile axei Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Comută grila axei Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Afișează legenda</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Eroare la tipărire</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Tipărirea nu poate fi pornită.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Eroare la export</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Nu se poate scrie %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvează PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>%1 nu a putut fi citit. A fost păstrat ca %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Comenzile CLI nu pot fi salvate în %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Comanda CLI „%1” a fost salvată, dar așa cum este scrisă nu va rula: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Număr de câmpuri</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Număr de câmpuri nevide</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Număr de câmpuri goale</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Procentul de câmpuri nevide</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Lungimea minimă a câmpului</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Lungimea maximă a câmpului</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Tip de date</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titlul coloanei</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Întregul tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valorile selectate</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Aceleași coloane</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloanele selectate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toate coloanele</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătează datele</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Folosește separatori de mii</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Se calculează analiza...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Niciun fișier selectat</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoiește...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lansator</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Fișierul curent</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de parsare:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selectați coloana</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Fișiere acceptate (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selectați fișierul</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Alegeți dintre filele deschise, fișierele recente sau dosarele din bara laterală.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Introduceți numele coloanei:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Previzualizare - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (rânduri afișate: %1 din %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>Fișier &amp;nou</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>&amp;Fereastră nouă</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Deschide fișier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide d&amp;osar</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Deschide fișier &amp;recent</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Salvează fișierul</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Salvează fișierul c&amp;a</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Salvează datele &amp;vizibile ca</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salvează toate fișierele</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>În&amp;chide fișierul</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Închide toate fișierele</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Închide dosarul</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ti&amp;părește</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>I&amp;mportă din JSON sau XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>E&amp;xportă în JSON sau XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportă în PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Reîncarcă fișierul</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Reîncarcă fișierul cu alți parametri</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Stabilește parametrii pentru salvare</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copiază calea fișierului în clipboard</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copiază calea dosarului în clipboard</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copiază numele fișierului în clipboard</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Îmbină fișiere</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Împarte fișierul</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Dup&amp;lică fișierul</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Mută fișierul</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Redenumește fișierul</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Șter&amp;ge fișierul</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Ara&amp;tă fișierul în sistemul de fișiere</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Deschide un terminal &amp;extern în dosarul fișierului</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Deschide fișierul în editorul de text</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>&amp;Taie celulele</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Copiază celulele</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copiază celulele cu antetul</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>&amp;Lipește celulele</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Editează celula selectată</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Î&amp;ncheie editarea</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Mută conținutul celulelor în sus</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Mută conținutul celulelor în jos</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Mută conținutul celulelor la stânga</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Mută conținutul celulelor la dreapta</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Mută rândurile în sus</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Mută rândurile în jos</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Mută coloanele la stânga</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Mută coloanele la dreapta</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Mută conținutul celulelor în ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Mută rândurile imediat deasupra rândului ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Mută coloanele la stânga coloanei ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Inserează rânduri deasupra</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Inserează coloane la stânga</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Inserează rânduri dedesubt</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Inserează coloane la dreapta</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Inserează rânduri deasupra, de mai multe ori</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Inserează coloane la stânga, de mai multe ori</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Inserează celule, mută restul rândului la dreapta</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Inserează celule, mută restul coloanei în jos</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transpune tabelul</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transpune celulele selectate</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Inițiale majuscule</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Camel case cu majusculă inițială</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Camel case cu minusculă inițială</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Snake case cu majuscule</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Snake case cu minuscule</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Transformă în acronim</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Completează numerele întregi cu zerouri la început</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Convertește formatul numerelor</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Elimină zerourile de la început</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Inserează numere întregi aleatorii în celulele selectate</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Inserează numere zecimale aleatorii (float) în celulele selectate</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Stabilește numărul de zecimale</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Convertește formatul de dată/oră</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Inserează data/ora curentă (acum) în celulele selectate</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Golește conținutul celulelor</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Elimină rândurile</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Elimină coloanele</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Elimină rândurile duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Elimină coloanele duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Elimină rândurile duplicate (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Elimină coloanele duplicate (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Elimină rândurile goale</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Elimină coloanele goale</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Elimină rândurile goale (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Elimină coloanele goale (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Elimină celulele selectate, mută restul rândului la stânga</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Elimină celulele selectate, mută restul coloanei în sus</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Elimină celulele selectate și restul rândurilor lor</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Elimină celulele selectate și restul coloanelor lor</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Elimină toate datele excluse de filtre și ascunse</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Sortează coloana selectată - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Sortează coloana selectată - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Sortează rândul selectat - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Sortează rândul selectat - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Sortează celulele selectate pe orizontală - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Sortează celulele selectate pe orizontală - descrescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Sortează celulele selectate pe verticală - crescător</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Sortează celulele selectate pe verticală - descrescător</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplică conținutul celulelor în ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplică conținutul celulelor selectate în sus</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplică conținutul celulelor selectate în jos</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplică conținutul celulelor selectate la stânga</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplică conținutul celulelor selectate la dreapta</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplică rândurile</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplică coloanele</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplică rândurile de mai multe ori</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplică coloanele de mai multe ori</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copiază conținutul celulei principale în toate celulele selectate</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Completează celulele selectate cu o serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Remodelează celulele selectate pe rânduri</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Remodelează celulele selectate pe coloane</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Unește celulele selectate pe orizontală</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Unește celulele selectate pe verticală</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Unește celulele selectate pe orizontală, mută restul rândului la stânga</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Împarte celulele selectate pe orizontală</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Împarte celulele selectate pe verticală</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Împarte celulele selectate pe orizontală, mută restul rândului la dreapta</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Păstrează doar partea stângă a celulelor selectate</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Păstrează doar partea din mijloc a celulelor selectate</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Păstrează doar partea dreaptă a celulelor selectate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adaugă un filtru</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Adaugă un filtru cu expresii regulate</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Vizualizează/editează filtrele</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtrează rândul selectat</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtrează coloana selectată</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtrează rândul selectat cu expresii regulate</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtrează coloana selectată cu expresii regulate</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtrează rândurile selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrează coloanele selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Selectează valorile de filtrat din coloana selectată</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Elimină filtre individuale</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Elimină toate filtrele</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Reîmprospătează filtrele</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ascunde rândurile selectate</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ascunde coloanele selectate</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ascunde tot în afară de rândurile selectate</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ascunde tot în afară de coloanele selectate</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ascunde rândurile goale</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ascunde coloanele goale</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Afișează toate rândurile ascunse</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Afișează toate coloanele ascunse</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Afișează rândurile ascunse din selecție</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Afișează coloanele ascunse din selecție</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Afișează rândurile goale</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Afișează coloanele goale</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Adaugă la înce&amp;putul celulelor</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Adaugă la sfâ&amp;rșitul celulelor</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>&amp;Elimină spațiile de la capete din celulele selectate</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>E&amp;limină rândurile și coloanele de prisos</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Adaugă sau actualizează c&amp;oloana ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Selectează în sus</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Selectează în jos</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Selectează la stânga</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Selectează la dreapta</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Selectează în sus cu un bloc</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Selectează în jos cu un bloc</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Selectează la stânga cu un bloc</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Selectează la dreapta cu un bloc</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Selectează în sus până la începutul coloanei (fără antet)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Selectează în jos până la sfârșitul coloanei</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Selectează la stânga până la începutul rândului (fără antet)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Selectează la dreapta până la sfârșitul rândului</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Selectează coloanele întregi</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Selectează coloanele întregi (fără antet)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Selectează rândurile întregi</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Selectează rândurile întregi (fără antet)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Selectează întregul tabel</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Mută selecția în sus</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Mută selecția în jos</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Mută selecția la stânga</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Mută selecția la dreapta</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Mută selecția în sus cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Mută selecția în jos cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Mută selecția la stânga cu un bloc</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Mută selecția la dreapta cu un bloc</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inversează selecția pe rânduri (fără antet)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inversează selecția pe coloane (fără antet)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Selectează rândurile duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Selectează coloanele duplicate</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Selectează de la celula principală până la ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Selectează rândurile duplicate (doar după coloanele selectate)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Selectează coloanele duplicate (doar după rândurile selectate)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Adaugă următoarea potrivire la selecție</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Selectează toate potrivirile</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Caută</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Caută &amp;următoarea potrivire</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Caută potrivirea &amp;anterioară</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Caută &amp;toate potrivirile</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Î&amp;nlocuiește</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Înlocuiește u&amp;rmătoarea potrivire</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Înlocuiește &amp;potrivirea anterioară</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Înlocuiește t&amp;oate potrivirile</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Stabilește înălțimea rândurilor selectate</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Stabilește lățimea coloanelor selectate</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Stabilește rândurile de antet până la rândul selectat</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Stabilește coloanele de antet până la coloana selectată</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Stabilește antetele până la celula selectată</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Renunță la rândurile de antet</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Renunță la coloanele de antet</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Renunță la toate antetele</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Comută înghețarea rândurilor și coloanelor de antet</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Lansator de comenzi</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Deschide &amp;fereastra de analiză a fișierului</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statistici - coloanele selectate</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statistici - &amp;toate coloanele</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistici - c&amp;elulele selectate</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistici - celulele selectate, pe &amp;coloane</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Analiza coloanelor - coloanele selectate</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>A&amp;naliza coloanelor - toate coloanele</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valori &amp;unice - coloana selectată</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabel &amp;pivot - coloanele selectate</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Diagramă - coloanele selectate</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Căutare în c&amp;oloane</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Compară și reconciliază coloanele</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Adaugă o comandă CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Editează o comandă CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Rulează o comandă CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Elimină o comandă CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Duplică o comandă CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Mergi la &amp;fișier</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Mergi la &amp;celulă</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Mergi la coloană după nume</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Comută la fila din &amp;dreapta</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Comută la fila din &amp;stânga</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Derulează în sus cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Derulează în jos cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Derulează la stânga cu un ecran</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Derulează la dreapta cu un ecran</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Derulează la marginea de sus</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Derulează la marginea de jos</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Derulează la marginea din stânga</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Derulează la marginea din dreapta</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Mergi în sus cu un ecran</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Mergi în jos cu un ecran</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Mergi la stânga cu un ecran</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Mergi la dreapta cu un ecran</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Mergi la marginea de sus</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Mergi la marginea de jos</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Mergi la marginea din stânga</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Mergi la marginea din dreapta</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Urmează &amp;legăturile selectate</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Trimite e-&amp;mail la adresele selectate</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Caută termenii selectați pe &amp;web</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Caută locurile selectate pe &amp;hartă</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Preferințe</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editează &amp;setările</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Editează scurtăturile de &amp;tastatură</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Editează opțiunile e&amp;xtensiilor de fișier</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Deschide &amp;dosarul fișierelor de preferințe</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Raportează o &amp;eroare</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Solicită o &amp;funcționalitate</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Completează un &amp;sondaj</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Păreri și întrebări &amp;generale</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>D&amp;ocumentație</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Deschide &amp;tutorialul</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Restabilește tutorialul implicit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Caută &amp;actualizări</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Afișează &amp;jurnalul de modificări</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Închide toate fișierele în afară de cel curent</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Comută la fila 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Comută la fila 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Comută la fila 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Comută la fila 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Comută la fila 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Comută la fila 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Comută la fila 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Comută la fila 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Comută la fila 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Comută la fila 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Reîncarcă fișierul cu alt delimitator</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Reîncarcă fișierul cu altă codificare</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Reîncarcă fișierul cu alt standard de parsare</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Stabilește delimitatorul pentru salvare</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Stabilește sfârșitul de linie pentru salvare</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Stabilește codificarea pentru salvare</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Stabilește standardul de parsare pentru salvare</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Comută salvarea cu delimitatori finali</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Stabilește comportamentul la modificarea externă a fișierului</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Stabilește editorul de text</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Comută salvarea după fiecare modificare</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Comută eliminarea rândurilor/coloanelor de prisos la salvare</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Comută modul doar citire</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Stabilește dimensiunea minimă a fișierului pentru întrebarea despre modul doar citire (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Comută păstrarea sortării și a filtrelor la reîncărcarea fișierului</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Comută preluarea tastelor de navigare de către panoul de editare</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Stabilește formatul numerelor</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Stabilește ordinea elementelor datei</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Comută sortarea sensibilă la majuscule</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Comută afișarea barei de file</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Comută afișarea barei laterale</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Comută afișarea panoului de utilitare</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Comută afișarea fișierelor deschise în bara laterală</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Comută afișarea dosarelor în bara laterală</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Comută afișarea etichetelor de rând</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Comută afișarea etichetelor de coloană</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Comută afișarea panoului de editare</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Stabilește indexul primului rând</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Stabilește indexul primei coloane</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Comută reprezentarea coloanelor prin litere</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Stabilește fontul</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Stabilește dimensiunea textului</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Stabilește tema</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Comută umbrirea alternativă a rândurilor</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Comută umbrirea alternativă a coloanelor</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Comută evidențierea rândului celulei principale</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Comută evidențierea coloanei celulei principale</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Comută alinierea la rând după derulare</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Comută alinierea la coloană după derulare</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Stabilește limba</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Stabilește numărul minim de rânduri ale tabelului</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Stabilește numărul minim de coloane ale tabelului</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Stabilește numărul de rânduri tampon</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Stabilește numărul de coloane tampon</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Stabilește înălțimea implicită a rândurilor</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Stabilește lățimea implicită a coloanelor</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Stabilește înălțimea maximă a rândurilor la potrivirea automată</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Stabilește lățimea maximă a coloanelor la potrivirea automată</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Comută potrivirea automată a înălțimii rândurilor</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Comută potrivirea automată a lățimii coloanelor</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Stabilește numărul de rânduri de antet</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Stabilește numărul de coloane de antet</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Comută evidențierea rândurilor de antet</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Comută evidențierea coloanelor de antet</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Comută înghețarea rândurilor de antet</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Comută înghețarea coloanelor de antet</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Comută afișarea panoului de jos</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Stabilește motorul de căutare</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Stabilește harta online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Comută căutarea automată a actualizărilor</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Comută detectarea fișierelor de importat la deschidere</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Fișier/Reîncărcare</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Fișier/Opțiuni de salvare</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Fișier/Informații despre locația fișierului</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Date/Mutare</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Date/Inserare</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Date/Transpunere</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Date/Majuscule și minuscule</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Date/Numere</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Date/Dată și oră</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Date/Ștergere</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Date/Sortare</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Date/Duplicare</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Date/Celule multiple</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Date/Prelucrare text</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Date/Filtrare</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Date/Ascundere/Afișare</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Vizualizare/Dimensiunea grilei</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Vizualizare/Antete</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Unelte</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Navigare</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Vizualizare/Dimensiunea tabelului</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Doar în A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Atât în A, cât și în B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Doar în B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Compară și reconciliază coloanele - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Coloana A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Coloana B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Opțiuni de comparare</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Elimină spațiile de la capete</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Selectați fișierele și coloanele de comparat.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Anulează ultima modificare</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Anulează toate modificările</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Adaugă coloanele lipsă</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Elimină rândurile din A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Elimină rândurile din B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Selectează celulele din A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Selectează celulele din B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Îmbină coloanele din A în B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Îmbină coloanele din B în A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Adaugă coloanele care nu există în fișierul țintă</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Elimină rândurile</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Selectează celulele</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Adaugă celulele în B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Adaugă celulele în A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Îmbină coloanele în B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Îmbină coloanele în A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Adaugă coloanele din A care nu există în B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Adaugă coloanele din B care nu există în A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selectați un fișier și o coloană atât pentru A, cât și pentru B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Se compară coloanele...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Comparare anulată.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Eroare: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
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
        <translation>Se încarcă fișierul pentru coloana %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Se încarcă %1 pentru coloana %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Încărcare anulată.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Comparare încheiată. S-a găsit %n valoare unică.</numerusform>
            <numerusform>Comparare încheiată. S-au găsit %n valori unice.</numerusform>
            <numerusform>Comparare încheiată. S-au găsit %n de valori unice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Nu există niciun tabel de exportat.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Exportul a fost anulat.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Nu se poate scrie „%1”: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>Sursa nu este JSON sau XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Importul a fost anulat.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Nu se poate scrie „%1”.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linia %1, coloana %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Textul se termină înainte să fie închis %n container.</numerusform>
            <numerusform>Textul se termină înainte să fie închise %n containere.</numerusform>
            <numerusform>Textul se termină înainte să fie închise %n de containere.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Șirul care începe la %1 nu este închis.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Valoare true, false sau null incompletă la %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Caracter neașteptat la %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Textul JSON nu conține nicio valoare.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Textul JSON este o singură valoare, nu un obiect sau un tablou.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Tabelul ar avea circa %3 (rânduri: %L1, coloane: %L2); un import scrie cel mult %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Entitățile sale ar adăuga la text caractere în număr de %L1; un import preia cel mult %L2 din entități.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Textul XML nu este bine format la linia %1, coloana %2 (%3); tabelul este gol.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>Are mai mult de %1 de niveluri de imbricare la linia %2, coloana %3; un import citește cel mult %1 de niveluri.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Numele coloanelor sale ar depăși %1 încă de la linia %2, coloana %3; un import preia cel mult atât.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Tipul său de document declară mai mult de %L1 de atribute; un import citește cel mult %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>Are un element cu mai mult de %L1 de atribute la linia %2, coloana %3; un import citește cel mult %L1 de atribute ale unui element.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Tipul său de document ar adăuga elementelor atribute peste limita de %L1 încă de la linia %2, coloana %3; un import preia cel mult %L1 din valorile implicite.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Entitatea sa %1 conține un element cu mai mult de %L2 de atribute; un import citește cel mult %L2 de atribute ale unui element.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Elementele sale au prea multe atribute pentru lungimea sa: până la linia %2, coloana %3 numărul comparațiilor de atribute ar depăși %L1; pentru un text atât de lung, un import permite un număr de comparații de cel mult %L1.</translation>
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
        <translation>Virgulă (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punct și virgulă (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Bară verticală (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator de unitate</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciunul)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Se duplică coloanele...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Se anulează duplicarea coloanelor...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Dosarul de origine</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Dosarele de origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Alt dosar</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Selectați unde se salvează fișierul:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Selectați unde se salvează fișierele:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Selectați formatul în care se exportă:</translation>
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
        <translation>Selectați fișierele de exportat:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Fișierul curent</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Toate fișierele deschise</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Un alt tabel al acestui export se scrie în acest fișier.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Se exportă...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Următoarele exporturi au reușit:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Următoarele exporturi au eșuat:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Următoarele exporturi au fost anulate:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export încheiat</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Arată fișierele exportate în sistemul de fișiere.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitator</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Sfârșit de linie</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificare</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard de parsare</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parametrii extensiilor de fișier</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Stabiliți mai jos parametrii pentru diverse extensii de fișier.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Restabilește parametrii impliciți</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Sursă:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salvează în:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Conținut:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Nu este JSON sau XML. Nu se poate importa.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (fișier local)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Nu se poate salva. Tip de fișier nevalid.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(trunchiat)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Calea dosarului:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensiune fișier:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensiuni tabel:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Doar citire:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Coloane de antet:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Potrivire automată:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Dimensiune maximă (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primul index:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de parsare:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 B)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 B</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 B)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(fără titlu)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Înghețate</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Evidențiate</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietățile fișierului</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametri de încărcare</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametri de salvare</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rând</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coloană</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mută</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Reîncarcă fișierul</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvează fișierul</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Se poate încărca cu orice sfârșit de linie.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nesalvat)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Delimitatorul este limitat la un singur caracter ASCII.&lt;br&gt;Puteți selecta &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulator&lt;/strong&gt;, &lt;strong&gt;Spațiu&lt;/strong&gt; sau &lt;strong&gt;(niciunul)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Redenumește fișierul</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Numele nou al fișierului:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Numele fișierului nu poate fi gol.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln rând</numerusform>
            <numerusform>%Ln rânduri</numerusform>
            <numerusform>%Ln de rânduri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln coloană</numerusform>
            <numerusform>%Ln coloane</numerusform>
            <numerusform>%Ln de coloane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Rândurile %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Coloanele %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Manager de filtre</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Rânduri și coloane ascunse</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Elimină toate filtrele</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Reîmprospătează filtrele</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtrează coloanele selectate după conținutul celulelor selectate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Adaugă un filtru</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Afișează toate intervalele (golește lista intervalelor ascunse)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ascunde rândurile selectate</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ascunde coloanele selectate</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Adaugă un interval ascuns</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Locație %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Model %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Sensibil la majuscule (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Expresii regulate (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Doar cuvinte întregi (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Doar celule întregi (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Caută doar în celulele selectate (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Evidențiază potrivirile (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Previzualizează înlocuirea (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Închide (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Caută următoarea</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Caută anterioara</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Caută toate</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Înlocuiește următoarea</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Înlocuiește anterioara</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Înlocuiește toate</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nu s-au găsit potriviri pentru „%1”.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Serverul la distanță a refuzat conexiunea (serverul nu acceptă cereri).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serverul la distanță a închis conexiunea prematur, înainte ca întregul răspuns să fie primit și procesat.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Numele gazdei la distanță nu a fost găsit (nume de gazdă nevalid).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Conexiunea la serverul la distanță a expirat.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Operația a fost anulată înainte de a se încheia.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Negocierea SSL/TLS a eșuat și canalul criptat nu a putut fi stabilit.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Conexiunea a fost întreruptă din cauza deconectării de la rețea. Totuși, sistemul a inițiat trecerea la un alt punct de acces. Cererea trebuie retrimisă și va fi procesată imediat ce conexiunea este restabilită.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Conexiunea a fost întreruptă din cauza deconectării de la rețea sau a eșecului la pornirea rețelei.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Cererea în fundal nu este permisă în prezent de politica platformei.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>La urmarea redirecționărilor s-a atins limita maximă. Implicit, limita este 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>La urmarea redirecționărilor, API-ul de acces la rețea a detectat o redirecționare de la un protocol criptat (https) la unul necriptat (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de rețea.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Conexiunea la serverul proxy a fost refuzată (serverul proxy nu acceptă cereri).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serverul proxy a închis conexiunea prematur, înainte ca întregul răspuns să fie primit și procesat.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Numele gazdei proxy nu a fost găsit (nume de gazdă proxy nevalid).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Conexiunea la proxy a expirat sau proxy-ul nu a răspuns la timp la cererea trimisă.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Proxy-ul cere autentificare pentru a onora cererea, dar nu a acceptat datele de autentificare oferite (dacă au existat).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de proxy.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Accesul la conținutul la distanță a fost refuzat (similar erorii HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Operația cerută asupra conținutului la distanță nu este permisă.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Conținutul la distanță nu a fost găsit pe server (similar erorii HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Serverul la distanță cere autentificare pentru a furniza conținutul, dar datele de autentificare furnizate nu au fost acceptate (dacă au existat).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Cererea trebuia retrimisă, dar retrimiterea a eșuat, de exemplu pentru că datele de încărcat nu au putut fi citite a doua oară.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Cererea nu a putut fi finalizată din cauza unui conflict cu starea curentă a resursei.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Resursa cerută nu mai este disponibilă pe server.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de conținutul la distanță.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API-ul de acces la rețea nu poate onora cererea deoarece protocolul nu este cunoscut.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Operația cerută nu este validă pentru acest protocol.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>A fost detectată o defecțiune de protocol (eroare de parsare, răspunsuri nevalide sau neașteptate etc.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Serverul a întâlnit o situație neașteptată care l-a împiedicat să îndeplinească cererea.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Serverul nu acceptă funcționalitatea necesară pentru îndeplinirea cererii.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Serverul nu poate trata cererea în acest moment.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>A fost detectată o eroare necunoscută legată de răspunsul serverului.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>A apărut o eroare necunoscută.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Trageți și plasați</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>fișierele aici.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importă din</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Fișiere locale</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametrii tabelului</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de parsare:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salvează în</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Salvează fișierele locale în dosarul de origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opțiuni de import</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Deschide fișierele după import</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Păstrează structura originală a fișierelor</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salvează în dosar</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Se importă...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Următoarele surse nu pot fi importate deoarece nu sunt JSON sau XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Următoarele fișiere nu au putut fi scrise:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Următoarele surse nu conțin niciun tabel și nu au fost importate:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Următoarele surse nu au fost importate deoarece tabelele lor ar fi prea mari:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Următoarele surse nu au putut fi citite complet; tabelele lor conțin ce s-a citit:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Fișiere JSON (*.json);;Fișiere XML (*.xml);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selectați unul sau mai multe fișiere de deschis.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Se descarcă %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Sursă prea mare</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>Sursa de la %1 este prea mare pentru import: o descărcare poate aduce cel mult %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Eroare de rețea</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>A apărut o eroare de rețea:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selectați unul sau mai multe fișiere de deschis.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosar</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Fișiere tabel (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Fișier %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Fișier %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Fără extensie (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Doriți să salvați modificările din %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nu salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Acest fișier este deschis în „Compară și reconciliază coloanele”. Închiderea lui îl va elimina din acea fereastră.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>În caz contrar, modificările se vor pierde.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați dosarul</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Fișierul nu există. Salvați-l mai întâi.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Fișierul nu a putut fi mutat.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Fișierul nu a putut fi redenumit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Sigur doriți să ștergeți fișierul %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nu șterge</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Fișierul nu a putut fi șters.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Acest fișier a fost modificat din exterior.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Doriți să-l reîncărcați?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Modificările nesalvate din %1 se vor pierde.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Reîncarcă</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nu reîncărca</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Fișierul %1 a fost șters sau mutat de alt program.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Păstrează deschis</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Se caută...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Această versiune nu indică niciun site web.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comenzi pentru delimitator:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comenzi pentru codificare:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Comenzi pentru modul fișierului:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comenzi pentru filtre:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comenzi pentru dimensiunile tabelului:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comandă:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Deschide sau închide bara laterală (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Deschide sau închide proprietățile fișierului (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Deschide fișier &amp;recent</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Re&amp;încărcare</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Op&amp;țiuni de salvare</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informații despre locația fi&amp;șierului</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mutare</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inserare</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transpunere</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>Ma&amp;juscule și minuscule</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numere</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Dată și oră</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Șter&amp;gere</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortare</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>D&amp;uplicare</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>&amp;Celule multiple</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Prelucrare te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrare</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Ascundere/Afișare</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selecție</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>Cău&amp;tare</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Dimensiunea &amp;tabelului</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Dimensiunea &amp;grilei</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Antete</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Unelte</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Navigare</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferințe</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Fișierul nu există.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Este un dosar.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nu s-a putut deschide %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Fișierul nou este mare (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Cum doriți să-l deschideți?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mod &amp;editare</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nu deschide</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Acest fișier este mare (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Doriți să-l deschideți în modul doar citire?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Deschide doar pentru &amp;citire</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Deschide în mod &amp;editare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>„%1” nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Niciun program nu a putut deschide %1: desktopul nu are o aplicație asociată, iar nici $VISUAL, nici $EDITOR nu indică un editor (cu un emulator de terminal în care să ruleze). Alegeți unul cu „Stabilește editorul de text”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>„%1” nu a putut fi pornit pentru a deschide %2 în %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>Comanda CLI selectată nu are sintaxă.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Comanda CLI nu a fost rulată: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Terminalul este ocupat cu rularea altei comenzi.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtre: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciunul</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editabil</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitator: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitatori (încărcare, salvare): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selecție: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Lungimea celulei: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Selectați un font:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Selectați o temă:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Selectați o limbă:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Pentru text, separați cu spații.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Pentru textul care conține spații, încadrați-l între ghilimele duble.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Pentru textul care conține ghilimele duble, folosiți \ ca caracter de escape (adică \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Pentru numere, primul număr este valoarea inițială. Al doilea număr este pasul.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Același text pentru toate celulele.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Text diferit pentru fiecare celulă.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Selectați o opțiune de adăugare la început:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Selectați o opțiune de adăugare la sfârșit:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Adăugați la început următorul text:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Adăugați la sfârșit următorul text:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Completați celulele selectate cu seria:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Adăugați la sfârșit următoarea serie:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Adăugați la început următoarea serie:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primul număr ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Trebuie să fie un număr întreg.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamentul la modificarea externă a fișierului:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Reîncarcă automat.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Întreabă-mă ce să fac.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignoră (nu face nimic).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordinea elementelor datei:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Lună Zi An</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Zi Lună An</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>An Lună Zi</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formatul numerelor:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgulă zecimală</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Fișierul curent)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Inserează coloane noi</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Suprascrie coloanele existente</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Selectați fișierul în care se scriu datele:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Selectați fișierul din care se preiau datele:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Apăsați Enter pentru fișierul curent.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Introduceți coloana-cheie de destinație:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Introduceți coloana-cheie sursă:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Pentru prima coloană, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Pentru coloana selectată, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Introduceți coloanele de valori sursă:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Pentru toate coloanele în afară de coloana-cheie, tastați *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Introduceți coloana de valori de destinație:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Pentru prima coloană de după coloana-cheie, lăsați gol și apăsați Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Doriți să inserați coloane noi sau să suprascrieți coloanele existente?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Introduceți intervalul sau valorile din care se alege:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Ghid:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Apăsați Enter pentru intervalul de la 0 la 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Tastați un singur număr pentru intervalul de la 0 la acel număr.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Interval: separați minimul și maximul cu &lt;b&gt;-&lt;/b&gt;. Exemplu: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valori individuale: separați cu virgulă sau spațiu. Exemplu: &lt;b&gt;1,3,5&lt;/b&gt; sau &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puteți combina intervale și valori individuale. Exemplu: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puteți avea și mai multe intervale. Exemplu: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Numerele sunt alese conform unei distribuții uniforme.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Apăsați Enter pentru intervalul de la 0.0 la 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Tastați un singur număr pentru intervalul de la 0.0 la acel număr.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Interval: separați minimul și maximul cu &lt;b&gt;-&lt;/b&gt;. Exemplu: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valori individuale: separați cu virgulă sau spațiu. Exemplu: &lt;b&gt;1.2,3.6,5&lt;/b&gt; sau &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puteți avea mai multe intervale. Exemplu: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Nu puteți combina intervale și valori individuale. Dacă încercați, valorile individuale vor fi ignorate.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>De exemplu, o virgulă sau un spațiu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Pentru a nu folosi niciun separator, apăsați Enter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru rând nou, tastați &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru tabulator, tastați &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Introduceți un separator:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru a păstra primele 4 caractere, tastați &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru a păstra totul în afară de ultimele 4 caractere, tastați &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Introduceți indexul:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Trebuie introdus un singur index valid.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru a păstra ultimele 4 caractere, tastați &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru a păstra totul în afară de primele 4 caractere, tastați &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separați numerele cu spații.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indexuri:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Numerele pozitive sunt indexuri de la stânga (indexul primului caracter este 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Numerele negative sunt indexuri de la dreapta (indexul ultimului caracter este -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Număr de caractere:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Numerele pozitive păstrează caracterele din dreapta indexului.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Numerele negative păstrează caracterele din stânga indexului.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemplu: pentru &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemplu: pentru &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemplu: pentru &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Introduceți indexul și numărul de caractere:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Trebuie introduse două numere - un index și un număr de caractere.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format detectat automat</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format personalizat</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Exemplu: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Exemplu: 2020-04-10T08:57:02Z (T și Z opționale, milisecunde permise)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (doar data)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Exemplu: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Timp Unix (secunde)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Exemplu: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Timp Unix (milisecunde)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Exemplu: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Exemplu: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Exemplu: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;An: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Lună: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Zi: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Oră: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, doar ceas de 24 de ore), &lt;b&gt;HH&lt;/b&gt; (05, doar ceas de 24 de ore)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minute: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Secunde: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Fracțiuni de secundă: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Milisecunde: &lt;b&gt;z&lt;/b&gt; sau &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; sau &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; sau &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Folosiți ghilimele duble pentru textul care nu trebuie interpretat. Caracterul de escape este \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Selectați formatul din care se convertește:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Apăsați Enter pentru formatul detectat automat.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Introduceți noul format de dată:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Introduceți formatul curent al datei:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Exemplu: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Ghid (data/ora din exemplu este momentul actual, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Selectați formatul în care se convertește:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Apăsați Enter pentru un format personalizat.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Selectați formatul curent de dată/oră:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Exemplu: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplu: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Introduceți formatul de dată/oră:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Se presupune că numerele sunt acum în formatul opus.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Exemplu: 42137.24 sau 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Exemplu: 42137,24 sau 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Introduceți un domeniu personalizat</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Selectați un domeniu pentru hartă:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Selectați un domeniu pentru motorul de căutare:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>De exemplu, un domeniu specific unei țări, precum google.ro/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>De exemplu, un domeniu specific unei țări, precum google.ro</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Introduceți domeniul personalizat pentru hartă:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Introduceți domeniul personalizat pentru motorul de căutare:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Exemplu: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Resursa și cheia parametrului pot fi incluse: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Dacă nu le includeți, se folosește &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;Pot fi incluse și &lt;b&gt;https://&lt;/b&gt; și &lt;b&gt;www.&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Stabiliți codificarea:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Selectați o opțiune de parsare:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Stabiliți sfârșitul de linie:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Stabiliți delimitatorul:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Delimitatorul este limitat la un singur caracter ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Pentru a nu folosi niciun delimitator, apăsați Enter. Toate datele vor apărea în coloana 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru tabulator, tastați &lt;b&gt;\t&lt;/b&gt; sau &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Pentru spațiu, tastați un spațiu, &lt;b&gt;\s&lt;/b&gt; sau &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Numele duplicatului:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Alegeți un nume diferit de cel original.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Fișierul nu a putut fi copiat.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Deschideți un fișier recent:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Redenumiți fișierul:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Adaugă un filtru nou</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Editați filtrul:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Eliminați filtrul:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; este caracterul joker. Exemplu: &lt;b&gt;abc*&lt;/b&gt; se potrivește cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; și &lt;b&gt;&amp;&lt;/b&gt; sunt operatorii SAU și ȘI. Exemplu: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; se potrivește cu &lt;b&gt;def123abc&lt;/b&gt; sau &lt;b&gt;ghi&lt;/b&gt;, dar nu cu &lt;b&gt;abc&lt;/b&gt; sau &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NU) se potrivește doar cu textele care nu îndeplinesc condiția. Exemplu: &lt;b&gt;!*abc*&lt;/b&gt; se potrivește cu &lt;b&gt;def&lt;/b&gt;, dar nu cu &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; și &lt;b&gt;&amp;gt;&lt;/b&gt; înseamnă MAI MIC DECÂT și MAI MARE DECÂT. Exemplu: &lt;b&gt;&amp;lt;50&lt;/b&gt; se potrivește cu &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; și &lt;b&gt;&amp;gt;=&lt;/b&gt; înseamnă MAI MIC SAU EGAL și MAI MARE SAU EGAL.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;&amp;lt;=50&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;30&lt;/b&gt;, dar nu cu &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;50+&lt;/b&gt; se potrivește cu &lt;b&gt;50&lt;/b&gt; și &lt;b&gt;70&lt;/b&gt;, dar nu cu &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; între două numere se potrivește cu numerele ÎNTRE cele două (inclusiv).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Exemplu: &lt;b&gt;0-10&lt;/b&gt; se potrivește cu &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; și &lt;b&gt;10&lt;/b&gt;, dar nu cu &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; ca prim caracter activează expresiile regulate și ignoră toată sintaxa de mai sus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; este caracterul de escape. Folosiți-l pentru a căuta caracterele de mai sus (adică &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; sau &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Notă: &lt;b&gt;#&lt;/b&gt; trebuie precedat de caracterul de escape doar dacă este primul caracter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Cu excepția expresiilor regulate, potrivirea nu ține cont de majuscule. Spațiile dinaintea și de după textele de filtrare sunt ignorate.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemple:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; sau &lt;b&gt;G&lt;/b&gt; -&gt; coloana G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; rândul 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; sau &lt;b&gt;row25&lt;/b&gt; -&gt; rândul 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Coloana sau rândul de filtrat:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Coloana sau rândul:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Coloana </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Coloanele </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Rândul </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Rândurile </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Rândurile/coloanele de ascuns:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; sau &lt;b&gt;r25&lt;/b&gt; -&gt; rândul 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; sau &lt;b&gt;row1-5&lt;/b&gt; -&gt; rândurile 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; sau &lt;b&gt;A&lt;/b&gt; -&gt; coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; rândurile 1-5, coloanele A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; sau &lt;b&gt;column 8&lt;/b&gt; -&gt; coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; sau &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; coloanele 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; rândurile 1-5, coloanele 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; coloanele A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; coloanele A, C și E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; sau &lt;b&gt;column 8&lt;/b&gt; -&gt; coloana 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; sau &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; coloanele 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; sau &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; coloanele 1, 3 și 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; rândurile 1, 3 și 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Salt la celula:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Salt la coloana:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Salt la fișierul:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Închideți dosarul:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Trebuie să fie un număr întreg mai mare sau egal cu 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Trebuie să fie un număr întreg mai mare sau egal cu 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Trebuie să fie un număr întreg de la %1 la %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Trebuie să fie un număr de la %1 la %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Stabiliți lățimea implicită a coloanelor:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Lățime de coloană nevalidă. Introduceți o valoare mai mare decât 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Stabiliți înălțimea implicită a rândurilor:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Înălțime de rând nevalidă. Introduceți o valoare mai mare decât 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Dimensiunea minimă a fișierului (MB) pentru întrebarea despre modul doar citire:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Numărul minim de coloane ale tabelului:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Numărul minim de rânduri ale tabelului:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Numărul de coloane tampon:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Numărul de rânduri tampon:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Dimensiunea textului (număr întreg):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Stabiliți lățimea maximă a coloanelor:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Lățime maximă de coloană nevalidă. Introduceți o valoare mai mare decât 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Stabiliți înălțimea maximă a rândurilor:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Înălțime maximă de rând nevalidă. Introduceți o valoare mai mare decât 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Stabiliți lățimea coloanelor selectate:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Stabiliți înălțimea rândurilor selectate:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indexul primei coloane:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indexul primului rând:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Numărul de coloane de antet:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Numărul de rânduri de antet:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Numărul de zecimale:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Numărul total de cifre:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Mutare în celula:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Alternativ, țineți apăsat Shift, faceți clic stânga și trageți celulele în altă locație.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Mutare la stânga coloanei:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Mutare deasupra rândului:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Selectare până la celula:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; rândul 25, coloana curentă</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; sau &lt;b&gt;8a&lt;/b&gt; -&gt; rândul 8, coloana A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; sau &lt;b&gt;ab25&lt;/b&gt; sau &lt;b&gt;ab, 25&lt;/b&gt; -&gt; rândul 25, coloana AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; sau &lt;b&gt;r25&lt;/b&gt; sau &lt;b&gt;row25&lt;/b&gt; -&gt; rândul 25, coloana curentă</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;col8&lt;/b&gt; -&gt; coloana 8, rândul curent</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; sau &lt;b&gt;r25, c8&lt;/b&gt; sau &lt;b&gt;c8 25&lt;/b&gt; -&gt; rândul 25, coloana 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Tabelul nu poate fi mărit cu atâtea rânduri sau coloane.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Numărul de rânduri (sau coloane - vedeți exemplele de mai jos):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Numărul de coloane (sau rânduri - vedeți exemplele de mai jos):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 de rânduri</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; sau &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 coloane</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 de coloane</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; sau &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rânduri</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nicio formă definită)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Numărul de rânduri:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Numărul de coloane:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Numărul de coloane:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplicare conținut în:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Împarte după delimitator</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Împarte după index</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Selectați o opțiune de împărțire:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Introduceți un delimitator:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>De exemplu, o virgulă sau un spațiu. Pentru a nu folosi niciun delimitator, apăsați Enter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Fără delimitator, fiecare caracter va fi separat.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Introduceți indexurile:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Exemplu: pentru &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Trebuie introdus un index valid (sau mai multe).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciunul)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Mod &amp;doar
citire</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n celulă</numerusform>
            <numerusform>%n celule</numerusform>
            <numerusform>%n de celule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rând</numerusform>
            <numerusform>%n rânduri</numerusform>
            <numerusform>%n de rânduri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln rând</numerusform>
            <numerusform>%Ln rânduri</numerusform>
            <numerusform>%Ln de rânduri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n coloană</numerusform>
            <numerusform>%n coloane</numerusform>
            <numerusform>%n de coloane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln coloană</numerusform>
            <numerusform>%Ln coloane</numerusform>
            <numerusform>%Ln de coloane</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selecție: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selecție: %1, %2</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source> (%1 x %2)</source>
        <translation> (%1 x %2)</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; și &lt;b&gt;-&lt;/b&gt; după un număr înseamnă, de asemenea, MAI MARE SAU EGAL, respectiv MAI MIC SAU EGAL.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 nu poate apărea într-un here-document cu delimitatorul între ghilimele, unde ar rămâne neexpandat; scrieți delimitatorul fără ghilimele.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 conține un caracter NUL, pe care nicio comandă nu îl poate primi.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 conține %2 KiB, mai mult decât poate primi un shell imbricat (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 apare într-un here-document transmis prin pipe comenzii de după el, care l-ar putea citi ca pe cod; scrieți pipe-ul și shellul lui pe linia here-document-ului.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 apare într-un script lipit de o opțiune a lui %2; scrieți opțiunea și scriptul ca două cuvinte separate, ca în -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 ar ajunge la un shell pe care %2 îl pornește fără mediu, unde variabila sa %3 este goală.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 apare într-o substituție de comandă dintr-un script de shell imbricat în alt script imbricat, unde ar rula ca cod; mutați substituția în shellul care rulează scriptul.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Virgulă (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Punct și virgulă (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Două puncte (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Bară verticală (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Punct (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Cratimă (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Bară oblică (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Bară oblică inversă (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator de unitate</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Nu este selectat niciun rând sau nicio coloană)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 nu este un număr întreg, iar %2 îl citește ca expresie aritmetică sau ca nume de variabilă, unde a[$(command)] rulează comanda; acolo poate apărea doar un număr întreg.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 ar ajunge la shellul pe care %2 îl rulează pe alt calculator; acel shell l-ar citi ca pe cod și nu primește valorile.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 apare într-un loc unde nu se știe dacă %2 îl tratează ca date, deci %2 ar putea citi valoarea ca pe cod sau ca pe un nume. Un program o poate citi în schimb din mediul său, de exemplu: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 ajunge la %2 prin intrarea standard și nu se știe dacă %2 își citește intrarea ca date, deci ar putea rula valoarea ca pe cod. Un program o poate citi în schimb din mediul său, de exemplu: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 apare în numele comenzii, deci valoarea ar alege programul care rulează. Indicați programul în comandă și dați-i valoarea ca argument.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid nu poate stabili cu certitudine cum citește shellul %1, deci nu plasează %2 în această comandă, unde valoarea ar putea rula ca cod. Folosiți %2 în afara lui %1 sau scrieți comanda fără %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Comanda CLI nu a fost rulată; fila „Terminal” arată motivul.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 începe cu „%3”, deci %2 l-ar putea citi ca opțiune sau operator. O valoare este tratată acolo ca date doar dacă începe cu o literă, o cifră, /, ., _ sau ~ ori dacă stă după --, unde %2 își încheie opțiunile. Un program o poate citi și din mediul său, de exemplu: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 ar ajunge în variabila de mediu %2, pe care programele acestei comenzi o pot citi ca linie de comandă. Ele primesc valoarea ca %3; acolo unde variabila o folosește ca date, scrieți &quot;$%3&quot; între apostrofuri:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 se află acolo unde %2 rulează scriptul sau comanda pe care o numește valoarea, deci valoarea ar alege codul care rulează. Indicați scriptul în comandă și lăsați-l să citească valoarea din mediul său, de exemplu: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Restaurează</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizează</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Rezultatul îmbinării nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Îmbinare anulată.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selectați cel puțin două fișiere de îmbinat.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Această configurație de îmbinare nu a produs niciun rând.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fișierul nu a fost găsit: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Fișierul nu poate fi citit: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Îmbinarea necesită cel puțin două fișiere valide.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Cheie</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Fișierul rezultat al îmbinării nu a putut fi creat: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>dosarul temporar nu există</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Fișierul rezultat al îmbinării nu a putut fi finalizat: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Îmbină fișiere - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Fișiere de îmbinat</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opțiuni de îmbinare</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Previzualizarea rezultatului</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Adăugați cel puțin două fișiere pentru a configura îmbinarea.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Îmbină</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lansator</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Răsfoiește…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Coloane (bifați coloanele-cheie)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Debifează tot</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametrii fișierului curent</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de parsare:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Rânduri de antet:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Previzualizarea fișierului curent</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selecția înregistrărilor</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Selectați cel puțin o coloană-cheie pentru a activa aceste opțiuni.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Reuniune</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersecție</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordinea rândurilor</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>În ordinea fișierelor din listă</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordine crescătoare</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordine descrescătoare</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflicte de coloane</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Include toate coloanele</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combină</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Alege o singură valoare</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Tratare specială pentru numere</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Fișierul preferat</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Prima valoare nevidă</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Amplitudine</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Previzualizarea fișierului curent - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (trunchiat)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Adăugați cel puțin două fișiere pentru a previzualiza îmbinarea.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Eroare de previzualizare: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Rezultatul final poate arăta diferit, deoarece fișierele au fost trunchiate pentru previzualizare)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Previzualizare actualizată.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selectați cel puțin două fișiere de îmbinat.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Se îmbină...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Îmbinarea a eșuat.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Se îmbină fișierele...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Îmbinare anulată.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Se anulează îmbinarea...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 nu este un tip de fișier acceptat.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 este deja în listă.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>S-a adăugat %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Adaugă fișiere de îmbinat</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Alegeți dintre filele deschise, fișierele recente sau dosarele din bara laterală.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Fișiere acceptate (%1);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Selectați fișierele de îmbinat</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Elimină acest fișier</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>S-a eliminat %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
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
        <translation>Renunță</translation>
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
        <translation>Următorul fișier există deja. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Următoarele fișiere există deja. Doriți să le suprascrieți?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Suprascrie</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nu suprascrie</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adaugă coloanele selectate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătează datele</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Golește datele</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Inversează antetele din stânga cu cele de sus</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Antete în stânga</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Antete în partea de sus</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianță</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Abatere standard</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Măsuri</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Folosește separatori de mii</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Se calculează tabelul pivot...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Acest tabel pivot este prea mare pentru a fi afișat (rânduri: %1, coloane: %2).&lt;br&gt;Alegeți coloane de antet cu mai puține valori distincte.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculează</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Calcularea tabelului pivot a fost oprită.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Completați una dintre listele de antete și lista „Date” pentru a vedea tabelele.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Completați lista „Date” pentru a vedea tabelele.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Completați lista „Antete în stânga” sau „Antete în partea de sus” pentru a vedea tabelele.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Folosiți butonul &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Adaugă coloanele selectate</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selectați cel puțin una dintre măsuri.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;De asemenea, selectați cel puțin una dintre măsuri.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferințe - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opțiuni pentru extensiile de fișier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Tipărire - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exportul a eșuat</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Fișierul PDF nu a putut fi creat.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Verificați dacă dosarul există și dacă aveți drept de scriere în el.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Tipărirea a eșuat</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Tipărirea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Verificați conexiunea și setările imprimantei.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creat</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Fișierul PDF a fost creat cu succes.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Doriți să deschideți fișierul sau dosarul care îl conține?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosarul</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Peisaj</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Dimensiunea paginii:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientare:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margini:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unități:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimantă</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locație:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fișier de ieșire:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copii:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Colaționare</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordine inversă</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Față-verso:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Interval de tipărire</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Toate paginile</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Interval de pagini:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina curentă</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Exemplu: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Rândurile selectate</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloanele selectate</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Doar selecția:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opțiuni CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Rânduri de antet</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Coloane de antet</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etichete de rând</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etichete de coloană</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linii între rânduri</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linii între coloane</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Orizontal</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Pe rânduri</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Pe coloane</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Numele fișierului ca titlu</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numerele paginilor</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Antete:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichete:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Linii de grilă:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centrare în pagină:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordinea paginilor:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Diverse:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salvează fișierul PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fișiere PDF (*.pdf);;Toate fișierele (*)</translation>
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
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inci</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetri</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixeli</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Margine lungă (portret)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Margine scurtă (peisaj)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Tipărește în fișier (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Se anulează...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Coloanele conțin prea mult text pentru a fi comparate.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Niciun fișier selectat pentru coloana A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nicio coloană selectată pentru A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Niciun fișier selectat pentru coloana B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nicio coloană selectată pentru B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Împărțire anulată.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Fișierul rezultat din împărțire nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Niciun tabel sursă de împărțit.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Nu a fost indicat niciun dosar de ieșire.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Dosarul de ieșire nu poate fi creat: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Împărțirea nu a produs niciun fișier.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Acolo există deja un fișier. Doriți să-l suprascrieți?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Suprascrie</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nu suprascrie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Adevărat</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fals</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editabil</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Păstrat</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Nepăstrat</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Insensibil la majuscule</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Afișat</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ascuns</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numere</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Umbrit</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Neumbrit</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Evidențiat</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Neevidențiat</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Fără aliniere</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Potrivire automată</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Fără potrivire automată</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Înghețat</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Neînghețat</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Fără detectare</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Potrivirea automată a lățimii coloanelor</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Potrivirea automată a înălțimii rândurilor</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Sortare sensibilă la majuscule</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordinea elementelor datei</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Lățimea implicită a coloanelor</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Înălțimea implicită a rândurilor</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Detectarea fișierelor de importat la deschidere</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Panoul de editare preia tastele de navigare</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Căutarea automată a actualizărilor</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indexul primei coloane</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indexul primului rând</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Înghețarea coloanelor de antet</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Înghețarea rândurilor de antet</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Evidențierea coloanelor de antet</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Evidențierea rândurilor de antet</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Evidențierea coloanei celulei principale</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Evidențierea rândului celulei principale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Lățimea maximă a coloanelor la potrivirea automată</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Înălțimea maximă a rândurilor la potrivirea automată</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Numărul minim de coloane ale tabelului</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Numărul minim de rânduri ale tabelului</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Dimensiunea minimă a fișierului pentru întrebarea despre modul doar citire (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formatul numerelor</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Numărul de coloane tampon</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Numărul de rânduri tampon</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Numărul de coloane de antet</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Numărul de rânduri de antet</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Hartă online</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamentul la modificarea externă a fișierului</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Eliminarea rândurilor/coloanelor de prisos la salvare</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Reprezentarea coloanelor prin litere</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Păstrarea sortării și a filtrelor la reîncărcarea fișierului</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Salvare după fiecare modificare</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Salvare cu delimitatori finali</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motor de căutare</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Umbrirea alternativă a coloanelor</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Umbrirea alternativă a rândurilor</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Afișarea etichetelor de coloană</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Afișarea etichetelor de rând</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afișarea barei de file</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Alinierea la coloană după derulare</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Alinierea la rând după derulare</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de text</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Dimensiunea textului</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Implicit (desktop)</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Niciun program ales: fișierul este deschis de programul asociat în desktop.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 într-un terminal</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Niciun program ales și nicio aplicație asociată în desktop: %1 ($VISUAL sau $EDITOR) deschide fișierul în %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Niciun editor găsit</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Niciun program ales, nicio aplicație asociată în desktop, iar nici $VISUAL, nici $EDITOR nu indică un editor: alegeți un program cu butonul.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Setări globale</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Setările globale se aplică imediat tuturor fișierelor.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Setări implicite pentru tabele</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Setările implicite pentru tabele se aplică doar fișierelor deschise de acum înainte.&lt;br&gt;Pentru a modifica setările fișierului curent, folosiți panoul Proprietățile fișierului.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietățile fișierului</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restabilește setările implicite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Reîncarcă automat.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Întreabă-mă ce să fac.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignoră (nu face nimic).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punct zecimal (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Virgulă zecimală (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scurtături</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Puteți atribui mai multe scurtături unei comenzi, separându-le cu caracterul |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restabilește scurtăturile implicite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciuna)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Se listează fișierele...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Se listează fișierele... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Fișiere deschise</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ascunde bara laterală</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Afișează fișierele deschise</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ascunde fișierele deschise</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Afișează dosarele</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ascunde dosarele</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Se sortează...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Se oprește restabilirea ordinii...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Se oprește sortarea...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Se anulează sortarea...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Spațiu)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Între paranteze)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Împarte fișierul - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Fără titlu</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Împărțirea a eșuat</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Setări de împărțire nevalide</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Setările de împărțire nu sunt valide; dacă continuați, nu se va face nicio împărțire pentru: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Următoarele fișiere există deja:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Suprascrie-l</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Suprascrie-le</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Adaugă un număr</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Nu este disponibil niciun tabel sursă.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Împărțirea nu poate fi executată.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Fișiere scrise:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Fișiere nescrise:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Împărțirea nu a produs niciun fișier.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Se împarte fișierul...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Împărțire egală</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Intervale explicite</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupuri</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Rânduri separatoare</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Împarte</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Număr de fișiere</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Rânduri pe fișier</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Dimensiune fișier (aprox.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Coloane pe fișier</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Rânduri de început (separate prin spațiu sau virgulă):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Coloane de început (separate prin spațiu sau virgulă):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Exemplu: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Dacă nu este indicat explicit, 0 este inclus implicit.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Folosește rândurile selectate</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Folosește coloanele selectate</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Grupează după coloana:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Niciuna)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Alege...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Grupează după valoare</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>De fiecare dată când se schimbă</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combină intrările cu aceeași valoare</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Grupează după litera inițială</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definire explicită (separate prin spațiu sau virgulă)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Număr de litere pe grup</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Număr de diviziuni</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Grupează după valoarea numerică</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Coloană:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiții</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Rânduri goale</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regulă</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Este egal cu</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Conține</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Dosarul de salvare</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoiește...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați dosarul</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametrii fișierelor</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Preia parametrii fișierului original</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificare:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Sfârșit de linie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard de parsare:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Numele fișierelor</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerotate</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Pe rânduri</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Pe coloane</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>După indexurile rândurilor/coloanelor</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>După grup</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Unde se pune textul adăugat</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>După împărțire</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Deschide fișierele după împărțire</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Număr de diviziuni pe rânduri</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Număr de diviziuni pe coloane</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Selectați coloana</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Introduceți numele coloanei:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Număr de valori</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Varianță</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Abatere standard</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Mediană</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Maxim</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentila 20</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentila 40</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentila 60</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>Percentila 80</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titlul coloanei</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătează datele</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Folosește separatori de mii</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ascunde coloanele fără date</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Întregul tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valorile selectate</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Aceleași coloane</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Coloanele selectate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Toate coloanele</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celulele selectate</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selecția pe coloane</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Se calculează statisticile...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Doriți să salvați modificările din %1?
În caz contrar, modificările se vor pierde.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Doriți să salvați modificările din %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Sumă: -      Medie: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Sumă: %1      Medie: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nu salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Deschideți căutările (%1)?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nu s-a găsit nicio adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Deschideți legăturile (%1)?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Deschideți fișierul local %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Tabelul nu poate crește suficient pentru a cuprinde celulele lipite.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Se caută...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Se înlocuiește...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Se caută rândurile duplicate...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Se caută coloanele duplicate...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copiază toată ieșirea</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copiază ultima comandă + ieșirea</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copiază istoricul comenzilor</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Golește istoricul comenzilor</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Oprește forțat comanda în execuție</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Pornește o sesiune nouă de terminal</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Mergi la dosarul fișierului curent</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Salvează ieșirea...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Deschide dosarul de lucru</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copiază calea dosarului de lucru</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Salvează ieșirea terminalului</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvarea a eșuat</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Ieșirea terminalului nu poate fi salvată în %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Dosarul nu a fost găsit</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Dosarul de lucru %1 nu există.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analiza fișierului - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Nu există comenzi de editat.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Nu există comenzi de duplicat.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Selectați comanda CLI de rulat:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Nu există comenzi de rulat.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Selectați comanda CLI de eliminat:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Nu există comenzi de eliminat.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Acesta pare să fie un fișier %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Doriți să-l importați?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Următoarele fișiere pot fi importate.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Doriți să le importați?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importă</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nu importa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Acesta este un fișier mare.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Încărcarea poate dura ceva timp.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Sigur doriți să deschideți fereastra de export?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Încărcarea poate dura ceva timp și se poate consuma multă hârtie.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Sigur doriți să deschideți fereastra de tipărire?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nu deschide</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Îmbinarea nu a produs niciun rezultat.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Îmbinare anulată.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Îmbinarea nu a produs niciun tabel.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Îmbinare încheiată.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Rezultatul îmbinării nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Se deschide tabelul îmbinat...</translation>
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
        <translation>Restaurează fișierul</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Închide tutorialul</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Întregul tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valorile selectate</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Aceeași coloană</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Coloana selectată</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Păstrează doar valorile selectate</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Exclude valorile selectate</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Elimină filtrul</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Folosește separatori de mii</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Exclude celulele goale</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Reîmprospătează datele</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramă</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Se calculează valorile unice...</translation>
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
        <translation>ISO 8859-1 (Europa de Vest)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa Centrală)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa de Sud)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa de Nord)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latină/chirilică)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latină/arabă)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latină/greacă)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latină/ebraică)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turcă)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordică)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (baltică)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtică)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa de Sud-Est)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa Centrală)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (chirilică)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa de Vest, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (greacă)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turcă)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (ebraică)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabă)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (baltică)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnameză)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coreeană)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coreeană)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japoneză)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japoneză)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japoneză)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chineză)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chineză)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chineză)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraineană)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (rusă)</translation>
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
        <translation>Separator de înregistrări</translation>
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
        <translation>Standard nevalid</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoneză</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugheză (Brazilia)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chineză simplificată</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraineană</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chineză tradițională</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîncarcă</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Întreabă</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinit</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevalid</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietățile fișierului</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Comenzi CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Manager de filtre</translation>
    </message>
</context>
</TS>
