/*
 * Checks the reading, formatting and rewriting of numbers in cell texts, and the small statistics
 * and series functions, mostly through tables of inputs and expected results. The program runs in
 * two modes. Normally main sets an English locale and runs the tests; if the probe variable is
 * set, it prints one setDecimalPlaces result and exits. The comma-locale test uses the second mode
 * by starting this same executable with a German environment, since a process reads its system
 * locale once. Many slots share their name with the function they test, hence the leading :: in
 * the calls.
 */
#include "core/NumberUtils.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// As an expected value it means that the text is not a number.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Child mode: setDecimalPlaces under whatever system locale the parent put in the
// environment. Prints the locale's decimal point, a newline and the result.
const char* const kProbeText = "QUILLGRID_TEST_DECIMALS_TEXT";
// Read only after kProbeText was found; on its own it does not switch the program into child mode.
const char* const kProbeDecimals = "QUILLGRID_TEST_DECIMALS_COUNT";

// NaN equals nothing, itself included, so it gets a check of its own. A failed check returns from
// this helper only, and the calling test goes on.
void compareNumber(double actual, double expected)
{
    if (std::isnan(expected)) {
        QVERIFY2(std::isnan(actual), qPrintable(QString::number(actual, 'g', 17)));
        return;
    }
    // For doubles QCOMPARE allows a small relative difference, so it does not prove equality to
    // the last bit.
    QCOMPARE(actual, expected);
    // 0.0 and -0.0 compare equal, so the sign is compared separately.
    QCOMPARE(std::signbit(actual), std::signbit(expected));
}

} // namespace

// Each slot runs once per row of its _data partner. The slots are defined in the class body, and
// main at the end creates the object.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void fastStringToDouble_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<char>("group");
        QTest::addColumn<double>("expected");

        // Adds a row with dot decimals and comma grouping, the pair that most rows use.
        auto dot = [](const char* name, const QByteArray& text, bool currency, double expected) {
            QTest::newRow(name) << text << currency << '.' << ',' << expected;
        };
        // The grouping rows fix the rule: the first group has one to three digits, each later one
        // exactly three, and no group separator may follow the decimal point.
        dot("grouped with decimals", "1,234.5", false, 1234.5);
        dot("last group of two", "12,34", false, NaN);
        dot("first group of four", "1234,567", false, NaN);
        dot("group without leading digit", ",5", false, NaN);
        dot("double group separator", "1,,234", false, NaN);
        dot("decimal after short group", "1,23.5", false, NaN);
        dot("group after decimal", "1.234,5", false, NaN);
        dot("two decimal points", "1.2.3", false, NaN);
        dot("long grouping", "1,234,567.891", false, 1234567.891);
        dot("plain integer", "12", false, 12.0);
        dot("leading decimal point", ".5", false, 0.5);
        dot("trailing decimal point", "5.", false, 5.0);
        dot("negative exponent", "1.5e-3", false, 0.0015);
        dot("upper-case exponent", "1.5E2", false, 150.0);
        // The exponent applies to the whole grouped number: 1234 times 100 is 123400.
        dot("exponent after groups", "1,234e2", false, 123400.0);
        dot("exponent after short group", "12,34e2", false, NaN);
        // A minus is accepted in the exponent but a plus is not, just as a leading plus is
        // refused.
        dot("plus in exponent", "1e+3", false, NaN);
        dot("exponent", "1e3", false, 1000.0);
        // An exponent mark without digits counts as exponent zero, so the value stays 1.
        dot("empty exponent", "1e", false, 1.0);
        dot("letters in exponent", "1e3x", false, NaN);
        dot("leading plus", "+5", false, NaN);
        dot("two minus signs", "--5", false, NaN);
        dot("leading space", " 5", false, NaN);
        dot("trailing space", "5 ", false, NaN);
        dot("negative", "-42.25", false, -42.25);
        // Past 15 digits and past 22 fraction digits each step of the reading rounds.
        dot("twenty digits", "12345678901234567890.125", false, 12345678901234567890.125);
        dot("many fraction digits", "0.1234567890123456789012345", false, 0.1234567890123456789012345);
        // Relies on the sign check in compareNumber, as a plain comparison would accept 0.0.
        dot("negative zero", "-0", false, -0.0);
        dot("zero", "0", false, 0.0);
        dot("empty", "", false, NaN);
        // Currency signs count only when the flag is set; without it the same text is no number.
        dot("dollar without currency", "$1,000", false, NaN);
        dot("dollar with currency", "$1,000", true, 1000.0);
        // A minus must stand before the currency sign. "-$5" is -5, but "$-5" is refused.
        dot("minus before dollar", "-$5", true, -5.0);
        dot("minus after dollar", "$-5", true, NaN);
        // The literal is split because 7 is a hex digit and would be read as part of the escape
        // before it.
        dot("pound", "\xC2\xA3" "7.5", true, 7.5);
        dot("yen", "\xC2\xA5" "300", true, 300.0);
        dot("leading euro", "\xE2\x82\xAC" "5", true, 5.0);
        dot("trailing euro after space", "5 \xE2\x82\xAC", true, 5.0);
        dot("trailing euro", "5\xE2\x82\xAC", true, 5.0);
        // After a space and a euro sign the reading stops, so the rest is ignored. A euro directly
        // behind the digits must end the text, as the next row shows.
        dot("text after euro and space is not read", "5 \xE2\x82\xAC abc", true, 5.0);
        dot("text right after euro", "5\xE2\x82\xAC" "x", true, NaN);
        dot("trailing euro without currency", "5\xE2\x82\xAC", false, NaN);
        dot("space without euro", "5 x", true, NaN);
        dot("two currency signs", "$$5", true, NaN);
        // Texts without a single mantissa digit are placeholders, not zeros.
        dot("minus alone", "-", false, NaN);
        dot("point alone", ".", false, NaN);
        dot("e alone", "e", false, NaN);
        dot("dollar alone", "$", true, NaN);
        dot("minus euro", "-\xE2\x82\xAC", true, NaN);
        dot("minus point exponent", "-.e5", false, NaN);

        // With the separators swapped, the text refused above for a group after the decimal point
        // reads as 1234.5.
        QTest::newRow("comma decimal") << QByteArray("1.234,5") << false << ',' << '.' << 1234.5;
        QTest::newRow("comma decimal, dot grouping wrong") << QByteArray("1,234.5") << false << ',' << '.' << NaN;
        QTest::newRow("comma decimal with euro") << QByteArray("1.000,50 \xE2\x82\xAC") << true << ',' << '.' << 1000.5;
    }

    void fastStringToDouble()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, currency);
        QFETCH(char, decimal);
        QFETCH(char, group);
        QFETCH(double, expected);

        // The result for a NUL-terminated text is the reference that the other forms of the call
        // are held to.
        compareNumber(::fastStringToDouble(text.constData(), currency, decimal, group), expected);
        // The UTF-16 reading agrees with the UTF-8 one.
        compareNumber(::fastStringToDouble(QString::fromUtf8(text), currency, decimal, group), expected);
        // So does the reading in place, which stops at the view's end: a digit past it is not read.
        const QByteArray longer = text + "7";
        // The view leaves out the added 7. For "12" the memory holds "127", so a reader that ran
        // past the view would give 127.
        const double inPlace = ::fastStringToDouble(std::string_view(longer.constData(), std::size_t(text.size())),
                                                    currency, decimal, group);
        compareNumber(inPlace, expected);
        // To the last bit: the in-place reading takes a shorter road for plain decimals.
        const double terminated = ::fastStringToDouble(text.constData(), currency, decimal, group);
        // Comparing the bits catches a difference in the last digit that the tolerant QCOMPARE
        // lets through.
        QVERIFY(std::isnan(expected) || std::bit_cast<quint64>(inPlace) == std::bit_cast<quint64>(terminated));
        // A text whose first byte cannot begin a number reads as none.
        if (!text.isEmpty() && !::mayBeginNumber(static_cast<unsigned char>(text.front()), decimal))
            QVERIFY(std::isnan(expected));
    }

    // Every byte that cannot begin a number, before the endings of numbers of every shape: none
    // of these texts reads as a number, with currency signs allowed, in either separators.
    void firstByteTellsNonNumbers()
    {
        // Two endings are the tails of the pound and euro signs. Behind 0xC2 or 0xE2 they form a
        // whole sign followed by 1, which reads as a number, so a mayBeginNumber that refused
        // those first bytes would fail here.
        const QByteArray endings[] = {"",
                                      "5",
                                      "1.5",
                                      "1,234.5",
                                      "1.234,5",
                                      "e3",
                                      ".5",
                                      ",5",
                                      "\xE2\x82\xAC",
                                      "\xA3"
                                      "1",
                                      "\x82\xAC"
                                      "1",
                                      " \xE2\x82\xAC"};
        // Both orders are needed because the byte that may start a fraction changes with the
        // decimal separator.
        for (const auto& [decimal, group] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
            // Byte 0 is left out because it ends a text.
            for (int first = 1; first < 256; ++first) {
                // Only refused bytes are tested. An accepted byte makes no promise that a number
                // follows.
                if (::mayBeginNumber(static_cast<unsigned char>(first), decimal))
                    continue;
                for (const QByteArray& ending : endings) {
                    const QByteArray text = QByteArray(1, char(first)) + ending;
                    const double value = ::fastStringToDouble(
                        std::string_view(text.constData(), std::size_t(text.size())), true, decimal, group);
                    // The failure message shows hex, as many of these bytes are not printable.
                    QVERIFY2(std::isnan(value), text.toHex().constData());
                }
            }
        }
    }

    void fastStringToDoubleStopsAtNul()
    {
        // The x behind the NUL would make the text invalid if it were read, so a result of 12
        // shows that reading stopped in time.
        const char bytes[] = {'1', '2', '\0', 'x'};
        QCOMPARE(::fastStringToDouble(bytes, false, '.', ','), 12.0);
        // The cast chooses the pointer overload. A null pointer reads as no number and is not
        // followed.
        QVERIFY(std::isnan(::fastStringToDouble(static_cast<const char*>(nullptr), false, '.', ',')));
    }

    // The rows cover the special values, the two separator pairs and the limits between fixed and
    // exponent notation.
    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<char>("group");
        QTest::addColumn<QString>("expected");

        // Missing values are shown as a dash, which the reader in turn takes as no number.
        QTest::newRow("NaN") << NaN << true << '.' << ',' << "-";
        QTest::newRow("infinity") << Inf << true << '.' << ',' << "Inf";
        QTest::newRow("negative infinity") << -Inf << true << '.' << ',' << "-Inf";
        QTest::newRow("grouped dot") << 1234.5 << true << '.' << ',' << "1,234.5";
        QTest::newRow("grouped comma") << 1234.5 << true << ',' << '.' << "1.234,5";
        QTest::newRow("ungrouped dot") << 1234.5 << false << '.' << ',' << "1234.5";
        QTest::newRow("ungrouped comma") << 1234.5 << false << ',' << '.' << "1234,5";
        // Only dot with comma and comma with dot are used as given. Another pair, here comma with
        // a space, falls back to the English form.
        QTest::newRow("other pair uses English") << 1234.5 << true << ',' << ' ' << "1,234.5";
        QTest::newRow("whole number") << 12.0 << true << '.' << ',' << "12";
        QTest::newRow("five decimals rounded") << 123456.789012 << true << '.' << ',' << "123,456.78901";
        QTest::newRow("negative") << -1.25 << true << '.' << ',' << "-1.25";
        // From 1e15 on the exponent form is used, with at least one decimal, so a whole mantissa
        // prints as 1.0.
        QTest::newRow("1e15") << 1e15 << true << '.' << ',' << "1.0e+15";
        QTest::newRow("1e15 comma") << 1e15 << true << ',' << '.' << "1,0e+15";
        QTest::newRow("1.5e15") << 1.5e15 << true << '.' << ',' << "1.5e+15";
        QTest::newRow("1.23456e20") << 1.23456e20 << true << '.' << ',' << "1.23456e+20";
        QTest::newRow("-2e16") << -2e16 << true << '.' << ',' << "-2.0e+16";
        QTest::newRow("zero") << 0.0 << true << '.' << ',' << "0";
        // The sign of a negative zero is dropped in the output, although the reader keeps it.
        QTest::newRow("negative zero") << -0.0 << true << '.' << ',' << "0";
        // Below the fixed range the mantissa keeps its five decimals, zeros included, unlike the
        // large values above.
        QTest::newRow("tiny") << 2.5e-7 << true << '.' << ',' << "2.50000e-07";
        // Six digits are kept from the first non-zero one and the rest is cut: 0.000123456789
        // gives 0.000123456, where rounding would end in 457.
        QTest::newRow("six digits cut") << -0.000123456789 << true << '.' << ',' << "-0.000123456";
        QTest::newRow("cut not rounded") << 0.1234567 << true << '.' << ',' << "0.123456";
        QTest::newRow("one tenth") << 0.1 << true << '.' << ',' << "0.1";
        QTest::newRow("half comma") << 0.5 << true << ',' << '.' << "0,5";
        // 0.00001 is still written out, while the 2.5e-7 above already needs an exponent.
        QTest::newRow("smallest fixed") << 1e-5 << true << '.' << ',' << "0.00001";
    }

    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(bool, grouped);
        QFETCH(char, decimal);
        QFETCH(char, group);
        QFETCH(QString, expected);

        QCOMPARE(::formatNumber(value, grouped, decimal, group), expected);
        // The second form writes into a string the caller owns. The old text shows that it is
        // replaced and not appended to.
        QString out = QStringLiteral("stale");
        ::formatNumber(out, value, grouped, decimal, group);
        QCOMPARE(out, expected);
    }

    void formatInteger_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<char>("group");
        QTest::addColumn<QString>("expected");

        // An integer has no decimal part, so the decimal character can be seen only through the
        // grouping that goes with it.
        QTest::newRow("grouped dot") << 1234567 << true << '.' << ',' << "1,234,567";
        QTest::newRow("grouped comma") << 1234567 << true << ',' << '.' << "1.234.567";
        QTest::newRow("ungrouped") << 1234567 << false << ',' << '.' << "1234567";
        QTest::newRow("negative") << -5000 << true << '.' << ',' << "-5,000";
        QTest::newRow("small") << 7 << true << '.' << ',' << "7";
    }

    void formatInteger()
    {
        QFETCH(int, value);
        QFETCH(bool, grouped);
        QFETCH(char, decimal);
        QFETCH(char, group);
        QFETCH(QString, expected);
        QCOMPARE(::formatInteger(value, grouped, decimal, group), expected);
    }

    // Source 0 means dot decimals and 1 comma decimals. An empty result says that there was
    // nothing to convert, as with plain digits, ordinary text or an empty cell.
    void convertDecimalSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("expected");

        QTest::newRow("dot decimal number") << "1,234.5" << 0 << "1.234,5";
        QTest::newRow("dot decimal fraction") << "3.14" << 0 << "3,14";
        // The source format decides what a separator means: with dot decimals "1,234" is a grouped
        // integer and becomes "1.234".
        QTest::newRow("dot grouped integer") << "1,234" << 0 << "1.234";
        QTest::newRow("dot plain integer") << "5" << 0 << "";
        QTest::newRow("dot text") << "abc" << 0 << "";
        QTest::newRow("comma decimal number") << "1.234,5" << 1 << "1,234.5";
        QTest::newRow("comma grouped integer") << "1.234" << 1 << "1,234";
        QTest::newRow("comma plain integer") << "42" << 1 << "";
        QTest::newRow("comma fraction") << "0,25" << 1 << "0.25";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void convertDecimalSeparator()
    {
        QFETCH(QString, text);
        QFETCH(int, source);
        QFETCH(QString, expected);
        QCOMPARE(::convertDecimalSeparator(text, source), expected);
        // Without a third argument the target is the other format; 1 - source names it outright,
        // turning 0 into 1 and 1 into 0.
        QCOMPARE(::convertDecimalSeparator(text, source, 1 - source), expected);
    }

    // The rows change the count of decimals while grouping, currency sign, spaces and exponent
    // stay as typed.
    void setDecimalPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        QTest::newRow("integer") << "3" << 2 << "3.00";
        QTest::newRow("grouped") << "1,234.5" << 2 << "1,234.50";
        QTest::newRow("negative grouped") << "-123,456.7" << 2 << "-123,456.70";
        // Rounding to one decimal carries into a new digit, 99999.99 to 100000.0, so the
        // separators must be placed anew and not copied.
        QTest::newRow("rounding regroups") << "99,999.99" << 1 << "100,000.0";
        QTest::newRow("fewer decimals") << "1,234.56" << 1 << "1,234.6";
        QTest::newRow("ungrouped stays ungrouped") << "1234567.891" << 2 << "1234567.89";
        QTest::newRow("same count") << "3.25" << 2 << "3.25";
        QTest::newRow("leading dollar") << "$5" << 2 << "$5.00";
        QTest::newRow("leading euro") << QStringLiteral("\u20AC12.5") << 2 << QStringLiteral("\u20AC12.50");
        QTest::newRow("trailing spaced euro") << QStringLiteral("5 \u20AC") << 2 << QStringLiteral("5.00 \u20AC");
        QTest::newRow("trailing euro") << QStringLiteral("5\u20AC") << 1 << QStringLiteral("5.0\u20AC");
        // Only the mantissa is changed, to two decimals, and the exponent stays. The double
        // nearest to 1.005 lies just below it, which fits the 1.00.
        QTest::newRow("exponent kept") << "1.005e3" << 2 << "1.00e3";
        QTest::newRow("round to integer") << "9.6" << 0 << "10";
        // With no decimals wanted the point goes too, even if no digit follows it.
        QTest::newRow("point removed") << "4." << 0 << "4";
        QTest::newRow("integer, no decimals") << "12" << 0 << "12";
        QTest::newRow("surrounding blank") << " 3" << 2 << " 3.00";
        // The text as a whole must be a number; a number among words is left as it is.
        QTest::newRow("words and a number") << "hello 5" << 2 << "hello 5";
        QTest::newRow("no digit") << "abc" << 2 << "abc";
        QTest::newRow("empty") << "" << 2 << "";
        // The count is bounded here too, not only by the prompt: past the bound the text stays.
        QTest::newRow("past the bound") << "3.5" << kMaxTypedCellChars + 1 << "3.5";
        QTest::newRow("largest int") << "3.5" << std::numeric_limits<int>::max() << "3.5";
    }

    void setDecimalPlaces()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // The expected texts hold only with a dot-decimal system locale, which main sets up. This
        // check keeps a wrong locale from looking like a wrong result.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
        QCOMPARE(::setDecimalPlaces(text, decimals), expected);
        // Whatever its name suggests, this function is held to the same results as
        // setDecimalPlaces.
        QCOMPARE(::numberRegexPattern(text, decimals), expected);
    }

    // In a comma-decimal system locale the texts are left as they are. The locale is read
    // once per process, so this runs in a child process with a German environment.
    void setDecimalPlacesCommaLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");

        QTest::newRow("comma decimal") << "3,5" << 2;
        QTest::newRow("integer") << "3" << 2;
        QTest::newRow("grouped") << "1.234,5" << 1;
    }

    void setDecimalPlacesCommaLocale()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);

        // Starts from the parent's environment, where main has already set the English locale, so
        // those variables have to be replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL takes precedence over LC_NUMERIC, and that over LANG. Setting all three leaves no
        // English value in force.
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            env.insert(QString::fromLatin1(name), QStringLiteral("de_DE.UTF-8"));
        env.insert(QString::fromLatin1(kProbeText), text);
        env.insert(QString::fromLatin1(kProbeDecimals), QString::number(decimals));
        QProcess child;
        child.setProcessEnvironment(env);
        // Starts this same program without arguments; the probe variable alone makes its main act
        // as the child.
        child.start(QCoreApplication::applicationFilePath(), {});
        // Gives the child up to 30 seconds, so one that hangs fails the test and does not block
        // the run.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The child writes the decimal point, one newline and the result without a final newline.
        // Any further output with a line break would change the count.
        QCOMPARE(lines.size(), 2);
        // Shows that the German locale really took effect in the child, without which the
        // unchanged text would prove nothing about commas.
        QCOMPARE(lines[0], QStringLiteral(","));
        QCOMPARE(lines[1], text);
    }

    // Zeros are dropped only at the start of a number, and one stays if nothing else would stand
    // before the point or the end: "00.5" gives "0.5" and "000" gives "0".
    void removeLeadingZeros_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("identifier") << "007" << "7";
        QTest::newRow("all zeros keep one") << "000" << "0";
        QTest::newRow("fraction") << "00.5" << "0.5";
        QTest::newRow("prefix kept") << "$007.50" << "$7.50";
        QTest::newRow("negative") << "-007" << "-7";
        // Only the first number in the text is looked at. That is 5, without leading zeros, so the
        // later 00.5 stays.
        QTest::newRow("number later in the text") << "a 5 00.5" << "a 5 00.5";
        QTest::newRow("zeros inside a decimal") << "100.5" << "100.5";
        QTest::newRow("zeros inside a whole number") << "1000" << "1000";
        QTest::newRow("negative fraction") << "-00.5" << "-0.5";
        QTest::newRow("lone zero") << "0" << "0";
        QTest::newRow("inner zeros") << "100" << "100";
        QTest::newRow("text") << "abc" << "abc";
    }

    void removeLeadingZeros()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::removeLeadingZeros(text), expected);
    }

    void padLeadingZeros_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");

        // The width is the total length, not the count of zeros to add: "12" at width 5 gets
        // three.
        QTest::newRow("digits") << "12" << 5 << "00012";
        QTest::newRow("zeros") << "000" << 4 << "0000";
        QTest::newRow("already padded") << "0012" << 6 << "000012";
        QTest::newRow("long enough") << "12345" << 3 << "12345";
        // Texts with anything but digits are not padded, and a sign counts as such. An empty text
        // stays empty too.
        QTest::newRow("not digits") << "a1" << 5 << "a1";
        QTest::newRow("sign") << "-12" << 5 << "-12";
        QTest::newRow("empty") << "" << 3 << "";
        // The width is bounded here too, not only by the prompt: past the bound nothing is padded.
        QTest::newRow("at the bound") << "12" << kMaxTypedCellChars
                                      << QString(kMaxTypedCellChars - 2, QLatin1Char('0')) + QStringLiteral("12");
        // One past the bound returns the text unchanged; it is not padded up to the bound instead.
        QTest::newRow("past the bound") << "12" << kMaxTypedCellChars + 1 << "12";
        QTest::newRow("largest int") << "12" << std::numeric_limits<int>::max() << "12";
    }

    void padLeadingZeros()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(::padLeadingZeros(text, width), expected);
    }

    // The first run of digits is changed and the text around it kept, while the number may grow or
    // shrink in length.
    void incrementNumberInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");

        QTest::newRow("carry") << "Item 9" << 1 << "Item 10";
        // A minus directly before the digits is taken as the sign, even after a letter: -5 plus 2
        // gives -3.
        QTest::newRow("negative number") << "a-5" << 2 << "a-3";
        // A point ends the run, so "1.9" is not read as a decimal; only the 1 is raised.
        QTest::newRow("first number only") << "v1.9" << 1 << "v2.9";
        QTest::newRow("decrement") << "row 3" << -5 << "row -2";
        QTest::newRow("zero delta") << "Item 9" << 0 << "Item 9";
        QTest::newRow("no digits") << "abc" << 3 << "abc";
        // The number itself must fit into 32 bits but the sum may go beyond, so the largest int
        // does not wrap to a negative value.
        QTest::newRow("sum past 32 bits") << "2147483647" << 1 << "2147483648";
        // A run of digits too large for 32 bits leaves the whole text unchanged.
        QTest::newRow("run past 32 bits") << "99999999999 x" << 1 << "99999999999 x";
    }

    void incrementNumberInText()
    {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        QCOMPARE(::incrementNumberInText(text, delta), expected);
    }

    void decimalTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");

        // The numbers are the enum values, 0 for DOT_DECIMAL and 1 for COMMA_DECIMAL. Case and
        // outer spaces do not matter, and an unknown text gives the default passed in.
        QTest::newRow("dot") << "Dot Decimal" << 0;
        QTest::newRow("comma") << "comma" << 1;
        QTest::newRow("trimmed") << "  COMMA decimal " << 1;
        QTest::newRow("unknown gives default") << "point" << 1;
        QTest::newRow("empty gives default") << "" << 1;
    }

    void decimalTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(::decimalFromString(text, COMMA_DECIMAL)), expected);
    }

    void decimalToText()
    {
        QCOMPARE(::decimalToText(DOT_DECIMAL), QStringLiteral("Dot Decimal"));
        QCOMPARE(::decimalToText(COMMA_DECIMAL), QStringLiteral("Comma Decimal"));
        // A value outside the two formats gives a fixed text.
        QCOMPARE(::decimalToText(NumberFormatType(2)), QStringLiteral("Invalid"));
        // The default is the other format on purpose, so only a text that was really recognized
        // gives COMMA_DECIMAL.
        QCOMPARE(::decimalFromString(::decimalToText(COMMA_DECIMAL), DOT_DECIMAL), COMMA_DECIMAL);
    }

    // The rows follow a position of percent / 100 times (count - 1), interpolated between
    // neighbours. For 20 percent of four values that is 0.6, so 1 + 0.6 * (2 - 1) gives 1.6. Each
    // row lists its values in ascending order.
    void percentile_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("expected");

        const std::vector<double> four{1, 2, 3, 4};
        QTest::newRow("median of four") << four << 50 << 2.5;
        QTest::newRow("maximum") << four << 100 << 4.0;
        QTest::newRow("minimum") << four << 0 << 1.0;
        QTest::newRow("interpolated") << four << 20 << 1.6;
        QTest::newRow("on a value") << std::vector<double>{1, 2, 3} << 50 << 2.0;
        QTest::newRow("equal neighbours") << std::vector<double>{5, 5, 9} << 25 << 5.0;
        QTest::newRow("single") << std::vector<double>{7} << 30 << 7.0;
        // An empty list gives 0 and not NaN.
        QTest::newRow("empty") << std::vector<double>{} << 50 << 0.0;
    }

    void percentile()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, percent);
        QFETCH(double, expected);
        QCOMPARE(::percentile(values, percent), expected);
    }

    void sumAndVariance()
    {
        const std::vector<double> values{1, 2, 3, 4};
        QCOMPARE(::sumDoubles(values), 10.0);
        // The mean is passed in, and the sum is divided by the count, not by the count less one:
        // squares of 2.25, 0.25, 0.25 and 2.25 make 5, and 5 / 4 is 1.25.
        QCOMPARE(::variance(values, 2.5), 1.25);
        QCOMPARE(::sumDoubles({}), 0.0);
        // Without values there is nothing to divide by, so the result is 0 whatever mean is given.
        QCOMPARE(::variance({}, 3.0), 0.0);
        // Added in index order: the large terms cancel before the small one is added.
        QCOMPARE(::sumDoubles({1e16, -1e16, 1.0}), 1.0);
    }

    void generateSeries_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");

        // Two numbers mean start and step, not the first two items: 1 and 2 give 1, 3, 5.
        QTest::newRow("integers") << "1 2" << 3 << QStringList{"1", "3", "5"};
        QTest::newRow("negative step") << "10 -4" << 3 << QStringList{"10", "6", "2"};
        // Whole numbers are counted in 32 bits, and passing the largest one continues at the
        // smallest.
        QTest::newRow("wraps around") << "2147483647 1" << 2 << QStringList{"2147483647", "-2147483648"};
        QTest::newRow("decimals") << "0.5 0.25" << 4 << QStringList{"0.5", "0.75", "1", "1.25"};
        // Each item is rounded to six significant digits for output only: 1.1234567 gives 1.12346,
        // which starting from the printed 0.123457 would give as well.
        QTest::newRow("six significant digits") << "0.1234567 1" << 2 << QStringList{"0.123457", "1.12346"};
        // A list of texts is returned as it is. It is neither repeated nor filled up when the
        // count is larger.
        QTest::newRow("quoted item") << "a \"b c\" d" << 5 << QStringList{"a", "b c", "d"};
        QTest::newRow("fewer than count") << "a b c d" << 2 << QStringList{"a", "b"};
        QTest::newRow("single number is text") << "5" << 3 << QStringList{"5"};
        QTest::newRow("number and word") << "1 x" << 3 << QStringList{"1", "x"};
        // Several spaces separate like one and make no empty item; that takes a pair of quotes, as
        // in the next row.
        QTest::newRow("double space is text") << "a  b" << 3 << QStringList{"a", "b"};
        QTest::newRow("empty quoted item") << "\"\" x" << 3 << QStringList{"", "x"};
        // The function sees a backslash before each quote, which makes the quote an ordinary
        // character, inside quotes as well as outside.
        QTest::newRow("escaped quote") << "say \\\"hi\\\"" << 3 << QStringList{"say", "\"hi\""};
        QTest::newRow("escaped quote inside quotes") << "\"a \\\" b\" c" << 3 << QStringList{"a \" b", "c"};
        QTest::newRow("open quote runs to the end") << "x \"a b" << 3 << QStringList{"x", "a b"};
        // A backslash that is not followed by a quote is kept, so folder paths survive.
        QTest::newRow("backslashes and slashes") << "c:\\dir /x" << 2 << QStringList{"c:\\dir", "/x"};
        QTest::newRow("empty pattern") << "" << 3 << QStringList{};
        QTest::newRow("zero count") << "1 2" << 0 << QStringList{};
    }

    void generateSeries()
    {
        QFETCH(QString, pattern);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        QCOMPARE(::generateSeries(pattern, count), expected);
    }

    void generateSeriesText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        // Joins the series into one table row. Unlike generateSeries it fills up to the count, so
        // three items and a count of 5 end in two empty cells.
        QTest::newRow("padded") << "a \"b c\" d" << 5 << "| a | b c | d |  |  |";
        QTest::newRow("numbers") << "1 1" << 3 << "| 1 | 2 | 3 |";
        QTest::newRow("cut") << "a b c" << 2 << "| a | b |";
    }

    void generateSeriesText()
    {
        QFETCH(QString, pattern);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(::generateSeriesText(pattern, count), expected);
    }
};

// Returns the result of the test run, or 0 in child mode once the probe output is written.
int main(int argc, char** argv)
{
    // Has to come before the English locale is set below, which would overwrite the German one the
    // parent chose.
    if (qEnvironmentVariableIsSet(kProbeText)) {
        QCoreApplication app(argc, argv);
        const QString text = qEnvironmentVariable(kProbeText);
        const int decimals = qEnvironmentVariableIntValue(kProbeDecimals);
        // The decimal point comes first so that the parent can verify the locale before it trusts
        // the result. UTF-8 matches how the parent decodes the output.
        const QByteArray out = (QLocale::system().decimalPoint() + QLatin1Char('\n') + setDecimalPlaces(text, decimals)).toUtf8();
        // Writes the bytes by length and adds no final newline, as the parent expects exactly two
        // lines.
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
    // setDecimalPlaces reads the system locale, which follows these variables.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        qputenv(name, "en_US.UTF-8");
    // Created only after the variables are set, so that Qt finds the English locale when it first
    // reads them.
    QCoreApplication app(argc, argv);
    // The default locale is separate from the system one, so it is fixed as well and results do
    // not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNumbers test;
    // qExec returns the number of failed tests, so an exit code of 0 means that none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_numbers.moc"
