/*
 * Builds small grids in memory and checks how the result model stores and announces its cells, how
 * the view copies and paints them, and how a selected header cell spreads over the cells under its
 * span. Most tests put texts into a model with fillGrid or setData, attach a view, act on the view
 * and compare what comes out. The copy tests go through the system clipboard, the one state the
 * tests share, so each of them writes or copies to it before reading it back. The model is
 * declared ahead of its view, so the view is destroyed first.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisClipboard.h"
#include "analysis/AnalysisHeaderWidget.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using analysistest::clipboardCsv;
using analysistest::clipboardText;

namespace {

using CellList = QList<QPair<int, int>>;

// A grid of r x c cells whose texts are given row by row ("a,b|c,d").
void fillGrid(AnalysisTableModel& model, const QString& grid)
{
    // Empty fields are kept by the split, so ",|," gives two rows of two empty cells. A text
    // holding a comma or '|' cannot be given this way and needs setData.
    const QStringList rows = grid.split(QLatin1Char('|'));
    // The first row alone sets the column count, so the other rows must not have more fields than
    // it.
    model.setColumnCount(int(rows.front().split(QLatin1Char(',')).size()));
    model.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char(','));
        for (int c = 0; c < cells.size(); ++c)
            model.setData(model.index(r, c), cells[c], Qt::EditRole);
    }
}

// Replaces the selection with exactly these cells. They are added one at a time, so gaps, any
// order and repeated cells are possible.
void select(AnalysisTableView& view, const QList<QPair<int, int>>& cells)
{
    view.clearSelection();
    for (const auto& [r, c] : cells)
        view.selectionModel()->select(view.model()->index(r, c), QItemSelectionModel::Select);
}

} // namespace

class TestResultGrid : public QObject
{
    Q_OBJECT

private slots:
    void modelRolesAndCounts()
    {
        AnalysisTableModel model;
        // In Fatal mode a breach of the item model contract during the later changes aborts the
        // test at the call that caused it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setColumnCount(5);
        model.setRowCount(2);
        const QModelIndex cell = model.index(1, 2);
        QVERIFY(!model.data(cell, AnalysisTableModel::BarFractionRole).isValid());
        // A fraction may come as text: it reads back as the number 0.25. Text that is no number is
        // refused below and leaves the earlier 0.25 in place.
        QVERIFY(model.setData(cell, QStringLiteral("0.25"), AnalysisTableModel::BarFractionRole));
        QCOMPARE(model.data(cell, AnalysisTableModel::BarFractionRole).toDouble(), 0.25);
        QVERIFY(!model.setData(cell, QStringLiteral("abc"), AnalysisTableModel::BarFractionRole));
        QCOMPARE(model.data(cell, AnalysisTableModel::BarFractionRole).toDouble(), 0.25);
        QVERIFY(!model.setData(cell, 1, Qt::UserRole + 9));
        QVERIFY(model.setData(cell, true, AnalysisTableModel::FlagRole));
        QCOMPARE(model.data(cell, AnalysisTableModel::FlagRole).toBool(), true);
        // Cells are not editable by the user, although setData accepts values from code.
        QCOMPARE(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

        model.setHeaderLabels(Qt::Horizontal, {QStringLiteral("x"), QStringLiteral("y")});
        QStringList labels;
        for (int c = 0; c < 5; ++c)
            labels << model.headerData(c, Qt::Horizontal).toString();
        // Two labels for five columns: the sections without a label fall back to their number
        // counted from 1.
        QCOMPARE(labels, QStringList({"x", "y", "3", "4", "5"}));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        // clear keeps the column count: new rows get as many cells.
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        model.setRowCount(2);
        // Column 4 exists only if all five columns outlived clear.
        QVERIFY(model.setData(model.index(1, 4), QStringLiteral("last"), Qt::EditRole));
        // The labels do not outlive clear: the first section shows its number again instead of
        // "x".
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    }

    // The views learn of every count change, rows or not, and of every cell written.
    void modelNotifiesViews()
    {
        AnalysisTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        AnalysisTableView view;
        view.setModel(&model);
        // The model has no rows yet, so the header can follow only if column changes are announced
        // on their own account.
        model.setColumnCount(4);
        QCOMPARE(view.horizontalHeader()->count(), 4);
        model.setColumnCount(5);
        QCOMPARE(view.horizontalHeader()->count(), 5);
        model.setColumnCount(2);
        QCOMPARE(view.horizontalHeader()->count(), 2);
        model.setRowCount(3);
        // The spy starts after the counts are set, so the one signal it sees belongs to the single
        // write.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setData(model.index(2, 1), QStringLiteral("t"), Qt::EditRole);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.index(2, 1));
    }

    void copySelectionTexts_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<CellList>("cells");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("plain");
        const QString grid = QStringLiteral("a,x,b|y,z,w|u,c,v|p,q,r|s,t,o");
        QTest::newRow("one cell") << grid << CellList{{1, 1}} << "z" << "z";
        // The copy spans the rectangle around the selected cells, with unselected ones left empty,
        // and ends at the last selected cell: the third line is ",c", without a comma for column
        // 2.
        QTest::newRow("gaps") << grid << CellList{{0, 0}, {0, 2}, {2, 1}}
                              << "a,,b\r\n,,\r\n,c" << "a\t\tb\r\n\t\t\r\n\tc";
        // The rectangle is one column wide, so the unselected rows 2 and 3 become empty lines.
        QTest::newRow("rows 1 and 4") << grid << CellList{{1, 0}, {4, 0}}
                                      << "y\r\n\r\n\r\ns" << "y\r\n\r\n\r\ns";
    }

    void copySelectionTexts()
    {
        QFETCH(QString, grid);
        // The alias is needed because QFETCH is a macro and the comma in QPair<int, int> would
        // split its arguments.
        QFETCH(CellList, cells);
        QFETCH(QString, csv);
        QFETCH(QString, plain);
        AnalysisTableModel model;
        fillGrid(model, grid);
        AnalysisTableView view;
        view.setModel(&model);
        select(view, cells);
        view.copySelectedCells();
        QCOMPARE(clipboardCsv(), csv);
        QCOMPARE(clipboardText(), plain);
    }

    // Fields with a comma, a quote or a line break are quoted in the CSV text only, and read
    // back as the same cells.
    void copyQuotesAndReadsBack()
    {
        AnalysisTableModel model;
        model.setColumnCount(3);
        model.setRowCount(1);
        model.setData(model.index(0, 0), QStringLiteral("1,234"), Qt::EditRole);
        model.setData(model.index(0, 1), QStringLiteral("a\nb"), Qt::EditRole);
        model.setData(model.index(0, 2), QStringLiteral("say \"hi\"\r"), Qt::EditRole);
        AnalysisTableView view;
        view.setModel(&model);
        view.selectAll();
        view.copySelectedCells();
        QCOMPARE(clipboardCsv(), QStringLiteral("\"1,234\",\"a\nb\",\"say \"\"hi\"\"\r\""));
        QCOMPARE(clipboardText(), QStringLiteral("1,234\ta\nb\tsay \"hi\"\r"));

        TableModel table;
        RangeVector cells;
        // The plain text would break the second cell in two at its line break; the quoted text
        // keeps the three cells whole.
        table.readMimeData(QApplication::clipboard()->mimeData(), cells);
        QStringList read;
        for (const Range& cell : cells.ranges)
            read << cell.value.toString();
        QCOMPARE(read, QStringList({"1,234", "a\nb", "say \"hi\"\r"}));
    }

    void copyAll()
    {
        AnalysisTableModel model;
        AnalysisTableView view;
        view.setModel(&model);
        view.copyAllCells(true);
        QCOMPARE(clipboardCsv(), QString());
        QCOMPARE(clipboardText(), QString());

        fillGrid(model, QStringLiteral("a,,c|d,e,f"));
        // One label for two rows: the second row is copied with its number, 2. Passing true puts
        // these row labels before the cells, false leaves them out.
        model.setHeaderLabels(Qt::Vertical, {QStringLiteral("Sum, total")});
        view.copyAllCells(true);
        QCOMPARE(clipboardCsv(), QStringLiteral("\"Sum, total\",a,,c\r\n2,d,e,f"));
        QCOMPARE(clipboardText(), QStringLiteral("Sum, total\ta\t\tc\r\n2\td\te\tf"));
        view.copyAllCells(false);
        QCOMPARE(clipboardText(), QStringLiteral("a\t\tc\r\nd\te\tf"));
    }

    void nothingSelectedKeepsClipboard()
    {
        // A known text is put there first, so that a copy that wrote even an empty text would
        // show.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        AnalysisTableModel model;
        fillGrid(model, QStringLiteral("a,b"));
        AnalysisTableView view;
        view.setModel(&model);
        view.copySelectedCells();
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void selectedRows()
    {
        AnalysisTableModel model;
        fillGrid(model, QStringLiteral("a,b|c,d|e,f|g,h"));
        AnalysisTableView view;
        view.setModel(&model);
        select(view, {{2, 0}, {2, 1}, {0, 1}, {2, 0}});
        const std::vector<int> rows = view.getSelectedRows();
        // The list is neither sorted nor free of repeats: three distinct cells are selected, two
        // of them in row 2, and that row appears twice. Callers that need each row once must
        // reduce it themselves.
        QCOMPARE(std::vector<int>(rows.begin(), rows.end()), std::vector<int>({2, 0, 2}));
    }

    // The bar covers its share of the cell from the left; a cell without a fraction is painted
    // the standard way, with no bar.
    void percentBar()
    {
        AnalysisTableModel model;
        fillGrid(model, QStringLiteral(",|,"));
        model.setData(model.index(0, 0), 0.5, AnalysisTableModel::BarFractionRole);
        AnalysisTableView view;
        view.setModel(&model);
        view.setPercentBarColor(Qt::red);
        view.setPercentBackgroundColor(Qt::green);
        // Fixed sections keep column 0 at the 200 pixels on which the sampled positions depend.
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.setColumnWidth(0, 200);
        view.resize(300, 120);
        QImage image(view.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        view.viewport()->render(&image);
        const int y = view.rowViewportPosition(0) + view.rowHeight(0) / 2;
        const int y1 = view.rowViewportPosition(1) + view.rowHeight(1) / 2;
        // Half of 200 pixels is 100, so x = 20 lies in the bar and x = 180 in the background.
        QCOMPARE(QColor(image.pixel(20, y)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(180, y)), QColor(Qt::green));
        QVERIFY(QColor(image.pixel(20, y1)) != QColor(Qt::red));
    }

    void columnHeaderSelectionSpreads()
    {
        AnalysisHeaderWidget header(AnalysisHeaderWidget::ColumnHeaders);
        header.setRowCount(2);
        header.setColumnCount(6);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 6; ++c)
                header.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        // The upper cell covers columns 2 to 4.
        header.addSpan(0, 2, 3);
        QSignalSpy changed(&header, &AnalysisHeaderWidget::selectionChangedSignal);
        header.setRangeSelected(QTableWidgetSelectionRange(0, 2, 0, 2), true);
        // One signal is expected for the whole change, though the selection also spreads to the
        // row below.
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.last().at(1).toBool());
        QList<int> selectedBelow;
        for (int c = 0; c < 6; ++c)
            if (header.item(1, c)->isSelected())
                selectedBelow << c;
        QCOMPARE(selectedBelow, QList<int>({2, 3, 4}));
    }

    void rowHeaderSelectionSpreads()
    {
        AnalysisHeaderWidget header(AnalysisHeaderWidget::RowHeaders);
        header.setRowCount(9);
        header.setColumnCount(3);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 3; ++c)
                header.setItem(r, c, new QTableWidgetItem);
        header.addSpan(5, 0, 3);
        // The spans are nested: the first column's cell covers rows 5 to 7, the second column's
        // only 5 and 6, so row 7 is reached only if the outer span decides.
        header.addSpan(5, 1, 2);
        header.setRangeSelected(QTableWidgetSelectionRange(5, 0, 5, 0), true);
        QList<int> rowsRight;
        // A row counts only when both columns to the right are selected, so the spread must pass
        // through every level.
        for (int r = 0; r < 9; ++r)
            if (header.item(r, 1)->isSelected() && header.item(r, 2)->isSelected())
                rowsRight << r;
        QCOMPARE(rowsRight, QList<int>({5, 6, 7}));
    }
};

// The macro supplies the application object that widgets and the clipboard need.
QTEST_MAIN(TestResultGrid)
#include "test_result_grid.moc"
