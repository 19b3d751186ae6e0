#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PromptHost;
class TableView;

// The column lookup chain: source file, its key column and value columns, destination file,
// its key column and first value column, then insert or overwrite. It starts on the host's
// current table.
class ColumnLookupPrompts
{
public:
    // The window's files, as the chain offers and opens them.
    struct Files
    {
        // The files offered besides the current one.
        std::function<QStringList()> listed;
        // Brings the file's table to the front, opening the file when no table shows it; null
        // when it did not open.
        std::function<TableView*(const QString& filepath)> show;
        // Makes the table the active one.
        std::function<void(TableView* table)> activate;
    };

    static bool start(PromptHost& host, Files files);
};
