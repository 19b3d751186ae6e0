#pragma once

#include <QString>

// What a program does with its words, as far as values are concerned. Data: some of its
// positions (or its input) are known to take data; Builtin: the shell reads its words itself
// (names, numbers, options, code); Declaration: the shell's commands that assign (export NAME=…);
// Source: reads a file as code (".", source); DoubleBracket: [[ … ]]; Prefix: runs its operands as
// a command (sudo, env, nice, …); Find: runs the words after -exec as a command; Shell: a shell
// (sh, bash, …), which runs its script file or its -c script; Su to Trap hand a script to a
// shell.
enum class CliProgramKind {
    Data,
    Builtin,
    Declaration,
    Source,
    DoubleBracket,
    Prefix,
    Find,
    Shell,
    Su,
    Flock,
    Script,
    Watch,
    Ssh,
    Eval,
    Trap, // the last: the reader numbers its own states after it
};

// Where a program takes data among its words (Data, DoubleBracket): nowhere (only its input),
// its operands (a leading "-" would be an option), every word after its first operand, every
// word, the operands of test and [[ … ]], the operands after the first, which is the program's
// own program text unless one of its options gave the program (awk, sed), the first operand
// only, the operands after it being code (sqlite3); none, the first operand being the script the
// program runs unless an option gave the program, the rest that script's arguments (perl,
// python3); none, the operands after the first `operands` being a command line it runs (parallel,
// sg).
enum class CliDataPosition { None, Operands, AfterFirst, Any, Test, AfterProgram, First, Script, Command };

// How a program reads its words: the options that take a value, where a script stands, which
// operands come before the command it runs, which options clear or keep the environment, and
// where it takes data. Lists of options are blank-separated; letters stand for short options.
struct CliProgram
{
    const char* names = "";
    CliProgramKind kind = CliProgramKind::Data;
    const char* shortArguments = "";
    const char* longArguments = "";
    // The option whose value is a script (su -c, script -c), and its long forms.
    char scriptOption = 0;
    const char* scriptLongOptions = "";
    // Prefixes: the operands before the command (timeout DURATION, chroot DIR), and whether
    // NAME=value words may come before it.
    int operands = 0;
    bool assignments = false;
    // The environment: cleared by these options or by "-" alone; reset unless kept (sudo).
    const char* clearingFlags = "";
    const char* clearingLongOptions = "";
    bool dashClears = false;
    bool resets = false;
    const char* keepingFlags = "";
    const char* keepingLongOptions = "";
    // Options after which the operands are a command (watch -x, runuser -u USER), and those
    // after which nothing runs (command -v).
    const char* commandFlags = "";
    const char* commandLongOptions = "";
    const char* describingFlags = "";
    // Data: where the program takes data, the options whose value is data (grep -e), whether it
    // writes that data to its output (echo), and whether it reads its input as data. For find and
    // test, the operators whose argument is data (find -name, test -f, A = B).
    CliDataPosition position = CliDataPosition::None;
    const char* dataOptions = "";
    const char* dataLongOptions = "";
    bool echoes = false;
    bool readsInput = false;
    // AfterProgram: the options whose value is the program or its file (awk -f, sed -e), and the
    // letters of options without a value that may stand before one of them in a word (sed -ne).
    const char* programOptions = "";
    const char* programLongOptions = "";
    const char* flags = "";
    // Options are whole words after a single "-" (sqlite3 -cmd), listed in longArguments.
    bool wordOptions = false;
    // A prefix that reads its input as more operands of the command it runs (xargs).
    bool operandsFromInput = false;

    // The program of that name (without its folder), or null for one this table does not know.
    static const CliProgram* find(const QString& name);
};
