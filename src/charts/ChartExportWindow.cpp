// The chart export dialog: layout, format pages, colour choices, preview and the buttons.

#include "charts/ChartExportWindow.h"

#include "charts/Chart.h"
#include "charts/ChartPrintOptions.h"
#include "print/PrintOptionsWidget.h"
#include "widgets/ScreenFit.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// Indexed by the chart type, so the order here has to follow the type numbers 0 to 4. A new kind
// also needs the bound in setupUi raised.
const char* const kKindWords[] = {"Scatter Plot", "Line", "Histogram", "Bar", "Pie"};

// The parent may be null. The group then belongs to no one until the caller gives it a parent or
// puts it in a layout on a widget.
QGroupBox* flatGroup(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setFlat(true);
    return box;
}

// The aspect link: two chain links drawn in the button's text colour over its face, as the
// header draws its sort arrow. The link symbol character is in none of the default fonts,
// which draw it as an empty box.
class AspectLinkButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The base class paints first, so the button's face, hover and checked states lie under the
    // links.
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        // The measures follow the button's shorter side. For the 30 by 25 button, side is 20, each
        // link is 12.4 long and 7.2 thick, and the links share 3.72 in the middle. The pen is 2
        // wide, and never thinner than 1.2 on a smaller button.
        const qreal side = std::min(width(), height()) * 0.8;
        const qreal length = side * 0.62;
        const qreal thickness = side * 0.36;
        const qreal overlap = length * 0.3;
        painter.setPen(QPen(palette().color(group, QPalette::ButtonText), std::max(1.2, side / 10)));
        painter.setBrush(Qt::NoBrush);
        // With the origin at the centre and the axes turned, both links can be laid out on a
        // straight horizontal line. Here they run from -10.54 to 1.86 and from -1.86 to 10.54, and
        // appear as a chain rising to the right.
        painter.translate(QRectF(rect()).center());
        painter.rotate(-45);
        for (const qreal left : {overlap / 2 - length, -overlap / 2})
            painter.drawRoundedRect(QRectF(left, -thickness / 2, length, thickness), thickness / 2, thickness / 2);
    }
};

} // namespace

// For saving to a file. The members are set before initialize runs, because setupUi reads the
// type, the name and the mode while it builds the window.
ChartExportWindow::ChartExportWindow(Chart* chart, int chartType, QString fileName, Settings settings, QWidget* parent)
    : QDialog(parent)
    , m_chart(chart)
    , m_chartType(chartType)
    , m_fileName(std::move(fileName))
    , m_settings(std::move(settings))
{
    initialize();
}

// For copying to the clipboard: the same window with three formats, no DPI choices and no
// file-only pages. The members belonging to those pages are not built in this mode, so code shared
// by both modes must not rely on them.
ChartExportWindow::ChartExportWindow(Chart* chart, int chartType, Settings settings, QWidget* parent)
    : QDialog(parent)
    , m_chart(chart)
    , m_chartType(chartType)
    , m_fileName(QStringLiteral("clipboard"))
    , m_settings(std::move(settings))
    , m_clipboard(true)
{
    initialize();
    // Runs once the event loop is reached, after the constructor has finished. With this as the
    // context object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_saveButton)
            m_saveButton->setFocus();
    });
}

// The order matters. The size and the ratio feed the dimension fields, the printer has to exist
// before the preview and the print options are given its pointer, and updatePreview needs the
// finished controls.
void ChartExportWindow::initialize()
{
    // Without a chart the dialog still opens, with 800 by 600 in its fields and a ratio of about
    // 1.33. A height of zero gives a ratio of 1 instead of a division by zero.
    m_chartSize = m_chart ? m_chart->size() : QSize(800, 600);
    m_aspectRatio = m_chartSize.height() > 0 ? double(m_chartSize.width()) / m_chartSize.height() : 1.0;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog reaches the file picker and the colour picker through these two members, so
    // replacing them changes what is asked without touching the button handlers. Both follow Qt's
    // convention for a cancelled choice: an empty path or an invalid colour.
    m_chooseFile = [](QWidget* parentWidget, const QString& title, const QString& suggestion, const QString& filter) {
        return QFileDialog::getSaveFileName(parentWidget, title, suggestion, filter);
    };
    m_chooseColor = [](const QColor& initial, QWidget* parentWidget, const QString& title) {
        return QColorDialog::getColor(initial, parentWidget, title);
    };
    setupUi();
    updatePreview();
}

ChartExportWindow::~ChartExportWindow()
{
    // The Plots choice sets its colours on the chart itself, which goes on being used after the
    // dialog, so they have to be taken off whether the dialog was accepted or cancelled.
    if (m_chart)
        m_chart->clearExportPlotColors();
    // The preview widget draws on the printer: it goes first.
    delete m_printPreview;
    m_printPreview = nullptr;
}

void ChartExportWindow::setupUi()
{
    // The bound keeps a type outside 0 to 4 from indexing past the table. Type 1 with the name
    // Sales gives "Save Line Chart to File - Sales".
    const QString kind = m_chartType >= 0 && m_chartType < 5 ? QLatin1String(kKindWords[m_chartType])
                                                             : QStringLiteral("Chart");
    setWindowTitle(m_clipboard ? QStringLiteral("Copy %1 Chart to Clipboard").arg(kind)
                               : QStringLiteral("Save %1 Chart to File - %2").arg(kind, m_fileName));
    setModal(true);
    setMinimumSize(750, 500);
    // On the screen of the chart it exports, as the other tool windows are.
    fitWindowToScreen(this, QSize(900, 600), parentWidget());
    auto* main = new QVBoxLayout(this);
    main->setSpacing(10);
    main->setContentsMargins(10, 10, 10, 10);

    auto* formatRow = new QHBoxLayout;
    formatRow->addStretch();
    formatRow->addWidget(new QLabel(m_clipboard ? QStringLiteral("Format:") : QStringLiteral("File Format:"), this));
    // The position in this list is used as an index elsewhere: for the option pages, for the
    // position of the colour options and for the extension and filter tables. The clipboard's
    // three formats are the first three of the full list, so the same numbers hold in both modes.
    // A new format has to be added at the same place in each of them.
    m_format = new QComboBox(this);
    if (m_clipboard) {
        m_format->addItems({QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("BMP")});
        m_format->setFocusPolicy(Qt::NoFocus);
    } else {
        m_format->addItems({QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("BMP"), QStringLiteral("TIFF"),
                            QStringLiteral("WEBP"), QStringLiteral("ICO"), QStringLiteral("SVG"),
                            QStringLiteral("PDF/Print")});
    }
    // Its size hint leaves out part of the room the theme's style sheet takes round the text;
    // fitted again as a larger font reaches the window.
    const auto fitFormat = [format = m_format] { format->setMinimumWidth(comboBoxItemsWidth(format)); };
    fitFormat();
    // Keeps the width right after a font change, since the width set just above holds for the
    // current font alone. The lambda holds a copy of the combo box pointer, not a reference to a
    // local.
    fitAgainOnFontChange(m_format, "format choices", fitFormat);
    formatRow->addWidget(m_format);
    formatRow->addStretch();
    main->addLayout(formatRow);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(15);
    auto* previewColumn = new QVBoxLayout;
    auto* previewTitle = new QLabel(QStringLiteral("Preview"), this);
    previewTitle->setAlignment(Qt::AlignCenter);
    previewTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    previewColumn->addWidget(previewTitle);
    m_previewStack = new QStackedWidget(this);
    m_previewStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewLabel = new QLabel(m_previewStack);
    m_previewLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    // updatePreview scales the picture itself and keeps its proportions. Scaled contents would
    // stretch it to the label's shape.
    m_previewLabel->setScaledContents(false);
    m_previewLabel->setMinimumSize(200, 200);
    // Built on the same printer that the print options receive and printPdf prints with, so the
    // three work from one page setup.
    m_printPreview = new QPrintPreviewWidget(m_printer.get(), m_previewStack);
    m_printPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_printPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    // The preview draws nothing by itself: it asks for the page through this signal, and
    // onPaintRequested answers.
    connect(m_printPreview, &QPrintPreviewWidget::paintRequested, this, &ChartExportWindow::onPaintRequested);
    m_previewStack->addWidget(m_previewLabel);
    m_previewStack->addWidget(m_printPreview);
    previewColumn->addWidget(m_previewStack, 1);
    middle->addLayout(previewColumn, 3);

    auto* optionsColumn = new QVBoxLayout;
    optionsColumn->setSizeConstraint(QLayout::SetMinimumSize);
    auto* optionsTitle = new QLabel(QStringLiteral("Options"), this);
    optionsTitle->setAlignment(Qt::AlignCenter);
    optionsTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    optionsColumn->addWidget(optionsTitle);
    // The pages are added in the order of the format list, because onFormatChanged uses the list's
    // index as the page index.
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildPngPage());
    m_pages->addWidget(buildJpegPage());
    // BMP has no options, but its page still needs a vertical box layout: placeColorOptions looks
    // for one and places nothing without it.
    auto* bmp = new QWidget;
    (new QVBoxLayout(bmp))->addStretch();
    m_pages->addWidget(bmp);
    if (!m_clipboard) {
        m_pages->addWidget(buildTiffPage());
        m_pages->addWidget(buildWebpPage());
        m_pages->addWidget(buildIcoPage());
        m_pages->addWidget(buildSvgPage());
        m_pages->addWidget(buildPdfOptions());
    }
    // As wide as the widest page needs, whatever the font: the preview takes the rest.
    auto* scroll = new VerticalScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_pages);
    optionsColumn->addWidget(scroll, 1);
    middle->addLayout(optionsColumn, 0);
    main->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_saveButton = new QPushButton(m_clipboard ? QStringLiteral("Copy") : QStringLiteral("Save"), this);
    for (QPushButton* button : {cancel, m_saveButton}) {
        button->setFlat(true);
        button->setMinimumSize(135, 24);
        buttons->addWidget(button);
    }
    // Lets the Enter key save or copy from the dialog.
    m_saveButton->setDefault(true);
    main->addLayout(buttons);

    // Connected after the list is filled. Adding the first item already changes the current index,
    // and onFormatChanged would then reach for pages and colour buttons that do not exist yet.
    connect(m_format, &QComboBox::currentIndexChanged, this, &ChartExportWindow::onFormatChanged);
    connect(m_saveButton, &QPushButton::clicked, this, &ChartExportWindow::onSaveClicked);
    connect(cancel, &QPushButton::clicked, this, &ChartExportWindow::onCancelClicked);
    // The colour groups are created without a parent, and placeColorOptions then puts them on the
    // current page. It needs the pages, the format list and the three groups, so it comes last.
    buildColorOptions();
    placeColorOptions();
}

// Builds the group without a parent, so the caller has to adopt it, and returns the combo box
// through the pointer argument. The initial text has to be one of the listed values, as selecting
// an unknown text leaves the choice unchanged.
QGroupBox* ChartExportWindow::buildDpiGroup(const QString& initial, QComboBox** combo)
{
    auto* group = flatGroup(QStringLiteral("DPI"), nullptr);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("Value:"), group));
    *combo = new QComboBox(group);
    (*combo)->addItems({QStringLiteral("96"), QStringLiteral("150"), QStringLiteral("300")});
    (*combo)->setCurrentText(initial);
    (*combo)->setMinimumWidth(int((*combo)->sizeHint().width() * 1.5));
    row->addWidget(*combo);
    row->addStretch();
    return group;
}

// A slider and a number field that show the same value from 1 to 100, starting at 90. The slider
// comes back through the pointer argument and is the one read on export. Both values are set
// before the signals are connected, so building the group does not start a preview.
QGroupBox* ChartExportWindow::buildQualityGroup(const QString& title, QSlider** slider)
{
    auto* group = flatGroup(title, nullptr);
    auto* row = new QHBoxLayout(group);
    *slider = new QSlider(Qt::Horizontal, group);
    (*slider)->setRange(1, 100);
    (*slider)->setValue(90);
    auto* spin = new QSpinBox(group);
    spin->setRange(1, 100);
    spin->setValue(90);
    spin->setFixedWidth(60);
    row->addWidget(*slider);
    row->addWidget(spin);
    // The handlers keep the slider's own pointer, not the address of the caller's variable.
    QSlider* s = *slider;
    connect(s, &QSlider::valueChanged, this, [this, spin](int v) {
        // Each handler silences the other control while it copies the value. Moving the slider to
        // 70 sets the field to 70 without the field's handler running, so the preview is redrawn
        // once for one move.
        const QSignalBlocker blocker(spin);
        spin->setValue(v);
        updatePreview();
    });
    connect(spin, &QSpinBox::valueChanged, this, [this, s](int v) {
        const QSignalBlocker blocker(s);
        s->setValue(v);
        updatePreview();
    });
    return group;
}

// The fields start at the chart's size and hold 1 to 10000, so a size read from them is never zero
// or negative. A chart dimension outside that range is clamped. The suffix belongs to the display
// and is not part of the value.
std::pair<QSpinBox*, QSpinBox*> ChartExportWindow::sizeFields(QWidget* parent, const QString& suffix) const
{
    auto* width = new QSpinBox(parent);
    auto* height = new QSpinBox(parent);
    for (QSpinBox* spin : {width, height}) {
        spin->setRange(1, 10000);
        spin->setSuffix(suffix);
    }
    width->setValue(m_chartSize.width());
    height->setValue(m_chartSize.height());
    return {width, height};
}

// Built in both modes and for more than PNG: renderImage and copyToClipboard read m_width and
// m_height whatever the bitmap format, so this page cannot be left out.
QWidget* ChartExportWindow::buildPngPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* dimensions = flatGroup(QStringLiteral("Dimensions"), page);
    auto* row = new QHBoxLayout(dimensions);
    std::tie(m_width, m_height) = sizeFields(dimensions, QStringLiteral(" px"));
    m_aspect = new AspectLinkButton(dimensions);
    m_aspect->setCheckable(true);
    // Checked before the signal is connected, so onAspectRatioToggled does not run here and the
    // ratio stays the one initialize took from the chart.
    m_aspect->setChecked(true);
    m_aspect->setFixedSize(30, 25);
    m_aspect->setToolTip(QStringLiteral("Maintain aspect ratio"));
    m_aspect->setAccessibleName(m_aspect->toolTip());
    row->addWidget(new QLabel(QStringLiteral("Width:"), dimensions));
    row->addWidget(m_width);
    row->addWidget(m_aspect);
    row->addWidget(new QLabel(QStringLiteral("Height:"), dimensions));
    row->addWidget(m_height);
    column->addWidget(dimensions);
    connect(m_aspect, &QPushButton::toggled, this, &ChartExportWindow::onAspectRatioToggled);
    // Connected after sizeFields has set the starting values, because the handlers end in
    // updatePreview, which needs the colour buttons built later.
    connect(m_width, &QSpinBox::valueChanged, this, &ChartExportWindow::onWidthChanged);
    connect(m_height, &QSpinBox::valueChanged, this, &ChartExportWindow::onHeightChanged);
    // The clipboard page has no DPI list, which is why exportToFile tests m_pngDpi before reading
    // it.
    if (!m_clipboard) {
        QGroupBox* dpi = buildDpiGroup(QStringLiteral("150"), &m_pngDpi);
        dpi->setParent(page);
        column->addWidget(dpi);
        connect(m_pngDpi, &QComboBox::currentIndexChanged, this, &ChartExportWindow::updatePreview);
    }
    column->addStretch();
    return page;
}

QWidget* ChartExportWindow::buildJpegPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QGroupBox* quality = buildQualityGroup(QStringLiteral("Quality"), &m_jpegQuality);
    // The group was made without a parent and is taken over here, so it is deleted with the page.
    quality->setParent(page);
    column->addWidget(quality);
    if (!m_clipboard) {
        QGroupBox* dpi = buildDpiGroup(QStringLiteral("150"), &m_jpegDpi);
        dpi->setParent(page);
        column->addWidget(dpi);
        connect(m_jpegDpi, &QComboBox::currentIndexChanged, this, &ChartExportWindow::updatePreview);
    }
    column->addStretch();
    return page;
}

QWidget* ChartExportWindow::buildTiffPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Compression:"), page));
    m_tiffCompression = new QComboBox(page);
    m_tiffCompression->addItems({QStringLiteral("None"), QStringLiteral("LZW"), QStringLiteral("ZIP")});
    m_tiffCompression->setCurrentText(QStringLiteral("LZW"));
    row->addWidget(m_tiffCompression);
    row->addStretch();
    column->addLayout(row);
    QGroupBox* dpi = buildDpiGroup(QStringLiteral("300"), &m_tiffDpi);
    dpi->setParent(page);
    column->addWidget(dpi);
    column->addStretch();
    return page;
}

QWidget* ChartExportWindow::buildWebpPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    m_webpLossless = new QCheckBox(QStringLiteral("Lossless"), page);
    m_webpLossless->setChecked(true);
    column->addWidget(m_webpLossless);
    m_webpQualityGroup = buildQualityGroup(QStringLiteral("Quality (Lossy)"), &m_webpQuality);
    m_webpQualityGroup->setParent(page);
    // Set by hand because the box above starts checked before its handler is connected. From then
    // on the handler keeps the two opposite: the quality can be changed only while Lossless is
    // off.
    m_webpQualityGroup->setEnabled(false);
    column->addWidget(m_webpQualityGroup);
    QGroupBox* dpi = buildDpiGroup(QStringLiteral("150"), &m_webpDpi);
    dpi->setParent(page);
    column->addWidget(dpi);
    column->addStretch();
    connect(m_webpLossless, &QCheckBox::toggled, this, [this](bool lossless) {
        m_webpQualityGroup->setEnabled(!lossless);
        updatePreview();
    });
    return page;
}

QWidget* ChartExportWindow::buildIcoPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Size:"), page));
    // exportToFile reads the number after the x from the chosen text, so a new size has to be
    // written in the same form.
    m_icoSize = new QComboBox(page);
    m_icoSize->addItems({QStringLiteral("16x16"), QStringLiteral("32x32"), QStringLiteral("48x48"),
                         QStringLiteral("64x64"), QStringLiteral("128x128"), QStringLiteral("256x256")});
    m_icoSize->setCurrentText(QStringLiteral("64x64"));
    row->addWidget(m_icoSize);
    row->addStretch();
    column->addLayout(row);
    m_icoMultiple = new QCheckBox(QStringLiteral("Include multiple resolutions"), page);
    column->addWidget(m_icoMultiple);
    column->addStretch();
    return page;
}

QWidget* ChartExportWindow::buildSvgPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    m_svgScalable = new QCheckBox(QStringLiteral("Scalable (no fixed dimensions)"), page);
    m_svgScalable->setChecked(true);
    column->addWidget(m_svgScalable);
    // The fixed size counts only while Scalable is off. writeSvg uses the chart's own size
    // otherwise, so the group is disabled to match and follows the box through the handler below.
    m_svgFixed = flatGroup(QStringLiteral("Fixed Dimensions"), page);
    auto* grid = new QGridLayout(m_svgFixed);
    std::tie(m_svgWidth, m_svgHeight) = sizeFields(m_svgFixed, QString());
    m_svgUnits = new QComboBox(m_svgFixed);
    m_svgUnits->addItems({QStringLiteral("px"), QStringLiteral("mm"), QStringLiteral("in")});
    grid->addWidget(new QLabel(QStringLiteral("Width:"), m_svgFixed), 0, 0);
    grid->addWidget(m_svgWidth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Height:"), m_svgFixed), 1, 0);
    grid->addWidget(m_svgHeight, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Units:"), m_svgFixed), 2, 0);
    grid->addWidget(m_svgUnits, 2, 1);
    m_svgFixed->setEnabled(false);
    column->addWidget(m_svgFixed);
    auto* rendering = flatGroup(QStringLiteral("Text Rendering"), page);
    auto* renderingColumn = new QVBoxLayout(rendering);
    auto* renderingGroup = new QButtonGroup(rendering);
    auto* keep = new QRadioButton(QStringLiteral("Keep as text"), rendering);
    auto* paths = new QRadioButton(QStringLiteral("Convert to paths"), rendering);
    renderingGroup->addButton(keep, 0);
    renderingGroup->addButton(paths, 1);
    keep->setChecked(true);
    renderingColumn->addWidget(keep);
    renderingColumn->addWidget(paths);
    column->addWidget(rendering);
    auto* precisionRow = new QHBoxLayout;
    precisionRow->addWidget(new QLabel(QStringLiteral("Coordinate Precision:"), page));
    m_svgPrecision = new QSpinBox(page);
    m_svgPrecision->setRange(0, 6);
    m_svgPrecision->setValue(2);
    m_svgPrecision->setSuffix(QStringLiteral(" decimal places"));
    precisionRow->addWidget(m_svgPrecision);
    precisionRow->addStretch();
    column->addLayout(precisionRow);
    column->addStretch();
    connect(m_svgScalable, &QCheckBox::toggled, this, [this](bool scalable) {
        m_svgFixed->setEnabled(!scalable);
        updatePreview();
    });
    return page;
}

QWidget* ChartExportWindow::buildPdfOptions()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    m_printOptions = new PrintOptionsWidget(PrintOptionsWidget::ChartMode, m_printer.get(), this);
    // The options start on a file rather than on paper, so Save in this mode writes a PDF unless
    // the user switches.
    m_printOptions->setPrintToFile(true);
    if (!m_fileName.isEmpty()) {
        // The suggested name is the chart's title or the table's name: kept to one file-name
        // component inside the folder of the current output file, never a path of its own.
        PrintSettings settings = m_printOptions->settings();
        QString name = safeFileNameComponent(m_fileName);
        // The comparison ignores case, so "Sales" becomes "Sales.pdf" while "Sales.PDF" stays as
        // it is.
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name += QLatin1String(".pdf");
        const QFileInfo current(settings.outputFile);
        // A current output file with an absolute path lends its folder. An empty or relative one
        // would tie the suggestion to the program's working directory, so the home folder is used
        // instead.
        const QDir folder = settings.outputFile.isEmpty() || current.isRelative() ? QDir::home() : current.absoluteDir();
        settings.outputFile = folder.absoluteFilePath(name);
        // The settings were taken as a copy, so the changed output file has no effect until it is
        // handed back.
        m_printOptions->setSettings(settings);
    }
    // Connected once the suggested file is in: the window is still being built before.
    connect(m_printOptions, &PrintOptionsWidget::settingsChanged, this, &ChartExportWindow::updatePreview);
    column->addWidget(m_printOptions);
    return page;
}

// The colour is written as #rrggbb, so a swatch shows the colour without its alpha.
void ChartExportWindow::styleSwatch(QPushButton* swatch, const QColor& colour)
{
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

// Creates the three colour groups once. They are not tied to a format: placeColorOptions carries
// the same widgets from page to page, so the user's choices survive a change of format.
void ChartExportWindow::buildColorOptions()
{
    const auto radioGroup = [&](const QString& title, QGroupBox*& box, QButtonGroup*& group,
                                std::initializer_list<const char*> texts, QPushButton** swatch, const QColor& custom) {
        box = flatGroup(title, nullptr);
        auto* column = new QVBoxLayout(box);
        group = new QButtonGroup(box);
        // Ids count up in the order of the texts. The switches in backgroundColor and
        // resolveTextColor, and the places that ask for button 0, 1 or 4, depend on those
        // positions.
        int id = 0;
        for (const char* text : texts) {
            auto* radio = new QRadioButton(QLatin1String(text), box);
            group->addButton(radio, id);
            // The swatch is created only beside the text "Custom:". A group without that choice
            // passes null and gets none, as Plots does.
            if (swatch && QLatin1String(text) == QLatin1String("Custom:")) {
                auto* row = new QHBoxLayout;
                row->addWidget(radio);
                *swatch = new QPushButton(box);
                (*swatch)->setFlat(true);
                (*swatch)->setFixedSize(50, 25);
                styleSwatch(*swatch, custom);
                row->addWidget(*swatch);
                row->addStretch();
                column->addLayout(row);
            } else {
                column->addWidget(radio);
            }
            ++id;
        }
        group->button(0)->setChecked(true);
        return column;
    };
    radioGroup(QStringLiteral("Background"), m_backgroundBox, m_background,
               {"Transparent", "Theme color", "Black", "White", "Custom:"}, &m_backgroundSwatch, m_customBackground);
    radioGroup(QStringLiteral("Text and Lines"), m_textBox, m_text,
               {"Theme color", "Opposite of background", "Black", "White", "Custom:"}, &m_textSwatch, m_customText);
    QVBoxLayout* plotsColumn = radioGroup(QStringLiteral("Plots"), m_plotsBox, m_plots, {"Theme", "Standard"}, nullptr,
                                          QColor());
    plotsColumn->addStretch();

    // buttonClicked comes from a user's click and not from setChecked. Code that checks a button
    // itself, as the swatch handlers and onFormatChanged do, therefore has to redraw the preview
    // on its own.
    connect(m_background, &QButtonGroup::buttonClicked, this, &ChartExportWindow::updatePreview);
    connect(m_text, &QButtonGroup::buttonClicked, this, &ChartExportWindow::updatePreview);
    connect(m_plots, &QButtonGroup::buttonClicked, this, [this] {
        if (m_chart) {
            // The colours are handed to the chart and not passed along on each render, so the
            // preview and the export both pick them up. Going back to Theme removes them again.
            if (m_plots->checkedId() == 1) {
                static const char* const standard[] = {"#23608f", "#dd7920", "#28b463", "#c0392b", "#9f60bb",
                                                       "#ab7944", "#16a085", "#e6c83c", "#8b9999", "#1fc5a5"};
                std::vector<QColor> colours;
                for (const char* name : standard)
                    colours.emplace_back(QLatin1String(name));
                m_chart->setExportPlotColors(colours);
            } else {
                m_chart->clearExportPlotColors();
            }
        }
        updatePreview();
    });
    connect(m_backgroundSwatch, &QPushButton::clicked, this, [this] {
        const QColor chosen = m_chooseColor(m_customBackground, this, QStringLiteral("Select Background Color"));
        // A cancelled picker returns an invalid colour: the previous colour and the checked choice
        // both stay as they were.
        if (!chosen.isValid())
            return;
        m_customBackground = chosen;
        styleSwatch(m_backgroundSwatch, chosen);
        // Choosing a colour also selects Custom, whose id is 4. Without this the swatch would
        // change while the picture kept its old background.
        m_background->button(4)->setChecked(true);
        updatePreview();
    });
    connect(m_textSwatch, &QPushButton::clicked, this, [this] {
        const QColor chosen = m_chooseColor(m_customText, this, QStringLiteral("Select Text Color"));
        if (!chosen.isValid())
            return;
        // The colour is stored before the preview is drawn, because resolveTextColor reads it from
        // the member.
        m_customText = chosen;
        styleSwatch(m_textSwatch, chosen);
        m_text->button(4)->setChecked(true);
        updatePreview();
    });
}

// Moves the three colour groups onto the page of the current format. It has to run after m_pages
// has switched, since it works on the current page, and it does nothing if that page has no
// vertical box layout.
void ChartExportWindow::placeColorOptions()
{
    QWidget* page = m_pages->currentWidget();
    auto* layout = page ? qobject_cast<QVBoxLayout*>(page->layout()) : nullptr;
    if (!layout)
        return;
    // The groups are taken out of their old holder first. The holder is deleted below, and
    // children still inside it would be deleted too. On the first call they have no parent and
    // there is nothing to remove.
    for (QGroupBox* box : {m_backgroundBox, m_textBox, m_plotsBox}) {
        if (QWidget* holder = box->parentWidget())
            if (holder->layout())
                holder->layout()->removeWidget(box);
        box->setParent(nullptr);
    }
    // The grid that held them (if any) goes with its empty holder.
    for (QWidget* holder : m_pages->findChildren<QWidget*>(QStringLiteral("colourOptions")))
        holder->deleteLater();
    auto* holder = new QWidget(page);
    // The name is how the next call finds this holder again, so it has to match the one searched
    // for above.
    holder->setObjectName(QStringLiteral("colourOptions"));
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setRowStretch(0, 0);
    grid->setRowStretch(1, 1);
    grid->addWidget(m_backgroundBox, 0, 0, Qt::AlignTop);
    grid->addWidget(m_textBox, 0, 1, Qt::AlignTop);
    grid->addWidget(m_plotsBox, 1, 0, Qt::AlignTop);
    // The default is just before the page's last item. The PDF page holds one item, the print
    // options, so the position is 0 and the colours go above them.
    int position = std::max(layout->count() - 1, 0);
    switch (m_format->currentIndex()) {
    case 0:
    case 1:
        // Counts the items that come first. In file mode the PNG page has the dimensions at 0 and
        // the DPI at 1, so the colours go to 2, before the stretch. The clipboard page lacks the
        // DPI group, so they go to 1. Adding a group to a page means changing its number here.
        position = m_clipboard ? 1 : 2;
        break;
    case 2:
        position = 0;
        break;
    case 3:
    case 5:
        position = 2;
        break;
    case 4:
        position = m_clipboard ? 2 : 3;
        break;
    case 6:
        position = 3;
        break;
    default:
        break;
    }
    // The bound keeps the position inside the layout should a page hold fewer items than its
    // number assumes.
    layout->insertWidget(std::min(position, layout->count()), holder);
}

// The index is the one used by the format list. An index with no page gives null.
QWidget* ChartExportWindow::optionsPage(int index) const
{
    return m_pages->widget(index);
}

QString ChartExportWindow::formatText() const
{
    return m_format->currentText();
}

// Has to agree with exportToFile, which allows a transparent background for these four formats and
// for no other. It decides both whether the Transparent choice is shown and whether the preview
// draws a checkerboard.
bool ChartExportWindow::transparencyAllowed(const QString& format) const
{
    return format == QLatin1String("PNG") || format == QLatin1String("WEBP") || format == QLatin1String("ICO") ||
           format == QLatin1String("SVG");
}

// Brings the page, the colour choices and the kind of preview in line with the chosen format. The
// page is switched first because placeColorOptions reads the current page.
void ChartExportWindow::onFormatChanged(int index)
{
    m_pages->setCurrentIndex(index);
    placeColorOptions();
    QAbstractButton* transparent = m_background->button(0);
    if (transparencyAllowed(formatText())) {
        transparent->show();
    } else {
        transparent->hide();
        // A hidden button would stay checked, so the choice moves to the theme colour. It is not
        // moved back later: going from PNG to JPEG and back leaves the theme colour selected.
        if (transparent->isChecked())
            m_background->button(1)->setChecked(true);
    }
    m_previewStack->setCurrentWidget(formatText() == QLatin1String("PDF/Print") ? static_cast<QWidget*>(m_printPreview)
                                                                                : m_previewLabel);
    updatePreview();
}

// Turning the link on takes the ratio from the fields as they stand, not from the chart. With 1000
// by 500 entered it becomes 2, and a later width of 600 sets the height to 300.
void ChartExportWindow::onAspectRatioToggled(bool maintain)
{
    m_maintainAspect = maintain;
    if (maintain && m_height->value() > 0)
        m_aspectRatio = double(m_width->value()) / m_height->value();
}

void ChartExportWindow::onWidthChanged(int value)
{
    if (m_maintainAspect && m_aspectRatio > 0) {
        // Without the blocker the height's handler would compute the width back and overwrite what
        // was typed. At 800 by 600, a width of 1001 gives a height of 750, from which the width
        // would come back as 1000.
        const QSignalBlocker blocker(m_height);
        // The fraction is cut off, so 750.75 becomes 750. The field clamps the result: a width of
        // 1 gives 0, which is stored as 1.
        m_height->setValue(int(value / m_aspectRatio));
    }
    updatePreview();
}

void ChartExportWindow::onHeightChanged(int value)
{
    if (m_maintainAspect) {
        const QSignalBlocker blocker(m_width);
        // The same in the other direction. A height of 601 at 800 by 600 gives a width of 801, and
        // a height of 9000 asks for about 12000 and is held at 10000, after which the two fields
        // no longer keep the ratio.
        m_width->setValue(int(value * m_aspectRatio));
    }
    updatePreview();
}

void ChartExportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Deferred to the event loop so that the layouts have settled first: updatePreview reads the
    // label's width to decide how far to shrink the picture.
    QTimer::singleShot(0, this, &ChartExportWindow::updatePreview);
}

// Redraws the preview from the current controls and is the common end of the change handlers. It
// shows the chart at its own size, so the chosen export dimensions do not alter the picture. The
// test covers calls before the format list and the label exist, but not those before the colour
// buttons do, which is why signals are connected late.
void ChartExportWindow::updatePreview()
{
    if (!m_format || !m_previewLabel)
        return;
    if (formatText() == QLatin1String("PDF/Print")) {
        m_previewStack->setCurrentWidget(m_printPreview);
        // Makes the preview widget request the page again, which leads to onPaintRequested and so
        // to the drawing code used for printing.
        m_printPreview->updatePreview();
        return;
    }
    m_previewStack->setCurrentWidget(m_previewLabel);
    if (!m_chart)
        return;
    // A pixmap with no width or height cannot be painted on, so a chart of size zero is drawn on a
    // single pixel.
    QPixmap pixmap(m_chart->size().expandedTo(QSize(1, 1)));
    const bool transparent = m_background->checkedId() == 0 && transparencyAllowed(formatText());
    const QColor background = transparent ? QColor(Qt::transparent) : backgroundColor(false);
    if (transparent) {
        pixmap.fill(Qt::transparent);
        // This painter lives only inside the branch. It has to end before the next one begins,
        // because a pixmap takes one painter at a time.
        QPainter checker(&pixmap);
        // Squares of 16 pixels in two greys, alternating as row plus column is even or odd. The
        // last ones may reach past the edge, where they are clipped.
        for (int r = 0; r * 16 < pixmap.height(); ++r)
            for (int c = 0; c * 16 < pixmap.width(); ++c)
                checker.fillRect(c * 16, r * 16, 16, 16, (c + r) % 2 ? QColor(200, 200, 200) : QColor(230, 230, 230));
    } else {
        pixmap.fill(background);
    }
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The backdrop is already in the pixmap, and a transparent background leaves it visible.
        // The ink is still chosen against the background the export will use.
        m_chart->render(&painter, QColor(Qt::transparent), resolveTextColor(background));
    }
    // The picture is only ever shrunk: 800 by 600 in a label 400 wide becomes 400 by 300, while a
    // chart narrower than the label keeps its size.
    if (m_previewLabel->width() > 0 && pixmap.width() > m_previewLabel->width())
        m_previewLabel->setPixmap(pixmap.scaledToWidth(m_previewLabel->width(), Qt::SmoothTransformation));
    else
        m_previewLabel->setPixmap(pixmap);
}

// Ends the dialog with accept once the output is made. A cancelled file choice or a file that
// could not be written returns early and leaves the window open, so the user can try again with
// the same options.
void ChartExportWindow::onSaveClicked()
{
    if (m_clipboard) {
        copyToClipboard();
        accept();
        return;
    }
    const int index = m_format->currentIndex();
    // PDF comes first because its path belongs to the print options and paper needs no path at
    // all. The general file question below is for the other formats.
    if (formatText() == QLatin1String("PDF/Print")) {
        if (!m_printOptions)
            return;
        QString path;
        // On paper the path stays empty, and printPdf does not use it in that case.
        if (m_printOptions->isPrintToFile()) {
            path = m_printOptions->outputFileName();
            // A name that is not absolute would land wherever the program runs: ask instead.
            if (path.isEmpty() || QFileInfo(path).isRelative()) {
                QString suggestion = path.isEmpty() ? safeFileNameComponent(m_fileName) : path;
                if (!suggestion.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                    suggestion += QLatin1String(".pdf");
                path = m_chooseFile(this, tr("Save PDF"), suggestion, tr("PDF Files (*.pdf)"));
                if (path.isEmpty())
                    return;
                // The chosen path goes back into the options, so they show the file being written
                // and a second attempt after a failure starts from it.
                PrintSettings settings = m_printOptions->settings();
                settings.outputFile = path;
                m_printOptions->setSettings(settings);
            }
        }
        // Printing on paper warned already and closes; a PDF that was not written keeps the
        // window open, as an image does.
        if (!exportToFile(path) && m_printOptions->isPrintToFile()) {
            warnWriteFailure(path);
            return;
        }
        accept();
        return;
    }
    // Both tables follow the order of the format list and have eight entries. The clipboard mode
    // has returned by now, so the index refers to the full list.
    static const char* const extensions[] = {".png", ".jpg", ".bmp", ".tiff", ".webp", ".ico", ".svg", ".pdf"};
    static const char* const filters[] = {"PNG Files (*.png)",  "JPEG Files (*.jpg *.jpeg)", "BMP Files (*.bmp)",
                                          "TIFF Files (*.tif *.tiff)", "WebP Files (*.webp)", "ICO Files (*.ico)",
                                          "SVG Files (*.svg)", "PDF Files (*.pdf)"};
    const QString extension = index >= 0 && index < 8 ? QLatin1String(extensions[index]) : QStringLiteral(".png");
    const QString filter = index >= 0 && index < 8 ? QLatin1String(filters[index]) : QString();
    // The name may be a chart title holding characters a file name cannot have, so it is reduced
    // to a single component before it is suggested.
    QString suggestion = safeFileNameComponent(m_fileName);
    // A name that already carries the extension does not get it twice: "Sales.png" stays, while
    // "Sales" becomes "Sales.png".
    if (!suggestion.endsWith(extension))
        suggestion += extension;
    const QString path = m_chooseFile(this, QStringLiteral("Save Chart"), suggestion, filter);
    if (path.isEmpty())
        return;
    if (!exportToFile(path)) {
        warnWriteFailure(path);
        return;
    }
    accept();
}

// Nothing is written and nothing is undone here. Plot colours set on the chart for the preview are
// removed when the dialog is destroyed.
void ChartExportWindow::onCancelClicked()
{
    reject();
}
