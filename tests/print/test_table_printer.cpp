/*
 * Checks how a table is cut into printed pages, judged by page counts and by the texts painted on
 * a page. A test builds a table and a printer for it, then prints to a PDF and counts its pages,
 * or paints single pages onto a device that records their texts. Blocks and page contents come
 * from the latest layout, so after an option changes, layout() runs again before anything is read.
 */
#include "print_fixture.h"

#include "print/TablePrinter.h"
#include "support/PaintedTexts.h"

#include <QPainter>
#include <QPicture>
#include <QtTest>

using printtest::TableFixture;

namespace {

// An A4 printer with one-inch margins writing a PDF file.
void setUpPage(TablePrinter& printer, const QString& pdf, QPageLayout::Orientation orientation)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(25.4, 25.4, 25.4, 25.4), QPageLayout::Millimeter);
}

// Gives -1 when the painter cannot start, a count that no test expects. The painter ends before
// the file is read because Qt completes the PDF only then.
int printToPdf(TablePrinter& printer, const QString& pdf)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    printer.print(&painter);
    painter.end();
    return printtest::pdfPageCount(support::readFile(pdf));
}

// Takes page numbers from 1 and paints that page alone, without a file. Each call here follows a
// layout() or a print, which has set the blocks that the page is taken from.
QStringList pageTexts(TablePrinter& printer, int page)
{
    support::TextRecordingDevice device;
    QPainter painter(&device);
    printer.paintPageNumber(&painter, page);
    painter.end();
    return device.texts();
}

} // namespace

class TestTablePrinter : public QObject
{
    Q_OBJECT

private slots:
    void pageCountsAndPdf();
    void pageRangePrintsOnlyThosePages();
    void headersRepeatOnEveryPage();
    void selectionsAndEmptyLayouts();
};

void TestTablePrinter::pageCountsAndPdf()
{
    TableFixture table(100, 12);
    TablePrinter printer(table.view.get(), QPrinter::ScreenResolution);
    // The sums below hold only at 96 dots an inch: A4 less two inches each way is 159.2 x 246.2
    // mm, which gives the 601 x 930 whole pixels.
    QCOMPARE(printer.logicalDpiX(), 96);
    const QString pdf = table.dir.filePath("out.pdf");
    setUpPage(printer, pdf, QPageLayout::Portrait);
    // 601 x 930 pixels of page: six columns of 100 across, 36 rows of 25 down (the page label
    // band is reserved below them), so 3 row blocks x 2 column blocks.
    QCOMPARE(printer.layout(), 6);
    QCOMPARE(printer.rowPageCount(), 3);
    QCOMPARE(printer.columnPageCount(), 2);
    // The end is exclusive: the first block holds rows 0 to 35, and 100 rows split into 36, 36 and
    // 28.
    QCOMPARE(printer.rowBlocks().front().end, 36);
    QCOMPARE(printToPdf(printer, pdf), 6);
    QVERIFY(support::readFile(pdf).startsWith("%PDF-"));

    // Gridlines, labels and a title take room of their own.
    printer.showTitle = true;
    printer.showColumnLabels = true;
    printer.showRowGridlines = true;
    printer.showColumnGridlines = true;
    printer.layout();
    QVERIFY(printer.rowBlocks().front().end < 36);
    QCOMPARE(printer.columnPageCount(), 3); // the grid allowance leaves room for five columns

    // The options go off again so that only the turned page counts: 100 rows at 23 a page need
    // five blocks, 12 columns at nine a page need two.
    printer.showTitle = printer.showColumnLabels = printer.showRowGridlines = printer.showColumnGridlines = false;
    setUpPage(printer, pdf, QPageLayout::Landscape);
    QCOMPARE(printer.layout(), 2 * 5); // nine columns and 23 rows a page
    QCOMPARE(printToPdf(printer, pdf), 10);
}

void TestTablePrinter::pageRangePrintsOnlyThosePages()
{
    TableFixture table(100, 12);
    TablePrinter printer(table.view.get(), QPrinter::ScreenResolution);
    const QString pdf = table.dir.filePath("range.pdf");
    setUpPage(printer, pdf, QPageLayout::Portrait);
    printer.showPageNumbers = true;
    QPageRanges ranges;
    ranges.addRange(2, 3);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(ranges);
    // The range limits what is printed, not the numbering: two pages come out, yet their labels
    // still count all six.
    QCOMPARE(printToPdf(printer, pdf), 2);
    QCOMPARE(printer.layoutPages(), 2);
    QVERIFY(pageTexts(printer, 2).contains(QStringLiteral("2 / 6")));
    QVERIFY(pageTexts(printer, 3).contains(QStringLiteral("3 / 6")));
    // Row-wise, page 2 is the first row block's second column block.
    const QStringList second = pageTexts(printer, 2);
    QVERIFY(second.contains(QStringLiteral("r0c6")) && !second.contains(QStringLiteral("r0c0")));
    // Column-wise order goes down before it goes across, so page 2 becomes the second row block,
    // which starts at row 36, with the first columns.
    printer.rowWise = false;
    printer.layout();
    QVERIFY(pageTexts(printer, 2).contains(QStringLiteral("r36c0")));
}

void TestTablePrinter::headersRepeatOnEveryPage()
{
    TableFixture table(100, 3, 2);
    QCOMPARE(table.model->num_header_rows, 2);
    TablePrinter printer(table.view.get(), QPrinter::ScreenResolution);
    setUpPage(printer, table.dir.filePath("h.pdf"), QPageLayout::Portrait);
    printer.showRowHeaders = true;
    // The repeated headers take two of the 36 rows on every page. Page 1 therefore ends with data
    // row 35, and page 2 starts at 2 + 34 = 36.
    QCOMPARE(printer.layout(), 3); // 98 data rows, 34 a page below the two header rows
    for (int page = 1; page <= 3; ++page) {
        const QStringList texts = pageTexts(printer, page);
        QVERIFY(texts.contains(QStringLiteral("r0c0")) && texts.contains(QStringLiteral("r1c2")));
    }
    QVERIFY(pageTexts(printer, 2).contains(QStringLiteral("r36c0")));
    QVERIFY(!pageTexts(printer, 2).contains(QStringLiteral("r35c0")));

    // A table whose rows are all header rows has no page.
    TableFixture headersOnly(2, 3, 2);
    TablePrinter empty(headersOnly.view.get(), QPrinter::ScreenResolution);
    empty.showRowHeaders = true;
    QCOMPARE(empty.layout(), 0);
}

void TestTablePrinter::selectionsAndEmptyLayouts()
{
    TableFixture table(10, 10);
    TablePrinter printer(table.view.get(), QPrinter::ScreenResolution);
    setUpPage(printer, table.dir.filePath("s.pdf"), QPageLayout::Portrait);
    printer.selectedRowsOnly = true;
    table.model->setSelectionWithMainCell(Range(2, 1, IndexModel),
                                          RangeVector({Range(2, 1, 3, 1, IndexModel), Range(7, 8, 7, 8, IndexModel)}));
    printer.selectedColumnsOnly = true;
    QCOMPARE(printer.layout(), 1);
    // Rows and columns are gathered from both ranges separately, and one block may hold indices
    // with gaps.
    QCOMPARE(printer.rowBlocks().front().indices, (std::vector<int>{2, 3, 7}));
    QCOMPARE(printer.columnBlocks().front().indices, (std::vector<int>{1, 8}));
    const QStringList texts = pageTexts(printer, 1);
    QVERIFY(texts.contains(QStringLiteral("r7c8")) && texts.contains(QStringLiteral("r2c1")));
    QVERIFY(!texts.contains(QStringLiteral("r4c1")));

    // Centring moves a narrow block by half of the width it leaves free.
    printer.selectedRowsOnly = printer.selectedColumnsOnly = false;
    printer.centerHorizontally = true;
    printer.layout();
    QCOMPARE(printer.columnPageCount(), 2);
    // Of ten columns the first block takes six, so the last one is 4 x 100 wide.
    QCOMPARE(printer.columnBlocks().back().size, 400);
}

QTEST_MAIN(TestTablePrinter)
#include "test_table_printer.moc"
