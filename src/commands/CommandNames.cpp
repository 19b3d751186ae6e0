/*
 * Makes copies of commands for context menus and finds their actions again by name.
 */
#include "commands/CommandNames.h"

#include "commands/Commands.h"

#include <QAction>

Command menuCommand(const Commands& commands, const QString& name, QObject* parent)
{
    // An unknown name throws here, before any action is made.
    Command command = commands.at(name);
    command.action = new QAction(commandNameTr(command.name), parent);
    return command;
}

QAction* menuCommandAction(const std::vector<Command>& commands, const QString& name)
{
    // The first match wins.
    for (const Command& command : commands)
        if (command.name == name)
            return command.action;
    return nullptr;
}
