/*
 * Reads shell text character by character and keeps a stack of frames for the quotes, expansions
 * and here-documents that are open. In a command frame, characters gather into words whose roles
 * CliCommandWords decides; a word that is itself a script is also fed, with its quoting removed,
 * to a nested reader that sees it as the inner shell would. feed holds one character back so that
 * process can look ahead, and forward then passes it on to the nested readers. finish has to
 * follow the last character, or the held one is never read.
 */
#include "panels/CliShellText.h"

#include "panels/CliShellTextFrame.h"

#include <algorithm>
#include <utility>

using namespace cli_shell_text;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

// A hand-over collects texts to insert, keyed by position; several for one position are appended
// in the order they arrive. Without a hand-over the Insert stays empty, and openBackquote tests
// for that before it wraps it.
CliShellText::CliShellText(HandOver* handOver)
    : CliShellText(0, QString(), handOver,
                   handOver ? Insert([handOver](qsizetype position, const QString& text) {
                       handOver->insertions[position] += text;
                   })
                            : Insert())
{
}

CliShellText::CliShellText(int depth, QString clearedBy, HandOver* handOver, Insert insert)
    : m_depth(depth),
      m_clearedBy(std::move(clearedBy)),
      m_handOver(handOver),
      m_insert(std::move(insert))
{
    // The bottom frame is made without a closer, so an unmatched ")" does not pop it and
    // m_frames.back() stays valid.
    m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Commands));
}

CliShellText::~CliShellText() = default;

// An environment cleared further out stays cleared for the shells inside, and the outermost
// program that did it is the one remembered: with sudo around env -i, the name is sudo's. A nested
// reader gets no hand-over and records no insertions.
std::unique_ptr<CliShellText> CliShellText::nestedShell(const QString& clearedBy) const
{
    return std::unique_ptr<CliShellText>(
        new CliShellText(m_depth + 1, m_clearedBy.isEmpty() ? clearedBy : m_clearedBy, nullptr, Insert()));
}

// Interpretation runs one character behind the input. In "<<", the first "<" is processed when the
// second arrives, which lets it be taken as one operator. The position is held along with its
// character.
void CliShellText::feed(QChar c, qsizetype position)
{
    if (m_holding)
        process(m_held, c, m_heldPosition);
    m_held = c;
    m_heldPosition = position;
    m_holding = true;
}

// Tells whether a backslash already fed escapes c, which has not been fed itself. The held
// character is processed first, with c as its lookahead, because it may be that backslash. In
// backquotes the question goes to the reader of their inner text. In quotes and here-documents the
// answer is false.
bool CliShellText::escapes(QChar c)
{
    if (m_holding) {
        m_holding = false;
        process(m_held, c, m_heldPosition);
    }
    Frame& top = *m_frames.back();
    if (top.kind == Frame::Kind::Backquote) {
        // A backslash before a character it does not escape stays in the backquotes' text.
        if (std::exchange(top.backslash, false))
            top.text->feed(u'\\', top.backslashPosition);
        return top.text->escapes(c);
    }
    return top.kind == Frame::Kind::Commands && !top.comment && m_escaped;
}

void CliShellText::finish()
{
    if (m_holding) {
        m_holding = false;
        process(m_held, QChar(), m_heldPosition);
    }
    // The last line of a here-document may end the text without a line break.
    if (m_frames.back()->kind == Frame::Kind::HereDocument)
        endHereDocumentLine(*m_frames.back());
    // Frames still open here belong to constructs the text never closed. Their readers hold back a
    // character too, and it comes out when they are finished.
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
        if ((*it)->nested)
            (*it)->nested->finish();
        if ((*it)->text)
            (*it)->text->finish();
    }
}

void CliShellText::process(QChar c, QChar next, qsizetype position)
{
    m_position = position;
    const size_t top = m_frames.size() - 1;
    const Frame::Kind kind = m_frames[top]->kind;
    // The outermost handed-over frame decides, since whatever is inside it belongs to the same
    // text. This runs before the character is interpreted, so a closing character is still met
    // inside its frame.
    for (const auto& frame : m_frames) {
        if (frame->handedOver) {
            insertBackslash(frame->place, c, position);
            break;
        }
    }
    // The character as a shell reading this text's words sees it: quotes and escaping
    // backslashes removed.
    QString logical(c);
    // The second character of an operator such as "&&" or "$((" was interpreted together with the
    // first. It is passed over here but still forwarded to the nested readers.
    if (m_skip > 0)
        --m_skip;
    else if (kind == Frame::Kind::Commands)
        processCommands(*m_frames[top], c, next, logical);
    else if (kind == Frame::Kind::Backquote)
        processBackquote(*m_frames[top], c);
    else
        processExpanding(*m_frames[top], c, next, logical);
    forward(top, kind == Frame::Kind::SingleQuote || kind == Frame::Kind::DoubleQuote, c, logical);
}

void CliShellText::processCommands(Frame& frame, QChar c, QChar next, QString& logical)
{
    // A "$" counts for the next character alone: "$(" opens a substitution, "$a(" does not. That
    // case is tested before the operators, which would take the "(" for a subshell.
    const bool dollar = std::exchange(m_dollar, false);
    m_literalBackslash = false;
    // Quotes and backslashes mean nothing in a comment. The line break that ends it goes on to
    // processOperator, because it ends the command as well.
    if (frame.comment && c != u'\n')
        return;
    frame.comment = false;
    if (processEscapes(frame, c, logical))
        return;
    if (dollar && c == u'(') {
        openExpansion(c, next, true);
        return;
    }
    if (processOperator(frame, c, next, logical))
        return;
    switch (c.unicode()) {
    case u'\'':
    case u'"':
        startWord(frame);
        frame.wordQuoted = true;
        m_frames.push_back(std::make_unique<Frame>(c == u'\'' ? Frame::Kind::SingleQuote : Frame::Kind::DoubleQuote));
        logical.clear();
        return;
    case u'`':
        startWord(frame);
        frame.wordLiteral = false;
        openBackquote();
        return;
    case u'$':
        startWord(frame);
        frame.wordLiteral = false;
        frame.word += c;
        m_dollar = true;
        m_dollarPosition = m_position;
        return;
    case u'#':
        if (frame.inWord)
            break;
        frame.comment = true;
        return;
    default:
        break;
    }
    startWord(frame);
    frame.word += c;
}

// A backslash, the character it escapes, and the one after "<<".
bool CliShellText::processEscapes(Frame& frame, QChar c, QString& logical)
{
    if (std::exchange(m_escaped, false)) {
        // A backslash before a line break joins the lines.
        if (c == u'\n') {
            logical.clear();
            return true;
        }
        // An escaped blank or operator is part of a word, so it starts one if needed. Marking the
        // word as quoted also makes the body of <<\EOF literal, as it does for <<'EOF'.
        startWord(frame);
        frame.wordQuoted = true;
        frame.word += c;
        return true;
    }
    // The character after "<<" settles the operator: a third "<" makes it a here-string, "-" asks
    // for leading tabs to be dropped, and any other character is read on below with a delimiter
    // expected.
    if (std::exchange(frame.hereOperator, false)) {
        if (c == u'<') { // a here-string: a plain word follows
            frame.redirection = true;
            return true;
        }
        frame.delimiter = true;
        if (c == u'-') {
            frame.stripTabs = true;
            return true;
        }
    }
    if (c != u'\\')
        return false;
    m_escaped = true;
    logical.clear();
    return true;
}

// Blanks end a word; control operators end the command; redirections name the next word.
bool CliShellText::processOperator(Frame& frame, QChar c, QChar next, QString& logical)
{
    switch (c.unicode()) {
    case u'(':
        endCommand(frame);
        ++frame.parens;
        return true;
    case u')':
        endCommand(frame);
        // Open subshells are closed first: in "$( (a) )" the first ")" lowers the count from 1 to
        // 0 and the second closes the substitution. The pop destroys the frame, so nothing may use
        // it afterwards.
        if (frame.parens > 0)
            --frame.parens;
        else if (frame.closer == u')')
            m_frames.pop_back();
        return true;
    case u';':
        endCommand(frame);
        endPipeline(frame);
        return true;
    case u'&':
        if (next == u'&')
            m_skip = 1;
        endCommand(frame);
        endPipeline(frame);
        return true;
    case u'|':
        if (next == u'|') {
            m_skip = 1;
            endCommand(frame);
            endPipeline(frame);
            return true;
        }
        if (next == u'&') // "|&" pipes standard error as well
            m_skip = 1;
        // The pipeline is not ended here, so that in "cat <<A | sh" the document A is still in
        // range when sh ends and can be recorded as its reader.
        endCommand(frame, true);
        return true;
    case u'\n': {
        // A pipe at the end of the line leads to a command after the here-documents: their
        // reader is not known while they are read.
        const bool pipeOpen = frame.pipeOpen;
        endCommand(frame);
        if (pipeOpen) {
            for (size_t i = frame.pipelineStart; i < frame.pending.size(); ++i)
                frame.pending[i].reader = std::max(frame.pending[i].reader, Input::Unknown);
        }
        frame.pipeOpen = false;
        // The documents of this line are all read before the next command.
        frame.pipelineStart = 0;
        startNextHereDocument();
        return true;
    }
    case u'<':
    case u'>':
        endWord(frame);
        if (c == u'<' && next == u'<') {
            frame.hereOperator = true;
            m_skip = 1;
        } else {
            frame.redirection = true;
            // ">>", ">&", ">|", "<&", "<>": one operator.
            if (next == u'>' || next == u'&' || next == u'|')
                m_skip = 1;
        }
        return true;
    default:
        if (!isBlank(c))
            return false;
        endWord(frame);
        logical.clear();
        return true;
    }
}

void CliShellText::processExpanding(Frame& frame, QChar c, QChar next, QString& logical)
{
    const bool dollar = std::exchange(m_dollar, false);
    m_literalBackslash = false;
    const bool hereDocument = frame.kind == Frame::Kind::HereDocument;
    if (frame.kind == Frame::Kind::SingleQuote) {
        if (c == u'\'') {
            m_frames.pop_back();
            logical.clear();
        }
        return;
    }
    // The line is gathered as written, before escapes are taken, because it is compared with the
    // delimiter in that form.
    if (hereDocument && c != u'\n')
        frame.line += c;
    if (hereDocument && frame.document.literal) {
        if (c == u'\n')
            endHereDocumentLine(frame);
        return;
    }
    if (std::exchange(m_escaped, false)) {
        // An escaped line break vanishes, and because this returns early it does not end the line
        // of a here-document: the next line is added to it.
        if (c == u'\n')
            logical.clear();
        return;
    }
    if (c == u'\\') {
        const QStringView escapable =
            frame.kind == Frame::Kind::DoubleQuote ? QStringView(u"$`\"\\\n") : QStringView(u"$`\\\n");
        if (!next.isNull() && escapable.contains(next)) {
            m_escaped = true;
            logical.clear();
        } else {
            m_literalBackslash = true;
        }
        return;
    }
    if (openExpansion(c, next, dollar))
        return;
    if (c == u'$') {
        m_dollar = true;
        m_dollarPosition = m_position;
        return;
    }
    switch (frame.kind) {
    case Frame::Kind::DoubleQuote:
        if (c == u'"') {
            m_frames.pop_back();
            logical.clear();
        }
        break;
    case Frame::Kind::Arithmetic:
        if (c == u'(') {
            ++frame.parens;
        } else if (c == u')') {
            // In "$(( (1+2)*3 ))" the inner parenthesis raises the count to 1 and its partner
            // lowers it again, so the final "))" meets 0 and closes the expansion as a pair.
            if (frame.parens > 0) {
                --frame.parens;
            } else {
                if (next == u')')
                    m_skip = 1;
                m_frames.pop_back();
            }
        }
        break;
    case Frame::Kind::HereDocument:
        if (c == u'\n')
            endHereDocumentLine(frame);
        break;
    default:
        break;
    }
}

// Backquotes hold a command whose text the shell reads once it has taken the backslashes
// before "$", "`", "\" (and, in double quotes, '"'); that text goes to a reader of its own.
void CliShellText::processBackquote(Frame& frame, QChar c)
{
    m_dollar = m_literalBackslash = false;
    if (std::exchange(frame.backslash, false)) {
        const bool taken = c == u'$' || c == u'`' || c == u'\\' || (frame.inDoubleQuotes && c == u'"');
        if (!taken)
            frame.text->feed(u'\\', frame.backslashPosition);
        // A pair reduced to one character is reported at its backslash, where it starts in the
        // syntax. When the backslash stays, both characters are fed with their own positions.
        frame.text->feed(c, taken ? frame.backslashPosition : m_position);
        return;
    }
    if (c == u'\\') {
        frame.backslash = true;
        frame.backslashPosition = m_position;
        return;
    }
    if (c == u'`') {
        frame.text->finish();
        m_frames.pop_back();
        return;
    }
    frame.text->feed(c, m_position);
}

bool CliShellText::openExpansion(QChar c, QChar next, bool dollar)
{
    if (dollar && c == u'(') {
        if (next == u'(') {
            m_skip = 1;
            m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Arithmetic));
        } else {
            auto frame = std::make_unique<Frame>(Frame::Kind::Commands, u')');
            markHandOver(*frame, u'$', m_dollarPosition);
            m_frames.push_back(std::move(frame));
        }
        return true;
    }
    if (c == u'`') {
        openBackquote();
        return true;
    }
    return false;
}

void CliShellText::openBackquote()
{
    auto frame = std::make_unique<Frame>(Frame::Kind::Backquote);
    frame->inDoubleQuotes = m_frames.back()->kind == Frame::Kind::DoubleQuote;
    markHandOver(*frame, u'`', m_position);
    // A substitution inside it is handed over from its own text, with its backslashes doubled.
    Insert insert;
    const bool inHandOver =
        std::any_of(m_frames.cbegin(), m_frames.cend(), [](const auto& outer) { return outer->handedOver; });
    // Text inserted for a substitution inside these backquotes loses a level of backslashes when
    // the shell reads them, so it is rewritten at this level before going outward. A frame that is
    // handed over whole, or lies in one that is, gets no Insert.
    if (m_insert && !frame->handedOver && !inHandOver) {
        insert = [parent = m_insert, inDoubleQuotes = frame->inDoubleQuotes](qsizetype position, const QString& text) {
            parent(position, inBackquotes(text, inDoubleQuotes));
        };
    }
    frame->text.reset(new CliShellText(m_depth, m_clearedBy, m_handOver, std::move(insert)));
    m_frames.push_back(std::move(frame));
}

// A character reaches the nested shells of the frames at and below the one that read it: as
// what it is to the words of that frame (or of the quotes just inside it), or as written when
// it belongs to an expansion deeper inside their word.
void CliShellText::forward(size_t interpreting, bool quoteFrame, QChar c, const QString& logical)
{
    // The frame that read the character may have been popped meanwhile, hence the second bound. A
    // frame it opened lies above and does not receive the opening character.
    for (size_t j = 0; j <= interpreting && j < m_frames.size(); ++j) {
        Frame& frame = *m_frames[j];
        const bool commands = frame.kind == Frame::Kind::Commands;
        // In sh -c "echo 'a' $(date)" the double quotes read "echo", and the command frame below
        // them takes it as its own text. The characters of "date" are read by the substitution's
        // frame and reach the outer script as written.
        const bool own = j == interpreting || (j + 1 == interpreting && quoteFrame && commands);
        const QString text = own ? logical : QString(c);
        if (commands && j + 1 == interpreting && own) {
            frame.word += logical;
            if (c == u'$' || c == u'`')
                frame.wordLiteral = false;
        }
        // An opening quote has no logical text, so the word "-c" in quotes is decided by its dash,
        // the same as without quotes.
        if (commands && own && frame.inWord && !text.isEmpty())
            decideWord(frame, text.at(0));
        if (!frame.nested || text.isEmpty())
            continue;
        // A joined script keeps its reader between words, so the words that are not part of it
        // have to be held off: in "eval echo >out", the file name is not code.
        if (commands && !(frame.inWord && frame.wordKind == Frame::WordKind::Words && isScriptRole(frame.role)))
            continue;
        for (const QChar ch : text)
            frame.nested->feed(ch, m_position);
    }
}

void CliShellText::startWord(Frame& frame)
{
    if (frame.inWord)
        return;
    frame.inWord = true;
    frame.pipeOpen = false;
    frame.word.clear();
    frame.wordLiteral = true;
    frame.wordQuoted = false;
    if (frame.delimiter)
        frame.wordKind = Frame::WordKind::Delimiter;
    else if (frame.redirection)
        frame.wordKind = Frame::WordKind::Redirection;
    else
        frame.wordKind = Frame::WordKind::Undecided;
}

// A word of the command takes its role from its first character (options start with "-").
void CliShellText::decideWord(Frame& frame, QChar first)
{
    if (frame.wordKind != Frame::WordKind::Undecided)
        return;
    frame.wordKind = Frame::WordKind::Words;
    frame.role = frame.words.roleOf(first);
    // A script in one word gets a fresh reader. A joined script goes on with the reader its
    // earlier words were fed to, so "eval a b" is read as one text.
    if (frame.role == Role::Script || (frame.role == Role::JoinedScript && !frame.nested))
        frame.nested = nestedShell(frame.words.clearedBy());
}

// The placeholder's own "{" stands for the first character if the role is still open, so it counts
// as an operand and not as an option. Its value varies, so the word is no longer literal. A null
// result means that the word is not a script.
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
    decideWord(frame, QChar());
    frame.inWord = false;
    switch (frame.wordKind) {
    case Frame::WordKind::Delimiter: {
        HereDocument document;
        document.delimiter = frame.word;
        document.literal = frame.wordQuoted;
        document.stripTabs = frame.stripTabs;
        frame.pending.push_back(document);
        frame.delimiter = frame.stripTabs = false;
        break;
    }
    case Frame::WordKind::Redirection:
        frame.redirection = false;
        break;
    case Frame::WordKind::Words:
        addWord(frame);
        break;
    case Frame::WordKind::Undecided:
        break;
    }
}

void CliShellText::addWord(Frame& frame)
{
    switch (frame.role) {
    // A script ends with its word, so its reader is finished now; the reader of a joined script
    // lives until endCommand.
    case Role::Script:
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
        frame.words.addScript();
        return;
    default:
        break;
    }
    // Braces group commands only where a command is expected and when they are literal, so the one
    // in "echo {" is not counted.
    if (frame.words.expectsCommand() && frame.wordLiteral) {
        if (frame.word == QLatin1String("{"))
            ++frame.braces;
        else if (frame.word == QLatin1String("}") && frame.braces > 0)
            --frame.braces;
    }
    frame.words.addWord(frame.word, frame.wordLiteral);
}

// The command ends: the here-documents of its pipeline so far are read by it as well, when it
// reads its input as code.
void CliShellText::endCommand(Frame& frame, bool pipe)
{
    // The last word must be added first, since it can still change what the command does with its
    // input. The words are replaced after their answers have been copied into the documents.
    endWord(frame);
    if (frame.nested) {
        frame.nested->finish();
        frame.nested.reset();
    }
    const Input input = frame.words.input();
    for (size_t i = frame.pipelineStart; i < frame.pending.size(); ++i) {
        HereDocument& document = frame.pending[i];
        // A stronger reader replaces a weaker one, and between equals the first stays: "cat <<A |
        // sh | bash" records sh. The program and what cleared its environment change together with
        // the reader.
        if (input > document.reader) {
            document.reader = input;
            document.program = frame.words.program();
            document.clearedBy = frame.words.clearedBy();
        }
    }
    frame.words = CliCommandWords();
    frame.redirection = frame.hereOperator = frame.delimiter = frame.stripTabs = false;
    frame.pipeOpen = pipe;
}

// Inside a group the range stays open, because the whole group may be piped on: in "{ cat <<A; } |
// sh" the ";" must not drop A before sh is seen.
void CliShellText::endPipeline(Frame& frame)
{
    if (frame.parens == 0 && frame.braces == 0)
        frame.pipelineStart = frame.pending.size();
}

// Called at each unescaped line break of the body and once more at the end of the text. A line
// that is not the delimiter is dropped and gathering starts anew. Tabs are removed for the
// comparison alone, and the delimiter must match the whole line.
void CliShellText::endHereDocumentLine(Frame& frame)
{
    QString line = std::exchange(frame.line, QString());
    if (frame.document.stripTabs) {
        while (line.startsWith(u'\t'))
            line.remove(0, 1);
    }
    if (line != frame.document.delimiter)
        return;
    if (frame.nested)
        frame.nested->finish();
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
    body->document = commands.pending.front();
    // Erasing shifts the remaining documents forward. That is sound because the line break reset
    // pipelineStart to 0 and ended the command, so the readers are already settled.
    commands.pending.erase(commands.pending.begin());
    if (body->document.reader == Input::ShellCode)
        body->nested = nestedShell(body->document.clearedBy);
    m_frames.push_back(std::move(body));
}
