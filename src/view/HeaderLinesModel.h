#pragma once

#include <QAbstractTableModel>
#include "model/TableModel.h"

#include <QPointer>


// The first rows of a table for the frozen band over the header rows and for the corner:
// they never show more than the header rows, and a view over all rows of a large table keeps
// a header record per row. Indexes match the table's; any change of the table's shape resets
// this model, and cell changes inside it are passed on.
class HeaderLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HeaderLinesModel(QObject* parent = nullptr);

    void setSourceModel(TableModel* source);
    TableModel* sourceModel() const { return m_source; }
    // The number of leading rows shown.
    void setRowLimit(int rows);
    int rowLimit() const { return m_limit; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After a reset: the view copies the table's column widths again.
    void shapeResetSignal();

private:
    void onSourceShapeChanged();
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    QModelIndex sourceIndex(const QModelIndex& index) const;

    QPointer<TableModel> m_source;
    int m_limit = 0;
};
