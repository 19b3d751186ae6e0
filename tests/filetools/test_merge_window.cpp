/*
 * Tests a merge window by driving its widgets, found by object name or by label, and comparing its
 * config, status text, previews and merge results with expected values. Each test starts with a
 * new temporary folder, two small CSV fixtures and a window. Most then add files, tick a key
 * column or choose options, and read the outcome either at once or by polling. Previews and merges
 * need the event loop to turn, so their results are awaited with QTRY macros or signal spies. Some
 * tests hold the worker with a semaphore to catch the window in the middle of a merge.
 */
#include "merge_fixtures.h"

#include "filetools/ClickToDeselectTableWidget.h"
#include "filetools/MergeFilesWindow.h"
#include "filetools/MergeFilesWorker.h"
#include "filetools/MergeSourceTableWidget.h"
#include "settings/Theme.h"
#include "support/FakeTranslator.h"
#include "support/EnvironmentChange.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace mergetest;

namespace {

// The csv entry names a fixed comma while tsv asks for "(auto)", so the tests reach both the given
// and the detected delimiter.
ExtensionDataVec csvAndTsv()
{
    return {ExtensionData(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 0, 0, 0),
            ExtensionData(QStringLiteral("tsv"), QStringLiteral("(auto)"), QStringLiteral("(auto)"), 0, 0, 0)};
}

// Takes the first child of type T whose text is exactly equal, at any depth below the window, and
// null when none is. Most callers use the result without a check, so a label changed in the window
// has to be changed in these tests too.
template <typename T>
T* byText(QWidget* window, const QString& text)
{
    for (T* widget : window->findChildren<T*>()) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

// Group boxes are found by title() because they have no text(). The match is on the whole title,
// so a title with " (truncated)" at its end isn't found by the shorter one.
QGroupBox* groupTitled(QWidget* window, const QString& title)
{
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

// The text is read afresh at each call, which lets QTRY_COMPARE poll it while the event loop runs.
QString statusOf(QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("mergeStatus"))->text(); }

// The column list as "name count" lines.
QStringList columnRows(QWidget* window)
{
    auto* table = window->findChild<ClickToDeselectTableWidget*>(QStringLiteral("mergeColumns"));
    QStringList rows;
    // Each row holds the key checkbox in column 0, the column name in 1 and the file count in 2,
    // so a row reads like "ID 2/2".
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 1)->text() + QLatin1Char(' ') + table->item(r, 2)->text();
    return rows;
}

QCheckBox* keyBox(QWidget* window, int row)
{
    auto* table = window->findChild<ClickToDeselectTableWidget*>(QStringLiteral("mergeColumns"));
    // The checkbox is a cell widget, not a table item, hence cellWidget(). The cast gives null if
    // the cell holds no checkbox or the row doesn't exist.
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

// The key checkbox of the column listed under name; null when no row has it.
QCheckBox* keyBoxNamed(QWidget* window, const QString& name)
{
    auto* table = window->findChild<ClickToDeselectTableWidget*>(QStringLiteral("mergeColumns"));
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 1)->text() == name)
            return keyBox(window, r);
    }
    return nullptr;
}

} // namespace

// Each private slot is one test, run by Qt Test in the order of declaration. init(), cleanup() and
// the slot ending in _data are called by the framework itself and don't count as tests.
class TestMergeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, and before each data row of mergeKeepsSingleValues(), so no window,
    // file or option carries over from one to the next.
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        // Results cross from the worker's thread to the window in queued signals, and Qt can only
        // queue argument types that its meta-type system knows.
        registerMergeFilesMetaTypes();
        m_window = std::make_unique<MergeFilesWindow>(Settings(), m_tmp->path(), csvAndTsv(), QStringList(),
                                                      QStringList(), QStringList());
        // The unique_ptr owns the window. If close() deleted it as well, cleanup() would delete it
        // a second time, and tests that go on after closing would use a dead object.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        // The first two headers of a.csv differ only in case and outer spaces, and b.csv spells
        // both of its names in another case. ID 1 is in both files, 2 only in a.csv and 3 only in
        // b.csv, so a join has one matched and two unmatched records.
        m_a = writeFixture(*m_tmp, QStringLiteral("a.csv"), "Name, name ,ID\nAnn,x,1\nBen,y,2\n");
        m_b = writeFixture(*m_tmp, QStringLiteral("b.csv"), "NAME,Id\nCy,1\nDee,3\n");
    }
    void cleanup()
    {
        // The window goes first, while the files it was given still exist; the folder then removes
        // itself with all it contains. Qt Test calls this after a failed test too.
        m_window.reset();
        m_tmp.reset();
    }

    void newWindow()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Merge Files - Quillgrid"));
        QCOMPARE(m_window->size(), QSize(1140, 780));
        // The name is passed as the failure message, so a failing check inside the loop tells
        // which widget it was.
        for (const char* name : {"mergeDelimiter", "mergeEncoding", "mergeParsingStandard", "mergeHeaderRows"})
            QVERIFY2(!m_window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!byText<QPushButton>(m_window.get(), "Merge")->isEnabled());
        for (const char* text : {"Union", "By Files as Listed", "Include All Columns", "Prefix", "File Name"})
            QVERIFY2(byText<QRadioButton>(m_window.get(), text)->isChecked(), text);
        QCOMPARE(m_window->findChild<QComboBox*>("namingSeparator")->currentText(), QStringLiteral("."));
        // The window is never shown in this test, so isVisible() would be false for each widget.
        // isHidden() tells whether the widget itself was hidden, and isVisibleTo() whether it
        // would appear if the window were shown.
        QVERIFY(byText<QCheckBox>(m_window.get(), "Special Handling for Numbers")->isHidden());
        QVERIFY(!byText<QRadioButton>(m_window.get(), "Sum")->isVisibleTo(m_window.get()));
        for (const char* title : {"Record Selection", "Column Conflicts"}) {
            QGroupBox* group = groupTitled(m_window.get(), title);
            QVERIFY2(!group->isEnabled(), title);
            QCOMPARE(group->toolTip(), QStringLiteral("Select at least one key column to enable."));
        }
        // Polled, because the status may only be set once the event loop has run.
        QTRY_COMPARE(statusOf(m_window.get()), QStringLiteral("Add at least two files to preview the merge."));
        const MergeFilesConfig& config = m_window->config();
        QCOMPARE(config.combine_separator, QStringLiteral(","));
        QVERIFY(config.special_numbers);
        QVERIFY(config.key_columns.isEmpty() && config.sources.empty());
    }

    void sharedColumnsCountFiles()
    {
        // The index -1 adds at the end of the list; addingFiles() relies on this when it reads the
        // new file from sources().last().
        m_window->addSourceFiles({m_a, m_b}, -1);
        // The first spelling met, sorted case-insensitively; the same name twice in one file
        // counts once.
        QCOMPARE(columnRows(m_window.get()), QStringList({"ID 2/2", "Name 2/2"}));
        QVERIFY(byText<QPushButton>(m_window.get(), "Merge")->isEnabled());
        QCOMPARE(m_window->config().sources.size(), std::size_t(2));
        // The column list and the config are right as soon as the files are added, but the
        // preview's status comes later, so only this check polls.
        QTRY_COMPARE(statusOf(m_window.get()), QStringLiteral("Preview updated."));
    }

    void keysEnableGroupsAndPreview()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        // Row 0 is ID, since the list is sorted by name. The key is then stored as "ID", the
        // spelling of a.csv, although b.csv writes "Id".
        keyBox(m_window.get(), 0)->setChecked(true);
        QCOMPARE(m_window->config().key_columns, QStringList({"ID"}));
        QVERIFY(groupTitled(m_window.get(), "Record Selection")->isEnabled());
        QVERIFY(groupTitled(m_window.get(), "Column Conflicts")->isEnabled());
        QTRY_COMPARE(statusOf(m_window.get()), QStringLiteral("Preview updated."));
        auto* output = m_window->findChild<TableView*>(QStringLiteral("mergeOutputPreview"));
        // The model is fetched again at each poll, as a preview run replaces it. The default Union
        // keeps records without a partner: ID 1 joins Ann and x with Cy, ID 2 has no b.NAME, and
        // ID 3 has nothing from a.csv. The prefixes are the file names without their extension.
        QTRY_COMPARE(rowsOf(*qobject_cast<TableModel*>(output->model())),
                     QStringList({"ID;a.Name;a. name;b.NAME", "1;Ann;x;Cy", "2;Ben;y;", "3;;;Dee"}));
        // A rebuild keeps the tick; a key that no file has any more is dropped.
        m_window->rebuildColumnList();
        QVERIFY(keyBox(m_window.get(), 0)->isChecked());
        byText<QPushButton>(m_window.get(), "Clear All")->click();
        QVERIFY(m_window->config().key_columns.isEmpty());
        QVERIFY(!groupTitled(m_window.get(), "Record Selection")->isEnabled());
    }

    void optionsReachTheRequest()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        // No key is ticked, and in that state Record Selection and Column Conflicts are disabled.
        // setChecked() acts on a disabled button too, whereas click() would do nothing on it.
        byText<QRadioButton>(m_window.get(), "Combine")->setChecked(true);
        QVERIFY(byText<QCheckBox>(m_window.get(), "Special Handling for Numbers")->isVisibleTo(m_window.get()));
        m_window->findChild<QComboBox*>("combineSeparator")->setCurrentText(QStringLiteral(" | "));
        byText<QCheckBox>(m_window.get(), "Special Handling for Numbers")->setChecked(false);
        QVERIFY(!byText<QRadioButton>(m_window.get(), "Median")->isEnabled());
        byText<QRadioButton>(m_window.get(), "Pick One")->setChecked(true);
        byText<QRadioButton>(m_window.get(), "First non-empty")->setChecked(true);
        byText<QRadioButton>(m_window.get(), "Descending Order")->setChecked(true);
        const MergeFilesConfig& config = m_window->config();
        // The separator and the number option were set under Combine and must still be in the
        // config after the switch to Pick One: changing the mode doesn't reset the options of the
        // other mode.
        QCOMPARE(config.conflict_mode, MergeConflictMode::PickOne);
        QCOMPARE(config.combine_separator, QStringLiteral(" | "));
        QVERIFY(!config.special_numbers);
        QCOMPARE(config.pick_mode, MergePickMode::FirstNonEmpty);
        QVERIFY(config.preferred_file.isEmpty());
        QCOMPARE(config.row_order, MergeRowOrder::Descending);
        byText<QRadioButton>(m_window.get(), "Preferred file")->setChecked(true);
        // The preferred file was empty above while First non-empty was chosen. Choosing Preferred
        // file fills it with the first listed file without any further selection.
        QCOMPARE(m_window->config().preferred_file, m_a);
        byText<QRadioButton>(m_window.get(), "Postfix")->setChecked(true);
        byText<QRadioButton>(m_window.get(), "Number")->setChecked(true);
        // One enum value joins two separate choices: where the label goes (Prefix or Postfix) and
        // what it is (File Name or Number). Both buttons have to be set before the value is
        // checked.
        QCOMPARE(m_window->config().column_naming, MergeColumnNaming::PostfixNumber);
    }

    void addingFiles()
    {
        m_window->addSourceFile(m_a, -1);
        // The same file under another spelling of its path, so comparing the path strings alone
        // would not find the duplicate.
        m_window->addSourceFile(m_tmp->path() + QStringLiteral("/./a.csv"), -1);
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("a.csv is already in the list."));
        const QString txt = writeFixture(*m_tmp, QStringLiteral("notes.txt"), "x\n");
        m_window->addSourceFile(txt, -1);
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("notes.txt is not a supported file type."));
        // Neither the duplicate nor the text file was added, so a refusal changes the status and
        // leaves the list as it was.
        QCOMPARE(m_window->countSources(), 1);
        // "(auto)" in the extension's parameters is replaced by the delimiter found in the file.
        const QString tsv = writeFixture(*m_tmp, QStringLiteral("c.tsv"), "k\tv\n1\t2\n");
        m_window->addSourceFile(tsv, -1);
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("Added c.tsv"));
        // The delimiter is kept by its name, "tab", and not as the character; the window's source
        // list, the config and the combo box must all agree on that form.
        QCOMPARE(m_window->sources().last().parameters.delimiter, QStringLiteral("tab"));
        QCOMPARE(m_window->config().sources.back().delimiter, QStringLiteral("tab"));
        auto* delimiter = m_window->findChild<QComboBox*>("mergeDelimiter");
        QVERIFY(delimiter->isEnabled());
        QCOMPARE(delimiter->currentText(), QStringLiteral("tab"));
        // Typing "(auto)" puts the detected delimiter back.
        delimiter->setCurrentText(QStringLiteral("(auto)"));
        QCOMPARE(delimiter->currentText(), QStringLiteral("tab"));
        m_window->removeSourceAt(0);
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("Removed a.csv"));
        QCOMPARE(m_window->countSources(), 1);
        // The current file was c.tsv at index 1. With a.csv gone it moves up to index 0, and the
        // current index has to follow it.
        QCOMPARE(m_window->currentSourceIndex(), 0);
        m_window->removeSourceAt(0);
        // -1 stands for no current file, here because the list is empty.
        QCOMPARE(m_window->currentSourceIndex(), -1);
        QVERIFY(m_window->sources().isEmpty());
    }

    // Under a language whose option names differ from the stored ones, a listed file's encoding
    // and parsing standard show by their names in that language, and a choice made by its shown
    // name is the one the merge reads the file with.
    void parametersUnderTranslatedNames()
    {
        // Each key is the translation context and the source text, joined by a bar. The object is
        // declared before the window and so outlives it, since locals are destroyed in reverse
        // order.
        const FakeTranslator catalogue({{"Utilities|Delimiter Only", QStringLiteral("Лише роздільник")},
                                        {"Utilities|All Quotes", QStringLiteral("Усі в лапках")},
                                        {"Utilities|Windows-1251 (Cyrillic)", QStringLiteral("Windows-1251 (кирилиця)")}});
        // The extension gives Windows-1251 and Delimiter Only as its defaults, which makes the
        // added file start with two options that have a translated name.
        const ExtensionDataVec extensions{ExtensionData(QStringLiteral("dsv"), QStringLiteral(";"), QStringLiteral(";"), 0,
                                                        int(EncodingType::WINDOWS_1251),
                                                        int(ParsingStandard::DELIMITER_ONLY))};
        MergeFilesWindow window(Settings(), m_tmp->path(), extensions, QStringList(), QStringList(), QStringList());
        window.addSourceFile(writeFixture(*m_tmp, QStringLiteral("d.dsv"), "k;v\n1;2\n"), -1);
        auto* standard = window.findChild<QComboBox*>("mergeParsingStandard");
        auto* encoding = window.findChild<QComboBox*>("mergeEncoding");
        QCOMPARE(standard->currentText(), QStringLiteral("Лише роздільник"));
        QCOMPARE(encoding->currentText(), QStringLiteral("Windows-1251 (кирилиця)"));
        // Changes a parameter that has nothing to do with names. The two checks after it make sure
        // that this edit leaves the encoding and the standard at the values their translated names
        // stand for.
        window.findChild<QSpinBox*>("mergeHeaderRows")->setValue(2);
        QCOMPARE(window.config().sources.front().parsing_standard, ParsingStandard::DELIMITER_ONLY);
        QCOMPARE(window.config().sources.front().encoding, EncodingType::WINDOWS_1251);
        // Looked up by the translated text, as a user would find it; findText() gives -1 when no
        // entry matches, and index -1 would clear the selection instead of choosing one.
        const int allQuotes = standard->findText(QStringLiteral("Усі в лапках"));
        QVERIFY(allQuotes >= 0);
        standard->setCurrentIndex(allQuotes);
        QCOMPARE(window.sources().first().parameters.parsingStandard, int(ParsingStandard::ALL_QUOTES));
        QCOMPARE(window.config().sources.front().parsing_standard, ParsingStandard::ALL_QUOTES);
    }

    void fileDialogAndDrops()
    {
        QString seenFilter;
        // Replaces the file dialog, which would otherwise wait for a user. The lambda also records
        // the filter that the window passes in.
        m_window->chooseFiles = [&](QWidget*, const QString&, const QString&, const QString& filter) {
            seenFilter = filter;
            return QStringList({m_a});
        };
        byText<QPushButton>(m_window.get(), "Browse…")->click();
        QCOMPARE(seenFilter, QStringLiteral("Supported Files (*.csv *.tsv);;All Files (*)"));
        QCOMPARE(m_window->countSources(), 1);
        // A dropped folder gives its supported files; the listed one is reported as listed.
        writeFixture(*m_tmp, QStringLiteral("skip.txt"), "x\n");
        // Collecting filters by file type only: skip.txt is left out, but a.csv is returned
        // although it is already listed. Duplicates are dealt with when the files are added, so
        // the drop below raises the count from 1 to 2, not to 3.
        const QStringList dropped = m_window->collectDroppedFiles({QUrl::fromLocalFile(m_tmp->path())});
        QCOMPARE(dropped, QStringList({m_a, m_b}));
        m_window->onSourceFilesDropped({QUrl::fromLocalFile(m_tmp->path())}, 0);
        QCOMPARE(m_window->countSources(), 2);
    }

    void headerRowsAndCurrentPreview()
    {
        QByteArray big = "id,v\n";
        // With the header this makes 501 lines. One header row leaves 500 records and the title
        // says truncated; two header rows leave 499 and it doesn't. The row count therefore can't
        // be changed without checking both titles again.
        for (int i = 0; i < 500; ++i)
            big += QByteArray::number(i) + ",x\n";
        const QString path = writeFixture(*m_tmp, QStringLiteral("big.csv"), big);
        m_window->addSourceFile(path, -1);
        QVERIFY(groupTitled(m_window.get(), "Current File Preview - big.csv (truncated)"));
        auto* headerRows = m_window->findChild<QSpinBox*>("mergeHeaderRows");
        headerRows->setValue(2);
        QCOMPARE(m_window->sources().first().header_rows, 2);
        QCOMPARE(m_window->config().sources.front().header_rows, 2);
        QVERIFY(groupTitled(m_window.get(), "Current File Preview - big.csv"));
        // With two header rows the column names come from the second line, "0,x", and no longer
        // from "id,v".
        QCOMPARE(columnRows(m_window.get()), QStringList({"0 1/1", "x 1/1"}));
    }

    void launcher()
    {
        // b.csv is in all three file lists and a.csv in two. The launcher must still offer b.csv
        // once, and must leave out a.csv because it is added as a source first.
        MergeFilesWindow window(Settings(), m_tmp->path(), csvAndTsv(), {m_a, m_b}, {m_a, m_b}, {m_b});
        window.addSourceFile(m_a, -1);
        const std::vector<OptionData> options = window.launcherOptions();
        QCOMPARE(int(options.size()), 1);
        QCOMPARE(options.front().text, QStringLiteral("b.csv"));
        QCOMPARE(options.front().response, QFileInfo(m_b).canonicalFilePath());
        // The expected widths fit 70% of the window, kept between 420 and 750: 500 gives 350,
        // raised to 420; 1000 gives 700; 2000 gives 1400, cut to 750. Centred, the launcher starts
        // at x = 40, 150 and 625.
        for (const auto& [width, expected] : std::vector<std::pair<int, int>>{{500, 420}, {1000, 700}, {2000, 750}}) {
            window.resize(width, 600);
            window.onAddSourcesFromLauncher();
            Launcher* launcher = nullptr;
            // A launcher opened in an earlier pass may still be a child of the window, so hidden
            // ones are passed over.
            for (Launcher* open : window.findChildren<Launcher*>()) {
                if (!open->isHidden())
                    launcher = open;
            }
            QVERIFY(launcher);
            QCOMPARE(launcher->width(), expected);
            QCOMPARE(launcher->x(), (width - expected) / 2);
        }
        window.onLauncherFileSelected(options.front().response);
        QCOMPARE(window.countSources(), 2);
    }

    void mergeHandsOverItsResult()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        keyBox(m_window.get(), 0)->setChecked(true);
        // The spy has to exist before the click, as it only records signals sent after it was
        // made.
        QSignalSpy requested(m_window.get(), &MergeFilesWindow::mergeRequestedSignal);
        auto* merge = byText<QPushButton>(m_window.get(), "Merge");
        merge->click();
        // isMerging() is already true when click() returns, before the event loop has run again;
        // the disabled button is what makes the second click do nothing.
        QVERIFY(m_window->isMerging());
        QVERIFY(!merge->isEnabled());
        merge->click(); // a second click starts nothing
        QVERIFY(requested.wait(10000));
        QCOMPARE(requested.size(), 1);
        MergeFilesResult result;
        QVERIFY(m_window->takePendingResult(&result));
        // Taking the result also takes over its model, which this pointer now deletes. The window
        // has nothing left to give, so the second call below returns false.
        std::unique_ptr<TableModel> model(result.model);
        QVERIFY(model);
        QCOMPARE(rowsOf(*model), QStringList({"ID;a.Name;a. name;b.NAME", "1;Ann;x;Cy", "2;Ben;y;", "3;;;Dee"}));
        QVERIFY(!m_window->takePendingResult(&result));
        QVERIFY(merge->isEnabled());
    }

    // A cell that one file alone fills keeps its value as written (leading zeros, long digit
    // runs, trailing zeros, exponents and currency signs); numbers are summarised only where
    // values of several files meet. Driven as a user does it: files from "Browse…", a key ticked,
    // options clicked, "Merge", and the result saved.
    void mergeKeepsSingleValues_data()
    {
        // The values of each row below are matched to these columns by position and type, so a new
        // column needs a value at the same place in each row.
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QByteArray>("expected");
        // An empty key and no buttons leave the window at its defaults. Without a key no records
        // are matched, so all four are kept, in the order of the files.
        QTest::newRow("no key: the files stacked as written")
            << QByteArray("code,val\n00123,1.50\n12345678901234567890,4.00\n")
            << QByteArray("code,val\n0042,7.0\n1e3,$5\n") << QString() << QStringList()
            << QByteArray("code,val\n00123,1.50\n12345678901234567890,4.00\n0042,7.0\n1e3,$5\n");
        // Only code 2 has a value in both files: 1.50 + 2.5 gives 4. Code 3 keeps 007, and code 4,
        // whose single value is empty, stays empty and doesn't become 0.
        QTest::newRow("key, combine, sum: a single $5 stays, values that meet are summed")
            << QByteArray("code,val\n1,$5\n2,1.50\n3,007\n") << QByteArray("code,val\n2,2.5\n4,\n")
            << QStringLiteral("code") << QStringList({"Combine", "Sum"})
            << QByteArray("code,val\n1,$5\n2,4\n3,007\n4,\n");
        // Code 2 meets 3 and 7 and becomes "3 - 7"; code 1 has one value and must not turn into "5
        // - 5".
        QTest::newRow("key, combine, range: a single 5 stays 5")
            << QByteArray("code,val\n1,5\n2,3\n") << QByteArray("code,val\n2,7\n") << QStringLiteral("code")
            << QStringList({"Combine", "Range"}) << QByteArray("code,val\n1,5\n2,3 - 7\n");
        // For code 1 the value in the first file is empty, so the pick has to go on to 0042 in the
        // second one.
        QTest::newRow("key, pick one: the only value is picked as written")
            << QByteArray("code,val\n1,\n2,00123\n") << QByteArray("code,val\n1,0042\n") << QStringLiteral("code")
            << QStringList({"Pick One"}) << QByteArray("code,val\n1,0042\n2,00123\n");
    }
    void mergeKeepsSingleValues()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QString, key);
        QFETCH(QStringList, buttons);
        QFETCH(QByteArray, expected);
        const QStringList files = {writeFixture(*m_tmp, QStringLiteral("x.csv"), a),
                                   writeFixture(*m_tmp, QStringLiteral("y.csv"), b)};
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->chooseFiles = [&files](QWidget*, const QString&, const QString&, const QString&) { return files; };
        byText<QPushButton>(m_window.get(), "Browse…")->click();
        QCOMPARE(m_window->countSources(), 2);
        // The key is ticked before the option buttons are clicked, because the groups holding the
        // merge options are disabled until a key is chosen.
        if (!key.isEmpty()) {
            QCheckBox* box = keyBoxNamed(m_window.get(), key);
            QVERIFY(box);
            box->click();
        }
        // The order of the list matters: "Combine" comes first, since "Sum" and "Range" belong to
        // it. As click() has no effect on a disabled button, each one is checked before it is
        // used.
        for (const QString& text : buttons) {
            QRadioButton* button = byText<QRadioButton>(m_window.get(), text);
            QVERIFY2(button && button->isEnabled(), qPrintable(text));
            button->click();
        }
        QSignalSpy requested(m_window.get(), &MergeFilesWindow::mergeRequestedSignal);
        byText<QPushButton>(m_window.get(), "Merge")->click();
        QVERIFY(requested.wait(10000));
        MergeFilesResult result;
        QVERIFY(m_window->takePendingResult(&result));
        std::unique_ptr<TableModel> model(result.model);
        QVERIFY(model);
        const QString saved = m_tmp->filePath(QStringLiteral("merged.csv"));
        QVERIFY(model->saveFileAs(saved, false, false));
        // The result table saves its records with CRLF.
        QCOMPARE(support::readFile(saved), expected.replace("\n", "\r\n"));
    }

    void closingDuringAMergeCancelsIt()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        const QByteArray a = support::readFile(m_a);
        QSignalSpy ended(m_window.get(), &MergeFilesWindow::mergeLoopFinishedSignal);
        QSignalSpy requested(m_window.get(), &MergeFilesWindow::mergeRequestedSignal);
        m_window->show();
        // The worker's thread is held until the window has asked to close.
        QSemaphore gate;
        // This call is queued on the worker before the click queues the merge. The worker's thread
        // handles them in order and stays in acquire(), so the merge can't start, let alone end,
        // before release().
        QMetaObject::invokeMethod(m_window->worker(), [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        byText<QPushButton>(m_window.get(), "Merge")->click();
        // close() returns false because the window refuses to close during a merge; it asks the
        // merge to stop instead.
        QVERIFY(!m_window->close());
        gate.release();
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("Cancelling merge..."));
        // The end of the loop is announced for a canceled merge too, while mergeRequestedSignal is
        // only sent when there is a result; hence the two spies.
        QVERIFY(ended.wait(10000));
        QCOMPARE(statusOf(m_window.get()), QStringLiteral("Merge canceled."));
        QCOMPARE(requested.size(), 0);
        MergeFilesResult result;
        QVERIFY(!m_window->takePendingResult(&result));
        QCOMPARE(support::readFile(m_a), a);
        // With no merge running, the same call now closes the window.
        QVERIFY(m_window->close());
    }

    void progressAndColours()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        m_window->show();
        // The worker is held until the dialog has been checked.
        QSemaphore gate;
        QMetaObject::invokeMethod(m_window->worker(), [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        QSignalSpy ended(m_window.get(), &MergeFilesWindow::mergeLoopFinishedSignal);
        byText<QPushButton>(m_window.get(), "Merge")->click();
        // A QPointer becomes null when its object is deleted, which is how the check after the
        // merge sees that the dialog is gone.
        QPointer<QProgressDialog> dialog = m_window->findChild<QProgressDialog*>();
        QVERIFY(dialog);
        // Progress is a fraction that may stray a little out of range. 1.004 would be 100.4
        // percent and -0.2 would be -20; the dialog must show 100 and 0.
        m_window->onMergeProgress(1.004f);
        QCOMPARE(dialog->value(), 100);
        m_window->onMergeProgress(-0.2f);
        QCOMPARE(dialog->value(), 0);
        gate.release();
        QVERIFY(ended.wait(10000));
        QTRY_VERIFY(!dialog);

        QSignalSpy changed(m_window.get(), &MergeFilesWindow::relatedHighlightColorChangedSignal);
        m_window->setRelatedHighlightColor(Qt::red);
        m_window->setRelatedHighlightColor(Qt::red);
        // Setting the colour it already has sends no signal, so two calls give one change.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_window->property("relatedHighlightColor").value<QColor>(), QColor(Qt::red));
    }

    // Triggers of one event-loop turn give one preview run; the view takes the new model
    // before the old one is deleted.
    void outputPreviewCoalescesAndSwapsModels()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        keyBox(m_window.get(), 0)->setChecked(true);
        auto* output = m_window->findChild<TableView*>(QStringLiteral("mergeOutputPreview"));
        // value(0) gives an empty string when the list is empty, so polling can go on until the
        // keyed preview arrives.
        QTRY_COMPARE(rowsOf(*qobject_cast<TableModel*>(output->model())).value(0),
                     QStringLiteral("ID;a.Name;a. name;b.NAME"));
        QPointer<QAbstractItemModel> first = output->model();
        int replaced = 0;
        // Counts the deletion of the first model; together with the QPointer it shows that the
        // model was really destroyed and not just taken out of the view.
        connect(first, &QObject::destroyed, this, [&replaced] { ++replaced; });
        byText<QRadioButton>(m_window.get(), "Combine")->setChecked(true);
        byText<QRadioButton>(m_window.get(), "Pick One")->setChecked(true);
        byText<QRadioButton>(m_window.get(), "Combine")->setChecked(true);
        // Nothing ran yet: the burst waits for the event loop.
        QCOMPARE(output->model(), first.data());
        QTRY_VERIFY(!first);
        QCOMPARE(replaced, 1);
        auto* second = qobject_cast<TableModel*>(output->model());
        // Only the last choice of the burst counts. Combine joins all names of an ID in one column
        // with the default comma: Ann and x from a.csv, then Cy from b.csv.
        QCOMPARE(rowsOf(*second), QStringList({"ID;Name", "1;Ann,x,Cy", "2;Ben,y", "3;Dee"}));
        // Gives a second, unwanted run time to appear; it would replace the model and make the
        // next check fail.
        QTest::qWait(50);
        QCOMPARE(output->model(), second);
        output->grab(); // paints the new model
    }

    // Under the program's style sheet, the output preview paints its cells in the theme's
    // colours, as the current file preview does: each preview run gives the view a new model,
    // and the new model must carry the colours too.
    void outputPreviewPaintsInTheThemesColours()
    {
        // The style sheet is set on the application, which all tests share, so it is taken off
        // again at the end.
        qApp->setStyleSheet(Theme(QStringLiteral("Light")).styleSheet());
        m_window->addSourceFiles({m_a, m_b}, -1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* current = m_window->findChild<TableView*>(QStringLiteral("mergeCurrentPreview"));
        auto* output = m_window->findChild<TableView*>(QStringLiteral("mergeOutputPreview"));
        keyBox(m_window.get(), 0)->setChecked(true);
        // Waits for the keyed preview, so that the colours are read from a model which a later run
        // has put in the view.
        QTRY_COMPARE(rowsOf(*qobject_cast<TableModel*>(output->model())).value(3), QStringLiteral("3;;;Dee"));
        const QColor cell = current->cellColor();
        const QColor text = current->textColor();
        QVERIFY(cell.isValid() && text.isValid());
        QCOMPARE(output->cellColor(), cell);
        QCOMPARE(output->textColor(), text);

        // The empty cell (2, 3): its pixels are the colour its model gives, which is a cell
        // colour of the theme, not black.
        const QModelIndex empty = output->model()->index(2, 3);
        const QColor background = empty.data(Qt::BackgroundRole).value<QColor>();
        QVERIFY(QList<QColor>({cell, current->cellShade1Color(), current->cellShade2Color()}).contains(background));
        const QImage image = output->viewport()->grab().toImage();
        const QRect rect = output->visualRect(empty);
        QVERIFY(!rect.isEmpty());
        QCOMPARE(image.pixelColor(rect.center()), background);
        QVERIFY(image.pixelColor(rect.center()) != QColor(Qt::black));
        qApp->setStyleSheet(QString());
    }

    // A window destroyed while the worker's answer is still queued deletes the answer's table
    // and spill file.
    void destroyedWithAQueuedAnswerLeavesNoSpillFile()
    {
        QByteArray a = "id,v\n";
        QByteArray b = "id,w\n";
        // Both files have the ids 0 to 5999, so each record finds its partner. The long text makes
        // the result large enough to go to a spill file under the lowered threshold; the check for
        // a non-empty path confirms it.
        for (int i = 0; i < 6000; ++i) {
            a += QByteArray::number(i) + ",alpha bravo charlie delta\n";
            b += QByteArray::number(i) + ",echo foxtrot golf hotel\n";
        }
        const QString pathA = writeFixture(*m_tmp, QStringLiteral("big a.csv"), a);
        const QString pathB = writeFixture(*m_tmp, QStringLiteral("big b.csv"), b);
        // A folder of its own: a test running beside this one may spill into the shared one.
        const support::EnvironmentChange temp({{"TMPDIR", m_tmp->path().toUtf8()}});
        // Taken after TMPDIR was changed, so that this list and the one at the end look at the
        // same folder.
        const QStringList before = spillFiles();
        qputenv("QUILLGRID_MERGE_SPILL_THRESHOLD_MB", "1");
        m_window->addSourceFiles({pathA, pathB}, -1);
        keyBox(m_window.get(), 0)->setChecked(true);
        // The test waits on the worker's thread for its answer, so that the answer stays queued.
        QSemaphore answered;
        QString spill;
        // The direct connection runs the lambda on the worker's thread at the moment the signal is
        // sent. It only notes the path: the model in its copy of the result still belongs to the
        // answer on its way to the window and must not be deleted here.
        connect(m_window->worker(), &MergeFilesWorker::finishedSignal, m_window->worker(),
                [&](MergeFilesResult result) {
                    spill = result.spill_filepath;
                    answered.release();
                },
                Qt::DirectConnection);
        byText<QPushButton>(m_window.get(), "Merge")->click();
        // Blocks this thread without running its event loop, so the window can't receive the
        // answer. Acquiring the semaphore also makes it correct to read spill, which the other
        // thread wrote.
        const bool done = answered.tryAcquire(1, 20000);
        // Unset before the first check, because a failing QVERIFY returns at once and would leave
        // the variable set for later tests.
        qunsetenv("QUILLGRID_MERGE_SPILL_THRESHOLD_MB");
        QVERIFY(done);
        QVERIFY(!spill.isEmpty());
        QVERIFY(QFileInfo::exists(spill));
        // Destroys the window with the answer undelivered. cleanup() resets the pointer again,
        // which does nothing on an empty one.
        m_window.reset();
        QVERIFY(!QFileInfo::exists(spill));
        QCOMPARE(spillFiles(), before);
    }

    void secondClickDeselects()
    {
        m_window->addSourceFiles({m_a, m_b}, -1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* sources = m_window->findChild<MergeSourceTableWidget*>("mergeSources");
        // The cell's rectangle is read after the window is exposed, when the table has its final
        // layout.
        const QRect cell = sources->visualRect(sources->model()->index(1, 0));
        // Adding files makes the last one current, so row 1 is selected before any click. The
        // first click therefore deselects it, and the second selects it again.
        QCOMPARE(m_window->currentSourceIndex(), 1);
        QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(sources->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(m_window->currentSourceIndex(), -1);
        QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_window->currentSourceIndex(), 1);
    }

private:
    // Declared before the window so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<MergeFilesWindow> m_window;
    // Paths of a.csv and b.csv in the current folder, set again by each init().
    QString m_a;
    QString m_b;
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMergeWindow)
#include "test_merge_window.moc"
