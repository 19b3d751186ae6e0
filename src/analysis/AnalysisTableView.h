#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class QAction;

// Draws a cell with a bar fraction (AnalysisTableModel::BarFractionRole) as a bar from the
// left over the background colour, the text centred in black; other cells the standard way.
class PercentBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PercentBarDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QColor barColor = Qt::blue;
    QColor backgroundColor = Qt::transparent;
};

// The read-only result grid of the analysis tabs: copy and select all from its menu, the
// percentage bar delegate, and the wheel optionally left to the enclosing scroll area.
class AnalysisTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor percentBarColor READ percentBarColor WRITE setPercentBarColor NOTIFY percentBarColorChanged)
    Q_PROPERTY(QColor percentBackgroundColor READ percentBackgroundColor WRITE setPercentBackgroundColor NOTIFY
                   percentBackgroundColorChanged)

public:
    explicit AnalysisTableView(QWidget* parent = nullptr);
    AnalysisTableView(bool resize_to_contents, bool pass_wheel_to_parent, QWidget* parent = nullptr);

    void copySelectedCells();
    void copyAllCells(bool include_row_labels);
    // Rows of the selected cells in selection order, a row left out when it equals the one
    // just before it.
    std::vector<int> getSelectedRows() const;
    void scaleColumnWidths(float factor);
    int columnSizeHint(int column) const { return sizeHintForColumn(column); }
    void disableContextMenu();

    QColor percentBarColor() const { return m_delegate->barColor; }
    QColor percentBackgroundColor() const { return m_delegate->backgroundColor; }
    void setPercentBarColor(QColor color);
    void setPercentBackgroundColor(QColor color);
    PercentBarDelegate* percentBarDelegate() const { return m_delegate; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* selectAllAction() const { return m_selectAllAction; }

signals:
    void percentBarColorChanged();
    void percentBackgroundColorChanged();
    void clearHeaderSelectionSignal();

public slots:
    void onCopy();
    void onSelectAll();
    void onCustomContextMenu(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_passWheelToParent = false;
    PercentBarDelegate* m_delegate = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QMetaObject::Connection m_menuConnection;
};
