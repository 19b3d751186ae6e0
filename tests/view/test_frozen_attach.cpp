// The frozen bands take their models only when shown or measured: freezing later, through the
// command slots, must give the same bands, sizes and pixels as freezing from the start.

#include "view_helpers.h"

#include "view/FrozenTableView.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>

using viewtest::ViewFixture;

namespace {

QByteArray table()
{
    QByteArray bytes = "id,name,city,amount\n";
    for (int r = 1; r < 60; ++r)
        bytes += QByteArray::number(r) + ",name " + QByteArray::number(r) + ",city,"
                 + QByteArray::number(r * 7) + "\n";
    return bytes;
}

struct Freeze
{
    int rows = 0;
    int cols = 0;
    bool freezeRows = false;
    bool freezeCols = false;
};

void applyAtStart(Settings& s, const Freeze& freeze)
{
    s.setInt(SettingId::NumberOfHeaderRows, freeze.rows);
    s.setInt(SettingId::NumberOfHeaderColumns, freeze.cols);
    s.setBool(SettingId::FreezeHeaderRows, freeze.freezeRows);
    s.setBool(SettingId::FreezeHeaderColumns, freeze.freezeCols);
}

// The user's road: header counts and freezes through the slots the commands call.
void applyThroughSlots(TableView& view, const Freeze& freeze)
{
    view.setNumHeaderRowsSlot(freeze.rows);
    view.setNumHeaderColsSlot(freeze.cols);
    view.setFreezeHeaderRowsSlot(freeze.freezeRows);
    view.setFreezeHeaderColsSlot(freeze.freezeCols);
}

QStringList headerLabels(const QHeaderView* header)
{
    QStringList labels;
    const QAbstractItemModel* model = header->model();
    for (int i = 0; model && i < header->count(); ++i)
        labels << model->headerData(i, header->orientation()).toString();
    return labels;
}

QList<int> sectionSizes(const QHeaderView* header, int count)
{
    QList<int> sizes;
    for (int i = 0; i < count && i < header->count(); ++i)
        sizes << header->sectionSize(i);
    return sizes;
}

// What a band shows: visibility, place, size, its headers' labels and sizes, the texts of its
// header cells.
QStringList describe(const FrozenTableView* band, int rows, int cols)
{
    QStringList lines;
    lines << QStringLiteral("visible %1 at %2,%3 size %4x%5")
                 .arg(band->isVisible())
                 .arg(band->x())
                 .arg(band->y())
                 .arg(band->width())
                 .arg(band->height());
    if (!band->isVisible())
        return lines;
    for (const QHeaderView* header : {band->horizontalHeader(), band->verticalHeader()}) {
        lines << QStringLiteral("header shown %1 labels %2").arg(header->isVisible()).arg(headerLabels(header).mid(0, 5).join(u'|'));
        const int count = header->orientation() == Qt::Horizontal ? 4 : rows;
        QStringList sizes;
        for (int size : sectionSizes(header, count))
            sizes << QString::number(size);
        lines << QStringLiteral("sizes ") + sizes.join(u',');
    }
    const QAbstractItemModel* model = band->model();
    for (int r = 0; model && r < rows && r < model->rowCount(); ++r) {
        for (int c = 0; c < cols && c < model->columnCount(); ++c)
            lines << model->index(r, c).data().toString();
    }
    return lines;
}

} // namespace

class TestFrozenAttach : public QObject
{
    Q_OBJECT

private slots:
    // Freezing through the slots on a table made with nothing frozen matches the same table
    // frozen from its first settings: every band, its headers, sizes and the painted pixels.
    void freezingLaterMatchesFreezingAtStart_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("freezeRows");
        QTest::addColumn<bool>("freezeCols");
        QTest::newRow("rows") << 1 << 0 << true << false;
        QTest::newRow("two rows") << 2 << 0 << true << false;
        QTest::newRow("columns") << 0 << 1 << false << true;
        QTest::newRow("both") << 1 << 1 << true << true;
        QTest::newRow("two of both") << 2 << 2 << true << true;
        QTest::newRow("counted, not frozen") << 1 << 1 << false << false;
    }

    void freezingLaterMatchesFreezingAtStart()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, freezeRows);
        QFETCH(bool, freezeCols);
        const Freeze freeze{rows, cols, freezeRows, freezeCols};
        ViewFixture atStart(table(), 420, 300, [=](Settings& s) {
            applyAtStart(s, Freeze{rows, cols, freezeRows, freezeCols});
        });
        ViewFixture later(table(), 420, 300);
        QVERIFY(atStart.showActive());
        QVERIFY(later.showActive());
        applyThroughSlots(*later.view, freeze);
        QApplication::processEvents();

        const auto bands = [](TableView& view) {
            return std::array<FrozenTableView*, 3>{view.horizontalFrozenView(), view.verticalFrozenView(),
                                                   view.cornerFrozenView()};
        };
        const std::array<FrozenTableView*, 3> a = bands(*atStart.view);
        const std::array<FrozenTableView*, 3> b = bands(*later.view);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(describe(b[i], rows, cols), describe(a[i], rows, cols));
        QCOMPARE(a[0]->isVisible(), freezeRows);
        QCOMPARE(a[1]->isVisible(), freezeCols && cols > 0);
        QCOMPARE(a[2]->isVisible(), freezeRows && freezeCols && rows > 0 && cols > 0);
        QCOMPARE(later.view->grab().toImage(), atStart.view->grab().toImage());

        // Scrolled, the bands stay over the header lines and follow the grid across.
        for (ViewFixture* f : {&atStart, &later}) {
            f->view->verticalScrollBar()->setValue(f->view->verticalScrollBar()->maximum());
            f->view->horizontalScrollBar()->setValue(f->view->horizontalScrollBar()->maximum());
        }
        QApplication::processEvents();
        if (b[0]->isVisible())
            QCOMPARE(b[0]->horizontalScrollBar()->value(), later.view->horizontalScrollBar()->value());
        if (b[1]->isVisible())
            QCOMPARE(b[1]->verticalScrollBar()->value(), later.view->verticalScrollBar()->value());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(describe(b[i], rows, cols), describe(a[i], rows, cols));
        QCOMPARE(later.view->grab().toImage(), atStart.view->grab().toImage());
    }

    // The bands follow the grid's sizes whenever they took their models: a column widened and a
    // header row heightened before the freeze reach them.
    // The steps in any order: R and C set one header row and column, r and c freeze them.
    void sizesSetBeforeTheFreezeReachTheBands_data()
    {
        QTest::addColumn<QString>("steps");
        for (const char* steps : {"RCrc", "rRcC", "RrCc", "CcRr", "cCrR", "CRcr"})
            QTest::newRow(steps) << QString::fromLatin1(steps);
    }

    void sizesSetBeforeTheFreezeReachTheBands()
    {
        QFETCH(QString, steps);
        ViewFixture f(table(), 420, 300, [](Settings& s) { applyAtStart(s, Freeze{}); });
        QVERIFY(f.showActive());
        f.view->setColumnWidth(0, 71);
        f.view->setColumnWidth(2, 93);
        f.view->setRowHeight(0, 37);
        for (QChar step : steps) {
            switch (step.unicode()) {
            case u'R': f.view->setNumHeaderRowsSlot(1); break;
            case u'C': f.view->setNumHeaderColsSlot(1); break;
            case u'r': f.view->setFreezeHeaderRowsSlot(true); break;
            case u'c': f.view->setFreezeHeaderColsSlot(true); break;
            }
        }
        FrozenTableView* rowsBand = f.view->horizontalFrozenView();
        FrozenTableView* colsBand = f.view->verticalFrozenView();
        FrozenTableView* corner = f.view->cornerFrozenView();
        QVERIFY(corner->isVisible());
        QCOMPARE(corner->columnWidth(0), 71);
        QCOMPARE(corner->rowHeight(0), 37);
        QCOMPARE(corner->size(), QSize(71, 37));
        QCOMPARE(rowsBand->columnWidth(2), 93);
        QCOMPARE(rowsBand->rowHeight(0), 37);
        QCOMPARE(colsBand->columnWidth(0), 71);
        QCOMPARE(colsBand->rowHeight(0), 37);
        QCOMPARE(corner->model()->index(0, 0).data().toString(), QStringLiteral("id"));
        // And later changes still do.
        f.view->setColumnWidth(0, 55);
        QCOMPARE(corner->columnWidth(0), 55);
        QCOMPARE(colsBand->columnWidth(0), 55);
        QCOMPARE(rowsBand->columnWidth(0), 55);
    }

    // Inserting or removing columns makes the band over the header rows anew: each of its
    // columns keeps the grid's width, wider or narrower than the default, and the inserted
    // ones too, through undo and redo.
    void bandKeepsTheGridsWidthsThroughColumnEdits()
    {
        ViewFixture f(table(), 420, 300, [](Settings& s) { applyAtStart(s, Freeze{1, 0, true, false}); });
        QVERIFY(f.showActive());
        FrozenTableView* band = f.view->horizontalFrozenView();
        QVERIFY(band->isVisible());
        f.view->setColumnWidth(0, 71);
        f.view->setColumnWidth(2, 93);
        f.view->setColumnWidth(3, 40);
        // Every column's width, the band's and the grid's alike.
        const auto widths = [](const QTableView* view) {
            return sectionSizes(view->horizontalHeader(), view->horizontalHeader()->count());
        };
        QCOMPARE(widths(band), widths(f.view.get()));
        // Enough columns to grow the grid past its spare columns at the end.
        const int before = f.view->horizontalHeader()->count();
        f.select(0, 2);
        f.view->insertCols(before, true);
        QVERIFY(f.view->horizontalHeader()->count() > before);
        QCOMPARE(widths(band), widths(f.view.get()));
        // A width set afterwards reaches the band as well.
        f.view->setColumnWidth(2, 120);
        QCOMPARE(band->columnWidth(2), 120);
        f.view->undo(false);
        QCOMPARE(widths(band), widths(f.view.get()));
        f.view->redo(false);
        QCOMPARE(widths(band), widths(f.view.get()));
        f.view->undo(false);
        QCOMPARE(f.view->horizontalHeader()->count(), before);
        QCOMPARE(widths(band), widths(f.view.get()));
    }

    // A band that nobody shows or measures holds no model; unfreezing hides the bands and the
    // grid's selection keeps working across the freeze and unfreeze.
    void unusedBandsHoldNoModelAndUnfreezeHides()
    {
        ViewFixture f(table(), 420, 300, [](Settings& s) { applyAtStart(s, Freeze{}); });
        QVERIFY(f.showActive());
        QVERIFY(!f.view->cornerFrozenView()->model());
        QVERIFY(!f.view->verticalFrozenView()->model());
        QVERIFY(!f.view->horizontalFrozenView()->model());
        applyThroughSlots(*f.view, Freeze{1, 0, true, true});
        QVERIFY(f.view->horizontalFrozenView()->model());
        QVERIFY(!f.view->cornerFrozenView()->model());
        QVERIFY(!f.view->verticalFrozenView()->model());
        f.view->setNumHeaderColsSlot(1);
        QVERIFY(f.view->cornerFrozenView()->isVisible());
        QCOMPARE(f.view->verticalFrozenView()->model(), f.view->model());
        f.select(3, 2);
        f.view->setFreezeHeaderRowsSlot(false);
        f.view->setFreezeHeaderColsSlot(false);
        for (FrozenTableView* band :
             {f.view->horizontalFrozenView(), f.view->verticalFrozenView(), f.view->cornerFrozenView()})
            QVERIFY(!band->isVisible());
        QCOMPARE(f.mainCell().row1, 3);
        QCOMPARE(f.mainCell().col1, 2);
        // Frozen again, the bands that kept their models show the same lines.
        applyThroughSlots(*f.view, Freeze{1, 1, true, true});
        QVERIFY(f.view->cornerFrozenView()->isVisible());
        QCOMPARE(f.view->cornerFrozenView()->model()->index(0, 0).data().toString(), QStringLiteral("id"));
    }

    // Settings that ask for a column fit while a hidden load runs leave it to the load's end:
    // the widths come out as those of the same table loaded first and fitted after.
    void columnsFittedDuringAHiddenLoadMatchALoadedTable()
    {
        QByteArray bytes = "id,a much longer title,c\n";
        for (int r = 0; r < 3000; ++r)
            bytes += QByteArray::number(r) + ",x,a rather long cell text " + QByteArray::number(r) + "\n";
        const auto fitted = [](Settings& s) {
            applyAtStart(s, Freeze{1, 0, true, false});
            s.setBool(SettingId::AutoFitColumnWidth, true);
        };
        // A new default width asks for a fit: after the load in one view, during it in the other.
        const auto widened = [](TableView& view) {
            Settings settings = view.getFileSettings();
            settings.setInt(SettingId::DefaultColumnWidth, 90);
            view.processSettings(settings);
        };
        ViewFixture loaded(bytes, 640, 400, fitted);
        widened(*loaded.view);

        ViewFixture hidden(QByteArray("p,q\n"), 640, 400, fitted);
        QFile file(hidden.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QSignalSpy finished(hidden.view.get(), &TableView::loadFinishedSignal);
        hidden.view->load(hidden.path, true);
        QVERIFY(hidden.view->isLoading());
        widened(*hidden.view);
        QVERIFY(finished.count() > 0 || finished.wait(20000));
        hidden.view->onLoadFinished();
        QVERIFY(!hidden.view->isLoading());
        QCOMPARE(hidden.model->columnCount(), loaded.model->columnCount());
        for (int c = 0; c < loaded.model->columnCount(); ++c)
            QCOMPARE(hidden.view->columnWidth(c), loaded.view->columnWidth(c));
        QVERIFY(loaded.view->columnWidth(1) > loaded.view->columnWidth(0));
    }
};

QTEST_MAIN(TestFrozenAttach)
#include "test_frozen_attach.moc"
