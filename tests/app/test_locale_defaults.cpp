// Settings taken from the system locale on the first start.
#include "app/LocaleDefaults.h"

#include <QtTest>

// The expected orders are 0 for month first, 1 for day first and 2 for year first; 0 is also the
// answer when a format does not settle the order.
class TestLocaleDefaults : public QObject
{
    Q_OBJECT

private slots:
    void dateOrder_data();
    void dateOrder();
    void numberFormat();
};

void TestLocaleDefaults::dateOrder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("order");

    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << 1;
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << 2;
    QTest::newRow("M/d/yyyy") << "M/d/yyyy" << 0;
    QTest::newRow("quoted words skipped") << "dd 'de' MMMM 'de' yyyy" << 1;
    // With the weekday run left out the day does come first, yet without a year the answer falls
    // back to 0.
    QTest::newRow("weekday run skipped, no year") << "dddd d MMMM" << 0;
    QTest::newRow("weekday before the day") << "ddd, d. MMM yy" << 1;
    // Two quotes in a row open no quoted part, so the M and the years after them still count.
    QTest::newRow("escaped quote") << "d''M''yyyy" << 1;
    QTest::newRow("quoted letters do not count") << "'y' d MMM yyyy" << 1;
    QTest::newRow("year first with day before month") << "yy/dd/MM" << 2;
    QTest::newRow("day last") << "yyyy MM dd" << 2;
    QTest::newRow("month day year spelled") << "MMMM d, yyyy" << 0;
    QTest::newRow("lower-case m and upper-case Y ignored") << "dd.mm.YYYY" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLocaleDefaults::dateOrder()
{
    QFETCH(QString, format);
    QFETCH(int, order);
    QCOMPARE(dateOrderFromFormat(format), order);
}

// Expects 1 for the locales that write a decimal comma and 0 for those with a decimal point.
void TestLocaleDefaults::numberFormat()
{
    QCOMPARE(numberFormatFromLocale(QLocale(QLocale::German, QLocale::Germany)), 1);
    QCOMPARE(numberFormatFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    QCOMPARE(numberFormatFromLocale(QLocale(QLocale::French, QLocale::France)), 1);
    QCOMPARE(numberFormatFromLocale(QLocale::c()), 0);
}

QTEST_MAIN(TestLocaleDefaults)
#include "test_locale_defaults.moc"
