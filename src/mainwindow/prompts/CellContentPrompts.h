#pragma once

#include "mainwindow/prompts/PromptChain.h"

#include <QCoreApplication>

// The prompts that write text into the selected cells: fill with a series; append or prepend
// one text or a series, optionally after choosing between them. A series step's feedback shows
// the values and the cells on screen show what the answer will write.
//     CellTextChain::ask(host, CellTextChain::Mode::Append, CellTextChain::First::Options, table);
class CellTextChain : public PromptChain
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Mode { Fill, Append, Prepend };
    enum class First { Options, Text, Series };

    // The chain on the table, the pane's current one without it.
    static bool ask(PromptHost& host, Mode mode, First first, TableView* table = nullptr);
    // The series fill of the pane's current table.
    static bool askFillSeries(PromptHost& host);

    CellTextChain(PromptHost& host, TableView* target, Mode mode, First first);

protected:
    bool firstStep() override;

private:
    void askOption();
    void askSingleText();
    void askSeries();
    void preview(const QString& typed);
    void onAnswer(const QString& answer);

    Mode m_mode;
    First m_first;
    int m_count = -1;
};

// The first number of a new ID column: any whole number, 0 and negative ones too; anything
// else is refused with a message and asked again. On the table, the pane's current one without it.
class IdColumnPrompt
{
public:
    static bool askFirstValue(PromptHost& host, TableView* table = nullptr);
};
