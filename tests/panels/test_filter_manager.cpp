/*
 * Checks a panel with two lists, one of the filters of a table and one of its hidden rows and
 * columns gathered into runs. Both lists are derived from the model, and onFiltersChanged()
 * rebuilds them. Check boxes and some row buttons write back to the model, while other buttons
 * emit a signal for the window to act on. The tests compare the panel with the model after each
 * step and call onFiltersChanged() themselves, because no window is connected. The text and run
 * functions in filtermanager are tested on plain numbers. Raw positions count from 0, whatever
 * numbers the user sees.
 */
#include "view/view_helpers.h"

#include "core/FilterPattern.h"
#include "panels/FilterManagerRows.h"
#include "panels/FilterManagerWidget.h"
#include "widgets/Resources.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

using viewtest::ViewFixture;

namespace {

// Ten rows of three columns: "a0,b0,c0|a1,b1,c1|..."
QByteArray tenRows()
{
    // Rows 0, 3, 6 and 9 get the digit 0 in their three cells, the others their own number, since
    // arg() replaces each %1 in the string. A filter for "a0" therefore keeps four rows and hides
    // six.
    QStringList rows;
    for (int r = 0; r < 10; ++r)
        rows << QStringLiteral("a%1,b%1,c%1").arg(r % 3 == 0 ? 0 : r);
    return viewtest::csv(rows.join(QLatin1Char('|')));
}

// Builds a filter on a whole column, addressed by its raw position so that hidden columns do not
// shift it. The pattern has to be set before compileFilterPattern, which works on the filter as it
// stands.
FilterData columnFilter(int raw_col, const QString& pattern)
{
    FilterData filter;
    filter.location = Range(raw_col, RangeKind::Column, IndexRaw);
    filter.pattern = pattern;
    compileFilterPattern(filter);
    return filter;
}

// A cell without an item reads as empty instead of crashing the test.
QString cellText(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Simulates the mouse by an event sent to the viewport, so the real cursor plays no part. A row
// number past the last one aims at the bottom edge of the viewport instead.
void hoverRow(QTableWidget* table, int row)
{
    const int y = row < table->rowCount() ? table->rowViewportPosition(row) + 2 : table->viewport()->height() - 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(10, y), table->viewport()->mapToGlobal(QPointF(10, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
}

// The rows shown, without the empty rows the table keeps below its data.
int shownRows(const ViewFixture& f)
{
    return f.model->tableData().numModelRows();
}

// Uses a real click at the centre of the cell, so that the selection logic for a press and release
// runs. The cell needs an item and has to be laid out, or there is no rectangle to click.
void clickItem(QTableWidget* table, int row, int column)
{
    const QRect rect = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestFilterManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCoreResources(); }

    void hiddenRunTexts()
    {
        // Raw rows 3, 4, 5 and 9 with first row number 1.
        const std::vector<Range> runs = filtermanager::hiddenRuns({9, 3, 4, 5}, {1, 2, 3}, 1, 0);
        // The rows come unsorted and must still merge: 3, 4, 5 form one run and 9 another. Row
        // runs come before column runs, so the columns are the third.
        QCOMPARE(runs.size(), std::size_t(3));
        // The shown number is the raw one plus the first row number: 3 + 1 to 5 + 1.
        QCOMPARE(filtermanager::hiddenRangeText(runs[0], false), QStringLiteral("Rows 4-6"));
        QCOMPARE(filtermanager::hiddenRangeText(runs[1], false), QStringLiteral("Row 10"));
        // Letters follow the raw position, 0 being A, so 1 to 3 read B to D. As numbers the same
        // columns read 1 to 3, because the first column number passed is 0.
        QCOMPARE(filtermanager::hiddenRangeText(runs[2], true), QStringLiteral("Columns B-D"));
        QCOMPARE(filtermanager::hiddenRangeText(runs[2], false), QStringLiteral("Columns 1-3"));
        FilterData filter = columnFilter(3, QStringLiteral("x"));
        // Here the first column number is 1, so raw column 3 shows as 4, while its letter is D.
        QCOMPARE(filtermanager::filterLocationText(filter, 1, 1, false), QStringLiteral("Column 4"));
        QCOMPARE(filtermanager::filterLocationText(filter, 1, 1, true), QStringLiteral("Column D"));
        // The kind alone switches the text; the pattern "x" is still set in the filter.
        filter.kind = 1;
        QCOMPARE(filtermanager::filterPatternText(filter), QStringLiteral("(hidden)"));
    }

    void linesAfterHiddenRuns()
    {
        using filtermanager::linesAfterHidden;
        // Hidden raw rows 2-4 and 7, numbers from 1: a run flags the first visible row after it.
        QCOMPARE(linesAfterHidden(3, 5, {2, 3, 4, 7}, 1, 10), std::vector<int>{6});
        // Number 8 is raw row 7, and the next row, raw 8, has number 9.
        QCOMPARE(linesAfterHidden(8, 8, {2, 3, 4, 7}, 1, 10), std::vector<int>{9});
        // A run that ends the table flags nothing.
        QCOMPARE(linesAfterHidden(9, 10, {8, 9}, 1, 10), std::vector<int>());
        // A run of ten million rows in one pass.
        std::vector<int> hidden(10'000'000);
        // The run covers raw rows 1 to 10,000,000 of a table of 10,000,002 rows, so one visible
        // row, 10,000,001, is left after it. Numbers start at 0 here, so raw and shown rows agree.
        for (int i = 0; i < int(hidden.size()); ++i)
            hidden[std::size_t(i)] = i + 1;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(linesAfterHidden(1, 10'000'000, hidden, 0, 10'000'002), std::vector<int>{10'000'001});
        // One pass takes well under a second (seconds under the sanitizers); a walk per row would
        // take hours.
        QVERIFY2(timer.elapsed() < 60000, "a long hidden run must not be walked once per row");
    }

    void listsFollowTheModel()
    {
        ViewFixture f(tenRows());
        // Row numbers start at 1 from here on, which is why raw rows 3 to 5 are listed as 4-6
        // below. The column number is not changed and stays at the raw 1.
        f.view->setFirstRowIndex(1, false);
        f.model->setHiddenRows({3, 4, 5, 9}, true);
        f.view->includeFilterInList(columnFilter(1, QStringLiteral("b0")));
        FilterManagerWidget manager;
        manager.setTableView(f.view.get());
        QCOMPARE(manager.filtersTable()->rowCount(), 1);
        QCOMPARE(cellText(manager.filtersTable(), 0, 1), QStringLiteral("Column 1"));
        QCOMPARE(cellText(manager.filtersTable(), 0, 2), QStringLiteral("b0"));
        QVERIFY(manager.rowCheckBox(manager.filtersTable(), 0)->isChecked());
        // The rows that the filter conceals, such as raw row 1, are not listed here: the two
        // entries are the runs 3 to 5 and 9 that were hidden directly.
        QCOMPARE(manager.hiddenTable()->rowCount(), 2);
        QCOMPARE(cellText(manager.hiddenTable(), 0, 1), QStringLiteral("Rows 4-6"));
        QCOMPARE(cellText(manager.hiddenTable(), 1, 1), QStringLiteral("Row 10"));

        // A change the window reports rebuilds both lists.
        f.view->removeFilter(Range(1, RangeKind::Column, IndexRaw));
        // Called by hand in place of the window. The filter was removed through the view and not
        // through the panel.
        manager.onFiltersChanged();
        QCOMPARE(manager.filtersTable()->rowCount(), 0);
    }

    void switchingAFilterOffShowsItsRows()
    {
        ViewFixture f(tenRows());
        // The counts are taken from the fixture, so the checks below rest on differences and not
        // on a fixed number of rows.
        const int all = shownRows(f);
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("a0")));
        const int filtered = shownRows(f);
        // Raw rows 1, 2, 4, 5, 7 and 8 have no "a0".
        QCOMPARE(f.model->getRowsHiddenByFilters().size(), std::size_t(6));
        QCOMPARE(filtered, all - 6);
        FilterManagerWidget manager;
        manager.setTableView(f.view.get());
        QSignalSpy concealed(f.view.get(), &TableView::concealedChangedSignal);
        const int steps = f.undoCount();
        manager.rowCheckBox(manager.filtersTable(), 0)->setChecked(false);
        // The switch is one undo step, which the last part of the test relies on.
        QCOMPARE(f.undoCount(), steps + 1);
        QCOMPARE(shownRows(f), all);
        // The filter stays in the model's list; option5 is the flag that says whether it is
        // applied.
        QVERIFY(!f.model->getFilters().at(0).option5);
        QCOMPARE(concealed.count(), 0); // the manager's own change does not call it back
        // The rebuilt check box must take its state from the flag, so a switched-off filter is
        // listed unchecked.
        manager.onFiltersChanged();
        QVERIFY(!manager.rowCheckBox(manager.filtersTable(), 0)->isChecked());
        manager.rowCheckBox(manager.filtersTable(), 0)->setChecked(true);
        QCOMPARE(shownRows(f), filtered);
        QVERIFY(f.model->getFilters().at(0).option5);
        // Undoes the last step, the switching on, so the ten rows show again.
        f.view->undo(true);
        QCOMPARE(shownRows(f), all);
    }

    void switchingHiddenRunsHandsTheWholeList()
    {
        ViewFixture f(tenRows());
        const int all = shownRows(f);
        // Makes two runs, 2 to 3 and 7, which become rows 0 and 1 of the hidden list.
        f.model->setHiddenRows({2, 3, 7}, true);
        FilterManagerWidget manager;
        manager.setTableView(f.view.get());
        QCOMPARE(shownRows(f), all - 3);
        using Pairs = std::vector<std::pair<int, int>>;
        manager.rowCheckBox(manager.hiddenTable(), 0)->setChecked(false);
        // The run is stored as a pair of first and last row, both included. Two of the three
        // hidden rows show again, hence all - 1.
        QCOMPARE(f.model->getHiddenDisabledRows(), (Pairs{{2, 3}}));
        QCOMPARE(shownRows(f), all - 1);
        manager.rowCheckBox(manager.hiddenTable(), 1)->setChecked(false);
        // The second switch must keep the first run in the list. Handing over just the run that
        // was clicked would drop {2, 3} and hide those rows again.
        QCOMPARE(f.model->getHiddenDisabledRows(), (Pairs{{2, 3}, {7, 7}}));
        manager.rowCheckBox(manager.hiddenTable(), 0)->setChecked(true);
        manager.rowCheckBox(manager.hiddenTable(), 1)->setChecked(true);
        // Checking the boxes takes the runs out of the disabled list, and the three rows are
        // hidden as at the start.
        QCOMPARE(f.model->getHiddenDisabledRows(), Pairs());
        QCOMPARE(shownRows(f), all - 3);
        // A rebuild keeps switched-off runs unchecked.
        manager.rowCheckBox(manager.hiddenTable(), 1)->setChecked(false);
        manager.onFiltersChanged();
        QVERIFY(manager.rowCheckBox(manager.hiddenTable(), 0)->isChecked());
        QVERIFY(!manager.rowCheckBox(manager.hiddenTable(), 1)->isChecked());
    }

    void rowButtonsActOnTheirRow()
    {
        ViewFixture f(tenRows());
        f.model->setHiddenRows({4, 5}, true);
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("a0")));
        // A pattern with a wildcard that fits the ten rows, so this second filter conceals nothing
        // more.
        f.view->includeFilterInList(columnFilter(2, QStringLiteral("c*")));
        FilterManagerWidget manager;
        manager.resize(400, 600);
        manager.show();
        // Hovering needs rows with real positions, which exist once the window is shown and laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        QTest::qWait(10);
        QSignalSpy edit(&manager, &FilterManagerWidget::editFilterPatternSignal);
        QSignalSpy duplicate(&manager, &FilterManagerWidget::duplicateFilterSignal);
        QSignalSpy change_range(&manager, &FilterManagerWidget::changeHiddenRangeSignal);
        manager.setTableView(f.view.get());

        // Only the row under the mouse has its buttons.
        QVERIFY(manager.rowButtons(manager.filtersTable(), 0).isEmpty());
        // The row under the mouse gets its three buttons, in the order edit, duplicate, remove.
        // Moving to row 0 takes them away from row 1.
        hoverRow(manager.filtersTable(), 1);
        QCOMPARE(manager.rowButtons(manager.filtersTable(), 1).size(), 3);
        hoverRow(manager.filtersTable(), 0);
        QVERIFY(manager.rowButtons(manager.filtersTable(), 1).isEmpty());
        QCOMPARE(manager.rowButtons(manager.filtersTable(), 0).size(), 3);

        // The buttons are fetched afresh for each click, since they come and go with the hovered
        // row and the list is rebuilt when a filter is removed.
        manager.rowButtons(manager.filtersTable(), 0)[0]->click();
        QCOMPARE(edit.count(), 1);
        // The signal carries the whole filter and not its row number, so the receiver need not
        // know the order of the list.
        QCOMPARE(edit.last().at(0).value<FilterData>().pattern, QStringLiteral("a0"));
        manager.rowButtons(manager.filtersTable(), 0)[1]->click();
        QCOMPARE(duplicate.count(), 1);
        const int steps = f.undoCount();
        // Unlike the first two buttons, this one changes the model itself, as one undo step. The
        // filter left over shows that the right row was removed.
        manager.rowButtons(manager.filtersTable(), 0)[2]->click();
        QCOMPARE(f.undoCount(), steps + 1);
        QCOMPARE(f.model->getFilters().size(), std::size_t(1));
        QCOMPARE(f.model->getFilters().at(0).pattern, QStringLiteral("c*"));

        hoverRow(manager.hiddenTable(), 0);
        // A hidden run has two buttons: the first asks the window to change the range, the second
        // shows the rows again.
        QCOMPARE(manager.rowButtons(manager.hiddenTable(), 0).size(), 2);
        manager.rowButtons(manager.hiddenTable(), 0)[0]->click();
        QCOMPARE(change_range.count(), 1);
        // The range ends with raw row 5, the last hidden one, and not with the row after it.
        QCOMPARE(change_range.last().at(0).value<Range>().row2, 5);
        manager.rowButtons(manager.hiddenTable(), 0)[1]->click();
        QVERIFY(f.model->getHiddenRows().empty());
        // Leaving the table drops the buttons.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(manager.filtersTable(), &leave);
        // -1 stands for no hovered row, the state in which the table has no buttons.
        QCOMPARE(manager.hoveredRow(manager.filtersTable()), -1);
    }

    void selectingRowsHighlightsOrFlags()
    {
        ViewFixture f(tenRows());
        f.model->setHiddenRows({2, 3, 9}, true);
        // The pattern fits the ten rows, so the filter hides nothing and the model rows depend on
        // the hidden rows alone: raw 0, 1 and 4 become 0, 1 and 2.
        f.view->includeFilterInList(columnFilter(1, QStringLiteral("b*")));
        FilterManagerWidget manager;
        manager.resize(400, 600);
        manager.setTableView(f.view.get());
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));

        clickItem(manager.hiddenTable(), 0, 1);
        // Raw rows 2-3 hidden: raw row 4 (model row 2) is flagged.
        QCOMPARE(f.view->rowLines(), std::vector<int>{2});
        // The run that ends the table flags nothing.
        clickItem(manager.hiddenTable(), 1, 1);
        // Raw row 9 is the last one, so no visible row follows it. The line of the run selected
        // before has to go as well.
        QVERIFY(f.view->rowLines().empty());
        // A second click on the selected row deselects it; a third selects it again.
        clickItem(manager.hiddenTable(), 0, 1);
        QCOMPARE(f.view->rowLines(), std::vector<int>{2});
        // A table view would normally keep a clicked row selected; here the second click has to
        // take back the selection together with the line it caused.
        clickItem(manager.hiddenTable(), 0, 1);
        QVERIFY(manager.hiddenTable()->selectedItems().isEmpty());
        QVERIFY(f.view->rowLines().empty());
        clickItem(manager.hiddenTable(), 0, 1);
        QVERIFY(!manager.hiddenTable()->selectedItems().isEmpty());

        clickItem(manager.filtersTable(), 0, 2);
        QVERIFY(!manager.filtersTable()->selectedItems().isEmpty());
        // Must leave neither a selected row nor a line in the view, because the lines stand for
        // the selection.
        manager.clearSelection();
        QVERIFY(manager.filtersTable()->selectedItems().isEmpty());
        QVERIFY(f.view->rowLines().empty());
    }

    void headerArrows()
    {
        // No view is set, so sorting has to work on empty lists too.
        FilterManagerWidget manager;
        QHeaderView* header = manager.filtersTable()->horizontalHeader();
        // A column without a header item reads as empty, so the lambda can be used on any column.
        auto label = [&manager](QTableWidget* table, int column) {
            return table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString();
        };
        // The signal is emitted directly in place of a mouse double click. The first one on a
        // column gives the upward arrow, the second turns it round.
        emit header->sectionDoubleClicked(1);
        QCOMPARE(label(manager.filtersTable(), 1), QStringLiteral("Location \u2BC5"));
        emit header->sectionDoubleClicked(1);
        QCOMPARE(label(manager.filtersTable(), 1), QStringLiteral("Location \u2BC6"));
        // A new column starts with the upward arrow again, and the arrow leaves the old one: one
        // column at a time carries it.
        emit header->sectionDoubleClicked(2);
        QCOMPARE(label(manager.filtersTable(), 2), QStringLiteral("Pattern \u2BC5"));
        QCOMPARE(label(manager.filtersTable(), 1), QStringLiteral("Location"));
        QVERIFY(label(manager.filtersTable(), 0).isEmpty());
        // The check box and button columns change nothing.
        emit header->sectionDoubleClicked(0);
        emit header->sectionDoubleClicked(3);
        QCOMPARE(label(manager.filtersTable(), 2), QStringLiteral("Pattern \u2BC5"));
        // In the hidden list column 0 does take the arrow. Its heading is empty at this point, so
        // the text is a space and the arrow.
        emit manager.hiddenTable()->horizontalHeader()->sectionDoubleClicked(0);
        QCOMPARE(label(manager.hiddenTable(), 0), QStringLiteral(" \u2BC5"));
        // Sets the headings anew; the first column, empty until now, gets its text here.
        manager.retranslate();
        QCOMPARE(label(manager.filtersTable(), 0), QStringLiteral("Enabled"));
    }

    void pushButtonsEmitTheirSignals()
    {
        FilterManagerWidget manager;
        const QList<QPushButton*> buttons = manager.pushButtons();
        QCOMPARE(buttons.size(), 8);
        // The order has to match pushButtons(), because button i is checked against spy i.
        QList<QSignalSpy*> spies{new QSignalSpy(&manager, &FilterManagerWidget::refreshFiltersSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::removeAllFiltersSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::filterSelectedColumnsSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::addFilterSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::showAllHiddenSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::hideSelectedRowsSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::hideSelectedColsSignal),
                                 new QSignalSpy(&manager, &FilterManagerWidget::addHiddenRangeSignal)};
        for (int i = 0; i < 8; ++i) {
            buttons[i]->click();
            // After a click on button i the spies 0 to i have one signal and the later ones none.
            // After the third click that is 1, 1, 1, 0, 0, 0, 0, 0, so a button wired to the wrong
            // signal, or to two, fails.
            for (int j = 0; j < 8; ++j)
                QCOMPARE(spies[j]->count(), j <= i ? 1 : 0);
        }
        // The spies were created without a parent, so nobody else deletes them.
        qDeleteAll(spies);
    }

    void aDestroyedViewEmptiesTheLists()
    {
        // Held by pointer so that the model and view can go while the panel lives on.
        auto f = std::make_unique<ViewFixture>(tenRows());
        f->model->setHiddenRows({1}, true);
        f->view->includeFilterInList(columnFilter(0, QStringLiteral("a*")));
        FilterManagerWidget manager;
        manager.setTableView(f->view.get());
        QCOMPARE(manager.filtersTable()->rowCount(), 1);
        // The lists must empty by themselves here, as onFiltersChanged() has not been called.
        f.reset();
        QCOMPARE(manager.filtersTable()->rowCount(), 0);
        QCOMPARE(manager.hiddenTable()->rowCount(), 0);
        QVERIFY(!manager.tableView());
        // Goes through the calls that would read the view or rebuild the lists. With no view they
        // must do no harm, and the lists must stay empty.
        manager.retranslate();
        emit manager.filtersTable()->horizontalHeader()->sectionDoubleClicked(1);
        manager.clearSelection();
        manager.onFiltersChanged();
        QCOMPARE(manager.filtersTable()->rowCount(), 0);
    }
};

QTEST_MAIN(TestFilterManager)
#include "test_filter_manager.moc"
