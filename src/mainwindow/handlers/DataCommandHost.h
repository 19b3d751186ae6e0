#pragma once

#include "settings/SettingIds.h"

#include <QString>

class TableView;

// What the Data and Edit commands need of the window beyond CommandHost. Each is a part the
// window keeps for every command: its action-state word (in-cell editing, a selection of more
// than one cell), its settings, which a toggle writes and the window's parts then read again,
// the prompt rows it shares with other menus, and the cell-reference guide and live highlight
// of the prompts that take a cell.
class DataCommandHost
{
public:
    // The window's prompt rows that Data and Edit commands open.
    enum class SharedPrompt {
        MoveCellContentsTo,
        MoveColumnsToTheLeftOfColumn,
        MoveRowsJustAboveRow,
        MinFileSizeReadOnlyQuery,
        ZeroFill,
        NumberOfDecimals,
        NumberFormat,
        DateOrdering,
        ViewEditFilters,
        RemoveIndividualFilters,
    };
    // Opens the row for the table (the pane's current one when null); false when it did not open.
    virtual bool askSharedPrompt(SharedPrompt prompt, TableView* table) = 0;

    // The examples of a typed cell reference, as the prompts that take a cell describe them.
    virtual QString cellInputInstructions() = 0;
    // Highlights the block the selection would cover at the typed cell.
    virtual void highlightCellAnswer(const QString& answer) = 0;

    // In-cell editing starts: the Editing flag of the word, and the flag of a selection of more
    // than one cell as it stands.
    virtual void enterEditingContext(bool more_than_one_cell) = 0;
    // The word's flag of a selection of more than one cell.
    virtual bool moreThanOneCellSelected() const = 0;

    // The table the window's last activation made active; the typed answers of the count and
    // duplicate-to prompts act on it.
    virtual TableView* activeCommandTable() const = 0;

    // The window's analysis of the unique values of the selected column.
    virtual void showUniqueValuesOfSelectedColumn() = 0;

    // Who reads a toggled setting again: the pane's tables, or every part of the window.
    enum class SettingReach { Pane, Window };
    virtual void toggleWindowSetting(SettingId id, SettingReach reach) = 0;

protected:
    ~DataCommandHost() = default;
};
