/*
 * Builds main windows through fixtures and checks what a user meets around the grid: the menu bar,
 * the right-click menus, the recent-files list and the title bar with its caption buttons. The
 * helpers at the top flatten menus, titles, colours and visible texts into strings, lists or maps,
 * which the tests compare with literals or with a snapshot taken earlier. A slot whose name ends
 * in _data fills a table, and the slot of the same name without that ending runs once for each
 * row. The language tests hold a FakeTranslator in an inner scope, so the window is retranslated
 * once while it lives and again after it has gone. The colour tests depend on call order, because
 * applying the theme or changing the active state discards a colour set before it.
 */
#include "mainwindow/TitleBarWidgets.h"
#include "mainwindow/workspace/RecentFiles.h"
#include "support/FakeTranslator.h"
#include "widgets/ColorUtils.h"
#include "widgets/TitleBarButton.h"
#include "view/FrozenTableView.h"
#include "window_helpers.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace windowtest;

namespace {

// A menu as one line: entries by command name joined with "; ", "-" for a separator,
// "[Title: entries]" for a submenu and "[Title]" for the recent-files submenu.
QString outline(QMenu* menu, const MainWindow* window)
{
    // Items are collected in menu order and joined at the end, so a moved separator or entry
    // changes the string as much as a missing one does. The function calls itself for submenus,
    // which nests the brackets to whatever depth the menu has.
    QStringList items;
    for (QAction* action : menu->actions()) {
        // Separators have to be tested first, since they carry no command name and would otherwise
        // fall through to the registry lookup below.
        if (action->isSeparator()) {
            items << QStringLiteral("-");
        } else if (QMenu* sub = action->menu()) {
            // The property holds the untranslated title with its accelerator, such as "&Move", so
            // the outline stays the same when the shown titles are translated or stripped.
            const QString title = action->property("originalText").toString();
            if (sub == window->recentFilesMenu())
                items << QStringLiteral("[%1]").arg(title);
            else
                items << QStringLiteral("[%1: %2]").arg(title, outline(sub, window));
        } else {
            // An entry is looked up by name and compared by address. An action that merely has the
            // same name comes out as "?New File" instead of "New File", which makes the comparison
            // with the expected text fail and shows which entry is wrong.
            const QString name = action->property("originalName").toString();
            // The entry is the registry's own action for that command.
            items << (window->windowCommands().at(name).action == action ? name : QStringLiteral("?") + name);
        }
    }
    // A menu without actions gives an empty string, so an empty submenu would read "[Title: ]".
    return items.join(QStringLiteral("; "));
}

// Collects the menus in the order of the bar, which the tests rely on when they address them by
// position: 0 is File, 1 is Edit and 4 is Find.
QList<QMenu*> topMenus(MainWindow* window)
{
    QList<QMenu*> menus;
    for (QAction* action : window->windowMenuBar()->actions()) {
        // Actions of the bar that open no menu are left out, so the positions count menus and not
        // actions.
        if (action->menu())
            menus << action->menu();
    }
    return menus;
}

// Gives the titles as shown at the moment of the call, including any accelerator, unlike
// outline(), which reads the stored originals.
QStringList topTitles(MainWindow* window)
{
    QStringList titles;
    for (QMenu* menu : topMenus(window))
        titles << menu->title();
    return titles;
}

// The colour of the menu bar's items: its own style sheet's, else the title bar's rule for them.
QColor menuBarTextColor(MainWindow* window)
{
    // Matches only six lowercase hex digits followed by a semicolon, the form that QColor::name()
    // writes. From "QMenuBar::item {color: #ff0000;}" it captures "#ff0000".
    const QRegularExpression own(QStringLiteral("color: (#[0-9a-f]{6});"));
    const QRegularExpressionMatch match = own.match(window->windowMenuBar()->styleSheet());
    if (match.hasMatch())
        return QColor(match.captured(1));
    // The brace is escaped because it would otherwise be read as regular expression syntax. If
    // this rule is absent as well, the capture is empty and the returned colour is invalid, so a
    // comparison with a real colour fails.
    const QRegularExpression rule(QStringLiteral("QMenuBar::item \\{color: (#[0-9a-f]{6});"));
    return QColor(rule.match(window->titleBar()->styleSheet()).captured(1));
}

// The texts the window shows or tells, by the object that holds them, but for the menu titles
// (which a retranslation strips of their accelerators): the menus' entries, the command actions,
// the labels and buttons with their tool tips.
QMap<const QObject*, QString> windowTexts(MainWindow* window)
{
    // The object's address is the key, which lets a test match the same entry, label or button
    // across two snapshots even though its text has changed in between. Each value starts with the
    // kind of object, so a failed comparison tells what differed.
    QMap<const QObject*, QString> texts;
    // The lambda calls itself for submenus, so it needs a named std::function captured by
    // reference; a lambda held in auto could not refer to itself in this way.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu())
                walk(sub);
            else if (!action->isSeparator())
                texts[action] = QStringLiteral("entry:") + action->text();
        }
    };
    // The menus come before the commands on purpose. An action that is both a menu entry and a
    // command is written twice under one key, and the later write wins, so Undo ends up as
    // "command:&Undo" and not as "entry:&Undo".
    for (QMenu* menu : topMenus(window))
        walk(menu);
    // Reaches the commands that no menu holds as well, such as the tab switches, which the walk
    // above cannot find.
    for (const Command& command : window->windowCommands().commands) {
        if (command.action)
            texts[command.action] = QStringLiteral("command:") + command.action->text();
    }
    // findChildren searches the whole tree below the window, so labels nested inside panels and
    // the title bar are included too.
    for (QLabel* label : window->findChildren<QLabel*>())
        texts[label] = QStringLiteral("label:") + label->objectName() + QLatin1Char('=') + label->text();
    // Text and tool tip share one value, separated by "|", so a change in either of them shows up
    // as a difference.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts[button] = QStringLiteral("button:") + button->objectName() + QLatin1Char('=') + button->text()
                        + QLatin1Char('|') + button->toolTip();
    return texts;
}

// Gives one path per action in menu order, which makes the list directly comparable with the
// window's recentFilepaths().
QStringList menuPaths(QMenu* menu)
{
    QStringList paths;
    for (QAction* action : menu->actions())
        paths << RecentFiles::pathOfAction(action);
    return paths;
}

// canonicalFilePath() resolves symbolic links and relative parts, and gives an empty string for a
// file that does not exist. The file must therefore be written before its path is passed here.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// Qt Test runs the private slots as tests. They share no members: each test creates its own window
// fixture, so one test's open files, colours or language settings are not carried over in that
// window.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and fixes the default locale, so that results do not vary with
    // the regional settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Has one row per top menu, with the expected contents in the notation of outline(). Moving,
    // renaming or adding an entry in the window's menus means changing the matching string here.
    void menuBarHoldsTheTree_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("entries");
        // "[Open &Recent File]" stands without entries because that submenu's contents depend on
        // the files opened, while the other submenus are spelled out in full.
        QTest::newRow("&File") << QStringLiteral("&File")
            << QStringLiteral(
               "New File; New Window; Open File; Open Folder; [Open &Recent File]; -; Save File; Save File As; "
               "Save Visible Data As; Save All Files; -; Close File; Close All Files; Close Folder; -; Print; -; "
               "Import from JSON or XML; Export to JSON or XML; Export to PDF; [Reload: Reload File; "
               "Reload File with Different Parameters; Reload File with Delimiter; Reload File with Encoding; "
               "Reload File with Parsing Standard]; [Save Options: Set Parameters for File Save; "
               "Set Delimiter for File Save; Set Line Ending for File Save; Set Encoding for File Save; "
               "Set Parsing Standard for File Save; -; Toggle Save With Trailing Delimiters]; "
               "[File Location Information: Copy File Path to Clipboard; Copy Folder Path to Clipboard; "
               "Copy File Name to Clipboard]; -; Merge Files; Split File; -; Duplicate File; Move File; "
               "Rename File; Delete File; -; Show File in File System; Open External Terminal to File's Directory; "
               "-; Set Behavior When File Is Changed Externally; Set Text Editor; Open File in Text Editor; "
               "Toggle Save After Each Edit; Toggle Remove Extraneous Rows/Columns on File Save; -; Exit");
        QTest::newRow("&Edit") << QStringLiteral("&Edit")
            << QStringLiteral(
               "Undo; Redo; -; Cut Cell(s); Copy Cell(s); Copy Cell(s) with Header; Paste Cell(s); -; "
               "Edit Selected Cell; Stop Editing; -; Toggle Read-Only; "
               "Set Minimum File Size for Read-Only Mode Query (MB); "
               "Toggle Retain Sort and Filters Upon File Refresh; "
               "Toggle Let Editor Pane Consume Navigation Keystrokes");
        QTest::newRow("&Data") << QStringLiteral("&Data")
            << QStringLiteral(
               "[&Move: Move Cell Contents Up; Move Cell Contents Down; Move Cell Contents Left; "
               "Move Cell Contents Right; -; Move Row(s) Up; Move Row(s) Down; Move Column(s) Left; "
               "Move Column(s) Right; -; Move Cell Contents To ...; Move Row(s) Just Above Row ...; "
               "Move Column(s) to the Left of Column ...]; [&Insert: Insert Row(s) Before; Insert Column(s) Before; "
               "Insert Row(s) After; Insert Column(s) After; Insert Row(s) Before Multiple Times; "
               "Insert Column(s) Before Multiple Times; -; Insert Cells, Move Rest of Row Right; "
               "Insert Cells, Move Rest of Column Down]; [&Transpose: Transpose Table; Transpose Selected Cells]; "
               "[&Case: Upper Case; Lower Case; Title Case; Upper Camel Case; Lower Camel Case; Upper Snake Case; "
               "Lower Snake Case; Convert to Acronym]; [&Numbers: Zero-Fill Whole Numbers; Convert Number Format; "
               "Remove Leading Zeros; Random Integers in Selected Cells; "
               "Random Decimals (Floats) in Selected Cells; Set Number of Decimals; Set Number Format]; "
               "[&Date and Time: Convert Date/Time Format; Place Current Date/Time Stamp (Now) in Selected Cells; "
               "Set Date Ordering]; [De&lete: Clear Cell Contents; Remove Row(s); Remove Column(s); -; "
               "Remove Duplicate Row(s); Remove Duplicate Column(s); "
               "Remove Duplicate Rows (Based on Selected Columns Only); "
               "Remove Duplicate Columns (Based on Selected Rows Only); -; Remove Empty Row(s); "
               "Remove Empty Column(s); Remove Empty Rows (Based on Selected Columns Only); "
               "Remove Empty Columns (Based on Selected Rows Only); Remove Selected Cells, Move Rest of Row Left; "
               "-; Remove Selected Cells, Move Rest of Column Up; Remove Selected Cells and the Rest of Their Rows; "
               "Remove Selected Cells and the Rest of Their Columns; -; Remove All Filtered Out and Hidden Data]; "
               "[&Sort: Sort Selected Column - Ascending; Sort Selected Column - Descending; -; "
               "Sort Selected Row - Ascending; Sort Selected Row - Descending; "
               "Sort Selected Cells Horizontally - Ascending; Sort Selected Cells Horizontally - Descending; -; "
               "Sort Selected Cells Vertically - Ascending; Sort Selected Cells Vertically - Descending; -; "
               "Toggle Case Sensitive Sorting]; [Du&plicate: Duplicate Cell Contents To ...; "
               "Duplicate Selected Cell Contents Up; Duplicate Selected Cell Contents Down; "
               "Duplicate Selected Cell Contents Left; Duplicate Selected Cell Contents Right; Duplicate Row(s); "
               "Duplicate Column(s); Duplicate Row(s) Multiple Times; Duplicate Column(s) Multiple Times]; "
               "[&Multi-cell: Copy Main Cell Contents to All Selected Cells; Fill Selected Cells with Series; -; "
               "Reshape Selected Cells Row-Wise; Reshape Selected Cells Column-Wise]; "
               "[St&ring Manipulation: Join Selected Cells Horizontally; Join Selected Cells Vertically; "
               "Join Selected Cells Horizontally, Move Rest of Row Left; -; Split Selected Cells Horizontally; "
               "Split Selected Cells Vertically; Split Selected Cells Horizontally, Move Rest of Row Right; -; "
               "Keep Only Left Part of Selected Cells; Keep Only Middle Part of Selected Cells; "
               "Keep Only Right Part of Selected Cells]; [&Filter: Add Filter; Add Filter with Regular Expressions; "
               "View/Edit Filter(s); -; Filter Selected Row; Filter Selected Column; "
               "Filter Selected Row with Regular Expressions; Filter Selected Column with Regular Expressions; -; "
               "Filter Selected Row(s) with Selected Cell Contents; "
               "Filter Selected Column(s) with Selected Cell Contents; Select Values in Selected Column to Filter; "
               "-; Remove Individual Filter(s); Remove All Filters; -; Refresh Filters]; "
               "[&Hide/Show: Hide Selected Row(s); Hide Selected Column(s); Hide All But Selected Row(s); "
               "Hide All But Selected Column(s); Hide Empty Row(s); Hide Empty Column(s); -; "
               "Show All Hidden Row(s); Show All Hidden Column(s); Show Hidden Row(s) in Selection; "
               "Show Hidden Column(s) in Selection; Show Empty Row(s); Show Empty Column(s)]; -; "
               "Prepend Cell Contents; Append Cell Contents; Trim Selected Cell(s); "
               "Remove Extraneous Rows and Columns; Add or Update ID Column");
        QTest::newRow("&Selection") << QStringLiteral("&Selection")
            << QStringLiteral(
               "Select Up; Select Down; Select Left; Select Right; -; Select Up by a Block; Select Down by a Block; "
               "Select Left by a Block; Select Right by a Block; -; Select Up to Top of Column (Header Excluded); "
               "Select Down to Bottom of Column; Select Left To Start of Row (Header Excluded); "
               "Select Right to End of Row; -; Select Entire Column(s); Select Entire Column(s) (Header Excluded); "
               "Select Entire Row(s); Select Entire Row(s) (Header Excluded); Select Entire Table; -; "
               "Move Selection Up; Move Selection Down; Move Selection Left; Move Selection Right; -; "
               "Move Selection Up by a Block; Move Selection Down by a Block; Move Selection Left by a Block; "
               "Move Selection Right by a Block; -; Invert Selection by Rows (Header Excluded); "
               "Invert Selection by Columns (Header Excluded); -; Select Duplicate Row(s); "
               "Select Duplicate Column(s); Select From Main Cell To ...; "
               "Select Duplicate Rows (Based on Selected Columns Only); "
               "Select Duplicate Columns (Based on Selected Rows Only); -; Add Next Match to Selection; "
               "Select All Matches");
        QTest::newRow("Fi&nd") << QStringLiteral("Fi&nd")
            << QStringLiteral(
               "Find; Find Next Match; Find Previous Match; Find All Matches; -; Replace; Replace Next Match; "
               "Replace Previous Match; Replace All Matches");
        QTest::newRow("&View") << QStringLiteral("&View")
            << QStringLiteral(
               "Toggle Show Tab Bar; Toggle Show Side Bar; Toggle Show Utilities Panel; "
               "Toggle Show Side Bar Open Files; Toggle Show Side Bar Folders; Toggle Show Row Labels; "
               "Toggle Show Column Labels; Toggle Show Editor Pane; -; Set First Row Index; Set First Column Index; "
               "Toggle Represent Columns as Letters; Set Font; Set Text Size; Set Theme; "
               "Toggle Shade Every Other Row; Toggle Shade Every Other Column; "
               "Toggle Highlight Main Selected Cell's Row; Toggle Highlight Main Selected Cell's Column; "
               "Toggle Snap to Row After Scrolling; Toggle Snap to Column After Scrolling; Set Language; -; "
               "[&Table Size: Set Minimum Number of Table Rows; Set Minimum Number of Table Columns; "
               "Set Number of Buffer Rows; Set Number of Buffer Columns]; [&Grid Size: Set Selected Row Height(s); "
               "Set Selected Column Width(s); Set Default Row Height; Set Default Column Width; "
               "Set Maximum Row Height for Auto-Fit; Set Maximum Column Width for Auto-Fit; "
               "Toggle Auto-Fit Row Height; Toggle Auto-Fit Column Width]; "
               "[&Headers: Set Header Rows to Selected Row; Set Header Columns to Selected Column; "
               "Set Headers to Selected Cell; Set Number of Header Rows; Set Number of Header Columns; -; "
               "Remove Header Rows; Remove Header Columns; Remove All Headers; -; Toggle Highlight Header Rows; "
               "Toggle Highlight Header Columns; -; Toggle Freeze Header Rows; Toggle Freeze Header Columns; "
               "Toggle Freeze Header Rows and Columns]");
        QTest::newRow("&Tools") << QStringLiteral("&Tools")
            << QStringLiteral(
               "Command Launcher; -; Open File Analysis Window; Statistics - Selected Columns; "
               "Statistics - All Columns; Statistics - Selected Cells; Statistics - Selected Cells by Columns; "
               "Column Analysis - Selected Columns; Column Analysis - All Columns; Unique Values - Selected Column; "
               "Pivot Table - Selected Columns; Chart - Selected Columns; -; Toggle Show Bottom Panel; Terminal; -; "
               "Column Lookup; Compare and Reconcile Columns; Add CLI Command; Edit CLI Command; Run CLI Command; "
               "Remove CLI Command; -; Duplicate CLI Command");
        QTest::newRow("&Go To") << QStringLiteral("&Go To")
            << QStringLiteral(
               "Go to File; Go to Cell; Go to Column by Name; -; Switch to Tab on the Right; "
               "Switch to Tab on the Left; -; Scroll Up One Screen; Scroll Down One Screen; Scroll Left One Screen; "
               "Scroll Right One Screen; Scroll to Top; Scroll to Bottom; Scroll to Far Left; Scroll to Far Right; "
               "-; Go Up One Screen; Go Down One Screen; Go Left One Screen; Go Right One Screen; Go to Top; "
               "Go to Bottom; Go to Far Left; Go to Far Right; -; Follow Selected Hyperlink(s); "
               "Email Selected Email Addresses; Web Search for Selected Terms; "
               "Web Search for Selected Places in Map; Set Search Engine; Set Online Map");
        QTest::newRow("&Preferences") << QStringLiteral("&Preferences")
            << QStringLiteral(
               "Preferences; -; Edit Settings; Edit Keyboard Shortcuts; Edit File Extension Options; -; "
               "Open Preference File Folder");
        QTest::newRow("Contact &Us") << QStringLiteral("Contact &Us")
            << QStringLiteral(
               "Report a Bug; Request a Feature; Take a Survey; General Feedback/Questions");
        QTest::newRow("&Help") << QStringLiteral("&Help")
            << QStringLiteral(
               "Documentation; Open Tutorial; Restore Tutorial to Default; -; About; Check for Updates; "
               "View Changelog");
    }
    // Finds the menu by its original title and then compares the shown title separately, so a
    // wrong title and a missing menu fail at different checks.
    void menuBarHoldsTheTree()
    {
        QFETCH(QString, title);
        QFETCH(QString, entries);
        WindowFixture f;
        // Stays null when no title matches. QVERIFY returns from the test in that case, before the
        // pointer is used.
        QMenu* found = nullptr;
        for (QMenu* menu : topMenus(f.window)) {
            if (menu->menuAction()->property("originalText").toString() == title)
                found = menu;
        }
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QCOMPARE(outline(found, f.window), entries);
    }

    // Complements menuBarHoldsTheTree, which looks at one menu at a time and so would not notice
    // an extra top menu or a changed order.
    void menuBarCountsAndOrder()
    {
        WindowFixture f;
        QCOMPARE(topTitles(f.window),
                 QStringList({"&File", "&Edit", "&Data", "&Selection", "Fi&nd", "&View", "&Tools", "&Go To",
                              "&Preferences", "Contact &Us", "&Help"}));
        // 11 top menus and 20 submenus, the recent files among them.
        QCOMPARE(f.window->titleBarPart().menus().size(), 31);
        // The 20 submenus are 4 under File, 13 under Data and 3 under View. The recent-files menu
        // is one of File's four and has to be registered like the others.
        QVERIFY(f.window->titleBarPart().menus().contains(f.window->recentFilesMenu()));
        QCOMPARE(f.window->windowMenuBar()->font().family(), QStringLiteral("Lucida Sans Unicode"));
        QCOMPARE(f.window->windowMenuBar()->font().pointSize(), 9);
    }

    // Splits the commands into those with a menu entry and those without, and checks that the two
    // groups add up to the full count.
    void commandsOutsideTheMenusKeepTheirShortcuts()
    {
        WindowFixture f;
        // Three names here and the ten tab switches added below make 13 commands that live on the
        // window alone. A command newly left out of the menus has to be added to this list, or the
        // total at the end no longer agrees.
        QStringList window_only{"Close All Files Except Current", "Toggle Enable Check for Updates",
                                "Toggle Detect Imported File Type Upon Opening File"};
        for (int tab = 1; tab <= 10; ++tab)
            window_only << QStringLiteral("Switch to Tab %1").arg(tab);
        // An action knows the objects it was added to, so one QMenu among them is enough to prove
        // that it has an entry. Being added to the window itself does not count.
        const auto in_a_menu = [](QAction* action) {
            const QList<QObject*> owners = action->associatedObjects();
            return std::any_of(owners.begin(), owners.end(), [](QObject* o) { return qobject_cast<QMenu*>(o); });
        };
        for (const QString& name : window_only) {
            QAction* action = f.action(name);
            // A QAction's shortcut works only while the action belongs to a widget. With no menu
            // to hold these actions, they have to be added to the window directly.
            QVERIFY2(f.window->actions().contains(action), qPrintable(name));
            QVERIFY2(!in_a_menu(action), qPrintable(name));
        }
        // Its submenu stands for "Open Recent File".
        QVERIFY(!in_a_menu(f.action("Open Recent File")));
        // Every other command has its entry.
        int in_menus = 0;
        for (const Command& command : f.window->windowCommands().commands)
            in_menus += in_a_menu(command.action) ? 1 : 0;
        // The 1 is "Open Recent File", represented by its submenu, and the rest are the 13 names
        // above, so Commands::Count - 14 commands must be found in menus. An action that sits in
        // several menus is still counted once.
        QCOMPARE(in_menus, Commands::Count - 1 - int(window_only.size()));
    }

    // Goes through the entry itself and not through the command registry, which shows that the
    // action in the menu is wired to its command.
    void menuEntryRunsItsCommand()
    {
        WindowFixture f;
        QMenu* file = topMenus(f.window).first();
        const int before = f.tableCount();
        // Only the direct entries of File are searched. The count below must rise by exactly one,
        // so it fails when the entry does nothing and also when the command runs twice.
        for (QAction* action : file->actions()) {
            if (action->property("originalName").toString() == QLatin1String("New File"))
                action->trigger();
        }
        QCOMPARE(f.tableCount(), before + 1);
    }

    // A right click on the grid, a header or a frozen band pops up that place's menu, made of
    // the window's own command actions.
    void rightClickMenusHoldTheWindowsCommands_data()
    {
        // The second column is only the beginning of the expected menu; what follows after it is
        // not compared. The frozen band shares the grid's text because both must offer the same
        // menu at the start.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("start");
        const QString grid = QStringLiteral("Edit Selected Cell; Append Cell Contents; Clear Cell Contents; -; "
                                            "Cut Cell(s); Copy Cell(s); Paste Cell(s); -; Insert Row(s) Before");
        QTest::newRow("grid") << "grid" << grid;
        QTest::newRow("frozen band") << "frozen band" << grid;
        QTest::newRow("column header") << "column header"
                                       << "Cut Cell(s); Copy Cell(s); Paste Cell(s); -; Move Column(s) Left";
        QTest::newRow("row header") << "row header" << "Cut Cell(s); Copy Cell(s); Paste Cell(s); -; Move Row(s) Up";
    }

    // Sends a real context menu event to the chosen place and reads the popup that opens. The grid
    // and the band need a point inside a cell, while the headers need one inside a section, hence
    // the two branches.
    void rightClickMenusHoldTheWindowsCommands()
    {
        QFETCH(QString, place);
        QFETCH(QString, start);
        GridFixture f(QStringLiteral("menus.csv"), QStringLiteral("h0,h1|a0,a1|b0,b1"), 1);
        // Freezing the header rows is what makes the frozen band appear; without it the visibility
        // check for that place could not pass.
        f.view->setFreezeHeaderRows(true, false);
        QAbstractScrollArea* area = f.view;
        QPoint pos;
        if (place == QLatin1String("grid") || place == QLatin1String("frozen band")) {
            AbstractTableView* grid = f.view;
            if (place == QLatin1String("frozen band"))
                grid = f.view->horizontalFrozenView();
            QVERIFY(grid->isVisible());
            // The search runs from the last row upward and stops at the first row that is not
            // hidden and has a valid rectangle. In a view of three rows that hides rows 1 and 2,
            // it skips both and settles on row 0. If none qualifies, the rectangle stays invalid
            // and the check below ends the test.
            const int last = grid->model()->rowCount() - 1;
            QRect cell;
            for (int row = last; row >= 0 && !cell.isValid(); --row) {
                if (!grid->isRowHidden(row))
                    cell = grid->visualRect(grid->viewIndex(row, 0));
            }
            QVERIFY(cell.isValid());
            area = grid;
            pos = cell.center();
        } else {
            QHeaderView* header = place == QLatin1String("column header") ? f.view->horizontalHeader()
                                                                            : f.view->verticalHeader();
            int section = 0;
            // Hidden sections have no width or height to click on, so the first shown section is
            // used.
            while (header->isSectionHidden(section))
                ++section;
            // Aims at the middle of the section, away from its edges, where a header has its
            // resize handles. A section at position 40 with size 100 gives 90.
            const int at = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            area = header;
            // The computed coordinate runs along the header, which is x for columns and y for
            // rows. The other coordinate is 2 pixels in from the edge, enough to be inside the
            // header.
            pos = header->orientation() == Qt::Horizontal ? QPoint(at, 2) : QPoint(2, at);
        }
        // A scroll area receives mouse and context menu events through its viewport, so both the
        // position and the receiver are the viewport's. The global position is mapped from the
        // same point, to keep the two in agreement.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, area->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(area->viewport(), &event);
        // sendEvent() returns only after the event has been handled, so the popup must already be
        // open here. A menu that ran its own blocking loop would keep the test from reaching this
        // line.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The entries are read into a string before the menu is closed, so the comparison below no
        // longer needs the menu, and a failed comparison leaves no popup open for the next row.
        const QString entries = outline(menu, f.window);
        menu->close();
        QVERIFY2(entries.startsWith(start), qPrintable(entries));
    }

    // Covers three cases of retranslateMenu(): a title known with its accelerator, one known only
    // without it, and one not known at all. It also checks that command texts stay as they were,
    // although their entries sit in the menus being walked.
    void retranslationWalksTitlesButNotCommands()
    {
        WindowFixture f;
        // Kept from before the walk, as the reference for the check that command actions are left
        // alone.
        const QString undo_text = f.action("Undo")->text();
        {
            // "Find" is known only without its accelerator.
            FakeTranslator german({{"MainWindow|&Edit", "&Bearbeiten"},
                                   {"MainWindow|Find", "Suchen"},
                                   {"MainWindow|Reload", "Neu laden"},
                                   {"MainWindow|(none)", "(keine)"}});
            for (QMenu* menu : topMenus(f.window))
                f.window->retranslateMenu(menu);
            // "&Edit" is found as it stands. "Fi&nd" has no translation of its own, but "Find" has
            // one, so the result is "Suchen". "&File" is known in neither form and is shown as
            // plain "File".
            const QStringList titles = topTitles(f.window);
            QCOMPARE(titles.at(0), QStringLiteral("File"));
            QCOMPARE(titles.at(1), QStringLiteral("&Bearbeiten"));
            QCOMPARE(titles.at(4), QStringLiteral("Suchen"));
            // The submenu is looked up by its stored original text, because its shown title has
            // already changed by now.
            QMenu* reload = nullptr;
            for (QAction* action : topMenus(f.window).first()->actions()) {
                if (action->property("originalText").toString() == QLatin1String("Reload"))
                    reload = action->menu();
            }
            QVERIFY(reload);
            QCOMPARE(reload->title(), QStringLiteral("Neu laden"));
            // The empty recent list's placeholder is translated too.
            QCOMPARE(f.window->recentFilesMenu()->actions().value(0)->text(), QStringLiteral("(keine)"));
            // The menu walk changes titles and the placeholder only. The texts of command actions
            // follow setLanguage() instead, as builtWindowShowsTheTextsOfARetranslation shows.
            QCOMPARE(f.action("Undo")->text(), undo_text);
        }
        // Back in English: without a translation the titles keep no accelerator.
        for (QMenu* menu : topMenus(f.window))
            f.window->retranslateMenu(menu);
        // The shown title has lost its accelerator, but the stored original must still be "&Edit".
        // If it were overwritten with the shown text, a later language switch could no longer find
        // a translation listed under "&Edit".
        QCOMPARE(topTitles(f.window).at(1), QStringLiteral("Edit"));
        QCOMPARE(topTitles(f.window).at(4), QStringLiteral("Find"));
        QCOMPARE(topMenus(f.window).at(1)->menuAction()->property("originalText").toString(), QStringLiteral("&Edit"));
    }

    // The language switch retitles the menus of the bar the window shows (in its title bar).
    void languageSwitchRetitlesTheShownMenus()
    {
        // Uses setLanguage(), the full path of a language switch, where the test before calls
        // retranslateMenu() on the menus by itself.
        WindowFixture f;
        {
            // The translator has to exist before setLanguage() is called, since the titles are
            // looked up during that call.
            FakeTranslator german({{"MainWindow|&Data", "Da&ten"}, {"MainWindow|&Hide/Show", "&Aus-/Einblenden"}});
            f.window->setLanguage(LANGUAGE_GERMAN);
            // Reads the actions of the visible bar directly, so the test fails if the switch
            // retitles menus other than those shown there.
            const QList<QAction*> bar = f.window->windowMenuBar()->actions();
            const auto data = std::find_if(bar.begin(), bar.end(), [](QAction* a) { return a->text() == "Da&ten"; });
            // The iterator is dereferenced below, so a title that was not found has to end the
            // test here.
            QVERIFY(data != bar.end());
            QStringList submenus;
            for (QAction* action : (*data)->menu()->actions())
                if (action->menu())
                    submenus << action->text();
            QVERIFY2(submenus.contains(QStringLiteral("&Aus-/Einblenden")), qPrintable(submenus.join(", ")));
        }
        // Runs after the inner scope has ended, so the switch back takes place without the German
        // translator.
        f.window->setLanguage(LANGUAGE_ENGLISH);
    }

    // The two rows cover two ways of starting a window, with an untitled table or with files to be
    // opened afterwards, as these can build different parts.
    void builtWindowShowsTheTextsOfARetranslation_data()
    {
        QTest::addColumn<bool>("filesFollow");
        QTest::newRow("untitled table") << false;
        QTest::newRow("files follow") << true;
    }

    // The actions of a window built in English are not retranslated: its texts must already be
    // those that a switch to another language and back to English gives.
    void builtWindowShowsTheTextsOfARetranslation()
    {
        // Takes a snapshot of the texts as built, switches to German and back, and takes another.
        // A difference means that some text is built in one way and retranslated in another.
        QFETCH(bool, filesFollow);
        WindowFixture f(filesFollow ? WindowStart::FilesFollow : WindowStart::UntitledTable);
        if (filesFollow)
            QVERIFY(f.window->openFiles({f.write("a.csv", "x,y\n1,2\n")}));
        // Lets queued events run first, so that work postponed during the start is finished before
        // the snapshot is taken.
        QCoreApplication::processEvents();
        const QMap<const QObject*, QString> built = windowTexts(f.window);
        // Confirms that the snapshot really holds the command actions, and under the "command:"
        // prefix. An empty map would pass the loop at the end without comparing anything.
        QCOMPARE(built.value(f.action("Undo")), QStringLiteral("command:&Undo"));

        {
            // The translation is listed under "Undo" and has no accelerator, yet the action must
            // read "&Rückgängig", so commands are looked up without the mark and get it
            // afterwards. This check also proves that the texts changed, without which the way
            // back would show nothing.
            FakeTranslator german({{"Commands|Undo", "Rückgängig"}});
            f.window->setLanguage(LANGUAGE_GERMAN);
            QCOMPARE(f.action("Undo")->text(), QStringLiteral("&Rückgängig"));
        }
        f.window->setLanguage(LANGUAGE_ENGLISH);
        // Parts the retranslation makes (a panel's page) have no text to compare with.
        const QMap<const QObject*, QString> retranslated = windowTexts(f.window);
        // Only the first snapshot is walked, so objects created since then are ignored, while one
        // that has disappeared fails the contains() check. The keys serve as addresses only and
        // are not dereferenced, so a deleted object does no harm here.
        for (auto it = built.begin(); it != built.end(); ++it) {
            QVERIFY2(retranslated.contains(it.key()), qPrintable(it.value()));
            QCOMPARE(it.value(), retranslated.value(it.key()));
        }
    }

    // In an action's text a single "&" marks an accelerator and "&&" shows a literal one, so
    // "a&b.csv" has to be written as "a&&b.csv". Stripping accelerators during a retranslation
    // could damage that text, and this test guards against it.
    void recentFileWithAmpersandSurvivesLanguageChanges()
    {
        WindowFixture f;
        const QString path = f.write("a&b.csv", "x,y\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        QMenu* recent = f.window->recentFilesMenu();
        // value(0) gives a null pointer for an empty menu, which the next check catches, where
        // at(0) would be out of range.
        QAction* entry = recent->actions().value(0);
        QVERIFY(entry);
        // The path kept with the action holds the plain "&" of the file name, independent of the
        // doubled one in the shown text.
        QCOMPARE(RecentFiles::pathOfAction(entry), canonical(path));
        QVERIFY(entry->text().endsWith(QStringLiteral("a&&b.csv")));
        {
            // The translator knows nothing of the file name. What matters is that the menus are
            // walked twice, once with a translator and once without, as each walk is a chance to
            // drop or double the ampersand.
            FakeTranslator other({{"MainWindow|&File", "&Datei"}});
            for (QMenu* menu : topMenus(f.window))
                f.window->retranslateMenu(menu);
        }
        for (QMenu* menu : topMenus(f.window))
            f.window->retranslateMenu(menu);
        // The entry is fetched again, so the test does not depend on the retranslation keeping the
        // same action object.
        entry = recent->actions().value(0);
        QVERIFY(entry->text().endsWith(QStringLiteral("a&&b.csv")));
        // The file is closed first, so the table found at the end can only come from triggering
        // the entry. That shows the path still works after both walks.
        QVERIFY(f.window->closeFileWithoutPrompt(f.table(path)));
        QVERIFY(!f.table(path));
        entry->trigger();
        QVERIFY(f.table(canonical(path)));
    }

    // Checks the stored list and the menu side by side, since moving a path has to change both in
    // the same way.
    void movingARecentFileToTheFront()
    {
        WindowFixture f;
        const QString a = canonical(f.write("a.csv", "1\n"));
        const QString b = canonical(f.write("b.csv", "2\n"));
        const QString c = canonical(f.write("c.csv", "3\n"));
        // This path is deliberately not made canonical. The expected lists below contain its
        // canonical form, so the window has to convert it when adding it.
        const QString d = f.write("d.csv", "4\n");
        MainWindowConfig config;
        config.recentFilepathList = {a, b, c};
        // The flag goes with the list in the configuration, and both are set before setConfig() is
        // called.
        config.hasRecentFilepathList = true;
        f.window->setConfig(config);
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({a, b, c}));

        // Takes c from the last place to the first and keeps the others in order, so a, b, c
        // becomes c, a, b.
        f.window->moveRecentFilepathToFront(c);
        QCOMPARE(f.window->recentFilepaths(), QStringList({c, a, b}));
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({c, a, b}));
        // Moving the path that is already first must leave the order alone and must not add it a
        // second time.
        f.window->moveRecentFilepathToFront(c);
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({c, a, b}));
        // A path not in the list is added as a new recent file.
        f.window->moveRecentFilepathToFront(d);
        QCOMPARE(f.window->recentFilepaths(), QStringList({canonical(d), c, a, b}));
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({canonical(d), c, a, b}));
    }

    // Shows that the list follows use and not only opening: the order changes although no file is
    // opened between the two checks.
    void activatingATableMovesItsEntryUp()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        QVERIFY(f.window->openFiles({a}));
        QVERIFY(f.window->openFiles({b}));
        // b was opened last and is therefore first; making the table of a active then reverses the
        // two.
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({canonical(b), canonical(a)}));
        f.window->setActiveTable(f.table(a));
        QCOMPARE(menuPaths(f.window->recentFilesMenu()), QStringList({canonical(a), canonical(b)}));
        QCOMPARE(f.window->recentFilepaths(), QStringList({canonical(a), canonical(b)}));
    }

    // Fixes the order of the title bar by position. Places 0, 2 and 4 are narrow gaps around the
    // icon and the menu container, 5 is the title, 6 takes up the spare width, and 7 to 9 are the
    // caption buttons.
    void titleBarWidgetsInOrder()
    {
        WindowFixture f;
        auto* bar = qobject_cast<QToolBar*>(f.window->titleBar());
        QVERIFY(bar);
        QCOMPARE(bar->height(), 33);
        QVERIFY(!bar->isMovable() && !bar->isFloatable());
        // A toolbar lays out its widgets in the order of its actions, so this list gives them from
        // left to right.
        QList<QWidget*> widgets;
        for (QAction* action : bar->actions())
            widgets << bar->widgetForAction(action);
        // Has to come before the indexing below, which reaches up to widgets[9].
        QCOMPARE(widgets.size(), 10);
        const auto transparent = [](QWidget* w) { return w->testAttribute(Qt::WA_TransparentForMouseEvents); };
        QCOMPARE(widgets[0]->maximumWidth(), 10);
        QCOMPARE(widgets[1], f.window->titleBarIcon());
        QCOMPARE(widgets[2]->maximumWidth(), 15);
        QCOMPARE(widgets[3], f.window->titleBarPart().menuContainer());
        QCOMPARE(f.window->windowMenuBar()->parentWidget(), f.window->titleBarPart().menuContainer());
        QCOMPARE(f.window->titleBarPart().menuContainer()->height(), 32);
        QCOMPARE(widgets[4]->maximumWidth(), 20);
        QCOMPARE(widgets[5], static_cast<QWidget*>(f.window->titleBarPart().titleLabel()));
        QCOMPARE(widgets[6]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // With this attribute set, mouse events pass through the gaps and the title as if they
        // were not there and reach what lies behind them. The menu container must not have it, or
        // its menus could not be clicked.
        for (int i : {0, 2, 4, 5, 6})
            QVERIFY2(transparent(widgets[i]), qPrintable(QString::number(i)));
        QVERIFY(!transparent(widgets[3]));
        for (int type = 0; type < 3; ++type) {
            // Button type and position run in parallel: types 0, 1 and 2 (minimise, maximise and
            // close) sit at 7, 8 and 9. Other tests rely on this numbering when they call
            // button(type).
            auto* button = qobject_cast<TitleBarButton*>(widgets[7 + type]);
            QVERIFY(button);
            QCOMPARE(int(button->buttonType()), type);
            QCOMPARE(button, f.window->titleBarPart().button(type));
        }
        // The maximise button shows the window's state through its checked flag, which
        // maximisingFollowsTheFrame reads, so it has to be checkable.
        QVERIFY(f.window->titleBarPart().button(1)->isCheckable());
        // The menu width is the built menu bar's plus 10.
        QCOMPARE(f.window->titleBarPart().menuWidth(), f.window->windowMenuBar()->sizeHint().width() + 10);
    }

    void captionButtonsReemitTheirClicks()
    {
        WindowFixture f;
        // The spies have to be connected before the clicks, as they record only what is emitted
        // afterwards.
        QSignalSpy minimize(f.window, &MainWindow::minimizeButtonClickedSignal);
        QSignalSpy maximize(f.window, &MainWindow::maximizeButtonClickedSignal);
        QSignalSpy close(f.window, &MainWindow::closeButtonClickedSignal);
        f.window->titleBarPart().button(0)->click();
        f.window->titleBarPart().button(2)->click();
        QCOMPARE(minimize.count(), 1);
        // The maximise button is not clicked, so a count other than zero would mean that one of
        // the other buttons is wired to the wrong signal.
        QCOMPARE(maximize.count(), 0);
        QCOMPARE(close.count(), 1);
    }

    // The rows go from a wide window to one far too narrow. The title gives way first, down to 50
    // px, and only then does the menu shrink, down to 20 px.
    void fittingShortensTitleThenMenu_data()
    {
        QTest::addColumn<int>("extra");    // window width beyond the reserved part and the menu width
        QTest::addColumn<int>("title");    // -1: the preferred width
        QTest::addColumn<int>("menuCut");  // how much the menu container lost; -1: all but 20 px
        QTest::newRow("wide") << 400 << -1 << 0;
        QTest::newRow("title shrinks") << 60 << 60 << 0;
        QTest::newRow("title at its minimum") << 50 << 50 << 0;
        // The title needs at least 50 px but only 20 are left beyond the menu, so the missing 30
        // are taken from the menu.
        QTest::newRow("menu shrinks") << 20 << 50 << 30;
        QTest::newRow("menu at its minimum") << -100000 << 50 << -1;
    }
    void fittingShortensTitleThenMenu()
    {
        QFETCH(int, extra);
        QFETCH(int, title);
        QFETCH(int, menuCut);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        MainWindow* w = f.window;
        // A condition for the "title shrinks" row: a title that wants no more than 60 px would fit
        // there and would not shrink at all.
        QVERIFY(w->titleBarPart().preferredTitleWidth() > 60);
        // 139 px for the caption buttons, or more where the bar's style spaces its items.
        QVERIFY(w->titleBarPart().captionReserve() >= 139);
        // The part of the width that neither title nor menu may use: what lies left of the menu
        // container, 20 px, and the caption buttons. With the container at 50 and a reserve of 139
        // this is 209. For a menu of 600 and an extra of 20 the window is 829 wide, and 209 + 570
        // + 50 fills it exactly.
        const int reserved = 20 + w->titleBarPart().menuContainer()->x() + w->titleBarPart().captionReserve();
        const int menu = w->titleBarPart().menuWidth();
        // The last row's extra of -100000 would give a negative width, so it is raised to 0, which
        // leaves both parts at their minimum.
        w->fitTitleBar(std::max(0, reserved + menu + extra));
        // The -1 entries stand for values known only at run time, such as the preferred title
        // width, which depends on the font.
        QCOMPARE(w->titleBarPart().titleLabel()->width(), title < 0 ? w->titleBarPart().preferredTitleWidth() : title);
        QCOMPARE(w->titleBarPart().menuContainer()->width(), menuCut < 0 ? 20 : menu - menuCut);
        // Widening gives the menu its full width back.
        w->fitTitleBar(reserved + menu + w->titleBarPart().preferredTitleWidth());
        // The width just set is the smallest at which both parts fit in full. Checking it after a
        // shrink shows that the earlier cut is not remembered.
        QCOMPARE(w->titleBarPart().menuContainer()->width(), menu);
        QCOMPARE(w->titleBarPart().titleLabel()->width(), w->titleBarPart().preferredTitleWidth());
    }

    // A file whose name is longer than the bar has room for: the caption buttons stay in the bar
    // and shown, the title ends in an ellipsis within its label, and its whole text stays the
    // window's title.
    void longTitleLeavesTheCaptionButtons_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1366") << 1366;
        QTest::newRow("900") << 900;
    }
    // Uses the window's real layout at several widths, where the test before calls fitTitleBar()
    // with computed numbers.
    void longTitleLeavesTheCaptionButtons()
    {
        QFETCH(int, width);
        const QString name = QStringLiteral("quarterly_ice_cream_sales_report_for_the_northern_region_"
                                            "including_all_franchise_stores_and_the_seasonal_kiosks.csv");
        GridFixture f(name, QStringLiteral("a,b|c,d"));
        f.window->resize(width, 700);
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        // A window system may apply a resize later than the call, so the test waits until the
        // width has arrived instead of checking it once.
        QTRY_COMPARE(f.window->width(), width);
        QCoreApplication::processEvents();
        const TitleBar& bar = f.window->titleBarPart();
        // The title bar and the window both keep the complete title; only the drawing in the label
        // is shortened.
        QCOMPARE(bar.title(), name + QStringLiteral(" - Quillgrid"));
        QCOMPARE(f.window->windowTitle(), bar.title());
        for (int type = 0; type < 3; ++type) {
            TitleBarButton* button = bar.button(type);
            QVERIFY2(button->isVisible(), QByteArray::number(type));
            // The button's rectangle is converted to window coordinates, and all of it must lie
            // inside the window, so a button cut off at the right edge fails as well.
            const QRect at(button->mapTo(f.window, QPoint(0, 0)), button->size());
            QVERIFY2(f.window->rect().contains(at), QByteArray::number(type));
        }
        // The cast gives access to shownText(), the text as drawn, in contrast to text(), which
        // stays complete.
        auto* label = static_cast<TitleLabel*>(bar.titleLabel());
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), bar.title());
        const QString shown = label->shownText();
        // U+2026 is the ellipsis character. The length check makes sure that a readable piece of
        // the name is left and not just the ellipsis.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 10, qPrintable(shown));
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
        // Without its last character, the ellipsis, the shown text must be the beginning of the
        // title. For example, "quarterly_ice…" gives "quarterly_ice", so the cut is at the end and
        // not in the middle.
        QVERIFY(bar.title().startsWith(shown.chopped(1)));
    }

    // Tests the pixels at the edges of each button, where an error of one would show. In dx and dy
    // the values -1, -2 and -3 are codes that the test turns into positions, not distances.
    void hitTestsOfTheCaptionButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("dx"); // from the button's left edge
        QTest::addColumn<int>("dy"); // from the button's top edge; a large negative value is above the window
        QTest::addColumn<bool>("inside");
        for (int type = 0; type < 3; ++type) {
            const QByteArray t = QByteArray::number(type);
            QTest::newRow(t + " top left") << type << 0 << 0 << true;
            QTest::newRow(t + " bottom right") << type << -1 << -1 << true;
            QTest::newRow(t + " right of it") << type << -2 << 0 << false;
            QTest::newRow(t + " left of it") << type << -3 << 0 << false;
            // A point far above the button still counts as a hit, as long as its x lies within the
            // button, while one pixel below the button does not.
            QTest::newRow(t + " above the window") << type << 0 << -500 << true;
            QTest::newRow(t + " below it") << type << 0 << -2 << false;
        }
    }
    void hitTestsOfTheCaptionButtons()
    {
        QFETCH(int, type);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, inside);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        TitleBarButton* button = f.window->titleBarPart().button(type);
        // The hit tests take window coordinates, so the button's rectangle is mapped from its own
        // coordinates to the window's.
        const QRect r(button->mapTo(f.window.data(), QPoint(0, 0)), button->size());
        // -1: last pixel, -2: one past it, -3: one before the first.
        const auto offset = [](int d, int start, int size) {
            // For a button starting at 100 with a size of 45, -1 gives 144, -2 gives 145 and -3
            // gives 99. Other values are added to the start, so 0 gives 100 and -500 gives -400.
            return d == -1 ? start + size - 1 : d == -2 ? start + size : d == -3 ? start - 1 : start + d;
        };
        const int x = offset(dx, r.x(), r.width());
        const int y = offset(dy, r.y(), r.height());
        // Neighbouring buttons touch, so only the tested button's own answer counts.
        const bool hits[3] = {f.window->isInMinimizeButton(x, y), f.window->isInMaximizeButton(x, y),
                              f.window->isInCloseButton(x, y)};
        // Indexing by type picks the answer of the button under test. One pixel to the right of
        // the minimise button may well be a hit for the maximise button, and that is not an error.
        QCOMPARE(hits[type], inside);
    }

    // Goes through true, false and true again, so both directions are covered, and maximising is
    // tested a second time after a restore.
    void maximisingFollowsTheFrame()
    {
        WindowFixture f;
        TitleBarButton* maximize = f.window->titleBarPart().button(1);
        for (bool maximized : {true, false, true}) {
            // The buttons are marked as hovered beforehand, so the check at the end of each round
            // proves that setMaximized() cleared the mark, and not that it was never set.
            for (int type = 0; type < 3; ++type)
                f.window->titleBarPart().button(type)->hovered = true;
            f.window->setMaximized(maximized);
            // The window state and the checked flag of the button are compared separately, as they
            // are two records of one fact and have to agree.
            QCOMPARE(bool(f.window->windowState() & Qt::WindowMaximized), maximized);
            QCOMPARE(maximize->isChecked(), maximized);
            for (int type = 0; type < 3; ++type)
                QVERIFY(!f.window->titleBarPart().button(type)->hovered);
        }
    }

    void inactiveWindowShadesTheMenuText_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("lighterWhenInactive");
        // Dark text of a light theme fades lighter, light text of a dark theme darker.
        QTest::newRow("light theme") << "Light" << true;
        QTest::newRow("dark theme") << "Dark" << false;
    }
    // Follows one colour through the places that use it: the menu bar, the title label and the
    // caption buttons must all change together when the window becomes inactive.
    void inactiveWindowShadesTheMenuText()
    {
        QFETCH(QString, theme);
        QFETCH(bool, lighterWhenInactive);
        WindowFixture f;
        // The theme goes into the settings first, and the window is then styled from what the
        // settings return, so both refer to the same theme.
        f.settings.setTheme(Theme(theme));
        f.window->setThemeStyleSheet(f.settings.getTheme());
        const QColor active = menuBarTextColor(f.window);
        QCOMPARE(active, f.settings.getTheme().StaticTextColor);
        f.window->setIsActive(false);
        const QColor inactive = menuBarTextColor(f.window);
        // The colours are compared by name because the style sheet holds only the "#rrggbb" form.
        // A QColor computed through another colour model could compare as unequal although it has
        // the same name.
        QCOMPARE(inactive.name(), adjustColorLightness(active, 180, 150).name());
        // Both sides are booleans, so one line covers both themes: the inactive text must be
        // lighter for the light theme, and must not be for the dark one.
        QCOMPARE(inactive.lightness() > active.lightness(), lighterWhenInactive);
        QCOMPARE(f.window->titleBarPart().titleLabel()->styleSheet(), QStringLiteral("color: %1;").arg(inactive.name()));
        QCOMPARE(f.window->titleBarPart().button(2)->lineColor().name(), inactive.name());
        f.window->setIsActive(true);
        // The active colour has to return exactly; shading the already shaded colour again would
        // drift away from it.
        QCOMPARE(menuBarTextColor(f.window), active);
    }

    // The title bar's rules colour its menu bar's items: while their colour is the theme's, the
    // menu bar takes no sheet of its own, which would polish it anew each time; a colour set
    // from outside gives it one, and the theme applied again takes it back. The title keeps its
    // own sheet throughout.
    void menuBarColouredByTheBarsRules()
    {
        WindowFixture f;
        const QString text = f.settings.getTheme().StaticTextColor.name();
        QVERIFY(f.window->titleBar()->styleSheet().startsWith(QStringLiteral("QToolBar {")));
        // An empty sheet is the sign that the bar's colour comes from the title bar's rule.
        // menuBarTextColor() then takes its second route and reads the colour there.
        QCOMPARE(f.window->windowMenuBar()->styleSheet(), QString());
        QCOMPARE(f.window->titleBarPart().titleLabel()->styleSheet(), QStringLiteral("color: %1;").arg(text));
        f.window->setIsActive(false);
        QCOMPARE(f.window->windowMenuBar()->styleSheet(), QString());
        // The colour is set while the window is inactive, and activating the window then applies
        // the theme again. Red is therefore gone by the next check, and the menu bar has no sheet
        // of its own.
        f.window->setActiveTextColor(QColor(Qt::red));
        f.window->setIsActive(true);
        QCOMPARE(f.window->windowMenuBar()->styleSheet(), QString());
        // Set once more, now with the window active and nothing applied afterwards, so red stays
        // and the menu bar gets its own sheet.
        f.window->setActiveTextColor(QColor(Qt::red));
        QCOMPARE(f.window->windowMenuBar()->styleSheet(), QStringLiteral("QMenuBar::item {color: #ff0000;}\n"));
        QCOMPARE(f.window->titleBarPart().titleLabel()->styleSheet(), QStringLiteral("color: #ff0000;"));
        // Applying the theme has to remove the menu bar's sheet and not just change it, since a
        // sheet left there would go on overriding the title bar's rule.
        f.window->setThemeStyleSheet(f.settings.getTheme());
        QCOMPARE(f.window->windowMenuBar()->styleSheet(), QString());
        QCOMPARE(f.window->titleBarPart().titleLabel()->styleSheet(), QStringLiteral("color: %1;").arg(text));
        QCOMPARE(menuBarTextColor(f.window), f.settings.getTheme().StaticTextColor);
    }

    // Reaches the colours through the property system as well as through the setters, and checks
    // that a change is announced once.
    void colourPropertiesOverrideTheTheme()
    {
        WindowFixture f;
        QSignalSpy active_changed(f.window, &MainWindow::activeTextColorChanged);
        QSignalSpy title_changed(f.window, &MainWindow::titleBarColorChanged);
        // setProperty() returns true only when the class declares a property of that name and the
        // value could be set, so a misspelt or undeclared property fails here.
        QVERIFY(f.window->setProperty("activeTextColor", QColor(Qt::red)));
        QCOMPARE(active_changed.count(), 1);
        QCOMPARE(menuBarTextColor(f.window), QColor(Qt::red));
        // The active text colour also reaches the line colour that the caption buttons use while
        // hovered, not only the menu bar.
        QCOMPARE(f.window->titleBarPart().button(0)->hoverLineColor(), QColor(Qt::red));
        // Activation applies the theme again; a colour set afterwards overrides it.
        f.window->setIsActive(false);
        // The window is already inactive here, so the inactive colour shows at once. Set before
        // setIsActive(false), it would be replaced by the theme's.
        f.window->setInactiveTextColor(QColor(Qt::blue));
        QCOMPARE(menuBarTextColor(f.window), QColor(Qt::blue));
        f.window->setTitleBarColor(QColor(Qt::green));
        QCOMPARE(title_changed.count(), 1);
        QCOMPARE(f.window->property("titleBarColor").value<QColor>(), QColor(Qt::green));
    }
};

// Supplies main() with an application object and runs the slots above. The class is declared in a
// .cpp file, so the generated moc code has to be included after it, where the class is complete.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
