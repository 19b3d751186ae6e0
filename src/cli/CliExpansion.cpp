/*
 * Fills the placeholders of a command template, either by plain substitution or by building a
 * shell script whose values travel in environment variables. For a script, the template is first
 * read to find command substitutions that a nested shell must run, these are escaped, and the
 * resulting text is read again to produce the script. Each reading feeds CliShellText character by
 * character, as the text for a placeholder depends on the shell syntax before it. The last step
 * refuses values that the environment cannot carry to the shell that reads them.
 */
#include "cli/CliExpansion.h"

#include "cli/CliShellText.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// One pattern for every placeholder, so that each is found in one pass over the syntax and
// no inserted text is searched again.
const QRegularExpression& placeholderPattern()
{
    // Group 1 is the name of a simple placeholder and stays empty for a selection. Group 2 is the
    // separator: unset for {selection}, but set and empty for {selection:}, a difference that
    // placeholderValue() reads from its start offset.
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
    return joinCliSelectionValues(values.selection, match.capturedStart(2) >= 0, match.captured(2));
}

QString variableName(const QRegularExpressionMatch& match, int& selectionCount)
{
    const QString name = match.captured(1);
    // Selections are numbered because each may have its own separator and so its own value:
    // {selection} {selection:tab} become QUILLGRID_SELECTION_1 and QUILLGRID_SELECTION_2. The
    // other names have one value per run and can share a variable.
    if (name.isEmpty())
        return QStringLiteral("QUILLGRID_SELECTION_%1").arg(++selectionCount);
    return QStringLiteral("QUILLGRID_") + name.toUpper();
}

} // namespace

QStringList cliFileVariables(const QHash<QString, QString>& values)
{
    QStringList files;
    std::vector<std::pair<qsizetype, QString>> sizes;
    qsizetype total = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The two extra bytes are the "=" between name and value and the NUL that ends the entry.
        const qsizetype bytes = it.key().toUtf8().size() + it.value().toUtf8().size() + 2;
        // An entry too large by itself goes to a file whatever the total is, and so does not count
        // towards it.
        if (bytes >= kCliMaxEnvironmentEntryBytes) {
            files << it.key();
        } else {
            sizes.emplace_back(bytes, it.key());
            total += bytes;
        }
    }
    // Largest first, so that few variables have to move to files; the name breaks ties, since the
    // order of a QHash is not stable.
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Moves entries out until the rest fits. Were the limit 100, entries of 60, 50 and 30 bytes
    // would total 140; moving the first leaves 80 and the loop stops.
    for (auto it = sizes.cbegin(); total > kCliMaxEnvironmentBytes && it != sizes.cend(); ++it) {
        files << it->second;
        total -= it->first;
    }
    files.sort();
    return files;
}

QString joinCliSelectionValues(const QStringList& values, bool hasSeparator, const QString& separator)
{
    if (values.isEmpty())
        return QString();
    if (!hasSeparator)
        return values.join(QStringLiteral(", "));
    // Trimmed only to recognise the keywords. Any other separator is used with its blanks, so
    // {selection:; } joins a and b as "a; b", and {selection:} joins them with nothing between.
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

namespace {

// A placeholder met while reading, with the depth CliShellText reported for it; above zero, a
// nested shell reads the value.
struct Use
{
    CliShellText::Placeholder placeholder;
    int depth = 0;
};

// Every run offers every value in the environment, also those its template does not name, so
// that a program can read them there; the selection as {selection} joins it.
QHash<QString, QString> offeredValues(const CliExpansionValues& values)
{
    return {{QStringLiteral("QUILLGRID_FILENAME"), values.fileName},
            {QStringLiteral("QUILLGRID_FILEPATH"), values.filePath},
            {QStringLiteral("QUILLGRID_FOLDERPATH"), values.folderPath},
            {QStringLiteral("QUILLGRID_ROW"), values.rowText},
            {QStringLiteral("QUILLGRID_COL"), values.colText},
            {QStringLiteral("QUILLGRID_CELL"), values.cellText},
            {QStringLiteral("QUILLGRID_SELECTION"), joinCliSelectionValues(values.selection, false, QString())}};
}

// One reading of the syntax, for a hand-over pass or (without one) for the script.
CliScript readSyntax(const QString& syntax, const CliExpansionValues& values, CliShellText::HandOver* handOver,
                     std::vector<Use>& uses)
{
    CliScript result;
    result.variables = offeredValues(values);
    CliShellText shell(handOver);
    int selectionCount = 0;
    const QRegularExpression& pattern = placeholderPattern();
    for (qsizetype i = 0; i < syntax.size();) {
        const QChar c = syntax.at(i);
        if (c == u'{' && !shell.escapes(c)) {
            // Anchored at this brace: an unanchored match could find a later placeholder, and the
            // jump to its end would drop the text between.
            const QRegularExpressionMatch match = pattern.match(syntax, i, QRegularExpression::NormalMatch,
                                                                QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                const CliShellText::Placeholder placeholder{variableName(match, selectionCount),
                                                            placeholderValue(match, values), match.captured(), i};
                // A placeholder used twice inserts the same name and value again, which changes
                // nothing.
                result.variables.insert(placeholder.variable, placeholder.value);
                const CliShellText::Written written = shell.placeholder(placeholder);
                result.script += written.text;
                uses.push_back({placeholder, written.depth});
                i = match.capturedEnd();
                continue;
            }
        }
        // Everything outside a placeholder passes through the reader in order and enters the
        // script unchanged.
        shell.feed(c, i);
        result.script += c;
        ++i;
    }
    shell.finish();
    result.refusal = shell.refusal();
    return result;
}

// A command substitution holding a placeholder in the script of a nested shell would run in
// the outer shell and paste its output into that script: it is escaped into text that the
// outer shell passes on, so that the nested shell runs it.
QString handOverSubstitutions(const QString& syntax, const CliExpansionValues& values)
{
    std::vector<Use> uses;
    CliShellText::HandOver handOver;
    // The first pass only collects the starts of the substitutions; the second, over the same
    // text, works out the insertions. The uses gathered here are dropped, as buildCliScript()
    // collects them anew from the escaped text.
    readSyntax(syntax, values, &handOver, uses);
    if (handOver.starts.empty())
        return syntax;
    handOver.pass = CliShellText::HandOver::Pass::Escape;
    readSyntax(syntax, values, &handOver, uses);
    // If the escaping fails, the template goes on as written, and the final reading judges it.
    if (handOver.failed)
        return syntax;
    QString escaped;
    escaped.reserve(syntax.size() + qsizetype(handOver.insertions.size()));
    qsizetype last = 0;
    // Positions refer to the unescaped syntax and must ascend. For abcd with a backslash inserted
    // at 1 and at 3, the pieces a, bc and d give a\bc\d.
    for (const auto& [position, text] : handOver.insertions) {
        escaped += QStringView(syntax).mid(last, position - last);
        escaped += text;
        last = position;
    }
    escaped += QStringView(syntax).mid(last);
    return escaped;
}

} // namespace

CliScript buildCliScript(const QString& syntax, const CliExpansionValues& values)
{
    std::vector<Use> uses;
    CliScript result = readSyntax(handOverSubstitutions(syntax, values), values, nullptr, uses);
    // Values no environment can carry: a NUL ends an entry, and an entry of 128 KiB or more
    // reaches only the outer shell (through a file), never a shell it starts.
    const QStringList files = cliFileVariables(result.variables);
    // The first refusal stands: one from the reading comes before any about a value, and values
    // are checked in the order of their placeholders.
    for (const Use& use : uses) {
        if (!result.refusal.isEmpty())
            break;
        const CliShellText::Placeholder& placeholder = use.placeholder;
        CliRefusal refusal;
        refusal.placeholder = placeholder.written;
        refusal.variable = placeholder.variable;
        if (placeholder.value.contains(QChar(0))) {
            // Checked first and at every depth, whereas size matters only below the outer shell.
            refusal.reason = CliRefusal::Reason::NulCharacter;
        } else if (use.depth > 0 && files.contains(placeholder.variable)) {
            refusal.reason = CliRefusal::Reason::TooLargeForNestedShell;
            // Size of the value alone, rounded down: 200000 bytes give 195.
            refusal.kib = placeholder.value.toUtf8().size() / 1024;
        }
        if (!refusal.isEmpty())
            result.refusal = refusal;
    }
    return result;
}

// Runs the full build with short sample values free of NUL, so that a refusal comes from the form
// of the template and can be shown before real data exists. The selection has two values so that
// its separator appears in the joined text.
CliRefusal cliTemplateRefusal(const QString& syntax)
{
    CliExpansionValues values;
    values.fileName = QStringLiteral("t.csv");
    values.filePath = QStringLiteral("/home/t.csv");
    values.folderPath = QStringLiteral("/home");
    values.rowText = QStringLiteral("1");
    values.colText = QStringLiteral("1");
    values.cellText = QStringLiteral("x");
    values.selection = {QStringLiteral("x"), QStringLiteral("y")};
    return buildCliScript(syntax, values).refusal;
}
