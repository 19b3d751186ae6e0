/*
 * Checks the contents and lookups of a freshly built Commands table, before any action exists.
 * Totals, sample rows and general rules are each compared with the table, and setting commands are
 * matched against the Settings registry. Each command exists twice, as a named member reached by
 * its declared position and as an element of the list sorted by name; the tests use nameToIndex
 * and orderToIndex to show that the two agree. Later tests cover lookup by name, copying, slot
 * names and use as a Qt meta type.
 */
#include "commands/Commands.h"
#include "settings/Settings.h"

#include <QtTest>

#include <set>
#include <stdexcept>

namespace {

// Copies the vector into a QStringList to use its join(); the semicolon is free to separate
// because no expected name or category contains one.
QString joined(const std::vector<QString>& texts)
{
    return QStringList(texts.begin(), texts.end()).join(QLatin1Char(';'));
}

// Shows that the setting ids run from 0 without gaps or repeats. Once sorted, each id must equal
// its index: 0, 1, 1, 3 stops at index 2 and reports "missing or repeated near 2".
QString settingIdsUsedOnce(const Commands& table)
{
    std::vector<int> ids;
    for (const Command& command : table.commands) {
        if (command.settingId != SettingId::None)
            ids.push_back(int(command.settingId));
    }
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < int(ids.size()); ++i) {
        if (ids[i] != i)
            return QStringLiteral("missing or repeated near %1").arg(i);
    }
    // With 61 ids found this gives "0-60", the text that registryFacts_data() expects.
    return QStringLiteral("0-%1").arg(int(ids.size()) - 1);
}

} // namespace

// All tests build their tables afresh, so a change made through at() in one cannot reach another.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void registryFacts_data();
    void registryFacts();
    void rows_data();
    void rows();
    void everyRowFollowsTheTableRules();
    void settingCommandsMatchTheSettingsRegistry();
    void sortedByCodeUnits();
    void indexesAgree();
    void lookups_data();
    void lookups();
    void atChangesTheElementOnly();
    void slotNames_data();
    void slotNames();
    void commandIsAMetaType();
};

// Measures the table while the rows are being built and turns each result into text, so one
// comparison in registryFacts() serves numbers and lists alike.
void TestRegistry::registryFacts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    const Commands table;
    const auto count = [&](auto predicate) {
        return QString::number(std::count_if(table.commands.begin(), table.commands.end(), predicate));
    };
    std::vector<QString> notOffered;
    std::vector<QString> categories;
    // Goes by position, so both lists come out in declaration order and not in the alphabetical
    // order of commands.
    for (int position = 0; position < Commands::Count; ++position) {
        const Command& command = table.memberAt(position);
        if (!command.showInCommandLauncher)
            notOffered.push_back(command.name);
        // A linear search keeps each category where it first appears; a set would lose that order,
        // which the expected text spells out.
        if (std::find(categories.begin(), categories.end(), command.category) == categories.end())
            categories.push_back(command.category);
    }

    QTest::newRow("commands") << QString::number(table.commands.size()) << "335";
    QTest::newRow("name index") << QString::number(table.nameToIndex.size()) << "335";
    QTest::newRow("order map") << QString::number(table.orderToIndex.size()) << "335";
    QTest::newRow("first name") << table.commands.front().name << "About";
    QTest::newRow("last name") << table.commands.back().name << "Zero-Fill Whole Numbers";
    // The command declared first, "New File", stands at index 122 of the sorted list. Adding a
    // command whose name sorts earlier shifts these three numbers.
    QTest::newRow("order map first") << QString::number(table.orderToIndex.front()) << "122";
    QTest::newRow("order map second") << QString::number(table.orderToIndex[1]) << "123";
    QTest::newRow("order map last") << QString::number(table.orderToIndex.back()) << "293";
    QTest::newRow("default shortcuts")
        << count([](const Command& c) { return !c.defaultShortcut.isEmpty(); }) << "109";
    // Counts menu texts, so "Terminal&" is included; the texts shown by the actions have one sign
    // fewer.
    QTest::newRow("mnemonics") << count([](const Command& c) { return c.menuText.contains('&'); }) << "73";
    // Matches the block of setting commands at positions 274 to 334, which is 61 rows.
    QTest::newRow("setting commands")
        << count([](const Command& c) { return c.settingId != SettingId::None; }) << "61";
    QTest::newRow("setting ids") << settingIdsUsedOnce(table) << "0-60";
    // The expected names follow declaration order, and the adjacent literals are joined by the
    // compiler, so each line but the last has to end in a semicolon.
    QTest::newRow("not in the palette")
        << joined(notOffered)
        << "Find All Matches;Replace All Matches;Command Launcher;Switch to Tab 1;Switch to Tab 2;"
           "Switch to Tab 3;Switch to Tab 4;Switch to Tab 5;Switch to Tab 6;Switch to Tab 7;"
           "Switch to Tab 8;Switch to Tab 9;Switch to Tab 10";
    QTest::newRow("categories")
        << joined(categories)
        << "File;File/Reload;File/Save Options;File/File Location Information;Edit;Data/Move;"
           "Data/Insert;Data/Transpose;Data/Case;Data/Numbers;Data/Date and Time;Data/Delete;"
           "Data/Sort;Data/Duplicate;Data/Multi-cell;Data/String Manipulation;Data/Filter;"
           "Data/Hide/Show;Data;Selection;Find;View/Grid Size;View/Headers;Tools;Go To;Preferences;"
           "Contact Us;Help;-;View;View/Table Size";
    // Counts commands with more than one alternative, not the alternatives themselves.
    QTest::newRow("alternatives")
        << count([](const Command& c) { return c.defaultShortcut.contains('|'); }) << "9";
}

void TestRegistry::registryFacts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestRegistry::rows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("required");
    QTest::addColumn<int>("excluded");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("settingId");
    QTest::addColumn<bool>("offered");

    // The command name doubles as the row's tag, so a failure names the command. Masks and ids are
    // plain integers here and are compared after a cast.
    const auto row = [](int position, const char* name, const char* category, const char* menu,
                        const char* shortcut, int required, int excluded, int scope, int setting,
                        bool offered) {
        QTest::newRow(name) << position << QString::fromLatin1(name) << QString::fromLatin1(category)
                            << QString::fromLatin1(menu) << QString::fromLatin1(shortcut) << required
                            << excluded << scope << setting << offered;
    };
    // The 61 in the setting column is SettingId::None as a number, and rows below position 274
    // carry it. A required mask of -1 has every bit set and is allowed as a special value.
    row(0, "New File", "File", "&New File", "ctrl+n", -1, 0, 0, 61, true);
    row(7, "Save Visible Data As", "File", "Save &Visible Data As", "", 0x10000, 0, 0, 61, true);
    row(11, "Close Folder", "File", "Close Folder", "ctrl+alt+w", 0x2, 0, 0, 61, true);
    row(16, "Reload File", "File/Reload", "Reload File", "", 0x80, 0x20000, 0, 61, true);
    row(34, "Cut Cell(s)", "Edit", "Cu&t Cell(s)", "ctrl+x", 0x4, 0x20000, 0, 61, true);
    // The bar separates alternatives, while a comma, as in "ctrl+g,ctrl+c", separates the steps of
    // one chord.
    row(38, "Edit Selected Cell", "Edit", "&Edit Selected Cell", "ctrl+e|f2", 0x4, 0x20 | 0x20000, 0, 61, true);
    row(39, "Stop Editing", "Edit", "&Stop Editing", "ctrl+e", 0x8, 0x20000, 0, 61, true);
    row(53, "Insert Row(s) After", "Data/Insert", "Insert Row(s) After", "ctrl+enter", 0x4, 0x20000, 0, 61, true);
    row(60, "Transpose Selected Cells", "Data/Transpose", "Transpose Selected Cells", "", 0x20, 0x20000, 0, 61,
        true);
    row(88, "Remove Selected Cells, Move Rest of Row Left", "Data/Delete",
        "Remove Selected Cells, Move Rest of Row Left", "alt+delete|alt+backspace", 0x4, 0x20000, 0, 61, true);
    row(125, "View/Edit Filter(s)", "Data/Filter", "View/Edit Filter(s)", "", 0x4 | 0x4000, 0, 0, 61, true);
    row(169, "Select Entire Table", "Selection", "Select Entire Table", "ctrl+shift+t|ctrl+a", 0x4, 0x8, 0, 61,
        true);
    row(190, "Find All Matches", "Find", "Find &All Matches", "alt+return", 0x4 | 0x200, 0, 0, 61, false);
    row(194, "Replace All Matches", "Find", "Replace A&ll Matches", "ctrl+alt+return", 0x4 | 0x200 | 0x800,
        0x20000, 0, 61, false);
    row(204, "Command Launcher", "Tools", "&Command Launcher", "ctrl+l|ctrl+shift+p", 0x1, 0, 0, 61, false);
    row(215, "Terminal", "Tools", "Terminal&", "", 0x4, 0, 0, 61, true);
    row(225, "Go to Column by Name", "Go To", "Go to Column by Name", "ctrl+g,ctrl+c", 0x1, 0, 0, 61, true);
    row(263, "Close All Files Except Current", "-", "Close All Files Except Current", "", 0x4, 0, 0, 61, true);
    row(273, "Switch to Tab 10", "-", "Switch to Tab 10", "alt+0", 0x1, 0, 0, 61, false);
    // The first setting command. From here on the rows have an id below 61 and a scope of 1 or 2.
    row(274, "Reload File with Delimiter", "File/Reload", "Reload File with Delimiter", "", 0x80, 0, 2, 7, true);
    row(277, "Set Delimiter for File Save", "File/Save Options", "Set Delimiter for File Save", "", 0x1, 0x20000, 2,
        6, true);
    row(281, "Toggle Save With Trailing Delimiters", "File/Save Options", "Toggle Save With Trailing Delimiters", "",
        0x1, 0, 1, 43, true);
    row(286, "Toggle Read-Only", "Edit", "Toggle Read-Only", "", -1, 0, 2, 37, true);
    row(293, "Toggle Show Tab Bar", "View", "Toggle Show Tab Bar", "ctrl+k,ctrl+t", -1, 0, 1, 54, true);
    row(314, "Set Minimum Number of Table Rows", "View/Table Size", "Set Minimum Number of Table Rows", "", -1,
        0x20000, 1, 27, true);
    // The last declared position, one less than the number of commands.
    row(334, "Toggle Detect Imported File Type Upon Opening File", "-",
        "Toggle Detect Imported File Type Upon Opening File", "", -1, 0, 1, 8, true);
}

void TestRegistry::rows()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, menuText);
    QFETCH(QString, shortcut);
    QFETCH(int, required);
    QFETCH(int, excluded);
    QFETCH(int, scope);
    QFETCH(int, settingId);
    QFETCH(bool, offered);

    const Commands table;
    const Command& member = table.memberAt(position);
    QCOMPARE(member.name, name);
    const Command& element = table.at(name);
    // Member and element are separate objects filled from the same row, so every field is checked
    // in both.
    for (const Command* command : {&member, &element}) {
        QCOMPARE(command->category, category);
        QCOMPARE(command->menuText, menuText);
        QCOMPARE(command->defaultShortcut, shortcut);
        // Until the user's shortcuts are applied, the current shortcut equals the default.
        QCOMPARE(command->shortcut, shortcut);
        QCOMPARE(int(command->requiredContext), required);
        QCOMPARE(int(command->excludedContext), excluded);
        QCOMPARE(command->scope, scope);
        QCOMPARE(int(command->settingId), settingId);
        QCOMPARE(command->showInCommandLauncher, offered);
        // No action may exist before createActions() has been called.
        QVERIFY(command->action == nullptr);
    }
}

// Applies to every row what rows_data() shows for a sample, so a new command that breaks a
// convention fails even without a sample row of its own.
void TestRegistry::everyRowFollowsTheTableRules()
{
    const Commands table;
    // Flags that the masks may use.
    const int usedFlags = 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x80 | 0x200 | 0x800 | 0x4000 | 0x10000 | 0x20000;
    std::set<QString> names;
    for (int position = 0; position < Commands::Count; ++position) {
        const Command& command = table.memberAt(position);
        QVERIFY2(names.insert(command.name).second, qPrintable(command.name));
        QVERIFY(!command.name.contains('&'));
        QVERIFY(command.menuText.count('&') <= 1);
        // The menu text is the name plus at most one mnemonic sign. Changing the words of one
        // without the other breaks this.
        QCOMPARE(QString(command.menuText).remove('&'), command.name);
        QCOMPARE(command.shortcut, command.defaultShortcut);
        // Default shortcuts are stored in lower case and without blanks. User input is not bound
        // to this spelling.
        QCOMPARE(command.shortcut, command.shortcut.toLower());
        QVERIFY(!command.shortcut.contains(' '));
        // The mask test leaves the bits outside the known flags, which must be zero. Since -1 has
        // all bits set it would fail that test, so it is accepted separately.
        QVERIFY(command.requiredContext == Context(-1) || (command.requiredContext & ~Context(usedFlags)) == 0);
        QCOMPARE(command.excludedContext & ~Context(usedFlags), Context(0));
        // Setting commands form one block at the end of the declaration order. An ordinary command
        // added behind them would break this boundary.
        const bool settingCommand = position >= 274;
        QCOMPARE(command.settingId != SettingId::None, settingCommand);
        if (settingCommand) {
            QCOMPARE(command.menuText, command.name);
            QVERIFY(command.scope == 1 || command.scope == 2);
        } else {
            QCOMPARE(command.scope, 0);
        }
    }
}

void TestRegistry::settingCommandsMatchTheSettingsRegistry()
{
    const Commands table;
    const Settings settings;
    for (const Command& command : table.commands) {
        if (command.settingId == SettingId::None)
            continue;
        // The setting id serves as the key into the settings registry, so command and setting must
        // agree on its number.
        const Setting* setting = settings.settingsById.at(int(command.settingId));
        QVERIFY2(command.scope == setting->scope, qPrintable(command.name));
        // The toggles are exactly the commands of the true|false settings.
        QCOMPARE(command.name.startsWith(QLatin1String("Toggle ")), setting->dataType == BOOL_TYPE);
        if (!command.name.startsWith(QLatin1String("Toggle ")))
            QVERIFY(command.name.startsWith(QLatin1String("Set ")) ||
                    command.name.startsWith(QLatin1String("Reload File with ")));
    }
}

void TestRegistry::sortedByCodeUnits()
{
    const Commands table;
    // The strict comparison rules out equal neighbours too, so it also proves that the names are
    // unique.
    for (int i = 1; i < int(table.commands.size()); ++i)
        QVERIFY(table.commands[i - 1].name < table.commands[i].name);
    // Capital letters come before small ones.
    QVERIFY(table.nameToIndex.at("Duplicate CLI Command") < table.nameToIndex.at("Duplicate Cell Contents To ..."));
    // At the first difference "U" (0x55) comes before "t" (0x74). An order that ignored case would
    // put "Go to Bottom" first.
    QVERIFY(table.nameToIndex.at("Go Up One Screen") < table.nameToIndex.at("Go to Bottom"));
}

// The name index and the order map are both made of indexes into commands, so sorting or changing
// the list without rebuilding them would make them point to the wrong rows.
void TestRegistry::indexesAgree()
{
    const Commands table;
    for (const auto& [name, index] : table.nameToIndex)
        QCOMPARE(table.commands[index].name, name);
    for (int position = 0; position < Commands::Count; ++position)
        QCOMPARE(table.commands[table.orderToIndex[position]].name, table.memberAt(position).name);
}

void TestRegistry::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contained");

    QTest::newRow("exact") << "New File" << true;
    // Lookup is by the exact name: case, mnemonic sign and trailing blanks all count.
    QTest::newRow("lower case") << "new file" << false;
    QTest::newRow("menu text") << "&New File" << false;
    QTest::newRow("trailing blank") << "New File " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("first") << "About" << true;
    QTest::newRow("last") << "Zero-Fill Whole Numbers" << true;
    QTest::newRow("row-less slot") << "Show All Hidden" << false;
}

void TestRegistry::lookups()
{
    QFETCH(QString, name);
    QFETCH(bool, contained);
    Commands table;
    // Kept for comparison, to show that a failed lookup adds nothing to the list or the index, as
    // a map's operator[] would.
    const Commands before = table;
    QCOMPARE(table.contains(name), contained);
    if (contained) {
        QCOMPARE(table.at(name).name, name);
        return;
    }
    try {
        table.at(name);
        // Reached only if at() returns for an unknown name; QFAIL then leaves the test.
        QFAIL("at() accepted an unknown name");
    } catch (const std::out_of_range& error) {
        // The wording of the exception is checked as well as its type, so changing the message in
        // at() breaks this test.
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("invalid map<K, T> key"));
    }
    QCOMPARE(table.commands.size(), before.commands.size());
    QCOMPARE(table.nameToIndex, before.nameToIndex);
}

void TestRegistry::atChangesTheElementOnly()
{
    Commands table;
    // A reference to the list element, so the change below is seen by later lookups, while the
    // member cutCells keeps its own shortcut.
    Command& cut = table.at("Cut Cell(s)");
    QCOMPARE(cut.menuText, QStringLiteral("Cu&t Cell(s)"));
    cut.shortcut = QStringLiteral("ctrl+alt+x");
    QCOMPARE(table.at("Cut Cell(s)").shortcut, QStringLiteral("ctrl+alt+x"));
    QCOMPARE(table.at("Cut Cell(s)").defaultShortcut, QStringLiteral("ctrl+x"));
    QCOMPARE(table.cutCells.shortcut, QStringLiteral("ctrl+x"));

    // A copy is independent of later changes, and self-assignment changes nothing.
    Commands copy = table;
    // Clearing the original after the copy was made shows that the two tables do not share their
    // strings or elements.
    table.at("Cut Cell(s)").shortcut.clear();
    QCOMPARE(copy.at("Cut Cell(s)").shortcut, QStringLiteral("ctrl+alt+x"));
    Commands& alias = copy;
    // The reference makes this a self-assignment without a compiler warning. The list must keep
    // its contents and its size.
    copy = alias;
    QCOMPARE(copy.at("Cut Cell(s)").shortcut, QStringLiteral("ctrl+alt+x"));
    QCOMPARE(copy.commands.size(), std::size_t(Commands::Count));
    QCOMPARE(copy.orderToIndex, table.orderToIndex);
}

void TestRegistry::slotNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("slot");

    // The slot is "command" followed by the words of the name, each with one capital. Punctuation
    // disappears, so "File's" becomes "Files", "Date/Time" becomes "DateTime" and "PDF" becomes
    // "Pdf".
    const auto row = [](const char* name, const char* slot) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(slot);
    };
    // The naming rule.
    row("New File", "commandNewFile()");
    row("Cut Cell(s)", "commandCutCells()");
    row("Open External Terminal to File's Directory", "commandOpenExternalTerminalToFilesDirectory()");
    row("Export to PDF", "commandExportToPdf()");
    row("Add or Update ID Column", "commandAddOrUpdateIdColumn()");
    row("View/Edit Filter(s)", "commandViewEditFilters()");
    row("Select Entire Row(s) (Header Excluded)", "commandSelectEntireRowsHeaderExcluded()");
    row("Toggle Auto-Fit Row Height", "commandToggleAutoFitRowHeight()");
    row("Chart - Selected Columns", "commandChartSelectedColumns()");
    row("Switch to Tab 10", "commandSwitchToTab10()");
    row("Take a Survey", "commandTakeASurvey()");
    row("Edit CLI Command", "commandEditCliCommand()");
    row("Duplicate Cell Contents To ...", "commandDuplicateCellContentsTo()");
    row("Insert Cells, Move Rest of Row Right", "commandInsertCellsMoveRestOfRowRight()");
    row("Place Current Date/Time Stamp (Now) in Selected Cells",
        "commandPlaceCurrentDateTimeStampNowInSelectedCells()");
    row("Toggle Highlight Main Selected Cell's Row", "commandToggleHighlightMainSelectedCellsRow()");
    // The seven exceptions.
    row("Import from JSON or XML", "commandImport()");
    row("Export to JSON or XML", "commandExport()");
    row("Clear Cell Contents", "commandClearCellContentsNavigate()");
    row("Find", "commandFindPrompt()");
    row("Find Previous Match", "commandFindPrevMatch()");
    row("Replace", "commandReplacePrompt()");
    // The rule would give "commandSetMinimumFileSizeForReadOnlyModeQueryMb()"; the actual slot
    // shortens "Minimum" and leaves out "for".
    row("Set Minimum File Size for Read-Only Mode Query (MB)", "commandSetMinFileSizeReadOnlyModeQueryMb()");
}

void TestRegistry::slotNames()
{
    QFETCH(QString, name);
    QFETCH(QString, slot);
    const Commands table;
    // Searches by position because slotSignature() takes one. The index from nameToIndex belongs
    // to the sorted list and would pick another command's slot.
    for (int position = 0; position < Commands::Count; ++position) {
        if (table.memberAt(position).name == name) {
            QCOMPARE(QString::fromLatin1(Commands::slotSignature(position)), slot);
            return;
        }
    }
    // Without this a misspelt name in the data would pass, since nothing would have been compared.
    QFAIL("no such command");
}

void TestRegistry::commandIsAMetaType()
{
    Commands table;
    // Looking up by name finds only types already registered. This has to come before
    // qMetaTypeId(), which registers the type itself and would hide a missing registration.
    const int id = QMetaType::fromName("Command").id();
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<Command>());
    // Passing the command through a QVariant and back shows that its fields survive the copy.
    const QVariant value = QVariant::fromValue(table.at("New File"));
    QCOMPARE(value.value<Command>().menuText, QStringLiteral("&New File"));

    const Command blank;
    QVERIFY(blank.name.isEmpty() && blank.category.isEmpty() && blank.shortcut.isEmpty() &&
            blank.defaultShortcut.isEmpty() && blank.menuText.isEmpty());
    // The number behind SettingId::None, so a default-constructed command is not taken for a
    // setting command.
    QCOMPARE(int(blank.settingId), 61);
    QVERIFY(blank.action == nullptr);
}

// The .moc file below supplies the meta-object code for TestRegistry, which is defined in this
// source file.
QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
