<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Версія %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Подяки:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Файли бібліотеки включено. &lt;a href=&quot;%2&quot;&gt;Вихідний код тут&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Посилання&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Аналіз файлу</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Зараз немає доступних оновлень.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Версія %1 доступна для завантаження.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Більше не сповіщати про цю версію під час запуску.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Перевірка оновлень - помилка мережі</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Застосування фільтрів...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Скасування фільтрів...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Журнал змін - %1</translation>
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
        <translation>Скинути осі до типових</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Зберегти як файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Перемкнути поділки X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Перемкнути сітку X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Перемкнути поділки Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Перемкнути сітку Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показати легенду</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Помилка друку</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Не вдалося почати друк.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>Не вдалося прочитати %1. Його збережено як %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Не вдалося зберегти команди CLI у %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Команду CLI «%1» збережено, але в такому вигляді її не буде виконано: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Кількість полів</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Кількість непорожніх полів</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Кількість порожніх полів</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Відсоток непорожніх полів</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Мінімальна довжина поля</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Максимальна довжина поля</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Тип даних</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Назва стовпця</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Ті самі стовпці</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Усі стовпці</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Виконання аналізу...</translation>
    </message>
</context>
<context>
    <name>ColumnPickerWidget</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Файл не вибрано</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Вибрати зі списку</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточний файл</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Вибрати стовпець</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Підтримувані файли (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Виберіть з відкритих вкладок, нещодавніх файлів або тек бічної панелі.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введіть назву стовпця:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Попередній перегляд - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (показано %1 з %2 рядків)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Новий файл</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Нове ві&amp;кно</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити &amp;теку</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Відкрити нещодавній &amp;файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>&amp;Зберегти файл</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Зберегти файл &amp;як</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Зберегти видимі &amp;дані як</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Зберегти всі файли</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>З&amp;акрити файл</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Закрити всі файли</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Закрити теку</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Д&amp;рук</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>&amp;Імпорт з JSON або XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>&amp;Експорт у JSON або XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезавантажити файл</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Перезавантажити файл з іншими параметрами</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Задати параметри збереження файлу</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Копіювати шлях до файлу в буфер обміну</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Копіювати шлях до теки в буфер обміну</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Копіювати ім&apos;я файлу в буфер обміну</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Об&apos;єднати файли</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Розділити файл</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Д&amp;ублювати файл</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Перемістити файл</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Перейменувати файл</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Вида&amp;лити файл</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>&amp;Показати файл у файловій системі</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Відкрити зовнішній тер&amp;мінал у теці файлу</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Відкрити файл у текстовому редакторі</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>В&amp;ийти</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>Ви&amp;різати клітинки</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Копіювати клітинки</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Копіювати клітинки із заголовком</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>&amp;Вставити клітинки</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>Ре&amp;дагувати виділену клітинку</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>&amp;Завершити редагування</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Перемістити вміст клітинок вгору</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Перемістити вміст клітинок вниз</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Перемістити вміст клітинок ліворуч</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Перемістити вміст клітинок праворуч</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Перемістити рядки вгору</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Перемістити рядки вниз</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Перемістити стовпці ліворуч</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Перемістити стовпці праворуч</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Перемістити вміст клітинок до ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Перемістити рядки безпосередньо над рядком ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Перемістити стовпці ліворуч від стовпця ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Вставити рядки вище</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Вставити стовпці ліворуч</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Вставити рядки нижче</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Вставити стовпці праворуч</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Вставити рядки вище кілька разів</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Вставити стовпці ліворуч кілька разів</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Вставити клітинки, зсунути решту рядка праворуч</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Вставити клітинки, зсунути решту стовпця вниз</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Транспонувати таблицю</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Транспонувати виділені клітинки</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Верхній регістр</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Нижній регістр</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Кожне слово з великої літери</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Верблюжий регістр з великої літери</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Верблюжий регістр з малої літери</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Зміїний регістр великими літерами</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Зміїний регістр малими літерами</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Перетворити на абревіатуру</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Доповнити цілі числа нулями</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Перетворити формат чисел</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Видалити початкові нулі</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Заповнити виділені клітинки випадковими цілими числами</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Заповнити виділені клітинки випадковими дробовими числами</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Задати кількість десяткових знаків</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Перетворити формат дати/часу</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Вставити позначку поточної дати/часу (зараз) у виділені клітинки</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Очистити вміст клітинок</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Видалити рядки</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Видалити стовпці</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Видалити повторювані рядки</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Видалити повторювані стовпці</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Видалити повторювані рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Видалити повторювані стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Видалити порожні рядки</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Видалити порожні стовпці</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Видалити порожні рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Видалити порожні стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Видалити виділені клітинки, зсунути решту рядка ліворуч</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Видалити виділені клітинки, зсунути решту стовпця вгору</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Видалити виділені клітинки й решту їхніх рядків</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Видалити виділені клітинки й решту їхніх стовпців</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Видалити всі відфільтровані та приховані дані</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Сортувати виділений стовпець - за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Сортувати виділений стовпець - за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Сортувати виділений рядок - за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Сортувати виділений рядок - за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Сортувати виділені клітинки по горизонталі - за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Сортувати виділені клітинки по горизонталі - за спаданням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Сортувати виділені клітинки по вертикалі - за зростанням</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Сортувати виділені клітинки по вертикалі - за спаданням</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Дублювати вміст клітинок до ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Дублювати вміст виділених клітинок вгору</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Дублювати вміст виділених клітинок вниз</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Дублювати вміст виділених клітинок ліворуч</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Дублювати вміст виділених клітинок праворуч</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Дублювати рядки</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Дублювати стовпці</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Дублювати рядки кілька разів</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Дублювати стовпці кілька разів</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Копіювати вміст основної клітинки в усі виділені клітинки</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Заповнити виділені клітинки послідовністю</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Змінити форму виділених клітинок по рядках</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Змінити форму виділених клітинок по стовпцях</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>З&apos;єднати виділені клітинки по горизонталі</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>З&apos;єднати виділені клітинки по вертикалі</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>З&apos;єднати виділені клітинки по горизонталі, зсунути решту рядка ліворуч</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Розділити виділені клітинки по горизонталі</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Розділити виділені клітинки по вертикалі</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Розділити виділені клітинки по горизонталі, зсунути решту рядка праворуч</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Залишити лише ліву частину виділених клітинок</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Залишити лише середню частину виділених клітинок</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Залишити лише праву частину виділених клітинок</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Додати фільтр</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Додати фільтр з регулярними виразами</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Переглянути/редагувати фільтри</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Фільтрувати виділений рядок</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Фільтрувати виділений стовпець</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Фільтрувати виділений рядок регулярними виразами</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Фільтрувати виділений стовпець регулярними виразами</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені рядки за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені стовпці за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Вибрати значення у виділеному стовпці для фільтрування</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Зняти окремі фільтри</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Зняти всі фільтри</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Оновити фільтри</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Приховати виділені рядки</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Приховати виділені стовпці</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Приховати всі рядки, крім виділених</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Приховати всі стовпці, крім виділених</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Приховати порожні рядки</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Приховати порожні стовпці</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Показати всі приховані рядки</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Показати всі приховані стовпці</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Показати приховані рядки у виділенні</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Показати приховані стовпці у виділенні</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Показати порожні рядки</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Показати порожні стовпці</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Додати на &amp;початок клітинок</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Додати в кін&amp;ець клітинок</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>О&amp;брізати пробіли у виділених клітинках</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Видалити &amp;зайві рядки та стовпці</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Додати або о&amp;новити стовпець ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Виділити вгору</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Виділити вниз</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Виділити ліворуч</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Виділити праворуч</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Виділити вгору на блок</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Виділити вниз на блок</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Виділити ліворуч на блок</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Виділити праворуч на блок</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Виділити вгору до початку стовпця (без заголовка)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Виділити вниз до кінця стовпця</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Виділити ліворуч до початку рядка (без заголовка)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Виділити праворуч до кінця рядка</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Виділити цілі стовпці</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Виділити цілі стовпці (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Виділити цілі рядки</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Виділити цілі рядки (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Виділити всю таблицю</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Перемістити виділення вгору</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Перемістити виділення вниз</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Перемістити виділення ліворуч</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Перемістити виділення праворуч</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Перемістити виділення вгору на блок</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Перемістити виділення вниз на блок</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Перемістити виділення ліворуч на блок</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Перемістити виділення праворуч на блок</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Інвертувати виділення за рядками (без заголовка)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Інвертувати виділення за стовпцями (без заголовка)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Виділити повторювані рядки</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Виділити повторювані стовпці</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Виділити від основної клітинки до ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Виділити повторювані рядки (лише за виділеними стовпцями)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Виділити повторювані стовпці (лише за виділеними рядками)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Додати наступний збіг до виділення</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Виділити всі збіги</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Знайти &amp;наступний збіг</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Знайти &amp;попередній збіг</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Знайти &amp;всі збіги</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>За&amp;мінити</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Замінити на&amp;ступний збіг</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Замінити попе&amp;редній збіг</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Замінити вс&amp;і збіги</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задати висоту виділених рядків</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задати ширину виділених стовпців</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Задати рядки заголовка до виділеного рядка включно</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Задати стовпці заголовка до виділеного стовпця включно</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Задати заголовки до виділеної клітинки включно</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Прибрати рядки заголовка</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Прибрати стовпці заголовка</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Прибрати всі заголовки</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Перемкнути закріплення рядків і стовпців заголовка</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>Панель запуску &amp;команд</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Відкрити &amp;вікно аналізу файлу</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Статистика - виділені стовпці</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>С&amp;татистика - усі стовпці</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Статистика - виді&amp;лені клітинки</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Статистика - виділені клітинки &amp;за стовпцями</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Аналіз стовпців - виділені стовпці</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>А&amp;наліз стовпців - усі стовпці</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>&amp;Унікальні значення - виділений стовпець</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Зв&amp;едена таблиця - виділені стовпці</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Діаграма - виділені стовпці</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>&amp;Підстановка стовпця</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Порівняти й узгодити стовпці</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Додати команду CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Редагувати команду CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Виконати команду CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Видалити команду CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Дублювати команду CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Перейти до &amp;файлу</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Перейти до &amp;клітинки</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Перейти до стовпця за назвою</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Перейти на вкладку &amp;праворуч</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Перейти на вкладку &amp;ліворуч</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Прокрутити на екран вгору</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Прокрутити на екран вниз</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Прокрутити на екран ліворуч</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Прокрутити на екран праворуч</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Прокрутити до верху</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Прокрутити до низу</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Прокрутити до лівого краю</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Прокрутити до правого краю</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Перейти на екран вгору</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Перейти на екран вниз</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Перейти на екран ліворуч</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Перейти на екран праворуч</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Перейти до верху</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Перейти до низу</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Перейти до лівого краю</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Перейти до правого краю</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Відкрити виділені &amp;гіперпосилання</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>&amp;Написати на виділені адреси електронної пошти</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>&amp;Шукати виділені терміни в інтернеті</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Шукати виділені місця на ка&amp;рті</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Редагувати &amp;налаштування</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Редагувати &amp;сполучення клавіш</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Редагувати параметри розширень &amp;файлів</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Відкрити теку файлів параметрів</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Повідомити про &amp;помилку</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Запропонувати &amp;функцію</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Пройти &amp;опитування</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>&amp;Загальні відгуки/запитання</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Документація</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Відкрити по&amp;сібник</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Відновити типовий посібник</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити &amp;оновлення</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Переглянути &amp;журнал змін</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Закрити всі файли, крім поточного</translation>
    </message>
    <message>
        <source>Switch to Tab 1</source>
        <translation>Перейти на вкладку 1</translation>
    </message>
    <message>
        <source>Switch to Tab 2</source>
        <translation>Перейти на вкладку 2</translation>
    </message>
    <message>
        <source>Switch to Tab 3</source>
        <translation>Перейти на вкладку 3</translation>
    </message>
    <message>
        <source>Switch to Tab 4</source>
        <translation>Перейти на вкладку 4</translation>
    </message>
    <message>
        <source>Switch to Tab 5</source>
        <translation>Перейти на вкладку 5</translation>
    </message>
    <message>
        <source>Switch to Tab 6</source>
        <translation>Перейти на вкладку 6</translation>
    </message>
    <message>
        <source>Switch to Tab 7</source>
        <translation>Перейти на вкладку 7</translation>
    </message>
    <message>
        <source>Switch to Tab 8</source>
        <translation>Перейти на вкладку 8</translation>
    </message>
    <message>
        <source>Switch to Tab 9</source>
        <translation>Перейти на вкладку 9</translation>
    </message>
    <message>
        <source>Switch to Tab 10</source>
        <translation>Перейти на вкладку 10</translation>
    </message>
    <message>
        <source>Reload File with Delimiter</source>
        <translation>Перезавантажити файл з роздільником</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Перезавантажити файл з кодуванням</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Перезавантажити файл зі стандартом розбору</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Задати роздільник для збереження файлу</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Задати кінець рядка для збереження файлу</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Задати кодування для збереження файлу</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Задати стандарт розбору для збереження файлу</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Перемкнути збереження з кінцевими роздільниками</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Задати поведінку в разі зміни файлу ззовні</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Задати текстовий редактор</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Перемкнути збереження після кожної зміни</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Перемкнути видалення зайвих рядків/стовпців під час збереження файлу</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Перемкнути режим лише для читання</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Задати мінімальний розмір файлу для запиту про режим лише для читання (МБ)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Перемкнути збереження сортування й фільтрів під час перезавантаження файлу</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Перемкнути перехоплення клавіш навігації панеллю редактора</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Задати формат чисел</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Задати порядок елементів дати</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Перемкнути сортування з урахуванням регістру</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Перемкнути показ панелі вкладок</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Перемкнути показ бічної панелі</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Перемкнути показ панелі утиліт</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Перемкнути показ відкритих файлів на бічній панелі</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Перемкнути показ тек на бічній панелі</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Перемкнути показ міток рядків</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Перемкнути показ міток стовпців</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Перемкнути показ панелі редактора</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Задати індекс першого рядка</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Задати індекс першого стовпця</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Перемкнути позначення стовпців літерами</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Задати шрифт</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Задати розмір тексту</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Задати тему</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Перемкнути затінення кожного другого рядка</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Перемкнути затінення кожного другого стовпця</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Перемкнути підсвічування рядка основної клітинки</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Перемкнути підсвічування стовпця основної клітинки</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Перемкнути вирівнювання за рядком після прокручування</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Перемкнути вирівнювання за стовпцем після прокручування</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Задати мову</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Задати мінімальну кількість рядків таблиці</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Задати мінімальну кількість стовпців таблиці</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Задати кількість буферних рядків</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Задати кількість буферних стовпців</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задати типову висоту рядка</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задати типову ширину стовпця</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задати максимальну висоту рядка для автопідбору</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задати максимальну ширину стовпця для автопідбору</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Перемкнути автопідбір висоти рядків</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Перемкнути автопідбір ширини стовпців</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Задати кількість рядків заголовка</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Задати кількість стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Перемкнути підсвічування рядків заголовка</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Перемкнути підсвічування стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Перемкнути закріплення рядків заголовка</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Перемкнути закріплення стовпців заголовка</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Перемкнути показ нижньої панелі</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Задати пошукову систему</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Задати онлайн-карту</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Перемкнути перевірку оновлень</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Перемкнути розпізнавання файлів для імпорту під час відкриття</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Файл/Перезавантажити</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Файл/Параметри збереження</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Файл/Розташування файлу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Дані/Перемістити</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Дані/Вставити</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Дані/Транспонувати</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Дані/Регістр</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Дані/Числа</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Дані/Дата й час</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Дані/Видалити</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Дані/Сортувати</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Дані/Дублювати</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Дані/Кілька клітинок</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Дані/Обробка тексту</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Дані/Фільтр</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Дані/Приховати/показати</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Вигляд/Розмір сітки</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Вигляд/Заголовки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Перехід</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Зворотний зв&apos;язок</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Вигляд/Розмір таблиці</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Лише в A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>І в A, і в B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Лише в B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Порівняння й узгодження стовпців - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Стовпець A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Стовпець B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Параметри порівняння</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Обрізати пробіли</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Виберіть файли та стовпці для порівняння.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Скасувати останню зміну</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Скасувати всі зміни</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Додати відсутні стовпці</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Видалити рядки в A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Видалити рядки в B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Виділити клітинки в A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Виділити клітинки в B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Об&apos;єднати стовпці A в B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Об&apos;єднати стовпці B в A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Додати стовпці, яких немає в цільовому файлі</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Видалити рядки</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Виділити клітинки</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Додати клітинки до B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Додати клітинки до A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Об&apos;єднати стовпці в B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Об&apos;єднати стовпці в A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Додати стовпці з A, яких немає в B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Додати стовпці з B, яких немає в A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Виберіть файл і стовпець і для A, і для B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Порівняння стовпців...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Порівняння скасовано.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Завантаження файлу для стовпця %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Завантаження %1 для стовпця %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Порівняння завершено. Знайдено %n унікальне значення.</numerusform>
            <numerusform>Порівняння завершено. Знайдено %n унікальні значення.</numerusform>
            <numerusform>Порівняння завершено. Знайдено %n унікальних значень.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Немає таблиці для експорту.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>Джерело не є JSON чи XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Імпорт скасовано.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Не вдалося записати «%1».</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>рядку %1, стовпці %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Текст закінчується до того, як закрито %n контейнер.</numerusform>
            <numerusform>Текст закінчується до того, як закрито %n контейнери.</numerusform>
            <numerusform>Текст закінчується до того, як закрито %n контейнерів.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Текстове значення, що починається в %1, не закрито.</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Незавершене true, false чи null у %1.</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Неочікуваний символ у %1.</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Текст JSON не містить жодного значення.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Текст JSON — це одне значення, а не об&apos;єкт чи масив.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Таблиця мала б рядків: %L1, стовпців: %L2, приблизно %3; імпорт записує щонайбільше %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Його сутності додали б до тексту %L1 симв.; імпорт бере із сутностей щонайбільше %L2 симв.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Текст XML має некоректну структуру в рядку %1, стовпці %2 (%3); таблиця порожня.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>У рядку %2, стовпці %3 вкладеність глибша за %1 рівнів; імпорт читає щонайбільше %1 рівнів.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Назви його стовпців уже в рядку %2, стовпці %3 зайняли б понад %1; імпорт допускає щонайбільше %1.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>Тип документа оголошує понад %L1 атрибутів; імпорт читає щонайбільше %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>У рядку %2, стовпці %3 елемент має понад %L1 атрибутів; імпорт читає щонайбільше %L1 атрибутів одного елемента.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Типові значення з типу документа вже в рядку %2, стовпці %3 додали б елементам більше атрибутів, ніж %L1; імпорт бере з типових значень щонайбільше %L1.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Сутність %1 містить елемент, що має понад %L2 атрибутів; імпорт читає щонайбільше %L2 атрибутів одного елемента.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>Його елементи мають забагато атрибутів як на його довжину: уже до рядка %2, стовпця %3 кількість порівнянь атрибутів під час читання перевищила б %L1; імпорт тексту такої довжини допускає порівнянь не більше, ніж %L1.</translation>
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
        <translation>Кома (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Крапка з комою (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Вертикальна риска (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Розділювач одиниць</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Дублювання стовпців...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Скасування дублювання стовпців...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Тека вихідного файлу</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Теки вихідних файлів</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Інша тека</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Виберіть, куди зберегти файл:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Виберіть, куди зберегти файли:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Виберіть формат для експорту:</translation>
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
        <translation>Виберіть файли для експорту:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Поточний файл</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Усі відкриті файли</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>У цей файл записується інша таблиця цього експорту.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Експорт...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Успішно виконано такі експорти:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Не вдалися такі експорти:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Скасовано такі експорти:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Експорт завершено</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Показати експортовані файли у файловій системі.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Розширення</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Кінець рядка</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодування</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт розбору</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Параметри розширень файлів</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Задайте нижче параметри для різних розширень файлів.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Відновити типові параметри</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>FileImportWidget</name>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Зберегти в:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Вміст:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Не JSON і не XML. Імпорт неможливий.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальний файл)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Неможливо зберегти. Неприпустимий тип файлу.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(обрізано)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Шлях до теки:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Розмір файлу:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Розміри таблиці:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Лише читання:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Стовпці заголовка:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Автопідбір:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Максимальний розмір (пкс):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Перший індекс:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 КБ (%L2 Б)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 МБ (%L2 Б)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 ГБ (%L2 Б)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Б</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 ТБ (%L2 Б)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Підсвічені</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Параметри завантаження</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Стовпець</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезавантажити файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Можна завантажити з будь-яким кінцем рядка.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(не збережено)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Роздільник обмежено одним символом ASCII.&lt;br&gt;Можна вибрати &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Табуляція&lt;/strong&gt;, &lt;strong&gt;Пробіл&lt;/strong&gt; або &lt;strong&gt;(немає)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Перейменувати файл</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Нове ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Ім&apos;я файлу не може бути порожнім.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln рядок</numerusform>
            <numerusform>%Ln рядки</numerusform>
            <numerusform>%Ln рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln стовпець</numerusform>
            <numerusform>%Ln стовпці</numerusform>
            <numerusform>%Ln стовпців</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Рядки %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Стовпці %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фільтрів</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Приховані рядки та стовпці</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Зняти всі фільтри</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Оновити фільтри</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фільтрувати виділені стовпці за вмістом виділених клітинок</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Додати фільтр</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Показати всі діапазони (очистити список прихованих діапазонів)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Приховати виділені рядки</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Приховати виділені стовпці</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Додати прихований діапазон</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Розташування %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>З урахуванням регістру (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Регулярні вирази (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Лише цілі слова (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Лише цілі клітинки (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Лише у виділених клітинках (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Підсвічувати збіги (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Попередній перегляд заміни (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти наступний</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Знайти попередній</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Знайти всі</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Замінити наступний</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Замінити попередній</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити всі</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Немає збігів для «%1».</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Віддалений сервер відмовив у з&apos;єднанні (сервер не приймає запити).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Віддалений сервер передчасно закрив з&apos;єднання, до того як усю відповідь було отримано й оброблено.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Ім&apos;я віддаленого вузла не знайдено (неправильне ім&apos;я вузла).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Час очікування з&apos;єднання з віддаленим сервером минув.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Операцію скасовано до її завершення.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Не вдалося виконати рукостискання SSL/TLS, тому зашифрований канал не встановлено.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>З&apos;єднання розірвано через від&apos;єднання від мережі. Проте система почала перехід на іншу точку доступу. Запит слід надіслати повторно, і його буде оброблено, щойно з&apos;єднання відновиться.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>З&apos;єднання розірвано через від&apos;єднання від мережі або неможливість запустити мережу.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Фоновий запит зараз не дозволено політикою платформи.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>Під час переспрямувань досягнуто максимальної кількості. Типово обмеження становить 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>Під час переспрямувань API доступу до мережі виявив переспрямування із зашифрованого протоколу (https) на незашифрований (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з мережею.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Проксі-сервер відмовив у з&apos;єднанні (проксі-сервер не приймає запити).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Проксі-сервер передчасно закрив з&apos;єднання, до того як усю відповідь було отримано й оброблено.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Ім&apos;я проксі-вузла не знайдено (неправильне ім&apos;я проксі-вузла).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Час очікування з&apos;єднання з проксі минув або проксі не відповів вчасно на надісланий запит.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Проксі-сервер вимагає автентифікації для виконання запиту, але не прийняв запропонованих облікових даних (якщо такі були).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з проксі.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Доступ до віддаленого вмісту заборонено (подібно до помилки HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Запитана операція з віддаленим вмістом не дозволена.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Віддалений вміст не знайдено на сервері (подібно до помилки HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Віддалений сервер вимагає автентифікації для надання вмісту, але не прийняв надані облікові дані (якщо такі були).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Запит потрібно було надіслати знову, але це не вдалося, наприклад, тому що дані для вивантаження не вдалося прочитати вдруге.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Запит не вдалося виконати через конфлікт із поточним станом ресурсу.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Запитаний ресурс більше не доступний на сервері.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з віддаленим вмістом.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API доступу до мережі не може виконати запит, оскільки протокол невідомий.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Запитана операція неприпустима для цього протоколу.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Виявлено збій протоколу (помилка розбору, неприпустимі чи неочікувані відповіді тощо).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>Сервер натрапив на неочікувану умову, яка завадила йому виконати запит.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Сервер не підтримує функціональність, потрібну для виконання запиту.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Сервер зараз не може обробити запит.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Виявлено невідому помилку, пов&apos;язану з відповіддю сервера.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Імпорт - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Перетягніть</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>файли сюди.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Імпортувати з</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Локальні файли</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Параметри таблиці</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Зберегти в</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Зберігати локальні файли в теці вихідних файлів</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Параметри імпорту</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Відкривати файли після імпорту</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Зберігати початкову структуру файлів</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Зберегти в теку</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Імпорт...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Ці джерела неможливо імпортувати, оскільки вони не є JSON чи XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Не вдалося записати такі файли:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Ці джерела не містять таблиці й не були імпортовані:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Ці джерела не імпортовано, оскільки їхні таблиці були б надто великими:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Ці джерела не вдалося прочитати повністю; їхні таблиці містять те, що було прочитано:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Файли JSON (*.json);;Файли XML (*.xml);;Усі файли(*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Виберіть один або кілька файлів для відкриття.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Джерело надто велике</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>Джерело за адресою %1 надто велике для імпорту: завантажити можна щонайбільше %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Помилка мережі</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Сталася помилка мережі:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Виберіть один або кілька файлів для відкриття.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Файли таблиць (%1)</translation>
    </message>
    <message>
        <source>%1 File (*.%2)</source>
        <translation>Файл %1 (*.%2)</translation>
    </message>
    <message>
        <source>%1 GZ File (*.%2.gz)</source>
        <translation>Файл %1 GZ (*.%2.gz)</translation>
    </message>
    <message>
        <source>No Extension (*.)</source>
        <translation>Без розширення (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Зберегти зміни в %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не зберігати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Цей файл відкрито у вікні «Порівняння й узгодження стовпців». Якщо закрити файл, його буде прибрано з цього вікна.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Якщо ні, зміни буде втрачено.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Файл не існує. Спершу збережіть його.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Не вдалося перемістити файл.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Не вдалося перейменувати файл.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Справді видалити файл %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Не видаляти</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Не вдалося видалити файл.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Цей файл змінено ззовні.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Перезавантажити його?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Незбережені зміни в %1 буде втрачено.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезавантажити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезавантажувати</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Файл %1 видалено або переміщено іншою програмою.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>Залишити &amp;відкритим</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>У цій збірці не вказано вебсайту.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Команди роздільника:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Команди кодування:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Команди режиму файлу:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Команди фільтрів:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Команди розмірів таблиці:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Відкрити або закрити бічну панель (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Відкрити або закрити властивості файлу (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Відкрити нещодавній &amp;файл</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезаванта&amp;жити</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Параметри з&amp;береження</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>Р&amp;озташування файлу</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Д&amp;ані</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Пере&amp;містити</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Транспонувати</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Регістр</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Числа</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Дата й час</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Вида&amp;лити</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортувати</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Д&amp;ублювати</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>&amp;Кілька клітинок</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>&amp;Обробка тексту</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Фільтр</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>При&amp;ховати/показати</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Виділення</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Пошук</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ви&amp;гляд</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>Розмір &amp;таблиці</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Розмір &amp;сітки</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Заголовки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>І&amp;нструменти</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>Пере&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Пара&amp;метри</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Зворотний зв&apos;язок</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Дов&amp;ідка</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не існує.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Це тека.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Новий файл великий (%1 МБ).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Як його відкрити?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Режим &amp;редагування</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не відкривати</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Цей файл великий (%1 МБ).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Відкрити його в режимі лише для читання?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Відкрити лише для &amp;читання</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Відкрити в режимі &amp;редагування</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>Не вдалося запустити «%1».</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Жодна програма не змогла відкрити %1: у стільниці немає для нього обробника, а ні $VISUAL, ні $EDITOR не вказує редактора (з емулятором термінала для його запуску). Виберіть його командою «Задати текстовий редактор».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>Не вдалося запустити «%1», щоб відкрити %2 у %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>Вибрана команда CLI не має синтаксису.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Команду CLI не виконано: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Термінал зайнятий виконанням іншої команди.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Фільтри: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Роздільник: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Роздільники (завантаження, збереження): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Виділено: %1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Довжина клітинки: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Виберіть шрифт:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Виберіть тему:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Виберіть мову:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Текст розділяйте пробілами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Текст із пробілами беріть у подвійні лапки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Для тексту з подвійними лапками використовуйте \ як символ екранування (тобто \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Для чисел: перше число — початкове значення, друге — крок.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Однаковий текст для всіх клітинок.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Різний текст для кожної клітинки.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Виберіть спосіб додавання на початок:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Виберіть спосіб додавання в кінець:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Додати на початок такий текст:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Додати в кінець такий текст:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Заповнити виділені клітинки послідовністю:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Додати в кінець таку послідовність:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Додати на початок таку послідовність:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Перший номер ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Має бути ціле число.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Поведінка в разі зміни файлу ззовні:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Перезавантажувати автоматично.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Запитувати, що робити.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ігнорувати (нічого не робити).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок елементів дати:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Місяць день рік</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День місяць рік</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Рік місяць день</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десяткова крапка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Поточний файл)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Вставити нові стовпці</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Перезаписати наявні стовпці</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Виберіть файл, у який записати дані:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Виберіть файл, з якого брати дані:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Натисніть Enter для поточного файлу.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Введіть ключовий стовпець призначення:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Введіть ключовий стовпець джерела:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Для першого стовпця залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Для виділеного стовпця залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Введіть стовпці значень джерела:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Для всіх стовпців, крім ключового, введіть *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Введіть стовпець значень призначення:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Для першого стовпця після ключового залиште поле порожнім і натисніть Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Вставити нові стовпці чи перезаписати наявні?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Введіть діапазон або значення для вибору:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Підказка:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Натисніть Enter для діапазону від 0 до 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Введіть одне число для діапазону від 0 до цього числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Діапазон: розділіть мінімум і максимум знаком &lt;b&gt;-&lt;/b&gt;. Приклад: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Окремі значення: розділяйте комою або пробілом. Приклад: &lt;b&gt;1,3,5&lt;/b&gt; або &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можна поєднувати діапазони й окремі значення. Приклад: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можна також задати кілька діапазонів. Приклад: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Числа вибираються за рівномірним розподілом.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Натисніть Enter для діапазону від 0.0 до 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Введіть одне число для діапазону від 0.0 до цього числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Діапазон: розділіть мінімум і максимум знаком &lt;b&gt;-&lt;/b&gt;. Приклад: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Окремі значення: розділяйте комою або пробілом. Приклад: &lt;b&gt;1.2,3.6,5&lt;/b&gt; або &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можна задати кілька діапазонів. Приклад: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Не можна поєднувати діапазони й окремі значення. Якщо спробувати, окремі значення буде проігноровано.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Наприклад, кома або пробіл.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Щоб не використовувати розділювач, натисніть Enter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для нового рядка введіть &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляції введіть &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Введіть розділювач:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Щоб залишити перші 4 символи, введіть &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Щоб залишити все, крім останніх 4 символів, введіть &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Введіть індекс:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Потрібно ввести один правильний індекс.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Щоб залишити останні 4 символи, введіть &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Щоб залишити все, крім перших 4 символів, введіть &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Розділяйте числа пробілами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Індекси:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Додатні числа — індекси зліва (індекс першого символу — 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Від&apos;ємні числа — індекси справа (індекс останнього символу — -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Кількість символів:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Додатні числа залишають символи праворуч від індексу.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Від&apos;ємні числа залишають символи ліворуч від індексу.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Приклад: введено &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Приклад: введено &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Приклад: введено &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Введіть індекс і кількість символів:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Потрібно ввести два числа — індекс і кількість символів.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматично визначений формат</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Власний формат</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Приклад: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Формат ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Приклад: 2020-04-10T08:57:02Z (T і Z необов&apos;язкові, мілісекунди дозволено)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Формат ISO 8601 (лише дата)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Приклад: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Час Unix (секунди)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Приклад: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Час Unix (мілісекунди)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Приклад: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Формат Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Приклад: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Приклад: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Рік: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Місяць: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;День: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Година: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, лише 24-годинний формат), &lt;b&gt;HH&lt;/b&gt; (05, лише 24-годинний формат)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Хвилини: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Секунди: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Частки секунди: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Мілісекунди: &lt;b&gt;z&lt;/b&gt; або &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; або &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; або &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Текст, який не треба розбирати, беріть у подвійні лапки. Символ екранування — \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Виберіть формат, з якого перетворити:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Натисніть Enter для автоматично визначеного формату.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Введіть новий формат дати:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Введіть поточний формат дати:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Приклад: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Підказка (приклад дати/часу — зараз, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Виберіть формат, у який перетворити:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Натисніть Enter для власного формату.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Виберіть поточний формат дати/часу:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Приклад: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Приклад: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Введіть формат дати/часу:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Вважається, що числа зараз у протилежному форматі.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Приклад: 42137.24 або 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Приклад: 42137,24 або 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Ввести власний домен</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Виберіть домен карт:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Виберіть домен пошукової системи:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Наприклад, домен певної країни, як-от google.de/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Наприклад, домен певної країни, як-от google.de</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Введіть власний домен карт:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Введіть власний домен пошукової системи:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приклад: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можна вказати ресурс і ключ параметра: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Якщо їх не вказано, використовується &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;Також можна вказати &lt;b&gt;https://&lt;/b&gt; і &lt;b&gt;www.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Задайте кодування:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Виберіть стандарт розбору:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Задайте кінець рядка:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Задайте роздільник:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Роздільник обмежено одним символом ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Щоб не використовувати роздільник, натисніть Enter. Усі дані буде показано в стовпці 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляції введіть &lt;b&gt;\t&lt;/b&gt; або &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для пробілу введіть пробіл, &lt;b&gt;\s&lt;/b&gt; або &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Ім&apos;я копії файлу:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Виберіть ім&apos;я, відмінне від оригіналу.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Не вдалося скопіювати файл.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Відкрити нещодавній файл:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Перейменувати файл:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Додати новий фільтр</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Редагувати фільтр:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Зняти фільтр:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — символ підстановки. Приклад: &lt;b&gt;abc*&lt;/b&gt; відповідає &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; і &lt;b&gt;&amp;&lt;/b&gt; — оператори АБО та І. Приклад: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; відповідає &lt;b&gt;def123abc&lt;/b&gt; або &lt;b&gt;ghi&lt;/b&gt;, але не &lt;b&gt;abc&lt;/b&gt; чи &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) відповідає лише фразам, що не задовольняють умову. Приклад: &lt;b&gt;!*abc*&lt;/b&gt; відповідає &lt;b&gt;def&lt;/b&gt;, але не &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; і &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНШЕ і БІЛЬШЕ. Приклад: &lt;b&gt;&amp;lt;50&lt;/b&gt; відповідає &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; і &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНШЕ АБО ДОРІВНЮЄ і БІЛЬШЕ АБО ДОРІВНЮЄ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;&amp;lt;=50&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;30&lt;/b&gt;, але не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;50+&lt;/b&gt; відповідає &lt;b&gt;50&lt;/b&gt; і &lt;b&gt;70&lt;/b&gt;, але не &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; між двома числами відповідає числам МІЖ ними (включно).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Приклад: &lt;b&gt;0-10&lt;/b&gt; відповідає &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; і &lt;b&gt;10&lt;/b&gt;, але не &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; першим символом вмикає регулярні вирази, і весь наведений вище синтаксис ігнорується.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — символ екранування. Використовуйте його, щоб шукати наведені вище символи (тобто &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; або &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Примітка: &lt;b&gt;#&lt;/b&gt; треба екранувати, лише якщо це перший символ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Порівняння (крім регулярних виразів) виконується без урахування регістру. Пробіли перед текстом фільтра та після нього ігноруються.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Приклади:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; або &lt;b&gt;G&lt;/b&gt; -&gt; стовпець G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; або &lt;b&gt;row25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Стовпець або рядок для фільтрування:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Стовпець або рядок:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Стовпець </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Стовпці </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Рядок </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Рядки </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Рядки/стовпці, які приховати:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; або &lt;b&gt;r25&lt;/b&gt; -&gt; рядок 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; або &lt;b&gt;row1-5&lt;/b&gt; -&gt; рядки 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; або &lt;b&gt;A&lt;/b&gt; -&gt; стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; рядки 1-5, стовпці A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; або &lt;b&gt;column 8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; або &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; стовпці 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; рядки 1-5, стовпці 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; стовпці A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; стовпці A, C і E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; або &lt;b&gt;column 8&lt;/b&gt; -&gt; стовпець 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; або &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; стовпці 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; або &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; стовпці 1, 3 і 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; рядки 1, 3 і 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Перейти до клітинки:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Перейти до стовпця:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Перейти до файлу:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Закрити теку:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Має бути ціле число, не менше 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Має бути ціле число, не менше 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Має бути ціле число від %1 до %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Має бути число від %1 до %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Задайте типову ширину стовпця:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Неприпустима ширина стовпця. Введіть значення, більше за 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Задайте типову висоту рядка:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Неприпустима висота рядка. Введіть значення, більше за 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Мінімальний розмір файлу (МБ) для запиту про режим лише для читання:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Мінімальна кількість стовпців таблиці:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Мінімальна кількість рядків таблиці:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Кількість буферних стовпців:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Кількість буферних рядків:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Розмір тексту (ціле число):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Задайте максимальну ширину стовпця:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Неприпустима максимальна ширина стовпця. Введіть значення, більше за 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Задайте максимальну висоту рядка:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Неприпустима максимальна висота рядка. Введіть значення, більше за 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Задайте ширину виділених стовпців:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Задайте висоту виділених рядків:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Індекс першого стовпця:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Індекс першого рядка:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Кількість стовпців заголовка:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Кількість рядків заголовка:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Кількість десяткових знаків:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Загальна кількість цифр:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Перемістити до клітинки:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Або перетягніть клітинки в інше місце, утримуючи Shift і ліву кнопку миші.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Перемістити ліворуч від стовпця:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Перемістити над рядком:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Виділити до клітинки:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; рядок 25, поточний стовпець</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; або &lt;b&gt;8a&lt;/b&gt; -&gt; рядок 8, стовпець A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;, &lt;b&gt;ab25&lt;/b&gt; або &lt;b&gt;ab, 25&lt;/b&gt; -&gt; рядок 25, стовпець AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; або &lt;b&gt;row25&lt;/b&gt; -&gt; рядок 25, поточний стовпець</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;col8&lt;/b&gt; -&gt; стовпець 8, поточний рядок</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;, &lt;b&gt;r25, c8&lt;/b&gt; або &lt;b&gt;c8 25&lt;/b&gt; -&gt; рядок 25, стовпець 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Таблиця не може вирости на стільки рядків або стовпців.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Кількість рядків (або стовпців — див. приклади нижче):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Кількість стовпців (або рядків — див. приклади нижче):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 рядків</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; або &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 стовпців</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 стовпців</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; або &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 рядків</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Форму не задано)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Кількість рядків:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Кількість стовпців:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Кількість стовпців:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Дублювати вміст клітинок до:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Розділити за роздільником</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Розділити за індексами</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Виберіть спосіб розділення:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Введіть роздільник:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Наприклад, кома або пробіл. Натисніть Enter, щоб не використовувати роздільник.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Без роздільника кожен символ буде відокремлено.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Введіть індекси:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Приклад: введено &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Потрібно ввести правильний індекс (або індекси).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Режим &amp;лише
для читання</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; і &lt;b&gt;-&lt;/b&gt; після числа — це також БІЛЬШЕ АБО ДОРІВНЮЄ і МЕНШЕ АБО ДОРІВНЮЄ.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 не може стояти в here-документі з обмежувачем у лапках, де його не буде розгорнуто; запишіть обмежувач без лапок.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 містить символ NUL, якого не може отримати жодна команда.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 містить %2 КіБ — більше, ніж може отримати вкладена оболонка (%3 КіБ).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 стоїть у here-документі, переданому через конвеєр наступній команді, яка може прочитати його як код; запишіть конвеєр і його оболонку в рядку here-документа.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 стоїть у скрипті, приєднаному до параметра програми %2; запишіть параметр і його скрипт двома окремими словами, як-от -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 потрапить до оболонки, яку %2 запускає без середовища, де його змінна %3 порожня.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 стоїть у підстановці команди скрипту оболонки, вкладеного в інший вкладений скрипт, де він виконався б як код; передайте підстановку оболонці, яка виконує скрипт.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n клітинка</numerusform>
            <numerusform>%n клітинки</numerusform>
            <numerusform>%n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n рядок</numerusform>
            <numerusform>%n рядки</numerusform>
            <numerusform>%n рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln рядок</numerusform>
            <numerusform>%Ln рядки</numerusform>
            <numerusform>%Ln рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n стовпець</numerusform>
            <numerusform>%n стовпці</numerusform>
            <numerusform>%n стовпців</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln стовпець</numerusform>
            <numerusform>%Ln стовпці</numerusform>
            <numerusform>%Ln стовпців</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Виділено: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Виділено: %1, %2</translation>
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
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Кома (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Крапка з комою (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Двокрапка (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Вертикальна риска (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Крапка (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Дефіс (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Скісна риска (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Зворотна скісна риска (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Розділювач одиниць</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Рядок або стовпець не вибрано)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 не є цілим числом, а %2 читає його як арифметичний вираз або ім&apos;я змінної, де a[$(command)] виконує команду; там може стояти лише ціле число.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 потрапить до оболонки, яку %2 запускає на іншому комп&apos;ютері: вона прочитає його як код і не отримає значень.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 стоїть там, де невідомо, чи прийме %2 його як дані, тож %2 може прочитати значення як код або як ім&apos;я. Натомість програма може прочитати значення зі свого середовища, наприклад: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 потрапляє до %2 через стандартне введення, а невідомо, чи читає %2 введення як дані, тож значення може виконатися як код. Натомість програма може прочитати значення зі свого середовища, наприклад: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 стоїть в імені команди, тож значення визначало б, яка програма запускається. Вкажіть програму в команді й передайте їй значення як аргумент.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid не може напевно визначити, як оболонка читає %1, тож не підставляє %2 у цю команду, де значення могло б виконатися як код. Використовуйте %2 поза %1 або запишіть команду без %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Команду CLI не виконано; причину показано на вкладці «Terminal».</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 починається з «%3», тож %2 може прочитати його як параметр або оператор. Значення вважається там даними, лише якщо починається з літери, цифри, /, ., _ або ~ чи стоїть після --, де %2 завершує свої параметри. Програма може також прочитати його зі свого середовища, наприклад: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 потрапить до змінної середовища %2, яку програми цієї команди можуть прочитати як командний рядок. Вони отримують значення як %3; там, де змінна використовує його як дані, напишіть &quot;$%3&quot; в одинарних лапках:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 стоїть там, де %2 виконує те, на що вказує значення, як скрипт або команду, тож значення обирало б код, що виконується. Укажіть скрипт у самій команді й дайте йому читати значення зі свого середовища, наприклад: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Не вдалося записати результат об&apos;єднання: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Виберіть щонайменше два файли для об&apos;єднання.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>За цих налаштувань об&apos;єднання не дало жодного рядка.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Для об&apos;єднання потрібно щонайменше два правильні файли.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Не вдалося створити файл результату об&apos;єднання: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>тимчасова тека не існує</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Не вдалося завершити файл результату об&apos;єднання: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Об&apos;єднання файлів - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Параметри об&apos;єднання</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Попередній перегляд результату</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Додайте щонайменше два файли, щоб почати налаштування об&apos;єднання.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об&apos;єднати</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Вибрати зі списку</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Стовпці (позначте ключові)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Зняти всі позначки</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Параметри поточного файлу</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Рядки заголовка:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Попередній перегляд поточного файлу</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Вибір записів</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Позначте щонайменше один ключовий стовпець, щоб увімкнути.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Об&apos;єднання</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Перетин</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Порядок рядків</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>За порядком файлів у списку</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>За зростанням</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>За спаданням</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Конфлікти стовпців</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Включити всі стовпці</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Поєднати</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Вибрати одне</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Особлива обробка чисел</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Розділювач:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Пріоритетний файл</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Перше непорожнє</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Розмах</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Попередній перегляд поточного файлу - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрізано)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Додайте щонайменше два файли для попереднього перегляду об&apos;єднання.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Помилка попереднього перегляду: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Остаточний результат може відрізнятися, оскільки файли для попереднього перегляду обрізано)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Попередній перегляд оновлено.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Виберіть щонайменше два файли для об&apos;єднання.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Об&apos;єднання...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Не вдалося об&apos;єднати.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Об&apos;єднання файлів...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Переривання об&apos;єднання...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1 — непідтримуваний тип файлу.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 уже є в списку.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Додано %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Додати файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Виберіть з відкритих вкладок, нещодавніх файлів або тек бічної панелі.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Підтримувані файли (%1);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Виберіть файли для об&apos;єднання</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Прибрати цей файл</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Прибрано %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Скасувати</translation>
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
        <translation>Цей файл уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Ці файли вже існують. Перезаписати їх?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписувати</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Додати виділені стовпці</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистити дані</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Поміняти місцями ліві й верхні заголовки</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Ліві заголовки</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Верхні заголовки</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсія</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Обчислення зведеної таблиці...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Ця зведена таблиця завелика для показу: рядків — %1, стовпців — %2.&lt;br&gt;Виберіть стовпці заголовків з меншою кількістю різних значень.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Обчислення зведеної таблиці перервано.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Заповніть один зі списків заголовків і список «Дані», щоб побачити таблиці.</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Заповніть список «Дані», щоб побачити таблиці.</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Заповніть список «Ліві заголовки» або «Верхні заголовки», щоб побачити таблиці.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Скористайтеся кнопкою &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Додати виділені стовпці</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Виберіть щонайменше один показник.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Також виберіть щонайменше один показник.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Параметри - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Параметри розширень файлів</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Друк - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Не вдалося створити файл PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Перевірте, чи існує тека і чи маєте ви право запису до неї.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Помилка друку</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Не вдалося почати друк.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Перевірте підключення та налаштування принтера.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF створено</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Файл PDF успішно створено.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Відкрити файл чи теку, що його містить?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Параметри сторінки</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Зверху</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Зліва</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Розмір сторінки:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Орієнтація:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Одиниці:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Розташування:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Файл виводу:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Кількість копій:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Розібрати за копіями</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>У зворотному порядку</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Двобічний друк:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Діапазон друку</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Друкувати все</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Діапазон сторінок:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Поточна сторінка</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Приклад: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Виділені рядки</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Лише виділення:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Параметри CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Рядки заголовка</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Стовпці заголовка</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Мітки рядків</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Мітки стовпців</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Лінії між рядками</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Лінії між стовпцями</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикалі</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонталі</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>По рядках</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>По стовпцях</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Номери сторінок</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Заголовки:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Мітки:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Лінії сітки:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Центрувати на сторінці:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Порядок сторінок:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Інше:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Зберегти файл PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Файли PDF (*.pdf);;Усі файли (*)</translation>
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
        <translation>Власний</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюйми</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Міліметри</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>За довгим краєм (книжкова)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>За коротким краєм (альбомна)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Друк у файл (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Переривання...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>Стовпці містять забагато тексту для порівняння.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Для стовпця A не вибрано файл.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Для A не вибрано стовпець.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Для стовпця B не вибрано файл.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Для B не вибрано стовпець.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Розділення скасовано.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Не вдалося записати файл-частину: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Немає вихідної таблиці для розділення.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Не вказано теку для результатів.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Не вдалося створити теку для результатів: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Розділення не створило жодного файлу.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Там уже є файл. Перезаписати його?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Зберігаються</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Не зберігаються</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Без урахування регістру</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показано</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Приховано</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Із затіненням</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Без затінення</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Із підсвічуванням</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Без підсвічування</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Вирівнювати</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Не вирівнювати</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Автопідбір</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Без автопідбору</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Закріплено</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Не закріплено</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Визначати</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Не визначати</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Автопідбір ширини стовпців</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Автопідбір висоти рядків</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Сортування з урахуванням регістру</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Порядок елементів дати</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Типова ширина стовпця</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Типова висота рядка</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Розпізнавання файлів для імпорту під час відкриття</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Перехоплення клавіш навігації панеллю редактора</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Індекс першого стовпця</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Індекс першого рядка</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Закріплення стовпців заголовка</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Закріплення рядків заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Підсвічування стовпців заголовка</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Підсвічування рядків заголовка</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Підсвічування стовпця основної клітинки</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Підсвічування рядка основної клітинки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Максимальна ширина стовпця для автопідбору</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Максимальна висота рядка для автопідбору</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Мінімальна кількість стовпців таблиці</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Мінімальна кількість рядків таблиці</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Мінімальний розмір файлу для запиту про режим лише для читання (МБ)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Кількість буферних стовпців</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Кількість буферних рядків</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Кількість стовпців заголовка</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Кількість рядків заголовка</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Онлайн-карта</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Поведінка в разі зміни файлу ззовні</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Видалення зайвих рядків/стовпців під час збереження файлу</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Позначення стовпців літерами</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Збереження сортування й фільтрів під час перезавантаження файлу</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Збереження після кожної зміни</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Збереження з кінцевими роздільниками</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Пошукова система</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Затінення кожного другого стовпця</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Затінення кожного другого рядка</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Показ міток стовпців</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Показ міток рядків</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показ панелі вкладок</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Вирівнювання за стовпцем після прокручування</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Вирівнювання за рядком після прокручування</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовий редактор</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Desktop default</source>
        <translation>Типова програма стільниці</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Програму не вибрано: файл відкриється програмою, яку для нього призначено в стільниці.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 у терміналі</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Програму не вибрано, обробника стільниці немає: %1 ($VISUAL або $EDITOR) відкриває файл у %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Редактор не знайдено</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Програму не вибрано, обробника стільниці немає, а ні $VISUAL, ні $EDITOR не вказує редактора: виберіть програму кнопкою.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Глобальні налаштування</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Глобальні налаштування одразу застосовуються до всіх файлів.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Типові налаштування таблиці</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Типові налаштування таблиці застосовуються лише до щойно відкритих файлів.&lt;br&gt;Щоб змінити налаштування поточного файлу, скористайтеся панеллю «Властивості файлу».</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Відновити типові налаштування</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Перезавантажувати автоматично.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Запитувати, що робити.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Ігнорувати (нічого не робити).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Десяткова крапка (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Десяткова кома (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Можна призначити команді кілька сполучень клавіш, розділивши їх символом |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Відновити типові сполучення клавіш</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Отримання списку файлів...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Отримання списку файлів... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Відкриті файли</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Приховати бічну панель</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Показати відкриті файли</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Приховати відкриті файли</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Показати теки</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Приховати теки</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Сортування...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Переривання скасування сортування...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Переривання сортування...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Скасування сортування...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Пробіл)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(У дужках)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Розділення файлу - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Не вдалося розділити</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Неправильні налаштування розділення</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Налаштування розділення неправильні; якщо продовжити, розділення не буде виконано (%1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Ці файли вже існують:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Що зробити?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Перезаписати його</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Перезаписати їх</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Додати номер</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Немає доступної вихідної таблиці.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Не вдалося виконати розділення.</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>Записано:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Не записано:</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Розділення не створило жодного файлу.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Розділення файлу...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Рівні частини</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Явні діапазони</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Рядки-розділювачі</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Кількість файлів</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Рядків на файл</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Розмір файлу (приблизно)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Стовпців на файл</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Початкові рядки (через пробіл або кому):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Початкові стовпці (через пробіл або кому):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Приклад: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>Якщо 0 не вказано, він мається на увазі.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Використати виділені рядки</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Використати виділені стовпці</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Групувати за стовпцем:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Немає)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Вибрати...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Групувати за значенням</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>Щоразу, коли значення змінюється</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Поєднувати записи з однаковим значенням</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Групувати за початковою літерою</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Задати явно (через пробіл або кому)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Кількість літер у групі</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Кількість частин</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Групувати за числовим значенням</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Стовпець:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Умови</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Порожні рядки</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Містить</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Тека збереження</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Параметри файлів</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Успадкувати параметри початкового файлу</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Роздільник:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодування:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Кінець рядка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт розбору:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Імена файлів</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>Нумеровані</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>По рядках</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>По стовпцях</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>За індексами рядків/стовпців</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>За групою</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Куди додати текст</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Розділювач:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>Подальша дія</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Відкривати файли після розділення</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Кількість частин за рядками</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Кількість частин за стовпцями</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Вибрати стовпець</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Введіть назву стовпця:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Кількість значень</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Дисперсія</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>StatisticsWidget</comment>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>20th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>20-й процентиль</translation>
    </message>
    <message>
        <source>40th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>40-й процентиль</translation>
    </message>
    <message>
        <source>60th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>60-й процентиль</translation>
    </message>
    <message>
        <source>80th Percentile</source>
        <comment>StatisticsWidget</comment>
        <translation>80-й процентиль</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Назва стовпця</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Приховати стовпці без даних</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Ті самі стовпці</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Виділені стовпці</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Усі стовпці</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Виділені клітинки</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Виділення за стовпцями</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Обчислення статистики...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Зберегти зміни в %1?
Якщо ні, зміни буде втрачено.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Зберегти зміни в %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сума: -      Середнє: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Сума: %1      Середнє: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не зберігати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Не вдалося зберегти файл.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Відкрити пошукові запити (%1)?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Не знайдено правильних адрес електронної пошти.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Відкрити посилання (%1)?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Відкрити локальний файл %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Таблиця не може вирости настільки, щоб умістити вставлені клітинки.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Заміна...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Пошук повторюваних рядків...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Пошук повторюваних стовпців...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копіювати весь вивід</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Копіювати останню команду + вивід</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копіювати історію команд</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистити історію команд</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Завершити виконувану команду</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Почати новий сеанс термінала</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Перейти до теки поточного файлу</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Зберегти вивід...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Відкрити робочу теку</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Копіювати шлях до робочої теки</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Зберегти вивід термінала</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Не вдалося зберегти вивід термінала в %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Теку не знайдено</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Робоча тека %1 не існує.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Аналіз файлу - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Немає команд для редагування.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Немає команд для дублювання.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Виберіть команду CLI для виконання:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Немає команд для виконання.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Виберіть команду CLI для видалення:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Немає команд для видалення.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Схоже, це файл %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Імпортувати його?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Ці файли можна імпортувати.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Імпортувати їх?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Імпортувати</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Не імпортувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Це великий файл.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Завантаження може тривати довго.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Справді відкрити вікно експорту?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Завантаження може тривати довго, і може знадобитися багато паперу.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Справді відкрити вікно друку?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не відкривати</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Об&apos;єднання не дало результату.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Об&apos;єднання скасовано.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Об&apos;єднання не створило таблиці.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Об&apos;єднання завершено.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Не вдалося відкрити результат об&apos;єднання.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Відкриття об&apos;єднаної таблиці...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Посібник - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Відновити файл</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Закрити посібник</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Уся таблиця</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Виділені значення</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Той самий стовпець</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Виділений стовпець</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Лише виділені значення</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Без виділених значень</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Зняти фільтр</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Використовувати розділювачі тисяч</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Виключати порожні клітинки</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Оновити дані</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гістограма</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Обчислення унікальних значень...</translation>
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
        <translation>ISO 8859-1 (західноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (центральноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (південноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (північноєвропейська)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (латиниця/кирилиця)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (латиниця/арабська)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (латиниця/грецька)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (латиниця/іврит)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (турецька)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (скандинавська)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (балтійська)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (кельтська)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (південно-східноєвропейська)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (центральноєвропейська)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (кирилиця)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (західноєвропейська, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (грецька)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (турецька)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (іврит)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (арабська)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (балтійська)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (в&apos;єтнамська)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (корейська)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (корейська)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (японська)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (японська)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (японська)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (китайська)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (китайська)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (китайська)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (українська)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (російська)</translation>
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
        <translation>Розділювач записів</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>RFC 4180</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>Лише роздільник</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>Усі в лапках</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>Мінімум лапок</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>Значення, розділені символами ASCII</translation>
    </message>
    <message>
        <source>Invalid standard</source>
        <translation>Неправильний стандарт</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Португальська (Бразилія)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Перезавантажувати</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитувати</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не визначено</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неправильне значення</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Команди CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фільтрів</translation>
    </message>
</context>
</TS>
