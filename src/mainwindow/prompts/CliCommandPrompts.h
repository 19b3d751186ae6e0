#pragma once

class CliCommandsWidget;
class PromptHost;
class TableView;

// The prompts that add, edit and duplicate the user's command-line commands: syntax, then
// shortcut, then name; editing one field of a listed command asks only that field. The CLI
// Commands page keeps the list and saves its file after each change. Each chain acts on the
// given table, or on the host's current one without it; false when there is none.
class CliCommandPrompts
{
public:
    static bool add(PromptHost& host, TableView* table, CliCommandsWidget* page);
    // Starts by choosing a listed command; with command_index, that command is chosen as the
    // user would, so that stepping back chooses another.
    static bool edit(PromptHost& host, TableView* table, CliCommandsWidget* page, int command_index = -1);
    // Lists a copy of the chosen command at once and edits the copy.
    static bool duplicate(PromptHost& host, TableView* table, CliCommandsWidget* page, int command_index = -1);
    // The page's edit buttons: column 0-2 edits the name, syntax or shortcut only, any other
    // the whole command behind the chooser's breadcrumb.
    static bool editField(PromptHost& host, CliCommandsWidget* page, int command_index, int column);
};
