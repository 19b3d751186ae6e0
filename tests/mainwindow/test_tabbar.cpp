/*
 * Drives a shown TabBar over a FakeTables store and checks that the strip's tabs, the bar's own
 * list of tables and the emitted signals agree. Each test starts from a new store and an empty
 * bar; addTables puts a table in the store, hands its view to the bar and makes it current. The
 * tests then act through mouse events, menu actions, close buttons or direct calls, and read the
 * outcome from the strip and from QSignalSpy records. Tables are identified by view pointer, so a
 * signal is checked for naming the right table and not just the right position.
 */
#include "workspace_helpers.h"

#include "commands/Commands.h"
#include "widgets/CloseButton.h"
#include "mainwindow/workspace/TabBar.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using TableList = std::vector<TableView*>;
// Lets value<TableList>() take the vector back out of the QVariant in which QSignalSpy stores a
// signal argument.
Q_DECLARE_METATYPE(TableList)

namespace {

// The result is in the bar's coordinates, which buildContextMenu is called with, while tabRect is
// in the strip's. Code that sends mouse events to the strip has to map the point back.
QPoint tabCentre(const TabBar& bar, int index)
{
    return bar.tabStrip()->mapTo(&bar, bar.tabStrip()->tabRect(index).center());
}

} // namespace

class TestTabBar : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests, and declared before m_bar so that it outlives the bar that was
    // constructed with it.
    Commands m_commands;
    std::unique_ptr<FakeTables> m_tables;
    std::unique_ptr<TabBar> m_bar;

    // Labels in the order the strip shows them.
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_bar->tabStrip()->count(); ++i)
            texts << m_bar->tabStrip()->tabText(i);
        return texts;
    }
    // Names in the order of the bar's own list. Comparing this with tabTexts() shows whether both
    // orders still match after an insert, a move or a removal.
    QStringList listTexts() const
    {
        QStringList texts;
        for (TableView* view : m_bar->tableViews())
            texts << m_tables->fileName(view);
        return texts;
    }
    // Null when the tab has no button on its right side or one of another class. Most callers
    // dereference the result at once, so the tab must have its button.
    CloseButton* closeButton(int index) const
    {
        return qobject_cast<CloseButton*>(m_bar->tabStrip()->tabButton(index, QTabBar::RightSide));
    }
    // Adds tables and makes the last one current, as the workspace does.
    std::vector<TableView*> addTables(const QStringList& paths)
    {
        // Each table is made current before the next is added, and a new tab goes after the
        // current one, so the tabs end up in the order of the paths. The returned views have that
        // order too.
        std::vector<TableView*> views;
        for (const QString& path : paths) {
            views.push_back(m_tables->add(path));
            m_bar->addTableView(views.back());
            m_bar->setCurrentTableView(views.back());
        }
        return views;
    }

private slots:
    // Registers the type under its spelled-out name, so that a signal argument written that way
    // can be recorded by a spy.
    void initTestCase() { qRegisterMetaType<TableList>("std::vector<TableView*>"); }

    // Qt Test calls this before each test function, and before each data row.
    void init()
    {
        m_tables = std::make_unique<FakeTables>();
        m_bar = std::make_unique<TabBar>(m_commands);
        m_bar->setTableViewInfo(m_tables.get());
        // The width leaves free space to the right of a few short tabs, which the context menu
        // tests use as the empty area.
        m_bar->resize(800, 28);
        m_bar->show();
        // Tab positions and mouse events are only dependable once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    }

    void cleanup()
    {
        // The bar goes first because it was given a raw pointer to the tables.
        m_bar.reset();
        m_tables.reset();
    }

    // The current index goes from -1 to 0 when the first table arrives, yet no change signal may
    // follow.
    void firstTableBecomesCurrentSilently()
    {
        QSignalSpy changed(m_bar.get(), &TabBar::tabBarIndexChangedSignal);
        TableView* view = m_tables->add(QStringLiteral("/tmp/q/a.csv"));
        m_bar->addTableView(view);
        // Adding the same view again must not create a second tab.
        m_bar->addTableView(view);
        QCOMPARE(m_bar->tabStrip()->count(), 1);
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 0);
        QCOMPARE(m_bar->tabStrip()->tabText(0), QStringLiteral("a.csv"));
        QCOMPARE(m_bar->tabStrip()->tabToolTip(0), QStringLiteral("/tmp/q/a.csv"));
        QCOMPARE(changed.count(), 0);

        // A table without a path gets a placeholder label and an empty tooltip.
        TableView* untitled = m_tables->add();
        m_bar->addTableView(untitled);
        QCOMPARE(m_bar->tabStrip()->tabText(1), QStringLiteral("untitled"));
        QCOMPARE(m_bar->tabStrip()->tabToolTip(1), QString());
        QCOMPARE(closeButton(1)->size(), QSize(17, 17));
    }

    // Tab order after inserting: a new tab goes right after the current one.
    void insertsAfterCurrentTab()
    {
        auto views = addTables({"/d/A", "/d/B", "/d/C"});
        // With B current at index 1, D must land at index 2, ahead of C, and B must stay current.
        m_bar->setCurrentTableView(views[1]);
        TableView* d = m_tables->add(QStringLiteral("/d/D"));
        m_bar->addTableView(d);
        QCOMPARE(tabTexts(), (QStringList{"A", "B", "D", "C"}));
        QCOMPARE(listTexts(), tabTexts());
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 1);
    }

    void draggedTabKeepsTableInStep()
    {
        auto views = addTables({"/d/A", "/d/B", "/d/C"});
        // Moving the tab in code makes QTabBar emit tabMoved, as a drag does. A goes from index 0
        // to 2, which gives B, C, A.
        m_bar->tabStrip()->moveTab(0, 2);
        QCOMPARE(tabTexts(), (QStringList{"B", "C", "A"}));
        QCOMPARE(listTexts(), tabTexts());

        QSignalSpy closed(m_bar.get(), &TabBar::closeFileSignal);
        // The button now at index 2 must still close A, so it has to follow its table and not the
        // old position.
        closeButton(2)->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).value<TableView*>(), views[0]);

        QSignalSpy renamed(m_bar.get(), &TabBar::renameFileCommandSignal);
        // The menu must also find A's path from the new index.
        QVERIFY(triggerAction(m_bar->buildContextMenu(tabCentre(*m_bar, 2)), QStringLiteral("Rename File")));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0).at(0).toString(), QStringLiteral("/d/A"));
    }

    void nextAndPreviousWrap()
    {
        QSignalSpy changed(m_bar.get(), &TabBar::tabBarIndexChangedSignal);
        // An empty bar has nothing to select, so both calls must stay silent.
        m_bar->selectNextTab();
        m_bar->selectPreviousTab();
        QCOMPARE(changed.count(), 0);

        auto views = addTables({"/d/A"});
        // With one tab, wrapping leads back to the same tab, which is no change and gives no
        // signal.
        m_bar->selectNextTab();
        m_bar->selectPreviousTab();
        QCOMPARE(changed.count(), 0);

        // The spy is already listening here, and the takeFirst() below expects A first, so making
        // B and C current through setCurrentTableView must emit nothing.
        auto more = addTables({"/d/B", "/d/C"});
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 2);
        // From the last index, 2, next wraps to 0; previous then wraps back to 2.
        m_bar->selectNextTab();
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 0);
        QCOMPARE(changed.takeFirst().at(0).value<TableView*>(), views[0]);
        m_bar->selectPreviousTab();
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 2);
        QCOMPARE(changed.takeFirst().at(0).value<TableView*>(), more[1]);

        // Valid indexes are 0 to 2, so 10 and -1 must leave the selection alone and emit nothing.
        // Otherwise the next takeFirst() would not return B.
        m_bar->setCurrentIndex(10);
        m_bar->setCurrentIndex(-1);
        QCOMPARE(m_bar->tabStrip()->currentIndex(), 2);
        m_bar->setCurrentIndex(1);
        QCOMPARE(changed.takeFirst().at(0).value<TableView*>(), more[0]);
        QCOMPARE(changed.count(), 0);
    }

    void clickOnTabReportsTheTable()
    {
        auto views = addTables({"/d/A", "/d/B"});
        QSignalSpy changed(m_bar.get(), &TabBar::tabBarIndexChangedSignal);
        // B is current after addTables, so clicking A is a real change. The event goes to the
        // strip itself, so tabRect needs no mapping.
        QTest::mouseClick(m_bar->tabStrip(), Qt::LeftButton, {}, m_bar->tabStrip()->tabRect(0).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<TableView*>(), views[0]);
    }

    void removingAndUpdating()
    {
        auto views = addTables({"/d/A", "/d/B", "/d/C"});
        QSignalSpy changed(m_bar.get(), &TabBar::tabBarIndexChangedSignal);
        // C is the current tab, so removing it moves the selection to another one, still without a
        // signal. The second removal finds no such table and must do nothing.
        m_bar->removeTab(views[2]);
        m_bar->removeTab(views[2]);
        QCOMPARE(tabTexts(), (QStringList{"A", "B"}));
        QCOMPARE(listTexts(), tabTexts());
        QCOMPARE(changed.count(), 0);

        // The path changes only in the store; the tab takes it over through updateTableView, with
        // the file name as label and the full path as tooltip.
        m_tables->at(views[0]).path = QStringLiteral("/e/renamed.tsv");
        m_bar->updateTableView(views[0]);
        QCOMPARE(m_bar->tabStrip()->tabText(0), QStringLiteral("renamed.tsv"));
        QCOMPARE(m_bar->tabStrip()->tabToolTip(0), QStringLiteral("/e/renamed.tsv"));
    }

    void contextMenus()
    {
        addTables({"/d/A", "/d/B"});
        // Five pixels from the right edge, beyond both tabs, so the menu has no table to act on
        // and offers only the general commands.
        const QPoint empty(m_bar->width() - 5, m_bar->height() / 2);
        QCOMPARE(actionTexts(m_bar->buildContextMenu(empty)), (QStringList{"New File", "-", "Hide Tab Bar"}));

        const QStringList tabMenu{"Close File",
                                  "Close All Files",
                                  "Close All Files to the Left",
                                  "Close All Files to the Right",
                                  "-",
                                  "Copy File Path to Clipboard",
                                  "Copy Folder Path to Clipboard",
                                  "Copy File Name to Clipboard",
                                  "-",
                                  "Rename File",
                                  "Duplicate File",
                                  "Move File",
                                  "Delete File",
                                  "-",
                                  "Show File in File System",
                                  "Open External Terminal to File's Directory",
                                  "Open File in Text Editor",
                                  "-",
                                  "Hide Tab Bar"};
        QMenu* menu = m_bar->buildContextMenu(tabCentre(*m_bar, 1));
        QCOMPARE(actionTexts(menu), tabMenu);
        // B has a path, so no entry that needs a file may be disabled.
        for (QAction* action : menu->actions())
            QVERIFY(action->isEnabled());
    }

    void closeToTheLeftAndRight()
    {
        auto views = addTables({"/d/A", "/d/B", "/d/C"});
        QSignalSpy closed(m_bar.get(), &TabBar::closeFilesSignal);
        // A failing QVERIFY returns only from the lambda, not from the test. The count checked
        // after the four calls also catches a missing emission.
        auto trigger = [&](int tab, const QString& text) {
            QVERIFY(triggerAction(m_bar->buildContextMenu(tabCentre(*m_bar, tab)), text));
        };
        // Nothing lies to the left of tab 0, but the signal is still expected, carrying an empty
        // list.
        trigger(0, QStringLiteral("Close All Files to the Left"));
        trigger(0, QStringLiteral("Close All Files to the Right"));
        trigger(2, QStringLiteral("Close All Files to the Right"));
        trigger(2, QStringLiteral("Close All Files to the Left"));
        QCOMPARE(closed.count(), 4);
        QCOMPARE(closed.at(0).at(0).value<TableList>(), TableList{});
        QCOMPARE(closed.at(1).at(0).value<TableList>(), (TableList{views[1], views[2]}));
        QCOMPARE(closed.at(2).at(0).value<TableList>(), TableList{});
        QCOMPARE(closed.at(3).at(0).value<TableList>(), (TableList{views[0], views[1]}));

        // With three tabs, 7 and -1 are dropped, while 2 and 0 become C and A in the order given,
        // not in tab order.
        m_bar->onTabsCloseRequested({2, 7, 0, -1});
        QCOMPARE(closed.at(4).at(0).value<TableList>(), (TableList{views[2], views[0]}));
    }

    void middleClickCloses()
    {
        auto views = addTables({"/d/A", "/d/B"});
        QSignalSpy closed(m_bar.get(), &TabBar::closeFileSignal);
        const QPoint a = tabCentre(*m_bar, 0);
        const QPoint b = tabCentre(*m_bar, 1);

        // Pressed on A and released on B, the button closes neither; both halves of the click must
        // hit the same tab.
        QTest::mousePress(m_bar->tabStrip(), Qt::MiddleButton, {}, m_bar->tabStrip()->mapFrom(m_bar.get(), a));
        QTest::mouseRelease(m_bar->tabStrip(), Qt::MiddleButton, {}, m_bar->tabStrip()->mapFrom(m_bar.get(), b));
        QCOMPARE(closed.count(), 0);

        // A middle click with Ctrl held must not close the tab either.
        QTest::mouseClick(m_bar->tabStrip(), Qt::MiddleButton, Qt::ControlModifier,
                          m_bar->tabStrip()->mapFrom(m_bar.get(), a));
        QCOMPARE(closed.count(), 0);

        QTest::mouseClick(m_bar->tabStrip(), Qt::MiddleButton, {}, m_bar->tabStrip()->mapFrom(m_bar.get(), b));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).value<TableView*>(), views[1]);
    }

    // The symbol follows the undo stack and read-only mode only; "Save After Each Edit" has
    // no say, since it saves nothing for an untitled table.
    void savedSymbolFollowsUndoStack()
    {
        // The empty path makes the first table an untitled one.
        auto views = addTables({"", "/d/B"});
        QVERIFY(closeButton(0)->saved());
        m_tables->at(views[0]).clean = false;
        // The flag passed here is the opposite of the one in the next call, and neither decides
        // the symbol: an unclean table shows as unsaved with true, and a read-only one as saved
        // with false.
        m_bar->onSavedStatusChanged(true, views[0]);
        QVERIFY(!closeButton(0)->saved());
        QVERIFY(closeButton(1)->saved());

        // The table is still unclean, so read-only mode alone must bring the saved symbol back.
        m_tables->at(views[0]).readOnly = true;
        m_bar->onSavedStatusChanged(false, views[0]);
        QVERIFY(closeButton(0)->saved());

        // A tab that lost its button gets a new one that still closes its table.
        m_bar->tabStrip()->setTabButton(1, QTabBar::RightSide, nullptr);
        m_tables->at(views[1]).clean = false;
        // The status update is what has to notice the missing button and put a new one in place.
        m_bar->onSavedStatusChanged(false, views[1]);
        QVERIFY(closeButton(1));
        QVERIFY(!closeButton(1)->saved());
        QSignalSpy closed(m_bar.get(), &TabBar::closeFileSignal);
        closeButton(1)->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).value<TableView*>(), views[1]);
    }

    void menuCommandsCarryTheContextPath()
    {
        addTables({"", "/d/B.csv"});
        QSignalSpy deleted(m_bar.get(), &TabBar::deleteFileCommandSignal);
        QSignalSpy newFile(m_bar.get(), &TabBar::newFileCommandSignal);
        QSignalSpy hide(m_bar.get(), &TabBar::hideTabBarCommandSignal);
        auto trigger = [&](const QPoint& pos, const QString& text) {
            QVERIFY(triggerAction(m_bar->buildContextMenu(pos), text));
        };
        // B is current throughout, so the second call, on tab 0, shows that the path comes from
        // the tab under the given point. An untitled table yields an empty path, and the signal is
        // still emitted.
        trigger(tabCentre(*m_bar, 1), QStringLiteral("Delete File"));
        trigger(tabCentre(*m_bar, 0), QStringLiteral("Delete File"));
        const QPoint empty(m_bar->width() - 5, m_bar->height() / 2);
        trigger(empty, QStringLiteral("New File"));
        trigger(empty, QStringLiteral("Hide Tab Bar"));
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("/d/B.csv"));
        QCOMPARE(deleted.at(1).at(0).toString(), QString());
        QCOMPARE(newFile.count(), 1);
        QCOMPARE(hide.count(), 1);
    }

    void closeButtonSymbol_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("cross") << true;
        QTest::newRow("circle") << false;
    }

    void closeButtonSymbol()
    {
        QFETCH(bool, saved);
        CloseButton button;
        // A plain white background without a border leaves the symbol as the only thing that
        // differs from white.
        button.setStyleSheet(QStringLiteral("CloseButton {background: white; border: none;}"));
        button.setFixedSize(17, 17);
        button.setSaved(saved);
        QImage image(button.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so it is filled before anything is drawn on it.
        image.fill(Qt::white);
        button.render(&image);

        // Every coloured pixel lies in the 7 x 7 square around the centre, give or take the
        // antialiased pen's half width.
        const QPoint c = button.rect().center();
        QRect painted;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The cross is found by its darkness, the circle by its red: white and grey have
                // equal red and green, so a lead of more than 60 only occurs in a reddish pixel.
                if (saved ? pixel.lightness() < 200 : pixel.red() > pixel.green() + 60)
                    painted |= QRect(x, y, 1, 1);
            }
        QVERIFY(!painted.isEmpty());
        // The centre of a 17 x 17 button is (8, 8), so the symbol may cover 4 to 12 in both
        // directions, one pixel more on each side than the 7 x 7 square from 5 to 11.
        QVERIFY2(QRect(c.x() - 4, c.y() - 4, 9, 9).contains(painted), qPrintable(QString("painted %1,%2 %3x%4")
                                                                                     .arg(painted.x())
                                                                                     .arg(painted.y())
                                                                                     .arg(painted.width())
                                                                                     .arg(painted.height())));
        // The lower bound keeps a stray dot or a half-drawn symbol from passing.
        QVERIFY(painted.width() >= 6 && painted.height() >= 6);
        // The cross crosses the centre; the circle leaves it empty.
        QCOMPARE(image.pixelColor(c).lightness() < 200, saved);
    }
};

// QTEST_MAIN creates the application object that widgets need. The moc include below it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTabBar)
#include "test_tabbar.moc"
