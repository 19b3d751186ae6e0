/*
 * Runs each parameter change in two steps: a command picks the table and opens a launcher, and the
 * launcher's response signal later calls a Received slot that applies the answer. In between,
 * m_fileParameterTable holds the table, and m_parameterTargetPending tells the prompt whether a
 * command has set it or the current table is to be taken. An answer that cannot be used leaves the
 * document unchanged. Reloads copy the document's format and alter one field, while save options
 * go to the document's setters.
 */
#include "mainwindow/MainWindow.h"

#include "core/FileParameters.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "mainwindow/TableCommandSlot.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

// The File/Reload and File/Save Options commands and the prompts they open: reloading a table
// with another delimiter, encoding or parsing standard, and choosing the delimiter, line
// ending, encoding and parsing standard its next save writes. The save parameters change
// through undoable commands of the table.

namespace {

// The standards the prompts offer: all but ASCII separated values.
constexpr int kOfferedStandards = 4;

// The order of this list carries meaning: standardOfAnswer casts a position in it straight to
// ParsingStandard, so the options must stand in the order of the enum's values.
QStringList offeredStandards()
{
    return parsingStandardOptions().mid(0, kOfferedStandards);
}

// The labels the user reads, for enum values 0 to 3. Entry i must belong to entry i of
// offeredStandards, because makeParameterChoicePrompt pairs the two lists by position.
QStringList shownStandards()
{
    QStringList shown;
    for (int i = 0; i < kOfferedStandards; ++i)
        shown << parsingStandardToText(ParsingStandard(i), true);
    return shown;
}

// Expects the untranslated text, not the shown label. The third offered text has index 2 and gives
// ParsingStandard(2); a text that is not in the list gives -1 and so the invalid value, which the
// receivers refuse.
ParsingStandard standardOfAnswer(const QString& answer)
{
    const int index = int(offeredStandards().indexOf(answer));
    return index < 0 ? ParsingStandard::PARSING_STANDARD_INVALID : ParsingStandard(index);
}

QStringList encodingLabels()
{
    QStringList labels;
    encodingOptionList(labels);
    return labels;
}

} // namespace

// Keeps the table a command has just set, otherwise takes the current one. The flag is used up on
// every call: after a command for a background table, the next prompt opened directly finds it
// false and works on the current table again.
void MainWindow::claimFileParameterTable()
{
    if (!m_parameterTargetPending)
        m_fileParameterTable = currentTable();
    m_parameterTargetPending = false;
}

// Returns false without a prompt when no table fits the path. The prompt's own result is dropped,
// so true means that the prompt was started, not that a parameter has changed.
bool MainWindow::openFileParameterPrompt(const QString& filepath, bool (MainWindow::*prompt)())
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    m_fileParameterTable = table;
    // Must be set before the prompt runs, since claimFileParameterTable reads it there and would
    // otherwise replace the chosen table with the current one.
    m_parameterTargetPending = true;
    (this->*prompt)();
    return true;
}

// Builds a launcher with one option per untranslated text and sends the answer to the given slot.
// The function returns once the prompt is shown; the change itself happens in that slot.
Launcher* MainWindow::makeParameterChoicePrompt(const QString& prompt_text, const QStringList& untranslated,
                                                const QStringList& shown, bool (MainWindow::*received)(QString))
{
    claimFileParameterTable();
    Launcher* launcher = makePrompt(prompt_text);
    std::vector<OptionData> options;
    options.reserve(size_t(untranslated.size()));
    // The receivers recognise untranslated text, so it goes along with each label. If shown is
    // shorter, the untranslated text serves as the label: with four texts and three labels, the
    // fourth option shows its untranslated text.
    for (int i = 0; i < untranslated.size(); ++i)
        options.emplace_back(shown.value(i, untranslated.at(i)), QString(), untranslated.at(i));
    launcher->setOptions(std::move(options));
    // Connected before the launcher is shown, so that no response can come before the slot is
    // attached.
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    showPrompt(launcher);
    return launcher;
}

// ---- Commands ----

bool MainWindow::commandReloadFileWithDifferentParameters(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    // The File Properties page of the utilities panel, opened animated.
    showUtilitiesPanelPage(true, 0, true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandReloadFileWithDifferentParameters)

bool MainWindow::commandSetParametersForFileSave(QString filepath)
{
    // One page serves both reloading and save options, so both commands open it.
    return commandReloadFileWithDifferentParameters(filepath);
}

QUILLGRID_WITHOUT_PATH(commandSetParametersForFileSave)

bool MainWindow::commandReloadFileWithDelimiter(QString filepath)
{
    // The prompt is passed as a member pointer and called once the table is fixed. The other
    // commands that open a single prompt work the same way and differ only in the prompt they
    // pass.
    return openFileParameterPrompt(filepath, &MainWindow::onReloadFileWithDelimiterPrompt);
}

QUILLGRID_WITHOUT_PATH(commandReloadFileWithDelimiter)

bool MainWindow::commandReloadFileWithEncoding(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onReloadFileWithEncodingPrompt);
}

QUILLGRID_WITHOUT_PATH(commandReloadFileWithEncoding)

bool MainWindow::commandReloadFileWithParsingStandard(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onReloadFileWithParsingStandardPrompt);
}

QUILLGRID_WITHOUT_PATH(commandReloadFileWithParsingStandard)

bool MainWindow::commandSetDelimiterForFileSave(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onSetDelimiterForFileSavePrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetDelimiterForFileSave)

bool MainWindow::commandSetLineEndingForFileSave(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onSetLineEndingForFileSavePrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetLineEndingForFileSave)

bool MainWindow::commandSetEncodingForFileSave(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onSetEncodingForFileSavePrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetEncodingForFileSave)

bool MainWindow::commandSetParsingStandardForFileSave(QString filepath)
{
    return openFileParameterPrompt(filepath, &MainWindow::onSetParsingStandardForFileSavePrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetParsingStandardForFileSave)

bool MainWindow::onLineEndingOptionsPrompt()
{
    if (m_activeTable)
        m_activeTable->stopEditing(true);
    // The empty path leaves the choice of table to commandTarget. The result is dropped, so this
    // slot returns true even if no prompt could be opened.
    commandSetLineEndingForFileSave(QString());
    return true;
}

// ---- Delimiter prompts ----

void MainWindow::showDelimiterPrompt(bool (MainWindow::*received)(QString))
{
    // This also runs when the prompt reopens after a refused answer; applyDelimiterAnswer sets the
    // flag again beforehand so that the table stays the same.
    claimFileParameterTable();
    Launcher* launcher = makePrompt(tr("Set Delimiter:"));
    // The answer is typed freely and reaches parseDelimiterText unchanged, so the spellings
    // promised here have to match what that function accepts.
    launcher->setPromptDescription(tr("The delimiter is limited to one ASCII character.") +
                                   tr("<br>For no delimiter, press enter. All data will show in column 0.") +
                                   tr("<br>For tab, type <b>\\t</b> or <b>tab</b>.") +
                                   tr("<br>For space, type a space or <b>\\s</b> or <b>space</b>."));
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    showPrompt(launcher);
}

bool MainWindow::onReloadFileWithDelimiterPrompt()
{
    showDelimiterPrompt(&MainWindow::onReloadFileWithDelimiterPromptReceived);
    return true;
}

bool MainWindow::onSetDelimiterForFileSavePrompt()
{
    showDelimiterPrompt(&MainWindow::onSetDelimiterForFileSavePromptReceived);
    return true;
}

// Serves both delimiter receivers; for_save chooses between the save option and a reload. A
// refused answer shows a message and opens the same prompt again, as often as needed. The result
// is then that of the reopened prompt, so true does not prove that a delimiter was set.
bool MainWindow::applyDelimiterAnswer(const QString& answer, bool for_save)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    if (!table)
        return false;
    QString delimiter;
    if (!parseDelimiterText(answer, &delimiter)) {
        showMessage(nullptr, tr("The delimiter is limited to one ASCII character."));
        // The prompt opens again for the same table.
        m_fileParameterTable = table;
        // Without the flag the reopened prompt would claim the current table, which need not be
        // the one the command was given.
        m_parameterTargetPending = true;
        return for_save ? onSetDelimiterForFileSavePrompt() : onReloadFileWithDelimiterPrompt();
    }
    TableDocument* document = table->document();
    if (for_save) {
        document->setDelimiterForSave(delimiter);
    } else {
        // Works on a copy of the current format, so the encoding and parsing standard stay as they
        // are and only the delimiter differs in the reload.
        FileFormat format = document->format();
        format.delimiter = delimiterByte(delimiter);
        document->reload(format);
    }
    return true;
}

bool MainWindow::onReloadFileWithDelimiterPromptReceived(QString delimiter_str)
{
    return applyDelimiterAnswer(delimiter_str, false);
}

bool MainWindow::onSetDelimiterForFileSavePromptReceived(QString delimiter_str)
{
    return applyDelimiterAnswer(delimiter_str, true);
}

// ---- Encoding prompts ----

bool MainWindow::onReloadFileWithEncodingPrompt()
{
    // The same list serves as labels and as answers, so encodingFromString gets back exactly the
    // text that was shown.
    const QStringList labels = encodingLabels();
    makeParameterChoicePrompt(tr("Set Encoding:"), labels, labels, &MainWindow::onReloadFileWithEncodingPromptReceived);
    return true;
}

// A text that gives no encoding ends here with false and no reload; unlike the delimiter prompt,
// this one does not open again.
bool MainWindow::onReloadFileWithEncodingPromptReceived(QString encoding_str)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    EncodingType encoding = encodingFromString(encoding_str);
    if (!table || encoding == EncodingType::ENCODING_NONE)
        return false;
    // UTF-16 and UTF-32 take their byte order from the file.
    if (encoding == EncodingType::UTF16 || encoding == EncodingType::UTF32)
        encoding = getEncodingWithByteOrder(encoding, table->document()->filePath());
    // Filled only after the byte order is settled, so the reload gets the final encoding. Choices
    // other than UTF-16 and UTF-32 arrive here unchanged.
    FileFormat format = table->document()->format();
    format.encoding = encoding;
    table->document()->reload(format);
    return true;
}

bool MainWindow::onSetEncodingForFileSavePrompt()
{
    const QStringList labels = encodingLabels();
    makeParameterChoicePrompt(tr("Set Encoding:"), labels, labels, &MainWindow::onSetEncodingForFileSavePromptReceived);
    return true;
}

bool MainWindow::onSetEncodingForFileSavePromptReceived(QString encoding_str)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    const EncodingType encoding = encodingFromString(encoding_str);
    if (!table || encoding == EncodingType::ENCODING_NONE)
        return false;
    // The encoding is passed on as chosen; the file's byte order is not looked up here as it is
    // for a reload.
    table->document()->setEncodingForSave(encoding);
    return true;
}

// ---- Parsing standard prompts ----

bool MainWindow::onReloadFileWithParsingStandardPrompt()
{
    // The first list holds the answers the receiver understands, the second the labels for the
    // user; swapping them would make standardOfAnswer miss translated labels.
    makeParameterChoicePrompt(tr("Select a Parsing Option:"), offeredStandards(), shownStandards(),
                              &MainWindow::onReloadFileWithParsingStandardPromptReceived);
    return true;
}

bool MainWindow::onReloadFileWithParsingStandardPromptReceived(QString standard_str)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    const ParsingStandard standard = standardOfAnswer(standard_str);
    if (!table || standard == ParsingStandard::PARSING_STANDARD_INVALID)
        return false;
    // Reached only with a table and a valid standard. The other fields of the format are carried
    // over, so the reload changes nothing but the parsing standard.
    FileFormat format = table->document()->format();
    format.parsingStandard = standard;
    table->document()->reload(format);
    return true;
}

bool MainWindow::onSetParsingStandardForFileSavePrompt()
{
    makeParameterChoicePrompt(tr("Select a Parsing Option:"), offeredStandards(), shownStandards(),
                              &MainWindow::onSetParsingStandardForFileSavePromptReceived);
    return true;
}

bool MainWindow::onSetParsingStandardForFileSavePromptReceived(QString standard_str)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    const ParsingStandard standard = standardOfAnswer(standard_str);
    if (!table || standard == ParsingStandard::PARSING_STANDARD_INVALID)
        return false;
    table->document()->setParsingStandardForSave(standard);
    return true;
}

// ---- Line ending prompt ----

bool MainWindow::onSetLineEndingForFileSavePrompt()
{
    // These texts are both labels and answers, so lineEndingFromString must know each one offered;
    // otherwise choosing it would have no effect.
    const QStringList endings = lineEndingOptions(false);
    makeParameterChoicePrompt(tr("Set Line Ending:"), endings, endings,
                              &MainWindow::onSetLineEndingForFileSavePromptReceived);
    return true;
}

// With no table or an unknown text it returns false and leaves the save option as it was. The
// conversion needs no table, so one test afterwards covers both cases.
bool MainWindow::onSetLineEndingForFileSavePromptReceived(QString line_ending_str)
{
    m_pane->clearPrevOptionList();
    TableView* table = m_fileParameterTable;
    const LineEndingType line_ending = lineEndingFromString(line_ending_str);
    if (!table || line_ending == LineEndingType::LINE_ENDING_INVALID)
        return false;
    table->document()->setLineEndingForSave(line_ending);
    return true;
}
