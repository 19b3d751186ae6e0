#include "cli_window_fixture.h"
#include "support/EnvironmentChange.h"
#include "support/Files.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "widgets/MsgBox.h"
#include "widgets/Toast.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace clitest;

// The places where a CLI command's value may not go, through the window: a variable the
// command's programs receive, a word that may read as an option or an operator, what a program
// runs; and where the user reads a refusal.
class TestCliPlaces : public QObject
{
    Q_OBJECT

private slots:
    // The places of the rule, each with a value made for it, through the window's command: a
    // value in a variable the command's programs receive (which they may read as a command
    // line), a value that may read as an option or an operator, and the script or command line
    // a program runs (the file "run me" holds "touch MARKER"). Each is refused with the variable
    // or program named, and the forms that do work run.
    void placesOfTheRule()
    {
        QTemporaryDir programs;
        // A launcher that runs its words as one command line, as parallel does.
        const QString parallel = programs.filePath(QStringLiteral("parallel"));
        support::writeFile(parallel, "#!/bin/sh\nexec sh -c \"$*\"\n");
        QVERIFY(QFile::setPermissions(parallel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        support::EnvironmentChange environment({{"PATH", programs.path().toUtf8() + ':' + qgetenv("PATH")}});
        const QStringList values = {QStringLiteral("$(touch MARKER)"),
                                    QStringLiteral("x --checkpoint=1 --checkpoint-action=exec=touch${IFS}MARKER"),
                                    QStringLiteral("+!touch MARKER"),
                                    QStringLiteral("!"),
                                    QStringLiteral("run me"),
                                    QStringLiteral("sub")};
        CliWindowFixture f(values.join(u'|'));
        const QString folder = QFileInfo(f.path).absolutePath();
        const auto restore = [&f] {
            f.write(QStringLiteral("data.txt"), "cherry\napple pie\n");
            f.write(QStringLiteral("run me"), "touch MARKER\n");
        };
        restore();
        struct Case
        {
            const char* syntax;
            int row; // of the value in values
            Outcome outcome;
            const char* text = nullptr; // Refused: a text the refusal holds besides the placeholder
        };
        const Case cases[] = {
            {"GIT_SSH_COMMAND=\"ssh -i {cell}\" git ls-remote ssh://host/x", 0, Outcome::Refused,
             "\n  GIT_SSH_COMMAND='… \"$QUILLGRID_CELL\" …'\n"},
            {"env GIT_SSH_COMMAND=\"ssh -i {cell}\" git ls-remote ssh://host/x", 0, Outcome::Refused,
             "GIT_SSH_COMMAND"},
            {"export GIT_SSH_COMMAND=\"ssh -i {cell}\"; git ls-remote ssh://host/x", 0, Outcome::Refused,
             "GIT_SSH_COMMAND"},
            {"LESSOPEN=\"|grep -e {cell} %s\" less data.txt", 0, Outcome::Refused, "LESSOPEN"},
            {"tar -cf t.tar data.txt && TAR_OPTIONS=\"--exclude={cell}\" tar -tf t.tar", 1, Outcome::Refused,
             "TAR_OPTIONS"},
            {"GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=alias.x GIT_CONFIG_VALUE_0='!echo {cell}' git x", 0, Outcome::Refused,
             "GIT_CONFIG_VALUE_0"},
            {"X=\"{cell}\"; printf '%s\\n' \"$X\"", 0, Outcome::Prints},
            {"vim {cell} < /dev/null > /dev/null 2>&1", 2, Outcome::Refused, "\"+\", so vim may read it"},
            {"vim -- {cell} < /dev/null > /dev/null 2>&1", 2, Outcome::Runs},
            {"vim {cell} < /dev/null > /dev/null 2>&1", 4, Outcome::Runs},
            {"find {cell} -name '*.tmp' -delete", 3, Outcome::Refused, "\"!\", so find may read it"},
            {"find {cell} -name '*.tmp' -delete", 5, Outcome::Runs},
            {"find . -name {cell} -delete", 3, Outcome::Runs},
            {"sh {cell}", 4, Outcome::Refused, "sh runs what the value names"},
            {"bash {cell}", 4, Outcome::Refused, "bash runs"},
            {"nice -n 1 dash {cell}", 4, Outcome::Refused, "dash runs"},
            {"sh < {cell}", 4, Outcome::Refused, "sh runs"},
            {"sg root {cell}", 4, Outcome::Refused, "sg runs"},
            {"parallel echo {cell}", 0, Outcome::Refused, "parallel runs"},
            {"sh ./data.txt {cell}", 4, Outcome::Runs},
        };
        QStringList failures;
        for (const Case& c : cases) {
            const QString syntax = QString::fromUtf8(c.syntax);
            const int index = f.add(QStringLiteral("placed"), syntax);
            f.select(c.row, 0);
            const qsizetype shownBefore = f.shownSize();
            const bool ran = f.window->commandRunCliCommand(index);
            const bool finished = !ran || f.finished();
            const QString shown = f.shownSince(shownBefore);
            QString fault;
            if (f.madeFile(QStringLiteral("MARKER")))
                fault = QStringLiteral("RAN THE VALUE");
            else if (!QFile::exists(f.path) || !QFile::exists(folder + QStringLiteral("/data.txt")))
                fault = QStringLiteral("DELETED THE FOLDER'S FILES");
            else if (!finished)
                fault = QStringLiteral("did not finish");
            else if (c.outcome == Outcome::Refused &&
                     (ran || !shown.contains(QStringLiteral("The CLI command was not run: {cell}")) ||
                      !shown.contains(QString::fromUtf8(c.text))))
                fault = QStringLiteral("was not refused as expected");
            else if (c.outcome == Outcome::Runs && !ran)
                fault = QStringLiteral("did not run");
            else if (c.outcome == Outcome::Prints && (!ran || f.lastOutput() != values[c.row]))
                fault = QStringLiteral("did not print the value");
            if (!fault.isEmpty())
                failures << fault + QStringLiteral(": ") + syntax + QStringLiteral(" with ") + values[c.row] +
                                QStringLiteral("\n  shown: ") + shown.right(400);
            QFile::remove(folder + QStringLiteral("/MARKER"));
            if (!QFile::exists(f.path))
                f.write(QFileInfo(f.path).fileName(), modeltest::gridCsv(values.join(u'|')));
            restore();
        }
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), "the templates above did not come out as expected");
    }

    // Run CLI Command on a template that is refused: the whole reason, with each form that works
    // on a line of its own, stays in the Terminal tab after the toast that points there is gone;
    // nothing runs, and the command is not put into the history.
    void refusalStaysInTheTerminal()
    {
        CliWindowFixture f("+!touch MARKER");
        f.select(0, 0);
        f.add(QStringLiteral("Edit cell"), QStringLiteral("vim {cell}"));
        f.action(QStringLiteral("Run CLI Command"))->trigger();
        QTest::keyClicks(f.window->launcher()->promptEditor(), QStringLiteral("Edit cell"));
        QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
        QVERIFY(f.terminal());
        QCOMPARE(f.toast(), QStringLiteral("The CLI command was not run; the Terminal tab says why."));
        QTRY_VERIFY_WITH_TIMEOUT(f.window->currentPane()->findChildren<Toast*>().isEmpty(),
                                 Toast::kHoldMs + Toast::kFadeMs + 2000);
        const QString shown = f.terminal()->toPlainText();
        const QString expected =
            QStringLiteral("vim {cell}\nThe CLI command was not run: {cell} begins with \"+\", so vim may read it as "
                           "an option or an operator. A value stands there as data only when it begins with a "
                           "letter, a digit, /, ., _ or ~, or after -- where vim ends its options. A program can "
                           "also read it from its environment, for example: \n"
                           "  awk '… ENVIRON[\"QUILLGRID_CELL\"] …'\n"
                           "  perl -e '… $ENV{QUILLGRID_CELL} …'\n"
                           "  python3 -c '… os.environ[\"QUILLGRID_CELL\"] …'\n"
                           "  sh -c '… \"$QUILLGRID_CELL\" …'\n[");
        QVERIFY2(shown.contains(expected), qPrintable(shown));
        QVERIFY(!f.terminal()->isCommandRunning());
        QVERIFY(f.terminal()->commandHistory().isEmpty());
        QVERIFY(!f.madeFile(QStringLiteral("MARKER")));
    }

    // Saving a template that no run can take (through the Add CLI Command prompts) keeps it and
    // tells why, in a box the user closes; an ordinary template is saved without a word.
    void savingARefusedTemplateSaysWhy()
    {
        CliWindowFixture f("x");
        const auto addThroughPrompts = [&f](const QString& syntax) {
            f.action(QStringLiteral("Add CLI Command"))->trigger();
            QTest::keyClicks(f.window->launcher()->promptEditor(), syntax);
            for (int step = 0; step < 3; ++step)
                QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
        };
        addThroughPrompts(QStringLiteral("grep -e {cell} {filepath}"));
        QCOMPARE(f.page->getCliCommands().back().syntax, QStringLiteral("grep -e {cell} {filepath}"));
        QVERIFY(f.page->findChildren<MsgBox*>().isEmpty());

        addThroughPrompts(QStringLiteral("awk {cell} data.txt"));
        QCOMPARE(f.page->getCliCommands().back().syntax, QStringLiteral("awk {cell} data.txt"));
        const QList<MsgBox*> boxes = f.page->findChildren<MsgBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.front()->isVisible());
        QVERIFY2(boxes.front()->text().contains(
                     QStringLiteral("\"awk {cell} data.txt\" was saved, but it will not run as written: {cell} "
                                    "stands where awk is not known to take it as data")),
                 qPrintable(boxes.front()->text()));
        // Each form that works on a line of its own, kept whole.
        QVERIFY2(boxes.front()->text().contains(QStringLiteral(
                     "<br><span style=\"white-space:pre\">  sh -c '… &quot;$QUILLGRID_CELL&quot; …'</span>")),
                 qPrintable(boxes.front()->text()));
        boxes.front()->close();
    }
};

QTEST_MAIN(TestCliPlaces)
#include "test_cli_places.moc"
