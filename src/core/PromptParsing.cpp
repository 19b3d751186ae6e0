/*
 * Reads numbers out of regular-expression matches and closes the gaps around hyphens; captureInt
 * runs the match and leaves the group to readInt.
 */
#include "core/PromptParsing.h"

#include <climits>

namespace PromptParsing {

bool readInt(int* out, const QRegularExpressionMatch& match, QStringView name)
{
    if (!match.hasMatch() || match.capturedStart(name) < 0) {
        *out = INT_MIN;
        return false;
    }
    bool ok = false;
    const int value = match.captured(name).toInt(&ok, 10);
    *out = ok ? value : 0;
    return true;
}

bool captureInt(int* out, const QRegularExpression& pattern, const QString& text, QStringView name)
{
    return readInt(out, pattern.match(text), name);
}

QString joinHyphens(QString text)
{
    // One pass may leave spaces: "1  -5" with two spaces becomes "1 -5", and the next pass gives
    // "1-5".
    while (text.contains(QLatin1String(" -")) || text.contains(QLatin1String("- "))) {
        text.replace(QLatin1String(" -"), QLatin1String("-"));
        text.replace(QLatin1String("- "), QLatin1String("-"));
    }
    return text;
}

} // namespace PromptParsing
