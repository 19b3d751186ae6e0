#include "mainwindow/MainWindow.h"

#include "mainwindow/handlers/FileParameterCommands.h"

// The slots of the file-parameter prompts, each a forward to the prompt family of the
// file-parameter commands (prompts/FileParameterPrompts.h; the command slots are generated in
// MainWindowCommandForwards.cpp), and what those commands ask of the window (FileParameterHost).

using ParameterPrompt = FileParameterPrompts::Prompt;

void MainWindow::showFilePropertiesPage()
{
    showUtilitiesPanelPage(true, 0, true);
}

// ---- Prompts of the File/Reload and File/Save Options commands ----
bool MainWindow::onReloadFileWithDelimiterPrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::ReloadWithDelimiter);
}
bool MainWindow::onReloadFileWithDelimiterPromptReceived(QString delimiter_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::ReloadWithDelimiter, delimiter_str);
}
bool MainWindow::onReloadFileWithEncodingPrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::ReloadWithEncoding);
}
bool MainWindow::onReloadFileWithEncodingPromptReceived(QString encoding_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::ReloadWithEncoding, encoding_str);
}
bool MainWindow::onReloadFileWithParsingStandardPrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::ReloadWithParsingStandard);
}
bool MainWindow::onReloadFileWithParsingStandardPromptReceived(QString standard_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::ReloadWithParsingStandard, standard_str);
}
bool MainWindow::onSetDelimiterForFileSavePrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::DelimiterForSave);
}
bool MainWindow::onSetDelimiterForFileSavePromptReceived(QString delimiter_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::DelimiterForSave, delimiter_str);
}
bool MainWindow::onSetLineEndingForFileSavePrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::LineEndingForSave);
}
bool MainWindow::onSetLineEndingForFileSavePromptReceived(QString line_ending_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::LineEndingForSave, line_ending_str);
}
bool MainWindow::onSetEncodingForFileSavePrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::EncodingForSave);
}
bool MainWindow::onSetEncodingForFileSavePromptReceived(QString encoding_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::EncodingForSave, encoding_str);
}
bool MainWindow::onSetParsingStandardForFileSavePrompt()
{
    return m_fileParameterCommands->prompts().ask(ParameterPrompt::ParsingStandardForSave);
}
bool MainWindow::onSetParsingStandardForFileSavePromptReceived(QString standard_str)
{
    return m_fileParameterCommands->prompts().onAnswer(ParameterPrompt::ParsingStandardForSave, standard_str);
}

// The status bar's line-ending field: the command on the pane's current table; the press is
// taken with or without one.
bool MainWindow::onLineEndingOptionsPrompt()
{
    commandSetLineEndingForFileSave();
    return true;
}
