/*
 * Compiles the expression of a find and writes replacements into a cell's text. replaceFindMatches
 * hands a regular-expression query to QString::replace, which searches the text again and leaves
 * positions unused. A literal query goes to replaceAtPositions, with the find text's size as the
 * length of each match.
 */
#include "data/TextMatching.h"

#include <algorithm>

QRegularExpression compileFindExpression(const FindReplaceQuery& query)
{
    QString pattern = query.findText;
    // Whole cell wins when both flags are set. The group matters for a|b: a bare ^a|b$ would also
    // match "ax".
    if (query.wholeCell)
        pattern = QStringLiteral("^(?:") + pattern + QStringLiteral(")$");
    else if (query.wholeWord)
        pattern = QStringLiteral("\\b(?:") + pattern + QStringLiteral(")\\b");
    QRegularExpression expression(pattern, query.caseSensitive ? QRegularExpression::NoPatternOption
                                                               : QRegularExpression::CaseInsensitiveOption);
    // isValid() compiles the pattern now: the copies that threads take then only read it.
    static_cast<void>(expression.isValid());
    return expression;
}

QString replaceAtPositions(const QString& text, const std::vector<int>& positions, qsizetype length,
                           const QString& replacement)
{
    bool rising = true;
    // Touching matches pass: with length 2, positions 0 and 2 rise, while 0 and 1 overlap and take
    // the backward path.
    for (std::size_t k = 0; k < positions.size() && rising; ++k)
        rising = positions[k] >= 0 && positions[k] <= text.size()
                 && (k == 0 || qsizetype(positions[k - 1]) + length <= qsizetype(positions[k]));
    if (!rising) {
        QString out = text;
        for (auto it = positions.rbegin(); it != positions.rend(); ++it)
            out.replace(*it, length, replacement);
        return out;
    }
    QString out;
    out.reserve(text.size() + qsizetype(positions.size()) * (replacement.size() - length));
    qsizetype done = 0;
    for (const int position : positions) {
        out.append(QStringView(text).mid(done, position - done));
        out.append(replacement);
        // The last match may reach past the end of text, so the clamp keeps the final mid(done) in
        // range.
        done = std::min(text.size(), qsizetype(position) + length);
    }
    out.append(QStringView(text).mid(done));
    return out;
}

QString replaceFindMatches(const FindReplaceQuery& query, const QRegularExpression& expression, QString text,
                           const std::vector<int>& positions)
{
    if (query.regex)
        return text.replace(expression, query.replaceText); // the replacement may refer to groups
    return replaceAtPositions(text, positions, query.findText.size(), query.replaceText);
}
