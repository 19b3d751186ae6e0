/*
 * Checks how the view treats its file: reloading with other parameters, setting the parameters for
 * saving, switching to read-only and loading in the background. The dialogs are replaced by
 * functions assigned to the view, which count the calls and return a fixed answer: 0 saves, 1
 * drops the changes, 2 cancels. Reloads finish later, so a test that needs the new table waits for
 * a signal. Further tests cover the resize precision, which depends on the row count and on
 * read-only, and scrolling with frozen rows.
 */
#include "view_helpers.h"

#include "core/ConfigPaths.h"
#include "view/FrozenTableView.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

using viewtest::csv;
using viewtest::ViewFixture;

class TestFile : public QObject
{
    Q_OBJECT

private:
    // Types a text into cell (0, 0) and commits it: one undo step.
    static void editFirstCell(ViewFixture& f, const QString& text)
    {
        f.select(0, 0);
        // Uses the view's edit methods directly, so no shown view or key events are needed. The
        // order matters: the text belongs to an open edit, and stopEditing(true) commits it.
        f.view->startEditing(true, false);
        f.view->onCellTextEdited(text);
        f.view->stopEditing(true);
    }

private slots:
    void reloadWithTheSameParametersAsksNothing()
    {
        ViewFixture f(csv("a;b,c"));
        editFirstCell(f, QStringLiteral("edited"));
        int asked = 0;
        // The answer is Cancel, which would keep the table as well. The count of calls is
        // therefore what proves that no question came.
        f.view->askSaveChanges = [&](const QString&) { return ++asked, 2; };
        f.view->reload(QStringLiteral(","), EncodingType::UTF8, ParsingStandard::RFC_4180);
        QCOMPARE(asked, 0);
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.cell(0, 0), QStringLiteral("edited"));
    }

    // Each save-side setter is one undo step through the file-parameter commands; "(auto)"
    // becomes the delimiter found in the file.
    void saveSideParametersAreUndoSteps()
    {
        ViewFixture f(csv("a;b;c|d;e;f"));
        QSignalSpy properties(f.view.get(), &TableView::filePropertiesChangedSignal);
        // The file is parted by semicolons, so "(auto)" resolves to ";" in both the view and the
        // model, and the placeholder itself is not stored.
        f.view->setDelimiterForSaveSlot(QStringLiteral("(auto)"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.view->saveDelimiter(), QStringLiteral(";"));
        QCOMPARE(f.model->getSaveDelimiter(), QStringLiteral(";"));
        QVERIFY(!properties.isEmpty());
        f.view->setDelimiterForSave(QStringLiteral("\t"));
        f.view->setLineEndingForSave(LineEndingType::CRLF);
        f.view->setEncodingForSaveSlot(EncodingType::ISO_8859_1);
        f.view->setParsingStandardForSave(ParsingStandard::ALL_QUOTES);
        // The step of "(auto)" and the four setters after it make five.
        QCOMPARE(f.undoCount(), 5);
        QCOMPARE(f.model->getSaveDelimiter(), QStringLiteral("\t"));
        QCOMPARE(f.model->getLineEnding(), LineEndingType::CRLF);
        QCOMPARE(f.model->getEncoding(), EncodingType::ISO_8859_1);
        QCOMPARE(f.model->getParsingStandard(), ParsingStandard::ALL_QUOTES);
        // Undoes the four later steps and leaves the first, so the delimiter returns to the ";" it
        // set.
        for (int i = 0; i < 4; ++i)
            f.view->undoStack()->undo();
        QCOMPARE(f.model->getSaveDelimiter(), QStringLiteral(";"));
        QCOMPARE(f.model->getEncoding(), EncodingType::UTF8);
        QCOMPARE(f.model->getParsingStandard(), ParsingStandard::RFC_4180);
    }

    void reloadAnsweredByTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<int>("undoCount");
        QTest::addColumn<QByteArray>("onDisk");
        // The file "a;b,c" opens with commas, so its first cell is "a;b" before the edit. Cancel
        // keeps the comma, the edited cell and its undo step.
        QTest::newRow("cancel") << 2 << "," << "edited" << 1 << QByteArray("a;b,c\n");
        // Read again with semicolons, the untouched file starts with "a", and the history is
        // empty.
        QTest::newRow("don't save") << 1 << ";" << "a" << 0 << QByteArray("a;b,c\n");
        // The save writes "edited,c", which has no semicolon, so the reload puts the whole line
        // into one cell. That cell already proves what was written; the empty bytes skip the
        // comparison with the disk.
        QTest::newRow("save") << 0 << ";" << "edited,c" << 0 << QByteArray();
    }

    void reloadAnsweredByTheQuestion()
    {
        QFETCH(int, answer);
        ViewFixture f(csv("a;b,c"));
        editFirstCell(f, QStringLiteral("edited"));
        QString question;
        f.view->askSaveChanges = [&](const QString& text) { return question = text, answer; };
        // The spy has to exist before the reload starts, or it could miss the signal.
        QSignalSpy loaded(f.model, &TableModel::loadFinishedSignal);
        f.view->reload(QStringLiteral(";"), EncodingType::UTF8, ParsingStandard::RFC_4180);
        // After Cancel nothing is loaded, so a wait would run into its timeout.
        if (answer != 2)
            QVERIFY(loaded.wait(10000));
        QCOMPARE(question, QStringLiteral("Do you want to save changes to table.csv?\nIf not, changes will be lost."));
        QFETCH(QString, delimiter);
        QFETCH(QString, firstCell);
        QFETCH(int, undoCount);
        QFETCH(QByteArray, onDisk);
        QCOMPARE(f.view->openDelimiter(), delimiter);
        QCOMPARE(f.cell(0, 0), firstCell);
        QCOMPARE(f.undoCount(), undoCount);
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (!onDisk.isEmpty())
            QCOMPARE(file.readAll(), onDisk);
    }

    // A save that fails inside the question ends the reload (and the switch to read-only)
    // like Cancel: nothing of the table, its parameters or its history is dropped.
    void failedSaveInTheQuestionKeepsEverything()
    {
        ViewFixture f(csv("a;b,c"));
        editFirstCell(f, QStringLiteral("edited"));
        // With its folder gone the file cannot be written, so answering the question with Save
        // leads to a failed save.
        QVERIFY(QDir(f.dir.path()).removeRecursively());
        int failures = 0;
        f.view->askSaveChanges = [](const QString&) { return 0; };
        f.view->showSaveFailed = [&] { ++failures; };
        QSignalSpy context(f.view.get(), &AbstractTableView::addContextSignal);

        f.view->reload(QStringLiteral(";"), EncodingType::UTF8, ParsingStandard::RFC_4180);
        QCOMPARE(failures, 1);
        QCOMPARE(f.view->openDelimiter(), QStringLiteral(","));
        QCOMPARE(f.model->getDelimiter(), QStringLiteral(","));
        QCOMPARE(f.cell(0, 0), QStringLiteral("edited"));
        QCOMPARE(f.undoCount(), 1);
        // The edit is still unsaved, so the stack must not count as clean.
        QVERIFY(!f.view->undoStack()->isClean());

        // The same failure on the way to read-only: one more report, and the view stays editable.
        // The context spy must stay empty, since a ReadOnly context would announce a switch that
        // did not happen.
        f.view->setReadOnly(true, true);
        QCOMPARE(failures, 2);
        QVERIFY(!f.view->isReadOnly());
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(context.count(), 0);

        // The third way into the question, with the same outcome.
        f.view->setReadOnlyAndLoad(true);
        QCOMPARE(failures, 3);
        QVERIFY(!f.view->isReadOnly());
        QCOMPARE(f.cell(0, 0), QStringLiteral("edited"));
    }

    void readOnlySwitchClearsHistoryAndSkipsTheQuestionWhenSaving()
    {
        ViewFixture f(csv("a,b"));
        editFirstCell(f, QStringLiteral("x"));
        int asked = 0;
        // The exact wording decides the answer: the short question gets 1 and the switch goes on,
        // any other text gets 2, which would cancel it. The question of a reload has a second line
        // and would not match.
        f.view->askSaveChanges = [&](const QString& text) {
            ++asked;
            return text == QStringLiteral("Do you want to save changes to table.csv?") ? 1 : 2;
        };
        QSignalSpy added(f.view.get(), &AbstractTableView::addContextSignal);
        QSignalSpy properties(f.view.get(), &TableView::filePropertiesChangedSignal);
        f.view->setReadOnly(true, true);
        QCOMPARE(asked, 1);
        QVERIFY(f.view->isReadOnly());
        QVERIFY(f.model->isReadOnly());
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).value<Context>(), ReadOnly);
        QCOMPARE(properties.count(), 1);
        // A read-only view uses 50 whatever its size; this table has a single row and gets 500
        // when editable.
        QCOMPARE(f.view->resizePrecision(), 50);
        // A modified read-only view reloads without asking.
        f.view->undoStack()->push(new QUndoCommand);
        // The semicolon differs from the comma in use, so the reload is not skipped for equal
        // parameters. The empty command pushed before it makes the stack modified, and still no
        // question comes.
        f.view->reload(QStringLiteral(";"), EncodingType::UTF8, ParsingStandard::RFC_4180);
        QCOMPARE(asked, 1);
        f.view->setReadOnly(false, false);
        QCOMPARE(f.view->resizePrecision(), 500);
    }

    void userSettingsFileStaysEditable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("settings") << settingsUserFilePath() << false;
        QTest::newRow("shortcuts") << shortcutsUserFilePath() << false;
        // Of the three user files this one does follow the switch to read-only; the two above
        // refuse it.
        QTest::newRow("extensions") << fileExtensionsUserFilePath() << true;
    }

    void userSettingsFileStaysEditable()
    {
        QFETCH(QString, path);
        QFETCH(bool, readOnly);
        QVERIFY(QDir().mkpath(configDirPath()));
        {
            // The inner block closes the file, and so flushes it, before the view loads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Setting,User Value\n");
        }
        ViewFixture f(csv("x"));
        f.view->load(path, false);
        QSignalSpy properties(f.view.get(), &TableView::filePropertiesChangedSignal);
        f.view->setReadOnly(true, true);
        QCOMPARE(f.view->isReadOnly(), readOnly);
        // A refused switch changes nothing, so it must not announce changed properties either.
        QCOMPARE(properties.count(), readOnly ? 1 : 0);
        // The path lies in the configuration folder and not in the fixture's own, so the test
        // clears it up itself.
        QFile::remove(path);
    }

    void resizePrecisionThresholds_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("precision");
        // Both sides of each limit are tested. The limit itself belongs to the larger tables:
        // 99,999 rows give 500, 100,000 already give 100.
        QTest::newRow("99,999") << 99999 << 500;
        QTest::newRow("100,000") << 100000 << 100;
        QTest::newRow("999,999") << 999999 << 100;
        QTest::newRow("1,000,000") << 1000000 << 50;
    }

    void resizePrecisionThresholds()
    {
        QFETCH(int, rows);
        QFETCH(int, precision);
        // The function is static and takes a row count, so no table of a million rows has to be
        // built.
        QCOMPARE(TableView::resizePrecisionForRows(rows), precision);
    }

    void threadedLoadEndsWithThePrecisionOfItsRows()
    {
        ViewFixture f(csv("a"));
        QByteArray bytes;
        for (int r = 0; r < 100000; ++r)
            bytes += "1\n";
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the 100,000 rows to disk before another reader opens the file.
        file.close();
        QSignalSpy finished(f.view.get(), &TableView::loadFinishedSignal);
        f.view->load(f.path, true);
        // A threaded load returns at once, with the view hidden and marked as loading until the
        // rows are there.
        QVERIFY(f.view->isHidden());
        QVERIFY(f.view->isLoading());
        QVERIFY(finished.wait(20000));
        // The test makes this call itself once the signal has come, before it looks at the
        // precision and the loading state.
        f.view->onLoadFinished();
        QCOMPARE(f.view->resizePrecision(), 100);
        QVERIFY(!f.view->isLoading());
        // QHeaderView uses its own precision when it sizes sections to their contents, so the
        // view's value must have been passed on.
        QCOMPARE(f.view->horizontalHeader()->resizeContentsPrecision(), 100);
    }

    void pendingCornerInsideFrozenRowsDoesNotScroll()
    {
        QByteArray bytes;
        for (int r = 0; r < 1000; ++r)
            bytes += "a,b\n";
        ViewFixture f(bytes, 300, 200, [](Settings& s) {
            s.setInt(33, 2);
            s.setBool(17, true);
        });
        QVERIFY(f.showActive());
        f.view->verticalScrollBar()->setValue(2000);
        // A scroll bar clamps its value to its range, so this makes sure that the table is long
        // enough to be scrolled this far.
        QCOMPARE(f.view->verticalScrollBar()->value(), 2000);
        // Row 1 is one of the two frozen rows, 0 and 1, which stay in sight, so the grid below has
        // no reason to move.
        f.view->onNewPendingSelectionCorner(Range(1, 0, IndexModel));
        QCOMPARE(f.view->verticalScrollBar()->value(), 2000);
        // Row 3 lies outside the frozen rows and far above the visible part, so the view has to
        // scroll up to it.
        f.view->onNewPendingSelectionCorner(Range(3, 0, IndexModel));
        QVERIFY(f.view->verticalScrollBar()->value() < 2000);
    }
};

QTEST_MAIN(TestFile)
#include "test_file.moc"
