// The split window's controls: layout, defaults, the rules by which they enable and fill each
// other, the column picker, and keys, focus and clicks.
#include "filetools/SplitFileWindow.h"

#include "core/NumberUtils.h"
#include "core/OptionLists.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "filetools/SplitFileExecutor.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/TableView.h"
#include "widgets/ParameterChoices.h"
#include "widgets/ToggleButton.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/TranslatedTexts.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each control's text is its source text read in the language in effect, set at build and again
// at a change of language.
template <typename Control>
Control* translatedText(TranslatedTexts& texts, Control* control, const char* source)
{
    // The lambda keeps the plain control pointer and the source pointer, so the control must live
    // as long as the entry can be run again, and source must be a string literal or other lasting
    // text.
    texts.add([control, source] { control->setText(SplitFileWindow::tr(source)); });
    return control;
}

// A group box takes its text through setTitle and has no setText, so it cannot go through
// translatedText and registers its own entry.
QGroupBox* translatedGroup(TranslatedTexts& texts, const char* title)
{
    auto* box = new QGroupBox;
    texts.add([box, title] { box->setTitle(SplitFileWindow::tr(title)); });
    return box;
}

QLabel* splitLabel(TranslatedTexts& texts, const char* source)
{
    auto* label = new QLabel;
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return translatedText(texts, label, source);
}

// Makes two sizes of flat button. The compact one sits beside a field at a fixed height of 24. The
// other grows with its text: a text 60 pixels wide gives 88, raised to the minimum of 100, while
// one of 90 gives 118.
QPushButton* splitFlatButton(TranslatedTexts& texts, const char* source, bool compact)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    if (compact) {
        button->setObjectName(QStringLiteral("compact_button"));
        button->setFixedHeight(24);
    }
    // At the English width, wider where the translation needs it.
    texts.add([button, source, compact] {
        const QString text = SplitFileWindow::tr(source);
        button->setText(text);
        if (compact) {
            // The width goes back to 78 before it is fitted, so that a button widened for a long
            // translation can become narrow again when the language changes.
            button->setFixedWidth(78);
            fitButtonWidth(button, kProcessWidthFittingLanguage);
        } else {
            const int width = button->fontMetrics().horizontalAdvance(text) + 28;
            button->setMinimumSize(std::max(width, 100), 30);
        }
    });
    return button;
}

// A radio button whose text the caller sets where source is null.
QRadioButton* splitRadio(TranslatedTexts& texts, QButtonGroup* group, const char* source, int id,
                         const QString& objectName = QString())
{
    auto* radio = new QRadioButton;
    if (!objectName.isEmpty())
        radio->setObjectName(objectName);
    // The id is what the rules read back through checkedId, and for some groups it is also a page
    // index. It does not have to follow the order on screen, so a radio can be moved in the layout
    // but its id must stay.
    group->addButton(radio, id);
    return source ? translatedText(texts, radio, source) : radio;
}

// A grid of radio buttons with value boxes: margins 0, spacing 8 by 6, column 2 stretching.
QGridLayout* splitValueGrid(int vertical_spacing, int min_value_width)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(vertical_spacing);
    grid->setColumnMinimumWidth(1, min_value_width);
    // The value boxes go in column 1, and the empty column 2 takes the spare width, so the boxes
    // stay next to their radio buttons when the window is widened.
    grid->setColumnStretch(2, 1);
    return grid;
}

QSpinBox* splitSpinBox(int lo, int hi, int value, int width)
{
    auto* box = new QSpinBox;
    // The range has to come before the value: a new QSpinBox runs from 0 to 99 and would cut a
    // start value such as 1000 down to 99.
    box->setRange(lo, hi);
    box->setValue(value);
    box->setFixedWidth(width);
    return box;
}

// Wraps a layout in a widget of its own, with 20 pixels of indent under the radio button it
// belongs to. The wrapper also lets a whole block of choices be hidden with one setVisible call,
// as applyGroupKindVisibility does. The widget takes ownership of the layout.
QWidget* splitIndented(QLayout* layout)
{
    auto* widget = new QWidget;
    layout->setContentsMargins(20, 0, 0, 0);
    widget->setLayout(layout);
    return widget;
}

// A computed value inside a spin box's range, before it becomes an int.
int clampedToBox(double value, const QSpinBox* box)
{
    // NaN passes through std::clamp unchanged, and turning it into an int is undefined, so it is
    // caught first and becomes the box's minimum.
    if (std::isnan(value))
        return box->minimum();
    // The clamp is done on doubles because converting a double that does not fit an int is
    // undefined. The conversion cuts off decimals, so callers round up or to the nearest whole
    // number beforehand.
    return int(std::clamp(value, double(box->minimum()), double(box->maximum())));
}

// The same guard for boxes with decimals. The box then rounds to its own number of decimals, so
// 3.3333 put into a box with two decimals reads back as 3.33.
double clampedToDoubleBox(double value, const QDoubleSpinBox* box)
{
    if (std::isnan(value))
        return box->minimum();
    return std::clamp(value, box->minimum(), box->maximum());
}

} // namespace

// Lays out the window from top to bottom: a scrolling part with the Rows and Columns groups and
// the options, then a fixed row with Cancel and Split. It sets the default choices, while the
// rules that tie the controls together are connected in connectControls, which needs the pointers
// filled in here and by the page builders.
void SplitFileWindow::buildControls()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(10);
    // Scrolls up and down only; the window is as wide as the controls' texts need.
    auto* scroll = new VerticalScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    main->addWidget(scroll, 1);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(10);

    // Rows and columns.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(12);
    m_rowsGroup = translatedGroup(m_texts, QT_TR_NOOP("Rows"));
    m_rowsGroup->setObjectName(QStringLiteral("split_rows_group"));
    // The check mark on the group says whether rows are split at all, and an unchecked group box
    // disables everything inside it. Rows start on and Columns off, so the window opens set for a
    // split by rows.
    m_rowsGroup->setCheckable(true);
    m_rowsGroup->setChecked(true);
    auto* rowsLayout = new QVBoxLayout(m_rowsGroup);
    rowsLayout->setSpacing(4);
    m_rowsMode = new QButtonGroup(this);
    m_rowsMode->setObjectName(QStringLiteral("rows_mode"));
    rowsLayout->addWidget(
        splitRadio(m_texts, m_rowsMode, QT_TR_NOOP("Equal Split"), 0, QStringLiteral("rows_mode_equal_radio")));
    rowsLayout->addWidget(
        splitRadio(m_texts, m_rowsMode, QT_TR_NOOP("Explicit Ranges"), 2, QStringLiteral("rows_mode_ranges_radio")));
    rowsLayout->addWidget(
        splitRadio(m_texts, m_rowsMode, QT_TR_NOOP("Groups"), 1, QStringLiteral("rows_mode_groups_radio")));
    rowsLayout->addWidget(
        splitRadio(m_texts, m_rowsMode, QT_TR_NOOP("Separators"), 3, QStringLiteral("rows_mode_separators_radio")));
    m_rowsMode->button(0)->setChecked(true);
    // The pages are added in the order of the radio ids, not in the order the radios are shown:
    // equal is 0, groups 1, ranges 2 and separators 3. The click handler uses the id as the page
    // index, so the two must be changed together.
    m_rowsStack = new QStackedWidget;
    m_rowsStack->setObjectName(QStringLiteral("rows_mode_stack"));
    m_rowsStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_rowsStack->addWidget(buildRowsEqualPage());
    m_rowsStack->addWidget(buildRowsGroupsPage());
    m_rowsStack->addWidget(buildRangesPage(true));
    m_rowsStack->addWidget(buildSeparatorsPage());
    rowsLayout->addWidget(m_rowsStack);

    m_colsGroup = translatedGroup(m_texts, QT_TR_NOOP("Columns"));
    m_colsGroup->setObjectName(QStringLiteral("split_cols_group"));
    m_colsGroup->setCheckable(true);
    m_colsGroup->setChecked(false);
    auto* colsLayout = new QVBoxLayout(m_colsGroup);
    colsLayout->setSpacing(4);
    m_colsMode = new QButtonGroup(this);
    m_colsMode->setObjectName(QStringLiteral("cols_mode"));
    colsLayout->addWidget(
        splitRadio(m_texts, m_colsMode, QT_TR_NOOP("Equal Split"), 0, QStringLiteral("cols_mode_equal_radio")));
    colsLayout->addWidget(
        splitRadio(m_texts, m_colsMode, QT_TR_NOOP("Explicit Ranges"), 1, QStringLiteral("cols_mode_ranges_radio")));
    m_colsMode->button(0)->setChecked(true);
    m_colsStack = new QStackedWidget;
    m_colsStack->setObjectName(QStringLiteral("cols_mode_stack"));
    m_colsStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_colsStack->addWidget(buildColumnsEqualPage());
    m_colsStack->addWidget(buildRangesPage(false));
    colsLayout->addWidget(m_colsStack);
    colsLayout->addStretch();
    // Gives a stack the height of its tallest page, so that changing the mode does not make the
    // layout jump, but asks for no more than 250. Pages of 120 and 310 give 250, pages of 120 and
    // 200 give 200.
    for (QStackedWidget* stack : {m_rowsStack, m_colsStack}) {
        int height = 0;
        for (int i = 0; i < stack->count(); ++i)
            height = std::max(height, stack->widget(i)->sizeHint().height());
        stack->setMinimumHeight(std::min(height, 250));
    }
    for (QGroupBox* box : {m_rowsGroup, m_colsGroup})
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The two groups as wide as the wider one's texts, after the texts inside them are set.
    m_texts.add([this] {
        // The two file count radios have no source text of their own, since their wording depends
        // on which groups are checked. They have to be set before the widths are measured below.
        applyRowLabels();
        // The old minimum widths are dropped before measuring, so the result comes from the
        // present texts. Size hints of 310 and 280 then give both groups 310.
        for (QGroupBox* box : {m_rowsGroup, m_colsGroup})
            box->setMinimumWidth(0);
        const int minWidth = std::max(m_rowsGroup->sizeHint().width(), m_colsGroup->sizeHint().width());
        m_rowsGroup->setMinimumWidth(minWidth);
        m_colsGroup->setMinimumWidth(minWidth);
    });
    groups->addWidget(m_rowsGroup, 1);
    groups->addWidget(m_colsGroup, 1);
    contentLayout->addLayout(groups);
    contentLayout->addWidget(buildOptions());
    contentLayout->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton* cancel = splitFlatButton(m_texts, QT_TR_NOOP("Cancel"), false);
    m_splitButton = splitFlatButton(m_texts, QT_TR_NOOP("Split"), false);
    m_splitButton->setDefault(true);
    m_splitButton->setAutoDefault(true);
    bottom->addWidget(cancel);
    bottom->addWidget(m_splitButton);
    main->addLayout(bottom);
    // Cancel goes through close(), so closeEvent runs just as it does when the window is closed
    // from its title bar.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_splitButton, &QPushButton::clicked, this, &SplitFileWindow::startSplit);
}

// Builds three ways to say the same thing: a number of files, rows per file or a file size. The
// radio ids 0, 1 and 2 are the ones applyEqualSplitEnabling and selectByFocus use, and the sync
// methods keep the three numbers in step.
QWidget* SplitFileWindow::buildRowsEqualPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_rowsEqual = new QButtonGroup(this);
    m_rowsEqual->setObjectName(QStringLiteral("rows_equal"));
    QGridLayout* grid = splitValueGrid(6, 130);
    // No source text is given, because applyRowLabels sets the wording and changes it with the
    // checked groups.
    m_rowFileCountRadio = splitRadio(m_texts, m_rowsEqual, nullptr, 0);
    m_rowFileCountRadio->setChecked(true);
    m_rowFileCount = splitSpinBox(1, 1000000, 2, 130);
    m_rowsPerFile = splitSpinBox(1, 1000000000, 1000, 130);
    m_fileSize = new QDoubleSpinBox;
    m_fileSize->setDecimals(2);
    m_fileSize->setRange(0.01, 1000000);
    m_fileSize->setValue(10.0);
    m_fileSize->setSuffix(QStringLiteral(" MB"));
    m_fileSize->setFixedWidth(130);
    grid->addWidget(m_rowFileCountRadio, 0, 0);
    grid->addWidget(m_rowFileCount, 0, 1, Qt::AlignLeft);
    grid->addWidget(splitRadio(m_texts, m_rowsEqual, QT_TR_NOOP("Rows per File"), 1), 1, 0);
    grid->addWidget(m_rowsPerFile, 1, 1, Qt::AlignLeft);
    grid->addWidget(splitRadio(m_texts, m_rowsEqual, QT_TR_NOOP("File Size (Approx.)"), 2), 2, 0);
    grid->addWidget(m_fileSize, 2, 1, Qt::AlignLeft);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// The column counterpart of the equal page for rows, with two choices and no file size.
// connectControls links no value changes between these two boxes, so each keeps its own number
// when the other is edited.
QWidget* SplitFileWindow::buildColumnsEqualPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_colsEqual = new QButtonGroup(this);
    m_colsEqual->setObjectName(QStringLiteral("cols_equal"));
    QGridLayout* grid = splitValueGrid(6, 130);
    m_colFileCountRadio = splitRadio(m_texts, m_colsEqual, nullptr, 0);
    m_colFileCountRadio->setChecked(true);
    m_colFileCount = splitSpinBox(1, 1000000, 2, 130);
    m_colsPerFile = splitSpinBox(1, 1000000000, 10, 130);
    grid->addWidget(m_colFileCountRadio, 0, 0);
    grid->addWidget(m_colFileCount, 0, 1, Qt::AlignLeft);
    grid->addWidget(splitRadio(m_texts, m_colsEqual, QT_TR_NOOP("Columns per File"), 1), 1, 0);
    grid->addWidget(m_colsPerFile, 1, 1, Qt::AlignLeft);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// One builder serves both range pages. The flag picks the texts, the member that receives the edit
// and the slot behind the button, so it must be called once with true and once with false for both
// members to be set.
QWidget* SplitFileWindow::buildRangesPage(bool rows)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(splitLabel(m_texts, rows ? QT_TR_NOOP("Start Rows (Separate by Space or Comma):")
                                               : QT_TR_NOOP("Start Columns (Separate by Space or Comma):")));
    auto* edit = new QPlainTextEdit;
    edit->setFixedHeight(68);
    // The lambda holds the local pointer instead of a member, because the same code serves the row
    // field and the column field.
    m_texts.add([edit] {
        edit->setPlaceholderText(tr("Example: 20, 31, 47, 70") + QLatin1Char('\n') +
                                 tr("0 Is Assumed If Not Explicitly Listed."));
    });
    layout->addWidget(edit);
    QPushButton* use =
        splitFlatButton(m_texts, rows ? QT_TR_NOOP("Use Selected Rows") : QT_TR_NOOP("Use Selected Columns"), false);
    layout->addWidget(use, 0, Qt::AlignLeft);
    layout->addStretch();
    if (rows) {
        m_startRowsEdit = edit;
        connect(use, &QPushButton::clicked, this, &SplitFileWindow::fillStartRowsFromSelection);
    } else {
        m_startColsEdit = edit;
        connect(use, &QPushButton::clicked, this, &SplitFileWindow::fillStartColumnsFromSelection);
    }
    return page;
}

// Builds the column field and the three kinds of grouping. Each kind has a radio followed by a
// block of choices, and applyGroupKindVisibility shows the block of the checked kind. Which kinds
// can be chosen depends on the column and is settled in applyGroupKindsForColumn.
QWidget* SplitFileWindow::buildRowsGroupsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(splitLabel(m_texts, QT_TR_NOOP("Group by Column:")));
    m_groupColumnEdit = new QLineEdit;
    // The field is read-only so that its text and m_groupColumn change together in
    // onColumnLauncherSelected. A press on it is caught in eventFilter and opens the picker, as
    // the button does.
    m_groupColumnEdit->setReadOnly(true);
    m_texts.add([this] { m_groupColumnEdit->setPlaceholderText(tr("(None)")); });
    m_groupColumnEdit->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_groupColumnEdit);
    QPushButton* pick = splitFlatButton(m_texts, QT_TR_NOOP("Pick..."), true);
    row->addWidget(pick);
    layout->addLayout(row);
    connect(pick, &QPushButton::clicked, this, [this] { openColumnLauncher(true); });

    m_groupKind = new QButtonGroup(this);
    m_groupKind->setObjectName(QStringLiteral("group_kind"));
    layout->addWidget(
        splitRadio(m_texts, m_groupKind, QT_TR_NOOP("Group by Value"), 0, QStringLiteral("group_by_value_radio")));
    m_groupKind->button(0)->setChecked(true);
    m_valueGrouping = new QButtonGroup(this);
    m_valueGrouping->setObjectName(QStringLiteral("value_grouping"));
    auto* values = new QVBoxLayout;
    values->setSpacing(4);
    values->addWidget(splitRadio(m_texts, m_valueGrouping, QT_TR_NOOP("Every Time It Changes"), 0));
    values->addWidget(splitRadio(m_texts, m_valueGrouping, QT_TR_NOOP("Combine Entries With the Same Value"), 1));
    m_valueGrouping->button(0)->setChecked(true);
    m_valueChoices = splitIndented(values);
    layout->addWidget(m_valueChoices);

    layout->addWidget(splitRadio(m_texts, m_groupKind, QT_TR_NOOP("Group by Starting Letter"), 1,
                                 QStringLiteral("group_by_letter_radio")));
    m_letterGrouping = new QButtonGroup(this);
    m_letterGrouping->setObjectName(QStringLiteral("letter_grouping"));
    auto* letters = new QVBoxLayout;
    letters->setSpacing(4);
    letters->addWidget(
        splitRadio(m_texts, m_letterGrouping, QT_TR_NOOP("Explicitly Define (Separate by Space or Comma)"), 0));
    m_letterGrouping->button(0)->setChecked(true);
    m_letterGroupsEdit = new QPlainTextEdit;
    m_letterGroupsEdit->setFixedHeight(60);
    letters->addWidget(m_letterGroupsEdit);
    QGridLayout* letterGrid = splitValueGrid(4, 120);
    m_lettersPerGroup = splitSpinBox(1, 1000000, 1, 120);
    m_letterDivisions = splitSpinBox(1, 1000000, 2, 120);
    letterGrid->addWidget(splitRadio(m_texts, m_letterGrouping, QT_TR_NOOP("Number of Letters per Group"), 1), 0, 0);
    letterGrid->addWidget(m_lettersPerGroup, 0, 1, Qt::AlignLeft);
    letterGrid->addWidget(splitRadio(m_texts, m_letterGrouping, QT_TR_NOOP("Number of Divisions"), 2), 1, 0);
    letterGrid->addWidget(m_letterDivisions, 1, 1, Qt::AlignLeft);
    letters->addLayout(letterGrid);
    m_letterChoices = splitIndented(letters);
    layout->addWidget(m_letterChoices);

    layout->addWidget(splitRadio(m_texts, m_groupKind, QT_TR_NOOP("Group by Numerical Value"), 2,
                                 QStringLiteral("group_by_number_radio")));
    m_numericGrouping = new QButtonGroup(this);
    m_numericGrouping->setObjectName(QStringLiteral("numeric_grouping"));
    QGridLayout* numberGrid = splitValueGrid(4, 120);
    m_interval = new QDoubleSpinBox;
    m_interval->setDecimals(3);
    m_interval->setRange(0.000001, 1000000000);
    m_interval->setValue(1.0);
    m_interval->setSingleStep(0.1);
    m_interval->setFixedWidth(120);
    m_numericDivisions = splitSpinBox(1, 1000000, 2, 120);
    numberGrid->addWidget(splitRadio(m_texts, m_numericGrouping, QT_TR_NOOP("Interval"), 0), 0, 0);
    numberGrid->addWidget(m_interval, 0, 1, Qt::AlignLeft);
    numberGrid->addWidget(splitRadio(m_texts, m_numericGrouping, QT_TR_NOOP("Number of Divisions"), 1), 1, 0);
    numberGrid->addWidget(m_numericDivisions, 1, 1, Qt::AlignLeft);
    m_numericGrouping->button(0)->setChecked(true);
    auto* numbers = new QVBoxLayout;
    numbers->setSpacing(4);
    numbers->addLayout(numberGrid);
    m_numericChoices = splitIndented(numbers);
    layout->addWidget(m_numericChoices);
    layout->addStretch();
    return page;
}

// Two levels of choice: m_condition picks blank rows or a rule, and m_ruleKind picks the kind of
// rule. The rule controls count only under the second condition, which applySeparatorEnabling
// shows by disabling them otherwise.
QWidget* SplitFileWindow::buildSeparatorsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(splitLabel(m_texts, QT_TR_NOOP("Column:")));
    m_separatorColumnEdit = new QLineEdit;
    m_separatorColumnEdit->setReadOnly(true);
    m_texts.add([this] { m_separatorColumnEdit->setPlaceholderText(tr("(None)")); });
    m_separatorColumnEdit->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_separatorColumnEdit);
    QPushButton* pick = splitFlatButton(m_texts, QT_TR_NOOP("Pick..."), true);
    row->addWidget(pick);
    layout->addLayout(row);
    connect(pick, &QPushButton::clicked, this, [this] { openColumnLauncher(false); });

    auto* conditions = translatedGroup(m_texts, QT_TR_NOOP("Conditions"));
    auto* conditionsLayout = new QVBoxLayout(conditions);
    m_condition = new QButtonGroup(this);
    m_condition->setObjectName(QStringLiteral("separator_condition"));
    conditionsLayout->addWidget(splitRadio(m_texts, m_condition, QT_TR_NOOP("Blank Rows"), 0));
    conditionsLayout->addWidget(splitRadio(m_texts, m_condition, QT_TR_NOOP("Rule"), 1));
    m_condition->button(0)->setChecked(true);
    auto* rules = new QVBoxLayout;
    rules->setSpacing(4);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnStretch(1, 1);
    m_ruleKind = new QButtonGroup(this);
    m_ruleKind->setObjectName(QStringLiteral("rule_kind"));
    const char* const names[3] = {QT_TR_NOOP("Equals"), QT_TR_NOOP("Contains"), QT_TR_NOOP("Regex")};
    // The loop number is at once the radio id, the grid row and the index in m_ruleEdits.
    // applySeparatorEnabling and selectByFocus rely on the same numbering, so a new kind needs a
    // place in all of them.
    for (int kind = 0; kind < 3; ++kind) {
        grid->addWidget(splitRadio(m_texts, m_ruleKind, names[kind], kind), kind, 0);
        m_ruleEdits[kind] = new QLineEdit;
        grid->addWidget(m_ruleEdits[kind], kind, 1);
    }
    m_ruleKind->button(0)->setChecked(true);
    rules->addLayout(grid);
    m_ruleCaseSensitive = translatedText(m_texts, new QCheckBox, QT_TR_NOOP("Case-Sensitive"));
    rules->addWidget(m_ruleCaseSensitive);
    conditionsLayout->addWidget(splitIndented(rules));
    layout->addWidget(conditions);
    layout->addStretch();
    return page;
}

// Builds the save folder, file parameters, names, added text and post action. It reads
// m_sourceView and m_settings while building, so both must be set before buildControls runs.
QWidget* SplitFileWindow::buildOptions()
{
    auto* options = translatedGroup(m_texts, QT_TR_NOOP("Options"));
    options->setObjectName(QStringLiteral("options_group"));
    auto* layout = new QVBoxLayout(options);
    layout->setSpacing(10);

    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    auto* saveGroup = translatedGroup(m_texts, QT_TR_NOOP("Save Folder"));
    saveGroup->setObjectName(QStringLiteral("save_folder_group"));
    auto* saveLayout = new QVBoxLayout(saveGroup);
    saveLayout->setSpacing(6);
    m_saveFolder = new QLineEdit;
    QString folder;
    if (m_sourceView && m_sourceView->tableModel())
        folder = defaultOutputFolder(m_sourceView->tableModel()->getFilePath());
    // Without a table, or when no default folder can be derived from its path, the field starts at
    // the user's home folder instead of staying empty.
    m_saveFolder->setText(folder.isEmpty() ? QDir::homePath() : folder);
    saveLayout->addWidget(m_saveFolder);
    QPushButton* browse = splitFlatButton(m_texts, QT_TR_NOOP("Browse..."), true);
    saveLayout->addWidget(browse, 0, Qt::AlignLeft);
    saveLayout->addStretch();
    connect(browse, &QPushButton::clicked, this, [this] {
        // chooseFolder is a replaceable function and can be unset, and calling an empty
        // std::function throws. An unset function and a cancelled dialog both end as an empty
        // string, which leaves the folder as it was.
        const QString chosen = chooseFolder ? chooseFolder(this, tr("Select Folder"), m_saveFolder->text()) : QString();
        if (!chosen.isEmpty())
            m_saveFolder->setText(chosen);
    });
    first->addWidget(saveGroup, 1);

    auto* paramsGroup = translatedGroup(m_texts, QT_TR_NOOP("File Parameters"));
    paramsGroup->setObjectName(QStringLiteral("file_params_group"));
    auto* paramsLayout = new QVBoxLayout(paramsGroup);
    paramsLayout->setSpacing(6);
    m_inherit = translatedText(m_texts, new QCheckBox, QT_TR_NOOP("Inherit Original File Parameters"));
    m_inherit->setChecked(true);
    paramsLayout->addWidget(m_inherit);
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setColumnStretch(2, 1);
    m_delimiterCombo = new QComboBox;
    // The delimiter can be typed as well as picked, unlike the other three parameters, which
    // accept only what their lists offer.
    m_delimiterCombo->setEditable(true);
    addChoices(m_delimiterCombo, delimiterOptions(false), delimiterChoiceText);
    m_encodingCombo = new QComboBox;
    addChoices(m_encodingCombo, encodingOptions(), utilitiesChoiceText);
    m_lineEndingCombo = new QComboBox;
    addChoices(m_lineEndingCombo, lineEndingOptions(false), utilitiesChoiceText);
    m_parsingCombo = new QComboBox;
    addChoices(m_parsingCombo, parsingStandardOptions(), utilitiesChoiceText);
    m_texts.add([this] {
        retextChoices(m_delimiterCombo, delimiterChoiceText);
        retextChoices(m_encodingCombo, utilitiesChoiceText);
        retextChoices(m_lineEndingCombo, utilitiesChoiceText);
        retextChoices(m_parsingCombo, utilitiesChoiceText);
    });
    const QString background = m_settings.getTheme().Background3Color.name();
    const QString comboStyle =
        QStringLiteral("QComboBox { background: %1; }QComboBox QAbstractItemView { background: %1; }").arg(background);
    const char* const labels[4] = {QT_TR_NOOP("Delimiter:"), QT_TR_NOOP("Encoding:"), QT_TR_NOOP("Line Ending:"),
                                   QT_TR_NOOP("Parsing Standard:")};
    QComboBox* combos[4] = {m_delimiterCombo, m_encodingCombo, m_lineEndingCombo, m_parsingCombo};
    for (int i = 0; i < 4; ++i) {
        combos[i]->setMaximumWidth(190);
        // The first entry is selected before the connection below is made. In the other order,
        // this selection could untick the inherit box while the window is still being built.
        combos[i]->setCurrentIndex(0);
        combos[i]->setStyleSheet(comboStyle);
        grid->addWidget(splitLabel(m_texts, labels[i]), i, 0);
        grid->addWidget(combos[i], i, 1);
        // Changing a parameter means the new files should not simply take over those of the
        // source, so the inherit box is unticked. For the editable delimiter this happens with the
        // first typed character.
        connect(combos[i], &QComboBox::currentTextChanged, this, [this] {
            if (m_inherit->isChecked())
                m_inherit->setChecked(false);
        });
    }
    paramsLayout->addWidget(panel);
    first->addWidget(paramsGroup, 1);
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(10);
    auto* namesGroup = translatedGroup(m_texts, QT_TR_NOOP("File Names"));
    namesGroup->setObjectName(QStringLiteral("names_group"));
    auto* namesLayout = new QVBoxLayout(namesGroup);
    namesLayout->setContentsMargins(14, 8, 14, 12);
    namesLayout->setSpacing(8);
    auto* namesPanel = new QWidget;
    auto* namesPanelLayout = new QVBoxLayout(namesPanel);
    namesPanelLayout->setContentsMargins(8, 0, 8, 4);
    namesPanelLayout->setSpacing(6);
    auto* namesGrid = new QGridLayout;
    namesGrid->setSpacing(4);
    m_naming = new QButtonGroup(this);
    m_naming->setObjectName(QStringLiteral("naming"));
    // The ids are 0 for numbered, 1 for by group and 2 for by indexes, although by indexes is
    // shown above by group. applyFileNameRules looks the buttons up by these ids.
    namesGrid->addWidget(splitRadio(m_texts, m_naming, QT_TR_NOOP("Numbered"), 0, QStringLiteral("numbered_radio")), 0,
                         0, Qt::AlignLeft);
    m_naming->button(0)->setChecked(true);
    // The two order radios sit in a panel of their own so that applyFileNameRules can hide them
    // together.
    m_orderPanel = new QWidget;
    auto* orderLayout = new QHBoxLayout(m_orderPanel);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    m_order = new QButtonGroup(this);
    m_order->setObjectName(QStringLiteral("numbering_order"));
    orderLayout->addWidget(splitRadio(m_texts, m_order, QT_TR_NOOP("Row-Wise"), 0));
    orderLayout->addWidget(splitRadio(m_texts, m_order, QT_TR_NOOP("Column-Wise"), 1));
    m_order->button(0)->setChecked(true);
    namesGrid->addWidget(m_orderPanel, 0, 1, Qt::AlignLeft);
    namesGrid->addWidget(
        splitRadio(m_texts, m_naming, QT_TR_NOOP("By Row/Column Indexes"), 2, QStringLiteral("by_indexes_radio")), 1, 0,
        Qt::AlignLeft);
    namesGrid->addWidget(splitRadio(m_texts, m_naming, QT_TR_NOOP("By Group"), 1, QStringLiteral("by_group_radio")), 2,
                         0, Qt::AlignLeft);
    namesPanelLayout->addLayout(namesGrid);
    namesLayout->addWidget(namesPanel);
    namesLayout->addStretch();
    second->addWidget(namesGroup, 1);

    auto* addedGroup = translatedGroup(m_texts, QT_TR_NOOP("Where to Put Added Text"));
    addedGroup->setObjectName(QStringLiteral("added_text_options_group"));
    auto* addedLayout = new QVBoxLayout(addedGroup);
    addedLayout->setContentsMargins(14, 8, 14, 12);
    addedLayout->setSpacing(8);
    auto* positions = new QHBoxLayout;
    m_position = new QButtonGroup(this);
    m_position->setObjectName(QStringLiteral("added_text_position"));
    positions->addWidget(splitRadio(m_texts, m_position, QT_TR_NOOP("Prefix"), 0));
    positions->addWidget(splitRadio(m_texts, m_position, QT_TR_NOOP("Suffix"), 1));
    m_position->button(1)->setChecked(true);
    positions->addStretch();
    addedLayout->addLayout(positions);
    auto* separatorRow = new QHBoxLayout;
    separatorRow->addWidget(splitLabel(m_texts, QT_TR_NOOP("Separator:")));
    m_separatorCombo = new QComboBox;
    m_separatorCombo->setObjectName(QStringLiteral("separator_combo"));
    // The last two entries are added empty and get their words below by position, 4 and 5, because
    // they need translating. The first four are the literal separators. Inserting or moving an
    // entry means changing those positions too.
    m_separatorCombo->addItems(
        {QStringLiteral(" - "), QStringLiteral("-"), QStringLiteral("_"), QStringLiteral("."), QString(), QString()});
    m_texts.add([this] {
        m_separatorCombo->setItemText(4, tr("(Space)"));
        m_separatorCombo->setItemText(5, tr("(Enclosed In Parentheses)"));
    });
    separatorRow->addWidget(m_separatorCombo);
    separatorRow->addStretch();
    addedLayout->addLayout(separatorRow);
    addedLayout->addStretch();
    second->addWidget(addedGroup, 1);
    layout->addLayout(second);

    auto* post = translatedGroup(m_texts, QT_TR_NOOP("Post Action"));
    auto* postLayout = new QVBoxLayout(post);
    // Built with its text: a toggle built without one has no label.
    m_openFiles =
        translatedText(m_texts, new ToggleButton(tr("Open Files After Split")), QT_TR_NOOP("Open Files After Split"));
    m_openFiles->setChecked(true);
    postLayout->addWidget(m_openFiles);
    layout->addWidget(post);
    return options;
}

// Ties the controls together once they all exist. idClicked comes from the user and not from
// setChecked in code, so code that checks a radio itself has to run the rules itself, as
// selectByFocus does. valueChanged, in contrast, also comes from setValue, which is why the sync
// methods need their flags.
void SplitFileWindow::connectControls()
{
    connect(m_rowsMode, &QButtonGroup::idClicked, this, [this](int id) {
        m_rowsStack->setCurrentIndex(id);
        // A picker opened for the group column has nothing visible to fill once the Groups page is
        // left, so it is closed with it.
        if (m_launcher && m_launcherForGroup && id != 1)
            closeColumnLauncher();
        applyFileNameRules();
    });
    // Covers a mode set from code, which sends no idClicked. The signal comes for the button going
    // off as well as for the one going on, and the test keeps the rules to one run.
    connect(m_rowsMode, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyFileNameRules();
    });
    connect(m_colsMode, &QButtonGroup::idClicked, m_colsStack, &QStackedWidget::setCurrentIndex);
    connect(m_rowsEqual, &QButtonGroup::idClicked, this, [this] { applyEqualSplitEnabling(); });
    connect(m_colsEqual, &QButtonGroup::idClicked, this, [this] { applyEqualSplitEnabling(); });
    connect(m_rowFileCount, &QSpinBox::valueChanged, this, [this] { syncFromFileCount(); });
    connect(m_rowsPerFile, &QSpinBox::valueChanged, this, [this] { syncFromRowsPerFile(); });
    connect(m_fileSize, &QDoubleSpinBox::valueChanged, this, [this] { syncFromFileSize(); });
    connect(m_groupKind, &QButtonGroup::idClicked, this, [this] {
        applyGroupKindVisibility();
        applyFileNameRules();
    });
    connect(m_valueGrouping, &QButtonGroup::idClicked, this, [this] { applyFileNameRules(); });
    connect(m_letterGrouping, &QButtonGroup::idClicked, this, [this] { applyLetterEnabling(); });
    connect(m_numericGrouping, &QButtonGroup::idClicked, this, [this] { applyNumericEnabling(); });
    connect(m_lettersPerGroup, &QSpinBox::valueChanged, this, [this] { syncDivisionsFromLetters(); });
    connect(m_letterDivisions, &QSpinBox::valueChanged, this, [this] { syncLettersFromDivisions(); });
    connect(m_interval, &QDoubleSpinBox::valueChanged, this, [this] { syncDivisionsFromInterval(); });
    connect(m_numericDivisions, &QSpinBox::valueChanged, this, [this] { syncIntervalFromDivisions(); });
    connect(m_condition, &QButtonGroup::idClicked, this, [this] { applySeparatorEnabling(); });
    connect(m_ruleKind, &QButtonGroup::idClicked, this, [this] { applySeparatorEnabling(); });
    connect(m_naming, &QButtonGroup::idClicked, this, [this] { applyFileNameRules(); });
    connect(m_rowsGroup, &QGroupBox::toggled, this, [this] {
        applyRowLabels();
        applyFileNameRules();
    });
    connect(m_colsGroup, &QGroupBox::toggled, this, [this] {
        applyRowLabels();
        applyFileNameRules();
    });
    // Escape closes the column picker when it is open, else the window; Return presses Split.
    installToolWindowKeys(this, [this] {
        if (!m_launcher)
            return false;
        closeColumnLauncher();
        return true;
    });
    // These are the controls in the table of selectByFocus plus the two column fields that open
    // the picker. A control added to that table must be added here too, or its events never reach
    // the filter.
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_rowFileCount, m_rowsPerFile, m_fileSize, m_colFileCount, m_colsPerFile, m_letterGroupsEdit,
             m_lettersPerGroup, m_letterDivisions, m_interval, m_numericDivisions, m_ruleEdits[0], m_ruleEdits[1],
             m_ruleEdits[2], m_groupColumnEdit, m_separatorColumnEdit})
        watched->installEventFilter(this);
    // The text parts of the boxes take the clicks.
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{
             m_rowFileCount, m_rowsPerFile, m_fileSize, m_colFileCount, m_colsPerFile, m_lettersPerGroup,
             m_letterDivisions, m_interval, m_numericDivisions})
        box->findChild<QLineEdit*>()->installEventFilter(this);
    // Mouse presses on a plain text edit go to its viewport and not to the edit itself, so
    // watching the edit alone would catch the focus but miss the clicks.
    m_letterGroupsEdit->viewport()->installEventFilter(this);
}

// ---- Rules ----

void SplitFileWindow::applyRowLabels()
{
    // With both groups checked the table is cut in two directions and neither count alone is the
    // number of files, so the labels speak of divisions. With one group checked the count is the
    // number of files.
    const bool both = m_rowsGroup->isChecked() && m_colsGroup->isChecked();
    m_rowFileCountRadio->setText(both ? tr("Number of Row Divisions") : tr("Number of Files"));
    m_colFileCountRadio->setText(both ? tr("Number of Column Divisions") : tr("Number of Files"));
}

// Leaves enabled the box whose radio is checked, separately for rows and columns. With rows id 1,
// just the rows per file box can be edited, while the disabled ones still take new numbers from
// the sync methods.
void SplitFileWindow::applyEqualSplitEnabling()
{
    m_rowFileCount->setEnabled(m_rowsEqual->checkedId() == 0);
    m_rowsPerFile->setEnabled(m_rowsEqual->checkedId() == 1);
    m_fileSize->setEnabled(m_rowsEqual->checkedId() == 2);
    m_colFileCount->setEnabled(m_colsEqual->checkedId() == 0);
    m_colsPerFile->setEnabled(m_colsEqual->checkedId() == 1);
}

// Shows the choices of the checked kind and hides the other two blocks. Setting the radios in code
// does not run this by itself, so callers that do so call it afterwards.
void SplitFileWindow::applyGroupKindVisibility()
{
    m_valueChoices->setVisible(m_groupKind->checkedId() == 0);
    m_letterChoices->setVisible(m_groupKind->checkedId() == 1);
    m_numericChoices->setVisible(m_groupKind->checkedId() == 2);
}

// Of the three ways to form letter groups, the explicit list, the letters per group and the number
// of divisions, the unchecked two are disabled. The two numbers are still kept in step with each
// other.
void SplitFileWindow::applyLetterEnabling()
{
    m_letterGroupsEdit->setEnabled(m_letterGrouping->checkedId() == 0);
    m_lettersPerGroup->setEnabled(m_letterGrouping->checkedId() == 1);
    m_letterDivisions->setEnabled(m_letterGrouping->checkedId() == 2);
}

void SplitFileWindow::applyNumericEnabling()
{
    m_interval->setEnabled(m_numericGrouping->checkedId() == 0);
    m_numericDivisions->setEnabled(m_numericGrouping->checkedId() == 1);
}

// Settles which naming choices fit the present split and moves the check mark away from one that
// no longer does. It reads the rows group, the mode and the grouping, so it has to run after a
// change to any of them, and last when several rules run together.
void SplitFileWindow::applyFileNameRules()
{
    const bool groups = m_rowsGroup->isChecked() && m_rowsMode->checkedId() == 1;
    QAbstractButton* byGroup = m_naming->button(1);
    QAbstractButton* byIndexes = m_naming->button(2);
    // By Group needs groups to name the files after, so it is open just for the Groups mode. This
    // has to be set before the combined case below, which asks whether the button is enabled.
    byGroup->setEnabled(groups);
    if (!groups && byGroup->isChecked())
        m_naming->button(0)->setChecked(true);
    // When equal values are combined, one file can hold rows from separate places in the table, so
    // it has no single row span to be named by. If By Indexes was checked, By Group takes over,
    // which has just been enabled for this mode.
    const bool combined = groups && m_groupKind->checkedId() == 0 && m_valueGrouping->checkedId() == 1;
    byIndexes->setEnabled(!combined);
    if (combined && byIndexes->isChecked())
        (byGroup->isEnabled() ? byGroup : m_naming->button(0))->setChecked(true);
    // The order matters only for numbered files cut in both directions. The check comes last
    // because the lines above may have changed the checked naming.
    m_orderPanel->setVisible(m_rowsGroup->isChecked() && m_colsGroup->isChecked() && m_naming->checkedId() == 0);
}

// A rule's text field is enabled when the rule condition is chosen and its own kind is checked.
// With condition 1 and kind 2, all three radios are enabled but just the regex field can be
// edited.
void SplitFileWindow::applySeparatorEnabling()
{
    const bool rule = m_condition->checkedId() == 1;
    for (int kind = 0; kind < 3; ++kind) {
        m_ruleKind->button(kind)->setEnabled(rule);
        m_ruleEdits[kind]->setEnabled(rule && m_ruleKind->checkedId() == kind);
    }
    m_ruleCaseSensitive->setEnabled(rule);
}

// Called after a new group column is picked. A column of numbers allows grouping by number, any
// other valid column allows grouping by letter, and without a valid column grouping by value is
// what remains. A checked kind that is no longer allowed falls back to value.
void SplitFileWindow::applyGroupKindsForColumn()
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    const bool valid = model && m_groupColumn >= 0 && m_groupColumn < model->columnCountModel();
    const bool numbers = valid && model->isColumnAllNumbers(m_groupColumn);
    m_groupKind->button(1)->setEnabled(valid && !numbers);
    m_groupKind->button(2)->setEnabled(valid && numbers);
    for (int kind : {1, 2})
        if (!m_groupKind->button(kind)->isEnabled() && m_groupKind->button(kind)->isChecked())
            m_groupKind->button(0)->setChecked(true);
    if (m_groupKind->button(2)->isEnabled()) {
        const double range = numericRange();
        // Suggests a power of ten near a tenth of the range. A range of 250 gives 25, whose log10
        // is about 1.4 and rounds to 1, so the interval is 10 with a step of 1. A range of 0.04
        // gives 0.01. The floors keep the logarithm away from zero.
        const double exponent = std::round(std::log10(std::max(std::max(range, 0.000001) * 0.1, 0.000001)));
        const double interval = std::max(std::pow(10.0, exponent), 0.000001);
        // Without the blocker, setValue would send valueChanged and run syncDivisionsFromInterval
        // in the middle of this update.
        const QSignalBlocker block(m_interval);
        m_interval->setValue(clampedToDoubleBox(interval, m_interval));
        m_interval->setSingleStep(std::max(interval / 10, 0.000001));
    }
    // The span of starting letters belongs to the column, so the letters per group are worked out
    // again from the number of divisions for the new one.
    syncLettersFromDivisions();
    applyGroupKindVisibility();
    applyFileNameRules();
}

// ---- Synchronised values ----

int SplitFileWindow::dataRowCount() const
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model)
        return 1;
    // Header rows are not counted, and a negative header count is taken as none: 101 rows with one
    // header give 100. The result is at least 1, even for a table of headers alone, so the sync
    // methods always have a row to share out.
    return std::max(model->rowCountModel() - std::max(model->num_header_rows, 0), 1);
}

// The size of the source in units of 1048576 bytes. It is the size of the file on disk, so edits
// not yet saved do not count.
double SplitFileWindow::sourceSizeMiB() const
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    const QString path = model ? model->getFilePath() : QString();
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists() && info.size() > 0)
        return std::max(double(info.size()) / 1048576.0, 0.000001);
    // For a table without a usable file the size is a rough guess of one unit per 1000 data rows,
    // and at least 1: 5000 rows give 5, 200 rows give 1.
    return std::max(double(dataRowCount()) / 1000.0, 1.0);
}

void SplitFileWindow::syncFromFileCount()
{
    // setValue below sends valueChanged, which would call the other sync methods and overwrite the
    // number being edited. With 100 rows and 30 files, rows per file becomes 4, and going back
    // from 4 would turn the 30 into 25. The flag makes those nested calls return at once.
    if (m_syncingEqual)
        return;
    m_syncingEqual = true;
    // A double, so that the divisions below keep their fractions for rounding up. 100 rows in 3
    // files give 33.3, hence 34 rows per file, and a source of size 10 gives files of about 3.33.
    const double n = std::max(m_rowFileCount->value(), 1);
    m_rowsPerFile->setValue(clampedToBox(std::max(std::ceil(dataRowCount() / n), 1.0), m_rowsPerFile));
    m_fileSize->setValue(clampedToDoubleBox(std::max(sourceSizeMiB() / n, 0.000001), m_fileSize));
    m_syncingEqual = false;
}

void SplitFileWindow::syncFromFileSize()
{
    if (m_syncingEqual)
        return;
    m_syncingEqual = true;
    // Rounds up, so that the files stay near or under the wished size: a source of 10 at 4 per
    // file gives 3 files. The rows follow from that count, so 100 rows become 34 per file.
    const double n = std::max(std::ceil(sourceSizeMiB() / std::max(m_fileSize->value(), 0.000001)), 1.0);
    m_rowFileCount->setValue(clampedToBox(n, m_rowFileCount));
    m_rowsPerFile->setValue(clampedToBox(std::max(std::ceil(dataRowCount() / n), 1.0), m_rowsPerFile));
    m_syncingEqual = false;
}

void SplitFileWindow::syncFromRowsPerFile()
{
    if (m_syncingEqual)
        return;
    m_syncingEqual = true;
    // One side is cast to double, because dividing two ints would drop the rest before ceil sees
    // it. 100 rows at 30 per file give 4 files, not 3, and a source of size 10 then shows 2.5 per
    // file.
    const double n = std::max(std::ceil(dataRowCount() / double(std::max(m_rowsPerFile->value(), 1))), 1.0);
    m_rowFileCount->setValue(clampedToBox(n, m_rowFileCount));
    m_fileSize->setValue(clampedToDoubleBox(std::max(sourceSizeMiB() / n, 0.000001), m_fileSize));
    m_syncingEqual = false;
}

// Counts the letters from the first to the last starting letter found in the group column,
// including those between that do not occur. Values starting with D, k and b run from B to K and
// give 10. It reads through the whole column at each call, and the letter sync methods call it on
// each change.
int SplitFileWindow::letterSpan() const
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model || m_groupColumn < 0 || m_groupColumn >= model->columnCountModel())
        return 26;
    // Both bounds start outside the range 0 to 25, so the first letter found replaces them. If hi
    // is still -1 at the end, no value started with A to Z and the full alphabet of 26 is used.
    int lo = 26;
    int hi = -1;
    for (int row = std::max(model->num_header_rows, 0); row < model->rowCountModel(); ++row) {
        const QString text = model->data(model->index(row, m_groupColumn)).toString().trimmed();
        if (text.isEmpty())
            continue;
        // Only the first character after trimming counts, with case ignored. Digits, signs and
        // letters outside A to Z do not widen the span.
        const QChar c = text.front().toUpper();
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            lo = std::min(lo, c.unicode() - u'A');
            hi = std::max(hi, c.unicode() - u'A');
        }
    }
    return hi < 0 ? 26 : std::max(hi - lo + 1, 1);
}

// The distance between the smallest and largest number in the group column, leaving out cells that
// do not read as numbers. Cells 2.5, 10 and a blank give 7.5. Like letterSpan, it goes through the
// whole column at each call.
double SplitFileWindow::numericRange() const
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model || m_groupColumn < 0 || m_groupColumn >= model->columnCountModel())
        return 1.0;
    double lo = std::numeric_limits<double>::infinity();
    // The bounds start crossed, at plus and minus infinity. If they are still crossed after the
    // loop, no number was found and the range counts as 1.
    double hi = -lo;
    for (int row = std::max(model->num_header_rows, 0); row < model->rowCountModel(); ++row) {
        const QByteArray text = model->data(model->index(row, m_groupColumn)).toString().toUtf8();
        const double value = fastStringToDouble(text.constData(), false, '.', ',');
        if (std::isnan(value))
            continue;
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    if (hi < lo)
        return 1.0;
    // A column where all numbers are equal has a distance of 0, which is raised to a tiny value so
    // that intervals and logarithms taken from it stay usable.
    return std::max(hi - lo, 0.000001);
}

// Turns a number of divisions into letters per group, rounding up so that the groups cover the
// span: 26 letters in 4 divisions give 7 per group. The flag stops the change from coming back
// through syncDivisionsFromLetters.
void SplitFileWindow::syncLettersFromDivisions()
{
    if (m_syncingLetters)
        return;
    m_syncingLetters = true;
    const double span = std::max(letterSpan(), 1);
    m_lettersPerGroup->setValue(
        clampedToBox(std::max(std::ceil(span / std::max(m_letterDivisions->value(), 1)), 1.0), m_lettersPerGroup));
    m_syncingLetters = false;
}

// The way back: 26 letters at 7 per group give 3.7, hence 4 divisions. Because of the rounding the
// two directions do not always undo each other; 10 divisions give 3 letters, and 3 letters would
// give 9 divisions.
void SplitFileWindow::syncDivisionsFromLetters()
{
    if (m_syncingLetters)
        return;
    m_syncingLetters = true;
    const double span = std::max(letterSpan(), 1);
    m_letterDivisions->setValue(
        clampedToBox(std::max(std::ceil(span / std::max(m_lettersPerGroup->value(), 1)), 1.0), m_letterDivisions));
    m_syncingLetters = false;
}

// Divides the range of the column evenly: a range of 7.5 in 3 divisions gives an interval of 2.5,
// and the arrows of the box then move by a tenth of that, 0.25.
void SplitFileWindow::syncIntervalFromDivisions()
{
    if (m_syncingNumbers)
        return;
    m_syncingNumbers = true;
    const double interval =
        std::max(std::max(numericRange(), 0.000001) / std::max(m_numericDivisions->value(), 1), 0.000001);
    m_interval->setValue(clampedToDoubleBox(interval, m_interval));
    m_interval->setSingleStep(std::max(interval / 10, 0.000001));
    m_syncingNumbers = false;
}

void SplitFileWindow::syncDivisionsFromInterval()
{
    if (m_syncingNumbers)
        return;
    m_syncingNumbers = true;
    // The floor keeps the division below from dividing by zero when the box shows 0.
    const double v = std::max(m_interval->value(), 0.000001);
    m_interval->setSingleStep(std::max(v / 10, 0.000001));
    // Rounds to the nearest number where the other sync methods round up, because the box holds
    // the interval with three decimals. A range of 10 in 3 divisions shows 3.333, and dividing
    // back gives 3.0003, which rounding up would turn into 4.
    m_numericDivisions->setValue(
        clampedToBox(std::max(std::round(std::max(numericRange(), 0.000001) / v), 1.0), m_numericDivisions));
    m_syncingNumbers = false;
}

// ---- Focus, clicks and keys ----

bool SplitFileWindow::selectByFocus(QObject* watched)
{
    // Links a value control to the radios that put it to use: the inner one directly beside it
    // and, where there is one, the outer one of the section it belongs to. Working in a field thus
    // selects its option, and a field for contained text selects both Rule and Contains.
    struct Selection
    {
        QObject* control;
        QButtonGroup* outer;
        int outerId;
        QButtonGroup* inner;
        int innerId;
    };
    // The editable part of a spin box is a line edit inside it, which gets the clicks on the
    // number. It is looked up the same way in connectControls, so the filter's target and this
    // comparison meet.
    const auto spinPart = [](QAbstractSpinBox* box) -> QObject* { return box->findChild<QLineEdit*>(); };
    const std::vector<Selection> table = {
        {m_rowFileCount, nullptr, 0, m_rowsEqual, 0},
        {m_rowsPerFile, nullptr, 0, m_rowsEqual, 1},
        {m_fileSize, nullptr, 0, m_rowsEqual, 2},
        {m_colFileCount, nullptr, 0, m_colsEqual, 0},
        {m_colsPerFile, nullptr, 0, m_colsEqual, 1},
        {m_letterGroupsEdit, m_groupKind, 1, m_letterGrouping, 0},
        {m_lettersPerGroup, m_groupKind, 1, m_letterGrouping, 1},
        {m_letterDivisions, m_groupKind, 1, m_letterGrouping, 2},
        {m_interval, m_groupKind, 2, m_numericGrouping, 0},
        {m_numericDivisions, m_groupKind, 2, m_numericGrouping, 1},
        {m_ruleEdits[0], m_condition, 1, m_ruleKind, 0},
        {m_ruleEdits[1], m_condition, 1, m_ruleKind, 1},
        {m_ruleEdits[2], m_condition, 1, m_ruleKind, 2},
    };
    for (const Selection& s : table) {
        QObject* control = s.control;
        const bool hit = watched == control ||
                         (qobject_cast<QAbstractSpinBox*>(control) &&
                          watched == spinPart(static_cast<QAbstractSpinBox*>(control))) ||
                         (control == m_letterGroupsEdit && watched == m_letterGroupsEdit->viewport());
        if (!hit)
            continue;
        bool changed = false;
        // A disabled kind (its column does not allow it) is not chosen.
        if (s.outer && s.outer->button(s.outerId)->isEnabled() && !s.outer->button(s.outerId)->isChecked()) {
            s.outer->button(s.outerId)->setChecked(true);
            changed = true;
        }
        // The inner radio is checked whatever became of the outer one, since it is just the
        // remembered choice inside its section.
        if (!s.inner->button(s.innerId)->isChecked()) {
            s.inner->button(s.innerId)->setChecked(true);
            changed = true;
        }
        // setChecked sends no idClicked, so the rules that a user's click would have run are run
        // here. They are skipped when nothing changed, which is the usual case when focus returns
        // to a field already in use.
        if (changed) {
            applyEqualSplitEnabling();
            applyGroupKindVisibility();
            applyLetterEnabling();
            applyNumericEnabling();
            applySeparatorEnabling();
            applyFileNameRules();
        }
        return true;
    }
    return false;
}

// Serves two kinds of installation: on the value and column fields for the life of the window, and
// on the whole application while the picker is open. The first part handles the picker, the rest
// the fields. While the picker is open, a field's event can pass through here by both routes.
bool SplitFileWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_launcher && m_appFilterInstalled) {
        // Escape closes the picker and goes no further: the override is accepted so that the
        // key comes as a press, and the press is taken here, before the window would take it
        // as its own Escape and close.
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            if (type == QEvent::KeyPress)
                closeColumnLauncher();
            return true;
        }
        if (type == QEvent::MouseButtonPress) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const auto* press = static_cast<QMouseEvent*>(event);
            // The widget is looked up by screen position, because an application filter also sees
            // presses on objects that are not widgets. The watched widget is used when the
            // position finds none.
            QWidget* target = QApplication::widgetAt(press->globalPosition().toPoint());
            if (!target)
                target = widget;
            // A press on another widget of this window closes the picker, while presses in the
            // picker itself or in other windows leave it open.
            if (target && isAncestorOf(target) && target != m_launcher && !m_launcher->isAncestorOf(target))
                closeColumnLauncher();
        }
    }
    // A press on a read-only column field opens the picker for that field and ends here. When the
    // picker was already open, the block above has closed it first, so the press opens a fresh
    // one.
    if (type == QEvent::MouseButtonPress && (watched == m_groupColumnEdit || watched == m_separatorColumnEdit)) {
        openColumnLauncher(watched == m_groupColumnEdit);
        return true;
    }
    // The filter runs before the widget handles the event, so a press on a disabled field can
    // still select its radio and enable it. The event is then passed on, so the field keeps its
    // normal behaviour.
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress)
        selectByFocus(watched);
    return QWidget::eventFilter(watched, event);
}

// ---- Column picker ----

QString SplitFileWindow::columnLabel(int model_col) const
{
    // The view and its model are used without a check, so callers must have made sure of both, as
    // openColumnLauncher and onColumnLauncherSelected do. The model index is turned into a raw
    // index first and then into the number users see, written as letters if the setting says so.
    TableModel* model = m_sourceView->tableModel();
    const int number = headerFromRawIndex(model->tableData().rawColFromModelCol(model_col), model->first_col_index);
    return m_settings.getBool(SettingId::RepresentColumnsAsLetters) ? columnNumberToLetters(number) : QString::number(number);
}

Launcher* SplitFileWindow::columnLauncher() const { return m_launcher; }

void SplitFileWindow::openColumnLauncher(bool for_group_column)
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model)
        return;
    // closeColumnLauncher removes the filter too, but it is called only while a picker exists.
    // Removing it here covers a picker that is already gone while the flag is still set, so the
    // filter is not left behind.
    if (m_appFilterInstalled) {
        qApp->removeEventFilter(this);
        m_appFilterInstalled = false;
    }
    if (m_launcher)
        closeColumnLauncher();
    // Remembers which field the answer belongs to, since onColumnLauncherSelected receives just
    // the text. It is set after an earlier picker is closed and before the new one can answer.
    m_launcherForGroup = for_group_column;
    auto* launcher = new Launcher(m_settings, this);
    m_launcher = launcher;
    launcher->setPromptText(tr("Select Column"));
    launcher->setPromptDescription(tr("Type the Name of the Column:"));
    std::vector<OptionData> options;
    const QStringList headers = model->getHeaderRowValues();
    for (int col = 0; col < int(headers.size()); ++col) {
        const QString label = columnLabel(col);
        const QString trimmed = headers[col].trimmed();
        const QString shown = trimmed.isEmpty() ? QStringLiteral("%1:").arg(label)
                                                : QStringLiteral("%1: %2").arg(label, trimmed);
        // The list shows the label with the trimmed header, such as 3: Name, but the header itself
        // goes in untrimmed, because onColumnLauncherSelected looks its text up in the same header
        // list.
        options.emplace_back(shown, QString(), headers[col]);
    }
    launcher->setOptions(std::move(options));
    launcher->adjustHeight(0);
    // Half the window's width, held between 420 and 750, and centred below. A window 1000 wide
    // gives 500, and one 600 wide gives 420 with 90 left on either side.
    const int width = std::clamp(int(this->width() * 0.5), 420, 750);
    launcher->resize(width, launcher->height());
    launcher->move((this->width() - width) / 2, 40);
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), launcher);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &SplitFileWindow::closeColumnLauncher);
    connect(launcher, &Launcher::launcherResponseSignal, this, &SplitFileWindow::onColumnLauncherSelected);
    // The picker may be closed by itself or be destroyed, and both lead to the same slot, so that
    // the pointer and the application filter do not outlast it.
    connect(launcher, &QObject::destroyed, this, &SplitFileWindow::onColumnLauncherClosed);
    connect(launcher, &Launcher::launcherClosedSignal, this, &SplitFileWindow::onColumnLauncherClosed);
    // Installed on the application, because a press that should close the picker lands on some
    // other widget. It comes last, when the picker is shown and m_launcher is set, as the filter
    // needs both the pointer and the flag.
    qApp->installEventFilter(this);
    m_appFilterInstalled = true;
}

// Ends the picker from this side and can be called when none is open. Afterwards m_launcher is
// null and the application filter is removed, the same state onColumnLauncherClosed leaves.
void SplitFileWindow::closeColumnLauncher()
{
    if (m_appFilterInstalled) {
        qApp->removeEventFilter(this);
        m_appFilterInstalled = false;
    }
    if (Launcher* launcher = m_launcher) {
        // The pointer is cleared and the signals are disconnected before the picker is told to
        // close. Otherwise its closing signal would come back into onColumnLauncherClosed while
        // this call is still at work.
        m_launcher = nullptr;
        disconnect(launcher, nullptr, this, nullptr);
        launcher->closeLauncher();
    }
}

// Reached when the picker goes away without closeColumnLauncher, which disconnects this slot
// first. It tidies up the window's side and does not touch the picker, which may be in the middle
// of being destroyed.
void SplitFileWindow::onColumnLauncherClosed()
{
    if (m_appFilterInstalled) {
        qApp->removeEventFilter(this);
        m_appFilterInstalled = false;
    }
    m_launcher = nullptr;
}

void SplitFileWindow::onColumnLauncherSelected(QString column_string)
{
    // The picker is closed first. The text was passed by value and m_launcherForGroup is not
    // changed by closing, so both can still be used below.
    closeColumnLauncher();
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (column_string.isEmpty() || !model)
        return;
    const QStringList headers = model->getHeaderRowValues();
    // The headers are read anew, so a text that is no longer among them gives -1 and the earlier
    // choice stays.
    const int col = int(headers.indexOf(column_string));
    if (col < 0)
        return;
    const QString trimmed = column_string.trimmed();
    const QString shown = QStringLiteral("%1: %2").arg(columnLabel(col), trimmed.isEmpty() ? column_string : trimmed);
    if (m_launcherForGroup) {
        m_groupColumn = col;
        m_groupColumnEdit->setText(shown);
        // Only the group column decides which kinds of grouping are possible, so the separator
        // column needs no such update.
        applyGroupKindsForColumn();
    } else {
        m_separatorColumn = col;
        m_separatorColumnEdit->setText(shown);
    }
}

// ---- Start lists from the selection ----

void SplitFileWindow::fillStartRowsFromSelection()
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model)
        return;
    QStringList numbers;
    const int header = std::max(model->num_header_rows, 0);
    // Takes the first row of each selected block as a start, so blocks 3 to 5 and 9 to 9 give two
    // starts. A block that begins in the header is moved to the first data row, and one that lies
    // wholly in the header is left out: with one header row, block 0 to 4 starts at 1.
    for (const auto& [first, last] : model->getRawRowBlocks(model->getSelection(), IndexModel)) {
        const int row = std::max(first, header);
        if (row > last)
            continue;
        // Written with the numbers shown to the user rather than model indices, since the field
        // can be edited by hand and is turned back into model indices by parseStartRows.
        numbers << QString::number(headerFromRawIndex(model->tableData().rawRowFromModelRow(row), model->first_row_index));
    }
    // Replaces what was in the field, so a selection without data rows empties it.
    m_startRowsEdit->setPlainText(numbers.join(QStringLiteral(", ")));
}

void SplitFileWindow::fillStartColumnsFromSelection()
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model)
        return;
    QStringList numbers;
    const int header = std::max(model->num_header_cols, 0);
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    // The same rule as for rows: one start per selected block, moved past the header columns, and
    // none for a block inside them.
    for (const auto& [first, last] : model->getRawColBlocks(model->getSelection(), IndexModel)) {
        const int col = std::max(first, header);
        if (col > last)
            continue;
        const int number = headerFromRawIndex(model->tableData().rawColFromModelCol(col), model->first_col_index);
        // Uses letters or numbers by the same setting as columnLabel, so the list matches the
        // labels in the picker. Starts at the third and sixth columns read C, F or 3, 6 when
        // numbering begins at 1.
        numbers << (letters ? columnNumberToLetters(number) : QString::number(number));
    }
    m_startColsEdit->setPlainText(numbers.join(QStringLiteral(", ")));
}
