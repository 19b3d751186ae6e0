#pragma once

#include "view/OptionData.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Launcher;
class TableView;

// What a prompt chain needs of the window that shows it. The window implements it.
class PromptHost
{
public:
    // A new launcher with its prompt line, kept as the window's prompt; ends in-cell editing
    // when asked and clears the active table's highlights.
    virtual Launcher* makePrompt(const QString& prompt_text, bool stop_editing = true) = 0;
    // Hands the launcher to the pane, which closes the prompt shown before.
    virtual void showPrompt(Launcher* launcher) = 0;
    // The breadcrumb of the step that answering_launcher asked; clicking it (or Ctrl+Left in
    // the next step) runs reopen.
    virtual void addBreadcrumb(QObject* answering_launcher, const QString& shown_answer,
                               std::function<void()> reopen) = 0;
    virtual void clearBreadcrumbs() = 0;
    // Ends the open prompt as Escape does.
    virtual void closeLauncher() = 0;
    // The table a command without an explicit table acts on; null when there is none.
    virtual TableView* currentPromptTable() const = 0;
    // A message box over the window.
    virtual void showPromptMessage(const QString& text) = 0;
    // Columns typed and shown as letters (the window's setting).
    virtual bool columnsAsLetters() const = 0;

protected:
    ~PromptHost() = default;
};

// Texts drawn over the selected cells of the table while a prompt is typed into: the document's
// cell preview, which the table's cells, its file and its undo stack never see. A keystroke
// costs what is painted, whatever the selection's size.
class CellPreview
{
public:
    explicit CellPreview(TableView* table);
    ~CellPreview();
    CellPreview(const CellPreview&) = delete;
    CellPreview& operator=(const CellPreview&) = delete;

    // Draws value_at(row, column) (model indices) over each selected cell; an invalid value
    // leaves the cell's own text. value_at is kept and asked for each painted cell.
    void show(std::function<QVariant(int row, int col)> value_at);
    void clear();

private:
    QPointer<TableView> m_table;
    bool m_shown = false;
};

// A prompt of one or more steps that keeps its own answers. A chain is shared: every shown step
// and every breadcrumb holds it, so it lives while one of its steps can still answer or reopen.
// A chain is made and started by its family's entry method, which the window's on...Prompt slot
// calls:
//     return PromptChain::start<FilterChain>(host, table, ...);
class PromptChain : public std::enable_shared_from_this<PromptChain>
{
public:
    virtual ~PromptChain();

    // A chain that acts on the window (its settings) declares needsTable = false: it opens
    // with no table open and target() may be null.
    static constexpr bool needsTable = true;

    template <typename Chain, typename... Args>
    static bool start(PromptHost& host, TableView* table, Args&&... args)
    {
        TableView* target = table ? table : host.currentPromptTable();
        if (!target && Chain::needsTable)
            return false;
        auto chain = std::make_shared<Chain>(host, target, std::forward<Args>(args)...);
        return static_cast<PromptChain&>(*chain).firstStep();
    }

    struct Step
    {
        QString prompt;
        QString description;
        // Shown selected (all of it, or the part from prefillSelectionStart of
        // prefillSelectionLength characters); the edit callback runs once with it.
        QString prefill;
        int prefillSelectionStart = -1;
        int prefillSelectionLength = 0;
        std::vector<OptionData> options;
        bool feedback = false;
        int extraHeight = 0;
        bool stopEditing = true;
        // Shows the step anew with its texts made again (the step's own method or the command's
        // entry, with what it was given): run when the language changes while the step is open.
        std::function<void()> again;
    };
    using Answer = std::function<void(const QString&)>;
    using TableAnswer = std::function<void(TableView&, const QString&)>;

    // A prompt of one step on the table (the current one without it): the answer clears the
    // breadcrumbs and runs on_answer while the table is open; on_edited is a live preview;
    // on_selection runs when the highlighted option changes (and once when shown).
    static bool ask(PromptHost& host, TableView* table, Step step, TableAnswer on_answer, Answer on_edited = {},
                    Answer on_selection = {});
    // A prompt of one step on the window's own settings: shown with or without an open table.
    static bool askWindow(PromptHost& host, Step step, Answer on_answer);

protected:
    PromptChain(PromptHost& host, TableView* target);

    // Shows the chain's first step; false when the target cannot take the command.
    virtual bool firstStep() = 0;

    // Builds, connects and shows a step. on_edited runs on every edit of the line (a live
    // preview); on_selection, with options, runs when the highlighted option changes.
    Launcher* showStep(const Step& step, Answer on_answer, Answer on_edited = {}, Answer on_selection = {});
    // The answered step becomes a breadcrumb that reopens it; call before showing the next step.
    void stepOn(const QString& shown_answer, std::function<void()> reopen);
    // The chain's last step acts: the breadcrumbs and any cell preview go first.
    void finish();
    // Feedback line of the shown step.
    void setFeedback(const QString& text);

    // Null once the table is closed.
    TableView* target() const;
    PromptHost& host() const { return m_host; }
    Launcher* launcher() const;
    // The live cell preview of the target (made on first use).
    CellPreview& cellPreview();

    template <typename Self>
    std::shared_ptr<Self> self()
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    PromptHost& m_host;
    QPointer<TableView> m_target;
    QPointer<Launcher> m_launcher;
    std::unique_ptr<CellPreview> m_cellPreview;
};
