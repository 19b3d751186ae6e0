#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QVariant>

#include <vector>

// The result grid of the statistics and column analysis tabs and of a pivot table's cells:
// ready-made texts with a few values per cell that the tab that fills the model gives their
// meaning. Counts are kept apart from the cell lists, so a row or column past a count reads as
// nothing even while the lists are longer.
class AnalysisTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The user roles of a cell (256 and up).
    enum Role : int {
        FirstValueRole = Qt::UserRole,
        SecondValueRole = Qt::UserRole + 1,
        BarFractionRole = Qt::UserRole + 2,
        ThirdValueRole = Qt::UserRole + 3,
        FlagRole = Qt::UserRole + 4,
    };

    struct Cell
    {
        QString text;
        QVariant first;
        QVariant second;
        double barFraction = -1.0; // negative: no bar
        QVariant third;
        bool flag = false;
    };

    explicit AnalysisTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Emits dataChanged for the cell and role on success.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool setHeaderLabels(Qt::Orientation orientation, const QStringList& labels);
    // Both counts notify the views, also while the other count is 0.
    void setRowCount(int count);
    void setColumnCount(int count);
    // No rows and no labels; the column count stays.
    void clear();

    QFont font; // the font role's answer; the owning tab sets it

private:
    bool inside(const QModelIndex& index) const;

    std::vector<std::vector<Cell>> m_rows;
    QStringList m_horizontalLabels;
    QStringList m_verticalLabels;
    int m_rowCount = 0;
    int m_columnCount = 0;
};
