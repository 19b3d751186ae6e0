/*
 * Runs prompts of one or more steps and draws preview texts over the selected cells while the user
 * types. showStep has the host make a launcher, fills it, ties its signals to the step's callbacks
 * and gives it back to the host to show. Those connections and the breadcrumbs hold the chain
 * through shared_from_this, so a chain must already be owned by a shared_ptr, as start makes it.
 * An answered step goes on through stepOn or ends with finish, and both take the cell preview off
 * first.
 */
#include "mainwindow/prompts/PromptChain.h"

#include "document/TableDocument.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QAbstractItemView>

// ---- CellPreview ----

CellPreview::CellPreview(TableView* table)
    : m_table(table)
{
}

// The document keeps the value_at closure, which must not stay there once the chain whose data it
// may read is gone.
CellPreview::~CellPreview()
{
    clear();
}

namespace {

// The table's grids (the main one and its frozen bands) paint their cells again.
void repaintGrids(TableView& table)
{
    // Cells are painted on the viewport, and update() only schedules the paint, so several changes
    // in one pass of the event loop merge into one.
    table.viewport()->update();
    for (QAbstractItemView* grid : table.findChildren<QAbstractItemView*>())
        grid->viewport()->update();
}

} // namespace

void CellPreview::show(std::function<QVariant(int row, int col)> value_at)
{
    TableDocument* document = m_table ? m_table->document() : nullptr;
    if (!document)
        return;
    // The selection is read at this call; a later change of selection is followed only by the next
    // show.
    document->setCellPreview(document->selection(), std::move(value_at));
    m_shown = true;
    repaintGrids(*m_table);
}

void CellPreview::clear()
{
    TableDocument* document = m_table ? m_table->document() : nullptr;
    // m_shown keeps a preview that was never drawn from wiping one that another prompt has set on
    // the same document.
    if (document && m_shown) {
        document->setCellPreview(RangeVector(), nullptr);
        repaintGrids(*m_table);
    }
    m_shown = false;
}

// ---- PromptChain ----

PromptChain::PromptChain(PromptHost& host, TableView* target)
    : m_host(host)
    , m_target(target)
{
}

PromptChain::~PromptChain() = default;

TableView* PromptChain::target() const
{
    return m_target;
}

Launcher* PromptChain::launcher() const
{
    return m_launcher;
}

Launcher* PromptChain::showStep(const Step& step, Answer on_answer, Answer on_edited, Answer on_selection)
{
    // Each step starts from the table's own texts (going back leaves no preview behind).
    if (m_cellPreview)
        m_cellPreview->clear();
    Launcher* launcher = m_host.makePrompt(step.prompt, step.stopEditing);
    // setFeedback and stepOn work on this launcher; the QPointer turns null once it is destroyed.
    m_launcher = launcher;
    if (!step.description.isEmpty())
        launcher->setPromptDescription(step.description);
    if (!step.options.empty())
        launcher->setOptions(step.options);
    if (step.feedback)
        launcher->showFeedbackLabel();
    // The line is filled before the signals are connected, so this does not reach on_edited; the
    // call at the end passes the prefill once.
    if (!step.prefill.isEmpty()) {
        launcher->setPromptEditorText(step.prefill);
        if (step.prefillSelectionStart >= 0)
            launcher->setPromptEditorSelection(step.prefillSelectionStart, step.prefillSelectionLength);
        else
            launcher->setPromptEditorSelection(0, int(step.prefill.size()));
    }
    launcher->adjustHeight(step.extraHeight);
    // Each connection holds the chain, so it lives as long as the launcher.
    const std::shared_ptr<PromptChain> chain = shared_from_this();
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [chain, on_answer = std::move(on_answer)](const QString& answer) { on_answer(answer); });
    if (on_edited) {
        // on_edited is copied here, not moved, because it is called again below.
        QObject::connect(launcher, &Launcher::promptEditedSignal, launcher,
                         [chain, on_edited](const QString& text) { on_edited(text); });
    }
    if (on_selection) {
        launcher->enableSelectionChangedSignal();
        QObject::connect(launcher, &Launcher::selectionChangedSignal, launcher,
                         [chain, on_selection](const QString& text) { on_selection(text); });
    }
    // Escape ends the prompt: the table shows its own texts again at once.
    QObject::connect(launcher, &Launcher::launcherClosedSignal, launcher, [this] {
        // Capturing plain this is enough: the answer connection on the same launcher already holds
        // the chain. The preview is looked up at closing time since it may be made after this
        // point.
        if (m_cellPreview)
            m_cellPreview->clear();
    });
    if (step.again)
        launcher->setShowAgain([chain, again = step.again] { again(); });
    // Showing closes the previous prompt, which can clear this chain's cell preview, so the first
    // on_edited has to come after it.
    m_host.showPrompt(launcher);
    if (on_edited)
        on_edited(step.prefill);
    return launcher;
}

void PromptChain::stepOn(const QString& shown_answer, std::function<void()> reopen)
{
    if (m_cellPreview)
        m_cellPreview->clear();
    // m_launcher must still be the answered launcher here; the next showStep replaces it.
    m_host.addBreadcrumb(m_launcher, shown_answer,
                         [chain = shared_from_this(), reopen = std::move(reopen)] { reopen(); });
}

void PromptChain::finish()
{
    if (m_cellPreview)
        m_cellPreview->clear();
    // This drops the breadcrumbs' hold on the chain; the answer that is running still holds it
    // through its connection.
    m_host.clearBreadcrumbs();
}

void PromptChain::setFeedback(const QString& text)
{
    if (m_launcher)
        m_launcher->setFeedbackText(text);
}

CellPreview& PromptChain::cellPreview()
{
    if (!m_cellPreview)
        m_cellPreview = std::make_unique<CellPreview>(m_target);
    return *m_cellPreview;
}

// ---- One step ----

namespace {

// The chain behind ask: its single answer finishes the chain and then acts on the table.
class OneStepPrompt : public PromptChain
{
public:
    OneStepPrompt(PromptHost& host, TableView* target, Step step, TableAnswer on_answer, Answer on_edited,
                  Answer on_selection)
        : PromptChain(host, target)
        , m_step(std::move(step))
        , m_onAnswer(std::move(on_answer))
        , m_onEdited(std::move(on_edited))
        , m_onSelection(std::move(on_selection))
    {
    }

protected:
    bool firstStep() override
    {
        Launcher* shown = showStep(
            m_step,
            [this](const QString& answer) {
                // The preview goes before the operation runs, and an answer given after the table
                // was closed is dropped.
                finish();
                if (TableView* table = target())
                    m_onAnswer(*table, answer);
            },
            m_onEdited, m_onSelection);
        // The signal reports changes only, so the option highlighted at the start is passed on by
        // hand.
        if (m_onSelection)
            m_onSelection(shown->getSelectedOption());
        return true;
    }

private:
    Step m_step;
    TableAnswer m_onAnswer;
    Answer m_onEdited;
    Answer m_onSelection;
};

class WindowPrompt : public PromptChain
{
public:
    // start reads this through the chain's type, so it hides the base's value and lets the prompt
    // open without a table.
    static constexpr bool needsTable = false;

    WindowPrompt(PromptHost& host, TableView* target, Step step, Answer on_answer)
        : PromptChain(host, target)
        , m_step(std::move(step))
        , m_onAnswer(std::move(on_answer))
    {
    }

protected:
    bool firstStep() override
    {
        showStep(m_step, [this](const QString& answer) {
            finish();
            m_onAnswer(answer);
        });
        return true;
    }

private:
    Step m_step;
    Answer m_onAnswer;
};

} // namespace

bool PromptChain::ask(PromptHost& host, TableView* table, Step step, TableAnswer on_answer, Answer on_edited,
                      Answer on_selection)
{
    return start<OneStepPrompt>(host, table, std::move(step), std::move(on_answer), std::move(on_edited),
                                std::move(on_selection));
}

// With a null table start still falls back to the current one, but WindowPrompt never uses its
// target.
bool PromptChain::askWindow(PromptHost& host, Step step, Answer on_answer)
{
    return start<WindowPrompt>(host, nullptr, std::move(step), std::move(on_answer));
}
