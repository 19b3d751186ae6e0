/*
 * Builds the form for page setup, printer, print range and table options, and keeps a QPrinter and
 * a TablePrinter in step with it. A change in a control runs a slot that writes to one of the two
 * printers, and settingsChanged then tells listeners to lay the pages out again. setSettings and
 * settings carry the whole form from and to a PrintSettings. The range and table groups exist in
 * table mode only, so code that serves both modes tests the mode or the pointer first. The table
 * printer and the view should be set before setSettings, which needs them for the flags and header
 * counts.
 */
#include "print/PrintOptionsWidget.h"

#include "model/TableModel.h"
#include "print/TablePrinter.h"
#include "view/TableView.h"
#include "widgets/WidthFitting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageRanges>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstddef>

// Stands for the file choice wherever a printer name is stored or passed on. It stays in English,
// while the box shows a translation, so stored settings survive a change of language.
const QString PrintOptionsWidget::kPrintToFile = QStringLiteral("Print to File (PDF)");

namespace {

// A choice's stored value: the English text that the configuration and every caller use. The
// box shows its translation, so code compares the value, never the text shown.
constexpr int kValueRole = Qt::UserRole;
// Marks the printer choice that writes a PDF file. Printers are listed by their names, which
// are not translated; one may carry the file choice's very text.
constexpr int kToFileRole = Qt::UserRole + 1;

// These texts are stored in the settings and compared literally in onPageSizeChanged, so a change
// here needs the same change there. The first entry is the one a new box shows.
const char* const kPageSizes[] = {
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Letter"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Legal"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "A4"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Custom"),
};
// Compared literally in fromMillimeters, toMillimeters and onPageUnitsChanged; a unit added here
// needs a case in each of them.
const char* const kUnits[] = {
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Inches"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Millimeters"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Pixels"),
};
// Compared literally in onDuplexModeChanged, where a text without a case of its own counts as no
// duplex.
const char* const kDuplexModes[] = {
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Off"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Long Edge (Portrait)"),
    QT_TRANSLATE_NOOP("PrintOptionsWidget", "Short Edge (Landscape)"),
};

// Adds each text as a translated item with its English original as data. addItem stores that data
// under Qt::UserRole, which is kValueRole, so chosenValue and choose find it. The array's length
// is deduced, so a list can grow without a count to update.
template <std::size_t N>
void addChoices(QComboBox* box, const char* const (&values)[N])
{
    for (const char* value : values)
        box->addItem(QCoreApplication::translate("PrintOptionsWidget", value), QString::fromLatin1(value));
}

// Gives an empty string when the box has no current item.
QString chosenValue(const QComboBox* box)
{
    return box->currentData(kValueRole).toString();
}

// A value the box does not hold leaves the choice as it is.
void choose(QComboBox* box, const QString& value)
{
    const int index = box->findData(value, kValueRole);
    if (index >= 0)
        box->setCurrentIndex(index);
}

QLabel* rowLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Gives the labels one minimum width: the widest size hint among them, again whenever a
// measured label's font changes (the theme's font reaches the labels of a group box only once
// the window shows).
void shareWidth(const QList<QLabel*>& measured, const QList<QLabel*>& all)
{
    // The closure runs again on later font changes and may outlive a label, so it holds guarded
    // pointers and skips the ones that have become null.
    const QList<QPointer<QLabel>> measuredLabels(measured.begin(), measured.end());
    const QList<QPointer<QLabel>> allLabels(all.begin(), all.end());
    const auto fit = [measuredLabels, allLabels] {
        // Size hints of 70 and 90 give every label in the second list a minimum of 90. Labels that
        // are only in the second list follow that width but do not add to it.
        int width = 0;
        for (const QPointer<QLabel>& label : measuredLabels)
            if (label)
                width = std::max(width, label->sizeHint().width());
        for (const QPointer<QLabel>& label : allLabels)
            if (label)
                label->setMinimumWidth(width);
    };
    fit();
    // Only a measured label can change the result, so only those are watched.
    for (QLabel* label : measured)
        fitAgainOnFontChange(label, "shared label width", fit);
}

// Puts the widgets side by side; the stretch at the end takes the spare width and keeps them at
// the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return layout;
}

} // namespace

// Builds the groups, sets the defaults, connects the controls and then applies the printer choice.
// The printer may be null: the form still works, and the slots that would write to the printer
// return early.
PrintOptionsWidget::PrintOptionsWidget(int mode, QPrinter* printer, QWidget* parent)
    : QWidget(parent),
      m_mode(mode),
      m_printer(printer)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->addWidget(buildPageSetup());
    layout->addWidget(buildPrinter());
    if (m_mode == TableMode) {
        layout->addWidget(buildPrintRange());
        layout->addWidget(buildTableOptions());
    }
    layout->addStretch(1);

    // Set before connectControls, so these defaults do not run the slots. The unit goes with the
    // margins below: 25.4 millimeters are one inch.
    choose(m_units, QStringLiteral("Millimeters"));
    for (QDoubleSpinBox* box : {m_marginTop, m_marginLeft, m_marginRight, m_marginBottom})
        box->setValue(25.4);
    if (m_mode == ChartMode) {
        // A chart starts out with the file choice, and needs a path because no table view supplies
        // one.
        choosePrintToFile();
        if (m_outputFile->text().isEmpty())
            m_outputFile->setText(QDir::homePath() + QStringLiteral("/chart.pdf"));
    }
    // onPrinterChanged below enables both for the file choice; without a printer it returns early
    // and they stay disabled.
    m_outputFile->setEnabled(false);
    m_browse->setEnabled(false);
    connectControls();
    // Called by hand, since the choice made before the connections has not reached the printer,
    // the location and type texts or the margin ranges.
    onPrinterChanged(chosenPrinter());
}

// Lays the four margin boxes out as a cross around an empty middle cell, each under its label. The
// boxes start with two decimals and a wide range; onPageUnitsChanged and updateMarginRanges narrow
// them to the unit and the printer.
QWidget* PrintOptionsWidget::buildPageSetup()
{
    auto* box = new QGroupBox(tr("Page Setup"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    m_pageSize = new QComboBox;
    addChoices(m_pageSize, kPageSizes);
    m_portrait = new QRadioButton(tr("Portrait"));
    m_landscape = new QRadioButton(tr("Landscape"));
    m_portrait->setChecked(true);
    auto* margins = new QGridLayout;
    margins->setSpacing(2);
    margins->setContentsMargins(6, 6, 6, 6);
    auto marginBox = [] {
        auto* spin = new QDoubleSpinBox;
        spin->setFixedWidth(80);
        spin->setDecimals(2);
        // The spin box's own default maximum of 99.99 would cut larger margins in pixels until
        // updateMarginRanges sets the printer's limits.
        spin->setMaximum(1e6);
        return spin;
    };
    m_marginTop = marginBox();
    m_marginLeft = marginBox();
    m_marginRight = marginBox();
    m_marginBottom = marginBox();
    auto centred = [&](QWidget* w, int r, int c) { margins->addWidget(w, r, c, Qt::AlignHCenter); };
    centred(new QLabel(tr("Top")), 0, 1);
    centred(m_marginTop, 1, 1);
    centred(new QLabel(tr("Left")), 2, 0);
    centred(new QLabel(tr("Right")), 2, 2);
    centred(m_marginLeft, 3, 0);
    // Holds the middle of the cross open between the left and right boxes.
    margins->addItem(new QSpacerItem(20, 20), 3, 1);
    centred(m_marginRight, 3, 2);
    centred(new QLabel(tr("Bottom")), 4, 1);
    centred(m_marginBottom, 5, 1);
    m_units = new QComboBox;
    addChoices(m_units, kUnits);

    QLabel* size = rowLabel(tr("Page Size:"));
    QLabel* orientation = rowLabel(tr("Orientation:"));
    QLabel* marginsLabel = rowLabel(tr("Margins:"));
    QLabel* units = rowLabel(tr("Units:"));
    // The margins and units labels take the shared width but are not measured, so a long
    // translation of either does not widen the column.
    shareWidth({size, orientation}, {size, orientation, marginsLabel, units});
    grid->addWidget(size, 0, 0);
    grid->addWidget(m_pageSize, 0, 1);
    grid->addWidget(orientation, 1, 0);
    grid->addLayout(row({m_portrait, m_landscape}, 20), 1, 1);
    grid->addWidget(marginsLabel, 2, 0);
    grid->addLayout(margins, 2, 1, Qt::AlignLeft);
    grid->addWidget(units, 3, 0);
    grid->addWidget(m_units, 3, 1);
    return box;
}

// Lists the system's printers and the file choice in one box, with the details of the chosen one
// below. Collate, reverse and duplex are made in table mode only; in chart mode their pointers are
// not set here, which is why other methods test them.
QWidget* PrintOptionsWidget::buildPrinter()
{
    auto* box = new QGroupBox(tr("Printer"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setColumnStretch(1, 1);
    m_printerName = new QComboBox;
    m_printerName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_printerName->addItems(QPrinterInfo::availablePrinterNames());
    m_printerName->addItem(tr("Print to File (PDF)"));
    // The mark goes on the item just added, the last one. Printers carry no data in this role, so
    // isPrintToFile reads false for them.
    m_printerName->setItemData(m_printerName->count() - 1, true, kToFileRole);
    m_location = new QLabel;
    m_type = new QLabel;
    m_outputFile = new QLineEdit;
    m_outputFile->setObjectName(QStringLiteral("outputFile"));
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setFlat(true);
    m_browse->setFixedWidth(30);
    m_copies = new QSpinBox;
    m_copies->setMinimum(1);
    // Raises the spin box's default maximum of 99.
    m_copies->setMaximum(9999);
    m_copies->setValue(1);

    // The place in this list is the grid row of the label; the double-sided label joins as number
    // 5 in table mode.
    QList<QLabel*> labels = {rowLabel(tr("Name:")), rowLabel(tr("Location:")), rowLabel(tr("Type:")),
                             rowLabel(tr("Output File:")), rowLabel(tr("Copies:"))};
    grid->addWidget(labels[0], 0, 0);
    grid->addWidget(m_printerName, 0, 1);
    grid->addWidget(labels[1], 1, 0);
    grid->addWidget(m_location, 1, 1);
    grid->addWidget(labels[2], 2, 0);
    grid->addWidget(m_type, 2, 1);
    grid->addWidget(labels[3], 3, 0);
    auto* output = new QHBoxLayout;
    output->addWidget(m_outputFile, 1);
    output->addWidget(m_browse);
    grid->addLayout(output, 3, 1);
    grid->addWidget(labels[4], 4, 0);
    auto* copies = new QHBoxLayout;
    copies->addWidget(m_copies);
    if (m_mode == TableMode) {
        m_collate = new QCheckBox(tr("Collate"));
        m_reverse = new QCheckBox(tr("Reverse"));
        copies->addSpacing(20);
        copies->addWidget(m_collate);
        copies->addSpacing(10);
        copies->addWidget(m_reverse);
        m_duplex = new QComboBox;
        addChoices(m_duplex, kDuplexModes);
        // Appended before shareWidth below, so this label is measured with the rest.
        labels << rowLabel(tr("Double-sided:"));
        grid->addWidget(labels[5], 5, 0);
        grid->addWidget(m_duplex, 5, 1);
    }
    copies->addStretch(1);
    grid->addLayout(copies, 4, 1);
    shareWidth(labels, labels);
    return box;
}

// Radio buttons exclude one another among the children of one parent, so the three choices here do
// not disturb the orientation or page order buttons in the other group boxes.
QWidget* PrintOptionsWidget::buildPrintRange()
{
    auto* box = new QGroupBox(tr("Print Range"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    m_printAll = new QRadioButton(tr("Print All"));
    m_pageRange = new QRadioButton(tr("Page Range:"));
    m_currentPage = new QRadioButton(tr("Current Page"));
    m_printAll->setChecked(true);
    m_pageRangeEdit = new QLineEdit;
    m_pageRangeEdit->setObjectName(QStringLiteral("pageRange"));
    m_pageRangeEdit->setPlaceholderText(tr("Example: 1-3, 5, 7-9"));
    // Print All is checked at the start, and the field belongs to the page range choice.
    m_pageRangeEdit->setEnabled(false);
    // A disabled field handles no clicks itself, but its event filter still sees them; eventFilter
    // uses this to switch to the page range.
    m_pageRangeEdit->installEventFilter(this);
    m_selectedRows = new QCheckBox(tr("Selected Rows"));
    m_selectedColumns = new QCheckBox(tr("Selected Columns"));
    grid->addWidget(m_printAll, 0, 0);
    grid->addWidget(m_pageRange, 1, 0);
    grid->addWidget(m_pageRangeEdit, 1, 1);
    grid->addWidget(m_currentPage, 2, 0);
    grid->addWidget(rowLabel(tr("Selection Only:")), 3, 0);
    grid->addLayout(row({m_selectedRows, m_selectedColumns}, 20), 3, 1);
    return box;
}

QWidget* PrintOptionsWidget::buildTableOptions()
{
    auto* box = new QGroupBox(tr("CSV Options"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    m_rowHeaders = new QCheckBox(tr("Row Headers"));
    m_columnHeaders = new QCheckBox(tr("Column Headers"));
    m_rowLabels = new QCheckBox(tr("Row Labels"));
    m_columnLabels = new QCheckBox(tr("Column Labels"));
    m_rowGridlines = new QCheckBox(tr("Row Gridlines"));
    m_columnGridlines = new QCheckBox(tr("Column Gridlines"));
    m_centerVertically = new QCheckBox(tr("Vertically"));
    m_centerHorizontally = new QCheckBox(tr("Horizontally"));
    m_rowWise = new QRadioButton(tr("Row-wise"));
    m_columnWise = new QRadioButton(tr("Column-wise"));
    // Checked before the connections exist, so this sets only the form; setSettings writes the
    // flag to the table printer.
    m_rowWise->setChecked(true);
    m_showTitle = new QCheckBox(tr("File Title"));
    m_pageNumbers = new QCheckBox(tr("Page Numbers"));
    // Label r stands beside pair r of the list below, so both lists need the same order and
    // length.
    const QList<QLabel*> labels = {rowLabel(tr("Headers:")),    rowLabel(tr("Labels:")),
                                   rowLabel(tr("Gridlines:")),  rowLabel(tr("Center on Page:")),
                                   rowLabel(tr("Page Order:")), rowLabel(tr("Misc:"))};
    const QList<QPair<QWidget*, QWidget*>> rows = {
        {m_rowHeaders, m_columnHeaders},     {m_rowLabels, m_columnLabels},
        {m_rowGridlines, m_columnGridlines}, {m_centerVertically, m_centerHorizontally},
        {m_rowWise, m_columnWise},           {m_showTitle, m_pageNumbers}};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(labels[r], r, 0);
        grid->addLayout(row({rows[r].first, rows[r].second}, 20), r, 1);
    }
    shareWidth(labels, labels);
    return box;
}

// Runs once, at the end of construction, when all controls exist and hold their defaults. The
// slots get the stored English value of a choice, not the text shown, which is translated.
void PrintOptionsWidget::connectControls()
{
    connect(m_pageSize, &QComboBox::currentIndexChanged, this, [this] { onPageSizeChanged(chosenValue(m_pageSize)); });
    // Switching toggles both buttons, so the slot runs for each; it reads m_portrait and does not
    // depend on which one sent the signal.
    connect(m_portrait, &QRadioButton::toggled, this, &PrintOptionsWidget::onOrientationChanged);
    connect(m_landscape, &QRadioButton::toggled, this, &PrintOptionsWidget::onOrientationChanged);
    for (QDoubleSpinBox* box : {m_marginTop, m_marginLeft, m_marginRight, m_marginBottom})
        connect(box, &QDoubleSpinBox::valueChanged, this, &PrintOptionsWidget::onMarginsChanged);
    connect(m_units, &QComboBox::currentIndexChanged, this, [this] { onPageUnitsChanged(chosenValue(m_units)); });
    // By index: a printer named like the file choice's text is another choice all the same.
    connect(m_printerName, &QComboBox::currentIndexChanged, this, [this] { onPrinterChanged(chosenPrinter()); });
    connect(m_outputFile, &QLineEdit::textChanged, this, &PrintOptionsWidget::onOutputFileChanged);
    connect(m_browse, &QPushButton::clicked, this, &PrintOptionsWidget::onBrowseClicked);
    // Null in chart mode, which has no duplex box.
    if (m_duplex)
        connect(m_duplex, &QComboBox::currentIndexChanged, this, &PrintOptionsWidget::onDuplexModeChanged);
    if (m_mode != TableMode)
        return;
    // Going back to all pages also empties the printer's page ranges, so that no earlier range
    // stays in force.
    connect(m_printAll, &QRadioButton::toggled, this, [this](bool on) {
        m_pageRangeEdit->setEnabled(!on);
        if (on && m_printer) {
            m_printer->setPrintRange(QPrinter::AllPages);
            m_printer->setPageRanges(QPageRanges());
            emit settingsChanged();
        }
    });
    // Applies the text already in the field. onPageRangeChanged emits settingsChanged only if that
    // text holds a valid page or range.
    connect(m_pageRange, &QRadioButton::toggled, this, [this](bool on) {
        m_pageRangeEdit->setEnabled(on);
        if (on && m_printer) {
            m_printer->setPrintRange(QPrinter::PageRange);
            onPageRangeChanged();
        }
    });
    connect(m_pageRangeEdit, &QLineEdit::textChanged, this, &PrintOptionsWidget::onPageRangeChanged);
    connect(m_selectedRows, &QCheckBox::toggled, this,
            [this](bool on) { setFlag(&TablePrinter::selectedRowsOnly, on); });
    connect(m_selectedColumns, &QCheckBox::toggled, this,
            [this](bool on) { setFlag(&TablePrinter::selectedColumnsOnly, on); });
    // Pairs each box with the TablePrinter member it switches. Boxes whose flag depends on more
    // than their own state are connected one by one below.
    const QList<QPair<QCheckBox*, bool TablePrinter::*>> flags = {
        {m_showTitle, &TablePrinter::showTitle},
        {m_pageNumbers, &TablePrinter::showPageNumbers},
        {m_rowLabels, &TablePrinter::showRowLabels},
        {m_columnLabels, &TablePrinter::showColumnLabels},
        {m_rowGridlines, &TablePrinter::showRowGridlines},
        {m_columnGridlines, &TablePrinter::showColumnGridlines},
        {m_centerVertically, &TablePrinter::centerVertically},
        {m_centerHorizontally, &TablePrinter::centerHorizontally},
    };
    // The flag is captured by an initializer because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [box, flag] : flags)
        connect(box, &QCheckBox::toggled, this, [this, flag = flag](bool on) { setFlag(flag, on); });
    // A table without header rows keeps the flag off while the box stays ticked, so the user's
    // choice is not lost.
    connect(m_rowHeaders, &QCheckBox::toggled, this,
            [this](bool on) { setFlag(&TablePrinter::showRowHeaders, on && headerRows() > 0); });
    connect(m_columnHeaders, &QCheckBox::toggled, this,
            [this](bool on) { setFlag(&TablePrinter::showColumnHeaders, on && headerColumns() > 0); });
    // One connection covers both buttons: choosing column-wise unchecks this one and sends false.
    connect(m_rowWise, &QRadioButton::toggled, this, [this](bool on) { setFlag(&TablePrinter::rowWise, on); });
}

// Writes one flag through a pointer to member, which lets one method serve all the boxes. Without
// a table printer nothing is written, but the signal still goes out.
void PrintOptionsWidget::setFlag(bool TablePrinter::*flag, bool on)
{
    if (m_tablePrinter)
        m_tablePrinter->*flag = on;
    emit settingsChanged();
}

// Counts as 0 while the table printer, its view or the view's model is absent, which keeps the
// header flag off.
int PrintOptionsWidget::headerRows() const
{
    return m_tablePrinter && m_tablePrinter->view() && m_tablePrinter->view()->tableModel()
               ? m_tablePrinter->view()->tableModel()->num_header_rows
               : 0;
}

// The same for header columns; the result is read afresh on each call, so it follows the view's
// present model.
int PrintOptionsWidget::headerColumns() const
{
    return m_tablePrinter && m_tablePrinter->view() && m_tablePrinter->view()->tableModel()
               ? m_tablePrinter->view()->tableModel()->num_header_cols
               : 0;
}

bool PrintOptionsWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the page-range field (also while it is disabled) chooses a page range.
    if (watched == m_pageRangeEdit && event->type() == QEvent::MouseButtonPress) {
        // This comes before setFocus: the toggle enables the field, and a disabled field cannot
        // take the focus.
        m_pageRange->setChecked(true);
        m_pageRangeEdit->setFocus();
    }
    // The press is passed on, not swallowed, so the field still handles it.
    return QWidget::eventFilter(watched, event);
}

// ---- Tables, output and settings ----

void PrintOptionsWidget::setTablePrinter(TablePrinter* tablePrinter)
{
    // Only stores the pointer; the flags reach it with the next setSettings or change of a box.
    m_tablePrinter = tablePrinter;
}

// Proposes an output path next to the table's file. setSettings may replace it afterwards with a
// stored one. A null view, or chart mode, keeps the path there is.
void PrintOptionsWidget::setTableView(TableView* view)
{
    m_view = view;
    if (!view || m_mode != TableMode)
        return;
    const QString path = view->tableModel() ? view->tableModel()->getFilePath() : QString();
    if (path.isEmpty()) {
        // A table without a file has no folder of its own, so the home folder serves.
        m_outputFile->setText(QDir::homePath() + QStringLiteral("/untitled.pdf"));
    } else {
        const QFileInfo info(path);
        // completeBaseName drops only the last suffix: /data/trip.log.csv becomes
        // /data/trip.log.pdf.
        m_outputFile->setText(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                              QStringLiteral(".pdf"));
    }
}

// True selects the file choice now and makes setSettings select it again, whatever printer is
// stored. False leaves the present choice alone.
void PrintOptionsWidget::setPrintToFile(bool toFile)
{
    m_printToFile = toFile;
    if (toFile)
        choosePrintToFile();
}

void PrintOptionsWidget::choosePrintToFile()
{
    // Searches by the mark, not the text, so a printer with the same name is not taken for it.
    m_printerName->setCurrentIndex(m_printerName->findData(true, kToFileRole));
}

// Returns the fixed English text for the file choice, and for a printer the name as listed;
// settings stores the result.
QString PrintOptionsWidget::chosenPrinter() const
{
    return isPrintToFile() ? kPrintToFile : m_printerName->currentText();
}

// Takes the first printer with this name and passes over the file choice even if its text is the
// same. A name that is no longer listed leaves the choice as it is.
void PrintOptionsWidget::choosePrinter(const QString& name)
{
    for (int i = 0; i < m_printerName->count(); ++i) {
        if (m_printerName->itemText(i) == name && !m_printerName->itemData(i, kToFileRole).toBool()) {
            m_printerName->setCurrentIndex(i);
            return;
        }
    }
}

int PrintOptionsWidget::copyCount() const
{
    return m_copies ? m_copies->value() : 1;
}
bool PrintOptionsWidget::collateCopies() const
{
    // False in chart mode, where the box does not exist.
    return m_collate && m_collate->isChecked();
}
bool PrintOptionsWidget::isPrintToFile() const
{
    // An item without the mark yields an invalid QVariant, which reads as false.
    return m_printerName->currentData(kToFileRole).toBool();
}
QString PrintOptionsWidget::outputFileName() const
{
    return m_outputFile ? m_outputFile->text() : QString();
}

// Loads stored settings into the form and both printers. The controls are connected by now, but a
// control that already holds the value emits nothing, so each group is also applied by a direct
// call. The order matters: the unit comes before the margins, whose stored numbers are in that
// unit.
void PrintOptionsWidget::setSettings(const PrintSettings& s)
{
    choose(m_pageSize, s.pageSize);
    (s.isPortrait ? m_portrait : m_landscape)->setChecked(true);
    choose(m_units, s.pageUnits);
    // Sets the decimals and ranges for the unit before the values arrive. Otherwise a box still
    // set for another unit could round or clamp them.
    onPageUnitsChanged(s.pageUnits);
    m_marginLeft->setValue(s.marginLeft);
    m_marginRight->setValue(s.marginRight);
    m_marginTop->setValue(s.marginTop);
    m_marginBottom->setValue(s.marginBottom);
    onPageSizeChanged(chosenValue(m_pageSize));
    if (m_printer) {
        // Portrait may have been checked already, in which case no toggle has told the printer.
        m_printer->setPageOrientation(m_portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
        emit settingsChanged();
    }
    // Each setValue above may have sent a half-updated set of margins; this call sends all four as
    // they now stand.
    onMarginsChanged();
    // The stored file choice is the file choice, also beside a printer that bears its name.
    if (m_printToFile || s.printerName == kPrintToFile)
        choosePrintToFile();
    else if (!s.printerName.isEmpty())
        choosePrinter(s.printerName);
    m_copies->setValue(s.copies);
    if (m_collate)
        m_collate->setChecked(s.collate);
    if (m_reverse)
        m_reverse->setChecked(s.reverse);
    if (m_duplex)
        choose(m_duplex, s.duplexMode);
    // An empty stored path keeps the one proposed from the table's file.
    if (!s.outputFile.isEmpty())
        m_outputFile->setText(s.outputFile);
    if (m_mode == TableMode) {
        // A page range is not part of the settings, so loading them goes back to all pages.
        m_printAll->setChecked(true);
        if (m_tablePrinter) {
            // The flags are written directly because a box that does not change state sends no
            // signal. The boxes set further down write the same values through setFlag when they
            // do change.
            TablePrinter& p = *m_tablePrinter;
            p.selectedRowsOnly = s.selectedRowsOnly;
            p.selectedColumnsOnly = s.selectedColumnsOnly;
            p.showTitle = s.showTitle;
            p.showPageNumbers = s.showPageNumbers;
            // The stored wish holds only if the table has header rows; the box below shows the
            // wish itself.
            p.showRowHeaders = s.showRowHeaders && headerRows() > 0;
            p.showColumnHeaders = s.showColumnHeaders && headerColumns() > 0;
            p.showRowLabels = s.showRowLabels;
            p.showColumnLabels = s.showColumnLabels;
            p.rowWise = s.rowWise;
            p.showRowGridlines = s.showRowGridlines;
            p.showColumnGridlines = s.showColumnGridlines;
            p.centerVertically = s.centerVertically;
            p.centerHorizontally = s.centerHorizontally;
        }
        m_selectedRows->setChecked(s.selectedRowsOnly);
        m_selectedColumns->setChecked(s.selectedColumnsOnly);
        m_showTitle->setChecked(s.showTitle);
        m_pageNumbers->setChecked(s.showPageNumbers);
        m_rowHeaders->setChecked(s.showRowHeaders);
        m_columnHeaders->setChecked(s.showColumnHeaders);
        m_rowLabels->setChecked(s.showRowLabels);
        m_columnLabels->setChecked(s.showColumnLabels);
        (s.rowWise ? m_rowWise : m_columnWise)->setChecked(true);
        m_rowGridlines->setChecked(s.showRowGridlines);
        m_columnGridlines->setChecked(s.showColumnGridlines);
        m_centerVertically->setChecked(s.centerVertically);
        m_centerHorizontally->setChecked(s.centerHorizontally);
    }
    // These three calls apply choices that may not have changed above and so sent no signal.
    onPrinterChanged(chosenPrinter());
    onOutputFileChanged();
    onDuplexModeChanged();
}

// Reads the form back into a PrintSettings that setSettings can load. Members without a control in
// this mode keep the defaults of a fresh PrintSettings.
PrintSettings PrintOptionsWidget::settings() const
{
    PrintSettings s;
    s.pageSize = chosenValue(m_pageSize);
    s.isPortrait = m_portrait->isChecked();
    s.pageUnits = chosenValue(m_units);
    // The margins are in the unit stored beside them, not in millimeters.
    s.marginLeft = m_marginLeft->value();
    s.marginRight = m_marginRight->value();
    s.marginTop = m_marginTop->value();
    s.marginBottom = m_marginBottom->value();
    s.printerName = chosenPrinter();
    s.copies = m_copies->value();
    if (m_collate)
        s.collate = m_collate->isChecked();
    if (m_reverse)
        s.reverse = m_reverse->isChecked();
    if (m_duplex)
        s.duplexMode = chosenValue(m_duplex);
    s.outputFile = m_outputFile->text();
    if (m_mode == TableMode) {
        s.showTitle = m_showTitle->isChecked();
        s.showPageNumbers = m_pageNumbers->isChecked();
        // Takes the box and not the printer's flag, so printing a table without headers does not
        // switch the choice off in the stored settings.
        s.showRowHeaders = m_rowHeaders->isChecked();
        s.showColumnHeaders = m_columnHeaders->isChecked();
        s.showRowLabels = m_rowLabels->isChecked();
        s.showColumnLabels = m_columnLabels->isChecked();
        s.rowWise = m_rowWise->isChecked();
        s.selectedRowsOnly = m_selectedRows->isChecked();
        s.selectedColumnsOnly = m_selectedColumns->isChecked();
        s.showRowGridlines = m_rowGridlines->isChecked();
        s.showColumnGridlines = m_columnGridlines->isChecked();
        s.centerVertically = m_centerVertically->isChecked();
        s.centerHorizontally = m_centerHorizontally->isChecked();
    }
    return s;
}

// ---- Page setup ----

double PrintOptionsWidget::fromMillimeters(double mm, const QString& units) const
{
    // 25.4 mm give 1 inch or, on a printer with 300 dots per inch, 25.4 * 300 / 25.4 = 300 pixels.
    // Without a printer, 96 dots per inch are used.
    if (units == QLatin1String("Inches"))
        return mm / 25.4;
    if (units == QLatin1String("Pixels"))
        return mm * (m_printer ? m_printer->resolution() : 96) / 25.4;
    // Millimeters pass unchanged, and so does a unit that is not known here.
    return mm;
}

// The inverse of fromMillimeters, with the same fallback of 96: 48 pixels without a printer are 48
// * 25.4 / 96 = 12.7 mm. The two must use the same resolution, or margins would shift when
// converted back and forth.
double PrintOptionsWidget::toMillimeters(double value, const QString& units) const
{
    if (units == QLatin1String("Inches"))
        return value * 25.4;
    if (units == QLatin1String("Pixels"))
        return value * 25.4 / (m_printer ? m_printer->resolution() : 96);
    return value;
}

// A value without a branch, such as Custom, leaves the printer's page size as it is but still
// emits settingsChanged.
void PrintOptionsWidget::onPageSizeChanged(QString size)
{
    if (!m_printer)
        return;
    if (size == QLatin1String("Letter"))
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
    else if (size == QLatin1String("Legal"))
        m_printer->setPageSize(QPageSize(QPageSize::Legal));
    else if (size == QLatin1String("A4"))
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    emit settingsChanged();
}

void PrintOptionsWidget::onOrientationChanged()
{
    if (!m_printer)
        return;
    m_printer->setPageOrientation(m_portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    emit settingsChanged();
}

// Converts the four boxes to millimeters and sets them on the printer together, so the printer's
// margins do not depend on the unit shown.
void PrintOptionsWidget::onMarginsChanged()
{
    if (!m_printer)
        return;
    const QString units = chosenValue(m_units);
    // QMarginsF takes left, top, right, bottom, which is not the order of the rows in the form.
    const QMarginsF margins(toMillimeters(m_marginLeft->value(), units), toMillimeters(m_marginTop->value(), units),
                            toMillimeters(m_marginRight->value(), units),
                            toMillimeters(m_marginBottom->value(), units));
    m_printer->setPageMargins(margins, QPageLayout::Millimeter);
    emit settingsChanged();
}

// Limits each margin box to what the printer's page layout allows. setRange clamps a value outside
// the new limits, and the box then emits valueChanged, which brings the clamped margin to the
// printer through onMarginsChanged unless signals are blocked.
void PrintOptionsWidget::updateMarginRanges()
{
    if (!m_printer)
        return;
    // A copy, so changing its units does not touch the printer.
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF low = layout.minimumMargins();
    const QMarginsF high = layout.maximumMargins();
    const QString units = chosenValue(m_units);
    const QList<std::tuple<QDoubleSpinBox*, double, double>> boxes = {
        {m_marginLeft, low.left(), high.left()},
        {m_marginRight, low.right(), high.right()},
        {m_marginTop, low.top(), high.top()},
        {m_marginBottom, low.bottom(), high.bottom()},
    };
    for (const auto& [box, minimum, maximum] : boxes)
        box->setRange(fromMillimeters(minimum, units), fromMillimeters(maximum, units));
}

void PrintOptionsWidget::onPageUnitsChanged(QString units)
{
    if (!m_printer)
        return;
    // Taken from the printer and not from the boxes, whose rounded values would drift with
    // repeated changes of unit. It is read before the boxes change.
    const QMarginsF mm = m_printer->pageLayout().margins(QPageLayout::Millimeter);
    {
        // The boxes show the printer's margins in the new unit; the margins stay as they are.
        const QSignalBlocker blockers[] = {QSignalBlocker(m_marginLeft), QSignalBlocker(m_marginRight),
                                           QSignalBlocker(m_marginTop), QSignalBlocker(m_marginBottom)};
        // Stays -1 for a unit that is not known here, and then the boxes are left alone.
        int decimals = -1;
        if (units == QLatin1String("Inches"))
            decimals = 2;
        else if (units == QLatin1String("Millimeters"))
            decimals = 1;
        else if (units == QLatin1String("Pixels"))
            decimals = 0;
        if (decimals >= 0) {
            // Decimals come first, then the ranges, then the values, because a box rounds and
            // clamps what it is given by its present setup. A margin of 25.4 mm at 96 dots per
            // inch is 96 pixels, far above a limit meant for inches.
            for (QDoubleSpinBox* box : {m_marginLeft, m_marginRight, m_marginTop, m_marginBottom})
                box->setDecimals(decimals);
            updateMarginRanges();
            m_marginLeft->setValue(fromMillimeters(mm.left(), units));
            m_marginRight->setValue(fromMillimeters(mm.right(), units));
            m_marginTop->setValue(fromMillimeters(mm.top(), units));
            m_marginBottom->setValue(fromMillimeters(mm.bottom(), units));
        }
    }
    // Sent after the blockers are gone, and also when no box was changed.
    emit settingsChanged();
}

// ---- Printer ----

void PrintOptionsWidget::onPrinterChanged(QString printer_name)
{
    if (!m_printer)
        return;
    // The choice decides, not the name: a printer may be named like the file choice.
    const bool toFile = isPrintToFile();
    // A path is of use only for the file choice, so the field and its button follow that choice.
    m_outputFile->setEnabled(toFile);
    m_browse->setEnabled(toFile);
    // In table mode the copy count stays available for a file too; in chart mode only for a real
    // printer.
    m_copies->setEnabled(!(toFile && m_mode == ChartMode));
    // The three are null in chart mode, hence the test in the loop.
    for (QWidget* w : std::initializer_list<QWidget*>{m_collate, m_reverse, m_duplex})
        if (w)
            w->setEnabled(!toFile);
    if (toFile) {
        // Set explicitly, so that a path without a .pdf suffix gives a PDF as well.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_location->clear();
        // The printer type reads the same in every language.
        m_type->setText(QStringLiteral("PDF Document"));
        m_printer->setOutputFileName(m_outputFile->text());
    } else {
        m_printer->setPrinterName(printer_name);
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        // A name the system does not know gives a null QPrinterInfo, and the two texts come out
        // empty.
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer_name);
        m_location->setText(info.location());
        m_type->setText(info.makeAndModel());
    }
    // Each printer has its own smallest margins, so the limits are worked out again once the new
    // one is set.
    updateMarginRanges();
    emit settingsChanged();
}

void PrintOptionsWidget::onOutputFileChanged()
{
    // While a real printer is chosen the text only waits in the field; onPrinterChanged hands it
    // over when the file choice is made.
    if (m_printer && isPrintToFile())
        m_printer->setOutputFileName(m_outputFile->text());
}

// Maps the stored English mode to the printer's setting. Chart mode has no such box and leaves the
// printer's duplex setting alone.
void PrintOptionsWidget::onDuplexModeChanged()
{
    if (!m_printer || !m_duplex)
        return;
    const QString mode = chosenValue(m_duplex);
    if (mode == QLatin1String("Long Edge (Portrait)"))
        m_printer->setDuplex(QPrinter::DuplexLongSide);
    else if (mode == QLatin1String("Short Edge (Landscape)"))
        m_printer->setDuplex(QPrinter::DuplexShortSide);
    else
        m_printer->setDuplex(QPrinter::DuplexNone);
}

void PrintOptionsWidget::onBrowseClicked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save PDF File"), m_outputFile->text(),
                                                      tr("PDF Files (*.pdf);;All Files (*)"));
    // A cancelled dialog returns an empty path, which keeps the old one. A new text reaches the
    // printer through onOutputFileChanged.
    if (!path.isEmpty())
        m_outputFile->setText(path);
}

// ---- Print range ----

void PrintOptionsWidget::onPageRangeChanged()
{
    // Text in the field counts only while the page range choice is checked. In chart mode these
    // controls are not made.
    if (!m_printer || !m_pageRange || !m_pageRange->isChecked())
        return;
    QPageRanges ranges;
    bool any = false;
    // Parts are judged one by one and an invalid one is passed over: "1-3, 5, x" gives pages 1 to
    // 3 and 5.
    const QStringList parts = m_pageRangeEdit->text().trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        bool ok = false;
        if (!part.contains(QLatin1Char('-'))) {
            const int n = part.toInt(&ok, 10);
            if (ok && n >= 1) {
                ranges.addPage(n);
                any = true;
            }
            continue;
        }
        // Empty parts are kept so that "-3" splits into an empty text and "3"; the empty one fails
        // to convert and the part is dropped. "1-2-3" gives three pieces and is dropped at the
        // size test.
        const QStringList ends = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (ends.size() != 2)
            continue;
        bool okA = false;
        bool okB = false;
        const int a = ends[0].trimmed().toInt(&okA, 10);
        const int b = ends[1].trimmed().toInt(&okB, 10);
        // Pages count from 1 and a range must not run backwards, so "0-2" and "7-5" are left out,
        // while "4-4" is page 4 alone.
        if (okA && okB && a >= 1 && b >= a) {
            ranges.addRange(a, b);
            any = true;
        }
    }
    // Without a valid part the printer keeps its former ranges, for instance while the field is
    // being cleared and typed anew.
    if (!any)
        return;
    m_printer->setPrintRange(QPrinter::PageRange);
    m_printer->setPageRanges(ranges);
    emit settingsChanged();
}

// Called when the table's selection changes. The flags are taken from the boxes again, and
// settingsChanged goes out even if they are the same, because the rows and columns they stand for
// may differ.
void PrintOptionsWidget::onExternalSelectionChanged()
{
    if (m_mode != TableMode || !m_tablePrinter)
        return;
    m_tablePrinter->selectedRowsOnly = m_selectedRows->isChecked();
    m_tablePrinter->selectedColumnsOnly = m_selectedColumns->isChecked();
    emit settingsChanged();
}
