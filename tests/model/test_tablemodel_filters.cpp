/*
 * Drives TableModel's row and column filters from small CSV files and checks which raw rows and
 * columns end up hidden. The tests call setFilters with a last argument that picks the worker
 * thread or the inline path, then read back both the filters' own hidden lists and the table's
 * combined hidden rows. The first tests need no file and check the matching and number-comparing
 * helpers directly. Later ones load a file first and set the header counts after that, because the
 * header count decides which rows a filter may hide. Cancelling, reloading, clearing and editing
 * during a run are covered as well.
 */
#include "support/ModelHelpers.h"

#include "core/FilterPattern.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace modeltest;

namespace {

// Reads the combined hidden set as raw row indices, whatever hid the rows. getRowsHiddenByFilters
// gives just the filters' share, so some tests compare the two.
std::vector<int> hiddenRowsOf(const TableModel& model)
{
    std::vector<int> out;
    model.tableData().getHiddenRows(&out);
    return out;
}

} // namespace

class TestTableModelFilters : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A header row and eight data rows: name, number.
    QString fixture()
    {
        // With the header as raw row 0, the names take raw rows 1 to 8: Marta is 1, Bob 2, Ada 4
        // and Arno 8. The expected index lists below depend on this order.
        const QString file = m_dir.filePath(QStringLiteral("people.csv"));
        writeFile(file, "name,n\nMarta,1\nBob,2\nKarl,3\nAda,4\nCarla,5\nbart,6\nEve,7\nArno,8\n");
        return file;
    }

private slots:
    void textMatching_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("one piece equals") << "abc" << false << "abc" << true;
        QTest::newRow("one piece, other case") << "abc" << false << "ABC" << true;
        QTest::newRow("one piece, case-sensitive") << "abc" << true << "ABC" << false;
        // Without a star the pattern has to cover the whole cell, so the extra letter in "abcd" is
        // enough to refuse it.
        QTest::newRow("one piece, longer cell") << "abc" << false << "abcd" << false;
        QTest::newRow("begins with") << "abc*" << false << "abcdef" << true;
        QTest::newRow("ends with") << "*abc" << false << "xxabc" << true;
        QTest::newRow("ends with, earlier occurrence") << "*abc" << false << "abcxabc" << false;
        QTest::newRow("a*c on abc") << "a*c" << false << "abc" << true;
        // The star may stand for no characters, so "ac" matches. "acb" in the next row fails
        // because the text must end with the "c".
        QTest::newRow("a*c on ac") << "a*c" << false << "ac" << true;
        QTest::newRow("a*c on acb") << "a*c" << false << "acb" << false;
        QTest::newRow("contains") << "*ar*" << false << "Marta" << true;
        QTest::newRow("alternatives") << "x|Bob" << false << "Bob" << true;
        // Both sides of "&" must hold: "Ada" contains an "a" but no "r". For "|" in the row above,
        // one matching side is enough.
        QTest::newRow("conjuncts") << "*a*&*r*" << false << "Ada" << false;
        QTest::newRow("negated") << "!Bob" << false << "Bob" << false;
        QTest::newRow("negated, other") << "!Bob" << false << "Eve" << true;
        QTest::newRow("greater") << "> 5" << false << "7" << true;
        QTest::newRow("greater, equal") << "> 5" << false << "5" << false;
        QTest::newRow("at most") << "<= 5" << false << "5" << true;
        // A number comparison on text that is no number gives no match instead of falling back to
        // comparing text.
        QTest::newRow("not a number") << "> 5" << false << "x" << false;
        // The leading "#" marks the rest as a regular expression, so its "^" and "$" act as
        // anchors and "." stands for the "o".
        QTest::newRow("regular expression") << "#^B.b$" << false << "Bob" << true;
    }
    void textMatching()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        TableModel model;
        FilterData f = columnFilter(0, pattern, caseSensitive);
        // Stops on an expression that did not compile, which could otherwise pass unnoticed in a
        // row that expects no match.
        if (f.isRegex)
            QVERIFY(f.regex.isValid());
        QCOMPARE(model.textMatchesFilter(f, text), matches);
    }

    void numberTerms()
    {
        TableModel model;
        // The bounds are given in falling order on purpose: 5, 7 and 10 must still be accepted, so
        // the order does not matter and both ends belong to the range.
        FilterTerm between{FilterTerm::Between, QStringLiteral("10"), QStringLiteral("5"), false};
        for (const char* text : {"5", "7", "10"}) {
            QString t = QString::fromLatin1(text);
            // Text and term are copied afresh for each call, so nothing one comparison does to its
            // arguments can reach the next.
            FilterTerm piece = between;
            QVERIFY2(model.compareNumberTerm(t, piece), text);
        }
        // 4 and 11 lie just outside the bounds; the empty text and the word are no numbers and
        // must be refused too.
        for (const char* text : {"4", "11", "", "seven"}) {
            QString t = QString::fromLatin1(text);
            FilterTerm piece = between;
            QVERIFY2(!model.compareNumberTerm(t, piece), text);
        }
        // Long numbers compare exactly as decimals; equal values agree.
        QString longText = QStringLiteral("0.00450000000000000000");
        FilterTerm atLeast{FilterTerm::AtLeast, QStringLiteral("4.5E-3"), QString(), false};
        QVERIFY(model.compareNumberTerm(longText, atLeast));
        // 0.0046 is larger than 4.5E-3, which is 0.0045, so Less has to refuse it despite the
        // different notation and the trailing zeros.
        QString bigger = QStringLiteral("0.00460000000000000000");
        FilterTerm less{FilterTerm::Less, QStringLiteral("4.5E-3"), QString(), false};
        QVERIFY(!model.compareNumberTerm(bigger, less));
    }

    void normalisedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The normal form has a sign, one digit before the point, at least one after it and a
        // signed exponent. For 123.45 the point moves two places left, giving +1.2345E+2.
        QTest::newRow("123.45") << "123.45" << "+1.2345E+2";
        QTest::newRow("1200") << "1200" << "+1.2E+3";
        QTest::newRow("-0.5") << "-0.5" << "-5.0E-1";
        QTest::newRow("7") << "7" << "+7.0E+0";
        // Zero has no leading non-zero digit to move the point to, so it keeps exponent 0 and gets
        // a plus sign.
        QTest::newRow("0") << "0" << "+0.0E+0";
        QTest::newRow("0.0045") << "0.0045" << "+4.5E-3";
        QTest::newRow("4.5E-3") << "4.5E-3" << "+4.5E-3";
        // An exponent already present is added to the shift: 45 becomes 4.5 with one place gained,
        // so e2 turns into E+3.
        QTest::newRow("45e2") << "45e2" << "+4.5E+3";
        QTest::newRow("already normal") << "-1.5E+7" << "-1.5E+7";
    }
    void normalisedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Rewrites its argument in place, which is why the same variable is compared afterwards.
        TableModel::normalizeNumberText(text);
        QCOMPARE(text, expected);
    }

    void columnFilterThreadedAndInlineAgree()
    {
        const QString file = fixture();
        for (const bool threaded : {false, true}) {
            TableModel model;
            auto tester = attachTester(model);
            QVERIFY(loadAndWait(model, file));
            // Keeps raw row 0 visible, although "name" does not contain "ar".
            model.num_header_rows = 1;
            // The spies must exist before setFilters runs, since they count just the signals sent
            // after their creation. One filter run must send each signal once.
            QSignalSpy context(&model, &TableModel::addContextSignal);
            QSignalSpy concealed(&model, &TableModel::concealedChangedSignal);
            model.setFilters({columnFilter(0, QStringLiteral("*ar*"))}, true, threaded);
            // Kept: the header, Marta, Karl, Carla, bart and Arno (case-insensitive).
            QCOMPARE(hiddenRowsOf(model), (std::vector<int>{2, 4, 7}));
            QCOMPARE(model.getRowsHiddenByFilters(), (std::vector<int>{2, 4, 7}));
            QCOMPARE(model.rowCountModel(), 6);
            QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("Marta"));
            QCOMPARE(context.count(), 1);
            QCOMPARE(concealed.count(), 1);
            QCOMPARE(model.getFilters().size(), std::size_t(1));

            // An exempt row stays; a row filter hides columns, never header columns.
            FilterData exempt = columnFilter(0, QStringLiteral("*ar*"));
            // Raw row 4 is Ada, which fails the pattern; being exempt, it drops out of the earlier
            // list 2, 4, 7 and leaves 2 and 7.
            exempt.exemptIndexes = {4};
            FilterData rowFilter;
            // Raw row 1 holds "Marta" and "1". Neither is "Bob", so both columns are hidden until
            // column 0 is made a header column below.
            rowFilter.location = Range(1, RangeKind::Row, IndexRaw);
            rowFilter.pattern = QStringLiteral("Bob");
            compileFilterPattern(rowFilter);
            model.setFilters({exempt, rowFilter}, true, threaded);
            QCOMPARE(hiddenRowsOf(model), (std::vector<int>{2, 7}));
            QCOMPARE(model.getColsHiddenByFilters(), (std::vector<int>{0, 1}));
            model.num_header_cols = 1;
            model.setFilters({exempt, rowFilter}, true, threaded);
            QCOMPARE(model.getColsHiddenByFilters(), (std::vector<int>{1}));
        }
    }

    // The two paths differ here: with column 0 hidden, the worker ignores its filter and hides
    // nothing, while the inline path still applies it. All nine rows count as data in this test,
    // so the inline run hides the eight that are not Bob.
    void workerSkipsFiltersOnHiddenColumns()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        model.setHiddenCols({0}, true);
        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, true, true);
        QVERIFY(model.getRowsHiddenByFilters().empty());
        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, true, false);
        QCOMPARE(model.getRowsHiddenByFilters().size(), std::size_t(8));
    }

    void cancelledThreadedRunLeavesTheModelAsBefore()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        model.num_header_rows = 1;
        model.setFilters({columnFilter(0, QStringLiteral("*ar*"))}, true, true);
        const std::vector<int> firstResult = hiddenRowsOf(model);

        // The user cancels as soon as the dialog shows.
        connect(&model, &TableModel::closeLauncherAggresivelySignal, &model, &TableModel::onProgressUpdateCanceled);
        QSignalSpy removed(&model, &TableModel::removeContextSignal);
        model.showProgressDialog(QStringLiteral("Applying Filters..."), {}, false);
        // Had this run completed, "> 4" would also have hidden Marta and Karl, whose numbers are 1
        // and 3, so comparing with the first result shows whether the cancel took effect.
        model.setFilters({columnFilter(0, QStringLiteral("*ar*")), columnFilter(1, QStringLiteral("> 4"))}, true, true);
        model.closeProgressDialog();
        QCOMPARE(model.getFilters().size(), std::size_t(1));
        QCOMPARE(model.getRowsHiddenByFilters(), firstResult);
        QCOMPARE(hiddenRowsOf(model), firstResult);
        QCOMPARE(removed.count(), 0);

        // The next rebuild still hides the first filter's rows.
        model.setHiddenRows({1}, true);
        // The manually hidden row 1 joins the filter's rows 2, 4 and 7, which shows the cancelled
        // run left the stored filter result intact.
        QCOMPARE(hiddenRowsOf(model), (std::vector<int>{1, 2, 4, 7}));
    }

    void loadAndClearDropStaleResults()
    {
        const QString file = fixture();
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, file));
        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, true, false);
        // Makes sure the filter hid something; otherwise the equal counts after the reloads would
        // prove nothing.
        QVERIFY(model.rowCountModel() < model.rowCountRaw());
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        QVERIFY(model.reloadWithDelimiter(QStringLiteral(";")));
        // Loading goes on after reloadWithDelimiter returns, so each reload has to finish before
        // the next one starts or the counts are read.
        QVERIFY(finished.wait(10000));
        QVERIFY(model.reloadWithDelimiter(QStringLiteral(",")));
        QVERIFY(finished.wait(10000));
        QCOMPARE(model.rowCountModel(), model.rowCountRaw());
        QVERIFY(model.getRowsHiddenByFilters().empty());

        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, true, false);
        // Hides a column by hand next to the filter, so that the clear has to undo both kinds of
        // hiding.
        model.setHiddenCols({1}, true);
        model.clearFiltersAndHiddenRanges();
        QCOMPARE(model.rowCountModel(), model.rowCountRaw());
        QCOMPARE(model.columnCountModel(), model.columnCountRaw());
        QVERIFY(model.getFilters().empty());
    }

    void switchedOffRanges()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        model.first_row_index = 1;
        // With the first row numbered 1, displayed 3 to 5 means raw 2 to 4. That switches off the
        // hiding of row 2 but leaves row 5 hidden.
        model.setHiddenRows({2, 5}, true);
        // Displayed numbers 3 to 5 are raw rows 2 to 4.
        model.setHiddenDisabledRows({{3, 5}}, true);
        QCOMPARE(hiddenRowsOf(model), (std::vector<int>{5}));
        // A huge switched-off range works without expanding it.
        model.setHiddenDisabledRows({{INT_MIN, 10000000}}, true);
        QVERIFY(hiddenRowsOf(model).empty());
        // After the first number changes, the same pairs name other rows.
        model.setHiddenDisabledRows({{3, 5}}, false);
        // The stored pairs are displayed numbers, turned into raw rows when the hidden rows are
        // rebuilt. Numbering from 0 makes 3 to 5 mean raw 3 to 5, so row 5 shows again and row 2
        // is hidden; applyHiddenRows has to come after the change.
        model.first_row_index = 0;
        model.applyHiddenRows(true);
        QCOMPARE(hiddenRowsOf(model), (std::vector<int>{2}));
    }

    void editsWaitForTheWorker()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        // Both flags start at the failing value, so the test also fails if the timer callback is
        // not run during the request.
        bool written = true;
        bool busyDuring = false;
        // Runs inside the request's local event loop.
        QTimer::singleShot(0, &model, [&] {
            busyDuring = model.isBusy();
            written = model.setData(model.index(1, 0), QStringLiteral("changed"));
        });
        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, true, true);
        QVERIFY(busyDuring);
        QVERIFY(!written);
        QVERIFY(!model.isBusy());
        QCOMPARE(model.dataRaw(model.index(1, 0)).toString(), QStringLiteral("Marta"));
    }

    void edgesOfSortedColumns()
    {
        const QString file = m_dir.filePath(QStringLiteral("keys.csv"));
        QVERIFY(writeFile(file, "k,v\nb,2\na,1\nb,1\na,1\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        model.num_header_rows = 1;
        // The call sorts the data rows itself, then gives the row where each group of equal keys
        // starts. Sorted, the two "a,1" rows are at 1 and 2, "b,1" at 3 and "b,2" at 4; passing
        // true adds the end, 5.
        QCOMPARE(model.getEdgeIndexesOfSortedColumns({0, 1}, true), (std::vector<int>{1, 3, 4, 5}));
        QCOMPARE(tableText(model), QStringLiteral("k,v|a,1|a,1|b,1|b,2"));

        const QString headerOnly = m_dir.filePath(QStringLiteral("header.csv"));
        QVERIFY(writeFile(headerOnly, "k,v\n"));
        QVERIFY(loadAndWait(model, headerOnly));
        // With no data rows the first edge is row 1, just past the header, and the added end mark
        // falls on the same row.
        QCOMPARE(model.getEdgeIndexesOfSortedColumns({0}, false), (std::vector<int>{1}));
        QCOMPARE(model.getEdgeIndexesOfSortedColumns({0}, true), (std::vector<int>{1, 1}));
    }

    void allNumbersAndFilteredRows()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        model.num_header_rows = 1;
        QVERIFY(model.isColumnAllNumbers(1));
        QVERIFY(!model.isColumnAllNumbers(0));
        // No data cells are left to contradict it, so even the column of names counts as all
        // numbers.
        model.num_header_rows = 9; // only header rows
        QVERIFY(model.isColumnAllNumbers(0));

        model.num_header_rows = 1;
        // The exempt list below contains every row but Bob's, raw row 2, so all nine rows were
        // still visible when computeFilteredRows ran. With the mismatches exempt, it has no rows
        // left to report.
        model.setFilters({columnFilter(0, QStringLiteral("Bob"))}, false, false);
        const RangeVector none = model.computeFilteredRows();
        QVERIFY(none.ranges.empty());
        // Every visible row that does not match becomes exempt (the header row too).
        QCOMPARE(model.getFilters().front().exemptIndexes, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
    }
};

// Supplies main(). The generated moc file is included after it because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestTableModelFilters)
#include "test_tablemodel_filters.moc"
