#pragma once

#include "commands/Command.h"
#include "commands/CommandTable.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <map>
#include <vector>

class QObject;

// The table of every user command, built from the fixed list in CommandTable.h. A plain
// value: the application, each main window, the views and the shortcuts page hold copies.
// Only the main window's own copy creates and deletes the actions; copies made afterwards
// share them. Interface thread only.
class Commands
{
public:
    static constexpr int Count = QuillgridCommandCount;

    // Builds the whole table at its defaults; every action is null.
    Commands();

    // The element of `commands` with exactly that name; throws std::out_of_range
    // ("invalid map<K, T> key") for an unknown name.
    Command& at(const QString& name);
    const Command& at(const QString& name) const;
    bool contains(const QString& name) const;

    // The per-command member at `position` of the fixed order (0 to Count - 1).
    Command& memberAt(int position);
    const Command& memberAt(int position) const;
    // The normalised signature of the main window's slot for that position ("commandNewFile()").
    static const char* slotSignature(int position);

    // The key sequences of a shortcut specification: alternatives split at "|", trimmed and
    // lower-cased; unreadable ones dropped; "enter" and "return" each bring the other as a twin.
    static QList<QKeySequence> parseShortcuts(const QString& specification);

    // Creates one action per command, owned by `mainWindow` and connected to its command slot
    // by member pointer (CommandConnections.h). Each action takes the current shortcut of its
    // element of `commands`, its text in the installed language and the properties
    // "originalText" (the menu text), "originalName" and "originalCategory" (CommandAction.h).
    template <typename Window>
    void createActions(Window* mainWindow);
    // The actions alone, without their connections.
    void makeActions(QObject* mainWindow);
    // Sets the text of every action this table made again from its menu text (the action's
    // "originalText") in the installed language.
    void retranslateActions();
    // Deletes the actions and empties `commands`; the table then serves only its destruction.
    void deleteActions();

    // Every command, sorted by name.
    std::vector<Command> commands;
    std::map<QString, int> nameToIndex;
    // For each position of the fixed order, the index of that command in `commands`.
    std::vector<int> orderToIndex;

    // One member per command in the fixed order, as built (named in CommandTable.h).
#define QUILLGRID_DECLARE_COMMAND_MEMBER(position, member, ...) Command member;
    QUILLGRID_COMMAND_TABLE(QUILLGRID_DECLARE_COMMAND_MEMBER)
#undef QUILLGRID_DECLARE_COMMAND_MEMBER
};

#include "commands/CommandConnections.h"

template <typename Window>
void Commands::createActions(Window* mainWindow)
{
    makeActions(mainWindow);
    connectCommandActions(*this, mainWindow);
}

// The text an action shows for its untranslated menu text: the "&" signs taken out, the
// plain text translated in the context "Commands" (else the context "QObject"), and the
// mnemonic sign put back at its position unless the translation has an "&" of its own.
QString commandActionText(const QString& originalText);

// A command's name in the user's language: its translation in the context "Commands", else in
// "QObject", without the mnemonic a translation may carry for the menus ("Datei &öffnen",
// "開く(&O)"); "Set Language", when translated, reads "translation (Set Language)" so that it
// can always be found in English.
QString commandNameTr(const QString& name);
