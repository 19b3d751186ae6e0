/*
 * Cleans a name by replacing characters one for one, then trimming by index from both ends, so
 * "..a/b. " becomes "a_b".
 */
#include "charts/ChartPrintOptions.h"

QString safeFileNameComponent(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool reserved = QStringLiteral("/\\:*?\"<>|").contains(c);
        // A tab counts as a control character, so it becomes "_" here and is not trimmed as a
        // blank below.
        out += reserved || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    }
    qsizetype from = 0, to = out.size();
    while (from < to && (out[from].isSpace() || out[from] == QLatin1Char('.')))
        ++from;
    while (to > from && (out[to - 1].isSpace() || out[to - 1] == QLatin1Char('.')))
        --to;
    out = out.mid(from, to - from);
    return out.isEmpty() ? QStringLiteral("chart") : out;
}
