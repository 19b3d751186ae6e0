#pragma once

#include "mainwindow/prompts/FileParameterPrompts.h"

class CommandHost;
class FileShell;
class TableView;

// The File/Reload and File/Save Options commands: reloading a table's file with another
// delimiter, encoding or parsing standard, and choosing the delimiter, line ending, encoding
// and parsing standard its next save writes. Each opens its prompt on the target table; the
// save parameters change through undoable commands of the table's document. The File
// Properties page is the shell's (hosts/FileShell.h).
class FileParameterCommands
{
public:
    FileParameterCommands(CommandHost& host, FileShell& shell);

    FileParameterPrompts& prompts() { return m_prompts; }

    // The File Properties page shows the active table's parameters: the target only decides
    // whether it opens.
    void reloadFileWithDifferentParameters(TableView& table);
    void setParametersForFileSave(TableView& table);

    void reloadFileWithDelimiter(TableView& table);
    void reloadFileWithEncoding(TableView& table);
    void reloadFileWithParsingStandard(TableView& table);
    void setDelimiterForFileSave(TableView& table);
    void setLineEndingForFileSave(TableView& table);
    void setEncodingForFileSave(TableView& table);
    void setParsingStandardForFileSave(TableView& table);

private:
    FileShell& m_shell;
    FileParameterPrompts m_prompts;
};
