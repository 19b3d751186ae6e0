#include "mainwindow/handlers/FileParameterCommands.h"

#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/FileParameterHost.h"

FileParameterCommands::FileParameterCommands(CommandHost& host, FileParameterHost& window)
    : m_window(window),
      m_prompts(host.promptHost(), window)
{
}

void FileParameterCommands::reloadFileWithDifferentParameters(TableView&)
{
    m_window.showFilePropertiesPage();
}

void FileParameterCommands::setParametersForFileSave(TableView& table)
{
    // The same page sets the parameters of both.
    reloadFileWithDifferentParameters(table);
}

void FileParameterCommands::reloadFileWithDelimiter(TableView& table)
{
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
