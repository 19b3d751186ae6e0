// The merge window's "Merge Options": record selection, row order, column conflicts with
// their pages and the number options, and how they reach the request.

#include "filetools/MergeFilesWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Builds the option controls of the merge window and copies their state into m_config. The build
// methods create groups and pages, set defaults and connect signals; from then on a change leads
// directly or through a small slot to syncOptionsToConfig, which reads the whole set of controls
// again and, outside batch mode, asks for a new output preview. That method already runs while the
// conflicts group is being built, so it has to cope with controls that are still null. Button ids
// and page positions carry meaning and must match the code that reads them.
void styleSeparatorBox(QComboBox* box, const QComboBox* paletteSource)
{
    // A combo box that is not editable has no line edit, so this must come before the lineEdit()
    // calls.
    box->setEditable(true);
    box->lineEdit()->setFrame(false);
    box->lineEdit()->setAutoFillBackground(true);
    if (paletteSource)
        box->lineEdit()->setPalette(paletteSource->palette());
}

} // namespace

// The two buttons need no QButtonGroup: radio buttons with the same parent exclude one another.
// The group is created without a parent, so the caller has to place it. syncKeyColumnsToConfig
// enables it while at least one key column is ticked.
QWidget* MergeFilesWindow::buildRecordSelectionGroup()
{
    m_recordSelectionGroup = new QGroupBox;
    m_recordSelectionGroup->setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* layout = new QVBoxLayout(m_recordSelectionGroup);
    m_unionButton = new QRadioButton(m_recordSelectionGroup);
    m_intersectionButton = new QRadioButton(m_recordSelectionGroup);
    // tr() is called inside the function, so the texts come out in the language in force when it
    // runs.
    m_texts.add([this] {
        m_recordSelectionGroup->setTitle(tr("Record Selection"));
        m_recordSelectionGroup->setToolTip(tr("Select at least one key column to enable."));
        m_unionButton->setText(tr("Union"));
        m_intersectionButton->setText(tr("Intersection"));
    });
    // Checked before the connections below are made, so the default does not start a sync.
    m_unionButton->setChecked(true);
    layout->addWidget(m_unionButton);
    layout->addWidget(m_intersectionButton);
    layout->addStretch();
    for (QRadioButton* button : {m_unionButton, m_intersectionButton}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // One change toggles two buttons, one off and one on. Reacting to the one switched on
            // gives a single sync.
            if (checked)
                syncOptionsToConfig();
        });
    }
    return m_recordSelectionGroup;
}

// A text's position is its button's id, which syncOptionsToConfig reads: 1 is ascending, 2 is
// descending and the rest means as listed. Reordering the texts without changing that method would
// select the wrong row order.
QWidget* MergeFilesWindow::buildRowOrderGroup()
{
    auto* group = new QGroupBox;
    m_texts.add([group] { group->setTitle(tr("Row Order")); });
    auto* layout = new QVBoxLayout(group);
    m_rowOrderButtons = new QButtonGroup(group);
    // QT_TR_NOOP marks the literals for translation but leaves them as they are; tr() looks them
    // up when the button text is set.
    const char* const texts[] = {QT_TR_NOOP("By Files as Listed"), QT_TR_NOOP("Ascending Order"),
                                 QT_TR_NOOP("Descending Order")};
    for (int id = 0; id < int(std::size(texts)); ++id) {
        auto* button = new QRadioButton(group);
        // Captures the pointer to the literal, which stays valid after the local array is gone.
        m_texts.add([button, source = texts[id]] { button->setText(tr(source)); });
        m_rowOrderButtons->addButton(button, id);
        layout->addWidget(button);
    }
    m_rowOrderButtons->button(0)->setChecked(true);
    layout->addStretch();
    connect(m_rowOrderButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            syncOptionsToConfig();
    });
    return group;
}

// Puts the mode buttons above a stack with one page per mode and the number options beside that
// stack. buildPickOnePage calls syncOptionsToConfig before the number buttons exist, which works
// because that method checks for them.
QWidget* MergeFilesWindow::buildColumnConflictsGroup()
{
    m_columnConflictsGroup = new QGroupBox;
    m_texts.add([this] {
        m_columnConflictsGroup->setTitle(tr("Column Conflicts"));
        m_columnConflictsGroup->setToolTip(tr("Select at least one key column to enable."));
    });
    m_columnConflictsGroup->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_columnConflictsGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(m_columnConflictsGroup);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto* content = new QWidget(m_columnConflictsGroup);
    content->setObjectName(QStringLiteral("ColumnConflictsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* modes = new QHBoxLayout;
    modes->setSpacing(18);
    auto* modeGroup = new QButtonGroup(content);
    m_includeAllButton = new QRadioButton(content);
    m_combineButton = new QRadioButton(content);
    m_pickOneButton = new QRadioButton(content);
    for (QRadioButton* button : {m_includeAllButton, m_combineButton, m_pickOneButton}) {
        modeGroup->addButton(button);
        modes->addWidget(button);
    }
    m_includeAllButton->setChecked(true);
    modes->addSpacing(30);
    m_specialNumbersBox = new QCheckBox(content);
    m_texts.add([this] {
        m_includeAllButton->setText(tr("Include All Columns"));
        m_combineButton->setText(tr("Combine"));
        m_pickOneButton->setText(tr("Pick One"));
        m_specialNumbersBox->setText(tr("Special Handling for Numbers"));
    });
    m_specialNumbersBox->setChecked(true);
    modes->addWidget(m_specialNumbersBox);
    modes->addStretch();
    column->addLayout(modes);

    auto* pagesRow = new QHBoxLayout;
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(18);
    m_conflictPages = new QStackedWidget(content);
    m_conflictPages->setContentsMargins(12, 8, 12, 8);
    // The order of these three calls fixes the page numbers used by onColumnConflictOptionChanged:
    // 0 for include all, 1 for combine, 2 for pick one.
    m_conflictPages->addWidget(buildIncludeAllPage());
    m_conflictPages->addWidget(buildCombinePage());
    m_conflictPages->addWidget(buildPickOnePage());
    // The widest page's width, taken from the size hint whenever the layout asks: a width fixed
    // here would be measured before the window's style sheet widens the buttons.
    m_conflictPages->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pagesRow->addWidget(m_conflictPages, 0, Qt::AlignTop);
    QWidget* numbers = buildNumberOptions();
    numbers->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pagesRow->addWidget(numbers, 0, Qt::AlignTop);
    pagesRow->addStretch();
    column->addLayout(pagesRow);
    column->addStretch();
    outer->addWidget(content);

    // Connected once the pages and number options exist, so the slots find them. A mode change
    // runs the slot for the button switched off and again for the one switched on; it reads the
    // buttons' state, so the second run gives the same result.
    for (QRadioButton* button : {m_includeAllButton, m_combineButton, m_pickOneButton})
        connect(button, &QRadioButton::toggled, this, &MergeFilesWindow::onColumnConflictOptionChanged);
    connect(m_specialNumbersBox, &QCheckBox::toggled, this, &MergeFilesWindow::onTreatNumbersDifferentlyToggled);

    // The box was ticked before its signal was connected, so the grid's state has to be set
    // directly here.
    m_numberGrid->setEnabled(m_specialNumbersBox->isChecked());
    syncOptionsToConfig();
    // Brings up the page of the default mode and hides the number controls, which are shown for
    // the other two modes.
    onColumnConflictOptionChanged();
    return m_columnConflictsGroup;
}

QWidget* MergeFilesWindow::buildIncludeAllPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // All four radio buttons have the page as parent and would exclude one another. The two groups
    // split them into separate choices, so one affix and one tag can be checked at the same time.
    m_affixButtons = new QButtonGroup(page);
    m_tagButtons = new QButtonGroup(page);
    auto* prefix = new QRadioButton(page);
    auto* postfix = new QRadioButton(page);
    auto* fileName = new QRadioButton(page);
    auto* number = new QRadioButton(page);
    auto* label = new QLabel(page);
    m_texts.add([prefix, postfix, fileName, number, label] {
        prefix->setText(tr("Prefix"));
        postfix->setText(tr("Postfix"));
        fileName->setText(tr("File Name"));
        number->setText(tr("Number"));
        label->setText(tr("Separate by:"));
    });
    // The ids go into a sum in syncOptionsToConfig, 2 * affix + tag, so Postfix with Number gives
    // 2 * 1 + 1 = 3. Changing an id changes the naming that is chosen.
    m_affixButtons->addButton(prefix, 0);
    m_affixButtons->addButton(postfix, 1);
    m_tagButtons->addButton(fileName, 0);
    m_tagButtons->addButton(number, 1);
    prefix->setChecked(true);
    fileName->setChecked(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_namingSeparatorBox = new QComboBox(page);
    m_namingSeparatorBox->setObjectName(QStringLiteral("namingSeparator"));
    // The first item added to an empty combo box becomes the current one, so the dot is the
    // default. The box is made editable below, so other text can be typed as well.
    m_namingSeparatorBox->addItems({QStringLiteral("."), QStringLiteral(" "), QStringLiteral("_"), QStringLiteral("-")});
    m_namingSeparatorBox->setMinimumWidth(80);
    styleSeparatorBox(m_namingSeparatorBox, m_delimiterBox);
    grid->addWidget(prefix, 0, 0);
    grid->addWidget(fileName, 0, 1);
    grid->addWidget(label, 0, 2);
    grid->addWidget(m_namingSeparatorBox, 0, 3);
    grid->addWidget(postfix, 1, 0);
    grid->addWidget(number, 1, 1);
    // The free width goes before the right-aligned label, so that it never meets the buttons.
    grid->setColumnStretch(2, 1);
    for (QButtonGroup* group : {m_affixButtons, m_tagButtons}) {
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                syncOptionsToConfig();
        });
    }
    // currentTextChanged also fires while text is typed, so m_config follows the field with each
    // edit.
    connect(m_namingSeparatorBox, &QComboBox::currentTextChanged, this, &MergeFilesWindow::syncOptionsToConfig);
    return page;
}

// The separator for combined values has a control and a config field of its own, so changing it
// leaves naming_separator alone. It starts as a comma, the first item added.
QWidget* MergeFilesWindow::buildCombinePage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    auto* label = new QLabel(page);
    m_texts.add([label] { label->setText(tr("Separate by:")); });
    label->setMinimumWidth(100);
    m_combineSeparatorBox = new QComboBox(page);
    m_combineSeparatorBox->setObjectName(QStringLiteral("combineSeparator"));
    m_combineSeparatorBox->addItems({QStringLiteral(","), QStringLiteral(" "), QStringLiteral("|"), QStringLiteral(";")});
    m_combineSeparatorBox->setMinimumWidth(80);
    // If m_delimiterBox is still null, the line edit keeps its default palette.
    styleSeparatorBox(m_combineSeparatorBox, m_delimiterBox);
    row->addWidget(label);
    row->addWidget(m_combineSeparatorBox);
    row->addStretch();
    connect(m_combineSeparatorBox, &QComboBox::currentTextChanged, this, &MergeFilesWindow::syncOptionsToConfig);
    return page;
}

// The file box gets no entries here, so it starts out disabled although its button is checked.
// Code that fills it must store the wanted value as user-role data, because syncOptionsToConfig
// reads that and not the text shown.
QWidget* MergeFilesWindow::buildPickOnePage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_preferredFileButton = new QRadioButton(page);
    m_preferredFileBox = new QComboBox(page);
    m_preferredFileBox->setObjectName(QStringLiteral("preferredFile"));
    m_preferredFileBox->setMinimumWidth(240);
    m_firstNonEmptyButton = new QRadioButton(page);
    m_texts.add([this] {
        m_preferredFileButton->setText(tr("Preferred file"));
        m_firstNonEmptyButton->setText(tr("First non-empty"));
    });
    m_preferredFileButton->setChecked(true);
    row->addWidget(m_preferredFileButton);
    row->addWidget(m_preferredFileBox);
    row->addStretch();
    column->addLayout(row);
    column->addWidget(m_firstNonEmptyButton);
    // This slot needs both directions, since switching the button off must disable the file box,
    // so the signal is not filtered as it is for the other button.
    connect(m_preferredFileButton, &QRadioButton::toggled, this, &MergeFilesWindow::onPickPreferredFileToggled);
    connect(m_firstNonEmptyButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            syncOptionsToConfig();
    });
    // Adding the first entry to the empty box moves its index from -1 to 0. Unless signals are
    // blocked then, that runs a sync and the preferred file reaches m_config without a click.
    connect(m_preferredFileBox, &QComboBox::currentIndexChanged, this, &MergeFilesWindow::syncOptionsToConfig);
    m_preferredFileBox->setEnabled(m_preferredFileButton->isChecked() && m_preferredFileBox->count() > 0);
    syncOptionsToConfig();
    return page;
}

// Nests the buttons in an inner widget so that two states stay apart: the conflict mode hides
// m_numberOptions as a whole, while the check box for special numbers enables or disables
// m_numberGrid inside it.
QWidget* MergeFilesWindow::buildNumberOptions()
{
    m_numberOptions = new QWidget;
    auto* column = new QVBoxLayout(m_numberOptions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_numberGrid = new QWidget(m_numberOptions);
    auto* grid = new QGridLayout(m_numberGrid);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);
    m_numberButtons = new QButtonGroup(m_numberGrid);
    struct Choice
    {
        const char* text;
        MergeNumberMode mode;
        int row;
        int column;
    };
    // The last two numbers are the grid row and column, so the left column reads Sum, Mean, Median
    // downwards and the right one Min, Max, Range.
    const Choice choices[] = {
        {QT_TR_NOOP("Sum"), MergeNumberMode::Sum, 0, 0},       {QT_TR_NOOP("Mean"), MergeNumberMode::Mean, 1, 0},
        {QT_TR_NOOP("Median"), MergeNumberMode::Median, 2, 0}, {QT_TR_NOOP("Min"), MergeNumberMode::Min, 0, 1},
        {QT_TR_NOOP("Max"), MergeNumberMode::Max, 1, 1},       {QT_TR_NOOP("Range"), MergeNumberMode::Range, 2, 1},
    };
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(m_numberGrid);
        m_texts.add([button, source = choice.text] { button->setText(tr(source)); });
        // The enum value serves as the id, so checkedId() can be cast straight back. The values
        // must not be negative: addButton takes -1 as a request to assign an id itself, and
        // syncOptionsToConfig ignores negative ids.
        m_numberButtons->addButton(button, int(choice.mode));
        grid->addWidget(button, choice.row, choice.column);
    }
    m_numberButtons->button(int(MergeNumberMode::Sum))->setChecked(true);
    column->addWidget(m_numberGrid);
    connect(m_numberButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            syncOptionsToConfig();
    });
    return m_numberOptions;
}

void MergeFilesWindow::onColumnConflictOptionChanged()
{
    if (m_conflictPages) {
        // A button that does not exist counts as unchecked, so the page falls back to 0, the same
        // default that syncOptionsToConfig uses for the mode.
        const int page = m_combineButton && m_combineButton->isChecked() ? 1
                         : m_pickOneButton && m_pickOneButton->isChecked() ? 2
                                                                           : 0;
        m_conflictPages->setCurrentIndex(page);
    }
    // Hiding the controls does not reset them: special_numbers and number_mode are still written
    // to m_config in this mode, and the earlier choice is there again when the mode changes back.
    const bool includeAll = m_includeAllButton && m_includeAllButton->isChecked();
    if (m_numberOptions)
        m_numberOptions->setVisible(!includeAll);
    if (m_specialNumbersBox)
        m_specialNumbersBox->setVisible(!includeAll);
    syncOptionsToConfig();
}

// Disabling the grid keeps its button checked, so number_mode stays set and ticking the box again
// brings back the same choice.
void MergeFilesWindow::onTreatNumbersDifferentlyToggled(bool checked)
{
    if (m_numberGrid)
        m_numberGrid->setEnabled(checked);
    syncOptionsToConfig();
}

void MergeFilesWindow::onPickPreferredFileToggled(bool checked)
{
    // An empty box stays disabled even when its button is checked, as there would be nothing to
    // pick.
    if (m_preferredFileBox)
        m_preferredFileBox->setEnabled(checked && m_preferredFileBox->count() > 0);
    syncOptionsToConfig();
}

// Takes the state from the controls and not from the signal that led here, so the order of calls
// does not matter. Controls that are not built yet read as unchecked or leave their config field
// as it was.
void MergeFilesWindow::syncOptionsToConfig()
{
    const auto checked = [](const QAbstractButton* button) { return button && button->isChecked(); };
    // Intersection needs its own button checked and Union's unchecked; other states, such as a
    // group not built yet, give Union.
    m_config.record_selection = !checked(m_unionButton) && checked(m_intersectionButton)
                                    ? MergeRecordSelection::Intersection
                                    : MergeRecordSelection::Union;
    m_config.conflict_mode = checked(m_includeAllButton) ? MergeConflictMode::IncludeAll
                             : checked(m_combineButton)  ? MergeConflictMode::Combine
                             : checked(m_pickOneButton)  ? MergeConflictMode::PickOne
                                                         : MergeConflictMode::IncludeAll;
    // checkedId() is -1 when nothing is checked, which counts as 0 here. Prefix with File Name
    // gives 0, Prefix with Number 1, Postfix with File Name 2 and Postfix with Number 3, so the
    // values of MergeColumnNaming must keep that order.
    const int affix = m_affixButtons && m_affixButtons->checkedId() > 0 ? 1 : 0;
    const int tag = m_tagButtons && m_tagButtons->checkedId() > 0 ? 1 : 0;
    m_config.column_naming = MergeColumnNaming(2 * affix + tag);
    if (m_namingSeparatorBox)
        m_config.naming_separator = m_namingSeparatorBox->currentText();
    if (m_combineSeparatorBox)
        m_config.combine_separator = m_combineSeparatorBox->currentText();
    // With no current entry the data is invalid and preferred_file becomes an empty string. The
    // other branch clears the field, so an earlier choice does not linger in the config.
    if (checked(m_preferredFileButton)) {
        m_config.pick_mode = MergePickMode::PreferredFile;
        if (m_preferredFileBox)
            m_config.preferred_file = m_preferredFileBox->currentData(Qt::UserRole).toString();
    } else {
        m_config.pick_mode = MergePickMode::FirstNonEmpty;
        m_config.preferred_file.clear();
    }
    m_config.special_numbers = checked(m_specialNumbersBox);
    if (m_numberButtons && m_numberButtons->checkedId() >= 0)
        m_config.number_mode = MergeNumberMode(m_numberButtons->checkedId());
    if (m_rowOrderButtons) {
        const int id = m_rowOrderButtons->checkedId();
        m_config.row_order = id == 1 ? MergeRowOrder::Ascending
                             : id == 2 ? MergeRowOrder::Descending
                                       : MergeRowOrder::AsListed;
    }
    // In batch mode m_config is still brought up to date, but no preview is asked for.
    if (!m_batch)
        updateOutputPreview();
}
