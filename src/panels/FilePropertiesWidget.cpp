/*
 * Shows one table's file facts, view settings and load and save parameters, and reports the user's
 * changes as signals. setTableView takes a view and its model, and updateFromModel copies the
 * model into the controls with the panel's own signals blocked, so values just read are not
 * announced as changes. Load parameters are collected when Reload is clicked; save parameters go
 * out as they change, and setAsciiSeparatedSaveMode keeps the save delimiter, line ending and
 * parsing standard in step. Combo positions serve as indexes into m_encodings, m_lineEndings and
 * m_parsingStandards, so items and lists must keep the same order.
 */
#include "panels/FilePropertiesWidget.h"

#include "core/CountedText.h"
#include "core/FilePaths.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "model/TableModel.h"
#include "panels/FileExtensionsWidget.h"
#include "view/TableView.h"
#include "widgets/ColorUtils.h"
#include "widgets/InputDialog.h"
#include "widgets/QuestionBox.h"
#include "widgets/ToggleButton.h"
#include "widgets/ToggleButtonBase.h"
#include "widgets/WidthFitting.h"
#include "widgets/WrapAnywhereLabel.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// ASCII 0x1F. A save delimiter equal to it switches on the ASCII separated mode in
// onDelimiterSaveComboChanged.
const QChar kUnitSeparatorChar(0x1F);
constexpr int kComboWidth = 190;

// Captions in grid order: the ten of File Properties, then the four of each parameter group.
const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Name:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Folder Path:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Size:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "File Dimensions:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Read-Only:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Header Rows:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Header Columns:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Auto-Fit:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Max Size (px):"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "First Index:"),
};
// Shared by the load and the save group. The order has to match load_widgets and save_widgets in
// setupUi, because the row number picks both the caption and the control.
const char* const kParameterCaptions[] = {
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Delimiter:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Line Ending:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Encoding:"),
    QT_TRANSLATE_NOOP("FilePropertiesWidget", "Parsing Standard:"),
};

QFont pointFont(int weight, const QString& family = QString())
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Divides by the screen's scale and drops the fraction: at a scale of 1.5, 10 / 1.5 gives 6.
    // The lower bound is there because Qt refuses a point size of 0 or less.
    font.setPointSize(std::max(1, int(10 / screenScaleFactor())));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QString lineEndingValue(LineEndingType value, bool translate)
{
    return value == LineEndingType::RECORD_SEPARATOR ? lineEndingToShortText(value, false, translate)
                                                     : lineEndingToText(value, translate);
}

// Compares the values as strings, with case. With no match the combo box keeps its selection, and
// the caller is not told.
void selectValue(QComboBox* combo, const QString& value)
{
    const int index = combo->findData(value, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString currentValue(const QComboBox* combo)
{
    return combo->currentData().toString();
}

// The entry at a combo box position; null outside the list.
template <typename T>
const T* entryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

// A missing value gives position 0, so for an encoding that fillCombos does not offer, such as
// number 1, the combo boxes show their first item.
template <typename T>
int positionOf(const std::vector<T>& list, T value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? 0 : int(it - list.begin());
}

QComboBox* makeCombo(bool editable)
{
    auto* combo = new QComboBox;
    combo->setEditable(editable);
    // lineEdit() is null in a box that is not editable, so the completer can only be taken away
    // here.
    if (editable)
        combo->lineEdit()->setCompleter(nullptr);
    combo->setFixedSize(kComboWidth, 22);
    return combo;
}

QSpinBox* makeSpin(int minimum, int maximum)
{
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setFixedSize(50, 20);
    spin->setFont(pointFont(QFont::Normal));
    return spin;
}

QPushButton* makeButton(QSize size)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(size);
    button->setFont(QFont(QStringLiteral("Helvetica"), pointFont(QFont::Normal).pointSize()));
    return button;
}

QHBoxLayout* rowLayout(std::initializer_list<QWidget*> widgets, bool stretch)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    if (stretch)
        row->addStretch(1);
    return row;
}

} // namespace

FilePropertiesWidget::FilePropertiesWidget(QWidget* parent)
    : QScrollArea(parent)
{
    setupUi();
}

// The limit is where a unit ends, and the divisor grows by 1024 with each step. 1536 is below
// 1048576 and gives 1536 / 1024 = 1.5 KB; 5242880 passes the first limit, so the divisor becomes
// 1048576 and the result is 5.0 MB. Sizes from 2^40 bytes up are shown in TB, however large.
QString FilePropertiesWidget::sizeText(qint64 bytes)
{
    const double n = double(bytes);
    struct Unit
    {
        qint64 limit;
        const char* text;
    };
    // The texts are only marked for translation here and go through tr() at use. A static table is
    // built once, so translated texts would stay in the first language.
    static const Unit units[] = {{qint64(1) << 20, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 KB (%L2 bytes)")},
                                 {qint64(1) << 30, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 MB (%L2 bytes)")},
                                 {qint64(1) << 40, QT_TRANSLATE_NOOP("FilePropertiesWidget", "%L1 GB (%L2 bytes)")}};
    if (bytes < 1024)
        return tr("%L1 bytes").arg(bytes);
    double divisor = 1024.0;
    for (const Unit& unit : units) {
        if (bytes < unit.limit)
            return tr(unit.text).arg(n / divisor, 0, 'f', 1).arg(bytes);
        divisor *= 1024.0;
    }
    return tr("%L1 TB (%L2 bytes)").arg(n / double(qint64(1) << 40), 0, 'f', 1).arg(bytes);
}

// Gives an item's untranslated value, or the text where no value applies. The texts are compared
// because typing leaves the current index on the item chosen before. An item without data, such as
// one Qt adds when Enter is pressed, also gives its text.
QString FilePropertiesWidget::delimiterComboValue(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    // A typed text that is no item's text stands for itself.
    if (index >= 0 && combo->itemText(index) == combo->currentText()) {
        const QString value = combo->itemData(index).toString();
        if (!value.isEmpty())
            return value;
    }
    return combo->currentText();
}

// The order of the steps matters: fillCombos comes before the combo boxes are measured,
// retranslate before the captions are measured, and connectControls after the filling, so that
// building the panel runs none of the slots.
void FilePropertiesWidget::setupUi()
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAttribute(Qt::WA_TranslucentBackground);

    Controls& c = m_controls;
    m_container = new QWidget;
    auto* layout = new QVBoxLayout(m_container);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Only the labels are made here, without text. retranslate fills them by position: ten for the
    // properties, then four for each parameter group, 18 in all.
    for (const char* text : kCaptions) {
        Q_UNUSED(text);
        auto* caption = new QLabel;
        caption->setFont(pointFont(700));
        m_captions << caption;
    }
    auto valueLabel = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setFont(pointFont(QFont::Normal));
        label->setWordWrap(true);
        return label;
    };
    // A file name or a folder path may be one long word: it takes more lines, not more width.
    auto pathLabel = [](const QString& text) {
        auto* label = new WrapAnywhereLabel(text);
        label->setFont(pointFont(QFont::Normal));
        return label;
    };
    c.fileName = pathLabel(tr("(untitled)"));
    c.folder = pathLabel(QStringLiteral("-"));
    c.folder->setMaximumHeight(1000);
    c.folder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    c.size = valueLabel(QStringLiteral("-"));
    c.size->setFixedHeight(20);
    // The counted nouns of some languages take a second line in the panel's width.
    c.dimensions = valueLabel(QStringLiteral("-"));
    c.readOnly = new ToggleButton;
    c.headerRows = makeSpin(0, 100);
    c.headerCols = makeSpin(0, 100);
    c.headerRowsFrozen = new ToggleButton(tr("Frozen"));
    c.headerRowsHighlighted = new ToggleButton(tr("Highlighted"));
    c.headerColsFrozen = new ToggleButton(tr("Frozen"));
    c.headerColsHighlighted = new ToggleButton(tr("Highlighted"));
    c.autoFitRows = new ToggleButton(tr("Rows"));
    c.autoFitCols = new ToggleButton(tr("Columns"));
    c.maxRowHeight = makeSpin(1, 10000);
    c.maxColWidth = makeSpin(1, 10000);
    c.firstRow = makeSpin(-1000, 1000);
    c.firstCol = makeSpin(-1000, 1000);
    // Row and Column in turn, twice: the first pair follows the maximum sizes, the second the
    // first indexes.
    for (int i = 0; i < 4; ++i) {
        auto* label = valueLabel(QString());
        label->setWordWrap(false);
        m_rowColumnLabels << label;
    }
    c.rename = makeButton({55, 20});
    c.move = makeButton({55, 20});

    auto* properties = new QGroupBox;
    auto* grid = new QGridLayout(properties);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignLeft);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    // One layout for each entry of kCaptions, in the same order, because the row number also picks
    // the caption.
    const QList<QLayout*> rows{
        rowLayout({c.fileName, c.rename}, false),
        rowLayout({c.folder, c.move}, false),
        rowLayout({c.size}, false),
        rowLayout({c.dimensions}, false),
        rowLayout({c.readOnly}, true),
        rowLayout({c.headerRows, c.headerRowsFrozen, c.headerRowsHighlighted}, true),
        rowLayout({c.headerCols, c.headerColsFrozen, c.headerColsHighlighted}, true),
        rowLayout({c.autoFitRows, c.autoFitCols}, true),
        rowLayout({c.maxRowHeight, m_rowColumnLabels[0], c.maxColWidth, m_rowColumnLabels[1]}, true),
        rowLayout({c.firstRow, m_rowColumnLabels[2], c.firstCol, m_rowColumnLabels[3]}, true),
    };
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(m_captions[row], row, 0);
        grid->addLayout(rows[row], row, 1);
    }
    m_groups << properties;

    c.loadDelimiter = makeCombo(true);
    c.loadEncoding = makeCombo(false);
    c.loadParsing = makeCombo(false);
    c.loadLineEndingNote = new QLabel;
    c.loadLineEndingNote->setWordWrap(true);
    c.loadLineEndingNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.loadLineEndingNote->setFont(pointFont(QFont::Normal));
    c.saveDelimiter = makeCombo(true);
    c.saveLineEnding = makeCombo(false);
    c.saveEncoding = makeCombo(false);
    c.saveParsing = makeCombo(false);
    c.reload = makeButton({kComboWidth, 25});
    c.save = makeButton({kComboWidth, 25});
    // A click on these buttons does not take the focus from a delimiter box, so the FocusOut check
    // in eventFilter does not run first. onReloadFileButtonClicked therefore checks the load
    // delimiter itself.
    for (QPushButton* button : {c.reload, c.save})
        button->setFocusPolicy(Qt::NoFocus);
    fillCombos();

    // The column takes the widest size hint among the boxes, but at least 190. The hints depend on
    // the items, so this has to follow fillCombos.
    int column_width = kComboWidth;
    for (QComboBox* combo : {c.loadDelimiter, c.loadEncoding, c.loadParsing, c.saveDelimiter, c.saveLineEnding,
                             c.saveEncoding, c.saveParsing})
        column_width = std::max(column_width, combo->sizeHint().width());
    c.loadLineEndingNote->setFixedWidth(column_width);

    const QList<QWidget*> load_widgets{c.loadDelimiter, c.loadLineEndingNote, c.loadEncoding, c.loadParsing, c.reload};
    const QList<QWidget*> save_widgets{c.saveDelimiter, c.saveLineEnding, c.saveEncoding, c.saveParsing, c.save};
    QList<QGridLayout*> parameter_grids;
    // Both groups have the same shape: four captioned rows, then a button in the second column. In
    // the load group a note stands where the save group has its line ending box.
    for (const QList<QWidget*>& widgets : {load_widgets, save_widgets}) {
        auto* box = new QGroupBox;
        auto* box_grid = new QGridLayout(box);
        box_grid->setContentsMargins(6, 6, 6, 6);
        box_grid->setSpacing(6);
        box_grid->setAlignment(Qt::AlignLeft);
        box_grid->setSizeConstraint(QLayout::SetMinimumSize);
        for (int row = 0; row < 4; ++row) {
            auto* caption = new QLabel;
            caption->setFont(pointFont(700));
            m_captions << caption;
            box_grid->addWidget(caption, row, 0);
            box_grid->addWidget(widgets[row], row, 1, Qt::AlignHCenter);
        }
        box_grid->addWidget(widgets[4], 4, 1, Qt::AlignHCenter);
        box_grid->setColumnMinimumWidth(1, column_width);
        parameter_grids << box_grid;
        m_groups << box;
    }

    for (QGroupBox* box : m_groups) {
        box->setFlat(true);
        box->setAlignment(Qt::AlignHCenter);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    setWidget(m_container);

    // The captions and buttons are empty until this call, so the widths below can only be measured
    // after it.
    retranslate();
    // Both parameter groups start their combo column where the widest caption ends.
    int caption_width = 0;
    // Starts at index 10, past the captions of File Properties, which keep a width of their own.
    for (int i = int(std::size(kCaptions)); i < m_captions.size(); ++i)
        caption_width = std::max(caption_width, m_captions[i]->sizeHint().width());
    for (QGridLayout* box_grid : parameter_grids)
        box_grid->setColumnMinimumWidth(0, caption_width);
    equalizeButtonWidths({c.rename, c.move}, kProcessWidthFittingLanguage);
    fitGroupBoxWidth(m_groups[0], m_groups[0]->layout(), {}, kProcessWidthFittingLanguage);
    fitGroupBoxWidth(m_groups[1], m_groups[1]->layout(), {}, kProcessWidthFittingLanguage);
    fitGroupBoxWidth(m_groups[2], m_groups[2]->layout(), {}, kProcessWidthFittingLanguage);

    // The page needs no such call: setWidget has already made this scroll area its event filter,
    // which is how eventFilter gets to see m_container.
    c.loadDelimiter->installEventFilter(this);
    c.saveDelimiter->installEventFilter(this);
    connectControls();
    setOnDiskControlsEnabled(false);
    // The call above has just written (unsaved), the name for a table without a file. With no
    // table attached at all the name is (untitled).
    c.fileName->setText(tr("(untitled)"));
}

// Lists and items are filled in the same order, because entryAt later takes a combo position as an
// index. The encodings are 5 + 28 + 5 = 38 numbers: position 4 is encoding 8, position 5 is 11,
// and position 33 is 40, ahead of 39. A change to one side alone would make the slots report the
// wrong encoding.
void FilePropertiesWidget::fillCombos()
{
    Controls& c = m_controls;
    for (int e : {0, 2, 3, 7, 8})
        m_encodings.push_back(EncodingType(e));
    for (int e = 11; e <= 38; ++e)
        m_encodings.push_back(EncodingType(e));
    for (int e : {40, 39, 41, 42, 43})
        m_encodings.push_back(EncodingType(e));
    m_lineEndings = {LineEndingType::CRLF, LineEndingType::LF, LineEndingType::RECORD_SEPARATOR};
    for (int p = 0; p <= 4; ++p)
        m_parsingStandards.push_back(ParsingStandard(p));

    for (const QString& value : delimiterOptions(true))
        c.loadDelimiter->addItem(delimiterToOptionText(value), value);
    for (const QString& value : delimiterOptions(false))
        c.saveDelimiter->addItem(delimiterToOptionText(value), value);
    for (QComboBox* combo : {c.loadEncoding, c.saveEncoding}) {
        for (EncodingType encoding : m_encodings)
            combo->addItem(encodingToText(encoding, true), encodingToText(encoding, false));
    }
    for (LineEndingType ending : m_lineEndings)
        c.saveLineEnding->addItem(lineEndingValue(ending, true), lineEndingValue(ending, false));
    for (QComboBox* combo : {c.loadParsing, c.saveParsing}) {
        for (ParsingStandard standard : m_parsingStandards)
            combo->addItem(parsingStandardToText(standard, true), parsingStandardToText(standard, false));
    }
}

// The spin boxes and all toggles but the read-only one are wired straight to the panel's signals,
// so blocking the panel silences them. The read-only switch and the save boxes go through slots,
// which convert the value or act on it further. The load boxes are not connected here; they are
// read on Reload.
void FilePropertiesWidget::connectControls()
{
    const Controls& c = m_controls;
    connect(c.readOnly, &ToggleButton::toggled, this, &FilePropertiesWidget::onReadOnlyChanged);
    const auto spin = [this](QSpinBox* box, void (FilePropertiesWidget::*signal)(int)) {
        connect(box, &QSpinBox::valueChanged, this, signal);
    };
    spin(c.headerRows, &FilePropertiesWidget::numHeaderRowsChangedSignal);
    spin(c.headerCols, &FilePropertiesWidget::numHeaderColsChangedSignal);
    spin(c.maxRowHeight, &FilePropertiesWidget::maxRowSizeSignal);
    spin(c.maxColWidth, &FilePropertiesWidget::maxColSizeSignal);
    spin(c.firstRow, &FilePropertiesWidget::firstRowIndexSignal);
    spin(c.firstCol, &FilePropertiesWidget::firstColIndexSignal);
    const auto toggle = [this](ToggleButton* button, void (FilePropertiesWidget::*signal)(bool)) {
        connect(button, &ToggleButton::toggled, this, signal);
    };
    toggle(c.headerRowsFrozen, &FilePropertiesWidget::headerRowsFrozenChangedSignal);
    toggle(c.headerColsFrozen, &FilePropertiesWidget::headerColsFrozenChangedSignal);
    toggle(c.headerRowsHighlighted, &FilePropertiesWidget::headerRowsHighlightedChangedSignal);
    toggle(c.headerColsHighlighted, &FilePropertiesWidget::headerColsHighlightedChangedSignal);
    toggle(c.autoFitRows, &FilePropertiesWidget::autoFitRowsSignal);
    toggle(c.autoFitCols, &FilePropertiesWidget::autoFitColsSignal);
    // The text is watched, not the index, because a typed delimiter leaves the current index as it
    // is.
    connect(c.saveDelimiter, &QComboBox::currentTextChanged, this, &FilePropertiesWidget::onDelimiterSaveComboChanged);
    connect(c.saveEncoding, &QComboBox::currentIndexChanged, this, &FilePropertiesWidget::onEncodingSaveComboChanged);
    connect(c.saveLineEnding, &QComboBox::currentIndexChanged, this,
            &FilePropertiesWidget::onLineEndingSaveComboChanged);
    connect(c.saveParsing, &QComboBox::currentIndexChanged, this,
            &FilePropertiesWidget::onParsingStandardSaveComboChanged);
    connect(c.rename, &QPushButton::clicked, this, &FilePropertiesWidget::onRenameFileButtonClicked);
    connect(c.move, &QPushButton::clicked, this, &FilePropertiesWidget::moveFileSignal);
    connect(c.reload, &QPushButton::clicked, this, &FilePropertiesWidget::onReloadFileButtonClicked);
    connect(c.save, &QPushButton::clicked, this, &FilePropertiesWidget::saveFileSignal);
}

void FilePropertiesWidget::retranslate()
{
    if (m_captions.isEmpty())
        return;
    const Controls& c = m_controls;
    for (int i = 0; i < m_captions.size(); ++i) {
        const int count = int(std::size(kCaptions));
        // Past the property captions the index runs twice over the four shared ones: caption 15
        // gives (15 - 10) % 4 = 1, which is Line Ending.
        m_captions[i]->setText(i < count ? tr(kCaptions[i]) : tr(kParameterCaptions[(i - count) % 4]));
    }
    m_groups[0]->setTitle(tr("File Properties"));
    m_groups[1]->setTitle(tr("Load Parameters"));
    m_groups[2]->setTitle(tr("Save Parameters"));
    c.headerRowsFrozen->setText(tr("Frozen"));
    c.headerColsFrozen->setText(tr("Frozen"));
    c.headerRowsHighlighted->setText(tr("Highlighted"));
    c.headerColsHighlighted->setText(tr("Highlighted"));
    c.autoFitRows->setText(tr("Rows"));
    c.autoFitCols->setText(tr("Columns"));
    for (int i = 0; i < m_rowColumnLabels.size(); ++i)
        m_rowColumnLabels[i]->setText(i % 2 == 0 ? tr("Row") : tr("Column"));
    c.rename->setText(tr("Rename"));
    c.move->setText(tr("Move"));
    c.reload->setText(tr("Reload File"));
    c.save->setText(tr("Save File"));
    c.loadLineEndingNote->setText(tr("(Can load with any line ending.)"));

    // Item texts follow their untranslated values; nothing is emitted meanwhile.
    const auto retext = [](QComboBox* combo, const std::function<QString(const QString&)>& text) {
        const QSignalBlocker blocker(combo);
        // Setting the text of the current item also overwrites the edit field. A typed delimiter
        // that is no item's text is therefore noted here and put back after the loop.
        const QString typed = combo->currentText();
        const bool was_item = combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == typed;
        for (int i = 0; i < combo->count(); ++i) {
            const QString value = combo->itemData(i).toString();
            if (!value.isEmpty())
                combo->setItemText(i, text(value));
        }
        if (combo->isEditable() && !was_item)
            combo->setEditText(typed);
    };
    for (QComboBox* combo : {c.loadDelimiter, c.saveDelimiter})
        retext(combo, [](const QString& value) { return delimiterToOptionText(value); });
    for (QComboBox* combo : {c.loadEncoding, c.saveEncoding})
        retext(combo, [](const QString& value) { return encodingToText(encodingFromString(value), true); });
    // Finds the ending whose untranslated form is the item's value. A value that fits none is
    // shown as it is.
    retext(c.saveLineEnding, [this](const QString& value) {
        for (LineEndingType ending : m_lineEndings)
            if (lineEndingValue(ending, false) == value)
                return lineEndingValue(ending, true);
        return value;
    });
    for (QComboBox* combo : {c.loadParsing, c.saveParsing})
        retext(combo, [](const QString& value) { return parsingStandardToText(parsingStandardFromString(value), true); });
    // The size and dimension texts contain translated words, so they are made again from the
    // model. This also sets the load and save boxes back to the model's values.
    if (m_model)
        updateFromModel();
}

void FilePropertiesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

void FilePropertiesWidget::paintEvent(QPaintEvent* event)
{
    QScrollArea::paintEvent(event);
    QStyleOption option;
    option.initFrom(viewport());
    // A scroll area's paint events are for its viewport, so the painter has to open there and not
    // on the panel. PE_Widget lets the style, including a style sheet, draw the background.
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, viewport());
}

// A null view is ignored, and the view attached before stays in place.
void FilePropertiesWidget::setTableView(TableView* view)
{
    if (!view)
        return;
    // Without this, the end of the former view would run onViewDestroyed and detach the new one.
    // It also keeps a second call with the same view from connecting twice.
    if (m_view)
        disconnect(m_view, &QObject::destroyed, this, nullptr);
    m_view = view;
    m_model = view->tableModel();
    connect(view, &QObject::destroyed, this, &FilePropertiesWidget::onViewDestroyed);
    updateFromModel();
}

// The horizontal bar is switched off, so a panel narrower than its page would cut off controls
// with no way to reach them. The vertical bar is counted even while hidden, so there is room for
// it when it appears.
QSize FilePropertiesWidget::minimumSizeHint() const
{
    const QSize base = QScrollArea::minimumSizeHint();
    const int width = m_container->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return QSize(std::max(base.width(), width), base.height());
}

TableView* FilePropertiesWidget::tableView() const
{
    return m_view;
}

// Both pointers are cleared together. The slots that use m_model test it first, so after this they
// skip the model or fall back to an empty value.
void FilePropertiesWidget::onViewDestroyed()
{
    m_view = nullptr;
    m_model = nullptr;
    showUntitled(tr("(untitled)"));
}

// The two flags act separately: FileOpen switches the whole panel, FileOnDisk only the controls
// that need an existing file. A context without FileOnDisk also replaces the file name with
// (unsaved) and the folder, size and dimensions with dashes.
void FilePropertiesWidget::setContext(Context context)
{
    m_context = context;
    setOnDiskControlsEnabled((context & FileOnDisk) != 0);
    setEnabled((context & FileOpen) != 0);
}

void FilePropertiesWidget::updateFromModel()
{
    if (!m_model)
        return;
    const Controls& c = m_controls;
    updateFileInfo();
    {
        // Blocks what the panel emits, not what its controls emit. onReadOnlyChanged still runs
        // when the switch changes, and so do the save slots in the second block below, but the
        // signals they send reach no one.
        const QSignalBlocker blocker(this);
        c.readOnly->setChecked(m_model->isReadOnly());
        c.headerRows->setValue(m_model->num_header_rows);
        c.headerCols->setValue(m_model->num_header_cols);
        c.headerRowsFrozen->setChecked(m_view && m_view->freezeHeaderRows());
        c.headerColsFrozen->setChecked(m_view && m_view->freezeHeaderCols());
        c.headerRowsHighlighted->setChecked(m_model->highlight_header_rows);
        c.headerColsHighlighted->setChecked(m_model->highlight_header_cols);
        c.autoFitRows->setChecked(m_model->auto_fit_row_height);
        c.autoFitCols->setChecked(m_model->auto_fit_col_width);
        c.maxRowHeight->setValue(m_model->max_row_height_auto_fit);
        c.maxColWidth->setValue(m_model->max_col_width_auto_fit);
        c.firstRow->setValue(m_model->first_row_index);
        c.firstCol->setValue(m_model->first_col_index);
    }
    updateDelimiterCombos();
    {
        const QSignalBlocker blocker(this);
        selectValue(c.saveLineEnding, lineEndingValue(m_model->getLineEnding(), false));
        // The model has a single encoding and a single parsing standard, so the load and save
        // boxes start out alike. Only the delimiter has separate values for loading and saving.
        const int encoding = positionOf(m_encodings, m_model->getEncoding());
        c.loadEncoding->setCurrentIndex(encoding);
        c.saveEncoding->setCurrentIndex(encoding);
        const int parsing = positionOf(m_parsingStandards, m_model->getParsingStandard());
        c.loadParsing->setCurrentIndex(parsing);
        c.saveParsing->setCurrentIndex(parsing);
    }
    m_container->adjustSize();
}

void FilePropertiesWidget::updateFileInfo()
{
    const QSignalBlocker blocker(this);
    const QString path = m_model ? m_model->getFilePath() : QString();
    // Covers both a missing model and a table without a file, so m_model is known to be set after
    // this test.
    if (path.isEmpty()) {
        setOnDiskControlsEnabled(false);
        return;
    }
    setOnDiskControlsEnabled(true);
    const FilePathParts parts = splitFilePath(path);
    const Controls& c = m_controls;
    // Where splitFilePath gives no name or no folder, QFileInfo's reading of the same path is
    // shown.
    c.fileName->setText(parts.fileName.isEmpty() ? QFileInfo(path).fileName() : parts.fileName);
    c.folder->setText(parts.folderPath.isEmpty() ? QFileInfo(path).absolutePath() : parts.folderPath);
    c.size->setText(sizeText(QFileInfo(path).size()));
    // Rows and columns are worded separately because each noun needs the plural form for its own
    // number.
    c.dimensions->setText(tr("%1 x %2").arg(
        countedText("FilePropertiesWidget", QT_TRANSLATE_N_NOOP("FilePropertiesWidget", "%Ln row(s)"),
                    m_model->numLoadedRows()),
        countedText("FilePropertiesWidget", QT_TRANSLATE_N_NOOP("FilePropertiesWidget", "%Ln column(s)"),
                    m_model->numLoadedCols())));
}

void FilePropertiesWidget::showUntitled(const QString& file_name)
{
    const Controls& c = m_controls;
    c.fileName->setText(file_name);
    for (QLabel* label : {c.folder, c.size, c.dimensions})
        label->setText(QStringLiteral("-"));
}

void FilePropertiesWidget::setOnDiskControlsEnabled(bool on_disk)
{
    const Controls& c = m_controls;
    // The save group is not in this list, so a table without a file keeps its save parameters and
    // its Save button.
    for (QWidget* widget : std::initializer_list<QWidget*>{c.rename, c.move, c.loadDelimiter, c.loadEncoding,
                                                           c.loadParsing, c.reload})
        widget->setEnabled(on_disk);
    if (!on_disk)
        showUntitled(tr("(unsaved)"));
    m_container->adjustSize();
}

// Needs m_model to be set; updateFromModel has tested it before the call.
void FilePropertiesWidget::updateDelimiterCombos()
{
    const QSignalBlocker blocker(this);
    const auto shortForm = [this](const QString& text) {
        if (isAutoDelimiterText(text))
            return resolveAutoDelimiter(text, m_model->getFilePath());
        QString out;
        delimiterToShortTextChecked(text, &out);
        return out;
    };
    const QString load = m_model->getDelimiter();
    const QString save = m_model->getSaveDelimiter();
    // An empty delimiter is no delimiter at all.
    const auto select = [&](QComboBox* combo, const QString& text) {
        const QString shown = text.isEmpty() ? QStringLiteral("(none)") : text;
        // Two tries: the model's text as it is, then its short form, with an automatic delimiter
        // resolved from the file's path. If the second finds no item either, setDelimiterComboBox
        // leaves that form in the edit field.
        if (!FileExtensionsWidget::setDelimiterComboBox(combo, shown))
            FileExtensionsWidget::setDelimiterComboBox(combo, shortForm(text));
    };
    select(m_controls.loadDelimiter, load);
    select(m_controls.saveDelimiter, save);
}

bool FilePropertiesWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The rows' layout asks the scroll area alone; the panel learns that the page needs another
    // width only from the page (a font taken after the page was shown widens its captions).
    if (watched == m_container && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && (combo == m_controls.loadDelimiter || combo == m_controls.saveDelimiter)) {
        // Each delimiter box has its own remembered value, noted when the box gets the focus. With
        // a comma at FocusIn and a text the parser rejects at FocusOut, the message appears and
        // the comma comes back. For the load box this is the only check before Reload, since its
        // changes are connected to no slot.
        QString& remembered = combo == m_controls.loadDelimiter ? m_loadDelimiter : m_saveDelimiter;
        if (event->type() == QEvent::FocusIn) {
            remembered = delimiterFromOptionText(delimiterComboValue(combo));
        } else if (event->type() == QEvent::FocusOut) {
            QString parsed;
            if (!parseDelimiterText(delimiterFromOptionText(delimiterComboValue(combo)), &parsed)) {
                showDelimiterError();
                restoreDelimiter(combo, remembered);
            }
        }
    }
    // The base class still has to see the event, because QScrollArea follows its page's resizing
    // through this same filter.
    return QScrollArea::eventFilter(watched, event);
}

// Signals are blocked so that putting the old value back does not run onDelimiterSaveComboChanged,
// which would parse the text again and could show the message a second time. A remembered value
// that was typed has no item and goes back as text.
void FilePropertiesWidget::restoreDelimiter(QComboBox* combo, const QString& remembered)
{
    const QSignalBlocker blocker(combo);
    const int index = combo->findData(remembered, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        combo->setEditText(combo->itemText(index));
    } else {
        FileExtensionsWidget::setDelimiterComboBox(combo, remembered);
    }
}

void FilePropertiesWidget::showDelimiterError()
{
    showRichMessage(this, tr("The delimiter is limited to one ASCII character.<br>You can select <strong>(auto)</strong>, "
                             "<strong>tab</strong>, <strong>space</strong>, or <strong>(none)</strong>."));
}

void FilePropertiesWidget::onReadOnlyChanged(bool enabled)
{
    // Sent first, so that a directly connected receiver has accepted or refused the change before
    // the model is asked below.
    emit readOnlyChangedSignal(enabled);
    // Shows what the table took, without asking again.
    if (m_model) {
        const QSignalBlocker blocker(m_controls.readOnly->switchButton());
        m_controls.readOnly->switchButton()->setChecked(m_model->isReadOnly());
    }
}

// Runs for each key typed in the save box as well as for a chosen item. An accepted text is sent
// on in its parsed form; a rejected one brings the message and the value that eventFilter noted
// when the box got the focus.
void FilePropertiesWidget::onDelimiterSaveComboChanged(QString delimiter)
{
    QString parsed;
    if (parseDelimiterText(delimiterFromOptionText(delimiter), &parsed)) {
        emit delimiterSaveChangedSignal(parsed);
        // Called for ordinary delimiters too. The false then takes the line ending and the parsing
        // standard off their ASCII separated values.
        setAsciiSeparatedSaveMode(parsed == QString(kUnitSeparatorChar));
        return;
    }
    showDelimiterError();
    restoreDelimiter(m_controls.saveDelimiter, m_saveDelimiter);
}

void FilePropertiesWidget::onEncodingSaveComboChanged(int index)
{
    // An index of -1, which a combo box reports when nothing is selected, gives null here and
    // sends nothing.
    if (const EncodingType* encoding = entryAt(m_encodings, index))
        emit encodingSavedChangedSignal(*encoding);
}

void FilePropertiesWidget::onLineEndingSaveComboChanged(int index)
{
    if (const LineEndingType* ending = entryAt(m_lineEndings, index)) {
        // The user's own choice is announced before the coupling, so receivers hear of it first
        // and of the coupled changes after it.
        emit lineEndingSaveChangedSignal(*ending);
        setAsciiSeparatedSaveMode(*ending == LineEndingType::RECORD_SEPARATOR);
    }
}

void FilePropertiesWidget::onParsingStandardSaveComboChanged(int index)
{
    if (const ParsingStandard* standard = entryAt(m_parsingStandards, index)) {
        emit parsingStandardSaveChangedSignal(*standard);
        setAsciiSeparatedSaveMode(*standard == ParsingStandard::ASCII_SEPARATED_VALUES);
    }
}

// Puts the save delimiter, line ending and parsing standard on their ASCII separated values
// together, or takes them off together. When the user picks the record separator, the first step
// selects the unit separator; that box's slot calls back with true and selects the parsing
// standard, whose own call finds nothing left to change.
void FilePropertiesWidget::setAsciiSeparatedSaveMode(bool on)
{
    // Each change runs its slot, which couples again; the values settle after one pass.
    const Controls& c = m_controls;
    const QString unit = QStringLiteral("Unit Separator");
    const QString record = lineEndingValue(LineEndingType::RECORD_SEPARATOR, false);
    const QString ascii = parsingStandardToText(ParsingStandard::ASCII_SEPARATED_VALUES, false);
    if (on) {
        selectValue(c.saveDelimiter, unit);
        selectValue(c.saveLineEnding, record);
        selectValue(c.saveParsing, ascii);
        return;
    }
    // Switching off touches only the boxes that still hold an ASCII separated value, so one the
    // user has just set to something else keeps its choice.
    if (delimiterComboValue(c.saveDelimiter) == unit) {
        if (c.saveDelimiter->findData(QStringLiteral(",")) >= 0)
            selectValue(c.saveDelimiter, QStringLiteral(","));
        else
            FileExtensionsWidget::setDelimiterComboBox(c.saveDelimiter, QStringLiteral(","));
    }
    if (currentValue(c.saveLineEnding) == record) {
        // The file's own ending, unless that is the record separator being left.
        QStringList choices;
        if (m_model && m_model->getLineEnding() != LineEndingType::RECORD_SEPARATOR)
            choices << lineEndingValue(m_model->getLineEnding(), false);
        choices << lineEndingValue(LineEndingType::CRLF, false) << lineEndingValue(LineEndingType::LF, false);
        // The first ending the box offers wins. A file with LF endings goes back to LF; one that
        // itself uses the record separator, or a panel without a model, gets CRLF.
        for (const QString& choice : choices) {
            if (c.saveLineEnding->findData(choice) >= 0) {
                selectValue(c.saveLineEnding, choice);
                break;
            }
        }
    }
    if (currentValue(c.saveParsing) == ascii)
        selectValue(c.saveParsing, parsingStandardToText(ParsingStandard::RFC_4180, false));
}

// Gathers the load boxes, which have reported nothing so far, into one signal. The panel's own
// controls are not changed here.
void FilePropertiesWidget::onReloadFileButtonClicked()
{
    const Controls& c = m_controls;
    const QString value = delimiterFromOptionText(delimiterComboValue(c.loadDelimiter));
    QString delimiter;
    bool valid = false;
    if (isAutoDelimiterText(value)) {
        // An automatic delimiter is resolved from the file's path before it is sent, so the
        // receiver gets the result and not the option's name. Without a model there is no path,
        // and the delimiter is sent empty.
        delimiter = m_model ? resolveAutoDelimiter(value, m_model->getFilePath()) : QString();
        valid = true;
    } else {
        valid = parseDelimiterText(value, &delimiter);
    }
    if (!valid) {
        showDelimiterError();
        return;
    }
    const EncodingType* encoding = entryAt(m_encodings, c.loadEncoding->currentIndex());
    const ParsingStandard* parsing = entryAt(m_parsingStandards, c.loadParsing->currentIndex());
    // With no item selected, the first encoding and the first parsing standard are sent.
    // fillCombos has put entries in both lists, so front() has something to return.
    emit reloadFileSignal(delimiter, encoding ? *encoding : m_encodings.front(),
                          parsing ? *parsing : m_parsingStandards.front());
}

// Asks until there is a usable name or the user gives up, then only announces the new path; the
// rename itself is left to whoever receives renameFileSignal. Each round reads the path from the
// model again, so the dialog opens with the file's current name and not with the one just turned
// down.
void FilePropertiesWidget::onRenameFileButtonClicked()
{
    if (!m_model)
        return;
    for (;;) {
        const FilePathParts parts = splitFilePath(m_model->getFilePath());
        const QFileInfo current(m_model->getFilePath());
        InputDialog dialog(this);
        dialog.setWindowTitle(tr("Rename File"));
        dialog.setLabelText(tr("New file name:"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(current.fileName());
        // The dialog runs its own event loop, in which the view can be destroyed and
        // onViewDestroyed can clear m_model. The pointer tested at the top must therefore be
        // tested again.
        if (dialog.exec() != QDialog::Accepted || !m_model)
            return;
        const QString name = dialog.textValue();
        const QString folder = parts.folderPath.isEmpty() ? current.absolutePath() : parts.folderPath;
        const QString path = QDir(folder).filePath(name);
        // Comes before the existence test, since an unchanged name is the file itself and would
        // bring up the overwrite question.
        if (name == current.fileName())
            return;
        // For an empty name QDir::filePath gives the folder, which exists, so without this test
        // the user would be asked about overwriting it.
        if (name.isEmpty()) {
            showMessage(this, tr("File name cannot be empty."));
            continue;
        }
        if (QFileInfo::exists(path)) {
            // An answer of 0 goes on with the rename, 1 asks for another name, and any other value
            // gives up.
            const int answer = askOverwrite(this);
            if (answer == 1)
                continue;
            if (answer != 0)
                return;
            // The window's rename replaces the existing file only once the rename succeeds.
        }
        emit renameFileSignal(path);
        return;
    }
}
