/*
 * Turns what a frame has gathered into words, and words into commands, pipelines and here-document
 * bodies. startWord picks a word's kind from the operator before it, decideWord settles an
 * undecided one, and endWord stores the word or passes it to addWord. endCommand ends the last
 * word first, then tells the waiting here-documents which command reads them; endPipeline drops
 * that link once no group is open. A here-document waits in frame.pending from its delimiter word
 * until startNextHereDocument puts a frame for its body on m_frames.
 */
#include "cli/CliShellText.h"

#include "cli/CliShellTextFrame.h"

#include <QStringList>

#include <utility>

// The words and commands a reading ends: a word's kind and role, the end of a word, of a command
// and of a pipeline, case and compound commands, here-document bodies.

using namespace cli_shell_text;

void CliShellText::startWord(Frame& frame)
{
    // A call in the middle of a word must not clear what the word has gathered so far.
    if (frame.inWord)
        return;
    frame.inWord = true;
    frame.pipeOpen = false;
    frame.word.clear();
    frame.wordLiteral = true;
    frame.wordQuoted = false;
    frame.wordUses.clear();
    // The flags the operator left choose the kind. Without one it stays undecided until
    // decideWord, since the role depends on the first character.
    if (frame.delimiter)
        frame.wordKind = Frame::WordKind::Delimiter;
    else if (frame.redirection)
        frame.wordKind = Frame::WordKind::Redirection;
    else if (frame.hereString)
        frame.wordKind = Frame::WordKind::HereString;
    else
        frame.wordKind = Frame::WordKind::Undecided;
}

// A word of the command takes its role from its first character (options start with "-").
void CliShellText::decideWord(Frame& frame, QChar first)
{
    // Words after an operator keep their kind, and a second call in the same word changes nothing,
    // so the role is taken once.
    if (frame.wordKind != Frame::WordKind::Undecided)
        return;
    frame.wordKind = Frame::WordKind::Words;
    frame.role = frame.words.roleOf(first);
    // A joined script keeps one nested reader across its words, so a second word of eval must not
    // replace it; a plain script word gets a new one.
    if (frame.role == Role::Script || (frame.role == Role::JoinedScript && !frame.nested))
        frame.nested = nestedShell(frame.words.clearedBy());
}

// Returns the frame when the placeholder stands in a script word, else null. A word that opens
// with the placeholder is decided as if it began with "{", and it is no longer literal, so addWord
// cannot take it for a keyword such as "done".
CliShellText::Frame* CliShellText::placeholderInWord(Frame& frame)
{
    decideWord(frame, u'{');
    frame.wordLiteral = false;
    return frame.wordKind == Frame::WordKind::Words && isScriptRole(frame.role) ? &frame : nullptr;
}

void CliShellText::endWord(Frame& frame)
{
    if (!frame.inWord)
        return;
    // A word still undecided here gets its role from a null character, so the switch below can
    // file it.
    decideWord(frame, QChar());
    frame.inWord = false;
    switch (frame.wordKind) {
    case Frame::WordKind::Delimiter: {
        HereDocument document;
        document.delimiter = frame.word;
        // Quotes in the delimiter, as in <<'EOF', make the shell leave the body unexpanded.
        document.literal = frame.wordQuoted;
        document.stripTabs = frame.stripTabs;
        // Taking the descriptor also empties it, so that the 3 of 3<<EOF does not stick to the
        // next redirection.
        document.descriptor = std::exchange(frame.descriptor, QString());
        frame.pending.push_back(document);
        frame.delimiter = frame.stripTabs = false;
        break;
    }
    case Frame::WordKind::Redirection:
        // The shell opens the file the word names: a value is a name there, unless the command
        // runs what it reads on its input (sh < FILE), which is judged when the command ends.
        if (frame.inputRedirection && (frame.descriptor.isEmpty() || frame.descriptor == QLatin1String("0")))
            frame.inputFileUses.insert(frame.inputFileUses.end(), frame.wordUses.begin(), frame.wordUses.end());
        frame.redirection = frame.inputRedirection = false;
        frame.duplicating.clear();
        frame.descriptor.clear();
        break;
    case Frame::WordKind::HereString: {
        frame.hereString = false;
        const QString descriptor = std::exchange(frame.descriptor, QString());
        // Values on standard input are kept until the command ends. On another descriptor, as in
        // 3<<<, they are refused as uncertain and reported with "3<<<".
        for (const Use& use : frame.wordUses) {
            if (descriptor.isEmpty() || descriptor == QLatin1String("0"))
                frame.hereStringUses.push_back(use);
            else
                refuse(use.placeholder, CliRefusal::Reason::Uncertain, QString(), descriptor + QStringLiteral("<<<"));
        }
        break;
    }
    case Frame::WordKind::Words:
        addWord(frame);
        break;
    case Frame::WordKind::Undecided:
        break;
    }
    frame.wordUses.clear();
}

void CliShellText::addWord(Frame& frame)
{
    switch (frame.role) {
    case Role::Script:
        // Each plain script word is a whole script, so its reader finishes with the word.
        if (frame.nested) {
            frame.nested->finish();
            frame.nested.reset();
        }
        frame.words.addScript();
        return;
    case Role::JoinedScript:
        // eval and watch join their words with blanks.
        if (frame.nested)
            frame.nested->feed(u' ', m_position);
        // The reader stays open for the next word; endCommand finishes it.
        frame.words.addScript();
        return;
    default:
        break;
    }
    // Words that belong to the frame of a case never reach frame.words, so they are not taken for
    // commands or arguments.
    if (addCaseWord(frame))
        return;
    // Braces group only as literal words in command position: "echo {" opens nothing. A stray "}"
    // leaves the count at zero.
    if (frame.words.expectsCommand() && frame.wordLiteral) {
        if (frame.word == QLatin1String("{"))
            ++frame.braces;
        else if (frame.word == QLatin1String("}") && frame.braces > 0)
            --frame.braces;
    }
    // Read before frame.words takes the word, because judgeWord needs the state in which the word
    // was met.
    const bool optionsEnded = frame.words.optionsEnded();
    const bool doubleBracket = frame.words.inDoubleBracket();
    const bool closes =
        frame.words.expectsCommand() && frame.wordLiteral &&
        (frame.word == QLatin1String("}") || frame.word == QLatin1String("done") || frame.word == QLatin1String("fi"));
    // Counts open compounds so that endPipeline can wait for the outermost: "if" makes 1, a "for"
    // inside it 2, "done" 1 and "fi" 0.
    if (frame.words.expectsCommand() && frame.wordLiteral) {
        static const QStringList opening = {QStringLiteral("if"), QStringLiteral("while"), QStringLiteral("until"),
                                            QStringLiteral("for"), QStringLiteral("select")};
        if (opening.contains(frame.word))
            ++frame.compounds;
        else if (closes && frame.word != QLatin1String("}") && frame.compounds > 0)
            --frame.compounds;
    }
    const WordPlace place = frame.words.addWord(frame.word, frame.wordLiteral);
    if (closes)
        closeCompound(frame, frame.word);
    // The first uncertain construct is kept; later ones do not replace it.
    if (!frame.words.uncertainConstruct().isEmpty() && m_judgement->uncertain.isEmpty())
        m_judgement->uncertain = frame.words.uncertainConstruct();
    if (!frame.words.exportedName().isEmpty())
        exported(frame.words.exportedName());
    judgeWord(frame, place, optionsEnded, doubleBracket);
}

// True when the word is used up as part of a case. For "case x in a", "case" pushes Word, "x"
// moves it to In, "in" to Patterns, and "a" is noted as a pattern. The stack lets one case stand
// inside another.
bool CliShellText::addCaseWord(Frame& frame)
{
    const bool literal = frame.wordLiteral;
    if (!frame.cases.empty()) {
        switch (frame.cases.back()) {
        case Frame::CaseState::Word:
            frame.cases.back() = Frame::CaseState::In;
            return true;
        case Frame::CaseState::In:
            frame.cases.back() = Frame::CaseState::Patterns;
            frame.casePattern = false;
            return true;
        case Frame::CaseState::Patterns:
            // Only an "esac" before any pattern word closes the case here; in "a|esac)" it is a
            // pattern itself.
            if (literal && frame.word == QLatin1String("esac") && !frame.casePattern) {
                frame.cases.pop_back();
                closeCompound(frame, frame.word);
            } else {
                frame.casePattern = true;
            }
            return true;
        case Frame::CaseState::Commands:
            // Among the commands "esac" counts only in command position, so "echo esac" passes it
            // on as an argument.
            if (frame.words.expectsCommand() && literal && frame.word == QLatin1String("esac")) {
                frame.cases.pop_back();
                closeCompound(frame, frame.word);
                return true;
            }
            break;
        }
    }
    if (!frame.words.expectsCommand() || !literal || frame.word != QLatin1String("case"))
        return false;
    frame.cases.push_back(Frame::CaseState::Word);
    return true;
}

// The command ends: the here-documents of its pipeline so far are read by it as well, when it
// reads its input as code.
void CliShellText::endCommand(Frame& frame, bool pipe)
{
    // The last word still belongs to this command and may itself add a here-document, so it ends
    // before anything is judged.
    endWord(frame);
    if (frame.nested) {
        frame.nested->finish();
        frame.nested.reset();
    }
    // Both come from frame.words, compound by reference, so they must be used before frame.words
    // is replaced below.
    const Input input = frame.words.input();
    const QString& compound = frame.words.compoundCloser();
    // Documents before pipelineStart belong to pipelines that have ended; those from commandStart
    // on are this command's own.
    for (size_t i = frame.pipelineStart; i < frame.pending.size(); ++i) {
        HereDocument& document = frame.pending[i];
        // Only documents opened after the closer belong to the compound. In "cat <<A | while ...;
        // done <<B" compoundStart is 1 at "done", so B (index 1) is marked and A (index 0) is not.
        if (!compound.isEmpty() && i >= frame.compoundStart)
            document.compound = compound;
        if (frame.outputSubstitution && i >= frame.commandStart)
            document.compound = QStringLiteral(">( )");
        if (i >= frame.commandStart) {
            document.shellRuns = input == Input::ShellCode;
        } else if (document.shellRuns && input != Input::Data) {
            // What the shell writes out, its values among it, reaches a reader of code.
            document.reader = Input::Unknown;
            document.program = frame.words.inputProgram();
            continue;
        }
        // The reader only ever rises. In "cat <<EOF | sh" the document passes to sh if sh's way of
        // reading ranks above cat's.
        if (input > document.reader) {
            document.reader = input;
            document.program = frame.words.inputProgram();
            document.clearedBy = frame.words.clearedBy();
        }
    }
    judgeCommand(frame);
    // The next command starts with fresh words but shares the known functions and exports.
    frame.words = CliCommandWords(&m_functions, &m_judgement->exports);
    frame.redirection = frame.inputRedirection = frame.hereOperator = frame.hereString = frame.delimiter =
        frame.stripTabs = false;
    frame.descriptor.clear();
    frame.outputSubstitution = false;
    frame.commandStart = frame.pending.size();
    frame.pipeOpen = pipe;
    // Stays set for the rest of the pipeline, while pipeOpen tells only of the last separator.
    frame.downstream = frame.downstream || pipe;
}

void CliShellText::closeCompound(Frame& frame, const QString& closer)
{
    frame.words.closeCompound(closer);
    frame.compoundStart = frame.pending.size();
}

void CliShellText::endPipeline(Frame& frame)
{
    // Inside an open group the pipeline goes on: in "{ a <<X; b; } | sh" pipelineStart must stay
    // before X, so that the end of sh still reaches it.
    if (frame.parens != 0 || frame.braces != 0 || frame.compounds != 0 || !frame.cases.empty())
        return;
    frame.pipelineStart = frame.pending.size();
    frame.upstream.clear();
    frame.flowing.clear();
    frame.downstream = false;
}

void CliShellText::endHereDocumentLine(Frame& frame)
{
    QString line = std::exchange(frame.line, QString());
    // The tabs go only from this copy, for the comparison; blanks stay, so an indented delimiter
    // matches only behind tabs.
    if (frame.document.stripTabs) {
        while (line.startsWith(u'\t'))
            line.remove(0, 1);
    }
    if (line != frame.document.delimiter)
        return;
    if (frame.nested)
        frame.nested->finish();
    // This destroys the frame, so nothing may touch it afterwards; its nested reader had to finish
    // first.
    m_frames.pop_back();
    startNextHereDocument();
}

// Here-documents start on the line after their operators, one after the other.
void CliShellText::startNextHereDocument()
{
    Frame& commands = *m_frames.back();
    if (commands.kind != Frame::Kind::Commands || commands.pending.empty())
        return;
    auto body = std::make_unique<Frame>(Frame::Kind::HereDocument);
    // Taken from the front, so for "cat <<A <<B" the body of A is read first.
    body->document = commands.pending.front();
    commands.pending.erase(commands.pending.begin());
    // endCommand has set the reader; only a body that a shell runs as code is read as a script of
    // its own.
    if (body->document.reader == Input::ShellCode)
        body->nested = nestedShell(body->document.clearedBy);
    m_frames.push_back(std::move(body));
}
