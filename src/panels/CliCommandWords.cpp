/*
 * Follows one simple command word by word. The caller asks roleOf about the start of a word, then
 * reports the finished word with addWord or, for the script roles, addScript. m_kind selects how
 * words are read: startProgram picks it from the program's name, and runCommandNext sets it back
 * to CommandWord when a program runs its operands, so sudo env sh -c is followed down to sh. The
 * counters and flags describe the current program and are wiped by resetProgram, while m_clearedBy
 * lasts across nested commands.
 */
#include "panels/CliCommandWords.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

bool isShellName(const QString& name)
{
    static const QStringList shells = {QStringLiteral("sh"),   QStringLiteral("bash"),  QStringLiteral("dash"),
                                       QStringLiteral("zsh"),  QStringLiteral("ksh"),   QStringLiteral("ksh93"),
                                       QStringLiteral("mksh"), QStringLiteral("pdksh"), QStringLiteral("ash"),
                                       QStringLiteral("yash"), QStringLiteral("posh"),  QStringLiteral("rbash")};
    return shells.contains(name);
}

// A_1=x matches, 1A=x and A-B=x do not; what follows the equals sign may be anything or nothing.
bool isAssignment(const QString& text)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    return assignment.match(text).hasMatch();
}

// Words that stand before a command's name without being one.
bool isReservedWord(const QString& text)
{
    static const QStringList words = {QStringLiteral("!"),    QStringLiteral("{"),     QStringLiteral("}"),
                                      QStringLiteral("if"),   QStringLiteral("then"),  QStringLiteral("else"),
                                      QStringLiteral("elif"), QStringLiteral("fi"),    QStringLiteral("do"),
                                      QStringLiteral("done"), QStringLiteral("while"), QStringLiteral("until")};
    return words.contains(text);
}

// Shells also take options that begin with a plus, as in +o NAME.
bool startsLikeOption(QChar first)
{
    return first == u'-' || first == u'+';
}

// The tables hold their entries in one string, separated by blanks. The word has to equal a whole
// entry: --com is not found in a list that holds --command.
bool listed(const char* list, QStringView word)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts).contains(word);
}

bool hasLetter(const char* letters, QChar letter)
{
    return QLatin1String(letters).contains(letter);
}

} // namespace

CliCommandWords::Kind CliCommandWords::kindOf(CliProgramKind kind)
{
    switch (kind) {
    case CliProgramKind::Known:
        return Kind::Known;
    case CliProgramKind::Prefix:
        return Kind::Prefix;
    case CliProgramKind::Su:
        return Kind::Su;
    case CliProgramKind::Flock:
        return Kind::Flock;
    case CliProgramKind::Script:
        return Kind::Script;
    case CliProgramKind::Watch:
        return Kind::Watch;
    case CliProgramKind::Ssh:
        return Kind::Ssh;
    case CliProgramKind::Eval:
        return Kind::Eval;
    case CliProgramKind::Trap:
        return Kind::Trap;
    }
    return Kind::Known;
}

// Only reads the state, so it can be asked before the word is complete; addWord and addScript move
// the state on.
CliCommandWords::Role CliCommandWords::roleOf(QChar first) const
{
    const bool option = startsLikeOption(first);
    switch (m_kind) {
    case Kind::Shell:
    case Kind::MaybeShell:
        // The script need not follow -c directly: in bash -c -e 'ls' the word -e is still an
        // option, and in bash -co pipefail 'ls' pipefail belongs to -o. After the script the words
        // are its arguments.
        return m_optionArguments == 0 && m_scriptFlag && !m_shellDone && !option ? Role::Script : Role::Plain;
    case Kind::Su:
    case Kind::Flock:
    case Kind::Script:
        return m_scriptNext ? Role::Script : Role::Plain;
    case Kind::Watch:
        if (m_optionArguments > 0 || m_exec)
            return Role::Plain;
        // Once the script has begun, words with a dash belong to it too: in watch ls -l, ls sets
        // m_hadScript through addScript and -l is then joined to it.
        return m_hadScript || m_optionsDone || !option ? Role::JoinedScript : Role::Plain;
    case Kind::Ssh:
        // The first operand is the destination; the words after it, dashes included, go to the
        // other machine.
        return m_operands > 0 ? Role::Remote : Role::Plain;
    case Kind::Eval:
        return Role::JoinedScript;
    case Kind::Trap:
        // Only the first operand of trap is code; the signal names after it are plain.
        return !m_hadScript && !option ? Role::Script : Role::Plain;
    case Kind::Unknown:
        return m_foreignNext ? Role::ForeignCode : Role::Plain;
    case Kind::CommandWord:
    case Kind::Known:
    case Kind::Prefix:
        break;
    }
    return Role::Plain;
}

void CliCommandWords::addWord(const QString& text, bool literal)
{
    switch (m_kind) {
    case Kind::CommandWord:
        startProgram(text, literal);
        return;
    case Kind::Prefix:
        addPrefixWord(text, literal);
        return;
    case Kind::Shell:
    case Kind::MaybeShell:
        addShellWord(text, literal);
        return;
    case Kind::Unknown:
        // Uses up the flag: the word after -c is the program's own code, so it must not be taken
        // for a shell's name or for another -c.
        if (std::exchange(m_foreignNext, false))
            return;
        // A shell named among the words of a program that runs them (find -exec, docker exec).
        if (literal && isShellName(text.mid(text.lastIndexOf(u'/') + 1))) {
            startShell(Kind::Shell);
            m_program = text;
            return;
        }
        m_foreignNext = literal && text == QLatin1String("-c");
        return;
    case Kind::Su:
    case Kind::Flock:
    case Kind::Script:
    case Kind::Watch:
    case Kind::Ssh:
        addOptionsWord(text, literal);
        return;
    case Kind::Known:
    case Kind::Eval:
    case Kind::Trap:
        return;
    }
}

// Records that a script was read without looking at its text. Eval needs no record, since roleOf
// gives all of its words the same role.
void CliCommandWords::addScript()
{
    switch (m_kind) {
    case Kind::Shell:
    case Kind::MaybeShell:
        // Words after sh -c 'script' are its positional arguments, so neither options nor a second
        // script are looked for.
        m_shellDone = true;
        break;
    case Kind::Su:
    case Kind::Flock:
    case Kind::Script:
        m_scriptNext = false;
        m_hadScript = true;
        break;
    case Kind::Watch:
    case Kind::Trap:
        m_hadScript = true;
        break;
    default:
        break;
    }
}

CliCommandWords::Input CliCommandWords::input() const
{
    switch (m_kind) {
    case Kind::Shell:
        // Plain bash and bash -s x read commands from their input; bash file.sh and bash -c 'ls'
        // leave the input to the script as data.
        return !m_scriptFlag && (!m_shellDone || m_readsInput) ? Input::ShellCode : Input::Data;
    case Kind::MaybeShell:
        // With -c the code comes from the operand whatever the program is; without it the program
        // may or may not be a shell that reads its input.
        return m_scriptFlag ? Input::Data : Input::Unknown;
    case Kind::Su:
        // A user's shell without a script reads its commands.
        return m_hadScript || m_scriptNext || m_exec ? Input::Data : Input::ShellCode;
    case Kind::Script:
        return m_hadScript || m_scriptNext ? Input::Data : Input::ShellCode;
    case Kind::Ssh:
        // ssh host alone starts a shell there that reads the input; with a command after the host,
        // the input goes to that command.
        return m_operands > 0 && !m_remoteWords ? Input::RemoteShell : Input::Data;
    default:
        return Input::Data;
    }
}

// Looks at a word that is not finished yet and changes nothing; readOption later takes the same
// decision for the complete word.
CliCommandWords::Role CliCommandWords::attachedRole(const QString& wordBefore) const
{
    // The word is then an option's argument, an operand or a script itself, so a dash at its start
    // means nothing.
    if (m_optionArguments > 0 || m_optionsDone || m_scriptNext)
        return Role::Plain;
    if (m_kind == Kind::Unknown)
        return !m_foreignNext && wordBefore.startsWith(QLatin1String("-c")) ? Role::ForeignCode : Role::Plain;
    if ((m_kind != Kind::Su && m_kind != Kind::Script) || !m_spec || !wordBefore.startsWith(u'-'))
        return Role::Plain;
    if (wordBefore.startsWith(QLatin1String("--"))) {
        // For --command=ls the part before the equals sign, --command, is looked up.
        const qsizetype equals = wordBefore.indexOf(u'=');
        return equals > 0 && listed(m_spec->scriptLongOptions, QStringView(wordBefore).left(equals)) ? Role::Script
                                                                                                     : Role::Plain;
    }
    // Walks bundled letters from the left. In -qc the q is passed over and c makes the rest a
    // script; if a letter that takes an argument comes first, the c is part of that argument.
    for (const QChar letter : QStringView(wordBefore).mid(1)) {
        if (letter == QLatin1Char(m_spec->scriptOption))
            return Role::Script;
        if (hasLetter(m_spec->shortArguments, letter))
            return Role::Plain;
    }
    return Role::Plain;
}

void CliCommandWords::startProgram(const QString& text, bool literal)
{
    // m_kind stays CommandWord, so the next word is tried as the name: in if A=1 ls, ls is the
    // program. An assignment counts even with an expansion in its value.
    if (isAssignment(text) || (literal && isReservedWord(text)))
        return;
    // A name that comes from an expansion could be a shell, so its words are read as a shell's and
    // input() answers with more caution.
    if (!literal) {
        startShell(Kind::MaybeShell);
        m_program = text;
        return;
    }
    // Without a slash lastIndexOf gives -1 and the whole text is kept; /bin/bash becomes bash.
    const QString name = text.mid(text.lastIndexOf(u'/') + 1);
    if (isShellName(name)) {
        startShell(Kind::Shell);
    } else if (const CliProgram* program = CliProgram::find(name)) {
        resetProgram(kindOf(program->kind));
        // Has to follow the reset, which nulls m_spec. addPrefixWord, readsAsOption and readOption
        // use m_spec unchecked, which holds because they run only for kinds set here.
        m_spec = program;
    } else {
        resetProgram(Kind::Unknown);
    }
    m_program = text;
}

void CliCommandWords::startShell(Kind kind)
{
    resetProgram(kind);
}

// Starts a program with a clean state, so that options of sudo do not count for the command it
// runs. m_program and m_clearedBy are left alone: callers set the name, and an environment once
// cleared stays so for nested commands.
void CliCommandWords::resetProgram(Kind kind)
{
    m_kind = kind;
    m_spec = nullptr;
    m_optionArguments = m_operands = 0;
    m_optionsDone = m_scriptNext = m_hadScript = m_foreignNext = m_remoteWords = m_exec = false;
    m_clears = m_keeps = false;
    m_scriptFlag = m_readsInput = m_shellDone = false;
}

void CliCommandWords::runCommandNext()
{
    // Has to come before the reset, which drops these flags. An option can clear the environment,
    // or the program does so by itself unless an option keeps it. The first program that clears is
    // the one remembered.
    const bool clears = m_clears || (m_spec && m_spec->resets && !m_keeps);
    if (clears && m_clearedBy.isEmpty())
        m_clearedBy = m_program;
    resetProgram(Kind::CommandWord);
}

void CliCommandWords::addShellWord(const QString& text, bool literal)
{
    // This word is the argument of an earlier option, whatever it looks like.
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return;
    }
    if (m_shellDone)
        return;
    if (literal && text.size() > 1 && startsLikeOption(text.at(0))) {
        if (text.startsWith(QLatin1String("--"))) {
            // These two take a file name as the next word; without the count that name would pass
            // for the script file.
            if (text == QLatin1String("--rcfile") || text == QLatin1String("--init-file"))
                ++m_optionArguments;
            return;
        }
        // Letters can be bundled: -euo adds one awaited argument, so pipefail after it is skipped,
        // and -ec sets the script flag.
        for (const QChar flag : QStringView(text).mid(1)) {
            if (flag == u'c')
                m_scriptFlag = true;
            else if (flag == u's')
                m_readsInput = true;
            else if (flag == u'o' || flag == u'O')
                ++m_optionArguments;
        }
        return;
    }
    // The first operand of a shell without -c names its script (or, with -s, is its first
    // argument).
    if (!m_readsInput)
        m_shellDone = true;
}

void CliCommandWords::addPrefixWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return;
    }
    if (readsAsOption(text))
        return;
    // For programs like env, NAME=value before the command is neither an operand nor the command's
    // name.
    if (m_spec->assignments && isAssignment(text))
        return;
    // From the first operand on, a dash no longer marks an option of this program.
    m_optionsDone = true;
    // Operands of the program itself come before the command: with a count of 1, timeout 5 ls
    // takes 5 here and ls becomes the next program.
    if (m_operands < m_spec->operands) {
        ++m_operands;
        return;
    }
    // The word that ends the prefix is already the command's name, so it is passed on at once.
    runCommandNext();
    startProgram(text, literal);
}

void CliCommandWords::addOptionsWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return;
    }
    if (m_kind == Kind::Ssh && m_operands > 0) {
        // Makes input() answer Data, as the remote command now reads the input.
        m_remoteWords = true;
        return;
    }
    if (!readsAsOption(text))
        addOperand(text, literal);
}

// A lone dash is an option only where the table says that it clears the environment, as in su -;
// elsewhere it is an operand.
bool CliCommandWords::readsAsOption(const QString& text)
{
    if (m_optionsDone || !text.startsWith(u'-'))
        return false;
    if (text == QLatin1String("--")) {
        m_optionsDone = true;
    } else if (text.size() > 1) {
        readOption(text);
    } else if (m_spec->dashClears) {
        m_clears = true;
    } else {
        return false;
    }
    return true;
}

void CliCommandWords::addOperand(const QString& text, bool literal)
{
    ++m_operands;
    switch (m_kind) {
    case Kind::Su: {
        // The operands are a command here and no user's name.
        if (m_exec) {
            runCommandNext();
            startProgram(text, literal);
            return;
        }
        // The user: the words after it go to the user's shell, which a login clears.
        if (m_clears && m_clearedBy.isEmpty())
            m_clearedBy = m_program;
        // Saved before startShell wipes it. In su -c 'ls' bob the script came first, so the shell
        // starts as done and later words are plain; in su bob -c 'ls' the new shell state reads -c
        // itself.
        const bool hadScript = m_hadScript;
        const QString program = m_program;
        startShell(Kind::Shell);
        m_program = program;
        m_scriptFlag = m_shellDone = hadScript;
        return;
    }
    case Kind::Flock:
        // flock FILE -c SCRIPT, or flock FILE COMMAND ARGUMENTS.
        m_optionsDone = true;
        // The first operand is the lock file. As options have ended, a -c after it arrives here
        // and not in readOption.
        if (m_operands == 1)
            return;
        if (literal && (text == QLatin1String("-c") || text == QLatin1String("--command"))) {
            m_scriptNext = true;
            return;
        }
        runCommandNext();
        startProgram(text, literal);
        return;
    case Kind::Watch:
        // With the command flag the first operand names a program, which is then followed like any
        // other.
        if (m_exec) {
            runCommandNext();
            startProgram(text, literal);
        }
        return;
    default:
        return;
    }
}

void CliCommandWords::readOption(const QString& text)
{
    const CliProgram& spec = *m_spec;
    if (text.startsWith(QLatin1String("--"))) {
        const QString name = text.section(u'=', 0, 0);
        const bool hasValue = text.contains(u'=');
        // --command=ls holds its script, so m_hadScript is set; --command alone makes the next
        // word the script.
        if (listed(spec.scriptLongOptions, name)) {
            m_scriptNext = !hasValue;
            m_hadScript = hasValue;
            return;
        }
        m_clears = m_clears || listed(spec.clearingLongOptions, name);
        m_keeps = m_keeps || listed(spec.keepingLongOptions, name);
        if (listed(spec.commandLongOptions, name))
            m_exec = true;
        // A value after an equals sign is already there; otherwise the next word is taken as the
        // argument.
        if (!hasValue && listed(spec.longArguments, name))
            ++m_optionArguments;
        return;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar letter = text.at(i);
        const bool rest = i + 1 < text.size();
        if (spec.scriptOption && letter == QLatin1Char(spec.scriptOption)) {
            // In -qc nothing follows the c and the next word is the script; in -cls the rest, ls,
            // is the script and the bundle ends.
            m_scriptNext = !rest;
            m_hadScript = rest;
            return;
        }
        // Such a flag makes the program only describe its operands: with v listed, command -v sh
        // looks up a name and starts no shell, so the remaining words are plain.
        if (hasLetter(spec.describingFlags, letter)) {
            resetProgram(Kind::Known);
            return;
        }
        m_clears = m_clears || hasLetter(spec.clearingFlags, letter);
        m_keeps = m_keeps || hasLetter(spec.keepingFlags, letter);
        if (hasLetter(spec.commandFlags, letter))
            m_exec = true;
        // An argument ends the bundle: with u listed, -uroot carries root itself, while -u waits
        // for the next word. Letters after it must not be read as flags.
        if (hasLetter(spec.shortArguments, letter)) {
            if (!rest)
                ++m_optionArguments;
            return;
        }
    }
}
