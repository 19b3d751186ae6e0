#pragma once

#include "io/ImportSource.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <vector>

class PromptHost;
class QObject;
class TableView;

// The chain of export prompts before the export run: which tables (with more than one open),
// which format, then where, for tables with a file. It keeps the format step, which its
// breadcrumb and the format prompt slot open again for the tables chosen before.
class ExportPrompts
{
    Q_DECLARE_TR_FUNCTIONS(ExportPrompts)

public:
    using Tables = std::vector<QPointer<TableView>>;
    struct Window
    {
        // The open tables, and the one a command without a table acts on.
        std::function<std::vector<TableView*>()> tables;
        std::function<TableView*()> currentTable;
        // Forgets the options the last prompt showed.
        std::function<void()> forgetOptions;
        // The export run of the chosen tables.
        std::function<void(const Tables& tables, ExchangeFormat format, bool to_originating_folders)> run;
    };

    // The answers reach the chain while context lives.
    ExportPrompts(PromptHost& host, QObject* context, Window window);

    bool askWhichFiles();
    bool askWhichFormat();

private:
    PromptHost& m_host;
    QObject* m_context;
    Window m_window;
    std::function<void()> m_formatStep;
};
