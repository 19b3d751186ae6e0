#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "data/EditableDataContainer.h"
#include "model/undo/CellBytesEditCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using namespace modeltest;

namespace {

// Appends '!' to every cell that starts with a lower-case ASCII letter: some cells change and
// grow, the others stay.
bool markLowerStart(std::string_view old, CharVec* out)
{
    if (old.empty() || old.front() < 'a' || old.front() > 'z')
        return false;
    if (out)
        *out = CharVec(std::string(old) + '!');
    return true;
}

// Upper-cases the ASCII letters of a cell that has one: the length stays, so a loaded record
// takes the new bytes in place.
bool upperAscii(std::string_view old, CharVec* out)
{
    if (std::none_of(old.begin(), old.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    if (out) {
        *out = CharVec(old);
        for (char& c : *out)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
    }
    return true;
}

// Appends '!' to every cell, the empty ones too: every cell changes, and cells of no bytes
// are kept wherever a slice of the cells starts or ends.
bool markEvery(std::string_view old, CharVec* out)
{
    if (out)
        *out = CharVec(std::string(old) + '!');
    return true;
}

// Rows of cells that change and cells that stay for both edits above, next to each other in
// short and long runs: ASCII cells starting lower or upper case, empty cells, cells starting
// with a non-ASCII letter; the last column changes in every row.
QByteArray mixedTable(int rows)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QByteArray n = QByteArray::number(r * 10 + c);
            if ((r + c) % 9 == 4)
                csv += "";
            else if (r % 13 == 7 || (r + 2 * c) % 10 == 0)
                csv += "UP" + n;
            else if ((r + c) % 5 == 2)
                csv += "\xc3\xa9t\xc3\xa9 " + n;
            else
                csv += "ab" + n + "\xc3\xa9";
            csv += ',';
        }
        csv += "z" + QByteArray::number(r) + "\r\n";
    }
    return csv;
}

// What a command did: its changed cells and runs, and the stored cells after its redo, its
// undo, its second redo, and a redo after undoing that.
struct EditOutcome {
    std::size_t changed = 0;
    std::size_t runs = 0;
    QList<QList<QByteArrayList>> cells;
};

// The table transposed or with hidden rows before the edit, so that model and raw indices differ.
struct TableSetup {
    bool transposed = false;
    std::vector<int> hiddenRows;
    // Raw rows whose first cell is written first, too long for a record of the store: they keep
    // cells of their own.
    std::vector<int> ownedRows = {};
};

using EditFunction = bool (*)(std::string_view, CharVec*);

QByteArrayList storedColumn(const TableModel& model, int col)
{
    QByteArrayList cells;
    CharVec bytes;
    for (int r = 0; r < model.rowCountRaw(); ++r) {
        model.tableData().getCellBytesRaw(&bytes, r, col);
        cells << QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    return cells;
}

// The cells of closed blocks in model indices as a list of raw cells with their stored bytes, in
// the order a value write visits them; with edit, as a search hands them over: only the cells
// the edit changes, each with its new bytes.
MatchedCells listedCells(const TableModel& model, const RangeVector& blocks, EditFunction edit = nullptr)
{
    MatchedCells found;
    const TableData& data = model.tableData();
    CharVec bytes;
    CharVec made;
    for (const Range& block : blocks.ranges)
        for (int r = block.row1; r <= block.row2; ++r)
            for (int c = block.col1; c <= block.col2; ++c) {
                const RawCell cell{data.rawRowFromModelRow(r), data.rawColFromModelCol(c)};
                data.getCellBytesRaw(&bytes, cell.row, cell.col);
                if (!edit)
                    found.append(cell, bytes.view());
                else if (edit(bytes.view(), &made))
                    found.append(cell, bytes.view(), made.view());
            }
    return found;
}

// The list as a search hands it over when its replacements are as long as what they replace:
// the cells' stored bytes are left in the table (only their lengths are listed).
MatchedCells leftInTable(MatchedCells found)
{
    for (MatchedCells::List& list : found.lists)
        list.bytes.clear();
    for (MatchedCells::Stretch& stretch : found.stretches)
        stretch.firstByte = stretch.lastByte = 0;
    found.storedBytesListed = false;
    return found;
}

// How a command is given its cells: as ranges, as a list it checks with the edit, or as a list
// a search made, of changed cells with their new bytes, and with their stored bytes or without.
enum class Cells { Ranges, Listed, Found, FoundLeftInTable };

Range flaggedColumn(int col, std::vector<int> flagged)
{
    Range range(col, RangeKind::Column, IndexModel);
    range.flagged_rows = std::move(flagged);
    return range;
}

Range flaggedRow(int row, std::vector<int> flagged)
{
    Range range(row, RangeKind::Row, IndexModel);
    range.flagged_cols = std::move(flagged);
    return range;
}

} // namespace

Q_DECLARE_METATYPE(TableSetup)

class TestCellBytesEditCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    EditOutcome runEdit(const TableSetup& setup, const RangeVector& ranges, EditFunction edit,
                        CellBytesEditCommand::EditThreads threads, std::optional<int> parts, Cells given = Cells::Ranges)
    {
        EditOutcome outcome;
        TableModel model;
        if (!loadAndWait(model, m_file))
            return outcome;
        if (setup.transposed)
            model.toggleTranspose();
        if (!setup.hiddenRows.empty())
            model.setHiddenRows(setup.hiddenRows, true);
        for (const int row : setup.ownedRows)
            if (!model.tableData().setCellBytesRaw(row, 0, CharVec("ab" + std::string(5000, 'x'))))
                return outcome;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        CellBytesEditCommand* command = nullptr;
        if (given == Cells::Ranges)
            command = new CellBytesEditCommand(&model, ranges, ranges, edit, threads, parts);
        else if (given == Cells::Listed)
            command = new CellBytesEditCommand(&model, listedCells(model, ranges), CellBytesEditCommand::Listed::Checked,
                                               ranges, edit, threads, parts);
        else if (given == Cells::Found)
            command = new CellBytesEditCommand(&model, listedCells(model, ranges, edit),
                                               CellBytesEditCommand::Listed::AllChange, ranges, edit, threads, parts);
        else
            command = new CellBytesEditCommand(&model, leftInTable(listedCells(model, ranges, edit)),
                                               CellBytesEditCommand::Listed::AllChange, ranges, edit, threads, parts);
        outcome.changed = command->changedCellCount();
        outcome.runs = command->runCount();
        if (!pusher.push(command))
            return outcome;
        outcome.cells << storedCells(model);
        pusher.undo();
        outcome.cells << storedCells(model);
        pusher.redo();
        outcome.cells << storedCells(model);
        // A redo after one that made the bytes again, as a search's list is used once.
        pusher.undo();
        pusher.redo();
        outcome.cells << storedCells(model);
        return outcome;
    }

private slots:
    void init() { m_file = m_dir.filePath(QStringLiteral("cells.csv")); }

    // The cells a value write of each kind of range covers; the flagged lines of a row or
    // column stay as they are. Redo, undo to the original bytes, redo again.
    void coversTheRangesCells_data()
    {
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<QString>("expected");
        QTest::newRow("column, a flagged row") << RangeVector({flaggedColumn(0, {1})})
                                                     << "a!,B,c|d,e,f|g!,\xc3\xa9,i";
        QTest::newRow("row, a flagged column") << RangeVector({flaggedRow(2, {2})}) << "a,B,c|d,e,f|g!,\xc3\xa9,i";
        QTest::newRow("block") << RangeVector({Range(0, 0, 1, 1, IndexModel)}) << "a!,B,c|d!,e!,f|g,\xc3\xa9,i";
        QTest::newRow("open block") << RangeVector({Range(1, 1, RangeOpenEnd, RangeOpenEnd, IndexModel)})
                                    << "a,B,c|d,e!,f!|g,\xc3\xa9,i!";
        QTest::newRow("raw cell") << RangeVector({Range(1, 2, IndexRaw)}) << "a,B,c|d,e,f!|g,\xc3\xa9,i";
    }
    void coversTheRangesCells()
    {
        QFETCH(RangeVector, ranges);
        QFETCH(QString, expected);
        QVERIFY(writeFile(m_file, "a,B,c\r\nd,e,f\r\ng,\xc3\xa9,i\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const auto trip = undotest::roundTrip(
            model, pusher, new CellBytesEditCommand(&model, ranges, ranges, markLowerStart),
            [&](const char* step) {
                if (QByteArray(step) != "undo")
                    QCOMPARE(tableText(model), expected);
            });
        QG_VERIFY_ROUNDTRIP(trip);
    }

    // Only changed cells are kept and written: a cell the edit leaves alone keeps bytes that are
    // no valid text; a rewrite that changes nothing makes no undo step.
    void keepsOnlyChangedCells()
    {
        QVERIFY(writeFile(m_file, "X\xff,a\r\n\xc3\r\nb\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArrayList original = storedColumn(model, 0);
        const RangeVector column({Range(0, RangeKind::Column, IndexModel)});
        auto* command = new CellBytesEditCommand(&model, column, column, markLowerStart);
        QCOMPARE(command->changedCellCount(), std::size_t(1));
        QVERIFY(pusher.push(command));
        QCOMPARE(storedColumn(model, 0), QByteArrayList({"X\xff", "\xc3", "b!"}));
        pusher.undo();
        QCOMPARE(storedColumn(model, 0), original);

        const RangeVector first({Range(0, 0, IndexModel)});
        QVERIFY(!pusher.push(new CellBytesEditCommand(&model, first, first, markLowerStart)));
        QCOMPARE(stack.count(), 1);
    }

    // Cells split between threads give what one thread gives: the same changed cells and runs,
    // and the same bytes after redo, undo and redo again, wherever the slices are cut (in a
    // run, beside cells that stay, through a row of a block, in a line a transposed table
    // stores as one row, where a slice changes no cell or every cell, empty ones too) and
    // whether a changed cell fits its record or not.
    void partsMatchOneThread_data()
    {
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<TableSetup>("setup");
        QTest::addColumn<bool>("listed");
        const TableSetup plain;
        const TableSetup transposed{true, {}};
        const TableSetup hidden{false, {0, 3, 4, 5, 17, 30, 38}};
        QTest::newRow("column changing whole") << RangeVector({colRange(3)}) << plain << false;
        QTest::newRow("column with cells that stay") << RangeVector({colRange(0)}) << plain << false;
        QTest::newRow("two columns") << RangeVector({colRange(2), colRange(1)}) << plain << false;
        QTest::newRow("flagged rows") << RangeVector({flaggedColumn(1, {2, 3, 9, 20, 21})}) << plain << false;
        QTest::newRow("block") << RangeVector({Range(2, 0, 33, 3, IndexModel)}) << plain << false;
        QTest::newRow("open block") << RangeVector({Range(5, 1, RangeOpenEnd, RangeOpenEnd, IndexModel)}) << plain << false;
        QTest::newRow("row") << RangeVector({flaggedRow(6, {})}) << plain << false;
        QTest::newRow("overlapping ranges") << RangeVector({colRange(0), Range(0, 0, 12, 1, IndexModel)}) << plain << false;
        QTest::newRow("raw column") << RangeVector({Range(2, RangeKind::Column, IndexRaw)}) << hidden << false;
        QTest::newRow("transposed column") << RangeVector({colRange(2)}) << transposed << false;
        QTest::newRow("transposed rows") << RangeVector({rowRange(0), rowRange(3)}) << transposed << false;
        QTest::newRow("transposed block") << RangeVector({Range(1, 3, 3, 30, IndexModel)}) << transposed << false;
        QTest::newRow("hidden rows, column") << RangeVector({colRange(0)}) << hidden << false;
        QTest::newRow("hidden rows, block") << RangeVector({Range(1, 1, 30, 3, IndexModel)}) << hidden << false;
        // Row 7 starts upper case in its first three columns: the last slices see no changed
        // cell under the first two edits.
        QTest::newRow("slices without a changed cell")
            << RangeVector({colRange(3), Range(7, 0, 7, 2, IndexModel), Range(7, 0, 7, 2, IndexModel),
                            Range(7, 0, 7, 2, IndexModel)})
            << plain << false;
        // The cells of closed blocks as a list of raw cells with their bytes, and as a search
        // hands them over with their new bytes (and its stored bytes or not), give what the
        // blocks give on one thread.
        QTest::newRow("listed block") << RangeVector({Range(0, 0, 20, 3, IndexModel)}) << plain << true;
        QTest::newRow("listed blocks") << RangeVector({Range(3, 2, 9, 3, IndexModel), Range(12, 0, 14, 1, IndexModel)})
                                       << plain << true;
        QTest::newRow("listed, hidden rows") << RangeVector({Range(0, 0, 20, 3, IndexModel)}) << hidden << true;
        QTest::newRow("listed, transposed") << RangeVector({Range(0, 0, 3, 20, IndexModel)}) << transposed << true;
        QTest::newRow("listed, rows that own their cells")
            << RangeVector({Range(0, 0, 20, 3, IndexModel)}) << TableSetup{false, {}, {1, 2, 9, 15}} << true;
        // No listed cell continues the one before it down a column or along a row: a search's
        // list of them serves as the runs.
        RangeVector apart;
        for (int r = 0; r < 36; ++r)
            apart.ranges.push_back(Range(r, (2 * r + r / 9) % 4, IndexModel));
        apart.ranges.push_back(Range(36, 0, IndexModel));
        apart.ranges.push_back(Range(36, 2, IndexModel));
        QTest::newRow("listed column") << RangeVector({Range(0, 1, 30, 1, IndexModel)}) << plain << true;
        QTest::newRow("listed cells apart") << apart << plain << true;
        QTest::newRow("listed cells apart, transposed") << apart << transposed << true;
    }
    void partsMatchOneThread()
    {
        QFETCH(RangeVector, ranges);
        QFETCH(TableSetup, setup);
        QFETCH(bool, listed);
        QVERIFY(writeFile(m_file, mixedTable(40)));
        using Threads = CellBytesEditCommand::EditThreads;
        for (const EditFunction edit : {EditFunction(markLowerStart), EditFunction(upperAscii), EditFunction(markEvery)}) {
            const EditOutcome one = runEdit(setup, ranges, edit, Threads::One, std::nullopt);
            QVERIFY(one.changed > 0);
            QCOMPARE(one.cells.size(), 4);
            QCOMPARE(one.cells[2], one.cells[0]);
            QCOMPARE(one.cells[3], one.cells[0]);
            // nullopt: the slices the command chooses itself.
            const std::optional<int> slicings[] = {std::nullopt, 2, 3, 4, 7, 16};
            // Left in the table, the stored bytes are exchanged with the new ones where every cell
            // keeps its length (upperAscii), and read from the table where one does not.
            for (const Cells given : listed ? std::vector{Cells::Listed, Cells::Found, Cells::FoundLeftInTable}
                                            : std::vector{Cells::Ranges}) {
                for (const std::optional<int> parts : slicings) {
                    const EditOutcome split = runEdit(setup, ranges, edit, Threads::Many, parts, given);
                    QCOMPARE(split.changed, one.changed);
                    QCOMPARE(split.runs, one.runs);
                    QCOMPARE(split.cells, one.cells);
                }
            }
        }
    }

    // A few cells, and every cell of an edit that may not run on several threads, are edited
    // on the calling thread.
    void editsOnTheCallingThread_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<std::optional<int>>("parts");
        QTest::newRow("few cells") << int(CellBytesEditCommand::EditThreads::Many) << std::optional<int>();
        QTest::newRow("one thread asked") << int(CellBytesEditCommand::EditThreads::One) << std::optional<int>(4);
    }
    void editsOnTheCallingThread()
    {
        QFETCH(int, threads);
        QFETCH(std::optional<int>, parts);
        QVERIFY(writeFile(m_file, mixedTable(40)));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        std::mutex mutex;
        std::set<std::thread::id> callers;
        const auto edit = [&](std::string_view old, CharVec* out) {
            {
                const std::lock_guard lock(mutex);
                callers.insert(std::this_thread::get_id());
            }
            return upperAscii(old, out);
        };
        const RangeVector block({Range(0, 0, RangeOpenEnd, RangeOpenEnd, IndexModel)});
        QVERIFY(pusher.push(new CellBytesEditCommand(&model, block, block, edit,
                                                     CellBytesEditCommand::EditThreads(threads), parts)));
        pusher.undo();
        pusher.redo();
        QCOMPARE(callers, std::set<std::thread::id>{std::this_thread::get_id()});
    }

    // Redo and undo fit the columns of the changed cells alone, however many slices found them:
    // a list the edit checks (it changes the cells of one column in the upper rows and of
    // another in the lower ones) and a search's list of those cells.
    void fitsTheChangedCellsColumns()
    {
        QByteArray text;
        for (int r = 0; r < 40; ++r)
            text += "A" + QByteArray::number(r) + (r < 20 ? ",b,C,D\r\n" : ",B,C,d\r\n");
        QVERIFY(writeFile(m_file, text));
        const RangeVector block({Range(0, 0, 39, 3, IndexModel)});
        for (const Cells given : {Cells::Listed, Cells::Found}) {
            for (const std::optional<int> parts : {std::optional<int>(1), std::optional<int>(4)}) {
                TableModel model;
                QVERIFY(loadAndWait(model, m_file));
                QUndoStack stack;
                UndoPushProtocol pusher(&stack, &model);
                std::vector<std::vector<int>> fitted;
                connect(&model, &TableModel::enforceAutoFitColWidthsSignal,
                        [&fitted](std::vector<int> cols) { fitted.push_back(std::move(cols)); });
                auto* command =
                    given == Cells::Listed
                        ? new CellBytesEditCommand(&model, listedCells(model, block),
                                                   CellBytesEditCommand::Listed::Checked, block, markLowerStart,
                                                   CellBytesEditCommand::EditThreads::Many, parts)
                        : new CellBytesEditCommand(&model, listedCells(model, block, markLowerStart),
                                                   CellBytesEditCommand::Listed::AllChange, block, markLowerStart,
                                                   CellBytesEditCommand::EditThreads::Many, parts);
                QCOMPARE(command->changedCellCount(), std::size_t(40));
                QVERIFY(pusher.push(command));
                pusher.undo();
                QCOMPARE(fitted, (std::vector<std::vector<int>>{{1, 3}, {1, 3}}));
            }
        }
    }

    // The selection after redo and undo is the one given; a step that grew cells, undone and
    // redone again and again, moves no record out of its place after the first redo.
    void selectionAndRepeatedSteps()
    {
        QVERIFY(writeFile(m_file, "ab,c\r\nde,f\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        const auto* store = qobject_cast<const EditableDataContainer*>(model.tableData().container());
        QVERIFY(store);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const RangeVector column({Range(0, RangeKind::Column, IndexModel)});
        const RangeVector selection({Range(1, 1, IndexModel)});
        QVERIFY(pusher.push(new CellBytesEditCommand(&model, column, selection, markLowerStart)));
        QCOMPARE(tableText(model), QStringLiteral("ab!,c|de!,f"));
        QVERIFY(model.isInSelection(Range(1, 1, IndexModel)));
        const std::size_t moved = store->movedRecordCount();
        model.setSelectionToCell(Range(0, 1, IndexModel));
        for (int round = 0; round < 3; ++round) {
            pusher.undo();
            QCOMPARE(tableText(model), QStringLiteral("ab,c|de,f"));
            QVERIFY(model.isInSelection(Range(1, 1, IndexModel)));
            pusher.redo();
            QCOMPARE(tableText(model), QStringLiteral("ab!,c|de!,f"));
        }
        QCOMPARE(store->movedRecordCount(), moved);
    }
};

QTEST_MAIN(TestCellBytesEditCommand)
#include "test_cell_bytes_edit_command.moc"
