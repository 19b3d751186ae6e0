// Preference files of another program version brought into the current form.
#include "app/PreferenceFiles.h"
#include "app/PreferenceMigration.h"
#include "app/PreferenceTable.h"
#include "commands/Commands.h"
#include "settings/Settings.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <random>

namespace {



// The name is turned from Latin-1 into a QString, then looked up as a setting whose value is
// returned as text.
QString valueOf(const Settings& settings, const char* name)
{
    return settings.getValueString(settings.getSetting(QString::fromLatin1(name))->id);
}

// Gives the bytes that a default file has, by having make write one at path. Use a path other than
// that of the file under test, which would be overwritten.
QByteArray defaultFile(bool (*make)(const QString&), const QString& path)
{
    make(path);
    return readFileBytes(path);
}

} // namespace

// Each test puts a file of some older or damaged form on disk, runs the matching update function,
// and checks both sides: what arrived in memory, and whether the file was rewritten, left alone or
// kept as a copy.
class TestPreferenceMigration : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and data row, so each starts in an empty folder of its own.
    void init();
    void settingsRenamedRowsKeepTheirValues();
    void settingsWithoutTypeColumnKeepValues();
    void currentSettingsInAnotherOrderAreNotRewritten();
    void missingSettingsRowIsAdded();
    void unreadableSettingsAreKeptAndReplaced();
    void missingFilesAreCreated();
    void shuffledShortcutsKeepEveryUserShortcut();
    void shortcutRenames_data();
    void shortcutRenames();
    void extensionsRewrite_data();
    void extensionsRewrite();
    void extensionsWithoutExtensionColumnAreReplaced();

private:
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPreferenceMigration::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPreferenceMigration::settingsRenamedRowsKeepTheirValues()
{
    const QString file = path("Settings (User).csv");
    // Four kinds of row: a name that differs only in letter case, one that was shortened, one
    // renamed to a setting not saved in the file, and one that matches nothing.
    QVERIFY(writeFileBytes(file, "Setting,Scope,Type,Default Value,User Value\r\n"
                     "Read-only,Table,true|false,false,true\r\n"
                     "Highlight Main Selected Cell's Row and Column,Global,true|false,false,true\r\n"
                     "Show File Properties,Global,true|false,false,true\r\n"
                     "Retired Setting,Global,string,,x\r\n"));
    Settings settings;
    updateSettingsFile(settings, file);
    QCOMPARE(valueOf(settings, "Read-Only"), QStringLiteral("true"));
    QCOMPARE(valueOf(settings, "Highlight Main Selected Cell's Row"), QStringLiteral("true"));
    // Renamed to a setting that is not kept in the file: dropped with its value.
    QCOMPARE(valueOf(settings, "Show Utilities Panel"), QStringLiteral("false"));

    const QByteArray bytes = readFileBytes(file);
    QVERIFY(bytes.contains("\r\nRead-Only,Table,true|false,false,true\r\n"));
    QVERIFY(bytes.contains("\r\nHighlight Main Selected Cell's Row,Global,true|false,false,true\r\n"));
    QVERIFY(!bytes.contains("Show File Properties"));
    QVERIFY(!bytes.contains("Retired Setting"));
    // The 48 saved settings and the header. The file had only four rows, so the rewrite also adds
    // all the missing ones.
    QCOMPARE(bytes.count("\r\n"), 49);
}

// A header without the Type column is still understood. The value 14 is carried over, the file is
// written again with all five columns, and no unreadable copy is made.
void TestPreferenceMigration::settingsWithoutTypeColumnKeepValues()
{
    const QString file = path("Settings (User).csv");
    QVERIFY(writeFileBytes(file, "Setting,Scope,Default Value,User Value\r\nText Size,Global,12,14\r\n"));
    Settings settings;
    updateSettingsFile(settings, file);
    QCOMPARE(valueOf(settings, "Text Size"), QStringLiteral("14"));
    const QByteArray bytes = readFileBytes(file);
    QVERIFY(bytes.startsWith("Setting,Scope,Type,Default Value,User Value\r\n"));
    QVERIFY(bytes.contains("\r\nText Size,Global,integer >= 1,12,14\r\n"));
    QCOMPARE(bytes.count("\r\n"), 49);
    QVERIFY(!QFile::exists(unreadableCopyPath(file)));
}

void TestPreferenceMigration::currentSettingsInAnotherOrderAreNotRewritten()
{
    const QString file = path("Settings (User).csv");
    Settings user;
    user.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("15"));
    QVERIFY(saveSettingsFile(user, file));
    // The last LF leaves an empty piece at the end, which is removed. Otherwise the reversal would
    // move it to the place right after the header.
    QList<QByteArray> rows = readFileBytes(file).split('\n');
    rows.removeLast();
    // The header stays first and only the rows below it are turned round.
    std::reverse(rows.begin() + 1, rows.end());
    const QByteArray reordered = rows.join('\n') + '\n';
    QVERIFY(writeFileBytes(file, reordered));

    Settings settings;
    updateSettingsFile(settings, file);
    QCOMPARE(valueOf(settings, "Text Size"), QStringLiteral("15"));
    // The order of the rows is no reason to rewrite. A file with all current names must stay byte
    // for byte as the user left it.
    QCOMPARE(readFileBytes(file), reordered);
}

void TestPreferenceMigration::missingSettingsRowIsAdded()
{
    const QString file = path("Settings (User).csv");
    Settings user;
    user.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("15"));
    QVERIFY(saveSettingsFile(user, file));
    const QByteArray complete = readFileBytes(file);
    QByteArray without = complete;
    without.replace("Theme,Global,theme,System,\r\n", "");
    // Guards the test itself: if the Theme row were spelt differently, nothing would be removed
    // and the comparison at the end would pass without testing anything.
    QVERIFY(without != complete);
    QVERIFY(writeFileBytes(file, without));

    Settings settings;
    updateSettingsFile(settings, file);
    // The Theme row is back in its old place and the user's 15 is still there, so the result
    // equals the complete file exactly.
    QCOMPARE(readFileBytes(file), complete);
}

void TestPreferenceMigration::unreadableSettingsAreKeptAndReplaced()
{
    const QString file = path("Settings (User).csv");
    // Neither column name is known, so the 14 cannot be found although the row looks familiar.
    const QByteArray old = "Name,Value\r\nText Size,14\r\n";
    QVERIFY(writeFileBytes(file, old));
    Settings settings;
    updateSettingsFile(settings, file);
    QCOMPARE(valueOf(settings, "Text Size"), QStringLiteral("12"));
    // The old bytes go to the copy unchanged, and a default file takes their place. In memory the
    // size is the default 12.
    QCOMPARE(readFileBytes(unreadableCopyPath(file)), old);
    QCOMPARE(readFileBytes(file), defaultFile(makeDefaultSettingsFile, path("default.csv")));
}

void TestPreferenceMigration::missingFilesAreCreated()
{
    Settings settings;
    settings.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("15"));
    updateSettingsFile(settings, path("Settings (User).csv"));
    QCOMPARE(valueOf(settings, "Text Size"), QStringLiteral("15")); // memory untouched
    // The new file holds the defaults, not the 15 in memory, so file and memory differ after this
    // call.
    QCOMPARE(readFileBytes(path("Settings (User).csv")), defaultFile(makeDefaultSettingsFile, path("d1.csv")));

    Commands commands;
    updateShortcutsFile(commands, path("Shortcuts (User).csv"));
    QCOMPARE(readFileBytes(path("Shortcuts (User).csv")), defaultFile(makeDefaultShortcutsFile, path("d2.csv")));

    ExtensionDataVec list;
    updateExtensionsFile(list, path("File Extensions (User).csv"));
    QCOMPARE(readFileBytes(path("File Extensions (User).csv")), defaultFile(makeDefaultExtensionsFile, path("d3.csv")));
    // Unlike the settings, the empty list in memory is filled, with the five default extensions.
    QCOMPARE(list.size(), std::size_t(5));
    QCOMPARE(list[1].delimiter, QStringLiteral("\t"));
}

// Gives every command a shortcut, mixes the rows and checks that each command gets its own one
// back. A reader that went by row position would fail here.
void TestPreferenceMigration::shuffledShortcutsKeepEveryUserShortcut()
{
    Commands user;
    // Runs through f1 to f35 and starts again: i = 34 gives f35 and i = 35 gives f1. Commands next
    // to each other thus differ, so a value put in a neighbouring row is noticed.
    for (std::size_t i = 0; i < user.commands.size(); ++i)
        user.commands[i].shortcut = QStringLiteral("ctrl+alt+shift+f%1").arg(i % 35 + 1);
    const QString file = path("Shortcuts (User).csv");
    QVERIFY(saveShortcutsFile(user, file));
    QList<QByteArray> rows = readFileBytes(file).split('\n');
    rows.removeLast();
    // The fixed seed makes the order the same in every run of one build, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::shuffle(rows.begin() + 1, rows.end(), random);
    const QByteArray shuffled = rows.join('\n') + '\n';
    QVERIFY(writeFileBytes(file, shuffled));

    Commands commands;
    updateShortcutsFile(commands, file);
    // Both objects list the commands in the same order, so equal positions mean the same command.
    for (std::size_t i = 0; i < user.commands.size(); ++i)
        QCOMPARE(commands.commands[i].shortcut, user.commands[i].shortcut);
    QCOMPARE(readFileBytes(file), shuffled);
}

void TestPreferenceMigration::shortcutRenames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");

    QTest::newRow("whole name") << "Toggle Show File Properties" << "Toggle Show Utilities Panel";
    QTest::newRow("whole name with brackets") << "Column Analysis (All Columns)" << "Column Analysis - All Columns";
    // Here an old spelling is replaced within the name: "Column- Ascending" gets its missing space
    // before the dash.
    QTest::newRow("old spelling inside a name") << "Sort Selected Column- Ascending" << "Sort Selected Column - Ascending";
    QTest::newRow("old spelling inside, descending")
        << "Sort Selected Column- Descending" << "Sort Selected Column - Descending";
    QTest::newRow("current name left alone")
        << "Filter Selected Column with Regular Expressions" << "Filter Selected Column with Regular Expressions";
}

void TestPreferenceMigration::shortcutRenames()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    const Commands defaults;
    // The renaming is tested alone first, then through a whole file, which tells a wrong name from
    // a fault in the update.
    QCOMPARE(renamedCommand(stored, defaults), current);

    const QString file = path("Shortcuts (User).csv");
    // The name is put in quotes, which a CSV reader removes, so a name with a comma could be added
    // to the rows too.
    QVERIFY(writeFileBytes(file, "Command,Default Shortcut,User Shortcut\r\n\"" + stored.toUtf8() + "\",(none),ctrl+alt+f9\r\n"));
    Commands commands;
    updateShortcutsFile(commands, file);
    QCOMPARE(commands.at(current).shortcut, QStringLiteral("ctrl+alt+f9"));
    const TableRows rows = readPreferenceTable(file);
    // The 335 commands and the header: the file with a single row has been filled up with all
    // other commands.
    QCOMPARE(rows.size(), std::size_t(336));
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const QStringList& r) { return r[0] == current; });
    // Must come before the next check, which reads through the iterator and would be invalid at
    // the end of the rows.
    QVERIFY(row != rows.end());
    QCOMPARE(row->at(2), QStringLiteral("ctrl+alt+f9"));
}

void TestPreferenceMigration::extensionsRewrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QStringList>("expected"); // extension|delimiter|save|line ending

    const QByteArray header = "Extension,Delimiter,Line Ending,Encoding,Parsing Standard\r\n";
    const QByteArray rows = "csv,(auto),Windows,UTF-8,RFC 4180\r\ntsv,\\t,Windows,UTF-8,RFC 4180\r\n";
    QTest::newRow("current") << header + rows << false
                             << QStringList{"csv|(auto)|(auto)|0", "tsv|\t|\t|0"};
    // In this older form csv is saved with "|", yet the update drops that value and uses ";" for
    // both. The rewrite also adds the missing tsv.
    QTest::newRow("save delimiter column dropped")
        << QByteArray("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding,Parsing Standard\r\n"
                      "csv,;,|,Unix,UTF-8,RFC 4180\r\n")
        << true << QStringList{"csv|;|;|1", "tsv|\t|\t|0"};
    // "crlf" and "dos" both end as line ending 0, so the list cannot tell them apart. Only the
    // file does: it stays for the known text and is rewritten for the unknown one.
    QTest::newRow("crlf is a known text") << header + rows + "txt,;,crlf,UTF-8,RFC 4180\r\n" << false
                                          << QStringList{"csv|(auto)|(auto)|0", "tsv|\t|\t|0", "txt|;|;|0"};
    QTest::newRow("dos is not") << header + rows + "txt,;,dos,UTF-8,RFC 4180\r\n" << true
                                << QStringList{"csv|(auto)|(auto)|0", "tsv|\t|\t|0", "txt|;|;|0"};
    // Two spaces and an empty cell are both dropped from the list, but only the spaces lead to a
    // rewrite. The row with the empty cell stays in the file.
    QTest::newRow("blank extension dropped") << header + rows + "\"  \",;,Unix,UTF-8,RFC 4180\r\n" << true
                                             << QStringList{"csv|(auto)|(auto)|0", "tsv|\t|\t|0"};
    QTest::newRow("empty extension dropped") << header + rows + ",;,Unix,UTF-8,RFC 4180\r\n" << false
                                             << QStringList{"csv|(auto)|(auto)|0", "tsv|\t|\t|0"};
    QTest::newRow("upper-case extension") << header + "CSV,;,Unix,UTF-8,RFC 4180\r\n" << true
                                          << QStringList{"csv|;|;|1", "tsv|\t|\t|0"};
    // The bars after psv are separators and the two delimiters, as the delimiter is itself a bar.
    // The missing csv is added at the end with a comma.
    QTest::newRow("no Parsing Standard column")
        << QByteArray("Extension,Delimiter,Delimiter (Save),Line Ending,Encoding\r\n"
                      "psv,|,|,Unix,UTF-8\r\ntsv,\\t,\\t,Windows,UTF-8\r\n")
        << true << QStringList{"psv|||||1", "tsv|\t|\t|0", "csv|,|,|0"};
}

void TestPreferenceMigration::extensionsRewrite()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, rewritten);
    QFETCH(QStringList, expected);
    const QString name = path("File Extensions (User).csv");
    QVERIFY(writeFileBytes(name, file));
    ExtensionDataVec list;
    updateExtensionsFile(list, name);

    QStringList actual;
    for (const ExtensionData& e : list) {
        actual.append(QStringList{e.extension, e.delimiter, e.saveDelimiter, QString::number(e.lineEnding)}.join(
            QLatin1Char('|')));
        // No row of the table names another standard than RFC 4180, and the row without that
        // column must also give 0.
        QCOMPARE(e.parsingStandard, 0);
    }
    QCOMPARE(actual, expected);
    const QByteArray after = readFileBytes(name);
    // Compares the bytes before and after, so a rewrite that is not needed fails just like one
    // that is left out.
    QCOMPARE(after != file, rewritten);
    if (rewritten)
        QVERIFY(after.startsWith("Extension,Delimiter,Line Ending,Encoding,Parsing Standard\r\n"));
}

void TestPreferenceMigration::extensionsWithoutExtensionColumnAreReplaced()
{
    const QString name = path("File Extensions (User).csv");
    // Five of the six names are known, but without Extension the rows cannot be assigned to
    // anything. The file counts as unreadable, is kept as a copy, and the default list and file
    // replace it.
    const QByteArray old = "Suffix,Delimiter,Delimiter (Save),Line Ending,Encoding,Parsing Standard\r\n"
                           "txt,;,;,Unix,UTF-8,RFC 4180\r\n";
    QVERIFY(writeFileBytes(name, old));
    ExtensionDataVec list;
    updateExtensionsFile(list, name);
    QCOMPARE(readFileBytes(unreadableCopyPath(name)), old);
    QCOMPARE(readFileBytes(name), defaultFile(makeDefaultExtensionsFile, path("d.csv")));
    QCOMPARE(list.size(), std::size_t(5));
}

// Supplies the main function that runs the slots. The moc file below belongs to the class defined
// in this source file.
QTEST_MAIN(TestPreferenceMigration)
#include "test_preference_migration.moc"
