#pragma once

#include <QCoreApplication>
#include <QString>

class PromptHost;
class TableView;
class Settings;
class ViewShell;

// The one-step choice prompts of a setting or a table format: each is a row of a prompt text,
// its options (shown translated, answering with the untranslated text) and an effect that
// takes the position of the chosen option. A setting row changes the window's settings and
// applies them; a table row changes the table the prompt was opened for. An answer that names
// no option (typed while the list is filtered to nothing) takes the first option.
class ChoicePrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Id { BehaviorWhenFileIsChangedExternally, DateOrdering, NumberFormat, Count };

    ChoicePrompts(PromptHost& host, Settings& settings, ViewShell& shell);

    // Opens the row's prompt; a table row answers for the given table, else the current one.
    bool ask(Id id, TableView* table = nullptr);
    bool askOnCurrentTable(Id id) { return ask(id); }
    // The row's answer; false when a table row has no table to change.
    bool answer(Id id, TableView* target, const QString& answer);

private:
    struct Row;
    static const Row& row(Id id);

    PromptHost& m_host;
    Settings& m_settings;
    ViewShell& m_shell;
};
