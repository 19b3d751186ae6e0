/*
 * Drives the print window and its options as a user would, finding the controls by their English
 * text or object name, and checks what reaches the printer, the preview and the exported PDF. A
 * fixture supplies a table from a temporary CSV file, and its view has to stay alive while a
 * dialog prints from it. The preview lays out its pages from the event loop, so page counts are
 * waited for with QTRY_VERIFY. Message boxes are modal, so their answers are queued before the
 * call that raises them.
 */
#include "print_fixture.h"

#include "print/PrintDialog.h"
#include "print/PrintOptionsWidget.h"
#include "print/PrintPreviewWidget.h"
#include "print/TablePrinter.h"
#include "support/ModalAnswerer.h"
#include "support/WriteFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using printtest::comboWith;
using printtest::TableFixture;
using support::ModalAnswerer;

namespace {

// Searches all descendants, not just direct children, and returns the first whose text matches
// exactly, or null. Callers mostly use the result at once, so a changed label shows up as a crash
// in the test.
template <class T>
T* childWithText(QWidget* parent, const QString& text)
{
    for (T* child : parent->findChildren<T*>())
        if (child->text() == text)
            return child;
    return nullptr;
}

// The tests read the first of these as a margin, so a double spin box placed ahead of the margins
// would break them.
QList<QDoubleSpinBox*> marginBoxes(QWidget* parent)
{
    return parent->findChildren<QDoubleSpinBox*>();
}

PrintSettings defaults()
{
    return PrintSettings();
}

// The dark pixels of an image area: something was painted there.
int inkIn(const QImage& image, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence the <= in
    // the loops. The area is clipped to the image at these two edges, so it may reach beyond them.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void marginUnits();
    void printerChoiceAndModes();
    void pageRangeField();
    void tableOptionsReachThePrinter();
    void previewShowsFirstPageAndNavigates();
    void exportWritesPdf();
    void exportFailureKeepsDialog();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void selectionRefreshesPreview();
    void closedTableClosesTheWindow();
};

void TestPrintDialog::marginUnits()
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Fixes the pixel figures below: half an inch at 96 dots per inch is 48 pixels, and in
    // millimetres 0.5 x 25.4 = 12.7.
    printer.setResolution(96);
    PrintOptionsWidget options(PrintOptionsWidget::TableMode, &printer);
    QCOMPARE(marginBoxes(&options).first()->value(), 25.4); // before settings arrive
    options.setSettings(defaults());                        // 0.5 inch margins
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 12.7);
    QComboBox* units = comboWith(&options, "Pixels");
    // Changing the unit converts the number shown and its decimals while the margin itself stays
    // the same: 12.7 with one decimal, then 48 with none.
    units->setCurrentText("Millimeters");
    QCOMPARE(marginBoxes(&options).first()->value(), 12.7);
    QCOMPARE(marginBoxes(&options).first()->decimals(), 1);
    units->setCurrentText("Pixels");
    QCOMPARE(marginBoxes(&options).first()->value(), 48.0);
    QCOMPARE(marginBoxes(&options).first()->decimals(), 0);
    QCOMPARE(options.settings().pageUnits, QStringLiteral("Pixels"));

    // "Custom" keeps the paper and still reports a change.
    QComboBox* size = comboWith(&options, "Custom");
    // A4 is chosen before the spy exists, so the spy counts the change to "Custom" alone.
    size->setCurrentText("A4");
    QSignalSpy changed(&options, &PrintOptionsWidget::settingsChanged);
    size->setCurrentText("Custom");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    childWithText<QRadioButton>(&options, "Landscape")->setChecked(true);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

void TestPrintDialog::printerChoiceAndModes()
{
    QPrinter printer(QPrinter::ScreenResolution);
    PrintOptionsWidget table(PrintOptionsWidget::TableMode, &printer);
    QComboBox* name = comboWith(&table, PrintOptionsWidget::kPrintToFile);
    // The machine running the test may have no printer, so one is added to the list by name.
    name->addItem(QStringLiteral("Office"));
    name->setCurrentText(QStringLiteral("Office"));
    QVERIFY(childWithText<QCheckBox>(&table, "Collate")->isEnabled());
    QVERIFY(!table.findChild<QLineEdit*>("outputFile")->isEnabled());
    // Back to the file choice, the options for a real printer are disabled, while the spin box
    // stays usable in table mode.
    name->setCurrentText(PrintOptionsWidget::kPrintToFile);
    QVERIFY(!childWithText<QCheckBox>(&table, "Collate")->isEnabled());
    QVERIFY(!childWithText<QCheckBox>(&table, "Reverse")->isEnabled());
    QVERIFY(!comboWith(&table, "Long Edge (Portrait)")->isEnabled());
    QVERIFY(table.findChild<QSpinBox*>()->isEnabled());
    QVERIFY(childWithText<QLabel>(&table, "PDF Document"));
    QVERIFY(table.isPrintToFile());

    QPrinter chartPrinter(QPrinter::ScreenResolution);
    // Chart mode starts on printing to a file, with chart.pdf in the home folder as its target,
    // and has no "Collate" box at all.
    PrintOptionsWidget chart(PrintOptionsWidget::ChartMode, &chartPrinter);
    QVERIFY(chart.isPrintToFile());
    QCOMPARE(chart.outputFileName(), QDir::homePath() + "/chart.pdf");
    QVERIFY(!chart.findChild<QSpinBox*>()->isEnabled());
    QVERIFY(!childWithText<QCheckBox>(&chart, "Collate"));
    PrintSettings s;
    // Both flags are set against their defaults, to show that chart mode ignores them while it
    // does take the output file from the same settings.
    s.showTitle = false;
    s.rowWise = false;
    s.outputFile = QStringLiteral("/tmp/x.pdf");
    chart.setSettings(s);
    QCOMPARE(chart.settings().showTitle, true); // mode 1 keeps the default flags
    QCOMPARE(chart.settings().rowWise, true);
    QCOMPARE(chart.outputFileName(), QStringLiteral("/tmp/x.pdf"));
    // The file name has to arrive at the printer as well as in the field.
    QCOMPARE(chartPrinter.outputFileName(), QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(chart.copyCount(), 1);
}

void TestPrintDialog::pageRangeField()
{
    QPrinter printer(QPrinter::ScreenResolution);
    PrintOptionsWidget options(PrintOptionsWidget::TableMode, &printer);
    auto* field = options.findChild<QLineEdit*>("pageRange");
    QCOMPARE(field->placeholderText(), QStringLiteral("Example: 1-3, 5, 7-9"));
    QVERIFY(!field->isEnabled());
    options.show();
    // A disabled field does not handle a press itself, yet the press has to tick "Page Range:",
    // which in turn enables the field.
    QTest::mousePress(field, Qt::LeftButton); // also while disabled
    QVERIFY(childWithText<QRadioButton>(&options, "Page Range:")->isChecked());
    QVERIFY(field->isEnabled());
    // Blanks around numbers and commas are dropped, giving "2,4-6".
    field->setText(QStringLiteral(" 2 , 4-6 "));
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printer.pageRanges().toString(), QStringLiteral("2,4-6"));
    // A backward range, a word, page zero, a second dash and a missing start: none of them is a
    // usable range, so the printer keeps the last good one, "2,4-6", and does not fall back to all
    // pages.
    for (const char* ignored : {"7-5", "x", "0", "1-2-3", "-2"}) {
        field->setText(QLatin1String(ignored));
        QCOMPARE(printer.pageRanges().toString(), QStringLiteral("2,4-6"));
    }
    field->setText(QStringLiteral("1-3, 5, 7-9"));
    QCOMPARE(printer.pageRanges().toString(), QStringLiteral("1-3,5,7-9"));
    // Returning to "Print All" must also clear the ranges, or the old ones would linger in the
    // printer.
    childWithText<QRadioButton>(&options, "Print All")->setChecked(true);
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
    QVERIFY(printer.pageRanges().isEmpty());
}

void TestPrintDialog::tableOptionsReachThePrinter()
{
    TableFixture table(20, 3);
    TablePrinter printer(table.view.get(), QPrinter::ScreenResolution);
    // Declared after the table and the printer it works on, so it is destroyed before them.
    PrintOptionsWidget options(PrintOptionsWidget::TableMode, &printer);
    // The table printer is attached before the settings are applied, so that they reach its flags
    // too.
    options.setTablePrinter(&printer);
    options.setTableView(table.view.get());
    // With a table set, the proposed file takes the table's folder and base name: table.csv gives
    // table.pdf.
    QCOMPARE(options.outputFileName(), table.dir.filePath("table.pdf"));
    options.setSettings(defaults());
    QVERIFY(printer.showTitle && printer.showPageNumbers && printer.rowWise && printer.showRowGridlines);
    // Without header rows "Row Headers" stays ticked while the printer repeats none.
    QVERIFY(!printer.showRowHeaders);
    QVERIFY(childWithText<QCheckBox>(&options, "Row Headers")->isChecked());
    QVERIFY(options.settings().showRowHeaders);
    childWithText<QCheckBox>(&options, "Row Labels")->setChecked(true);
    QVERIFY(printer.showRowLabels);
    // Choosing "Column-wise" clears rowWise both in the printer and in the settings reported back.
    childWithText<QRadioButton>(&options, "Column-wise")->setChecked(true);
    QVERIFY(!printer.rowWise);
    QVERIFY(!options.settings().rowWise);
    childWithText<QCheckBox>(&options, "Horizontally")->setChecked(true);
    QVERIFY(printer.centerHorizontally);
}

void TestPrintDialog::previewShowsFirstPageAndNavigates()
{
    // 100 rows of 25 pixels and 12 columns of 100 make a table of 2500 by 1200 pixels, enough for
    // several pages.
    TableFixture table(100, 12);
    // Made with new because the dialog deletes itself on closing. The QPointer becomes null when
    // that happens, which the last line waits for.
    auto* dialog = new PrintDialog(table.view.get(), false, defaults());
    QPointer<PrintDialog> guard(dialog);
    dialog->resize(1000, 800);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print - table.csv"));
    PrintPreviewWidget* preview = dialog->previewWidget();
    QCOMPARE(preview->pageCountLabel()->text(), QStringLiteral("/ 1")); // before the first layout
    QTRY_VERIFY(preview->preview()->pageCount() > 1);
    const int pages = preview->preview()->pageCount();
    QCOMPARE(preview->pageCountLabel()->text(), QStringLiteral("/ %1").arg(pages));
    QCOMPARE(preview->pageBox()->maximum(), pages);
    // Grabbing the viewport makes it paint, so the pages painted can be asked for right after.
    const QImage shot = preview->preview()->viewport()->grab().toImage();
    QVERIFY(preview->preview()->paintedPages().contains(1));
    QVERIFY(!preview->preview()->paintedPages().contains(pages)); // only the pages in view
    QVERIFY(inkIn(shot, shot.rect()) > 50);

    preview->onNextPage();
    QCOMPARE(preview->pageBox()->value(), 2);
    preview->onLastPage();
    QCOMPARE(preview->pageBox()->value(), pages);
    preview->onNextPage(); // on the last page nothing changes
    QCOMPARE(preview->pageBox()->value(), pages);
    // The box limits the value to its maximum, the page count, so five past the end lands on the
    // last page.
    preview->pageBox()->setValue(pages + 5);
    QCOMPARE(preview->pageBox()->value(), pages);
    preview->onFirstPage();
    QCOMPARE(preview->preview()->currentPage(), 1);

    // Options change the layout: the count follows.
    childWithText<QRadioButton>(dialog->optionsWidget(), "Landscape")->setChecked(true);
    // The new layout arrives later, so the test waits for a count that differs from the portrait
    // one.
    QTRY_VERIFY(preview->preview()->pageCount() != pages);
    QCOMPARE(preview->pageCountLabel()->text(), QStringLiteral("/ %1").arg(preview->preview()->pageCount()));
    QSignalSpy closing(dialog, &PrintDialog::printDialogClosingSignal);
    dialog->close();
    QCOMPARE(closing.count(), 1);
    // The deletion is deferred to the event loop, so the pointer need not be null as soon as
    // close() returns.
    QTRY_VERIFY(guard.isNull());
}

void TestPrintDialog::exportWritesPdf()
{
    TableFixture table(100, 12);
    QUrl opened;
    // The opener belongs to the class and not to one dialog. This one records the address in place
    // of opening a folder on the desktop.
    PrintDialog::setUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    PrintSettings settings;
    // The settings name a printer, but a dialog opened for export has to print to a file all the
    // same.
    settings.printerName = QStringLiteral("Office");
    auto* dialog = new PrintDialog(table.view.get(), true, settings);
    QPointer<PrintDialog> guard(dialog);
    dialog->show();
    QCOMPARE(dialog->printButton()->text(), QStringLiteral("Export"));
    QVERIFY(dialog->optionsWidget()->isPrintToFile());
    const QString pdf = table.dir.filePath("export.pdf");
    dialog->optionsWidget()->findChild<QLineEdit*>("outputFile")->setText(pdf);
    QTRY_VERIFY(dialog->previewWidget()->preview()->pageCount() > 0);
    // Noted now, because the dialog and its preview are gone once the export succeeds.
    const int pages = dialog->previewWidget()->preview()->pageCount();
    QSignalSpy closing(dialog, &PrintDialog::printDialogClosingSignal);
    ModalAnswerer answers;
    // Queued first, since onPrintClicked() does not return until the success message is answered.
    answers.button(QStringLiteral("Open Folder"));
    dialog->onPrintClicked();
    QVERIFY2(answers.done(), qPrintable(answers.report()));
    QVERIFY(answers.seen().first().startsWith("PDF file has been created successfully."));
    const QByteArray bytes = support::readFile(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    // The file must have as many pages as the preview announced.
    QCOMPARE(printtest::pdfPageCount(bytes), pages);
    // "Open Folder" opens the folder that holds the PDF, not the PDF itself.
    QCOMPARE(opened, QUrl::fromLocalFile(table.dir.path()));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(closing.count(), 2); // before closing itself and from the close event
    // Puts back an opener that uses the desktop. The one set above refers to a local variable and
    // must not be called after this function ends.
    PrintDialog::setUrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void TestPrintDialog::exportFailureKeepsDialog()
{
    TableFixture table(5, 3);
    PrintDialog dialog(table.view.get(), true, defaults());
    // The dialog is on the stack here, so it must not delete itself when closed.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The folders in this path do not exist, so the file cannot be created.
    dialog.optionsWidget()->findChild<QLineEdit*>("outputFile")->setText(table.dir.filePath("missing/folder/x.pdf"));
    ModalAnswerer answers;
    answers.button(QStringLiteral("OK"));
    QSignalSpy closing(&dialog, &PrintDialog::printDialogClosingSignal);
    dialog.onPrintClicked();
    // Waits for the answer, as the message may still be open when onPrintClicked() returns.
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY(answers.seen().first().startsWith("Failed to create a PDF file."));
    QCOMPARE(closing.count(), 0);
    // Choosing a printer names the button "Print" at once.
    QComboBox* name = comboWith(dialog.optionsWidget(), PrintOptionsWidget::kPrintToFile);
    name->addItem(QStringLiteral("Office"));
    // The dialog was opened for export, yet its button follows the printer chosen now.
    name->setCurrentText(QStringLiteral("Office"));
    QCOMPARE(dialog.printButton()->text(), QStringLiteral("Print"));
    QCOMPARE(dialog.printSettings().printerName, QStringLiteral("Office"));
}

void TestPrintDialog::failedExportKeepsTheOldFile_data()
{
    // The rows come from shared support code, so the export goes through the same list of faults
    // as other users of it.
    support::addWriteFaultRows();
}

// Exporting over an earlier PDF where the new one cannot be written whole: the dialog says so
// and stays open, and the earlier file stays byte for byte.
void TestPrintDialog::failedExportKeepsTheOldFile()
{
    QFETCH(support::WriteFault, fault);
    support::FaultyFolder folder(fault);
    // A fault that cannot be set up here gives a reason, and the row is skipped, not failed.
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    // Deliberately not PDF content, so that even a partial overwrite would show in the comparison.
    const QByteArray old = "the earlier export\n";
    QVERIFY(folder.addFile(QStringLiteral("export.pdf"), old));
    TableFixture table(30, 4);
    PrintDialog dialog(table.view.get(), true, defaults());
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(dialog.optionsWidget()->isPrintToFile());
    dialog.optionsWidget()->findChild<QLineEdit*>("outputFile")->setText(folder.filePath("export.pdf"));
    QSignalSpy closing(&dialog, &PrintDialog::printDialogClosingSignal);
    // Armed last, when the earlier file is in place and the dialog is ready, so the setup does not
    // run into the fault.
    QVERIFY(folder.arm());
    // The body answers false when the failure, and nothing else, was shown and nothing closed.
    // The failure is a notice, shown while the export returns.
    const int run = folder.run([&] {
        ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        dialog.onPrintClicked();
        // Exactly one message is allowed: a success notice or a second error beside the expected
        // one makes the body answer true.
        return !(answers.waitDone() && answers.seen().size() == 1
                 && answers.seen().first().startsWith("Failed to create a PDF file.") && closing.count() == 0);
    });
    QCOMPARE(run, 1);
    QCOMPARE(support::readFile(folder.filePath("export.pdf")), old);
    // No other entry may remain in the folder, such as a half-written temporary file.
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("export.pdf")});
}

void TestPrintDialog::selectionRefreshesPreview()
{
    TableFixture table(100, 3);
    PrintSettings settings;
    settings.selectedRowsOnly = true;
    PrintDialog dialog(table.view.get(), false, settings);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    // With selected rows only and nothing selected, the current cell is all there is to print,
    // hence one page.
    QTRY_VERIFY(dialog.previewWidget()->preview()->pageCount() == 1); // the current cell
    // Selects column 0 in rows 0 to 99, which at 25 pixels each is 2500 pixels high and needs more
    // than one page.
    table.model->setSelection(RangeVector({Range(0, 0, 99, 0, IndexModel)}), true);
    // The selection was set on the model directly, so the view's signal is emitted by hand to tell
    // the dialog.
    emit table.view->selectionChangedSignal(table.view.get());
    QTRY_VERIFY(dialog.previewWidget()->preview()->pageCount() > 1);
}

// The window's printer points into the table: when the table goes, the window goes with it
// (its settings reported first) and nothing paints from the table any more.
void TestPrintDialog::closedTableClosesTheWindow()
{
    TableFixture table(30, 3);
    // The dialog keeps its delete-on-close behaviour here, since its own deletion is part of what
    // is checked.
    QPointer<PrintDialog> dialog = new PrintDialog(table.view.get(), false, PrintSettings());
    dialog->show();
    QTRY_VERIFY(dialog->previewWidget()->preview()->pageCount() >= 1);
    QSignalSpy closing(dialog.data(), &PrintDialog::printDialogClosingSignal);
    // Destroys the view while the dialog is open. Hiding and reporting must have happened by the
    // time reset() returns, so the next two checks do not wait; the deletion may follow from the
    // event loop.
    table.view.reset();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(closing.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestPrintDialog)
#include "test_print_dialog.moc"
