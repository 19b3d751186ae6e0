#include "core/DelimiterDetection.h"

#include <QFile>

#include <array>

namespace {

constexpr qint64 kSampleSize = 10000;
constexpr std::array<char, 6> kCandidates{',', '\t', '|', ';', '^', '\x1f'};

} // namespace

QString detectDelimiter(QString path)
{
    const QString fallback = QStringLiteral(",");
    if (path.isEmpty())
        return fallback;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray sample = file.read(kSampleSize); // empty on a read error
    file.close();

    std::array<qsizetype, kCandidates.size()> counts{};
    for (char byte : sample) {
        for (std::size_t i = 0; i < kCandidates.size(); ++i) {
            if (byte == kCandidates[i]) {
                ++counts[i];
                break;
            }
        }
    }
    // A strictly larger count is needed to displace an earlier candidate.
    std::size_t best = 0;
    for (std::size_t i = 1; i < counts.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return QString(QLatin1Char(kCandidates[best]));
}

QString delimiterForExtension(QString extension)
{
    if (extension == QLatin1String("tsv") || extension == QLatin1String("tab"))
        return QStringLiteral("\t");
    if (extension == QLatin1String("dsv"))
        return QStringLiteral(";");
    if (extension == QLatin1String("psv"))
        return QStringLiteral("|");
    return QStringLiteral(",");
}
