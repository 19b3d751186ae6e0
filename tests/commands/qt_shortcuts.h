#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

// A shortcut specification ("ctrl+a|ctrl+enter") read by QKeySequence's own reader, part by
// part, with the Enter/Return twin the registry adds: the reference the registry's shortcuts
// are compared with.
inline QList<QKeySequence> readByQt(const QString& specification)
{
    QStringList parts = specification.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (QString& part : parts)
        part = part.trimmed().toLower();
    QList<QKeySequence> sequences;
    for (const QString& part : parts) {
        const QKeySequence sequence(part, QKeySequence::NativeText);
        if (sequence.toString(QKeySequence::PortableText).isEmpty())
            continue;
        sequences.append(sequence);
        QString twin;
        if (part.contains(QLatin1String("enter")))
            twin = QString(part).replace(QLatin1String("enter"), QLatin1String("return"));
        else if (part.contains(QLatin1String("return")))
            twin = QString(part).replace(QLatin1String("return"), QLatin1String("enter"));
        if (!twin.isEmpty() && !parts.contains(twin))
            sequences.append(QKeySequence(twin, QKeySequence::NativeText));
    }
    return sequences;
}
