#pragma once

// The frames CliShellText reads a text with, shared by its reading of characters
// (CliShellText.cpp) and of words and commands (CliShellTextWords.cpp), its writing of
// placeholders and hand-overs (CliShellTextPlaceholders.cpp) and its judgement of placements
// (CliShellTextPlacement.cpp).

#include "cli/CliShellText.h"

#include <QRegularExpression>

namespace cli_shell_text {

using Role = CliCommandWords::Role;
using Input = CliCommandWords::Input;
using WordPlace = CliCommandWords::Place;

// Stands in a word's text for a placeholder, so that its place in the word is known.
constexpr QChar kPlaceholderMark = QChar(0xE000);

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

inline bool isWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    return number.match(text).hasMatch();
}

inline bool isScriptRole(Role role)
{
    return role == Role::Script || role == Role::JoinedScript;
}

} // namespace cli_shell_text

// A placeholder noted on a word: at offset in the word's text, or (derived) giving part of it
// through a substitution whose output lands there.
struct CliShellText::Use
{
    Placeholder placeholder;
    qsizetype offset = 0;
    bool derived = false;
};

// The placements refused so far, the first in the syntax kept; and a construct that makes the
// whole text uncertain.
struct CliShellText::Judgement
{
    CliRefusal refusal;
    qsizetype position = -1;
    QString uncertain;
    bool hasPlaceholder = false;
    Placeholder first;
    // The names the script exports, and the placeholders assigned to variables only the shell
    // reads so far, by name: exporting one later hands them to the programs.
    CliExports exports;
    std::map<QString, std::vector<Placeholder>> shellVariables;
};

struct CliShellText::HereDocument
{
    QString delimiter;
    bool literal = false; // the delimiter was quoted: no expansion in the body
    bool stripTabs = false;
    // The descriptor it is given on, as written before "<<" (empty: the standard input), and the
    // end of the compound command it is given to ("done", "}"), whose commands read it.
    QString descriptor;
    QString compound;
    // Who reads the body: the data of a command, or the commands of a shell (a nested one, one
    // elsewhere, or one the command this reader does not know may be).
    cli_shell_text::Input reader = cli_shell_text::Input::Data;
    // The command given it is a shell, which runs the body and may write its values out.
    bool shellRuns = false;
    QString program;
    QString clearedBy;
};

struct CliShellText::Frame
{
    enum class Kind { Commands, SingleQuote, DoubleQuote, Arithmetic, HereDocument, Backquote, ParameterExpansion };
    // What the word being read is to the parser: not known before its first character, a word
    // of the command, a here-document's delimiter, the target of a redirection, a here-string.
    enum class WordKind { Undecided, Words, Delimiter, Redirection, HereString };
    // Where a case stands: before its word, before "in", in the patterns of a clause, in its
    // commands.
    enum class CaseState { Word, In, Patterns, Commands };

    explicit Frame(Kind kind, QChar closer = QChar())
        : kind(kind),
          closer(closer)
    {
    }

    Kind kind;
    // Commands: ')' of $( ) and <( ), none for the whole text; Arithmetic: ')' or ']'.
    QChar closer;
    // Arithmetic, and Commands of a process substitution: the construct, for messages.
    QString construct;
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
    bool inputRedirection = false; // "<" or "<>": the word names the file the command reads
    // The operator of a redirection that duplicates a descriptor (">&", "<&").
    QString duplicating;
    bool hereOperator = false; // "<<" was read; "-" or "<" may follow
    bool hereString = false;   // "<<<" was read
    bool delimiter = false;    // the next word ends a here-document
    bool stripTabs = false;
    // The descriptor written before the redirection being read ("3" in 3<<EOF).
    QString descriptor;
    std::vector<CliShellText::HereDocument> pending;
    // The here-documents of the pipeline being read start here in pending.
    size_t pipelineStart = 0;
    bool pipeOpen = false; // a pipe was read, and no word since
    std::vector<CaseState> cases;
    bool casePattern = false; // a pattern of the clause was read
    // if, while, until, for and select not yet closed: a list in them ends no pipeline.
    int compounds = 0;
    // The here-documents of the command being read start here in pending.
    size_t commandStart = 0;
    // The command writes into a process substitution (>( )), whose commands this reader passed.
    bool outputSubstitution = false;
    // The here-documents given to the compound command that just closed start here in pending.
    size_t compoundStart = 0;

    // Placements: the placeholders of the word being read; of the command's here-strings, its
    // test operands (with whether a leading "-" would read as an operator) and all its words;
    // those it writes to its output.
    std::vector<CliShellText::Use> wordUses;
    std::vector<CliShellText::Use> hereStringUses;
    std::vector<std::pair<CliShellText::Use, qsizetype>> testUses;
    // The files named for the command's standard input.
    std::vector<CliShellText::Use> inputFileUses;
    // Assignments before the command's name, with their variables.
    std::vector<std::pair<CliShellText::Use, QString>> prefixUses;
    std::vector<CliShellText::Use> commandUses;
    std::vector<CliShellText::Use> echoUses;
    // Those of the scripts the command hands to a nested shell, which may write them out.
    std::vector<CliShellText::Use> scriptUses;
    // The pipeline: the placeholders of its commands so far, those written into the pipe, and
    // whether a pipe was read (the commands after it read what came before).
    std::vector<CliShellText::Use> upstream;
    std::vector<CliShellText::Use> flowing;
    bool downstream = false;

    // The shell code read by a further shell: the current script word, the words of eval, or
    // a here-document's body.
    std::unique_ptr<CliShellText> nested;

    // HereDocument.
    CliShellText::HereDocument document;
    QString line;

    // Backquote: the reader of its text, and a backslash that may escape the next character.
    // ParameterExpansion: whether it stands in double quotes.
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
