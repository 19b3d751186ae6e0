#include "cli/CliShellText.h"

#include "cli/CliShellTextFrame.h"

#include <utility>

using namespace cli_shell_text;

// The word a placeholder stands in, and every word that a substitution holding it gives text
// to, each in its own command: a word of a nested shell's script is that shell's to judge, and
// a here-document's body, ${ } and arithmetic have been judged where the value is written.
void CliShellText::notePlaceholder(const Placeholder& placeholder)
{
    bool derived = false;
    // A here-document's body is no part of the word its frame reads now.
    bool body = false;
    for (size_t k = m_frames.size(); k-- > 0;) {
        Frame& frame = *m_frames[k];
        switch (frame.kind) {
        case Frame::Kind::SingleQuote:
        case Frame::Kind::DoubleQuote:
            continue;
        case Frame::Kind::Backquote:
            derived = true;
            continue;
        case Frame::Kind::Arithmetic:
            // The output of a substitution cannot be checked for a whole number before it runs.
            if (derived)
                refuse(placeholder, CliRefusal::Reason::Arithmetic, QString(), frame.construct);
            return;
        case Frame::Kind::ParameterExpansion:
            return;
        case Frame::Kind::HereDocument:
            // A body read as data may come out of its command into a substitution; one read
            // by a shell is that shell's, one read by another reader was refused.
            if (frame.document.reader != Input::Data)
                return;
            body = derived = true;
            continue;
        case Frame::Kind::Commands:
            break;
        }
        if (frame.comment && !body)
            return;
        // After ">&" or "<&" a word names a descriptor, and bash expands one that does not once
        // more.
        if (!body && frame.inWord && frame.wordKind == Frame::WordKind::Redirection && !frame.duplicating.isEmpty())
            refuse(placeholder, CliRefusal::Reason::Uncertain, QString(), frame.duplicating);
        const bool words = frame.wordKind == Frame::WordKind::Words;
        const bool script = words && isScriptRole(frame.role);
        if (frame.inWord && script && !body)
            frame.scriptUses.push_back({placeholder, 0, true});
        const bool named =
            frame.wordKind == Frame::WordKind::HereString || frame.wordKind == Frame::WordKind::Redirection;
        if (!std::exchange(body, false) && frame.inWord && (words || named) && !script) {
            // zsh reads $name[…] as a subscript, which is arithmetic.
            static const QRegularExpression subscript(QStringLiteral("\\$[A-Za-z_][A-Za-z0-9_]*\\[[^\\]]*$"));
            if (subscript.match(frame.word).hasMatch())
                refuse(placeholder, CliRefusal::Reason::Arithmetic, QString(), QStringLiteral("$…[ ]"));
            frame.wordUses.push_back({placeholder, frame.word.size(), derived});
            if (!derived)
                frame.word += kPlaceholderMark;
        }
        if (frame.closer != u')')
            return;
        derived = true;
    }
}

namespace {

// A value that begins so stands as data wherever a program takes an operand: no program reads
// a word beginning with a letter, a digit, "/", ".", "_" or "~" as an option or an operator.
bool startsPlainly(const QString& value)
{
    if (value.isEmpty())
        return true;
    const QChar first = value.front();
    return first.isLetterOrNumber() || QStringView(u"/._~").contains(first);
}

QString firstCharacter(const QString& value)
{
    return value.isEmpty() ? QString() : QString(value.front());
}

} // namespace

// A word ended at place: a value whole, or starting the word before the options ended, or in the
// text of a word, goes only where that place takes it. A whole number is no code to any program,
// so it may stand in the text of any word but the command's name or what a program runs; a value
// starting a word may still be an option or an operator unless it begins plainly.
void CliShellText::judgeWord(Frame& frame, WordPlace place, bool optionsEnded, bool doubleBracket)
{
    const QString& program = frame.words.subject();
    for (const Use& use : frame.wordUses) {
        const QString& value = use.placeholder.value;
        const bool starts = !use.derived && use.offset == 0;
        const bool whole = starts && frame.word.size() == 1;
        const bool exposed = starts && !optionsEnded && !startsPlainly(value);
        const bool number = !use.derived && isWholeNumber(value);
        const auto refuseExposed = [&] {
            refuse(use.placeholder, CliRefusal::Reason::OptionValue, program, firstCharacter(value));
        };
        switch (place) {
        case WordPlace::AnyData:
            break;
        case WordPlace::Data:
            if (exposed)
                refuseExposed();
            break;
        case WordPlace::Argument:
        case WordPlace::NotData:
            if (place == WordPlace::Argument ? !whole && !number : !number)
                refuse(use.placeholder, CliRefusal::Reason::NotData, program);
            else if (exposed)
                refuseExposed();
            break;
        case WordPlace::Test:
            // [[ ]] reads its operators before it expands anything; test and [ afterwards.
            frame.testUses.emplace_back(use, starts && !doubleBracket ? frame.words.testWordCount() - 1 : -1);
            break;
        case WordPlace::Name:
            refuse(use.placeholder, CliRefusal::Reason::CommandName, QString());
            break;
        case WordPlace::Remote:
            refuse(use.placeholder, CliRefusal::Reason::RemoteShell, program);
            break;
        case WordPlace::Runs:
            refuse(use.placeholder, CliRefusal::Reason::RunsOperand, program);
            break;
        case WordPlace::Environment:
            refuseEnvironment(use.placeholder, program);
            break;
        case WordPlace::PrefixAssignment:
            frame.prefixUses.emplace_back(use, program);
            break;
        case WordPlace::ShellVariable:
            judgeShellVariable(use.placeholder, program);
            break;
        }
        frame.commandUses.push_back(use);
        if (frame.words.echoes() && (place == WordPlace::AnyData || place == WordPlace::Data))
            frame.echoUses.push_back(use);
    }
    frame.wordUses.clear();
}

// A variable only this shell reads holds data, until the shell exports it.
void CliShellText::judgeShellVariable(const Placeholder& placeholder, const QString& name)
{
    if (m_judgement->exports.reach(name))
        refuseEnvironment(placeholder, name);
    else
        m_judgement->shellVariables[name].push_back(placeholder);
}

void CliShellText::exported(const QString& name)
{
    const auto it = m_judgement->shellVariables.find(name);
    if (it == m_judgement->shellVariables.end())
        return;
    for (const Placeholder& placeholder : it->second)
        refuseEnvironment(placeholder, name);
    m_judgement->shellVariables.erase(it);
}

void CliShellText::refuseEnvironment(const Placeholder& placeholder, const QString& name)
{
    refuse(placeholder, CliRefusal::Reason::Environment, QString(), name);
}

// The command ended: its test operands, now that its comparisons are known, and its input. A
// command after a pipe reads what the commands before wrote: a shell may run any value those
// held, and a program not known to read its input as data may run what echo, printf or a
// here-string passed on.
void CliShellText::judgeCommand(Frame& frame)
{
    const QString& comparison = frame.words.comparison();
    for (const auto& [use, index] : frame.testUses) {
        const QString& value = use.placeholder.value;
        if (!comparison.isEmpty() && !isWholeNumber(value)) {
            refuse(use.placeholder, CliRefusal::Reason::Arithmetic, QString(), comparison);
        } else if (index >= 0 && !startsPlainly(value) && !isWholeNumber(value) &&
                   !frame.words.isTestOperatorArgument(index)) {
            refuse(use.placeholder, CliRefusal::Reason::OptionValue, frame.words.program(), firstCharacter(value));
        }
    }
    // A file named for the input of a command that runs its input: the value names its script.
    if (frame.words.runsInput()) {
        for (const Use& use : frame.inputFileUses)
            refuse(use.placeholder, CliRefusal::Reason::RunsOperand, frame.words.inputProgram());
    }
    // An assignment before a command's name goes into that command's environment.
    for (const auto& [use, name] : frame.prefixUses) {
        if (frame.words.program().isEmpty())
            judgeShellVariable(use.placeholder, name);
        else
            refuseEnvironment(use.placeholder, name);
    }
    if (frame.words.hasWords()) {
        const Input input = frame.words.input();
        const QString& program = frame.words.inputProgram();
        if (frame.downstream && input == Input::ShellCode) {
            for (const Use& use : frame.upstream)
                refuse(use.placeholder, CliRefusal::Reason::StandardInput, program);
        }
        if (frame.downstream && input != Input::Data) {
            for (const Use& use : frame.flowing)
                refuse(use.placeholder, CliRefusal::Reason::StandardInput, program);
        }
        const QString& compound = frame.words.compoundCloser();
        for (const Use& use : frame.hereStringUses) {
            if (!compound.isEmpty())
                refuse(use.placeholder, CliRefusal::Reason::Uncertain, QString(), compound + QStringLiteral(" <<<"));
            else if (input == Input::Data)
                frame.flowing.push_back(use);
            else
                refuse(use.placeholder, CliRefusal::Reason::StandardInput, program);
        }
    }
    frame.upstream.insert(frame.upstream.end(), frame.commandUses.begin(), frame.commandUses.end());
    frame.upstream.insert(frame.upstream.end(), frame.hereStringUses.begin(), frame.hereStringUses.end());
    frame.upstream.insert(frame.upstream.end(), frame.scriptUses.begin(), frame.scriptUses.end());
    frame.flowing.insert(frame.flowing.end(), frame.echoUses.begin(), frame.echoUses.end());
    frame.flowing.insert(frame.flowing.end(), frame.scriptUses.begin(), frame.scriptUses.end());
    // What the command writes into >( ) goes to commands this reader does not follow.
    if (frame.outputSubstitution) {
        for (const std::vector<Use>* uses : {&frame.upstream, &frame.flowing}) {
            for (const Use& use : *uses)
                refuse(use.placeholder, CliRefusal::Reason::Uncertain, QString(), QStringLiteral(">( )"));
        }
    }
    frame.testUses.clear();
    frame.prefixUses.clear();
    frame.inputFileUses.clear();
    frame.commandUses.clear();
    frame.echoUses.clear();
    frame.scriptUses.clear();
    frame.hereStringUses.clear();
}

void CliShellText::refuse(const Placeholder& placeholder, CliRefusal refusal)
{
    Judgement& judgement = *m_judgement;
    if (judgement.position >= 0 && judgement.position <= placeholder.position)
        return;
    refusal.placeholder = placeholder.written;
    refusal.variable = placeholder.variable;
    judgement.refusal = refusal;
    judgement.position = placeholder.position;
}

void CliShellText::refuse(const Placeholder& placeholder, CliRefusal::Reason reason, const QString& program,
                          const QString& construct)
{
    CliRefusal refusal;
    refusal.reason = reason;
    refusal.program = program;
    refusal.construct = construct;
    refuse(placeholder, refusal);
}

CliRefusal CliShellText::refusal() const
{
    const Judgement& judgement = *m_judgement;
    // After a construct the reader does not follow with certainty, no place is known for sure.
    if (!judgement.uncertain.isEmpty() && judgement.hasPlaceholder) {
        CliRefusal refusal;
        refusal.reason = CliRefusal::Reason::Uncertain;
        refusal.placeholder = judgement.first.written;
        refusal.variable = judgement.first.variable;
        refusal.construct = judgement.uncertain;
        return refusal;
    }
    return judgement.refusal;
}
