#pragma once

// Reads a translation catalogue in Qt's .ts form: its language and its messages, each with its
// context, source text, comment and translation (one per plural form).

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace support {

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations;
    bool unfinished = false;
};

struct TsCatalogue
{
    QString language;
    std::vector<TsMessage> messages;
};

// The error names the file and what could not be read; empty when all was read.
inline TsCatalogue readTsCatalogue(const QString& path, QString* error)
{
    TsCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isEndElement()) {
            if (name == QLatin1String("message"))
                catalogue.messages.push_back(std::exchange(message, TsMessage()));
            else if (name == QLatin1String("translation") && message.translations.isEmpty())
                message.translations << text;
            continue;
        }
        if (xml.isCharacters()) {
            text += xml.text();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            text.clear();
        } else if (name == QLatin1String("numerusform")) {
            // A plural message holds one translation per form.
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return catalogue;
}

} // namespace support
