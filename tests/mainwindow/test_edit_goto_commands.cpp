#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsModel.h"
#include "panels/FindResultsView.h"
#include "panels/FindResultsWidget.h"
#include "widgets/CloseButton.h"
#include "support/ModalAnswerer.h"
#include "support/ModelHelpers.h"
#include "view/Launcher.h"
#include "window_helpers.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QScrollBar>
#include <QSet>
#include <QUrl>
#include <QtTest>

using namespace windowtest;

// Receives the addresses the desktop would open.
class EditUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

// The grid's cells as "a,b|c,d".
QString grid(TableView* view)
{
    return modeltest::tableText(*view->tableModel());
}

QString mainCell(TableView* view)
{
    const Range main = view->tableModel()->getMainCell();
    return QStringLiteral("%1,%2").arg(main.row1).arg(main.col1);
}

void selectCell(TableView* view, int row, int col)
{
    view->tableModel()->setSelectionToCell(Range(row, col, IndexModel));
}

void selectBlock(TableView* view, int r1, int c1, int r2, int c2)
{
    view->tableModel()->setSelectionWithMainCell(Range(r1, c1, IndexModel),
                                                 RangeVector({Range(r1, c1, r2, c2, IndexModel)}));
}

// Types the answer into the open prompt and presses Enter.
bool typeAnswer(MainWindow* window, const QString& answer)
{
    Launcher* launcher = window->launcher();
    if (!launcher)
        return false;
    QTest::keyClicks(launcher->promptEditor(), answer);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    return true;
}

// A shown window without header rows, with one file open and active.
struct EditCommandFixture : GridFixture
{
    explicit EditCommandFixture(const QString& contents = QStringLiteral("a,b,c|d,e,f|g,h,i"), int header_rows = 0)
        : GridFixture(QStringLiteral("t.csv"), contents, header_rows)
    {
    }
};

} // namespace

class TestEditGoToCommands : public QObject
{
    Q_OBJECT

private slots:
    // Every command of the three menus, the tab numbers and Clear Cell Contents has its slot;
    // those that work on a table also take a file path.
    void everyCommandHasItsSlots()
    {
        WindowFixture f;
        const QSet<QString> without_path{"commandSetMinFileSizeReadOnlyModeQueryMb",
                                         "commandToggleRetainSortAndFiltersUponFileRefresh",
                                         "commandToggleLetEditorPaneConsumeNavigationKeystrokes",
                                         "commandGoToFile",
                                         "commandSwitchToTabOnTheRight",
                                         "commandSwitchToTabOnTheLeft",
                                         "commandSetSearchEngine",
                                         "commandSetOnlineMap"};
        const QMetaObject* meta = f.window->metaObject();
        QStringList missing;
        int checked = 0;
        for (int position = 0; position < Commands::Count; ++position) {
            const Command& command = f.window->windowCommands().memberAt(position);
            const bool mine = QStringList{"Edit", "Find", "Go To"}.contains(command.category) ||
                              command.name.startsWith("Switch to Tab") || command.name == "Clear Cell Contents";
            if (!mine)
                continue;
            ++checked;
            const QString slot = QString::fromLatin1(Commands::slotSignature(position));
            if (meta->indexOfSlot(qPrintable(slot)) < 0)
                missing << slot;
            const QString name = slot.chopped(2);
            const bool tab_number = name.startsWith("commandSwitchToTab") && name.back().isDigit();
            if (!without_path.contains(name) && !tab_number && meta->indexOfSlot(qPrintable(name + "(QString)")) < 0)
                missing << name + "(QString)";
        }
        QCOMPARE(checked, 12 + 8 + 27 + 10 + 1);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // A command of each menu through its action: its result, then its undo.
    void commandsThroughTheirActions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("main");
        const QString same = QStringLiteral("a,b,c|d,e,f|g,h,i");
        QTest::newRow("Edit: Cut Cell(s)") << "Cut Cell(s)" << 1 << 1 << QStringList() << "a,b,c|d,,f|g,h,i"
                                           << "1,1";
        QTest::newRow("Data/Delete: Clear Cell Contents")
            << "Clear Cell Contents" << 2 << 0 << QStringList() << "a,b,c|d,e,f|,h,i"
            << "2,0";
        QTest::newRow("Go To: Go to Cell") << "Go to Cell" << 0 << 0 << QStringList{"r1 c2"} << same << "1,2";
        QTest::newRow("Go To: Go to Bottom") << "Go to Bottom" << 0 << 1 << QStringList() << same << "2,1";
        QTest::newRow("Go To: Go to Far Right") << "Go to Far Right" << 1 << 0 << QStringList() << same << "1,2";
        QTest::newRow("Go To: Go to Top") << "Go to Top" << 2 << 1 << QStringList() << same << "0,1";
        QTest::newRow("Go To: Go to Far Left") << "Go to Far Left" << 1 << 2 << QStringList() << same << "1,0";
    }

    void commandsThroughTheirActions()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, answers);
        QFETCH(QString, after);
        QFETCH(QString, main);
        EditCommandFixture f;
        const QString before = grid(f.view);
        selectCell(f.view, row, col);
        QVERIFY(f.run(command));
        for (const QString& answer : answers)
            QVERIFY2(typeAnswer(f.window, answer), qPrintable(answer));
        QCOMPARE(grid(f.view), after);
        QCOMPARE(mainCell(f.view), main);
        if (after == before) {
            QCOMPARE(f.view->undoStack()->count(), 0);
            return;
        }
        QVERIFY(f.run("Undo"));
        QCOMPARE(grid(f.view), before);
        QVERIFY(f.run("Redo"));
        QCOMPARE(grid(f.view), after);
    }

    void undoRedoCutCopyPasteRoundTrip()
    {
        EditCommandFixture f;
        QClipboard* clipboard = QGuiApplication::clipboard();
        selectCell(f.view, 1, 1);
        QVERIFY(f.run("Copy Cell(s)"));
        QCOMPARE(clipboard->text().trimmed(), QString("e"));
        // Under a header row the header's cell comes first.
        selectCell(f.view, 0, 1);
        QVERIFY(f.run("Set Header Rows to Selected Row"));
        selectCell(f.view, 1, 1);
        QVERIFY(f.run("Copy Cell(s) with Header"));
        QCOMPARE(clipboard->text().trimmed(), QString("b\r\ne"));
        QVERIFY(f.run("Copy Cell(s)"));
        QCOMPARE(clipboard->text().trimmed(), QString("e"));
        QVERIFY(f.run("Remove Header Rows"));
        selectCell(f.view, 2, 2);
        QVERIFY(f.run("Paste Cell(s)"));
        QCOMPARE(grid(f.view), QString("a,b,c|d,e,f|g,h,e"));
        selectCell(f.view, 0, 0);
        QVERIFY(f.run("Cut Cell(s)"));
        QCOMPARE(clipboard->text().trimmed(), QString("a"));
        selectCell(f.view, 0, 2);
        QVERIFY(f.run("Paste Cell(s)"));
        QCOMPARE(grid(f.view), QString(",b,a|d,e,f|g,h,e"));
        QVERIFY(f.run("Undo"));
        QVERIFY(f.run("Undo"));
        QVERIFY(f.run("Undo"));
        QCOMPARE(grid(f.view), QString("a,b,c|d,e,f|g,h,i"));
        QVERIFY(isClean(f.view));
        QVERIFY(f.run("Redo"));
        QVERIFY(f.run("Redo"));
        QVERIFY(f.run("Redo"));
        QCOMPARE(grid(f.view), QString(",b,a|d,e,f|g,h,e"));
    }

    // The tabs from the left: a.csv, then each new file right after the current one.
    void switchingTabs()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        const QString c = f.write("c.csv", "3\n");
        QVERIFY(f.window->openFiles({a, b, c}));
        QCOMPARE(f.tabTexts(), QStringList({"a.csv", "c.csv", "b.csv"}));
        const auto run = [&](const QString& name) {
            QAction* action = f.action(name);
            QVERIFY(action->isEnabled());
            action->trigger();
        };
        run("Switch to Tab on the Left");
        QCOMPARE(f.active(), f.table(b)); // from the first to the last
        run("Switch to Tab on the Right");
        QCOMPARE(f.active(), f.table(a)); // from the last to the first
        run("Switch to Tab on the Right");
        QCOMPARE(f.active(), f.table(c));
        run("Switch to Tab 3");
        QCOMPARE(f.active(), f.table(b));
        run("Switch to Tab 1");
        QCOMPARE(f.active(), f.table(a));
        run("Switch to Tab 10"); // no tenth tab
        QCOMPARE(f.active(), f.table(a));
        QCOMPARE(f.window->metaObject()->indexOfSlot("commandSwitchToTab10(QString)"), -1);
    }

    // Links, addresses and searches reach the desktop only in their safe forms.
    void linksAddressesAndSearches()
    {
        EditCommandFixture f("https://example.org/page,fish & chips?x=1|x@y.org,javascript:alert(1)");
        EditUrlSink sink;
        QDesktopServices::setUrlHandler("https", &sink, "open");
        QDesktopServices::setUrlHandler("mailto", &sink, "open");
        QDesktopServices::setUrlHandler("javascript", &sink, "open");
        f.view->askToOpenUrls = [](const QString&) { return false; };

        selectCell(f.view, 0, 0);
        QVERIFY(f.run("Follow Selected Hyperlink(s)"));
        QCOMPARE(sink.urls, QList<QUrl>({QUrl("https://example.org/page")}));

        sink.urls.clear();
        selectCell(f.view, 1, 1);
        QVERIFY(f.run("Follow Selected Hyperlink(s)"));
        QVERIFY(sink.urls.isEmpty());

        selectCell(f.view, 0, 1);
        QVERIFY(f.run("Web Search for Selected Terms"));
        QCOMPARE(sink.urls.size(), 1);
        const QUrl search = sink.urls.first();
        QCOMPARE(search.scheme(), QString("https"));
        // The term cannot add parameters of its own.
        QVERIFY2(search.toString(QUrl::FullyEncoded).endsWith("fish+%26+chips%3Fx%3D1"),
                 qPrintable(search.toString(QUrl::FullyEncoded)));

        sink.urls.clear();
        selectCell(f.view, 1, 0);
        QVERIFY(f.run("Email Selected Email Addresses"));
        QCOMPARE(sink.urls.size(), 1);
        QCOMPARE(sink.urls.first().scheme(), QString("mailto"));
        QCOMPARE(sink.urls.first().path(), QString("x@y.org"));

        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("javascript");
    }

    // A typed path of a missing file creates nothing and opens nothing; an existing one opens.
    void goToFile()
    {
        WindowFixture f;
        f.window->show();
        const QString missing = f.dir.filePath("missing.csv");
        QVERIFY(f.action("Go to File")->isEnabled());
        f.action("Go to File")->trigger();
        // A path that names no file creates nothing and says so.
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(typeAnswer(f.window, missing));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Could not open " + missing + ": The file does not exist."));
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(f.tableCount(), 1);
        QCOMPARE(f.tabTexts(), QStringList({"untitled"}));

        const QString there = f.write("there.csv", "1,2\n");
        f.action("Go to File")->trigger();
        QVERIFY(typeAnswer(f.window, there));
        QCOMPARE(f.active(), f.table(there));
    }

    void goToCell_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("main");
        QTest::newRow("a row as numbered, column kept") << false << 1 << "3"
                                                        << "2,1";
        QTest::newRow("a column, row kept") << false << 1 << "c3"
                                            << "0,3";
        QTest::newRow("row and column") << false << 1 << "4 2"
                                        << "3,2";
        QTest::newRow("first row number 0") << false << 0 << "r2 c0"
                                            << "2,0";
        QTest::newRow("letters") << true << 1 << "B4"
                                 << "3,1";
        QTest::newRow("past the end: the last row") << false << 1 << "90"
                                                    << "4,1";
        QTest::newRow("nothing named: stays") << false << 1 << "?"
                                              << "0,1";
    }

    void goToCell()
    {
        QFETCH(bool, letters);
        QFETCH(int, firstRow);
        QFETCH(QString, answer);
        QFETCH(QString, main);
        EditCommandFixture f("1,2,3,4|5,6,7,8|9,10,11,12|13,14,15,16|17,18,19,20");
        f.settings.setBool(40, letters);
        f.window->currentPane()->processSettings();
        f.view->setFirstRowIndex(firstRow, false);
        selectCell(f.view, 0, 1);
        QVERIFY(f.run("Go to Cell"));
        QVERIFY(typeAnswer(f.window, answer));
        QCOMPARE(mainCell(f.view), main);
    }

    // Letters name the column's visible position, also when a column before it is hidden.
    void goToLettersWithAHiddenColumn()
    {
        EditCommandFixture f("id,name,city|1,ann,rome|2,bob,oslo", 1);
        f.settings.setBool(40, true);
        f.window->currentPane()->processSettings();
        selectCell(f.view, 0, 0);
        f.view->hideSelectedCols();
        QCOMPARE(cell(f.view, 0, 0), QString("name"));

        selectCell(f.view, 0, 0);
        QVERIFY(f.run("Go to Cell"));
        QVERIFY(typeAnswer(f.window, "B1")); // rows count from the first row number, 0
        QCOMPARE(mainCell(f.view), QString("1,1"));
        QCOMPARE(cell(f.view, 1, 1), QString("rome"));

        QVERIFY(f.run("Go to Column by Name"));
        QVERIFY(typeAnswer(f.window, "nam"));
        QCOMPARE(mainCell(f.view), QString("1,0"));
    }

    // Typing part of a header text narrows the list; Enter goes there in the main cell's row.
    void goToColumnByName()
    {
        EditCommandFixture f("id,name,city|1,ann,rome|2,bob,oslo", 1);
        selectCell(f.view, 2, 0);
        QVERIFY(f.run("Go to Column by Name"));
        QVERIFY(typeAnswer(f.window, "cit"));
        QCOMPARE(mainCell(f.view), QString("2,2"));
    }

    // A window starts without its find bar: the Find shortcut makes it and opens it with the
    // typing in its find box, and a find step taken before it was ever opened finds nothing.
    void findBarMadeWhenFirstOpened()
    {
        EditCommandFixture f("x,y|y,x");
        QVERIFY(!f.window->findChild<FindReplaceWidget*>());
        selectCell(f.view, 0, 0);
        QVERIFY(f.run("Find Next Match"));
        QCOMPARE(mainCell(f.view), QString("0,0"));

        f.window->activateWindow();
        f.view->setFocus();
        QTest::keyClick(f.view, Qt::Key_F, Qt::ControlModifier);
        auto* bar = f.window->findChild<FindReplaceWidget*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->mode(), FindReplaceWidget::FindMode);
        QVERIFY(f.window->context() & FindReplaceOpen);
        QTRY_VERIFY(bar->findEdit()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "y");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(mainCell(f.view), QString("0,1"));
        QCOMPARE(bar, f.window->findReplaceWidget());
    }

    // Find opens the bar with "Match Only in Selected Cells" as the selection says; Return in
    // the bar and the find commands step through the matches, starting a new search only for
    // a new text.
    void findSteps()
    {
        EditCommandFixture f("x,x|x,x|x,x");
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        QVERIFY(bar->isHidden());
        selectBlock(f.view, 0, 1, 1, 1);
        QVERIFY(f.window->context() & EntireLinesSelected);
        QVERIFY(f.run("Find"));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->mode(), FindReplaceWidget::FindMode);
        QVERIFY(bar->optionButton(FindReplaceWidget::InSelection)->isChecked());
        QVERIFY(f.window->findReplaceQuery().inSelection);
        QVERIFY(f.window->context() & FindReplaceOpen);
        QTest::keyClicks(bar->findEdit(), "x");
        QTest::keyClick(bar->findEdit(), Qt::Key_Return);
        // A new search takes the main cell itself; inside the selection only.
        QCOMPARE(mainCell(f.view), QString("0,1"));
        QVERIFY(f.run("Find Next Match"));
        QCOMPARE(mainCell(f.view), QString("1,1"));

        selectCell(f.view, 0, 0);
        QVERIFY(f.run("Find"));
        QVERIFY(!bar->optionButton(FindReplaceWidget::InSelection)->isChecked());
        QVERIFY(!f.window->findReplaceQuery().inSelection);
        QTest::keyClick(bar->findEdit(), Qt::Key_Return); // the text stands: the search continues
        QCOMPARE(mainCell(f.view), QString("0,1"));
        QVERIFY(f.run("Find Next Match"));
        QCOMPARE(mainCell(f.view), QString("1,0"));
        QVERIFY(f.run("Find Previous Match"));
        QCOMPARE(mainCell(f.view), QString("0,1"));

        // A text without a match says so in the bar.
        bar->findEdit()->setText("nothing");
        QTest::keyClick(bar->findEdit(), Qt::Key_Return);
        QCOMPARE(mainCell(f.view), QString("0,1"));
        QCOMPARE(bar->messageLabel()->text(), QString("No matches found for \"nothing\"."));

        // Find All fills the results list; clicking a result selects its cell.
        bar->findEdit()->setText("x");
        QVERIFY(f.run("Find All Matches"));
        FindResultsWidget* results = f.window->findResultsWidget();
        QVERIFY(!results->isHidden());
        QCOMPARE(results->table()->model()->rowCount(), 7);
        QCOMPARE(results->table()->model()->index(0, 0).data().toString(), QString("6 matches found:"));
        QTest::qWait(10);
        FindResultsView* list = results->table();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(5, 1)).center());
        QCOMPARE(mainCell(f.view), QString("2,0"));

        // The close button hides the bar and ends its context.
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QVERIFY(bar->isHidden());
        QVERIFY(!(f.window->context() & FindReplaceOpen));
    }

    // The results list keeps each matching cell compactly and makes its line when shown: the
    // whole text of a multi-line cell, one line for a cell with several matches, positions in
    // characters after non-ASCII text, and the lines as found after the table changes.
    void findAllResultsAsFound()
    {
        EditCommandFixture f;
        const QString path = f.write("u.csv", "\"first line\nsecond ab\",x\n\xc3\xa9 ab,y\nab x ab AB,z\nnone,w\n");
        f.window->openFiles({path});
        TableView* view = f.table(path);
        QVERIFY(view);
        selectCell(view, 3, 1);
        QVERIFY(f.run("Find"));
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        QTest::keyClicks(bar->findEdit(), "ab");
        QTest::mouseClick(bar->findAllButton(), Qt::LeftButton);
        FindResultsWidget* results = f.window->findResultsWidget();
        QVERIFY(!results->isHidden());
        QAbstractItemModel* list = results->table()->model();
        const auto lines = [&] {
            QStringList out;
            for (int row = 0; row < list->rowCount(); ++row)
                out << list->index(row, 0).data().toString() + list->index(row, 1).data().toString();
            return out;
        };
        const QStringList found{"3 matches found:", "r0 c0:first line\nsecond ab", "r1 c0:\u00e9 ab",
                                "r2 c0:ab x ab AB"};
        QCOMPARE(lines(), found);
        // The first match of each cell, in characters of its text.
        const FindMatches& matches = results->resultsModel()->results();
        QCOMPARE(matches.size(), std::size_t(3));
        QCOMPARE(matches.at(0).start, 18);
        QCOMPARE(matches.at(1).start, 2);
        QCOMPARE(matches.at(2).start, 0);
        QCOMPARE(matches.at(2).length, 2);

        FindResultsView* table = results->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(list->index(2, 1)).center());
        QCOMPARE(mainCell(view), QString("1,0"));

        // An edit and a removed row leave the list as it was found.
        QVERIFY(view->tableModel()->setData(view->tableModel()->index(1, 0), QStringLiteral("gone")));
        selectCell(view, 0, 0);
        QVERIFY(f.run("Remove Row(s)"));
        QCOMPARE(grid(view), QString("gone,y|ab x ab AB,z|none,w"));
        QCOMPARE(lines(), found);
        // A result still goes to its row and column numbers.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(list->index(3, 1)).center());
        QCOMPARE(mainCell(view), QString("2,0"));
    }

    // The results list closes with the bar (Escape, its close button, another tab), and a result
    // found in one table never moves the selection of another: clicked after a switch of tab,
    // the old result of t.csv leaves b.csv as it was.
    void findAllResultsCloseWithTheBar_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("escape") << "escape";
        QTest::newRow("close button") << "close button";
        QTest::newRow("tab switch") << "tab switch";
    }
    void findAllResultsCloseWithTheBar()
    {
        EditCommandFixture f("x,a|b,x|c,d");
        const QString other_path = f.write("b.csv", modeltest::gridCsv("x,q|r,s|x,u"));
        QVERIFY(f.window->openFiles({other_path}));
        TableView* other = f.table(other_path);
        QVERIFY(other);
        QTabBar* strip = f.window->tabBar()->tabStrip();
        const auto clickTab = [&](TableView* view) {
            QTest::mouseClick(strip, Qt::LeftButton, {},
                              strip->tabRect(f.window->tabBar()->indexOfTableView(view)).center());
        };
        clickTab(f.view);
        QCOMPARE(f.active(), f.view);
        selectCell(other, 2, 1);
        selectCell(f.view, 2, 1);

        QVERIFY(f.run("Find"));
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        QTest::keyClicks(bar->findEdit(), "x");
        QTest::mouseClick(bar->findAllButton(), Qt::LeftButton);
        FindResultsWidget* results = f.window->findResultsWidget();
        QVERIFY(!results->isHidden());
        QCOMPARE(results->table()->model()->index(2, 0).data().toString(), QString("r1 c1:"));

        QFETCH(QString, way);
        if (way == "escape") {
            QTest::keyClick(bar->findEdit(), Qt::Key_Escape);
        } else if (way == "close button") {
            QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        } else {
            clickTab(other);
            QCOMPARE(f.active(), other);
        }
        QVERIFY(bar->isHidden());
        QVERIFY(results->isHidden());
        QCOMPARE(mainCell(other), QString("2,1"));
        QCOMPARE(mainCell(f.view), QString("2,1"));
        if (way != "tab switch")
            return;

        // The old result goes to its cell in its own table, brought to the front, never to
        // b.csv's cell 1,1.
        FindResultsView* list = results->table();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 1)).center());
        QCOMPARE(mainCell(other), QString("2,1"));
        QCOMPARE(f.active(), f.view);
        QCOMPARE(mainCell(f.view), QString("1,1"));
    }

    void replaceStepsAndAll()
    {
        EditCommandFixture f("x,y|x,y|x,y");
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        QVERIFY(f.run("Replace"));
        QCOMPARE(bar->mode(), FindReplaceWidget::ReplaceMode);
        bar->findEdit()->setText("x");
        bar->replaceEdit()->setText("z");
        QTest::mouseClick(bar->replaceNextButton(), Qt::LeftButton);
        QCOMPARE(grid(f.view), QString("z,y|x,y|x,y"));
        QVERIFY(f.run("Replace Next Match"));
        QCOMPARE(grid(f.view), QString("z,y|z,y|x,y"));
        QVERIFY(f.run("Replace All Matches"));
        QCOMPARE(grid(f.view), QString("z,y|z,y|z,y"));
        QVERIFY(f.run("Undo"));
        QCOMPARE(grid(f.view), QString("z,y|z,y|x,y"));
        QTest::mouseClick(bar->replaceAllButton(), Qt::LeftButton);
        QCOMPARE(grid(f.view), QString("z,y|z,y|z,y"));
    }

    // With a whole column selected, editing starts with flags 8 and 32.
    void editSelectedCellAndStop()
    {
        EditCommandFixture f;
        selectCell(f.view, 1, 1);
        QVERIFY(f.run("Edit Selected Cell"));
        QVERIFY(f.window->context() & Editing);
        QVERIFY(!(f.window->context() & EntireLinesSelected));
        QVERIFY(f.run("Stop Editing"));
        QVERIFY(!(f.window->context() & Editing));

        f.view->tableModel()->setSelectionWithMainCell(
            Range(0, 1, IndexModel), f.view->boundedToGrid({Range(1, RangeKind::Column, IndexModel)}));
        // The action is off for whole lines; the slot still runs when called.
        QVERIFY(!f.action("Edit Selected Cell")->isEnabled());
        // The word as the command applies it, before the editor deselects all but the main cell.
        Context at_start = Context(0);
        connect(f.action("Stop Editing"), &QAction::changed, this, [&] {
            if (!at_start && f.action("Stop Editing")->isEnabled())
                at_start = f.window->context();
        });
        QVERIFY(f.window->commandEditSelectedCell());
        QVERIFY(at_start & Editing);
        QVERIFY(at_start & EntireLinesSelected);
        QVERIFY(f.window->context() & Editing);
        f.view->stopEditing(false);
    }

    void toggleReadOnly()
    {
        EditCommandFixture f;
        QVERIFY(f.run("Toggle Read-Only"));
        QVERIFY(f.view->isReadOnly());
        QVERIFY(f.window->context() & ReadOnly);
        QVERIFY(!f.action("Cut Cell(s)")->isEnabled());
        QCOMPARE(grid(f.view), QString("a,b,c|d,e,f|g,h,i"));
        QVERIFY(f.run("Toggle Read-Only"));
        QVERIFY(!f.view->isReadOnly());
        QVERIFY(f.action("Cut Cell(s)")->isEnabled());
    }

    // The mode switch reloads the file; a table without one keeps its contents and its mode.
    void toggleReadOnlyWithoutAFile()
    {
        WindowFixture f;
        TableView* untitled = f.active();
        QVERIFY(edit(untitled, 0, 0, "kept"));
        untitled->setUndoStackClean(); // as a merged table opens: untitled and clean
        const bool toggled = f.window->commandToggleReadOnly();
        QCOMPARE(cell(untitled, 0, 0), QString("kept"));
        QVERIFY(!untitled->isReadOnly());
        QVERIFY(!toggled);

        EditCommandFixture g;
        QVERIFY(QFile::remove(g.path));
        const bool toggled_vanished = g.window->commandToggleReadOnly();
        QCOMPARE(grid(g.view), QString("a,b,c|d,e,f|g,h,i"));
        QVERIFY(!toggled_vanished);
    }

    void settingsOfTheMenus()
    {
        EditCommandFixture f;
        const bool retain = f.settings.getBool(41);
        QVERIFY(f.run("Toggle Retain Sort and Filters Upon File Refresh"));
        QCOMPARE(f.settings.getBool(41), !retain);
        const bool consume = f.settings.getBool(9);
        QVERIFY(f.run("Toggle Let Editor Pane Consume Navigation Keystrokes"));
        QCOMPARE(f.settings.getBool(9), !consume);

        QVERIFY(f.run("Set Minimum File Size for Read-Only Mode Query (MB)"));
        QVERIFY(typeAnswer(f.window, "250"));
        QCOMPARE(f.settings.getInt(28), 250);
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(f.run("Set Minimum File Size for Read-Only Mode Query (MB)"));
        QVERIFY(typeAnswer(f.window, "-3"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(f.settings.getInt(28), 250);

        QVERIFY(f.run("Set Search Engine"));
        QVERIFY(typeAnswer(f.window, "bing"));
        QCOMPARE(f.settings.getString(44), QString("bing.com"));
        QVERIFY(f.run("Set Online Map"));
        QVERIFY(typeAnswer(f.window, "Enter Custom"));
        QVERIFY(typeAnswer(f.window, " maps.example.org/?q= "));
        QCOMPARE(f.settings.getString(34), QString(" maps.example.org/?q= "));
    }

    // Scrolling moves the view only; going moves the main cell.
    void scrollingAndGoing()
    {
        QStringList rows;
        for (int r = 0; r < 300; ++r)
            rows << QString::number(r);
        EditCommandFixture f(rows.join('|'));
        QScrollBar* bar = f.view->verticalScrollBar();
        QVERIFY(f.run("Scroll to Bottom"));
        QTRY_VERIFY(bar->value() > 0);
        QCOMPARE(mainCell(f.view), QString("0,0"));
        QVERIFY(f.run("Scroll to Top"));
        QTRY_COMPARE(bar->value(), 0);
        QVERIFY(f.run("Go Down One Screen"));
        QVERIFY(f.view->tableModel()->getMainCell().row1 > 0);
        QVERIFY(f.run("Go to Bottom"));
        QCOMPARE(mainCell(f.view), QString("299,0"));
    }

    // Each scroll and go command of the Go To menu from the middle of a large table: which way
    // the main cell moves (-1 back, 0 stays, 1 on) and which way each scroll bar moves (2: as
    // the view follows, not checked).
    void scrollAndGoFamilies_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rowMove");
        QTest::addColumn<int>("colMove");
        QTest::addColumn<int>("verticalMove");
        QTest::addColumn<int>("horizontalMove");
        QTest::newRow("scroll up") << "Scroll Up One Screen" << 0 << 0 << -1 << 0;
        QTest::newRow("scroll down") << "Scroll Down One Screen" << 0 << 0 << 1 << 0;
        QTest::newRow("scroll left") << "Scroll Left One Screen" << 0 << 0 << 0 << -1;
        QTest::newRow("scroll right") << "Scroll Right One Screen" << 0 << 0 << 0 << 1;
        QTest::newRow("scroll to top") << "Scroll to Top" << 0 << 0 << -1 << 0;
        QTest::newRow("scroll to bottom") << "Scroll to Bottom" << 0 << 0 << 1 << 0;
        QTest::newRow("scroll to far left") << "Scroll to Far Left" << 0 << 0 << 0 << -1;
        QTest::newRow("scroll to far right") << "Scroll to Far Right" << 0 << 0 << 0 << 1;
        QTest::newRow("go up") << "Go Up One Screen" << -1 << 0 << 2 << 2;
        QTest::newRow("go down") << "Go Down One Screen" << 1 << 0 << 2 << 2;
        QTest::newRow("go left") << "Go Left One Screen" << 0 << -1 << 2 << 2;
        QTest::newRow("go right") << "Go Right One Screen" << 0 << 1 << 2 << 2;
    }

    void scrollAndGoFamilies()
    {
        QFETCH(QString, command);
        QFETCH(int, rowMove);
        QFETCH(int, colMove);
        QFETCH(int, verticalMove);
        QFETCH(int, horizontalMove);
        QStringList rows;
        for (int r = 0; r < 300; ++r) {
            QStringList cells;
            for (int c = 0; c < 60; ++c)
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
            rows << cells.join(',');
        }
        EditCommandFixture f(rows.join('|'));
        QScrollBar* vertical = f.view->verticalScrollBar();
        QScrollBar* horizontal = f.view->horizontalScrollBar();
        selectCell(f.view, 150, 30);
        f.view->scrollToMainCell(false, false);
        QTRY_VERIFY(vertical->value() > 0 && horizontal->value() > 0);
        const int v = vertical->value();
        const int h = horizontal->value();
        const auto sign = [](int delta) { return delta < 0 ? -1 : delta > 0 ? 1 : 0; };

        QVERIFY(f.run(command));
        const Range main = f.view->tableModel()->getMainCell();
        QCOMPARE(sign(main.row1 - 150), rowMove);
        QCOMPARE(sign(main.col1 - 30), colMove);
        if (verticalMove != 2)
            QTRY_COMPARE(sign(vertical->value() - v), verticalMove);
        if (horizontalMove != 2)
            QTRY_COMPARE(sign(horizontal->value() - h), horizontalMove);
    }

    // Replace Next and Replace Previous from the middle match, twice each: the first step of a
    // new query replaces the match it stands on, the second goes on its way.
    void replaceStepsEitherWay_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::newRow("next") << "Replace Next Match" << "x|z|z";
        QTest::newRow("previous") << "Replace Previous Match" << "z|z|x";
    }

    void replaceStepsEitherWay()
    {
        QFETCH(QString, command);
        QFETCH(QString, after);
        EditCommandFixture f("x|x|x");
        QVERIFY(f.run("Replace"));
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        bar->findEdit()->setText("x");
        bar->replaceEdit()->setText("z");
        selectCell(f.view, 1, 0);
        QVERIFY(f.run(command));
        QVERIFY(f.run(command));
        QCOMPARE(grid(f.view), after);
    }

    // Without a table of the given path the slots do nothing and say so.
    void noTargetNoEffect()
    {
        EditCommandFixture f;
        const QString other = f.dir.filePath("other.csv");
        QVERIFY(!f.window->commandCutCells(other));
        QVERIFY(!f.window->commandFindPrompt(other));
        QVERIFY(!(f.window->context() & FindReplaceOpen));
        QVERIFY(!f.window->commandGoToCell(other));
        QVERIFY(!f.window->launcher());
        QCOMPARE(grid(f.view), QString("a,b,c|d,e,f|g,h,i"));
        QVERIFY(f.window->commandCutCells(f.path));
        QCOMPARE(grid(f.view), QString(",b,c|d,e,f|g,h,i"));
    }
};

QTEST_MAIN(TestEditGoToCommands)
#include "test_edit_goto_commands.moc"
