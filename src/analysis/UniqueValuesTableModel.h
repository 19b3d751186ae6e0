#pragma once

#include "analysis/UniqueValuesWidgetWorker.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include <vector>

// The unique values grid: the value columns, "Count", "Percent" and "Histogram" (a bar of
// count / largest count). It holds the results and their shown order and writes the texts
// when asked, so a million distinct values cost no cell objects.
class UniqueValuesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // How the Percent column reads: in the number format at first display, then with six
    // significant digits and '.' after a header sort.
    enum class PercentStyle { NumberFormat, Significant };

    explicit UniqueValuesTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // No rows; `columns` value columns plus the three count columns, with these labels.
    void setColumns(int columns, const QStringList& labels);
    void setHeaderLabels(const QStringList& labels);
    // Shows the results in their own order.
    void setResults(UniqueValuesPtr results);
    void clearRows();
    UniqueValuesPtr results() const { return m_results; }
    int valueColumns() const { return m_valueColumns; }
    // The result shown in a row.
    int resultAt(int row) const { return m_order[std::size_t(row)]; }
    QString valueText(int row, int column) const;

    void setNumberFormat(char decimalSeparator, char groupSeparator);
    // Rewrites the counts with or without group separators.
    void setUseThousandsSeparators(bool use);
    bool useThousandsSeparators() const { return m_thousands; }
    void setPercentStyle(PercentStyle style) { m_percentStyle = style; }
    // Puts the rows in this order of results (a permutation of the rows' results) and tells
    // the views that every row changed.
    void setOrder(std::vector<int> order);

    QFont font;

private:
    UniqueValuesPtr m_results;
    std::vector<int> m_order; // row -> result
    int m_valueColumns = 1;
    int m_columns = 4;
    QStringList m_labels;
    char m_decimal = '.';
    char m_group = ',';
    bool m_thousands = false;
    PercentStyle m_percentStyle = PercentStyle::NumberFormat;
};
