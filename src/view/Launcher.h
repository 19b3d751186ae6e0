#pragma once

#include "settings/Settings.h"

#include <QWidget>

// The prompt through which commands ask for their input, floating over the pane. Only what
// the pane uses is here; the prompt itself (prompt editor, options, feedback, keys) comes
// with the launcher's own issue.
class Launcher : public QWidget
{
    Q_OBJECT

public:
    explicit Launcher(QWidget* parent = nullptr);
    ~Launcher() override;

    // Hides the launcher and deletes it later.
    void closeLauncher();
    // Closes and deletes the launcher at once.
    void closeLauncherAggresively();
    void putFocusInPromptEditor();
    void setSettings(Settings settings) { m_settings = settings; }
    void updateCurrentFileOption(QString file) { m_currentFile = std::move(file); }
    QString currentFileOption() const { return m_currentFile; }

signals:
    void launcherClosedSignal();
    void goBackSignal();
    void launcherResponseSignal(QString response);

private:
    Settings m_settings;
    QString m_currentFile;
};

// One answered step of a multi-step prompt, shown above the launcher.
class PrevOptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrevOptionWidget(QWidget* parent = nullptr);
    // Fits the widget's height to its text with the given padding.
    void adjustHeight(int padding);

signals:
    void goHereSignal();
    void expandThisSignal();
};
