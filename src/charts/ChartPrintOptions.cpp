#include "charts/ChartPrintOptions.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char* const kPrintToFile = "Print to File (PDF)";

} // namespace

QString safeFileNameComponent(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool reserved = QStringLiteral("/\\:*?\"<>|").contains(c);
        out += reserved || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    }
    qsizetype from = 0, to = out.size();
    while (from < to && (out[from].isSpace() || out[from] == QLatin1Char('.')))
        ++from;
    while (to > from && (out[to - 1].isSpace() || out[to - 1] == QLatin1Char('.')))
        --to;
    out = out.mid(from, to - from);
    return out.isEmpty() ? QStringLiteral("chart") : out;
}

ChartPrintOptionsWidget::ChartPrintOptionsWidget(int mode, QPrinter* printer, QWidget* parent)
    : QWidget(parent)
    , m_printer(printer)
{
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_printerBox = new QComboBox(this);
    m_printerBox->addItem(QLatin1String(kPrintToFile));
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        m_printerBox->addItem(name);
    m_outputFile = new QLineEdit(this);
    m_outputFile->setText(QDir::home().filePath(mode == 0 ? QStringLiteral("table.pdf") : QStringLiteral("chart.pdf")));
    m_copies = new QSpinBox(this);
    m_copies->setRange(1, 999);
    form->addRow(tr("Printer:"), m_printerBox);
    form->addRow(tr("Output file:"), m_outputFile);
    form->addRow(tr("Copies:"), m_copies);
    column->addLayout(form);
    column->addStretch();
    connect(m_printerBox, &QComboBox::currentIndexChanged, this, [this] {
        m_outputFile->setEnabled(isPrintToFile());
        applyToPrinter();
        emit settingsChanged();
    });
    connect(m_outputFile, &QLineEdit::textEdited, this, &ChartPrintOptionsWidget::settingsChanged);
    connect(m_copies, &QSpinBox::valueChanged, this, &ChartPrintOptionsWidget::settingsChanged);
    applyToPrinter();
}

void ChartPrintOptionsWidget::applyToPrinter()
{
    if (!m_printer)
        return;
    if (isPrintToFile()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(m_printerBox->currentText());
    }
}

void ChartPrintOptionsWidget::setPrintToFile(bool toFile)
{
    if (toFile)
        m_printerBox->setCurrentIndex(0);
}

bool ChartPrintOptionsWidget::isPrintToFile() const
{
    return m_printerBox && m_printerBox->currentText() == QLatin1String(kPrintToFile);
}

QString ChartPrintOptionsWidget::outputFileName() const
{
    return m_outputFile ? m_outputFile->text() : QString();
}

int ChartPrintOptionsWidget::copyCount() const
{
    return m_copies ? m_copies->value() : 1;
}

ChartPrintSettings ChartPrintOptionsWidget::settings() const
{
    return ChartPrintSettings{outputFileName()};
}

void ChartPrintOptionsWidget::setSettings(const ChartPrintSettings& settings)
{
    m_outputFile->setText(settings.outputFile);
    applyToPrinter();
}
