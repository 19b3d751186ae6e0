#pragma once

#include <QAbstractListModel>
#include <QStringList>

// One list of a comparison's result as the window shows it: the values are held once and
// read in data(), so a list of a million values costs no item per row.
class CompareResultsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setValues(QStringList values);
    const QStringList& values() const { return m_values; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_values;
};
