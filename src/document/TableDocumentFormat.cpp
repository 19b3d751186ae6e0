// The format of a document's file, one part per setter, the save-side parameters as undo
// steps, and the settings that shape the table.

#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"

#include "model/TableModel.h"
#include "model/undo/SetDelimiterCommand.h"
#include "model/undo/SetEncodingCommand.h"
#include "model/undo/SetLineEndingCommand.h"
#include "model/undo/SetParsingStandardCommand.h"
#include "settings/Settings.h"

// Passes format changes and settings on to the model and tells listeners through signals. A format
// change takes one of two paths: the plain setters write to the model at once and leave no undo
// step, while the ForSave methods wrap the change in a command that carries the current selection
// and goes through pushCommand. After a save, onSuccessfulSave uses the plain path to bring the
// read delimiter in line with the save delimiter. applySettings compares the settings with the
// values last applied, so that later calls forward only what changed.
void TableDocument::setDelimiter(QString delimiter_open, QString delimiter_save, bool emit_signal)
{
    // An empty save delimiter means "same as for reading": setDelimiter(";") sets ";" for both.
    if (delimiter_save.isEmpty())
        delimiter_save = delimiter_open;
    m_model->setDelimiter(delimiter_open, delimiter_save);
    emit updateStatusBarSignal();
    // The flag silences this signal only; the status bar is told either way.
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableDocument::setLineEnding(LineEndingType line_ending, bool emit_signal)
{
    m_model->setLineEnding(line_ending);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableDocument::setEncoding(EncodingType encoding, bool emit_signal)
{
    m_model->setEncoding(encoding);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableDocument::setParsingStandard(ParsingStandard parsing_standard, bool emit_signal)
{
    m_model->setParsingStandard(parsing_standard);
    emit updateStatusBarSignal();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableDocument::setExtension(QString extension)
{
    m_model->setExtension(std::move(extension));
}

// The enum casts check no range, so the row must hold valid enumerator values. An empty save
// delimiter is passed on as it is, without the fallback of setDelimiter. Only the status bar
// signal is emitted.
void TableDocument::setExtensionData(ExtensionData ext_data)
{
    m_model->setExtension(ext_data.extension);
    m_model->setDelimiter(ext_data.delimiter, ext_data.saveDelimiter);
    m_model->setLineEnding(LineEndingType(ext_data.lineEnding));
    m_model->setEncoding(EncodingType(ext_data.encoding));
    m_model->setParsingStandard(ParsingStandard(ext_data.parsingStandard));
    emit updateStatusBarSignal();
}

void TableDocument::setFormat(const QString& extension, const FileFormat& format)
{
    m_model->setExtension(extension);
    m_model->setDelimiter(delimiterString(format.delimiter), delimiterString(format.saveDelimiter));
    m_model->setLineEnding(format.lineEnding);
    m_model->setEncoding(format.encoding);
    m_model->setParsingStandard(format.parsingStandard);
    emit updateStatusBarSignal();
}

// The file on disk now uses the save delimiter, so reading it with the old one would split it
// differently. Opened with "," and saved with ";", the document has ";" for both afterwards.
// Calling the setter directly adds no undo step to the stack.
void TableDocument::onSuccessfulSave()
{
    const FileFormat& f = format();
    if (f.saveDelimiter != f.delimiter) {
        const QString save = delimiterString(f.saveDelimiter);
        setDelimiter(save, save, true);
    }
}

// ---- Save-side parameters as undo steps ----

void TableDocument::setDelimiterForSave(QString delimiter)
{
    pushCommand(new SetDelimiterCommand(m_model, m_model->getSelection(), std::move(delimiter), true));
}

void TableDocument::setDelimiterForSaveSlot(QString delimiter)
{
    // Resolved before the command is made, so the command holds the resulting delimiter and a redo
    // does not detect it again.
    setDelimiterForSave(resolveAutoDelimiter(delimiter, filePath()));
}

void TableDocument::setEncodingForSave(EncodingType encoding)
{
    pushCommand(new SetEncodingCommand(m_model, m_model->getSelection(), encoding, true));
}

void TableDocument::setLineEndingForSave(LineEndingType line_ending)
{
    pushCommand(new SetLineEndingCommand(m_model, m_model->getSelection(), line_ending, true));
}

void TableDocument::setParsingStandardForSave(ParsingStandard parsing_standard)
{
    pushCommand(new SetParsingStandardCommand(m_model, m_model->getSelection(), parsing_standard, true));
}

// ---- Settings ----

void TableDocument::applySettings(const Settings& settings)
{
    // Read before the flag is set: otherwise the first call would skip a setting equal to its
    // field's initial value, such as 1 minimum row, and the model would never receive it.
    const bool all = !m_settingsApplied;
    m_settingsApplied = true;
    const auto changedBool = [&](SettingId id, bool current) { return all || settings.getBool(id) != current; };
    if (changedBool(SettingId::CaseSensitiveSorting, m_caseSensitiveSorting)) {
        m_caseSensitiveSorting = settings.getBool(SettingId::CaseSensitiveSorting);
        m_model->case_sensitive_sorting = m_caseSensitiveSorting;
    }
    // The table's least size and its buffer of empty lines.
    // (Plain calls rather than a member pointer called inside a lambda: GCC's null check
    // reports that form as a member access through a null object.)
    const auto sizeChanged = [&](SettingId id, int& field) {
        // Unlike changedBool, this also stores the new value, so ask once per setting: with the
        // field at 1 and the setting at 50 it returns true, and a second call returns false.
        if (!all && settings.getInt(id) == field)
            return false;
        field = settings.getInt(id);
        return true;
    };
    if (sizeChanged(SettingId::MinimumNumberOfTableRows, m_minRows))
        m_model->setMinNumRows(m_minRows);
    if (sizeChanged(SettingId::MinimumNumberOfTableColumns, m_minCols))
        m_model->setMinNumCols(m_minCols);
    if (sizeChanged(SettingId::NumberOfBufferRows, m_bufferRows))
        m_model->setNumBufferRows(m_bufferRows);
    if (sizeChanged(SettingId::NumberOfBufferColumns, m_bufferCols))
        m_model->setNumBufferCols(m_bufferCols);
    if (changedBool(SettingId::SaveAfterEachEdit, m_saveAfterEachEdit)) {
        m_saveAfterEachEdit = settings.getBool(SettingId::SaveAfterEachEdit);
        m_model->setSaveAfterEachEdit(m_saveAfterEachEdit);
    }
    if (changedBool(SettingId::SaveWithTrailingDelimiters, m_saveWithTrailingDelimiters)) {
        m_saveWithTrailingDelimiters = settings.getBool(SettingId::SaveWithTrailingDelimiters);
        m_model->setSaveWithTrailingDelimiters(m_saveWithTrailingDelimiters);
    }
}

bool TableDocument::delimiterSetByUser() const
{
    return m_model->delimiter_set_by_user;
}

bool TableDocument::encodingSetByUser() const
{
    return m_model->encoding_set_by_user;
}

bool TableDocument::parsingStandardSetByUser() const
{
    return m_model->parsing_standard_set_by_user;
}
