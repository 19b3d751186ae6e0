#pragma once

#include "panels/MatchMarkup.h"
#include "commands/Commands.h"
#include "settings/Settings.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class SearchEdit;

// The "Keyboard Shortcuts" page of the preferences window: one row per command with its name,
// its shortcut specification as editable text and a "Default" button. 750 ms after the last
// change in a row the text is normalised, the command's action takes the new shortcuts and the
// command is announced; the page writes no file.
class ShortcutsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    static constexpr int kApplyDelayMs = 750;

    ShortcutsWidget(Settings settings, const Commands& commands, QWidget* parent = nullptr);

    void applySettings(Settings settings);
    void setPreferenceData(const Settings& settings, const Commands& commands);

    // The canonical form of a typed specification: valid alternatives joined by " | ", their
    // chords by ", "; an alternative with an invalid chord is dropped. Empty when nothing is valid.
    static QString normalizeShortcutText(const QString& text);

    QColor textColor() const { return m_markup.textColor(); }
    void setTextColor(const QColor& color);
    QColor highlightedTextColor() const { return m_markup.highlightedTextColor(); }
    void setHighlightedTextColor(const QColor& color);

    QTableWidget* table() const { return m_table; }
    SearchEdit* searchEdit() const { return m_searchEdit; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QPushButton* restoreDefaultsButton() const { return m_restoreButton; }
    QLineEdit* shortcutEdit(int row) const;
    QPushButton* defaultButton(int row) const;
    QLabel* nameLabel(int row) const;
    const Commands& commands() const { return m_commands; }
    // The row of a command by name; -1 when it has none.
    int rowOfCommand(const QString& name) const;

signals:
    void shortcutUpdatedSignal(Command command);

public slots:
    void onDefaultButtonClicked();
    void onRestoreDefaultsButtonClicked();
    void onSearchTextChanged(QString str);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void setupUi();
    void createShortcutsTable();
    void fitTable();
    void applyShortcutText(int row);
    Command& commandOfRow(int row);
    void setRowDefault(int row);

    Commands m_commands;
    Settings m_settings;
    SearchEdit* m_searchEdit = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_container = nullptr;
    std::vector<QTimer*> m_timers;
    QStringList m_pendingTexts;
    MatchMarkup m_markup;
    int m_extraHeight = 0;
};
