#pragma once

#include <QString>

class PreferencesWindow;

// What the Help and Preferences commands need of the window's shell: the information windows
// of the program's hooks, a toast, the application's windows that the window asks for by
// signal, and the relay of what the preferences window changes. The window implements it.
class WindowShell
{
public:
    // The tutorial and change-log windows of the hooks; nothing opens without a maker. A hidden
    // tutorial closes its window and its sample table.
    virtual void showTutorial(bool show) = 0;
    virtual void showChangelogWindow() = 0;
    // A short message over the pane that goes by itself.
    virtual void showToast(const QString& text) = 0;
    // The about window and the update check belong to the application: the window asks.
    virtual void requestAboutWindow() = 0;
    virtual void requestUpdateCheck() = 0;
    // What the preferences window's pages change leaves through the window's own signals, which
    // the application applies to every window; its request for the file properties opens the
    // utilities panel's page.
    virtual void relayPreferences(PreferencesWindow& window) = 0;

protected:
    ~WindowShell() = default;
};
