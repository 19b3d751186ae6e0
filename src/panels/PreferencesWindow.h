#pragma once

#include "commands/Commands.h"
#include "core/ExtensionData.h"
#include "settings/Settings.h"

#include <QWidget>

class FileExtensionsWidget;
class QPushButton;
class QTabWidget;
class SettingsWidget;
class ShortcutsWidget;

// The preferences window: the Settings, Keyboard Shortcuts and File Extension Options pages in
// tabs and a Close button. The pages edit; the window keeps them supplied with data and relays
// what they report. It stores nothing itself.
class PreferencesWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SettingsTab = 0;
    static constexpr int ShortcutsTab = 1;
    static constexpr int FileExtensionsTab = 2;

    PreferencesWindow(Settings settings, const Commands& commands, const ExtensionDataVec& extensions,
                      QWidget* parent = nullptr);

    void activateAndReset();
    void setCurrentTab(int tab);
    void applySettings(Settings settings);
    void setPreferenceData(const Settings& settings, const Commands& commands, const ExtensionDataVec& extensions);

    QTabWidget* tabWidget() const { return m_tabs; }
    QPushButton* closeButton() const { return m_closeButton; }
    SettingsWidget* settingsPage() const { return m_settingsPage; }
    ShortcutsWidget* shortcutsPage() const { return m_shortcutsPage; }
    FileExtensionsWidget* fileExtensionsPage() const { return m_extensionsPage; }

signals:
    void settingUpdatedSignal(Setting setting);
    void shortcutUpdatedSignal(Command command);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec ext_data_list);
    void openFilePropertiesSignal();

public slots:
    void onCloseClicked();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Every text of the window in the language in effect; the pages retranslate themselves.
    void retranslate();

    QTabWidget* m_tabs = nullptr;
    QPushButton* m_closeButton = nullptr;
    SettingsWidget* m_settingsPage = nullptr;
    ShortcutsWidget* m_shortcutsPage = nullptr;
    FileExtensionsWidget* m_extensionsPage = nullptr;
    // The width last widened to for the extension table: a window the user narrowed since is
    // widened again only for a wider table.
    int m_widenedTo = 0;
};
