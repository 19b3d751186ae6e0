// Replace All as one step over the cells that the search found on several threads: the same
// cells, in the same order, and the same stored bytes as the one-thread engine's results written
// as values; undo gives the stored bytes back and redo makes them again. Find All found on
// several threads lists, byte for byte, what it lists found on one.
#include "support/DocumentFixture.h"
#include "support/FilterTables.h"
#include "support/FindQueries.h"
#include "support/ModelHelpers.h"

#include <QtTest>

#include <climits>

using namespace findtest;

namespace {

// What the table looks like before the replace: hidden raw lines, transposed, a block selected
// (model indices; none for a null rectangle), a filter on a raw column (none below 0).
struct TableSetup
{
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    bool transposed = false;
    QRect block = QRect(0, 0, -1, -1);
    int filterCol = -1;
    QString filter = {};
};

void prepare(support::DocumentFixture& f, const TableSetup& setup)
{
    if (!setup.hiddenRows.empty())
        f.model->setHiddenRows(setup.hiddenRows, true);
    if (!setup.hiddenCols.empty())
        f.model->setHiddenCols(setup.hiddenCols, true);
    if (setup.filterCol >= 0) {
        f.document->includeFilterInList(support::rawColumnFilter(setup.filterCol, setup.filter));
        QVERIFY(f.model->rowCountModel() < f.model->rowCountRaw());
    }
    if (setup.transposed)
        f.model->toggleTranspose();
    if (setup.block.isValid())
        f.selectBlock(setup.block.top(), setup.block.left(), setup.block.bottom(), setup.block.right(),
                      setup.block.top(), setup.block.left());
}

QStringList placesOf(const FindResultVector& results)
{
    QStringList out;
    for (const FindResult& r : results)
        out << QStringLiteral("%1,%2").arg(r.cell.row1).arg(r.cell.col1);
    return out;
}

QStringList placesOf(const MatchedCells& found)
{
    QStringList out;
    found.forEach(0, found.count(), [&out](RawCell cell, std::string_view) {
        out << QStringLiteral("%1,%2").arg(cell.row).arg(cell.col);
    });
    return out;
}

// "r,c" of each Find All match, and with every field, "r,c@start+length=" and the text's
// bytes one character each.
QStringList placesOf(const FindMatches& matches, bool everything = false)
{
    QStringList out;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const FindMatch m = matches.at(i);
        QString entry = QStringLiteral("%1,%2").arg(m.row).arg(m.col);
        if (everything) {
            const std::string_view bytes = matches.textBytes(i);
            entry += QStringLiteral("@%1+%2=").arg(m.start).arg(m.length)
                     + QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        }
        out << entry;
    }
    return out;
}

// Eight rows of cells with "foo" in most of them, one cell of another case and one empty.
const QByteArray kFoos = "foo 0,xfoo,bar\nfoo foo,,FOO\nfoofoo,ba,foo x\nno,foo 3,f-oo\n"
                         "foo 4,foo,a\nb,foo 5,foo\nfoo,c,foo 6\nd,foo 7,e\n";

} // namespace

Q_DECLARE_METATYPE(TableSetup)

class TestReplaceAll : public QObject
{
    Q_OBJECT

private slots:
    void parallelMatchesOneThread_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<FindReplaceQuery>("q");
        QTest::addColumn<TableSetup>("setup");
        const TableSetup plain;
        QTest::newRow("plain, several in a cell") << kFoos << query("foo", CaseSensitive, "X") << plain;
        QTest::newRow("case folded, longer replacement") << kFoos << query("FOO", 0, "quux") << plain;
        QTest::newRow("whole word") << QByteArray("cat,the cat.,concat\ncat_1,cat-1,cat cat\nx,CAT,y\n")
                                    << query("cat", WholeWord, "dog") << plain;
        QTest::newRow("whole cell") << QByteArray("abc,abc ,ABC\nab,abcd,abc\n") << query("abc", WholeCell, "z")
                                    << plain;
        QTest::newRow("expression with captures")
            << QByteArray("ab12,cd34,ef\nx9,gh56 ij78,\n") << query("([a-z])([a-z])(\\d+)", Regex, "\\3\\2\\1")
            << plain;
        QTest::newRow("expression, whole cell alternation")
            << QByteArray("cat,dog,hotdog\ncatalog,DOG,cat\n") << query("cat|dog", Regex | WholeCell, "pet")
            << plain;
        QTest::newRow("expression, whole word, case folded")
            << QByteArray("Cat concat,cat_1 CAT\ncut,c t\n") << query("c.t", Regex | WholeWord, "dog") << plain;
        QTest::newRow("empty find text fills the empty cells") << QByteArray("a,,b\n,,\nc,d,\n")
                                                               << query("", 0, "-") << plain;
        QTest::newRow("non-ASCII cells")
            << QByteArray("caf\xc3\xa9,CAF\xc3\x89,cafe\nna\xc3\xafve,x,\xc3\xa9\n")
            << query(QString::fromUtf8("\xc3\xa9"), 0, "e") << plain;
        QTest::newRow("non-ASCII replacement") << kFoos << query("foo", 0, QString::fromUtf8("f\xc3\xbc")) << plain;
        // A row's cells are searched as one text first: a hit across two cells may hide one in the
        // second, and a letter beyond ASCII may fold to the find text without holding its bytes.
        QTest::newRow("find text across two cells") << QByteArray("a,aa,b\nb,aa,aaa\n")
                                                    << query("aa", CaseSensitive, "X") << plain;
        QTest::newRow("a letter that folds to the find text")
            << QByteArray("\xe2\x84\xaa,x,k\nK,y,z\n") << query("k", 0, "m") << plain;
        QTest::newRow("bytes that are no text") << QByteArray("fo\xffo foo,foo\nx,\xff" "foo\n")
                                                << query("foo", 0, "X") << plain;
        QTest::newRow("hidden rows and columns") << kFoos << query("foo", 0, "X")
                                                 << TableSetup{{1, 4, 5}, {1}, false, {}};
        QTest::newRow("selection only, a hidden row inside")
            << kFoos << query("foo", InSelection, "X") << TableSetup{{3}, {}, false, QRect(1, 1, 2, 5)};
        QTest::newRow("transposed") << kFoos << query("foo", 0, "X") << TableSetup{{}, {}, true, {}};
        QTest::newRow("transposed selection")
            << kFoos << query("foo", InSelection, "X") << TableSetup{{}, {}, true, QRect(2, 0, 5, 2)};
        // Enough rows that tasks of a cell or two go to every thread in turn: the cells come back
        // in the order of the table, not of the threads that found them.
        QByteArray many;
        for (int row = 0; row < 3000; ++row)
            many += QByteArray::number(row) + (row % 3 ? ",foo " : ",bar ") + QByteArray::number(row % 7) + "\n";
        QTest::newRow("many rows, many tasks") << many << query("foo", 0, "X") << plain;
        QTest::newRow("many rows, a selection") << many << query("foo", InSelection, "X")
                                                << TableSetup{{5, 6}, {}, false, QRect(1, 2, 1, 2900)};
        QTest::newRow("many rows, filtered") << many << query("foo", 0, "X")
                                             << TableSetup{{}, {}, false, {}, 1, QStringLiteral("foo 2|foo 5")};
        QTest::newRow("many rows, an expression") << many << query("o ([1-4])$", Regex, "0\\1")
                                                  << TableSetup{{17}, {0}, false, {}};
        QTest::newRow("many rows, whole cell") << many << query("FOO 3", WholeCell, "x") << plain;
        QTest::newRow("many rows transposed, a selection")
            << many << query("o", InSelection, "0") << TableSetup{{2}, {}, true, QRect(0, 1, 2500, 1)};
        QTest::newRow("one row") << QByteArray("foo,x foo,foo foo\n") << query("foo", 0, "X") << plain;
        // No found cell continues the one before it down a column or along a row, over many tasks.
        QByteArray apart;
        for (int row = 0; row < 3000; ++row)
            apart += row % 2 ? "x,y,a foo\n" : "foo b,x,y\n";
        QTest::newRow("many rows, cells apart") << apart << query("foo", 0, "bar") << plain;
        QTest::newRow("many rows, cells apart, longer") << apart << query("foo", 0, "quux") << plain;
    }
    void parallelMatchesOneThread()
    {
        QFETCH(QByteArray, csv);
        QFETCH(FindReplaceQuery, q);
        QFETCH(TableSetup, setup);
        // The one-thread road: the engine's results written as values, as Replace All did.
        support::DocumentFixture one(csv);
        prepare(one, setup);
        const QList<QByteArrayList> original = modeltest::storedCells(*one.model);
        const RangeVector selection = one.model->getSelection();
        const FindResultVector results = one.model->replaceAll(q);
        QVERIFY(!results.empty());
        // Find All on one thread (one task of the whole walk) lists the cells the engine found.
        const FindMatches listed = one.model->findAllMatches(q, INT_MAX);
        QCOMPARE(placesOf(listed), placesOf(results));
        RangeVector values;
        for (const FindResult& result : results)
            values.ranges.push_back(result.cell);
        QVERIFY(one.document->setCells(std::move(values), true, selection, selection));
        const QList<QByteArrayList> expected = modeltest::storedCells(*one.model);

        // A task of a cell, of two, and of the size of its own: one task or many on several threads.
        for (const int cellsPerTask : {1, 2, 0}) {
            support::DocumentFixture many(csv);
            prepare(many, setup);
            QCOMPARE(placesOf(many.model->findAllMatches(q, cellsPerTask), true), placesOf(listed, true));
            const MatchedCells found = many.model->matchAllCells(q, cellsPerTask);
            QCOMPARE(placesOf(found), placesOf(results));
            const int steps = many.undoCount(); // a filter is a step of its own
            QVERIFY(many.document->replaceInCells(q, found, many.model->getSelection()));
            QCOMPARE(many.undoCount(), steps + 1);
            QCOMPARE(modeltest::storedCells(*many.model), expected);
            QCOMPARE(many.model->getSelection(), selection);
            many.document->undo(false);
            QCOMPARE(modeltest::storedCells(*many.model), original);
            QCOMPARE(many.model->getSelection(), selection);
            many.document->redo(false);
            QCOMPARE(modeltest::storedCells(*many.model), expected);
        }
    }
};

QTEST_MAIN(TestReplaceAll)
#include "test_replace_all.moc"
