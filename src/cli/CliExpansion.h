#pragma once

#include "cli/CliRefusal.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What the placeholders of a CLI command's syntax stand for, taken from one table.
struct CliExpansionValues
{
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
// `variables` holds their values. No shell ever parses a value, also not one the command starts
// (`sh -c '...'`, su -c, eval, a here-document read by a shell, a command substitution in such
// a script), so cell texts and file names reach the command as one word each, whatever they
// hold.
struct CliScript
{
    QString script;
    // Every value the placeholders offer (QUILLGRID_CELL, …, QUILLGRID_SELECTION joined as
    // {selection} joins it), named in the syntax or not, and one QUILLGRID_SELECTION_n for each
    // selection placeholder in syntax order.
    QHash<QString, QString> variables;
    // Why the command must not run as written (a value no form can pass safely); empty when
    // it can run.
    CliRefusal refusal;
};

// Linux starts no program with one environment entry ("NAME=value" and its end) of this size or
// more, nor with a few MiB of them together; the values beyond kCliMaxEnvironmentBytes in total
// (the largest first) go through files as well.
constexpr qsizetype kCliMaxEnvironmentEntryBytes = 128 * 1024;
constexpr qsizetype kCliMaxEnvironmentBytes = 1024 * 1024;

// The variables whose values cannot travel in the environment, in name order.
QStringList cliFileVariables(const QHash<QString, QString>& values);

// Joins the selected texts: ", " without a separator; "tab", "space", "newline", "none" (any
// case, blanks around ignored) and the escapes \t, \s, \n and \ name their characters; any
// other separator joins as written.
QString joinCliSelectionValues(const QStringList& values, bool hasSeparator, const QString& separator);

// The syntax with every placeholder replaced by its text (what the user sees; it decides
// whether a command has any syntax at all).
QString expandCliCommandSyntax(const QString& syntax, const CliExpansionValues& values);

// The syntax with every placeholder replaced by a variable reference fitting its place
// (CliShellText): quoted as its quoting needs, written for the nested shell that resolves it, a
// whole number as digits in $(( )) and here-documents; a command substitution holding one in a
// nested script is handed to that script's shell. The refusal names the first placeholder whose
// place takes no value (CliShellText decides by the place: a whole word that cannot read as an
// option, a nested shell's script, a position a program is known to take as data, or a variable
// only the template's shell reads), a text in arithmetic or in a
// here-document with a quoted delimiter, a NUL, or a value too large for the environment that a
// nested shell would need.
CliScript buildCliScript(const QString& syntax, const CliExpansionValues& values);

// Why a template is refused whatever the table holds: its placement of ordinary values (a cell
// "x", a file "/home/t.csv", row and column 1). Empty when such values run; a refusal that only
// some values meet (one beginning with "-") is not foreseen.
CliRefusal cliTemplateRefusal(const QString& syntax);
