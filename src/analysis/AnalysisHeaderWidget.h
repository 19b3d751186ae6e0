#pragma once

#include <QHash>
#include <QTableWidget>

#include <vector>

// The row headers (kind 0) or column headers (kind 1) of a pivot table: a grid of header
// texts whose cells of one level span the cells of the next level under them. Selecting a
// header cell selects the cells nested under it.
class AnalysisHeaderWidget : public QTableWidget
{
    Q_OBJECT

public:
    enum Kind : int { RowHeaders = 0, ColumnHeaders = 1 };

    struct Span
    {
        int row = 0;
        int column = 0;
        int length = 1;
    };

    AnalysisHeaderWidget(int kind, QWidget* parent = nullptr);

    int kind() const { return m_kind; }
    // Records the span and joins its cells: rows for row headers, columns for column headers.
    void addSpan(int row, int column, int length);
    const std::vector<Span>& spans() const { return m_spans; }
    void scaleColumnWidths(float factor);
    void disableContextMenu();
    QAction* copyAction() const { return m_copyAction; }

signals:
    void copySignal();
    void selectionChangedSignal(QList<QTableWidgetSelectionRange> ranges, bool new_selection);

public slots:
    void onCopy();
    void onCustomContextMenu(QPoint pos);
    void onSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The span that covers the cell along the header's direction, or null.
    const Span* spanAt(int row, int column) const;

    int m_kind = RowHeaders;
    bool m_ctrlHeld = false;
    std::vector<Span> m_spans;
    // Each spanned cell by (row, column), for the lookups of a growing selection.
    QHash<quint64, int> m_spanOfCell;
    QAction* m_copyAction = nullptr;
    QMetaObject::Connection m_menuConnection;
};
