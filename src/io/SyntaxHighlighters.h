#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QVector>

class SyntaxStyle;

// A highlighter that takes its formats from a style scheme by style name. Changing the scheme
// does not re-highlight; the editor does.
class StyleSyntaxHighlighter : public QSyntaxHighlighter
{
public:
    explicit StyleSyntaxHighlighter(QObject* parent = nullptr);

    void setStyleScheme(SyntaxStyle* scheme) { m_styleScheme = scheme; }
    SyntaxStyle* styleScheme() const { return m_styleScheme; }

protected:
    // Sets the scheme's format of the style on the range.
    void setStyle(qsizetype start, qsizetype length, const QString& style);

private:
    SyntaxStyle* m_styleScheme = nullptr;
};

struct HighlightingRule
{
    QRegularExpression pattern;
    QString formatName;
};

// JSON: literals and the quoted names of members as "Keyword", numbers as "Number", strings as
// "String".
class JSONHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit JSONHighlighter(QObject* parent = nullptr);

    // The ranges of ("[^\r\n:]+?")\s*: as successive matches (start and length of the whole
    // match and of the quoted name), found in one pass over the text.
    struct MemberName
    {
        qsizetype start;
        qsizetype length;
        qsizetype nameLength;
    };
    static QVector<MemberName> memberNames(QStringView text);

protected:
    void highlightBlock(const QString& text) override;

private:
    QVector<HighlightingRule> m_rules;
};

// XML: element names and tag punctuation as "Keyword", attribute names as "Text", quoted values
// as "String", comments (also over several lines) as "Comment".
class XMLHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit XMLHighlighter(QObject* parent = nullptr);

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightAll(const QString& text, const QRegularExpression& pattern, const QString& style);

    QVector<QRegularExpression> m_tokenPatterns;
    QRegularExpression m_elementPattern;
    QRegularExpression m_attributePattern;
    QRegularExpression m_valuePattern;
    QRegularExpression m_commentStartPattern;
    QRegularExpression m_commentEndPattern;
};
