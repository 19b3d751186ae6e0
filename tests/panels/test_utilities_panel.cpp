/*
 * Checks a panel that stacks three pages, file properties at index 0, CLI commands at 1 and the
 * filter manager at 2, with a button for each. Every test builds its own panel on a JSON file of
 * commands in one temporary folder. The commands page comes into being when its button is clicked
 * or cliCommandsWidget() is called, so what holds before that has to be checked first. Other tests
 * emit signals on the pages and watch them on the panel, or destroy the table view under it.
 */
#include "view/view_helpers.h"

#include "cli/CliCommandsFile.h"
#include "panels/CliCommandsWidget.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "support/Files.h"
#include "widgets/Resources.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using viewtest::ViewFixture;

// The temporary folder lives as long as the test object, so files written by one test or data row
// are still there for the next. Tests that depend on the content of the file therefore use paths
// of their own.
class TestUtilitiesPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests that add no commands, so what an earlier one left in this file does not
    // matter to them.
    QString cliPath() const { return m_dir.filePath(QStringLiteral("CLI Commands.json")); }

private slots:
    // Qt Test calls this once before the first test function, ahead of any panel being built.
    void initTestCase() { initCoreResources(); }

    void pageButtonsSwitchPages()
    {
        UtilitiesPanelWidget panel(cliPath());
        // The buttons are looked up by object name, so renaming one in the panel makes the pointer
        // null and fails the check below before anything is dereferenced.
        QToolButton* properties = panel.findChild<QToolButton*>(QStringLiteral("properties_button"));
        QToolButton* cli = panel.findChild<QToolButton*>(QStringLiteral("cli_button"));
        QToolButton* filter = panel.findChild<QToolButton*>(QStringLiteral("filter_button"));
        QVERIFY(properties && cli && filter);
        QCOMPARE(cli->toolTip(), QStringLiteral("CLI Commands"));
        QCOMPARE(panel.currentIndex(), 0);
        QVERIFY(properties->isChecked());

        // A click has to move both the page and the check mark: one button checked, the other two
        // not.
        cli->click();
        QCOMPARE(panel.currentIndex(), 1);
        QVERIFY(cli->isChecked());
        QVERIFY(!properties->isChecked() && !filter->isChecked());

        // KeepPage is a request to stay: the index remains 1 from the click above and does not
        // fall back to 0.
        panel.setCurrentWidget(UtilitiesPanelWidget::KeepPage);
        QCOMPARE(panel.currentIndex(), 1);
        // Switching from code must move the check mark too, as a click does.
        panel.setCurrentWidget(UtilitiesPanelWidget::FilterManagerPage);
        QCOMPARE(panel.currentIndex(), 2);
        QVERIFY(filter->isChecked() && !cli->isChecked());
    }

    void iconColorReloadsTheIcons()
    {
        UtilitiesPanelWidget panel(cliPath());
        QSignalSpy spy(&panel, &UtilitiesPanelWidget::iconColorChanged);
        // setProperty() returns true only for a property declared with Q_PROPERTY that accepts the
        // value; a misspelt name would create a dynamic property and return false.
        QVERIFY(panel.setProperty("iconColor", QColor(QStringLiteral("#00CC00"))));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.iconColor(), QColor(0x00, 0xcc, 0x00));
        // The images named with "00cc00" exist: each button shows one.
        for (int id = 0; id < 3; ++id)
            QVERIFY(!panel.pageButton(id)->icon().pixmap(24).isNull());
    }

    void pageSignalsAreRelayedOnce()
    {
        // The spies sit on the panel while the signals are emitted on its pages, so a count above
        // zero means the panel passed the signal on. A count of 2 would mean it was connected
        // twice.
        UtilitiesPanelWidget panel(cliPath());
        QSignalSpy location(&panel, &UtilitiesPanelWidget::changeFilterLocationSignal);
        QSignalSpy hidden(&panel, &UtilitiesPanelWidget::showAllHiddenSignal);
        QSignalSpy run(&panel, &UtilitiesPanelWidget::runCliCommandSignal);
        QSignalSpy clicked(&panel, &UtilitiesPanelWidget::cliCommandDoubleClickedSignal);
        FilterData filter;
        filter.pattern = QStringLiteral("x");
        emit panel.filterManagerWidget()->changeFilterLocationSignal(filter);
        emit panel.filterManagerWidget()->showAllHiddenSignal();
        // This call is what makes the commands page here, so its signals must be connected as part
        // of making it.
        emit panel.cliCommandsWidget()->runCliCommandPressed(4);
        emit panel.cliCommandsWidget()->cliCommandDoubleClicked(2, 1);
        QCOMPARE(location.count(), 1);
        QCOMPARE(location.value(0).value(0).value<FilterData>().pattern, QStringLiteral("x"));
        QCOMPARE(hidden.count(), 1);
        // Had the signal not come, value() would give an empty list and toInt() 0. The arguments
        // looked at are 4 and 1, not 0, so a missing signal cannot pass.
        QCOMPARE(run.value(0).value(0).toInt(), 4);
        QCOMPARE(clicked.value(0).value(1).toInt(), 1);
    }

    // The CLI commands page is made on first use; until then the panel holds the list of its
    // file (written empty when missing), and the page it makes shows that list.
    void cliPageMadeOnFirstUse_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("listed, by the button") << false << true;
        QTest::newRow("listed, asked for") << false << false;
        QTest::newRow("missing file") << true << true;
    }
    void cliPageMadeOnFirstUse()
    {
        QFETCH(bool, missing);
        QFETCH(bool, byButton);
        // The row's name becomes the file name, so no row finds the file of another. For "missing
        // file" nothing is written at this path before the panel opens it.
        const QString path = m_dir.filePath(QStringLiteral("%1.json").arg(QTest::currentDataTag()));
        // The second command has its first and last fields empty, which must survive the way
        // through JSON and back.
        const CliCommandVector listed = {{QStringLiteral("One"), QStringLiteral("echo 1"), QStringLiteral("ctrl+1")},
                                         {QString(), QStringLiteral("echo 2"), QString()}};
        const CliCommandVector expected = missing ? CliCommandVector() : listed;
        if (!missing)
            support::writeFile(path, CliCommandsFile::toJson(listed));

        // The file must be written before this line, since the panel reads its list while it is
        // constructed.
        UtilitiesPanelWidget panel(path);
        QSignalSpy made(&panel, &UtilitiesPanelWidget::cliCommandsPageMadeSignal);
        QVERIFY(!panel.findChild<CliCommandsWidget*>());
        // Holds in the missing row as well: constructing the panel has already created the file.
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(panel.cliCommands() == expected);

        if (byButton)
            panel.pageButton(UtilitiesPanelWidget::CliCommandsPage)->click();
        // After a click this returns the page the click made; otherwise this call makes it. Either
        // way the signal below is counted once.
        CliCommandsWidget* page = panel.cliCommandsWidget();
        QVERIFY(page);
        QCOMPARE(made.count(), 1);
        QCOMPARE(made.value(0).value(0).value<CliCommandsWidget*>(), page);
        QCOMPARE(panel.findChildren<CliCommandsWidget*>().size(), 1);
        QCOMPARE(page->table()->rowCount(), int(expected.size()));
        QVERIFY(panel.cliCommands() == expected);
        // Asking for the page does not show it: without the click the panel stays on index 0.
        QCOMPARE(panel.currentIndex(), byButton ? int(UtilitiesPanelWidget::CliCommandsPage) : 0);
        // Asked for again, the same page.
        QCOMPARE(panel.cliCommandsWidget(), page);
        QCOMPARE(made.count(), 1);
    }

    // The page made late starts from the list read at the start, as a page made then would: a
    // list changed on disk meanwhile is taken in at its next change.
    void cliListChangedBeforeThePageIsMade_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("changed") << true;
        QTest::newRow("unchanged") << false;
    }
    void cliListChangedBeforeThePageIsMade()
    {
        QFETCH(bool, changed);
        const QString path = m_dir.filePath(QStringLiteral("changed-%1.json").arg(QTest::currentDataTag()));
        const CliCommandVector first = {{QStringLiteral("One"), QStringLiteral("echo 1"), QStringLiteral("ctrl+1")}};
        CliCommandVector later = first;
        later.push_back({QStringLiteral("Two"), QStringLiteral("echo 2"), QStringLiteral("ctrl+2")});
        support::writeFile(path, CliCommandsFile::toJson(first));
        UtilitiesPanelWidget panel(path);
        // Written after the panel has read the file, so the panel still holds the one command of
        // the first list.
        if (changed)
            support::writeFile(path, CliCommandsFile::toJson(later));

        CliCommandsWidget* page = panel.cliCommandsWidget();
        QVERIFY(page->getCliCommands() == first);
        const CliCommand added{QStringLiteral("Three"), QStringLiteral("echo 3"), QString()};
        // Adding takes in the file as it is now before saving. In the changed row the result is
        // One, Two, Three; in the unchanged row it is One, Three. Without that, saving would lose
        // Two.
        page->addCliCommand(added);
        CliCommandVector expected = changed ? later : first;
        expected.push_back(added);
        QVERIFY(page->getCliCommands() == expected);
        QVERIFY(panel.cliCommands() == expected);
        CliCommandVector saved;
        // Read back from disk, so the check covers the saved file and not just the lists in
        // memory.
        QVERIFY(CliCommandsFile::fromJson(support::readFile(path), &saved));
        QVERIFY(saved == expected);
    }

    void pagesFollowTheViewAndItsEnd()
    {
        UtilitiesPanelWidget panel(cliPath());
        auto f = std::make_unique<ViewFixture>(viewtest::csv(QStringLiteral("a,b|c,d|e,f")));
        // One row is hidden, so the filter manager has to list one entry.
        f->model->setHiddenRows({1}, true);
        panel.setTableView(f->view.get());
        QCOMPARE(panel.filePropertiesWidget()->controls().fileName->text(), QStringLiteral("table.csv"));
        QCOMPARE(panel.filterManagerWidget()->hiddenTable()->rowCount(), 1);
        // The commands page is made here, after the view was set, and must still be given that
        // view.
        QCOMPARE(panel.cliCommandsWidget()->tableView(), f->view.get());

        // Destroys the view while the panel still shows it. The panel has to forget its pointer by
        // itself, as nobody calls setTableView(nullptr) first.
        f.reset();
        QVERIFY(!panel.tableView());
        QCOMPARE(panel.filterManagerWidget()->hiddenTable()->rowCount(), 0);
        QCOMPARE(panel.filePropertiesWidget()->controls().fileName->text(), QStringLiteral("(untitled)"));
        panel.retranslate();
        // A null view changes nothing.
        panel.setTableView(nullptr);
        QCOMPARE(panel.filterManagerWidget()->filtersTable()->rowCount(), 0);
    }
};

QTEST_MAIN(TestUtilitiesPanel)
#include "test_utilities_panel.moc"
