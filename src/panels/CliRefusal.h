#pragma once

#include <QString>

// Why a CLI command does not run: a value would reach a place where no form keeps it from
// being read as code, or from arriving as another text.
struct CliRefusal
{
    enum class Reason {
        None,
        NotANumber,         // a text in $(( ))
        QuotedHereDocument, // a text in a here-document whose delimiter is quoted
        NulCharacter,
        TooLargeForNestedShell,
        RemoteShell,        // part of what ssh hands to a shell on another machine
        ForeignCode,        // in quotes after -c of a program the reader does not know
        UnknownReader,      // in a here-document piped into a command that is not literal
        AttachedScript,     // in a script attached to an option ("--command=…", "-qc…")
        NoEnvironment,      // read by a shell started without the environment (sudo, su -l, env -i)
        NestedSubstitution, // in a command substitution of a script nested in a nested script
    };

    Reason reason = Reason::None;
    // The placeholder as the syntax writes it ("{cell}"), and its variable.
    QString placeholder;
    QString variable;
    // The program concerned, as the syntax writes it.
    QString program;
    // TooLargeForNestedShell: the value's size in KiB.
    qsizetype kib = 0;

    bool isEmpty() const { return reason == Reason::None; }
    // Says what stands where and why, in the words of the window that shows it.
    QString message() const;
};
