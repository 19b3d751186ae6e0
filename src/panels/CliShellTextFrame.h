#pragma once

// The frames CliShellText reads a text with, shared by its reading (CliShellText.cpp) and its
// writing of placeholders and hand-overs (CliShellTextPlaceholders.cpp).

#include "panels/CliShellText.h"

namespace cli_shell_text {

using Role = CliCommandWords::Role;
using Input = CliCommandWords::Input;

inline QString withBackslashBefore(const QString& text, QStringView specials)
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

// Text for the inside of backquotes, whose backslashes the shell takes before it reads the
// command (and, in double quotes, those before a double quote).
inline QString inBackquotes(const QString& text, bool inDoubleQuotes)
{
    return withBackslashBefore(text, inDoubleQuotes ? QStringView(u"\\`$\"") : QStringView(u"\\`$"));
}

inline bool isScriptRole(Role role)
{
    return role == Role::Script || role == Role::JoinedScript;
}

} // namespace cli_shell_text

struct CliShellText::HereDocument
{
    QString delimiter;
    bool literal = false; // the delimiter was quoted: no expansion in the body
    bool stripTabs = false;
    // Who reads the body: the data of a command, or the commands of a shell (a nested one, one
    // elsewhere, or one the command this reader does not know may be).
    cli_shell_text::Input reader = cli_shell_text::Input::Data;
    QString program;
    QString clearedBy;
};

struct CliShellText::Frame
{
    enum class Kind { Commands, SingleQuote, DoubleQuote, Arithmetic, HereDocument, Backquote };
    // What the word being read is to the parser: not known before its first character, a word
    // of the command, a here-document's delimiter, the target of a redirection.
    enum class WordKind { Undecided, Words, Delimiter, Redirection };

    explicit Frame(Kind kind, QChar closer = QChar())
        : kind(kind),
          closer(closer)
    {
    }

    Kind kind;
    QChar closer; // commands: ')' of $( ), none for the whole text
    int parens = 0;
    int braces = 0;

    // Commands: the word being read and the command it belongs to.
    bool inWord = false;
    bool comment = false;
    QString word;
    bool wordLiteral = true; // no expansion or placeholder in it
    bool wordQuoted = false; // a quote or a backslash in it (a quoted delimiter)
    WordKind wordKind = WordKind::Undecided;
    cli_shell_text::Role role = cli_shell_text::Role::Plain;
    CliCommandWords words;
    bool redirection = false;
    bool hereOperator = false; // "<<" was read; "-" or "<" may follow
    bool delimiter = false;    // the next word ends a here-document
    bool stripTabs = false;
    std::vector<CliShellText::HereDocument> pending;
    // The here-documents of the pipeline being read start here in pending.
    size_t pipelineStart = 0;
    bool pipeOpen = false; // a pipe was read, and no word since

    // The shell code read by a further shell: the current script word, the words of eval, or
    // a here-document's body.
    std::unique_ptr<CliShellText> nested;

    // HereDocument.
    CliShellText::HereDocument document;
    QString line;

    // Backquote: the reader of its text, and a backslash that may escape the next character.
    std::unique_ptr<CliShellText> text;
    bool inDoubleQuotes = false;
    bool backslash = false;
    qsizetype backslashPosition = 0;

    // A substitution that a nested shell's script holds: where it starts, the quoting around
    // it, and whether this reading hands it over.
    bool candidate = false;
    qsizetype start = 0;
    Place place = Place::Unquoted;
    bool handedOver = false;
};
