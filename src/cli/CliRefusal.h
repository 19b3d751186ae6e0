#pragma once

#include <QString>

// Why a CLI command does not run: a value would reach a place where no form keeps it from
// being read as code, or from arriving as another text.
struct CliRefusal
{
    enum class Reason {
        None,
        Arithmetic,         // a text where the shell reads arithmetic or a name ($(( )), [[ -eq ]], test -v)
        QuotedHereDocument, // a text in a here-document whose delimiter is quoted
        NulCharacter,
        TooLargeForNestedShell,
        RemoteShell,        // part of what ssh hands to a shell on another machine
        NotData,            // where the program is not known to take data (a program's text, an option's value)
        StandardInput,      // on the input of a program not known to read its input as data
        NextLineReader,     // in a here-document piped into the command on the line after it
        AttachedScript,     // in a script attached to an option ("--command=…", "-qc…")
        NoEnvironment,      // read by a shell started without the environment (sudo, su -l, env -i)
        NestedSubstitution, // in a command substitution of a script nested in a nested script
        CommandName,        // in the name of the command: the value would choose the program
        OptionValue,        // a value that may read as an option or an operator where the program reads them
        Uncertain,          // in or after a construct the reader does not follow with certainty
        Environment,        // in a variable the programs of the command receive (GIT_SSH_COMMAND=… git)
        RunsOperand,        // where the program runs what the operand names (sh FILE, parallel CMD)
    };

    Reason reason = Reason::None;
    // The placeholder as the syntax writes it ("{cell}"), and its variable.
    QString placeholder;
    QString variable;
    // The program concerned, as the syntax writes it.
    QString program;
    // Arithmetic and Uncertain: the construct, as the syntax writes it ("$(( ))", "-eq", "alias");
    // Environment: the variable assigned; OptionValue: the value's first character.
    QString construct;
    // TooLargeForNestedShell: the value's size in KiB.
    qsizetype kib = 0;

    bool isEmpty() const { return reason == Reason::None; }
    // Says what stands where and why, in the words of the window that shows it.
    QString message() const;
    // How a program reads the placeholder's value from its environment instead (code, the same in
    // every language), one form a line, each line after a line break.
    QString environmentForms() const;
};
