#pragma once

#include "core/ExtensionData.h"
#include "settings/Settings.h"

#include <QFont>
#include <optional>
#include <QScrollArea>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The "File Extension Options" page of the preferences window: one row per extension with its
// delimiter, line ending, encoding and parsing standard, a blank last row for adding one, and
// "Default" and "Clear" buttons per row. Every change publishes the whole list read back from
// the table; the page itself writes no file.
class FileExtensionsWidget : public QScrollArea
{
    Q_OBJECT

public:
    enum Column { ExtensionColumn, DelimiterColumn, LineEndingColumn, EncodingColumn, ParsingColumn,
                  DefaultColumn, ClearColumn, ColumnCount };

    FileExtensionsWidget(Settings settings, const ExtensionDataVec& extensions, QWidget* parent = nullptr);

    void applySettings(Settings settings);
    // The table's whole width beside the vertical bar: the page never scrolls sideways.
    QSize minimumSizeHint() const override;
    void setPreferenceData(const Settings& settings, const ExtensionDataVec& extensions);

    // Selects the item of a delimiter combo whose value is the given text's option value; when
    // no item has it, shows the value's option text and returns false.
    static bool setDelimiterComboBox(QComboBox* combo, const QString& delimiter);

    const ExtensionDataVec& extensionDataList() const { return m_extensions; }
    QTableWidget* table() const { return m_table; }
    QPushButton* restoreDefaultsButton() const { return m_restoreButton; }
    QComboBox* comboAt(int row, int column) const;
    QPushButton* buttonAt(int row, int column) const;

signals:
    void extensionDataListUpdatedSignal(ExtensionDataVec ext_data_list);

public slots:
    void onComboBoxChanged();
    void onDefaultButtonClicked();
    void onRestoreDefaultsButtonClicked();
    void onClearButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Defaults
    {
        QString delimiter, lineEnding, encoding, parsingStandard;
    };

    void setupUi();
    void createExtensionsTable();
    void addExtensionRow(const ExtensionData& entry, bool blank);
    void addBlankRow();
    void fitTableSize();
    void fitColumnWidths();
    ExtensionData rowExtensionData(int row) const;
    void updateExtensionDataList();
    static std::optional<Defaults> defaultParameters(const QString& extension);
    void setRowDefaults(int row);
    void syncAsciiSeparatedRow(int row, bool asciiSeparated);
    void retranslateUi();
    void retranslateRow(int row);
    int rowOfCellWidget(const QObject* widget, int column) const;
    QString rowDelimiterValue(int row) const;

    QWidget* m_container = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_note = nullptr;
    ExtensionDataVec m_extensions;
    QFont m_cellFont;
    Settings m_settings;
};
