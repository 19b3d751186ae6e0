#pragma once

#include <QAbstractItemView>
#include <QPersistentModelIndex>

// A two-column list of rows of one fixed height, for a model of any number of rows: row 0 spans
// both columns, column 0 is as wide as set, column 1 takes the rest of the width. It keeps no
// record per row (a table view's header keeps one per section), so a list of a million rows
// costs only its model. Rows scroll one at a time; cells are drawn by the item delegate as a
// table view draws them.
class FindResultsView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit FindResultsView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int columnWidth(int column) const;
    // Fits column 0 to its texts, as a table view does: the widest of the first rows below
    // row 0 (up to kWidthSampleRows of them).
    void resizeFirstColumnToContents();
    // How many columns the cell at (row, column) covers: 2 in row 0, else 1.
    int columnSpan(int row, int column) const;
    // The row shown at the top of the viewport.
    int firstVisibleRow() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

    static constexpr int kWidthSampleRows = 1000;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void reset() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    int rowCount() const;
    // Rows wholly inside the viewport (at least 1).
    int fullRowsShown() const;
    int contentWidth() const;
    // The cell's rectangle in viewport coordinates (row 0 spans the width).
    QRect cellRect(int row, int column) const;
    void drawCell(QPainter* painter, const QStyleOptionViewItem& base, const QModelIndex& index, const QRect& rect);

    int m_rowHeight = 12;
    int m_firstColumnWidth = 0;
    QPersistentModelIndex m_hover;
};
