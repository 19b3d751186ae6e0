#include "support/DocumentFixture.h"

#include "support/EventsServed.h"
#include "support/Files.h"
#include "support/HashFlood.h"
#include "support/LineText.h"
#include "support/ModelHelpers.h"
#include "support/ProcessorLimit.h"

#include "core/WorkThreads.h"
#include "model/DuplicateLines.h"

#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

using support::csv;
using support::DocumentFixture;
using support::selectRanges;

namespace {

using support::columnText;
using support::rowText;

// The selected positions along one line (rows of a column, columns of a row) among the first n.
QList<int> selectedAlong(const DocumentFixture& f, int line, bool vertical, int n)
{
    QList<int> out;
    for (int p = 0; p < n; ++p) {
        const Range cell = vertical ? Range(p, line, IndexModel) : Range(line, p, IndexModel);
        if (f.model->isInSelection(cell))
            out << p;
    }
    return out;
}

// Selects single cells along one line, the first as the main cell.
void selectCells(DocumentFixture& f, int line, bool vertical, const QList<int>& positions)
{
    RangeVector cells;
    for (int p : positions)
        cells.ranges.push_back(vertical ? Range(p, line, IndexModel) : Range(line, p, IndexModel));
    const Range main = cells.ranges.front();
    f.model->setSelectionWithMainCell(main, cells);
}

Range wholeCol(int col) { return Range(col, RangeKind::Column, IndexModel); }
Range wholeRow(int row) { return Range(row, RangeKind::Row, IndexModel); }

// Rows enough for several threads to share a duplicate search: a column of "a", "A" and empty,
// numbers with some empty cells, a short cycle, and a last cell missing after every empty first
// one; rows repeat, cell for cell, only far apart.
QByteArray manyRowsWithDuplicates(int rows)
{
    static const char* const cases[] = {"a", "A", ""};
    QByteArray bytes;
    for (int i = 0; i < rows; ++i) {
        bytes += cases[i % 3];
        bytes += ',' + (i % 11 == 0 ? QByteArray() : QByteArray::number(i % 97)) + ',' + QByteArray::number(i % 13);
        if (i % 3 != 2)
            bytes += ",x";
        bytes += '\n';
    }
    return bytes;
}

// The hash the duplicate search once gave each line: a fixed seed, and a product that a word
// equal to the running state makes 0. A cell of 16 bytes whose last 8 are the state after its
// first 8 brings any line to 0.
class FixedSeedLineHash
{
public:
    static constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ull;
    static constexpr std::uint64_t kLength = 0x9E3779B97F4A7C15ull;
    static constexpr std::uint64_t kWord = 0xA0761D6478BD642Full;

    static std::uint64_t mix(std::uint64_t a, std::uint64_t b)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return std::uint64_t(product) ^ std::uint64_t(product >> 64);
    }
    // A 16-byte cell of the given first 8 bytes that the hash takes to 0, or empty when a byte
    // of its last 8 would need quoting of its own.
    static std::string zeroingCell(const std::string& first)
    {
        std::uint64_t word;
        std::memcpy(&word, first.data(), 8);
        const std::uint64_t state = mix(mix(kSeed ^ 16, kLength) ^ word, kWord);
        // The last word is read as its first 4 bytes above its last 4.
        const auto high = std::uint32_t(state >> 32);
        const auto low = std::uint32_t(state);
        char tail[8];
        std::memcpy(tail, &high, 4);
        std::memcpy(tail + 4, &low, 4);
        if (!std::all_of(tail, tail + 8, [](char c) { return support::plainCsvByte(static_cast<unsigned char>(c)); }))
            return {};
        return first + std::string(tail, 8);
    }
};

// rows one-cell rows of 16 bytes, all distinct: made to hash to 0 under the fixed-seed line
// hash, or ordinary.
QByteArray floodRows(int rows, bool crafted)
{
    QByteArray bytes;
    int made = 0;
    for (int n = 0; made < rows; ++n) {
        std::string first = std::to_string(n);
        first.insert(0, 8 - first.size(), '0');
        const std::string cell = crafted ? FixedSeedLineHash::zeroingCell(first) : first + "ordinary";
        if (cell.empty())
            continue;
        bytes += QByteArray::fromStdString(support::quotedCell(cell)) + '\n';
        ++made;
    }
    return bytes;
}

// The bytes a save of the document's table writes now, hidden rows included.
QByteArray savedNow(DocumentFixture& f)
{
    if (!f.model->saveFile(false, false))
        return "<save failed>";
    return support::readFile(f.path);
}

} // namespace

class TestStructure : public QObject
{
    Q_OBJECT

private slots:
    // Removing or inserting cells at rows 2, 3 and 5 of a..g, down a column and along a row.
    void removeAndInsertCells_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::newRow("remove down a column") << true << false << "a,b,e,g,,," << QList<int>{2, 3};
        QTest::newRow("remove along a row") << false << false << "a,b,e,g,,," << QList<int>{2, 3};
        QTest::newRow("insert down a column") << true << true << "a,b,,,c,d,e,,f,g" << QList<int>{2, 3, 7};
        QTest::newRow("insert along a row") << false << true << "a,b,,,c,d,e,,f,g" << QList<int>{2, 3, 7};
    }

    void removeAndInsertCells()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, insert);
        QFETCH(QString, after);
        QFETCH(QList<int>, selectedAfter);
        DocumentFixture f(csv(vertical ? "a|b|c|d|e|f|g" : "a,b,c,d,e,f,g"));
        const int n = after.count(QLatin1Char(',')) + 1;
        const auto line = [&] { return vertical ? columnText(f, 0, n) : rowText(f, 0, n); };
        const QString before = line();
        selectCells(f, 0, vertical, {2, 3, 5});
        if (insert)
            f.document->insertCells(vertical);
        else
            f.document->removeSelectedCells(vertical, true);
        QCOMPARE(line(), after);
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(selectedAlong(f, 0, vertical, n), selectedAfter);
        const Range main = f.mainCell();
        QCOMPARE(vertical ? main.row1 : main.col1, 2);
        f.document->undo(false);
        QCOMPARE(line(), before);
        QCOMPARE(selectedAlong(f, 0, vertical, n), (QList<int>{2, 3, 5}));
        f.document->redo(false);
        QCOMPARE(line(), after);
    }

    // Two columns are worked independently, in one undo step.
    void removeCellsInTwoColumns()
    {
        DocumentFixture f(csv("a,1|b,2|c,3|d,4"));
        selectRanges(f, {Range(1, 0, IndexModel), Range(0, 1, 2, 1, IndexModel)}, Range(1, 0, IndexModel));
        f.document->removeSelectedCells(true, true);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral("a,c,d,"));
        QCOMPARE(columnText(f, 1, 4), QStringLiteral("4,,,"));
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::gridText(*f.model, 4, 2), QStringLiteral("a,1|b,2|c,3|d,4"));
    }

    void removeRestOfLines()
    {
        DocumentFixture f(csv("a,b,c|a,b,c|a,b,c|a,b,c|a,b,c|a,b,c|a,b,c"));
        f.select(4, 2);
        f.document->removeSelectedCellsAndRestOfLines(true);
        QCOMPARE(columnText(f, 2, 7), QStringLiteral("c,c,c,c,,,"));
        QCOMPARE(columnText(f, 1, 7), QStringLiteral("b,b,b,b,b,b,b"));
        QCOMPARE(f.mainCell(), Range(4, 2, IndexModel));
        f.document->undo(false);
        QCOMPARE(columnText(f, 2, 7), QStringLiteral("c,c,c,c,c,c,c"));
        QCOMPARE(f.mainCell(), Range(4, 2, IndexModel));
    }

    // Whole-line operations: the grid after redo, and undo back to the start.
    void lineOperations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("after");
        QTest::newRow("insert column before") << "insertColsBefore" << "a,,b,c|d,,e,f";
        QTest::newRow("insert column after") << "insertColsAfter" << "a,b,,c|d,e,,f";
        QTest::newRow("insert rows before twice") << "insertRowsBefore" << ",,|,,|a,b,c|d,e,f";
        QTest::newRow("remove column") << "removeCols" << "a,c|d,f";
        QTest::newRow("remove row") << "removeRows" << "d,e,f";
        QTest::newRow("duplicate column") << "duplicateCols" << "a,b,b,c|d,e,e,f";
        QTest::newRow("duplicate row twice") << "duplicateRows" << "a,b,c|a,b,c|a,b,c|d,e,f";
        QTest::newRow("move column right") << "moveColsRight" << "a,c,b|d,f,e";
        QTest::newRow("move column left by 3 goes by 1") << "moveColsLeft3" << "b,a,c|e,d,f";
        QTest::newRow("move column to the left of 0") << "moveColTo0" << "b,a,c|e,d,f";
        QTest::newRow("move row down") << "moveRowsDown" << "d,e,f|a,b,c";
    }

    void lineOperations()
    {
        QFETCH(QString, op);
        QFETCH(QString, after);
        DocumentFixture f(csv("a,b,c|d,e,f"));
        const bool rowOp = op.contains(QLatin1String("Rows"));
        if (rowOp)
            selectRanges(f, {wholeRow(0)}, Range(0, 1, IndexModel));
        else
            selectRanges(f, {wholeCol(1)}, Range(0, 1, IndexModel));
        TableDocument& v = *f.document;
        if (op == "insertColsBefore")
            v.insertCols(1, true);
        else if (op == "insertColsAfter")
            v.insertCols(1, false);
        else if (op == "insertRowsBefore")
            v.insertRows(2, true);
        else if (op == "removeCols")
            v.removeCols();
        else if (op == "removeRows")
            v.removeRows();
        else if (op == "duplicateCols")
            v.duplicateCols(false, 1);
        else if (op == "duplicateRows")
            v.duplicateRows(false, 2);
        else if (op == "moveColsRight")
            v.moveCols(1);
        else if (op == "moveColsLeft3")
            v.moveCols(-3);
        else if (op == "moveColTo0")
            v.moveColContentsTo(0);
        else if (op == "moveRowsDown")
            v.moveRows(1);
        QCOMPARE(modeltest::tableText(*f.model), after);
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f"));
    }

    // Refused moves push nothing: offset 0 at the left edge, whole rows moved sideways,
    // whole columns moved up, and -1 as a target.
    void refusedMoves()
    {
        DocumentFixture f(csv("a,b,c|d,e,f"));
        selectRanges(f, {wholeCol(0)}, Range(0, 0, IndexModel));
        f.document->moveCols(-3);
        f.document->moveCols(0);
        f.document->moveRows(-1);
        f.document->moveColContentsTo(-1);
        selectRanges(f, {wholeRow(0)}, Range(0, 0, IndexModel));
        f.document->moveCols(1);
        f.document->moveRowContentsTo(-1);
        f.document->moveCellContentsTo(-1, -1);
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f"));
    }

    // One step of the selected cell down, swapping places with the cell below; a diagonal step
    // is refused. Undo restores the column in one step.
    void moveCellContentsRelative()
    {
        DocumentFixture f(csv("a|b|c|d"));
        f.select(1, 0);
        f.document->moveCellContentsRelative(1, 1);
        QCOMPARE(f.undoCount(), 0);
        f.document->moveCellContentsRelative(1, 0);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral("a,c,b,d"));
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral("a,b,c,d"));
    }

    // The selected cells' texts copied into their neighbours in the given direction: a block of
    // e and f up or down, the single cell e left or right. Undo restores in one step.
    void duplicateSelectedCellContents_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("lastCol");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << int(EdgeDirection::Up) << 2 << "a,e,f|d,e,f|g,h,i";
        QTest::newRow("down") << int(EdgeDirection::Down) << 2 << "a,b,c|d,e,f|g,e,f";
        QTest::newRow("left") << int(EdgeDirection::Left) << 1 << "a,b,c|e,e,f|g,h,i";
        QTest::newRow("right") << int(EdgeDirection::Right) << 1 << "a,b,c|d,e,e|g,h,i";
    }

    void duplicateSelectedCellContents()
    {
        QFETCH(int, direction);
        QFETCH(int, lastCol);
        QFETCH(QString, expected);
        DocumentFixture f(csv("a,b,c|d,e,f|g,h,i"));
        f.selectBlock(1, 1, 1, lastCol, 1, 1);
        f.document->duplicateSelectedCellContents(EdgeDirection(direction));
        QCOMPARE(modeltest::tableText(*f.model), expected);
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f|g,h,i"));
    }

    // Equal rows: the topmost stays; cells are compared one by one, so "ab","c" and "a","bc"
    // differ although their bytes run together the same.
    void removeDuplicateRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("basedOnSelection");
        QTest::addColumn<int>("hiddenCol");
        QTest::addColumn<QString>("after");
        QTest::newRow("three equal rows") << "x,1|a,b|x,1|c,d|x,1" << false << -1 << "x,1|a,b|c,d";
        QTest::newRow("cells not run together") << "ab,c|a,bc|ab,c" << false << -1 << "ab,c|a,bc";
        QTest::newRow("quotes and delimiters") << "\"a,b\",c|a,\"b,c\"|\"a,b\",c" << false << -1 << "a,b,c|a,b,c";
        QTest::newRow("hidden column left out") << "x,1|x,2|y,3" << false << 1 << "x,1|y,3";
        QTest::newRow("selected column only") << "x,1|x,2|y,3|y,4" << true << -1 << "x,1|y,3";
        QTest::newRow("nothing to remove") << "a,1|b,2" << false << -1 << "a,1|b,2";
        QTest::newRow("missing cells count as empty") << "a,|a|a,b|b" << false << -1 << "a,|a,b|b,";
        QTest::newRow("empty cell moved along") << "x,,y|x,y,|x,,y" << false << -1 << "x,,y|x,y,";
    }

    void removeDuplicateRows()
    {
        QFETCH(QString, table);
        QFETCH(bool, basedOnSelection);
        QFETCH(int, hiddenCol);
        QFETCH(QString, after);
        DocumentFixture f(csv(table));
        const QString before = modeltest::tableText(*f.model);
        if (hiddenCol >= 0)
            f.model->setHiddenCols({hiddenCol}, true);
        selectRanges(f, {wholeCol(0)}, Range(0, 0, IndexModel));
        f.document->removeDuplicateRows(basedOnSelection);
        if (hiddenCol >= 0)
            f.model->setHiddenCols({}, true);
        QCOMPARE(modeltest::tableText(*f.model), after);
        // One step even when nothing was removed.
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), before);
    }

    // On a table that several threads search, the removal leaves the bytes one thread leaves
    // (the first row of each set of equal ones kept), and undo gives the table's bytes back.
    void removeDuplicateRowsOnSeveralThreads_data()
    {
        QTest::addColumn<bool>("basedOnSelection");
        QTest::addColumn<QList<int>>("hiddenRows");
        QTest::addColumn<int>("hiddenCol");
        QTest::newRow("all columns") << false << QList<int>{} << -1;
        QTest::newRow("selected columns") << true << QList<int>{} << -1;
        QTest::newRow("hidden rows") << false << QList<int>{1, 41614, 41615, 50000} << -1;
        QTest::newRow("hidden column left out") << false << QList<int>{} << 1;
    }

    void removeDuplicateRowsOnSeveralThreads()
    {
        QFETCH(bool, basedOnSelection);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(int, hiddenCol);
        const int rows = int(2 * kDuplicateLinesPerThread) + 2000;
        if (workThreadCount(std::size_t(rows), kDuplicateLinesPerThread) < 2)
            QSKIP("one processor: the search runs on one thread");
        const QByteArray table = manyRowsWithDuplicates(rows);
        const auto removeIn = [&](DocumentFixture& f) {
            if (!hiddenRows.isEmpty())
                f.model->setHiddenRows(std::vector<int>(hiddenRows.begin(), hiddenRows.end()), true);
            if (hiddenCol >= 0)
                f.model->setHiddenCols({hiddenCol}, true);
            selectRanges(f, {wholeCol(0), wholeCol(2)}, Range(0, 0, IndexModel));
            f.document->removeDuplicateRows(basedOnSelection);
        };
        DocumentFixture one(table);
        {
            const ProcessorLimit oneProcessor(1);
            removeIn(one);
        }
        DocumentFixture many(table);
        const QByteArray before = savedNow(many);
        removeIn(many);
        QVERIFY(many.model->rowCountRaw() < rows);
        QCOMPARE(many.model->rowCountRaw(), one.model->rowCountRaw());
        const QByteArray after = savedNow(many);
        QVERIFY(after == savedNow(one));
        QCOMPARE(many.undoCount(), 1);
        many.document->undo(false);
        QVERIFY(savedNow(many) == before);
    }

    // Rows made to share one hash under the search's former fixed seed are ordinary rows under
    // the process's random key: their removal runs within 5 times that of ordinary rows.
    void removeDuplicateRowsUnderAHashFlood()
    {
        constexpr int kRows = 40000;
        DocumentFixture flooded(floodRows(kRows, true));
        DocumentFixture plain(floodRows(kRows, false));
        QCOMPARE(flooded.model->rowCountRaw(), kRows);
        QCOMPARE(plain.model->rowCountRaw(), kRows);
        const double floodedSeconds = support::secondsOf([&] { flooded.document->removeDuplicateRows(false); });
        const double plainSeconds = support::secondsOf([&] { plain.document->removeDuplicateRows(false); });
        QCOMPARE(flooded.model->rowCountRaw(), kRows);
        QCOMPARE(flooded.undoCount(), 1);
        QVERIFY2(support::withinTwinBound(floodedSeconds, plainSeconds),
                 qPrintable(support::floodMessage("remove duplicate rows", floodedSeconds, plainSeconds)));
    }

    // The search runs beside the interface thread, which keeps serving its events, under the
    // table's progress; Cancel there leaves the table, its undo history and its saved state. A
    // table busy with other work (a worker reading it) refuses the removal without a search.
    void removeDuplicatesOnAWorker_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("after");
        QTest::newRow("rows") << true << false << false << "x,1|a,b";
        QTest::newRow("rows cancelled") << true << true << false << "x,1|a,b|x,1";
        QTest::newRow("columns") << false << false << false << "x,a|1,b|x,a";
        QTest::newRow("columns cancelled") << false << true << false << "x,a,x|1,b,1|x,a,x";
        QTest::newRow("rows of a busy table") << true << false << true << "x,1|a,b|x,1";
    }

    void removeDuplicatesOnAWorker()
    {
        QFETCH(bool, rows);
        QFETCH(bool, cancel);
        QFETCH(bool, busy);
        QFETCH(QString, after);
        DocumentFixture f(csv(rows ? "x,1|a,b|x,1" : "x,a,x|1,b,1|x,a,x"));
        QSignalSpy shown(f.model, &TableModel::progressShownSignal);
        QSignalSpy closed(f.model, &TableModel::progressClosedSignal);
        // What the progress dialog's Cancel does, as soon as it shows.
        if (cancel)
            connect(f.model, &TableModel::progressShownSignal, f.model, &TableModel::onProgressUpdateCanceled);
        const support::EventsServed events;
        {
            std::optional<TableModel::BusyScope> otherWork;
            if (busy)
                otherWork.emplace(*f.model);
            if (rows)
                f.document->removeDuplicateRows(false);
            else
                f.document->removeDuplicateCols(false);
        }
        QCOMPARE(events.served(), !busy);
        QCOMPARE(shown.size(), busy ? 0 : 1);
        if (!busy)
            QCOMPARE(shown.first().first().toString(), rows ? QStringLiteral("Finding duplicate rows...")
                                                            : QStringLiteral("Finding duplicate columns..."));
        QCOMPARE(closed.size(), busy ? 0 : 1);
        QVERIFY(!f.model->hasProgressDialog());
        QCOMPARE(modeltest::tableText(*f.model), after);
        const bool removed = !cancel && !busy;
        QCOMPARE(f.undoCount(), removed ? 1 : 0);
        QCOMPARE(f.document->undoStack()->isClean(), !removed);
    }

    // Without quoting, ["a,b", "c"] and ["a", "b,c"] make the same record bytes and so the
    // same hash; the cell-by-cell comparison keeps both.
    void equalHashesWithDifferentCells()
    {
        DocumentFixture f(csv("x,y|x,y|x,y"));
        QVERIFY(f.model->setParsingStandard(ParsingStandard::DELIMITER_ONLY));
        const auto set = [&](int r, int c, const char* text) {
            f.model->setData(f.model->index(r, c), QString::fromLatin1(text));
        };
        set(0, 0, "a,b");
        set(0, 1, "c");
        set(1, 0, "a");
        set(1, 1, "b,c");
        set(2, 0, "a,b");
        set(2, 1, "c");
        f.select(0, 0);
        f.document->removeDuplicateRows(false);
        QCOMPARE(f.model->rowCountModel(), 2);
        QCOMPARE(f.cell(0, 0), QStringLiteral("a,b"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("b,c"));
    }

    void removeDuplicateCols()
    {
        DocumentFixture f(csv("a,b,a,a|1,2,1,3"));
        f.select(0, 0);
        f.document->removeDuplicateCols(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,a|1,2,3"));
        f.document->undo(false);
        // Based on the selected row 0 only, columns 2 and 3 equal column 0.
        f.document->removeDuplicateCols(true);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b|1,2"));
    }

    // A short row's missing cells equal empty ones, down a column as along a row.
    void removeDuplicateColsOfShortRows()
    {
        DocumentFixture f(csv("a,,|b,|c"));
        f.select(0, 0);
        f.document->removeDuplicateCols(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,|b,|c,"));
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,,|b,,|c,,"));
    }

    // A column with a header cell and nothing below it is empty; header rows are skipped.
    void removeEmptyLines()
    {
        DocumentFixture f(csv("h1,h2,h3|a,,c|,,|b,,d"), [](Settings& s) { s.setInt(33, 1); });
        f.select(1, 0);
        f.document->removeEmptyCols(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("h1,h3|a,c|,|b,d"));
        f.document->removeEmptyRows(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("h1,h3|a,c|b,d"));
        QCOMPARE(f.undoCount(), 2);
        // Nothing empty: nothing pushed.
        f.document->removeEmptyCols(false);
        QCOMPARE(f.undoCount(), 2);
        f.document->undo(false);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("h1,h2,h3|a,,c|,,|b,,d"));
    }

    void removeExtraneousRowsAndCols()
    {
        DocumentFixture full(csv("a,b|c,d"));
        full.document->removeExtraneousRowsAndCols();
        QCOMPARE(full.undoCount(), 0);

        DocumentFixture f(csv("a,b,|c,d,|,,"));
        f.document->removeExtraneousRowsAndCols();
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.model->rowCountRaw(), 2);
        QCOMPARE(f.model->columnCountRaw(), 2);
        f.document->undo(false);
        QCOMPARE(f.model->rowCountRaw(), 3);
    }

    void removeAllFilteredOutAndHiddenData()
    {
        DocumentFixture f(csv("a,b|c,d|e,f"));
        f.model->setHiddenRows({1}, true);
        f.select(0, 0);
        f.document->removeAllFilteredOutAndHiddenData();
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b|e,f"));
        QCOMPARE(f.model->rowCountRaw(), 2);
        f.document->undo(false);
        QCOMPARE(f.model->rowCountRaw(), 3);
    }
};

QTEST_MAIN(TestStructure)
#include "test_structure.moc"
