#include "table_text.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The cell preview is drawn, never stored: only the painted text answers it, as a rule over
// ranges (a whole column costs no text per cell), no cell is reported changed, and a load ends it.

using namespace modeltest;

namespace {

QString paintedColumn(const TableModel& model, int col)
{
    QStringList cells;
    for (int r = 0; r < model.rowCountModel(); ++r)
        cells << model.data(model.index(r, col), TableModel::PaintedTextRole).toString();
    return cells.join(QLatin1Char('|'));
}

} // namespace

class TestTableModelCellPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void previewIsOnlyPainted()
    {
        TableModel model;
        const auto tester = attachTester(model);
        const QString path = m_dir.filePath(QStringLiteral("p.csv"));
        QVERIFY(writeFile(path, "1,a\r\n2,b\r\n3,c\r\n"));
        QVERIFY(loadAndWait(model, path));
        const Range column(0, RangeKind::Column, IndexModel);
        model.setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({column}));
        const QString stats = model.computeSelectionStats();

        // A whole column with a rule that leaves the middle row its own text.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setCellPreview(RangeVector({column}), [](int row, int) -> QVariant {
            return row == 1 ? QVariant() : QVariant(QStringLiteral("x%1").arg(row));
        });
        QVERIFY(model.hasCellPreview());
        QCOMPARE(paintedColumn(model, 0), QStringLiteral("x0|2|x2"));
        QCOMPARE(paintedColumn(model, 1), QStringLiteral("a|b|c"));
        QCOMPARE(tableText(model), QStringLiteral("1,a|2,b|3,c"));
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QStringLiteral("1"));

        const std::unique_ptr<QMimeData> copied(model.mimeDataForSelection(false));
        QVERIFY(!copied->text().contains(QLatin1Char('x')));
        QCOMPARE(model.computeSelectionStats(), stats);
        FindReplaceQuery query;
        query.mode = 0;
        query.findText = QStringLiteral("x0");
        QVERIFY(model.findAll(query).empty());
        QVERIFY(model.saveFile(false, false));
        QCOMPARE(readFile(path), QByteArray("1,a\r\n2,b\r\n3,c\r\n"));

        // No cell changed, so the views hear of no change (which would reset an open editor).
        model.setCellPreview(RangeVector(), nullptr);
        QVERIFY(!model.hasCellPreview());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(paintedColumn(model, 0), QStringLiteral("1|2|3"));

        // A load ends a preview that would otherwise land on the new cells.
        model.setCellPreview(RangeVector({column}), [](int, int) -> QVariant { return QStringLiteral("y"); });
        QVERIFY(loadAndWait(model, path));
        QVERIFY(!model.hasCellPreview());
        QCOMPARE(paintedColumn(model, 0), QStringLiteral("1|2|3"));
    }
};

QTEST_MAIN(TestTableModelCellPreview)
#include "test_tablemodel_cell_preview.moc"
