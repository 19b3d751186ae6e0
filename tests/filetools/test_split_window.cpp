/*
 * Drives the split dialog through its real controls against CSV files on disk, then checks the
 * parts written, the signal that asks to open them and the state of the window. A test loads a
 * source table, builds a window on its view, sets controls, queues the answers to the message
 * boxes it expects and then clicks the split button. That click returns only when the run has
 * ended, so the results are read right below it. Whatever must happen in mid-run, such as closing,
 * cancelling or reloading, is therefore triggered by a zero-interval timer.
 */
#include "filetools_helpers.h"

#include "filetools/SplitFileExecutor.h"
#include "filetools/SplitFileWindow.h"
#include "support/FakeTranslator.h"
#include "support/ModalAnswerer.h"
#include "support/WriteFaults.h"
#include "view/Launcher.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToggleButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// A table view over a file loaded with one header row, as the main window shows it.
struct SourceTable
{
    TableView view;
    TableModel* model = new TableModel;
    // Full path of the loaded file, or empty when writing or loading it failed. The file name is
    // fixed, which is why the expected titles, folders and part names are built on "data".
    QString path;

    // The grid holds the lines of the file joined by "|": "k,v|a,1" is written as "k,v\na,1\n". A
    // cell can therefore not contain a bar, and two bars in a row make a blank line. The folder
    // has to be new for each table, because the file inside it has the same name every time.
    SourceTable(const QTemporaryDir& dir, const QString& folder, const QString& grid, int header_rows = 1)
    {
        view.setModel(model);
        view.setItemDelegate(new TableDelegate);
        QDir().mkpath(dir.filePath(folder));
        path = dir.filePath(folder + QStringLiteral("/data.csv"));
        QByteArray bytes;
        for (const QString& row : grid.split(QLatin1Char('|')))
            bytes += row.toUtf8() + "\n";
        if (!support::writeFile(path, bytes) || !modeltest::loadAndWait(*model, path))
            path.clear();
        // The tests compare parts byte for byte or count "\n", so the line ending is set to LF
        // after the load, whatever the load found.
        model->setLineEnding(LineEndingType::LF);
        // With one header row, row 0 of the model is the header and the data rows start at 1.
        // Expected row numbers and row counts in the tests follow this numbering.
        view.setNumberOfHeaderRows(header_rows, false);
    }
};

// Gives "n,v|1,x1|2,x2|...|10,x10", a header and ten data rows. One arg() call fills both places
// marked %1, so the two cells of a row carry the same number and a misplaced row is easy to spot.
QString tenRows()
{
    QStringList rows{QStringLiteral("n,v")};
    for (int i = 1; i <= 10; ++i)
        rows << QStringLiteral("%1,x%1").arg(i);
    return rows.join(QLatin1Char('|'));
}

// The join puts a line feed between the rows and the extra one ends the last row, so {"n,v",
// "1,x1"} gives "n,v\n1,x1\n", the exact bytes expected of a part.
QByteArray fileLines(const QStringList& rows) { return rows.join(QLatin1Char('\n')).toUtf8() + '\n'; }

// Rows in groups of the column's values, each file named by its group.
void splitByGroupsOf(SplitFileWindow& window, const QString& column)
{
    // The order of the steps matters. Naming by group is disabled while nothing is split by
    // groups, and click() on a disabled button does nothing, so the mode is chosen first and the
    // naming last.
    window.radio(QStringLiteral("rows_mode_groups_radio"))->click();
    // The argument tells which column the pick is for: true for the group column, false for the
    // column of a separator rule. The pick itself is then handed over by header text, without
    // touching the picker's own list.
    window.openColumnLauncher(true);
    window.onColumnLauncherSelected(column);
    window.radio(QStringLiteral("by_group_radio"))->click();
}

} // namespace

// Qt Test runs the private slots one after another on a single object, so the temporary folder and
// the counter are shared between tests. Tables, windows and spies are locals of a slot and end
// with it.
class TestSplitWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;
    // Every call counts up and so names a new folder: "w1", then "w2". Call it once per table. If
    // two tables shared a folder, the parts of the first split would bring up the question about
    // existing files in the second.
    QString folder() { return QStringLiteral("w%1").arg(++m_counter); }

private slots:
    // The 10-row table with the default settings: two files beside it, opened afterwards.
    void defaultSplitWritesAndOpensTwoFiles()
    {
        SourceTable source(m_dir, folder(), tenRows());
        QVERIFY(!source.path.isEmpty());
        SplitFileWindow window(&source.view, Settings());
        QCOMPARE(window.windowTitle(), QStringLiteral("Split File - data.csv"));
        const QString out = QFileInfo(source.path).absolutePath() + QStringLiteral("/data split");
        QCOMPARE(window.saveFolderEdit()->text(), out);
        // The spy has to be connected before the click, since the signal comes during it. In a
        // recorded emission, at(0).at(0) is the first argument of the first signal: the list of
        // paths to open.
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        window.show();
        window.splitButton()->click();
        QCOMPARE(open.count(), 1);
        const QStringList files{out + QStringLiteral("/data - 1.csv"), out + QStringLiteral("/data - 2.csv")};
        QCOMPARE(open.at(0).at(0).toStringList(), files);
        // Ten data rows in two files make five rows each. The header is repeated in both parts and
        // does not count towards the five.
        QCOMPARE(support::readFile(files[0]), fileLines({"n,v", "1,x1", "2,x2", "3,x3", "4,x4", "5,x5"}));
        QCOMPARE(support::readFile(files[1]), fileLines({"n,v", "6,x6", "7,x7", "8,x8", "9,x9", "10,x10"}));
        // A completed split closes its window. Other tests rely on this when they take a window
        // that is still visible as the sign of a failed or cancelled run.
        QVERIFY(!window.isVisible());
        QVERIFY(!window.progressDialog());
    }

    // One of the two planned names is taken beforehand. The same window is used for a cancelled
    // attempt and then for a successful one, so this also covers that backing out of the question
    // leaves the window ready for another try.
    void existingFilesAreAskedAbout()
    {
        SourceTable source(m_dir, folder(), tenRows());
        const QString out = QFileInfo(source.path).absolutePath() + QStringLiteral("/data split");
        QVERIFY(QDir().mkpath(out));
        QVERIFY(support::writeFile(out + QStringLiteral("/data - 1.csv"), "old\n"));
        SplitFileWindow window(&source.view, Settings());
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);

        {
            // Cancel: nothing is written.
            support::ModalAnswerer answers;
            // Progress dialogs can appear during the run as well. Letting them pass keeps the
            // queued answers, and the list of seen messages, for the message boxes alone.
            answers.passProgressDialogs();
            answers.button(QStringLiteral("&Cancel"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().contains(QStringLiteral("The following files already exist:")));
            QVERIFY(answers.seen().first().contains(QStringLiteral("- data - 1.csv")));
            // The label speaks of "it" because a single file exists; with two existing files the
            // button reads "Overwrite them", as the next test uses it.
            for (const char* button : {"Overwrite it,", "&Append a number", "&Cancel"})
                QVERIFY(answers.seen().first().contains(QLatin1String(button)));
            // The list of files is compared in full, so it would also show a "data - 2.csv"
            // written before the question was answered.
            QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("data - 1.csv")});
            QCOMPARE(open.count(), 0);
        }
        {
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("&Append a number"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QCOMPARE(open.count(), 1);
            // Only the name that is taken gets a number: "data - 1.csv" becomes "data - 1
            // (1).csv", while the free "data - 2.csv" stays as planned. The old file keeps its
            // content.
            QCOMPARE(open.at(0).at(0).toStringList(),
                     (QStringList{out + QStringLiteral("/data - 1 (1).csv"), out + QStringLiteral("/data - 2.csv")}));
            QCOMPARE(support::readFile(out + QStringLiteral("/data - 1.csv")), QByteArray("old\n"));
        }
    }

    // Both planned names exist, so the question is put in the plural. Opening the files afterwards
    // is switched off, which must suppress the signal although the split succeeds.
    void overwritingTwoFiles()
    {
        SourceTable source(m_dir, folder(), tenRows());
        const QString out = QFileInfo(source.path).absolutePath() + QStringLiteral("/data split");
        QVERIFY(QDir().mkpath(out));
        QVERIFY(support::writeFile(out + QStringLiteral("/data - 1.csv"), "old\n"));
        QVERIFY(support::writeFile(out + QStringLiteral("/data - 2.csv"), "old\n"));
        SplitFileWindow window(&source.view, Settings());
        window.openFilesSwitch()->setChecked(false);
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        support::ModalAnswerer answers;
            answers.passProgressDialogs();
        answers.button(QStringLiteral("&Overwrite them"));
        window.splitButton()->click();
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(open.count(), 0); // not asked to open them
        // The part begins with the header and its own first row, the sixth of the table. That
        // shows the old content was replaced and not appended to.
        QVERIFY(support::readFile(out + QStringLiteral("/data - 2.csv")).startsWith("n,v\n6,x6"));
    }

    // The ranges mode is chosen while its list of start rows is still empty, so there is no place
    // to divide the rows. The window then asks before it goes on.
    void invalidSettingsPrompt()
    {
        SourceTable source(m_dir, folder(), tenRows());
        SplitFileWindow window(&source.view, Settings());
        window.radio(QStringLiteral("rows_mode_ranges_radio"))->click();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        {
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("Cancel"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith(
                QStringLiteral("Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For Rows.")));
            QCOMPARE(open.count(), 0);
        }
        {
            // Proceed: the rows stay whole.
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("Proceed"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QCOMPARE(open.count(), 1);
            QCOMPARE(open.at(0).at(0).toStringList().size(), 1);
            // One undivided file holds the header and all ten rows, hence eleven line feeds.
            QCOMPARE(support::readFile(open.at(0).at(0).toStringList().first()).count('\n'), 11);
        }
    }

    // A file that cannot be written: the message names what was written and what was not.
    void failedWriteListsWrittenAndNotWritten()
    {
        SourceTable source(m_dir, folder(), tenRows());
        const QString out = QFileInfo(source.path).absolutePath() + QStringLiteral("/data split");
        // A folder that bears the name of the second part keeps that part from being written. It
        // does not count as an existing file to overwrite: the first message seen below is already
        // the failure, not the question.
        QVERIFY(QDir().mkpath(out + QStringLiteral("/data - 2.csv")));
        SplitFileWindow window(&source.view, Settings());
        window.show();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        support::ModalAnswerer answers;
            answers.passProgressDialogs();
        answers.button(QStringLiteral("OK"));
        window.splitButton()->click();
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        const QString shown = answers.seen().first();
        QVERIFY2(shown.startsWith(QStringLiteral("Failed to write split file: %1/data - 2.csv").arg(out)), qPrintable(shown));
        // The first part was finished before the failure and is kept, so the message has to list
        // it apart from the one that is missing.
        QVERIFY2(shown.contains(QStringLiteral("Written:\ndata - 1.csv")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Not written:\ndata - 2.csv")), qPrintable(shown));
        QCOMPARE(open.count(), 0);
        QVERIFY(window.isVisible());
    }

    // Splitting over earlier parts where the new ones cannot be written whole: the window says
    // so and stays open, and the earlier parts stay byte for byte.
    void failedWritesKeepTheOldParts_data() { support::addWriteFaultRows(); }

    void failedWritesKeepTheOldParts()
    {
        // The kind of fault comes from the current row of the _data slot, so the body runs once
        // for each row. A fault that cannot be set up on this machine gives a reason, and its row
        // is skipped.
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder out(fault);
        if (!out.reason().isEmpty())
            QSKIP(qPrintable(out.reason()));
        const QByteArray old = "the earlier part\n";
        const QStringList names{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")};
        for (const QString& name : names)
            QVERIFY(out.addFile(name, old));
        SourceTable source(m_dir, folder(), tenRows());
        SplitFileWindow window(&source.view, Settings());
        window.saveFolderEdit()->setText(out.path());
        window.show();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        // The old parts, the source table and the window are prepared before the fault is armed,
        // so that it strikes the writes of the split and not the preparation.
        QVERIFY(out.arm());
        // The body answers false when the failure was shown, nothing opened and the window stayed.
        const int run = out.run([&] {
            // The outcome is returned as a plain bool because QVERIFY leaves its function with an
            // empty return, which does not fit a lambda that returns a value. Two boxes are
            // expected in this order: the overwrite question, then the failure.
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("&Overwrite them")).button(QStringLiteral("OK"));
            window.splitButton()->click();
            return !(answers.waitDone() && answers.seen().size() == 2
                     && answers.seen().last().startsWith(QStringLiteral("Failed to write split file:"))
                     && open.count() == 0 && window.isVisible());
        });
        QCOMPARE(run, 1);
        for (const QString& name : names)
            QCOMPARE(support::readFile(out.filePath(name)), old);
        // Comparing the whole folder also rules out leftovers, such as a half-written file under
        // some other name.
        QCOMPARE(out.entries(), names);
    }

    // Closing the window while a split runs stops the run and keeps the window; the source is
    // untouched and only whole files are left.
    void closingDuringRunCancels()
    {
        QStringList rows{QStringLiteral("n,v")};
        // The large row count keeps the run going long enough for the timer below to fire while it
        // is under way.
        for (int i = 1; i <= 150000; ++i)
            rows << QStringLiteral("%1,x").arg(i);
        SourceTable source(m_dir, folder(), rows.join(QLatin1Char('|')));
        const QByteArray before = support::readFile(source.path);
        SplitFileWindow window(&source.view, Settings());
        window.show();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        QTimer closer;
        connect(&closer, &QTimer::timeout, &window, [&] {
            // A zero-interval timer fires whenever the event loop is idle, so it may fire before
            // or after the run as well. Without this test, close() would then really close the
            // window and the visibility check below would fail.
            if (window.isRunning())
                window.close();
        });
        closer.start(0);
        window.splitButton()->click();
        closer.stop();
        QCOMPARE(open.count(), 0);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isRunning());
        QCOMPARE(support::readFile(source.path), before);
        QCOMPARE(source.model->rowCountModel(), 150001);
        const QDir out(QFileInfo(source.path).absolutePath() + QStringLiteral("/data split"));
        // Two parts of 75000 rows and a header make 75001 lines each. How far the run came is left
        // open: the folder may hold no file, but a file that is there has to be complete.
        for (const QString& name : out.entryList(QDir::Files))
            QCOMPARE(support::readFile(out.filePath(name)).count('\n'), 75001);
    }

    // Group values that look like paths or hold control characters become plain names inside
    // the folder chosen with "Browse...", and every row lands in exactly one file.
    void groupNamesStayInChosenFolder()
    {
        SourceTable source(m_dir, folder(), QStringLiteral("k,v|../../up,1|a/b,2|c\u0007d,3|/etc/passwd,4|..,5"));
        SplitFileWindow window(&source.view, Settings());
        const QString chosen = QFileInfo(source.path).absolutePath() + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(chosen));
        QString offered;
        // Replacing this function keeps a real folder dialog from opening. The title and start
        // folder are recorded so that the offer can be checked, and the prepared folder is
        // returned as the user's choice.
        window.chooseFolder = [&](QWidget*, QString title, QString start) {
            offered = title + QLatin1Char('|') + start;
            return chosen;
        };
        QPushButton* browse = nullptr;
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Browse..."))
                browse = button;
        QVERIFY(browse);
        browse->click();
        // The dialog starts from the folder shown in the edit, here the default "data split", even
        // though that folder has not been created yet.
        QCOMPARE(offered, QStringLiteral("Select Folder|") + QFileInfo(source.path).absolutePath() +
                              QStringLiteral("/data split"));
        QCOMPARE(window.saveFolderEdit()->text(), chosen);

        splitByGroupsOf(window, QStringLiteral("k"));
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        window.show();
        window.splitButton()->click();
        QCOMPARE(open.count(), 1);
        const QStringList files = open.at(0).at(0).toStringList();
        QCOMPARE(files.size(), 5);
        QStringList names;
        QByteArray rows;
        for (const QString& file : files) {
            // The folder is compared as an absolute path, so a name with a separator left in it
            // would show up here as a different folder.
            QCOMPARE(QFileInfo(file).absolutePath(), chosen);
            names << QFileInfo(file).fileName();
            const QByteArray bytes = support::readFile(file);
            QVERIFY(bytes.startsWith("k,v\n"));
            // Drops the four bytes of "k,v\n", so that only data rows are gathered and the count
            // below can prove that none is lost or doubled.
            rows += bytes.mid(4);
        }
        // Slashes and the control character turn into "_", while dots stay: ".." gives "data - " +
        // ".." + ".csv", which is "data - ...csv". The parts come sorted by group value and not in
        // the order of the source rows.
        QCOMPARE(names, (QStringList{"data - ...csv", "data - .._.._up.csv", "data - _etc_passwd.csv",
                                     "data - a_b.csv", "data - c_d.csv"}));
        QCOMPARE(QDir(chosen).entryList(QDir::Files).size(), 5);
        QCOMPARE(rows.count('\n'), 5);
        // The literal with the bell character is written in two pieces because a \x escape takes
        // in every hex digit that follows, and "d" is one.
        for (const char* row : {"../../up,1\n", "a/b,2\n", "c\x07" "d,3\n", "/etc/passwd,4\n", "..,5\n"})
            QVERIFY2(rows.contains(row), row);
    }

    // Group values longer than a file name takes: each part gets a name cut to the file
    // system's 255 bytes (at a character boundary), and every part is written, also over the
    // parts of an earlier split.
    void longGroupValuesMakeNamesThatFit()
    {
        // The first two values are too long by characters and by bytes. The third has only 200
        // characters, but "é" takes two bytes in UTF-8, so it needs 400 bytes. A limit counted in
        // characters would let it through.
        const QString a = QString(300, QLatin1Char('a'));
        const QString b = QString(300, QLatin1Char('b'));
        const QString wide = QString(200, QChar(0xE9));
        SourceTable source(m_dir, folder(), QStringLiteral("k,v|%1,1|%2,2|%3,3|%1,4").arg(a, b, wide));
        SplitFileWindow window(&source.view, Settings());
        splitByGroupsOf(window, QStringLiteral("k"));
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        window.show();
        support::ModalAnswerer answers;
        answers.passProgressDialogs();
        window.splitButton()->click();
        // No answer was queued for a message box, so the first split has to get through without a
        // question or a warning.
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(open.count(), 1);
        const QStringList files = open.at(0).at(0).toStringList();
        QCOMPARE(files.size(), 4);
        QByteArray rows;
        qsizetype longest = 0;
        for (const QString& file : files) {
            const QString name = QFileInfo(file).fileName();
            // The length is measured on the encoded name, since the limit applies to bytes and not
            // to characters.
            longest = std::max(longest, QFile::encodeName(name).size());
            QVERIFY2(QFile::encodeName(name).size() <= 255, qPrintable(name));
            QVERIFY(name.endsWith(QStringLiteral(".csv")));
            rows += support::readFile(file);
        }
        // Guards the other side of the limit: a rule that cut names far shorter than needed would
        // pass the 255-byte check but fail here.
        QVERIFY2(longest >= 250, qPrintable(files.join(QLatin1Char('\n'))));
        QCOMPARE(rows.count('\n'), 8); // a header and one row in each of four files
        const QDir out(QFileInfo(files.first()).absolutePath());
        // Hidden entries are listed too, so that a temporary file with a leading dot would be
        // noticed if it stayed behind.
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), 4);

        for (const QString& file : files)
            QVERIFY(support::writeFile(file, "old\n"));
        // The second split runs from the same window and answerer. The paths must come out the
        // same as before, which shows that the shortening depends only on the values and that
        // existing parts do not change the names chosen.
        answers.button(QStringLiteral("&Overwrite them"));
        window.splitButton()->click();
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(open.count(), 2);
        QCOMPARE(open.at(1).at(0).toStringList(), files);
        for (const QString& file : files)
            QVERIFY(support::readFile(file).startsWith("k,v\n"));
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    // The checks of the chosen mode decide whether the invalid-settings prompt comes.
    void checksOfTheChosenMode()
    {
        struct Case
        {
            const char* name;
            // Sets the controls of a newly built window. It is run after the window is shown and
            // before the split button is clicked.
            std::function<void(SplitFileWindow&)> setup;
            const char* invalid; // the dimensions the prompt names, or null for none
        };
        const auto separators = [](SplitFileWindow& w) {
            w.radio(QStringLiteral("rows_mode_separators_radio"))->click();
        };
        const auto rule = [&](int kind, const QString& text, bool column) {
            // The inner lambda is stored in the list of cases and runs long after rule() has
            // returned, so it must hold copies of kind, text and column. Capturing them by
            // reference would leave it with dead parameters.
            return [=](SplitFileWindow& w) {
                separators(w);
                if (column) {
                    w.openColumnLauncher(false);
                    w.onColumnLauncherSelected(QStringLiteral("k"));
                }
                // Button 1 of this group stands for splitting by a rule. The kind of rule and its
                // text come after it because the rule edits are disabled until their rule is
                // chosen.
                w.buttonGroup(QStringLiteral("separator_condition"))->button(1)->click();
                w.buttonGroup(QStringLiteral("rule_kind"))->button(kind)->click();
                w.ruleEdit(kind)->setText(text);
            };
        };
        const std::vector<Case> cases{
            {"blank rows need no column", separators, nullptr},
            {"a rule needs a column", rule(0, QStringLiteral("a"), false), "Rows"},
            {"a blank rule text", rule(1, QStringLiteral("  "), true), "Rows"},
            {"an invalid regex", rule(2, QStringLiteral("("), true), "Rows"},
            {"a valid regex", rule(2, QStringLiteral("[a-z]+"), true), nullptr},
            {"groups without a column",
             [](SplitFileWindow& w) { w.radio(QStringLiteral("rows_mode_groups_radio"))->click(); }, "Rows"},
            {"explicit letters without a letter",
             [](SplitFileWindow& w) {
                 w.radio(QStringLiteral("rows_mode_groups_radio"))->click();
                 w.openColumnLauncher(true);
                 w.onColumnLauncherSelected(QStringLiteral("k"));
                 w.radio(QStringLiteral("group_by_letter_radio"))->click();
                 w.buttonGroup(QStringLiteral("letter_grouping"))->button(0)->click();
                 // Digits alone name no letter, so the explicit grouping has nothing to group by
                 // although a column was chosen.
                 w.letterGroupsEdit()->setPlainText(QStringLiteral("1, 2"));
             },
             "Rows"},
            {"rows and column starts both invalid",
             [](SplitFileWindow& w) {
                 w.radio(QStringLiteral("rows_mode_ranges_radio"))->click();
                 w.columnsGroup()->setChecked(true);
                 w.radio(QStringLiteral("cols_mode_ranges_radio"))->click();
                 // The rows have no start list and the column list has no usable entry, so both
                 // dimensions are invalid and the prompt must name them together.
                 w.startColumnsEdit()->setPlainText(QStringLiteral("x"));
             },
             "Rows and Columns"},
        };
        for (const Case& test : cases) {
            // The double bar puts a blank row between "a" and "b", which the separator mode can
            // split at. A new table for each case also means a new output folder, so no overwrite
            // question mixes with the prompt under test.
            SourceTable source(m_dir, folder(), QStringLiteral("k,v|a,1||b,2"));
            SplitFileWindow window(&source.view, Settings());
            window.show();
            test.setup(window);
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            // The prompt's "Cancel" when it comes; else the split runs and closes the window.
            if (test.invalid)
                answers.button(QStringLiteral("Cancel"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(QStringLiteral("%1: %2").arg(test.name, answers.report())));
            if (test.invalid) {
                QVERIFY2(answers.seen().first().startsWith(
                             QStringLiteral("Your Split Settings Are Invalid; Proceeding Will Result In No "
                                            "Divisions For %1.")
                                 .arg(QLatin1String(test.invalid))),
                         test.name);
                // A cancelled prompt leaves the window open, while a case without a prompt runs to
                // its end and closes it. Checking both sides makes sure that the split really ran
                // in the valid cases.
                QVERIFY2(window.isVisible(), test.name);
            } else {
                QVERIFY2(answers.seen().isEmpty(), test.name);
                QVERIFY2(!window.isVisible(), test.name);
            }
        }
    }

    // Failures are named in a warning and write nothing.
    void failuresAreShown()
    {
        // No source table.
        {
            SplitFileWindow window(nullptr, Settings());
            QCOMPARE(window.windowTitle(), QStringLiteral("Split File - Untitled"));
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("OK"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            // The recorded text goes on with the buttons after the message. Including the bar in
            // the comparison therefore checks the end of the message as well as its beginning.
            QVERIFY(answers.seen().first().startsWith(QStringLiteral("No source table is available. |")));
        }
        // An untitled table and no folder: the planning's message.
        {
            TableView view;
            auto* model = new TableModel;
            view.setModel(model);
            model->insertRows(0, 4);
            SplitFileWindow window(&view, Settings());
            // The edit of an untitled table starts out with the home folder, so it has to be
            // overwritten to reach this failure. Blanks alone count as no folder.
            window.saveFolderEdit()->setText(QStringLiteral("  "));
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("OK"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith(QStringLiteral("No output folder was provided. |")));
        }
        // A folder that cannot be made (its parent is a file).
        {
            SourceTable source(m_dir, folder(), tenRows());
            SplitFileWindow window(&source.view, Settings());
            // A folder below data.csv cannot exist because data.csv is a regular file. Creating
            // the output folder fails before the first part, so both parts are listed as not
            // written and there is no "Written" list.
            window.saveFolderEdit()->setText(source.path + QStringLiteral("/out"));
            support::ModalAnswerer answers;
            answers.passProgressDialogs();
            answers.button(QStringLiteral("OK"));
            window.splitButton()->click();
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY2(answers.seen().first().startsWith(QStringLiteral("Unable to create output folder: %1/out\n\nNot written:\ndata - 1.csv\ndata - 2.csv |")
                                                         .arg(source.path)),
                     qPrintable(answers.seen().first()));
            QVERIFY(QFileInfo(source.path).isFile());
        }
    }

    // "Cancel" in the progress dialog stops the run without a message; the window stays.
    void cancelInProgressDialog()
    {
        QStringList rows{QStringLiteral("n,v")};
        for (int i = 1; i <= 150000; ++i)
            rows << QStringLiteral("%1,x").arg(i);
        SourceTable source(m_dir, folder(), rows.join(QLatin1Char('|')));
        SplitFileWindow window(&source.view, Settings());
        // 150000 rows in 1000 files give 150 rows and a header per file, hence the 151 lines
        // checked at the end. The many small files also leave many points at which the run can be
        // stopped.
        window.rowFileCountBox()->setValue(1000);
        window.show();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        QString cancelText;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, &window, [&] {
            // Each stage (planning, writing) has its dialog; every one is cancelled.
            ProgressDialog* dialog = window.progressDialog();
            if (!dialog)
                return;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                // The timer keeps firing while a dialog winds down. Skipping disabled buttons
                // avoids a second click on a dialog that is already cancelling.
                if (!button->isEnabled())
                    continue;
                button->click();
                // The label is read after the click on purpose: by then the button has changed
                // from its first text to "Cancelling...".
                cancelText = button->text();
            }
        });
        canceller.start(0);
        support::ModalAnswerer answers; // any message box is a failure
        answers.passProgressDialogs();
        window.splitButton()->click();
        canceller.stop();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(cancelText, QStringLiteral("Cancelling..."));
        QCOMPARE(open.count(), 0);
        QVERIFY(window.isVisible());
        // Besides staying open, the window must be ready for another split: the button works again
        // and no progress dialog is left.
        QVERIFY(window.splitButton()->isEnabled());
        QVERIFY(!window.progressDialog());
        const QDir out(QFileInfo(source.path).absolutePath() + QStringLiteral("/data split"));
        for (const QString& name : out.entryList(QDir::Files))
            QCOMPARE(support::readFile(out.filePath(name)).count('\n'), 151);
    }

    // The source table reloading while the split reads it: the split stops first (the worker
    // has left the table before its cells go), so only whole files stay and nothing opens.
    void reloadOfTheSourceStopsTheSplit()
    {
        QStringList rows{QStringLiteral("n,v")};
        for (int i = 1; i <= 150000; ++i)
            rows << QStringLiteral("%1,x").arg(i);
        SourceTable source(m_dir, folder(), rows.join(QLatin1Char('|')));
        SplitFileWindow window(&source.view, Settings());
        // As in the cancel test, this makes parts of 150 rows and a header. Small parts let a
        // stopped run leave some complete files, whose 151 lines can be checked.
        window.rowFileCountBox()->setValue(1000);
        window.show();
        QSignalSpy open(&window, &SplitFileWindow::openFilesRequestedSignal);
        bool reloaded = false;
        QTimer reloader;
        connect(&reloader, &QTimer::timeout, &window, [&] {
            if (reloaded || !window.isRunning())
                return;
            // Set before the load starts, so that a timer event handled during loadFile() cannot
            // start a second one. Only one reload takes place, and only while a split is running.
            reloaded = true;
            LoadRequest request;
            request.filePath = source.path;
            source.model->loadFile(request);
        });
        reloader.start(0);
        support::ModalAnswerer answers;
        answers.passProgressDialogs();
        window.splitButton()->click();
        reloader.stop();
        // Makes sure the reload did fall within the run. Had the split ended before the timer
        // fired, the checks below would pass without testing anything.
        QVERIFY(reloaded);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        // Either the split stopped (nothing opens, the window stays) or the table held back its
        // reload until the split ended; in both cases every file written is whole.
        QVERIFY(open.count() == 0 ? window.isVisible() : !window.isVisible());
        QCOMPARE(source.model->rowCountModel(), 150001);
        const QDir out(QFileInfo(source.path).absolutePath() + QStringLiteral("/data split"));
        for (const QString& name : out.entryList(QDir::Files))
            QCOMPARE(support::readFile(out.filePath(name)).count('\n'), 151);
    }

    // A table that was never saved has no folder or suffix to take over: the title says
    // "Untitled", the folder falls back to the home folder, and the request leaves the source path
    // and suffix empty.
    void noFileTitleAndFolder()
    {
        TableView view;
        view.setModel(new TableModel);
        SplitFileWindow window(&view, Settings());
        QCOMPARE(window.windowTitle(), QStringLiteral("Split File - Untitled"));
        QCOMPARE(window.saveFolderEdit()->text(), QDir::homePath());
        const SplitFileConfig config = window.buildConfig(false, false);
        QVERIFY(config.sourceFilePath.isEmpty() && config.sourceSuffix.isEmpty());
    }

    // Checks how the controls turn into the request, first with the defaults and then after
    // changes. buildConfig() reads the controls at the time of the call, so the request is built
    // again after the changes.
    void requestFromControls()
    {
        SourceTable source(m_dir, folder(), tenRows());
        SplitFileWindow window(&source.view, Settings());
        SplitFileConfig config = window.buildConfig(false, false);
        QVERIFY(config.rows.enabled && !config.columns.enabled);
        QCOMPARE(config.rows.fileCount, 2);
        QVERIFY(config.fileParams.inheritFromSource);
        QCOMPARE(config.fileParams.delimiter, QStringLiteral(","));
        QCOMPARE(config.naming.separator, QStringLiteral(" - "));
        QCOMPARE(config.naming.addedTextPosition, 1);
        QVERIFY(config.openFilesAfterSplit);

        // Changing a file parameter drops the inherited ones; the tab delimiter is a tab.
        const int tab = window.delimiterCombo()->findData(QStringLiteral("tab"));
        QVERIFY(tab >= 0);
        window.delimiterCombo()->setCurrentIndex(tab);
        QVERIFY(!window.inheritBox()->isChecked());
        // Ticking the box again does not bring the old delimiter back; the tab chosen before stays
        // selected and is what the next request carries.
        window.inheritBox()->setChecked(true);
        QCOMPARE(window.delimiterCombo()->currentIndex(), tab);
        // With true as the first argument the rows are left undivided whatever the controls say,
        // here although the default row split is still set.
        config = window.buildConfig(true, false);
        QVERIFY(!config.rows.enabled);
        // The combo stores the word "tab" as its data, while the request needs the character
        // itself.
        QCOMPARE(config.fileParams.delimiter, QStringLiteral("\t"));
        window.separatorCombo()->setCurrentIndex(5);
        QCOMPARE(window.buildConfig(false, false).naming.separator, QStringLiteral("(Enclosed In Parentheses)"));
    }

    // Under a language whose option names differ from the stored ones, the file parameters
    // show by their names in that language, and a choice made by its shown name reaches the
    // request.
    void parametersUnderTranslatedNames()
    {
        // The keys join the translation context and the English text with a bar. The catalogue is
        // made before the window, so the combos are filled with translated names, and it is a
        // named object so that it lives until the test ends.
        const FakeTranslator catalogue({{"Utilities|Delimiter Only", QStringLiteral("Лише роздільник")},
                                        {"Utilities|Record Separator", QStringLiteral("Роздільник записів")},
                                        {"Utilities|Windows-1251 (Cyrillic)", QStringLiteral("Windows-1251 (кирилиця)")}});
        SourceTable source(m_dir, folder(), tenRows());
        SplitFileWindow window(&source.view, Settings());
        const std::pair<QComboBox*, QString> choices[] = {
            {window.parsingCombo(), QStringLiteral("Лише роздільник")},
            {window.lineEndingCombo(), QStringLiteral("Роздільник записів")},
            {window.encodingCombo(), QStringLiteral("Windows-1251 (кирилиця)")}};
        for (const auto& [combo, shown] : choices) {
            const int index = combo->findText(shown);
            QVERIFY2(index >= 0, qPrintable(shown));
            combo->setCurrentIndex(index);
        }
        const SplitFileParams params = window.buildConfig(false, false).fileParams;
        QVERIFY(!params.inheritFromSource);
        // The choices were made by translated text but must arrive as the same enum values as in
        // English. Matching a choice by its English name would fail here.
        QCOMPARE(params.parsingStandard, ParsingStandard::DELIMITER_ONLY);
        QCOMPARE(params.lineEnding, LineEndingType::RECORD_SEPARATOR);
        QCOMPARE(params.encoding, EncodingType::WINDOWS_1251);
    }

    void rulesAndLabels()
    {
        SourceTable source(m_dir, folder(), tenRows());
        SplitFileWindow window(&source.view, Settings());
        QRadioButton* numbered = window.radio(QStringLiteral("numbered_radio"));
        QVERIFY(numbered->isChecked());
        // Naming by group needs a dimension that is split by groups. The default split by file
        // count has none, so the option starts out disabled.
        QVERIFY(!window.radio(QStringLiteral("by_group_radio"))->isEnabled());
        window.columnsGroup()->setChecked(true);
        const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
        // Reads the labels anew on each call, because they change when the column split is
        // switched on or off. With both dimensions active the labels name rows and columns; with
        // one active they do not.
        const auto texts = [&] {
            QStringList out;
            for (QRadioButton* r : window.findChildren<QRadioButton*>())
                out << r->text();
            return out;
        };
        QVERIFY(texts().contains(QStringLiteral("Number of Row Divisions")));
        QVERIFY(texts().contains(QStringLiteral("Number of Column Divisions")));
        QVERIFY(window.findChild<QRadioButton*>()->isVisibleTo(&window));
        window.columnsGroup()->setChecked(false);
        QVERIFY(!texts().contains(QStringLiteral("Number of Row Divisions")));

        // Groups with combined values: "By Row/Column Indexes" gives way to "By Group".
        window.radio(QStringLiteral("rows_mode_groups_radio"))->click();
        QVERIFY(window.radio(QStringLiteral("by_group_radio"))->isEnabled());
        // Index naming is chosen first so that it is the checked option when combined values make
        // it unavailable. The choice then has to move to group naming instead of staying on a
        // disabled button.
        window.radio(QStringLiteral("by_indexes_radio"))->click();
        window.buttonGroup(QStringLiteral("value_grouping"))->button(1)->click();
        QVERIFY(!window.radio(QStringLiteral("by_indexes_radio"))->isEnabled());
        QVERIFY(window.radio(QStringLiteral("by_group_radio"))->isChecked());

        // A click into the Regex edit chooses "Rule" and "Regex" and enables the edit.
        window.show();
        QVERIFY(!window.ruleEdit(2)->isEnabled());
        // The edit is still disabled when it is clicked, and a disabled Qt widget does not handle
        // mouse input itself. The window has to react in its place, choose both radio buttons and
        // enable this one edit.
        QTest::mouseClick(window.ruleEdit(2), Qt::LeftButton);
        QCOMPARE(window.buttonGroup(QStringLiteral("separator_condition"))->checkedId(), 1);
        QCOMPARE(window.buttonGroup(QStringLiteral("rule_kind"))->checkedId(), 2);
        QVERIFY(window.ruleEdit(2)->isEnabled());
        QVERIFY(!window.ruleEdit(0)->isEnabled());
    }

    // File count, rows per file and file size describe the same split, so setting one must update
    // the other two. The header is left out of the row count.
    void equalSplitValuesFollowEachOther()
    {
        QStringList rows{QStringLiteral("n")};
        for (int i = 1; i <= 100; ++i)
            rows << QString::number(i);
        SourceTable source(m_dir, folder(), rows.join(QLatin1Char('|')));
        QFile file(source.path);
        // Stretches the file to 2 MiB after the table was loaded. The table keeps its 100 data
        // rows, while the window, built afterwards, works with the new size; that gives round
        // numbers.
        QVERIFY(file.resize(2 * 1048576));
        SplitFileWindow window(&source.view, Settings());
        QCOMPARE(window.rowFileCountBox()->value(), 2);
        QCOMPARE(window.rowsPerFileBox()->value(), 50);
        QCOMPARE(window.fileSizeBox()->value(), 1.0);
        window.rowsPerFileBox()->setValue(3);
        // 100 rows at 3 per file need 33 full files and one more, so 34. The size follows from the
        // share of rows: 2 MiB * 3 / 100 = 0.06 MiB.
        QCOMPARE(window.rowFileCountBox()->value(), 34);
        QCOMPARE(window.fileSizeBox()->value(), 0.06);
        window.fileSizeBox()->setValue(0.5);
        // 2 MiB in parts of 0.5 MiB make 4 files, and 100 rows over 4 files make 25 each.
        QCOMPARE(window.rowFileCountBox()->value(), 4);
        QCOMPARE(window.rowsPerFileBox()->value(), 25);

        // Without a file 1000 rows count as 1 MiB, at least 1.
        TableView view;
        auto* model = new TableModel;
        view.setModel(model);
        model->insertRows(0, 5001);
        model->num_header_rows = 1;
        SplitFileWindow unsaved(&view, Settings());
        // A spin box signals only when its value changes. Going to 3 and back to 2 makes sure that
        // the size is computed anew even if 2 was already set.
        unsaved.rowFileCountBox()->setValue(3);
        unsaved.rowFileCountBox()->setValue(2);
        // 5001 rows less one header leave 5000, which count as 5 MiB; two files get 2.5 MiB each.
        QCOMPARE(unsaved.fileSizeBox()->value(), 2.5);
    }

    void groupColumnPicker()
    {
        // The header has "word" twice, to check which of the two a pick by name finds. The word
        // column mixes upper and lower case, and the prices are not in order, so the smallest and
        // largest have to be searched for.
        SourceTable source(m_dir, folder(), QStringLiteral("word,price,word|apple,3,a|Banana,250,b|kiwi,7,c"));
        SplitFileWindow window(&source.view, Settings());
        window.show();
        window.radio(QStringLiteral("rows_mode_groups_radio"))->click();
        QVERIFY(!window.radio(QStringLiteral("group_by_letter_radio"))->isEnabled());
        window.openColumnLauncher(true);
        QVERIFY(window.columnLauncher());
        // Escape closes the picker, not the window.
        QTest::keyClick(window.columnLauncher() ? static_cast<QWidget*>(window.columnLauncher()) : &window,
                        Qt::Key_Escape);
        // The picker may be removed only when the event loop runs again, so this check retries
        // instead of looking once.
        QTRY_VERIFY(!window.columnLauncher());
        QVERIFY(window.isVisible());

        // Letters: apple, Banana and kiwi span A to K.
        window.openColumnLauncher(true);
        window.onColumnLauncherSelected(QStringLiteral("word"));
        QCOMPARE(window.groupColumn(), 0); // the first of two columns of that name
        QCOMPARE(window.groupColumnEdit()->text(), QStringLiteral("0: word"));
        QVERIFY(!window.columnLauncher());
        QVERIFY(window.radio(QStringLiteral("group_by_letter_radio"))->isEnabled());
        QVERIFY(!window.radio(QStringLiteral("group_by_number_radio"))->isEnabled());
        window.letterDivisionsBox()->setValue(2);
        // A to K are 11 letters; in two divisions that takes 6 letters per group, rounded up so
        // that no letter is left over. "Banana" counts as B whatever its case.
        QCOMPARE(window.lettersPerGroupBox()->value(), 6);

        // Numbers 3 to 250: range 247, interval 10; letters give way.
        window.radio(QStringLiteral("group_by_letter_radio"))->click();
        window.openColumnLauncher(true);
        window.onColumnLauncherSelected(QStringLiteral("price"));
        QCOMPARE(window.groupColumn(), 1);
        QVERIFY(window.radio(QStringLiteral("group_by_number_radio"))->isEnabled());
        QVERIFY(!window.radio(QStringLiteral("group_by_letter_radio"))->isEnabled());
        QVERIFY(window.radio(QStringLiteral("group_by_value_radio"))->isChecked());
        QCOMPARE(window.intervalBox()->value(), 10.0);
        window.numericDivisionsBox()->setValue(13);
        // The range of 247 divided into 13 parts gives an interval of exactly 19.
        QCOMPARE(window.intervalBox()->value(), 19.0);
        // A name that no column has chooses nothing.
        window.onColumnLauncherSelected(QStringLiteral("nothing"));
        QCOMPARE(window.groupColumn(), 1);
    }

    void startLists()
    {
        QStringList rows{QStringLiteral("n")};
        for (int i = 1; i <= 40; ++i)
            rows << QString::number(i);
        SourceTable source(m_dir, folder(), rows.join(QLatin1Char('|')));
        SplitFileWindow window(&source.view, Settings());
        // The list is unordered, holds a duplicate and has a range written backwards. A range
        // counts only with its lower end, so "29 - 25" gives 25; sorted and without the second 20,
        // the starts are 20, 25 and 31.
        window.startRowsEdit()->setPlainText(QStringLiteral("31, 20, 29 - 25, 20"));
        QCOMPARE(window.parseStartRows().value(), (std::vector<int>{20, 25, 31}));
        window.startRowsEdit()->setPlainText(QStringLiteral("0"));
        QVERIFY(!window.parseStartRows()); // a header row
        // One bad entry rejects the whole list, although 5 alone would be valid. Row 0 is the
        // header and the 40 data rows end at 40, so 41 does not exist. Blanks separate entries
        // just as commas do.
        window.startRowsEdit()->setPlainText(QStringLiteral("5 41"));
        QVERIFY(!window.parseStartRows()); // past the end
        // Row 7 exists but cannot start a file while it is hidden, so the list fails even though
        // its numbers are in range.
        source.model->setHiddenRows({7}, true);
        window.startRowsEdit()->setPlainText(QStringLiteral("5 7"));
        QVERIFY(!window.parseStartRows()); // hidden

        // Columns as letters: C, E-G gives C and E; "3" is no letter.
        SourceTable wide(m_dir, folder(), QStringLiteral("a,b,c,d,e,f,g,h"), 1);
        Settings letters;
        letters.setBool(SettingId::RepresentColumnsAsLetters, true);
        SplitFileWindow lettered(&wide.view, letters);
        lettered.startColumnsEdit()->setPlainText(QStringLiteral("C, E-G"));
        // Letters are turned into indexes from 0: C is 2, and the range E-G counts with its first
        // column, E, which is 4.
        QCOMPARE(lettered.parseStartColumns().value(), (std::vector<int>{2, 4}));
        lettered.startColumnsEdit()->setPlainText(QStringLiteral("3"));
        QVERIFY(!lettered.parseStartColumns());

        // The selection's first columns: C to E and H give "C, H".
        wide.model->setSelectionWithMainCell(
            Range(0, 2, IndexModel),
            RangeVector({Range(0, 2, 0, 4, IndexModel), Range(7, RangeKind::Column, IndexModel)}));
        // Replaces the text left in the edit. Each selected block adds its first column only:
        // columns 2 to 4 give C, and the single column 7 gives H.
        lettered.fillStartColumnsFromSelection();
        QCOMPARE(lettered.startColumnsEdit()->toPlainText(), QStringLiteral("C, H"));
    }
};

// Provides main() with the QApplication that widgets need and runs the slots. The class is
// declared in a source file with Q_OBJECT, so the moc output has to be included after it; without
// that the meta-object code would be missing at link time.
QTEST_MAIN(TestSplitWindow)
#include "test_split_window.moc"
