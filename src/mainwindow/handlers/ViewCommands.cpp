#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/ViewCommandHost.h"
#include "settings/Settings.h"

// The View commands: panel toggles and global display settings. The font, theme and language
// prompts are prompts/AppearancePrompts.h; the number prompts prompts/NumberPrompts.h.

using Part = ViewCommandHost::Part;
ViewCommands::ViewCommands(CommandHost& host, ViewCommandHost& view_host)
    : m_host(host),
      m_viewHost(view_host),
      m_highlights(host, view_host),
      m_navigation(host.promptHost(), view_host, m_highlights),
      m_appearance(host.promptHost(), view_host),
      m_numbers(host.promptHost(), view_host)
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

void ViewCommands::toggleGlobalSetting(SettingId setting)
{
    m_viewHost.editableSettings().toggleBool(setting);
    m_viewHost.applySettings();
}

void ViewCommands::toggleShowPart(Part part)
{
    const SettingId setting = shownSetting(part);
    if (part == Part::SideBarOpenFiles || part == Part::SideBarFolders) {
        // The side bar's lists show what the setting says: this window's only, without
        // propagation.
        m_viewHost.editableSettings().toggleBool(setting);
        m_viewHost.showPart(part, m_host.hostSettings().getBool(setting));
    } else {
        // The panels record their setting as they show or hide.
        m_viewHost.showPart(part, !m_host.hostSettings().getBool(setting));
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
