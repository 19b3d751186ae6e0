/*
 * Builds the preferences page on which file extensions get their delimiter, line ending, encoding
 * and parsing standard. The table's cell widgets are the working state: addExtensionRow fills a
 * row from an ExtensionData, and a later edit reaches onComboBoxChanged, which has the table read
 * back through rowExtensionData into m_extensions and published. Combo items pair a translated
 * text with an untranslated value, and lookups go by the value, so the language can change under
 * the data. Sizing runs in one order: fitColumnWidths sets the columns, fitTableSize measures
 * m_wholeTableSize from them, and fitTableWidth fits table and page to the room available.
 */
#include "panels/FileExtensionsWidget.h"

#include "core/FileParameters.h"
#include "core/FilePaths.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "widgets/ColorUtils.h"
#include "widgets/WidthFitting.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr QSize kExtensionsRestoreSize(200, 25);

// Untranslated item values that mark an ASCII separated row. onComboBoxChanged compares them with
// item data, so they must stay equal to what the option functions yield without translation and
// must not go through tr().
const QString kUnitSeparator = QStringLiteral("Unit Separator");
const QString kRecordSeparator = QStringLiteral("Record Separator");
const QString kAsciiSeparated = QStringLiteral("ASCII Separated Values");

QFont extensionsPageFont(int pointSize, int weight = QFont::Normal)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"), scaledPointSize(pointSize, screenScaleFactor()));
    font.setWeight(QFont::Weight(weight));
    return font;
}

const std::vector<LineEndingType>& lineEndingValues()
{
    static const std::vector<LineEndingType> values{LineEndingType::CRLF, LineEndingType::LF,
                                                    LineEndingType::RECORD_SEPARATOR};
    return values;
}

// Gives both the shown text (translate true) and the stored value (translate false). Item data and
// the lookup in addExtensionRow both come from here, so they agree on the short form of the record
// separator.
QString lineEndingData(LineEndingType value, bool translate)
{
    return value == LineEndingType::RECORD_SEPARATOR ? lineEndingToShortText(value, false, translate)
                                                     : lineEndingToText(value, translate);
}

// Every encoding but the four that only a look into a file can find, Big5 before Big5-HKSCS.
const std::vector<EncodingType>& encodingValues()
{
    // Built once, on first use. The numbers left out are 4, 5, 9 and 10, which leaves 7 + 28 + 5 =
    // 40 entries. The order here is the order shown in the combo box.
    static const std::vector<EncodingType> values = [] {
        std::vector<EncodingType> list;
        for (int e : {0, 1, 2, 3, 6, 7, 8})
            list.push_back(EncodingType(e));
        for (int e = 11; e <= 38; ++e)
            list.push_back(EncodingType(e));
        for (int e : {40, 39, 41, 42, 43})
            list.push_back(EncodingType(e));
        return list;
    }();
    return values;
}

// A value that no item has leaves the selection as it is; in a combo box just filled by
// addExtensionRow that is the first item.
void selectExtensionItem(QComboBox* combo, const QString& data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString extensionItemData(const QComboBox* combo)
{
    return combo->currentData().toString();
}

QString headerLabel(int column)
{
    switch (column) {
    case FileExtensionsWidget::ExtensionColumn: return FileExtensionsWidget::tr("Extension");
    case FileExtensionsWidget::DelimiterColumn: return FileExtensionsWidget::tr("Delimiter");
    case FileExtensionsWidget::LineEndingColumn: return FileExtensionsWidget::tr("Line Ending");
    case FileExtensionsWidget::EncodingColumn: return FileExtensionsWidget::tr("Encoding");
    case FileExtensionsWidget::ParsingColumn: return FileExtensionsWidget::tr("Parsing Standard");
    default: return QString();
    }
}

// Least widths in pixels, in the order of the Column enum; fitColumnWidths only widens them. They
// add up to 800, so at these widths fitTableSize gets 800 + 21 = 821 for the whole table.
constexpr int kColumnWidths[FileExtensionsWidget::ColumnCount] = {100, 100, 125, 200, 125, 75, 75};

} // namespace

// m_extensions has to be set before setupUi runs, because createExtensionsTable makes the rows
// from it.
FileExtensionsWidget::FileExtensionsWidget(Settings settings, const ExtensionDataVec& extensions, QWidget* parent)
    : QScrollArea(parent), m_extensions(extensions), m_settings(std::move(settings))
{
    setupUi();
}

void FileExtensionsWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

QSize FileExtensionsWidget::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    if (m_container)
        hint.setWidth(std::max(hint.width(), pageWidth(leastTableWidth())));
    return hint;
}

QSize FileExtensionsWidget::sizeHint() const
{
    QSize hint = QScrollArea::sizeHint();
    if (m_container)
        hint.setWidth(std::max(hint.width(), pageWidth(m_wholeTableSize.width())));
    return hint;
}

// Takes all columns off the whole width and puts the first one back. At the widths of
// kColumnWidths that is 821 - 800 + 100 = 121.
int FileExtensionsWidget::leastTableWidth() const
{
    // The first column, which names the row, with the table's frame and slack.
    const int columns = m_table->horizontalHeader()->length();
    return std::min(m_wholeTableSize.width(),
                    m_wholeTableSize.width() - columns + m_table->columnWidth(ExtensionColumn));
}

int FileExtensionsWidget::chromeWidth() const
{
    // The bar's width is kept whether it shows or not: the page's height does not depend on it.
    const QMargins margins = m_container->layout()->contentsMargins();
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

// The widest of the table and the three widgets around it decides. Hints are clamped to the
// widget's own limits because the layout obeys those: a restore button fixed at 200 counts as 200
// even if its hint is 150.
int FileExtensionsWidget::pageWidth(int tableWidth) const
{
    int column = tableWidth;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{m_heading, m_note, m_restoreButton})
        column =
            std::max(column, std::clamp(widget->sizeHint().width(), widget->minimumWidth(), widget->maximumWidth()));
    return column + chromeWidth();
}

// Replaces all rows with a list from outside and publishes nothing while doing so. The blank row
// has to be added last, since onComboBoxChanged takes the last row for the blank one.
void FileExtensionsWidget::setPreferenceData(const Settings& settings, const ExtensionDataVec& extensions)
{
    m_settings = settings;
    m_extensions = extensions;
    if (!m_table)
        return;
    m_table->setRowCount(0);
    for (const ExtensionData& entry : m_extensions)
        addExtensionRow(entry, false);
    addBlankRow();
    fitTableSize();
}

// With no matching item only the edit field changes, and the current index stays on the old item.
// That is why rowDelimiterValue compares the texts before it uses the item's data. A text that
// converts to an empty value is shown as given.
bool FileExtensionsWidget::setDelimiterComboBox(QComboBox* combo, const QString& delimiter)
{
    const QString value = delimiterFromOptionText(delimiter);
    const int index = combo->findData(value);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return true;
    }
    combo->setEditText(delimiterToOptionText(value.isEmpty() ? delimiter : value));
    return false;
}

QComboBox* FileExtensionsWidget::comboAt(int row, int column) const
{
    return qobject_cast<QComboBox*>(m_table->cellWidget(row, column));
}

QPushButton* FileExtensionsWidget::buttonAt(int row, int column) const
{
    return qobject_cast<QPushButton*>(m_table->cellWidget(row, column));
}

// The table is made first because the layout and retranslateUi use it. While m_container is still
// null, fitTableSize only measures the table and fixes its size; the call at the end then fits the
// page as well.
void FileExtensionsWidget::setupUi()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // fitTableWidth sizes the page by hand. A resizable scroll area would replace that size with
    // one of its own.
    setWidgetResizable(false);

    const QFont headingFont = extensionsPageFont(12, 2);
    const QFont noteFont = extensionsPageFont(9, 2);
    m_cellFont = extensionsPageFont(9);

    createExtensionsTable();

    m_heading = new QLabel;
    m_heading->setFont(headingFont);
    m_note = new QLabel;
    m_note->setFont(noteFont);

    m_restoreButton = new QPushButton;
    m_restoreButton->setFlat(true);
    m_restoreButton->setFixedHeight(kExtensionsRestoreSize.height());
    connect(m_restoreButton, &QPushButton::clicked, this, &FileExtensionsWidget::onRestoreDefaultsButtonClicked);

    auto* column = new QVBoxLayout;
    column->addWidget(m_heading);
    column->addWidget(m_note);
    column->addSpacing(20);
    column->addWidget(m_table);
    column->addSpacing(10);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_restoreButton);
    buttonRow->addStretch();
    column->addLayout(buttonRow);

    retranslateUi();
    m_container = new QWidget;
    auto* outer = new QHBoxLayout(m_container);
    outer->addLayout(column);
    outer->addStretch();
    m_container->adjustSize();
    setWidget(m_container);
    fitTableSize();
}

void FileExtensionsWidget::createExtensionsTable()
{
    m_table = new QTableWidget(0, ColumnCount);
    for (const ExtensionData& entry : m_extensions)
        addExtensionRow(entry, false);
    addBlankRow();
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    QStringList labels;
    for (int c = 0; c < ColumnCount; ++c)
        labels << headerLabel(c);
    m_table->setHorizontalHeaderLabels(labels);
    m_table->horizontalHeader()->setFont(extensionsPageFont(10));
    m_table->horizontalHeader()->setObjectName(QStringLiteral("file_ext_options_hor_header"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    fitColumnWidths();
    m_table->setFocusPolicy(Qt::NoFocus);
    fitTableSize();
    // The buttons' and boxes' texts take the room of the font in use, which the desktop or
    // the theme may change once the page shows.
    fitAgainOnFontChange(m_table, "extension columns", [this] {
        fitColumnWidths();
        fitTableSize();
    });
}

void FileExtensionsWidget::fitColumnWidths()
{
    // Each column as wide as its widest cell needs, at least as the English layout has it: a
    // combo box's longest item is longer in some languages.
    for (int c = 0; c < ColumnCount; ++c) {
        // Starts from the English width each time, not from the present one, so a column can
        // shrink again after a change to a shorter language or a smaller font.
        int width = kColumnWidths[c];
        // For a shown box the column's surplus over the box is added to what the items need. With
        // a column of 125, a box of 121 and items that need 130, the column becomes 130 + 4 = 134.
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (const auto* combo = qobject_cast<const QComboBox*>(m_table->cellWidget(row, c)))
                // A shown cell's box is narrower than its column by what the table keeps round it.
                width = std::max(width, comboBoxItemsWidth(combo) +
                                            (combo->isVisible() ? m_table->columnWidth(c) - combo->width() : 0));
            else if (const QWidget* cell = m_table->cellWidget(row, c))
                width = std::max(width, cell->sizeHint().width() + cellWidgetInset(m_table));
        m_table->setColumnWidth(c, width);
    }
}

// Appends one row with its seven cell widgets, which the table then owns and deletes with the row.
// A blank row takes nothing from entry: its combo boxes stay on their first items and its buttons
// are disabled.
void FileExtensionsWidget::addExtensionRow(const ExtensionData& entry, bool blank)
{
    // The row that was blank until now has become a real one, so its Default and Clear buttons
    // start to work.
    if (blank && m_table->rowCount() > 0) {
        const int last = m_table->rowCount() - 1;
        for (int c : {DefaultColumn, ClearColumn})
            if (QPushButton* button = buttonAt(last, c))
                button->setEnabled(true);
    }
    const int row = m_table->rowCount();
    m_table->insertRow(row);

    auto* extension = new QComboBox;
    extension->setEditable(true);
    // Inline completion would turn a typed "d" into "dsv" before the second key.
    extension->setCompleter(nullptr);
    extension->addItem(QString());
    for (const QString& option : fileExtensionOptions())
        extension->addItem(option, option);
    extension->setEditText(blank ? QString() : normalizeFileExtension(entry.extension));

    auto* delimiter = new QComboBox;
    delimiter->setEditable(true);
    delimiter->setCompleter(nullptr);
    for (const QString& value : delimiterOptions(true))
        delimiter->addItem(delimiterToOptionText(value), value);
    // An empty stored delimiter is shown as (none), and rowExtensionData turns (none) back into an
    // empty string, so the value survives the round trip.
    if (!blank)
        setDelimiterComboBox(delimiter, entry.delimiter.isEmpty() ? QStringLiteral("(none)") : entry.delimiter);

    auto* lineEnding = new QComboBox;
    for (LineEndingType value : lineEndingValues())
        lineEnding->addItem(lineEndingData(value, true), lineEndingData(value, false));
    auto* encoding = new QComboBox;
    for (EncodingType value : encodingValues())
        encoding->addItem(encodingToText(value, true), encodingToText(value, false));
    auto* parsing = new QComboBox;
    for (int value = 0; value <= 4; ++value)
        parsing->addItem(parsingStandardToText(ParsingStandard(value), true),
                         parsingStandardToText(ParsingStandard(value), false));
    if (!blank) {
        // The stored numbers are looked up by their untranslated text, which is what the items
        // hold as data. A number that no item stands for leaves the first item selected.
        selectExtensionItem(lineEnding, lineEndingData(LineEndingType(entry.lineEnding), false));
        selectExtensionItem(encoding, encodingToText(EncodingType(entry.encoding), false));
        selectExtensionItem(parsing, parsingStandardToText(ParsingStandard(entry.parsingStandard), false));
    }

    const QList<QComboBox*> combos{extension, delimiter, lineEnding, encoding, parsing};
    for (int c = 0; c < combos.size(); ++c) {
        combos[c]->setFont(m_cellFont);
        m_table->setCellWidget(row, c, combos[c]);
        // The values are already set, so filling a row publishes nothing. Callers loop over
        // m_extensions, and a change signal from a cell in the table would make
        // updateExtensionDataList replace that vector under the loop.
        connect(combos[c], &QComboBox::currentTextChanged, this, &FileExtensionsWidget::onComboBoxChanged);
    }

    auto* defaultButton = new QPushButton(tr("Default"));
    auto* clearButton = new QPushButton(tr("Clear"));
    for (QPushButton* button : {defaultButton, clearButton}) {
        button->setFlat(true);
        button->setEnabled(!blank);
    }
    connect(defaultButton, &QPushButton::clicked, this, &FileExtensionsWidget::onDefaultButtonClicked);
    connect(clearButton, &QPushButton::clicked, this, &FileExtensionsWidget::onClearButtonClicked);
    m_table->setCellWidget(row, DefaultColumn, defaultButton);
    m_table->setCellWidget(row, ClearColumn, clearButton);
    fitTableSize();
}

void FileExtensionsWidget::addBlankRow()
{
    addExtensionRow(ExtensionData(QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0), true);
}

void FileExtensionsWidget::fitTableSize()
{
    if (!m_table)
        return;
    const int rows = m_table->rowCount();
    const int columns = m_table->columnCount();
    QHeaderView* header = m_table->horizontalHeader();
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    // The top of the last row plus its height. Without rows there is no last section to ask for,
    // so the sum starts from 0.
    const int lastRowBottom = rows > 0 ? m_table->verticalHeader()->sectionPosition(rows - 1)
                                             + m_table->rowHeight(rows - 1)
                                       : 0;
    const int height = headerHeight + lastRowBottom + 21;
    int width = columns > 0 ? m_table->horizontalHeader()->sectionPosition(columns - 1)
                                  + m_table->columnWidth(columns - 1) + 21
                            : 22;
    if (!header->isHidden() && !m_table->verticalHeader()->isHidden())
        width += m_table->verticalHeader()->width();
    m_wholeTableSize = QSize(width, height);
    fitTableWidth();
    if (m_container)
        updateGeometry();
}

void FileExtensionsWidget::fitTableWidth()
{
    if (!m_table)
        return;
    // Read before setFixedSize, because the page's height is moved by the difference: a table that
    // goes from 300 to 330 makes the page 30 taller.
    const int oldHeight = m_table->height();
    QSize size = m_wholeTableSize;
    // A hidden page keeps the whole table: its width is the layout's to give once it shows.
    if (m_container && isVisible()) {
        const int room = width() - chromeWidth();
        // With a whole width of 821 and a room of 600 the table becomes 600 wide. With a room of
        // 100 it stops at leastTableWidth, which is 121 at the standard widths.
        if (room < size.width()) {
            // Every row stays in view above the bar that scrolls the columns.
            size = QSize(std::max(room, leastTableWidth()),
                         size.height() + m_table->horizontalScrollBar()->sizeHint().height());
        }
    }
    m_table->setFixedSize(size);
    if (m_container) {
        m_container->setFixedHeight(m_container->height() + (size.height() - oldHeight));
        m_container->setFixedWidth(m_container->sizeHint().width());
    }
}

// Reads one row back into a record. A row that is out of range, lacks a combo box or has no
// extension yields a default record, which stands for no entry.
ExtensionData FileExtensionsWidget::rowExtensionData(int row) const
{
    if (row < 0 || row >= m_table->rowCount())
        return ExtensionData();
    QComboBox* extension = comboAt(row, ExtensionColumn);
    QComboBox* delimiter = comboAt(row, DelimiterColumn);
    QComboBox* lineEnding = comboAt(row, LineEndingColumn);
    QComboBox* encoding = comboAt(row, EncodingColumn);
    QComboBox* parsing = comboAt(row, ParsingColumn);
    if (!extension || !delimiter || !lineEnding || !encoding || !parsing)
        return ExtensionData();

    ExtensionData data;
    data.extension = normalizeFileExtension(extension->currentText());
    if (data.extension.isEmpty())
        return ExtensionData();

    // The text is read, not the current item, because the field may hold something typed. Auto and
    // (none) are dealt with before the parser, and a text the parser rejects is kept, trimmed,
    // rather than dropped.
    const QString value = delimiterFromOptionText(delimiter->currentText());
    QString parsed;
    if (isAutoDelimiterText(value))
        parsed = kAutoDelimiterText;
    else if (value.compare(QLatin1String("(none)"), Qt::CaseInsensitive) == 0)
        parsed = QString();
    else if (!parseDelimiterText(value, &parsed))
        parsed = value.trimmed();
    data.delimiter = parsed;
    // The page has one delimiter column, so loading and saving get the same delimiter.
    data.saveDelimiter = parsed;

    const LineEndingType ending = lineEndingFromString(extensionItemData(lineEnding));
    // An unrecognised value is stored as 0, here and for the encoding and parsing standard below.
    data.lineEnding = ending == LineEndingType::LINE_ENDING_INVALID ? 0 : int(ending);
    const EncodingType enc = encodingFromString(extensionItemData(encoding));
    data.encoding = enc == EncodingType::ENCODING_NONE ? 0 : int(enc);
    const ParsingStandard standard = parsingStandardFromString(extensionItemData(parsing));
    data.parsingStandard = standard == ParsingStandard::PARSING_STANDARD_INVALID ? 0 : int(standard);
    return data;
}

// Rebuilds the whole list instead of changing one entry, so list order is row order and rows
// without an extension drop out.
void FileExtensionsWidget::updateExtensionDataList()
{
    ExtensionDataVec list;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        ExtensionData data = rowExtensionData(row);
        if (!data.extension.isEmpty())
            list.push_back(std::move(data));
    }
    // Stored before the signal goes out, so a receiver that calls extensionDataList() sees the
    // list it was sent.
    m_extensions = list;
    emit extensionDataListUpdatedSignal(list);
}

// A column of -1 searches the whole row. The null test matters because cellWidget returns null for
// an empty cell, which would otherwise count as a match.
int FileExtensionsWidget::rowOfCellWidget(const QObject* widget, int column) const
{
    if (!widget || !m_table)
        return -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (column >= 0) {
            if (m_table->cellWidget(row, column) == widget)
                return row;
            continue;
        }
        for (int c = 0; c < ColumnCount; ++c)
            if (m_table->cellWidget(row, c) == widget)
                return row;
    }
    return -1;
}

// The chosen item's value while the text is the item's, otherwise the value of what was typed.
QString FileExtensionsWidget::rowDelimiterValue(int row) const
{
    QComboBox* delimiter = comboAt(row, DelimiterColumn);
    if (!delimiter)
        return QString();
    const int index = delimiter->currentIndex();
    if (index >= 0 && delimiter->itemText(index) == delimiter->currentText()) {
        const QString data = delimiter->itemData(index).toString();
        if (!data.isEmpty())
            return data;
    }
    return delimiterFromOptionText(delimiter->currentText());
}

// Runs for a change in any of a row's five combo boxes, and for each key typed in the editable
// ones. A sender that is not in the table gives row -1 and is ignored.
void FileExtensionsWidget::onComboBoxChanged()
{
    const auto* combo = qobject_cast<const QComboBox*>(sender());
    const int row = rowOfCellWidget(combo, -1);
    if (row < 0)
        return;
    int column = -1;
    for (int c = 0; c < ColumnCount; ++c)
        if (m_table->cellWidget(row, c) == combo)
            column = c;

    QComboBox* lineEnding = comboAt(row, LineEndingColumn);
    QComboBox* parsing = comboAt(row, ParsingColumn);
    // One of the three ASCII separated values is enough to set the other two. Boxes changed that
    // way call this slot again; the nesting ends because selecting what is already selected emits
    // nothing.
    if (rowDelimiterValue(row) == kUnitSeparator || (lineEnding && extensionItemData(lineEnding) == kRecordSeparator)
        || (parsing && extensionItemData(parsing) == kAsciiSeparated))
        syncAsciiSeparatedRow(row, true);

    // The first letter typed into the blank row's extension adds the next blank row. The edited
    // row is then no longer the last, so the second letter adds none.
    if (column == ExtensionColumn && row == m_table->rowCount() - 1)
        addBlankRow();
    updateExtensionDataList();
}

void FileExtensionsWidget::syncAsciiSeparatedRow(int row, bool asciiSeparated)
{
    QComboBox* delimiter = comboAt(row, DelimiterColumn);
    QComboBox* lineEnding = comboAt(row, LineEndingColumn);
    QComboBox* parsing = comboAt(row, ParsingColumn);
    if (!delimiter || !lineEnding || !parsing)
        return;
    if (asciiSeparated) {
        if (rowDelimiterValue(row) != kUnitSeparator)
            setDelimiterComboBox(delimiter, kUnitSeparator);
        selectExtensionItem(lineEnding, kRecordSeparator);
        selectExtensionItem(parsing, kAsciiSeparated);
        return;
    }
    if (rowDelimiterValue(row) == kUnitSeparator)
        setDelimiterComboBox(delimiter, QStringLiteral(","));
    if (extensionItemData(lineEnding) == kRecordSeparator)
        lineEnding->setCurrentIndex(0);
    if (extensionItemData(parsing) == kAsciiSeparated)
        selectExtensionItem(parsing, parsingStandardToText(ParsingStandard::RFC_4180, false));
}

std::optional<FileExtensionsWidget::Defaults> FileExtensionsWidget::defaultParameters(const QString& extension)
{
    const QString crlf = QStringLiteral("Windows (CR LF)");
    const QString utf8 = QStringLiteral("UTF-8");
    const QString rfc = QStringLiteral("RFC 4180");
    static const std::map<QString, QString> delimiters{
        {QStringLiteral("csv"), QString(kAutoDelimiterText)}, {QStringLiteral("tsv"), QStringLiteral("tab")},
        {QStringLiteral("tab"), QStringLiteral("tab")},    {QStringLiteral("dsv"), QStringLiteral(";")},
        {QStringLiteral("psv"), QStringLiteral("|")}};
    // The key must match exactly. The five known extensions differ only in their delimiter, for
    // example a semicolon for dsv; any other gives nullopt and the row is left alone.
    const auto it = delimiters.find(extension);
    if (it == delimiters.end())
        return std::nullopt;
    return Defaults{it->second, crlf, utf8, rfc};
}

// Each box that really changes runs onComboBoxChanged, so one click can publish the list several
// times, at first with the row only partly changed.
void FileExtensionsWidget::setRowDefaults(int row)
{
    QComboBox* extension = comboAt(row, ExtensionColumn);
    if (!extension)
        return;
    const std::optional<Defaults> defaults = defaultParameters(extension->currentText());
    if (!defaults)
        return;
    setDelimiterComboBox(comboAt(row, DelimiterColumn), defaults->delimiter);
    selectExtensionItem(comboAt(row, LineEndingColumn), defaults->lineEnding);
    selectExtensionItem(comboAt(row, EncodingColumn), defaults->encoding);
    selectExtensionItem(comboAt(row, ParsingColumn), defaults->parsingStandard);
}

void FileExtensionsWidget::onDefaultButtonClicked()
{
    const int row = rowOfCellWidget(sender(), DefaultColumn);
    if (row >= 0)
        setRowDefaults(row);
}

void FileExtensionsWidget::onRestoreDefaultsButtonClicked()
{
    // The blank row is passed over by itself, since an empty extension has no defaults.
    for (int row = 0; row < m_table->rowCount(); ++row)
        setRowDefaults(row);
}

// The blank last row cannot be cleared, as its button is disabled, so there is still a row to type
// in. The list is published from here because removing a row changes no combo box.
void FileExtensionsWidget::onClearButtonClicked()
{
    const int row = rowOfCellWidget(sender(), ClearColumn);
    if (row < 0)
        return;
    m_table->removeRow(row);
    fitTableSize();
    updateExtensionDataList();
}

void FileExtensionsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QScrollArea::changeEvent(event);
}

void FileExtensionsWidget::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only the room has changed, so the columns are not measured again.
    fitTableWidth();
}

void FileExtensionsWidget::showEvent(QShowEvent* event)
{
    // The combo boxes' room under the theme's style sheet (its padding, the drop-down's margin)
    // is known once they are polished and placed in their cells, after the page shows.
    QScrollArea::showEvent(event);
    fitTableWidth();
    // The page is the timer's context object, so destroying it before the timer fires cancels the
    // call.
    QTimer::singleShot(0, this, [this] {
        fitColumnWidths();
        fitTableSize();
    });
}

void FileExtensionsWidget::retranslateUi()
{
    if (!m_table)
        return;
    m_heading->setText(tr("File Extension Parameters"));
    m_note->setText(tr("Set the parameters for various file extensions below."));
    // At its English width, wider where the translation needs it.
    m_restoreButton->setText(tr("Restore Default Parameters"));
    m_restoreButton->setFixedWidth(kExtensionsRestoreSize.width());
    fitButtonWidth(m_restoreButton, kProcessWidthFittingLanguage);
    QStringList labels;
    for (int c = 0; c < ColumnCount; ++c)
        labels << headerLabel(c);
    m_table->setHorizontalHeaderLabels(labels);
    for (int row = 0; row < m_table->rowCount(); ++row)
        retranslateRow(row);
    // Measured only now, when the headers, items and buttons have their new texts.
    fitColumnWidths();
    fitTableSize();
}

// Item texts are made again from the untranslated data, with the box's signals blocked so that a
// change of language publishes no list. The extension column is left out because its items are
// shown as they are stored.
void FileExtensionsWidget::retranslateRow(int row)
{
    if (QComboBox* delimiter = comboAt(row, DelimiterColumn)) {
        const QSignalBlocker block(delimiter);
        for (int i = 0; i < delimiter->count(); ++i) {
            const QString data = delimiter->itemData(i).toString();
            if (!data.isEmpty())
                delimiter->setItemText(i, delimiterToOptionText(data));
        }
    }
    const auto retext = [this, row](int column, const std::function<QString(const QString&)>& text) {
        QComboBox* combo = comboAt(row, column);
        if (!combo)
            return;
        const QSignalBlocker block(combo);
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, text(combo->itemData(i).toString()));
    };
    retext(LineEndingColumn, [](const QString& d) { return lineEndingData(lineEndingFromString(d), true); });
    retext(EncodingColumn, [](const QString& d) { return encodingToText(encodingFromString(d), true); });
    retext(ParsingColumn, [](const QString& d) { return parsingStandardToText(parsingStandardFromString(d), true); });
    if (QPushButton* button = buttonAt(row, DefaultColumn))
        button->setText(tr("Default"));
    if (QPushButton* button = buttonAt(row, ClearColumn))
        button->setText(tr("Clear"));
}
