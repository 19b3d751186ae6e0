/*
 * Runs exports of small tables through ExportRun and checks the files written, the outcomes
 * recorded and the text of the dialogs shown. Each dialog is answered by a ModalAnswerer, whose
 * answers are queued before the call that opens the dialog; done() is then checked after most of
 * those calls. The usual path is a table from tableAt, a run into a temporary folder, then the
 * completion message, with recordOpen standing in for opening a folder. The folders it is handed
 * gather in one file-level list, which is emptied before each test.
 */
#include "io/ExportRun.h"

#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LoadRequests.h"
#include "support/ModalAnswerer.h"
#include "support/WriteFaults.h"

#include <QTemporaryDir>
#include <QtTest>

using support::ModalAnswerer;

namespace {

// A table model loaded from a small CSV file written into the folder (or none for an unsaved
// table, whose cells are set directly).
std::unique_ptr<TableModel> tableAt(const QString& path)
{
    auto model = std::make_unique<TableModel>();
    if (!path.isEmpty()) {
        // The text is comma-separated whatever the extension, so a data.tsv made here holds commas
        // too; the test using one checks names and outcomes, not its cells.
        support::writeFile(path, "name,v\na,1\n");
        model->loadFile(support::loadRequest(path));
    } else {
        // Two rows are needed because the first one supplies the keys: "name" becomes the key and
        // "u" the value of the single record.
        model->insertRows(0, 2);
        model->insertColumns(0, 1);
        model->setDataWithoutSignal(model->index(0, 0), QStringLiteral("name"));
        model->setDataWithoutSignal(model->index(1, 0), QStringLiteral("u"));
    }
    return model;
}

// Kept outside the class because recordOpen is a free function and has no test object to store
// into.
QStringList openedFolders;

bool recordOpen(const QUrl& url)
{
    // Stored as a plain local path so that it compares directly with QTemporaryDir::path().
    openedFolders << url.toLocalFile();
    return true;
}

} // namespace

class TestExportRun : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so no test sees folders
    // opened by an earlier one.
    void init() { openedFolders.clear(); }
    void originatingFolder();
    void anotherFolderAndClashes();
    void unsavedTables();
    void failedExportsAreListed();
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
};

void TestExportRun::originatingFolder()
{
    QTemporaryDir dir;
    auto data = tableAt(dir.filePath("data.csv"));
    ExportRun run(ExchangeFormat::Json, true, dir.path());
    // No answers are queued yet: the target folder is given and holds no data.json, so this run
    // has nothing to ask.
    run.run({ExportTable{data.get(), LineEndingType::LF, dir.filePath("data.csv")}});
    QCOMPARE(run.outcomes().size(), 1u);
    QVERIFY(run.outcomes().front().written);
    // The first CSV row gives the keys, and the cell 1 comes out as a bare number while "a" is
    // quoted. The text ends at the bracket, without a line break.
    QCOMPARE(support::readFile(dir.filePath("data.json")),
             QByteArray("[\n    {\n        \"name\" : \"a\",\n        \"v\" : 1\n    }\n]"));
    ModalAnswerer answers;
    answers.button(QStringLiteral("OK"));
    run.showCompletionMessage(recordOpen);
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QVERIFY2(answers.seen().first().startsWith("The following exports were successfully performed:"),
             qPrintable(answers.seen().first()));
    // The message is rich text, so the arrow's ">" appears escaped.
    QVERIFY(answers.seen().first().contains("data.csv -&gt; data.json"));
    QCOMPARE(openedFolders, QStringList{dir.path()});

    // Again: the existing file is kept when the question says so; nothing is listed.
    answers.button(QStringLiteral("Do&n't Overwrite"));
    ExportRun again(ExchangeFormat::Json, true, dir.path());
    again.run({ExportTable{data.get(), LineEndingType::LF, dir.filePath("data.csv")}});
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QVERIFY(again.outcomes().empty());
    again.showCompletionMessage(recordOpen); // nothing to show

    // The folder is dropped and the name is cut at its first dot, not its last: "report.2024.csv"
    // gives "report", then ".xml".
    QCOMPARE(ExportRun(ExchangeFormat::Xml, true, QString()).targetName("/x/report.2024.csv"),
             QStringLiteral("report.xml"));
}

void TestExportRun::anotherFolderAndClashes()
{
    QTemporaryDir source;
    QTemporaryDir target;
    auto csv = tableAt(source.filePath("data.csv"));
    auto tsv = tableAt(source.filePath("data.tsv"));
    ModalAnswerer answers;
    answers.path(target.path());
    ExportRun run(ExchangeFormat::Xml, false, source.path());
    // Both sources map to data.xml in the chosen folder. Order matters: the first table takes the
    // name and the second is turned away.
    run.run({ExportTable{csv.get(), LineEndingType::LF, source.filePath("data.csv")},
             ExportTable{tsv.get(), LineEndingType::LF, source.filePath("data.tsv")}});
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QCOMPARE(run.outcomes().size(), 2u);
    QVERIFY(run.outcomes()[0].written);
    QVERIFY(!run.outcomes()[1].written); // the same target: not written, listed as failed
    QVERIFY(QFile::exists(target.filePath("data.xml")));
    answers.button(QStringLiteral("OK"));
    run.showCompletionMessage(recordOpen);
    // Searched for anywhere in the message, since one table was written and the failures need not
    // come first.
    QVERIFY(answers.seen().last().contains("The following exports failed:"));
    QVERIFY(answers.seen().last().contains("data.tsv -&gt; data.xml"));

    // Cancelling the folder dialog writes nothing.
    answers.path(QString());
    // An empty path is how the answerer stands for a cancelled dialog; no outcome is recorded, not
    // even a failed one.
    ExportRun cancelled(ExchangeFormat::Xml, false, source.path());
    cancelled.run({ExportTable{csv.get(), LineEndingType::LF, source.filePath("data.csv")}});
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QVERIFY(cancelled.outcomes().empty());
}

void TestExportRun::unsavedTables()
{
    QTemporaryDir dir;
    auto unsaved = tableAt(QString());
    ModalAnswerer answers;
    answers.path(dir.filePath("mine.json"));
    QList<int> activated;
    ExportRun run(ExchangeFormat::Json, false, dir.path());
    // An empty source path makes the run ask for a file rather than a folder, so the queued answer
    // names mine.json itself. The callback receives the table's position in the list, here 0.
    run.run({ExportTable{unsaved.get(), LineEndingType::CRLF, QString()}}, [&](int i) { activated << i; });
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QCOMPARE(activated, QList<int>{0});
    QVERIFY(answers.seen().first().contains("Export Unsaved File"));
    // The table's CRLF is used for the line breaks of the JSON layout itself.
    QCOMPARE(support::readFile(dir.filePath("mine.json")),
             QByteArray("[\r\n    {\r\n        \"name\" : \"u\"\r\n    }\r\n]"));
}

void TestExportRun::failedExportsAreListed()
{
    QTemporaryDir dir;
    auto data = tableAt(dir.filePath("data.csv"));
    QVERIFY(QDir(dir.path()).mkdir("data.json")); // a folder where the file would go
    ModalAnswerer answers;
    // The folder named data.json counts as an existing target, so the overwrite question still
    // comes; the export fails only after it is agreed to.
    answers.button(QStringLiteral("&Overwrite"));
    ExportRun run(ExchangeFormat::Json, true, dir.path());
    run.run({ExportTable{data.get(), LineEndingType::LF, dir.filePath("data.csv")}});
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QCOMPARE(run.outcomes().size(), 1u);
    QVERIFY(!run.outcomes().front().written);
    answers.button(QStringLiteral("OK"));
    run.showCompletionMessage(recordOpen);
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    // With nothing written, the failures open the message, with no list of successes before them.
    QVERIFY(answers.seen().last().startsWith("The following exports failed:"));
    QVERIFY(openedFolders.isEmpty()); // no folder of a failed export is openedFolders
}

void TestExportRun::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<support::WriteFault>("fault");
    QTest::addColumn<bool>("json");
    // Crosses each fault with both formats, so a fault named f gives the rows "f, JSON" and "f,
    // XML".
    for (const support::NamedWriteFault& f : support::kWriteFaults) {
        QTest::addRow("%s, JSON", f.name) << f.fault << true;
        QTest::addRow("%s, XML", f.name) << f.fault << false;
    }
}

// An export over an earlier one where the new file cannot be written whole: the run lists it
// as failed and the earlier file stays byte for byte.
void TestExportRun::failedWritesKeepTheOldFile()
{
    QFETCH(support::WriteFault, fault);
    QFETCH(bool, json);
    const ExchangeFormat format = json ? ExchangeFormat::Json : ExchangeFormat::Xml;
    support::FaultyFolder folder(fault);
    // A reason that is not empty means the fault cannot be produced here, so the row is skipped
    // instead of failing.
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    const QString name = format == ExchangeFormat::Json ? QStringLiteral("data.json") : QStringLiteral("data.xml");
    const QByteArray old = "the earlier export\n";
    // The earlier export and the source table are put in place before arm(), so that the fault
    // meets the export and not this preparation.
    QVERIFY(folder.addFile(name, old));
    auto data = tableAt(folder.filePath("data.csv"));
    QVERIFY(folder.arm());
    const int run = folder.run([&] {
        ModalAnswerer answers;
        answers.button(QStringLiteral("&Overwrite"));
        ExportRun exportRun(format, true, folder.path());
        exportRun.run({ExportTable{data.get(), LineEndingType::LF, folder.filePath("data.csv")}});
        return answers.done() && exportRun.outcomes().size() == 1 && exportRun.outcomes().front().written;
    });
    QCOMPARE(run, 1);
    QCOMPARE(support::readFile(folder.filePath(name)), old);
    // The whole listing is compared, so a leftover partial or temporary file would fail the test
    // as well.
    QCOMPARE(folder.entries(), (QStringList{QStringLiteral("data.csv"), name}));
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestExportRun)
#include "test_export_run.moc"
