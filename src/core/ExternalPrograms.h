#pragma once

#include <QString>
#include <QStringList>

// The desktop's programs the editor hands files and folders to, found on the search path. Each
// is started with an argument vector, never through a shell.

// $TERMINAL when it names a program, else the first terminal emulator found; empty when none.
QString terminalProgram();

// What opens a file in a text editor while the "Text Editor" setting names no program.
struct DefaultTextEditor
{
    enum class Kind { DesktopHandler, TerminalEditor, None };
    Kind kind = Kind::None;
    // TerminalEditor: the terminal emulator, and the editor as $VISUAL or $EDITOR names it.
    QString terminal;
    QString editor;

    // The terminal's arguments that open path in the editor: "-e", the editor's words, path.
    QStringList terminalArguments(const QString& path) const;
};

// The desktop's handler where xdg-open is found, else terminalTextEditor().
DefaultTextEditor defaultTextEditor();
// $VISUAL (else $EDITOR) in a terminal emulator; Kind::None without either.
DefaultTextEditor terminalTextEditor();
