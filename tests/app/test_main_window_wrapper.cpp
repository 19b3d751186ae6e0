/*
 * Builds a MainWindowWrapper around a fake main window and checks how the frame places, resizes,
 * maximises and closes it. The frame speaks to its main window through FrameHooks; here the hooks
 * write into a Calls record, while a signal spy counts the reported closes, so a test acts on the
 * frame and then compares both. The hit testing and placement rules are free functions and are
 * checked with plain numbers, without a window. Tests that send mouse input through the window
 * handle show the frame first and wait until it is exposed, since the handle and the layout's
 * final sizes are needed by then.
 */
#include "app/MainWindowWrapper.h"
#include "app/WindowPlacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

// Lets FrameArea be stored in a QVariant, which the test table needs for the "area" column of
// hitTest_data().
Q_DECLARE_METATYPE(FrameArea)

namespace {

// The least window a frame can hold: a title bar with an icon, and a body that
// records the presses it receives.
struct FakeMainWindow
{
    // Nothing in this struct deletes the window. The frame becomes its parent, as
    // firstPlacementWithoutSavedGeometry() checks, and a Qt parent deletes its children.
    QWidget* window = new QWidget;
    QWidget* titleBar = new QWidget;
    QLabel* icon = new QLabel(QStringLiteral("Q"));
    QWidget* body = new QWidget;

    FakeMainWindow()
    {
        auto* barLayout = new QVBoxLayout(titleBar);
        barLayout->setContentsMargins(40, 0, 0, 0);
        // The fixed height tells the mouse tests where the bar ends: y = 16 is the middle of the
        // bar, y = 150 is well inside the body.
        titleBar->setFixedHeight(32);
        icon->setParent(titleBar);
        // The icon is placed by hand and not by the layout; it covers x from 4 to 27, within the
        // 40 pixels the bar's left margin keeps free.
        icon->setGeometry(4, 4, 24, 24);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(titleBar);
        // The stretch gives the body all height the bar leaves, 268 of 300 pixels in the default
        // frame.
        layout->addWidget(body, 1);
    }
};

struct Calls
{
    int close = 0;
    int closeFiles = 0;
    // The answer both close hooks give; false plays a user who cancels the question.
    bool allowClose = true;
    QList<bool> maximized;
    QList<QRect> normalGeometry;
    int configs = 0;
};

// The hooks hold a reference to calls, not a copy, so the record must outlive whatever frame
// receives them.
FrameHooks hooksFor(Calls& calls)
{
    FrameHooks hooks;
    hooks.close = [&calls] {
        ++calls.close;
        return calls.allowClose;
    };
    hooks.closeFiles = [&calls] {
        ++calls.closeFiles;
        return calls.allowClose;
    };
    hooks.setMaximized = [&calls](bool on) { calls.maximized.append(on); };
    hooks.setNormalGeometry = [&calls](QRect rect) { calls.normalGeometry.append(rect); };
    hooks.setConfig = [&calls](const MainWindowConfig&) { ++calls.configs; };
    return hooks;
}

// A frame around a fake main window whose hooks record their calls.
struct Frame
{
    // The order of these members matters. They are built from top to bottom, so the wrapper finds
    // the window and the record ready and the spy finds the wrapper; they are destroyed in
    // reverse, so the record is still there while the wrapper goes.
    FakeMainWindow main;
    Calls calls;
    MainWindowWrapper wrapper{main.window, main.titleBar, main.icon, hooksFor(calls)};
    QSignalSpy closed{&wrapper, &MainWindowWrapper::mainWindowClosedSignal};

    // Returns false if the window was not exposed in time; callers wrap it in QVERIFY so that no
    // mouse event goes to a window that is not up. The mouse positions in the tests assume the 400
    // x 300 default.
    bool show(const QRect& geometry = QRect(0, 0, 400, 300))
    {
        wrapper.setGeometry(geometry);
        wrapper.show();
        return QTest::qWaitForWindowExposed(&wrapper);
    }
};

} // namespace

class TestMainWindowWrapper : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<FrameArea>("area");
        const QRect window(QPoint(100, 100), QSize(800, 600)); // (100, 100) to (900, 700)
        // The point is 3 pixels from the left edge and 5 from the bottom, both within the band of
        // 8, so the two edges join into a corner.
        QTest::newRow("bottom left") << window << QPoint(103, 695) << FrameArea::BottomLeft;
        QTest::newRow("top left") << window << QPoint(103, 103) << FrameArea::TopLeft;
        QTest::newRow("top") << window << QPoint(500, 103) << FrameArea::Top;
        QTest::newRow("inside") << window << QPoint(500, 400) << FrameArea::Caption;
        QTest::newRow("right") << window << QPoint(897, 400) << FrameArea::Right;
        QTest::newRow("bottom right") << window << QPoint(899, 699) << FrameArea::BottomRight;
        // On the right the band covers x from 892 to 899: 900 - 892 is 8 and still counts. On the
        // left it covers 100 to 107, so both sides are 8 pixels wide.
        QTest::newRow("top right") << window << QPoint(892, 100) << FrameArea::TopRight;
        QTest::newRow("left") << window << QPoint(100, 400) << FrameArea::Left;
        QTest::newRow("bottom") << window << QPoint(500, 692) << FrameArea::Bottom;
        QTest::newRow("right edge is exclusive") << window << QPoint(900, 400) << FrameArea::Caption;
        QTest::newRow("inner edge of the band") << window << QPoint(108, 400) << FrameArea::Caption;
        // A point outside the window is Caption, not the nearest edge.
        QTest::newRow("above the top") << window << QPoint(500, 90) << FrameArea::Caption;
        // In a window 10 high, y = 5 lies in the top band and in the bottom band at once, so the
        // order in which the edges are tested decides.
        QTest::newRow("small: bottom wins over top") << QRect(0, 0, 100, 10) << QPoint(2, 5) << FrameArea::BottomLeft;
    }

    void hitTest()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, point);
        QFETCH(FrameArea, area);
        QCOMPARE(frameHitTest(window, point, 8), area);
    }

    void edgesAndCursors()
    {
        QCOMPARE(frameAreaEdges(FrameArea::BottomLeft), Qt::BottomEdge | Qt::LeftEdge);
        // A single edge is a plain enum value; it is wrapped because QCOMPARE needs the same type
        // on both sides.
        QCOMPARE(frameAreaEdges(FrameArea::Top), Qt::Edges(Qt::TopEdge));
        QCOMPARE(frameAreaEdges(FrameArea::Caption), Qt::Edges());
        // Opposite corners share a diagonal cursor: top right goes with bottom left, bottom right
        // with top left.
        QCOMPARE(frameAreaCursor(FrameArea::TopRight), Qt::SizeBDiagCursor);
        QCOMPARE(frameAreaCursor(FrameArea::BottomRight), Qt::SizeFDiagCursor);
        QCOMPARE(frameAreaCursor(FrameArea::Left), Qt::SizeHorCursor);
        QCOMPARE(frameAreaCursor(FrameArea::Caption), Qt::ArrowCursor);
    }

    void placementArithmetic()
    {
        // The figures fit a margin of 2% and a size of 95% by 92%, cut down to whole pixels: 38.4
        // becomes 38, 20.8 becomes 20, and 956.8 becomes 956.
        QCOMPARE(firstWindowPlacement(QRect(0, 0, 1920, 1040)), QRect(38, 20, 1824, 956));
        // The available area's origin is not added.
        QCOMPARE(firstWindowPlacement(QRect(1920, 40, 1920, 1040)), QRect(38, 20, 1824, 956));
        // The same 2% margin: 27.32 becomes 27 and 14.56 becomes 14.
        QCOMPARE(offscreenFallbackPosition(QRect(0, 0, 1366, 728)), QPoint(27, 14));
        QCOMPARE(centredLeft(100, 800, 600), 200);
        // The whole sum 2 * 100 + 800 - 801 is halved at once. Halving just the width difference
        // would turn -1 into 0 and give 100.
        QCOMPARE(centredLeft(100, 800, 801), 99); // 199 / 2 toward zero
        QCOMPARE(centredLeft(0, 100, 301), -100); // -201 / 2 toward zero
        // A partial overlap is enough: only the lower right quarter of this window lies on the
        // screen.
        QVERIFY(meetsAnyScreen(QRect(-50, -50, 100, 100), {QRect(0, 0, 800, 600)}));
        QVERIFY(!meetsAnyScreen(QRect(5000, 0, 100, 100), {QRect(0, 0, 800, 600), QRect(800, 0, 800, 600)}));
        // With no screens at all, nothing is met.
        QVERIFY(!meetsAnyScreen(QRect(0, 0, 10, 10), {}));
    }

    void firstPlacementWithoutSavedGeometry()
    {
        Frame frame;
        // The names bind to the members of Frame in the order they are declared there, so moving a
        // field in Frame changes what these names refer to.
        auto& [main, calls, wrapper, closed] = frame;
        // A default config carries no saved geometry, which is what selects the first placement.
        wrapper.restoreConfig(MainWindowConfig());
        const QRect available = QGuiApplication::screens().first()->availableGeometry();
        QCOMPARE(wrapper.geometry(), firstWindowPlacement(available));
        QCOMPARE(calls.configs, 1);
        QCOMPARE(wrapper.minimumSize(), QSize(300, 50));
        QVERIFY(wrapper.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(main.window->parentWidget(), &wrapper);
    }

    void savedGeometryOffEveryScreenMovesBack()
    {
        QByteArray saved;
        {
            // A widget that is never shown is enough to produce bytes in Qt's own geometry format,
            // and it is gone before the frame is built.
            QWidget probe;
            probe.setGeometry(20000, 20000, 640, 480);
            saved = probe.saveGeometry();
        }
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        MainWindowConfig config;
        config.windowGeometry = saved;
        wrapper.restoreConfig(config);
        const QRect available = QGuiApplication::screens().first()->availableGeometry();
        // The position is replaced but the saved size stays, so the user loses no more than the
        // place of the window.
        QCOMPARE(wrapper.pos(), offscreenFallbackPosition(available));
        QCOMPARE(wrapper.size(), QSize(640, 480));
        QCOMPARE(savedGeometryRect(saved), QRect(20000, 20000, 640, 480));
        // Bytes that Qt's format does not recognise give a null rectangle instead of made-up
        // numbers.
        QVERIFY(savedGeometryRect(QByteArray("not a geometry")).isNull());
    }

    void savedGeometryOnScreenIsKept()
    {
        QByteArray saved;
        {
            QWidget probe;
            probe.setGeometry(30, 40, 500, 300);
            saved = probe.saveGeometry();
        }
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        MainWindowConfig config;
        config.windowGeometry = saved;
        wrapper.restoreConfig(config);
        QCOMPARE(wrapper.geometry(), QRect(30, 40, 500, 300));
    }

    void resizeKeepsTopAndCentre()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        wrapper.setGeometry(100, 50, 800, 500);
        // With true the window keeps its centre line: 100 + (800 - 600) / 2 is 200, and the top
        // stays at 50.
        wrapper.resizeWindow(600, 400, true);
        QCOMPARE(wrapper.geometry(), QRect(200, 50, 600, 400));
        // With false the left edge stays at 200; centring would have moved it to 150.
        wrapper.resizeWindow(700, 300, false);
        QCOMPARE(wrapper.geometry(), QRect(200, 50, 700, 300));
        wrapper.moveWindow(10, 20);
        QCOMPARE(wrapper.geometry(), QRect(10, 20, 700, 300));
    }

    void windowStates()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        wrapper.setGeometry(10, 10, 400, 300);
        wrapper.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&wrapper));
        // Showing the window may already have reported a state, so the record is emptied before
        // the state changes under test.
        calls.maximized.clear();

        // The value 3 leaves the window state alone and does not reach the setMaximized hook.
        wrapper.setNativeWindowState(3);
        QVERIFY(calls.maximized.isEmpty());
        QVERIFY(!wrapper.isMaximized() && !wrapper.isMinimized());

        wrapper.onMaximizeButtonClicked();
        QVERIFY(wrapper.isMaximized());
        QCOMPARE(calls.maximized.last(), true);
        // While maximised, the frame still gives the size it will return to.
        QCOMPARE(wrapper.getNormalGeometry().size(), QSize(400, 300));

        wrapper.onMaximizeButtonClicked();
        QVERIFY(!wrapper.isMaximized());
        QCOMPARE(calls.maximized.last(), false);

        wrapper.onMinimizeButtonClicked();
        QVERIFY(wrapper.isMinimized());
        // The main window takes over the minimised state although it is a child widget and not the
        // one the system minimises.
        QVERIFY(main.window->windowState() & Qt::WindowMinimized);
    }

    void normalGeometryFollowsMoves()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show(QRect(10, 10, 400, 300)));
        wrapper.move(60, 70);
        // Retries because the move may be reported later, through the event loop.
        QTRY_COMPARE(calls.normalGeometry.last(), QRect(60, 70, 400, 300));
        QCOMPARE(wrapper.getNormalGeometry(), QRect(60, 70, 400, 300));
        wrapper.setNativeWindowState(2);
        // Lets the events of maximising arrive first, so that the count taken next changes only if
        // the following move is recorded.
        QCoreApplication::processEvents();
        const int recorded = calls.normalGeometry.size();
        wrapper.move(0, 0);
        QCoreApplication::processEvents();
        QCOMPARE(calls.normalGeometry.size(), recorded); // not while maximised
    }

    void closeButtonReportsOnlyAcceptedCloses()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());
        calls.allowClose = false;
        // The click asks the close hook, and a refusal leaves the frame visible and the signal
        // unsent.
        wrapper.onCloseButtonClicked();
        QCOMPARE(closed.count(), 0);
        QVERIFY(wrapper.isVisible());
        calls.allowClose = true;
        wrapper.onCloseButtonClicked();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(calls.close, 2);
        // Closed as a window, not only hidden: that is what ends the program after the last one.
        QVERIFY(!wrapper.isVisible());
        // Another click on a frame that is already closed must not report a second close.
        wrapper.onCloseButtonClicked();
        QCOMPARE(closed.count(), 1);
    }

    // File > Exit closes the main window itself: the frame reports it once and closes too.
    void mainWindowClosingItselfClosesTheFrame()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());
        main.window->close();
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!wrapper.isVisible());
        // The main window has already decided to close, so the frame must not ask it again through
        // the hook.
        QCOMPARE(calls.close, 0);
        // Gives a late second report the chance to arrive before the count is checked once more.
        QCoreApplication::processEvents();
        QCOMPARE(closed.count(), 1);
    }

    // Qt drops the maximised flag of a child whose geometry changes (the layout resizes the
    // main window after the frame's state changed); the frame sets it again.
    void maximisedFrameKeepsTheMainWindowMaximised()
    {
        // Frame is not used here because its hooks merely record; this test needs a hook that
        // really changes the main window's state.
        FakeMainWindow main;
        QWidget* window = main.window;
        FrameHooks hooks;
        // As the main window does: its own state follows the frame's, and its saved state reads it.
        hooks.setMaximized = [window](bool on) {
            // Changes the maximised bit alone and keeps the other state bits as they are.
            window->setWindowState(on ? window->windowState() | Qt::WindowMaximized
                                      : window->windowState() & ~Qt::WindowMaximized);
        };
        MainWindowWrapper wrapper(main.window, main.titleBar, main.icon, hooks);
        wrapper.setGeometry(0, 0, 400, 300);
        wrapper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wrapper));
        wrapper.setNativeWindowState(2);
        QTRY_VERIFY(wrapper.isMaximized());
        QTRY_VERIFY(wrapper.width() > 400);
        // The flag is checked after the layout has given the child its new size, since that resize
        // is what drops it; an earlier check could pass without the frame having restored
        // anything.
        QTRY_COMPARE(window->size(), wrapper.size());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }

    // A close from the window manager arrives without a sender: the window asks,
    // stays open when the user cancels, and reports when it closes.
    void windowManagerClose()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        wrapper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wrapper));

        calls.allowClose = false;
        // QWidget::close() returns false when the close event is ignored, which is how the refusal
        // shows here.
        QVERIFY(!wrapper.close());
        QVERIFY(wrapper.isVisible());
        QCOMPARE(calls.close, 1);
        QCOMPARE(closed.count(), 0);

        calls.allowClose = true;
        QVERIFY(wrapper.close());
        QVERIFY(!wrapper.isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(calls.closeFiles, 0);
    }

    // A close that runs as the slot of a signal asks closeFiles and not close, the reverse of
    // windowManagerClose(). Refusal and acceptance otherwise work the same way.
    void closeThroughASignalClosesFiles()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        wrapper.show();
        QAction trigger;
        // Sender and receiver share a thread, so trigger() runs the close before it returns and
        // the checks need no waiting.
        connect(&trigger, &QAction::triggered, &wrapper, &QWidget::close);
        calls.allowClose = false;
        trigger.trigger();
        QVERIFY(wrapper.isVisible());
        QCOMPARE(calls.closeFiles, 1);
        calls.allowClose = true;
        trigger.trigger();
        QVERIFY(!wrapper.isVisible());
        QCOMPARE(calls.closeFiles, 2);
        QCOMPARE(calls.close, 0);
        QCOMPARE(closed.count(), 1);
    }

    void doubleClickOnTheIconCloses()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());
        QTest::mouseDClick(main.icon, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(calls.close, 1);
        QCOMPARE(closed.count(), 1);
    }

    void doubleClickOnTheBareTitleBarMaximises()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());
        QWindow* window = wrapper.windowHandle();
        // The event goes to the native window, so Qt picks the target by position as with real
        // input. The point is right of the icon and halfway down the bar, where no child widget
        // sits.
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(200, 16));
        QVERIFY(wrapper.isMaximized());
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(200, 16));
        QVERIFY(!wrapper.isMaximized());
        // A double click in the body is the body's.
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(!wrapper.isMaximized());
    }

    // Presses in the resize band go to the platform and never reach the content;
    // inside the band they are the content's.
    void resizeBandKeepsPressesFromTheContent()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());

        struct PressCounter : QObject
        {
            int presses = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Counts the press and lets it through, since returning false leaves the event to
                // the body.
                presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
                return false;
            }
        } counter;
        main.body->installEventFilter(&counter);
        QWindow* window = wrapper.windowHandle();
        // This point is 3 pixels from the right edge of the 400 wide frame, so the body must not
        // see the press.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(397, 150));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(397, 150));
        QCOMPARE(counter.presses, 0);
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(counter.presses, 1);

        // Maximised there is no band.
        wrapper.setNativeWindowState(2);
        // Two pixels from the edge would be in the band of a normal window; here the press reaches
        // the body and brings the count to 2.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(wrapper.width() - 2, 150));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(wrapper.width() - 2, 150));
        QCOMPARE(counter.presses, 2);
    }

    void hoverInTheBandShowsAResizeCursor()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        QVERIFY(frame.show());
        QWindow* window = wrapper.windowHandle();
        // Two pixels from the left and two from the bottom make the bottom left corner, hence the
        // diagonal cursor.
        QTest::mouseMove(window, QPoint(2, 298));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeBDiagCursor);
        QTest::mouseMove(window, QPoint(200, 2));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
        QTest::mouseMove(window, QPoint(200, 150));
        // The override cursor applies to the whole application, so the frame has to remove it once
        // the pointer leaves the band.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void titleFollowsTheSlot()
    {
        Frame frame;
        auto& [main, calls, wrapper, closed] = frame;
        wrapper.setWindowTitle(QStringLiteral("data.csv - Quillgrid"));
        QCOMPARE(wrapper.windowTitle(), QStringLiteral("data.csv - Quillgrid"));
    }

    void closingADeleteOnCloseMainWindowDeletesTheFrame()
    {
        FakeMainWindow main;
        main.window->setAttribute(Qt::WA_DeleteOnClose);
        // Created with new because the frame deletes itself in this test; an object on the stack
        // would be destroyed a second time at the end of the scope.
        auto* wrapper = new MainWindowWrapper(main.window, main.titleBar, main.icon, FrameHooks());
        QPointer<MainWindowWrapper> guard(wrapper);
        wrapper->show();
        main.window->close();
        // The guard turns null when the frame is destroyed, and the retry allows for a deletion
        // that waits for the event loop.
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(TestMainWindowWrapper)
#include "test_main_window_wrapper.moc"
