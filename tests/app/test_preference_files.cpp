// The three user preference files: their exact form, the readers' edge cases,
// and writing that never costs the user a good file.
#include "app/PreferenceFiles.h"
#include "app/PreferenceTable.h"
#include "app/UserPreferenceFiles.h"
#include "commands/Commands.h"
#include "settings/Settings.h"
#include "support/FileBytes.h"
#include "support/SaveFaults.h"
#include "support/WriteFaults.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Owner, group and other bits (Qt's "user" bits repeat the owner's for the current user).
constexpr QFileDevice::Permissions kModeBits = QFileDevice::Permissions(0x7077);



// Rows of a CR LF file split into lines (the last line ends the file).
QList<QByteArray> lines(const QByteArray& bytes)
{
    // Only the LF is cut off, so each piece keeps its CR. That is why the rows expected in these
    // tests end in "\r".
    QList<QByteArray> result = bytes.split('\n');
    // A file ending in CR LF gives one empty piece after the last LF. Dropping it makes the size
    // of the list the number of rows, header included.
    if (!result.isEmpty() && result.back().isEmpty())
        result.removeLast();
    return result;
}

// Looks the setting up by name and asks for its value through its id, so the tests compare text
// whatever type the setting has.
QString textSize(const Settings& settings)
{
    return settings.getValueString(settings.getSetting(QStringLiteral("Text Size"))->id);
}

} // namespace

// Tests reading, writing and first creation of the three files. Most tests write exact bytes into
// a fresh temporary folder, call one loader or saver, and compare the objects in memory or the
// bytes on disk.
class TestPreferenceFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row, so no file is
    // left over from an earlier case.
    void init();
    void defaultSettingsFile();
    void defaultShortcutsFile();
    void defaultExtensionsFile();
    void settingsWriterCells();
    void shortcutsWriterCells();
    // Qt Test pairs a slot named with the ending "_data" with the test of the same name and runs
    // that test once for each row added here.
    void settingsReader_data();
    void settingsReader();
    void shortcutsReader();
    void unusableShortcutsFileResetsOnlyTheTable();
    void extensionsReader_data();
    void extensionsReader();
    void tabDelimiterIsWrittenBackAsTab();
    void keepsUnreadableFileBeforeWritingAtExit();
    void failedWriteLeavesTheOldFile();
    void failedWritesOnFaultyDevices_data();
    void failedWritesOnFaultyDevices();
    void configFolderIsOwnerOnly();
    void configFolderBesideTheProgramWhenWritable();

private:
    // Valid only after init() has made the folder, because m_dir is null until then.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPreferenceFiles::init()
{
    // Assigning the new folder destroys the previous one, which removes its files from disk too.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Checks the default file twice: as raw bytes for the exact form, then through the table reader
// for the cells, and at last by loading it into fresh settings.
void TestPreferenceFiles::defaultSettingsFile()
{
    const QString file = path(QStringLiteral("Settings (User).csv"));
    QVERIFY(makeDefaultSettingsFile(file));
    const QByteArray bytes = readFileBytes(file);
    // The file starts with the header text itself, with no UTF-8 byte order mark in front.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that every LF has a CR before it, so no row ends in a bare LF.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    // Owner may read and write, group and others get nothing. The mask removes the "user" bits,
    // which would otherwise make the comparison fail.
    QCOMPARE(QFile::permissions(file) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const Settings defaults;
    // The expected names come from the settings themselves in their own order, so the file must
    // follow that order and leave out settings not marked savedToFile.
    QStringList expected;
    for (const Setting* setting : defaults.settings) {
        if (setting->savedToFile)
            expected.append(setting->name);
    }
    // The fixed number catches a setting that is added, removed or marked differently by accident.
    // Change it together with the settings saved to the file.
    QCOMPARE(expected.size(), 48);
    const QList<QByteArray> rows = lines(bytes);
    QCOMPARE(rows.first(), QByteArray("Setting,Scope,Type,Default Value,User Value\r"));
    QCOMPARE(rows.size(), expected.size() + 1);
    const TableRows table = readPreferenceTable(file);
    for (int i = 0; i < expected.size(); ++i) {
        // Row 0 is the header, so setting i stands in row i + 1.
        const QStringList& cells = table[std::size_t(i) + 1];
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells[0], expected[i]);
        // An empty User Value means that the default applies. A default file must therefore have
        // no text in the fifth cell, and its rows end in a comma.
        QVERIFY2(cells[4].isEmpty(), qPrintable(cells[0]));
    }
    QVERIFY(rows.contains("Text Size,Global,integer >= 1,12,\r"));
    QVERIFY(rows.contains("Theme,Global,theme,System,\r"));
    QVERIFY(!bytes.contains("Show Editor Pane"));

    // Reading the default file back changes nothing.
    Settings read;
    QCOMPARE(loadSettingsFile(read, file), PreferenceFileRead::Usable);
    for (const Setting* setting : read.settings)
        QCOMPARE(read.getValueString(setting->id), defaults.getValueString(setting->id));
}

void TestPreferenceFiles::defaultShortcutsFile()
{
    const QString file = path(QStringLiteral("Shortcuts (User).csv"));
    QVERIFY(makeDefaultShortcutsFile(file));
    const QList<QByteArray> rows = lines(readFileBytes(file));
    QCOMPARE(rows.first(), QByteArray("Command,Default Shortcut,User Shortcut\r"));
    // 335 commands and the header row. The number has to change when a command is added or
    // removed.
    QCOMPARE(rows.size(), 335 + 1);
    QVERIFY(rows.contains("New File,ctrl+n,\r"));
    QVERIFY(rows.contains("About,(none),\r"));
    // Cells holding the delimiter are quoted.
    QVERIFY(rows.contains("Go to Column by Name,\"ctrl+g,ctrl+c\",\r"));
    QVERIFY(rows.contains("\"Insert Cells, Move Rest of Column Down\",(none),\r"));
}

void TestPreferenceFiles::defaultExtensionsFile()
{
    const QString file = path(QStringLiteral("File Extensions (User).csv"));
    QVERIFY(makeDefaultExtensionsFile(file));
    // The whole file is compared, so column order, row order and spelling are all fixed. The
    // doubled backslash here is one backslash in the file: a tab delimiter is stored as the two
    // characters \t.
    QCOMPARE(readFileBytes(file), QByteArray("Extension,Delimiter,Line Ending,Encoding,Parsing Standard\r\n"
                                         "csv,(auto),Windows,UTF-8,RFC 4180\r\n"
                                         "tsv,\\t,Windows,UTF-8,RFC 4180\r\n"
                                         "tab,\\t,Windows,UTF-8,RFC 4180\r\n"
                                         "dsv,;,Windows,UTF-8,RFC 4180\r\n"
                                         "psv,|,Windows,UTF-8,RFC 4180\r\n"));
    ExtensionDataVec list;
    QCOMPARE(loadExtensionsFile(list, file), PreferenceFileRead::Usable);
    QCOMPARE(list.size(), std::size_t(5));
    QCOMPARE(list[0].delimiter, QStringLiteral("(auto)"));
    // This form has no column for the save delimiter, so the reader gives it the same value as the
    // delimiter.
    QCOMPARE(list[0].saveDelimiter, QStringLiteral("(auto)"));
    // The two characters \t from the file have become one real tab in memory, while "(auto)" above
    // stays as text.
    QCOMPARE(list[1].delimiter, QStringLiteral("\t"));
}

void TestPreferenceFiles::settingsWriterCells()
{
    Settings settings;
    settings.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("14"));
    // Differs from the default only in letter case: written as the default.
    settings.getSetting(QStringLiteral("Search Engine"))->setter(QStringLiteral("DuckDuckGo.COM"));
    // A value with a comma and quotes needs both CSV rules: the cell is put in quotes and each
    // quote inside is doubled. Hence x in quotes comes out as ""x"" with the closing quote of the
    // cell after it.
    settings.getSetting(QStringLiteral("Text Editor"))->setter(QStringLiteral("/opt/edit,or \"x\""));
    const QString file = path(QStringLiteral("s.csv"));
    QVERIFY(saveSettingsFile(settings, file));
    const QList<QByteArray> rows = lines(readFileBytes(file));
    QVERIFY(rows.contains("Text Size,Global,integer >= 1,12,14\r"));
    QVERIFY(rows.contains("Search Engine,Global,domain,duckduckgo.com,\r"));
    QVERIFY(rows.contains("Text Editor,Global,filepath,C:/Windows/System32/notepad.exe,\"/opt/edit,or \"\"x\"\"\"\r"));

    // Reading the file into fresh settings shows that the quoting is undone exactly.
    Settings read;
    loadSettingsFile(read, file);
    QCOMPARE(textSize(read), QStringLiteral("14"));
    QCOMPARE(read.getString(read.getSetting(QStringLiteral("Text Editor"))->id), QStringLiteral("/opt/edit,or \"x\""));
}

// The first argument is the shortcut in use, the second the default. Equal texts give an empty
// cell, and a shortcut removed from a command that has a default must be written as "(none)",
// since an empty cell would bring the default back. Letter case counts here, unlike for the search
// engine setting above: "Ctrl+N" is written although the default is "ctrl+n".
void TestPreferenceFiles::shortcutsWriterCells()
{
    QCOMPARE(userShortcutCell(QStringLiteral("ctrl+n"), QStringLiteral("ctrl+n")), QString());
    QCOMPARE(userShortcutCell(QString(), QStringLiteral("ctrl+n")), QStringLiteral("(none)"));
    QCOMPARE(userShortcutCell(QString(), QString()), QString());
    QCOMPARE(userShortcutCell(QStringLiteral("Ctrl+N"), QStringLiteral("ctrl+n")), QStringLiteral("Ctrl+N"));
    QCOMPARE(defaultShortcutCell(QString()), QStringLiteral("(none)"));
}

void TestPreferenceFiles::settingsReader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("textSize");

    const QByteArray header = "Setting,Scope,Type,Default Value,User Value\r\n";
    QTest::newRow("plain") << header + "Text Size,Global,integer >= 1,12,16\r\n" << "16";
    // The header is found by its names, not by its place: the two rows above it are passed over,
    // the value stands before the name, and the Note column is ignored.
    QTest::newRow("comments above, columns reordered, extra column")
        << QByteArray("# my settings\r\n,,\r\nNote,User Value,Setting\r\nmine,18,Text Size\r\n") << "18";
    QTest::newRow("later row wins") << header + "Text Size,,,,16\r\nText Size,,,,20\r\n" << "20";
    // 12 is the default text size, so the rows expecting 12 show that nothing was taken from the
    // file.
    QTest::newRow("empty value is the default") << header + "Text Size,,,,\r\n" << "12";
    QTest::newRow("no number is the default") << header + "Text Size,,,,big\r\n" << "12";
    QTest::newRow("unknown names ignored") << header + "Txet Size,,,,30\r\nText Size,,,,13\r\n" << "13";
    QTest::newRow("header misspelt") << QByteArray("Settnig,User Value\r\nText Size,16\r\n") << "12";
    QTest::newRow("empty file") << QByteArray() << "12";

    // One hundred rows of 8 bytes each ("filler" with CR LF). Cutting the last 8 bytes leaves 99
    // rows, which puts the header in row 100, the last one searched. With all 100 rows in front it
    // stands in row 101 and is not found.
    QByteArray deep;
    for (int i = 0; i < 100; ++i)
        deep += "filler\r\n";
    QTest::newRow("header in row 100") << deep.left(deep.size() - 8) + "Setting,User Value\r\nText Size,16\r\n"
                                       << "16";
    QTest::newRow("header in row 101") << deep + "Setting,User Value\r\nText Size,16\r\n" << "12";
    // With 99 commas in front, Setting stands in column 100 and User Value in column 101. One more
    // comma moves both a column further. The default comes out in both cases, so a value column
    // past 100 is not used.
    const QByteArray pad = QByteArray(99, ',');
    QTest::newRow("name in column 100") << pad + "Setting,User Value\r\n" + pad + "Text Size,16\r\n" << "12";
    QTest::newRow("name in column 101") << pad + ",Setting,User Value\r\n" + pad + ",Text Size,16\r\n" << "12";
}

void TestPreferenceFiles::settingsReader()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, textSize);
    const QString name = path(QStringLiteral("Settings (User).csv"));
    QVERIFY(writeFileBytes(name, file));
    Settings settings;
    // The result is not compared because the rows mix usable and unusable files. What counts is
    // the text size that comes out.
    loadSettingsFile(settings, name);
    // The fetched variable textSize hides the helper of that name, so the helper needs the leading
    // "::".
    QCOMPARE(::textSize(settings), textSize);
}

void TestPreferenceFiles::shortcutsReader()
{
    Commands commands;
    QAction newFile;
    QAction openRecent;
    QAction undo;
    // The commands hold plain pointers to actions owned by this function. Only these three get
    // one, so the other rows test the stored text alone.
    commands.at(QStringLiteral("New File")).action = &newFile;
    commands.at(QStringLiteral("Open Recent File")).action = &openRecent;
    commands.at(QStringLiteral("Undo")).action = &undo;
    // Set to something other than the default, so that the check on Redo below can tell a reset
    // from a value that was never touched.
    commands.at(QStringLiteral("Redo")).shortcut = QStringLiteral("ctrl+r");

    const QString file = path(QStringLiteral("Shortcuts (User).csv"));
    // One row per case: a removed default, a shortcut given to a command without one, a text that
    // is no key sequence, two shortcuts joined by "|", and a name no command has. The last row
    // must not make the file unusable.
    QVERIFY(writeFileBytes(file, "Command,Default Shortcut,User Shortcut\r\n"
                     "New File,ctrl+n,(none)\r\n"
                     "Open Recent File,(none),ctrl+alt+r\r\n"
                     "Undo,ctrl+z,ctrl+\r\n"
                     "Save File,ctrl+s,ctrl+shift+q|f12\r\n"
                     "Nonexistent Command,,ctrl+k\r\n"));
    QCOMPARE(loadShortcutsFile(commands, file), PreferenceFileRead::Usable);

    // "(none)" is a word of the file only. In memory a command without a shortcut has an empty
    // text, and its action has no keys.
    QCOMPARE(commands.at(QStringLiteral("New File")).shortcut, QString());
    QVERIFY(newFile.shortcuts().isEmpty());
    QCOMPARE(commands.at(QStringLiteral("Open Recent File")).shortcut, QStringLiteral("ctrl+alt+r"));
    QCOMPARE(openRecent.shortcut(), QKeySequence(QStringLiteral("ctrl+alt+r")));
    // A text that gives no key sequence: the action keeps the default keys, the command the text.
    QCOMPARE(commands.at(QStringLiteral("Undo")).shortcut, QStringLiteral("ctrl+"));
    QCOMPARE(undo.shortcut(), QKeySequence(QStringLiteral("ctrl+z")));
    // The text is stored whole, with the "|" and both shortcuts.
    QCOMPARE(commands.at(QStringLiteral("Save File")).shortcut, QStringLiteral("ctrl+shift+q|f12"));
    // A command without a row takes its default again.
    QCOMPARE(commands.at(QStringLiteral("Redo")).shortcut, QStringLiteral("ctrl+y"));

    // Without a default, a text that gives no key sequence leaves the text empty.
    QVERIFY(writeFileBytes(file, "Command,User Shortcut\r\nOpen Recent File,ctrl+\r\n"));
    // The same commands are loaded again, so the ctrl+alt+r from the first file must also
    // disappear. This file has no Default Shortcut column and is still read.
    loadShortcutsFile(commands, file);
    QCOMPARE(commands.at(QStringLiteral("Open Recent File")).shortcut, QString());
    QVERIFY(openRecent.shortcuts().isEmpty());

    // The actions were declared after the commands and so are destroyed first. Clearing the
    // pointers keeps the commands from holding addresses of destroyed actions.
    for (Command& command : commands.commands)
        command.action = nullptr;
}

// With an unusable header the texts of the commands go back to their defaults, but the actions are
// left as they are. New File therefore ends with the text ctrl+n while its action still answers to
// f5.
void TestPreferenceFiles::unusableShortcutsFileResetsOnlyTheTable()
{
    Commands commands;
    QAction newFile;
    newFile.setShortcut(QKeySequence(QStringLiteral("f5")));
    commands.at(QStringLiteral("New File")).action = &newFile;
    commands.at(QStringLiteral("New File")).shortcut = QStringLiteral("f5");
    const QString file = path(QStringLiteral("Shortcuts (User).csv"));
    // The first column name is misspelt, so there is no header to go by. The f6 must reach neither
    // the command nor the action.
    QVERIFY(writeFileBytes(file, "Comand,User Shortcut\r\nNew File,f6\r\n"));
    QCOMPARE(loadShortcutsFile(commands, file), PreferenceFileRead::Unusable);
    QCOMPARE(commands.at(QStringLiteral("New File")).shortcut, QStringLiteral("ctrl+n"));
    QCOMPARE(newFile.shortcut(), QKeySequence(QStringLiteral("f5")));
    commands.at(QStringLiteral("New File")).action = nullptr;
    // A file that does not exist is reported apart from one that cannot be used. The saving code
    // depends on this, since only an unusable file has content worth keeping.
    QCOMPARE(loadShortcutsFile(commands, path(QStringLiteral("missing.csv"))), PreferenceFileRead::Missing);
}

void TestPreferenceFiles::extensionsReader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // extension|delimiter|save|line ending|encoding|standard

    const QByteArray header = "Extension,Delimiter,Line Ending,Encoding,Parsing Standard\r\n";
    // The quoted cell holds a capitalised name with a space after it and is read as csv. The word
    // "tab" works as a delimiter like \t. The numbers are positions: Unix 1, UTF-16LE 3, Sparse
    // Quotes 3.
    QTest::newRow("extension trimmed and lower-cased")
        << header + "\".CSV \",;,Unix,UTF-16LE,Sparse Quotes\r\ntsv,tab,Windows,UTF-8,RFC 4180\r\n"
        << QStringList{"csv|;|;|1|3|3", "tsv|\t|\t|0|0|0"};
    // A list without csv or tsv gets the missing one at its end. The added csv uses a plain comma,
    // not the "(auto)" of the default file.
    QTest::newRow("only tsv: csv appended")
        << header + "tsv,\\t,Windows,UTF-8,RFC 4180\r\n" << QStringList{"tsv|\t|\t|0|0|0", "csv|,|,|0|0|0"};
    // A save delimiter column is still honoured: txt is read with "|" and saved with ";". An empty
    // save cell takes the delimiter, as for csv, where \s means a space. The missing standard
    // becomes 0.
    QTest::newRow("no Parsing Standard column")
        << QByteArray("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding\r\n"
                      "txt,|,;,Unix,UTF-8\r\ncsv,\\s,,Windows,UTF-8\r\ntsv,\\t,,Windows,UTF-8\r\n")
        << QStringList{"txt|||;|1|0|0", "csv| | |0|0|0", "tsv|\t|\t|0|0|0"};
    // Five known names are enough without Parsing Standard, as in the row before, but these four
    // are not. The list then stays as it was, and csv and tsv are not added either.
    QTest::newRow("four names only: list unchanged")
        << QByteArray("Extension,Delimiter,Line Ending,Encoding\r\ntxt,|,Unix,UTF-8\r\n")
        << QStringList{"keep|,|,|0|0|0"};
    // The four quotes are a cell holding one quote, which is not accepted as a delimiter and
    // becomes a comma. Unknown texts become 0, "(none)" gives an empty delimiter, and the row
    // without an extension is dropped.
    QTest::newRow("quote, none, unknown texts and empty extension")
        << header + "a,\"\"\"\",dos,KOI9,RFC 9999\r\nb,(none),Unix,UTF-8,All Quotes\r\n,;,Unix,UTF-8,RFC 4180\r\n"
        << QStringList{"a|,|,|0|0|0", "b|||1|0|2", "csv|,|,|0|0|0", "tsv|\t|\t|0|0|0"};
    // Both csv rows stay in file order. In the second, five bars in a row are three separators and
    // the two delimiters, which are bars themselves.
    QTest::newRow("duplicates stay")
        << header + "csv,;,Unix,UTF-8,RFC 4180\r\ncsv,|,Unix,UTF-8,RFC 4180\r\n"
        << QStringList{"csv|;|;|1|0|0", "csv|||||1|0|0", "tsv|\t|\t|0|0|0"};
}

void TestPreferenceFiles::extensionsReader()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    const QString name = path(QStringLiteral("File Extensions (User).csv"));
    QVERIFY(writeFileBytes(name, file));
    // The entry "keep" tells a replaced list from an untouched one: a usable file must remove it,
    // an unusable one must leave it.
    ExtensionDataVec list{ExtensionData(QStringLiteral("keep"), QStringLiteral(","), QStringLiteral(","), 0, 0, 0)};
    loadExtensionsFile(list, name);
    QStringList actual;
    for (const ExtensionData& e : list) {
        actual.append(QStringList{e.extension, e.delimiter, e.saveDelimiter, QString::number(e.lineEnding),
                                  QString::number(e.encoding), QString::number(e.parsingStandard)}
                          .join(QLatin1Char('|')));
    }
    QCOMPARE(actual, expected);
}

// A delimiter read from the text \t is written as a real tab character. The default file holds the
// two characters instead, so a file that is loaded and saved differs from it in these bytes.
void TestPreferenceFiles::tabDelimiterIsWrittenBackAsTab()
{
    const QString name = path(QStringLiteral("File Extensions (User).csv"));
    QVERIFY(writeFileBytes(name, "Extension,Delimiter,Line Ending,Encoding,Parsing Standard\r\ntsv,\\t,Unix,UTF-8,RFC 4180\r\n"));
    ExtensionDataVec list;
    loadExtensionsFile(list, name);
    QVERIFY(saveExtensionsFile(list, name));
    QVERIFY(readFileBytes(name).contains("tsv,\t,Unix,UTF-8,RFC 4180\r\n"));
}

void TestPreferenceFiles::keepsUnreadableFileBeforeWritingAtExit()
{
    const ConfigLocation location(m_dir->path());
    // False means that the folder was not there before and has just been created. The write below
    // relies on it.
    QVERIFY(!ensureConfigFolder(location));
    const QString file = location.settingsUserFilePath();
    const QByteArray typo = "Settnig,Scope,Type,Default Value,User Value\r\nText Size,Global,integer >= 1,12,14\r\n";
    QVERIFY(writeFileBytes(file, typo));

    // One object must do both the loading and the saving, because it remembers which files could
    // not be read until saveAll() needs to know.
    UserPreferenceFiles files(location);
    Settings settings;
    Commands commands;
    ExtensionDataVec extensions;
    files.load(settings, commands, extensions);
    QVERIFY(files.isUnreadable(UserPreferenceFiles::SettingsFile));
    QVERIFY(!files.isUnreadable(UserPreferenceFiles::ShortcutsFile)); // missing, not unreadable
    QCOMPARE(textSize(settings), QStringLiteral("12"));

    // Before the settings file is replaced, its old bytes are put into a copy beside it, whose
    // name has ".unreadable" before the ending.
    QVERIFY(files.saveAll(settings, commands, extensions));
    const QString kept = QDir(location.dirPath()).filePath(QStringLiteral("Settings (User).unreadable.csv"));
    QCOMPARE(readFileBytes(kept), typo);
    QCOMPARE(QFile::permissions(kept) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString canonical = path(QStringLiteral("canonical.csv"));
    QVERIFY(makeDefaultSettingsFile(canonical));
    // The settings kept their defaults after the failed read, so the new file equals a default
    // one. The user's 14 survives only in the kept copy.
    QCOMPARE(readFileBytes(file), readFileBytes(canonical));
    // Missing files are simply created; nothing is kept for them.
    QVERIFY(QFile::exists(location.shortcutsUserFilePath()));
    QVERIFY(!QFile::exists(QDir(location.dirPath()).filePath(QStringLiteral("Shortcuts (User).unreadable.csv"))));
}

void TestPreferenceFiles::failedWriteLeavesTheOldFile()
{
    const ConfigLocation location(m_dir->path());
    ensureConfigFolder(location);
    Settings user;
    user.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("14"));
    QVERIFY(saveSettingsFile(user, location.settingsUserFilePath()));
    const QByteArray before = readFileBytes(location.settingsUserFilePath());

    // The settings file is about 2.5 KiB; under a 1 KiB limit its write fails when the
    // buffer is flushed, after the staging file was opened.
    const auto save = [&location] {
        // Nothing is loaded here, so no file counts as unreadable and no copy is made. The size 20
        // differs from the stored 14, which shows whose file is on disk afterwards.
        UserPreferenceFiles files(location);
        Settings settings;
        Commands commands;
        ExtensionDataVec extensions = defaultExtensionDataList();
        settings.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("20"));
        return files.saveAll(settings, commands, extensions);
    };
    // The helper gives 1 when the function returned false and 0 when it returned true, as the two
    // runs here show.
    QCOMPARE(runWithFileSizeLimit(save, rlim_t(1024)), 1);
    QCOMPARE(readFileBytes(location.settingsUserFilePath()), before);
    // Hidden files are counted too, so a staging file left behind would show. The extensions file
    // is far below 1 KiB and is written although the settings file fails.
    QCOMPARE(QDir(location.dirPath()).entryList(QDir::Files | QDir::Hidden).size(), 2); // + extensions file
    // The same save works without the limit, so the failure above came from the limit and not from
    // the data.
    QCOMPARE(runWithFileSizeLimit(save, RLIM_INFINITY), 0);
    QVERIFY(readFileBytes(location.settingsUserFilePath()).contains("Text Size,Global,integer >= 1,12,20\r\n"));
}

void TestPreferenceFiles::failedWritesOnFaultyDevices_data()
{
    support::addWriteFaultRows();
}

// The preference files written at exit where none can be written whole: false, and each old
// file stays byte for byte.
void TestPreferenceFiles::failedWritesOnFaultyDevices()
{
    QFETCH(support::WriteFault, fault);
    support::FaultyFolder folder(fault);
    // A reason means that this fault cannot be set up on the machine, so the row is skipped
    // instead of failing.
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    const ConfigLocation location(folder.path());
    const QStringList paths{location.settingsUserFilePath(), location.shortcutsUserFilePath(),
                            location.fileExtensionsUserFilePath()};
    const QByteArray old = "the earlier file\r\n";
    for (const QString& path : paths)
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()) && support::writeFile(path, old));
    // The fault starts only now, because the old files had to be written while the folder still
    // worked.
    QVERIFY(folder.arm());
    QCOMPARE(folder.run([&] {
        UserPreferenceFiles files(location);
        Settings settings;
        Commands commands;
        ExtensionDataVec extensions = defaultExtensionDataList();
        return files.saveAll(settings, commands, extensions);
    }),
             1);
    for (const QString& path : paths)
        QCOMPARE(readFileBytes(path), old);
    // Three old files and nothing else: no staging file may remain after the failed writes.
    QCOMPARE(QDir(QFileInfo(paths.first()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TestPreferenceFiles::configFolderIsOwnerOnly()
{
    // The folder "program" does not exist yet, so the call has to create what is missing on the
    // way.
    const ConfigLocation location(m_dir->filePath(QStringLiteral("program")));
    QVERIFY(!ensureConfigFolder(location));
    // A folder needs the execute bit to be entered, so the owner has it here besides read and
    // write.
    QCOMPARE(QFile::permissions(location.dirPath()) & kModeBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The second call finds the folder and returns true, the opposite of the first.
    QVERIFY(ensureConfigFolder(location));
}

void TestPreferenceFiles::configFolderBesideTheProgramWhenWritable()
{
    const QString program = path(QStringLiteral("program"));
    const QString user = path(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(program));
    QCOMPARE(configLocationFor(program, user).dirPath(), program + QStringLiteral("/config"));
    // A program folder that cannot take a "config" folder (here: a file stands in its way).
    QVERIFY(writeFileBytes(path(QStringLiteral("blocked")), "x"));
    const QString blocked = path(QStringLiteral("blocked/bin"));
    QCOMPARE(configLocationFor(blocked, user).dirPath(), user + QStringLiteral("/Quillgrid/config"));
    // This write can succeed only if the earlier call left no "config" folder behind, so choosing
    // a location must not create one.
    QVERIFY(writeFileBytes(program + QStringLiteral("/config"), "not a folder"));
    QCOMPARE(configLocationFor(program, user).dirPath(), user + QStringLiteral("/Quillgrid/config"));
}

// The generated main creates the application object before the tests run. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPreferenceFiles)
#include "test_preference_files.moc"
