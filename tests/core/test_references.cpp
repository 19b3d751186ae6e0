/*
 * Checks the helpers that turn typed or pasted text into cells, rows, columns, number ranges and
 * separators, and those that turn such positions back into labels. Most tests are table driven: Qt
 * Test calls the function ending in _data first, then runs the slot of the same base name once per
 * row, where QFETCH reads the row's fields by name. Output arguments are usually filled with a
 * marker value before the call, so that a result shows whether the helper replaced it, cleared it
 * or left it alone. Vectors pass through toList before a comparison, and the last test covers
 * index list helpers that take no text.
 */
#include "core/IndexLists.h"
#include "core/PastedText.h"
#include "core/PromptAnswers.h"
#include "core/References.h"

#include <QtTest>

namespace {

// It has to be INT_MIN rather than -1, because negative rows and columns are valid results: "r-2
// c-1" is expected to give -2 and -1.
constexpr int U = INT_MIN; // unset

using Pairs = QList<QPair<int, int>>;
using DecimalPairs = QList<QPair<double, double>>;

// For a vector of pairs both overloads match, and this one is chosen because its parameter is the
// more specialised.
template <typename T>
QList<QPair<T, T>> toList(const std::vector<std::pair<T, T>>& pairs)
{
    QList<QPair<T, T>> out;
    for (const auto& [a, b] : pairs)
        out.append({a, b});
    return out;
}

template <typename T>
QList<T> toList(const std::vector<T>& values)
{
    return QList<T>(values.begin(), values.end());
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be declared under private
// slots. A data function must keep the exact name of its test plus _data, or the test runs without
// its rows.
class TestReferences : public QObject
{
    Q_OBJECT

private slots:
    void columnLetters_data();
    void columnLetters();
    void lettersToNumber_data();
    void lettersToNumber();
    void referenceTexts();
    void columnListLabel_data();
    void columnListLabel();
    void parseCellReference_data();
    void parseCellReference();
    void rowAndColumnReferences();
    void parseColumnList_data();
    void parseColumnList();
    void columnListExpansionLimit();
    void parseHiddenRange_data();
    void parseHiddenRange();
    void randomIntegers_data();
    void randomIntegers();
    void randomDecimals_data();
    void randomDecimals();
    void reshape_data();
    void reshape();
    void integerList_data();
    void integerList();
    void separator_data();
    void separator();
    void pastedText_data();
    void pastedText();
    void indexLists();
};

// Column numbers start at 0 while the letters have no zero digit, so the value is the base 26 sum
// with A = 1 to Z = 26, minus 1. AB is 1*26 + 2 - 1 = 27, and ZZ is 26*26 + 26 - 1 = 701, after
// which a third letter starts. The last case is the largest int and guards the arithmetic against
// overflow at the limit.
void TestReferences::columnLetters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letters");
    const QList<QPair<int, QString>> cases{{0, "A"},     {25, "Z"},   {26, "AA"},   {27, "AB"},
                                           {51, "AZ"},   {52, "BA"},  {701, "ZZ"},  {702, "AAA"},
                                           {16383, "XFD"}, {INT_MAX, "FXSHRXX"}};
    for (const auto& [index, letters] : cases)
        QTest::newRow(qPrintable(letters)) << index << letters;
}

// Runs both directions on the same pair, so the two conversions must stay exact inverses; only the
// way back accepts lower case.
void TestReferences::columnLetters()
{
    QFETCH(int, index);
    QFETCH(QString, letters);
    QCOMPARE(columnNumberToLetters(index), letters);
    QCOMPARE(columnLettersToNumber(letters), index);
    QCOMPARE(columnLettersToNumber(letters.toLower()), index);
}

// Blanks around the letters are dropped, but a blank or digit between them makes the whole text
// invalid, which is reported as U.
void TestReferences::lettersToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("trimmed lower case") << " ab " << 27;
    QTest::newRow("digit") << "A1" << U;
    QTest::newRow("empty") << "" << U;
    QTest::newRow("blank") << "  " << U;
    QTest::newRow("inner space") << "A B" << U;
    // One past FXSHRXX, the letters for INT_MAX, so this is the smallest value that must be
    // refused.
    QTest::newRow("past int range") << "FXSHRXY" << U;
    // Fifteen letters would overflow a 64 bit sum too, so a range check made only after adding up
    // all letters would not be enough.
    QTest::newRow("far past int range") << "ZZZZZZZZZZZZZZZ" << U;
}

void TestReferences::lettersToNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(columnLettersToNumber(text), number);
}

// The last argument selects letter notation. Column 1 then prints as B, since columns count from
// 0, while number notation prints the stored value unchanged; rows print unchanged in both.
void TestReferences::referenceTexts()
{
    QCOMPARE(cellReferenceText(3, 1, true), QStringLiteral("Cell B3"));
    QCOMPARE(cellReferenceText(3, 1, false), QStringLiteral("Row 3, Column 1"));
    QCOMPARE(cellReferenceText(3, U, true), QStringLiteral("Row 3"));
    QCOMPARE(cellReferenceText(U, 27, true), QStringLiteral("Column AB"));
    QCOMPARE(cellReferenceText(U, 27, false), QStringLiteral("Column 27"));
    QCOMPARE(cellReferenceText(U, U, true), QStringLiteral("(No cell selected)"));
    QCOMPARE(cellReferenceText(U, U, false), QStringLiteral("(No cell selected)"));
    QCOMPARE(columnReferenceText(0, true), QStringLiteral("Column A"));
    QCOMPARE(columnReferenceText(U, false), QStringLiteral("(No cell selected)"));
    // Only U means that nothing is selected. A negative row is still printed as a number.
    QCOMPARE(rowReferenceText(-2), QStringLiteral("Row -2"));
    QCOMPARE(rowReferenceText(U), QStringLiteral("(No cell selected)"));
    QCOMPARE(columnLabel(2, true, true), QStringLiteral("Column C"));
    QCOMPARE(columnLabel(2, false, false), QStringLiteral("2"));
    QCOMPARE(columnNumberToLetters(-1), QString());
}

// The label sorts the columns and joins consecutive ones into runs: 7, 2, 3 becomes C-D, H. The
// prefix is singular for one column and plural for more, and an empty list gives no text at all,
// not even the prefix.
void TestReferences::columnListLabel_data()
{
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("label");

    QTest::newRow("runs") << QList<int>{2, 3, 4, 7} << true << false << "Columns 2-4, 7";
    QTest::newRow("one") << QList<int>{5} << true << false << "Column 5";
    QTest::newRow("letters") << QList<int>{0, 1} << true << true << "Columns A-B";
    QTest::newRow("empty") << QList<int>{} << true << false << "";
    QTest::newRow("no prefix") << QList<int>{7, 2, 3} << false << true << "C-D, H";
    // A repeated column must not break a run: 4, 4, 5 still reads 4-5.
    QTest::newRow("duplicates stay in run") << QList<int>{4, 4, 5} << true << false << "Columns 4-5";
}

void TestReferences::columnListLabel()
{
    QFETCH(QList<int>, cols);
    QFETCH(bool, prefix);
    QFETCH(bool, letters);
    QFETCH(QString, label);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function inside the class.
    QCOMPARE(::columnListLabel(std::vector<int>(cols.begin(), cols.end()), prefix, letters), label);
}

// A keyword or a letter fixes what a number means, whatever the order in the text. preferRow
// settles the case of a lone number in number notation: "7" is row 7 when it is set and column 7
// when it is not. In letter notation a lone number is a row even without preferRow, as "12" shows.
void TestReferences::parseCellReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("preferRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("r c") << "r3 c4" << false << true << 3 << 4;
    QTest::newRow("c r") << "c4 r3" << false << true << 3 << 4;
    QTest::newRow("words") << "row 3 column 4" << false << true << 3 << 4;
    QTest::newRow("two numbers") << "3 4" << false << false << 3 << 4;
    QTest::newRow("number then column") << "3 c4" << false << true << 3 << 4;
    QTest::newRow("column then number") << "c4, 3" << false << true << 3 << 4;
    QTest::newRow("row then number") << "r3 4" << false << false << 3 << 4;
    QTest::newRow("number then row") << "4 r3" << false << false << 3 << 4;
    QTest::newRow("column only") << "c4" << false << true << U << 4;
    QTest::newRow("row only") << "rw3" << false << false << 3 << U;
    QTest::newRow("lone number as row") << "7" << false << true << 7 << U;
    QTest::newRow("lone number as column") << "7" << false << false << U << 7;
    QTest::newRow("negative") << "r-2 c-1" << false << true << -2 << -1;
    // Keywords are case sensitive in number notation, and the 3 after the unknown word is not
    // picked up as a bare number either.
    QTest::newRow("capital keyword") << "Row 3" << false << true << U << U;
    // A number too large for an int comes back as 0 and not as U, so callers can't take U as the
    // only sign of a bad number.
    QTest::newRow("too long number") << "r99999999999" << false << true << 0 << U;
    QTest::newRow("letters B3") << "B3" << true << true << 3 << 1;
    QTest::newRow("letters spaced") << "b 3" << true << false << 3 << 1;
    QTest::newRow("digits first") << "3B" << true << true << 3 << 1;
    QTest::newRow("words around") << "cell b3" << true << true << 3 << 1;
    QTest::newRow("letters only") << "AA" << true << true << U << 26;
    QTest::newRow("digits only") << "12" << true << false << 12 << U;
    QTest::newRow("nothing") << "?" << true << true << U << U;
}

void TestReferences::parseCellReference()
{
    QFETCH(QString, text);
    QFETCH(bool, letters);
    QFETCH(bool, preferRow);
    QFETCH(int, row);
    QFETCH(int, col);
    // Both start at U, so an expected U here does not tell whether the parser wrote it or left the
    // variable alone. The next test uses other start values to tell the two apart.
    int r = U, c = U;
    ::parseCellReference(&r, &c, text, letters, preferRow);
    QCOMPARE(r, row);
    QCOMPARE(c, col);
}

void TestReferences::rowAndColumnReferences()
{
    int col = 99;
    parseColumnReference(&col, QStringLiteral("5"), true);
    QCOMPARE(col, 99); // letter notation reads '5' as a row and leaves the column alone
    parseColumnReference(&col, QStringLiteral("5"), false);
    QCOMPARE(col, 5);
    parseColumnReference(&col, QStringLiteral("r2 c8"), false);
    QCOMPARE(col, 8);

    int row = 99;
    parseRowReference(&row, QStringLiteral("6"));
    QCOMPARE(row, 6);
    // Unlike the column case above, a text that names no row overwrites the previous value, here
    // 6, with U.
    parseRowReference(&row, QStringLiteral("c4"));
    QCOMPARE(row, U);

    int letterRow = 42, letterCol = 42;
    parseLetterCellReference(&letterRow, &letterCol, QStringLiteral("d"));
    QCOMPARE(letterRow, 42); // only the groups of the matching pattern are written
    QCOMPARE(letterCol, 3);
}

// Each row gives the expanded columns and the echoed label. The label follows what was typed
// rather than the result: "5 - 2" expands to 2, 3, 4, 5 but is echoed as 5-2, and pieces that give
// no column can still appear in it.
void TestReferences::parseColumnList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<QString>("label");

    // Must equal the start value of echo in parseColumnList(), because a row with this label
    // expects that the parser does not write the label. The column list is cleared even then.
    const QString untouched = QStringLiteral("(untouched)");
    QTest::newRow("range and column") << "1-3, 5" << false << QList<int>{1, 2, 3, 5} << "Columns 1-3, 5";
    QTest::newRow("range echoed as typed") << "5 - 2" << false << QList<int>{2, 3, 4, 5} << "Columns 5-2";
    QTest::newRow("keyword") << "columns 2 4" << false << QList<int>{2, 4} << "Columns 2, 4";
    QTest::newRow("short keywords") << "col 2, c3" << false << QList<int>{2, 3} << "Columns 2, 3";
    QTest::newRow("not a number") << "x" << false << QList<int>{} << "Column x";
    QTest::newRow("one column") << "7" << false << QList<int>{7} << "Column 7";
    QTest::newRow("lone range") << "2-3" << false << QList<int>{2, 3} << "Columns 2-3";
    QTest::newRow("negative single") << "-4" << false << QList<int>{} << "Column -4";
    QTest::newRow("negative range end ignored") << "3--5" << false << QList<int>{} << untouched;
    QTest::newRow("capital keyword stays") << "Col 2" << false << QList<int>{2} << "Columns Col, 2";
    QTest::newRow("empty") << "" << false << QList<int>{} << untouched;
    QTest::newRow("letters") << "a-c, e" << true << QList<int>{0, 1, 2, 4} << "Columns A-C, E";
    QTest::newRow("letters reversed range") << "d - b" << true << QList<int>{1, 2, 3} << "Columns D-B";
    QTest::newRow("letters one") << "aa" << true << QList<int>{26} << "Column AA";
    QTest::newRow("letters invalid echoed") << "b, 7" << true << QList<int>{1} << "Columns B, 7";
}

void TestReferences::parseColumnList()
{
    QFETCH(QString, text);
    QFETCH(bool, letters);
    QFETCH(QList<int>, cols);
    QFETCH(QString, label);
    // The 99 must be gone afterwards, which proves that the parser replaces the list instead of
    // appending to it.
    std::vector<int> out{99};
    QString echo = QStringLiteral("(untouched)");
    parseColumnListText(out, &echo, text, letters);
    QCOMPARE(toList(out), cols);
    QCOMPARE(echo, label);
}

void TestReferences::columnListExpansionLimit()
{
    std::vector<int> out;
    QString label;
    // The last argument acts as an exclusive upper bound for the column number, not as a maximum
    // count: with 5 the range from 2 stops at 4, and the 1 typed after it is still added. Without
    // such a bound this text would expand to about two billion entries. The label keeps the range
    // as typed.
    parseColumnListText(out, &label, QStringLiteral("2-2000000000, 1"), false, 5);
    QCOMPARE(toList(out), (QList<int>{2, 3, 4, 1}));
    QCOMPARE(label, QStringLiteral("Columns 2-2000000000, 1"));
    // With a bound of 3 the range that starts at column 0 stops at 2, instead of running through
    // more than twelve million columns.
    parseColumnListText(out, &label, QStringLiteral("a-zzzzz"), true, 3);
    QCOMPARE(toList(out), (QList<int>{0, 1, 2}));
}

// Ranges come out as pairs with the lower end first, and a single number becomes a pair with equal
// ends. bareRows decides whether numbers without a keyword go to the rows or to the columns.
void TestReferences::parseHiddenRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("bareRows");
    QTest::addColumn<Pairs>("rows");
    QTest::addColumn<Pairs>("cols");

    QTest::newRow("bare range") << "3-5" << false << true << Pairs{{3, 5}} << Pairs{};
    QTest::newRow("bare single, letters") << " 7 " << true << true << Pairs{{7, 7}} << Pairs{};
    QTest::newRow("bare as columns") << "5 - 3, 8" << false << false << Pairs{} << Pairs{{3, 5}, {8, 8}};
    QTest::newRow("column words") << "cols 4 - 2" << false << true << Pairs{} << Pairs{{2, 4}};
    QTest::newRow("row words") << "row 3 - row 5,rows 9" << false << true << Pairs{{3, 5}, {9, 9}} << Pairs{};
    // The 6 follows bareRows and not the keyword of the piece before it, so a keyword applies to
    // its own piece only.
    QTest::newRow("mixed") << "r1, c2-3, 6" << false << true << Pairs{{1, 1}, {6, 6}} << Pairs{{2, 3}};
    QTest::newRow("letters range") << "B-D" << true << true << Pairs{} << Pairs{{1, 3}};
    QTest::newRow("letters in number notation") << "B-D" << false << true << Pairs{} << Pairs{};
    QTest::newRow("letters single and rows") << "b, rows 2-4" << true << true << Pairs{{2, 4}} << Pairs{{1, 1}};
    QTest::newRow("letters row keyword range") << "r 4-2" << true << true << Pairs{{2, 4}} << Pairs{};
    // Unknown and blank pieces are skipped without an error, and so is a keyword with a capital
    // letter.
    QTest::newRow("unknown pieces ignored") << "x1, , Rows 2" << false << true << Pairs{} << Pairs{};
}

void TestReferences::parseHiddenRange()
{
    QFETCH(QString, text);
    QFETCH(bool, letters);
    QFETCH(bool, bareRows);
    QFETCH(Pairs, rows);
    QFETCH(Pairs, cols);
    // Both lists start with a pair that must vanish, even in rows where one of them is expected to
    // be empty.
    std::vector<std::pair<int, int>> rowOut{{9, 9}}, colOut{{9, 9}};
    parseHiddenRangeText(rowOut, colOut, text, letters, bareRows);
    QCOMPARE(toList(rowOut), rows);
    QCOMPARE(toList(colOut), cols);
}

// A lone value stands for the range between it and 0, so 10 gives 0 to 10 and -5 gives -5 to 0.
// Empty text gives 0 to 100. Once there is a range, single values inside it are dropped: in "1-5,
// 3, 9" only the 9 remains.
void TestReferences::randomIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("ranges");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("label");

    QTest::newRow("empty") << "" << Pairs{{0, 100}} << QList<int>{} << "0 - 100";
    QTest::newRow("one value") << "10" << Pairs{{0, 10}} << QList<int>{} << "0 - 10";
    QTest::newRow("negative value") << "-5" << Pairs{{-5, 0}} << QList<int>{} << "-5 - 0";
    QTest::newRow("range and values") << "1-5, 3, 9" << Pairs{{1, 5}} << QList<int>{9} << "1 - 5, 9";
    // Equal ends count as the single value 5, which then becomes 0 to 5.
    QTest::newRow("equal ends") << "5-5" << Pairs{{0, 5}} << QList<int>{} << "0 - 5";
    // 9-4 is turned round to 4-9 and shares the 4 with 1-4, so both merge to 1-9, which also
    // absorbs the single 9.
    QTest::newRow("reversed and merged") << "9-4 1 - 4 20-30 9" << Pairs{{1, 9}, {20, 30}} << QList<int>{}
                                         << "1 - 9, 20 - 30";
    // Merging needs a shared number. This differs from mergeIndexPairs(), which also joins
    // neighbours such as 3 and 4.
    QTest::newRow("touching ranges stay apart") << "1-3, 4-6" << Pairs{{1, 3}, {4, 6}} << QList<int>{}
                                                << "1 - 3, 4 - 6";
    QTest::newRow("values sorted and unique") << "0-1, 7, 3, 7" << Pairs{{0, 1}} << QList<int>{3, 7}
                                              << "0 - 1, 3, 7";
    // Without a range the values keep their order and duplicates, whereas beside a range they are
    // sorted and made unique.
    QTest::newRow("several values, no range") << "7 3 7" << Pairs{} << QList<int>{7, 3, 7} << "7, 3, 7";
    QTest::newRow("negative range") << "-8--2" << Pairs{{-8, -2}} << QList<int>{} << "-8 - -2";
    QTest::newRow("junk ignored") << "x, 4" << Pairs{{0, 4}} << QList<int>{} << "0 - 4";
}

void TestReferences::randomIntegers()
{
    QFETCH(QString, text);
    QFETCH(Pairs, ranges);
    QFETCH(QList<int>, values);
    QFETCH(QString, label);
    std::vector<std::pair<int, int>> r;
    std::vector<int> v{42};
    QString echo;
    parseRandomIntegerRange(r, v, &echo, text);
    QCOMPARE(toList(r), ranges);
    QCOMPARE(toList(v), values);
    QCOMPARE(echo, label);
}

// The rules differ from the integer version: the default is 0 to 1, and single values are dropped
// as soon as there is a range, even when they lie outside it.
void TestReferences::randomDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalPairs>("ranges");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("label");

    QTest::newRow("empty") << "" << DecimalPairs{{0, 1}} << QList<double>{} << "0 - 1";
    QTest::newRow("values dropped beside range") << "1.5-2.5, 7" << DecimalPairs{{1.5, 2.5}} << QList<double>{}
                                                 << "1.5 - 2.5";
    // A lone value is cut towards zero before it becomes a range end, so 2.7 gives 0 to 2 and -0.5
    // gives 0 to 0.
    QTest::newRow("one value truncated") << "2.7" << DecimalPairs{{0, 2}} << QList<double>{} << "0 - 2";
    QTest::newRow("negative value truncated") << "-0.5" << DecimalPairs{{0, 0}} << QList<double>{} << "0 - 0";
    // Range ends are printed with as many digits as it takes to read the same double back.
    QTest::newRow("shortest range ends") << "0.1-0.30000000000000004"
                                         << DecimalPairs{{0.1, 0.30000000000000004}} << QList<double>{}
                                         << "0.1 - 0.30000000000000004";
    // Single values are printed with six significant digits, but the parsed value keeps its full
    // precision.
    QTest::newRow("values in general form") << "3.14159265, 2" << DecimalPairs{} << QList<double>{3.14159265, 2}
                                            << "3.14159, 2";
    QTest::newRow("not a number ignored") << "nan, inf, 4" << DecimalPairs{{0, 4}} << QList<double>{} << "0 - 4";
}

void TestReferences::randomDecimals()
{
    QFETCH(QString, text);
    QFETCH(DecimalPairs, ranges);
    QFETCH(QList<double>, values);
    QFETCH(QString, label);
    std::vector<std::pair<double, double>> r;
    std::vector<double> v{42};
    QString echo;
    parseRandomDecimalRange(r, v, &echo, text);
    QCOMPARE(toList(r), ranges);
    QCOMPARE(toList(v), values);
    QCOMPARE(echo, label);
}

void TestReferences::reshape_data()
{
    QTest::addColumn<bool>("columnWise");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    // 7 marks an output that the parser did not write.
    QTest::newRow("columns: bare number") << true << "4" << 4 << 7;
    // Each parser has a preferred output: rows for the column-wise one, columns for the row-wise
    // one. A bare number goes there. If the preferred value is found, the other output is not
    // written; if not, the preferred output is set to U and the other gets its number or U.
    QTest::newRow("columns: rows word") << true << "4 rows" << 4 << 7;
    QTest::newRow("columns: columns word") << true << "3 columns" << U << 3;
    QTest::newRow("columns: c prefix") << true << "c3" << U << 3;
    QTest::newRow("columns: nothing") << true << "x" << U << U;
    QTest::newRow("rows: bare number") << false << "4" << 7 << 4;
    QTest::newRow("rows: rows word") << false << "2 rows" << 2 << U;
    QTest::newRow("rows: r prefix") << false << "row 5" << 5 << U;
    QTest::newRow("rows: nothing") << false << "" << U << U;
}

void TestReferences::reshape()
{
    QFETCH(bool, columnWise);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, cols);
    // The start value must be the 7 used in the table and must differ from the numbers in the
    // texts, or an unwritten output could not be recognised.
    int r = 7, c = 7;
    if (columnWise)
        parseReshapeColumnsText(&r, &c, text);
    else
        parseReshapeRowsText(&r, &c, text);
    QCOMPARE(r, rows);
    QCOMPARE(c, cols);
}

// Anything between the numbers acts as a separator, including letters and repeated commas, and a
// minus sign belongs to the number that follows it.
void TestReferences::integerList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("mixed separators") << "3, 5 x 7" << QList<int>{3, 5, 7};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("white space and signs") << "\t-2,,\n 8 " << QList<int>{-2, 8};
}

void TestReferences::integerList()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    std::vector<int> out{1};
    // The parser reports success for empty text as well; the list is then simply empty.
    QVERIFY(parseIntegerList(text, out));
    QCOMPARE(toList(out), values);
}

// The C++ literals double each backslash, so "a\\tb" is the typed text a, backslash, t, b. Blanks
// around a separator are part of it and must not be trimmed.
void TestReferences::separator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::newRow("literal") << " | " << " | ";
    QTest::newRow("tab") << "a\\tb" << "a\tb";
    QTest::newRow("line feed") << "\\n" << "\n";
    // Two typed backslashes and an n must give one backslash and an n. Escapes therefore have to
    // be read from left to right; replacing backslash-n first would wrongly produce a line feed.
    QTest::newRow("escaped backslash") << "\\\\n" << "\\n";
    // A backslash before a character that forms no known escape stays in the text.
    QTest::newRow("lone backslash") << "a\\b" << "a\\b";
}

void TestReferences::separator()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QString out;
    QVERIFY(parseSeparatorText(text, &out));
    QCOMPARE(out, separator);
}

// A line break at the very end does not open another row, while a delimiter at the end does open
// one more empty cell. With quoted set, a field in quotes may contain delimiters and line breaks,
// and a doubled quote inside it stands for one.
void TestReferences::pastedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QStringList>("cells"); // "row,col=value"

    QTest::newRow("two fields") << QByteArray("a,b") << ',' << true << QStringList{"0,0=a", "0,1=b"};
    QTest::newRow("final line feed") << QByteArray("a,b\n") << ',' << true << QStringList{"0,0=a", "0,1=b"};
    QTest::newRow("final CR LF") << QByteArray("a\r\nb\r\n") << ',' << true << QStringList{"0,0=a", "1,0=b"};
    QTest::newRow("final delimiter") << QByteArray("a,") << ',' << true << QStringList{"0,0=a", "0,1="};
    QTest::newRow("quoted delimiter") << QByteArray("\"x,y\",z") << ',' << true
                                      << QStringList{"0,0=x,y", "0,1=z"};
    QTest::newRow("doubled quote") << QByteArray("\"a\"\"b\"") << ',' << true << QStringList{"0,0=a\"b"};
    QTest::newRow("quoted line break") << QByteArray("\"a\r\nb\"\nc") << ',' << true
                                       << QStringList{"0,0=a\r\nb", "1,0=c"};
    // Text after the closing quote makes the whole field plain text, so its outer quotes and the
    // doubled quote are kept as typed.
    QTest::newRow("text after closing quote") << QByteArray("\"a\"\"b\"c,d") << ',' << true
                                              << QStringList{"0,0=\"a\"\"b\"c", "0,1=d"};
    // A quote that is never closed takes the rest of the text into one cell, line breaks and
    // delimiters included, and stays visible at its start.
    QTest::newRow("never closed") << QByteArray("x,\"a,b\nc") << ',' << true
                                  << QStringList{"0,0=x", "0,1=\"a,b\nc"};
    QTest::newRow("quotes as text") << QByteArray("\"a\tb\"") << '\t' << false
                                    << QStringList{"0,0=\"a", "0,1=b\""};
    QTest::newRow("lone CR") << QByteArray("a\rb") << ',' << true << QStringList{"0,0=a", "1,0=b"};
    // An empty row still yields one empty cell, which keeps the rows below at their proper index.
    QTest::newRow("empty middle row") << QByteArray("a\n\nb") << '\t' << false
                                      << QStringList{"0,0=a", "1,0=", "2,0=b"};
    QTest::newRow("empty text") << QByteArray() << ',' << true << QStringList{};
    // The length must be given, because QByteArray would otherwise stop at the zero byte itself
    // and the parser would never see it.
    QTest::newRow("zero byte ends text") << QByteArray("a,b\0c,d", 7) << ',' << true
                                         << QStringList{"0,0=a", "0,1=b"};
    // Inside the text the character is kept as cell content, but one at the very end is dropped.
    // The literal is split before b because b is a hex digit and would become part of the escape.
    QTest::newRow("record separator is text") << QByteArray("a\x1E" "b,c\x1E") << ',' << true
                                              << QStringList{"0,0=a\x1E" "b", "0,1=c"};
    QTest::newRow("utf-8") << QByteArray("\xC3\xA9t\xC3\xA9\t\xE2\x82\xAC") << '\t' << false
                           << QStringList{QString::fromUtf8("0,0=\xC3\xA9t\xC3\xA9"),
                                          QString::fromUtf8("0,1=\xE2\x82\xAC")};
}

void TestReferences::pastedText()
{
    QFETCH(QByteArray, text);
    QFETCH(char, delimiter);
    QFETCH(bool, quoted);
    QFETCH(QStringList, cells);
    // The old cell must not survive the call, which the empty text row checks as well.
    std::vector<Range> out{Range(5, 5, 1)};
    textToCellRanges(text, out, delimiter, quoted);
    QStringList actual;
    for (const Range& r : out) {
        QCOMPARE(r.kind, int(RangeKind::Cell));
        QCOMPARE(r.index_type, int(IndexRaw));
        // The type is checked before the value is read, because toString() would also convert a
        // number and hide a wrong type.
        QCOMPARE(r.value.typeId(), int(QMetaType::QString));
        actual << QStringLiteral("%1,%2=").arg(r.row1).arg(r.col1) + r.value.toString();
    }
    QCOMPARE(actual, cells);
}

// The expected lists stand in an extra pair of parentheses because the preprocessor would
// otherwise split the macro arguments at the commas inside the braces.
void TestReferences::indexLists()
{
    QCOMPARE(toList(mergeIndexPairs({{5, 7}, {1, 3}, {4, 4}})), (Pairs{{1, 7}}));
    QCOMPARE(toList(mergeIndexPairs({{1, 2}, {4, 5}})), (Pairs{{1, 2}, {4, 5}}));
    // The pair 4-5 lies inside 3-9, so merging must keep the larger end, 9, and not take over the
    // end of the last pair. Only then does 10 adjoin.
    QCOMPARE(toList(mergeIndexPairs({{3, 9}, {4, 5}, {10, 10}})), (Pairs{{3, 10}}));
    QCOMPARE(toList(mergeIndexPairs({})), Pairs{});

    QCOMPARE(toList(groupConsecutiveIndexes({1, 2, 3, 5})), (Pairs{{1, 3}, {5, 5}}));
    // Looking for a successor by adding 1 to the last index would overflow here.
    QCOMPARE(toList(groupConsecutiveIndexes({INT_MAX - 1, INT_MAX})), (Pairs{{INT_MAX - 1, INT_MAX}}));
    QCOMPARE(toList(groupConsecutiveIndexes({})), Pairs{});

    // Starts one entry too long, so the result also shows that the list is resized to the
    // permutation. Entry p[i] of the inverse is i: p[0] = 2 puts 0 at index 2, and p[1] = 0 puts 1
    // at index 0.
    std::vector<int> inverse{7, 7, 7, 7, 7};
    invertPermutation({2, 0, 3, 1}, inverse);
    QCOMPARE(toList(inverse), (QList<int>{1, 3, 0, 2}));

    // All occurrences of a listed value go and the rest keep their order. The calls below work on
    // what the one before left behind, and a listed value that is absent, such as 9, has no
    // effect.
    std::vector<int> values{4, 1, 3, 1};
    removeIndexesIn(values, {1});
    QCOMPARE(toList(values), (QList<int>{4, 3}));
    removeIndexesIn(values, {});
    QCOMPARE(toList(values), (QList<int>{4, 3}));
    removeIndexesIn(values, {3, 4, 9});
    QVERIFY(values.empty());
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestReferences)
#include "test_references.moc"
