// The chart's side panel and its column lists: what each control emits, the dataset lists with
// moves and drops, the histogram's bins and the range fields.
#include "chart_fixture.h"

#include "charts/ChartControlsWidget.h"
#include "charts/ColumnListWidgets.h"
#include "widgets/ToggleButton.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Builds a scatter configuration with fixed axis ranges, so a test only has to name the table
// columns, counted from 0, for X and Y.
ChartConfiguration scatterOf(int x, std::vector<int> ys)
{
    ChartConfiguration c;
    c.x_column = x;
    c.y_columns = std::move(ys);
    c.scatter_x = ChartAxisConfig{0, 10, 0, 10, QString(), false, false, false};
    // Both Y limits carry more digits than a short range field holds, so a limit read back from
    // rounded text would not compare equal to them.
    c.scatter_y = ChartAxisConfig{0.123456, 9.87654, 0, 10, QString(), false, false, false};
    return c;
}

// The last emitted configuration and its recompute flag.
std::pair<ChartConfiguration, bool> lastChange(QSignalSpy& spy)
{
    // Takes the newest emission off the spy and leaves older ones in place. The spy must hold at
    // least one, since takeLast() on an empty list is not allowed.
    const QList<QVariant> args = spy.takeLast();
    return {args.at(0).value<ChartConfiguration>(), args.at(1).toBool()};
}

} // namespace

// Each panel test sets its configuration before attaching the spy, then works a control and reads
// the newest emission through lastChange(). Controls are looked up by their label text and cast to
// the expected class.
class TestChartControls : public QObject
{
    Q_OBJECT

private slots:
    void recomputeFlags()
    {
        // The panel gets only a raw pointer to the model, so the table is declared first and
        // outlives it. The headers of this grid supply the column names checked at the end.
        auto table = charttest::loadTable(charttest::xyzGrid());
        ChartControlsWidget panel(table.model.get(), nullptr);
        panel.setConfiguration(scatterOf(0, {1, 2}));
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        // The static_cast is not checked at run time, so the label has to belong to a control of
        // exactly this kind.
        static_cast<ToggleButton*>(panel.control(QStringLiteral("Show Legend")))->setChecked(true);
        auto [c, recompute] = lastChange(spy);
        QVERIFY(c.show_legend);
        QVERIFY(!recompute);
        auto* title = static_cast<QLineEdit*>(panel.control(QStringLiteral("Title:")));
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("T"));
        std::tie(c, recompute) = lastChange(spy);
        QCOMPARE(c.title, QStringLiteral("T"));
        QVERIFY(!recompute);
        static_cast<QDoubleSpinBox*>(panel.control(QStringLiteral("X Max:")))->setValue(8);
        std::tie(c, recompute) = lastChange(spy);
        QCOMPARE(c.scatter_x.max, 8.0);
        // A new X limit arrives with the flag set, whereas the legend and title changes above
        // arrive with it clear.
        QVERIFY(recompute);
        // The grid switch keeps the stored Y range exactly, beyond what the fields show.
        static_cast<ToggleButton*>(panel.control(QStringLiteral("Y Grid")))->setChecked(true);
        std::tie(c, recompute) = lastChange(spy);
        QVERIFY(c.scatter_y.show_grid);
        QCOMPARE(c.scatter_y.min, 0.123456);
        QCOMPARE(c.scatter_y.max, 9.87654);
        QVERIFY(!recompute);
        QCOMPARE(panel.xList()->rowCount(), 1);
        // Rows follow the order of y_columns, {1, 2}, so row 1 stands for table column 2, headed
        // Z. Cell 1 of a row shows the name and keeps the column number under Qt::UserRole.
        QCOMPARE(panel.yList()->item(1, 1)->text(), QStringLiteral("Z"));
        QCOMPARE(panel.yList()->item(1, 1)->data(Qt::UserRole).toInt(), 2);
    }

    void switchingToHistogram()
    {
        ChartControlsWidget panel;
        ChartConfiguration c = scatterOf(0, {1, 2});
        // Hidden entries are positions in the column list, not column numbers: position 1 of {1,
        // 2} is column 2. In the histogram's list {0, 1, 2} that same column sits at position 2,
        // hence the {2} expected below.
        c.hidden_y = {1};
        panel.setConfiguration(c);
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        static_cast<QRadioButton*>(panel.control(QStringLiteral("Histogram")))->click();
        auto [h, recompute] = lastChange(spy);
        QVERIFY(recompute);
        QCOMPARE(h.chart_type, int(HistogramChart));
        // The X column comes first and the Y columns follow in their order.
        QCOMPARE(h.histogram_columns, (std::vector<int>{0, 1, 2}));
        QCOMPARE(h.hidden_histogram, std::vector<int>{2});
        // Back in a histogram, the lists come from the Data list; a second switch keeps them.
        h.histogram_x = ChartAxisConfig{0, 1e9, 0, 1e9, QString(), false, false, false};
        panel.setConfiguration(h);
        // The panel is never shown here, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the list would appear if the panel did.
        QVERIFY(panel.dataList()->isVisibleTo(&panel));
        QVERIFY(!panel.xList()->isVisibleTo(&panel));
        static_cast<QDoubleSpinBox*>(panel.control(QStringLiteral("Bin Width:")))->setValue(0.01);
        std::tie(h, recompute) = lastChange(spy);
        // A range of 1e9 cut into bins of 0.01 would need 1e11 bins. The count stops at 1000,
        // while the width stays as typed.
        QCOMPARE(h.bin_count, 1000);
        QCOMPARE(h.bin_width, 0.01);
        h.histogram_x = ChartAxisConfig{0, 20, 0, 20, QString(), false, false, false};
        h.default_bin_count = 10;
        panel.setConfiguration(h);
        static_cast<QPushButton*>(panel.control(QStringLiteral("Default")))->click();
        std::tie(h, recompute) = lastChange(spy);
        // The default takes its count from default_bin_count and derives the width from the range:
        // 20 / 10 = 2.0.
        QCOMPARE(h.bin_count, 10);
        QCOMPARE(h.bin_width, 2.0);
        QCOMPARE(h.histogram_columns, (std::vector<int>{0, 1, 2}));
    }

    void pieSwitchRebuilds()
    {
        ChartControlsWidget panel;
        ChartConfiguration c = scatterOf(0, {1});
        c.chart_type = PieChart;
        panel.setConfiguration(c);
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        static_cast<ToggleButton*>(panel.control(QStringLiteral("Show Value")))->setChecked(true);
        auto [p, recompute] = lastChange(spy);
        QVERIFY(p.pie_show_value);
        // Unlike the legend switch on a scatter chart, showing values on a pie sets the flag.
        QVERIFY(recompute);
        // A pie has no axes, so the range and tick controls are disabled.
        QVERIFY(!panel.control(QStringLiteral("Y Min:"))->isEnabled());
        QVERIFY(!panel.control(QStringLiteral("X Tick"))->isEnabled());
    }

    void dataPointsSuppressed()
    {
        ChartControlsWidget panel;
        ChartConfiguration c = scatterOf(0, {1});
        c.chart_type = LineChart;
        // With points not allowed, what is shown (line_show_points) and what the user chose
        // (line_show_points_choice) differ on purpose, so the test can tell them apart.
        c.points_allowed = false;
        c.line_show_points = false;
        c.line_show_points_choice = true;
        panel.setConfiguration(c);
        auto* points = static_cast<ToggleButton*>(panel.control(QStringLiteral("Show Data Points")));
        QVERIFY(!points->isEnabled());
        QVERIFY(!points->isChecked());
        QCOMPARE(points->toolTip(), QStringLiteral("Too many data points to display efficiently."));
        // The disabled button is unchecked, so the choice cannot be read from it. It has to be
        // carried over from the configuration that was set, or the user's setting would be lost.
        QVERIFY(panel.configurationFromControls(true).line_show_points_choice);
    }

    void columnRowsMove()
    {
        ChartControlsWidget panel;
        panel.setConfiguration(scatterOf(0, {1}));
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        // A second column for the X list pushes the first to the end of the Y list.
        panel.addColumnRow(panel.xList(), QStringLiteral("C"), 2, true, 0);
        QCOMPARE(panel.xList()->rowCount(), 1);
        QCOMPARE(panel.xList()->item(0, 1)->data(Qt::UserRole).toInt(), 2);
        QCOMPARE(panel.yList()->rowCount(), 2);
        QCOMPARE(panel.yList()->item(1, 1)->data(Qt::UserRole).toInt(), 0);
        // The Y list holds columns {1, 0} at this point; moving row 1 to row 0 turns it into {0,
        // 1}.
        panel.moveColumnRow(panel.yList(), 1, panel.yList(), 0);
        auto [c, recompute] = lastChange(spy);
        QCOMPARE(c.y_columns, (std::vector<int>{0, 1}));
        QVERIFY(recompute);
        // Unchecking a row hides its dataset; the delete button removes it.
        static_cast<QCheckBox*>(panel.yList()->cellWidget(0, 0))->setChecked(false);
        std::tie(c, recompute) = lastChange(spy);
        QCOMPARE(c.hidden_y, std::vector<int>{0});
        // Cell 0 of a row holds the check box and cell 2 the delete button. Row 1 is column 1, so
        // only column 0 remains.
        static_cast<QPushButton*>(panel.yList()->cellWidget(1, 2))->click();
        std::tie(c, recompute) = lastChange(spy);
        QCOMPARE(c.y_columns, std::vector<int>{0});
    }

    void dropsAndDragLines()
    {
        QWidget panel;
        auto* group = new QWidget(&panel);
        auto* list = new ColumnListTableWidget(170, group);
        panel.resize(400, 300);
        // The group's offset makes the list's coordinates differ from the panel's, so a line
        // position that was not mapped up to the panel would fail the comparison below.
        group->setGeometry(10, 20, 200, 200);
        list->setGeometry(0, 0, 170, 150);
        list->setRowCount(2);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy moves(list, &ColumnListTableWidget::dragMoveSignal);
        int drops = 0;
        QObject::connect(list, &ColumnListTableWidget::itemDroppedSignal, list, [&drops](QDropEvent*) { ++drops; });
        QMimeData data;
        data.setData(QLatin1String(kColumnListMime), "1");
        // Entering makes the list the drag's target, as a real drag does.
        QDragEnterEvent enter(QPoint(20, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A scroll area receives drag and drop events through its viewport, so they are sent there
        // and not to the list itself.
        QApplication::sendEvent(list->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(list->dropHighlight()->isVisible());
        // Below the last row: the line is at the bottom of the last row, in the panel's coordinates.
        QDragMoveEvent move(QPoint(20, 120), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QCOMPARE(moves.count(), 1);
        const QPoint lineStart = moves.first().at(1).toPoint();
        // The two rows end at y = 40 in the list, well above the drag at y = 120. With the group
        // at (10, 20) that point is (10, 60) in the panel.
        QCOMPARE(lineStart, list->mapTo(&panel, QPoint(0, 40)));
        QVERIFY(moves.first().at(3).toBool());
        // The same move is sent again with only this setting changed, so the signal's last checked
        // argument turns from true to false because of it alone.
        list->setSingleRow(true);
        QApplication::sendEvent(list->viewport(), &move);
        QVERIFY(!moves.last().at(3).toBool());
        QDropEvent ours(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &ours);
        QCOMPARE(drops, 1);
        // Data without the list's format is refused on entering.
        QMimeData other;
        other.setText(QStringLiteral("x"));
        QDragEnterEvent foreign(QPoint(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &foreign);
        QVERIFY(!foreign.isAccepted());
    }

    // A row dropped on another list moves there through the panel's drop handling; the drop
    // names no source (as a drop from another window does not), so the list that started the
    // drag stands in. Something else dropped changes nothing.
    void dropMovesRowsBetweenLists()
    {
        auto table = charttest::loadTable(charttest::xyzGrid());
        ChartControlsWidget panel(table.model.get(), nullptr);
        panel.setConfiguration(scatterOf(0, {1, 2}));
        panel.resize(900, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* overlay = qobject_cast<OverlayWidget*>(panel.control(QStringLiteral("Overlay")));
        QVERIFY(overlay);
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        // Emitting the signal stands in for a real drag, whose QDrag::exec() would block the test
        // until the drop. It has to come before the drop, because the panel learns the source list
        // from it.
        emit panel.yList()->dragStartedSignal(QStringLiteral("Z"));
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->dragText, QStringLiteral("Z"));
        QMimeData data;
        // Z is row 1 of the Y list, whereas table column 1 is Y.
        data.setData(QLatin1String(kColumnListMime), "1");
        QDropEvent onX(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!onX.source());
        // The event lives on the stack and its accepted state is read right after the emit, so the
        // panel must handle the signal directly, not through a queued connection.
        emit panel.xList()->itemDroppedSignal(&onX);
        QVERIFY(onX.isAccepted());
        QVERIFY(overlay->isHidden());
        // The X list holds one column: the one it held goes to the end of the Y list.
        QCOMPARE(panel.xList()->item(0, 1)->text(), QStringLiteral("Z"));
        QCOMPARE(panel.yList()->rowCount(), 2);
        QCOMPARE(panel.yList()->item(1, 1)->text(), QStringLiteral("X"));
        auto [c, recompute] = lastChange(spy);
        QCOMPARE(c.x_column, 2);
        // From X = 0 and Y = {1, 2}, column 2 leaves the Y list for X and the displaced 0 is
        // appended, giving {1, 0}.
        QCOMPARE(c.y_columns, (std::vector<int>{1, 0}));
        QVERIFY(recompute);

        // Emptied so that the count of 0 below covers the refused drop alone.
        spy.clear();
        emit panel.yList()->dragStartedSignal(QStringLiteral("Y"));
        QMimeData other;
        // The text matches the payload of the accepted drop, so only the data format sets the two
        // apart.
        other.setText(QStringLiteral("1"));
        QDropEvent foreign(QPointF(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
        emit panel.xList()->itemDroppedSignal(&foreign);
        QVERIFY(!foreign.isAccepted());
        // A refused drop still ends the drag, so the overlay must go away here too.
        QVERIFY(overlay->isHidden());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(panel.xList()->item(0, 1)->text(), QStringLiteral("Z"));
    }

    void spinBoxTexts()
    {
        SignificantFigureSpinBox spin;
        // The fixed locale keeps the decimal point and the thousands comma independent of the
        // machine's settings.
        spin.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        spin.setDecimals(2);
        spin.setSingleStep(0.1);
        QCOMPARE(spin.textFromValue(0.30000000000000004), QStringLiteral("0.30"));
        QCOMPARE(spin.textFromValue(std::nan("")), QStringLiteral("-"));
        QCOMPARE(spin.textFromValue(-INFINITY), QStringLiteral("-Inf"));
        spin.setDecimals(0);
        spin.setSingleStep(1);
        // Rounding to whole numbers alone would give 123,457; the text keeps five significant
        // figures, so the last digit becomes 0.
        QCOMPARE(spin.textFromValue(123456.7), QStringLiteral("123,460"));
    }

    void dateRangeFields()
    {
        ChartControlsWidget panel;
        ChartConfiguration c = scatterOf(0, {1});
        c.x_is_datetime = true;
        c.datetime_format = QStringLiteral("yyyy-MM-dd");
        // Axis values count units of datetime_unit_ms from this offset, here days from 1 January
        // 2024, midnight UTC.
        c.datetime_offset_ms = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        c.datetime_unit_ms = 86400000.0;
        c.scatter_x.min = 0;
        c.scatter_x.max = 2;
        panel.setConfiguration(c);
        auto* maxDate = static_cast<QDateTimeEdit*>(panel.control(QStringLiteral("X Max date")));
        // Offset plus 2 days is 3 January. Shown in local time west of Greenwich, the same instant
        // would still be 2 January.
        QCOMPARE(maxDate->date(), QDate(2024, 1, 3));
        QSignalSpy spy(&panel, &ChartControlsWidget::configChangedSignal);
        maxDate->setDate(QDate(2024, 1, 5));
        const auto [next, recompute] = lastChange(spy);
        // The way back: 5 January lies 4 days after the offset, so the stored limit is 4.0 and not
        // a timestamp.
        QCOMPARE(next.scatter_x.max, 4.0);
        QVERIFY(recompute);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestChartControls)
#include "test_chart_controls.moc"
