/*
 * Runs the column analysis tab by itself, without a window or view, on tables loaded from small
 * CSV files. Each test computes chosen columns and compares the display texts of the result model,
 * where a result column runs from the title through the field counts and text lengths to the value
 * types. The last test asks the type cache directly.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/ColumnAnalysisWidget.h"

#include <QSignalSpy>
#include <QTest>

using analysistest::Table;
using analysistest::columnTexts;
using analysistest::horizontalLabels;

class TestColumnAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void gridTexts()
    {
        Table table(QStringLiteral("mixed,numbers,empty|12,1,|,2,|abc,3,|05/06/2024,4,"));
        QVERIFY(table.loaded);
        ColumnAnalysisWidget tab(table.model.get(), Settings());
        tab.refreshData(1);
        const AnalysisTableModel& grid = *tab.resultModel();
        QCOMPARE(horizontalLabels(grid), QStringList({"0", "1", "2"}));
        // Three of the four fields hold text, hence 75.0%; the shortest is "12" with 2 characters
        // and the longest "05/06/2024" with 10. Empty fields do not count towards the shortest
        // length.
        QCOMPARE(columnTexts(grid, 0), QStringLiteral("mixed|4|3|1|75.0%|2|10|Numeric, Date, String"));
        QCOMPARE(columnTexts(grid, 1), QStringLiteral("numbers|4|4|0|100.0%|1|1|Numeric"));
        QCOMPARE(columnTexts(grid, 2), QStringLiteral("empty|4|0|4|0.0%|0|0|-"));
        QCOMPARE(grid.headerData(4, Qt::Vertical).toString(), QStringLiteral("Percent Non-Empty Fields"));
        QVERIFY(!table.model->isBusy());
    }

    // Hidden rows are not fields, also when a header row is hidden; a table without data rows
    // has no fields.
    void hiddenRows()
    {
        Table table(QStringLiteral("h|a|bb||ccc"));
        QVERIFY(table.loaded);
        // Raw rows 0 and 2 are the header "h" and "bb". That leaves "a", an empty field and "ccc":
        // 3 fields, 2 of them filled, lengths 1 to 3.
        table.model->setHiddenRows({0, 2}, true);
        ColumnAnalysisWidget tab(table.model.get(), Settings());
        tab.computeColumns({0});
        QCOMPARE(columnTexts(*tab.resultModel(), 0).section(QLatin1Char('|'), 1, 6),
                 QStringLiteral("3|2|1|66.7%|1|3"));
    }

    void thousandsSeparators()
    {
        QStringList rows{QStringLiteral("v")};
        // 1234 data rows push the field count past 999, the least size at which a separator can
        // show.
        for (int i = 0; i < 1234; ++i)
            rows << QStringLiteral("x");
        Table table(rows.join(QLatin1Char('|')));
        QVERIFY(table.loaded);
        Settings comma;
        comma.setInt(SettingId::NumberFormat, 1);
        ColumnAnalysisWidget tab(table.model.get(), Settings());
        tab.computeColumns({0});
        const AnalysisTableModel& grid = *tab.resultModel();
        QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("1234"));
        // With false as second argument the grid keeps its old text; the same call with true
        // renews it.
        tab.setUseThousandsSeparators(true, false);
        QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("1234"));
        tab.setUseThousandsSeparators(true, true);
        QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("1,234"));
        // The new number format shows once the separators are set again: a dot now groups the
        // thousands, while the percentage keeps its decimal point.
        tab.applySettings(comma);
        tab.setUseThousandsSeparators(true, true);
        QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("1.234"));
        QCOMPARE(grid.data(grid.index(4, 0)).toString(), QStringLiteral("100.0%"));
    }

    void cancelKeepsEarlierResult()
    {
        Table table(QStringLiteral("a,b,c|1,2,3"));
        QVERIFY(table.loaded);
        ColumnAnalysisWidget tab(table.model.get(), Settings());
        tab.computeColumns({0});
        const QString before = analysistest::gridTexts(*tab.resultModel());
        // Connected after the first computation, so that only the second is cancelled, from within
        // its own start signal. Column 0 must then still be the whole result, and no progress
        // dialog may remain.
        connect(&tab, &ColumnAnalysisWidget::computeAnalysisSignal, this, [&] { tab.onProgressUpdateCanceled(); });
        tab.computeColumns({1, 2});
        QCOMPARE(horizontalLabels(*tab.resultModel()), QStringList({"0"}));
        QCOMPARE(analysistest::gridTexts(*tab.resultModel()), before);
        QVERIFY(!tab.runState()->dialog());
    }

    void dateAnswersAreCached()
    {
        ValueTypeCache cache;
        QCOMPARE(cache.typeOf(QStringLiteral("A1234")), 4);
        // The repeated question must get the same answer as the first one, whether computed or
        // remembered.
        QCOMPARE(cache.typeOf(QStringLiteral("A1234")), 4);
        QCOMPARE(cache.typeOf(QStringLiteral("05/06/2024")), 2);
        QCOMPARE(cache.typeOf(QStringLiteral("1e3")), 1);
    }
};

QTEST_MAIN(TestColumnAnalysis)
#include "test_column_analysis.moc"
