#pragma once

#include "data/FindMatches.h"

#include <QAbstractTableModel>
#include <QFont>

#include <optional>

// The rows of the Find All results list over the results themselves: row 0 is the header line
// ("3 matches found:"), rows 1 to n the matches in their order, column 0 the position label
// ("r15 c3:", displayed row and column numbers) and column 1 the matched cell's text. The
// results are kept in compact form (FindMatches) and the texts made when a view asks for
// them, so a million matches cost no item, string or range per cell.
class FindResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FindResultsModel(QObject* parent = nullptr);

    void setMatches(FindMatches matches);
    const FindMatches& results() const { return m_results; }
    // The match shown in a row (1 to n), with its cell's text as the range's value; nothing for
    // the header row and rows outside.
    std::optional<FindResult> resultAt(int row) const;

    void setFont(const QFont& font);
    QFont font() const { return m_font; }

    // "0 matches found.", "1 match found:" or "%1 matches found:".
    static QString headerText(std::size_t count);
    // "r%1 c%2:", the label of a match's cell.
    static QString positionText(int row, int col);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    FindMatches m_results;
    QFont m_font;
};
