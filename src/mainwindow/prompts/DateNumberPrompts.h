#pragma once

#include <QCoreApplication>
#include <QDateTime>

class PromptHost;
class TableView;

// The date, time and number format prompts: converting dates (source format, then target
// format, each a fixed format or a custom one typed with a live example), the current
// date/time stamp and the decimal-separator conversion. Every example and stamp is formatted
// from the reference moment, when the command started; an answer that names no option changes
// nothing. Each opens on the table given, else on the pane's current one.
class DateNumberPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static bool askDateConversion(PromptHost& host, TableView* table, const QDateTime& reference);
    // The stamp's format: one of the list, or typed at once.
    enum class StampFormat { Listed, Typed };
    static bool askStamp(PromptHost& host, TableView* table, const QDateTime& reference, StampFormat format);
    static bool askNumberFormatConversion(PromptHost& host, TableView* table = nullptr);
};
