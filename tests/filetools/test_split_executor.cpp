/*
 * Splits loaded tables into real files in a temporary directory and compares names, bytes and
 * result flags. The usual path is loadData, which writes and loads a source in a folder of its
 * own, then configFor, then SplitFileExecutor::execute, which plans the files and writes them into
 * a "data split" folder beside the source. Some tests stop after planning, change the plan or pass
 * their own sync step to writePlan, and the last ones run the same work through SplitFileWorker.
 * Progress callbacks double as the way to stop: returning false cancels the split.
 */
#include "filetools_helpers.h"

#include "core/TableFileWriter.h"
#include "filetools/SplitFileExecutor.h"
#include "filetools/SplitFileWorker.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>

using filetools_test::loadGrid;

namespace {

// "h,k|1,a|2,b|..." with n data rows.
QString numberedRows(int n)
{
    QStringList rows{QStringLiteral("h,k")};
    // The letters wrap after z: row 26 is "26,z" and row 27 is "27,a". The number in a row equals
    // its model row, as the header is row 0.
    for (int i = 1; i <= n; ++i)
        rows << QStringLiteral("%1,%2").arg(i).arg(QChar(u'a' + (i - 1) % 26));
    return rows.join(QLatin1Char('|'));
}

// The file names of the paths, in order.
QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out << QFileInfo(path).fileName();
    return out;
}

// Ends the last row with a line feed too, as the split files do: lines({"h,k"}) is "h,k\n".
QByteArray lines(const QStringList& rows) { return rows.join(QLatin1Char('\n')).toUtf8() + '\n'; }

// One row of the table in naming(). Unlike a case that touches only the row settings, set receives
// the whole config; expected holds the file names in plan order.
struct NamingCase
{
    const char* name;
    QString grid;
    std::function<void(SplitFileConfig&)> set;
    QStringList expected;
};

} // namespace

class TestSplitExecutor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the folders made by loadData, so that the "data split" folder of one source does not
    // meet that of another in the shared directory.
    int m_counter = 0;

    // A fresh folder holding "data.csv" with the grid, loaded with one header row and LF line ends.
    QString loadData(TableModel& model, const QString& grid, bool readOnly = false, const QString& name = "data.csv")
    {
        const QString folder = m_dir.filePath(QString::number(++m_counter));
        QDir().mkpath(folder);
        QByteArray bytes;
        for (const QString& row : grid.split(QLatin1Char('|')))
            bytes += row.toUtf8() + "\n";
        const QString path = QDir(folder).filePath(name);
        // An empty path tells the caller that the source could not be written or loaded.
        if (!support::writeFile(path, bytes) || !modeltest::loadAndWait(model, path, false, readOnly))
            return QString();
        model.num_header_rows = 1;
        // Split files inherit the line ending of the model, so it is fixed here to match what
        // lines() builds.
        model.setLineEnding(LineEndingType::LF);
        return path;
    }

    // Sets the path, which gives the base name and the default output folder, and the suffix,
    // which gives the extension. Everything else keeps its default: rows in two files, formats
    // inherited, existing files overwritten.
    static SplitFileConfig configFor(const QString& path)
    {
        SplitFileConfig config;
        config.sourceFilePath = path;
        config.sourceSuffix = QFileInfo(path).suffix();
        return config;
    }

private slots:
    void defaultRequest()
    {
        // Two files of 5 data rows, each starting with the header row, in "data split".
        for (const bool readOnly : {false, true}) {
            // A read-only table and a loaded one have to give the same files.
            TableModel model;
            const QString path = loadData(model, numberedRows(10), readOnly);
            // The empty last argument is the progress callback: a split without one runs to its
            // end.
            const SplitFileResult result = SplitFileExecutor::execute(&model, configFor(path), {});
            QVERIFY2(result.errorMessage.isEmpty(), qPrintable(result.errorMessage));
            const QString folder = QFileInfo(path).absoluteDir().filePath(QStringLiteral("data split"));
            QCOMPARE(result.outputFiles, (QStringList{QDir(folder).filePath(QStringLiteral("data - 1.csv")),
                                                      QDir(folder).filePath(QStringLiteral("data - 2.csv"))}));
            QCOMPARE(support::readFile(result.outputFiles[0]), lines({"h,k", "1,a", "2,b", "3,c", "4,d", "5,e"}));
            QCOMPARE(support::readFile(result.outputFiles[1]), lines({"h,k", "6,f", "7,g", "8,h", "9,i", "10,j"}));
            QVERIFY(!result.canceled && !result.rowsNotDivided && !result.columnsNotDivided);
        }
    }

    void headerRowsOnlyAndHeaderColumns()
    {
        TableModel headersOnly;
        const QString path = loadData(headersOnly, QStringLiteral("h,k"));
        // No data rows still make one group, an empty one, so a single file with just the header
        // row is written.
        const SplitFileResult one = SplitFileExecutor::execute(&headersOnly, configFor(path), {});
        QCOMPARE(names(one.outputFiles), QStringList{QStringLiteral("data - 1.csv")});
        QCOMPARE(support::readFile(one.outputFiles[0]), lines({"h,k"}));

        // One header column, columns in two groups, rows whole: both files start with it.
        TableModel model;
        const QString wide = loadData(model, QStringLiteral("k,a,b|1,2,3|4,5,6"));
        model.num_header_cols = 1;
        SplitFileConfig config = configFor(wide);
        // With rows switched off each file gets all rows. The two columns after the header column
        // are shared between the default two files, one each.
        config.rows.enabled = false;
        config.columns.enabled = true;
        const SplitFileResult two = SplitFileExecutor::execute(&model, config, {});
        QCOMPARE(names(two.outputFiles), (QStringList{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")}));
        QCOMPARE(support::readFile(two.outputFiles[0]), lines({"k,a", "1,2", "4,5"}));
        QCOMPARE(support::readFile(two.outputFiles[1]), lines({"k,b", "1,3", "4,6"}));
    }

    // The names of every naming scheme, placement and separator, and the clashes between them.
    void naming()
    {
        const std::vector<NamingCase> cases = {
            {"in parentheses, suffix", numberedRows(2),
             [](SplitFileConfig& c) { c.naming.separator = QStringLiteral("(Enclosed In Parentheses)"); },
             {"data(1).csv", "data(2).csv"}},
            {"(Space)", numberedRows(2), [](SplitFileConfig& c) { c.naming.separator = QStringLiteral(" (space) "); },
             {"data 1.csv", "data 2.csv"}},
            {"prefix", numberedRows(2), [](SplitFileConfig& c) { c.naming.addedTextPosition = 0; },
             {"1 - data.csv", "2 - data.csv"}},
            {"other separator as typed", numberedRows(2), [](SplitFileConfig& c) { c.naming.separator = "_"; },
             {"data_1.csv", "data_2.csv"}},
            {"by group: a separator in a value", QStringLiteral("h,k|a/b,1|c,2"),
             [](SplitFileConfig& c) {
                 // Mode 1 with scheme 1 names each file after the value of its group. The slash in
                 // "a/b" would start a subfolder, so it becomes an underscore.
                 c.rows.mode = 1;
                 c.rows.groupColumn = 0;
                 c.naming.scheme = 1;
             },
             {"data - a_b.csv", "data - c.csv"}},
            {"by group: names differing in case", QStringLiteral("h,k|X,1|x,2"),
             [](SplitFileConfig& c) {
                 // "X" and "x" are two groups, but their names would be one file on a file system
                 // that ignores case, so the second gets a number.
                 c.rows.mode = 1;
                 c.rows.groupColumn = 0;
                 c.naming.scheme = 1;
             },
             {"data - X.csv", "data - x (1).csv"}},
            {"by group, only columns divided: one label twice", QStringLiteral("a,b|1,2"),
             [](SplitFileConfig& c) {
                 // The label comes from the rows, and undivided rows are one group labelled "1".
                 // Both column groups therefore ask for the same name, and the second is numbered.
                 c.rows.enabled = false;
                 c.columns.enabled = true;
                 c.naming.scheme = 1;
             },
             {"data - 1.csv", "data - 1 (1).csv"}},
            {"by group with columns: label and column number", QStringLiteral("h,k|a,1"),
             [](SplitFileConfig& c) {
                 c.rows.mode = 1;
                 c.rows.groupColumn = 0;
                 // Two columns without a header column give two column groups, so their number is
                 // added to the row label.
                 c.columns.enabled = true;
                 c.naming.scheme = 1;
             },
             {"data - a 1.csv", "data - a 2.csv"}},
            {"numbered row-wise", numberedRows(4),
             [](SplitFileConfig& c) { c.columns.enabled = true; },
             {"data - 1.csv", "data - 2.csv", "data - 3.csv", "data - 4.csv"}},
            {"numbered column-wise", numberedRows(4),
             [](SplitFileConfig& c) {
                 c.columns.enabled = true;
                 // Files are still listed row by row; only the numbers run down the columns. The
                 // first row block gets 1 and 3, the second 2 and 4.
                 c.naming.numberingOrder = 1;
             },
             {"data - 1.csv", "data - 3.csv", "data - 2.csv", "data - 4.csv"}},
            {"indexes of rows and columns", numberedRows(4),
             [](SplitFileConfig& c) {
                 c.columns.enabled = true;
                 // Scheme 2 names a file by its first and last row and column. Columns count from
                 // 0 and so do rows, but the header takes row 0, so the first data row is 1.
                 c.naming.scheme = 2;
             },
             {"data - R1-2, C0-0.csv", "data - R1-2, C1-1.csv", "data - R3-4, C0-0.csv", "data - R3-4, C1-1.csv"}},
            {"indexes with column letters", QStringLiteral("a,b,c,d|1,2,3,4"),
             [](SplitFileConfig& c) {
                 c.rows.enabled = false;
                 c.columns.enabled = true;
                 // Columns 0-1 and 2-3 are shown as A-B and C-D. The undivided rows add nothing to
                 // the name.
                 c.columnsAsLetters = true;
                 c.naming.scheme = 2;
             },
             {"data - A-B.csv", "data - C-D.csv"}},
            {"neither divided", numberedRows(2), [](SplitFileConfig& c) { c.rows.enabled = false; },
             {"data - 1.csv"}},
        };
        for (const NamingCase& c : cases) {
            TableModel model;
            const QString path = loadData(model, c.grid);
            SplitFileConfig config = configFor(path);
            c.set(config);
            // Only the plan is made; the names follow from the table and the config.
            const SplitFileResult result = SplitFileExecutor::planOutputFiles(&model, config);
            QVERIFY2(result.errorMessage.isEmpty(), c.name);
            QCOMPARE(names(result.outputFiles), c.expected);
        }
    }

    void existingFiles()
    {
        TableModel model;
        const QString path = loadData(model, numberedRows(2));
        const QDir folder(QFileInfo(path).absoluteDir().filePath(QStringLiteral("data split")));
        // The output folder is made in advance so that it already holds a file with the first
        // planned name.
        QVERIFY(QDir().mkpath(folder.path()));
        QVERIFY(support::writeFile(folder.filePath(QStringLiteral("data - 1.csv")), "old\n"));
        SplitFileConfig config = configFor(path);

        // Planning writes nothing.
        QCOMPARE(names(SplitFileExecutor::planOutputFiles(&model, config).outputFiles),
                 (QStringList{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")}));
        QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("data - 1.csv")});

        // Action 1 keeps existing files and looks for a free name. Only the first name is taken,
        // so only that one gets "(1)".
        config.existingFileAction = 1;
        const SplitFileResult numbered = SplitFileExecutor::execute(&model, config, {});
        QCOMPARE(names(numbered.outputFiles),
                 (QStringList{QStringLiteral("data - 1 (1).csv"), QStringLiteral("data - 2.csv")}));
        // The file that was in the way is untouched.
        QCOMPARE(support::readFile(folder.filePath(QStringLiteral("data - 1.csv"))), QByteArray("old\n"));

        // Action 0 replaces. By now both plain names exist, the second from the run above, and
        // both are written again.
        config.existingFileAction = 0;
        const SplitFileResult over = SplitFileExecutor::execute(&model, config, {});
        QCOMPARE(names(over.outputFiles), (QStringList{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")}));
        QCOMPARE(support::readFile(folder.filePath(QStringLiteral("data - 1.csv"))), lines({"h,k", "1,a"}));
    }

    void outsideTextStaysOneName()
    {
        // A 300-character value and one holding a control character give valid, distinct
        // names inside the folder, and the split completes.
        TableModel model;
        // This character takes two bytes in UTF-8, so the value is 600 bytes long. Common file
        // systems limit a name to 255 bytes, not characters, which is why the check below measures
        // the encoded name.
        const QString longValue(300, QChar(0xE9));
        const QString path = loadData(model, QStringLiteral("h,k|%1,1|a\u0007b,2|../../up,3").arg(longValue));
        SplitFileConfig config = configFor(path);
        config.rows.mode = 1;
        config.rows.groupColumn = 0;
        config.naming.scheme = 1;
        const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
        QVERIFY2(result.errorMessage.isEmpty(), qPrintable(result.errorMessage));
        QCOMPARE(result.outputFiles.size(), 3);
        const QString folder = QFileInfo(result.outputFiles[0]).absolutePath();
        for (const QString& file : result.outputFiles) {
            const QString name = QFileInfo(file).fileName();
            // All files share one folder, so the value "../../up" has not led out of it.
            QVERIFY(QFileInfo(file).absolutePath() == folder);
            QVERIFY(name.toUtf8().size() <= 255);
            for (const QChar c : name)
                QVERIFY(c.unicode() >= 0x20 && c.unicode() != 0x7F);
            QVERIFY(QFileInfo::exists(file));
        }
        QCOMPARE(QFileInfo(result.outputFiles[1]).fileName(), QStringLiteral("data - a_b.csv"));
        // The slashes are replaced and the dots stay: without separators they are ordinary
        // characters in a longer name.
        QCOMPARE(QFileInfo(result.outputFiles[2]).fileName(), QStringLiteral(".._.._up.csv").prepend("data - "));
        // Tabs and line breaks count as spaces, runs of spaces shrink to one and the ends are
        // trimmed, while ':' and '?' each become an underscore.
        QCOMPARE(SplitFileExecutor::sanitizeFileName(QStringLiteral("  a\tb\n c:?  ")), QStringLiteral("a b c__"));
        // A name that is only dots or blank cannot name a file, so a fixed word stands in for it.
        QCOMPARE(SplitFileExecutor::sanitizeFileName(QStringLiteral("..")), QStringLiteral("split"));
        QCOMPARE(SplitFileExecutor::sanitizeFileName(QStringLiteral(" ")), QStringLiteral("split"));
    }

    void foldersAndExtensions()
    {
        TableModel model;
        const QString path = loadData(model, numberedRows(2), false, QStringLiteral("report.tsv"));

        // No file and no folder.
        SplitFileConfig config;
        // Without a source path there is no place to derive a default folder from.
        QCOMPARE(SplitFileExecutor::execute(&model, config, {}).errorMessage,
                 QStringLiteral("No output folder was provided."));
        // The missing table is reported first, although this config lacks a folder as well.
        QCOMPARE(SplitFileExecutor::execute(nullptr, config, {}).errorMessage,
                 QStringLiteral("No source table to split."));

        // No file but a folder: "split - n.csv".
        config.outputFolder = QFileInfo(path).absolutePath() + QStringLiteral("/out");
        // Without a source path the base name is "split" and the extension csv. The folder "out"
        // does not exist yet; the split creates it.
        QCOMPARE(names(SplitFileExecutor::execute(&model, config, {}).outputFiles),
                 (QStringList{QStringLiteral("split - 1.csv"), QStringLiteral("split - 2.csv")}));

        // The source's suffix when the request has none.
        config.sourceFilePath = path;
        // The config's own suffix is still empty here, so the extension is taken from the path.
        QCOMPARE(names(SplitFileExecutor::planOutputFiles(&model, config).outputFiles),
                 (QStringList{QStringLiteral("report - 1.tsv"), QStringLiteral("report - 2.tsv")}));

        // A folder below a file cannot be made.
        config.outputFolder = path + QStringLiteral("/below");
        QCOMPARE(SplitFileExecutor::execute(&model, config, {}).errorMessage,
                 QStringLiteral("Unable to create output folder: %1").arg(config.outputFolder));

        // The default folder: a file in the way takes a number, a folder is used.
        const QString base = QFileInfo(path).absolutePath();
        QCOMPARE(SplitFileExecutor::defaultOutputFolder(path), base + QStringLiteral("/report split"));
        QVERIFY(support::writeFile(base + QStringLiteral("/report split"), "x"));
        QVERIFY(support::writeFile(base + QStringLiteral("/report split 1"), "x"));
        // Both "report split" and "report split 1" are plain files now, so the search goes on to
        // 2.
        QCOMPARE(SplitFileExecutor::defaultOutputFolder(path), base + QStringLiteral("/report split 2"));
        // The file ".csv" has an empty base name; the folder is then just "split", with no leading
        // space.
        QCOMPARE(SplitFileExecutor::defaultOutputFolder(base + QStringLiteral("/.csv")), base + QStringLiteral("/split"));
        // An empty path gives an empty folder, the case in which execute asks for one.
        QVERIFY(SplitFileExecutor::defaultOutputFolder(QString()).isEmpty());
    }

    void cancelKeepsFinishedFiles()
    {
        TableModel model;
        const QString path = loadData(model, numberedRows(50));
        SplitFileConfig config = configFor(path);
        // 50 rows in 5 files, 10 rows each. The row count is small enough for the files to be
        // written one after another, so progress tells which file is in hand.
        config.rows.fileCount = 5;
        // The third of five files is written over [0.43, 0.62].
        const SplitFileResult result =
            SplitFileExecutor::execute(&model, config, [](float p) { return p < 0.5f; });
        QVERIFY(result.canceled);
        QCOMPARE(result.errorMessage, QStringLiteral("Split canceled."));
        // The third file was under way when the stop came; it is neither listed nor left in the
        // folder, while the two finished before it stay.
        QCOMPARE(names(result.outputFiles), (QStringList{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")}));
        const QDir folder(QFileInfo(result.outputFiles[0]).absolutePath());
        QCOMPARE(folder.entryList(QDir::Files),
                 (QStringList{QStringLiteral("data - 1.csv"), QStringLiteral("data - 2.csv")}));

        // A stop asked just as the first file is complete: that file is written and listed.
        for (const QString& name : folder.entryList(QDir::Files))
            QVERIFY(QDir(folder).remove(name));
        // From the range of the third file, each file takes about 0.19 after a start of about
        // 0.05, so the first ends near 0.24. Stopping at 0.235 therefore hits its very end.
        const SplitFileResult atEnd =
            SplitFileExecutor::execute(&model, config, [](float p) { return p < 0.235f; });
        QVERIFY(atEnd.canceled);
        QCOMPARE(names(atEnd.outputFiles), QStringList{QStringLiteral("data - 1.csv")});
        QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("data - 1.csv")});

        // Stopped before anything: nothing written.
        const SplitFileResult early = SplitFileExecutor::execute(&model, config, [](float) { return false; });
        // The first progress call already refuses, so the run ends before any file is begun.
        QVERIFY(early.canceled);
        QVERIFY(early.outputFiles.isEmpty());
    }

    void failedWriteNamesWrittenFiles()
    {
        TableModel model;
        const QString path = loadData(model, numberedRows(4));
        const QDir folder(QFileInfo(path).absoluteDir().filePath(QStringLiteral("data split")));
        // A folder where the second file goes.
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("data - 2.csv"))));
        const SplitFileResult result = SplitFileExecutor::execute(&model, configFor(path), {});
        QCOMPARE(result.errorMessage,
                 QStringLiteral("Failed to write split file: %1").arg(folder.filePath(QStringLiteral("data - 2.csv"))));
        // The result carries both the error and the files written before it, so a caller can tell
        // what is on disk.
        QCOMPARE(names(result.outputFiles), QStringList{QStringLiteral("data - 1.csv")});
        QVERIFY(!result.canceled);
    }

    // A large split writes its files side by side: the same bytes, the written files listed in
    // plan order, and after a stop only whole files on disk.
    void largeSplitWritesFilesSideBySide()
    {
        // Just above the row count from which files are written concurrently, with enough extra
        // rows to fill five files.
        const int rows = int(SplitFileExecutor::concurrentRows) + 4000;
        TableModel model;
        const QString path = loadData(model, numberedRows(rows));
        SplitFileConfig config = configFor(path);
        config.rows.fileCount = 5;
        const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
        QVERIFY2(result.errorMessage.isEmpty(), qPrintable(result.errorMessage));
        QCOMPARE(result.outputFiles.size(), 5);
        QByteArray all;
        for (const QString& file : result.outputFiles) {
            const QByteArray bytes = support::readFile(file);
            QVERIFY(bytes.startsWith("h,k\n"));
            // Drops the 4 bytes of "h,k\n". The data parts joined in list order, under one header,
            // must give the source file again, which proves both the order and that no row is lost
            // or doubled.
            all += bytes.mid(4);
        }
        QCOMPARE(QByteArray("h,k\n") + all, support::readFile(path));

        // A stop once the files are being written: every listed file is whole, and nothing else
        // (no part of a file) is left in the folder.
        QDir folder(QFileInfo(result.outputFiles[0]).absolutePath());
        for (const QString& name : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(name));
        // Counts the progress calls, so that the stop falls after planning whatever the progress
        // values are.
        int calls = 0;
        const SplitFileResult stopped = SplitFileExecutor::execute(&model, config, [&calls](float) {
            return ++calls <= 2; // the start and the end of planning
        });
        QVERIFY(stopped.canceled);
        QCOMPARE(stopped.errorMessage, QStringLiteral("Split canceled."));
        // The folder lists names in alphabetical order, which for the single digits 1 to 5 is also
        // plan order.
        QCOMPARE(folder.entryList(QDir::Files), names(stopped.outputFiles));
        // The rows per file, rounded up: adding 4 before dividing by 5 does the rounding.
        const int step = (rows + 4) / 5;
        for (const QString& file : stopped.outputFiles) {
            // Which files were complete at the stop is not fixed, so the position of each is
            // looked up in the full run; it gives the rows the file must hold.
            const int i = int(result.outputFiles.indexOf(file));
            // One line for the header, then a full step, or what is left for the last file.
            QCOMPARE(int(support::readFile(file).count('\n')), 1 + std::min(step, rows - i * step));
        }

        // A file that cannot be written: the others are listed, the failure is named.
        for (const QString& name : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(name));
        // As above, a directory takes the place of one file, here the third of five.
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("data - 3.csv"))));
        const SplitFileResult failed = SplitFileExecutor::execute(&model, config, {});
        QCOMPARE(failed.errorMessage,
                 QStringLiteral("Failed to write split file: %1").arg(folder.filePath(QStringLiteral("data - 3.csv"))));
        // A failure also ends the remaining work, but it is not reported as a cancel.
        QVERIFY(!failed.canceled);
        QVERIFY(!failed.outputFiles.contains(folder.filePath(QStringLiteral("data - 3.csv"))));
        // Files written before the failure was seen stay; files in progress end unwritten.
        for (const QString& name : folder.entryList(QDir::Files))
            QVERIFY(failed.outputFiles.contains(folder.filePath(name)));
    }

    void hiddenLinesAreNotWritten()
    {
        TableModel model;
        const QString path = loadData(model, QStringLiteral("h,x,k|1,x,a|2,x,b|3,x,c|4,x,d"));
        // Hides the second data row and the middle column. Three visible data rows in two files
        // are 2 and 1.
        model.setHiddenRows({2}, true);
        model.setHiddenCols({1}, true);
        SplitFileConfig config = configFor(path);
        // Names by index show which numbering is used: that of the source rows, with the hidden
        // one counted.
        config.naming.scheme = 2;
        const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
        // Model rows 1 (raw 1), 2 (raw 3) | 3 (raw 4): header numbers count the hidden row.
        QCOMPARE(names(result.outputFiles),
                 (QStringList{QStringLiteral("data - R1-3.csv"), QStringLiteral("data - R4-4.csv")}));
        // The hidden column is missing from the header row as well as from the data rows.
        QCOMPARE(support::readFile(result.outputFiles[0]), lines({"h,k", "1,a", "3,c"}));
        QCOMPARE(support::readFile(result.outputFiles[1]), lines({"h,k", "4,d"}));
    }

    void fileParameters()
    {
        // Inherited: a tab-delimited UTF-8 file with a byte-order mark and CR LF.
        TableModel tsv;
        const QString folder = m_dir.filePath(QStringLiteral("params"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/t.tsv");
        // The first three bytes are the UTF-8 byte-order mark. The comma in "a,b" is plain text in
        // a file delimited by tabs.
        QVERIFY(support::writeFile(path, "\xEF\xBB\xBFh\tk\r\n1\ta,b\r\n2\t\xC3\xA9\r\n"));
        QVERIFY(modeltest::loadAndWait(tsv, path, false, false, QStringLiteral("\t")));
        tsv.num_header_rows = 1;
        SplitFileConfig config = configFor(path);
        const SplitFileResult inherited = SplitFileExecutor::execute(&tsv, config, {});
        // Each part is a complete file of its own: it starts with the mark and the header row and
        // keeps CR LF.
        QCOMPARE(support::readFile(inherited.outputFiles[0]), QByteArray("\xEF\xBB\xBFh\tk\r\n1\ta,b\r\n"));
        QCOMPARE(support::readFile(inherited.outputFiles[1]), QByteArray("\xEF\xBB\xBFh\tk\r\n2\t\xC3\xA9\r\n"));

        // Chosen: ";", ISO 8859-1, LF, all quotes.
        config.fileParams.inheritFromSource = false;
        config.fileParams.delimiter = QStringLiteral(";");
        config.fileParams.encoding = EncodingType::ISO_8859_1;
        config.fileParams.lineEnding = LineEndingType::LF;
        config.fileParams.parsingStandard = ParsingStandard::ALL_QUOTES;
        const SplitFileResult chosen = SplitFileExecutor::execute(&tsv, config, {});
        QCOMPARE(support::readFile(chosen.outputFiles[0]), QByteArray("\"h\";\"k\"\n\"1\";\"a,b\"\n"));
        // The same letter that took two bytes in UTF-8 is the single byte E9 in this encoding, and
        // there is no mark.
        QCOMPARE(support::readFile(chosen.outputFiles[1]), QByteArray("\"h\";\"k\"\n\"2\";\"\xE9\"\n"));

        // An empty chosen delimiter takes the source's.
        config.fileParams.delimiter.clear();
        config.fileParams.parsingStandard = ParsingStandard::RFC_4180;
        config.fileParams.encoding = EncodingType::UTF8;
        const SplitFileResult fallback = SplitFileExecutor::execute(&tsv, config, {});
        QCOMPARE(support::readFile(fallback.outputFiles[0]), QByteArray("h\tk\n1\ta,b\n"));
    }

    // Unchanged rows in the source's own format come out as the source wrote them: quoted
    // delimiters, doubled quotes, a line break inside a cell, empty cells, CR LF and the mark,
    // from a loaded table (cells read in place) and from one opened read-only.
    void unchangedRowsKeepTheSourceBytes()
    {
        const QByteArray header = "\xEF\xBB\xBFid,text,more\r\n";
        // Two rows, not three: the CR LF between "line" and "break" lies inside a quoted cell, so
        // the row count per file must come from the parsed table, not from line breaks.
        const QByteArray first = "1,\"a,b\",\"say \"\"hi\"\"\"\r\n2,\"line\r\nbreak\",\xC3\xA9\r\n";
        const QByteArray second = "3,,x\r\n4,plain,\r\n";
        for (const bool readOnly : {false, true}) {
            // One folder for each way of opening, bytes0 and bytes1, so that the second run starts
            // without the first one's output.
            const QString folder = m_dir.filePath(QStringLiteral("bytes%1").arg(readOnly));
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/q.csv");
            QVERIFY(support::writeFile(path, header + first + second));
            TableModel model;
            QVERIFY(modeltest::loadAndWait(model, path, false, readOnly));
            model.num_header_rows = 1;
            SplitFileConfig config = configFor(path);
            config.rows.equalSplitKind = 1;
            // Four data rows in twos, so that the cut falls exactly between the two expected
            // blocks.
            config.rows.rowsPerFile = 2;
            const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
            QVERIFY2(result.errorMessage.isEmpty(), qPrintable(result.errorMessage));
            QCOMPARE(result.outputFiles.size(), 2);
            // The header constant includes the byte-order mark, so this also checks that every
            // part starts with it.
            QCOMPARE(support::readFile(result.outputFiles[0]), header + first);
            QCOMPARE(support::readFile(result.outputFiles[1]), header + second);
        }
    }

    // Rows are copied whole when none of their bytes needs quotes and cell by cell otherwise:
    // a byte that forces quotes anywhere in a long cell or late in a long row, a quote that
    // starts a cell, a short row (filled out) and empty cells come out as a save of the table in that
    // format writes them, under RFC 4180 (inherited) and sparse quotes (chosen).
    void quotingMatchesASave()
    {
        // One row for each situation: all plain, a doubled quote after many bytes, a delimiter
        // late in the row, a line break in a cell, a quote at the start or the middle of a cell,
        // one cell instead of three, and empty cells.
        const QByteArray bytes = "h,k,l\n"
                                 "plain,row,of cells longer than sixteen bytes\n"
                                 "\"aaaaaaaaaaaaaaaaaaaa\"\"b\",x,y\n"
                                 "x,bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb,\"ccccccccccccccccccccccccccccccccc,d\"\n"
                                 "\"eeeeeeeeeeeeeeeeeeeeee\nf\",g,h\n"
                                 "\"\"\"q at start\",\"mid\"\"dle\",z\n"
                                 "only\n"
                                 ",,\n"
                                 "1,2,3\n";
        for (const ParsingStandard standard : {ParsingStandard::RFC_4180, ParsingStandard::SPARSE_QUOTES}) {
            const QString folder = m_dir.filePath(QStringLiteral("quoting%1").arg(int(standard)));
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/q.csv");
            QVERIFY(support::writeFile(path, bytes));
            TableModel model;
            QVERIFY(modeltest::loadAndWait(model, path, false, false));
            model.num_header_rows = 1;
            model.setLineEnding(LineEndingType::LF);
            SplitFileConfig config = configFor(path);
            // With rows undivided there is one file holding the entire table, which can be
            // compared directly with a save.
            config.rows.enabled = false;
            // RFC 4180 is tested through inheritance. For the other standard nothing is inherited,
            // so the remaining values are copied from the model and the quoting is the only
            // difference.
            if (standard != ParsingStandard::RFC_4180) {
                config.fileParams.inheritFromSource = false;
                config.fileParams.delimiter = QStringLiteral(",");
                config.fileParams.encoding = model.getEncoding();
                config.fileParams.lineEnding = model.getLineEnding();
                config.fileParams.parsingStandard = standard;
            }
            const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
            QVERIFY2(result.errorMessage.isEmpty(), qPrintable(result.errorMessage));
            QCOMPARE(result.outputFiles.size(), 1);

            // A second model loads the same source and saves it in the same format; its output is
            // the expected text, so no quoting rule is written out in this test.
            TableModel saved;
            QVERIFY(modeltest::loadAndWait(saved, path, false, false));
            saved.setParsingStandard(standard);
            saved.setLineEnding(LineEndingType::LF);
            const QString savedPath = folder + QStringLiteral("/saved.csv");
            QVERIFY(saved.saveFileAs(savedPath, false, false));
            const QByteArray expected = support::readFile(savedPath);
            QCOMPARE(support::readFile(result.outputFiles[0]), expected);
        }
    }

    // A part whose sync fails is a failed part: named in the error, not listed, and left
    // neither under its name nor as a staging file; every file left in the folder is listed
    // and whole. Parts handed on before it (one by one) are listed. Written one by one (also
    // more parts than are kept open at once) and side by side.
    void failedSyncIsAFailedPart()
    {
        // The failing index counts from 0. The sideBySide flag only selects what is checked; the
        // row count decides how the files are written.
        struct Case
        {
            const char* name;
            int rows;
            int files;
            int failing;
            bool sideBySide;
        };
        // More rows than the limit for concurrent writing, but only just, to keep the test small.
        const int large = int(SplitFileExecutor::concurrentRows) + 30;
        const std::vector<Case> cases = {
            {"one by one", 30, 3, 1, false},
            {"more parts than kept open", 40, 40, 35, false},
            {"side by side", large, 3, 1, true},
        };
        for (const Case& c : cases) {
            TableModel model;
            const QString path = loadData(model, numberedRows(c.rows));
            SplitFileConfig config = configFor(path);
            config.rows.fileCount = c.files;
            // The plan is made separately, so the path of the failing part is known before writing
            // begins.
            const SplitPlan plan = SplitFileExecutor::buildPlan(&model, config, true);
            QVERIFY2(plan.errorMessage.isEmpty(), c.name);
            QCOMPARE(int(plan.files.size()), c.files);
            const QString failing = plan.files[std::size_t(c.failing)].filePath;
            SplitFileResult result;
            // Stands in for the sync step of each file. It reports failure for one target without
            // syncing it and does the real sync for the rest.
            SplitFileExecutor::writePlan(&model, config, plan, {}, result, [&failing](TableFileWriter& file) {
                return file.targetPath() != failing && file.sync();
            });
            QVERIFY2(!result.canceled, c.name);
            QCOMPARE(result.errorMessage, QStringLiteral("Failed to write split file: %1").arg(failing));
            QVERIFY2(!result.outputFiles.contains(failing), c.name);
            // Only when files are written one by one is it certain that the parts before the
            // failing one were handed on.
            if (!c.sideBySide)
                for (int i = 0; i < c.failing; ++i)
                    QVERIFY2(result.outputFiles.contains(plan.files[std::size_t(i)].filePath), c.name);
            const QDir folder(plan.outputFolder);
            // Hidden files are included, so a staging file left behind would show up as an extra
            // name.
            QStringList onDisk = folder.entryList(QDir::Files | QDir::Hidden);
            QStringList listed = names(result.outputFiles);
            // Plan order and name order differ from ten files on ("data - 10" sorts before "data -
            // 2"), so both lists are sorted first.
            onDisk.sort();
            listed.sort();
            QCOMPARE(onDisk, listed);
            // Rows per file, rounded up: 30 rows in 3 files are 10 each, 40 rows in 40 files one
            // each.
            const int step = (c.rows + c.files - 1) / c.files;
            for (const QString& file : result.outputFiles) {
                int i = 0;
                // Finds the file's place in the plan; the search ends because the listed files
                // come from that plan.
                while (plan.files[std::size_t(i)].filePath != file)
                    ++i;
                QCOMPARE(int(support::readFile(file).count('\n')), 1 + std::min(step, c.rows - i * step));
            }
        }
    }

    // A table opened read-only is read by the worker while the interface thread reads it too.
    void readOnlySourceReadFromTwoThreads()
    {
        // Declared before the thread and used by the worker through a pointer, so it must stay
        // alive until the thread has been waited for.
        TableModel model;
        const QString path = loadData(model, numberedRows(3000), true);
        SplitFileConfig config = configFor(path);
        config.rows.fileCount = 3;
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        QThread thread;
        auto* worker = new SplitFileWorker(flag, mutex);
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        // The config and the result travel between threads as queued arguments, which needs their
        // types registered before the call below.
        registerSplitFileMetaTypes();
        QSignalSpy finished(worker, &SplitFileWorker::finishedSignal);
        // The config is copied into the queued call, while the table is passed as a pointer and so
        // is read by both threads at once.
        QMetaObject::invokeMethod(worker, "executeSplit", Qt::QueuedConnection, Q_ARG(TableModel*, &model),
                                  Q_ARG(SplitFileConfig, config));
        int reads = 0;
        bool consistent = true;
        while (finished.isEmpty()) {
            // Walks over data rows 1 to 3000 again and again; row 0 is the header.
            const int row = 1 + reads % 3000;
            // A mismatch is only remembered here. A failing QVERIFY would return from the test at
            // once and destroy the thread and the table while the worker still uses them.
            consistent = consistent && model.data(model.index(row, 0)).toString() == QString::number(row);
            ++reads;
            // Keeps this thread's events moving during the split, as an interface thread would.
            QCoreApplication::processEvents();
        }
        // The thread is stopped before any check that could leave the function.
        thread.quit();
        thread.wait();
        QVERIFY(consistent);
        const auto result = finished.at(0).at(0).value<SplitFileResult>();
        QCOMPARE(result.outputFiles.size(), 3);
        QByteArray all;
        for (const QString& file : result.outputFiles)
            all += support::readFile(file);
        QCOMPARE(all.count("h,k\n"), 3);
        // 3000 data rows and one header row in each of the 3 files.
        QCOMPARE(all.count('\n'), 3003);
        // Looks at the seam between the first two files: 1000 rows each, so row 1000 is followed
        // by the next header and row 1001.
        QVERIFY(all.contains("\n999,k\n1000,l\nh,k\n1001,m\n") && all.startsWith("h,k\n1,a\n"));
    }

    void workerPlansThenWrites()
    {
        TableModel model;
        const QString path = loadData(model, numberedRows(4));
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        // This worker stays on the test's thread and its slots are called directly, so the spies
        // are filled when each call returns.
        SplitFileWorker worker(flag, mutex);
        QSignalSpy planned(&worker, &SplitFileWorker::planFinishedSignal);
        QSignalSpy finished(&worker, &SplitFileWorker::finishedSignal);
        SplitFileConfig config = configFor(path);
        worker.planSplit(&model, config);
        QCOMPARE(planned.count(), 1);
        // The signal carries a shared pointer; the plan is copied out of it so that it can be
        // changed below.
        SplitPlan plan = *planned.at(0).at(0).value<SplitPlanPointer>();
        QCOMPARE(plan.files.size(), std::size_t(2));
        // Planning leaves the disk alone: not even the output folder exists.
        QVERIFY(!QFileInfo::exists(plan.outputFolder));

        // A file appears meanwhile; free names are asked for.
        QVERIFY(QDir().mkpath(plan.outputFolder));
        QVERIFY(support::writeFile(plan.files[0].filePath, "old\n"));
        config.existingFileAction = 1;
        // Chooses the names again from the plan in hand, now that one of them is taken, without
        // dividing the table a second time.
        SplitFileExecutor::renamePlan(plan, &model, config);
        // Writes the plan as it was given; the expected "(1)" comes from the renaming just above.
        worker.executePlannedSplit(&model, config, std::make_shared<const SplitPlan>(plan));
        QCOMPARE(finished.count(), 1);
        const auto result = finished.at(0).at(0).value<SplitFileResult>();
        QCOMPARE(names(result.outputFiles),
                 (QStringList{QStringLiteral("data - 1 (1).csv"), QStringLiteral("data - 2.csv")}));

        // The cancel flag stops a run.
        *flag = true;
        worker.executeSplit(&model, config);
        // Index 1 is the second finished signal: a canceled run reports its end as well, so a
        // caller is not left waiting.
        QVERIFY(finished.at(1).at(0).value<SplitFileResult>().canceled);
    }

    // Pins the defaults on which the other tests lean: two files by rows, " - " between name and
    // number, the added text after the name, formats inherited, and existing files replaced.
    void defaults()
    {
        const SplitFileConfig config;
        QVERIFY(config.rows.enabled && !config.columns.enabled);
        QCOMPARE(config.rows.fileCount, 2);
        QVERIFY(config.fileParams.inheritFromSource);
        QCOMPARE(config.naming.separator, QStringLiteral(" - "));
        QCOMPARE(config.naming.addedTextPosition, 1);
        QVERIFY(config.openFilesAfterSplit);
        QCOMPARE(config.existingFileAction, 0);
        // A fresh result must read as neither failed nor canceled, because writePlan is handed one
        // to fill in.
        const SplitFileResult result;
        QVERIFY(result.outputFiles.isEmpty() && result.errorMessage.isEmpty());
        QVERIFY(!result.canceled && !result.rowsNotDivided && !result.columnsNotDivided);
    }
};

QTEST_MAIN(TestSplitExecutor)
#include "test_split_executor.moc"
