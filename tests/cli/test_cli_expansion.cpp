/*
 * Checks two functions: expandCliCommandSyntax, which puts values straight into a text, and
 * buildCliScript, which turns a command template into a shell script, a set of environment
 * variables and, where it declines, a refusal. Most tests are tables: a slot ending in _data fills
 * named columns, and Qt Test then runs the slot of the same name once per row, which fetches those
 * columns by name. The script tests compare text or refusals, except one that starts real shells
 * and looks at what they print and which files they leave. The path to follow is template and
 * values in, references in the script, values in the variables.
 */
#include "cli/CliExpansion.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Holds no fields, so no test depends on another: each builds its own CliExpansionValues. Qt Test
// finds the tests as private slots through Q_OBJECT and pairs a table with its test purely by
// name, so renaming one of a pair cuts the link. Their places in the class don't matter;
// safePlacesRun stands far below its table.
class TestCliExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data()
    {
        // Column names and types must match the QFETCH lines in expansion() exactly, since the
        // lookup happens at run time. The expected texts all rest on the values set there:
        // selection a, b, c, row 0, column -2 and the cell text {selection}.
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("expanded");
        // Without a colon the items are joined with a comma and a blank. That differs from a colon
        // with nothing after it, as in the "empty separator" row, which joins with nothing and
        // gives abc.
        QTest::newRow("plain selection") << "echo {selection}" << "echo a, b, c";
        QTest::newRow("none") << "x{selection:none}" << "xabc";
        // Separator words such as TAB are recognised in capitals too, and blanks around a word are
        // ignored, so " space " gives one blank. Blanks around other text belong to the separator:
        // " | " in a later row yields a | b | c.
        QTest::newRow("TAB in capitals") << "{selection:TAB}" << "a\tb\tc";
        QTest::newRow("space with blanks") << "{selection: space }" << "a b c";
        QTest::newRow("empty separator") << "{selection:}" << "abc";
        QTest::newRow("escaped tab") << "{selection:\\t}" << "a\tb\tc";
        QTest::newRow("escaped space") << "{selection:\\s}" << "a b c";
        QTest::newRow("escaped newline") << "{selection:\\n}" << "a\nb\nc";
        // The C++ literal doubles the backslash, so the template holds just one. With no known
        // letter after it, the backslash is itself the separator. The next row is the reverse
        // case: an s without a backslash is a plain letter, giving asbsc.
        QTest::newRow("backslash") << "{selection:\\}" << "a\\b\\c";
        QTest::newRow("lone s") << "{selection:s}" << "asbsc";
        QTest::newRow("pipe with spaces") << "{selection: | }" << "a | b | c";
        // Each placeholder is resolved with its own separator, so one template can hold the same
        // selection in two forms.
        QTest::newRow("twice") << "{selection};{selection:-}" << "a, b, c;a-b-c";
        QTest::newRow("paths") << "{filename}|{filepath}|{folderpath}" << "t.csv|/d/t.csv|/d";
        QTest::newRow("main cell") << "{row},{col}:{cell}" << "0,-2:{selection}";
        // Names match as a whole and by case. {rows} is not {row} with a letter behind it, and
        // {Cell} is not {cell}; both pass through unchanged, so braces meant for other uses
        // survive.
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
        // The cell text looks like a placeholder on purpose. A second pass over the result would
        // turn the "main cell" row into 0,-2:a, b, c instead of the expected 0,-2:{selection}.
        values.cellText = QStringLiteral("{selection}");
        values.selection = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(expandCliCommandSyntax(syntax, values), expanded);
    }

    void scriptReferencesFitTheQuoting_data()
    {
        // The expected scripts mostly hold references, not values: the value travels in an
        // environment variable, and a shell does not parse the result of a variable expansion as
        // code again. What changes from row to row is the quoting around the reference, which
        // depends on where the placeholder stands and which shell resolves it.
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("script");
        // Outside quotes the reference brings its own double quotes. Without them the shell would
        // split the value at blanks and expand wildcards in it.
        QTest::newRow("bare") << "echo {cell}" << "echo \"${QUILLGRID_CELL}\"";
        QTest::newRow("double") << "echo \"<{cell}>\"" << "echo \"<${QUILLGRID_CELL}>\"";
        // A reference is dead text inside single quotes, so the quote is closed, a double-quoted
        // reference is added and the quote is opened again. The three pieces touch, so the shell
        // still sees one word: '<' then "${QUILLGRID_CELL}" then '>'.
        QTest::newRow("single") << "echo '<{cell}>'" << "echo '<'\"${QUILLGRID_CELL}\"'>'";
        // One variable can't serve both placeholders, because each separator makes a different
        // text; hence the numbers, in order of appearance. The empty '' pairs are what is left
        // when the single quotes close and reopen with nothing between them and the reference.
        QTest::newRow("selections numbered") << "echo {selection} '{selection:;}'"
                                             << "echo \"${QUILLGRID_SELECTION_1}\" ''\"${QUILLGRID_SELECTION_2}\"''";
        // Outside quotes a backslash takes the brace literally, so this is no placeholder. Inside
        // double quotes, in the next row, a backslash before a brace is an ordinary character: the
        // placeholder counts, and the backslash is doubled because a single one would escape the
        // dollar sign and print the reference's name.
        QTest::newRow("escaped brace") << "echo \\{cell}" << "echo \\{cell}";
        QTest::newRow("backslash in double quotes") << "echo \"\\{cell}\"" << "echo \"\\\\${QUILLGRID_CELL}\"";
        // The escaped quote does not end the string, so {row} still stands in double quotes and
        // gets a bare reference. Taking it for a closing quote would add a pair of quotes that
        // flips the quoting of the rest.
        QTest::newRow("quote in double quotes") << "echo \"\\\"{row}\"" << "echo \"\\\"${QUILLGRID_ROW}\"";
        QTest::newRow("no placeholders") << "ls -l | wc" << "ls -l | wc";
        // The script of a nested shell gets a reference that shell resolves itself.
        QTest::newRow("sh -c in single quotes") << "sh -c 'echo {cell}'" << "sh -c 'echo \"${QUILLGRID_CELL}\"'";
        // The outer shell takes one layer of backslashes off before sh sees the script, so
        // \"\${QUILLGRID_FILENAME}\" arrives as "${QUILLGRID_FILENAME}". With an unescaped dollar
        // the outer shell would insert the value itself, and sh would then parse it as part of its
        // script.
        QTest::newRow("sh -c in double quotes")
            << "sh -c \"printf %s {filename}\"" << "sh -c \"printf %s \\\"\\${QUILLGRID_FILENAME}\\\"\"";
        QTest::newRow("inner double quotes") << "bash -c 'echo \"{cell}\"'" << "bash -c 'echo \"${QUILLGRID_CELL}\"'";
        // The word after the script is an argument, which sh receives as $1 and does not parse.
        // The outer shell can therefore resolve the reference here, unlike one inside the script.
        QTest::newRow("arguments after the script")
            << "sh -c 'echo \"$1\"' sh {cell}" << "sh -c 'echo \"$1\"' sh \"${QUILLGRID_CELL}\"";
        QTest::newRow("eval") << "eval 'echo {cell}'" << "eval 'echo \"${QUILLGRID_CELL}\"'";
        // Numbers stand as digits where the shell reads them as such; other values as plain
        // references in a here-document.
        QTest::newRow("arithmetic") << "echo $(( {row} + {col} ))" << "echo $(( 7 + (-2) ))";
        // Quotes in a here-document are ordinary text, so added ones would be printed along with
        // the value. The reference stands bare, and the shell does not split words there anyway.
        QTest::newRow("here-document") << "cat <<EOF\n{cell} {row}\nEOF" << "cat <<EOF\n${QUILLGRID_CELL} 7\nEOF";
        // A quoted delimiter turns expansion off, so a reference would be printed as its own name.
        // Only the digits themselves can stand there; text in the same place is refused, as a row
        // of unsafePlacesAreRefused_data shows.
        QTest::newRow("quoted here-document") << "cat <<'EOF'\n{row}\nEOF" << "cat <<'EOF'\n7\nEOF";
        // The body is read twice: first the outer shell expands it, then sh runs the result. The
        // backslash keeps the dollar through the first reading, and the double quotes act in the
        // second.
        QTest::newRow("here-document read by a shell")
            << "sh <<EOF\necho {cell}\nEOF" << "sh <<EOF\necho \"\\${QUILLGRID_CELL}\"\nEOF";
        // The apostrophe is inside a comment and opens no quote. If it were counted, {cell} on the
        // next line would be taken as single-quoted and get the wrong form.
        QTest::newRow("comment with a quote") << "# it's\necho {cell}" << "# it's\necho \"${QUILLGRID_CELL}\"";
        // Programs that hand a script to a shell, and a here-document piped into one.
        QTest::newRow("su -c") << "su root -c 'echo {cell}'"
                               << "su root -c 'echo \"${QUILLGRID_CELL}\"'";
        // Each prefix has options or operands of its own to step over, here A=1, -n 2, -w 1 and
        // the lock file, before -c can be recognised as introducing a script.
        QTest::newRow("behind prefixes") << "env A=1 nice -n 2 flock -w 1 lock -c 'echo {cell}'"
                                         << "env A=1 nice -n 2 flock -w 1 lock -c 'echo \"${QUILLGRID_CELL}\"'";
        // Though cat is the command that gets the here-document, its output feeds sh, so the body
        // needs the same escaped form as one given to sh directly.
        QTest::newRow("here-document piped into a shell") << "cat <<EOF | sh\necho {cell}\nEOF"
                                                          << "cat <<EOF | sh\necho \"\\${QUILLGRID_CELL}\"\nEOF";
        // The text of backquotes is read again once its backslashes are taken.
        QTest::newRow("backquotes") << "x=`echo {cell}`"
                                    << "x=`echo \"\\${QUILLGRID_CELL}\"`";
        // Two layers come off before the inner echo runs. The backquotes turn \\\" into \" and
        // \\\$ into \$, then the double quotes around eval's argument turn those into " and $.
        // What eval finally reads is echo "${QUILLGRID_CELL}".
        QTest::newRow("backquotes in double quotes")
            << "echo \"`eval \\\"echo {cell}\\\"`\""
            << "echo \"`eval \\\"echo \\\\\\\"\\\\\\${QUILLGRID_CELL}\\\\\\\"\\\"`\"";
        // A command substitution in a nested script goes to that script's shell.
        QTest::newRow("substitution handed over") << "sh -c \"echo $(basename {filepath})\""
                                                  << "sh -c \"echo \\$(basename \\\"\\${QUILLGRID_FILEPATH}\\\")\"";
        // With no quotes around it, the substitution must be escaped character by character, blank
        // included, so that it reaches eval as text in one word. The single quotes shield the
        // double-quoted reference from the outer shell, and eval then runs the substitution and
        // resolves the reference itself.
        QTest::newRow("substitution handed over outside quotes")
            << "eval echo $(basename {filepath})"
            << "eval echo \\$\\(basename\\ '\"${QUILLGRID_FILEPATH}\"'\\)";
    }

    void scriptReferencesFitTheQuoting()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, script);
        CliExpansionValues values;
        values.cellText = QStringLiteral("v");
        values.rowText = QStringLiteral("7");
        // A negative number shows that arithmetic gets parentheses around it: with row 7, the
        // template $(( {row} + {col} )) becomes $(( 7 + (-2) )).
        values.colText = QStringLiteral("-2");
        values.selection = {QStringLiteral("a"), QStringLiteral("b")};
        const CliScript built = buildCliScript(syntax, values);
        // Compared before the refusal is looked at, so a mismatch shows both scripts side by side.
        QCOMPARE(built.script, script);
        QVERIFY2(built.refusal.isEmpty(), qPrintable(built.refusal.message()));
        // The script text carries just the variable names, so for this row the contents are
        // checked too. Number 1 belongs to the plain {selection} and holds "a, b"; number 2
        // belongs to the one with the semicolon and holds "a;b".
        if (syntax.contains(QStringLiteral("{selection:;}"))) {
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_1")), QStringLiteral("a, b"));
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_2")), QStringLiteral("a;b"));
        }
    }

    // Every template runs under /bin/sh and bash with hostile file names, cells and selections:
    // each prints the value exactly, and no value runs as code (no marker file appears).
    void nestedShellsNeverRunValues_data()
    {
        // Each template must print the value once, followed by one newline and nothing else,
        // because the test compares the whole output. A new row has to keep to that.
        QTest::addColumn<QString>("syntax");
        QTest::newRow("direct") << "printf '%s\\n' {cell}";
        QTest::newRow("single-quoted") << "printf '%s\\n' '{cell}'";
        QTest::newRow("double-quoted") << "printf '%s\\n' \"{filename}\"";
        QTest::newRow("selection") << "printf '%s\\n' {selection:none}";
        QTest::newRow("sh -c '...'") << "sh -c 'printf \"%s\\n\" {cell}'";
        QTest::newRow("sh -c '\"...\"'") << "sh -c 'printf \"%s\\n\" \"{filename}\"'";
        // The sequence '\'' closes the outer quote, adds a literal quote and opens it again. The
        // inner shell therefore reads {cell} between single quotes, although the outer text looks
        // as if the placeholder stood outside them.
        QTest::newRow("sh -c '...'\\''...'\\''") << "sh -c 'printf \"%s\\n\" '\\''{cell}'\\'''";
        QTest::newRow("sh -c \"...\"") << "sh -c \"printf '%s\\n' {filename}\"";
        QTest::newRow("sh -c \"'...'\"") << "sh -c \"printf '%s\\n' '{cell}'\"";
        QTest::newRow("bash -c \"\\\"...\\\"\"") << "bash -c \"printf '%s\\n' \\\"{cell}\\\"\"";
        QTest::newRow("bash -ec") << "bash -ec 'printf \"%s\\n\" {cell}'";
        QTest::newRow("sh -e -c") << "sh -e -c 'printf \"%s\\n\" {cell}'";
        QTest::newRow("bash -o pipefail -c") << "bash -o pipefail -c 'printf \"%s\\n\" {selection}'";
        QTest::newRow("nested twice") << "sh -c \"bash -c 'printf \\\"%s\\\\n\\\" {cell}'\"";
        // The depth limit of 0 leaves "." as the sole match, so -exec runs once and the value is
        // printed once. In the next row GNU xargs runs its command one time even though true gives
        // it no input.
        QTest::newRow("sh -c as an argument") << "find . -maxdepth 0 -exec sh -c 'printf \"%s\\n\" {cell}' \\;";
        QTest::newRow("xargs sh -c") << "true | xargs sh -c 'printf \"%s\\n\" {filename}'";
        QTest::newRow("eval \"...\"") << "eval \"printf '%s\\n' {cell}\"";
        QTest::newRow("eval '...'") << "eval 'printf \"%s\\n\" {cell}'";
        QTest::newRow("trap") << "trap 'printf \"%s\\n\" {cell}' EXIT";
        QTest::newRow("here-document") << "cat <<EOF\n{cell}\nEOF";
        QTest::newRow("here-document <<-") << "cat <<-EOF\n\t{filename}\n\tEOF";
        QTest::newRow("here-document read by sh") << "sh <<EOF\nprintf '%s\\n' {cell}\nEOF";
        // The quoted delimiter stops the outer shell from expanding the body, but the reader is
        // bash, which resolves a reference by itself. That is why text is accepted here and not in
        // a quoted here-document given to cat.
        QTest::newRow("here-document read by bash -s") << "bash -s <<'EOF'\nprintf '%s\\n' {cell}\nEOF";
        QTest::newRow("here-document in sh -c") << "sh -c 'cat <<EOF\n{cell}\nEOF'";
        // A command substitution drops newlines at the end of its output. The dot after the value
        // guards them, and ${x%.} takes the dot off again; for the empty value x is just "." and
        // ends up empty.
        QTest::newRow("command substitution") << "x=$(printf '%s.' \"{cell}\"); printf '%s\\n' \"${x%.}\"";
        QTest::newRow("backquotes") << "x=`printf '%s.' {cell}`; printf '%s\\n' \"${x%.}\"";
        QTest::newRow("comment with a quote") << "# it's the cell\nprintf '%s\\n' {cell}";
        QTest::newRow("flock -c behind nice") << "nice -n 1 flock lock -c 'printf \"%s\\n\" {cell}'";
        QTest::newRow("$SHELL -c") << "$SHELL -c 'printf \"%s\\n\" {filename}'";
        QTest::newRow("cat <<EOF | sh") << "cat <<EOF | sh\nprintf '%s\\n' {cell}\nEOF";
        QTest::newRow("{ cat <<EOF; } | sh") << "{ cat <<EOF; } | sh\nprintf '%s\\n' {cell}\nEOF";
        QTest::newRow("sh -c \"$(...)\"") << "sh -c \"printf '%s\\n' \\\"$(printf '%s' {cell})\\\"\"";
        QTest::newRow("sh -c \"`...`\"") << "sh -c \"printf '%s\\n' \\\"`printf '%s' {filename}`\\\"\"";
        QTest::newRow("sh <<EOF $(...)") << "sh <<EOF\nprintf '%s\\n' \"$(printf '%s' {cell})\"\nEOF";
        // Three readers follow one another: the backquotes, the first eval and the second. The
        // reference has to pass the first two as text and be resolved by the second eval, so it
        // needs escaping for each layer in between.
        QTest::newRow("eval in backquotes")
            << "printf '%s\\n' \"`eval \\\"eval \\\\\\\"printf %s {cell}\\\\\\\"\\\"`\"";
    }

    void nestedShellsNeverRunValues()
    {
        QFETCH(QString, syntax);
        // Most values try to create the file pwned by leaving a quote, a word, a line or a
        // here-document. Others aim at the text: * would list the directory, ${QUILLGRID_CELL}
        // would show a second expansion, -n could be lost as an option, and the empty value could
        // vanish as a word. The one with a bracket is an array subscript, which bash evaluates in
        // arithmetic.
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
        // The two shells may parse or expand in different ways, so both run each value. A failing
        // check returns from the slot, so a row stops at its first failure; the message names the
        // shell and the value.
        for (const QString& outer : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
            for (const QString& value : hostile) {
                CliExpansionValues values;
                values.fileName = value;
                values.cellText = value;
                // A list of one item is joined without a separator, so a {selection} placeholder
                // yields exactly the value and the same output check serves it, whatever separator
                // the template names.
                values.selection = {value};
                const CliScript script = buildCliScript(syntax, values);
                QVERIFY2(script.refusal.isEmpty(), qPrintable(script.refusal.message()));
                // A fresh directory for each run: a marker file left by one value can't be blamed
                // on the next. It is removed at the end of the loop body.
                QTemporaryDir dir;
                // Gives * something to match. An unquoted reference would then print "listed"; in
                // an empty directory the pattern would stay as it is and the mistake would go
                // unseen. The temporary QFile closes at the end of the statement.
                QVERIFY(QFile(dir.filePath(QStringLiteral("listed"))).open(QIODevice::WriteOnly));
                QProcess shell;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                // Fixes what $SHELL stands for in the "$SHELL -c" row, so its result does not
                // depend on the account running the tests.
                environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));
                // The script is of no use without these: its references would expand to nothing.
                // They are added to a copy of the system environment, which keeps PATH and so lets
                // the shells find find, flock and xargs.
                for (auto it = script.variables.cbegin(); it != script.variables.cend(); ++it)
                    environment.insert(it.key(), it.value());
                shell.setProcessEnvironment(environment);
                shell.setWorkingDirectory(dir.path());
                // The script goes over as a single argument of the list, so no further layer of
                // quoting lies between buildCliScript and the shell.
                shell.start(outer, {QStringLiteral("-c"), script.script});
                QVERIFY(shell.waitForFinished(10000));
                const QString out = QString::fromUtf8(shell.readAllStandardOutput());
                // Gathered ahead of both checks, since either may need it. It includes standard
                // error, where a shell reports a syntax error that would otherwise show up just as
                // missing output.
                const QString context = outer + u' ' + script.script + QStringLiteral(" with ") + value + u'\n'
                                        + QString::fromUtf8(shell.readAllStandardError());
                // Relative names in the hostile values resolve in the working directory, so this
                // is where a value that ran as code would leave its file. The output is checked
                // separately, because a value can be changed without being run.
                QVERIFY2(!QFile::exists(dir.filePath(QStringLiteral("pwned"))), qPrintable(context));
                QVERIFY2(out == value + u'\n', qPrintable(context + QStringLiteral("printed: ") + out));
            }
        }
    }

    // Where no form can keep a value from being read as code or as the wrong text, the command
    // is refused, and the message names the placeholder and the reason. Some places take a
    // whole number as digits.
    void unsafePlacesAreRefused_data()
    {
        // "reason" is the beginning of the expected message, and "numberRuns" tells whether the
        // same template is accepted once the cell holds 12. For $(( {cell} + 1 )) that is true, as
        // 12 is plain digits there; for a command name it is false, as the place itself is the
        // obstacle.
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("numberRuns");
        QTest::newRow("text in arithmetic") << "echo $(( {cell} + 1 ))"
                                            << "a[$(touch pwned)]"
                                            << "{cell} is not a whole number" << true;
        // Harmless as a sum, 1+1 is still refused: the test is whether the text is a whole number,
        // not whether the shell could evaluate it.
        QTest::newRow("text in nested arithmetic") << "bash -c 'echo $(( {cell} ))'"
                                                   << "1+1"
                                                   << "{cell} is not a whole number" << true;
        QTest::newRow("text in a quoted here-document") << "cat <<'EOF'\n{cell}\nEOF"
                                                        << "x"
                                                        << "{cell} cannot stand in a here-document" << true;
        // Built from pieces so that the NUL sits in the middle of a three-character string. An
        // environment value ends at its first NUL, so the program would see just "a".
        QTest::newRow("NUL") << "echo {cell}" << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                             << "{cell} holds a NUL character" << true;
        // One x is one byte in UTF-8, so this is 200 × 1024 = 204800 bytes, reported as 200 KiB. A
        // nested shell has to receive the value through its environment, and Linux commonly caps a
        // single string there at 128 KiB.
        QTest::newRow("too large for a nested shell")
            << "sh -c 'echo {cell}'" << QString(200 * 1024, u'x') << "{cell} holds 200 KiB" << true;
        // The variables are set on this machine, and the remote shell would parse whatever text
        // arrives. Numbers are refused as well, here and in the two rows after it.
        QTest::newRow("ssh command") << "ssh -p 22 host ls {cell}"
                                     << "x"
                                     << "{cell} would reach the shell that ssh runs on another machine" << false;
        QTest::newRow("ssh input") << "ssh host <<EOF\necho {cell}\nEOF"
                                   << "x"
                                   << "{cell} would reach the shell that ssh runs" << false;
        QTest::newRow("ssh substitution") << "ssh host \"echo $(basename {cell})\""
                                          << "x"
                                          << "{cell} would reach the shell that ssh runs" << false;
        QTest::newRow("unknown -c") << "python3 -c 'print(\"{cell}\")'"
                                    << "x"
                                    << "{cell} stands where python3 is not known to take it as data" << true;
        QTest::newRow("unknown -c, attached") << "python3 -c'print(\"{cell}\")'"
                                              << "x"
                                              << "{cell} stands where python3 is not known to take it as data" << true;
        QTest::newRow("awk program") << "awk 'BEGIN { print \"{cell}\" }'"
                                     << "x"
                                     << "{cell} stands where awk is not known to take it as data" << true;
        QTest::newRow("option value of a known program") << "ssh -o {cell} host true"
                                                         << "x"
                                                         << "{cell} stands where ssh is not known" << true;
        QTest::newRow("the shell's own command") << "bash -c 'unset {cell}'"
                                                 << "x"
                                                 << "{cell} stands where unset is not known" << true;
        QTest::newRow("behind find -exec") << "find . -exec perl -e 'print \"{cell}\"' \\;"
                                           << "x"
                                           << "{cell} stands where perl is not known" << true;
        // What the substitution prints becomes the awk program, and that output isn't known when
        // the script is built. So even 12 is refused, while {cell} written directly into an awk
        // program accepts it.
        QTest::newRow("substitution into a program") << "awk \"$(printf %s {cell})\""
                                                     << "x"
                                                     << "{cell} stands where awk is not known" << false;
        QTest::newRow("command name") << "{cell} --help"
                                      << "x"
                                      << "{cell} stands in the name of the command" << false;
        QTest::newRow("command name behind a prefix") << "sudo {cell}"
                                                      << "x"
                                                      << "{cell} stands in the name of the command" << false;
        // The refusal comes from the first character, not from the place: 12 is accepted in the
        // same position.
        QTest::newRow("option") << "ssh {cell} true"
                                << "-oProxyCommand=x"
                                << "{cell} begins with \"-\", so ssh may read it as an option" << true;
        QTest::newRow("grep's pattern as an option") << "grep {cell} file"
                                                     << "--include=x"
                                                     << "{cell} begins with \"-\", so grep" << true;
        QTest::newRow("an editor's command") << "vim {cell}"
                                             << "+!touch Z"
                                             << "{cell} begins with \"+\", so vim may read it" << true;
        QTest::newRow("find's operator as a path") << "find {cell} -name '*.tmp' -delete"
                                                   << "!"
                                                   << "{cell} begins with \"!\", so find may read it" << true;
        QTest::newRow("find's expression") << "find . -name x {cell}"
                                           << "x"
                                           << "{cell} stands where find is not known to take it as data" << true;
        // A value a program receives in its environment, under a name it may read as a command line.
        const char* environment[][2] = {
            {"GIT_SSH_COMMAND=\"ssh -i {cell}\" git ls-remote x", "GIT_SSH_COMMAND"},
            {"env GIT_SSH_COMMAND=\"ssh -i {cell}\" git ls-remote x", "GIT_SSH_COMMAND"},
            {"export GIT_SSH_COMMAND=\"ssh -i {cell}\"; git ls-remote x", "GIT_SSH_COMMAND"},
            {"LESSOPEN=\"|grep -e {cell} %s\" less t.csv", "LESSOPEN"},
            {"TAR_OPTIONS=\"--exclude={cell}\" tar -tf t.tar", "TAR_OPTIONS"},
            {"GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=alias.x GIT_CONFIG_VALUE_0='!echo {cell}' git x",
             "GIT_CONFIG_VALUE_0"},
            {"X={cell} myprog", "X"},
            {"export X=\"a {cell}\"; myprog", "X"},
            {"declare -x X={cell}; myprog", "X"},
            {"readonly -x X={cell}", "X"},
            {"typeset -rx X={cell}", "X"},
            {"sudo X={cell} myprog", "X"},
            {"export X; X={cell}; myprog", "X"},
            {"X={cell}; export X; myprog", "X"},
            {"X={cell}; declare -x X", "X"},
            {"set -a; X={cell}; myprog", "X"},
            {"set -o allexport; X={cell}; myprog", "X"},
            {"bash -c 'export X; X={cell}; myprog'", "X"},
            {"export X; sh -c 'X={cell}; myprog'", "X"},
            {"HOME={cell}; myprog", "HOME"},
        };
        // The template doubles as the row's name. The list covers the ways a shell variable
        // reaches other programs: set in front of a command, exported before or after the
        // assignment, exported by set -a, inherited from an outer shell, or, like HOME, normally
        // in the environment already. Compare "X={cell}" alone in safePlacesRun_data, which stays
        // in the shell and is accepted.
        for (const auto& [syntax, variable] : environment) {
            QTest::newRow(syntax)
                << syntax << "x"
                << QStringLiteral("{cell} would go into the environment variable %1").arg(QLatin1String(variable))
                << false;
        }
        // An operand a program runs: a shell's or an interpreter's script, a launcher's command.
        const char* runs[][2] = {
            {"sh {cell}", "sh"},
            {"bash -x {cell} a", "bash"},
            {"dash -- {cell}", "dash"},
            {"zsh {cell}", "zsh"},
            {"su root {cell}", "su"},
            {". {cell}", "."},
            {"source {cell} a", "source"},
            {"perl {cell}", "perl"},
            {"perl -I lib -w {cell}", "perl"},
            {"python3 -u {cell}", "python3"},
            {"python3 -W ignore {cell} a", "python3"},
            {"node {cell}", "node"},
            {"node -r mod {cell}", "node"},
            {"ruby {cell}", "ruby"},
            {"php {cell}", "php"},
            {"parallel echo {cell}", "parallel"},
            {"parallel echo ::: {cell}", "parallel"},
            {"sg root {cell}", "sg"},
            {"sg root -c {cell}", "sg"},
            {"nice -n 5 sh {cell}", "sh"},
            {"sh < {cell}", "sh"},
            {"bash -s x 0< {cell}", "bash"},
            {"python3 < {cell}", "python3"},
        };
        // %1 is the program that would run the value, not the first word: for "nice -n 5 sh
        // {cell}" it is sh. The rows with < belong here because a shell or interpreter without a
        // script operand runs what its standard input holds.
        for (const auto& [syntax, program] : runs) {
            QTest::newRow(syntax)
                << syntax << "x"
                << QStringLiteral("{cell} stands where %1 runs what the value names").arg(QLatin1String(program))
                << false;
        }
        // These start another command, so the value would be that command's name and the reason
        // names no program. Their own operands are passed over first, such as the 1 of taskset or
        // the log file of strace.
        for (const char* syntax : {"taskset 1 {cell}", "strace -o log {cell}", "stdbuf -o0 {cell}", "setsid {cell}",
                                   "nohup {cell}", "chroot / {cell}", "time {cell}"}) {
            QTest::newRow(syntax) << syntax << "x"
                                  << "{cell} stands in the name of the command" << false;
        }
        QTest::newRow("here-document into the program") << "tclsh <<EOF\nputs {cell}\nEOF"
                                                        << "x"
                                                        << "{cell} reaches tclsh on its standard input" << false;
        QTest::newRow("here-document into a variable's command")
            << "cat <<EOF | $RUN\n{cell}\nEOF"
            << "x"
            << "{cell} reaches $RUN on its standard input" << false;
        QTest::newRow("echo into a shell") << "echo \"echo {cell}\" | sh"
                                           << "x"
                                           << "{cell} reaches sh on its standard input" << false;
        // The path reaches sh through two stages, since wc prints file names and cat passes them
        // on. The template has no {cell}, so changing the cell to 12 makes no difference.
        QTest::newRow("any stage before a shell") << "wc -l {filepath} x | cat | sh"
                                                  << "x"
                                                  << "{filepath} reaches sh on its standard input" << false;
        QTest::newRow("here-string into a shell") << "bash <<< \"echo {cell}\""
                                                  << "x"
                                                  << "{cell} reaches bash on its standard input" << false;
        // The body goes to descriptor 3 and is picked up by sh in a later command, so the reader
        // can't be told from the line that holds the here-document.
        QTest::newRow("here-document on another descriptor")
            << "exec 3<<EOF\necho {cell}\nEOF\nsh <&3"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads 3<<, so it does not place {cell}" << false;
        QTest::newRow("ssh input") << "printf '%s' {cell} | ssh host 'cat > file'"
                                   << "x"
                                   << "{cell} reaches ssh on its standard input" << false;
        // In bash, -eq inside [[ ]] evaluates both sides as arithmetic, where a name is looked up
        // and a subscript is run through expansion. The == form compares text and is accepted in
        // safePlacesRun_data.
        QTest::newRow("[[ -eq ]]") << "bash -c '[[ {cell} -eq 1 ]]'"
                                   << "x"
                                   << "{cell} is not a whole number, and -eq reads it" << true;
        QTest::newRow("(( ))") << "bash -c '(( {cell} > 0 ))'"
                               << "x"
                               << "{cell} is not a whole number, and (( )) reads it" << true;
        QTest::newRow("test -v") << "test -v {cell}"
                                 << "x"
                                 << "{cell} is not a whole number, and -v reads it" << true;
        QTest::newRow("${ }")
            << "bash -c 'echo ${a[{cell}]}'"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads ${ }, so it does not place {cell}" << false;
        QTest::newRow("<( )")
            << "cat <(echo {cell})"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads <( ), so it does not place {cell}" << false;
        // Shells disagree on where this quote ends. Bash takes \' as an escaped quote and closes
        // at the next one; a shell without this form closes at the \' and opens a new quote, which
        // would put {cell} inside it.
        QTest::newRow("$'...'")
            << "x=$'\\'' ; echo {cell}"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads $'…', so it does not place {cell}" << false;
        QTest::newRow("a nested shell's output into a shell") << "sh -c 'echo {cell}' | sh"
                                                              << "x"
                                                              << "{cell} reaches sh on its standard input" << false;
        QTest::newRow("a compound's output into a shell") << "if true; then echo {cell}; fi | sh"
                                                          << "x"
                                                          << "{cell} reaches sh on its standard input" << false;
        QTest::newRow("a shell's here-document, its output into a shell")
            << "sh <<EOF | sh\necho {cell}\nEOF"
            << "x"
            << "{cell} reaches sh on its standard input" << false;
        QTest::newRow("a here-document to a compound")
            << "{ sh; } <<EOF\necho {cell}\nEOF"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads } <<, so it does not place {cell}" << false;
        QTest::newRow(">( )")
            << "echo {cell} > >(sh)"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads >( ), so it does not place {cell}" << false;
        // PS4 is printed before each traced command, and the shell expands its contents first, so
        // its value is more than data once set -x is on.
        QTest::newRow("a variable the shell runs") << "PS4={cell}; set -x; true"
                                                   << "x"
                                                   << "{cell} stands where PS4 is not known to take it as data" << true;
        // The function replaces the real grep, so what is known about grep's operands no longer
        // applies; this one hands its first argument to eval.
        QTest::newRow("a function named like a program") << "grep() { eval \"$1\"; }; grep 'x{cell}' y"
                                                         << "x"
                                                         << "{cell} stands where grep is not known" << true;
        QTest::newRow("unclosed")
            << "echo \"{cell}"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads \", so it does not place {cell}" << false;
        QTest::newRow("alias")
            << "alias e=eval\ne {cell}"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads alias, so it does not place {cell}" << false;
        // After a trailing | the pipeline continues past the here-document, so the reader is the
        // sh on the line after EOF. A command on the same line, as in cat <<EOF | sh, is accepted.
        QTest::newRow("here-document into the next line's command")
            << "cat <<EOF |\n{cell}\nEOF\nsh"
            << "x"
            << "{cell} stands in a here-document piped into the command after it" << false;
        // The same script is accepted as a separate word after su -c. Joined to the option, it is
        // refused even for a number, and so is the bundled -qc in the next row.
        QTest::newRow("attached --command=") << "su --command='echo {cell}'"
                                             << "x"
                                             << "{cell} stands in a script attached to an option of su" << false;
        QTest::newRow("attached -qc") << "script -qc'echo {cell}' /dev/null"
                                      << "x"
                                      << "{cell} stands in a script attached to an option of script" << false;
        // The inner shell resolves the reference from its environment. Where the variables don't
        // get through, it would find nothing and print an empty text, so the command is refused
        // rather than run with a missing value. The row with sudo -E in safePlacesRun_data is the
        // counterpart.
        QTest::newRow("sudo clears the environment") << "sudo -u bob sh -c 'echo {cell}'"
                                                     << "x"
                                                     << "{cell} would reach a shell that sudo starts without" << false;
        QTest::newRow("su - clears it") << "su - root -c 'echo {cell}'"
                                        << "x"
                                        << "{cell} would reach a shell that su starts without" << false;
        QTest::newRow("env -i clears it") << "env -i bash -c 'echo {cell}'"
                                          << "x"
                                          << "{cell} would reach a shell that env starts without" << false;
        QTest::newRow("unknown option's value") << "tmux new -c {cell}"
                                                << "x"
                                                << "{cell} stands where tmux is not known to take it as data" << true;
        QTest::newRow("sort's program") << "sort --compress-program {cell} file"
                                        << "x"
                                        << "{cell} stands where sort is not known to take it as data" << true;
        // An integer variable evaluates what is assigned to it as arithmetic, so n={cell} would be
        // more than a plain assignment. A name reference, in the next row, takes its value as the
        // name of another variable.
        QTest::newRow("integer variable")
            << "bash -c 'declare -i n; n={cell}'"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads declare -i, so it does not place {cell}"
            << false;
        QTest::newRow("name reference")
            << "bash -c 'local -rn r; r={cell}'"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads local -rn, so it does not place {cell}"
            << false;
        // The callback given with -C is called with the lines that are read, and here it is eval,
        // so input data would become commands.
        QTest::newRow("mapfile's input") << "bash -c 'mapfile -C eval -c 1 a <<< {cell}'"
                                         << "x"
                                         << "{cell} reaches mapfile on its standard input" << false;
        QTest::newRow("descriptor to duplicate")
            << "bash -c 'echo x >&{cell}'"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads >&, so it does not place {cell}" << false;
        QTest::newRow("coprocess")
            << "bash -c 'coproc sh; echo {cell} >&\"${COPROC[1]}\"'"
            << "x"
            << "Quillgrid cannot tell with certainty how the shell reads coproc, so it does not place {cell}" << false;
        // A whole value where a program reads its program text, or names the program run.
        const char* programText[][2] = {
            {"awk {cell} file", "awk"},
            {"gawk -v n=1 -F, {cell} file", "gawk"},
            {"gawk -i lib {cell} file", "gawk"},
            {"gawk --inc lib {cell} file", "gawk"},
            {"sed --line 5 {cell} file", "sed"},
            {"mawk -W interactive {cell} file", "mawk"},
            {"nawk -- {cell} file", "nawk"},
            {"busybox awk {cell} file", "awk"},
            {"sed {cell} file", "sed"},
            {"sed -n -i {cell} file", "sed"},
            {"sqlite3 data.db {cell}", "sqlite3"},
            {"sqlite3 -csv -separator , data.db -bail {cell}", "sqlite3"},
            {"sqlite3 data.db 'select 1' {cell}", "sqlite3"},
        };
        // Finding the program text means knowing which options take a value: in "gawk -v n=1 -F,
        // {cell} file", n=1 belongs to -v and the comma to -F, so {cell} is the first operand.
        // Shortened long options such as --inc count too, and busybox is looked through to the awk
        // it runs. Digits are accepted in all of these.
        for (const auto& [syntax, program] : programText) {
            QTest::newRow(syntax) << syntax << "x"
                                  << QStringLiteral("{cell} stands where %1 is not known to take it as data")
                                         .arg(QLatin1String(program))
                                  << true;
        }
        for (const char* syntax : {"busybox {cell}", "env {cell}", "xargs {cell}", "nice {cell}", "timeout 5 {cell}",
                                   "find . -exec {cell} \\;", "busybox env -i {cell}"}) {
            QTest::newRow(syntax) << syntax << "x"
                                  << "{cell} stands in the name of the command" << false;
        }
        // One nested level can be handed over, as "substitution handed over" shows; inside a
        // second nested script the substitution is refused, numbers included.
        QTest::newRow("substitution nested twice") << "sh -c 'sh -c \"echo $(basename {cell})\"'"
                                                   << "x"
                                                   << "{cell} stands in a command substitution" << false;
    }

    void unsafePlacesAreRefused()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, cell);
        QFETCH(QString, reason);
        QFETCH(bool, numberRuns);
        CliExpansionValues values;
        values.cellText = cell;
        // The cell is the one value that is set; the path and the others stay empty. Templates
        // with {filepath} are therefore refused for the place alone.
        const QString message = buildCliScript(syntax, values).refusal.message();
        // Comparing the beginning lets a row stop before the advice that may follow the reason. An
        // accepted command fails here as well, since its message doesn't start with the row's
        // text.
        QVERIFY2(message.startsWith(reason), qPrintable(message));
        // Some rows' expected text names a program or construct first, and the message must still
        // tell the user which placeholder is meant.
        QVERIFY2(message.contains(QStringLiteral("{cell}")) || message.contains(QStringLiteral("{filepath}")),
                 qPrintable(message));
        // Second build with the same template and a plain number, which separates places that
        // refuse text from places that refuse everything.
        values.cellText = QStringLiteral("12");
        QCOMPARE(buildCliScript(syntax, values).refusal.isEmpty(), numberRuns);
    }

    // What may run stays allowed: a large value used by the outer shell itself, values the
    // shells keep, a placeholder outside quotes after -c (the whole operand) or after -c of a
    // program known not to run it.
    void safePlacesRun_data()
    {
        // These rows are the counterpart of the refusal table: many differ from a refused template
        // by one detail, so loosening or tightening a rule should show up in one of the two. The
        // test builds each script and checks that there is no refusal.
        QTest::addColumn<QString>("syntax");
        QTest::newRow("large value, outer shell") << "printf %s {cell} | wc -c";
        QTest::newRow("sudo -E keeps the environment") << "sudo -E sh -c 'echo {cell}'";
        QTest::newRow("sudo runs no shell") << "sudo printf %s {cell}";
        QTest::newRow("ssh destination") << "ssh {cell} ls";
        // The -- ends the options, so {cell} is an operand whatever -c does. Without it the value
        // could belong to -c, and the same command is refused for text.
        QTest::newRow("unknown option, then --") << "tmux new -c -- {cell}";
        QTest::newRow("a number after an unknown option") << "myprog -n {row} {cell}";
        QTest::newRow("known -c") << "grep -c '{cell}' file";
        QTest::newRow("here-document into cat") << "cat <<EOF | wc -c\n{cell}\nEOF";
        QTest::newRow("su keeps the environment") << "su root -c 'echo {cell}'";
        QTest::newRow("pattern in a longer word") << "grep -e 'x.*{cell}' file";
        QTest::newRow("file operand in a longer word") << "cp {filepath} {filepath}.bak";
        QTest::newRow("shell variable") << "X={cell}; printf '%s\\n' \"$X\"";
        QTest::newRow("shell variable alone") << "X={cell}";
        QTest::newRow("declaration without export") << "declare X=\"a {cell}\"; echo \"$X\"";
        QTest::newRow("export of another name") << "export Y; X={cell}; echo \"$X\"";
        // The variable does reach git, but its text is fixed by the template and holds no value,
        // so the rule about environment variables has nothing to object to.
        QTest::newRow("a program's own setting") << "GIT_SSH_COMMAND='ssh -i ~/.ssh/key' git fetch {cell}";
        QTest::newRow("find's paths and tests") << "find {filepath} -name {cell} -newer {filepath}";
        QTest::newRow("after --") << "vim -- {cell}";
        QTest::newRow("a script's arguments")
            << "sh ./run.sh {cell}; python3 run.py {cell}; perl -e 'print @ARGV' {cell}";
        // The -m and -e options supply the program, so the operand behind them is an argument. In
        // "python3 -u {cell}", where no option does, the same position names the script to run and
        // is refused.
        QTest::newRow("the program given by an option") << "python3 -m json.tool {filepath}; node -e 'x' {cell}";
        // The first three programs have their program from elsewhere, so standard input is data to
        // them. In the last, descriptor 3 is not the input sh reads its script from, unlike in "sh
        // < {cell}".
        QTest::newRow("a file on the input of a program that reads data")
            << "wc -l < {cell}; sh ./run.sh < {cell}; python3 -c 'import sys' < {cell}; sh 3< {cell}";
        QTest::newRow("case") << "case {cell} in *{row}*) echo x;; esac";
        // The ) after the pattern a belongs to the case and must not be taken for the end of $( );
        // otherwise the rest, with {cell} in it, would be read in the wrong context.
        QTest::newRow("case in a substitution") << "x=$(case a in a) echo \"{cell}\";; esac)";
        QTest::newRow("[[ == ]]") << "bash -c '[[ {cell} == x* ]]'";
        QTest::newRow("test -f") << "[ -f {filepath} ]";
        QTest::newRow("for in") << "for x in {selection}; do echo \"$x\"; done";
        QTest::newRow("here-string into a filter") << "tr a-z A-Z <<< {cell} | sort";
        // This row and the next two are other spellings of a shell reading its script from
        // standard input: a lone -, a sourced /dev/stdin and an explicit descriptor 0.
        QTest::newRow("sh -") << "sh - <<EOF\necho {cell}\nEOF";
        QTest::newRow(". /dev/stdin") << ". /dev/stdin <<EOF\necho {cell}\nEOF";
        QTest::newRow("sh 0<<") << "sh 0<<EOF\necho {cell}\nEOF";
        QTest::newRow("positional after a script") << "sh -c 'echo \"$1\"' sh {cell}";
        QTest::newRow("redirection") << "echo x > \"{cell}.txt\"";
        QTest::newRow("xargs into echo") << "printf '%s\\n' {cell} | xargs echo";
        // Once -f or --source has given the program, the first operand is a file. In "awk {cell}
        // file" the first operand is the program and is refused for text.
        QTest::newRow("awk's files after -f") << "awk -F, -f prog.awk {filepath}; gawk --source 'BEGIN {}' {filepath}";
        QTest::newRow("awk's files after its program") << "awk '{ print $1 }' {filepath} {filepath}.bak";
        QTest::newRow("awk's variable from the environment") << "awk -v x=\"$QUILLGRID_CELL\" '{ print x }' {filepath}";
        QTest::newRow("sed's files after -e") << "sed -e 's/a/b/' {filepath}; sed -nf prog.sed {filepath}";
        QTest::newRow("sed's files after --expr") << "sed --expr p {filepath}; sed --expr=p {filepath}";
        QTest::newRow("sqlite3's database") << "sqlite3 -csv {filepath} 'select 1'; sqlite3 -cmd .dump {filepath}";
        // Whole numbers may stand in program text. With row 3 and column -4 the programs receive
        // 3p and -f-4.
        QTest::newRow("a number in a program's text") << "sed -n '{row}p' file; cut -d, -f{col} file";
    }

    // A value that begins with a character other than a letter, a digit, "/", ".", "_" or "~"
    // may read as an option or an operator; it stands only where the program takes any word
    // as data, after "--", or as the argument of an operator that takes data.
    void valuesThatMayBeOperators_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        // Many rows come in pairs that differ in one point, here the --: +!touch Z is an editor
        // command without it and a file name after it.
        QTest::newRow("vim +cmd") << "vim {cell}"
                                  << "+!touch Z" << true;
        QTest::newRow("vim -- +cmd") << "vim -- {cell}"
                                     << "+!touch Z" << false;
        QTest::newRow("find's path !") << "find {cell} -name '*.tmp' -delete"
                                       << "!" << true;
        QTest::newRow("find's path (") << "find {cell} -delete"
                                       << "(" << true;
        QTest::newRow("find -name !") << "find . -name {cell} -delete"
                                      << "!" << false;
        QTest::newRow("find -newer -x") << "find . -newer {cell}"
                                        << "-x" << false;
        // A leading ~ is accepted because the shell doesn't expand a tilde that comes out of a
        // variable, and find doesn't treat it as an operator.
        QTest::newRow("find's path ~") << "find {cell} -name x"
                                       << "~x" << false;
        QTest::newRow("test -n !") << "test -n {cell}"
                                   << "!" << false;
        // With three arguments and = in the middle, test compares the outer two as text, so even (
        // is data. Standing alone, as in the "[ ! ]" row, an operator character is refused.
        QTest::newRow("[ ( = x ]") << "[ {cell} = x ]"
                                   << "(" << false;
        QTest::newRow("[ x != -a ]") << "[ x != {cell} ]"
                                     << "-a" << false;
        QTest::newRow("[ ! ]") << "[ {cell} ]"
                               << "!" << true;
        QTest::newRow("unknown program (") << "myprog {cell}"
                                           << "(x" << true;
        QTest::newRow("unknown program @") << "myprog {cell}"
                                           << "@x" << true;
        QTest::newRow("unknown program .") << "myprog {cell}"
                                           << ".x" << false;
        QTest::newRow("unknown program _") << "myprog {cell}"
                                           << "_x" << false;
        // Letters outside ASCII count as letters, so a name starting with é is treated like any
        // other file name.
        QTest::newRow("unknown program é") << "myprog {cell}"
                                           << "éx" << false;
        QTest::newRow("a file operand +") << "cat {cell}"
                                          << "+x" << true;
        QTest::newRow("a file operand, after --") << "cat -- {cell}"
                                                  << "+x" << false;
        QTest::newRow("echo") << "echo {cell}"
                              << "-n" << false;
        QTest::newRow("grep -e") << "grep -e {cell} file"
                                 << "-v" << false;
        // For an unknown program the value's own first character decides, even with an x in front
        // of it. For grep, in the next row, the word visibly begins with x and can't be an option,
        // so the same value is accepted.
        QTest::newRow("part of an unknown program's word") << "myprog x{cell}"
                                                           << "-x" << true;
        QTest::newRow("later in a known word") << "grep 'x{cell}' file"
                                               << "-x" << false;
    }

    void valuesThatMayBeOperators()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        CliExpansionValues values;
        values.cellText = value;
        values.filePath = QStringLiteral("/d/t.csv");
        const CliRefusal refusal = buildCliScript(syntax, values).refusal;
        // Both sides are bools, so this holds when the command is refused exactly as the row says:
        // an empty refusal needs refused to be false, a filled one needs it to be true.
        QVERIFY2(refusal.isEmpty() != refused, qPrintable(refusal.message()));
        // A refusal for this reason must also show a way out, a nested sh -c that reads the
        // variable itself. Other reasons can refuse a row too and carry different advice, hence
        // the check of the reason first.
        if (refused && refusal.reason == CliRefusal::Reason::OptionValue)
            QVERIFY2(refusal.message().contains(QStringLiteral("\n  sh -c '… \"$QUILLGRID_CELL\" …'")),
                     qPrintable(refusal.message()));
    }

    // Every run offers every value in the environment, also those its template does not name,
    // so that a program can read them there.
    void everyValueIsOffered()
    {
        CliExpansionValues values;
        values.fileName = QStringLiteral("t.csv");
        values.filePath = QStringLiteral("/d/t.csv");
        values.folderPath = QStringLiteral("/d");
        values.rowText = QStringLiteral("3");
        values.colText = QStringLiteral("4");
        values.cellText = QStringLiteral("c");
        values.selection = {QStringLiteral("a"), QStringLiteral("b")};
        // The template names no placeholder, so whatever is in the variables is there without
        // being asked for.
        const CliScript script = buildCliScript(QStringLiteral("printenv"), values);
        // The whole table is compared, so an extra variable fails as much as a missing one. The
        // plain selection appears without a number and with the default separator; the numbered
        // names belong to placeholders in a template.
        const QHash<QString, QString> expected = {{QStringLiteral("QUILLGRID_FILENAME"), QStringLiteral("t.csv")},
                                                  {QStringLiteral("QUILLGRID_FILEPATH"), QStringLiteral("/d/t.csv")},
                                                  {QStringLiteral("QUILLGRID_FOLDERPATH"), QStringLiteral("/d")},
                                                  {QStringLiteral("QUILLGRID_ROW"), QStringLiteral("3")},
                                                  {QStringLiteral("QUILLGRID_COL"), QStringLiteral("4")},
                                                  {QStringLiteral("QUILLGRID_CELL"), QStringLiteral("c")},
                                                  {QStringLiteral("QUILLGRID_SELECTION"), QStringLiteral("a, b")}};
        QCOMPARE(script.variables, expected);
    }

    void safePlacesRun()
    {
        QFETCH(QString, syntax);
        CliExpansionValues values;
        // The large value goes to the one row that starts with printf %s, where the outer shell
        // uses it itself. The others get a single x, since a nested shell would refuse 200 KiB for
        // its size and hide what the row is about.
        values.cellText = QString(200 * 1024, u'x');
        if (!syntax.startsWith(QLatin1String("printf %s")))
            values.cellText = QStringLiteral("x");
        values.rowText = QStringLiteral("3");
        // A negative column makes the rows with {col} cover a minus sign inside a word. Path and
        // selection are left empty, so {filepath} and {selection} are accepted here for empty
        // values.
        values.colText = QStringLiteral("-4");
        const CliRefusal refusal = buildCliScript(syntax, values).refusal;
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal.message()));
    }
};

// Supplies main() with a Qt application object and runs the class's slots. The moc include after
// it is needed because a class with Q_OBJECT is defined in a .cpp file, and it must come after the
// class definition.
QTEST_MAIN(TestCliExpansion)
#include "test_cli_expansion.moc"
