#pragma once

#include "core/QueryRecords.h"
#include "core/Range.h"

#include <QCoreApplication>
#include <QString>

class CommandHost;
class Launcher;
struct Command;
class ViewShell;
class Workspace;

// The texts and live previews that many prompts share, on the workspace's active table. Typed
// numbers are header numbers; while columns are shown as letters, typed letters name the
// visible (model) column. A preview without an active table does nothing and reports success.
class PromptHighlights
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    PromptHighlights(CommandHost& host, const Workspace& workspace, ViewShell& shell);

    // "Row n" or "Column n" (a letter while columns are letters) of a row or column range.
    QString cellDataToString(Range range) const;
    // A filter's location text and pattern, as the filter list answers with them.
    QString getFilterResponseString(const FilterData& filter) const;
    // The range of a "Row n" or "Column n" text in header numbers; All for any other text.
    Range stringToCellData(QString range_str) const;
    QString getCellInputInstructions() const;
    // The header column number of a column option ("C: name"); INT_MIN when it names none.
    int getColUserFromGoToColResponseStr(QString str) const;

    // The previews. The feedback line goes to the prompt that asked (feedback_to), else to the
    // window's shown prompt.
    bool highlightRangeFromUserResponse(const QString& response_str, Launcher* feedback_to = nullptr);
    bool highlightFromMainCellToUserResponse(const QString& response_str);
    bool highlightColFromUserResponse(const QString& response_str);
    bool highlightColLineFromUserResponse(const QString& response_str);
    bool highlightRowLineFromUserResponse(const QString& response_str);
    void highlightRangeFromFilterString(const QString& response_str);

    // A command as the palette lists it: "Category: Name", or the name alone without one.
    static QString makeCommandLauncherName(const Command& command);

private:
    CommandHost& m_host;
    const Workspace& m_workspace;
    ViewShell& m_shell;
};
