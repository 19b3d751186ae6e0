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

void ViewCommands::toggleGlobalSetting(SettingId id)
{
    m_viewHost.editableSettings().toggleBool(id);
    m_viewHost.applySettings();
}

void ViewCommands::toggleShowTabBar()
{
    m_viewHost.showPart(Part::TabBar, !m_host.hostSettings().getBool(SettingId::ShowTabBar));
}

void ViewCommands::toggleShowSideBar()
{
    m_viewHost.showPart(Part::SideBar, !m_host.hostSettings().getBool(SettingId::ShowSideBar));
}

void ViewCommands::toggleShowUtilitiesPanel(TableView&)
{
    m_viewHost.showPart(Part::UtilitiesPanel, !m_host.hostSettings().getBool(SettingId::ShowUtilitiesPanel));
}

void ViewCommands::toggleShowSideBarOpenFiles()
{
    // This window's side bar only, without propagation.
    m_viewHost.editableSettings().toggleBool(SettingId::ShowSideBarOpenFiles);
    m_viewHost.showPart(Part::SideBarOpenFiles, m_host.hostSettings().getBool(SettingId::ShowSideBarOpenFiles));
}

void ViewCommands::toggleShowSideBarFolders()
{
    m_viewHost.editableSettings().toggleBool(SettingId::ShowSideBarFolders);
    m_viewHost.showPart(Part::SideBarFolders, m_host.hostSettings().getBool(SettingId::ShowSideBarFolders));
}

void ViewCommands::toggleShowRowLabels()
{
    toggleGlobalSetting(SettingId::ShowRowLabels);
}

void ViewCommands::toggleShowColumnLabels()
{
    toggleGlobalSetting(SettingId::ShowColumnLabels);
}

void ViewCommands::toggleShowEditorPane()
{
    m_viewHost.showPart(Part::EditorPane, !m_host.hostSettings().getBool(SettingId::ShowEditorPane));
}

// The index prompts answer for the pane's current table; the target only decides whether the
// prompt opens.
bool ViewCommands::setFirstRowIndex(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::FirstRowIndex);
}

bool ViewCommands::setFirstColumnIndex(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::FirstColIndex);
}

void ViewCommands::toggleRepresentColumnsAsLetters()
{
    toggleGlobalSetting(SettingId::RepresentColumnsAsLetters);
}

bool ViewCommands::setFont()
{
    return m_appearance.askFont();
}

bool ViewCommands::setTextSize()
{
    return m_numbers.ask(NumberPrompts::Id::TextSize);
}

bool ViewCommands::setTheme()
{
    return m_appearance.askTheme();
}

void ViewCommands::toggleShadeEveryOtherRow()
{
    toggleGlobalSetting(SettingId::ShadeEveryOtherRow);
}

void ViewCommands::toggleShadeEveryOtherColumn()
{
    toggleGlobalSetting(SettingId::ShadeEveryOtherColumn);
}

void ViewCommands::toggleHighlightMainSelectedCellsRow()
{
    toggleGlobalSetting(SettingId::HighlightMainSelectedCellsRow);
}

void ViewCommands::toggleHighlightMainSelectedCellsColumn()
{
    toggleGlobalSetting(SettingId::HighlightMainSelectedCellsColumn);
}

void ViewCommands::toggleSnapToRowAfterScrolling()
{
    toggleGlobalSetting(SettingId::SnapToRowAfterScrolling);
}

void ViewCommands::toggleSnapToColumnAfterScrolling()
{
    toggleGlobalSetting(SettingId::SnapToColumnAfterScrolling);
}

bool ViewCommands::setLanguage()
{
    return m_appearance.askLanguage();
}
