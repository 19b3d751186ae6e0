/*
 * Declares a window that solely owns both helpers; m_toolCommands, declared last, is destroyed
 * first.
 */
#pragma once

#include <functional>
#include <memory>

class SharedPrompts;
class ToolCommands;

class MainWindow
{
public:
    using PrintWindowMaker = std::function<QWidget*(TableView* table)>;

private:
    std::unique_ptr<SharedPrompts> m_sharedPrompts;
    std::unique_ptr<ToolCommands> m_toolCommands;
};
