/*
 * Builds the launcher's option list from the command table and runs the command that the answer
 * names. commandLauncher and showSubPalette both go through showPalette, the first with no names,
 * which means the whole table, the second with the names of one row. The launcher's signal brings
 * the chosen text to runPaletteAnswer, which finds the command by building each display name
 * again. Both sides must therefore use PromptHighlights::makeCommandLauncherName.
 */
#include "mainwindow/handlers/WindowCommands.h"

#include "commands/Commands.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QAction>

#include <iterator>

// The command palette lists every command that can run now and runs the chosen one through its
// action, exactly as its menu entry or shortcut would. The sub-palettes of the status bar's
// fields offer a few named commands the same way and share its answer.

namespace {

// The value pill of a command that edits a setting: the window's value for a global setting,
// else the table's own.
QString paletteValueText(const Command& command, const Settings& window_settings, const Settings& table_settings)
{
    if (command.settingId == SettingId::None)
        return QString();
    const Settings& source = command.scope == GLOBAL_SCOPE ? window_settings : table_settings;
    // The lookup may give null, and the pill then stays empty. A setting with a getter shows what
    // the getter returns, in preference to the value stored in source.
    const Setting* setting = source.setting(command.settingId);
    if (!setting)
        return QString();
    return setting->getter ? setting->getter() : source.getValueString(command.settingId);
}

struct SubPaletteRow
{
    // Only marked for translation here; showSubPalette translates it at each showing, so the text
    // follows the language then in use.
    const char* prompt;
    std::vector<const char*> names;
};

// The enum value is the index, so the rows must stand in the order of SubPalette: Filters is 3 and
// takes the fourth row. Count is no palette and would index past the end.
const SubPaletteRow& subPaletteRow(WindowCommands::SubPalette palette)
{
    static const SubPaletteRow rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Delimiter Commands:"),
         {"Reload File with Delimiter", "Set Delimiter for File Save"}},
        {QT_TRANSLATE_NOOP("MainWindow", "Encoding Commands:"), {"Reload File with Encoding", "Set Encoding for File Save"}},
        {QT_TRANSLATE_NOOP("MainWindow", "File Mode Commands:"),
         {"Toggle Read-Only", "Set Minimum File Size for Read-Only Mode Query (MB)"}},
        {QT_TRANSLATE_NOOP("MainWindow", "Filter Commands:"),
         {"View/Edit Filter(s)", "Remove Individual Filter(s)", "Remove All Filters", "Add Filter",
          "Add Filter with Regular Expressions", "Filter Selected Row", "Filter Selected Column",
          "Filter Selected Row(s) with Selected Cell Contents", "Filter Selected Column(s) with Selected Cell Contents",
          "Filter Selected Row with Regular Expressions", "Filter Selected Column with Regular Expressions",
          "Select Values in Selected Column to Filter"}},
        {QT_TRANSLATE_NOOP("MainWindow", "Table Dimensions Commands:"),
         {"Remove Extraneous Rows and Columns", "Set Minimum Number of Table Rows",
          "Set Minimum Number of Table Columns", "Set Number of Buffer Rows", "Set Number of Buffer Columns"}},
    };
    // Catches a missing or extra row, but not two rows in the wrong order.
    static_assert(std::size(rows) == std::size_t(WindowCommands::SubPalette::Count));
    return rows[int(palette)];
}

} // namespace

bool WindowCommands::commandLauncher()
{
    // Showing the palette again runs the whole command anew, so availability and pill values are
    // read afresh.
    return showPalette(tr("Command:"), QStringList(), [this] { commandLauncher(); });
}

bool WindowCommands::showSubPalette(SubPalette palette)
{
    const SubPaletteRow& row = subPaletteRow(palette);
    QStringList names;
    // These are untranslated keys of the command table. A name the table lacks is passed over in
    // showPalette, so renaming a command there makes it vanish from its sub-palette without an
    // error.
    for (const char* name : row.names)
        names << QString::fromLatin1(name);
    return showPalette(tr(row.prompt), names, [this, palette] { showSubPalette(palette); });
}

bool WindowCommands::showPalette(const QString& prompt_text, const QStringList& names, std::function<void()> again)
{
    // Editing ends first, so the commands are tested against the navigating context.
    TableView* active = m_workspace.activeTable();
    if (active)
        active->stopEditing(true);
    const Context context = m_workspace.context();
    const Settings& window_settings = m_settings;
    // Without a table a copy of the window's settings stands in, so per-table commands show the
    // window's values.
    Settings table_settings = active ? active->getFileSettings() : window_settings.clone();
    const Commands& commands = m_commands;

    std::vector<OptionData> options;
    const auto offer = [&](const Command& command) {
        if (!command.showInCommandLauncher || !command.isAvailable(context))
            return;
        OptionData option(PromptHighlights::makeCommandLauncherName(command), QString(), QString());
        option.first_pill = paletteValueText(command, window_settings, table_settings);
        // "(none)" is the table's mark for a command without a shortcut; its pill stays empty.
        if (command.shortcut != QLatin1String("(none)"))
            option.second_pill = command.shortcut;
        options.push_back(std::move(option));
    };
    // The full palette keeps the order of the command table, a sub-palette the order of its row.
    if (names.isEmpty()) {
        options.reserve(commands.commands.size());
        for (const Command& command : commands.commands)
            offer(command);
    } else {
        for (const QString& name : names) {
            if (commands.contains(name))
                offer(commands.at(name));
        }
    }
    // The pills already hold their text as strings, so nothing below reads these settings.
    table_settings.deleteSettings();

    PromptHost& prompts = m_host.promptHost();
    Launcher* launcher = prompts.makePrompt(prompt_text, false);
    launcher->setOptions(std::move(options));
    launcher->setShowAgain(std::move(again));
    if (!names.isEmpty())
        launcher->adjustHeight(0);
    // With m_paletteAnswers as the context object, Qt drops the connection when that member is
    // destroyed, before the lambda could use a dead this.
    QObject::connect(launcher, &Launcher::launcherResponseSignal, &m_paletteAnswers,
                     [this](const QString& answer) { runPaletteAnswer(answer); });
    prompts.showPrompt(launcher);
    // True means that the palette was shown, even when no command was available to list.
    return true;
}

bool WindowCommands::runPaletteAnswer(const QString& answer)
{
    // Cleared before the command runs, so that breadcrumbs set by a prompt the command opens are
    // not wiped.
    m_host.promptHost().clearBreadcrumbs();
    if (!answer.isEmpty()) {
        for (const Command& candidate : m_commands.commands) {
            // The first command in table order wins if two share a display name.
            if (PromptHighlights::makeCommandLauncherName(candidate) != answer)
                continue;
            // A disabled action does nothing.
            if (candidate.action)
                candidate.action->activate(QAction::Trigger);
            // True says that the answer named a command, even one without an action or with a
            // disabled one.
            return true;
        }
    }
    // Reached for an empty answer or one that matches no command: the keyboard focus goes back to
    // the table, if there is one.
    if (TableView* active = m_workspace.activeTable())
        active->setFocus(Qt::OtherFocusReason);
    return false;
}
