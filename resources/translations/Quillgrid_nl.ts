<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versie %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Dankbetuigingen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. De bibliotheekbestanden zijn meegeleverd. &lt;a href=&quot;%2&quot;&gt;Broncode hier&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Bestandsanalyse</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Er zijn op dit moment geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Versie %1 is beschikbaar om te downloaden.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Bij het opstarten niet meer melden dat deze versie beschikbaar is.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Controleren op updates - netwerkfout</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Filters worden toegepast...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Filters worden ongedaan gemaakt...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Wijzigingslogboek - %1</translation>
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
        <translation>Assen terugzetten op standaard</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Opslaan als bestand</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Maatstreepjes X-as</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Raster X-as</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Maatstreepjes Y-as</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Raster Y-as</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legenda tonen</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Afdrukfout</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Kan het afdrukken niet starten.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfout</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>%1 kon niet worden gelezen. Het is bewaard als %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Kan de CLI-opdrachten niet opslaan in %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>De CLI-opdracht &quot;%1&quot; is opgeslagen, maar wordt in deze vorm niet uitgevoerd: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Aantal velden</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Aantal niet-lege velden</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Aantal lege velden</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Percentage niet-lege velden</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Minimale veldlengte</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Maximale veldlengte</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Gegevenstype</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Kolomtitel</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dezelfde kolommen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle kolommen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingsteken voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Analyse wordt berekend...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Geen bestand geselecteerd</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Kolom selecteren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Ondersteunde bestanden (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Kies uit geopende tabbladen, recente bestanden of mappen in de zijbalk.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Typ de naam van de kolom:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Voorbeeld - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (%1 van %2 rijen getoond)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Nieuw bestand</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nieuw v&amp;enster</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand &amp;openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>&amp;Map openen</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>&amp;Recent bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand o&amp;pslaan</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Bestand opslaan a&amp;ls</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>&amp;Zichtbare gegevens opslaan als</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Bestand &amp;sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Map sluiten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>&amp;Importeren uit JSON of XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>E&amp;xporteren naar JSON of XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Bestand opnieuw laden</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Bestand opnieuw laden met andere parameters</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Parameters voor opslaan instellen</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Bestandspad naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Mappad naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Bestandsnaam naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Bestanden samenvoegen</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Bestand splitsen</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Bestand dupli&amp;ceren</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Bestand verplaatsen</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Bestand hernoemen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwij&amp;deren</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Bestand in bestandssysteem &amp;weergeven</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Externe &amp;terminal openen in map van bestand</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Bestand openen in teksteditor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Cel(len) kni&amp;ppen</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Cel(len) &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Cel(len) kopiëren met kop</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Cel(len) p&amp;lakken</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>Geselecteerde cel &amp;bewerken</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Bewerken &amp;stoppen</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Celinhoud omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Celinhoud omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Celinhoud naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Celinhoud naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Rij(en) omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Rij(en) omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Kolom(men) naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Kolom(men) naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Celinhoud verplaatsen naar ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Rij(en) verplaatsen naar direct boven rij ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Kolom(men) verplaatsen naar links van kolom ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Rij(en) erboven invoegen</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Kolom(men) ervoor invoegen</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Rij(en) eronder invoegen</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Kolom(men) erna invoegen</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Rij(en) meerdere keren erboven invoegen</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Kolom(men) meerdere keren ervoor invoegen</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Cellen invoegen, rest van rij naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Cellen invoegen, rest van kolom omlaag verschuiven</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Tabel transponeren</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Geselecteerde cellen transponeren</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleine letters</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Elk woord met hoofdletter</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>CamelCase (begin met hoofdletter)</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>camelCase (begin met kleine letter)</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>SNAKE_CASE (hoofdletters)</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>snake_case (kleine letters)</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Omzetten naar acroniem</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Gehele getallen aanvullen met nullen</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Getalnotatie converteren</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Voorloopnullen verwijderen</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Willekeurige gehele getallen in geselecteerde cellen plaatsen</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Willekeurige decimale getallen (floats) in geselecteerde cellen plaatsen</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Aantal decimalen instellen</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Datum-/tijdnotatie converteren</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Huidige datum-/tijdstempel (nu) in geselecteerde cellen plaatsen</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Celinhoud wissen</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Dubbele rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Dubbele kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Dubbele rijen verwijderen (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Dubbele kolommen verwijderen (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Lege rij(en) verwijderen</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Lege kolom(men) verwijderen</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Lege rijen verwijderen (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Lege kolommen verwijderen (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Geselecteerde cellen verwijderen, rest van rij naar links verschuiven</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Geselecteerde cellen verwijderen, rest van kolom omhoog verschuiven</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Geselecteerde cellen en de rest van hun rijen verwijderen</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Geselecteerde cellen en de rest van hun kolommen verwijderen</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Alle weggefilterde en verborgen gegevens verwijderen</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Geselecteerde kolom sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Geselecteerde kolom sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Geselecteerde rij sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Geselecteerde rij sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Geselecteerde cellen horizontaal sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Geselecteerde cellen horizontaal sorteren - aflopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Geselecteerde cellen verticaal sorteren - oplopend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Geselecteerde cellen verticaal sorteren - aflopend</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Celinhoud dupliceren naar ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Geselecteerde celinhoud omhoog dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Geselecteerde celinhoud omlaag dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Geselecteerde celinhoud naar links dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Geselecteerde celinhoud naar rechts dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Rij(en) dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Kolom(men) dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Rij(en) meerdere keren dupliceren</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Kolom(men) meerdere keren dupliceren</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Inhoud van actieve cel naar alle geselecteerde cellen kopiëren</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Geselecteerde cellen vullen met reeks</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Geselecteerde cellen per rij omvormen</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Geselecteerde cellen per kolom omvormen</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Geselecteerde cellen horizontaal combineren</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Geselecteerde cellen verticaal combineren</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Geselecteerde cellen horizontaal combineren, rest van rij naar links verschuiven</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Geselecteerde cellen horizontaal splitsen</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Geselecteerde cellen verticaal splitsen</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Geselecteerde cellen horizontaal splitsen, rest van rij naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Alleen linkerdeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Alleen middendeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Alleen rechterdeel van geselecteerde cellen behouden</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter toevoegen</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Filter met reguliere expressies toevoegen</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Filter(s) bekijken/bewerken</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Geselecteerde rij filteren</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Geselecteerde kolom filteren</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Geselecteerde rij filteren met reguliere expressies</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Geselecteerde kolom filteren met reguliere expressies</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Geselecteerde rij(en) filteren op geselecteerde celinhoud</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Geselecteerde kolom(men) filteren op geselecteerde celinhoud</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Waarden in geselecteerde kolom kiezen om te filteren</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Afzonderlijke filter(s) verwijderen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle filters verwijderen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filters vernieuwen</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Geselecteerde rij(en) verbergen</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Geselecteerde kolom(men) verbergen</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Alle rijen behalve de geselecteerde verbergen</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Alle kolommen behalve de geselecteerde verbergen</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Lege rij(en) verbergen</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Lege kolom(men) verbergen</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Alle verborgen rij(en) tonen</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Alle verborgen kolom(men) tonen</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Verborgen rij(en) in selectie tonen</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Verborgen kolom(men) in selectie tonen</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Lege rij(en) tonen</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Lege kolom(men) tonen</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Vooraan toevoegen aan &amp;celinhoud</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>&amp;Achteraan toevoegen aan celinhoud</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>&amp;Witruimte in geselecteerde cel(len) bijsnijden</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>&amp;Overtollige rijen en kolommen verwijderen</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>ID-kolom toevoegen of &amp;bijwerken</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Omhoog selecteren</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Omlaag selecteren</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Naar links selecteren</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Naar rechts selecteren</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Blok omhoog selecteren</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Blok omlaag selecteren</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Blok naar links selecteren</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Blok naar rechts selecteren</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Omhoog selecteren tot begin van kolom (zonder kop)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Omlaag selecteren tot einde van kolom</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Naar links selecteren tot begin van rij (zonder kop)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Naar rechts selecteren tot einde van rij</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Hele kolom(men) selecteren</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Hele kolom(men) selecteren (zonder kop)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Hele rij(en) selecteren</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Hele rij(en) selecteren (zonder kop)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Hele tabel selecteren</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Selectie omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Selectie omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Selectie naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Selectie naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Selectie een blok omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Selectie een blok omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Selectie een blok naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Selectie een blok naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Selectie per rij omkeren (zonder kop)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Selectie per kolom omkeren (zonder kop)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Dubbele rij(en) selecteren</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Dubbele kolom(men) selecteren</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Selecteren van actieve cel tot ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Dubbele rijen selecteren (alleen op basis van geselecteerde kolommen)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Dubbele kolommen selecteren (alleen op basis van geselecteerde rijen)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Volgende overeenkomst aan selectie toevoegen</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Alle overeenkomsten selecteren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>&amp;Volgende overeenkomst zoeken</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>V&amp;orige overeenkomst zoeken</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>&amp;Alle overeenkomsten zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ve&amp;rvangen</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Volgen&amp;de overeenkomst vervangen</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Vor&amp;ige overeenkomst vervangen</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>A&amp;lle overeenkomsten vervangen</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Hoogte van geselecteerde rij(en) instellen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breedte van geselecteerde kolom(men) instellen</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Koprijen instellen tot en met geselecteerde rij</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Kopkolommen instellen tot en met geselecteerde kolom</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Koppen instellen tot en met geselecteerde cel</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Koprijen opheffen</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Kopkolommen opheffen</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Alle koppen opheffen</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Koprijen en kopkolommen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Opdrachtenpalet</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Bestandsanalyse&amp;venster openen</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statistieken - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>S&amp;tatistieken - alle kolommen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistieken - geselecteerde &amp;cellen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistieken - geselecteerde cellen &amp;per kolom</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Kolomanalyse - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Kolom&amp;analyse - alle kolommen</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>&amp;Unieke waarden - geselecteerde kolom</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>&amp;Draaitabel - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Grafiek - geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Kolom op&amp;zoeken</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Kolommen vergelijken en afstemmen</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>CLI-opdracht toevoegen</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>CLI-opdracht bewerken</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>CLI-opdracht uitvoeren</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>CLI-opdracht verwijderen</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>CLI-opdracht dupliceren</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Ga naar &amp;bestand</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Ga naar &amp;cel</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Ga naar kolom op naam</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Naar tabblad &amp;rechts wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Naar tabblad &amp;links wisselen</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Eén scherm omhoog scrollen</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Eén scherm omlaag scrollen</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Eén scherm naar links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Eén scherm naar rechts scrollen</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Naar boven scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Naar beneden scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Helemaal naar links scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Helemaal naar rechts scrollen</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Ga één scherm omhoog</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Ga één scherm omlaag</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Ga één scherm naar links</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Ga één scherm naar rechts</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Ga naar boven</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Ga naar beneden</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ga helemaal naar links</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ga helemaal naar rechts</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Geselecteerde &amp;hyperlink(s) volgen</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>&amp;E-mail sturen naar geselecteerde e-mailadressen</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Geselecteerde termen op het web &amp;zoeken</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Geselecteerde plaatsen op de &amp;kaart zoeken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>&amp;Instellingen bewerken</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen bewerken</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Opties voor &amp;bestandsextensies bewerken</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>Map met voorkeursbestanden &amp;openen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>&amp;Bug melden</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>&amp;Functie aanvragen</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>&amp;Enquête invullen</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>&amp;Algemene feedback/vragen</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Documentatie</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>&amp;Zelfstudie openen</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Zelfstudie naar standaard &amp;herstellen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>&amp;Wijzigingslogboek bekijken</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Alle bestanden behalve het huidige sluiten</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Naar tabblad 1 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Naar tabblad 2 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Naar tabblad 3 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Naar tabblad 4 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Naar tabblad 5 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Naar tabblad 6 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Naar tabblad 7 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Naar tabblad 8 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Naar tabblad 9 wisselen</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Naar tabblad 10 wisselen</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Bestand opnieuw laden met scheidingsteken</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Bestand opnieuw laden met codering</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Bestand opnieuw laden met parseerstandaard</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Scheidingsteken voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Regeleinde voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Codering voor opslaan instellen</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Parseerstandaard voor opslaan instellen</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Opslaan met afsluitende scheidingstekens aan/uit</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Gedrag bij externe wijziging van bestand instellen</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Teksteditor instellen</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Opslaan na elke bewerking aan/uit</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Overtollige rijen/kolommen verwijderen bij opslaan aan/uit</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Alleen-lezen aan/uit</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Minimale bestandsgrootte voor vraag om alleen-lezenmodus instellen (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortering en filters behouden bij opnieuw laden van bestand aan/uit</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Navigatietoetsen laten verwerken door bewerkpaneel aan/uit</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Getalnotatie instellen</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Datumvolgorde instellen</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Hoofdlettergevoelig sorteren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Tabbladbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Zijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Hulpmiddelenpaneel tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Geopende bestanden in zijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Mappen in zijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Rijlabels tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Kolomlabels tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Bewerkpaneel tonen/verbergen</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Index van eerste rij instellen</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Index van eerste kolom instellen</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Kolommen als letters weergeven aan/uit</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Lettertype instellen</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Tekstgrootte instellen</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Thema instellen</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Om de andere rij arceren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Om de andere kolom arceren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Rij van actieve cel markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Kolom van actieve cel markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Na scrollen uitlijnen op rij aan/uit</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Na scrollen uitlijnen op kolom aan/uit</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Taal instellen</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Minimaal aantal tabelrijen instellen</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Minimaal aantal tabelkolommen instellen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Aantal bufferrijen instellen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Aantal bufferkolommen instellen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standaardrijhoogte instellen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standaardkolombreedte instellen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen instellen</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen aan/uit</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Aantal koprijen instellen</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Aantal kopkolommen instellen</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Koprijen markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Kopkolommen markeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Koprijen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Kopkolommen blokkeren aan/uit</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Onderpaneel tonen/verbergen</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Zoekmachine instellen</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Onlinekaart instellen</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Controleren op updates in-/uitschakelen</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Importeerbaar bestandstype detecteren bij openen aan/uit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Bestand/Opnieuw laden</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Bestand/Opslagopties</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Bestand/Bestandslocatie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Gegevens/Verplaatsen</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Gegevens/Invoegen</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Gegevens/Transponeren</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Gegevens/Hoofdlettergebruik</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Gegevens/Getallen</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Gegevens/Datum en tijd</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Gegevens/Verwijderen</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Gegevens/Sorteren</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Gegevens/Dupliceren</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Gegevens/Meerdere cellen</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Gegevens/Tekstbewerking</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Gegevens/Filter</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Gegevens/Verbergen/tonen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Beeld/Rastergrootte</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Beeld/Koppen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Beeld/Tabelgrootte</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Alleen A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Zowel in A als in B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Alleen B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Kolommen vergelijken en afstemmen - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Kolom A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Kolom B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Vergelijkingsopties</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Witruimte bijsnijden</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Selecteer bestanden en kolommen om te vergelijken.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Alle wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Ontbrekende kolommen toevoegen</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Rijen in A verwijderen</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Rijen in B verwijderen</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Cellen in A selecteren</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Cellen in B selecteren</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Kolommen van A samenvoegen in B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Kolommen van B samenvoegen in A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Kolommen toevoegen die niet in het doelbestand bestaan</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Rijen verwijderen</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Cellen selecteren</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Cellen aan B toevoegen</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Cellen aan A toevoegen</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Kolommen samenvoegen in B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Kolommen samenvoegen in A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Kolommen uit A toevoegen die niet in B bestaan</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Kolommen uit B toevoegen die niet in A bestaan</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Selecteer een bestand en een kolom voor zowel A als B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Kolommen worden vergeleken...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Vergelijking geannuleerd.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Bestand voor kolom %1 wordt geladen...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>%1 voor kolom %2 wordt geladen...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Laden geannuleerd.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Vergelijking voltooid. %n unieke waarde gevonden.</numerusform>
            <numerusform>Vergelijking voltooid. %n unieke waarden gevonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Er is geen tabel om te exporteren.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>De bron is geen JSON of XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>De import is geannuleerd.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet schrijven.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>De tekst eindigt voordat %n object of array gesloten is.</numerusform>
            <numerusform>De tekst eindigt voordat %n objecten of arrays gesloten zijn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Een tekenreeks die op %1 begint, is niet afgesloten.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Een onvolledige true, false of null op %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Een onverwacht teken op %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>De JSON-tekst bevat geen waarde.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>De JSON-tekst is één enkele waarde, geen object of array.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>De tabel zou %L1 rijen en %L2 kolommen krijgen, ongeveer %3; een import schrijft hoogstens %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>De entiteiten zouden %L1 tekens aan de tekst toevoegen; een import neemt hoogstens %L2 uit entiteiten over.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>De XML-tekst is niet goed gevormd op regel %1, kolom %2 (%3); de tabel is leeg.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>De tekst is op regel %2, kolom %3 meer dan %1 niveaus diep genest; een import leest hoogstens %1 niveaus.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>De kolomnamen zouden bij regel %2, kolom %3 al meer dan %1 innemen; een import neemt er hoogstens zoveel.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Het documenttype declareert meer dan %L1 attributen; een import leest er hoogstens %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>Op regel %2, kolom %3 staat een element met meer dan %L1 attributen; een import leest hoogstens %L1 attributen van een element.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>De standaardwaarden van het documenttype zouden bij regel %2, kolom %3 al meer dan %L1 attributen aan de elementen toevoegen; een import neemt er hoogstens %L1 uit standaardwaarden over.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>De entiteit %1 bevat een element met meer dan %L2 attributen; een import leest hoogstens %L2 attributen van een element.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>De elementen hebben te veel attributen voor de lengte van de tekst: tijdens het inlezen zouden bij regel %2, kolom %3 al meer dan %L1 keer attributen worden vergeleken; een import van een tekst van deze lengte vergelijkt ze hoogstens %L1 keer.</translation>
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
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Puntkomma (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Verticale streep (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Eenheidsscheidingsteken</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Kolommen worden gedupliceerd...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Dupliceren van kolommen wordt ongedaan gemaakt...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Oorspronkelijke map</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Oorspronkelijke mappen</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Andere map</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Kies waar het bestand moet worden opgeslagen:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Kies waar de bestanden moeten worden opgeslagen:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Kies de indeling om naar te exporteren:</translation>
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
        <translation>Kies welke bestand(en) u wilt exporteren:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Alle geopende bestanden</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Een andere tabel van deze export wordt naar dit bestand geschreven.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Bezig met exporteren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>De volgende exports zijn geslaagd:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>De volgende exports zijn mislukt:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>De volgende exports zijn geannuleerd:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export voltooid</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Geëxporteerde bestanden in bestandssysteem weergeven.</translation>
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
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parseerstandaard</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parameters voor bestandsextensies</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Stel hieronder de parameters voor de verschillende bestandsextensies in.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Standaardparameters herstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Geen JSON of XML. Kan niet importeren.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokaal bestand)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Kan niet opslaan. Ongeldig bestandstype.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(ingekort)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Mappad:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Afmetingen:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Alleen-lezen:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kopkolommen:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Automatisch aanpassen:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Max. grootte (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Eerste index:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 kB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 bytes)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 bytes)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Gemarkeerd</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Laadparameters</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Opslagparameters</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Bestand opnieuw laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Kan met elk regeleinde worden geladen.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(niet opgeslagen)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Het scheidingsteken is beperkt tot één ASCII-teken.&lt;br&gt;U kunt &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tab&lt;/strong&gt;, &lt;strong&gt;Spatie&lt;/strong&gt; of &lt;strong&gt;(geen)&lt;/strong&gt; kiezen.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Bestand hernoemen</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nieuwe bestandsnaam:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>De bestandsnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln rij</numerusform>
            <numerusform>%Ln rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln kolom</numerusform>
            <numerusform>%Ln kolommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Rijen %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Kolommen %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterbeheer</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Verborgen rijen en kolommen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle filters verwijderen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filters vernieuwen</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Geselecteerde kolom(men) filteren op geselecteerde celinhoud</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter toevoegen</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Alle bereiken tonen (lijst met verborgen bereiken wissen)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Geselecteerde rijen verbergen</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Geselecteerde kolommen verbergen</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Verborgen bereik toevoegen</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Locatie %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Patroon %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Hoofdlettergevoelig (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Reguliere expressies (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Heel woord (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Hele cel (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Alleen in geselecteerde cellen zoeken (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Overeenkomsten markeren (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Voorbeeld van vervanging (alt+shift+p)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Sluiten (esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alles zoeken</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Volgende vervangen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorige vervangen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Geen overeenkomsten gevonden voor &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>De externe server heeft de verbinding geweigerd (de server accepteert geen verzoeken).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>De externe server heeft de verbinding voortijdig verbroken, voordat het volledige antwoord was ontvangen en verwerkt.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>De naam van de externe host is niet gevonden (ongeldige hostnaam).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>De bewerking is geannuleerd voordat deze was voltooid.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>De SSL/TLS-handshake is mislukt en het versleutelde kanaal kon niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>De verbinding is verbroken doordat de netwerkverbinding wegviel. Het systeem is echter overgeschakeld naar een ander toegangspunt. Het verzoek moet opnieuw worden verzonden en wordt verwerkt zodra de verbinding hersteld is.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>De verbinding is verbroken doordat de netwerkverbinding wegviel of het netwerk niet kon worden gestart.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Het verzoek op de achtergrond is momenteel niet toegestaan door het platformbeleid.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Bij het volgen van omleidingen is het maximum bereikt. Standaard ligt dit maximum op 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Bij het volgen van omleidingen heeft de netwerktoegangs-API een omleiding van een versleuteld protocol (https) naar een onversleuteld protocol (http) gedetecteerd</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Er is een onbekende netwerkfout gedetecteerd.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>De verbinding met de proxyserver is geweigerd (de proxyserver accepteert geen verzoeken).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>De proxyserver heeft de verbinding voortijdig verbroken, voordat het volledige antwoord was ontvangen en verwerkt.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>De hostnaam van de proxy is niet gevonden (ongeldige proxyhostnaam).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de proxy, of de proxy heeft niet op tijd op het verzoek geantwoord.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>De proxy vereist verificatie om het verzoek uit te voeren, maar heeft de aangeboden aanmeldingsgegevens (indien aanwezig) niet geaccepteerd.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Er is een onbekende proxyfout gedetecteerd.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>De toegang tot de externe inhoud is geweigerd (vergelijkbaar met HTTP-fout 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>De gevraagde bewerking op de externe inhoud is niet toegestaan.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>De externe inhoud is niet gevonden op de server (vergelijkbaar met HTTP-fout 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>De externe server vereist verificatie om de inhoud te leveren, maar de opgegeven aanmeldingsgegevens (indien aanwezig) zijn niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Het verzoek moest opnieuw worden verzonden, maar dat is mislukt, bijvoorbeeld omdat de te uploaden gegevens niet nogmaals konden worden gelezen.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Het verzoek kon niet worden voltooid vanwege een conflict met de huidige status van de bron.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>De gevraagde bron is niet meer beschikbaar op de server.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Er is een onbekende fout met betrekking tot de externe inhoud gedetecteerd.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>De netwerktoegangs-API kan het verzoek niet uitvoeren omdat het protocol onbekend is.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>De gevraagde bewerking is ongeldig voor dit protocol.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Er is een fout in het protocol gedetecteerd (parseerfout, ongeldige of onverwachte antwoorden, enz.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>De server is op een onverwachte toestand gestuit waardoor het verzoek niet kon worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>De server ondersteunt de functionaliteit niet die nodig is om het verzoek uit te voeren.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>De server kan het verzoek op dit moment niet verwerken.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Er is een onbekende fout met betrekking tot het antwoord van de server gedetecteerd.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importeren - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Sleep de bestanden</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>hierheen.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importeren uit</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale bestanden</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Tabelparameters</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Lokale bestanden in oorspronkelijke map opslaan</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Importopties</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Bestanden openen na importeren</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Oorspronkelijke bestandsstructuur behouden</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Opslaan in map</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Bezig met importeren...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>De volgende bronnen kunnen niet worden geïmporteerd omdat ze geen JSON of XML zijn:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>De volgende bestanden konden niet worden geschreven:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>De volgende bronnen bevatten geen tabel en zijn niet geïmporteerd:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>De volgende bronnen zijn niet geïmporteerd omdat hun tabellen te groot zouden worden:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>De volgende bronnen konden niet volledig worden gelezen; hun tabellen bevatten wat gelezen is:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON-bestanden (*.json);;XML-bestanden (*.xml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecteer een of meer bestanden om te openen.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Bron te groot</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>De bron op %1 is te groot om te importeren: een download mag hoogstens %2 bevatten.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Er is een netwerkfout opgetreden:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Selecteer een of meer bestanden om te openen.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Tabelbestanden (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1-bestand (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1 GZ-bestand (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Geen extensie (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Dit bestand is geopend in Kolommen vergelijken en afstemmen. Als u het sluit, wordt het uit dat venster verwijderd.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Anders gaan de wijzigingen verloren.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Het bestand bestaat niet. Sla het eerst op.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Het bestand kon niet worden verplaatst.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Het bestand kon niet worden hernoemd.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Weet u zeker dat u bestand %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Niet verwijderen</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Het bestand kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Dit bestand is extern gewijzigd.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Wilt u het opnieuw laden?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Niet-opgeslagen wijzigingen in %1 gaan verloren.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Opnieuw laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Niet opnieuw laden</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Het bestand %1 is door een ander programma verwijderd of verplaatst.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>Open &amp;houden</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Bezig met zoeken...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>In deze build is geen website opgegeven.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Opdrachten voor scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Opdrachten voor codering:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Opdrachten voor bestandsmodus:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Opdrachten voor filters:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Opdrachten voor tabelafmetingen:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Opdracht:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Zijbalk openen of sluiten (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Bestandseigenschappen openen of sluiten (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>&amp;Recent bestand openen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnie&amp;uw laden</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opsla&amp;gopties</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>&amp;Bestandslocatie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Gegevens</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponeren</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Hoofdlettergebruik</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Getallen</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Datum en tijd</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sorteren</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;pliceren</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>&amp;Meerdere cellen</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Te&amp;kstbewerking</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Verbergen/to&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selectie</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Tabelgrootte</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>&amp;Rastergrootte</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Koppen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>Ga &amp;naar</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Het nieuwe bestand is groot (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Hoe wilt u het openen?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bewerkmodus</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Niet openen</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Dit bestand is groot (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Wilt u het in alleen-lezenmodus openen?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Openen als alleen-&amp;lezen</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Openen in &amp;bewerkmodus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>&quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Geen enkel programma kon %1 openen: de desktop heeft er geen standaardprogramma voor, en $VISUAL noch $EDITOR noemt een editor (met een terminalemulator om die in uit te voeren). Kies er een met &quot;Teksteditor instellen&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>&quot;%1&quot; kon niet worden gestart om %2 in %3 te openen.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>De geselecteerde CLI-opdracht heeft geen syntaxis.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>De CLI-opdracht is niet uitgevoerd: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>De terminal is bezig met een andere opdracht.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filters: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bewerkbaar</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Scheidingsteken: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Scheidingstekens (laden, opslaan): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Geselecteerd: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Cellengte: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Kies een lettertype:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Kies een thema:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Kies een taal:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Scheid teksten met spaties.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Zet tekst met spaties tussen dubbele aanhalingstekens.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Gebruik voor tekst met dubbele aanhalingstekens \ als escapeteken (d.w.z. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Bij getallen is het eerste getal de beginwaarde en het tweede getal de stapgrootte.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Dezelfde tekst voor alle cellen.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Een andere tekst voor elke cel.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Kies een optie voor vooraan toevoegen:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Kies een optie voor achteraan toevoegen:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Deze tekst vooraan toevoegen:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Deze tekst achteraan toevoegen:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Geselecteerde cellen vullen met reeks:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Deze reeks achteraan toevoegen:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Deze reeks vooraan toevoegen:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Eerste ID-nummer:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Moet een geheel getal zijn.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Gedrag bij externe wijziging van bestand:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch opnieuw laden.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Mij vragen wat te doen.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Negeren (niets doen).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumvolgorde:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Maand dag jaar</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dag maand jaar</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jaar maand dag</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Getalnotatie:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Decimale punt</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Decimale komma</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Huidig bestand)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Nieuwe kolommen invoegen</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Bestaande kolommen overschrijven</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Kies het bestand waarnaar de gegevens worden geschreven:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Kies het bestand waarin de gegevens worden opgezocht:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Druk op Enter voor het huidige bestand.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Voer de sleutelkolom van het doel in:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Voer de sleutelkolom van de bron in:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter voor de eerste kolom.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter voor de geselecteerde kolom.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Voer de waardekolom(men) van de bron in:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Typ * voor alle kolommen behalve de sleutelkolom.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Voer de waardekolom van het doel in:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Laat leeg en druk op Enter voor de eerste kolom na de sleutelkolom.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Wilt u nieuwe kolommen invoegen of bestaande kolommen overschrijven?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Voer het bereik of de waarden in waaruit gekozen wordt:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Uitleg:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Druk op Enter voor 0 tot 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Typ één getal voor het bereik van 0 tot dat getal.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Bereik: scheid minimum en maximum met &lt;b&gt;-&lt;/b&gt;. Voorbeeld: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Losse waarden: scheid ze met een komma of spatie. Voorbeeld: &lt;b&gt;1,3,5&lt;/b&gt; of &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;U kunt bereiken en losse waarden combineren. Voorbeeld: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;U kunt ook meerdere bereiken opgeven. Voorbeeld: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;De getallen worden gekozen volgens een uniforme verdeling.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Druk op Enter voor 0.0 tot 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Typ één getal voor het bereik van 0.0 tot dat getal.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Bereik: scheid minimum en maximum met &lt;b&gt;-&lt;/b&gt;. Voorbeeld: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Losse waarden: scheid ze met een komma of spatie. Voorbeeld: &lt;b&gt;1.2,3.6,5&lt;/b&gt; of &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;U kunt meerdere bereiken opgeven. Voorbeeld: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;U kunt bereiken en losse waarden niet combineren. Als u dat probeert, worden de losse waarden genegeerd.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Bijvoorbeeld een komma of een spatie.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Druk op Enter als u geen scheidingsteken wilt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;\n&lt;/b&gt; voor een nieuwe regel.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;\t&lt;/b&gt; voor een tab.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Typ een scheidingsteken:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;4&lt;/b&gt; om de eerste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;-4&lt;/b&gt; om alles behalve de laatste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Typ de index:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Voer één geldige index in.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;4&lt;/b&gt; om de laatste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;-4&lt;/b&gt; om alles behalve de eerste 4 tekens te behouden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Scheid getallen met spaties.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indexen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Positieve getallen zijn indexen vanaf links (de index van het eerste teken is 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Negatieve getallen zijn indexen vanaf rechts (de index van het laatste teken is -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Aantal tekens:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Positieve getallen behouden tekens rechts van de index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Negatieve getallen behouden tekens links van de index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Voorbeeld: invoer is &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Voorbeeld: invoer is &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Voorbeeld: invoer is &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Typ de index en het aantal tekens:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Voer twee getallen in: een index en een aantal tekens.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch gedetecteerde notatie</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Aangepaste notatie</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Voorbeeld: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO 8601-notatie</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Voorbeeld: 2020-04-10T08:57:02Z (T en Z optioneel, milliseconden toegestaan)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO 8601-notatie (alleen datum)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Voorbeeld: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix-epochtijd (seconden)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Voorbeeld: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix-epochtijd (milliseconden)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Voorbeeld: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel-notatie</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Voorbeeld: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Voorbeeld: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Jaar: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Maand: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Dag: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Uur: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, alleen 24-uursklok), &lt;b&gt;HH&lt;/b&gt; (05, alleen 24-uursklok)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minuten: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Seconden: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Delen van seconden: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Milliseconden: &lt;b&gt;z&lt;/b&gt; of &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; of &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; of &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Zet tekst die niet als notatie gelezen moet worden tussen dubbele aanhalingstekens. Het escapeteken is \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Kies de huidige notatie:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Druk op Enter voor de automatisch gedetecteerde notatie.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Voer de nieuwe datumnotatie in:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Voer de huidige datumnotatie in:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Voorbeeld: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Uitleg (voorbeeld: het huidige tijdstip, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Kies de nieuwe notatie:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Druk op Enter voor een aangepaste notatie.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Kies de huidige datum-/tijdnotatie:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Voorbeeld: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Voorbeeld: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Voer de datum-/tijdnotatie in:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Gaat ervan uit dat de getallen nu in de andere notatie staan.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Voorbeeld: 42137.24 of 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Voorbeeld: 42137,24 of 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Aangepast domein invoeren</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Kies een kaartdomein:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Kies een zoekmachinedomein:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Bijvoorbeeld een landspecifiek domein zoals google.nl/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Bijvoorbeeld een landspecifiek domein zoals google.nl</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Voer een aangepast kaartdomein in:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Voer een aangepast zoekmachinedomein in:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Voorbeeld: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Het pad en de parametersleutel mogen erbij staan: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Als u die weglaat, wordt &lt;b&gt;/search?q=&lt;/b&gt; aangenomen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; en &lt;b&gt;www.&lt;/b&gt; mogen er ook bij staan.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Codering instellen:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Kies een parseeroptie:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Regeleinde instellen:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Scheidingsteken instellen:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Het scheidingsteken is beperkt tot één ASCII-teken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Druk op Enter als u geen scheidingsteken wilt. Alle gegevens komen dan in kolom 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ &lt;b&gt;\t&lt;/b&gt; of &lt;b&gt;tab&lt;/b&gt; voor een tab.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Typ een spatie, &lt;b&gt;\s&lt;/b&gt; of &lt;b&gt;space&lt;/b&gt; voor een spatie.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Bestandsnaam van het duplicaat:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Kies een andere naam dan die van het origineel.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Het bestand kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Recent bestand openen:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Bestand hernoemen:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Nieuw filter toevoegen</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Filter bewerken:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Filter wissen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is het jokerteken. Voorbeeld: &lt;b&gt;abc*&lt;/b&gt; komt overeen met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; en &lt;b&gt;&amp;&lt;/b&gt; zijn de operatoren OF en EN. Voorbeeld: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; komt overeen met &lt;b&gt;def123abc&lt;/b&gt; of &lt;b&gt;ghi&lt;/b&gt;, maar niet met &lt;b&gt;abc&lt;/b&gt; of &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIET) komt alleen overeen met teksten die niet aan de voorwaarde voldoen. Voorbeeld: &lt;b&gt;!*abc*&lt;/b&gt; komt overeen met &lt;b&gt;def&lt;/b&gt;, maar niet met &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; en &lt;b&gt;&amp;gt;&lt;/b&gt; betekenen KLEINER DAN en GROTER DAN. Voorbeeld: &lt;b&gt;&amp;lt;50&lt;/b&gt; komt overeen met &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; en &lt;b&gt;&amp;gt;=&lt;/b&gt; betekenen KLEINER DAN OF GELIJK AAN en GROTER DAN OF GELIJK AAN.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;&amp;lt;=50&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;30&lt;/b&gt;, maar niet met &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;50+&lt;/b&gt; komt overeen met &lt;b&gt;50&lt;/b&gt; en &lt;b&gt;70&lt;/b&gt;, maar niet met &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tussen twee getallen komt overeen met getallen TUSSEN die twee (inclusief).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Voorbeeld: &lt;b&gt;0-10&lt;/b&gt; komt overeen met &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; en &lt;b&gt;10&lt;/b&gt;, maar niet met &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als eerste teken gebruikt reguliere expressies en negeert alle bovenstaande syntaxis.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is het escapeteken. Gebruik het om de bovenstaande tekens zelf te zoeken (d.w.z. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; of &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Let op: &lt;b&gt;#&lt;/b&gt; hoeft alleen aan het begin te worden geëscapet.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Behalve bij regex is de vergelijking niet hoofdlettergevoelig. Spaties voor en na filterteksten worden genegeerd.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Voorbeelden:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; of &lt;b&gt;G&lt;/b&gt; -&gt; Kolom G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Rij 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; Kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; Kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; of &lt;b&gt;row25&lt;/b&gt; -&gt; Rij 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Te filteren kolom of rij:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Kolom of rij:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Kolom </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Kolommen </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Rij </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Rijen </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Te verbergen rijen/kolommen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; of &lt;b&gt;r25&lt;/b&gt; -&gt; Rij 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; of &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rijen 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; of &lt;b&gt;A&lt;/b&gt; -&gt; Kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rijen 1-5, kolommen A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; of &lt;b&gt;column 8&lt;/b&gt; -&gt; Kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; of &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Kolommen 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rijen 1-5, kolommen 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Kolommen A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Kolommen A, C en E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; of &lt;b&gt;column 8&lt;/b&gt; -&gt; Kolom 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; of &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Kolommen 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; of &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Kolommen 1, 3 en 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rijen 1, 3 en 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Ga naar cel:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Ga naar kolom:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Ga naar bestand:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Map sluiten:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Moet een geheel getal van 0 of groter zijn.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Moet een geheel getal van 1 of groter zijn.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Moet een geheel getal van %1 tot en met %2 zijn.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Moet een getal van %1 tot en met %2 zijn.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Standaardkolombreedte instellen:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Ongeldige kolombreedte. Voer een waarde groter dan 0 in.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Standaardrijhoogte instellen:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Ongeldige rijhoogte. Voer een waarde groter dan 0 in.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Min. bestandsgrootte (MB) voor vraag om alleen-lezenmodus:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Minimaal aantal tabelkolommen:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Minimaal aantal tabelrijen:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Aantal bufferkolommen:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Aantal bufferrijen:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Tekstgrootte (geheel getal):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Maximale kolombreedte instellen:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Ongeldige maximale kolombreedte. Voer een waarde groter dan 0 in.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Maximale rijhoogte instellen:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Ongeldige maximale rijhoogte. Voer een waarde groter dan 0 in.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Breedte van geselecteerde kolommen instellen:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Hoogte van geselecteerde rijen instellen:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Index van eerste kolom:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Index van eerste rij:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Aantal kopkolommen:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Aantal koprijen:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Aantal decimalen:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Totaal aantal cijfers:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Verplaatsen naar cel:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;U kunt de cellen ook met Shift+linkermuisklik naar een andere plek slepen.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Verplaatsen naar links van kolom:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Verplaatsen naar direct boven rij:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Selecteren tot cel:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Rij 25, huidige kolom</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; of &lt;b&gt;8a&lt;/b&gt; -&gt; Rij 8, kolom A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; of &lt;b&gt;ab25&lt;/b&gt; of &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Rij 25, kolom AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; of &lt;b&gt;r25&lt;/b&gt; of &lt;b&gt;row25&lt;/b&gt; -&gt; Rij 25, huidige kolom</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;col8&lt;/b&gt; -&gt; Kolom 8, huidige rij</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; of &lt;b&gt;r25, c8&lt;/b&gt; of &lt;b&gt;c8 25&lt;/b&gt; -&gt; Rij 25, kolom 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>De tabel kan niet met zoveel rijen of kolommen groeien.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Aantal rijen (of kolommen - zie de voorbeelden hieronder):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Aantal kolommen (of rijen - zie de voorbeelden hieronder):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rijen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; of &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 kolommen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 kolommen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; of &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rijen</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Geen vorm opgegeven)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Aantal rijen:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Celinhoud dupliceren naar:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Splitsen op scheidingsteken</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Splitsen op index</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Kies een splitsoptie:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Typ een scheidingsteken:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Bijvoorbeeld een komma of een spatie. Druk op Enter als u geen scheidingsteken wilt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Zonder scheidingsteken wordt elk teken apart gezet.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Typ de indexen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Voorbeeld: invoer is &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Voer een geldige index (of indexen) in.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>&amp;Alleen-lezen
modus</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; en &lt;b&gt;-&lt;/b&gt; na een getal betekenen ook GROTER DAN OF GELIJK AAN en KLEINER DAN OF GELIJK AAN.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 kan niet in een here-document staan waarvan de eindmarkering tussen aanhalingstekens staat, want daar wordt het niet vervangen; schrijf de eindmarkering zonder aanhalingstekens.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 bevat een NUL-teken, dat geen enkele opdracht kan ontvangen.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 bevat %2 KiB, meer dan een geneste shell kan ontvangen (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 staat in een here-document dat via een pipe naar de volgende opdracht gaat, die het als code kan lezen; schrijf de pipe en de bijbehorende shell op de regel van het here-document.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 staat in een script dat vastzit aan een optie van %2; schrijf de optie en het script als twee woorden, zoals in -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 zou terechtkomen in een shell die %2 zonder de omgeving start, waar de variabele %3 leeg is.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 staat in een opdrachtvervanging van een shellscript dat in een ander genest script is genest, waar het als code zou worden uitgevoerd; laat de opdrachtvervanging over aan de shell die het script uitvoert.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cel</numerusform>
            <numerusform>%n cellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln rij</numerusform>
            <numerusform>%Ln rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolom</numerusform>
            <numerusform>%n kolommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln kolom</numerusform>
            <numerusform>%Ln kolommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Geselecteerd: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Geselecteerd: %1, %2</translation>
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
        <source>space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Puntkomma (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Dubbele punt (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Verticale streep (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Punt (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Streepje (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Schuine streep (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Backslash (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Eenheidsscheidingsteken</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Geen rij of kolom geselecteerd)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 is geen geheel getal, en %2 leest het als rekenkundige expressie of als de naam van een variabele, waarbij a[$(command)] de opdracht uitvoert; daar kan alleen een geheel getal staan.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 zou terechtkomen in de shell die %2 op een andere computer uitvoert; die zou het als code lezen en ontvangt de waarden niet.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 staat op een plek waarvan niet bekend is dat %2 er gegevens verwacht, dus %2 zou de waarde als code of als naam kunnen lezen. Een programma kan de waarde in plaats daarvan uit zijn omgeving lezen, bijvoorbeeld: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 bereikt %2 via de standaardinvoer, en van %2 is niet bekend dat het zijn invoer als gegevens leest, dus het zou de waarde als code kunnen uitvoeren. Een programma kan de waarde in plaats daarvan uit zijn omgeving lezen, bijvoorbeeld: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 staat in de naam van de opdracht, dus de waarde zou bepalen welk programma wordt uitgevoerd. Noem het programma in de opdracht en geef het de waarde als argument.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid kan niet met zekerheid bepalen hoe de shell %1 leest en plaatst %2 daarom niet in deze opdracht, waar de waarde als code zou kunnen worden uitgevoerd. Gebruik %2 buiten %1, of schrijf de opdracht zonder %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>De CLI-opdracht is niet uitgevoerd; het tabblad &quot;Terminal&quot; toont waarom.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 begint met &quot;%3&quot;, dus %2 kan de waarde als optie of operator lezen. Een waarde geldt daar alleen als gegevens wanneer ze begint met een letter, een cijfer, /, ., _ of ~, of na --, waar %2 zijn opties afsluit. Een programma kan de waarde ook uit zijn omgeving lezen, bijvoorbeeld: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 zou in de omgevingsvariabele %2 terechtkomen, die de programma&apos;s van deze opdracht als opdrachtregel kunnen lezen. Ze krijgen de waarde als %3; waar de variabele de waarde als gegevens bedoelt, schrijft u &quot;$%3&quot; tussen enkele aanhalingstekens:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 staat waar %2 uitvoert wat de waarde noemt, als script of als opdracht, zodat de waarde zou bepalen welke code wordt uitgevoerd. Noem het script in de opdracht en laat het de waarde uit zijn omgeving lezen, bijvoorbeeld: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Schrijven van samengevoegde uitvoer mislukt: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecteer minstens twee bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Deze samenvoeginstellingen leveren geen rijen op.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Kan bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Samenvoegen vereist minstens twee geldige bestanden.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Maken van uitvoerbestand voor samenvoegen mislukt: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>de tijdelijke map bestaat niet</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Afronden van uitvoerbestand voor samenvoegen mislukt: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Bestanden samenvoegen - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Samen te voegen bestanden</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Samenvoegopties</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Voorbeeld van uitvoer</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Voeg minstens twee bestanden toe om het samenvoegen in te stellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Kolommen (vink sleutelkolommen aan)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parameters van huidig bestand</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Koprijen:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Voorbeeld van huidig bestand</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Recordselectie</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Selecteer minstens één sleutelkolom om dit in te schakelen.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereniging</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Doorsnede</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Rijvolgorde</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>In volgorde van de bestandenlijst</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Oplopende volgorde</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Aflopende volgorde</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Kolomconflicten</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Alle kolommen opnemen</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combineren</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Eén kiezen</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Getallen apart behandelen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Scheiden met:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Voorkeursbestand</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Eerste niet-lege</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Voorbeeld van huidig bestand - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (ingekort)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Voeg minstens twee bestanden toe voor een voorbeeld van het samenvoegen.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Fout in voorbeeld: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Het eindresultaat kan er anders uitzien, omdat de bestanden voor het voorbeeld zijn ingekort)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Voorbeeld bijgewerkt.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Selecteer minstens twee bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Bezig met samenvoegen...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Samenvoegen mislukt.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Bestanden worden samengevoegd...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Samenvoegen wordt geannuleerd...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 is geen ondersteund bestandstype.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 staat al in de lijst.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 toegevoegd</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Bestanden toevoegen om samen te voegen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Kies uit geopende tabbladen, recente bestanden of mappen in de zijbalk.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Ondersteunde bestanden (%1);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Bestanden selecteren om samen te voegen</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Dit bestand verwijderen</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 verwijderd</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Het volgende bestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>De volgende bestanden bestaan al. Wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Niet overschrijven</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Geselecteerde kolommen toevoegen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Links en boven omwisselen</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Koppen links</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Koppen boven</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variantie</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Maatstaven</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingsteken voor duizendtallen gebruiken</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Draaitabel wordt berekend...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Deze draaitabel is te groot om te tonen: %1 rijen bij %2 kolommen.&lt;br&gt;Kies kopkolommen met minder verschillende waarden.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Het berekenen van de draaitabel is gestopt.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Vul een van de lijsten met koppen en de lijst Gegevens om tabellen te zien.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Vul de lijst Gegevens om tabellen te zien.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Vul de lijst Koppen links of Koppen boven om tabellen te zien.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Gebruik de knop &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Geselecteerde kolommen toevoegen</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Selecteer minstens één van de maatstaven.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Selecteer ook minstens één van de maatstaven.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Voorkeuren - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opties voor bestandsextensies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Afdrukken - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Kan geen PDF-bestand maken.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Controleer of de map bestaat en of u daar schrijfrechten hebt.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Kan het afdrukken niet starten.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Controleer de verbinding en de instellingen van uw printer.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF gemaakt</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Het PDF-bestand is gemaakt.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Wilt u het bestand of de map waarin het staat openen?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Paginaformaat:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Uitvoerbestand:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Dubbelzijdig:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Afdrukbereik</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Paginabereik:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Huidige pagina</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Voorbeeld: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Geselecteerde rijen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Alleen selectie:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV-opties</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Koprijen</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Kopkolommen</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Rijlabels</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Kolomlabels</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Lijnen tussen rijen</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Lijnen tussen kolommen</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Per rij</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Per kolom</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Bestandsnaam als titel</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Koppen:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Rasterlijnen:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centreren op pagina:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Paginavolgorde:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Overig:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-bestanden (*.pdf);;Alle bestanden (*)</translation>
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
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lange zijde (staand)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Korte zijde (liggend)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Afdrukken naar bestand (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Wordt geannuleerd...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>De kolommen bevatten te veel tekst om te vergelijken.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Geen bestand geselecteerd voor kolom A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Geen kolom geselecteerd voor A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Geen bestand geselecteerd voor kolom B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Geen kolom geselecteerd voor B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Splitsen geannuleerd.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Schrijven van gesplitst bestand mislukt: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Geen brontabel om te splitsen.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Er is geen uitvoermap opgegeven.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Kan uitvoermap niet maken: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Splitsen heeft geen uitvoerbestanden opgeleverd.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Daar bestaat al een bestand. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Niet overschrijven</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Onwaar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bewerkbaar</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Niet behouden</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Niet hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Zichtbaar</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Gearceerd</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Niet gearceerd</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Gemarkeerd</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Niet gemarkeerd</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Niet uitlijnen</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Automatisch aanpassen</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Niet automatisch aanpassen</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Niet geblokkeerd</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecteren</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Niet detecteren</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Kolombreedte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Rijhoogte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Hoofdlettergevoelig sorteren</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Datumvolgorde</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Standaardkolombreedte</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Standaardrijhoogte</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Importeerbaar bestandstype detecteren bij openen</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Navigatietoetsen laten verwerken door bewerkpaneel</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Controleren op updates inschakelen</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Index van eerste kolom</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Index van eerste rij</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Kopkolommen blokkeren</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Koprijen blokkeren</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Kopkolommen markeren</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Koprijen markeren</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Kolom van actieve cel markeren</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Rij van actieve cel markeren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maximale kolombreedte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maximale rijhoogte voor automatisch aanpassen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Minimaal aantal tabelkolommen</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Minimaal aantal tabelrijen</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Minimale bestandsgrootte voor vraag om alleen-lezenmodus (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Getalnotatie</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Aantal bufferkolommen</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Aantal bufferrijen</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Aantal kopkolommen</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Aantal koprijen</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Onlinekaart</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Gedrag bij externe wijziging van bestand</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Overtollige rijen/kolommen verwijderen bij opslaan</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Kolommen als letters weergeven</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortering en filters behouden bij opnieuw laden van bestand</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Opslaan na elke bewerking</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Opslaan met afsluitende scheidingstekens</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Zoekmachine</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Om de andere kolom arceren</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Om de andere rij arceren</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Kolomlabels tonen</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Rijlabels tonen</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tabbladbalk tonen</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Na scrollen uitlijnen op kolom</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Na scrollen uitlijnen op rij</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Standaard van de desktop</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Geen programma gekozen: het bestand wordt geopend met het standaardprogramma van de desktop.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 in een terminal</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Geen programma gekozen en geen standaardprogramma op de desktop: %1 ($VISUAL of $EDITOR) opent het bestand in %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Geen editor gevonden</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Geen programma gekozen, geen standaardprogramma op de desktop, en $VISUAL noch $EDITOR noemt een editor: kies een programma met de knop.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Algemene instellingen gelden direct voor alle bestanden.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Standaardinstellingen voor tabellen</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Standaardinstellingen voor tabellen gelden alleen voor nieuw geopende bestanden.&lt;br&gt;Gebruik het paneel Bestandseigenschappen om instellingen van het huidige bestand te wijzigen.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch opnieuw laden.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Mij vragen wat te doen.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Negeren (niets doen).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Decimale punt (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Decimale komma (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>U kunt meerdere sneltoetsen aan een opdracht toekennen door ze te scheiden met het teken |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Standaardsneltoetsen herstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Bestandslijst wordt gemaakt...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Bestandslijst maken... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geopende bestanden</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Zijbalk verbergen</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Geopende bestanden tonen</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Geopende bestanden verbergen</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mappen tonen</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Mappen verbergen</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Bezig met sorteren...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Terugdraaien van sortering wordt geannuleerd...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Sorteren wordt geannuleerd...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Sorteren wordt ongedaan gemaakt...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Spatie)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Tussen haakjes)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Bestand splitsen - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Splitsen mislukt</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Ongeldige splitsinstellingen</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Uw splitsinstellingen zijn ongeldig; doorgaan levert geen verdeling op voor %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>De volgende bestanden bestaan al:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Nummer toevoegen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Er is geen brontabel beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Kan het splitsen niet uitvoeren.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Geschreven:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Niet geschreven:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Splitsen heeft geen uitvoerbestanden opgeleverd.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Bestand wordt gesplitst...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Gelijke delen</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Expliciete bereiken</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Scheidingsrijen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Aantal bestanden</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Rijen per bestand</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Bestandsgrootte (ca.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Kolommen per bestand</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Beginrijen (scheiden met spatie of komma):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Beginkolommen (scheiden met spatie of komma):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Voorbeeld: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 geldt altijd als begin, ook als het niet vermeld is.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Geselecteerde rijen gebruiken</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Geselecteerde kolommen gebruiken</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Groeperen op kolom:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Geen)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Groeperen op waarde</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Telkens als de waarde verandert</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Items met dezelfde waarde combineren</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Groeperen op beginletter</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Expliciet opgeven (scheiden met spatie of komma)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Aantal letters per groep</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Aantal delen</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Groeperen op numerieke waarde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolom:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Voorwaarden</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Lege rijen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Bevat</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Opslagmap</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Bestandsparameters</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Parameters van oorspronkelijk bestand overnemen</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Regeleinde:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parseerstandaard:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Bestandsnamen</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Genummerd</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Per rij</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Per kolom</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Op rij-/kolomindex</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Op groep</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Plaats van toegevoegde tekst</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Na afloop</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Bestanden openen na splitsen</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Aantal rijdelen</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Aantal kolomdelen</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Kolom selecteren</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Typ de naam van de kolom:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Aantal gegevenspunten</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Som</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Variantie</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Max.</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20e percentiel</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40e percentiel</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60e percentiel</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80e percentiel</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Kolomtitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingsteken voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Kolommen zonder gegevens verbergen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dezelfde kolommen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Geselecteerde kolommen</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle kolommen</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Geselecteerde cellen</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selectie per kolom</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Statistieken worden berekend...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?
Anders gaan de wijzigingen verloren.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Som: -      Gemiddelde: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Som: %1      Gemiddelde: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Niet opslaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Het bestand kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>%1 zoekopdrachten openen?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Geen geldige e-mailadressen gevonden.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 links openen?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Het lokale bestand %1 openen?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>De tabel kan niet ver genoeg groeien voor de geplakte cellen.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Bezig met zoeken...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Bezig met vervangen...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Bezig met zoeken naar dubbele rijen...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Bezig met zoeken naar dubbele kolommen...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Alle uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Laatste opdracht + uitvoer kopiëren</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Opdrachtgeschiedenis kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Opdrachtgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Lopende opdracht beëindigen</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Nieuwe terminalsessie starten</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Naar map van huidig bestand gaan</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Uitvoer opslaan...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Werkmap openen</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Pad van werkmap kopiëren</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Terminaluitvoer opslaan</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Kan de terminaluitvoer niet opslaan in %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>De werkmap %1 bestaat niet.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Bestandsanalyse - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Er zijn geen opdrachten om te bewerken.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Er zijn geen opdrachten om te dupliceren.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Kies de CLI-opdracht om uit te voeren:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Er zijn geen opdrachten om uit te voeren.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Kies de CLI-opdracht om te verwijderen:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Er zijn geen opdrachten om te verwijderen.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Dit lijkt een %1-bestand te zijn.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Wilt u het importeren?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>De volgende bestanden kunnen worden geïmporteerd.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Wilt u ze importeren?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Niet importeren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Dit is een groot bestand.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Het laden kan even duren.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Weet u zeker dat u het exportvenster wilt openen?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Het laden kan even duren en het kan veel papier kosten.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Weet u zeker dat u het afdrukvenster wilt openen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Niet openen</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Samenvoegen heeft geen resultaat opgeleverd.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Samenvoegen geannuleerd.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Samenvoegen heeft geen tabel opgeleverd.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Samenvoegen voltooid.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Het resultaat van het samenvoegen kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Samengevoegde tabel wordt geopend...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Zelfstudie - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Bestand herstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Zelfstudie sluiten</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Hele tabel</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Geselecteerde waarden</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Dezelfde kolom</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Geselecteerde kolom</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Alleen geselecteerde waarden tonen</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Geselecteerde waarden wegfilteren</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter verwijderen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Scheidingsteken voor duizendtallen gebruiken</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Lege cellen uitsluiten</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Unieke waarden worden berekend...</translation>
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
        <translation>ISO 8859-1 (West-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Centraal-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Zuid-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Noord-Europees)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (Latijn/Cyrillisch)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (Latijn/Arabisch)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (Latijn/Grieks)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (Latijn/Hebreeuws)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (Turks)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (Noords)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (Baltisch)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (Keltisch)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Zuidoost-Europees)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Centraal-Europees)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (Cyrillisch)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (West-Europees, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (Grieks)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (Turks)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (Hebreeuws)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (Arabisch)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (Baltisch)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (Vietnamees)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (Koreaans)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (Koreaans)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (Japans)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (Japans)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (Japans)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (Chinees)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (Chinees)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (Chinees)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (Oekraïens)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (Russisch)</translation>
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
        <translation>Recordscheidingsteken</translation>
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
        <translation>Ongeldige standaard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Braziliaans-Portugees</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ongeldig</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI-opdrachten</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterbeheer</translation>
    </message>
</context>
</TS>
