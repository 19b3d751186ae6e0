#pragma once

#include <QChar>
#include <QString>

#include <memory>
#include <vector>

// Follows a command line character by character the way one POSIX shell reads it, so that a
// placeholder can be written in the form its place needs: its quoting (single quotes, double
// quotes, backslashes), here-documents, $(( )), command substitutions and comments. A word that
// is itself shell code read by a further shell (the script after `sh -c`, `bash -c` and kin,
// the words of `eval`, the action of `trap`, a here-document read by a shell) is followed by a
// nested CliShellText, which writes the placeholders inside it: as references that shell
// resolves, escaped for the outer quoting, so that neither shell ever parses the value.
class CliShellText
{
public:
    // One placeholder: the environment variable holding its value.
    struct Placeholder
    {
        QString variable;
        QString value;
        // As the syntax writes it, for messages ("{cell}").
        QString written;
    };
    struct Written
    {
        QString text;
        // The nesting depth of the shell that resolves the reference (0: the outer shell).
        int depth = 0;
        // Why no form fits the place (a text in $(( )), in a quoted here-document); empty when
        // text can be used.
        QString refusal;
    };

    explicit CliShellText(int depth = 0);
    ~CliShellText();
    CliShellText(const CliShellText&) = delete;
    CliShellText& operator=(const CliShellText&) = delete;

    // The next character of the text.
    void feed(QChar c);
    // Whether a backslash just before escapes c here (an escaped brace starts no placeholder).
    bool escapes(QChar c);
    // The text to write for a placeholder at the current position; the placeholder stands for
    // part of a word.
    Written placeholder(const Placeholder& placeholder);
    // The end of the text.
    void finish();

private:
    struct Frame;
    struct HereDocument;
    enum class Place { Unquoted, SingleQuoted, DoubleQuoted, HereDocument, LiteralHereDocument, Arithmetic };

    void process(QChar c, QChar next);
    void processCommands(Frame& frame, QChar c, QChar next, QString& logical);
    bool processEscapes(Frame& frame, QChar c, QString& logical);
    bool processOperator(Frame& frame, QChar c, QChar next, QString& logical);
    void processExpanding(Frame& frame, QChar c, QChar next, QString& logical);
    bool openExpansion(QChar c, QChar next, bool dollar);
    void forward(size_t interpreting, bool quoteFrame, QChar c, const QString& logical);
    void startWord(Frame& frame);
    void endWord(Frame& frame);
    void classifyWord(Frame& frame);
    void endCommand(Frame& frame);
    void decideScriptWord(Frame& frame, QChar first);
    // A placeholder stands in the word being read: the word is no longer a literal, and when it
    // is a nested shell's script its frame is returned, which then writes the placeholder.
    Frame* placeholderInWord(Frame& frame);
    void endHereDocumentLine(Frame& frame);
    void startNextHereDocument();
    Written reference(const Placeholder& placeholder, Place place) const;
    QString inBackquotes(QString text) const;

    const int m_depth;
    std::vector<std::unique_ptr<Frame>> m_frames;
    // The character waiting for the one after it, which some decisions need ("$(" or "$((").
    QChar m_held;
    bool m_holding = false;
    // Characters already taken by a decision on the one before them.
    int m_skip = 0;
    // The last character was a backslash that escapes the next one.
    bool m_escaped = false;
    // The last character was a backslash that stands for itself (in double quotes).
    bool m_literalBackslash = false;
    // The last character was an unescaped "$".
    bool m_dollar = false;
};
