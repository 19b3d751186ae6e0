/*
 * Drives a complete main window against real files and compares the bytes on disk, the tabs, the
 * recent list and the watcher after saving, closing, duplicating, moving, renaming, deleting and
 * reloading. Tests build a window fixture of their own, which writes the input files and finds a
 * table by its path, so a lookup under the old path stops working once a file has moved. Answers
 * for modal boxes are queued before the command that opens them, because the command doesn't
 * return until its box is closed; done() is checked afterwards. Tests of refused writes fill a
 * folder, lock it, and are skipped where the folder gives a reason.
 */
#include "document/FileWatcher.h"
#include "support/ModalAnswerer.h"
#include "support/OffscreenScreens.h"
#include "support/ReadOnlyFolder.h"
#include "window_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace windowtest;
using support::readFile;

class TestSavingClosing : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, the last moment at which the
    // screens can still be chosen. The fixed size also bounds how wide a message box can get in
    // the long path test.
    static void initMain() { support::useOffscreenScreens({QSize(1280, 720)}); }

private slots:
    void editThenSave()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x,y\r\n1,2\r\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 1, 0, "9"));
        // Without this check the last line of the test would prove little: the tab has to show the
        // unsaved state first for the save to change it.
        QVERIFY(!f.tabShowsSaved(table));
        QVERIFY(f.window->commandSaveFile());
        // Rows and columns count from zero, so the edit at 1, 0 replaces the "1" that opens the
        // second line. The other bytes, CR LF included, stay as they were.
        QCOMPARE(readFile(path), QByteArray("x,y\r\n9,2\r\n"));
        QVERIFY(isClean(table));
        QVERIFY(f.tabShowsSaved(table));
    }

    // With "Remove Extraneous Rows/Columns on File Save" the empty lines at the end leave the
    // file as one undo step of their own; a table without any takes no step, so that the
    // first undo after the save takes back the edit itself.
    void saveRemovesEmptyLinesAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("steps"); // undo steps the save added
        // Every line ends in a comma, which makes a third, empty column, and the last two lines
        // hold nothing but commas. Both rows and the column go in a single undo step.
        QTest::newRow("empty rows and a column")
            << QByteArray("x,y,\r\n1,2,\r\n,,\r\n,,\r\n") << QByteArray("x,y\r\n9,2\r\n") << 1;
        QTest::newRow("nothing to remove") << QByteArray("x,y\r\n1,2\r\n") << QByteArray("x,y\r\n9,2\r\n") << 0;
    }
    void saveRemovesEmptyLinesAtTheEnd()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, saved);
        QFETCH(int, steps);
        WindowFixture f;
        // The stored value alone isn't enough: the pane takes it over in processSettings, which
        // therefore runs before the file is opened and saved.
        f.settings.setBool(SettingId::RemoveExtraneousRowsColumnsOnFileSave, true);
        f.window->currentPane()->processSettings();
        const QString path = f.write("a.csv", before);
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 1, 0, "9"));
        // Counted after the edit, so that the difference after the save is what the save itself
        // pushed.
        const int edited = table->undoStack()->count();
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), saved);
        QVERIFY(f.tabShowsSaved(table));
        QCOMPARE(table->undoStack()->count(), edited + steps);
        // Takes back just the steps of the save. The edited "9" must survive this, and the next
        // undo must bring back the "1".
        for (int i = 0; i < steps; ++i)
            table->undo(false);
        QCOMPARE(table->tableModel()->data(table->tableModel()->index(1, 0)).toString(), QString("9"));
        table->undo(false);
        QCOMPARE(table->tableModel()->data(table->tableModel()->index(1, 0)).toString(), QString("1"));
        // Each line of the input ends in a newline, so the newlines give the row count: 4 for the
        // first data row, where the removed rows are back, and 2 for the second.
        QCOMPARE(table->tableModel()->rowCountModel(), before.count('\n'));
        // With one removal step the two calls redo the edit and the removal. With none, the second
        // call finds nothing left to redo, and the file must still come out the same.
        table->redo(false);
        table->redo(false);
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), saved);
    }

    // A file whose name takes all of the file system's 255 bytes saves like any other.
    void longFileNameSaves()
    {
        WindowFixture f;
        // 251 letters and the 4 characters of ".csv" make 255. A temporary file named by adding to
        // this name would exceed the limit.
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".csv");
        const QString path = f.write(name, "x,y\r\n1,2\r\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(table);
        QVERIFY(edit(table, 1, 0, "9"));
        support::ModalAnswerer answers; // no question and no failure box
        QVERIFY(f.window->commandSaveFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(readFile(path), QByteArray("x,y\r\n9,2\r\n"));
        QVERIFY(f.tabShowsSaved(table));
        // Hidden files are listed too, so a temporary file left beside the saved one would show up
        // here.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void closingAModifiedTableAsks()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x,y\n");
        QVERIFY(f.window->openFiles({path}));
        QVERIFY(edit(f.table(path), 0, 0, "changed"));
        support::ModalAnswerer answers;
        // Button texts are given with their "&" mnemonic, as the box holds them.
        answers.button("&Cancel");
        QVERIFY(!f.window->close());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Do you want to save changes to a.csv?"));
        // A refused close has to leave both the window and its table in place; the second close
        // below works on them.
        QVERIFY(f.window);
        QVERIFY(f.table(path));
        // The first answer is used up by now, so the same answerer takes the next one. Its seen()
        // list keeps growing and first() still means the first question.
        answers.button("Do&n't Save");
        QVERIFY(f.window->close());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Closing without saving leaves the file with its old bytes, not with "changed".
        QCOMPARE(readFile(path), QByteArray("x,y\n"));
    }

    // The copy gets the written file's parameters; the source keeps its own, its path and
    // its unsaved state.
    void saveVisibleDataAsLeavesTheSource()
    {
        WindowFixture f;
        const QString path = f.write("data.csv", "x,y\n1,2\n3,4\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* source = f.table(path);
        // Hides the line "1,2", which must then be missing from the copy but not from the source.
        source->tableModel()->setHiddenRows({1}, true);
        // Edited after the rows are hidden and not saved: the copy must contain the "X" from the
        // table, while the source file keeps its "x".
        QVERIFY(edit(source, 0, 0, "X"));
        const QString copyPath = f.dir.filePath("x.tsv");
        support::ModalAnswerer answers;
        answers.path(copyPath);
        QVERIFY(f.window->commandSaveVisibleDataAs());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // The .tsv name brings tab and CR LF with it, although the source uses comma and LF.
        QCOMPARE(readFile(copyPath), QByteArray("X\ty\r\n3\t4\r\n"));
        QCOMPARE(readFile(path), QByteArray("x,y\n1,2\n3,4\n"));
        // The copy is opened as a second table and becomes the active one, so the source has to be
        // reached through the pointer or its path from here on.
        QCOMPARE(f.active(), f.table(copyPath));
        QCOMPARE(f.tableCount(), 2);
        QCOMPARE(source->tableModel()->getFilePath(), path);
        QCOMPARE(source->openDelimiter(), QString(","));
        QCOMPARE(source->extension(), QString("csv"));
        QVERIFY(!isClean(source));
        QVERIFY(!f.tabShowsSaved(source));
    }

    void failedSaveAsRestoresParameters()
    {
        support::ReadOnlyFolder folder;
        // The lock can't be relied on when there is a reason, and a save that succeeds would fail
        // this test for no fault of the window.
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.lock());
        WindowFixture f;
        const QString path = f.write("data.csv", "x,y\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 0, 0, "X"));
        support::ModalAnswerer answers;
        // Two boxes come up in this order: the file dialog takes the path, then the failure box
        // takes "OK".
        answers.path(folder.filePath("out.tsv")).button("OK");
        QVERIFY(!f.window->commandSaveFileAs());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().startsWith("File failed to save."));
        // The name out.tsv asks for tab and CR LF, which a save has to use while it writes. After
        // the failure the table must be back at csv, comma, LF and its old path, or the next plain
        // save would write the old file in the new format.
        QCOMPARE(table->extension(), QString("csv"));
        QCOMPARE(table->openDelimiter(), QString(","));
        QCOMPARE(table->lineEnding(), LineEndingType::LF);
        QCOMPARE(table->tableModel()->getFilePath(), path);
        QVERIFY(!isClean(table));
    }

    // Saving under another extension changes the format as well as the name: "x,y" with LF becomes
    // tab-separated text with CR LF, and the tab, title, recent list and watch all move to the new
    // path.
    void saveAsTakesTheNewExtensionsParameters()
    {
        WindowFixture f;
        const QString path = f.write("data.csv", "x,y\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        const QString target = f.dir.filePath("data.tsv");
        support::ModalAnswerer answers;
        answers.path(target);
        QVERIFY(f.window->commandSaveFileAs());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(readFile(target), QByteArray("x\ty\r\n1\t2\r\n"));
        QCOMPARE(table->tableModel()->getFilePath(), target);
        QCOMPARE(table->saveDelimiter(), QString("\t"));
        QCOMPARE(f.tabTexts(), QStringList({"data.tsv"}));
        QCOMPARE(f.window->windowTitleText(), QString("data.tsv - Quillgrid"));
        // The recent list holds canonical paths. canonicalFilePath returns an empty string for a
        // file that doesn't exist, so this comparison has to come after the save.
        QCOMPARE(f.window->recentFilepaths().first(), QFileInfo(target).canonicalFilePath());
        // The watch moved with the table.
        QVERIFY(f.window->outsideChangeWatcher()->isTracked(target));
        QVERIFY(!f.window->outsideChangeWatcher()->isTracked(path));
    }

    // With true, one entry gathers the table extensions. With false, each extension has an entry
    // of its own, followed by one for names without an extension. Qt separates the entries by two
    // semicolons, so their order and spelling matter to the dialog.
    void fileDialogFilters()
    {
        WindowFixture f;
        QCOMPARE(f.window->getFileDialogFilters(true),
                 QString("All Files (*.*);;Table Files (*.csv *.csv.gz *.tsv *.tsv.gz *.tab *.tab.gz *.dsv "
                         "*.dsv.gz *.psv *.psv.gz)"));
        QCOMPARE(f.window->getFileDialogFilters(false),
                 QString("All Files (*.*);;CSV File (*.csv);;CSV GZ File (*.csv.gz);;TSV File (*.tsv);;TSV GZ File "
                         "(*.tsv.gz);;TAB File (*.tab);;TAB GZ File (*.tab.gz);;DSV File (*.dsv);;DSV GZ File "
                         "(*.dsv.gz);;PSV File (*.psv);;PSV GZ File (*.psv.gz);;No Extension (*.)"));
    }

    void duplicate()
    {
        WindowFixture f;
        const QString source = f.write("a.csv", "1,2\n");
        QVERIFY(f.window->openFiles({source}));
        // Has to come first: it settles which file is copied, here the current table's. The
        // proposal and the prompt handler below aren't told the source again.
        QVERIFY(f.window->commandDuplicateFile());
        int start = -1;
        int length = 0;
        QCOMPARE(f.window->duplicateFileProposal(&start, &length), f.dir.path() + "/a Duplicate.csv");
        // The selection starts after the folder, the slash and the "a", hence the folder's length
        // plus 2. It spans the space and the 9 letters of "Duplicate", 10 characters in all.
        QCOMPARE(start, int(f.dir.path().size()) + 2);
        QCOMPARE(length, 10);

        // The source written otherwise is refused; nothing is removed.
        QDir::setCurrent(f.dir.path());
        support::ModalAnswerer answers;
        answers.button("OK");
        // "./a.csv" means the source only because the working directory is now the fixture's
        // folder. The two spellings differ as strings, so the paths have to be resolved before
        // they are compared.
        QVERIFY(!f.window->onDuplicateFilePromptReceived("./a.csv"));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Choose a different name from the original."));
        QCOMPARE(readFile(source), QByteArray("1,2\n"));

        const QString copy = f.dir.filePath("a Duplicate.csv");
        // The refusal didn't forget the source: a second answer works without another
        // commandDuplicateFile.
        QVERIFY(f.window->onDuplicateFilePromptReceived(copy));
        QCOMPARE(readFile(copy), QByteArray("1,2\n"));
        QVERIFY(f.table(copy));
    }

    // The prompt proposes "<name> Duplicate.<suffix>" beside the file with " Duplicate" selected:
    // typing replaces the space and the word, Enter copies the file and opens the copy.
    void duplicatePromptProposesAName()
    {
        WindowFixture f;
        const QString source = f.write("sales.csv", "1,2\n");
        QVERIFY(!f.window->commandDuplicateFile()); // an untitled table has no file to copy
        QVERIFY(promptText(f.window).isEmpty());
        QVERIFY(f.window->openFiles({source}));
        // Goes through the registered action, the way a user starts the command, instead of
        // calling the method.
        f.window->windowCommands().at("Duplicate File").action->trigger();
        QCOMPARE(promptText(f.window), QString("Duplicate File Name:"));
        QLineEdit* editor = f.window->launcher()->promptEditor();
        QCOMPARE(editor->text(), f.dir.path() + "/sales Duplicate.csv");
        QCOMPARE(editor->selectedText(), QString(" Duplicate"));
        // The keys replace the selected text: "sales" stays in front and ".csv" behind, which
        // gives "sales-2024.csv".
        QTest::keyClicks(editor, "-2024");
        QCOMPARE(editor->text(), f.dir.path() + "/sales-2024.csv");
        QTest::keyClick(editor, Qt::Key_Return);
        const QString copy = f.dir.filePath("sales-2024.csv");
        // Enter does the copying before keyClick returns, so no waiting is needed here.
        QCOMPARE(readFile(copy), QByteArray("1,2\n"));
        QCOMPARE(f.active(), f.table(copy));
        QCOMPARE(readFile(source), QByteArray("1,2\n"));
    }

    // "&Overwrite" into a folder that refuses the copy leaves the target as it was.
    void duplicateOverwriteNeverLosesTheTarget()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        // Added before the lock, since the locked folder takes no new files.
        QVERIFY(folder.addFile("b.csv", "old\n"));
        QVERIFY(folder.lock());
        WindowFixture f;
        const QString source = f.write("a.csv", "new\n");
        // Given a path, the command copies that file although no table has it open.
        QVERIFY(f.window->commandDuplicateFile(source));
        support::ModalAnswerer answers;
        answers.button("&Overwrite").button("OK");
        QVERIFY(!f.window->onDuplicateFilePromptReceived(folder.filePath("b.csv")));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().startsWith("The file could not be copied."));
        // A copy that opened the target for writing before it was sure to succeed could have
        // emptied it by now.
        QCOMPARE(readFile(folder.filePath("b.csv")), QByteArray("old\n"));
    }

    // "Do&n't Overwrite" asks again for the same file, not for the current table's.
    void moveFromTheSideBar()
    {
        WindowFixture f;
        const QString current = f.write("current.csv", "c\n");
        const QString source = f.write("a.csv", "mine\n");
        QVERIFY(QDir(f.dir.path()).mkdir("to"));
        const QString folder = f.dir.filePath("to");
        const QString target = f.write("to/a.csv", "theirs\n");
        QVERIFY(f.window->openFiles({current, source}));
        // The first of the opened files becomes the active one. This makes the file to be moved
        // differ from the current table's, which the test depends on.
        QCOMPARE(f.active(), f.table(current));
        // Fetched before the move: afterwards the table is no longer found under the old path.
        TableView* sourceTable = f.table(source);

        support::ModalAnswerer answers;
        // Read as two rounds: a folder is picked and the overwrite refused, which asks for a
        // folder again; it is picked once more and the second overwrite question is cancelled.
        answers.path(folder).button("Do&n't Overwrite").path(folder).button("&Cancel");
        QVERIFY(!f.window->commandMoveFile(source));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Two folder dialogs and two questions. A smaller count would mean that the refusal ended
        // the command instead of asking again.
        QCOMPARE(answers.seen().size(), 4);
        QCOMPARE(readFile(source), QByteArray("mine\n"));
        QCOMPARE(readFile(target), QByteArray("theirs\n"));
        QCOMPARE(readFile(current), QByteArray("c\n"));

        answers.path(folder).button("&Overwrite");
        QVERIFY(f.window->commandMoveFile(source));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(!QFile::exists(source));
        QCOMPARE(readFile(target), QByteArray("mine\n"));
        // The open table follows its file to the new path, and the watch goes with it.
        QCOMPARE(sourceTable->tableModel()->getFilePath(), target);
        QVERIFY(f.window->outsideChangeWatcher()->isTracked(target));

        // Into its own folder, however written: nothing happens.
        answers.path(f.dir.filePath("to/../to"));
        // Only the folder dialog has an answer queued. If the file were taken for a different one
        // at the target, an overwrite question about itself would follow, and replacing it could
        // delete it.
        QVERIFY(!f.window->commandMoveFile(target));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(QFile::exists(target));
    }

    // A file name is shown as it is written in the questions about its file, markup and all:
    // a name that reads as markup neither formats the question nor loads what it names.
    void questionsShowTheFileNameAsWritten()
    {
        WindowFixture f;
        const QString name = QStringLiteral("<b>report & <img src=\"x.png\"> 1.csv");
        const QString path = f.write(name, "a,b\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        QVERIFY(edit(f.table(path), 0, 0, "z"));
        support::ModalAnswerer answers;
        answers.button("Do&n't Delete").button("&Cancel");
        QVERIFY(!f.window->commandDeleteFile());
        QVERIFY(!f.window->commandCloseFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Rendered as rich text, the tags would vanish from what the user reads and the
        // comparisons below would fail.
        const QStringList shown = answers.shownTexts();
        QCOMPARE(shown.size(), 2);
        // The delete question shows the whole path, the save question just the file name.
        QVERIFY2(shown[0].startsWith("Are you sure you want to delete file " + path + "?"), qPrintable(shown[0]));
        QVERIFY2(shown[1].startsWith("Do you want to save changes to " + name + "?"), qPrintable(shown[1]));
        QVERIFY(QFile::exists(path));
    }

    // A path with no space to wrap at, far wider than the box can be: its question shows it
    // whole, on more lines, within the screen.
    void questionsShowALongPathWhole()
    {
        WindowFixture f;
        const QString folder = QString(120, QLatin1Char('f'));
        QVERIFY(QDir(f.dir.path()).mkpath(folder));
        // Folder and file name each stay below the 255 bytes a single name may have, yet together
        // they make well over 240 characters without a space.
        const QString path = f.write(folder + QLatin1Char('/') + QString(120, QLatin1Char('n')) + ".csv", "a,b\n");
        QVERIFY(f.window->openFiles({path}));
        support::ModalAnswerer answers;
        answers.button("Do&n't Delete");
        QVERIFY(!f.window->commandDeleteFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // The answerer collects texts that didn't fit into their box. None may be left, so the
        // long path has been broken over several lines.
        QVERIFY2(answers.cutTexts().isEmpty(), qPrintable(answers.cutTexts().join('\n')));
        QVERIFY(QFile::exists(path));
    }

    void deleteFailureKeepsTheTable()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("a.csv", "1\n"));
        QVERIFY(folder.lock());
        WindowFixture f;
        const QString path = folder.filePath("a.csv");
        // The lock stops changes to the folder but not reading, so the file opens like any other.
        QVERIFY(f.window->openFiles({path}));
        support::ModalAnswerer answers;
        answers.button("&Delete").button("OK");
        QVERIFY(!f.window->commandDeleteFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Are you sure you want to delete file " + path + "?"));
        QVERIFY(answers.seen().last().startsWith("The file could not be deleted."));
        // The table may go only after its file has gone. Closing it before a delete that fails
        // would take away the view of a file that still exists.
        QVERIFY(f.table(path));
        QVERIFY(QFile::exists(path));
    }

    void deleteFile()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        // The first file becomes the active one, so commandDeleteFile without a path means a.csv.
        QVERIFY(f.window->openFiles({a, b}));
        support::ModalAnswerer answers;
        answers.button("Do&n't Delete");
        QVERIFY(!f.window->commandDeleteFile());
        QVERIFY(QFile::exists(a));
        // The current table's file: the file and the table go.
        answers.button("&Delete");
        QVERIFY(f.window->commandDeleteFile());
        QVERIFY(!QFile::exists(a));
        QVERIFY(!f.table(a));
        // From the side bar's folders: the file goes, its tab stays, also after the watcher.
        answers.button("&Delete");
        QVERIFY(f.window->commandDeleteFile(b));
        QVERIFY(!QFile::exists(b));
        // The watcher reports the missing file through the event loop. Checked at once, the tab
        // would still be there whatever the watcher does later.
        QTest::qWait(1500);
        QVERIFY(f.table(b));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // An LF file named .csv (whose row says CR LF) keeps LF: a one-cell edit changes only
    // that cell's bytes.
    void oneCellEditKeepsTheFileFormat_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The quoted field holds a CR LF of its own. It is data: it must neither turn the file
        // into a CR LF file nor be changed to LF on saving.
        QTest::newRow("LF") << QByteArray("id,name\n1,alpha\n2,beta\n3,\"x\r\ny\"\n")
                            << QByteArray("id,name\n1,alpha\n2,BETA\n3,\"x\r\ny\"\n");
        QTest::newRow("CR LF") << QByteArray("id,name\r\n1,alpha\r\n2,beta\r\n")
                               << QByteArray("id,name\r\n1,alpha\r\n2,BETA\r\n");
        // The "csv" row opens with "(auto)": the delimiter found in the file is also the one saved.
        QTest::newRow("semicolons") << QByteArray("id;name\n1;alpha,x\n2;beta\n")
                                    << QByteArray("id;name\n1;alpha,x\n2;BETA\n");
        QTest::newRow("tabs") << QByteArray("id\tname\r\n1\talpha\r\n2\tbeta\r\n")
                              << QByteArray("id\tname\r\n1\talpha\r\n2\tBETA\r\n");
    }
    void oneCellEditKeepsTheFileFormat()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        WindowFixture f;
        const QString path = f.write("data.csv", before);
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        // Row 2, column 1 is the "beta" of the third line in each of the data rows.
        QVERIFY(edit(table, 2, 1, "BETA"));
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), after);
    }

    // The line ending the user sets for saving wins over the file's own, also through a reload.
    void chosenLineEndingWins()
    {
        WindowFixture f;
        const QString path = f.write("data.csv", "a,b\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        // The starting point comes from the file's own bytes, so the change to CR LF further down
        // can be told from a default.
        QCOMPARE(table->lineEnding(), LineEndingType::LF);
        QCOMPARE(f.window->statusLabels().lineEnding->text(), QString("LF"));
        QVERIFY(f.window->commandSetLineEndingForFileSave());
        // Answers the list of options that the command has just opened; the name must be spelled
        // as it is offered there.
        f.window->launcher()->returnOptionResponseString(QStringLiteral("Windows (CR LF)"));
        QCOMPARE(f.window->statusLabels().lineEnding->text(), QString("CRLF"));
        support::ModalAnswerer answers;
        // The question appears although no cell was edited: a changed line ending counts as an
        // unsaved change.
        answers.button("Do&n't Save");
        QVERIFY(f.window->commandReloadFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // The reload read a file that still has LF on disk, and the user's choice held all the
        // same. The save then writes CR LF without any edit.
        QCOMPARE(table->lineEnding(), LineEndingType::CRLF);
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), QByteArray("a,b\r\n1,2\r\n"));
    }

    // With "Save After Each Edit" an untitled table saves nothing: closing still asks.
    void saveAfterEachEditClosesHonestly()
    {
        WindowFixture f;
        f.settings.setBool(42, true);
        f.window->currentPane()->processSettings();
        TableView* table = f.active();
        QVERIFY(edit(table, 0, 0, "typed"));
        // An untitled table has no path to write to, so the automatic save must not mark it as
        // saved.
        QVERIFY(!f.tabShowsSaved(table));
        support::ModalAnswerer answers;
        answers.button("&Cancel");
        QVERIFY(!f.window->commandCloseFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Do you want to save changes to untitled?"));
        QCOMPARE(f.active(), table);
    }

    // Saving all with an untitled active table whose dialog is cancelled enables nothing.
    void saveAllLeavesFileCommandsOff()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        QVERIFY(edit(f.table(path), 0, 0, "2"));
        QVERIFY(f.window->commandNewFile());
        QVERIFY(edit(f.active(), 0, 0, "x"));
        support::ModalAnswerer answers;
        // An empty path stands for the cancelled dialog. It belongs to the untitled table; a.csv
        // has a path and is saved without a question.
        answers.path(QString());
        QVERIFY(f.window->commandSaveAllFiles());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(readFile(path), QByteArray("2\n"));
        // Saving a.csv must not switch on commands that depend on the active table, which still
        // has no file. Activating a.csv's table below does.
        QVERIFY(!f.action("Delete File")->isEnabled());
        QVERIFY(!f.action("Reload File")->isEnabled());
        f.window->setActiveTable(f.table(path));
        QVERIFY(f.action("Delete File")->isEnabled());
    }

    void reloadAsksFirst()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x,y\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        QVERIFY(edit(table, 0, 0, "edited"));
        support::ModalAnswerer answers;
        answers.button("&Cancel");
        QVERIFY(!f.window->commandReloadFile());
        // Cancelling keeps the edit. The question has to come before anything is read, or there
        // would be nothing left to keep.
        QCOMPARE(cell(table, 0, 0), QString("edited"));
        answers.button("Do&n't Save");
        QVERIFY(f.window->commandReloadFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Do you want to save changes to a.csv?"));
        QVERIFY(answers.seen().first().contains("If not, changes will be lost."));
        QCOMPARE(cell(table, 0, 0), QString("x"));
        QVERIFY(isClean(table));
        // The undo steps refer to the contents before the reload, so they go with them.
        QVERIFY(!table->undoStack()->canUndo());
    }

    // From a, b, c with b active, closing picks a on the left. Closing a leaves nothing on its
    // left, so c is next. Closing c leaves a fresh untitled table, since the window doesn't stay
    // without one, and the file commands go off.
    void closingPicksTheNeighbour()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        const QString c = f.write("c.csv", "3\n");
        QVERIFY(f.window->openFiles({a, b, c}));
        f.window->setActiveTable(f.table(b));
        QVERIFY(f.window->commandCloseFile());
        QCOMPARE(f.active(), f.table(a));
        QVERIFY(f.window->commandCloseFile());
        QCOMPARE(f.active(), f.table(c));
        QVERIFY(f.window->commandCloseFile());
        QCOMPARE(f.tabTexts(), QStringList({"untitled"}));
        QVERIFY(!f.action("Delete File")->isEnabled());
    }

    void closeAllStopsAtARefusal()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        QVERIFY(f.window->openFiles({a, b}));
        QVERIFY(edit(f.table(b), 0, 0, "9"));
        support::ModalAnswerer answers;
        answers.button("&Cancel");
        QVERIFY(!f.window->commandCloseAllFiles());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Tables are closed one after the other. The unmodified a.csv is gone before b.csv's
        // question comes, and the refusal doesn't bring it back.
        QVERIFY(!f.table(a));
        QVERIFY(f.table(b));
    }

    void closeAllExceptAnUntitledTable()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("a.csv", "1\n")}));
        QVERIFY(f.window->commandNewFile());
        QVERIFY(f.window->commandNewFile());
        QVERIFY(f.window->commandCloseAllFilesExceptCurrent());
        // Both untitled tables lack a path that could tell them apart. With one of them current
        // both stay, and a.csv's table goes.
        QCOMPARE(f.tabTexts(), QStringList({"untitled", "untitled"}));
    }

    void renameFollowsTheTable()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        QVERIFY(f.window->openFiles({a}));
        const QString renamed = f.dir.filePath("renamed.csv");
        QVERIFY(f.window->renameFile(a, renamed));
        QCOMPARE(f.tabTexts(), QStringList({"renamed.csv"}));
        QCOMPARE(f.window->windowTitleText(), QString("renamed.csv - Quillgrid"));
        // The new path takes the place of the old entry instead of being added beside it.
        QCOMPARE(f.window->recentFilepaths(), QStringList({QFileInfo(renamed).canonicalFilePath()}));
        QVERIFY(f.window->outsideChangeWatcher()->isTracked(renamed));
        support::ModalAnswerer answers;
        answers.button("OK");
        // The same rename again: a.csv no longer exists under its old name, so this one fails and
        // says so.
        QVERIFY(!f.window->renameFile(a, renamed));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().startsWith("The file could not be renamed."));
    }

    // Renaming over an existing file replaces it in one step; when that fails, both files
    // keep their names and contents and the user is told.
    void renameOverAnExistingFile()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        QVERIFY(f.window->openFiles({a}));
        // b.csv isn't open, and no answer is queued: renameFile replaces the target without
        // asking.
        QVERIFY(f.window->renameFile(a, b));
        QCOMPARE(readFile(b), QByteArray("1\n"));
        QVERIFY(!QFile::exists(a));

        support::ReadOnlyFolder folder;
        // A skip here comes after the first half has run, so the successful replacement is checked
        // on any system.
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("c.csv", "3\n"));
        QVERIFY(folder.addFile("d.csv", "4\n"));
        QVERIFY(folder.lock());
        support::ModalAnswerer answers;
        answers.button("OK");
        // Neither file is open in a table, so this failure concerns the files alone.
        QVERIFY(!f.window->renameFile(folder.filePath("c.csv"), folder.filePath("d.csv")));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().startsWith("The file could not be renamed."));
        QCOMPARE(readFile(folder.filePath("c.csv")), QByteArray("3\n"));
        QCOMPARE(readFile(folder.filePath("d.csv")), QByteArray("4\n"));
    }
};

// Runs initMain and then the slots in the order of their declaration. The include below is needed
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSavingClosing)
#include "test_saving_closing.moc"
