#pragma once

#include <functional>
#include <memory>

class ToolCommands;
class ViewCommands;

class MainWindow
{
public:
    using PrintWindowMaker = std::function<QWidget*(TableView* table)>;

private:
    std::unique_ptr<ToolCommands> m_toolCommands;
    std::unique_ptr<ViewCommands> m_viewCommands;
};
