/*
 * Serves a list of strings to Qt views as one column, replacing the list as a whole inside a model
 * reset so that views drop their old indices.
 */
#include "filetools/CompareResultsModel.h"

void CompareResultsModel::setValues(QStringList values)
{
    beginResetModel();
    m_values = std::move(values);
    endResetModel();
}

int CompareResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant CompareResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_values.size())
        return {};
    return m_values.at(index.row());
}
