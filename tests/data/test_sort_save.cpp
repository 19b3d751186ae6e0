// A sort followed by a save on the in-memory store: the file is the sorted table's, ties keep
// their order, and an undone sort saves the original bytes again, removed rows held for undo
// included; whichever way the save splits its rows, it writes the shown rows byte for byte.
#include "support/EditableHelpers.h"
#include "support/Files.h"
#include "support/TableGrid.h"

#include "data/EditableDataContainer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

using support::readFile;

namespace {

void configureCsvSave(EditableDataContainer& store, const QString& path)
{
    configure(store, path, LoadSettings());
    store.setSaveWithTrailingDelimiters(true);
}

// The cells of a row as a CSV record: a comma, a quote or a line break quotes the cell.
QByteArray record(const QStringList& cells)
{
    QByteArrayList out;
    for (const QString& cell : cells) {
        QByteArray bytes = cell.toUtf8();
        if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n'))
            bytes = '"' + bytes.replace("\"", "\"\"") + '"';
        out << bytes;
    }
    return out.join(',') + '\n';
}

// Rows of a key (of the given kind), the row's number, and cells that need quoting.
QByteArray keyedTable(int rows, int kind, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray csv = record({QStringLiteral("key"), QStringLiteral("row"), QStringLiteral("note")});
    for (int i = 0; i < rows; ++i) {
        QString key;
        switch (kind) {
        case 0: // numbers with many ties and empty cells
            key = rng() % 5 ? QString::number(int(rng() % 40) - 20) : QString();
            break;
        case 1: // texts
            key = QStringLiteral("item %1").arg(rng() % 97);
            break;
        case 3: // every kind: numbers with ties, decimals, texts and empty cells
            switch (rng() % 4) {
            case 0:
                break;
            case 1:
                key = QString::number(int(rng() % 40) - 20);
                break;
            case 2:
                key = QString::number(double(int(rng() % 300)) / 8.0);
                break;
            default:
                key = QStringLiteral("t%1").arg(rng() % 9);
            }
            break;
        default: // mixed kinds
            key = rng() % 3 ? QString::number(double(int(rng() % 300)) / 8.0) : QStringLiteral("t%1").arg(rng() % 9);
        }
        const QString note = i % 5 == 0 ? QStringLiteral("a \"quoted\", two\nline note %1").arg(i)
                                        : i % 3 ? QStringLiteral("plain") : QString();
        csv += record({key, QString::number(i), note});
    }
    return csv;
}

QStringList rowCells(const TableData& table, int row)
{
    QStringList cells;
    for (int c = 0; c < table.numRawCols(true); ++c)
        cells << table.getDataRaw(row, c).toString();
    return cells;
}

// The table as text in the order it shows its rows.
QByteArray shownText(const TableData& table)
{
    QByteArray csv;
    for (int r = 0; r < table.numRawRows(true); ++r)
        csv += record(rowCells(table, r));
    return csv;
}

// A store loaded from csv whose save splits its rows into runs of runRows on threads threads
// (one thread: the sequential save).
bool loadStore(WindowedStore& store, const QString& path, const QByteArray& csv, int threads, int runRows)
{
    if (!writeFile(path, csv))
        return false;
    configureCsvSave(store, path);
    store.saveThreads = threads;
    store.runRows = runRows;
    return store.loadCSV();
}

// The stable order of the rows below the header by their first cell: numbers first by value,
// then texts by their bytes, then empty cells (the test's own rule; the save only follows it).
std::vector<int> keyOrder(EditableDataContainer& store)
{
    std::vector<int> order(std::size_t(store.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto rank = [&](int row) {
        const QByteArray key = qb(store.getCell(row, 0, false));
        bool number = false;
        const double value = key.toDouble(&number);
        return std::make_tuple(row == 0 ? 0 : key.isEmpty() ? 3 : number ? 1 : 2, number ? value : 0.0, key);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    // setRowOrder takes the position each row moves to.
    return grid::inverted(order);
}

// The rows of a table in the order it shows them, saved from a fresh store of owned cells by
// the sequential save: what any save of those rows must write.
QByteArray sequentialSave(const Table& rows, const QString& path)
{
    WindowedStore fresh;
    fill(fresh, rows);
    configureCsvSave(fresh, path);
    fresh.saveThreads = 1;
    fresh.runRows = 1;
    if (!fresh.saveAs(path, false, false, nullptr, nullptr))
        return QByteArray("save failed");
    return readFile(path);
}

std::vector<int> sortPositions(TableData& table, int col, SortType type, int headers)
{
    std::vector<int> positions;
    table.getSortIndexes(&positions, col, Axis::Column, type, headers, MONTH_DAY_YEAR, true);
    return positions;
}

} // namespace

class TestSortSave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_saves = 0;

    QByteArray savedBytes(TableData& table)
    {
        const QString path = m_dir.filePath(QStringLiteral("saved%1.csv").arg(++m_saves));
        if (!table.saveAs(path, false, false))
            return QByteArray("save failed");
        return readFile(path);
    }

    // What saving the table's shown text gives: a fresh table loaded from it, saved.
    QByteArray savedFromText(const QByteArray& csv)
    {
        TableData fresh;
        if (!grid::loadText(fresh, m_dir, csv))
            return QByteArray("load failed");
        return savedBytes(fresh);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void saveAfterSortIsTheSortedTable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("headers");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<int>("edits");
        QTest::newRow("numbers, ties, empty cells") << 500 << 0 << 1 << false << 0;
        QTest::newRow("numbers, descending") << 500 << 0 << 1 << true << 0;
        QTest::newRow("texts, no header") << 300 << 1 << 0 << false << 0;
        QTest::newRow("mixed kinds") << 400 << 2 << 1 << false << 0;
        QTest::newRow("edited cells and inserted rows") << 400 << 0 << 1 << false << 1;
        QTest::newRow("a removed row held for undo") << 400 << 1 << 1 << true << 2;
        // Enough rows that the rows are moved on several threads.
        QTest::newRow("large") << 200000 << 0 << 1 << false << 0;
    }
    // The file a save writes after a sort is the sorted table's; the stored line of every shown
    // row stays where it was (a loaded table's rows then lie in shown order), and rows with equal
    // keys keep their order.
    void saveAfterSortIsTheSortedTable()
    {
        QFETCH(int, rows);
        QFETCH(int, kind);
        QFETCH(int, headers);
        QFETCH(bool, descending);
        QFETCH(int, edits);

        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedTable(rows, kind, unsigned(rows + kind))));
        StoredLineHandles removed;
        if (edits == 1) {
            // A longer cell unpacks its row; inserted rows take stored lines past the loaded ones.
            QVERIFY(table.setCellBytesRaw(7, 2, CharVec("an edited, \"longer\" cell")));
            QVERIFY(table.insertRowsRaw(40, 3));
            QVERIFY(table.setCellBytesRaw(41, 0, CharVec("5")));
        } else if (edits == 2) {
            QVERIFY(table.storedLineHandles(Axis::Row, {9}, removed));
            QVERIFY(table.removeRowsRawAt({9}));
        }
        const QByteArray originalSave = savedBytes(table);

        std::vector<int> positions =
            sortPositions(table, 0, descending ? SortType::Descending : SortType::Ascending, headers);
        QCOMPARE(int(positions.size()), table.numRawRows(true));
        std::vector<int> order = positions;
        table.setRowOrder(&order);

        const QByteArray sortedText = shownText(table);
        const QByteArray sorted = savedBytes(table);
        QCOMPARE(sorted, savedFromText(sortedText));

        // Equal keys keep the order of their row numbers.
        for (int r = headers + 1; r < table.numRawRows(true); ++r) {
            const QStringList prev = rowCells(table, r - 1);
            const QStringList cur = rowCells(table, r);
            if (prev.at(0) == cur.at(0) && !prev.at(1).isEmpty() && !cur.at(1).isEmpty())
                QVERIFY2(prev.at(1).toInt() < cur.at(1).toInt(), qPrintable(QStringLiteral("row %1").arg(r)));
        }

        // Undone as the sort command undoes it, the table saves its original bytes; redone, the
        // sorted ones.
        std::vector<int> undo = grid::inverted(positions);
        table.setRowOrder(&undo);
        QCOMPARE(savedBytes(table), originalSave);
        order = positions;
        table.setRowOrder(&order);
        QCOMPARE(savedBytes(table), sorted);
        order = positions;
        table.unsortRows(&order);
        QCOMPARE(savedBytes(table), originalSave);

        if (edits == 2) {
            // The removed row comes back from its stored line, untouched by the sorts.
            QVERIFY(table.restoreLinesRawAt(Axis::Row, {9}, removed));
            TableData reloaded;
            QVERIFY(grid::loadText(reloaded, m_dir, keyedTable(rows, kind, unsigned(rows + kind))));
            QCOMPARE(savedBytes(table), savedBytes(reloaded));
        }
    }

    void sortedSaveIsTheSequentialSaveOfTheShownRows_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("runRows");
        QTest::addColumn<bool>("skipping");
        QTest::addColumn<bool>("editsAfter");
        for (const bool skipping : {false, true})
            for (const bool editsAfter : {false, true}) {
                const char* hidden = skipping ? "hidden lines" : "all lines";
                const char* edited = editsAfter ? "edited after" : "as sorted";
                QTest::addRow("sequential, %s, %s", hidden, edited) << 1 << 1 << skipping << editsAfter;
                for (const int runRows : {1, 7, 100, 5000})
                    QTest::addRow("3 threads, runs of %d, %s, %s", runRows, hidden, edited)
                        << 3 << runRows << skipping << editsAfter;
            }
    }
    // A loaded table sorted by a key of every kind (ties, empty cells, numbers and texts, quoted
    // and multi-line cells, rows edited before and after the sort), saved whole or without
    // hidden rows and columns, on one thread or in runs on several: the file holds the shown
    // rows in their order, byte for byte as the sequential save of those rows in a fresh table.
    void sortedSaveIsTheSequentialSaveOfTheShownRows()
    {
        QFETCH(int, threads);
        QFETCH(int, runRows);
        QFETCH(bool, skipping);
        QFETCH(bool, editsAfter);

        WindowedStore store;
        QVERIFY(loadStore(store, m_dir.filePath(QStringLiteral("source.csv")), keyedTable(3000, 3, 17), threads,
                          runRows));
        // A longer cell unpacks its row; a shorter one is written in its record.
        store.setCell(7, 2, cv("an edited, \"longer\" cell\nover two lines"));
        store.setCell(8, 0, cv("3"));
        const std::vector<int> order = keyOrder(store);
        store.setRowOrder(order);
        QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray("key"));
        if (editsAfter) {
            store.setCell(5, 1, cv("edited after the sort"));
            store.setCell(6, 0, cv(""));
            store.setCell(2999, 2, cv("the last row, \"edited\""));
            QVERIFY(store.insertRows(100, 2));
            store.setCell(101, 2, cv("inserted,\nquoted"));
            QVERIFY(store.removeRows(200, 3));
        }
        const Table shown = tableOf(store);
        const int rows = int(shown.size());
        std::vector<int> skipRows;
        std::vector<int> skipCols;
        if (skipping) {
            skipRows = {1, 2, 63, 64, 65, 999, 1000, rows - 1};
            skipCols = {1};
        }
        Table kept;
        for (int r = 0; r < rows; ++r) {
            if (std::find(skipRows.begin(), skipRows.end(), r) != skipRows.end())
                continue;
            QList<QByteArray> cells;
            for (int c = 0; c < int(shown[r].size()); ++c)
                if (std::find(skipCols.begin(), skipCols.end(), c) == skipCols.end())
                    cells << shown[r][c];
            kept << cells;
        }

        const QString path = m_dir.filePath(QStringLiteral("sorted.csv"));
        QVERIFY(store.saveAs(path, false, false, &skipRows, &skipCols));
        const QByteArray saved = readFile(path);
        QCOMPARE(saved, sequentialSave(kept, m_dir.filePath(QStringLiteral("expected.csv"))));
        // And those bytes are the rows: read back, the file gives the kept cells.
        WindowedStore reloaded;
        QVERIFY(loadStore(reloaded, path, saved, 1, 1));
        QCOMPARE(tableOf(reloaded), kept);
    }

    void sortedSaveAfterUndoAndRedo_data()
    {
        QTest::addColumn<int>("runRows");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("steps");
        const QStringList changes = {QStringLiteral("none"), QStringLiteral("edited cells"),
                                     QStringLiteral("inserted rows"), QStringLiteral("hidden rows")};
        // Runs shorter than, equal to and longer than the groups a save reads ahead by, and one
        // whose last group is partial.
        for (const int runRows : {1, 16, 37, 1000})
            for (const QString& change : changes)
                for (const int steps : {1, 2, 3})
                    QTest::addRow("runs of %d, %s, %s", runRows, qPrintable(change),
                                  steps == 1   ? "sorted"
                                  : steps == 2 ? "undone"
                                               : "redone")
                        << runRows << change << steps;
    }
    // A sort, its undo and its redo as the sort command applies them (an order, then its
    // inverse, then the order again), with cells edited or rows inserted before the sort, or
    // rows hidden from the save: the save on threads writes the shown rows byte for byte as the
    // sequential save of those rows in a fresh table.
    void sortedSaveAfterUndoAndRedo()
    {
        QFETCH(int, runRows);
        QFETCH(QString, change);
        QFETCH(int, steps);

        WindowedStore store;
        QVERIFY(loadStore(store, m_dir.filePath(QStringLiteral("undo-source.csv")), keyedTable(2500, 3, 23), 3,
                          runRows));
        if (change == QLatin1String("edited cells")) {
            store.setCell(3, 2, cv("a longer, \"edited\" cell\nthat unpacks its row"));
            store.setCell(40, 0, cv("7"));
            store.setCell(2500, 1, cv(""));
        } else if (change == QLatin1String("inserted rows")) {
            QVERIFY(store.insertRows(17, 4));
            store.setCell(18, 0, cv("-3"));
            store.setCell(19, 2, cv("inserted,\nquoted"));
            QVERIFY(store.insertRows(store.rowCount(), 2));
            store.setCell(store.rowCount() - 1, 0, cv("t1"));
        }
        const std::vector<int> order = keyOrder(store);
        store.setRowOrder(order);
        if (steps >= 2)
            store.setRowOrder(grid::inverted(order));
        if (steps >= 3)
            store.setRowOrder(order);

        const Table shown = tableOf(store);
        std::vector<int> skipRows;
        if (change == QLatin1String("hidden rows"))
            skipRows = {0, 1, 15, 16, 17, 36, 37, 999, int(shown.size()) - 1};
        Table kept;
        for (int r = 0; r < int(shown.size()); ++r)
            if (!std::binary_search(skipRows.begin(), skipRows.end(), r))
                kept << shown[r];

        const QString path = m_dir.filePath(QStringLiteral("undo-sorted.csv"));
        QVERIFY(store.saveAs(path, false, false, skipRows.empty() ? nullptr : &skipRows, nullptr));
        QCOMPARE(readFile(path), sequentialSave(kept, m_dir.filePath(QStringLiteral("undo-expected.csv"))));
    }

    // A huge cell's text is kept between reads; a sort must not leave it with the row it was
    // read from.
    void hugeCellTextFollowsTheSort()
    {
        const QByteArray big(int(1) << 20, 'b');
        const QByteArray small(int(1) << 20, 'a');
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "2," + big + "\n1," + small + "\n"));
        QCOMPARE(table.getDataRaw(0, 1).toString().at(0), QLatin1Char('b'));
        std::vector<int> order = sortPositions(table, 0, SortType::Ascending, 0);
        table.setRowOrder(&order);
        QCOMPARE(table.getDataRaw(0, 0).toString(), QStringLiteral("1"));
        QCOMPARE(table.getDataRaw(0, 1).toString().at(0), QLatin1Char('a'));
        QCOMPARE(table.getDataRaw(1, 1).toString().at(0), QLatin1Char('b'));
    }
};

QTEST_GUILESS_MAIN(TestSortSave)
#include "test_sort_save.moc"
