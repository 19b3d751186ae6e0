/*
 * Builds a searchable page of two settings tables, each row holding a name, an editor suited to
 * the data type and a button that restores the default. fillLists picks the settings, and row n of
 * a table stands for entry n of m_global or m_table, which the lookups by row rely on. An edit
 * travels from the editor's change signal to onSettingUpdated, which stores the value and emits
 * settingUpdatedSignal. Values set from code go the other way, through updateSettingWidget into
 * the editor. A search hides rows, then fits the tables and their container to what is left.
 */
#include "panels/SettingsWidget.h"

#include "core/ExternalPrograms.h"
#include "core/FuzzyMatch.h"
#include "core/Languages.h"
#include "core/NumberUtils.h"
#include "core/OptionLists.h"
#include "core/TextUtils.h"
#include "widgets/ColorUtils.h"
#include "widgets/FileActions.h"
#include "widgets/SearchEdit.h"
#include "widgets/ToggleButton.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QShowEvent>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <functional>

namespace {

// Building, fitting and lookup share these column indexes; createSettingsTable makes exactly three
// columns to match.
constexpr int kSettingNameColumn = 0;
constexpr int kSettingEditorColumn = 1;
constexpr int kSettingDefaultColumn = 2;
// The widths are those for the English texts, which retranslateTexts may widen; the heights stay
// fixed.
constexpr QSize kFilePropertiesButtonSize(100, 30);
constexpr QSize kSettingsRestoreSize(200, 25);

// The order of the two sections; settings the user file holds that are not listed follow.
const std::vector<SettingId>& globalOrder()
{
    // Built once, on the first call. Listing an id here does not by itself give it a row:
    // fillLists drops it when the setting is absent, is not saved to file or has another scope.
    static const std::vector<SettingId> order{
        SettingId::SaveWithTrailingDelimiters, SettingId::BehaviorWhenFileIsChangedExternally,
        SettingId::TextEditor, SettingId::SaveAfterEachEdit, SettingId::RemoveExtraneousRowsColumnsOnFileSave,
        SettingId::MinimumFileSizeForReadOnlyModeQueryMb, SettingId::RetainSortAndFiltersUponFileRefresh,
        SettingId::LetEditorPaneConsumeNavigationKeystrokes, SettingId::CaseSensitiveSorting, SettingId::ShowTabBar,
        SettingId::ShowRowLabels, SettingId::ShowColumnLabels, SettingId::RepresentColumnsAsLetters, SettingId::Font,
        SettingId::TextSize, SettingId::Theme, SettingId::ShadeEveryOtherRow, SettingId::ShadeEveryOtherColumn,
        SettingId::HighlightMainSelectedCellsRow, SettingId::HighlightMainSelectedCellsColumn,
        SettingId::SnapToRowAfterScrolling, SettingId::SnapToColumnAfterScrolling, SettingId::Language,
        SettingId::MinimumNumberOfTableRows, SettingId::MinimumNumberOfTableColumns, SettingId::NumberOfBufferRows,
        SettingId::NumberOfBufferColumns, SettingId::DefaultRowHeight, SettingId::DefaultColumnWidth,
        SettingId::SearchEngine, SettingId::OnlineMap, SettingId::EnableCheckForUpdates,
        SettingId::DetectImportedFileTypeUponOpeningFile};
    return order;
}

// The row order of the second table. An id keeps its place relative to the others, but its row
// number shifts up by one for each earlier id that fillLists drops.
const std::vector<SettingId>& tableOrder()
{
    static const std::vector<SettingId> order{
        SettingId::ReadOnly, SettingId::NumberFormat, SettingId::DateOrdering, SettingId::FirstRowIndex,
        SettingId::FirstColumnIndex, SettingId::MaximumRowHeightForAutoFit, SettingId::MaximumColumnWidthForAutoFit,
        SettingId::AutoFitRowHeight, SettingId::AutoFitColumnWidth, SettingId::NumberOfHeaderRows,
        SettingId::NumberOfHeaderColumns, SettingId::HighlightHeaderRows, SettingId::HighlightHeaderColumns,
        SettingId::FreezeHeaderRows, SettingId::FreezeHeaderColumns};
    return order;
}

// The panel switches live in the interface state file, not on this page.
bool isPanelSwitch(int id)
{
    switch (SettingId(id)) {
    case SettingId::ShowSideBar:
    case SettingId::ShowUtilitiesPanel:
    case SettingId::ShowSideBarOpenFiles:
    case SettingId::ShowSideBarFolders:
    case SettingId::ShowEditorPane:
    case SettingId::ShowBottomPanel:
        return true;
    default:
        return false;
    }
}

// The point size is scaled by the screen factor here, so callers pass unscaled sizes, such as 12
// for a heading and 9 for a note.
QFont settingsPageFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"), scaledPointSize(pointSize, screenScaleFactor()));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

// What opens a file while no text editor is chosen, for the empty "Text Editor" row: a short
// text that fits its line, and the whole story as its tool tip.
void showDefaultTextEditor(QLineEdit* edit)
{
    // The answer goes into the placeholder, which a line edit shows only while it is empty. The
    // setting's value is therefore not touched and no change is reported.
    const DefaultTextEditor editor = defaultTextEditor();
    switch (editor.kind) {
    case DefaultTextEditor::Kind::DesktopHandler:
        edit->setPlaceholderText(SettingsWidget::tr("Desktop default"));
        edit->setToolTip(SettingsWidget::tr("No program chosen: the desktop's program for the file opens it."));
        return;
    case DefaultTextEditor::Kind::TerminalEditor: {
        // The first word of the command, without its directory, names the program: "/usr/bin/vim
        // -R" gives "vim". An empty command gives an empty name, because value(0) returns an empty
        // string for an empty list.
        const QString program = QFileInfo(QProcess::splitCommand(editor.editor).value(0)).fileName();
        edit->setPlaceholderText(SettingsWidget::tr("%1 in a terminal").arg(program));
        edit->setToolTip(SettingsWidget::tr("No program chosen and no desktop handler: %1 ($VISUAL or $EDITOR) "
                                            "opens the file in %2.")
                             .arg(editor.editor, QFileInfo(editor.terminal).fileName()));
        return;
    }
    case DefaultTextEditor::Kind::None:
        break;
    }
    edit->setPlaceholderText(SettingsWidget::tr("None found"));
    edit->setToolTip(SettingsWidget::tr("No program chosen, no desktop handler, and neither $VISUAL nor $EDITOR "
                                        "names an editor: choose a program with the button."));
}

// An empty text counts as no value, so the default's text is shown in its place.
QString textOrDefault(const Setting& setting)
{
    const QString text = settingValueText(setting.value);
    return text.isEmpty() ? settingValueText(setting.defaultValue) : text;
}

// The value is read through its text form, so the number 12 and the text "12" both give 12. A text
// such as "" or "12.5" does not parse as an integer and yields the default; a default that does
// not parse yields 0.
int intOrDefault(const Setting& setting)
{
    bool ok = false;
    const int value = setting.value.toString().toInt(&ok);
    if (ok)
        return value;
    return setting.defaultValue.toString().toInt();
}

// Rule R: the value's member, or the default's when the value is the invalid member; the item
// whose data is that member's text; failing that the default's item; else no change.
void selectEnumItem(QComboBox* combo, const Setting& setting, int invalid,
                    const std::function<QString(int)>& toText)
{
    int member = settingEnumValue(setting.value);
    const int fallback = settingEnumValue(setting.defaultValue);
    if (member == invalid)
        member = fallback;
    // Items are found by their data and not by what they show, since the shown texts change with
    // the language. The second lookup serves a member that is valid but has no item in this list.
    int index = combo->findData(toText(member));
    if (index < 0)
        index = combo->findData(toText(fallback));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Fixes the extra arguments so that selectEnumItem can call it with the member alone. The result
// is compared with the data texts in refreshChoices, so the two must be spelled alike or the item
// is not found.
QString refreshText(int v) { return changedFileActionToText(v, true, false); }

// The fixed choices of a list, each its shown text and the text form it stands for; the
// shown texts in the language in effect.
using Choices = std::vector<std::pair<QString, QString>>;

Choices refreshChoices()
{
    return {{SettingsWidget::tr("Refresh automatically."), QStringLiteral("refresh")},
            {SettingsWidget::tr("Ask me what to do."), QStringLiteral("ask")},
            {SettingsWidget::tr("Ignore it (do nothing)."), QStringLiteral("ignore")}};
}

Choices numberFormatChoices()
{
    return {{SettingsWidget::tr("Dot Decimal (1,234.56)"), QStringLiteral("Dot Decimal")},
            {SettingsWidget::tr("Comma Decimal (1.234,56)"), QStringLiteral("Comma Decimal")}};
}

// Every language by its name in the interface language; each other than the interface
// language also by its own name where that differs.
Choices languageChoices(LanguageType current)
{
    Choices choices;
    const QHash<LanguageType, QString> ownNames = languageNameLookup(LanguageNameStyle::NativeName);
    for (const auto& [language, name] : languageDisplayList(LanguageNameStyle::TranslatedName)) {
        QString text = name;
        const QString own = ownNames.value(language);
        // With English as the interface language, German reads "German (Deutsch)", while English
        // itself gets no bracket. The comparison ignores case, so a name that differs only in
        // capitals is not repeated.
        if (language != current && !own.isEmpty() && own.compare(name, Qt::CaseInsensitive) != 0)
            text = QStringLiteral("%1 (%2)").arg(name, own);
        // The data comes from the same call as in languageText, which lets selectEnumItem find the
        // item whatever language the shown text is in.
        choices.emplace_back(text, languageToText(language, false));
    }
    return choices;
}

void addChoices(QComboBox* combo, const Choices& choices)
{
    for (const auto& [text, data] : choices)
        combo->addItem(text, data);
}

// Shows each item of the list by its choice's text, the selection and the signals untouched.
void retextChoices(QComboBox* combo, const Choices& choices)
{
    // Changing the text of the current item would otherwise make the combo box emit
    // currentTextChanged, as if the user had chosen something.
    const QSignalBlocker block(combo);
    for (const auto& [text, data] : choices)
        if (const int index = combo->findData(data); index >= 0)
            combo->setItemText(index, text);
}
QString languageText(int v) { return languageToText(v, false); }
QString numberFormatText(int v) { return decimalToText(NumberFormatType(v)); }

// The alignment is stored on each item, so this has to run after the items are added; later ones
// would keep the default alignment.
void centreItems(QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

QString fontChoice(const Setting& setting, const QStringList& families)
{
    // Only the first family of a comma-separated list is tried: "Arial, Helvetica" is looked up as
    // "Arial". The default's first family comes next, then the first installed one, and with no
    // families at all the result is empty.
    const QString first = settingFontFamily(setting.value).section(QLatin1Char(','), 0, 0).trimmed();
    if (families.contains(first))
        return first;
    const QString fallback = settingFontFamily(setting.defaultValue).section(QLatin1Char(','), 0, 0).trimmed();
    if (families.contains(fallback))
        return fallback;
    return families.value(0);
}

} // namespace

// m_settings has to be filled before setupUi, which builds the rows from it. The focus policy lets
// the page take focus by click or Tab, and the base class then passes it to the search field.
SettingsWidget::SettingsWidget(Settings settings, QWidget* parent) : SearchablePage(parent), m_settings(std::move(settings))
{
    setFocusPolicy(Qt::StrongFocus);
    setupUi();
}

void SettingsWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

// The setting's name is itself the source text for translation. translate() returns the source
// text when it finds nothing, so an unchanged result leads to a second try in QObject's context;
// if that fails too, the name comes back as it is.
QString SettingsWidget::translatedSettingName(const Setting& setting)
{
    const QByteArray name = setting.name.toUtf8();
    const QString translated = QCoreApplication::translate("Settings", name.constData());
    if (translated != setting.name)
        return translated;
    return QObject::tr(name.constData());
}

// Decides which settings get rows and in what order. The lists hold pointers obtained from
// m_settings, not copies, so an edit made through a row changes the setting that m_settings hands
// out.
void SettingsWidget::fillLists()
{
    m_global.clear();
    m_table.clear();
    // The scope test keeps a setting out of the wrong table even if its id is in that table's
    // order.
    const auto shown = [this](SettingId id, int scope) -> Setting* {
        Setting* setting = m_settings.setting(id);
        if (!setting || !setting->savedToFile || setting->scope != scope || isPanelSwitch(setting->id))
            return nullptr;
        return setting;
    };
    for (SettingId id : globalOrder())
        if (Setting* setting = shown(id, GLOBAL_SCOPE))
            m_global.push_back(setting);
    for (SettingId id : tableOrder())
        if (Setting* setting = shown(id, TABLE_SCOPE))
            m_table.push_back(setting);
}

void SettingsWidget::setupUi()
{
    // Up and down only: the window takes the width of the names and their editors.
    m_scrollArea = new VerticalScrollArea(this);

    // The lists must be filled before the tables are created, because createSettingsTable takes
    // its row count and editors from them.
    fillLists();
    m_searchEdit = new SearchEdit;
    connect(m_searchEdit, &QLineEdit::textChanged, this, &SettingsWidget::onSearchTextChanged);

    // Creating the tables also creates m_textEditorEdit when there is a file path row.
    // retranslateTexts below fills its placeholder, so it must come after.
    m_globalTable = createSettingsTable(GLOBAL_SCOPE);
    m_tableTable = createSettingsTable(TABLE_SCOPE);

    const QFont headingFont = settingsPageFont(12, 2);
    const QFont noteFont = settingsPageFont(9, 2);
    m_globalHeading = new QLabel;
    m_globalHeading->setFont(headingFont);
    m_globalNote = new QLabel;
    m_globalNote->setFont(noteFont);
    m_tableHeading = new QLabel;
    m_tableHeading->setFont(headingFont);
    m_tableNote = new QLabel;
    // The format is set explicitly because the note's text breaks its line with a br tag.
    m_tableNote->setTextFormat(Qt::RichText);
    m_tableNote->setFont(noteFont);

    m_filePropertiesButton = new QPushButton;
    m_filePropertiesButton->setFlat(true);
    m_filePropertiesButton->setFixedHeight(kFilePropertiesButtonSize.height());
    connect(m_filePropertiesButton, &QPushButton::clicked, this, &SettingsWidget::openFilePropertiesSignal);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(m_tableNote);
    noteRow->addSpacing(20);
    noteRow->addWidget(m_filePropertiesButton, 128);
    noteRow->addStretch();

    m_restoreButton = new QPushButton;
    m_restoreButton->setFlat(true);
    m_restoreButton->setFixedHeight(kSettingsRestoreSize.height());
    connect(m_restoreButton, &QPushButton::clicked, this, &SettingsWidget::onRestoreDefaultsButtonClicked);
    auto* restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    restoreRow->addWidget(m_restoreButton);
    restoreRow->addStretch();

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);

    auto* column = new QVBoxLayout;
    column->addSpacing(10);
    column->addWidget(m_globalHeading);
    column->addWidget(m_globalNote);
    column->addSpacing(20);
    column->addWidget(m_globalTable);
    column->addSpacing(10);
    column->addWidget(line);
    column->addSpacing(10);
    column->addWidget(m_tableHeading);
    column->addLayout(noteRow);
    column->addSpacing(20);
    column->addWidget(m_tableTable);
    column->addStretch();
    column->addSpacing(10);
    column->addLayout(restoreRow);

    m_container = layOutPage(column, m_scrollArea);
    // The labels and buttons above were created without text; this gives them their first texts,
    // and it must happen before the height is measured below.
    retranslateTexts();

    // The height of all that is not a table, kept so that a search can set the container's height
    // by addition. If the container wants 900 and the tables take 500 and 200, this is 200; when a
    // search shrinks them to 100 and 0, the container becomes 300 high.
    m_extraHeight = m_container->sizeHint().height() - m_globalTable->height() - m_tableTable->height();
}

void SettingsWidget::retranslateTexts()
{
    m_searchEdit->setPlaceholderText(tr("Search"));
    m_globalHeading->setText(tr("Global Settings"));
    m_globalNote->setText(tr("Global settings apply immediately to all files."));
    m_tableHeading->setText(tr("Default Table Settings"));
    m_tableNote->setText(tr("Default table settings apply only to newly opened files.<br>To change settings "
                            "in the current file, use the File Properties pane."));
    // Each button at its English width, wider where the translation needs it.
    m_filePropertiesButton->setText(tr("File Properties"));
    // The width is set back before each fitting, so that a width grown for a longer translation
    // does not remain after a change to a shorter one.
    m_filePropertiesButton->setFixedWidth(kFilePropertiesButtonSize.width());
    fitButtonWidth(m_filePropertiesButton, kProcessWidthFittingLanguage);
    m_restoreButton->setText(tr("Restore Default Settings"));
    m_restoreButton->setFixedWidth(kSettingsRestoreSize.width());
    fitButtonWidth(m_restoreButton, kProcessWidthFittingLanguage);
    // The line edit exists only if a setting of FILE_PATH_TYPE got a row.
    if (m_textEditorEdit)
        showDefaultTextEditor(m_textEditorEdit);
}

// Renews the texts inside the rows, but not the names, which onSearchTextChanged writes. The list
// must be the one the table was built from, since the row number is used as its index.
void SettingsWidget::retranslateRows(QTableWidget* table, const std::vector<Setting*>& list)
{
    const LanguageType current = m_settings.getLanguage();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, kSettingDefaultColumn)))
            button->setText(tr("Default"));
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, kSettingEditorColumn));
        if (!combo)
            continue;
        switch (list[size_t(row)]->dataType) {
        case REFRESH_BEHAVIOR_TYPE:
            retextChoices(combo, refreshChoices());
            break;
        case LANGUAGE_TYPE: {
            retextChoices(combo, languageChoices(current));
            // The language may have been chosen elsewhere (the Set Language prompt): the row
            // shows the one in effect, which needs no announcing.
            const QSignalBlocker block(combo);
            selectEnumItem(combo, *list[size_t(row)], 16, languageText);
            break;
        }
        case NUMBER_FORMAT_TYPE:
            retextChoices(combo, numberFormatChoices());
            break;
        // The items of the other lists were added without translation, so their texts stay.
        default:
            break;
        }
    }
    // The new texts may be longer or shorter, so the columns are measured again. The table's outer
    // size is left to the caller, which must call fitTableSize afterwards.
    fitColumns(table);
}

void SettingsWidget::retranslate()
{
    retranslateTexts();
    retranslateRows(m_globalTable, m_global);
    retranslateRows(m_tableTable, m_table);
    // The names in the new language, searched again; the tables fitted to them.
    onSearchTextChanged(m_searchEdit->text());
}

void SettingsWidget::changeEvent(QEvent* event)
{
    // A language change that arrives before setupUi has made the tables is ignored here; the page
    // is then built in the new language anyway.
    if (event->type() == QEvent::LanguageChange && m_globalTable)
        retranslate();
    SearchablePage::changeEvent(event);
}

void SettingsWidget::showEvent(QShowEvent* event)
{
    // The combo boxes' room under the theme's style sheet (its padding, the drop-down's margin)
    // is known once they are polished and placed in their cells, after the page shows.
    SearchablePage::showEvent(event);
    // A zero timer runs once control is back in the event loop. With the page as its context
    // object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        for (QTableWidget* table : {m_globalTable, m_tableTable}) {
            fitColumns(table);
            fitTableSize(table);
        }
    });
}

// Makes one row for each entry of the scope's list, in list order. The table cannot be selected or
// focused itself; the widgets in its cells take the input.
QTableWidget* SettingsWidget::createSettingsTable(int scope)
{
    const std::vector<Setting*>& list = scope == GLOBAL_SCOPE ? m_global : m_table;
    auto* table = new QTableWidget(int(list.size()), 3);
    for (int row = 0; row < int(list.size()); ++row) {
        Setting* setting = list[size_t(row)];
        // markup() returns rich text for both plain and matched names, hence the label's fixed
        // text format.
        auto* label = new QLabel(markup().plain(translatedSettingName(*setting)));
        label->setTextFormat(Qt::RichText);
        auto* button = new QPushButton;
        button->setFlat(true);
        // All the default buttons share one slot, which finds the row by looking for the sender.
        connect(button, &QPushButton::clicked, this, &SettingsWidget::onDefaultButtonClicked);
        table->setCellWidget(row, kSettingNameColumn, label);
        table->setCellWidget(row, kSettingEditorColumn, createSettingWidget(setting));
        table->setCellWidget(row, kSettingDefaultColumn, button);
    }
    table->setShowGrid(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Gives the blank default buttons their text and fits the columns. It must come before
    // fitTableSize, which adds up the column widths.
    retranslateRows(table, list);
    table->setFocusPolicy(Qt::NoFocus);
    fitTableSize(table);
    // The names and the choices take the room of the font in use, which the desktop or the
    // theme may change once the page shows.
    fitAgainOnFontChange(table, "settings columns", [this, table] {
        // The columns go first, because the table's fixed width is computed from them.
        fitColumns(table);
        fitTableSize(table);
    });
    return table;
}

void SettingsWidget::fitColumns(QTableWidget* table)
{
    // The names' column 420 px, or as wide as the longest name in the font in use.
    int nameWidth = 420;
    // Rows hidden by a search count too, so hiding them does not by itself narrow the column. A
    // label that wants 450 in a table with an inset of 2 gives 450 + 4 + 2 = 456; one that wants
    // 300 leaves the column at 420.
    for (int row = 0; row < table->rowCount(); ++row)
        if (const auto* label = qobject_cast<const QLabel*>(table->cellWidget(row, kSettingNameColumn)))
            nameWidth = std::max(nameWidth, label->sizeHint().width() + 4 + cellWidgetInset(table));
    table->setColumnWidth(kSettingNameColumn, nameWidth);

    // The editors' column as wide as a short list of choices needs for its longest one (longer
    // in some languages); lists the user types into, and the font list with its many long
    // family names, scroll their text in the English width.
    int editorWidth = 200;
    // For a visible box the space the table keeps beside it is added. If the items need 230 and
    // the box is 190 wide in a column of 200, the column becomes 230 + 10 = 240. The next call
    // finds the same gap of 10 and arrives at 240 again, so repeated fitting does not make the
    // column creep wider.
    for (int row = 0; row < table->rowCount(); ++row)
        if (const auto* combo = qobject_cast<const QComboBox*>(table->cellWidget(row, kSettingEditorColumn)))
            if (!combo->isEditable() && combo->count() <= 16)
                // A shown cell's box is narrower than its column by what the table keeps round it.
                editorWidth = std::max(editorWidth, comboBoxItemsWidth(combo) +
                                                        (combo->isVisible() ? table->columnWidth(kSettingEditorColumn) - combo->width() : 0));
    table->setColumnWidth(kSettingEditorColumn, editorWidth);
}

// Picks the editor by data type, gives it the current value and only then connects its change
// signal. Connecting earlier would report the initial value as if the user had edited it.
QWidget* SettingsWidget::createSettingWidget(Setting* setting)
{
    // Each connection below captures a copy of this together with its editor, so one handler
    // serves all types.
    const auto report = [this, setting](QWidget* editor) { onSettingUpdated(setting, editor); };
    switch (setting->dataType) {
    case BOOL_TYPE: {
        auto* toggle = new ToggleButton;
        toggle->setMinimumHeight(25);
        toggle->setAlignment(Qt::AlignHCenter);
        toggle->setChecked(setting->value.toBool());
        connect(toggle, &ToggleButton::toggled, this, [report, toggle] { report(toggle); });
        return toggle;
    }
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE: {
        auto* spin = new QSpinBox;
        spin->setAlignment(Qt::AlignHCenter);
        // The range must be set before the value, since a spin box cuts a value to its range and
        // starts with 0 to 99: 5000 would otherwise become 99. With the range in place, a stored 0
        // for POSITIVE_INT_TYPE is shown as 1.
        spin->setRange(setting->dataType == NON_NEGATIVE_INT_TYPE ? 0
                       : setting->dataType == POSITIVE_INT_TYPE   ? 1
                                                                  : -1000000,
                       1000000);
        spin->setValue(intOrDefault(*setting));
        connect(spin, &QSpinBox::valueChanged, this, [report, spin] { report(spin); });
        return spin;
    }
    case FONT_TYPE: {
        auto* combo = new QComboBox;
        const QStringList families = QFontDatabase::families();
        combo->addItems(families);
        centreItems(combo);
        combo->setCurrentText(fontChoice(*setting, families));
        connect(combo, &QComboBox::currentTextChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case REFRESH_BEHAVIOR_TYPE: {
        auto* combo = new QComboBox;
        addChoices(combo, refreshChoices());
        centreItems(combo);
        selectEnumItem(combo, *setting, 3, refreshText);
        connect(combo, &QComboBox::currentIndexChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case THEME_TYPE: {
        auto* combo = new QComboBox;
        const Theme theme = m_settings.getTheme();
        for (const QString& name : theme.themeNames())
            combo->addItem(name);
        centreItems(combo);
        // A theme whose name is not in the list leaves the first item selected, which the combo
        // box chose by itself when that item was added.
        const int index = combo->findText(theme.name);
        if (index >= 0)
            combo->setCurrentIndex(index);
        connect(combo, &QComboBox::currentIndexChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case LANGUAGE_TYPE: {
        auto* combo = new QComboBox;
        addChoices(combo, languageChoices(m_settings.getLanguage()));
        centreItems(combo);
        // 16 is the member treated as invalid, for which the default's language is selected. The
        // calls in retranslateRows and updateSettingWidget pass the same number and must stay in
        // step with this one.
        selectEnumItem(combo, *setting, 16, languageText);
        connect(combo, &QComboBox::currentIndexChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case NUMBER_FORMAT_TYPE: {
        auto* combo = new QComboBox;
        addChoices(combo, numberFormatChoices());
        centreItems(combo);
        selectEnumItem(combo, *setting, 2, numberFormatText);
        connect(combo, &QComboBox::currentIndexChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case DOMAIN_TYPE: {
        auto* combo = new QComboBox;
        // The items are only suggestions. Being editable, the box can show a stored text that is
        // not among them, and the user can type another.
        combo->setEditable(true);
        if (setting->id == int(SettingId::SearchEngine))
            combo->addItems(searchEngineOptions());
        else if (setting->id == int(SettingId::OnlineMap))
            combo->addItems(mapServiceOptions());
        centreItems(combo);
        combo->setCurrentText(textOrDefault(*setting));
        connect(combo, &QComboBox::currentTextChanged, this, [report, combo] { report(combo); });
        return combo;
    }
    case FILE_PATH_TYPE: {
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        // The line edit is kept in a member because the browse button's slot, retranslateTexts and
        // updateSettingWidget need it, while the table cell knows only the holder.
        m_textEditorEdit = new QLineEdit(textOrDefault(*setting));
        auto* browse = new QPushButton(QStringLiteral("..."));
        browse->setFlat(true);
        browse->setFixedWidth(30);
        connect(browse, &QPushButton::clicked, this, &SettingsWidget::onTextEditorButtonPressed);
        row->addWidget(m_textEditorEdit);
        row->addWidget(browse);
        // The holder is reported in place of the line edit; setSettingValueFromWidget then finds
        // the line edit inside it.
        connect(m_textEditorEdit, &QLineEdit::textChanged, this, [report, holder] { report(holder); });
        return holder;
    }
    default: {
        auto* edit = new QLineEdit(textOrDefault(*setting));
        connect(edit, &QLineEdit::textChanged, this, [report, edit] { report(edit); });
        return edit;
    }
    }
}

// The reverse of updateSettingWidget: reads the editor and stores the value in the form its type
// uses. A widget that fits no branch, or null, leaves the setting unchanged.
void SettingsWidget::setSettingValueFromWidget(Setting* setting, const QWidget* widget)
{
    if (const auto* toggle = qobject_cast<const ToggleButton*>(widget)) {
        setting->value = toggle->isChecked();
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
        // Stored as text, which intOrDefault parses back: 25 becomes "25" and is read as 25 again.
        setting->value = QString::number(spin->value());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        switch (setting->dataType) {
        case THEME_TYPE: {
            Theme theme;
            // A theme is stored as a whole Theme object and not as its name, so one is set up here
            // from the chosen name.
            theme.setTheme(combo->currentText());
            setting->value = QVariant::fromValue(theme);
            break;
        }
        case LANGUAGE_TYPE:
            // The item's data is read, not its shown text, which is translated and may carry the
            // language's own name in brackets. The same holds for the two types below.
            setting->value = languageFromString(combo->currentData().toString(), settingEnumValue(setting->defaultValue));
            break;
        case NUMBER_FORMAT_TYPE:
            setting->value = int(decimalFromString(combo->currentData().toString(),
                                                   NumberFormatType(settingEnumValue(setting->defaultValue))));
            break;
        case REFRESH_BEHAVIOR_TYPE:
            setting->value = changedFileActionFromString(combo->currentData().toString());
            break;
        default:
            setting->value = combo->currentText();
        }
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        setting->value = edit->text();
    } else if (const auto* inner = widget ? widget->findChild<QLineEdit*>() : nullptr) {
        // This search for an inner line edit comes last because spin boxes and editable combo
        // boxes contain a line edit as well; they have to be recognised by their own class first.
        setting->value = inner->text();
    }
}

void SettingsWidget::onSettingUpdated(Setting* setting, const QWidget* widget)
{
    // The value is stored before the signal goes out, so receivers get the setting with its new
    // content.
    setSettingValueFromWidget(setting, widget);
    emit settingUpdatedSignal(*setting);
}

// Shows the setting's value in its row's editor. The signals are not blocked: an editor whose
// content really changes emits its change signal, which runs onSettingUpdated and so reports the
// setting. An editor that already shows the value stays silent. The row must belong to the table
// of the setting's scope.
void SettingsWidget::updateSettingWidget(Setting* setting, int row)
{
    QTableWidget* table = setting->scope == GLOBAL_SCOPE ? m_globalTable : m_tableTable;
    QWidget* editor = table->cellWidget(row, kSettingEditorColumn);
    if (auto* toggle = qobject_cast<ToggleButton*>(editor)) {
        toggle->setChecked(setting->value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(intOrDefault(*setting));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        switch (setting->dataType) {
        case REFRESH_BEHAVIOR_TYPE:
            selectEnumItem(combo, *setting, 3, refreshText);
            break;
        case LANGUAGE_TYPE:
            selectEnumItem(combo, *setting, 16, languageText);
            break;
        case NUMBER_FORMAT_TYPE:
            selectEnumItem(combo, *setting, 2, numberFormatText);
            break;
        case THEME_TYPE:
            // A combo box that is not editable ignores a text it has no item for, so an unknown
            // theme name leaves the selection as it was.
            combo->setCurrentText(textOrDefault(*setting));
            break;
        case FONT_TYPE: {
            const QString family = settingFontFamily(setting->value);
            combo->setCurrentText(toTitleCase(isFontFamilyInstalled(family) ? family
                                                                            : settingFontFamily(setting->defaultValue)));
            break;
        }
        default:
            combo->setCurrentText(settingValueText(setting->value));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(settingValueText(setting->value));
    } else if (editor && m_textEditorEdit && editor->isAncestorOf(m_textEditorEdit)) {
        // Reached for the holder with the browse button, which is none of the classes tested
        // above; it is recognised by containing the line edit.
        m_textEditorEdit->setText(textOrDefault(*setting));
    }
}

// Nothing is emitted here directly. The change is announced by the editor when updateSettingWidget
// gives it the new content.
void SettingsWidget::setToDefault(QTableWidget* table, int row)
{
    Setting* setting = (table == m_globalTable ? m_global : m_table)[size_t(row)];
    // The value must be replaced first, because updateSettingWidget reads it from the setting.
    setting->value = setting->defaultValue;
    updateSettingWidget(setting, row);
}

// Works only when called through a button's signal, since sender() is null otherwise and no row
// would match. Comparing buttons spares each of them from storing a row number.
void SettingsWidget::onDefaultButtonClicked()
{
    for (QTableWidget* table : {m_globalTable, m_tableTable})
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->cellWidget(row, kSettingDefaultColumn) == sender()) {
                setToDefault(table, row);
                return;
            }
}

// Goes through all rows, including those a search has hidden. Each editor that changes reports its
// own setting, so one click can cause many signals.
void SettingsWidget::onRestoreDefaultsButtonClicked()
{
    for (QTableWidget* table : {m_globalTable, m_tableTable})
        for (int row = 0; row < table->rowCount(); ++row)
            setToDefault(table, row);
}

void SettingsWidget::onTextEditorButtonPressed()
{
    bool ok = false;
    const QString path = chooseTextEditor(&ok);
    // A cancelled or empty choice keeps the present program. Otherwise setting the text triggers
    // the line edit's change signal, which stores and reports the path like typed input.
    if (ok && !path.isEmpty() && m_textEditorEdit)
        m_textEditorEdit->setText(path);
}

// Filters both tables by the translated names and marks the matched letters. It also serves as the
// general refresh for names and sizes: retranslate, setPreferenceData and refreshNames call it
// with the unchanged search text.
void SettingsWidget::onSearchTextChanged(QString str)
{
    for (QTableWidget* table : {m_globalTable, m_tableTable}) {
        const std::vector<Setting*>& list = table == m_globalTable ? m_global : m_table;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = translatedSettingName(*list[size_t(row)]);
            auto* label = qobject_cast<QLabel*>(table->cellWidget(row, kSettingNameColumn));
            // An empty search shows every row and removes the marks left by an earlier one.
            if (str.isEmpty()) {
                label->setText(markup().plain(name));
                table->setRowHidden(row, false);
                continue;
            }
            // Starts below zero, the value that stands for no match, and both results are fresh
            // for each row so that nothing carries over from the one before.
            int score = -1;
            std::vector<int> positions;
            fuzzyMatch(score, positions, str, name);
            // A hidden row's label keeps its old text, which does no harm: it is written again in
            // the pass that shows the row.
            table->setRowHidden(row, score < 0);
            if (score >= 0)
                label->setText(markup().matched(name, positions));
        }
        fitColumns(table);
        fitTableSize(table);
    }
    // The container follows the tables, so the scroll range shrinks with the results. Both tables
    // must have been fitted by now, as their heights are read here.
    m_container->setFixedHeight(m_globalTable->height() + m_tableTable->height() + m_extraHeight);
}

// Fixes the table at the size of its visible content, so that it needs no scrolling of its own and
// the page's scroll area moves everything together.
void SettingsWidget::fitTableSize(QTableWidget* table)
{
    // Looks for the last visible row from the bottom up; -1 means that none is visible, and the
    // table then gets height 0.
    int last = -1;
    for (int row = table->rowCount() - 1; row >= 0 && last < 0; --row)
        if (!table->isRowHidden(row))
            last = row;
    // Hidden rows take no room in the header, so the position already leaves them out. With rows
    // of 30 and the middle one of three hidden, the last starts at 30 and the height is 30 + 30 +
    // 1 = 61.
    const int height =
        last < 0 ? 0 : table->verticalHeader()->sectionPosition(last) + table->rowHeight(last) + 1;
    const int lastColumn = table->columnCount() - 1;
    // With columns of 420, 200 and 100 the last one starts at 620, which gives a width of 620 +
    // 100 + 1 = 721.
    const int width = lastColumn < 0 ? 2
                                     : table->horizontalHeader()->sectionPosition(lastColumn)
                                           + table->columnWidth(lastColumn) + 1;
    table->setFixedSize(width, height);
}

// Takes over a new set of settings without rebuilding the page: the rows and their order stay, and
// only the settings behind them and the contents of the editors change.
void SettingsWidget::setPreferenceData(const Settings& settings)
{
    m_settings = settings;
    for (std::vector<Setting*>* list : {&m_global, &m_table})
        for (size_t row = 0; row < list->size(); ++row) {
            Setting*& entry = (*list)[row];
            if (entry->id == int(SettingId::None))
                continue;
            // The row's entry is looked up by id in the new data and replaced before the editor is
            // updated, so that the editor shows the new value.
            const auto it = m_settings.settingsById.find(entry->id);
            if (it != m_settings.settingsById.end() && it->second)
                entry = it->second;
            updateSettingWidget(entry, int(row));
        }
    // Runs the current search again, which also fits the columns and heights to the updated
    // editors.
    onSearchTextChanged(m_searchEdit->text());
}

// Returns null for a setting that has no row, for example a panel switch.
QTableWidget* SettingsWidget::tableOf(SettingId id) const
{
    for (const Setting* s : m_global)
        if (s->id == int(id))
            return m_globalTable;
    for (const Setting* s : m_table)
        if (s->id == int(id))
            return m_tableTable;
    return nullptr;
}

// The number counts within the setting's own table, so it is of use only together with tableOf.
// Both search m_global first and therefore agree on the table. The result is -1 if the setting has
// no row.
int SettingsWidget::rowOf(SettingId id) const
{
    for (const std::vector<Setting*>* list : {&m_global, &m_table})
        for (size_t row = 0; row < list->size(); ++row)
            if ((*list)[row]->id == int(id))
                return int(row);
    return -1;
}

// For a file path setting this is the holder with the line edit and the browse button, not the
// line edit itself. Null is returned when the setting has no row, and rowOf is then not called.
QWidget* SettingsWidget::editorOf(SettingId id) const
{
    QTableWidget* table = tableOf(id);
    return table ? table->cellWidget(rowOf(id), kSettingEditorColumn) : nullptr;
}

QPushButton* SettingsWidget::defaultButtonOf(SettingId id) const
{
    QTableWidget* table = tableOf(id);
    return table ? qobject_cast<QPushButton*>(table->cellWidget(rowOf(id), kSettingDefaultColumn)) : nullptr;
}

// Writing the names again through the search keeps the current filter and its marks while the
// colours change. Before the tables exist there is nothing to redraw.
void SettingsWidget::refreshNames()
{
    if (m_globalTable)
        onSearchTextChanged(m_searchEdit->text());
}
