/*
 * Presents the leading rows of a table model as a model of its own: requests go to the source at
 * the same row and column, and only the row count is cut. Nothing is cached, so a change in the
 * source's shape needs no more than a reset, while cell changes are clipped to the rows shown
 * before they are passed on. Every reset is followed by shapeResetSignal, sent after endResetModel
 * so that receivers already see the new counts.
 */
#include "view/HeaderLinesModel.h"

#include "model/TableModel.h"

HeaderLinesModel::HeaderLinesModel(QObject* parent) : QAbstractTableModel(parent) {}

void HeaderLinesModel::setSourceModel(TableModel* source)
{
    beginResetModel();
    // The old source may live on, and its connections would keep resetting this model.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        const auto reset = [this] { onSourceShapeChanged(); };
        connect(source, &QAbstractItemModel::rowsInserted, this, reset);
        connect(source, &QAbstractItemModel::rowsRemoved, this, reset);
        connect(source, &QAbstractItemModel::columnsInserted, this, reset);
        connect(source, &QAbstractItemModel::columnsRemoved, this, reset);
        connect(source, &QAbstractItemModel::rowsMoved, this, reset);
        connect(source, &QAbstractItemModel::columnsMoved, this, reset);
        connect(source, &QAbstractItemModel::modelReset, this, &HeaderLinesModel::onSourceShapeChanged);
        connect(source, &QAbstractItemModel::layoutChanged, this, &HeaderLinesModel::onSourceShapeChanged);
        connect(source, &QAbstractItemModel::dataChanged, this, &HeaderLinesModel::onSourceDataChanged);
        // Passed on unclipped: the sections named may lie beyond the row limit.
        connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    endResetModel();
    emit shapeResetSignal();
}

void HeaderLinesModel::setRowLimit(int rows)
{
    if (rows == m_limit)
        return;
    beginResetModel();
    m_limit = rows;
    endResetModel();
    emit shapeResetSignal();
}

void HeaderLinesModel::onSourceShapeChanged()
{
    // The source has already changed when its signal arrives, so the reset encloses nothing; it
    // makes views drop their indexes and read the counts again.
    beginResetModel();
    endResetModel();
    emit shapeResetSignal();
}

void HeaderLinesModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QList<int>& roles)
{
    const int rows = rowCount();
    const int cols = columnCount();
    // With a limit of 2, a change of rows 1 to 5 is reported as row 1 alone, and one starting at
    // row 2 is not reported.
    if (topLeft.row() >= rows || rows == 0 || cols == 0)
        return;
    const int bottom = std::min(bottomRight.row(), rows - 1);
    const int right = std::min(bottomRight.column(), cols - 1);
    emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottom, right), roles);
}

QModelIndex HeaderLinesModel::sourceIndex(const QModelIndex& index) const
{
    return m_source ? m_source->index(index.row(), index.column()) : QModelIndex();
}

int HeaderLinesModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, hence 0 under a valid parent. As a QPointer, m_source also tests
    // false once the source is destroyed.
    return parent.isValid() || !m_source ? 0 : std::min(m_limit, m_source->rowCount());
}

int HeaderLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->columnCount();
}

QVariant HeaderLinesModel::data(const QModelIndex& index, int role) const
{
    return m_source ? m_source->data(sourceIndex(index), role) : QVariant();
}

bool HeaderLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return m_source && m_source->setData(sourceIndex(index), value, role);
}

QVariant HeaderLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_source ? m_source->headerData(section, orientation, role) : QVariant();
}

Qt::ItemFlags HeaderLinesModel::flags(const QModelIndex& index) const
{
    return m_source ? m_source->flags(sourceIndex(index)) : Qt::NoItemFlags;
}
