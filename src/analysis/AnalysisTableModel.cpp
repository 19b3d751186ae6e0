/*
 * Keeps a grid of ready-made cells and tells the attached views of each change in its size, texts
 * and values. The row and column counts decide what can be reached, and reads and writes of a cell
 * pass the same bounds check first. Header labels live in their own lists, which a change of count
 * leaves alone. A filler sets the counts first, then labels and cells: a write outside the counts
 * is refused, and setHeaderLabels stops at the current count.
 */
#include "analysis/AnalysisTableModel.h"

#include <cmath>

AnalysisTableModel::AnalysisTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int AnalysisTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int AnalysisTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

// Checks the counts as well as the real lengths of the lists, and refuses another model's index,
// so data and setData can subscript m_rows without checks of their own.
bool AnalysisTableModel::inside(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0 &&
           index.row() < m_rowCount && index.column() < m_columnCount && std::size_t(index.row()) < m_rows.size() &&
           std::size_t(index.column()) < m_rows[std::size_t(index.row())].size();
}

QVariant AnalysisTableModel::data(const QModelIndex& index, int role) const
{
    if (!inside(index))
        return {};
    const Cell& cell = m_rows[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::FontRole:
        return font;
    case FirstValueRole:
        return cell.first;
    case SecondValueRole:
        return cell.second;
    case BarFractionRole:
        // NaN needs its own test because NaN < 0 is false. The empty answer makes the delegate
        // draw the cell the standard way.
        if (std::isnan(cell.barFraction) || cell.barFraction < 0)
            return {};
        return cell.barFraction;
    case ThirdValueRole:
        return cell.third;
    case FlagRole:
        return cell.flag;
    default:
        return {};
    }
}

bool AnalysisTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!inside(index))
        return false;
    Cell& cell = m_rows[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        cell.text = value.toString();
        break;
    case FirstValueRole:
        cell.first = value;
        break;
    case SecondValueRole:
        cell.second = value;
        break;
    case BarFractionRole: {
        bool ok = false;
        const double fraction = value.toDouble(&ok);
        // A value that isn't a number leaves the cell as it was and notifies nobody; a negative
        // number is accepted and removes the bar.
        if (!ok)
            return false;
        cell.barFraction = fraction;
        break;
    }
    case ThirdValueRole:
        cell.third = value;
        break;
    case FlagRole:
        cell.flag = value.toBool();
        break;
    default:
        return false;
    }
    // Edited text is read back through the display role, so that is the role the views are told
    // of.
    emit dataChanged(index, index, {role == Qt::EditRole ? int(Qt::DisplayRole) : role});
    return true;
}

QVariant AnalysisTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const QStringList& labels = orientation == Qt::Horizontal ? m_horizontalLabels : m_verticalLabels;
    if (section >= 0 && section < labels.size())
        return labels.at(section);
    // Without a label the section shows its number counted from 1: section 4 reads "5". An empty
    // label in the list is returned as it is, not replaced by a number.
    return QString::number(section + 1);
}

bool AnalysisTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || section < 0)
        return false;
    QStringList& labels = orientation == Qt::Horizontal ? m_horizontalLabels : m_verticalLabels;
    // Fills the gap with empty labels: setting section 3 of an empty list makes four entries, and
    // sections 0 to 2 then read as empty instead of as numbers.
    while (labels.size() <= section)
        labels.append(QString());
    labels[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags AnalysisTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool AnalysisTableModel::setHeaderLabels(Qt::Orientation orientation, const QStringList& labels)
{
    const int count = orientation == Qt::Horizontal ? m_columnCount : m_rowCount;
    for (int section = 0; section < count && section < labels.size(); ++section) {
        if (!setHeaderData(section, orientation, labels.at(section), Qt::DisplayRole))
            return false;
    }
    return true;
}

void AnalysisTableModel::setRowCount(int count)
{
    count = std::max(count, 0);
    if (count == m_rowCount)
        return;
    if (count < m_rowCount) {
        // The last row given is inclusive: going from 5 rows to 3 removes rows 3 to 4.
        beginRemoveRows(QModelIndex(), count, m_rowCount - 1);
        m_rows.resize(std::size_t(count));
        m_rowCount = count;
        endRemoveRows();
    } else {
        beginInsertRows(QModelIndex(), m_rowCount, count - 1);
        m_rows.resize(std::size_t(count));
        // New rows get their cells at once, since inside() also checks the length of the row's own
        // list.
        for (std::size_t r = std::size_t(m_rowCount); r < m_rows.size(); ++r)
            m_rows[r].assign(std::size_t(m_columnCount), Cell());
        m_rowCount = count;
        endInsertRows();
    }
}

void AnalysisTableModel::setColumnCount(int count)
{
    count = std::max(count, 0);
    if (count == m_columnCount)
        return;
    // Views learn of the change also while there are no rows: they size their header from it.
    if (count < m_columnCount)
        beginRemoveColumns(QModelIndex(), count, m_columnCount - 1);
    else
        beginInsertColumns(QModelIndex(), m_columnCount, count - 1);
    // Noted before m_columnCount changes, because the end call must match the begin call made
    // above.
    const bool removing = count < m_columnCount;
    for (std::vector<Cell>& row : m_rows)
        row.resize(std::size_t(count));
    m_columnCount = count;
    if (removing)
        endRemoveColumns();
    else
        endInsertColumns();
}

void AnalysisTableModel::clear()
{
    // A reset, as rows and labels go together; rows added later get the column count that is kept.
    beginResetModel();
    m_rows.clear();
    m_rowCount = 0;
    m_horizontalLabels.clear();
    m_verticalLabels.clear();
    endResetModel();
}
