/*
 * Turns a refusal into the text the user reads. The reason alone picks the message, and the
 * refusal's other fields fill its gaps. Where a program could still get the value from its
 * environment, the message ends with sample command lines, which environmentForms builds from the
 * placeholder and its variable. Both methods only read the refusal.
 */
#include "cli/CliRefusal.h"

#include "cli/CliExpansion.h"

#include <QCoreApplication>

// The samples look the value up by variable name at run time, so it never becomes program text; in
// the sh form the single quotes leave the reference to the inner shell. One arg call fills both
// gaps without scanning inserted text again, so a separator holding %1 or %2 stays as written.
QString CliRefusal::environmentForms() const
{
    // A selection joined another way than the standing variable has it is named before the
    // program; the others stand in the environment of every run.
    QString name = variable;
    // Stays empty unless the sample must set its own variable; %2 then vanishes from each line.
    QString before;
    if (placeholder.startsWith(QLatin1String("{selection:"))) {
        // For {selection:tab} the awk line starts with SELECTION={selection:tab} awk. The
        // placeholder stays unexpanded because the line is meant to go back into the command's
        // syntax.
        name = QStringLiteral("SELECTION");
        before = QStringLiteral("SELECTION=%1 ").arg(placeholder);
    } else if (placeholder == QLatin1String("{selection}")) {
        // A numbered variable exists only while its placeholder stands in the syntax. The sample
        // drops the placeholder, so it names the variable that holds the same joined text on every
        // run.
        name = QStringLiteral("QUILLGRID_SELECTION");
    }
    // Each form on a line of its own, so that no window breaks one inside.
    return QStringLiteral("\n  %2awk '… ENVIRON[\"%1\"] …'\n  %2perl -e '… $ENV{%1} …'\n"
                          "  %2python3 -c '… os.environ[\"%1\"] …'\n  %2sh -c '… \"$%1\" …'")
        .arg(name, before);
}

// The role of construct changes with the reason: for Arithmetic it is what evaluates the value,
// for OptionValue the characters the value begins with, for Environment the variable being set. A
// refusal needs the fields its case uses, or the sentence has gaps. The English texts are also the
// keys of their translations, so a reworded one appears untranslated until its translation is
// renewed.
QString CliRefusal::message() const
{
    // The main window shows the refusal after its own "The CLI command was not run: ", so the
    // texts are translated in its context.
    switch (reason) {
    // Falls out to the empty text at the end. Without a default label, a compiler that checks
    // enumeration switches can report a reason that has no case.
    case Reason::None:
        break;
    case Reason::Arithmetic:
        return QCoreApplication::translate("MainWindow",
                                           "%1 is not a whole number, and %2 reads it as arithmetic or as a "
                                           "variable's name, where a[$(command)] runs the command; only a whole "
                                           "number can stand there.")
            .arg(placeholder, construct);
    // With a quoted delimiter the shell passes the body on literally, so the reader would see the
    // variable reference instead of the value.
    case Reason::QuotedHereDocument:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; "
                   "write the delimiter without quotes.")
            .arg(placeholder);
    case Reason::NulCharacter:
        return QCoreApplication::translate("MainWindow", "%1 holds a NUL character, which no command can receive.")
            .arg(placeholder);
    // The limit is kept in bytes and shown in KiB: 131072 / 1024 gives 128.
    case Reason::TooLargeForNestedShell:
        return QCoreApplication::translate("MainWindow",
                                           "%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).")
            .arg(placeholder)
            .arg(kib)
            .arg(kCliMaxEnvironmentEntryBytes / 1024);
    case Reason::RemoteShell:
        return QCoreApplication::translate("MainWindow",
                                           "%1 would reach the shell that %2 runs on another machine, which would "
                                           "read it as code and does not receive the values.")
            .arg(placeholder, program);
    case Reason::NotData:
        return QCoreApplication::translate("MainWindow",
                                           "%1 stands where %2 is not known to take it as data, so %2 might read "
                                           "the value as code or as a name. A program can read it from its "
                                           "environment instead, for example: %3")
            .arg(placeholder, program, environmentForms());
    case Reason::StandardInput:
        return QCoreApplication::translate("MainWindow",
                                           "%1 reaches %2 on its standard input, and %2 is not known to read its "
                                           "input as data, so it might run the value as code. A program can read "
                                           "it from its environment instead, for example: %3")
            .arg(placeholder, program, environmentForms());
    case Reason::NextLineReader:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in a here-document piped into the command after it, which may read it as code; "
                   "write the pipe and its shell on the line of the here-document.")
            .arg(placeholder);
    case Reason::AttachedScript:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in a script attached to an option of %2; write the option and its script as two "
                   "words, as in -c 'script'.")
            .arg(placeholder, program);
    // No environment sample is offered, since the variable would be empty there too.
    case Reason::NoEnvironment:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 would reach a shell that %2 starts without the environment, where its variable %3 is "
                   "empty.")
            .arg(placeholder, program, variable);
    case Reason::NestedSubstitution:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in a command substitution of a shell script nested in another nested script, where "
                   "it would run as code; give the substitution to the shell that runs the script.")
            .arg(placeholder);
    case Reason::CommandName:
        return QCoreApplication::translate("MainWindow",
                                           "%1 stands in the name of the command, so the value would choose the "
                                           "program that runs. Name the program in the command and give it the "
                                           "value as an argument.")
            .arg(placeholder);
    case Reason::OptionValue:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 begins with \"%3\", so %2 may read it as an option or an operator. A value stands there as "
                   "data only when it begins with a letter, a digit, /, ., _ or ~, or after -- where %2 ends its "
                   "options. A program can also read it from its environment, for example: %4")
            .arg(placeholder, program, construct, environmentForms());
    // With construct FOO and variable QUILLGRID_CELL the last line reads FOO='… "$QUILLGRID_CELL"
    // …'. The single quotes store the reference itself, so the value is looked up only when a
    // shell runs FOO as a command line.
    case Reason::Environment:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 would go into the environment variable %2, which the programs of this command may read as a "
                   "command line. They receive the value as %3; where the variable means it as data, write "
                   "\"$%3\" in single quotes:%4")
            .arg(placeholder, construct, variable, QStringLiteral("\n  %1='… \"$%2\" …'").arg(construct, variable));
    case Reason::RunsOperand:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands where %2 runs what the value names, as a script or a command, so the value would choose "
                   "the code that runs. Name the script in the command and let it read the value from its "
                   "environment, for example: %3")
            .arg(placeholder, program, environmentForms());
    // Here construct fills %1 and placeholder %2, the reverse of the other cases that use both.
    case Reason::Uncertain:
        return QCoreApplication::translate("MainWindow",
                                           "Quillgrid cannot tell with certainty how the shell reads %1, so it does "
                                           "not place %2 in this command, where the value might run as code. Use %2 "
                                           "outside %1, or write the command without %1.")
            .arg(construct, placeholder);
    }
    return QString();
}
