/*
 * Turns addresses and typed names into file names, checks them, and words network failures. The
 * functions keep no state between calls; only isPlainFileNameIn and freeFileName look at folders,
 * and nothing here creates a file. Lengths are counted in UTF-8 bytes, not characters, because
 * that is how many file systems limit a name. savedNameForAddress leaves room for the number that
 * freeFileName may add later, so the two must agree on the form of that suffix.
 */
#include "io/ImportNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The limit counts the whole name, with its number, dot and extension.
constexpr int kMaxNameBytes = 255;
// Room kept for " (n)" when a name must be made unique.
constexpr int kSuffixRoom = 8;

// U+0000-U+001F, U+007F and U+0080-U+009F.
bool isControl(QChar c)
{
    // Looks at one UTF-16 unit; the halves of a surrogate pair have a category of their own and do
    // not match.
    return c.category() == QChar::Other_Control;
}

} // namespace

QString displayedAddress(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

QString displayedAddress(const QString& address)
{
    // The text is parsed only to find a user name or password. Without one it is returned as
    // given, since a round trip through QUrl could change its spelling.
    const QUrl parsed(address, QUrl::TolerantMode);
    if (parsed.isValid() && !parsed.userInfo().isEmpty())
        return displayedAddress(parsed);
    return address;
}

QString savedNameForAddress(const QString& address, const QString& extension)
{
    QString name = address;
    name.replace(QLatin1String("://"), QLatin1String("_"));
    for (QChar& c : name) {
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c))
            c = QLatin1Char('_');
    }
    // A unit takes at least one byte, so nothing beyond 255 could fit, and the loop below, which
    // encodes the name anew each turn, stays short. If this splits a surrogate pair, the name is
    // still over the room (at most 246) and the loop drops the half left over.
    name = name.left(255);
    // The 1 is for the dot before the extension: with "json" the name may take 255 - 8 - 1 - 4 =
    // 242 bytes.
    const int room = kMaxNameBytes - kSuffixRoom - 1 - int(extension.toUtf8().size());
    // Characters differ in width, so the size is measured after each cut: 100 characters of three
    // bytes shrink to 80 (240 bytes) for a room of 242. The test for an empty name ends the loop
    // when a long extension leaves no room at all.
    while (!name.isEmpty() && name.toUtf8().size() > room) {
        name.chop(1);
        // Cutting the second half of a surrogate pair leaves the first, which is no character by
        // itself and goes too.
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

bool isPlainFileNameIn(const QString& folder, const QString& name)
{
    // Control characters (NUL cuts the name short where the system takes it) are refused.
    const bool control = std::any_of(name.begin(), name.end(), isControl);
    // The backslash is refused on every platform, also where it is legal in a name, because
    // elsewhere it separates folders.
    if (name.isEmpty() || control || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Both paths are made absolute and cleaned so that they compare as text: the folder
    // "/a/b/../c" becomes "/a/c", which is also the parent of "/a/c/t.json". Symbolic links are
    // not resolved, and the file need not exist.
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    return QFileInfo(path).absolutePath() == base;
}

QString freeFileName(const QString& folder, const QString& fileName, const QStringList& taken)
{
    // Numbering starts at 1 without trying fileName itself, so the caller decides whether a new
    // name is needed. The number goes before the last dot: "a.b.json" gives "a.b (1).json".
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    // A name without a suffix gets no dot: "notes" becomes "notes (1)".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        const QString path = dir.filePath(candidate);
        // taken holds paths spelled as dir.filePath() makes them from the same folder, not bare
        // names. Nothing is reserved here: until the file is created or its path is in taken,
        // another call returns the same name.
        if (!taken.contains(path) && !QFileInfo::exists(path))
            return candidate;
    }
}

QString networkErrorText(int code)
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools. They are translated at
    // each call, so the static table follows a language change; its context must stay the same as
    // in the lookup below.
    static const struct
    {
        int code;
        const char* text;
    } kTexts[] = {
        {1, QT_TRANSLATE_NOOP("ImportWindow",
                              "The remote server refused the connection (the server is not accepting requests).")},
        {2, QT_TRANSLATE_NOOP("ImportWindow", "The remote server closed the connection prematurely, before the entire "
                                              "reply was received and processed.")},
        {3, QT_TRANSLATE_NOOP("ImportWindow", "The remote host name was not found (invalid hostname).")},
        {4, QT_TRANSLATE_NOOP("ImportWindow", "The connection to the remote server timed out.")},
        {5, QT_TRANSLATE_NOOP("ImportWindow", "The operation was canceled before it was finished.")},
        {6, QT_TRANSLATE_NOOP("ImportWindow",
                              "The SSL/TLS handshake failed and the encrypted channel could not be established.")},
        {7, QT_TRANSLATE_NOOP("ImportWindow",
                              "The connection was broken due to disconnection from the network. However, the system "
                              "has initiated roaming to another access point. The request should be resubmitted and "
                              "will be processed as soon as the connection is re-established.")},
        {8, QT_TRANSLATE_NOOP("ImportWindow", "The connection was broken due to disconnection from the network or "
                                              "failure to start the network.")},
        {9,
         QT_TRANSLATE_NOOP("ImportWindow", "The background request is not currently allowed due to platform policy.")},
        {10, QT_TRANSLATE_NOOP("ImportWindow",
                               "While following redirects, the maximum limit was reached. The limit is by default set "
                               "to 50.")},
        {11, QT_TRANSLATE_NOOP("ImportWindow", "While following redirects, the network access API detected a redirect "
                                               "from a encrypted protocol (https) to an unencrypted one (http)")},
        {99, QT_TRANSLATE_NOOP("ImportWindow", "An unknown network-related error was detected.")},
        {101, QT_TRANSLATE_NOOP("ImportWindow", "The connection to the proxy server was refused (the proxy server is "
                                                "not accepting requests).")},
        {102, QT_TRANSLATE_NOOP("ImportWindow", "The proxy server closed the connection prematurely, before the entire "
                                                "reply was received and processed.")},
        {103, QT_TRANSLATE_NOOP("ImportWindow", "The proxy host name was not found (invalid proxy hostname).")},
        {104, QT_TRANSLATE_NOOP("ImportWindow", "The connection to the proxy timed out or the proxy did not reply in "
                                                "time to the request sent.")},
        {105, QT_TRANSLATE_NOOP("ImportWindow", "The proxy requires authentication in order to honour the request but "
                                                "did not accept any credentials offered (if any).")},
        {199, QT_TRANSLATE_NOOP("ImportWindow", "An unknown proxy-related error was detected.")},
        {201,
         QT_TRANSLATE_NOOP("ImportWindow", "The access to the remote content was denied (similar to HTTP error 403).")},
        {202, QT_TRANSLATE_NOOP("ImportWindow", "The operation requested on the remote content is not permitted.")},
        {203, QT_TRANSLATE_NOOP("ImportWindow",
                                "The remote content was not found at the server (similar to HTTP error 404).")},
        {204,
         QT_TRANSLATE_NOOP("ImportWindow", "The remote server requires authentication to serve the content but the "
                                           "credentials provided were not accepted (if any).")},
        {205, QT_TRANSLATE_NOOP("ImportWindow", "The request needed to be sent again, but this failed for example "
                                                "because the upload data could not be read a second time.")},
        {206, QT_TRANSLATE_NOOP("ImportWindow", "The request could not be completed due to a conflict with the current "
                                                "state of the resource.")},
        {207, QT_TRANSLATE_NOOP("ImportWindow", "The requested resource is no longer available at the server.")},
        {299, QT_TRANSLATE_NOOP("ImportWindow", "An unknown error related to the remote content was detected.")},
        {301, QT_TRANSLATE_NOOP("ImportWindow",
                                "The Network Access API cannot honor the request because the protocol is not known.")},
        {302, QT_TRANSLATE_NOOP("ImportWindow", "The requested operation is invalid for this protocol.")},
        {399, QT_TRANSLATE_NOOP("ImportWindow", "A breakdown in protocol was detected (parsing error, invalid or "
                                                "unexpected responses, etc.).")},
        {401,
         QT_TRANSLATE_NOOP("ImportWindow", "The server encountered an unexpected condition which prevented it from "
                                           "fulfilling the request.")},
        {402, QT_TRANSLATE_NOOP("ImportWindow",
                                "The server does not support the functionality required to fulfill the request.")},
        {403, QT_TRANSLATE_NOOP("ImportWindow", "The server is unable to handle the request at this time.")},
        {499, QT_TRANSLATE_NOOP("ImportWindow", "An unknown error related to the server response was detected.")},
    };
    for (const auto& entry : kTexts)
        if (entry.code == code)
            return QCoreApplication::translate("ImportWindow", entry.text);
    // Reached by each code not in the table, including 0, which Qt uses for no error, so this is
    // to be asked only after a failure.
    return QCoreApplication::translate("ImportWindow", "An unknown error occurred.");
}
