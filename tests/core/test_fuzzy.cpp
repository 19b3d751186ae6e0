/*
 * Checks the fuzzy matching of a search text against a candidate and the markup of the matched
 * letters. The expected scores follow one sum: 60 for each matched letter, less 3 times the
 * distance plus 20 wherever two matched letters are not adjacent. Spaces are left out of that sum
 * on both sides, but the positions index the original candidate, so they can go straight to
 * wrapMatchedPositions. A failed match is a score of -1 with no positions.
 */
#include "core/FuzzyMatch.h"

#include <QtTest>

#include <vector>

using Positions = std::vector<int>;
Q_DECLARE_METATYPE(Positions)

namespace {

// Matched letters 20 apart: each of the three gaps costs 3 * 20 + 20 = 80.
QString spreadLetters(int lastGap)
{
    // The letters land at 0, 20, 40 and 40 + lastGap. A last gap of 21 costs 83 instead of 80 and
    // takes the total from 0 to -3.
    return QStringLiteral("a") + QString(19, QLatin1Char('x')) + QStringLiteral("b") + QString(19, QLatin1Char('x'))
           + QStringLiteral("c") + QString(lastGap - 1, QLatin1Char('x')) + QStringLiteral("d");
}

} // namespace

class TestFuzzy : public QObject
{
    Q_OBJECT

private slots:
    void fuzzyMatch_data();
    void fuzzyMatch();
    void fuzzyMatchResetsOutputs();
    void wrapMatchedPositions_data();
    void wrapMatchedPositions();
    void highlightMatchedText();
};

void TestFuzzy::fuzzyMatch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("score");
    QTest::addColumn<Positions>("positions");

    QTest::newRow("perfect") << "abc" << "abc" << 180 << Positions{0, 1, 2};
    QTest::newRow("search in capitals") << "ABC" << "abc" << 180 << Positions{0, 1, 2};
    // Letters before the first match cost nothing, so the leading x leaves the full score.
    QTest::newRow("candidate in capitals") << "abc" << "xABC" << 180 << Positions{1, 2, 3};
    QTest::newRow("non-ASCII case") << QStringLiteral("\u00C9t\u00E9") << QStringLiteral("\u00E9T\u00C9") << 180
                                    << Positions{0, 1, 2};
    // Two distances of 2 cost 26 each, so 180 - 52 = 128.
    QTest::newRow("gaps of two") << "abc" << "a-b-c" << 128 << Positions{0, 2, 4};
    QTest::newRow("spaces do not count") << "abc" << "a b c" << 180 << Positions{0, 2, 4};
    QTest::newRow("spaces in the search") << "a c" << "abc" << 94 << Positions{0, 2};
    // Starting at 0 or at 3 scores 120 - 26 = 94 either way, and the earlier start is kept.
    QTest::newRow("earliest start wins a tie") << "ac" << "abcabc" << 94 << Positions{0, 2};
    QTest::newRow("space re-inserted") << "ab" << "a b" << 120 << Positions{0, 2};
    QTest::newRow("runs of spaces re-inserted") << "ab" << "  a  b" << 120 << Positions{2, 5};
    // From the first a the b is 4 away, which scores 120 - 32 = 88. The second a has the b next to
    // it and scores 120, so stopping at the first start would give the wrong result.
    QTest::newRow("better later start") << "ab" << "a--ab" << 120 << Positions{3, 4};
    QTest::newRow("repeated letter") << "aa" << "banana" << 94 << Positions{1, 3};
    // Four letters earn 240 and the gaps cost 240. A score of 0 is still a match, so callers have
    // to test for a negative score.
    QTest::newRow("score exactly 0 matches") << "abcd" << spreadLetters(20) << 0 << Positions{0, 20, 40, 60};
    QTest::newRow("score below 0") << "abcd" << spreadLetters(21) << -1 << Positions{};
    // A distance of 50 costs 170 against the 120 earned. The total of -50 is reported as -1.
    QTest::newRow("letters 50 apart") << "ab" << QStringLiteral("a") + QString(49, QLatin1Char('x')) + "b" << -1
                                      << Positions{};
    QTest::newRow("wrong order") << "ba" << "ab" << -1 << Positions{};
    QTest::newRow("missing letter") << "abd" << "abc" << -1 << Positions{};
    // A search without letters matches nothing, and one made of spaces counts as empty.
    QTest::newRow("empty search") << "" << "abc" << -1 << Positions{};
    QTest::newRow("search of spaces") << "   " << "a b" << -1 << Positions{};
    QTest::newRow("empty candidate") << "a" << "" << -1 << Positions{};
    QTest::newRow("search longer than candidate") << "abcd" << "abc" << -1 << Positions{};
}

void TestFuzzy::fuzzyMatch()
{
    QFETCH(QString, search);
    QFETCH(QString, candidate);
    QFETCH(int, score);
    QFETCH(Positions, positions);

    // No row expects this value, so a call that leaves the score unwritten fails.
    int actualScore = 12345;
    Positions actualPositions;
    ::fuzzyMatch(actualScore, actualPositions, search, candidate);
    QCOMPARE(actualScore, score);
    QCOMPARE(actualPositions, positions);
}

void TestFuzzy::fuzzyMatchResetsOutputs()
{
    int score = 0;
    // The positions are filled beforehand because a failed match must clear them; otherwise a
    // reused vector would mark the letters of an earlier match.
    Positions positions{0, 1, 2};
    ::fuzzyMatch(score, positions, QStringLiteral("z"), QStringLiteral("abc"));
    QCOMPARE(score, -1);
    QVERIFY(positions.empty());
}

void TestFuzzy::wrapMatchedPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QString>("expected");

    // Neighbouring positions share one pair of marks: 0 and 1 give [ab], and 3 opens a new pair.
    // The outer pair is written even around an empty text.
    QTest::newRow("two runs") << "abcd" << Positions{0, 1, 3} << "<o>[ab]c[d]</o>";
    QTest::newRow("one run") << "abcd" << Positions{0, 1, 2, 3} << "<o>[abcd]</o>";
    QTest::newRow("single inner") << "abcd" << Positions{1} << "<o>a[b]cd</o>";
    QTest::newRow("separate letters") << "abcd" << Positions{0, 2} << "<o>[a]b[c]d</o>";
    QTest::newRow("no positions") << "abcd" << Positions{} << "<o>abcd</o>";
    QTest::newRow("empty text") << "" << Positions{} << "<o></o>";
}

void TestFuzzy::wrapMatchedPositions()
{
    QFETCH(QString, text);
    QFETCH(Positions, positions);
    QFETCH(QString, expected);
    QCOMPARE(::wrapMatchedPositions(text, positions, QStringLiteral("<o>"), QStringLiteral("</o>"),
                                    QStringLiteral("["), QStringLiteral("]")),
             expected);
}

void TestFuzzy::highlightMatchedText()
{
    // No letters are marked here; the function only puts the outer pair around the text.
    QCOMPARE(::highlightMatchedText(QStringLiteral("Save File"), QStringLiteral("<span>"), QStringLiteral("</span>")),
             QStringLiteral("<span>Save File</span>"));

    // The emphasised label of a match, as the option lists build it.
    int score = -1;
    Positions positions;
    const QString label = QStringLiteral("Save File");
    ::fuzzyMatch(score, positions, QStringLiteral("sf"), label);
    // The space takes up a position, so the F is at 5. The extra parentheses keep the comma inside
    // the braces from splitting the macro argument.
    QCOMPARE(positions, (Positions{0, 5}));
    QCOMPARE(::wrapMatchedPositions(label, positions, QStringLiteral("<span>"), QStringLiteral("</span>"),
                                    QStringLiteral("<b>"), QStringLiteral("</b>")),
             QStringLiteral("<span><b>S</b>ave <b>F</b>ile</span>"));
}

QTEST_GUILESS_MAIN(TestFuzzy)
#include "test_fuzzy.moc"
