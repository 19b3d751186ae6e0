#include "mainwindow/MainWindow.h"

#include "view/TableView.h"

// The one-step choice prompts of a setting or a table format: each is a row of a prompt text,
// its options (shown translated, answering with the untranslated text) and an effect that
// takes the position of the chosen option. An answer that names no option (typed while the
// list is filtered to nothing) takes the first option.

struct MainWindow::ChoicePrompt
{
    using Apply = void (*)(MainWindow*, TableView*, int);
    const char* text;
    std::vector<const char*> options;
    bool onTable;
    Apply apply;
};

const MainWindow::ChoicePrompt& MainWindow::choicePrompt(ChoicePromptId id)
{
    static const ChoicePrompt rows[] = {
        {QT_TR_NOOP("Behavior When File Is Changed Externally:"),
         {QT_TR_NOOP("Refresh automatically."), QT_TR_NOOP("Ask me what to do."), QT_TR_NOOP("Ignore it (do nothing).")},
         false,
         [](MainWindow* w, TableView*, int value) {
             w->m_settings.setInt(SettingId::BehaviorWhenFileIsChangedExternally, value);
             w->propagateSettings(false);
         }},
        {QT_TR_NOOP("Date Ordering:"),
         {QT_TR_NOOP("Month Day Year"), QT_TR_NOOP("Day Month Year"), QT_TR_NOOP("Year Month Day")},
         true,
         [](MainWindow*, TableView* t, int value) { t->setDateOrdering(value, true); }},
        {QT_TR_NOOP("Number Format:"),
         {QT_TR_NOOP("Dot Decimal"), QT_TR_NOOP("Comma Decimal")},
         true,
         [](MainWindow*, TableView* t, int value) { t->setNumberFormat(value, true); }},
    };
    static_assert(std::size(rows) == std::size_t(ChoicePromptId::Count));
    return rows[int(id)];
}

bool MainWindow::askChoiceRow(ChoicePromptId id, TableView* table)
{
    const ChoicePrompt& row = choicePrompt(id);
    PromptChain::Step step;
    step.prompt = tr(row.text);
    for (const char* option : row.options)
        step.options.emplace_back(tr(option), QString(), QString::fromLatin1(option));
    if (!row.onTable)
        return PromptChain::askWindow(*this, step, [this, id](const QString& answer) { onChoiceAnswer(id, nullptr, answer); });
    return PromptChain::ask(*this, table, step,
                            [this, id](TableView& target, const QString& answer) { onChoiceAnswer(id, &target, answer); });
}

bool MainWindow::onChoiceAnswer(ChoicePromptId id, TableView* target, const QString& answer)
{
    const ChoicePrompt& row = choicePrompt(id);
    if (row.onTable && !target)
        return false;
    // Exact, case-sensitive comparison with the untranslated texts.
    int value = 0;
    for (std::size_t i = 0; i < row.options.size(); ++i) {
        if (answer == QLatin1String(row.options[i])) {
            value = int(i);
            break;
        }
    }
    row.apply(this, target, value);
    return true;
}

bool MainWindow::onSetBehaviorWhenFileIsChangedExternally()
{
    return askChoiceRow(ChoicePromptId::BehaviorWhenFileIsChangedExternally);
}

bool MainWindow::onSetDateOrderingPrompt(TableView* table)
{
    return askChoiceRow(ChoicePromptId::DateOrdering, table);
}

bool MainWindow::onSetNumberFormatPrompt(TableView* table)
{
    return askChoiceRow(ChoicePromptId::NumberFormat, table);
}
