/*
 * Drives a TerminalWidget the way a user would, with key presses, pastes and menu actions, and
 * through its public calls, then checks the shown text, the working folder, the history and the
 * processes behind a command. Shell commands run asynchronously, so a test starts one, waits with
 * terminalIdle() while events are processed, and only then reads the text. Built-ins such as cd
 * and clear are checked without a wait. The tests build their own widget and mostly their own
 * temporary folder, but they share the clipboard. Substituted values come from buildCliScript(),
 * whose script and variables go to runCommand() together.
 */
#include "cli/CliExpansion.h"
#include "panels/TerminalWidget.h"
#include "support/EnvironmentChange.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Waits until no command runs; false on timeout.
bool terminalIdle(TerminalWidget& term, int timeoutMs = 10000)
{
    // qWaitFor() processes events between its checks, and the widget needs that to take in output
    // and notice the end of a process. The condition also holds when nothing was started, so a
    // true result alone does not prove that a command ran.
    return QTest::qWaitFor([&] { return !term.isCommandRunning(); }, timeoutMs);
}

// The prompt shows only the last part of the folder: for /tmp/abc it is "[abc]> ". The root folder
// has no last part, so this helper does not fit there and rootFolderPromptShowsWholePath() spells
// out its text.
QString terminalPrompt(const QTemporaryDir& dir)
{
    return QStringLiteral("[%1]> ").arg(QDir(dir.path()).dirName());
}

// The processes of a process group that have not ended (zombies count as ended: in a container
// nobody may reap them).
QList<qint64> liveProcessesInGroup(qint64 group)
{
    QList<qint64> live;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // /proc also has folders that belong to no process, such as "sys". Their names fail the
        // conversion to a number and are passed over.
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // A process can end between the listing and this open. It then counts as ended, not as an
        // error.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The command name may itself contain blanks and parentheses, so the line is cut after the
        // last ')' and the blank behind it. "812 (a b) S 1 812 ..." becomes "S 1 812 ...", where
        // field 0 is the state S and field 2 the group 812.
        const QByteArray line = stat.readAll();
        // Fields after the command name in parentheses: state, parent, group.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Fewer than three fields means the group cannot be read, as with an empty read of a
        // process that has just gone. Z is a zombie and X a dead process.
        if (fields.size() < 3 || fields.at(0) == "Z" || fields.at(0) == "X")
            continue;
        if (fields.at(2).toLongLong() == group)
            live << pid;
    }
    return live;
}

// The cast gives QCOMPARE the same type on both sides, since it does not compare a qsizetype with
// an int literal.
int terminalCount(const QString& text, const QString& part)
{
    return int(text.count(part));
}

// Takes the path of real input, key by key and then Return, where runCommand() hands over the line
// directly. It does not wait, so a line that starts a shell command needs terminalIdle()
// afterwards.
void typeLine(TerminalWidget& term, const QString& line)
{
    QTest::keyClicks(&term, line);
    QTest::keyClick(&term, Qt::Key_Return);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself
// but fills the rows for the slot of the same name, which then runs once per row.
class TestTerminal : public QObject
{
    Q_OBJECT

private slots:
    void echoPrintsOutputAndNewPrompt()
    {
        QTemporaryDir dir;
        TerminalWidget term;
        term.setWorkingDirectory(dir.path());
        // Leaves a single prompt for the current folder, so that the whole text can be compared
        // below and not just a part of it.
        term.clearOutput();
        QCOMPARE(term.toPlainText(), terminalPrompt(dir));
        typeLine(term, QStringLiteral("echo hello"));
        QVERIFY(terminalIdle(term));
        QCOMPARE(term.toPlainText(),
                 terminalPrompt(dir) + QStringLiteral("echo hello\nhello\n") + terminalPrompt(dir));
        QCOMPARE(term.commandHistory(), QStringList{QStringLiteral("echo hello")});
    }

    void rootFolderPromptShowsWholePath()
    {
        TerminalWidget term;
        term.setWorkingDirectory(QStringLiteral("/"));
        term.clearOutput();
        // QDir::dirName() is empty for "/", so a prompt built from it alone would read "[]> ".
        QCOMPARE(term.toPlainText(), QStringLiteral("[/]> "));
    }

    void builtInsAndRefusals()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("my folder")));
        TerminalWidget term;
        term.setWorkingDirectory(dir.path());
        term.clearOutput();

        // cd into a quoted folder with spaces changes the prompt; a missing one is an error.
        typeLine(term, QStringLiteral("cd \"my folder\""));
        // Read right after Return: cd is handled inside the widget, without a process to wait for.
        QVERIFY(term.toPlainText().endsWith(QStringLiteral("[my folder]> ")));
        QCOMPARE(term.workingDirectory(), QDir(dir.filePath(QStringLiteral("my folder"))).absolutePath());
        typeLine(term, QStringLiteral("cd nowhere"));
        QVERIFY(term.toPlainText().contains(QStringLiteral("cd: nowhere: No such file or directory\n[my folder]> ")));
        typeLine(term, QStringLiteral("cd .."));
        QCOMPARE(term.workingDirectory(), QDir(dir.path()).absolutePath());
        // A line that goes on after cd is the shell's: it runs in that folder, and the console
        // stays where it was.
        typeLine(term, QStringLiteral("cd \"my folder\" && pwd"));
        // This form goes to a shell process, unlike the plain cd lines above, so the test has to
        // wait here.
        QVERIFY(terminalIdle(term));
        // The line break before the path ties the match to a line of output. The typed command
        // stands in the text too, but behind the prompt.
        QVERIFY2(
            term.toPlainText().contains(u'\n' + QDir(dir.filePath(QStringLiteral("my folder"))).absolutePath() + u'\n'),
            qPrintable(term.toPlainText()));
        QCOMPARE(term.workingDirectory(), QDir(dir.path()).absolutePath());
        // With ';' the shell goes on after the failed cd. Had the widget taken the line as its own
        // cd, "went on" would not appear on a line of its own.
        typeLine(term, QStringLiteral("cd nowhere; echo went on"));
        QVERIFY(terminalIdle(term));
        QVERIFY2(term.toPlainText().contains(QStringLiteral("\nwent on\n")), qPrintable(term.toPlainText()));

        // Interactive interpreters alone are refused, also with a path and ".exe".
        for (const QString& name : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3"),
                                    QStringLiteral("PERL.EXE"), QStringLiteral("\"node\"")}) {
            term.clearOutput();
            typeLine(term, name);
            // No wait comes first: the refusal must be decided before a process starts, since an
            // interpreter without a script would sit reading its input.
            QVERIFY2(!term.isCommandRunning(), qPrintable(name));
            // The message repeats the name as typed, with its path and its case, but without the
            // quotes: "\"node\"" is shown as node.
            const QString shown = name == QStringLiteral("\"node\"") ? QStringLiteral("node") : name;
            QVERIFY2(term.toPlainText().contains(QStringLiteral("Interactive %1 REPL is not supported in this terminal.")
                                                     .arg(shown)),
                     qPrintable(term.toPlainText()));
        }
        // With arguments the interpreter runs (here the shell's own "perl -e" stands in by "sh -c").
        term.clearOutput();
        typeLine(term, QStringLiteral("sh -c 'echo ran'"));
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().contains(QStringLiteral("\nran\n")));

        // clear gives a single prompt; " clear" is not the built-in.
        typeLine(term, QStringLiteral("clear"));
        QCOMPARE(term.toPlainText(), terminalPrompt(dir));
        // The leading blank makes the difference: the line goes to the shell and is echoed after
        // the prompt. Only the start of the text is compared, because what the shell prints for it
        // depends on the machine.
        QVERIFY(term.runCommand(QStringLiteral(" clear")));
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().startsWith(terminalPrompt(dir) + QStringLiteral(" clear\n")));

        // EXIT with blanks closes the session; nothing runs afterwards until a new session.
        typeLine(term, QStringLiteral("  EXIT "));
        QVERIFY(!term.isSessionActive());
        QVERIFY(term.isReadOnly());
        QVERIFY(term.toPlainText().endsWith(
            QStringLiteral("Terminal session closed. Use Start New Terminal Session from the context menu to restart.\n")));
        // With the session closed, runCommand() answers false and the text stays as it is.
        // startNewSession() then begins with one prompt, still in the same folder.
        QVERIFY(!term.runCommand(QStringLiteral("echo no")));
        term.startNewSession();
        QVERIFY(term.isSessionActive());
        QCOMPARE(term.toPlainText(), terminalPrompt(dir));
    }

    void historyBrowsing()
    {
        TerminalWidget term;
        for (const QString& command : {QStringLiteral("true"), QStringLiteral("echo 2"), QStringLiteral("echo 3"),
                                       QStringLiteral("echo 3")}) {
            QVERIFY(term.runCommand(command));
            QVERIFY(terminalIdle(term));
        }
        // The newest command comes first, and a command repeated directly after itself is kept
        // once: four runs give three entries.
        QCOMPARE(term.commandHistory(), (QStringList{"echo 3", "echo 2", "true"}));
        QTest::keyClicks(&term, QStringLiteral("typed"));
        // Takes what follows the last prompt, which is the input line being edited.
        const auto input = [&] { return term.toPlainText().section(QStringLiteral("]> "), -1); };
        QTest::keyClick(&term, Qt::Key_Up);
        QCOMPARE(input(), QStringLiteral("echo 3"));
        // The first Up showed "echo 3". These four go to "echo 2", to "true", and then stay on
        // "true", the oldest entry.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&term, Qt::Key_Up);
        QCOMPARE(input(), QStringLiteral("true"));
        // Three steps down lead over "echo 2" and "echo 3" back to the unsent text. If the surplus
        // presses of Up had been counted, three would not be enough.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&term, Qt::Key_Down);
        QCOMPARE(input(), QStringLiteral("typed"));
    }

    // A paste while idle becomes one line and runs nothing; while a command reads, each line
    // goes to it.
    void pasteJoinsLinesWhileIdle()
    {
        QTemporaryDir dir;
        TerminalWidget term;
        term.setWorkingDirectory(dir.path());
        term.clearOutput();
        // Mixes both kinds of line end. "\r\n" has to become one blank, not two, and the second
        // line would create a file if it were run.
        QApplication::clipboard()->setText(QStringLiteral("echo a\r\ntouch pasted\necho b"));
        QTest::keyClick(&term, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!term.isCommandRunning());
        QVERIFY(term.commandHistory().isEmpty());
        QCOMPARE(term.toPlainText(), terminalPrompt(dir) + QStringLiteral("echo a touch pasted echo b"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pasted"))));

        term.clearOutput();
        // head ends by itself after two lines, so the command becomes idle only if both pasted
        // lines reached its input. The line break at the end of the paste completes the second
        // one.
        QVERIFY(term.runCommand(QStringLiteral("head -n 2")));
        QApplication::clipboard()->setText(QStringLiteral("one\ntwo\n"));
        QTest::keyClick(&term, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().contains(QStringLiteral("one\n")));
        QVERIFY(term.toPlainText().endsWith(QStringLiteral("two\n") + terminalPrompt(dir)));
    }

    void ctrlCEndsTheWholePipeline()
    {
        TerminalWidget term;
        QVERIFY(term.runCommand(QStringLiteral("sleep 30 | cat")));
        // The id of the started shell serves as the id of the process group. This works only while
        // the widget starts the shell as the leader of a group of its own.
        const qint64 group = term.runningProcessId();
        QVERIFY(group > 0);
        // The shell, sleep and cat.
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).size() >= 2; }, 5000));
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&term, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).isEmpty(); }, 1000));
        QVERIFY(terminalIdle(term, 1000));
        QVERIFY(clock.elapsed() < 1500);
        const QString text = term.toPlainText();
        // One interrupt leaves one mark and no crash message, although the processes end by a
        // signal. The two prompts are the one the command was entered at and the new one after it.
        QCOMPARE(terminalCount(text, QStringLiteral("^C")), 1);
        QVERIFY(!text.contains(QStringLiteral("Process crashed")));
        QCOMPARE(terminalCount(text, QStringLiteral("]> ")), 2);
        QVERIFY(text.endsWith(QStringLiteral("]> ")));
    }

    void killAndNewSessionEndTheGroup()
    {
        TerminalWidget term;
        QVERIFY(term.runCommand(QStringLiteral("sleep 30 | cat")));
        qint64 group = term.runningProcessId();
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).size() >= 2; }, 5000));
        // Ends the command without the key press, and must reach sleep and cat as well as the
        // shell.
        term.killRunningCommand();
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).isEmpty(); }, 1000));
        QVERIFY(terminalIdle(term, 1000));
        QVERIFY(!term.toPlainText().contains(QStringLiteral("Process crashed")));

        QVERIFY(term.runCommand(QStringLiteral("sleep 30 | cat")));
        group = term.runningProcessId();
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).size() >= 2; }, 5000));
        // Called while the pipeline still runs: the old group has to end with the old session.
        term.startNewSession();
        // SIGKILL is delivered asynchronously; a loaded machine takes a moment to end the group.
        QTRY_VERIFY_WITH_TIMEOUT(liveProcessesInGroup(group).isEmpty(), 2000);
        // Gives a late end of the old process time to arrive. If the widget still reacted to it, a
        // second prompt or a crash message would turn up in the new session.
        QTest::qWait(100);
        QCOMPARE(terminalCount(term.toPlainText(), QStringLiteral("]> ")), 1);
        QVERIFY(!term.toPlainText().contains(QStringLiteral("Process crashed")));
    }

    // A command that writes without end leaves the console bounded and the window answering.
    void endlessOutputStaysBounded()
    {
        TerminalWidget term;
        // The widget is shown so that layout and painting of the incoming text take part in the
        // load on the event loop.
        term.resize(600, 300);
        term.show();
        QVERIFY(term.runCommand(QStringLiteral("yes")));
        const qint64 group = term.runningProcessId();
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        QTest::qWait(1500);
        // The timer keeps firing while the output pours in: ten ticks come within a fraction of
        // a second on an idle machine, later on a loaded one, never while the console's reading
        // starves the event loop (one or two ticks however long it runs).
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= 10, qPrintable(QString::number(ticks)), 20000);
        tick.stop();
        QVERIFY(term.isCommandRunning());
        // The oldest lines have to be dropped while output arrives, because yes writes far more
        // lines than the document may hold.
        QVERIFY(term.document()->blockCount() <= TerminalWidget::kMaxBlocks);
        QVERIFY(term.toPlainText().contains(QStringLiteral("y\ny\n")));
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&term, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C kills the group at once; the bound leaves room for a loaded or instrumented run.
        QVERIFY(QTest::qWaitFor([&] { return liveProcessesInGroup(group).isEmpty() && !term.isCommandRunning(); }, 5000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // Lets events still waiting be handled before the end of the text is checked for the
        // prompt.
        QTest::qWait(50);
        QVERIFY(term.toPlainText().endsWith(QStringLiteral("]> ")));
        // The prompt still takes input after the lines before it were dropped.
        typeLine(term, QStringLiteral("echo after"));
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().endsWith(QStringLiteral("echo after\nafter\n") +
                                            QStringLiteral("[%1]> ").arg(QDir(term.workingDirectory()).dirName())));
    }

    void streamsDecodeSplitCharacters()
    {
        TerminalWidget term;
        // The shell's printf turns \303 and \251 into the two bytes of one UTF-8 character, sent
        // 0.2 seconds apart, so the decoder has to keep the first until the second comes. The
        // carriage return and the line feed are split as well, the latter arriving on the error
        // stream, and must still give a single line break.
        QVERIFY(term.runCommand(QStringLiteral("printf 'caf\\303'; sleep 0.2; printf '\\251\\r'; sleep 0.2; "
                                               "printf '\\nx\\n' >&2")));
        QVERIFY(terminalIdle(term));
        const QString text = term.toPlainText();
        QVERIFY2(text.contains(QStringLiteral("caf\u00e9\nx\n")), qPrintable(text));
    }

    void ctrlZEndsInput()
    {
        TerminalWidget term;
        QVERIFY(term.runCommand(QStringLiteral("cat")));
        QTest::keyClicks(&term, QStringLiteral("abc"));
        QTest::keyClick(&term, Qt::Key_Return);
        // Closes the input of cat. Without an end of input cat would read on and the wait below
        // would time out.
        QTest::keyClick(&term, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(terminalIdle(term, 3000));
        // The first "abc" is the typed line, the second is what cat wrote back.
        QVERIFY(term.toPlainText().contains(QStringLiteral("abc\nabc\n")));
    }

    void failedStartAndCrashAreReported()
    {
        TerminalWidget term;
        // $$ is the shell's own process id, so the started process itself dies by a signal nobody
        // asked for. Unlike after Ctrl+C or a kill from the widget, the console has to report
        // this.
        QVERIFY(term.runCommand(QStringLiteral("kill -SEGV $$")));
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().contains(QStringLiteral("Process crashed\n")));
        QVERIFY(term.toPlainText().endsWith(QStringLiteral("]> ")));
    }

    // Cell texts substituted into a command reach it as text: the shell never parses them.
    void substitutedValuesNeverRunAsCode_data()
    {
        // The column name has to match the one QFETCH uses in the test, because Qt finds the value
        // by it at run time.
        QTest::addColumn<QString>("cell");
        QTest::newRow("command substitution") << QStringLiteral("$(touch pwned)");
        QTest::newRow("single quotes") << QStringLiteral("'; touch pwned; '");
        QTest::newRow("double quotes") << QStringLiteral("\"; touch pwned; \"");
        QTest::newRow("back quotes") << QStringLiteral("`touch pwned`");
        // Nothing here would create a file. The row catches a value that is changed on its way, by
        // file name matching, variable expansion or the backslash at its end.
        QTest::newRow("glob and variable") << QStringLiteral("* $HOME ${PWD} \\");
    }

    void substitutedValuesNeverRunAsCode()
    {
        QFETCH(QString, cell);
        QTemporaryDir dir;
        TerminalWidget term;
        term.setWorkingDirectory(dir.path());
        CliExpansionValues values;
        values.cellText = cell;
        values.selection = {cell, QStringLiteral("b")};
        values.fileName = cell + QStringLiteral(".csv");
        // The same value is placed bare, in double quotes and in single quotes, since each needs a
        // different way to reach the shell as text. A selection is joined with ", " unless the
        // placeholder names a separator: for the cell "* $HOME" and "b", {selection:|} in brackets
        // gives "[* $HOME|b]".
        const QList<QPair<QString, QString>> cases = {
            {QStringLiteral("echo {cell}"), cell},
            {QStringLiteral("echo \"{cell}\""), cell},
            {QStringLiteral("echo '{cell}'"), cell},
            {QStringLiteral("echo {selection}"), cell + QStringLiteral(", b")},
            {QStringLiteral("echo \"[{selection:|}]\""), QStringLiteral("[") + cell + QStringLiteral("|b]")},
            {QStringLiteral("echo 'x{filename}'"), QStringLiteral("x") + cell + QStringLiteral(".csv")},
        };
        for (const auto& [syntax, expected] : cases) {
            const CliScript script = buildCliScript(syntax, values);
            term.clearOutput();
            QVERIFY(term.runCommand(script.script, script.variables));
            QVERIFY(terminalIdle(term));
            const QString output = term.toPlainText().section(u'\n', 1, 1);
            QCOMPARE(output, expected);
            // The folder starts empty and the shell runs in it, so a "touch pwned" that was
            // executed would leave an entry.
            QVERIFY2(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty(),
                     qPrintable(syntax));
        }
    }

    // A value too large for a program's environment reaches the command's shell through a
    // private file: the shell and its built-ins get it whole (its line breaks at the end
    // included), also when the command runs again from the history; a program given it as one
    // argument fails as Linux decides, and the console says why.
    void largeValuesGoThroughAFile()
    {
        QTemporaryDir dir;
        TerminalWidget term;
        term.setWorkingDirectory(dir.path());
        CliExpansionValues values;
        // Linux limits one argument or environment string to 128 KiB on common systems, and this
        // value is larger. It has 204800 letters plus 17 characters, 204817 bytes in all. The two
        // line breaks at the end count: a shell's $(...) would strip them and give 204815.
        values.cellText = QString(200 * 1024, u'x') + QStringLiteral("'$(touch pwned)\n\n");
        const qsizetype bytes = values.cellText.toUtf8().size();
        // printf is built into the shell, so the value never has to pass as an argument to a new
        // program, and wc reports how many bytes came through.
        CliScript script = buildCliScript(QStringLiteral("printf '%s' {cell} | wc -c"), values);
        QVERIFY2(script.refusal.isEmpty(), qPrintable(script.refusal.message()));
        term.clearOutput();
        QVERIFY(term.runCommand(script.script, script.variables));
        QVERIFY(terminalIdle(term));
        QString shown = term.toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("\n%1\n").arg(bytes)), qPrintable(shown.right(600)));
        QVERIFY2(shown.contains(QStringLiteral("QUILLGRID_CELL (200 KiB)")), qPrintable(shown.right(600)));

        // The first result is cleared away, so the number found below can only come from the run
        // out of the history, which needs the stored value again.
        term.clearOutput();
        QTest::keyClick(&term, Qt::Key_Up);
        QTest::keyClick(&term, Qt::Key_Return);
        QVERIFY(terminalIdle(term));
        QVERIFY(term.toPlainText().contains(QStringLiteral("\n%1\n").arg(bytes)));

        // /bin/echo is a separate program, so the shell has to pass the value as one argument and
        // the system refuses to start it.
        script = buildCliScript(QStringLiteral("/bin/echo {cell}"), values);
        QVERIFY(term.runCommand(script.script, script.variables));
        QVERIFY(terminalIdle(term));
        shown = term.toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("Argument list too long")), qPrintable(shown.right(600)));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }

    // The file of a large value is written through the one writer: past a file-size limit, on
    // a full disk or in a read-only folder the console tells the failure, the command does not
    // run, and no file of the values is left behind.
    void largeValueFileFaults_data() { support::addWriteFaultRows(); }

    void largeValueFileFaults()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault);
        // The reason is not empty when this kind of fault cannot be produced here, and the row is
        // then skipped, not failed.
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        CliExpansionValues values;
        values.cellText = QString(200 * 1024, u'x');
        // The redirection makes the shell create written.txt before printf does anything. That the
        // file is absent below therefore shows that the command was not run at all.
        const CliScript script = buildCliScript(QStringLiteral("printf '%s' {cell} > written.txt"), values);
        QTemporaryDir work;
        TerminalWidget term;
        term.setWorkingDirectory(work.path());
        // Points temporary files to the faulty folder. The command's own folder is a different,
        // healthy one, so only the file of the values meets the fault.
        support::EnvironmentChange environment({{"TMPDIR", folder.path().toUtf8()}});
        QVERIFY(folder.arm());
        // A body that answers true gives 0. runCommand() thus accepts the line even in this case,
        // and the failure is told in the console only.
        QCOMPARE(folder.run([&] { return term.runCommand(script.script, script.variables) && terminalIdle(term); }), 0);
        const QString shown = term.toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("No folder for the values"))
                     || shown.contains(QStringLiteral("QUILLGRID_CELL could not be written")),
                 qPrintable(shown.right(600)));
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("written.txt"))));
        QCOMPARE(folder.entries(), QStringList());
    }

    // The stored values stay for a rerun from the history; cd resolves them itself.
    void commandVariablesStayForRerunAndCd()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a b")));
        TerminalWidget term;
        CliExpansionValues values;
        values.folderPath = dir.filePath(QStringLiteral("a b"));
        values.cellText = QStringLiteral("kept");
        CliScript script = buildCliScript(QStringLiteral("cd {folderpath}"), values);
        // The path is in a variable and not in the text of the line, so the built-in cd has to
        // look it up itself, including the blank in the folder name.
        QVERIFY(term.runCommand(script.script, script.variables));
        QCOMPARE(term.workingDirectory(), QDir(dir.filePath(QStringLiteral("a b"))).absolutePath());
        // A command after cd runs in the shell, in that folder.
        for (const QString& syntax :
             {QStringLiteral("cd {folderpath}/.. && pwd"), QStringLiteral("cd {folderpath}/..; pwd")}) {
            script = buildCliScript(syntax, values);
            term.clearOutput();
            QVERIFY(term.runCommand(script.script, script.variables));
            QVERIFY(terminalIdle(term));
            // Both forms step from "a b" up to its parent, so pwd prints the temporary folder,
            // while the console itself stays in "a b".
            QVERIFY2(term.toPlainText().section(u'\n', 1, 1) == QDir(dir.path()).absolutePath(),
                     qPrintable(syntax + u'\n' + term.toPlainText()));
        }

        script = buildCliScript(QStringLiteral("echo {cell}"), values);
        QVERIFY(term.runCommand(script.script, script.variables));
        QVERIFY(terminalIdle(term));
        // Clears the shown text only. The history and the value stored with its entry have to
        // survive it for the rerun.
        term.clearOutput();
        QTest::keyClick(&term, Qt::Key_Up);
        QTest::keyClick(&term, Qt::Key_Return);
        QVERIFY(terminalIdle(term));
        QCOMPARE(term.toPlainText().section(u'\n', 1, 1), QStringLiteral("kept"));
    }

    // "Save Output..." from the context menu writes the shown text as UTF-8; where the file
    // cannot be written whole it says so and the old file stays byte for byte.
    void saveOutput()
    {
        QTemporaryDir dir;
        TerminalWidget term;
        QVERIFY(term.runCommand(QStringLiteral("echo \u00e9t\u00e9")));
        QVERIFY(terminalIdle(term));
        // The caller owns the menu, and its actions go away with it.
        std::unique_ptr<QMenu> menu(term.createContextMenu());
        QAction* save = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Save Output..."))
                save = a;
        QVERIFY(save && save->isEnabled());
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        // Has to exist before the action is triggered: the file dialog is modal, so trigger() does
        // not return until something has answered it.
        support::ModalAnswerer answers;
        answers.path(path);
        save->trigger();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(support::readFile(path), term.toPlainText().toUtf8());
        // These are the UTF-8 bytes of the accented text. The hex escape ends before the "t"
        // because that is not a hex digit.
        QVERIFY(support::readFile(path).contains("\xc3\xa9t\xc3\xa9\n"));
    }

    void failedSaveOutputKeepsTheOldFile_data() { support::addWriteFaultRows(); }

    void failedSaveOutputKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QByteArray old = "the earlier output\n";
        // The old file is put in place before arm(), while the folder still takes writes.
        QVERIFY(folder.addFile(QStringLiteral("out.txt"), old));
        const QString path = folder.filePath(QStringLiteral("out.txt"));
        TerminalWidget term;
        // The text to save has to be longer than the file-size limit, or the row with that fault
        // would succeed.
        QVERIFY(term.runCommand(QStringLiteral("echo some output that is longer than the limit")));
        QVERIFY(terminalIdle(term));
        QVERIFY(folder.arm());
        // The body answers false when the failure, and nothing else, was shown.
        const int run = folder.run([&] {
            support::ModalAnswerer answers;
            answers.path(path).button(QStringLiteral("OK"));
            term.saveOutputToFile();
            return !(answers.done()
                     && answers.seen().last().contains(QStringLiteral("Unable to save terminal output to %1.").arg(path)));
        });
        QCOMPARE(run, 1);
        QCOMPARE(support::readFile(path), old);
        // Beyond the unchanged old file, no partly written or temporary file may remain next to
        // it.
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("out.txt")});
    }

    void contextMenuTools()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.csv"));
        QFile(file).open(QIODevice::WriteOnly);
        TerminalWidget term;
        // The provider gives the path of a file, and the widget has to go to the folder that holds
        // it.
        term.setCurrentFileDirectoryProvider([file] { return file; });
        // Built before any command has run, so there is nothing to kill and no history to copy,
        // and both actions must be disabled.
        std::unique_ptr<QMenu> menu(term.createContextMenu());
        const auto action = [&](const QString& text) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        QVERIFY(action(QStringLiteral("Kill Running Command")) && !action(QStringLiteral("Kill Running Command"))->isEnabled());
        QVERIFY(action(QStringLiteral("Navigate to Current File's Directory"))->isEnabled());
        QVERIFY(!action(QStringLiteral("Copy Command History"))->isEnabled());

        term.navigateToCurrentFileDirectory();
        QVERIFY(term.toPlainText().contains(QStringLiteral("Working directory changed to %1\n").arg(dir.path())));
        // A second call for the same folder changes nothing but still answers with a message and a
        // fresh prompt.
        term.navigateToCurrentFileDirectory();
        QVERIFY(term.toPlainText().contains(QStringLiteral("Working directory is already set to %1\n").arg(dir.path())));
        QVERIFY(term.toPlainText().endsWith(terminalPrompt(dir)));

        QVERIFY(term.runCommand(QStringLiteral("echo one")));
        QVERIFY(terminalIdle(term));
        term.copyCommandAndOutput();
        // The copy starts at the prompt of the last command and stops before the next prompt.
        QCOMPARE(QApplication::clipboard()->text(), terminalPrompt(dir) + QStringLiteral("echo one\none\n"));
        QVERIFY(term.runCommand(QStringLiteral("echo two")));
        QVERIFY(terminalIdle(term));
        term.copyCommandHistory();
        // The copied history runs from the oldest to the newest, the reverse of commandHistory(),
        // with no line break at the end.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("echo one\necho two"));
        term.copyWorkingDirectoryPath();
        QCOMPARE(QApplication::clipboard()->text(), QDir(dir.path()).absolutePath());
        term.clearCommandHistory();
        QVERIFY(term.commandHistory().isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets and the clipboard need. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTerminal)
#include "test_terminal.moc"
