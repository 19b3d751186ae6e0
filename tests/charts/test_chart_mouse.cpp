// Zooming, panning, fitting and the hover read-out with the mouse and the wheel, and the
// context menu, on a chart whose changes are handed back as the tab does.
#include "charts/Chart.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

// The chart inside a window, its changes applied back as the tab applies them.
struct HostedChart
{
    // The window is declared before the chart, because the chart's initialiser takes its address
    // as parent. As the parent it also deletes the chart, so nothing here frees it.
    QWidget window;
    Chart* chart = new Chart(&window);
    int changes = 0;

    explicit HostedChart(int kind = ScatterChart)
    {
        window.resize(620, 440);
        chart->setGeometry(0, 0, 600, 420);
        ChartConfiguration c;
        c.chart_type = kind;
        c.currentXAxis().min = 0;
        c.currentXAxis().max = 100;
        c.currentYAxis().min = 0;
        c.currentYAxis().max = 50;
        c.currentXAxis().default_min = 0;
        c.currentXAxis().default_max = 100;
        chart->setConfiguration(c);
        // The chart only announces a new configuration; this handler is what puts it into effect.
        // The connection is direct, so once a sent event returns the ranges are already the new
        // ones and a test can read them without running an event loop.
        QObject::connect(chart, &Chart::configurationChanged, chart, [this](ChartConfiguration next) {
            ++changes;
            chart->setConfiguration(next);
        });
        chart->updateLayout();
    }
    const ChartAxisConfig& x() const { return chart->configuration().currentXAxis(); }
    const ChartAxisConfig& y() const { return chart->configuration().currentYAxis(); }

    // For a move, button is NoButton and buttons holds what is pressed; for a release, buttons no
    // longer contains the released button.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(pos), chart->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
        QApplication::sendEvent(chart, &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Returns whether the event was accepted, which is how the tests tell a wheel turn the chart
    // takes from one it leaves to others.
    bool wheel(QPoint pos, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(QPointF(pos), chart->mapToGlobal(QPointF(pos)), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // Qt events start out accepted, so the flag is cleared first; otherwise an unhandled turn
        // would look like a handled one.
        event.ignore();
        QApplication::sendEvent(chart, &event);
        return event.isAccepted();
    }
};

} // namespace

// Each test builds its own HostedChart, so no range, zoomed flag or change count carries over.
class TestChartMouse : public QObject
{
    Q_OBJECT

private slots:
    void wheelZoomsAroundTheMouse()
    {
        HostedChart h;
        const QPoint centre = h.chart->plotArea().center();
        const QPointF anchor = h.chart->pixelToData(centre);
        QVERIFY(h.wheel(centre, QPoint(0, 120)));
        // One step in keeps nine tenths of each span: 100 becomes 90 and 50 becomes 45.
        QVERIFY(std::abs((h.x().max - h.x().min) - 90) < 1e-9);
        QVERIFY(std::abs((h.y().max - h.y().min) - 45) < 1e-9);
        // The tolerance is about one pixel: 100 units across a plot some 520 pixels wide are 0.19
        // each.
        QVERIFY(std::abs(h.chart->pixelToData(centre).x() - anchor.x()) < 0.2);
        QVERIFY(h.x().zoomed && h.y().zoomed);
        // Out with one step, whatever the delta's size; Shift only Y; Ctrl is not ours.
        QVERIFY(h.wheel(centre, QPoint(0, -480)));
        // A step out multiplies by 1.1, so 90 becomes 99, although -480 is four notches of 120.
        QVERIFY(std::abs((h.x().max - h.x().min) - 99) < 1e-9);
        const double xSpan = h.x().max - h.x().min;
        QVERIFY(h.wheel(centre, QPoint(0, 120), Qt::ShiftModifier));
        QCOMPARE(h.x().max - h.x().min, xSpan);
        const int before = h.changes;
        QVERIFY(!h.wheel(centre, QPoint(0, 120), Qt::ControlModifier));
        // A zero delta is accepted but must not report a change, while the Ctrl turn above is left
        // unaccepted; the count covers both.
        QVERIFY(h.wheel(centre, QPoint(0, 0)));
        QCOMPARE(h.changes, before);
        // This point lies in the margin outside the plot area, where the wheel is not taken.
        QVERIFY(!h.wheel(QPoint(2, 2), QPoint(0, 120)));
    }

    void barsKeepStandingOnZero()
    {
        HostedChart h(BarChart);
        const QPoint centre = h.chart->plotArea().center();
        h.wheel(centre, QPoint(0, 120));
        QCOMPARE(h.y().min, 0.0);
        QVERIFY(std::abs(h.y().max - 45) < 1e-9);
        // Dragging up keeps the minimum at 0 and stretches the maximum.
        h.drag(centre, centre + QPoint(0, -40), Qt::NoModifier);
        QCOMPARE(h.y().min, 0.0);
        // Panning upward moves the shown range down; with the minimum held at 0, only the maximum
        // falls.
        QVERIFY(h.y().max < 45);
    }

    void rubberBandZoom()
    {
        HostedChart h;
        const QRect r = h.chart->plotArea();
        const QPoint from = r.topLeft() + QPoint(r.width() / 4, r.height() / 4);
        const QPoint to = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
        // Both corners are converted before the drag, since the zoom changes the mapping from
        // pixels to data.
        const QPointF a = h.chart->pixelToData(from), b = h.chart->pixelToData(to);
        h.drag(from, to, Qt::ControlModifier);
        QCOMPARE(h.x().min, a.x());
        QCOMPARE(h.x().max, b.x());
        // Pixel rows grow downward, so the lower corner gives the Y minimum: the band from a
        // quarter to half of the plot shows about 25 to 50 in X and 25 to 37.5 in Y.
        QCOMPARE(h.y().min, b.y());
        QCOMPARE(h.y().max, a.y());
        QVERIFY(h.x().zoomed && h.y().zoomed);
        // A Ctrl-click without moving changes nothing; Ctrl+Alt zooms X only.
        const int before = h.changes;
        h.drag(to, to + QPoint(2, 2), Qt::ControlModifier);
        QCOMPARE(h.changes, before);
        const double yMin = h.y().min, yMax = h.y().max;
        h.drag(from, from + QPoint(60, 2), Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(h.y().min, yMin);
        QCOMPARE(h.y().max, yMax);
    }

    void panFollowsTheMouse()
    {
        HostedChart h;
        const QPoint centre = h.chart->plotArea().center();
        const QPointF start = h.chart->pixelToData(centre);
        h.drag(centre, centre + QPoint(60, 0), Qt::NoModifier);
        // The value grabbed at the press must lie under the mouse at the release, read through the
        // new mapping.
        const QPointF moved = h.chart->pixelToData(centre + QPoint(60, 0));
        QVERIFY(std::abs(moved.x() - start.x()) < 1e-9);
        QVERIFY(h.x().zoomed && h.y().zoomed);
        // Alt pans X only: the Y range stays, its flag too.
        HostedChart alt;
        // The drag is purely vertical, so any movement leaking into Y would show, and X is flagged
        // as zoomed even though the mouse did not move sideways.
        alt.drag(centre, centre + QPoint(0, 60), Qt::AltModifier);
        QCOMPARE(alt.y().min, 0.0);
        QVERIFY(!alt.y().zoomed);
        QVERIFY(alt.x().zoomed);
    }

    void doubleClickFits()
    {
        HostedChart h;
        h.chart->setXYData({QStringLiteral("A")}, {1, 10}, {{2, 20}});
        // Zooming first sets the zoomed flags, so the double-click has something to clear.
        h.wheel(h.chart->plotArea().center(), QPoint(0, 120));
        h.mouse(QEvent::MouseButtonDblClick, h.chart->plotArea().center(), Qt::LeftButton, Qt::LeftButton);
        // The fit adds 5 % of the data's span at each end: X 1 to 10 gives 0.45, Y 2 to 20 gives
        // 0.9.
        QCOMPARE(h.x().min, 1 - 0.45);
        QCOMPARE(h.x().max, 10 + 0.45);
        QVERIFY(std::abs(h.y().min - (2 - 0.9)) < 1e-9);
        QVERIFY(!h.x().zoomed && !h.y().zoomed);
        HostedChart empty;
        empty.mouse(QEvent::MouseButtonDblClick, empty.chart->plotArea().center(), Qt::LeftButton, Qt::LeftButton);
        // Without data the fit falls back to 0 to 10 on both axes, not to the default X maximum of
        // 100.
        QCOMPARE(empty.x().min, 0.0);
        QCOMPARE(empty.x().max, 10.0);
        QCOMPARE(empty.y().max, 10.0);
    }

    void hoverFollowsTheMiddleButton()
    {
        HostedChart h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        const QPoint centre = h.chart->plotArea().center();
        h.mouse(QEvent::MouseButtonPress, centre, Qt::MiddleButton, Qt::MiddleButton);
        QVERIFY(h.chart->isHoverActive());
        QVERIFY(h.chart->hasMouseTracking());
        // The box stands right of the mouse, dark over the chart's light background.
        const QImage shown = h.chart->grab().toImage();
        const QColor inBox = shown.pixelColor(centre + QPoint(14, 0));
        QVERIFY2(inBox.lightness() < 120, qPrintable(inBox.name()));
        QCOMPARE(h.chart->readoutAt(centre).title, QStringLiteral("No nearby points."));
        // Leaving the plot ends the read-out, and coming back with the button still held does not
        // resume it.
        h.mouse(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::MiddleButton);
        QVERIFY(!h.chart->isHoverActive());
        QVERIFY(!h.chart->hasMouseTracking());
        h.mouse(QEvent::MouseMove, centre, Qt::NoButton, Qt::MiddleButton);
        QVERIFY(!h.chart->isHoverActive());
    }

    void contextMenuToggles()
    {
        HostedChart h;
        h.chart->setXYData({QStringLiteral("A")}, {1, 10}, {{2, 20}});
        // The menu has no parent, so the pointer owns it; its actions are used below and must not
        // outlive it.
        std::unique_ptr<QMenu> menu(h.chart->buildContextMenu(nullptr));
        const QList<QAction*> actions = menu->actions();
        // The entries are addressed by position from here on, so adding or moving one shifts the
        // indexes below.
        QCOMPARE(actions.size(), 8);
        QCOMPARE(actions[0]->text(), QStringLiteral("Reset Axes to Defaults"));
        QVERIFY(actions[3]->isCheckable() && !actions[3]->isChecked());
        h.chart->applyContextMenuChoice(actions[3]);
        QVERIFY(h.x().show_ticks);
        h.chart->applyContextMenuChoice(actions[7]);
        QVERIFY(h.chart->configuration().show_legend);
        // With data present the reset fits the data with its margin, giving 0.55 rather than the
        // default minimum of 0.
        h.chart->applyContextMenuChoice(actions[0]);
        QCOMPARE(h.x().min, 1 - 0.45);
        // A spy records only signals emitted after it is created, so both precede the choices.
        QSignalSpy save(h.chart, &Chart::requestSaveAsFile);
        QSignalSpy copy(h.chart, &Chart::requestCopyToClipboard);
        h.chart->applyContextMenuChoice(actions[1]);
        h.chart->applyContextMenuChoice(actions[2]);
        QCOMPARE(save.count(), 1);
        QCOMPARE(copy.count(), 1);
    }
};

QTEST_MAIN(TestChartMouse)
#include "test_chart_mouse.moc"
