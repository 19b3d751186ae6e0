/*
 * Serves the grid of distinct values straight from a result set, with m_order translating each
 * shown row into a result number. Sorting therefore replaces the order and leaves the results as
 * they are. New results reach the views through a model reset and a new order through dataChanged,
 * while a change of columns drops the rows first. Separators and percent style are plain state
 * that data() reads whenever a view asks for a text.
 */
#include "analysis/UniqueValuesTableModel.h"

#include "analysis/AnalysisTableModel.h"
#include "core/NumberUtils.h"

UniqueValuesTableModel::UniqueValuesTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int UniqueValuesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int UniqueValuesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QString UniqueValuesTableModel::valueText(int row, int column) const
{
    if (!m_results || row < 0 || row >= rowCount())
        return {};
    return m_results->text(resultAt(row), column);
}

QVariant UniqueValuesTableModel::data(const QModelIndex& index, int role) const
{
    // The row is checked before resultAt is called, because that indexes m_order without a check
    // of its own.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns || !m_results)
        return {};
    if (role == Qt::FontRole)
        return font;
    const int result = resultAt(index.row());
    const int col = index.column();
    if (role == AnalysisTableModel::BarFractionRole) {
        // Only the histogram column has a bar, and a largest count of 0 gives none instead of a
        // division by zero. A count of 25 against a largest count of 100 gives 0.25.
        if (col != m_valueColumns + 2 || m_results->maxCount() <= 0)
            return {};
        return double(float(m_results->count(result)) / float(m_results->maxCount()));
    }
    if (role != Qt::DisplayRole)
        return {};
    if (col < m_valueColumns)
        return m_results->text(result, col);
    if (col == m_valueColumns)
        return formatInteger(m_results->count(result), m_thousands, m_decimal, m_group);
    if (col == m_valueColumns + 1) {
        const double percent = m_results->percent(result);
        if (m_percentStyle == PercentStyle::Significant)
            return QString::number(percent, 'g', 6);
        return formatNumber(percent, false, m_decimal, m_group);
    }
    return QString();
}

QVariant UniqueValuesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::FontRole)
        return font;
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < m_labels.size())
        return m_labels.at(section);
    return QString::number(section + 1);
}

Qt::ItemFlags UniqueValuesTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void UniqueValuesTableModel::setColumns(int columns, const QStringList& labels)
{
    clearRows();
    const int count = columns + 3;
    // Going from 1 value column to 3 raises the count from 4 to 6 and inserts columns 4 and 5;
    // going back removes the same two. m_columns has to change between the begin and end calls,
    // since views may ask for the new count during the end call.
    if (count != m_columns) {
        if (count < m_columns)
            beginRemoveColumns(QModelIndex(), count, m_columns - 1);
        else
            beginInsertColumns(QModelIndex(), m_columns, count - 1);
        const bool removing = count < m_columns;
        m_columns = count;
        m_valueColumns = columns;
        if (removing)
            endRemoveColumns();
        else
            endInsertColumns();
    }
    m_valueColumns = columns;
    setHeaderLabels(labels);
}

void UniqueValuesTableModel::setHeaderLabels(const QStringList& labels)
{
    m_labels = labels;
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

// Row i starts out showing result i, and a null pointer gives an empty grid. The percent style
// goes back to the number format, undoing what an earlier header sort had set.
void UniqueValuesTableModel::setResults(UniqueValuesPtr results)
{
    beginResetModel();
    m_results = std::move(results);
    m_order.clear();
    const int size = m_results ? m_results->size() : 0;
    m_order.resize(std::size_t(size));
    for (int i = 0; i < size; ++i)
        m_order[std::size_t(i)] = i;
    m_percentStyle = PercentStyle::NumberFormat;
    endResetModel();
}

void UniqueValuesTableModel::clearRows()
{
    if (m_order.empty() && !m_results)
        return;
    beginResetModel();
    m_order.clear();
    m_results.reset();
    endResetModel();
}

// Emits nothing: texts already drawn keep the old separators until a view asks for them again.
void UniqueValuesTableModel::setNumberFormat(char decimalSeparator, char groupSeparator)
{
    m_decimal = decimalSeparator;
    m_group = groupSeparator;
}

void UniqueValuesTableModel::setUseThousandsSeparators(bool use)
{
    m_thousands = use;
    if (rowCount() > 0)
        emit dataChanged(index(0, m_valueColumns), index(rowCount() - 1, m_valueColumns), {Qt::DisplayRole});
}

// An order of another length is ignored, but the entries themselves are not checked. To the views
// the rows stay where they are, so a selection keeps its row numbers while the values under it
// change.
void UniqueValuesTableModel::setOrder(std::vector<int> order)
{
    if (order.size() != m_order.size())
        return;
    m_order = std::move(order);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1));
}
