/*
 * Declares a window class that holds its ToolCommands by sole ownership.
 */
#pragma once

class ToolCommands;

class MainWindow
{
private:
    std::unique_ptr<ToolCommands> m_toolCommands;
};
