<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Wersja %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Podziękowania:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Pliki bibliotek są dołączone. &lt;a href=&quot;%2&quot;&gt;Kod źródłowy&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Łącze&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Analiza pliku</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Obecnie nie ma dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Wersja %1 jest dostępna do pobrania.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Nie przypominaj o tej wersji przy kolejnych uruchomieniach.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Sprawdzanie aktualizacji – błąd sieci</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Stosowanie filtrów...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Cofanie filtrów...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Dziennik zmian - %1</translation>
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
        <translation>Przywróć domyślne osie</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Zapisz jako plik</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Pokaż/ukryj znaczniki osi X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Pokaż/ukryj siatkę osi X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Pokaż/ukryj znaczniki osi Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Pokaż/ukryj siatkę osi Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Pokaż legendę</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Błąd drukowania</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Nie można rozpocząć drukowania.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>Nie udało się odczytać pliku %1. Pozostawiono go jako %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Nie można zapisać poleceń CLI w pliku %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Polecenie CLI „%1” zostało zapisane, ale w tej postaci nie zostanie uruchomione: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Liczba pól</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Liczba niepustych pól</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Liczba pustych pól</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Odsetek niepustych pól</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Minimalna długość pola</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Maksymalna długość pola</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Nazwa kolumny</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Te same kolumny</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Wszystkie kolumny</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Obliczanie analizy...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżący plik</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard parsowania:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówkowe:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Wybierz kolumnę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Obsługiwane pliki (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wybierz spośród otwartych kart, ostatnio używanych plików lub folderów z paska bocznego.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Wpisz nazwę kolumny:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Podgląd - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (wyświetlane wiersze: %1 z %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Nowy plik</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nowe &amp;okno</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz &amp;plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz &amp;folder</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Otwó&amp;rz ostatnio używany plik</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Zapisz plik</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Zapisz plik &amp;jako</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Zapisz &amp;widoczne dane jako</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Zamknij p&amp;lik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Zamknij folder</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>&amp;Importuj z JSON lub XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>&amp;Eksportuj do JSON lub XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Wczytaj plik ponownie</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Wczytaj plik ponownie z innymi parametrami</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Ustaw parametry zapisywania pliku</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Kopiuj ścieżkę pliku do schowka</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Kopiuj ścieżkę folderu do schowka</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Kopiuj nazwę pliku do schowka</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Scal pliki</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Podziel plik</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>D&amp;uplikuj plik</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Przenieś plik</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>U&amp;suń plik</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Pokaż plik w &amp;menedżerze plików</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Otwórz &amp;terminal w folderze pliku</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Otwórz plik w edytorze tekstu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Z&amp;akończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>W&amp;ytnij komórki</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Kopiuj komórki</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Kopiuj komórki z nagłówkiem</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>&amp;Wklej komórki</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Edytuj zaznaczoną komórkę</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>&amp;Zakończ edycję</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Przenieś zawartość komórek w górę</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Przenieś zawartość komórek w dół</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Przenieś zawartość komórek w lewo</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Przenieś zawartość komórek w prawo</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Przenieś wiersze w górę</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Przenieś wiersze w dół</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Przenieś kolumny w lewo</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Przenieś kolumny w prawo</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Przenieś zawartość komórek do ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Przenieś wiersze tuż nad wiersz ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Przenieś kolumny na lewo od kolumny ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Wstaw wiersze powyżej</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Wstaw kolumny z lewej</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Wstaw wiersze poniżej</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Wstaw kolumny z prawej</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Wstaw wiersze powyżej wielokrotnie</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Wstaw kolumny z lewej wielokrotnie</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Wstaw komórki, przesuń resztę wiersza w prawo</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Wstaw komórki, przesuń resztę kolumny w dół</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Transponuj tabelę</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Transponuj zaznaczone komórki</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Małe litery</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Każdy Wyraz Wielką Literą</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Zapis UpperCamelCase</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Zapis lowerCamelCase</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Zapis UPPER_SNAKE_CASE</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Zapis lower_snake_case</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Przekształć w akronim</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Uzupełnij liczby całkowite zerami</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Konwertuj format liczb</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Usuń zera wiodące</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Wstaw losowe liczby całkowite do zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Wstaw losowe liczby dziesiętne (zmiennoprzecinkowe) do zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Ustaw liczbę miejsc po przecinku</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Konwertuj format daty/godziny</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Wstaw bieżący znacznik daty/godziny (teraz) do zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Wyczyść zawartość komórek</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Usuń wiersze</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Usuń kolumny</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Usuń zduplikowane wiersze</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Usuń zduplikowane kolumny</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Usuń zduplikowane wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Usuń zduplikowane kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Usuń puste wiersze</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Usuń puste kolumny</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Usuń puste wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Usuń puste kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Usuń zaznaczone komórki, przesuń resztę wiersza w lewo</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Usuń zaznaczone komórki, przesuń resztę kolumny w górę</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Usuń zaznaczone komórki i resztę ich wierszy</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Usuń zaznaczone komórki i resztę ich kolumn</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Usuń wszystkie odfiltrowane i ukryte dane</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Sortuj zaznaczoną kolumnę - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Sortuj zaznaczoną kolumnę - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Sortuj zaznaczony wiersz - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Sortuj zaznaczony wiersz - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Sortuj zaznaczone komórki poziomo - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Sortuj zaznaczone komórki poziomo - malejąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Sortuj zaznaczone komórki pionowo - rosnąco</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Sortuj zaznaczone komórki pionowo - malejąco</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Duplikuj zawartość komórek do ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w górę</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w dół</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w lewo</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Duplikuj zawartość zaznaczonych komórek w prawo</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Duplikuj wiersze</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Duplikuj kolumny</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Duplikuj wiersze wielokrotnie</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Duplikuj kolumny wielokrotnie</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Kopiuj zawartość aktywnej komórki do wszystkich zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Wypełnij zaznaczone komórki serią</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Zmień układ zaznaczonych komórek wierszami</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Zmień układ zaznaczonych komórek kolumnami</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Połącz zaznaczone komórki poziomo</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Połącz zaznaczone komórki pionowo</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Połącz zaznaczone komórki poziomo, przesuń resztę wiersza w lewo</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Podziel zaznaczone komórki poziomo</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Podziel zaznaczone komórki pionowo</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Podziel zaznaczone komórki poziomo, przesuń resztę wiersza w prawo</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Pozostaw tylko lewą część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Pozostaw tylko środkową część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Pozostaw tylko prawą część zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Dodaj filtr</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Dodaj filtr z wyrażeniami regularnymi</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Wyświetl/edytuj filtry</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Filtruj zaznaczony wiersz</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Filtruj zaznaczoną kolumnę</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Filtruj zaznaczony wiersz za pomocą wyrażeń regularnych</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Filtruj zaznaczoną kolumnę za pomocą wyrażeń regularnych</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone wiersze według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone kolumny według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Wybierz wartości zaznaczonej kolumny do filtrowania</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Usuń wybrane filtry</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Odśwież filtry</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Ukryj zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Ukryj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Ukryj wszystkie wiersze oprócz zaznaczonych</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Ukryj wszystkie kolumny oprócz zaznaczonych</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Ukryj puste wiersze</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Ukryj puste kolumny</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Pokaż wszystkie ukryte wiersze</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Pokaż wszystkie ukryte kolumny</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Pokaż ukryte wiersze w zaznaczeniu</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Pokaż ukryte kolumny w zaznaczeniu</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Pokaż puste wiersze</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Pokaż puste kolumny</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Dopisz &amp;na początku komórek</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Dopisz n&amp;a końcu komórek</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Prz&amp;ytnij odstępy w zaznaczonych komórkach</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Usuń z&amp;będne wiersze i kolumny</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Dodaj lub &amp;zaktualizuj kolumnę ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Zaznacz w górę</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Zaznacz w dół</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Zaznacz w lewo</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Zaznacz w prawo</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Zaznacz w górę o blok</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Zaznacz w dół o blok</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Zaznacz w lewo o blok</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Zaznacz w prawo o blok</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Zaznacz w górę do początku kolumny (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Zaznacz w dół do końca kolumny</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Zaznacz w lewo do początku wiersza (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Zaznacz w prawo do końca wiersza</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Zaznacz całe kolumny</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Zaznacz całe kolumny (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Zaznacz całe wiersze</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Zaznacz całe wiersze (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Zaznacz całą tabelę</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Przesuń zaznaczenie w górę</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Przesuń zaznaczenie w dół</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Przesuń zaznaczenie w lewo</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Przesuń zaznaczenie w prawo</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Przesuń zaznaczenie w górę o blok</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Przesuń zaznaczenie w dół o blok</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Przesuń zaznaczenie w lewo o blok</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Przesuń zaznaczenie w prawo o blok</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Odwróć zaznaczenie wierszami (bez nagłówka)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Odwróć zaznaczenie kolumnami (bez nagłówka)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Zaznacz zduplikowane wiersze</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Zaznacz zduplikowane kolumny</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Zaznacz od aktywnej komórki do ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Zaznacz zduplikowane wiersze (tylko według zaznaczonych kolumn)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Zaznacz zduplikowane kolumny (tylko według zaznaczonych wierszy)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Dodaj następne wystąpienie do zaznaczenia</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Zaznacz wszystkie wystąpienia</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Znajdź &amp;następne wystąpienie</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Znajdź &amp;poprzednie wystąpienie</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Znajdź &amp;wszystkie wystąpienia</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Zamień nas&amp;tępne wystąpienie</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Zamień p&amp;oprzednie wystąpienie</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Zamień w&amp;szystkie wystąpienia</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Ustaw wysokość zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Ustaw szerokość zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Ustaw wiersze nagłówkowe do zaznaczonego wiersza</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Ustaw kolumny nagłówkowe do zaznaczonej kolumny</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Ustaw nagłówki do zaznaczonej komórki</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Wyłącz wiersze nagłówkowe</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Wyłącz kolumny nagłówkowe</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Wyłącz wszystkie nagłówki</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Włącz/wyłącz blokowanie wierszy i kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Paleta poleceń</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Otwórz &amp;okno analizy pliku</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Statystyki - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Statystyki - wszystkie &amp;kolumny</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Statystyki - zaznaczone ko&amp;mórki</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Statystyki - zaznaczone komórki w&amp;edług kolumn</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Analiza kolumn - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>A&amp;naliza kolumn - wszystkie kolumny</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>&amp;Unikalne wartości - zaznaczona kolumna</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>&amp;Tabela przestawna - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Wykres - zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Wyszukiwanie w ko&amp;lumnach</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Porównaj i uzgodnij kolumny</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Dodaj polecenie CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Edytuj polecenie CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Uruchom polecenie CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Usuń polecenie CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Duplikuj polecenie CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Przejdź do &amp;pliku</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Przejdź do &amp;komórki</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Przejdź do kolumny według nazwy</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Przełącz na kartę po p&amp;rawej</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Przełącz na kartę po &amp;lewej</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Przewiń o ekran w górę</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Przewiń o ekran w dół</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Przewiń o ekran w lewo</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Przewiń o ekran w prawo</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Przewiń na górę</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Przewiń na dół</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Przewiń do lewej krawędzi</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Przewiń do prawej krawędzi</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Przejdź o ekran w górę</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Przejdź o ekran w dół</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Przejdź o ekran w lewo</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Przejdź o ekran w prawo</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Przejdź na górę</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Przejdź na dół</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Przejdź do lewej krawędzi</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Przejdź do prawej krawędzi</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Otwórz zaznaczone &amp;hiperłącza</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>Wyśl&amp;ij e-mail na zaznaczone adresy</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>Wy&amp;szukaj w sieci zaznaczone hasła</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Wyszukaj na &amp;mapie zaznaczone miejsca</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Edytuj &amp;ustawienia</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Edytuj &amp;skróty klawiszowe</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Edytuj opcje &amp;rozszerzeń plików</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Otwórz folder plików preferencji</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Zgłoś &amp;błąd</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Zaproponuj &amp;funkcję</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Weź udział w &amp;ankiecie</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>&amp;Opinie i pytania</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Dokumentacja</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Otwórz &amp;samouczek</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Przywróć domyślny samouczek</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Pokaż dziennik &amp;zmian</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Zamknij wszystkie pliki oprócz bieżącego</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Przełącz na kartę 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Przełącz na kartę 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Przełącz na kartę 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Przełącz na kartę 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Przełącz na kartę 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Przełącz na kartę 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Przełącz na kartę 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Przełącz na kartę 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Przełącz na kartę 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Przełącz na kartę 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Wczytaj plik ponownie z separatorem</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Wczytaj plik ponownie z kodowaniem</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Wczytaj plik ponownie ze standardem parsowania</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Ustaw separator przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Ustaw koniec wiersza przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Ustaw kodowanie przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Ustaw standard parsowania przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Włącz/wyłącz zapisywanie z końcowymi separatorami</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Ustaw zachowanie po zmianie pliku poza programem</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Ustaw edytor tekstu</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Włącz/wyłącz zapisywanie po każdej edycji</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Włącz/wyłącz usuwanie zbędnych wierszy/kolumn przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Włącz/wyłącz tryb tylko do odczytu</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Ustaw minimalny rozmiar pliku dla pytania o tryb tylko do odczytu (MB)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Włącz/wyłącz zachowywanie sortowania i filtrów po ponownym wczytaniu pliku</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Włącz/wyłącz przechwytywanie klawiszy nawigacji przez panel edytora</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Ustaw format liczb</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Ustaw kolejność elementów daty</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Włącz/wyłącz sortowanie z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Pokaż/ukryj pasek kart</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Pokaż/ukryj pasek boczny</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Pokaż/ukryj panel pomocniczy</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Pokaż/ukryj otwarte pliki na pasku bocznym</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Pokaż/ukryj foldery na pasku bocznym</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Pokaż/ukryj etykiety wierszy</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Pokaż/ukryj etykiety kolumn</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Pokaż/ukryj panel edytora</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Ustaw indeks pierwszego wiersza</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Ustaw indeks pierwszej kolumny</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Włącz/wyłącz oznaczanie kolumn literami</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Ustaw czcionkę</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Ustaw rozmiar tekstu</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Ustaw motyw</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Włącz/wyłącz cieniowanie co drugiego wiersza</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Włącz/wyłącz cieniowanie co drugiej kolumny</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Włącz/wyłącz wyróżnianie wiersza aktywnej komórki</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Włącz/wyłącz wyróżnianie kolumny aktywnej komórki</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Włącz/wyłącz przyciąganie do wiersza po przewinięciu</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Włącz/wyłącz przyciąganie do kolumny po przewinięciu</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Ustaw język</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Ustaw minimalną liczbę wierszy tabeli</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Ustaw minimalną liczbę kolumn tabeli</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Ustaw liczbę wierszy zapasowych</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Ustaw liczbę kolumn zapasowych</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Ustaw domyślną wysokość wiersza</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Ustaw domyślną szerokość kolumny</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Ustaw maksymalną wysokość wiersza przy autodopasowaniu</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Ustaw maksymalną szerokość kolumny przy autodopasowaniu</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Włącz/wyłącz autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Włącz/wyłącz autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Ustaw liczbę wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Ustaw liczbę kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Włącz/wyłącz wyróżnianie wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Włącz/wyłącz wyróżnianie kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Włącz/wyłącz blokowanie wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Włącz/wyłącz blokowanie kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Pokaż/ukryj panel dolny</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Ustaw wyszukiwarkę</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Ustaw mapę internetową</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Włącz/wyłącz sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Włącz/wyłącz wykrywanie typu importowanego pliku przy otwieraniu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Plik/Wczytaj ponownie</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Plik/Opcje zapisywania</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Plik/Informacje o położeniu pliku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Dane/Przenoszenie</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Dane/Wstawianie</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Dane/Transpozycja</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Dane/Wielkość liter</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Dane/Liczby</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Dane/Data i godzina</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Dane/Usuwanie</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Dane/Sortowanie</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Dane/Duplikowanie</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Dane/Wiele komórek</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Dane/Operacje na tekście</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Dane/Filtr</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Dane/Ukrywanie/pokazywanie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Widok/Rozmiar siatki</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Widok/Nagłówki</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Widok/Rozmiar tabeli</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Tylko w A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>W A i w B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Tylko w B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Porównaj i uzgodnij kolumny - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Kolumna A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Kolumna B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Opcje porównania</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Przycinaj odstępy</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Wybierz pliki i kolumny do porównania.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Cofnij wszystkie zmiany</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Dodaj brakujące kolumny</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Usuń wiersze w A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Usuń wiersze w B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Zaznacz komórki w A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Zaznacz komórki w B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Scal kolumny z A do B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Scal kolumny z B do A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Dodaj kolumny, których nie ma w pliku docelowym</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Usuń wiersze</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zaznacz komórki</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Dodaj komórki do B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Dodaj komórki do A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Scal kolumny do B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Scal kolumny do A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Dodaj kolumny z A, których nie ma w B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Dodaj kolumny z B, których nie ma w A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Wybierz plik i kolumnę zarówno dla A, jak i dla B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Porównywanie kolumn...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Porównanie anulowano.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wczytywanie pliku dla kolumny %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Wczytywanie %1 dla kolumny %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Wczytywanie anulowano.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Porównanie zakończone. Znaleziono %n unikalną wartość.</numerusform>
            <numerusform>Porównanie zakończone. Znaleziono %n unikalne wartości.</numerusform>
            <numerusform>Porównanie zakończone. Znaleziono %n unikalnych wartości.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Brak tabeli do eksportu.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport anulowano.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>Źródło nie jest w formacie JSON ani XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Import anulowano.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Nie można zapisać „%1”.</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wierszu %1, kolumnie %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Tekst kończy się, a %n nawias nie został zamknięty.</numerusform>
            <numerusform>Tekst kończy się, a %n nawiasy nie zostały zamknięte.</numerusform>
            <numerusform>Tekst kończy się, a %n nawiasów nie zostało zamkniętych.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Ciąg znaków rozpoczęty w %1 nie jest zamknięty.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Niepełna wartość true, false lub null w %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Nieoczekiwany znak w %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Tekst JSON nie zawiera żadnej wartości.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Tekst JSON jest pojedynczą wartością, a nie obiektem ani tablicą.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Liczba wierszy tabeli wyniosłaby %L1, a kolumn %L2 (około %3); import zapisuje najwyżej %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Encje dodałyby do tekstu znaki w liczbie %L1; import przyjmuje z encji najwyżej %L2.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Tekst XML nie jest poprawnie sformułowany w wierszu %1, kolumnie %2 (%3); tabela jest pusta.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>W wierszu %2, kolumnie %3 głębokość zagnieżdżenia przekracza %1; import odczytuje zagnieżdżenia najwyżej do głębokości %1.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Do wiersza %2, kolumny %3 nazwy kolumn zajęłyby ponad %1; import przyjmuje najwyżej tyle.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Typ dokumentu deklaruje ponad %L1 atrybutów; import odczytuje najwyżej %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>W wierszu %2, kolumnie %3 element ma ponad %L1 atrybutów; import odczytuje najwyżej %L1 atrybutów jednego elementu.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Wartości domyślne typu dokumentu dodałyby elementom już do wiersza %2, kolumny %3 więcej atrybutów niż %L1; import przyjmuje z wartości domyślnych najwyżej %L1.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Encja %1 zawiera element mający ponad %L2 atrybutów; import odczytuje najwyżej %L2 atrybutów jednego elementu.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Jego elementy mają zbyt wiele atrybutów jak na jego długość: już do wiersza %2, kolumny %3 liczba porównań atrybutów przy odczycie przekroczyłaby %L1; import tekstu tej długości dopuszcza porównań nie więcej niż %L1.</translation>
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
        <translation>Przecinek (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Średnik (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Kreska pionowa (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator jednostek</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Duplikowanie kolumn...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Cofanie duplikowania kolumn...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Folder źródłowy</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Foldery źródłowe</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Inny folder</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Wybierz, gdzie zapisać plik:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Wybierz, gdzie zapisać pliki:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Wybierz format eksportu:</translation>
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
        <translation>Wybierz pliki do eksportu:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Bieżący plik</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Wszystkie otwarte pliki</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>Do tego pliku jest już zapisywana inna tabela z tego eksportu.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Eksportowanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Następujące eksporty zakończyły się powodzeniem:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Następujące eksporty nie powiodły się:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Następujące eksporty zostały anulowane:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Pokaż wyeksportowane pliki w menedżerze plików.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Koniec wiersza</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Standard parsowania</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Parametry rozszerzeń plików</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Poniżej ustaw parametry dla poszczególnych rozszerzeń plików.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Przywróć domyślne parametry</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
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
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Miejsce zapisu:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>To nie jest JSON ani XML. Nie można zaimportować.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (plik lokalny)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Nie można zapisać. Nieprawidłowy typ pliku.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(obcięto)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Ścieżka folderu:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Wymiary pliku:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Tylko do odczytu:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówkowe:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Kolumny nagłówkowe:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Autodopasowanie:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Maks. rozmiar (px):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Pierwszy indeks:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec wiersza:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard parsowania:</translation>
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
        <translation>(bez nazwy)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Wyróżnione</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parametry wczytywania</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Parametry zapisywania</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Wczytaj plik ponownie</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Można wczytać z dowolnym końcem wiersza.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(niezapisany)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Separator może być tylko jednym znakiem ASCII.&lt;br&gt;Można wybrać &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Tabulator&lt;/strong&gt;, &lt;strong&gt;Spacja&lt;/strong&gt; lub &lt;strong&gt;(brak)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Nowa nazwa pliku:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Nazwa pliku nie może być pusta.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln wiersz</numerusform>
            <numerusform>%Ln wiersze</numerusform>
            <numerusform>%Ln wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln kolumna</numerusform>
            <numerusform>%Ln kolumny</numerusform>
            <numerusform>%Ln kolumn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Wiersze %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Kolumny %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Menedżer filtrów</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Ukryte wiersze i kolumny</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Odśwież filtry</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Filtruj zaznaczone kolumny według zawartości zaznaczonych komórek</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Dodaj filtr</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Pokaż wszystkie zakresy (wyczyść listę ukrytych zakresów)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Ukryj zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Ukryj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Dodaj ukryty zakres</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Położenie %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Wzorzec %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>Uwzględniaj wielkość liter (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Wyrażenia regularne (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Tylko całe wyrazy (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Tylko całe komórki (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Szukaj tylko w zaznaczonych komórkach (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Wyróżnij wystąpienia (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Podgląd zamiany (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następne</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Znajdź poprzednie</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Znajdź wszystkie</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Zamień następne</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Zamień poprzednie</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zamień wszystkie</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Nie znaleziono wystąpień tekstu „%1”.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Serwer zdalny odmówił połączenia (serwer nie przyjmuje żądań).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serwer zdalny przedwcześnie zamknął połączenie, zanim cała odpowiedź została odebrana i przetworzona.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Nie znaleziono nazwy hosta zdalnego (nieprawidłowa nazwa hosta).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Przekroczono limit czasu połączenia z serwerem zdalnym.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Operację anulowano przed jej zakończeniem.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Uzgadnianie SSL/TLS nie powiodło się i nie można było nawiązać szyfrowanego kanału.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Połączenie zostało przerwane z powodu odłączenia od sieci. System rozpoczął jednak przełączanie do innego punktu dostępowego. Żądanie należy wysłać ponownie; zostanie przetworzone po przywróceniu połączenia.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Połączenie zostało przerwane z powodu odłączenia od sieci lub niepowodzenia uruchomienia sieci.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Żądanie w tle jest obecnie niedozwolone ze względu na zasady platformy.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Podczas wykonywania przekierowań osiągnięto maksymalny limit. Domyślnie limit wynosi 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Podczas wykonywania przekierowań interfejs dostępu do sieci wykrył przekierowanie z protokołu szyfrowanego (https) na nieszyfrowany (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Wykryto nieznany błąd sieci.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Serwer proxy odmówił połączenia (serwer proxy nie przyjmuje żądań).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Serwer proxy przedwcześnie zamknął połączenie, zanim cała odpowiedź została odebrana i przetworzona.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Nie znaleziono nazwy hosta proxy (nieprawidłowa nazwa hosta proxy).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Przekroczono limit czasu połączenia z serwerem proxy lub serwer proxy nie odpowiedział na czas na wysłane żądanie.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Serwer proxy wymaga uwierzytelnienia, aby obsłużyć żądanie, ale nie zaakceptował podanych danych uwierzytelniających (jeśli je podano).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Wykryto nieznany błąd związany z serwerem proxy.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Odmówiono dostępu do zasobu zdalnego (podobnie jak w przypadku błędu HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Żądana operacja na zasobie zdalnym jest niedozwolona.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Nie znaleziono zasobu zdalnego na serwerze (podobnie jak w przypadku błędu HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Serwer zdalny wymaga uwierzytelnienia, aby udostępnić zasób, ale nie zaakceptował podanych danych uwierzytelniających (jeśli je podano).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Żądanie trzeba było wysłać ponownie, ale się to nie powiodło, na przykład dlatego, że nie można było drugi raz odczytać wysyłanych danych.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Nie można było zrealizować żądania z powodu konfliktu z bieżącym stanem zasobu.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Żądany zasób nie jest już dostępny na serwerze.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Wykryto nieznany błąd związany z zasobem zdalnym.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>Interfejs dostępu do sieci nie może obsłużyć żądania, ponieważ protokół jest nieznany.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Żądana operacja jest nieprawidłowa dla tego protokołu.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Wykryto błąd protokołu (błąd parsowania, nieprawidłowe lub nieoczekiwane odpowiedzi itp.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Serwer napotkał nieoczekiwany stan, który uniemożliwił realizację żądania.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Serwer nie obsługuje funkcji wymaganej do realizacji żądania.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Serwer nie może obecnie obsłużyć żądania.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Wykryto nieznany błąd związany z odpowiedzią serwera.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Przeciągnij i upuść</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>pliki tutaj.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Źródło importu</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Pliki lokalne</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Parametry tabeli</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec wiersza:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard parsowania:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Miejsce zapisu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Zapisz pliki lokalne w folderze źródłowym</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Opcje importu</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Otwórz pliki po zaimportowaniu</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Zachowaj oryginalną strukturę pliku</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Zapisz w folderze</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importowanie...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Następujących źródeł nie można zaimportować, ponieważ nie są w formacie JSON ani XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Nie można było zapisać następujących plików:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Następujące źródła nie zawierają tabeli i nie zostały zaimportowane:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Następujące źródła nie zostały zaimportowane, ponieważ ich tabele byłyby za duże:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Następujących źródeł nie można było odczytać w całości; ich tabele zawierają to, co odczytano:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Pliki JSON (*.json);;Pliki XML (*.xml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wybierz jeden lub więcej plików do otwarcia.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Źródło jest za duże</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>Źródło pod adresem %1 jest za duże do zaimportowania: można pobrać najwyżej %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Wystąpił błąd sieci:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Wybierz jeden lub więcej plików do otwarcia.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Pliki tabel (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Plik %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Plik %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Bez rozszerzenia (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Czy chcesz zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Ten plik jest otwarty w oknie „Porównaj i uzgodnij kolumny”. Zamknięcie pliku usunie go z tego okna.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>W przeciwnym razie zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Plik nie istnieje. Najpierw go zapisz.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Nie można było przenieść pliku.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Nie można było zmienić nazwy pliku.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Czy na pewno chcesz usunąć plik %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Nie usuwaj</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Nie można było usunąć pliku.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Ten plik został zmieniony poza programem.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Czy chcesz wczytać go ponownie?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Niezapisane zmiany w %1 zostaną utracone.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Nie wczytuj</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Plik %1 został usunięty lub przeniesiony przez inny program.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Pozostaw otwarty</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>Ta wersja programu nie wskazuje żadnej strony internetowej.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Polecenia separatora:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Polecenia kodowania:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Polecenia trybu pliku:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Polecenia filtrów:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Polecenia wymiarów tabeli:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Polecenie:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Otwórz lub zamknij pasek boczny (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Otwórz lub zamknij właściwości pliku (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Otwó&amp;rz ostatnio używany plik</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>W&amp;czytaj ponownie</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opcje zapis&amp;ywania</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Informacje o położeniu pli&amp;ku</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>D&amp;ane</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Przenoszenie</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Wstawianie</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Transpozycja</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>Wielkość &amp;liter</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>Li&amp;czby</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Data i godzina</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Usuwanie</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortowanie</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Dupl&amp;ikowanie</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>Wiele ko&amp;mórek</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>&amp;Operacje na tekście</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtr</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Uk&amp;rywanie/pokazywanie</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Zaznaczenie</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>Wy&amp;szukiwanie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Rozmiar tabeli</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Rozmiar &amp;siatki</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Nagłówki</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>Przej&amp;dź</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Pre&amp;ferencje</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Nowy plik jest duży (%1 MB).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Jak chcesz go otworzyć?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Tryb &amp;edycji</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nie otwieraj</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Ten plik jest duży (%1 MB).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Czy chcesz otworzyć go w trybie tylko do odczytu?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Otwórz w trybie &amp;tylko do odczytu</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Otwórz w trybie &amp;edycji</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>Nie można uruchomić „%1”.</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Żaden program nie mógł otworzyć %1: środowisko pulpitu nie ma dla niego programu obsługi, a ani $VISUAL, ani $EDITOR nie wskazuje edytora (wraz z emulatorem terminala, w którym można go uruchomić). Wybierz go poleceniem „Ustaw edytor tekstu”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>Nie można uruchomić „%1”, aby otworzyć %2 w %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>Wybrane polecenie CLI nie ma składni.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Polecenie CLI nie zostało uruchomione: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Terminal jest zajęty wykonywaniem innego polecenia.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Filtry: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Edytowalny</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Separator: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Separatory (wczytywanie, zapisywanie): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Zaznaczenie: %1 x %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Długość komórki: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Wybierz czcionkę:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Wybierz motyw:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Wybierz język:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Teksty oddziel spacjami.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Tekst zawierający spacje ujmij w podwójny cudzysłów.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;W tekście zawierającym podwójny cudzysłów użyj \ jako znaku ucieczki (tj. \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Dla liczb: pierwsza liczba to wartość początkowa, a druga to krok.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Ten sam tekst dla wszystkich komórek.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Inny tekst dla każdej komórki.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Wybierz sposób dopisania na początku:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Wybierz sposób dopisania na końcu:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Dopisz na początku następujący tekst:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Dopisz na końcu następujący tekst:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Wypełnij zaznaczone komórki serią:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Dopisz na końcu następującą serię:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Dopisz na początku następującą serię:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Pierwszy numer ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Wymagana liczba całkowita.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Zachowanie po zmianie pliku poza programem:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Wczytaj ponownie automatycznie.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Zapytaj, co zrobić.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Zignoruj (nic nie rób).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Kolejność elementów daty:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Miesiąc dzień rok</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>Dzień miesiąc rok</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Rok miesiąc dzień</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Format liczb:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Kropka dziesiętna</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(bieżący plik)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Wstaw nowe kolumny</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Zastąp istniejące kolumny</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Wybierz plik, do którego zapisać dane:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Wybierz plik, z którego pobrać dane:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Naciśnij Enter, aby wybrać bieżący plik.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Podaj docelową kolumnę kluczową:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Podaj źródłową kolumnę kluczową:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Aby wybrać pierwszą kolumnę, pozostaw pole puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Aby wybrać zaznaczoną kolumnę, pozostaw pole puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Podaj źródłowe kolumny wartości:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Aby wybrać wszystkie kolumny oprócz kluczowej, wpisz *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Podaj docelową kolumnę wartości:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Aby wybrać pierwszą kolumnę po kolumnie kluczowej, pozostaw pole puste i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Czy chcesz wstawić nowe kolumny, czy zastąpić istniejące?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Podaj zakres lub wartości do losowania:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Wskazówki:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Naciśnij Enter, aby losować od 0 do 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Wpisz jedną liczbę, aby losować z zakresu od 0 do tej liczby.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Zakres: oddziel minimum i maksimum znakiem &lt;b&gt;-&lt;/b&gt;. Przykład: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Pojedyncze wartości: oddziel przecinkiem lub spacją. Przykład: &lt;b&gt;1,3,5&lt;/b&gt; lub &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Można łączyć zakresy i pojedyncze wartości. Przykład: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Można też podać kilka zakresów. Przykład: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Liczby są losowane z rozkładu jednostajnego.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Naciśnij Enter, aby losować od 0.0 do 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Wpisz jedną liczbę, aby losować z zakresu od 0.0 do tej liczby.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Zakres: oddziel minimum i maksimum znakiem &lt;b&gt;-&lt;/b&gt;. Przykład: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Pojedyncze wartości: oddziel przecinkiem lub spacją. Przykład: &lt;b&gt;1.2,3.6,5&lt;/b&gt; lub &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Można podać kilka zakresów. Przykład: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Nie można łączyć zakresów i pojedynczych wartości. W takim przypadku pojedyncze wartości zostaną pominięte.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Na przykład przecinek lub spacja.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Aby nie używać separatora, naciśnij Enter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby użyć znaku nowego wiersza, wpisz &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby użyć tabulatora, wpisz &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Wpisz separator:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby pozostawić pierwsze 4 znaki, wpisz &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby pozostawić wszystko oprócz ostatnich 4 znaków, wpisz &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Wpisz indeks:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Podaj jeden prawidłowy indeks.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby pozostawić ostatnie 4 znaki, wpisz &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby pozostawić wszystko oprócz pierwszych 4 znaków, wpisz &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Liczby oddziel spacjami.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Indeksy:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Liczby dodatnie to indeksy liczone od lewej (pierwszy znak ma indeks 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Liczby ujemne to indeksy liczone od prawej (ostatni znak ma indeks -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Liczba znaków:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Liczby dodatnie pozostawiają znaki na prawo od indeksu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Liczby ujemne pozostawiają znaki na lewo od indeksu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Przykład: wpisano &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Przykład: wpisano &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Przykład: wpisano &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Wpisz indeks i liczbę znaków:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Podaj dwie liczby: indeks i liczbę znaków.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Format wykryty automatycznie</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Format niestandardowy</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Przykład: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Format ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Przykład: 2020-04-10T08:57:02Z (T i Z opcjonalne, milisekundy dozwolone)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Format ISO 8601 (tylko data)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Przykład: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Czas uniksowy (sekundy)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Przykład: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Czas uniksowy (milisekundy)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Przykład: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Format Excela</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Przykład: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Przykład: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Rok: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Miesiąc: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;Dzień: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Godzina: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, tylko zegar 24-godzinny), &lt;b&gt;HH&lt;/b&gt; (05, tylko zegar 24-godzinny)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Minuty: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Sekundy: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Ułamki sekund: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Milisekundy: &lt;b&gt;z&lt;/b&gt; lub &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; lub &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; lub &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Tekst, który nie ma być interpretowany, ujmij w podwójny cudzysłów. Znak ucieczki to \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Wybierz format źródłowy:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Naciśnij Enter, aby użyć formatu wykrytego automatycznie.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Podaj nowy format daty:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Podaj bieżący format daty:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Przykład: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Wskazówki (przykładowa data/godzina to chwila obecna, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Wybierz format docelowy:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Naciśnij Enter, aby podać format niestandardowy.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Wybierz bieżący format daty/godziny:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Przykład: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Przykład: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Podaj format daty/godziny:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Zakłada się, że liczby są obecnie w przeciwnym formacie.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Przykład: 42137.24 lub 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Przykład: 42137,24 lub 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Podaj własną domenę</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Wybierz domenę map:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Wybierz domenę wyszukiwarki:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Na przykład domena krajowa, taka jak google.pl/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Na przykład domena krajowa, taka jak google.pl</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Podaj własną domenę map:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Podaj własną domenę wyszukiwarki:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Przykład: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Można dołączyć zasób i klucz parametru: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Jeśli go nie podasz, przyjmowane jest &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;Można też podać &lt;b&gt;https://&lt;/b&gt; i &lt;b&gt;www.&lt;/b&gt; na początku.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Ustaw kodowanie:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Wybierz opcję parsowania:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Ustaw koniec wiersza:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Ustaw separator:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Separator może być tylko jednym znakiem ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Aby nie używać separatora, naciśnij Enter. Wszystkie dane pojawią się w kolumnie 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby użyć tabulatora, wpisz &lt;b&gt;\t&lt;/b&gt; lub &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Aby użyć spacji, wpisz spację, &lt;b&gt;\s&lt;/b&gt; lub &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Nazwa duplikatu pliku:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Wybierz nazwę inną niż oryginalna.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Nie można było skopiować pliku.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Otwórz ostatnio używany plik:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Zmień nazwę pliku:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Dodaj nowy filtr</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Edytuj filtr:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Wyczyść filtr:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; to znak wieloznaczny. Przykład: &lt;b&gt;abc*&lt;/b&gt; pasuje do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; i &lt;b&gt;&amp;&lt;/b&gt; to operatory LUB oraz I. Przykład: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; pasuje do &lt;b&gt;def123abc&lt;/b&gt; lub &lt;b&gt;ghi&lt;/b&gt;, ale nie do &lt;b&gt;abc&lt;/b&gt; ani &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NIE) pasuje tylko do fraz, które nie spełniają warunku. Przykład: &lt;b&gt;!*abc*&lt;/b&gt; pasuje do &lt;b&gt;def&lt;/b&gt;, ale nie do &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; i &lt;b&gt;&amp;gt;&lt;/b&gt; oznaczają MNIEJSZE NIŻ i WIĘKSZE NIŻ. Przykład: &lt;b&gt;&amp;lt;50&lt;/b&gt; pasuje do &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; i &lt;b&gt;&amp;gt;=&lt;/b&gt; oznaczają MNIEJSZE LUB RÓWNE i WIĘKSZE LUB RÓWNE.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;&amp;lt;=50&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;30&lt;/b&gt;, ale nie do &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;50+&lt;/b&gt; pasuje do &lt;b&gt;50&lt;/b&gt; i &lt;b&gt;70&lt;/b&gt;, ale nie do &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; między dwiema liczbami pasuje do liczb MIĘDZY nimi (włącznie).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Przykład: &lt;b&gt;0-10&lt;/b&gt; pasuje do &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; i &lt;b&gt;10&lt;/b&gt;, ale nie do &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; jako pierwszy znak włącza wyrażenia regularne i wyłącza całą powyższą składnię.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; to znak ucieczki. Służy do dopasowania powyższych znaków (tj. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; lub &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Uwaga: znak &lt;b&gt;#&lt;/b&gt; trzeba poprzedzić znakiem ucieczki tylko wtedy, gdy jest pierwszym znakiem.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Poza wyrażeniami regularnymi wielkość liter nie ma znaczenia. Spacje przed tekstem filtru i po nim są pomijane.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; lub &lt;b&gt;G&lt;/b&gt; -&gt; kolumna G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; lub &lt;b&gt;row25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Kolumna lub wiersz do filtrowania:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Kolumna lub wiersz:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Kolumna </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Kolumny </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Wiersz </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Wiersze </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Wiersze/kolumny do ukrycia:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; lub &lt;b&gt;r25&lt;/b&gt; -&gt; wiersz 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; lub &lt;b&gt;row1-5&lt;/b&gt; -&gt; wiersze 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; lub &lt;b&gt;A&lt;/b&gt; -&gt; kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; wiersze 1-5, kolumny A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; lub &lt;b&gt;column 8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; lub &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolumny 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; wiersze 1-5, kolumny 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; kolumny A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; kolumny A, C i E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; lub &lt;b&gt;column 8&lt;/b&gt; -&gt; kolumna 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; lub &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; kolumny 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; lub &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; kolumny 1, 3 i 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; wiersze 1, 3 i 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Przejdź do komórki:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Przejdź do kolumny:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Przejdź do pliku:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Zamknij folder:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Wymagana liczba całkowita równa 0 lub większa.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Wymagana liczba całkowita równa 1 lub większa.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Wymagana liczba całkowita od %1 do %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Wymagana liczba od %1 do %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Ustaw domyślną szerokość kolumny:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Nieprawidłowa szerokość kolumny. Podaj wartość większą od 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Ustaw domyślną wysokość wiersza:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Nieprawidłowa wysokość wiersza. Podaj wartość większą od 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Min. rozmiar pliku (MB), od którego pytać o tryb tylko do odczytu:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Minimalna liczba kolumn tabeli:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Minimalna liczba wierszy tabeli:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Liczba kolumn zapasowych:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Liczba wierszy zapasowych:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Rozmiar tekstu (liczba całkowita):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Ustaw maksymalną szerokość kolumny:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Nieprawidłowa maksymalna szerokość kolumny. Podaj wartość większą od 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Ustaw maksymalną wysokość wiersza:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Nieprawidłowa maksymalna wysokość wiersza. Podaj wartość większą od 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Ustaw szerokość zaznaczonych kolumn:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Ustaw wysokość zaznaczonych wierszy:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Indeks pierwszej kolumny:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Indeks pierwszego wiersza:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Liczba kolumn nagłówkowych:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Liczba wierszy nagłówkowych:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Liczba miejsc po przecinku:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Łączna liczba cyfr:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Przenieś do komórki:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Można też przeciągnąć komórki w inne miejsce lewym przyciskiem myszy z wciśniętym klawiszem Shift.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Przenieś na lewo od kolumny:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Przenieś nad wiersz:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Zaznacz do komórki:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; wiersz 25, bieżąca kolumna</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; lub &lt;b&gt;8a&lt;/b&gt; -&gt; wiersz 8, kolumna A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; lub &lt;b&gt;ab25&lt;/b&gt; lub &lt;b&gt;ab, 25&lt;/b&gt; -&gt; wiersz 25, kolumna AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; lub &lt;b&gt;r25&lt;/b&gt; lub &lt;b&gt;row25&lt;/b&gt; -&gt; wiersz 25, bieżąca kolumna</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;col8&lt;/b&gt; -&gt; kolumna 8, bieżący wiersz</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; lub &lt;b&gt;r25, c8&lt;/b&gt; lub &lt;b&gt;c8 25&lt;/b&gt; -&gt; wiersz 25, kolumna 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Tabela nie może się powiększyć o tyle wierszy lub kolumn.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Liczba wierszy (lub kolumn - zob. przykłady poniżej):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Liczba kolumn (lub wierszy - zob. przykłady poniżej):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 wierszy</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; lub &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 kolumn</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 kolumn</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; lub &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 wierszy</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(nie określono układu)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Liczba wierszy:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Duplikuj zawartość komórek do:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Podziel według separatora</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Podziel według indeksów</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Wybierz sposób podziału:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Wpisz separator:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Na przykład przecinek lub spacja. Naciśnij Enter, aby nie używać separatora.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Bez separatora każdy znak trafi do osobnej komórki.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Wpisz indeksy:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Przykład: wpisano &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Podaj prawidłowy indeks (lub indeksy).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Tryb &amp;tylko
do odczytu</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n komórka</numerusform>
            <numerusform>%n komórki</numerusform>
            <numerusform>%n komórek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln wiersz</numerusform>
            <numerusform>%Ln wiersze</numerusform>
            <numerusform>%Ln wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n kolumna</numerusform>
            <numerusform>%n kolumny</numerusform>
            <numerusform>%n kolumn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln kolumna</numerusform>
            <numerusform>%Ln kolumny</numerusform>
            <numerusform>%Ln kolumn</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Zaznaczenie: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Zaznaczenie: %1, %2</translation>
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
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; i &lt;b&gt;-&lt;/b&gt; po liczbie również oznaczają WIĘKSZE LUB RÓWNE i MNIEJSZE LUB RÓWNE.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>Symbol zastępczy %1 nie może wystąpić w bloku here-document z ogranicznikiem w cudzysłowie, bo nie zostałby tam rozwinięty; zapisz ogranicznik bez cudzysłowu.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>Symbol zastępczy %1 zawiera znak NUL, którego żadne polecenie nie może otrzymać.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>Symbol zastępczy %1 zawiera %2 KiB, czyli więcej, niż może otrzymać zagnieżdżona powłoka (%3 KiB).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>Symbol zastępczy %1 występuje w bloku here-document przekazanym potokiem do następnego polecenia, które może odczytać go jako kod; zapisz potok i jego powłokę w wierszu, w którym zaczyna się blok here-document.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>Symbol zastępczy %1 występuje w skrypcie dołączonym do opcji programu %2; zapisz opcję i jej skrypt jako dwa osobne słowa, jak w -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>Symbol zastępczy %1 trafiłby do powłoki, którą %2 uruchamia bez środowiska, więc jego zmienna %3 byłaby tam pusta.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>Symbol zastępczy %1 występuje w podstawieniu polecenia w skrypcie powłoki zagnieżdżonym w innym zagnieżdżonym skrypcie, gdzie zostałby wykonany jako kod; przekaż podstawienie powłoce, która wykonuje ten skrypt.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Przecinek (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Średnik (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Dwukropek (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Kreska pionowa (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Kropka (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Łącznik (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Ukośnik (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Ukośnik odwrotny (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Separator jednostek</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(nie wybrano wiersza ani kolumny)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>Wartość symbolu zastępczego %1 nie jest liczbą całkowitą, a %2 odczytuje ją jako wyrażenie arytmetyczne lub nazwę zmiennej, gdzie a[$(command)] wykonuje polecenie; może tam wystąpić tylko liczba całkowita.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>Symbol zastępczy %1 trafiłby do powłoki, którą %2 uruchamia na innym komputerze; ta powłoka odczytałaby go jako kod i nie otrzymuje wartości.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>Symbol zastępczy %1 występuje w miejscu, w którym nie wiadomo, czy %2 traktuje go jako dane, więc %2 mógłby odczytać wartość jako kod lub nazwę. Program może zamiast tego odczytać ją ze swojego środowiska, na przykład: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>Symbol zastępczy %1 trafia do programu %2 przez standardowe wejście, a nie wiadomo, czy %2 odczytuje wejście jako dane, więc mógłby wykonać wartość jako kod. Program może zamiast tego odczytać ją ze swojego środowiska, na przykład: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>Symbol zastępczy %1 występuje w nazwie polecenia, więc wartość wybierałaby uruchamiany program. Podaj w poleceniu nazwę programu, a wartość przekaż mu jako argument.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid nie może z pewnością ustalić, jak powłoka odczytuje %1, więc nie umieszcza symbolu zastępczego %2 w tym poleceniu, gdzie wartość mogłaby zostać wykonana jako kod. Użyj %2 poza %1 albo zapisz polecenie bez %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Polecenie CLI nie zostało uruchomione; powód widać na karcie „Terminal”.</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>Wartość symbolu zastępczego %1 zaczyna się od „%3”, więc %2 może ją odczytać jako opcję lub operator. Jako dane traktowana jest tam tylko wartość, która zaczyna się od litery, cyfry, /, ., _ lub ~ albo stoi po --, którym %2 kończy opcje. Program może też odczytać ją ze swojego środowiska, na przykład: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>Symbol zastępczy %1 trafiłby do zmiennej środowiskowej %2, którą programy tego polecenia mogą odczytać jako wiersz polecenia. Otrzymują one wartość jako %3; tam, gdzie zmienna traktuje ją jako dane, należy napisać &quot;$%3&quot; w apostrofach:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>Symbol zastępczy %1 występuje tam, gdzie %2 uruchamia to, co wskazuje wartość, jako skrypt lub polecenie, więc wartość wybierałaby uruchamiany kod. Należy wskazać skrypt w poleceniu i pozwolić mu odczytać wartość ze środowiska, na przykład: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Nie udało się zapisać wyniku scalania: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowano.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wybierz co najmniej dwa pliki do scalenia.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>Przy tej konfiguracji scalania nie powstał żaden wiersz.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Scalanie wymaga co najmniej dwóch prawidłowych plików.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Nie udało się utworzyć pliku wynikowego scalania: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>folder tymczasowy nie istnieje</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Nie udało się dokończyć pliku wynikowego scalania: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Scal pliki - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Pliki do scalenia</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Opcje scalania</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Dodaj co najmniej dwa pliki, aby rozpocząć konfigurowanie scalania.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Kolumny (zaznacz kolumny kluczowe)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Parametry bieżącego pliku</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard parsowania:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Wiersze nagłówkowe:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Podgląd bieżącego pliku</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Wybór rekordów</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Zaznacz co najmniej jedną kolumnę kluczową, aby włączyć tę opcję.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Suma zbiorów</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Część wspólna</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Kolejność wierszy</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>Według kolejności plików na liście</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Konflikty kolumn</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Uwzględnij wszystkie kolumny</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Wybierz jedną</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Specjalna obsługa liczb</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Przyrostek</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Rozdziel znakiem:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Preferowany plik</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Pierwsza niepusta</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozstęp</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Podgląd bieżącego pliku - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (obcięto)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Dodaj co najmniej dwa pliki, aby zobaczyć podgląd scalania.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Błąd podglądu: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Ostateczny wynik może wyglądać inaczej, ponieważ na potrzeby podglądu pliki zostały obcięte)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Podgląd zaktualizowany.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Wybierz co najmniej dwa pliki do scalenia.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Scalanie...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Scalanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Scalanie plików...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowano.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Anulowanie scalania...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 nie jest obsługiwanym typem pliku.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 jest już na liście.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Dodano %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Dodaj pliki do scalenia</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Wybierz spośród otwartych kart, ostatnio używanych plików lub folderów z paska bocznego.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Obsługiwane pliki (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Wybierz pliki do scalenia</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Usuń ten plik</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Usunięto %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Następujący plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Następujące pliki już istnieją. Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nie zastępuj</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Dodaj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Zamień nagłówki z lewej i u góry</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Nagłówki z lewej</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Nagłówki u góry</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Wariancja</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Miary</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Obliczanie tabeli przestawnej...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Ta tabela przestawna jest za duża do wyświetlenia (wiersze: %1, kolumny: %2).&lt;br&gt;Wybierz kolumny nagłówków o mniejszej liczbie różnych wartości.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Obliczanie tabeli przestawnej zostało przerwane.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Wypełnij jedną z list nagłówków oraz listę Dane, aby zobaczyć tabele.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Wypełnij listę Dane, aby zobaczyć tabele.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Wypełnij listę Nagłówki z lewej lub Nagłówki u góry, aby zobaczyć tabele.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Użyj przycisku &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Dodaj zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Wybierz co najmniej jedną miarę.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Wybierz też co najmniej jedną miarę.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Preferencje - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Opcje rozszerzeń plików</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Drukowanie - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Nie udało się utworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Sprawdź, czy folder istnieje i czy masz w nim uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Drukowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Nie udało się rozpocząć drukowania.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Sprawdź połączenie i ustawienia drukarki.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>Utworzono PDF</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Plik PDF został utworzony.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Czy chcesz otworzyć plik, czy folder, w którym się znajduje?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Ustawienia strony</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Rozmiar strony:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marginesy:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Plik wyjściowy:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Liczba kopii:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortuj kopie</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrotna kolejność</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Druk dwustronny:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Zakres wydruku</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Drukuj wszystko</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Zakres stron:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Przykład: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Tylko zaznaczenie:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Opcje CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Wiersze nagłówkowe</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Kolumny nagłówkowe</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Etykiety wierszy</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Etykiety kolumn</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Linie siatki wierszy</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Linie siatki kolumn</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>W pionie</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>W poziomie</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>Wierszami</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>Kolumnami</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Nazwa pliku jako tytuł</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Numery stron</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Nagłówki:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etykiety:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Linie siatki:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Wyśrodkuj na stronie:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Kolejność stron:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Inne:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Pliki PDF (*.pdf);;Wszystkie pliki (*)</translation>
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
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetry</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Długa krawędź (pionowa)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Krótka krawędź (pozioma)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Drukuj do pliku (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Kolumny zawierają zbyt dużo tekstu, aby je porównać.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Nie wybrano pliku dla kolumny A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Nie wybrano kolumny dla A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Nie wybrano pliku dla kolumny B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Nie wybrano kolumny dla B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Podział anulowano.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Nie udało się zapisać pliku części: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Brak tabeli źródłowej do podziału.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Nie podano folderu wyjściowego.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Nie można utworzyć folderu wyjściowego: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Podział nie utworzył żadnych plików.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>W tym miejscu istnieje już plik. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Nie zastępuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Edytowalny</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Zachowywane</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Niezachowywane</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Bez uwzględniania wielkości liter</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Widoczne</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Cieniowane</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Bez cieniowania</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Wyróżnione</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Bez wyróżnienia</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Przyciągaj</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Nie przyciągaj</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Autodopasowanie</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Bez autodopasowania</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Niezablokowane</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Wykrywaj</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Nie wykrywaj</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Autodopasowanie szerokości kolumn</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Autodopasowanie wysokości wierszy</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Sortowanie z uwzględnieniem wielkości liter</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Kolejność elementów daty</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Domyślna szerokość kolumny</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Domyślna wysokość wiersza</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Wykrywanie typu importowanego pliku przy otwieraniu</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Przechwytywanie klawiszy nawigacji przez panel edytora</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Indeks pierwszej kolumny</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Indeks pierwszego wiersza</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Blokowanie kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Blokowanie wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Wyróżnianie kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Wyróżnianie wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Wyróżnianie kolumny aktywnej komórki</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Wyróżnianie wiersza aktywnej komórki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Maksymalna szerokość kolumny przy autodopasowaniu</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Maksymalna wysokość wiersza przy autodopasowaniu</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Minimalna liczba kolumn tabeli</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Minimalna liczba wierszy tabeli</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Minimalny rozmiar pliku dla pytania o tryb tylko do odczytu (MB)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Format liczb</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Liczba kolumn zapasowych</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Liczba wierszy zapasowych</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Liczba kolumn nagłówkowych</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Liczba wierszy nagłówkowych</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Mapa internetowa</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Zachowanie po zmianie pliku poza programem</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Usuwanie zbędnych wierszy/kolumn przy zapisywaniu pliku</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Oznaczanie kolumn literami</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Zachowywanie sortowania i filtrów po ponownym wczytaniu pliku</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Zapisywanie po każdej edycji</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Zapisywanie z końcowymi separatorami</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Cieniowanie co drugiej kolumny</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Cieniowanie co drugiego wiersza</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Wyświetlanie etykiet kolumn</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Wyświetlanie etykiet wierszy</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Wyświetlanie paska kart</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Przyciąganie do kolumny po przewinięciu</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Przyciąganie do wiersza po przewinięciu</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Domyślny program środowiska pulpitu</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Nie wybrano programu: plik otworzy program przypisany w środowisku pulpitu.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 w terminalu</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Nie wybrano programu, a środowisko pulpitu nie ma programu obsługi: plik otworzy %1 ($VISUAL lub $EDITOR) w %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Nie znaleziono edytora</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Nie wybrano programu, środowisko pulpitu nie ma programu obsługi, a ani $VISUAL, ani $EDITOR nie wskazuje edytora: wybierz program za pomocą przycisku.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Ustawienia globalne</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Ustawienia globalne działają natychmiast we wszystkich plikach.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Domyślne ustawienia tabel</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Domyślne ustawienia tabel dotyczą tylko nowo otwieranych plików.&lt;br&gt;Aby zmienić ustawienia bieżącego pliku, użyj panelu Właściwości pliku.</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Przywróć domyślne ustawienia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Wczytaj ponownie automatycznie.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Zapytaj, co zrobić.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Zignoruj (nic nie rób).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Kropka dziesiętna (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Przecinek dziesiętny (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Poleceniu można przypisać kilka skrótów, oddzielając je znakiem |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Przywróć domyślne skróty</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Tworzenie listy plików...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Tworzenie listy plików... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwarte pliki</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Ukryj pasek boczny</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Pokaż otwarte pliki</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Ukryj otwarte pliki</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Pokaż foldery</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Ukryj foldery</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Sortowanie...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Anulowanie cofania sortowania...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Anulowanie sortowania...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Cofanie sortowania...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(spacja)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(w nawiasach)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Podziel plik - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Podział nie powiódł się</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Nieprawidłowe ustawienia podziału</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Ustawienia podziału są nieprawidłowe. Jeśli będziesz kontynuować, nie nastąpi żaden podział (dotyczy: %1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Następujące pliki już istnieją:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Zastąp go</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Zastąp je</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Dodaj numer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Brak dostępnej tabeli źródłowej.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Nie można wykonać podziału.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nie zapisano:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Podział nie utworzył żadnych plików.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Dzielenie pliku...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Równy podział</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Określone zakresy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Znaczniki podziału</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Liczba plików</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Wierszy na plik</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Rozmiar pliku (w przybliżeniu)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Kolumn na plik</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Wiersze początkowe (oddziel spacją lub przecinkiem):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Kolumny początkowe (oddziel spacją lub przecinkiem):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Przykład: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Jeśli 0 nie ma na liście, jest dodawane automatycznie.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Użyj zaznaczonych wierszy</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Użyj zaznaczonych kolumn</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Grupuj według kolumny:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Grupuj według wartości</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Przy każdej zmianie</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Połącz wpisy o tej samej wartości</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Grupuj według pierwszej litery</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Określ jawnie (oddziel spacją lub przecinkiem)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Liczba liter na grupę</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Liczba części</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Grupuj według wartości liczbowej</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolumna:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Puste wiersze</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Reguła</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Zawiera</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Parametry plików</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Przejmij parametry pliku oryginalnego</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Koniec wiersza:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Standard parsowania:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Nazwy plików</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Numerowane</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>Wierszami</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>Kolumnami</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>Według indeksów wierszy/kolumn</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>Według grup</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Gdzie umieścić dodany tekst</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Przyrostek</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Po zakończeniu</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Otwórz pliki po podziale</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Liczba podziałów wierszy</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Liczba podziałów kolumn</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Wybierz kolumnę</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Wpisz nazwę kolumny:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Liczba wartości</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Wariancja</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20. percentyl</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40. percentyl</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60. percentyl</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80. percentyl</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Nazwa kolumny</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Ukryj kolumny bez danych</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Te same kolumny</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Zaznaczone kolumny</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Wszystkie kolumny</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Zaznaczone komórki</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Zaznaczenie według kolumn</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Obliczanie statystyk...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Czy chcesz zapisać zmiany w %1?
W przeciwnym razie zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Czy chcesz zapisać zmiany w %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Suma: -      Średnia: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Suma: %1      Średnia: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Otworzyć wszystkie wyszukiwania (%1)?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Nie znaleziono prawidłowych adresów e-mail.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Otworzyć wszystkie łącza (%1)?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Otworzyć plik lokalny %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Tabela nie może się powiększyć na tyle, by zmieścić wklejone komórki.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Zamienianie...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Wyszukiwanie zduplikowanych wierszy...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Wyszukiwanie zduplikowanych kolumn...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Kopiuj całe wyjście</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Kopiuj ostatnie polecenie + wyjście</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Kopiuj historię poleceń</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Wyczyść historię poleceń</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Zakończ działające polecenie</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Rozpocznij nową sesję terminala</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Przejdź do folderu bieżącego pliku</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Zapisz wyjście...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Otwórz katalog roboczy</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Kopiuj ścieżkę katalogu roboczego</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Zapisz wyjście terminala</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Zapisywanie nie powiodło się</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Nie można zapisać wyjścia terminala w pliku %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Nie znaleziono katalogu roboczego</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Katalog roboczy %1 nie istnieje.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Analiza pliku - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Brak poleceń do edycji.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Brak poleceń do duplikowania.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Wybierz polecenie CLI do uruchomienia:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Brak poleceń do uruchomienia.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Wybierz polecenie CLI do usunięcia:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Brak poleceń do usunięcia.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Wygląda na to, że to plik %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Czy chcesz go zaimportować?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Następujące pliki można zaimportować.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Czy chcesz je zaimportować?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Nie importuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>To jest duży plik.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Wczytywanie może chwilę potrwać.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Czy na pewno chcesz otworzyć okno eksportu?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Wczytywanie może chwilę potrwać, a wydruk może zużyć dużo papieru.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Czy na pewno chcesz otworzyć okno drukowania?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Nie otwieraj</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Scalanie nie dało wyniku.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Scalanie anulowano.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Scalanie nie utworzyło tabeli.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Scalanie zakończone.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Nie udało się otworzyć wyniku scalania.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Otwieranie scalonej tabeli...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Samouczek - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Przywróć plik</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Zamknij samouczek</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Cała tabela</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Zaznaczone wartości</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Ta sama kolumna</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Zaznaczona kolumna</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Tylko zaznaczone wartości</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Bez zaznaczonych wartości</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Usuń filtr</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Używaj separatorów tysięcy</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Pomiń puste komórki</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Odśwież dane</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Obliczanie unikalnych wartości...</translation>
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
        <translation>ISO 8859-1 (zachodnioeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (środkowoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (południowoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (północnoeuropejskie)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (łacińskie/cyrylica)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (łacińskie/arabskie)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (łacińskie/greckie)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (łacińskie/hebrajskie)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (tureckie)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (nordyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (bałtyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (celtyckie)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (południowo-wschodnioeuropejskie)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (środkowoeuropejskie)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (cyrylica)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (zachodnioeuropejskie, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (greckie)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (tureckie)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (hebrajskie)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (arabskie)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (bałtyckie)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (wietnamskie)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (koreańskie)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (koreańskie)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (japońskie)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (japońskie)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (japońskie)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (chińskie)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (chińskie)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (chińskie)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (ukraińskie)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (rosyjskie)</translation>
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
        <translation>Separator rekordów</translation>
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
        <translation>Nieprawidłowy standard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Wczytuj ponownie</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niezdefiniowany</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowe</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Polecenia CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Menedżer filtrów</translation>
    </message>
</context>
</TS>
