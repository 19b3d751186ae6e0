/*
 * Looks up the programs that open files outside the application, trying the user's environment
 * variables before a fixed list of terminals.
 */
#include "core/ExternalPrograms.h"

#include <QProcess>
#include <QStandardPaths>

QString terminalProgram()
{
    const QString chosen = qEnvironmentVariable("TERMINAL");
    if (!chosen.isEmpty()) {
        const QString found = QStandardPaths::findExecutable(chosen);
        if (!found.isEmpty())
            return found;
    }
    // Also reached when $TERMINAL names something that is not found; the order of the list is the
    // order of preference.
    for (const char* name : {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "xterm"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// With the editor "code --wait" and the path "/a b.csv" this gives "-e", "code", "--wait", "/a
// b.csv": path is added after the split, so its spaces stay intact.
QStringList DefaultTextEditor::terminalArguments(const QString& path) const
{
    // The variables may hold options ("code --wait"): their words, split as a shell would
    // without running one.
    return QStringList{QStringLiteral("-e")} + QProcess::splitCommand(editor) + QStringList{path};
}

DefaultTextEditor terminalTextEditor()
{
    DefaultTextEditor editor;
    editor.editor = qEnvironmentVariable("VISUAL").trimmed();
    if (editor.editor.isEmpty())
        editor.editor = qEnvironmentVariable("EDITOR").trimmed();
    editor.terminal = terminalProgram();
    // Without both parts kind stays None, though one of the two texts may be filled.
    if (!editor.editor.isEmpty() && !editor.terminal.isEmpty())
        editor.kind = DefaultTextEditor::Kind::TerminalEditor;
    return editor;
}

DefaultTextEditor defaultTextEditor()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        DefaultTextEditor editor;
        editor.kind = DefaultTextEditor::Kind::DesktopHandler;
        return editor;
    }
    return terminalTextEditor();
}
