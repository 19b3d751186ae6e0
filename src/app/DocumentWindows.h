#pragma once

#include "core/OptionLists.h"
#include "settings/Settings.h"

#include <QWidget>

class QTextBrowser;
class QPushButton;

// The change log, in the interface language where a translation exists. Closes
// on its button and on Return or Enter (not on Escape).
class ChangelogWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ChangelogWindow(Settings settings, QWidget* parent = nullptr);
    ~ChangelogWindow() override;

    void loadChangelog(const Theme& theme, LanguageType language);

    QTextBrowser* textBrowser = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The tutorial beside the main window; "Restore File" asks for the sample table
// to be written again. Deletes itself when closed.
class TutorialWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TutorialWindow(Settings settings, QWidget* parent = nullptr);
    ~TutorialWindow() override;

    void loadTutorial(const Theme& theme, LanguageType language);

    QTextBrowser* textBrowser = nullptr;
    QPushButton* restoreButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void restoreFileSignal();
};

// Font sizes of the information windows: n points over the screen's scale.
inline constexpr int kAboutTextPointSize = 11;
inline constexpr int kDocumentPointSize = 10;
inline constexpr int kButtonPointSize = 9;
QFont informationWindowFont(int pointSize);
