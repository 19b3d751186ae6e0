/*
 * Checks the registry that holds the program's 61 settings: their defaults, the ways to read and
 * write them, and who shares them after a copy. A text goes through a setting's setter, which
 * parses it into the QVariant value; from there it is read back as a typed value, as a stored text
 * or as the display text of the getter. Tests that need a registry build a new one, so no changed
 * value reaches another test. The one state they share is the dark-mode probe, which is set before
 * the first test runs.
 */
#include "core/PlatformTheme.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QtTest>

#include "support/FakeTranslator.h"

#include <functional>
#include <set>
#include <stdexcept>

namespace {

// A few translations of the texts the settings show.
const QHash<QString, QString> kTranslations{
    {QStringLiteral("Settings|Shown"), QStringLiteral("Affiché")},
    {QStringLiteral("Settings|Read-only"), QStringLiteral("Lecture seule")},
    {QStringLiteral("Utilities|Ask"), QStringLiteral("Demander")},
    {QStringLiteral("Utilities|German"), QStringLiteral("Allemand")},
    {QStringLiteral("Utilities|Unix"), QStringLiteral("Unix (fr)")},
    {QStringLiteral("Utilities|UTF-16"), QStringLiteral("UTF-16 (fr)")},
    {QStringLiteral("Utilities|Sparse Quotes"), QStringLiteral("Guillemets épars")},};

// What an operation threw: "out_of_range: <text>", "runtime_error: <text>" or "nothing".
QString thrownBy(const std::function<void()>& operation)
{
    // Only the two exception types that the registry is expected to throw keep their message. They
    // come from separate branches of the standard hierarchy, so their order is free, but the
    // catch-all has to stay last.
    try {
        operation();
    } catch (const std::out_of_range& e) {
        return QStringLiteral("out_of_range: ") + QString::fromLatin1(e.what());
    } catch (const std::runtime_error& e) {
        return QStringLiteral("runtime_error: ") + QString::fromLatin1(e.what());
    } catch (...) {
        // No row expects this text, so an exception of another type fails the comparison instead
        // of passing for one of the known refusals.
        return QStringLiteral("other");
    }
    return QStringLiteral("nothing");
}

// The message is compared together with the type, so a reworded exception fails refusals() just as
// a different exception would.
const QString kInvalidKey = QStringLiteral("out_of_range: invalid map<K, T> key");
const QString kInvalidType = QStringLiteral("runtime_error: Invalid type");

} // namespace

// Qt Test runs the slots in the order of their declaration. A slot ending in _data runs before the
// slot it is named after and gives it rows; that slot is then called once for each row.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void settingsTable_data();
    void settingsTable();
    void boolDisplayTexts_data();
    void boolDisplayTexts();
    void creationOrderAndSorting();
    void lookupByName_data();
    void lookupByName();

    void setters_data();
    void setters();
    void getterTranslations();

    void typedGetters();
    void rawWriters();
    void toggleBool();
    void refusals_data();
    void refusals();

    void dataTypeNames_data();
    void dataTypeNames();
    void textToValue_data();
    void textToValue();
    void valueToText_data();
    void valueToText();

    void copiesShareSettings();
    void cloneCopiesValuesOnly();
    void copyOutlivesSource();
    void deleteSettingsReleasesThisRegistry();
    void settingCopyWritesItsSource();
    void addSettingReplacesLookups();
    void metaTypes();
};

// Runs once, before the other slots, and the probe stays in place for the whole run.
// typedGetters() depends on it when it compares the default theme's text colour with that of the
// light theme.
void TestSettings::initTestCase()
{
    // "System" follows the desktop's mode; pin it to light so the default theme is known.
    setSystemDarkThemeProbe([] { return false; });
}

// The expected state of a fresh registry, one row for each setting. The fields are streamed in the
// order in which the columns are added here; a column moved without its field would fail at run
// time, not when compiling.
void TestSettings::settingsTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("defaultValue"); // invalid: checked by text only (the theme)
    QTest::addColumn<bool>("savedToFile");
    QTest::addColumn<QString>("defaultText");   // getDefaultValueString, also getValueString
    QTest::addColumn<QString>("displayText");   // the setting's own getter

    const int G = GLOBAL_SCOPE;
    const int T = TABLE_SCOPE;
    const QString domain = QStringLiteral("duckduckgo.com");

    // The type is the plain number of the data type, the same number that indexes the names in
    // dataTypeNames_data(). The default is a QVariant because its exact type is checked as well as
    // its value.
    struct Row
    {
        int id;
        const char* name;
        int scope;
        int type;
        QVariant def;
        bool saved;
        QString text;
        QString display;
    };
    // Some defaults are texts where the reader wants a number. Date Ordering holds "dmy", which
    // does not convert to an integer and so reads as 0, and 0 is month-day-year: hence the
    // expected "Month Day Year". Language holds "English" and comes out right because 0 is
    // English.
    const std::vector<Row> rows = {
        {0, "Auto-Fit Column Width", T, 0, true, true, "true", "Auto-Fit"},
        {1, "Auto-Fit Row Height", T, 0, false, true, "false", "Not Auto-Fit"},
        {2, "Case Sensitive Sorting", G, 0, true, true, "true", "Case Sensitive"},
        {3, "Date Ordering", T, 1, QStringLiteral("dmy"), true, "Month Day Year", "Month Day Year"},
        {4, "Default Column Width", G, 9, 80, true, "80", "80"},
        {5, "Default Row Height", G, 9, 24, true, "24", "24"},
        {6, "Delimiter", T, 16, QStringLiteral(","), false, ",", ","},
        {7, "Delimiter", T, 16, QStringLiteral(","), false, ",", ","},
        {8, "Detect Imported File Type Upon Opening File", G, 0, true, true, "true", "Detect"},
        {9, "Let Editor Pane Consume Navigation Keystrokes", G, 0, true, true, "true", "Enabled"},
        {10, "Enable Check for Updates", G, 0, true, true, "true", "Enabled"},
        {11, "Encoding", T, 4, 0, false, "UTF-8", "UTF-8"},
        {12, "Encoding", T, 4, 0, false, "UTF-8", "UTF-8"},
        {13, "First Column Index", T, 10, 0, true, "0", "0"},
        {14, "First Row Index", T, 10, 0, true, "0", "0"},
        {15, "Font", G, 7, QStringLiteral("Verdana"), true, "Verdana", "Verdana"},
        {16, "Freeze Header Columns", T, 0, true, true, "true", "Frozen"},
        {17, "Freeze Header Rows", T, 0, true, true, "true", "Frozen"},
        {18, "Highlight Header Columns", T, 0, true, true, "true", "Highlighted"},
        {19, "Highlight Header Rows", T, 0, true, true, "true", "Highlighted"},
        {20, "Highlight Main Selected Cell's Column", G, 0, false, true, "false", "Not Highlighted"},
        {21, "Highlight Main Selected Cell's Row", G, 0, false, true, "false", "Not Highlighted"},
        {22, "Language", G, 11, QStringLiteral("English"), true, "English", "English"},
        {23, "Line Ending", T, 12, 0, false, "Windows", "Windows"},
        {24, "Maximum Column Width for Auto-Fit", T, 9, 800, true, "800", "800"},
        {25, "Maximum Row Height for Auto-Fit", T, 9, 240, true, "240", "240"},
        {26, "Minimum Number of Table Columns", G, 9, 50, true, "50", "50"},
        {27, "Minimum Number of Table Rows", G, 9, 50, true, "50", "50"},
        {28, "Minimum File Size for Read-Only Mode Query (MB)", G, 8, 100, true, "100", "100"},
        {29, "Number Format", T, 13, 0, true, "Dot Decimal", "Dot Decimal"},
        {30, "Number of Buffer Columns", G, 8, 2, true, "2", "2"},
        {31, "Number of Buffer Rows", G, 8, 2, true, "2", "2"},
        {32, "Number of Header Columns", T, 8, 0, true, "0", "0"},
        {33, "Number of Header Rows", T, 8, 1, true, "1", "1"},
        {34, "Online Map", G, 2, domain, true, domain, domain},
        {35, "Parsing Standard", T, 14, 0, false, "RFC 4180", "RFC 4180"},
        {36, "Parsing Standard", T, 14, 0, false, "RFC 4180", "RFC 4180"},
        {37, "Read-Only", T, 0, false, true, "false", "Editable"},
        {38, "Behavior When File Is Changed Externally", G, 15, 0, true, "refresh", "Refresh"},
        {39, "Remove Extraneous Rows/Columns on File Save", G, 0, false, true, "false", "False"},
        {40, "Represent Columns as Letters", G, 0, false, true, "false", "Numbers"},
        {41, "Retain Sort and Filters Upon File Refresh", G, 0, true, true, "true", "Retained"},
        {42, "Save After Each Edit", G, 0, false, true, "false", "Disabled"},
        {43, "Save With Trailing Delimiters", G, 0, true, true, "true", "Enabled"},
        {44, "Search Engine", G, 2, domain, true, domain, domain},
        {45, "Shade Every Other Column", G, 0, false, true, "false", "Not Shaded"},
        {46, "Shade Every Other Row", G, 0, false, true, "false", "Not Shaded"},
        {47, "Show Bottom Panel", G, 0, false, false, "false", "Hidden"},
        {48, "Show Column Labels", G, 0, true, true, "true", "Shown"},
        {49, "Show Editor Pane", G, 0, false, false, "false", "Hidden"},
        {50, "Show Row Labels", G, 0, true, true, "true", "Shown"},
        {51, "Show Side Bar Folders", G, 0, true, false, "true", "Shown"},
        {52, "Show Side Bar Open Files", G, 0, true, false, "true", "Shown"},
        {53, "Show Side Bar", G, 0, true, false, "true", "Shown"},
        {54, "Show Tab Bar", G, 0, true, true, "true", "Shown"},
        {55, "Show Utilities Panel", G, 0, false, false, "false", "Hidden"},
        {56, "Snap to Column After Scrolling", G, 0, false, true, "false", "Don't Snap"},
        {57, "Snap to Row After Scrolling", G, 0, true, true, "true", "Snap"},
        {58, "Text Editor", G, 5, QString(), true, QString(), QString()},
        {59, "Text Size", G, 9, 12, true, "12", "12"},
        {60, "Theme", G, 17, QVariant(), true, "System", "System"},
    };
    // The id is part of the row name because three names occur twice; with the name alone, a
    // failing Delimiter row would not tell which of the two it means.
    for (const Row& r : rows)
        QTest::addRow("%d %s", r.id, r.name) << r.id << QString::fromLatin1(r.name) << r.scope << r.type << r.def
                                             << r.saved << r.text << r.display;
}

void TestSettings::settingsTable()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, scope);
    QFETCH(int, dataType);
    QFETCH(QVariant, defaultValue);
    QFETCH(bool, savedToFile);
    QFETCH(QString, defaultText);
    QFETCH(QString, displayText);

    Settings settings;
    QCOMPARE(settings.settings.size(), std::size_t(61));
    // at() throws for an id that is not there, so the count is checked first and a lost setting
    // fails as an ordinary check.
    QVERIFY(settings.settingsById.count(id) == 1);
    Setting* setting = settings.settingsById.at(id);
    QVERIFY(setting);
    QCOMPARE(setting->id, id);
    QCOMPARE(setting->name, name);
    QCOMPARE(setting->scope, scope);
    QCOMPARE(setting->dataType, dataType);
    QCOMPARE(setting->savedToFile, savedToFile);
    // The theme row carries an invalid QVariant and takes the other branch, where only the type is
    // compared. For the rest the type needs its own check: QVariant compares numbers across types,
    // so an int 1 would pass as equal to a bool true.
    if (defaultValue.isValid()) {
        QCOMPARE(setting->defaultValue, defaultValue);
        QCOMPARE(setting->defaultValue.metaType(), defaultValue.metaType());
        QCOMPARE(setting->value, defaultValue);
    } else {
        QCOMPARE(setting->defaultValue.metaType(), QMetaType::fromType<Theme>());
        QCOMPARE(setting->value.metaType(), QMetaType::fromType<Theme>());
    }
    // Nothing has been written yet, so the current value has to give the same text as the default.
    QCOMPARE(settings.getDefaultValueString(id), defaultText);
    QCOMPARE(settings.getValueString(id), defaultText);
    QVERIFY(setting->getter);
    QVERIFY(setting->setter);
    // No translator is installed in this test, so the getter's text is the English source text.
    QCOMPARE(setting->getter(), displayText);
    QCOMPARE(commandScopeToText(setting->scope), scope == GLOBAL_SCOPE ? QStringLiteral("Global")
                                                                       : QStringLiteral("Table"));

    // The setting lists once, and a name lookup finds it unless a later one shares its name.
    QCOMPARE(std::count(settings.settings.begin(), settings.settings.end(), setting), 1);
    // For the three shared names the lookup finds 6, 11 and 35. The settings 7, 12 and 36 can be
    // reached by id but not by name; for them the lookup still succeeds, with a different object.
    const std::set<int> shadowed = {7, 12, 36};
    Setting* byName = settings.getSetting(name);
    QVERIFY(byName);
    QCOMPARE(byName == setting, !shadowed.count(id));
}

// Both display texts of each bool setting, grouped because many settings share a pair. A new bool
// setting needs its id in a group here and a higher count at the end.
void TestSettings::boolDisplayTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("trueText");
    QTest::addColumn<QString>("falseText");

    const QList<std::tuple<QList<int>, const char*, const char*>> groups = {
        {{0, 1}, "Auto-Fit", "Not Auto-Fit"},
        {{2}, "Case Sensitive", "Case Insensitive"},
        {{8}, "Detect", "Don't Detect"},
        {{9, 10, 42, 43}, "Enabled", "Disabled"},
        {{16, 17}, "Frozen", "Not Frozen"},
        {{18, 19, 20, 21}, "Highlighted", "Not Highlighted"},
        {{37}, "Read-only", "Editable"},
        {{39}, "True", "False"},
        {{40}, "Letters", "Numbers"},
        {{41}, "Retained", "Not Retained"},
        {{45, 46}, "Shaded", "Not Shaded"},
        {{47, 48, 49, 50, 51, 52, 53, 54, 55}, "Shown", "Hidden"},
        {{56, 57}, "Snap", "Don't Snap"},
    };
    int count = 0;
    for (const auto& [ids, trueText, falseText] : groups) {
        for (int id : ids) {
            QTest::addRow("%d", id) << id << QString::fromLatin1(trueText) << QString::fromLatin1(falseText);
            ++count;
        }
    }
    // Fails when an id is dropped from a group or listed twice, which would otherwise only change
    // the number of rows without notice.
    QCOMPARE(count, 31); // every bool setting of the table
}

// Writes both states explicitly, so the result does not depend on the setting's default. The
// display word differs from setting to setting, while the stored text stays "true" or "false".
void TestSettings::boolDisplayTexts()
{
    QFETCH(int, id);
    QFETCH(QString, trueText);
    QFETCH(QString, falseText);

    Settings settings;
    Setting* setting = settings.settingsById.at(id);
    setting->setter(QStringLiteral("true"));
    QCOMPARE(setting->getter(), trueText);
    QCOMPARE(settings.getValueString(id), QStringLiteral("true"));
    setting->setter(QStringLiteral("false"));
    QCOMPARE(setting->getter(), falseText);
    QCOMPARE(settings.getValueString(id), QStringLiteral("false"));
}

// Two registries are built side by side to show that the order of the list comes from the names
// and not from the instance.
void TestSettings::creationOrderAndSorting()
{
    Settings first;
    Settings second;

    QCOMPARE(first.settings.size(), std::size_t(61));
    QCOMPARE(first.settingsById.size(), std::size_t(61));
    // The name lookup keeps one entry for a name, so 61 settings with three doubled names leave
    // 58.
    QCOMPARE(first.settingsByName.size(), std::size_t(58)); // three names are shared

    std::set<int> ids;
    for (const Setting* s : first.settings)
        ids.insert(s->id);
    // Together the three checks prove that there are no gaps: 61 different ids between 0 and 60
    // must be exactly 0 to 60.
    QCOMPARE(ids.size(), std::size_t(61));
    QCOMPARE(*ids.begin(), 0);
    QCOMPARE(*ids.rbegin(), 60);

    // Ordered by name, by UTF-16 code units: upper-case letters before lower-case ones.
    QVERIFY(std::is_sorted(first.settings.begin(), first.settings.end(), &Settings::compareSettingNames));
    QCOMPARE(first.settings.front()->name, QStringLiteral("Auto-Fit Column Width"));
    QCOMPARE(first.settings.back()->name, QStringLiteral("Theme"));
    // A name that begins a longer one sorts before it. In the next check the first difference is
    // "R" against "C", so the Row setting does not sort before the Column one.
    QVERIFY(Settings::compareSettingNames(first.getSetting(QStringLiteral("Show Side Bar")),
                                          first.getSetting(QStringLiteral("Show Side Bar Folders"))));
    QVERIFY(Settings::compareSettingNames(first.getSetting(QStringLiteral("Snap to Row After Scrolling")),
                                          first.getSetting(QStringLiteral("Snap to Column After Scrolling")))
            == false);

    // Every constructed registry lists the same ids in the same places (clone relies on it).
    for (std::size_t i = 0; i < first.settings.size(); ++i)
        QCOMPARE(second.settings[i]->id, first.settings[i]->id);
}

// A name matches only when it is equal in every character; a different case, a trailing blank or
// an empty text finds nothing. For the shared names the ids say which of the two settings wins.
void TestSettings::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id"); // -1: not found

    QTest::newRow("Delimiter finds the save delimiter") << QStringLiteral("Delimiter") << 6;
    QTest::newRow("Encoding finds the save encoding") << QStringLiteral("Encoding") << 11;
    QTest::newRow("Parsing Standard finds the save standard") << QStringLiteral("Parsing Standard") << 35;
    QTest::newRow("Text Size") << QStringLiteral("Text Size") << 59;
    QTest::newRow("Theme") << QStringLiteral("Theme") << 60;
    QTest::newRow("apostrophe in name") << QStringLiteral("Highlight Main Selected Cell's Row") << 21;
    QTest::newRow("case-sensitive") << QStringLiteral("delimiter") << -1;
    QTest::newRow("not trimmed") << QStringLiteral("Text Size ") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("unknown") << QStringLiteral("Colour Scheme") << -1;
}

void TestSettings::lookupByName()
{
    QFETCH(QString, name);
    QFETCH(int, id);

    Settings settings;
    const Setting* setting = settings.getSetting(name);
    // An unknown name gives a null pointer and no exception, unlike an unknown id, for which the
    // getters throw.
    if (id < 0) {
        QVERIFY(!setting);
    } else {
        QVERIFY(setting);
        QCOMPARE(setting->id, id);
        // Compares addresses: both lookups have to lead to the same object, or a write made
        // through one would not be seen through the other.
        QCOMPARE(setting, settings.settingsById.at(id));
    }
}

// Each row gives a text to one setter and states the stored and the displayed result. The rules
// belong to the setter and not to the data type: settings 28 and 30 are both of type 8, yet "-1"
// falls back to the default on 28 while "-2" is stored on 30.
void TestSettings::setters_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("valueText"); // getValueString afterwards
    QTest::addColumn<QString>("display");   // the setting's getter afterwards

    const QString notepad = QStringLiteral("C:/Windows/System32/notepad.exe");

    // T
    QTest::newRow("T stores an empty text") << 6 << QString() << QString() << QString();
    QTest::newRow("T stores a text") << 7 << QStringLiteral(";") << QStringLiteral(";") << QStringLiteral(";");
    QTest::newRow("T keeps blanks") << 6 << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    // EP: no program chosen is the platform's own default (the desktop's handler or $VISUAL/$EDITOR).
    QTest::newRow("EP empty is the system default") << 58 << QString() << QString() << QString();
    // Both ways of not choosing a program end in the same empty text, so code that reads the
    // setting has one case to handle.
    QTest::newRow("EP the Windows default of older files is the system default")
        << 58 << notepad << QString() << QString();
    QTest::newRow("EP stores a path") << 58 << QStringLiteral("/usr/bin/vi") << QStringLiteral("/usr/bin/vi")
                                      << QStringLiteral("/usr/bin/vi");
    // TD
    QTest::newRow("TD empty gives the default domain")
        << 44 << QString() << QStringLiteral("duckduckgo.com") << QStringLiteral("duckduckgo.com");
    QTest::newRow("TD stores a domain") << 34 << QStringLiteral("bing.com") << QStringLiteral("bing.com")
                                        << QStringLiteral("bing.com");
    // B
    QTest::newRow("B trimmed capitals") << 37 << QStringLiteral("  TRUE  ") << QStringLiteral("true")
                                        << QStringLiteral("Read-only");
    // Only the words true and false are understood. The test first flips the setting to true, so
    // the expected false shows that the default was written, not that the input was ignored.
    QTest::newRow("B unknown word gives the default false")
        << 37 << QStringLiteral("yes") << QStringLiteral("false") << QStringLiteral("Editable");
    // "1" is not read as a number here. The result is true only because that is this setting's
    // default.
    QTest::newRow("B unknown word gives the default true")
        << 0 << QStringLiteral("1") << QStringLiteral("true") << QStringLiteral("Auto-Fit");
    QTest::newRow("B false") << 0 << QStringLiteral("False") << QStringLiteral("false")
                             << QStringLiteral("Not Auto-Fit");
    // I
    QTest::newRow("I negative") << 14 << QStringLiteral("-1") << QStringLiteral("-1") << QStringLiteral("-1");
    QTest::newRow("I not a number") << 14 << QStringLiteral("x") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("I column index") << 13 << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1");
    // The setter does not enforce the lower bound that the data type's name, "integer >= 0",
    // suggests, so a reader of this setting can meet a negative number.
    QTest::newRow("I on a type-8 setting stores negatives")
        << 30 << QStringLiteral("-2") << QStringLiteral("-2") << QStringLiteral("-2");
    QTest::newRow("I header rows") << 33 << QStringLiteral("3") << QStringLiteral("3") << QStringLiteral("3");
    // The whole text has to be an integer: "2.5" is not cut to 2 but gives 0.
    QTest::newRow("I header columns bad text") << 32 << QStringLiteral("2.5") << QStringLiteral("0")
                                               << QStringLiteral("0");
    // I0
    QTest::newRow("I0 negative gives the default") << 28 << QStringLiteral("-1") << QStringLiteral("100")
                                                   << QStringLiteral("100");
    // Zero is a valid size and is stored; only a negative number or a text that is no number
    // brings back 100.
    QTest::newRow("I0 zero") << 28 << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("I0 not a number") << 28 << QStringLiteral("big") << QStringLiteral("100")
                                     << QStringLiteral("100");
    // I1
    QTest::newRow("I1 zero gives the default") << 59 << QStringLiteral("0") << QStringLiteral("12")
                                               << QStringLiteral("12");
    QTest::newRow("I1 not a number gives the default") << 59 << QStringLiteral("abc") << QStringLiteral("12")
                                                       << QStringLiteral("12");
    // Zero and unreadable text fall back to 12, but a negative number is kept, although the data
    // type is named "integer >= 1".
    QTest::newRow("I1 stores negatives") << 59 << QStringLiteral("-3") << QStringLiteral("-3")
                                         << QStringLiteral("-3");
    QTest::newRow("I1 number") << 59 << QStringLiteral("14") << QStringLiteral("14") << QStringLiteral("14");
    QTest::newRow("I1 width") << 4 << QStringLiteral("1000") << QStringLiteral("1000") << QStringLiteral("1000");
    // E, P, L: whatever the parse gives, the invalid value included
    QTest::newRow("E UTF-16") << 11 << QStringLiteral("UTF-16") << QStringLiteral("UTF-16")
                              << QStringLiteral("UTF-16");
    // There is no fall-back for these settings: the default UTF-8 is overwritten with the invalid
    // value, and that value has an empty text.
    QTest::newRow("E unknown stores the invalid encoding") << 12 << QStringLiteral("nonsense") << QString()
                                                           << QString();
    QTest::newRow("P Sparse Quotes") << 35 << QStringLiteral("Sparse Quotes") << QStringLiteral("Sparse Quotes")
                                     << QStringLiteral("Sparse Quotes");
    // Here too the invalid value replaces the default, but it has a visible text of its own,
    // unlike the encoding and the line ending, which go blank.
    QTest::newRow("P unknown stores the invalid standard")
        << 36 << QStringLiteral("nonsense") << QStringLiteral("Invalid standard")
        << QStringLiteral("Invalid standard");
    QTest::newRow("L Unix") << 23 << QStringLiteral("Mac/Linux (LF)") << QStringLiteral("Unix")
                            << QStringLiteral("Unix");
    QTest::newRow("L (platform) stores the invalid ending") << 23 << QStringLiteral("(platform)") << QString()
                                                            << QString();
    // DO: the fall-back is the default read as an ordering, which is month-day-year
    QTest::newRow("DO day month year") << 3 << QStringLiteral("Day Month Year") << QStringLiteral("Day Month Year")
                                       << QStringLiteral("Day Month Year");
    // The short codes are accepted in any case and between blanks.
    QTest::newRow("DO ymd") << 3 << QStringLiteral(" YMD ") << QStringLiteral("Year Month Day")
                            << QStringLiteral("Year Month Day");
    // The default is the text "dmy", but read as an ordering it gives 0, so the fall-back is
    // month-day-year. The plain converter in textToValue_data() falls back to day-month-year for
    // the same input.
    QTest::newRow("DO unknown falls back to month-day-year")
        << 3 << QStringLiteral("bogus") << QStringLiteral("Month Day Year") << QStringLiteral("Month Day Year");
    // NF
    QTest::newRow("NF comma") << 29 << QStringLiteral("Comma Decimal") << QStringLiteral("Comma Decimal")
                              << QStringLiteral("Comma Decimal");
    QTest::newRow("NF unknown") << 29 << QStringLiteral("bogus") << QStringLiteral("Dot Decimal")
                                << QStringLiteral("Dot Decimal");
    // LA
    QTest::newRow("LA name") << 22 << QStringLiteral("German") << QStringLiteral("German")
                             << QStringLiteral("German");
    // A language may be given by its code or by its name. The stored text is the name in either
    // case.
    QTest::newRow("LA code") << 22 << QStringLiteral("pt-BR") << QStringLiteral("Brazilian Portuguese")
                             << QStringLiteral("Brazilian Portuguese");
    QTest::newRow("LA unknown falls back to English") << 22 << QStringLiteral("Klingon") << QStringLiteral("English")
                                                      << QStringLiteral("English");
    // CF: case-sensitive and untrimmed
    QTest::newRow("CF capitalised gives the default") << 38 << QStringLiteral("Ask") << QStringLiteral("refresh")
                                                      << QStringLiteral("Refresh");
    // These words have to match exactly. The converter for the same data type accepts any case, so
    // a text can pass there and still be turned into the default by the setter.
    QTest::newRow("CF ask") << 38 << QStringLiteral("ask") << QStringLiteral("ask") << QStringLiteral("Ask");
    QTest::newRow("CF ignore") << 38 << QStringLiteral("ignore") << QStringLiteral("ignore")
                               << QStringLiteral("Ignore");
    QTest::newRow("CF untrimmed gives the default") << 38 << QStringLiteral(" ask") << QStringLiteral("refresh")
                                                    << QStringLiteral("Refresh");
    // F
    QTest::newRow("F family") << 15 << QStringLiteral("Arial") << QStringLiteral("Arial")
                              << QStringLiteral("Arial");
    QTest::newRow("F empty gives the default family") << 15 << QString() << QStringLiteral("Verdana")
                                                      << QStringLiteral("Verdana");
    // TH: a theme built from a name alone has no custom themes
    QTest::newRow("TH built-in name in capitals between blanks")
        << 60 << QStringLiteral("  DRACULA  ") << QStringLiteral("Dracula") << QStringLiteral("Dracula");
    // An unknown name and an empty one end differently: the unknown name becomes Dark, whereas the
    // empty one brings back the default, System.
    QTest::newRow("TH unknown name gives Dark") << 60 << QStringLiteral("My Custom Theme") << QStringLiteral("Dark")
                                                << QStringLiteral("Dark");
    QTest::newRow("TH empty gives the default") << 60 << QString() << QStringLiteral("System")
                                                << QStringLiteral("System");
    QTest::newRow("TH light") << 60 << QStringLiteral("light") << QStringLiteral("Light")
                              << QStringLiteral("Light");
}

// Writes one text through the setter and reads the result twice, as stored text and as display
// text. Integer, bool, refresh and theme settings are first moved off their defaults; the other
// types start from them.
void TestSettings::setters()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, valueText);
    QFETCH(QString, display);

    Settings settings;
    Setting* setting = settings.settingsById.at(id);
    // Start away from the default, so that falling back to it is visible.
    if (setting->dataType == POSITIVE_INT_TYPE || setting->dataType == NON_NEGATIVE_INT_TYPE
        || setting->dataType == INT_TYPE)
        settings.setInt(id, 7);
    else if (setting->dataType == BOOL_TYPE)
        settings.setBool(id, !setting->defaultValue.toBool());
    else if (setting->dataType == REFRESH_BEHAVIOR_TYPE)
        settings.setInt(id, int(IGNORE_CHANGE));
    else if (setting->dataType == THEME_TYPE)
        settings.setTheme(Theme(QStringLiteral("sepia")));

    // For Text Size and the input "0" the value goes from 7 to 12. Had the setter merely ignored
    // the input, 7 would remain and the row would fail.
    setting->setter(text);
    QCOMPARE(settings.getValueString(id), valueText);
    QCOMPARE(setting->getter(), display);
}

// Changes values with the translator in force and compares the getter with getValueString(). Only
// display texts may follow the interface language; a stored text that did so could not be relied
// on under another language.
void TestSettings::getterTranslations()
{
    FakeTranslator translator(kTranslations);
    Settings settings;

    // Bool texts in the context "Settings"; file parameters and behaviour names translated;
    // the language name and the stored texts are not.
    QCOMPARE(settings.settingsById.at(54)->getter(), QStringLiteral("Affiché"));
    settings.settingsById.at(37)->setter(QStringLiteral("true"));
    QCOMPARE(settings.settingsById.at(37)->getter(), QStringLiteral("Lecture seule"));
    // The same value is shown as "Demander" and stored as "ask". The setter understands the stored
    // form, so that is the one to pass on.
    settings.settingsById.at(38)->setter(QStringLiteral("ask"));
    QCOMPARE(settings.settingsById.at(38)->getter(), QStringLiteral("Demander"));
    QCOMPARE(settings.getValueString(38), QStringLiteral("ask"));
    // The translator does know a French word for German. The getter must still return the plain
    // name, so a translation slipped into this getter would be caught.
    settings.settingsById.at(22)->setter(QStringLiteral("German"));
    QCOMPARE(settings.settingsById.at(22)->getter(), QStringLiteral("German"));
    QCOMPARE(settings.getValueString(22), QStringLiteral("German"));
    // The input need not have the spelling that is stored: "unix" comes back as "Unix", and below
    // "utf16" comes back as "UTF-16".
    settings.settingsById.at(23)->setter(QStringLiteral("unix"));
    QCOMPARE(settings.settingsById.at(23)->getter(), QStringLiteral("Unix (fr)"));
    QCOMPARE(settings.getValueString(23), QStringLiteral("Unix"));
    settings.settingsById.at(11)->setter(QStringLiteral("utf16"));
    QCOMPARE(settings.settingsById.at(11)->getter(), QStringLiteral("UTF-16 (fr)"));
    QCOMPARE(settings.getValueString(11), QStringLiteral("UTF-16"));
    settings.settingsById.at(35)->setter(QStringLiteral("sparse quotes"));
    QCOMPARE(settings.settingsById.at(35)->getter(), QStringLiteral("Guillemets épars"));
    QCOMPARE(settings.getValueString(35), QStringLiteral("Sparse Quotes"));
}

// Reads each kind of value first from the defaults and then after a setter has run. The two differ
// in more than the value, since a setter may replace a text by a number or an object.
void TestSettings::typedGetters()
{
    Settings settings;

    QCOMPARE(settings.getInt(59), 12);
    QCOMPARE(settings.getInt(28), 100);
    QCOMPARE(settings.getInt(14), 0);
    QCOMPARE(settings.getBool(0), true);
    QCOMPARE(settings.getBool(1), false);
    QCOMPARE(settings.getString(6), QStringLiteral(","));
    QCOMPARE(settings.getString(44), QStringLiteral("duckduckgo.com"));
    QCOMPARE(settings.getString(58), QString());
    QCOMPARE(settings.getString(15), QStringLiteral("Verdana"));
    QCOMPARE(settings.getRefreshBehavior(38), REFRESH_FROM_FILE);

    // Texts held by enumerated settings read as 0.
    QCOMPARE(settings.getDateOrdering(), MONTH_DAY_YEAR);
    // The value still holds the text "English". It does not convert to an integer, and the
    // resulting 0 is the number of English.
    QCOMPARE(settings.getLanguage(), LANGUAGE_ENGLISH);
    QCOMPARE(settings.getNumberFormat(), DOT_DECIMAL);

    QCOMPARE(settings.getFont().family(), QStringLiteral("Verdana"));
    // The default names only a family, so the size is whatever Qt gives a font made from that name
    // alone. Comparing with such a font keeps the test independent of the machine's default size.
    QCOMPARE(settings.getFont().pointSizeF(), QFont(QStringLiteral("Verdana")).pointSizeF());

    const Theme theme = settings.getTheme();
    QCOMPARE(theme.name, QStringLiteral("System"));
    QVERIFY(theme.isSystem);
    QVERIFY(!theme.systemIsDark);
    QVERIFY(theme.customThemes.empty());
    // System takes its colours from the light theme because initTestCase() makes the probe answer
    // that the desktop is not dark.
    QCOMPARE(theme.TextColor, Theme(QStringLiteral("light")).TextColor);

    // After the setters.
    settings.settingsById.at(38)->setter(QStringLiteral("ignore"));
    QCOMPARE(settings.getRefreshBehavior(38), IGNORE_CHANGE);
    settings.settingsById.at(3)->setter(QStringLiteral("dmy"));
    QCOMPARE(settings.getDateOrdering(), DAY_MONTH_YEAR);
    settings.settingsById.at(22)->setter(QStringLiteral("zh-TW"));
    QCOMPARE(settings.getLanguage(), LANGUAGE_TRADITIONAL_CHINESE);
    settings.settingsById.at(29)->setter(QStringLiteral("comma"));
    QCOMPARE(settings.getNumberFormat(), COMMA_DECIMAL);
    settings.settingsById.at(15)->setter(QStringLiteral("DejaVu Sans"));
    QCOMPARE(settings.getFont().family(), QStringLiteral("DejaVu Sans"));
    // The default was a plain QString, but the setter stores a QFont. Code that reads the variant
    // directly has to expect both; getFont() and getValueString() cope with either.
    QCOMPARE(settings.settingsById.at(15)->value.metaType(), QMetaType::fromType<QFont>());
    // The font's text form is Qt's description; the family is its first field.
    QVERIFY(settings.getString(15).startsWith(QStringLiteral("DejaVu Sans,")));
    QCOMPARE(settings.getValueString(15), QStringLiteral("DejaVu Sans"));
    settings.settingsById.at(60)->setter(QStringLiteral("Solarized Dark"));
    QCOMPARE(settings.getTheme().name, QStringLiteral("Solarized Dark"));
    QVERIFY(!settings.getTheme().isSystem);
}

// Covers the writers that go around the setters. They do not parse, check a range or fall back to
// a default, so the caller is responsible for what is stored.
void TestSettings::rawWriters()
{
    Settings settings;

    // setString stores the text unparsed; integer getters read decimal text.
    settings.setString(6, QStringLiteral("\t"));
    QCOMPARE(settings.getString(6), QStringLiteral("\t"));
    QCOMPARE(settings.settingsById.at(6)->getter(), QStringLiteral("\t"));
    // The value stays a text inside the variant, and the number appears only when getInt()
    // converts it.
    settings.setString(4, QStringLiteral("120"));
    QCOMPARE(settings.settingsById.at(4)->value, QVariant(QStringLiteral("120")));
    QCOMPARE(settings.getInt(4), 120);
    // A full font description is accepted as well. The family is the part before the first comma,
    // and only that part is displayed.
    settings.setString(15, QStringLiteral("Courier New,10,-1,5,400,0,0,0,0,0"));
    QCOMPARE(settings.getFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(settings.settingsById.at(15)->getter(), QStringLiteral("Courier New"));

    // setInt and setBool store the variant as given: no conversion, no type check.
    settings.setInt(59, 20);
    QCOMPARE(settings.settingsById.at(59)->value, QVariant(20));
    QCOMPARE(settings.getInt(59), 20);
    // Through the raw writer there is no lower bound either, and the getter returns the negative
    // number unchanged.
    settings.setInt(59, -4);
    QCOMPARE(settings.getInt(59), -4);
    // The bool setting now holds an int. getBool() still answers, because its check looks at the
    // setting's data type and not at the type of the stored variant; 5 then reads as true since it
    // is not zero.
    settings.setInt(0, 5);
    QCOMPARE(settings.settingsById.at(0)->value.metaType(), QMetaType::fromType<int>());
    QCOMPARE(settings.getBool(0), true);
    settings.setBool(53, false);
    QCOMPARE(settings.settingsById.at(53)->value, QVariant(false));
    QCOMPARE(settings.getBool(53), false);
    settings.setBool(59, true);
    QCOMPARE(settings.settingsById.at(59)->value.metaType(), QMetaType::fromType<bool>());
    // With a real number stored, the language no longer depends on the default's text reading as
    // 0: both the typed getter and the text say German.
    settings.setInt(22, int(LANGUAGE_GERMAN));
    QCOMPARE(settings.getLanguage(), LANGUAGE_GERMAN);
    QCOMPARE(settings.getValueString(22), QStringLiteral("German"));

    // setTheme stores the theme as the value of setting 60.
    settings.setTheme(Theme(QStringLiteral("cyberpunk")));
    // The theme was asked for in lower case but carries its proper name afterwards, and that name
    // is what is stored as text.
    QCOMPARE(settings.getTheme().name, QStringLiteral("Cyberpunk"));
    QCOMPARE(settings.getValueString(60), QStringLiteral("Cyberpunk"));
    QCOMPARE(settings.settingsById.at(60)->getter(), QStringLiteral("Cyberpunk"));
    // Writing a value leaves the default alone, so a reset remains possible.
    QCOMPARE(settings.getDefaultValueString(60), QStringLiteral("System"));
}

// Toggles one setting twice to get back to its start, and toggles another whose default is false,
// so both directions are seen from a default.
void TestSettings::toggleBool()
{
    Settings settings;
    settings.toggleBool(0);
    QCOMPARE(settings.getBool(0), false);
    QCOMPARE(settings.settingsById.at(0)->value, QVariant(false));
    settings.toggleBool(0);
    QCOMPARE(settings.getBool(0), true);
    settings.toggleBool(47);
    QCOMPARE(settings.getBool(47), true);
    QCOMPARE(settings.settingsById.at(47)->getter(), QStringLiteral("Shown"));
}

void TestSettings::refusals_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("thrown");

    // These operations look a setting up by id. Each is tried with -1 and 61, the numbers just
    // outside the valid ids 0 to 60, and has to refuse instead of adding a setting.
    const QStringList byId = {"getBool", "getInt", "getString", "getRefreshBehavior", "getValueString",
                              "getDefaultValueString", "toggleBool", "setString", "setBool", "setInt"};
    for (const QString& op : byId) {
        QTest::addRow("%s(61)", qPrintable(op)) << op << 61 << kInvalidKey;
        QTest::addRow("%s(-1)", qPrintable(op)) << op << -1 << kInvalidKey;
    }

    // Here the id exists but its data type does not suit the getter, which gives the other
    // exception. What counts is the declared type: Date Ordering holds a text, yet getString()
    // refuses it.
    QTest::newRow("getBool on Text Size") << "getBool" << 59 << kInvalidType;
    QTest::newRow("getInt on a bool") << "getInt" << 0 << kInvalidType;
    QTest::newRow("getInt on Language") << "getInt" << 22 << kInvalidType;
    QTest::newRow("getString on Text Size") << "getString" << 59 << kInvalidType;
    QTest::newRow("getString on Date Ordering") << "getString" << 3 << kInvalidType;
    QTest::newRow("getString on Theme") << "getString" << 60 << kInvalidType;
    QTest::newRow("getRefreshBehavior on a bool") << "getRefreshBehavior" << 37 << kInvalidType;
    QTest::newRow("toggleBool on Text Size") << "toggleBool" << 59 << kInvalidType;
    QTest::newRow("toggleBool on Delimiter") << "toggleBool" << 6 << kInvalidType;
    // The operation of this name first gives the setting a data type that has no converter. The
    // refusal then comes from the converter lookup, hence the key message and not the type
    // message.
    QTest::newRow("getValueString on a type without converter") << "getValueString(untyped)" << 0 << kInvalidKey;
    QTest::newRow("getDefaultValueString on a type without converter")
        << "getDefaultValueString(untyped)" << 0 << kInvalidKey;

    // The allowed types answer.
    QTest::newRow("getInt on type 8") << "getInt" << 28 << "nothing";
    QTest::newRow("getInt on type 9") << "getInt" << 59 << "nothing";
    QTest::newRow("getInt on type 10") << "getInt" << 13 << "nothing";
    QTest::newRow("getString on type 2") << "getString" << 34 << "nothing";
    QTest::newRow("getString on type 5") << "getString" << 58 << "nothing";
    QTest::newRow("getString on type 7") << "getString" << 15 << "nothing";
    QTest::newRow("getString on type 16") << "getString" << 7 << "nothing";
    QTest::newRow("getRefreshBehavior on type 15") << "getRefreshBehavior" << 38 << "nothing";
    QTest::newRow("raw writers take any type") << "setString" << 59 << "nothing";
}

// The row names its operation by text, and the map turns that text into a call. All of them go
// through thrownBy(), so a result and a refusal are compared in the same form.
void TestSettings::refusals()
{
    QFETCH(QString, operation);
    QFETCH(int, id);
    QFETCH(QString, thrown);

    Settings settings;
    // The getters are called through a const reference, so the test no longer compiles if one of
    // them stops being const.
    const Settings& reader = settings;
    // The lambdas hold references to the id and the registry of this call, so they may run only
    // while this function does.
    const std::map<QString, std::function<void()>> operations = {
        {"getBool", [&] { reader.getBool(id); }},
        {"getInt", [&] { reader.getInt(id); }},
        {"getString", [&] { reader.getString(id); }},
        {"getRefreshBehavior", [&] { reader.getRefreshBehavior(id); }},
        {"getValueString", [&] { reader.getValueString(id); }},
        {"getDefaultValueString", [&] { reader.getDefaultValueString(id); }},
        {"getValueString(untyped)",
         [&] {
             // The count is one past the last data type, and the -1 used further down lies below
             // the first, so both ends of the converter table are tried.
             settings.settingsById.at(id)->dataType = SETTING_DATA_TYPE_COUNT;
             reader.getValueString(id);
         }},
        {"getDefaultValueString(untyped)",
         [&] {
             settings.settingsById.at(id)->dataType = -1;
             reader.getDefaultValueString(id);
         }},
        {"toggleBool", [&] { settings.toggleBool(id); }},
        {"setString", [&] { settings.setString(id, QStringLiteral("x")); }},
        {"setBool", [&] { settings.setBool(id, true); }},
        {"setInt", [&] { settings.setInt(id, 1); }},
    };
    // A row with a misspelt operation fails here; without the check at() would throw outside
    // thrownBy().
    QVERIFY(operations.count(operation));
    QCOMPARE(thrownBy(operations.at(operation)), thrown);
    // A refused operation leaves the registry whole.
    QCOMPARE(settings.settingsById.size(), std::size_t(61));
    // A lookup with operator[] would have added an empty entry for 61. This check and the size
    // above show that a refusal leaves no trace.
    QVERIFY(!settings.settingsById.count(61));
}

// The position in the list is the data type's number, so the order must follow the constants. The
// last two rows lie just outside the range and get a name instead of an exception.
void TestSettings::dataTypeNames_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("name");

    const QStringList names = {"true|false", "mdy|dmy|ymd", "domain",       "double",  "encoding",
                               "filepath",   "float",       "font",         "integer >= 0",
                               "integer >= 1", "integer",   "language",     "line ending",
                               "dot|decimal", "parsing",    "refresh|ignore|ask", "string", "theme"};
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("%d", i) << i << names[i];
    QTest::newRow("18") << 18 << "Undefined";
    QTest::newRow("-1") << -1 << "Undefined";
}

void TestSettings::dataTypeNames()
{
    QFETCH(int, dataType);
    QFETCH(QString, name);
    // Called on the class, without a registry: the name depends on the number alone.
    QCOMPARE(Settings::dataTypeName(dataType), name);
}

// Tests the plain converters, which are separate from the setters and follow their own rules for
// blanks, case and fall-backs. Unreadable numbers give an empty QVariant, while unknown names give
// a fixed number.
void TestSettings::textToValue_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value"); // invalid: an empty QVariant is expected

    QTest::newRow("bool true any case") << 0 << "TRUE" << QVariant(true);
    // The bool setter trims its input, but this converter does not, so a leading blank is enough
    // to turn true into false.
    QTest::newRow("bool not trimmed") << 0 << " true" << QVariant(false);
    QTest::newRow("bool other") << 0 << "yes" << QVariant(false);
    QTest::newRow("date order ymd") << 1 << "ymd" << QVariant(2);
    QTest::newRow("date order text") << 1 << "Month Day Year" << QVariant(0);
    // Differs from the setter of Date Ordering, which turns the same unknown text into
    // month-day-year.
    QTest::newRow("date order falls back to dmy") << 1 << "bogus" << QVariant(1);
    QTest::newRow("domain") << 2 << "example.org" << QVariant(QStringLiteral("example.org"));
    QTest::newRow("double") << 3 << "2.5" << QVariant(2.5);
    QTest::newRow("double exponent") << 3 << "-1e3" << QVariant(-1000.0);
    QTest::newRow("double not a number") << 3 << "abc" << QVariant();
    QTest::newRow("encoding") << 4 << "UTF-16LE" << QVariant(3);
    QTest::newRow("encoding unknown") << 4 << "nonsense" << QVariant(44);
    QTest::newRow("filepath") << 5 << "/tmp/a b" << QVariant(QStringLiteral("/tmp/a b"));
    // 0.25 can be held exactly in binary, so comparing for equality is sound here.
    QTest::newRow("float") << 6 << "0.25" << QVariant(0.25f);
    QTest::newRow("float not a number") << 6 << "x" << QVariant();
    QTest::newRow("integer >= 0 zero") << 8 << "0" << QVariant(0);
    QTest::newRow("integer >= 0 negative") << 8 << "-1" << QVariant();
    QTest::newRow("integer >= 0 text") << 8 << "abc" << QVariant();
    QTest::newRow("integer >= 1 zero") << 9 << "0" << QVariant();
    QTest::newRow("integer >= 1 text") << 9 << "abc" << QVariant();
    QTest::newRow("integer >= 1 seven") << 9 << "7" << QVariant(7);
    QTest::newRow("integer negative") << 10 << "-5" << QVariant(-5);
    // Digits at the start are not enough; the whole text must be a number.
    QTest::newRow("integer text") << 10 << "5x" << QVariant();
    QTest::newRow("language") << 11 << "pt-BR" << QVariant(8);
    QTest::newRow("language falls back to English") << 11 << "Klingon" << QVariant(0);
    QTest::newRow("line ending") << 12 << "unix" << QVariant(1);
    QTest::newRow("line ending record separator") << 12 << "Record Separator" << QVariant(4);
    QTest::newRow("line ending unknown") << 12 << "(platform)" << QVariant(5);
    QTest::newRow("number format") << 13 << "comma" << QVariant(1);
    QTest::newRow("number format falls back to dot") << 13 << "x" << QVariant(0);
    QTest::newRow("parsing") << 14 << "All Quotes" << QVariant(2);
    QTest::newRow("parsing unknown") << 14 << "x" << QVariant(5);
    QTest::newRow("refresh any case") << 15 << "ASK" << QVariant(1);
    // Case does not matter to this converter but blanks do. The 3 stands for no known behaviour
    // and is written out as "invalid" by the opposite converter.
    QTest::newRow("refresh untrimmed") << 15 << " ask" << QVariant(3);
    QTest::newRow("string") << 16 << " a b " << QVariant(QStringLiteral(" a b "));
}

void TestSettings::textToValue()
{
    QFETCH(int, dataType);
    QFETCH(QString, text);
    QFETCH(QVariant, value);

    Settings settings;
    const auto& converters = settings.textToValueConverterTable();
    // One converter for each data type: a type added without its converter makes the sizes differ.
    QCOMPARE(converters.size(), std::size_t(SETTING_DATA_TYPE_COUNT));
    const QVariant result = converters.at(dataType)(text);
    // Validity is compared first, because a refused text has neither a type nor a value worth
    // comparing.
    QCOMPARE(result.isValid(), value.isValid());
    if (value.isValid()) {
        // The types are compared separately since QVariant treats equal numbers of different types
        // as equal. A converter that gave an int where a bool belongs would pass the value check
        // alone.
        QCOMPARE(result.metaType(), value.metaType());
        QCOMPARE(result, value);
    }
}

// The opposite direction: a stored variant becomes text. It has to cope with what the defaults and
// raw writers leave behind, such as a text in a setting that is read as a number.
void TestSettings::valueToText_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("bool true") << 0 << QVariant(true) << "true";
    QTest::newRow("bool false") << 0 << QVariant(false) << "false";
    QTest::newRow("date order") << 1 << QVariant(2) << "Year Month Day";
    QTest::newRow("date order text reads 0") << 1 << QVariant(QStringLiteral("dmy")) << "Month Day Year";
    // A number outside the known orderings gives a text and no exception.
    QTest::newRow("date order invalid") << 1 << QVariant(9) << "Invalid";
    QTest::newRow("domain") << 2 << QVariant(QStringLiteral("bing.com")) << "bing.com";
    QTest::newRow("double") << 3 << QVariant(2.5) << "2.5";
    // Numbers are written with six significant digits, so the text can lose precision: 3.14159265
    // comes out as 3.14159.
    QTest::newRow("double six digits") << 3 << QVariant(3.14159265) << "3.14159";
    // With six digits, seven places before the point no longer fit and the exponent form is used.
    // At the small end, 0.00001 changes to it as well.
    QTest::newRow("double exponent") << 3 << QVariant(1234567.0) << "1.23457e+06";
    QTest::newRow("double small") << 3 << QVariant(0.00001) << "1e-05";
    QTest::newRow("double whole") << 3 << QVariant(100.0) << "100";
    QTest::newRow("encoding") << 4 << QVariant(2) << "UTF-16BE";
    QTest::newRow("encoding latin") << 4 << QVariant(11) << "ISO 8859-1 (Western European)";
    QTest::newRow("filepath") << 5 << QVariant(QStringLiteral("/a/b")) << "/a/b";
    QTest::newRow("float") << 6 << QVariant(0.1f) << "0.1";
    QTest::newRow("font text") << 7 << QVariant(QStringLiteral("Verdana")) << "Verdana";
    // A font may be stored as a name, a description or a QFont. All three give the family alone,
    // which for the description is the text before the first comma.
    QTest::newRow("font description") << 7 << QVariant(QStringLiteral("Arial,10,-1,5,400")) << "Arial";
    QTest::newRow("font value") << 7 << QVariant(QFont(QStringLiteral("Noto Sans"), 9)) << "Noto Sans";
    QTest::newRow("integer >= 0") << 8 << QVariant(0) << "0";
    QTest::newRow("integer >= 1") << 9 << QVariant(12) << "12";
    QTest::newRow("integer") << 10 << QVariant(-7) << "-7";
    QTest::newRow("language") << 11 << QVariant(15) << "Traditional Chinese";
    QTest::newRow("language text reads 0") << 11 << QVariant(QStringLiteral("German")) << "English";
    QTest::newRow("line ending windows") << 12 << QVariant(0) << "Windows";
    // This is value 2, while textToValue_data() has the text "unix" give 1. A name therefore does
    // not stand for one number only, and comparing texts is not the same as comparing values.
    QTest::newRow("line ending unix") << 12 << QVariant(2) << "Unix";
    QTest::newRow("line ending record separator") << 12 << QVariant(4) << "Record Separator";
    QTest::newRow("number format") << 13 << QVariant(1) << "Comma Decimal";
    QTest::newRow("parsing") << 14 << QVariant(4) << "ASCII Separated Values";
    QTest::newRow("refresh lower case") << 15 << QVariant(2) << "ignore";
    QTest::newRow("refresh invalid") << 15 << QVariant(3) << "invalid";
    QTest::newRow("string") << 16 << QVariant(QStringLiteral(" x ")) << " x ";
    QTest::newRow("theme") << 17 << QVariant::fromValue(Theme(QStringLiteral("sepia"))) << "Sepia";
}

void TestSettings::valueToText()
{
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    Settings settings;
    const auto& converters = settings.valueToTextConverterTable();
    QCOMPARE(converters.size(), std::size_t(SETTING_DATA_TYPE_COUNT));
    QCOMPARE(converters.at(dataType)(value), text);
}

// A copied or assigned registry is a second handle on the same settings, not a snapshot. Each of
// the three handles writes once, and the change is read through another.
void TestSettings::copiesShareSettings()
{
    Settings source;
    Settings copy(source);
    Settings assigned;
    // The assigned registry had settings of its own until now. Afterwards it uses those of the
    // source, as the two checks through it show.
    assigned = source;

    QCOMPARE(copy.settingsById.at(59), source.settingsById.at(59));
    copy.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("20"));
    QCOMPARE(source.getInt(59), 20);
    QCOMPARE(assigned.getInt(59), 20);
    assigned.toggleBool(0);
    QCOMPARE(source.getBool(0), false);
    source.setString(6, QStringLiteral(";"));
    QCOMPARE(copy.getString(6), QStringLiteral(";"));
}

// A clone is the way to get a registry that can be changed on its own. Values of several kinds are
// altered first, so a kind that clone() failed to carry over would show its default.
void TestSettings::cloneCopiesValuesOnly()
{
    Settings source;
    source.settingsById.at(59)->setter(QStringLiteral("20"));
    source.settingsById.at(37)->setter(QStringLiteral("true"));
    source.settingsById.at(3)->setter(QStringLiteral("ymd"));
    source.setTheme(Theme(QStringLiteral("dracula")));
    source.setString(6, QStringLiteral("|"));

    Settings cloned = source.clone();
    // Different addresses are the basis for the independence tested below.
    QVERIFY(cloned.settingsById.at(59) != source.settingsById.at(59));
    QCOMPARE(cloned.getInt(59), 20);
    QCOMPARE(cloned.getBool(37), true);
    QCOMPARE(cloned.getDateOrdering(), YEAR_MONTH_DAY);
    QCOMPARE(cloned.getTheme().name, QStringLiteral("Dracula"));
    QCOMPARE(cloned.getString(6), QStringLiteral("|"));
    // Settings 6 and 7 share the name Delimiter. That 7 keeps its own comma while 6 carries the
    // bar shows that values are not matched by name.
    QCOMPARE(cloned.getString(7), QStringLiteral(","));
    // Only values travel: the clone keeps its own defaults and accessors.
    QCOMPARE(cloned.settingsById.at(59)->defaultValue, QVariant(12));

    // Independent afterwards, in both directions.
    source.setInt(59, 30);
    QCOMPARE(cloned.getInt(59), 20);
    cloned.settingsById.at(59)->setter(QStringLiteral("40"));
    QCOMPARE(source.getInt(59), 30);
    // The clone's accessors have to work on the clone's own object; had they been copied along
    // with the value, they would read and write the source.
    QCOMPARE(cloned.settingsById.at(59)->getter(), QStringLiteral("40"));
}

void TestSettings::copyOutlivesSource()
{
    // Held by a pointer so that the source can be destroyed in the middle of the test, while its
    // copy lives on.
    auto source = std::make_unique<Settings>();
    Settings copy = *source;
    source->setInt(59, 16);
    source.reset();

    QCOMPARE(copy.getInt(59), 16);
    // The accessors must not depend on the registry object in which they were made, because that
    // one no longer exists.
    copy.settingsById.at(59)->setter(QStringLiteral("18"));
    QCOMPARE(copy.getInt(59), 18);
    QCOMPARE(copy.settingsById.at(59)->getter(), QStringLiteral("18"));
    QCOMPARE(copy.getSetting(QStringLiteral("Theme"))->getter(), QStringLiteral("System"));
}

void TestSettings::deleteSettingsReleasesThisRegistry()
{
    Settings temporary;
    // Made before the deletion, so it has its own share in the settings and can show that they
    // survive.
    Settings earlierCopy = temporary;
    temporary.deleteSettings();

    QVERIFY(temporary.settings.empty());
    QVERIFY(temporary.settingsById.empty());
    QVERIFY(temporary.settingsByName.empty());
    // The two ways of asking differ on an empty registry as they do on an unknown setting: the
    // name lookup gives null, the getter throws.
    QVERIFY(!temporary.getSetting(QStringLiteral("Text Size")));
    QCOMPARE(thrownBy([&] { temporary.getInt(59); }), kInvalidKey);
    // The converter tables stay.
    QCOMPARE(temporary.textToValueConverterTable().size(), std::size_t(SETTING_DATA_TYPE_COUNT));
    QCOMPARE(temporary.valueToTextConverterTable().size(), std::size_t(SETTING_DATA_TYPE_COUNT));

    // Shared ownership: a copy made before still holds valid objects.
    earlierCopy.setInt(59, 9);
    QCOMPARE(earlierCopy.getInt(59), 9);
    QCOMPARE(earlierCopy.settings.size(), std::size_t(61));
}

// A Setting copied by value keeps accessors that act on the registry's object, not on the copy.
// Its value field is therefore a snapshot that the copy's own setter does not update.
void TestSettings::settingCopyWritesItsSource()
{
    // Declared outside the inner block so that it outlives the registry, which is destroyed at the
    // end of that block.
    Setting copy;
    {
        Settings settings;
        copy = *settings.settingsById.at(59);
        copy.setter(QStringLiteral("33"));
        QCOMPARE(settings.getInt(59), 33);
        QCOMPARE(copy.value, QVariant(12)); // the copy's own field is not the target
        QCOMPARE(copy.getter(), QStringLiteral("33"));
        QCOMPARE(copy.id, 59);
        QCOMPARE(copy.name, QStringLiteral("Text Size"));
    }
    // Once no registry holds the object, the accessors do nothing.
    copy.setter(QStringLiteral("44"));
    // The accessors do not keep the setting alive. After the registry is gone the getter gives an
    // empty text, which a caller cannot tell from a setting that is really empty.
    QCOMPARE(copy.getter(), QString());
    QCOMPARE(copy.value, QVariant(12));
}

// Adds settings whose name or id is already taken. The lookups then point to the newest object,
// while the older one is not removed.
void TestSettings::addSettingReplacesLookups()
{
    Settings settings;
    // The value comes before the default in the arguments; the two differ here so that a mix-up
    // would show below.
    Setting* added = settings.addSetting(100, QStringLiteral("Delimiter"), QStringLiteral(":"),
                                         QStringLiteral(","), COMMAND_SCOPE, STRING_TYPE, false);
    QVERIFY(added);
    QCOMPARE(settings.settings.size(), std::size_t(62));
    // The new setting goes to the end, after Theme, although its name starts with D: adding does
    // not sort the list again.
    QCOMPARE(settings.settings.back(), added);
    QCOMPARE(settings.getSetting(QStringLiteral("Delimiter")), added);
    QCOMPARE(settings.settingsById.at(100), added);
    // addSetting() leaves both accessors empty. The caller has to provide them, and calling an
    // empty std::function would throw.
    QVERIFY(!added->setter);
    QVERIFY(!added->getter);
    QCOMPARE(settings.getString(100), QStringLiteral(":"));
    QCOMPARE(settings.getDefaultValueString(100), QStringLiteral(","));

    // Here the id is taken and the name is new, so only the lookup by id changes. Two settings
    // with id 59 exist afterwards, and the older can be found only by name or in the list.
    Setting* replacement = settings.addSetting(59, QStringLiteral("Other Size"), 3, 3, GLOBAL_SCOPE,
                                               POSITIVE_INT_TYPE, true);
    QCOMPARE(settings.settingsById.at(59), replacement);
    QCOMPARE(settings.getInt(59), 3);
    // The older object stays listed and findable by its name.
    QCOMPARE(settings.getSetting(QStringLiteral("Text Size"))->id, 59);
    QVERIFY(settings.getSetting(QStringLiteral("Text Size")) != replacement);
}

void TestSettings::metaTypes()
{
    // Asked before this function puts either type into a QVariant, since finding a type by name
    // needs it to be registered already.
    QVERIFY(QMetaType::fromName("Setting").isValid());
    QVERIFY(QMetaType::fromName("Settings").isValid());

    Settings settings;
    const QVariant held = QVariant::fromValue(settings);
    // Unpacking makes another copy, and like other copies it shares the settings, so a write
    // through it reaches the original registry.
    Settings unpacked = held.value<Settings>();
    unpacked.setInt(59, 21);
    QCOMPARE(settings.getInt(59), 21); // a copy through the variant shares the objects

    // A single setting can travel in a variant too; the name shows that its fields come through.
    const QVariant oneSetting = QVariant::fromValue(*settings.settingsById.at(37));
    QCOMPARE(oneSetting.value<Setting>().name, QStringLiteral("Read-Only"));
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
