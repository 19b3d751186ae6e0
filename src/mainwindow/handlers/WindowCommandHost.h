#pragma once

#include "core/Context.h"
#include "core/ExtensionData.h"

#include <QString>

class Commands;
class PreferencesWindow;
class Settings;
class TableView;
struct ToolWindowHooks;

// What the Help, Preferences and Contact Us commands and the command palette need of the window
// beyond CommandHost: what the program gave the window (its web site, its configuration folder,
// its information windows), the application's windows that the window asks for by signal, the
// registries that the preferences window and the palette show, and the action-state word. The window implements it. Where an entry has the name of
// one of another handler's host, it is the same thing of the window, answered by one body.
class WindowCommandHost
{
public:
    // ---- What the program gave the window ----
    virtual const ToolWindowHooks& shellHooks() const = 0;
    // The tutorial and change-log windows of the hooks; nothing opens without a maker.
    virtual void showTutorialWindow() = 0;
    virtual void restoreTutorialFile() = 0;
    virtual void showChangelog() = 0;
    // A short message over the pane that goes by itself.
    virtual void showWindowToast(const QString& text) = 0;
    // The about window and the update check belong to the application: the window asks.
    virtual void requestAboutWindow() = 0;
    virtual void requestUpdateCheck() = 0;

    // ---- The registries, shared with the application and every window ----
    // The settings a command changes; applySettings hands them to the window's parts.
    virtual Settings& editableSettings() = 0;
    virtual void applySettings() = 0;
    virtual const Commands& commandTable() const = 0;
    virtual const ExtensionDataVec& extensionOptions() const = 0;
    // What the preferences window's pages change leaves through the window's own signals, which
    // the application applies to every window; its request for the file properties opens the
    // utilities panel's page.
    virtual void relayPreferences(PreferencesWindow& window) = 0;

    // ---- What the command palette reads ----
    // The window's action-state word, against which each command's availability is tested.
    virtual Context commandContext() const = 0;
    // The table the window's state follows (the one last activated); null without one.
    virtual TableView* activeCommandTable() const = 0;
    // Forgets the options the last prompt showed, so that the next prompt does not reuse them.
    virtual void forgetPromptOptions() = 0;

protected:
    ~WindowCommandHost() = default;
};
