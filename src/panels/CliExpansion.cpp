/*
 * Fills placeholders into a command's syntax in two ways that share one pattern and one lookup of
 * values. The display form pastes the texts in place. The shell form keeps them apart: it writes a
 * variable reference where the placeholder stood and stores the text under that variable's name. A
 * reference needs different quotes in different places, so the shell form walks the syntax
 * character by character and tracks the quoting.
 */
#include "panels/CliExpansion.h"

#include <QRegularExpression>

namespace {

// One pattern for every placeholder, so that each is found in one pass over the syntax and
// no inserted text is searched again.
const QRegularExpression& placeholderPattern()
{
    // Group 1 holds the name of a plain placeholder and stays empty for {selection}, which is how
    // the functions below tell the two apart. Group 2 is the text after the colon and cannot hold
    // a "}".
    static const QRegularExpression pattern(
        QStringLiteral("\\{(filename|filepath|folderpath|row|col|cell)\\}|\\{selection(?::([^}]*))?\\}"));
    return pattern;
}

QString placeholderValue(const QRegularExpressionMatch& match, const CliExpansionValues& values)
{
    const QString name = match.captured(1);
    if (name == QLatin1String("filename"))
        return values.fileName;
    if (name == QLatin1String("filepath"))
        return values.filePath;
    if (name == QLatin1String("folderpath"))
        return values.folderPath;
    if (name == QLatin1String("row"))
        return values.rowText;
    if (name == QLatin1String("col"))
        return values.colText;
    if (name == QLatin1String("cell"))
        return values.cellText;
    // capturedStart(2) is -1 without a colon, so {selection} joins "a" and "b" as "a, b", while
    // {selection:} counts as an empty separator and gives "ab".
    return joinCliSelectionValues(values.selection, match.capturedStart(2) >= 0, match.captured(2));
}

QString variableName(const QRegularExpressionMatch& match, int& selectionCount)
{
    const QString name = match.captured(1);
    // Two selections may have different separators, so each occurrence gets its own number:
    // {selection:tab} {selection:none} use QUILLGRID_SELECTION_1 and _2. Other placeholders have
    // one value per build and share a variable when repeated.
    if (name.isEmpty())
        return QStringLiteral("QUILLGRID_SELECTION_%1").arg(++selectionCount);
    return QStringLiteral("QUILLGRID_") + name.toUpper();
}

} // namespace

QString joinCliSelectionValues(const QStringList& values, bool hasSeparator, const QString& separator)
{
    if (values.isEmpty())
        return QString();
    if (!hasSeparator)
        return values.join(QStringLiteral(", "));
    const QString word = separator.trimmed();
    if (word.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0 || word == QLatin1String("\\t"))
        return values.join(u'\t');
    if (word.compare(QLatin1String("space"), Qt::CaseInsensitive) == 0 || word == QLatin1String("\\s"))
        return values.join(u' ');
    if (word.compare(QLatin1String("newline"), Qt::CaseInsensitive) == 0 || word == QLatin1String("\\n"))
        return values.join(u'\n');
    if (word.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return values.join(QString());
    if (word == QLatin1String("\\"))
        return values.join(u'\\');
    return values.join(separator);
}

QString expandCliCommandSyntax(const QString& syntax, const CliExpansionValues& values)
{
    QString out;
    qsizetype last = 0;
    for (auto it = placeholderPattern().globalMatch(syntax); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += syntax.mid(last, match.capturedStart() - last);
        out += placeholderValue(match, values);
        last = match.capturedEnd();
    }
    out += syntax.mid(last);
    return out;
}

CliScript buildCliScript(const QString& syntax, const CliExpansionValues& values)
{
    enum class Quote { None, Single, Double };
    CliScript result;
    Quote quote = Quote::None;
    int selectionCount = 0;
    const QRegularExpression& pattern = placeholderPattern();
    qsizetype i = 0;
    while (i < syntax.size()) {
        const QChar c = syntax.at(i);
        // Copying the pair at once keeps an escaped quote from changing the state and an escaped
        // "{" from starting a placeholder. Single quotes give a backslash no meaning, and one at
        // the very end is copied as a plain character.
        if (quote != Quote::Single && c == u'\\' && i + 1 < syntax.size()) {
            const QChar next = syntax.at(i + 1);
            // Outside quotes a backslash escapes any character; inside double quotes only these.
            const bool escapes = quote == Quote::None || QStringView(u"$`\"\\\n").contains(next);
            if (escapes) {
                result.script += c;
                result.script += next;
                i += 2;
                continue;
            }
        }
        if (c == u'{') {
            // Anchoring ties the match to this brace; a free search could find a later
            // placeholder, and the text between would be lost. A brace that starts no placeholder
            // is copied like other text.
            const QRegularExpressionMatch match =
                pattern.match(syntax, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                const QString name = variableName(match, selectionCount);
                result.variables.insert(name, placeholderValue(match, values));
                const QString reference = QStringLiteral("${%1}").arg(name);
                switch (quote) {
                case Quote::None:
                    result.script += u'"' + reference + u'"';
                    break;
                case Quote::Double:
                    // A lone backslash just before would escape the reference's "$".
                    if (result.script.endsWith(u'\\'))
                        result.script += u'\\';
                    result.script += reference;
                    break;
                case Quote::Single:
                    // The added marks close the single quotes, quote the reference and reopen
                    // them: 'a{cell}b' becomes 'a'"${QUILLGRID_CELL}"'b'. They balance, so the
                    // tracked state stays Single.
                    result.script += QStringLiteral("'\"") + reference + QStringLiteral("\"'");
                    break;
                }
                i = match.capturedEnd();
                continue;
            }
        }
        if (c == u'\'' && quote != Quote::Double)
            quote = quote == Quote::Single ? Quote::None : Quote::Single;
        else if (c == u'"' && quote != Quote::Single)
            quote = quote == Quote::Double ? Quote::None : Quote::Double;
        result.script += c;
        ++i;
    }
    return result;
}
