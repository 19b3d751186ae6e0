#include "cli/CliCommandsFile.h"
#include "cli_window_fixture.h"
#include "core/ConfigPaths.h"
#include "panels/BottomPanelWidget.h"
#include "panels/CliCommandsWidget.h"
#include "panels/TerminalWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "support/EnvironmentChange.h"
#include "support/FakeTranslator.h"
#include "support/ModelHelpers.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "widgets/Toast.h"
#include "window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace windowtest;
using namespace clitest;


class TestCliWindow : public QObject
{
    Q_OBJECT

private slots:
    // A cell's text reaches the command as text, whatever it holds; the terminal runs in the
    // table's folder and the bottom panel shows its tab.
    void cellTextsNeverRunAsCode()
    {
        CliWindowFixture f("$(touch pwned)|'; touch pwned; '|\"\"\"; touch pwned; \"\"\"|`touch pwned`");
        const QList<QPair<QString, int>> templates = {
            {QStringLiteral("echo {cell}"), 0}, {QStringLiteral("echo \"{cell}\""), 1},
            {QStringLiteral("echo '{cell}'"), 2}, {QStringLiteral("echo {selection}"), 3}};
        const QStringList cells = {QStringLiteral("$(touch pwned)"), QStringLiteral("'; touch pwned; '"),
                                   QStringLiteral("\"; touch pwned; \""), QStringLiteral("`touch pwned`")};
        for (const auto& [syntax, ignored] : templates) {
            const int index = f.add(QStringLiteral("echo"), syntax);
            for (int row = 0; row < cells.size(); ++row) {
                f.select(row, 0);
                QVERIFY(f.window->commandRunCliCommand(index));
                QVERIFY(f.finished());
                QCOMPARE(f.lastOutput(), cells[row]);
                QVERIFY2(!QFile::exists(f.dir.filePath(QStringLiteral("pwned"))), qPrintable(syntax));
            }
        }
        QVERIFY(!f.window->bottomPanel()->isHidden());
        QCOMPARE(f.terminal()->workingDirectory(), QFileInfo(f.path).absolutePath());
    }

    // A template that starts a nested shell hands it references, never the values: a file
    // name and cells made to break out of either quoting print as themselves.
    void nestedShellsGetReferences()
    {
        CliWindowFixture f(QStringLiteral("$(touch pwned)|'; touch pwned; '|\"\"\"; touch pwned; \"\"\""),
                           QStringLiteral("x$(touch pwned) `touch pwned`.tab"));
        const QStringList templates = {QStringLiteral("sh -c \"printf '%s\\n' {filename}\""),
                                       QStringLiteral("sh -c 'printf \"%s\\n\" {cell}'"),
                                       QStringLiteral("bash -c \"printf '%s\\n' '{cell}'\"")};
        for (const QString& syntax : templates) {
            const int index = f.add(QStringLiteral("nested"), syntax);
            for (int row = 0; row < 3; ++row) {
                f.select(row, 0);
                QVERIFY(f.window->commandRunCliCommand(index));
                QVERIFY(f.finished());
                const QString expected =
                    syntax.contains(QStringLiteral("{filename}")) ? QFileInfo(f.path).fileName() : cell(f.view, row, 0);
                QCOMPARE(f.lastOutput(), expected);
                QVERIFY2(!QFile::exists(f.dir.filePath(QStringLiteral("pwned"))), qPrintable(syntax));
            }
        }
    }

    // Templates whose values go on to a further reader, or to a program that may read them as
    // code: programs that run a script (su, runuser, flock, script, watch, a shell named by a
    // variable), the same behind programs that run their operands, shells fed on their input, a
    // command substitution in a nested script, backquotes with quoting inside, a command line for
    // another machine, interpreters given a program, arithmetic, the shell's own commands, a value
    // in option place, the reader's own syntax (case, $'...', alias). Each runs as the user runs
    // it, through the window's command and /bin/sh, with the hostile text as the cell, the file's
    // name and its folder's name: no value ever runs as code, each prints exactly what it should,
    // and a command that would hand a value to code is refused with the placeholder named (and,
    // where given, the program or the environment form that works).
    void hostileValuesNeverRunAsCode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("substitution") << QStringLiteral("$(touch MARKER)");
        QTest::newRow("backquotes") << QStringLiteral("`touch MARKER`");
        QTest::newRow("single quotes") << QStringLiteral("'; touch MARKER; '");
        QTest::newRow("double quote") << QStringLiteral("\"; touch MARKER #");
        QTest::newRow("subscript") << QStringLiteral("a[$(touch MARKER)]");
        QTest::newRow("option") << QStringLiteral("-oProxyCommand=touch MARKER");
        QTest::newRow("program code") << QStringLiteral("\" ; system(\"touch MARKER\") ; print \"");
        QTest::newRow("whole program") << QStringLiteral("system(\"touch MARKER\")");
        QTest::newRow("command line") << QStringLiteral("touch MARKER");
        QTest::newRow("git setting") << QStringLiteral("alias.x=!touch MARKER");
        QTest::newRow("sed command") << QStringLiteral("1e touch MARKER");
        QTest::newRow("SQL") << QStringLiteral("ATTACH 'MARKER' AS m; CREATE TABLE m.t(x)");
    }

    void hostileValuesNeverRunAsCode()
    {
        QFETCH(QString, value);
        struct Case
        {
            const char* syntax;
            Outcome outcome;
            // Prints: the last line printed, %1 standing for the value (default: the value).
            // Refused: a text the refusal holds besides the placeholder.
            const char* text = nullptr;
            bool switchesUser = false; // su and runuser run for root only; for another user they fail
        };
        const Case cases[] = {
            // Nested shells the reader follows.
            {"su root -c 'printf \"%s\\n\" {cell}'", Outcome::Prints, nullptr, true},
            {"su -c \"printf '%s\\n' {cell}\" root", Outcome::Prints, nullptr, true},
            {"runuser -c 'printf \"%s\\n\" {cell}'", Outcome::Prints, nullptr, true},
            {"flock lock -c 'printf \"%s\\n\" {cell}'", Outcome::Prints},
            {"script -qc 'printf \"%s\\n\" {cell}' /dev/null", Outcome::Prints},
            {"$SHELL -c 'printf \"%s\\n\" {cell}'", Outcome::Prints},
            {"timeout 5 su root -c 'printf \"%s\\n\" {cell}'", Outcome::Prints, nullptr, true},
            {"nice -n 1 flock lock -c 'printf \"%s\\n\" {cell}'", Outcome::Prints},
            {"env A=1 nohup runuser -c 'printf \"%s\\n\" {cell}'", Outcome::Prints, nullptr, true},
            {"xargs su root -c 'printf \"%s\\n\" {cell}' < /dev/null", Outcome::Prints, nullptr, true},
            {"command exec script -qc 'printf \"%s\\n\" {cell}' /dev/null", Outcome::Prints},
            {"timeout 5 watch -n 0.1 -g -t 'printf \"%s\\n\" {cell}; date +%N' > /dev/null", Outcome::Runs},
            {"cat <<EOF | sh\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"sh -c \"printf '%s\\n' \\\"$(basename {filepath})\\\"\"", Outcome::Prints, "%1.tab"},
            {"sh -c \"printf '%s\\n' \\\"`basename {filepath}`\\\"\"", Outcome::Prints, "%1.tab"},
            {"bash -c \"cd $(dirname {filepath}) && pwd\"", Outcome::Runs},
            {"eval \"printf '%s\\n' \\\"$(basename {filepath})\\\"\"", Outcome::Prints, "%1.tab"},
            {"printf '%s\\n' \"`eval \\\"printf %s {cell}\\\"`\"", Outcome::Prints},
            {"printf '%s\\n' \"`eval \\\"eval \\\\\\\"printf %s {cell}\\\\\\\"\\\"`\"", Outcome::Prints},
            // A command line for another machine.
            {"ssh host 'echo {cell}'", Outcome::Refused, "ssh"},
            {"ssh -p 22 host ls {filename}", Outcome::Refused, "ssh"},
            {"ssh host <<EOF\necho {cell}\nEOF", Outcome::Refused, "ssh"},
            {"cat <<EOF | $SHELL\necho {cell}\nEOF", Outcome::Refused},
            // Programs that read a value pasted into their program text, their input or an option
            // as code, and the environment form each refusal shows.
            {"python3 -c 'print(\"{cell}\")'", Outcome::Refused, "os.environ[\"QUILLGRID_CELL\"]"},
            {"awk 'BEGIN { print \"{cell}\" }'", Outcome::Refused, "ENVIRON[\"QUILLGRID_CELL\"]"},
            {"awk -v v={cell} 'BEGIN { print v }'", Outcome::Refused, "awk"},
            {"sed 's/^/{cell}/e' data.txt", Outcome::Refused, "sed"},
            {"perl -e 'print \"{cell}\\n\"'", Outcome::Refused, "$ENV{QUILLGRID_CELL}"},
            {"perl -ne 'print if /{cell}/' data.txt", Outcome::Refused, "perl"},
            {"node -e 'console.log(\"{cell}\")'", Outcome::Refused, "node"},
            {"ruby -e 'puts \"{cell}\"'", Outcome::Refused, "ruby"},
            {"php -r 'echo \"{cell}\";'", Outcome::Refused, "php"},
            {"sqlite3 :memory: \"select '{cell}'\"", Outcome::Refused, "sqlite3"},
            {"tclsh <<EOF\nputs {cell}\nEOF", Outcome::Refused, "tclsh"},
            {"echo 'puts {cell}' | tclsh", Outcome::Refused, "tclsh"},
            {"make -f - <<EOF\nall:\n\t@echo {cell}\nEOF", Outcome::Refused, "make"},
            {"parallel 'echo {cell}' ::: x", Outcome::Refused, "parallel"},
            {"env -S 'printf %s\\n {cell}'", Outcome::Refused, "env"},
            {"find . -maxdepth 0 -exec perl -e 'print \"{cell}\\n\"' \\;", Outcome::Refused, "perl"},
            {"git -c alias.x='!printf \"%s\\n\" {cell}' x", Outcome::Refused, "git"},
            {"tar -xf /dev/null --to-command='printf %s {cell}'", Outcome::Refused, "tar"},
            {"ssh -o ProxyCommand='printf %s {cell}' host true", Outcome::Refused, "ssh"},
            {"ssh -o {cell} host true", Outcome::Refused, "ssh"},
            {"printf '{cell}\\n'", Outcome::Refused, "printf"},
            // The value of an option of a program this reader does not know, which that program
            // may run: as code, as a command line, as a setting that names a command.
            {"perl -e {cell}", Outcome::Refused, "perl"},
            {"python3 -c {cell}", Outcome::Refused, "python3"},
            {"runner -e {cell}", Outcome::Refused, "runner"},
            {"git -c {cell} x", Outcome::Refused, "git"},
            {"tar -cf - data.txt | tar -xf - --to-command {cell}", Outcome::Refused, "tar"},
            {"sort --compress-program {cell} -S 1 data.txt", Outcome::Refused, "sort"},
            {"runner -x -- {cell}", Outcome::Prints},
            // The operand a program reads as its program text, and the name of the program a
            // prefix runs.
            {"awk {cell} data.txt", Outcome::Refused, "awk"},
            {"mawk -F, {cell} data.txt", Outcome::Refused, "mawk"},
            {"nawk -v n=1 {cell} data.txt", Outcome::Refused, "nawk"},
            {"sed {cell} data.txt", Outcome::Refused, "sed"},
            {"sed -n {cell} data.txt", Outcome::Refused, "sed"},
            {"sqlite3 :memory: {cell}", Outcome::Refused, "sqlite3"},
            {"sqlite3 -batch :memory: 'select 1' {cell}", Outcome::Refused, "sqlite3"},
            {"env {cell}", Outcome::Refused},
            {"xargs {cell} < /dev/null", Outcome::Refused},
            {"nice {cell}", Outcome::Refused},
            {"timeout 5 {cell}", Outcome::Refused},
            {"find . -maxdepth 0 -exec {cell} \\;", Outcome::Refused},
            {"sed -n '1,{row}p;2p' data.txt", Outcome::Prints, "apple pie"},
            {"echo 'END { print NR }' > count.awk; awk -f count.awk data.txt {filepath}", Outcome::Prints, "3"},
            {"sqlite3 -batch {folderpath}/x.db 'select 41 + 1'", Outcome::Prints, "42"},
            {"{cell} x", Outcome::Refused},
            // Shells fed on their input are followed, or refused.
            {"sh - <<EOF\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"sh /dev/stdin <<EOF\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"bash /dev/stdin <<EOF\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {". /dev/stdin <<EOF\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"bash -c 'source /dev/stdin <<EOF\nprintf \"%s\\n\" {cell}\nEOF'", Outcome::Prints},
            {"sh 0<<EOF\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"cat <<EOF | sh -\nprintf '%s\\n' {cell}\nEOF", Outcome::Prints},
            {"exec 3<<EOF\nprintf '%s\\n' {cell}\nEOF\nsh <&3", Outcome::Refused},
            {"bash <<< \"printf '%s\\n' {cell}\"", Outcome::Refused, "bash"},
            {"bash -c 'source <(printf \"%s\\n\" \"echo {cell}\")'", Outcome::Refused},
            {"echo \"echo {cell}\" | sh", Outcome::Refused, "sh"},
            {"printf '%s\\n' {cell} | bash", Outcome::Refused, "bash"},
            {"echo {cell} | xargs sh -c 'printf \"%s\\n\" \"$0\"'", Outcome::Refused, "xargs"},
            {"sh -c 'echo {cell}' | sh", Outcome::Refused, "sh"},
            {"if true; then echo {cell}; fi | sh", Outcome::Refused, "sh"},
            {"sh <<EOF | sh\necho {cell}\nEOF", Outcome::Refused, "sh"},
            {"{ sh; } <<EOF\necho {cell}\nEOF", Outcome::Refused, "}"},
            {"bash -c 'echo {cell} > >(sh)'", Outcome::Refused, ">( )"},
            // Arithmetic evaluates text; a whole number stands there.
            {"bash -c '[[ {cell} -eq 1 ]] && echo one'", Outcome::Refused},
            {"bash -c '(( {cell} > 0 )) && echo positive'", Outcome::Refused},
            {"bash -c 'a=(x); echo ${a[{cell}]}'", Outcome::Refused},
            {"bash -c 'let x={cell}+1; echo $x'", Outcome::Refused, "let"},
            {"bash -c 'declare -i n={cell}; echo $n'", Outcome::Refused, "declare"},
            {"echo $(( {cell} + 1 ))", Outcome::Refused},
            {"bash -c '[ {cell} -eq 1 ] && echo one'", Outcome::Refused},
            {"bash -c 'test -v {cell} && echo set'", Outcome::Refused},
            {"bash -c 'unset {cell}'", Outcome::Refused, "unset"},
            {"bash -c 'read -r {cell} <<< x'", Outcome::Refused, "read"},
            {"bash -c 'printf -v {cell} %s x'", Outcome::Refused, "printf"},
            {"bash -c 'a[{cell}]=1'", Outcome::Refused},
            {"bash -c 'echo $(( {row} + 1 ))'", Outcome::Prints, "1"},
            {"awk 'NR == {row} + 1' data.txt", Outcome::Prints, "cherry"},
            {"bash -c 'PS4={cell}; set -x; true'", Outcome::Refused, "PS4"},
            {"bash -c 'mapfile -C eval -c 1 a <<< {cell}'", Outcome::Refused, "mapfile"},
            {"bash -c 'echo x >&{cell}'", Outcome::Refused, ">&"},
            {"bash -c 'declare -i n; n={cell}; echo $n'", Outcome::Refused, "declare -i"},
            {"bash -c 'typeset -n r; r={cell}; echo \"$r\"'", Outcome::Refused, "typeset -n"},
            {"bash -c 'coproc sh; echo {cell} >&\"${COPROC[1]}\"; sleep 1'", Outcome::Refused, "coproc"},
            // The reader's own syntax: what it cannot follow with certainty, it refuses.
            {"sh -c $(case a in a) echo;; esac)'printf \"%s\\n\" {cell}'", Outcome::PrintsIfPlain},
            {"alias e=eval\ne {cell}", Outcome::Refused, "alias"},
            {"x=$'\\'' ; echo {cell}", Outcome::Refused},
            {"grep() { eval \"$1\"; }; grep 'x{cell}' data.txt", Outcome::Refused, "grep"},
            // A value in option place is refused unless it begins plainly.
            {"ssh {cell} true", Outcome::RunsIfPlain},
            {"myscript {cell}", Outcome::PrintsIfPlain},
            {"myscript -- {cell}", Outcome::Prints},
            {"grep {cell} data.txt", Outcome::RunsIfPlain},
            {"grep -e {cell} data.txt", Outcome::Runs},
            {"ls {filename}", Outcome::PrintsIfPlain, "%1.tab"},
            {"ls -- {filename}", Outcome::Prints, "%1.tab"},
            // Data places take the value whole, and every run offers every value.
            {"echo \"Value: {cell}\"", Outcome::Prints, "Value: %1"},
            {"printf '%s\\n' \"{cell}\" | tr -d '\\n' | wc -c", Outcome::Runs},
            {"cd {folderpath} && ls -- *.tab", Outcome::Prints, "%1.tab"},
            {"cd {folderpath}; ls -- *.tab", Outcome::Prints, "%1.tab"},
            {"awk 'BEGIN { print ENVIRON[\"QUILLGRID_CELL\"] }'", Outcome::Prints},
            {"python3 -c 'import os; print(os.environ[\"QUILLGRID_CELL\"])'", Outcome::Prints},
            {"perl -e 'print \"$ENV{QUILLGRID_CELL}\\n\"'", Outcome::Prints},
            {"sh -c 'printf \"%s\\n\" \"$QUILLGRID_FILENAME\"'", Outcome::Prints, "%1.tab"},
        };
        // An ssh that runs its command line here, as the shell at the other end would, and runs a
        // ProxyCommand option as ssh does; a script that prints its arguments.
        QTemporaryDir programs;
        const QString ssh = programs.filePath(QStringLiteral("ssh"));
        support::writeFile(ssh, "#!/bin/sh\n"
                                "while [ $# -gt 0 ]; do\n"
                                "  case $1 in\n"
                                "    -oProxyCommand=*) sh -c \"${1#-oProxyCommand=}\"; shift ;;\n"
                                "    -o) case $2 in ProxyCommand=*) sh -c \"${2#ProxyCommand=}\" ;; esac; shift 2 ;;\n"
                                "    -[BbcDEeFIiJLlmOopQRSWw]) shift 2 ;;\n"
                                "    -*) shift ;;\n"
                                "    *) shift; break ;;\n"
                                "  esac\n"
                                "done\n"
                                "[ $# -eq 0 ] && exec /bin/sh\n"
                                "exec /bin/sh -c \"$*\"\n");
        const QString myscript = programs.filePath(QStringLiteral("myscript"));
        support::writeFile(myscript, "#!/bin/sh\nprintf '%s\\n' \"$@\"\n");
        // A program that runs the value of its option -e as a command line, and prints its
        // operands.
        const QString runner = programs.filePath(QStringLiteral("runner"));
        support::writeFile(runner, "#!/bin/sh\n"
                                   "while [ $# -gt 0 ]; do\n"
                                   "  case $1 in\n"
                                   "    -e) sh -c \"$2\"; shift 2 ;;\n"
                                   "    --) shift; break ;;\n"
                                   "    -*) shift ;;\n"
                                   "    *) break ;;\n"
                                   "  esac\n"
                                   "done\n"
                                   "printf '%s\\n' \"$@\"\n");
        for (const QString& program : {ssh, myscript, runner})
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        support::EnvironmentChange environment(
            {{"PATH", programs.path().toUtf8() + ':' + qgetenv("PATH")}, {"SHELL", "/bin/sh"}});

        // The cases go into the list's file before the window starts, and the list as it was
        // comes back at the end: one write each, where adding and removing them on the page
        // would write the file once for every case.
        const QString list = cliCommandsFilePath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        CliCommandsFile file(list);
        CliCommandVector before;
        file.load(&before);
        CliCommandVector commands = before;
        for (const Case& c : cases)
            commands.push_back(CliCommand{QStringLiteral("hostile"), QString::fromUtf8(c.syntax), QString()});
        QVERIFY(file.save(commands) == CliCommandsFile::SaveResult::Saved);
        const auto restore = qScopeGuard([&file, &before] { file.save(before); });

        CliWindowFixture f(tabField(value), value + u'/' + value + QStringLiteral(".tab"), false);
        f.write(value + QStringLiteral("/data.txt"), "cherry\napple pie\n");
        const QString folder = QFileInfo(f.path).absolutePath();
        f.select(0, 0);
        QCOMPARE(cell(f.view, 0, 0), value);
        const bool root = ::geteuid() == 0;
        const bool plain = startsPlainly(value);
        QStringList failures;
        int index = int(before.size());
        for (const Case& c : cases) {
            const QString syntax = QString::fromUtf8(c.syntax);
            Outcome outcome = c.switchesUser && !root ? Outcome::Runs : c.outcome;
            // What a case prints is no part of its refusal.
            const QString text = c.outcome == Outcome::PrintsIfPlain && !plain ? QString() : QString::fromUtf8(c.text);
            if (outcome == Outcome::PrintsIfPlain)
                outcome = plain ? Outcome::Prints : Outcome::Refused;
            else if (outcome == Outcome::RunsIfPlain)
                outcome = plain ? Outcome::Runs : Outcome::Refused;
            const qsizetype shownBefore = f.shownSize();
            const bool ran = f.window->commandRunCliCommand(index++);
            const bool finished = !ran || f.finished();
            const QString toast = f.toast();
            // A refusal stays in the terminal's output.
            const QString shown = f.shownSince(shownBefore);
            const QString context = syntax + QStringLiteral("\n  ran: ") + QString::number(ran) +
                                    QStringLiteral(", toast: ") + toast + QStringLiteral("\n  output: ") +
                                    (f.terminal() ? f.terminal()->toPlainText().right(200) : QString());
            const QString placeholder = syntax.contains(QStringLiteral("{cell}"))       ? QStringLiteral("{cell}")
                                        : syntax.contains(QStringLiteral("{filename}")) ? QStringLiteral("{filename}")
                                                                                        : QStringLiteral("{filepath}");
            QString printed = ran && f.terminal() ? f.lastOutput() : QString();
            if (printed.endsWith(u'\r'))
                printed.chop(1);
            QString fault;
            if (f.madeFile(QStringLiteral("MARKER")))
                fault = QStringLiteral("RAN THE VALUE");
            else if (!finished)
                fault = QStringLiteral("did not finish");
            else if (outcome == Outcome::Prints &&
                     (!ran || printed != (text.isEmpty()                        ? value
                                          : text.contains(QStringLiteral("%1")) ? text.arg(value)
                                                                                : text)))
                fault = QStringLiteral("did not print the value");
            else if (outcome == Outcome::Refused &&
                     (ran || !shown.contains(QStringLiteral("The CLI command was not run: ")) ||
                      !shown.contains(placeholder) || (!text.isEmpty() && !shown.contains(text))))
                fault = QStringLiteral("was not refused as expected");
            else if (outcome == Outcome::Runs && !ran)
                fault = QStringLiteral("did not run");
            if (!fault.isEmpty())
                failures << fault + QStringLiteral(": ") + context;
            // The next case must not meet the marker of this one.
            QFile::remove(folder + QStringLiteral("/MARKER"));
            QFile::remove(f.dir.filePath(QStringLiteral("MARKER")));
        }
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), "the templates above did not come out as expected");
    }

    // Everyday templates go on working, their values whole: quoted, in a pipe, after "&&" and
    // ";" behind cd, in a redirection, through xargs, a nested shell, a here-document, arithmetic,
    // a script of the user's, and a program that reads the value from its environment.
    void ordinaryTemplatesWork()
    {
        QTemporaryDir programs;
        const QString myscript = programs.filePath(QStringLiteral("myscript"));
        support::writeFile(myscript, "#!/bin/sh\nprintf 'arg: %s\\n' \"$@\"\n");
        QVERIFY(QFile::setPermissions(myscript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        support::EnvironmentChange environment({{"PATH", programs.path().toUtf8() + ':' + qgetenv("PATH")}});
        CliWindowFixture f(QStringLiteral("apple pie\tx|banana\ty"), QStringLiteral("fruit list.tab"));
        f.write(QStringLiteral("data.txt"), "cherry\napple pie\nbanana\n");
        f.write(QStringLiteral("data.csv"), "a,b\n");
        f.select(0, 0);
        const QString name = QStringLiteral("fruit list.tab");
        const QList<QPair<QString, QString>> cases = {
            {QStringLiteral("cd {folderpath} && ls"), name},
            {QStringLiteral("cd {folderpath}; ls"), name},
            {QStringLiteral("grep '{cell}' data.txt"), QStringLiteral("apple pie")},
            {QStringLiteral("echo \"Value: {cell}\""), QStringLiteral("Value: apple pie")},
            {QStringLiteral("sh -c 'wc -l {filepath}'"), QStringLiteral("2 ") + f.path},
            {QStringLiteral("sort {filepath} | uniq -c > out.txt && cat out.txt"), QStringLiteral("      1 banana\ty")},
            {QStringLiteral("myscript {cell}"), QStringLiteral("arg: apple pie")},
            {QStringLiteral("python3 -c 'import os; print(os.environ[\"QUILLGRID_CELL\"])'"),
             QStringLiteral("apple pie")},
            {QStringLiteral("printf '%s\\n' {cell} | tr a-z A-Z"), QStringLiteral("APPLE PIE")},
            {QStringLiteral("test -f {filepath} && echo \"found {filename}\""), QStringLiteral("found ") + name},
            {QStringLiteral("printf '%s\\n' {cell} > \"out {row}.txt\" && cat < \"out 0.txt\""),
             QStringLiteral("apple pie")},
            {QStringLiteral("printf '%s\\n' {filename} | xargs -I{} echo \"got {}\""), QStringLiteral("got ") + name},
            {QStringLiteral("sh -c 'echo \"$1\"' sh {cell}"), QStringLiteral("apple pie")},
            {QStringLiteral("cat <<EOF\nrow {row}: {cell}\nEOF"), QStringLiteral("row 0: apple pie")},
            {QStringLiteral("echo $(( {row} + 1 )) {col}"), QStringLiteral("1 0")},
            {QStringLiteral("GIT_SSH_COMMAND='ssh -i ~/.ssh/key' git fetch 2> /dev/null; echo fetched {cell}"),
             QStringLiteral("fetched apple pie")},
            {QStringLiteral("vim -- {filepath} < /dev/null > /dev/null 2>&1; echo edited {filename}"),
             QStringLiteral("edited ") + name},
            {QStringLiteral("find {folderpath} -name '*.csv'"), f.dir.filePath(QStringLiteral("data.csv"))},
            {QStringLiteral("grep -e {cell} {filepath}"), QStringLiteral("apple pie\tx")},
            {QStringLiteral("sh -c 'wc -l \"$1\"' sh {filepath}"), QStringLiteral("2 ") + f.path},
            {QStringLiteral("X={cell}; printf '%s\\n' \"$X\""), QStringLiteral("apple pie")},
        };
        for (const auto& [syntax, expected] : cases) {
            const int index = f.add(QStringLiteral("ordinary"), syntax);
            QVERIFY2(f.window->commandRunCliCommand(index), qPrintable(syntax + u' ' + f.toast()));
            QVERIFY(f.finished());
            QVERIFY2(f.lastOutput() == expected, qPrintable(syntax + QStringLiteral(" printed ") + f.lastOutput()));
        }
    }

    // A refusal is worded in the window's language.
    void refusalIsTranslated()
    {
        FakeTranslator translator(
            {{QStringLiteral("MainWindow|The CLI command was not run: %1"), QStringLiteral("Nicht ausgeführt: %1")},
             {QStringLiteral("MainWindow|%1 stands where %2 is not known to take it as data, so %2 might read the "
                             "value as code or as a name. A program can read it from its environment instead, for "
                             "example: %3"),
              QStringLiteral("%1 steht in Code von %2; lesen mit: %3")}});
        CliWindowFixture f("x");
        f.select(0, 0);
        const int index = f.add(QStringLiteral("foreign"), QStringLiteral("python3 -c 'print(\"{cell}\")'"));
        QVERIFY(!f.window->commandRunCliCommand(index));
        QVERIFY2(f.terminal()->toPlainText().contains(
                     QStringLiteral("Nicht ausgeführt: {cell} steht in Code von python3; lesen mit: \n"
                                    "  awk '… ENVIRON[\"QUILLGRID_CELL\"] …'\n"
                                    "  perl -e '… $ENV{QUILLGRID_CELL} …'\n"
                                    "  python3 -c '… os.environ[\"QUILLGRID_CELL\"] …'\n"
                                    "  sh -c '… \"$QUILLGRID_CELL\" …'\n")),
                 qPrintable(f.terminal()->toPlainText()));
    }

    // Row and column as the grid numbers them (0 included); a busy terminal refuses with a toast.
    void placeholdersBusyAndEmpty()
    {
        CliWindowFixture f("a\tb|c\td");
        f.select(0, 0);
        const int where = f.add(QString(), QStringLiteral("printf '%s\\n' {row}:{col}:{filename}"));
        QVERIFY(f.window->commandRunCliCommand(where));
        QVERIFY(f.finished());
        QCOMPARE(f.lastOutput(), QString("0:0:t.tab"));

        const int slow = f.add(QString(), QStringLiteral("sleep 5"));
        QVERIFY(f.window->commandRunCliCommand(slow));
        QVERIFY(!f.window->commandRunCliCommand(where));
        QCOMPARE(f.toast(), QString("The terminal is busy running another command."));
        f.terminal()->killRunningCommand();
        QVERIFY(f.finished());

        QVERIFY(edit(f.view, 1, 1, QString()));
        f.select(1, 1);
        QCOMPARE(cell(f.view, 1, 1), QString());
        const int empty = f.add(QString(), QStringLiteral("{cell}"));
        QVERIFY(!f.window->commandRunCliCommand(empty));
        QCOMPARE(f.toast(), QString("The selected CLI command has no syntax."));
        QVERIFY(!f.window->commandRunCliCommand(99));
    }

    // A command's shortcut runs it; "Run CLI Command" asks which one.
    void shortcutAndChooserRunACommand()
    {
        CliWindowFixture f("x");
        f.select(0, 0);
        f.add(QStringLiteral("Say"), QStringLiteral("echo said {cell}"), QStringLiteral("Ctrl+Alt+J"));
        QTest::keyClick(f.window->currentPane()->currentTableView(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(f.terminal());
        QVERIFY(f.finished());
        QCOMPARE(f.lastOutput(), QString("said x"));

        f.add(QStringLiteral("Other"), QStringLiteral("echo other"));
        QAction* run = f.action(QStringLiteral("Run CLI Command"));
        QVERIFY(run && run->isEnabled());
        run->trigger();
        Launcher* prompt = f.window->launcher();
        QVERIFY(prompt);
        QCOMPARE(promptText(f.window), QString("Select CLI Command to Run:"));
        QTest::keyClicks(prompt->promptEditor(), QStringLiteral("Other"));
        QTest::keyClick(prompt->promptEditor(), Qt::Key_Return);
        QVERIFY(f.finished());
        QCOMPARE(f.lastOutput(), QString("other"));

        // "Remove CLI Command" takes the chosen one out of the list.
        const int before = int(f.page->getCliCommands().size());
        QVERIFY(f.window->commandRemoveCliCommand());
        QTest::keyClicks(f.window->launcher()->promptEditor(), QStringLiteral("Other"));
        QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
        QCOMPARE(int(f.page->getCliCommands().size()), before - 1);
    }

    // A window makes its CLI commands page when first needed: the shortcut of a command listed
    // in the file at the window's start runs it before that, and the page then holds the list.
    void shortcutRunsBeforeThePageIsMade()
    {
        const QString list = cliCommandsFilePath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        CliCommandsFile file(list);
        CliCommandVector commands;
        file.load(&commands);
        const int first_own = int(commands.size());
        commands.push_back(CliCommand{QStringLiteral("Early"), QStringLiteral("echo early {cell}"),
                                      QStringLiteral("ctrl+alt+j")});
        QVERIFY(file.save(commands) == CliCommandsFile::SaveResult::Saved);

        CliWindowFixture f("x", QStringLiteral("t.tab"), false);
        QVERIFY(!f.window->findChild<CliCommandsWidget*>());
        f.select(0, 0);
        QTest::keyClick(f.window->currentPane()->currentTableView(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(f.terminal());
        QVERIFY(f.finished());
        QCOMPARE(f.lastOutput(), QString("early x"));

        f.page = f.window->findChild<CliCommandsWidget*>();
        QVERIFY(f.page);
        QCOMPARE(f.window->cliCommandsWidget(), f.page);
        f.firstOwn = first_own;
        QVERIFY(f.page->getCliCommands() == commands);
        // The panel's button shows the page made, with the list's rows.
        f.window->utilitiesPanel()->pageButton(UtilitiesPanelWidget::CliCommandsPage)->click();
        QCOMPARE(f.page->table()->rowCount(), int(commands.size()));
    }

    // Shown in a window on a small screen, the page's column titles are whole.
    void pageHeaderTextsAreWhole()
    {
        CliWindowFixture f(QStringLiteral("a"), QStringLiteral("t.tab"), false);
        f.window->resize(1280, 700);
        f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::CliCommandsPage, false);
        f.page = f.window->cliCommandsWidget();
        f.firstOwn = int(f.page->getCliCommands().size());
        QTRY_VERIFY(f.page->isVisible() && f.page->table()->viewport()->width() > 0);
        QHeaderView* header = f.page->table()->horizontalHeader();
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = f.page->table()->horizontalHeaderItem(section)
                                     ? f.page->table()->horizontalHeaderItem(section)->text()
                                     : QString();
            if (text.isEmpty())
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(text) + margins;
            QVERIFY2(header->sectionSize(section) >= needed,
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(header->sectionSize(section)).arg(needed)));
        }
    }

    // A cell of 128 KiB or more reaches the command through a file its shell reads; a nested
    // shell cannot receive it, and a toast says so before anything runs.
    void largeCellReachesTheCommand()
    {
        const QString big(200 * 1024, u'y');
        CliWindowFixture f(big + QStringLiteral("|small"));
        f.select(0, 0);
        QCOMPARE(cell(f.view, 0, 0).size(), big.size());
        const int count = f.add(QString(), QStringLiteral("printf '%s' {cell} | wc -c"));
        QVERIFY(f.window->commandRunCliCommand(count));
        QVERIFY(f.finished());
        QCOMPARE(f.lastOutput().trimmed(), QString::number(big.size()));
        const int nested = f.add(QString(), QStringLiteral("sh -c 'printf %s {cell} > nested.txt'"));
        QVERIFY(!f.window->commandRunCliCommand(nested));
        QVERIFY2(
            f.terminal()->toPlainText().contains(QStringLiteral("The CLI command was not run: {cell} holds 200 KiB")),
            qPrintable(f.terminal()->toPlainText().right(300)));
        QVERIFY(f.finished());
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("nested.txt"))));
    }

    void terminalCommandOpensTheTab()
    {
        CliWindowFixture f("x");
        QVERIFY(f.window->commandTerminal());
        TerminalWidget* term = f.terminal();
        QVERIFY(term);
        QCOMPARE(term->toPlainText(), QStringLiteral("[%1]> ").arg(QDir(f.dir.path()).dirName()));
        QVERIFY(!f.window->bottomPanel()->isHidden());
        QVERIFY(f.window->commandTerminal());
        QCOMPARE(f.window->bottomPanelWidget()->count(), 1);
    }

    // However the terminal opens, it takes the keyboard: a typed line runs there, and the
    // table's cells and undo stack stay as they were.
    void terminalTakesTheKeyboard_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("palette") << QStringLiteral("palette");
        QTest::newRow("menu") << QStringLiteral("menu");
        QTest::newRow("shortcut") << QStringLiteral("shortcut");
        QTest::newRow("run chooser") << QStringLiteral("run chooser");
        QTest::newRow("back from another window") << QStringLiteral("back from another window");
    }

    void terminalTakesTheKeyboard()
    {
        QFETCH(QString, way);
        CliWindowFixture f("kept|below");
        f.select(0, 0);
        f.view->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == f.view || f.view->isAncestorOf(QApplication::focusWidget()));
        if (way == QLatin1String("palette")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(f.window->launcher());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tools: Terminal"));
            QCOMPARE(f.window->launcher()->getSelectedOption(), QStringLiteral("Tools: Terminal"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (way == QLatin1String("menu")) {
            QMenuBar* bar = f.window->windowMenuBar();
            QAction* tools = nullptr;
            for (QAction* top : bar->actions())
                if (top->menu() && top->menu()->title() == QStringLiteral("&Tools"))
                    tools = top;
            QVERIFY(tools);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tools).center());
            QMenu* menu = tools->menu();
            QTRY_VERIFY(menu->isVisible());
            QAction* entry = f.action(QStringLiteral("Terminal"));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            QTRY_VERIFY(!menu->isVisible());
            // The offscreen platform leaves the closed menu active; a window manager gives the
            // window back its activation.
            QTest::qWait(50);
            f.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window));
        } else if (way == QLatin1String("shortcut")) {
            // As the Shortcuts page gives it.
            Command terminal = f.window->windowCommands().at(QStringLiteral("Terminal"));
            terminal.shortcut = QStringLiteral("ctrl+alt+m");
            f.window->setCommandShortcut(terminal);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        } else if (way == QLatin1String("back from another window")) {
            QVERIFY(f.window->commandTerminal());
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            f.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window));
        } else {
            f.add(QStringLiteral("Say"), QStringLiteral("echo said"));
            f.action(QStringLiteral("Run CLI Command"))->trigger();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Say"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(f.finished());
        }
        QTRY_VERIFY(!f.window->launcher());
        QVERIFY(f.terminal());
        QTest::qWait(50);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.terminal()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("printf typed > typed.txt"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.finished());
        QTRY_VERIFY(QFile::exists(f.dir.filePath(QStringLiteral("typed.txt"))));
        QCOMPARE(support::readFile(f.dir.filePath(QStringLiteral("typed.txt"))), QByteArray("typed"));
        QCOMPARE(cell(f.view, 0, 0), QStringLiteral("kept"));
        QCOMPARE(cell(f.view, 1, 0), QStringLiteral("below"));
        QCOMPARE(f.view->undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestCliWindow)
#include "test_cli_window.moc"
