// The view's copy of the settings that concern one table; its document takes those of the
// table and its file.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/FileAnalysisWindow.h"
#include "view/FrozenTableView.h"
#include "view/TableDelegate.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Settings ids of the registry used here.
enum SettingId : int {
    AutoFitColWidth = 0,
    AutoFitRowHeight = 1,
    CaseSensitiveSorting = 2,
    DateOrdering = 3,
    DefaultColWidth = 4,
    DefaultRowHeight = 5,
    SaveDelimiter = 6,
    OpenDelimiter = 7,
    EditorPaneConsumesKeys = 9,
    SaveEncoding = 11,
    OpenEncoding = 12,
    FirstColIndex = 13,
    FirstRowIndex = 14,
    Font = 15,
    FreezeHeaderCols = 16,
    FreezeHeaderRows = 17,
    HighlightHeaderCols = 18,
    HighlightHeaderRows = 19,
    HighlightMainCol = 20,
    HighlightMainRow = 21,
    LineEnding = 23,
    MaxColWidth = 24,
    MaxRowHeight = 25,
    MinCols = 26,
    MinRows = 27,
    ReadOnlyQuerySize = 28,
    NumberFormat = 29,
    BufferCols = 30,
    BufferRows = 31,
    NumHeaderCols = 32,
    NumHeaderRows = 33,
    OnlineMap = 34,
    SaveParsingStandard = 35,
    OpenParsingStandard = 36,
    ReadOnlySetting = 37,
    ColsAsLetters = 40,
    SaveAfterEachEdit = 42,
    SaveWithTrailingDelimiters = 43,
    SearchEngine = 44,
    ShadeCols = 45,
    ShadeRows = 46,
    ShowColLabels = 48,
    ShowRowLabels = 50,
    SnapToCol = 56,
    SnapToRow = 57,
    TextEditor = 58,
    TextSize = 59,
};

int enumSetting(const Settings& settings, int id)
{
    return settingEnumValue(settings.settingsById.at(id)->value);
}

} // namespace

void TableView::processSettings(Settings settings)
{
    const bool all = m_firstSettings;
    const auto changedBool = [&](int id, bool current) { return all || settings.getBool(id) != current; };
    const auto changedInt = [&](int id, int current) { return all || settings.getInt(id) != current; };

    if (changedInt(DefaultRowHeight, m_defaultRowHeight)) {
        m_defaultRowHeight = settings.getInt(DefaultRowHeight);
        for (AbstractTableView* view : {static_cast<AbstractTableView*>(this), static_cast<AbstractTableView*>(m_horizontalFrozen),
                                        static_cast<AbstractTableView*>(m_verticalFrozen),
                                        static_cast<AbstractTableView*>(m_cornerFrozen)}) {
            const QSignalBlocker block(view->verticalHeader());
            view->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
        }
        enforceAutoFitRowHeight(true);
        setHorizontalFrozenHeight();
        setVerticalFrozenWidth();
        refreshViewport();
    }
    if (changedInt(DefaultColWidth, m_defaultColWidth)) {
        m_defaultColWidth = settings.getInt(DefaultColWidth);
        for (AbstractTableView* view : {static_cast<AbstractTableView*>(this), static_cast<AbstractTableView*>(m_horizontalFrozen),
                                        static_cast<AbstractTableView*>(m_verticalFrozen),
                                        static_cast<AbstractTableView*>(m_cornerFrozen)}) {
            const QSignalBlocker block(view->horizontalHeader());
            view->horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
        }
        enforceAutoFitColWidth(true);
        refreshViewport();
    }
    if (changedBool(EditorPaneConsumesKeys, m_letEditorPaneConsume))
        setLetEditorPaneConsumeNavigationKeystrokes(settings.getBool(EditorPaneConsumesKeys));
    const struct {
        int id;
        bool* field;
        bool TableModel::*modelField;
    } shading[] = {{ShadeRows, &m_shadeEveryOtherRow, &TableModel::shade_every_other_row},
                   {ShadeCols, &m_shadeEveryOtherCol, &TableModel::shade_every_other_col},
                   {HighlightMainRow, &m_highlightMainCellRow, &TableModel::highlight_main_cell_row},
                   {HighlightMainCol, &m_highlightMainCellCol, &TableModel::highlight_main_cell_col}};
    for (const auto& entry : shading) {
        if (changedBool(entry.id, *entry.field)) {
            *entry.field = settings.getBool(entry.id);
            if (m_model)
                m_model->*entry.modelField = *entry.field;
            refreshViewport();
        }
    }
    if (changedBool(ShowRowLabels, m_showRowLabels)) {
        m_showRowLabels = settings.getBool(ShowRowLabels);
        verticalHeader()->setVisible(m_showRowLabels);
        m_horizontalFrozen->verticalHeader()->setVisible(m_showRowLabels);
        setFrozenPos();
        setHorizontalFrozenWidth();
    }
    if (changedBool(ShowColLabels, m_showColLabels)) {
        m_showColLabels = settings.getBool(ShowColLabels);
        horizontalHeader()->setVisible(m_showColLabels);
        m_verticalFrozen->horizontalHeader()->setVisible(m_showColLabels);
        setFrozenPos();
        setVerticalFrozenHeight();
    }
    if (changedBool(ColsAsLetters, m_colsAsLetters)) {
        m_colsAsLetters = settings.getBool(ColsAsLetters);
        m_firstColIndexShown = m_colsAsLetters ? 0 : m_firstColIndexSet;
        if (m_model)
            m_model->first_col_index = m_firstColIndexShown;
        horizontalHeader()->reset();
        emit filePropertiesChangedSignal();
        if (m_model)
            m_model->cols_as_letters = m_colsAsLetters;
        horizontalHeader()->reset();
    }
    if (changedBool(SnapToRow, m_snapToRow))
        m_snapToRow = settings.getBool(SnapToRow);
    if (changedBool(SnapToCol, m_snapToCol))
        m_snapToCol = settings.getBool(SnapToCol);
    const QFont font = settings.getFont();
    if (all || font.family() != m_cellFont.family())
        setFont(font);
    if (changedInt(TextSize, m_textSize)) {
        m_textSize = settings.getInt(TextSize);
        if (m_model)
            m_model->setTextSize(m_textSize);
        if (TableDelegate* delegate = tableDelegate())
            delegate->setTextSize(m_textSize);
        m_cellFont.setPixelSize(m_textSize);
        applyCellFontToMeasuresAndFit();
    }
    // The table's least size, its buffer of empty lines, sorting and saving.
    if (m_document)
        m_document->applySettings(settings);
    m_readOnlyQuerySize = settings.getInt(ReadOnlyQuerySize);
    m_onlineMap = settings.getString(OnlineMap);
    m_searchEngine = settings.getString(SearchEngine);
    m_textEditor = settings.getString(TextEditor);
    m_firstSettings = false;
    if (m_perFileSettings) {
        applyTableSettings(settings);
        m_perFileSettings = false;
    }
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->applySettings(settings);
}

void TableView::applyTableSettings(const Settings& settings)
{
    m_maxRowHeight = settings.getInt(MaxRowHeight);
    if (m_model)
        m_model->max_row_height_auto_fit = m_maxRowHeight;
    enforceAutoFitRowHeight(true);
    emit filePropertiesChangedSignal();
    m_maxColWidth = settings.getInt(MaxColWidth);
    if (m_model)
        m_model->max_col_width_auto_fit = m_maxColWidth;
    enforceAutoFitColWidth(true);
    emit filePropertiesChangedSignal();
    setAutoFitRowHeight(settings.getBool(AutoFitRowHeight), true);
    setAutoFitColWidth(settings.getBool(AutoFitColWidth), true);
    m_applyingTableSettings = true;
    setFreezeHeaderRows(settings.getBool(FreezeHeaderRows), true);
    setFreezeHeaderCols(settings.getBool(FreezeHeaderCols), true);
    setNumberOfHeaderRows(settings.getInt(NumHeaderRows), true);
    setNumberOfHeaderCols(settings.getInt(NumHeaderCols), true);
    m_applyingTableSettings = false;
    attachVerticalFrozenModel();
    setHighlightHeaderRows(settings.getBool(HighlightHeaderRows), true);
    setHighlightHeaderCols(settings.getBool(HighlightHeaderCols), true);
    setFirstRowIndex(settings.getInt(FirstRowIndex), true);
    setFirstColIndex(settings.getInt(FirstColIndex), true);
    setReadOnly(settings.getBool(ReadOnlySetting), true);
    setNumberFormat(enumSetting(settings, NumberFormat), true);
    setDateOrdering(enumSetting(settings, DateOrdering), true);
}

Settings TableView::getFileSettings() const
{
    Settings settings;
    settings.setBool(ColsAsLetters, m_colsAsLetters);
    settings.setString(OpenDelimiter, openDelimiter());
    settings.setInt(OpenEncoding, encoding());
    settings.setInt(SaveEncoding, encoding());
    settings.setInt(OpenParsingStandard, parsingStandard());
    settings.setInt(SaveParsingStandard, parsingStandard());
    settings.setString(SaveDelimiter, saveDelimiter());
    settings.setInt(LineEnding, lineEnding());
    settings.setInt(DefaultRowHeight, m_defaultRowHeight);
    settings.setInt(DefaultColWidth, m_defaultColWidth);
    settings.setBool(ShadeRows, m_shadeEveryOtherRow);
    settings.setBool(ShadeCols, m_shadeEveryOtherCol);
    settings.setBool(HighlightMainRow, m_highlightMainCellRow);
    settings.setBool(HighlightMainCol, m_highlightMainCellCol);
    settings.settingsById.at(Font)->value = m_cellFont.family();
    settings.setInt(TextSize, m_textSize);
    settings.setInt(MaxRowHeight, m_maxRowHeight);
    settings.setInt(MaxColWidth, m_maxColWidth);
    settings.setBool(AutoFitRowHeight, m_autoFitRowHeight);
    settings.setBool(AutoFitColWidth, m_autoFitColWidth);
    settings.setBool(FreezeHeaderRows, m_freezeHeaderRows);
    settings.setBool(FreezeHeaderCols, m_freezeHeaderCols);
    settings.setInt(NumHeaderRows, m_numHeaderRows);
    settings.setInt(NumHeaderCols, m_numHeaderCols);
    settings.setBool(HighlightHeaderRows, m_highlightHeaderRows);
    settings.setBool(HighlightHeaderCols, m_highlightHeaderCols);
    settings.setInt(FirstRowIndex, m_firstRowIndex);
    settings.setInt(FirstColIndex, m_firstColIndexShown);
    settings.setBool(ReadOnlySetting, isReadOnly());
    settings.setInt(ReadOnlyQuerySize, m_readOnlyQuerySize);
    settings.setString(SearchEngine, m_searchEngine);
    settings.setString(OnlineMap, m_onlineMap);
    settings.setString(TextEditor, m_textEditor);
    settings.setInt(NumberFormat, m_numberFormat);
    settings.setInt(DateOrdering, m_dateOrdering);
    return settings;
}

void TableView::setNumberFormat(int format, bool emit_signal)
{
    m_numberFormat = format;
    if (m_model)
        m_model->number_format = NumberFormatType(format);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setDateOrdering(int ordering, bool emit_signal)
{
    m_dateOrdering = ordering;
    if (m_model)
        m_model->date_ordering = DateOrderingType(ordering);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}
