/*
 * Builds search, mail and link addresses out of settings and cell text. searchBaseUrl turns a
 * setting into a base that ends where the term belongs, and searchUrl appends the encoded term.
 * For links, linkUrl parses the text and classifyLink sorts the result by scheme.
 */
#include "view/CellActionUrls.h"

#include "core/OptionLists.h"

#include <QRegularExpression>

namespace {

// Paths of the known services, by their place in the search engine options.
const char* const kWebPaths[] = {"/?q=", "/search?q=", "/search?q=", "/search;?p="};
// searchBaseUrl picks a path by the option's position, so a service added to either option list
// needs its path at the same place in the matching array.
const char* const kMapPaths[] = {"/?ia=maps&iaxm=maps&q=", "/maps?q=", "/maps/place/"};

QString withScheme(const QString& s)
{
    if (s.startsWith(QStringLiteral("www")))
        return QStringLiteral("https://") + s;
    if (s.startsWith(QStringLiteral("http")))
        return s;
    return QStringLiteral("https://www.") + s;
}

} // namespace

QString searchBaseUrl(const QString& setting, bool map)
{
    const QString s = setting.toLower().trimmed();
    // A "?" marks a custom address that already carries its query, so no path is added.
    if (s.contains(QLatin1Char('?')))
        return withScheme(s);

    const QStringList services = map ? mapServiceOptions() : searchEngineOptions();
    for (int i = 0; i < services.size(); ++i) {
        QString name = services.at(i);
        // Without the ending, an option "example.com" matches the settings "example",
        // "example.com" and "example.de" alike.
        if (name.endsWith(QStringLiteral(".com")))
            name.chop(4);
        const qsizetype at = s.indexOf(name);
        if (name.isEmpty() || at < 0)
            continue;
        QString rest = s.mid(at + name.size());
        QString host = QStringLiteral("https://www.") + name + (rest.isEmpty() ? QStringLiteral(".com") : rest);
        // The paths begin with "/", so a slash left on the host would be doubled.
        while (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        return host + QLatin1String(map ? kMapPaths[i] : kWebPaths[i]);
    }

    const QString host = s.contains(QLatin1Char('.')) ? withScheme(s) : QStringLiteral("https://www.") + s + ".com";
    return host + (map ? QStringLiteral("/maps?q=") : QStringLiteral("/search?q="));
}

QUrl searchUrl(const QString& base, const QString& term)
{
    QByteArray encoded = QUrl::toPercentEncoding(term);
    // A "+" typed in the term is already "%2B" here, so it stays distinct from a space.
    encoded.replace("%20", "+");
    return QUrl(base + QString::fromLatin1(encoded), QUrl::TolerantMode);
}

bool isPlainEmailAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^.+@.+\\..+$"));
    if (text.count(QLatin1Char('@')) != 1 || !pattern.match(text).hasMatch())
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
        if (QStringView(u"?&%,;<>\"").contains(c))
            return false;
    }
    return true;
}

QUrl mailtoUrl(const QStringList& addresses)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode takes a "%" in an address as a literal character and not as the start of an
    // escape.
    url.setPath(addresses.join(QLatin1Char(',')), QUrl::DecodedMode);
    return url;
}

QUrl linkUrl(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromUserInput(text);
}

LinkKind classifyLink(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return LinkKind::Refused;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        return url.host().isEmpty() ? LinkKind::Refused : LinkKind::Web;
    if (scheme == QStringLiteral("mailto"))
        return LinkKind::Mail;
    if (scheme == QStringLiteral("file"))
        return LinkKind::File;
    return LinkKind::Refused;
}
