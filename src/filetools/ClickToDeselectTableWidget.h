#pragma once

#include <QTableWidget>

// A table whose selected row (column, cell) a second left click deselects, in single
// selection mode; every other click selects as usual.
class ClickToDeselectTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};
