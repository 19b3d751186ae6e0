<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Version %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Danksagungen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Die Bibliotheksdateien sind enthalten. &lt;a href=&quot;%2&quot;&gt;Quellcode hier&lt;/a&gt;.&lt;br&gt;</translation>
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
        <translation>Dateianalyse</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Zurzeit sind keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Version %1 steht zum Herunterladen bereit.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Beim Start nicht mehr auf diese Version hinweisen.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Nach Updates suchen - Netzwerkfehler</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Filter werden angewendet...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Filter werden rückgängig gemacht...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Änderungsprotokoll - %1</translation>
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
        <translation>Achsen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>X-Teilstriche anzeigen</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>X-Gitternetzlinien anzeigen</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Y-Teilstriche anzeigen</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Y-Gitternetzlinien anzeigen</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legende anzeigen</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Der Druck kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>%1 konnte nicht gelesen werden. Die Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Die CLI-Befehle können nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Der CLI-Befehl „%1“ wurde gespeichert, läuft so aber nicht: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Anzahl der Felder</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Anzahl nicht leerer Felder</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Anzahl leerer Felder</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Anteil nicht leerer Felder (%)</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Minimale Feldlänge</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Maximale Feldlänge</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Spaltentitel</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dieselben Spalten</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Analyse wird berechnet...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parsing-Standard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Spalte auswählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Unterstützte Dateien (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Aus geöffneten Tabs, zuletzt geöffneten Dateien oder Ordnern der Seitenleiste wählen.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Namen der Spalte eingeben:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (%1 von %2 Zeilen angezeigt)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues &amp;Fenster</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei &amp;öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Zuletzt geöffnete Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Sicht&amp;bare Daten speichern unter</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Datei s&amp;chließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Ordner schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>Aus JSON oder XML &amp;importieren</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>Als JSON oder XML e&amp;xportieren</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Datei mit anderen Parametern neu laden</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Parameter zum Speichern festlegen</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Dateipfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Ordnerpfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Dateinamen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Datei aufteilen</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Datei du&amp;plizieren</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei &amp;löschen</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Datei im Dateisystem anzei&amp;gen</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Externes &amp;Terminal im Ordner der Datei öffnen</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Datei im Texteditor öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Zelle(n) &amp;ausschneiden</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>Zelle(n) &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Zelle(n) mit Kopfzeile kopieren</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>Zelle(n) einf&amp;ügen</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>Ausgewählte Zelle &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Bearbeitung b&amp;eenden</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Zellinhalt nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Zellinhalt nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Zellinhalt nach links verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Zellinhalt nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Zeile(n) nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Zeile(n) nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Spalte(n) nach links verschieben</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Spalte(n) nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Zellinhalt verschieben nach ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Zeile(n) verschieben direkt über Zeile ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Spalte(n) verschieben links neben Spalte ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Zeile(n) davor einfügen</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Spalte(n) davor einfügen</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Zeile(n) danach einfügen</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Spalte(n) danach einfügen</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Zeile(n) mehrfach davor einfügen</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Spalte(n) mehrfach davor einfügen</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Zellen einfügen, Rest der Zeile nach rechts verschieben</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Zellen einfügen, Rest der Spalte nach unten verschieben</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Tabelle transponieren</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Ausgewählte Zellen transponieren</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>UpperCamelCase</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>lowerCamelCase</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>UPPER_SNAKE_CASE</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>lower_snake_case</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>In Akronym umwandeln</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Ganzzahlen mit führenden Nullen auffüllen</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Zahlenformat umwandeln</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Führende Nullen entfernen</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Zufällige Ganzzahlen in ausgewählte Zellen eintragen</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Zufällige Dezimalzahlen (Gleitkomma) in ausgewählte Zellen eintragen</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Anzahl der Dezimalstellen festlegen</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Datums-/Zeitformat umwandeln</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Aktuellen Zeitstempel (jetzt) in ausgewählte Zellen eintragen</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Zellinhalt löschen</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Doppelte Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Doppelte Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Doppelte Zeilen entfernen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Doppelte Spalten entfernen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Leere Zeile(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Leere Spalte(n) entfernen</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Leere Zeilen entfernen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Leere Spalten entfernen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Ausgewählte Zellen entfernen, Rest der Zeile nach links verschieben</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Ausgewählte Zellen entfernen, Rest der Spalte nach oben verschieben</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Ausgewählte Zellen samt Rest ihrer Zeilen entfernen</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Ausgewählte Zellen samt Rest ihrer Spalten entfernen</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Alle herausgefilterten und ausgeblendeten Daten entfernen</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ausgewählte Spalte sortieren - aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ausgewählte Spalte sortieren - absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ausgewählte Zeile sortieren - aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ausgewählte Zeile sortieren - absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ausgewählte Zellen horizontal sortieren - aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ausgewählte Zellen horizontal sortieren - absteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ausgewählte Zellen vertikal sortieren - aufsteigend</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ausgewählte Zellen vertikal sortieren - absteigend</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Zellinhalt duplizieren nach ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Ausgewählten Zellinhalt nach oben duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Ausgewählten Zellinhalt nach unten duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Ausgewählten Zellinhalt nach links duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Ausgewählten Zellinhalt nach rechts duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Zeile(n) duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Spalte(n) duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Zeile(n) mehrfach duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Spalte(n) mehrfach duplizieren</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Inhalt der aktuellen Zelle in alle ausgewählten Zellen kopieren</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Ausgewählte Zellen mit Reihe füllen</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Ausgewählte Zellen zeilenweise umformen</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Ausgewählte Zellen spaltenweise umformen</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Ausgewählte Zellen horizontal verbinden</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Ausgewählte Zellen vertikal verbinden</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Ausgewählte Zellen horizontal verbinden, Rest der Zeile nach links verschieben</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Ausgewählte Zellen horizontal teilen</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Ausgewählte Zellen vertikal teilen</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Ausgewählte Zellen horizontal teilen, Rest der Zeile nach rechts verschieben</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Nur linken Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Nur mittleren Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Nur rechten Teil der ausgewählten Zellen behalten</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter hinzufügen</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Filter mit regulären Ausdrücken hinzufügen</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Filter anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Ausgewählte Zeile filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Ausgewählte Spalte filtern</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Ausgewählte Zeile mit regulären Ausdrücken filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Ausgewählte Spalte mit regulären Ausdrücken filtern</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Zeile(n) nach Inhalt der ausgewählten Zellen filtern</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Spalte(n) nach Inhalt der ausgewählten Zellen filtern</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Werte der ausgewählten Spalte zum Filtern auswählen</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Einzelne Filter entfernen</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle Filter entfernen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filter aktualisieren</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ausgewählte Zeile(n) ausblenden</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ausgewählte Spalte(n) ausblenden</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Alle außer den ausgewählten Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Alle außer den ausgewählten Spalten ausblenden</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Leere Zeile(n) ausblenden</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Leere Spalte(n) ausblenden</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Alle ausgeblendeten Zeilen einblenden</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Alle ausgeblendeten Spalten einblenden</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Ausgeblendete Zeile(n) in der Auswahl einblenden</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Ausgeblendete Spalte(n) in der Auswahl einblenden</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Leere Zeile(n) einblenden</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Leere Spalte(n) einblenden</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Text dem Zellinhalt v&amp;oranstellen</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Text an den Zellinhalt an&amp;hängen</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Ausgewählte Zelle(n) t&amp;rimmen</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>&amp;Überzählige Zeilen und Spalten entfernen</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>&amp;ID-Spalte hinzufügen oder aktualisieren</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Auswahl nach oben erweitern</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Auswahl nach unten erweitern</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Auswahl nach links erweitern</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Auswahl nach rechts erweitern</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Auswahl blockweise nach oben erweitern</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Auswahl blockweise nach unten erweitern</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Auswahl blockweise nach links erweitern</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Auswahl blockweise nach rechts erweitern</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Auswahl bis zum Spaltenanfang erweitern (ohne Kopfzeilen)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Auswahl bis zum Spaltenende erweitern</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Auswahl bis zum Zeilenanfang erweitern (ohne Kopfspalten)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Auswahl bis zum Zeilenende erweitern</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Ganze Spalte(n) auswählen</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Ganze Spalte(n) auswählen (ohne Kopfzeilen)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Ganze Zeile(n) auswählen</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Ganze Zeile(n) auswählen (ohne Kopfspalten)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Ganze Tabelle auswählen</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Auswahl nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Auswahl nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Auswahl nach links verschieben</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Auswahl nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Auswahl blockweise nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Auswahl blockweise nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Auswahl blockweise nach links verschieben</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Auswahl blockweise nach rechts verschieben</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Auswahl zeilenweise umkehren (ohne Kopfzeilen)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Auswahl spaltenweise umkehren (ohne Kopfspalten)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Doppelte Zeile(n) auswählen</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Doppelte Spalte(n) auswählen</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Von der aktuellen Zelle auswählen bis ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Doppelte Zeilen auswählen (nur anhand der ausgewählten Spalten)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Doppelte Spalten auswählen (nur anhand der ausgewählten Zeilen)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Nächsten Treffer zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Alle Treffer auswählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>&amp;Nächsten Treffer suchen</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>&amp;Vorherigen Treffer suchen</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>&amp;Alle Treffer suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Nächsten Treffer e&amp;rsetzen</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>V&amp;orherigen Treffer ersetzen</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>A&amp;lle Treffer ersetzen</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Höhe der ausgewählten Zeile(n) festlegen</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Breite der ausgewählten Spalte(n) festlegen</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Kopfzeilen bis zur ausgewählten Zeile festlegen</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Kopfspalten bis zur ausgewählten Spalte festlegen</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Kopfzeilen und -spalten bis zur ausgewählten Zelle festlegen</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Kopfzeilen entfernen</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Kopfspalten entfernen</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Alle Kopfzeilen und -spalten entfernen</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Kopfzeilen und -spalten fixieren (ein/aus)</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Befehlspalette</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Dateianalyse-&amp;Fenster öffnen</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statistik - ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>S&amp;tatistik - alle Spalten</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistik - ausgewählte &amp;Zellen</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistik - ausgewählte Zellen &amp;nach Spalten</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>Spalten&amp;analyse - ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Spaltenanalyse - a&amp;lle Spalten</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>&amp;Eindeutige Werte - ausgewählte Spalte</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>&amp;Pivot-Tabelle - ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Diagramm - ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Spalten&amp;werte nachschlagen</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Spalten vergleichen und abgleichen</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>CLI-Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>CLI-Befehl bearbeiten</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>CLI-Befehl ausführen</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>CLI-Befehl entfernen</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>CLI-Befehl duplizieren</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Gehe zu &amp;Datei</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Gehe zu &amp;Zelle</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Gehe zu Spalte (nach Namen)</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Zum Tab &amp;rechts wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Zum Tab &amp;links wechseln</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Eine Seite nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Eine Seite nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Eine Seite nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Eine Seite nach rechts scrollen</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Ganz nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Ganz nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Ganz nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Ganz nach rechts scrollen</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Eine Seite nach oben gehen</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Eine Seite nach unten gehen</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Eine Seite nach links gehen</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Eine Seite nach rechts gehen</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Ganz nach oben gehen</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Ganz nach unten gehen</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Ganz nach links gehen</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Ganz nach rechts gehen</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Ausgewählte(n) &amp;Hyperlink(s) öffnen</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>&amp;E-Mail an ausgewählte Adressen senden</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>&amp;Websuche nach ausgewählten Begriffen</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Ausgewählte Orte auf der &amp;Karte suchen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Einstellungen &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>&amp;Dateiendungsoptionen bearbeiten</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Ordner der Einstellungsdateien öffnen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>&amp;Fehler melden</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Funktion &amp;vorschlagen</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>An einer &amp;Umfrage teilnehmen</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>&amp;Allgemeines Feedback/Fragen</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Dokumentation</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>&amp;Tutorial öffnen</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>Tutorial &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>&amp;Änderungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Alle Dateien außer der aktuellen schließen</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Zu Tab 1 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Zu Tab 2 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Zu Tab 3 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Zu Tab 4 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Zu Tab 5 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Zu Tab 6 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Zu Tab 7 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Zu Tab 8 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Zu Tab 9 wechseln</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Zu Tab 10 wechseln</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Datei mit Trennzeichen neu laden</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Datei mit Kodierung neu laden</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Datei mit Parsing-Standard neu laden</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Trennzeichen zum Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Zeilenende zum Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Kodierung zum Speichern festlegen</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Parsing-Standard zum Speichern festlegen</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Mit abschließenden Trennzeichen speichern (ein/aus)</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Verhalten bei externer Dateiänderung festlegen</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Texteditor festlegen</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Nach jeder Bearbeitung speichern (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Überzählige Zeilen/Spalten beim Speichern entfernen (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Schreibschutz (ein/aus)</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Mindestdateigröße für die Schreibschutz-Abfrage festlegen (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortierung und Filter beim Neuladen der Datei beibehalten (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Navigationstasten dem Editorbereich überlassen (ein/aus)</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Zahlenformat festlegen</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Datumsreihenfolge festlegen</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Groß-/Kleinschreibung beim Sortieren beachten (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Tab-Leiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Seitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Werkzeugbereich ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Geöffnete Dateien in der Seitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Ordner in der Seitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Zeilenbeschriftungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Spaltenbeschriftungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Editorbereich ein-/ausblenden</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Ersten Zeilenindex festlegen</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Ersten Spaltenindex festlegen</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Spalten als Buchstaben darstellen (ein/aus)</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schriftart festlegen</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Textgröße festlegen</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Design festlegen</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Jede zweite Zeile schattieren (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Jede zweite Spalte schattieren (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Zeile der aktuellen Zelle hervorheben (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Spalte der aktuellen Zelle hervorheben (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Nach dem Scrollen an Zeile ausrichten (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Nach dem Scrollen an Spalte ausrichten (ein/aus)</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Sprache festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Mindestanzahl der Tabellenzeilen festlegen</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Mindestanzahl der Tabellenspalten festlegen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Anzahl der Pufferzeilen festlegen</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Anzahl der Pufferspalten festlegen</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Standardzeilenhöhe festlegen</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Standardspaltenbreite festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung festlegen</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen (ein/aus)</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Anzahl der Kopfzeilen festlegen</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Anzahl der Kopfspalten festlegen</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Kopfzeilen hervorheben (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Kopfspalten hervorheben (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Kopfzeilen fixieren (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Kopfspalten fixieren (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Unteren Bereich ein-/ausblenden</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Suchmaschine festlegen</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Onlinekarte festlegen</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Automatisch nach Updates suchen (ein/aus)</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Importierbaren Dateityp beim Öffnen erkennen (ein/aus)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Datei/Neu laden</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Datei/Speicheroptionen</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Datei/Speicherort-Informationen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Daten/Verschieben</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Daten/Einfügen</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Daten/Transponieren</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Daten/Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Daten/Zahlen</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Daten/Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Daten/Löschen</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Daten/Sortieren</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Daten/Duplizieren</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Daten/Mehrere Zellen</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Daten/Zeichenketten bearbeiten</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Daten/Filter</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Daten/Aus-/Einblenden</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Ansicht/Rastergröße</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Ansicht/Kopfzeilen und -spalten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Ansicht/Tabellengröße</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Nur in A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>In A und B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Nur in B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Spalten vergleichen und abgleichen - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Spalte A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Spalte B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Vergleichsoptionen</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Leerraum am Rand entfernen</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Dateien und Spalten zum Vergleichen auswählen.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Alle Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Fehlende Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Zeilen in A entfernen</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Zeilen in B entfernen</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Zellen in A auswählen</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Zellen in B auswählen</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Spalten von A in B zusammenführen</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Spalten von B in A zusammenführen</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Spalten hinzufügen, die in der Zieldatei fehlen</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Zeilen entfernen</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zellen auswählen</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Zellen zu B hinzufügen</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Zellen zu A hinzufügen</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Spalten in B zusammenführen</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Spalten in A zusammenführen</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Spalten aus A hinzufügen, die in B fehlen</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Spalten aus B hinzufügen, die in A fehlen</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Bitte für A und B jeweils eine Datei und eine Spalte auswählen.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Spalten werden verglichen...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Vergleich abgebrochen.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Datei für Spalte %1 wird geladen...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>%1 wird für Spalte %2 geladen...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Laden abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Vergleich abgeschlossen. %n eindeutiger Wert gefunden.</numerusform>
            <numerusform>Vergleich abgeschlossen. %n eindeutige Werte gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Es gibt keine Tabelle zum Exportieren.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>Die Quelle ist weder JSON noch XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Der Text endet, bevor %n Container geschlossen ist.</numerusform>
            <numerusform>Der Text endet, bevor %n Container geschlossen sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Eine Zeichenkette, die in %1 beginnt, ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Unvollständiges true, false oder null in %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Unerwartetes Zeichen in %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Der JSON-Text enthält keinen Wert.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Der JSON-Text ist ein einzelner Wert, kein Objekt und kein Array.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Die Tabelle hätte %L1 Zeilen und %L2 Spalten, etwa %3; ein Import schreibt höchstens %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Seine Entitäten würden den Text um %L1 Zeichen verlängern; ein Import übernimmt aus Entitäten höchstens %L2.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Der XML-Text ist in Zeile %1, Spalte %2 nicht wohlgeformt (%3); die Tabelle ist leer.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>Der Text ist in Zeile %2, Spalte %3 mehr als %1 Ebenen tief verschachtelt; ein Import liest höchstens %1 Ebenen.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Die Spaltennamen würden bis Zeile %2, Spalte %3 mehr als %1 belegen; ein Import übernimmt höchstens so viel.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Die Dokumenttypdeklaration legt mehr als %L1 Attribute fest; ein Import liest höchstens %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>In Zeile %2, Spalte %3 hat ein Element mehr als %L1 Attribute; ein Import liest höchstens %L1 Attribute eines Elements.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Die Standardwerte des Dokumenttyps würden den Elementen bis Zeile %2, Spalte %3 mehr als %L1 Attribute hinzufügen; ein Import übernimmt aus Standardwerten höchstens %L1.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Die Entität %1 enthält ein Element mit mehr als %L2 Attributen; ein Import liest höchstens %L2 Attribute eines Elements.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Seine Elemente haben für seine Länge zu viele Attribute: bis Zeile %2, Spalte %3 müssten beim Einlesen mehr als %L1-mal Attribute verglichen werden; ein Import eines so langen Textes vergleicht sie höchstens %L1-mal.</translation>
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
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Einheitentrennzeichen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Spalten werden dupliziert...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Duplizieren der Spalten wird rückgängig gemacht...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Ursprungsordner</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Ursprungsordner</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Speicherort der Datei auswählen:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Speicherort der Dateien auswählen:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Exportformat auswählen:</translation>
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
        <translation>Zu exportierende Datei(en) auswählen:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Alle geöffneten Dateien</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Eine andere Tabelle dieses Exports wird in diese Datei geschrieben.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Folgende Exporte wurden erfolgreich ausgeführt:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Folgende Exporte sind fehlgeschlagen:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Folgende Exporte wurden abgebrochen:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Exportierte Dateien im Dateisystem anzeigen.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Dateiendung</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Parsing-Standard</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parameter der Dateiendungen</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Legen Sie unten die Parameter für die einzelnen Dateiendungen fest.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Parameter auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Weder JSON noch XML. Import nicht möglich.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (lokale Datei)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Speichern nicht möglich. Ungültiger Dateityp.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(gekürzt)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ordnerpfad:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Schreibgeschützt:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kopfspalten:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Automatisch anpassen:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Max. Größe (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Erster Index:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parsing-Standard:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Bytes</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 Bytes)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Fixiert</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parameter zum Laden</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parameter zum Speichern</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Datei neu laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Beim Laden wird jedes Zeilenende erkannt.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Das Trennzeichen ist auf ein ASCII-Zeichen beschränkt.&lt;br&gt;Sie können &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulator&lt;/strong&gt;, &lt;strong&gt;Leerzeichen&lt;/strong&gt; oder &lt;strong&gt;(keine)&lt;/strong&gt; wählen.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Neuer Dateiname:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Der Dateiname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln Spalte</numerusform>
            <numerusform>%Ln Spalten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Zeilen %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Spalten %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterverwaltung</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Ausgeblendete Zeilen und Spalten</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Alle Filter entfernen</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Filter aktualisieren</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Ausgewählte Spalte(n) nach Inhalt der ausgewählten Zellen filtern</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter hinzufügen</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Alle Bereiche einblenden (Liste der ausgeblendeten Bereiche leeren)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ausgewählte Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ausgewählte Spalten ausblenden</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Ausgeblendeten Bereich hinzufügen</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Groß-/Kleinschreibung beachten (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Reguläre Ausdrücke (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Nur ganzes Wort (Alt+Umschalt+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Nur ganze Zelle (Alt+Umschalt+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Nur in ausgewählten Zellen (Alt+Umschalt+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Treffer hervorheben (Alt+Umschalt+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Vorschau der Ersetzung (Alt+Umschalt+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Nächsten suchen</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Vorherigen suchen</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Alle suchen</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Nächsten ersetzen</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Vorherigen ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Keine Treffer für „%1“ gefunden.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Der entfernte Server hat die Verbindung abgelehnt (der Server nimmt keine Anfragen an).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Der entfernte Server hat die Verbindung vorzeitig geschlossen, bevor die gesamte Antwort empfangen und verarbeitet wurde.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Der entfernte Hostname wurde nicht gefunden (ungültiger Hostname).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Zeitüberschreitung bei der Verbindung zum entfernten Server.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Der Vorgang wurde abgebrochen, bevor er abgeschlossen war.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Der SSL/TLS-Handshake ist fehlgeschlagen; der verschlüsselte Kanal konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Die Verbindung wurde durch eine Trennung vom Netzwerk unterbrochen. Das System hat jedoch das Roaming zu einem anderen Zugangspunkt eingeleitet. Die Anfrage sollte erneut gesendet werden und wird verarbeitet, sobald die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Die Verbindung wurde durch eine Trennung vom Netzwerk oder einen fehlgeschlagenen Netzwerkstart unterbrochen.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Die Hintergrundanfrage ist aufgrund einer Plattformrichtlinie derzeit nicht zulässig.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Beim Folgen von Weiterleitungen wurde die Höchstzahl erreicht. Standardmäßig liegt sie bei 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Beim Folgen von Weiterleitungen wurde eine Weiterleitung von einem verschlüsselten Protokoll (https) zu einem unverschlüsselten (http) erkannt</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Ein unbekannter Netzwerkfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Die Verbindung zum Proxyserver wurde abgelehnt (der Proxyserver nimmt keine Anfragen an).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Der Proxyserver hat die Verbindung vorzeitig geschlossen, bevor die gesamte Antwort empfangen und verarbeitet wurde.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Der Proxy-Hostname wurde nicht gefunden (ungültiger Proxy-Hostname).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Proxy, oder der Proxy hat nicht rechtzeitig auf die Anfrage geantwortet.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Der Proxy verlangt eine Authentifizierung, um die Anfrage zu bearbeiten, hat aber die angebotenen Anmeldedaten (falls vorhanden) nicht akzeptiert.</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Ein unbekannter Proxyfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Der Zugriff auf den entfernten Inhalt wurde verweigert (ähnlich HTTP-Fehler 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Der angeforderte Vorgang am entfernten Inhalt ist nicht zulässig.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Der entfernte Inhalt wurde auf dem Server nicht gefunden (ähnlich HTTP-Fehler 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Der entfernte Server verlangt eine Authentifizierung, hat aber die angegebenen Anmeldedaten (falls vorhanden) nicht akzeptiert.</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Die Anfrage musste erneut gesendet werden, was jedoch fehlschlug, zum Beispiel weil die hochzuladenden Daten kein zweites Mal gelesen werden konnten.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Die Anfrage konnte wegen eines Konflikts mit dem aktuellen Zustand der Ressource nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Die angeforderte Ressource ist auf dem Server nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Ein unbekannter Fehler im Zusammenhang mit dem entfernten Inhalt ist aufgetreten.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>Die Netzwerkzugriffs-API kann die Anfrage nicht bearbeiten, weil das Protokoll unbekannt ist.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Der angeforderte Vorgang ist für dieses Protokoll ungültig.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Ein Protokollfehler wurde erkannt (Parsing-Fehler, ungültige oder unerwartete Antworten usw.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Auf dem Server ist ein unerwarteter Zustand aufgetreten, der die Bearbeitung der Anfrage verhindert hat.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Der Server unterstützt die für die Anfrage erforderliche Funktion nicht.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Der Server kann die Anfrage zurzeit nicht bearbeiten.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Ein unbekannter Fehler im Zusammenhang mit der Serverantwort ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Dateien hierher</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>ziehen und ablegen.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Tabellenparameter</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parsing-Standard:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Lokale Dateien im Ursprungsordner speichern</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Importoptionen</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Dateien nach dem Import öffnen</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Ursprüngliche Dateistruktur beibehalten</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>In Ordner speichern</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Folgende Quellen können nicht importiert werden, da sie weder JSON noch XML sind:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Folgende Dateien konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Folgende Quellen enthalten keine Tabelle und wurden nicht importiert:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Folgende Quellen wurden nicht importiert, da ihre Tabellen zu groß wären:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Folgende Quellen konnten nicht vollständig gelesen werden; ihre Tabellen enthalten das Gelesene:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>JSON-Dateien (*.json);;XML-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wählen Sie eine oder mehrere Dateien zum Öffnen aus.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Quelle zu groß</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>Die Quelle unter %1 ist zu groß für den Import: Ein Download darf höchstens %2 umfassen.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Es ist ein Netzwerkfehler aufgetreten:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wählen Sie eine oder mehrere Dateien zum Öffnen aus.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Tabellendateien (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>%1-Datei (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>%1-GZ-Datei (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Ohne Dateiendung (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Diese Datei ist in „Spalten vergleichen und abgleichen“ geöffnet. Wenn Sie sie schließen, wird sie aus diesem Fenster entfernt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Andernfalls gehen die Änderungen verloren.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Die Datei existiert nicht. Speichern Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Die Datei konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Die Datei konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Möchten Sie die Datei %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nicht löschen</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Die Datei konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Diese Datei wurde extern geändert.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Nicht gespeicherte Änderungen an %1 gehen verloren.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>Nicht neu &amp;laden</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Die Datei %1 wurde von einem anderen Programm gelöscht oder verschoben.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Geöffnet lassen</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Für diese Version ist keine Website angegeben.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Befehle für Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Befehle für Kodierung:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Befehle für Dateimodus:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Befehle für Filter:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Befehle für Tabellengröße:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Seitenleiste ein-/ausblenden (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Dateieigenschaften ein-/ausblenden (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu l&amp;aden</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Speic&amp;heroptionen</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Speicherort-Infor&amp;mationen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transponieren</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plizieren</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>&amp;Mehrere Zellen</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Zeichen&amp;ketten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>&amp;Aus-/Einblenden</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Tabellengröße</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>&amp;Rastergröße</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Kopfzeilen und -spalten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Die neue Datei ist groß (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Wie möchten Sie sie öffnen?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nicht öffnen</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Diese Datei ist groß (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Möchten Sie sie schreibgeschützt öffnen?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Im &amp;Bearbeitungsmodus öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Kein Programm konnte %1 öffnen: Der Desktop hat kein Standardprogramm dafür, und weder $VISUAL noch $EDITOR nennt einen Editor (samt Terminalemulator, in dem er läuft). Wählen Sie einen mit „Texteditor festlegen“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>„%1“ konnte nicht gestartet werden, um %2 in %3 zu öffnen.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>Der ausgewählte CLI-Befehl hat keine Syntax.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Der CLI-Befehl wurde nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Das Terminal führt gerade einen anderen Befehl aus.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Trennzeichen: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Trennzeichen (Laden, Speichern): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Ausgewählt: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Zelllänge: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Schriftart auswählen:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Design auswählen:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Sprache auswählen:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Texte durch Leerzeichen trennen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Texte mit Leerzeichen in doppelte Anführungszeichen setzen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Für Texte mit doppelten Anführungszeichen \ als Escape-Zeichen verwenden (z. B. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Bei Zahlen ist die erste Zahl der erste Wert, die zweite Zahl die Schrittweite.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Gleicher Text für alle Zellen.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Unterschiedlicher Text für jede Zelle.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Option zum Voranstellen auswählen:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Option zum Anhängen auswählen:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Folgenden Text voranstellen:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Folgenden Text anhängen:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Ausgewählte Zellen mit Reihe füllen:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Folgende Reihe anhängen:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Folgende Reihe voranstellen:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Erste ID-Nummer:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Verhalten bei externer Dateiänderung:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch neu laden.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Nachfragen, was zu tun ist.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorieren (nichts tun).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Datumsreihenfolge:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Monat Tag Jahr</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Jahr Monat Tag</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Zahlenformat:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Aktuelle Datei)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Neue Spalten einfügen</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Vorhandene Spalten überschreiben</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Datei auswählen, in die Daten geschrieben werden:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Datei auswählen, aus der Daten nachgeschlagen werden:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Für die aktuelle Datei Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Schlüsselspalte im Ziel eingeben:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Schlüsselspalte in der Quelle eingeben:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Für die erste Spalte leer lassen und Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Für die ausgewählte Spalte leer lassen und Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Wertspalte(n) in der Quelle eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Für alle Spalten außer der Schlüsselspalte * eingeben.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Wertspalte im Ziel eingeben:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Für die erste Spalte nach der Schlüsselspalte leer lassen und Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Möchten Sie neue Spalten einfügen oder vorhandene Spalten überschreiben?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Bereich oder Werte eingeben, aus denen gewählt wird:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Für 0 bis 100 Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Für den Bereich von 0 bis zu einer Zahl nur diese Zahl eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Bereich: Minimum und Maximum mit &lt;b&gt;-&lt;/b&gt; trennen. Beispiel: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Einzelwerte: Mit Komma oder Leerzeichen trennen. Beispiel: &lt;b&gt;1,3,5&lt;/b&gt; oder &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Bereiche und Einzelwerte lassen sich mischen. Beispiel: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Auch mehrere Bereiche sind möglich. Beispiel: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Die Zahlen werden gleichverteilt gezogen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Für 0.0 bis 10.0 Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Für den Bereich von 0.0 bis zu einer Zahl nur diese Zahl eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Bereich: Minimum und Maximum mit &lt;b&gt;-&lt;/b&gt; trennen. Beispiel: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Einzelwerte: Mit Komma oder Leerzeichen trennen. Beispiel: &lt;b&gt;1.2,3.6,5&lt;/b&gt; oder &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Mehrere Bereiche sind möglich. Beispiel: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Bereiche und Einzelwerte lassen sich nicht mischen. Andernfalls werden die Einzelwerte ignoriert.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Zum Beispiel ein Komma oder ein Leerzeichen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Ohne Trennzeichen einfach Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für einen Zeilenumbruch &lt;b&gt;\n&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für einen Tabulator &lt;b&gt;\t&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Trennzeichen eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Um die ersten 4 Zeichen zu behalten, &lt;b&gt;4&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Um alle außer den letzten 4 Zeichen zu behalten, &lt;b&gt;-4&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Index eingeben:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Bitte einen einzelnen gültigen Index eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Um die letzten 4 Zeichen zu behalten, &lt;b&gt;4&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Um alle außer den ersten 4 Zeichen zu behalten, &lt;b&gt;-4&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Zahlen durch Leerzeichen trennen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indizes:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Positive Zahlen sind Indizes von links (der Index des ersten Zeichens ist 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Negative Zahlen sind Indizes von rechts (der Index des letzten Zeichens ist -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Anzahl der Zeichen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Positive Zahlen behalten Zeichen rechts vom Index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Negative Zahlen behalten Zeichen links vom Index.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Beispiel: Eingabe &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Beispiel: Eingabe &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Beispiel: Eingabe &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Index und Anzahl der Zeichen eingeben:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Bitte zwei Zahlen eingeben: einen Index und eine Anzahl von Zeichen.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Automatisch erkanntes Format</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Beispiel: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>ISO-8601-Format</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Beispiel: 2020-04-10T08:57:02Z (T und Z optional, Millisekunden erlaubt)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>ISO-8601-Format (nur Datum)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Beispiel: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Unix-Zeit (Sekunden)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Beispiel: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Unix-Zeit (Millisekunden)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Beispiel: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Excel-Format</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Beispiel: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Beispiel: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Jahr: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Monat: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Tag: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Stunde: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, nur 24-Stunden-Format), &lt;b&gt;HH&lt;/b&gt; (05, nur 24-Stunden-Format)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minuten: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Sekunden: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Sekundenbruchteile: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Millisekunden: &lt;b&gt;z&lt;/b&gt; oder &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; oder &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; oder &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Text, der nicht ausgewertet werden soll, in doppelte Anführungszeichen setzen. Das Escape-Zeichen ist \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Ausgangsformat auswählen:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Für das automatisch erkannte Format Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Neues Datumsformat eingeben:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Aktuelles Datumsformat eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Beispiel: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Anleitung (Beispiel: der aktuelle Zeitpunkt, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Zielformat auswählen:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Für ein benutzerdefiniertes Format Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Aktuelles Datums-/Zeitformat auswählen:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Beispiel: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Datums-/Zeitformat eingeben:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Geht davon aus, dass die Zahlen derzeit im jeweils anderen Format vorliegen.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Beispiel: 42137.24 oder 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Beispiel: 42137,24 oder 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Eigene Domain eingeben</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Domain für Karten auswählen:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Domain der Suchmaschine auswählen:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Zum Beispiel eine länderspezifische Domain wie google.de/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Zum Beispiel eine länderspezifische Domain wie google.de</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Eigene Domain für Karten eingeben:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Eigene Domain der Suchmaschine eingeben:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Beispiel: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Ressource und Parameterschlüssel können angegeben werden: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Ohne diese Angabe wird &lt;b&gt;/search?q=&lt;/b&gt; angenommen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; und &lt;b&gt;www.&lt;/b&gt; können ebenfalls angegeben werden.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Kodierung festlegen:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Parsing-Option auswählen:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Zeilenende festlegen:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Trennzeichen festlegen:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Das Trennzeichen ist auf ein ASCII-Zeichen beschränkt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Ohne Trennzeichen einfach Eingabetaste drücken. Alle Daten erscheinen dann in Spalte 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für einen Tabulator &lt;b&gt;\t&lt;/b&gt; oder &lt;b&gt;tab&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Für ein Leerzeichen ein Leerzeichen, &lt;b&gt;\s&lt;/b&gt; oder &lt;b&gt;space&lt;/b&gt; eingeben.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Dateiname des Duplikats:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Wählen Sie einen anderen Namen als den ursprünglichen.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Zuletzt geöffnete Datei öffnen:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Datei umbenennen:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Neuen Filter hinzufügen</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Filter bearbeiten:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Filter entfernen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; ist das Platzhalterzeichen. Beispiel: &lt;b&gt;abc*&lt;/b&gt; passt auf &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; und &lt;b&gt;&amp;&lt;/b&gt; sind die Operatoren ODER und UND. Beispiel: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; passt auf &lt;b&gt;def123abc&lt;/b&gt; oder &lt;b&gt;ghi&lt;/b&gt;, aber nicht auf &lt;b&gt;abc&lt;/b&gt; oder &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NICHT) passt nur auf Texte, die die Bedingung nicht erfüllen. Beispiel: &lt;b&gt;!*abc*&lt;/b&gt; passt auf &lt;b&gt;def&lt;/b&gt;, aber nicht auf &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; und &lt;b&gt;&amp;gt;&lt;/b&gt; bedeuten KLEINER ALS und GRÖSSER ALS. Beispiel: &lt;b&gt;&amp;lt;50&lt;/b&gt; passt auf &lt;b&gt;30&lt;/b&gt;, aber nicht auf &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; und &lt;b&gt;&amp;gt;=&lt;/b&gt; bedeuten KLEINER ODER GLEICH und GRÖSSER ODER GLEICH.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;&amp;lt;=50&lt;/b&gt; passt auf &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;30&lt;/b&gt;, aber nicht auf &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;50+&lt;/b&gt; passt auf &lt;b&gt;50&lt;/b&gt; und &lt;b&gt;70&lt;/b&gt;, aber nicht auf &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; zwischen zwei Zahlen passt auf Zahlen ZWISCHEN den beiden (einschließlich).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Beispiel: &lt;b&gt;0-10&lt;/b&gt; passt auf &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; und &lt;b&gt;10&lt;/b&gt;, aber nicht auf &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; als erstes Zeichen verwendet reguläre Ausdrücke und ignoriert die gesamte obige Syntax.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; ist das Escape-Zeichen. Damit stehen die obigen Zeichen für sich selbst (d. h. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; oder &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Hinweis: &lt;b&gt;#&lt;/b&gt; muss nur maskiert werden, wenn es das erste Zeichen ist.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Außer bei regulären Ausdrücken wird Groß-/Kleinschreibung nicht beachtet. Leerzeichen vor und nach Filtertexten werden ignoriert.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; oder &lt;b&gt;G&lt;/b&gt; -&gt; Spalte G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; oder &lt;b&gt;row25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Zu filternde Spalte oder Zeile:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Spalte oder Zeile:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Spalte </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Spalten </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Zeilen </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Auszublendende Zeilen/Spalten:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; oder &lt;b&gt;r25&lt;/b&gt; -&gt; Zeile 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; oder &lt;b&gt;row1-5&lt;/b&gt; -&gt; Zeilen 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; oder &lt;b&gt;A&lt;/b&gt; -&gt; Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Zeilen 1-5, Spalten A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; oder &lt;b&gt;column 8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; oder &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Spalten 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Zeilen 1-5, Spalten 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Spalten A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Spalten A, C und E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; oder &lt;b&gt;column 8&lt;/b&gt; -&gt; Spalte 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; oder &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Spalten 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; oder &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Spalten 1, 3 und 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Zeilen 1, 3 und 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Gehe zu Zelle:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Gehe zu Spalte:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Gehe zu Datei:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Ordner schließen:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Muss eine ganze Zahl ab 0 sein.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Muss eine Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Standardspaltenbreite festlegen:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Ungültige Spaltenbreite. Geben Sie einen Wert größer als 0 ein.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Standardzeilenhöhe festlegen:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Ungültige Zeilenhöhe. Geben Sie einen Wert größer als 0 ein.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Mindestdateigröße (MB) für die Schreibschutz-Abfrage:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Mindestanzahl der Tabellenspalten:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Mindestanzahl der Tabellenzeilen:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Anzahl der Pufferspalten:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Anzahl der Pufferzeilen:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Textgröße (ganze Zahl):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Maximale Spaltenbreite festlegen:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Ungültige maximale Spaltenbreite. Geben Sie einen Wert größer als 0 ein.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Maximale Zeilenhöhe festlegen:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Ungültige maximale Zeilenhöhe. Geben Sie einen Wert größer als 0 ein.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Breite der ausgewählten Spalten festlegen:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Höhe der ausgewählten Zeilen festlegen:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Erster Spaltenindex:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Erster Zeilenindex:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Anzahl der Kopfspalten:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Anzahl der Kopfzeilen:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Anzahl der Dezimalstellen:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Gesamtzahl der Ziffern:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Nach Zelle verschieben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Alternativ die Zellen mit Umschalt+Linksklick an eine andere Stelle ziehen.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Links neben Spalte verschieben:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Über Zeile verschieben:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Bis Zelle auswählen:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Zeile 25, aktuelle Spalte</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; oder &lt;b&gt;8a&lt;/b&gt; -&gt; Zeile 8, Spalte A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; oder &lt;b&gt;ab25&lt;/b&gt; oder &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Zeile 25, Spalte AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; oder &lt;b&gt;r25&lt;/b&gt; oder &lt;b&gt;row25&lt;/b&gt; -&gt; Zeile 25, aktuelle Spalte</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;col8&lt;/b&gt; -&gt; Spalte 8, aktuelle Zeile</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; oder &lt;b&gt;r25, c8&lt;/b&gt; oder &lt;b&gt;c8 25&lt;/b&gt; -&gt; Zeile 25, Spalte 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Die Tabelle kann nicht um so viele Zeilen oder Spalten wachsen.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Anzahl der Zeilen (oder Spalten - siehe Beispiele unten):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Anzahl der Spalten (oder Zeilen - siehe Beispiele unten):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 Zeilen</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; oder &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 Spalten</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 Spalten</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; oder &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 Zeilen</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Keine Form festgelegt)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Anzahl der Zeilen:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Zellinhalt duplizieren nach:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Nach Trennzeichen teilen</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Nach Index teilen</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Option zum Teilen auswählen:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Trennzeichen eingeben:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Zum Beispiel ein Komma oder ein Leerzeichen. Ohne Trennzeichen einfach Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Ohne Trennzeichen wird jedes Zeichen einzeln getrennt.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Indizes eingeben:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Beispiel: Eingabe &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Bitte einen gültigen Index (oder mehrere) eingeben.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>&amp;Schreibschutz-
modus</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; und &lt;b&gt;-&lt;/b&gt; nach einer Zahl bedeuten ebenfalls GRÖSSER ODER GLEICH und KLEINER ODER GLEICH.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 kann nicht in einem Here-Document stehen, dessen Begrenzer in Anführungszeichen steht, denn dort würde er nicht expandiert; schreiben Sie den Begrenzer ohne Anführungszeichen.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 enthält ein NUL-Zeichen, das kein Befehl empfangen kann.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 enthält %2 KiB, mehr als eine verschachtelte Shell empfangen kann (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 steht in einem Here-Document, das in den nachfolgenden Befehl geleitet wird, der es womöglich als Code liest; schreiben Sie die Pipe und ihre Shell in die Zeile des Here-Documents.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 steht in einem Skript, das an eine Option von %2 angehängt ist; schreiben Sie die Option und ihr Skript als zwei Wörter, wie in -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 würde eine Shell erreichen, die %2 ohne die Umgebung startet, sodass ihre Variable %3 dort leer ist.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 steht in einer Befehlssubstitution eines Shell-Skripts, das in einem weiteren verschachtelten Skript steckt, wo er als Code ausgeführt würde; überlassen Sie die Substitution der Shell, die das Skript ausführt.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n Zelle</numerusform>
            <numerusform>%n Zellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln Spalte</numerusform>
            <numerusform>%Ln Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Ausgewählt: %1, %2</translation>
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
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Doppelpunkt (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Punkt (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Bindestrich (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Schrägstrich (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Umgekehrter Schrägstrich (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Einheitentrennzeichen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Keine Zeile oder Spalte ausgewählt)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 ist keine ganze Zahl, und %2 liest den Wert als arithmetischen Ausdruck oder als Variablennamen, wobei a[$(command)] den Befehl ausführt; dort kann nur eine ganze Zahl stehen.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 würde die Shell erreichen, die %2 auf einem anderen Rechner ausführt; diese würde ihn als Code lesen und erhält die Werte nicht.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 steht an einer Stelle, an der nicht bekannt ist, dass %2 ihn als Daten behandelt; %2 könnte den Wert daher als Code oder als Namen lesen. Ein Programm kann ihn stattdessen aus seiner Umgebung lesen, zum Beispiel: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 erreicht %2 über die Standardeingabe, und von %2 ist nicht bekannt, dass es seine Eingabe als Daten liest; der Wert könnte daher als Code ausgeführt werden. Ein Programm kann ihn stattdessen aus seiner Umgebung lesen, zum Beispiel: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 steht im Namen des Befehls, sodass der Wert das ausgeführte Programm bestimmen würde. Nennen Sie das Programm im Befehl und übergeben Sie ihm den Wert als Argument.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid kann nicht sicher erkennen, wie die Shell %1 liest, und setzt %2 daher nicht in diesen Befehl ein, wo der Wert als Code ausgeführt werden könnte. Verwenden Sie %2 außerhalb von %1 oder schreiben Sie den Befehl ohne %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Der CLI-Befehl wurde nicht ausgeführt; den Grund zeigt der Tab „Terminal“.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 beginnt mit „%3“, daher könnte %2 ihn als Option oder Operator lesen. Ein Wert gilt dort nur dann als Daten, wenn er mit einem Buchstaben, einer Ziffer, /, ., _ oder ~ beginnt oder nach --, wo %2 seine Optionen beendet. Ein Programm kann ihn auch aus seiner Umgebung lesen, zum Beispiel: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 würde in die Umgebungsvariable %2 gelangen, die die Programme dieses Befehls als Befehlszeile lesen können. Die Programme erhalten den Wert als %3; wo er in der Variablen als Daten gemeint ist, schreiben Sie &quot;$%3&quot; in einfachen Anführungszeichen:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 steht dort, wo %2 ausführt, was der Wert benennt, als Skript oder als Befehl; der Wert würde also bestimmen, welcher Code läuft. Nennen Sie das Skript im Befehl und lassen Sie es den Wert aus seiner Umgebung lesen, zum Beispiel: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Das Ergebnis der Zusammenführung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wählen Sie mindestens zwei Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Diese Einstellungen für das Zusammenführen ergeben keine Zeilen.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Zum Zusammenführen sind mindestens zwei gültige Dateien nötig.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Die Ergebnisdatei der Zusammenführung konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>der temporäre Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Die Ergebnisdatei der Zusammenführung konnte nicht fertiggestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Dateien zusammenführen - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Zusammenzuführende Dateien</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Optionen für das Zusammenführen</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Vorschau des Ergebnisses</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Fügen Sie mindestens zwei Dateien hinzu, um das Zusammenführen einzurichten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Spalten (Schlüsselspalten ankreuzen)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parameter der aktuellen Datei</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parsing-Standard:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Kopfzeilen:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Vorschau der aktuellen Datei</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Wählen Sie mindestens eine Schlüsselspalte aus, um dies zu aktivieren.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereinigung</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Zeilenreihenfolge</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>In der Reihenfolge der Dateiliste</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Spaltenkonflikte</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Alle Spalten übernehmen</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Eine auswählen</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Sonderbehandlung für Zahlen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Trennen durch:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Bevorzugte Datei</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Erster nicht leerer Wert</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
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
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Vorschau der aktuellen Datei - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (gekürzt)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Fügen Sie mindestens zwei Dateien hinzu, um eine Vorschau des Zusammenführens zu sehen.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Fehler in der Vorschau: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Das Endergebnis kann abweichen, da die Dateien für die Vorschau gekürzt wurden)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Vorschau aktualisiert.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wählen Sie mindestens zwei Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Zusammenführen läuft...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Zusammenführen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Dateien werden zusammengeführt...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Zusammenführen wird abgebrochen...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 ist kein unterstützter Dateityp.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Dateien zum Zusammenführen hinzufügen</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Aus geöffneten Tabs, zuletzt geöffneten Dateien oder Ordnern der Seitenleiste wählen.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Unterstützte Dateien (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Dateien zum Zusammenführen auswählen</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Diese Datei entfernen</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Die folgende Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Die folgenden Dateien existieren bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nicht überschreiben</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ausgewählte Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten leeren</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Links und oben vertauschen</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Kopfbereich links</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Kopfbereich oben</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Pivot-Tabelle wird berechnet...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Diese Pivot-Tabelle ist zu groß für die Anzeige: %1 Zeilen mal %2 Spalten.&lt;br&gt;Wählen Sie Kopfspalten mit weniger unterschiedlichen Werten.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Die Berechnung der Pivot-Tabelle wurde angehalten.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Füllen Sie eine der Kopfbereich-Listen und die Datenliste, um Tabellen zu sehen.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Füllen Sie die Datenliste, um Tabellen zu sehen.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Füllen Sie die Liste „Kopfbereich links“ oder „Kopfbereich oben“, um Tabellen zu sehen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Verwenden Sie die Schaltfläche &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Ausgewählte Spalten hinzufügen</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Wählen Sie mindestens eine der Kennzahlen aus.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Wählen Sie außerdem mindestens eine der Kennzahlen aus.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Einstellungen - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Dateiendungsoptionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Drucken - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Prüfen Sie, ob der Ordner existiert und Sie dort Schreibrechte haben.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Prüfen Sie die Druckerverbindung und die Druckereinstellungen.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF erstellt</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Die PDF-Datei wurde erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Möchten Sie die Datei oder den Ordner, der sie enthält, öffnen?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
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
        <translation>Unten</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Ränder:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Ausgabedatei:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Beidseitig:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Seitenbereich:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Beispiel: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Ausgewählte Zeilen</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Nur Auswahl:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>CSV-Optionen</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Kopfspalten</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Zeilenbeschriftungen</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Spaltenbeschriftungen</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linien zwischen Zeilen</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linien zwischen Spalten</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Dateiname als Titel</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Kopfzeilen/-spalten:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Beschriftungen:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Gitternetzlinien:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Auf Seite zentrieren:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Seitenreihenfolge:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lange Kante (Hochformat)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Kurze Kante (Querformat)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Die Spalten enthalten zu viel Text für einen Vergleich.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Keine Datei für Spalte A ausgewählt.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Keine Spalte für A ausgewählt.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Keine Datei für Spalte B ausgewählt.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Keine Spalte für B ausgewählt.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Aufteilen abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Teildatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Keine Quelltabelle zum Aufteilen.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Es wurde kein Ausgabeordner angegeben.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Ausgabeordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Beim Aufteilen sind keine Ausgabedateien entstanden.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Dort existiert bereits eine Datei. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nicht überschreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Nicht beibehalten</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Eingeblendet</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Schattiert</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Nicht schattiert</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Nicht hervorgehoben</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Nicht ausrichten</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Nicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Fixiert</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Nicht fixiert</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Nicht erkennen</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Spaltenbreite automatisch anpassen</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Zeilenhöhe automatisch anpassen</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Groß-/Kleinschreibung beim Sortieren beachten</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Datumsreihenfolge</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Standardspaltenbreite</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Standardzeilenhöhe</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Importierbaren Dateityp beim Öffnen erkennen</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Navigationstasten dem Editorbereich überlassen</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Erster Spaltenindex</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Erster Zeilenindex</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Kopfspalten fixieren</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Kopfzeilen fixieren</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Kopfspalten hervorheben</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Kopfzeilen hervorheben</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Spalte der aktuellen Zelle hervorheben</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Zeile der aktuellen Zelle hervorheben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maximale Spaltenbreite für automatische Anpassung</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maximale Zeilenhöhe für automatische Anpassung</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Mindestanzahl der Tabellenspalten</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Mindestanzahl der Tabellenzeilen</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Mindestdateigröße für die Schreibschutz-Abfrage (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Anzahl der Pufferspalten</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Anzahl der Pufferzeilen</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Anzahl der Kopfspalten</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Anzahl der Kopfzeilen</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Onlinekarte</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Schreibschutz</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Verhalten bei externer Dateiänderung</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Überzählige Zeilen/Spalten beim Speichern entfernen</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Spalten als Buchstaben darstellen</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Sortierung und Filter beim Neuladen der Datei beibehalten</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Nach jeder Bearbeitung speichern</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Mit abschließenden Trennzeichen speichern</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Jede zweite Spalte schattieren</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Jede zweite Zeile schattieren</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Spaltenbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Zeilenbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tab-Leiste anzeigen</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Nach dem Scrollen an Spalte ausrichten</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Nach dem Scrollen an Zeile ausrichten</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Desktop-Standard</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Kein Programm gewählt: Die Datei wird mit dem Standardprogramm des Desktops geöffnet.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 in einem Terminal</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Kein Programm gewählt und kein Standardprogramm des Desktops: %1 ($VISUAL oder $EDITOR) öffnet die Datei in %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Kein Editor gefunden</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Kein Programm gewählt, kein Standardprogramm des Desktops, und weder $VISUAL noch $EDITOR nennt einen Editor: Wählen Sie ein Programm über die Schaltfläche.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Globale Einstellungen gelten sofort für alle Dateien.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Standardeinstellungen für Tabellen</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Standardeinstellungen für Tabellen gelten nur für neu geöffnete Dateien.&lt;br&gt;Um Einstellungen der aktuellen Datei zu ändern, verwenden Sie den Bereich „Dateieigenschaften“.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Einstellungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Automatisch neu laden.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Nachfragen, was zu tun ist.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignorieren (nichts tun).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Dezimalpunkt (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Dezimalkomma (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Sie können einem Befehl mehrere Tastenkürzel zuweisen, indem Sie sie mit dem Zeichen | trennen.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Tastenkürzel auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Dateien werden aufgelistet...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Dateien werden aufgelistet... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Geöffnete Dateien einblenden</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Geöffnete Dateien ausblenden</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Ordner einblenden</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ordner ausblenden</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Sortierung läuft...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Aufheben der Sortierung wird abgebrochen...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Sortieren wird abgebrochen...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Sortierung wird rückgängig gemacht...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Leerzeichen)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(In Klammern)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Datei aufteilen - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Aufteilen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Ungültige Einstellungen zum Aufteilen</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Ihre Einstellungen zum Aufteilen sind ungültig; wenn Sie fortfahren, werden %1 nicht aufgeteilt.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Folgende Dateien existieren bereits:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>Alle &amp;überschreiben</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Nummer anhängen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Keine Quelltabelle verfügbar.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Aufteilen kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Geschrieben:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nicht geschrieben:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Beim Aufteilen sind keine Ausgabedateien entstanden.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Datei wird aufgeteilt...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Gleichmäßig aufteilen</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Explizite Bereiche</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Trennzeilen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Zeilen pro Datei</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Dateigröße (ca.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Spalten pro Datei</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Startzeilen (durch Leerzeichen oder Komma trennen):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Startspalten (durch Leerzeichen oder Komma trennen):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Beispiel: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 wird angenommen, wenn nicht ausdrücklich angegeben.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Ausgewählte Zeilen verwenden</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Ausgewählte Spalten verwenden</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Gruppieren nach Spalte:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Nach Wert gruppieren</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Bei jeder Änderung</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Einträge mit gleichem Wert zusammenfassen</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Nach Anfangsbuchstaben gruppieren</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Explizit festlegen (durch Leerzeichen oder Komma trennen)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Anzahl der Buchstaben pro Gruppe</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Anzahl der Teile</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Nach Zahlenwert gruppieren</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Leere Zeilen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Dateiparameter</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Parameter der Originaldatei übernehmen</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Zeilenende:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Parsing-Standard:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Nummeriert</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Zeilenweise</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Spaltenweise</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Nach Zeilen-/Spaltenindizes</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Nach Gruppe</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Position des hinzugefügten Texts</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Anschließend</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Dateien nach dem Aufteilen öffnen</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Anzahl der Zeilenteile</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Anzahl der Spaltenteile</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Spalte auswählen</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Namen der Spalte eingeben:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Anzahl der Datenpunkte</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Median</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20. Perzentil</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40. Perzentil</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60. Perzentil</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80. Perzentil</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Spaltentitel</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Spalten ohne Daten ausblenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Dieselben Spalten</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Ausgewählte Zellen</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Auswahl nach Spalten</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Statistik wird berechnet...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?
Andernfalls gehen die Änderungen verloren.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Summe: -      Mittelwert: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Summe: %1      Mittelwert: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>%1 Websuchen öffnen?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Keine gültigen E-Mail-Adressen gefunden.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>%1 Links öffnen?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Die lokale Datei %1 öffnen?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Die Tabelle kann nicht weit genug wachsen, um die eingefügten Zellen aufzunehmen.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Ersetzen läuft...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Doppelte Zeilen werden gesucht...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Doppelte Spalten werden gesucht...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Gesamte Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Letzten Befehl + Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Befehlsverlauf kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Befehlsverlauf löschen</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Laufenden Befehl beenden</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Neue Terminalsitzung starten</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Zum Ordner der aktuellen Datei wechseln</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Ausgabe speichern...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Arbeitsordner öffnen</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Pfad des Arbeitsordners kopieren</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Terminalausgabe speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Die Terminalausgabe kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Der Arbeitsordner %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Dateianalyse - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Es gibt keine Befehle zum Bearbeiten.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Es gibt keine Befehle zum Duplizieren.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Auszuführenden CLI-Befehl auswählen:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Es gibt keine Befehle zum Ausführen.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Zu entfernenden CLI-Befehl auswählen:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Es gibt keine Befehle zum Entfernen.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Dies scheint eine %1-Datei zu sein.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Die folgenden Dateien können importiert werden.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nicht importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Dies ist eine große Datei.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Das Laden kann eine Weile dauern.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Möchten Sie das Exportfenster wirklich öffnen?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Das Laden kann eine Weile dauern und viel Papier verbrauchen.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Möchten Sie das Druckfenster wirklich öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nicht öffnen</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Das Zusammenführen hat kein Ergebnis geliefert.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Zusammenführen abgebrochen.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Das Zusammenführen hat keine Tabelle geliefert.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Zusammenführen abgeschlossen.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Das Ergebnis des Zusammenführens konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Zusammengeführte Tabelle wird geöffnet...</translation>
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
        <translation>Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Tutorial schließen</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Ganze Tabelle</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Dieselbe Spalte</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Ausgewählte Spalte</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Ausgewählte Werte behalten</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Ausgewählte Werte herausfiltern</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter entfernen</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Tausendertrennzeichen verwenden</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Leere Zellen ausschließen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Eindeutige Werte werden berechnet...</translation>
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
        <translation>ISO 8859-1 (Westeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Mitteleuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Südeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Nordeuropäisch)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (Lateinisch/Kyrillisch)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (Lateinisch/Arabisch)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (Lateinisch/Griechisch)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (Lateinisch/Hebräisch)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (Türkisch)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (Nordisch)</translation>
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
        <translation>ISO 8859-16 (Südosteuropäisch)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Mitteleuropäisch)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (Kyrillisch)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Westeuropäisch, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (Griechisch)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (Türkisch)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (Hebräisch)</translation>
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
        <translation>Windows-1258 (Vietnamesisch)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (Koreanisch)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (Koreanisch)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (Japanisch)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (Japanisch)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (Japanisch)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (Chinesisch)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (Chinesisch)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (Chinesisch)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (Ukrainisch)</translation>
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
        <translation>Datensatztrennzeichen</translation>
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
        <translation>Ungültiger Standard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Brasilianisches Portugiesisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>CLI-Befehle</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Filterverwaltung</translation>
    </message>
</context>
</TS>
