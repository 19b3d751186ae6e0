#pragma once

#include "core/CharVec.h"

#include <QMetaType>
#include <QString>

#include <string_view>

class QTextCodec;

// The three enumerations keep their numbers (they are stored as ints in settings and
// preference files) but their short names are scoped: EncodingType::UTF8, LineEndingType::LF.

// Text encodings of table files. 1 and 6 are UTF-16/UTF-32 of unknown byte order;
// 4, 5, 9 and 10 are those whose byte order was found by looking at the file.
struct EncodingTypes
{
    enum Value : int {
        UTF8 = 0,
        UTF16 = 1,
        UTF16BE = 2,
        UTF16LE = 3,
        UTF16_BE_DETECTED = 4,
        UTF16_LE_DETECTED = 5,
        UTF32 = 6,
        UTF32LE = 7,
        UTF32BE = 8,
        UTF32_BE_DETECTED = 9,
        UTF32_LE_DETECTED = 10,
        ISO_8859_1 = 11,
        ISO_8859_2,
        ISO_8859_3,
        ISO_8859_4,
        ISO_8859_5,
        ISO_8859_6,
        ISO_8859_7,
        ISO_8859_8,
        ISO_8859_9,
        ISO_8859_10,
        ISO_8859_13,
        ISO_8859_14,
        ISO_8859_15,
        ISO_8859_16,
        WINDOWS_1250 = 25,
        WINDOWS_1251,
        WINDOWS_1252,
        WINDOWS_1253,
        WINDOWS_1254,
        WINDOWS_1255,
        WINDOWS_1256,
        WINDOWS_1257,
        WINDOWS_1258,
        WINDOWS_949 = 34,
        EUC_KR = 35,
        EUC_JP = 36,
        ISO_2022_JP = 37,
        SHIFT_JIS = 38,
        BIG5_HKSCS = 39,
        BIG5 = 40,
        GB_18030 = 41,
        KOI8_U = 42,
        KOI8_R = 43,
        ENCODING_NONE = 44,
    };
};
using EncodingType = EncodingTypes::Value;

// The record end written when saving.
struct LineEndingTypes
{
    enum Value : int {
        CRLF = 0,
        LF = 1,
        LF_2 = 2,
        LF_3 = 3,
        RECORD_SEPARATOR = 4,
        LINE_ENDING_INVALID = 5,
    };
};
using LineEndingType = LineEndingTypes::Value;

struct ParsingStandards
{
    enum Value : int {
        RFC_4180 = 0,
        DELIMITER_ONLY = 1,
        ALL_QUOTES = 2,
        SPARSE_QUOTES = 3,
        ASCII_SEPARATED_VALUES = 4,
        PARSING_STANDARD_INVALID = 5,
    };
};
using ParsingStandard = ParsingStandards::Value;

Q_DECLARE_METATYPE(EncodingType)
Q_DECLARE_METATYPE(LineEndingType)
Q_DECLARE_METATYPE(ParsingStandard)

int encodingCodeUnitWidth(EncodingType encoding);

// How one table file is read and written: the parameters that its store needs, held as one
// value by TableData and handed to the store. A delimiter of 0 means none.
struct FileFormat
{
    char delimiter = ',';
    char saveDelimiter = ',';
    LineEndingType lineEnding = LineEndingType::CRLF;
    EncodingType encoding = EncodingType::UTF8;
    ParsingStandard parsingStandard = ParsingStandard::RFC_4180;
    bool saveWithTrailingDelimiters = true;
    // The mark the file began with, written again on save; empty when it had none.
    CharVec byteOrderMark;

    bool hasByteOrderMark() const { return !byteOrderMark.empty(); }
    int codeUnitWidth() const { return encodingCodeUnitWidth(encoding); }
    bool operator==(const FileFormat&) const = default;
};

Q_DECLARE_METATYPE(FileFormat)

// The one-byte delimiter of a delimiter text (its first character; 0 for none or a character
// outside Latin-1), and the text of such a byte.
char delimiterByte(const QString& delimiter);
QString delimiterString(char delimiter);

// Encoding
EncodingType encodingFromString(QString text);
QString encodingToText(EncodingType encoding, bool translate = false);
QString encodingCodecName(EncodingType encoding);
int encodingByteOrder(EncodingType encoding); // 0 little-endian, 1 big-endian, 2 none or not fixed
int encodingCodeUnitWidth(EncodingType encoding);
bool isKnownEncodingText(QString text);
// The codec for an encoding id, or null where the platform has none.
QTextCodec* encodingCodec(EncodingType encoding);

// Line ending
LineEndingType lineEndingFromString(QString text);
QString lineEndingToText(LineEndingType lineEnding, bool translate = false);
QString lineEndingToShortText(LineEndingType lineEnding, bool abbreviated = false, bool translate = false);
bool isKnownLineEndingText(QString text);

// Parsing standard
ParsingStandard parsingStandardFromString(QString text);
QString parsingStandardToText(ParsingStandard standard, bool translate = false);
bool isKnownParsingStandardText(QString text);

// Delimiter texts (a delimiter is a text of at most one character)
bool delimiterToLongText(QString delimiter, QString* out);
QString delimiterToShortText(QString delimiter);
bool delimiterToShortTextChecked(QString delimiter, QString* out);
QString delimiterFromText(QString text);
bool parseDelimiterText(QString text, QString* out);
bool isValidDelimiterText(QString text);

// Cell bytes to text. Decodes straight from the bytes; the text ends at the first NUL.
QString bytesToString(const CharVec& bytes, EncodingType encoding, QTextCodec* codec);
QString bytesToString(const char* bytes, qsizetype size, EncodingType encoding, QTextCodec* codec);
// The part of a UTF-8 cell's bytes that bytesToString decodes to its text: up to the first NUL,
// without a leading byte-order mark (which the decoder drops).
std::string_view utf8TextBytes(std::string_view bytes);
// The bytes of a text in an encoding: UTF-8, Latin-1 for ISO 8859-1, else the codec's
// (never with a byte-order mark).
CharVec stringToBytes(const QString& text, EncodingType encoding, QTextCodec* codec);
// Replaces the bytes by the UTF-8 bytes of their decoded text followed by a zero byte.
void recodeToUtf8(CharVec& bytes, QTextCodec* codec);
