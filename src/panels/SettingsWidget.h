#pragma once

#include "panels/SearchablePage.h"
#include "settings/Settings.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

// The "Settings" page of the preferences window: the settings the user settings file holds, in
// a global and a default-table section, each row with the setting's name, an editor chosen by
// the setting's data type and a "Default" button. Every change is written into the shared
// Setting record at once and announced; the page reads and writes no file.
class SettingsWidget : public SearchablePage
{
    Q_OBJECT

public:
    explicit SettingsWidget(Settings settings, QWidget* parent = nullptr);

    void applySettings(Settings settings);
    void setPreferenceData(const Settings& settings);

    QTableWidget* globalTable() const { return m_globalTable; }
    QTableWidget* defaultTableTable() const { return m_tableTable; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QPushButton* restoreDefaultsButton() const { return m_restoreButton; }
    QPushButton* filePropertiesButton() const { return m_filePropertiesButton; }
    const std::vector<Setting*>& globalSettings() const { return m_global; }
    const std::vector<Setting*>& defaultTableSettings() const { return m_table; }
    // The editor of a setting and its row's table; null when the page does not show it.
    QWidget* editorOf(SettingId id) const;
    QPushButton* defaultButtonOf(SettingId id) const;
    QTableWidget* tableOf(SettingId id) const;
    int rowOf(SettingId id) const;

    static QString translatedSettingName(const Setting& setting);

signals:
    void settingUpdatedSignal(Setting setting);
    void openFilePropertiesSignal();

public slots:
    void onSettingUpdated(Setting* setting, const QWidget* widget);
    void onDefaultButtonClicked();
    void onRestoreDefaultsButtonClicked();
    void onTextEditorButtonPressed();
    void onSearchTextChanged(QString str);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void refreshNames() override;

private:
    void setupUi();
    // The texts of the page and of a table's rows in the language in effect; both at build
    // and when the language changes (retranslate, which also shows the names again).
    void retranslateTexts();
    void retranslateRows(QTableWidget* table, const std::vector<Setting*>& list);
    void retranslate();
    // The names' and the editors' columns as wide as their longest text needs.
    void fitColumns(QTableWidget* table);
    void fillLists();
    QTableWidget* createSettingsTable(int scope);
    QWidget* createSettingWidget(Setting* setting);
    void setSettingValueFromWidget(Setting* setting, const QWidget* widget);
    void updateSettingWidget(Setting* setting, int row);
    static void fitTableSize(QTableWidget* table);
    void setToDefault(QTableWidget* table, int row);

    Settings m_settings;
    std::vector<Setting*> m_global;
    std::vector<Setting*> m_table;
    QTableWidget* m_globalTable = nullptr;
    QTableWidget* m_tableTable = nullptr;
    QLineEdit* m_textEditorEdit = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_filePropertiesButton = nullptr;
    QLabel* m_globalHeading = nullptr;
    QLabel* m_globalNote = nullptr;
    QLabel* m_tableHeading = nullptr;
    QLabel* m_tableNote = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_container = nullptr;
    int m_extraHeight = 0;
};
