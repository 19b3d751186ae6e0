#include "mainwindow/prompts/PromptChain.h"

#include "core/Range.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QHeaderView>

#include <algorithm>

// ---- CellPreview ----

CellPreview::CellPreview(TableView* table)
    : m_table(table)
{
}

CellPreview::~CellPreview()
{
    restore();
}

namespace {

// Sorted, unique model indexes from..to of the view's viewport plus the frozen band 0..band-1.
std::vector<int> onScreen(int from, int to, int count, int band)
{
    std::vector<int> indexes;
    if (count <= 0)
        return indexes;
    from = std::max(from, 0);
    to = to < 0 ? count - 1 : std::min(to, count - 1);
    for (int i = from; i <= to; ++i)
        indexes.push_back(i);
    for (int i = 0; i < std::min(band, count); ++i)
        indexes.push_back(i);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

} // namespace

void CellPreview::write(const std::function<QVariant(int, int)>& value_at)
{
    restore();
    TableView* table = m_table;
    TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return;
    const RangeVector selection = model->getSelection();
    QWidget* viewport = table->viewport();
    const std::vector<int> rows = onScreen(table->rowAt(0), table->rowAt(viewport->height()), model->rowCount(),
                                           table->freezeHeaderRows() ? table->numberOfHeaderRows() : 0);
    const std::vector<int> cols = onScreen(table->columnAt(0), table->columnAt(viewport->width()),
                                           model->columnCount(), table->freezeHeaderCols() ? table->numberOfHeaderCols() : 0);
    for (int r : rows) {
        for (int c : cols) {
            if (!rangesContainCell(selection, Range(r, c, IndexModel)))
                continue;
            const QVariant value = value_at(r, c);
            if (!value.isValid())
                continue;
            const QModelIndex index = model->index(r, c);
            m_written.push_back({{r, c}, model->data(index, Qt::EditRole)});
            model->setData(index, value, Qt::EditRole);
        }
    }
}

TableView* CellPreview::table() const
{
    return m_table;
}

void CellPreview::restore()
{
    TableModel* model = m_table ? m_table->tableModel() : nullptr;
    if (model) {
        // Back in reverse order, so a cell written twice ends with its first text.
        for (auto it = m_written.rbegin(); it != m_written.rend(); ++it)
            model->setData(model->index(it->first.first, it->first.second), it->second, Qt::EditRole);
    }
    m_written.clear();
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
        m_cellPreview->restore();
    Launcher* launcher = m_host.makePrompt(step.prompt, step.stopEditing);
    m_launcher = launcher;
    if (!step.description.isEmpty())
        launcher->setPromptDescription(step.description);
    if (!step.options.empty())
        launcher->setOptions(step.options);
    if (step.feedback)
        launcher->showFeedbackLabel();
    if (!step.prefill.isEmpty()) {
        launcher->setPromptEditorText(step.prefill);
        launcher->setPromptEditorSelection(0, int(step.prefill.size()));
    }
    launcher->adjustHeight(step.extraHeight);
    // Each connection holds the chain, so it lives as long as the launcher.
    const std::shared_ptr<PromptChain> chain = shared_from_this();
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [chain, on_answer = std::move(on_answer)](const QString& answer) { on_answer(answer); });
    if (on_edited) {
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
        if (m_cellPreview)
            m_cellPreview->restore();
    });
    m_host.showPrompt(launcher);
    if (on_edited)
        on_edited(step.prefill);
    return launcher;
}

void PromptChain::stepOn(const QString& shown_answer, std::function<void()> reopen)
{
    if (m_cellPreview)
        m_cellPreview->restore();
    m_host.addBreadcrumb(m_launcher, shown_answer,
                         [chain = shared_from_this(), reopen = std::move(reopen)] { reopen(); });
}

void PromptChain::finish()
{
    if (m_cellPreview)
        m_cellPreview->restore();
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
                finish();
                if (TableView* table = target())
                    m_onAnswer(*table, answer);
            },
            m_onEdited, m_onSelection);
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

bool PromptChain::askWindow(PromptHost& host, Step step, Answer on_answer)
{
    return start<WindowPrompt>(host, nullptr, std::move(step), std::move(on_answer));
}
