/*
 * Loads Python's word list from an XML resource and uses it twice: as styling rules for an editor
 * and as completions. Both constructors read the list through pythonLanguage, copy what they need
 * and let the Language go. Highlighting paints in layers, each later rule over the earlier ones,
 * so the order in which rules are added decides which style shows. Triple-quoted strings cross
 * lines through the block state that Qt keeps for each line.
 */
#include "io/PythonHighlighter.h"

#include "io/IoResources.h"

#include <QFile>
#include <QStringListModel>
#include <QXmlStreamReader>

Language::Language(QIODevice* device, QObject* parent)
    : QObject(parent)
{
    readList(device);
}

// Words gather until the next section starts, and the last section is stored after the loop. A
// section name met again with words replaces the earlier ones, and a section without words isn't
// stored.
bool Language::readList(QIODevice* device)
{
    if (!device)
        return false;
    QXmlStreamReader reader(device);
    QString section;
    QStringList words;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("section")) {
            if (!words.isEmpty()) {
                m_sections[section] = words;
                words.clear();
            }
            section = reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("name")) {
            words << reader.readElementText();
        }
    }
    if (!words.isEmpty())
        m_sections[section] = words;
    // After a reading error the sections already stored stay, but the list doesn't count as
    // loaded.
    m_loaded = !reader.hasError();
    return m_loaded;
}

namespace {

std::unique_ptr<Language> pythonLanguage()
{
    initIoResources();
    QFile file(QStringLiteral(":/languages/python.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto language = std::make_unique<Language>(&file);
    if (!language->hasLoaded())
        return nullptr;
    return language;
}

} // namespace

PythonHighlighter::PythonHighlighter(QObject* parent)
    : StyleSyntaxHighlighter(parent),
      m_importPattern(QStringLiteral("import \\w+")),
      m_callPattern(QStringLiteral("\\b([A-Za-z0-9_]+(?:\\.))*([A-Za-z0-9_]+)(?=\\()")),
      m_declarationPattern(QStringLiteral("\\b([A-Za-z0-9_]+)\\s+[A-Za-z]{1}[A-Za-z0-9_]+\\s*[;=]"))
{
    const std::unique_ptr<Language> language = pythonLanguage();
    // Without the list no rules are added, and highlightBlock styles calls only.
    if (!language)
        return;
    // Sections come in the map's key order, so a word listed in two takes the style of the later
    // name.
    for (const QString& section : language->sectionNames())
        for (const QString& word : language->wordsOf(section))
            m_rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)), section});
    m_rules.append({QRegularExpression(QStringLiteral("\\b(0b|0x){0,1}[\\d.']+\\b")), QStringLiteral("Number")});
    m_rules.append({QRegularExpression(QStringLiteral("\"[^\\n\"]*\"")), QStringLiteral("String")});
    m_rules.append({QRegularExpression(QStringLiteral("'[^\\n\"]*'")), QStringLiteral("String")});
    m_rules.append({QRegularExpression(QStringLiteral("#[^\\n]*")), QStringLiteral("Comment")});
    m_blockRules.append({QRegularExpression(QStringLiteral("(''')")), QRegularExpression(QStringLiteral("(''')")),
                         QStringLiteral("String")});
    m_blockRules.append({QRegularExpression(QStringLiteral("(\"\"\")")), QRegularExpression(QStringLiteral("(\"\"\")")),
                         QStringLiteral("String")});
}

void PythonHighlighter::highlightBlock(const QString& text)
{
    QRegularExpressionMatchIterator calls = m_callPattern.globalMatch(text);
    while (calls.hasNext()) {
        const QRegularExpressionMatch m = calls.next();
        // For "os.path.join(" the whole "os.path.join" gets Type first, then group 2, the 4
        // characters from 8, is repainted as Function.
        setStyle(m.capturedStart(), m.capturedLength(), QStringLiteral("Type"));
        setStyle(m.capturedStart(2), m.capturedLength(2), QStringLiteral("Function"));
    }
    for (const HighlightingRule& rule : m_rules) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            setStyle(m.capturedStart(), m.capturedLength(), rule.formatName);
        }
    }

    // State 0 means no string is open at the line's end; k + 1 means block rule k is, so 1 stands
    // for ''' and 2 for """.
    setCurrentBlockState(0);
    int ruleIndex = -1;
    qsizetype start = 0;
    const int previous = previousBlockState();
    // A string left open above goes on from column 0; the first line's previous state is -1 and
    // fails this test.
    if (previous >= 1 && previous <= m_blockRules.size()) {
        ruleIndex = previous - 1;
    } else {
        for (int k = 0; k < m_blockRules.size(); ++k) {
            const qsizetype at = m_blockRules[k].startPattern.match(text).capturedStart();
            if (at >= 0) {
                ruleIndex = k;
                start = at;
                break;
            }
        }
        if (ruleIndex < 0)
            return;
    }
    const BlockHighlightingRule& rule = m_blockRules[ruleIndex];
    while (start >= 0) {
        const QRegularExpressionMatch end = rule.endPattern.match(text, start + 1);
        qsizetype length;
        if (!end.hasMatch()) {
            setCurrentBlockState(ruleIndex + 1);
            length = text.size() - start;
        } else {
            length = end.capturedEnd() - start;
        }
        setStyle(start, length, rule.formatName);
        // Searching on from after the closing quotes keeps them from being taken for an opening;
        // no match gives -1 and ends the loop.
        start = rule.startPattern.match(text, start + length).capturedStart();
    }
}

PythonCompleter::PythonCompleter(QObject* parent)
    : QCompleter(parent)
{
    const std::unique_ptr<Language> language = pythonLanguage();
    if (!language)
        return;
    QStringList words;
    for (const QString& section : language->sectionNames())
        words << language->wordsOf(section);
    // The model holds its own list of the words and belongs to the completer.
    setModel(new QStringListModel(words, this));
    setCompletionColumn(0);
    setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    setCaseSensitivity(Qt::CaseSensitive);
    setWrapAround(true);
}
