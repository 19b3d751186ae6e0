#include "core/FileParameters.h"
#include "window_helpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using windowtest::WindowFixture;

namespace fileparametertest {

// A window over two open files; the prompt under test opens on the first.
struct TwoTables : WindowFixture
{
    TwoTables()
    {
        first = write(QStringLiteral("first.csv"), "a,b\n1,2\n");
        second = write(QStringLiteral("second.csv"), "c,d\n3,4\n");
        window->openFiles({first, second});
    }
    QString first;
    QString second;
};

// Everything a file-parameter answer can change of a table.
QString parametersOf(TableView* table)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(table->openDelimiter(), table->saveDelimiter())
        .arg(int(table->encoding()))
        .arg(int(table->lineEnding()))
        .arg(int(table->parsingStandard()))
        .arg(table->undoStack()->count());
}

// A slot of the window that takes a path or an answer.
using ParameterSlot = bool (MainWindow::*)(QString);

} // namespace fileparametertest

Q_DECLARE_METATYPE(fileparametertest::ParameterSlot)

using fileparametertest::ParameterSlot;
using fileparametertest::TwoTables;
using fileparametertest::parametersOf;

class TestFileParameterPrompts : public QObject
{
    Q_OBJECT

private slots:
    void answerAfterItsTableClosedChangesNothing_data();
    void answerAfterItsTableClosedChangesNothing();
    void refusedDelimiterIsNotAskedAgainForAClosedTable();
};

void TestFileParameterPrompts::answerAfterItsTableClosedChangesNothing_data()
{
    QTest::addColumn<ParameterSlot>("command");
    QTest::addColumn<ParameterSlot>("received");
    QTest::addColumn<QString>("answer");
    QTest::newRow("reload delimiter") << ParameterSlot(&MainWindow::commandReloadFileWithDelimiter)
                                      << ParameterSlot(&MainWindow::onReloadFileWithDelimiterPromptReceived)
                                      << QStringLiteral(";");
    QTest::newRow("reload encoding") << ParameterSlot(&MainWindow::commandReloadFileWithEncoding)
                                     << ParameterSlot(&MainWindow::onReloadFileWithEncodingPromptReceived)
                                     << encodingToText(EncodingType::ISO_8859_1);
    QTest::newRow("reload standard") << ParameterSlot(&MainWindow::commandReloadFileWithParsingStandard)
                                     << ParameterSlot(&MainWindow::onReloadFileWithParsingStandardPromptReceived)
                                     << QStringLiteral("Delimiter Only");
    QTest::newRow("save delimiter") << ParameterSlot(&MainWindow::commandSetDelimiterForFileSave)
                                    << ParameterSlot(&MainWindow::onSetDelimiterForFileSavePromptReceived)
                                    << QStringLiteral(";");
    QTest::newRow("save line ending") << ParameterSlot(&MainWindow::commandSetLineEndingForFileSave)
                                      << ParameterSlot(&MainWindow::onSetLineEndingForFileSavePromptReceived)
                                      << QStringLiteral("Mac/Linux (LF)");
    QTest::newRow("save encoding") << ParameterSlot(&MainWindow::commandSetEncodingForFileSave)
                                   << ParameterSlot(&MainWindow::onSetEncodingForFileSavePromptReceived)
                                   << encodingToText(EncodingType::UTF16LE);
    QTest::newRow("save standard") << ParameterSlot(&MainWindow::commandSetParsingStandardForFileSave)
                                   << ParameterSlot(&MainWindow::onSetParsingStandardForFileSavePromptReceived)
                                   << QStringLiteral("Sparse Quotes");
}

// The prompt was opened for a table that closed before the answer came: the answer is refused
// and the table left open keeps its parameters.
void TestFileParameterPrompts::answerAfterItsTableClosedChangesNothing()
{
    QFETCH(ParameterSlot, command);
    QFETCH(ParameterSlot, received);
    QFETCH(QString, answer);
    TwoTables f;
    TableView* kept = f.table(f.second);
    QVERIFY(kept && f.table(f.first));
    const QString before = parametersOf(kept);

    QVERIFY((f.window->*command)(f.first));
    QVERIFY(f.window->closeFileWithoutPrompt(f.table(f.first)));
    QVERIFY(!f.table(f.first));
    QVERIFY(!(f.window->*received)(answer));
    QApplication::processEvents();
    QCOMPARE(parametersOf(kept), before);
}

// A delimiter of two characters is refused with a message and asked again; a table that closed
// while the message showed is not asked for again, and the answer touches no other table.
void TestFileParameterPrompts::refusedDelimiterIsNotAskedAgainForAClosedTable()
{
    TwoTables f;
    TableView* kept = f.table(f.second);
    QVERIFY(kept && f.table(f.first));
    const QString before = parametersOf(kept);
    QVERIFY(f.window->commandSetDelimiterForFileSave(f.first));

    // The table closes while the message is up, then the message is answered.
    bool messageSeen = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        messageSeen = box->text().contains(QStringLiteral("limited to one ASCII"));
        f.window->closeFileWithoutPrompt(f.table(f.first));
        QApplication::processEvents();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    Launcher* asking = f.window->launcher();
    QVERIFY(asking);
    QTest::keyClicks(asking->promptEditor(), QStringLiteral("ab"));
    QTest::keyClick(asking->promptEditor(), Qt::Key_Return);
    QVERIFY(messageSeen);
    QVERIFY(!f.table(f.first));
    Launcher* shown = f.window->launcher();
    QVERIFY(!shown || shown->promptLabel()->text() != QStringLiteral("Set Delimiter:"));
    QCOMPARE(parametersOf(kept), before);
}

QTEST_MAIN(TestFileParameterPrompts)
#include "test_file_parameter_prompts.moc"
