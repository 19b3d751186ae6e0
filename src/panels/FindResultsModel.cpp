/*
 * Serves a table view by computing each cell on demand from the stored results. Row 0 is the
 * header, so row numbers run one ahead of result numbers and an empty result set still has one
 * row. setMatches replaces the results inside a model reset, which makes attached views drop their
 * old indexes and read again, while setFont only announces a changed role.
 */
#include "panels/FindResultsModel.h"

#include <limits>

FindResultsModel::FindResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FindResultsModel::setMatches(FindMatches matches)
{
    beginResetModel();
    m_results = std::move(matches);
    endResetModel();
}

std::optional<FindResult> FindResultsModel::resultAt(int row) const
{
    // Row 5 gives result 4. Without the lower bound, row 0 would pass the size test and the
    // subtraction would wrap to the largest std::size_t.
    if (row < 1 || std::size_t(row) > m_results.size())
        return std::nullopt;
    return m_results.result(std::size_t(row) - 1);
}

void FindResultsModel::setFont(const QFont& font)
{
    m_font = font;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::FontRole});
}

QString FindResultsModel::headerText(std::size_t count)
{
    // Plain texts, not translated.
    if (count == 0)
        return QStringLiteral("0 matches found.");
    if (count == 1)
        return QStringLiteral("1 match found:");
    return QStringLiteral("%1 matches found:").arg(qulonglong(count));
}

QString FindResultsModel::positionText(int row, int col)
{
    return QStringLiteral("r%1 c%2:").arg(row).arg(col);
}

int FindResultsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // A view counts rows in an int: beyond that the list ends.
    const std::size_t rows = m_results.size() + 1;
    return int(std::min<std::size_t>(rows, std::size_t(std::numeric_limits<int>::max())));
}

int FindResultsModel::columnCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no columns below it, just as it has no rows.
    return parent.isValid() ? 0 : 2;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::FontRole)
        return m_font;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // The header text belongs to column 0 alone; column 1 stays empty because the view draws that
    // line across both.
    if (index.row() == 0)
        return index.column() == 0 ? QVariant(headerText(m_results.size())) : QVariant();
    if (index.row() < 1 || std::size_t(index.row()) > m_results.size())
        return {};
    const std::size_t i = std::size_t(index.row()) - 1;
    if (index.column() == 0) {
        const FindMatch match = m_results.at(i);
        return positionText(match.row, match.col);
    }
    return m_results.text(i);
}

Qt::ItemFlags FindResultsModel::flags(const QModelIndex& index) const
{
    // Without flags the header line cannot be selected, and the view paints it in the disabled
    // colours.
    if (!index.isValid() || index.row() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
