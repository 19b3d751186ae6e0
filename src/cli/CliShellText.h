#pragma once

#include "cli/CliCommandWords.h"
#include "cli/CliRefusal.h"

#include <QChar>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// Follows a command line character by character the way one POSIX shell reads it, so that a
// placeholder can be written in the form its place needs: its quoting (single quotes, double
// quotes, backslashes), here-documents and here-strings, $(( )), (( )), ${ }, command and process
// substitutions, backquotes (whose text is read again once its backslashes are taken), case,
// [[ ]] and comments. A word that is shell code read by a further shell (what CliCommandWords
// finds: the script after sh -c, su -c, flock FILE -c, the words of eval and watch, …, a
// here-document read by a shell) is followed by a nested CliShellText, which writes the
// placeholders inside it as references that shell resolves, escaped for the outer quoting, so
// that neither shell ever parses the value.
//
// Where a value may go is decided by its place, not by a list of dangers: a value reaches a
// program as one whole word (never as the command's name, never as what the program runs, and
// only when it begins plainly, after "--" or where the program takes any word as data, so that
// it cannot read as an option or an operator), as a word a nested shell resolves itself, or in
// the text of a word only where the program is known to take that word as data (echo, grep's
// pattern, cat's files, …, the table of CliPrograms); the input of a program gets a value only
// when the program is known to read it as data; a program's environment gets it only under the
// program's own names (QUILLGRID_CELL, …), never in a variable the template assigns for a
// program. Every other place, and any construct this reader does not follow with certainty,
// refuses.
class CliShellText
{
public:
    // One placeholder: the environment variable holding its value.
    struct Placeholder
    {
        QString variable;
        QString value;
        // As the syntax writes it, for messages ("{cell}"), and where it stands in the syntax.
        QString written;
        qsizetype position = 0;
    };
    struct Written
    {
        QString text;
        // The nesting depth of the shell that resolves the reference (0: the outer shell).
        int depth = 0;
    };
    // A command substitution in the script of a nested shell runs in the outer shell, which
    // would paste its output into that script. Such substitutions that hold a placeholder are
    // handed to the nested shell: a first reading finds where they start, a second one
    // escapes every character of theirs for the quoting around them (so that the outer shell
    // passes them on as text), and the escaped syntax is read once more.
    struct HandOver
    {
        enum class Pass { Find, Escape };
        Pass pass = Pass::Find;
        // Find: the positions in the syntax of the "$" or "`" opening such substitutions.
        std::set<qsizetype> starts;
        // Escape: the text to insert before the characters at these positions.
        std::map<qsizetype, QString> insertions;
        // A substitution that cannot be passed on as text (a line break outside quotes).
        bool failed = false;
    };

    // The outer shell; handOver (may be null) is the pass this reading serves.
    explicit CliShellText(HandOver* handOver = nullptr);
    ~CliShellText();
    CliShellText(const CliShellText&) = delete;
    CliShellText& operator=(const CliShellText&) = delete;

    // The next character of the text, at position in the syntax.
    void feed(QChar c, qsizetype position);
    // Whether a backslash just before escapes c here (an escaped brace starts no placeholder).
    bool escapes(QChar c);
    // The text to write for a placeholder at the current position; the placeholder stands for
    // part of a word.
    Written placeholder(const Placeholder& placeholder);
    // The end of the text.
    void finish();
    // Why the text must not run, for the placeholder first in the syntax that no place takes
    // safely; empty when every one is placed safely. Read after finish().
    CliRefusal refusal() const;

private:
    struct Frame;
    struct HereDocument;
    struct Use;
    struct Judgement;
    enum class Place { Unquoted, SingleQuoted, DoubleQuoted, HereDocument, LiteralHereDocument, Arithmetic };
    using Insert = std::function<void(qsizetype, const QString&)>;

    // A shell nested at depth, started without the environment by clearedBy (when not empty);
    // the text of a backquote substitution is read by a reader at its shell's own depth.
    CliShellText(int depth, QString clearedBy, HandOver* handOver, Insert insert, std::shared_ptr<Judgement> judgement);
    std::unique_ptr<CliShellText> nestedShell(const QString& clearedBy) const;
    std::unique_ptr<Frame> commandsFrame(QChar closer, const QString& construct = QString());
    static QString unclosed(const Frame& frame);

    void process(QChar c, QChar next, qsizetype position);
    void processCommands(Frame& frame, QChar c, QChar next, QString& logical);
    bool processEscapes(Frame& frame, QChar c, QString& logical);
    bool processOperator(Frame& frame, QChar c, QChar next, QString& logical);
    void processParenthesis(Frame& frame, QChar next);
    bool processCase(Frame& frame, QChar c, QChar next);
    bool processRedirection(Frame& frame, QChar c, QChar next);
    void processExpanding(Frame& frame, QChar c, QChar next, QString& logical);
    void processEnclosed(Frame& frame, QChar c, QChar next, QString& logical);
    void processBackquote(Frame& frame, QChar c);
    bool openExpansion(QChar c, QChar next, bool dollar);
    void openBackquote();
    // A substitution opens at start: marks it when a nested shell's script holds it, and
    // escapes its opening characters when this reading hands it over.
    void markHandOver(Frame& opened, QChar opener, qsizetype start);
    void insertBackslash(Place place, QChar c, qsizetype position);
    void forward(size_t interpreting, bool quoteFrame, QChar c, const QString& logical);
    void startWord(Frame& frame);
    void endWord(Frame& frame);
    void addWord(Frame& frame);
    // The words of a case before its commands (the word, "in", the patterns): data, read here.
    bool addCaseWord(Frame& frame);
    void endCommand(Frame& frame, bool pipe = false);
    // The command closes a compound command: its redirections reach the commands inside.
    void closeCompound(Frame& frame, const QString& closer);
    // A list ends the pipeline (";", "&", "&&", "||") unless it stands in a group.
    void endPipeline(Frame& frame);
    void decideWord(Frame& frame, QChar first);
    // A placeholder stands in the word being read: the word is no longer a literal, and when it
    // is a nested shell's script its frame is returned, which then writes the placeholder.
    Frame* placeholderInWord(Frame& frame);
    // The outermost substitution of this reader that a nested shell's script holds.
    Frame* handOverRegion() const;
    CliRefusal refusalAt(const Placeholder& placeholder);
    void endHereDocumentLine(Frame& frame);
    void startNextHereDocument();
    Written reference(const Placeholder& placeholder, Place place, const QString& construct);
    QString handedOn(const QString& text, Place place) const;

    // Placements (CliShellTextPlacement.cpp): a placeholder is noted on the word that holds it,
    // or whose text a substitution holding it gives, and judged once that word's place is known;
    // test operands and what reaches a pipe when the command has ended.
    void notePlaceholder(const Placeholder& placeholder);
    void judgeWord(Frame& frame, CliCommandWords::Place place, bool optionsEnded, bool doubleBracket);
    void judgeCommand(Frame& frame);
    void judgeShellVariable(const Placeholder& placeholder, const QString& name);
    // The script exported name: the values assigned to it before reach the programs.
    void exported(const QString& name);
    void refuseEnvironment(const Placeholder& placeholder, const QString& name);
    void refuse(const Placeholder& placeholder, CliRefusal refusal);
    void refuse(const Placeholder& placeholder, CliRefusal::Reason reason, const QString& program,
                const QString& construct = QString());

    const int m_depth;
    // The program that started this shell without the environment; empty when it has it.
    const QString m_clearedBy;
    HandOver* const m_handOver;
    // Records an insertion before a character of the syntax; empty where nothing can be
    // inserted (in a nested shell's script).
    const Insert m_insert;
    // Shared by the reader of the whole text and every reader nested in it.
    const std::shared_ptr<Judgement> m_judgement;
    std::vector<std::unique_ptr<Frame>> m_frames;
    // The names the text defines as functions.
    QSet<QString> m_functions;
    // The character waiting for the one after it, which some decisions need ("$(" or "$((").
    QChar m_held;
    qsizetype m_heldPosition = 0;
    bool m_holding = false;
    // Characters already taken by a decision on the one before them.
    int m_skip = 0;
    // The last character was a backslash that escapes the next one.
    bool m_escaped = false;
    // The last character was a backslash that stands for itself (in double quotes).
    bool m_literalBackslash = false;
    // The last character was an unescaped "$", at this position.
    bool m_dollar = false;
    qsizetype m_dollarPosition = 0;
    // The position of the character being read.
    qsizetype m_position = 0;
};
