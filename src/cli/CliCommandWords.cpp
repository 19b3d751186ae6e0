/*
 * Reads a shell command one word at a time and tells what each word means to the program that gets
 * it: data, a name, a file that runs, a script or part of a remote command line. It is a state
 * machine: addWord passes the word to the reader for the current kind, and startProgram chooses
 * that kind from the program table. Programs that run another command go back to the command-word
 * state through runCommandNext, so the inner command is read by the same rules. Words must come in
 * order, as pending option values and operand counts carry over from one to the next. Function
 * names and exported variables are shared through pointers that may be null.
 */
#include "cli/CliCommandWords.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// The part before the equals sign must be a valid shell name: FOO_1=x matches, while 1A=x and
// --file=x do not.
bool isAssignment(const QString& text)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    return assignment.match(text).hasMatch();
}

// Variables the shell or the program loader reads as code, or as where to find programs and
// files: a value assigned to one would choose what runs.
bool isShellsOwnVariable(const QString& name)
{
    static const QStringList names = {QStringLiteral("PATH"),
                                      QStringLiteral("ENV"),
                                      QStringLiteral("BASH_ENV"),
                                      QStringLiteral("PS1"),
                                      QStringLiteral("PS2"),
                                      QStringLiteral("PS3"),
                                      QStringLiteral("PS4"),
                                      QStringLiteral("PROMPT_COMMAND"),
                                      QStringLiteral("SHELLOPTS"),
                                      QStringLiteral("BASHOPTS"),
                                      QStringLiteral("CDPATH"),
                                      QStringLiteral("IFS"),
                                      QStringLiteral("GLOBIGNORE"),
                                      QStringLiteral("LD_PRELOAD"),
                                      QStringLiteral("LD_LIBRARY_PATH"),
                                      QStringLiteral("LD_AUDIT")};
    // Bash passes an exported function on as a variable whose name begins with BASH_FUNC_, so the
    // prefix is tested as well as the fixed names.
    return names.contains(name) || name.startsWith(QLatin1String("BASH_FUNC_"));
}

// Words that stand before a command's name without being one.
bool isReservedWord(const QString& text)
{
    static const QStringList words = {QStringLiteral("!"),     QStringLiteral("{"),     QStringLiteral("}"),
                                      QStringLiteral("if"),    QStringLiteral("then"),  QStringLiteral("else"),
                                      QStringLiteral("elif"),  QStringLiteral("fi"),    QStringLiteral("do"),
                                      QStringLiteral("done"),  QStringLiteral("while"), QStringLiteral("until"),
                                      QStringLiteral("coproc")};
    return words.contains(text);
}

// Operators of test and [[ … ]] that read their operands as arithmetic or as a variable's name.
bool isComparison(const QString& text)
{
    static const QStringList operators = {QStringLiteral("-eq"), QStringLiteral("-ne"), QStringLiteral("-lt"),
                                          QStringLiteral("-le"), QStringLiteral("-gt"), QStringLiteral("-ge"),
                                          QStringLiteral("-v"),  QStringLiteral("-R")};
    return operators.contains(text);
}

// A script file that is the shell's own input.
bool isStandardInput(const QString& path)
{
    return path == QLatin1String("-") || path == QLatin1String("/dev/stdin") || path == QLatin1String("/dev/fd/0") ||
           path == QLatin1String("/proc/self/fd/0");
}

bool startsLikeOption(QChar first)
{
    return first == u'-' || first == u'+';
}

// A word that may be an option taking the next word as its value: one written as such (not
// "-" alone, not one with its value attached), or an expansion that may give one.
bool mayBeOption(const QString& text, bool literal)
{
    // Only the start of an expansion is judged: $OPT may turn into an option, while a$OPT begins
    // with a plain letter and cannot.
    if (!literal)
        return text.startsWith(u'$') || text.startsWith(u'`');
    return text.size() > 1 && startsLikeOption(text.at(0)) && !text.contains(u'=');
}

// The lists are words separated by spaces and a whole word must match, so --fi is not found in a
// list that has only --file.
bool listed(const char* list, QStringView word)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts).contains(word);
}

// The long option a word names: getopt_long takes the beginning of one for the whole when no
// other option begins so.
QString longOption(const char* list, const QString& name)
{
    const QStringList options = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
    // An exact name wins over longer ones that begin with it. With --file and --files in the list,
    // --file stays itself and --fi, which begins both, comes back as written. Names under three
    // characters are not completed, since a bare -- would begin every long option.
    if (options.contains(name) || name.size() < 3)
        return name;
    const QStringList begun = options.filter(QRegularExpression(u'^' + QRegularExpression::escape(name)));
    return begun.size() == 1 ? begun.first() : name;
}

bool hasLetter(const char* letters, QChar letter)
{
    return QLatin1String(letters).contains(letter);
}

// A shell known by its name (the table's kind Shell).
bool isShellName(const QString& name)
{
    const CliProgram* program = CliProgram::find(name);
    return program && program->kind == CliProgramKind::Shell;
}

} // namespace

// An assigned value reaches the programs when everything is exported, when the name was exported,
// or when the variable was inherited, because a shell keeps an inherited variable exported after a
// new assignment.
bool CliExports::reach(const QString& name) const
{
    // The console passes its own environment on, with TERM and the QUILLGRID_ values.
    return all || names.contains(name) || name.startsWith(QLatin1String("QUILLGRID_")) ||
           QProcessEnvironment::systemEnvironment().contains(name);
}

CliCommandWords::Kind CliCommandWords::kindOf(CliProgramKind kind)
{
    // The conversion goes by number, so each CliProgramKind must have the same value as its
    // counterpart in Kind. Change the two enumerations together.
    return Kind(int(kind));
}

CliCommandWords::CliCommandWords(QSet<QString>* functions, CliExports* exports)
    : m_functions(functions),
      m_exports(exports)
{
}

// Tells from the first character alone how the next word is to be read. It changes no state, so it
// has to be asked before addWord or addScript takes that word.
CliCommandWords::Role CliCommandWords::roleOf(QChar first) const
{
    const bool option = startsLikeOption(first);
    switch (m_kind) {
    case Kind::Shell:
    case Kind::MaybeShell:
        // After -c the first word that is neither an option nor an option's value is the script.
        // In bash -co pipefail 'ls', the pending value of -o makes pipefail plain, and ls is the
        // script.
        return m_optionArguments == 0 && m_scriptFlag && !m_shellDone && !option ? Role::Script : Role::Plain;
    case Kind::Su:
    case Kind::Flock:
    case Kind::Script:
        return m_scriptNext ? Role::Script : Role::Plain;
    case Kind::Watch:
        if (m_optionArguments > 0 || m_exec)
            return Role::Plain;
        // watch joins its words into one command line. Once the first of them has been taken, a
        // word with a dash belongs to the line too, such as -l in watch ls -l.
        return m_hadScript || m_optionsDone || !option ? Role::JoinedScript : Role::Plain;
    case Kind::Ssh:
        // The first operand is the destination; the words after it go to the shell on the other
        // side.
        return m_operands > 0 ? Role::Remote : Role::Plain;
    case Kind::Eval:
        return Role::JoinedScript;
    case Kind::Trap:
        // Only the first operand of trap is code; the words after it name signals.
        return !m_hadScript && !option ? Role::Script : Role::Plain;
    default:
        return Role::Plain;
    }
}

// Takes the next word and says what it is to the current program. Fixed words are compared only
// when literal is true, because the text of an expansion is not the value the program will see.
CliCommandWords::Place CliCommandWords::addWord(const QString& text, bool literal)
{
    ++m_words;
    m_anyWord = true;
    // The subject belongs to one word, so a variable name left from the word before must not be
    // taken for this one's.
    m_subject.clear();
    // The command find runs ends at ";", or at "+" after "{}"; find goes on.
    if (m_resume && literal &&
        (text == QLatin1String(";") || (text == QLatin1String("+") && m_lastWord == QLatin1String("{}")))) {
        // The copy is needed: assigning to *this replaces m_resume, which may hold the last
        // reference to the object being copied. The restored state is the one from -exec, so
        // whatever the inner command set is dropped.
        const CliCommandWords find = *m_resume;
        *this = find;
        return Place::NotData;
    }
    // An expansion is remembered as an empty string, so it cannot pass for the {} or -o that later
    // checks look for in these fields.
    m_previousWord = std::exchange(m_lastWord, literal ? text : QString());
    m_exportedName.clear();
    switch (m_kind) {
    case Kind::CommandWord:
        return startProgram(text, literal);
    case Kind::Unknown: {
        // A shell named among the words of a program that runs them (docker exec).
        if (literal && isShellName(text.mid(text.lastIndexOf(u'/') + 1))) {
            // The words that follow are now read as the shell's own, so in docker exec box /bin/sh
            // -c 'ls' the word after -c is a script and not an argument of docker.
            resetProgram(Kind::Shell);
            m_program = text;
            return Place::Argument;
        }
        if (literal && text == QLatin1String("--"))
            m_optionsDone = true;
        // The value of an option is read by the program's own rules, which may make it code
        // (perl -e), a command line (tar --to-command) or a setting naming one (git -c).
        const bool optionValue = std::exchange(m_afterOption, false);
        // In perl -e CODE the word -e is an Argument and sets this flag, so CODE comes back as
        // NotData. After -- no word sets it again.
        m_afterOption = !m_optionsDone && mayBeOption(text, literal);
        return optionValue ? Place::NotData : Place::Argument;
    }
    case Kind::Data:
        return addDataWord(text, literal);
    case Kind::Builtin:
        readSetWord(text, literal);
        return Place::NotData;
    case Kind::Eval:
    case Kind::Trap:
        return Place::NotData;
    case Kind::Declaration:
        return addDeclarationWord(text, literal);
    case Kind::Source:
        // The first operand names the file the shell runs; the others are its arguments.
        if (m_operands++ > 0)
            return Place::NotData;
        // Remembered for input(): when the sourced file is standard input, what is piped in runs
        // as shell code.
        m_stdinScript = literal && isStandardInput(text);
        return Place::Runs;
    case Kind::DoubleBracket:
        return addTestWord(text, literal);
    case Kind::Prefix:
        return addPrefixWord(text, literal);
    case Kind::Find:
        if (literal && (text == QLatin1String("-exec") || text == QLatin1String("-execdir") ||
                        text == QLatin1String("-ok") || text == QLatin1String("-okdir"))) {
            // The state is saved before runCommandNext clears it, because the same object goes on
            // to read the command after -exec. addWord brings it back at the end of that command.
            auto find = std::make_shared<CliCommandWords>(*this);
            runCommandNext();
            m_resume = std::move(find);
            return Place::NotData;
        }
        return addFindWord(text, literal);
    case Kind::Shell:
    case Kind::MaybeShell:
        return addShellWord(text, literal);
    case Kind::Su:
    case Kind::Flock:
    case Kind::Script:
    case Kind::Watch:
    case Kind::Ssh:
        return addOptionsWord(text, literal);
    case Kind::ForName:
        m_kind = Kind::ForWords;
        return Place::NotData;
    case Kind::ForWords:
        // Only the first word can be the keyword: in for x in in out, the second in is already a
        // value.
        if (m_operands++ == 0 && literal && text == QLatin1String("in"))
            return Place::NotData;
        return Place::AnyData;
    case Kind::FunctionName:
        // startProgram looks here first, so a later command with this name is not mistaken for the
        // program of the same name in the table.
        if (m_functions && literal)
            m_functions->insert(text);
        resetProgram(Kind::CommandWord);
        return Place::NotData;
    }
    return Place::NotData;
}

// Takes a word that was read as a script, in place of addWord, and counts it in the same way.
void CliCommandWords::addScript()
{
    ++m_words;
    m_anyWord = true;
    switch (m_kind) {
    case Kind::Shell:
    case Kind::MaybeShell:
        // m_scriptFile stays false here, which is how addShellWord knows the following words as
        // arguments of an inline script and not of a file.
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
    // xargs makes operands of its input: data only for a command that takes any word as data.
    if (m_operandsFromInput)
        return m_kind == Kind::Data && m_spec->position == CliDataPosition::Any ? Input::Data : Input::Unknown;
    switch (m_kind) {
    case Kind::Shell:
        // With -c the commands come from the script, and what that script does with its input is
        // not known.
        if (m_scriptFlag)
            return Input::Unknown;
        // A shell reads commands from its input when no script file was named, with -s, or when
        // the file is standard input itself: bash, bash -s and bash /dev/stdin, but not bash
        // run.sh.
        return !m_shellDone || m_readsInput || m_stdinScript ? Input::ShellCode : Input::Unknown;
    case Kind::Su:
        // A user's shell without a script reads its commands.
        return m_hadScript || m_scriptNext || m_exec ? Input::Unknown : Input::ShellCode;
    case Kind::Script:
        return m_hadScript || m_scriptNext ? Input::Unknown : Input::ShellCode;
    case Kind::Ssh:
        // With only a destination the remote shell reads the input. Once a remote command is
        // given, the input goes to that command instead.
        return m_operands > 0 && !m_remoteWords ? Input::RemoteShell : Input::Unknown;
    case Kind::Source:
        return m_stdinScript ? Input::ShellCode : Input::Unknown;
    case Kind::Data:
    case Kind::Builtin:
        return m_spec->readsInput ? Input::Data : Input::Unknown;
    case Kind::CommandWord:
        // No program ("}", an assignment): the input goes nowhere.
        return Input::Data;
    default:
        return Input::Unknown;
    }
}

// Says whether the input is executed, judged by the words so far, so ask after the last word. An
// interpreter counts until an option or a first operand has given it a program.
bool CliCommandWords::runsInput() const
{
    if (m_kind == Kind::Data && m_spec->position == CliDataPosition::Script)
        return !m_programGiven;
    return input() == Input::ShellCode;
}

bool CliCommandWords::echoes() const
{
    return m_kind == Kind::Data && m_spec->echoes;
}

// Judges a script attached to its option within one word, where wordBefore is the part that stands
// before it: -c in -c'ls', or --command= in --command='ls'.
CliCommandWords::Role CliCommandWords::attachedRole(const QString& wordBefore) const
{
    if (m_optionArguments > 0 || m_optionsDone || m_scriptNext)
        return Role::Plain;
    if ((m_kind != Kind::Su && m_kind != Kind::Script) || !m_spec || !wordBefore.startsWith(u'-'))
        return Role::Plain;
    if (wordBefore.startsWith(QLatin1String("--"))) {
        const qsizetype equals = wordBefore.indexOf(u'=');
        return equals > 0 && listed(m_spec->scriptLongOptions, QStringView(wordBefore).left(equals)) ? Role::Script
                                                                                                     : Role::Plain;
    }
    // The letters are read as a cluster. In -lc the c is reached and the rest is a script, unless
    // an earlier letter takes an argument, for then the c is already part of that argument.
    for (const QChar letter : QStringView(wordBefore).mid(1)) {
        if (letter == QLatin1Char(m_spec->scriptOption))
            return Role::Script;
        if (hasLetter(m_spec->shortArguments, letter))
            return Role::Plain;
    }
    return Role::Plain;
}

// Classifies NAME=value by who will see the value. Callers check isAssignment first; without an
// equals sign the whole text would be taken as the name.
CliCommandWords::Place CliCommandWords::assignment(const QString& text)
{
    const QString name = text.left(text.indexOf(u'='));
    // Set before the next check, so the name is known even when the assignment is refused as data.
    m_subject = name;
    if (isShellsOwnVariable(name))
        return Place::NotData;
    switch (m_kind) {
    case Kind::CommandWord:
        // The kind stays CommandWord, so in A=1 B=2 ls each following word can still be another
        // assignment or the command's name.
        return Place::PrefixAssignment;
    case Kind::Declaration:
        if (!m_exporting)
            return Place::ShellVariable;
        // Recorded so that CliExports::reach also holds for later assignments to the same name.
        if (m_exports)
            m_exports->names.insert(name);
        return Place::Environment;
    default:
        // env NAME=…, sudo NAME=…: the command it runs receives the value.
        return Place::Environment;
    }
}

void CliCommandWords::readSetWord(const QString& text, bool literal)
{
    if (!m_exports || m_program != QLatin1String("set"))
        return;
    // set -a, a cluster such as -eua, and -o allexport export every later assignment. An expansion
    // could be any of these and counts as one. addWord has already moved the words on, so
    // m_previousWord is the word before this one.
    if (!literal ||
        (text.startsWith(u'-') && text.size() > 1 && !text.startsWith(QLatin1String("--")) && text.contains(u'a')) ||
        (text == QLatin1String("allexport") && m_previousWord == QLatin1String("-o")))
        m_exports->all = true;
}

CliCommandWords::Place CliCommandWords::startProgram(const QString& text, bool literal)
{
    if (isAssignment(text))
        return assignment(text);
    // Only the first uncertain construct is kept; later ones do not replace it.
    if (literal && text == QLatin1String("coproc") && m_uncertain.isEmpty())
        m_uncertain = text;
    // The kind does not change, so the word after if or ! is still read as a command's name.
    if (literal && isReservedWord(text))
        return Place::NotData;
    if (literal && (text == QLatin1String("for") || text == QLatin1String("select"))) {
        resetProgram(Kind::ForName);
        m_program = text;
        return Place::NotData;
    }
    if (literal && text == QLatin1String("function")) {
        resetProgram(Kind::FunctionName);
        return Place::NotData;
    }
    if (!literal) {
        // The program is not known until the command runs, so it is read as a possible shell: in
        // $SHELL -c 'ls' the last word is treated as a script.
        resetProgram(Kind::MaybeShell);
        m_program = text;
        return Place::Name;
    }
    const QString name = text.mid(text.lastIndexOf(u'/') + 1);
    const CliProgram* program = CliProgram::find(name);
    // The function is looked up before the program, as the shell does, and by the word as typed: a
    // path such as /bin/ls does not call a function named ls. Its body may do anything, so its
    // words are read as those of an unknown program.
    if (m_functions && m_functions->contains(text)) {
        resetProgram(Kind::Unknown);
    } else if (program) {
        // resetProgram clears m_spec and m_exporting, so both must be set after it.
        resetProgram(kindOf(program->kind));
        m_spec = program;
    } else {
        resetProgram(Kind::Unknown);
    }
    if (m_uncertain.isEmpty() && (text == QLatin1String("alias") || text == QLatin1String("integer")))
        m_uncertain = text;
    m_program = text;
    m_exporting = m_kind == Kind::Declaration && name == QLatin1String("export");
    return Place::Name;
}

// Clears what belongs to a single program. What describes the whole chain of commands stays:
// m_clearedBy, m_operandsFromInput, m_inputProgram, m_uncertain and m_resume. A new field for one
// program's options has to be reset here, or it leaks into the command that program runs.
void CliCommandWords::resetProgram(Kind kind)
{
    m_kind = kind;
    m_spec = nullptr;
    // The program's own name is the first word.
    m_words = 1;
    m_optionArguments = m_operands = 0;
    m_optionArgumentData = m_optionsDone = m_scriptNext = m_hadScript = m_remoteWords = m_exec = false;
    m_afterOption = false;
    m_clears = m_keeps = m_namesOnly = false;
    m_exporting = false;
    m_findExpression = false;
    m_testWords.clear();
    m_scriptFlag = m_readsInput = m_shellDone = m_scriptFile = m_stdinScript = false;
    m_programGiven = false;
    m_comparison.clear();
}

// Prepares for the command that the current program runs. The table entry is read first, because
// the reset at the end drops it.
void CliCommandWords::runCommandNext()
{
    // An explicit clearing option always counts, while a program that resets the environment by
    // default can be told to keep it. The first program that clears is the one remembered.
    const bool clears = m_clears || (m_spec && m_spec->resets && !m_keeps);
    if (clears && m_clearedBy.isEmpty())
        m_clearedBy = m_program;
    if (m_spec && m_spec->operandsFromInput) {
        // Survives the reset, so input() judges the inner command by it: in xargs echo the piped
        // text becomes operands of echo.
        m_operandsFromInput = true;
        m_inputProgram = m_program;
    }
    resetProgram(Kind::CommandWord);
}

CliCommandWords::Place CliCommandWords::addShellWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return Place::NotData;
    }
    // After the script the operands are its arguments: variables of the nested shell, or the
    // words a script file this reader does not know reads.
    if (m_shellDone)
        return m_scriptFile ? Place::Argument : Place::AnyData;
    if (literal && text.size() > 1 && startsLikeOption(text.at(0))) {
        if (text.startsWith(QLatin1String("--"))) {
            if (text == QLatin1String("--rcfile") || text == QLatin1String("--init-file"))
                ++m_optionArguments;
            return Place::NotData;
        }
        bool shellFlag = false;
        // Options can be clustered: in -euo pipefail, e and u are passed over and o makes the next
        // word its value. Each o or O adds one value to wait for.
        for (const QChar flag : QStringView(text).mid(1)) {
            if (flag == u'c')
                m_scriptFlag = true;
            else if (flag == u's')
                m_readsInput = true;
            else if (flag == u'o' || flag == u'O')
                ++m_optionArguments;
            else
                continue;
            shellFlag = true;
        }
        // A program named by a variable may be no shell: its option may take a value.
        m_afterOption = m_kind == Kind::MaybeShell && !shellFlag;
        return Place::NotData;
    }
    const bool optionValue = std::exchange(m_afterOption, false);
    // With -s the operands are arguments; otherwise the first names the script file.
    if (m_readsInput)
        return Place::AnyData;
    // The first operand ends the shell's own options. In bash run.sh -c x, run.sh is the file that
    // runs, and -c and x are its arguments.
    m_shellDone = m_scriptFile = true;
    m_stdinScript = literal && isStandardInput(text);
    if (optionValue)
        return Place::NotData;
    // A known shell runs the file the operand names; a program named by a variable may be any.
    return m_kind == Kind::Shell ? Place::Runs : Place::Argument;
}

// Reads the words of a program that runs another command: its options, its assignments, its own
// operands, then the command. With one operand, as in timeout 5 ls, 5 is an Argument and ls starts
// the inner command.
CliCommandWords::Place CliCommandWords::addPrefixWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return Place::NotData;
    }
    if (readsAsOption(text))
        return Place::NotData;
    if (m_spec->assignments && isAssignment(text))
        return assignment(text);
    m_optionsDone = true;
    if (m_operands < m_spec->operands) {
        ++m_operands;
        return Place::Argument;
    }
    // The word in hand is already the inner command's name, so it goes straight to startProgram.
    runCommandNext();
    return startProgram(text, literal);
}

CliCommandWords::Place CliCommandWords::addDataWord(const QString& text, bool literal)
{
    // The table entry says where this program takes data, and words are sorted by that position.
    // Any and Test come first because for them a word with a dash is not treated as an option.
    const CliDataPosition position = m_spec->position;
    if (position == CliDataPosition::Any)
        return Place::AnyData;
    if (position == CliDataPosition::Test)
        return addTestWord(text, literal);
    if (m_optionArguments > 0) {
        --m_optionArguments;
        // The option before this word decided whether its value is data; the flag is used up with
        // the value.
        return std::exchange(m_optionArgumentData, false) ? Place::AnyData : Place::NotData;
    }
    // A single dash is an operand, not an option.
    if (!m_optionsDone && text.size() > 1 && text.startsWith(u'-')) {
        if (text == QLatin1String("--")) {
            m_optionsDone = true;
            return Place::NotData;
        }
        return readDataOption(text);
    }
    // Counted before the switch, so the first operand has the number 1.
    ++m_operands;
    switch (position) {
    case CliDataPosition::Operands:
        return Place::Data;
    case CliDataPosition::AfterFirst:
        return m_operands == 1 ? Place::Argument : Place::AnyData;
    case CliDataPosition::AfterProgram:
        // The first operand is the program's own code and not data, unless an option such as -e
        // has already given that code; then the first operand is data too.
        return std::exchange(m_programGiven, true) ? Place::Data : Place::NotData;
    case CliDataPosition::First:
        return m_operands == 1 ? Place::Data : Place::NotData;
    case CliDataPosition::Script:
        return std::exchange(m_programGiven, true) ? Place::Argument : Place::Runs;
    case CliDataPosition::Command:
        // The operands the table allows come first and the rest run: with one allowed, the second
        // word is the first that runs.
        return m_operands <= m_spec->operands ? Place::Argument : Place::Runs;
    default:
        return Place::Argument;
    }
}

CliCommandWords::Place CliCommandWords::readDataOption(const QString& text)
{
    const CliProgram& spec = *m_spec;
    if (spec.wordOptions) {
        // For programs whose options are whole words with one dash, a second dash is cut off
        // before the lookup: --name is looked up as -name.
        if (listed(spec.longArguments, QStringView(text).mid(text.startsWith(QLatin1String("--")) ? 1 : 0)))
            ++m_optionArguments;
        return Place::NotData;
    }
    if (text.startsWith(QLatin1String("--"))) {
        const QString name = longOption(spec.longArguments, text.section(u'=', 0, 0));
        const bool data = listed(spec.dataLongOptions, name);
        m_programGiven = m_programGiven || listed(spec.programLongOptions, name);
        // An attached value is judged at once. Otherwise the next word is the value, and
        // m_optionArgumentData carries the answer over to it.
        if (text.contains(u'='))
            return data ? Place::Data : Place::NotData;
        if (listed(spec.longArguments, name)) {
            ++m_optionArguments;
            m_optionArgumentData = data;
        }
        return Place::NotData;
    }
    // Goes through a cluster up to the first letter that takes an argument; the rest of the word
    // is its value. If n is a flag and e takes an argument, -ne leaves the value to the next word,
    // while -nefoo carries foo itself.
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar letter = text.at(i);
        if (!hasLetter(spec.shortArguments, letter))
            continue;
        const bool data = hasLetter(spec.dataOptions, letter);
        // The program, unless a letter before it may be an option that takes the rest (sed -i).
        const bool flagsBefore = std::all_of(text.begin() + 1, text.begin() + i,
                                             [&spec](QChar flag) { return hasLetter(spec.flags, flag); });
        // When this stays false, the next operand is still taken for the program.
        m_programGiven = m_programGiven || (flagsBefore && hasLetter(spec.programOptions, letter));
        if (i + 1 < text.size())
            return data ? Place::Data : Place::NotData;
        ++m_optionArguments;
        m_optionArgumentData = data;
        return Place::NotData;
    }
    return Place::NotData;
}

CliCommandWords::Place CliCommandWords::addTestWord(const QString& text, bool literal)
{
    // Only [[ ends at ]]; for the other test commands the word is stored like any operand.
    if (m_kind == Kind::DoubleBracket && literal && text == QLatin1String("]]")) {
        m_kind = Kind::Builtin;
        // The rest is read as words of the command that does nothing. input() reads m_spec for
        // this kind, so the table must have an entry for the colon.
        m_spec = CliProgram::find(QStringLiteral(":"));
        return Place::NotData;
    }
    if (literal && isComparison(text) && m_comparison.isEmpty())
        m_comparison = text;
    // An expansion is stored as an empty string, which keeps the positions right and cannot be
    // taken for an operator. The operator may come after its operand, so the word is only marked
    // as Test here and isTestOperatorArgument decides later.
    m_testWords.append(literal ? text : QString());
    return Place::Test;
}

// Looks at the neighbours of a stored test word, counted from 0 after the command's name. If = is
// listed as an operator, $a = x is stored as an empty string, = and x: words 0 and 2 are its
// operands and word 1 is not.
bool CliCommandWords::isTestOperatorArgument(qsizetype index) const
{
    if (!m_spec)
        return false;
    const CliProgram& spec = *m_spec;
    const auto unary = [&spec](const QString& word) {
        return word.size() == 2 && word.startsWith(u'-') && hasLetter(spec.dataOptions, word.at(1));
    };
    const auto binary = [&spec](const QString& word) { return !word.isEmpty() && listed(spec.dataLongOptions, word); };
    const QStringList& words = m_testWords;
    return (index > 0 && (unary(words[index - 1]) || binary(words[index - 1]))) ||
           (index + 1 < words.size() && binary(words[index + 1]));
}

CliCommandWords::Place CliCommandWords::addDeclarationWord(const QString& text, bool literal)
{
    if (literal && text.size() > 1 && startsLikeOption(text.at(0))) {
        // Integers, name references, arrays and functions: the words are read as names and
        // arithmetic.
        for (const QChar letter : QStringView(text).mid(1)) {
            if (hasLetter("inaAfF", letter))
                m_namesOnly = true;
            // Only the dash form exports; +x takes the export away.
            if (letter == u'x' && text.startsWith(u'-'))
                m_exporting = true;
            if (text.startsWith(u'-') && hasLetter("in", letter) && m_uncertain.isEmpty())
                m_uncertain = m_program + u' ' + text;
        }
        return Place::NotData;
    }
    if (isAssignment(text))
        return m_namesOnly ? Place::NotData : assignment(text);
    // export NAME, declare -x NAME: the value assigned before or after reaches the programs.
    if (m_exports && m_exporting && !m_namesOnly) {
        // A name this reader cannot read may be any.
        if (!literal)
            m_exports->all = true;
        // The value may have been assigned earlier, so the name goes to the caller in
        // m_exportedName, which lasts until the next addWord.
        m_exports->names.insert(text);
        m_exportedName = text;
    }
    return Place::NotData;
}

// Reads find's options, then its paths, then its expression. In find src -name x, src is a path,
// -name opens the expression and x is the value of that test.
CliCommandWords::Place CliCommandWords::addFindWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return std::exchange(m_optionArgumentData, false) ? Place::AnyData : Place::NotData;
    }
    static const QStringList starts = {QStringLiteral("("), QStringLiteral("!"), QStringLiteral(")"),
                                       QStringLiteral(",")};
    if (!m_findExpression && literal) {
        // The options before the paths.
        if (m_operands == 0 && (text == QLatin1String("-H") || text == QLatin1String("-L") ||
                                text == QLatin1String("-P") || text.startsWith(QLatin1String("-O"))))
            return Place::NotData;
        if (m_operands == 0 && text == QLatin1String("-D")) {
            ++m_optionArguments;
            return Place::NotData;
        }
        // An expansion cannot open the expression, so $dir still counts as a path. The word that
        // opens it goes on to the check below, as it may itself be a test that takes data.
        m_findExpression = (text.size() > 1 && text.startsWith(u'-')) || starts.contains(text);
    }
    if (!m_findExpression) {
        ++m_operands;
        return Place::Data;
    }
    // The expression: a value only as the argument of a test that takes data.
    if (literal && (listed(m_spec->dataLongOptions, text) || text.startsWith(QLatin1String("-newer")))) {
        ++m_optionArguments;
        m_optionArgumentData = true;
    }
    return Place::NotData;
}

CliCommandWords::Place CliCommandWords::addOptionsWord(const QString& text, bool literal)
{
    if (m_optionArguments > 0) {
        --m_optionArguments;
        return Place::NotData;
    }
    // Checked before the options, because after the destination even a word with a dash belongs to
    // the remote command: -l in ssh host ls -l.
    if (m_kind == Kind::Ssh && m_operands > 0) {
        m_remoteWords = true;
        return Place::Remote;
    }
    if (readsAsOption(text))
        return Place::NotData;
    return addOperand(text, literal);
}

// Returns true when the word was used up as an option. The caller must have a table entry in
// m_spec and must first have taken any pending option value.
bool CliCommandWords::readsAsOption(const QString& text)
{
    if (m_optionsDone || !text.startsWith(u'-'))
        return false;
    if (text == QLatin1String("--")) {
        m_optionsDone = true;
    } else if (text.size() > 1) {
        readOption(text);
    } else if (m_spec->dashClears) {
        // For some programs a lone dash asks for a cleared environment, as in env -. For the
        // others it is an operand.
        m_clears = true;
    } else {
        return false;
    }
    return true;
}

CliCommandWords::Place CliCommandWords::addOperand(const QString& text, bool literal)
{
    ++m_operands;
    switch (m_kind) {
    case Kind::Su: {
        if (m_exec) {
            runCommandNext();
            return startProgram(text, literal);
        }
        // The user: the words after it go to the user's shell, which a login clears.
        if (m_clears && m_clearedBy.isEmpty())
            m_clearedBy = m_program;
        // Saved here because resetProgram clears it.
        const bool hadScript = m_hadScript;
        const QString program = m_program;
        resetProgram(Kind::Shell);
        m_program = program;
        // In su -c 'ls' bob the script came before the user. Both flags are needed so that the new
        // shell does not seem to wait for commands on its input and the words after bob are the
        // script's arguments.
        m_scriptFlag = m_shellDone = hadScript;
        return Place::Argument;
    }
    case Kind::Flock:
        // flock FILE -c SCRIPT, or flock FILE COMMAND ARGUMENTS.
        m_optionsDone = true;
        // Options end at the file, so a -c after it arrives here as an operand and not in
        // readOption.
        if (m_operands == 1)
            return Place::Argument;
        if (literal && (text == QLatin1String("-c") || text == QLatin1String("--command"))) {
            m_scriptNext = true;
            return Place::NotData;
        }
        runCommandNext();
        return startProgram(text, literal);
    case Kind::Watch:
        if (m_exec) {
            runCommandNext();
            return startProgram(text, literal);
        }
        return Place::NotData;
    default:
        // The file of script, the destination of ssh.
        return Place::Argument;
    }
}

void CliCommandWords::readOption(const QString& text)
{
    const CliProgram& spec = *m_spec;
    if (text.startsWith(QLatin1String("--"))) {
        const QString name = text.section(u'=', 0, 0);
        const bool hasValue = text.contains(u'=');
        if (listed(spec.scriptLongOptions, name)) {
            // With --command=ls the script is already part of this word; with --command alone the
            // next word is the script.
            m_scriptNext = !hasValue;
            m_hadScript = hasValue;
            return;
        }
        m_clears = m_clears || listed(spec.clearingLongOptions, name);
        m_keeps = m_keeps || listed(spec.keepingLongOptions, name);
        if (listed(spec.commandLongOptions, name))
            m_exec = true;
        if (!hasValue && listed(spec.longArguments, name))
            ++m_optionArguments;
        return;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar letter = text.at(i);
        const bool rest = i + 1 < text.size();
        if (spec.scriptOption && letter == QLatin1Char(spec.scriptOption)) {
            // A script letter ends the cluster: what follows it in the word is the script, and if
            // nothing does, the next word is.
            m_scriptNext = !rest;
            m_hadScript = rest;
            return;
        }
        if (hasLetter(spec.describingFlags, letter)) {
            // With such a flag the program only describes a command, as command -v ls does, so the
            // words after it start nothing.
            resetProgram(Kind::Builtin);
            m_spec = CliProgram::find(QStringLiteral(":"));
            return;
        }
        m_clears = m_clears || hasLetter(spec.clearingFlags, letter);
        m_keeps = m_keeps || hasLetter(spec.keepingFlags, letter);
        if (hasLetter(spec.commandFlags, letter))
            m_exec = true;
        // The letter takes the rest of the word as its value, or the next word if nothing is left:
        // -u bob waits for one, -ubob does not. Either way the remaining letters are not flags.
        if (hasLetter(spec.shortArguments, letter)) {
            if (!rest)
                ++m_optionArguments;
            return;
        }
    }
}
