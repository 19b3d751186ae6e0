#pragma once

#include "settings/Settings.h"
#include "view/OptionData.h"
#include "view/PrevOptionWidget.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

class OptionListWidget;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// The floating prompt through which a command asks for its input: a prompt line, an
// optional description, a one-line editor, an optional feedback line and an optional list
// of options that narrows as the user types. The answer is always text. The launcher hides
// itself and schedules its deletion before it reports the answer.
class Launcher : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    explicit Launcher(Settings settings = Settings(), QWidget* parent = nullptr);
    ~Launcher() override;

    void setPromptText(QString text);
    // Rich text; every "<b>" is drawn in the highlighted text colour. Callers escape any
    // table-derived part (QString::toHtmlEscaped).
    void setPromptDescription(QString text);
    void setOptions(std::vector<OptionData> options);
    void showFeedbackLabel();
    void setPromptEditorText(QString text);
    void setPromptEditorSelection(int start, int length);
    void adjustHeight(int extra);
    void enableSelectionChangedSignal();
    void enableDelayedSelectionChangedSignal();
    void scheduleSelectionChanged(QString text);
    void setFeedbackText(QString text);
    QString getSelectedOption() const;
    void setSettings(Settings settings);
    // Hides the launcher and deletes it later; no signal.
    void closeLauncher();
    // Closes the launcher and deletes it at once; no signal.
    void closeLauncherAggresively();
    // The height the launcher may take where it is shown (the pane's, below its top): a
    // description that would make it taller scrolls.
    void setHeightLimit(int height);
    void updateCurrentFileOption(QString filepath);
    // How the prompt is shown anew, its texts made again in the language in effect: the command
    // or step that built it, run once more. The window runs it when the language changes while
    // the prompt is open; a prompt without one keeps its texts.
    void setShowAgain(std::function<void()> show_again);
    const std::function<void()>& showAgain() const { return m_showAgain; }
    // The answer the launcher gave (typed or chosen); empty until it answered.
    QString givenAnswer() const { return m_givenAnswer; }

    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(QColor color);

    QLabel* promptLabel() const { return m_promptLabel; }
    QLabel* descriptionLabel() const { return m_descriptionLabel; }
    // The area that holds the description and scrolls it where the height limit is short.
    QScrollArea* descriptionArea() const { return m_descriptionArea; }
    QLineEdit* promptEditor() const { return m_promptEditor; }
    QLabel* feedbackLabel() const { return m_feedbackLabel; }
    OptionListWidget* optionList() const { return m_optionList; }
    QVBoxLayout* promptLayout() const { return m_layout; }
    // The delayed report's wait after the last change.
    static constexpr int kSelectionDelayMs = 1000;
    // The heights of the prompt line and of the answer field, taller where their texts' lines
    // need it.
    static constexpr int kPromptLineHeight = 20;
    static constexpr int kPromptEditorHeight = 25;
    // The least height of a description that scrolls: a few of its lines.
    static constexpr int kLeastGuideHeight = 48;

public slots:
    void returnOptionResponseString(QString option_response_string);
    void putFocusInPromptEditor();
    void onPromptTextChanged(QString text);

signals:
    void launcherResponseSignal(QString response);
    void promptEditedSignal(QString text);
    void selectionChangedSignal(QString response_str);
    void launcherClosedSignal();
    void goBackSignal();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    // Up, Down, PgUp and PgDown without modifiers: they move through the options.
    static bool isListMoveKey(const QKeyEvent* event);
    void onSelectionTimeout();
    void onPromptEditedForDelayedReport();
    // The prompt line and the answer field as tall as a line of the prompt's texts needs.
    void fitLineHeights();
    // Gives the wrapped description the height of its lines at the launcher's width, within the
    // height limit; a launcher of fixed height (adjustHeight) grows or shrinks by the difference.
    void fitDescription();
    // Hides the launcher and deletes it later.
    void dismiss();

    QVBoxLayout* m_layout = nullptr;
    QLabel* m_promptLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QScrollArea* m_descriptionArea = nullptr;
    QLineEdit* m_promptEditor = nullptr;
    QLabel* m_feedbackLabel = nullptr;
    OptionListWidget* m_optionList = nullptr;
    QTimer* m_selectionTimer = nullptr;
    QString m_pendingSelection;
    bool m_immediateSelection = false;
    QFont m_promptFont;
    QFont m_descriptionFont;
    QFont m_editorFont;
    QFont m_feedbackFont;
    Settings m_settings;
    QString m_boldTag;
    QColor m_highlightedTextColor;
    int m_heightLimit = QWIDGETSIZE_MAX;
    std::function<void()> m_showAgain;
    QString m_givenAnswer;
};
