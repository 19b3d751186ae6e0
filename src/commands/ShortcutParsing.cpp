#include "commands/Commands.h"

#include <QStringList>

QList<QKeySequence> Commands::parseShortcuts(const QString& specification)
{
    QStringList parts = specification.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (QString& part : parts)
        part = part.trimmed().toLower();

    static const QString enter = QStringLiteral("enter");
    static const QString ret = QStringLiteral("return");
    QList<QKeySequence> sequences;
    for (const QString& part : parts) {
        const QKeySequence sequence(part, QKeySequence::NativeText);
        if (sequence.toString(QKeySequence::PortableText).isEmpty())
            continue;
        sequences.append(sequence);
        // The keypad Enter and the main Return key stand for each other.
        QString twin;
        if (part.contains(enter))
            twin = QString(part).replace(enter, ret);
        else if (part.contains(ret))
            twin = QString(part).replace(ret, enter);
        if (!twin.isEmpty() && !parts.contains(twin))
            sequences.append(QKeySequence(twin, QKeySequence::NativeText));
    }
    return sequences;
}
