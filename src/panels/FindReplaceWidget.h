#pragma once

#include "core/QueryRecords.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class CloseButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The find and replace bar: the find and replacement texts, seven search options and six
// action buttons. It searches nothing itself: every action leaves as a signal carrying a
// complete FindReplaceQuery, and the window runs it on the active table. The bar keeps a
// history per text field, newest first; its buttons send the query built from the newest
// entries, while live highlighting follows the typed texts.
class FindReplaceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)

public:
    // The seven options in the order they stand in the bar.
    enum Option : int {
        CaseSensitive = 0,
        Regex,
        WholeWord,
        WholeCell,
        InSelection,
        HighlightMatches,
        PreviewReplace,
        OptionCount
    };
    // 0 find only, 1 find and replace, 3 before either layout was made.
    static constexpr int FindMode = 0;
    static constexpr int ReplaceMode = 1;
    static constexpr int NoLayoutMode = 3;

    explicit FindReplaceWidget(QWidget* parent = nullptr);

    ~FindReplaceWidget() override;

    void showFindLayout();
    void showReplaceLayout();
    int mode() const { return m_mode; }

    // With true, the texts of the two line edits (and no file filter); with false, the newest
    // entry of each history (empty for an empty history).
    FindReplaceQuery getFindReplaceQuery(bool fromEdits) const;
    // Puts the three texts in front of their histories and sets the seven toggles; each toggle
    // that changes sends the live query. The line edits keep their texts.
    void setFindReplaceQuery(const FindReplaceQuery& query);
    void showNoMatch(const QString& findText);

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& color);

    QLineEdit* findEdit() const { return m_findEdit; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }
    QPushButton* optionButton(Option option) const { return m_options[std::size_t(option)]; }
    QLabel* messageLabel() const { return m_messageLabel; }
    CloseButton* closeButton() const { return m_closeButton; }
    const QStringList& findHistory() const { return m_findHistory; }
    const QStringList& replaceHistory() const { return m_replaceHistory; }
    const QStringList& fileFilterHistory() const { return m_fileFilterHistory; }

    QPushButton* findNextButton() const { return m_findNextButton; }
    QPushButton* findPrevButton() const { return m_findPrevButton; }
    QPushButton* findAllButton() const { return m_findAllButton; }
    QPushButton* replaceNextButton() const { return m_replaceNextButton; }
    QPushButton* replacePrevButton() const { return m_replacePrevButton; }
    QPushButton* replaceAllButton() const { return m_replaceAllButton; }

signals:
    void closedSignal();
    void closeButtonClickedSignal();
    void findNextMatchButtonClickedSignal(FindReplaceQuery query);
    void findPrevMatchClickedSignal(FindReplaceQuery query);
    void findAllButtonClickedSignal(FindReplaceQuery query);
    void replaceNextMatchButtonClickedSignal(FindReplaceQuery query);
    void replacePrevButtonClickedSignal(FindReplaceQuery query);
    void replaceAllButtonClickedSignal(FindReplaceQuery query);
    void findReplaceQuerySignal(FindReplaceQuery query);

public slots:
    void onFindNextMatchButtonClicked();
    void onFindPrevMatchClicked();
    void onFindAllButtonClicked();
    void onReplaceNextMatchButtonClicked();
    void onReplacePrevButtonClicked();
    void onReplaceAllButtonClicked();
    void onFindEdited();
    void onReplaceEdited();
    void onCaseSensitiveButtonToggled(bool checked);
    void onRegexButtonToggled(bool checked);
    void onWholeWordButtonToggled(bool checked);
    void onWholeCellButtonToggled(bool checked);
    void onInSelectedCellsButtonToggled(bool checked);
    void onHighlightMatchesButtonToggled(bool checked);
    void onPreviewReplaceButtonToggled(bool checked);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    // Every text of the bar in the language in effect, at build and when the language changes.
    void retranslate();
    // The message of the last search that found nothing, or none.
    void showMessage();
    void makeLineEdits();
    void makeOptionButtons();
    void makeActionButtons();
    void fillFindRow();
    void fillReplaceRow();
    void equalizeActionButtons();
    // Takes the rows out of the main layout and replaces it by an empty one.
    void resetMainLayout();
    void setReplaceRowVisible(bool visible);
    void addFindTextToHistory();
    void addReplaceTextToHistory();
    void onOptionToggled(Option option, bool checked);
    void emitFindReplaceQuery();
    // Switches the option a key names; false when the key names none.
    bool toggleOptionForKey(const QKeyEvent* event);
    static bool isOptionKey(const QKeyEvent* event);

    int m_mode = NoLayoutMode;
    QLineEdit* m_findEdit = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    QStringList m_findHistory;
    QStringList m_replaceHistory;
    QStringList m_fileFilterHistory;
    std::array<QPushButton*, OptionCount> m_options{};
    QPushButton* m_findNextButton = nullptr;
    QPushButton* m_findPrevButton = nullptr;
    QPushButton* m_findAllButton = nullptr;
    QPushButton* m_replaceNextButton = nullptr;
    QPushButton* m_replacePrevButton = nullptr;
    QPushButton* m_replaceAllButton = nullptr;
    QLabel* m_messageLabel = nullptr;
    std::optional<QString> m_noMatchText;
    CloseButton* m_closeButton = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_optionsRow = nullptr;
    QHBoxLayout* m_findRow = nullptr;
    QHBoxLayout* m_replaceRow = nullptr;
    QColor m_iconColor = QColor(0x00, 0xcc, 0x00);
};
