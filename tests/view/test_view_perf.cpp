// labels: perf
#include "core/ProcessMemory.h"
#include "view_helpers.h"

#include "support/LoadRequests.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>

#include <algorithm>

// The view over a generated large table: from setModel to the first painted frame, and 200
// jumps to random rows each followed by a paint, with the process's peak memory before and
// after the view exists. Figures are printed, not asserted; the test checks that each jump
// shows its row. QUILLGRID_VIEW_ROWS sets the row count (default 1,000,000).
class TestViewPerf : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameAndScrolling()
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
            for (int r = 0; r < 1000; ++r)
                block += QByteArray::number(r) + ",name " + QByteArray::number(r * 7) + ",42.5,2024-01-02\n";
            // Rows go to disk in whole blocks of 1000, so the count must be a multiple of 1000 for
            // the row count check below to hold: 2500 would write three blocks and 3000 rows.
            for (int written = 0; written < rows; written += 1000)
                QVERIFY(file.write(block) == block.size());
        }
        auto* model = new TableModel;
        QSignalSpy loaded(model, &TableModel::loadFinishedSignal);
        model->loadFile(support::loadRequest(path));
        QCOMPARE(model->rowCountModel(), rows);
        // The peak is read before the view is built; a peak does not fall again, so the later
        // reading minus this one is what came on top with the view.
        const double modelPeak = peakResidentMiB();

        QElapsedTimer clock;
        clock.start();
        TableView view;
        view.setModel(model);
        // The clock is not restarted between phases, so a reading includes the phases before it,
        // and the settings phase is printed as a difference.
        const qint64 setModel = clock.elapsed();
        view.setItemDelegate(new TableDelegate);
        view.processSettings(Settings());
        const qint64 settings = clock.elapsed();
        // The load ended before the view was given the model, so the view's load handler is called
        // by hand.
        view.onLoadFinished();
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // grab() paints the viewport before it returns, which puts the painting inside the timed
        // span.
        view.viewport()->grab();
        const qint64 firstFrame = clock.elapsed();
        qInfo("phases ms: setModel %lld, settings %lld", setModel, settings - setModel);

        std::vector<double> frames;
        // The fixed seed gives the same rows on each run with the same row count, so figures can
        // be compared.
        QRandomGenerator random(42);
        for (int i = 0; i < 200; ++i) {
            const int row = random.bounded(rows);
            QElapsedTimer frame;
            frame.start();
            view.scrollToCell(row, 0, false, false, 0);
            view.viewport()->grab();
            frames.push_back(frame.nsecsElapsed() / 1e6);
            const int y = view.rowViewportPosition(row);
            QVERIFY2(y >= 0 && y < view.viewport()->height(), qPrintable(QString::number(row)));
        }
        std::sort(frames.begin(), frames.end());
        const double viewPeak = peakResidentMiB();
        qInfo("view-first-frame rows=%d ms=%lld", rows, firstFrame);
        // With 200 sorted times the median is element 100 and the 95th percentile element 190.
        qInfo("view-scroll rows=%d median_ms=%.2f p95_ms=%.2f", rows, frames[frames.size() / 2],
              frames[frames.size() * 95 / 100]);
        qInfo("memory rows=%d model_peak_mib=%.1f with_view_peak_mib=%.1f added=%.1f%%", rows, modelPeak, viewPeak,
              modelPeak > 0 ? (viewPeak - modelPeak) * 100.0 / modelPeak : 0.0);
    }
};

QTEST_MAIN(TestViewPerf)
#include "test_view_perf.moc"
