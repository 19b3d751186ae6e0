#pragma once

#include "panels/CliPrograms.h"

#include <QChar>
#include <QString>

// What the words of one simple command are to the programs that read them, as far as values
// are concerned: which word is the script of a further shell (sh -c, su -c, runuser -c,
// flock FILE -c, script -c, eval, watch, trap, a shell named by a variable followed by -c),
// which words become a command line on another machine (ssh), which may be code for a program
// this reader does not know (its operand after -c), and how the command reads its input.
// Programs that run their operands as a command (sudo, env, nice, nohup, timeout, xargs,
// watch -x, command, exec, flock FILE …) are looked through to the command they run.
class CliCommandWords
{
public:
    enum class Role {
        Plain,        // an argument, an option or a name: no code
        Script,       // the script of a further shell
        JoinedScript, // with the words after it, joined by blanks, the script of a further shell
        Remote,       // part of the command line a shell on another machine runs (ssh)
        ForeignCode,  // the operand of -c of a program this reader does not know
    };
    // How the command reads its standard input, from the least to the most restrictive.
    enum class Input { Data, ShellCode, Unknown, RemoteShell };

    // The role of the word that starts with first (a placeholder counts as '{'; a null
    // character stands for an empty word).
    Role roleOf(QChar first) const;
    // A word of role Plain, Remote or ForeignCode ended; literal: no expansion and no
    // placeholder in it.
    void addWord(const QString& text, bool literal);
    // A word of role Script or JoinedScript ended.
    void addScript();

    // Whether the next word stands where a command's name goes.
    bool expectsCommand() const { return m_kind == Kind::CommandWord; }
    Input input() const;
    // The program as written (for messages).
    const QString& program() const { return m_program; }
    // The program that clears the environment before the command's scripts run (sudo,
    // env -i, su -l), so that they cannot read the values from it; empty when none does.
    const QString& clearedBy() const { return m_clearedBy; }
    // What text that follows this beginning of a word is: Script when it is the script attached
    // to an option of su, runuser or script ("--command=…", "-qc…"), ForeignCode when attached
    // to the -c of an unknown program, Plain otherwise.
    Role attachedRole(const QString& wordBefore) const;

private:
    enum class Kind {
        CommandWord,
        Unknown,
        Known,
        Prefix,
        Shell,
        MaybeShell,
        Su,
        Flock,
        Script,
        Watch,
        Ssh,
        Eval,
        Trap
    };

    static Kind kindOf(CliProgramKind kind);
    void startProgram(const QString& text, bool literal);
    void startShell(Kind kind);
    void resetProgram(Kind kind);
    // The next word is the name of the command this program runs.
    void runCommandNext();
    void addShellWord(const QString& text, bool literal);
    void addPrefixWord(const QString& text, bool literal);
    void addOptionsWord(const QString& text, bool literal);
    void addOperand(const QString& text, bool literal);
    // Takes an option word ("--" included) of the program; false for an operand.
    bool readsAsOption(const QString& text);
    // Reads an option word by the program's table: the words its options still take, and
    // whether one of them is followed by a script.
    void readOption(const QString& text);

    Kind m_kind = Kind::CommandWord;
    const CliProgram* m_spec = nullptr;
    QString m_program;
    int m_optionArguments = 0; // words still taken by options
    bool m_optionsDone = false;
    int m_operands = 0;        // operands read (user, lock file, destination, …)
    bool m_scriptNext = false; // the next word is a script (su -c, flock FILE -c, script -c)
    bool m_hadScript = false;
    bool m_foreignNext = false; // the next word is the operand of an unknown program's -c
    bool m_remoteWords = false;
    bool m_exec = false;                  // watch -x: the operands are a command, not a script
    bool m_runCommandAfterOption = false; // runuser -u USER: the operands are a command
    bool m_clears = false;                // an option of this program clears the environment
    bool m_keeps = false;                 // an option of this program keeps it (sudo -E)
    QString m_clearedBy;
    // Shells.
    bool m_scriptFlag = false; // -c: the first operand is the script
    bool m_readsInput = false; // -s: the operands are arguments
    bool m_shellDone = false;  // the script or script file was given
};
