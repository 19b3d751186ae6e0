/*
 * Checks the two undo commands that move and duplicate the contents of selected cells, on a small
 * table whose cells can be told apart by their bytes. Each table row gives a selection and the
 * expected cells as short strings; the selection is parsed into ranges, the command is run through
 * redo, undo and redo again, and the raw bytes are compared after the redo. The rule for where a
 * line ends up in a move is also tested alone, against a plain simulation. Selections are in model
 * indices while expected cells are in raw indices, which matters once a row is hidden.
 */
#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/DuplicateCellContentsCommand.h"
#include "model/undo/MoveCellContentsCommand.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// The expected strings below rely on this size: row 8 and column 6 are the first ones outside the
// table, so changing either constant means reworking the cases at the edges.
constexpr int FixtureRows = 8;
constexpr int FixtureCols = 6;

// Cell (r, c) holds r * 10 + c; column 3 and row 5 carry a byte that is not valid UTF-8.
QByteArray fixtureCell(int r, int c)
{
    // An index outside the fixture names an empty cell. This lets an expected string such as
    // "7,3<-8,3" say that cell 7,3 was emptied by the move.
    if (r >= FixtureRows || c >= FixtureCols)
        return {};
    QByteArray cell = QByteArray::number(r * 10 + c);
    // The conditions are joined, so cell 5,3 gets one extra byte, not two: "53" followed by 0xff.
    // A command that passed cells through text decoding would lose that byte.
    if (c == 3 || r == 5)
        cell += '\xff';
    return cell;
}

QByteArray contentsFixture()
{
    QByteArray bytes;
    for (int r = 0; r < FixtureRows; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < FixtureCols; ++c)
            cells << fixtureCell(r, c);
        bytes += cells.join(',') + "\n";
    }
    return bytes;
}

QByteArray rawBytes(const TableModel& model, int row, int col)
{
    // Copied by length and compared as bytes, with no conversion to text, so the invalid UTF-8 in
    // the fixture stays visible to the checks.
    CharVec bytes;
    model.tableData().getCellBytesRaw(&bytes, row, col);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Ranges in model indices: "r,c" a cell, "r1-r2,c1-c2" a block, "*r1-r2,c" rows r1..r2 of
// column c as a column range, "row r" a whole row. The first range holds the main cell.
RangeVector parseCellRanges(const QString& text)
{
    RangeVector out;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Range r;
        if (token.startsWith(QLatin1String("row"))) {
            continue;
        } else if (token.startsWith(QLatin1Char('*'))) {
            // This form is tested before the plain dash, because "*5-7,3" contains a dash too and
            // would otherwise be read as a block. It becomes rows 5 to 7 with column 3 as both
            // first and last column.
            const QStringList parts = token.mid(1).split(QLatin1Char(','));
            const QStringList rows = parts[0].split(QLatin1Char('-'));
            r = Range(rows[0].toInt(), parts[1].toInt(), rows[1].toInt(), parts[1].toInt(), IndexModel);
            r.kind = RangeKind::Column;
        } else if (token.contains(QLatin1Char('-'))) {
            // A block needs a dash on both sides of the comma, as in "1-2,4-5", since both ends of
            // the rows and of the columns are read.
            const QStringList parts = token.split(QLatin1Char(','));
            const QStringList rows = parts[0].split(QLatin1Char('-'));
            const QStringList cols = parts[1].split(QLatin1Char('-'));
            r = Range(rows[0].toInt(), cols[0].toInt(), rows[1].toInt(), cols[1].toInt(), IndexModel);
            r.kind = RangeKind::Block;
        } else {
            const QStringList parts = token.split(QLatin1Char(','));
            r = Range(parts[0].toInt(), parts[1].toInt(), IndexModel);
        }
        out.ranges.push_back(r);
    }
    if (text.startsWith(QLatin1String("row ")))
        out.ranges.push_back(Range(text.mid(4).toInt(), RangeKind::Row, IndexModel));
    // The main cell is the top left corner of the first range, so the order of the tokens matters:
    // "1,2 1,4" has its main cell at 1,2.
    if (!out.ranges.empty())
        out.ranges.front().setRelativeOffset(Range(out.ranges.front().row1, out.ranges.front().col1, IndexModel));
    return out;
}

// "r,c<-r,c;..." in raw indices: the cell holds the fixture's cell named on the right.
void verifyCells(const TableModel& model, const QString& expected)
{
    // Only the cells listed are checked, so a case must name the cells that should stay as well,
    // such as "3,0<-3,0". A failed check returns from this function alone; the caller carries on.
    for (const QString& pair : expected.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList sides = pair.split(QStringLiteral("<-"));
        const QStringList dst = sides[0].split(QLatin1Char(','));
        const QStringList src = sides[1].split(QLatin1Char(','));
        QVERIFY2(rawBytes(model, dst[0].toInt(), dst[1].toInt()) == fixtureCell(src[0].toInt(), src[1].toInt()),
                 qPrintable(QStringLiteral("cell %1 holds %2").arg(sides[0], QString::fromLatin1(rawBytes(
                                                                                   model, dst[0].toInt(), dst[1].toInt())
                                                                                   .toPercentEncoding()))));
    }
}

// Where line p ends up when the lines move by d one at a time, as the relative move sequence
// does (from the last line for d > 0, from the first for d < 0).
int simulatedPosition(const std::vector<int>& moved, int d, int p, int size)
{
    // The 64 spare lines give lines moved past size somewhere to land. The caller must keep every
    // m + d at 0 or above, since the insertion below would otherwise start before the vector.
    std::vector<int> lines(std::size_t(size + 64));
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = int(i);
    // The line is taken out first, so m + d in the shortened vector is its final index for either
    // sign of d.
    const auto moveOne = [&](int m) {
        const int line = lines[std::size_t(m)];
        lines.erase(lines.begin() + m);
        lines.insert(lines.begin() + m + d, line);
    };
    if (d > 0)
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            moveOne(*it);
    else
        for (int m : moved)
            moveOne(m);
    // Each entry holds the original number of the line now at that index, so the answer is the
    // index where p is found.
    return int(std::find(lines.begin(), lines.end(), p) - lines.begin());
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data to fill its table, so such a pair must be renamed together.
class TestCellContentsCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool load(TableModel& model)
    {
        // The fixture is written anew on each load, so no test depends on what an earlier one did
        // to the file.
        const QString file = m_dir.filePath(QStringLiteral("cells.csv"));
        return writeFile(file, contentsFixture()) && loadAndWait(model, file);
    }

private slots:
    void movedLinePosition_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("expected");
        // The moved lines are {2, 3, 7}.
        QTest::newRow("5 by +2") << 2 << 5 << 3;
        QTest::newRow("8 by +2") << 2 << 8 << 7;
        QTest::newRow("9 by +2") << 2 << 9 << 8;
        QTest::newRow("10 by +2") << 2 << 10 << 10;
        // A moved line just shifts by d, here 3 + 2 = 5, whatever the other moved lines do.
        QTest::newRow("moved line 3 by +2") << 2 << 3 << 5;
        QTest::newRow("1 by -1") << -1 << 1 << 3;
        QTest::newRow("6 by -1") << -1 << 6 << 7;
        QTest::newRow("0 by -2") << -2 << 0 << 2;
    }

    void movedLinePosition()
    {
        QFETCH(int, d);
        QFETCH(int, p);
        QFETCH(int, expected);
        QCOMPARE(MoveCellContentsCommand::movedLinePosition({2, 3, 7}, d, p), expected);
    }

    // The direct rule against moving the lines one at a time, on random line sets.
    void movedLinePositionMatchesTheSequence()
    {
        // The fixed seed gives the same line sets in each run, so a failure can be repeated.
        QRandomGenerator rng(17);
        for (int trial = 0; trial < 300; ++trial) {
            std::vector<int> moved;
            for (int i = 0; i < 30; ++i)
                if (rng.bounded(3) == 0)
                    moved.push_back(i);
            if (moved.empty())
                continue;
            // Gives -3 to 3, with 0 turned into 1 because a move by nothing has no direction to
            // simulate.
            int d = int(rng.bounded(7)) - 3;
            if (d == 0)
                d = 1;
            if (moved.front() + d < 0)
                continue;
            // Goes past the highest line a move can touch, 29 + 3 = 32, so lines that must stay
            // put are covered too.
            for (int p = 0; p < 40; ++p) {
                if (std::binary_search(moved.begin(), moved.end(), p))
                    continue;
                QCOMPARE(MoveCellContentsCommand::movedLinePosition(moved, d, p), simulatedPosition(moved, d, p, 40));
            }
        }
    }

    void moveRoundTrips_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("hiddenRow");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("rowsAdded");
        QTest::newRow("one row, columns 2 and 4 right") << "1,2 1,4" << 0 << 1 << -1
                                                        << "1,2<-1,3;1,3<-1,2;1,4<-1,5;1,5<-1,4;1,1<-1,1" << 0;
        // The cell that the three selected ones pass, 4,3, ends up below them at 7,3.
        QTest::newRow("rows 5 to 7 of a column up") << "*5-7,3" << -1 << 0 << -1
                                                    << "4,3<-5,3;5,3<-6,3;6,3<-7,3;7,3<-4,3;3,3<-3,3" << 0;
        QTest::newRow("block left") << "1-2,1-2" << 0 << -1 << -1
                                    << "1,0<-1,1;1,1<-1,2;1,2<-1,0;2,0<-2,1;2,1<-2,2;2,2<-2,0;1,3<-1,3" << 0;
        QTest::newRow("last data row down: the table grows") << "7,3" << 1 << 0 << -1 << "8,3<-7,3;7,3<-8,3" << 1;
        // Raw row 3 is hidden, so model row 3 is raw row 4: the contents of raw row 2 go there,
        // and raw row 3 keeps its own.
        QTest::newRow("hidden row between: the next visible row") << "1,0 2,0" << 1 << 0 << 3
                                                                   << "1,0<-4,0;2,0<-1,0;4,0<-2,0;3,0<-3,0" << 0;
        QTest::newRow("a gap two cells wide, right by 2") << "0,0 0,3" << 0 << 2 << -1
                                                          << "0,0<-0,1;0,1<-0,2;0,2<-0,0;0,3<-0,4;0,4<-0,5;0,5<-0,3"
                                                          << 0;
    }

    // Redo gives the cells that the move's own sequence of writes gives, byte for byte; undo and a
    // second redo are exact; the selection moves with the contents and comes back.
    void moveRoundTrips()
    {
        QFETCH(QString, selection);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, hiddenRow);
        QFETCH(QString, expected);
        QFETCH(int, rowsAdded);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        if (hiddenRow >= 0)
            model.setHiddenRows({hiddenRow}, true);
        const RangeVector ranges = parseCellRanges(selection);
        model.setSelection(ranges, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new MoveCellContentsCommand(&model, ranges, rows, cols, true);
        // Starts at a value no case expects, so the comparison after the trip fails if the redo
        // step is never reported.
        int added = -1;
        const auto trip = undotest::roundTrip(model, pusher, command, [&](const char* step) {
            RangeVector now = model.getSelection();
            if (QByteArray(step) == "undo") {
                QCOMPARE(model.findTopRow(now), RangeVector(ranges).ranges.empty() ? 0 : [&] {
                    RangeVector copy = ranges;
                    return model.findTopRow(copy);
                }());
                return;
            }
            if (QByteArray(step) == "redo") {
                added = command->rows_added;
                verifyCells(model, expected);
                RangeVector copy = ranges;
                // Both corners are model indices: for "*5-7,3" moved up by one, the top row goes
                // from 5 to 4 and the left column stays 3.
                QCOMPARE(model.findLeftmostCol(now), model.findLeftmostCol(copy) + cols);
                QCOMPARE(model.findTopRow(now), model.findTopRow(copy) + rows);
            }
        });
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(added, rowsAdded);
        // A row that redo added must be gone again after undo, as in the case that grows the table
        // from 8 rows to 9.
        QCOMPARE(trip.afterUndo.rawRows, FixtureRows);
    }

    void moveRefusals_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // Only the cell in row 0 lacks a target; the one in row 3 could move, yet the whole
        // command is refused.
        QTest::newRow("up from row 0") << "0,2 3,2" << -1 << 0;
        QTest::newRow("left from column 0") << "2,0" << 0 << -1;
        QTest::newRow("no offset") << "2,2" << 0 << 0;
    }

    void moveRefusals()
    {
        QFETCH(QString, selection);
        QFETCH(int, rows);
        QFETCH(int, cols);
        TableModel model;
        QVERIFY(load(model));
        const QByteArray before = undotest::captureState(model).saved;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(!pusher.push(new MoveCellContentsCommand(&model, parseCellRanges(selection), rows, cols, true)));
        QCOMPARE(stack.count(), 0);
        QCOMPARE(undotest::captureState(model).saved, before);
    }

    // Whole rows 5 and 6 moved down by one: the filter on row 7 goes to row 5, the one on row 6
    // to 7; undo puts both back.
    void moveCarriesRowFilters()
    {
        TableModel model;
        QVERIFY(load(model));
        const auto filterOn = [](int row) {
            FilterData f;
            f.location = Range(row, RangeKind::Row, IndexRaw);
            f.pattern = QStringLiteral("zzz");
            compileFilterPattern(f);
            return f;
        };
        model.setFilters({filterOn(6), filterOn(7)}, false, false);
        RangeVector ranges({Range(5, RangeKind::Row, IndexModel), Range(6, RangeKind::Row, IndexModel)});
        ranges.ranges.front().setRelativeOffset(Range(5, 0, IndexModel));
        model.setSelection(ranges, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new MoveCellContentsCommand(&model, ranges, 1, 0, true)));
        std::vector<int> rowsNow;
        for (const FilterData& f : model.getFilters())
            rowsNow.push_back(f.location.row1);
        // Sorted because the order of the filters after a move is not part of what is checked
        // here.
        std::sort(rowsNow.begin(), rowsNow.end());
        QCOMPARE(rowsNow, (std::vector<int>{5, 7}));
        verifyCells(model, "6,0<-5,0;7,0<-6,0;5,0<-7,0");
        pusher.undo();
        rowsNow.clear();
        for (const FilterData& f : model.getFilters())
            rowsNow.push_back(f.location.row1);
        // Compared without sorting: undo must give the filters back in the order they were set.
        QCOMPARE(rowsNow, (std::vector<int>{6, 7}));
    }

    void duplicateRoundTrips_data()
    {
        QTest::addColumn<QString>("selection");
        // As the cases show, 0 is up, 1 is down, 2 is left and 3 is right.
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<int>("added");
        QTest::newRow("down from the last data row: a new row") << "7,3" << 1 << "8,3<-7,3;7,3<-7,3" << "7-8,3"
                                                                << 1;
        // Unlike a move, a duplicate skips a cell without a target and still copies the others:
        // 1,2 goes to 1,1.
        QTest::newRow("left from column 0: no target there") << "1,0 1,2" << 2 << "1,0<-1,0;1,1<-1,2;1,2<-1,2"
                                                             << "" << 0;
        // Each target gets what its source held before the command. Writing 2 to 3 and then 3 to 4
        // in place would put row 2's contents in row 4 as well.
        QTest::newRow("rows 2 and 3 down") << "2,3 3,3" << 1 << "4,3<-3,3;3,3<-2,3;2,3<-2,3" << "2-4,3" << 0;
        QTest::newRow("rows 2 and 3 up") << "2,3 3,3" << 0 << "1,3<-2,3;2,3<-3,3;3,3<-3,3" << "1-3,3" << 0;
        QTest::newRow("a block right past the last column") << "1-2,4-5" << 3 << "1,6<-1,5;1,5<-1,4;2,6<-2,5"
                                                            << "" << 1;
    }

    void duplicateRoundTrips()
    {
        QFETCH(QString, selection);
        QFETCH(int, direction);
        QFETCH(QString, expected);
        QFETCH(QString, selectedAfter);
        QFETCH(int, added);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        const RangeVector ranges = parseCellRanges(selection);
        model.setSelection(ranges, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new DuplicateCellContentsCommand(&model, ranges, direction, true);
        int linesAdded = -1;
        const auto trip = undotest::roundTrip(model, pusher, command, [&](const char* step) {
            if (QByteArray(step) != "redo")
                return;
            // Rows and columns are summed because a case gives one count for both: the last case
            // adds column 6 and no row.
            linesAdded = command->rows_added + command->cols_added;
            verifyCells(model, expected);
            if (!selectedAfter.isEmpty()) {
                // Has the form "r1-r2,c", where the dash is required; the cells copied from and
                // those copied to must both be selected, such as 7,3 and 8,3.
                const QStringList parts = selectedAfter.split(QLatin1Char(','));
                const QStringList span = parts[0].split(QLatin1Char('-'));
                for (int r = span[0].toInt(); r <= span[1].toInt(); ++r)
                    QVERIFY2(model.isInSelection(Range(r, parts[1].toInt(), IndexModel)), qPrintable(QString::number(r)));
            }
        });
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(linesAdded, added);
        QCOMPARE(trip.afterUndo.rawRows, FixtureRows);
        QCOMPARE(trip.afterUndo.rawCols, FixtureCols);
    }
};

QTEST_MAIN(TestCellContentsCommands)
#include "test_cell_contents_commands.moc"
