#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

namespace {

QStringList texts(const std::vector<QVariant>& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << v.toString();
    return out;
}

} // namespace

class TestTableModelValues : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Rows "r0c0,r0c1,..." of the given size, loaded synchronously.
    QString load(TableModel& model, int rows, int cols)
    {
        QByteArray bytes;
        for (int r = 0; r < rows; ++r) {
            QByteArrayList cells;
            for (int c = 0; c < cols; ++c)
                cells << "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
            bytes += cells.join(',') + "\r\n";
        }
        const QString file = m_dir->filePath(QStringLiteral("t%1x%2.csv").arg(rows).arg(cols));
        writeFile(file, bytes);
        loadAndWait(model, file);
        return file;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void fetchesByKindAndIndexSpace()
    {
        TableModel model;
        model.setNumBufferRows(2);
        load(model, 4, 3);
        model.setHiddenRows({1}, true);

        // Both flags off: nothing is read.
        Range untouched(0, 0, IndexModel);
        model.fetchRangeValues(untouched, false, false);
        QVERIFY(!untouched.value.isValid());

        // A whole model column reaches the grid's end, buffer rows included.
        Range column(1, RangeKind::Column, IndexModel);
        model.fetchRangeValues(column, true, false);
        QCOMPARE(texts(column.values), (QStringList{"r0c1", "r2c1", "r3c1", "", ""}));
        // Fetching again does not accumulate; set B alone leaves set A.
        model.fetchRangeValues(column, true, true);
        QCOMPARE(column.values.size(), std::size_t(5));
        QCOMPARE(column.previous_values.size(), std::size_t(5));

        // A raw column reaches the raw row count and reads hidden rows.
        Range raw(1, RangeKind::Column, IndexRaw);
        model.fetchRangeValues(raw, true, false);
        QCOMPARE(texts(raw.values), (QStringList{"r0c1", "r1c1", "r2c1", "r3c1"}));

        // A header range comes back in header numbers with its values.
        model.first_row_index = 1;
        Range header(4, 0, 4, 1, IndexHeader); // header row 4 = raw row 3 = model row 2
        model.fetchRangeValues(header, true, false);
        QCOMPARE(header.index_type, int(IndexHeader));
        QCOMPARE(header.row1, 4);
        QCOMPARE(texts(header.values), (QStringList{"r3c0", "r3c1"}));

        Range block(0, 1, 1, 2, IndexModel);
        model.fetchRangeValues(block, false, true);
        QCOMPARE(block.previous_block_values.size(), std::size_t(2));
        QCOMPARE(texts(block.previous_block_values[1]), (QStringList{"r2c1", "r2c2"}));
        QVERIFY(block.block_values.empty());
    }

    void writesValuesFillsAndSkips()
    {
        TableModel model;
        auto tester = attachTester(model);
        load(model, 3, 4);

        // A row with an empty list and value A clears the row to its end; with value A = x
        // every cell gets x; a shorter list is followed by value A.
        Range row(0, 1, 0, RangeOpenEnd, IndexModel);
        RangeVector ranges({row});
        model.setRangesValues(ranges, false, Range(RangeKind::All), false);
        QCOMPARE(gridText(model, 1, 4), QStringLiteral("r0c0,,,"));
        ranges.ranges[0].values = {QStringLiteral("a")};
        ranges.ranges[0].value = QStringLiteral("x");
        ranges.ranges[0].flagged_cols = {2};
        model.setRangesValues(ranges, false, Range(RangeKind::All), false);
        QCOMPARE(gridText(model, 1, 4), QStringLiteral("r0c0,a,,x"));

        // A range equal to the skip range is left out; the skip cell is never written.
        Range cell(1, 0, IndexModel);
        cell.value = QStringLiteral("no");
        Range block(1, 1, 2, 2, IndexModel);
        block.block_values = {{QStringLiteral("b11")}};
        block.value = QStringLiteral("f");
        RangeVector two({cell, block});
        model.setRangesValues(two, false, Range(2, 2, IndexModel), false);
        QCOMPARE(gridText(model, 3, 4), QStringLiteral("r0c0,a,,x|no,b11,f,r1c3|r2c0,f,r2c2,r2c3"));
        two.ranges[0].value = QStringLiteral("again");
        model.setRangesValues(two, false, Range(1, 0, IndexModel), false);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("no"));

        // A cell below the grid grows the table through the item model first.
        Range far(6, 1, IndexModel);
        far.value = QStringLiteral("far");
        RangeVector one({far});
        model.setRangesValues(one, false, Range(RangeKind::All), false);
        QCOMPARE(model.rowCountRaw(), 7);
        QVERIFY(model.rowCount() >= 7);
        QCOMPARE(model.data(model.index(6, 1)).toString(), QStringLiteral("far"));

        // Through the item model each cell notifies.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        Range live(0, 0, 0, 1, IndexModel);
        live.value = QStringLiteral("L");
        RangeVector liveRanges({live});
        model.setRangesValues(liveRanges, false, Range(RangeKind::All), true);
        QCOMPARE(changed.count(), 2);
    }

    // Undo of a write that reached past the stored values must not write the redo's text
    // there: the table keeps its size and its bytes.
    void undoBeyondStoredValuesWritesNothingNew()
    {
        TableModel model;
        auto tester = attachTester(model);
        model.setNumBufferRows(5);
        const QString file = load(model, 10, 2);
        const QByteArray before = readFile(file);
        QCOMPARE(model.rowCount(), 15);

        // A pasted single cell over a whole column: set B fetched, value A the text.
        Range column(0, RangeKind::Column, IndexModel);
        model.fetchRangeValues(column, false, true);
        column.value = QStringLiteral("P");
        RangeVector ranges({column});
        const int rowsBefore = model.rowCountRaw();
        model.setRangesValues(ranges, false, Range(RangeKind::All), false);
        model.refreshLayout();
        const int rowsAdded = model.rowCountRaw() - rowsBefore;
        QCOMPARE(model.rowCountRaw(), 15);
        QCOMPARE(model.rowCount(), 20);

        model.setRangesValues(ranges, true, Range(RangeKind::All), false);
        QCOMPARE(model.rowCountRaw(), 15);
        model.tableData().removeRowsRaw(rowsBefore, rowsAdded);
        QCOMPARE(model.rowCountRaw(), 10);
        QVERIFY(model.saveFile(false, false));
        QCOMPARE(readFile(file), before);
    }

    void cutsRangesIntoCells()
    {
        TableModel model;
        load(model, 8, 4);
        Range column(3, 1, 5, 1, IndexModel);
        column.values = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        column.previous_values = {QStringLiteral("A")};
        column.is_relative = true;
        column.relative_offset = 1;
        Range row(0, 2, 0, RangeOpenEnd, IndexModel); // clipped to the 4 data columns
        Range block(6, 0, 7, 1, IndexModel);
        block.block_values = {{QStringLiteral("x")}};
        RangeVector out({Range(0, 0, IndexModel)}); // not cleared
        model.fitTargetRanges(out, RangeVector({column, row, block, Range(RangeKind::All)}));
        QCOMPARE(out.ranges.size(), std::size_t(1 + 3 + 2 + 4));
        QCOMPARE(out.ranges[1], Range(3, 1, IndexModel));
        QCOMPARE(out.ranges[3].row1, 5);
        QCOMPARE(out.ranges[2].value.toString(), QStringLiteral("b"));
        QVERIFY(!out.ranges[2].previous_value.isValid());
        QCOMPARE(out.ranges[1].previous_value.toString(), QStringLiteral("A"));
        QVERIFY(out.ranges[2].is_relative);
        QVERIFY(!out.ranges[1].is_relative);
        QCOMPARE(out.ranges[5], Range(0, 3, IndexModel));
        QCOMPARE(out.ranges[6].value.toString(), QStringLiteral("x"));
        QCOMPARE(out.ranges[9], Range(7, 1, IndexModel));

        RangeVector flat;
        flat.ranges = {Range(9, 9, IndexModel)};
        model.rangesFromBlocks({RangeVector({column}), RangeVector({row, block})}, flat);
        QCOMPARE(flat.ranges.size(), std::size_t(3));
        QCOMPARE(flat.ranges[2], block);
    }

    void lineIntervals()
    {
        TableModel model;
        load(model, 3, 8);
        model.setHiddenCols({4}, true);
        using Pairs = std::vector<std::pair<int, int>>;
        // Model columns 2-5 with raw column 4 hidden: raw 2-3 and 5-6.
        QCOMPARE(model.getRawColBlocks(RangeVector({Range(0, 2, 0, 5, IndexModel)}), IndexRaw),
                 (Pairs{{2, 3}, {5, 6}}));
        QCOMPARE(model.getRawColBlocks(RangeVector({Range(0, 1, 0, 3, IndexRaw), Range(0, 4, 0, 6, IndexRaw)}), IndexRaw),
                 (Pairs{{1, 6}}));
        // Raw to model: a hidden end gives -1.
        QCOMPARE(model.getRawColBlocksOfRange(Range(0, 5, 0, 6, IndexRaw), IndexModel), (Pairs{{4, 5}}));
        QCOMPARE(model.getRawColBlocksOfRange(Range(0, 4, 0, 6, IndexRaw), IndexModel), (Pairs{{-1, 5}}));
        // A header range to raw goes through model indices.
        model.first_col_index = 1;
        QCOMPARE(model.getRawColBlocksOfRange(Range(0, 3, 0, 7, IndexHeader), IndexRaw), (Pairs{{2, 3}, {5, 6}}));
        QVERIFY(model.getRawColBlocksOfRange(Range(0, 3, 0, 7, IndexHeader), IndexModel).empty());
        // Rows: a column range spans its rows, a row range one row.
        QCOMPARE(model.getRawRowBlocks(RangeVector({Range(0, 1, 2, 1, IndexModel), Range(2, 0, 2, 5, IndexModel)}),
                                       IndexRaw),
                 (Pairs{{0, 2}}));
    }
};

QTEST_MAIN(TestTableModelValues)
#include "test_tablemodel_values.moc"
