#pragma once

#include "settings/SettingIds.h"

#include <QCoreApplication>
#include <QString>

class PromptHost;
class TableView;
class Settings;
class ViewShell;

// The one-step number prompts: each is a row of texts, a parse rule, bounds, a refusal and an
// effect. A setting row changes the window's settings and applies them; a table row changes
// the table the prompt was opened for. A refused answer changes nothing; the rows that ask
// again open a fresh prompt after the message. A number past the bounds is told the range.
class NumberPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Global rows first (up to TextSize).
    enum class Id {
        DefaultColumnWidth,
        DefaultRowHeight,
        MinFileSizeReadOnlyQuery,
        MinNumTableCols,
        MinNumTableRows,
        NumBufferCols,
        NumBufferRows,
        TextSize,
        MaxColWidth,
        MaxRowHeight,
        SelectedColWidths,
        SelectedRowHeights,
        FirstColIndex,
        FirstRowIndex,
        NumberOfHeaderCols,
        NumberOfHeaderRows,
        NumDecimals,
        ZeroFill,
        Count
    };
    struct Row;
    static const Row& row(Id id);

    NumberPrompts(PromptHost& host, Settings& settings, ViewShell& shell);

    // Opens the row's prompt; a table row answers for the given table, else the current one.
    bool ask(Id id, TableView* table = nullptr);
    // The row's answer: true when it was accepted and applied.
    bool answer(Id id, TableView* target, const QString& answer);
    // The answer of a prompt opened without a table: a table row's is for the pane's current table.
    bool answerOnCurrentTable(Id id, const QString& answer);

private:
    static bool isGlobal(Id id);
    void storeSetting(SettingId id, int n, bool as_text);

    PromptHost& m_host;
    Settings& m_settings;
    ViewShell& m_shell;
};
