/*
 * Checks the text helpers of TextUtils against tables of inputs and expected results, from word
 * splitting and case conversion to CSV quoting and reading integers out of regular expression
 * groups. Each check is a pair of slots: the one ending in _data fills a table, then Qt Test runs
 * its partner once for every row. The partner fetches the row's columns, calls the helper and
 * compares. The checks share no state, so their order does not matter.
 */
#include "core/TextUtils.h"

#include <QtTest>

#include <climits>

// Qt Test finds the checks through the meta-object, so a new one must stand under private slots,
// with its table slot named the same plus _data. QFETCH looks a column up by name and type at run
// time, so both must match the addColumn call.
class TestText : public QObject
{
    Q_OBJECT

private slots:
    // The expected words have their first letter raised and the rest lowered. A small word such as
    // "and" stays in lower case unless it is the first or last word.
    void splitWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The only lower-to-upper step is between e and X. F follows the upper-case L, so XMLFile
        // stays one word and is lowered to Xmlfile.
        QTest::newRow("only the lower-upper boundary splits") << "parseXMLFile" << QStringList{"Parse", "Xmlfile"};
        QTest::newRow("two separators give an empty word") << "a--b" << QStringList{"A", "", "B"};
        QTest::newRow("small word inside") << "war and peace" << QStringList{"War", "and", "Peace"};
        QTest::newRow("small words at both ends") << "of mice and men to" << QStringList{"Of", "Mice", "and", "Men", "To"};
        QTest::newRow("all separators") << "a b-c,d/e_f" << QStringList{"A", "B", "C", "D", "E", "F"};
        QTest::newRow("camel case") << "helloWorld" << QStringList{"Hello", "World"};
        QTest::newRow("leading separator") << " x" << QStringList{"", "X"};
        QTest::newRow("non-ASCII letters") << QStringLiteral("\u00E9t\u00E9\u00C9t\u00E9") << QStringList{QStringLiteral("\u00C9t\u00E9"), QStringLiteral("\u00C9t\u00E9")};
        QTest::newRow("empty") << "" << QStringList{""};
    }

    void splitWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The leading :: reaches the free function; the bare name would find this slot, which
        // takes no arguments.
        QCOMPARE(::splitWords(text), expected);
    }

    void caseForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("acronym");
        QTest::addColumn<QString>("camel");
        QTest::addColumn<QString>("pascal");
        QTest::addColumn<QString>("snake");
        QTest::addColumn<QString>("upperSnake");
        QTest::addColumn<QString>("title");

        QTest::newRow("two words") << "hello world" << "HW" << "helloWorld" << "HelloWorld" << "hello_world"
                                   << "HELLO_WORLD" << "Hello World";
        // Joining keeps the small word's lower case, so War, and, Peace become WarandPeace, while
        // the acronym still takes an A from "and".
        QTest::newRow("small words count in acronyms") << "war and peace" << "WAP" << "warandPeace"
                                                       << "WarandPeace" << "war_and_peace" << "WAR_AND_PEACE"
                                                       << "War and Peace";
        QTest::newRow("camel input") << "helloWorld" << "HW" << "helloWorld" << "HelloWorld" << "hello_world"
                                     << "HELLO_WORLD" << "Hello World";
        // A number enters the acronym whole and the bracketed word adds nothing, giving W95. The
        // brackets survive in the other forms.
        QTest::newRow("numbers and brackets") << "Windows 95 (beta)" << "W95" << "windows95(beta)"
                                              << "Windows95(beta)" << "windows_95_(beta)" << "WINDOWS_95_(BETA)"
                                              << "Windows 95 (beta)";
        // In the title the underscore turns into a space but the hyphen stays.
        QTest::newRow("separators kept in titles") << "snake_case-text" << "SCT" << "snakeCaseText"
                                                   << "SnakeCaseText" << "snake_case_text" << "SNAKE_CASE_TEXT"
                                                   << "Snake Case-Text";
        // Comma and space are two separators with an empty word between them, hence the double
        // underscore. The camel and Pascal forms join without a separator, so the empty word
        // leaves no trace there.
        QTest::newRow("comma kept in titles") << "hello, world" << "HW" << "helloWorld" << "HelloWorld"
                                              << "hello__world" << "HELLO__WORLD" << "Hello, World";
        QTest::newRow("single word") << "Hello" << "H" << "hello" << "Hello" << "hello" << "HELLO" << "Hello";
        QTest::newRow("empty") << "" << "" << "" << "" << "" << "" << "";
    }

    void caseForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, acronym);
        QFETCH(QString, camel);
        QFETCH(QString, pascal);
        QFETCH(QString, snake);
        QFETCH(QString, upperSnake);
        QFETCH(QString, title);

        // QCOMPARE leaves the slot at the first mismatch, so a wrong acronym hides the results of
        // the later forms for that row.
        QCOMPARE(::toAcronym(text), acronym);
        QCOMPARE(::toCamelCase(text), camel);
        QCOMPARE(::toPascalCase(text), pascal);
        QCOMPARE(::toSnakeCase(text), snake);
        QCOMPARE(::toUpperSnakeCase(text), upperSnake);
        QCOMPARE(::toTitleCase(text), title);
    }

    void titleCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("small words inside") << "the lord of the rings" << "The Lord of the Rings";
        QTest::newRow("small words at the ends") << "of mice and men" << "Of Mice and Men";
        QTest::newRow("small word last") << "what it is for" << "What It Is For";
        // The space put in before World makes the result one character longer than the input: the
        // hyphen moves from index 10 to 11 and the slash from 12 to 13.
        QTest::newRow("boundary shifts later separators") << "helloWorld-x/y" << "Hello World-X/Y";
        QTest::newRow("slash") << "either/or" << "Either/Or";
        QTest::newRow("upper case input") << "THE END" << "The End";
    }

    void titleCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::toTitleCase(text), expected);
    }

    void keepLeftRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");

        QTest::newRow("whole text") << "abc" << 3 << "abc" << "abc";
        QTest::newRow("more than the text") << "abc" << 10 << "abc" << "abc";
        QTest::newRow("part") << "abcdef" << 2 << "ab" << "ef";
        QTest::newRow("zero") << "abc" << 0 << "" << "";
        // A negative n drops that many characters from the far end: 3 - 1 leaves two, "ab" from
        // the left and "bc" from the right.
        QTest::newRow("all but one") << "abc" << -1 << "ab" << "bc";
        QTest::newRow("negative length of text") << "abc" << -3 << "" << "";
        QTest::newRow("negative past the text") << "abc" << -7 << "" << "";
        QTest::newRow("empty text") << "" << 2 << "" << "";
    }

    void keepLeftRight()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(::keepLeftPart(text, n), left);
        QCOMPARE(::keepRightPart(text, n), right);
    }

    void keepMiddlePart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");

        QTest::newRow("from start") << "abcdefgh" << 2 << 3 << "cde";
        // A negative start counts from the end: 8 - 3 = 5, so two characters from index 5 are
        // "fg".
        QTest::newRow("negative start") << "abcdefgh" << -3 << 2 << "fg";
        // A negative length takes the characters before start: 5 and -2 cover indexes 3 and 4.
        QTest::newRow("negative length") << "abcdefgh" << 5 << -2 << "de";
        QTest::newRow("length past the end") << "abcdefgh" << 6 << 10 << "gh";
        QTest::newRow("negative length past the start") << "abcdefgh" << 2 << -5 << "ab";
        QTest::newRow("start past the end") << "abcdefgh" << 9 << 2 << "";
        // The range is clipped only after it is laid out: 10 and -5 cover 5 to 9, of which 5 to 7
        // exist.
        QTest::newRow("start past the end, reaching back") << "abcdefgh" << 10 << -5 << "fgh";
        // A start further back than the text is long is not counted from the end but used as it
        // is: -10 + 13 = 3, so indexes 0 to 2 remain. With length 5 the range ends at -5 and
        // misses the text.
        QTest::newRow("start before the text, reaching in") << "abcdefgh" << -10 << 13 << "abc";
        QTest::newRow("start before the text, not reaching in") << "abcdefgh" << -10 << 5 << "";
        QTest::newRow("zero length") << "abcdefgh" << 3 << 0 << "";
        // Adding start and length as int would overflow, which is undefined behaviour in C++.
        QTest::newRow("no overflow") << "abcdefgh" << INT_MAX << INT_MAX << "";
        QTest::newRow("empty text") << "" << 0 << 3 << "";
    }

    void keepMiddlePart()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(::keepMiddlePart(text, start, length), expected);
    }

    void csvQuoting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clipboard"); // quoteCsvField
        QTest::addColumn<QString>("result");    // quotedCsvField / quoteCsvFieldInPlace

        QTest::newRow("plain") << "a" << "a" << "a";
        QTest::newRow("comma") << "a,b" << "\"a,b\"" << "\"a,b\"";
        QTest::newRow("double quote") << "5\" pipe" << "\"5\"\" pipe\"" << "\"5\"\" pipe\"";
        QTest::newRow("lone double quote") << "\"" << "\"\"\"\"" << "\"\"\"\"";
        // The one row where the two columns differ: only quoteCsvField puts quotes around a field
        // for a line feed.
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"" << "a\nb";
        QTest::newRow("carriage return") << "a\rb" << "a\rb" << "a\rb";
        QTest::newRow("empty") << "" << "" << "";
    }

    void csvQuoting()
    {
        QFETCH(QString, field);
        QFETCH(QString, clipboard);
        QFETCH(QString, result);

        QString inPlace = field;
        ::quoteCsvField(inPlace);
        QCOMPARE(inPlace, clipboard);
        QCOMPARE(::quotedCsvField(field), result);
        // The first call has already changed inPlace; without a fresh copy, a field like a,b would
        // be quoted twice.
        inPlace = field;
        ::quoteCsvFieldInPlace(inPlace);
        QCOMPARE(inPlace, result);
    }

    void splitDigitRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<bool>("startsWithDigit");

        QTest::newRow("letters first") << "ab12cd" << QStringList{"ab", "12", "cd"} << false;
        QTest::newRow("digits first") << "12ab" << QStringList{"12", "ab"} << true;
        QTest::newRow("digits only") << "007" << QStringList{"007"} << true;
        QTest::newRow("letters only") << "abc" << QStringList{"abc"} << false;
        // Runs alternate between digits and other characters, so the flag for the first run tells
        // the kind of every later one.
        QTest::newRow("many runs") << "v1.20-rc3" << QStringList{"v", "1", ".", "20", "-rc", "3"} << false;
        // U+0663 is a digit in Unicode, but only 0 to 9 start a digit run, so it stays with its
        // neighbours.
        QTest::newRow("non-ASCII digits are not digits") << QStringLiteral("a\u0663b1") << QStringList{QStringLiteral("a\u0663b"), "1"} << false;
        QTest::newRow("empty") << "" << QStringList{} << false;
    }

    void splitDigitRuns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QFETCH(bool, startsWithDigit);

        // The stale entry and the inverted flag make the check fail if the helper appends to the
        // list or leaves the flag unset.
        QStringList actualRuns{"stale"};
        bool actualFlag = !startsWithDigit;
        ::splitDigitRuns(text, actualRuns, actualFlag);
        QCOMPARE(actualRuns, runs);
        QCOMPARE(actualFlag, startsWithDigit);
    }

    void captureInt_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("value");

        const QString pattern = QStringLiteral("^row (?<row>-?\\d+)(?: col (?<col>\\d+))?$");
        QTest::newRow("present") << pattern << "row 12 col 3" << "row" << true << 12;
        QTest::newRow("second group") << pattern << "row 12 col 3" << "col" << true << 3;
        QTest::newRow("negative") << pattern << "row -4" << "row" << true << -4;
        // A group that took no part in the match counts as not found, even though the pattern as a
        // whole matched.
        QTest::newRow("optional group absent") << pattern << "row 12" << "col" << false << INT_MIN;
        QTest::newRow("no match") << pattern << "column 5" << "row" << false << INT_MIN;
        QTest::newRow("unknown group") << pattern << "row 12" << "cell" << false << INT_MIN;
        // The value is above the int maximum of 2147483647. The result is still true, since it
        // reports that the group matched, not that its text converted.
        QTest::newRow("too large reads as 0") << pattern << "row 99999999999" << "row" << true << 0;
        QTest::newRow("empty group reads as 0") << "^(?<n>\\d*)x$" << "x" << "n" << true << 0;
    }

    void captureInt()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, group);
        QFETCH(bool, found);
        QFETCH(int, value);

        // 77 is no row's expected value, so the comparison below also proves that out is written
        // when nothing is found.
        int out = 77;
        QCOMPARE(::captureInt(out, pattern, text, group), found);
        QCOMPARE(out, value);
    }
};

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
