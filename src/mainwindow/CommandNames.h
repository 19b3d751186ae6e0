#pragma once

#include "commands/Command.h"

#include <QString>

#include <vector>

class Commands;
class QObject;

// A command's name in the user's language: its translation in the context "Commands",
// else in "QObject", without the mnemonic a translation may carry for the menus; "Set
// Language", when translated, reads "translation (Set Language)" so that it can always be
// found in English.
QString commandNameTr(const QString& name);

// A copy of the named command with a context-menu action of its own (a child of `parent`)
// whose text is the translated name, without mnemonic or shortcut.
Command menuCommand(const Commands& commands, const QString& name, QObject* parent);
// The action of the copy with that name; null when there is none.
QAction* menuCommandAction(const std::vector<Command>& commands, const QString& name);
