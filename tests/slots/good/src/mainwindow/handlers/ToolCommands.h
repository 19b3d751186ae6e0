#pragma once

class ToolCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Analysis {
        Chart,
        PivotTable, // the last one
    };
    using PrintWindowMaker = std::function<QWidget*(TableView* table)>;
    using Pages = std::vector<QString>;

    // A method whose parameters wrap, one with a default that names a nested type.
    bool runAnalysis(Analysis analysis,
                     const QString& title = QString(),
                     Analysis fallback = Analysis::Chart);
    void setPrintWindowMaker(PrintWindowMaker maker);
    Pages pages(Pages pages, int limit) const;
    // An integer value fills an integer parameter.
    bool showPage(qsizetype page, const QString& title);
    bool closeAll(const std::vector<TableView*>& tables);
    int count() const { return m_count; }

private:
    void each(void (ToolCommands::*step)(int));
    int m_count = 0;
};
