<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Versione %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Ringraziamenti:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. I file della libreria sono inclusi. &lt;a href=&quot;%2&quot;&gt;Codice sorgente qui&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Collegamento&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Analisi file</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Al momento non ci sono aggiornamenti disponibili.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>La versione %1 è disponibile per il download.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Non avvisarmi più all&apos;avvio per questa versione.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Cerca aggiornamenti - Errore di rete</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Applicazione dei filtri...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Annullamento dei filtri...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Registro delle modifiche - %1</translation>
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
        <translation>Ripristina assi predefiniti</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salva come file</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Mostra tacche asse X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Mostra griglia asse X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Mostra tacche asse Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Mostra griglia asse Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostra legenda</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>Impossibile leggere %1. Il file è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Impossibile salvare i comandi CLI in %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Il comando CLI &quot;%1&quot; è stato salvato, ma così com&apos;è scritto non verrà eseguito: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Numero di campi</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Numero di campi non vuoti</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Numero di campi vuoti</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Percentuale di campi non vuoti</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Lunghezza minima del campo</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Lunghezza massima del campo</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titolo colonna</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Stesse colonne</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatore delle migliaia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Calcolo dell&apos;analisi in corso...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nessun file selezionato</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di parsing:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleziona colonna</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>File supportati (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Scegli tra le schede aperte, i file recenti o le cartelle della barra laterale.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Digita il nome della colonna:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Anteprima - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (mostrate %1 righe su %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Nuovo file</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nuova &amp;finestra</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri &amp;cartella</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Apri file &amp;recente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Salva file</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Salva file co&amp;me</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Salva dati &amp;visibili come</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>C&amp;hiudi file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Chiudi cartella</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>Importa da &amp;JSON o XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>Esp&amp;orta in JSON o XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Ricarica file</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Ricarica file con parametri diversi</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Imposta parametri per il salvataggio</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Copia percorso del file negli Appunti</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Copia percorso della cartella negli Appunti</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Copia nome del file negli Appunti</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Dividi file</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>&amp;Duplica file</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Sposta file</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>E&amp;limina file</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Mostra file nel file s&amp;ystem</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Apri &amp;terminale esterno nella cartella del file</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Apri file nell&apos;editor di testo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>&amp;Taglia celle</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Copia celle</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Copia celle con intestazione</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>&amp;Incolla celle</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Modifica cella selezionata</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>Termi&amp;na modifica</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Sposta contenuto celle in alto</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Sposta contenuto celle in basso</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Sposta contenuto celle a sinistra</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Sposta contenuto celle a destra</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Sposta righe in alto</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Sposta righe in basso</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Sposta colonne a sinistra</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Sposta colonne a destra</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Sposta contenuto celle in ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Sposta righe subito sopra la riga ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Sposta colonne a sinistra della colonna ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Inserisci righe prima</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Inserisci colonne prima</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Inserisci righe dopo</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Inserisci colonne dopo</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Inserisci righe prima più volte</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Inserisci colonne prima più volte</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Inserisci celle, sposta il resto della riga a destra</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Inserisci celle, sposta il resto della colonna in basso</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Trasponi tabella</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Trasponi celle selezionate</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Maiuscolo</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Minuscolo</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali maiuscole</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Camel case con iniziale maiuscola</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Camel case con iniziale minuscola</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Snake case maiuscolo</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Snake case minuscolo</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Converti in acronimo</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Aggiungi zeri iniziali ai numeri interi</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Converti formato numerico</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Rimuovi zeri iniziali</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Inserisci numeri interi casuali nelle celle selezionate</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Inserisci numeri decimali casuali (float) nelle celle selezionate</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Imposta numero di decimali</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Converti formato data/ora</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Inserisci data/ora corrente (adesso) nelle celle selezionate</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Cancella contenuto celle</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Rimuovi righe</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Rimuovi colonne</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Rimuovi righe duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Rimuovi colonne duplicate</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Rimuovi righe duplicate (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Rimuovi colonne duplicate (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Rimuovi righe vuote</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Rimuovi colonne vuote</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Rimuovi righe vuote (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Rimuovi colonne vuote (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Rimuovi celle selezionate, sposta il resto della riga a sinistra</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Rimuovi celle selezionate, sposta il resto della colonna in alto</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Rimuovi celle selezionate e il resto delle loro righe</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Rimuovi celle selezionate e il resto delle loro colonne</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Rimuovi tutti i dati esclusi dai filtri e nascosti</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Ordina colonna selezionata - crescente</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Ordina colonna selezionata - decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Ordina riga selezionata - crescente</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Ordina riga selezionata - decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Ordina celle selezionate in orizzontale - crescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Ordina celle selezionate in orizzontale - decrescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Ordina celle selezionate in verticale - crescente</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Ordina celle selezionate in verticale - decrescente</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplica contenuto celle in ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplica contenuto celle selezionate in alto</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplica contenuto celle selezionate in basso</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplica contenuto celle selezionate a sinistra</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplica contenuto celle selezionate a destra</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplica righe</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplica colonne</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplica righe più volte</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplica colonne più volte</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Copia contenuto della cella principale in tutte le celle selezionate</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Riempi celle selezionate con una serie</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Rimodella celle selezionate per righe</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Rimodella celle selezionate per colonne</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Concatena celle selezionate in orizzontale</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Concatena celle selezionate in verticale</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Concatena celle selezionate in orizzontale, sposta il resto della riga a sinistra</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Dividi celle selezionate in orizzontale</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Dividi celle selezionate in verticale</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Dividi celle selezionate in orizzontale, sposta il resto della riga a destra</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Mantieni solo la parte sinistra delle celle selezionate</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Mantieni solo la parte centrale delle celle selezionate</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Mantieni solo la parte destra delle celle selezionate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Aggiungi filtro</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Aggiungi filtro con espressioni regolari</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Visualizza/modifica filtri</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtra riga selezionata</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtra colonna selezionata</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtra riga selezionata con espressioni regolari</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtra colonna selezionata con espressioni regolari</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtra righe selezionate con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtra colonne selezionate con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Seleziona valori da filtrare nella colonna selezionata</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Rimuovi singoli filtri</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Rimuovi tutti i filtri</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Aggiorna filtri</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Nascondi righe selezionate</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Nascondi colonne selezionate</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Nascondi tutte le righe tranne quelle selezionate</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Nascondi tutte le colonne tranne quelle selezionate</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Nascondi righe vuote</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Nascondi colonne vuote</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Mostra tutte le righe nascoste</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Mostra tutte le colonne nascoste</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Mostra righe nascoste nella selezione</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Mostra colonne nascoste nella selezione</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Mostra righe vuote</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Mostra colonne vuote</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>&amp;Anteponi al contenuto delle celle</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Accoda al conten&amp;uto delle celle</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Rimuovi spa&amp;zi iniziali e finali dalle celle selezionate</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Rimuovi rig&amp;he e colonne in eccesso</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>A&amp;ggiungi o aggiorna colonna ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Seleziona verso l&apos;alto</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Seleziona verso il basso</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Seleziona verso sinistra</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Seleziona verso destra</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Seleziona verso l&apos;alto di un blocco</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Seleziona verso il basso di un blocco</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Seleziona verso sinistra di un blocco</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Seleziona verso destra di un blocco</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Seleziona fino all&apos;inizio della colonna (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Seleziona fino alla fine della colonna</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Seleziona fino all&apos;inizio della riga (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Seleziona fino alla fine della riga</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Seleziona colonne intere</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Seleziona colonne intere (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Seleziona righe intere</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Seleziona righe intere (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Seleziona tutta la tabella</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Sposta selezione in alto</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Sposta selezione in basso</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Sposta selezione a sinistra</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Sposta selezione a destra</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Sposta selezione in alto di un blocco</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Sposta selezione in basso di un blocco</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Sposta selezione a sinistra di un blocco</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Sposta selezione a destra di un blocco</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Inverti selezione per righe (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Inverti selezione per colonne (intestazione esclusa)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Seleziona righe duplicate</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Seleziona colonne duplicate</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Seleziona dalla cella principale a ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Seleziona righe duplicate (solo in base alle colonne selezionate)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Seleziona colonne duplicate (solo in base alle righe selezionate)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Aggiungi corrispondenza successiva alla selezione</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Seleziona tutte le corrispondenze</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Trova corrispondenza &amp;successiva</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Trova corrispondenza &amp;precedente</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Trova t&amp;utte le corrispondenze</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>S&amp;ostituisci</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Sostituisci corrispondenza succ&amp;essiva</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Sostituisci corrispondenza prece&amp;dente</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Sostituisci tutte &amp;le corrispondenze</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Imposta altezza delle righe selezionate</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Imposta larghezza delle colonne selezionate</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Imposta righe di intestazione fino alla riga selezionata</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Imposta colonne di intestazione fino alla colonna selezionata</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Imposta intestazioni fino alla cella selezionata</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Rimuovi righe di intestazione</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Rimuovi colonne di intestazione</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Rimuovi tutte le intestazioni</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Attiva/disattiva blocco delle righe e colonne di intestazione</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Palette dei comandi</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Apri &amp;finestra di analisi file</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statistiche - colonne selezionate</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>S&amp;tatistiche - tutte le colonne</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statistiche - ce&amp;lle selezionate</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statistiche - celle selezionate per c&amp;olonna</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Analisi colonne - colonne selezionate</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>A&amp;nalisi colonne - tutte le colonne</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>Valori &amp;univoci - colonna selezionata</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Tabella pi&amp;vot - colonne selezionate</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Grafico - colonne selezionate</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>&amp;Ricerca valori per chiave</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Confronta e riconcilia colonne</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Aggiungi comando CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Modifica comando CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Esegui comando CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Rimuovi comando CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Duplica comando CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Vai al &amp;file</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Vai alla &amp;cella</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Vai alla colonna per nome</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Passa alla scheda a &amp;destra</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Passa alla scheda a &amp;sinistra</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Scorri in alto di una schermata</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Scorri in basso di una schermata</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Scorri a sinistra di una schermata</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Scorri a destra di una schermata</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Scorri in cima</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Scorri in fondo</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Scorri all&apos;estrema sinistra</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Scorri all&apos;estrema destra</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Vai in alto di una schermata</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Vai in basso di una schermata</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Vai a sinistra di una schermata</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Vai a destra di una schermata</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Vai in cima</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Vai in fondo</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Vai all&apos;estrema sinistra</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Vai all&apos;estrema destra</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Apri co&amp;llegamenti selezionati</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Invia &amp;email agli indirizzi selezionati</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Cerca sul &amp;web i termini selezionati</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Cerca i luoghi selezionati sulla &amp;mappa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifica &amp;impostazioni</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Modifica &amp;scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Modifica opzioni &amp;estensioni file</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Apri cartella dei file di preferenze</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Segnala un &amp;bug</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Richiedi una &amp;funzionalità</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Partecipa a un &amp;sondaggio</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>&amp;Commenti e domande generali</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Documentazione</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Apri &amp;tutorial</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Ripristina tutorial predefinito</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Visualizza registro delle &amp;modifiche</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Chiudi tutti i file tranne quello corrente</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Passa alla scheda 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Passa alla scheda 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Passa alla scheda 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Passa alla scheda 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Passa alla scheda 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Passa alla scheda 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Passa alla scheda 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Passa alla scheda 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Passa alla scheda 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Passa alla scheda 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Ricarica file con delimitatore</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Ricarica file con codifica</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Ricarica file con standard di parsing</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Imposta delimitatore per il salvataggio</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Imposta fine riga per il salvataggio</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Imposta codifica per il salvataggio</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Imposta standard di parsing per il salvataggio</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Attiva/disattiva salvataggio con delimitatori finali</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Imposta comportamento quando il file viene modificato esternamente</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Imposta editor di testo</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Attiva/disattiva salvataggio dopo ogni modifica</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Attiva/disattiva rimozione di righe/colonne in eccesso al salvataggio</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Attiva/disattiva sola lettura</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Imposta dimensione minima del file per la domanda sulla sola lettura (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Attiva/disattiva mantenimento di ordinamento e filtri al ricaricamento del file</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Attiva/disattiva tasti di navigazione gestiti dal riquadro dell&apos;editor</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Imposta formato numerico</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Imposta ordine della data</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Attiva/disattiva ordinamento con distinzione maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Mostra/nascondi barra delle schede</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Mostra/nascondi barra laterale</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Mostra/nascondi pannello utilità</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Mostra/nascondi file aperti nella barra laterale</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Mostra/nascondi cartelle nella barra laterale</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Mostra/nascondi etichette di riga</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Mostra/nascondi etichette di colonna</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Mostra/nascondi riquadro dell&apos;editor</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Imposta indice della prima riga</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Imposta indice della prima colonna</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Attiva/disattiva colonne indicate da lettere</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Imposta carattere</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Imposta dimensione del testo</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Imposta tema</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Attiva/disattiva ombreggiatura a righe alterne</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Attiva/disattiva ombreggiatura a colonne alterne</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Attiva/disattiva evidenziazione della riga della cella principale</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Attiva/disattiva evidenziazione della colonna della cella principale</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Attiva/disattiva allineamento alla riga dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Attiva/disattiva allineamento alla colonna dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Imposta lingua</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Imposta numero minimo di righe della tabella</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Imposta numero minimo di colonne della tabella</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Imposta numero di righe di riserva</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Imposta numero di colonne di riserva</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Imposta altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Imposta larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Imposta altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Imposta larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Attiva/disattiva adattamento automatico dell&apos;altezza delle righe</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Attiva/disattiva adattamento automatico della larghezza delle colonne</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Imposta numero di righe di intestazione</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Imposta numero di colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Attiva/disattiva evidenziazione delle righe di intestazione</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Attiva/disattiva evidenziazione delle colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Attiva/disattiva blocco delle righe di intestazione</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Attiva/disattiva blocco delle colonne di intestazione</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Mostra/nascondi pannello inferiore</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Imposta motore di ricerca</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Imposta mappa online</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Attiva/disattiva ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Attiva/disattiva rilevamento del tipo di file importabile all&apos;apertura</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>File/Ricarica</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>File/Opzioni di salvataggio</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>File/Informazioni sul percorso del file</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Dati/Sposta</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Dati/Inserisci</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Dati/Trasponi</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Dati/Maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Dati/Numeri</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Dati/Data e ora</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Dati/Elimina</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Dati/Ordina</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Dati/Duplica</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Dati/Più celle</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Dati/Manipolazione testo</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Dati/Filtro</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Dati/Nascondi/mostra</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Visualizza/Dimensioni griglia</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Visualizza/Intestazioni</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Visualizza/Dimensioni tabella</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Solo in A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>Sia in A che in B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Solo in B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Confronta e riconcilia colonne - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Colonna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Colonna B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Opzioni di confronto</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Ignora spazi iniziali e finali</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Seleziona i file e le colonne da confrontare.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Annulla ultima modifica</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Annulla tutte le modifiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Aggiungi colonne mancanti</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Rimuovi righe in A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Rimuovi righe in B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Seleziona celle in A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Seleziona celle in B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Unisci colonne di A in B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Unisci colonne di B in A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Aggiungi le colonne che non esistono nel file di destinazione</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Rimuovi righe</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Seleziona celle</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Aggiungi celle a B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Aggiungi celle ad A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Unisci colonne in B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Unisci colonne in A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Aggiungi le colonne di A che non esistono in B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Aggiungi le colonne di B che non esistono in A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Seleziona un file e una colonna sia per A sia per B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Confronto delle colonne in corso...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Confronto annullato.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Caricamento del file per la colonna %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Caricamento di %1 per la colonna %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Caricamento annullato.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Confronto completato. Trovato %n valore univoco.</numerusform>
            <numerusform>Confronto completato. Trovati %n valori univoci.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Non c&apos;è nessuna tabella da esportare.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>L&apos;origine non è in formato JSON o XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>L&apos;importazione è stata annullata.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Impossibile scrivere &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Il testo termina prima che venga chiuso %n contenitore.</numerusform>
            <numerusform>Il testo termina prima che vengano chiusi %n contenitori.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>La stringa che inizia alla %1 non è chiusa.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Valore true, false o null incompleto alla %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Carattere imprevisto alla %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Il testo JSON non contiene alcun valore.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Il testo JSON è un valore singolo, non un oggetto o un array.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>La tabella avrebbe %L1 righe e %L2 colonne, circa %3; un&apos;importazione ne scrive al massimo %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Le sue entità aggiungerebbero %L1 caratteri al testo; un&apos;importazione ne accetta al massimo %L2 dalle entità.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Il testo XML non è ben formato alla riga %1, colonna %2 (%3); la tabella è vuota.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>L&apos;annidamento supera i %1 livelli alla riga %2, colonna %3; un&apos;importazione legge al massimo %1 livelli.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>I nomi delle colonne occuperebbero più di %1 già alla riga %2, colonna %3; un&apos;importazione non ne accetta di più.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Il suo tipo di documento dichiara più di %L1 attributi; un&apos;importazione ne legge al massimo %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>Alla riga %2, colonna %3 c&apos;è un elemento con più di %L1 attributi; un&apos;importazione legge al massimo %L1 attributi per elemento.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Il suo tipo di documento aggiungerebbe più di %L1 attributi agli elementi già alla riga %2, colonna %3; un&apos;importazione ne accetta al massimo %L1 dai valori predefiniti.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>La sua entità %1 contiene un elemento con più di %L2 attributi; un&apos;importazione legge al massimo %L2 attributi per elemento.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>I suoi elementi hanno troppi attributi per la sua lunghezza: già alla riga %2, colonna %3 la lettura richiederebbe più di %L1 confronti tra attributi; un&apos;importazione di un testo così lungo ne esegue al massimo %L1.</translation>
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
        <translation>Virgola (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto e virgola (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Barra verticale (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Unit Separator</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplicazione delle colonne...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Annullamento della duplicazione delle colonne...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Cartelle di origine</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Scegli dove salvare il file:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Scegli dove salvare i file:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Scegli il formato in cui esportare:</translation>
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
        <translation>Scegli i file da esportare:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Tutti i file aperti</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Un&apos;altra tabella di questa esportazione viene scritta in questo file.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Le seguenti esportazioni sono state completate:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Le seguenti esportazioni non sono riuscite:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Le seguenti esportazioni sono state annullate:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Mostra i file esportati nel file system.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitatore</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard di parsing</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parametri delle estensioni file</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Imposta qui sotto i parametri delle varie estensioni di file.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Ripristina parametri predefiniti</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Non è JSON né XML. Impossibile importare.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (file locale)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Impossibile salvare. Tipo di file non valido.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(troncato)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Percorso cartella:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Dimensioni tabella:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Sola lettura:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Colonne di intestazione:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Adattamento automatico:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Dimensione massima (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Primo indice:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di parsing:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 KB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 MB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 GB (%L2 byte)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 byte</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 TB (%L2 byte)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Bloccate</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Evidenziate</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametri di caricamento</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametri di salvataggio</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Ricarica file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Il caricamento accetta qualsiasi fine riga.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Il delimitatore è limitato a un solo carattere ASCII.&lt;br&gt;Puoi scegliere &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulazione&lt;/strong&gt;, &lt;strong&gt;Spazio&lt;/strong&gt; o &lt;strong&gt;(nessuno)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nuovo nome del file:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Il nome del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln riga</numerusform>
            <numerusform>%Ln righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln colonna</numerusform>
            <numerusform>%Ln colonne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Righe %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Colonne %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestione filtri</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Righe e colonne nascoste</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Rimuovi tutti i filtri</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Aggiorna filtri</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtra colonne selezionate con il contenuto delle celle selezionate</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Aggiungi filtro</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Mostra tutti gli intervalli (svuota l&apos;elenco degli intervalli nascosti)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Nascondi righe selezionate</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Nascondi colonne selezionate</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Aggiungi intervallo nascosto</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Criterio %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Distingui maiuscole/minuscole (alt+a)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Espressioni regolari (alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Solo parole intere (alt+shift+w)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Solo celle intere (alt+shift+l)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Cerca solo nelle celle selezionate (alt+shift+s)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Evidenzia corrispondenze (alt+shift+h)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Anteprima sostituzione (alt+shift+p)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Chiudi (esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Trova tutto</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Sostituisci successivo</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Sostituisci precedente</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nessuna corrispondenza trovata per &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Il server remoto ha rifiutato la connessione (il server non accetta richieste).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Il server remoto ha chiuso la connessione prematuramente, prima che l&apos;intera risposta fosse ricevuta ed elaborata.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Il nome host remoto non è stato trovato (nome host non valido).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Il tempo di connessione al server remoto è scaduto.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>L&apos;operazione è stata annullata prima di essere completata.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>L&apos;handshake SSL/TLS non è riuscito e non è stato possibile stabilire il canale cifrato.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>La connessione si è interrotta per una disconnessione dalla rete. Il sistema ha però avviato il roaming verso un altro punto di accesso. La richiesta deve essere inviata di nuovo e verrà elaborata non appena la connessione sarà ristabilita.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>La connessione si è interrotta per una disconnessione dalla rete o per un errore nell&apos;avvio della rete.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>La richiesta in background non è al momento consentita dai criteri della piattaforma.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Durante i reindirizzamenti è stato raggiunto il limite massimo. Il limite predefinito è 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Durante i reindirizzamenti, l&apos;API di accesso alla rete ha rilevato un reindirizzamento da un protocollo cifrato (https) a uno non cifrato (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>È stato rilevato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>La connessione al server proxy è stata rifiutata (il server proxy non accetta richieste).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Il server proxy ha chiuso la connessione prematuramente, prima che l&apos;intera risposta fosse ricevuta ed elaborata.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Il nome host del proxy non è stato trovato (nome host del proxy non valido).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Il tempo di connessione al proxy è scaduto oppure il proxy non ha risposto in tempo alla richiesta inviata.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Il proxy richiede l&apos;autenticazione per soddisfare la richiesta ma non ha accettato le credenziali fornite (se presenti).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo al proxy.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>L&apos;accesso al contenuto remoto è stato negato (simile all&apos;errore HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>L&apos;operazione richiesta sul contenuto remoto non è consentita.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Il contenuto remoto non è stato trovato sul server (simile all&apos;errore HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Il server remoto richiede l&apos;autenticazione per fornire il contenuto ma non ha accettato le credenziali fornite (se presenti).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Era necessario inviare di nuovo la richiesta, ma l&apos;invio non è riuscito, ad esempio perché non è stato possibile rileggere i dati da caricare.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Impossibile completare la richiesta a causa di un conflitto con lo stato attuale della risorsa.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>La risorsa richiesta non è più disponibile sul server.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo al contenuto remoto.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>L&apos;API di accesso alla rete non può soddisfare la richiesta perché il protocollo non è noto.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>L&apos;operazione richiesta non è valida per questo protocollo.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>È stato rilevato un errore nel protocollo (errore di parsing, risposte non valide o impreviste, ecc.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Il server ha riscontrato una condizione imprevista che gli ha impedito di soddisfare la richiesta.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Il server non supporta la funzionalità necessaria per soddisfare la richiesta.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Al momento il server non è in grado di gestire la richiesta.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>È stato rilevato un errore sconosciuto relativo alla risposta del server.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Importazione - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>i file qui.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importa da</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>File locali</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametri della tabella</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di parsing:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Salva i file locali nella cartella di origine</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opzioni di importazione</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Apri i file dopo l&apos;importazione</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Mantieni la struttura originale dei file</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Salva nella cartella</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importazione in corso...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Le seguenti origini non possono essere importate perché non sono in formato JSON o XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Non è stato possibile scrivere i seguenti file:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Le seguenti origini non contengono tabelle e non sono state importate:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Le seguenti origini non sono state importate perché le loro tabelle sarebbero troppo grandi:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Non è stato possibile leggere completamente le seguenti origini; le loro tabelle contengono ciò che è stato letto:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>File JSON (*.json);;File XML (*.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleziona uno o più file da aprire.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1 in corso</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Origine troppo grande</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>L&apos;origine %1 è troppo grande per essere importata: un download può trasferire al massimo %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Si è verificato un errore di rete:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Seleziona uno o più file da aprire.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>File di tabella (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>File %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>File %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Senza estensione (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Vuoi salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Questo file è aperto in Confronta e riconcilia colonne. Se lo chiudi, verrà rimosso da quella finestra.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>In caso contrario, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Il file non esiste. Salvalo prima.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Impossibile spostare il file.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Impossibile rinominare il file.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Vuoi davvero eliminare il file %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Non eliminare</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Questo file è stato modificato esternamente.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Vuoi ricaricarlo?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Le modifiche non salvate di %1 andranno perse.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Non ricaricare</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Il file %1 è stato eliminato o spostato da un altro programma.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Mantieni aperto</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Questa build non indica alcun sito web.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Comandi per il delimitatore:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Comandi per la codifica:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Comandi per la modalità del file:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Comandi per i filtri:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Comandi per le dimensioni della tabella:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Apri o chiudi la barra laterale (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Apri o chiudi le proprietà del file (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Apri file &amp;recente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>R&amp;icarica</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opzioni di salvata&amp;ggio</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informa&amp;zioni sul percorso del file</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Dati</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inserisci</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Trasponi</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Maiuscole e minuscole</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numeri</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Data e ora</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Dupli&amp;ca</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>&amp;Più celle</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>Manipo&amp;lazione testo</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Nascondi/most&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selezione</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Vis&amp;ualizza</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Dimensioni &amp;tabella</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Dimensioni &amp;griglia</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Intestazioni</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Strum&amp;enti</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Vai a</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>C&amp;ontattaci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Il nuovo file è grande (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Come vuoi aprirlo?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Modalità modifica</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Non aprire</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Questo file è grande (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Vuoi aprirlo in modalità sola lettura?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Apri in &amp;sola lettura</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Apri in &amp;modalità modifica</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Nessun programma può aprire %1: il desktop non ha un gestore per questo file e né $VISUAL né $EDITOR indicano un editor (con un emulatore di terminale in cui eseguirlo). Scegline uno con &quot;Imposta editor di testo&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>Impossibile avviare &quot;%1&quot; per aprire %2 in %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>Il comando CLI selezionato non ha una sintassi.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Il comando CLI non è stato eseguito: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Il terminale sta già eseguendo un altro comando.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtri: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Modificabile</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Delimitatore: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Delimitatori (caricamento, salvataggio): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Selezione: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Lunghezza cella: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Seleziona un carattere:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Seleziona un tema:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Seleziona una lingua:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Per il testo, separa i valori con spazi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Per un testo che contiene spazi, racchiudilo tra virgolette doppie.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Per un testo che contiene virgolette doppie, usa \ come carattere di escape (ad es. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Per i numeri, il primo numero è il valore iniziale e il secondo è l&apos;intervallo.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Stesso testo per tutte le celle.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Testo diverso per ogni cella.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Seleziona come anteporre:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Seleziona come accodare:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Anteponi il testo seguente:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Accoda il testo seguente:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Riempi le celle selezionate con la serie:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Accoda la serie seguente:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Anteponi la serie seguente:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Primo numero ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Deve essere un numero intero.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Comportamento quando il file viene modificato esternamente:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Ricarica automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Chiedimi cosa fare.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignora (non fare nulla).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Ordine della data:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Mese giorno anno</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Giorno mese anno</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Anno mese giorno</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Formato numerico:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Virgola decimale</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(File corrente)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Inserisci nuove colonne</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Sovrascrivi le colonne esistenti</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Seleziona il file in cui scrivere i dati:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Seleziona il file da cui prendere i dati:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Premi Invio per il file corrente.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Inserisci la colonna chiave di destinazione:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Inserisci la colonna chiave di origine:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Per la prima colonna, lascia vuoto e premi Invio.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Per la colonna selezionata, lascia vuoto e premi Invio.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Inserisci le colonne dei valori di origine:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Per tutte le colonne tranne la colonna chiave, digita *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Inserisci la colonna dei valori di destinazione:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Per la prima colonna dopo la colonna chiave, lascia vuoto e premi Invio.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Vuoi inserire nuove colonne o sovrascrivere quelle esistenti?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Inserisci l&apos;intervallo o i valori da cui estrarre:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Guida:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Premi Invio per l&apos;intervallo da 0 a 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Digita un solo numero per l&apos;intervallo da 0 a quel numero.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Intervallo: separa minimo e massimo con &lt;b&gt;-&lt;/b&gt;. Esempio: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valori singoli: separali con una virgola o uno spazio. Esempio: &lt;b&gt;1,3,5&lt;/b&gt; o &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puoi combinare intervalli e valori singoli. Esempio: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puoi anche indicare più intervalli. Esempio: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;I numeri sono estratti secondo una distribuzione uniforme.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Premi Invio per l&apos;intervallo da 0.0 a 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Digita un solo numero per l&apos;intervallo da 0.0 a quel numero.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Intervallo: separa minimo e massimo con &lt;b&gt;-&lt;/b&gt;. Esempio: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Valori singoli: separali con una virgola o uno spazio. Esempio: &lt;b&gt;1.2,3.6,5&lt;/b&gt; o &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puoi indicare più intervalli. Esempio: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Non puoi combinare intervalli e valori singoli: in tal caso i valori singoli vengono ignorati.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Ad esempio una virgola o uno spazio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Per non usare alcun separatore, premi Invio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per andare a capo, digita &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per una tabulazione, digita &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Digita un separatore:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per mantenere i primi 4 caratteri, digita &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per mantenere tutto tranne gli ultimi 4 caratteri, digita &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Digita l&apos;indice:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Inserisci un solo indice valido.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per mantenere gli ultimi 4 caratteri, digita &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per mantenere tutto tranne i primi 4 caratteri, digita &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Separa i numeri con spazi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indici:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;I numeri positivi sono indici da sinistra (il primo carattere ha indice 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;I numeri negativi sono indici da destra (l&apos;ultimo carattere ha indice -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Numero di caratteri:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;I numeri positivi mantengono i caratteri a destra dell&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;I numeri negativi mantengono i caratteri a sinistra dell&apos;indice.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Esempio: se digiti &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Esempio: se digiti &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Esempio: se digiti &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Digita l&apos;indice e il numero di caratteri:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Inserisci due numeri: un indice e un numero di caratteri.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Formato rilevato automaticamente</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Esempio: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Formato ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Esempio: 2020-04-10T08:57:02Z (T e Z facoltativi, millisecondi ammessi)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Formato ISO 8601 (solo data)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Esempio: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Tempo Unix (secondi)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Esempio: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Tempo Unix (millisecondi)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Esempio: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Formato Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Esempio: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Esempio: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Anno: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Mese: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Giorno: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Ora: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, solo formato 24 ore), &lt;b&gt;HH&lt;/b&gt; (05, solo formato 24 ore)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minuti: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Secondi: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Frazioni di secondo: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Millisecondi: &lt;b&gt;z&lt;/b&gt; o &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; o &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Racchiudi tra virgolette doppie il testo da non interpretare. Il carattere di escape è \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Seleziona il formato di partenza:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Premi Invio per il formato rilevato automaticamente.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Inserisci il nuovo formato della data:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Inserisci il formato attuale della data:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Esempio: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Guida (esempio con la data e l&apos;ora attuali, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Seleziona il formato di destinazione:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Premi Invio per un formato personalizzato.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Seleziona il formato attuale di data/ora:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Esempio: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Inserisci il formato di data/ora:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Presuppone che i numeri siano attualmente nel formato opposto.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Esempio: 42137.24 o 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Esempio: 42137,24 o 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Inserisci dominio personalizzato</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Seleziona un dominio per le mappe:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Seleziona un dominio per il motore di ricerca:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Ad esempio un dominio nazionale come google.it/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Ad esempio un dominio nazionale come google.it</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Inserisci un dominio personalizzato per le mappe:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Inserisci un dominio personalizzato per il motore di ricerca:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Esempio: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Puoi includere la risorsa e la chiave del parametro: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Se non le includi, viene usato &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;Puoi includere anche &lt;b&gt;https://&lt;/b&gt; e &lt;b&gt;www.&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Imposta codifica:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Seleziona uno standard di parsing:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Imposta fine riga:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Imposta delimitatore:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Il delimitatore è limitato a un solo carattere ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Per non usare alcun delimitatore, premi Invio. Tutti i dati verranno mostrati nella colonna 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per una tabulazione, digita &lt;b&gt;\t&lt;/b&gt; o &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Per uno spazio, digita uno spazio, &lt;b&gt;\s&lt;/b&gt; o &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nome del duplicato:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Scegli un nome diverso dall&apos;originale.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Impossibile copiare il file.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Apri file recente:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Rinomina file:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Aggiungi nuovo filtro</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Modifica filtro:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Cancella filtro:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; è il carattere jolly. Esempio: &lt;b&gt;abc*&lt;/b&gt; corrisponde a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; e &lt;b&gt;&amp;&lt;/b&gt; sono gli operatori OR e AND. Esempio: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; corrisponde a &lt;b&gt;def123abc&lt;/b&gt; o &lt;b&gt;ghi&lt;/b&gt; ma non a &lt;b&gt;abc&lt;/b&gt; o &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) trova solo i testi che non soddisfano la condizione. Esempio: &lt;b&gt;!*abc*&lt;/b&gt; corrisponde a &lt;b&gt;def&lt;/b&gt; ma non a &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; e &lt;b&gt;&amp;gt;&lt;/b&gt; significano MINORE DI e MAGGIORE DI. Esempio: &lt;b&gt;&amp;lt;50&lt;/b&gt; corrisponde a &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; e &lt;b&gt;&amp;gt;=&lt;/b&gt; significano MINORE O UGUALE e MAGGIORE O UGUALE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;&amp;lt;=50&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;30&lt;/b&gt;, ma non a &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;50+&lt;/b&gt; corrisponde a &lt;b&gt;50&lt;/b&gt; e &lt;b&gt;70&lt;/b&gt;, ma non a &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; tra due numeri trova i numeri COMPRESI tra i due (estremi inclusi).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Esempio: &lt;b&gt;0-10&lt;/b&gt; corrisponde a &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; e &lt;b&gt;10&lt;/b&gt;, ma non a &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; come primo carattere attiva le espressioni regolari e ignora tutta la sintassi descritta sopra.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; è il carattere di escape. Usalo per cercare i caratteri indicati sopra (ad es. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; o &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Nota: &lt;b&gt;#&lt;/b&gt; va preceduto dal carattere di escape solo se è il primo carattere.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Tranne che con le espressioni regolari, la ricerca non distingue tra maiuscole e minuscole. Gli spazi prima e dopo il testo del filtro vengono ignorati.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; o &lt;b&gt;G&lt;/b&gt; -&gt; Colonna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Colonna o riga da filtrare:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Colonna o riga:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Colonna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Colonne </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Riga </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Righe </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Righe/colonne da nascondere:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; -&gt; Riga 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; o &lt;b&gt;row1-5&lt;/b&gt; -&gt; Righe 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; o &lt;b&gt;A&lt;/b&gt; -&gt; Colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Righe 1-5, colonne A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonne 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Righe 1-5, colonne 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Colonne A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Colonne A, C ed E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; o &lt;b&gt;column 8&lt;/b&gt; -&gt; Colonna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; o &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Colonne 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; o &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Colonne 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Righe 1, 3 e 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Vai alla cella:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Vai alla colonna:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Vai al file:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Chiudi cartella:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Deve essere un numero intero maggiore o uguale a 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Deve essere un numero intero maggiore o uguale a 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Deve essere un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Deve essere un numero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Imposta larghezza predefinita delle colonne:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Larghezza di colonna non valida. Inserisci un valore maggiore di 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Imposta altezza predefinita delle righe:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Altezza di riga non valida. Inserisci un valore maggiore di 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Dimensione minima del file (MB) per chiedere la sola lettura:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Numero minimo di colonne della tabella:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Numero minimo di righe della tabella:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Numero di colonne di riserva:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Numero di righe di riserva:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Dimensione del testo (numero intero):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Imposta larghezza massima delle colonne:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Larghezza massima di colonna non valida. Inserisci un valore maggiore di 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Imposta altezza massima delle righe:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Altezza massima di riga non valida. Inserisci un valore maggiore di 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Imposta larghezza delle colonne selezionate:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Imposta altezza delle righe selezionate:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indice della prima colonna:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indice della prima riga:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Numero di colonne di intestazione:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Numero di righe di intestazione:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Numero di decimali:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Numero totale di cifre:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Sposta nella cella:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;In alternativa, tieni premuto Shift, fai clic con il tasto sinistro e trascina le celle in un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Sposta a sinistra della colonna:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Sposta sopra la riga:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Seleziona fino alla cella:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Riga 25, colonna corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; o &lt;b&gt;8a&lt;/b&gt; -&gt; Riga 8, colonna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; o &lt;b&gt;ab25&lt;/b&gt; o &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Riga 25, colonna AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; o &lt;b&gt;r25&lt;/b&gt; o &lt;b&gt;row25&lt;/b&gt; -&gt; Riga 25, colonna corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;col8&lt;/b&gt; -&gt; Colonna 8, riga corrente</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; o &lt;b&gt;r25, c8&lt;/b&gt; o &lt;b&gt;c8 25&lt;/b&gt; -&gt; Riga 25, colonna 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>La tabella non può crescere di così tante righe o colonne.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Numero di righe (o di colonne, vedi gli esempi sotto):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Numero di colonne (o di righe, vedi gli esempi sotto):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 righe</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; o &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 colonne</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 colonne</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; o &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 righe</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Nessuna forma definita)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Numero di righe:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplica contenuto celle in:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Dividi per delimitatore</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Dividi per indice</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Seleziona come dividere:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Digita un delimitatore:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Ad esempio una virgola o uno spazio. Per non usarne alcuno, premi Invio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Senza delimitatore, ogni carattere viene separato.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Digita gli indici:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Esempio: se digiti &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Inserisci un indice valido (o più indici).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Modalità &amp;sola
lettura</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• Anche &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; dopo un numero significano MAGGIORE O UGUALE e MINORE O UGUALE.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 non può comparire in un here-document con il delimitatore tra virgolette, dove non verrebbe espanso; scrivi il delimitatore senza virgolette.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 contiene un carattere NUL, che nessun comando può ricevere.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 contiene %2 KiB, più di quanto una shell annidata possa ricevere (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 compare in un here-document passato tramite pipe al comando che lo segue, che potrebbe leggerlo come codice; scrivi la pipe e la sua shell sulla stessa riga dell&apos;here-document.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 compare in uno script attaccato a un&apos;opzione di %2; scrivi l&apos;opzione e il suo script come due parole separate, come in -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 arriverebbe a una shell che %2 avvia senza l&apos;ambiente, dove la sua variabile %3 è vuota.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 compare in una sostituzione di comando di uno script di shell annidato in un altro script annidato, dove verrebbe eseguito come codice; affida la sostituzione alla shell che esegue lo script.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cella</numerusform>
            <numerusform>%n celle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln riga</numerusform>
            <numerusform>%Ln righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln colonna</numerusform>
            <numerusform>%Ln colonne</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selezione: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Selezione: %1, %2</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Virgola (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Punto e virgola (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Due punti (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Barra verticale (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Trattino (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Barra (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Barra rovesciata (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Unit Separator</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Nessuna riga o colonna selezionata)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 non è un numero intero, e %2 lo legge come espressione aritmetica o come nome di variabile, dove a[$(command)] esegue il comando; lì può comparire solo un numero intero.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 arriverebbe alla shell che %2 esegue su un altro computer; quella shell lo leggerebbe come codice e non riceve i valori.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 compare dove non è noto che %2 lo prenda come dati, quindi %2 potrebbe leggere il valore come codice o come nome. Un programma può invece leggerlo dal proprio ambiente, ad esempio: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 arriva a %2 tramite il suo input standard, e non è noto che %2 legga il proprio input come dati, quindi potrebbe eseguire il valore come codice. Un programma può invece leggerlo dal proprio ambiente, ad esempio: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 compare nel nome del comando, quindi il valore sceglierebbe il programma eseguito. Indica il programma nel comando e passagli il valore come argomento.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid non può stabilire con certezza come la shell legge %1, quindi non inserisce %2 in questo comando, dove il valore potrebbe essere eseguito come codice. Usa %2 fuori da %1, oppure scrivi il comando senza %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Il comando CLI non è stato eseguito; la scheda &quot;Terminal&quot; ne indica il motivo.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 inizia con &quot;%3&quot;, quindi %2 potrebbe leggerlo come un&apos;opzione o un operatore. Lì un valore vale come dati solo se inizia con una lettera, una cifra, /, ., _ o ~, oppure dopo --, dove %2 chiude le sue opzioni. Un programma può anche leggerlo dal proprio ambiente, per esempio: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 finirebbe nella variabile d&apos;ambiente %2, che i programmi di questo comando possono leggere come riga di comando. Ricevono il valore come %3; dove la variabile lo usa come dati, scrivi &quot;$%3&quot; tra apici singoli:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 si trova dove %2 esegue ciò che il valore indica, come script o come comando, quindi il valore sceglierebbe il codice eseguito. Indica lo script nel comando e fagli leggere il valore dal proprio ambiente, per esempio: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Impossibile scrivere il risultato dell&apos;unione: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleziona almeno due file da unire.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Questa configurazione di unione non ha prodotto righe.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>L&apos;unione richiede almeno due file validi.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Impossibile creare il file del risultato dell&apos;unione: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>la cartella temporanea non esiste</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Impossibile completare il file del risultato dell&apos;unione: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Unisci file - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>File da unire</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opzioni di unione</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Anteprima del risultato</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Aggiungi almeno due file per iniziare a configurare l&apos;unione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Colonne (spunta le colonne chiave)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametri del file corrente</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di parsing:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Righe di intestazione:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Anteprima del file corrente</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Selezione dei record</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Seleziona almeno una colonna chiave per attivare queste opzioni.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersezione</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Ordine delle righe</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Per file, nell&apos;ordine dell&apos;elenco</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Ordine decrescente</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Conflitti tra colonne</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Includi tutte le colonne</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Scegli un valore</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Gestione speciale dei numeri</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Separa con:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>File preferito</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Primo non vuoto</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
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
        <translation>Campo di variazione</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Anteprima del file corrente - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (troncato)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Aggiungi almeno due file per vedere l&apos;anteprima dell&apos;unione.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Errore di anteprima: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Il risultato finale potrebbe essere diverso perché i file sono stati troncati per l&apos;anteprima)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Anteprima aggiornata.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Seleziona almeno due file da unire.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Unione in corso...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Unione non riuscita.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Unione dei file in corso...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Interruzione dell&apos;unione in corso...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 non è un tipo di file supportato.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 è già nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Aggiunto: %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Aggiungi file da unire</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Scegli tra le schede aperte, i file recenti o le cartelle della barra laterale.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>File supportati (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Seleziona i file da unire</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Rimuovi questo file</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Rimosso: %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Annulla</translation>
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
        <translation>Il file seguente esiste già. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>I file seguenti esistono già. Vuoi sovrascriverli?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Non sovrascrivere</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Aggiungi colonne selezionate</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Svuota elenchi</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Scambia intestazioni a sinistra e in alto</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Intestazioni a sinistra</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Intestazioni in alto</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatore delle migliaia</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Calcolo della tabella pivot in corso...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Questa tabella pivot è troppo grande per essere mostrata: %1 righe per %2 colonne.&lt;br&gt;Scegli colonne di intestazione con meno valori distinti.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Il calcolo della tabella pivot è stato interrotto.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Riempi uno degli elenchi di intestazioni e l&apos;elenco Dati per vedere le tabelle.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Riempi l&apos;elenco Dati per vedere le tabelle.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Riempi l&apos;elenco Intestazioni a sinistra o Intestazioni in alto per vedere le tabelle.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Usa il pulsante &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Aggiungi colonne selezionate</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Seleziona almeno una delle misure.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Seleziona inoltre almeno una delle misure.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferenze - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opzioni estensioni file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Stampa - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Impossibile creare il file PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Verifica che la cartella esista e che tu abbia i permessi di scrittura.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Verifica la connessione e le impostazioni della stampante.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF creato</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Il file PDF è stato creato.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Vuoi aprire il file o la cartella che lo contiene?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Impostazione pagina</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Formato pagina:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margini:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>File di output:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordine inverso</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Fronte/retro:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Intervallo di pagine:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina corrente</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Esempio: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Righe selezionate</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Solo selezione:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opzioni CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Righe di intestazione</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Colonne di intestazione</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etichette di riga</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etichette di colonna</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linee tra le righe</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linee tra le colonne</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>In verticale</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>In orizzontale</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Per righe</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Per colonne</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Nome del file come titolo</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Intestazioni:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etichette:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Griglia:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Centra nella pagina:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Ordine delle pagine:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varie:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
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
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Lato lungo (verticale)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Lato corto (orizzontale)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Interruzione in corso...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Le colonne contengono troppo testo per il confronto.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Nessun file selezionato per la colonna A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nessuna colonna selezionata per A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Nessun file selezionato per la colonna B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nessuna colonna selezionata per B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Divisione annullata.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Impossibile scrivere il file diviso: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Nessuna tabella di origine da dividere.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Non è stata indicata alcuna cartella di destinazione.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossibile creare la cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La divisione non ha prodotto alcun file.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>In quella posizione esiste già un file. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Non sovrascrivere</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Modificabile</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Mantenuti</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Non mantenuti</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distingue maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Non distingue maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Non visibile</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Con ombreggiatura</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Senza ombreggiatura</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Con evidenziazione</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Senza evidenziazione</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Non allineare</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Adatta automaticamente</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Non adattare</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Bloccate</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Non bloccate</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Non rilevare</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Adattamento automatico della larghezza delle colonne</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Adattamento automatico dell&apos;altezza delle righe</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Ordinamento con distinzione maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Ordine della data</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Larghezza predefinita delle colonne</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Altezza predefinita delle righe</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Rilevamento del tipo di file importabile all&apos;apertura</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Tasti di navigazione gestiti dal riquadro dell&apos;editor</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indice della prima colonna</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indice della prima riga</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Blocco delle colonne di intestazione</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Blocco delle righe di intestazione</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Evidenziazione delle colonne di intestazione</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Evidenziazione delle righe di intestazione</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Evidenziazione della colonna della cella principale</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Evidenziazione della riga della cella principale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Larghezza massima delle colonne per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Altezza massima delle righe per l&apos;adattamento automatico</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Numero minimo di colonne della tabella</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Numero minimo di righe della tabella</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Dimensione minima del file per la domanda sulla sola lettura (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Formato numerico</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Numero di colonne di riserva</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Numero di righe di riserva</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Numero di colonne di intestazione</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Numero di righe di intestazione</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mappa online</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Comportamento quando il file viene modificato esternamente</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Rimozione di righe/colonne in eccesso al salvataggio</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Colonne indicate da lettere</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Mantenimento di ordinamento e filtri al ricaricamento del file</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Salvataggio dopo ogni modifica</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Salvataggio con delimitatori finali</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Ombreggiatura a colonne alterne</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Ombreggiatura a righe alterne</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Etichette di colonna</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Etichette di riga</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Barra delle schede</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Allineamento alla colonna dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Allineamento alla riga dopo lo scorrimento</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor di testo</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Predefinito del desktop</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Nessun programma scelto: il file viene aperto con il programma del desktop.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 in un terminale</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Nessun programma scelto e nessun gestore del desktop: %1 ($VISUAL o $EDITOR) apre il file in %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Nessun editor trovato</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Nessun programma scelto, nessun gestore del desktop e né $VISUAL né $EDITOR indicano un editor: scegli un programma con il pulsante.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Impostazioni globali</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Le impostazioni globali si applicano subito a tutti i file.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Impostazioni predefinite delle tabelle</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Le impostazioni predefinite delle tabelle si applicano solo ai file aperti da ora in poi.&lt;br&gt;Per modificare le impostazioni del file corrente, usa il riquadro Proprietà del file.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Ricarica automaticamente.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Chiedimi cosa fare.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ignora (non fare nulla).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Punto decimale (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Virgola decimale (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Puoi assegnare più scorciatoie a un comando separandole con il carattere |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Ripristina scorciatoie predefinite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Elenco dei file in corso...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Elenco dei file in corso... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>File aperti</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Mostra file aperti</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Nascondi file aperti</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Mostra cartelle</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Nascondi cartelle</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Ordinamento in corso...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Interruzione del ripristino dell&apos;ordine...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Interruzione dell&apos;ordinamento...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Annullamento dell&apos;ordinamento...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Spazio)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(Tra parentesi)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Dividi file - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Divisione non riuscita</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Impostazioni di divisione non valide</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Le impostazioni di divisione non sono valide; se procedi, non ci saranno divisioni per: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>I file seguenti esistono già:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Sovrascrivilo</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Sovrascrivili</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>Aggiungi un &amp;numero</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Nessuna tabella di origine disponibile.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Impossibile eseguire la divisione.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Scritti:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non scritti:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>La divisione non ha prodotto alcun file.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Divisione del file in corso...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Parti uguali</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Intervalli espliciti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Righe separatrici</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Numero di file</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Righe per file</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Dimensione file (circa)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Colonne per file</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Righe iniziali (separate da spazio o virgola):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Colonne iniziali (separate da spazio o virgola):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Esempio: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Se non indicato esplicitamente, lo 0 è sottinteso.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Usa righe selezionate</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Usa colonne selezionate</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Raggruppa per colonna:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nessuna)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Raggruppa per valore</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>A ogni cambio di valore</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Combina le voci con lo stesso valore</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Raggruppa per lettera iniziale</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Definisci esplicitamente (separa con spazio o virgola)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Numero di lettere per gruppo</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Numero di divisioni</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Raggruppa per valore numerico</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Righe vuote</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametri dei file</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Usa i parametri del file originale</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Fine riga:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard di parsing:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerati</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Per righe</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Per colonne</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Per indici di riga/colonna</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Per gruppo</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Posizione del testo aggiunto</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Apri i file dopo la divisione</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Numero di divisioni per righe</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Numero di divisioni per colonne</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Seleziona colonna</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Digita il nome della colonna:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Numero di valori</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20° percentile</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40° percentile</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60° percentile</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80° percentile</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Titolo colonna</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatore delle migliaia</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Nascondi colonne senza dati</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Stesse colonne</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonne selezionate</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Celle selezionate</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Selezione per colonna</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Calcolo delle statistiche in corso...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Vuoi salvare le modifiche a %1?
In caso contrario, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Vuoi salvare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Somma: -      Media: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Somma: %1      Media: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Salvataggio del file non riuscito.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Vuoi aprire %1 ricerche?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nessun indirizzo email valido trovato.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Vuoi aprire %1 collegamenti?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Vuoi aprire il file locale %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>La tabella non può crescere abbastanza da contenere le celle incollate.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Sostituzione in corso...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Ricerca delle righe duplicate...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Ricerca delle colonne duplicate...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Copia tutto l&apos;output</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Copia ultimo comando + output</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Copia cronologia comandi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Cancella cronologia comandi</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Termina comando in esecuzione</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Avvia nuova sessione del terminale</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Vai alla cartella del file corrente</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Salva output...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Apri cartella di lavoro</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Copia percorso della cartella di lavoro</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Salva output del terminale</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Impossibile salvare l&apos;output del terminale in %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>La cartella di lavoro %1 non esiste.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analisi file - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Non ci sono comandi da modificare.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Non ci sono comandi da duplicare.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Seleziona il comando CLI da eseguire:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Non ci sono comandi da eseguire.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Seleziona il comando CLI da rimuovere:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Non ci sono comandi da rimuovere.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Sembra un file %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Vuoi importarlo?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>I file seguenti possono essere importati.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Vuoi importarli?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Non importare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Questo file è grande.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Il caricamento potrebbe richiedere un po&apos; di tempo.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Vuoi davvero aprire la finestra di esportazione?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Il caricamento potrebbe richiedere un po&apos; di tempo e la stampa molta carta.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Vuoi davvero aprire la finestra di stampa?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Non aprire</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>L&apos;unione non ha prodotto alcun risultato.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Unione annullata.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>L&apos;unione non ha prodotto alcuna tabella.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Unione completata.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Impossibile aprire il risultato dell&apos;unione.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Apertura della tabella unita...</translation>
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
        <translation>Ripristina file</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Chiudi tutorial</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Intera tabella</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Valori selezionati</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Stessa colonna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Colonna selezionata</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Mantieni solo i valori selezionati</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Escludi i valori selezionati</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Rimuovi filtro</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Usa separatore delle migliaia</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Escludi celle vuote</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli Appunti</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Calcolo dei valori univoci in corso...</translation>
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
        <translation>ISO 8859-1 (Europa occidentale)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (Europa centrale)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (Europa meridionale)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (Europa settentrionale)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (latino/cirillico)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (latino/arabo)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (latino/greco)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (latino/ebraico)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (turco)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordico)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (baltico)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtico)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (Europa sud-orientale)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Europa centrale)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cirillico)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (Europa occidentale, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (greco)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (turco)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (ebraico)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabo)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (baltico)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (vietnamita)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (coreano)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (coreano)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (giapponese)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (giapponese)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (giapponese)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (cinese)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (cinese)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (cinese)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ucraino)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (russo)</translation>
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
        <translation>Record Separator</translation>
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
        <translation>Standard non valido</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portoghese brasiliano</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Comandi CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Gestione filtri</translation>
    </message>
</context>
</TS>
