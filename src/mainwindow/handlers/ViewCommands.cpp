#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/SharedPrompts.h"
#include "settings/Settings.h"

// The View commands: panel toggles and global display settings. The font, theme and language
// prompts are prompts/AppearancePrompts.h; the number prompts are shared (prompts/SharedPrompts.h).

using Part = ViewShell::Part;
ViewCommands::ViewCommands(CommandHost& host, Workspace& workspace, Settings& settings, SharedPrompts& prompts,
                           ViewShell& shell)
    : m_host(host),
      m_workspace(workspace),
      m_settings(settings),
      m_prompts(prompts),
      m_shell(shell),
      m_navigation(host.promptHost(), workspace, shell, prompts.highlights()),
      m_appearance(host.promptHost(), settings, shell)
{
}

namespace {

// The setting that says whether the part is shown.
SettingId shownSetting(Part part)
{
    switch (part) {
    case Part::TabBar:
        return SettingId::ShowTabBar;
    case Part::SideBar:
        return SettingId::ShowSideBar;
    case Part::UtilitiesPanel:
        return SettingId::ShowUtilitiesPanel;
    case Part::EditorPane:
        return SettingId::ShowEditorPane;
    case Part::SideBarOpenFiles:
        return SettingId::ShowSideBarOpenFiles;
    case Part::SideBarFolders:
        return SettingId::ShowSideBarFolders;
    }
    return SettingId::None;
}

} // namespace

void ViewCommands::toggleShowPart(Part part)
{
    const SettingId setting = shownSetting(part);
    if (part == Part::SideBarOpenFiles || part == Part::SideBarFolders) {
        // The side bar's lists show what the setting says: this window's only, without
        // propagation.
        m_settings.toggleBool(setting);
        m_shell.showPart(part, m_settings.getBool(setting));
    } else {
        // The panels record their setting as they show or hide.
        m_shell.showPart(part, !m_settings.getBool(setting));
    }
}

void ViewCommands::toggleShowUtilitiesPanel(TableView&)
{
    toggleShowPart(Part::UtilitiesPanel);
}

bool ViewCommands::setFont()
{
    return m_appearance.askFont();
}

bool ViewCommands::setTheme()
{
    return m_appearance.askTheme();
}

bool ViewCommands::setLanguage()
{
    return m_appearance.askLanguage();
}
