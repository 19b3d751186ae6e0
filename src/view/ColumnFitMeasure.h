#pragma once

#include <QFont>
#include <QString>

#include <algorithm>
#include <span>

class QTableWidget;
class QWidget;

// The width QTableView::resizeColumnToContents gives a column holding given texts in a given
// font, computed without filling a table: the style sizes each text as the table's default
// delegate would, plus the grid line, and the header section's own hint is the floor.
// Sizes are asked of a hidden, empty QTableWidget child of the view, made at the first measure:
// the style sheet rules for such tables (their items' padding) and the view's font and style
// apply as they did to the filled table.
class ColumnFitMeasure
{
public:
    explicit ColumnFitMeasure(QWidget* view);

    // The fitted width of a column holding the texts (empty ones standing for empty rows).
    int columnWidth(std::span<const QString> texts, const QFont& font)
    {
        return std::max(contentWidth(texts, font), headerHint());
    }
    // The widest of the texts as a cell, with the grid line.
    int contentWidth(std::span<const QString> texts, const QFont& font);
    // The floor of every column's width, the same for all: a measure of many columns takes it once.
    int headerHint();

private:
    QTableWidget* table();

    QWidget* m_view;
    QTableWidget* m_table = nullptr;
};
