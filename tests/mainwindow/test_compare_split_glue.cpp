// The main window's side of the compare and split windows: the commands open them, the compare
// window's reconciling buttons reach the tables through the glue as one undo step each, its
// undo buttons step back exactly those edits, and the split window's files open as tables.

#include "window_helpers.h"

#include "filetools/ColumnPickerWidget.h"
#include "filetools/CompareColumnsWindow.h"
#include "filetools/SplitFileWindow.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "model/TableModel.h"
#include "support/ModalAnswerer.h"
#include "widgets/ToggleButton.h"
#include "support/ModelHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using windowtest::WindowFixture;

namespace {

// The table as shown: rows joined by '|', cells by ','.
QString gridOf(TableView* table)
{
    return modeltest::tableText(*table->tableModel());
}

// The ranges of a selection, "(row,col)-(row,col)" each, in order.
QString cellsText(const RangeVector& ranges)
{
    QStringList cells;
    for (const Range& range : ranges.ranges)
        cells << QStringLiteral("(%1,%2)-(%3,%4)")
                     .arg(range.row1)
                     .arg(range.col1)
                     .arg(range.kind == RangeKind::Cell ? range.row1 : range.row2)
                     .arg(range.kind == RangeKind::Cell ? range.col1 : range.col2);
    return cells.join(QLatin1Char(' '));
}

int undoIndex(TableView* table) { return table->undoStack()->index(); }

void click(CompareColumnsWindow* window, const char* button)
{
    QPushButton* found = window->button(QLatin1String(button));
    QVERIFY2(found, button);
    found->click();
}

} // namespace

class TestCompareSplitGlue : public QObject
{
    Q_OBJECT

    // Opens a.csv and b.csv, the compare window on them (column 0 each), and waits for the
    // first comparison.
    static CompareColumnsWindow* compareOpen(WindowFixture& f, TableView** a, TableView** b,
                                             const QByteArray& bytesA = "k,name\nApple,x\npear,y\nfig,z\n",
                                             const QByteArray& bytesB = "k,price\nPEAR ,20\nfig,30\nkiwi,40\n")
    {
        const QString pathA = f.write(QStringLiteral("a.csv"), bytesA);
        const QString pathB = f.write(QStringLiteral("b.csv"), bytesB);
        f.window->openFiles({pathA, pathB});
        *a = f.table(pathA);
        *b = f.table(pathB);
        if (!*a || !*b || !f.window->commandCompareAndReconcileColumns())
            return nullptr;
        CompareColumnsWindow* window = f.window->compareColumnsGlue()->window();
        window->pickerA()->selectFile(pathA);
        window->pickerB()->selectFile(pathB);
        window->pickerA()->columnList()->selectRow(0);
        window->pickerB()->columnList()->selectRow(0);
        return window;
    }

    static bool compared(CompareColumnsWindow* window)
    {
        return !window->isComparing() && window->statusLabel()->text().startsWith(QStringLiteral("Comparison complete"));
    }

private slots:
    void reconcilingEditsAreOneUndoStepEach()
    {
        WindowFixture f;
        TableView* a = nullptr;
        TableView* b = nullptr;
        CompareColumnsWindow* window = compareOpen(f, &a, &b);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        QCOMPARE(window->resultValues(0), QStringList{"Apple"});
        QCOMPARE(window->resultValues(1), (QStringList{"fig", "pear"}));
        QCOMPARE(window->resultValues(2), QStringList{"kiwi"});
        CompareColumnsGlue* glue = f.window->compareColumnsGlue();
        QCOMPARE(glue->tableA(), a);
        QCOMPARE(glue->tableB(), b);
        const QString gridA = gridOf(a);
        const QString gridB = gridOf(b);
        QVERIFY(!window->button(QStringLiteral("undoLastChangeButton"))->isEnabled());

        // The command again only raises the open window.
        QVERIFY(f.window->commandCompareAndReconcileColumns());
        QCOMPARE(glue->window(), window);

        // Remove rows of the A-only value: one step on A.
        click(window, "removeRowsAOnly");
        QCOMPARE(gridOf(a), QStringLiteral("k,name|pear,y|fig,z"));
        QCOMPARE(undoIndex(a), 1);
        QCOMPARE(glue->history(), std::vector<TableView*>{a});
        QVERIFY(window->button(QStringLiteral("undoLastChangeButton"))->isEnabled());
        QVERIFY(window->button(QStringLiteral("undoAllChangesButton"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(compared(window) && window->resultValues(0).isEmpty(), 20000);

        // Select the cells of the shared values in B: matched after trimming and lower-casing,
        // no undo step.
        click(window, "selectCellsInBBoth");
        QCOMPARE(f.active(), b);
        QCOMPARE(cellsText(b->tableModel()->getSelection()), QStringLiteral("(1,0)-(2,0)"));
        QCOMPARE(undoIndex(b), 0);

        // The B-only value added to A with B's other columns: one step with a new column.
        window->addMissingSwitch(2)->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        click(window, "mergeColumnsToA");
        QCOMPARE(gridOf(a), QStringLiteral("k,name,price|pear,y,|fig,z,|kiwi,,40"));
        QCOMPARE(undoIndex(a), 2);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);

        // B's price copied into A's rows of the shared values: one step.
        click(window, "mergeBToABoth");
        QCOMPARE(gridOf(a), QStringLiteral("k,name,price|pear,y,20|fig,z,30|kiwi,,40"));
        QCOMPARE(undoIndex(a), 3);
        QCOMPARE(glue->history().size(), std::size_t(3));
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);

        // "Undo Last Change" steps back the merge only.
        click(window, "undoLastChangeButton");
        QCOMPARE(gridOf(a), QStringLiteral("k,name,price|pear,y,|fig,z,|kiwi,,40"));
        QCOMPARE(glue->history().size(), std::size_t(2));
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);

        // An undo in the main window leaves the compare history too; an edit there joins it.
        a->undo(false);
        QCOMPARE(glue->history(), std::vector<TableView*>{a});
        b->pushCommand(new SetModelDataCommand(b->tableModel(), RangeVector({[] {
                                                    Range cell(3, 1, IndexModel);
                                                    cell.value = QStringLiteral("41");
                                                    return cell;
                                                }()}),
                                               false, true));
        QCOMPARE(glue->history(), (std::vector<TableView*>{a, b}));
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);

        // "Undo All Changes" brings both tables back to where they were chosen.
        click(window, "undoAllChangesButton");
        QCOMPARE(gridOf(a), gridA);
        QCOMPARE(gridOf(b), gridB);
        QVERIFY(glue->history().empty());
        QVERIFY(!window->button(QStringLiteral("undoLastChangeButton"))->isEnabled());
        QVERIFY(!window->button(QStringLiteral("undoAllChangesButton"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        QCOMPARE(window->resultValues(0), QStringList{"Apple"});

        // Closing the window clears the bookkeeping; the tables keep their stacks.
        window->close();
        QTRY_VERIFY(!glue->window());
        QVERIFY(!glue->tableA() && !glue->tableB());
    }

    // "Merge Columns to A" with "Add missing columns" into a table that has fewer lines than its
    // header rows: the values go to the compared column and B's other column is appended
    // beside A's columns, never over the compared one.
    void mergingValuesIntoATableShorterThanItsHeader()
    {
        WindowFixture f;
        TableView* a = nullptr;
        TableView* b = nullptr;
        CompareColumnsWindow* window = compareOpen(f, &a, &b, "k,name\nApple,x\n", "k,price\nkiwi,40\n");
        QVERIFY(window);
        a->setNumberOfHeaderRows(3, true);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        QCOMPARE(window->resultValues(2), QStringList{"kiwi"});
        window->addMissingSwitch(2)->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        click(window, "mergeColumnsToA");
        QCOMPARE(gridOf(a), QStringLiteral("k,name,price|Apple,x,|kiwi,,40"));
        click(window, "undoLastChangeButton");
        QCOMPARE(gridOf(a), QStringLiteral("k,name|Apple,x"));
    }

    // Undoing "Merge B Columns to A" gives A's overwritten cells back byte for byte: a cell
    // with a NUL keeps its tail and bytes that are not UTF-8 stay as they were.
    void undoingAMergeRestoresTheStoredBytes()
    {
        WindowFixture f;
        TableView* a = nullptr;
        TableView* b = nullptr;
        const QByteArray withNul("ab\0cd", 5);
        CompareColumnsWindow* window = compareOpen(f, &a, &b, QByteArray("k,price\npear,") + withNul + "\nfig,\xff\xfe\n",
                                                   "k,price\npear,20\nfig,30\n");
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        QCOMPARE(window->resultValues(1), (QStringList{"fig", "pear"}));
        const auto stored = [a](int row) {
            CharVec bytes;
            a->tableModel()->tableData().getCellBytesRaw(&bytes, row, 1);
            return QByteArray(bytes.data(), qsizetype(bytes.size()));
        };
        QCOMPARE(stored(1), withNul);
        QCOMPARE(stored(2), QByteArray("\xff\xfe"));
        click(window, "mergeBToABoth");
        QCOMPARE(gridOf(a), QStringLiteral("k,price|pear,20|fig,30"));
        click(window, "undoLastChangeButton");
        QCOMPARE(stored(1), withNul);
        QCOMPARE(stored(2), QByteArray("\xff\xfe"));
    }

    // Requests that find nothing change nothing; a side whose file cannot be opened is answered.
    void requestsThatFindNothing()
    {
        WindowFixture f;
        TableView* a = nullptr;
        TableView* b = nullptr;
        CompareColumnsWindow* window = compareOpen(f, &a, &b);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        CompareColumnsGlue* glue = f.window->compareColumnsGlue();
        glue->onCompareColumnsRemoveRows(true, {});
        glue->onCompareColumnsRemoveRows(true, {QStringLiteral("nothing")});
        // No common column and none appended: nothing pushed.
        glue->onCompareColumnsMergeColumns(true, {QStringLiteral("fig")}, false);
        QCOMPARE(undoIndex(a), 0);
        QCOMPARE(undoIndex(b), 0);

        // An open request that finds no table is still answered: the side clears.
        glue->onCompareColumnsOpenFile(false, f.dir.filePath(QStringLiteral("missing.csv")), -1);
        QVERIFY(!window->pickerB()->sourceModel());
        QCOMPARE(f.tableCount(), 2);
    }

    // Closing a compared table asks first; "&Close" drops it from the window and the history.
    void closingComparedTable()
    {
        WindowFixture f;
        TableView* a = nullptr;
        TableView* b = nullptr;
        CompareColumnsWindow* window = compareOpen(f, &a, &b);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        click(window, "removeRowsAOnly");
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        CompareColumnsGlue* glue = f.window->compareColumnsGlue();
        {
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("&Cancel"));
            QVERIFY(!f.window->closeFile(a));
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith(
                QStringLiteral("This file is open in Compare and Reconcile Columns. Closing it will remove it from "
                               "that window.")));
        }
        {
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("&Close")).button(QStringLiteral("Do&n't Save"));
            QVERIFY(f.window->closeFile(a));
            QVERIFY2(answers.done(), qPrintable(answers.report()));
        }
        QVERIFY(!glue->tableA());
        QVERIFY(glue->history().empty());
        QVERIFY(window->pickerA()->filePath().isEmpty());
        click(window, "undoLastChangeButton"); // reaches no closed table
    }

    // A reload of a compared table while its comparison runs stops the comparison first.
    void reloadStopsRunningComparison()
    {
        WindowFixture f;
        QByteArray big = "k\n";
        for (int i = 0; i < 200000; ++i)
            big += QByteArray::number(i) + '\n';
        const QString pathA = f.write(QStringLiteral("a.csv"), big);
        const QString pathB = f.write(QStringLiteral("b.csv"), big);
        f.window->openFiles({pathA, pathB});
        TableView* a = f.table(pathA);
        QVERIFY(a && f.table(pathB));
        QVERIFY(f.window->commandCompareAndReconcileColumns());
        CompareColumnsWindow* window = f.window->compareColumnsGlue()->window();
        window->pickerA()->selectFile(pathA);
        window->pickerB()->selectFile(pathB);
        window->pickerA()->columnList()->selectRow(0);
        window->pickerB()->columnList()->selectRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(compared(window), 20000);
        window->caseSensitiveSwitch()->setChecked(true);
        QVERIFY(window->isComparing());
        QSignalSpy starting(a->tableModel(), &TableModel::loadStartingSignal);
        a->reload(QStringLiteral(";"), EncodingType::UTF8, ParsingStandard::RFC_4180);
        QCOMPARE(starting.count(), 1);
        QTRY_VERIFY(!a->tableModel()->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(compared(window) && window->resultValues(1).size() == 200000, 30000);
    }

    // "Split File" opens the split window on its target; the written files open as tables.
    void splitCommandOpensWrittenFiles()
    {
        WindowFixture f;
        QByteArray rows = "n,v\n";
        for (int i = 1; i <= 10; ++i)
            rows += QByteArray::number(i) + ",x\n";
        const QString path = f.write(QStringLiteral("data.csv"), rows);
        f.window->openFiles({path});
        QVERIFY(f.table(path));
        QVERIFY(f.window->commandSplitFile(path));
        auto* window = f.window->findChild<SplitFileWindow*>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Split File - data.csv"));
        QVERIFY(window->isVisible());
        const QPointer<SplitFileWindow> guarded(window);
        window->splitButton()->click();
        QTRY_VERIFY(!guarded);
        const QString out = f.dir.filePath(QStringLiteral("data split"));
        for (const char* name : {"data - 1.csv", "data - 2.csv"}) {
            TableView* table = f.table(out + QLatin1Char('/') + QLatin1String(name));
            QVERIFY2(table, name);
            QCOMPARE(table->tableModel()->rowCountModel(), 6);
        }
    }
};

QTEST_MAIN(TestCompareSplitGlue)
#include "test_compare_split_glue.moc"
