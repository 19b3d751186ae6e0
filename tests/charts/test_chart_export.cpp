// The export dialog and its outputs: sizes with the aspect link, PNG, JPEG, ICO, SVG and PDF
// files, the clipboard, colours, and the safe PDF name from the chart's title.
#include "chart_fixture.h"

#include "charts/Chart.h"
#include "charts/ChartExportWindow.h"
#include "charts/ChartPrintOptions.h"
#include "charts/ChartWidget.h"
#include "print/PrintOptionsWidget.h"
#include "support/ModalAnswerer.h"
#include "support/WindowChecks.h"
#include "support/WriteFaults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QRegularExpression>
#include <QImageReader>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

namespace {

// A chart of 800 x 600 with a title and two series, inside a window.
struct ExportFixture
{
    // The window owns the chart through Qt's parent link, so nothing here deletes the chart, and
    // its pointer is good only as long as the fixture lives. The window is declared first because
    // the chart's initialiser takes its address.
    QWidget window;
    Chart* chart = new Chart(&window);

    // The size is the chart's own. The default is 4:3, and the expected sizes in the tests follow
    // from it: a width of 400 gives a height of 300.
    explicit ExportFixture(QSize size = QSize(800, 600))
    {
        window.resize(size + QSize(20, 20));
        chart->setGeometry(QRect(QPoint(0, 0), size));
        ChartConfiguration c;
        c.title = QStringLiteral("Quarterly Sales");
        c.y_columns = {1, 2};
        c.scatter_x.max = 10;
        c.scatter_y.max = 10;
        c.show_legend = true;
        chart->setConfiguration(c);
        chart->setXYData({QStringLiteral("North"), QStringLiteral("South")}, {1, 2, 3}, {{2, 4, 6}, {1, 2, 3}});
    }
};

// A click takes the same path as a user's choice and also emits the group's click signals, which
// setChecked() alone would not do. The id has to exist in the group, since button() gives null for
// an unknown one.
void choose(QButtonGroup* group, int id)
{
    group->button(id)->click();
}

} // namespace

// Each test builds its own chart and dialog and drives the dialog through its widgets. Most then
// read the written file or the clipboard back, so the checks rest on the output and not on the
// dialog's state alone.
class TestChartExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Replacing the pointer
    // deletes the previous folder with its files, so no test sees the output of another.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void sizesFollowTheAspectLink()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        QCOMPARE(dialog.widthSpin()->value(), 800);
        QCOMPARE(dialog.heightSpin()->value(), 600);
        // The linked height follows the 4:3 ratio: 1000 * 600 / 800 = 750.
        dialog.widthSpin()->setValue(1000);
        QCOMPARE(dialog.heightSpin()->value(), 750);
        dialog.aspectButton()->setChecked(false);
        dialog.widthSpin()->setValue(500);
        QCOMPARE(dialog.heightSpin()->value(), 750);
        // Linking again takes the ratio of the sizes shown at that moment, 500 to 750, and not the
        // chart's 4:3. A height of 1500 therefore gives a width of 1000, where 4:3 would give
        // 2000.
        dialog.aspectButton()->setChecked(true);
        dialog.heightSpin()->setValue(1500);
        QCOMPARE(dialog.widthSpin()->value(), 1000);
        dialog.heightSpin()->setValue(9000);
        QCOMPARE(dialog.widthSpin()->value(), 6000);
        // The spin box cuts a value beyond its maximum down to 10000.
        dialog.widthSpin()->setValue(20000);
        QCOMPARE(dialog.widthSpin()->value(), 10000);
    }

    // The link between the sizes is drawn, not written with a character the default fonts
    // lack (which shows as an empty box), and shows in both of its states.
    void aspectLinkIsDrawn()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        QPushButton* link = dialog.aspectButton();
        // An empty string means that the font has a glyph for each character of the button's text.
        QCOMPARE(support::missingGlyphs(link->text(), link->fontMetrics()), QString());
        QCOMPARE(link->toolTip(), QStringLiteral("Maintain aspect ratio"));
        for (const bool checked : {true, false}) {
            link->setChecked(checked);
            // The plain button has the same flatness, size and checked state, so a difference in
            // pixels can only come from what the link button draws on top. Comparing in both
            // states shows that neither is left blank.
            QPushButton bare;
            bare.setFlat(link->isFlat());
            bare.setCheckable(true);
            bare.setChecked(checked);
            bare.setFixedSize(link->size());
            QVERIFY2(link->grab().toImage() != bare.grab().toImage(), checked ? "linked" : "unlinked");
        }
    }

    void pngThroughTheSaveButton()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("Quarterly Sales"), Settings());
        dialog.widthSpin()->setValue(1000);
        const QString path = m_dir->filePath(QStringLiteral("out.png"));
        // The answer is queued before the save because the file window is modal and opens inside
        // onSaveClicked(), which does not return until it has closed.
        support::ModalAnswerer answers;
        answers.path(path);
        dialog.onSaveClicked();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The height was never set here: 750 comes from the aspect link after the width became
        // 1000.
        QImageReader reader(path);
        QCOMPARE(reader.size(), QSize(1000, 750));
        const QImage image = reader.read();
        // "Transparent" is the first background: the corners stay clear.
        QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);
    }

    void failedWriteKeepsTheDialogOpen()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        // The folders in this path are never created, so the file cannot be opened for writing.
        const QString path = m_dir->filePath(QStringLiteral("missing/folder/out.png"));
        support::ModalAnswerer answers;
        // The answers are used in this order: the path for the file window, then OK for the
        // warning that follows the failed write.
        answers.path(path).button(QStringLiteral("OK"));
        dialog.onSaveClicked();
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().last().contains(QStringLiteral("Unable to write")));
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // Saving over an earlier export where the new file cannot be written whole, in every kind
    // of output: the window warns, stays open, and the earlier file stays byte for byte.
    void failedSaveKeepsTheOldFile_data()
    {
        // The rows are the product of faults and formats, so each way of failing is tried on each
        // kind of output, and a row's name tells both.
        QTest::addColumn<support::WriteFault>("fault");
        QTest::addColumn<QString>("format");
        for (const support::NamedWriteFault& f : support::kWriteFaults)
            for (const char* format : {"PNG", "JPEG", "ICO", "SVG", "PDF/Print"})
                QTest::addRow("%s, %s", f.name, format) << f.fault << QString::fromLatin1(format);
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        QFETCH(QString, format);
        // A fault that cannot be produced on this machine gives a reason, and then only this row
        // is skipped.
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        // One neutral suffix serves all rows, so the kind of output has to come from the format
        // box and not from the file name.
        const QString path = folder.filePath(QStringLiteral("chart.out"));
        const QByteArray old = "the earlier export\n";
        QVERIFY(folder.addFile(QStringLiteral("chart.out"), old));
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        dialog.formatCombo()->setCurrentText(format);
        // setCurrentText() leaves a box that is not editable unchanged when the text is not in its
        // list. Without this check a missing format would silently test the default one.
        QCOMPARE(dialog.formatCombo()->currentText(), format);
        // The chooser stands in for the file window, so the warning is the only modal window left.
        // That is why the body below expects exactly one window.
        dialog.setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        // PDF takes its path from the print options and not from the chooser, so the path is set
        // there too.
        if (format == QLatin1String("PDF/Print")) {
            PrintSettings settings = dialog.printOptions()->settings();
            settings.outputFile = path;
            dialog.printOptions()->setSettings(settings);
            QVERIFY(dialog.printOptions()->isPrintToFile());
        }
        // The fault is switched on last: the earlier file and the dialog have to be set up while
        // writing still works.
        QVERIFY(folder.arm());
        // The body answers false when the window warned about this file and stayed open.
        const int run = folder.run([&] {
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("OK"));
            dialog.onSaveClicked();
            // The conditions are joined into one bool because QVERIFY returns without a value on
            // failure, which does not fit a lambda that returns bool.
            return !(answers.done() && answers.seen().size() == 1
                     && answers.seen().first().contains(QStringLiteral("Unable to write %1.").arg(path))
                     && dialog.result() != QDialog::Accepted);
        });
        // The body's false comes back as 1.
        QCOMPARE(run, 1);
        QCOMPARE(support::readFile(path), old);
        // The folder holds the earlier file and nothing else, so a failed save may not leave a
        // temporary or partial file behind.
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("chart.out")});
    }

    void svgCarriesTheTitle()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        dialog.formatCombo()->setCurrentText(QStringLiteral("SVG"));
        const QString path = m_dir->filePath(QStringLiteral("out.svg"));
        // exportToFile() takes the path directly and reports failure through its result, so no
        // modal window has to be answered here.
        QVERIFY(dialog.exportToFile(path));
        const QByteArray svg = support::readFile(path);
        QVERIFY(svg.contains("Quarterly Sales"));
        QVERIFY(svg.contains("<title>Chart Export</title>"));
        // Fixed dimensions give their own view box.
        dialog.svgScalable()->setChecked(false);
        // With scaling off the view box takes these two values and not the chart's 800 x 600. The
        // second export goes to the same path and replaces the first.
        dialog.svgWidthSpin()->setValue(400);
        dialog.svgHeightSpin()->setValue(300);
        QVERIFY(dialog.exportToFile(path));
        QVERIFY(support::readFile(path).contains("viewBox=\"0 0 400 300\""));
        QVERIFY(!dialog.exportToFile(m_dir->filePath(QStringLiteral("none/out.svg"))));
    }

    void pdfFromTheTitleStaysInItsFolder()
    {
        // The dialog's default PDF folder is the home folder, so HOME points into a temporary tree
        // for this test and is put back afterwards.
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir root;
        // The home folder lies three levels deep so that a climbing name would still land inside
        // the temporary tree: "../../x" from a/b/home would be a/x.
        QDir(root.path()).mkpath(QStringLiteral("a/b/home"));
        const QString fakeHome = root.filePath(QStringLiteral("a/b/home"));
        qputenv("HOME", fakeHome.toLocal8Bit());
        {
            // The inner scope destroys the dialog and the chart before HOME is restored.
            ExportFixture f;
            ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("../../x"), Settings());
            dialog.formatCombo()->setCurrentText(QStringLiteral("PDF/Print"));
            const QString output = dialog.printOptions()->outputFileName();
            const QFileInfo info(output);
            QVERIFY(info.isAbsolute());
            QCOMPARE(info.absolutePath(), QDir(fakeHome).absolutePath());
            QVERIFY(!info.fileName().contains(QLatin1Char('/')));
            QVERIFY(dialog.printOptions()->isPrintToFile());
            // No answers are queued: the PDF goes straight to the file named in the print options.
            dialog.onSaveClicked();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(support::readFile(output).startsWith("%PDF-"));
        }
        qputenv("HOME", home);
        // Nothing was written above the chosen folder.
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("a/x.pdf"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("x.pdf"))));
        // Only files are listed, so the folder b does not count.
        QCOMPARE(QDir(root.filePath(QStringLiteral("a"))).entryList(QDir::Files), QStringList());
        // Blanks and dots at both ends go and characters unfit for file names become "_". "../"
        // loses its dots and keeps one replaced slash, "_". When nothing is left, as with " . ",
        // the name falls back to "chart".
        QCOMPARE(safeFileNameComponent(QStringLiteral("  ..a/b:c*d?.. ")), QStringLiteral("a_b_c_d_"));
        QCOMPARE(safeFileNameComponent(QStringLiteral("../")), QStringLiteral("_"));
        QCOMPARE(safeFileNameComponent(QStringLiteral(" . ")), QStringLiteral("chart"));
    }

    // The PDF page holds the printing window's options in their chart form: page setup and
    // printer only; its page size and orientation shape the written PDF.
    void pdfPageUsesThePrintOptions()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("sales"), Settings());
        dialog.formatCombo()->setCurrentText(QStringLiteral("PDF/Print"));
        PrintOptionsWidget* options = dialog.printOptions();
        QVERIFY(options);
        QVERIFY(options->findChild<QComboBox*>() != nullptr);
        QVERIFY(options->findChildren<QGroupBox*>().size() == 2); // no print range, no table options
        // The settings are read, changed and set back as a whole, so the fields not touched here
        // keep their values.
        PrintSettings settings = options->settings();
        settings.pageSize = QStringLiteral("A4");
        settings.isPortrait = false;
        const QString path = m_dir->filePath(QStringLiteral("wide.pdf"));
        settings.outputFile = path;
        options->setSettings(settings);
        QVERIFY(options->isPrintToFile());
        QCOMPARE(options->outputFileName(), path);
        dialog.onSaveClicked();
        const QByteArray pdf = support::readFile(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        // A4 landscape: 842 x 595 points.
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"))
                                                .match(QString::fromLatin1(pdf));
        // Portrait would give 595 before 842. Without a match captured(1) is empty, so a PDF with
        // no readable page box fails here too.
        QCOMPARE(box.captured(1).simplified(), QStringLiteral("0 0 842.000000 595.000000"));
    }

    void rasterBackgrounds()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        dialog.formatCombo()->setCurrentText(QStringLiteral("JPEG"));
        // JPEG hides "Transparent" and falls back to the theme colour.
        QVERIFY(dialog.backgroundGroup()->button(0)->isHidden());
        // Choice 0 was hidden, so the selection moved on to 1. The check before this uses
        // isHidden() because the dialog is never shown and isVisible() would be false for each of
        // its buttons.
        QCOMPARE(dialog.backgroundGroup()->checkedId(), 1);
        choose(dialog.backgroundGroup(), 2);
        // This choice stays in force to the end of the test, and the resolveTextColor() checks
        // below depend on it.
        choose(dialog.textGroup(), 1);
        const QString path = m_dir->filePath(QStringLiteral("out.jpg"));
        QVERIFY(dialog.exportToFile(path));
        const QImage jpeg(path);
        // JPEG is lossy, so the black background is checked with a margin and not for exactly 0.
        QVERIFY(jpeg.pixelColor(2, 2).lightness() < 20);
        dialog.formatCombo()->setCurrentText(QStringLiteral("PNG"));
        QVERIFY(!dialog.backgroundGroup()->button(0)->isHidden());
        // Going back to PNG offers "Transparent" again but keeps the user's choice of 2.
        QCOMPARE(dialog.backgroundGroup()->checkedId(), 2);
        // Opposite of background: white on black, black on white and on a mid grey.
        QCOMPARE(dialog.resolveTextColor(QColor(Qt::black)), QColor(Qt::white));
        QCOMPARE(dialog.resolveTextColor(QColor(Qt::white)), QColor(Qt::black));
        QCOMPARE(dialog.resolveTextColor(QColor(128, 128, 128)), QColor(Qt::black));
        // A fully transparent background has no colour to oppose, so the theme's text colour is
        // used.
        QCOMPARE(dialog.resolveTextColor(QColor(Qt::transparent)), Settings().getTheme().TextColor);
    }

    // TIFF and WEBP come from the image-format plug-ins that the set-up installs.
    void pluginFormats()
    {
        ExportFixture f;
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        dialog.widthSpin()->setValue(400);
        for (const QString& format : {QStringLiteral("TIFF"), QStringLiteral("WEBP")}) {
            dialog.formatCombo()->setCurrentText(format);
            const QString path = m_dir->filePath(QStringLiteral("out.") + format.toLower());
            QVERIFY2(dialog.exportToFile(path), qPrintable(format));
            // Only the width was set; the link gives 400 * 600 / 800 = 300.
            QCOMPARE(QImageReader(path).size(), QSize(400, 300));
        }
        // Lossy WEBP takes the quality slider.
        dialog.webpLossless()->setChecked(false);
        QVERIFY(dialog.exportToFile(m_dir->filePath(QStringLiteral("lossy.webp"))));
    }

    void icoKeepsProportions()
    {
        // A 2:1 chart cannot fill a square icon without distortion, which is what this test needs.
        ExportFixture f(QSize(800, 400));
        ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        dialog.formatCombo()->setCurrentText(QStringLiteral("ICO"));
        choose(dialog.backgroundGroup(), 3);
        const QString path = m_dir->filePath(QStringLiteral("out.ico"));
        QVERIFY(dialog.exportToFile(path));
        const QImage ico(path);
        QCOMPARE(ico.size(), QSize(64, 64));
        // At 2:1 the chart takes 64 x 32 pixels at the top of the icon. Row 10 lies inside it and
        // shows the chosen white; row 50 lies below it and stays clear.
        QCOMPARE(ico.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(ico.pixelColor(10, 50).alpha(), 0);
    }

    void standardColoursOnlyWhileOpen()
    {
        ExportFixture f;
        // A copy of the colours is kept to compare with after the export.
        const std::vector<QColor> own = f.chart->palette();
        {
            ChartExportWindow dialog(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
            choose(dialog.plotsGroup(), 1);
            const QString path = m_dir->filePath(QStringLiteral("standard.png"));
            QVERIFY(dialog.exportToFile(path));
            QVERIFY(charttest::pixelsNear(QImage(path).convertToFormat(QImage::Format_ARGB32), QColor("#23608f"), 2) > 0);
            // This is checked while the dialog is still open: the standard colours reach the
            // exported image, but the chart has its own palette again once exportToFile() returns.
            QCOMPARE(f.chart->palette(), own);
        }
        ChartExportWindow later(f.chart, ScatterChart, QStringLiteral("chart"), Settings());
        const QString path = m_dir->filePath(QStringLiteral("own.png"));
        QVERIFY(later.exportToFile(path));
        // A new dialog starts without the earlier choice of standard colours. The count of 0 also
        // shows that the colour found above is not one of the chart's own.
        QCOMPARE(charttest::pixelsNear(QImage(path).convertToFormat(QImage::Format_ARGB32), QColor("#23608f"), 2), 0);
    }

    void clipboardForm()
    {
        ExportFixture f;
        // The constructor without a file name makes the clipboard form, which offers fewer formats
        // and opens no file window on saving.
        ChartExportWindow dialog(f.chart, ScatterChart, Settings());
        QCOMPARE(dialog.formatCombo()->count(), 3);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy Scatter Plot Chart to Clipboard"));
        dialog.widthSpin()->setValue(400);
        dialog.onSaveClicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QPixmap copied = QApplication::clipboard()->pixmap();
        QCOMPARE(copied.size(), QSize(400, 300));
        // The copy has to keep its alpha channel, or a transparent background would be lost on the
        // clipboard.
        QVERIFY(copied.hasAlphaChannel());
    }

    // The tab's buttons open the two forms with the tab's name and the chart.
    void tabOpensTheDialog()
    {
        // The tab gets a plain pointer to the model. The table is declared first and so destroyed
        // last, after the tab that uses it.
        auto table = charttest::loadTable(charttest::xyzGrid());
        ChartWidget tab(table.model.get(), Settings());
        QStringList titles;
        // The runner takes the place of showing the dialog, so no modal window blocks the test and
        // only the title is recorded.
        tab.setExportDialogRunner([&](ChartExportWindow& dialog) { titles << dialog.windowTitle(); });
        tab.onSaveAsFileButtonClicked();
        tab.onCopyToClipboardButtonClicked();
        // Only the file form carries the tab's name. The extra parentheses keep the macro from
        // splitting the list at its commas.
        QCOMPARE(titles, (QStringList{QStringLiteral("Save Scatter Plot Chart to File - table - Scatter Plot"),
                                      QStringLiteral("Copy Scatter Plot Chart to Clipboard")}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The widgets and the clipboard need the application object that this macro creates. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChartExport)
#include "test_chart_export.moc"
