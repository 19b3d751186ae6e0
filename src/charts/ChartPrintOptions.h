#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPrinter;
class QSpinBox;

// The print options the chart export reads and writes: only the PDF file.
struct ChartPrintSettings
{
    QString outputFile;
};

// The page of print options that the chart export embeds on its "PDF/Print" page: the printer
// (or "Print to File (PDF)"), the output file and the copies. It has the interface of the
// printing window's options widget, which replaces it once that exists.
class ChartPrintOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    // mode 0 prints tables, any other value exports a chart; printer is configured, not owned.
    ChartPrintOptionsWidget(int mode, QPrinter* printer, QWidget* parent = nullptr);

    void setPrintToFile(bool toFile);
    bool isPrintToFile() const;
    QString outputFileName() const;
    int copyCount() const;
    ChartPrintSettings settings() const;
    void setSettings(const ChartPrintSettings& settings);

signals:
    void settingsChanged();

private:
    void applyToPrinter();

    QPrinter* m_printer = nullptr;
    QComboBox* m_printerBox = nullptr;
    QLineEdit* m_outputFile = nullptr;
    QSpinBox* m_copies = nullptr;
};

// Turns a suggested name into one file-name component: separators, reserved and control
// characters become "_", blanks and dots are trimmed at both ends, and nothing left is "chart".
QString safeFileNameComponent(const QString& name);
