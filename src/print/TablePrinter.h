#pragma once

#include "print/PageLayout.h"
#include "print/PrintPreviewWidget.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPrinter>
#include <QString>

#include <vector>

class QHeaderView;
class QPainter;
class TableModel;
class TableView;

// A printer bound to one table view that lays the table out on pages and paints them: the
// visible rows and columns cut into page-sized blocks, the header rows and columns repeated on
// every page when asked, the grid's labels, grid lines, a title and a page label, centring and
// row-wise or column-wise page order, restricted to the printer's page range.
class TablePrinter : public QPrinter, public PreviewSource
{
public:
    TablePrinter(TableView* view, QPrinter::PrinterMode mode);
    ~TablePrinter() override;

    // Lays the table out for the current page layout, options and page range and paints every
    // printed page on the painter (begun on this printer).
    void print(QPainter* painter);

    // The preview's way in: the layout alone (returns the page count), and one page painted
    // in the page rectangle's device pixels.
    int layout();
    int pageCount() const { return m_rowPageCount * m_columnPageCount; }
    void paintPageNumber(QPainter* painter, int page);

    // The preview shows the pages that print would paint, in order.
    int layoutPages() override;
    QRectF previewPaperRect() const override;
    QRectF previewPageRect() const override;
    void paintPreviewPage(QPainter* painter, int page) override;

    int rowPageCount() const { return m_rowPageCount; }
    int columnPageCount() const { return m_columnPageCount; }
    const std::vector<PageBlock>& rowBlocks() const { return m_rowBlocks; }
    const std::vector<PageBlock>& columnBlocks() const { return m_columnBlocks; }
    int headerRowCount() const { return m_headerRowCount; }
    int headerColumnCount() const { return m_headerColumnCount; }
    TableView* view() const { return m_view; }

    // The options, set by the print options.
    bool showTitle = false;
    bool showPageNumbers = false;
    bool showRowHeaders = false;
    bool showColumnHeaders = false;
    bool showRowLabels = false;
    bool showColumnLabels = false;
    bool rowWise = true;
    bool selectedRowsOnly = false;
    bool selectedColumnsOnly = false;
    bool showRowGridlines = false;
    bool showColumnGridlines = false;
    bool centerHorizontally = false;
    bool centerVertically = false;

private:
    struct Geometry
    {
        int pageWidth = 0;
        int pageHeight = 0;
        int rowLabelWidth = 0;
        int headerColumnsWidth = 0;
        int columnLabelHeight = 0;
        int headerRowsHeight = 0;
        int titleHeight = 0;
        int pageLabelHeight = 0;
        int availableWidth = 0;
        int availableHeight = 0;
    };

    void paintPage(QPainter* painter, PageBlock rowBlock, PageBlock columnBlock, int pageNumber);
    int scaled(double pixels) const { return int(pixels * m_scale); }

    TableView* m_view;
    TableModel* m_model;
    QHeaderView* m_columnHeader;
    QHeaderView* m_rowHeader;
    int m_headerRowCount;
    int m_headerColumnCount;
    QString m_title;
    QBrush m_bandBrush;
    QPen m_bandPen;
    QPen m_linePen;
    QFont m_titleFont;
    QFont m_cellFont;
    std::vector<PageBlock> m_rowBlocks;
    std::vector<PageBlock> m_columnBlocks;
    int m_rowPageCount = 0;
    int m_columnPageCount = 0;
    int m_titleLineHeight = 0;
    int m_cellLineHeight = 0;
    int m_cellInset = 2;
    float m_scale = 1.0f;
    Geometry m_geometry;
    std::vector<int> m_printedPages; // the pages of a page range; empty when all pages print
};
