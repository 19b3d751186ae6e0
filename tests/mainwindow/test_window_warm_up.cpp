#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/workspace/WindowWarmUp.h"
#include "support/LargeTable.h"
#include "window_helpers.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

using namespace windowtest;

namespace {

// What a window's build measured with its fonts: the menu bar's width, its titles, and the
// family and height the menu and status fonts resolved to.
struct WindowMeasures
{
    int menuWidth = 0;
    QStringList titles;
    QString menuFamily;
    int menuHeight = 0;
    QString statusFamily;
    int statusHeight = 0;

    bool operator==(const WindowMeasures&) const = default;
};

WindowMeasures measure(MainWindow* window)
{
    WindowMeasures measures;
    measures.menuWidth = window->titleBarPart().menuWidth();
    for (QAction* action : window->windowMenuBar()->actions())
        measures.titles << action->text();
    const QFontInfo menu(window->windowMenuBar()->font());
    measures.menuFamily = menu.family();
    measures.menuHeight = QFontMetrics(window->windowMenuBar()->font()).height();
    const QLabel* label = window->statusLabels().tableSize;
    measures.statusFamily = QFontInfo(label->font()).family();
    measures.statusHeight = QFontMetrics(label->font()).height();
    return measures;
}

char* toString(const WindowMeasures& measures)
{
    return QTest::toString(QStringLiteral("%1 [%2] %3/%4 %5/%6")
                               .arg(measures.menuWidth)
                               .arg(measures.titles.join(QLatin1Char(',')), measures.menuFamily)
                               .arg(measures.menuHeight)
                               .arg(measures.statusFamily)
                               .arg(measures.statusHeight));
}

} // namespace

class TestWindowWarmUp : public QObject
{
    Q_OBJECT

private slots:
    // First in the process: no font is ready before the warm-up starts, and the window is built
    // while it runs, as at the program's start.
    void windowBuiltWhileWarmingUp()
    {
        const Settings settings;
        WindowMeasures during;
        {
            EarlyLoads early(settings, defaultExtensions());
            QVERIFY(early.start({}).isEmpty());
            QVERIFY(early.warmingUp());
            WindowFixture f(WindowStart::UntitledTable);
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window));
            during = measure(f.window);
            QCOMPARE(during.titles.size(), 11);
            QVERIFY(during.menuWidth > 100);
            QVERIFY(!during.menuFamily.isEmpty());
        }
        // Built again with every cache the first build and the warm-up filled: the same sizes.
        WindowFixture again;
        again.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.window));
        QCOMPARE(measure(again.window), during);
    }

    // A file that loads on threads takes every processor but the window's: no warm-up competes
    // with it. Files that start nothing leave the processors to the warm-up.
    void startsOnlyBesideNoLoad()
    {
        QTemporaryDir dir;
        const QString large = dir.filePath("large.csv.gz");
        QVERIFY(support::writeLargeGzipTable(large));
        const QString small = dir.filePath("small.csv");
        QVERIFY(support::writeFile(small, "x,y\n1,2\n"));
        const QString missing = dir.filePath("missing.csv");
        const Settings settings;
        {
            EarlyLoads early(settings, defaultExtensions());
            QCOMPARE(early.start({small, large}), QStringList({large}));
            QVERIFY(!early.warmingUp());
        }
        EarlyLoads early(settings, defaultExtensions());
        QVERIFY(early.start({small, missing}).isEmpty());
        QVERIFY(early.warmingUp());
    }

    // The warm-up's thread ends of itself; the families may be any, known or not.
    void endsOfItself_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::newRow("window's") << WindowWarmUp::windowFamilies(Settings().getFont().family());
        QTest::newRow("none") << QStringList();
        QTest::newRow("unknown") << QStringList{QStringLiteral("No Such Family 7f3a"), QString()};
    }
    void endsOfItself()
    {
        QFETCH(QStringList, families);
        const WindowWarmUp warm(families);
        QTRY_VERIFY(warm.finished());
    }

    // A program that quits at once destroys the warm-up while it may still run: the destructor
    // waits for the thread, and fonts work on the window thread afterwards.
    void destroyedWhileRunning()
    {
        for (int i = 0; i < 20; ++i)
            std::make_unique<WindowWarmUp>(WindowWarmUp::windowFamilies(QStringLiteral("Verdana"))).reset();
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Lucida Sans Unicode"), 9)).horizontalAdvance(QStringLiteral("File"))
                > 0);
    }
};

QTEST_MAIN(TestWindowWarmUp)
#include "test_window_warm_up.moc"
