/*
 * Tests how TableModel turns ranges and selections into plain index lists, and how it names
 * columns. Each slot loads a small CSV through load() and checks results in the model, raw and
 * header numberings. Hiding a column makes model and raw numbers differ, and first_col_index
 * shifts the header ones. Later checks in a slot build on the selection and settings left by
 * earlier ones, so their order matters.
 */
#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

class TestTableModelIndexLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void load(TableModel& model, const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("t.csv"));
        QVERIFY(writeFile(file, bytes));
        QVERIFY(loadAndWait(model, file));
    }

private slots:
    void extremes()
    {
        TableModel model;
        load(model, "a,b,c,d\n1,2,3,4\n5,6,7,8\n9,10,11,12\n");
        RangeVector none({Range(RangeKind::All)});
        // An All range names no row or column, so the minimum stays at INT_MAX and the maxima at
        // 0.
        QCOMPARE(model.findTopRow(none), INT_MAX);
        QCOMPARE(model.findBottomRow(none, false), 0);
        QCOMPARE(model.findRightmostCol(none, false), 0);
        RangeVector empty;
        model.setSelectionToCell(Range(2, 1, IndexModel));
        QCOMPARE(model.findLeftmostCol(empty), 1); // falls back to the selection
        // The fallback is written into the caller's list, which now holds one range.
        QCOMPARE(empty.ranges.size(), std::size_t(1));

        RangeVector ranges({Range(2, 1, IndexModel), Range(1, 2, 9, 2, IndexModel), Range(0, 3, IndexModel)});
        QCOMPARE(model.findTopRow(ranges), 0);
        QCOMPARE(ranges.ranges.front(), Range(0, 3, IndexModel)); // sorted by first row
        QCOMPARE(model.findBottomRow(ranges, false), 3);          // clipped to the last row
        // With true the block's end row 9 no longer counts; 2 is the largest first row among 0, 1
        // and 2.
        QCOMPARE(model.findBottomRow(ranges, true), 2);
        QCOMPARE(model.findRightmostCol(ranges, false), 3);
        QCOMPARE(model.findLeftmostColOfSelection(), 1);
        QCOMPARE(model.findTopRowOfSelection(), 2);
    }

    void rowsAndColumnsOfRanges()
    {
        TableModel model;
        load(model, "a,b,c,d\n1,2,3,4\n5,6,7,8\n");
        model.setHiddenCols({1}, true);
        // A whole row in 3 model columns, and a repeated column: sorted, once each.
        QCOMPARE(model.colsInRanges(RangeVector({Range(0, RangeKind::Row, IndexModel), Range(1, 2, IndexModel)}),
                                    IndexModel),
                 (std::vector<int>{0, 1, 2}));
        // Raw column 1 is hidden, so model columns 1 and 2 are raw 2 and 3.
        QCOMPARE(model.colsInRanges(RangeVector({Range(0, 1, 0, 2, IndexModel)}), IndexRaw), (std::vector<int>{2, 3}));
        std::vector<int> rows;
        model.getRowsInRanges(rows, RangeVector({Range(2, RangeKind::Column, IndexModel), Range(0, 0, IndexModel)}),
                              IndexModel);
        QCOMPARE(rows, (std::vector<int>{0, 1, 2}));

        // A drag from column 6 to column 3 adds its columns.
        model.setSelectionToCell(Range(0, 0, IndexModel));
        model.setPendingCorners(Range(0, 6, IndexModel), Range(2, 3, IndexModel));
        // Swapped corners are put in order and not cut to the three visible columns: 6 and 3 give
        // 3 to 6. Only the true argument counts this pending drag.
        QCOMPARE(model.selectedCols(IndexModel, true), (std::vector<int>{0, 3, 4, 5, 6}));
        QCOMPARE(model.selectedCols(IndexModel, false), (std::vector<int>{0}));

        // Conversions: no header number means raw 0; header to model equals header to raw to model.
        model.first_col_index = 1;
        std::vector<int> raw;
        std::vector<int> viaRaw;
        std::vector<int> direct;
        model.convertColIndexes(raw, {INT_MIN, 2, 3, 4}, IndexRaw, IndexHeader);
        QCOMPARE(raw, (std::vector<int>{0, 1, 2, 3}));
        model.convertColIndexes(viaRaw, raw, IndexModel, IndexRaw);
        model.convertColIndexes(direct, {INT_MIN, 2, 3, 4}, IndexModel, IndexHeader);
        QCOMPARE(direct, viaRaw);
        // Header 2 is raw 1, which is hidden, hence -1. Header 3 is raw 2 and sits at model column
        // 1, because the hidden one takes no place.
        QCOMPARE(direct, (std::vector<int>{0, -1, 1, 2}));
    }

    void titlesAndLabels()
    {
        TableModel empty;
        QVERIFY(empty.getHeaderRowValues().isEmpty());
        QCOMPARE(empty.getColumnTitle(-1), QString());

        TableModel model;
        load(model, "top,x,y\nname,city,n\nAda,Paris,1\n");
        QCOMPARE(model.getHeaderRowValues(), (QStringList{"top", "x", "y"}));
        model.num_header_rows = 2;
        // With two header rows the titles come from the lower one, row 1, in the order the columns
        // are asked for.
        QCOMPARE(model.getColumnTitles({2, 0}), (QStringList{"n", "name"}));
        QCOMPARE(model.getColumnTitle(1), QStringLiteral("city"));

        // Letters name visible positions, like the header; numbers the raw column.
        model.setHiddenCols({1}, true);
        model.cols_as_letters = true;
        QCOMPARE(model.getColumnLabels(), (QStringList{"A", "B"}));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
        model.cols_as_letters = false;
        model.first_col_index = 999;
        // The visible raw columns are 0 and 2, so the numbers are 999 + 0 and 999 + 2, the latter
        // with a thousands separator that follows number_format.
        QCOMPARE(model.getColumnLabels(), (QStringList{"999", "1,001"}));
        model.number_format = COMMA_DECIMAL;
        QCOMPARE(model.getColumnLabels(), (QStringList{"999", "1.001"}));
    }
};

QTEST_MAIN(TestTableModelIndexLists)
#include "test_tablemodel_indexlists.moc"
