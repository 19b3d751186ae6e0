#include "model/undo/SortCommand.h"
#include "print/PrintDialog.h"
#include "print/TablePrinter.h"
#include "support/ModalAnswerer.h"
#include "support/OutsideWrites.h"
#include "window_helpers.h"

#include <QtTest>

using namespace windowtest;
using support::readFile;
using support::writeFile;

namespace {

// Longer than a settled notice and the second look at a missing file.
constexpr int kQuiet = 1500;

} // namespace

class TestOutsideChanges : public QObject
{
    Q_OBJECT

private slots:
    void cleanTableReloads()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        support::ModalAnswerer answers;
        QVERIFY(replaceByRename(path, "x\n2\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("2"));
        // The watch survived the rename: a second outside save is seen too.
        QVERIFY(replaceByRename(path, "x\n3\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("3"));
        QVERIFY(writeFile(path, "x\n4\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("4"));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(isClean(table));
    }

    // Unsaved edits are never dropped unasked, also in the default "Refresh" mode.
    void modifiedTableAsks()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 0, 0, "mine"));
        support::ModalAnswerer answers;
        answers.button("Do&n't Reload");
        QVERIFY(replaceByRename(path, "x\n2\n"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("This file has been changed externally."));
        QVERIFY(answers.seen().first().contains("Unsaved changes to a.csv will be lost."));
        QCOMPARE(cell(table, 0, 0), QString("mine"));
        QVERIFY(!f.tabShowsSaved(table));

        answers.button("&Reload");
        QVERIFY(replaceByRename(path, "x\n3\n"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QTRY_COMPARE(cell(table, 1, 0), QString("3"));
        QCOMPARE(cell(table, 0, 0), QString("x"));
        QVERIFY(!table->undoStack()->canUndo());
        QVERIFY(f.tabShowsSaved(table));
    }

    void askMode()
    {
        WindowFixture f;
        f.settings.setInt(38, 1);
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        support::ModalAnswerer answers;
        answers.button("Do&n't Reload");
        // A burst of writes is one question.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(appendTo(path, "2\n"));
            QTest::qWait(5);
        }
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QTest::qWait(kQuiet);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        QCOMPARE(table->tableModel()->rowCountModel(), 2);
    }

    void ignoreMode()
    {
        WindowFixture f;
        f.settings.setInt(38, 2);
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        support::ModalAnswerer answers;
        QVERIFY(replaceByRename(path, "x\n2\n"));
        QVERIFY(QFile::remove(path));
        QTest::qWait(kQuiet);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(cell(f.table(path), 1, 0), QString("1"));
    }

    // The program's own save is no outside change.
    void ownSaveIsNotAChange()
    {
        WindowFixture f;
        f.settings.setInt(38, 1);
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        support::ModalAnswerer answers;
        QVERIFY(edit(f.table(path), 1, 0, "5"));
        QVERIFY(f.window->commandSaveFile());
        QTest::qWait(kQuiet);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // ... and the file is still watched afterwards.
        answers.button("Do&n't Reload");
        QVERIFY(replaceByRename(path, "x\n6\n"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    }

    void vanishedModifiedTableStaysOpen()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 1, 0, "kept"));
        support::ModalAnswerer answers;
        answers.button("&Keep Open");
        QVERIFY(QFile::remove(path));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("The file " + path + " was deleted or moved by another program."));
        QCOMPARE(f.table(path), table);
        QCOMPARE(cell(table, 1, 0), QString("kept"));
        // Save writes the file again, with the line ending it had.
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), QByteArray("x\nkept\n"));
    }

    void vanishedCleanTableCloses()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x\n");
        const QString b = f.write("b.csv", "y\n");
        QVERIFY(f.window->openFiles({a, b}));
        support::ModalAnswerer answers;
        QVERIFY(QFile::remove(b));
        QTRY_VERIFY(!f.table(b));
        QVERIFY(f.table(a));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // The print window keeps pointers into its table: an outside change or removal of the file
    // waits until the window has closed, then the table reloads or closes as without it.
    void printedTableWaits_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("changed") << false;
        QTest::newRow("removed") << true;
    }
    void printedTableWaits()
    {
        QFETCH(bool, removed);
        WindowFixture f;
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(f.window->commandPrint());
        QPointer<PrintDialog> dialog = shownTopLevel<PrintDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->tablePrinter()->pageCount(), 1);
        // No answerer while the print window is up: it would close the modal window.
        QVERIFY(removed ? QFile::remove(path) : replaceByRename(path, "x\n2\n"));
        if (!removed)
            QVERIFY(appendTo(path, "3\n"));
        QTest::qWait(kQuiet);
        QCOMPARE(f.table(path), table);
        QCOMPARE(cell(table, 1, 0), QString("1"));
        QVERIFY(dialog && dialog->isVisible());
        dialog->close();
        QTRY_VERIFY(!dialog);
        if (removed) {
            QTRY_VERIFY(!f.table(path));
        } else {
            QTRY_COMPARE(cell(table, 2, 0), QString("3"));
            QCOMPARE(cell(table, 1, 0), QString("2"));
        }
    }

    // While a worker reads the table's store (an analysis in flight), a reload or close of the
    // table waits until the table is free again.
    void busyTableWaits()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x\n1\n");
        const QString b = f.write("b.csv", "y\n");
        QVERIFY(f.window->openFiles({a, b}));
        TableView* table = f.table(a);
        support::ModalAnswerer answers;
        {
            TableModel::BusyScope busyA(*table->tableModel());
            TableModel::BusyScope busyB(*f.table(b)->tableModel());
            QVERIFY(replaceByRename(a, "x\n2\n"));
            QVERIFY(QFile::remove(b));
            QTest::qWait(kQuiet);
            QCOMPARE(cell(table, 1, 0), QString("1"));
            QVERIFY(f.table(b));
        }
        QTRY_COMPARE(cell(table, 1, 0), QString("2"));
        QTRY_VERIFY(!f.table(b));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // Deleting the old file before writing the new one is a change, not a vanished file.
    void deleteThenWriteReloads()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        support::ModalAnswerer answers;
        QVERIFY(QFile::remove(path));
        QTest::qWait(150);
        QVERIFY(writeFile(path, "x\n7\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("7"));
        QTest::qWait(kQuiet);
        QCOMPARE(f.table(path), table);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // With "Retain Sort and Filters Upon File Refresh" the reloaded rows come sorted again.
    void reloadKeepsTheSort()
    {
        WindowFixture f;
        f.settings.setInt(33, 1); // one header row
        const QString path = f.write("a.csv", "k\n3\n1\n2\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(table->pushCommand(new SortCommand(table->tableModel(), SortState{1, 0, 0})));
        table->setUndoStackClean();
        QCOMPARE(cell(table, 1, 0), QString("3"));
        support::ModalAnswerer answers;
        QVERIFY(replaceByRename(path, "k\n5\n9\n7\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("9"));
        QCOMPARE(cell(table, 2, 0), QString("7"));
        QCOMPARE(cell(table, 3, 0), QString("5"));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // Two files changed at once reload side by side: each table comes back with its own sort,
    // not with the sort of the table whose reload started last.
    void reloadsSideBySideKeepEachSort()
    {
        WindowFixture f;
        f.settings.setInt(33, 1); // one header row
        const QString a = f.write("a.csv", "k\n3\n1\n2\n");
        const QString b = f.write("b.csv", "k\n6\n4\n5\n");
        QVERIFY(f.window->openFiles({a, b}));
        TableView* sorted = f.table(a);
        TableView* unsorted = f.table(b);
        QVERIFY(sorted->pushCommand(new SortCommand(sorted->tableModel(), SortState{1, 0, 0})));
        sorted->setUndoStackClean();
        const auto column = [](TableView* table) {
            return QStringList{cell(table, 1, 0), cell(table, 2, 0), cell(table, 3, 0)}.join(' ');
        };
        QCOMPARE(column(sorted), QString("3 2 1"));
        support::ModalAnswerer answers;
        QVERIFY(replaceByRename(a, "k\n5\n9\n7\n"));
        QVERIFY(replaceByRename(b, "k\n8\n6\n7\n"));
        QTRY_COMPARE(column(unsorted), QString("8 6 7"));
        QTRY_COMPARE(column(sorted), QString("9 7 5"));
        QTest::qWait(kQuiet);
        QCOMPARE(column(sorted), QString("9 7 5"));
        QCOMPARE(column(unsorted), QString("8 6 7"));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // After Save As the new file is watched and the old one is not.
    void watchFollowsSaveAs()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x\n1\n");
        QVERIFY(f.window->openFiles({a}));
        TableView* table = f.table(a);
        const QString b = f.dir.filePath("b.csv");
        support::ModalAnswerer answers;
        answers.path(b);
        QVERIFY(f.window->commandSaveFileAs());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QTest::qWait(kQuiet);
        QVERIFY(replaceByRename(a, "x\n8\n"));
        QTest::qWait(kQuiet);
        QCOMPARE(cell(table, 1, 0), QString("1"));
        QVERIFY(replaceByRename(b, "x\n9\n"));
        QTRY_COMPARE(cell(table, 1, 0), QString("9"));
    }
};

QTEST_MAIN(TestOutsideChanges)
#include "test_outside_changes.moc"
