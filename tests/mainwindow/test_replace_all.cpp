// Replace All from the find bar, as the user drives it: the "Replacing..." window's bar moves and
// its Cancel leaves the table and the undo stack as they were; a long cell with many matches is
// replaced in one pass (this test's time-out stands for "not in a time that grows with the
// square of the cell"), and undo gives the stored bytes back.
#include "window_helpers.h"

#include "panels/FindReplaceWidget.h"
#include "widgets/ProgressDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace windowtest;

namespace {

// The progress window on screen, or null.
ProgressDialog* shownProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Opens the find bar for replacing and types the two texts into it.
FindReplaceWidget* typeReplacement(GridFixture& f, const QString& find, const QString& replacement)
{
    FindReplaceWidget* bar = f.window->findReplaceWidget();
    if (!f.run(QStringLiteral("Replace")))
        return nullptr;
    QTest::keyClicks(bar->findEdit(), find);
    QTest::keyClicks(bar->replaceEdit(), replacement);
    return bar;
}

// Waits for the view's load to end.
bool loaded(TableView* view)
{
    return view && QTest::qWaitFor([view] { return !view->isLoading(); }, 30000);
}

} // namespace

class TestReplaceAllBar : public QObject
{
    Q_OBJECT

private slots:
    // Cells on which the expression runs into the backtracking limit take milliseconds each, so
    // the search outlasts the first progress report; the rows of "foo" at both ends would be
    // replaced. Cancel, clicked once the bar has moved, leaves every stored byte, no undo step,
    // and no window.
    void cancelLeavesEverything()
    {
        QString grid = QStringLiteral("foo");
        for (int row = 0; row < 512; ++row)
            grid += QLatin1Char('|') + QString(30, QLatin1Char('a'));
        grid += QStringLiteral("|foo");
        GridFixture f(QStringLiteral("slow.csv"), grid);
        QVERIFY(loaded(f.view));
        TableModel* model = f.view->tableModel();
        const QList<QByteArrayList> before = modeltest::storedCells(*model);
        FindReplaceWidget* bar = typeReplacement(f, QStringLiteral("(a|a)*b|foo"), QStringLiteral("bar"));
        QVERIFY(bar);
        QTest::mouseClick(bar->optionButton(FindReplaceWidget::Regex), Qt::LeftButton);

        int shownValue = -1;
        QString shownLabel;
        connect(model, &TableModel::progressValueSignal, this, [&](int) {
            ProgressDialog* dialog = shownProgressDialog();
            if (shownValue >= 0 || !dialog || dialog->value() <= 0)
                return;
            shownValue = dialog->value();
            shownLabel = dialog->labelText();
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::mouseClick(bar->replaceAllButton(), Qt::LeftButton);
        QVERIFY2(shownValue > 0 && shownValue < 100, qPrintable(QString::number(shownValue)));
        QCOMPARE(shownLabel, QStringLiteral("Replacing..."));
        QVERIFY(!shownProgressDialog());
        QCOMPARE(modeltest::storedCells(*model), before);
        QCOMPARE(f.view->undoStack()->count(), 0);
    }

    // One cell of 20 MB holding "foo" 400,000 times; undo gives the old bytes back.
    void longCellInOnePass()
    {
        QByteArray gap(47, 'x');
        for (int i = 0; i < gap.size(); ++i)
            gap[i] = "barbazqux "[i % 10];
        QByteArray cell;
        cell.reserve(400000 * 50);
        for (int i = 0; i < 400000; ++i)
            cell += "foo" + gap;
        GridFixture f(QStringLiteral("long.csv"), QString::fromLatin1(cell));
        QVERIFY(loaded(f.view));
        TableModel* model = f.view->tableModel();
        const QList<QByteArrayList> before = modeltest::storedCells(*model);
        QCOMPARE(before, QList<QByteArrayList>{QByteArrayList{cell}});
        FindReplaceWidget* bar = typeReplacement(f, QStringLiteral("foo"), QStringLiteral("X"));
        QVERIFY(bar);
        QTest::mouseClick(bar->replaceAllButton(), Qt::LeftButton);
        QCOMPARE(modeltest::storedCells(*model), QList<QByteArrayList>{QByteArrayList{QByteArray(cell).replace("foo", "X")}});
        QCOMPARE(f.view->undoStack()->count(), 1);
        QVERIFY(f.run(QStringLiteral("Undo")));
        QCOMPARE(modeltest::storedCells(*model), before);
    }
};

QTEST_MAIN(TestReplaceAllBar)
#include "test_replace_all.moc"
