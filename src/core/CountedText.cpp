#include "core/CountedText.h"

#include <QCoreApplication>
#include <QLocale>

QString countedText(const char* context, const char* source, int count)
{
    const QString translated = QCoreApplication::translate(context, source, nullptr, count);
    QString english = QString::fromUtf8(source);
    // Qt fills "%n" with the plain number and "%Ln" with the locale's digit groups; the same
    // fill of the untranslated source tells a catalogue's answer from none.
    const QString plain = QString::number(count);
    const QString grouped = QLocale().toString(count);
    QString untranslated = english;
    untranslated.replace(QLatin1String("%Ln"), grouped).replace(QLatin1String("%n"), plain);
    if (translated != untranslated)
        return translated;
    english.replace(QLatin1String("(s)"), count == 1 ? QString() : QStringLiteral("s"));
    return english.replace(QLatin1String("%Ln"), grouped).replace(QLatin1String("%n"), plain);
}
