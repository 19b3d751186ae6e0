#include "model/undo/ChunkedCellBytes.h"

#include <QtTest>

#include <string>
#include <vector>

using CellList = std::vector<std::string>;
Q_DECLARE_METATYPE(CellList)

namespace {

// Keeps the cells through one part, as a job on one thread does.
void keep(ChunkedCellBytes& bytes, const CellList& cells)
{
    std::vector<ChunkedCellBytes::Part> parts = bytes.parts({0, cells.size()});
    for (std::size_t k = 0; k < cells.size(); ++k)
        parts.front().append(cells[k], k + 1);
    bytes.join(std::move(parts));
}

} // namespace

// Cells kept in small blocks read back as they were appended: cells that fill a block exactly,
// that do not fit the room left, that are larger than a block, and empty cells anywhere.
class TestChunkedCellBytes : public QObject
{
    Q_OBJECT

private slots:
    void readsBackWhatWasAppended_data()
    {
        QTest::addColumn<CellList>("cells");
        QTest::newRow("fills blocks exactly") << CellList{"abcd", "efgh", "ij", "kl", "mnop"};
        QTest::newRow("does not fit the room left") << CellList{"abc", "defg", "h", "ijkl", "mn", "opq"};
        QTest::newRow("larger than a block") << CellList{"ab", "0123456789", "cd", "9876543210", "e"};
        QTest::newRow("empty cells") << CellList{"", "abcd", "", "", "efg", "", "hijk", ""};
        QTest::newRow("only empty cells") << CellList{"", "", ""};
    }
    void readsBackWhatWasAppended()
    {
        QFETCH(CellList, cells);
        ChunkedCellBytes bytes(4);
        keep(bytes, cells);
        bytes.trim();
        QCOMPARE(bytes.count(), cells.size());
        for (int round = 0; round < 2; ++round) {
            ChunkedCellBytes::Reader reader = bytes.reader();
            for (const std::string& cell : cells)
                QCOMPARE(std::string(reader.next()), cell);
            QVERIFY(reader.next().empty());
        }
    }

    // Parts that fill shares of a job's positions side by side, in any order, join to the list
    // of the cells they kept: shares that keep no cell, every cell, or empty cells at their
    // edges, after cells joined before. "-" is a position passed without a cell.
    void joinsPartsFilledSideBySide_data()
    {
        QTest::addColumn<CellList>("before");
        QTest::addColumn<CellList>("positions");
        QTest::addColumn<std::vector<int>>("cuts");
        const CellList mixed{"abc", "-", "", "defg", "-", "-", "h", "", "ijklmnopq", "-", "", "x"};
        QTest::newRow("every cell kept") << CellList{} << CellList{"ab", "cdef", "g", "hi", "jk"} << std::vector<int>{2};
        QTest::newRow("a share keeps no cell") << CellList{} << mixed << std::vector<int>{4, 6};
        QTest::newRow("empty cells at edges") << CellList{} << mixed << std::vector<int>{2, 3, 7, 8, 10, 11};
        QTest::newRow("empty shares") << CellList{} << mixed << std::vector<int>{0, 0, 5, 5, 12};
        QTest::newRow("a share per position") << CellList{} << mixed
                                              << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("after cells joined before") << CellList{"zz", "", "y"} << mixed << std::vector<int>{6};
        QTest::newRow("no cell kept") << CellList{"zz"} << CellList{"-", "-", "-"} << std::vector<int>{1};
    }
    void joinsPartsFilledSideBySide()
    {
        QFETCH(CellList, before);
        QFETCH(CellList, positions);
        QFETCH(std::vector<int>, cuts);
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(int(positions.size()));
        ChunkedCellBytes bytes(4);
        keep(bytes, before);
        std::vector<ChunkedCellBytes::Part> parts = bytes.parts(std::vector<std::size_t>(cuts.begin(), cuts.end()));
        QCOMPARE(parts.size(), cuts.size() - 1);
        CellList expected = before;
        for (std::size_t part = parts.size(); part-- > 0;) {
            std::size_t seen = 0;
            for (int k = cuts[part]; k < cuts[part + 1]; ++k) {
                const std::string& cell = positions[std::size_t(k)];
                ++seen;
                if (cell != "-")
                    parts[part].append(cell, seen);
            }
        }
        for (const std::string& cell : positions)
            if (cell != "-")
                expected.push_back(cell);
        bytes.join(std::move(parts));
        QCOMPARE(bytes.count(), expected.size());
        for (std::size_t first = 0; first <= expected.size(); ++first) {
            ChunkedCellBytes::Reader reader = bytes.reader();
            reader.skip(first);
            for (std::size_t k = first; k < expected.size(); ++k)
                QCOMPARE(std::string(reader.next()), expected[k]);
            QVERIFY(reader.next().empty());
        }
    }

    // A part's blocks are sized from what its share kept so far: a share of a whole column
    // takes 2 MiB blocks after its first, without blocks of small pages in between; a share
    // of a few hundred cells takes blocks little larger than its bytes and no huge page.
    void partBlocksFollowTheShare_data()
    {
        QTest::addColumn<int>("positions");
        QTest::newRow("whole column") << 100000;
        QTest::newRow("few cells") << 1000;
    }
    void partBlocksFollowTheShare()
    {
        QFETCH(int, positions);
        const std::string cell(100, 'x');
        const auto total = std::size_t(positions) * cell.size();
        ChunkedCellBytes bytes;
        std::vector<ChunkedCellBytes::Part> parts = bytes.parts({0, std::size_t(positions)});
        for (int k = 0; k < positions; ++k)
            parts.front().append(cell, std::size_t(k) + 1);
        bytes.join(std::move(parts));
        const std::size_t capacity = bytes.byteCapacity();
        QVERIFY(capacity >= total);
        if (total > ChunkedCellBytes::kBlockBytes) {
            QCOMPARE((capacity - ChunkedCellBytes::kFirstBlockBytes) % ChunkedCellBytes::kBlockBytes, std::size_t(0));
            QVERIFY(capacity < total + ChunkedCellBytes::kFirstBlockBytes + ChunkedCellBytes::kBlockBytes);
        } else {
            QVERIFY(capacity <= total + 2 * ChunkedCellBytes::kFirstBlockBytes);
        }
        ChunkedCellBytes::Reader reader = bytes.reader();
        for (int k = 0; k < positions; ++k)
            QCOMPARE(reader.next(), std::string_view(cell));
    }

    // A few cells take a few KiB; a whole column's bytes take blocks of 2 MiB, the last one
    // partly spare.
    // Cells whose bytes and lengths are taken over from lists filled elsewhere read back in the
    // order their stretches were given, after the cells parts appended, whatever the order of
    // the lists and of the stretches within them, empty cells (and a stretch of them alone)
    // included, and a reader skips to any of them.
    void readsAdoptedStretchesInOrder()
    {
        struct List {
            ScratchVector<char> bytes;
            ScratchVector<std::uint32_t> lengths;
        };
        const auto list = [](std::string_view bytes, std::initializer_list<std::uint32_t> lengths) {
            return List{ScratchVector<char>(bytes.begin(), bytes.end()), ScratchVector<std::uint32_t>(lengths)};
        };
        // Two lists, as two threads fill them: "ab" "" "cde" | "" "" | "f" and "gh" | "" | "ijk".
        List first = list("abcdef", {2, 0, 3, 0, 0, 1});
        List second = list("ghijk", {2, 0, 3});
        struct Stretch {
            List* list;
            std::size_t firstCell, lastCell, firstByte, lastByte;
        };
        const std::vector<Stretch> order{{&second, 2, 3, 2, 5},
                                         {&first, 3, 5, 5, 5},
                                         {&first, 0, 3, 0, 5},
                                         {&second, 0, 2, 0, 2},
                                         {&first, 5, 6, 5, 6}};
        // Cells that parts appended come first.
        const CellList before{"xy", "", "z"};
        const CellList expected{"xy", "", "z", "ijk", "", "", "ab", "", "cde", "gh", "", "f"};
        ChunkedCellBytes bytes;
        keep(bytes, before);
        for (const Stretch& stretch : order)
            bytes.adoptCells(stretch.list->bytes.data() + stretch.firstByte, stretch.lastByte - stretch.firstByte,
                             stretch.list->lengths.data() + stretch.firstCell, stretch.lastCell - stretch.firstCell);
        // The lists are given over after their stretches: their memory stays where it is.
        for (List* given : {&first, &second}) {
            bytes.adoptBytes(std::move(given->bytes));
            bytes.adoptLengths(std::move(given->lengths));
        }
        QCOMPARE(bytes.count(), expected.size());
        for (std::size_t from = 0; from <= expected.size(); ++from) {
            ChunkedCellBytes::Reader reader = bytes.reader();
            reader.skip(from);
            for (std::size_t k = from; k < expected.size(); ++k)
                QCOMPARE(std::string(reader.next()), expected[k]);
            QVERIFY(reader.next().empty());
        }
    }

    void blocksGrowWithTheBytes()
    {
        ChunkedCellBytes few;
        keep(few, CellList(3, "cell"));
        QCOMPARE(few.byteCapacity(), ChunkedCellBytes::kFirstBlockBytes);

        ChunkedCellBytes many;
        const std::string cell(100, 'x');
        const std::size_t cells = 100000;
        keep(many, CellList(cells, cell));
        QVERIFY(many.byteCapacity() >= cells * cell.size());
        QVERIFY(many.byteCapacity() < cells * cell.size() + ChunkedCellBytes::kBlockBytes);
        ChunkedCellBytes::Reader reader = many.reader();
        for (std::size_t i = 0; i < cells; ++i)
            QCOMPARE(reader.next(), std::string_view(cell));
    }
};

QTEST_MAIN(TestChunkedCellBytes)
#include "test_chunked_cell_bytes.moc"
