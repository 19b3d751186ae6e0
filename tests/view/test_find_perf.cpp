// labels: perf
#include "view_helpers.h"

#include "support/LoadRequests.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>

#include <algorithm>

// Find highlights of the open find/replace panel over a generated large table: the time of a
// query change, and of 200 jumps to random rows each followed by the one recompute that the
// scroll-bar changes of that turn cause. Figures are printed, not asserted; the test checks
// that after each jump exactly the visible matches are highlighted. QUILLGRID_VIEW_ROWS sets
// the row count (default 1,000,000).
class TestFindPerf : public QObject
{
    Q_OBJECT

private slots:
    void highlightsFollowTheScrolling()
    {
        const int rows = qEnvironmentVariableIsSet("QUILLGRID_VIEW_ROWS")
                             ? qEnvironmentVariableIntValue("QUILLGRID_VIEW_ROWS")
                             : 1000000;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.csv"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray block;
            // "apple" in column 1 of every seventh row.
            for (int r = 0; r < 700; ++r)
                block += QByteArray::number(r) + (r % 7 == 0 ? ",apple," : ",pear,") + "42.5\n";
            for (int written = 0; written < rows; written += 700)
                QVERIFY(file.write(block) == block.size());
        }
        auto* model = new TableModel;
        QSignalSpy loaded(model, &TableModel::loadFinishedSignal);
        model->loadFile(support::loadRequest(path));
        QVERIFY(model->rowCountModel() >= rows);
        TableView view;
        view.setModel(model);
        view.setItemDelegate(new TableDelegate);
        view.processSettings(Settings());
        view.onLoadFinished();
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setContext(Context(FileOpen | Navigating | FindReplaceOpen));

        FindReplaceQuery query;
        query.findText = QStringLiteral("apple");
        query.highlightMatches = true;
        QElapsedTimer clock;
        clock.start();
        view.onFindReplaceQueryChanged(query);
        const double queryMs = clock.nsecsElapsed() / 1e6;

        std::vector<double> jumps;
        QRandomGenerator random(7);
        QScrollBar* bar = view.verticalScrollBar();
        for (int i = 0; i < 200; ++i) {
            const int target = random.bounded(bar->maximum() + 1);
            QElapsedTimer jump;
            jump.start();
            // Several changes in one turn, as a dragged slider gives: one recompute.
            for (int step = 1; step <= 4; ++step)
                bar->setValue(target - (4 - step) * 10);
            QCoreApplication::processEvents();
            jumps.push_back(jump.nsecsElapsed() / 1e6);

            const int top = view.rowAt(0);
            // The visible rows and the one below the viewport's bottom edge.
            const int below = view.rowAt(view.viewport()->height());
            const int bottom = std::min(below < 0 ? model->rowCountModel() : below + 1, model->rowCountModel() - 1);
            int expected = 0;
            for (int r = top; r <= bottom; ++r)
                expected += model->data(model->index(r, 1)).toString() == QLatin1String("apple") ? 1 : 0;
            QCOMPARE(int(model->getHighlightedRanges().ranges.size()), expected);
        }
        std::sort(jumps.begin(), jumps.end());
        qInfo("rows %d: query change %.2f ms; scroll jump with recompute: median %.2f ms, p95 %.2f ms, max %.2f ms",
              rows, queryMs, jumps[jumps.size() / 2], jumps[jumps.size() * 95 / 100], jumps.back());
    }
};

QTEST_MAIN(TestFindPerf)
#include "test_find_perf.moc"
