/*
 * Checks how a table's rows and columns are divided into groups, without writing any split file.
 * The first tests call the small static helpers for block sizes, start lists, letters and labels
 * directly; the later ones load a small grid into a TableModel, set its header count and pass it
 * with a config to partitionRows or partitionColumns. Each partition is turned into one line of
 * text, so a whole division, with its labels, order and members, is compared as a single string.
 */
#include "filetools_helpers.h"

#include "filetools/SplitFileExecutor.h"

#include <QtTest>

#include <functional>

using filetools_test::loadGrid;

namespace {

// The groups as "label:i,j,k" joined by "; ".
QString partitionText(const SplitPartition& partition)
{
    // An invalid partition is reported by this one word whatever groups it holds, so a test cannot
    // pass on leftovers.
    if (!partition.valid)
        return QStringLiteral("invalid");
    QStringList groups;
    for (const SplitGroup& group : partition.groups) {
        QStringList indices;
        for (const int i : group.indices)
            indices << QString::number(i);
        groups << group.label + QLatin1Char(':') + indices.join(QLatin1Char(','));
    }
    return groups.join(QStringLiteral("; "));
}

// One column "v" under a header row, rows split at '|'.
QString column(const QString& values) { return QStringLiteral("v|") + values; }

// One row of the table in rowDivisions. The grid separates rows with '|' and cells with ',';
// expected is in the format of partitionText.
struct RowCase
{
    const char* name;
    QString grid;
    // Changes a default-constructed config, so a case states just the settings that differ from
    // the defaults.
    std::function<void(SplitRowsConfig&)> set;
    QString expected;
};

} // namespace

class TestSplitDivision : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // With the header at row 0, the value in a data row equals its model row number: rows(3) is
    // "v|1|2|3", and "2" sits in row 2.
    QString rows(int count) const
    {
        QStringList values;
        for (int i = 1; i <= count; ++i)
            values << QString::number(i);
        return column(values.join(QLatin1Char('|')));
    }

private slots:
    void blocks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        // The block size is the count divided by the files, rounded up: 10 / 4 gives 3, so the
        // last block gets the one row left. Labels are the first index of each block.
        QTest::newRow("10 in 4 files: 3, 3, 3, 1") << "files" << 10 << 4 << "0:0,1,2; 3:3,4,5; 6:6,7,8; 9:9";
        // Rounding up can give fewer files than asked: 10 / 6 becomes 2, and 10 rows in twos fill
        // five blocks.
        QTest::newRow("10 in 6 files: five of 2") << "files" << 10 << 6 << "0:0,1; 2:2,3; 4:4,5; 6:6,7; 8:8,9";
        QTest::newRow("3 in 20 files: one each") << "files" << 3 << 20 << "0:0; 1:1; 2:2";
        // Nothing to divide is still a valid partition with one empty group, so a table of headers
        // alone can give a file.
        QTest::newRow("none: one empty block") << "files" << 0 << 3 << "0:";
        QTest::newRow("by size 4") << "size" << 10 << 4 << "0:0,1,2,3; 4:4,5,6,7; 8:8,9";
        QTest::newRow("by size 0 counts as 1") << "size" << 2 << 0 << "0:0; 1:1";
    }

    void blocks()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, value);
        const SplitPartition p = kind == QLatin1String("files") ? SplitFileExecutor::blocksByFileCount(count, value)
                                                                 : SplitFileExecutor::blocksBySize(count, value);
        // QTEST compares with the "expected" column of the current data row.
        QTEST(partitionText(p), "expected");
    }

    void starts()
    {
        // The list is sorted, the second 3 is dropped, -1 and 12 go because they lie outside the
        // 10 items, and 0 is added so that the first block begins at the first item.
        QCOMPARE(SplitFileExecutor::normalizeStarts({7, 3, 3, -1, 12}, 10), (std::vector<int>{0, 3, 7}));
        QCOMPARE(SplitFileExecutor::normalizeStarts({}, 0), (std::vector<int>{0}));
        // Starts may come unsorted and without 0: {4, 2} over 6 items becomes 0, 2, 4.
        QCOMPARE(partitionText(SplitFileExecutor::blocksFromStarts({4, 2}, 6)), QStringLiteral("0:0,1; 2:2,3; 4:4,5"));
    }

    void letters()
    {
        // Letters are numbered from A = 0 without regard to case, and a range written backwards is
        // read the right way round: "f-c" is C to F, 2 to 5.
        QCOMPARE(SplitFileExecutor::lettersOfToken(QStringLiteral("f-c")), (std::vector<int>{2, 3, 4, 5}));
        // Without a dash each letter counts by itself, and the result is sorted: X is 23, A is 0.
        QCOMPARE(SplitFileExecutor::lettersOfToken(QStringLiteral(" XA ")), (std::vector<int>{0, 23}));
        QVERIFY(SplitFileExecutor::lettersOfToken(QStringLiteral("1")).empty());
        QCOMPARE(SplitFileExecutor::letterRangeLabel(0, 5), QStringLiteral("A-F"));
        QCOMPARE(SplitFileExecutor::letterRangeLabel(12, 12), QStringLiteral("M"));
        // Items are trimmed and empty ones dropped, but their case is kept: "x" stays lower case.
        QCOMPARE(SplitFileExecutor::parseListText(QStringLiteral("C-F,  M,,x")),
                 (QStringList{QStringLiteral("C-F"), QStringLiteral("M"), QStringLiteral("x")}));
        QCOMPARE(SplitFileExecutor::groupValueLabel(QStringLiteral("  ")), QStringLiteral("(Blank)"));
    }

    // Every row division (equal parts, explicit start rows, by column value) on small tables with one
    // header row.
    void rowDivisions()
    {
        const QString ten = rows(10);
        // Equal parts, explicit starts and separators label a group with its first model row;
        // grouping by column labels it with the value or range. Row numbers start at 1 because row
        // 0 is the header.
        const std::vector<RowCase> cases = {
            {"equal: 4 files", ten, [](SplitRowsConfig& r) { r.fileCount = 4; }, "1:1,2,3; 4:4,5,6; 7:7,8,9; 10:10"},
            {"equal: 20 files give one row each", ten, [](SplitRowsConfig& r) { r.fileCount = 20; },
             "1:1; 2:2; 3:3; 4:4; 5:5; 6:6; 7:7; 8:8; 9:9; 10:10"},
            {"equal: rows per file", ten,
             [](SplitRowsConfig& r) {
                 // Kind 1 fixes the rows per file instead of the number of files: 10 rows in sixes
                 // leave 4 for the second.
                 r.equalSplitKind = 1;
                 r.rowsPerFile = 6;
             },
             "1:1,2,3,4,5,6; 7:7,8,9,10"},
            {"equal: unknown kind is invalid", ten, [](SplitRowsConfig& r) { r.equalSplitKind = 7; }, "invalid"},
            {"equal: file size 0 is invalid", ten,
             [](SplitRowsConfig& r) {
                 r.equalSplitKind = 2;
                 // No number of files follows from pieces of size 0, so the request is refused.
                 r.fileSizeMB = 0;
             },
             "invalid"},
            {"explicit starts 5 and 8", ten,
             [](SplitRowsConfig& r) {
                 r.mode = 2;
                 // Starts are model row numbers. Rows 1 to 4, before the first start, form a group
                 // of their own.
                 r.startRows = {5, 8};
             },
             "1:1,2,3,4; 5:5,6,7; 8:8,9,10"},
            {"explicit starts outside the data rows", ten,
             [](SplitRowsConfig& r) {
                 r.mode = 2;
                 // Row 0 is the header and row 11 lies past the last row, 10, so no start is left
                 // among the data rows.
                 r.startRows = {0, 11};
             },
             "invalid"},
            {"by value: every time it changes", column("a|a|b|a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 // With the default value grouping a new group opens whenever the value differs
                 // from the row above, so "a" appears twice.
                 r.groupColumn = 0;
             },
             "a:1,2; b:3; a:4"},
            {"by value: combined", column("a|a|b|a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 // Grouping 1 collects equal values wherever they stand; groups follow the first
                 // row of each value.
                 r.valueGrouping = 1;
             },
             "a:1,2,4; b:3"},
            {"by value: blanks", QStringLiteral("v,k| ,1|x,2|,3"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 // Even with equal values combined, a space and an empty cell remain two groups:
                 // they differ as values and merely share the label "(Blank)".
                 r.valueGrouping = 1;
             },
             "(Blank):1; x:2; (Blank):3"},
            {"by value: no such column", column("a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 3;
             },
             "invalid"},
            {"letters: two divisions, then Other", QStringLiteral("v,k|apple,1|Zebra,2|42,3|,4"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 1;
                 r.letterGrouping = 2;
                 // 26 letters in two divisions give 13 each. Case is ignored, and cells that start
                 // with no letter, here "42" and an empty one, go to Other at the end.
                 r.letterDivisions = 2;
             },
             "A-M:1; N-Z:2; Other:3,4"},
            {"letters: explicit C-F, M", column("d|b|m|z|c"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 1;
                 // Only the first letter of each listed range acts as a boundary: C-F runs on to
                 // L, just before M, and the letters before C form A-B. The groups come in
                 // alphabetical order, not row order.
                 r.letterGroupsText = QStringLiteral("C-F, M");
             },
             "A-B:2; C-L:1,5; M-Z:3,4"},
            {"letters: per group of 13", column("n|a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 1;
                 r.letterGrouping = 1;
                 r.lettersPerGroup = 13;
             },
             "A-M:2; N-Z:1"},
            {"numbers: three divisions clamp the maximum", QStringLiteral("Price|1|2|7|10|n/a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
                 r.numericGrouping = 1;
                 // The range 1 to 10 in three parts gives a width of 3. The maximum would land in
                 // a fourth part, (10 - 1) / 3 = 3, so it joins 7 in the last one. The empty
                 // middle part is left out, and labels show the smallest and largest value
                 // present.
                 r.numericDivisions = 3;
             },
             "Price 1-2:1,2; Price 7-10:3,4; Non-Numeric:5"},
            {"numbers: interval 3", QStringLiteral("Price|1|2|7|10|n/a"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
                 // With a fixed width there is no last part to clamp to, so 7 and 10 stay apart.
                 r.numericInterval = 3;
             },
             "Price 1-2:1,2; Price 7-7:3; Price 10-10:4; Non-Numeric:5"},
            {"numbers: groups in order of first row, currency read", QStringLiteral("P|$12|1|11.5"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
                 // Row 1 holds 12, so the upper group comes first although its values are higher;
                 // its label still runs from the smaller value to the larger.
                 r.numericInterval = 5;
             },
             "P 11.5-12:1,3; P 1-1:2"},
            {"numbers: blank title", QStringLiteral(" |5|5"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 // A blank title is replaced by the column number counted from 1, so column 0 is
                 // "Column 1".
                 r.groupKind = 2;
             },
             "Column 1 5-5:1,2"},
            {"numbers: none is invalid", column("x|y"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
             },
             "invalid"},
            {"numbers: interval 0 is invalid", column("1|2"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
                 r.numericInterval = 0;
             },
             "invalid"},
            {"numbers: a bucket beyond 32 bits", column("0|1e300"),
             [](SplitRowsConfig& r) {
                 r.mode = 1;
                 r.groupColumn = 0;
                 r.groupKind = 2;
                 // 1e300 / 0.000001 is a bucket number of about 1e306. It must not wrap or be cut
                 // down to the bucket of 0, which would put both rows in one file.
                 r.numericInterval = 0.000001;
             },
             "v 0-0:1; v 1e+300-1e+300:2"},
            {"separators: blank rows", QStringLiteral("h,k|x,1|,|y,2|z,3"),
             [](SplitRowsConfig& r) { r.mode = 3; }, "1:1; 2:2,3,4"},
            {"separators: contains a parenthesis", column("a|(b|c"),
             [](SplitRowsConfig& r) {
                 r.mode = 3;
                 r.separatorColumn = 0;
                 r.separatorCondition = 1;
                 r.ruleKind = 1;
                 // Kind 1 looks for the text literally, so a lone parenthesis works here, while
                 // the same text as a regex in the next case is invalid.
                 r.ruleText = QStringLiteral("(");
             },
             "1:1; 2:2,3"},
            {"separators: an invalid regex", column("a|(b"),
             [](SplitRowsConfig& r) {
                 r.mode = 3;
                 r.separatorColumn = 0;
                 r.separatorCondition = 1;
                 r.ruleKind = 2;
                 r.ruleText = QStringLiteral("(");
             },
             "invalid"},
            {"separators: regex, case-insensitive", column("a|Bx|c|bY"),
             [](SplitRowsConfig& r) {
                 r.mode = 3;
                 r.separatorColumn = 0;
                 r.separatorCondition = 1;
                 r.ruleKind = 2;
                 // A matching row starts a new group and belongs to it; rows before the first
                 // match form the first group. Rows 2 and 4 match here.
                 r.ruleText = QStringLiteral("^b");
             },
             "1:1; 2:2,3; 4:4"},
            {"separators: equals, case-sensitive", column("a|B|b"),
             [](SplitRowsConfig& r) {
                 r.mode = 3;
                 r.separatorColumn = 0;
                 r.separatorCondition = 1;
                 r.ruleText = QStringLiteral("b");
                 // "B" in row 2 does not match "b", so the group begins at row 3.
                 r.ruleCaseSensitive = true;
             },
             "1:1,2; 3:3"},
            {"separators: blank rule text", column("a"),
             [](SplitRowsConfig& r) {
                 r.mode = 3;
                 r.separatorColumn = 0;
                 r.separatorCondition = 1;
                 r.ruleText = QStringLiteral("  ");
             },
             "invalid"},
            {"unknown mode", ten, [](SplitRowsConfig& r) { r.mode = 9; }, "invalid"},
            {"rows off: one block", ten, [](SplitRowsConfig& r) { r.enabled = false; },
             "1:1,2,3,4,5,6,7,8,9,10"},
            {"no data rows: one empty group", QStringLiteral("v"), [](SplitRowsConfig&) {}, "1:"},
        };
        // Numbers the fixture files, so that every case loads a file of its own from the shared
        // directory.
        int n = 0;
        for (const RowCase& c : cases) {
            TableModel model;
            QVERIFY(loadGrid(model, m_dir, QStringLiteral("rows%1.csv").arg(++n), c.grid));
            model.num_header_rows = 1;
            SplitFileConfig config;
            c.set(config.rows);
            QCOMPARE(partitionText(SplitFileExecutor::partitionRows(&model, config)), c.expected);
        }
    }

    void fileSizeDivision()
    {
        // 25 MiB of file in pieces of 10 MB: 3 files.
        TableModel model;
        const QString path = m_dir.filePath(QStringLiteral("size.csv"));
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("size.csv"), rows(9)));
        model.num_header_rows = 1;
        QFile file(path);
        // The file grows only after the model has loaded it: the size on disk is what counts,
        // while the table still has its 9 rows, 3 per file.
        QVERIFY(file.resize(25 * 1048576));
        SplitFileConfig config;
        config.sourceFilePath = path;
        config.rows.equalSplitKind = 2;
        config.rows.fileSizeMB = 10;
        QCOMPARE(partitionText(SplitFileExecutor::partitionRows(&model, config)),
                 QStringLiteral("1:1,2,3; 4:4,5,6; 7:7,8,9"));

        // Without a file, 1000 rows count as 1 MiB (at least 1): 2,500 rows are 2.5 MiB.
        QCOMPARE(SplitFileExecutor::sourceSizeMiB(QString(), 2500), 2.5);
        QCOMPARE(SplitFileExecutor::sourceSizeMiB(QString(), 10), 1.0);
        config.sourceFilePath.clear();
        // The 9 rows now count as 1 MiB, less than one piece of 10, so there is a single group.
        QCOMPARE(SplitFileExecutor::partitionRows(&model, config).groups.size(), std::size_t(1));
    }

    void hiddenRowsAreSkipped()
    {
        TableModel model;
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("hidden.csv"), column("a|b|a|b")));
        model.num_header_rows = 1;
        // A hidden row has no model row, so the rows below it move up by one; groups hold model
        // rows, not rows of the file.
        model.setHiddenRows({2}, true); // the first b
        SplitFileConfig config;
        config.rows.mode = 1;
        config.rows.groupColumn = 0;
        config.rows.valueGrouping = 1;
        // Model rows: 1 a, 2 a, 3 b.
        QCOMPARE(partitionText(SplitFileExecutor::partitionRows(&model, config)), QStringLiteral("a:1,2; b:3"));
    }

    void columnDivisions()
    {
        TableModel model;
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("cols.csv"), QStringLiteral("k,a,b,c,d,e")));
        model.num_header_cols = 1;
        // The same config is changed step by step, so each check keeps the settings made before
        // it.
        SplitFileConfig config;
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)), QStringLiteral("1:1,2,3,4,5"));
        config.columns.enabled = true;
        // The default is two files: 5 columns after the header column, rounded up to 3 per file.
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)),
                 QStringLiteral("1:1,2,3; 4:4,5"));
        config.columns.equalSplitKind = 1;
        config.columns.columnsPerFile = 2;
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)),
                 QStringLiteral("1:1,2; 3:3,4; 5:5"));
        // For columns, mode 1 means explicit starts; for rows that is mode 2.
        config.columns.mode = 1;
        config.columns.startColumns = {4};
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)),
                 QStringLiteral("1:1,2,3; 4:4,5"));
        // Column 0 is the header column and cannot start a group.
        config.columns.startColumns = {0};
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)), QStringLiteral("invalid"));
        config.columns.mode = 5;
        QCOMPARE(partitionText(SplitFileExecutor::partitionColumns(&model, config)), QStringLiteral("invalid"));
    }
};

QTEST_MAIN(TestSplitDivision)
#include "test_split_division.moc"
