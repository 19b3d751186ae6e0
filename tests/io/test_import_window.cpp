#include "io/CodeEditor.h"
#include "io/FileImportWidget.h"
#include "io/ImportNames.h"
#include "io/ImportWindow.h"
#include "io/OpenUrlDialog.h"
#include "io/SyntaxStyle.h"
#include "core/FileParameters.h"
#include "core/ProcessMemory.h"

#include "support/Files.h"
#include "support/HttpResponder.h"
#include "support/ImportShapes.h"
#include "support/FakeTranslator.h"
#include "support/ModalAnswerer.h"
#include "support/ReadOnlyFolder.h"
#include "support/SaveFaults.h"
#include "widgets/CloseButton.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using support::HttpResponder;
using support::ModalAnswerer;

namespace {

// A window over a temporary folder, shown, with default options.
struct WindowFixture
{
    QTemporaryDir dir;
    ImportWindow* window;
    QPointer<ImportWindow> guard;

    WindowFixture()
        : window(new ImportWindow(Settings(), QString(), {}))
    {
        guard = window;
        window->resize(850, 600);
        window->show();
        window->setImportOptions(ExtensionData("csv", ",", ",", 1, 0, 0), true, true, false);
        saveDirEdit()->setText(dir.path());
    }
    ~WindowFixture() { delete guard.data(); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }
    FileImportWidget* tab(int index) const { return window->tab(index); }
    int tabCount() const { return window->tabs()->count(); }
    QString tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < tabCount(); ++i)
            titles << window->tabs()->tabText(i);
        return titles.join(QLatin1Char('|'));
    }
    QLineEdit* saveDirEdit() const { return window->findChild<QLineEdit*>(QStringLiteral("saveDirEdit")); }
    // Presses the window's Import button, as the user does.
    void clickImport() const
    {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Import"))
                return button->click();
        QFAIL("no Import button");
    }
    // The names of the files in the window's folder.
    QStringList folderEntries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QComboBox* extensionBox() const { return window->findChildren<QComboBox*>().first(); }
    QLabel* hint() const
    {
        for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text().startsWith(QLatin1String("Drag and drop")))
                return label;
        return nullptr;
    }
    // Everything the window shows as text: titles, tool tips, labels and line edits.
    QString shownTexts() const
    {
        QStringList out{window->windowTitle()};
        for (int i = 0; i < tabCount(); ++i)
            out << window->tabs()->tabText(i) << window->tabs()->tabToolTip(i);
        for (QLabel* label : window->findChildren<QLabel*>())
            out << label->text();
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            out << edit->text();
        return out.join(QLatin1Char('\n'));
    }
};

QString csvOf(const QString& path)
{
    return QString::fromUtf8(support::readFile(path));
}

// The progress dialog of a running import, if one is shown.
QProgressDialog* shownProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

bool waitForTabs(const WindowFixture& f, int count)
{
    return QTest::qWaitFor([&] { return f.tabCount() >= count && !f.window->isDownloading(); }, 10000) &&
           f.tabCount() == count;
}

} // namespace

class TestImportWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }
    void constructionAndOptions();
    void parametersKeptUnderTranslatedNames();
    void detectsTypes();
    void localFilesAndPreview();
    void savePathsAndRenaming();
    void closingTabs();
    void importRunWritesFiles();
    void importRunGuards();
    void incompleteSourceIsReported();
    void uniqueTargets();
    void jsonValuesAreKept();
    void oversizedSourcesAreRefused();
    void importRunsBehindProgressAndCancels();
    void controlCharactersInTargetNames();
    void onlyUnimportableSources();
    void importOnFaultDevices();
    void clipboardSources();
    void dropsLocalFilesOnly();
    void downloadsOverHttp();
    void downloadErrorsAndLimits();
    void secretsStayHidden();
    void urlDialogAndTls();
};

void TestImportWindow::constructionAndOptions()
{
    ImportWindow window(Settings(), QStringLiteral("/no/such/folder"),
                        {ExtensionData("txt", "(auto)", "(auto)", 0, 0, 0), ExtensionData("csv", ";", ";", 1, 0, 0)});
    QCOMPARE(window.windowTitle(), QStringLiteral("Import - Quillgrid"));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QComboBox* extensions = window.findChildren<QComboBox*>().first();
    QStringList listed;
    for (int i = 0; i < extensions->count(); ++i)
        listed << extensions->itemText(i);
    QCOMPARE(listed, (QStringList{"txt", "csv", "tsv", "tab", "dsv", "psv"}));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("saveDirEdit"))->text(), QDir::homePath());
    QVERIFY(window.saveLocalInOriginatingDir() && window.openFilesAfterImport() && window.preserveStructure());

    window.setImportOptions(ExtensionData("tsv", "\t", "\t", 0, int(EncodingType::UTF16LE), 3), false, false, true);
    const ExtensionData data = window.extensionData();
    QCOMPARE(data.extension, QStringLiteral("tsv"));
    QCOMPARE(data.saveDelimiter, QStringLiteral("\t"));
    QCOMPARE(data.encoding, int(EncodingType::UTF16LE));
    QCOMPARE(data.parsingStandard, 3);
    QVERIFY(!window.saveLocalInOriginatingDir() && !window.openFilesAfterImport() && window.preserveStructure());
    // A listed extension brings its own parameters; "(auto)" became the extension's delimiter.
    extensions->setCurrentText(QStringLiteral("txt"));
    QCOMPARE(window.tableParameters().delimiter, QStringLiteral(","));
    extensions->setCurrentText(QStringLiteral("csv"));
    QCOMPARE(window.tableParameters().delimiter, QStringLiteral(";"));
    QCOMPARE(window.tableParameters().lineEnding, 1);
    window.findChildren<QComboBox*>().at(1)->setCurrentText(QStringLiteral("ab"));
    QCOMPARE(window.tableParameters().delimiter, QStringLiteral(","));
    // The remembered options of a first start name no extension: the box keeps one.
    window.setImportOptions(ExtensionData(QString(), ",", ",", 0, 0, 0), true, true, true);
    QCOMPARE(window.extensionData().extension, QStringLiteral("csv"));
}

// Under a language whose option names differ from English (as Ukrainian names the parsing
// standards), the parameter boxes show the remembered parameters by their names in it, follow a
// change of language without losing the choice, and hand the stored values back: to the options
// remembered and to the tables written.
void TestImportWindow::parametersKeptUnderTranslatedNames()
{
    WindowFixture f;
    const QChar unit(0x1F);
    f.window->setImportOptions(ExtensionData("csv", unit, unit, int(LineEndingType::RECORD_SEPARATOR),
                                             int(EncodingType::WINDOWS_1251), int(ParsingStandard::ASCII_SEPARATED_VALUES)),
                               false, false, true);
    const QHash<QString, QString> names{
        {"Utilities|ASCII Separated Values", QStringLiteral("Значення, розділені символами ASCII")},
        {"Utilities|All Quotes", QStringLiteral("Усі в лапках")},
        {"Utilities|Record Separator", QStringLiteral("Розділювач записів")},
        {"Utilities|Mac/Linux (LF)", QStringLiteral("Mac/Linux (LF) укр")},
        {"Utilities|Windows-1251 (Cyrillic)", QStringLiteral("Windows-1251 (кирилиця)")},
        {"DelimiterOptions|Unit Separator", QStringLiteral("Роздільник одиниць")},
        {"DelimiterOptions|Semicolon (;)", QStringLiteral("Крапка з комою (;)")}};
    const FakeTranslator catalogue(names);
    QCoreApplication::processEvents(); // the change of language reaches the window
    const auto box = [&](const char* name) { return f.window->findChild<QComboBox*>(QLatin1String(name)); };
    QComboBox* delimiter = box("importDelimiter");
    QComboBox* lineEnding = box("importLineEnding");
    QComboBox* encoding = box("importEncoding");
    QComboBox* standard = box("importParsingStandard");
    QVERIFY(delimiter && lineEnding && encoding && standard);
    const auto shown = [&] {
        return QStringList{delimiter->currentText(), lineEnding->currentText(), encoding->currentText(),
                           standard->currentText()};
    };
    const QStringList ascii{names["DelimiterOptions|Unit Separator"], names["Utilities|Record Separator"],
                            names["Utilities|Windows-1251 (Cyrillic)"], names["Utilities|ASCII Separated Values"]};
    QCOMPARE(shown(), ascii);
    const auto kept = [&](const ExtensionData& data, QChar delimiterChar, LineEndingType ending, EncodingType code,
                          ParsingStandard parsing) {
        return data.saveDelimiter == QString(delimiterChar) && data.lineEnding == int(ending) &&
               data.encoding == int(code) && data.parsingStandard == int(parsing);
    };
    QVERIFY(kept(f.window->extensionData(), unit, LineEndingType::RECORD_SEPARATOR, EncodingType::WINDOWS_1251,
                 ParsingStandard::ASCII_SEPARATED_VALUES));
    QVERIFY(kept(f.window->tableParameters(), unit, LineEndingType::RECORD_SEPARATOR, EncodingType::WINDOWS_1251,
                 ParsingStandard::ASCII_SEPARATED_VALUES));
    // Set again while the language is in effect, as the next opening of the window sets them.
    f.window->setImportOptions(f.window->extensionData(), false, false, false);
    QCOMPARE(shown(), ascii);

    // The user picks by the shown names; the tables are written as chosen.
    for (const auto& [box, name] : {std::pair{delimiter, names["DelimiterOptions|Semicolon (;)"]},
                                    std::pair{lineEnding, names["Utilities|Mac/Linux (LF)"]},
                                    std::pair{encoding, QStringLiteral("UTF-8")},
                                    std::pair{standard, names["Utilities|All Quotes"]}}) {
        const int index = box->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        box->setCurrentIndex(index);
    }
    f.window->addLocalFile(f.write("pairs.json", R"([{"a":"x","b":"y"}])"));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QTRY_COMPARE(imported.count(), 1);
    QVERIFY(kept(imported.first().at(1).value<ExtensionData>(), QLatin1Char(';'), LineEndingType::LF,
                 EncodingType::UTF8, ParsingStandard::ALL_QUOTES));
    QCOMPARE(csvOf(f.dir.filePath("pairs.csv")), QStringLiteral("\"a\";\"b\"\n\"x\";\"y\"\n"));
}

void TestImportWindow::detectsTypes()
{
    QTemporaryDir dir;
    auto file = [&](const QString& name, const QByteArray& bytes) {
        support::writeFile(dir.filePath(name), bytes);
        return ImportWindow::detectFileType(dir.filePath(name));
    };
    QCOMPARE(file("a.JSON", "<x/>"), ExchangeFormat::Json);
    QCOMPARE(file("a.xml", "{}"), ExchangeFormat::Xml);
    QCOMPARE(file("a.txt", "// c\n [1"), ExchangeFormat::Json);
    QCOMPARE(file("b.txt", "<a/>"), ExchangeFormat::Xml);
    QCOMPARE(file("c.txt", " <a/>"), ExchangeFormat::None);
    QCOMPARE(file("d.txt", "\"text\""), ExchangeFormat::None);
    QCOMPARE(ImportWindow::detectFileType(dir.filePath("missing.txt")), ExchangeFormat::None);
}

void TestImportWindow::localFilesAndPreview()
{
    WindowFixture f;
    QVERIFY(f.hint()->isVisible());
    f.window->addLocalFile(f.write("missing/x.json", "[]")); // cannot be opened: nothing happens
    QCOMPARE(f.tabCount(), 0);
    const QString big = f.write("big.json", "[\"" + QByteArray(600000 - 4, 'x') + "\"]");
    f.window->addLocalFile(big);
    QCOMPARE(f.tabCount(), 1);
    QVERIFY(!f.hint()->isVisible());
    QCOMPARE(f.window->fullText(big).size(), 600000);
    const QString preview = f.tab(0)->editor()->toPlainText();
    QCOMPARE(preview.size(), 512000 + 12);
    QVERIFY(preview.endsWith(QLatin1String("\n(truncated)")));
    QCOMPARE(f.tab(0)->editor()->styleScheme()->schemeName(), QStringLiteral("Dark"));
    QVERIFY(f.tab(0)->editor()->isReadOnly());

    const QString other = f.write("other.xml", "<r/>");
    f.window->addLocalFile(other);
    QCOMPARE(f.window->tabs()->currentIndex(), 1);
    // A file already shown is selected, not read again.
    support::writeFile(big, "changed");
    f.window->addLocalFile(big);
    QCOMPARE(f.tabCount(), 2);
    QCOMPARE(f.window->tabs()->currentIndex(), 0);
    QCOMPARE(f.window->fullText(big).size(), 600000);
    QCOMPARE(f.window->tabs()->tabToolTip(1), other);
    QCOMPARE(f.tabTitles(), QStringLiteral("big.json|other.xml"));

    // A file name is focused with its base name selected.
    QCOMPARE(f.tab(0)->fileNameEdit()->selectedText(), QStringLiteral("big"));
}

void TestImportWindow::savePathsAndRenaming()
{
    WindowFixture f;
    QTemporaryDir elsewhere;
    const QString local = elsewhere.filePath("report.v1.json");
    support::writeFile(local, "[]");
    f.window->addLocalFile(local);
    f.window->addImportTab(QStringLiteral("not a source"), ImportSourceKind::Clipboard, QString(), false);
    f.window->addImportTab(QStringLiteral("[]"), ImportSourceKind::WebAddress,
                           QStringLiteral("https://example.org/data/list.json"), false);
    QCOMPARE(f.tab(0)->saveFolderText(), elsewhere.path() + "/");
    QCOMPARE(f.tab(0)->fileName(), QStringLiteral("report.csv"));
    QCOMPARE(f.tab(1)->saveFolderText(), QStringLiteral("(Cannot save. Invalid file type.)"));
    QVERIFY(f.tab(1)->fileNameEdit()->isHidden());
    QCOMPARE(f.tab(2)->fileName(), QStringLiteral("https_example_org_data_list_json.csv"));
    QCOMPARE(f.tab(2)->source().fileType, ExchangeFormat::Json);
    QCOMPARE(f.tab(2)->saveFolderText(), f.dir.path() + "/");

    // A listed extension renames every tab; a typed unlisted one renames none.
    f.extensionBox()->setCurrentText(QStringLiteral("tsv"));
    QCOMPARE(f.tab(0)->fileName(), QStringLiteral("report.tsv"));
    QCOMPARE(f.tab(2)->fileName(), QStringLiteral("https_example_org_data_list_json.tsv"));
    f.extensionBox()->setCurrentText(QStringLiteral("dat"));
    QCOMPARE(f.tab(0)->fileName(), QStringLiteral("report.tsv"));

    // The originating-folder switch moves local files only; a folder change shows every tab's.
    f.window->setImportOptions(ExtensionData("csv", ",", ",", 1, 0, 0), false, true, false);
    QCOMPARE(f.tab(0)->saveFolderText(), f.dir.path() + "/");
    QCOMPARE(f.tab(1)->saveFolderText(), f.dir.path() + "/");
    f.saveDirEdit()->setText(elsewhere.path());
    QCOMPARE(f.tab(2)->saveFolderText(), elsewhere.path() + "/");

    // Long addresses and control characters make names that a file system takes.
    const QString name = savedNameForAddress(QStringLiteral("http://h/") + QString(300, QChar(0xE9)) + "\a", "csv");
    QVERIFY(name.toUtf8().size() + 8 + 4 <= 255);
    QVERIFY(!name.contains(QLatin1Char('\a')) && !name.contains(QLatin1Char('/')));
}

void TestImportWindow::closingTabs()
{
    WindowFixture f;
    for (const char* name : {"a.json", "b.json", "c.json"})
        f.window->addLocalFile(f.write(name, "[]"));
    QTabBar* bar = f.window->tabs()->tabBar();
    qobject_cast<CloseButton*>(bar->tabButton(1, QTabBar::RightSide))->click();
    QCOMPARE(f.tabTitles(), QStringLiteral("a.json|c.json"));
    f.window->setTextColor(Qt::red); // new close buttons, still working
    qobject_cast<CloseButton*>(bar->tabButton(1, QTabBar::RightSide))->click();
    QCOMPARE(f.tabTitles(), QStringLiteral("a.json"));
    // A middle click closes the tab under the pointer.
    const QPoint centre = bar->tabRect(0).center();
    QTest::mousePress(bar, Qt::MiddleButton, Qt::NoModifier, centre);
    QTest::mouseRelease(bar, Qt::MiddleButton, Qt::NoModifier, centre);
    QCOMPARE(f.tabCount(), 0);
    QVERIFY(f.hint()->isVisible());
    QCOMPARE(f.hint()->text(), QStringLiteral("Drag and drop\nfiles here."));
    f.window->addLocalFile(f.write("d.json", "[]"));
    f.window->onCloseCurrentTab();
    QCOMPARE(f.tabCount(), 0);
}

void TestImportWindow::importRunWritesFiles()
{
    WindowFixture f;
    f.window->addLocalFile(f.write("people.json", R"([{"name":"Ann"},{"name":"Bo"}])"));
    f.window->addLocalFile(f.write("books.xml", "<c><b><t>Dune</t></b><b><t>Emma</t></b></c>"));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    QSignalSpy closing(f.window, &ImportWindow::importWindowClosingSignal);
    f.clickImport();
    QCOMPARE(closing.count(), 1);
    QTRY_COMPARE(imported.count(), 1);
    const QStringList paths = imported.first().at(0).toStringList();
    QCOMPARE(paths, (QStringList{f.dir.filePath("people.csv"), f.dir.filePath("books.csv")}));
    QCOMPARE(imported.first().at(1).value<ExtensionData>().extension, QStringLiteral("csv"));
    QCOMPARE(csvOf(paths.at(0)), QStringLiteral("name\nAnn\nBo\n"));
    QCOMPARE(csvOf(paths.at(1)), QStringLiteral("b/t/0\nDune\nEmma\n"));
    QTRY_VERIFY(f.guard.isNull()); // closed and deleted
}

void TestImportWindow::importRunGuards()
{
    {
        WindowFixture f; // no tabs: nothing happens and the window stays
        QSignalSpy closing(f.window, &ImportWindow::importWindowClosingSignal);
        f.clickImport();
        QCOMPARE(closing.count(), 0);
        QVERIFY(f.window->isVisible());
    }
    {
        WindowFixture f; // every target exists and is kept
        f.window->addLocalFile(f.write("a.json", "[{\"v\":1},{\"v\":0}]"));
        f.write("a.csv", "old");
        ModalAnswerer answers;
        answers.passProgressDialogs().button(QStringLiteral("Do&n't Overwrite"));
        QSignalSpy closing(f.window, &ImportWindow::importWindowClosingSignal);
        f.clickImport();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("The following file already exists."));
        QCOMPARE(closing.count(), 0);
        QCOMPARE(csvOf(f.dir.filePath("a.csv")), QStringLiteral("old"));
        answers.button(QStringLiteral("&Overwrite"));
        f.clickImport();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QTRY_COMPARE(csvOf(f.dir.filePath("a.csv")), QStringLiteral("v\n1\n0\n"));
    }
    {
        WindowFixture f; // a rejected source and a target that cannot be written
        f.window->addImportTab(QStringLiteral("plain words"), ImportSourceKind::Clipboard, QString(), false);
        f.window->addLocalFile(f.write("ok.json", "[{\"v\":1},{\"v\":0}]"));
        f.window->addLocalFile(f.write("bad.json", "[{\"v\":2},{\"v\":0}]"));
        f.window->setImportOptions(ExtensionData("csv", ",", ",", 1, 0, 0), false, true, false);
        f.write("blocker", "a file, not a folder");
        f.tab(2)->setSaveFolder(f.dir.filePath("blocker"));
        f.tab(1)->setFileName(QStringLiteral("../escape.csv"));
        QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
        ModalAnswerer answers;
        answers.passProgressDialogs().button(QStringLiteral("OK")).button(QStringLiteral("OK"));
        f.clickImport();
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().at(0).startsWith("The following sources cannot be imported"));
        QVERIFY(answers.seen().at(1).startsWith("The following files could not be written:"));
        QVERIFY(answers.seen().at(1).contains("blocker/bad.csv"));
        QVERIFY(answers.seen().at(1).contains("escape.csv"));
        QCOMPARE(imported.count(), 1);
        QVERIFY(imported.first().at(0).toStringList().isEmpty());
        QVERIFY(!QFile::exists(f.dir.filePath("../escape.csv")));
    }
}

void TestImportWindow::incompleteSourceIsReported()
{
    WindowFixture f;
    f.window->addLocalFile(f.write("cut.json", "[{\"v\":1},{\"v\":2},{\"v\":"));
    ModalAnswerer answers;
    answers.passProgressDialogs().button(QStringLiteral("OK"));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    const QString shown = answers.seen().first();
    QVERIFY2(shown.startsWith("The following sources could not be read completely"), qPrintable(shown));
    QVERIFY(shown.contains("cut.json: The text ends before 2 container(s) are closed."));
    QCOMPARE(imported.first().at(0).toStringList().size(), 1);
    QCOMPARE(csvOf(f.dir.filePath("cut.csv")), QStringLiteral("v\n1\n2\n\n"));
}

void TestImportWindow::uniqueTargets()
{
    WindowFixture f;
    f.window->addLocalFile(f.write("a.v1.json", "[{\"v\":1},{\"v\":0}]"));
    f.window->addLocalFile(f.write("a.v2.json", "[{\"v\":2},{\"v\":0}]"));
    QApplication::clipboard()->setText(QStringLiteral("[{\"c\":3},{\"c\":0}]"));
    f.window->onClipboardContentsButtonClicked();
    f.window->onClipboardContentsButtonClicked();
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QTRY_COMPARE(imported.count(), 1);
    QCOMPARE(imported.first().at(0).toStringList(), (QStringList{f.dir.filePath("a.csv"), f.dir.filePath("a (1).csv"),
                                                                 f.dir.filePath("clipboard contents.csv")}));
    QCOMPARE(csvOf(f.dir.filePath("a.csv")), QStringLiteral("v\n1\n0\n"));
    QCOMPARE(csvOf(f.dir.filePath("a (1).csv")), QStringLiteral("v\n2\n0\n"));
    QCOMPARE(csvOf(f.dir.filePath("clipboard contents.csv")), QStringLiteral("c\n3\n0\n"));
}

void TestImportWindow::jsonValuesAreKept()
{
    WindowFixture f;
    f.window->addLocalFile(f.write("members.json", R"({"a": 1, "b": {"c": 2}})"));
    f.window->addLocalFile(f.write("single.json", "42"));
    f.window->addLocalFile(f.write("cut.json", R"([{"a": 1},)"));
    f.window->addLocalFile(f.write("chain.json", R"({"x": {"y": {"z": "deep"}}})"));
    ModalAnswerer answers;
    answers.passProgressDialogs().button(QStringLiteral("OK")).button(QStringLiteral("OK"));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    const QString shown = answers.seen().join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(QLatin1String("hold no table")), qPrintable(shown));
    QVERIFY2(shown.contains(f.dir.filePath("single.json") + ": The JSON text is a single value"), qPrintable(shown));
    QVERIFY2(shown.contains(f.dir.filePath("cut.json") + ": The text ends before 1 container(s) are closed."),
             qPrintable(shown));
    QTRY_COMPARE(imported.count(), 1);
    QCOMPARE(imported.first().at(0).toStringList(), (QStringList{f.dir.filePath("members.csv"),
                                                                 f.dir.filePath("cut.csv"), f.dir.filePath("chain.csv")}));
    // A record's scalar members are its columns; the broken text's one record is written as read.
    QCOMPARE(csvOf(f.dir.filePath("members.csv")), QStringLiteral("a,b/c\n1,2\n"));
    QCOMPARE(csvOf(f.dir.filePath("cut.csv")), QStringLiteral("a\n1\n"));
    QCOMPARE(csvOf(f.dir.filePath("chain.csv")), QStringLiteral("z\ndeep\n"));
    QVERIFY(!QFile::exists(f.dir.filePath("single.csv")));
}

void TestImportWindow::oversizedSourcesAreRefused()
{
    WindowFixture f;
    // "Preserve Original File Structure" on, as a first import has it: nested XML then makes a
    // column of every level above its records.
    f.window->setImportOptions(ExtensionData("csv", ",", ",", 1, 0, 0), true, true, true);
    // About 1 MB of records that each bring a key of their own: a table of some 80,000 rows
    // times as many columns.
    QByteArray keys = "[";
    for (int k = 0; keys.size() < (1 << 20); ++k)
        keys += (k ? ",{\"k" : "{\"k") + QByteArray::number(k) + "\":1}";
    keys += "]";
    // 40,000 references of three characters to one entity of 4,000: some 124 KB that expand to
    // 160 million characters in one cell.
    QByteArray entities = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]><r><i><v>";
    for (int k = 0; k < 40000; ++k)
        entities += "&e;";
    entities += "</v></i><i><v>y</v></i></r>";
    // 1,000 records, each holding a tag of 100 attributes: 4,950 comparisons of attributes for a
    // record of 800 characters, which the reader would make in each of its reads.
    QByteArray attributes = "<r>";
    for (int r = 0; r < 1000; ++r) {
        attributes += "<i><c";
        for (int k = 0; k < 100; ++k)
            attributes += " a" + QByteArray::number(k) + "=\"1\"";
        attributes += "/></i>\n";
    }
    attributes += "</r>";
    const char* tooDeep = "It is nested more than 256 levels deep at line 1";
    const char* tooManyNames = "Its column names would take more than 64 MiB";
    // The nested and long-named files each once took gigabytes or minutes to convert.
    const struct
    {
        const char* name;
        QByteArray text;
        const char* reason;
    } sources[] = {
        {"keys.json", keys, "The table would have "},
        {"entities.xml", entities, "Its entities would add "},
        {"attributes.xml", attributes,
         "Its elements have too many attributes for its length: by line 244, column 4 the reader would compare "
         "attributes more than 1,203,010 times; an import of a text this long compares them at most 1,203,010 "
         "times."},
        {"objects.json", support::deepJsonObjects(100000), tooDeep},
        {"arrays.json", support::deepJsonArrays(100000), tooDeep},
        {"deep.xml", support::nestedXml(30000), tooDeep},
        {"chain.json", support::longKeyChain(1000, 1000), tooDeep},
        {"values.json", support::valuesAlongLongKeys(200, 1700), tooManyNames},
        {"distinct.json", support::distinctKeysUnderLongKey(100000, 4000), tooManyNames},
        {"names.xml", support::xmlLongNameChain(200, 1700), tooManyNames},
    };
    QStringList files{"fine.csv", "fine.json"};
    for (const auto& source : sources) {
        f.window->addLocalFile(f.write(source.name, source.text));
        files << source.name;
    }
    f.window->addLocalFile(f.write("fine.json", R"([{"v":1},{"v":2}])"));
    ModalAnswerer answers;
    answers.passProgressDialogs().button(QStringLiteral("OK"));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QVERIFY2(answers.waitDone(60000), qPrintable(answers.report()));
    const QString shown = answers.seen().join(QLatin1Char('\n'));
    QVERIFY2(shown.startsWith(QLatin1String("The following sources were not imported because their tables would be "
                                            "too large:")),
             qPrintable(shown));
    for (const auto& source : sources)
        QVERIFY2(shown.contains(f.dir.filePath(source.name) + ": " + source.reason), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("an import writes at most 1 GiB")), qPrintable(shown));
    QTRY_COMPARE(imported.count(), 1);
    QCOMPARE(imported.first().at(0).toStringList(), QStringList{f.dir.filePath("fine.csv")});
    files.sort();
    QCOMPARE(f.folderEntries(), files);
    // Refused from the counts: neither the cell of the entities, nor the table, nor more than
    // the limit's worth of names was ever built.
    // (The address sanitizer's shadow memory and quarantine make the process's peak no measure.)
#ifndef __SANITIZE_ADDRESS__
    QVERIFY2(peakResidentMiB() < 600, qPrintable(QString::number(peakResidentMiB())));
#endif
}

void TestImportWindow::importRunsBehindProgressAndCancels()
{
    WindowFixture f;
    QByteArray records = "[";
    for (int k = 0; k < 300000; ++k)
        records += (k ? ",{\"n\":" : "{\"n\":") + QByteArray::number(k) + ",\"s\":\"text\",\"b\":true}";
    records += "]";
    f.window->addLocalFile(f.write("many.json", records));
    f.write("many.csv", "old");
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    ModalAnswerer answers;
    answers.button(QStringLiteral("&Overwrite")).passProgressDialogs();
    f.clickImport();
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    // The press returns at once: the conversion runs on a worker behind the progress dialog,
    // and its Cancel stops it before the old file is replaced.
    QProgressDialog* progress = shownProgressDialog();
    QVERIFY(progress);
    QCOMPARE(csvOf(f.dir.filePath("many.csv")), QStringLiteral("old"));
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(progress->isVisible()); // until the worker has stopped
    QTRY_VERIFY(!shownProgressDialog());
    QVERIFY(!f.window->isImporting());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.tabCount(), 1);
    QCOMPARE(csvOf(f.dir.filePath("many.csv")), QStringLiteral("old"));
    QCOMPARE(f.folderEntries(), (QStringList{"many.csv", "many.json"}));
    QVERIFY(imported.isEmpty());

    // Escape on the progress dialog cancels as its button does.
    answers.button(QStringLiteral("&Overwrite"));
    f.clickImport();
    progress = shownProgressDialog();
    QVERIFY(progress);
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(progress->isVisible());
    QTRY_VERIFY(!shownProgressDialog());
    QVERIFY(!f.window->isImporting());
    QCOMPARE(csvOf(f.dir.filePath("many.csv")), QStringLiteral("old"));
    QVERIFY(imported.isEmpty());

    // Run to its end, the progress shows and the table is written.
    answers.button(QStringLiteral("&Overwrite"));
    f.clickImport();
    progress = shownProgressDialog();
    QVERIFY(progress);
    QProgressBar* bar = progress->findChild<QProgressBar*>();
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    QTRY_COMPARE_WITH_TIMEOUT(imported.count(), 1, 60000);
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QVERIFY(std::any_of(values.begin(), values.end(), [](const QList<QVariant>& v) { return v.at(0).toInt() > 0; }));
    const QString table = csvOf(f.dir.filePath("many.csv"));
    QVERIFY(table.startsWith(QLatin1String("n,s,b\n0,text,true\n1,text,true\n")));
    QVERIFY(table.endsWith(QLatin1String("\n299999,text,true\n")));
    QTRY_VERIFY(f.guard.isNull());
}

void TestImportWindow::controlCharactersInTargetNames()
{
    WindowFixture f;
    // C0 controls, DEL and the C1 controls: none becomes part of a file name.
    const QList<char16_t> controls{0x07, 0x00, 0x1F, 0x7F, 0x80, 0x85, 0x9F};
    QStringList sources;
    for (qsizetype k = 0; k < controls.size(); ++k) {
        sources << QStringLiteral("s%1.json").arg(k);
        f.window->addLocalFile(f.write(sources.last(), R"([{"v":1},{"v":2}])"));
        f.tab(int(k))->setFileName(QStringLiteral("name") + QChar(controls.at(k)) + QStringLiteral("x.csv"));
    }
    ModalAnswerer answers;
    answers.passProgressDialogs().button(QStringLiteral("OK"));
    f.clickImport();
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    const QString shown = answers.seen().first();
    QVERIFY2(shown.startsWith(QLatin1String("The following files could not be written:")), qPrintable(shown));
    QCOMPARE(shown.count(f.dir.path() + QStringLiteral("/name")), controls.size());
    QCOMPARE(f.folderEntries(), sources);

    // A web address's name replaces them.
    for (char16_t c : controls)
        QCOMPARE(savedNameForAddress(QStringLiteral("http://h/a") + QChar(c) + QStringLiteral("b"), "csv"),
                 QStringLiteral("http_h_a_b"));
}

void TestImportWindow::onlyUnimportableSources()
{
    WindowFixture f;
    f.window->addLocalFile(f.write("notes.txt", "plain words"));
    QApplication::clipboard()->setText(QStringLiteral("more words"));
    f.window->onClipboardContentsButtonClicked();
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    QSignalSpy closing(f.window, &ImportWindow::importWindowClosingSignal);
    ModalAnswerer answers;
    answers.passProgressDialogs().button(QStringLiteral("OK"));
    f.clickImport();
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    const QString shown = answers.seen().first();
    QVERIFY2(shown.startsWith(QLatin1String("The following sources cannot be imported because they're not JSON or "
                                            "XML:")),
             qPrintable(shown));
    QVERIFY(shown.contains(f.dir.filePath("notes.txt")));
    // Nothing was imported: the window stays with its tabs, and nothing is reported as done.
    QTest::qWait(50);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.tabCount(), 2);
    QVERIFY(imported.isEmpty());
    QVERIFY(closing.isEmpty());
    QCOMPARE(f.folderEntries(), QStringList{"notes.txt"});
}

void TestImportWindow::importOnFaultDevices()
{
    QByteArray records = "[";
    for (int k = 0; k < 20000; ++k)
        records += (k ? ",{\"v\":\"value " : "{\"v\":\"value ") + QByteArray::number(k) + "\"}";
    records += "]";
    // Into a full disk, then into a folder that refuses every change: the failure is named and
    // the old table stays whole.
    SmallTmpfs disk;
    support::ReadOnlyFolder locked;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    if (!locked.reason().isEmpty())
        QSKIP(qPrintable(locked.reason()));
    QVERIFY(support::writeFile(disk.filePath("t.csv"), "old"));
    QVERIFY(disk.fill());
    QVERIFY(locked.addFile("t.csv", "old") && locked.lock());
    for (const QString& folder : {disk.path(), locked.path()}) {
        WindowFixture f;
        f.window->setImportOptions(ExtensionData("csv", ",", ",", 1, 0, 0), false, true, false);
        f.window->addLocalFile(f.write("t.json", records));
        f.saveDirEdit()->setText(folder);
        QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
        ModalAnswerer answers;
        answers.passProgressDialogs().button(QStringLiteral("&Overwrite")).button(QStringLiteral("OK"));
        f.clickImport();
        QVERIFY2(answers.waitDone(20000), qPrintable(answers.report()));
        QVERIFY2(answers.seen().last().startsWith("The following files could not be written:"),
                 qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains(QDir(folder).filePath("t.csv")));
        QCOMPARE(support::readFile(QDir(folder).filePath("t.csv")), QByteArray("old"));
        QTRY_COMPARE(imported.count(), 1);
        QVERIFY(imported.first().at(0).toStringList().isEmpty());
    }
}

void TestImportWindow::clipboardSources()
{
    WindowFixture f;
    f.window->onClipboardContentsButtonClicked();
    QCOMPARE(f.tabTitles(), QStringLiteral("Clipboard"));
    QCOMPARE(f.tab(0)->source().fileType, ExchangeFormat::None);
    QApplication::clipboard()->setText(QStringLiteral("<r><i><v>1</v></i><i><v>2</v></i></r>"));
    f.window->onClipboardContentsButtonClicked();
    QCOMPARE(f.tab(1)->source().fileType, ExchangeFormat::Xml);
    QCOMPARE(f.tab(1)->fileName(), QStringLiteral("clipboard contents.csv"));
    QCOMPARE(f.window->fullText(ImportWindow::kClipboardKey), QStringLiteral("<r><i><v>1</v></i><i><v>2</v></i></r>"));
}

void TestImportWindow::dropsLocalFilesOnly()
{
    WindowFixture f;
    const QString a = f.write("a.json", "[]");
    const QString b = f.write("b.xml", "<r/>");
    QMimeData links;
    links.setUrls({QUrl(QStringLiteral("https://example.org/x.json"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &links, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData mixed;
    mixed.setUrls({QUrl::fromLocalFile(a), QUrl(QStringLiteral("https://example.org/x.json")), QUrl::fromLocalFile(b)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mixed, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window, &drop);
    QCOMPARE(f.tabTitles(), QStringLiteral("a.json|b.xml"));
}

void TestImportWindow::downloadsOverHttp()
{
    HttpResponder server;
    const QByteArray body = R"([{"name":"Ann","age":3},{"name":"Bo"}])";
    server.answer("/length.json", body);
    server.answer("/chunked", body, HttpResponder::Framing::Chunked);
    server.answer("/close.txt", "<r><i><v>x</v></i><i><v>y</v></i></r>", HttpResponder::Framing::Close);
    server.answer("/stall", "", HttpResponder::Framing::Stall);
    WindowFixture f;
    f.window->startDownload(server.url("/length.json"));
    QVERIFY(f.window->isDownloading());
    QVERIFY(waitForTabs(f, 1));
    f.window->startDownload(server.url("/chunked"));
    QVERIFY(waitForTabs(f, 2));
    f.window->startDownload(server.url("/close.txt"));
    QVERIFY(waitForTabs(f, 3));
    QCOMPARE(f.window->fullText(server.url("/length.json")), QString::fromUtf8(body));
    QCOMPARE(f.window->fullText(server.url("/chunked")), QString::fromUtf8(body));
    QCOMPARE(f.tab(0)->source().fileType, ExchangeFormat::Json);
    QCOMPARE(f.tab(1)->source().fileType, ExchangeFormat::Json); // by content
    QCOMPARE(f.tab(2)->source().fileType, ExchangeFormat::Xml);
    QCOMPARE(f.tab(0)->editor()->toPlainText(), QString::fromUtf8(body));
    QCOMPARE(f.window->tabs()->tabText(0), server.url("/length.json"));

    // A new download ends a stalled one: only the second gives a tab.
    f.window->startDownload(server.url("/stall"));
    f.window->startDownload(server.url("/length.json"));
    QVERIFY(waitForTabs(f, 4));
    QTest::qWait(100);
    QCOMPARE(f.tabCount(), 4);

    // The downloaded source imports and the table is written.
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    for (int i = 3; i > 0; --i)
        f.window->tabs()->removeTab(i);
    f.clickImport();
    QTRY_COMPARE(imported.count(), 1);
    const QString written = imported.first().at(0).toStringList().value(0);
    QCOMPARE(QFileInfo(written).fileName(), QStringLiteral("http_127_0_0_1:%1_length_json.csv").arg(server.port()));
    QCOMPARE(csvOf(written), QStringLiteral("name,age\nAnn,3\nBo,\n"));
}

void TestImportWindow::downloadErrorsAndLimits()
{
    HttpResponder server;
    server.answer("/big.json", QByteArray(5000, ' ') + "[]");
    server.answer("/stall", "", HttpResponder::Framing::Stall);
    WindowFixture f;
    ModalAnswerer answers;

    answers.button(QStringLiteral("OK"));
    f.window->startDownload(server.url("/missing.json"));
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY2(answers.seen().last().contains("203: The remote content was not found"), qPrintable(answers.report()));
    QTRY_VERIFY(!f.window->isDownloading());

    answers.button(QStringLiteral("OK"));
    f.window->startDownload(QStringLiteral("file:///etc/hostname"));
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY(answers.seen().last().contains("301: The Network Access API cannot honor the request"));

    // A source past the limit is named as too large, with the limit.
    answers.button(QStringLiteral("OK"));
    f.window->setDownloadLimit(1000);
    f.window->startDownload(server.url("/big.json"));
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY2(answers.seen().last().contains(QStringLiteral("The source at %1 is too large to import: a download may "
                                                          "bring at most %2.")
                                                .arg(server.url("/big.json"), QLocale().formattedDataSize(1000, 0))),
             qPrintable(answers.report()));
    QVERIFY(!answers.seen().last().contains(QLatin1String("canceled")));
    QTRY_VERIFY(!f.window->isDownloading());
    QCOMPARE(f.tabCount(), 0);

    answers.button(QStringLiteral("OK"));
    f.window->setTransferTimeout(300);
    f.window->startDownload(server.url("/stall"));
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY(answers.seen().last().startsWith("There was a network error:"));
    QTRY_VERIFY(!f.window->isDownloading());

    // The stop button ends a download without a message.
    f.window->setTransferTimeout(60000);
    f.window->startDownload(server.url("/stall"));
    f.window->onStopDownloadClicked();
    QVERIFY(!f.window->isDownloading());
    QTest::qWait(100);
    QCOMPARE(f.tabCount(), 0);
    QVERIFY2(answers.done(), qPrintable(answers.report()));
}

void TestImportWindow::secretsStayHidden()
{
    HttpResponder server;
    server.answer("/a.json", "[{\"v\":1},{\"v\":0}]");
    WindowFixture f;
    const QString address = QStringLiteral("http://u:secret@127.0.0.1:%1/a.json").arg(server.port());
    f.window->startDownload(address);
    QVERIFY(waitForTabs(f, 1));
    QVERIFY(server.requests().first().startsWith("GET /a.json"));
    QVERIFY2(!f.shownTexts().contains(QLatin1String("secret")), qPrintable(f.shownTexts()));
    QSignalSpy imported(f.window, &ImportWindow::filesImportedSignal);
    f.clickImport();
    QTRY_COMPARE(imported.count(), 1);
    QVERIFY(!imported.first().at(0).toStringList().join(',').contains(QLatin1String("secret")));
}

void TestImportWindow::urlDialogAndTls()
{
    HttpResponder server;
    server.answer("/d.json", "[1]");
    WindowFixture f;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<OpenUrlDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->addressEdit()->placeholderText(), QStringLiteral("URL"));
        dialog->addressEdit()->setText(server.url("/d.json"));
        dialog->accept();
    });
    f.window->onUrlButtonClicked();
    QVERIFY(waitForTabs(f, 1));

    // A server with a certificate nobody vouches for is refused.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !QSslSocket::supportsSsl())
        QSKIP("no TLS support to test with");
    QTemporaryDir keys;
    QProcess make;
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                         "-keyout", keys.filePath("key.pem"), "-out", keys.filePath("cert.pem")});
    QVERIFY(make.waitForFinished(30000) && make.exitCode() == 0);
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate::fromPath(keys.filePath("cert.pem")).value(0));
    tls.setPrivateKey(QSslKey(support::readFile(keys.filePath("key.pem")), QSsl::Rsa));
    QSslServer secure;
    secure.setSslConfiguration(tls);
    QVERIFY(secure.listen(QHostAddress::LocalHost));
    ModalAnswerer answers;
    answers.button(QStringLiteral("OK"));
    f.window->startDownload(QStringLiteral("https://127.0.0.1:%1/x.json").arg(secure.serverPort()));
    QVERIFY2(answers.waitDone(10000), qPrintable(answers.report()));
    QVERIFY2(answers.seen().last().contains("6: The SSL/TLS handshake failed"), qPrintable(answers.report()));
    QTRY_VERIFY(!f.window->isDownloading());
    QCOMPARE(f.tabCount(), 1);
}

QTEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
