#pragma once

#include "cli/CliPrograms.h"

#include <QChar>
#include <QSet>
#include <QString>

#include <memory>

// The names a script exports to the programs it starts, shared by every reader of the script
// and of the shells nested in it: an assignment to one of them reaches those programs.
struct CliExports
{
    QSet<QString> names;
    // set -a, or a name the reader could not read: every assignment is exported.
    bool all = false;
    // Whether a value assigned to name reaches the programs the script starts: exported here,
    // or inherited from the environment the console passes on.
    bool reach(const QString& name) const;
};

// What the words of one simple command are to the programs that read them, as far as values
// are concerned: where each word stands (a position a program takes as data, an operand no table
// describes, the command's name, an option's value, …), which word is the script of a further
// shell (sh -c, su -c, runuser -c, flock FILE -c, script -c, eval, watch, trap, a shell named by a
// variable followed by -c), which words become a command line on another machine (ssh), and how
// the command reads its input. Programs that run their operands as a command (sudo, env, nice,
// nohup, timeout, xargs, watch -x, command, exec, flock FILE …, find -exec … ;) are looked through
// to the command they run.
class CliCommandWords
{
public:
    enum class Role {
        Plain,        // read by the program
        Script,       // the script of a further shell
        JoinedScript, // with the words after it, joined by blanks, the script of a further shell
        Remote,       // part of the command line a shell on another machine runs (ssh)
    };
    // How the command reads its standard input, from the least to the most restrictive.
    enum class Input { Data, ShellCode, Unknown, RemoteShell };
    // Where a word stands, as far as a value in it is concerned.
    enum class Place {
        AnyData,  // data whatever it holds: echo's words, a variable's value, a case word
        Data,     // a position the program takes as data; a value starting it must not read as an option
        Argument, // an operand no table describes: a value only whole, and not as an option
        Test,     // an operand of test, [ or [[: data unless the command compares numbers
        Name,     // the name of the command
        NotData,  // an option's value, a word of the shell's own commands
        Remote,   // read by a shell on another machine
        Runs,     // what the program runs: a script file, a command line (sh FILE, parallel …)
        // Assignments (the variable is subject()): one a program receives in its environment
        // (env NAME=…, export NAME=…, declare -x); one before a command's name, which that
        // command receives if a name follows; one only the shell reads unless it exports it.
        Environment,
        PrefixAssignment,
        ShellVariable,
    };

    // functions (may be null): the names the script defined as functions, which are no longer
    // the programs of those names; exports (may be null): the names it exported.
    explicit CliCommandWords(QSet<QString>* functions = nullptr, CliExports* exports = nullptr);

    // The role of the word that starts with first (a placeholder counts as '{'; a null
    // character stands for an empty word).
    Role roleOf(QChar first) const;
    // A word of role Plain or Remote ended; literal: no expansion and no placeholder in it.
    // Returns where it stands.
    Place addWord(const QString& text, bool literal);
    // A word of role Script or JoinedScript ended.
    void addScript();

    // Whether the next word stands where a command's name goes.
    bool expectsCommand() const { return m_kind == Kind::CommandWord; }
    // Inside [[ … ]], where "<", ">", "(", ")", "&&" and "||" are words of the test.
    bool inDoubleBracket() const { return m_kind == Kind::DoubleBracket; }
    // "--" ended the options of the program.
    bool optionsEnded() const { return m_optionsDone; }
    Input input() const;
    // The command runs what it reads on its input: a shell reading its commands, an
    // interpreter given no program.
    bool runsInput() const;
    // The program as written (for messages), and the one that reads the input (xargs).
    const QString& program() const { return m_program; }
    // What a refused word went to: the program, or the variable an assignment sets.
    const QString& subject() const { return m_subject.isEmpty() ? m_program : m_subject; }
    const QString& inputProgram() const { return m_inputProgram.isEmpty() ? m_program : m_inputProgram; }
    // The program that clears the environment before the command's scripts run (sudo,
    // env -i, su -l), so that they cannot read the values from it; empty when none does.
    const QString& clearedBy() const { return m_clearedBy; }
    // Script when text that follows this beginning of a word is the script attached to an option
    // of su, runuser or script ("--command=…", "-qc…"), Plain otherwise.
    Role attachedRole(const QString& wordBefore) const;
    // The comparison of numbers or variable test of test, [ or [[ ("-eq", "-v"); empty when none.
    const QString& comparison() const { return m_comparison; }
    // The operands of test, [ or [[ read so far; the last is the word just added.
    qsizetype testWordCount() const { return m_testWords.size(); }
    // Whether the operand at index is the argument of an operator of test that takes strings or
    // files (-f FILE, A = B), which reads it as data whatever it begins with.
    bool isTestOperatorArgument(qsizetype index) const;
    // A name the last word exported without assigning it (export NAME, declare -x NAME).
    const QString& exportedName() const { return m_exportedName; }
    // The program writes the data of its words to its output (echo, printf).
    bool echoes() const;
    // A construct read so far after which this reader cannot tell where a value goes: an alias
    // (no later word need mean what it says), a coprocess (what is written to its descriptors
    // reaches a shell), an integer or name-reference variable (a value assigned to it later,
    // by any command, is read as arithmetic or as a variable's name). Empty when none.
    const QString& uncertainConstruct() const { return m_uncertain; }
    // The command closes a compound command ("}", "done", "fi", "esac", ")"): its redirections
    // give input to the commands inside, which this reader has already passed.
    void closeCompound(const QString& closer) { m_compoundCloser = closer; }
    const QString& compoundCloser() const { return m_compoundCloser; }
    // A word of the command was read (redirections alone make none).
    bool hasWords() const { return m_anyWord; }
    // Only the command's name so far (the name of a function when "()" follows).
    bool isBareProgram() const { return m_words == 1 && m_kind != Kind::CommandWord; }

private:
    // The table's kinds (CliProgramKind, by the same numbers), and the reader's own states after them.
    enum class Kind {
        Data = int(CliProgramKind::Data),
        Builtin = int(CliProgramKind::Builtin),
        Declaration = int(CliProgramKind::Declaration),
        Source = int(CliProgramKind::Source),
        DoubleBracket = int(CliProgramKind::DoubleBracket),
        Prefix = int(CliProgramKind::Prefix),
        Find = int(CliProgramKind::Find),
        Shell = int(CliProgramKind::Shell),
        Su = int(CliProgramKind::Su),
        Flock = int(CliProgramKind::Flock),
        Script = int(CliProgramKind::Script),
        Watch = int(CliProgramKind::Watch),
        Ssh = int(CliProgramKind::Ssh),
        Eval = int(CliProgramKind::Eval),
        Trap = int(CliProgramKind::Trap),
        MaybeShell = int(CliProgramKind::Trap) + 1, // a program named by an expansion, which may be a shell
        Unknown,                                    // a program no table describes, or a function the script defined
        CommandWord,                                // no program yet: the next word is the command's name
        ForName,                                    // for or select: the variable's name
        ForWords,                                   // … in WORDS
        FunctionName,                               // function NAME
    };
    static Kind kindOf(CliProgramKind kind);

    Place startProgram(const QString& text, bool literal);
    void resetProgram(Kind kind);
    // The next word is the name of the command this program runs.
    void runCommandNext();
    Place addShellWord(const QString& text, bool literal);
    Place addPrefixWord(const QString& text, bool literal);
    Place addDataWord(const QString& text, bool literal);
    Place addDeclarationWord(const QString& text, bool literal);
    Place addTestWord(const QString& text, bool literal);
    Place addOptionsWord(const QString& text, bool literal);
    Place addOperand(const QString& text, bool literal);
    // An assignment (NAME=value) before a command or to a declaration.
    Place assignment(const QString& text);
    // Takes an option word ("--" included) of the program; false for an operand.
    bool readsAsOption(const QString& text);
    // Reads an option word by the program's table: the words its options still take, and
    // whether one of them is followed by a script.
    void readOption(const QString& text);
    // An option word of a program that takes data: whether a value attached to it is data.
    Place readDataOption(const QString& text);

    Place addFindWord(const QString& text, bool literal);
    // The set builtin: -a (allexport) exports every later assignment.
    void readSetWord(const QString& text, bool literal);

    QSet<QString>* m_functions = nullptr;
    CliExports* m_exports = nullptr;
    Kind m_kind = Kind::CommandWord;
    const CliProgram* m_spec = nullptr;
    QString m_program;
    QString m_inputProgram;
    int m_words = 0;
    bool m_anyWord = false;
    int m_optionArguments = 0;         // words still taken by options
    bool m_optionArgumentData = false; // the word an option takes is data (grep -e)
    bool m_optionsDone = false;
    int m_operands = 0;        // operands read (user, lock file, destination, …)
    bool m_scriptNext = false; // the next word is a script (su -c, flock FILE -c, script -c)
    bool m_hadScript = false;
    bool m_remoteWords = false;
    bool m_exec = false;              // watch -x: the operands are a command, not a script
    bool m_clears = false;            // an option of this program clears the environment
    bool m_keeps = false;             // an option of this program keeps it (sudo -E)
    bool m_operandsFromInput = false; // xargs: the input becomes operands of the command
    QString m_clearedBy;
    QString m_comparison;
    QString m_subject;
    QString m_compoundCloser;
    QString m_uncertain;
    // The word before was an option of a program this reader does not know, which may take
    // this word as its value.
    bool m_afterOption = false;
    bool m_namesOnly = false; // declare -i, -n, -a …: the words are names and numbers
    bool m_exporting = false; // export, declare -x …: the names go to the environment
    QString m_exportedName;
    QStringList m_testWords;
    bool m_findExpression = false; // find: the paths ended, the expression began
    QString m_previousWord;
    bool m_programGiven = false; // awk, sed: an option or the first operand gave the program
    // find -exec: find itself, resumed after ";" (or "+" after "{}").
    std::shared_ptr<CliCommandWords> m_resume;
    QString m_lastWord;
    // Shells.
    bool m_scriptFlag = false;  // -c: the first operand is the script
    bool m_readsInput = false;  // -s: the operands are arguments
    bool m_shellDone = false;   // the script or script file was given
    bool m_scriptFile = false;  // a script file was named: the operands after it are its arguments
    bool m_stdinScript = false; // the script file is the standard input ("-", /dev/stdin)
};
