/*
 * Runs merges of delimited text files through MergeFilesExecutor and compares the outcome with
 * expected rows, messages or digests. Small cases sit in a table: configFor turns an entry into
 * files on disk and a request, execute merges them, and rowsOf flattens the resulting table into
 * strings that are compared row by row. Larger merges build their sources with keyedFile and
 * keyRange and are judged by row count and a digest of the written bytes. Further tests cover
 * previews, the source cache and the static helpers for conflicts, names and sums. The caller owns
 * the table that execute returns, so it goes into a unique_ptr or is given up through dropModel.
 */
#include "merge_fixtures.h"

#include "filetools/MergeFilesExecutor.h"
#include "filetools/MergeSourceCache.h"

#include "support/EnvironmentChange.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace mergetest;

// Changes to a merge request, for the rows of a data-driven test.
using MergeOptions = std::function<void(MergeFilesConfig&)>;
// Makes the type storable as test data, since addColumn and QFETCH move values by their Qt
// meta-type. The macro specialises a template of Qt's, so it has to stand outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(MergeOptions)

namespace {

// One source of a case. It stays an aggregate so that the table can write it as {name, text} or
// {name, text, headerRows}.
struct FixtureFile
{
    // May hold a folder, as in one/x.csv and two/x.csv, so that files with the same base name can
    // meet in one merge.
    QString name;
    // Null and empty differ here: a null array, as QByteArray() gives, names a file that is not
    // written, while an empty literal would still be put on disk.
    QByteArray text;
    // Zero stands for a file without a header row. Its first row then names the columns and stays
    // as data: "k,v\n1,x\n" contributes both "k;v" and "1;x".
    int headerRows = 1;
};

// One engine case: files in list order (an empty name is a placeholder), the request's
// options, and either the result's rows (header row first) or its message.
struct EngineCase
{
    // Printed with a failed check, because the whole table runs inside one test function and the
    // row strings alone would not tell which entry they came from.
    const char* title;
    std::vector<FixtureFile> files;
    QStringList keys;
    // Left empty by cases that test the default request, so it has to be checked before it is
    // called.
    std::function<void(MergeFilesConfig&)> options = {};
    // Cells are joined with ";", and a cell without a value leaves its place empty, as in
    // "2;Ben;". Cases that expect a message leave this list empty; a non-empty message is what
    // sends casesOfTheParts down its failure path.
    QStringList rows = {};
    QString message = {}; // "%1" stands for the first file's path
};

// Sources keep the order of c.files. That order shows in the results: it gives the numbers in
// names like Amount__2 and in made-up keys like row-1-0. The paths point into dir, so dir must
// live until the merge has run.
MergeFilesConfig configFor(const QTemporaryDir& dir, const EngineCase& c)
{
    MergeFilesConfig config;
    config.key_columns = c.keys;
    for (const FixtureFile& file : c.files) {
        // A placeholder still takes up an entry in the list. One file plus one placeholder
        // therefore gets past "Select at least two files to merge." and stops at "Merge requires
        // at least two valid files."
        if (file.name.isEmpty()) {
            config.sources.push_back(MergeFilesSource());
            continue;
        }
        // With a null text the path is formed but nothing is written there, which is how the
        // missing-file case gets a path that does not exist.
        const QString path = file.text.isNull() ? dir.filePath(file.name) : writeFixture(dir, file.name, file.text);
        config.sources.push_back(sourceFor(path, file.headerRows));
    }
    // Runs after the sources are in place, because some options read c.sources[1].filepath or
    // change that source. Calling an empty std::function would throw, hence the check.
    if (c.options)
        c.options(config);
    return config;
}

// Builds the table anew on each call. The position of an entry matters:
// equalKeysIgnoringCaseStayTogether takes entry 4 by index, so a case inserted before it shifts
// that test onto other data.
std::vector<EngineCase> engineCases()
{
    // The two lists overlap only in part, and ages lists 3 before 1. A union keeps the order of
    // first appearance, 1, 2, 3 from people and then 4 from ages; an intersection keeps 1 and 3.
    const FixtureFile people{QStringLiteral("people.csv"), "id,name\n1,Ann\n2,Ben\n3,Cy\n"};
    const FixtureFile ages{QStringLiteral("ages.csv"), "id,age\n3,30\n1,10\n4,40\n"};
    // Two rules need care in the expected rows. Key parts are compared one at a time, ignoring
    // case: AB and ab tie, so y before z decides, and both come before abc; joined parts would
    // wrongly put "abca" ahead of "abz". A row whose key is wholly blank shows a made-up key of
    // file number and data row number, both from 0, so the first data row of the second file is
    // row-1-0. Such a row stays separate even when a real key has the same text.
    return {
        {"union in order of first appearance, include-all names", {people, ages}, {QStringLiteral("id")}, {},
         {"id;people.name;ages.age", "1;Ann;10", "2;Ben;", "3;Cy;30", "4;;40"}},
        {"intersection", {people, ages}, {QStringLiteral("id")},
         [](MergeFilesConfig& c) { c.record_selection = MergeRecordSelection::Intersection; },
         {"id;people.name;ages.age", "1;Ann;10", "3;Cy;30"}},
        {"descending", {people, ages}, {QStringLiteral("ID ")},
         [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Descending; },
         {"ID;people.name;ages.age", "4;;40", "3;Cy;30", "2;Ben;", "1;Ann;10"}},
        {"ascending sorts as text: 10 before 9",
         {{QStringLiteral("a.csv"), "k,v\n9,x\n10,y\n"}, {QStringLiteral("b.csv"), "k,w\n"}},
         {QStringLiteral("k")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; },
         {"k;a.v;b.w", "10;y;", "9;x;"}},
        {"abc and ABC are two rows that order as equals",
         {{QStringLiteral("a.csv"), "k,v\nabc,1\nABC,2\nabd,3\n"}, {QStringLiteral("b.csv"), "k\n"}},
         {QStringLiteral("k")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Descending; },
         {"k;a.v", "abd;3", "?", "?"}},
        {"keys longer than eight bytes order past their first bytes, a shorter key first",
         {{QStringLiteral("a.csv"), "k,v\ncustomer-9,a\nCustomer-1,b\ncustomer-10,c\n"},
          {QStringLiteral("b.csv"), "k,w\ncustomer-10,x\n"}},
         {QStringLiteral("k")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; },
         {"k;a.v;b.w", "Customer-1;b;", "customer-10;c;x", "customer-9;a;"}},
        {"a part that ends first sorts first, whatever follows it",
         {{QStringLiteral("a.csv"), "p,q,v\nabc,a,1\nab,z,2\nAB,y,3\n"}, {QStringLiteral("b.csv"), "p,q,w\n"}},
         {QStringLiteral("p"), QStringLiteral("q")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; },
         {"p;q;a.v;b.w", "AB;y;3;", "ab;z;2;", "abc;a;1;"}},
        {"a key beyond ASCII orders among the others by its text",
         {{QStringLiteral("a.csv"), "k,v\n\xc3\xa9,1\nf,2\ne,3\n"}, {QStringLiteral("b.csv"), "k,w\nf,x\n"}},
         {QStringLiteral("k")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Descending; },
         {"k;a.v;b.w", QStringLiteral("\u00e9;1;"), "f;2;x", "e;3;"}},
        {"a byte-order mark, a line break and doubled quotes in cells, a key one file lacks",
         {{QStringLiteral("a.csv"), "\xef\xbb\xbfid,v\n1,\"line\nbreak\"\n2,\"say \"\"hi\"\"\"\n"},
          {QStringLiteral("b.csv"), "id,w\n3,y\n2,x\n"}},
         {QStringLiteral("id")}, [](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; },
         {"id;a.v;b.w", "1;line\nbreak;", "2;say \"hi\";x", "3;;y"}},
        {"the first row of a key wins within a file",
         {{QStringLiteral("a.csv"), "k,v\n1,first\n1,second\n"}, {QStringLiteral("b.csv"), "k,w\n1,x\n"}},
         {QStringLiteral("k")}, {}, {"k;a.v;b.w", "1;first;x"}},
        {"keys are trimmed and matched case-sensitively",
         {{QStringLiteral("a.csv"), "k,v\n x ,1\n"}, {QStringLiteral("b.csv"), "k,w\nx,2\nX,3\n"}},
         {QStringLiteral("k")}, {}, {"k;a.v;b.w", "x;1;2", "X;;3"}},
        {"two key columns; a file without one of them has that part blank",
         {{QStringLiteral("a.csv"), "first,last,v\nAnn,Lee,1\nBen,,2\n"},
          {QStringLiteral("b.csv"), "last,first,w\nLee,Ann,3\n,Ben,4\n"},
          {QStringLiteral("c.csv"), "first,x\nBen,5\n"}},
         {QStringLiteral("first"), QStringLiteral("last")}, {},
         {"first;last;a.v;b.w;c.x", "Ann;Lee;1;3;", "Ben;;2;4;5"}},
        {"a blank key never matches and shows row-file-row",
         {{QStringLiteral("a.csv"), "k,v\n,A\n1,B\n"}, {QStringLiteral("b.csv"), "k,w\n,C\n"}},
         {QStringLiteral("k")}, {}, {"k;a.v;b.w", "row-0-0;A;", "1;B;", "row-1-0;;C"}},
        {"blank keys are dropped from an intersection",
         {{QStringLiteral("a.csv"), "k,v\n,A\n1,B\n"}, {QStringLiteral("b.csv"), "k,w\n,C\n1,D\n"}},
         {QStringLiteral("k")}, [](MergeFilesConfig& c) { c.record_selection = MergeRecordSelection::Intersection; },
         {"k;a.v;b.w", "1;B;D"}},
        {"a real key equal to a made-up one still gets its own row",
         {{QStringLiteral("a.csv"), "id,v\nrow-1-0,A\n"}, {QStringLiteral("b.csv"), "id,w\n,B\n"}},
         {QStringLiteral("id")}, {}, {"id;a.v;b.w", "row-1-0;A;", "row-1-0;;B"}},
        {"a later blank key is not swallowed by an equal real key",
         {{QStringLiteral("a.csv"), "id,v\nrow-0-1,A\n,B\n"}, {QStringLiteral("b.csv"), "id,w\n"}},
         {QStringLiteral("id")}, {}, {"id;a.v;b.w", "row-0-1;A;", "row-0-1;B;"}},
        {"no key columns stack the files and combine equal names",
         {{QStringLiteral("a.csv"), "Name,v\nx,1\n"}, {QStringLiteral("b.csv"), "name,w\ny,2\n"}}, {},
         [](MergeFilesConfig& c) {
             // Without key columns these three settings have no effect on the expected rows: the
             // files are still stacked in list order, nothing is dropped for lacking a match, and
             // Name and name share one column.
             c.record_selection = MergeRecordSelection::Intersection;
             c.row_order = MergeRowOrder::Descending;
             c.conflict_mode = MergeConflictMode::IncludeAll;
         },
         {"Name;v;w", "x;1;", "y;;2"}},
        {"naming: prefix with the complete base name",
         {{QStringLiteral("sales.2024.csv"), "id,Amount\n1,5\n"}, {QStringLiteral("b.csv"), "id,Amount\n1,6\n"}},
         {QStringLiteral("id")}, {}, {"id;sales.2024.Amount;b.Amount", "1;5;6"}},
        {"naming: postfix with the number and a separator of several characters",
         {{QStringLiteral("sales.2024.csv"), "id,Amount\n1,5\n"}, {QStringLiteral("b.csv"), "id,Amount\n1,6\n"}},
         {QStringLiteral("id")},
         [](MergeFilesConfig& c) {
             // The number is the file's place in the list counted from 1, so the two Amount
             // columns become Amount__1 and Amount__2.
             c.column_naming = MergeColumnNaming::PostfixNumber;
             c.naming_separator = QStringLiteral("__");
         },
         {"id;Amount__1;Amount__2", "1;5;6"}},
        {"equal decorated names are numbered",
         {{QStringLiteral("one/x.csv"), "id,Name\n1,a\n"},
          {QStringLiteral("two/x.csv"), "id,Name\n1,b\n"},
          {QStringLiteral("three/x.csv"), "id,Name\n1,c\n"}},
         {QStringLiteral("id")}, {}, {"id;x.Name;x.Name (2);x.Name (3)", "1;a;b;c"}},
        {"blank headers are named by position and never combined",
         {{QStringLiteral("a.csv"), "id,v,\n1,2,3\n"}, {QStringLiteral("b.csv"), "id,v, \n1,4,5\n"}},
         {QStringLiteral("id")},
         [](MergeFilesConfig& c) {
             // Combining joins columns by name, so both v columns become one. The third columns
             // have blank headers and must stay apart, as Column 3 and Column 3 (2).
             c.conflict_mode = MergeConflictMode::Combine;
             // With numbers treated specially, 2 and 4 would be summed to 6. Turning that off
             // leaves the joined text "2,4", which shows that both values reached the column.
             c.special_numbers = false;
         },
         {"id;v;Column 3;Column 3 (2)", "1;2,4;3;5"}},
        {"a blank key name becomes Key",
         {{QStringLiteral("a.csv"), "id,v\n1,2\n"}, {QStringLiteral("b.csv"), "id,w\n1,3\n"}},
         {QStringLiteral("id"), QStringLiteral("  ")}, {}, {"id;Key;a.v;b.w", "1;;2;3"}},
        {"no header rows: the first row names the columns and is data as well",
         {{QStringLiteral("a.csv"), "k,v\n1,x\n", 0}, {QStringLiteral("b.csv"), "k,w\n1,y\n"}},
         {QStringLiteral("k")}, {}, {"k;a.v;b.w", "k;v;", "1;x;y"}},
        {"pick one from the preferred file, else the first non-empty value",
         {{QStringLiteral("a.csv"), "id,v\n1,a1\n2,\n"}, {QStringLiteral("b.csv"), "id,v\n1,b1\n2,b2\n"}},
         {QStringLiteral("id")},
         [](MergeFilesConfig& c) {
             c.conflict_mode = MergeConflictMode::PickOne;
             // The second file is preferred, so id 1 takes b1 although a1 comes first in the list.
             c.preferred_file = c.sources[1].filepath;
         },
         {"id;v", "1;b1", "2;b2"}},
        {"a preferred file that is not listed picks the first non-empty value",
         {{QStringLiteral("a.csv"), "id,v\n1,a1\n"}, {QStringLiteral("b.csv"), "id,v\n1,b1\n"}},
         {QStringLiteral("id")},
         [](MergeFilesConfig& c) {
             c.conflict_mode = MergeConflictMode::PickOne;
             // The file name equals that of the second source but the folder does not, so a match
             // on the name alone would give b1 instead of the expected a1.
             c.preferred_file = QStringLiteral("/nowhere/b.csv");
         },
         {"id;v", "1;a1"}},
        {"numbers summarised under combine",
         {{QStringLiteral("a.csv"), "id,v\n1,10\n2,$5\n"}, {QStringLiteral("b.csv"), "id,v\n1,20\n2,x\n"}},
         {QStringLiteral("id")}, [](MergeFilesConfig& c) { c.conflict_mode = MergeConflictMode::Combine; },
         {"id;v", "1;30", "2;$5,x"}},
        {"quoted cells and other encodings keep their text",
         {{QStringLiteral("a.csv"), "id,v\n1,\"a,b\"\n"}, {QStringLiteral("b.tsv"), "id\tw\n1\t\xe9t\xe9\n"}},
         {QStringLiteral("id")},
         [](MergeFilesConfig& c) {
             // The file is separated by tabs, so the cells come apart only if the delimiter is
             // taken from its content.
             c.sources[1].delimiter = QStringLiteral("(auto)");
             // A lone byte E9 is not valid UTF-8 but is é in ISO-8859-1, so the expected text
             // depends on this source being decoded with its own encoding.
             c.sources[1].encoding = EncodingType::ISO_8859_1;
         },
         {"id;a.v;b.w", QStringLiteral("1;a,b;\u00e9t\u00e9")}},
        {"fewer than two entries", {{QStringLiteral("a.csv"), "id\n1\n"}}, {QStringLiteral("id")}, {}, {},
         QStringLiteral("Select at least two files to merge.")},
        {"a placeholder does not count as a file", {{QStringLiteral("a.csv"), "id\n1\n"}, {}}, {QStringLiteral("id")},
         {}, {}, QStringLiteral("Merge requires at least two valid files.")},
        {"a missing file", {{QStringLiteral("gone.csv"), QByteArray()}, {QStringLiteral("b.csv"), "id\n1\n"}},
         {QStringLiteral("id")}, {}, {}, QStringLiteral("File not found: %1")},
        {"an intersection with a file without data rows",
         {{QStringLiteral("a.csv"), "id,v\n1,2\n"}, {QStringLiteral("b.csv"), "id,w\n"}}, {QStringLiteral("id")},
         [](MergeFilesConfig& c) { c.record_selection = MergeRecordSelection::Intersection; }, {},
         QStringLiteral("No rows were produced by this merge configuration.")},
    };
}

// Relies on the row format of rowsOf, where ";" separates the cells. The key is the first cell if
// it holds no ";" itself.
QString firstCell(const QString& row) { return row.section(QLatin1Char(';'), 0, 0); }

// A source of the merges below: a row for each key ("K" and six digits), in the order given,
// its other cells now and then quoted (a comma, doubled quotes, a line break) or beyond ASCII,
// in UTF-8 or, with latin1, in ISO-8859-1.
QByteArray keyedFile(const QByteArray& header, const std::vector<int>& keys, int salt, bool latin1 = false)
{
    // The null entry stands for the accented text. Its bytes depend on latin1, so it cannot be a
    // fixed string here.
    static const char* const notes[] = {"\"a, b\"", "\"say \"\"hi\"\"\"", "\"two\nlines\"", nullptr,
                                        "plain words of a middling length"};
    // The header has to name four columns, since each row below writes a key, an amount, a note
    // and a text.
    QByteArray text = header + '\n';
    for (const int key : keys) {
        // Gives repeatable values from 0 to 99999 that differ between the two salts used, so that
        // cells meeting under one key usually disagree. The keys in use stay below 60000, which
        // keeps the product near 475 million at most and within an int.
        const int v = (key * 7919 + salt * 104729) % 100000;
        // Key 0 with salt 1 gives v = 4729 and index 4, the plain words. Key 1 gives v = 12648 and
        // index 3, the null entry, and so the accented text.
        const char* note = notes[v % 5];
        // The notes already carry their own quotes, so the pieces are joined as they are. Key 0
        // with salt 1 becomes "K000000,47.29,plain words of a middling length,row 4729". Any
        // change to this format changes the digests in largeMergesKeepTheirBytes_data.
        text += 'K' + QByteArray::number(key).rightJustified(6, '0') + ',' + QByteArray::number(v / 100) + '.' +
                QByteArray::number(v % 100).rightJustified(2, '0') + ',' +
                (note     ? QByteArray(note)
                 : latin1 ? QByteArray("\xe9t\xe9")
                          : QByteArray("\xc3\xa9t\xc3\xa9")) +
                ",row " + QByteArray::number(v) + '\n';
    }
    return text;
}

// count keys from first, in order, or spread over the range by a fixed stride.
std::vector<int> keyRange(int first, int count, bool spread)
{
    // Sized up front and filled by index. count must not be negative, because the cast would turn
    // it into a huge size.
    std::vector<int> keys(static_cast<std::size_t>(count));
    // 7919 is prime, so for a count that is not a multiple of it the stride visits each key of the
    // range exactly once. From 20000 with a count of 40000 the keys run 20000, 27919, 35838, 43757
    // and so on, wrapping around inside the range. The product is taken in 64 bits so that a
    // larger count does not overflow.
    for (int i = 0; i < count; ++i)
        keys[std::size_t(i)] = first + (spread ? int((qint64(i) * 7919) % count) : i);
    return keys;
}

} // namespace

class TestMergeEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and skips the function if the check fails.
    void init() { QVERIFY(m_tmp.isValid()); }

    // Merges each entry of the table in a folder of its own, so that a.csv of one case cannot be
    // mistaken for a.csv of another.
    void casesOfTheParts()
    {
        for (const EngineCase& c : engineCases()) {
            QTemporaryDir dir;
            const MergeFilesConfig config = configFor(dir, c);
            const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
            // Takes over the table at once, so that a failing check, which returns from the
            // function, does not leak it.
            std::unique_ptr<TableModel> model(result.model);
            const QString title = QString::fromUtf8(c.title);
            if (!c.message.isEmpty()) {
                // Only messages that name a file hold "%1". Calling arg on the others would print
                // a warning about a missing place marker.
                QCOMPARE(result.error_message, c.message.contains(QLatin1String("%1"))
                                                   ? c.message.arg(config.sources[0].filepath)
                                                   : c.message);
                // A failed merge must hand back neither a table nor a spill file.
                QVERIFY2(!model && result.spill_filepath.isEmpty(), qPrintable(title));
                continue;
            }
            // The error message is added to the title because it explains why there is no table.
            QVERIFY2(model, qPrintable(title + QStringLiteral(": ") + result.error_message));
            QVERIFY2(result.error_message.isEmpty() && result.spill_filepath.isEmpty() && !result.canceled,
                     qPrintable(title));
            const QStringList rows = rowsOf(*model);
            // "?" stands for a row whose place among equals is left open.
            QCOMPARE(rows.size(), c.rows.size());
            // The row counts were compared first, so the index is valid in both lists.
            for (int r = 0; r < rows.size(); ++r) {
                if (c.rows[r] != QLatin1String("?"))
                    QVERIFY2(rows[r] == c.rows[r], qPrintable(title + QStringLiteral(": ") + rows.join(" | ")));
            }
            // The merged table has one header row even if a source had none.
            QCOMPARE(model->num_header_rows, 1);
        }
    }

    void equalKeysIgnoringCaseStayTogether()
    {
        // abc and ABC sort as equals: both come after abd in descending order, in either order.
        QTemporaryDir dir;
        // Entry 4 is the abc and ABC case, whose last two rows the table leaves open as "?".
        const EngineCase c = engineCases()[4];
        const MergeFilesResult result = MergeFilesExecutor::execute(configFor(dir, c), false, {});
        std::unique_ptr<TableModel> model(result.model);
        QVERIFY(model);
        const QStringList rows = rowsOf(*model);
        // Row 0 is the header and row 1 is abd, so the tied keys are in rows 2 and 3. Comparing
        // sets accepts either order but still fails if one key is lost or doubled.
        QCOMPARE(QSet<QString>({firstCell(rows[2]), firstCell(rows[3])}),
                 QSet<QString>({QStringLiteral("abc"), QStringLiteral("ABC")}));
    }

    void filesOfManyBlocksKeepEveryRow()
    {
        // Sources of several megabytes, one in key order and one reversed, so that the rows
        // the result has taken are dropped from the sources block by block while it grows.
        QTemporaryDir dir;
        // At roughly 66 and 54 bytes a row this makes sources of about four and three megabytes.
        constexpr int kRows = 60000;
        QByteArray a = "id,text\n";
        QByteArray b = "id,note\n";
        for (int i = 0; i < kRows; ++i) {
            // Padded to six digits so that sorting as text gives numeric order; without it 10
            // would come before 9.
            const QByteArray key = QByteArray::number(i).rightJustified(6, '0');
            a += key + ",\"first, " + key + ", and a little more text to fill the blocks\"\n";
            // Counts down, so the key of the first row here is the last one of the other file. The
            // text holds the number without padding, which lets the check below tell the two cells
            // apart.
            b += QByteArray::number(kRows - 1 - i).rightJustified(6, '0') + ",second " +
                 QByteArray::number(kRows - 1 - i) + " with its own padding text as well\n";
        }
        MergeFilesConfig config;
        config.key_columns = {QStringLiteral("id")};
        config.row_order = MergeRowOrder::Ascending;
        config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), a)),
                          sourceFor(writeFixture(dir, QStringLiteral("b.csv"), b))};
        const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
        std::unique_ptr<TableModel> model(result.model);
        QVERIFY2(model, qPrintable(result.error_message));
        const QStringList rows = rowsOf(*model);
        QCOMPARE(rows.size(), kRows + 1);
        // Samples both ends and the middle; the row count above covers the rest.
        for (const int i : {0, 1, kRows / 2, kRows - 1}) {
            const QString key = QString::number(i).rightJustified(6, QLatin1Char('0'));
            // Key i stands in row i + 1, after the header. The first arg fills both places of %1
            // with the padded key and the second fills %2 with the plain number: row 30001 starts
            // "030000;first, 030000" and ends in "second 30000 with its own padding text as well".
            QCOMPARE(rows[i + 1], QStringLiteral("%1;first, %1, and a little more text to fill the blocks;"
                                                 "second %2 with its own padding text as well")
                                      .arg(key)
                                      .arg(i));
        }
    }

    // Merges of sources of a few megabytes each (cell blocks freed while the result grows, keys
    // read on the sources' threads), in every shape of request: the result's bytes, saved or
    // spilled, are the ones the engine gave before its memory was arranged otherwise.
    void largeMergesKeepTheirBytes_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("latin1");
        QTest::addColumn<bool>("spill");
        QTest::addColumn<MergeOptions>("options");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("digest");
        const QStringList id = {QStringLiteral("id")};
        // The sources hold keys 0 to 39999 and 20000 to 59999, so a union has 60000 rows and the
        // header makes 60001.
        QTest::newRow("union in key order, the sources' columns side by side")
            << id << false << false << MergeOptions([](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; })
            << 60001 << QByteArray("8ad040d2dd1a84bd");
        // Both sources hold keys 20000 to 39999, which gives 20000 rows and the header. Amounts
        // are summed here, so the digest also depends on how numbers are written.
        QTest::newRow("intersection, descending, numbers summed")
            << id << false << false << MergeOptions([](MergeFilesConfig& c) {
                   c.record_selection = MergeRecordSelection::Intersection;
                   c.row_order = MergeRowOrder::Descending;
                   c.conflict_mode = MergeConflictMode::Combine;
               })
            << 20001 << QByteArray("c130c9d37a2cd476");
        // No row order is set, so the digest fixes the order of first appearance: the first
        // source's keys, then the new ones in their spread order.
        QTest::newRow("pick one from the preferred file, as listed")
            << id << false << false << MergeOptions([](MergeFilesConfig& c) {
                   c.conflict_mode = MergeConflictMode::PickOne;
                   c.preferred_file = c.sources[1].filepath;
               })
            << 60001 << QByteArray("f12cdc00029668da");
        // Without keys no rows are matched, so both sources count in full: 40000 + 40000 and the
        // header.
        QTest::newRow("no key: stacked") << QStringList() << false << false << MergeOptions() << 80001
                                         << QByteArray("1d9394add96469a0");
        // Its cells read as the UTF-8 source's do: the same result.
        QTest::newRow("a source in ISO-8859-1")
            << id << true << false << MergeOptions([](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; })
            << 60001 << QByteArray("8ad040d2dd1a84bd");
        // Same request and sources as the first row, yet another digest: the spill file and a
        // saved table are not alike byte for byte, so each needs its own.
        QTest::newRow("spilled") << id << false << true
                                 << MergeOptions([](MergeFilesConfig& c) { c.row_order = MergeRowOrder::Ascending; })
                                 << 60001 << QByteArray("6b1861881f89829d");
    }
    void largeMergesKeepTheirBytes()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, latin1);
        QFETCH(bool, spill);
        QFETCH(MergeOptions, options);
        QFETCH(int, rows);
        QFETCH(QByteArray, digest);
        QTemporaryDir dir;
        // Has to be in place before execute runs. The threshold of 1 lies far below the size of
        // these sources, and TMPDIR puts a spill file into dir, which is removed with its content
        // when the test ends.
        const support::EnvironmentChange environment(
            {{"TMPDIR", dir.path().toUtf8()}, {"QUILLGRID_MERGE_SPILL_THRESHOLD_MB", spill ? "1" : ""}});
        MergeFilesConfig config;
        config.key_columns = keys;
        // The first source in key order, the second over half of those keys and as many more, spread.
        config.sources = {
            sourceFor(writeFixture(dir, QStringLiteral("a.csv"),
                                   keyedFile("id,amount,note,text", keyRange(0, 40000, false), 1))),
            sourceFor(writeFixture(dir, QStringLiteral("b.csv"),
                                   keyedFile("id,amount,remark,text", keyRange(20000, 40000, true), 2, latin1)))};
        // Must agree with the latin1 argument that keyedFile got above, or the accented cells
        // would be decoded wrongly and the digest would differ.
        if (latin1)
            config.sources[1].encoding = EncodingType::ISO_8859_1;
        // The stacked row passes an empty function, which would throw if called.
        if (options)
            options(config);
        const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
        std::unique_ptr<TableModel> model(result.model);
        QVERIFY2(result.error_message.isEmpty(), qPrintable(result.error_message));
        // Checks the route first, so that a digest is not compared with output of the other kind.
        QCOMPARE(!result.spill_filepath.isEmpty(), spill);
        QByteArray bytes;
        if (spill) {
            bytes = support::readFile(result.spill_filepath);
            QFile::remove(result.spill_filepath);
        } else {
            QVERIFY(model);
            // The row count is compared on a table; a spilled result is judged by its digest.
            QCOMPARE(model->rowCountModel(), rows);
            const QString saved = dir.filePath(QStringLiteral("merged.csv"));
            QVERIFY(model->saveFileAs(saved, false, false));
            bytes = support::readFile(saved);
        }
        // Compares the first 16 hex digits, which are eight bytes of the SHA-256.
        QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16), digest);
    }

    void unreadableFileIsReported()
    {
        // Permission bits do not stop root from reading, so the merge would succeed there.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        MergeFilesConfig config;
        config.key_columns = {QStringLiteral("id")};
        config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), "id\n1\n")),
                          sourceFor(writeFixture(dir, QStringLiteral("b.csv"), "id\n1\n"))};
        // Leaves the file in place without read permission. It still exists, so the message
        // expected is "Cannot read file" and not "File not found".
        QFile::setPermissions(config.sources[1].filepath, QFileDevice::WriteOwner);
        const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
        QCOMPARE(result.error_message, QStringLiteral("Cannot read file: %1").arg(config.sources[1].filepath));
        QVERIFY(!result.model);
    }

    void previewCutsFilesAt500Rows()
    {
        // Data rows get the keys 0, 1, 2 and so on, so they are all distinct and none is merged
        // away.
        const auto rowsFile = [](int dataRows) {
            QByteArray text = "id,v\n";
            for (int i = 0; i < dataRows; ++i)
                text += QByteArray::number(i) + ",x\n";
            return text;
        };
        // Rows counted with the header row: 600 and exactly 500 are cut, 499 is not.
        const std::vector<std::pair<int, bool>> cases = {{599, true}, {499, true}, {498, false}};
        // The same files are merged as a preview and in full, to show that the limit belongs to
        // the preview alone.
        for (const auto& [dataRows, truncated] : cases) {
            QTemporaryDir dir;
            MergeFilesConfig config;
            config.key_columns = {QStringLiteral("id")};
            config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), rowsFile(dataRows))),
                              sourceFor(writeFixture(dir, QStringLiteral("b.csv"), "id,w\n1,y\n"))};
            const MergeFilesResult preview = MergeFilesExecutor::execute(config, true, {});
            std::unique_ptr<TableModel> model(preview.model);
            QVERIFY(model);
            // The flag is set as soon as a file reaches 500 rows. With 499 data rows preview and
            // full merge both have 500 rows, and the preview still reports itself as truncated.
            QCOMPARE(preview.truncated, truncated);
            // Key 1 of b.csv meets key 1 of a.csv, so the second file adds no row. 599 and 499
            // data rows both give 500 rows, 498 give 499.
            QCOMPARE(model->rowCountModel(), std::min(dataRows, 499) + 1);
            const MergeFilesResult full = MergeFilesExecutor::execute(config, false, {});
            std::unique_ptr<TableModel> fullModel(full.model);
            QVERIFY(!full.truncated);
            QCOMPARE(fullModel->rowCountModel(), dataRows + 1);
        }
    }

    void previewReusesCachedSources()
    {
        QTemporaryDir dir;
        MergeFilesConfig config;
        config.key_columns = {QStringLiteral("id")};
        config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), "id,v\n1,x\n")),
                          sourceFor(writeFixture(dir, QStringLiteral("b.csv"), "id,w\n1,y\n"))};
        // Lives across all three previews and is passed by pointer; the other tests run execute
        // without a cache.
        MergeSourceCache cache;
        std::unique_ptr<TableModel> first(MergeFilesExecutor::execute(config, true, {}, &cache).model);
        QCOMPARE(cache.size(), 2);
        // Changes the request but not the files, so the tables loaded for the first preview still
        // fit. The names lose their file prefix, which shows that the new setting was applied.
        config.conflict_mode = MergeConflictMode::Combine;
        std::unique_ptr<TableModel> second(MergeFilesExecutor::execute(config, true, {}, &cache).model);
        QCOMPARE(rowsOf(*second), QStringList({"id;v;w", "1;x;y"}));
        // A file that changes is read again; the table of the old version leaves the cache.
        QVERIFY(support::writeFile(config.sources[1].filepath, "id,w,z\n1,y,zz\n"));
        std::unique_ptr<TableModel> third(MergeFilesExecutor::execute(config, true, {}, &cache).model);
        QCOMPARE(rowsOf(*third), QStringList({"id;v;w;z", "1;x;y;zz"}));
        // Still one entry per file: a third entry would mean that the table of the old content had
        // stayed behind.
        QCOMPARE(cache.size(), 2);
    }

    // Calls resolveConflict directly with the values that would meet in one cell, so that the
    // rules can be tested without files.
    void conflictResolution()
    {
        struct Case
        {
            const char* title;
            QStringList values;
            MergeConflictMode mode;
            MergePickMode pick;
            // Refers to a position in values, because the candidates are numbered in that order;
            // -1 matches none of them.
            int preferred;
            // When set and the values that are not empty are all numbers, the summary comes before
            // the conflict mode: "5" and "-2" under pick one give the minimum -2.
            bool numbers;
            MergeNumberMode numberMode;
            QString separator;
            QString expected;
        };
        // Short names that keep the rows of the table readable.
        const auto C = MergeConflictMode::Combine;
        const auto P = MergeConflictMode::PickOne;
        const auto pref = MergePickMode::PreferredFile;
        const auto first = MergePickMode::FirstNonEmpty;
        // Some results follow from less obvious rules. 0.1 + 0.2 is 0.30000000000000004 as a
        // double and becomes 0.3 in 15 digits. A lone value keeps its form, so 007 stays 007,
        // while $5 and 007 together are summed to 12. One text among the values turns the summary
        // off, giving "10,abc", and "5 " counts as a text because of its blank. A cell with
        // nothing but a blank counts as empty.
        const std::vector<Case> cases = {
            {"sum skips empties", {"10", "", "20"}, C, pref, -1, true, MergeNumberMode::Sum, ",", "30"},
            {"mean", {"1", "2"}, C, pref, -1, true, MergeNumberMode::Mean, ",", "1.5"},
            {"median of an even count", {"1", "2", "3", "4"}, C, pref, -1, true, MergeNumberMode::Median, ",", "2.5"},
            {"median of an odd count", {"3", "1", "2"}, C, pref, -1, true, MergeNumberMode::Median, ",", "2"},
            {"sum in 15 digits", {"0.1", "0.2"}, C, pref, -1, true, MergeNumberMode::Sum, ",", "0.3"},
            {"range writes -0 as 0", {"3", "-0", "7"}, C, pref, -1, true, MergeNumberMode::Range, ",", "0 - 7"},
            {"a single value is kept under range", {"5"}, C, pref, -1, true, MergeNumberMode::Range, ",", "5"},
            {"min and max", {"5", "-2"}, P, first, -1, true, MergeNumberMode::Min, ",", "-2"},
            {"max", {"5", "-2"}, P, first, -1, true, MergeNumberMode::Max, ",", "5"},
            {"a lone currency value is kept", {"$5", ""}, C, pref, -1, true, MergeNumberMode::Sum, ",", "$5"},
            {"a lone value is picked as written", {"", "007"}, P, pref, 0, true, MergeNumberMode::Sum, ",", "007"},
            {"values that meet are summed whatever their form", {"$5", "007"}, P, pref, 0, true,
             MergeNumberMode::Sum, ",", "12"},
            {"a text among numbers combines all", {"10", "abc"}, C, pref, -1, true, MergeNumberMode::Sum, ",",
             "10,abc"},
            {"a trailing blank makes a text", {"5 ", "5"}, C, pref, -1, true, MergeNumberMode::Sum, "|", "5 |5"},
            {"distinct values in order, case-sensitive", {"a", "a", "b", "A"}, C, pref, -1, true,
             MergeNumberMode::Sum, "|", "a|b|A"},
            {"an empty separator counts as a comma", {"a", "b"}, C, pref, -1, true, MergeNumberMode::Sum, "",
             "a,b"},
            {"numbers as texts when not special", {"1", "2"}, C, pref, -1, false, MergeNumberMode::Sum, ";", "1;2"},
            {"the preferred file's value", {"a", "b"}, P, pref, 1, false, MergeNumberMode::Sum, ",", "b"},
            {"the preferred file is empty", {"a", ""}, P, pref, 1, false, MergeNumberMode::Sum, ",", "a"},
            {"first non-empty ignores the preferred file", {"", "b", "c"}, P, first, 2, false, MergeNumberMode::Sum,
             ",", "b"},
            {"all empty under combine", {"", " "}, C, pref, -1, true, MergeNumberMode::Sum, ",", ""},
            {"all empty under pick one", {"", ""}, P, pref, 0, true, MergeNumberMode::Sum, ",", ""},
        };
        for (const Case& c : cases) {
            MergeFilesConfig config;
            config.conflict_mode = c.mode;
            config.pick_mode = c.pick;
            config.special_numbers = c.numbers;
            config.number_mode = c.numberMode;
            config.combine_separator = c.separator;
            std::vector<MergeCandidate> candidates;
            // Empty values are passed on as well, so that skipping them is left to
            // resolveConflict.
            for (int i = 0; i < c.values.size(); ++i)
                candidates.push_back({i, c.values[i]});
            QVERIFY2(MergeFilesExecutor::resolveConflict(candidates, config, c.preferred) == c.expected,
                     c.title);
        }
        // No numbers at all give an empty text, not 0.
        QCOMPARE(MergeFilesExecutor::summarizeNumbers({}, MergeNumberMode::Sum), QString());
        // A mode outside those used above gives an empty text even though there is a number to
        // summarise.
        QCOMPARE(MergeFilesExecutor::summarizeNumbers({1.0}, MergeNumberMode(9)), QString());
    }

    void namesAndCounts()
    {
        MergeColumnNames names;
        // The five calls share names, which remembers what was handed out, so their order matters.
        // "a (2)" is taken as a plain name first; the next "a" must therefore skip it and become
        // "a (3)". Names are told apart by case, so "A" is still free.
        QCOMPARE(MergeFilesExecutor::uniqueColumnName("a", names), QStringLiteral("a"));
        QCOMPARE(MergeFilesExecutor::uniqueColumnName("a (2)", names), QStringLiteral("a (2)"));
        QCOMPARE(MergeFilesExecutor::uniqueColumnName("a", names), QStringLiteral("a (3)"));
        QCOMPARE(MergeFilesExecutor::uniqueColumnName("a", names), QStringLiteral("a (4)"));
        QCOMPARE(MergeFilesExecutor::uniqueColumnName("A", names), QStringLiteral("A"));
        // The base name of .csv is empty, so there is nothing to use as a prefix. The file's
        // number steps in, counted from 1: index 1 gives 2.
        QCOMPARE(MergeFilesExecutor::decorateColumnName("v", "/x/.csv", 1, MergeColumnNaming::PrefixFileName, "."),
                 QStringLiteral("2.v"));
        const qint64 top = std::numeric_limits<qint64>::max();
        // The sum would pass the largest value, and signed overflow is undefined in C++, so the
        // result stays at the limit. The next check does the same at the lower end.
        QCOMPARE(MergeFilesExecutor::saturatingAdd(top - 1, 5), top);
        QCOMPARE(MergeFilesExecutor::saturatingAdd(std::numeric_limits<qint64>::min(), -1),
                 std::numeric_limits<qint64>::min());
        QCOMPARE(MergeFilesExecutor::saturatingAdd(2, 3), qint64(5));
    }

    // A result that is not shown drops its table; one without a table stays as it was.
    void droppedResultDeletesItsTable()
    {
        QTemporaryDir dir;
        MergeFilesConfig config;
        config.key_columns = {QStringLiteral("id")};
        config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), "id,v\n1,a\n")),
                          sourceFor(writeFixture(dir, QStringLiteral("b.csv"), "id,w\n1,x\n"))};
        MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
        QVERIFY2(result.model, qPrintable(result.error_message));
        // A QPointer turns null when its object is deleted, which lets the test see the deletion
        // after result has let go of the table.
        const QPointer<TableModel> table(result.model);
        result.dropModel();
        QVERIFY(!result.model);
        // Checked without running the event loop, so the table has to be deleted at once; with
        // deleteLater the pointer would still be set here.
        QVERIFY(table.isNull());

        // Stands for a merge that ended without a table. Dropping must cope with the null pointer
        // and leave the message alone.
        MergeFilesResult failed;
        failed.error_message = QStringLiteral("Merge canceled.");
        failed.dropModel();
        QVERIFY(!failed.model);
        QCOMPARE(failed.error_message, QStringLiteral("Merge canceled."));
    }

private:
    QTemporaryDir m_tmp;
};

// The class is defined in a source file, so the moc output is included below it; without that the
// code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(TestMergeEngine)
#include "test_merge_engine.moc"
