#pragma once

#include <QAbstractListModel>
#include "filetools/CompareValueStore.h"

#include <QStringList>

// One list of a comparison's result as the window shows it: the values are held once, in the
// comparison's value blocks, and made into text in data(), so a list of a million values costs
// no item or string per row.
class CompareResultsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setValues(CompareValueList values);
    const CompareValueList& values() const { return m_values; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    CompareValueList m_values;
};
