/*
 * Checks how window, import and print settings travel between MainWindowConfig and an INI state
 * file, and which of them also reach the Settings registry. Tests write raw INI text or a whole
 * record into a folder of their own, read it back, and compare field by field or as a record.
 * Besides full round trips they cover missing and broken files, values of the wrong form, an older
 * key, the application's version keys, and saves that fail. load() and save() are the common
 * route; tests that depend on one QSettings object staying alive open the file themselves.
 */
#include "app/InterfaceStateFile.h"
#include "core/ProgramVersion.h"
#include "settings/Settings.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Only private slots are run as tests, so the helpers stand above that section. They work on the
// one file that init() chose for the current test.
class TestInterfaceStateFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init() before each test and data row; the helpers reach the file through it.
    QString m_path;
    // Never reset, so no folder name comes up twice within a run.
    int m_count = 0;

    QString path() const { return m_path; }

    // Replaces the whole file. It is closed on return, so the bytes are out before a QSettings
    // opens it. A failing QVERIFY leaves only this helper; the calling test carries on, marked as
    // failed.
    void writeRaw(const QByteArray& bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readRaw() const { return readRawAt(path()); }

    // A file that cannot be opened gives the same empty array as an empty file.
    static QByteArray readRawAt(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both pointers are optional: without settings only the record is filled, without result the
    // reader's findings are discarded.
    MainWindowConfig load(Settings* settings = nullptr, StateFileReadResult* result = nullptr)
    {
        QSettings file(path(), QSettings::IniFormat);
        // Starts from the record's defaults, so a field the reader does not touch shows its
        // default in the comparison.
        MainWindowConfig config;
        const StateFileReadResult read = readMainWindowConfig(file, config, settings);
        if (result)
            *result = read;
        return config;
    }

    void save(const MainWindowConfig& config, const QString& ignored = QString())
    {
        QSettings file(path(), QSettings::IniFormat);
        writeMainWindowConfig(file, config, ignored);
        // Brings the values to the file before returning, so that the next reader finds them
        // there.
        file.sync();
    }

    // What a read gives when nothing usable is stored. It differs from a fresh record in one
    // field: the reader puts in the home folder as the folder to open.
    static MainWindowConfig homeDefaults()
    {
        MainWindowConfig config;
        config.defaultOpenFolderpath = QDir::homePath();
        return config;
    }

private slots:
    // A new folder per test: QSettings caches a file's contents by path and
    // time stamp, which would hide a rewrite within the same second.
    void init()
    {
        // The folders are named 1, 2, 3 and so on. Only the folder is created, not the state file;
        // the tests for a missing file count on that.
        const QString folder = m_dir.filePath(QString::number(++m_count));
        QVERIFY(QDir().mkpath(folder));
        m_path = stateFilePath(folder);
    }

    // Pins the starting values that the other tests build on: a stored or misread value can be
    // told from an untouched one only if the default is known.
    void defaultsOfTheRecords()
    {
        const MainWindowConfig config;
        QVERIFY(config.windowGeometry.isEmpty());
        // The record's own "nothing stored" value. It never comes back from a file: windowState()
        // shows that a stored -1 reads as 0.
        QCOMPARE(config.windowState, -1);
        QCOMPARE(config.sideBarShowWidth, 250);
        QCOMPARE(config.utilitiesPanelShowWidth, 250);
        QCOMPARE(config.editorPaneShowHeight, 80);
        QCOMPARE(config.bottomPanelShowHeight, 250);
        QVERIFY(config.showSideBar && config.showSideBarOpenFiles && config.showSideBarFolders);
        QVERIFY(!config.showUtilitiesPanel && !config.showEditorPane && !config.showBottomPanel);
        QCOMPARE(config.importOptions, ExtensionData(QString(), ",", ",", 0, 0, 0));
        const PrintSettings& print = config.printSettings;
        QCOMPARE(print.pageSize, QStringLiteral("Letter"));
        QCOMPARE(print.customWidth, 8.5);
        QCOMPARE(print.customHeight, 11.0);
        QCOMPARE(print.pageUnits, QStringLiteral("Inches"));
        QCOMPARE(print.duplexMode, QStringLiteral("Off"));
        QCOMPARE(print.copies, 1);
        // Runs in parallel with expected[] below, so both lists need the same order: index 4, for
        // instance, is showRowLabels and has to be false. A new flag needs an entry in each list
        // and a higher loop bound.
        const bool flags[] = {print.showTitle,         print.showPageNumbers,     print.showRowHeaders,
                              print.showColumnHeaders, print.showRowLabels,       print.showColumnLabels,
                              print.rowWise,           print.selectedRowsOnly,    print.selectedColumnsOnly,
                              print.showRowGridlines,  print.showColumnGridlines, print.centerVertically,
                              print.centerHorizontally};
        const bool expected[] = {true, true, true, true, false, false, true, false, false, true, true, false, false};
        for (int i = 0; i < 13; ++i)
            QCOMPARE(flags[i], expected[i]);
    }

    // A missing file, an empty one and files that are not INI at all give the
    // defaults and leave the registry alone.
    void unreadableFilesGiveDefaults_data()
    {
        // Separates a missing file from an empty one, as both rows have the same empty bytes.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        // The size is given explicitly because the data starts with a NUL, where a plain literal
        // would end.
        QTest::newRow("binary") << true << QByteArray("\x00\xff\xfe[main\x00=\x01\n\x80\x81", 13);
        QTest::newRow("csv") << true << QByteArray("Setting,User Value\r\nText Size,14\r\n");
        // Here show_side_bar=false stands in a foreign group and must not be taken for the key of
        // the same name in [main].
        QTest::newRow("other groups only") << true << QByteArray("[General]\nfoo=1\n[other]\nshow_side_bar=false\n");
        // The section header is never closed, so window_state must not count as a key of [main].
        QTest::newRow("broken section") << true << QByteArray("[main\nwindow_state\n=\n[[[\n");
    }

    void unreadableFilesGiveDefaults()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        if (exists)
            writeRaw(bytes);
        Settings settings;
        // Set to the opposite of its default, so that a reader which wrote the default back would
        // be noticed.
        settings.setBool(49, true); // must stay as it is
        StateFileReadResult result;
        const MainWindowConfig config = load(&settings, &result);
        QCOMPARE(config, homeDefaults());
        // These flags tell a stored folder or list from a default one, which the values alone
        // could not do.
        QVERIFY(!config.hasDefaultOpenFolderpath && !config.hasSidebarFolderpathList && !config.hasRecentFilepathList);
        QVERIFY(!result.hasWindowState);
        QVERIFY(settings.getBool(49));
        // True by default, and no key was there to change it.
        QVERIFY(settings.getBool(53));
    }

    // Of the panel flags only the one present in the file is passed on: show_editor_pane turns
    // setting 49 on, while 53, which belongs to the side bar, keeps its default.
    void onePanelKeyReachesTheRegistry()
    {
        writeRaw("[main]\nshow_editor_pane=true\n");
        Settings settings;
        QVERIFY(!settings.getBool(49));
        MainWindowConfig expected = homeDefaults();
        expected.showEditorPane = true;
        QCOMPARE(load(&settings), expected);
        QVERIFY(settings.getBool(49));
        QVERIFY(settings.getBool(53)); // untouched default
    }

    void panelFlagsSetTheirSettings()
    {
        // The values are spelled differently on purpose: false, 0 and FALSE all have to read as
        // false, yes and 1 as true.
        writeRaw("[main]\nshow_side_bar=false\nshow_side_bar_open_files=0\nshow_side_bar_folders=FALSE\n"
                 "show_utilities_panel=yes\nshow_bottom_panel=1\n");
        Settings settings;
        const MainWindowConfig config = load(&settings);
        QVERIFY(!config.showSideBar && !config.showSideBarOpenFiles && !config.showSideBarFolders);
        QVERIFY(config.showUtilitiesPanel && config.showBottomPanel && !config.showEditorPane);
        // Settings 53, 52 and 51 follow the three side bar flags, 55 and 47 the utilities and
        // bottom panels.
        QVERIFY(!settings.getBool(53) && !settings.getBool(52) && !settings.getBool(51));
        QVERIFY(settings.getBool(55) && settings.getBool(47));
        // The file has no show_editor_pane, so setting 49 keeps its default.
        QVERIFY(!settings.getBool(49));
    }

    void valuesOfTheWrongForm()
    {
        // The doubled backslash is a single one in the file, where QSettings uses it for the slash
        // in a key: page_setup\custom_width in [print] is read as print/page_setup/custom_width.
        writeRaw("[main]\nside_bar_show_width=wide\nshow_side_bar=maybe\nshow_editor_pane=\n"
                 "editor_pane_show_height=12.7\n[print]\npage_setup\\custom_width=abc\n"
                 "printer_settings\\copies=-3\n");
        const MainWindowConfig config = load();
        // A text that is no number gives 0 and not the default of 250. The same holds for
        // custom_width below, which gives 0.0 instead of 8.5.
        QCOMPARE(config.sideBarShowWidth, 0);
        // An unknown word does not switch the panel off.
        QVERIFY(config.showSideBar);
        QVERIFY(!config.showEditorPane);
        // 12.7 is not cut down to 12: as a whole number the text is invalid, and that gives 0.
        QCOMPARE(config.editorPaneShowHeight, 0);
        QCOMPARE(config.printSettings.customWidth, 0.0);
        // Negative numbers pass through unchanged; the reader applies no lower limit to the
        // copies.
        QCOMPARE(config.printSettings.copies, -3);
    }

    void windowState_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("maximised") << QByteArray("2") << 2;
        // Stored as text here; windowStateMinusOneSurvivesARoundTripAsZero() covers the same value
        // held as a number.
        QTest::newRow("minus one reads as zero") << QByteArray("-1") << 0;
        QTest::newRow("not a number") << QByteArray("max") << 0;
    }

    void windowState()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        writeRaw("[main]\nwindow_state=" + stored + "\n");
        StateFileReadResult result;
        QCOMPARE(load(nullptr, &result).windowState, expected);
        // True even for "max": the flag says that the key exists, not that its value was usable.
        // savedWindowState then carries the same 0 as the record.
        QVERIFY(result.hasWindowState);
        QCOMPARE(result.savedWindowState, expected);
    }

    void windowStateMinusOneSurvivesARoundTripAsZero()
    {
        MainWindowConfig config;
        config.windowState = -1;
        QSettings file(path(), QSettings::IniFormat);
        // Written and read through one object without a sync, so the reader gets the number itself
        // and not its text form. Both forms have to end as 0.
        writeMainWindowConfig(file, config, QString());
        MainWindowConfig read;
        readMainWindowConfig(file, read, nullptr); // same object, value still cached as an int
        QCOMPARE(read.windowState, 0);
    }

    void olderPageUnitsKeyIsReadAndDropped()
    {
        writeRaw("[print]\npage_setup\\margin_units=Millimeters\n");
        MainWindowConfig config = load();
        QCOMPARE(config.printSettings.pageUnits, QStringLiteral("Millimeters"));
        // The file still holds margin_units when save() opens it, so its absence afterwards is the
        // writer's doing, and the value has moved to page_units.
        save(config);
        QSettings file(path(), QSettings::IniFormat);
        QVERIFY(!file.contains("print/page_setup/margin_units"));
        QCOMPARE(file.value("print/page_setup/page_units").toString(), QStringLiteral("Millimeters"));
    }

    void pageUnitsWinsOverTheOlderKey()
    {
        // The older key comes first in the file, and the newer one still decides.
        writeRaw("[print]\npage_setup\\margin_units=Millimeters\npage_setup\\page_units=Points\n");
        QCOMPARE(load().printSettings.pageUnits, QStringLiteral("Points"));
    }

    void importDelimiterText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        // The file holds two backslashes and a t. INI unescaping makes that one backslash and a t,
        // and the reader turns these two characters into a real tab.
        QTest::newRow("backslash t") << QByteArray("\\\\t") << QStringLiteral("\t");
        // Quoted in the file because a bare semicolon starts a comment in the INI format.
        QTest::newRow("semicolon") << QByteArray("\";\"") << QStringLiteral(";");
        QTest::newRow("pipe") << QByteArray("|") << QStringLiteral("|");
    }

    void importDelimiterText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        writeRaw("[import]\ndelimiter=" + stored + "\n");
        const MainWindowConfig config = load();
        QCOMPARE(config.importOptions.delimiter, expected);
        // The file has a single delimiter key, and reading it fills both fields.
        QCOMPARE(config.importOptions.saveDelimiter, expected);
    }

    void importParametersAreWrittenAsTexts()
    {
        MainWindowConfig config;
        // The two delimiters differ to show which one is stored: the semicolon given third, not
        // the tab given second.
        config.importOptions = ExtensionData("tsv", "\t", ";", 1, 0, 1);
        save(config);
        QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value("import/delimiter").toString(), QStringLiteral(";"));
        // The numeric choices are stored as readable texts, not as the 1, 0 and 1 passed in above.
        QCOMPARE(file.value("import/line_ending").toString(), QStringLiteral("Unix"));
        QCOMPARE(file.value("import/encoding").toString(), QStringLiteral("UTF-8"));
        QCOMPARE(file.value("import/parsing_standard").toString(), QStringLiteral("Delimiter Only"));
        QCOMPARE(file.value("import/extension").toString(), QStringLiteral("tsv"));
    }

    // The panel flags and sizes are set away from the defaults checked earlier, so a field that is
    // not written or not read shows up as a difference.
    void everyStoredFieldRoundTrips()
    {
        MainWindowConfig config;
        // Holds NULs, an equals sign, a comma and a line break, all of which would damage an INI
        // line if written unescaped. The size of 11 keeps the literal from ending at the first
        // NUL.
        config.windowGeometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03\x00\x00=,\n", 11);
        config.windowState = 2;
        config.showSideBar = false;
        config.showSideBarOpenFiles = false;
        config.showSideBarFolders = false;
        config.showUtilitiesPanel = true;
        config.showEditorPane = true;
        config.showBottomPanel = true;
        config.sideBarShowWidth = 311;
        config.editorPaneShowHeight = 97;
        config.bottomPanelShowHeight = 402;
        // An unquoted comma makes QSettings split a value into a list, so this path checks that it
        // comes back as one string.
        config.defaultOpenFolderpath = QStringLiteral("/data/a, b");
        // The comma inside the second entry must not turn two folders into three.
        config.sidebarFolderpathList = {QStringLiteral("/x"), QStringLiteral("/y, z")};
        // A list of one looks like a plain string in an INI file and still has to come back as a
        // list.
        config.recentFilepathList = {QStringLiteral("/r/1.csv")};
        config.useThousandsSeparator = false;
        config.hideColsWithNoData = true;
        config.excludeEmptyCells = true;
        config.importOptions = ExtensionData("psv", "|", "|", 1, 0, 2);
        config.saveLocalInOriginatingDir = false;
        config.openFilesAfterImport = false;
        config.preserveStructure = false;
        PrintSettings& print = config.printSettings;
        print.pageSize = QStringLiteral("A4");
        // This and the other fractions here have an exact binary form, so the whole record can be
        // compared without rounding trouble.
        print.customWidth = 21.5;
        print.customHeight = 29.75;
        print.isPortrait = false;
        print.marginLeft = 1.25;
        print.marginRight = 2;
        print.marginTop = 0;
        print.marginBottom = 3.5;
        print.pageUnits = QStringLiteral("Millimeters");
        print.printerName = QStringLiteral("Office, 2nd floor");
        print.copies = 4;
        print.collate = true;
        print.reverse = true;
        print.duplexMode = QStringLiteral("Long Side");
        print.showTitle = false;
        print.showRowLabels = true;
        print.selectedColumnsOnly = true;
        print.centerHorizontally = true;
        save(config);

        MainWindowConfig expected = config;
        // The writer does not need these flags; the reader sets them when it finds the keys. That
        // is why the expected record has them and the saved one does not.
        expected.hasDefaultOpenFolderpath = expected.hasSidebarFolderpathList = expected.hasRecentFilepathList = true;
        QCOMPARE(load(), expected);

        // Fields without a key keep their defaults.
        config.utilitiesPanelShowWidth = 999;
        // Set to something other than the default, so that an empty text after loading proves the
        // field was not stored.
        config.printSettings.outputFile = QStringLiteral("/tmp/out.pdf");
        save(config);
        const MainWindowConfig read = load();
        QCOMPARE(read.utilitiesPanelShowWidth, 250);
        QVERIFY(read.printSettings.outputFile.isEmpty());
    }

    void applicationKeys()
    {
        writeRaw("[main]\npreference_file_version=2.9\n");
        {
            // The block ends this object's life before save() opens the same file with its own.
            QSettings file(path(), QSettings::IniFormat);
            const StateFileApplicationKeys keys = readApplicationKeys(file);
            QVERIFY(keys.hasPreferenceFileVersion);
            // The version is kept as text, since one such as 3.b1 below is no number.
            QCOMPARE(keys.preferenceFileVersion, QStringLiteral("2.9"));
        }
        // Only the ignored version is passed in. The preference version comes from the writer
        // itself, which replaces the 2.9 in the file with the running program's version.
        save(MainWindowConfig(), QStringLiteral("3.b1"));
        QSettings file(path(), QSettings::IniFormat);
        const StateFileApplicationKeys keys = readApplicationKeys(file);
        QCOMPARE(keys.preferenceFileVersion, QString::fromLatin1(kProgramVersion));
        QCOMPARE(keys.ignoredUpdateVersion, QStringLiteral("3.b1"));
    }

    // 63 characters is the longest version kept. From 64 on it is dropped as a whole, not cut to
    // fit.
    void ignoredVersionLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("63") << 63 << true;
        QTest::newRow("64") << 64 << false;
        QTest::newRow("500") << 500 << false;
    }

    void ignoredVersionLength()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        save(MainWindowConfig(), QString(length, u'9'));
        QSettings file(path(), QSettings::IniFormat);
        // The size alone tells the outcomes apart: the full length when kept, 0 when dropped.
        QCOMPARE(readApplicationKeys(file).ignoredUpdateVersion.size(), kept ? length : 0);
    }

    // Saving through the one writer keeps the file's other keys, and the QSettings object that
    // reads the file sees what was written; a folder in the file's place fails and stays.
    void saveKeepsOtherKeysAndRereads()
    {
        writeRaw("[other]\nkept=yes\nlist=a, b\n[main]\nupdate_ignore_version=1.0\n");
        QSettings file(path(), QSettings::IniFormat);
        // Read before the save on purpose: the object has now loaded 1.0, so getting 2.0 from it
        // later proves that it took in the new contents.
        QCOMPARE(readApplicationKeys(file).ignoredUpdateVersion, QStringLiteral("1.0"));
        MainWindowConfig config = homeDefaults();
        config.recentFilepathList = QStringList{QStringLiteral("/a, b.csv"), QStringLiteral("/c.csv")};
        config.windowGeometry = QByteArray("\x01\x02geometry", 10);
        QString error;
        QVERIFY2(saveMainWindowConfig(file, config, QStringLiteral("2.0"), &error), qPrintable(error));
        QCOMPARE(readApplicationKeys(file).ignoredUpdateVersion, QStringLiteral("2.0"));
        const QSettings reread(path(), QSettings::IniFormat);
        QCOMPARE(reread.value("other/kept").toString(), QStringLiteral("yes"));
        // The foreign list was written without quotes and has to survive the rewrite as two
        // entries.
        QCOMPARE(reread.value("other/list").toStringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(load().recentFilepathList, config.recentFilepathList);
        QCOMPARE(load().windowGeometry, config.windowGeometry);
        // Hidden files are included so that a leftover temporary or lock file beside the state
        // file would be found as well.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QString::fromLatin1(kStateFileName)});

        const QString folder = QFileInfo(path()).absolutePath() + QStringLiteral("/folder.ini");
        // The inner folder makes the obstacle non-empty and shows afterwards that its contents
        // were left alone.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
        QSettings misplaced(folder, QSettings::IniFormat);
        QVERIFY(!saveMainWindowConfig(misplaced, config, QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(folder + QStringLiteral("/inner")).isDir());
    }

    // Where the state file cannot be written whole: false, and the old file stays byte for byte.
    void failedSaveKeepsTheOldFile_data() { support::addWriteFaultRows(); }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault, 64);
        // A reason means the fault cannot be produced in this environment, so the row is skipped,
        // not failed.
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QByteArray old = "[main]\nupdate_ignore_version=1.0\n";
        const QString name = QString::fromLatin1(kStateFileName);
        // The old contents go in before arm(), so that the fault meets the save and not the
        // preparation.
        QVERIFY(folder.addFile(name, old));
        QVERIFY(folder.arm());
        QSettings file(folder.filePath(name), QSettings::IniFormat);
        QCOMPARE(folder.run([&] { return saveMainWindowConfig(file, homeDefaults(), QStringLiteral("2.0")); }), 1);
        // Compared as raw bytes, because reading through QSettings would hide a file that was
        // rewritten with equal values.
        QCOMPARE(readRawAt(folder.filePath(name)), old);
        // No partial or temporary file may stay behind next to the old one.
        QCOMPARE(folder.entries(), QStringList{name});
        // The object passed to the failed save must not report 2.0 as if it had been stored.
        QCOMPARE(readApplicationKeys(file).ignoredUpdateVersion, QStringLiteral("1.0"));
    }

    // QSettings opens a file that does not exist without complaint and simply has no keys. The
    // ignored version is checked by its text alone: empty means none.
    void missingFileHasNoApplicationKeys()
    {
        QSettings file(path(), QSettings::IniFormat);
        const StateFileApplicationKeys keys = readApplicationKeys(file);
        QVERIFY(!keys.hasPreferenceFileVersion);
        QVERIFY(keys.ignoredUpdateVersion.isEmpty());
    }
};

QTEST_MAIN(TestInterfaceStateFile)
#include "test_interface_state_file.moc"
