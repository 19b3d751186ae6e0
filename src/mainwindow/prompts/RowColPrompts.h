#pragma once

#include <QCoreApplication>
#include <QString>

class PromptHighlights;
class PromptHost;
class TableDocument;
class TableView;
class Workspace;

// The prompts of the row, column and cell commands that take a count or a place: insert and
// duplicate lines a typed number of times, duplicate the selected cells to a typed cell, and
// the answers of the move-to prompts (rows of the window's position prompts). Typed rows and
// columns are header numbers (column letters name the visible position) and become model
// indices here; each answer runs one operation of the table.
class RowColPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    RowColPrompts(PromptHost& host, PromptHighlights& highlights, const Workspace& workspace);

    enum class Count { InsertRows, InsertColumns, DuplicateRows, DuplicateColumns };
    // The count prompt on the pane's current table.
    bool askCount(Count count);
    // A count of 1 or more whose added lines fit the table runs the operation; anything else
    // shows a message.
    bool onCountAnswer(Count count, TableView* table, const QString& answer);
    // The same on the window's active table.
    bool onActiveTableCountAnswer(Count count, const QString& answer);

    bool askDuplicateCellContentsTo();
    // An answer naming neither a row nor a column, or a line before the table's first one,
    // changes nothing.
    bool onDuplicateCellContentsToAnswer(TableView* table, const QString& answer);
    bool onActiveTableDuplicateCellContentsToAnswer(const QString& answer);

    bool onMoveCellContentsToAnswer(TableView* table, const QString& answer);
    bool onMoveColContentsToAnswer(TableView* table, const QString& answer);
    bool onMoveRowContentsToAnswer(TableView* table, const QString& answer);

private:
    // Typed header numbers (letters: visible positions) as model indices; UnsetReference for
    // none or for a number before the first line.
    int modelRowFromNumber(const TableDocument& document, int number) const;
    int modelColFromNumber(const TableDocument& document, int number) const;
    // A typed cell as model indices, -1 where the answer names no row or column; false when a
    // typed row or column lies before the table's first line.
    bool readCellTarget(const TableDocument& document, const QString& answer, int* row, int* col) const;
    // The selected block placed (duplicated or moved) with its main cell at the typed cell;
    // false when the answer names no cell or the block would grow the table past its limits.
    bool placeSelection(TableView& table, const QString& answer, void (TableView::*place)(int, int));

    PromptHost& m_host;
    PromptHighlights& m_highlights;
    const Workspace& m_workspace;
};
