/*
 * Drives a real MainWindow and checks what it shows and allows: its context word, the enabled
 * state of command actions, tabs, side bar list and status bar labels. The usual path builds a
 * window, writes a file into a temporary directory, loads it into a table view, makes that table
 * active and then reads the window's public state. Commands, signals and direct handler calls
 * stand in for the user. Tests share the temporary directory and the default locale, both checked
 * or set before the first test, so files need distinct names and number texts rely on that locale.
 */
#include "document/FileParameterLookup.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "support/FakeTranslator.h"
#include "support/Files.h"
#include "view/EditorPane.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>
#include <QClipboard>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// The application's default file-extension rows.
ExtensionDataVec defaultExtensionDataList()
{
    // Two characters, a backslash and a t, not a tab character. The rows hold delimiters in this
    // written form, and addTableFile passes what the workspace returns through delimiterForTable
    // before the view gets it.
    const QString tab = QStringLiteral("\\t");
    // The rows differ only in extension and delimiters; line ending, encoding and parsing standard
    // are the same for all five.
    const auto row = [](const QString& ext, const QString& open, const QString& save) {
        return ExtensionData(ext, open, save, int(LineEndingType::CRLF), int(EncodingType::UTF8),
                             int(ParsingStandard::RFC_4180));
    };
    // Only csv has different texts for loading and saving: "(auto)" leaves the load delimiter to
    // be found from the file, while saving needs a definite one.
    return {row(QStringLiteral("csv"), QStringLiteral("(auto)"), QStringLiteral(",")),
            row(QStringLiteral("tsv"), tab, tab), row(QStringLiteral("tab"), tab, tab),
            row(QStringLiteral("dsv"), QStringLiteral(";"), QStringLiteral(";")),
            row(QStringLiteral("psv"), QStringLiteral("|"), QStringLiteral("|"))};
}

// A window as the application builds it: its own registries, default extension options.
std::unique_ptr<MainWindow> makeWindow(Settings settings = Settings())
{
    // The settings are the only part a caller can vary. Tests that need other extension rows
    // construct MainWindow themselves.
    auto window = std::make_unique<MainWindow>(settings, Commands(), defaultExtensionDataList(), MainWindowConfig());
    // The unique_ptr owns the window. With this attribute on, closing the window would delete it
    // and the pointer would delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 600);
    return window;
}

// Looks the command up by its exact name and reads the flag on its QAction, so a test sees what
// has been applied to the actions, not merely what the context word says.
bool isEnabled(const MainWindow& window, const char* command)
{
    return window.windowCommands().at(QString::fromLatin1(command)).action->isEnabled();
}

// Loads a file into a new table of the window on the interface thread, through the
// workspace's own operations, with the parameters of the file's extension.
TableView* addTableFile(MainWindow& window, const QString& path, bool read_only = false)
{
    // The view starts from the window's settings and then gets the values for its extension. They
    // are set before load so that the file is parsed with them: a txt row with a pipe makes "a|b"
    // two columns. Tests that need the table active call setActiveTable themselves.
    TableView* view = window.makeTableView(window.windowSettings());
    const QString extension = QFileInfo(path).suffix();
    const Workspace& workspace = window.workspace();
    // Two lookups, because load and save delimiters may differ, as they do for csv.
    view->setDelimiter(delimiterForTable(workspace.getDelimiterForExtension(extension, true, true)),
                       delimiterForTable(workspace.getDelimiterForExtension(extension, false, true)), false);
    view->setLineEnding(workspace.getLineEndingForExtension(extension), false);
    view->setEncoding(workspace.getEncodingForExtension(extension), false);
    view->setParsingStandard(workspace.getParsingStandardForExtension(extension), false);
    view->setReadOnly(read_only, false);
    view->load(path, false);
    window.addTableToWorkspace(view, read_only);
    return view;
}

// Goes by position in the strip, from index 0 up. That order can differ from getAllTableViews,
// since a new tab is put after the current one.
QStringList tabTexts(const MainWindow& window)
{
    QStringList texts;
    for (int i = 0; i < window.tabBar()->tabStrip()->count(); ++i)
        texts << window.tabBar()->tabStrip()->tabText(i);
    return texts;
}

// Builds CSV text whose numbers run on from row to row: the cell at row r, column c holds r *
// columns + c. rowsOf(2, 3) gives "0,1,2" and "3,4,5", each line ended by a newline, so a sum over
// a range can be worked out by hand.
QString rowsOf(int count, int columns)
{
    QByteArray bytes;
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columns; ++c)
            bytes += (c ? "," : "") + QByteArray::number(r * columns + c);
        bytes += '\n';
    }
    return QString::fromLatin1(bytes);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// whose name ends in _data is not a test of its own; it fills the rows for the slot of the same
// name, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and removes its contents at the end. Files of earlier tests
    // are still there when later ones run, so reusing a name would overwrite one.
    QTemporaryDir m_dir;

    // Writes the bytes exactly as given and returns the full path. The name may hold a
    // subdirectory; the test that does this creates the directory first.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }

private slots:
    // The locale is fixed because expected texts such as "1,000 rows" depend on its digit
    // grouping, whatever the machine's own locale is. If the directory check fails here, Qt Test
    // runs none of the tests.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_dir.isValid());
    }

    // Covers the state before any file is loaded: the constructor alone must supply the table,
    // make it active and put it in the current pane.
    void newWindowShowsOneUntitledTable()
    {
        auto window = makeWindow();
        // QCOMPARE wants both sides to have the same type, hence the cast of the count to
        // std::size_t.
        QCOMPARE(window->getAllTableViews().size(), std::size_t(1));
        QCOMPARE(tabTexts(*window), QStringList{QStringLiteral("untitled")});
        QCOMPARE(window->windowTitleText(), QStringLiteral("untitled - Quillgrid"));
        QCOMPARE(window->titleBarPart().titleLabel()->text(), QStringLiteral("untitled - Quillgrid"));
        QVERIFY(window->activeTable());
        QCOMPARE(window->activeTable(), window->getAllTableViews().front());
        QCOMPARE(window->currentPane()->currentTableView(), window->activeTable());

        // A table is open and navigated; it is not a file on disk, and nothing else is going on.
        QCOMPARE(int(window->context()), int(FileOpen | Navigating));
        QVERIFY(isEnabled(*window, "Undo"));
        QVERIFY(isEnabled(*window, "Insert Row(s) Before"));
        QVERIFY(isEnabled(*window, "New File"));
        // These stay off because the exact comparison above leaves no room for FileOnDisk,
        // FoldersOpen or FiltersApplied. Later tests raise those flags and see Delete File, Close
        // Folder and Remove All Filters turn on.
        QVERIFY(!isEnabled(*window, "Delete File"));
        QVERIFY(!isEnabled(*window, "Reload File"));
        QVERIFY(!isEnabled(*window, "Close Folder"));
        QVERIFY(!isEnabled(*window, "Remove All Filters"));

        // The untitled table is not watched; the status bar ends with the file-properties button.
        QVERIFY(window->fileWatcher()->files().isEmpty());
        // Children of a window that is not shown report themselves invisible, and their positions
        // are not settled until layout, so the search below needs an exposed window.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStatusBar* bar = window->statusBar();
        QWidget* last = nullptr;
        // Finds the rightmost visible widget by its x position. findChildren also returns nested
        // widgets, whose x is relative to another parent, so only direct children of the bar are
        // compared.
        for (QWidget* child : bar->findChildren<QWidget*>()) {
            if (child->isVisible() && child->parentWidget() == bar && (!last || child->x() > last->x()))
                last = child;
        }
        QVERIFY(last);
        QCOMPARE(last->objectName(), QStringLiteral("right_bar_button"));
        QCOMPARE(window->statusLabels().fileMode->text(), QStringLiteral("Editable"));
    }

    // Setting 10 decides both whether the action is visible and whether the launcher lists the
    // command. It is changed before each window is built, so each window is checked against the
    // value it started with; a change while a window is open is not covered.
    void checkForUpdatesFollowsItsSetting()
    {
        Settings settings = Settings().clone();
        settings.setBool(10, false);
        auto off = makeWindow(settings);
        const Command& hidden = off->windowCommands().at(QStringLiteral("Check for Updates"));
        QVERIFY(!hidden.action->isVisible());
        QVERIFY(!hidden.showInCommandLauncher);
        settings.setBool(10, true);
        auto on = makeWindow(settings);
        QVERIFY(on->windowCommands().at(QStringLiteral("Check for Updates")).action->isVisible());
        QVERIFY(on->windowCommands().at(QStringLiteral("Check for Updates")).showInCommandLauncher);
    }

    // Changing the context word and updating the actions are separate steps. With false as its
    // second argument addContext does only the first, which lets several flags change before the
    // actions are brought up to date.
    void addContextWithoutApplyingLeavesActions()
    {
        auto window = makeWindow();
        QVERIFY(!isEnabled(*window, "Close Folder"));
        window->addContext(FoldersOpen, false);
        QVERIFY(window->context() & FoldersOpen);
        QVERIFY(!isEnabled(*window, "Close Folder"));
        // Without arguments, setContext applies the word as it stands: FoldersOpen was added
        // above, and only now does Close Folder turn on. The removeContext call below does both
        // steps at once because it passes true.
        window->setContext();
        QVERIFY(isEnabled(*window, "Close Folder"));
        window->removeContext(FoldersOpen, true);
        QVERIFY(!isEnabled(*window, "Close Folder"));
    }

    void foldersFlagFollowsTheSideBar()
    {
        auto window = makeWindow();
        // Calls the handler directly with counts, without opening a folder: 2 must raise
        // FoldersOpen and 0 must clear it. The flag is thus back off before the real folder is
        // opened below.
        window->onNumOpenFoldersChanged(2);
        QVERIFY(isEnabled(*window, "Close Folder"));
        window->onNumOpenFoldersChanged(0);
        QVERIFY(!(window->context() & FoldersOpen));
        QVERIFY(!isEnabled(*window, "Close Folder"));

        // Opening a folder in the side bar reaches the word through the side bar's signal.
        QVERIFY(window->openFolder(m_dir.path()));
        QVERIFY(isEnabled(*window, "Close Folder"));
    }

    // Flags of the active table, such as ReadOnly, FileOnDisk and FiltersApplied, are replaced on
    // a switch, while LauncherOpen belongs to the window and is kept. The test goes back and forth
    // between an editable table without a file and a read-only one with a file, so each switch
    // must both set and clear flags.
    void switchingTablesTakesTheTableFlags()
    {
        auto window = makeWindow();
        const QString csv = file(QStringLiteral("flags.csv"), "a,b\n1,2\n");
        TableView* editable = window->activeTable();
        TableView* read_only = addTableFile(*window, csv, true);

        window->setActiveTable(read_only);
        QVERIFY(window->context() & ReadOnly);
        QVERIFY(window->context() & FileOnDisk);
        QVERIFY(!isEnabled(*window, "Insert Row(s) Before"));
        QVERIFY(isEnabled(*window, "Delete File"));
        QCOMPARE(window->statusLabels().fileMode->text(), QStringLiteral("Read-Only"));
        QCOMPARE(window->statusLabels().stats->text(), QStringLiteral("Sum: -      Mean: -"));

        // A prompt (window flag) survives the switch; filters (table flag) do not.
        window->addContext(LauncherOpen, true);
        // Writes the flag straight into the inactive table, without creating a filter. The window
        // can only learn of it through the setActiveTable call that follows.
        editable->setContext(Context(FileOpen | Navigating | FiltersApplied));
        window->setActiveTable(editable);
        QVERIFY(window->context() & LauncherOpen);
        QVERIFY(window->context() & FiltersApplied);
        QVERIFY(!(window->context() & ReadOnly));
        QVERIFY(!(window->context() & FileOnDisk));
        QVERIFY(isEnabled(*window, "Insert Row(s) Before"));
        QVERIFY(isEnabled(*window, "Remove All Filters"));

        // FiltersApplied was stored on the other table, so it must go here; merging the old word
        // into the new one would leave it set.
        window->setActiveTable(read_only);
        QVERIFY(window->context() & LauncherOpen);
        QVERIFY(!(window->context() & FiltersApplied));
        QVERIFY(!isEnabled(*window, "Remove All Filters"));

        // The find bar's flags go with a switch.
        window->addContext(FindOpen, true);
        // FindReplaceOpen serves as a mask that FindOpen alone already matches. The check after
        // the switch therefore requires that none of its bits is left.
        QVERIFY(window->context() & FindReplaceOpen);
        window->setActiveTable(editable);
        QVERIFY(!(window->context() & FindReplaceOpen));
    }

    // A table must turn up in the window's list, the tab bar and the side bar alike, or later
    // lookups by tab or row would miss it. Neither table here has a file, so the watcher must stay
    // empty.
    void tablesJoinPaneTabsAndSideBar()
    {
        auto window = makeWindow();
        TableView* added = window->addNewTable();
        QCOMPARE(window->getAllTableViews().size(), std::size_t(2));
        QCOMPARE(window->getAllTableViews().back(), added);
        QCOMPARE(window->tabBar()->indexOfTableView(added), 1);
        QCOMPARE(window->sideBar()->openFilesView()->model()->rowCount(), 2);
        QVERIFY(window->fileWatcher()->files().isEmpty());

        // The tab bar's choice makes the table active.
        window->tabBar()->tabStrip()->setCurrentIndex(1);
        QCOMPARE(window->activeTable(), added);
        QCOMPARE(window->currentPane()->currentTableView(), added);
    }

    // The side bar's list shows the active table, however it became active: the tab-switch
    // command, a click on a tab, the window's own choice.
    void sideBarFollowsTheActiveTable()
    {
        // Three tables in all: the untitled one made by the window, then a and b.
        auto window = makeWindow();
        TableView* a = addTableFile(*window, file(QStringLiteral("side-a.csv"), "1\n"));
        TableView* b = addTableFile(*window, file(QStringLiteral("side-b.csv"), "2\n"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeView* list = window->sideBar()->openFilesView();
        // Qt keeps the current index and the selection apart, so a row can be current without
        // being selected. Both are read; a second selected row would add a comma and another name,
        // and so fail the comparison.
        const auto shown = [list] {
            QStringList selected;
            for (const QModelIndex& index : list->selectionModel()->selectedRows())
                selected << index.data().toString();
            return list->currentIndex().data().toString() + QStringLiteral(" | ") + selected.join(QLatin1Char(','));
        };
        // What the screen shows: the rows whose middle is painted in another colour than the
        // list's background (the offscreen screen gives what was painted, not a fresh paint).
        const auto painted = [&window, list] {
            // Lets pending repaints run first; otherwise the grab could still hold the picture
            // from before the switch.
            QCoreApplication::processEvents();
            const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
            QStringList rows;
            // The background sample is taken two pixels above the bottom of the list, which
            // supposes that the three rows do not reach that far down.
            const QPoint background = list->viewport()->mapTo(window.get(), QPoint(1, list->viewport()->height() - 2));
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                const QRect rect = list->visualRect(index);
                // Sampled three pixels in from the row's right edge at half its height, so a
                // highlight counts only if it reaches across the row. Both points are mapped to
                // window coordinates because the grabbed image covers the window.
                const QPoint middle =
                    list->viewport()->mapTo(window.get(), QPoint(rect.right() - 3, rect.center().y()));
                if (screen.pixel(middle) != screen.pixel(background))
                    rows << index.data().toString();
            }
            return rows.join(QLatin1Char(','));
        };
        // The list's current and selected row, and the painted row, name the active table.
        const auto expected = [&window] {
            // Reads the name from the active model, so the same check also fits the untitled table
            // that the loop below passes through.
            const QString name = window->activeModel()->getFileName();
            return name + QStringLiteral(" | ") + name + QStringLiteral(" | ") + name;
        };
        const auto state = [&shown, &painted] { return shown() + QStringLiteral(" | ") + painted(); };
        window->setActiveTable(a);
        QCOMPARE(state(), expected());

        // Through the three tables and back to the first.
        for (int step = 0; step < 3; ++step) {
            // With three tables, three steps to the right must wrap round and end on the table
            // they began with.
            window->windowCommands().at(QStringLiteral("Switch to Tab on the Right")).action->trigger();
            QCOMPARE(state(), expected());
        }
        QCOMPARE(window->activeTable(), a);
        window->windowCommands().at(QStringLiteral("Switch to Tab on the Left")).action->trigger();
        QCOMPARE(state(), expected());
        window->setActiveTable(b);
        // The names are written out here, so this check does not lean on activeModel as expected()
        // does.
        QCOMPARE(state(), QStringLiteral("side-b.csv | side-b.csv | side-b.csv"));

        QTabBar* strip = window->tabBar()->tabStrip();
        // The position is asked for, not assumed, since the order of tabs need not be the order in
        // which the tables were added.
        const int tabOfA = window->tabBar()->indexOfTableView(a);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tabOfA).center());
        QCOMPARE(window->activeTable(), a);
        QCOMPARE(state(), QStringLiteral("side-a.csv | side-a.csv | side-a.csv"));
    }

    // One file is looked up under three spellings: its plain path, a path with "..", and a path
    // through a symbolic link to its directory. Comparing path strings alone would fail on the
    // last two.
    void findsTablesByTheirFile()
    {
        auto window = makeWindow();
        QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
        const QString path = file(QStringLiteral("sub/found.csv"), "x,y\n");
        const QString link = m_dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("sub")), link));
        TableView* view = addTableFile(*window, path);

        QCOMPARE(window->getTableView(path), view);
        QCOMPARE(window->getTableView(m_dir.filePath(QStringLiteral("sub/../sub/found.csv"))), view);
        QCOMPARE(window->getTableView(link + QStringLiteral("/found.csv")), view);
        QCOMPARE(window->getTableView(m_dir.filePath(QStringLiteral("other.csv"))), nullptr);
        // The untitled table matches no path, not even one of a missing file.
        QCOMPARE(window->getTableView(QString()), nullptr);
        QVERIFY(window->hasFilepath(view));
        QVERIFY(!window->hasFilepath(window->getAllTableViews().front()));
        // The untitled table adds nothing to the watcher, so the loaded file's path is the sole
        // entry.
        QCOMPARE(window->fileWatcher()->files(), QStringList{path});
    }

    // Setting 37 carries the read-only state. addTableFile sets it on a view made from the
    // window's settings, and the change must stay with that view: if it leaked back, tables made
    // from those settings later would receive it as well.
    void readOnlyTableKeepsTheWindowSetting()
    {
        auto window = makeWindow();
        const QString path = file(QStringLiteral("ro.csv"), "1,2\n");
        TableView* view = addTableFile(*window, path, true);
        QCOMPARE(view->getFileSettings().getBool(37), true);
        QCOMPARE(window->windowSettings().getBool(37), false);
    }

    void newTableTakesTheCsvParameters()
    {
        ExtensionDataVec options = defaultExtensionDataList();
        // The load and save delimiters are made different so that mixing them up would show. The
        // three numbers are line ending, encoding and parsing standard, and the last is read back
        // below as 2.
        for (ExtensionData& row : options)
            if (row.extension == QLatin1String("csv"))
                row = ExtensionData(QStringLiteral("csv"), QStringLiteral(";"), QStringLiteral("|"), 0, 0, 2);
        // Built directly because makeWindow has no parameter for the extension rows. The window is
        // on the stack here, so deletion on close must be off for it too.
        MainWindow window(Settings(), Commands(), options, MainWindowConfig());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        TableView* view = window.activeTable();
        QCOMPARE(view->openDelimiter(), QStringLiteral(";"));
        QCOMPARE(view->saveDelimiter(), QStringLiteral("|"));
        QCOMPARE(int(view->parsingStandard()), 2);
        // Load and save differ, so the label names both. When they agree, it has the short form,
        // as in "Delimiter: tab".
        QCOMPARE(window.statusLabels().delimiter->text(),
                 QStringLiteral("Delimiters (Load, Save): semi-colon (;), pipe (|)"));
    }

    void switchToTabStaysInRange()
    {
        auto window = makeWindow();
        window->addNewTable();
        window->addNewTable();
        // A failed QVERIFY returns from the function it stands in, which here is only the lambda;
        // the test itself goes on to its next comparison.
        const auto run = [&window](const char* command) {
            QAction* action = window->windowCommands().at(QString::fromLatin1(command)).action;
            QVERIFY(action->isEnabled());
            action->trigger();
        };
        // Only three tabs are open, so there is no tenth. The action is still enabled, and
        // triggering it must leave the first table active instead of picking the last tab or
        // reading past the end.
        run("Switch to Tab 10");
        QCOMPARE(window->activeTable(), window->getAllTableViews().front());
        // New tabs go after the current one: the second tab is the table added last.
        run("Switch to Tab 2");
        // The window lists tables in the order they were added, the strip by position. Both new
        // tables went in right after the first tab, so the strip reads first, third, second, and
        // tab 2 is the back of the list.
        QCOMPARE(window->activeTable(), window->getAllTableViews().back());
        QCOMPARE(window->tabBar()->indexOfTableView(window->activeTable()), 1);
    }

    void statusBarDescribesTheActiveFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("lineEnding");
        QTest::addColumn<QString>("size");

        // The label shows the line ending configured for the extension, not the one in the bytes:
        // this file ends its lines with LF, yet csv rows say CRLF. The load delimiter "(auto)" is
        // found to be a comma, which equals the save delimiter, so one name is enough.
        QTest::newRow("csv") << "data.csv" << QByteArray("a,b,c\n1,2,3\n") << "Delimiter: comma (,)"
                             << "CRLF"
                             << "2 rows x 3 columns";
        // A single line also checks the singular "1 row".
        QTest::newRow("tsv") << "data.tsv" << QByteArray("a\tb\n") << "Delimiter: tab"
                             << "LF"
                             << "1 row x 2 columns";
        QTest::newRow("txt") << "notes.txt" << QByteArray("a|b\n1|2\n3|4\n") << "Delimiter: pipe (|)"
                             << "LF"
                             << "3 rows x 2 columns";
    }

    void statusBarDescribesTheActiveFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, delimiter);
        QFETCH(QString, lineEnding);
        QFETCH(QString, size);

        ExtensionDataVec options = defaultExtensionDataList();
        // txt has no row in the default list, so one is added with the pipe for both directions
        // and a line ending of 1, which the label shows as LF.
        options.push_back(ExtensionData(QStringLiteral("txt"), QStringLiteral("|"), QStringLiteral("|"), 1, 0, 0));
        // tsv is moved from CRLF to LF so that its expected text differs from the default and
        // shows that the row is really consulted.
        for (ExtensionData& row : options)
            if (row.extension == QLatin1String("tsv"))
                row.lineEnding = int(LineEndingType::LF);
        MainWindow window(Settings(), Commands(), options, MainWindowConfig());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        TableView* view = addTableFile(window, file(name, bytes));
        window.setActiveTable(view);

        QCOMPARE(window.statusLabels().delimiter->text(), delimiter);
        QCOMPARE(window.statusLabels().encoding->text(), QStringLiteral("UTF-8"));
        QCOMPARE(window.statusLabels().lineEnding->text(), lineEnding);
        QCOMPARE(window.statusLabels().fileMode->text(), QStringLiteral("Editable"));
        QCOMPARE(window.statusLabels().tableSize->text(), size);
        QCOMPARE(window.statusLabels().filters->text(), QStringLiteral("Filters: none"));
        QCOMPARE(window.windowTitleText(), name + QStringLiteral(" - Quillgrid"));
    }

    void tableSizeGroupsDigitsAndShowsVisibleCounts()
    {
        auto window = makeWindow();
        // The first two arguments are the total rows and columns, the last two the visible ones.
        // The part in brackets appears only when they differ: 1000 against 997 rows gives "(997
        // rows x 12 columns)".
        window->onTableSizeChanged(1, 1, 1, 1);
        QCOMPARE(window->statusLabels().tableSize->text(), QStringLiteral("1 row x 1 column"));
        window->onTableSizeChanged(1000, 12, 1000, 12);
        QCOMPARE(window->statusLabels().tableSize->text(), QStringLiteral("1,000 rows x 12 columns"));
        window->onTableSizeChanged(1000, 12, 997, 12);
        QCOMPARE(window->statusLabels().tableSize->text(),
                 QStringLiteral("1,000 rows x 12 columns (997 rows x 12 columns)"));
    }

    // Each row fills one way of describing a selection and leaves the other numbers at 0: single
    // cells, whole rows and columns, or a block.
    void selectionSizeTexts_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << 1 << 0 << 0 << 0 << 0 << "Selected: 1 cell";
        QTest::newRow("cells") << 7 << 0 << 0 << 0 << 0 << "Selected: 7 cells";
        QTest::newRow("two columns") << 0 << 0 << 2 << 0 << 0 << "Selected: 2 columns";
        QTest::newRow("one row") << 0 << 1 << 0 << 0 << 0 << "Selected: 1 row";
        // Rows come before columns, and each takes its own singular or plural.
        QTest::newRow("rows and columns") << 0 << 3 << 1 << 0 << 0 << "Selected: 3 rows, 1 column";
        QTest::newRow("block") << 0 << 0 << 0 << 4 << 5 << "Selected: 4 x 5";
        // With every number 0 the whole text is empty; the "Selected:" prefix must not remain on
        // its own.
        QTest::newRow("nothing") << 0 << 0 << 0 << 0 << 0 << "";
    }

    void selectionSizeTexts()
    {
        QFETCH(int, cells);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(QString, text);
        auto window = makeWindow();
        RangeSize size;
        size.cells = cells;
        size.rows = rows;
        size.cols = cols;
        size.blockHeight = height;
        size.blockWidth = width;
        window->onSelectionSizeChanged(size);
        QCOMPARE(window->statusLabels().selectionSize->text(), text);
    }

    // A language with plural forms counts in them; a catalogue without the count's plural message
    // (the Portuguese ones hold none) reads the source as English around its own texts.
    void countsInTheLanguagesPlurals()
    {
        // Russian counts 1 and 21 in one form, 2 to 4 in another, 5 to 20 in a third.
        class Russian : public QTranslator
        {
        public:
            QString translate(const char* context, const char* source, const char*, int n) const override
            {
                // A null string tells Qt that this translator has no text, so other contexts keep
                // their source wording.
                if (qstrcmp(context, "MainWindow") != 0)
                    return {};
                const char* const* forms = nullptr;
                // The placeholders stay in the returned text, because Qt fills in the number after
                // translate returns. %Ln also formats it by the default locale, which is why the
                // Russian text below still groups 1,000 with a comma.
                static const char* const cells[] = {"%n ячейка", "%n ячейки", "%n ячеек"};
                static const char* const rows[] = {"%Ln строка", "%Ln строки", "%Ln строк"};
                static const char* const columns[] = {"%Ln столбец", "%Ln столбца", "%Ln столбцов"};
                if (qstrcmp(source, "%n cell(s)") == 0)
                    forms = cells;
                else if (qstrcmp(source, "%Ln row(s)") == 0)
                    forms = rows;
                else if (qstrcmp(source, "%Ln column(s)") == 0)
                    forms = columns;
                else if (qstrcmp(source, "Selected: %1") == 0)
                    return QStringLiteral("Выделено: %1");
                if (!forms)
                    return {};
                // The last digit picks the form, except that 11 to 14 go to the third. 21 has last
                // digit 1 and gives form 0; 11 also ends in 1, but its tens value is 11, so it
                // gives form 2; 3 and 22 give form 1; 1000 ends in 0 and gives form 2.
                const int last = n % 10;
                const int tens = n % 100;
                const int form = last == 1 && tens != 11                              ? 0
                                 : last >= 2 && last <= 4 && (tens < 12 || tens > 14) ? 1
                                                                                      : 2;
                return QString::fromUtf8(forms[form]);
            }
            // A QTranslator that has loaded no catalogue reports itself empty; this override says
            // that the texts in the code count as one.
            bool isEmpty() const override { return false; }
        } russian;
        QCoreApplication::installTranslator(&russian);
        auto window = makeWindow();
        // Sends a fresh size through the handler on each call, so the label is put together again
        // with whichever translator is installed at that moment.
        const auto selected = [&window](int cells) {
            RangeSize size;
            size.cells = cells;
            window->onSelectionSizeChanged(size);
            return window->statusLabels().selectionSize->text();
        };
        QCOMPARE(selected(1), QStringLiteral("Выделено: 1 ячейка"));
        QCOMPARE(selected(3), QStringLiteral("Выделено: 3 ячейки"));
        QCOMPARE(selected(11), QStringLiteral("Выделено: 11 ячеек"));
        QCOMPARE(selected(21), QStringLiteral("Выделено: 21 ячейка"));
        window->onTableSizeChanged(1000, 22, 1000, 22);
        QCOMPARE(window->statusLabels().tableSize->text(), QStringLiteral("1,000 строк x 22 столбца"));
        // Russian has to go before the German check; otherwise its cell forms would still answer
        // for the count that German lacks.
        QCoreApplication::removeTranslator(&russian);

        // Only the frame "Selected: %1" is translated. The count inside it falls back to English
        // and must still be a proper plural, "1 cell" or "5 cells", not the raw "cell(s)".
        FakeTranslator german({{QStringLiteral("MainWindow|Selected: %1"), QStringLiteral("Ausgewählt: %1")}});
        QCOMPARE(selected(1), QStringLiteral("Ausgewählt: 1 cell"));
        QCOMPARE(selected(5), QStringLiteral("Ausgewählt: 5 cells"));
    }

    // A large selection shows no figures rather than those of an earlier, smaller one.
    void largeSelectionClearsTheStatistics()
    {
        auto window = makeWindow();
        TableView* view = addTableFile(*window, file(QStringLiteral("numbers.csv"), rowsOf(10000, 6).toLatin1()));
        window->setActiveTable(view);
        TableModel* model = view->tableModel();
        // Covers rows 0 and 1 of the first column. With six columns per row these cells hold 0 and
        // 6, so the sum is 6 and the mean 3.
        model->setSelection(RangeVector({Range(0, 0, 1, 0, IndexModel)}), true);
        window->updateStatsLabel();
        QCOMPARE(window->statusLabels().stats->text(), QStringLiteral("Sum: 6      Mean: 3"));

        // The whole table, 10000 x 6 = 60,000 cells. The next check confirms that the selection
        // really counts as large here, so that dashes cannot come from a selection that failed to
        // take.
        model->setSelection(RangeVector({Range(0, 0, 9999, 5, IndexModel)}), true);
        QVERIFY2(model->numSelectedCells() >= 5000, qPrintable(QString::number(model->numSelectedCells())));
        window->updateStatsLabel();
        QCOMPARE(window->statusLabels().stats->text(), QStringLiteral("Sum: -      Mean: -"));
    }

    void statisticsOfAnotherTableAreIgnored()
    {
        auto window = makeWindow();
        TableView* other = window->addNewTable();
        // addNewTable does not make its table active, so the signal below comes from a table in
        // the background. A text the window would not produce itself makes any overwriting plain
        // to see.
        window->statusLabels().stats->setText(QStringLiteral("kept"));
        emit other->tableModel()->updateStatsLabelSignal(QStringLiteral("Sum: 9      Mean: 9"));
        QCOMPARE(window->statusLabels().stats->text(), QStringLiteral("kept"));
    }

    void filtersListWholeLinesInColumnOrder()
    {
        auto window = makeWindow();
        TableView* view = addTableFile(*window, file(QStringLiteral("filters.csv"), "a,b,c\n1,2,3\n4,5,6\n"));
        window->setActiveTable(view);
        // The filters are handed over as column 2, a single cell, then column 0. The label must
        // sort the two column filters into C0, C2 and leave out the one that sits on a cell.
        FilterData on_c;
        on_c.location = Range(2, RangeKind::Column, IndexRaw);
        on_c.pattern = QStringLiteral("3");
        FilterData on_a;
        on_a.location = Range(0, RangeKind::Column, IndexRaw);
        on_a.pattern = QStringLiteral("1");
        FilterData on_cell;
        on_cell.location = Range(1, 1, IndexRaw);
        on_cell.pattern = QStringLiteral("2");
        view->tableModel()->setFilters({on_c, on_cell, on_a}, false, false);
        window->updateStatusBar();
        QCOMPARE(window->statusLabels().filters->text(), QStringLiteral("Filters: C0, C2"));
    }

    // The status bar gives the current cell's length in characters and the open editor pane its
    // text; a huge cell (of MiBs, with multi-byte characters and surrogate pairs) gives its true
    // length and its first 20,000 characters read-only, and a copy of it still takes the whole cell.
    void mainCellLengthAndText()
    {
        // Each round of three pieces is 21 bytes but 17 QString units, since an accented letter
        // takes two bytes for one unit and the emoji four bytes for two. A length counted in bytes
        // would therefore be wrong. The cut at 20,000 falls 8 units into a round (1176 x 17 =
        // 19,992), just after the "w" of a word and not inside a surrogate pair.
        QByteArray huge;
        for (int i = 0; huge.size() < 3 * 1024 * 1024; ++i)
            huge += i % 3 ? QByteArray("word ") : QByteArray("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 ");
        auto window = makeWindow();
        TableView* view = addTableFile(*window, file(QStringLiteral("hugecell.csv"), "hello," + huge + "\n"));
        window->setActiveTable(view);
        TableModel* model = view->tableModel();
        window->showEditorPane(true, false);
        EditorPane* pane = window->currentPane()->editorPane();
        const QString whole = QString::fromUtf8(huge);
        struct Case
        {
            int col;
            QString text;
        };
        // Column 2 lies past the file's two columns and must give length 0 and an empty pane.
        // Coming right after the huge cell, it also checks that the pane's text and read-only
        // state are reset.
        for (const Case& c : {Case{0, QStringLiteral("hello")}, Case{1, whole}, Case{2, QString()}}) {
            model->setSelectionToCell(Range(0, c.col, IndexModel));
            QCOMPARE(window->statusLabels().mainCell->text(), QStringLiteral("Cell Length: %1").arg(c.text.size()));
            // The label is compared at once, but the pane may get its text later, so this check
            // retries while events run. Read-only is tested after it, once the pane has caught up
            // with the new cell.
            QTRY_COMPARE(pane->toPlainText(), c.text.left(20000));
            QCOMPARE(pane->isReadOnly(), c.text.size() > 20000);
        }
        // The loop ended on the empty column, so the huge cell is selected again. Rebuilding the
        // label for a language change must still give the full length, not that of the 20,000
        // characters in the pane.
        model->setSelectionToCell(Range(0, 1, IndexModel));
        window->retranslateStatusBar();
        QCOMPARE(window->statusLabels().mainCell->text(), QStringLiteral("Cell Length: %1").arg(whole.size()));
        // Copying goes through the application's clipboard and is read back with the model's own
        // reader. Comparing with the whole text shows that the copy comes from the table's data,
        // not from the shortened pane.
        view->copyCells(false);
        RangeVector copied;
        model->readMimeData(QApplication::clipboard()->mimeData(), copied);
        QCOMPARE(copied.ranges.size(), std::size_t(1));
        QCOMPARE(copied.ranges.front().value.toString(), whole);
    }

    // Closes the active table, so the window has to drop it from its list and also choose another
    // active one. The pointer to the closed table is not used after closeFiles; the checks go
    // through the window alone.
    void destroyedTableIsForgotten()
    {
        auto window = makeWindow();
        TableView* added = window->addNewTable();
        window->setActiveTable(added);
        QVERIFY(window->closeFiles({added}));
        QCOMPARE(window->getAllTableViews().size(), std::size_t(1));
        QCOMPARE(window->activeTable(), window->getAllTableViews().front());
    }
};

// Supplies main with an application object and runs the slots. The class with Q_OBJECT is defined
// in a .cpp, so the moc output is included below, where the full class definition is already
// known.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
