// The main window placed from the state the last closed window left, on screens smaller than
// the one it was saved on: a 1366 x 768 screen and a 1280 x 720 one to the right of it. The
// window, built as the program builds it, lies wholly on the screen it comes back on, title
// line and status bar included.

#include "app/MainWindowHost.h"
#include "app/PreferenceFiles.h"
#include "support/OffscreenScreens.h"
#include "support/WindowChecks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

class TestWindowRestore : public QObject
{
    Q_OBJECT

public:
    static void initMain() { support::useOffscreenScreens({QSize(1366, 768), QSize(1280, 720)}); }

private slots:
    void restoredWindowFitsItsScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("saved on a larger screen, back on 1366x768")
            << QRect(10, 10, 1900, 1040) << 0 << QRect(0, 0, 1366, 768);
        QTest::newRow("saved on a larger screen, back on 1280x720")
            << QRect(1366 + 40, 30, 1900, 1040) << 1 << QRect(1366, 0, 1280, 720);
        QTest::newRow("too tall only: keeps its left edge and width")
            << QRect(100, 200, 900, 1000) << 0 << QRect(100, 0, 900, 768);
        QTest::newRow("reaching past the right edge moves in")
            << QRect(1366 + 900, 100, 800, 500) << 1 << QRect(1366 + 480, 100, 800, 500);
        QTest::newRow("a window that fits stays as it was")
            << QRect(30, 40, 1000, 600) << 0 << QRect(30, 40, 1000, 600);
    }
    void restoredWindowFitsItsScreen()
    {
        QFETCH(QRect, saved);
        QFETCH(int, screen);
        QFETCH(QRect, placed);
        MainWindowConfig config;
        {
            // Saved on the screen it comes back on, as the program saves it.
            QWidget probe;
            probe.setScreen(QGuiApplication::screens().at(screen));
            probe.setGeometry(saved);
            config.windowGeometry = probe.saveGeometry();
        }
        Settings settings;
        Commands commands;
        ExtensionDataVec extensions = defaultExtensionDataList();
        std::unique_ptr<MainWindowWrapper> wrapper(makeMainWindowWrapper(&settings, &commands, &extensions, config));
        wrapper->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(wrapper.get()));
        const QRect available = QGuiApplication::screens().at(screen)->availableGeometry();
        QCOMPARE(wrapper->frameGeometry(), placed);
        QStringList faults = support::placementFaults(wrapper.get(), available);
        auto* main = qobject_cast<QMainWindow*>(wrapper->mainWindow());
        QVERIFY(main && main->statusBar()->isVisible());
        const QRect status(main->statusBar()->mapToGlobal(QPoint(0, 0)), main->statusBar()->size());
        if (!available.contains(status))
            faults << QStringLiteral("status bar at %1").arg(support::rectText(status));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowRestore)
#include "test_window_restore.moc"
