/*
 * Turns a language code into an ordered list of file names and returns the text of the first one
 * that opens, so a missing translation falls back to a more general document.
 */
#include "app/BuiltInDocuments.h"

#include <QDir>
#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAppResourceFile()
{
    Q_INIT_RESOURCE(app_resources);
}

QStringList changelogCandidates(const QString& code)
{
    const QString tag = QString::fromLatin1(kDocumentPlatformTag);
    QStringList names;
    // Code "de" gives "changelog - win, linux - de.html", then "changelog - de.html", before the
    // two general names; an empty code leaves only those two.
    if (!code.isEmpty()) {
        names << QStringLiteral("changelog - %1 - %2.html").arg(tag, code);
        names << QStringLiteral("changelog - %1.html").arg(code);
    }
    names << QStringLiteral("changelog - %1.html").arg(tag);
    names << QStringLiteral("changelog.html");
    return names;
}

QStringList tutorialCandidates(const QString& code)
{
    const QString tag = QString::fromLatin1(kDocumentPlatformTag);
    QStringList names;
    if (!code.isEmpty())
        names << QStringLiteral("tutorial - %1 - %2.html").arg(tag, code);
    names << QStringLiteral("tutorial - %1.html").arg(tag);
    return names;
}

QString loadFirstDocument(const QStringList& candidates, const QString& folder)
{
    for (const QString& name : candidates) {
        QFile file(folder + name);
        // Opening decides, not content: an empty file that opens ends the search.
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return QString();
}

void initAppResources()
{
    initAppResourceFile();
}
