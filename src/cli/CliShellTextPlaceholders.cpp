#include "cli/CliShellText.h"

#include "cli/CliShellTextFrame.h"

#include <QRegularExpression>

using namespace cli_shell_text;

namespace {

// The text inside single quotes, each quote of it closed, escaped and opened again.
QString insideSingleQuotes(QString text)
{
    return text.replace(u'\'', QStringLiteral("'\\''"));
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

void CliShellText::markHandOver(Frame& opened, QChar opener, qsizetype start)
{
    const size_t top = m_frames.size() - 1;
    Frame& frame = *m_frames[top];
    // The word holding the substitution takes its role now, if it starts with it.
    Frame* word = frame.kind == Frame::Kind::DoubleQuote && top > 0 ? m_frames[top - 1].get() : &frame;
    if (word->kind == Frame::Kind::Commands && word->inWord)
        decideWord(*word, opener);
    const bool script = word->kind == Frame::Kind::Commands && word->inWord &&
                        word->wordKind == Frame::WordKind::Words && isScriptRole(word->role);
    if (script)
        opened.place = word == &frame ? Place::Unquoted : Place::DoubleQuoted;
    else if (frame.kind == Frame::Kind::HereDocument && frame.nested)
        opened.place = Place::HereDocument;
    else
        return;
    opened.candidate = true;
    opened.start = start;
    for (const auto& outer : m_frames) {
        if (outer->handedOver)
            return;
    }
    if (!m_handOver || m_handOver->pass != HandOver::Pass::Escape || !m_insert || !m_handOver->starts.count(start))
        return;
    opened.handedOver = true;
    insertBackslash(opened.place, opener, start);
    if (opener == u'$')
        insertBackslash(opened.place, u'(', m_position);
}

// The backslash before a character of a substitution handed over, so that the outer shell
// passes it on as it is.
void CliShellText::insertBackslash(Place place, QChar c, qsizetype position)
{
    bool needed = false;
    switch (place) {
    case Place::DoubleQuoted:
        needed = QStringView(u"\\$`\"").contains(c);
        break;
    case Place::HereDocument:
        needed = QStringView(u"\\$`").contains(c);
        break;
    default:
        // Outside quotes a backslash keeps anything but a line break as it is.
        if (c == u'\n')
            m_handOver->failed = true;
        needed = !c.isLetterOrNumber() && c != u'_';
        break;
    }
    if (needed)
        m_insert(position, QStringLiteral("\\"));
}

CliShellText::Frame* CliShellText::handOverRegion() const
{
    for (const auto& frame : m_frames) {
        if (frame->candidate)
            return frame.get();
    }
    return nullptr;
}

// Places whose reader no form can serve: a command line for another machine, a script attached
// to an option, a here-document read by a command not known to read data or on another
// descriptor, the inside of ${ } and of a process substitution, a here-document's delimiter.
// The word the placeholder stands in has taken its role.
CliRefusal CliShellText::refusalAt(const Placeholder& placeholder)
{
    CliRefusal refusal;
    refusal.placeholder = placeholder.written;
    refusal.variable = placeholder.variable;
    const auto refuseWith = [&refusal](CliRefusal::Reason reason, const QString& program,
                                       const QString& construct = QString()) {
        refusal.reason = reason;
        refusal.program = program;
        refusal.construct = construct;
        return refusal;
    };
    const size_t top = m_frames.size() - 1;
    for (size_t k = top + 1; k-- > 0;) {
        const Frame& frame = *m_frames[k];
        if (frame.kind == Frame::Kind::ParameterExpansion)
            return refuseWith(CliRefusal::Reason::Uncertain, QString(), QStringLiteral("${ }"));
        if (frame.kind == Frame::Kind::HereDocument) {
            const HereDocument& document = frame.document;
            if (!document.descriptor.isEmpty() && document.descriptor != QLatin1String("0"))
                return refuseWith(CliRefusal::Reason::Uncertain, QString(), document.descriptor + QStringLiteral("<<"));
            if (!document.compound.isEmpty())
                return refuseWith(CliRefusal::Reason::Uncertain, QString(), document.compound + QStringLiteral(" <<"));
            if (document.reader == Input::RemoteShell)
                return refuseWith(CliRefusal::Reason::RemoteShell, document.program);
            if (document.reader == Input::Unknown)
                return refuseWith(document.program.isEmpty() ? CliRefusal::Reason::NextLineReader
                                                             : CliRefusal::Reason::StandardInput,
                                  document.program);
            continue;
        }
        if (frame.kind != Frame::Kind::Commands)
            continue;
        if (!frame.construct.isEmpty())
            return refuseWith(CliRefusal::Reason::Uncertain, QString(), frame.construct);
        if (!frame.inWord)
            continue;
        if (frame.wordKind == Frame::WordKind::Delimiter)
            return refuseWith(CliRefusal::Reason::Uncertain, QString(), QStringLiteral("<<"));
        if (frame.wordKind != Frame::WordKind::Words)
            continue;
        if (frame.role == Role::Remote)
            return refuseWith(CliRefusal::Reason::RemoteShell, frame.words.program());
        if (frame.role == Role::Plain && frame.words.attachedRole(frame.word) == Role::Script)
            return refuseWith(CliRefusal::Reason::AttachedScript, frame.words.program());
    }
    return CliRefusal();
}

CliShellText::Written CliShellText::placeholder(const Placeholder& placeholder)
{
    escapes(u'{');
    if (!std::exchange(m_judgement->hasPlaceholder, true))
        m_judgement->first = placeholder;
    Written written;
    written.depth = m_depth;
    // A substitution in a nested script: the passes before handed it over; a reader that
    // cannot (in a script nested twice) refuses.
    if (const Frame* region = handOverRegion()) {
        if (!m_handOver || !m_insert) {
            CliRefusal refusal = refusalAt(placeholder);
            if (refusal.isEmpty())
                refusal.reason = CliRefusal::Reason::NestedSubstitution;
            refuse(placeholder, refusal);
            return written;
        }
        if (m_handOver->pass == HandOver::Pass::Find)
            m_handOver->starts.insert(region->start);
    }
    const size_t top = m_frames.size() - 1;
    Frame& frame = *m_frames[top];
    // The frame whose word (or body) is read by a nested shell, when the placeholder is in it.
    Frame* owner = nullptr;
    Place place = Place::Unquoted;
    QString construct;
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
        construct = frame.construct;
        break;
    case Frame::Kind::HereDocument:
        place = frame.document.literal ? Place::LiteralHereDocument : Place::HereDocument;
        frame.line += placeholder.written;
        if (frame.nested)
            owner = &frame;
        break;
    case Frame::Kind::Backquote:
    case Frame::Kind::ParameterExpansion:
        break;
    }
    const CliRefusal refusal = refusalAt(placeholder);
    if (!refusal.isEmpty()) {
        refuse(placeholder, refusal);
        return written;
    }
    if (frame.kind == Frame::Kind::Backquote) {
        written = frame.text->placeholder(placeholder);
        written.text = inBackquotes(written.text, frame.inDoubleQuotes);
    } else if (owner) {
        written = owner->nested->placeholder(placeholder);
        written.text = handedOn(written.text, place);
    } else {
        written = reference(placeholder, place, construct);
    }
    notePlaceholder(placeholder);
    m_escaped = m_literalBackslash = m_dollar = false;
    return written;
}

// A nested shell's text, written so that this shell hands it over unchanged.
QString CliShellText::handedOn(const QString& text, Place place) const
{
    const QString prefix = m_escaped || m_literalBackslash ? QStringLiteral("\\") : QString();
    switch (place) {
    case Place::Unquoted:
        return u'\'' + insideSingleQuotes(text) + u'\'';
    case Place::SingleQuoted:
        return insideSingleQuotes(text);
    case Place::DoubleQuoted:
        return prefix + withBackslashBefore(text, u"\\$`\"");
    case Place::HereDocument:
        return prefix + withBackslashBefore(text, u"\\$`");
    case Place::LiteralHereDocument:
    case Place::Arithmetic:
        break;
    }
    return text;
}

CliShellText::Written CliShellText::reference(const Placeholder& placeholder, Place place, const QString& construct)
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
            refuse(placeholder, CliRefusal::Reason::QuotedHereDocument, QString());
        break;
    case Place::Arithmetic:
        if (number)
            written.text = arithmeticNumber(placeholder.value);
        else
            refuse(placeholder, CliRefusal::Reason::Arithmetic, QString(), construct);
        break;
    }
    // A shell started without the environment would read the reference as empty.
    if (!m_clearedBy.isEmpty() && written.text.contains(reference))
        refuse(placeholder, CliRefusal::Reason::NoEnvironment, m_clearedBy);
    return written;
}
