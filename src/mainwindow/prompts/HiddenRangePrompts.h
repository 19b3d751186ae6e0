#pragma once

#include "core/Range.h"

#include <QCoreApplication>

class PromptHost;
class TableView;

// The hidden-range prompts: one adds typed rows and columns to the hidden ones, the other
// rewrites one listed hidden range (range in header numbers; with retain_original the old
// range stays hidden too). Each hiding is one undo step per axis. Each opens on the table
// given, else on the pane's current one.
class HiddenRangePrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static bool askAdd(PromptHost& host, TableView* table = nullptr);
    // False for a range that is neither rows nor columns.
    static bool askChange(PromptHost& host, Range range, bool retain_original = false, TableView* table = nullptr);
    // The range rewritten on the pane's current table, the old one no longer hidden.
    static bool askChangeOnCurrentTable(PromptHost& host, Range range);
};
