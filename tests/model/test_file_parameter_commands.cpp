/*
 * Checks the undo commands for a file's delimiter, line ending, encoding and parsing standard on a
 * TableModel loaded from a small CSV file. The commands ask for a change through a signal of the
 * model, and actLikeTheView answers that signal with the model's own setter, so a test that wants
 * the change connects it before the first push. Commands go through an UndoPushProtocol onto a
 * QUndoStack, and the tests compare saved bytes, current values and the set-by-user flags after
 * redo and undo.
 */
#include "undo_roundtrip.h"

#include "model/undo/SetDelimiterCommand.h"
#include "model/undo/SetEncodingCommand.h"
#include "model/undo/SetLineEndingCommand.h"
#include "model/undo/SetParsingStandardCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

class TestFileParameterCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    // The bytes \xff\xfe are not valid UTF-8, so a save must give them back undecoded. The cell
    // x,y needs its quotes only while the comma is the delimiter: saved with a semicolon it loses
    // them.
    static QByteArray fixtureBytes() { return "a,b c,\xff\xfe\r\n\"x,y\",2,3\r\n"; }

    // Applies the requests as the table view does: to the model, for loading and saving.
    static void actLikeTheView(TableModel& model)
    {
        // The signal carries one delimiter but setDelimiter takes two, so the same string fills
        // both places.
        QObject::connect(&model, &TableModel::setDelimiterSignal, &model,
                         [&model](QString delimiter) { model.setDelimiter(delimiter, delimiter); });
        QObject::connect(&model, &TableModel::setLineEndingSignal, &model, &TableModel::setLineEnding);
        QObject::connect(&model, &TableModel::setEncodingSignal, &model, &TableModel::setEncoding);
        QObject::connect(&model, &TableModel::setParsingStandardSignal, &model, &TableModel::setParsingStandard);
    }

private slots:
    // QtTest runs this before each test function and each data row, so every run starts from a
    // freshly written file.
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("params.csv"));
        QVERIFY(writeFile(m_file, fixtureBytes()));
    }

    void eachParameterRoundTrips_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("delimiter") << "delimiter" << QByteArray("a;b c;\xff\xfe\r\nx,y;2;3\r\n");
        QTest::newRow("line ending") << "line ending" << QByteArray("a,b c,\xff\xfe\n\"x,y\",2,3\n");
        QTest::newRow("parsing standard")
            << "parsing standard" << QByteArray("\"a\",\"b c\",\"\xff\xfe\"\r\n\"x,y\",\"2\",\"3\"\r\n");
        QTest::newRow("the same encoding") << "encoding" << fixtureBytes();
    }
    void eachParameterRoundTrips()
    {
        QFETCH(QString, parameter);
        QFETCH(QByteArray, saved);
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        actLikeTheView(model);
        // Declared after the model, so the stack and the commands it owns are destroyed before the
        // model they point to.
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QSignalSpy matches(&model, &TableModel::updateFindReplaceMatchesSignal);
        const RangeVector selection = model.getSelection();
        TableUndoCommand* cmd = nullptr;
        if (parameter == "delimiter")
            cmd = new SetDelimiterCommand(&model, selection, QStringLiteral(";"), true);
        else if (parameter == "line ending")
            cmd = new SetLineEndingCommand(&model, selection, LineEndingType::LF, true);
        else if (parameter == "parsing standard")
            cmd = new SetParsingStandardCommand(&model, selection, ParsingStandard::ALL_QUOTES, true);
        else
            cmd = new SetEncodingCommand(&model, selection, EncodingType::UTF8, true); // no comparison: still a step
        QByteArray redone;
        undotest::verifyRoundTrip(model, pusher, cmd, &redone);
        // A failed check inside verifyRoundTrip returns only from that helper, so the test has to
        // stop here itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(redone, saved);
        QCOMPARE(stack.count(), 1);
        // The round trip is redo, undo and redo; each of the three runs asks once for new find
        // matches, except for a line ending, which asks for none.
        QCOMPARE(matches.count(), parameter == "line ending" ? 0 : 3);
    }

    // A real change re-encodes the cells; undo gives back every original byte, also those the
    // old encoding cannot decode and characters the new one cannot hold.
    void realEncodingChangeRoundTrips_data()
    {
        // The enum travels as an int and is cast back in the test. The expected count covers cells
        // whose original bytes the command must store: \xff\xfe and \xc3( are not valid UTF-8,
        // which makes 2, and ISO 8859-5 has no é, so café makes it 3.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("kept");
        QTest::newRow("UTF-8 to Latin-1") << int(EncodingType::ISO_8859_1) << 2;
        QTest::newRow("UTF-8 to UTF-16LE") << int(EncodingType::UTF16LE) << 2;
        QTest::newRow("UTF-8 to Cyrillic: no e acute there") << int(EncodingType::ISO_8859_5) << 3;
    }
    void realEncodingChangeRoundTrips()
    {
        QFETCH(int, encoding);
        QFETCH(int, kept);
        const QString file = m_dir.filePath(QStringLiteral("encoding.csv"));
        QVERIFY(writeFile(file, "caf\xc3\xa9,\xff\xfe,plain\r\nx,\xc3(,z\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        actLikeTheView(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* cmd = new SetEncodingCommand(&model, model.getSelection(), EncodingType(encoding), true);
        undotest::verifyRoundTrip(model, pusher, cmd);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(int(cmd->keptCellCount()), kept);
        // The round trip ends in the redone state, so one undo leads back to UTF-8.
        pusher.undo();
        QCOMPARE(model.getEncoding(), EncodingType::UTF8);
        QCOMPARE(undotest::savedBytes(model), QByteArray("caf\xc3\xa9,\xff\xfe,plain\r\nx,\xc3(,z\r\n"));
    }

    // Without a view that carries the request out, nothing is kept and undo writes nothing.
    void encodingRequestNotCarriedOutKeepsNothing()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* cmd = new SetEncodingCommand(&model, model.getSelection(), EncodingType::ISO_8859_1, true);
        // The push is accepted although no one answers the request, so its return value does not
        // tell whether the encoding changed.
        QVERIFY(pusher.push(cmd));
        QCOMPARE(int(cmd->keptCellCount()), 0);
        QCOMPARE(model.getEncoding(), EncodingType::UTF8);
    }

    void flagsAndFormerValues()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        actLikeTheView(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QSignalSpy delimiters(&model, &TableModel::setDelimiterSignal);
        QVERIFY(!model.delimiter_set_by_user);
        QVERIFY(pusher.push(new SetDelimiterCommand(&model, model.getSelection(), QStringLiteral(";"), true)));
        QVERIFY(model.delimiter_set_by_user);
        QVERIFY(pusher.push(new SetDelimiterCommand(&model, model.getSelection(), QStringLiteral("\t"), true)));
        // Undo restores the former value and flag, not the defaults: from tab back to the
        // semicolon the flag stays true, and only the second undo reaches the comma and false.
        pusher.undo();
        QCOMPARE(model.getSaveDelimiter(), QStringLiteral(";"));
        QVERIFY(model.delimiter_set_by_user);
        pusher.undo();
        QCOMPARE(model.getSaveDelimiter(), QStringLiteral(","));
        QVERIFY(!model.delimiter_set_by_user);
        QCOMPARE(delimiters.count(), 4);

        // The line ending has no flag and leaves the others alone.
        model.encoding_set_by_user = true;
        QVERIFY(pusher.push(new SetLineEndingCommand(&model, model.getSelection(), LineEndingType::LF, true)));
        QVERIFY(pusher.push(new SetEncodingCommand(&model, model.getSelection(), EncodingType::UTF16LE, true)));
        QVERIFY(pusher.push(new SetParsingStandardCommand(&model, model.getSelection(), ParsingStandard::DELIMITER_ONLY, true)));
        QVERIFY(model.parsing_standard_set_by_user);
        QVERIFY(!model.delimiter_set_by_user);
        // These two undos take back the parsing standard and the encoding but not the line ending,
        // so LF stays. The encoding flag returns to true, its value before the command.
        pusher.undo();
        pusher.undo();
        QVERIFY(model.encoding_set_by_user);
        QVERIFY(!model.parsing_standard_set_by_user);
        QCOMPARE(model.getEncoding(), EncodingType::UTF8);
        QCOMPARE(model.getParsingStandard(), ParsingStandard::RFC_4180);
        QCOMPARE(model.getLineEnding(), LineEndingType::LF);
    }
};

QTEST_MAIN(TestFileParameterCommands)
#include "test_file_parameter_commands.moc"
