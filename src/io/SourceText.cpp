/*
 * Decodes source bytes by trying a byte-order mark, then an XML declaration, then UTF-8. The first
 * mark that fits wins, so the order of kMarks matters, and bytes with a mark never get their
 * declaration looked at.
 */
#include "io/SourceText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCodec>

namespace {

struct Mark
{
    // May hold zero bytes, so its size comes from length, not from a terminator.
    const char* bytes;
    int length;
    QStringConverter::Encoding encoding;
};

// Longer marks first: the UTF-32 LE mark begins with the UTF-16 LE one.
const Mark kMarks[] = {
    {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE}, {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
    {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},        {"\xFF\xFE", 2, QStringConverter::Utf16LE},
    {"\xFE\xFF", 2, QStringConverter::Utf16BE},
};

QString declaredEncoding(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(256);
    if (!head.startsWith("<?xml"))
        return QString();
    static const QRegularExpression encoding(
        QStringLiteral("^<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    // Latin-1 turns each byte into one character, so the ASCII declaration can be matched before
    // the encoding is known.
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(head));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString decodeSourceBytes(const QByteArray& bytes)
{
    for (const Mark& mark : kMarks) {
        if (bytes.startsWith(QByteArray::fromRawData(mark.bytes, mark.length))) {
            QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(QByteArrayView(bytes.constData() + mark.length, bytes.size() - mark.length));
        }
    }
    const QString declared = declaredEncoding(bytes);
    // UTF-8 and names without a codec fall through to the last line.
    if (!declared.isEmpty() && declared.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
        if (QTextCodec* codec = QTextCodec::codecForName(declared.toLatin1()))
            return codec->toUnicode(bytes);
    }
    return QString::fromUtf8(bytes);
}
