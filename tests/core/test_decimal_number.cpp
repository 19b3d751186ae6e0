/*
 * Checks how text is read into an exact decimal and how two such numbers are ordered. Reading is
 * judged by the sign, digits and exponent of the result; ordering is compared first with doubles
 * on short numbers, then with fixed answers on longer ones. QTest runs a slot once per row of the
 * slot of the same name ending in _data, so column names and types must match the QFETCH lines.
 */
#include "core/DecimalNumber.h"
#include "core/ValueCompare.h"

#include <QtTest>

class TestDecimalNumber : public QObject
{
    Q_OBJECT

private slots:
    // The value is 0.digits times ten to the exponent, with no zeros at either end of digits: 1200
    // is 0.12e4, giving "12" and 4, and 0.0045 is 0.45e-2, giving "45" and -2.
    void readsDecimalForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<qint64>("exponent");
        QTest::newRow("whole") << "1200" << false << "12" << qint64(4);
        QTest::newRow("fraction") << "123.45" << false << "12345" << qint64(3);
        QTest::newRow("below 1") << "0.0045" << false << "45" << qint64(-2);
        QTest::newRow("point first") << "-.5" << true << "5" << qint64(0);
        QTest::newRow("point last") << "+5." << false << "5" << qint64(1);
        QTest::newRow("exponent") << "4.5E-3" << false << "45" << qint64(-2);
        QTest::newRow("exponent with sign") << "12e+20" << false << "12" << qint64(22);
        QTest::newRow("padded") << " \t 10 " << false << "1" << qint64(2);
        // Zero has one form whatever its sign, zeros or exponent: not negative, no digits,
        // exponent 0.
        QTest::newRow("zero") << "-000.000e5" << false << "" << qint64(0);
        QTest::newRow("long") << "123456789012345678901.000000000000000000001" << false
                              << "123456789012345678901000000000000000000001" << qint64(21);
        // The written exponent stops at 10^15 instead of overflowing qint64; the added 1 comes
        // from 1 being 0.1e1.
        QTest::newRow("huge exponent is capped")
            << "1e99999999999999999999" << false << "1" << qint64(1'000'000'000'000'000 + 1);
    }
    void readsDecimalForms()
    {
        QFETCH(QString, text);
        QFETCH(bool, negative);
        QFETCH(QString, digits);
        QFETCH(qint64, exponent);
        const std::optional<DecimalNumber> number = DecimalNumber::read(text);
        QVERIFY(number);
        QCOMPARE(number->negative, negative);
        QCOMPARE(number->digits, digits);
        QCOMPARE(number->exponent, exponent);
    }

    void refusesOtherTexts()
    {
        // Spaces may surround a number but not split it, and a point needs a digit on at least one
        // side.
        for (const char* text : {"", " ", "-", "+", ".", "-.", "e5", "1e", "1e+", "1.2.3", "1,000", "0x10", "inf",
                                 "nan", "+-1", "1 0", "12a", "1e5.5"})
            QVERIFY2(!DecimalNumber::read(QString::fromLatin1(text)), text);
    }

    // Where a double holds the numbers exactly, the exact order is the order of the doubles.
    void agreesWithDoublesOnShortNumbers()
    {
        const QStringList texts = {"0",     "-0",      "0.5",     ".5",  "5.",   "-1",      "1e3",   "1000",
                                   "999.5", "-2.5E-3", "-0.0025", " 7 ", "1e-5", "+3",      "-1000", "0.25",
                                   "25e-2", "-7",      "65536",   "1.5", "-1.5", "12.0625", "8e1",   "0.001"};
        for (const QString& a : texts) {
            // The inner loop covers the full list again, so a pair is compared in both orders and
            // a text also with itself.
            for (const QString& b : texts) {
                const std::optional<DecimalNumber> x = DecimalNumber::read(a);
                const std::optional<DecimalNumber> y = DecimalNumber::read(b);
                QVERIFY(x && y);
                QVERIFY2(x->compare(*y) == compareDoubles(a.toDouble(), b.toDouble()), qPrintable(a + " vs " + b));
            }
        }
    }

    // Past the digits of a double the exact order still tells numbers apart.
    void ordersNumbersBeyondDoubles_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // 1 means a is less than b, 2 means greater, 0 means equal.
        QTest::addColumn<int>("order");
        QTest::newRow("last of 21 digits") << "123456789012345678901"
                                           << "123456789012345678900" << 2;
        // The gap of 1e-20 is far below the spacing of doubles near 0.5, so both would round to
        // 0.5.
        QTest::newRow("tiny above zero") << "0.50000000000000000001"
                                         << "0.5" << 2;
        QTest::newRow("zero against a tiny negative") << "0"
                                                      << "-0.00000000000000000001" << 2;
        QTest::newRow("negatives by magnitude") << "-123456789012345678901"
                                                << "-123456789012345678900" << 1;
        QTest::newRow("equal in two forms") << "1.23456789012345678901e20"
                                            << "123456789012345678901" << 0;
        QTest::newRow("trailing zeros") << "0.00450000000000000000"
                                        << "4.5E-3" << 0;
    }
    void ordersNumbersBeyondDoubles()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(DecimalNumber::read(a)->compare(*DecimalNumber::read(b)), order);
        // Swapping the sides turns 1 into 2 and 2 into 1, hence 3 - order, while 0 stays 0.
        QCOMPARE(DecimalNumber::read(b)->compare(*DecimalNumber::read(a)), order == 0 ? 0 : 3 - order);
    }
};

QTEST_MAIN(TestDecimalNumber)
#include "test_decimal_number.moc"
