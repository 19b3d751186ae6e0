#pragma once

#include "core/MainWindowConfig.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class PrintOptionsWidget;
class PrintPreviewWidget;
class QPushButton;
class QScrollArea;
class QUrl;
class TablePrinter;
class TableView;

// The window that prints a table or exports it as PDF: a live preview of the pages beside the
// print options, and "Cancel" and "Print" (or "Export") below them. It owns the table printer
// that both the preview and the print use; it is deleted when closed.
class PrintDialog : public QWidget
{
    Q_OBJECT

public:
    PrintDialog(TableView* view, bool exportMode, const PrintSettings& settings, QWidget* parent = nullptr);
    ~PrintDialog() override;

    PrintSettings printSettings() const;
    bool exportMode() const { return m_exportMode; }
    TablePrinter* tablePrinter() const { return m_printer.get(); }
    PrintPreviewWidget* previewWidget() const { return m_preview; }
    PrintOptionsWidget* optionsWidget() const { return m_options; }
    QPushButton* printButton() const { return m_printButton; }

    // Opens the exported file or its folder; the system's handler unless replaced.
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);

public slots:
    void onPrintClicked();
    void onSelectionChanged();

signals:
    void printDialogClosingSignal();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateButtonText();
    void showMessage(const QString& title, const QString& text, const QString& informative);

    QPointer<TableView> m_view;
    std::unique_ptr<TablePrinter> m_printer;
    bool m_exportMode;
    PrintPreviewWidget* m_preview = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    PrintOptionsWidget* m_options = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
