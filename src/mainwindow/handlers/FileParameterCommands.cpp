/*
 * Routes the reload and save-option commands either to the shell's File Properties page or to one
 * shared prompt object, which is told the kind of question and the target table. These methods
 * reload and set nothing themselves.
 */
#include "mainwindow/handlers/FileParameterCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/FileShell.h"

// The host is used only here, to obtain the prompt host; no reference to it is kept.
FileParameterCommands::FileParameterCommands(CommandHost& host, FileShell& shell)
    : m_shell(shell),
      m_prompts(host.promptHost())
{
}

void FileParameterCommands::reloadFileWithDifferentParameters(TableView&)
{
    m_shell.showFilePropertiesPage();
}

void FileParameterCommands::setParametersForFileSave(TableView& table)
{
    // The same page sets the parameters of both.
    reloadFileWithDifferentParameters(table);
}

void FileParameterCommands::reloadFileWithDelimiter(TableView& table)
{
    // The pointer comes from a reference, so it is not null here or in the calls below.
    m_prompts.ask(FileParameterPrompts::Prompt::ReloadWithDelimiter, &table);
}

void FileParameterCommands::reloadFileWithEncoding(TableView& table)
{
    m_prompts.ask(FileParameterPrompts::Prompt::ReloadWithEncoding, &table);
}

void FileParameterCommands::reloadFileWithParsingStandard(TableView& table)
{
    m_prompts.ask(FileParameterPrompts::Prompt::ReloadWithParsingStandard, &table);
}

void FileParameterCommands::setDelimiterForFileSave(TableView& table)
{
    m_prompts.ask(FileParameterPrompts::Prompt::DelimiterForSave, &table);
}

void FileParameterCommands::setLineEndingForFileSave(TableView& table)
{
    // Line ending is the one parameter with a save prompt but no reload counterpart.
    m_prompts.ask(FileParameterPrompts::Prompt::LineEndingForSave, &table);
}

void FileParameterCommands::setEncodingForFileSave(TableView& table)
{
    m_prompts.ask(FileParameterPrompts::Prompt::EncodingForSave, &table);
}

void FileParameterCommands::setParsingStandardForFileSave(TableView& table)
{
    m_prompts.ask(FileParameterPrompts::Prompt::ParsingStandardForSave, &table);
}
