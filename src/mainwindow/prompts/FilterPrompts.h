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
    static bool askPattern(PromptHost& host, TableView* table, const Range& location, const QString& pattern);
    // Moves the filter to a typed location, or (retain_original) copies it there.
    static bool askNewLocation(PromptHost& host, TableView* table, FilterData filter, bool retain_original);
};
