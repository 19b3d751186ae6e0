/*
 * Checks searching, replacing and highlighting in TableModel, above all how cell positions move
 * between raw and model indices when rows or columns are hidden or the table is transposed. Small
 * grids are written as text, with commas between cells and bars between rows, then loaded from a
 * CSV file. Queries are built by one helper, and answers are turned into short "row,col" strings
 * for comparison. Single find steps answer with model cells, while whole-table requests and
 * replace steps answer with raw ones. The last tests cover calls made while the worker is busy and
 * compare painted highlights with a slow, direct calculation.
 */
#include "support/ModelHelpers.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace modeltest;

namespace {

// A null replacement makes a find query (mode 0); any other, even an empty string, makes a replace
// query (mode 1). Searches limited to the selection therefore pass QString() explicitly to reach
// the third argument without turning into a replacement.
FindReplaceQuery query(const QString& find, const QString& replace = QString(), bool in_selection = false)
{
    FindReplaceQuery q;
    q.mode = replace.isNull() ? 0 : 1;
    q.findText = find;
    q.replaceText = replace;
    q.inSelection = in_selection;
    return q;
}

// Results as "row,col" (raw), or "row,col=new" for replacements.
QStringList cellList(const FindResultVector& results, bool with_value)
{
    QStringList out;
    // Keeps the order of the results, so comparing the lists also checks the order in which cells
    // are reported.
    for (const FindResult& r : results) {
        QString item = QStringLiteral("%1,%2").arg(r.cell.row1).arg(r.cell.col1);
        if (with_value)
            item += QLatin1Char('=') + r.cell.value.toString();
        out << item;
    }
    return out;
}

// Gives the first corner without saying whether it is raw or model. Tests where the two differ
// convert with rangeToRaw first or check index_type separately. A default Range, the answer for no
// match, becomes "none".
QString at(const Range& cell)
{
    if (cell == Range())
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(cell.row1).arg(cell.col1);
}

} // namespace

class TestTableModelFind : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // A failed QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling function runs on. The same file name is used for every grid, so a second call in one
    // test would overwrite the first file.
    void loadGrid(TableModel& model, const QString& grid)
    {
        const QString file = m_dir->filePath(QStringLiteral("grid.csv"));
        QVERIFY(writeFile(file, gridCsv(grid)));
        QVERIFY(loadAndWait(model, file));
    }

    // Gives each cell state a colour of its own, so that a highlight cannot be mistaken for the
    // selection or the main cell. painted() looks for this yellow and is meaningful once this has
    // been set.
    static void paletteForTests(TableModel& model)
    {
        model.cellColor = Qt::white;
        model.highlightedCellColor = Qt::yellow;
        model.selectedCellColor = Qt::blue;
        model.mainCellColor = Qt::red;
        model.highlightedCellTextColor = Qt::darkGreen;
    }

    // Takes model indices, not raw ones. The main cell has its own colour, so tests place it away
    // from the cells they ask about or skip it.
    static bool painted(const TableModel& model, int row, int col)
    {
        return model.data(model.index(row, col), Qt::BackgroundRole).value<QColor>() == QColor(Qt::yellow);
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each starts with an
    // empty directory and the previous one is removed.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void stepsFromTheMainCell()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("ab,x,x|x,ab,x|x,x,ab"));

        model.setSelectionToCell(Range(1, 1, IndexModel));
        // The second argument decides whether the main cell itself may be the answer. From 1,1,
        // which matches, false moves on to 2,2, while true stays at 1,1.
        QCOMPARE(at(model.findNextMatch(query("ab"), false)), QStringLiteral("2,2"));
        QCOMPARE(at(model.findNextMatch(query("ab"), true)), QStringLiteral("1,1"));
        QCOMPARE(at(model.findPrevMatch(query("ab"), false)), QStringLiteral("0,0"));
        QCOMPARE(model.findNextMatch(query("ab"), false).index_type, int(IndexModel));

        // Past the last cell the search goes on from the first.
        model.setSelectionToCell(Range(2, 2, IndexModel));
        QCOMPARE(at(model.findNextMatch(query("ab"), false)), QStringLiteral("0,0"));
        // A search without a match has to end after going round the table, and an empty search
        // text matches nothing at all.
        QCOMPARE(at(model.findNextMatch(query("zz"), true)), QStringLiteral("none"));
        QCOMPARE(at(model.findNextMatch(query(""), true)), QStringLiteral("none"));

        // Hidden rows are passed over, and the answer is a model cell.
        model.setHiddenRows({1}, true);
        model.setSelectionToCell(Range(0, 0, IndexModel));
        // The match in raw row 1 is hidden, so the next one is raw 2,2. With one row hidden above
        // it, that is model 1,2.
        QCOMPARE(at(model.findNextMatch(query("ab"), false)), QStringLiteral("1,2"));
    }

    void wholeTableRequests()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("ab,x|x,abab|ab,y"));
        model.setHiddenRows({2}, true);
        // A cell is listed once however often the text occurs in it: "abab" gives one entry, and
        // its replacement changes both occurrences to "cc". The "ab" in the hidden row 2 is left
        // out.
        QCOMPARE(cellList(model.findAll(query("ab")), false), (QStringList{"0,0", "1,1"}));
        QCOMPARE(cellList(model.replaceAll(query("ab", "c")), true), (QStringList{"0,0=c", "1,1=cc"}));
        // Nothing is written: the caller applies the results through an undo command.
        QCOMPARE(tableText(model), QStringLiteral("ab,x|x,abab"));
    }

    // Selection searches convert both corners to raw indices, so a block over hidden lines is
    // searched to its last visible line.
    void onlyInSelectionWithHiddenLines_data()
    {
        QTest::addColumn<int>("hiddenRow");
        QTest::addColumn<int>("hiddenCol"); // -1 for none
        QTest::addColumn<RangeVector>("selection");
        // Matches of "x" in raw row 6 (inside the selection), raw rows 1 and 7 (outside).
        QTest::newRow("hidden row above the block, model rows 2-5 are raw rows 3-6")
            << 1 << -1 << RangeVector({Range(2, 0, 5, 0, IndexModel), Range(2, 2, 5, 2, IndexModel)});
        QTest::newRow("hidden row and column inside the block, raw rows 2-6 and columns 0-2")
            << 4 << 1 << RangeVector({Range(2, 0, 5, 1, IndexModel)});
    }

    void onlyInSelectionWithHiddenLines()
    {
        QFETCH(int, hiddenRow);
        QFETCH(int, hiddenCol);
        QFETCH(RangeVector, selection);

        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("a,a,a|x0,x1,x2|a,a,a|a,a,a|a,a,a|a,a,a|x0,x1,x2|x0,x1,x2"));
        model.setHiddenRows({hiddenRow}, true);
        if (hiddenCol >= 0)
            model.setHiddenCols({hiddenCol}, true);
        // The main cell is the block's first cell and holds no match. Stepping forwards thus
        // reaches 6,0 first, and stepping backwards has to wrap round within the selection to 6,2.
        model.setSelectionWithMainCell(Range(2, 0, IndexModel), selection);

        QCOMPARE(cellList(model.findAll(query("x", QString(), true)), false), (QStringList{"6,0", "6,2"}));
        QCOMPARE(cellList(model.replaceAll(query("x", "y", true)), true), (QStringList{"6,0=y0", "6,2=y2"}));
        // Stepping keeps to the selection too, forwards and backwards.
        QCOMPARE(at(model.rangeToRaw(model.findNextMatch(query("x", QString(), true), false))), QStringLiteral("6,0"));
        QCOMPARE(at(model.rangeToRaw(model.findPrevMatch(query("x", QString(), true), false))), QStringLiteral("6,2"));
        // Replace steps already answer in raw indices, so rangeToRaw is not needed here.
        QCOMPARE(at(model.replaceNextMatch(query("x", "y", true), false)), QStringLiteral("6,0"));
    }

    void replaceStepsAnswerRawAnchoredCells()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("a|b|c|ab"));
        model.setHiddenRows({1, 2}, true);
        model.setSelectionToCell(Range(0, 0, IndexModel));

        // The "b" in raw row 1 is hidden, so the step goes on to "ab" in raw row 3. The answer
        // carries the new text and the old one.
        const Range next = model.replaceNextMatch(query("b", "Z"), false);
        QCOMPARE(at(next), QStringLiteral("3,0")); // model row 1
        QCOMPARE(next.index_type, int(IndexRaw));
        QVERIFY(next.is_relative);
        QCOMPARE(next.value.toString(), QStringLiteral("aZ"));
        QCOMPARE(next.previous_value.toString(), QStringLiteral("ab"));
        // Without a match the answer equals a default Range, and its relative flag must be off,
        // unlike that of a real hit.
        QCOMPARE(model.replacePrevMatch(query("q", "Z"), true), Range());
        QVERIFY(!model.replacePrevMatch(query("q", "Z"), true).is_relative);
    }

    void searchesATransposedSelection()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("x,a,a|a,a,x|x,a,x"));
        model.toggleTranspose(); // shown: x,a,x | a,a,a | a,x,x
        model.setSelectionWithMainCell(Range(0, 1, IndexModel), RangeVector({Range(0, 1, 2, 2, IndexModel)}));
        // The results follow the transposed layout: the "x" shown at 0,2 was at 2,0 in the file,
        // and the one shown at 2,1 was at 1,2. The "x" at 0,0 is outside the selected columns 1
        // and 2.
        QCOMPARE(cellList(model.findAll(query("x", QString(), true)), false), (QStringList{"0,2", "2,1", "2,2"}));
    }

    void cellTestsAndReplacedText()
    {
        TableModel model;
        loadGrid(model, QStringLiteral("abcab,x"));
        std::vector<int> positions;
        // The positions are character offsets of each occurrence: "abcab" contains "ab" at 0 and
        // at 3.
        QVERIFY(model.doesCellMatchQueryWithIndices(query("ab"), 0, 0, &positions));
        QCOMPARE(positions, (std::vector<int>{0, 3}));
        QVERIFY(model.doesCellMatchQuery(query("x"), 0, 1));
        QVERIFY(!model.doesCellMatchQuery(query("ab"), 0, 1));

        // With the positions given, and found afresh when the cell brings no text.
        const Range given = model.getReplacedText(query("ab", "-"), Range(0, 0, IndexModel), {3}, true);
        QCOMPARE(given.value.toString(), QStringLiteral("abc-"));
        QCOMPARE(given.previous_value.toString(), QStringLiteral("abcab"));
        const Range fresh = model.getReplacedText(query("ab", "-"), Range(0, 0, IndexModel), {}, false);
        QCOMPARE(fresh.value.toString(), QStringLiteral("-c-"));
        QCOMPARE(model.getReplacedText(query("ab", "-"), Range(), {}, false), Range());
    }

    void highlightsAndPreview()
    {
        TableModel model;
        const auto tester = attachTester(model);
        paletteForTests(model);
        loadGrid(model, QStringLiteral("a,b,c|d,e,f|g,h,i"));
        model.setSelectionToCell(Range(0, 0, IndexModel));

        // The highlight carries its own replacement text in value; this is what the preview draws
        // in the cell.
        Range first(1, 1, IndexModel);
        first.value = QStringLiteral("E!");
        QVERIFY(model.setHighlightedRanges(RangeVector({first, Range(2, 0, IndexModel)})));
        QVERIFY(painted(model, 1, 1) && painted(model, 2, 0) && !painted(model, 2, 1));

        // The replacement is drawn only while the query's preview flag is on; the cell's own
        // text stays what every reader of the cell gets.
        FindReplaceQuery preview = query("e", "E!");
        preview.previewReplace = true;
        QVERIFY(model.setFindReplaceQuery(preview));
        QCOMPARE(model.data(model.index(1, 1), TableModel::PaintedTextRole).toString(), QStringLiteral("E!"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("e"));
        QCOMPARE(model.data(model.index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen));
        // Dropping the query ends the preview but not the highlights: the cell shows "e" again and
        // stays yellow.
        QVERIFY(model.resetFindReplaceQuery());
        QCOMPARE(model.data(model.index(1, 1), TableModel::PaintedTextRole).toString(), QStringLiteral("e"));
        QVERIFY(painted(model, 1, 1));

        // Stored raw: hiding the first row moves the highlights up with their cells.
        model.setHiddenRows({0}, true);
        QVERIFY(painted(model, 0, 1) && painted(model, 1, 0) && !painted(model, 1, 1));

        // One range replaces all earlier ones; clearing leaves none.
        QVERIFY(model.setHighlightedRange(Range(1, 2, IndexModel)));
        // The model range 1,2 is stored as raw row 2, because row 0 is still hidden.
        QCOMPARE(model.getHighlightedRanges().ranges.size(), std::size_t(1));
        QCOMPARE(model.getHighlightedRanges().ranges.front().row1, 2); // raw
        QVERIFY(painted(model, 1, 2) && !painted(model, 0, 1));
        // Adding keeps the ranges already there, whereas setHighlightedRange above replaced them.
        QVERIFY(model.addHighlightedRange(Range(0, 2, IndexModel)));
        QVERIFY(painted(model, 0, 2) && painted(model, 1, 2));
        QVERIFY(model.clearHighlightedRanges());
        QVERIFY(!painted(model, 1, 2));
    }

    // While a request waits for the worker, the table's readers must not see it change.
    void requestsHoldTheBusyFlag()
    {
        TableModel model;
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("big.csv")), filledTable(20000, 10)));
        QVERIFY(loadAndWait(model, m_dir->filePath(QStringLiteral("big.csv"))));
        bool ran = false;
        // A zero timer fires once an event loop runs, which here happens inside findAll while it
        // waits for the worker. Each call made from the callback must be turned away: the setters
        // return false and the searches come back empty.
        QTimer::singleShot(0, &model, [&] {
            ran = true;
            QVERIFY(model.isBusy());
            QVERIFY(!model.setHighlightedRange(Range(0, 0, IndexModel)));
            QVERIFY(!model.setFindReplaceQuery(query("1")));
            QVERIFY(model.findAll(query("1")).empty());
            QCOMPARE(model.findNextMatch(query("1"), true), Range());
        });
        QVERIFY(!model.findAll(query("99999")).empty());
        // Without this check the test would pass even if the callback had never run and nothing
        // had been tested while busy.
        QVERIFY(ran);
        QVERIFY(!model.isBusy());
        // The same call that was refused in the callback is accepted once the request is over.
        QVERIFY(model.setHighlightedRange(Range(0, 0, IndexModel)));
        QVERIFY(model.getHighlightedRanges().ranges.size() == 1);
    }

    // The painting cache against a plain reading of the rule: each range's first corner taken
    // to model indices, its far corner and exclusions used as they are.
    void paintedHighlightsMatchThePlainRule()
    {
        TableModel model;
        paletteForTests(model);
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("t.csv")), filledTable(30, 12)));
        QVERIFY(loadAndWait(model, m_dir->filePath(QStringLiteral("t.csv"))));
        const auto tester = attachTester(model);
        // Parks the main cell in the last corner, since its own colour would hide a highlight
        // there.
        model.setSelectionToCell(Range(29, 11, IndexModel));

        // A fixed seed makes the generated ranges repeatable, so a failure can be reproduced.
        QRandomGenerator rng(20261213);
        RangeVector highlights;
        for (int i = 0; i < 120; ++i) {
            // Start corners lie inside the 30 by 12 table, but far corners may run past its edge,
            // for example a strip from row 29 to row 35. Painting has to cope with that.
            const int r = rng.bounded(30);
            const int c = rng.bounded(12);
            switch (rng.bounded(4)) {
            case 0:
                highlights.ranges.push_back(Range(r, c, IndexRaw));
                break;
            case 1:
                highlights.ranges.push_back(Range(r, c, r, c + rng.bounded(5) + 1, IndexRaw));
                break;
            case 2: {
                Range column(r, c, r + rng.bounded(6) + 1, c, IndexRaw);
                // The strip reaches at least to row r + 1, so the excluded row always lies inside
                // it and leaves a gap.
                column.flagged_rows = {r + 1};
                highlights.ranges.push_back(column);
                break;
            }
            default: {
                Range block(r, c, r + rng.bounded(3) + 1, c + rng.bounded(3) + 1, IndexRaw);
                // Excludes the block's own first corner, so a highlight may lack the very cell it
                // starts from.
                block.flagged_cells = {{r, c}};
                highlights.ranges.push_back(block);
                break;
            }
            }
        }
        QVERIFY(model.setHighlightedRanges(highlights));

        // Returns the first cell whose painting differs from the rule, or an empty string if all
        // agree, so a failed QCOMPARE names the cell.
        const auto check = [&] {
            const TableData& data = model.tableData();
            for (int row = 0; row < model.rowCountModel(); ++row) {
                for (int col = 0; col < model.columnCountModel(); ++col) {
                    if (row == model.getMainCell().row1 && col == model.getMainCell().col1)
                        continue;
                    bool expected = false;
                    for (const Range& h : highlights.ranges) {
                        Range m = h;
                        // With rows 0, 3, 4 and 17 hidden, a block over raw rows 5 to 7 starts at
                        // model row 2, but its end stays 7, so it covers model rows 2 to 7. An
                        // excluded row 6 likewise stays 6.
                        m.row1 = data.modelRowFromRawRow(h.row1, false);
                        m.col1 = data.modelColFromRawCol(h.col1, false);
                        m.index_type = IndexModel;
                        // A cell or row range is tested against its first row alone; the other
                        // kinds use both ends, inclusive. Columns below work the same way, with
                        // the column kind in place of the row kind.
                        const bool inRows =
                            m.kind == RangeKind::Cell || m.kind == RangeKind::Row ? row == m.row1 : row >= m.row1 && row <= m.row2;
                        const bool inCols =
                            m.kind == RangeKind::Cell || m.kind == RangeKind::Column ? col == m.col1 : col >= m.col1 && col <= m.col2;
                        const bool excluded =
                            std::find(m.flagged_rows.begin(), m.flagged_rows.end(), row) != m.flagged_rows.end() ||
                            std::find(m.flagged_cells.begin(), m.flagged_cells.end(), std::make_pair(row, col)) !=
                                m.flagged_cells.end();
                        // Highlights may overlap, and an exclusion counts for its own range alone:
                        // a cell left out of one range is still painted if another covers it.
                        expected = expected || (inRows && inCols && !excluded);
                    }
                    if (painted(model, row, col) != expected)
                        return QStringLiteral("cell %1,%2").arg(row).arg(col);
                }
            }
            return QString();
        };
        QCOMPARE(check(), QString());
        model.setHiddenRows({0, 3, 4, 17}, true);
        QCOMPARE(check(), QString());
        // As many hidden rows, other ones, without a layout notice in between.
        model.setHiddenRows({1, 3, 5, 18}, false);
        model.applyHiddenRows(false);
        QCOMPARE(check(), QString());
        // Hides a column on top of the hidden rows, so the check now needs both row and column
        // mapping.
        model.setHiddenCols({2}, true);
        QCOMPARE(check(), QString());
    }
};

QTEST_MAIN(TestTableModelFind)
#include "test_tablemodel_find.moc"
