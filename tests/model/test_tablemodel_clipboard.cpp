/*
 * Checks what TableModel puts on the clipboard for a selection and what it reads back from one.
 * The copying tests load a small grid, select ranges written as text, and compare the plain text,
 * CSV and HTML that mimeDataForSelection returns. The reading tests hand copied or hand-made data
 * to readMimeData and compare the resulting cells as "row,col=text" strings. Ranges are model
 * indices, so a test loads its grid and hides lines before it selects.
 */
#include "support/ModelHelpers.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

namespace {

// Ends with the opening tag of the first row, so an expected text goes on directly with the first
// cell, while later rows bring their own opening tag.
const QString kPrologue = QStringLiteral(
    "<!DOCTYPE html>\n<html>\n<style>\ntable {\nborder: 1px solid black;\nborder-style: solid;\npadding: 0px;\n"
    "border-collapse: collapse;\n}\ntd {\nborder: 1px solid black;\nborder-style: solid;\npadding: 4px;\n}\n"
    "</style>\n<body>\n<table>\n<tr>");
const QString kEpilogue = QStringLiteral("</table>\n</body>\n</html>\n");

// "r1,c1,r2,c2;r,c" in model indices, "*" for an open end.
RangeVector parseClipboardRanges(const QString& text)
{
    // Two numbers make a single cell and four a block, so "0,1;1,0" gives two cells and "0,1,*,1"
    // column 1 from row 0 on without an end. A part must hold two or four numbers, because any
    // count but two is read as four.
    RangeVector out;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        std::vector<int> n;
        for (const QString& number : part.split(QLatin1Char(',')))
            n.push_back(number == QLatin1String("*") ? RangeOpenEnd : number.toInt());
        out.ranges.push_back(n.size() == 2 ? Range(n[0], n[1], IndexModel) : Range(n[0], n[1], n[2], n[3], IndexModel));
    }
    return out;
}

// The cells as "row,col=text" in the order given.
QStringList cellTexts(const RangeVector& cells)
{
    // Prints the first corner and the value of a range, which is enough for the one-cell ranges
    // readMimeData gives. The order is kept, so a comparison also checks the order in which cells
    // were read.
    QStringList out;
    for (const Range& c : cells.ranges)
        out << QStringLiteral("%1,%2=%3").arg(c.row1).arg(c.col1).arg(c.value.toString());
    return out;
}

// A missing format gives an empty string just as an empty CSV text does, so a test that must tell
// them apart checks hasFormat too.
QString csvText(const QMimeData& data)
{
    return QString::fromUtf8(data.data(QStringLiteral("text/csv")));
}

// One item-model record as QAbstractItemModel::mimeData writes it.
void writeRecord(QDataStream& stream, qint32 row, qint32 col, const QString& text)
{
    // Streaming the map writes a count and then pairs of role and value; the damaged records
    // further down copy that layout by hand. The tooltip gives the reader a second role, from
    // which it must still pick the display text.
    QMap<int, QVariant> roles;
    roles.insert(Qt::DisplayRole, text);
    roles.insert(Qt::ToolTipRole, QStringLiteral("tip"));
    stream << row << col << roles;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table of rows with
// which the slot of the same name is then run, one QFETCH per column. The helpers stay outside the
// slots section so that they aren't run as tests.
class TestTableModelClipboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Loads "a,b|c,d" (rows split at '|') as a CSV file.
    void loadGrid(TableModel& model, const QString& grid)
    {
        // The file name is fixed, so a second call in one test overwrites the first grid. A
        // failing QVERIFY returns from this helper alone: the test is marked as failed but its
        // next lines still run.
        const QString file = m_dir->filePath(QStringLiteral("grid.csv"));
        QVERIFY(writeFile(file, gridCsv(grid)));
        QVERIFY(loadAndWait(model, file));
    }

    static void select(TableModel& model, const QString& ranges)
    {
        // The main cell is the first corner of the first range in the text, so "0,1;1,0" puts it
        // at row 0, column 1. The text must therefore name at least one range.
        const RangeVector selection = parseClipboardRanges(ranges);
        const Range& first = selection.ranges.front();
        model.setSelectionWithMainCell(Range(first.row1, first.col1, IndexModel), selection);
    }

    // Writes the texts into the cells of row 0 from column 0 on, through the item model.
    static void setRow(TableModel& model, const QStringList& texts)
    {
        // Going through setData keeps the CSV parser away from tabs, quotes and line ends in the
        // texts. setData returns false for a text the cell already holds, so the texts must differ
        // from the loaded ones.
        for (int c = 0; c < texts.size(); ++c)
            QVERIFY(model.setData(model.index(0, c), texts.at(c)));
    }

private slots:
    void init()
    {
        // Runs before each test function and each of its data rows. Replacing the pointer deletes
        // the previous folder with its files, so no row sees a file of an earlier one.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // In the expected texts, cells are parted by a comma in CSV and by a tab in plain text. Rows
    // are parted by CR LF, with none after the last row.
    void copiesTextLayouts_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("headerRows");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<bool>("withHeader");
        QTest::addColumn<QString>("csv"); // a null text: no "text/csv"
        QTest::addColumn<QString>("plain");

        QTest::newRow("2x2 block") << "a,b|c,d" << 0 << "0,0,1,1" << false << "a,b\r\nc,d"
                                   << "a\tb\r\nc\td";
        QTest::newRow("one cell gives plain text only") << "a,b|c,d" << 0 << "0,1" << false << QString() << "b";
        QTest::newRow("one cell with its header") << "H0,H1|a,b" << 1 << "1,1" << true << QString() << "H1\r\nb";
        // The copy covers the rectangle around the selected cells, here rows 0 to 1 and columns 0
        // to 1. The cells a and d lie inside it but aren't selected, so they come out empty.
        QTest::newRow("cells on a diagonal keep their places") << "a,b|c,d" << 0 << "0,1;1,0" << false << ",b\r\nc,"
                                                               << "\tb\r\nc\t";
        QTest::newRow("span rows without cells are separators only")
            << "a,b|c,d|e,f" << 0 << "0,0;2,1" << false << "a,\r\n,\r\n,f"
            << "a\t\r\n\t\r\n\tf";
        // Column 2 lies between the selected columns 1 and 3. Its place is kept but left empty, in
        // the header line as well, so H2 must not appear.
        QTest::newRow("header texts over the selected columns")
            << "H0,H1,H2,H3|a,b,c,d|e,f,g,h" << 1 << "1,1,2,1;1,3,2,3" << true << "H1,,H3\r\nb,,d\r\nf,,h"
            << "H1\t\tH3\r\nb\t\td\r\nf\t\th";
        // The range starts at row 0, which is itself a header row. H1 is then copied as a cell,
        // and a header line on top would repeat it.
        QTest::newRow("no header line for a selection starting in the header rows")
            << "H0,H1|a,b" << 1 << "0,1,1,1" << true << "H1\r\nb"
            << "H1\r\nb";
        QTest::newRow("no header line without header rows") << "H0,H1|a,b" << 0 << "1,0,1,1" << true << "a,b"
                                                            << "a\tb";
        QTest::newRow("a whole column ends at the last data row") << "a,b|c,d" << 0 << "0,1,*,1" << false << "b\r\nd"
                                                                  << "b\r\nd";
        // CSV quotes a text that holds a comma, a quote or a line feed, and doubles the inner
        // quote, so q"r becomes "q""r". Plain text has no such quoting.
        QTest::newRow("quoted in csv, unchanged in plain text")
            << "\"x,y\",\"q\"\"r\",\"l\nm\"" << 0 << "0,0,0,2" << false << "\"x,y\",\"q\"\"r\",\"l\nm\""
            << "x,y\tq\"r\tl\nm";
    }

    void copiesTextLayouts()
    {
        QFETCH(QString, grid);
        QFETCH(int, headerRows);
        QFETCH(QString, ranges);
        QFETCH(bool, withHeader);
        QFETCH(QString, csv);
        QFETCH(QString, plain);

        TableModel model;
        // The buffer adds empty rows and columns behind the data. They matter to the open-ended
        // column, which must stop at row 1 and not add empty lines for the three buffer rows.
        model.setNumBufferRows(3);
        model.setNumBufferCols(2);
        const auto tester = attachTester(model);
        loadGrid(model, grid);
        model.num_header_rows = headerRows;
        select(model, ranges);

        // The caller owns the returned object, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(withHeader));
        QCOMPARE(data->text(), plain);
        // A null expected text means that no CSV is offered. For grids this small the HTML comes
        // and goes together with the CSV, so the same flag decides both checks.
        QCOMPARE(data->hasFormat(QStringLiteral("text/csv")), !csv.isNull());
        QCOMPARE(csvText(*data), csv.isNull() ? QString() : csv);
        QCOMPARE(data->hasHtml(), !csv.isNull());
    }

    void hiddenLinesAreLeftOut()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("a,b,c|d,e,f|g,h,i"));
        model.setHiddenRows({1}, true);
        model.setHiddenCols({1}, true);
        select(model, QStringLiteral("0,0,1,1"));
        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(false));
        QCOMPARE(csvText(*data), QStringLiteral("a,c\r\ng,i"));
    }

    void htmlTable()
    {
        TableModel model;
        const auto tester = attachTester(model);
        loadGrid(model, QStringLiteral("H0,H1,H2,H3|a,b,c,d|e,f,g,h|i,j,k,z"));

        // Cells (1,1) and (2,0): the second row ends right after its cell.
        select(model, QStringLiteral("1,1;2,0"));
        // The span is rows 1 to 2 and columns 0 to 1, so an empty cell comes before b. The
        // comparison is exact, down to where line breaks stand between the tags.
        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(false));
        QCOMPARE(data->html(), kPrologue + "<td></td><td>b</td>\n</tr>\n<tr>\n<td>e</td>\n" + kEpilogue);

        // Header cells over a gap, and an empty row of the span.
        model.num_header_rows = 1;
        // The span is now rows 1 to 3 and columns 1 to 3. Column 2 has no selected cell and gets
        // an empty header cell; row 2 has none either but still gives a row of three empty cells.
        select(model, QStringLiteral("1,1;3,3"));
        data.reset(model.mimeDataForSelection(true));
        QCOMPARE(data->html(), kPrologue +
                                   "<td>H1</td>\n<td></td><td>H3</td>\n</tr>\n"
                                   "<tr>\n<td>b</td>\n<td></td><td></td></tr>\n"
                                   "<tr>\n<td></td><td></td><td></td>\n</tr>\n"
                                   "<tr>\n<td></td><td></td><td>z</td>\n</tr>\n" +
                                   kEpilogue);
    }

    void htmlEscapesCellAndHeaderTexts()
    {
        TableModel model;
        const auto tester = attachTester(model);
        // The special texts are written after the load. The one in row 0 reaches the HTML through
        // the header line alone, as the selection covers just row 1, so header texts must be
        // escaped as cell texts are.
        loadGrid(model, QStringLiteral("h,h|x,y"));
        model.num_header_rows = 1;
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("</table>&")));
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("a<b")));
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("<img src=x>")));
        select(model, QStringLiteral("1,0,1,1"));
        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(true));
        const QString html = data->html();
        QVERIFY(html.contains(QLatin1String("<td>&lt;/table&gt;&amp;</td>")));
        QVERIFY(html.contains(QLatin1String("<td>a&lt;b</td>")));
        QVERIFY(html.contains(QLatin1String("<td>&lt;img src=x&gt;</td>")));
        // Finding the escaped form doesn't rule out a second, raw copy elsewhere, so that is
        // checked as well.
        QVERIFY(!html.contains(QLatin1String("<img")));
        // The text formats keep the texts as they are.
        QCOMPARE(csvText(*data), QStringLiteral("h,</table>&\r\na<b,<img src=x>"));
    }

    void htmlLeftOutFrom10000Cells()
    {
        TableModel model;
        const QString file = m_dir->filePath(QStringLiteral("big.csv"));
        QVERIFY(writeFile(file, filledTable(100, 100)));
        QVERIFY(loadAndWait(model, file));

        // Rows 0 to 98 with 100 columns are 9900 cells, still below the limit. The next selection
        // adds one row and reaches exactly 10000, where the HTML is dropped.
        select(model, QStringLiteral("0,0,98,99"));
        std::unique_ptr<QMimeData> below(model.mimeDataForSelection(false));
        QVERIFY(below->hasHtml());

        select(model, QStringLiteral("0,0,99,99"));
        std::unique_ptr<QMimeData> at(model.mimeDataForSelection(false));
        QVERIFY(!at->hasHtml());
        QVERIFY(at->hasFormat(QStringLiteral("text/csv")));
        const QString csv = csvText(*at);
        // A hundred rows have 99 line ends between them. Together with the first and last values
        // this shows that the CSV isn't cut short when the HTML is left out.
        QCOMPARE(csv.count(QLatin1String("\r\n")), 99);
        QVERIFY(csv.startsWith(QLatin1String("0,1,2,")));
        QVERIFY(csv.endsWith(QLatin1String(",1088,1089")));
    }

    void emptySelectionGivesEmptyPlainText()
    {
        TableModel model;
        loadGrid(model, QStringLiteral("a,b"));
        model.setPreviewMode(true); // a preview grid keeps no selection
        model.setSelection(parseClipboardRanges(QStringLiteral("0,0,0,1")), false);
        QVERIFY(model.getSelection().ranges.empty());
        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(false));
        // The caller still gets an object, holding a plain text entry with an empty text and no
        // other format.
        QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(data->text(), QString());
    }

    // Copy and paste inside the program keep every cell whole.
    void roundTripKeepsSpecialCharacters_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one cell with a tab") << QStringList{"a\tb"};
        QTest::newRow("one cell with a line feed") << QStringList{"a\nb"};
        QTest::newRow("one cell with a lone carriage return") << QStringList{"a\rb"};
        QTest::newRow("a lone carriage return beside another cell") << QStringList{"x\ry", "z"};
        QTest::newRow("record separator") << QStringList{"p\x1Eq", "r\x1E"};
        QTest::newRow("quotes, delimiters, line ends")
            << QStringList{"\"q\"", "c,d", "l\r\nm", "t\tu", "", "\"", "end"};
    }

    void roundTripKeepsSpecialCharacters()
    {
        QFETCH(QStringList, texts);
        TableModel model;
        const auto tester = attachTester(model);
        // Seven columns make room for the longest row of texts, which has seven.
        loadGrid(model, QStringLiteral("x,x,x,x,x,x,x"));
        setRow(model, texts);
        select(model, QStringLiteral("0,0,0,%1").arg(texts.size() - 1));

        std::unique_ptr<QMimeData> data(model.mimeDataForSelection(false));
        // A simple single cell is copied as plain text alone, but these texts need the CSV even
        // for one cell: read as plain text, "a\tb" would fall apart into two cells at the tab.
        QVERIFY(data->hasFormat(QStringLiteral("text/csv")));
        RangeVector pasted;
        model.readMimeData(data.get(), pasted);
        QStringList expected;
        for (int c = 0; c < texts.size(); ++c)
            expected << QStringLiteral("0,%1=%2").arg(c).arg(texts.at(c));
        QCOMPARE(cellTexts(pasted), expected);

        // The same through the application's clipboard.
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard takes ownership, so the pointer is released and the data is read back
        // through the clipboard from here on.
        clipboard->setMimeData(data.release());
        model.readMimeData(clipboard->mimeData(), pasted);
        QCOMPARE(cellTexts(pasted), expected);
    }

    void readsTextFormats_data()
    {
        QTest::addColumn<QStringList>("formats"); // format, bytes, format, bytes ...
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("csv honours quotes")
            << QStringList{"text/csv", "\"x,y\",z\r\n"} << QStringList{"0,0=x,y", "0,1=z"};
        QTest::newRow("csv preferred to plain text")
            << QStringList{"text/plain", "p", "text/csv", "c"} << QStringList{"0,0=c"};
        // The mere presence of the "Csv" format changes how the plain text is read: the quoted tab
        // stays inside the first cell. The content "1" of that format isn't used.
        QTest::newRow("Csv: plain text at tabs, quotes honoured")
            << QStringList{"text/plain", "\"a\tb\"\tc", "Csv", "1"} << QStringList{"0,0=a\tb", "0,1=c"};
        QTest::newRow("plain text keeps quotes")
            << QStringList{"text/plain", "\"a\"\tb"} << QStringList{"0,0=\"a\"", "0,1=b"};
        // A final line end closes the last row and doesn't open a new one, so no empty cell
        // follows at row 1.
        QTest::newRow("plain text with a final line feed")
            << QStringList{"text/plain", "a\tb\n"} << QStringList{"0,0=a", "0,1=b"};
        QTest::newRow("plain text with a final CR LF")
            << QStringList{"text/plain", "a\tb\r\n"} << QStringList{"0,0=a", "0,1=b"};
        QTest::newRow("a final separator gives an empty cell")
            << QStringList{"text/plain", "a\t\nc"} << QStringList{"0,0=a", "0,1=", "1,0=c"};
        QTest::newRow("no supported format") << QStringList{"application/x-other", "a,b"} << QStringList{};
    }

    void readsTextFormats()
    {
        QFETCH(QStringList, formats);
        QFETCH(QStringList, cells);
        QMimeData data;
        for (int i = 0; i + 1 < formats.size(); i += 2)
            data.setData(formats.at(i), formats.at(i + 1).toUtf8());
        TableModel model;
        RangeVector out;
        // A cell left over from before would show up in the comparison, also in the row with no
        // supported format, where the result must be empty.
        out.ranges.push_back(Range(7, 7, IndexModel)); // cleared first
        model.readMimeData(&data, out);
        QCOMPARE(cellTexts(out), cells);
        for (const Range& cell : out.ranges)
            QCOMPARE(cell.index_type, int(IndexRaw));
    }

    void readsItemModelListFromItsTopLeftCell()
    {
        QStandardItemModel source(10, 5);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 5; ++c)
                source.setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
        // The top left of the three source cells is (5,2). It is subtracted from each position, so
        // (6,2) becomes (1,0). The CSV added next must lose against the item-model list.
        std::unique_ptr<QMimeData> data(source.mimeData({source.index(5, 2), source.index(5, 3), source.index(6, 2)}));
        data->setData(QStringLiteral("text/csv"), "ignored");

        TableModel model;
        RangeVector out;
        model.readMimeData(data.get(), out);
        QCOMPARE(cellTexts(out), (QStringList{"0,0=5/2", "0,1=5/3", "1,0=6/2"}));
        for (const Range& cell : out.ranges)
            QCOMPARE(cell.index_type, 3);
    }

    // A corrupt or hostile list yields its good records and returns.
    void stopsAtCorruptItemModelRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("cells");
        const auto build = [](const std::function<void(QDataStream&)>& write) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            write(stream);
            return bytes;
        };
        // The good record sits at (2,3) and arrives at (0,0), as positions count from the top left
        // of what was read. The seven bytes after it are too few even for a row and a column,
        // which take eight.
        QTest::newRow("garbage after a good record") << build([](QDataStream& s) {
            writeRecord(s, 2, 3, QStringLiteral("good"));
            s.writeRawData("\xFF\xFF\xFF\xFF\x00\x01\x7F", 7);
        }) << QStringList{"0,0=good"};
        QTest::newRow("a record cut short") << build([](QDataStream& s) {
            writeRecord(s, 0, 0, QStringLiteral("a"));
            s << qint32(0) << qint32(1) << quint32(1) << qint32(0);
        }) << QStringList{"0,0=a"};
        // The length of a value of unknown type can't be told, so the start of the next record is
        // lost. That is why the intact record "after" must not appear.
        QTest::newRow("an unknown value type") << build([](QDataStream& s) {
            writeRecord(s, 0, 0, QStringLiteral("a"));
            s << qint32(1) << qint32(0) << quint32(1) << qint32(0) << quint32(0x7FFF0000) << qint8(0);
            writeRecord(s, 2, 0, QStringLiteral("after"));
        }) << QStringList{"0,0=a"};
        // The list claims billions of elements, but the data ends right behind the count. The
        // reader has to stop there and keep the first record.
        QTest::newRow("a list value with a huge count") << build([](QDataStream& s) {
            writeRecord(s, 0, 0, QStringLiteral("a"));
            s << qint32(1) << qint32(0) << quint32(1) << qint32(0) << quint32(QMetaType::QVariantList) << qint8(0)
              << quint32(0xFFFFFFF0);
        }) << QStringList{"0,0=a"};
        QTest::newRow("a huge role count") << build([](QDataStream& s) {
            writeRecord(s, 0, 0, QStringLiteral("a"));
            s << qint32(1) << qint32(0) << quint32(0xFFFFFFFF);
        }) << QStringList{"0,0=a"};
        // The skipped record must not take part in finding the top left cell. From (4,4), the
        // record at (5,6) lands on (1,2); counted from row -1 and column 0 instead, x would land
        // on (5,4).
        QTest::newRow("negative positions are skipped") << build([](QDataStream& s) {
            writeRecord(s, -1, 0, QStringLiteral("bad"));
            writeRecord(s, 4, 4, QStringLiteral("x"));
            writeRecord(s, 5, 6, QStringLiteral("y"));
        }) << QStringList{"0,0=x", "1,2=y"};
    }

    void stopsAtCorruptItemModelRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, cells);
        QMimeData data;
        data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
        TableModel model;
        RangeVector out;
        model.readMimeData(&data, out);
        QCOMPARE(cellTexts(out), cells);
    }
};

// Provides main with the application object that the clipboard needs. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTableModelClipboard)
#include "test_tablemodel_clipboard.moc"
