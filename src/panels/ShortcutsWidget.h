#pragma once

#include "panels/SearchablePage.h"
#include "commands/Commands.h"
#include "settings/Settings.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;

// The "Keyboard Shortcuts" page of the preferences window: one row per command with its name,
// its shortcut specification as editable text and a "Default" button. 750 ms after the last
// change in a row the text is normalised, the command's action takes the new shortcuts and the
// command is announced; the page writes no file.
class ShortcutsWidget : public SearchablePage
{
    Q_OBJECT

public:
    static constexpr int kApplyDelayMs = 750;

    ShortcutsWidget(Settings settings, const Commands& commands, QWidget* parent = nullptr);

    void applySettings(Settings settings);
    void setPreferenceData(const Settings& settings, const Commands& commands);

    // The canonical form of a typed specification: valid alternatives joined by " | ", their
    // chords by ", "; an alternative with an invalid chord is dropped. Empty when nothing is valid.
    static QString normalizeShortcutText(const QString& text);

    QTableWidget* table() const { return m_table; }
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
    void changeEvent(QEvent* event) override;
    void refreshNames() override;

private:
    void setupUi();
    // The texts of the page and of the rows in the language in effect, both at build and when
    // the language changes; the rows' names plain, the names' column fitted to them.
    void retranslateTexts();
    void retranslateRows();
    void createShortcutsTable();
    void fitTable();
    void fitNameColumn();
    void applyShortcutText(int row);
    Command& commandOfRow(int row);
    void setRowDefault(int row);
    // What a row's field shows for a specification: "(none)", the stored mark of a removed
    // shortcut, in the language in effect; with none_when_empty, the empty specification too.
    QString shownShortcut(const QString& shortcut, bool none_when_empty) const;

    Commands m_commands;
    Settings m_settings;
    QTableWidget* m_table = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_note = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_container = nullptr;
    std::vector<QTimer*> m_timers;
    QStringList m_pendingTexts;
    // "(none)" as the fields show it, in the language they were last given.
    QString m_noneShown;
    int m_extraHeight = 0;
};
