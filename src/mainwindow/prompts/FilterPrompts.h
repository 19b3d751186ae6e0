#pragma once

#include "core/Range.h"
#include "core/QueryRecords.h"

#include <QCoreApplication>

class PromptHost;
class TableView;

// The filter prompts: add a filter (location, then pattern), edit a filter's pattern, and move
// or duplicate a filter to another location. Locations are whole rows or columns in raw
// indices; typed letters name the visible column. Each opens on the table given, else on the
// pane's current one.
class FilterPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The pattern step starts with "#" (a regular expression) when asked.
    static bool askAdd(PromptHost& host, TableView* table, bool regular_expressions);
    static bool askPattern(PromptHost& host, const Range& location, const QString& pattern = QString(),
                           TableView* table = nullptr);
    // The pattern of the given filter, on the pane's current table.
    static bool askFilterPattern(PromptHost& host, const FilterData& filter);
    // Moves the filter to a typed location, or (retain_original) copies it there.
    static bool askNewLocation(PromptHost& host, FilterData filter, bool retain_original = false,
                               TableView* table = nullptr);
    // The filter moved, or copied, to a typed location of the pane's current table.
    static bool askMove(PromptHost& host, FilterData filter);
    static bool askDuplicate(PromptHost& host, FilterData filter);
};
