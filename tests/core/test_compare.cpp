/*
 * Checks the ordering of cell texts, and the number comparisons beside it, against a slow
 * reference and hand-written answers. Each pair of cells goes through three routes that must
 * agree: referenceCompare, the direct comparison and the comparison of precomputed CellSortKey
 * objects. Fixed rows name the single rules, random pairs look for disagreements, and a large sort
 * shows what the order guarantees although the rule contains a cycle. A change to the cell
 * ordering therefore has to be made in the reference as well as in both implementations.
 */
#include "core/NumberUtils.h"
#include "core/TextUtils.h"
#include "core/ValueCompare.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace {

// The comparison written out step by step, with copies and run lists, to check
// the in-place implementation and the precomputed keys against.
bool referenceCompare(const QString& a, const QString& b, bool descending)
{
    // Compares UTF-16 code units without any locale, so capitals come before small letters and
    // surrogates before U+FFFD.
    auto textLess = [](QStringView x, QStringView y) {
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
    };
    // True for "0", "007" and " 0", where the zero is kept as text, but false for "0.5", where a
    // point follows it and the text may still be a number.
    auto leadingZero = [](const QString& s) {
        qsizetype i = 0;
        while (i < s.size() && s[i] == u' ')
            ++i;
        return i < s.size() && s[i] == u'0' && (i + 1 == s.size() || s[i + 1] != u'.');
    };
    auto spaces = [](const QString& s) {
        qsizetype i = 0;
        while (i < s.size() && s[i] == u' ')
            ++i;
        return i;
    };

    // Equal texts are less in neither direction. From here on the texts differ, so exactly one is
    // the smaller in code unit order, and "!= descending" can flip an answer without ever turning
    // a tie into "less".
    if (a == b)
        return false;
    // Empty cells come last ascending and first descending. Both cannot be empty here, as equal
    // texts have already returned.
    if (a.isEmpty())
        return descending;
    if (b.isEmpty())
        return !descending;
    if (leadingZero(a) || leadingZero(b))
        return textLess(a, b) != descending;
    // An underscore rules out a number, and NaN marks a text that does not parse as one. Both
    // sides must be numbers; otherwise the pair goes on to the text steps. Equal numbers such as
    // "1.0" and "1" tie in both directions, so strict comparisons are used instead of a flip.
    if (!a.contains(u'_') && !b.contains(u'_')) {
        const QByteArray utf8A = a.toUtf8();
        const double numberA = fastStringToDouble(utf8A.constData(), false, '.', ',');
        if (!std::isnan(numberA)) {
            const QByteArray utf8B = b.toUtf8();
            const double numberB = fastStringToDouble(utf8B.constData(), false, '.', ',');
            if (!std::isnan(numberB))
                return descending ? numberA > numberB : numberA < numberB;
        }
    }
    // Fewer leading spaces come first, whatever follows them: " a" sorts after "z".
    const qsizetype spacesA = spaces(a);
    const qsizetype spacesB = spaces(b);
    if (spacesA != spacesB)
        return (spacesA < spacesB) != descending;
    const QString restA = a.mid(spacesA);
    const QString restB = b.mid(spacesB);
    // The space counts are equal here, so two texts of spaces alone would have been equal texts.
    // At most one rest is empty, and it sorts like an empty cell.
    if (restA.isEmpty())
        return descending;
    if (restB.isEmpty())
        return !descending;
    QStringList runsA, runsB;
    bool digitA = false, digitB = false;
    splitDigitRuns(restA, runsA, digitA);
    splitDigitRuns(restB, runsB, digitB);
    // With one text starting in digits and the other not, their runs do not line up by kind, so
    // the whole rests are compared as text.
    if (digitA != digitB)
        return textLess(restA, restB) != descending;
    for (qsizetype k = 0; k < std::min(runsA.size(), runsB.size()); ++k) {
        if (runsA[k] == runsB[k])
            continue;
        // Runs alternate between digits and other characters, so the position tells the kind.
        // "item 10" starts without a digit, which makes run 0 text and run 1, "10", digits.
        const bool digitRun = (k % 2 == 0) == digitA;
        if (!digitRun)
            return textLess(runsA[k], runsB[k]) != descending;
        // A run too large for qint64 counts as 0, so "x99999999999999999999" sorts before "x5".
        // Runs of equal value, such as "01" and "1", do not decide and the loop goes on.
        bool ok = false;
        qint64 valueA = runsA[k].toLongLong(&ok);
        if (!ok)
            valueA = 0;
        qint64 valueB = runsB[k].toLongLong(&ok);
        if (!ok)
            valueB = 0;
        if (valueA != valueB)
            return (valueA < valueB) != descending;
    }
    // No run decided. With equal counts the cells tie even though their texts differ, as "a01" and
    // "a1" do; otherwise the text with fewer runs comes first.
    if (runsA.size() == runsB.size())
        return false;
    return (runsA.size() < runsB.size()) != descending;
}

// Texts built from pieces that reach every step of the comparison.
QString randomCellText(QRandomGenerator& random)
{
    static const QStringList pieces{
        "",   " ",   "  ",   "0",     "1",      "9",    "00",  "12",   "007", ".",      ",",     "_",
        "-",  "e",   "E",    "a",     "b",      "B",    "item ", "1.5", "1.20", "1.3", "1,000", "1e3",
        "$",  "\u00E9", "\u20AC", "\U0001F600", "\uFFFD", "99999999999999999999", "0.25", ",5",
    };
    QString text;
    // Zero to four pieces are joined, so empty cells occur, and neighbouring pieces can form new
    // numbers, longer digit runs or leading zeros.
    const int count = random.bounded(5);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

// index is the position in the shuffled input. It tells equal texts apart after sorting, which the
// permutation and stability checks depend on.
struct Item
{
    QString text;
    int index;
};

// The enumerators stand in sort order, because stableSortWithCycle compares them with <.
enum Stratum { Bottom, Middle, Top };

// Negative numbers sort before, and texts that begin with a letter (and empty cells) after,
// every other key of the sort test. Among themselves they are ordered without cycles.
Stratum stratumOf(const QString& text)
{
    // Looking at the first character is enough for the kinds of the sort test, but it is no
    // general rule: "-abc" would count as Bottom without being a number. New kinds there must
    // still fit these three groups.
    if (text.startsWith(u'-'))
        return Bottom;
    if (text.isEmpty() || text.at(0).isLetter())
        return Top;
    return Middle;
}

} // namespace

class TestCompare : public QObject
{
    Q_OBJECT

private:
    // QFAIL returns from this helper alone, so a caller that loops has to ask
    // QTest::currentTestFailed() itself in order to stop.
    static void checkAgainstReferenceAndKeys(const QString& a, const QString& b)
    {
        // One key per text serves both directions, so a key must not depend on the sort direction.
        const CellSortKey keyA(a);
        const CellSortKey keyB(b);
        for (bool descending : {false, true}) {
            const bool expected = referenceCompare(a, b, descending);
            // The leading :: is needed because the class has a test slot of the same name, which
            // would hide the global function.
            const bool actual = ::compareCellValues(a, b, descending);
            if (actual != expected || ::compareCellSortKeys(keyA, keyB, descending) != expected) {
                QFAIL(qPrintable(QStringLiteral("'%1' vs '%2' %3: expected %4")
                                     .arg(a, b, descending ? QStringLiteral("descending") : QStringLiteral("ascending"))
                                     .arg(expected)));
            }
        }
    }

private slots:
    void compareCellValues_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("descending");

        // The last two columns say whether a sorts before b in each direction. False in both means
        // a tie, which must not be confused with "greater".
        QTest::newRow("equal texts") << "abc" << "abc" << false << false;
        QTest::newRow("both empty") << "" << "" << false << false;
        QTest::newRow("empty last") << "" << "abc" << false << true;
        QTest::newRow("empty last, other side") << "abc" << "" << true << false;
        QTest::newRow("numbers") << "9" << "10" << true << false;
        QTest::newRow("numbers, other side") << "10" << "9" << false << true;
        QTest::newRow("decimals") << "8.5" << "9" << true << false;
        QTest::newRow("grouped number") << "1,000" << "999" << false << true;
        QTest::newRow("exponent") << "1e3" << "999" << false << true;
        QTest::newRow("negatives") << "-5" << "-10" << false << true;
        QTest::newRow("equal numbers tie") << "1.0" << "1" << false << false;
        // The zero makes this a text comparison, '0' before '8'. The result equals the numeric one
        // here, but "007" against "1" would also go by text.
        QTest::newRow("leading zeros as text") << "007" << "8.5" << true << false;
        QTest::newRow("leading zero before letter") << "007" << "abc" << true << false;
        QTest::newRow("lone zero as text") << "0" << "1" << true << false;
        // Here the zero on the other side forces text order, and '-' comes before '0' in code
        // units.
        QTest::newRow("minus one against zero") << "-1" << "0" << true << false;
        QTest::newRow("zero against minus one") << "0" << "-1" << false << true;
        // As numbers 0.5 is greater than 0.25; comparing digit runs would give the opposite
        // answer, since 5 is less than 25.
        QTest::newRow("zero point goes on") << "0.5" << "0.25" << false << true;
        QTest::newRow("spaced number is not a number") << "0.5" << " 0.25" << true << false;
        // Read as digit runs, 1 is compared with 999 and comes first. Had the underscore been
        // taken as a group separator, 1000 would come last.
        QTest::newRow("underscore makes text") << "1_000" << "999" << true << false;
        QTest::newRow("number before text") << "10" << "abc" << true << false;
        QTest::newRow("natural order") << "item 9" << "item 10" << true << false;
        QTest::newRow("leading zeros in runs tie") << "a01" << "a1" << false << false;
        QTest::newRow("fewer runs first") << "a1" << "a1b" << true << false;
        QTest::newRow("run too long reads as 0") << "x99999999999999999999" << "x5" << true << false;
        QTest::newRow("more leading spaces last") << " a" << "b" << false << true;
        QTest::newRow("more leading spaces last, far letter") << " a" << "z" << false << true;
        QTest::newRow("spaces only") << "  " << " " << false << true;
        QTest::newRow("text order") << "abc" << "abd" << true << false;
        QTest::newRow("case-sensitive") << "B" << "a" << true << false;
        QTest::newRow("prefix first") << "a" << "ab" << true << false;
        QTest::newRow("currency is text") << "$5" << "4" << true << false;
        QTest::newRow("accented") << QStringLiteral("\u00E9") << "f" << false << true;
        // U+1F600 is stored as the surrogates D83D DE00, and D83D is below FFFD, although the code
        // point is the higher one.
        QTest::newRow("code units, not code points") << QStringLiteral("\U0001F600") << QStringLiteral("\uFFFD") << true
                                                     << false;
        // The three rows form a cycle. "1.5.3" is no number, so it is compared by runs: 5 < 20
        // puts it before "1.20", and 3 < 5 puts it after "1.3". The two real numbers compare as
        // 1.2 < 1.3.
        QTest::newRow("cycle 1") << "1.5.3" << "1.20" << true << false;
        QTest::newRow("cycle 2") << "1.20" << "1.3" << true << false;
        QTest::newRow("cycle 3") << "1.3" << "1.5.3" << true << false;
    }

    void compareCellValues()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, ascending);
        QFETCH(bool, descending);

        QCOMPARE(::compareCellValues(a, b, false), ascending);
        QCOMPARE(::compareCellValues(a, b, true), descending);
        checkAgainstReferenceAndKeys(a, b);
        // The swapped pair also reaches the branches that test a and b separately, such as the one
        // for an empty b.
        checkAgainstReferenceAndKeys(b, a);
    }

    // Number cells stored as ASCII are read without a text; the answer must be the key's.
    void readAsciiNumberAgreesWithTheKey_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* text : {"1", "-0", "0", "0.5", "007", "00", "1e3", "1E3", "1e-3", "-2.5E+3", "1,000",
                                 "1,00", "1_000", "", " 5", "5 ", "abc", "1.5.3", ".5", "-.5", "+5", "inf", "nan",
                                 "12,345.67", "1e", "-", "9999999999999999999999", "0x10", "1.", "$5"})
            QTest::newRow(*text ? text : "(empty)") << QByteArray(text);
        QTest::newRow("non-ASCII byte") << QByteArray("5\xC2\xA0");
        // The explicit size keeps the NUL in the array; without it the text would end after the 5.
        QTest::newRow("NUL byte") << QByteArray("5\0", 2);
        // The quick read takes fewer than 64 bytes, so this is the shortest length it must refuse.
        QTest::newRow("64 digits") << QByteArray(64, '7');
    }
    void readAsciiNumberAgreesWithTheKey()
    {
        QFETCH(QByteArray, bytes);
        double number = 0.0;
        const bool read = CellSortKey::readAsciiNumber(bytes.constData(), std::size_t(bytes.size()), &number);
        // States when the quick read may answer at all: fewer than 64 bytes, no NUL and nothing
        // outside ASCII. For other input it must return false, even if the key turns out to be a
        // number.
        const bool plain = bytes.size() < 64 && !bytes.contains('\0')
                           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        // The lower-case form is tried as well, so one reading of the bytes must serve both: "1E3"
        // and "1e3" have to give the same kind and number.
        for (const QString& text : {QString::fromUtf8(bytes), QString::fromUtf8(bytes).toLower()}) {
            const CellSortKey key(text);
            QCOMPARE(read, plain && key.kind == CellSortKey::Kind::Number);
            if (read)
                QCOMPARE(number, key.number);
        }
    }

    void ascendingOrderOfMixedCells()
    {
        QStringList cells{"10", "9", "", "abc", "007", "8.5"};
        std::stable_sort(cells.begin(), cells.end(),
                         [](const QString& a, const QString& b) { return ::compareCellValues(a, b, false); });
        QCOMPARE(cells, (QStringList{"007", "8.5", "9", "10", "abc", ""}));
        std::stable_sort(cells.begin(), cells.end(),
                         [](const QString& a, const QString& b) { return ::compareCellValues(a, b, true); });
        // None of the six cells tie, so the descending sort gives the exact reverse even though it
        // starts from the already sorted list.
        QCOMPARE(cells, (QStringList{"", "abc", "10", "9", "8.5", "007"}));
    }

    // The in-place comparison and the precomputed keys give the reference answers, and
    // descending is the exact reverse of ascending.
    void randomPairsAgree()
    {
        // The fixed seed repeats the same pairs in each run, so a reported failure can be
        // reproduced.
        QRandomGenerator random(20240105);
        for (int i = 0; i < 200000; ++i) {
            const QString a = randomCellText(random);
            // About one pair in eight is a against itself or against a with a "0" appended.
            // Independent texts would seldom reach such near ties, for example "1.5" and "1.50".
            const QString b = random.bounded(8) == 0 ? a + QString(random.bounded(2) ? "0" : "") : randomCellText(random);
            checkAgainstReferenceAndKeys(a, b);
            if (QTest::currentTestFailed())
                return;
            // Swapping the arguments must equal swapping the direction; ties satisfy this as well,
            // being false on both sides.
            QCOMPARE(::compareCellValues(a, b, true), ::compareCellValues(b, a, false));
        }
    }

    // Sorting with the cyclic rule stays within the range of a stable merge sort and gives
    // a permutation. Negative numbers sort below, and letter texts and empty cells above,
    // every other key, so the cycle cannot disturb them: there the order is exact and ties
    // keep their input order. Keys tied inside the cyclic middle may be displaced by the
    // cycle, which no comparison sort can avoid.
    void stableSortWithCycle()
    {
        const QStringList kinds{
            "1.5.3", "1.20", "1.3",                             // the cycle
            "1.25",  "1.4",  "2",     "10",  "10.0", "1,000",  "1000", "007", "0", "1.5.3x",
            "-3",    "-3.0", "-10",   "-1.5",                   // below everything else
            "apple", "item 9", "item 10", "a01", "a1", "b", "", // above everything else
        };
        QRandomGenerator random(15);
        std::vector<Item> items;
        const int n = 200000;
        items.reserve(n);
        for (int i = 0; i < n; ++i)
            items.push_back({kinds[random.bounded(int(kinds.size()))], 0});
        std::shuffle(items.begin(), items.end(), std::mt19937(42));
        // Numbered after the shuffle, so that index is the order in which the sort receives the
        // items.
        for (int i = 0; i < n; ++i)
            items[size_t(i)].index = i;

        std::vector<Item> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Item& a, const Item& b) { return ::compareCellValues(a.text, b.text, false); });

        // A permutation of the input.
        std::vector<int> seen(n, 0);
        // Matching texts show that items stayed whole, and the counts show that no input position
        // was lost or repeated.
        for (const Item& item : sorted) {
            QVERIFY(item.index >= 0 && item.index < n);
            QCOMPARE(item.text, items[size_t(item.index)].text);
            ++seen[size_t(item.index)];
        }
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; }));

        // Bottom, then middle, then top.
        auto strataInOrder = std::is_sorted(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) {
            return stratumOf(a.text) < stratumOf(b.text);
        });
        QVERIFY(strataInOrder);

        // Outside the middle: sorted, and ties in input order.
        int checkedTies = 0;
        for (size_t k = 1; k < sorted.size(); ++k) {
            const Item& previous = sorted[k - 1];
            const Item& current = sorted[k];
            // A neighbour from the middle may have been displaced by the cycle, so a pair is
            // checked if neither side belongs there.
            if (stratumOf(previous.text) == Middle || stratumOf(current.text) == Middle)
                continue;
            QVERIFY2(!::compareCellValues(current.text, previous.text, false),
                     qPrintable(current.text + " before " + previous.text));
            // Neither is less than the other, so the two tie, and a stable sort must leave the
            // earlier input position first.
            if (!::compareCellValues(previous.text, current.text, false)) {
                QVERIFY2(previous.index < current.index, qPrintable(previous.text + " / " + current.text));
                ++checkedTies;
            }
        }
        // Guards against the stability check being skipped. 11 of the 24 kinds lie outside the
        // middle, about 91,000 items, and nearly all of their neighbours tie, so 50,000 is passed
        // with room to spare.
        QVERIFY(checkedTies > n / 4);

        // The precomputed keys sort into the very same permutation.
        std::vector<std::pair<CellSortKey, int>> keys;
        keys.reserve(n);
        for (const Item& item : items)
            keys.emplace_back(CellSortKey(item.text), item.index);
        // With a cycle the result depends on the individual answers the sort receives, so the same
        // permutation needs keys that answer as the texts do, ties included.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
            return ::compareCellSortKeys(a.first, b.first, false);
        });
        for (size_t k = 0; k < keys.size(); ++k)
            QCOMPARE(keys[k].second, sorted[k].index);
    }

    void compareSignedNumberTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");

        // The result is 0 for equal, 1 when a is smaller and 2 when a is greater.
        QTest::newRow("equal texts") << "+1.5E+00" << "+1.5E+00" << 0;
        QTest::newRow("missing digits count as 0") << "+1.5E+00" << "+1.50E+00" << 0;
        // Both signs are minus, so the larger magnitude is the smaller number: -20 is greater than
        // -30.
        QTest::newRow("negative, smaller magnitude is greater") << "-2.0E+01" << "-3.0E+01" << 2;
        QTest::newRow("exponent first") << "+9.0E-01" << "+1.0E+00" << 1;
        QTest::newRow("negative exponents") << "-9.0E-01" << "-1.0E+00" << 2;
        QTest::newRow("signs") << "+1.0E+00" << "-9.0E+05" << 2;
        QTest::newRow("signs, other side") << "-9.0E+05" << "+1.0E+00" << 1;
        QTest::newRow("leading digit") << "+3.0E+02" << "+2.9E+02" << 2;
        QTest::newRow("later mantissa digit") << "+1.2345E+10" << "+1.2346E+10" << 1;
        QTest::newRow("longer mantissa") << "+1.20001E+00" << "+1.2E+00" << 2;
        // Exponents of this size exceed the range of double, so the texts cannot be compared by
        // converting them. 400 against 399 decides before the mantissa.
        QTest::newRow("long exponent") << "+1.0E+400" << "+9.9E+399" << 2;
    }

    void compareSignedNumberTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(::compareSignedNumberTexts(a, b), expected);
        // 3 - expected exchanges 1 and 2, the answer for swapped arguments, while 0 stays 0.
        QCOMPARE(::compareSignedNumberTexts(b, a), expected == 0 ? 0 : 3 - expected);
    }

    void compareDoubles_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("expected");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("equal") << 1.5 << 1.5 << 0;
        QTest::newRow("zeros") << 0.0 << -0.0 << 0;
        QTest::newRow("smaller") << 1.0 << 2.0 << 1;
        QTest::newRow("greater") << 2.0 << 1.0 << 2;
        // A NaN on either side gives 2, so this result does not mirror when the arguments are
        // swapped, unlike that of compareSignedNumberTexts.
        QTest::newRow("NaN first") << nan << 1.0 << 2;
        QTest::newRow("NaN second") << 1.0 << nan << 2;
        QTest::newRow("both NaN") << nan << nan << 2;
    }

    void compareDoubles()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, expected);
        QCOMPARE(::compareDoubles(a, b), expected);
    }

    void lessFunctions()
    {
        QVERIFY(lessDouble(1.0, 2.0));
        // Equal values must not count as less, since std::sort requires a strict order.
        QVERIFY(!lessDouble(2.0, 2.0));

        // First and second values run in opposite directions, so sorting by the wrong member would
        // reverse the expected list.
        std::vector<std::pair<int, int>> pairs{{3, 1}, {1, 3}, {2, 2}};
        std::sort(pairs.begin(), pairs.end(), lessBySecondInt);
        QCOMPARE(pairs, (std::vector<std::pair<int, int>>{{3, 1}, {2, 2}, {1, 3}}));
        // lessByFirstInt is called with pairs here and with plain ints below; the lambda leaves
        // the choice of form to the call.
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return lessByFirstInt(a, b); });
        QCOMPARE(pairs, (std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 1}}));
        QVERIFY(lessByFirstInt(1, 2));
        QVERIFY(!lessByFirstInt(2, 1));
    }
};

QTEST_GUILESS_MAIN(TestCompare)
#include "test_compare.moc"
