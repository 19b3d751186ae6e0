/*
 * Checks how placeholders in a command's syntax are filled in, first as plain text and then as a
 * shell script. In the script, text values do not appear themselves: they travel in environment
 * variables, and the script holds references quoted to suit the spot where each placeholder stood.
 * The tests compare these scripts literally, then run many templates in real shells with awkward
 * values, and finally check the places where building is refused. The script and its variables
 * belong together, so a caller must set the variables in the shell's environment before running
 * it.
 */
#include "panels/CliExpansion.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCliExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("expanded");
        // The expected texts follow from the selection a, b, c set in the test body. Without a
        // separator the items are joined with a comma and a space.
        QTest::newRow("plain selection") << "echo {selection}" << "echo a, b, c";
        QTest::newRow("none") << "x{selection:none}" << "xabc";
        QTest::newRow("TAB in capitals") << "{selection:TAB}" << "a\tb\tc";
        // The words none, tab and space are recognised whatever their case and with blanks around
        // them. Any other separator is used as it is, so " | " further down keeps its blanks.
        QTest::newRow("space with blanks") << "{selection: space }" << "a b c";
        QTest::newRow("empty separator") << "{selection:}" << "abc";
        QTest::newRow("escaped tab") << "{selection:\\t}" << "a\tb\tc";
        QTest::newRow("escaped space") << "{selection:\\s}" << "a b c";
        QTest::newRow("escaped newline") << "{selection:\\n}" << "a\nb\nc";
        // A lone backslash is not the start of an escape here and so joins the items itself.
        QTest::newRow("backslash") << "{selection:\\}" << "a\\b\\c";
        QTest::newRow("lone s") << "{selection:s}" << "asbsc";
        QTest::newRow("pipe with spaces") << "{selection: | }" << "a | b | c";
        QTest::newRow("twice") << "{selection};{selection:-}" << "a, b, c;a-b-c";
        QTest::newRow("paths") << "{filename}|{filepath}|{folderpath}" << "t.csv|/d/t.csv|/d";
        QTest::newRow("main cell") << "{row},{col}:{cell}" << "0,-2:{selection}";
        // Names must match exactly: {rows} is not {row}, and {Cell} differs in case, so both stay
        // in the text.
        QTest::newRow("unknown stays") << "{rows} {Cell}" << "{rows} {Cell}";
        QTest::newRow("empty") << "" << "";
    }

    // Header numbers are written as the grid shows them, 0 and below included; a value that
    // holds a placeholder is not expanded again.
    void expansion()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, expanded);
        CliExpansionValues values;
        values.fileName = QStringLiteral("t.csv");
        values.filePath = QStringLiteral("/d/t.csv");
        values.folderPath = QStringLiteral("/d");
        values.rowText = QStringLiteral("0");
        values.colText = QStringLiteral("-2");
        values.cellText = QStringLiteral("{selection}");
        values.selection = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(expandCliCommandSyntax(syntax, values), expanded);
    }

    void scriptReferencesFitTheQuoting_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("script");
        QTest::newRow("bare") << "echo {cell}" << "echo \"${QUILLGRID_CELL}\"";
        QTest::newRow("double") << "echo \"<{cell}>\"" << "echo \"<${QUILLGRID_CELL}>\"";
        // Nothing expands inside single quotes, so the quoted part is closed, a double-quoted
        // reference is put in, and the quote is opened again. The shell joins the three pieces
        // into one word.
        QTest::newRow("single") << "echo '<{cell}>'" << "echo '<'\"${QUILLGRID_CELL}\"'>'";
        // Each selection gets its own numbered variable, since two of them may use different
        // separators. The empty '' pairs are what remains of the quotes around the second
        // placeholder.
        QTest::newRow("selections numbered") << "{selection} '{selection:;}'"
                                             << "\"${QUILLGRID_SELECTION_1}\" ''\"${QUILLGRID_SELECTION_2}\"''";
        // Outside quotes a backslash makes the brace literal, so this is no placeholder.
        QTest::newRow("escaped brace") << "echo \\{cell}" << "echo \\{cell}";
        // Inside double quotes a backslash does not escape a brace, so the placeholder counts. The
        // backslash is doubled because a single one would escape the dollar sign and print the
        // reference as text.
        QTest::newRow("backslash in double quotes") << "echo \"\\{cell}\"" << "echo \"\\\\${QUILLGRID_CELL}\"";
        QTest::newRow("quote in double quotes") << "echo \"\\\"{row}\"" << "echo \"\\\"${QUILLGRID_ROW}\"";
        QTest::newRow("no placeholders") << "ls -l | wc" << "ls -l | wc";
        // The script of a nested shell gets a reference that shell resolves itself.
        QTest::newRow("sh -c in single quotes") << "sh -c 'echo {cell}'" << "sh -c 'echo \"${QUILLGRID_CELL}\"'";
        // The outer shell expands double quotes before the inner one starts. Escaping the dollar
        // sign and the quotes lets the inner shell receive "${QUILLGRID_FILENAME}" and resolve it,
        // so the value is never parsed as script text.
        QTest::newRow("sh -c in double quotes")
            << "sh -c \"printf %s {filename}\"" << "sh -c \"printf %s \\\"\\${QUILLGRID_FILENAME}\\\"\"";
        QTest::newRow("inner double quotes") << "bash -c 'echo \"{cell}\"'" << "bash -c 'echo \"${QUILLGRID_CELL}\"'";
        // Only the word after -c is a script. The words that follow it are ordinary arguments, so
        // the outer shell resolves them.
        QTest::newRow("arguments after the script")
            << "sh -c 'echo \"$1\"' sh {cell}" << "sh -c 'echo \"$1\"' sh \"${QUILLGRID_CELL}\"";
        QTest::newRow("eval") << "eval 'echo {cell}'" << "eval 'echo \"${QUILLGRID_CELL}\"'";
        // Numbers stand as digits where the shell reads them as such; other values as plain
        // references in a here-document.
        QTest::newRow("arithmetic") << "echo $(( {row} + {col} ))" << "echo $(( 7 + (-2) ))";
        QTest::newRow("here-document") << "cat <<EOF\n{cell} {row}\nEOF" << "cat <<EOF\n${QUILLGRID_CELL} 7\nEOF";
        QTest::newRow("quoted here-document") << "cat <<'EOF'\n{row}\nEOF" << "cat <<'EOF'\n7\nEOF";
        // The outer shell expands the body of an unquoted here-document, so the dollar sign is
        // escaped to leave the reference to the shell that reads the body.
        QTest::newRow("here-document read by a shell")
            << "sh <<EOF\necho {cell}\nEOF" << "sh <<EOF\necho \"\\${QUILLGRID_CELL}\"\nEOF";
        // The apostrophe belongs to a comment. Taken as an opening quote, it would give the
        // placeholder on the next line the wrong form.
        QTest::newRow("comment with a quote") << "# it's\necho {cell}" << "# it's\necho \"${QUILLGRID_CELL}\"";
    }

    void scriptReferencesFitTheQuoting()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, script);
        CliExpansionValues values;
        values.cellText = QStringLiteral("v");
        values.rowText = QStringLiteral("7");
        values.colText = QStringLiteral("-2");
        values.selection = {QStringLiteral("a"), QStringLiteral("b")};
        const CliScript built = buildCliScript(syntax, values);
        QCOMPARE(built.script, script);
        QCOMPARE(built.refusal, QString());
        if (syntax.contains(QStringLiteral("{selection:;}"))) {
            // The script shows only the variable names, so the joined texts are checked here: the
            // default separator for the first selection and a semicolon for the second.
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_1")), QStringLiteral("a, b"));
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_2")), QStringLiteral("a;b"));
        }
    }

    // Every template runs under /bin/sh and bash with hostile file names, cells and selections:
    // each prints the value exactly, and no value runs as code (no marker file appears).
    void nestedShellsNeverRunValues_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::newRow("direct") << "printf '%s\\n' {cell}";
        QTest::newRow("single-quoted") << "printf '%s\\n' '{cell}'";
        QTest::newRow("double-quoted") << "printf '%s\\n' \"{filename}\"";
        QTest::newRow("selection") << "printf '%s\\n' {selection:none}";
        QTest::newRow("sh -c '...'") << "sh -c 'printf \"%s\\n\" {cell}'";
        QTest::newRow("sh -c '\"...\"'") << "sh -c 'printf \"%s\\n\" \"{filename}\"'";
        QTest::newRow("sh -c '...'\\''...'\\''") << "sh -c 'printf \"%s\\n\" '\\''{cell}'\\'''";
        QTest::newRow("sh -c \"...\"") << "sh -c \"printf '%s\\n' {filename}\"";
        QTest::newRow("sh -c \"'...'\"") << "sh -c \"printf '%s\\n' '{cell}'\"";
        QTest::newRow("bash -c \"\\\"...\\\"\"") << "bash -c \"printf '%s\\n' \\\"{cell}\\\"\"";
        QTest::newRow("bash -ec") << "bash -ec 'printf \"%s\\n\" {cell}'";
        QTest::newRow("sh -e -c") << "sh -e -c 'printf \"%s\\n\" {cell}'";
        // The option -o takes a word of its own, so the script is found only if pipefail is
        // skipped as that word.
        QTest::newRow("bash -o pipefail -c") << "bash -o pipefail -c 'printf \"%s\\n\" {selection}'";
        QTest::newRow("nested twice") << "sh -c \"bash -c 'printf \\\"%s\\\\n\\\" {cell}'\"";
        QTest::newRow("sh -c as an argument") << "find . -maxdepth 0 -exec sh -c 'printf \"%s\\n\" {cell}' \\;";
        QTest::newRow("xargs sh -c") << "true | xargs sh -c 'printf \"%s\\n\" {filename}'";
        QTest::newRow("eval \"...\"") << "eval \"printf '%s\\n' {cell}\"";
        QTest::newRow("eval '...'") << "eval 'printf \"%s\\n\" {cell}'";
        QTest::newRow("trap") << "trap 'printf \"%s\\n\" {cell}' EXIT";
        QTest::newRow("here-document") << "cat <<EOF\n{cell}\nEOF";
        // The <<- form strips leading tabs from the body and the end mark, so the printed line has
        // no tab.
        QTest::newRow("here-document <<-") << "cat <<-EOF\n\t{filename}\n\tEOF";
        QTest::newRow("here-document read by sh") << "sh <<EOF\nprintf '%s\\n' {cell}\nEOF";
        // The quoted mark makes the outer shell pass the body on unchanged, but bash then reads it
        // as a script, so references still work there.
        QTest::newRow("here-document read by bash -s") << "bash -s <<'EOF'\nprintf '%s\\n' {cell}\nEOF";
        QTest::newRow("here-document in sh -c") << "sh -c 'cat <<EOF\n{cell}\nEOF'";
        // Command substitution drops trailing newlines. The added dot protects those that belong
        // to the value, and ${x%.} takes the dot off again.
        QTest::newRow("command substitution") << "x=$(printf '%s.' \"{cell}\"); printf '%s\\n' \"${x%.}\"";
        QTest::newRow("backquotes") << "x=`printf '%s.' {cell}`; printf '%s\\n' \"${x%.}\"";
        QTest::newRow("comment with a quote") << "# it's the cell\nprintf '%s\\n' {cell}";
    }

    void nestedShellsNeverRunValues()
    {
        QFETCH(QString, syntax);
        // The values try to break out of each kind of quoting, end a here-document early, match
        // file names, pass as an option or name one of the script's own variables. The empty one
        // must still print an empty line.
        const QStringList hostile = {QStringLiteral("$(touch pwned)"),
                                     QStringLiteral("`touch pwned`"),
                                     QStringLiteral("'; touch pwned; '"),
                                     QStringLiteral("\"; touch pwned; \""),
                                     QStringLiteral("x$(touch pwned).csv"),
                                     QStringLiteral("a b;touch pwned"),
                                     QStringLiteral("x\ntouch pwned"),
                                     QStringLiteral("EOF\ntouch pwned"),
                                     QStringLiteral("*"),
                                     QStringLiteral("\\\"'\\''$(touch pwned)"),
                                     QStringLiteral("a[$(touch pwned)]"),
                                     QStringLiteral("${QUILLGRID_CELL}"),
                                     QStringLiteral("-n"),
                                     QString()};
        for (const QString& outer : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
            for (const QString& value : hostile) {
                CliExpansionValues values;
                values.fileName = value;
                values.cellText = value;
                values.selection = {value};
                const CliScript script = buildCliScript(syntax, values);
                QCOMPARE(script.refusal, QString());
                QTemporaryDir dir;
                // Gives the value * a file to match, so an unquoted reference would print "listed"
                // and fail the comparison.
                QVERIFY(QFile(dir.filePath(QStringLiteral("listed"))).open(QIODevice::WriteOnly));
                QProcess shell;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                // The variables are added to the system environment, which keeps PATH and the like
                // for the commands in the templates.
                for (auto it = script.variables.cbegin(); it != script.variables.cend(); ++it)
                    environment.insert(it.key(), it.value());
                shell.setProcessEnvironment(environment);
                // A fresh folder for each run means that a marker file found below can only come
                // from this value in this shell.
                shell.setWorkingDirectory(dir.path());
                shell.start(outer, {QStringLiteral("-c"), script.script});
                QVERIFY(shell.waitForFinished(10000));
                const QString out = QString::fromUtf8(shell.readAllStandardOutput());
                const QString context = outer + u' ' + script.script + QStringLiteral(" with ") + value + u'\n'
                                        + QString::fromUtf8(shell.readAllStandardError());
                QVERIFY2(!QFile::exists(dir.filePath(QStringLiteral("pwned"))), qPrintable(context));
                // The output must equal the value plus one newline, so lost blanks or an extra
                // expansion fail too, even when no marker file appears.
                QVERIFY2(out == value + u'\n', qPrintable(context + QStringLiteral("printed: ") + out));
            }
        }
    }

    // Where no form can keep a value from being read as code or as the wrong text, the command
    // is refused with the reason.
    void unsafePlacesAreRefused_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("reason");
        // Bash evaluates an array index inside arithmetic, including a command substitution in it,
        // so a reference would not keep this text from running.
        QTest::newRow("text in arithmetic") << "echo $(( {cell} + 1 ))" << "a[$(touch pwned)]"
                                            << "{cell} is not a whole number";
        QTest::newRow("text in nested arithmetic") << "bash -c 'echo $(( {cell} ))'" << "1+1"
                                                   << "{cell} is not a whole number";
        // A quoted here-document expands nothing, so a reference would come out as its own text.
        // Whole numbers still work because they are written as digits.
        QTest::newRow("text in a quoted here-document") << "cat <<'EOF'\n{cell}\nEOF" << "x"
                                                        << "{cell} cannot stand in a here-document";
        // Environment values end at the first NUL, so the rest of this text could not be passed
        // on.
        QTest::newRow("NUL") << "echo {cell}" << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                             << "{cell} holds a NUL character";
        // The letter x takes one byte in UTF-8, so 200 * 1024 of them make the 200 KiB named in
        // the reason.
        QTest::newRow("too large for a nested shell") << "sh -c 'echo {cell}'" << QString(200 * 1024, u'x')
                                                      << "{cell} holds 200 KiB";
    }

    void unsafePlacesAreRefused()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, cell);
        QFETCH(QString, reason);
        CliExpansionValues values;
        values.cellText = cell;
        // Only the start of the refusal is compared, which leaves the rest of its wording free.
        QVERIFY2(buildCliScript(syntax, values).refusal.startsWith(reason),
                 qPrintable(buildCliScript(syntax, values).refusal));
        // A whole number, or a large value used by the outer shell itself, is fine.
        values.cellText = QStringLiteral("12");
        QCOMPARE(buildCliScript(syntax, values).refusal, QString());
        values.cellText = QString(200 * 1024, u'x');
        QCOMPARE(buildCliScript(QStringLiteral("printf %s {cell} | wc -c"), values).refusal, QString());
    }
};

QTEST_MAIN(TestCliExpansion)
#include "test_cli_expansion.moc"
