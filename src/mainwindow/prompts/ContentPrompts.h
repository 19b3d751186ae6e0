#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class PromptHost;
class TableView;

// The prompts of the cell-content commands, as single launcher steps, and the split chain:
// each reads its answer and runs one operation of the table it was opened for (the pane's
// current one when none is given). A refused number shows a message and opens the same prompt
// again. It keeps the horizontal join and split mode: whether the rest of the row moves.
class ContentPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit ContentPrompts(PromptHost& host);

    bool moveRestOfRow() const { return m_moveRestOfRow; }
    void setMoveRestOfRow(bool move) { m_moveRestOfRow = move; }

    bool askRandomIntegers(TableView* table = nullptr);
    bool askRandomDecimals(TableView* table = nullptr);
    // The answer joins with the mode as it is then, and ends it.
    bool askJoinHorizontally(TableView* table = nullptr);
    bool askJoinVertically(TableView* table = nullptr);
    // How to split, then the delimiter or the indexes; horizontally with the mode as it is now.
    bool askSplitHorizontally(TableView* table = nullptr);
    bool askSplitVertically(TableView* table = nullptr);
    bool askKeepOnlyLeftPart(TableView* table = nullptr);
    bool askKeepOnlyMiddlePart(TableView* table = nullptr);
    bool askKeepOnlyRightPart(TableView* table = nullptr);

private:
    TableView* promptTable(TableView* given) const;
    // A text prompt whose answer accept reads and applies; when it refuses, the refusal shows
    // in a message box and reopen opens the prompt again.
    bool askChecked(TableView* table, const QString& prompt_text, const QString& description,
                    std::function<bool(TableView*, const QString&)> accept, const QString& refusal,
                    std::function<void(TableView*)> reopen);

    PromptHost& m_host;
    bool m_moveRestOfRow = false;
};
