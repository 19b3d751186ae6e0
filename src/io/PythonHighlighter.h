#pragma once

#include "io/SyntaxHighlighters.h"

#include <QCompleter>
#include <QMap>
#include <QObject>
#include <QStringList>

class QIODevice;

// A keyword list: "section" elements, each naming the style of its "name" elements' words.
class Language : public QObject
{
    Q_OBJECT

public:
    Language(QIODevice* device, QObject* parent = nullptr);

    bool readList(QIODevice* device);
    bool hasLoaded() const { return m_loaded; }
    QStringList sectionNames() const { return m_sections.keys(); }
    QStringList wordsOf(const QString& section) const { return m_sections.value(section); }

private:
    bool m_loaded = false;
    QMap<QString, QStringList> m_sections;
};

struct BlockHighlightingRule
{
    QRegularExpression startPattern;
    QRegularExpression endPattern;
    QString formatName;
};

// Python: the words of ":/languages/python.xml" by their sections, numbers, strings, comments,
// calls ("Type" on the dotted name, "Function" on the last part) and triple-quoted strings over
// several lines.
class PythonHighlighter : public StyleSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit PythonHighlighter(QObject* parent = nullptr);

protected:
    void highlightBlock(const QString& text) override;

private:
    QVector<HighlightingRule> m_rules;
    QVector<BlockHighlightingRule> m_blockRules;
    QRegularExpression m_importPattern;
    QRegularExpression m_callPattern;
    QRegularExpression m_declarationPattern;
};

// Completes the words of ":/languages/python.xml".
class PythonCompleter : public QCompleter
{
    Q_OBJECT

public:
    explicit PythonCompleter(QObject* parent = nullptr);
};
