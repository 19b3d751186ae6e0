/*
 * Drives a PivotTableControlsWidget over an empty TableModel, without showing it. The lists are
 * filled through insertItem or setConfig, changed through moveItem, hand-made drop events, the
 * swap button or a check box, and read back through entryTitles, getConfig and signal spies. Each
 * test builds its own model and widget, so nothing carries over between them; the model comes
 * first because the widget is given a pointer to it and must be destroyed before it.
 */
#include "analysis/PivotTableControlsWidget.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The strip of controls: drag and drop between and within the lists, swapping, enabling.
class TestPivotControls : public QObject
{
    Q_OBJECT

private slots:
    void moveItemRows()
    {
        TableModel model;
        PivotTableControlsWidget controls(&model, nullptr);
        auto* left = controls.leftList();
        auto* data = controls.dataList();
        for (const char* name : {"A", "B", "C", "D"})
            controls.insertItem(left, -1, QLatin1String(name), 0, true);
        controls.insertItem(data, -1, QStringLiteral("X"), 5, true);
        controls.insertItem(data, -1, QStringLiteral("Y"), 6, true);
        // The spy starts after the lists are filled, so the count at the end covers the moves
        // alone.
        QSignalSpy moved(&controls, &PivotTableControlsWidget::colsChangedSignal);

        // A leaves row 0 and lands above C, the row 2 it was dropped on; with A gone from the top,
        // that place is row 1.
        controls.moveItem(left, 0, left, 2); // down: lands above the row it was dropped on
        QCOMPARE(controls.entryTitles(left), QStringList({"B", "A", "C", "D"}));
        controls.moveItem(left, 3, left, 1); // up
        QCOMPARE(controls.entryTitles(left), QStringList({"B", "D", "A", "C"}));
        controls.moveItem(data, 0, left, 1); // onto the second row
        QCOMPARE(controls.entryTitles(left), QStringList({"B", "X", "D", "A", "C"}));
        // X has already left the data list, so row 0 is now Y.
        controls.moveItem(data, 0, left, -1); // below the last row
        QCOMPARE(controls.entryTitles(left), QStringList({"B", "X", "D", "A", "C", "Y"}));
        QCOMPARE(controls.entryTitles(data), QStringList());
        // An entry dropped on its own row is no move: the signal count stays at the four moves
        // above.
        controls.moveItem(left, 2, left, 2);
        QCOMPARE(moved.count(), 4);
        // X has reached row 1 and still carries the column number 5 it was inserted with.
        QCOMPARE(left->item(1, 1)->data(Qt::UserRole).toInt(), 5);
    }

    void dropEvents()
    {
        TableModel model;
        PivotTableControlsWidget controls(&model, nullptr);
        controls.resize(1200, 125);
        auto* left = controls.leftList();
        auto* data = controls.dataList();
        controls.insertItem(left, -1, QStringLiteral("A"), 0, true);
        controls.insertItem(left, -1, QStringLiteral("B"), 1, true);
        controls.insertItem(data, -1, QStringLiteral("X"), 2, true);
        // The drop positions are worked out from the real row height, so they hit the intended row
        // under any style or font.
        const int rowHeight = left->rowHeight(0);

        // The data list starts the drag (the overlay shows it); the left list takes the drop on
        // its second row.
        emit data->dragStartedSignal(QStringLiteral("X"));
        QVERIFY(!controls.overlay()->isHidden());
        QCOMPARE(controls.overlay()->dragText, QStringLiteral("X"));
        // The payload holds only a row number, 0, and not the list it belongs to; that comes from
        // the list that sent dragStartedSignal. It serves for X in the data list and again for A
        // in the left list.
        QMimeData payload;
        payload.setData(QLatin1String(kColumnListMime), QByteArray("0"));
        QDropEvent onSecond(QPointF(5, rowHeight + rowHeight / 2), Qt::MoveAction, &payload, Qt::LeftButton,
                            Qt::NoModifier);
        // Starts unaccepted, so the check below passes only if the handler accepts the drop.
        onSecond.setAccepted(false);
        emit left->itemDroppedSignal(&onSecond);
        QCOMPARE(controls.entryTitles(left), QStringList({"A", "X", "B"}));
        QCOMPARE(controls.entryTitles(data), QStringList());
        QVERIFY(onSecond.isAccepted());
        QVERIFY(controls.overlay()->isHidden());

        // Below the last row: appended.
        emit left->dragStartedSignal(QStringLiteral("A"));
        // The left list has three rows by now, so this height lies past the last of them.
        QDropEvent below(QPointF(5, 4 * rowHeight + 2), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        emit left->itemDroppedSignal(&below);
        QCOMPARE(controls.entryTitles(left), QStringList({"X", "B", "A"}));

        // Something else dropped changes nothing.
        emit left->dragStartedSignal(QStringLiteral("X"));
        // Plain text without the column list's own format. It names a listed entry, A, yet must
        // not move it; the overlay still goes away, since the drag is over either way.
        QMimeData other;
        other.setText(QStringLiteral("A"));
        QDropEvent foreign(QPointF(5, 2), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
        foreign.setAccepted(false);
        emit data->itemDroppedSignal(&foreign);
        QCOMPARE(controls.entryTitles(left), QStringList({"X", "B", "A"}));
        QVERIFY(!foreign.isAccepted());
        QVERIFY(controls.overlay()->isHidden());
    }

    void swapAndConfig()
    {
        TableModel model;
        PivotTableControlsWidget controls(&model, nullptr);
        QSignalSpy changed(&controls, &PivotTableControlsWidget::configChangedSignal);
        QSignalSpy enabled(&controls, &PivotTableControlsWidget::itemEnabledChangedSignal);
        QSignalSpy moved(&controls, &PivotTableControlsWidget::colsChangedSignal);
        PivotTableConfig config;
        config.left_header_cols = {0, 1};
        config.top_header_cols = {2};
        config.data_cols = {3};
        config.count_enabled = true;
        controls.setConfig(config);
        // Filling the controls from a configuration is silent; only changes made through the
        // controls themselves are announced.
        QCOMPARE(changed.count(), 0);
        QVERIFY(controls.measureBox(Count)->isChecked());

        controls.swapButton()->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(moved.count(), 0);
        // Positions run on through the left, top and data lists: left column 2 takes 0, top
        // columns 0 and 1 take 1 and 2, and data column 3 takes 3.
        PivotTableConfig swapped = controls.getConfig();
        QCOMPARE(swapped.left_header_cols, std::vector<int>({2}));
        QCOMPARE(swapped.top_header_cols, std::vector<int>({0, 1}));
        QCOMPARE(swapped.top_header_positions, std::vector<int>({1, 2}));
        QCOMPARE(swapped.data_positions, std::vector<int>({3}));

        // An unchecked entry stays listed but leaves the configuration; positions count the rest.
        auto* box = qobject_cast<QCheckBox*>(controls.topList()->cellWidget(0, 0));
        QVERIFY(box);
        box->setChecked(false);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().at(0).toInt(), 0);
        const PivotTableConfig partial = controls.getConfig();
        QCOMPARE(partial.top_header_cols, std::vector<int>({1}));
        // With one top entry unchecked, left takes position 0, top 1 and data 2.
        QCOMPARE(partial.data_positions, std::vector<int>({2}));
        QCOMPARE(controls.topList()->rowCount(), 2);

        // Drops the signals of the steps above, so that the next count speaks for clear() alone.
        changed.clear();
        controls.clear();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(controls.leftList()->rowCount() + controls.topList()->rowCount(), 0);
        QVERIFY(!controls.measureBox(Count)->isChecked());
    }
};

// Starts the QApplication that has to exist before a widget is built.
QTEST_MAIN(TestPivotControls)
#include "test_pivot_controls.moc"
