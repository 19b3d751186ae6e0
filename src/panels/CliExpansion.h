#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the placeholders of a CLI command's syntax stand for, taken from one table.
struct CliExpansionValues {
    QString fileName;
    QString filePath;
    QString folderPath;
    QString rowText;
    QString colText;
    QString cellText;
    // The selected cells' texts, row by row from the top, each row from the left.
    QStringList selection;
};

// A syntax ready for the shell: placeholders became references to environment variables, and
// `variables` holds their values. The shell never parses a value, so cell texts and file names
// reach the command as one word each, whatever they hold.
struct CliScript {
    QString script;
    QHash<QString, QString> variables;
};

// Joins the selected texts: ", " without a separator; "tab", "space", "newline", "none" (any
// case, blanks around ignored) and the escapes \t, \s, \n and \ name their characters; any
// other separator joins as written.
QString joinCliSelectionValues(const QStringList& values, bool hasSeparator, const QString& separator);

// The syntax with every placeholder replaced by its text (what the user sees; it decides
// whether a command has any syntax at all).
QString expandCliCommandSyntax(const QString& syntax, const CliExpansionValues& values);

// The syntax with every placeholder replaced by a quoted variable reference fitting its place
// in the shell's quoting, and the variables' values.
CliScript buildCliScript(const QString& syntax, const CliExpansionValues& values);
