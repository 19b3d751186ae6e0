#pragma once

#include "core/ExtensionData.h"
#include "settings/SettingIds.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CommandHost;
class Commands;
class PreferencesWindow;
class QUrl;
class Settings;
class WindowShell;
class Workspace;
struct ToolWindowHooks;

// The commands of the Help, Preferences and Contact Us menus and the command palette. None
// needs a table. Web pages are opened only as http or
// https addresses of the maker's site; the preferences window is one per window, made on first
// request and destroyed when closed. The registries and the program's hooks are the window's,
// read as they are at each use; the information windows and a toast are its shell's
// (hosts/WindowShell.h). Sources: WindowCommands.cpp, WindowCommandsPalette.cpp (the palette).
class WindowCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    WindowCommands(CommandHost& host, Workspace& workspace, Settings& settings, const Commands& commands,
                   const ExtensionDataVec& extensions, const ToolWindowHooks& hooks, WindowShell& shell);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    // ---- Help. A window of the program's hooks answers false when this build has none. ----
    bool documentation();
    bool openTutorial();
    bool restoreTutorialToDefault();
    void about();
    void checkForUpdates();
    bool viewChangelog();

    // ---- Preferences: each command opens the preferences window on its own tab ----
    void preferences();
    void editSettings();
    void editKeyboardShortcuts();
    void editFileExtensionOptions();
    bool openPreferenceFileFolder();
    // Null while the window is closed.
    PreferencesWindow* preferencesWindow() const;

    // ---- Contact Us: pages of the maker's site ----
    bool reportABug();
    bool requestAFeature();
    bool takeASurvey();
    bool generalFeedbackQuestions();

    // ---- The command palette and the status bar's sub-palettes (WindowCommandsPalette.cpp) ----
    // The palette lists every command that can run now; the chosen one runs through its action,
    // as its menu entry or shortcut would run it.
    bool commandLauncher();
    // The few named commands of a status bar field, offered the same way.
    enum class SubPalette { Delimiter, Encoding, FileMode, Filters, TableDimensions, Count };
    bool showSubPalette(SubPalette palette);
    // Runs the command that the palette's answer names; false when it names none.
    bool runPaletteAnswer(const QString& answer);

    // A page of the maker's web site ("/survey/"); invalid when the build names no site or
    // names one that is not an http or https address.
    QUrl makerPageUrl(const QString& path) const;
    // The configuration folder: the hooks' one, else the program's default place.
    QString preferenceFolderPath() const;

private:
    // Opens the page, or says that this build names no web site.
    bool openMakerPage(const QString& path);
    // Makes the window on first use, else refreshes it from the registries; shows, resets and
    // raises it.
    PreferencesWindow& openPreferencesWindow();
    // A palette of the named commands (of the whole table when names is empty) that can run now;
    // again shows it anew (the command that opened it).
    bool showPalette(const QString& prompt_text, const QStringList& names, std::function<void()> again);

    CommandHost& m_host;
    Workspace& m_workspace;
    Settings& m_settings;
    const Commands& m_commands;
    const ExtensionDataVec& m_extensions;
    const ToolWindowHooks& m_hooks;
    WindowShell& m_shell;
    QPointer<PreferencesWindow> m_preferencesWindow;
    // Receives the palettes' answers: it goes with the handler, so that no answer reaches a
    // handler that has gone.
    QObject m_paletteAnswers;
};
