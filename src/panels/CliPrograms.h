#pragma once

#include <QString>

// What a program does with its operands, as far as values are concerned: nothing that runs code
// (Known), run them as a command (Prefix: sudo, env, nice, …), or hand a script to a shell.
enum class CliProgramKind { Known, Prefix, Su, Flock, Script, Watch, Ssh, Eval, Trap };

// How a program reads its words: the options that take a value, where a script stands, which
// operands come before the command it runs, and which options clear or keep the environment.
// Lists of options are blank-separated; letters stand for short options.
struct CliProgram
{
    const char* names = "";
    CliProgramKind kind = CliProgramKind::Known;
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

    // The program of that name (without its folder), or null for one this table does not know.
    static const CliProgram* find(const QString& name);
};
