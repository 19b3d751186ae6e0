#pragma once

#include "commands/Command.h"
#include "commands/Commands.h"

#include <QString>

#include <vector>

class QObject;

// A copy of the named command with a context-menu action of its own (a child of `parent`)
// whose text is the translated name, without mnemonic or shortcut.
Command menuCommand(const Commands& commands, const QString& name, QObject* parent);
// The action of the copy with that name; null when there is none.
QAction* menuCommandAction(const std::vector<Command>& commands, const QString& name);
