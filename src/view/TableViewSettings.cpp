// The view's copy of the settings that concern one table; its document takes those of the
// table and its file.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/AnalysisPage.h"
#include "view/FrozenTableView.h"
#include "view/TableDelegate.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <utility>

namespace {

// Carries settings into the view and back out of it. processSettings compares incoming values with
// the view's fields, and for those that differ updates the field, the headers, the frozen views
// and the model. Size fits asked for on the way are only noted, and run once near the end through
// runDeferredFits. Settings that belong to one table go through applyTableSettings, which runs
// only when m_perFileSettings was set. getFileSettings builds a Settings object from the current
// state.
int enumSetting(const Settings& settings, SettingId id)
{
    return settingEnumValue(settings.settingsById.at(int(id))->value);
}

} // namespace

// Every step here must tolerate a null m_model, since the fields are kept even when there is no
// model to receive them.
void TableView::processSettings(Settings settings)
{
    // On the first call each comparison counts as a change, so the widgets are set up even where a
    // field already equals its setting.
    const bool all = m_firstSettings;
    const auto changedBool = [&](SettingId id, bool current) { return all || settings.getBool(id) != current; };
    const auto changedInt = [&](SettingId id, int current) { return all || settings.getInt(id) != current; };
    // Many steps below ask for a column or row fit. While this flag is up those requests only set
    // pending flags, so the table is measured once with the final values and not once per setting.
    m_fitsDeferred = true;

    if (changedInt(SettingId::DefaultRowHeight, m_defaultRowHeight)) {
        m_defaultRowHeight = settings.getInt(SettingId::DefaultRowHeight);
        for (AbstractTableView* view : {static_cast<AbstractTableView*>(this), static_cast<AbstractTableView*>(m_horizontalFrozen),
                                        static_cast<AbstractTableView*>(m_verticalFrozen),
                                        static_cast<AbstractTableView*>(m_cornerFrozen)}) {
            // The headers start at the default sizes; setting one walks every section (a row
            // each), so a header already at the value is left alone.
            if (view->verticalHeader()->defaultSectionSize() == m_defaultRowHeight)
                continue;
            // With the header's signals blocked, nothing connected to it reacts to the new default
            // size. The frozen views' sizes are therefore set by explicit calls after the loop.
            const QSignalBlocker block(view->verticalHeader());
            view->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
        }
        // Changing the default size does not keep fitted heights right, so a new fit is requested;
        // it runs in runDeferredFits.
        enforceAutoFitRowHeight(true);
        setHorizontalFrozenHeight();
        setVerticalFrozenWidth();
        refreshViewport();
    }
    if (changedInt(SettingId::DefaultColumnWidth, m_defaultColWidth)) {
        m_defaultColWidth = settings.getInt(SettingId::DefaultColumnWidth);
        for (AbstractTableView* view : {static_cast<AbstractTableView*>(this), static_cast<AbstractTableView*>(m_horizontalFrozen),
                                        static_cast<AbstractTableView*>(m_verticalFrozen),
                                        static_cast<AbstractTableView*>(m_cornerFrozen)}) {
            if (view->horizontalHeader()->defaultSectionSize() == m_defaultColWidth)
                continue;
            const QSignalBlocker block(view->horizontalHeader());
            view->horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
        }
        // The default width is also the width that a fit gives to an empty column, so fitted
        // columns must be worked out again.
        enforceAutoFitColWidth(true);
        refreshViewport();
    }
    if (changedBool(SettingId::LetEditorPaneConsumeNavigationKeystrokes, m_letEditorPaneConsume))
        setLetEditorPaneConsumeNavigationKeystrokes(settings.getBool(SettingId::LetEditorPaneConsumeNavigationKeystrokes));
    // Each entry ties a setting to the view's field and to the model's member of the same meaning,
    // so one loop serves all the shading flags. A new flag of this kind needs only a new entry.
    const struct {
        SettingId id;
        bool* field;
        bool TableModel::*modelField;
    } shading[] = {{SettingId::ShadeEveryOtherRow, &m_shadeEveryOtherRow, &TableModel::shade_every_other_row},
                   {SettingId::ShadeEveryOtherColumn, &m_shadeEveryOtherCol, &TableModel::shade_every_other_col},
                   {SettingId::HighlightMainSelectedCellsRow, &m_highlightMainCellRow, &TableModel::highlight_main_cell_row},
                   {SettingId::HighlightMainSelectedCellsColumn, &m_highlightMainCellCol, &TableModel::highlight_main_cell_col}};
    for (const auto& entry : shading) {
        if (changedBool(entry.id, *entry.field)) {
            *entry.field = settings.getBool(entry.id);
            // The model holds its own copy of the flag, which has to change before the viewport is
            // refreshed.
            if (m_model)
                m_model->*entry.modelField = *entry.field;
            refreshViewport();
        }
    }
    if (changedBool(SettingId::ShowRowLabels, m_showRowLabels)) {
        m_showRowLabels = settings.getBool(SettingId::ShowRowLabels);
        verticalHeader()->setVisible(m_showRowLabels);
        // The horizontal frozen view has row labels of its own, which must appear and vanish
        // together with the main view's. Position and width are then set again, because the label
        // column takes up room beside the cells.
        m_horizontalFrozen->verticalHeader()->setVisible(m_showRowLabels);
        setFrozenPos();
        setHorizontalFrozenWidth();
    }
    if (changedBool(SettingId::ShowColumnLabels, m_showColLabels)) {
        m_showColLabels = settings.getBool(SettingId::ShowColumnLabels);
        horizontalHeader()->setVisible(m_showColLabels);
        // Column labels are repeated in the vertical frozen view, so here that view follows and
        // its height is set again.
        m_verticalFrozen->horizontalHeader()->setVisible(m_showColLabels);
        setFrozenPos();
        setVerticalFrozenHeight();
    }
    if (changedBool(SettingId::RepresentColumnsAsLetters, m_colsAsLetters)) {
        m_colsAsLetters = settings.getBool(SettingId::RepresentColumnsAsLetters);
        // Letters start from index 0 whatever first index was chosen. The chosen one stays in
        // m_firstColIndexSet: with 1 set, letters show from 0, and switching back to numbers
        // brings the 1 back.
        m_firstColIndexShown = m_colsAsLetters ? 0 : m_firstColIndexSet;
        if (m_model)
            m_model->first_col_index = m_firstColIndexShown;
        horizontalHeader()->reset();
        emit filePropertiesChangedSignal();
        if (m_model)
            m_model->cols_as_letters = m_colsAsLetters;
        horizontalHeader()->reset();
    }
    if (changedBool(SettingId::SnapToRowAfterScrolling, m_snapToRow))
        m_snapToRow = settings.getBool(SettingId::SnapToRowAfterScrolling);
    if (changedBool(SettingId::SnapToColumnAfterScrolling, m_snapToCol))
        m_snapToCol = settings.getBool(SettingId::SnapToColumnAfterScrolling);
    const QFont font = settings.getFont();
    // Only the family is compared, because setFont replaces the pixel size with m_textSize.
    // Changes of size are dealt with by the TextSize step that follows.
    if (all || font.family() != m_cellFont.family())
        setFont(font);
    if (changedInt(SettingId::TextSize, m_textSize)) {
        m_textSize = settings.getInt(SettingId::TextSize);
        if (m_model)
            m_model->setTextSize(m_textSize);
        if (TableDelegate* delegate = tableDelegate())
            delegate->setTextSize(m_textSize);
        // The font object must have the new size before refitForCellFont asks for fits, since the
        // estimates measure with m_cellFont.
        m_cellFont.setPixelSize(m_textSize);
        refitForCellFont();
    }
    // The table's least size, its buffer of empty lines, sorting and saving.
    if (m_document)
        m_document->applySettings(settings);
    // These values are copied without a comparison, as nothing has to be redrawn or measured when
    // they change.
    m_readOnlyQuerySize = settings.getInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb);
    m_onlineMap = settings.getString(SettingId::OnlineMap);
    m_searchEngine = settings.getString(SettingId::SearchEngine);
    m_textEditor = settings.getString(SettingId::TextEditor);
    // Cleared only after all the comparisons above, which read it through the local copy.
    m_firstSettings = false;
    // The flag is used up here, so the table's own settings are applied once each time it is set.
    // Later calls leave choices such as header counts as they are in the view.
    if (std::exchange(m_perFileSettings, false))
        applyTableSettings(settings);
    // A hidden load fits the columns when it ends (onLoadFinished, which also shows the view):
    // a fit meanwhile would measure the table the load replaces.
    if (m_loading && m_autoFitPasses < 0)
        m_colFitPending = false;
    // Runs after applyTableSettings so that its fits are included. It also lowers m_fitsDeferred;
    // a fit requested after this line would run at once. Dropping the column fit above leaves a
    // pending row fit and scroll in place.
    runDeferredFits();
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->applySettings(settings);
}

// Pushes one table's settings through the view's setters, so that the model and the listeners of
// filePropertiesChangedSignal follow. When called from processSettings, the fits requested here
// are still deferred.
void TableView::applyTableSettings(const Settings& settings)
{
    // The cap is stored in the view and the model before the fit is requested, since fitting
    // limits each row to m_maxRowHeight.
    m_maxRowHeight = settings.getInt(SettingId::MaximumRowHeightForAutoFit);
    if (m_model)
        m_model->max_row_height_auto_fit = m_maxRowHeight;
    enforceAutoFitRowHeight(true);
    emit filePropertiesChangedSignal();
    m_maxColWidth = settings.getInt(SettingId::MaximumColumnWidthForAutoFit);
    if (m_model)
        m_model->max_col_width_auto_fit = m_maxColWidth;
    enforceAutoFitColWidth(true);
    emit filePropertiesChangedSignal();
    setAutoFitRowHeight(settings.getBool(SettingId::AutoFitRowHeight), true);
    setAutoFitColWidth(settings.getBool(SettingId::AutoFitColumnWidth), true);
    // The flag covers just the four header setters. Freezing and header counts depend on one
    // another, so the frozen views get their models once, by attachFrozenModels, when all four
    // values are final.
    m_applyingTableSettings = true;
    setFreezeHeaderRows(settings.getBool(SettingId::FreezeHeaderRows), true);
    setFreezeHeaderCols(settings.getBool(SettingId::FreezeHeaderColumns), true);
    setNumberOfHeaderRows(settings.getInt(SettingId::NumberOfHeaderRows), true);
    setNumberOfHeaderCols(settings.getInt(SettingId::NumberOfHeaderColumns), true);
    m_applyingTableSettings = false;
    attachFrozenModels();
    setHighlightHeaderRows(settings.getBool(SettingId::HighlightHeaderRows), true);
    setHighlightHeaderCols(settings.getBool(SettingId::HighlightHeaderColumns), true);
    setFirstRowIndex(settings.getInt(SettingId::FirstRowIndex), true);
    setFirstColIndex(settings.getInt(SettingId::FirstColumnIndex), true);
    setReadOnly(settings.getBool(SettingId::ReadOnly), true);
    // Enum settings are stored as a value that enumSetting turns into a number; the setter then
    // casts that number to the model's type.
    setNumberFormat(enumSetting(settings, SettingId::NumberFormat), true);
    setDateOrdering(enumSetting(settings, SettingId::DateOrdering), true);
}

// Starts from a default Settings object and overwrites the entries the view knows about, so
// entries not named here keep their defaults.
Settings TableView::getFileSettings() const
{
    Settings settings;
    settings.setBool(SettingId::RepresentColumnsAsLetters, m_colsAsLetters);
    settings.setString(SettingId::ReadDelimiter, openDelimiter());
    // The view has one encoding and one parsing standard, and each fills both the read and the
    // save entry. Delimiters are kept apart, since the one used for opening may differ from the
    // one for saving.
    settings.setInt(SettingId::ReadEncoding, encoding());
    settings.setInt(SettingId::SaveEncoding, encoding());
    settings.setInt(SettingId::ReadParsingStandard, parsingStandard());
    settings.setInt(SettingId::SaveParsingStandard, parsingStandard());
    settings.setString(SettingId::SaveDelimiter, saveDelimiter());
    settings.setInt(SettingId::LineEnding, lineEnding());
    settings.setInt(SettingId::DefaultRowHeight, m_defaultRowHeight);
    settings.setInt(SettingId::DefaultColumnWidth, m_defaultColWidth);
    settings.setBool(SettingId::ShadeEveryOtherRow, m_shadeEveryOtherRow);
    settings.setBool(SettingId::ShadeEveryOtherColumn, m_shadeEveryOtherCol);
    settings.setBool(SettingId::HighlightMainSelectedCellsRow, m_highlightMainCellRow);
    settings.setBool(SettingId::HighlightMainSelectedCellsColumn, m_highlightMainCellCol);
    // Only the family goes into the font entry; the size is written separately as TextSize, the
    // same split that processSettings reads.
    settings.setting(SettingId::Font)->value = m_cellFont.family();
    settings.setInt(SettingId::TextSize, m_textSize);
    settings.setInt(SettingId::MaximumRowHeightForAutoFit, m_maxRowHeight);
    settings.setInt(SettingId::MaximumColumnWidthForAutoFit, m_maxColWidth);
    settings.setBool(SettingId::AutoFitRowHeight, m_autoFitRowHeight);
    settings.setBool(SettingId::AutoFitColumnWidth, m_autoFitColWidth);
    settings.setBool(SettingId::FreezeHeaderRows, m_freezeHeaderRows);
    settings.setBool(SettingId::FreezeHeaderColumns, m_freezeHeaderCols);
    settings.setInt(SettingId::NumberOfHeaderRows, m_numHeaderRows);
    settings.setInt(SettingId::NumberOfHeaderColumns, m_numHeaderCols);
    settings.setBool(SettingId::HighlightHeaderRows, m_highlightHeaderRows);
    settings.setBool(SettingId::HighlightHeaderColumns, m_highlightHeaderCols);
    settings.setInt(SettingId::FirstRowIndex, m_firstRowIndex);
    settings.setInt(SettingId::FirstColumnIndex, m_firstColIndexShown);
    settings.setBool(SettingId::ReadOnly, isReadOnly());
    settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, m_readOnlyQuerySize);
    settings.setString(SettingId::SearchEngine, m_searchEngine);
    settings.setString(SettingId::OnlineMap, m_onlineMap);
    settings.setString(SettingId::TextEditor, m_textEditor);
    settings.setInt(SettingId::NumberFormat, m_numberFormat);
    settings.setInt(SettingId::DateOrdering, m_dateOrdering);
    return settings;
}

// Keeps the number in the view, where getFileSettings reads it, and a typed copy in the model. The
// cast does not check the range, so format must be a value of NumberFormatType. Pass false for
// emit_signal to change it without telling listeners.
void TableView::setNumberFormat(int format, bool emit_signal)
{
    m_numberFormat = format;
    if (m_model)
        m_model->number_format = NumberFormatType(format);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// Follows the same pattern as setNumberFormat, and ordering must be a value of DateOrderingType.
void TableView::setDateOrdering(int ordering, bool emit_signal)
{
    m_dateOrdering = ordering;
    if (m_model)
        m_model->date_ordering = DateOrderingType(ordering);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}
