#include "mainwindow/MainWindow.h"

#include "panels/PreferencesWindow.h"

// The preferences window: one per main window, made on first request and destroyed when
// closed. What its pages change leaves through the window's own signals, which the
// application applies to every window and stores.

void MainWindow::openPreferencesWindow()
{
    if (m_preferencesWindow) {
        m_preferencesWindow->setPreferenceData(m_settings, m_commands, m_extensionOptions);
        m_preferencesWindow->show();
        m_preferencesWindow->activateAndReset();
        m_preferencesWindow->raise();
        return;
    }
    auto* window = new PreferencesWindow(m_settings, m_commands, m_extensionOptions, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(850, 600);
    placeCentred(window);
    connect(window, &QObject::destroyed, this, &MainWindow::onPreferencesWindowClosed);
    connect(window, &PreferencesWindow::openFilePropertiesSignal, this,
            [this] { showUtilitiesPanelPage(true, 0, true); });
    connect(window, &PreferencesWindow::settingUpdatedSignal, this, &MainWindow::settingUpdatedSignal);
    connect(window, &PreferencesWindow::shortcutUpdatedSignal, this, &MainWindow::shortcutUpdatedSignal);
    connect(window, &PreferencesWindow::fileExtensionOptionsUpdatedSignal, this,
            &MainWindow::fileExtensionOptionsUpdatedSignal);
    m_preferencesWindow = window;
    window->show();
    window->applySettings(m_settings);
    window->activateAndReset();
}

void MainWindow::onPreferencesWindowClosed() { m_preferencesWindow = nullptr; }

PreferencesWindow* MainWindow::preferencesWindow() const { return m_preferencesWindow; }
