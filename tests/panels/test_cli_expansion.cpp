#include "panels/CliExpansion.h"

#include <QTest>

class TestCliExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data()
    {
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("plain selection") << "echo {selection}" << "echo a, b, c";
        QTest::newRow("none") << "x{selection:none}" << "xabc";
        QTest::newRow("TAB in capitals") << "{selection:TAB}" << "a\tb\tc";
        QTest::newRow("space with blanks") << "{selection: space }" << "a b c";
        QTest::newRow("empty separator") << "{selection:}" << "abc";
        QTest::newRow("escaped tab") << "{selection:\\t}" << "a\tb\tc";
        QTest::newRow("escaped space") << "{selection:\\s}" << "a b c";
        QTest::newRow("escaped newline") << "{selection:\\n}" << "a\nb\nc";
        QTest::newRow("backslash") << "{selection:\\}" << "a\\b\\c";
        QTest::newRow("lone s") << "{selection:s}" << "asbsc";
        QTest::newRow("pipe with spaces") << "{selection: | }" << "a | b | c";
        QTest::newRow("twice") << "{selection};{selection:-}" << "a, b, c;a-b-c";
        QTest::newRow("paths") << "{filename}|{filepath}|{folderpath}" << "t.csv|/d/t.csv|/d";
        QTest::newRow("main cell") << "{row},{col}:{cell}" << "0,-2:{selection}";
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
        QTest::newRow("single") << "echo '<{cell}>'" << "echo '<'\"${QUILLGRID_CELL}\"'>'";
        QTest::newRow("selections numbered") << "{selection} '{selection:;}'"
                                             << "\"${QUILLGRID_SELECTION_1}\" ''\"${QUILLGRID_SELECTION_2}\"''";
        QTest::newRow("escaped brace") << "echo \\{cell}" << "echo \\{cell}";
        QTest::newRow("backslash in double quotes") << "echo \"\\{cell}\"" << "echo \"\\\\${QUILLGRID_CELL}\"";
        QTest::newRow("quote in double quotes") << "echo \"\\\"{row}\"" << "echo \"\\\"${QUILLGRID_ROW}\"";
        QTest::newRow("no placeholders") << "ls -l | wc" << "ls -l | wc";
    }

    void scriptReferencesFitTheQuoting()
    {
        QFETCH(QString, syntax);
        QFETCH(QString, script);
        CliExpansionValues values;
        values.cellText = QStringLiteral("v");
        values.selection = {QStringLiteral("a"), QStringLiteral("b")};
        const CliScript built = buildCliScript(syntax, values);
        QCOMPARE(built.script, script);
        if (syntax.contains(QStringLiteral("{selection:;}"))) {
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_1")), QStringLiteral("a, b"));
            QCOMPARE(built.variables.value(QStringLiteral("QUILLGRID_SELECTION_2")), QStringLiteral("a;b"));
        }
    }
};

QTEST_MAIN(TestCliExpansion)
#include "test_cli_expansion.moc"
