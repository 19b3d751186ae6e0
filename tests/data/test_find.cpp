// Find and replace: the text matcher and its cached expression, replacing in one cell, the
// cells of a selection, and the engine on the worker (next, previous, all, replace all, in the
// table and in the selection) over both stores.
#include "support/TableGrid.h"

#include "data/CellReplacer.h"
#include "data/SelectionCellWalker.h"
#include "data/TableDataWorker.h"
#include "support/FindQueries.h"
#include "support/RangeText.h"

#include <QThread>
#include <QtTest>

#include <climits>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using grid::modelText;
using namespace findtest;

namespace {

// Opens the find cache to the tests.
class FindProbeData : public TableData
{
public:
    using TableData::findQueryCache;
    using TableData::findRegexCached;
    using TableData::findRegexPattern;
    using TableData::findRegexValid;
};

// "r,c" of a found cell, or "none" for the empty range.
QString where(const Range& cell)
{
    // Equality looks at the place and not at the value: replaceInText below compares a replaced
    // cell equal to its original although the two texts differ. A found cell therefore never reads
    // as "none" just because its value is empty.
    if (cell == Range())
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(cell.row1).arg(cell.col1);
}

// "r,c=text" for each result.
QStringList listed(const FindResultVector& results, bool withPrevious = false)
{
    // With withPrevious the old text follows a '<', so a replacement of a1 by b1 in the first cell
    // reads "0,0=b1<a1". An empty old text leaves a bare '<' at the end, as in "2,0=-<".
    QStringList out;
    for (const FindResult& r : results) {
        QString entry = QStringLiteral("%1,%2=%3").arg(r.cell.row1).arg(r.cell.col1).arg(r.cell.value.toString());
        if (withPrevious)
            entry += QLatin1Char('<') + r.cell.previous_value.toString();
        out << entry;
    }
    return out;
}

// "r,c=text" for each compact match, with "@start+length" when positions is set.
QStringList listed(const FindMatches& matches, bool positions = false)
{
    // A FindMatch is read here for its place and span only. The text comes from the container by
    // index, so i has to be the same index for at() and text(). With positions a hit reads like
    // "0,2=x ab ab AB@2+2": it starts at unit 2 and is two units long.
    QStringList out;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const FindMatch& m = matches.at(i);
        QString entry = QStringLiteral("%1,%2=%3").arg(m.row).arg(m.col).arg(matches.text(i));
        if (positions)
            entry += QStringLiteral("@%1+%2").arg(m.start).arg(m.length);
        out << entry;
    }
    return out;
}

// "r,c" of each cell.
QStringList places(const FindResultVector& results)
{
    QStringList out;
    for (const FindResult& r : results)
        out << QStringLiteral("%1,%2").arg(r.cell.row1).arg(r.cell.col1);
    return out;
}
// "r,c" of each cell found, with the bytes it came with, which must be the cell's; or, where the
// list leaves them in the table, its length, which must be theirs.
QStringList places(const MatchedCells& found, const TableData& table)
{
    // A stretch names a half-open run of cells, firstCell up to but not including lastCell, inside
    // one of several lists. The lengths of the runs are laid end to end first, in stretch order,
    // because forEach hands out the cells in one running count with no hint of their list.
    QStringList out;
    CharVec stored;
    std::vector<std::uint32_t> lengths;
    for (const MatchedCells::Stretch& stretch : found.stretches) {
        const MatchedCells::List& list = found.lists[stretch.list];
        lengths.insert(lengths.end(), list.lengths.begin() + qsizetype(stretch.firstCell),
                       list.lengths.begin() + qsizetype(stretch.lastCell));
    }
    // Index into the flattened lengths. It has to advance once for each cell that forEach visits,
    // whichever way the bytes are compared, or each later length would be checked against the
    // wrong cell.
    std::size_t k = 0;
    found.forEach(0, found.count(), [&](RawCell cell, std::string_view given) {
        table.getCellBytesRaw(&stored, cell.row, cell.col);
        // The cell is read back from the table by raw row and column and compared in the way the
        // list allows: byte for byte when it carries stored bytes, by size otherwise. A mismatch
        // only adds a suffix to the entry, so the caller's list comparison fails and shows which
        // cell was wrong.
        const bool same = found.storedBytesListed ? given == stored.view() : lengths[k] == stored.size();
        ++k;
        out << QStringLiteral("%1,%2").arg(cell.row).arg(cell.col) +
                   (same ? QString() : QStringLiteral(" (not its bytes)"));
    });
    return out;
}

// The new bytes of each cell found, in order.
QByteArrayList newBytesOf(const MatchedCells& found)
{
    // The new bytes of a list lie end to end without separators, and only the lengths tell them
    // apart. From firstNewByte 10, lengths 2, 0 and 3 give cells starting at 10, 12 and 12. An
    // empty replacement thus still yields an entry, an empty array, and the list keeps one entry
    // for each cell.
    QByteArrayList out;
    for (const MatchedCells::Stretch& stretch : found.stretches) {
        const MatchedCells::List& list = found.lists[stretch.list];
        std::size_t at = stretch.firstNewByte;
        for (std::size_t k = stretch.firstCell; k < stretch.lastCell; ++k) {
            // Built with an explicit length, the array copies the bytes, so it keeps NUL bytes and
            // does not depend on found staying alive.
            out << QByteArray(list.newBytes.data() + at, qsizetype(list.newLengthsData()[k]));
            at += list.newLengthsData()[k];
        }
    }
    return out;
}

RangeVector selection(std::initializer_list<Range> ranges)
{
    return RangeVector(std::vector<Range>(ranges));
}

// A worker that is cancelled from the start and whose progress throttle is always open.
class CancelledWorker : public TableDataWorker
{
public:
    // The shared flag is already true when the worker is built, so a search sees the cancel at its
    // first check and the tests need neither a second thread nor timing. The flag comes with the
    // mutex that goes with it.
    CancelledWorker() { setCancelState(std::make_shared<bool>(true), std::make_shared<QMutex>()); }

protected:
    // A fixed answer keeps the tests independent of the clock, so how fast a small table is
    // searched has no say in whether the progress path is taken.
    qint64 msSinceProgressReport() const override { return 1000; }
};

// The engine's fixture: 'a' in (0,0), (0,2), (1,1) and (3,2); row 2 holds no data.
const QByteArray kGrid = "a1,b,a2\nc,a3,d\n,,\ne,f,a4\n";

} // namespace

// QtTest runs each private slot as a test. A slot named X_data fills a table of named rows first,
// and X then runs once for each row, fetching the columns by name with QFETCH, so names and types
// must agree between the two. The tests build their own TableData and share only m_dir, the
// directory handed to the loader.
class TestFind : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // QtTest calls this slot before the others and runs none of them if it fails, so the tests can
    // load tables through m_dir without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- matching one text ----

    void doesTextMatch_data()
    {
        // Flags of 0 mean a literal search anywhere in the text with case folded. For a literal
        // query, positions holds the start of every hit that counts. For an expression it holds
        // the start of the first match followed by the starts of its groups. Rows without a match
        // expect an empty list.
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QList<int>>("positions");
        // After a hit the search goes on behind it: "aa" is found at 0 and then at 2, while the
        // overlapping hit at 1 is not listed.
        QTest::newRow("hits do not overlap") << "aa" << 0 << "aaaa" << true << QList<int>{0, 2};
        QTest::newRow("case folded") << "CAT" << 0 << "a cat Cat" << true << QList<int>{2, 6};
        QTest::newRow("case sensitive") << "Cat" << int(CaseSensitive) << "a cat Cat" << true << QList<int>{6};
        QTest::newRow("no hit") << "dog" << 0 << "a cat" << false << QList<int>{};
        QTest::newRow("whole word between separators") << "cat" << int(WholeWord) << "the cat." << true
                                                       << QList<int>{4};
        QTest::newRow("whole word inside a word") << "cat" << int(WholeWord) << "concat" << false << QList<int>{};
        QTest::newRow("underscore is a word character") << "cat" << int(WholeWord) << "cat_1" << false
                                                        << QList<int>{};
        QTest::newRow("minus is a word character") << "cat" << int(WholeWord) << "cat-1" << false << QList<int>{};
        QTest::newRow("whole word at the start") << "cat" << int(WholeWord) << "cat dog" << true << QList<int>{0};
        QTest::newRow("whole word at the end") << "cat" << int(WholeWord) << "dog cat" << true << QList<int>{4};
        // The hit at 0 is followed by an 's' and does not count as a word, but that must not end
        // the search: the hit at 5 stands between a space and the end of the text and is the one
        // reported.
        QTest::newRow("a non-counting hit is passed") << "cat" << int(WholeWord) << "cats cat" << true
                                                      << QList<int>{5};
        QTest::newRow("tab and line feed separate") << "cat" << int(WholeWord) << "\tcat\n" << true
                                                    << QList<int>{1};
        // The letter before the hit lies outside ASCII and still counts as part of the word, so a
        // test for separators that knew only ASCII letters would wrongly accept the hit at 1.
        QTest::newRow("accented letter is no separator") << "cat" << int(WholeWord) << QString::fromUtf8("écat")
                                                         << false << QList<int>{};
        QTest::newRow("whole cell, case folded") << "ABC" << int(WholeCell) << "abc" << true << QList<int>{0};
        QTest::newRow("whole cell with a trailing space") << "ABC" << int(WholeCell) << "abc " << false
                                                          << QList<int>{};
        // With both flags set the whole cell rule decides. As a whole word alone "cat" would be
        // found at 4, but the cell holds more than the find text, so there is no match.
        QTest::newRow("whole cell before whole word") << "cat" << int(WholeCell | WholeWord) << "the cat" << false
                                                      << QList<int>{};
        // An empty find text matches only an empty text, once, at position 0. It is not treated as
        // a hit between every two characters, as the next row shows, and the expression form
        // follows the same rule.
        QTest::newRow("empty find, empty text") << "" << 0 << "" << true << QList<int>{0};
        QTest::newRow("empty find, some text") << "" << 0 << "x" << false << QList<int>{};
        QTest::newRow("empty find as expression") << "" << int(Regex) << "" << true << QList<int>{0};
        // The whole match and group 1 both start at 0. Group 2 takes no part in "ac" and has no
        // start, so the list ends before it and holds two entries instead of three.
        QTest::newRow("groups without a start end the list") << "(a)(b)?" << int(Regex) << "ac" << true
                                                             << QList<int>{0, 0};
        // The first 2 is the start of the whole match "12-34", the second 2 that of group 1, "12",
        // and 5 that of group 2, "34".
        QTest::newRow("group starts") << "(\\d+)-(\\d+)" << int(Regex) << "x 12-34" << true << QList<int>{2, 2, 5};
        // The literal search lists each 'a' of banana, but an expression reports its first match
        // alone, because the entries after the first one are taken by the groups.
        QTest::newRow("expression, one match only") << "a" << int(Regex) << "banana" << true << QList<int>{1};
        QTest::newRow("expression case folded") << "C.T" << int(Regex) << "cat" << true << QList<int>{0};
        QTest::newRow("expression case sensitive") << "C.T" << int(Regex | CaseSensitive) << "cat" << false
                                                   << QList<int>{};
        // A word boundary also lies between 'a' and the space, so the expression can match " cat"
        // from position 1. The reported start is 2, the first letter of the word.
        QTest::newRow("whole word: a start on a space moves on") << "\\s?cat" << int(Regex | WholeWord) << "a cat"
                                                                 << true << QList<int>{2};
        // The text equals the find text on purpose: an expression that does not compile matches
        // nothing and does not fall back to a literal comparison.
        QTest::newRow("invalid expression") << "(" << int(Regex) << "(" << false << QList<int>{};
        // Anchors hold for every alternative.
        QTest::newRow("whole cell alternation: first") << "cat|dog" << int(Regex | WholeCell) << "cat" << true
                                                       << QList<int>{0};
        QTest::newRow("whole cell alternation: last") << "cat|dog" << int(Regex | WholeCell) << "dog" << true
                                                      << QList<int>{0};
        // Anchors put around the bare alternation would give ^cat|dog$, where each anchor binds to
        // one side only. Then "hotdog" would match through dog$, and "catalog" in the next row
        // through ^cat. Grouping the alternation before anchoring rules out both.
        QTest::newRow("whole cell alternation: hotdog") << "cat|dog" << int(Regex | WholeCell) << "hotdog" << false
                                                        << QList<int>{};
        QTest::newRow("whole cell alternation: catalog") << "cat|dog" << int(Regex | WholeCell) << "catalog"
                                                         << false << QList<int>{};
        QTest::newRow("whole word alternation: dogs") << "cat|dog" << int(Regex | WholeWord) << "dogs" << false
                                                      << QList<int>{};
        QTest::newRow("whole word alternation: hot dog") << "cat|dog" << int(Regex | WholeWord) << "hot dog"
                                                         << true << QList<int>{4};
        // The group added for the anchors must not capture. The starts are 0 for the match, 0 for
        // (a) and 1 for (b); a capturing group around them would add another 0 and shift the
        // numbers that back-references use.
        QTest::newRow("whole cell keeps group numbers") << "(a)(b)" << int(Regex | WholeCell) << "ab" << true
                                                        << QList<int>{0, 0, 1};
    }
    void doesTextMatch()
    {
        QFETCH(QString, find);
        QFETCH(int, flags);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QFETCH(QList<int>, positions);
        TableData table;
        // The vector starts with a stale entry, so the rows without a match also prove that
        // doesTextMatch empties it and does not append to what the caller left there.
        std::vector<int> found{99};
        QCOMPARE(table.doesTextMatch(query(find, flags), text, &found), matches);
        QCOMPARE(grid::qlist(found), positions);
        // The positions are optional: with a null pointer the answer has to be the same as with a
        // vector.
        QCOMPARE(table.doesTextMatch(query(find, flags), text, nullptr), matches);
    }

    void doesCellMatch()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid));
        table.addHiddenRows({0}, true);
        std::vector<int> positions;
        // Model row 0 is raw row 1 ("c,a3,d").
        QVERIFY(table.doesCellMatchWithIndices(query("a"), 0, 1, &positions));
        QCOMPARE(grid::qlist(positions), QList<int>{0});
        // Model cell (0, 0) is the "c" of stored row 1. If the hidden row were not passed over,
        // the model position would land on "a1" and the query would match.
        QVERIFY(!table.doesCellMatch(query("a"), 0, 0));
        table.transpose(); // model (1, 0) is container (0, 1): hidden row 0 is now a hidden column
        // Model row 1 is stored column 1, and model column 0 passes over the hidden one to stored
        // row 1, so the cell tested is "a3".
        QVERIFY(table.doesCellMatch(query("a"), 1, 0));
        // An index outside the model gives a plain no match, so callers may ask about a position
        // that does not exist.
        QVERIFY(!table.doesCellMatch(query("a"), -1, 0));
    }

    void regexIsCachedPerQuery()
    {
        // The probe makes the cached query, the pattern and the two flags visible. That way the
        // test can tell a reused expression from one compiled again, which the returned
        // QRegularExpression would not reveal.
        FindProbeData table;
        bool valid = false;
        table.findRegex(query("cat|dog", Regex | WholeCell), &valid);
        QVERIFY(valid);
        QVERIFY(table.findRegexCached);
        QCOMPARE(table.findRegexPattern, QStringLiteral("^(?:cat|dog)$"));
        // A query that differs only in how it is shown keeps the cache.
        FindReplaceQuery preview = query("cat|dog", Regex | WholeCell);
        // The cached query keeps previewReplace false after a lookup with true, which shows that
        // the second call neither compiled nor stored anything. Were the flag part of the
        // comparison, switching the preview on would replace the cache.
        preview.previewReplace = true;
        const QRegularExpression again = table.findRegex(preview, &valid);
        QCOMPARE(table.findQueryCache.previewReplace, false);
        QVERIFY(again.patternOptions() & QRegularExpression::CaseInsensitiveOption);

        // Changed flags with the same find text must replace the cache: the anchors become word
        // boundaries and the case option goes away. A cache keyed by the text alone would hand
        // back the whole cell expression.
        table.findRegex(query("cat|dog", Regex | WholeWord | CaseSensitive), &valid);
        QCOMPARE(table.findRegexPattern, QStringLiteral("\\b(?:cat|dog)\\b"));
        QVERIFY(!(table.findRegex(query("cat|dog", Regex | WholeWord | CaseSensitive), &valid).patternOptions()
                  & QRegularExpression::CaseInsensitiveOption));

        // An invalid expression is compiled once and stays invalid.
        table.findRegex(query("(", Regex), &valid);
        // Whether something is cached and whether it is valid are kept apart. If only valid
        // expressions were stored, a bad one would be compiled again for each cell of a search.
        QVERIFY(!valid);
        QVERIFY(table.findRegexCached);
        QVERIFY(!table.findRegexValid);
        QCOMPARE(table.findRegexPattern, QStringLiteral("("));
        // A call answered from the cache has to set the valid flag as well, or the caller would go
        // on with an expression that did not compile.
        table.findRegex(query("(", Regex), &valid);
        QVERIFY(!valid);
    }

    void matchingFromTwoThreadsAtOnce()
    {
        // The worker and the interface thread share the cache; each must see its own query.
        TableData table;
        // Both threads count their errors here, so the counter is atomic. It is compared after the
        // second thread has ended.
        std::atomic<int> wrong{0};
        // Each query gets one text it must match and one it must not. If the thread searching for
        // "c.t" were given the other thread's expression, "cat" would fail to match and be
        // counted. The many rounds make it likely that the two threads really meet in the cache.
        auto run = [&](const FindReplaceQuery& q, const QString& yes, const QString& no) {
            for (int i = 0; i < 20000; ++i) {
                if (!table.doesTextMatch(q, yes, nullptr) || table.doesTextMatch(q, no, nullptr))
                    ++wrong;
            }
        };
        QThread* other = QThread::create([&] { run(query("c.t", Regex), "cat", "dog"); });
        other->start();
        run(query("d[aeiou]g", Regex | WholeCell), "dog", "hotdog");
        // The wait has to come before the counter is read, and before this function returns,
        // because the other thread's lambda refers to the local table, counter and run by
        // reference.
        other->wait();
        delete other;
        QCOMPARE(wrong.load(), 0);
    }

    // ---- replacing in one cell ----

    void replaceInText_data()
    {
        // The all column chooses between the first position and every position of a literal query.
        // The rows for expressions pass false and still expect each match to be replaced. Rows
        // need a text that matches, because the test requires a match before it replaces.
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("result");
        QTest::newRow("first position only") << "a" << 0 << "xyz" << "banana" << false << "bxyznana";
        QTest::newRow("every position") << "a" << 0 << "xyz" << "banana" << true << "bxyznxyznxyz";
        // The positions 0 and 2 refer to the original text. Writing "bb" at 0 first would push the
        // second 'a' from 2 to 3, and a replacement at 2 would then hit the X. The result must be
        // as if the last position were replaced first.
        QTest::newRow("longer replacement, back to front") << "a" << 0 << "bb" << "aXa" << true << "bbXbb";
        QTest::newRow("case folded positions") << "A" << 0 << "o" << "bAnana" << true << "bonono";
        QTest::newRow("whole cell") << "abc" << int(WholeCell) << "z" << "ABC" << true << "z";
        // The positions of an expression describe one match and its groups, here just the 1, yet
        // all three matches are replaced even with all set to false.
        QTest::newRow("expression replaces every match") << "a" << int(Regex) << "o" << "banana" << false
                                                         << "bonono";
        QTest::newRow("back-references") << "(\\w+)@(\\w+)" << int(Regex) << "\\2 at \\1" << "me@host" << false
                                         << "host at me";
        // \1 is "a" and \2 is "b", which gives "ba". If the group added for the whole cell anchors
        // captured, \1 would be "ab" and \2 "a", and the result would be "aab".
        QTest::newRow("whole cell keeps group numbers") << "(a)(b)" << int(Regex | WholeCell) << "\\2\\1" << "ab"
                                                        << false << "ba";
        // The boundaries are applied to every match of the replacement and not just to the first:
        // both single words change, while the "cat" inside concat stays.
        QTest::newRow("whole word expression") << "c.t" << int(Regex | WholeWord) << "dog" << "cat concat cat"
                                               << false << "dog concat dog";
    }
    void replaceInText()
    {
        QFETCH(QString, find);
        QFETCH(int, flags);
        QFETCH(QString, replace);
        QFETCH(QString, text);
        QFETCH(bool, all);
        QFETCH(QString, result);
        TableData table;
        const FindReplaceQuery q = query(find, flags, replace);
        std::vector<int> positions;
        QVERIFY(table.doesTextMatch(q, text, &positions));
        // The table is empty and has no cell (4, 2). The replacement is worked out from the value
        // carried by the range, and the place is only passed through to the result.
        Range cell(4, 2, IndexRaw);
        cell.value = text;
        const Range replaced = table.replaceInText(q, cell, positions, all);
        // The result keeps the cell's place, carries the new text as its value and the old one as
        // previous_value, from which a caller can show or undo the change.
        QCOMPARE(replaced, cell);
        QCOMPARE(replaced.value.toString(), result);
        QCOMPARE(replaced.previous_value.toString(), text);
    }

    void replaceInTextWithoutAMatch()
    {
        TableData table;
        // The empty range means that no cell was found, and it is handed back as it came, even
        // with a position given. The expression that does not compile, two steps on, likewise
        // gives the empty range and not the unchanged cell.
        QCOMPARE(table.replaceInText(query("a", 0, "b"), Range(), {0}, true), Range());
        Range cell(0, 0, IndexRaw);
        cell.value = QStringLiteral("(");
        QCOMPARE(table.replaceInText(query("(", Regex, "b"), cell, {}, true), Range());
    }

    // The replacement of a cell from its stored bytes (one pass, on the bytes of ASCII cells)
    // gives what the text rules give: doesTextMatch on the decoded text, replaceInText, the
    // text encoded as a write stores it. And replaceInText's one pass gives what replacing at
    // each position from the last to the first gives. Random cells of ASCII letters with and
    // without case, separators, a two-byte letter, NUL and a byte that is no UTF-8, against
    // literal and expression queries, in UTF-8 and in Latin-1.
    void replacerAgreesWithTheTextRules()
    {
        // The NUL is built with an explicit length because a string literal would end at it. In
        // Latin-1 the two bytes of the accented letter are two characters, so the same stored
        // bytes are searched as different texts in the two encodings.
        const QByteArrayList pieces = {"a", "b", "A", "B", " ", "-", "_", ".", "\xc3\xa9", "\xc3\x89", QByteArray(1, '\0'),
                                       "\xff"};
        const QString finds[] = {QString(), "a", "ab", "A", "b a", "-", QString::fromUtf8("\xc3\xa9")};
        const QString patterns[] = {"a+", "(a)(b)?", "a|b.", "\\bab\\b", "(", "^$"};
        const QString replacements[] = {QString(), "X", QString::fromUtf8("\xc3\xbc"), "\\1-\\2"};
        // The fixed seed makes a failing round come back on the next run. The C++ standard fixes
        // the output of mt19937, and taking a remainder avoids the standard distributions, whose
        // results differ between libraries.
        std::mt19937 random(20240611);
        const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
        for (const EncodingType encoding : {EncodingType::UTF8, EncodingType::ISO_8859_1}) {
            TableData table;
            table.setEncoding(int(encoding), false);
            for (int round = 0; round < 3000; ++round) {
                QByteArray stored;
                // Between 0 and 12 pieces, so empty cells turn up too. They are what the empty
                // find text and the expression "^$" can match.
                for (int n = pick(13); n > 0; --n)
                    stored += pieces[pick(int(pieces.size()))];
                const int flags = pick(16);
                // The counts given to pick are the lengths of the arrays, written out by hand: 6
                // patterns, 7 find texts and 4 replacements. An entry added to an array is not
                // drawn until its count is raised as well.
                const QString find = flags & Regex ? patterns[pick(6)] : finds[pick(7)];
                const FindReplaceQuery q = query(find, flags, replacements[pick(4)]);
                // The expected answer starts from the decoded text. A byte that is no UTF-8 may
                // not come back unchanged from decoding and encoding, and the replacer, which
                // starts from the stored bytes, has to produce the same bytes in that case.
                const QString text = bytesToString(stored.constData(), stored.size(), encoding, table.textCodec());
                std::vector<int> positions;
                const bool matches = table.doesTextMatch(q, text, &positions);
                CharVec out;
                const CellReplacer replacer(table, q);
                const std::string_view bytes(stored.constData(), std::size_t(stored.size()));
                // replace answers whether the cell matched and writes the new bytes, matches only
                // answers. The two must agree, or a cell could be listed as found and then not be
                // replaced. The output is looked at only after a match.
                QCOMPARE(replacer.replace(bytes, &out), matches);
                QCOMPARE(replacer.matches(bytes), matches);
                if (!matches)
                    continue;
                Range cell(0, 0, IndexRaw);
                cell.value = text;
                const QString replaced = table.replaceInText(q, cell, positions, true).value.toString();
                const CharVec expected = stringToBytes(replaced, encoding, table.textCodec());
                QCOMPARE(QByteArray(out.data(), qsizetype(out.size())),
                         QByteArray(expected.data(), qsizetype(expected.size())));
                // The check below needs one position for each replacement. An expression gives the
                // starts of one match and its groups, which cannot be replaced one by one.
                if (q.regex)
                    continue;
                // Going from the last position to the first keeps the earlier positions valid
                // while the text changes length. An empty find text matches an empty cell at 0
                // with length 0, so the same loop then simply inserts the replacement.
                QString oneAtATime = text;
                for (auto it = positions.rbegin(); it != positions.rend(); ++it)
                    oneAtATime.replace(*it, q.findText.size(), q.replaceText);
                QCOMPARE(replaced, oneAtATime);
            }
        }
    }

    // Find All and Replace All search a row whose cells lie one after another as one text.
    // Random rows of cells that hold the find text across their edges, in either case, beside
    // separators, NUL and bytes beyond ASCII give, on one thread and on several, what the text
    // rules give cell by cell (the engine's full results): the same cells in the same order, the
    // texts, first positions and lengths, and the new bytes.
    void rowSearchesAgreeWithTheTextRules()
    {
        // The order matters: the last four pieces are the NUL and those with bytes beyond ASCII,
        // and the rounds meant to be pure ASCII leave them out by drawing from the size less 4,
        // that is from the first 11 of 15. New ASCII pieces belong before them. No piece holds a
        // comma, a quote or a line feed, so the CSV needs no quoting.
        const QByteArrayList pieces = {"a", "b", "A", "B", "ab", "ba", " ", "-", "_", ".", "aa",
                                       QByteArray(1, '\0'), "\xc3\xa9", "\xe2\x84\xaa", "\xff"};
        const QString finds[] = {"a", "ab", "A", "b a", "-", "ba", "aa", "k"};
        std::mt19937 random(20240612);
        const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
        for (int round = 0; round < 120; ++round) {
            QByteArray csv;
            const int rows = 1 + pick(6);
            const int cols = 1 + pick(5);
            // Most rows pure ASCII, some with a NUL or a character beyond it.
            const int kinds = pick(3) ? int(pieces.size()) - 4 : int(pieces.size());
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    // Zero to four pieces for each cell. Short and empty cells put many cell edges
                    // into a row, which is where a search over the joined row could report a hit
                    // that spans two cells: "a" beside "b" must not be found as "ab".
                    for (int n = pick(5); n > 0; --n)
                        csv += pieces[pick(kinds)];
                    csv += c + 1 < cols ? ',' : '\n';
                }
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, csv));
            // The expected bytes below are encoded as UTF-8, so the test has to be sure that the
            // loader settled on it even when the random text holds a byte that is no UTF-8.
            QVERIFY(table.format().encoding == EncodingType::UTF8);
            // Some rows edited past their room, so that they keep cells of their own beside the
            // loaded ones.
            for (int edits = pick(3); edits > 0; --edits) {
                // An edit holds 4 to 15 pieces where a loaded cell has at most 4, so most edits
                // are longer than the text they replace.
                QByteArray value;
                for (int n = 4 + pick(12); n > 0; --n)
                    value += pieces[pick(kinds)];
                QVERIFY(table.setCellBytesRaw(pick(rows), pick(cols),
                                              CharVec(value.constData(), std::size_t(value.size()))));
            }
            const FindReplaceQuery q = query(finds[pick(8)], pick(8), "X");
            // replaceAll serves as the reference: its results carry the old text, the new text and
            // the match positions, and from these both the list of matches and the list of new
            // bytes are built.
            const FindResultVector expected = table.replaceAll(q);
            QStringList found;
            QByteArrayList newBytes;
            for (const FindResult& r : expected) {
                // Each hit is as long as the find text, counted in UTF-16 units. That holds for
                // folded matches here too: "k" finds the Kelvin sign, which is one unit although
                // it takes three bytes in UTF-8 and the k takes one.
                found << QStringLiteral("%1,%2=%3@%4+%5")
                             .arg(r.cell.row1)
                             .arg(r.cell.col1)
                             .arg(r.cell.previous_value.toString())
                             .arg(r.matchIndices.front())
                             .arg(q.findText.size());
                const CharVec bytes = stringToBytes(r.cell.value.toString(), EncodingType::UTF8, nullptr);
                newBytes << QByteArray(bytes.data(), qsizetype(bytes.size()));
            }
            // The size of a task may change how the work is split, but not the result. INT_MAX
            // keeps the table in one task and 1 splits it as finely as possible, so the parts have
            // to be put together again in reading order.
            for (const int cellsPerTask : {INT_MAX, 1, 0}) {
                QCOMPARE(listed(table.findAllMatches(q, cellsPerTask), true), found);
                const MatchedCells cells = table.matchAllCells(q, nullptr, cellsPerTask);
                QCOMPARE(places(cells, table), places(expected));
                QCOMPARE(newBytesOf(cells), newBytes);
            }
        }
    }

    // Replace All's cells and new bytes are written in place in stretches that grow as a task
    // fills them: cells longer than a stretch, tasks of many cells and rows that take each path
    // of the search (ASCII rows in one pass, rows beyond ASCII joined or cell by cell, an
    // expression) give on several threads, in tasks of any size, the bytes of one task on one
    // thread, and those are the text rules' replacements.
    void replaceAllBytesAgreeOnThreads_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<FindReplaceQuery>("q");
        // Each '#' becomes the row number, which makes the rows differ in content and length, so
        // cells that are swapped or written at a wrong offset show up. The row is copied first
        // because QByteArray::replace changes the array it is called on.
        const auto rows = [](int count, const QByteArray& row) {
            QByteArray csv;
            for (int r = 0; r < count; ++r)
                csv += QByteArray(row).replace('#', QByteArray::number(r)) + '\n';
            return csv;
        };
        // The cell is 40,000 bytes long with 20,000 hits. Replacing each "-" by "//" makes it
        // 60,000 bytes, so the output outgrows the input by half within a single cell.
        const QByteArray longCell = QByteArray("a-").repeated(20000);
        const QByteArray longRows = rows(5, longCell + ",x," + longCell + "#");
        QTest::newRow("long cells, longer replacement") << longRows << query("-", 0, "//");
        // Case folded, "A-" removes everything from the first cell and leaves only the row number
        // in the last. The lists therefore hold new lengths of 0, and the bytes after them must
        // still be found at the right offset.
        QTest::newRow("long cells, empty replacement") << longRows << query("A-", 0, "");
        const QByteArray shortRows = rows(3000, "#,2023-09-03,MW-0049,x,-");
        QTest::newRow("many short cells, same length") << shortRows << query("-", 0, "/");
        // "MW-0049" becomes "M0049", 7 bytes turning into 5. The new bytes take less room than the
        // old ones, so offsets taken from the old lengths would be wrong.
        QTest::newRow("many short cells, shorter") << shortRows << query("mw-", 0, "M");
        const QByteArray wideRows = rows(2000, "#,\xc3\xa9-1,a-\xc3\xa9-b,x");
        // The replacement is one character of two bytes, so a cell grows in bytes but not in
        // characters: the cell with the accented letter, "-" and 1 goes from 4 bytes to 5.
        QTest::newRow("beyond ASCII, case folded") << wideRows << query("-", 0, "\xc2\xb7");
        QTest::newRow("beyond ASCII, case sensitive") << wideRows << query("-", CaseSensitive, "+-+");
        // In "2023-09-03" the expression matches "2023-09" and gives "09~2023-03". The rest,
        // "-03", has no digits before the minus and stays. "MW-0049" does not match for the same
        // reason, so there is one cell for each row.
        QTest::newRow("expression") << shortRows << query("(\\d+)-(\\d+)", Regex, "\\2~\\1");
    }
    void replaceAllBytesAgreeOnThreads()
    {
        QFETCH(QByteArray, csv);
        QFETCH(FindReplaceQuery, q);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv));
        QByteArrayList expected;
        for (const FindResult& r : table.replaceAll(q)) {
            const CharVec bytes = stringToBytes(r.cell.value.toString(), EncodingType::UTF8, nullptr);
            expected << QByteArray(bytes.data(), qsizetype(bytes.size()));
        }
        // Guards against a test that checks nothing: if no cell matched, all the comparisons below
        // would hold between empty lists.
        QVERIFY(!expected.isEmpty());
        const MatchedCells one = table.matchAllCells(q, nullptr, INT_MAX);
        QCOMPARE(newBytesOf(one), expected);
        // The run in one task is checked against the text rules first, and places also compares
        // its cells with the table. Only then does it serve as the reference for the runs that are
        // split.
        const QStringList cells = places(one, table);
        for (const int cellsPerTask : {1, 7, 1000, 0}) {
            const MatchedCells many = table.matchAllCells(q, nullptr, cellsPerTask);
            QCOMPARE(places(many, table), cells);
            QCOMPARE(newBytesOf(many), expected);
        }
    }

    // ---- the cells of a selection ----

    void getSelectionCells_data()
    {
        // The expected text separates cells by a space and groups by '|', one group for each row
        // shown. Coordinates are those of the stored table in both orientations, so the transposed
        // rows group cells that share a stored column.
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<QString>("cells");
        // A 4 x 4 table with hidden container row 1 and hidden container column 3.
        QTest::newRow("overlapping blocks once each, in reading order")
            << false << selection({Range(2, 1, 3, 2, IndexRaw), Range(0, 0, 2, 1, IndexRaw)})
            << "0,0 0,1|2,0 2,1 2,2|3,1 3,2";
        QTest::newRow("hidden rows in a column range are skipped")
            << false << selection({Range(0, 2, 3, 2, IndexRaw)}) << "0,2|2,2|3,2";
        // A cell selected by itself is kept even though both its row and its column are hidden,
        // while ranges leave hidden cells out. Code that must not touch hidden cells has to filter
        // this list again.
        QTest::newRow("a cell on a hidden cell stays") << false << selection({Range(1, 3, IndexRaw)}) << "1,3";
        // The open end runs to the last column of the table, 3, but that one is hidden, so the
        // range gives columns 1 and 2.
        QTest::newRow("open end reaches the last column")
            << false << selection({Range(0, 1, 0, RangeOpenEnd, IndexRaw)}) << "0,1 0,2";
        QTest::newRow("open end reaches the last row")
            << false << selection({Range(2, 0, RangeOpenEnd, 0, IndexRaw)}) << "2,0|3,0";
        QTest::newRow("a row range on a hidden row gives nothing")
            << false << selection({Range(1, 0, 1, 2, IndexRaw)}) << "";
        // A range of kind All is not spelled out into cells. An empty answer here does not mean
        // that there is nothing to search.
        QTest::newRow("the whole table gives nothing") << false << selection({Range(RangeKind::All)}) << "";
        // Transposed: ranges in container coordinates, grouped by the rows shown.
        QTest::newRow("transposed block") << true << selection({Range(0, 0, 2, 1, IndexRaw)})
                                          << "0,0 2,0|0,1 2,1";
        // Shown transposed, the stored cells (3,0), (0,2) and (0,0) stand at (0,3), (2,0) and
        // (0,0). Sorted as shown, the two of stored column 0 come first and share a group,
        // whatever order they were selected in.
        QTest::newRow("transposed cells in view order")
            << true << selection({Range(3, 0, IndexRaw), Range(0, 2, IndexRaw), Range(0, 0, IndexRaw)})
            << "0,0 3,0|0,2";
    }
    void getSelectionCells()
    {
        QFETCH(bool, transposed);
        QFETCH(RangeVector, ranges);
        QFETCH(QString, cells);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 4)));
        // Hidden before the table is transposed, so that row 1 and column 3 mean the stored row
        // and column in both orientations.
        table.addHiddenRows({1}, true);
        table.addHiddenCols({3}, true);
        if (transposed)
            table.transpose();
        std::vector<RangeVector> out;
        table.getSelectionCells(&out, &ranges);
        QCOMPARE(cellGroupsText(out), cells);
        for (const RangeVector& group : out)
            for (const Range& cell : group.ranges) {
                QCOMPARE(cell.kind, int(RangeKind::Cell));
                QCOMPARE(cell.index_type, int(IndexRaw));
            }
    }

    void walkerFollowsTheSelectionCells()
    {
        // The engine's compact walk visits the visible cells of getSelectionCells, in order.
        std::mt19937 rng(11);
        // Odd rounds are transposed and even ones are not. The seed is fixed, and the round number
        // is given when the forward walk differs, so a failing case can be found again.
        for (int round = 0; round < 60; ++round) {
            const bool transposed = round % 2;
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, grid::numbered(12, 9)));
            table.addHiddenRows({int(rng() % 12), int(rng() % 12)}, true);
            table.addHiddenCols({int(rng() % 9)}, true);
            if (transposed)
                table.transpose();
            RangeVector ranges;
            for (int k = 0; k < 5; ++k) {
                const int r1 = int(rng() % 12);
                const int c1 = int(rng() % 9);
                // One draw in four leaves the rows open to the end. The others may reach row 15 of
                // a table that ends at 11, and columns may reach 11 where the last is 8, so ranges
                // that stick out of the table are part of the test.
                const int r2 = rng() % 4 ? r1 + int(rng() % 5) : RangeOpenEnd;
                const int c2 = c1 + int(rng() % 4);
                // Four shapes: a single cell, a piece of one row, a piece of one column and a
                // block. Five of them together often overlap, and the walk must still visit a
                // shared cell only once.
                switch (rng() % 4) {
                case 0:
                    ranges.ranges.emplace_back(r1, c1, IndexRaw);
                    break;
                case 1:
                    ranges.ranges.emplace_back(r1, c1, r1, c2, IndexRaw);
                    break;
                case 2:
                    ranges.ranges.emplace_back(r1, c1, r2, c1, IndexRaw);
                    break;
                default:
                    ranges.ranges.emplace_back(r1, c1, r2, c2, IndexRaw);
                }
            }
            std::vector<RangeVector> groups;
            table.getSelectionCells(&groups, &ranges);
            std::vector<SelectionCellWalker::Cell> expected;
            for (const RangeVector& group : groups)
                for (const Range& cell : group.ranges) {
                    // In the orientation shown, visible cells only.
                    const SelectionCellWalker::Cell shown =
                        transposed ? SelectionCellWalker::Cell{cell.col1, cell.row1}
                                   : SelectionCellWalker::Cell{cell.row1, cell.col1};
                    // getSelectionCells keeps a hidden cell that was selected by itself, but the
                    // walker leaves it out, so the expectation drops such cells. The test for
                    // hidden cells takes shown coordinates, which is why the pair is swapped first
                    // when transposed.
                    if (!table.isRowHidden(shown.row) && !table.isColHidden(shown.col))
                        expected.push_back(shown);
                }

            // Built after the rows are hidden and the table is transposed, since the walk depends
            // on both.
            const SelectionCellWalker walker(table, ranges);
            QCOMPARE(walker.count(), std::int64_t(expected.size()));
            std::vector<SelectionCellWalker::Cell> forward;
            SelectionCellWalker::Cell cell;
            // first and last answer false for an empty walk, so the loops need no test of their
            // own for a selection whose cells are all hidden.
            for (bool more = walker.first(&cell); more; more = walker.next(&cell))
                forward.push_back(cell);
            QVERIFY2(forward == expected, qPrintable(QString::number(round)));
            // Each cell goes to the front, which turns the backward walk into reading order and
            // lets both directions be compared with one list.
            std::vector<SelectionCellWalker::Cell> backward;
            for (bool more = walker.last(&cell); more; more = walker.prev(&cell))
                backward.insert(backward.begin(), cell);
            QVERIFY(backward == expected);
            for (const auto& c : expected)
                QVERIFY(walker.contains(c));
            QVERIFY(!walker.contains({-1, 0}));
        }
    }

    // ---- next and previous over the table ----

    void nextAndPrevious_data()
    {
        // store chooses how the table is held, 0 in memory and 1 read-only, and each case runs on
        // both. row and col name the reference cell, and include says whether that cell may itself
        // be the answer.
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("include");
        QTest::addColumn<QString>("found");
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: next", s) << store << true << "a" << 0 << 0 << false << "0,2";
            QTest::addRow("%s: next including the current cell", s) << store << true << "a" << 0 << 0 << true << "0,0";
            // From the last cell (3,2) the search goes on at the top and finds "a1" in (0,0). A
            // search therefore ends only when it has gone round the table.
            QTest::addRow("%s: next wraps from the last cell", s) << store << true << "a" << 3 << 2 << false << "0,0";
            QTest::addRow("%s: next from a row without data", s) << store << true << "a" << 2 << 1 << false << "3,2";
            QTest::addRow("%s: next from past the last row starts at the top", s)
                << store << true << "a" << 9 << 0 << false << "0,0";
            QTest::addRow("%s: only the first cell matches", s) << store << true << "a1" << 3 << 2 << false << "0,0";
            // The one cell with "a4" is the reference. Without include the search goes round the
            // table and stops before testing it, so the answer is none; the next row includes it
            // and finds it.
            QTest::addRow("%s: only the start cell matches", s) << store << true << "a4" << 3 << 2 << false << "none";
            QTest::addRow("%s: the start cell itself", s) << store << true << "a4" << 3 << 2 << true << "3,2";
            // Row 2 has empty cells, and Find All lists them for an empty find text, but stepping
            // from match to match does not look for them, even with the reference included.
            QTest::addRow("%s: empty find text finds nothing", s) << store << true << "" << 2 << 0 << true << "none";
            QTest::addRow("%s: previous", s) << store << false << "a" << 0 << 2 << false << "0,0";
            QTest::addRow("%s: previous wraps to the end", s) << store << false << "a" << 0 << 0 << false << "3,2";
            QTest::addRow("%s: previous from past the last row starts at the end", s)
                << store << false << "a" << 9 << 0 << false << "3,2";
            QTest::addRow("%s: previous passes a row without data", s)
                << store << false << "a" << 3 << 0 << false << "1,1";
            QTest::addRow("%s: previous, only the start cell", s) << store << false << "a1" << 0 << 0 << false
                                                                  << "none";
        }
    }
    void nextAndPrevious()
    {
        QFETCH(int, store);
        QFETCH(bool, forward);
        QFETCH(QString, find);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, include);
        QFETCH(QString, found);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid, store));
        // The stale 7 proves that the search clears the positions when nothing is found.
        std::vector<int> positions{7};
        const Range cell = forward ? table.requestFindNextMatch(query(find), Range(row, col, IndexRaw), include,
                                                                &positions)
                                   : table.requestFindPrevMatch(query(find), Range(row, col, IndexRaw), include,
                                                                &positions);
        QCOMPARE(where(cell), found);
        if (found != QLatin1String("none")) {
            QCOMPARE(cell.kind, int(RangeKind::Cell));
            QCOMPARE(cell.index_type, int(IndexRaw));
            // The range brings the text of the found cell along with its place. The find texts
            // used here all stand at the start of their cells, so the first position is 0
            // throughout.
            QVERIFY(cell.value.toString().startsWith(QLatin1Char('a')));
            QCOMPARE(grid::qlist(positions), QList<int>{0});
        } else {
            QVERIFY(positions.empty());
        }
        // The forms without positions answer the same.
        const Range again = forward ? table.findNextMatch(query(find), Range(row, col, IndexRaw), include)
                                    : table.findPrevMatch(query(find), Range(row, col, IndexRaw), include);
        QCOMPARE(where(again), found);
    }

    void hiddenCellsAreNeverFound_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("include");
        QTest::addColumn<QString>("found");
        // Row 0 and column 2 hidden: only (1,1) is left of the 'a' cells.
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: next", s) << store << true << 3 << 1 << false << "1,1";
            // The reference (0,0) holds "a1" and include is true, yet the cell is hidden and must
            // not be the answer. It still serves as the place to start from, and the search goes
            // on to (1,1).
            QTest::addRow("%s: next from a hidden reference", s) << store << true << 0 << 0 << true << "1,1";
            QTest::addRow("%s: previous from a hidden reference", s) << store << false << 0 << 2 << true << "1,1";
            QTest::addRow("%s: previous", s) << store << false << 3 << 2 << false << "1,1";
        }
    }
    void hiddenCellsAreNeverFound()
    {
        QFETCH(int, store);
        QFETCH(bool, forward);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, include);
        QFETCH(QString, found);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid, store));
        table.addHiddenRows({0}, true);
        table.addHiddenCols({2}, true);
        const Range cell = forward ? table.findNextMatch(query("a"), Range(row, col, IndexRaw), include)
                                   : table.findPrevMatch(query("a"), Range(row, col, IndexRaw), include);
        QCOMPARE(where(cell), found);
    }

    void transposedSearchAnswersCellsAsShown()
    {
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, kGrid, store));
            table.transpose(); // shown (r, c) is stored (c, r)
            // Shown transposed, the rows are a1 c _ e, then b a3 _ f, then a2 d _ a4, with _ for
            // an empty cell. From (0,0) the next hit in that order is "a3" in (1,1), then "a2" in
            // (2,0), and going back from (0,0) wraps to "a4" in (2,3). Following the stored order
            // would give "a2" first.
            QCOMPARE(where(table.findNextMatch(query("a"), Range(0, 0, IndexRaw), false)), QStringLiteral("1,1"));
            QCOMPARE(where(table.findNextMatch(query("a"), Range(1, 1, IndexRaw), false)), QStringLiteral("2,0"));
            QCOMPARE(where(table.findPrevMatch(query("a"), Range(0, 0, IndexRaw), false)), QStringLiteral("2,3"));
            QCOMPARE(listed(table.findAll(query("a"))),
                     (QStringList{"0,0=a1", "1,1=a3", "2,0=a2", "2,3=a4"}));
        }
    }

    void readOnlyOrderIsTheOrderShown()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid, 1));
        // Entry i names the stored row shown at i, and the columns work alike. Shown row 0 is
        // stored row 3 and shown column 0 is stored column 2, so "a4" comes first at 0,0. "a3",
        // stored at (1,1), appears at 1,2, because stored column 1 is shown last.
        std::vector<int> rows{3, 1, 0, 2};
        table.setRowOrder(&rows);
        std::vector<int> cols{2, 0, 1};
        table.setColOrder(&cols);
        QCOMPARE(listed(table.findAll(query("a"))), (QStringList{"0,0=a4", "1,2=a3", "2,0=a2", "2,1=a1"}));
        QCOMPARE(where(table.findNextMatch(query("a"), Range(0, 0, IndexRaw), false)), QStringLiteral("1,2"));
    }

    // ---- find all and replace all ----

    void findAllAndReplaceAll_data()
    {
        // found lists what Find All gives and replaced what Replace All gives for the same query,
        // as new text, '<' and old text. Both are in reading order and have to name the same
        // cells.
        QTest::addColumn<int>("store");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<FindReplaceQuery>("q");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("replaced");
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: plain", s) << store << kGrid << query("a", 0, "b")
                                          << QStringList{"0,0=a1", "0,2=a2", "1,1=a3", "3,2=a4"}
                                          << QStringList{"0,0=b1<a1", "0,2=b2<a2", "1,1=b3<a3", "3,2=b4<a4"};
            QTest::addRow("%s: every position in a cell", s)
                << store << QByteArray("aXa,b\n") << query("a", 0, "bb") << QStringList{"0,0=aXa"}
                << QStringList{"0,0=bbXbb<aXa"};
            QTest::addRow("%s: empty find text lists the empty cells", s)
                << store << kGrid << query("", 0, "-") << QStringList{"2,0=", "2,1=", "2,2="}
                << QStringList{"2,0=-<", "2,1=-<", "2,2=-<"};
            // The boundary of the expression treats the underscore as part of a word, so of the
            // three words in the first cell only the first is replaced. In the second cell the
            // full stop ends the word, and "cat" counts.
            QTest::addRow("%s: whole word expression", s)
                << store << QByteArray("cat concat cat_1,the cat.\n") << query("c.t", Regex | WholeWord, "dog")
                << QStringList{"0,0=cat concat cat_1", "0,1=the cat."}
                << QStringList{"0,0=dog concat cat_1<cat concat cat_1", "0,1=the dog.<the cat."};
            QTest::addRow("%s: back-references", s)
                << store << QByteArray("me@host,x\n") << query("(\\w+)@(\\w+)", Regex, "\\2 at \\1")
                << QStringList{"0,0=me@host"} << QStringList{"0,0=host at me<me@host"};
            // "aaa" and "xaa" both contain the find text but are not equal to it. They are the
            // near misses for a comparison that checks only the start or only the end of a cell.
            QTest::addRow("%s: whole cell of a text that repeats its first letter", s)
                << store << QByteArray("aa,aaa,xaa,aa\n") << query("aa", WholeCell, "b")
                << QStringList{"0,0=aa", "0,3=aa"} << QStringList{"0,0=b<aa", "0,3=b<aa"};
            QTest::addRow("%s: whole cell alternation", s)
                << store << QByteArray("cat,hotdog,catalog,dog\n") << query("cat|dog", Regex | WholeCell, "pet")
                << QStringList{"0,0=cat", "0,3=dog"} << QStringList{"0,0=pet<cat", "0,3=pet<dog"};
            QTest::addRow("%s: whole cell groups keep their numbers", s)
                << store << QByteArray("ab,abab\n") << query("(a)(b)", Regex | WholeCell, "\\2\\1")
                << QStringList{"0,0=ab"} << QStringList{"0,0=ba<ab"};
            QTest::addRow("%s: invalid expression", s) << store << kGrid << query("(", Regex, "x") << QStringList{}
                                                       << QStringList{};
            QTest::addRow("%s: one row", s) << store << QByteArray("xa,b,a\n") << query("a", 0, "c")
                                            << QStringList{"0,0=xa", "0,2=a"} << QStringList{"0,0=xc<xa", "0,2=c<a"};
            // An empty file gives a table without rows. The searches must return empty lists, also
            // when the work is to be split into tasks and there is nothing to split.
            QTest::addRow("%s: no rows", s) << store << QByteArray() << query("a", 0, "c") << QStringList{}
                                            << QStringList{};
        }
    }
    void findAllAndReplaceAll()
    {
        QFETCH(int, store);
        QFETCH(QByteArray, csv);
        QFETCH(FindReplaceQuery, q);
        QFETCH(QStringList, found);
        QFETCH(QStringList, replaced);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv, store));
        // Taken before any search, so that the comparison after replaceAll covers the whole table
        // as shown.
        const QString before = modelText(table);
        QCOMPARE(listed(table.findAll(q)), found);
        QCOMPARE(listed(table.findAllMatches(q)), found);
        const FindResultVector replacements = table.replaceAll(q);
        QCOMPARE(listed(replacements, true), replaced);
        // Replace all only computes: the table is as it was.
        QCOMPARE(modelText(table), before);
        // The cells alone, and Find All's matches, found in tasks of a cell, two or many on
        // several threads: those of the results, in their order.
        for (const int cellsPerTask : {1, 2, 0}) {
            QCOMPARE(places(table.matchAllCells(q, nullptr, cellsPerTask), table), places(replacements));
            QCOMPARE(listed(table.findAllMatches(q, cellsPerTask)), found);
        }
        // For a literal query the first result has one position for each occurrence.
        // QString::count is case sensitive and also counts overlapping hits, so the comparison
        // holds only for rows whose find text has the case of the cell and cannot overlap itself
        // there.
        if (!replacements.empty() && !q.regex && !q.findText.isEmpty())
            QCOMPARE(grid::qlist(replacements.front().matchIndices).size(),
                     replacements.front().cell.previous_value.toString().count(q.findText));
    }

    // The compact Find All answers literal queries on the stored bytes where a cell is ASCII
    // and decodes the rest: every case below must come out as the text matcher says, with the
    // first match's position counted in UTF-16 units of the whole text.
    void compactFindAllMatchesTheText_data()
    {
        QTest::addColumn<FindReplaceQuery>("q");
        QTest::addColumn<QStringList>("found");
        // In the first cell "first line" takes units 0 to 9, the line feed 10 and "second " 11 to
        // 17, so the hit is at 18. The emoji before "ab" is a surrogate pair, two units but four
        // bytes, which is why that hit is at 2. Only the first hit of a cell is listed.
        QTest::newRow("several in one cell, one line")
            << query("ab") << QStringList{"0,0=first line\nsecond ab@18+2", "0,1=\u00e9 ab@2+2",
                                          "0,2=x ab ab AB@2+2", "1,0=\U0001F600ab@2+2", "1,2=AB-ab@0+2"};
        QTest::newRow("case sensitive") << query("AB", CaseSensitive)
                                        << QStringList{"0,2=x ab ab AB@8+2", "1,2=AB-ab@0+2"};
        // "-" joins words here.
        QTest::newRow("whole word") << query("ab", WholeWord)
                                    << QStringList{"0,0=first line\nsecond ab@18+2", "0,1=\u00e9 ab@2+2",
                                                   "0,2=x ab ab AB@2+2"};
        QTest::newRow("whole cell") << query("ab-ab", WholeCell) << QStringList{"1,2=AB-ab@0+5"};
        // The Kelvin sign folds to k. It is three bytes long where the find text has one, so
        // neither the position nor the length may be taken from the bytes; the hit is one unit
        // long at 0.
        QTest::newRow("Unicode folding: Kelvin sign and long s")
            << query("k") << QStringList{"1,1=\u212a \u017f@0+1"};
        // The long s folds to s, so it finds the plain s at unit 3 of "first" as well as itself at
        // unit 2 of the other cell. The first of these cells is pure ASCII, so a find text beyond
        // ASCII must not rule such cells out.
        QTest::newRow("Unicode folding of the find text")
            << query("\u017f") << QStringList{"0,0=first line\nsecond ab@3+1", "1,1=\u212a \u017f@2+1"};
        QTest::newRow("non-ASCII find text") << query("\u00c9") << QStringList{"0,1=\u00e9 ab@0+1"};
        QTest::newRow("expression span") << query("a+b", Regex) << QStringList{
            "0,0=first line\nsecond ab@18+2", "0,1=\u00e9 ab@2+2", "0,2=x ab ab AB@2+2", "1,0=\U0001F600ab@2+2",
            "1,2=AB-ab@0+2"};
        // The match covers "line", the line feed and "sec", that is 4 + 1 + 3 = 8 units from
        // position 6. A cell with several lines is searched as one text.
        QTest::newRow("expression over lines") << query("line\\nsec", Regex)
                                               << QStringList{"0,0=first line\nsecond ab@6+8"};
        QTest::newRow("empty text: empty cells") << query("") << QStringList{"2,0=@0+0", "2,1=@0+0", "2,2=@0+0"};
    }
    void compactFindAllMatchesTheText()
    {
        QFETCH(FindReplaceQuery, q);
        QFETCH(QStringList, found);
        // The "ab" after the emoji is written as \x61\x62 because a hex escape in C++ takes in as
        // many hex digits as follow, and both letters are hex digits. The quotes around the first
        // cell keep its line feed inside the cell.
        const QByteArray csv = "\"first line\nsecond ab\",\xc3\xa9 ab,x ab ab AB\n"
                               "\xf0\x9f\x98\x80\x61\x62,\xe2\x84\xaa \xc5\xbf,AB-ab\n,,\n";
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, csv, store));
            const FindMatches compact = table.findAllMatches(q);
            QCOMPARE(listed(compact, true), found);
            // The same cells and texts as the full results, and the same first position.
            const FindResultVector full = table.findAll(q);
            QCOMPARE(listed(compact), listed(full));
            for (std::size_t i = 0; i < full.size(); ++i)
                QCOMPARE(compact.at(i).start, full[i].matchIndices.front());
        }
    }

    // Texts live in blocks filled in turn; a text longer than a block gets one of its own, and
    // every text still ends where it ended, across the block boundaries.
    void compactTextsAcrossBlocks()
    {
        // The lengths are chosen against blocks of 4 MiB, the size the filler of the next test
        // also builds on: 5 MiB does not fit into any block, and 3 MiB + 7 fits once but not
        // twice. The short texts in between have to find their place after each of these.
        FindMatches matches;
        const std::string big(5 << 20, 'x');
        const std::string mid((3 << 20) + 7, 'y');
        matches.add(0, 0, 0, 1, "a");
        matches.add(1, 0, 0, 1, mid);
        matches.add(2, 0, 0, 1, big);
        matches.add(3, 0, 0, 1, "");
        matches.add(4, 0, 0, 1, "b");
        matches.add(5, 0, 0, 1, mid);
        matches.add(6, 0, 0, 1, "c");
        QCOMPARE(matches.size(), std::size_t(7));
        QVERIFY(matches.textBytes(0) == "a");
        QCOMPARE(matches.textBytes(1).size(), mid.size());
        QCOMPARE(matches.textBytes(2).size(), big.size());
        QCOMPARE(matches.textBytes(3).size(), std::size_t(0));
        QVERIFY(matches.textBytes(4) == "b");
        QVERIFY(matches.textBytes(5) == mid);
        QCOMPARE(matches.text(6), QStringLiteral("c"));
        // The index one past the last match gives an empty text and does not read beyond the
        // records.
        QCOMPARE(matches.textBytes(7).size(), std::size_t(0));
        // result builds the full form of one match on demand, with the text as the cell's value
        // and the place it was added with.
        QCOMPARE(matches.result(4).cell.value.toString(), QStringLiteral("b"));
        QCOMPARE(matches.result(4).cell.row1, 4);
    }

    // A record holds the text's place in its block and the match length together; lengths
    // beyond that room, cells at the largest indices, and an empty text that exactly fills a
    // block (its start is the block's size) still come back as given.
    void compactRecordsKeepEveryField()
    {
        // The length is stored as given and need not fit the text: -1 stands for an unknown
        // length, and the last case pairs the largest int with a text of one byte. add must
        // neither correct nor cut it.
        struct Case
        {
            int row, col, start, length;
            std::string text;
        };
        const int maxInt = std::numeric_limits<int>::max();
        // 13 bytes short of 4 MiB. The 13 bytes of 'e' that follow then fill the block to the last
        // byte, and the empty text after them starts at its very end. These three cases have to
        // stay next to each other in this order, or the boundary is no longer met.
        const std::string filler((4 << 20) - 13, 'f');
        const std::vector<Case> cases{
            {0, 0, 0, -1, "unknown length"},
            {1, 2, 3, 0, ""},
            {maxInt, maxInt, maxInt - 1, 1021, std::string(1021, 'a')},
            {5, 1, 0, 1022, std::string(1022, 'b')},
            {6, 1, 7, 1023, std::string(1030, 'c')},
            {7, 0, 0, 3, filler},
            {8, 0, 2, 13, std::string(13, 'e')},
            {9, 0, 0, 0, ""},
            {10, 0, 0, 1, "g"},
            {11, 0, 1, 5'000'000, std::string(5'000'001, 'd')},
            {12, 4, 0, maxInt, "h"},
        };
        FindMatches matches;
        for (const Case& c : cases)
            matches.add(c.row, c.col, c.start, c.length, c.text);
        QCOMPARE(matches.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const FindMatch m = matches.at(i);
            const Case& c = cases[i];
            QCOMPARE(m.row, c.row);
            QCOMPARE(m.col, c.col);
            QCOMPARE(m.start, c.start);
            QCOMPARE(m.length, c.length);
            QVERIFY2(matches.textBytes(i) == c.text, qPrintable(QString::number(i)));
        }
        // Conversion keeps the texts and the lengths.
        matches.forEachCell([](int& row, int& col) { std::swap(row, col); });
        // The index counts the cases in the order they were added and is not the row number. Case
        // 1 was (1,2) and is now (2,1); case 10 was (12,4) and is now (4,12). The length of 1023
        // and the 'e' text are read again to show that swapping the places left the rest alone.
        QCOMPARE(matches.at(1).row, 2);
        QCOMPARE(matches.at(10).row, 4);
        QCOMPARE(matches.at(10).col, 12);
        QCOMPARE(matches.at(4).length, 1023);
        QVERIFY(matches.textBytes(6) == std::string(13, 'e'));
    }

    // With row 1 and column 0 hidden, "a1" and "a3" drop out and so does the empty cell (2,0). The
    // places reported are still the raw ones, not numbers counted over the visible cells.
    void findAllSkipsHiddenCells()
    {
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, kGrid, store));
            table.addHiddenRows({1}, true);
            table.addHiddenCols({0}, true);
            QCOMPARE(listed(table.findAll(query("a"))), (QStringList{"0,2=a2", "3,2=a4"}));
            QCOMPARE(listed(table.findAll(query(""))), (QStringList{"2,1=", "2,2="}));
        }
    }

    void replaceNextAndPrevious()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "x,banana\nbanana,y\n"));
        // The literal query changes only the first position of the cell found, which gives
        // "bonana". The expression below changes every match and gives "bonono".
        const Range next = table.replaceNextMatch(query("a", 0, "o"), Range(0, 0, IndexRaw), false);
        QCOMPARE(where(next), QStringLiteral("0,1"));
        QCOMPARE(next.previous_value.toString(), QStringLiteral("banana"));
        QCOMPARE(next.value.toString(), QStringLiteral("bonana"));
        // Going back from (0,1), the search tests (0,0), wraps to (1,1) and then reaches (1,0).
        const Range previous = table.replacePrevMatch(query("a", Regex, "o"), Range(0, 1, IndexRaw), false);
        QCOMPARE(where(previous), QStringLiteral("1,0"));
        QCOMPARE(previous.value.toString(), QStringLiteral("bonono"));
        // The replacement is only returned. The table still holds the old text, and writing the
        // new one is left to the caller.
        QCOMPARE(table.getData(0, 1).toString(), QStringLiteral("banana"));
        QCOMPARE(table.replaceNextMatch(query("zzz", 0, "o"), Range(0, 0, IndexRaw), false), Range());
        // The forms that take the result object.
        Range out;
        table.replaceNextMatch(&out, query("a", 0, "o"), Range(0, 0, IndexRaw), false);
        QCOMPARE(where(out), QStringLiteral("0,1"));
    }

    // ---- in the selection ----

    void nextAndPreviousInSelection_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("include");
        QTest::addColumn<QString>("found");
        // Sequence: (0,1) b, (0,2) a2, (1,1) a3, (1,2) d, (3,0) e.
        const RangeVector block = selection({Range(0, 1, 1, 2, IndexRaw), Range(3, 0, IndexRaw)});
        // A selection whose first cell is its only match. It tells apart the cases in which the
        // starting cell is tested from those in which it is not.
        const RangeVector second = selection({Range(1, 1, 1, 2, IndexRaw)}); // (1,1) a3, (1,2) d
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: next", s) << store << true << block << "a" << 0 << 1 << false << "0,2";
            // From (1,2) the walk goes to (3,0), wraps to (0,1) and finds "a2" in (0,2). The
            // search stays inside the selection and does not visit the "a4" in (3,2).
            QTest::addRow("%s: next wraps", s) << store << true << block << "a" << 1 << 2 << false << "0,2";
            QTest::addRow("%s: next includes the current cell", s) << store << true << block << "a" << 0 << 2
                                                                   << true << "0,2";
            QTest::addRow("%s: next, the current cell excluded", s) << store << true << block << "a" << 0 << 2
                                                                    << false << "1,1";
            QTest::addRow("%s: previous wraps", s) << store << false << block << "a" << 0 << 2 << false << "1,1";
            QTest::addRow("%s: previous", s) << store << false << block << "a" << 3 << 0 << false << "1,1";
            QTest::addRow("%s: reference outside starts at the first cell", s)
                << store << true << block << "a" << 3 << 2 << false << "0,2";
            // A reference that is not in the selection is replaced by the selection's first cell,
            // here (1,1). Since include is false that cell is not tested, and as it holds the only
            // match the answer is none.
            QTest::addRow("%s: reference outside: the first cell is not tested", s)
                << store << true << second << "a" << 0 << 0 << false << "none";
            QTest::addRow("%s: reference outside, first cell included", s)
                << store << true << second << "a" << 0 << 0 << true << "1,1";
            // The backward search starts from the first cell as well. Had it started from the last
            // one, (1,2), it would have reached "a3" in (1,1).
            QTest::addRow("%s: previous, reference outside", s)
                << store << false << second << "a" << 0 << 0 << false << "none";
            QTest::addRow("%s: empty find text", s) << store << true << block << "" << 0 << 1 << true << "none";
            QTest::addRow("%s: empty selection", s) << store << true << RangeVector() << "a" << 0 << 0 << true
                                                    << "none";
        }
    }
    void nextAndPreviousInSelection()
    {
        QFETCH(int, store);
        QFETCH(bool, forward);
        QFETCH(RangeVector, ranges);
        QFETCH(QString, find);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, include);
        QFETCH(QString, found);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid, store));
        std::vector<int> positions;
        const Range cell =
            forward ? table.requestFindNextMatchInSelection(query(find), Range(row, col, IndexRaw), include, &ranges,
                                                            &positions)
                    : table.requestFindPrevMatchInSelection(query(find), Range(row, col, IndexRaw), include, &ranges,
                                                            &positions);
        QCOMPARE(where(cell), found);
        // The positions are filled exactly when a cell is found, so a caller can tell the two
        // outcomes apart by either of them.
        QCOMPARE(positions.empty(), found == QLatin1String("none"));
        Range out;
        if (forward)
            table.findNextMatch(&out, query(find), Range(row, col, IndexRaw), include, &ranges);
        else
            table.findPrevMatch(&out, query(find), Range(row, col, IndexRaw), include, &ranges);
        QCOMPARE(where(out), found);
    }

    void selectionSkipsHiddenCells()
    {
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, kGrid, store));
            table.addHiddenRows({1}, true);
            // The hidden (1,1) is part of the block and named as a cell too.
            RangeVector ranges = selection({Range(0, 0, 1, 2, IndexRaw), Range(1, 1, IndexRaw)});
            // The block holds a1, b and a2 in its visible row. From (0,0) the next match is (0,2),
            // and from there the search wraps back to (0,0), passing the hidden "a3" both times.
            QCOMPARE(where(table.findNextMatchInSelection(query("a"), Range(0, 0, IndexRaw), false, &ranges)),
                     QStringLiteral("0,2"));
            QCOMPARE(where(table.findNextMatchInSelection(query("a"), Range(0, 2, IndexRaw), false, &ranges)),
                     QStringLiteral("0,0"));
            // The reference is hidden, so it counts as lying outside the selection: the search
            // starts at the first cell, (0,0), and because include is true that cell is tested and
            // found.
            QCOMPARE(where(table.findPrevMatchInSelection(query("a"), Range(1, 1, IndexRaw), true, &ranges)),
                     QStringLiteral("0,0"));
            QCOMPARE(listed(table.findAllInSelection(query("a"), &ranges)), (QStringList{"0,0=a1", "0,2=a2"}));
        }
    }

    void allInSelection_data()
    {
        // ranges are given in stored coordinates and the results in those shown, which differ only
        // in the transposed rows. Replaced entries again read as new text, '<' and old text.
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<FindReplaceQuery>("q");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("replaced");
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: a block and a cell", s)
                << store << false << selection({Range(0, 1, 1, 2, IndexRaw), Range(3, 2, IndexRaw)})
                << query("a", 0, "z") << QStringList{"0,2=a2", "1,1=a3", "3,2=a4"}
                << QStringList{"0,2=z2<a2", "1,1=z3<a3", "3,2=z4<a4"};
            QTest::addRow("%s: a column to the end", s)
                << store << false << selection({Range(0, 2, RangeOpenEnd, 2, IndexRaw)}) << query("a", 0, "z")
                << QStringList{"0,2=a2", "3,2=a4"} << QStringList{"0,2=z2<a2", "3,2=z4<a4"};
            QTest::addRow("%s: empty cells of the selection", s)
                << store << false << selection({Range(1, 0, 2, 1, IndexRaw)}) << query("", 0, "-")
                << QStringList{"2,0=", "2,1="} << QStringList{"2,0=-<", "2,1=-<"};
            QTest::addRow("%s: whole word expression", s)
                << store << false << selection({Range(0, 0, 0, 1, IndexRaw)}) << query("a\\d", Regex | WholeWord, "q")
                << QStringList{"0,0=a1"} << QStringList{"0,0=q<a1"};
            // Stored row 0 (a1, b, a2) shown as column 0: the selection names stored cells.
            QTest::addRow("%s: transposed", s)
                << store << true << selection({Range(0, 0, 0, 2, IndexRaw)}) << query("a", 0, "z")
                << QStringList{"0,0=a1", "2,0=a2"} << QStringList{"0,0=z1<a1", "2,0=z2<a2"};
        }
    }
    void allInSelection()
    {
        QFETCH(int, store);
        QFETCH(bool, transposed);
        QFETCH(RangeVector, ranges);
        QFETCH(FindReplaceQuery, q);
        QFETCH(QStringList, found);
        QFETCH(QStringList, replaced);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid, store));
        if (transposed)
            table.transpose();
        QCOMPARE(listed(table.findAllInSelection(q, &ranges)), found);
        QCOMPARE(listed(table.replaceAllInSelection(q, &ranges), true), replaced);
        // One vector is passed to both calls below without being cleared between them, so they
        // must replace its contents and not append. After the second call it holds the
        // replacements, and the loop takes its expected cells from there.
        FindResultVector out;
        table.findAll(&out, q, &ranges);
        QCOMPARE(listed(out), found);
        table.replaceAll(&out, q, &ranges);
        QCOMPARE(listed(out, true), replaced);
        for (const int cellsPerTask : {1, 2, 0}) {
            QCOMPARE(places(table.matchAllCells(q, &ranges, cellsPerTask), table), places(out));
            QCOMPARE(listed(table.findAllMatchesInSelection(q, &ranges, cellsPerTask)), found);
        }
    }

    // ---- cancel ----

    void cancelledSearchesAnswerNothing()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, kGrid));
        CancelledWorker worker;
        // The spies are attached before the first search, as they record only signals sent from
        // then on. The searches are called on the worker directly, so each has finished when the
        // call returns.
        QSignalSpy all(&worker, &TableDataWorker::findAllFinishedSignal);
        QSignalSpy replace(&worker, &TableDataWorker::replaceAllFinishedSignal);
        QSignalSpy next(&worker, &TableDataWorker::findNextMatchFinishedSignal);
        QSignalSpy previous(&worker, &TableDataWorker::findPrevMatchFinishedSignal);
        // The vector goes in with an entry already in it. An empty vector afterwards proves that a
        // cancelled search clears what it was given, and does not merely add nothing.
        FindResultVector results{FindResult{}};
        worker.findAll(&results, query("a"), &table);
        QVERIFY(results.empty());
        results.push_back(FindResult{});
        worker.replaceAll(&results, query("a", 0, "b"), &table);
        QVERIFY(results.empty());
        // This selection covers the whole table, hits included, so an empty answer can come only
        // from the cancel.
        RangeVector ranges = selection({Range(0, 0, 3, 2, IndexRaw)});
        results.push_back(FindResult{});
        worker.findAllInSelection(&results, query("a"), &ranges, &table);
        QVERIFY(results.empty());
        // The compact and threaded searches, in one task and in many.
        for (const int cellsPerTask : {INT_MAX, 1}) {
            FindMatches matches;
            worker.findAllMatches(&matches, query("a"), cellsPerTask, &table);
            QVERIFY(matches.empty());
            worker.findAllMatchesInSelection(&matches, query("a"), &ranges, cellsPerTask, &table);
            QVERIFY(matches.empty());
            MatchedCells cells;
            worker.matchAllCells(&cells, query("a", 0, "b"), nullptr, cellsPerTask, &table);
            QVERIFY(cells.empty());
        }
        // The output starts as a real cell that holds a match, so a search that returned without
        // writing it would be noticed. It is set again before the next call, because this one has
        // reset it.
        Range cell(0, 0, IndexRaw);
        std::vector<int> positions{1};
        worker.findNextMatch(&cell, query("a"), Range(0, 0, IndexRaw), false, &positions, &table);
        QCOMPARE(cell, Range());
        QVERIFY(positions.empty());
        cell = Range(0, 0, IndexRaw);
        worker.findPrevMatchInSelection(&cell, query("a"), Range(0, 2, IndexRaw), false, &ranges, &positions, &table);
        QCOMPARE(cell, Range());
        // A cancelled search still sends its finished signal, so whoever waits for it is not left
        // waiting. The first argument is false, which tells a cancelled search from one that ran
        // to the end and found nothing.
        for (QSignalSpy* spy : {&all, &replace, &next, &previous}) {
            QVERIFY(spy->count() >= 1);
            for (const QList<QVariant>& answer : *spy)
                QCOMPARE(answer.at(0).toBool(), false);
        }
    }
};

// Makes a main function with a QCoreApplication, so the tests need no display. The moc output is
// included after it because a class with Q_OBJECT that is declared in a source file needs its
// generated code in the same file.
QTEST_GUILESS_MAIN(TestFind)
#include "test_find.moc"
