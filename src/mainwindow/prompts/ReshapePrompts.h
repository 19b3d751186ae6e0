#pragma once

#include "mainwindow/prompts/PromptChain.h"

#include <QCoreApplication>

// The reshape prompt: the selected cells laid out again as a block of a typed number of rows
// (column-wise) or columns (row-wise), the other count following from the number of selected
// cells, which is taken when the prompt opens. The feedback line shows the shape while the user
// types; a shape that would grow the table past its limits is refused with the same text.
//     ReshapeChain::ask(host, ReshapeChain::Order::ColumnWise);
class ReshapeChain : public PromptChain
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Order { RowWise, ColumnWise };

    // The prompt on the pane's current table.
    static bool ask(PromptHost& host, Order order);

    ReshapeChain(PromptHost& host, TableView* target, bool col_wise);

protected:
    bool firstStep() override;

private:
    void preview(const QString& answer);
    void apply(const QString& answer);
    // The block the reshape writes starts at the selection's top-left cell; its height and
    // width are the shape's, cut to the cells there are along the laid-out axis.
    bool fits(qint64 rows, qint64 cols) const;

    bool m_colWise;
    // The selected cells counted when the prompt opened.
    qint64 m_cellCount = 0;
};
