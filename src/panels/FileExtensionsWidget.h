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
    // The page never scrolls sideways. It asks for the table's whole width beside the vertical
    // bar; where it gets less, the table is narrower and scrolls its columns, down to the width
    // of its first column or of the texts above and below it.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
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
    void resizeEvent(QResizeEvent* event) override;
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
    // The table as wide as its columns need or as the page has room for, whichever is less.
    void fitTableWidth();
    // The width the page needs around a table `tableWidth` wide, with the texts above and
    // below it; the part of it beside the table's column (frame, bar, margins).
    int pageWidth(int tableWidth) const;
    int chromeWidth() const;
    int leastTableWidth() const;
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
    // The table's size with every column in view, from fitTableSize.
    QSize m_wholeTableSize;
    QPushButton* m_restoreButton = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_note = nullptr;
    ExtensionDataVec m_extensions;
    QFont m_cellFont;
    Settings m_settings;
};
