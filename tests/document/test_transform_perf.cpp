// labels: perf
// Whole-column operations on a generated table of 1,000,000 rows (QUILLGRID_TRANSFORM_ROWS sets
// another count): each is exactly one undo step that undo reverts, and the value command keeps
// the column as one range. Seconds and the process's peak memory are printed, not asserted.

#include "core/ProcessMemory.h"
#include "support/DocumentFixture.h"

#include "model/undo/TableUndoCommand.h"

#include <QElapsedTimer>

#include <functional>

using namespace support;

class TestTransformPerf : public QObject
{
    Q_OBJECT

private slots:
    void wholeColumnOperationsAreOneStepEach()
    {
        // The count must be at least 2, because the checks below read row 1 as well as the last
        // row. A value that does not parse as a number reads as 0.
        const int rows = qEnvironmentVariableIsSet("QUILLGRID_TRANSFORM_ROWS")
                             ? qEnvironmentVariableIntValue("QUILLGRID_TRANSFORM_ROWS")
                             : 1000000;
        QByteArray bytes;
        // Sixteen bytes a row are enough at the default count: the longest line, such as "name
        // 999999,26" with its newline, takes 15, so the buffer does not grow while it is filled.
        bytes.reserve(rows * 16);
        for (int r = 0; r < rows; ++r)
            bytes += "name " + QByteArray::number(r) + "," + QByteArray::number(r % 97) + "\n";
        DocumentFixture f(bytes);
        QCOMPARE(f.model->rowCountModel(), rows);
        f.document->randomSeed = [] { return quint32(3); };
        const int last = rows - 1;
        const QString lastText = QStringLiteral("name %1").arg(last);

        // Each operation has to change the last row's text, or the check after the run fails. For
        // "name 999999" keeping the left part gives "name", and the series puts 1000000 in front.
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"upper-case", [&] { f.document->upperCase(); }},
            {"title case", [&] { f.document->titleCase(); }},
            {"append", [&] { f.document->appendCellContents(QStringLiteral("!")); }},
            {"fill series", [&] { f.document->fillSeries(QStringLiteral("1 1"), true, false); }},
            {"random integers", [&] { f.document->placeRandomIntegers({{1, 3}}, {10}, {}); }},
            {"copy main cell", [&] { f.document->copyMainCellContentsToSelectedCells(); }},
            {"keep left part", [&] { f.document->keepOnlyLeftPart(4); }},
        };
        for (const auto& [name, run] : operations) {
            // The main cell is in row 1, so copying it writes "name 1" everywhere, which differs
            // from the last row's text.
            f.selectWholeColumn(0, 1);
            // The index before the run is also the position of the command the run pushes. The
            // undo that ends each round takes it back to 0, so the next push replaces the undone
            // command.
            const int steps = f.undoIndex();
            QElapsedTimer timer;
            timer.start();
            run();
            const double seconds = timer.nsecsElapsed() / 1e9;
            QCOMPARE(f.undoIndex(), steps + 1);
            QVERIFY2(f.cell(last, 0) != lastText, name);
            const auto* command = dynamic_cast<const TableUndoCommand*>(f.document->undoStack()->command(steps));
            QVERIFY(command);
            QCOMPARE(command->ranges.ranges.size(), std::size_t(1));
            timer.restart();
            f.document->undo(false);
            const double undoSeconds = timer.nsecsElapsed() / 1e9;
            QCOMPARE(f.cell(last, 0), lastText);
            QCOMPARE(f.cell(1, 0), QStringLiteral("name 1"));
            QCOMPARE(f.model->rowCountModel(), rows);
            qInfo("%-16s %7.3f s, undo %7.3f s, peak %.0f MiB", name, seconds, undoSeconds, peakResidentMiB());
        }
    }
};

QTEST_MAIN(TestTransformPerf)
#include "test_transform_perf.moc"
