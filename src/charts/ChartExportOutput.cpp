// The output of the chart export: the colour rules, the clipboard, image and SVG files, and PDF
// or paper through the printer.

#include "charts/Chart.h"
#include "charts/ChartExportWindow.h"
#include "core/TableFileWriter.h"
#include "print/PrintOptionsWidget.h"
#include "print/PrinterFileOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSlider>
#include <QSpinBox>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The image is encoded in memory and written through the one writer: the image writers write
// their files in place and cannot tell a short file from a whole one.
bool writeImage(const QPixmap& pixmap, const QString& path, const QByteArray& format, int quality)
{
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    writer.setQuality(quality);
    // The order of the two calls matters: the file is written once the encoder has reported
    // success, so a format Qt cannot encode leaves whatever is at the path untouched. A quality of
    // -1 asks Qt for the format's default.
    return writer.write(pixmap.toImage()) && TableFileWriter::writeFile(path, encoded.data());
}

} // namespace

// The case numbers are the button ids that buildColorOptions hands out by position, so reordering
// the choices there changes the colours here. Callers pass false for formats without transparency,
// and the Transparent choice then becomes white. The default also covers checkedId() returning -1,
// when no button is checked.
QColor ChartExportWindow::backgroundColor(bool allowTransparent) const
{
    switch (m_background->checkedId()) {
    case 0:
        return allowTransparent ? QColor(Qt::transparent) : QColor(Qt::white);
    case 1:
        return m_settings.getTheme().Background1Color;
    case 2:
        return QColor(Qt::black);
    case 3:
        return QColor(Qt::white);
    case 4:
        return m_customBackground;
    default:
        return QColor(Qt::white);
    }
}

// Picks the ink for a background that has already been resolved, so callers must get the
// background first and pass the same colour they paint with. Id 0, the theme colour, is handled by
// the default case.
QColor ChartExportWindow::resolveTextColor(const QColor& background) const
{
    const QColor theme = m_settings.getTheme().TextColor;
    switch (m_text->checkedId()) {
    case 1: {
        // A fully transparent background has no lightness to oppose: its red, green and blue read
        // as black and would give white ink. The theme's text colour is used instead.
        if (background.alpha() == 0)
            return theme;
        // Weighted brightness from 0 to 1, with green counting most. A background of (35, 96, 143)
        // gives about 0.041 + 0.221 + 0.064 = 0.33, below one half, so the ink is white. Pure
        // yellow gives 0.886 and black ink.
        const double lightness = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
        return lightness < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    }
    case 2:
        return QColor(Qt::black);
    case 3:
        return QColor(Qt::white);
    case 4:
        return m_customText;
    default:
        return theme;
    }
}

void ChartExportWindow::copyToClipboard()
{
    if (!m_chart)
        return;
    QString format = formatText();
    // A format outside these three falls back to PNG, which also lets the transparent background
    // through below.
    if (format != QLatin1String("PNG") && format != QLatin1String("JPEG") && format != QLatin1String("BMP"))
        format = QStringLiteral("PNG");
    const QSize size(m_width->value(), m_height->value());
    const QColor background = backgroundColor(format == QLatin1String("PNG"));
    QPixmap pixmap(size);
    pixmap.fill(background);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor ink = resolveTextColor(background);
        // The chart draws in its own widget units, so the painter is scaled to the requested
        // pixels: an 800 by 600 chart copied at 1600 by 1200 gets a factor of 2 both ways. The two
        // factors are independent, so with the aspect link off the picture stretches. The floor of
        // 1 avoids dividing by zero for a chart with no size.
        painter.scale(double(size.width()) / std::max(m_chart->width(), 1),
                      double(size.height()) / std::max(m_chart->height(), 1));
        m_chart->render(&painter, background, ink);
    }
    // The block above ends the painter before the pixmap is handed over, since a pixmap should not
    // be copied while it is being painted on.
    QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}

// Shared by the bitmap formats except ICO. The size comes from the fields on the PNG page whatever
// the format, and m_chart is used without a check, so calls have to come through exportToFile,
// which tests it.
bool ChartExportWindow::renderImage(const QString& path, const QString& format, bool transparent, int quality,
                                    qreal pixelRatio)
{
    const QSize size(m_width->value(), m_height->value());
    const QColor background = backgroundColor(transparent);
    QPixmap pixmap(size);
    pixmap.fill(transparent ? QColor(Qt::transparent) : background);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor ink = resolveTextColor(background);
        painter.scale(double(size.width()) / std::max(m_chart->width(), 1),
                      double(size.height()) / std::max(m_chart->height(), 1));
        m_chart->render(&painter, background, ink);
    }
    // Set after painting, because a ratio on the pixmap would change the painter's coordinates on
    // top of the scale above. Zero means the format leaves the ratio alone.
    if (pixelRatio > 0)
        pixmap.setDevicePixelRatio(pixelRatio);
    return writeImage(pixmap, path, format.toLatin1(), quality);
}


bool ChartExportWindow::writeSvg(const QString& path)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // The generator writes into memory, so a failed export does not leave half a document at the
    // path. Its size and view box have to be set before a painter begins on it.
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    const QSize chartSize = m_chart->size();
    if (m_svgScalable->isChecked()) {
        generator.setSize(chartSize);
        generator.setViewBox(QRect(QPoint(0, 0), chartSize));
    } else {
        const QSize fixed(m_svgWidth->value(), m_svgHeight->value());
        generator.setSize(fixed);
        generator.setViewBox(QRect(QPoint(0, 0), fixed));
    }
    generator.setTitle(QStringLiteral("Chart Export"));
    generator.setDescription(QStringLiteral("Exported from Quillgrid"));
    const QColor background = backgroundColor(true);
    {
        QPainter painter(&generator);
        if (!painter.isActive())
            return false;
        painter.setRenderHint(QPainter::Antialiasing, true);
        // With the Transparent choice no rectangle is added, so the document has no background
        // shape of its own.
        if (background.alpha() > 0)
            painter.fillRect(generator.viewBox(), background);
        m_chart->render(&painter, background, resolveTextColor(background));
        // The generator puts the document into the buffer when painting ends, so file.data() below
        // is complete only after this call.
        painter.end();
    }
    return TableFileWriter::writeFile(path, file.data());
}

// Serves both PDF files and paper, as the print options decide. A path passed in wins over the
// file name in the options, and it is ignored when printing on paper.
bool ChartExportWindow::printPdf(const QString& path)
{
    if (!m_printOptions || !m_printer)
        return false;
    const bool toFile = m_printOptions->isPrintToFile();
    PrinterFileOutput file;
    if (toFile) {
        const QString target = path.isEmpty() ? m_printOptions->outputFileName() : path;
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(target);
        // A file that cannot be written is the caller's to report.
        if (!file.begin(*m_printer, target))
            return false;
    } else {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        // The same printer object may have written a PDF before. An empty file name turns printing
        // to a file off again in Qt, so the job goes to the device.
        m_printer->setOutputFileName(QString());
        m_printer->setCopyCount(m_printOptions->copyCount());
    }
    m_printer->setDocName(m_fileName);
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        // A failure on paper is reported here, where the cause is known. For a file the false
        // result is enough, because onSaveClicked shows the write warning.
        if (!toFile)
            QMessageBox::warning(this, tr("Print Error"), tr("Unable to start printing."), QMessageBox::Ok);
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintPrintPage(&painter, m_printer->pageLayout().paintRect(QPageLayout::Point));
    const bool printed = painter.end();
    // The file is committed only after the painter has ended successfully, since ending is what
    // finishes the PDF.
    return toFile ? printed && file.commit() : printed;
}

// Dispatches on the text of the format list, so these strings have to match the items added in
// setupUi exactly. An unknown text returns false, which the caller reports as a failed write. This
// is also the null check for m_chart on which renderImage and writeSvg rely.
bool ChartExportWindow::exportToFile(const QString& path)
{
    if (!m_chart)
        return false;
    const QString format = formatText();
    if (format == QLatin1String("PNG")) {
        const int dpi = m_pngDpi ? m_pngDpi->currentText().toInt() : 96;
        return renderImage(path, QStringLiteral("PNG"), true, -1, dpi / 96.0);
    }
    if (format == QLatin1String("JPEG"))
        return renderImage(path, QStringLiteral("JPEG"), false, m_jpegQuality->value(), 0);
    if (format == QLatin1String("BMP"))
        return renderImage(path, QStringLiteral("BMP"), false, -1, 0);
    if (format == QLatin1String("TIFF"))
        return renderImage(path, QStringLiteral("TIFF"), false, -1, 0);
    if (format == QLatin1String("WEBP"))
        return renderImage(path, QStringLiteral("WEBP"), true, m_webpLossless->isChecked() ? -1 : m_webpQuality->value(),
                           0);
    if (format == QLatin1String("ICO")) {
        // Takes the part after the x: "64x64" gives 64. The size items therefore have to stay in
        // that form.
        const int n = m_icoSize->currentText().section(QLatin1Char('x'), 1).toInt();
        QPixmap pixmap(n, n);
        pixmap.fill(Qt::transparent);
        const QColor background = backgroundColor(true);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // One factor for both directions keeps the proportions. An 800 by 600 chart in a 64
            // pixel icon gets 64 / 800 = 0.08 and covers 64 by 48 from the top left, leaving the
            // last 16 rows to the transparent fill.
            const double scale = double(n) / std::max({m_chart->width(), m_chart->height(), 1});
            painter.scale(scale, scale);
            m_chart->render(&painter, background, resolveTextColor(background));
        }
        return writeImage(pixmap, path, "ICO", -1);
    }
    if (format == QLatin1String("SVG"))
        return writeSvg(path);
    if (format == QLatin1String("PDF/Print"))
        return printPdf(path);
    return false;
}

// Draws the page for both printPdf and the preview, so the two look alike. Transparent becomes
// white here, because the background is requested without transparency.
void ChartExportWindow::paintPrintPage(QPainter* painter, const QRectF& page)
{
    if (!painter || !m_chart)
        return;
    QColor background = backgroundColor(false);
    const QColor ink = resolveTextColor(background);
    QPaintDevice* device = painter->device();
    const double width = page.width() > 0 ? device->width() / page.width() * page.width() : device->width();
    const double height = page.height() > 0 ? page.height() * device->height() / page.height() : device->height();
    const QRect target(0, 0, int(width), int(height));
    painter->fillRect(target, background);
    painter->save();
    // The page is already filled, so the chart gets a transparent background, while the ink was
    // still chosen against the real page colour. Saving and restoring around the call keeps the
    // painter's state as the caller left it.
    m_chart->renderTo(painter, QColor(Qt::transparent), ink, target.size());
    painter->restore();
}

// The print preview calls this with its printer each time it needs the page again. The painter
// ends as it goes out of scope, which completes the page before control returns to the preview.
void ChartExportWindow::onPaintRequested(QPrinter* printer)
{
    if (!printer)
        return;
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintPrintPage(&painter, printer->pageLayout().paintRect(QPageLayout::Point));
}

void ChartExportWindow::warnWriteFailure(const QString& path)
{
    QMessageBox::warning(this, tr("Export Error"), tr("Unable to write %1.").arg(path), QMessageBox::Ok);
}
