/*
 * Runs one-step choice prompts from a table of rows, each holding a prompt text, its options and
 * an effect. ask() shows the options translated but has them answer with their source text;
 * answer() finds that text's position in the row and hands the position to the effect. Rows marked
 * onTable go through a prompt bound to a table, the others through one for the window. A new
 * prompt needs an Id and a row at the same place.
 */
#include "mainwindow/prompts/ChoicePrompts.h"

#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "settings/Settings.h"
#include "view/TableView.h"

#include <iterator>
#include <vector>

// The order of the options is part of the data: an option's position is the value that is stored
// or sent to the table.
struct ChoicePrompts::Row
{
    using Apply = void (*)(Settings&, ViewShell&, TableView*, int);
    const char* text;
    std::vector<const char*> options;
    bool onTable;
    Apply apply;
};

const ChoicePrompts::Row& ChoicePrompts::row(Id id)
{
    // Indexed by Id, so the rows must stand in the enum's order. The assertion below checks only
    // their number, not their order.
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Behavior When File Is Changed Externally:"),
         {QT_TRANSLATE_NOOP("MainWindow", "Refresh automatically."), QT_TRANSLATE_NOOP("MainWindow", "Ask me what to do."),
          QT_TRANSLATE_NOOP("MainWindow", "Ignore it (do nothing).")},
         false,
         [](Settings& settings, ViewShell& shell, TableView*, int value) {
             // Stores 0 for refresh, 1 for ask and 2 for ignore; reordering the options would
             // change what an already stored value means.
             settings.setInt(SettingId::BehaviorWhenFileIsChangedExternally, value);
             shell.applySettings();
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Date Ordering:"),
         {QT_TRANSLATE_NOOP("MainWindow", "Month Day Year"), QT_TRANSLATE_NOOP("MainWindow", "Day Month Year"),
          QT_TRANSLATE_NOOP("MainWindow", "Year Month Day")},
         true,
         [](Settings&, ViewShell&, TableView* t, int value) { t->setDateOrdering(value, true); }},
        {QT_TRANSLATE_NOOP("MainWindow", "Number Format:"),
         {QT_TRANSLATE_NOOP("MainWindow", "Dot Decimal"), QT_TRANSLATE_NOOP("MainWindow", "Comma Decimal")},
         true,
         [](Settings&, ViewShell&, TableView* t, int value) { t->setNumberFormat(value, true); }},
    };
    static_assert(std::size(rows) == std::size_t(Id::Count));
    return rows[int(id)];
}

ChoicePrompts::ChoicePrompts(PromptHost& host, Settings& settings, ViewShell& shell)
    : m_host(host)
    , m_settings(settings)
    , m_shell(shell)
{
}

bool ChoicePrompts::ask(Id id, TableView* table)
{
    const Row& choice = row(id);
    PromptChain::Step step;
    step.prompt = tr(choice.text);
    // The table is held weakly; if it is deleted before the prompt is reopened, the current table
    // is used.
    step.again = [this, id, kept = QPointer<TableView>(table)] { ask(id, kept); };
    for (const char* option : choice.options)
        step.options.emplace_back(tr(option), QString(), QString::fromLatin1(option));
    if (!choice.onTable)
        return PromptChain::askWindow(m_host, step, [this, id](const QString& text) { answer(id, nullptr, text); });
    return PromptChain::ask(m_host, table, step,
                            [this, id](TableView& target, const QString& text) { answer(id, &target, text); });
}

bool ChoicePrompts::answer(Id id, TableView* target, const QString& answer)
{
    const Row& choice = row(id);
    // The effects of table rows use the pointer unchecked, so a missing table has to be stopped
    // here.
    if (choice.onTable && !target)
        return false;
    // Exact, case-sensitive comparison with the untranslated texts.
    int value = 0;
    for (std::size_t i = 0; i < choice.options.size(); ++i) {
        // For the date ordering, "Day Month Year" matches at position 1, and 1 is passed to
        // setDateOrdering().
        if (answer == QLatin1String(choice.options[i])) {
            value = int(i);
            break;
        }
    }
    choice.apply(m_settings, m_shell, target, value);
    return true;
}
