/*
 * Fills a Launcher prompt with commands and maps the chosen text back to one of them. The full
 * palette and the status bar's lists all go through showSubPalette, which filters the commands by
 * the current context and adds the pills for setting value and shortcut. The answer comes back as
 * a display name, not as a command, so onCommandLauncherResponseReceived rebuilds the names with
 * the same function and compares them. Both sides must therefore keep using
 * makeCommandLauncherName.
 */
#include "mainwindow/MainWindow.h"

#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>

// The command palette lists every command that can run now and runs the chosen one through its
// action, exactly as its menu entry or shortcut would. The sub-palettes of the status bar's
// fields offer a few named commands the same way and share its answer slot.

namespace {

// The value pill of a command that edits a setting: the window's value for a global setting,
// else the table's own.
QString paletteValueText(const Command& command, const Settings& window_settings, const Settings& table_settings)
{
    // A command that edits no setting gets an empty pill, and so does one whose setting the chosen
    // source does not have.
    if (command.settingId == SettingId::None)
        return QString();
    const Settings& source = command.scope == GLOBAL_SCOPE ? window_settings : table_settings;
    const Setting* setting = source.setting(command.settingId);
    if (!setting)
        return QString();
    // A setting with its own getter is shown through it; the stored value is turned into text only
    // when there is none.
    return setting->getter ? setting->getter() : source.getValueString(command.settingId);
}

} // namespace

bool MainWindow::commandCommandLauncher()
{
    return onCommandLauncher();
}

bool MainWindow::onCommandLauncher()
{
    // An empty list of names stands for all commands.
    return showSubPalette(tr("Command:"), QStringList());
}

// Shows a prompt with the named commands, or with all of them when names is empty. The result is
// true even if no command passed the filter; whether a command runs is known only later, in the
// answer slot.
bool MainWindow::showSubPalette(const QString& prompt_text, const QStringList& names)
{
    // Editing ends first, so the commands are tested against the navigating context.
    if (m_activeTable)
        m_activeTable->stopEditing(true);
    // Copied only after editing has stopped, because ending the edit may change the context.
    const Context context = m_context;
    // Without a table, a clone of the window's settings stands in, so that the pills have a source
    // to read. Either way the object is used just for this list and is given back with
    // deleteSettings below.
    Settings table_settings = m_activeTable ? m_activeTable->getFileSettings() : m_settings.clone();

    std::vector<OptionData> options;
    const auto offer = [&](const Command& command) {
        // This test applies to named commands too, so a sub-palette can show fewer entries than it
        // was given names.
        if (!command.showInCommandLauncher || !command.isAvailable(context))
            return;
        OptionData option(makeCommandLauncherName(command), QString(), QString());
        option.first_pill = paletteValueText(command, m_settings, table_settings);
        // The text "(none)" marks a command without a shortcut and is not shown as a pill.
        if (command.shortcut != QLatin1String("(none)"))
            option.second_pill = command.shortcut;
        options.push_back(std::move(option));
    };
    if (names.isEmpty()) {
        options.reserve(m_commands.commands.size());
        for (const Command& command : m_commands.commands)
            offer(command);
    } else {
        for (const QString& name : names) {
            // A name that is not in the command table is skipped silently, so renaming a command
            // also means changing the names given in the methods below.
            if (m_commands.contains(name))
                offer(m_commands.at(name));
        }
    }
    // Comes after the last option has been built, since the value pills are read from these
    // settings.
    table_settings.deleteSettings();

    Launcher* launcher = makePrompt(prompt_text, false);
    launcher->setOptions(std::move(options));
    // Only the short lists have their height adjusted; the full palette keeps the height it was
    // made with.
    if (!names.isEmpty())
        launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, &MainWindow::onCommandLauncherResponseReceived);
    showPrompt(launcher);
    return true;
}

// Returns true when the answer named a command, even if that command has no action or its action
// is disabled.
bool MainWindow::onCommandLauncherResponseReceived(QString command)
{
    m_pane->clearPrevOptionList();
    // An empty answer names no command and goes straight to handing the focus back.
    if (!command.isEmpty()) {
        for (const Command& candidate : m_commands.commands) {
            // The first command with this display name wins, so two commands sharing one could not
            // be told apart here.
            if (makeCommandLauncherName(candidate) != command)
                continue;
            // A disabled action does nothing.
            if (candidate.action)
                candidate.action->activate(QAction::Trigger);
            // The focus is not given back to the table on this path, because the command may have
            // put it somewhere else, for example into a prompt.
            return true;
        }
    }
    if (m_activeTable)
        m_activeTable->setFocus(Qt::OtherFocusReason);
    return false;
}

// The names have to match the command table letter for letter and are not translated; only the
// prompt text is.
bool MainWindow::onDelimiterOptionsPrompt()
{
    return showSubPalette(tr("Delimiter Commands:"),
                          {QStringLiteral("Reload File with Delimiter"), QStringLiteral("Set Delimiter for File Save")});
}

bool MainWindow::onEncodingOptionsPrompt()
{
    return showSubPalette(tr("Encoding Commands:"),
                          {QStringLiteral("Reload File with Encoding"), QStringLiteral("Set Encoding for File Save")});
}

bool MainWindow::onFileModeOptionsPrompt()
{
    return showSubPalette(tr("File Mode Commands:"),
                          {QStringLiteral("Toggle Read-Only"),
                           QStringLiteral("Set Minimum File Size for Read-Only Mode Query (MB)")});
}

// The entries appear in the order written here, not in that of the command table, and those that
// cannot run in the current context are left out.
bool MainWindow::onFiltersOptionsPrompt()
{
    return showSubPalette(tr("Filter Commands:"),
                          {QStringLiteral("View/Edit Filter(s)"),
                           QStringLiteral("Remove Individual Filter(s)"),
                           QStringLiteral("Remove All Filters"),
                           QStringLiteral("Add Filter"),
                           QStringLiteral("Add Filter with Regular Expressions"),
                           QStringLiteral("Filter Selected Row"),
                           QStringLiteral("Filter Selected Column"),
                           QStringLiteral("Filter Selected Row(s) with Selected Cell Contents"),
                           QStringLiteral("Filter Selected Column(s) with Selected Cell Contents"),
                           QStringLiteral("Filter Selected Row with Regular Expressions"),
                           QStringLiteral("Filter Selected Column with Regular Expressions"),
                           QStringLiteral("Select Values in Selected Column to Filter")});
}

bool MainWindow::onTableDimensionsOptionsPrompt()
{
    return showSubPalette(tr("Table Dimensions Commands:"),
                          {QStringLiteral("Remove Extraneous Rows and Columns"),
                           QStringLiteral("Set Minimum Number of Table Rows"),
                           QStringLiteral("Set Minimum Number of Table Columns"),
                           QStringLiteral("Set Number of Buffer Rows"),
                           QStringLiteral("Set Number of Buffer Columns")});
}
