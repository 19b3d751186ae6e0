#include "panels/CliShellText.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

// Programs that run their -c operand, or the commands they read, as shell code.
bool isShellName(const QString& word)
{
    static const QStringList shells = {QStringLiteral("sh"),   QStringLiteral("bash"),  QStringLiteral("dash"),
                                       QStringLiteral("zsh"),  QStringLiteral("ksh"),   QStringLiteral("ksh93"),
                                       QStringLiteral("mksh"), QStringLiteral("pdksh"), QStringLiteral("ash"),
                                       QStringLiteral("yash"), QStringLiteral("posh"),  QStringLiteral("rbash")};
    return shells.contains(word.mid(word.lastIndexOf(u'/') + 1));
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The text inside single quotes, each quote of it closed, escaped and opened again.
QString insideSingleQuotes(QString text)
{
    return text.replace(u'\'', QStringLiteral("'\\''"));
}

QString withBackslashBefore(const QString& text, QStringView specials)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (specials.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

bool isWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    return number.match(text).hasMatch();
}

// A whole number as $(( )) reads it: no leading zeros (which would make it octal) and a
// negative one in parentheses, so that no "-" meets another operator.
QString arithmeticNumber(const QString& text)
{
    const bool negative = text.startsWith(u'-');
    QString digits = text.mid(negative ? 1 : 0);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return negative && digits != QLatin1String("0") ? QStringLiteral("(-%1)").arg(digits) : digits;
}

} // namespace

struct CliShellText::HereDocument
{
    QString delimiter;
    bool literal = false; // the delimiter was quoted: no expansion in the body
    bool stripTabs = false;
    bool readByShell = false; // the body is the script of the shell that reads it
};

struct CliShellText::Frame
{
    enum class Kind { Commands, SingleQuote, DoubleQuote, Arithmetic, HereDocument };
    // What the word being read is to its command.
    enum class Role { Plain, Script, MaybeScript, Delimiter, Redirection };

    explicit Frame(Kind kind, QChar closer = QChar())
        : kind(kind),
          closer(closer)
    {
    }

    // The simple command being read.
    struct Command
    {
        bool shell = false;      // a shell's name was among its words
        bool scriptFlag = false; // ... with -c: its next operand is shell code
        bool readsInput = false; // ... with -s: its operands are arguments
        bool shellDone = false;  // ... and its script or script file was given
        int optionArguments = 0; // words still taken by options such as -o
        bool eval = false;       // every later word is shell code
        bool trap = false;       // the next operand is shell code
        bool redirection = false;
        bool hereOperator = false; // "<<" was read; "-" or "<" may follow
        bool delimiter = false;    // the next word ends a here-document
        bool stripTabs = false;
        bool readByShell = false;
    };

    Kind kind;
    QChar closer; // commands: ')' of $( ), '`' of backquotes, none for the whole text
    int parens = 0;

    // Commands: the word being read.
    bool inWord = false;
    bool comment = false;
    QString word;
    bool wordLiteral = true; // no expansion or placeholder in it
    bool wordQuoted = false; // a quote or a backslash in it (a quoted delimiter)
    Role role = Role::Plain;
    Command command;
    std::vector<CliShellText::HereDocument> pending;

    // The shell code read by a further shell: the current script word, the words of eval, or
    // a here-document's body.
    std::unique_ptr<CliShellText> nested;

    // HereDocument.
    CliShellText::HereDocument document;
    QString line;
};

CliShellText::CliShellText(int depth)
    : m_depth(depth)
{
    m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Commands));
}

CliShellText::~CliShellText() = default;

void CliShellText::feed(QChar c)
{
    if (m_holding)
        process(m_held, c);
    m_held = c;
    m_holding = true;
}

bool CliShellText::escapes(QChar c)
{
    if (m_holding) {
        m_holding = false;
        process(m_held, c);
    }
    const Frame& top = *m_frames.back();
    return top.kind == Frame::Kind::Commands && !top.comment && m_escaped;
}

void CliShellText::finish()
{
    if (m_holding) {
        m_holding = false;
        process(m_held, QChar());
    }
    // The last line of a here-document may end the text without a line break.
    if (m_frames.back()->kind == Frame::Kind::HereDocument)
        endHereDocumentLine(*m_frames.back());
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
        if ((*it)->nested)
            (*it)->nested->finish();
    }
}

void CliShellText::process(QChar c, QChar next)
{
    const size_t top = m_frames.size() - 1;
    const Frame::Kind kind = m_frames[top]->kind;
    // The character as a shell reading this text's words sees it: quotes and escaping
    // backslashes removed.
    QString logical(c);
    if (m_skip > 0)
        --m_skip;
    else if (kind == Frame::Kind::Commands)
        processCommands(*m_frames[top], c, next, logical);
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
        if (frame.closer == u'`') {
            endCommand(frame);
            m_frames.pop_back();
            return;
        }
        startWord(frame);
        frame.wordLiteral = false;
        openExpansion(c, next, false);
        return;
    case u'$':
        startWord(frame);
        frame.wordLiteral = false;
        frame.word += c;
        m_dollar = true;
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
    Frame::Command& command = frame.command;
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
    if (std::exchange(command.hereOperator, false)) {
        if (c == u'<') { // a here-string: a plain word follows
            command.redirection = true;
            return true;
        }
        command.delimiter = true;
        command.readByShell = command.shell && !command.scriptFlag && (!command.shellDone || command.readsInput);
        if (c == u'-') {
            command.stripTabs = true;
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
        if (frame.parens > 0)
            --frame.parens;
        else if (frame.closer == u')')
            m_frames.pop_back();
        return true;
    case u';':
    case u'&':
    case u'|':
        endCommand(frame);
        return true;
    case u'\n':
        endCommand(frame);
        startNextHereDocument();
        return true;
    case u'<':
    case u'>':
        endWord(frame);
        if (c == u'<' && next == u'<') {
            frame.command.hereOperator = true;
            m_skip = 1;
        } else {
            frame.command.redirection = true;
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

bool CliShellText::openExpansion(QChar c, QChar next, bool dollar)
{
    if (dollar && c == u'(') {
        if (next == u'(') {
            m_skip = 1;
            m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Arithmetic));
        } else {
            m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Commands, u')'));
        }
        return true;
    }
    if (c == u'`') {
        m_frames.push_back(std::make_unique<Frame>(Frame::Kind::Commands, u'`'));
        return true;
    }
    return false;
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
            decideScriptWord(frame, text.at(0));
        if (!frame.nested || text.isEmpty())
            continue;
        if (commands && !(frame.inWord && frame.role == Frame::Role::Script))
            continue;
        for (const QChar ch : text)
            frame.nested->feed(ch);
    }
}

void CliShellText::startWord(Frame& frame)
{
    if (frame.inWord)
        return;
    const Frame::Command& command = frame.command;
    frame.inWord = true;
    frame.word.clear();
    frame.wordLiteral = true;
    frame.wordQuoted = false;
    if (command.delimiter) {
        frame.role = Frame::Role::Delimiter;
    } else if (command.redirection) {
        frame.role = Frame::Role::Redirection;
    } else if (command.eval) {
        frame.role = Frame::Role::Script;
        if (!frame.nested)
            frame.nested = std::make_unique<CliShellText>(m_depth + 1);
    } else if (command.trap ||
               (command.shell && command.scriptFlag && !command.shellDone && command.optionArguments == 0)) {
        frame.role = Frame::Role::MaybeScript;
    } else {
        frame.role = Frame::Role::Plain;
    }
}

// An operand where shell code may stand is shell code unless it starts like an option.
void CliShellText::decideScriptWord(Frame& frame, QChar first)
{
    if (frame.role != Frame::Role::MaybeScript)
        return;
    if (first == u'-' || first == u'+') {
        frame.role = Frame::Role::Plain;
        return;
    }
    frame.role = Frame::Role::Script;
    frame.nested = std::make_unique<CliShellText>(m_depth + 1);
}

CliShellText::Frame* CliShellText::placeholderInWord(Frame& frame)
{
    decideScriptWord(frame, u'{');
    frame.wordLiteral = false;
    return frame.role == Frame::Role::Script ? &frame : nullptr;
}

void CliShellText::endWord(Frame& frame)
{
    if (!frame.inWord)
        return;
    frame.inWord = false;
    Frame::Command& command = frame.command;
    switch (frame.role) {
    case Frame::Role::Delimiter:
        frame.pending.push_back({frame.word, frame.wordQuoted, command.stripTabs, command.readByShell});
        command.delimiter = command.stripTabs = command.readByShell = false;
        break;
    case Frame::Role::Redirection:
        command.redirection = false;
        break;
    case Frame::Role::Script:
    case Frame::Role::MaybeScript:
        if (command.eval) {
            // eval joins its words with blanks.
            frame.nested->feed(u' ');
            break;
        }
        if (frame.nested) {
            frame.nested->finish();
            frame.nested.reset();
        }
        if (std::exchange(command.trap, false))
            break;
        command.shellDone = true;
        break;
    case Frame::Role::Plain:
        classifyWord(frame);
        break;
    }
}

void CliShellText::classifyWord(Frame& frame)
{
    Frame::Command& command = frame.command;
    const QString& word = frame.word;
    if (command.optionArguments > 0) {
        --command.optionArguments;
        return;
    }
    if (command.shell && !command.shellDone) {
        if (frame.wordLiteral && word.size() > 1 && (word.startsWith(u'-') || word.startsWith(u'+'))) {
            if (word.startsWith(QLatin1String("--"))) {
                if (word == QLatin1String("--rcfile") || word == QLatin1String("--init-file"))
                    ++command.optionArguments;
                return;
            }
            for (const QChar flag : QStringView(word).mid(1)) {
                if (flag == u'c')
                    command.scriptFlag = true;
                else if (flag == u's')
                    command.readsInput = true;
                else if (flag == u'o' || flag == u'O')
                    ++command.optionArguments;
            }
            return;
        }
        // The first operand of a shell without -c names its script (or, with -s, is its
        // first argument).
        if (!command.readsInput) {
            command.shellDone = true;
            return;
        }
    }
    if (!frame.wordLiteral)
        return;
    if (isShellName(word)) {
        command.shell = true;
        command.scriptFlag = command.readsInput = command.shellDone = false;
        command.optionArguments = 0;
    } else if (word == QLatin1String("eval")) {
        command.eval = true;
    } else if (word == QLatin1String("trap")) {
        command.trap = true;
    }
}

void CliShellText::endCommand(Frame& frame)
{
    endWord(frame);
    if (frame.nested) {
        frame.nested->finish();
        frame.nested.reset();
    }
    frame.command = Frame::Command();
}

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
    commands.pending.erase(commands.pending.begin());
    if (body->document.readByShell)
        body->nested = std::make_unique<CliShellText>(m_depth + 1);
    m_frames.push_back(std::move(body));
}

CliShellText::Written CliShellText::placeholder(const Placeholder& placeholder)
{
    escapes(u'{');
    const size_t top = m_frames.size() - 1;
    Frame& frame = *m_frames[top];
    // The frame whose word (or body) is read by a nested shell, when the placeholder is in it.
    Frame* owner = nullptr;
    Place place = Place::Unquoted;
    switch (frame.kind) {
    case Frame::Kind::Commands:
        if (!frame.comment) {
            startWord(frame);
            owner = placeholderInWord(frame);
        }
        break;
    case Frame::Kind::SingleQuote:
    case Frame::Kind::DoubleQuote:
        place = frame.kind == Frame::Kind::SingleQuote ? Place::SingleQuoted : Place::DoubleQuoted;
        if (top > 0 && m_frames[top - 1]->kind == Frame::Kind::Commands)
            owner = placeholderInWord(*m_frames[top - 1]);
        break;
    case Frame::Kind::Arithmetic:
        place = Place::Arithmetic;
        break;
    case Frame::Kind::HereDocument:
        place = frame.document.literal ? Place::LiteralHereDocument : Place::HereDocument;
        frame.line += placeholder.written;
        if (frame.nested)
            owner = &frame;
        break;
    }
    Written written;
    if (owner) {
        written = owner->nested->placeholder(placeholder);
        // The nested shell's text, written so that this shell hands it over unchanged.
        const QString prefix = m_escaped || m_literalBackslash ? QStringLiteral("\\") : QString();
        switch (place) {
        case Place::Unquoted:
            written.text = u'\'' + insideSingleQuotes(written.text) + u'\'';
            break;
        case Place::SingleQuoted:
            written.text = insideSingleQuotes(written.text);
            break;
        case Place::DoubleQuoted:
            written.text = prefix + withBackslashBefore(written.text, u"\\$`\"");
            break;
        case Place::HereDocument:
            written.text = prefix + withBackslashBefore(written.text, u"\\$`");
            break;
        case Place::LiteralHereDocument:
        case Place::Arithmetic:
            break;
        }
    } else {
        written = reference(placeholder, place);
    }
    written.text = inBackquotes(written.text);
    m_escaped = m_literalBackslash = m_dollar = false;
    return written;
}

CliShellText::Written CliShellText::reference(const Placeholder& placeholder, Place place) const
{
    const QString reference = QStringLiteral("${%1}").arg(placeholder.variable);
    // A backslash just before stands for itself, not for an escape of what is written here.
    const QString prefix = m_escaped || m_literalBackslash ? QStringLiteral("\\") : QString();
    const bool number = isWholeNumber(placeholder.value);
    Written written;
    written.depth = m_depth;
    switch (place) {
    case Place::Unquoted:
        written.text = prefix + u'"' + reference + u'"';
        break;
    case Place::SingleQuoted:
        // Close the quotes, the quoted reference, open them again.
        written.text = QStringLiteral("'\"") + reference + QStringLiteral("\"'");
        break;
    case Place::DoubleQuoted:
        written.text = prefix + reference;
        break;
    case Place::HereDocument:
        written.text = number ? placeholder.value : prefix + reference;
        break;
    case Place::LiteralHereDocument:
        if (number)
            written.text = placeholder.value;
        else
            written.refusal = QStringLiteral("%1 cannot stand in a here-document with a quoted delimiter, where it "
                                             "would stay unexpanded; write the delimiter without quotes.")
                                  .arg(placeholder.written);
        break;
    case Place::Arithmetic:
        if (number)
            written.text = arithmeticNumber(placeholder.value);
        else
            written.refusal =
                QStringLiteral("%1 is not a whole number, so it cannot stand in $(( )).").arg(placeholder.written);
        break;
    }
    return written;
}

// Inside backquotes the shell takes one level of backslashes before it reads the command.
QString CliShellText::inBackquotes(QString text) const
{
    for (const auto& frame : m_frames) {
        if (frame->kind == Frame::Kind::Commands && frame->closer == u'`')
            text = withBackslashBefore(text, u"\\`");
    }
    return text;
}
