// The progress a model reports, shown by the view in its progress dialog: the value, the cancel
// handed back to the model and the dialog's end.

#include "model/TableModel.h"
#include "view/ModelProgressDialog.h"
#include "widgets/ProgressDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void progressDialogAndCancel()
    {
        TableModel model;
        ModelProgressDialog presenter(&model);
        QSignalSpy closeLauncher(&model, &TableModel::closeLauncherAggresivelySignal);
        model.showProgressDialog(QStringLiteral("Working..."), {50}, false);
        QVERIFY(model.hasProgressDialog());
        ProgressDialog* first = presenter.dialog();
        model.showProgressDialog(QStringLiteral("Other"), {10, 20}, true);
        QCOMPARE(presenter.dialog(), first);
        QCOMPARE(model.progress.progressStages, (std::vector<int>{50}));
        QCOMPARE(closeLauncher.count(), 1);

        QSignalSpy progress(&model, &TableModel::updateProgressSignal);
        model.progress.subRangeStart = 50;
        model.progress.subRangeEnd = 100;
        model.updateProgress(0.5f);
        QCOMPARE(first->value(), 75);
        QCOMPARE(progress.at(0).at(0).toFloat(), 0.75f);

        QVERIFY(!model.isCancelled());
        emit first->canceled();
        QVERIFY(model.isCancelled());
        QCOMPARE(first->findChild<QPushButton*>()->text(), QStringLiteral("Cancelling..."));
        QVERIFY(!first->findChild<QPushButton*>()->isEnabled());
        model.clearCancelFlag();
        QVERIFY(!model.isCancelled());

        model.closeProgressDialog();
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(model.progress.stageIndex, -1);
        QVERIFY(model.progress.progressStages.empty());
        // A new dialog brings a new flag: an old cancellation does not carry over.
        model.showProgressDialog(QStringLiteral("Again"), {}, false);
        QVERIFY(!model.isCancelled());
        model.closeProgressDialog();
    }
};

QTEST_MAIN(TestProgressDialog)
#include "test_progress_dialog.moc"
