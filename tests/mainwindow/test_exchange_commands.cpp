// The window's exchange commands as the user reaches them: Export to JSON or XML through its
// prompts to the completion message, Import from JSON or XML through the import window to the
// opened table, and Print and Export to PDF through the print window.
#include "io/Conversion.h"
#include "io/ImportWindow.h"
#include "print/PrintDialog.h"
#include "print/PrintOptionsWidget.h"
#include "print/PrintPreviewWidget.h"
#include "print/TablePrinter.h"
#include "support/ModalAnswerer.h"
#include "support/OffscreenScreens.h"
#include "support/WriteFaults.h"
#include "window_helpers.h"

#include <QDesktopServices>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace windowtest;
using support::ModalAnswerer;

namespace {

// Stands in for the system's file browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList folders;

public slots:
    void open(const QUrl& url) { folders << url.toLocalFile(); }
};

// A table large enough for its export to run on a worker: five short fields a row under plain
// names (flat JSON), about a million cells.
QByteArray largeCsv()
{
    QByteArray bytes = "a,b,c,d,e\n";
    for (int r = 0; r < 200000; ++r) {
        const QByteArray n = QByteArray::number(r);
        bytes += "x" + n + ",y" + n + "," + n + ",z,w" + n + "\n";
    }
    return bytes;
}

// Watches an export from the window's event loop: the progress dialog it shows, and how often
// the loop turned while the dialog was up (a window frozen by the conversion turns it not once).
class ProgressWatch
{
public:
    ProgressWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    // Called once, when the dialog is first seen.
    std::function<void(QProgressDialog*)> onShown;
    QPointer<QProgressDialog> dialog;
    int turnsWhileShown = 0;

private:
    void look()
    {
        auto* shown = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        ++turnsWhileShown;
        if (dialog != shown) {
            dialog = shown;
            if (onShown)
                onShown(shown);
        }
    }

    QTimer m_timer;
};

void answerPrompt(MainWindow* window, const QString& typed)
{
    Launcher* launcher = window->launcher();
    QVERIFY(launcher && !launcher->isHidden());
    QTest::keyClicks(launcher->promptEditor(), typed);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
}

} // namespace

class TestExchangeCommands : public QObject
{
    Q_OBJECT

public:
    // A screen on which the tool windows open at their own sizes.
    static void initMain() { support::useOffscreenScreens({QSize(1920, 1080)}); }

private slots:
    void init()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
        m_urls.folders.clear();
    }
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // One table: the format and the place are asked, data.json goes beside data.csv and the
    // completion message lists it; a target that cannot be written is listed as failed.
    void exportCurrentFileBesideIt()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("data.csv", "name,v\na,1\n")}));
        QVERIFY(f.window->commandExport());
        QCOMPARE(promptText(f.window), QStringLiteral("Select Which Format to Export to:"));
        answerPrompt(f.window, QStringLiteral("JSON"));
        QCOMPARE(promptText(f.window), QStringLiteral("Select Where to Save the File:"));
        ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        answerPrompt(f.window, QStringLiteral("Originating"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(support::readFile(f.dir.filePath("data.json")),
                 QByteArray("[\n    {\n        \"name\" : \"a\",\n        \"v\" : 1\n    }\n]")); // the file's own LF
        QVERIFY2(answers.seen().value(0).startsWith("The following exports were successfully performed:"),
                 qPrintable(answers.report()));
        QVERIFY(answers.seen().value(0).contains("data.csv -&gt; data.json"));
        QCOMPARE(m_urls.folders, QStringList{f.dir.path()});
        QCOMPARE(promptText(f.window), QString());

        // Again, where a folder stands in the way of the file: listed as failed, nothing opened.
        QVERIFY(QFile::remove(f.dir.filePath("data.json")));
        QVERIFY(QDir(f.dir.path()).mkdir("data.json"));
        m_urls.folders.clear();
        answers.button(QStringLiteral("&Overwrite")).button(QStringLiteral("OK"));
        QVERIFY(f.window->commandExport());
        answerPrompt(f.window, QStringLiteral("JSON"));
        answerPrompt(f.window, QStringLiteral("Originating"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY2(answers.seen().last().startsWith("The following exports failed:"), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains("data.csv -&gt; data.json"));
        QVERIFY(m_urls.folders.isEmpty());
    }

    // Two tables: which tables, then a typed format other than "JSON" gives XML, then another
    // folder chosen in the folder dialog.
    void exportAllFilesElsewhere()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("a.csv", "k\n1\n"), f.write("report.2024.csv", "k\n2\n")}));
        QVERIFY(f.window->commandExport());
        QCOMPARE(promptText(f.window), QStringLiteral("Select Which File(s) to Export:"));
        answerPrompt(f.window, QStringLiteral("All"));
        answerPrompt(f.window, QStringLiteral("xyz"));
        QCOMPARE(promptText(f.window), QStringLiteral("Select Where to Save the Files:"));
        QTemporaryDir target;
        ModalAnswerer answers;
        answers.path(target.path()).button(QStringLiteral("OK"));
        answerPrompt(f.window, QStringLiteral("Another"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(QFile::exists(target.filePath("a.xml")));
        QVERIFY(support::readFile(target.filePath("report.xml")).contains("<k>2</k>"));
        QVERIFY(answers.seen().last().contains("report.2024.csv -&gt; report.xml"));
        QCOMPARE(m_urls.folders, QStringList{target.path()});

        // "Current File" exports only the pane's current table.
        QVERIFY(f.window->commandExport());
        answerPrompt(f.window, QStringLiteral("Current"));
        answerPrompt(f.window, QStringLiteral("JSON"));
        answers.button(QStringLiteral("OK"));
        answerPrompt(f.window, QStringLiteral("Originating"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        const QString current = QFileInfo(f.active()->tableModel()->getFilePath()).baseName();
        QVERIFY(QFile::exists(f.dir.filePath(current + ".json")));
        QCOMPARE(QDir(f.dir.path()).entryList({"*.json"}).size(), 1);
    }

    // A large table is converted on a worker behind the progress dialog: the window's event loop
    // keeps turning, the table refuses edits meanwhile, and the file holds the same bytes as a
    // conversion on the spot.
    void largeExportRunsOnAWorker()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("big.csv", largeCsv())}));
        TableModel* model = f.active()->tableModel();
        QVERIFY(f.window->commandExport());
        answerPrompt(f.window, QStringLiteral("JSON"));
        ProgressWatch watch;
        bool busyWhileShown = false;
        bool editRefused = false;
        watch.onShown = [&](QProgressDialog*) {
            busyWhileShown = model->isBusy();
            editRefused = !model->setData(model->index(1, 0), QStringLiteral("changed"));
        };
        ModalAnswerer answers;
        answers.passProgressDialogs().button(QStringLiteral("OK"));
        answerPrompt(f.window, QStringLiteral("Originating"));
        QVERIFY2(answers.waitDone(60000), qPrintable(answers.report()));
        // Shown while the loop turned, and gone once the worker ended.
        QVERIFY2(watch.turnsWhileShown >= 2, qPrintable(QString::number(watch.turnsWhileShown)));
        QVERIFY(watch.dialog.isNull());
        QVERIFY(busyWhileShown && editRefused);
        QVERIFY(!model->isBusy());
        QVERIFY2(answers.seen().last().startsWith("The following exports were successfully performed:"),
                 qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains("big.csv -&gt; big.json"));
        QCOMPARE(m_urls.folders, QStringList{f.dir.path()});

        QTemporaryDir direct;
        QVERIFY(Conversion().exportTable(ExchangeFormat::Json, *model, model->getLineEnding(),
                                         direct.filePath("big.json")));
        QCOMPARE(support::readFile(f.dir.filePath("big.json")), support::readFile(direct.filePath("big.json")));
    }

    // Cancel in the progress dialog stops the conversion: the earlier file stays as it was, no
    // staging file is left, and the completion message lists the export as cancelled.
    void cancelledExportKeepsTheOldFile()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("big.csv", largeCsv())}));
        const QByteArray old = "the earlier export\n";
        f.write("big.xml", old);
        QVERIFY(f.window->commandExport());
        answerPrompt(f.window, QStringLiteral("XML"));
        ProgressWatch watch;
        watch.onShown = [](QProgressDialog* dialog) {
            auto* cancel = dialog->findChild<QPushButton*>();
            QVERIFY(cancel && cancel->isEnabled());
            QTest::mouseClick(cancel, Qt::LeftButton);
        };
        ModalAnswerer answers;
        answers.passProgressDialogs().button(QStringLiteral("&Overwrite")).button(QStringLiteral("OK"));
        answerPrompt(f.window, QStringLiteral("Originating"));
        QVERIFY2(answers.waitDone(60000), qPrintable(answers.report()));
        QVERIFY(watch.dialog.isNull() && watch.turnsWhileShown > 0);
        QVERIFY2(answers.seen().last().startsWith("The following exports were cancelled:"),
                 qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains("big.csv -&gt; big.xml"));
        QVERIFY(m_urls.folders.isEmpty());
        QCOMPARE(support::readFile(f.dir.filePath("big.xml")), old);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("big.csv"), QStringLiteral("big.xml")}));
        QVERIFY(!f.active()->tableModel()->isBusy());
    }

    // A large export into a folder that cannot take it says so and keeps the earlier file.
    void largeExportFailureKeepsTheOldFile_data() { support::addWriteFaultRows(); }
    void largeExportFailureKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QByteArray old = "the earlier export\n";
        QVERIFY(folder.addFile("big.json", old));
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("big.csv", largeCsv())}));
        QVERIFY(folder.arm());
        QVERIFY(f.window->commandExport());
        answerPrompt(f.window, QStringLiteral("JSON"));
        ModalAnswerer answers;
        answers.passProgressDialogs()
            .path(folder.path())
            .button(QStringLiteral("&Overwrite"))
            .button(QStringLiteral("OK"));
        const int failed = folder.run([&] {
            answerPrompt(f.window, QStringLiteral("Another"));
            return answers.waitDone(60000);
        });
        QCOMPARE(failed, 0);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // A folder that refuses the staging file fails before the progress can show.
        QVERIFY2(answers.seen().last().startsWith("The following exports failed:"), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains("big.csv -&gt; big.json"));
        QVERIFY(m_urls.folders.isEmpty());
        QCOMPARE(support::readFile(folder.filePath("big.json")), old);
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("big.json")});
    }

    // Import opens the import window with the remembered options; an import run writes the
    // table, which then opens, and the options are remembered for the next time.
    void importOpensTheImportedTable()
    {
        WindowFixture f;
        QVERIFY(f.window->commandImport());
        QPointer<ImportWindow> import = f.window->importWindow();
        QVERIFY(import && import->isVisible());
        QCOMPARE(import->windowModality(), Qt::WindowModal);
        QCOMPARE(import->size(), QSize(850, 600));
        QVERIFY(import->openFilesAfterImport());
        import->addLocalFile(f.write("people.json", R"([{"name":"Ann","age":31},{"name":"Bo","age":4}])"));
        QSignalSpy configs(f.window, &MainWindow::updateConfigFileSignal);
        import->onImportClicked();
        // The conversion runs on a worker; the table opens when it is written.
        QTRY_VERIFY(f.table(f.dir.filePath("people.csv")));
        TableView* opened = f.table(f.dir.filePath("people.csv"));
        QVERIFY2(opened, qPrintable(QDir(f.dir.path()).entryList().join(',')));
        QCOMPARE(f.active(), opened);
        // The structure is kept (the record column "/"); the .csv row of the window gives CR LF.
        QCOMPARE(support::readFile(f.dir.filePath("people.csv")), QByteArray("/,name,age\r\n0,Ann,31\r\n1,Bo,4\r\n"));
        QCOMPARE(cell(opened, 1, 1), QStringLiteral("Ann"));
        QCOMPARE(cell(opened, 2, 2), QStringLiteral("4"));
        QVERIFY(configs.count() >= 1);
        QTRY_VERIFY(import.isNull());

        // With "Open Files After Importing" off the file is written and not opened.
        MainWindowConfig config = configs.last().at(0).value<MainWindowConfig>();
        QCOMPARE(config.importOptions.extension, QStringLiteral("csv"));
        config.openFilesAfterImport = false;
        f.window->setConfig(config);
        f.window->importFile(f.write("more.json", R"([{"v":1},{"v":2}])"));
        QVERIFY(f.window->importWindow());
        QVERIFY(!f.window->importWindow()->openFilesAfterImport());
        f.window->importWindow()->onImportClicked();
        QTRY_VERIFY(!f.window->importWindow());
        QVERIFY(QFile::exists(f.dir.filePath("more.csv")));
        QVERIFY(!f.table(f.dir.filePath("more.csv")));
    }

    // Opening JSON or XML files offers them to the import window: one question for the list,
    // or one per file in the form with parameters (whose "&Cancel" skips the file).
    void openingOffersImport()
    {
        WindowFixture f;
        const QString json = f.write("a.json", "[{\"v\":1}]");
        const QString xml = f.write("b.txt", "<r><i>1</i></r>");
        const QString csv = f.write("c.csv", "x\n1\n");
        ModalAnswerer answers;
        answers.button(QStringLiteral("&Import"));
        QVERIFY(f.window->openFiles({json, csv, xml}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY2(answers.seen().value(0).startsWith("The following files are importable.\nWould you like to import them?"),
                 qPrintable(answers.report()));
        QVERIFY(answers.seen().value(0).contains(json + " (JSON)"));
        QVERIFY(answers.seen().value(0).contains(xml + " (XML)"));
        QVERIFY(f.table(csv) && !f.table(json) && !f.table(xml));
        QVERIFY(f.window->importWindow());
        QCOMPARE(f.window->importWindow()->tabs()->count(), 2);
        f.window->importWindow()->close();
        QTRY_VERIFY(!f.window->importWindow());

        answers.button(QStringLiteral("Do&n't Import"));
        QVERIFY(f.window->openFiles({json}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().last().section(" | ", 0, 0),
                 QStringLiteral("This appears to be a JSON file.\nWould you like to import it?"));
        QVERIFY(f.table(json));

        const ExtensionData params("txt", ",", ",", 0, 0, 0);
        answers.button(QStringLiteral("&Cancel"));
        QVERIFY(!f.window->openFiles({xml}, params));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(!f.table(xml) && !f.window->importWindow());
        answers.button(QStringLiteral("&Import"));
        f.window->openFiles({xml}, params);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(f.window->importWindow() && f.window->importWindow()->tabs()->count() == 1);
    }

    // File > Open on a JSON file chosen in the dialog offers it to the import window: "&Import"
    // takes it there and opens no table, "Do&n't Import" opens it as a table.
    void fileOpenOffersImport_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("imported");
        QTest::newRow("import") << "&Import" << true;
        QTest::newRow("don't import") << "Do&n't Import" << false;
    }
    void fileOpenOffersImport()
    {
        QFETCH(QString, answer);
        QFETCH(bool, imported);
        WindowFixture f;
        f.window->show();
        const QString json = f.write("people.json", R"([{"name":"Ann"}])");
        ModalAnswerer answers;
        answers.path(json).button(answer);
        f.action(QStringLiteral("Open File"))->trigger();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().last().section(" | ", 0, 0),
                 QStringLiteral("This appears to be a JSON file.\nWould you like to import it?"));
        QCOMPARE(f.table(json) != nullptr, !imported);
        QCOMPARE(f.window->importWindow() != nullptr, imported);
        if (imported)
            QCOMPARE(f.window->importWindow()->tabs()->count(), 1);
        else
            QCOMPARE(f.active(), f.table(json));
    }

    // Print opens the print window on the current table with its preview; its settings come
    // back when it closes, and the export window keeps the printer chosen for printing.
    void printWindowsKeepTheirSettings()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("t.csv", "a,b\n1,2\n3,4\n")}));
        QVERIFY(!f.window->commandPrint(f.dir.filePath("not-open.csv")));
        QVERIFY(f.window->commandPrint());
        auto dialogs = [] {
            QList<PrintDialog*> shown;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<PrintDialog*>(top); dialog && dialog->isVisible())
                    shown << dialog;
            return shown;
        };
        QCOMPARE(dialogs().size(), 1);
        PrintDialog* print = dialogs().first();
        QVERIFY(!print->exportMode());
        QTRY_COMPARE(print->tablePrinter()->pageCount(), 1);
        QCOMPARE(print->size(), QSize(1000, 800));
        PrintSettings changed = print->printSettings();
        changed.isPortrait = false;
        changed.showTitle = false;
        print->optionsWidget()->setSettings(changed);
        print->close();
        QTRY_COMPARE(dialogs().size(), 0);

        // The export window starts from the settings the print window left.
        QVERIFY(f.window->commandExportToPdf());
        QCOMPARE(dialogs().size(), 1);
        PrintDialog* pdf = dialogs().first();
        QVERIFY(pdf->exportMode());
        QVERIFY(!pdf->printSettings().isPortrait);
        QVERIFY(!pdf->printSettings().showTitle);
        pdf->close();
        QTRY_COMPARE(dialogs().size(), 0);
    }

private:
    UrlRecorder m_urls;
};

QTEST_MAIN(TestExchangeCommands)
#include "test_exchange_commands.moc"
