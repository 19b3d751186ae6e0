#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

// A style scheme: character formats by style name ("Keyword", "CurrentLine", ...), read from
// the scheme format (a "style-scheme" element holding "style" elements with name, foreground,
// background, bold, italic and underlineStyle attributes).
class SyntaxStyle : public QObject
{
    Q_OBJECT

public:
    explicit SyntaxStyle(QObject* parent = nullptr);

    // Adds the styles of the text (a later style of one name replaces an earlier one); true
    // when the text was read to its end without an XML error.
    bool readScheme(const QString& xml);
    // An empty format for a style the scheme lacks.
    QTextCharFormat formatFor(const QString& name) const;
    QString schemeName() const { return m_schemeName; }
    bool isLoaded() const { return m_loaded; }

    // The program's one default scheme (":/themes/default.xml").
    static SyntaxStyle* builtInDefault();

private:
    QString m_schemeName;
    QMap<QString, QTextCharFormat> m_formats;
    bool m_loaded = false;
};
