/*
 * Asks a document questions about its limits and its index spaces and checks the answers. The
 * first test runs from a table of rows: each one selects a block in a 2 x 2 document, picks one of
 * the limit queries and gives it two numbers. The limit cases come in pairs around the same
 * boundary, so the last size that fits and the first that does not are both pinned. The second
 * test hides a column and shifts the header numbers, so that raw, model and header indices of one
 * column all differ.
 */
#include "support/DocumentFixture.h"

#include "core/TableLimits.h"

#include <QTest>

using support::DocumentFixture;

namespace {

// Picks the query that growthFits() calls, and with it the meaning of a and b: numbers of new rows
// and columns for Growth, the last row and column index for Block, the new top left cell for
// SelectionAt, and the block's height and width for BlockAtSelection.
enum class Question { Growth, Block, SelectionAt, BlockAtSelection };

// The most new rows a table of two columns takes in one edit (each counts two cells); the
// same for new columns on two rows.
constexpr qint64 kMostTwoCellLines = kMaxAddedCells / 2;

} // namespace

// Lets QTest carry the enum through addColumn() and QFETCH. The macro has to stand at global
// scope, after the enum is defined and before its first use there.
Q_DECLARE_METATYPE(Question)

class TestDocumentQueries : public QObject
{
    Q_OBJECT

private slots:
    // Whether an edit keeps a 2 x 2 table within its limits, asked four ways: lines added, a
    // block's far corner, the selection moved to a cell, a block from the selection's corner.
    void growthFits_data()
    {
        QTest::addColumn<Range>("selected"); // main cell at its first corner
        QTest::addColumn<Question>("question");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<bool>("fits");
        const Range cell(0, 0, IndexModel);
        const Range block(0, 0, 1, 1, IndexModel);
        const Range inner(1, 1, IndexModel);
        const qint64 most = kMostTwoCellLines;
        QTest::newRow("no line added") << cell << Question::Growth << qint64(0) << qint64(0) << true;
        QTest::newRow("rows up to the cell limit") << cell << Question::Growth << most << qint64(0) << true;
        QTest::newRow("one row past the cell limit") << cell << Question::Growth << most + 1 << qint64(0) << false;
        QTest::newRow("columns up to the cell limit") << cell << Question::Growth << qint64(0) << most << true;
        QTest::newRow("one column past the cell limit") << cell << Question::Growth << qint64(0) << most + 1 << false;
        QTest::newRow("block inside the table") << cell << Question::Block << qint64(1) << qint64(1) << true;
        // The corner is counted from 0: row index most + 1 means most + 2 rows, of which two
        // exist, so exactly most rows are added.
        QTest::newRow("block down to the limit") << cell << Question::Block << most + 1 << qint64(1) << true;
        QTest::newRow("block one row past") << cell << Question::Block << most + 2 << qint64(1) << false;
        QTest::newRow("block one column past") << cell << Question::Block << qint64(1) << most + 2 << false;
        // A value of -1 leaves the selection where it is on that axis.
        QTest::newRow("selection kept in place") << block << Question::SelectionAt << qint64(-1) << qint64(-1) << true;
        // Two rows placed at row most end at index most + 1, the same last row as in the block
        // case.
        QTest::newRow("selection's bottom row at the limit")
            << block << Question::SelectionAt << most << qint64(-1) << true;
        QTest::newRow("selection's bottom row one past")
            << block << Question::SelectionAt << most + 1 << qint64(-1) << false;
        QTest::newRow("selection's right column one past")
            << block << Question::SelectionAt << qint64(-1) << most + 1 << false;
        // Here a is a height. From row 1, most + 1 rows end at index most + 1, so again most rows
        // are new.
        QTest::newRow("rows from the selection to the limit")
            << inner << Question::BlockAtSelection << most + 1 << qint64(1) << true;
        QTest::newRow("rows from the selection one past")
            << inner << Question::BlockAtSelection << most + 2 << qint64(1) << false;
        QTest::newRow("columns from the selection one past")
            << inner << Question::BlockAtSelection << qint64(1) << most + 2 << false;
    }

    void growthFits()
    {
        QFETCH(Range, selected);
        QFETCH(Question, question);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(bool, fits);
        DocumentFixture f(support::csv(QStringLiteral("a,b|c,d")));
        f.selectBlock(selected.row1, selected.col1, selected.row2, selected.col2, selected.row1, selected.col1);
        const TableDocument& document = *f.document;
        switch (question) {
        case Question::Growth:
            QCOMPARE(document.growthFits(a, b), fits);
            break;
        case Question::Block:
            QCOMPARE(document.blockFits(a, b), fits);
            break;
        case Question::SelectionAt:
            QCOMPARE(document.selectionFitsAt(int(a), int(b)), fits);
            break;
        case Question::BlockAtSelection:
            QCOMPARE(document.blockFitsAtSelection(a, b), fits);
            break;
        }
        // Asking must not add an undo step, whatever the answer.
        QCOMPARE(f.undoCount(), 0);
    }

    // With raw column 1 hidden and the columns numbered from 1, each index space answers for
    // the same column: raw 2, model 1, header 3.
    void indexSpacesAroundAHiddenColumn()
    {
        DocumentFixture f(support::csv(QStringLiteral("a,b,c|d,e,f")));
        f.model->first_col_index = 1;
        f.document->hideMoreLines(Axis::Column, {1}, f.document->selection());
        const TableDocument& document = *f.document;
        QCOMPARE(document.columnCountRaw(), 3);
        QCOMPARE(document.columnCountModel(), 2);
        QCOMPARE(document.rowCountRaw(), 2);
        QCOMPARE(document.rowCountModel(), 2);
        QCOMPARE(document.firstColIndex(), 1);
        QCOMPARE(document.rawColFromModelCol(1), 2);
        QCOMPARE(document.modelColFromRawCol(2, false), 1);
        // A hidden column has no model index, which the query reports as -1.
        QCOMPARE(document.modelColFromRawCol(1, false), -1);
        // Header 3 less the first index 1 is raw 2, and the hidden raw 1 before it makes that
        // model 1. Header numbers thus count hidden columns too.
        QCOMPARE(document.colsHeaderToModel({3}), std::vector<int>({1}));
        QCOMPARE(document.rangeRawToHeader(Range(2, RangeKind::Column, IndexRaw)).col1, 3);
        QCOMPARE(document.rangeHeaderToRaw(Range(3, RangeKind::Column, IndexHeader)).col1, 2);
    }
};

QTEST_MAIN(TestDocumentQueries)
#include "test_queries.moc"
