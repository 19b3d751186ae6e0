/*
 * Cuts a table into blocks of rows and blocks of columns, and paints a page as one row block
 * crossed with one column block. layout() measures the bands repeated on each page, gives the rest
 * of the page to the blocks and stores both; the painting methods only read that state, so a
 * layout has to come first. Printing and preview meet in paintPageNumber(), which numbers pages
 * over the whole table. A page range is applied before it, by skipping pages in print() and by a
 * list of page numbers in the preview. Screen sizes are turned into device pixels by one scale
 * factor.
 */
#include "print/TablePrinter.h"

#include "model/TableModel.h"
#include "view/TableView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>

// The view must exist, but its model may be null, which leaves no header rows or columns and the
// title "untitled". Scale and font heights are taken once here; layout() reads the page size anew
// but not these.
TablePrinter::TablePrinter(TableView* view, QPrinter::PrinterMode mode)
    : QPrinter(mode),
      m_view(view),
      m_model(view->tableModel()),
      m_columnHeader(view->horizontalHeader()),
      m_rowHeader(view->verticalHeader()),
      m_headerRowCount(m_model ? m_model->num_header_rows : 0),
      m_headerColumnCount(m_model ? m_model->num_header_cols : 0),
      m_title(m_model ? m_model->getFileName() : QStringLiteral("untitled")),
      m_bandBrush(Qt::lightGray, Qt::SolidPattern),
      m_bandPen(Qt::transparent),
      m_titleFont(QStringLiteral("Lucida Sans Unicode"), 12)
{
    // Section sizes on screen count as 96 per inch. A printer at 600 dots per inch gives 6.25, so
    // a column 80 pixels wide prints 500 wide.
    m_scale = float(logicalDpiX()) / 96.0f;
    m_linePen = QPen(QBrush(Qt::black), m_scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_cellFont = view->cellFont();
    // A font sized in points reports a pixel size of -1, and 12 is used instead. At a scale of
    // 6.25 that becomes 75.
    const int pixels = m_cellFont.pixelSize() > 0 ? m_cellFont.pixelSize() : 12;
    m_cellFont.setPixelSize(std::max(1, int(pixels * m_scale)));
    const QString sample = QStringLiteral("ABCgjpqy");
    // Measured against this printer, so the heights are in its device pixels like the rest of the
    // geometry.
    m_titleLineHeight = int(QFontMetrics(m_titleFont, this).boundingRect(sample).height() * 1.1);
    m_cellLineHeight = QFontMetrics(m_cellFont, this).boundingRect(sample).height();
}

TablePrinter::~TablePrinter() = default;

int TablePrinter::layout()
{
    m_rowBlocks.clear();
    m_columnBlocks.clear();
    Geometry& g = m_geometry;
    const QRectF page = pageRect(QPrinter::DevicePixel);
    g.pageWidth = int(page.width());
    g.pageHeight = int(page.height());
    const int hr = m_headerRowCount;
    const int hc = m_headerColumnCount;
    g.rowLabelWidth = showRowLabels ? scaled(m_rowHeader->width()) : 0;
    // The header columns end where the last of them ends. Two columns of 80 and 100 pixels end at
    // 180, which is 1125 at a scale of 6.25.
    g.headerColumnsWidth = showColumnHeaders && hc > 0
                               ? scaled(m_columnHeader->sectionPosition(hc - 1) + m_columnHeader->sectionSize(hc - 1))
                               : 0;
    g.columnLabelHeight = showColumnLabels ? scaled(m_columnHeader->height()) : 0;
    g.headerRowsHeight =
        showRowHeaders && hr > 0 ? scaled(m_rowHeader->sectionPosition(hr - 1) + m_rowHeader->sectionSize(hr - 1)) : 0;
    g.titleHeight = showTitle ? m_titleLineHeight : 0;
    g.pageLabelHeight = m_titleLineHeight; // reserved also without page numbers
    const int verticalGrid = showColumnGridlines ? int(2 * m_scale) : 0;
    const int horizontalGrid = showRowGridlines ? int(2 * m_scale) : 0;
    // What the repeated parts leave for one block. A page 4800 wide with 12 for grid lines, 1125
    // for header columns and 300 for row labels leaves 3363. Parts switched off count as 0.
    g.availableWidth = g.pageWidth - (verticalGrid + g.headerColumnsWidth + g.rowLabelWidth);
    g.availableHeight =
        g.pageHeight - (g.headerRowsHeight + g.columnLabelHeight + g.titleHeight + g.pageLabelHeight + horizontalGrid);

    // The blocks are cut with the same scaled sizes that paintPage() adds up, each truncated on
    // its own. Measuring them differently here would let the painted lines drift from the block's
    // size.
    const LineSize rowSize = [this](int r) { return scaled(m_rowHeader->sectionSize(r)); };
    const LineSize columnSize = [this](int c) { return scaled(m_columnHeader->sectionSize(c)); };
    const int rows = m_model ? m_model->rowCountModel() : 0;
    const int columns = m_model ? m_model->columnCountModel() : 0;
    if (selectedRowsOnly) {
        std::vector<int> selected;
        if (m_model)
            m_model->getSelectedRows(selected, IndexModel);
        // Header rows that repeat on each page are taken out of the selection, or they would print
        // a second time as data. Without the option they stay and print as ordinary rows.
        if (showRowHeaders)
            selected.erase(std::remove_if(selected.begin(), selected.end(), [hr](int r) { return r < hr; }),
                           selected.end());
        m_rowBlocks = selectionBlocks(selected, g.availableHeight, rowSize);
    } else {
        // The bounds are the first and last row, both included, so the range starts after the
        // header rows when these are repeated.
        m_rowBlocks = rangeBlocks(showRowHeaders ? hr : 0, rows - 1, g.availableHeight, rowSize);
    }
    if (selectedColumnsOnly) {
        std::vector<int> selected;
        if (m_model)
            m_model->getSelectedCols(selected, IndexModel, false);
        if (showColumnHeaders)
            selected.erase(std::remove_if(selected.begin(), selected.end(), [hc](int c) { return c < hc; }),
                           selected.end());
        m_columnBlocks = selectionBlocks(selected, g.availableWidth, columnSize);
    } else {
        m_columnBlocks = rangeBlocks(showColumnHeaders ? hc : 0, columns - 1, g.availableWidth, columnSize);
    }
    // The page count is the product of the two, so a table with no row block or no column block
    // has no pages.
    m_rowPageCount = int(m_rowBlocks.size());
    m_columnPageCount = int(m_columnBlocks.size());
    return pageCount();
}

// Translates the printer's page range into a list for paintPreviewPage(). With 5 pages and the
// ranges 2-3 and 5-9 the list is 2, 3, 5 and the result 3. It is cleared first so that no page of
// an earlier range remains.
int TablePrinter::layoutPages()
{
    const int total = layout();
    m_printedPages.clear();
    if (printRange() == QPrinter::AllPages)
        return total;
    for (const QPageRanges::Range& range : pageRanges().toRangeList())
        for (int p = std::max(1, range.from); p <= std::min(range.to, total); ++p)
            m_printedPages.push_back(p);
    return int(m_printedPages.size());
}

QRectF TablePrinter::previewPaperRect() const
{
    return paperRect(QPrinter::DevicePixel);
}

QRectF TablePrinter::previewPageRect() const
{
    return pageRect(QPrinter::DevicePixel);
}

void TablePrinter::paintPreviewPage(QPainter* painter, int page)
{
    if (printRange() != QPrinter::AllPages) {
        if (page < 1 || page > int(m_printedPages.size()))
            return;
        // The preview counts the printed pages, the table all of them: with the list 2, 3, 5
        // preview page 3 is table page 5, and its page label says 5.
        page = m_printedPages[std::size_t(page - 1)];
    }
    paintPageNumber(painter, page);
}

void TablePrinter::print(QPainter* painter)
{
    painter->setBrush(m_bandBrush);
    layout();
    const int total = pageCount();
    const bool allPages = printRange() == QPrinter::AllPages;
    const QPageRanges ranges = pageRanges();
    int lastPrinted = total;
    // The last printed page is found first, so that the loop knows where to stop starting new
    // ones. If pages 2 and 4 of 5 print, it paints 2, starts a page, paints 4 and ends. If none
    // prints, this reaches 0 and the loop does not run.
    while (lastPrinted > 0 && !isPagePrinted(lastPrinted, allPages, ranges))
        --lastPrinted;
    for (int p = 1; p <= lastPrinted; ++p) {
        if (!isPagePrinted(p, allPages, ranges))
            continue;
        paintPageNumber(painter, p);
        if (p < lastPrinted) // no page is begun after the last printed one
            newPage();
    }
}

void TablePrinter::paintPageNumber(QPainter* painter, int page)
{
    // Also keeps the block lookups in range, since without a layout or without blocks the count is
    // 0.
    if (page < 1 || page > pageCount())
        return;
    const PagePosition at = pagePosition(page, m_rowPageCount, m_columnPageCount, rowWise);
    paintPage(painter, m_rowBlocks[std::size_t(at.rowBlock)], m_columnBlocks[std::size_t(at.columnBlock)], page);
}

void TablePrinter::paintPage(QPainter* painter, PageBlock rowBlock, PageBlock columnBlock, int pageNumber)
{
    const Geometry& g = m_geometry;
    const int pad = m_cellInset;
    const std::vector<int> rows = rowBlock.lines();
    const std::vector<int> columns = columnBlock.lines();
    const int hr = m_headerRowCount;
    const int hc = m_headerColumnCount;

    // Half of the space the block leaves free. A block of 2963 in an available width of 3363 moves
    // the table right by 200. The title and the page label stay where they are.
    const int offsetX = centerHorizontally ? (g.availableWidth - columnBlock.size) / 2 : 0;
    const int offsetY = centerVertically ? (g.availableHeight - rowBlock.size) / 2 : 0;
    // Each start is the one before plus that part's size. A part switched off has size 0, so the
    // next one moves up to it and no separate case is needed.
    const int rowLabelX = 1 + offsetX;
    const int headerColumnsX = rowLabelX + g.rowLabelWidth;
    const int dataX = headerColumnsX + g.headerColumnsWidth;
    const int columnLabelY = 1 + g.titleHeight + offsetY;
    const int headerRowsY = columnLabelY + g.columnLabelHeight;
    const int dataY = headerRowsY + g.headerRowsHeight;
    const QRect titleRect(1, 1, g.pageWidth, g.titleHeight);
    const QRect pageLabelRect(1, g.pageHeight - m_titleLineHeight, g.pageWidth, m_titleLineHeight);
    const int tableWidth = g.rowLabelWidth + g.headerColumnsWidth + columnBlock.size;
    const int tableHeight = g.columnLabelHeight + g.headerRowsHeight + rowBlock.size;
    auto horizontalLine = [&](int y) { painter->drawLine(rowLabelX, y, rowLabelX + tableWidth, y); };
    auto verticalLine = [&](int x) { painter->drawLine(x, columnLabelY, x, columnLabelY + tableHeight); };
    auto cellText = [&](int r, int c) { return m_model->data(m_model->index(r, c), Qt::DisplayRole).toString(); };
    const int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;

    painter->save();
    painter->setPen(m_bandPen);
    painter->setBrush(m_bandBrush);
    // The bands come before the text and lines, which would otherwise be covered. One rectangle
    // serves both options, as the height of the one switched off is 0.
    if (showColumnLabels || showRowHeaders)
        painter->drawRect(rowLabelX, columnLabelY, tableWidth, g.columnLabelHeight + g.headerRowsHeight);
    if (showRowLabels || showColumnHeaders)
        painter->drawRect(rowLabelX, dataY, g.rowLabelWidth + g.headerColumnsWidth, rowBlock.size);
    painter->setPen(m_linePen);
    painter->setBrush(Qt::NoBrush);

    if (showTitle) {
        painter->setFont(m_titleFont);
        painter->drawText(titleRect, Qt::AlignHCenter, m_title);
    }
    painter->setFont(m_cellFont);

    if (showColumnLabels) {
        if (showRowGridlines)
            horizontalLine(columnLabelY);
        int x = dataX;
        for (int c : columns) {
            // A column wider than its block is cut to the block's width, so that its label is
            // centred within that part.
            const int w = std::min(scaled(m_columnHeader->sectionSize(c)), columnBlock.size);
            painter->drawText(QRect(x + pad, columnLabelY + pad, w - 2 * pad, g.columnLabelHeight - 2 * pad),
                              Qt::AlignCenter, m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            x += w;
        }
    }
    if (showRowLabels) {
        if (showColumnGridlines)
            verticalLine(rowLabelX);
        int y = dataY;
        for (int r : rows) {
            const int h = std::min(scaled(m_rowHeader->sectionSize(r)), rowBlock.size);
            painter->drawText(QRect(rowLabelX + pad, y + pad, g.rowLabelWidth - 2 * pad, h - 2 * pad), leftCentred,
                              m_model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
            y += h;
        }
    }
    // Scales the header's own position and truncates once, unlike the sums of truncated sizes used
    // for data. Position 25 at a scale of 6.25, from a start of 301, gives int(156.25 + 301) =
    // 457.
    auto headerRowY = [&](int i) { return int(m_rowHeader->sectionPosition(i) * m_scale + headerRowsY); };
    auto headerColumnX = [&](int j) { return int(m_columnHeader->sectionPosition(j) * m_scale + headerColumnsX); };
    if (showRowHeaders) {
        if (showRowGridlines) {
            horizontalLine(headerRowsY);
            for (int i = 0; i < hr; ++i)
                horizontalLine(headerRowY(i));
        }
        int x = dataX;
        // The header rows show the cells of this page's columns only, so they line up with the
        // data below them.
        for (int c : columns) {
            const int w = scaled(m_columnHeader->sectionSize(c));
            for (int i = 0; i < hr; ++i)
                painter->drawText(
                    QRect(x + pad, headerRowY(i) + pad, w - 2 * pad, scaled(m_rowHeader->sectionSize(i)) - 2 * pad),
                    leftCentred, cellText(i, c));
            x += w;
        }
    }
    if (showColumnHeaders) {
        if (showColumnGridlines) {
            verticalLine(headerColumnsX);
            for (int j = 0; j < hc; ++j)
                verticalLine(headerColumnX(j));
        }
        int y = dataY;
        for (int r : rows) {
            const int h = scaled(m_rowHeader->sectionSize(r));
            for (int j = 0; j < hc; ++j)
                painter->drawText(QRect(headerColumnX(j) + pad, y + pad,
                                        scaled(m_columnHeader->sectionSize(j)) - 2 * pad, h - 2 * pad),
                                  leftCentred, cellText(r, j));
            y += h;
        }
    }
    // The corner where both headers cross. Neither loop above reaches these cells, because
    // layout() leaves header rows and columns out of the blocks.
    if (showRowHeaders && showColumnHeaders) {
        for (int i = 0; i < hr; ++i)
            for (int j = 0; j < hc; ++j)
                painter->drawText(QRect(headerColumnX(j) + pad, headerRowY(i) + pad,
                                        scaled(m_columnHeader->sectionSize(j)) - 2 * pad,
                                        scaled(m_rowHeader->sectionSize(i)) - 2 * pad),
                                  leftCentred, cellText(i, j));
    }
    // The label loop above covers the rows of the block, so the labels of the repeated header rows
    // are added here.
    if (showRowLabels && showRowHeaders) {
        int y = headerRowsY;
        for (int i = 0; i < hr; ++i) {
            if (showRowGridlines)
                horizontalLine(y);
            const int h = std::min(scaled(m_rowHeader->sectionSize(i)), rowBlock.size);
            painter->drawText(QRect(rowLabelX + pad, y + pad, g.rowLabelWidth - 2 * pad, h - 2 * pad), leftCentred,
                              m_model->headerData(i, Qt::Vertical, Qt::DisplayRole).toString());
            y += h;
        }
    }
    if (showColumnLabels && showColumnHeaders) {
        int x = headerColumnsX;
        for (int j = 0; j < hc; ++j) {
            if (showColumnGridlines)
                verticalLine(x);
            const int w = std::min(scaled(m_columnHeader->sectionSize(j)), columnBlock.size);
            painter->drawText(QRect(x + pad, columnLabelY + pad, w - 2 * pad, g.columnLabelHeight - 2 * pad),
                              Qt::AlignCenter, m_model->headerData(j, Qt::Horizontal, Qt::DisplayRole).toString());
            x += w;
        }
    }

    int y = dataY;
    for (int r : rows) {
        if (showRowGridlines)
            horizontalLine(y);
        const int h = std::min(scaled(m_rowHeader->sectionSize(r)), g.availableHeight);
        // In an oversized block the text starts at the top of the cell instead of being centred in
        // its height.
        int alignment = Qt::AlignLeft | (rowBlock.oversized ? Qt::AlignTop : Qt::AlignVCenter);
        // Text wraps only where there is room for nearly two lines: with a line height of 90 the
        // limit is 162, so a row of 163 wraps and one of 160 does not.
        if (h > 1.8 * m_cellLineHeight)
            alignment |= Qt::TextWordWrap;
        int x = dataX;
        for (int c : columns) {
            if (showColumnGridlines)
                verticalLine(x);
            const int w = std::min(scaled(m_columnHeader->sectionSize(c)), g.availableWidth);
            painter->drawText(QRect(x + pad, y + pad, w - 2 * pad, h - 2 * pad), alignment, cellText(r, c));
            x += w;
        }
        y += h;
    }
    // The loops draw the line before each row and column, so the closing line at the far edge is
    // still to be drawn.
    if (showRowGridlines)
        horizontalLine(dataY + rowBlock.size);
    if (showColumnGridlines)
        verticalLine(dataX + columnBlock.size);

    if (showPageNumbers) {
        painter->setFont(m_titleFont);
        // The total is that of the whole table, also for a page range: pages 2 and 4 of 5 read "2
        // / 5" and "4 / 5".
        painter->drawText(pageLabelRect, Qt::AlignCenter, QStringLiteral("%1 / %2").arg(pageNumber).arg(pageCount()));
    }
    // Gives the caller back its pen, brush and font, so one page's settings do not reach the next.
    painter->restore();
}
