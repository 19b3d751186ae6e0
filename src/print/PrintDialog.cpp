#include "print/PrintDialog.h"

#include "model/TableModel.h"
#include "print/PrintOptionsWidget.h"
#include "print/PrintPreviewWidget.h"
#include "print/PrinterFileOutput.h"
#include "print/TablePrinter.h"
#include "view/TableView.h"
#include "widgets/MsgBox.h"
#include "widgets/ScreenFit.h"
#include "widgets/QuestionBox.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

void PrintDialog::setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

PrintDialog::PrintDialog(TableView* view, bool exportMode, const PrintSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_view(view),
      m_exportMode(exportMode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const bool hasTable = view && view->tableModel();
    setWindowTitle(hasTable ? tr("Print - %1").arg(view->tableModel()->getFileName()) : tr("Print"));

    // The printer keeps pointers to the table: a table that closes takes the window with it
    // before anything paints again.
    if (view)
        connect(view, &QObject::destroyed, this, [this] {
            hide();
            emit printDialogClosingSignal();
            deleteLater();
        });
    m_printer = std::make_unique<TablePrinter>(view, QPrinter::ScreenResolution);
    m_preview = new PrintPreviewWidget(m_printer.get());
    // Narrow enough to leave the options their width on a small screen (1024 px at 125 %):
    // the page shrinks to fit, its navigation row stays whole.
    m_preview->setMinimumSize(300, 400);

    // The options scroll up and down only, as wide as their texts need (490 px at least). They
    // take the height the window has: a least height of their own would push the buttons
    // below over them on a short screen.
    m_scrollArea = new VerticalScrollArea;
    m_options = new PrintOptionsWidget(PrintOptionsWidget::TableMode, m_printer.get());
    m_scrollArea->setWidget(m_options);
    m_options->setTablePrinter(m_printer.get());
    m_options->setTableView(view);
    m_options->setPrintToFile(exportMode);

    m_cancelButton = new QPushButton(tr("Cancel"));
    m_printButton = new QPushButton(tr("Print"));
    m_printButton->setDefault(true);
    for (QPushButton* b : {m_cancelButton, m_printButton}) {
        b->setFixedSize(65, 25);
        b->setFlat(true);
    }
    equalizeButtonWidths({m_cancelButton, m_printButton}, kProcessWidthFittingLanguage);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_printButton);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(m_scrollArea, 1);
    column->addItem(new QSpacerItem(490, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    column->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog::onPrintClicked);
    connect(m_options, &PrintOptionsWidget::settingsChanged, this, [this] {
        updateButtonText();
        m_preview->updatePreview();
    });
    updateButtonText();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_preview, 5);
    layout->addLayout(column, 3);

    m_options->setSettings(settings);
    m_preview->updatePreview();
    updateButtonText();
    if (view)
        connect(view, &TableView::selectionChangedSignal, this, &PrintDialog::onSelectionChanged);
    installToolWindowKeys(this);
}

bool PrintDialog::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The theme's font reaches the options' labels once the window shows, after the window took
    // its size: it widens to what they need, as far as its screen allows.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        const int needed = minimumSizeHint().width();
        if (needed > width())
            fitWindowToScreen(this, QSize(needed, height()));
    }
    return handled;
}

PrintDialog::~PrintDialog()
{
    // The preview paints through the printer: it goes first.
    delete m_preview;
    m_preview = nullptr;
}

PrintSettings PrintDialog::printSettings() const
{
    return m_options ? m_options->settings() : PrintSettings();
}

void PrintDialog::updateButtonText()
{
    m_printButton->setText(m_options->isPrintToFile() ? tr("Export") : tr("Print"));
}

void PrintDialog::onSelectionChanged()
{
    if (!m_options)
        return;
    m_options->onExternalSelectionChanged();
    m_preview->updatePreview();
}

void PrintDialog::showMessage(const QString& title, const QString& text, const QString& informative)
{
    // Shown without waiting: this window and the program may close while it is up.
    showNotice(this, QMessageBox::Warning, title, text, informative);
}

void PrintDialog::onPrintClicked()
{
    if (m_options) {
        m_printer->setCopyCount(m_options->copyCount());
        m_printer->setCollateCopies(m_options->collateCopies());
    }
    if (m_view && m_view->tableModel())
        m_printer->setDocName(m_view->tableModel()->getFileName());
    const bool toFile = m_options && m_options->isPrintToFile();
    QString output;
    PrinterFileOutput file;
    const auto refused = [this] {
        showMessage(tr("Export Failed"), tr("Failed to create a PDF file."),
                    tr("Please check the directory exists and you have write permissions there."));
    };
    if (toFile) {
        output = m_options->outputFileName();
        m_printer->setOutputFileName(output);
        if (!file.begin(*m_printer, output)) {
            refused();
            return;
        }
    }
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        file.cancel();
        if (toFile)
            refused();
        else
            showMessage(tr("Printing Failed"), tr("Failed to start printing."),
                        tr("Please check your printer connection and settings."));
        return;
    }
    m_printer->print(&painter);
    painter.end();
    if (toFile && !output.isEmpty()) {
        if (!file.commit()) {
            showMessage(tr("Export Failed"), tr("Failed to create a PDF file."), file.errorString());
            return;
        }
        MsgBox box(this);
        box.setWindowTitle(tr("PDF Created"));
        box.setText(tr("PDF file has been created successfully."));
        box.setInformativeText(tr("Would you like to open the file or its containing folder?"));
        QPushButton* openFile = box.addButton(tr("Open File"), QMessageBox::AcceptRole);
        QPushButton* openFolder = box.addButton(tr("Open Folder"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.styleButtons();
        box.exec();
        if (box.clickedButton() == openFile)
            urlOpener()(QUrl::fromLocalFile(output));
        else if (box.clickedButton() == openFolder)
            urlOpener()(QUrl::fromLocalFile(QFileInfo(output).absolutePath()));
    }
    emit printDialogClosingSignal();
    close();
}

void PrintDialog::closeEvent(QCloseEvent* event)
{
    emit printDialogClosingSignal();
    event->accept();
}
