/*
 * Declares a command class whose each() takes a member function accepting one int.
 */
#pragma once

class ToolCommands
{
public:
    enum class Analysis { Chart, PivotTable };

    void runAnalysis(Analysis analysis);
    bool closeFolder();
    bool closeFolder(const QString& folderpath);
    bool refresh();
    void each(void (ToolCommands::*step)(int));
};
