/*
 * Turns a refusal into one translated sentence for the user. The reason picks the text, and the
 * other fields fill its markers: the placeholder in all of them, the program, the variable or the
 * size in some. Code that sets a reason therefore has to set the fields its text uses, or the
 * sentence shows gaps.
 */
#include "panels/CliRefusal.h"

#include "panels/CliExpansion.h"

#include <QCoreApplication>

// The switch has no default label, so a compiler that checks enum switches can report a reason
// added without a text. Such a reason would end at the empty string below.
QString CliRefusal::message() const
{
    // The main window shows the refusal after its own "The CLI command was not run: ", so the
    // texts are translated in its context.
    switch (reason) {
    case Reason::None:
        break;
    case Reason::NotANumber:
        return QCoreApplication::translate("MainWindow", "%1 is not a whole number, so it cannot stand in $(( )).")
            .arg(placeholder);
    case Reason::QuotedHereDocument:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 cannot stand in a here-document with a quoted delimiter, where it would stay unexpanded; "
                   "write the delimiter without quotes.")
            .arg(placeholder);
    case Reason::NulCharacter:
        return QCoreApplication::translate("MainWindow", "%1 holds a NUL character, which no command can receive.")
            .arg(placeholder);
    // An arg call fills the lowest marker left, so the calls must keep the order %1, %2, %3. The
    // value's size arrives in KiB, while the limit is in bytes and is divided here.
    case Reason::TooLargeForNestedShell:
        return QCoreApplication::translate("MainWindow",
                                           "%1 holds %2 KiB, more than a nested shell can receive (%3 KiB).")
            .arg(placeholder)
            .arg(kib)
            .arg(kCliMaxEnvironmentEntryBytes / 1024);
    // The two-argument arg fills both markers in one pass, wherever they occur, so a "%2" inside
    // the placeholder's own separator is not replaced. The '%s' has no digit after its percent
    // sign and stays as it is.
    case Reason::RemoteShell:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 would reach the shell that %2 runs on another machine, which would read it as code and "
                   "does not receive the values. Send the value as input instead, for example: "
                   "printf '%s' %1 | %2 host 'cat > file'.")
            .arg(placeholder, program);
    case Reason::ForeignCode:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in quotes after -c of %2, which may run that text as code. A program other than a "
                   "shell reads the value from its environment variable %3; write the placeholder without "
                   "quotes if the text is not code.")
            .arg(placeholder, program, variable);
    // Without a program there is no name to show, as when the pipe ends the line and its command
    // follows the here-document; the two cases also need different advice.
    case Reason::UnknownReader:
        if (program.isEmpty())
            return QCoreApplication::translate(
                       "MainWindow",
                       "%1 stands in a here-document piped into the command after it, which may read it as code; "
                       "write the pipe and its shell on the line of the here-document.")
                .arg(placeholder);
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in a here-document piped into %2, which may read it as code; pipe it into a shell "
                   "named as it is (sh, bash).")
            .arg(placeholder, program);
    case Reason::AttachedScript:
        return QCoreApplication::translate(
                   "MainWindow",
                   "%1 stands in a script attached to an option of %2; write the option and its script as two "
                   "words, as in -c 'script'.")
            .arg(placeholder, program);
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
    }
    // Reached for None, so an empty text means that nothing was refused.
    return QString();
}
