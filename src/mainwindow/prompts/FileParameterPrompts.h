#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class PromptHost;
class TableView;

// The prompts of the file-parameter commands: a typed delimiter, or a choice of encoding,
// parsing standard or line ending, applied by reloading the table's file or kept for its next
// save (an undoable step of its document). A prompt acts on the table it was opened for, even
// when another became current meanwhile; its answer finds nothing once that table has closed.
class FileParameterPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Prompt {
        ReloadWithDelimiter,
        ReloadWithEncoding,
        ReloadWithParsingStandard,
        DelimiterForSave,
        LineEndingForSave,
        EncodingForSave,
        ParsingStandardForSave,
    };

    explicit FileParameterPrompts(PromptHost& host);

    // Shows the prompt for the table, the pane's current one without it.
    bool ask(Prompt prompt, TableView* table = nullptr);
    bool askOnCurrentTable(Prompt prompt) { return ask(prompt); }
    // The answer of the prompt: false when its table has gone or the answer names no value.
    // An unreadable delimiter is refused with a message and asked again.
    bool onAnswer(Prompt prompt, const QString& answer);

private:
    void showDelimiterPrompt(Prompt prompt);
    void showChoicePrompt(Prompt prompt, const QString& prompt_text, const QStringList& untranslated,
                          const QStringList& shown);
    bool applyDelimiter(Prompt prompt, TableView& table, const QString& answer);
    bool applyEncoding(Prompt prompt, TableView& table, const QString& answer);
    bool applyParsingStandard(Prompt prompt, TableView& table, const QString& answer);

    PromptHost& m_host;
    // The table of the prompt shown last.
    QPointer<TableView> m_table;
};
