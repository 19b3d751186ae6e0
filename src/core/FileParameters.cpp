/*
 * Holds the tables and conversions between file parameters and their texts: encodings, line
 * endings, parsing standards and delimiters, along with the recoding of cell bytes. Reading a text
 * means normalising it and taking the first keyword it contains; writing one indexes a table or
 * switches on the enum value. Table positions and keyword values are therefore enum values and
 * have to change together with the enums. The byte functions take a codec, normally from
 * encodingCodec, and treat a null one as UTF-8.
 */
#include "core/FileParameters.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <array>

namespace {

// byteOrder is 0 for little-endian, 1 for big-endian and 2 where the row fixes none. width is the
// size of a code unit in bytes, which is 1 for multi-byte sets such as Shift-JIS too.
struct EncodingRow {
    const char* label;
    const char* codec;
    int byteOrder;
    int width;
};

// Indexed by EncodingType, so a row may not move. Rows 4, 5, 9 and 10 carry the plain labels
// "UTF-16" and "UTF-32" but a codec of fixed byte order; their label reads back as row 1 or 6,
// because no keyword yields those four.
constexpr std::array<EncodingRow, 44> kEncodings{{
    {QT_TRANSLATE_NOOP("Utilities", "UTF-8"), "UTF-8", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16", 2, 2},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-16BE"), "UTF-16BE", 1, 2},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-16LE"), "UTF-16LE", 0, 2},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16BE", 1, 2},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-16"), "UTF-16LE", 0, 2},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32", 2, 4},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-32LE"), "UTF-32LE", 0, 4},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-32BE"), "UTF-32BE", 1, 4},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32BE", 1, 4},
    {QT_TRANSLATE_NOOP("Utilities", "UTF-32"), "UTF-32LE", 0, 4},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-1 (Western European)"), "ISO 8859-1", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-2 (Central European)"), "ISO 8859-2", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-3 (South European)"), "ISO 8859-3", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-4 (North European)"), "ISO 8859-4", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-5 (Latin/Cyrillic)"), "ISO 8859-5", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-6 (Latin/Arabic)"), "ISO 8859-6", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-7 (Latin/Greek)"), "ISO 8859-7", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-8 (Latin/Hebrew)"), "ISO 8859-8", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-9 (Turkish)"), "ISO 8859-9", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-10 (Nordic)"), "ISO 8859-10", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-13 (Baltic Rim)"), "ISO 8859-13", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-14 (Celtic)"), "ISO 8859-14", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-15 (Latin-9)"), "ISO 8859-15", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 8859-16 (South-Eastern European)"), "ISO 8859-16", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1250 (Central European)"), "Windows-1250", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1251 (Cyrillic)"), "Windows-1251", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1252 (Western European, ANSI)"), "Windows-1252", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1253 (Greek)"), "Windows-1253", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1254 (Turkish)"), "Windows-1254", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1255 (Hebrew)"), "Windows-1255", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1256 (Arabic)"), "Windows-1256", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1257 (Baltic)"), "Windows-1257", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-1258 (Vietnamese)"), "Windows-1258", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Windows-949 (Korean)"), "CP949", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "EUC-KR (Korean)"), "EUC_KR", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "EUC-JP (Japanese)"), "EUC_JP", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "ISO 2022-JP (Japanese)"), "ISO 2022-JP", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Shift-JIS (Japanese)"), "Shift-JIS", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Big5-HKSCS (Chinese)"), "Big5-HKSCS", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "Big5 (Chinese)"), "Big5", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "GB 18030 (Chinese)"), "GB 18030", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "KOI8-U (Ukrainian)"), "KOI8-U", 2, 1},
    {QT_TRANSLATE_NOOP("Utilities", "KOI8-R (Russian)"), "KOI8-R", 2, 1},
}};

// Keywords in recognition order: longer keywords before those they contain.
struct Keyword {
    // Has to be in the normalised form of its reader: lower case and without the characters that
    // reader removes, or it can never match.
    const char* text;
    int value;
};

// "iso88591" stands after "iso885910" to "iso885916" because it is contained in each of them. "ISO
// 8859-15 (Latin-9)" becomes "iso885915(latin9)" and gives 23; with "iso88591" first it would give
// 11.
constexpr Keyword kEncodingKeywords[] = {
    {"utf8", 0},        {"utf16be", 2},     {"utf16le", 3},     {"utf16", 1},       {"utf32le", 7},
    {"utf32be", 8},     {"utf32", 6},       {"iso88592", 12},   {"iso88593", 13},   {"iso88594", 14},
    {"iso88595", 15},   {"iso88596", 16},   {"iso88597", 17},   {"iso88598", 18},   {"iso88599", 19},
    {"iso885910", 20},  {"iso885913", 21},  {"iso885914", 22},  {"iso885915", 23},  {"iso885916", 24},
    {"iso88591", 11},   {"windows1250", 25}, {"windows1251", 26}, {"windows1252", 27}, {"windows1253", 28},
    {"windows1254", 29}, {"windows1255", 30}, {"windows1256", 31}, {"windows1257", 32}, {"windows1258", 33},
    {"windows949", 34}, {"euckr", 35},      {"eucjp", 36},      {"iso2022jp", 37},  {"shiftjis", 38},
    {"big5hkscs", 39},  {"big5", 40},       {"gb18030", 41},    {"koi8u", 42},      {"koi8r", 43},
};

// "crlf" has to come before "lf", which it contains.
constexpr Keyword kLineEndingKeywords[] = {
    {"windows", 0}, {"unix", 1}, {"mac", 1}, {"linux", 1}, {"record", 4}, {"crlf", 0}, {"lf", 1},
};

constexpr Keyword kStandardKeywords[] = {
    {"rfc4180", 0}, {"delimiter", 1}, {"allquotes", 2}, {"sparsequotes", 3}, {"asciiseparated", 4},
};

// The keyword may stand anywhere in the text, so full labels with their bracketed remarks are
// recognised too. The first match in table order wins; an empty text matches nothing and gives
// none.
template <std::size_t N>
int firstKeyword(const QString& normalised, const Keyword (&keywords)[N], int none)
{
    for (const Keyword& k : keywords)
        if (normalised.contains(QLatin1String(k.text)))
            return k.value;
    return none;
}

// The texts passed in are marked for extraction in the context "Utilities" where they are written.
QString maybeTranslate(const char* text, bool translate)
{
    // Untranslated texts are the ones the keyword tables can read back; a translated one need not
    // contain any keyword.
    return translate ? QCoreApplication::translate("Utilities", text) : QString::fromLatin1(text);
}

// Guards each access to kEncodings, since an enum value may come from a cast integer. Outside the
// table the label is empty, the codec UTF-8, the byte order 2 and the width 1.
bool inRange(int value) { return value >= 0 && value < int(kEncodings.size()); }

const QChar kUnitSeparator(0x1F);
const QChar kTab(0x09);

} // namespace

EncodingType encodingFromString(QString text)
{
    text = text.toLower();
    // Spaces, hyphens and underscores go, so "UTF-8", "utf_8" and "utf 8" all become "utf8".
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1Char('_'));
    return EncodingType(firstKeyword(text, kEncodingKeywords, int(EncodingType::ENCODING_NONE)));
}

QString encodingToText(EncodingType encoding, bool translate)
{
    return inRange(int(encoding)) ? maybeTranslate(kEncodings[int(encoding)].label, translate) : QString();
}

QString encodingCodecName(EncodingType encoding)
{
    return QString::fromLatin1(inRange(int(encoding)) ? kEncodings[int(encoding)].codec : "UTF-8");
}

int encodingByteOrder(EncodingType encoding)
{
    return inRange(int(encoding)) ? kEncodings[int(encoding)].byteOrder : 2;
}

int encodingCodeUnitWidth(EncodingType encoding)
{
    return inRange(int(encoding)) ? kEncodings[int(encoding)].width : 1;
}

bool isKnownEncodingText(QString text)
{
    return encodingFromString(std::move(text)) != EncodingType::ENCODING_NONE;
}

// Null when Qt has no codec of that name, which the byte functions below accept. The codec belongs
// to Qt and must not be deleted by the caller.
QTextCodec* encodingCodec(EncodingType encoding)
{
    return QTextCodec::codecForName(encodingCodecName(encoding).toLatin1());
}

LineEndingType lineEndingFromString(QString text)
{
    text = text.toLower();
    // Joins "CR LF" into "crlf". With the space left in, only "lf" would match and the text would
    // be read as LF.
    text.remove(QLatin1Char(' '));
    return LineEndingType(firstKeyword(text, kLineEndingKeywords, int(LineEndingType::LINE_ENDING_INVALID)));
}

QString lineEndingToText(LineEndingType lineEnding, bool translate)
{
    switch (lineEnding) {
    case LineEndingType::CRLF:
        return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Windows (CR LF)"), translate);
    case LineEndingType::LF:
    // The three LF values share one text, and reading it gives 1 whichever of them wrote it.
    case LineEndingType::LF_2:
    case LineEndingType::LF_3:
        return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Mac/Linux (LF)"), translate);
    default:
        return QString();
    }
}

QString lineEndingToShortText(LineEndingType lineEnding, bool abbreviated, bool translate)
{
    // The short form knows two texts only: anything but CRLF gives "LF".
    if (abbreviated)
        return maybeTranslate(lineEnding == LineEndingType::CRLF ? QT_TRANSLATE_NOOP("Utilities", "CRLF")
                                                                 : QT_TRANSLATE_NOOP("Utilities", "LF"),
                              translate);
    switch (lineEnding) {
    case LineEndingType::CRLF:
        return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Windows"), translate);
    case LineEndingType::LF:
    case LineEndingType::LF_2:
    case LineEndingType::LF_3:
        return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Unix"), translate);
    case LineEndingType::RECORD_SEPARATOR:
        return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Record Separator"), translate);
    default:
        return QString();
    }
}

bool isKnownLineEndingText(QString text)
{
    return lineEndingFromString(std::move(text)) != LineEndingType::LINE_ENDING_INVALID;
}

ParsingStandard parsingStandardFromString(QString text)
{
    text = text.toLower();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return ParsingStandard(firstKeyword(text, kStandardKeywords, int(ParsingStandard::PARSING_STANDARD_INVALID)));
}

QString parsingStandardToText(ParsingStandard standard, bool translate)
{
    // In the order of the enum values, which are also the values in kStandardKeywords. A new
    // standard needs an entry in both and a higher bound in the check below.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("Utilities", "RFC 4180"), QT_TRANSLATE_NOOP("Utilities", "Delimiter Only"),
        QT_TRANSLATE_NOOP("Utilities", "All Quotes"), QT_TRANSLATE_NOOP("Utilities", "Sparse Quotes"),
        QT_TRANSLATE_NOOP("Utilities", "ASCII Separated Values")};
    const int value = int(standard);
    if (value >= 0 && value < 5)
        return maybeTranslate(texts[value], translate);
    return maybeTranslate(QT_TRANSLATE_NOOP("Utilities", "Invalid standard"), translate);
}

bool isKnownParsingStandardText(QString text)
{
    return parsingStandardFromString(std::move(text)) != ParsingStandard::PARSING_STANDARD_INVALID;
}

// Gives a name to characters that are hard to see or to tell apart; others come out unchanged. The
// result is always true, and out must not be null.
bool delimiterToLongText(QString delimiter, QString* out)
{
    static const std::pair<const char*, const char*> names[] = {
        {",", "comma (,)"},  {";", "semi-colon (;)"}, {":", "colon (:)"},          {"|", "pipe (|)"},
        {".", "period (.)"}, {"-", "dash (-)"},       {"/", "forward slash (/)"}, {"\\", "back slash (\\)"},
    };
    if (delimiter.isEmpty())
        *out = QStringLiteral("none");
    else if (delimiter == QLatin1String(" "))
        *out = QStringLiteral("space");
    else if (delimiter == kTab)
        *out = QStringLiteral("tab");
    else {
        // A match returns from inside the loop, so the assignment after it serves only delimiters
        // without an entry.
        for (const auto& [d, name] : names) {
            if (delimiter == QLatin1String(d)) {
                *out = QString::fromLatin1(name);
                return true;
            }
        }
        *out = delimiter == kUnitSeparator ? QStringLiteral("Unit Separator") : delimiter;
    }
    return true;
}

// Only an empty delimiter and the invisible characters space, tab and U+001F get words; visible
// ones stand for themselves.
QString delimiterToShortText(QString delimiter)
{
    if (delimiter.isEmpty())
        return QStringLiteral("none");
    if (delimiter == QLatin1String(" "))
        return QStringLiteral("space");
    if (delimiter == kTab)
        return QStringLiteral("tab");
    if (delimiter == kUnitSeparator)
        return QStringLiteral("Unit Separator");
    return delimiter;
}

// The same text in the shape of a function that may fail, though it always succeeds.
bool delimiterToShortTextChecked(QString delimiter, QString* out)
{
    *out = delimiterToShortText(std::move(delimiter));
    return true;
}

namespace {
// Shared rules of delimiterFromText and parseDelimiterText; auto reports "(auto)".
QString normaliseDelimiterText(QString text, bool* isAuto)
{
    // A single character is left alone because it may itself be the delimiter: trimming would turn
    // a lone space or tab into an empty text. In a longer text the outer spaces are dropped, so "
    // ; " gives ";".
    if (text.size() > 1)
        text = text.trimmed();
    text = text.toLower();
    *isAuto = false;
    // The first form is the two characters backslash and t as typed by a user, not a tab
    // character.
    if (text == QLatin1String("\\t") || text == QLatin1String("tab"))
        return QString(kTab);
    if (text == QLatin1String("\\s") || text == QLatin1String("space"))
        return QStringLiteral(" ");
    if (text == QLatin1String("unit separator"))
        return QString(kUnitSeparator);
    if (text == QLatin1String("(none)"))
        return QString();
    // Returns an empty text just like "(none)"; only the flag tells the two apart.
    if (text == QLatin1String("(auto)")) {
        *isAuto = true;
        return QString();
    }
    // May be longer than one character; checking the length is left to the caller.
    return text;
}
} // namespace

// Drops the flag, so "(auto)" and "(none)" both come back empty. A caller that has to tell them
// apart needs parseDelimiterText.
QString delimiterFromText(QString text)
{
    // Needs no initial value, as normaliseDelimiterText sets it on every path.
    bool isAuto;
    return normaliseDelimiterText(std::move(text), &isAuto);
}

bool parseDelimiterText(QString text, QString* out)
{
    bool isAuto;
    QString d = normaliseDelimiterText(std::move(text), &isAuto);
    // *out is left untouched for "(auto)", so the caller's earlier value stays in force and should
    // be set before the call.
    if (isAuto)
        return true;
    *out = d;
    // A longer text is still stored in *out, but the result is false: "ab" gives "ab" and false.
    // An empty one is accepted as no delimiter.
    return d.size() <= 1;
}

// Stricter than parseDelimiterText: nothing is trimmed, so " tab" is refused, and so is an empty
// text. Upper and lower case are equal.
bool isValidDelimiterText(QString text)
{
    text = text.toLower();
    if (text.size() == 1)
        return true;
    static const char* const valid[] = {"(none)", "(auto)", "tab", "space", "\\t", "\\s", "unit separator"};
    for (const char* v : valid)
        if (text == QLatin1String(v))
            return true;
    return false;
}

QString bytesToString(const char* bytes, qsizetype size, EncodingType encoding, QTextCodec* codec)
{
    QString text;
    if (encoding == EncodingType::UTF8 || !codec) {
        text = QString::fromUtf8(bytes, size);
    } else {
        text = codec->toUnicode(bytes, int(size));
    }
    // The text ends at the first NUL, such as the one recodeToUtf8 appends. The cut has to follow
    // the decoding, because in UTF-16 ordinary text holds zero bytes: "a" is 61 00 in
    // little-endian order.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// Works on UTF-8 bytes without copying: the result is a view into the caller's buffer and is valid
// only as long as that is.
std::string_view utf8TextBytes(std::string_view bytes)
{
    // Without a NUL, find returns npos and substr keeps everything. The three-byte comparison
    // below is also fine on shorter input, since substr stops at the end.
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.substr(0, 3) == std::string_view("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes;
}

QString bytesToString(const CharVec& bytes, EncodingType encoding, QTextCodec* codec)
{
    return bytesToString(bytes.data(), qsizetype(bytes.size()), encoding, codec);
}

// Replaces the bytes by their UTF-8 form plus a closing NUL, so the size is one more than the
// text's. The ISO 8859-1 byte E9 becomes C3 A9 00. With a null codec the bytes are kept as they
// are and only the NUL is added.
void recodeToUtf8(CharVec& bytes, QTextCodec* codec)
{
    QByteArray utf8;
    if (codec)
        utf8 = codec->toUnicode(bytes.data(), int(bytes.size())).toUtf8();
    else
        utf8 = QByteArray(bytes.data(), qsizetype(bytes.size()));
    // Built apart and swapped in at the end, as bytes is the source of the conversion.
    CharVec out(utf8.constData(), std::size_t(utf8.size()));
    out.push_back('\0');
    bytes.swap(out);
}

// The reverse of bytesToString, but with no closing NUL. UTF-8 and ISO 8859-1 use QString's own
// conversions and leave the codec unused.
CharVec stringToBytes(const QString& text, EncodingType encoding, QTextCodec* codec)
{
    QByteArray bytes;
    if (encoding == EncodingType::UTF8 || !codec)
        bytes = text.toUtf8();
    else if (encoding == EncodingType::ISO_8859_1)
        bytes = text.toLatin1();
    else {
        // IgnoreHeader keeps the UTF-16 and UTF-32 codecs from writing a byte order mark. Each
        // call converts a separate text, so pieces joined in a file would otherwise carry a mark
        // each.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        bytes = codec->fromUnicode(text.constData(), int(text.size()), &state);
    }
    return CharVec(bytes.constData(), std::size_t(bytes.size()));
}

// 0 stands for no delimiter, and only the first character counts.
char delimiterByte(const QString& delimiter)
{
    return delimiter.isEmpty() ? 0 : delimiter.at(0).toLatin1();
}

QString delimiterString(char delimiter)
{
    // The cast keeps bytes from 0x80 up in the Latin-1 range: 0xA7 gives U+00A7, which
    // delimiterByte turns back into the same byte.
    return delimiter == 0 ? QString() : QString(QChar(static_cast<unsigned char>(delimiter)));
}
