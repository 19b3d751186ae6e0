#include "analysis/FileAnalysisWindow.h"
#include "charts/Chart.h"
#include "charts/ChartControlsWidget.h"
#include "charts/ChartWidget.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"
#include "support/ModalAnswerer.h"
#include "support/OffscreenScreens.h"
#include "view/AnalysisPage.h"
#include "widgets/Toast.h"
#include "window_helpers.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace windowtest;

namespace {

// A table of rows x cols small numbers, as a file in the fixture's folder.
QString writeGrid(WindowFixture& f, const QString& name, int rows, int cols)
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                bytes += ',';
            bytes += QByteArray::number(c);
        }
        bytes += '\n';
    }
    return f.write(name, bytes);
}

} // namespace

// A tutorial window as the program makes it: deletes itself when closed and asks for the
// sample table through restoreFileSignal().
class FakeTutorial : public QWidget
{
    Q_OBJECT

public:
    explicit FakeTutorial(QWidget* parent)
        : QWidget(parent, Qt::Window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

signals:
    void restoreFileSignal();
};

class TestToolWindows : public QObject
{
    Q_OBJECT

public:
    // A screen on which the tool windows open at their own sizes.
    static void initMain() { support::useOffscreenScreens({QSize(1920, 1080)}); }

private slots:
    // A toast sits over the pane in the theme's colours, stays for 3 s, fades and is gone.
    void toastShowsAndGoes()
    {
        WindowFixture f;
        f.window->show();
        PaneView* pane = f.window->currentPane();
        pane->resize(700, 400);
        f.window->showToast(QStringLiteral("Saved 3 files."));
        QPointer<Toast> toast = pane->findChild<Toast*>();
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->text(), QString("Saved 3 files."));
        QCOMPARE(toast->width(), 500);
        QCOMPARE(toast->x(), (700 - 500) / 2);
        QCOMPARE(toast->y(), std::max(400 / 5 - toast->height() / 2, 10));
        const Theme theme = f.settings.getTheme();
        const QColor bg = theme.Background1Color;
        QVERIFY2(toast->styleSheet().contains(
                     QStringLiteral("rgba(%1, %2, %3, 220)").arg(bg.red()).arg(bg.green()).arg(bg.blue())),
                 qPrintable(toast->styleSheet()));
        QVERIFY(toast->styleSheet().contains(theme.StaticTextColor.name()));
        QVERIFY(toast->wordWrap());

        // Still whole just before the fade starts, then fading, then deleted.
        QTest::qWait(Toast::kHoldMs - 300);
        QVERIFY(toast);
        QCOMPARE(toast->fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QTRY_COMPARE_WITH_TIMEOUT(toast->fadeAnimation()->state(), QAbstractAnimation::Running, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 2000);
    }

    // A parent too narrow for a fixed width leaves the label its own; the label keeps 10 px
    // from the top and left edges.
    void toastOnANarrowParent()
    {
        QWidget parent;
        parent.resize(30, 20);
        Toast* toast = Toast::showOver(QStringLiteral("x"), &parent, Qt::black, Qt::white);
        QCOMPARE(toast->minimumWidth(), 0);
        QCOMPARE(toast->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(toast->pos(), QPoint(10, 10));
    }

    // The stack shows the current table's page, on the tab the previous page had in front;
    // closing it discards every page.
    void analysisWindowFollowsTheActiveTable()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x,y\n1,2\n");
        const QString b = f.write("b.csv", "x,y\n3,4\n");
        QVERIFY(f.window->openFiles({a, b}));
        f.window->setActiveTable(f.table(a));
        f.window->onUseThousandsSeparatedToggled(false);
        f.window->onExcludeEmptyCellsToggled(true);

        QVERIFY(f.window->commandUniqueValuesSelectedColumn());
        auto* stack = qobject_cast<QStackedWidget*>(f.window->fileAnalysisContainer());
        QVERIFY(stack);
        QVERIFY(stack->isVisible());
        AnalysisPage* pageA = f.table(a)->fileAnalysisWindow();
        QCOMPARE(stack->currentWidget(), pageA);
        QCOMPARE(stack->windowTitle(), QString("File Analysis - a.csv"));
        // 1125 x 650, wider where the chart's controls need it.
        QCOMPARE(stack->height(), 650);
        QVERIFY(stack->width() >= 1125);
        QCOMPARE(pageA->currentTab(), int(AnalysisPage::UniqueValues));
        QCOMPARE(pageA->lastScope(), 0);
        QVERIFY(!pageA->useThousandsSeparators());
        QVERIFY(pageA->excludeEmptyCells());

        f.window->setActiveTable(f.table(b));
        AnalysisPage* pageB = f.table(b)->fileAnalysisWindow();
        QVERIFY(pageB);
        QCOMPARE(stack->currentWidget(), pageB);
        QCOMPARE(pageB->currentTab(), int(AnalysisPage::UniqueValues));
        QCOMPARE(stack->windowTitle(), QString("File Analysis - b.csv"));
        QCOMPARE(stack->count(), 2);

        stack->close();
        QTRY_VERIFY(!f.window->fileAnalysisContainer());
        QVERIFY(!f.table(a)->fileAnalysisWindow());
        QVERIFY(!f.table(b)->fileAnalysisWindow());
        QVERIFY(f.window->commandOpenFileAnalysisWindow());
        QVERIFY(f.table(b)->fileAnalysisWindow());
        QVERIFY(!f.table(a)->fileAnalysisWindow());
    }

    // "Chart - Selected Columns" on two selected number columns shows their scatter chart, the
    // first column as X, in the analysis window's chart tab.
    void chartCommandShowsTheSelectedColumns()
    {
        WindowFixture f;
        QByteArray bytes = "X,Y,Z\n";
        for (int x = 1; x <= 10; ++x)
            bytes += QByteArray::number(x) + ',' + QByteArray::number(2 * x) + ',' + QByteArray::number(x * x) + '\n';
        QVERIFY(f.window->openFiles({f.write("xyz.csv", bytes)}));
        f.active()->tableModel()->setSelection(RangeVector({Range(1, 0, 10, 1, IndexModel)}), true);
        QVERIFY(f.window->commandChartSelectedColumns());
        auto* page = qobject_cast<FileAnalysisWindow*>(f.active()->fileAnalysisWindow());
        QVERIFY(page);
        QCOMPARE(page->currentTab(), int(AnalysisPage::Chart));
        const ChartConfiguration& chart = page->chartWidget()->configuration();
        QCOMPARE(chart.chart_type, int(ScatterChart));
        QCOMPARE(chart.x_column, 0);
        QCOMPARE(chart.y_columns, std::vector<int>({1}));
    }

    // The same command on whole columns, selected as a user selects them: by their headers, or
    // a cell of each and Ctrl+Shift+C. The tab opens with both lists filled and the points
    // painted, and its range fields show the range drawn, also after "Refresh Data".
    void chartCommandOnWholeColumns_data()
    {
        QTest::addColumn<bool>("byHeaders");
        QTest::newRow("header clicks") << true;
        QTest::newRow("Ctrl+Shift+C") << false;
    }
    void chartCommandOnWholeColumns()
    {
        QFETCH(bool, byHeaders);
        GridFixture f(QStringLiteral("xyz.csv"), QStringLiteral("X,Y,Z|1,2,1|2,4,4|3,6,9|4,8,16"), 1);
        QVERIFY(f.view);
        QTRY_VERIFY(!f.view->isLoading());
        if (byHeaders) {
            QHeaderView* header = f.view->horizontalHeader();
            const auto centre = [header](int section) {
                return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                              header->height() / 2);
            };
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre(0));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
        } else {
            f.view->tableModel()->setSelectionWithMainCell(Range(2, 0, IndexModel),
                                                           RangeVector({Range(2, 0, 2, 1, IndexModel)}));
            f.window->activateWindow();
            QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(f.view->tableModel()->selectedCols(IndexModel, false), std::vector<int>({0, 1}));

        QVERIFY(f.run(QStringLiteral("Chart - Selected Columns")));
        auto* page = qobject_cast<FileAnalysisWindow*>(f.view->fileAnalysisWindow());
        QVERIFY(page);
        QCOMPARE(page->currentTab(), int(AnalysisPage::Chart));
        QVERIFY(QTest::qWaitForWindowExposed(f.window->fileAnalysisContainer()));
        ChartWidget* tab = page->chartWidget();
        ChartControlsWidget* controls = tab->controls();
        const auto names = [](QTableWidget* list) {
            QStringList out;
            for (int r = 0; r < list->rowCount(); ++r)
                out << list->item(r, 1)->text();
            return out;
        };
        QCOMPARE(names(controls->xList()), QStringList{"X"});
        QCOMPARE(names(controls->yList()), QStringList{"Y"});
        QCOMPARE(tab->message(), QString());

        // Every point of Y over X is painted in the first series colour.
        Chart* chart = tab->chart();
        QVERIFY(chart->isVisible());
        const QImage image = chart->grab().toImage();
        for (int x = 1; x <= 4; ++x)
            QCOMPARE(image.pixelColor(chart->dataToPixel(x, 2 * x)), chart->palette().front());

        // The range fields read the range the plot spans.
        const auto field = [controls](const char* name) {
            return qobject_cast<QDoubleSpinBox*>(controls->control(QLatin1String(name)))->value();
        };
        const auto fieldsShowTheDrawnRange = [&](double yMax) {
            const ChartConfiguration& shown = tab->configuration();
            QCOMPARE(shown.scatter_x.min, 1 - 0.2 * 3);
            QCOMPARE(shown.scatter_y.max, yMax + 0.2 * (yMax - 2));
            QCOMPARE(field("X Min:"), shown.scatter_x.min);
            QCOMPARE(field("X Max:"), shown.scatter_x.max);
            QCOMPARE(field("Y Min:"), shown.scatter_y.min);
            QCOMPARE(field("Y Max:"), shown.scatter_y.max);
        };
        fieldsShowTheDrawnRange(8);
        // "Refresh Data" after an edit: the fields follow the new range.
        QVERIFY(f.view->tableModel()->setData(f.view->tableModel()->index(4, 1), QStringLiteral("12")));
        qobject_cast<QPushButton*>(controls->control(QStringLiteral("Refresh Data")))->click();
        fieldsShowTheDrawnRange(12);
        // The command once more on the tab it opened: a new chart of the selection, fitted again.
        QVERIFY(f.run(QStringLiteral("Chart - Selected Columns")));
        fieldsShowTheDrawnRange(12);
        QCOMPARE(names(controls->xList()), QStringList{"X"});
        QCOMPARE(names(controls->yList()), QStringList{"Y"});
    }

    void analysisLaunchersNeedATable()
    {
        WindowFixture f;
        QVERIFY(!f.window->commandStatisticsAllColumns(f.dir.filePath("not-open.csv")));
        QVERIFY(!f.window->fileAnalysisContainer());
        QVERIFY(f.window->commandStatisticsAllColumns());
        AnalysisPage* page = f.active()->fileAnalysisWindow();
        QCOMPARE(page->lastRefreshedTab(), int(AnalysisPage::Statistics));
        QCOMPARE(page->lastScope(), 1);
    }

    // r > 4000, c > 1000 or r x c > 15000 asks first.
    void largeTableQuestion_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("asks");
        QTest::newRow("150 x 100") << 150 << 100 << false;
        QTest::newRow("151 x 100") << 151 << 100 << true;
        QTest::newRow("4001 x 1") << 4001 << 1 << true;
        QTest::newRow("1 x 1001") << 1 << 1001 << true;
    }
    void largeTableQuestion()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, asks);
        WindowFixture f;
        QVERIFY(f.window->openFiles({writeGrid(f, "big.csv", rows, cols)}));
        QCOMPARE(f.active()->tableModel()->rowCountModel(), rows);
        QCOMPARE(f.active()->tableModel()->columnCountModel(), cols);
        QPointer<QWidget> dialog;
        int made = 0;
        f.window->setPrintWindowMaker([&](TableView* table, bool export_mode) -> QWidget* {
            ++made;
            if (table != f.active() || !export_mode)
                return nullptr;
            dialog = new QWidget(nullptr, Qt::Window);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog;
        });

        support::ModalAnswerer answers;
        if (asks) {
            answers.button("Do&n't Open");
            QVERIFY(!f.window->commandExportToPdf());
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QCOMPARE(answers.seen().value(0), QString("This is a large file.\nIt might take a while to load.\n"
                                                      "Are you sure you want to open the export window? |  "
                                                      "[&Open,Do&n't Open]"));
            QCOMPARE(made, 0);
            answers.button("&Open");
        }
        QVERIFY(f.window->commandExportToPdf());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(made, 1);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->size(), QSize(1000, 800));
        QCOMPARE(dialog->minimumSize(), QSize(900, 600));
        delete dialog.data();
    }

    // The print window opens for a table of the window only, and not against "Do&n't Open".
    void printNeedsATable()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({writeGrid(f, "big.csv", 200, 100)}));
        support::ModalAnswerer answers;
        answers.button("Do&n't Open");
        QVERIFY(!f.window->commandPrint());
        QVERIFY(!f.window->commandPrint(f.dir.filePath("other.csv")));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // Every tutorial window's end closes the sample table; a second one opens beside the first.
    void tutorialWindows()
    {
        WindowFixture f;
        const QString sample = f.write("Tutorial (Fake Data).csv", "ID,Name\n0,A\n");
        int restored = 0;
        ToolWindowHooks hooks;
        hooks.makeTutorialWindow = [](MainWindow* window) -> QWidget* {
            auto* tutorial = new FakeTutorial(window);
            QObject::connect(tutorial, &FakeTutorial::restoreFileSignal, window, &MainWindow::onTutorialFileRestored);
            return tutorial;
        };
        hooks.restoreTutorialFile = [&restored] { ++restored; };
        hooks.tutorialFilePath = sample;
        f.window->setToolWindowHooks(hooks);

        QVERIFY(f.window->openFiles({sample}));
        QVERIFY(f.window->commandOpenTutorial());
        QPointer<QWidget> first = f.window->tutorialWindow();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->size(), QSize(600, 600));
        QVERIFY(f.window->commandOpenTutorial());
        QPointer<QWidget> second = f.window->tutorialWindow();
        QVERIFY(second != first);
        QVERIFY(first->isVisible());

        emit static_cast<FakeTutorial*>(second.data())->restoreFileSignal();
        QCOMPARE(restored, 1);
        QVERIFY(f.window->commandRestoreTutorialToDefault());
        QCOMPARE(restored, 2);

        first->close();
        QTRY_VERIFY(!first);
        QVERIFY(!f.table(sample));
        QCOMPARE(f.window->tutorialWindow(), second.data());

        // Closed from the window: the window and the sample table go, once.
        QVERIFY(f.window->openFiles({sample}));
        f.window->showTutorial(false);
        QVERIFY(!f.window->tutorialWindow());
        QVERIFY(!f.table(sample));
        QTRY_VERIFY(!second);
    }

    // Closing the sample table closes its tutorial window, even when the table stays after
    // all; closing another table leaves the window open.
    void closingTheSampleTableClosesTheTutorial()
    {
        WindowFixture f;
        const QString sample = f.write("Tutorial (Fake Data).csv", "ID,Name\n0,A\n");
        const QString other = f.write("other.csv", "1\n");
        ToolWindowHooks hooks;
        hooks.makeTutorialWindow = [](MainWindow* window) -> QWidget* { return new FakeTutorial(window); };
        hooks.tutorialFilePath = sample;
        f.window->setToolWindowHooks(hooks);
        QVERIFY(f.window->openFiles({sample, other}));
        QVERIFY(f.window->commandOpenTutorial());
        QPointer<QWidget> tutorial = f.window->tutorialWindow();
        QVERIFY(tutorial && tutorial->isVisible());

        QVERIFY(f.window->closeFile(f.table(other)));
        QVERIFY(tutorial && tutorial->isVisible());

        // A modified sample table asks first; the window is gone whatever the answer.
        QVERIFY(edit(f.table(sample), 1, 1, "B"));
        support::ModalAnswerer answers;
        answers.button("&Cancel");
        QVERIFY(!f.window->closeFile(f.table(sample)));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(f.table(sample));
        QVERIFY(!f.window->tutorialWindow());
        QTRY_VERIFY(!tutorial);
        // Its end did not close the table a second time.
        QVERIFY(f.table(sample));
    }

    void changelogWindow()
    {
        WindowFixture f;
        QVERIFY(!f.window->commandViewChangelog());
        QPointer<QWidget> made;
        ToolWindowHooks hooks;
        hooks.makeChangelogWindow = [&made](MainWindow* window) -> QWidget* {
            made = new QWidget(window, Qt::Window);
            return made;
        };
        f.window->setToolWindowHooks(hooks);
        QVERIFY(f.window->commandViewChangelog());
        QVERIFY(made && made->isVisible());
        QCOMPARE(made->minimumSize(), QSize(600, 600));
        QCOMPARE(made->maximumSize(), QSize(600, 600));
    }
};

QTEST_MAIN(TestToolWindows)
#include "test_tool_windows.moc"
