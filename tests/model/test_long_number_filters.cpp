// Number filters whose texts are too long for a double: the long road compares exactly and
// gives the answer the double road gives on the same numbers written short.

#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

// Loads a one-column CSV, puts one number filter on it and checks whether the row under the header
// stays visible. A data-driven test sends a long and a short writing of the same comparison
// through one helper and expects the same answer from both. The helper builds a fresh model on
// each call, so no filter or hidden row carries over from one run to the next; only the temporary
// directory is shared, and its file is overwritten each time.
class TestLongNumberFilters : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Whether a column filter run over a header and the one cell keeps the cell's row.
    bool keeps(const QString& pattern, const QString& cell)
    {
        const QString file = m_dir.filePath(QStringLiteral("numbers.csv"));
        // The cell is written in quotes, so its padding belongs to its text. A quote inside the
        // cell would have to be doubled first.
        writeFile(file, "n\r\n\"" + cell.toUtf8() + "\"\r\n");
        TableModel model;
        // Row 1 is the cell, as row 0 holds the header. A text changed by loading would make the
        // filter answer meaningless, so it is checked first; the warning tells this false from
        // that of a hidden row.
        if (!loadAndWait(model, file) || model.dataRaw(model.index(1, 0)).toString() != cell) {
            qWarning("the cell did not load as written");
            return false;
        }
        // Set before the filter runs: the header "n" is no number, and an empty hidden list must
        // speak for the cell alone.
        model.num_header_rows = 1;
        model.setFilters({columnFilter(0, pattern)}, true, false);
        return model.getRowsHiddenByFilters().empty();
    }

private slots:
    // Each row: a pattern or cell past 16 characters, the same comparison written short
    // enough for doubles, and the answer both must give.
    void longAndShortRoadsAgree_data()
    {
        QTest::addColumn<QString>("longPattern");
        QTest::addColumn<QString>("longCell");
        QTest::addColumn<QString>("shortPattern");
        QTest::addColumn<QString>("shortCell");
        QTest::addColumn<bool>("kept");
        QTest::newRow("number below 1 inside a long range") << "0 - 99999999999999999"
                                                            << "0.5"
                                                            << "0 - 9999"
                                                            << "0.5" << true;
        QTest::newRow("long number below 1 above 0") << "> 0"
                                                     << "0.50000000000000000001"
                                                     << "> 0"
                                                     << "0.5" << true;
        // The bounds run from high to low. 0 lies below .5, so it is outside the range in
        // whichever order they are read.
        QTest::newRow("zero outside a long range") << "123456789012345678901 - .5"
                                                   << "0"
                                                   << "12345 - .5"
                                                   << "0" << false;
        QTest::newRow("padded cell in a long range") << "10 - 123456789012345678901"
                                                     << " 10"
                                                     << "10 - 12345"
                                                     << " 10" << true;
        QTest::newRow("padded cell, long upper bound") << "<= 123456789012345678901"
                                                       << " 10"
                                                       << "<= 12345"
                                                       << " 10" << true;
        // Only the trailing spaces take this cell past 16 characters. Its value 10 equals the
        // bound, which >= includes.
        QTest::newRow("padded cell, lower bound") << ">= 10"
                                                  << " 10                  "
                                                  << ">= 10"
                                                  << " 10" << true;
        // 4.5E-3 is 0.0045, so the cell equals the bound; its extra zeros must not tip the
        // comparison.
        QTest::newRow("exponent bound") << ">= 4.5E-3"
                                        << "0.00450000000000000000"
                                        << ">= 4.5E-3"
                                        << "0.0045" << true;
        QTest::newRow("exponent cell") << "< 1e21"
                                       << "1.00000000000000000000e20"
                                       << "< 1e21"
                                       << "1e20" << true;
        QTest::newRow("negative range keeps") << "-123456789012345678901 - -5"
                                              << "-10"
                                              << "-12345 - -5"
                                              << "-10" << true;
        // The dash between the spaces separates the bounds, the others are signs. -0.5 is greater
        // than the upper bound -5 and so falls outside, while -10 in the row before lies inside.
        QTest::newRow("negative range hides") << "-123456789012345678901 - -5"
                                              << "-0.5"
                                              << "-12345 - -5"
                                              << "-0.5" << false;
        // The two numbers differ by 1, but doubles of this size are 16384 apart, so both would
        // round to the same double and <= would keep the row. Only an exact comparison hides it,
        // as 12346 against 12345 does.
        QTest::newRow("last digit decides") << "<= 123456789012345678900"
                                            << "123456789012345678901"
                                            << "<= 12345"
                                            << "12346" << false;
        QTest::newRow("negative zero is zero") << ">= 0"
                                               << "-0.00000000000000000000"
                                               << ">= 0"
                                               << "-0" << true;
        // The trailing x makes the whole text no number, so the digits before it must not count as
        // a value above 0.
        QTest::newRow("not a number") << "> 0"
                                      << "12345678901234567890x"
                                      << "> 0"
                                      << "1x" << false;
    }
    void longAndShortRoadsAgree()
    {
        QFETCH(QString, longPattern);
        QFETCH(QString, longCell);
        QFETCH(QString, shortPattern);
        QFETCH(QString, shortCell);
        QFETCH(bool, kept);
        // These two checks guard the table: 16 characters still count as short, and one long text,
        // pattern or cell, is enough to make the other pair long.
        QVERIFY(shortPattern.size() <= 16 && shortCell.size() <= 16);
        QVERIFY(longPattern.size() > 16 || longCell.size() > 16);
        QCOMPARE(keeps(shortPattern, shortCell), kept);
        QCOMPARE(keeps(longPattern, longCell), kept);
    }
};

QTEST_MAIN(TestLongNumberFilters)
#include "test_long_number_filters.moc"
