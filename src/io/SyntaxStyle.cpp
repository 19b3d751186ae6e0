/*
 * Turns a style scheme written as XML into text formats that are looked up by style name.
 * readScheme fills the map of formats and sets the loaded flag, formatFor reads the map, and
 * builtInDefault keeps one shared instance that it fills from a resource through the same
 * readScheme. The flag decides whether a later call to builtInDefault reads the resource again.
 */
#include "io/SyntaxStyle.h"

#include "io/IoResources.h"

#include <QFile>
#include <QXmlStreamReader>

SyntaxStyle::SyntaxStyle(QObject* parent)
    : QObject(parent)
{
}

bool SyntaxStyle::readScheme(const QString& xml)
{
    QXmlStreamReader reader(xml);
    // Elements are matched by name at whatever depth they stand. An error ends the loop, and the
    // styles stored before it stay in the map.
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("style-scheme")) {
            if (attributes.hasAttribute(QLatin1String("name")))
                m_schemeName = attributes.value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("style")) {
            // An attribute that is absent leaves its property unset in the format, rather than set
            // to a default.
            QTextCharFormat format;
            if (attributes.hasAttribute(QLatin1String("background")))
                format.setBackground(QColor(attributes.value(QLatin1String("background"))));
            if (attributes.hasAttribute(QLatin1String("foreground")))
                format.setForeground(QColor(attributes.value(QLatin1String("foreground"))));
            // The comparison is exact: "True" or "1" leaves the weight unset.
            if (attributes.value(QLatin1String("bold")) == QLatin1String("true"))
                format.setFontWeight(QFont::Bold);
            if (attributes.value(QLatin1String("italic")) == QLatin1String("true"))
                format.setFontItalic(true);
            if (attributes.hasAttribute(QLatin1String("underlineStyle"))) {
                static const QMap<QString, QTextCharFormat::UnderlineStyle> styles = {
                    {QStringLiteral("SingleUnderline"), QTextCharFormat::SingleUnderline},
                    {QStringLiteral("DashUnderline"), QTextCharFormat::DashUnderline},
                    {QStringLiteral("DotLine"), QTextCharFormat::DotLine},
                    {QStringLiteral("DashDotLine"), QTextCharFormat::DashDotLine},
                    {QStringLiteral("DashDotDotLine"), QTextCharFormat::DashDotDotLine},
                    {QStringLiteral("WaveUnderline"), QTextCharFormat::WaveUnderline},
                    {QStringLiteral("SpellCheckUnderline"), QTextCharFormat::SpellCheckUnderline},
                };
                // A name missing from the table gives NoUnderline, so an unknown style is no
                // error.
                format.setUnderlineStyle(styles.value(attributes.value(QLatin1String("underlineStyle")).toString(),
                                                      QTextCharFormat::NoUnderline));
            }
            m_formats[attributes.value(QLatin1String("name")).toString()] = format;
        }
    }
    // The flag follows the latest call, so a failed read after a good one clears it.
    m_loaded = !reader.hasError();
    return m_loaded;
}

QTextCharFormat SyntaxStyle::formatFor(const QString& name) const
{
    return m_formats.value(name);
}

SyntaxStyle* SyntaxStyle::builtInDefault()
{
    static SyntaxStyle* style = new SyntaxStyle();
    // While the scheme is not loaded, each call tries the file again; after a success the calls
    // just return the pointer.
    if (!style->isLoaded()) {
        initIoResources();
        QFile file(QStringLiteral(":/themes/default.xml"));
        if (file.open(QIODevice::ReadOnly))
            style->readScheme(QString::fromUtf8(file.readAll()));
    }
    return style;
}
