#include "cli/CliShellText.h"

#include "cli/CliShellTextFrame.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

using namespace cli_shell_text;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The descriptor written before a redirection: digits, or a variable in braces ({fd}).
bool isDescriptor(const QString& word)
{
    static const QRegularExpression descriptor(QStringLiteral("^([0-9]+|\\{[A-Za-z_][A-Za-z0-9_]*\\})$"));
    return descriptor.match(word).hasMatch();
}

} // namespace

// A construct the text leaves open, which the shell refuses or reads in its own way.
QString CliShellText::unclosed(const Frame& frame)
{
    switch (frame.kind) {
    case Frame::Kind::SingleQuote:
        return QStringLiteral("'");
    case Frame::Kind::DoubleQuote:
        return QStringLiteral("\"");
    case Frame::Kind::Backquote:
        return QStringLiteral("`");
    case Frame::Kind::ParameterExpansion:
        return QStringLiteral("${ }");
    case Frame::Kind::Arithmetic:
        return frame.construct;
    case Frame::Kind::Commands:
        return frame.construct.isEmpty() ? QStringLiteral("$( )") : frame.construct;
    case Frame::Kind::HereDocument:
        break;
    }
    return QStringLiteral("<<");
}

CliShellText::CliShellText(HandOver* handOver)
    : CliShellText(0, QString(), handOver,
                   handOver ? Insert([handOver](qsizetype position, const QString& text) {
                       handOver->insertions[position] += text;
                   })
                            : Insert(),
                   std::make_shared<Judgement>())
{
}

CliShellText::CliShellText(int depth, QString clearedBy, HandOver* handOver, Insert insert,
                           std::shared_ptr<Judgement> judgement)
    : m_depth(depth),
      m_clearedBy(std::move(clearedBy)),
      m_handOver(handOver),
      m_insert(std::move(insert)),
      m_judgement(std::move(judgement))
{
    m_frames.push_back(commandsFrame(QChar()));
}

CliShellText::~CliShellText() = default;

std::unique_ptr<CliShellText> CliShellText::nestedShell(const QString& clearedBy) const
{
    return std::unique_ptr<CliShellText>(
        new CliShellText(m_depth + 1, m_clearedBy.isEmpty() ? clearedBy : m_clearedBy, nullptr, Insert(), m_judgement));
}

std::unique_ptr<CliShellText::Frame> CliShellText::commandsFrame(QChar closer, const QString& construct)
{
    auto frame = std::make_unique<Frame>(Frame::Kind::Commands, closer);
    frame->construct = construct;
    frame->words = CliCommandWords(&m_functions, &m_judgement->exports);
    return frame;
}

void CliShellText::feed(QChar c, qsizetype position)
{
    if (m_holding)
        process(m_held, c, m_heldPosition);
    m_held = c;
    m_heldPosition = position;
    m_holding = true;
}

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
    // The last line of a here-document may end the text without a line break, and the end of
    // the text ends a here-document, as the shell ends it.
    if (m_frames.back()->kind == Frame::Kind::HereDocument)
        endHereDocumentLine(*m_frames.back());
    while (m_frames.size() > 1 && m_frames.back()->kind == Frame::Kind::HereDocument) {
        if (m_frames.back()->nested)
            m_frames.back()->nested->finish();
        m_frames.pop_back();
    }
    if (m_frames.size() == 1)
        endCommand(*m_frames.front());
    else if (m_judgement->uncertain.isEmpty())
        m_judgement->uncertain = unclosed(*m_frames.back());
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
    for (const auto& frame : m_frames) {
        if (frame->handedOver) {
            insertBackslash(frame->place, c, position);
            break;
        }
    }
    // The character as a shell reading this text's words sees it: quotes and escaping
    // backslashes removed.
    QString logical(c);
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
    const bool dollar = std::exchange(m_dollar, false);
    m_literalBackslash = false;
    if (frame.comment && c != u'\n')
        return;
    frame.comment = false;
    if (processEscapes(frame, c, logical))
        return;
    if (dollar && (c == u'(' || c == u'{' || c == u'[')) {
        openExpansion(c, next, true);
        return;
    }
    // $'…' is a quote of its own to bash, ksh and zsh, and "$" before a quote to dash: the two
    // read the rest of the text differently.
    if (dollar && c == u'\'' && m_judgement->uncertain.isEmpty())
        m_judgement->uncertain = QStringLiteral("$'…'");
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
        startWord(frame);
        frame.wordQuoted = true;
        frame.word += c;
        return true;
    }
    if (std::exchange(frame.hereOperator, false)) {
        if (c == u'<') { // a here-string: the word is the command's input
            frame.hereString = true;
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
    if (processCase(frame, c, next))
        return true;
    // Inside [[ … ]] these are words of the test, and a line break is a blank.
    if (frame.words.inDoubleBracket() && QStringView(u"<>()&|\n").contains(c)) {
        if (c != u'\n')
            return false;
        endWord(frame);
        logical.clear();
        return true;
    }
    switch (c.unicode()) {
    case u'(':
        processParenthesis(frame, next);
        return true;
    case u')':
        endCommand(frame);
        if (frame.parens > 0) {
            --frame.parens;
            closeCompound(frame, QStringLiteral(")"));
        } else if (frame.closer == u')') {
            m_frames.pop_back();
        }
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
        } else {
            endPipeline(frame);
        }
        frame.pipeOpen = false;
        // The documents of this line are all read before the next command.
        frame.pipelineStart = frame.commandStart = frame.compoundStart = 0;
        startNextHereDocument();
        return true;
    }
    case u'<':
    case u'>':
        return processRedirection(frame, c, next);
    default:
        if (!isBlank(c))
            return false;
        endWord(frame);
        logical.clear();
        return true;
    }
}

// "(": (( )) evaluates arithmetic (also in for (( ))), a name before () defines a function, and
// otherwise a subshell opens.
void CliShellText::processParenthesis(Frame& frame, QChar next)
{
    if (next == u'(' && !frame.inWord) {
        m_skip = 1;
        auto arithmetic = std::make_unique<Frame>(Frame::Kind::Arithmetic, u')');
        arithmetic->construct = QStringLiteral("(( ))");
        m_frames.push_back(std::move(arithmetic));
        return;
    }
    endWord(frame);
    if (next == u')' && frame.words.isBareProgram())
        m_functions.insert(frame.words.program());
    endCommand(frame);
    ++frame.parens;
}

// A case's patterns: "(" may open a clause, "|" parts patterns and ")" ends them; ";;" (and
// ";&", ";;&") ends the commands of a clause.
bool CliShellText::processCase(Frame& frame, QChar c, QChar next)
{
    if (frame.cases.empty())
        return false;
    if (frame.cases.back() == Frame::CaseState::Patterns) {
        switch (c.unicode()) {
        case u'(':
            return !frame.inWord && !frame.casePattern;
        case u'|':
        case u')': {
            // "esac" just before ends the case, and the character is the shell's again.
            const size_t cases = frame.cases.size();
            endWord(frame);
            if (frame.cases.size() < cases)
                return false;
            if (c == u')')
                frame.cases.back() = Frame::CaseState::Commands;
            return true;
        }
        default:
            return false;
        }
    }
    if (frame.cases.back() != Frame::CaseState::Commands || c != u';' || (next != u';' && next != u'&'))
        return false;
    endCommand(frame);
    endPipeline(frame);
    m_skip = 1;
    frame.cases.back() = Frame::CaseState::Patterns;
    frame.casePattern = false;
    return true;
}

// "<" or ">": a process substitution, a here-document, a here-string or a redirection, after
// the descriptor it may name.
bool CliShellText::processRedirection(Frame& frame, QChar c, QChar next)
{
    if (next == u'(') {
        startWord(frame);
        frame.wordLiteral = false;
        frame.word += c;
        m_skip = 1;
        frame.outputSubstitution = frame.outputSubstitution || c == u'>';
        m_frames.push_back(commandsFrame(u')', c == u'<' ? QStringLiteral("<( )") : QStringLiteral(">( )")));
        return true;
    }
    if (frame.inWord && frame.wordLiteral && frame.wordKind != Frame::WordKind::Delimiter &&
        frame.wordKind != Frame::WordKind::Redirection && isDescriptor(frame.word)) {
        frame.descriptor = frame.word;
        frame.inWord = false;
        frame.wordUses.clear();
        if (frame.role == Role::Script)
            frame.nested.reset();
    } else {
        endWord(frame);
    }
    if (c == u'<' && next == u'<') {
        frame.hereOperator = true;
        m_skip = 1;
    } else {
        frame.redirection = true;
        frame.inputRedirection = c == u'<' && next != u'&';
        frame.duplicating = next == u'&' ? QString(c) + next : QString();
        // ">>", ">&", ">|", "<&", "<>": one operator.
        if (next == u'>' || next == u'&' || next == u'|')
            m_skip = 1;
    }
    return true;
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
    if (hereDocument && c != u'\n')
        frame.line += c;
    if (hereDocument && frame.document.literal) {
        if (c == u'\n')
            endHereDocumentLine(frame);
        return;
    }
    if (std::exchange(m_escaped, false)) {
        if (c == u'\n')
            logical.clear();
        return;
    }
    if (c == u'\\') {
        const QStringView escapable = frame.kind == Frame::Kind::DoubleQuote          ? QStringView(u"$`\"\\\n")
                                      : frame.kind == Frame::Kind::ParameterExpansion ? QStringView(u"$`\"\\\n'{}")
                                                                                      : QStringView(u"$`\\\n");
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
    processEnclosed(frame, c, next, logical);
}

// The characters that end a quote, arithmetic, a here-document's line or ${ }, or nest in them.
void CliShellText::processEnclosed(Frame& frame, QChar c, QChar next, QString& logical)
{
    switch (frame.kind) {
    case Frame::Kind::DoubleQuote:
        if (c == u'"') {
            m_frames.pop_back();
            logical.clear();
        }
        break;
    case Frame::Kind::Arithmetic:
        if (frame.closer == u']') { // $[ ]
            if (c == u'[') {
                ++frame.parens;
            } else if (c == u']') {
                if (frame.parens > 0)
                    --frame.parens;
                else
                    m_frames.pop_back();
            }
        } else if (c == u'(') {
            ++frame.parens;
        } else if (c == u')') {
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
    case Frame::Kind::ParameterExpansion:
        // Quotes inside ${ } quote; single quotes in one that stands in double quotes do so for
        // some operators of some shells only.
        if (c == u'"') {
            m_frames.push_back(std::make_unique<Frame>(Frame::Kind::DoubleQuote));
        } else if (c == u'\'') {
            if (!frame.inDoubleQuotes)
                m_frames.push_back(std::make_unique<Frame>(Frame::Kind::SingleQuote));
            else if (m_judgement->uncertain.isEmpty())
                m_judgement->uncertain = QStringLiteral("${ }");
        } else if (c == u'{') {
            ++frame.braces;
        } else if (c == u'}') {
            if (frame.braces > 0)
                --frame.braces;
            else
                m_frames.pop_back();
        }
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
            auto frame = std::make_unique<Frame>(Frame::Kind::Arithmetic, u')');
            frame->construct = QStringLiteral("$(( ))");
            m_frames.push_back(std::move(frame));
        } else {
            auto frame = commandsFrame(u')');
            markHandOver(*frame, u'$', m_dollarPosition);
            m_frames.push_back(std::move(frame));
        }
        return true;
    }
    if (dollar && c == u'[') {
        auto frame = std::make_unique<Frame>(Frame::Kind::Arithmetic, u']');
        frame->construct = QStringLiteral("$[ ]");
        m_frames.push_back(std::move(frame));
        return true;
    }
    if (dollar && c == u'{') {
        const Frame::Kind around = m_frames.back()->kind;
        auto frame = std::make_unique<Frame>(Frame::Kind::ParameterExpansion);
        frame->inDoubleQuotes = around != Frame::Kind::Commands && around != Frame::Kind::ParameterExpansion;
        m_frames.push_back(std::move(frame));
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
    if (m_insert && !frame->handedOver && !inHandOver) {
        insert = [parent = m_insert, inDoubleQuotes = frame->inDoubleQuotes](qsizetype position, const QString& text) {
            parent(position, inBackquotes(text, inDoubleQuotes));
        };
    }
    frame->text.reset(new CliShellText(m_depth, m_clearedBy, m_handOver, std::move(insert), m_judgement));
    m_frames.push_back(std::move(frame));
}

// A character reaches the nested shells of the frames at and below the one that read it: as
// what it is to the words of that frame (or of the quotes just inside it), or as written when
// it belongs to an expansion deeper inside their word.
void CliShellText::forward(size_t interpreting, bool quoteFrame, QChar c, const QString& logical)
{
    for (size_t j = 0; j <= interpreting && j < m_frames.size(); ++j) {
        Frame& frame = *m_frames[j];
        const bool commands = frame.kind == Frame::Kind::Commands;
        const bool own = j == interpreting || (j + 1 == interpreting && quoteFrame && commands);
        const QString text = own ? logical : QString(c);
        if (commands && j + 1 == interpreting && own) {
            frame.word += logical;
            if (c == u'$' || c == u'`')
                frame.wordLiteral = false;
        }
        if (commands && own && frame.inWord && !text.isEmpty())
            decideWord(frame, text.at(0));
        if (!frame.nested || text.isEmpty())
            continue;
        if (commands && !(frame.inWord && frame.wordKind == Frame::WordKind::Words && isScriptRole(frame.role)))
            continue;
        for (const QChar ch : text)
            frame.nested->feed(ch, m_position);
    }
}
