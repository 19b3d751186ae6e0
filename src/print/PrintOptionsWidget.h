#pragma once

#include "core/MainWindowConfig.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TablePrinter;
class TableView;

// The controls of one printer's options: page setup, printer and output file, and for table
// printing also the print range and the table options ("CSV Options"). Every change goes to the
// printer (and the table printer's options) at once and most emit settingsChanged, so that the
// owner refreshes its preview; settings() and setSettings() read and apply all options as one
// value. Mode 1 serves chart export: page setup and printer only, printing to a PDF file first.
class PrintOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TableMode = 0;
    static constexpr int ChartMode = 1;
    // The stored value of the printer choice that writes a PDF file; the box shows it translated.
    static const QString kPrintToFile;

    PrintOptionsWidget(int mode, QPrinter* printer, QWidget* parent = nullptr);

    void setTablePrinter(TablePrinter* tablePrinter);
    void setTableView(TableView* view);
    void setPrintToFile(bool toFile);
    void setSettings(const PrintSettings& settings);
    PrintSettings settings() const;

    int copyCount() const;
    bool collateCopies() const;
    bool isPrintToFile() const;
    QString outputFileName() const;
    int mode() const { return m_mode; }

signals:
    void settingsChanged();

public slots:
    void onPageSizeChanged(QString size);
    void onOrientationChanged();
    void onMarginsChanged();
    void onPageUnitsChanged(QString units);
    void onPrinterChanged(QString printer_name);
    void onOutputFileChanged();
    void onDuplexModeChanged();
    void onPageRangeChanged();
    void onBrowseClicked();
    void onExternalSelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPageSetup();
    QWidget* buildPrinter();
    QWidget* buildPrintRange();
    QWidget* buildTableOptions();
    void connectControls();
    void choosePrintToFile();
    // The printer choice as stored: a printer's name, or kPrintToFile for the file choice.
    QString chosenPrinter() const;
    // A printer's name, never the file choice; a name not listed leaves the choice.
    void choosePrinter(const QString& name);
    void updateMarginRanges();
    // mm to and from the unit's value (the printer's resolution for pixels).
    double fromMillimeters(double mm, const QString& units) const;
    double toMillimeters(double value, const QString& units) const;
    void setFlag(bool TablePrinter::*flag, bool on);
    int headerRows() const;
    int headerColumns() const;

    int m_mode;
    QPrinter* m_printer;
    TablePrinter* m_tablePrinter = nullptr;
    TableView* m_view = nullptr;
    bool m_printToFile = false;

    QComboBox* m_pageSize = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_marginTop = nullptr;
    QDoubleSpinBox* m_marginLeft = nullptr;
    QDoubleSpinBox* m_marginRight = nullptr;
    QDoubleSpinBox* m_marginBottom = nullptr;
    QComboBox* m_units = nullptr;
    QComboBox* m_printerName = nullptr;
    QLabel* m_location = nullptr;
    QLabel* m_type = nullptr;
    QLineEdit* m_outputFile = nullptr;
    QPushButton* m_browse = nullptr;
    QSpinBox* m_copies = nullptr;
    QCheckBox* m_collate = nullptr;
    QCheckBox* m_reverse = nullptr;
    QComboBox* m_duplex = nullptr;
    QRadioButton* m_printAll = nullptr;
    QRadioButton* m_pageRange = nullptr;
    QRadioButton* m_currentPage = nullptr;
    QLineEdit* m_pageRangeEdit = nullptr;
    QCheckBox* m_selectedRows = nullptr;
    QCheckBox* m_selectedColumns = nullptr;
    QCheckBox* m_rowHeaders = nullptr;
    QCheckBox* m_columnHeaders = nullptr;
    QCheckBox* m_rowLabels = nullptr;
    QCheckBox* m_columnLabels = nullptr;
    QCheckBox* m_rowGridlines = nullptr;
    QCheckBox* m_columnGridlines = nullptr;
    QCheckBox* m_centerVertically = nullptr;
    QCheckBox* m_centerHorizontally = nullptr;
    QRadioButton* m_rowWise = nullptr;
    QRadioButton* m_columnWise = nullptr;
    QCheckBox* m_showTitle = nullptr;
    QCheckBox* m_pageNumbers = nullptr;
};
