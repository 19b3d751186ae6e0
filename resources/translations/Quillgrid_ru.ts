<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWidget</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;</source>
        <translation>Версия %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Благодарности:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt v%1. Library files are included. &lt;a href=&quot;%2&quot;&gt;Source code here&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt v%1. Файлы библиотеки входят в комплект. &lt;a href=&quot;%2&quot;&gt;Исходный код&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Link&lt;/a&gt;.&lt;br&gt;</source>
        <translation>SingleApplication. &lt;a href=&quot;%1&quot;&gt;Ссылка&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>File Analysis</source>
        <translation>Анализ файла</translation>
    </message>
</context>
<context>
    <name>AnalysisRunState</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Check for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>There are no updates available right now.</source>
        <translation>Сейчас обновлений нет.</translation>
    </message>
    <message>
        <source>Version %1 is available for download.
</source>
        <translation>Доступна для скачивания версия %1.
</translation>
    </message>
    <message>
        <source>Don&apos;t alert me again at startup about this version.</source>
        <translation>Больше не сообщать об этой версии при запуске.</translation>
    </message>
    <message>
        <source>Check for Updates- Network error</source>
        <translation>Проверка обновлений - ошибка сети</translation>
    </message>
</context>
<context>
    <name>ApplyFiltersCommand</name>
    <message>
        <source>Applying Filters...</source>
        <translation>Применение фильтров...</translation>
    </message>
    <message>
        <source>Undoing Filters...</source>
        <translation>Отмена фильтров...</translation>
    </message>
</context>
<context>
    <name>ChangelogWindow</name>
    <message>
        <source>Changelog - %1</source>
        <translation>Журнал изменений - %1</translation>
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
        <translation>Восстановить оси по умолчанию</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Toggle X Tick</source>
        <translation>Переключить деления оси X</translation>
    </message>
    <message>
        <source>Toggle X Grid</source>
        <translation>Переключить сетку по оси X</translation>
    </message>
    <message>
        <source>Toggle Y Tick</source>
        <translation>Переключить деления оси Y</translation>
    </message>
    <message>
        <source>Toggle Y Grid</source>
        <translation>Переключить сетку по оси Y</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Показать легенду</translation>
    </message>
</context>
<context>
    <name>ChartExportWindow</name>
    <message>
        <source>Print Error</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Unable to start printing.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CliCommandsWidget</name>
    <message>
        <source>%1 could not be read. It was kept as %2.</source>
        <translation>Не удалось прочитать %1. Файл сохранён под именем %2.</translation>
    </message>
    <message>
        <source>Unable to save CLI commands to %1.</source>
        <translation>Не удалось сохранить команды CLI в %1.</translation>
    </message>
    <message>
        <source>The CLI command &quot;%1&quot; was saved, but it will not run as written: %2</source>
        <translation>Команда CLI «%1» сохранена, но в таком виде не будет выполнена: %2</translation>
    </message>
</context>
<context>
    <name>ColumnAnalysisWidget</name>
    <message>
        <source>Number of Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Число полей</translation>
    </message>
    <message>
        <source>Number of Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Число непустых полей</translation>
    </message>
    <message>
        <source>Number of Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Число пустых полей</translation>
    </message>
    <message>
        <source>Percent Non-Empty Fields</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Доля непустых полей, %</translation>
    </message>
    <message>
        <source>Minimum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Минимальная длина поля</translation>
    </message>
    <message>
        <source>Maximum Field Length</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Максимальная длина поля</translation>
    </message>
    <message>
        <source>Data Type</source>
        <comment>ColumnAnalysisWidget</comment>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Column Title</source>
        <translation>Заголовок столбца</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Те же столбцы</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Все столбцы</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Использовать разделители разрядов</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Computing analysis...</source>
        <translation>Выполняется анализ...</translation>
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
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовков:</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Выбор столбца</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Выберите из открытых вкладок, недавних файлов или папок боковой панели.</translation>
    </message>
    <message>
        <source>Type the name of the column:</source>
        <translation>Введите имя столбца:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Просмотр - %1</translation>
    </message>
    <message>
        <source> (showing %1 of %2 rows)</source>
        <translation> (показано строк: %1 из %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New File</source>
        <translation>&amp;Создать файл</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>&amp;Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть п&amp;апку</translation>
    </message>
    <message>
        <source>Open Recent File</source>
        <translation>Открыть недавний файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Со&amp;хранить файл</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Сохранить файл &amp;как</translation>
    </message>
    <message>
        <source>Save Visible Data As</source>
        <translation>Сохранить &amp;видимые данные как</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Сохранить все файлы</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>&amp;Закрыть файл</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Закрыть все файлы</translation>
    </message>
    <message>
        <source>Close Folder</source>
        <translation>Закрыть папку</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Import from JSON or XML</source>
        <translation>&amp;Импорт из JSON или XML</translation>
    </message>
    <message>
        <source>Export to JSON or XML</source>
        <translation>&amp;Экспорт в JSON или XML</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезагрузить файл</translation>
    </message>
    <message>
        <source>Reload File with Different Parameters</source>
        <translation>Перезагрузить файл с другими параметрами</translation>
    </message>
    <message>
        <source>Set Parameters for File Save</source>
        <translation>Задать параметры сохранения файла</translation>
    </message>
    <message>
        <source>Copy File Path to Clipboard</source>
        <translation>Копировать путь к файлу в буфер обмена</translation>
    </message>
    <message>
        <source>Copy Folder Path to Clipboard</source>
        <translation>Копировать путь к папке в буфер обмена</translation>
    </message>
    <message>
        <source>Copy File Name to Clipboard</source>
        <translation>Копировать имя файла в буфер обмена</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Объединить файлы</translation>
    </message>
    <message>
        <source>Split File</source>
        <translation>Разделить файл</translation>
    </message>
    <message>
        <source>Duplicate File</source>
        <translation>Дуб&amp;лировать файл</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Переместить файл</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>&amp;Удалить файл</translation>
    </message>
    <message>
        <source>Show File in File System</source>
        <translation>Показать файл в &amp;файловой системе</translation>
    </message>
    <message>
        <source>Open External Terminal to File&apos;s Directory</source>
        <translation>Открыть внешний &amp;терминал в папке файла</translation>
    </message>
    <message>
        <source>Open File in Text Editor</source>
        <translation>Открыть файл в текстовом редакторе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cut Cell(s)</source>
        <translation>&amp;Вырезать ячейки</translation>
    </message>
    <message>
        <source>Copy Cell(s)</source>
        <translation>&amp;Копировать ячейки</translation>
    </message>
    <message>
        <source>Copy Cell(s) with Header</source>
        <translation>Копировать ячейки с заголовком</translation>
    </message>
    <message>
        <source>Paste Cell(s)</source>
        <translation>В&amp;ставить ячейки</translation>
    </message>
    <message>
        <source>Edit Selected Cell</source>
        <translation>&amp;Редактировать выделенную ячейку</translation>
    </message>
    <message>
        <source>Stop Editing</source>
        <translation>&amp;Завершить редактирование</translation>
    </message>
    <message>
        <source>Move Cell Contents Up</source>
        <translation>Переместить содержимое ячеек вверх</translation>
    </message>
    <message>
        <source>Move Cell Contents Down</source>
        <translation>Переместить содержимое ячеек вниз</translation>
    </message>
    <message>
        <source>Move Cell Contents Left</source>
        <translation>Переместить содержимое ячеек влево</translation>
    </message>
    <message>
        <source>Move Cell Contents Right</source>
        <translation>Переместить содержимое ячеек вправо</translation>
    </message>
    <message>
        <source>Move Row(s) Up</source>
        <translation>Переместить строки вверх</translation>
    </message>
    <message>
        <source>Move Row(s) Down</source>
        <translation>Переместить строки вниз</translation>
    </message>
    <message>
        <source>Move Column(s) Left</source>
        <translation>Переместить столбцы влево</translation>
    </message>
    <message>
        <source>Move Column(s) Right</source>
        <translation>Переместить столбцы вправо</translation>
    </message>
    <message>
        <source>Move Cell Contents To ...</source>
        <translation>Переместить содержимое ячеек в ...</translation>
    </message>
    <message>
        <source>Move Row(s) Just Above Row ...</source>
        <translation>Переместить строки над строкой ...</translation>
    </message>
    <message>
        <source>Move Column(s) to the Left of Column ...</source>
        <translation>Переместить столбцы левее столбца ...</translation>
    </message>
    <message>
        <source>Insert Row(s) Before</source>
        <translation>Вставить строки выше</translation>
    </message>
    <message>
        <source>Insert Column(s) Before</source>
        <translation>Вставить столбцы слева</translation>
    </message>
    <message>
        <source>Insert Row(s) After</source>
        <translation>Вставить строки ниже</translation>
    </message>
    <message>
        <source>Insert Column(s) After</source>
        <translation>Вставить столбцы справа</translation>
    </message>
    <message>
        <source>Insert Row(s) Before Multiple Times</source>
        <translation>Вставить строки выше несколько раз</translation>
    </message>
    <message>
        <source>Insert Column(s) Before Multiple Times</source>
        <translation>Вставить столбцы слева несколько раз</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Row Right</source>
        <translation>Вставить ячейки, сдвинув остаток строки вправо</translation>
    </message>
    <message>
        <source>Insert Cells, Move Rest of Column Down</source>
        <translation>Вставить ячейки, сдвинув остаток столбца вниз</translation>
    </message>
    <message>
        <source>Transpose Table</source>
        <translation>Транспонировать таблицу</translation>
    </message>
    <message>
        <source>Transpose Selected Cells</source>
        <translation>Транспонировать выделенные ячейки</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Верхний регистр</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Нижний регистр</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Каждое слово с прописной</translation>
    </message>
    <message>
        <source>Upper Camel Case</source>
        <translation>Верхний верблюжий регистр (CamelCase)</translation>
    </message>
    <message>
        <source>Lower Camel Case</source>
        <translation>Нижний верблюжий регистр (camelCase)</translation>
    </message>
    <message>
        <source>Upper Snake Case</source>
        <translation>Верхний змеиный регистр (SNAKE_CASE)</translation>
    </message>
    <message>
        <source>Lower Snake Case</source>
        <translation>Нижний змеиный регистр (snake_case)</translation>
    </message>
    <message>
        <source>Convert to Acronym</source>
        <translation>Преобразовать в аббревиатуру</translation>
    </message>
    <message>
        <source>Zero-Fill Whole Numbers</source>
        <translation>Дополнить целые числа нулями</translation>
    </message>
    <message>
        <source>Convert Number Format</source>
        <translation>Преобразовать формат чисел</translation>
    </message>
    <message>
        <source>Remove Leading Zeros</source>
        <translation>Удалить ведущие нули</translation>
    </message>
    <message>
        <source>Random Integers in Selected Cells</source>
        <translation>Заполнить выделенные ячейки случайными целыми числами</translation>
    </message>
    <message>
        <source>Random Decimals (Floats) in Selected Cells</source>
        <translation>Заполнить выделенные ячейки случайными дробными числами</translation>
    </message>
    <message>
        <source>Set Number of Decimals</source>
        <translation>Задать число десятичных знаков</translation>
    </message>
    <message>
        <source>Convert Date/Time Format</source>
        <translation>Преобразовать формат даты/времени</translation>
    </message>
    <message>
        <source>Place Current Date/Time Stamp (Now) in Selected Cells</source>
        <translation>Вставить текущие дату и время в выделенные ячейки</translation>
    </message>
    <message>
        <source>Clear Cell Contents</source>
        <translation>Очистить содержимое ячеек</translation>
    </message>
    <message>
        <source>Remove Row(s)</source>
        <translation>Удалить строки</translation>
    </message>
    <message>
        <source>Remove Column(s)</source>
        <translation>Удалить столбцы</translation>
    </message>
    <message>
        <source>Remove Duplicate Row(s)</source>
        <translation>Удалить повторяющиеся строки</translation>
    </message>
    <message>
        <source>Remove Duplicate Column(s)</source>
        <translation>Удалить повторяющиеся столбцы</translation>
    </message>
    <message>
        <source>Remove Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Удалить повторяющиеся строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Remove Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Удалить повторяющиеся столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Remove Empty Row(s)</source>
        <translation>Удалить пустые строки</translation>
    </message>
    <message>
        <source>Remove Empty Column(s)</source>
        <translation>Удалить пустые столбцы</translation>
    </message>
    <message>
        <source>Remove Empty Rows (Based on Selected Columns Only)</source>
        <translation>Удалить пустые строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Remove Empty Columns (Based on Selected Rows Only)</source>
        <translation>Удалить пустые столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Row Left</source>
        <translation>Удалить выделенные ячейки, сдвинув остаток строки влево</translation>
    </message>
    <message>
        <source>Remove Selected Cells, Move Rest of Column Up</source>
        <translation>Удалить выделенные ячейки, сдвинув остаток столбца вверх</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Rows</source>
        <translation>Удалить выделенные ячейки и остаток их строк</translation>
    </message>
    <message>
        <source>Remove Selected Cells and the Rest of Their Columns</source>
        <translation>Удалить выделенные ячейки и остаток их столбцов</translation>
    </message>
    <message>
        <source>Remove All Filtered Out and Hidden Data</source>
        <translation>Удалить все отфильтрованные и скрытые данные</translation>
    </message>
    <message>
        <source>Sort Selected Column - Ascending</source>
        <translation>Сортировать выделенный столбец по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Column - Descending</source>
        <translation>Сортировать выделенный столбец по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Row - Ascending</source>
        <translation>Сортировать выделенную строку по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Row - Descending</source>
        <translation>Сортировать выделенную строку по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Ascending</source>
        <translation>Сортировать выделенные ячейки по горизонтали по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Horizontally - Descending</source>
        <translation>Сортировать выделенные ячейки по горизонтали по убыванию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Ascending</source>
        <translation>Сортировать выделенные ячейки по вертикали по возрастанию</translation>
    </message>
    <message>
        <source>Sort Selected Cells Vertically - Descending</source>
        <translation>Сортировать выделенные ячейки по вертикали по убыванию</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To ...</source>
        <translation>Дублировать содержимое ячеек в ...</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Up</source>
        <translation>Дублировать содержимое выделенных ячеек вверх</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Down</source>
        <translation>Дублировать содержимое выделенных ячеек вниз</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Left</source>
        <translation>Дублировать содержимое выделенных ячеек влево</translation>
    </message>
    <message>
        <source>Duplicate Selected Cell Contents Right</source>
        <translation>Дублировать содержимое выделенных ячеек вправо</translation>
    </message>
    <message>
        <source>Duplicate Row(s)</source>
        <translation>Дублировать строки</translation>
    </message>
    <message>
        <source>Duplicate Column(s)</source>
        <translation>Дублировать столбцы</translation>
    </message>
    <message>
        <source>Duplicate Row(s) Multiple Times</source>
        <translation>Дублировать строки несколько раз</translation>
    </message>
    <message>
        <source>Duplicate Column(s) Multiple Times</source>
        <translation>Дублировать столбцы несколько раз</translation>
    </message>
    <message>
        <source>Copy Main Cell Contents to All Selected Cells</source>
        <translation>Копировать содержимое активной ячейки во все выделенные</translation>
    </message>
    <message>
        <source>Fill Selected Cells with Series</source>
        <translation>Заполнить выделенные ячейки последовательностью</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Row-Wise</source>
        <translation>Изменить форму выделенных ячеек по строкам</translation>
    </message>
    <message>
        <source>Reshape Selected Cells Column-Wise</source>
        <translation>Изменить форму выделенных ячеек по столбцам</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally</source>
        <translation>Соединить выделенные ячейки по горизонтали</translation>
    </message>
    <message>
        <source>Join Selected Cells Vertically</source>
        <translation>Соединить выделенные ячейки по вертикали</translation>
    </message>
    <message>
        <source>Join Selected Cells Horizontally, Move Rest of Row Left</source>
        <translation>Соединить выделенные ячейки по горизонтали, сдвинув остаток строки влево</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally</source>
        <translation>Разбить выделенные ячейки по горизонтали</translation>
    </message>
    <message>
        <source>Split Selected Cells Vertically</source>
        <translation>Разбить выделенные ячейки по вертикали</translation>
    </message>
    <message>
        <source>Split Selected Cells Horizontally, Move Rest of Row Right</source>
        <translation>Разбить выделенные ячейки по горизонтали, сдвинув остаток строки вправо</translation>
    </message>
    <message>
        <source>Keep Only Left Part of Selected Cells</source>
        <translation>Оставить только левую часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Keep Only Middle Part of Selected Cells</source>
        <translation>Оставить только среднюю часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Keep Only Right Part of Selected Cells</source>
        <translation>Оставить только правую часть выделенных ячеек</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Добавить фильтр</translation>
    </message>
    <message>
        <source>Add Filter with Regular Expressions</source>
        <translation>Добавить фильтр с регулярными выражениями</translation>
    </message>
    <message>
        <source>View/Edit Filter(s)</source>
        <translation>Просмотреть/изменить фильтры</translation>
    </message>
    <message>
        <source>Filter Selected Row</source>
        <translation>Фильтровать выделенную строку</translation>
    </message>
    <message>
        <source>Filter Selected Column</source>
        <translation>Фильтровать выделенный столбец</translation>
    </message>
    <message>
        <source>Filter Selected Row with Regular Expressions</source>
        <translation>Фильтровать выделенную строку с регулярными выражениями</translation>
    </message>
    <message>
        <source>Filter Selected Column with Regular Expressions</source>
        <translation>Фильтровать выделенный столбец с регулярными выражениями</translation>
    </message>
    <message>
        <source>Filter Selected Row(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные строки по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные столбцы по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Select Values in Selected Column to Filter</source>
        <translation>Выбрать значения выделенного столбца для фильтра</translation>
    </message>
    <message>
        <source>Remove Individual Filter(s)</source>
        <translation>Снять отдельные фильтры</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Снять все фильтры</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Обновить фильтры</translation>
    </message>
    <message>
        <source>Hide Selected Row(s)</source>
        <translation>Скрыть выделенные строки</translation>
    </message>
    <message>
        <source>Hide Selected Column(s)</source>
        <translation>Скрыть выделенные столбцы</translation>
    </message>
    <message>
        <source>Hide All But Selected Row(s)</source>
        <translation>Скрыть все строки, кроме выделенных</translation>
    </message>
    <message>
        <source>Hide All But Selected Column(s)</source>
        <translation>Скрыть все столбцы, кроме выделенных</translation>
    </message>
    <message>
        <source>Hide Empty Row(s)</source>
        <translation>Скрыть пустые строки</translation>
    </message>
    <message>
        <source>Hide Empty Column(s)</source>
        <translation>Скрыть пустые столбцы</translation>
    </message>
    <message>
        <source>Show All Hidden Row(s)</source>
        <translation>Показать все скрытые строки</translation>
    </message>
    <message>
        <source>Show All Hidden Column(s)</source>
        <translation>Показать все скрытые столбцы</translation>
    </message>
    <message>
        <source>Show Hidden Row(s) in Selection</source>
        <translation>Показать скрытые строки в выделении</translation>
    </message>
    <message>
        <source>Show Hidden Column(s) in Selection</source>
        <translation>Показать скрытые столбцы в выделении</translation>
    </message>
    <message>
        <source>Show Empty Row(s)</source>
        <translation>Показать пустые строки</translation>
    </message>
    <message>
        <source>Show Empty Column(s)</source>
        <translation>Показать пустые столбцы</translation>
    </message>
    <message>
        <source>Prepend Cell Contents</source>
        <translation>Добавить в &amp;начало ячеек</translation>
    </message>
    <message>
        <source>Append Cell Contents</source>
        <translation>Добавить в коне&amp;ц ячеек</translation>
    </message>
    <message>
        <source>Trim Selected Cell(s)</source>
        <translation>Обре&amp;зать пробелы в выделенных ячейках</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows and Columns</source>
        <translation>Удалить &amp;лишние строки и столбцы</translation>
    </message>
    <message>
        <source>Add or Update ID Column</source>
        <translation>Добавить &amp;или обновить столбец ID</translation>
    </message>
    <message>
        <source>Select Up</source>
        <translation>Выделить вверх</translation>
    </message>
    <message>
        <source>Select Down</source>
        <translation>Выделить вниз</translation>
    </message>
    <message>
        <source>Select Left</source>
        <translation>Выделить влево</translation>
    </message>
    <message>
        <source>Select Right</source>
        <translation>Выделить вправо</translation>
    </message>
    <message>
        <source>Select Up by a Block</source>
        <translation>Выделить вверх на блок</translation>
    </message>
    <message>
        <source>Select Down by a Block</source>
        <translation>Выделить вниз на блок</translation>
    </message>
    <message>
        <source>Select Left by a Block</source>
        <translation>Выделить влево на блок</translation>
    </message>
    <message>
        <source>Select Right by a Block</source>
        <translation>Выделить вправо на блок</translation>
    </message>
    <message>
        <source>Select Up to Top of Column (Header Excluded)</source>
        <translation>Выделить вверх до начала столбца (без заголовка)</translation>
    </message>
    <message>
        <source>Select Down to Bottom of Column</source>
        <translation>Выделить вниз до конца столбца</translation>
    </message>
    <message>
        <source>Select Left To Start of Row (Header Excluded)</source>
        <translation>Выделить влево до начала строки (без заголовка)</translation>
    </message>
    <message>
        <source>Select Right to End of Row</source>
        <translation>Выделить вправо до конца строки</translation>
    </message>
    <message>
        <source>Select Entire Column(s)</source>
        <translation>Выделить столбцы целиком</translation>
    </message>
    <message>
        <source>Select Entire Column(s) (Header Excluded)</source>
        <translation>Выделить столбцы целиком (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Row(s)</source>
        <translation>Выделить строки целиком</translation>
    </message>
    <message>
        <source>Select Entire Row(s) (Header Excluded)</source>
        <translation>Выделить строки целиком (без заголовка)</translation>
    </message>
    <message>
        <source>Select Entire Table</source>
        <translation>Выделить всю таблицу</translation>
    </message>
    <message>
        <source>Move Selection Up</source>
        <translation>Переместить выделение вверх</translation>
    </message>
    <message>
        <source>Move Selection Down</source>
        <translation>Переместить выделение вниз</translation>
    </message>
    <message>
        <source>Move Selection Left</source>
        <translation>Переместить выделение влево</translation>
    </message>
    <message>
        <source>Move Selection Right</source>
        <translation>Переместить выделение вправо</translation>
    </message>
    <message>
        <source>Move Selection Up by a Block</source>
        <translation>Переместить выделение вверх на блок</translation>
    </message>
    <message>
        <source>Move Selection Down by a Block</source>
        <translation>Переместить выделение вниз на блок</translation>
    </message>
    <message>
        <source>Move Selection Left by a Block</source>
        <translation>Переместить выделение влево на блок</translation>
    </message>
    <message>
        <source>Move Selection Right by a Block</source>
        <translation>Переместить выделение вправо на блок</translation>
    </message>
    <message>
        <source>Invert Selection by Rows (Header Excluded)</source>
        <translation>Инвертировать выделение по строкам (без заголовка)</translation>
    </message>
    <message>
        <source>Invert Selection by Columns (Header Excluded)</source>
        <translation>Инвертировать выделение по столбцам (без заголовка)</translation>
    </message>
    <message>
        <source>Select Duplicate Row(s)</source>
        <translation>Выделить повторяющиеся строки</translation>
    </message>
    <message>
        <source>Select Duplicate Column(s)</source>
        <translation>Выделить повторяющиеся столбцы</translation>
    </message>
    <message>
        <source>Select From Main Cell To ...</source>
        <translation>Выделить от активной ячейки до ...</translation>
    </message>
    <message>
        <source>Select Duplicate Rows (Based on Selected Columns Only)</source>
        <translation>Выделить повторяющиеся строки (только по выделенным столбцам)</translation>
    </message>
    <message>
        <source>Select Duplicate Columns (Based on Selected Rows Only)</source>
        <translation>Выделить повторяющиеся столбцы (только по выделенным строкам)</translation>
    </message>
    <message>
        <source>Add Next Match to Selection</source>
        <translation>Добавить следующее совпадение к выделению</translation>
    </message>
    <message>
        <source>Select All Matches</source>
        <translation>Выделить все совпадения</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>Find Next Match</source>
        <translation>Найти &amp;следующее совпадение</translation>
    </message>
    <message>
        <source>Find Previous Match</source>
        <translation>Найти &amp;предыдущее совпадение</translation>
    </message>
    <message>
        <source>Find All Matches</source>
        <translation>Найти &amp;все совпадения</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Replace Next Match</source>
        <translation>Заменить сл&amp;едующее совпадение</translation>
    </message>
    <message>
        <source>Replace Previous Match</source>
        <translation>Заменить пре&amp;дыдущее совпадение</translation>
    </message>
    <message>
        <source>Replace All Matches</source>
        <translation>Заменить все с&amp;овпадения</translation>
    </message>
    <message>
        <source>Set Selected Row Height(s)</source>
        <translation>Задать высоту выделенных строк</translation>
    </message>
    <message>
        <source>Set Selected Column Width(s)</source>
        <translation>Задать ширину выделенных столбцов</translation>
    </message>
    <message>
        <source>Set Header Rows to Selected Row</source>
        <translation>Задать строки заголовков до выделенной строки</translation>
    </message>
    <message>
        <source>Set Header Columns to Selected Column</source>
        <translation>Задать столбцы заголовков до выделенного столбца</translation>
    </message>
    <message>
        <source>Set Headers to Selected Cell</source>
        <translation>Задать заголовки до выделенной ячейки</translation>
    </message>
    <message>
        <source>Remove Header Rows</source>
        <translation>Убрать строки заголовков</translation>
    </message>
    <message>
        <source>Remove Header Columns</source>
        <translation>Убрать столбцы заголовков</translation>
    </message>
    <message>
        <source>Remove All Headers</source>
        <translation>Убрать все заголовки</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows and Columns</source>
        <translation>Закрепить/открепить строки и столбцы заголовков</translation>
    </message>
    <message>
        <source>Command Launcher</source>
        <translation>&amp;Палитра команд</translation>
    </message>
    <message>
        <source>Open File Analysis Window</source>
        <translation>Открыть &amp;окно анализа файла</translation>
    </message>
    <message>
        <source>Statistics - Selected Columns</source>
        <translation>&amp;Статистика - выделенные столбцы</translation>
    </message>
    <message>
        <source>Statistics - All Columns</source>
        <translation>Статистика - вс&amp;е столбцы</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells</source>
        <translation>Статистика - выделенные &amp;ячейки</translation>
    </message>
    <message>
        <source>Statistics - Selected Cells by Columns</source>
        <translation>Статистика - выделенные ячейки по сто&amp;лбцам</translation>
    </message>
    <message>
        <source>Column Analysis - Selected Columns</source>
        <translation>&amp;Анализ столбцов - выделенные столбцы</translation>
    </message>
    <message>
        <source>Column Analysis - All Columns</source>
        <translation>Анализ столбцов - &amp;все столбцы</translation>
    </message>
    <message>
        <source>Unique Values - Selected Column</source>
        <translation>&amp;Уникальные значения - выделенный столбец</translation>
    </message>
    <message>
        <source>Pivot Table - Selected Columns</source>
        <translation>Сводная &amp;таблица - выделенные столбцы</translation>
    </message>
    <message>
        <source>Chart - Selected Columns</source>
        <translation>&amp;Диаграмма - выделенные столбцы</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Column Lookup</source>
        <translation>Подстановка &amp;значений</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns</source>
        <translation>Сравнить и согласовать столбцы</translation>
    </message>
    <message>
        <source>Add CLI Command</source>
        <translation>Добавить команду CLI</translation>
    </message>
    <message>
        <source>Edit CLI Command</source>
        <translation>Изменить команду CLI</translation>
    </message>
    <message>
        <source>Run CLI Command</source>
        <translation>Выполнить команду CLI</translation>
    </message>
    <message>
        <source>Remove CLI Command</source>
        <translation>Удалить команду CLI</translation>
    </message>
    <message>
        <source>Duplicate CLI Command</source>
        <translation>Дублировать команду CLI</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Перейти к &amp;файлу</translation>
    </message>
    <message>
        <source>Go to Cell</source>
        <translation>Перейти к &amp;ячейке</translation>
    </message>
    <message>
        <source>Go to Column by Name</source>
        <translation>Перейти к столбцу по имени</translation>
    </message>
    <message>
        <source>Switch to Tab on the Right</source>
        <translation>Перейти на вкладку &amp;справа</translation>
    </message>
    <message>
        <source>Switch to Tab on the Left</source>
        <translation>Перейти на вкладку с&amp;лева</translation>
    </message>
    <message>
        <source>Scroll Up One Screen</source>
        <translation>Прокрутить на экран вверх</translation>
    </message>
    <message>
        <source>Scroll Down One Screen</source>
        <translation>Прокрутить на экран вниз</translation>
    </message>
    <message>
        <source>Scroll Left One Screen</source>
        <translation>Прокрутить на экран влево</translation>
    </message>
    <message>
        <source>Scroll Right One Screen</source>
        <translation>Прокрутить на экран вправо</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>Прокрутить в самый верх</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <translation>Прокрутить в самый низ</translation>
    </message>
    <message>
        <source>Scroll to Far Left</source>
        <translation>Прокрутить к левому краю</translation>
    </message>
    <message>
        <source>Scroll to Far Right</source>
        <translation>Прокрутить к правому краю</translation>
    </message>
    <message>
        <source>Go Up One Screen</source>
        <translation>Перейти на экран вверх</translation>
    </message>
    <message>
        <source>Go Down One Screen</source>
        <translation>Перейти на экран вниз</translation>
    </message>
    <message>
        <source>Go Left One Screen</source>
        <translation>Перейти на экран влево</translation>
    </message>
    <message>
        <source>Go Right One Screen</source>
        <translation>Перейти на экран вправо</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>Перейти в самый верх</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>Перейти в самый низ</translation>
    </message>
    <message>
        <source>Go to Far Left</source>
        <translation>Перейти к левому краю</translation>
    </message>
    <message>
        <source>Go to Far Right</source>
        <translation>Перейти к правому краю</translation>
    </message>
    <message>
        <source>Follow Selected Hyperlink(s)</source>
        <translation>Открыть выделенные &amp;гиперссылки</translation>
    </message>
    <message>
        <source>Email Selected Email Addresses</source>
        <translation>&amp;Отправить письмо на выделенные адреса</translation>
    </message>
    <message>
        <source>Web Search for Selected Terms</source>
        <translation>&amp;Найти выделенное в интернете</translation>
    </message>
    <message>
        <source>Web Search for Selected Places in Map</source>
        <translation>Найти выделенные места на &amp;карте</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Изменить &amp;настройки</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcuts</source>
        <translation>Изменить &amp;сочетания клавиш</translation>
    </message>
    <message>
        <source>Edit File Extension Options</source>
        <translation>Изменить параметры &amp;расширений файлов</translation>
    </message>
    <message>
        <source>Open Preference File Folder</source>
        <translation>&amp;Открыть папку файлов параметров</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Сообщить об &amp;ошибке</translation>
    </message>
    <message>
        <source>Request a Feature</source>
        <translation>Предложить &amp;функцию</translation>
    </message>
    <message>
        <source>Take a Survey</source>
        <translation>Пройти о&amp;прос</translation>
    </message>
    <message>
        <source>General Feedback/Questions</source>
        <translation>Отзывы и &amp;вопросы</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>&amp;Документация</translation>
    </message>
    <message>
        <source>Open Tutorial</source>
        <translation>Открыть &amp;руководство</translation>
    </message>
    <message>
        <source>Restore Tutorial to Default</source>
        <translation>&amp;Восстановить исходное руководство</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>View Changelog</source>
        <translation>Показать &amp;журнал изменений</translation>
    </message>
    <message>
        <source>Close All Files Except Current</source>
        <translation>Закрыть все файлы, кроме текущего</translation>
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
        <translation>Перезагрузить файл с разделителем</translation>
    </message>
    <message>
        <source>Reload File with Encoding</source>
        <translation>Перезагрузить файл в кодировке</translation>
    </message>
    <message>
        <source>Reload File with Parsing Standard</source>
        <translation>Перезагрузить файл со стандартом разбора</translation>
    </message>
    <message>
        <source>Set Delimiter for File Save</source>
        <translation>Задать разделитель для сохранения файла</translation>
    </message>
    <message>
        <source>Set Line Ending for File Save</source>
        <translation>Задать конец строки для сохранения файла</translation>
    </message>
    <message>
        <source>Set Encoding for File Save</source>
        <translation>Задать кодировку для сохранения файла</translation>
    </message>
    <message>
        <source>Set Parsing Standard for File Save</source>
        <translation>Задать стандарт разбора для сохранения файла</translation>
    </message>
    <message>
        <source>Toggle Save With Trailing Delimiters</source>
        <translation>Переключить сохранение с замыкающими разделителями</translation>
    </message>
    <message>
        <source>Set Behavior When File Is Changed Externally</source>
        <translation>Задать поведение при изменении файла извне</translation>
    </message>
    <message>
        <source>Set Text Editor</source>
        <translation>Задать текстовый редактор</translation>
    </message>
    <message>
        <source>Toggle Save After Each Edit</source>
        <translation>Переключить сохранение после каждого изменения</translation>
    </message>
    <message>
        <source>Toggle Remove Extraneous Rows/Columns on File Save</source>
        <translation>Переключить удаление лишних строк/столбцов при сохранении</translation>
    </message>
    <message>
        <source>Toggle Read-Only</source>
        <translation>Переключить режим только для чтения</translation>
    </message>
    <message>
        <source>Set Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Задать минимальный размер файла для вопроса о режиме только для чтения (МБ)</translation>
    </message>
    <message>
        <source>Toggle Retain Sort and Filters Upon File Refresh</source>
        <translation>Переключить сохранение сортировки и фильтров при перезагрузке файла</translation>
    </message>
    <message>
        <source>Toggle Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Переключить перехват клавиш навигации панелью редактора</translation>
    </message>
    <message>
        <source>Set Number Format</source>
        <translation>Задать формат чисел</translation>
    </message>
    <message>
        <source>Set Date Ordering</source>
        <translation>Задать порядок элементов даты</translation>
    </message>
    <message>
        <source>Toggle Case Sensitive Sorting</source>
        <translation>Переключить сортировку с учётом регистра</translation>
    </message>
    <message>
        <source>Toggle Show Tab Bar</source>
        <translation>Показать/скрыть панель вкладок</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar</source>
        <translation>Показать/скрыть боковую панель</translation>
    </message>
    <message>
        <source>Toggle Show Utilities Panel</source>
        <translation>Показать/скрыть служебную панель</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Open Files</source>
        <translation>Показать/скрыть открытые файлы на боковой панели</translation>
    </message>
    <message>
        <source>Toggle Show Side Bar Folders</source>
        <translation>Показать/скрыть папки на боковой панели</translation>
    </message>
    <message>
        <source>Toggle Show Row Labels</source>
        <translation>Показать/скрыть подписи строк</translation>
    </message>
    <message>
        <source>Toggle Show Column Labels</source>
        <translation>Показать/скрыть подписи столбцов</translation>
    </message>
    <message>
        <source>Toggle Show Editor Pane</source>
        <translation>Показать/скрыть панель редактора</translation>
    </message>
    <message>
        <source>Set First Row Index</source>
        <translation>Задать номер первой строки</translation>
    </message>
    <message>
        <source>Set First Column Index</source>
        <translation>Задать номер первого столбца</translation>
    </message>
    <message>
        <source>Toggle Represent Columns as Letters</source>
        <translation>Переключить обозначение столбцов буквами</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Задать шрифт</translation>
    </message>
    <message>
        <source>Set Text Size</source>
        <translation>Задать размер текста</translation>
    </message>
    <message>
        <source>Set Theme</source>
        <translation>Задать тему</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Row</source>
        <translation>Переключить затенение чередующихся строк</translation>
    </message>
    <message>
        <source>Toggle Shade Every Other Column</source>
        <translation>Переключить затенение чередующихся столбцов</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Row</source>
        <translation>Переключить подсветку строки активной ячейки</translation>
    </message>
    <message>
        <source>Toggle Highlight Main Selected Cell&apos;s Column</source>
        <translation>Переключить подсветку столбца активной ячейки</translation>
    </message>
    <message>
        <source>Toggle Snap to Row After Scrolling</source>
        <translation>Переключить привязку к строке после прокрутки</translation>
    </message>
    <message>
        <source>Toggle Snap to Column After Scrolling</source>
        <translation>Переключить привязку к столбцу после прокрутки</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Задать язык</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Rows</source>
        <translation>Задать минимальное число строк таблицы</translation>
    </message>
    <message>
        <source>Set Minimum Number of Table Columns</source>
        <translation>Задать минимальное число столбцов таблицы</translation>
    </message>
    <message>
        <source>Set Number of Buffer Rows</source>
        <translation>Задать число буферных строк</translation>
    </message>
    <message>
        <source>Set Number of Buffer Columns</source>
        <translation>Задать число буферных столбцов</translation>
    </message>
    <message>
        <source>Set Default Row Height</source>
        <translation>Задать высоту строк по умолчанию</translation>
    </message>
    <message>
        <source>Set Default Column Width</source>
        <translation>Задать ширину столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Set Maximum Row Height for Auto-Fit</source>
        <translation>Задать максимальную высоту строк для автоподбора</translation>
    </message>
    <message>
        <source>Set Maximum Column Width for Auto-Fit</source>
        <translation>Задать максимальную ширину столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Row Height</source>
        <translation>Переключить автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Toggle Auto-Fit Column Width</source>
        <translation>Переключить автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Set Number of Header Rows</source>
        <translation>Задать число строк заголовков</translation>
    </message>
    <message>
        <source>Set Number of Header Columns</source>
        <translation>Задать число столбцов заголовков</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Rows</source>
        <translation>Переключить подсветку строк заголовков</translation>
    </message>
    <message>
        <source>Toggle Highlight Header Columns</source>
        <translation>Переключить подсветку столбцов заголовков</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Rows</source>
        <translation>Закрепить/открепить строки заголовков</translation>
    </message>
    <message>
        <source>Toggle Freeze Header Columns</source>
        <translation>Закрепить/открепить столбцы заголовков</translation>
    </message>
    <message>
        <source>Toggle Show Bottom Panel</source>
        <translation>Показать/скрыть нижнюю панель</translation>
    </message>
    <message>
        <source>Set Search Engine</source>
        <translation>Задать поисковую систему</translation>
    </message>
    <message>
        <source>Set Online Map</source>
        <translation>Задать онлайн-карту</translation>
    </message>
    <message>
        <source>Toggle Enable Check for Updates</source>
        <translation>Переключить проверку обновлений</translation>
    </message>
    <message>
        <source>Toggle Detect Imported File Type Upon Opening File</source>
        <translation>Переключить определение импортируемых типов файлов при открытии</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File/Reload</source>
        <translation>Файл/Перезагрузка</translation>
    </message>
    <message>
        <source>File/Save Options</source>
        <translation>Файл/Параметры сохранения</translation>
    </message>
    <message>
        <source>File/File Location Information</source>
        <translation>Файл/Расположение файла</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Data/Move</source>
        <translation>Данные/Перемещение</translation>
    </message>
    <message>
        <source>Data/Insert</source>
        <translation>Данные/Вставка</translation>
    </message>
    <message>
        <source>Data/Transpose</source>
        <translation>Данные/Транспонирование</translation>
    </message>
    <message>
        <source>Data/Case</source>
        <translation>Данные/Регистр</translation>
    </message>
    <message>
        <source>Data/Numbers</source>
        <translation>Данные/Числа</translation>
    </message>
    <message>
        <source>Data/Date and Time</source>
        <translation>Данные/Дата и время</translation>
    </message>
    <message>
        <source>Data/Delete</source>
        <translation>Данные/Удаление</translation>
    </message>
    <message>
        <source>Data/Sort</source>
        <translation>Данные/Сортировка</translation>
    </message>
    <message>
        <source>Data/Duplicate</source>
        <translation>Данные/Дублирование</translation>
    </message>
    <message>
        <source>Data/Multi-cell</source>
        <translation>Данные/Несколько ячеек</translation>
    </message>
    <message>
        <source>Data/String Manipulation</source>
        <translation>Данные/Обработка текста</translation>
    </message>
    <message>
        <source>Data/Filter</source>
        <translation>Данные/Фильтр</translation>
    </message>
    <message>
        <source>Data/Hide/Show</source>
        <translation>Данные/Скрыть/показать</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>View/Grid Size</source>
        <translation>Вид/Размер сетки</translation>
    </message>
    <message>
        <source>View/Headers</source>
        <translation>Вид/Заголовки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>View/Table Size</source>
        <translation>Вид/Размер таблицы</translation>
    </message>
</context>
<context>
    <name>CompareColumnsWindow</name>
    <message>
        <source>A Only (%1)</source>
        <translation>Только в A (%1)</translation>
    </message>
    <message>
        <source>In Both A and B (%1)</source>
        <translation>И в A, и в B (%1)</translation>
    </message>
    <message>
        <source>B Only (%1)</source>
        <translation>Только в B (%1)</translation>
    </message>
    <message>
        <source>Compare and Reconcile Columns - %1</source>
        <translation>Сравнение и согласование столбцов - %1</translation>
    </message>
    <message>
        <source>Column A</source>
        <translation>Столбец A</translation>
    </message>
    <message>
        <source>Column B</source>
        <translation>Столбец B</translation>
    </message>
    <message>
        <source>Comparison Options</source>
        <translation>Параметры сравнения</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Trim whitespace</source>
        <translation>Обрезать пробелы</translation>
    </message>
    <message>
        <source>Select files and columns to compare.</source>
        <translation>Выберите файлы и столбцы для сравнения.</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Отменить все изменения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add missing columns</source>
        <translation>Добавить недостающие столбцы</translation>
    </message>
    <message>
        <source>Remove Rows in A</source>
        <translation>Удалить строки в A</translation>
    </message>
    <message>
        <source>Remove Rows in B</source>
        <translation>Удалить строки в B</translation>
    </message>
    <message>
        <source>Select Cells in A</source>
        <translation>Выделить ячейки в A</translation>
    </message>
    <message>
        <source>Select Cells in B</source>
        <translation>Выделить ячейки в B</translation>
    </message>
    <message>
        <source>Merge A Columns to B</source>
        <translation>Перенести столбцы A в B</translation>
    </message>
    <message>
        <source>Merge B Columns to A</source>
        <translation>Перенести столбцы B в A</translation>
    </message>
    <message>
        <source>Add columns that don&apos;t exist in the target file</source>
        <translation>Добавить столбцы, которых нет в целевом файле</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Удалить строки</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Выделить ячейки</translation>
    </message>
    <message>
        <source>Add Cells to B</source>
        <translation>Добавить ячейки в B</translation>
    </message>
    <message>
        <source>Add Cells to A</source>
        <translation>Добавить ячейки в A</translation>
    </message>
    <message>
        <source>Merge Columns to B</source>
        <translation>Перенести столбцы в B</translation>
    </message>
    <message>
        <source>Merge Columns to A</source>
        <translation>Перенести столбцы в A</translation>
    </message>
    <message>
        <source>Add columns from A that don&apos;t exist in B</source>
        <translation>Добавить столбцы из A, которых нет в B</translation>
    </message>
    <message>
        <source>Add columns from B that don&apos;t exist in A</source>
        <translation>Добавить столбцы из B, которых нет в A</translation>
    </message>
    <message>
        <source>Please select a file and column for both A and B.</source>
        <translation>Выберите файл и столбец и для A, и для B.</translation>
    </message>
    <message>
        <source>Comparing columns...</source>
        <translation>Сравнение столбцов...</translation>
    </message>
    <message>
        <source>Comparison canceled.</source>
        <translation>Сравнение отменено.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Загрузка файла для столбца %1...</translation>
    </message>
    <message>
        <source>Loading %1 for column %2...</source>
        <translation>Загрузка %1 для столбца %2...</translation>
    </message>
    <message>
        <source>Loading canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message numerus="yes">
        <source>Comparison complete. %n unique value(s) found.</source>
        <translation>
            <numerusform>Сравнение завершено. Найдено %n уникальное значение.</numerusform>
            <numerusform>Сравнение завершено. Найдено %n уникальных значения.</numerusform>
            <numerusform>Сравнение завершено. Найдено %n уникальных значений.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>There is no table to export.</source>
        <translation>Нет таблицы для экспорта.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>The source is not JSON or XML.</source>
        <translation>Источник не является файлом JSON или XML.</translation>
    </message>
    <message>
        <source>The import was canceled.</source>
        <translation>Импорт отменён.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message numerus="yes">
        <source>The text ends before %n container(s) are closed.</source>
        <translation>
            <numerusform>Текст обрывается: не закрыт %n контейнер.</numerusform>
            <numerusform>Текст обрывается: не закрыты %n контейнера.</numerusform>
            <numerusform>Текст обрывается: не закрыто %n контейнеров.</numerusform>
        </translation>
    </message>
    <message>
        <source>A string that begins at %1 is not closed.</source>
        <translation>Строковое значение не закрыто (начало: %1).</translation>
    </message>
    <message>
        <source>An incomplete true, false or null at %1.</source>
        <translation>Неполное значение true, false или null (%1).</translation>
    </message>
    <message>
        <source>An unexpected character at %1.</source>
        <translation>Неожиданный символ (%1).</translation>
    </message>
    <message>
        <source>The JSON text holds no value.</source>
        <translation>Текст JSON не содержит значения.</translation>
    </message>
    <message>
        <source>The JSON text is a single value, not an object or an array.</source>
        <translation>Текст JSON содержит одно значение, а не объект или массив.</translation>
    </message>
    <message>
        <source>The table would have %L1 rows and %L2 columns, about %3; an import writes at most %4.</source>
        <translation>Таблица содержала бы строк: %L1, столбцов: %L2 (около %3); импорт записывает не более %4.</translation>
    </message>
    <message>
        <source>Its entities would add %L1 characters to the text; an import takes at most %L2 from entities.</source>
        <translation>Сущности XML добавили бы к тексту символов: %L1; импорт принимает из сущностей не более %L2.</translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2 (%3); the table is empty.</source>
        <translation>Текст XML некорректен в строке %1, столбце %2 (%3); таблица пуста.</translation>
    </message>
    <message>
        <source>It is nested more than %1 levels deep at line %2, column %3; an import reads at most %1 levels.</source>
        <translation>Глубина вложенности в строке %2, столбце %3 превышает %1; максимальная глубина при импорте — %1.</translation>
    </message>
    <message>
        <source>Its column names would take more than %1 by line %2, column %3; an import takes at most that much.</source>
        <translation>Уже к строке %2, столбцу %3 имена столбцов заняли бы больше %1; импорт допускает не больше %1.</translation>
    </message>
    <message>
        <source>Its document type declares more than %L1 attributes; an import reads at most %L1.</source>
        <translation>В объявлении типа документа больше %L1 атрибутов; импорт читает не более %L1.</translation>
    </message>
    <message>
        <source>It has an element with more than %L1 attributes at line %2, column %3; an import reads at most %L1 attributes of an element.</source>
        <translation>В строке %2, столбце %3 у элемента больше %L1 атрибутов; импорт читает не более %L1 атрибутов одного элемента.</translation>
    </message>
    <message>
        <source>Its document type would add more than %L1 attributes to its elements by line %2, column %3; an import takes at most %L1 from its defaults.</source>
        <translation>Значения по умолчанию из типа документа уже к строке %2, столбцу %3 добавили бы элементам больше атрибутов, чем %L1; импорт принимает из значений по умолчанию не более %L1.</translation>
    </message>
    <message>
        <source>Its entity %1 holds an element with more than %L2 attributes; an import reads at most %L2 attributes of an element.</source>
        <translation>Сущность %1 содержит элемент, у которого больше %L2 атрибутов; импорт читает не более %L2 атрибутов одного элемента.</translation>
    </message>
    <message>
        <source>Its elements have too many attributes for its length: by line %2, column %3 the reader would compare attributes more than %L1 times; an import of a text this long compares them at most %L1 times.</source>
        <translation>У его элементов слишком много атрибутов для его длины: уже к строке %2, столбцу %3 число сравнений атрибутов при чтении превысило бы %L1; импорт текста такой длины допускает сравнений не больше, чем %L1.</translation>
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
        <translation>Запятая (,)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Точка с запятой (;)</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Вертикальная черта (|)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Разделитель элементов (US)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
</context>
<context>
    <name>DuplicateColsCommand</name>
    <message>
        <source>Duplicating columns...</source>
        <translation>Дублирование столбцов...</translation>
    </message>
    <message>
        <source>Undoing duplicated columns...</source>
        <translation>Отмена дублирования столбцов...</translation>
    </message>
</context>
<context>
    <name>ExportPrompts</name>
    <message>
        <source>Originating Folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Originating Folders</source>
        <translation>Исходные папки</translation>
    </message>
    <message>
        <source>Another Folder</source>
        <translation>Другая папка</translation>
    </message>
    <message>
        <source>Select Where to Save the File:</source>
        <translation>Выберите, куда сохранить файл:</translation>
    </message>
    <message>
        <source>Select Where to Save the Files:</source>
        <translation>Выберите, куда сохранить файлы:</translation>
    </message>
    <message>
        <source>Select Which Format to Export to:</source>
        <translation>Выберите формат экспорта:</translation>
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
        <translation>Выберите файлы для экспорта:</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>All Open Files</source>
        <translation>Все открытые файлы</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Another table of this export is written to this file.</source>
        <translation>В этот файл записывается другая таблица этого же экспорта.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The following exports were successfully performed:</source>
        <translation>Успешно экспортировано:</translation>
    </message>
    <message>
        <source>The following exports failed:</source>
        <translation>Не удалось экспортировать:</translation>
    </message>
    <message>
        <source>The following exports were cancelled:</source>
        <translation>Экспорт отменён:</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Show exported files in file system.</source>
        <translation>Показать экспортированные файлы в файловой системе.</translation>
    </message>
</context>
<context>
    <name>FileExtensionsWidget</name>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Line Ending</source>
        <translation>Конец строки</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Parsing Standard</source>
        <translation>Стандарт разбора</translation>
    </message>
    <message>
        <source>File Extension Parameters</source>
        <translation>Параметры расширений файлов</translation>
    </message>
    <message>
        <source>Set the parameters for various file extensions below.</source>
        <translation>Ниже задайте параметры для различных расширений файлов.</translation>
    </message>
    <message>
        <source>Restore Default Parameters</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Not JSON or XML. Cannot import.</source>
        <translation>Не JSON и не XML. Импорт невозможен.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>%1 (Local File)</source>
        <translation>%1 (локальный файл)</translation>
    </message>
    <message>
        <source>%1 (URL)</source>
        <translation>%1 (URL)</translation>
    </message>
    <message>
        <source>(Cannot save. Invalid file type.)</source>
        <translation>(Сохранение невозможно. Недопустимый тип файла.)</translation>
    </message>
    <message>
        <source>(truncated)</source>
        <translation>(обрезано)</translation>
    </message>
</context>
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>Путь к папке:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>Размеры файла:</translation>
    </message>
    <message>
        <source>Read-Only:</source>
        <translation>Только для чтения:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовков:</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>Столбцы заголовков:</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>Автоподбор:</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>Максимальный размер (пикс.):</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>Первый номер:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>%L1 КБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>%L1 МБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>%L1 ГБ (%L2 байт)</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 байт</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>%L1 ТБ (%L2 байт)</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Закреплены</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Подсвечены</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>Параметры сохранения</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перезагрузить файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>(Can load with any line ending.)</source>
        <translation>(Загружается с любым концом строки.)</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(не сохранён)</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.&lt;br&gt;You can select &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;tab&lt;/strong&gt;, &lt;strong&gt;space&lt;/strong&gt;, or &lt;strong&gt;(none)&lt;/strong&gt;.</source>
        <translation>Разделитель — только один символ ASCII.&lt;br&gt;Можно также выбрать &lt;strong&gt;(auto)&lt;/strong&gt;, &lt;strong&gt;Табуляция&lt;/strong&gt;, &lt;strong&gt;Пробел&lt;/strong&gt; или &lt;strong&gt;(нет)&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Переименовать файл</translation>
    </message>
    <message>
        <source>New file name:</source>
        <translation>Новое имя файла:</translation>
    </message>
    <message>
        <source>File name cannot be empty.</source>
        <translation>Имя файла не может быть пустым.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln строка</numerusform>
            <numerusform>%Ln строки</numerusform>
            <numerusform>%Ln строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln столбец</numerusform>
            <numerusform>%Ln столбца</numerusform>
            <numerusform>%Ln столбцов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterManagerWidget</name>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Rows %1-%2</source>
        <translation>Строки %1-%2</translation>
    </message>
    <message>
        <source>Columns %1-%2</source>
        <translation>Столбцы %1-%2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фильтров</translation>
    </message>
    <message>
        <source>Hidden Rows and Columns</source>
        <translation>Скрытые строки и столбцы</translation>
    </message>
    <message>
        <source>Remove All Filters</source>
        <translation>Снять все фильтры</translation>
    </message>
    <message>
        <source>Refresh Filters</source>
        <translation>Обновить фильтры</translation>
    </message>
    <message>
        <source>Filter Selected Column(s) with Selected Cell Contents</source>
        <translation>Фильтровать выделенные столбцы по содержимому выделенных ячеек</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Добавить фильтр</translation>
    </message>
    <message>
        <source>Show All Ranges (Clear Hidden Range List)</source>
        <translation>Показать все диапазоны (очистить список скрытых)</translation>
    </message>
    <message>
        <source>Hide Selected Rows</source>
        <translation>Скрыть выделенные строки</translation>
    </message>
    <message>
        <source>Hide Selected Columns</source>
        <translation>Скрыть выделенные столбцы</translation>
    </message>
    <message>
        <source>Add Hidden Range</source>
        <translation>Добавить скрытый диапазон</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Расположение %1</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>FindReplaceWidget</name>
    <message>
        <source>Case Sensitive (alt+a)</source>
        <translation>С учётом регистра (Alt+A)</translation>
    </message>
    <message>
        <source>Regular Expressions (alt+/)</source>
        <translation>Регулярные выражения (Alt+/)</translation>
    </message>
    <message>
        <source>Match Whole Word (alt+shift+w)</source>
        <translation>Слово целиком (Alt+Shift+W)</translation>
    </message>
    <message>
        <source>Match Whole Cell (alt+shift+l)</source>
        <translation>Ячейка целиком (Alt+Shift+L)</translation>
    </message>
    <message>
        <source>Match Only in Selected Cells (alt+shift+s)</source>
        <translation>Только в выделенных ячейках (Alt+Shift+S)</translation>
    </message>
    <message>
        <source>Highlight Matches (alt+shift+h)</source>
        <translation>Подсвечивать совпадения (Alt+Shift+H)</translation>
    </message>
    <message>
        <source>Preview Replace (alt+shift+p)</source>
        <translation>Предварительный просмотр замены (Alt+Shift+P)</translation>
    </message>
    <message>
        <source>Close (esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти следующее</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Найти все</translation>
    </message>
    <message>
        <source>Replace Next</source>
        <translation>Заменить следующее</translation>
    </message>
    <message>
        <source>Replace Prev</source>
        <translation>Заменить предыдущее</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>No matches found for &quot;%1&quot;.</source>
        <translation>Совпадений для «%1» не найдено.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests).</source>
        <translation>Удалённый сервер отклонил подключение (сервер не принимает запросы).</translation>
    </message>
    <message>
        <source>The remote server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Удалённый сервер преждевременно закрыл подключение, до того как весь ответ был получен и обработан.</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname).</source>
        <translation>Имя удалённого узла не найдено (недопустимое имя узла).</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>Время ожидания подключения к удалённому серверу истекло.</translation>
    </message>
    <message>
        <source>The operation was canceled before it was finished.</source>
        <translation>Операция отменена до завершения.</translation>
    </message>
    <message>
        <source>The SSL/TLS handshake failed and the encrypted channel could not be established.</source>
        <translation>Не удалось выполнить согласование SSL/TLS и установить зашифрованный канал.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network. However, the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>Подключение прервано из-за отключения от сети. Система начала переход к другой точке доступа. Запрос нужно отправить повторно; он будет обработан, как только подключение восстановится.</translation>
    </message>
    <message>
        <source>The connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>Подключение прервано из-за отключения от сети или сбоя при запуске сети.</translation>
    </message>
    <message>
        <source>The background request is not currently allowed due to platform policy.</source>
        <translation>Фоновый запрос сейчас запрещён политикой платформы.</translation>
    </message>
    <message>
        <source>While following redirects, the maximum limit was reached. The limit is by default set to 50.</source>
        <translation>При переходе по перенаправлениям достигнуто максимальное число перенаправлений. По умолчанию оно равно 50.</translation>
    </message>
    <message>
        <source>While following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http)</source>
        <translation>При переходе по перенаправлениям API сетевого доступа обнаружил перенаправление с зашифрованного протокола (https) на незашифрованный (http)</translation>
    </message>
    <message>
        <source>An unknown network-related error was detected.</source>
        <translation>Обнаружена неизвестная сетевая ошибка.</translation>
    </message>
    <message>
        <source>The connection to the proxy server was refused (the proxy server is not accepting requests).</source>
        <translation>Прокси-сервер отклонил подключение (прокси-сервер не принимает запросы).</translation>
    </message>
    <message>
        <source>The proxy server closed the connection prematurely, before the entire reply was received and processed.</source>
        <translation>Прокси-сервер преждевременно закрыл подключение, до того как весь ответ был получен и обработан.</translation>
    </message>
    <message>
        <source>The proxy host name was not found (invalid proxy hostname).</source>
        <translation>Имя прокси-сервера не найдено (недопустимое имя прокси-сервера).</translation>
    </message>
    <message>
        <source>The connection to the proxy timed out or the proxy did not reply in time to the request sent.</source>
        <translation>Время ожидания подключения к прокси-серверу истекло, или прокси-сервер не ответил на запрос вовремя.</translation>
    </message>
    <message>
        <source>The proxy requires authentication in order to honour the request but did not accept any credentials offered (if any).</source>
        <translation>Прокси-сервер требует проверки подлинности для выполнения запроса, но не принял предложенные учётные данные (если они были).</translation>
    </message>
    <message>
        <source>An unknown proxy-related error was detected.</source>
        <translation>Обнаружена неизвестная ошибка прокси-сервера.</translation>
    </message>
    <message>
        <source>The access to the remote content was denied (similar to HTTP error 403).</source>
        <translation>Доступ к удалённому содержимому запрещён (аналогично ошибке HTTP 403).</translation>
    </message>
    <message>
        <source>The operation requested on the remote content is not permitted.</source>
        <translation>Запрошенная операция с удалённым содержимым не разрешена.</translation>
    </message>
    <message>
        <source>The remote content was not found at the server (similar to HTTP error 404).</source>
        <translation>Удалённое содержимое не найдено на сервере (аналогично ошибке HTTP 404).</translation>
    </message>
    <message>
        <source>The remote server requires authentication to serve the content but the credentials provided were not accepted (if any).</source>
        <translation>Удалённый сервер требует проверки подлинности для выдачи содержимого, но предоставленные учётные данные не приняты (если они были).</translation>
    </message>
    <message>
        <source>The request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>Запрос требовалось отправить повторно, но это не удалось, например потому, что отправляемые данные не удалось прочитать второй раз.</translation>
    </message>
    <message>
        <source>The request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>Запрос не удалось выполнить из-за конфликта с текущим состоянием ресурса.</translation>
    </message>
    <message>
        <source>The requested resource is no longer available at the server.</source>
        <translation>Запрошенный ресурс больше не доступен на сервере.</translation>
    </message>
    <message>
        <source>An unknown error related to the remote content was detected.</source>
        <translation>Обнаружена неизвестная ошибка, связанная с удалённым содержимым.</translation>
    </message>
    <message>
        <source>The Network Access API cannot honor the request because the protocol is not known.</source>
        <translation>API сетевого доступа не может выполнить запрос: протокол неизвестен.</translation>
    </message>
    <message>
        <source>The requested operation is invalid for this protocol.</source>
        <translation>Запрошенная операция недопустима для этого протокола.</translation>
    </message>
    <message>
        <source>A breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.).</source>
        <translation>Обнаружен сбой протокола (ошибка разбора, недопустимые или неожиданные ответы и т. п.).</translation>
    </message>
    <message>
        <source>The server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>На сервере возникла непредвиденная ситуация, помешавшая выполнить запрос.</translation>
    </message>
    <message>
        <source>The server does not support the functionality required to fulfill the request.</source>
        <translation>Сервер не поддерживает функции, необходимые для выполнения запроса.</translation>
    </message>
    <message>
        <source>The server is unable to handle the request at this time.</source>
        <translation>Сервер сейчас не может обработать запрос.</translation>
    </message>
    <message>
        <source>An unknown error related to the server response was detected.</source>
        <translation>Обнаружена неизвестная ошибка, связанная с ответом сервера.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Импорт - %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Перетащите</translation>
    </message>
    <message>
        <source>files here.</source>
        <translation>файлы сюда.</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Источник импорта</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Table Parameters</source>
        <translation>Параметры таблицы</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Save Local Files to Originating Directory</source>
        <translation>Сохранять локальные файлы в исходную папку</translation>
    </message>
    <message>
        <source>Import Options</source>
        <translation>Параметры импорта</translation>
    </message>
    <message>
        <source>Open Files After Importing</source>
        <translation>Открывать файлы после импорта</translation>
    </message>
    <message>
        <source>Preserve Original File Structure</source>
        <translation>Сохранять исходную структуру файлов</translation>
    </message>
    <message>
        <source>Save to Folder</source>
        <translation>Сохранить в папку</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>The following sources cannot be imported because they&apos;re not JSON or XML:</source>
        <translation>Следующие источники нельзя импортировать, так как это не JSON и не XML:</translation>
    </message>
    <message>
        <source>The following files could not be written:</source>
        <translation>Не удалось записать следующие файлы:</translation>
    </message>
    <message>
        <source>The following sources hold no table and were not imported:</source>
        <translation>Следующие источники не содержат таблиц и не были импортированы:</translation>
    </message>
    <message>
        <source>The following sources were not imported because their tables would be too large:</source>
        <translation>Следующие источники не импортированы, так как их таблицы были бы слишком большими:</translation>
    </message>
    <message>
        <source>The following sources could not be read completely; their tables hold what was read:</source>
        <translation>Следующие источники не удалось прочитать полностью; их таблицы содержат то, что удалось прочитать:</translation>
    </message>
    <message>
        <source>JSON files (*.json);;XML files (*.xml);;Any files(*)</source>
        <translation>Файлы JSON (*.json);;Файлы XML (*.xml);;Все файлы(*)</translation>
    </message>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Выберите один или несколько файлов для открытия.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Скачивание %1</translation>
    </message>
    <message>
        <source>Source too large</source>
        <translation>Источник слишком велик</translation>
    </message>
    <message>
        <source>The source at %1 is too large to import: a download may bring at most %2.</source>
        <translation>Источник по адресу %1 слишком велик для импорта: скачать можно не более %2.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>There was a network error:&lt;br&gt;</source>
        <translation>Произошла ошибка сети:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select one or more files to open.</source>
        <translation>Выберите один или несколько файлов для открытия.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Table Files (%1)</source>
        <translation>Файлы таблиц (%1)</translation>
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
        <translation>Без расширения (*.)</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>This file is open in Compare and Reconcile Columns. Closing it will remove it from that window.</source>
        <translation>Этот файл открыт в окне «Сравнение и согласование столбцов». Если закрыть его, он будет удалён из этого окна.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>If not, changes will be lost.</source>
        <translation>Иначе изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>The file doesn&apos;t exist. Save it first.</source>
        <translation>Файл не существует. Сначала сохраните его.</translation>
    </message>
    <message>
        <source>The file could not be moved.</source>
        <translation>Не удалось переместить файл.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Не удалось переименовать файл.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete file %1?</source>
        <translation>Действительно удалить файл %1?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Delete</source>
        <translation>&amp;Не удалять</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Не удалось удалить файл.</translation>
    </message>
    <message>
        <source>This file has been changed externally.</source>
        <translation>Этот файл был изменён другой программой.</translation>
    </message>
    <message>
        <source>Would you like to reload it?</source>
        <translation>Перезагрузить его?</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 will be lost.</source>
        <translation>Несохранённые изменения в %1 будут потеряны.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Reload</source>
        <translation>&amp;Не перезагружать</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.</source>
        <translation>Файл %1 был удалён или перемещён другой программой.</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Оставить открытым</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>This build names no web site.</source>
        <translation>В этой сборке не указан веб-сайт.</translation>
    </message>
    <message>
        <source>Delimiter Commands:</source>
        <translation>Команды разделителя:</translation>
    </message>
    <message>
        <source>Encoding Commands:</source>
        <translation>Команды кодировки:</translation>
    </message>
    <message>
        <source>File Mode Commands:</source>
        <translation>Команды режима файла:</translation>
    </message>
    <message>
        <source>Filter Commands:</source>
        <translation>Команды фильтров:</translation>
    </message>
    <message>
        <source>Table Dimensions Commands:</source>
        <translation>Команды размеров таблицы:</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Открыть или закрыть боковую панель (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Открыть или закрыть свойства файла (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>Открыть не&amp;давний файл</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Переза&amp;грузка</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Пара&amp;метры сохранения</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>&amp;Расположение файла</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Да&amp;нные</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Перемещение</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Вставка</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>&amp;Транспонирование</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Регистр</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Числа</translation>
    </message>
    <message>
        <source>&amp;Date and Time</source>
        <translation>&amp;Дата и время</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удаление</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортировка</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Ду&amp;блирование</translation>
    </message>
    <message>
        <source>&amp;Multi-cell</source>
        <translation>Несколько &amp;ячеек</translation>
    </message>
    <message>
        <source>St&amp;ring Manipulation</source>
        <translation>&amp;Обработка текста</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Фильтр</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>Скр&amp;ыть/показать</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>В&amp;ыделение</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>&amp;Размер таблицы</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>Размер &amp;сетки</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Заголовки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>Пере&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Пара&amp;метры</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>Обра&amp;тная связь</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>The new file is large (%1 MB).</source>
        <translation>Новый файл большой (%1 МБ).</translation>
    </message>
    <message>
        <source>How would you like to open it?</source>
        <translation>Как его открыть?</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Режим &amp;редактирования</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не открывать</translation>
    </message>
    <message>
        <source>This file is large (%1 MB).</source>
        <translation>Этот файл большой (%1 МБ).</translation>
    </message>
    <message>
        <source>Would you like to open it in read-only mode?</source>
        <translation>Открыть его в режиме только для чтения?</translation>
    </message>
    <message>
        <source>Open as &amp;Read-Only</source>
        <translation>Открыть только для &amp;чтения</translation>
    </message>
    <message>
        <source>Open in &amp;Edit Mode</source>
        <translation>Открыть для &amp;редактирования</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started.</source>
        <translation>Не удалось запустить «%1».</translation>
    </message>
    <message>
        <source>No program could open %1: the desktop has no handler for it, and neither $VISUAL nor $EDITOR names an editor (with a terminal emulator to run it in). Choose one with &quot;Set Text Editor&quot;.</source>
        <translation>Нет программы, которая могла бы открыть %1: в системе нет для него обработчика, а ни $VISUAL, ни $EDITOR не указывают редактор (и эмулятор терминала для его запуска). Выберите программу командой «Задать текстовый редактор».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started to open %2 in %3.</source>
        <translation>Не удалось запустить «%1», чтобы открыть %2 в %3.</translation>
    </message>
    <message>
        <source>The selected CLI command has no syntax.</source>
        <translation>У выбранной команды CLI не задан синтаксис.</translation>
    </message>
    <message>
        <source>The CLI command was not run: %1</source>
        <translation>Команда CLI не выполнена: %1</translation>
    </message>
    <message>
        <source>The terminal is busy running another command.</source>
        <translation>Терминал занят выполнением другой команды.</translation>
    </message>
    <message>
        <source>Filters: </source>
        <translation>Фильтры: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Разделитель: %1</translation>
    </message>
    <message>
        <source>Delimiters (Load, Save): %1, %2</source>
        <translation>Разделители (загрузка, сохранение): %1, %2</translation>
    </message>
    <message>
        <source>Selected: %1 x %2</source>
        <translation>Выделено: %1 × %2</translation>
    </message>
    <message>
        <source>Cell Length: %1</source>
        <translation>Длина ячейки: %1</translation>
    </message>
    <message>
        <source>Select a Font:</source>
        <translation>Выберите шрифт:</translation>
    </message>
    <message>
        <source>Select a Theme:</source>
        <translation>Выберите тему:</translation>
    </message>
    <message>
        <source>Select a Language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>For text, separate with spaces.</source>
        <translation>Текстовые значения разделяйте пробелами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes spaces, enclose with double quotes.</source>
        <translation>&lt;br&gt;Текст с пробелами заключайте в двойные кавычки.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For text that includes double quotes, use \ as an escape character (i.e. \&quot;)</source>
        <translation>&lt;br&gt;Для текста с двойными кавычками используйте \ как экранирующий символ (например, \&quot;)</translation>
    </message>
    <message>
        <source>&lt;br&gt;For numbers, the first number is the first value. The second number is the interval.</source>
        <translation>&lt;br&gt;Для чисел первое число — начальное значение, второе — шаг.</translation>
    </message>
    <message>
        <source>Same text for all cells.</source>
        <translation>Один текст для всех ячеек.</translation>
    </message>
    <message>
        <source>Different text for each cell.</source>
        <translation>Свой текст для каждой ячейки.</translation>
    </message>
    <message>
        <source>Select a Prepend Option:</source>
        <translation>Выберите способ добавления в начало:</translation>
    </message>
    <message>
        <source>Select an Append Option:</source>
        <translation>Выберите способ добавления в конец:</translation>
    </message>
    <message>
        <source>Prepend the Following Text:</source>
        <translation>Добавить в начало следующий текст:</translation>
    </message>
    <message>
        <source>Append the Following Text:</source>
        <translation>Добавить в конец следующий текст:</translation>
    </message>
    <message>
        <source>Fill Selected Cells With Series:</source>
        <translation>Заполнить выделенные ячейки последовательностью:</translation>
    </message>
    <message>
        <source>Append the Following Series:</source>
        <translation>Добавить в конец следующую последовательность:</translation>
    </message>
    <message>
        <source>Prepend the Following Series:</source>
        <translation>Добавить в начало следующую последовательность:</translation>
    </message>
    <message>
        <source>First ID Number:</source>
        <translation>Первый номер ID:</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>Требуется целое число.</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally:</source>
        <translation>Поведение при изменении файла извне:</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Перезагружать автоматически.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Спрашивать, что делать.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Игнорировать (ничего не делать).</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>Порядок элементов даты:</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>Месяц, день, год</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>День, месяц, год</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>Год, месяц, день</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>Формат чисел:</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>(Current file)</source>
        <translation>(Текущий файл)</translation>
    </message>
    <message>
        <source>Insert new columns</source>
        <translation>Вставить новые столбцы</translation>
    </message>
    <message>
        <source>Overwrite existing columns</source>
        <translation>Перезаписать существующие столбцы</translation>
    </message>
    <message>
        <source>Select the File to Write Data To:</source>
        <translation>Выберите файл, в который записать данные:</translation>
    </message>
    <message>
        <source>Select the File to Look Up Data From:</source>
        <translation>Выберите файл, из которого брать данные:</translation>
    </message>
    <message>
        <source>Press enter for current file.</source>
        <translation>Нажмите Enter, чтобы выбрать текущий файл.</translation>
    </message>
    <message>
        <source>Enter the Destination Key Column:</source>
        <translation>Введите ключевой столбец назначения:</translation>
    </message>
    <message>
        <source>Enter the Source Key Column:</source>
        <translation>Введите ключевой столбец источника:</translation>
    </message>
    <message>
        <source>For the first column, leave blank and hit enter.</source>
        <translation>Для первого столбца оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>For selected column, leave blank and hit enter.</source>
        <translation>Для выделенного столбца оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>Enter the Source Value Column(s):</source>
        <translation>Введите столбцы значений источника:</translation>
    </message>
    <message>
        <source>&lt;br&gt;For all columns except the key column, type *.</source>
        <translation>&lt;br&gt;Для всех столбцов, кроме ключевого, введите *.</translation>
    </message>
    <message>
        <source>Enter the Destination Value Column:</source>
        <translation>Введите столбец значений назначения:</translation>
    </message>
    <message>
        <source>For the first column after the key column, leave blank and hit enter.</source>
        <translation>Для первого столбца после ключевого оставьте поле пустым и нажмите Enter.</translation>
    </message>
    <message>
        <source>Do you want to insert new columns or overwrite existing columns?</source>
        <translation>Вставить новые столбцы или перезаписать существующие?</translation>
    </message>
    <message>
        <source>Enter the range or values to select from:</source>
        <translation>Введите диапазон или значения для выбора:</translation>
    </message>
    <message>
        <source>Guide:</source>
        <translation>Подсказка:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0 to 100.</source>
        <translation>&lt;br&gt;Нажмите Enter для диапазона от 0 до 100.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0 to that number.</source>
        <translation>&lt;br&gt;Введите одно число для диапазона от 0 до этого числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Диапазон: разделите минимум и максимум знаком &lt;b&gt;-&lt;/b&gt;. Пример: &lt;b&gt;1-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1,3,5&lt;/b&gt; or &lt;b&gt;1 3 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Отдельные значения: разделите запятой или пробелом. Пример: &lt;b&gt;1,3,5&lt;/b&gt; или &lt;b&gt;1 3 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can mix ranges and individual values. Example: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</source>
        <translation>&lt;br&gt;Диапазоны и отдельные значения можно сочетать. Пример: &lt;b&gt;1-5,7,9,11&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can also have multiple ranges. Example: &lt;b&gt;1-5, 15-20&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можно также задать несколько диапазонов. Пример: &lt;b&gt;1-5, 15-20&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The numbers are decided according to a uniform distribution.</source>
        <translation>&lt;br&gt;Числа выбираются по равномерному распределению.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Press enter for 0.0 to 10.0.</source>
        <translation>&lt;br&gt;Нажмите Enter для диапазона от 0.0 до 10.0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Type a single number for the range of 0.0 to that number.</source>
        <translation>&lt;br&gt;Введите одно число для диапазона от 0.0 до этого числа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Range: Separate min and max with &lt;b&gt;-&lt;/b&gt;. Example: &lt;b&gt;1.2-5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Диапазон: разделите минимум и максимум знаком &lt;b&gt;-&lt;/b&gt;. Пример: &lt;b&gt;1.2-5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Individual Values: Separate with a comma or space. Example: &lt;b&gt;1.2,3.6,5&lt;/b&gt; or &lt;b&gt;1.2 3.6 5&lt;/b&gt;</source>
        <translation>&lt;br&gt;Отдельные значения: разделите запятой или пробелом. Пример: &lt;b&gt;1.2,3.6,5&lt;/b&gt; или &lt;b&gt;1.2 3.6 5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You can have multiple ranges. Example: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можно задать несколько диапазонов. Пример: &lt;b&gt;1.2-5, -15.754 - -20.4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;You cannot mix ranges and individual values. If you try, it will ignore the individual values.</source>
        <translation>&lt;br&gt;Сочетать диапазоны и отдельные значения нельзя: в этом случае отдельные значения игнорируются.</translation>
    </message>
    <message>
        <source>For example, a comma or a space.</source>
        <translation>Например, запятая или пробел.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no separator, press enter.</source>
        <translation>&lt;br&gt;Чтобы не использовать разделитель, нажмите Enter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For newline, type &lt;b&gt;\n&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для перевода строки введите &lt;b&gt;\n&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляции введите &lt;b&gt;\t&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type in a Separator:</source>
        <translation>Введите разделитель:</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the first 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Чтобы оставить первые 4 символа, введите &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the last 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Чтобы оставить всё, кроме последних 4 символов, введите &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lorem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index:</source>
        <translation>Введите индекс:</translation>
    </message>
    <message>
        <source>Must input a single valid index.</source>
        <translation>Введите один допустимый индекс.</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep the last 4 characters, type &lt;b&gt;4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Чтобы оставить последние 4 символа, введите &lt;b&gt;4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;psum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;To keep all but the first 4 characters, type &lt;b&gt;-4&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Чтобы оставить всё, кроме первых 4 символов, введите &lt;b&gt;-4&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;m Ipsum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Separate numbers with spaces.</source>
        <translation>Разделяйте числа пробелами.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Indexes:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Индексы:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers are indexes from the left (first character&apos;s index is 0).</source>
        <translation>&lt;br&gt;Положительные числа — индексы слева (индекс первого символа — 0).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers are indexes from the right (last character&apos;s index is -1).</source>
        <translation>&lt;br&gt;Отрицательные числа — индексы справа (индекс последнего символа — -1).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Number of Characters:&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Число символов:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Positive numbers keep characters to the right of index.</source>
        <translation>&lt;br&gt;Положительные числа оставляют символы справа от индекса.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Negative numbers keep characters to the left of index.</source>
        <translation>&lt;br&gt;Отрицательные числа оставляют символы слева от индекса.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 5&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Пример: ввод &lt;b&gt;2 5&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;rem I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;-5 3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Пример: ввод &lt;b&gt;-5 3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Ips&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;7 -4&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Пример: ввод &lt;b&gt;7 -4&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;em I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type in Index and Number of Characters:</source>
        <translation>Введите индекс и число символов:</translation>
    </message>
    <message>
        <source>Must input two numbers - an index and number of characters.</source>
        <translation>Введите два числа — индекс и число символов.</translation>
    </message>
    <message>
        <source>Auto-Detected Format</source>
        <translation>Автоматически определённый формат</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>Пользовательский формат</translation>
    </message>
    <message>
        <source>Example: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</source>
        <translation>Пример: MMM. d, yyyy h:m ap -&gt; Apr. 10, 2020 8:57 AM</translation>
    </message>
    <message>
        <source>ISO 8601 Format</source>
        <translation>Формат ISO 8601</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)</source>
        <translation>Пример: 2020-04-10T08:57:02Z (T и Z необязательны, миллисекунды допускаются)</translation>
    </message>
    <message>
        <source>ISO 8601 Format (date only)</source>
        <translation>Формат ISO 8601 (только дата)</translation>
    </message>
    <message>
        <source>Example: 2020-04-10</source>
        <translation>Пример: 2020-04-10</translation>
    </message>
    <message>
        <source>Unix Epoch Time (seconds)</source>
        <translation>Время Unix (секунды)</translation>
    </message>
    <message>
        <source>Example: 1586509063</source>
        <translation>Пример: 1586509063</translation>
    </message>
    <message>
        <source>Unix Epoch Time (milliseconds)</source>
        <translation>Время Unix (миллисекунды)</translation>
    </message>
    <message>
        <source>Example: 1586509063578</source>
        <translation>Пример: 1586509063578</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Формат Excel</translation>
    </message>
    <message>
        <source>Example: 43931.3729166667</source>
        <translation>Пример: 43931.3729166667</translation>
    </message>
    <message>
        <source>Example: 2020-04-10T08:57:02Z</source>
        <translation>Пример: 2020-04-10T08:57:02Z</translation>
    </message>
    <message>
        <source>&lt;br&gt;Year: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</source>
        <translation>&lt;br&gt;Год: &lt;b&gt;yy&lt;/b&gt; (20), &lt;b&gt;yyyy&lt;/b&gt; (2020)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Month: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</source>
        <translation>&lt;br&gt;Месяц: &lt;b&gt;M&lt;/b&gt; (4), &lt;b&gt;MM&lt;/b&gt; (04), &lt;b&gt;MMM&lt;/b&gt; (Apr), &lt;b&gt;MMMM&lt;/b&gt; (April)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Day: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</source>
        <translation>&lt;br&gt;День: &lt;b&gt;d&lt;/b&gt; (8), &lt;b&gt;dd&lt;/b&gt; (08), &lt;b&gt;ddd&lt;/b&gt; (Wed), &lt;b&gt;dddd&lt;/b&gt; (Wednesday)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hour: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, 24 hour clock only), &lt;b&gt;HH&lt;/b&gt; (05, 24 hour clock only)</source>
        <translation>&lt;br&gt;Час: &lt;b&gt;h&lt;/b&gt; (5), &lt;b&gt;hh&lt;/b&gt; (05), &lt;b&gt;H&lt;/b&gt; (5, только 24-часовой формат), &lt;b&gt;HH&lt;/b&gt; (05, только 24-часовой формат)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Minutes: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</source>
        <translation>&lt;br&gt;Минуты: &lt;b&gt;m&lt;/b&gt; (3), &lt;b&gt;mm&lt;/b&gt; (03)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Seconds: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</source>
        <translation>&lt;br&gt;Секунды: &lt;b&gt;s&lt;/b&gt; (9), &lt;b&gt;ss&lt;/b&gt; (09)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fractional Seconds: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Доли секунды: &lt;b&gt;z&lt;/b&gt; (3), &lt;b&gt;zz&lt;/b&gt; (37), &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Milliseconds: &lt;b&gt;z&lt;/b&gt; or &lt;b&gt;zzz&lt;/b&gt; (372)</source>
        <translation>&lt;br&gt;Миллисекунды: &lt;b&gt;z&lt;/b&gt; или &lt;b&gt;zzz&lt;/b&gt; (372)</translation>
    </message>
    <message>
        <source>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; or &lt;b&gt;a&lt;/b&gt; (am)</source>
        <translation>&lt;br&gt;AM/PM: &lt;b&gt;AP&lt;/b&gt; или &lt;b&gt;A&lt;/b&gt; (AM), &lt;b&gt;ap&lt;/b&gt; или &lt;b&gt;a&lt;/b&gt; (am)</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use double quotes for text you don&apos;t want parsed. Escape character is \.</source>
        <translation>&lt;br&gt;Текст, который не нужно разбирать, заключайте в двойные кавычки. Экранирующий символ — \.</translation>
    </message>
    <message>
        <source>Select Format to Convert From:</source>
        <translation>Выберите исходный формат:</translation>
    </message>
    <message>
        <source>Hit enter for auto-detected format.</source>
        <translation>Нажмите Enter для автоматически определённого формата.</translation>
    </message>
    <message>
        <source>Enter New Date Format:</source>
        <translation>Введите новый формат даты:</translation>
    </message>
    <message>
        <source>Enter Current Date Format:</source>
        <translation>Введите текущий формат даты:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>&lt;br&gt;Пример: &lt;b&gt;%1&lt;/b&gt; -&gt; &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Guide (Example date/time is now, %1):</source>
        <translation>Подсказка (в примере — текущие дата и время, %1):</translation>
    </message>
    <message>
        <source>Select Format to Convert To:</source>
        <translation>Выберите целевой формат:</translation>
    </message>
    <message>
        <source>Hit enter for custom format.</source>
        <translation>Нажмите Enter для пользовательского формата.</translation>
    </message>
    <message>
        <source>Select Current Date/Time Format:</source>
        <translation>Выберите текущий формат даты/времени:</translation>
    </message>
    <message>
        <source>Example: %1 -&gt; %2</source>
        <translation>Пример: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
    <message>
        <source>Enter Date/Time Format:</source>
        <translation>Введите формат даты/времени:</translation>
    </message>
    <message>
        <source>(Assumes numbers are currently in the opposite format.)</source>
        <translation>(Предполагается, что числа сейчас в противоположном формате.)</translation>
    </message>
    <message>
        <source>Example: 42137.24 or 42,137.24</source>
        <translation>Пример: 42137.24 или 42,137.24</translation>
    </message>
    <message>
        <source>Example: 42137,24 or 42.137,24</source>
        <translation>Пример: 42137,24 или 42.137,24</translation>
    </message>
    <message>
        <source>Enter Custom Domain</source>
        <translation>Ввести свой домен</translation>
    </message>
    <message>
        <source>Select a Map Domain:</source>
        <translation>Выберите домен карт:</translation>
    </message>
    <message>
        <source>Select a Search Engine Domain:</source>
        <translation>Выберите домен поисковой системы:</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de/maps</source>
        <translation>Например, домен страны, такой как google.ru/maps</translation>
    </message>
    <message>
        <source>For example, a country-specific domain such as google.de</source>
        <translation>Например, домен страны, такой как google.ru</translation>
    </message>
    <message>
        <source>Enter Custom Map Domain:</source>
        <translation>Введите свой домен карт:</translation>
    </message>
    <message>
        <source>Enter Custom Search Engine Domain:</source>
        <translation>Введите свой домен поисковой системы:</translation>
    </message>
    <message>
        <source>Example: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Пример: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The resource and parameter key may be included: &lt;b&gt;%1/search?q=&lt;/b&gt;</source>
        <translation>&lt;br&gt;Можно указать ресурс и ключ параметра: &lt;b&gt;%1/search?q=&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If you don&apos;t include it, it&apos;s assumed to be &lt;b&gt;/search?q=&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Если их не указать, подразумевается &lt;b&gt;/search?q=&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; and &lt;b&gt;www.&lt;/b&gt; may be included too.</source>
        <translation>&lt;br&gt;&lt;b&gt;https://&lt;/b&gt; и &lt;b&gt;www.&lt;/b&gt; тоже можно указать.</translation>
    </message>
    <message>
        <source>Set Encoding:</source>
        <translation>Задайте кодировку:</translation>
    </message>
    <message>
        <source>Select a Parsing Option:</source>
        <translation>Выберите стандарт разбора:</translation>
    </message>
    <message>
        <source>Set Line Ending:</source>
        <translation>Задайте конец строки:</translation>
    </message>
    <message>
        <source>Set Delimiter:</source>
        <translation>Задайте разделитель:</translation>
    </message>
    <message>
        <source>The delimiter is limited to one ASCII character.</source>
        <translation>Разделитель — только один символ ASCII.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For no delimiter, press enter. All data will show in column 0.</source>
        <translation>&lt;br&gt;Чтобы не использовать разделитель, нажмите Enter. Все данные окажутся в столбце 0.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For tab, type &lt;b&gt;\t&lt;/b&gt; or &lt;b&gt;tab&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для табуляции введите &lt;b&gt;\t&lt;/b&gt; или &lt;b&gt;tab&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;For space, type a space or &lt;b&gt;\s&lt;/b&gt; or &lt;b&gt;space&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Для пробела введите пробел, &lt;b&gt;\s&lt;/b&gt; или &lt;b&gt;space&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Duplicate File Name:</source>
        <translation>Имя копии файла:</translation>
    </message>
    <message>
        <source>Choose a different name from the original.</source>
        <translation>Выберите имя, отличное от исходного.</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Не удалось скопировать файл.</translation>
    </message>
    <message>
        <source>Open Recent File:</source>
        <translation>Открыть недавний файл:</translation>
    </message>
    <message>
        <source>Rename File:</source>
        <translation>Переименовать файл:</translation>
    </message>
    <message>
        <source>Add new filter</source>
        <translation>Добавить новый фильтр</translation>
    </message>
    <message>
        <source>Edit Filter:</source>
        <translation>Изменить фильтр:</translation>
    </message>
    <message>
        <source>Clear Filter:</source>
        <translation>Снять фильтр:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; is the wildcard character. Example: &lt;b&gt;abc*&lt;/b&gt; matches &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;*&lt;/b&gt; — подстановочный знак. Пример: &lt;b&gt;abc*&lt;/b&gt; соответствует &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; and &lt;b&gt;&amp;&lt;/b&gt; are OR and AND operators. Example: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; matches &lt;b&gt;def123abc&lt;/b&gt; or &lt;b&gt;ghi&lt;/b&gt; but not &lt;b&gt;abc&lt;/b&gt; or &lt;b&gt;def&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;|&lt;/b&gt; и &lt;b&gt;&amp;&lt;/b&gt; — операторы ИЛИ и И. Пример: &lt;b&gt;*abc*&amp;*def*|*ghi&lt;/b&gt; соответствует &lt;b&gt;def123abc&lt;/b&gt; или &lt;b&gt;ghi&lt;/b&gt;, но не &lt;b&gt;abc&lt;/b&gt; или &lt;b&gt;def&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (NOT) matches only phrases that don&apos;t meet the conditional. Example: &lt;b&gt;!*abc*&lt;/b&gt; matches &lt;b&gt;def&lt;/b&gt; but not &lt;b&gt;abcdef&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;!&lt;/b&gt; (НЕ) соответствует только значениям, не удовлетворяющим условию. Пример: &lt;b&gt;!*abc*&lt;/b&gt; соответствует &lt;b&gt;def&lt;/b&gt;, но не &lt;b&gt;abcdef&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; and &lt;b&gt;&amp;gt;&lt;/b&gt; are LESS THAN and GREATER THAN. Example: &lt;b&gt;&amp;lt;50&lt;/b&gt; matches &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;&lt;/b&gt; и &lt;b&gt;&amp;gt;&lt;/b&gt; — МЕНЬШЕ и БОЛЬШЕ. Пример: &lt;b&gt;&amp;lt;50&lt;/b&gt; соответствует &lt;b&gt;30&lt;/b&gt;, но не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; and &lt;b&gt;&amp;gt;=&lt;/b&gt; are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;&amp;lt;=&lt;/b&gt; и &lt;b&gt;&amp;gt;=&lt;/b&gt; — МЕНЬШЕ ИЛИ РАВНО и БОЛЬШЕ ИЛИ РАВНО.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;&amp;lt;=50&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;30&lt;/b&gt;, but not &lt;b&gt;70&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;&amp;lt;=50&lt;/b&gt; соответствует &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;30&lt;/b&gt;, но не &lt;b&gt;70&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;50+&lt;/b&gt; matches &lt;b&gt;50&lt;/b&gt; and &lt;b&gt;70&lt;/b&gt;, but not &lt;b&gt;30&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;50+&lt;/b&gt; соответствует &lt;b&gt;50&lt;/b&gt; и &lt;b&gt;70&lt;/b&gt;, но не &lt;b&gt;30&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; between two numbers matches numbers BETWEEN the two (inclusive).</source>
        <translation>&lt;br&gt;• &lt;b&gt;-&lt;/b&gt; между двумя числами соответствует числам МЕЖДУ ними (включительно).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;tab&gt;Example: &lt;b&gt;0-10&lt;/b&gt; matches &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt;, and &lt;b&gt;10&lt;/b&gt;, but not &lt;b&gt;12&lt;/b&gt;.</source>
        <translation>&lt;br&gt;&lt;tab&gt;Пример: &lt;b&gt;0-10&lt;/b&gt; соответствует &lt;b&gt;0&lt;/b&gt;, &lt;b&gt;4.2&lt;/b&gt; и &lt;b&gt;10&lt;/b&gt;, но не &lt;b&gt;12&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; as the first character uses regular expressions and ignores all of the above syntax.</source>
        <translation>&lt;br&gt;• &lt;b&gt;#&lt;/b&gt; первым символом включает регулярные выражения; весь синтаксис выше при этом не действует.</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; is the escape character. Use it to match the above characters (i.e. &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt;, or &lt;b&gt;\#&lt;/b&gt;).</source>
        <translation>&lt;br&gt;• &lt;b&gt;\&lt;/b&gt; — экранирующий символ. С его помощью можно искать перечисленные выше символы (то есть &lt;b&gt;\\&lt;/b&gt;, &lt;b&gt;\*&lt;/b&gt;, &lt;b&gt;\|&lt;/b&gt;, &lt;b&gt;\&amp;&lt;/b&gt;, &lt;b&gt;\&amp;lt;&lt;/b&gt;, &lt;b&gt;\&amp;gt;&lt;/b&gt;, &lt;b&gt;\+&lt;/b&gt;, &lt;b&gt;\-&lt;/b&gt; или &lt;b&gt;\#&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;br&gt;Note: &lt;b&gt;#&lt;/b&gt; only needs to be escaped if it&apos;s the first character.</source>
        <translation>&lt;br&gt;Примечание: &lt;b&gt;#&lt;/b&gt; нужно экранировать, только если это первый символ.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Except for regex, matching is case insensitive. Spaces before and after filter strings are ignored.</source>
        <translation>&lt;br&gt;Сравнение (кроме регулярных выражений) выполняется без учёта регистра. Пробелы до и после условия фильтра игнорируются.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Примеры:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; or &lt;b&gt;G&lt;/b&gt; -&gt; Column G</source>
        <translation>&lt;br&gt;• &lt;b&gt;g&lt;/b&gt; или &lt;b&gt;G&lt;/b&gt; -&gt; столбец G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;r25&lt;/b&gt; или &lt;b&gt;row25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>Column or Row to Filter:</source>
        <translation>Столбец или строка для фильтра:</translation>
    </message>
    <message>
        <source>Column or Row:</source>
        <translation>Столбец или строка:</translation>
    </message>
    <message>
        <source>Column </source>
        <translation>Столбец </translation>
    </message>
    <message>
        <source>Columns </source>
        <translation>Столбцы </translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Строка </translation>
    </message>
    <message>
        <source>Rows </source>
        <translation>Строки </translation>
    </message>
    <message>
        <source>Rows/Columns to Hide:</source>
        <translation>Скрыть строки/столбцы:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; -&gt; Row 25</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; или &lt;b&gt;r25&lt;/b&gt; -&gt; строка 25</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt;, or &lt;b&gt;row1-5&lt;/b&gt; -&gt; Rows 1-5</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5&lt;/b&gt;, &lt;b&gt;r1-5&lt;/b&gt; или &lt;b&gt;row1-5&lt;/b&gt; -&gt; строки 1-5</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; or &lt;b&gt;A&lt;/b&gt; -&gt; Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;a&lt;/b&gt; или &lt;b&gt;A&lt;/b&gt; -&gt; столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; Rows 1-5, Columns A-C</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, A-C&lt;/b&gt; -&gt; строки 1-5, столбцы A-C</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; или &lt;b&gt;column 8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; или &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; столбцы 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; Rows 1-5, Columns 2-3</source>
        <translation>&lt;br&gt;• &lt;b&gt;1-5, c2-3&lt;/b&gt; -&gt; строки 1-5, столбцы 2-3</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; Columns A-E</source>
        <translation>&lt;br&gt;• &lt;b&gt;A-E&lt;/b&gt; -&gt; столбцы A-E</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; Columns A, C, and E-G</source>
        <translation>&lt;br&gt;• &lt;b&gt;A,C,E-G&lt;/b&gt; -&gt; столбцы A, C и E-G</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt;, or &lt;b&gt;column 8&lt;/b&gt; -&gt; Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;8&lt;/b&gt;, &lt;b&gt;c8&lt;/b&gt;, &lt;b&gt;col8&lt;/b&gt; или &lt;b&gt;column 8&lt;/b&gt; -&gt; столбец 8</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt;, or &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; Columns 3-9</source>
        <translation>&lt;br&gt;• &lt;b&gt;3-9&lt;/b&gt;, &lt;b&gt;c3-9&lt;/b&gt;, &lt;b&gt;col3-9&lt;/b&gt; или &lt;b&gt;columns 3-9&lt;/b&gt; -&gt; столбцы 3-9</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; or &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; Columns 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; или &lt;b&gt;c1,c3,c5-7&lt;/b&gt; -&gt; столбцы 1, 3 и 5-7</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; Rows 1, 3, and 5-7</source>
        <translation>&lt;br&gt;• &lt;b&gt;1,3,5-7&lt;/b&gt; -&gt; строки 1, 3 и 5-7</translation>
    </message>
    <message>
        <source>Go to Cell:</source>
        <translation>Перейти к ячейке:</translation>
    </message>
    <message>
        <source>Go to Column:</source>
        <translation>Перейти к столбцу:</translation>
    </message>
    <message>
        <source>Go to File:</source>
        <translation>Перейти к файлу:</translation>
    </message>
    <message>
        <source>Close Folder:</source>
        <translation>Закрыть папку:</translation>
    </message>
    <message>
        <source>Must be a whole number 0 or greater.</source>
        <translation>Требуется целое число не меньше 0.</translation>
    </message>
    <message>
        <source>Must be a whole number 1 or greater.</source>
        <translation>Требуется целое число не меньше 1.</translation>
    </message>
    <message>
        <source>Must be a whole number from %1 to %2.</source>
        <translation>Требуется целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Must be a number from %1 to %2.</source>
        <translation>Требуется число от %1 до %2.</translation>
    </message>
    <message>
        <source>Set Default Column Width:</source>
        <translation>Ширина столбцов по умолчанию:</translation>
    </message>
    <message>
        <source>Invalid column width. Enter a value greater than 0.</source>
        <translation>Недопустимая ширина столбца. Введите значение больше 0.</translation>
    </message>
    <message>
        <source>Set Default Row Height:</source>
        <translation>Высота строк по умолчанию:</translation>
    </message>
    <message>
        <source>Invalid row height. Enter a value greater than 0.</source>
        <translation>Недопустимая высота строки. Введите значение больше 0.</translation>
    </message>
    <message>
        <source>Min File Size (MB) to Launch a Read Only Mode Query:</source>
        <translation>Минимальный размер файла (МБ) для вопроса о режиме только для чтения:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns:</source>
        <translation>Минимальное число столбцов таблицы:</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows:</source>
        <translation>Минимальное число строк таблицы:</translation>
    </message>
    <message>
        <source>Number of Buffer Columns:</source>
        <translation>Число буферных столбцов:</translation>
    </message>
    <message>
        <source>Number of Buffer Rows:</source>
        <translation>Число буферных строк:</translation>
    </message>
    <message>
        <source>Text Size (Whole Number):</source>
        <translation>Размер текста (целое число):</translation>
    </message>
    <message>
        <source>Set Maximum Column Width:</source>
        <translation>Максимальная ширина столбцов:</translation>
    </message>
    <message>
        <source>Invalid maximum column width. Enter a value greater than 0.</source>
        <translation>Недопустимая максимальная ширина столбца. Введите значение больше 0.</translation>
    </message>
    <message>
        <source>Set Maximum Row Height:</source>
        <translation>Максимальная высота строк:</translation>
    </message>
    <message>
        <source>Invalid maximum row height. Enter a value greater than 0.</source>
        <translation>Недопустимая максимальная высота строки. Введите значение больше 0.</translation>
    </message>
    <message>
        <source>Set Selected Column Widths:</source>
        <translation>Ширина выделенных столбцов:</translation>
    </message>
    <message>
        <source>Set Selected Row Heights:</source>
        <translation>Высота выделенных строк:</translation>
    </message>
    <message>
        <source>First Column Index:</source>
        <translation>Номер первого столбца:</translation>
    </message>
    <message>
        <source>First Row Index:</source>
        <translation>Номер первой строки:</translation>
    </message>
    <message>
        <source>Number of Header Columns:</source>
        <translation>Число столбцов заголовков:</translation>
    </message>
    <message>
        <source>Number of Header Rows:</source>
        <translation>Число строк заголовков:</translation>
    </message>
    <message>
        <source>Number of Decimals:</source>
        <translation>Число десятичных знаков:</translation>
    </message>
    <message>
        <source>Total Number of Digits:</source>
        <translation>Общее число цифр:</translation>
    </message>
    <message>
        <source>Move to Cell:</source>
        <translation>Переместить в ячейку:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Alternatively, shift+left-click and drag the cells to a different location.</source>
        <translation>&lt;br&gt;Можно также перетащить ячейки в другое место левой кнопкой мыши, удерживая Shift.</translation>
    </message>
    <message>
        <source>Move to the Left of Column:</source>
        <translation>Переместить левее столбца:</translation>
    </message>
    <message>
        <source>Move Above Row:</source>
        <translation>Переместить над строкой:</translation>
    </message>
    <message>
        <source>Select to Cell:</source>
        <translation>Выделить до ячейки:</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; строка 25, текущий столбец</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; or &lt;b&gt;8a&lt;/b&gt; -&gt; Row 8, Column A</source>
        <translation>&lt;br&gt;• &lt;b&gt;A8&lt;/b&gt; или &lt;b&gt;8a&lt;/b&gt; -&gt; строка 8, столбец A</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt; or &lt;b&gt;ab25&lt;/b&gt; or &lt;b&gt;ab, 25&lt;/b&gt; -&gt; Row 25, Column AB</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 AB&lt;/b&gt;, &lt;b&gt;ab25&lt;/b&gt; или &lt;b&gt;ab, 25&lt;/b&gt; -&gt; строка 25, столбец AB</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; or &lt;b&gt;r25&lt;/b&gt; or &lt;b&gt;row25&lt;/b&gt; -&gt; Row 25, Current Column</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt;, &lt;b&gt;r25&lt;/b&gt; или &lt;b&gt;row25&lt;/b&gt; -&gt; строка 25, текущий столбец</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;col8&lt;/b&gt; -&gt; Column 8, Current Row</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;col8&lt;/b&gt; -&gt; столбец 8, текущая строка</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt; or &lt;b&gt;r25, c8&lt;/b&gt; or &lt;b&gt;c8 25&lt;/b&gt; -&gt; Row 25, Column 8</source>
        <translation>&lt;br&gt;• &lt;b&gt;25 8&lt;/b&gt;, &lt;b&gt;r25, c8&lt;/b&gt; или &lt;b&gt;c8 25&lt;/b&gt; -&gt; строка 25, столбец 8</translation>
    </message>
    <message>
        <source>The table cannot grow by that many lines.</source>
        <translation>Таблицу нельзя увеличить на столько строк или столбцов.</translation>
    </message>
    <message>
        <source>Number of Rows (or Columns - See Examples Below):</source>
        <translation>Число строк (или столбцов — см. примеры ниже):</translation>
    </message>
    <message>
        <source>Number of Columns (or Rows - See Examples Below):</source>
        <translation>Число столбцов (или строк — см. примеры ниже):</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 строк</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; or &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;c8&lt;/b&gt; или &lt;b&gt;8 cols&lt;/b&gt; -&gt; 8 столбцов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 columns</source>
        <translation>&lt;br&gt;• &lt;b&gt;25&lt;/b&gt; -&gt; 25 столбцов</translation>
    </message>
    <message>
        <source>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; or &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 rows</source>
        <translation>&lt;br&gt;• &lt;b&gt;r8&lt;/b&gt; или &lt;b&gt;8 rows&lt;/b&gt; -&gt; 8 строк</translation>
    </message>
    <message>
        <source>(No shape defined)</source>
        <translation>(Форма не задана)</translation>
    </message>
    <message>
        <source>Number of Rows:</source>
        <translation>Число строк:</translation>
    </message>
    <message>
        <source>Number of Cols:</source>
        <translation>Число столбцов:</translation>
    </message>
    <message>
        <source>Number of Columns:</source>
        <translation>Число столбцов:</translation>
    </message>
    <message>
        <source>Duplicate Cell Contents To:</source>
        <translation>Дублировать содержимое ячеек в:</translation>
    </message>
    <message>
        <source>Split by Delimiter</source>
        <translation>Разбить по разделителю</translation>
    </message>
    <message>
        <source>Split by Index</source>
        <translation>Разбить по индексам</translation>
    </message>
    <message>
        <source>Select a Split Option:</source>
        <translation>Выберите способ разбиения:</translation>
    </message>
    <message>
        <source>Type in a Delimiter:</source>
        <translation>Введите разделитель:</translation>
    </message>
    <message>
        <source>For example, a comma or a space. Hit enter for none.</source>
        <translation>Например, запятая или пробел. Нажмите Enter, чтобы не использовать разделитель.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If none, it will separate each character.</source>
        <translation>&lt;br&gt;Без разделителя каждый символ попадёт в отдельную ячейку.</translation>
    </message>
    <message>
        <source>Type in Indexes:</source>
        <translation>Введите индексы:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Example: Input is &lt;b&gt;2 4 -3&lt;/b&gt;:</source>
        <translation>&lt;br&gt;Пример: ввод &lt;b&gt;2 4 -3&lt;/b&gt;:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Lorem Ipsum&lt;/b&gt; -&gt; &lt;b&gt;Lo&lt;/b&gt; | &lt;b&gt;re&lt;/b&gt; | &lt;b&gt;m Ip&lt;/b&gt; | &lt;b&gt;sum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Must input a valid index (or indexes).</source>
        <translation>Введите допустимый индекс (или индексы).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>&amp;Read-Only
Mode</source>
        <translation>Режим &amp;только
для чтения</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n ячейка</numerusform>
            <numerusform>%n ячейки</numerusform>
            <numerusform>%n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln строка</numerusform>
            <numerusform>%Ln строки</numerusform>
            <numerusform>%Ln строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n столбец</numerusform>
            <numerusform>%n столбца</numerusform>
            <numerusform>%n столбцов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln column(s)</source>
        <translation>
            <numerusform>%Ln столбец</numerusform>
            <numerusform>%Ln столбца</numerusform>
            <numerusform>%Ln столбцов</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Выделено: %1</translation>
    </message>
    <message>
        <source>Selected: %1, %2</source>
        <translation>Выделено: %1, %2</translation>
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
        <source>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; and &lt;b&gt;-&lt;/b&gt; after a number are also GREATER THAN OR EQUAL and LESS THAN OR EQUAL.</source>
        <translation>&lt;br&gt;• &lt;b&gt;+&lt;/b&gt; и &lt;b&gt;-&lt;/b&gt; после числа тоже означают БОЛЬШЕ ИЛИ РАВНО и МЕНЬШЕ ИЛИ РАВНО.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; write the delimiter without quotes.</source>
        <translation>%1 нельзя подставить в here-документ с ограничителем в кавычках: там подстановка не выполняется; напишите ограничитель без кавычек.</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which no command can receive.</source>
        <translation>%1 содержит символ NUL, который не может принять ни одна команда.</translation>
    </message>
    <message>
        <source>%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).</source>
        <translation>%1 содержит %2 КиБ — больше, чем может принять вложенная оболочка (%3 КиБ).</translation>
    </message>
    <message>
        <source>%1 stands in a here-document piped into the command after it, which may read it as code; write the pipe and its shell on the line of the here-document.</source>
        <translation>%1 стоит в here-документе, который по конвейеру передаётся следующей команде, а она может прочесть его как код; напишите конвейер и его оболочку в строке here-документа.</translation>
    </message>
    <message>
        <source>%1 stands in a script attached to an option of %2; write the option and its script as two words, as in -c &apos;script&apos;.</source>
        <translation>%1 стоит в сценарии, записанном слитно с параметром программы %2; напишите параметр и сценарий двумя отдельными словами, как в -c &apos;script&apos;.</translation>
    </message>
    <message>
        <source>%1 would reach a shell that %2 starts without the environment, where its variable %3 is empty.</source>
        <translation>%1 попадёт в оболочку, которую %2 запускает без переменных окружения, поэтому переменная %3 там будет пустой.</translation>
    </message>
    <message>
        <source>%1 stands in a command substitution of a shell script nested in another nested script, where it would run as code; give the substitution to the shell that runs the script.</source>
        <translation>%1 стоит в подстановке команды внутри сценария оболочки, вложенного в другой вложенный сценарий, и выполнился бы там как код; поручите подстановку оболочке, которая выполняет сценарий.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>comma (,)</source>
        <translation>Запятая (,)</translation>
    </message>
    <message>
        <source>semi-colon (;)</source>
        <translation>Точка с запятой (;)</translation>
    </message>
    <message>
        <source>colon (:)</source>
        <translation>Двоеточие (:)</translation>
    </message>
    <message>
        <source>pipe (|)</source>
        <translation>Вертикальная черта (|)</translation>
    </message>
    <message>
        <source>period (.)</source>
        <translation>Точка (.)</translation>
    </message>
    <message>
        <source>dash (-)</source>
        <translation>Дефис (-)</translation>
    </message>
    <message>
        <source>forward slash (/)</source>
        <translation>Косая черта (/)</translation>
    </message>
    <message>
        <source>back slash (\)</source>
        <translation>Обратная косая черта (\)</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>Разделитель элементов (US)</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>(No row or column selected)</source>
        <translation>(Строка или столбец не выбраны)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number, and %2 reads it as arithmetic or as a variable&apos;s name, where a[$(command)] runs the command; only a whole number can stand there.</source>
        <translation>%1 — не целое число, а %2 читает его как арифметическое выражение или имя переменной, где a[$(command)] выполняет команду; там может стоять только целое число.</translation>
    </message>
    <message>
        <source>%1 would reach the shell that %2 runs on another machine, which would read it as code and does not receive the values.</source>
        <translation>%1 попадёт в оболочку, которую %2 запускает на другом компьютере: она прочтёт значение как код, а сами значения туда не передаются.</translation>
    </message>
    <message>
        <source>%1 stands where %2 is not known to take it as data, so %2 might read the value as code or as a name. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 стоит там, где неизвестно, примет ли %2 его как данные, поэтому %2 может прочесть значение как код или как имя. Вместо этого программа может прочитать значение из своего окружения, например: %3</translation>
    </message>
    <message>
        <source>%1 reaches %2 on its standard input, and %2 is not known to read its input as data, so it might run the value as code. A program can read it from its environment instead, for example: %3</source>
        <translation>%1 попадает в %2 через стандартный ввод, а неизвестно, читает ли %2 ввод как данные, поэтому значение может быть выполнено как код. Вместо этого программа может прочитать значение из своего окружения, например: %3</translation>
    </message>
    <message>
        <source>%1 stands in the name of the command, so the value would choose the program that runs. Name the program in the command and give it the value as an argument.</source>
        <translation>%1 стоит в имени команды, поэтому значение определяло бы, какая программа запускается. Укажите программу в команде и передайте ей значение как аргумент.</translation>
    </message>
    <message>
        <source>Quillgrid cannot tell with certainty how the shell reads %1, so it does not place %2 in this command, where the value might run as code. Use %2 outside %1, or write the command without %1.</source>
        <translation>Quillgrid не может с уверенностью определить, как оболочка читает %1, поэтому не подставляет %2 в эту команду, где значение могло бы выполниться как код. Используйте %2 вне %1 или напишите команду без %1.</translation>
    </message>
    <message>
        <source>The CLI command was not run; the Terminal tab says why.</source>
        <translation>Команда CLI не выполнена; причина показана на вкладке «Terminal».</translation>
    </message>
    <message>
        <source>%1 begins with &quot;%3&quot;, so %2 may read it as an option or an operator. A value stands there as data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its options. A program can also read it from its environment, for example: %4</source>
        <translation>%1 начинается с «%3», поэтому %2 может прочитать его как параметр или оператор. Значение считается там данными, только если начинается с буквы, цифры, /, ., _ или ~ либо стоит после --, где %2 заканчивает разбор параметров. Программа может также прочитать его из своего окружения, например: %4</translation>
    </message>
    <message>
        <source>%1 would go into the environment variable %2, which the programs of this command may read as a command line. They receive the value as %3; where the variable means it as data, write &quot;$%3&quot; in single quotes:%4</source>
        <translation>%1 попадёт в переменную окружения %2, которую программы этой команды могут прочитать как командную строку. Они получают значение как %3; там, где переменная использует его как данные, напишите &quot;$%3&quot; в одинарных кавычках:%4</translation>
    </message>
    <message>
        <source>%1 stands where %2 runs what the value names, as a script or a command, so the value would choose the code that runs. Name the script in the command and let it read the value from its environment, for example: %3</source>
        <translation>%1 стоит там, где %2 выполняет то, на что указывает значение, как скрипт или команду, поэтому значение выбирало бы выполняемый код. Укажите скрипт в самой команде и пусть он читает значение из своего окружения, например: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowWrapper</name>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MergeFilesExecutor</name>
    <message>
        <source>Failed to write merge output: %1</source>
        <translation>Не удалось записать результат объединения: %1</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Выберите не менее двух файлов для объединения.</translation>
    </message>
    <message>
        <source>No rows were produced by this merge configuration.</source>
        <translation>При этих настройках объединения не получено ни одной строки.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>Merge requires at least two valid files.</source>
        <translation>Для объединения нужны как минимум два допустимых файла.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Failed to create merge output file: %1</source>
        <translation>Не удалось создать файл результата объединения: %1</translation>
    </message>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>временная папка не существует</translation>
    </message>
    <message>
        <source>Failed to finalize merge output file: %1</source>
        <translation>Не удалось завершить запись файла результата объединения: %1</translation>
    </message>
</context>
<context>
    <name>MergeFilesWindow</name>
    <message>
        <source>Merge Files - %1</source>
        <translation>Объединение файлов - %1</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Files to Merge</source>
        <translation>Файлы для объединения</translation>
    </message>
    <message>
        <source>Merge Options</source>
        <translation>Параметры объединения</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Просмотр результата</translation>
    </message>
    <message>
        <source>Add at least two files to begin configuring the merge.</source>
        <translation>Добавьте не менее двух файлов, чтобы настроить объединение.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Columns (Check key columns)</source>
        <translation>Столбцы (отметьте ключевые)</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Current File Parameters</source>
        <translation>Параметры текущего файла</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>Строки заголовков:</translation>
    </message>
    <message>
        <source>Current File Preview</source>
        <translation>Просмотр текущего файла</translation>
    </message>
    <message>
        <source>Record Selection</source>
        <translation>Отбор записей</translation>
    </message>
    <message>
        <source>Select at least one key column to enable.</source>
        <translation>Чтобы включить, выберите хотя бы один ключевой столбец.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Row Order</source>
        <translation>Порядок строк</translation>
    </message>
    <message>
        <source>By Files as Listed</source>
        <translation>По порядку файлов в списке</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Column Conflicts</source>
        <translation>Конфликты столбцов</translation>
    </message>
    <message>
        <source>Include All Columns</source>
        <translation>Включить все столбцы</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Сцепить</translation>
    </message>
    <message>
        <source>Pick One</source>
        <translation>Выбрать одно</translation>
    </message>
    <message>
        <source>Special Handling for Numbers</source>
        <translation>Особая обработка чисел</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Separate by:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Preferred file</source>
        <translation>Предпочтительный файл</translation>
    </message>
    <message>
        <source>First non-empty</source>
        <translation>Первое непустое</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Размах</translation>
    </message>
    <message>
        <source>Current File Preview - %1</source>
        <translation>Просмотр текущего файла - %1</translation>
    </message>
    <message>
        <source> (truncated)</source>
        <translation> (обрезано)</translation>
    </message>
    <message>
        <source>Add at least two files to preview the merge.</source>
        <translation>Добавьте не менее двух файлов для просмотра объединения.</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Ошибка просмотра: %1</translation>
    </message>
    <message>
        <source>(Final result may look different since files were truncated for the preview)</source>
        <translation>(Итоговый результат может отличаться: для просмотра файлы были обрезаны)</translation>
    </message>
    <message>
        <source>Preview updated.</source>
        <translation>Просмотр обновлён.</translation>
    </message>
    <message>
        <source>Select at least two files to merge.</source>
        <translation>Выберите не менее двух файлов для объединения.</translation>
    </message>
    <message>
        <source>Merging...</source>
        <translation>Объединение...</translation>
    </message>
    <message>
        <source>Merge failed.</source>
        <translation>Не удалось объединить файлы.</translation>
    </message>
    <message>
        <source>Merging files...</source>
        <translation>Объединение файлов...</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Cancelling merge...</source>
        <translation>Прерывание объединения...</translation>
    </message>
    <message>
        <source>%1 is not a supported file type.</source>
        <translation>%1: тип файла не поддерживается.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 уже есть в списке.</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Добавлен: %1</translation>
    </message>
    <message>
        <source>Add Files to Merge</source>
        <translation>Добавить файлы для объединения</translation>
    </message>
    <message>
        <source>Choose from open tabs, recents, or sidebar folders.</source>
        <translation>Выберите из открытых вкладок, недавних файлов или папок боковой панели.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Supported Files (%1);;All Files (*)</source>
        <translation>Поддерживаемые файлы (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Select Files to Merge</source>
        <translation>Выбор файлов для объединения</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Убрать этот файл из списка</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Удалён из списка: %1</translation>
    </message>
</context>
<context>
    <name>ModelProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Отмена</translation>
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
        <translation>Следующий файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>The following files already exist. Do you want to overwrite them?</source>
        <translation>Следующие файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписывать</translation>
    </message>
</context>
<context>
    <name>PivotTableControlsWidget</name>
    <message>
        <source>Add Selected Columns</source>
        <translation>Добавить выделенные столбцы</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Swap Left and Top</source>
        <translation>Поменять местами левые и верхние заголовки</translation>
    </message>
    <message>
        <source>Left Headers</source>
        <translation>Левые заголовки</translation>
    </message>
    <message>
        <source>Top Headers</source>
        <translation>Верхние заголовки</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Использовать разделители разрядов</translation>
    </message>
</context>
<context>
    <name>PivotTableWidget</name>
    <message>
        <source>Computing pivot table...</source>
        <translation>Вычисление сводной таблицы...</translation>
    </message>
    <message>
        <source>This pivot table is too large to show: %1 rows by %2 columns.&lt;br&gt;Choose header columns with fewer distinct values.</source>
        <translation>Сводная таблица слишком велика для отображения: строк — %1, столбцов — %2.&lt;br&gt;Выберите столбцы заголовков с меньшим числом различных значений.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Pivot table computation was halted.</source>
        <translation>Вычисление сводной таблицы остановлено.</translation>
    </message>
    <message>
        <source>Populate one of the Header lists and the Data list to see tables.</source>
        <translation>Чтобы увидеть таблицы, заполните один из списков заголовков и список «Данные».</translation>
    </message>
    <message>
        <source>Populate the Data list to see tables.</source>
        <translation>Чтобы увидеть таблицы, заполните список «Данные».</translation>
    </message>
    <message>
        <source>Populate the Left Headers or Top Headers list to see tables.</source>
        <translation>Чтобы увидеть таблицы, заполните список «Левые заголовки» или «Верхние заголовки».</translation>
    </message>
    <message>
        <source>&lt;br&gt;Use the &lt;b&gt;%1&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;Воспользуйтесь кнопкой &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add Selected Columns</source>
        <translation>Добавить выделенные столбцы</translation>
    </message>
    <message>
        <source>Select at least one of the measures.</source>
        <translation>Выберите хотя бы один показатель.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Also, select at least one of the measures.</source>
        <translation>&lt;br&gt;Также выберите хотя бы один показатель.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences - %1</source>
        <translation>Параметры - %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>File Extension Options</source>
        <translation>Параметры расширений файлов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print - %1</source>
        <translation>Печать - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Failed to create a PDF file.</source>
        <translation>Не удалось создать файл PDF.</translation>
    </message>
    <message>
        <source>Please check the directory exists and you have write permissions there.</source>
        <translation>Убедитесь, что папка существует и у вас есть права на запись в неё.</translation>
    </message>
    <message>
        <source>Printing Failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Failed to start printing.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
    <message>
        <source>Please check your printer connection and settings.</source>
        <translation>Проверьте подключение и настройки принтера.</translation>
    </message>
    <message>
        <source>PDF Created</source>
        <translation>PDF создан</translation>
    </message>
    <message>
        <source>PDF file has been created successfully.</source>
        <translation>Файл PDF успешно создан.</translation>
    </message>
    <message>
        <source>Would you like to open the file or its containing folder?</source>
        <translation>Открыть файл или содержащую его папку?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>PrintOptionsWidget</name>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Размер страницы:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Выходной файл:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Число копий:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>В обратном порядке</translation>
    </message>
    <message>
        <source>Double-sided:</source>
        <translation>Двусторонняя печать:</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <source>Page Range:</source>
        <translation>Диапазон страниц:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>Example: 1-3, 5, 7-9</source>
        <translation>Пример: 1-3, 5, 7-9</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Выделенные строки</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>Selection Only:</source>
        <translation>Только выделенное:</translation>
    </message>
    <message>
        <source>CSV Options</source>
        <translation>Параметры CSV</translation>
    </message>
    <message>
        <source>Row Headers</source>
        <translation>Строки заголовков</translation>
    </message>
    <message>
        <source>Column Headers</source>
        <translation>Столбцы заголовков</translation>
    </message>
    <message>
        <source>Row Labels</source>
        <translation>Подписи строк</translation>
    </message>
    <message>
        <source>Column Labels</source>
        <translation>Подписи столбцов</translation>
    </message>
    <message>
        <source>Row Gridlines</source>
        <translation>Линии между строками</translation>
    </message>
    <message>
        <source>Column Gridlines</source>
        <translation>Линии между столбцами</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Row-wise</source>
        <translation>По строкам</translation>
    </message>
    <message>
        <source>Column-wise</source>
        <translation>По столбцам</translation>
    </message>
    <message>
        <source>File Title</source>
        <translation>Имя файла в заголовке</translation>
    </message>
    <message>
        <source>Page Numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>Headers:</source>
        <translation>Заголовки:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Подписи:</translation>
    </message>
    <message>
        <source>Gridlines:</source>
        <translation>Линии сетки:</translation>
    </message>
    <message>
        <source>Center on Page:</source>
        <translation>Центрировать на странице:</translation>
    </message>
    <message>
        <source>Page Order:</source>
        <translation>Порядок страниц:</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Прочее:</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Сохранить файл PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Файлы PDF (*.pdf);;Все файлы (*)</translation>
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
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>По длинному краю (книжная)</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>По короткому краю (альбомная)</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печать в файл (PDF)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancelling...</source>
        <translation>Прерывание...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The columns hold too much text to compare.</source>
        <translation>В столбцах слишком много текста для сравнения.</translation>
    </message>
    <message>
        <source>No file selected for column A.</source>
        <translation>Не выбран файл для столбца A.</translation>
    </message>
    <message>
        <source>No column selected for A.</source>
        <translation>Не выбран столбец для A.</translation>
    </message>
    <message>
        <source>No file selected for column B.</source>
        <translation>Не выбран файл для столбца B.</translation>
    </message>
    <message>
        <source>No column selected for B.</source>
        <translation>Не выбран столбец для B.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Split canceled.</source>
        <translation>Разделение отменено.</translation>
    </message>
    <message>
        <source>Failed to write split file: %1</source>
        <translation>Не удалось записать часть файла: %1</translation>
    </message>
    <message>
        <source>No source table to split.</source>
        <translation>Нет исходной таблицы для разделения.</translation>
    </message>
    <message>
        <source>No output folder was provided.</source>
        <translation>Не указана папка для сохранения.</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Не удалось создать папку для сохранения: %1</translation>
    </message>
    <message>
        <source>Split produced no output files.</source>
        <translation>Разделение не создало ни одного файла.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>A file already exists there. Do you want to overwrite it?</source>
        <translation>Там уже есть файл. Перезаписать его?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Overwrite</source>
        <translation>&amp;Не перезаписывать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Retained</source>
        <translation>Сохраняются</translation>
    </message>
    <message>
        <source>Not Retained</source>
        <translation>Не сохраняются</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Case Insensitive</source>
        <translation>Без учёта регистра</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Показано</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Затенено</translation>
    </message>
    <message>
        <source>Not Shaded</source>
        <translation>Не затенено</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Подсвечено</translation>
    </message>
    <message>
        <source>Not Highlighted</source>
        <translation>Не подсвечено</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>Don&apos;t Snap</source>
        <translation>Без привязки</translation>
    </message>
    <message>
        <source>Auto-Fit</source>
        <translation>Автоподбор</translation>
    </message>
    <message>
        <source>Not Auto-Fit</source>
        <translation>Без автоподбора</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Закреплено</translation>
    </message>
    <message>
        <source>Not Frozen</source>
        <translation>Не закреплено</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Определять</translation>
    </message>
    <message>
        <source>Don&apos;t Detect</source>
        <translation>Не определять</translation>
    </message>
    <message>
        <source>Auto-Fit Column Width</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Auto-Fit Row Height</source>
        <translation>Автоподбор высоты строк</translation>
    </message>
    <message>
        <source>Case Sensitive Sorting</source>
        <translation>Сортировка с учётом регистра</translation>
    </message>
    <message>
        <source>Date Ordering</source>
        <translation>Порядок элементов даты</translation>
    </message>
    <message>
        <source>Default Column Width</source>
        <translation>Ширина столбцов по умолчанию</translation>
    </message>
    <message>
        <source>Default Row Height</source>
        <translation>Высота строк по умолчанию</translation>
    </message>
    <message>
        <source>Detect Imported File Type Upon Opening File</source>
        <translation>Определение импортируемых типов файлов при открытии</translation>
    </message>
    <message>
        <source>Let Editor Pane Consume Navigation Keystrokes</source>
        <translation>Перехват клавиш навигации панелью редактора</translation>
    </message>
    <message>
        <source>Enable Check for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>First Column Index</source>
        <translation>Номер первого столбца</translation>
    </message>
    <message>
        <source>First Row Index</source>
        <translation>Номер первой строки</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Freeze Header Columns</source>
        <translation>Закрепление столбцов заголовков</translation>
    </message>
    <message>
        <source>Freeze Header Rows</source>
        <translation>Закрепление строк заголовков</translation>
    </message>
    <message>
        <source>Highlight Header Columns</source>
        <translation>Подсветка столбцов заголовков</translation>
    </message>
    <message>
        <source>Highlight Header Rows</source>
        <translation>Подсветка строк заголовков</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Column</source>
        <translation>Подсветка столбца активной ячейки</translation>
    </message>
    <message>
        <source>Highlight Main Selected Cell&apos;s Row</source>
        <translation>Подсветка строки активной ячейки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Maximum Column Width for Auto-Fit</source>
        <translation>Максимальная ширина столбцов для автоподбора</translation>
    </message>
    <message>
        <source>Maximum Row Height for Auto-Fit</source>
        <translation>Максимальная высота строк для автоподбора</translation>
    </message>
    <message>
        <source>Minimum Number of Table Columns</source>
        <translation>Минимальное число столбцов таблицы</translation>
    </message>
    <message>
        <source>Minimum Number of Table Rows</source>
        <translation>Минимальное число строк таблицы</translation>
    </message>
    <message>
        <source>Minimum File Size for Read-Only Mode Query (MB)</source>
        <translation>Минимальный размер файла для вопроса о режиме только для чтения (МБ)</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Формат чисел</translation>
    </message>
    <message>
        <source>Number of Buffer Columns</source>
        <translation>Число буферных столбцов</translation>
    </message>
    <message>
        <source>Number of Buffer Rows</source>
        <translation>Число буферных строк</translation>
    </message>
    <message>
        <source>Number of Header Columns</source>
        <translation>Число столбцов заголовков</translation>
    </message>
    <message>
        <source>Number of Header Rows</source>
        <translation>Число строк заголовков</translation>
    </message>
    <message>
        <source>Online Map</source>
        <translation>Онлайн-карта</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Только для чтения</translation>
    </message>
    <message>
        <source>Behavior When File Is Changed Externally</source>
        <translation>Поведение при изменении файла извне</translation>
    </message>
    <message>
        <source>Remove Extraneous Rows/Columns on File Save</source>
        <translation>Удаление лишних строк/столбцов при сохранении</translation>
    </message>
    <message>
        <source>Represent Columns as Letters</source>
        <translation>Обозначение столбцов буквами</translation>
    </message>
    <message>
        <source>Retain Sort and Filters Upon File Refresh</source>
        <translation>Сохранение сортировки и фильтров при перезагрузке файла</translation>
    </message>
    <message>
        <source>Save After Each Edit</source>
        <translation>Сохранение после каждого изменения</translation>
    </message>
    <message>
        <source>Save With Trailing Delimiters</source>
        <translation>Сохранение с замыкающими разделителями</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Поисковая система</translation>
    </message>
    <message>
        <source>Shade Every Other Column</source>
        <translation>Затенение чередующихся столбцов</translation>
    </message>
    <message>
        <source>Shade Every Other Row</source>
        <translation>Затенение чередующихся строк</translation>
    </message>
    <message>
        <source>Show Column Labels</source>
        <translation>Показ подписей столбцов</translation>
    </message>
    <message>
        <source>Show Row Labels</source>
        <translation>Показ подписей строк</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показ панели вкладок</translation>
    </message>
    <message>
        <source>Snap to Column After Scrolling</source>
        <translation>Привязка к столбцу после прокрутки</translation>
    </message>
    <message>
        <source>Snap to Row After Scrolling</source>
        <translation>Привязка к строке после прокрутки</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Текстовый редактор</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Размер текста</translation>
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
        <translation>По умолчанию в системе</translation>
    </message>
    <message>
        <source>No program chosen: the desktop&apos;s program for the file opens it.</source>
        <translation>Программа не выбрана: файл откроет программа, назначенная в системе.</translation>
    </message>
    <message>
        <source>%1 in a terminal</source>
        <translation>%1 в терминале</translation>
    </message>
    <message>
        <source>No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) opens the file in %2.</source>
        <translation>Программа не выбрана, и в системе нет обработчика: файл откроет %1 ($VISUAL или $EDITOR) в %2.</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Редактор не найден</translation>
    </message>
    <message>
        <source>No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR names an editor: choose a program with the button.</source>
        <translation>Программа не выбрана, в системе нет обработчика, а ни $VISUAL, ни $EDITOR не указывают редактор: выберите программу с помощью кнопки.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Global settings apply immediately to all files.</source>
        <translation>Общие настройки сразу применяются ко всем файлам.</translation>
    </message>
    <message>
        <source>Default Table Settings</source>
        <translation>Настройки таблиц по умолчанию</translation>
    </message>
    <message>
        <source>Default table settings apply only to newly opened files.&lt;br&gt;To change settings in the current file, use the File Properties pane.</source>
        <translation>Настройки таблиц по умолчанию применяются только к вновь открываемым файлам.&lt;br&gt;Чтобы изменить настройки текущего файла, используйте панель «Свойства файла».</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Refresh automatically.</source>
        <translation>Перезагружать автоматически.</translation>
    </message>
    <message>
        <source>Ask me what to do.</source>
        <translation>Спрашивать, что делать.</translation>
    </message>
    <message>
        <source>Ignore it (do nothing).</source>
        <translation>Игнорировать (ничего не делать).</translation>
    </message>
    <message>
        <source>Dot Decimal (1,234.56)</source>
        <translation>Десятичная точка (1,234.56)</translation>
    </message>
    <message>
        <source>Comma Decimal (1.234,56)</source>
        <translation>Десятичная запятая (1.234,56)</translation>
    </message>
</context>
<context>
    <name>ShortcutsWidget</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>You may apply several shortcuts to a command by separating with the | character.</source>
        <translation>Команде можно назначить несколько сочетаний клавиш, разделив их символом |.</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Восстановить сочетания клавиш по умолчанию</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>Listing files...</source>
        <translation>Получение списка файлов...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Listing files... %1</source>
        <translation>Получение списка файлов... %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открытые файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Hide Side Bar</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <source>Show Open Files</source>
        <translation>Показать открытые файлы</translation>
    </message>
    <message>
        <source>Hide Open Files</source>
        <translation>Скрыть открытые файлы</translation>
    </message>
    <message>
        <source>Show Folders</source>
        <translation>Показать папки</translation>
    </message>
    <message>
        <source>Hide Folders</source>
        <translation>Скрыть папки</translation>
    </message>
</context>
<context>
    <name>SortCommand</name>
    <message>
        <source>Sorting...</source>
        <translation>Сортировка...</translation>
    </message>
    <message>
        <source>Cancelling unsort...</source>
        <translation>Прерывание отмены сортировки...</translation>
    </message>
    <message>
        <source>Cancelling sort...</source>
        <translation>Прерывание сортировки...</translation>
    </message>
    <message>
        <source>Undoing sort...</source>
        <translation>Отмена сортировки...</translation>
    </message>
</context>
<context>
    <name>SplitFileWindow</name>
    <message>
        <source>(Space)</source>
        <translation>(Пробел)</translation>
    </message>
    <message>
        <source>(Enclosed In Parentheses)</source>
        <translation>(В скобках)</translation>
    </message>
    <message>
        <source>Split File - %1</source>
        <translation>Разделение файла - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Split Failed</source>
        <translation>Ошибка разделения</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Invalid Split Settings</source>
        <translation>Неверные параметры разделения</translation>
    </message>
    <message>
        <source>Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.</source>
        <translation>Параметры разделения неверны: если продолжить, разделение не будет выполнено (%1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The following files already exist:</source>
        <translation>Следующие файлы уже существуют:</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;What would you like to do?</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Что сделать?</translation>
    </message>
    <message>
        <source>Overwrite it</source>
        <translation>Перезаписать его</translation>
    </message>
    <message>
        <source>&amp;Overwrite them</source>
        <translation>&amp;Перезаписать их</translation>
    </message>
    <message>
        <source>&amp;Append a number</source>
        <translation>&amp;Добавить номер</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>No source table is available.</source>
        <translation>Исходная таблица недоступна.</translation>
    </message>
    <message>
        <source>Unable to execute split.</source>
        <translation>Не удалось выполнить разделение.</translation>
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
        <translation>Разделение не создало ни одного файла.</translation>
    </message>
    <message>
        <source>Splitting file...</source>
        <translation>Разделение файла...</translation>
    </message>
    <message>
        <source>Equal Split</source>
        <translation>Равные части</translation>
    </message>
    <message>
        <source>Explicit Ranges</source>
        <translation>Заданные диапазоны</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Строки-разделители</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Number of Files</source>
        <translation>Число файлов</translation>
    </message>
    <message>
        <source>Rows per File</source>
        <translation>Строк на файл</translation>
    </message>
    <message>
        <source>File Size (Approx.)</source>
        <translation>Размер файла (прибл.)</translation>
    </message>
    <message>
        <source>Columns per File</source>
        <translation>Столбцов на файл</translation>
    </message>
    <message>
        <source>Start Rows (Separate by Space or Comma):</source>
        <translation>Начальные строки (через пробел или запятую):</translation>
    </message>
    <message>
        <source>Start Columns (Separate by Space or Comma):</source>
        <translation>Начальные столбцы (через пробел или запятую):</translation>
    </message>
    <message>
        <source>Example: 20, 31, 47, 70</source>
        <translation>Пример: 20, 31, 47, 70</translation>
    </message>
    <message>
        <source>0 Is Assumed If Not Explicitly Listed.</source>
        <translation>0 подразумевается, даже если не указан.</translation>
    </message>
    <message>
        <source>Use Selected Rows</source>
        <translation>Взять выделенные строки</translation>
    </message>
    <message>
        <source>Use Selected Columns</source>
        <translation>Взять выделенные столбцы</translation>
    </message>
    <message>
        <source>Group by Column:</source>
        <translation>Группировать по столбцу:</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Нет)</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Group by Value</source>
        <translation>Группировать по значению</translation>
    </message>
    <message>
        <source>Every Time It Changes</source>
        <translation>При каждом изменении</translation>
    </message>
    <message>
        <source>Combine Entries With the Same Value</source>
        <translation>Объединять записи с одинаковым значением</translation>
    </message>
    <message>
        <source>Group by Starting Letter</source>
        <translation>Группировать по первой букве</translation>
    </message>
    <message>
        <source>Explicitly Define (Separate by Space or Comma)</source>
        <translation>Задать явно (через пробел или запятую)</translation>
    </message>
    <message>
        <source>Number of Letters per Group</source>
        <translation>Число букв в группе</translation>
    </message>
    <message>
        <source>Number of Divisions</source>
        <translation>Число частей</translation>
    </message>
    <message>
        <source>Group by Numerical Value</source>
        <translation>Группировать по числовому значению</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Столбец:</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Blank Rows</source>
        <translation>Пустые строки</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Case-Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>File Parameters</source>
        <translation>Параметры файлов</translation>
    </message>
    <message>
        <source>Inherit Original File Parameters</source>
        <translation>Взять параметры исходного файла</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>Конец строки:</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>Стандарт разбора:</translation>
    </message>
    <message>
        <source>File Names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Numbered</source>
        <translation>С номерами</translation>
    </message>
    <message>
        <source>Row-Wise</source>
        <translation>По строкам</translation>
    </message>
    <message>
        <source>Column-Wise</source>
        <translation>По столбцам</translation>
    </message>
    <message>
        <source>By Row/Column Indexes</source>
        <translation>По номерам строк/столбцов</translation>
    </message>
    <message>
        <source>By Group</source>
        <translation>По группам</translation>
    </message>
    <message>
        <source>Where to Put Added Text</source>
        <translation>Куда добавлять текст</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Post Action</source>
        <translation>После разделения</translation>
    </message>
    <message>
        <source>Open Files After Split</source>
        <translation>Открывать файлы после разделения</translation>
    </message>
    <message>
        <source>Number of Row Divisions</source>
        <translation>Число частей по строкам</translation>
    </message>
    <message>
        <source>Number of Column Divisions</source>
        <translation>Число частей по столбцам</translation>
    </message>
    <message>
        <source>Select Column</source>
        <translation>Выбор столбца</translation>
    </message>
    <message>
        <source>Type the Name of the Column:</source>
        <translation>Введите имя столбца:</translation>
    </message>
</context>
<context>
    <name>StatisticsWidget</name>
    <message>
        <source>Number Of Data Points</source>
        <comment>StatisticsWidget</comment>
        <translation>Число значений</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>StatisticsWidget</comment>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Mean</source>
        <comment>StatisticsWidget</comment>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Variance</source>
        <comment>StatisticsWidget</comment>
        <translation>Дисперсия</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <comment>StatisticsWidget</comment>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Median</source>
        <comment>StatisticsWidget</comment>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>StatisticsWidget</comment>
        <translation>Минимум</translation>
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
        <translation>Заголовок столбца</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Использовать разделители разрядов</translation>
    </message>
    <message>
        <source>Hide Columns with No Data</source>
        <translation>Скрыть столбцы без данных</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Columns</source>
        <translation>Те же столбцы</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Выделенные столбцы</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Все столбцы</translation>
    </message>
    <message>
        <source>Selected Cells</source>
        <translation>Выделенные ячейки</translation>
    </message>
    <message>
        <source>Selection by Columns</source>
        <translation>Выделение по столбцам</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Computing statistics...</source>
        <translation>Вычисление статистики...</translation>
    </message>
</context>
<context>
    <name>TableDocument</name>
    <message>
        <source>Do you want to save changes to %1?
If not, changes will be lost.</source>
        <translation>Сохранить изменения в %1?
Иначе изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Sum: -      Mean: -</source>
        <translation>Сумма: -      Среднее: -</translation>
    </message>
    <message>
        <source>Sum: %1      Mean: %2</source>
        <translation>Сумма: %1      Среднее: %2</translation>
    </message>
</context>
<context>
    <name>TableView</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>File failed to save.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>От&amp;крыть</translation>
    </message>
    <message>
        <source>Open %1 searches?</source>
        <translation>Открыть поисковые запросы (%1)?</translation>
    </message>
    <message>
        <source>No valid email addresses found.</source>
        <translation>Допустимые адреса электронной почты не найдены.</translation>
    </message>
    <message>
        <source>Open %1 links?</source>
        <translation>Открыть ссылки (%1)?</translation>
    </message>
    <message>
        <source>Open the local file %1?</source>
        <translation>Открыть локальный файл %1?</translation>
    </message>
    <message>
        <source>The table cannot grow far enough to hold the pasted cells.</source>
        <translation>Таблицу нельзя увеличить настолько, чтобы вместить вставляемые ячейки.</translation>
    </message>
    <message>
        <source>Finding...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Replacing...</source>
        <translation>Замена...</translation>
    </message>
    <message>
        <source>Finding duplicate rows...</source>
        <translation>Поиск повторяющихся строк...</translation>
    </message>
    <message>
        <source>Finding duplicate columns...</source>
        <translation>Поиск повторяющихся столбцов...</translation>
    </message>
</context>
<context>
    <name>TerminalWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy All Output</source>
        <translation>Копировать весь вывод</translation>
    </message>
    <message>
        <source>Copy Last Command + Output</source>
        <translation>Копировать последнюю команду и вывод</translation>
    </message>
    <message>
        <source>Copy Command History</source>
        <translation>Копировать историю команд</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear Command History</source>
        <translation>Очистить историю команд</translation>
    </message>
    <message>
        <source>Kill Running Command</source>
        <translation>Завершить выполняемую команду</translation>
    </message>
    <message>
        <source>Start New Terminal Session</source>
        <translation>Начать новый сеанс терминала</translation>
    </message>
    <message>
        <source>Navigate to Current File&apos;s Directory</source>
        <translation>Перейти в папку текущего файла</translation>
    </message>
    <message>
        <source>Save Output...</source>
        <translation>Сохранить вывод...</translation>
    </message>
    <message>
        <source>Open Working Directory</source>
        <translation>Открыть рабочую папку</translation>
    </message>
    <message>
        <source>Copy Working Directory Path</source>
        <translation>Копировать путь к рабочей папке</translation>
    </message>
    <message>
        <source>Save Terminal Output</source>
        <translation>Сохранение вывода терминала</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Unable to save terminal output to %1.</source>
        <translation>Не удалось сохранить вывод терминала в %1.</translation>
    </message>
    <message>
        <source>Directory Not Found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Рабочая папка %1 не существует.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>File Analysis - %1</source>
        <translation>Анализ файла - %1</translation>
    </message>
    <message>
        <source>There are no commands to edit.</source>
        <translation>Нет команд для изменения.</translation>
    </message>
    <message>
        <source>There are no commands to duplicate.</source>
        <translation>Нет команд для дублирования.</translation>
    </message>
    <message>
        <source>Select CLI Command to Run:</source>
        <translation>Выберите команду CLI для выполнения:</translation>
    </message>
    <message>
        <source>There are no commands to run.</source>
        <translation>Нет команд для выполнения.</translation>
    </message>
    <message>
        <source>Select CLI Command to Remove:</source>
        <translation>Выберите команду CLI для удаления:</translation>
    </message>
    <message>
        <source>There are no commands to remove.</source>
        <translation>Нет команд для удаления.</translation>
    </message>
    <message>
        <source>This appears to be a %1 file.</source>
        <translation>Похоже, это файл %1.</translation>
    </message>
    <message>
        <source>Would you like to import it?</source>
        <translation>Импортировать его?</translation>
    </message>
    <message>
        <source>The following files are importable.</source>
        <translation>Следующие файлы можно импортировать.</translation>
    </message>
    <message>
        <source>Would you like to import them?</source>
        <translation>Импортировать их?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Import</source>
        <translation>&amp;Не импортировать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>This is a large file.
</source>
        <translation>Это большой файл.
</translation>
    </message>
    <message>
        <source>It might take a while to load.
</source>
        <translation>Загрузка может занять некоторое время.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the export window?</source>
        <translation>Действительно открыть окно экспорта?</translation>
    </message>
    <message>
        <source>It might take a while to load and it may take a lot of paper.
</source>
        <translation>Загрузка может занять некоторое время, а печать — много бумаги.
</translation>
    </message>
    <message>
        <source>Are you sure you want to open the print window?</source>
        <translation>Действительно открыть окно печати?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Open</source>
        <translation>&amp;Не открывать</translation>
    </message>
    <message>
        <source>Merge failed to produce a result.</source>
        <translation>Объединение не дало результата.</translation>
    </message>
    <message>
        <source>Merge canceled.</source>
        <translation>Объединение отменено.</translation>
    </message>
    <message>
        <source>Merge failed to produce a table.</source>
        <translation>Объединение не создало таблицу.</translation>
    </message>
    <message>
        <source>Merge complete.</source>
        <translation>Объединение завершено.</translation>
    </message>
    <message>
        <source>Merge failed to open result.</source>
        <translation>Не удалось открыть результат объединения.</translation>
    </message>
    <message>
        <source>Opening merged table...</source>
        <translation>Открытие объединённой таблицы...</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Tutorial - %1</source>
        <translation>Руководство - %1</translation>
    </message>
    <message>
        <source>Restore File</source>
        <translation>Восстановить файл</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Закрыть руководство</translation>
    </message>
</context>
<context>
    <name>UniqueValuesWidget</name>
    <message>
        <source>Whole Table</source>
        <translation>Вся таблица</translation>
    </message>
    <message>
        <source>Selected Values</source>
        <translation>Выделенные значения</translation>
    </message>
    <message>
        <source>Same Column</source>
        <translation>Тот же столбец</translation>
    </message>
    <message>
        <source>Selected Column</source>
        <translation>Выделенный столбец</translation>
    </message>
    <message>
        <source>Selected Values In</source>
        <translation>Оставить выделенные значения</translation>
    </message>
    <message>
        <source>Selected Values Out</source>
        <translation>Исключить выделенные значения</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Снять фильтр</translation>
    </message>
    <message>
        <source>Use Thousands Separators</source>
        <translation>Использовать разделители разрядов</translation>
    </message>
    <message>
        <source>Exclude Empty Cells</source>
        <translation>Исключить пустые ячейки</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Refresh Data</source>
        <translation>Обновить данные</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Computing unique values...</source>
        <translation>Вычисление уникальных значений...</translation>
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
        <translation>ISO 8859-1 (западноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-2 (Central European)</source>
        <translation>ISO 8859-2 (центральноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-3 (South European)</source>
        <translation>ISO 8859-3 (южноевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-4 (North European)</source>
        <translation>ISO 8859-4 (североевропейская)</translation>
    </message>
    <message>
        <source>ISO 8859-5 (Latin/Cyrillic)</source>
        <translation>ISO 8859-5 (латиница/кириллица)</translation>
    </message>
    <message>
        <source>ISO 8859-6 (Latin/Arabic)</source>
        <translation>ISO 8859-6 (латиница/арабская)</translation>
    </message>
    <message>
        <source>ISO 8859-7 (Latin/Greek)</source>
        <translation>ISO 8859-7 (латиница/греческая)</translation>
    </message>
    <message>
        <source>ISO 8859-8 (Latin/Hebrew)</source>
        <translation>ISO 8859-8 (латиница/иврит)</translation>
    </message>
    <message>
        <source>ISO 8859-9 (Turkish)</source>
        <translation>ISO 8859-9 (турецкая)</translation>
    </message>
    <message>
        <source>ISO 8859-10 (Nordic)</source>
        <translation>ISO 8859-10 (скандинавская)</translation>
    </message>
    <message>
        <source>ISO 8859-13 (Baltic Rim)</source>
        <translation>ISO 8859-13 (балтийская)</translation>
    </message>
    <message>
        <source>ISO 8859-14 (Celtic)</source>
        <translation>ISO 8859-14 (кельтская)</translation>
    </message>
    <message>
        <source>ISO 8859-15 (Latin-9)</source>
        <translation>ISO 8859-15 (Latin-9)</translation>
    </message>
    <message>
        <source>ISO 8859-16 (South-Eastern European)</source>
        <translation>ISO 8859-16 (юго-восточноевропейская)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (центральноевропейская)</translation>
    </message>
    <message>
        <source>Windows-1251 (Cyrillic)</source>
        <translation>Windows-1251 (кириллица)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European, ANSI)</source>
        <translation>Windows-1252 (западноевропейская, ANSI)</translation>
    </message>
    <message>
        <source>Windows-1253 (Greek)</source>
        <translation>Windows-1253 (греческая)</translation>
    </message>
    <message>
        <source>Windows-1254 (Turkish)</source>
        <translation>Windows-1254 (турецкая)</translation>
    </message>
    <message>
        <source>Windows-1255 (Hebrew)</source>
        <translation>Windows-1255 (иврит)</translation>
    </message>
    <message>
        <source>Windows-1256 (Arabic)</source>
        <translation>Windows-1256 (арабская)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (балтийская)</translation>
    </message>
    <message>
        <source>Windows-1258 (Vietnamese)</source>
        <translation>Windows-1258 (вьетнамская)</translation>
    </message>
    <message>
        <source>Windows-949 (Korean)</source>
        <translation>Windows-949 (корейская)</translation>
    </message>
    <message>
        <source>EUC-KR (Korean)</source>
        <translation>EUC-KR (корейская)</translation>
    </message>
    <message>
        <source>EUC-JP (Japanese)</source>
        <translation>EUC-JP (японская)</translation>
    </message>
    <message>
        <source>ISO 2022-JP (Japanese)</source>
        <translation>ISO 2022-JP (японская)</translation>
    </message>
    <message>
        <source>Shift-JIS (Japanese)</source>
        <translation>Shift-JIS (японская)</translation>
    </message>
    <message>
        <source>Big5-HKSCS (Chinese)</source>
        <translation>Big5-HKSCS (китайская)</translation>
    </message>
    <message>
        <source>Big5 (Chinese)</source>
        <translation>Big5 (китайская)</translation>
    </message>
    <message>
        <source>GB 18030 (Chinese)</source>
        <translation>GB 18030 (китайская)</translation>
    </message>
    <message>
        <source>KOI8-U (Ukrainian)</source>
        <translation>KOI8-U (украинская)</translation>
    </message>
    <message>
        <source>KOI8-R (Russian)</source>
        <translation>KOI8-R (русская)</translation>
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
        <translation>Разделитель записей</translation>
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
        <translation>Недопустимый стандарт</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Перезагружать</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanelWidget</name>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>CLI Commands</source>
        <translation>Команды CLI</translation>
    </message>
    <message>
        <source>Filter Manager</source>
        <translation>Диспетчер фильтров</translation>
    </message>
</context>
</TS>
