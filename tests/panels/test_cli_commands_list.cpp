/*
 * Exercises the page that lists CLI commands together with the JSON file behind it. Each test
 * builds the widget on a file in a temporary folder, changes the list through the widget's calls
 * or buttons, then compares the bytes on disk, the returned vector, the table cells and the
 * signals. The file is the shared state: a widget reads it when constructed, and two widgets on
 * one path see each other's changes. Tests of failing writes set the fault up before the change
 * and queue an answer for the message box that the change brings up.
 */
#include "cli/CliCommandsFile.h"
#include "panels/CliCommandsWidget.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ReadOnlyFolder.h"
#include "support/WriteFaults.h"
#include "widgets/Resources.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Gives the same path for the same folder, so a test can open two widgets on one file or look at
// the file behind a widget's back.
QString listFile(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("CLI Commands.json"));
}

CliCommand command(const QString& name, const QString& syntax, const QString& shortcut = QString())
{
    return CliCommand{name, syntax, shortcut};
}

// Sends the move straight to the viewport, so it is handled before the call returns and the real
// cursor stays where it is. A row equal to rowCount() means the empty area below the last row. The
// table needs at least one row, because that case measures from row rowCount() - 1.
void moveMouseToRow(QTableWidget* table, int row)
{
    // With four rows, row 2 gives a point 2 pixels below the top of row 2, while row 4 gives a
    // point 5 pixels below the bottom edge of row 3.
    const int y = row < table->rowCount() ? table->rowViewportPosition(row) + 2
                                          : table->rowViewportPosition(table->rowCount() - 1)
                                                + table->rowHeight(table->rowCount() - 1) + 5;
    QMouseEvent move(QEvent::MouseMove, QPointF(10, y), table->viewport()->mapToGlobal(QPointF(10, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
}

bool buttonsShown(CliCommandsWidget& list, int row)
{
    // Looks only at the first button, so a row's buttons are taken to show and hide together.
    // isHidden() reads the button's own flag and not whether it can be seen on screen. A row
    // without buttons counts as not shown.
    const QList<QToolButton*> buttons = list.rowButtons(row);
    return !buttons.isEmpty() && !buttons.first()->isHidden();
}

} // namespace

class TestCliCommandsList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCoreResources(); }

    void missingFileIsCreatedEmpty()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        // Nothing is called between construction and this check, so the constructor itself must
        // have written the empty array.
        QCOMPARE(support::readFile(listFile(dir)), QByteArray("[\n]\n"));
        QCOMPARE(list.table()->rowCount(), 0);
        QVERIFY(list.getCliCommands().empty());
    }

    void readingIsTolerantAndLowerCasesShortcuts()
    {
        QTemporaryDir dir;
        // Four elements give two commands: the number and the bare string are dropped, and the two
        // objects stay in order. A missing key, or a name that is not a string such as 5, becomes
        // an empty string, so one bad field does not lose the whole entry.
        support::writeFile(listFile(dir), R"([1, "text", {"syntax": "ls -l"}, {"name": 5, "shortcut": "Ctrl+Alt+K"}])");
        CliCommandsWidget list(listFile(dir));
        const CliCommandVector commands = list.getCliCommands();
        QCOMPARE(commands.size(), std::size_t(2));
        QCOMPARE(commands[0], command(QString(), QStringLiteral("ls -l")));
        QCOMPARE(commands[1], command(QString(), QString(), QStringLiteral("ctrl+alt+k")));
        QCOMPARE(list.table()->rowCount(), 2);
        QCOMPARE(list.table()->item(0, 1)->text(), QStringLiteral("ls -l"));
    }

    void writesTheIndentedForm()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        list.addCliCommand(command(QStringLiteral("Say"), QStringLiteral("echo \"hi\" \\ ok"), QStringLiteral("ctrl+1")));
        list.addCliCommand(command(QStringLiteral("Two"), QStringLiteral("ls")));
        const QByteArray expected = "[\n"
                                    "    {\n"
                                    "        \"name\": \"Say\",\n"
                                    "        \"shortcut\": \"ctrl+1\",\n"
                                    "        \"syntax\": \"echo \\\"hi\\\" \\\\ ok\"\n"
                                    "    },\n"
                                    "    {\n"
                                    "        \"name\": \"Two\",\n"
                                    "        \"shortcut\": \"\",\n"
                                    "        \"syntax\": \"ls\"\n"
                                    "    }\n"
                                    "]\n";
        QCOMPARE(support::readFile(listFile(dir)), expected);
        // What was written reads back as the same list.
        CliCommandVector back;
        QVERIFY(CliCommandsFile::fromJson(expected, &back));
        QCOMPARE(back, list.getCliCommands());
    }

    void changesByIndexAndTheirSignal()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        for (int i = 0; i < 5; ++i)
            list.addCliCommand(command(QString::number(i), QStringLiteral("echo %1").arg(i)));
        const QByteArray before = support::readFile(listFile(dir));
        // The spy is attached after the five additions, so its count starts at zero for the calls
        // below.
        QSignalSpy changed(&list, &CliCommandsWidget::cliCommandsChanged);
        // Five commands have the indexes 0 to 4, so 5 and -1 lie just outside either end. Both
        // calls must be ignored completely, with no signal and no write.
        list.removeCliCommand(5);
        list.setCliCommand(-1, command(QStringLiteral("x"), QStringLiteral("y")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(support::readFile(listFile(dir)), before);

        // Removing index 1 from 0, 1, 2, 3, 4 leaves 0, 2, 3, 4. That is why the size below is 4
        // and the name at index 1 is "2", both in the vector and in the table.
        list.removeCliCommand(1);
        QCOMPARE(changed.count(), 1);
        list.setCliCommand(0, command(QStringLiteral("Zero"), QStringLiteral("true"), QStringLiteral("Ctrl+Z")));
        QCOMPARE(changed.count(), 2);
        const CliCommandVector commands = list.getCliCommands();
        QCOMPARE(commands.size(), std::size_t(4));
        QCOMPARE(commands[0].shortcut, QStringLiteral("Ctrl+Z")); // no lower-casing when set
        QCOMPARE(commands[1].name, QStringLiteral("2"));
        QCOMPARE(list.table()->item(1, 0)->text(), QStringLiteral("2"));
    }

    void rowButtonsSelectTheirRowAndSignal()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        for (int i = 0; i < 3; ++i)
            list.addCliCommand(command(QString::number(i), QStringLiteral("echo")));
        QSignalSpy run(&list, &CliCommandsWidget::runCliCommandPressed);
        QSignalSpy remove(&list, &CliCommandsWidget::removeCliCommandPressed);
        QSignalSpy add(&list, &CliCommandsWidget::addCliCommandPressed);
        QSignalSpy double_clicked(&list, &CliCommandsWidget::cliCommandDoubleClicked);
        // Button 0 of a row runs its command and button 3 removes it, so the order of the buttons
        // matters here. The signal carries the row that was clicked, and the click also makes that
        // row current.
        list.rowButtons(2)[0]->click();
        QCOMPARE(run.count(), 1);
        QCOMPARE(run.last().at(0).toInt(), 2);
        QCOMPARE(list.table()->currentRow(), 2);
        list.rowButtons(1)[3]->click();
        // The signal only asks for the removal: the spy is the one listener this test connects.
        QCOMPARE(remove.last().at(0).toInt(), 1);
        list.addButton()->click();
        QCOMPARE(add.count(), 1);
        // Calls the handler directly with a row and a column. Column 2 is passed on and column 3
        // is not, so the count stays at 1 and the last signal still carries column 2.
        list.onTableItemDoubleClicked(1, 2);
        list.onTableItemDoubleClicked(1, 3);
        QCOMPARE(double_clicked.count(), 1);
        QCOMPARE(double_clicked.last().at(1).toInt(), 2);
    }

    void onlyTheHoveredRowShowsItsButtons()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        for (int i = 0; i < 4; ++i)
            list.addCliCommand(command(QString::number(i), QStringLiteral("echo")));
        list.resize(500, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Runs the event loop a little longer after the window is exposed, so that pending events
        // are handled before the first check of the buttons.
        QTest::qWait(20);
        QVERIFY(!buttonsShown(list, 2));
        moveMouseToRow(list.table(), 2);
        QVERIFY(buttonsShown(list, 2));
        moveMouseToRow(list.table(), 3);
        QVERIFY(!buttonsShown(list, 2));
        QVERIFY(buttonsShown(list, 3));
        // Row 4 is one past the last row, so the helper aims at the empty area below the table's
        // rows, and the buttons of row 3 must hide again.
        moveMouseToRow(list.table(), 4);
        for (int row = 0; row < 4; ++row)
            QVERIFY(!buttonsShown(list, row));
    }

    void brokenFileIsKeptBeforeItIsWrittenOver()
    {
        QTemporaryDir dir;
        support::writeFile(listFile(dir), "{broken");
        CliCommandsWidget list(listFile(dir));
        QVERIFY(list.getCliCommands().empty());
        // Nothing is written while nothing changes.
        QCOMPARE(support::readFile(listFile(dir)), QByteArray("{broken"));

        // The answer has to be queued before the command is added, because a modal box holds up
        // that call until someone closes it.
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        list.addCliCommand(command(QStringLiteral("a"), QStringLiteral("ls")));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        QVERIFY(answers.seen().first().contains(QStringLiteral("could not be read")));
        // The unreadable bytes move to a .bak file next to the list, and the new list starts with
        // just the added command.
        QCOMPARE(support::readFile(listFile(dir) + QStringLiteral(".bak")), QByteArray("{broken"));
        QCOMPARE(list.getCliCommands().size(), std::size_t(1));
        // The next change says nothing more.
        list.addCliCommand(command(QStringLiteral("b"), QStringLiteral("ls")));
        // The count stays at 1, and the backup still holds the broken text. A second backup at
        // this point would replace it with the good list and lose the user's original.
        QCOMPARE(answers.seen().size(), 1);
        QCOMPARE(support::readFile(listFile(dir) + QStringLiteral(".bak")), QByteArray("{broken"));
    }

    void failedWriteLeavesTheOldFile()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QByteArray old_bytes = "[\n    {\n        \"name\": \"old\",\n        \"shortcut\": \"\",\n"
                                     "        \"syntax\": \"ls\"\n    }\n]\n";
        QVERIFY(folder.addFile(QStringLiteral("CLI Commands.json"), old_bytes));
        // The file goes in first, since a locked folder would take no new file. The widget is
        // built after the lock and so works on the read-only folder from the start.
        QVERIFY(folder.lock());
        const QString path = folder.filePath(QStringLiteral("CLI Commands.json"));
        CliCommandsWidget list(path);
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        list.addCliCommand(command(QStringLiteral("new"), QStringLiteral("pwd")));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().value(0).contains(QStringLiteral("Unable to save CLI commands to")));
        QCOMPARE(support::readFile(path), old_bytes);
    }

    // Adding a command where the file cannot be written whole (a size limit, a full disk, a
    // read-only folder): the page says so and the old list stays byte for byte; an unreadable
    // old list is not lost either.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<support::WriteFault>("fault");
        QTest::addColumn<QByteArray>("old");
        const QByteArray list = "[\n    {\n        \"name\": \"old\",\n        \"shortcut\": \"\",\n"
                                "        \"syntax\": \"ls\"\n    }\n]\n";
        // Each fault is paired with a list that parses and with one that does not, because the
        // second case also involves the backup file.
        for (const support::NamedWriteFault& f : support::kWriteFaults) {
            QTest::addRow("%s, a list", f.name) << f.fault << list;
            QTest::addRow("%s, unreadable", f.name) << f.fault << QByteArray("{broken");
        }
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        QFETCH(QByteArray, old);
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QString name = QStringLiteral("CLI Commands.json");
        QVERIFY(folder.addFile(name, old));
        CliCommandsWidget list(folder.filePath(name));
        // The fault is armed only after the widget has been built, so it affects the change under
        // test and not the setup.
        QVERIFY(folder.arm());
        // The body answers false when the failure, and nothing else, was shown.
        const int run = folder.run([&] {
            // The answerer lives inside the body, next to the call that opens the box. Exactly one
            // message is accepted, so a second box would count as a failure.
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("OK"));
            list.addCliCommand(command(QStringLiteral("a new command with a long name"), QStringLiteral("pwd")));
            return !(answers.done() && answers.seen().size() == 1
                     && answers.seen().first().contains(QStringLiteral("Unable to save CLI commands to")));
        });
        QCOMPARE(run, 1);
        QCOMPARE(support::readFile(folder.filePath(name)), old);
        // Whatever else is left in the folder, such as a half-written temporary file, makes this
        // comparison fail.
        QStringList left = folder.entries();
        left.removeAll(name + QStringLiteral(".bak")); // a whole copy of an unreadable list may stay
        QCOMPARE(left, QStringList{name});
        // The backup is optional, but if it is there it must be complete, since a cut-off copy
        // would be no help in getting the old list back.
        if (folder.entries().contains(name + QStringLiteral(".bak")))
            QCOMPARE(support::readFile(folder.filePath(name + QStringLiteral(".bak"))), old);
    }

    void anotherWindowsChangeIsReadBeforeAChange()
    {
        QTemporaryDir dir;
        // Both widgets are built while the list is still empty. If the second one wrote only what
        // it held in memory, its addition would wipe out "from first"; instead the file is read
        // again and the new command goes after it.
        CliCommandsWidget first(listFile(dir));
        CliCommandsWidget second(listFile(dir));
        first.addCliCommand(command(QStringLiteral("from first"), QStringLiteral("ls")));
        second.addCliCommand(command(QStringLiteral("from second"), QStringLiteral("pwd")));
        const CliCommandVector commands = second.getCliCommands();
        QCOMPARE(commands.size(), std::size_t(2));
        QCOMPARE(commands[0].name, QStringLiteral("from first"));
    }

    void buttonColorNamesTheImages()
    {
        QTemporaryDir dir;
        CliCommandsWidget list(listFile(dir));
        list.addCliCommand(command(QStringLiteral("a"), QStringLiteral("ls")));
        QSignalSpy changed(&list, &CliCommandsWidget::buttonColorChanged);
        list.setButtonColor(QColor(QStringLiteral("#268BD2")));
        // One colour change gives one signal, however many buttons get new icons. A null pixmap
        // below would mean that an icon has no image to draw.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!list.addButton()->icon().pixmap(17, 17).isNull());
        QVERIFY(!list.rowButtons(0)[0]->icon().pixmap(17, 17).isNull());
    }
};

QTEST_MAIN(TestCliCommandsList)
#include "test_cli_commands_list.moc"
