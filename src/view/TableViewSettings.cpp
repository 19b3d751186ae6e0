// The view's copy of the settings that concern one table, and its file parameters.

#include "view/TableView.h"

#include "core/DelimiterDetection.h"
#include "core/ExtensionData.h"
#include "model/SetDelimiterCommand.h"
#include "model/SetEncodingCommand.h"
#include "model/SetLineEndingCommand.h"
#include "model/SetParsingStandardCommand.h"
#include "model/TableModel.h"
#include "view/AnalysisPage.h"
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
    if (changedBool(CaseSensitiveSorting, m_caseSensitiveSorting)) {
        m_caseSensitiveSorting = settings.getBool(CaseSensitiveSorting);
        if (m_model)
            m_model->case_sensitive_sorting = m_caseSensitiveSorting;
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
    // The table's least size and its buffer of empty lines; each reaches the model when it changed.
    const auto updateSize = [&](int id, int& field, auto apply) {
        if (!changedInt(id, field))
            return;
        field = settings.getInt(id);
        if (m_model)
            apply(*m_model, field);
    };
    updateSize(MinRows, m_minRows, [](TableModel& model, int value) { model.setMinNumRows(value); });
    updateSize(MinCols, m_minCols, [](TableModel& model, int value) { model.setMinNumCols(value); });
    updateSize(BufferRows, m_bufferRows, [](TableModel& model, int value) { model.setNumBufferRows(value); });
    updateSize(BufferCols, m_bufferCols, [](TableModel& model, int value) { model.setNumBufferCols(value); });
    if (changedBool(SaveAfterEachEdit, m_saveAfterEachEdit)) {
        m_saveAfterEachEdit = settings.getBool(SaveAfterEachEdit);
        if (m_model)
            m_model->setSaveAfterEachEdit(m_saveAfterEachEdit);
    }
    if (changedBool(SaveWithTrailingDelimiters, m_saveWithTrailingDelimiters)) {
        m_saveWithTrailingDelimiters = settings.getBool(SaveWithTrailingDelimiters);
        if (m_model)
            m_model->setSaveWithTrailingDelimiters(m_saveWithTrailingDelimiters);
    }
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
    settings.setString(OpenDelimiter, m_openDelimiter);
    settings.setInt(OpenEncoding, m_encoding);
    settings.setInt(SaveEncoding, m_encoding);
    settings.setInt(OpenParsingStandard, m_parsingStandard);
    settings.setInt(SaveParsingStandard, m_parsingStandard);
    settings.setString(SaveDelimiter, m_saveDelimiter);
    settings.setInt(LineEnding, m_lineEnding);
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
    settings.setBool(ReadOnlySetting, m_readOnly);
    settings.setInt(ReadOnlyQuerySize, m_readOnlyQuerySize);
    settings.setString(SearchEngine, m_searchEngine);
    settings.setString(OnlineMap, m_onlineMap);
    settings.setString(TextEditor, m_textEditor);
    settings.setInt(NumberFormat, m_numberFormat);
    settings.setInt(DateOrdering, m_dateOrdering);
    return settings;
}

void TableView::onSuccessfulSave()
{
    if (m_saveDelimiter != m_openDelimiter)
        setDelimiter(m_saveDelimiter, m_saveDelimiter, true);
}

void TableView::setDelimiter(QString delimiter_open, QString delimiter_save, bool emit_signal)
{
    if (delimiter_save.isEmpty())
        delimiter_save = delimiter_open;
    m_openDelimiter = delimiter_open;
    m_saveDelimiter = delimiter_save;
    if (m_model)
        m_model->setDelimiter(delimiter_open, delimiter_save);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setLineEnding(LineEndingType line_ending, bool emit_signal)
{
    m_lineEnding = line_ending;
    if (m_model)
        m_model->setLineEnding(line_ending);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setEncoding(EncodingType encoding, bool emit_signal)
{
    m_encoding = encoding;
    if (m_model)
        m_model->setEncoding(encoding);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setParsingStandard(ParsingStandard parsing_standard, bool emit_signal)
{
    m_parsingStandard = parsing_standard;
    if (m_model)
        m_model->setParsingStandard(parsing_standard);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setExtension(QString extension)
{
    m_extension = extension;
    if (m_model)
        m_model->setExtension(extension);
}

void TableView::setExtensionData(ExtensionData ext_data)
{
    m_extension = ext_data.extension;
    m_openDelimiter = ext_data.delimiter;
    m_saveDelimiter = ext_data.saveDelimiter;
    m_lineEnding = LineEndingType(ext_data.lineEnding);
    m_encoding = EncodingType(ext_data.encoding);
    m_parsingStandard = ParsingStandard(ext_data.parsingStandard);
    if (m_model) {
        m_model->setExtension(m_extension);
        m_model->setDelimiter(m_openDelimiter, m_saveDelimiter);
        m_model->setLineEnding(m_lineEnding);
        m_model->setEncoding(m_encoding);
        m_model->setParsingStandard(m_parsingStandard);
    }
    emit updateStatusBarSignal();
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

// ---- Save-side parameters as undo steps ----

void TableView::setDelimiterForSave(QString delimiter)
{
    if (m_model)
        pushCommand(new SetDelimiterCommand(m_model, m_model->getSelection(), std::move(delimiter), true));
}

void TableView::setDelimiterForSaveSlot(QString delimiter)
{
    if (!m_model)
        return;
    if (delimiter == QLatin1String("(auto)"))
        delimiter = detectDelimiter(m_model->getFilePath());
    setDelimiterForSave(std::move(delimiter));
}

void TableView::setEncodingForSave(EncodingType encoding)
{
    if (m_model)
        pushCommand(new SetEncodingCommand(m_model, m_model->getSelection(), encoding, true));
}

void TableView::setEncodingForSaveSlot(EncodingType encoding) { setEncodingForSave(encoding); }

void TableView::setLineEndingForSave(LineEndingType line_ending)
{
    if (m_model)
        pushCommand(new SetLineEndingCommand(m_model, m_model->getSelection(), line_ending, true));
}

void TableView::setLineEndingForSaveSlot(LineEndingType line_ending) { setLineEndingForSave(line_ending); }

void TableView::setParsingStandardForSave(ParsingStandard parsing_standard)
{
    if (m_model)
        pushCommand(new SetParsingStandardCommand(m_model, m_model->getSelection(), parsing_standard, true));
}

void TableView::setParsingStandardForSaveSlot(ParsingStandard parsing_standard)
{
    setParsingStandardForSave(parsing_standard);
}
