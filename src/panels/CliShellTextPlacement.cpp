#include "panels/CliShellText.h"

#include "panels/CliShellTextFrame.h"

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
        if (!std::exchange(body, false) && frame.inWord && (words || frame.wordKind == Frame::WordKind::HereString) &&
            !script) {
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

// A word ended at place: a value whole, or starting the word before the options ended, or in the
// text of a word, goes only where that place takes it. A whole number is no code to any program,
// so it may stand in the text of any word but the command's name; it may still be an option.
void CliShellText::judgeWord(Frame& frame, WordPlace place, bool optionsEnded, bool doubleBracket)
{
    const QString& program = frame.words.subject();
    for (const Use& use : frame.wordUses) {
        const bool starts = !use.derived && use.offset == 0;
        const bool whole = starts && frame.word.size() == 1;
        const bool option = starts && !optionsEnded && use.placeholder.value.startsWith(u'-');
        const bool number = !use.derived && isWholeNumber(use.placeholder.value);
        switch (place) {
        case WordPlace::AnyData:
            break;
        case WordPlace::Data:
            if (option)
                refuse(use.placeholder, CliRefusal::Reason::OptionValue, program);
            break;
        case WordPlace::Argument:
            if (!whole && !number)
                refuse(use.placeholder, CliRefusal::Reason::NotData, program);
            else if (option)
                refuse(use.placeholder, CliRefusal::Reason::OptionValue, program);
            break;
        case WordPlace::Test:
            // [[ ]] reads its operators before it expands anything; test and [ afterwards.
            frame.testUses.emplace_back(use, starts && !doubleBracket);
            break;
        case WordPlace::Name:
            refuse(use.placeholder, CliRefusal::Reason::CommandName, QString());
            break;
        case WordPlace::NotData:
            if (!number)
                refuse(use.placeholder, CliRefusal::Reason::NotData, program);
            else if (option)
                refuse(use.placeholder, CliRefusal::Reason::OptionValue, program);
            break;
        case WordPlace::Remote:
            refuse(use.placeholder, CliRefusal::Reason::RemoteShell, program);
            break;
        }
        frame.commandUses.push_back(use);
        if (frame.words.echoes() && (place == WordPlace::AnyData || place == WordPlace::Data))
            frame.echoUses.push_back(use);
    }
    frame.wordUses.clear();
}

// The command ended: its test operands, now that its comparisons are known, and its input. A
// command after a pipe reads what the commands before wrote: a shell may run any value those
// held, and a program not known to read its input as data may run what echo, printf or a
// here-string passed on.
void CliShellText::judgeCommand(Frame& frame)
{
    const QString& comparison = frame.words.comparison();
    for (const auto& [use, operatorCheck] : frame.testUses) {
        const QString& value = use.placeholder.value;
        if (!comparison.isEmpty() && !isWholeNumber(value))
            refuse(use.placeholder, CliRefusal::Reason::Arithmetic, QString(), comparison);
        else if (operatorCheck && value.startsWith(u'-') && !isWholeNumber(value))
            refuse(use.placeholder, CliRefusal::Reason::OptionValue, frame.words.program());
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
