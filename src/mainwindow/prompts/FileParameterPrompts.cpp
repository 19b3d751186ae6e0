/*
 * Shows a prompt for one file parameter and applies the answer to the table's document. ask
 * remembers the table and opens a typed or a list prompt; the launcher's response comes back to
 * onAnswer, which picks the apply method by the same Prompt value. Each apply method turns the
 * text into a value first, then either stores it for the next save or reloads the document with a
 * changed copy of its format. The remembered table is shared state that each new ask overwrites.
 */
#include "mainwindow/prompts/FileParameterPrompts.h"

#include "core/FileParameters.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <vector>

namespace {

// The standards the prompts offer: all but ASCII separated values.
constexpr int kOfferedStandards = 4;

// The position in this list doubles as the ParsingStandard value: shownStandards and
// standardOfAnswer both rely on the two orders being equal.
QStringList offeredStandards()
{
    return parsingStandardOptions().mid(0, kOfferedStandards);
}

// Built in the order of offeredStandards, since showChoicePrompt pairs the two lists by index.
QStringList shownStandards()
{
    QStringList shown;
    for (int i = 0; i < kOfferedStandards; ++i)
        shown << parsingStandardToText(ParsingStandard(i), true);
    return shown;
}

// The third offered text has index 2 and gives ParsingStandard(2); a text not in the list has
// index -1 and gives the invalid value.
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

// The prompts that keep their answer for the next save; the others reload the file with it.
bool isForSave(FileParameterPrompts::Prompt prompt)
{
    using Prompt = FileParameterPrompts::Prompt;
    // Names the reload prompts, so a value newly added to Prompt counts as one for saving unless
    // it is listed here.
    return prompt != Prompt::ReloadWithDelimiter && prompt != Prompt::ReloadWithEncoding &&
           prompt != Prompt::ReloadWithParsingStandard;
}

} // namespace

FileParameterPrompts::FileParameterPrompts(PromptHost& host)
    : m_host(host)
{
}

bool FileParameterPrompts::ask(Prompt prompt, TableView* table)
{
    // Set before the prompt is shown, because onAnswer takes its table from here. A null result is
    // not refused now; onAnswer then returns false.
    m_table = table ? table : m_host.currentPromptTable();
    switch (prompt) {
    case Prompt::ReloadWithDelimiter:
    case Prompt::DelimiterForSave:
        showDelimiterPrompt(prompt);
        break;
    case Prompt::ReloadWithEncoding:
    case Prompt::EncodingForSave: {
        const QStringList labels = encodingLabels();
        showChoicePrompt(prompt, tr("Set Encoding:"), labels, labels);
        break;
    }
    case Prompt::ReloadWithParsingStandard:
    case Prompt::ParsingStandardForSave:
        showChoicePrompt(prompt, tr("Select a Parsing Option:"), offeredStandards(), shownStandards());
        break;
    case Prompt::LineEndingForSave: {
        const QStringList endings = lineEndingOptions(false);
        showChoicePrompt(prompt, tr("Set Line Ending:"), endings, endings);
        break;
    }
    }
    return true;
}

void FileParameterPrompts::showDelimiterPrompt(Prompt prompt)
{
    Launcher* launcher = m_host.makePrompt(tr("Set Delimiter:"));
    launcher->setPromptDescription(tr("The delimiter is limited to one ASCII character.") +
                                   tr("<br>For no delimiter, press enter. All data will show in column 0.") +
                                   tr("<br>For tab, type <b>\\t</b> or <b>tab</b>.") +
                                   tr("<br>For space, type a space or <b>\\s</b> or <b>space</b>."));
    launcher->adjustHeight(0);
    // The lambda keeps its own guarded pointer, as m_table moves on to the table of any later
    // prompt.
    launcher->setShowAgain([this, prompt, kept = m_table] { ask(prompt, kept); });
    // The connection ends with the launcher, not with this object, which must therefore outlive
    // the prompts it shows.
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [this, prompt](const QString& answer) { onAnswer(prompt, answer); });
    m_host.showPrompt(launcher);
}

void FileParameterPrompts::showChoicePrompt(Prompt prompt, const QString& prompt_text,
                                            const QStringList& untranslated, const QStringList& shown)
{
    Launcher* launcher = m_host.makePrompt(prompt_text);
    std::vector<OptionData> options;
    options.reserve(size_t(untranslated.size()));
    // The untranslated text is the answer value, which the apply methods can parse in any
    // language. Where shown is the shorter list, that text serves as the label too.
    for (int i = 0; i < untranslated.size(); ++i)
        options.emplace_back(shown.value(i, untranslated.at(i)), QString(), untranslated.at(i));
    launcher->setOptions(std::move(options));
    launcher->setShowAgain([this, prompt, kept = m_table] { ask(prompt, kept); });
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [this, prompt](const QString& answer) { onAnswer(prompt, answer); });
    m_host.showPrompt(launcher);
}

bool FileParameterPrompts::onAnswer(Prompt prompt, const QString& answer)
{
    // Done before the table is checked, so the breadcrumbs go even when the table has closed.
    m_host.clearBreadcrumbs();
    if (!m_table)
        return false;
    TableView& table = *m_table;
    switch (prompt) {
    case Prompt::ReloadWithDelimiter:
    case Prompt::DelimiterForSave:
        return applyDelimiter(prompt, table, answer);
    case Prompt::ReloadWithEncoding:
    case Prompt::EncodingForSave:
        return applyEncoding(prompt, table, answer);
    case Prompt::ReloadWithParsingStandard:
    case Prompt::ParsingStandardForSave:
        return applyParsingStandard(prompt, table, answer);
    case Prompt::LineEndingForSave: {
        // Line endings have no reload prompt, so the value goes straight to the document for its
        // next save.
        const LineEndingType line_ending = lineEndingFromString(answer);
        if (line_ending == LineEndingType::LINE_ENDING_INVALID)
            return false;
        table.document()->setLineEndingForSave(line_ending);
        return true;
    }
    }
    // Each Prompt value returns inside the switch, so this is reached only by a value outside the
    // enum.
    return false;
}

bool FileParameterPrompts::applyDelimiter(Prompt prompt, TableView& table, const QString& answer)
{
    QString delimiter;
    // Parsing comes before any change, so a refused text leaves the document as it was. True from
    // this branch means that the prompt was asked again, not that a delimiter was applied.
    if (!parseDelimiterText(answer, &delimiter)) {
        m_host.showPromptMessage(tr("The delimiter is limited to one ASCII character."));
        // The prompt opens again for the same table, unless it closed while the message showed.
        return m_table && ask(prompt, m_table);
    }
    TableDocument* document = table.document();
    if (isForSave(prompt)) {
        document->setDelimiterForSave(delimiter);
    } else {
        // Starting from the current format keeps the other parameters, such as the encoding,
        // during the reload.
        FileFormat format = document->format();
        format.delimiter = delimiterByte(delimiter);
        document->reload(format);
    }
    return true;
}

bool FileParameterPrompts::applyEncoding(Prompt prompt, TableView& table, const QString& answer)
{
    EncodingType encoding = encodingFromString(answer);
    if (encoding == EncodingType::ENCODING_NONE)
        return false;
    TableDocument* document = table.document();
    // For saving, the encoding is stored as chosen; the byte order is looked up only for a reload,
    // where a file is read.
    if (isForSave(prompt)) {
        document->setEncodingForSave(encoding);
        return true;
    }
    // UTF-16 and UTF-32 take their byte order from the file.
    if (encoding == EncodingType::UTF16 || encoding == EncodingType::UTF32)
        encoding = getEncodingWithByteOrder(encoding, document->filePath());
    FileFormat format = document->format();
    format.encoding = encoding;
    document->reload(format);
    return true;
}

bool FileParameterPrompts::applyParsingStandard(Prompt prompt, TableView& table, const QString& answer)
{
    // Free text that matches no offered standard ends here as invalid and changes nothing.
    const ParsingStandard standard = standardOfAnswer(answer);
    if (standard == ParsingStandard::PARSING_STANDARD_INVALID)
        return false;
    TableDocument* document = table.document();
    if (isForSave(prompt)) {
        document->setParsingStandardForSave(standard);
    } else {
        FileFormat format = document->format();
        format.parsingStandard = standard;
        document->reload(format);
    }
    return true;
}
